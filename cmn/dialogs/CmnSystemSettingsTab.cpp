/*
 * A tab editing a CCmnSystemSettings object that it does not own. CreateTabLayout puts three grid
 * rows (date format, measurement units and a reset button) above a stretch, and DoDataExchange
 * moves the two combo values between the controls and the settings. The reset button clears the
 * remembered "Don't Ask Again" answers in that object at once, outside the exchange.
 */
#include "cmn/dialogs/CmnSystemSettingsTab.h"

#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateControls.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnPushButton.h"

#include <QBoxLayout>
#include <QGridLayout>

CCmnSystemSettingsTab::CCmnSystemSettingsTab(CCmnSystemSettings* pSettings, QWidget* pParent)
    : CCmnTab(pParent, Qt::Vertical), m_pSettings(pSettings)
{
    m_strHelpPage = QStringLiteral("CCmnSystemSettingsTab.html");
}

void CCmnSystemSettingsTab::CreateTabLayout()
{
    auto* pGrid = new QGridLayout;
    int nRow = 0;
    BuildControls(pGrid, nRow);
    m_pLayout->addLayout(pGrid);
    // The stretch keeps the grid at the top of the tab when the tab is taller than its controls.
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

void CCmnSystemSettingsTab::BuildControls(QGridLayout* pGrid, int& nRow)
{
    m_pDateFormatLabel = new CCmnLabel(tr("Date format:"), this);
    // The combo is created without a parent; it gets the tab once the grid is installed through
    // FinalizeLayout.
    m_pDateFormatComboBox =
        CmnCreateDateFormatComboBox(CCmnDate::InputFormats(), true, false, CCmnDate::Today(), nullptr);
    m_pDateFormatLabel->setBuddy(m_pDateFormatComboBox);
    SetWhatsThis(m_pDateFormatComboBox, QStringLiteral("DateFormat"));
    pGrid->addWidget(m_pDateFormatLabel, nRow, 0);
    pGrid->addWidget(m_pDateFormatComboBox, nRow, 1);
    // nRow is advanced after each row, so a caller can add more rows below these three.
    ++nRow;

    m_pMeasurementUnitLabel = new CCmnLabel(QStringLiteral("Measurement units:"), this);
    m_pMeasurementUnitComboBox = CmnCreateMeasurementUnitComboBox(nullptr, 0, QString(), this);
    m_pMeasurementUnitLabel->setBuddy(m_pMeasurementUnitComboBox);
    SetWhatsThis(m_pMeasurementUnitComboBox, QStringLiteral("MeasurementUnit"));
    pGrid->addWidget(m_pMeasurementUnitLabel, nRow, 0);
    pGrid->addWidget(m_pMeasurementUnitComboBox, nRow, 1);
    ++nRow;

    m_pResetMessagePromptsButton = new CCmnPushButton(QStringLiteral("Reset \"Don't Ask Again\" Prompts"), this);
    SetWhatsThis(m_pResetMessagePromptsButton, QStringLiteral("ResetMessagePrompts"));
    connect(m_pResetMessagePromptsButton, &QPushButton::clicked, this,
            &CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts);
    // The button has no label and sits in column 1, under the combos.
    pGrid->addWidget(m_pResetMessagePromptsButton, nRow, 1);
    ++nRow;
}

bool CCmnSystemSettingsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    // Each step returns false as soon as it fails, so the controls after a failing one are not
    // exchanged.
    if (!pDX->ExchangeComboBoxText(m_pSettings->m_strInputDateFormat, m_pDateFormatComboBox,
                                   ECmnDataExchangeFlag::ByItemData, QString()))
        return false;
    if (!CmnExchangeMeasurementUnitComboBox(pDX, &m_pSettings->m_nMeasurementUnits, m_pMeasurementUnitComboBox,
                                            QString()))
        return false;
    return EndDataExchange(pDX);
}

void CCmnSystemSettingsTab::Slot_clicked_ResetMessagePrompts(bool)
{
    // The hash is cleared right away in the settings object this tab edits, not during the
    // exchange. The box that follows only informs, and its empty title gives the application
    // title.
    m_pSettings->m_hashDontAskAgainResults.clear();
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, this, QString(),
                                  QStringLiteral("The \"Don't Ask Again\" preferences will now be reset to their "
                                                 "defaults."));
}
