#pragma once

#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/dialogs/CmnPanel.h"

// A dialog showing exactly one panel, to which it forwards exchange, help
// and initial focus. The dialog owns the panel.
class CCmnPanelDialog : public TCmnPanelHost<CCmnDialogEx>
{
    Q_OBJECT
public:
    explicit CCmnPanelDialog(QWidget* pParent);

    // Also gives the dialog its Help button and context help as the panel asks.
    void SetPanel(CCmnPanel* pPanel) override;
};
