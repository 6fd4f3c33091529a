/*
 * Qt Test cases for the form builders. CmnCreateFormRowLabel makes row captions, and
 * CmnCreateFormGridLayout lays out lists of CCmnFormRow in a grid. Each test builds rows, passes a
 * full-width list and a column-group list to the grid builder, and gives the grid to a host
 * widget. It then looks up where each caption and field landed. Find and CaptionAt turn widgets
 * and grid cells back into positions, spans and captions so the checks can compare them.
 */
#include <QtTest>

#include <QBoxLayout>

#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnFormRow.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"

namespace {
// Holds the grid position and spans of an item plus the item itself. A row of -1 and a null item
// mean the widget was not found.
struct SCell {
    int nRow = -1, nColumn = -1, nRowSpan = 0, nColumnSpan = 0;
    QLayoutItem* pItem = nullptr;
};

// Where the grid holds a widget, directly or inside a box layout of its own.
SCell Find(QGridLayout* pGrid, QWidget* pWidget)
{
    SCell cell;
    for (int i = 0; i < pGrid->count(); ++i) {
        QLayoutItem* pItem = pGrid->itemAt(i);
        bool fHere = pItem->widget() == pWidget;
        // A field wrapped in a box layout is matched by scanning that layout's direct children
        // only, one level deep.
        if (!fHere && pItem->layout())
            for (int j = 0; j < pItem->layout()->count(); ++j)
                fHere = fHere || pItem->layout()->itemAt(j)->widget() == pWidget;
        if (fHere) {
            // The position reported is the cell of the grid item, which is the wrapper when the
            // widget sits inside one.
            pGrid->getItemPosition(i, &cell.nRow, &cell.nColumn, &cell.nRowSpan, &cell.nColumnSpan);
            cell.pItem = pItem;
            return cell;
        }
    }
    // No grid item holds the widget, so the default cell is returned.
    return cell;
}

CCmnLabel* CaptionAt(QGridLayout* pGrid, int nRow, int nColumn)
{
    QLayoutItem* pItem = pGrid->itemAtPosition(nRow, nColumn);
    // Null when the cell is empty or holds something other than a CCmnLabel.
    return pItem ? qobject_cast<CCmnLabel*>(pItem->widget()) : nullptr;
}
}

class TestWidgetsForm : public QObject
{
    Q_OBJECT
private slots:
    void captionText_data();
    void captionText();
    void fullWidthRow();
    void columnGroupsEndTogether();
    void growingWidgetHasNoStretch();
    void labelAbove();
    void headingHasNoBuddy();
};

void TestWidgetsForm::captionText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("heading");
    QTest::addColumn<QString>("html");
    // A colon is appended to each caption. Because the label is rich text, the text is
    // HTML-escaped, and a heading is wrapped in bold.
    QTest::newRow("plain") << "Name" << false << "Name:";
    QTest::newRow("escaped") << "Tom & <Jerry>" << false << "Tom &amp; &lt;Jerry&gt;:";
    QTest::newRow("heading is bold") << "Places" << true << "<b>Places:</b>";
}

void TestWidgetsForm::captionText()
{
    QFETCH(QString, text);
    QFETCH(bool, heading);
    QFETCH(QString, html);
    QScopedPointer<CCmnLabel> pLabel(CmnCreateFormRowLabel(text, heading));
    QCOMPARE(pLabel->text(), html);
    QCOMPARE(pLabel->textFormat(), Qt::RichText);
    // The label comes back without a parent, so the caller owns it and QScopedPointer deletes it
    // here.
    QVERIFY(!pLabel->parentWidget());
}

void TestWidgetsForm::fullWidthRow()
{
    QWidget host;
    CCmnLineEdit* pEdit = new CCmnLineEdit;
    CCmnFormRow row(QStringLiteral("Name"), pEdit);
    // The row goes in the first list, the full-width one. The second list, for column groups, is
    // empty.
    CCmnGridLayoutEx* pGrid = CmnCreateFormGridLayout(nullptr, QList<CCmnFormRow>{row}, QList<CCmnFormRow>());
    host.setLayout(pGrid);

    CCmnLabel* pCaption = CaptionAt(pGrid, 0, 0);
    QVERIFY(pCaption);
    QCOMPARE(pCaption->buddy(), static_cast<QWidget*>(pEdit));
    // The caption is top-aligned in column 0, and the field sits in column 1.
    QCOMPARE(pGrid->itemAtPosition(0, 0)->alignment(), Qt::AlignTop);
    SCell const field = Find(pGrid, pEdit);
    QCOMPARE(field.nRow, 0);
    QCOMPARE(field.nColumn, 1);
    // The last row of a form gets a trailing stretch below its field.
    QBoxLayout* pWrap = qobject_cast<QVBoxLayout*>(field.pItem->layout());
    QVERIFY(pWrap);
    QCOMPARE(pWrap->count(), 2);
    QVERIFY(pWrap->itemAt(1)->spacerItem());
    // Only the field column stretches. The caption column keeps stretch 0.
    QCOMPARE(pGrid->columnStretch(1), 1);
    QCOMPARE(pGrid->columnStretch(0), 0);
}

void TestWidgetsForm::columnGroupsEndTogether()
{
    QWidget host;
    CCmnLineEdit* pA = new CCmnLineEdit;
    CCmnSpinBox* pB = new CCmnSpinBox;
    CCmnComboBox* pC = new CCmnComboBox;
    CCmnCheckBox* pTop = new CCmnCheckBox(QStringLiteral("All"));

    // A row with no label that holds only a check box spans every column except the first caption
    // column. With two groups that is 3 of 4 columns.
    CCmnFormRow rowTop;
    rowTop.m_fHasLabel = false;
    rowTop.m_pCheckBox = pTop;
    CCmnFormRow rowA(QStringLiteral("A"), pA);
    // A takes two rows from row 1, and B starts the second group at row 1 with C below it at row 2
    // for two rows, ending at row 3. A's span grows from 2 to 3 so that both groups end on the
    // same row.
    rowA.m_nRowCount = 2;
    CCmnFormRow rowB(QStringLiteral("B"), pB);
    rowB.m_fNewColumn = true;
    CCmnFormRow rowC(QStringLiteral("C"), pC);
    rowC.m_nRowCount = 2;
    CCmnGridLayoutEx* pGrid = CmnCreateFormGridLayout(nullptr, QList<CCmnFormRow>{rowTop},
                                                      QList<CCmnFormRow>{rowA, rowB, rowC});
    host.setLayout(pGrid);

    SCell const top = Find(pGrid, pTop);
    QCOMPARE(top.nRow, 0);
    QCOMPARE(top.nColumnSpan, 3);   // both groups wide, less the caption column
    QVERIFY(!CaptionAt(pGrid, 0, 0));

    SCell const a = Find(pGrid, pA);
    QCOMPARE(QVector<int>({a.nRow, a.nColumn, a.nRowSpan, a.nColumnSpan}), QVector<int>({1, 1, 3, 1}));
    SCell const b = Find(pGrid, pB);
    QCOMPARE(QVector<int>({b.nRow, b.nColumn, b.nRowSpan}), QVector<int>({1, 3, 1}));
    SCell const c = Find(pGrid, pC);
    QCOMPARE(QVector<int>({c.nRow, c.nColumn, c.nRowSpan}), QVector<int>({2, 3, 2}));
    QVERIFY(!qobject_cast<QBoxLayout*>(b.pItem->layout()));   // only the last row of a group is wrapped
    // Field columns 1 and 3 stretch, and the caption column 2 between them does not.
    QCOMPARE(pGrid->columnStretch(1), 1);
    QCOMPARE(pGrid->columnStretch(3), 1);
    QCOMPARE(pGrid->columnStretch(2), 0);
    // C's caption sits in the second group's caption column, on C's own starting row.
    QCOMPARE(CaptionAt(pGrid, 2, 2)->buddy(), static_cast<QWidget*>(pC));
}

void TestWidgetsForm::growingWidgetHasNoStretch()
{
    QWidget host;
    QWidget* pList = new QWidget;
    CCmnFormRow row;
    row.m_strLabel = QStringLiteral("Items");
    // A growing widget goes into the grid directly, without the wrapper box and trailing stretch
    // that a last row otherwise gets.
    row.m_pGrowingWidget = pList;
    CCmnGridLayoutEx* pGrid = CmnCreateFormGridLayout(nullptr, QList<CCmnFormRow>(), QList<CCmnFormRow>{row});
    host.setLayout(pGrid);
    SCell const field = Find(pGrid, pList);
    QCOMPARE(field.pItem->widget(), pList);
    QCOMPARE(QVector<int>({field.nRow, field.nColumn, field.nRowSpan, field.nColumnSpan}),
             QVector<int>({0, 1, 1, 1}));
}

void TestWidgetsForm::labelAbove()
{
    QWidget host;
    QHBoxLayout* pRowLayout = new QHBoxLayout;
    CCmnSpinBox* pSpin = new CCmnSpinBox;
    pRowLayout->addWidget(pSpin);
    CCmnFormRow row(QStringLiteral("Width"), pRowLayout);
    // With the label above, column 0 holds a vertical stack with no margins. The caption is on
    // top, buddied to the spin box inside the row layout, and the row layout is below it.
    row.m_fLabelAbove = true;
    CCmnFormRow rowNext(QStringLiteral("Next"), new CCmnLineEdit);
    CCmnGridLayoutEx* pGrid = CmnCreateFormGridLayout(nullptr, QList<CCmnFormRow>(), QList<CCmnFormRow>{row, rowNext});
    host.setLayout(pGrid);
    QLayoutItem* pItem = pGrid->itemAtPosition(0, 0);
    QBoxLayout* pStack = qobject_cast<QVBoxLayout*>(pItem->layout());
    QVERIFY(pStack);
    CCmnLabel* pCaption = qobject_cast<CCmnLabel*>(pStack->itemAt(0)->widget());
    QVERIFY(pCaption);
    QCOMPARE(pCaption->buddy(), static_cast<QWidget*>(pSpin));
    QCOMPARE(pStack->itemAt(1)->layout(), static_cast<QLayout*>(pRowLayout));
    QCOMPARE(pStack->contentsMargins(), QMargins(0, 0, 0, 0));
    QVERIFY(CaptionAt(pGrid, 2, 0));   // the stacked row took two grid rows
}

void TestWidgetsForm::headingHasNoBuddy()
{
    QWidget host;
    CCmnLineEdit* pEdit = new CCmnLineEdit;
    CCmnFormRow row(QStringLiteral("Section"), pEdit);
    // A heading caption is bold and gets no buddy, even though the row has a field.
    row.m_fHeading = true;
    CCmnGridLayoutEx* pGrid = CmnCreateFormGridLayout(nullptr, QList<CCmnFormRow>{row}, QList<CCmnFormRow>());
    host.setLayout(pGrid);
    CCmnLabel* pCaption = CaptionAt(pGrid, 0, 0);
    QVERIFY(!pCaption->buddy());
    QCOMPARE(pCaption->text(), QStringLiteral("<b>Section:</b>"));
}

QTEST_MAIN(TestWidgetsForm)
#include "tst_widgetsform.moc"
