/*
 * Specializes the sorted list control for folder mappings: Add, Delete and Edit buttons, the last
 * two with their own captions, no item limit, and editing through the mapping dialog.
 */
#include "cmn/extras/CmnMappedFoldersCtrl.h"

#include "cmn/extras/CmnMappedFolderDialog.h"

namespace {

CCmnNamedItemsListCtrlVerbs MappingVerbs()
{
    CCmnNamedItemsListCtrlVerbs verbs;
    verbs.m_strDelete = QStringLiteral("Discard");
    verbs.m_strEdit = QStringLiteral("Update");
    return verbs;
}

} // namespace

CCmnMappedFoldersCtrl::CCmnMappedFoldersCtrl(QWidget* pParent)
    : TCmnNamedItemsSortedListCtrl<QString>(pParent, QStringLiteral("Folder Mapping"), QStringLiteral("Folder Mappings"),
                                            QStringLiteral("NAME"),
                                            ECmnNamedItemsFlag::AddButton | ECmnNamedItemsFlag::DeleteButton
                                                | ECmnNamedItemsFlag::EditButton,
                                            -1, MappingVerbs())
{
}

CCmnGetStringDialog* CCmnMappedFoldersCtrl::AllocDialog(QString* pstrValue, QWidget* pParent) const
{
    // The value pointer becomes the dialog's destination string, so an accepted dialog writes
    // straight into the item's destination.
    return new CCmnMappedFolderDialog(pstrValue, pParent);
}

void CCmnMappedFoldersCtrl::CustomizeDialog(CCmnGetStringDialog* pDialog, QString const& strName, QString const&,
                                            bool bNew) const
{
    // The source is shown in the dialog's own value box.
    pDialog->m_strPrompt = QStringLiteral("From:");
    // A new mapping starts with an empty source box.
    if (!bNew)
        pDialog->m_strValue = strName;
}
