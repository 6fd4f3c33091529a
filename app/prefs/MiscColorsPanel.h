#pragma once

// The "Link Colors" entry of the preferences' Style tab, and the panel of
// the advanced settings, which have no controls yet.

#include "cmn/dialogs/CmnPanel.h"

class CCmnColorButton;
class CMiscAdvSettings;
class CMiscColors;

class CMiscColorsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CMiscColorsPanel(QString const& strHelpPage, CMiscColors* pColors, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CMiscColors* m_pColors;
    CCmnColorButton* m_pLinkNormalButton = nullptr;
    CCmnColorButton* m_pLinkVisitedButton = nullptr;
    CCmnColorButton* m_pLinkFocusButton = nullptr;
    CCmnColorButton* m_pLinkHoverButton = nullptr;
    CCmnColorButton* m_pLinkActiveButton = nullptr;
};

class CMiscAdvSettingsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CMiscAdvSettingsPanel(CMiscAdvSettings* pSettings, QVBoxLayout* pLayout, QObject* pParent);

    CMiscAdvSettings* m_pSettings;
};
