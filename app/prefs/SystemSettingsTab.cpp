#include "app/prefs/SystemSettingsTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/SystemSettings.h"

#include <QBoxLayout>
#include <QGridLayout>

CSystemSettingsTab::CSystemSettingsTab(CSystemSettings* pValue, CCmnSystemSettings* pFrameworkSettings,
                                       QWidget* pParent)
    : CCmnSystemSettingsTab(pFrameworkSettings, pParent), m_pValue(pValue)
{
    // Set before the base builds its rows, so that they take their help here too.
    m_strHelpPage = QStringLiteral("CSystemSettingsTab.html");
}

void CSystemSettingsTab::CreateTabLayout()
{
    auto* pGrid = new QGridLayout;
    int nRow = 0;
    BuildControls(pGrid, nRow);

    m_pPersistTagsLabel = new CCmnLabel(QStringLiteral("Store tags:"), this);
    m_pPersistTagsComboBox = new CCmnComboBox;
    m_pPersistTagsComboBox->addItem(QStringLiteral("None"));
    m_pPersistTagsComboBox->addItem(QStringLiteral("System"));
    m_pPersistTagsComboBox->addItem(QStringLiteral("Sidecar Files"));
    SetWhatsThis(m_pPersistTagsComboBox, QStringLiteral("PersistTags"));
    m_pPersistTagsLabel->setBuddy(m_pPersistTagsComboBox);
    pGrid->addWidget(m_pPersistTagsLabel, nRow, 0);
    pGrid->addWidget(m_pPersistTagsComboBox, nRow, 1);
    ++nRow;

    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

bool CSystemSettingsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    int nPersistTags = m_pValue->m_nPersistTags;
    // A value that names no store (read from an old or damaged store) shows
    // as the default, so that accepting never writes one back.
    if (!pDX->m_bSaveAndValidate
        && (nPersistTags < CSystemSettings::PersistTagsNone || nPersistTags > CSystemSettings::PersistTagsSidecarFiles))
        nPersistTags = CSystemSettings().m_nPersistTags;
    if (!pDX->ExchangeComboBoxIndex(nPersistTags, m_pPersistTagsComboBox, ECmnDataExchangeFlags(), QString()))
        return false;
    if (pDX->m_bSaveAndValidate)
        m_pValue->m_nPersistTags = nPersistTags;
    return CCmnSystemSettingsTab::DoDataExchange(pDX);
}
