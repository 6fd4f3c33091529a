// The tab bar of record pages and the frame around every page.

#include "cmn/html/CmnHtml.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Checks the markup of CClassicWebHorzTabs, the record tab bar, and of CGed::PageFrameHTML, which
// wraps headings, the screen menu, the bar and the content in the page frame. Most tests set the
// page key and arguments directly through SetPage, so no GEDCOM file needs parsing. The screen
// menu tests load small GEDCOM texts, because whether a menu item becomes a link, a disabled span
// or nothing depends on what the document contains. Export tests switch m_fExporting and fill the
// export maps, so links point to file names and content inserts appear. Expected strings are
// compared whole, so every space after a closing tag matters.
class TestRecPagesFrame : public QObject
{
    Q_OBJECT

private slots:
    void tabBar_data();
    void tabBar();
    void tabBarKeepsOtherArguments();
    void frame_data();
    void frame();
    void screenMenu_data();
    void screenMenu();
    void screenMenuItemKinds_data();
    void screenMenuItemKinds();
    void defaultScreenMenu_data();
    void defaultScreenMenu();
    void webExport_data();
    void webExport();
};

namespace
{
void SetPage(CGed& ged, QString const& strKey, QList<QPair<QString, QString>> const& args)
{
    // The fields are assigned directly, bypassing the path parsing of SetCurrentPage. The bar and
    // frame then read the key and arguments from these fields.
    ged.m_strPageKey = strKey;
    ged.m_listPageArgs = args;
}

CCmnHtml Text(char const* psz)
{
    // FromText escapes the text, as the expected "Q &amp; A" for the title "Q & A" shows.
    return CCmnHtml::FromText(QString::fromLatin1(psz));
}
}

void TestRecPagesFrame::tabBar_data()
{
    QTest::addColumn<QString>("tabArg");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bar");

    // The first tab links to the record without a tab argument, whether or not it is current.
    QString const first = "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_'>Overview</a></li> ";
    QString const firstPlain = "<li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> ";
    QString const second = "<li><a href='myp://myp/REC_bid_I1_tab_events_'>Events</a></li> ";
    QString const secondSel = "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_tab_events_'>Events</a></li> ";
    // A tab without content is a span with class c-d. When it is current, the selection id
    // replaces the class.
    QString const third = "<li class='c-d'><span>Gallery</span></li> ";
    QString const thirdSel = "<li id='i-ht-sel'><span>Gallery</span></li> ";
    auto bar = [](QString const& items) { return "<div id='i-ht2-s'><ul>" + items + "</ul></div> "; };

    QTest::newRow("no tab argument: first tab current, link without tab")
        << QString() << "overview" << "Overview" << bar(first + second + third);
    QTest::newRow("tab argument selects the second tab") << "events" << "events" << "Events"
                                                         << bar(firstPlain + secondSel + third);
    QTest::newRow("current tab without content: span, no c-d") << "gallery" << "gallery" << "Gallery"
                                                                << bar(firstPlain + second + thirdSel);
    // The argument names no added tab, so the current tab is still "pedigree", the label is empty,
    // and no item is marked.
    QTest::newRow("unknown tab: nothing current, empty label") << "pedigree" << "pedigree" << QString()
                                                                << bar(firstPlain + second + third);
}

void TestRecPagesFrame::tabBar()
{
    QFETCH(QString, tabArg);
    QFETCH(QString, current);
    QFETCH(QString, label);
    QFETCH(QString, bar);

    CGed ged;
    QList<QPair<QString, QString>> args{{"id", "I1"}};
    // isNull, not isEmpty, decides, so only a row without a tab argument omits it.
    if (!tabArg.isNull())
        args.append({"tab", tabArg});
    SetPage(ged, "REC", args);

    CClassicWebHorzTabs tabs;
    // The label is empty before any tab is added. Current tab and label are checked only after
    // TabsHTML has run against the document's page.
    QVERIFY(tabs.CurrentLabel().IsEmpty());
    tabs.Add("overview", Text("Overview"), true);
    tabs.Add("events", Text("Events"), true);
    tabs.Add("gallery", Text("Gallery"), false);
    QCOMPARE(tabs.TabsHTML(ged).m_strHtml, bar);
    QCOMPARE(tabs.CurrentTab(), current);
    QCOMPARE(tabs.CurrentLabel().m_strHtml, label);
}

void TestRecPagesFrame::tabBarKeepsOtherArguments()
{
    CGed ged;
    // The arguments include a space in the id and an extra "report" argument, so the test also
    // covers encoding and argument order.
    SetPage(ged, "REC", {{"id", "I 1"}, {"report", "2"}, {"tab", "events"}});
    CClassicWebHorzTabs tabs;
    tabs.Add("overview", Text("Overview"), true);
    tabs.Add("events", Text("Events"), true);
    QString const html = tabs.TabsHTML(ged).m_strHtml;
    // "report" is kept, the space is encoded as %20, and the old tab argument is dropped from the
    // first tab's link.
    QVERIFY2(html.contains("href='myp://myp/REC_bid_I%201_report_2_'"), qPrintable(html));
    // The events link puts its tab argument last, after the kept arguments.
    QVERIFY2(html.contains("href='myp://myp/REC_bid_I%201_report_2_tab_events_'"), qPrintable(html));

    CClassicWebHorzTabs empty;
    // With no tabs the bar is an empty list, and nothing is current even though the page names the
    // events tab.
    QCOMPARE(empty.TabsHTML(ged).m_strHtml, QString("<div id='i-ht2-s'><ul></ul></div> "));
    QVERIFY(empty.CurrentTab().isEmpty());
}

void TestRecPagesFrame::frame_data()
{
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("tabLabel");
    QTest::addColumn<QString>("expected");

    // On a record page with no menu items configured, the menu holds only the Main Menu link.
    QString const menu = "<div id='i-scrnmenu'><a href='myp://myp/index'>Main Menu</a></div> ";
    // The placeholders [bar] and [content] are plain text, showing where the bar and the content
    // land.
    QTest::newRow("record page with heading and tab label")
        << "REC" << "Note Record: N1" << "Overview"
        << "<div id='i-container'>" + menu +
               "<div id='i-content'><div id='i-hdg-s'><h1>Note Record: N1</h1> </div> "
               "<div id='i-hdg-p'><h1>Note Record: N1 - Overview</h1> </div> "
               "[bar]<div id='i-tabpane'>[content]</div> </div> </div> ";
    QTest::newRow("heading without tab label: print heading equals screen heading")
        << "REC" << "Title" << QString()
        << "<div id='i-container'>" + menu +
               "<div id='i-content'><div id='i-hdg-s'><h1>Title</h1> </div> "
               "<div id='i-hdg-p'><h1>Title</h1> </div> "
               "[bar]<div id='i-tabpane'>[content]</div> </div> </div> ";
    // An empty heading drops both heading divs, so the tab label then has nowhere to show.
    QTest::newRow("empty heading: no headings even with a tab label")
        << "REC" << QString() << "Overview"
        << "<div id='i-container'>" + menu +
               "<div id='i-content'>[bar]<div id='i-tabpane'>[content]</div> </div> </div> ";
    // The home page has no Main Menu link, and with no items the whole menu div is left out.
    QTest::newRow("home page: no Main Menu link, no menu without items")
        << "index" << QString() << QString()
        << "<div id='i-container'><div id='i-content'>[bar]<div id='i-tabpane'>[content]</div> </div> </div> ";
}

void TestRecPagesFrame::frame()
{
    QFETCH(QString, pageKey);
    QFETCH(QString, heading);
    QFETCH(QString, tabLabel);
    QFETCH(QString, expected);

    CGed ged;
    SetPage(ged, pageKey, {});
    CCmnHtml const html = ged.PageFrameHTML(CCmnHtml::FromText(heading), CCmnHtml::FromText(tabLabel),
                                            CCmnHtml::FromText(QStringLiteral("[bar]")),
                                            CCmnHtml::FromText(QStringLiteral("[content]")));
    QCOMPARE(html.m_strHtml, expected);

    // Empty content still gives the tab pane.
    QVERIFY(ged.PageFrameHTML(CCmnHtml(), CCmnHtml(), CCmnHtml(), CCmnHtml())
                .m_strHtml.contains("<div id='i-tabpane'></div> "));
}

namespace
{
void AddMenuItem(CGed& ged, char const* pszID, char const* pszTitle, bool fInBar)
{
    // The item's id doubles as the page key that its link uses.
    CMainMenuItem item(QString::fromLatin1(pszID), QString::fromLatin1(pszTitle), true);
    item.m_bIncludeInScreenJumpBar = fInBar;
    // The stack element is created with an empty first string, and the item's id is its second
    // argument.
    ged.m_mainMenuItems.Add(new CMainMenuItemStackElt(QString(), QString::fromLatin1(pszID), item));
}

QString MenuOf(QString const& strHtml)
{
    // Returns the menu from its opening div up to, but not including, the first </div> after it,
    // or an empty string when the page has no menu.
    int const nStart = strHtml.indexOf(QLatin1String("<div id='i-scrnmenu'>"));
    if (nStart < 0)
        return QString();
    return strHtml.mid(nStart, strHtml.indexOf(QLatin1String("</div>"), nStart) - nStart);
}
}

void TestRecPagesFrame::screenMenu_data()
{
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<QString>("menu");
    QString const strMain = "<a href='myp://myp/index'>Main Menu</a>";
    // Names and Marriages are disabled because the document has no individuals or families. Births
    // is missing because it is not in the bar. The unknown ids give nothing, and GEDCOMINDEX
    // always links. Titles are escaped.
    QString const strEntries = " &middot;&nbsp;<span class='c-d'>Names &amp; more</span>"
                               " &middot;&nbsp;<span class='c-d'>Marriages</span>"
                               " &middot;&nbsp;<a href='myp://myp/GEDCOMINDEX'>Structure</a>";
    QTest::newRow("record page: Main Menu, then the chosen items, empty ones disabled")
        << "REC" << "<div id='i-scrnmenu'>" + strMain + strEntries;
    QTest::newRow("home page: no Main Menu link")
        << "index" << "<div id='i-scrnmenu'>" + QString(strEntries).mid(QString(" &middot;&nbsp;").size());
}

void TestRecPagesFrame::screenMenu()
{
    QFETCH(QString, pageKey);
    QFETCH(QString, menu);
    CGed ged;
    // No individuals, no families: the indexes are empty.
    QTemporaryDir dir;
    QFile file(dir.filePath("menu.ged"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n1 CHAR UTF-8\n0 @N1@ NOTE A note\n0 TRLR\n");
    file.close();
    QString const strError = ged.Load(file.fileName(), 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    AddMenuItem(ged, "STRING-NAME", "Names & more", true);
    AddMenuItem(ged, "DATE-BIRTH", "Births", false);
    AddMenuItem(ged, "DATE-MARRIAGE", "Marriages", true);
    AddMenuItem(ged, "STRING-NOSUCHINDEX", "Nothing", true);
    AddMenuItem(ged, "SOMETHINGELSE", "Other", true);
    AddMenuItem(ged, "GEDCOMINDEX", "Structure", true);
    SetPage(ged, pageKey, {});
    QCOMPARE(MenuOf(ged.PageFrameHTML(CCmnHtml(), CCmnHtml(), CCmnHtml(), CCmnHtml()).m_strHtml), menu);
}

namespace
{
// A file with a header and trailer only, so every list is empty.
QByteArray const s_abNothing("0 HEAD\n1 CHAR UTF-8\n0 TRLR\n");
// Something for every kind of list: a name, a birth, a note, a citation and
// a picture.
QByteArray const s_abEverything("0 HEAD\n1 CHAR UTF-8\n"
                                "0 @I1@ INDI\n1 NAME John /Smith/\n1 BIRT\n2 DATE 1900\n1 NOTE Born at home\n"
                                "1 SOUR @S1@\n2 PAGE 4\n1 OBJE\n2 FILE photo.jpg\n2 FORM jpg\n"
                                "0 @S1@ SOUR\n1 TITL Register\n0 TRLR\n");
// Multimedia, but no picture; an individual, but without notes.
QByteArray const s_abDocument("0 HEAD\n1 CHAR UTF-8\n"
                              "0 @I1@ INDI\n1 NAME John /Smith/\n1 OBJE\n2 FILE letter.pdf\n2 FORM pdf\n0 TRLR\n");

// Writes the bytes to a fixed name in dir and loads them. A failed or short write returns "cannot
// write" and the path; otherwise it returns the error string from Load, which is empty on success.
QString LoadBytes(CGed& ged, QTemporaryDir const& dir, QByteArray const& abText)
{
    QFile file(dir.filePath(QStringLiteral("menu.ged")));
    if (!file.open(QIODevice::WriteOnly) || file.write(abText) != abText.size())
        return QStringLiteral("cannot write ") + file.fileName();
    file.close();
    return ged.Load(file.fileName(), 0, nullptr);
}
}

void TestRecPagesFrame::screenMenuItemKinds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("entry");  // "link", "disabled" or empty for none

    // abFile is a reference to one of the namespace-scope byte arrays, which outlive the table.
    struct SRow
    {
        char const* pszName;
        QByteArray const& abFile;
        char const* pszID;
        char const* pszEntry;
    };
    SRow const aRows[] = {
        {"names", s_abEverything, "STRING-NAME", "link"},
        {"no names", s_abNothing, "STRING-NAME", "disabled"},
        {"births", s_abEverything, "DATE-BIRTH", "link"},
        {"no births", s_abNothing, "DATE-BIRTH", "disabled"},
        {"all individuals", s_abEverything, "INDISUMMARY-ALL", "link"},
        {"no individuals", s_abNothing, "INDISUMMARY-ALL", "disabled"},
        {"individuals with notes", s_abEverything, "INDISUMMARY-WITHNOTESTRUCTURES", "link"},
        {"individuals, none with notes", s_abDocument, "INDISUMMARY-WITHNOTESTRUCTURES", "disabled"},
        {"nobody with a descendants chart", s_abEverything, "INDISUMMARY-WITHDESCENDANTSCHARTS", "disabled"},
        {"unknown summary keyword", s_abEverything, "INDISUMMARY-NOSUCHFILTER", ""},
        {"notes", s_abEverything, "ALLNOTESTRUCTURES", "link"},
        {"no notes", s_abNothing, "ALLNOTESTRUCTURES", "disabled"},
        {"citations", s_abEverything, "ALLSOURCECITATIONS", "link"},
        {"no citations", s_abDocument, "ALLSOURCECITATIONS", "disabled"},
        {"multimedia without pictures", s_abDocument, "ALLMULTIMEDIALINKS", "link"},
        {"no multimedia", s_abNothing, "ALLMULTIMEDIALINKS", "disabled"},
        {"pictures", s_abEverything, "GALLERY", "link"},
        {"multimedia but no pictures", s_abDocument, "GALLERY", "disabled"},
        {"file structure", s_abNothing, "GEDCOMINDEX", "link"},
        {"id of no kind", s_abEverything, "ALLTHINGS", ""},
    };
    // Each of the 20 rows is added twice, once for the screen and once for export, giving 40 cases
    // with distinct names.
    for (bool const fExporting : {false, true})
        for (SRow const& row : aRows)
            QTest::newRow(qPrintable(QString::fromLatin1(row.pszName) + (fExporting ? ", exported" : ", on screen")))
                << row.abFile << QString::fromLatin1(row.pszID) << fExporting << QString::fromLatin1(row.pszEntry);
}

void TestRecPagesFrame::screenMenuItemKinds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, id);
    QFETCH(bool, exporting);
    QFETCH(QString, entry);

    CGed ged;
    QTemporaryDir dir;
    QString const strError = LoadBytes(ged, dir, file);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    // The title "Q & A" checks that escaping happens in links and in disabled spans alike.
    AddMenuItem(ged, qPrintable(id), "Q & A", true);
    SetPage(ged, "REC", {{"id", "I1"}});
    QString strLink = "<a href='myp://myp/" + id + "'>Q &amp; A</a>";
    QString strMainMenu = "<a href='myp://myp/index'>Main Menu</a>";
    if (exporting)
    {
        ged.m_fExporting = true;
        ged.m_exportWebOptions.m_strExtn = ".htm";
        ged.m_mapExportFixedFileNames.insert("index", "index.htm");
        ged.m_mapExportFixedFileNames.insert(id, "list.htm");
        strLink = "<a href='list.htm'>Q &amp; A</a>";
        strMainMenu = "<a href='index.htm'>Main Menu</a>";
    }
    QString strMenu = "<div id='i-scrnmenu'>" + strMainMenu;
    if (entry == QLatin1String("link"))
        strMenu += " &middot;&nbsp;" + strLink;
    else if (entry == QLatin1String("disabled"))
        strMenu += " &middot;&nbsp;<span class='c-d'>Q &amp; A</span>";
    // A non-empty heading is passed, as in the frame rows that produce the menu.
    QString const strHtml = ged.PageFrameHTML(Text("Head"), CCmnHtml(), CCmnHtml(), CCmnHtml()).m_strHtml;
    QCOMPARE(MenuOf(strHtml), strMenu);
    // An exported site links only to pages it writes.
    if (exporting)
        QCOMPARE(ged.m_mapExportPageFileNames.contains(id), entry == QLatin1String("link"));
}

void TestRecPagesFrame::defaultScreenMenu_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("menu");  // the entries' texts, disabled ones in brackets

    // A Qt resource path, so the resources must be registered before loading.
    QString const strSample = QStringLiteral(":/ged/inbuiltsample/sample.ged");
    QString const strItems = "Master Index|At A Glance|Births|Deaths|Marriages|Gallery";
    QTest::newRow("sample, home page") << strSample << "/index" << strItems;
    QTest::newRow("sample, record page") << strSample << "/REC_bid_I1_" << "Main Menu|" + strItems;
    QString const strCorpus = QStringLiteral(KINLOOM_CORPUS_DIR "/gedcom555/555SAMPLE.GED");
    // The rows for the corpus sample are added only when that file exists, so a checkout without
    // the corpus still runs the rest.
    if (QFileInfo::exists(strCorpus))
    {
        // No pictures in that file.
        QString const strNoGallery = "Master Index|At A Glance|Births|Deaths|Marriages|[Gallery]";
        QTest::newRow("5.5.5 sample, home page") << strCorpus << "/index" << strNoGallery;
        QTest::newRow("5.5.5 sample, record page") << strCorpus << "/REC_bid_I1_" << "Main Menu|" + strNoGallery;
    }
}

void TestRecPagesFrame::defaultScreenMenu()
{
    QFETCH(QString, file);
    QFETCH(QString, page);
    QFETCH(QString, menu);

    // Registers the resources that hold the built-in sample before Load reads it.
    GedInitResources();
    CGed ged;
    QString const strError = ged.Load(file, 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    // The default menu items are set after loading, and the caches are reset before the page is
    // built from them.
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    ged.ResetCaches();
    QVERIFY(ged.SetCurrentPage(page));
    // The full current page is built, and only its menu is kept.
    QString const strMenu = MenuOf(ged.CurrentPageHTML().m_strHtml);
    QStringList asEntries;
    QRegularExpression const reEntry("<a href='myp://myp/[^']*'>([^<]*)</a>|<span class='c-d'>([^<]*)</span>");
    for (QRegularExpressionMatchIterator it = reEntry.globalMatch(strMenu); it.hasNext();)
    {
        QRegularExpressionMatch const match = it.next();
        asEntries << (match.captured(1).isEmpty() ? "[" + match.captured(2) + "]" : match.captured(1));
    }
    QCOMPARE(asEntries.join('|'), menu);
}

void TestRecPagesFrame::webExport_data()
{
    QTest::addColumn<bool>("selfContained");
    QTest::addColumn<bool>("includeMenu");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("insert");
    // A page whose file name is index.htm gets the start insert, and any other file name gets the
    // other insert.
    QTest::newRow("start page: index insert, menu") << false << true << "index.htm" << true << "<i>start</i>";
    QTest::newRow("other page: other insert") << false << true << "7.htm" << true << "<i>other</i>";
    // A self-contained export has no screen menu, even when the menu option is on.
    QTest::newRow("self-contained: no menu") << true << true << "7.htm" << false << "<i>other</i>";
    QTest::newRow("menu not included") << false << false << "index.htm" << false << "<i>start</i>";
}

void TestRecPagesFrame::webExport()
{
    QFETCH(bool, selfContained);
    QFETCH(bool, includeMenu);
    QFETCH(QString, fileName);
    QFETCH(bool, menu);
    QFETCH(QString, insert);
    CGed ged;
    SetPage(ged, "REC", {{"id", "I1"}});
    // The page path is mapped to fileName below, and that file name picks which insert the frame
    // uses.
    ged.m_strPagePath = "REC_bid_I1_";
    ged.m_strExportIndexContentInsert = "<i>start</i>";
    ged.m_strExportOtherContentInsert = "<i>other</i>";
    ged.m_exportWebOptions.m_strExtn = ".htm";
    ged.m_exportWebOptions.m_bSelfContained = selfContained;
    ged.m_exportWebOptions.m_bIncludeScreenMenu = includeMenu;
    ged.m_mapExportPageFileNames.insert(ged.m_strPagePath, fileName);

    // Outside an export the inserts are never written.
    QString strHtml = ged.PageFrameHTML(CCmnHtml::FromText("Head"), CCmnHtml(), CCmnHtml(), CCmnHtml()).m_strHtml;
    QVERIFY(!strHtml.contains("<i>"));

    ged.m_fExporting = true;
    strHtml = ged.PageFrameHTML(CCmnHtml::FromText("Head"), CCmnHtml(), CCmnHtml(), CCmnHtml()).m_strHtml;
    QCOMPARE(strHtml.contains("i-scrnmenu"), menu);
    // The insert goes right after the heading div and just before the tab pane.
    QVERIFY2(strHtml.contains("</h1> </div> " + insert + "<div id='i-tabpane'>"), qPrintable(strHtml));
}

// Runs the slots with a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestRecPagesFrame)
#include "tst_recpages_frame.moc"
