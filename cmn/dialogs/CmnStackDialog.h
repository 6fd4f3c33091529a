#pragma once

#include "cmn/dialogs/CmnPanelDialog.h"
#include "cmn/settings/CmnStack.h"

// Edits its own copy of a stack in a stack panel; the caller fills the
// stack before the run and takes it back after an accepted one.
class CCmnStackDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    CCmnStackDialog(QString const& strHelpPage, QWidget* pParent);
    ~CCmnStackDialog() override;

    int DoModal();

    CCmnStack m_stack;
};
