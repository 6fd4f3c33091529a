// The whole file browsed as a reader would: from the home page every internal
// link is followed breadth-first, each page generated once. Every page is a
// complete HTML document and no link leads to an error page, except for
// records the file itself names but lacks. Pages of the small fixture, and a
// sample of the others, are loaded into a real web page, where their ids are
// unique and every link to a fragment of the same page finds its element.
// Every picture a page names among the application's resources is there.

#include "cmn/core/CmnAppInfo.h"
#include "cmn/html/CmnHtml.h"
#include "ged/support/PagesTestSupport.h"
#include "ged/support/WebPageLoad.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QQueue>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

namespace
{
// Put before each page's HTML when it is loaded into a web page; the pages themselves begin at
// <html>, as CheckDocument requires.
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n");
QString const s_strInternal = QStringLiteral("myp://myp/");

// The page key of a path, with the record tab for record pages: pages of one
// kind are alike, so a large file need not show every one of them.
QString PageKind(QString const& strPath)
{
    // The kind is the text between the leading '/' and the first '_', or the whole rest when there
    // is none: "/index" gives nEnd -1 and "index", while "/REC_…" gives nEnd 4 and "REC". Record
    // pages then add ':' and their decoded "tab" argument, the "REC:tab" form that
    // ChartKindsOfFile writes too.
    int const nEnd = strPath.indexOf(QLatin1Char('_'));
    QString strKind = strPath.mid(1, nEnd < 0 ? -1 : nEnd - 1);
    if (strKind == QLatin1String("REC") && nEnd >= 0)
    {
        CClassicWebPageQueryArgs args;
        args.Decode(strPath.mid(nEnd + 1));
        strKind += QLatin1Char(':') + args.Value(QStringLiteral("tab"));
    }
    return strKind;
}

// Crawls the pages of one loaded document and gathers faults instead of failing at once, so a test
// reports them together. Run is the only entry point; the public fields are read after it, and
// m_fResourcePicturesOnly must be set before it.
class CPageCrawl
{
public:
    CPageCrawl(CGed& ged, QByteArray const& fileText, int nWebSampleEvery)
        : m_ged(ged), m_fileText(fileText), m_nWebSampleEvery(nWebSampleEvery)
    {
        // Only documents of more than 500 records are capped, and then Enqueue queues at most 200
        // pages of any one kind; smaller files are crawled whole.
        m_fCapped = ged.Records().size() > 500;
    }

    void Run()
    {
        // Breadth-first: links found on a page are queued behind the pages already waiting,
        // starting from the home page.
        Enqueue(QStringLiteral("/index"));
        while (!m_queue.isEmpty())
            Visit(m_queue.dequeue(), true);
        // Every record's own page, however far the links reached.
        for (CGedRec const* pRec : m_ged.Records())
        {
            // A record without an xref has no page of its own to ask for.
            if (pRec->Xref().isEmpty())
                continue;
            QString const strPath =
                QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), pRec->Xref()).Encode();
            // This second pass follows no links and ignores the cap, so on a capped file every
            // record page is still generated once, even those the link crawl dropped.
            if (!m_visited.contains(strPath))
            {
                m_visited.insert(strPath);
                Visit(strPath, false);
            }
        }
    }

    // Pages that SetCurrentPage accepted and that were generated; refused paths are faults and are
    // not counted.
    int m_nPages = 0;
    // Pages also loaded into a web page; equal to m_nPages when every page is sampled.
    int m_nWebPages = 0;
    // Held as ":/…" paths; each is checked for existence only the first time a page names it.
    QSet<QString> m_pictures; // the resource pictures the pages name
    bool m_fResourcePicturesOnly = false; // a picture from anywhere else is a fault
    // At most 20 entries, each written as "path: what".
    QStringList m_faults;
    // Written by PageKind, so callers can compare them with ChartKindsOfFile.
    QSet<QString> m_kinds; // the kinds of the pages visited

private:
    // A path is marked visited when it is queued, not when it is generated, so a page linked from
    // many pages is queued once. On a capped file a path refused for its kind's count is not
    // marked, but it stays refused because the count never drops.
    void Enqueue(QString const& strPath)
    {
        if (m_visited.contains(strPath))
            return;
        if (m_fCapped && m_kindCounts.value(PageKind(strPath)) >= 200)
            return;
        m_visited.insert(strPath);
        ++m_kindCounts[PageKind(strPath)];
        m_queue.enqueue(strPath);
    }

    // Faults beyond the first 20 are dropped silently; the crawl goes on, so the page counts still
    // cover every page.
    void Fault(QString const& strPath, QString const& strWhat)
    {
        if (m_faults.size() < 20)
            m_faults.append(strPath + QStringLiteral(": ") + strWhat);
    }

    // fFollow is true for the breadth-first pass only; the record pass generates and checks each
    // page but queues nothing.
    void Visit(QString const& strPath, bool fFollow)
    {
        if (!m_ged.SetCurrentPage(strPath))
        {
            Fault(strPath, QStringLiteral("not a page"));
            return;
        }
        QString const strHtml = m_ged.CurrentPageHTML().m_strHtml;
        ++m_nPages;
        m_kinds.insert(PageKind(strPath));
        CheckDocument(strPath, strHtml);
        // Picks pages by their generation count: with n 40, pages 1, 41, 81 and so on; with n 1
        // both sides are 0 and every page is loaded. A value of zero or less loads none.
        if (m_nWebSampleEvery > 0 && m_nPages % m_nWebSampleEvery == 1 % m_nWebSampleEvery)
            CheckInWebPage(strPath, strHtml);
        CheckPictures(strPath, strHtml);

        // Only single-quoted href attributes are matched, and each value is unescaped before it is
        // tested.
        static QRegularExpression const s_reHref(QStringLiteral("href='([^']*)'"));
        auto it = s_reHref.globalMatch(strHtml);
        while (it.hasNext())
        {
            QString const strHref = PagesUnescaped(it.next().captured(1));
            // Fragments of the same page are left to CheckInWebPage.
            if (strHref.startsWith(QLatin1Char('#')))
                continue;
            if (!strHref.startsWith(s_strInternal))
            {
                // External addresses with a scheme and mailto links are allowed; any other link
                // without the internal prefix is a fault.
                if (!strHref.contains(QLatin1String("://")) && !strHref.startsWith(QLatin1String("mailto:")))
                    Fault(strPath, QStringLiteral("link outside the pages: ") + strHref);
                continue;
            }
            QString strTarget = strHref.mid(s_strInternal.size());
            int const nHash = strTarget.indexOf(QLatin1Char('#'));
            if (nHash >= 0)
                strTarget.truncate(nHash);
            if (fFollow)
                Enqueue(QLatin1Char('/') + strTarget);
        }
    }

    void CheckDocument(QString const& strPath, QString const& strHtml)
    {
        // The start and the end apart: one pattern over a page of megabytes
        // (a report of many people) runs out of matching stack.
        static QRegularExpression const s_reStart(
            QStringLiteral("^<html>\\s*<head>\\s*<title>.*?</title>.*?</head>\\s*<body[^>]*>"),
            QRegularExpression::DotMatchesEverythingOption);
        // The end pattern is tried on the last 64 characters only, so its cost does not grow with
        // the page.
        static QRegularExpression const s_reEnd(QStringLiteral("</body>\\s*</html>\\s*$"));
        // A failing page is reported with its first 120 characters.
        if (!s_reStart.match(strHtml).hasMatch() || !s_reEnd.match(strHtml.right(64)).hasMatch())
            Fault(strPath, QStringLiteral("not a complete document: ") + strHtml.left(120));
        // Error texts that a generated page may contain; each one present is a separate fault.
        static char const* const s_apszErrors[] = {"*** INTERNAL ERROR", "*** invalid filter",
                                                   "Internal error, invalid gallery item"};
        for (char const* pszError : s_apszErrors)
            if (strHtml.contains(QLatin1String(pszError)))
                Fault(strPath, QString::fromLatin1(pszError));
        if (strHtml.contains(QLatin1String("An unknown record with ID")))
        {
            // Only a record that the file points to but does not hold.
            CClassicWebPageQueryArgs args;
            // The arguments follow the first '_' of the path; with no '_', indexOf gives -1 and
            // the whole path is decoded.
            args.Decode(strPath.mid(strPath.indexOf(QLatin1Char('_')) + 1));
            QString const strID = args.Value(QStringLiteral("id"));
            // The message is accepted only when all three hold: the id is not empty, no record has
            // it, and the raw file names it as "@id@". For example, id "I99" passes only if the
            // text contains "@I99@" and the document holds no record I99.
            if (strID.isEmpty() || m_ged.FindRec(strID, EGedRecFlags())
                || !m_fileText.contains(QByteArray('@' + strID.toUtf8() + '@')))
                Fault(strPath, QStringLiteral("unknown record '%1'").arg(strID));
        }
    }

    // Every src attribute and CSS url(), quoted or not, is taken up to the first quote or closing
    // bracket.
    void CheckPictures(QString const& strPath, QString const& strHtml)
    {
        static QRegularExpression const s_reSrc(QStringLiteral("(?:src='|url\\('?)([^')]*)"));
        auto it = s_reSrc.globalMatch(strHtml);
        while (it.hasNext())
        {
            QString const strUrl = PagesUnescaped(it.next().captured(1));
            if (strUrl.startsWith(QLatin1String("qrc:/")))
            {
                // "qrc:/cmn/x.png" loses its first three characters and becomes ":/cmn/x.png", the
                // form QFile resolves in Qt's resource system.
                QString const strResource = strUrl.mid(3);
                // A resource is recorded even when it is missing, so a missing picture is reported
                // only on the first page that names it.
                if (!m_pictures.contains(strResource) && !QFile::exists(strResource))
                    Fault(strPath, QStringLiteral("no picture ") + strResource);
                m_pictures.insert(strResource);
            }
            else if (m_fResourcePicturesOnly)
                Fault(strPath, QStringLiteral("picture outside the resources: ") + strUrl);
        }
    }

    // Each sampled page gets a fresh QWebPage with scripts and image loading off, so only the
    // parsed markup is checked.
    void CheckInWebPage(QString const& strPath, QString const& strHtml)
    {
        ++m_nWebPages;
        QWebPage page;
        page.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
        // The page gets its own internal URL as its base, so hrefs that spell out that URL with a
        // fragment can be told apart from links to other pages.
        QString const strUrl = s_strInternal + strPath.mid(1);
        // An empty result means the load succeeded; otherwise the reason becomes the fault and
        // nothing more is checked.
        QString const strLoadFault = LoadHtmlAndWait(page.mainFrame(), s_strDocType + strHtml, QUrl(strUrl));
        if (!strLoadFault.isEmpty())
        {
            Fault(strPath, strLoadFault);
            return;
        }
        QWebElement const doc = page.mainFrame()->documentElement();
        if (doc.findFirst(QStringLiteral("body")).isNull())
            Fault(strPath, QStringLiteral("no body in the web page"));

        // Ids are collected over the whole document; the second of any equal pair is a fault.
        QSet<QString> ids;
        for (QWebElement const& elt : doc.findAll(QStringLiteral("[id]")))
        {
            QString const strId = elt.attribute(QStringLiteral("id"));
            if (ids.contains(strId))
                Fault(strPath, QStringLiteral("id '%1' twice").arg(strId));
            ids.insert(strId);
        }
        QString const strSelf = strUrl + QLatin1Char('#');
        for (QWebElement const& elt : doc.findAll(QStringLiteral("a[href]")))
        {
            QString const strHref = elt.attribute(QStringLiteral("href"));
            int nFrag = 0;
            if (strHref.startsWith(strSelf))
                nFrag = strSelf.size();
            else if (strHref.startsWith(QLatin1Char('#')))
                nFrag = 1;
            else
                continue;
            // The fragment is percent-decoded before the lookup, so "#a%20b" must match an element
            // with id "a b".
            QString const strFrag = QUrl::fromPercentEncoding(strHref.mid(nFrag).toUtf8());
            if (!ids.contains(strFrag))
                Fault(strPath, QStringLiteral("no element for the fragment '%1'").arg(strFrag));
        }
    }

    CGed& m_ged;
    // The raw bytes of the loaded file, searched only for "@id@" references.
    QByteArray m_fileText;
    int m_nWebSampleEvery;
    bool m_fCapped = false;
    // Every path that has been queued or generated.
    QSet<QString> m_visited;
    // Pages queued per kind, counted even when the document is not capped.
    QHash<QString, int> m_kindCounts;
    QQueue<QString> m_queue;
};

// Turns on the LDS settings, and resets the document's caches only after every setting here is in
// place.
void PrepareDocument(CGed& ged)
{
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    // Every item and every record tab, so that every page kind is reached.
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
        static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_bEnabled = true;
    ged.m_recordTabs.m_uFlags = 0x1fff;
    ged.m_miscSettings.m_bEnableLdsSpecifics = true;
    ged.ResetCaches();
}

// Two reports of every section, on someone with parents and on someone with
// children, so that report pages and the charts and chronologies inside them
// are built for every file.
void AddReports(CGed& ged)
{
    // pFirst is the first individual with an xref. The other two are the first found with a
    // birth-parents family and the first who is a spouse in a family with children; each falls
    // back to pFirst.
    CGedIndiRec const* pFirst = nullptr;
    CGedIndiRec const* pWithParents = nullptr;
    CGedIndiRec const* pWithChildren = nullptr;
    for (CGedRec const* pRec : ged.Records())
    {
        if (!(pRec->Flags() & GEDREC_INDI) || pRec->Xref().isEmpty())
            continue;
        auto const pIndi = static_cast<CGedIndiRec const*>(pRec);
        if (!pFirst)
            pFirst = pIndi;
        // Called on each individual before its BirthParentsFamily is asked for.
        pIndi->CacheParentFamilies();
        if (!pWithParents && pIndi->BirthParentsFamily())
            pWithParents = pIndi;
        for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse())
            if (!pWithChildren && !pair.first->Children().isEmpty())
                pWithChildren = pIndi;
    }
    // A file with no individual gets no reports, and ChartKindsOfFile then expects no REPORT kind.
    if (!pFirst)
        return;
    if (!pWithParents)
        pWithParents = pFirst;
    if (!pWithChildren)
        pWithChildren = pFirst;
    // One report object serves both: the second keeps every include flag of the first and changes
    // only its title, type, subject, numbering and footnotes.
    CReport report;
    report.m_fIncludeChronology = report.m_fIncludeEvents = report.m_fIncludeAttributes = true;
    report.m_fIncludeLdsIndividualOrdinances = report.m_fIncludeDetails = true;
    report.m_fIncludeFamilyChartAsAChild = report.m_fIncludeFamilyChartsAsASpouse = true;
    report.m_fIncludePedigreeChart = report.m_fIncludeDescendantsChart = true;
    report.m_strTitle = QStringLiteral("Ancestors with children");
    report.m_eType = EReportType::AncestorsWithChildren;
    report.m_strID = pWithParents->Xref();
    report.m_eFootnotesKind = EReportFootnotesKind::SeparateForEachIndividual;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 1"), report));
    report.m_strTitle = QStringLiteral("Descendants");
    report.m_eType = EReportType::Descendants;
    report.m_strID = pWithChildren->Xref();
    report.m_eDescendantNumbering = EReportDescendantNumbering::Henry;
    report.m_eFootnotesKind = EReportFootnotesKind::CombinedForAllIndividuals;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 2"), report));
}

// The chart and chronology tabs that some record of the file has, and the
// report pages when the file has someone to report on.
QSet<QString> ChartKindsOfFile(CGed const& ged)
{
    // Kinds are written as PageKind writes them, so the caller can subtract the crawled kinds and
    // see what was never reached.
    QSet<QString> kinds;
    for (CGedRec const* pRec : ged.Records())
    {
        if (pRec->Xref().isEmpty())
            continue;
        // Any individual with an xref makes report pages expected, matching AddReports, which adds
        // reports in that case.
        if (pRec->Flags() & GEDREC_INDI)
            kinds.insert(QStringLiteral("REPORT"));
        // Only tabs that have content for the record are expected; records that are neither
        // individuals nor families add none.
        QStringList tabs;
        if (pRec->Flags() & GEDREC_INDI)
            tabs = QStringList({"chronology", "famchild", "famspouse", "pedigree", "descchart"});
        else if (pRec->Flags() & GEDREC_FAM)
            tabs = QStringList({"chronology", "famchart", "pedigree", "descchart"});
        for (QString const& strTab : tabs)
            if (pRec->HasTabContent(strTab))
                kinds.insert(QStringLiteral("REC:") + strTab);
    }
    return kinds;
}

// An empty array when the file cannot be opened; then every "unknown record" page is a fault.
QByteArray FileText(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList GedFilesUnder(QString const& strFolder)
{
    QStringList paths;
    // Searches recursively with both cases of the extension, and sorts the paths so the rows come
    // in path order.
    QDirIterator it(strFolder, {"*.ged", "*.GED"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    return paths;
}

// A load error fails the test at once. Otherwise the document is prepared, given reports and
// crawled, with every nWebSampleEvery-th page loaded into a web page.
void CrawlFile(QString const& strPath, int nWebSampleEvery)
{
    CGed ged;
    QString const strError = ged.Load(strPath, 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    PrepareDocument(ged);
    AddReports(ged);
    CPageCrawl crawl(ged, FileText(strPath), nWebSampleEvery);
    crawl.Run();
    QVERIFY2(crawl.m_faults.isEmpty(), qPrintable(crawl.m_faults.join(QLatin1Char('\n'))));
    // Something besides the home page must have been generated.
    QVERIFY(crawl.m_nPages > 1);
    QSet<QString> const missing = ChartKindsOfFile(ged) - crawl.m_kinds;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(QLatin1String(", "))));
}
}

// Crawls a small fixture, the inbuilt sample and two folders of GEDCOM files; the folder tests are
// data-driven and skip when the folder holds no files.
class TestPagesCrawl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtureEveryPage();
    void inbuiltSample();
    void corpus_data();
    void corpus();
    void extraCorpus_data();
    void extraCorpus();
};

void TestPagesCrawl::initTestCase()
{
    // The application's own resource folder, as it names it at start-up.
    CmnAppInfo()->SetProjectName(QStringLiteral("Ged"));
    GedInitResources();
}

// Sampling 1 loads every page into a web page; I1 must exist in the fixture, since FindRec's
// result is used directly.
void TestPagesCrawl::fixtureEveryPage()
{
    QString const strPath = QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-family.ged");
    CGed ged;
    QString const strError = ged.Load(strPath, 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    PrepareDocument(ged);
    // A tagged individual and two reports, so that their pages are reached too.
    ged.FindRec(QStringLiteral("I1"), GEDREC_INDI)->SetTagged(true);
    CReport all;
    all.m_strTitle = QStringLiteral("Everybody");
    all.m_eType = EReportType::AllIndividuals;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 1"), all));
    CReport desc;
    desc.m_strTitle = QStringLiteral("Descendants of John - 3 generations");
    desc.m_eType = EReportType::Descendants;
    desc.m_strID = QStringLiteral("I1");
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 2"), desc));

    CPageCrawl crawl(ged, FileText(strPath), 1);
    crawl.Run();
    QVERIFY2(crawl.m_faults.isEmpty(), qPrintable(crawl.m_faults.join(QLatin1Char('\n'))));
    // Confirms that the web check covered every generated page.
    QCOMPARE(crawl.m_nWebPages, crawl.m_nPages);
    QSet<QString> const missing = ChartKindsOfFile(ged) - crawl.m_kinds;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(QLatin1String(", "))));
    // Home page, indexes in their pages, lists, tables, records and their tabs.
    QVERIFY2(crawl.m_nPages > 100, qPrintable(QString::number(crawl.m_nPages)));
}

// The sample as the application opens it: titled, descendants of I1 tagged.
void TestPagesCrawl::inbuiltSample()
{
    // The sample is read from the application's resources, and FileText reads it the same way
    // through QFile.
    QString const strPath = QStringLiteral(":/ged/inbuiltsample/sample.ged");
    CGed ged;
    QString const strError = ged.Load(strPath, 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    ged.m_fIsSample = true;
    ged.SetTitle(QStringLiteral("Sample"));
    PrepareDocument(ged);
    auto const pI1 = static_cast<CGedIndiRec const*>(ged.FindRec(QStringLiteral("I1"), GEDREC_INDI));
    pI1->SetDescendantsTagged(3, true, true);
    AddReports(ged);

    CPageCrawl crawl(ged, FileText(strPath), 1);
    // For the sample, any picture outside qrc: is a fault.
    crawl.m_fResourcePicturesOnly = true;
    crawl.Run();
    QVERIFY2(crawl.m_faults.isEmpty(), qPrintable(crawl.m_faults.join(QLatin1Char('\n'))));
    QSet<QString> const missing = ChartKindsOfFile(ged) - crawl.m_kinds;
    QVERIFY2(missing.isEmpty(), qPrintable(QStringList(missing.values()).join(QLatin1String(", "))));
    // The family's own pictures are among those shown.
    QVERIFY(crawl.m_pictures.contains(QStringLiteral(":/ged/inbuiltsample/aurelien.png")));
    QVERIFY(crawl.m_pictures.contains(QStringLiteral(":/cmn/pixmaps/taggedrecord-14x14.png")));
}

// One row per file, named by its file name; an empty or absent folder skips the test.
void TestPagesCrawl::corpus_data()
{
    QTest::addColumn<QString>("path");
    QStringList const paths = GedFilesUnder(QStringLiteral(KINLOOM_CORPUS_DIR));
    if (paths.isEmpty())
        QSKIP("no corpus folder");
    for (QString const& strPath : paths)
        QTest::newRow(qPrintable(QFileInfo(strPath).fileName())) << strPath;
}

void TestPagesCrawl::corpus()
{
    QFETCH(QString, path);
    // Every fortieth page goes through the web-page check: pages 1, 41, 81 and so on of each file.
    CrawlFile(path, 40);
}

void TestPagesCrawl::extraCorpus_data()
{
    QTest::addColumn<QString>("path");
    // Here the rows are named by their full path.
    QString const strFolder = qEnvironmentVariable("KINLOOM_EXTRA_CORPUS");
    if (strFolder.isEmpty())
        QSKIP("KINLOOM_EXTRA_CORPUS is not set");
    QStringList const paths = GedFilesUnder(strFolder);
    if (paths.isEmpty())
        QSKIP("no GEDCOM files under KINLOOM_EXTRA_CORPUS");
    for (QString const& strPath : paths)
        QTest::newRow(qPrintable(strPath)) << strPath;
}

void TestPagesCrawl::extraCorpus()
{
    QFETCH(QString, path);
    CrawlFile(path, 40);
}

QTEST_MAIN(TestPagesCrawl)
#include "tst_pages_crawl.moc"
