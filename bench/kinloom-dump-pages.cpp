// Every page of a file, crawled from the home page (and every record page),
// written as "path<TAB>length<TAB>sha1" lines in the order visited.
//
// Usage: kinloom-dump-pages FILE all|default bfs|recfirst [DIR]
//   all: every menu item and record tab on, LDS on, one tagged individual,
//        two reports; default: the default menu only.
//   recfirst: every record page first, then the crawl.
//   DIR: also writes each page there, named by its sha1.

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedParallel.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QQueue>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace
{
// Links to pages of the document start with this prefix; Visit ignores every other href.
QString const s_strInternal = QStringLiteral("myp://myp/");

// Undoes the five entity escapes an attribute value may carry. &amp; is replaced last so that only
// one level is undone: "&amp;lt;" becomes "&lt;", not "<".
QString Unescaped(QString str)
{
    str.replace(QLatin1String("&#39;"), QLatin1String("'"));
    str.replace(QLatin1String("&quot;"), QLatin1String("\""));
    str.replace(QLatin1String("&lt;"), QLatin1String("<"));
    str.replace(QLatin1String("&gt;"), QLatin1String(">"));
    str.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return str;
}

// Picks the first individual with an xref, the first whose node has a FAMC line and the first with
// a FAMS line, and falls back on the first for either of the last two. The first is tagged, and
// two reports are added. One is ancestors with children from the individual with parents, with
// footnotes for each individual. The other is descendants with Henry numbering from the individual
// with a family, with combined footnotes. The second reuses the local report object and changes
// only those fields.
void AddReports(CGed& ged)
{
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
        if (!pWithParents && pIndi->Node() && pIndi->Node()->FindChild(QStringLiteral("FAMC")))
            pWithParents = pIndi;
        if (!pWithChildren && pIndi->Node() && pIndi->Node()->FindChild(QStringLiteral("FAMS")))
            pWithChildren = pIndi;
    }
    if (!pFirst)
        return;
    if (!pWithParents)
        pWithParents = pFirst;
    if (!pWithChildren)
        pWithChildren = pFirst;
    // Records gives const pointers, so tagging needs the cast.
    const_cast<CGedIndiRec*>(pFirst)->SetTagged(true);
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

class CDump
{
public:
    CDump(CGed& ged, QString const& strDir) : m_ged(ged), m_strDir(strDir) {}

    // m_visited is shared by every pass. With recfirst the record pages come first, and the crawl
    // then works through the links they queued and /index. Otherwise the crawl runs from /index,
    // and the closing VisitRecords adds only the record pages the crawl never reached.
    void Run(bool fRecordsFirst)
    {
        if (fRecordsFirst)
            VisitRecords();
        Enqueue(QStringLiteral("/index"));
        while (!m_queue.isEmpty())
            Visit(m_queue.dequeue(), true);
        VisitRecords();
    }

private:
    void VisitRecords()
    {
        for (CGedRec const* pRec : m_ged.Records())
        {
            // Records without an xref have no record page and are skipped.
            if (pRec->Xref().isEmpty())
                continue;
            QString const strPath =
                QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), pRec->Xref()).Encode();
            if (!m_visited.contains(strPath))
            {
                m_visited.insert(strPath);
                Visit(strPath, true);
            }
        }
    }

    void Enqueue(QString const& strPath)
    {
        // A path is marked visited when it is queued, so each path is queued and printed at most
        // once.
        if (m_visited.contains(strPath))
            return;
        m_visited.insert(strPath);
        m_queue.enqueue(strPath);
    }

    void Visit(QString const& strPath, bool fFollow)
    {
        // A path the document does not accept prints a "not a page" line and yields no links.
        if (!m_ged.SetCurrentPage(strPath))
        {
            std::printf("%s\tnot a page\n", qPrintable(strPath));
            return;
        }
        QString const strHtml = m_ged.CurrentPageHTML().m_strHtml;
        QByteArray const bytes = strHtml.toUtf8();
        QByteArray const hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
        // The printed length is the QString size in UTF-16 units, while the hash is taken over the
        // UTF-8 bytes.
        std::printf("%s\t%d\t%s\n", qPrintable(strPath), strHtml.size(), hash.constData());
        if (!m_strDir.isEmpty())
        {
            // Files are named by the hex SHA-1, so identical pages share one file and an existing
            // file is not written again.
            QFile file(m_strDir + QLatin1Char('/') + QString::fromLatin1(hash));
            if (!file.exists() && file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
        // Only single-quoted href attributes are matched.
        static QRegularExpression const s_reHref(QStringLiteral("href='([^']*)'"));
        auto it = s_reHref.globalMatch(strHtml);
        while (it.hasNext())
        {
            QString const strHref = Unescaped(it.next().captured(1));
            if (!strHref.startsWith(s_strInternal))
                continue;
            QString strTarget = strHref.mid(s_strInternal.size());
            int const nHash = strTarget.indexOf(QLatin1Char('#'));
            if (nHash >= 0)
                strTarget.truncate(nHash);
            if (fFollow)
                Enqueue(QLatin1Char('/') + strTarget);
        }
    }

    CGed& m_ged;
    QString m_strDir;
    QSet<QString> m_visited;
    QQueue<QString> m_queue;
};
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // When KINLOOM_SLICE is set, atoi converts it into g_nGedRecordsPerSlice before the file is
    // loaded.
    if (char const* pszSlice = std::getenv("KINLOOM_SLICE"))
        g_nGedRecordsPerSlice = std::atoi(pszSlice);
    if (argc < 4)
    {
        std::fprintf(stderr, "usage: kinloom-dump-pages FILE all|default bfs|recfirst [DIR]\n");
        return 2;
    }
    CGed ged;
    QString const strError = ged.Load(QString::fromLocal8Bit(argv[1]), 0, nullptr);
    if (!strError.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    // "all" enables every main menu item, sets the record-tab flags, turns LDS specifics on and
    // adds the two reports; any other value keeps the default menu.
    if (qstrcmp(argv[2], "all") == 0)
    {
        for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
            static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_bEnabled = true;
        ged.m_recordTabs.m_uFlags = 0x1fff;
        ged.m_miscSettings.m_bEnableLdsSpecifics = true;
        AddReports(ged);
    }
    // Called once every setting is in place, before the first page is built.
    ged.ResetCaches();
    QString const strDir = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString();
    // mkpath also creates any missing parent directories.
    if (!strDir.isEmpty())
        QDir().mkpath(strDir);
    // Any mode other than "recfirst", such as "bfs", crawls first.
    CDump(ged, strDir).Run(qstrcmp(argv[3], "recfirst") == 0);
    return 0;
}
