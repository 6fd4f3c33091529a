/*
 * Checks the check combo box and the bitmask combo box. Fill builds the same list for every test:
 * three normal items, a separator and one special item standing for items 0 and 2; CCountingBox
 * logs each OnNormalItemChanged call so a test can count per-item notifications; ClickIndicator
 * presses an item's check box in the open list. Each test calls EndAddItems after adding, since
 * the line-edit text is filled in only then, and the popup tests show the box before opening its
 * list.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QLineEdit>

#include "cmn/widgets/CmnBitmaskComboBox.h"
#include "cmn/widgets/CmnCheckComboBox.h"
#include "cmn/widgets/CmnCheckComboBoxImplModel.h"

namespace {
// Normal items A, B, C (0 to 2), a separator (3) and a special item for A and C (4).
void Fill(CCmnCheckComboBox* pBox, bool fCheckFirst)
{
    pBox->AddNormalItem(QStringLiteral("Alpha"), QStringLiteral("A"), QStringLiteral("first"), fCheckFirst);
    pBox->AddNormalItem(QStringLiteral("Beta"), QStringLiteral("B"), QString(), false);
    pBox->AddNormalItem(QStringLiteral("Gamma"), QStringLiteral("C"), QString(), false);
    pBox->AddSeparatorItem();
    // The indexes are given out of order; the model reports them sorted as {0, 2}.
    pBox->AddSpecialItem(QStringLiteral("Outer two"), QStringLiteral("Outer"), QVector<int>{2, 0});
}

// Clicks the check indicator of an item in the open list.
void ClickIndicator(CCmnCheckComboBox* pBox, int nIndex)
{
    CCmnCheckComboBoxImplView* pView = static_cast<CCmnCheckComboBoxImplView*>(pBox->view());
    QRect const rect = pView->visualRect(pBox->model()->index(nIndex, 0));
    QPoint pt;
    // Walks the row's middle line from the left to the first point on the indicator, then clicks
    // one pixel further in, off its edge.
    for (int x = rect.left(); x <= rect.right() && pt.isNull(); ++x)
        if (pView->IsOnCheckIndicator(QPoint(x, rect.center().y())))
            pt = QPoint(x + 1, rect.center().y());
    // QVERIFY returns from this helper only, so the calling test goes on after a failure here.
    QVERIFY(!pt.isNull());
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, Qt::NoModifier, pt);
}

class CCountingBox : public CCmnCheckComboBox
{
public:
    QList<QPair<int, bool> > m_listChanges;
protected:
    void OnNormalItemChanged(int nIndex, bool fChecked) override { m_listChanges.append({nIndex, fChecked}); }
};
}

class TestWidgetsCheckCombo : public QObject
{
    Q_OBJECT
private slots:
    void textWaitsForEndAddItems();
    void specialItemFollowsCheckedSet();
    void modelEntries();
    void separatorsAndDisabledItems();
    void clickingIndicatorKeepsListOpen();
    void clickingCheckedSpecialUnchecksItsItems();
    void bitmaskGroupsAreExclusive();
    void bitmaskItemsForValue();
    void bitmaskSignalsOnClose();
};

void TestWidgetsCheckCombo::textWaitsForEndAddItems()
{
    CCmnCheckComboBox box;
    Fill(&box, true);
    // Before EndAddItems the checked item A is not yet shown in the read-only text.
    QVERIFY(box.lineEdit()->text().isEmpty());
    QVERIFY(box.lineEdit()->isReadOnly());
    box.EndAddItems();
    // The line edit and tool tip show the item's short text, the second AddNormalItem argument.
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("A"));
    QCOMPARE(box.toolTip(), QStringLiteral("A"));
}

void TestWidgetsCheckCombo::specialItemFollowsCheckedSet()
{
    CCountingBox box;
    Fill(&box, false);
    box.EndAddItems();
    box.SetItemChecked(0, true);
    box.SetItemChecked(2, true);
    // With exactly items 0 and 2 checked the text is the special item's short text and the special
    // item reads as checked; adding item 1 breaks the match, so the short texts are listed, joined
    // by a comma and space.
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("Outer"));
    QVERIFY(box.IsItemChecked(4));
    box.SetItemChecked(1, true);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("A, B, C"));
    QVERIFY(!box.IsItemChecked(4));
    QCOMPARE(box.m_listChanges.size(), 3);

    box.SetItemChecked(4, true);   // the special item's set, and nothing else
    QCOMPARE(box.NormalItemIndexes(true, true), (QVector<int>{0, 2}));
    // Checking through the special item sent no per-item notification, although item 1 went from
    // checked to unchecked.
    QCOMPARE(box.m_listChanges.size(), 3);
    box.SetItemChecked(4, false);  // does nothing
    QCOMPARE(box.NormalItemIndexes(true, true), (QVector<int>{0, 2}));
    box.UncheckItems(QVector<int>{0, 2, 4});
    QVERIFY(box.lineEdit()->text().isEmpty());
}

void TestWidgetsCheckCombo::modelEntries()
{
    CCmnCheckComboBox box;
    Fill(&box, false);
    CCmnCheckComboBoxImplModel* pModel = box.Model();
    QCOMPARE(pModel->SpecialItemIndexes(4), (QVector<int>{0, 2}));
    QCOMPARE(pModel->ItemFlags(4), 6);
    QCOMPARE(pModel->ItemFlags(3), 1);
    QCOMPARE(pModel->ItemFlags(0), 2);
    QCOMPARE(pModel->data(pModel->index(0, 0), Qt::ToolTipRole).toString(), QStringLiteral("first"));
    // Index 99 is out of range and yields an empty text and flags of 0.
    QCOMPARE(pModel->ItemLineEditText(99), QString());
    QCOMPARE(pModel->ItemFlags(99), 0);
    QVERIFY(pModel->flags(pModel->index(0, 0)) & Qt::ItemIsUserCheckable);
    QVERIFY(!(pModel->flags(pModel->index(3, 0)) & Qt::ItemIsEnabled));
    QVERIFY(!box.IsItemChecked(3));
}

void TestWidgetsCheckCombo::separatorsAndDisabledItems()
{
    CCmnCheckComboBox box;
    Fill(&box, true);
    box.EndAddItems();
    box.SetItemEnabled(0, false);
    QVERIFY(!(box.Model()->flags(box.Model()->index(0, 0)) & Qt::ItemIsEnabled));
    QVERIFY(box.Model()->flags(box.Model()->index(0, 0)) & Qt::ItemIsUserCheckable);
    // With both arguments false the disabled item 0 drops out of the list; it comes back once
    // re-enabled.
    QCOMPARE(box.NormalItemIndexes(false, false), (QVector<int>{1, 2}));
    QCOMPARE(box.NormalItemIndexes(true, true), (QVector<int>{0}));   // disabled but still checked
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("A"));
    box.SetItemEnabled(0, true);
    QCOMPARE(box.NormalItemIndexes(false, false), (QVector<int>{0, 1, 2}));
}

void TestWidgetsCheckCombo::clickingIndicatorKeepsListOpen()
{
    CCountingBox box;
    Fill(&box, false);
    box.EndAddItems();
    box.show();
    box.showPopup();
    QVERIFY(box.view()->isVisible());
    ClickIndicator(&box, 1);
    QVERIFY(box.view()->isVisible());
    QVERIFY(box.IsItemChecked(1));
    QCOMPARE(box.m_listChanges, (QList<QPair<int, bool> >{{1, true}}));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("B"));
    box.hidePopup();
}

void TestWidgetsCheckCombo::clickingCheckedSpecialUnchecksItsItems()
{
    CCmnCheckComboBox box;
    Fill(&box, false);
    box.EndAddItems();
    box.CheckItems(QVector<int>{0, 2});
    QVERIFY(box.IsItemChecked(4));
    // Adding item 1 breaks the match, so item 4 is unchecked until SetItemChecked(4, true)
    // restores exactly items 0 and 2.
    box.CheckItems(QVector<int>{1});
    box.SetItemChecked(4, true);
    QVERIFY(box.IsItemChecked(4));
    box.show();
    box.showPopup();
    // Clicking the indicator of the checked special item unchecks all its items, leaving nothing
    // checked.
    ClickIndicator(&box, 4);
    QCOMPARE(box.NormalItemIndexes(true, true), QVector<int>());
    box.CheckItems(QVector<int>{0, 1, 2});
    box.setItemData(4, Qt::Unchecked, Qt::CheckStateRole);   // as the list's own toggle leaves it
    box.Slot_clicked_View(box.model()->index(4, 0));
    QCOMPARE(box.NormalItemIndexes(true, true), (QVector<int>{1}));   // other items stay checked
    box.hidePopup();
}

void TestWidgetsCheckCombo::bitmaskGroupsAreExclusive()
{
    CCmnBitmaskComboBox box;
    // The two numbers after the tool tip are the item's value and mask; Two and Four share mask
    // 0x6 and form one group that keeps a single choice, while Flag stands alone.
    int const nFlag = box.AddItem(QStringLiteral("Flag"), QStringLiteral("F"), QString(), 0x1, 0x1);
    int const nTwo = box.AddItem(QStringLiteral("Two"), QStringLiteral("2"), QString(), 0x2, 0x6);
    int const nFour = box.AddItem(QStringLiteral("Four"), QStringLiteral("4"), QString(), 0x4, 0x6);
    box.EndAddItems();
    box.SetItemChecked(nTwo, true);
    box.SetItemChecked(nFlag, true);
    QCOMPARE(box.Value(), quint64(0x3));
    // Checking Four unchecks Two of the same group: 0x1 | 0x4 gives 0x5.
    box.SetItemChecked(nFour, true);
    QVERIFY(!box.IsItemChecked(nTwo));
    QCOMPARE(box.Value(), quint64(0x5));
    box.SetItemChecked(nFour, false);   // the group keeps one choice
    QVERIFY(box.IsItemChecked(nFour));
    box.SetItemChecked(nFlag, false);
    QCOMPARE(box.Value(), quint64(0x4));
    // ValueOfItems ORs the given items' values whatever their checked state: 0x1 | 0x2.
    QCOMPARE(box.ValueOfItems(QVector<int>{nFlag, nTwo}), quint64(0x3));
}

void TestWidgetsCheckCombo::bitmaskItemsForValue()
{
    CCmnBitmaskComboBox box;
    box.AddItem(QStringLiteral("Two"), QStringLiteral("2"), QString(), 0x2, 0x6);
    box.AddItem(QStringLiteral("Four"), QStringLiteral("4"), QString(), 0x4, 0x6);
    box.AddItem(QStringLiteral("Flag"), QStringLiteral("F"), QString(), 0x1, 0x1);
    box.AddItem(QStringLiteral("Zero"), QStringLiteral("0"), QString(), 0x0, 0x0);
    // The lists agree with comparing each item's value against the given value masked by its mask:
    // for 0x5, Two gets 0x4, not 0x2, and is left out, while Four and Flag match.
    QCOMPARE(box.ItemIndexesForValue(0x5), (QVector<int>{1, 2, 3}));   // the mask-0 item always matches
    // For 0x2, Two matches; Four gets 0x2 against 0x4 and Flag gets 0 against 0x1.
    QCOMPARE(box.ItemIndexesForValue(0x2), (QVector<int>{0, 3}));
}

void TestWidgetsCheckCombo::bitmaskSignalsOnClose()
{
    CCmnBitmaskComboBox box;
    int const nFlag = box.AddItem(QStringLiteral("Flag"), QStringLiteral("F"), QString(), 0x8, 0x8);
    box.EndAddItems();
    box.show();
    QSignalSpy spy(&box, &CCmnBitmaskComboBox::SignalValueChanged);
    box.showPopup();
    box.hidePopup();
    QCOMPARE(spy.count(), 0);
    box.showPopup();
    box.SetItemChecked(nFlag, true);
    box.hidePopup();
    QCOMPARE(spy.count(), 1);
    // The signal carries the old value first, then the new one.
    QCOMPARE(spy.first().at(0).value<quint64>(), quint64(0));
    QCOMPARE(spy.first().at(1).value<quint64>(), quint64(0x8));
    // A second hidePopup with the list already closed emits nothing more.
    box.hidePopup();
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestWidgetsCheckCombo)
#include "tst_widgetscheckcombo.moc"
