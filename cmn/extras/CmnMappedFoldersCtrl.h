#pragma once

#include "cmn/extras/CmnNamedItemsSortedListCtrl.h"

// The folder mappings as a sorted list: the source folder names an item, the
// destination folder is its value, and both are edited in one dialog.
class CCmnMappedFoldersCtrl : public TCmnNamedItemsSortedListCtrl<QString>
{
public:
    explicit CCmnMappedFoldersCtrl(QWidget* pParent);

    CCmnGetStringDialog* AllocDialog(QString* pstrValue, QWidget* pParent) const override;
    void CustomizeDialog(CCmnGetStringDialog* pDialog, QString const& strName, QString const& strPrompt,
                         bool bNew) const override;
};
