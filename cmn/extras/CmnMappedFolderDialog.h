#pragma once

#include "cmn/dialogs/CmnGetStringDialog.h"

class CCmnLineEdit;
class CCmnPushButton;

// Edits one folder mapping: the source folder in the dialog's own value, the
// destination folder in the caller's string. The destination may be typed or
// chosen; in a sandbox it can only be chosen.
class CCmnMappedFolderDialog : public CCmnGetStringDialog
{
    Q_OBJECT
public:
    CCmnMappedFolderDialog(QString* pstrDestination, QWidget* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    QString* m_pstrDestination;
    CCmnLineEdit* m_pDestinationEdit;
    CCmnPushButton* m_pSelectButton;

public slots:
    void Slot_clicked_DestDir();
};
