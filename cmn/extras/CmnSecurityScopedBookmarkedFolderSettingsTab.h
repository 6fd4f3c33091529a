/*
 * A settings tab editing the folders of the settings object it is given; m_pCtrl stays null until
 * CreateTabLayout builds the list control.
 */
#pragma once

#include "cmn/dialogs/CmnTab.h"

class CCmnSecurityScopedBookmarkedFolderSettings;
class CCmnSecurityScopedBookmarkedFoldersCtrl;

// The accessible folders on a settings tab; saving writes them sorted.
class CCmnSecurityScopedBookmarkedFolderSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    CCmnSecurityScopedBookmarkedFolderSettingsTab(CCmnSecurityScopedBookmarkedFolderSettings* pSettings,
                                                  QWidget* pParent);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CCmnSecurityScopedBookmarkedFolderSettings* m_pSettings;
    CCmnSecurityScopedBookmarkedFoldersCtrl* m_pCtrl = nullptr;
};
