#pragma once

// The "System" tab of the preferences: the framework's system settings and,
// below them, where the tags of individuals are kept.

#include "cmn/dialogs/CmnSystemSettingsTab.h"

class CSystemSettings;

class CSystemSettingsTab : public CCmnSystemSettingsTab
{
    Q_OBJECT
public:
    CSystemSettingsTab(CSystemSettings* pValue, CCmnSystemSettings* pFrameworkSettings, QWidget* pParent);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CSystemSettings* m_pValue;
    CCmnLabel* m_pPersistTagsLabel = nullptr;
    CCmnComboBox* m_pPersistTagsComboBox = nullptr;
};
