#pragma once

#include "cmn/dialogs/CmnEnumSelectDialog.h"

class CCmnListWidget;
class QListWidgetItem;

// The selection dialog with the entries in a list; a double click accepts.
class CCmnEnumListSelectDialog : public CCmnEnumSelectDialog
{
    Q_OBJECT
public:
    explicit CCmnEnumListSelectDialog(QWidget* pParent);

    void CreateItemControls() override;
    void LayoutItemControls(QBoxLayout* pLayout) override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CCmnListWidget* m_pListWidget;

public slots:
    void Slot_currentRowChanged_ListWidget(int nRow);
    void Slot_itemDoubleClicked_ListWidget(QListWidgetItem* pItem);

protected:
    void SelectIndex(int nIndex) override;
};
