#pragma once

#include "cmn/widgets/CmnAutomaticOrCustomPanel.h"

// A panel whose controls show the custom value while "Customize" is ticked
// and the automatic value otherwise. What was typed is kept as the custom
// value when "Customize" is cleared, for a later return to it.
class CCmnAutomaticOrCustomChoicePanel : public CCmnAutomaticOrCustomPanel
{
    Q_OBJECT
public:
    using CCmnAutomaticOrCustomPanel::CCmnAutomaticOrCustomPanel;

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    void OnCustomStateChanged(bool bCustom) override;

    // Exchanges the custom value when bCustom, else the automatic one;
    // saving without bCustom writes nothing.
    virtual bool ExchangeChoice(CCmnDataExchange* pDX, bool bCustom) = 0;
};
