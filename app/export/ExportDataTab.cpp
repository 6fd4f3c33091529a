/*
 * Builds the content rows shared by the data export tabs into a grid the caller supplies, and
 * exchanges them through references the caller passes in. The include-all check box is wired to
 * enable or disable the other rows.
 */
#include "app/export/ExportDataTab.h"

#include "app/prefs/OptionComboBoxes.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"

#include <QGridLayout>

CExportDataTab::CExportDataTab(QString const& strHelpPage, QGridLayout* pGrid, QWidget* pParent)
    : CExportTab(pParent)
{
    m_strHelpPage = strHelpPage;
    // Each check box spans both columns of its row.
    auto checkBox = [this, pGrid](int nRow, QString const& strText, char const* pszKey) {
        CCmnCheckBox* pBox = NewCheckBox(strText, QLatin1String(pszKey));
        pGrid->addWidget(pBox, nRow, 0, 1, 2);
        return pBox;
    };
    m_pIncludeAllDataCheckBox = checkBox(0, tr("Include all available data for each individual"), "IncludeAllData");
    m_pIncludeNotesCheckBox = checkBox(1, tr("Include notes"), "IncludeNoteStructures");
    m_pIncludeCitationsCheckBox = checkBox(2, tr("Include citations"), "IncludeSourceCitations");
    m_pIncludeMultimediaCheckBox = checkBox(3, tr("Include multimedia"), "IncludeMultimediaLinks");
    m_pIncludeEventsLabel = new CCmnLabel(tr("Include events:"), this);
    m_pIncludeEventsComboBox = GedCreateEventsToIncludeComboBox(nullptr);
    m_pIncludeEventsLabel->setBuddy(m_pIncludeEventsComboBox);
    SetWhatsThis(m_pIncludeEventsComboBox, QStringLiteral("IncludeEvents"));
    // The events label and combo take row 4, after the four check boxes in rows 0 to 3.
    pGrid->addWidget(m_pIncludeEventsLabel, 4, 0);
    pGrid->addWidget(m_pIncludeEventsComboBox, 4, 1);
    // The other rows stay enabled until this box first changes state.
    connect(m_pIncludeAllDataCheckBox, &QCheckBox::stateChanged, this,
            &CExportDataTab::Slot_stateChanged_IncludeAllData);
}

// The caller's variables are exchanged in place, so the caller chooses which option fields they
// are; this method always returns true.
bool CExportDataTab::ExchangeDataRows(CCmnDataExchange* pDX, bool& bAllData, bool& bNotes, bool& bCitations,
                                      bool& bMultimedia, int& nEvents)
{
    pDX->ExchangeCheck(bAllData, m_pIncludeAllDataCheckBox, QString());
    pDX->ExchangeCheck(bNotes, m_pIncludeNotesCheckBox, QString());
    pDX->ExchangeCheck(bCitations, m_pIncludeCitationsCheckBox, QString());
    pDX->ExchangeCheck(bMultimedia, m_pIncludeMultimediaCheckBox, QString());
    pDX->ExchangeComboBoxIndex(nEvents, m_pIncludeEventsComboBox, ECmnDataExchangeFlags(), QString());
    return true;
}

void CExportDataTab::Slot_stateChanged_IncludeAllData(int nState)
{
    // Only the fully checked state disables the rows; any other state leaves them editable.
    bool const fEditable = nState != Qt::Checked;
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pIncludeNotesCheckBox),
                             static_cast<QWidget*>(m_pIncludeCitationsCheckBox),
                             static_cast<QWidget*>(m_pIncludeMultimediaCheckBox),
                             static_cast<QWidget*>(m_pIncludeEventsLabel),
                             static_cast<QWidget*>(m_pIncludeEventsComboBox)})
        pWidget->setEnabled(fEditable);
}
