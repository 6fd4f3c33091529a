#pragma once

#include "cmn/dialogs/CmnTab.h"

class CCmnMappedFolderSettings;
class CCmnMappedFoldersCtrl;

// The folder mappings on a settings tab; saving writes them sorted by source.
class CCmnMappedFolderSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    CCmnMappedFolderSettingsTab(CCmnMappedFolderSettings* pSettings, QWidget* pParent);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CCmnMappedFolderSettings* m_pSettings;
    CCmnMappedFoldersCtrl* m_pCtrl = nullptr;
};
