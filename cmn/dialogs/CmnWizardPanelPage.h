#pragma once

#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnWizardPageEx.h"

// A wizard page showing one panel, to which it forwards exchange, help and
// initial focus.
class CCmnWizardPanelPage : public TCmnPanelHost<CCmnWizardPageEx>
{
    Q_OBJECT
public:
    explicit CCmnWizardPanelPage(QWidget* pParent = nullptr);
};
