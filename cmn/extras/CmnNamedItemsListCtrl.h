#pragma once

#include "cmn/extras/CmnNamedItemsTerminology.h"
#include "cmn/widgets/CmnCtrl.h"

class CCmnListWidget;
class CCmnPushButton;
class QListWidgetItem;

// A list of named items beside a column of buttons (Add, Delete, Edit,
// Rename, Up, Down and a Tag toggle, each optional). It keeps the buttons'
// state and captions in step and turns clicks and double-clicks into the
// operations its subclass defines. A row shows the item's name with "*"
// when it is tagged, and keeps the plain name as its user data.
class CCmnNamedItemsListCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    CCmnNamedItemsListCtrl(QWidget* pParent, ECmnNamedItemsFlags flags, int nItemLimit,
                           CCmnNamedItemsListCtrlVerbs const& verbs, QLayout* pExtraLayout = nullptr);

    // Keys made of the key and a fixed suffix per widget.
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const override;

    virtual void OnSlotClickedAdd() = 0;
    virtual void OnSlotClickedDelete() = 0;
    virtual void OnSlotClickedRename() = 0;
    virtual void OnSlotClickedUpdate() = 0;
    virtual void OnSlotCurrentRowChanged(int nRow) = 0;
    virtual void OnSlotCurrentDoubleClicked(int nRow) = 0;
    virtual void OnSlotClickedMoveUp();
    virtual void OnSlotClickedMoveDown();
    virtual void OnSlotClickedToggleTag();
    virtual void OnLoad();
    virtual void OnNamedItemInserted(int nIndex);
    virtual void OnNamedItemInserted(QString const& strName);
    virtual bool IsTagged(int nRow);
    virtual bool CanAdd() const;

    void UpdateButtons();
    void Widget_AddName(QString const& strName, bool bTagged);
    void Widget_InsertName(int nRow, QString const& strName, bool bTagged);
    void Widget_ReplaceName(int nRow, QString const& strName, bool bTagged);
    // The row's plain name; empty (and nothing removed) for a missing row.
    QString Widget_DeleteRow(int nRow);
    QString DecoratedName(QString const& strName, bool bTagged) const;
    // The widget's parent, over which the dialogs are shown.
    QWidget* ParentWidget() const;

    ECmnNamedItemsFlags m_flags;
    int m_nItemLimit;
    CCmnNamedItemsListCtrlVerbs m_verbsCtrl;
    CCmnListWidget* m_pListWidget = nullptr;
    CCmnPushButton* m_pAddButton = nullptr;
    CCmnPushButton* m_pDeleteButton = nullptr;
    CCmnPushButton* m_pEditButton = nullptr;
    CCmnPushButton* m_pRenameButton = nullptr;
    CCmnPushButton* m_pUpButton = nullptr;
    CCmnPushButton* m_pDownButton = nullptr;
    CCmnPushButton* m_pTagButton = nullptr;

public slots:
    void Slot_clicked_Add();
    void Slot_clicked_Delete();
    void Slot_clicked_Rename();
    void Slot_clicked_Update();
    void Slot_clicked_MoveUp();
    void Slot_clicked_MoveDown();
    void Slot_currentRowChanged(int nRow);
    void Slot_itemDoubleClicked(QListWidgetItem* pItem);
    void Slot_clicked_ToggleTag();
};
