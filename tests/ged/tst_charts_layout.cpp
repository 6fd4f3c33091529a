// Chart geometry as data, the shared chart pieces (box divs, container, font)
// and the numbering systems of reports.

#include "ged/charts/ChartLayouts.h"
#include "ged/charts/CmnUniquePastelColors.h"
#include "ged/charts/ReportNumbering.h"
#include "ged/charts/StyleBox.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/PedChartSettings.h"

#include <QtTest>

// Checks the geometry that family and pedigree chart layouts compute from default settings, the
// inline HTML that style boxes and the chart container emit, chart font resolution, and the
// numbering helpers used by reports. Layout objects are built directly from settings plus a child
// count or root flags, and their rectangles, in em, are compared against fixed expected values
// through NearRect. The metatype declaration lets QList<QRectF> serve as a test data column.
Q_DECLARE_METATYPE(QList<QRectF>)

namespace {

bool Near(double a, double b)
{
    // A tolerance of 1e-9 absorbs floating-point error in sums such as 0.5 + 3 * 15.7, which
    // seldom come out exact.
    return qAbs(a - b) < 1e-9;
}

QString RectText(QRectF const& r)
{
    // Prints a rectangle so that a failing comparison shows where the child actually landed.
    return QStringLiteral("(%1, %2, %3, %4)").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height());
}

bool NearRect(QRectF const& a, QRectF const& b)
{
    return Near(a.left(), b.left()) && Near(a.top(), b.top()) && Near(a.width(), b.width())
           && Near(a.height(), b.height());
}

} // namespace

class TestChartsLayout : public QObject
{
    Q_OBJECT

private slots:
    void familyChildren_data();
    void familyChildren();
    void familyParentsAndSize_data();
    void familyParentsAndSize();
    void pedigreeDefaults();
    void pedigreeWithoutRoot();
    void pedigreeNavigatedRootTakesAncestorSize();

    void boxDivInteriorAndOrder();
    void boxDivOversizedEdgesGoNegative();
    void boxDivCentredAndFont();
    void containerNesting_data();
    void containerNesting();
    void chartFont_data();
    void chartFont();

    void childNumbers_data();
    void childNumbers();
    void ahnentafelBeyondMachineWords();
    void pastelColoursRunOutToWhite();
};

void TestChartsLayout::familyChildren_data()
{
    QTest::addColumn<int>("nChildren");
    QTest::addColumn<QList<QRectF>>("expected");
    // Children are 13.7 by 12.7. In one row each box starts 15.7 after the previous one (13.7 wide
    // plus a gap of 2). With two rows, the boxes step by half that, 7.85, and alternate between
    // tops 33.4 and 16.7.
    const double w = 13.7, h = 12.7;
    QTest::newRow("three children in one row")
        << 3 << QList<QRectF>{{6.65, 16.7, w, h}, {22.35, 16.7, w, h}, {38.05, 16.7, w, h}};
    QTest::newRow("five children staggered over two rows")
        << 5
        << QList<QRectF>{{6.65, 33.4, w, h}, {14.5, 16.7, w, h}, {22.35, 33.4, w, h}, {30.2, 16.7, w, h},
                         {38.05, 33.4, w, h}};
    // With four children the row spans 0.5 + 3 * 15.7 + 13.7 = 61.3, wider than the couple, so the
    // chart widens to 61.8 to keep the right margin.
    QTest::newRow("four children still fit one row, wider than the couple")
        << 4 << QList<QRectF>{{0.5, 16.7, w, h}, {16.2, 16.7, w, h}, {31.9, 16.7, w, h}, {47.6, 16.7, w, h}};
    // With six children the last box ends at 44.9 + 13.7 = 58.6, beyond the chart width of 58.4.
    QTest::newRow("six children: the upper row runs past the content width")
        << 6
        << QList<QRectF>{{5.65, 33.4, w, h}, {13.5, 16.7, w, h}, {21.35, 33.4, w, h}, {29.2, 16.7, w, h},
                         {37.05, 33.4, w, h}, {44.9, 16.7, w, h}};
}

void TestChartsLayout::familyChildren()
{
    QFETCH(int, nChildren);
    QFETCH(QList<QRectF>, expected);
    const CFamilyChartLayout layout(CFamilyChartSettings(), nChildren);
    QCOMPARE(layout.m_aChildren.size(), nChildren);
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(NearRect(layout.m_aChildren[i], expected[i]),
                 qPrintable(QStringLiteral("child %1 at %2").arg(i).arg(RectText(layout.m_aChildren[i]))));
    if (nChildren == 6)
        QVERIFY(Near(layout.m_aChildren[5].right(), 58.6));
}

void TestChartsLayout::familyParentsAndSize_data()
{
    QTest::addColumn<int>("nChildren");
    QTest::addColumn<bool>("fTwoRows");
    QTest::addColumn<double>("dWidth");
    QTest::addColumn<double>("dHeight");
    // One row gives a height of 32.9. A second row adds 16.7, the step between the two row tops,
    // which makes 49.6.
    QTest::newRow("childless couple keeps one row of height") << 0 << false << 58.4 << 32.9;
    QTest::newRow("one child") << 1 << false << 58.4 << 32.9;
    QTest::newRow("three children") << 3 << false << 58.4 << 32.9;
    QTest::newRow("four children are wider than the couple") << 4 << false << 61.8 << 32.9;
    QTest::newRow("five children take two rows") << 5 << true << 58.4 << 49.6;
}

void TestChartsLayout::familyParentsAndSize()
{
    QFETCH(int, nChildren);
    QFETCH(bool, fTwoRows);
    QFETCH(double, dWidth);
    QFETCH(double, dHeight);
    const CFamilyChartLayout layout(CFamilyChartSettings(), nChildren);
    QCOMPARE(layout.m_fTwoRows, fTwoRows);
    QVERIFY2(Near(layout.m_sizeChart.width(), dWidth), qPrintable(QString::number(layout.m_sizeChart.width())));
    QVERIFY2(Near(layout.m_sizeChart.height(), dHeight), qPrintable(QString::number(layout.m_sizeChart.height())));
    // The couple is centred over the content, the gap between them.
    const double dMiddle = 0.5 + (dWidth - 1) / 2;
    // For a width of 58.4, dMiddle is 0.5 + 28.7 = 29.2, so the father starts at 29.2 - 1.5 - 24.7
    // = 3 and the mother at 30.7.
    QVERIFY(NearRect(layout.m_rectFather, QRectF(dMiddle - 1.5 - 24.7, 3, 24.7, 8.7)));
    QVERIFY(NearRect(layout.m_rectMother, QRectF(dMiddle + 1.5, 3, 24.7, 8.7)));
}

void TestChartsLayout::pedigreeDefaults()
{
    const CPedigreeChartLayout layout(CPedChartSettings(), true, false);
    // Box 1 is the root, 2 and 3 its parents, then 4 to 7 and 8 to 15. Columns start 20.2 apart
    // (18.7 wide plus 1.5), and the outer column stacks boxes every 10.2 (8.7 high plus 1.5).
    QVERIFY(NearRect(layout.m_aRects[1], QRectF(3, 36.2, 18.7, 8.7)));
    QVERIFY(NearRect(layout.m_aRects[2], QRectF(23.2, 15.8, 18.7, 8.7)));
    QVERIFY(NearRect(layout.m_aRects[3], QRectF(23.2, 56.6, 18.7, 8.7)));
    // Each inner box is centred between its two parents. Boxes 8 and 9 have centres 4.85 and
    // 15.05, so box 4 is centred at 9.95 with its top at 5.6. In the same way the root top 36.2
    // lies midway between 15.8 and 56.6.
    const double aGrandTops[] = {5.6, 26, 46.4, 66.8};
    for (int i = 0; i < 4; ++i)
        QVERIFY(NearRect(layout.m_aRects[4 + i], QRectF(43.4, aGrandTops[i], 18.7, 8.7)));
    for (int k = 0; k < 8; ++k)
        QVERIFY(NearRect(layout.m_aRects[8 + k], QRectF(63.6, 0.5 + 10.2 * k, 18.7, 8.7)));
    // Box 15 sits at 0.5 + 7 * 10.2 = 71.9, and its bottom of 80.6 plus 0.5 gives the height 81.1.
    // The arrow starts at the outer column's right edge, 63.6 + 18.7 = 82.3, and the width adds 3
    // more.
    QVERIFY(Near(layout.m_aRects[15].top(), 71.9));
    QVERIFY(Near(layout.m_sizeChart.width(), 85.3));
    QVERIFY(Near(layout.m_sizeChart.height(), 81.1));
    QVERIFY(Near(layout.m_dArrowLeft, 82.3));
}

void TestChartsLayout::pedigreeWithoutRoot()
{
    const CPedigreeChartLayout layout(CPedChartSettings(), false, false);
    // Without a root, slot 1 stays a null rectangle and the parents' column moves left to 1.25.
    // Later columns keep their 20.2 spacing, giving a width of 63.35.
    QVERIFY(layout.m_aRects[1].isNull());
    QVERIFY(Near(layout.m_aRects[2].left(), 1.25));
    QVERIFY(Near(layout.m_aRects[4].left(), 21.45));
    QVERIFY(Near(layout.m_aRects[8].left(), 41.65));
    QVERIFY(Near(layout.m_sizeChart.width(), 0.5 + 18.7 + 41.65 + 2.5));
}

void TestChartsLayout::pedigreeNavigatedRootTakesAncestorSize()
{
    CPedChartSettings settings;
    // A 30 by 20 interior makes the root 30.7 wide, the box adding 0.7 just as the default 18.7
    // does, which pushes the parents' column to 35.2. With the navigated flag the root takes the
    // ancestor box size instead, and every column returns to its default place.
    settings.m_rootBoxGeometry.m_sizeInterior = QSizeF(30, 20);
    const CPedigreeChartLayout plain(settings, true, false);
    QVERIFY(Near(plain.m_aRects[1].width(), 30.7));
    QVERIFY(Near(plain.m_aRects[2].left(), 3 + 30.7 + 1.5));
    const CPedigreeChartLayout navigated(settings, true, true);
    QVERIFY(NearRect(navigated.m_aRects[1], QRectF(3, 36.2, 18.7, 8.7)));
    QVERIFY(Near(navigated.m_aRects[2].left(), 23.2));
}

void TestChartsLayout::boxDivInteriorAndOrder()
{
    CStyleBox box;
    box.m_strBorderStyle = QStringLiteral("solid");
    box.m_strBorderColor = QStringLiteral("#0341F1");
    box.m_strTextColor = QStringLiteral("#000");
    box.m_strBackgroundColor = QStringLiteral("#A2BAFE");
    box.m_strColorExtraCSS = QStringLiteral("x:y;");
    box.m_strExtraCSS = QStringLiteral("z:w;");
    // The div receives the outer rectangle, and padding 0.2 plus border 0.15 come off both sides,
    // so 25.7 and 3.7 become 25 and 3. The expected string also fixes the property order:
    // geometry, padding, border, colours, colour extra CSS, overflow, position, then extra CSS.
    const QString strHtml =
        box.DivHTML(QRectF(1.5, 2, 25.7, 3.7), false, CCmnHtml::FromText("Ann"), 0.2, 0.15).m_strHtml;
    QVERIFY2(strHtml.contains(QLatin1String(
                 "left:1.5em;top:2em;width:25em;height:3em;padding:0.2em;border-width:0.15em;"
                 "border-style:solid;border-color:#0341F1;color:#000;background-color:#A2BAFE;x:y;"
                 "overflow:hidden;position:absolute;z:w;")),
             qPrintable(strHtml));
    QVERIFY(strHtml.contains(QLatin1String(">Ann</div>")));
}

void TestChartsLayout::boxDivOversizedEdgesGoNegative()
{
    // The interior is not clamped: 1 - 2 * 0.5 - 2 * 0.5 gives -1 for both width and height.
    const QString strHtml = CStyleBox().DivHTML(QRectF(0, 0, 1, 1), false, CCmnHtml(), 0.5, 0.5).m_strHtml;
    QVERIFY(strHtml.contains(QLatin1String("width:-1em;height:-1em;")));
}

void TestChartsLayout::boxDivCentredAndFont()
{
    CStyleBox box;
    box.m_strFont = QStringLiteral("9pt Verdana");
    // With centring on, the font goes on the outer div ahead of a table whose cell centres the
    // text and inherits that font.
    const QString strHtml = box.DivHTML(QRectF(0, 0, 5, 5), true, CCmnHtml::FromText("x"), 0, 0).m_strHtml;
    const int nFont = strHtml.indexOf(QLatin1String("font:9pt Verdana;"));
    const int nTable = strHtml.indexOf(QLatin1String("<table"));
    QVERIFY(nFont > 0 && nTable > nFont);
    QVERIFY(strHtml.contains(QLatin1String("vertical-align:middle;text-align:center;font:inherit;")));
}

void TestChartsLayout::containerNesting_data()
{
    QTest::addColumn<QString>("strFont");
    QTest::addColumn<QString>("strExtra");
    QTest::addColumn<int>("nDivs");
    QTest::addColumn<QString>("strOuterStyle");
    // The container always emits two divs; a font or extra CSS adds a third div whose style holds
    // the font, then the extra CSS.
    QTest::newRow("no font and no extra CSS: two divs") << QString() << QString() << 2 << QString();
    QTest::newRow("font only") << "9.0pt Verdana" << QString() << 3 << "font:9.0pt Verdana;";
    QTest::newRow("font and extra CSS")
        << "9.0pt Verdana" << "text-align:center;" << 3 << "font:9.0pt Verdana;text-align:center;";
}

void TestChartsLayout::containerNesting()
{
    QFETCH(QString, strFont);
    QFETCH(QString, strExtra);
    QFETCH(int, nDivs);
    QFETCH(QString, strOuterStyle);
    const QString strHtml = GedChartContainerHTML(CCmnHtml(), strFont, strExtra, 85.3, 81.1).m_strHtml;
    QCOMPARE(strHtml.count(QLatin1String("<div")), nDivs);
    QVERIFY(strHtml.startsWith(QLatin1String("<div class='c-chart' style='clear: both; page-break-inside: avoid;'>")));
    QVERIFY(strHtml.contains(QLatin1String("position:relative;width:85.3em;height:81.1em;border-width:0px;")));
    if (!strOuterStyle.isEmpty())
        QVERIFY(strHtml.contains(QStringLiteral("<div style='%1'>").arg(strOuterStyle)));
}

void TestChartsLayout::chartFont_data()
{
    QTest::addColumn<QString>("strBase");
    QTest::addColumn<QString>("strSetting");
    QTest::addColumn<QString>("strExpected");
    const QString strDefault = QStringLiteral("10pt Verdana, Helvetica, Arial, sans-serif");
    // Settings resolve with a factor of 0.9. An empty setting or BASE in any case keeps the base
    // font. AUTO scales the number before pt to one decimal (10 to 9.0, 12.4 to 11.16 shown as
    // 11.2), and any other text replaces the font outright.
    QTest::newRow("empty setting gives the base font") << strDefault << "" << strDefault;
    QTest::newRow("BASE in any case gives the base font") << strDefault << "bAsE" << strDefault;
    QTest::newRow("auto scales the point size")
        << strDefault << "Auto" << "9.0pt Verdana, Helvetica, Arial, sans-serif";
    QTest::newRow("a typed font stands as typed") << strDefault << "12px Georgia" << "12px Georgia";
    QTest::newRow("auto keeps the case of pt") << "bold 20PT Arial" << "AUTO" << "bold 18.0PT Arial";
    // In the following rows AUTO leaves the font unchanged, because no digit stands directly
    // before pt.
    QTest::newRow("auto without a point size") << "medium Arial" << "auto" << "medium Arial";
    QTest::newRow("auto with pt at the start") << "pt Arial" << "auto" << "pt Arial";
    QTest::newRow("auto with pt not after a digit") << "large Opt Arial" << "auto" << "large Opt Arial";
    QTest::newRow("auto scales a point size with a fraction whole") << "12.4pt Arial" << "auto" << "11.2pt Arial";
    QTest::newRow("auto with a bare point before pt") << "bold .pt Arial" << "auto" << "bold .pt Arial";
}

void TestChartsLayout::chartFont()
{
    QFETCH(QString, strBase);
    QFETCH(QString, strSetting);
    QFETCH(QString, strExpected);
    QCOMPARE(GedResolveChartFont(strBase, strSetting, 0.9), strExpected);
}

void TestChartsLayout::childNumbers_data()
{
    QTest::addColumn<int>("eSystem");
    QTest::addColumn<QString>("strParent");
    QTest::addColumn<int>("nPos");
    QTest::addColumn<int>("nGen");
    QTest::addColumn<QString>("strExpected");
    const int H = int(EReportDescendantNumbering::Henry);
    const int MH = int(EReportDescendantNumbering::ModifiedHenry);
    const int DA = int(EReportDescendantNumbering::DAboville);
    const int DV = int(EReportDescendantNumbering::DeVilliersPama);
    // Henry numbering appends one character per child: digits up to 9, X for 10, then A from 11,
    // running on through character codes so that 37 gives [. A position too large for a character
    // is written in parentheses.
    QTest::newRow("Henry ninth child") << H << "1" << 9 << 1 << "19";
    QTest::newRow("Henry tenth child is X") << H << "1" << 10 << 1 << "1X";
    QTest::newRow("Henry eleventh child is A") << H << "1" << 11 << 1 << "1A";
    QTest::newRow("Henry twelfth child is B") << H << "12" << 12 << 2 << "12B";
    QTest::newRow("Henry past Z runs on through the codes") << H << "1" << 37 << 1 << "1[";
    QTest::newRow("Henry beyond the character range") << H << "1" << 2000000 << 1 << "1(2000000)";
    // Modified Henry writes positions from 10 upward in parentheses instead of as letters.
    QTest::newRow("modified Henry ninth child") << MH << "1" << 9 << 1 << "19";
    QTest::newRow("modified Henry tenth child") << MH << "13" << 10 << 2 << "13(10)";
    QTest::newRow("d'Aboville") << DA << "1.2" << 1 << 2 << "1.2.1";
    // de Villiers/Pama appends a dot, a letter for the generation ('a' plus the generation, so 1
    // gives b and 2 gives c), then the position. A generation beyond the letters is written as
    // (55200).
    QTest::newRow("de Villiers/Pama children") << DV << "a" << 1 << 1 << "a.b1";
    QTest::newRow("de Villiers/Pama grandchildren") << DV << "a.b1" << 2 << 2 << "a.b1.c2";
    QTest::newRow("de Villiers/Pama generation past the character range")
        << DV << "a" << 3 << 55200 << "a.(55200)3";
    // The Register and Simple systems return an empty string, giving children no number of their
    // own.
    QTest::newRow("register numbers no children") << int(EReportDescendantNumbering::Register) << "1" << 1 << 1 << "";
    QTest::newRow("simple numbers no children") << int(EReportDescendantNumbering::Simple) << "1" << 1 << 1 << "";
}

void TestChartsLayout::childNumbers()
{
    QFETCH(int, eSystem);
    QFETCH(QString, strParent);
    QFETCH(int, nPos);
    QFETCH(int, nGen);
    QFETCH(QString, strExpected);
    QCOMPARE(GedReportChildNumber(EReportDescendantNumbering(eSystem), strParent, nPos, nGen), strExpected);
}

void TestChartsLayout::ahnentafelBeyondMachineWords()
{
    // The father of n is 2n and the mother 2n + 1, worked on decimal strings. Carries such as 4999
    // to 9999 and 5000 to 10000 come out right, and no integer size limits the result.
    QCOMPARE(GedAhnentafelParentNumber(QStringLiteral("1"), false), QStringLiteral("2"));
    QCOMPARE(GedAhnentafelParentNumber(QStringLiteral("7"), true), QStringLiteral("15"));
    QCOMPARE(GedAhnentafelParentNumber(QStringLiteral("4999"), true), QStringLiteral("9999"));
    QCOMPARE(GedAhnentafelParentNumber(QStringLiteral("5000"), false), QStringLiteral("10000"));
    // The paternal line of 99 generations: 2 to the power 98.
    QString strNumber = QStringLiteral("1");
    // Ninety-eight doublings starting from 1.
    for (int g = 1; g < 99; ++g)
        strNumber = GedAhnentafelParentNumber(strNumber, false);
    QCOMPARE(strNumber, QStringLiteral("316912650057057350374175801344"));
    // 2^64 + 1 by way of the mothers' line above 2^63.
    QCOMPARE(GedAhnentafelParentNumber(QStringLiteral("9223372036854775808"), true),
             QStringLiteral("18446744073709551617"));
}

void TestChartsLayout::pastelColoursRunOutToWhite()
{
    // The palette yields 32 colours in a fixed order, and after that every call returns white in
    // lower case.
    CCmnUniquePastelColors colours;
    QCOMPARE(colours.Next(), QStringLiteral("#FF7575"));
    QCOMPARE(colours.Next(), QStringLiteral("#4985D6"));
    QString strLast;
    // i runs from 2 to 31, so the last draw here is the 32nd colour.
    for (int i = 2; i < 32; ++i)
        strLast = colours.Next();
    QCOMPARE(strLast, QStringLiteral("#FCFCE9"));
    QCOMPARE(colours.Next(), QStringLiteral("#ffffff"));
    QCOMPARE(colours.Next(), QStringLiteral("#ffffff"));
}

QTEST_GUILESS_MAIN(TestChartsLayout)
#include "tst_charts_layout.moc"
