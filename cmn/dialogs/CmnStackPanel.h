#pragma once

#include <QList>

#include "cmn/dialogs/CmnPanel.h"

class CCmnListWidget;
class CCmnStack;
class CCmnStackedWidget;
class CCmnWidget;
class QListWidgetItem;

// The editor of a stack: the records' names in a list on the left, the
// panel of the selected record on the right. In a reorderable stack the
// names can be dragged into a new order, which saving writes back.
class CCmnStackPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // Each list item keeps the position of its element, as built, under this role.
    static const int s_nEltIndexRole = Qt::UserRole + 101;

    CCmnStackPanel(CCmnStack* pStack, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    bool HasHelp() override;
    void InvokeHelp(QWidget* pParent) override;
    void PlaceInitialFocus() override;
    bool IsAnyWhatsThisSet() const override;

    CCmnStack* m_pStack;
    CCmnListWidget* m_pListWidget;
    CCmnStackedWidget* m_pStackedWidget;
    QList<CCmnWidget*> m_listPages;
    QList<CCmnPanel*> m_listPanels;

public slots:
    void Slot_currentItemChanged_ListWidget(QListWidgetItem* pCurrent, QListWidgetItem* pPrevious);
    void Slot_currentChanged_StackedWidget(int nIndex);

private:
    // The panel of the item, through its element position; null when none.
    CCmnPanel* PanelOfItem(QListWidgetItem const* pItem) const;
    // The current item's panel, or the first item's when none is current.
    CCmnPanel* CurrentOrFirstPanel() const;
};
