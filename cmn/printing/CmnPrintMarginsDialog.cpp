/*
 * Shows print margins for editing: two check boxes, then a labelled metric row for each margin in
 * a grid added to the dialog's main layout. Data exchange moves values between m_margins and the
 * controls. A failed exchange stops before EndDataExchange. UpdateControls runs after the controls
 * are built and again whenever either box changes, so the enabled state follows the boxes.
 */
#include "cmn/printing/CmnPrintMarginsDialog.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnMetricWidget.h"

#include <QGridLayout>

CCmnPrintMarginsDialog::CCmnPrintMarginsDialog(CCmnPrintMargins const& margins, QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_margins(margins)
{
    CreateControls();
}

// This form edits default-constructed margins.
CCmnPrintMarginsDialog::CCmnPrintMarginsDialog(QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
{
    CreateControls();
}

CCmnPrintMarginsDialog::~CCmnPrintMarginsDialog() = default;

void CCmnPrintMarginsDialog::CreateControls()
{
    setWindowTitle(QStringLiteral("Margins"));
    // The help page and each control's what's-this key are plain names passed to the dialog base.
    m_strHelpPage = QStringLiteral("CCmnPrintMarginsDialog.html");

    auto* pGrid = new QGridLayout;
    m_pCheckBox_UseDefault = new CCmnCheckBox(QStringLiteral("Use printer default margins"), this);
    SetWhatsThis(m_pCheckBox_UseDefault, QStringLiteral("UsePrinterDefaults"));
    pGrid->addWidget(m_pCheckBox_UseDefault, 0, 0, 1, 2);
    m_pCheckBox_UseFullPage = new CCmnCheckBox(QStringLiteral("Full page"), this);
    SetWhatsThis(m_pCheckBox_UseFullPage, QStringLiteral("UseFullPage"));
    pGrid->addWidget(m_pCheckBox_UseFullPage, 1, 0, 1, 2);

    // The label becomes the metric widget's buddy, so its mnemonic focuses the field. All four
    // rows share one what's-this key.
    auto addRow = [&](int nRow, QString const& strLabel, CCmnLabel*& pLabel, CCmnMetricWidget*& pMetric) {
        pLabel = new CCmnLabel(strLabel, this);
        pMetric = new CCmnMetricWidget(this);
        pLabel->setBuddy(pMetric);
        SetWhatsThis(pMetric, QStringLiteral("LeftRightTopBottom"));
        pGrid->addWidget(pLabel, nRow, 0);
        pGrid->addWidget(pMetric, nRow, 1);
    };
    // Rows 2 to 5 follow the two check boxes in rows 0 and 1.
    addRow(2, QStringLiteral("Left:"), m_pLabel_Left, m_pMetric_Left);
    addRow(3, QStringLiteral("Right:"), m_pLabel_Right, m_pMetric_Right);
    addRow(4, QStringLiteral("Top:"), m_pLabel_Top, m_pMetric_Top);
    addRow(5, QStringLiteral("Bottom:"), m_pLabel_Bottom, m_pMetric_Bottom);
    m_pMainLayout->addLayout(pGrid);

    connect(m_pCheckBox_UseDefault, &QCheckBox::stateChanged, this,
            &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault);
    connect(m_pCheckBox_UseFullPage, &QCheckBox::stateChanged, this,
            &CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage);
    // Runs after every control exists, because UpdateControls uses all of them.
    UpdateControls();
}

void CCmnPrintMarginsDialog::UpdateControls()
{
    // Example: with full page ticked, the default box and all rows are disabled. With only the
    // default box ticked, that box stays enabled and the rows are disabled.
    const bool bFullPage = m_pCheckBox_UseFullPage->isChecked();
    m_pCheckBox_UseDefault->setEnabled(!bFullPage);
    const bool bRows = !bFullPage && !m_pCheckBox_UseDefault->isChecked();
    // A member pointer is null until CreateControls sets it, so this loop needs the constructor to
    // have run it.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ m_pLabel_Left, m_pMetric_Left, m_pLabel_Right,
                                                             m_pMetric_Right, m_pLabel_Top, m_pMetric_Top,
                                                             m_pLabel_Bottom, m_pMetric_Bottom })
        pWidget->setEnabled(bRows);
}

// The new state is read from the boxes themselves, so the argument is not used.
void CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseDefault(int)
{
    UpdateControls();
}

void CCmnPrintMarginsDialog::Slot_stateChanged_CheckBox_UseFullPage(int)
{
    UpdateControls();
}

bool CCmnPrintMarginsDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    // The || chain stops at the first exchange that fails. Later fields are not exchanged then,
    // and the dialog is not ended.
    if (!pDX->ExchangeCheck(m_margins.m_bUsePrinterDefaultMargins, m_pCheckBox_UseDefault, QString())
        || !pDX->ExchangeCheck(m_margins.m_bFullPage, m_pCheckBox_UseFullPage, QString())
        || !m_pMetric_Left->ExchangeMetric(pDX, &m_margins.m_metricLeft)
        || !m_pMetric_Top->ExchangeMetric(pDX, &m_margins.m_metricTop)
        || !m_pMetric_Right->ExchangeMetric(pDX, &m_margins.m_metricRight)
        || !m_pMetric_Bottom->ExchangeMetric(pDX, &m_margins.m_metricBottom))
        return false;
    return EndDataExchange(pDX);
}
