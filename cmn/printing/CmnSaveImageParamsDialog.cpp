/*
 * A dialog that asks for an output image's width, height, length unit and resolution, and, with
 * the quality flag, a quality level. DoModal fills in missing lengths and the aspect ratio before
 * the dialog opens. DoDataExchange moves values between the members and the controls, with slots
 * blocked while loading. After that the slots keep the controls in step: both unit boxes show one
 * unit, a locked ratio makes one length follow the other, a unit change converts the typed lengths
 * through inches, and a label shows the pixel size at the chosen resolution.
 */
#include "cmn/printing/CmnSaveImageParamsDialog.h"

#include "cmn/core/CmnText.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSlider.h"

#include <QBoxLayout>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QIntValidator>

#include <memory>

namespace {

double const s_dSet = 0.001; // lengths and ratios at or below this are not set

// Converts to inches. Pixels are divided by the resolution, which counts as 1 when it is below 1,
// so a missing resolution never divides by zero. For example, 600 pixels at 300 dpi is 2 inches,
// and 50.8 mm is 2 inches. Any unit not listed counts as inches.
double InInches(int nUnit, int nResolution, double dValue)
{
    switch (nUnit) {
    case CmnImageLengthUnit_Pixels: return dValue / (nResolution < 1 ? 1 : nResolution);
    case CmnImageLengthUnit_Points: return dValue / 72.0;
    case CmnImageLengthUnit_Millimeters: return dValue / 25.4;
    default: return dValue;
    }
}

// Pixels are shown as whole numbers, rounded half up, so 599.6 shows as 600; other units go
// through CmnNumberText with 3 as its precision argument.
QString LengthText(int nUnit, double dValue)
{
    if (nUnit == CmnImageLengthUnit_Pixels)
        return QString::number(qint64(dValue + 0.5));
    return CmnNumberText(dValue, 3);
}

bool ReadNumber(CCmnLineEdit const* pEdit, double* pdValue)
{
    bool bOk = false;
    *pdValue = pEdit->text().trimmed().toDouble(&bOk);
    return bOk;
}

// Each item's data, not its index, carries the unit; ApplyUnits and the data exchange read that
// data.
CCmnComboBox* CreateUnitComboBox(QWidget* pParent)
{
    auto* pBox = new CCmnComboBox(pParent);
    pBox->addItem(QStringLiteral("Pixels"), int(CmnImageLengthUnit_Pixels));
    pBox->addItem(QStringLiteral("Points"), int(CmnImageLengthUnit_Points));
    pBox->addItem(QStringLiteral("Millimeters"), int(CmnImageLengthUnit_Millimeters));
    pBox->addItem(QStringLiteral("Inches"), int(CmnImageLengthUnit_Inches));
    return pBox;
}

} // namespace

// For example, 2 inches to pixels at 150 dpi is 300, and 144 points to millimeters goes through 2
// inches to give 50.8 mm.
double CCmnSaveImageParamsDialog::ConvertLength(int nToUnit, int nFromUnit, int nResolution, double dValue)
{
    const double dInches = InInches(nFromUnit, nResolution, dValue);
    switch (nToUnit) {
    case CmnImageLengthUnit_Pixels: return dInches * nResolution;
    case CmnImageLengthUnit_Points: return dInches * 72.0;
    case CmnImageLengthUnit_Millimeters: return dInches * 25.4;
    default: return dInches;
    }
}

CCmnSaveImageParamsDialog::CCmnSaveImageParamsDialog(int nFlags, QWidget* pParent)
    : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags)), m_nFlags(nFlags)
{
    auto* pGrid = new QGridLayout;
    // Labels go in column 0. The widgets of a row share one horizontal layout in column 1 that
    // ends in a stretch, so they keep their natural width on the left. An empty label leaves
    // column 0 blank.
    auto addRow = [&](int nRow, QString const& strLabel, std::initializer_list<QWidget*> listWidgets) {
        if (!strLabel.isEmpty())
            pGrid->addWidget(new CCmnLabel(strLabel, this), nRow, 0);
        auto* pRow = new QHBoxLayout;
        for (QWidget* pWidget : listWidgets)
            pRow->addWidget(pWidget);
        pRow->addStretch();
        pGrid->addLayout(pRow, nRow, 1);
    };

    // One validator, parented to the dialog, serves both length edits; it allows 10 to 10000 with
    // 2 decimals.
    auto* pLengthValidator = new QDoubleValidator(10, 10000, 2, this);
    m_pLineEdit_Width = new CCmnLineEdit(this);
    m_pLineEdit_Height = new CCmnLineEdit(this);
    for (CCmnLineEdit* pEdit : { m_pLineEdit_Width, m_pLineEdit_Height }) {
        pEdit->SetMinimumWidthInChars(8);
        pEdit->SetMaximumWidthInChars(8);
        pEdit->setValidator(pLengthValidator);
    }
    m_pComboBox_WidthUnits = CreateUnitComboBox(this);
    m_pComboBox_HeightUnits = CreateUnitComboBox(this);
    m_pCheckBox_LockAspectRatio = new CCmnCheckBox(QStringLiteral("Lock aspect ratio"), this);
    addRow(0, QStringLiteral("Width:"), { m_pLineEdit_Width, m_pComboBox_WidthUnits, m_pCheckBox_LockAspectRatio });
    addRow(1, QStringLiteral("Height:"), { m_pLineEdit_Height, m_pComboBox_HeightUnits });

    m_pLineEdit_Resolution = new CCmnLineEdit(this);
    m_pLineEdit_Resolution->SetMinimumWidthInChars(8);
    m_pLineEdit_Resolution->SetMaximumWidthInChars(8);
    // Resolution is a whole number from 72 to 1200 dpi, the same range the data exchange checks.
    m_pLineEdit_Resolution->setValidator(new QIntValidator(72, 1200, m_pLineEdit_Resolution));
    m_pLabel_PixelSize = new CCmnLabel(QStringLiteral("dpi"), this);
    addRow(2, QStringLiteral("Resolution:"), { m_pLineEdit_Resolution, m_pLabel_PixelSize });

    if (m_nFlags & CmnSaveImageParamsFlag_Quality) {
        m_pSlider_Quality = new CCmnSlider(Qt::Horizontal, this);
        m_pSlider_Quality->setRange(0, 100);
        m_pSlider_Quality->setPageStep(25);
        m_pSlider_Quality->setSingleStep(5);
        m_pLabel_Quality = new CCmnLabel(this);
        addRow(3, QStringLiteral("Quality:"), { m_pSlider_Quality });
        addRow(4, QString(), { m_pLabel_Quality });
        // The slider and its label are created only under the quality flag; UpdateQualityLabel and
        // DoDataExchange test the slider pointer before using it.
        connect(m_pSlider_Quality, &QSlider::valueChanged, this, &CCmnSaveImageParamsDialog::Slot_valueChanged_Slider);
    }
    m_pMainLayout->addLayout(pGrid);

    // Every slot returns at once while slots are blocked, so setting controls from code under a
    // CCmnSlotBlocker does not set off further updates.
    connect(m_pCheckBox_LockAspectRatio, &QCheckBox::stateChanged, this,
            &CCmnSaveImageParamsDialog::Slot_stateChanged_CheckBox_LockAspectRatio);
    connect(m_pComboBox_WidthUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSaveImageParamsDialog::Slot_currentIndexChanged_WidthUnits);
    connect(m_pComboBox_HeightUnits, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSaveImageParamsDialog::Slot_currentIndexChanged_HeightUnits);
    connect(m_pLineEdit_Width, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Width);
    connect(m_pLineEdit_Height, &QLineEdit::textChanged, this, &CCmnSaveImageParamsDialog::Slot_textChanged_Height);
    connect(m_pLineEdit_Resolution, &QLineEdit::textChanged, this,
            &CCmnSaveImageParamsDialog::Slot_textChanged_Resolution);

    // These flags only disable controls; the values loaded by the data exchange still apply to
    // them.
    if (m_nFlags & CmnSaveImageParamsFlag_FixedUnit) {
        m_pComboBox_WidthUnits->setEnabled(false);
        m_pComboBox_HeightUnits->setEnabled(false);
    }
    if (m_nFlags & CmnSaveImageParamsFlag_FixedAspectLock)
        m_pCheckBox_LockAspectRatio->setEnabled(false);
    // When both title flags are set, the PDF title wins.
    if (m_nFlags & CmnSaveImageParamsFlag_PDFTitle)
        setWindowTitle(QStringLiteral("PDF File Parameters"));
    else if (m_nFlags & CmnSaveImageParamsFlag_PostScriptTitle)
        setWindowTitle(QStringLiteral("PostScript File Parameters"));
    else
        setWindowTitle(QStringLiteral("Image File Parameters"));
}

CCmnSaveImageParamsDialog::~CCmnSaveImageParamsDialog() = default;

double CCmnSaveImageParamsDialog::AspectRatio() const
{
    // An unset ratio, 0.001 or less, counts as 1, which is square.
    return m_dAspectRatio > s_dSet ? m_dAspectRatio : 1.0;
}

// Fills in what the caller left unset before showing the dialog. With neither length set, the
// result is 1024 x 768 pixels at 4:3. With only a width of 800, a locked ratio of 2 gives a height
// of 400; unlocked gives 800 and a ratio of 1. With both lengths set and unlocked, the ratio is
// recomputed, so 300 x 200 gives 1.5.
int CCmnSaveImageParamsDialog::DoModal()
{
    m_dAspectRatio = AspectRatio();
    const bool bWidth = m_dWidth > s_dSet;
    const bool bHeight = m_dHeight > s_dSet;
    if (!bWidth && !bHeight) {
        m_dWidth = 1024;
        m_dHeight = 768;
        m_nUnit = CmnImageLengthUnit_Pixels;
        m_dAspectRatio = 4.0 / 3.0;
    } else if (!bHeight) {
        if (m_bLockAspectRatio) {
            m_dHeight = m_dWidth / m_dAspectRatio;
        } else {
            m_dHeight = m_dWidth;
            m_dAspectRatio = 1;
        }
    } else if (!bWidth) {
        if (m_bLockAspectRatio) {
            m_dWidth = m_dHeight * m_dAspectRatio;
        } else {
            m_dWidth = m_dHeight;
            m_dAspectRatio = 1;
        }
    } else if (m_bLockAspectRatio) {
        m_dHeight = m_dWidth / m_dAspectRatio; // the width wins
    } else {
        // In the division the height counts as at least 1, so a height between 0.001 and 1 cannot
        // inflate the ratio.
        m_dAspectRatio = m_dWidth / qMax(1.0, m_dHeight);
    }
    // The first ApplyUnits then converts from the unit the lengths are really in.
    m_nShownUnit = m_nUnit;
    return CCmnDialogEx::DoModal();
}

bool CCmnSaveImageParamsDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    // Loading sets the controls one by one; they are brought in line at the end.
    std::unique_ptr<CCmnSlotBlocker> pBlocker;
    if (!pDX->m_bSaveAndValidate) {
        pBlocker = std::make_unique<CCmnSlotBlocker>(this);
        // The controls are about to show values in m_nUnit, so that becomes the shown unit.
        m_nShownUnit = m_nUnit;
    }

    pDX->ExchangeCheck(m_bLockAspectRatio, m_pCheckBox_LockAspectRatio, QString());
    // A failed exchange returns false at once, and the later members are not exchanged.
    if (!pDX->ExchangeLineEditDouble(m_dWidth, m_pLineEdit_Width, ECmnDataExchangeFlag::Required, QString(), 3, 0,
                                     1, 10000))
        return false;
    // The unit passes through a local int and is then stored. Only the width box is exchanged; on
    // load the height box is set to the same index.
    int nUnit = m_nUnit;
    if (!pDX->ExchangeComboBoxIndex(nUnit, m_pComboBox_WidthUnits, ECmnDataExchangeFlag::ByItemData, QString()))
        return false;
    m_nUnit = nUnit;
    if (!pDX->m_bSaveAndValidate)
        m_pComboBox_HeightUnits->setCurrentIndex(m_pComboBox_WidthUnits->currentIndex());
    if (!pDX->ExchangeLineEditDouble(m_dHeight, m_pLineEdit_Height, ECmnDataExchangeFlag::Required, QString(), 3, 0,
                                     1, 10000))
        return false;
    if (!pDX->ExchangeLineEditInt(m_nResolution, m_pLineEdit_Resolution, ECmnDataExchangeFlag::Required, 300, 72,
                                  1200, QString()))
        return false;
    if (m_pSlider_Quality)
        pDX->ExchangeSlider(m_nQuality, m_pSlider_Quality, QString());
    // Once every control holds its value, the labels are refreshed. The forced ApplyUnits converts
    // from m_nShownUnit, which equals the box's unit, so the lengths are only rewritten in that
    // unit's format.
    if (!pDX->m_bSaveAndValidate) {
        UpdatePixelSizeLabel();
        UpdateQualityLabel();
        ApplyUnits(true);
    }
    return EndDataExchange(pDX);
}

// Converts the typed lengths from m_nShownUnit to the box's unit and records the new unit. Without
// bForce it does nothing when the unit is unchanged. For example, 2 inches at 300 dpi switched to
// pixels becomes 600.
void CCmnSaveImageParamsDialog::ApplyUnits(bool bForce)
{
    const int nUnit = m_pComboBox_WidthUnits->currentData().toInt();
    if (!bForce && nUnit == m_nShownUnit)
        return;
    bool bOk = false;
    const int nResolution = m_pLineEdit_Resolution->text().toInt(&bOk);
    // Blocks the text slots, so rewriting one edit does not rewrite the other through the locked
    // ratio.
    CCmnSlotBlocker blocker(this);
    double dWidth = 0;
    const bool bWidth = ReadNumber(m_pLineEdit_Width, &dWidth);
    if (bWidth) {
        dWidth = ConvertLength(nUnit, m_nShownUnit, bOk ? nResolution : 0, dWidth);
        m_pLineEdit_Width->setText(LengthText(nUnit, dWidth));
    }
    double dHeight = 0;
    // With the ratio locked and no force, the height is derived from the converted width instead
    // of being converted itself, which keeps the ratio exact.
    if (bForce || !m_pCheckBox_LockAspectRatio->isChecked()) {
        if (ReadNumber(m_pLineEdit_Height, &dHeight))
            m_pLineEdit_Height->setText(LengthText(nUnit, ConvertLength(nUnit, m_nShownUnit, bOk ? nResolution : 0,
                                                                        dHeight)));
    } else if (bWidth) {
        m_pLineEdit_Height->setText(LengthText(nUnit, dWidth / AspectRatio()));
    }
    m_nShownUnit = nUnit;
    UpdatePixelSizeLabel();
}

// Height is width divided by the ratio, in the width box's unit, so 1600 at 4:3 gives 1200. A
// width that cannot be read leaves the height alone.
void CCmnSaveImageParamsDialog::UpdateHeightFromWidth()
{
    double dWidth = 0;
    if (!ReadNumber(m_pLineEdit_Width, &dWidth))
        return;
    CCmnSlotBlocker blocker(this);
    m_pLineEdit_Height->setText(LengthText(m_pComboBox_WidthUnits->currentData().toInt(), dWidth / AspectRatio()));
}

// Width is height times the ratio; the width box's unit is used because the slots keep both boxes
// on one unit.
void CCmnSaveImageParamsDialog::UpdateWidthFromHeight()
{
    double dHeight = 0;
    if (!ReadNumber(m_pLineEdit_Height, &dHeight))
        return;
    CCmnSlotBlocker blocker(this);
    m_pLineEdit_Width->setText(LengthText(m_pComboBox_WidthUnits->currentData().toInt(), dHeight * AspectRatio()));
}

void CCmnSaveImageParamsDialog::UpdatePixelSizeLabel()
{
    // With no unit selected, the label shows plain dpi.
    const int nUnit = m_pComboBox_WidthUnits->currentIndex() < 0 ? int(CmnImageLengthUnit_Pixels)
                                                                  : m_pComboBox_WidthUnits->currentData().toInt();
    if (nUnit == CmnImageLengthUnit_Pixels) {
        m_pLabel_PixelSize->setText(QStringLiteral("dpi"));
        return;
    }
    double dWidth = 0;
    double dHeight = 0;
    bool bResolution = false;
    const int nResolution = m_pLineEdit_Resolution->text().toInt(&bResolution);
    // If any of the three fields cannot be read, the label keeps its earlier text.
    if (!ReadNumber(m_pLineEdit_Width, &dWidth) || !ReadNumber(m_pLineEdit_Height, &dHeight) || !bResolution)
        return;
    // For example, 2 inches at 300 dpi gives 600 pixels, rounded half up.
    auto pixels = [&](double dValue) {
        return qint64(InInches(nUnit, nResolution, dValue) * nResolution + 0.5);
    };
    m_pLabel_PixelSize->setText(QStringLiteral("dpi (%1 x %2 pixels)")
                                    .arg(CmnNumberWithCommas(pixels(dWidth)), CmnNumberWithCommas(pixels(dHeight))));
}

void CCmnSaveImageParamsDialog::UpdateQualityLabel()
{
    if (!m_pSlider_Quality)
        return;
    const int nValue = m_pSlider_Quality->value();
    QString strText;
    // Three exact slider values get named texts; every other value shows its percentage.
    if (nValue == 100)
        strText = QStringLiteral("Maximum image quality (largest file size)");
    else if (nValue == 75)
        strText = QStringLiteral("Default image quality");
    else if (nValue == 0)
        strText = QStringLiteral("Minimum image quality (smallest file size)");
    else
        strText = QStringLiteral("%1% image quality").arg(nValue);
    m_pLabel_Quality->setText(strText);
}

void CCmnSaveImageParamsDialog::Slot_stateChanged_CheckBox_LockAspectRatio(int nState)
{
    // Only checking the box acts, by deriving the height from the width; unchecking it changes
    // nothing.
    if (AreSlotsBlocked() || nState != Qt::Checked)
        return;
    UpdateHeightFromWidth();
    UpdatePixelSizeLabel();
}

// Copies the index into the height box with slots blocked, so this slot is not called back, and
// then converts once.
void CCmnSaveImageParamsDialog::Slot_currentIndexChanged_WidthUnits(int nIndex)
{
    if (AreSlotsBlocked())
        return;
    {
        CCmnSlotBlocker blocker(this);
        m_pComboBox_HeightUnits->setCurrentIndex(nIndex);
    }
    ApplyUnits(false);
}

// The mirror of the width-box slot, so the two boxes never show different units after a user
// change.
void CCmnSaveImageParamsDialog::Slot_currentIndexChanged_HeightUnits(int nIndex)
{
    if (AreSlotsBlocked())
        return;
    {
        CCmnSlotBlocker blocker(this);
        m_pComboBox_WidthUnits->setCurrentIndex(nIndex);
    }
    ApplyUnits(false);
}

// With the ratio locked, typing in either length rewrites the other, under a blocker so the change
// does not bounce back.
void CCmnSaveImageParamsDialog::Slot_textChanged_Width(QString const&)
{
    if (AreSlotsBlocked())
        return;
    if (m_pCheckBox_LockAspectRatio->isChecked())
        UpdateHeightFromWidth();
    UpdatePixelSizeLabel();
}

void CCmnSaveImageParamsDialog::Slot_textChanged_Height(QString const&)
{
    if (AreSlotsBlocked())
        return;
    if (m_pCheckBox_LockAspectRatio->isChecked())
        UpdateWidthFromHeight();
    UpdatePixelSizeLabel();
}

// Resolution changes only the pixel count shown, never the typed lengths.
void CCmnSaveImageParamsDialog::Slot_textChanged_Resolution(QString const&)
{
    if (AreSlotsBlocked())
        return;
    UpdatePixelSizeLabel();
}

// The label text follows the slider value; the slider value itself is read back by the data
// exchange.
void CCmnSaveImageParamsDialog::Slot_valueChanged_Slider(int)
{
    if (AreSlotsBlocked())
        return;
    UpdateQualityLabel();
}
