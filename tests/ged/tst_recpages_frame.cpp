// The tab bar of record pages and the frame around every page.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebHorzTabs.h"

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

QTEST_GUILESS_MAIN(TestRecPagesFrame)
#include "tst_recpages_frame.moc"
