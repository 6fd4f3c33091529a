/*
 * Shows the settings' folder list in a sorted list control on a settings tab and copies it back on
 * save. Loading turns each "/" path into native separators and gives each item the value 0, since
 * only names carry data; saving refills the settings from the control's items, in their sorted
 * order, back in "/" form. DoDataExchange reads m_pCtrl, so CreateTabLayout must have run first.
 */
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettingsTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFoldersCtrl.h"

#include <QBoxLayout>
#include <QDir>

CCmnSecurityScopedBookmarkedFolderSettingsTab::CCmnSecurityScopedBookmarkedFolderSettingsTab(
    CCmnSecurityScopedBookmarkedFolderSettings* pSettings, QWidget* pParent)
    : CCmnTab(pParent, Qt::Vertical), m_pSettings(pSettings)
{
    m_strHelpPage = QStringLiteral("CCmnSecurityScopedBookmarkedFolderSettingsTab.html");
}

void CCmnSecurityScopedBookmarkedFolderSettingsTab::CreateTabLayout()
{
    m_pCtrl = new CCmnSecurityScopedBookmarkedFoldersCtrl(this);
    m_pCtrl->SetWhatsThisCtrl(this, QStringLiteral("BookmarkedFolders"));
    m_pLayout->addLayout(m_pCtrl->m_pLayout);
    FinalizeLayout();
}

bool CCmnSecurityScopedBookmarkedFolderSettingsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        TCmnNamedItemsSortedList<int> list;
        for (QString const& strFolder : qAsConst(m_pSettings->m_asFolders))
            list.Add(QDir::toNativeSeparators(strFolder), 0);
        m_pCtrl->Load(list);
    } else {
        // Cleared first, so a folder discarded in the control is also dropped from the settings.
        m_pSettings->m_asFolders.clear();
        for (auto const& item : qAsConst(m_pCtrl->m_list.m_listItems))
            m_pSettings->m_asFolders.append(QDir::fromNativeSeparators(item.first));
    }
    return EndDataExchange(pDX);
}
