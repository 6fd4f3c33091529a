// The tab bar of record pages and the frame around every page.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    void webExport_data();
    void webExport();
};

namespace
{
void SetPage(CGed& ged, QString const& strKey, QList<QPair<QString, QString>> const& args)
{
    ged.m_strPageKey = strKey;
    ged.m_listPageArgs = args;
}

CCmnHtml Text(char const* psz)
{
    return CCmnHtml::FromText(QString::fromLatin1(psz));
}
}

void TestRecPagesFrame::tabBar_data()
{
    QTest::addColumn<QString>("tabArg");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("bar");

    QString const first = "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_'>Overview</a></li> ";
    QString const firstPlain = "<li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> ";
    QString const second = "<li><a href='myp://myp/REC_bid_I1_tab_events_'>Events</a></li> ";
    QString const secondSel = "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_tab_events_'>Events</a></li> ";
    QString const third = "<li class='c-d'><span>Gallery</span></li> ";
    QString const thirdSel = "<li id='i-ht-sel'><span>Gallery</span></li> ";
    auto bar = [](QString const& items) { return "<div id='i-ht2-s'><ul>" + items + "</ul></div> "; };

    QTest::newRow("no tab argument: first tab current, link without tab")
        << QString() << "overview" << "Overview" << bar(first + second + third);
    QTest::newRow("tab argument selects the second tab") << "events" << "events" << "Events"
                                                         << bar(firstPlain + secondSel + third);
    QTest::newRow("current tab without content: span, no c-d") << "gallery" << "gallery" << "Gallery"
                                                                << bar(firstPlain + second + thirdSel);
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
    if (!tabArg.isNull())
        args.append({"tab", tabArg});
    SetPage(ged, "REC", args);

    CClassicWebHorzTabs tabs;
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
    SetPage(ged, "REC", {{"id", "I 1"}, {"report", "2"}, {"tab", "events"}});
    CClassicWebHorzTabs tabs;
    tabs.Add("overview", Text("Overview"), true);
    tabs.Add("events", Text("Events"), true);
    QString const html = tabs.TabsHTML(ged).m_strHtml;
    QVERIFY2(html.contains("href='myp://myp/REC_bid_I%201_report_2_'"), qPrintable(html));
    QVERIFY2(html.contains("href='myp://myp/REC_bid_I%201_report_2_tab_events_'"), qPrintable(html));

    CClassicWebHorzTabs empty;
    QCOMPARE(empty.TabsHTML(ged).m_strHtml, QString("<div id='i-ht2-s'><ul></ul></div> "));
    QVERIFY(empty.CurrentTab().isEmpty());
}

void TestRecPagesFrame::frame_data()
{
    QTest::addColumn<QString>("pageKey");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("tabLabel");
    QTest::addColumn<QString>("expected");

    QString const menu = "<div id='i-scrnmenu'><a href='myp://myp/index'>Main Menu</a></div> ";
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
    QTest::newRow("empty heading: no headings even with a tab label")
        << "REC" << QString() << "Overview"
        << "<div id='i-container'>" + menu +
               "<div id='i-content'>[bar]<div id='i-tabpane'>[content]</div> </div> </div> ";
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
    CMainMenuItem item(QString::fromLatin1(pszID), QString::fromLatin1(pszTitle), true);
    item.m_bIncludeInScreenJumpBar = fInBar;
    ged.m_mainMenuItems.Add(new CMainMenuItemStackElt(QString(), QString::fromLatin1(pszID), item));
}

QString MenuOf(QString const& strHtml)
{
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

void TestRecPagesFrame::webExport_data()
{
    QTest::addColumn<bool>("selfContained");
    QTest::addColumn<bool>("includeMenu");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("insert");
    QTest::newRow("start page: index insert, menu") << false << true << "index.htm" << true << "<i>start</i>";
    QTest::newRow("other page: other insert") << false << true << "7.htm" << true << "<i>other</i>";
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
    QVERIFY2(strHtml.contains("</h1> </div> " + insert + "<div id='i-tabpane'>"), qPrintable(strHtml));
}

QTEST_GUILESS_MAIN(TestRecPagesFrame)
#include "tst_recpages_frame.moc"
