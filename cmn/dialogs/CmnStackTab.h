#pragma once

#include "cmn/dialogs/CmnPanelTab.h"

class CCmnStack;

// A stack panel as a tab of a tab dialog, over a stack it does not own.
class CCmnStackTab : public CCmnPanelTab
{
    Q_OBJECT
public:
    CCmnStackTab(CCmnStack* pStack, QWidget* pParent);

    void CreateTabLayout() override;

    CCmnStack* m_pStack;
};
