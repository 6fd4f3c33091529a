/*
 * Binds the generic list control to a TCmnNamedItemsSortedList, so widget rows and list indexes
 * stay the same order. Each user action first copies the widget's current row into the list and
 * then lets the helper change the list. Afterwards the widget is patched to match while a slot
 * blocker stops the widget's own signals from re-entering the hooks. Rename and Update may move an
 * item, so FinishMove redraws it at its new place with its tag kept. Toggling keeps at most one
 * row starred.
 */
#pragma once

#include "cmn/extras/CmnNamedItemsListCtrl.h"
#include "cmn/extras/CmnNamedItemsSortedListHelper.h"
#include "cmn/widgets/CmnListWidget.h"

// The list control over one sorted list of named items: the list's current
// index follows the widget's current row, and its tagged item is the one row
// shown with "*". A sorted list has no Up and Down buttons.
template <typename T>
class TCmnNamedItemsSortedListCtrl : public CCmnNamedItemsListCtrl, public TCmnNamedItemsSortedListHelper<T>
{
public:
    TCmnNamedItemsSortedListCtrl(QWidget* pParent, QString const& strSingular, QString const& strPlural,
                                 QString const& strNameTerm, ECmnNamedItemsFlags flags, int nItemLimit,
                                 CCmnNamedItemsListCtrlVerbs const& verbs, QLayout* pExtraLayout = nullptr)
        : CCmnNamedItemsListCtrl(pParent, flags & ~ECmnNamedItemsFlags(ECmnNamedItemsFlag::UpDownButtons), nItemLimit,
                                 verbs, pExtraLayout)
    {
        this->TCmnNamedItemsSortedListHelper<T>::m_flags = flags;
        this->SetTerms(strSingular, strPlural, strNameTerm, verbs);
    }

    // Takes a copy of the list and shows it; a list with items but no
    // current one starts at its first item.
    void Load(TCmnNamedItemsSortedList<T> const& list)
    {
        m_list.m_defaultValue = list.m_defaultValue;
        m_list.m_strDefaultItemName = list.m_strDefaultItemName;
        m_list.m_nCurrent = list.m_nCurrent;
        m_list.m_listItems = list.m_listItems;
        m_list.m_nTagged = list.m_nTagged;
        // For example, three items with current -1 start with item 0 selected.
        if (m_list.Count() > 0 && m_list.m_nCurrent == -1)
            m_list.m_nCurrent = 0;
        OnLoad();
        // Clearing and refilling the widget changes its current row, and the blocker keeps those
        // changes from reaching OnSlotCurrentRowChanged while the list is half shown.
        CCmnSlotBlocker blocker(this);
        m_pListWidget->clear();
        for (int i = 0; i < m_list.Count(); ++i)
            Widget_AddName(m_list.m_listItems.at(i).first, i == m_list.m_nTagged);
        ShowCurrentRow();
        UpdateButtons();
    }

    void OnSlotClickedAdd() override
    {
        if (AreSlotsBlocked() || !CanAdd())
            return;
        // The helper reads the list's current index, so it must match the widget's row before the
        // call.
        SyncCurrentIndex();
        const int nIndex = this->DoNew(&m_list, ParentWidget());
        if (nIndex < 0)
            return;
        CCmnSlotBlocker blocker(this);
        OnNamedItemInserted(nIndex);
        // The new row goes at the list index the helper returned, which keeps rows and indexes
        // aligned.
        Widget_InsertName(nIndex, m_list.IndexToName(nIndex), false);
        ShowCurrentRow();
        UpdateButtons();
    }

    void OnSlotClickedDelete() override
    {
        if (AreSlotsBlocked())
            return;
        SyncCurrentIndex();
        // A negative result means nothing was deleted and the widget stays as it is.
        const int nRow = this->DoDelete(&m_list, ParentWidget());
        if (nRow < 0)
            return;
        CCmnSlotBlocker blocker(this);
        Widget_DeleteRow(nRow);
        ShowCurrentRow();
        UpdateButtons();
    }

    void OnSlotClickedRename() override
    {
        if (AreSlotsBlocked())
            return;
        SyncCurrentIndex();
        // The tag is read before the helper changes the list, since the move can change which
        // index is tagged.
        const bool bWasTagged = CurrentRowIsTagged();
        FinishMove(this->DoRename(&m_list, ParentWidget()), bWasTagged);
    }

    void OnSlotClickedUpdate() override
    {
        if (AreSlotsBlocked())
            return;
        SyncCurrentIndex();
        const bool bWasTagged = CurrentRowIsTagged();
        FinishMove(this->DoUpdate(&m_list, ParentWidget()), bWasTagged);
    }

    void OnSlotCurrentRowChanged(int) override
    {
        if (AreSlotsBlocked())
            return;
        SyncCurrentIndex();
        UpdateButtons();
    }

    void OnSlotCurrentDoubleClicked(int nRow) override
    {
        if (AreSlotsBlocked())
            return;
        const ECmnNamedItemsFlags flags = CCmnNamedItemsListCtrl::m_flags;
        const bool bEdit = flags.testFlag(ECmnNamedItemsFlag::EditButton);
        // Double-click edits when Edit is offered, else renames, and does nothing when neither is.
        if (!bEdit && !flags.testFlag(ECmnNamedItemsFlag::RenameButton))
            return;
        if (nRow < 0)
            nRow = m_pListWidget->currentRow();
        // Uses the clicked row rather than the widget's current row.
        m_list.m_nCurrent = IsRow(nRow) ? nRow : -1;
        const bool bWasTagged = IsRow(nRow) && nRow == m_list.m_nTagged;
        FinishMove(bEdit ? this->DoUpdate(&m_list, ParentWidget()) : this->DoRename(&m_list, ParentWidget()),
                   bWasTagged);
    }

    void OnSlotClickedToggleTag() override
    {
        if (AreSlotsBlocked())
            return;
        CCmnSlotBlocker blocker(this);
        const int nRow = m_pListWidget->currentRow();
        // With no row current, the list's current is cleared and the tagged row, if any, is
        // redrawn still starred.
        if (!IsRow(nRow)) {
            m_list.m_nCurrent = -1;
            if (IsRow(m_list.m_nTagged))
                Widget_ReplaceName(m_list.m_nTagged, m_list.IndexToName(m_list.m_nTagged), true);
        } else if (nRow == m_list.m_nTagged) {
            // Clicking on the tagged row untags it.
            m_list.m_nTagged = -1;
            Widget_ReplaceName(nRow, m_list.IndexToName(nRow), false);
        } else {
            // Any other row takes the tag, and the old tagged row loses its "*", so at most one
            // row is starred.
            m_list.m_nCurrent = nRow;
            if (IsRow(m_list.m_nTagged))
                Widget_ReplaceName(m_list.m_nTagged, m_list.IndexToName(m_list.m_nTagged), false);
            m_list.m_nTagged = nRow;
            Widget_ReplaceName(nRow, m_list.IndexToName(nRow), true);
        }
        // The click moved focus to the button, so it goes back to the list.
        m_pListWidget->setFocus(Qt::OtherFocusReason);
        UpdateButtons();
    }

    // Lets the base UpdateButtons show the Untag caption on the tagged row.
    bool IsTagged(int nRow) override { return nRow >= 0 && nRow == m_list.m_nTagged; }

    TCmnNamedItemsSortedList<T> m_list;

protected:
    bool IsRow(int nRow) const { return nRow >= 0 && nRow < m_pListWidget->count(); }

    void SyncCurrentIndex()
    {
        const int nRow = m_pListWidget->currentRow();
        // -1 when the widget has no current row.
        m_list.m_nCurrent = IsRow(nRow) ? nRow : -1;
    }

    void ShowCurrentRow()
    {
        // An out-of-range current leaves the widget's selection alone.
        if (IsRow(m_list.m_nCurrent))
            m_pListWidget->setCurrentRow(m_list.m_nCurrent);
    }

    bool CurrentRowIsTagged() const
    {
        const int nRow = m_pListWidget->currentRow();
        return IsRow(nRow) && nRow == m_list.m_nTagged;
    }

    // The item keeps its tag and stays current at its new place.
    void FinishMove(qint64 nMoved, bool bWasTagged)
    {
        // -1 means the helper changed nothing.
        if (nMoved == -1)
            return;
        CCmnSlotBlocker blocker(this);
        const int nNew = this->MovedTo(nMoved);
        // The old row is removed before the new one is inserted; for example, when "a" in [a, m]
        // becomes "z", row 0 goes and "z" is inserted at 1, giving [m, z].
        Widget_DeleteRow(this->MovedFrom(nMoved));
        Widget_InsertName(nNew, m_list.IndexToName(nNew), bWasTagged);
        ShowCurrentRow();
        UpdateButtons();
    }
};
