/*
 * Builds an editor over a CCmnStack with one list item and one stacked page, holding the element's
 * own panel, per element. The three are tied together by the element index stored in each item
 * under s_nEltIndexRole. Selecting an item shows its page, and the exchange runs each element's
 * DoDataExchange with its panel in the list's shown order. On save, a dragged order is written
 * into the elements' m_nOrder and the stack is sorted. Pages, panels and item indexes are then
 * renumbered so that index i again means element i of the stack. Help and initial focus go to the
 * panel of the current item, or of the first item.
 */
#include "cmn/dialogs/CmnStackPanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/settings/CmnStack.h"
#include "cmn/widgets/CmnAccelerators.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnStackedWidget.h"
#include "cmn/widgets/CmnWidget.h"
#include "cmn/widgets/CmnWidgetSizes.h"

#include <QBoxLayout>

CCmnStackPanel::CCmnStackPanel(CCmnStack* pStack, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent)
    , m_pStack(pStack)
    , m_pListWidget(new CCmnListWidget)
    , m_pStackedWidget(new CCmnStackedWidget)
{
    // Reordering is only by dragging inside the list, and single selection means one item moves at
    // a time.
    if (m_pStack->m_bReorderable) {
        m_pListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
        m_pListWidget->setDragEnabled(true);
        m_pListWidget->viewport()->setAcceptDrops(true);
        m_pListWidget->setDropIndicatorShown(true);
        m_pListWidget->setDragDropMode(QAbstractItemView::InternalMove);
    }
    connect(m_pStackedWidget, &QStackedWidget::currentChanged, this,
            &CCmnStackPanel::Slot_currentChanged_StackedWidget);

    Qt::ItemFlags itemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_pStack->m_bReorderable)
        itemFlags |= Qt::ItemIsDragEnabled;
    for (int i = 0; i < m_pStack->Count(); ++i) {
        CCmnStackElt* pElt = m_pStack->At(i);
        // Resetting m_nOrder to the build position means that saving an unmoved list keeps the
        // stack's order.
        pElt->m_nOrder = i;
        auto* pPage = new CCmnWidget;
        auto* pPageLayout = new QVBoxLayout;
        // The panel, the page and the stacked widget's entry are all appended at position i
        // together, so one element index reaches all three.
        m_listPanels.append(pElt->CreatePanel(pPageLayout, pPage));
        pPage->setLayout(pPageLayout);
        m_pStackedWidget->addWidget(pPage);
        m_listPages.append(pPage);
        // Each page gets accelerators of its own, which is why the stack dialog and the stack tab
        // turn off their overall assignment.
        CmnAssignAutoAccelerators(pPage);
        auto* pItem = new QListWidgetItem(pElt->m_strName, m_pListWidget);
        pItem->setData(s_nEltIndexRole, i);
        pItem->setFlags(itemFlags);
    }

    // This is connected after the items exist, so setCurrentRow(0) below already shows the first
    // page. With an empty stack there is no row 0 and nothing is selected.
    connect(m_pListWidget, &QListWidget::currentItemChanged, this,
            &CCmnStackPanel::Slot_currentItemChanged_ListWidget);
    m_pListWidget->setCurrentRow(0);
    CmnFitViewWidthToItems(m_pListWidget);

    auto* pRow = new QHBoxLayout;
    pRow->addWidget(m_pListWidget);
    pRow->addWidget(m_pStackedWidget);
    m_pLayout->addLayout(pRow);
}

CCmnPanel* CCmnStackPanel::PanelOfItem(QListWidgetItem const* pItem) const
{
    if (!pItem)
        return nullptr;
    // QList::value gives null for an index out of range instead of failing.
    return m_listPanels.value(pItem->data(s_nEltIndexRole).toInt());
}

CCmnPanel* CCmnStackPanel::CurrentOrFirstPanel() const
{
    QListWidgetItem const* pItem = m_pListWidget->currentItem();
    // With no current item the first is used; an empty list gives no item and so a null panel.
    return PanelOfItem(pItem ? pItem : m_pListWidget->item(0));
}

bool CCmnStackPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    if (IsFirstLoad(pDX))
        SetWhatsThis(m_pListWidget, QStringLiteral("ListWidget"));
    const int nRows = m_pListWidget->count();
    QList<int> listEltIndexes;
    listEltIndexes.reserve(nRows);
    // Rows are visited in shown order, which after a drag differs from element order, so each
    // element is found through its item's stored index. pDX is told the list and the row so the
    // element's exchange knows where it is shown.
    for (int i = 0; i < nRows; ++i) {
        const int nElt = m_pListWidget->item(i)->data(s_nEltIndexRole).toInt();
        listEltIndexes.append(nElt);
        pDX->m_pListWidget = m_pListWidget;
        pDX->m_nListRow = i;
        // A failing element ends the exchange at once, before any reordering, so a rejected save
        // keeps the old order.
        if (!m_pStack->At(nElt)->DoDataExchange(pDX, m_listPanels.value(nElt)))
            return false;
    }
    // Example: elements A, B and C, with A dragged to the end, give rows holding 1, 2, 0. B, C and
    // A get orders 0, 1 and 2, the sort puts the stack in that order, and pages and panels are
    // moved to match.
    if (pDX->m_bSaveAndValidate) {
        for (int i = 0; i < nRows; ++i)
            m_pStack->At(listEltIndexes.at(i))->m_nOrder = i;
        m_pStack->SortByOrder();
        // Pages and panels follow their elements into the new order, so
        // that each name keeps showing its own page.
        const CCmnSlotBlocker blocker(this);
        QList<CCmnWidget*> listPages;
        QList<CCmnPanel*> listPanels;
        for (int i = 0; i < nRows; ++i) {
            CCmnWidget* pPage = m_listPages.at(listEltIndexes.at(i));
            listPages.append(pPage);
            listPanels.append(m_listPanels.at(listEltIndexes.at(i)));
            m_pStackedWidget->removeWidget(pPage);
            m_pStackedWidget->insertWidget(i, pPage);
        }
        m_listPages = listPages;
        m_listPanels = listPanels;
    }
    // After the sort, row i shows element i, so each item's stored index becomes i and its text is
    // refreshed from that element's name.
    for (int i = 0; i < nRows; ++i) {
        QListWidgetItem* pItem = m_pListWidget->item(i);
        pItem->setData(s_nEltIndexRole, i);
        pItem->setText(m_pStack->At(i)->m_strName);
    }
    // The current page is shown again without moving focus, because reinserting pages may have
    // changed which page is current.
    if (QListWidgetItem const* pCurrent = m_pListWidget->currentItem()) {
        const CCmnSlotBlocker blocker(this);
        m_pStackedWidget->setCurrentIndex(pCurrent->data(s_nEltIndexRole).toInt());
    }
    // The current row is written on load as well as on save, and it is -1 when no row is current.
    m_pStack->m_nCurrentIndex = m_pListWidget->currentRow();
    return EndDataExchange(pDX);
}

bool CCmnStackPanel::HasHelp()
{
    CCmnPanel* pPanel = CurrentOrFirstPanel();
    return pPanel && pPanel->HasHelp();
}

void CCmnStackPanel::InvokeHelp(QWidget* pParent)
{
    // Unlike HasHelp, this uses only the current item, so with no current item nothing is invoked.
    if (CCmnPanel* pPanel = PanelOfItem(m_pListWidget->currentItem()))
        pPanel->InvokeHelp(pParent);
}

void CCmnStackPanel::PlaceInitialFocus()
{
    if (CCmnPanel* pPanel = CurrentOrFirstPanel())
        pPanel->PlaceInitialFocus();
}

bool CCmnStackPanel::IsAnyWhatsThisSet() const
{
    // The panel's own widgets, such as the list, are checked first and then each element panel;
    // null entries are skipped.
    if (CCmnPanel::IsAnyWhatsThisSet())
        return true;
    for (CCmnPanel const* pPanel : m_listPanels)
        if (pPanel && pPanel->IsAnyWhatsThisSet())
            return true;
    return false;
}

void CCmnStackPanel::Slot_currentItemChanged_ListWidget(QListWidgetItem* pCurrent, QListWidgetItem* pPrevious)
{
    // When the current item becomes null, the previous item's page stays shown.
    QListWidgetItem const* pItem = pCurrent ? pCurrent : pPrevious;
    if (pItem)
        m_pStackedWidget->setCurrentIndex(pItem->data(s_nEltIndexRole).toInt());
}

void CCmnStackPanel::Slot_currentChanged_StackedWidget(int)
{
    // Blocked while the exchange renumbers pages, so focus moves only on a real page change.
    if (!AreSlotsBlocked())
        PlaceInitialFocus();
}
