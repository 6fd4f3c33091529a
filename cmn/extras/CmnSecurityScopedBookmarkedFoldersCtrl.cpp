/*
 * A list of accessible folders with only Add and Discard buttons, where Add picks a folder in a
 * folder chooser instead of asking for a typed name. The path comes back in native separators.
 */
#include "cmn/extras/CmnSecurityScopedBookmarkedFoldersCtrl.h"

#include "cmn/platform/CmnFolderAccess.h"

#include <QDir>

namespace {

CCmnNamedItemsListCtrlVerbs FolderVerbs()
{
    // Only the delete verb changes, so that button, its title and its question say "Discard".
    CCmnNamedItemsListCtrlVerbs verbs;
    verbs.m_strDelete = QStringLiteral("Discard");
    return verbs;
}

} // namespace

CCmnSecurityScopedBookmarkedFoldersCtrl::CCmnSecurityScopedBookmarkedFoldersCtrl(QWidget* pParent)
    : TCmnNamedItemsSortedListCtrl<int>(pParent, QStringLiteral("Accessible Folder"),
                                        QStringLiteral("Accessible Folders"), QStringLiteral("NAME"),
                                        ECmnNamedItemsFlag::AddButton | ECmnNamedItemsFlag::DeleteButton, -1,
                                        FolderVerbs())
{
}

bool CCmnSecurityScopedBookmarkedFoldersCtrl::InitializeWithoutNamingDialog(QString* pstrName, int*,
                                                                            QWidget* pParent) const
{
    // Returns true in every case, so the naming dialog never shows; a cancelled chooser leaves the
    // name empty, which the add path takes as cancelled, so nothing is added.
    const QString strFolder = CmnChooseFolder(pParent, QStringLiteral("Add Accessible Folder"), QString());
    if (!strFolder.isEmpty())
        *pstrName = QDir::toNativeSeparators(strFolder);
    return true;
}
