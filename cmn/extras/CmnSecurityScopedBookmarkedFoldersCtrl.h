#pragma once

#include "cmn/extras/CmnNamedItemsSortedListCtrl.h"

// The accessible folders as a sorted list of folder paths (in native
// separators); a folder is added by choosing it, never by typing its name.
class CCmnSecurityScopedBookmarkedFoldersCtrl : public TCmnNamedItemsSortedListCtrl<int>
{
public:
    explicit CCmnSecurityScopedBookmarkedFoldersCtrl(QWidget* pParent);

    bool InitializeWithoutNamingDialog(QString* pstrName, int* pnValue, QWidget* pParent) const override;
};
