/*
 * Exercises the box-layout builder CmnCreateBoxLayout, group box creation, depth-first widget
 * listing, the cursor-driven placement in CCmnGridLayoutEx and CCmnCtrl's collection of widgets
 * from a layout. Describe flattens a box layout into one string per item, so each row can compare
 * structure and stretch factors as a list. Named gives widgets the object names that appear in
 * those strings. Most tests install the built layout on a host widget, so its items get a parent
 * and are destroyed with the host.
 */
#include <QtTest>

#include <QBoxLayout>
#include <QLabel>

#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCtrl.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnGroupBox.h"

namespace {
// One line per item of a box layout: "w<name>/<stretch>", "l/<stretch>" or "stretch/<n>".
QStringList Describe(QBoxLayout* pBox)
{
    QStringList list;
    for (int i = 0; i < pBox->count(); ++i) {
        QLayoutItem* pItem = pBox->itemAt(i);
        // The stretch is read for every item, so widget and nested-layout entries also show any
        // stretch a layout hint gave them.
        QString const strStretch = QString::number(pBox->stretch(i));
        // The widget test comes first, and an item that is neither a widget, a layout nor a spacer
        // is left out of the list.
        if (pItem->widget())
            list << QStringLiteral("w%1/%2").arg(pItem->widget()->objectName(), strStretch);
        else if (pItem->layout())
            list << QStringLiteral("l/") + strStretch;
        else if (pItem->spacerItem())
            list << QStringLiteral("stretch/") + strStretch;
    }
    return list;
}

// Each widget is created as a child of pParent, so the host owns it and deletes it.
QWidget* Named(QWidget* pParent, QString const& strName)
{
    QWidget* pWidget = new QWidget(pParent);
    pWidget->setObjectName(strName);
    return pWidget;
}
}

class TestWidgetsLayouts : public QObject
{
    Q_OBJECT
private slots:
    void flagWordZero();
    void boxBuilder_data();
    void boxBuilder();
    void hintAlignment();
    void fillerAfterStretch();
    void groupBox();
    void layoutWidgetsDepthFirst();
    void gridPlacement_data();
    void gridPlacement();
    void gridExplicitPlacement();
    void gridLastRowAndColumn();
    void ctrlSetLayout();
};

// Flag word 0 with no items yields an empty horizontal layout whose margins equal a plain
// QHBoxLayout's. It has no parent, so QScopedPointer deletes it.
void TestWidgetsLayouts::flagWordZero()
{
    QScopedPointer<QBoxLayout> pBox(CmnCreateBoxLayout(0));
    QVERIFY(qobject_cast<QHBoxLayout*>(pBox.data()));
    QCOMPARE(pBox->count(), 0);
    QHBoxLayout plain;
    QCOMPARE(pBox->contentsMargins(), plain.contentsMargins());
}

// shape picks one of the call forms in boxBuilder, items is the expected Describe output, and
// vertical says whether the result runs top to bottom. A hint's stretch goes to the item that
// follows it: CCmnLayoutHint(1) before A gives "wA/1", and when two hints come in a row the value
// 3 wins.
void TestWidgetsLayouts::boxBuilder_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("shape");     // which call to make
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("flag 5: widget then stretch") << 5 << 0 << QStringList{"wA/0", "stretch/1"} << false;
    QTest::newRow("hint applies to the next widget only") << 1 << 1 << QStringList{"wA/1", "wB/0"} << false;
    QTest::newRow("second of two hints applies") << 1 << 2 << QStringList{"wA/3", "wB/0"} << false;
    QTest::newRow("hint on a layout, vertical") << 2 << 3 << QStringList{"l/2", "wA/0"} << true;
    QTest::newRow("trailing hint has no effect") << 1 << 4 << QStringList{"wA/0"} << false;
    QTest::newRow("empty items are skipped") << 1 << 5 << QStringList{"wA/0", "wB/0"} << false;
}

void TestWidgetsLayouts::boxBuilder()
{
    QFETCH(int, flags);
    QFETCH(int, shape);
    QFETCH(QStringList, items);
    QFETCH(bool, vertical);
    QWidget host;
    QWidget* pA = Named(&host, QStringLiteral("A"));
    QWidget* pB = Named(&host, QStringLiteral("B"));
    QBoxLayout* pBox = nullptr;
    switch (shape) {
    case 0: pBox = CmnCreateBoxLayout(flags, pA); break;
    case 1: pBox = CmnCreateBoxLayout(flags, CCmnLayoutHint(1), pA, pB); break;
    case 2: pBox = CmnCreateBoxLayout(flags, CCmnLayoutHint(1), CCmnLayoutHint(3), pA, pB); break;
    case 3: pBox = CmnCreateBoxLayout(flags, CCmnLayoutHint(2), new QHBoxLayout, pA); break;
    case 4: pBox = CmnCreateBoxLayout(flags, pA, CCmnLayoutHint(4)); break;
    // A default-constructed CCmnWidgetOrLayoutOrLayoutHint and {} are both empty items, so only A
    // and B appear.
    case 5: pBox = CmnCreateBoxLayout(flags, CCmnWidgetOrLayoutOrLayoutHint(), pA, {}, pB); break;
    }
    // Setting the layout on host gives the host ownership of it. In shape 3, the nested
    // QHBoxLayout is owned through the outer layout.
    host.setLayout(pBox);
    QCOMPARE(Describe(pBox), items);
    QCOMPARE(pBox->direction() == QBoxLayout::TopToBottom, vertical);
}

// A hint also carries an alignment, which lands on the item it precedes. With flag word 9 the
// contents margins come out as zero.
void TestWidgetsLayouts::hintAlignment()
{
    QWidget host;
    QWidget* pA = Named(&host, QStringLiteral("A"));
    QBoxLayout* pBox = CmnCreateBoxLayout(9, CCmnLayoutHint(0, Qt::AlignTop), pA);
    host.setLayout(pBox);
    QCOMPARE(pBox->itemAt(0)->alignment(), Qt::AlignTop);
    QCOMPARE(pBox->contentsMargins(), QMargins(0, 0, 0, 0));
}

// With flag word 20 the builder adds a spacer and then a filler widget after the single item,
// giving three items. The filler's size policy is Minimum in both directions.
void TestWidgetsLayouts::fillerAfterStretch()
{
    QWidget host;
    QBoxLayout* pBox = CmnCreateBoxLayout(20, Named(&host, QStringLiteral("A")));
    host.setLayout(pBox);
    QCOMPARE(pBox->count(), 3);
    QVERIFY(pBox->itemAt(1)->spacerItem());
    QWidget* pFiller = pBox->itemAt(2)->widget();
    QVERIFY(pFiller);
    QCOMPARE(pFiller->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(pFiller->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

// CmnCreateGroupBox returns null for empty content and creates no QGroupBox at all. Widget content
// is wrapped in a vertical layout with zero margins. Layout content becomes the box's own layout
// directly.
void TestWidgetsLayouts::groupBox()
{
    QWidget host;
    QVERIFY(!CmnCreateGroupBox(CCmnWidgetOrLayout(), QStringLiteral("Empty"), &host));
    QVERIFY(host.findChildren<QGroupBox*>().isEmpty());

    QLabel* pLabel = new QLabel;
    CCmnGroupBox* pBox = CmnCreateGroupBox(pLabel, QStringLiteral("Title"), &host);
    QVERIFY(pBox);
    QCOMPARE(pBox->title(), QStringLiteral("Title"));
    QCOMPARE(pBox->parentWidget(), &host);
    QBoxLayout* pLayout = qobject_cast<QVBoxLayout*>(pBox->layout());
    QVERIFY(pLayout);
    QCOMPARE(pLayout->contentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(pLayout->itemAt(0)->widget(), static_cast<QWidget*>(pLabel));

    QHBoxLayout* pRow = new QHBoxLayout;
    CCmnGroupBox* pBox2 = CmnCreateGroupBox(pRow, QString(), &host);
    QCOMPARE(pBox2->layout(), static_cast<QLayout*>(pRow));
}

// CmnLayoutWidgets walks nested layouts depth first, so B, inside the middle layout, comes between
// A and C. A null layout gives an empty list.
void TestWidgetsLayouts::layoutWidgetsDepthFirst()
{
    QWidget host;
    QWidget* pA = Named(&host, QStringLiteral("A"));
    QWidget* pB = Named(&host, QStringLiteral("B"));
    QWidget* pC = Named(&host, QStringLiteral("C"));
    QBoxLayout* pInner = CmnCreateBoxLayout(2, pB);
    QBoxLayout* pOuter = CmnCreateBoxLayout(5, pA, pInner, pC);
    host.setLayout(pOuter);
    QCOMPARE(CmnLayoutWidgets(pOuter), (QList<QWidget*>{pA, pB, pC}));
    QVERIFY(CmnLayoutWidgets(nullptr).isEmpty());
}

// cells lists the position each successive auto-placed widget must take. QPoint here holds (row,
// column), not (x, y). In both orders the expectations wrap after three cells.
void TestWidgetsLayouts::gridPlacement_data()
{
    QTest::addColumn<bool>("rowMajor");
    QTest::addColumn<QList<QPoint>>("cells");   // (row, column)
    QTest::newRow("row-major") << true << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {1, 0}};
    QTest::newRow("column-major") << false << QList<QPoint>{{0, 0}, {1, 0}, {2, 0}, {0, 1}};
}

void TestWidgetsLayouts::gridPlacement()
{
    QFETCH(bool, rowMajor);
    QFETCH(QList<QPoint>, cells);
    QWidget host;
    CCmnGridLayoutEx* pGrid = new CCmnGridLayoutEx;
    pGrid->m_fRowMajor = rowMajor;
    host.setLayout(pGrid);
    for (QPoint const& cell : cells) {
        QWidget* pWidget = new QWidget;
        pGrid->AddWidget(pWidget, -1, 5);   // the 5 is ignored: the cursor gives both
        int nRow = -1, nColumn = -1, nRowSpan = 0, nColumnSpan = 0;
        // getItemPosition takes an item index, so indexOf maps the widget to the index before the
        // position is read.
        pGrid->getItemPosition(pGrid->indexOf(pWidget), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
        QCOMPARE(QPoint(nRow, nColumn), cell);
    }
}

// Explicit positions mark cells as taken without moving the cursor, and auto-placed widgets skip
// marked cells. With (0,0) and (0,1) taken, the next widget lands at (0,2). After (1,0) is
// reserved, the following one lands at (1,1).
void TestWidgetsLayouts::gridExplicitPlacement()
{
    QWidget host;
    CCmnGridLayoutEx* pGrid = new CCmnGridLayoutEx;
    host.setLayout(pGrid);
    pGrid->AddWidget(new QWidget, 0, 0, 1, 2);          // takes (0,0) and (0,1); cursor stays
    pGrid->AddWidget(nullptr, 0, 2);                    // nothing marked
    // The cursor row is still -1 after both explicit calls, so neither of them moved it.
    QCOMPARE(pGrid->m_nNextRow, -1);
    QWidget* pNext = new QWidget;
    pGrid->AddWidget(pNext);
    int nRow, nColumn, nRowSpan, nColumnSpan;
    pGrid->getItemPosition(pGrid->indexOf(pNext), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
    QCOMPARE(QPoint(nRow, nColumn), QPoint(0, 2));
    // ReserveCells marks a cell without adding a layout item, which is why count ends at three.
    pGrid->ReserveCells(1, 0, 1, 1);
    QWidget* pAfter = new QWidget;
    pGrid->AddWidget(pAfter);
    pGrid->getItemPosition(pGrid->indexOf(pAfter), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
    QCOMPARE(QPoint(nRow, nColumn), QPoint(1, 1));
    QCOMPARE(pGrid->count(), 3);
}

// LastRow and LastColumn report the highest marked index, or -1 when nothing is marked.
// ReserveCells(2, 1, 2, 3) covers rows 2 to 3 and columns 1 to 3. ReserveCells(0, 5, 1, 1) then
// raises the last column to 5 but leaves the last row at 3.
void TestWidgetsLayouts::gridLastRowAndColumn()
{
    CCmnGridLayoutEx grid;
    QCOMPARE(grid.LastRow(), -1);
    QCOMPARE(grid.LastColumn(), -1);
    grid.ReserveCells(2, 1, 2, 3);
    grid.ReserveCells(0, 5, 1, 1);
    QCOMPARE(grid.LastRow(), 3);
    QCOMPARE(grid.LastColumn(), 5);
    grid.ReserveCells(7, 0, 0, 4);   // a zero span marks nothing
    QCOMPARE(grid.LastRow(), 3);
}

// CCmnCtrl keeps its parent. SetLayout collects the layout's widgets depth first and takes the
// first one as the focus widget. An empty layout leaves no focus widget. SetEnabled then applies
// to every collected widget.
void TestWidgetsLayouts::ctrlSetLayout()
{
    QWidget host;
    CCmnCtrl ctrl(&host);
    QCOMPARE(ctrl.m_pParent, static_cast<QObject*>(&host));
    QHBoxLayout* pEmpty = new QHBoxLayout;
    ctrl.SetLayout(pEmpty);
    QVERIFY(!ctrl.m_pFocusWidget);
    // pEmpty was never given a parent, so the test deletes it itself.
    delete pEmpty;

    QWidget* pA = Named(&host, QStringLiteral("A"));
    QWidget* pB = Named(&host, QStringLiteral("B"));
    // The inner builder's layout becomes the first item of the outer one, so A is collected before
    // B and becomes the focus widget.
    QBoxLayout* pBox = CmnCreateBoxLayout(1, CmnCreateBoxLayout(2, pA), pB);
    host.setLayout(pBox);
    ctrl.SetLayout(pBox);
    QCOMPARE(ctrl.m_listWidgets, (QList<QWidget*>{pA, pB}));
    QCOMPARE(ctrl.m_pFocusWidget, pA);
    ctrl.SetEnabled(false);
    QVERIFY(!pA->isEnabled() && !pB->isEnabled());
}

QTEST_MAIN(TestWidgetsLayouts)
#include "tst_widgetslayouts.moc"
