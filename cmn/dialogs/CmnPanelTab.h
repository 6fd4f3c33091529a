#pragma once

#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnTab.h"

// A tab showing exactly one panel, to which it forwards exchange, help and
// initial focus. The deriving tab builds the panel in CreateTabLayout.
class CCmnPanelTab : public TCmnPanelHost<CCmnTab>
{
    Q_OBJECT
public:
    CCmnPanelTab(QWidget* pParent, Qt::Orientation eOrientation);
};
