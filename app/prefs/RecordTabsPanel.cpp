/*
 * Builds the record-tabs check boxes and exchanges them bit by bit with a CRecordTabs. Bit i of
 * m_uFlags belongs to box i, and in tri-state mode bit i of m_uIndet marks the partly checked
 * state. The preferences tab wraps a two-state panel over the record it is given. The dialog wraps
 * a tri-state panel over its own m_recordTabs.
 */
#include "app/prefs/RecordTabsPanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "ged/settings/MiscSettings.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// This is the index of "LDS data" in the label table, so its flag is bit 2^5.
const int s_nLdsBit = 5;

} // namespace

CRecordTabsPanel::CRecordTabsPanel(QString const& strHelpPage, CRecordTabs* pRecordTabs, bool fTriState,
                                   QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pRecordTabs(pRecordTabs), m_fTriState(fTriState)
{
    m_strHelpPage = strHelpPage;

    auto* pGrid = new QGridLayout;
    pGrid->setColumnStretch(2, 1);
    for (int i = 0; i < CRecordTabs::s_nTabCount; ++i) {
        auto* pCheckBox = new CCmnCheckBox(TabLabel(i));
        SetWhatsThis(pCheckBox, QStringLiteral("Tabs"));
        pCheckBox->setTristate(m_fTriState);
        // The boxes fill two columns row by row: box 5 goes to row 2, column 1, and box 12, the
        // thirteenth, sits alone on row 6. Column 2 takes the spare width.
        pGrid->addWidget(pCheckBox, i / 2, i % 2);
        m_apCheckBoxes[i] = pCheckBox;
    }
    // The LDS tabs are hidden while the LDS features are off, whatever the
    // bit says; the bit still travels so that it is kept.
    m_apCheckBoxes[s_nLdsBit]->setEnabled(s_bLDSSpecificsEnabled);
    m_pLayout->addLayout(pGrid);
    m_pInitialFocusWidget = m_apCheckBoxes[0];
}

QString CRecordTabsPanel::TabLabel(int nBit)
{
    static char const* const aszLabels[CRecordTabs::s_nTabCount] = {
        "Chronology", "Family charts", "Pedigrees", "Descendants charts", "Events/attributes",
        "LDS data",   "Gallery",       "Multimedia", "Citations",         "Notes",
        "GEDCOM text", "GEDCOM fields", "GEDCOM xrefs",
    };
    // Any bit outside the tab count gets an empty label.
    return nBit >= 0 && nBit < CRecordTabs::s_nTabCount ? QString::fromLatin1(aszLabels[nBit]) : QString();
}

bool CRecordTabsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    for (int i = 0; i < CRecordTabs::s_nTabCount; ++i) {
        const quint32 uBit = quint32(1) << i;
        const bool fOK = m_fTriState
                             ? pDX->ExchangeTriStateFlagsInt(m_pRecordTabs->m_uFlags, m_pRecordTabs->m_uIndet, uBit,
                                                             m_apCheckBoxes[i], QString())
                             : pDX->ExchangeCheckFlagInt(m_pRecordTabs->m_uFlags, uBit, m_apCheckBoxes[i], QString());
        // The first failing bit stops the exchange, so later bits are left as they were.
        if (!fOK)
            return false;
    }
    return EndDataExchange(pDX);
}

CRecordTabsTab::CRecordTabsTab(QString const& strHelpPage, CRecordTabs* pRecordTabs, QWidget* pParent)
    : CCmnPanelTab(pParent, Qt::Vertical), m_strPanelHelpPage(strHelpPage), m_pRecordTabs(pRecordTabs)
{
    m_strHelpPage = strHelpPage;
}

void CRecordTabsTab::CreateTabLayout()
{
    auto* pPanelLayout = new QVBoxLayout;
    m_pLayout->addLayout(pPanelLayout);
    // The layout is added before the panel is built so that the panel fills it, and the stretch
    // added after it keeps the boxes at the top.
    SetPanel(new CRecordTabsPanel(m_strPanelHelpPage, m_pRecordTabs, false, pPanelLayout, this));
    pPanelLayout->addStretch(1);
    FinalizeLayout();
}

CRecordTabsDialog::CRecordTabsDialog(QWidget* pParent)
    : CCmnPanelDialog(pParent)
{
    SetPanel(new CRecordTabsPanel(QStringLiteral("CRecordTabsDialog.html"), &m_recordTabs, true, m_pMainLayout,
                                  this));
}
