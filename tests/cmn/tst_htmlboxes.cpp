/*
 * Checks the HTML line helpers and chart connectors by parsing their absolutely placed div
 * elements back into rectangles inside a fixed 20 by 30 area. It then compares them, within a
 * small tolerance, to rectangles built with H and V at thickness s_dT. Segments turns the left,
 * top, right and bottom edge distances into x, y, width and height, so expected values are written
 * as geometry rather than markup. Every connector test shares s_area and s_dT with these helpers,
 * so changing either constant changes every expected rectangle.
 */
#include "cmn/html/CmnHtmlBoxes.h"

#include <QRegularExpression>
#include <QtTest>

Q_DECLARE_METATYPE(QList<QRectF>)

namespace {

// Area handed to every connector and used by Segments to turn right and bottom distances back into
// widths and heights; both sides must use the same size.
const QSizeF s_area(20, 30);
// Thickness passed to the connectors and used by H and V; the expected coordinates are offset by
// half of it (0.1), so a segment centred on a line begins 0.1 before it.
const double s_dT = 0.2;

// Reads back the rectangles that a connector wrote, from their edge distances.
QList<QRectF> Segments(CCmnHtml const& html)
{
    // The pattern fixes the whole style text and the trailing space, so another attribute, colour
    // or order in the output fails to match.
    static const QRegularExpression s_re(QStringLiteral(
        "<div style='left:([^;]+)em;top:([^;]+)em;right:([^;]+)em;bottom:([^;]+)em;"
        "border-width:0px;background-color:black;padding:0px;position:absolute;'></div> "));
    QList<QRectF> rects;
    int nConsumed = 0;
    auto it = s_re.globalMatch(html.m_strHtml);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // A match that does not start where the previous one ended means unmatched text lies
        // between them; stopping here leaves nConsumed short of the string's length.
        if (m.capturedStart() != nConsumed)
            break;
        nConsumed = m.capturedEnd();
        const double dX = m.captured(1).toDouble();
        const double dY = m.captured(2).toDouble();
        // Width is the area width less both edge distances: left 5.9 and right 11.8 in a 20 wide
        // area give 2.3.
        rects.append(QRectF(dX, dY, s_area.width() - dX - m.captured(3).toDouble(),
                            s_area.height() - dY - m.captured(4).toDouble()));
    }
    // Any unparsed text, leading, between or trailing, adds an impossible rectangle so the
    // comparison fails; an empty string yields an empty list.
    if (nConsumed != html.m_strHtml.size())
        rects.append(QRectF(-1, -1, -1, -1));
    return rects;
}

bool Near(QRectF const& a, QRectF const& b)
{
    // The tolerance absorbs the six significant digits the markup keeps, such as 0.333333 for a
    // third.
    const double dTolerance = 1e-4;
    return qAbs(a.x() - b.x()) < dTolerance && qAbs(a.y() - b.y()) < dTolerance
        && qAbs(a.width() - b.width()) < dTolerance && qAbs(a.height() - b.height()) < dTolerance;
}

void CompareSegments(QList<QRectF> const& actual, QList<QRectF> const& expected)
{
    // Counts are compared first so that at() below never reads past either list.
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i) {
        if (!Near(actual.at(i), expected.at(i)))
            QFAIL(qPrintable(QStringLiteral("segment %1: got (%2, %3, %4 x %5), expected (%6, %7, %8 x %9)")
                                 .arg(i).arg(actual.at(i).x()).arg(actual.at(i).y()).arg(actual.at(i).width())
                                 .arg(actual.at(i).height()).arg(expected.at(i).x()).arg(expected.at(i).y())
                                 .arg(expected.at(i).width()).arg(expected.at(i).height())));
    }
}

// Horizontal segment with its top-left corner at (dX, dY), running dLength to the right at
// thickness s_dT; V below is the same running downward.
QRectF H(double dX, double dY, double dLength)
{
    return QRectF(dX, dY, dLength, s_dT);
}

QRectF V(double dX, double dY, double dLength)
{
    return QRectF(dX, dY, s_dT, dLength);
}

} // namespace

class TestHtmlBoxes : public QObject
{
    Q_OBJECT
private slots:
    void absLines();
    void numbersInGeneralFormat();
    void colourCannotLeaveTheStyle();
    void parentsToChild_data();
    void parentsToChild();
    void coupleToChild();
    void coupleToChildren();
    void boxRightToChildren_data();
    void boxRightToChildren();
    void boxBottomToChildren();
};

void TestHtmlBoxes::absLines()
{
    // A 3 long, 0.2 thick line at (1, 2) in a 10 by 5 area leaves right 10 - 1 - 3 = 6 and bottom
    // 5 - 2 - 0.2 = 2.8.
    QCOMPARE(H_AbsHorzLine(QSizeF(10, 5), QPointF(1, 2), QStringLiteral("red"), 3, 0.2).m_strHtml,
             QStringLiteral("<div style='left:1em;top:2em;right:6em;bottom:2.8em;border-width:0px;"
                            "background-color:red;padding:0px;position:absolute;'></div> "));
    // The vertical line swaps the roles: right 10 - 1 - 0.2 = 8.8 and bottom 5 - 2 - 3 = 0.
    QCOMPARE(H_AbsVertLine(QSizeF(10, 5), QPointF(1, 2), QStringLiteral("red"), 3, 0.2).m_strHtml,
             QStringLiteral("<div style='left:1em;top:2em;right:8.8em;bottom:0em;border-width:0px;"
                            "background-color:red;padding:0px;position:absolute;'></div> "));
}

void TestHtmlBoxes::numbersInGeneralFormat()
{
    // One third prints with six significant digits, and a bottom of 2000000 switches to exponent
    // form, the same form as %g.
    const QString strHtml = H_AbsHorzLine(QSizeF(1, 2000000), QPointF(1.0 / 3.0, 0), QStringLiteral("red"), 0, 0)
                                .m_strHtml;
    QVERIFY2(strHtml.contains(QStringLiteral("left:0.333333em;top:0em;right:0.666667em;bottom:2e+06em;")),
             qPrintable(strHtml));
    // Right is 1 - 0 - 2.5, and the negative distance is written out as it is, not clamped to
    // zero.
    const QString strNegative = H_AbsHorzLine(QSizeF(1, 1), QPointF(0, 0), QStringLiteral("red"), 2.5, 0).m_strHtml;
    QVERIFY2(strNegative.contains(QStringLiteral("right:-1.5em;")), qPrintable(strNegative));
}

void TestHtmlBoxes::colourCannotLeaveTheStyle()
{
    // A colour with an apostrophe would otherwise close the single-quoted style attribute and
    // begin a new attribute.
    const QString strHtml =
        H_AbsHorzLine(QSizeF(1, 1), QPointF(0, 0), QStringLiteral("red' onclick='x"), 1, 0).m_strHtml;
    QVERIFY(!strHtml.contains(QStringLiteral("' onclick")));
    // The apostrophes come out as &#39;, so the whole value stays inside background-color.
    QVERIFY(strHtml.contains(QStringLiteral("background-color:red&#39; onclick=&#39;x;")));
}

void TestHtmlBoxes::parentsToChild_data()
{
    QTest::addColumn<bool>("stem");
    QTest::addColumn<QList<QRectF>>("expected");
    // Child (0,4) 4x2, parents at x 8 with centres 1 and 9; the spine halfway at 6.
    const QList<QRectF> three = { H(5.9, 0.9, 2.3), H(5.9, 8.9, 2.3), V(5.9, 0.9, 8.2) };
    QTest::newRow("without stem: three segments") << false << three;
    // The stem sits on the child's centre y 5 and starts 0.2 inside the child's right edge, at
    // 3.8.
    QTest::newRow("with stem: four segments") << true << (three + QList<QRectF>{ H(3.8, 4.9, 2.3) });
}

void TestHtmlBoxes::parentsToChild()
{
    QFETCH(bool, stem);
    QFETCH(QList<QRectF>, expected);
    // 0.5 places the spine halfway across the gap from the child's right edge 4 to the parents'
    // left edge 8: 4 + 0.5 * 4 = 6.
    const CCmnHtml html = H_ChartLinesParentsToChild(s_area, QRectF(8, 0, 4, 2), QRectF(8, 8, 4, 2),
                                                     QRectF(0, 4, 4, 2), QStringLiteral("black"), s_dT, 0.5, stem);
    CompareSegments(Segments(html), expected);
}

void TestHtmlBoxes::coupleToChild()
{
    // Spouses centred at x 2 and 8 with bottoms at 2; the child's top at 8, the bar at 3.5.
    const QRectF first(0, 0, 4, 2);
    const QRectF second(6, 0, 4, 2);
    const QRectF child(3, 8, 4, 2);
    // The bar lies 0.25 of the way down from the bottoms at 2 to the child's top at 8: 2 + 0.25 *
    // 6 = 3.5. Each drop starts 0.2 inside its spouse and ends half a thickness past the bar.
    const QList<QRectF> bar = { V(1.9, 1.8, 1.8), V(7.9, 1.8, 1.8), H(1.9, 3.4, 6.2) };
    CompareSegments(Segments(H_ChartLinesCoupleToChild(s_area, first, second, child, QStringLiteral("black"), s_dT,
                                                       0.25, false)),
                    bar);
    // With the stem flag set, a drop from the bar's middle x 5 is added, running from 3.4 to 8.2,
    // 0.2 into the child's top.
    CompareSegments(Segments(H_ChartLinesCoupleToChild(s_area, first, second, child, QStringLiteral("black"), s_dT,
                                                       0.25, true)),
                    bar + QList<QRectF>{ V(4.9, 3.4, 4.8) });
}

void TestHtmlBoxes::coupleToChildren()
{
    // Couple's middle at 5; children centred at 1, 5 and 13 with tops at 10; bars at 4 and 8.
    const QList<QRectF> children = { QRectF(0, 10, 2, 2), QRectF(4, 10, 2, 2), QRectF(12, 10, 2, 2) };
    // The two fractions place the bars 0.25 and 0.75 of the way down from 2 to 10: 2 + 0.25 * 8 =
    // 4 and 2 + 0.75 * 8 = 8.
    const CCmnHtml html = H_ChartLinesCoupleToChildren(s_area, QRectF(0, 0, 4, 2), QRectF(6, 0, 4, 2), children,
                                                       QStringLiteral("black"), s_dT, 0.25, 0.75);
    // Order: the two spouse drops, the couple bar, the drop from its middle to the lower bar, the
    // lower bar across children centres 1 to 13 (0.9 to 13.1), then one drop per child in list
    // order.
    CompareSegments(Segments(html), { V(1.9, 1.8, 2.3), V(7.9, 1.8, 2.3), H(1.9, 3.9, 6.2), V(4.9, 3.9, 4.2),
                                      H(0.9, 7.9, 12.2), V(0.9, 7.9, 2.3), V(4.9, 7.9, 2.3), V(12.9, 7.9, 2.3) });
}

void TestHtmlBoxes::boxRightToChildren_data()
{
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<QList<QRectF>>("children");
    QTest::addColumn<double>("stemY");
    QTest::addColumn<double>("spineTop");
    QTest::addColumn<double>("spineBottom");
    // The box's band runs from its top + 0.1 to its bottom - 0.1; children stand at x 8.
    const QRectF low(0, 10, 4, 4);
    // The child's centre 3 lies in the band 0.1 to 3.9, so the stem runs straight at y 3 and the
    // spine shrinks to one thickness.
    QTest::newRow("one child inside the band: spine of length t")
        << QRectF(0, 0, 4, 4) << QList<QRectF>{ QRectF(8, 2, 4, 2) } << 3.0 << 3.0 << 3.0;
    // Centres 6 and 10 both lie below the band, so the stem leaves the box's centre 2 and the
    // spine reaches down to the lowest centre, 10.
    QTest::newRow("all children below the band: spine from the box's centre")
        << QRectF(0, 0, 4, 4) << QList<QRectF>{ QRectF(8, 5, 4, 2), QRectF(8, 9, 4, 2) } << 2.0 << 2.0 << 10.0;
    // The low box's band is 10.1 to 13.9 with centre 12; centres 3 and 7 lie above it, so the
    // spine rises from 12 to 3.
    QTest::newRow("all children above the band: spine to the box's centre")
        << low << QList<QRectF>{ QRectF(8, 2, 4, 2), QRectF(8, 6, 4, 2) } << 12.0 << 3.0 << 12.0;
    // Centre 13 is inside the band 10.1 to 13.9, so the stem is level with that child and the
    // spine rises to the other centre, 5.
    QTest::newRow("lowest child inside the band")
        << low << QList<QRectF>{ QRectF(8, 4, 4, 2), QRectF(8, 12, 4, 2) } << 13.0 << 5.0 << 13.0;
    // Centre 5 lies above the band and 20 below it, so the stem falls back to the box's centre 12
    // and the spine spans 5 to 20.
    QTest::newRow("children above and below the band")
        << low << QList<QRectF>{ QRectF(8, 4, 4, 2), QRectF(8, 19, 4, 2) } << 12.0 << 5.0 << 20.0;
}

void TestHtmlBoxes::boxRightToChildren()
{
    QFETCH(QRectF, box);
    QFETCH(QList<QRectF>, children);
    QFETCH(double, stemY);
    QFETCH(double, spineTop);
    QFETCH(double, spineBottom);
    // Spine x: the box's right edge 4 plus 0.5 of the gap to the children's left edge 8.
    const double dJx = 6.0;
    // Expected order is stem, spine, then one branch per child; the spine's length adds one
    // thickness so it covers both end lines, and 3 to 3 gives 0.2.
    QList<QRectF> expected = { H(3.8, stemY - 0.1, 2.3), V(dJx - 0.1, spineTop - 0.1, spineBottom - spineTop + s_dT) };
    for (QRectF const& child : children)
        expected.append(H(dJx - 0.1, child.center().y() - 0.1, 2.3));
    CompareSegments(Segments(H_ChartLinesBoxRightToChildren(s_area, box, children, QStringLiteral("black"), s_dT, 0.5)),
                    expected);
}

void TestHtmlBoxes::boxBottomToChildren()
{
    // Box bottom at 2; children from x 2 with centres 5 and 9; the spine at x 1.
    const QList<QRectF> children = { QRectF(2, 4, 4, 2), QRectF(2, 8, 4, 2) };
    // Spine x 1 is halfway between the box's left 0 and the children's left 2. It starts 0.2
    // inside the box's bottom, at 1.8, and ends at the last centre plus half a thickness, 9.1.
    CompareSegments(Segments(H_ChartLinesBoxBottomToChildren(s_area, QRectF(0, 0, 4, 2), children,
                                                             QStringLiteral("black"), s_dT, 0.5)),
                    { V(0.9, 1.8, 7.3), H(0.9, 4.9, 1.3), H(0.9, 8.9, 1.3) });
}

// The helpers only build strings, so no application object is created.
QTEST_APPLESS_MAIN(TestHtmlBoxes)
#include "tst_htmlboxes.moc"
