#pragma once

// Footnotes as a whole in one form: a master switch and one group per kind
// of reference. The application shows the per-kind reference styles instead
// and never builds this panel.

#include "cmn/dialogs/CmnPanel.h"

class CCmnCheckBox;
class CCmnColorButton;
class CCmnComboBox;
class CCmnLabel;
class CFootnoteStyles;

class CFootnoteStylesPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CFootnoteStylesPanel(CFootnoteStyles* pStyles, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // The controls of one kind's group box.
    struct SKindControls
    {
        CCmnCheckBox* m_pTabularCheckBox = nullptr;
        CCmnLabel* m_pNumberingLabel = nullptr;
        CCmnComboBox* m_pNumberingComboBox = nullptr;
        CCmnLabel* m_pColorLabel = nullptr;
        CCmnColorButton* m_pColorButton = nullptr;
    };

    CFootnoteStyles* m_pStyles;
    CCmnCheckBox* m_pEnabledCheckBox = nullptr;
    SKindControls m_notes;
    SKindControls m_citations;
    SKindControls m_multimedia;
};
