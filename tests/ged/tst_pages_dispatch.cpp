// Pages by key: the window title and the error paragraphs of the
// dispatcher, the web export's inserts, the home page's rows, the GEDCOM
// index page, the gallery item page, and the record table sorted by a
// column with ties and empty values.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"
#include "ged/support/LoaderTestSupport.h"
#include "ged/support/PagesTestSupport.h"

#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace
{
QString const s_strFile = QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-family.ged");

// Finds a main menu item by its ID among the document's menu stack elements and returns it by
// reference, so a test can change its settings (enabled, title, index style) in place. Every
// element is cast to CMainMenuItemStackElt without a check.
CMainMenuItem& Item(CGed& ged, QString const& strID)
{
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
    {
        CMainMenuItem& item = static_cast<CMainMenuItemStackElt*>(pElt)->m_settings;
        if (item.m_strID == strID)
            return item;
    }
    // qFatal ends the whole test run when no item has the ID, so the function needs no return
    // value after the loop.
    qFatal("no item %s", qPrintable(strID));
}

// Appends a report to the document's report list. Its position in the list is the number that
// REPORT pages take: the first report added is report 0, the fifth is report 4. With fOnMenu false
// the report is kept off the home page.
void AddReport(CGed& ged, QString const& strTitle, EReportType eType, QString const& strID, bool fOnMenu = true)
{
    CReport report;
    report.m_strTitle = strTitle;
    report.m_eType = eType;
    report.m_strID = strID;
    report.m_fIncludeOnMenu = fOnMenu;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report"), report));
}

// Returns the text between the first "<title>" and the last "</title>" on that same line, since
// '.' does not cross a newline by default. Without a match it returns an empty string, which fails
// any comparison with a real title.
QString Title(QString const& strHtml)
{
    static QRegularExpression const s_re(QStringLiteral("<title>(.*)</title>"));
    return s_re.match(strHtml).captured(1);
}

// The texts of the record links of the Name column, in table order.
QStringList NameColumn(QString const& strHtml)
{
    // Group 1 is the link text in the cell after the row-number span, and group 2 is the optional
    // link text in the cell after that. A row whose second cell has no link still matches, with
    // group 2 empty.
    static QRegularExpression const s_re(QStringLiteral(
        "<span id='r\\d+'>\\d+</span></td> <td[^>]*><a [^>]*>([^<]*)</a></td> <td[^>]*>(?:<a [^>]*>([^<]*)</a>)?"));
    QStringList names;
    auto it = s_re.globalMatch(strHtml);
    while (it.hasNext())
    {
        QRegularExpressionMatch const m = it.next();
        // A row with links "SMITH" and "John" gives "SMITH, John"; a row with only "SMITH" gives
        // "SMITH".
        names.append(m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + QStringLiteral(", ") + m.captured(2));
    }
    return names;
}
}

// Each test function works on its own document, which init loads fresh from the sample file. The
// tests of page size and direction changes build their own CGed from bytes instead.
class TestPagesDispatch : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function, and runs each one once per
    // data row.
    void init();
    void cleanup();
    // Each *_data slot fills the rows that the slot of the same name without the suffix reads with
    // QFETCH.
    void dispatch_data();
    void dispatch();
    void cssPath_data();
    void cssPath();
    void exportInserts();
    void homePageRows();
    void homePageOfTheSample();
    void gedcomIndex();
    void galleryItem_data();
    void galleryItem();
    void recordTableOrder_data();
    void recordTableOrder();
    void recordTablePagesStayAsServed();
    void resetRebuildsCounts();
    void pagesTooLargeToShow_data();
    void pagesTooLargeToShow();
    void tableOfTooManyIndividuals();
    void pageStopsInsideALargeNote_data();
    void pageStopsInsideALargeNote();
    void pageOfManyDirectionChanges_data();
    void pageOfManyDirectionChanges();

private:
    // Sets "/" + key + encoded arguments as the current page and returns its HTML. If
    // SetCurrentPage refuses the path, it returns an empty string, which fails the prefix checks
    // in dispatch.
    QString Page(QString const& strKey, CClassicWebPageQueryArgs const& args = CClassicWebPageQueryArgs());

    // Replaced in init and dropped in cleanup, so menu changes, reports and flags set by one test
    // never reach the next.
    std::unique_ptr<CGed> m_pGed;
};

// Loads the sample file, fails the test on any load error text, installs the default main menu
// items, and only then resets the caches, so later pages are built from these items.
void TestPagesDispatch::init()
{
    m_pGed.reset(new CGed);
    QString const strError = m_pGed->Load(s_strFile, 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    GedSetDefaultMainMenuItems(m_pGed->m_mainMenuItems);
    m_pGed->ResetCaches();
}

void TestPagesDispatch::cleanup()
{
    m_pGed.reset();
}

// The leading slash is required: cssPath shows that SetCurrentPage refuses a path without it.
QString TestPagesDispatch::Page(QString const& strKey, CClassicWebPageQueryArgs const& args)
{
    if (!m_pGed->SetCurrentPage(QLatin1Char('/') + strKey + args.Encode()))
        return QString();
    return m_pGed->CurrentPageHTML().m_strHtml;
}

// Each row holds a page key, query arguments as a flat name, value, name, value list, and the
// expected title suffix: empty for none, or "*" plus a record ID to mean that record's name with
// its life span. It also holds the text of the expected error paragraph, empty when none is
// expected.
void TestPagesDispatch::dispatch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("error");
    QTest::newRow("home page has no page title") << "index" << QStringList() << "" << "";
    QTest::newRow("record: name and life span") << "REC" << QStringList{"id", "I2"} << "*I2" << "";
    // With no id argument the error quotes an empty ID.
    QTest::newRow("record without id") << "REC" << QStringList()
                                       << "" << "An unknown record with ID '' was referenced";
    QTest::newRow("record the file lacks") << "REC" << QStringList{"id", "X9"}
                                           << "" << "An unknown record with ID 'X9' was referenced";
    // Keys are matched case by case: "rec" and "Index" are unknown pages, yet they are still
    // served, with an error paragraph.
    QTest::newRow("fixed key in another case") << "rec" << QStringList{"id", "I2"}
                                               << "" << "*** INTERNAL ERROR: unknown page 'rec' ***";
    QTest::newRow("Index is not index") << "Index" << QStringList()
                                        << "" << "*** INTERNAL ERROR: unknown page 'Index' ***";
    // Without a report argument the first report, number 0, is shown.
    QTest::newRow("report without number: the first") << "REPORT" << QStringList() << "First report" << "";
    QTest::newRow("second report") << "REPORT" << QStringList{"report", "1"} << "Second report" << "";
    // dispatch adds two reports, so number 2 is out of range, and so is -1. The page is served
    // with no title suffix and an empty body, which is checked below.
    QTest::newRow("report number equal to the count") << "REPORT" << QStringList{"report", "2"} << "" << "";
    QTest::newRow("negative report number") << "REPORT" << QStringList{"report", "-1"} << "" << "";
    QTest::newRow("GEDCOM text") << "GEDCOMTEXT" << QStringList() << "GEDCOM File Text" << "";
    // Gallery items count from 1; galleryItem shows that 0 is refused.
    QTest::newRow("gallery item") << "GALLERYITEM" << QStringList{"galleryitem", "1"} << "Gallery" << "";
    QTest::newRow("index page titled by its index") << "STRING-NAME" << QStringList() << "Master Index" << "";
    // DATE-DEATH is switched off in dispatch before this page is requested.
    QTest::newRow("item switched off still serves") << "DATE-DEATH" << QStringList() << "Index of Deaths by Date" << "";
    QTest::newRow("record table") << "INDISUMMARY-ALL" << QStringList() << "All Individuals at a Glance" << "";
    QTest::newRow("list page") << "ALLNOTESTRUCTURES" << QStringList() << "All Notes" << "";
}

void TestPagesDispatch::dispatch()
{
    QFETCH(QString, key);
    QFETCH(QStringList, args);
    QFETCH(QString, pageTitle);
    QFETCH(QString, error);
    // Two reports are added before each row, so report numbers 0 and 1 are valid; the second is a
    // Descendants report of I1.
    AddReport(*m_pGed, QStringLiteral("First report"), EReportType::AllIndividuals, QString());
    AddReport(*m_pGed, QStringLiteral("Second report"), EReportType::Descendants, QStringLiteral("I1"));
    Item(*m_pGed, QStringLiteral("DATE-DEATH")).m_bEnabled = false;
    CClassicWebPageQueryArgs queryArgs;
    // The names and values are read in pairs; a trailing odd element would be ignored, because i +
    // 1 must stay below the size.
    for (int i = 0; i + 1 < args.size(); i += 2)
        queryArgs.Add(args.at(i), args.at(i + 1));
    QString const strHtml = Page(key, queryArgs);
    QVERIFY(strHtml.startsWith(QLatin1String("<html><head><title>")));
    QVERIFY(strHtml.trimmed().endsWith(QLatin1String("</body> </html>")));
    // A "*I2" expectation becomes I2's display text with its life span, read from the loaded
    // record.
    if (pageTitle.startsWith(QLatin1Char('*')))
        pageTitle = m_pGed->FindRec(pageTitle.mid(1), EGedRecFlags())->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN);
    // The window title is the file path alone, or the path, " - " and the page title, and it is
    // compared in its HTML-escaped form.
    QString const strTitle = pageTitle.isEmpty() ? s_strFile : s_strFile + QStringLiteral(" - ") + pageTitle;
    QCOMPARE(Title(strHtml), CCmnHtml::FromText(strTitle).m_strHtml);
    // Everything from "<body>" on, so the title text in the head cannot satisfy or break the body
    // checks.
    QString const strBody = strHtml.mid(strHtml.indexOf(QLatin1String("<body>")));
    if (error.isEmpty())
    {
        QVERIFY(!strBody.contains(QLatin1String("An unknown record")));
        QVERIFY(!strBody.contains(QLatin1String("INTERNAL ERROR")));
        // An out-of-range report number gives a body with nothing in it at all.
        if (pageTitle.isEmpty() && key == QLatin1String("REPORT"))
            QCOMPARE(strBody, QStringLiteral("<body></body> </html> "));
    }
    else
    {
        // The error paragraph stands after what the generator wrote.
        QVERIFY2(strBody.contains(QLatin1String("<p>") + CCmnHtml::FromText(error).m_strHtml), qPrintable(strBody));
        // The error paragraph is the last element of the body.
        QVERIFY(strBody.endsWith(QLatin1String("</p> </body> </html> ")));
    }
}

// Only the exact path "/CSS" names the style sheet: case, the leading slash and a trailing slash
// all count.
void TestPagesDispatch::cssPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("css");
    QTest::newRow("/CSS") << "/CSS" << true;
    QTest::newRow("without the slash") << "CSS" << false;
    QTest::newRow("lower case") << "/css" << false;
    QTest::newRow("trailing slash") << "/CSS/" << false;
    QTest::newRow("empty") << "" << false;
}

void TestPagesDispatch::cssPath()
{
    QFETCH(QString, path);
    QFETCH(bool, css);
    // For any other path CSSPageText returns an empty string.
    QString const strText = m_pGed->CSSPageText(path);
    QCOMPARE(strText.isEmpty(), !css);
    // The sheet served at "/CSS" is CSSText unchanged. In the check below, SetCurrentPage refuses
    // "/CSS" itself and every path without a leading slash, while "/css" and "/CSS/" are accepted
    // like any other key.
    if (css)
        QCOMPARE(strText, m_pGed->CSSText());
    // The style sheet is no page; its text stands in every page's head.
    QCOMPARE(m_pGed->SetCurrentPage(path), !css && path.startsWith(QLatin1Char('/')));
}

void TestPagesDispatch::exportInserts()
{
    // While exporting, the title comes from the export options and not from the file path, and the
    // style sheet is linked, not written into the page, as the next checks show.
    m_pGed->m_fExporting = true;
    m_pGed->m_exportWebOptions.m_strTitle = QStringLiteral("Our Family");
    m_pGed->m_exportWebOptions.m_strBodyAttributes = QStringLiteral("class=\"x\"");
    m_pGed->m_strExportHeadInsert = QStringLiteral("<meta name='h'>");
    m_pGed->m_strExportBodyStartInsert = QStringLiteral("<div>start</div>");
    m_pGed->m_strExportBodyEndInsert = QStringLiteral("<div>end</div>");
    // The unknown record X9 gives a short page whose body ends with the error paragraph, so where
    // the end insert falls can be checked exactly.
    QString const strHtml = Page(QStringLiteral("REC"), CClassicWebPageQueryArgs(QStringLiteral("id"), QStringLiteral("X9")));
    QCOMPARE(Title(strHtml), QStringLiteral("Our Family"));
    QVERIFY2(strHtml.contains(QLatin1String("<link rel='stylesheet' type='text/css' media='all' href='")), qPrintable(strHtml));
    // No style rule text stands inline in the exported page.
    QVERIFY(!strHtml.contains(QLatin1String("a:link {")));
    // The head insert sits directly before "</head>".
    QVERIFY(strHtml.contains(QLatin1String("<meta name='h'></head>")));
    // The body attributes go into the body tag, and the start insert comes before the page
    // content.
    QVERIFY(strHtml.contains(QLatin1String("<body class=\"x\"><div>start</div> <p>")));
    // The end insert follows the error paragraph.
    QVERIFY(strHtml.endsWith(QLatin1String("GEDCOM file.</p>  <div>end</div></body> </html> ")));
}

void TestPagesDispatch::homePageRows()
{
    // Reports 0 to 4: a title split at " - " into link text and description; one kept off the
    // menu; one whose title is only blanks; Descendants of an ID that the file lacks; and All
    // Individuals with that same unknown ID.
    AddReport(*m_pGed, QStringLiteral("Ancestors of Tom - 5 generations"), EReportType::Ancestors, QStringLiteral("I4"));
    AddReport(*m_pGed, QStringLiteral("Hidden"), EReportType::AllIndividuals, QString(), false);
    AddReport(*m_pGed, QStringLiteral("   "), EReportType::AllIndividuals, QString());
    AddReport(*m_pGed, QStringLiteral("Of somebody gone"), EReportType::Descendants, QStringLiteral("X9"));
    AddReport(*m_pGed, QStringLiteral("Everybody"), EReportType::AllIndividuals, QStringLiteral("X9"));
    QString const strHtml = Page(QStringLiteral("index"));
    QString const strContent = PagesContent(strHtml);

    // Reports first, numbered by their place among all reports.
    QVERIFY(strContent.contains(QLatin1String(
        "<span class='c-hpi'><a href='myp://myp/REPORT_breport_0_'>Ancestors of Tom</a></span></td> "
        "<td><span class='c-hpid'>5 generations</span>")));
    // Report links keep the report's number in the full list, hidden ones included, so "Everybody"
    // is report 4.
    QVERIFY(strContent.contains(QLatin1String("<a href='myp://myp/REPORT_breport_4_'>Everybody</a>")));
    QVERIFY(!strContent.contains(QLatin1String("Hidden")));
    // The report whose title is only blanks (number 2) gets no row, and neither does the
    // Descendants report of the missing X9. The All Individuals report named with X9 does get one.
    QVERIFY(!strContent.contains(QLatin1String("REPORT_breport_2_")));
    QVERIFY(!strContent.contains(QLatin1String("somebody gone")));
    // Report rows come before the menu item rows.
    QVERIFY(strContent.indexOf(QLatin1String("Everybody")) < strContent.indexOf(QLatin1String("Master Index")));

    // Six named individuals under five surnames (one without a surname).
    QVERIFY(strContent.contains(QLatin1String(
        ">Master Index</a></span></td> <td><span class='c-hpid'>6 individuals (5 distinct surnames)</span>")));
    // The table counts 7 individuals against the index's 6 named ones: the individual without a
    // NAME is counted only by the table.
    QVERIFY(strContent.contains(QLatin1String(">All Individuals at a Glance</a></span></td> <td><span class='c-hpid'>7 found</span>")));
    // One death date.
    QVERIFY(strContent.contains(QLatin1String(">Index of Deaths by Date</a></span></td> <td><span class='c-hpid'>1 ")));
    // No individual with a pedigree: left off; none with a gallery: greyed.
    QVERIFY(strContent.contains(QLatin1String("<span class='c-d'><span class='c-hpi'>")));
    QVERIFY(strContent.contains(QLatin1String("<span class='c-d'><span class='c-hpid'>None found</span></span>")));
    // The GEDCOM index row spans both columns.
    QVERIFY(strContent.contains(QLatin1String("<td colspan='2'><span class='c-hpi'><a href='myp://myp/GEDCOMINDEX'>")));
    // The file paragraph gives the size in bytes, checked against the file on disk.
    QRegularExpression const reFile(QStringLiteral("<p>Displaying GEDCOM file '[^']*pages-family.ged' \\((\\d+) bytes\\).</p>"));
    QRegularExpressionMatch const m = reFile.match(strContent);
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(1).toInt(), int(QFileInfo(s_strFile).size()));

    // A switched-off item has no row.
    Item(*m_pGed, QStringLiteral("STRING-NAME")).m_bEnabled = false;
    // Switching an item off takes effect on the next home page without a cache reset, unlike a
    // change of title (see resetRebuildsCounts).
    QVERIFY(!PagesContent(Page(QStringLiteral("index"))).contains(QLatin1String("Master Index")));
}

void TestPagesDispatch::homePageOfTheSample()
{
    // The file paragraph is left out for the sample and also while exporting. The sample flag is
    // cleared before the second case, so each cause is tested on its own.
    m_pGed->m_fIsSample = true;
    QVERIFY(!Page(QStringLiteral("index")).contains(QLatin1String("Displaying GEDCOM file")));
    m_pGed->m_fIsSample = false;
    m_pGed->m_fExporting = true;
    QVERIFY(!Page(QStringLiteral("index")).contains(QLatin1String("Displaying GEDCOM file")));
}

void TestPagesDispatch::gedcomIndex()
{
    // Each record type is listed with its count; only types that have records get a link and a
    // section heading.
    QString strContent = PagesContent(Page(QStringLiteral("GEDCOMINDEX")));
    QVERIFY(strContent.contains(QLatin1String("<li><a href='myp://myp/GEDCOMINDEX#SUBM'>Submitter Record (1)</a></li>")));
    QVERIFY(strContent.contains(QLatin1String("<li><a href='myp://myp/GEDCOMINDEX#INDI'>Individual Records (7)</a></li>")));
    QVERIFY(strContent.contains(QLatin1String("<li>Repository Records (0)</li>")));
    QVERIFY(strContent.contains(QLatin1String("<h2 id='SUBM' style='padding-top: 0.5em;'>Submitter Records</h2>")));
    QVERIFY(!strContent.contains(QLatin1String("id='REPO'")));
    QVERIFY(strContent.contains(QLatin1String("(may be slow)")));
    // Without the GEDCOM text tab the cross-reference is plain text.
    QVERIFY(strContent.contains(QLatin1String("<td>1</td><td>@N#1@</td>")));

    // With it, a cross-reference with a hash survives as a link to the record's text.
    m_pGed->m_recordTabs.m_uFlags = 0x1fff;
    // The index is built again under the new record tab flags, since a built page is otherwise
    // kept.
    m_pGed->ResetCaches();
    strContent = PagesContent(Page(QStringLiteral("GEDCOMINDEX")));
    QVERIFY2(strContent.contains(QLatin1String("<span class='c-raw-l'>@N#1@</span>")),
             qPrintable(strContent.mid(strContent.indexOf(QLatin1String("id='NOTE'")))));
    // In the link, the hash of the ID N#1 is written as %23.
    QVERIFY(strContent.contains(QLatin1String("REC_bid_N%231_tab_gedcomtext_")));
}

void TestPagesDispatch::galleryItem_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("shown");
    // The sample file holds one picture, so 1 is the only valid item: 0, negative numbers, 2 and a
    // missing argument all give the error text.
    QTest::newRow("no argument") << QStringList() << "Internal error, invalid gallery item ''";
    QTest::newRow("zero") << QStringList{"galleryitem", "0"} << "Internal error, invalid gallery item '0'";
    QTest::newRow("negative") << QStringList{"galleryitem", "-1"} << "Internal error, invalid gallery item '-1'";
    QTest::newRow("beyond the pictures") << QStringList{"galleryitem", "2"} << "Internal error, invalid gallery item '2'";
    QTest::newRow("the first picture is 1") << QStringList{"galleryitem", "1"} << "<div id='i-galitem'>";
}

void TestPagesDispatch::galleryItem()
{
    QFETCH(QStringList, args);
    QFETCH(QString, shown);
    CClassicWebPageQueryArgs queryArgs;
    if (!args.isEmpty())
        queryArgs.Add(args.at(0), args.at(1));
    QString const strHtml = Page(QStringLiteral("GALLERYITEM"), queryArgs);
    // The expectation is escaped as text, and then its entities for <, > and the apostrophe are
    // turned back. The valid row's "<div id='i-galitem'>" thus compares as markup, and the error
    // rows expect their quotes as plain apostrophes.
    QVERIFY2(PagesContent(strHtml).startsWith(CCmnHtml::FromText(shown).m_strHtml.replace("&lt;", "<").replace("&gt;", ">").replace("&#39;", "'")),
             qPrintable(PagesContent(strHtml)));
    // No heading on the page; the window title says Gallery.
    QVERIFY(PagesHeading(strHtml).isEmpty());
}

void TestPagesDispatch::recordTableOrder_data()
{
    // col is the sort column's number and rev, when "1", reverses the order; empty means the
    // argument is left out. names is the expected Name column, rows joined by " | ".
    QTest::addColumn<QString>("col");
    QTest::addColumn<QString>("rev");
    QTest::addColumn<QString>("names");
    // Columns of the default table: row number, surname, forename,
    // thumbnails, date and place of birth, spouse. London is the birth place
    // of two (a tie, broken by the names), three have none; the individual
    // without a NAME reads "?", and an empty surname sorts last.
    QTest::newRow("by surname, ties by forename")
        << "" << "" << "?, ? | ÁVILA, Élise | BROWN, Anne | JONES, Mary | SMITH, John | SMITH, Tom | Missing Surname, Zed";
    // "-5" is no GEDCOM date: Zed is as undated as the individual without
    // a NAME, and the two are ordered by name.
    QTest::newRow("by birth date: latest first, undated last")
        << "3" << "" << "ÁVILA, Élise | SMITH, Tom | BROWN, Anne | JONES, Mary | SMITH, John | ?, ? | Missing Surname, Zed";
    // Reversing flips the dated rows, 1 to 5 becoming 5 to 1, but the two undated rows stay last
    // and in name order.
    QTest::newRow("by birth date reversed: earliest first, undated still last")
        << "3" << "1" << "SMITH, John | JONES, Mary | BROWN, Anne | SMITH, Tom | ÁVILA, Élise | ?, ? | Missing Surname, Zed";
    QTest::newRow("by birth place, ties by name, empty last")
        << "4" << "" << "JONES, Mary | SMITH, John | SMITH, Tom | ÁVILA, Élise | ?, ? | BROWN, Anne | Missing Surname, Zed";
    // The two London births, SMITH John and SMITH Tom, stay in that order under both directions.
    // JONES and ÁVILA swap places around them, and the rows without a place stay last.
    QTest::newRow("by birth place reversed, ties still ascending, empty last")
        << "4" << "1" << "ÁVILA, Élise | SMITH, John | SMITH, Tom | JONES, Mary | ?, ? | BROWN, Anne | Missing Surname, Zed";
}

void TestPagesDispatch::recordTableOrder()
{
    QFETCH(QString, col);
    QFETCH(QString, rev);
    QFETCH(QString, names);
    // The date format used for the dates the table shows.
    m_pGed->m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    CClassicWebPageQueryArgs args;
    if (!col.isEmpty())
        args.Add(QStringLiteral("col"), col);
    if (!rev.isEmpty())
        args.Add(QStringLiteral("rev"), rev);
    // NameColumn reads the names in the order in which the table rows appear.
    QStringList const shown = NameColumn(Page(QStringLiteral("INDISUMMARY-ALL"), args));
    QCOMPARE(shown.join(QLatin1String(" | ")), names);
}

// Sorting again reuses the storage of the last table page: never while a
// caller still holds that page.
void TestPagesDispatch::recordTablePagesStayAsServed()
{
    // Builds a new string from the characters, so the copy shares no storage with the page it was
    // taken from and keeps the text as first served.
    auto const deepCopy = [](QString const& str) { return QString(str.constData(), str.size()); };
    QString const strTable = QStringLiteral("INDISUMMARY-ALL");
    CClassicWebPageQueryArgs const byDate(QStringLiteral("col"), QStringLiteral("3"));

    QString strByName = Page(strTable);
    QString const strByNameWas = deepCopy(strByName);
    // Sorting by date while strByName is still held: the string served earlier must keep its text.
    QString strByDate = Page(strTable, byDate);
    QString const strByDateWas = deepCopy(strByDate);
    QVERIFY(strByDate != strByName);
    QCOMPARE(strByName, strByNameWas);

    // Once both strings are released, each sort order served again, even after an unrelated page,
    // must equal the text first served.
    strByName.clear();
    strByDate.clear();
    QCOMPARE(Page(strTable), strByNameWas);
    QCOMPARE(Page(strTable, byDate), strByDateWas);
    QVERIFY(Page(QStringLiteral("index")).contains(QLatin1String("Master Index")));
    QCOMPARE(Page(strTable, byDate), strByDateWas);
    QCOMPARE(Page(strTable), strByNameWas);
}

void TestPagesDispatch::resetRebuildsCounts()
{
    QVERIFY(Page(QStringLiteral("index")).contains(QLatin1String("Master Index")));
    // Only the title is changed; no cache reset follows yet.
    Item(*m_pGed, QStringLiteral("STRING-NAME")).m_strTitle = QStringLiteral("Names");
    // The index keeps the title it was built with until the caches are reset.
    QVERIFY(Page(QStringLiteral("index")).contains(QLatin1String(">Master Index</a>")));
    m_pGed->ResetCaches();
    // After ResetCaches the home page is built again with the item's new title.
    QVERIFY(Page(QStringLiteral("index")).contains(QLatin1String(">Names</a>")));
}

namespace
{
// Three people with a birth, a citation, a note and a picture each, and
// two without a surname.
QByteArray const s_abWholeFile = "0 HEAD\n1 CHAR UTF-8\n"
                                 "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1 JAN 1900\n2 PLAC Leeds\n"
                                 "1 SOUR @S1@\n2 PAGE 1\n1 NOTE First note\n1 OBJE\n2 FILE a.jpg\n2 FORM jpg\n"
                                 "0 @I2@ INDI\n1 NAME Bo /Lee/\n1 BIRT\n2 DATE 2 FEB 1911\n2 PLAC Paris\n"
                                 "1 SOUR @S1@\n2 PAGE 2\n1 NOTE Second note\n1 OBJE\n2 FILE b.jpg\n2 FORM jpg\n"
                                 "0 @I3@ INDI\n1 NAME Cy /Lee/\n1 BIRT\n2 DATE 3 MAR 1922\n2 PLAC York\n"
                                 "1 SOUR @S1@\n2 PAGE 3\n1 NOTE Third note\n1 OBJE\n2 FILE c.jpg\n2 FORM jpg\n"
                                 "0 @I4@ INDI\n1 NAME Di //\n0 @I5@ INDI\n1 NAME Ed //\n"
                                 "0 @S1@ SOUR\n1 TITL Register\n0 TRLR\n";

// Sets the size of a page for as long as it lives.
struct SPageSize
{
    // Saves the four static limits and sets new ones. The defaults keep the current values, so
    // SPageSize(0) changes only the page size.
    explicit SPageSize(int nMaxChars, int nMaxTableRows = CGed::s_nMaxTableRows,
                       int nMaxOverrun = CGed::s_nMaxPageOverrun,
                       int nDirectionChangeChars = CGed::s_nDirectionChangeChars)
        : nOldChars(CGed::s_nMaxPageChars), nOldRows(CGed::s_nMaxTableRows), nOldOverrun(CGed::s_nMaxPageOverrun),
          nOldDirectionChange(CGed::s_nDirectionChangeChars)
    {
        CGed::s_nMaxPageChars = nMaxChars;
        CGed::s_nMaxTableRows = nMaxTableRows;
        CGed::s_nMaxPageOverrun = nMaxOverrun;
        CGed::s_nDirectionChangeChars = nDirectionChangeChars;
    }
    // Restores the saved limits when the object leaves scope, also when a failing QVERIFY returns
    // early from the test function, so no limit leaks into later tests.
    ~SPageSize()
    {
        CGed::s_nMaxPageChars = nOldChars;
        CGed::s_nMaxTableRows = nOldRows;
        CGed::s_nMaxPageOverrun = nOldOverrun;
        CGed::s_nDirectionChangeChars = nOldDirectionChange;
    }
    int nOldChars;
    int nOldRows;
    int nOldOverrun;
    int nOldDirectionChange;
};

// The words of a note that alternates Arabic and Latin, with characters
// written as entities and one outside the basic plane, so that a cut meets
// every kind of piece a page holds.
QStringList const s_astrNoteWords = {QStringLiteral("\u0633\u0644\u0627\u0645"), QStringLiteral("R&D"),
                                     QStringLiteral("\u0643\u062a\u0627\u0628,"), QStringLiteral("<x>"),
                                     QStringLiteral("\U0001D11E"), QStringLiteral("1990.")};
// Written as the last CONC line of the large note: a whole page shows it and a cut page must not.
QString const s_strNoteEnd = QStringLiteral("Zanzibar");

// A file whose one person has a note record of nWords words, on the person
// or on the birth, and after it nSmallNotes notes of a line each.
QByteArray LargeNoteFile(int nWords, int nSmallNotes, bool fOnBirth)
{
    // Cycles through the six words: with 600 words, each one appears 100 times.
    QString strNote;
    for (int i = 0; i < nWords; ++i)
        strNote += (i > 0 ? QStringLiteral(" ") : QString()) + s_astrNoteWords.at(i % s_astrNoteWords.size());
    QString strFile = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n")
                      + (fOnBirth ? QStringLiteral("1 BIRT\n2 DATE 1 JAN 1900\n2 NOTE @N1@\n") : QStringLiteral("1 NOTE @N1@\n"));
    for (int i = 0; i < nSmallNotes; ++i)
        strFile += QStringLiteral("1 NOTE Small note %1\n").arg(i);
    // The note is split into lines of 200 characters, the first on the NOTE line and the rest as
    // CONC lines.
    strFile += QStringLiteral("0 @N1@ NOTE ") + strNote.left(200) + QLatin1Char('\n');
    for (int i = 200; i < strNote.size(); i += 200)
        strFile += QStringLiteral("1 CONC ") + strNote.mid(i, 200) + QLatin1Char('\n');
    // A line of its own, so that the GEDCOM text has it whole too.
    strFile += QStringLiteral("1 CONC ") + s_strNoteEnd + QStringLiteral("\n0 TRLR\n");
    return strFile.toUtf8();
}
}

void TestPagesDispatch::pagesTooLargeToShow_data()
{
    // Columns: the page key and arguments, an optional index style for the menu item with that
    // key, a pattern for one item, and the counts of items on a page of size 0 and on a whole
    // page. The last column is the text of the stop paragraph.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("style"); // of the index; empty: its own
    QTest::addColumn<QString>("item");  // matched once by every item shown
    QTest::addColumn<int>("shown");     // with a page of no size: the first item
    QTest::addColumn<int>("all");
    QTest::addColumn<QString>("stop");

    QString const strTable = QStringLiteral("The table stops here, after 1 of its 5 individuals: it is too large to show in full.");
    QString const strList = QStringLiteral("The list stops here, after 1 of its 3 footnotes: it is too large to show in full.");
    // The file has 5 individuals, and a page of size 0 keeps just the first row.
    QTest::newRow("record table") << "INDISUMMARY-ALL" << QStringList() << "" << "<span id='r\\d+'>" << 1 << 5 << strTable;
    // Every forename has a letter of its own in the jump panel: only the
    // first may lead into the table.
    QTest::newRow("record table by forename")
        << "INDISUMMARY-ALL" << QStringList{"col", "1"} << "" << "<span id='r\\d+'>" << 1 << 5 << strTable;
    QTest::newRow("all citations") << "ALLSOURCECITATIONS" << QStringList() << "" << "<span id='c\\d+'>" << 1 << 3 << strList;
    QTest::newRow("all notes") << "ALLNOTESTRUCTURES" << QStringList() << "" << "<span id='n\\d+'>" << 1 << 3 << strList;
    QTest::newRow("all multimedia") << "ALLMULTIMEDIALINKS" << QStringList() << "" << "<span id='m\\d+'>" << 1 << 3
                                    << strList;
    QTest::newRow("gallery") << "GALLERY" << QStringList() << "" << "<td><a href='myp://myp/GALLERYITEM" << 1 << 3
                             << "The gallery stops here, after 1 of its 3 pictures: it is too large to show in full.";
    // A GEDCOM record begins at "<pre>" or at a newline, after an optional anchor span, with level
    // "0 ". HEAD, I1 to I5, S1 and TRLR make 8 records.
    QTest::newRow("GEDCOM text") << "GEDCOMTEXT" << QStringList() << "" << "(?:<pre>|\\n)(?:<span id='\\w+'></span>)?0 "
                                 << 1 << 8 << "The text stops here, after 1 of its 8 records: it is too large to show in full.";
    QTest::newRow("births on one page") << "DATE-BIRTH" << QStringList() << "" << "class='c-ic-mti'" << 1 << 3
                                        << "The index stops here, after 1 of its 3 lines: it is too large to show in full.";
    QTest::newRow("one surname's people") << "STRING-NAME" << QStringList{"nav", "s2"} << "" << "class='c-ic-mti'" << 1 << 3
                                          << "The index stops here, after 1 of its 3 lines: it is too large to show in full.";
    QTest::newRow("people without a surname") << "STRING-NAME" << QStringList{"nav", "s0"} << "" << "class='c-ic-mti'" << 1
                                              << 2 << "The index stops here, after 1 of its 2 lines: it is too large to show in full.";
    // Leeds, Paris and York each stand under a letter of their own, and the pattern matches both
    // kinds of line: 6 lines in all. A cut page keeps 2 of them.
    QTest::newRow("places under their letters") << "STRING-ALLPLACES" << QStringList() << "" << "class='c-ic-m[se]i'" << 2
                                                 << 6 << "The index stops here, after 2 of its 6 lines: it is too large to show in full.";
    // The surnames are Lee and the empty one: 2 entries.
    QTest::newRow("jumps to every surname") << "STRING-NAME" << QStringList() << "STRINGSINGLELEVEL_WITHJUMPTABLEFORENTRY"
                                            << "class='c-ic-jea'" << 1 << 2
                                            << "The index stops here, after 1 of its 2 entries: it is too large to show in full.";
    QTest::newRow("jump table of letters and surnames")
        << "STRING-NAME" << QStringList() << "STRINGSINGLELEVEL_WITHJUMPTABLEFORSTEMANDENTRY" << "class='c-ic-jea'" << 1 << 2
        << "The index stops here, after 1 of its 2 entries: it is too large to show in full.";
}

void TestPagesDispatch::pagesTooLargeToShow()
{
    QFETCH(QString, key);
    QFETCH(QStringList, args);
    QFETCH(QString, style);
    QFETCH(QString, item);
    QFETCH(int, shown);
    QFETCH(int, all);
    QFETCH(QString, stop);

    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abWholeFile), QString());
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    // The same record tab flags as in gedcomIndex, set before any page is built.
    ged.m_recordTabs.m_uFlags = 0x1fff;
    if (!style.isEmpty())
        Item(ged, key).m_indexConfig.m_strStyle = style;
    CClassicWebPageQueryArgs queryArgs;
    for (int i = 0; i + 1 < args.size(); i += 2)
        queryArgs.Add(args.at(i), args.at(i + 1));
    QRegularExpression const reItem(item);
    // Resets the caches before every build, so each page is made under the limits in force at that
    // moment rather than served from an earlier build.
    auto const page = [&]() {
        ged.ResetCaches();
        return ged.SetCurrentPage(QLatin1Char('/') + key + queryArgs.Encode()) ? ged.CurrentPageHTML().m_strHtml : QString();
    };

    // Under the default limits the whole page shows all items and no stop paragraph.
    QString const strWhole = page();
    QCOMPARE(strWhole.count(reItem), all);
    QVERIFY(!strWhole.contains(QLatin1String("too large to show")));

    QString strCut;
    {
        // The limit holds only in this block, so the following checks run with the defaults
        // restored. Even at size 0 the page shows its first item or items before it stops.
        SPageSize const size(0);
        strCut = page();
    }
    QCOMPARE(strCut.count(reItem), shown);
    QVERIFY2(strCut.contains(QStringLiteral("<p>%1</p>").arg(stop)), qPrintable(strCut));
    // In the cut table no link refers to a fragment the cut removed.
    if (key == QLatin1String("INDISUMMARY-ALL"))
        QCOMPARE(PagesDanglingFragments(strCut, ged.m_strPagePath), QStringList());
}

void TestPagesDispatch::tableOfTooManyIndividuals()
{
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, s_abWholeFile), QString());
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    ged.ResetCaches();
    auto const content = [&ged](QString const& strPath) {
        return ged.SetCurrentPage(strPath) ? PagesContent(ged.CurrentPageHTML().m_strHtml).trimmed() : QString();
    };
    // The page size is left as it is, and only the table rows are limited to 4: fewer than the
    // file's 5 individuals.
    SPageSize const size(CGed::s_nMaxPageChars, 4);
    // Past the row limit the table is refused as a whole: a single paragraph and no rows.
    QCOMPARE(content(QStringLiteral("/INDISUMMARY-ALL")),
             QStringLiteral("<p>The table of 5 individuals is too large to show.</p>"));
    // Tagged ones only: few enough.
    ged.FindRec(QStringLiteral("I2"), GEDREC_INDI)->SetTagged(true);
    // With one tagged individual, the tagged-only table has 1 row and fits. Its first row has the
    // id r0 and the number 1.
    QVERIFY(content(QStringLiteral("/INDISUMMARY-ALL") + CClassicWebPageQueryArgs(QStringLiteral("taggedonly"), QStringLiteral("1")).Encode())
                .contains(QLatin1String("<span id='r0'>1</span>")));
}

void TestPagesDispatch::pageStopsInsideALargeNote_data()
{
    // The size of a page is added to the overrun set in the test; the stop column is a regular
    // expression.
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("smallNotes");
    QTest::addColumn<bool>("onBirth"); // the note, or on the person
    QTest::addColumn<int>("size");     // of a page, so that it reaches the note
    QTest::addColumn<QString>("stop"); // a pattern

    // Builds a /REC path for an ID, with a tab argument when one is given.
    auto const rec = [](char const* pszId, char const* pszTab = nullptr) {
        CClassicWebPageQueryArgs args(QStringLiteral("id"), QString::fromLatin1(pszId));
        if (pszTab)
            args.Add(QStringLiteral("tab"), QString::fromLatin1(pszTab));
        return QStringLiteral("/REC") + args.Encode();
    };
    // Report 1 is the second report added in the test, the one with combined footnotes.
    QString const strSecond = QStringLiteral("/REPORT") + CClassicWebPageQueryArgs(QStringLiteral("report"), QStringLiteral("1")).Encode();
    // Only this pattern has capture groups, for the shown and total counts; with the others, group
    // 1 is empty and the count check is skipped.
    QString const strPage = QStringLiteral("The page stops here, after (\\d+) of its (\\d+) characters: it is too large to show in full.");
    QString const strList = QStringLiteral("The list stops here, after 0 of its 1 footnotes: it is too large to show in full.");
    QString const strReport = QStringLiteral("The report stops here, after 0 of its 1 individuals: it is too large to show in full.");
    QTest::newRow("all notes") << "/ALLNOTESTRUCTURES" << 0 << false << 0 << strList;
    // The 400 small notes and the large note make 401 footnotes.
    QTest::newRow("all notes, written on threads")
        << "/ALLNOTESTRUCTURES" << 400 << false << 0
        << "The list stops here, after 0 of its 401 footnotes: it is too large to show in full.";
    QTest::newRow("note record") << rec("N1") << 0 << false << 0 << strPage;
    QTest::newRow("note record's GEDCOM text") << rec("N1", "gedcomtext") << 0 << false << 0 << strPage;
    QTest::newRow("person with the note") << rec("I1") << 0 << false << 0 << strPage;
    QTest::newRow("person with the note as a footnote") << rec("I1") << 0 << true << 0 << strPage;
    // The file holds HEAD, I1, N1 and TRLR. The large note is the third record, so the text stops
    // after 2 of 4.
    QTest::newRow("GEDCOM text") << "/GEDCOMTEXT" << 0 << false << 1000
                                 << "The text stops here, after 2 of its 4 records: it is too large to show in full.";
    // "/REPORT" without a number is the first report, with footnotes after each person.
    QTest::newRow("report") << "/REPORT" << 0 << false << 0 << strReport;
    QTest::newRow("report with footnotes after each person") << "/REPORT" << 0 << true << 0 << strReport;
    QTest::newRow("report with footnotes at its end") << strSecond << 0 << true << 0 << strList;
}

// A page stops inside a note longer than a page may run past its size,
// between the pieces of its HTML, with its elements closed, and says so
// after them; wherever the cut falls.
void TestPagesDispatch::pageStopsInsideALargeNote()
{
    QFETCH(QString, path);
    QFETCH(int, smallNotes);
    QFETCH(int, size);
    QFETCH(bool, onBirth);
    QFETCH(QString, stop);

    CGed ged;
    // A large note of 600 words, with no small notes unless the row asks for them.
    QCOMPARE(GedLoadBytes(ged, LargeNoteFile(600, smallNotes, onBirth)), QString());
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    ged.m_recordTabs.m_uFlags = 0x1fff;
    // One CReport is added twice: the second time only the footnote kind has changed. The two are
    // reports 0 and 1.
    CReport report;
    report.m_strTitle = QStringLiteral("Everybody");
    report.m_eType = EReportType::AllIndividuals;
    report.m_eFootnotesKind = EReportFootnotesKind::SeparateForEachIndividual;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 1"), report));
    report.m_eFootnotesKind = EReportFootnotesKind::CombinedForAllIndividuals;
    ged.m_reports.Add(new CReportStackElt(QStringLiteral("Report 2"), report));
    // Resets the caches on every call, so each build obeys the limits in force.
    auto const page = [&]() {
        ged.ResetCaches();
        return ged.SetCurrentPage(path) ? ged.CurrentPageHTML().m_strHtml : QString();
    };
    // The note's texts escaped as HTML, the form in which a page holds them. The start is the
    // first two words, with "R&D" escaped.
    QString const strEnd = CCmnHtml::FromText(s_strNoteEnd).m_strHtml;
    QString const strStart = CCmnHtml::FromText(s_astrNoteWords.mid(0, 2).join(QLatin1Char(' '))).m_strHtml;
    // Strips empty HTML comments, so that the text checks are not broken up by them.
    auto const text = [](QString str) { return str.remove(QLatin1String("<!---->")); };

    QString const strWhole = page();
    QVERIFY(text(strWhole).contains(strEnd));
    QVERIFY(!strWhole.contains(QLatin1String("too large to show")));
    // The whole page shows the note's end and no stop paragraph, and PagesFormFaults reports
    // nothing.
    QCOMPARE(PagesFormFaults(strWhole), QStringList());

    QRegularExpression const reStop(QStringLiteral("<p>%1</p>").arg(stop));
    // The cut falls on each character of a stretch of the note in turn.
    for (int nOverrun = 2000; nOverrun < 2040; ++nOverrun)
    {
        QString strCut;
        {
            // Where the size alone cuts: changes of direction not counted.
            SPageSize const pageSize(size, CGed::s_nMaxTableRows, nOverrun, 0);
            strCut = page();
        }
        QString const strAt = QStringLiteral("cut after %1 characters").arg(nOverrun);
        QStringList const faults = PagesFormFaults(strCut);
        QVERIFY2(faults.isEmpty(), qPrintable(strAt + QStringLiteral(": ") + faults.join(QLatin1String("; "))));
        QRegularExpressionMatch const match = reStop.match(strCut);
        QVERIFY2(match.hasMatch(), qPrintable(strAt + QStringLiteral(": ") + PagesContent(strCut).right(300)));
        // Exactly one stop paragraph per page.
        QCOMPARE(strCut.count(reStop), 1);
        // Where counts are given, the page must have stopped before its total: for example, after
        // 2500 of 9000 characters.
        if (!match.captured(1).isEmpty())
            QVERIFY(match.captured(1).toInt() < match.captured(2).toInt());
        // The message stands in the frame, after what the note's text was in.
        for (QString const& strOpen : PagesOpenElementsAt(strCut, match.capturedStart()))
            QVERIFY2(QStringList({"html", "body", "div"}).contains(strOpen), qPrintable(strAt + QStringLiteral(": ") + strOpen));
        // More of it than the short forms that links show.
        QVERIFY(text(strCut).count(strStart) > 10);
        // The cut falls before the note's last line.
        QVERIFY(!text(strCut).contains(strEnd));
        // A page of size 1000 with an overrun of 2000 must keep its content under 4500 characters.
        QVERIFY2(PagesContent(strCut).size() < size + nOverrun + 1500, qPrintable(QString::number(PagesContent(strCut).size())));
    }
}

void TestPagesDispatch::pageOfManyDirectionChanges_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("piece"); // the note is this piece over and over
    QTest::addColumn<bool>("cut");

    QString const strRecord = QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), QStringLiteral("N1")).Encode();
    struct
    {
        char const* pszName;
        QString strPiece;
        bool fCut;
    } const notes[] = {
        {"Latin words", QStringLiteral("Jerusalem 1850 "), false},
        {"Hebrew words", QStringLiteral("\u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd, "), false},
        {"Arabic letters between Latin ones", QStringLiteral("a\u0628"), true},
        {"Arabic letters between digits", QStringLiteral("\u06281"), true},
    };
    for (auto const& note : notes)
    {
        // Each note gives two rows: the note record's own page and the list of all notes.
        QTest::addRow("note record, %s", note.pszName) << strRecord << note.strPiece << note.fCut;
        QTest::addRow("all notes, %s", note.pszName) << "/ALLNOTESTRUCTURES" << note.strPiece << note.fCut;
    }
}

// Text that changes its writing direction at every letter takes the view
// three times the memory of other text: such a page stops at a third of the
// size.
void TestPagesDispatch::pageOfManyDirectionChanges()
{
    QFETCH(QString, path);
    QFETCH(QString, piece);
    QFETCH(bool, cut);

    QString strNote = piece.repeated(40000 / piece.size());
    QString strFile = QStringLiteral("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\n1 NOTE @N1@\n0 @N1@ NOTE ");
    // Lines of 200 characters: the first on the NOTE line, the rest as CONC lines.
    for (int i = 0; i < strNote.size(); i += 200)
        strFile += (i > 0 ? QStringLiteral("1 CONC ") : QString()) + strNote.mid(i, 200) + QLatin1Char('\n');
    strFile += QStringLiteral("1 CONC ") + s_strNoteEnd + QStringLiteral("\n0 TRLR\n");
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, strFile.toUtf8()), QString());
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    // No cache reset in here, so the last call below builds the page under the default limits
    // again.
    auto const page = [&]() { return ged.SetCurrentPage(path) ? ged.CurrentPageHTML().m_strHtml : QString(); };

    // Under the default limits every note shows in full, its last line included.
    QString const strWhole = page();
    QVERIFY(strWhole.contains(s_strNoteEnd));
    QString strPage;
    {
        // Room for the page and half as much again.
        SPageSize const size(strWhole.size() * 3 / 2, CGed::s_nMaxTableRows, 0);
        // The reset makes the next page obey these limits rather than reuse the whole page already
        // built.
        ged.ResetCaches();
        strPage = page();
    }
    QCOMPARE(PagesFormFaults(strPage), QStringList());
    QRegularExpression const reStop(
        QStringLiteral("<p>The page stops here, after (\\d+) of its (\\d+) characters: it is too large to show in full.</p>"));
    QCOMPARE(strPage.count(reStop), cut ? 1 : 0);
    QCOMPARE(strPage.contains(s_strNoteEnd), !cut);
    if (cut)
    {
        QRegularExpressionMatch const match = reStop.match(strPage);
        // The cut falls after more than 10000 characters but before half of the whole page.
        QVERIFY(match.captured(1).toInt() > 10000);
        QVERIFY(match.captured(1).toInt() < strWhole.size() / 2);
    }
    // A list cut short is made whole again once the page has room.
    QVERIFY(page().contains(s_strNoteEnd));
}

// Qt Test's main function without a GUI application: these tests need none.
QTEST_GUILESS_MAIN(TestPagesDispatch)
#include "tst_pages_dispatch.moc"
