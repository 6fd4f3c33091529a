/*
 * Connects a mapping record to the tab's list control. Loading turns the record's pairs into a
 * sorted named list for the control. Saving empties the record and adds the control's items back
 * in name order, so the record's stored order is not kept.
 */
#include "cmn/extras/CmnMappedFolderSettingsTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/extras/CmnMappedFolderSettings.h"
#include "cmn/extras/CmnMappedFoldersCtrl.h"

#include <QBoxLayout>

CCmnMappedFolderSettingsTab::CCmnMappedFolderSettingsTab(CCmnMappedFolderSettings* pSettings, QWidget* pParent)
    : CCmnTab(pParent, Qt::Vertical), m_pSettings(pSettings)
{
    m_strHelpPage = QStringLiteral("CCmnMappedFolderSettingsTab.html");
}

void CCmnMappedFolderSettingsTab::CreateTabLayout()
{
    m_pCtrl = new CCmnMappedFoldersCtrl(this);
    m_pCtrl->SetWhatsThisCtrl(this, QStringLiteral("MappedFolders"));
    m_pLayout->addLayout(m_pCtrl->m_pLayout);
    FinalizeLayout();
}

bool CCmnMappedFolderSettingsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        TCmnNamedItemsSortedList<QString> list;
        const int nCount = qMin(m_pSettings->m_asSourceFolders.size(), m_pSettings->m_asDestinationFolders.size());
        for (int i = 0; i < nCount; ++i)
            list.Add(m_pSettings->m_asSourceFolders.at(i), m_pSettings->m_asDestinationFolders.at(i));
        m_pCtrl->Load(list);
    } else {
        m_pSettings->Clear();
        for (auto const& item : qAsConst(m_pCtrl->m_list.m_listItems))
            m_pSettings->AddMapping(item.first, item.second);
    }
    return EndDataExchange(pDX);
}
