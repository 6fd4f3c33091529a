/*
 * Implements the box and grid builders. A CCmnWidgetOrLayout adds itself as a widget or as a
 * layout. Free functions create a box from flags, add items (with optional hint items), then
 * finish it with stretch, margins and a filler. Helpers wrap content in a group box or list a
 * layout's widgets.
 */
#include "cmn/widgets/CmnBoxLayout.h"

#include <QBoxLayout>
#include <QGridLayout>

#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnWidget.h"

void CCmnWidgetOrLayout::AddToBoxLayout(QBoxLayout* pBox, int nStretch, Qt::Alignment align) const
{
    // A widget wins over a layout, and an empty item adds nothing. QBoxLayout::addLayout takes no
    // alignment, so a layout gets only the stretch.
    if (m_pWidget)
        pBox->addWidget(m_pWidget, nStretch, align);
    else if (m_pLayout)
        pBox->addLayout(m_pLayout, nStretch);
}

void CCmnWidgetOrLayout::AddToBoxLayout(QBoxLayout* pBox, CCmnLayoutHint const& hint) const
{
    AddToBoxLayout(pBox, hint.m_nStretch, hint.m_align);
}

void CCmnWidgetOrLayout::AddToGridLayout(QGridLayout* pGrid, int nRow, int nColumn, Qt::Alignment align) const
{
    if (m_pWidget)
        pGrid->addWidget(m_pWidget, nRow, nColumn, align);
    else if (m_pLayout)
        pGrid->addLayout(m_pLayout, nRow, nColumn, align);
}

void CCmnWidgetOrLayout::AddToGridLayout(QGridLayout* pGrid, int nRow, int nColumn, int nRowSpan, int nColumnSpan,
                                         Qt::Alignment align) const
{
    if (m_pWidget)
        pGrid->addWidget(m_pWidget, nRow, nColumn, nRowSpan, nColumnSpan, align);
    else if (m_pLayout)
        pGrid->addLayout(m_pLayout, nRow, nColumn, nRowSpan, nColumnSpan, align);
}

QBoxLayout* CmnNewBoxLayoutForFlags(int nFlags)
{
    // Only the Vertical bit is tested; any flag word without it gives a horizontal box.
    if (nFlags & ECmnBoxLayoutFlag_Vertical)
        return new QVBoxLayout;
    return new QHBoxLayout;
}

void CmnFinishBoxLayout(int nFlags, QBoxLayout* pBox)
{
    // Runs after the items are added, so the stretch follows them and packs them to the start; a
    // filler comes after the stretch.
    if (nFlags & ECmnBoxLayoutFlag_TrailingStretch)
        pBox->addStretch(1);
    if (nFlags & ECmnBoxLayoutFlag_NoMargins)
        pBox->setContentsMargins(0, 0, 0, 0);
    if (nFlags & ECmnBoxLayoutFlag_Filler) {
        CCmnWidget* pFiller = new CCmnWidget;
        pFiller->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        pBox->addWidget(pFiller, 0);
    }
}

void CmnAddHintedItemsToBoxLayout(QBoxLayout* pBox, QList<CCmnWidgetOrLayoutOrLayoutHint> const& listItems)
{
    // A hint applies to the next item only. Of several hints in a row the last counts, and a hint
    // at the end is dropped. For example, [hint stretch 1, A, B] gives A stretch 1 and B the
    // default.
    bool fHintPending = false;
    CCmnLayoutHint hint;
    for (CCmnWidgetOrLayoutOrLayoutHint const& item : listItems) {
        if (item.m_fIsHint) {
            fHintPending = true;
            hint = CCmnLayoutHint(item.m_nStretch, item.m_align);
            continue;
        }
        // An item with neither a widget nor a layout yields an empty wrapper that adds nothing.
        CCmnWidgetOrLayout const wol(item.m_pWidget ? CCmnWidgetOrLayout(item.m_pWidget)
                                                    : CCmnWidgetOrLayout(item.m_pLayout));
        if (fHintPending) {
            wol.AddToBoxLayout(pBox, hint);
            fHintPending = false;
        } else {
            wol.AddToBoxLayout(pBox);
        }
    }
}

void CmnAddToBoxLayout(QBoxLayout* pBox, CCmnWidgetOrLayoutOrLayoutHint const& item1,
                       CCmnWidgetOrLayoutOrLayoutHint const& item2, CCmnWidgetOrLayoutOrLayoutHint const& item3,
                       CCmnWidgetOrLayoutOrLayoutHint const& item4, CCmnWidgetOrLayoutOrLayoutHint const& item5,
                       CCmnWidgetOrLayoutOrLayoutHint const& item6, CCmnWidgetOrLayoutOrLayoutHint const& item7,
                       CCmnWidgetOrLayoutOrLayoutHint const& item8)
{
    QList<CCmnWidgetOrLayoutOrLayoutHint> listItems;
    // Defaulted arguments are empty and skipped, so callers pass only the items they need.
    for (CCmnWidgetOrLayoutOrLayoutHint const* pItem : {&item1, &item2, &item3, &item4, &item5, &item6, &item7, &item8})
        if (!pItem->IsEmpty())
            listItems.append(*pItem);
    CmnAddHintedItemsToBoxLayout(pBox, listItems);
}

QBoxLayout* CmnCreateBoxLayout(int nFlags, CCmnWidgetOrLayoutOrLayoutHint const& item1,
                               CCmnWidgetOrLayoutOrLayoutHint const& item2, CCmnWidgetOrLayoutOrLayoutHint const& item3,
                               CCmnWidgetOrLayoutOrLayoutHint const& item4, CCmnWidgetOrLayoutOrLayoutHint const& item5,
                               CCmnWidgetOrLayoutOrLayoutHint const& item6, CCmnWidgetOrLayoutOrLayoutHint const& item7,
                               CCmnWidgetOrLayoutOrLayoutHint const& item8)
{
    QBoxLayout* pBox = CmnNewBoxLayoutForFlags(nFlags);
    CmnAddToBoxLayout(pBox, item1, item2, item3, item4, item5, item6, item7, item8);
    // Create, add, then finish, so the trailing stretch lands after every item.
    CmnFinishBoxLayout(nFlags, pBox);
    return pBox;
}

void CmnAddWidgetsOrLayoutsToBoxLayout(QBoxLayout* pBox, QList<CCmnWidgetOrLayout> const& listItems)
{
    for (CCmnWidgetOrLayout const& item : listItems)
        item.AddToBoxLayout(pBox);
}

void CmnAddWidgetsToBoxLayout(QBoxLayout* pBox, QList<QWidget*> const& listWidgets)
{
    for (QWidget* pWidget : listWidgets)
        CCmnWidgetOrLayout(pWidget).AddToBoxLayout(pBox);
}

QBoxLayout* CmnCreateBoxLayoutFromWidgets(int nFlags, QList<QWidget*> const& listWidgets)
{
    QBoxLayout* pBox = CmnNewBoxLayoutForFlags(nFlags);
    CmnAddWidgetsToBoxLayout(pBox, listWidgets);
    CmnFinishBoxLayout(nFlags, pBox);
    return pBox;
}

QBoxLayout* CmnCreateBoxLayoutFromWidgetsOrLayouts(int nFlags, QList<CCmnWidgetOrLayout> const& listItems)
{
    QBoxLayout* pBox = CmnNewBoxLayoutForFlags(nFlags);
    CmnAddWidgetsOrLayoutsToBoxLayout(pBox, listItems);
    CmnFinishBoxLayout(nFlags, pBox);
    return pBox;
}

QBoxLayout* CmnCreateBoxLayoutFromHintedItems(int nFlags, QList<CCmnWidgetOrLayoutOrLayoutHint> const& listItems)
{
    QBoxLayout* pBox = CmnNewBoxLayoutForFlags(nFlags);
    CmnAddHintedItemsToBoxLayout(pBox, listItems);
    CmnFinishBoxLayout(nFlags, pBox);
    return pBox;
}

CCmnGroupBox* CmnCreateGroupBox(CCmnWidgetOrLayout const& content, QString const& strTitle, QWidget* pParent)
{
    if (content.IsEmpty())
        return nullptr;
    CCmnGroupBox* pGroupBox = new CCmnGroupBox(strTitle, pParent);
    // A lone widget is wrapped in a vertical box without margins, because a group box takes its
    // content as a layout.
    if (content.m_pWidget)
        pGroupBox->setLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Vertical | ECmnBoxLayoutFlag_NoMargins,
                                                content.m_pWidget));
    else
        pGroupBox->setLayout(content.m_pLayout);
    return pGroupBox;
}

void CmnAppendLayoutWidgets(QLayout* pLayout, QList<QWidget*>* pList)
{
    // A null layout adds nothing, so CmnLayoutWidgets(nullptr) is empty.
    if (!pLayout)
        return;
    // Spacer items are neither widget nor layout and are skipped.
    for (int i = 0; i < pLayout->count(); ++i) {
        QLayoutItem* pItem = pLayout->itemAt(i);
        if (QWidget* pWidget = pItem->widget())
            pList->append(pWidget);
        else if (QLayout* pChild = pItem->layout())
            CmnAppendLayoutWidgets(pChild, pList);
    }
}

QList<QWidget*> CmnLayoutWidgets(QLayout* pLayout)
{
    QList<QWidget*> list;
    CmnAppendLayoutWidgets(pLayout, &list);
    return list;
}
