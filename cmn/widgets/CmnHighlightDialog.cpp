/*
 * Builds a dialog whose controls edit one CCmnHighlight, leaving out each group of controls whose
 * bit is set in the flags. DoDataExchange moves m_highlight into or out of the controls. After a
 * load it pushes the stored value into the sample and sets whether the hatch color is enabled.
 * Each control change reaches a slot that, unless slots are blocked, rebuilds a highlight from the
 * controls and shows it in the sample without touching m_highlight. The bold box stands for all
 * three style boxes, and the hatch combo box stands for the hatch color button and label, because
 * each group is created together.
 */
#include "cmn/widgets/CmnHighlightDialog.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "cmn/core/CmnText.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnHighlightSampleWidget.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnPixmapButton.h"
#include "cmn/widgets/CmnPixmapCollection.h"

// An empty sample text falls back to "Sample" before it reaches the sample widget.
CCmnHighlightDialog::CCmnHighlightDialog(int nFlags, QString const& strSampleText, QWidget* pParent)
    : CCmnDialogEx(pParent),
      m_nFlags(nFlags),
      m_strSampleText(strSampleText.isEmpty() ? QStringLiteral("Sample") : strSampleText)
{
    QGridLayout* pGrid = new QGridLayout;
    int nRow = 0;
    // Puts a caption label in column 0 and the field in column 1 of the current row, points the
    // label's mnemonic at pBuddy, then moves to the next row. It returns the label so a caller can
    // keep it, as the hatch color row does for enabling.
    auto addRow = [&](QString const& strCaption, QWidget* pBuddy, CCmnWidgetOrLayout const& field) {
        CCmnLabel* pLabel = new CCmnLabel(strCaption);
        pLabel->setBuddy(pBuddy);
        pGrid->addWidget(pLabel, nRow, 0);
        field.AddToGridLayout(pGrid, nRow, 1);
        ++nRow;
        return pLabel;
    };
    // Fills the %1 of the "Text %1:" and "Hatch %1:" captions.
    QString const strColor = CmnColorWord().toLower();

    // Each block runs only when its flag bit is clear, so a control pointer left null means that
    // group is absent. Later code tests those pointers rather than the flags.
    if (!(m_nFlags & CmnHighlightDialog_NoTextStyle)) {
        m_pCheckBoxBold = new CCmnCheckBox(QStringLiteral("Bold"));
        m_pCheckBoxItalic = new CCmnCheckBox(QStringLiteral("Italic"));
        m_pCheckBoxUnderline = new CCmnCheckBox(QStringLiteral("Underline"));
        // The bold box is the buddy, so the caption's mnemonic lands on the first box of the row.
        addRow(QStringLiteral("Text style:"), m_pCheckBoxBold,
               CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch, m_pCheckBoxBold,
                                  m_pCheckBoxItalic, m_pCheckBoxUnderline));
        connect(m_pCheckBoxBold, &QCheckBox::stateChanged, this, &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Bold);
        connect(m_pCheckBoxItalic, &QCheckBox::stateChanged, this,
                &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Italic);
        connect(m_pCheckBoxUnderline, &QCheckBox::stateChanged, this,
                &CCmnHighlightDialog::Slot_stateChanged_CheckBox_Underline);
    }
    if (!(m_nFlags & CmnHighlightDialog_NoTextColor)) {
        m_pColorButtonText = new CCmnColorButton(CmnHtmlNamedColors(), CmnItemButton_AllowNone, QString(), nullptr);
        addRow(QStringLiteral("Text %1:").arg(strColor), m_pColorButtonText, m_pColorButtonText);
        connect(m_pColorButtonText, &CCmnColorButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_ColorButton_TextColor);
    }
    if (!(m_nFlags & CmnHighlightDialog_NoHatch)) {
        m_pComboBoxHatchStyle = CmnCreateFillPatternComboBox(nullptr);
        addRow(QStringLiteral("Hatch style:"), m_pComboBoxHatchStyle, m_pComboBoxHatchStyle);
        m_pColorButtonHatch = new CCmnColorButton(CmnPaleColors(), CmnItemButton_AllowNone, QString(), nullptr);
        // The label is kept so EnableHatchColor can grey out the caption together with the button.
        m_pLabelHatchColor = addRow(QStringLiteral("Hatch %1:").arg(strColor), m_pColorButtonHatch,
                                    m_pColorButtonHatch);
        // QOverload selects the int overload of currentIndexChanged so the pointer-to-member
        // connect is unambiguous.
        connect(m_pComboBoxHatchStyle, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnHighlightDialog::Slot_currentIndexChanged_ComboBox_HatchStyle);
        connect(m_pColorButtonHatch, &CCmnColorButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_ColorButton_HatchColor);
    }
    if (!(m_nFlags & CmnHighlightDialog_NoDecoration)) {
        m_pPixmapButtonDecoration = new CCmnPixmapButton(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
        addRow(QStringLiteral("Decoration:"), m_pPixmapButtonDecoration, m_pPixmapButtonDecoration);
        connect(m_pPixmapButtonDecoration, &CCmnPixmapButton::valueChanged, this,
                &CCmnHighlightDialog::Slot_valueChanged_PixmapButton_Decoration);
    }
    // The sample spans both grid columns on the row after the last field. The DecorationFirst bit
    // is passed on and chooses which side of the text the decoration is drawn.
    if (!(m_nFlags & CmnHighlightDialog_NoSample)) {
        m_pSample = new CCmnHighlightSampleWidget(m_nFlags & CmnHighlightDialog_DecorationFirst, m_strSampleText);
        pGrid->addWidget(m_pSample, nRow, 0, 1, 2);
    }
    // m_pMainLayout is inherited from CCmnDialogEx; the grid goes into it only after every row
    // exists.
    m_pMainLayout->addLayout(pGrid);
    setWindowTitle(QStringLiteral("Highlighting"));
}

// Pairs each present group's field of m_highlight with its control through pDX. It stops at the
// first exchange that returns false and then returns false without reaching EndDataExchange. After
// a successful load the sample is set straight from m_highlight, and the hatch color's enabled
// state is brought in line with the loaded style.
bool CCmnHighlightDialog::DoDataExchange(CCmnDataExchange* pDX)
{
    bool const fLoad = !pDX->m_bSaveAndValidate;
    // Scoped to the whole method, so control changes made by the loads below do not reach
    // UpdateSample through the slots one control at a time.
    CCmnSlotBlocker blocker(this);
    bool fOk = true;
    if (m_pCheckBoxBold)
        fOk = pDX->ExchangeCheck(m_highlight.m_fBold, m_pCheckBoxBold, QString())
           && pDX->ExchangeCheck(m_highlight.m_fItalic, m_pCheckBoxItalic, QString())
           && pDX->ExchangeCheck(m_highlight.m_fUnderline, m_pCheckBoxUnderline, QString());
    if (fOk && m_pColorButtonText)
        fOk = pDX->ExchangeColorButton(m_highlight.m_colorText, m_pColorButtonText, QString());
    if (fOk && m_pComboBoxHatchStyle)
        fOk = CmnExchangeFillPatternComboBox(pDX, &m_highlight.m_nHatchStyle, m_pComboBoxHatchStyle, QString())
           && pDX->ExchangeColorButton(m_highlight.m_colorHatch, m_pColorButtonHatch, QString());
    if (fOk && m_pPixmapButtonDecoration)
        fOk = pDX->ExchangeItemButtonString(m_highlight.m_strDecoration, m_pPixmapButtonDecoration, QString());
    if (!fOk)
        return false;
    // Only on load; a save reads the controls into m_highlight and leaves the sample and the
    // enabled states as the user set them.
    if (fLoad) {
        if (m_pSample)
            m_pSample->SetHighlight(m_highlight);
        EnableHatchColor();
    }
    return EndDataExchange(pDX);
}

// A hatch color only matters when a pattern is chosen. Style 0 paints no hatch (the sample skips
// the fill for 0), so the color button and its caption are disabled then. Returns at once when the
// hatch group is absent, since the button and label are null too.
void CCmnHighlightDialog::EnableHatchColor()
{
    if (!m_pComboBoxHatchStyle)
        return;
    bool const fHatched = CmnGetFillPatternComboBox(m_pComboBoxHatchStyle) != 0;
    m_pColorButtonHatch->setEnabled(fHatched);
    m_pLabelHatchColor->setEnabled(fHatched);
}

// Starts from a default CCmnHighlight, so fields of absent groups keep its defaults rather than
// m_highlight's values, then copies each present control's current value. Only the sample changes;
// in this file m_highlight is written only by DoDataExchange.
void CCmnHighlightDialog::UpdateSample()
{
    if (!m_pSample)
        return;
    CCmnHighlight highlight;
    if (m_pCheckBoxBold) {
        highlight.m_fBold = m_pCheckBoxBold->isChecked();
        highlight.m_fItalic = m_pCheckBoxItalic->isChecked();
        highlight.m_fUnderline = m_pCheckBoxUnderline->isChecked();
    }
    if (m_pComboBoxHatchStyle) {
        highlight.m_nHatchStyle = CmnGetFillPatternComboBox(m_pComboBoxHatchStyle);
        highlight.m_colorHatch = m_pColorButtonHatch->m_value;
    }
    if (m_pColorButtonText)
        highlight.m_colorText = m_pColorButtonText->m_value;
    if (m_pPixmapButtonDecoration)
        highlight.m_strDecoration = m_pPixmapButtonDecoration->m_value;
    m_pSample->SetHighlight(highlight);
}

// The style, color and decoration slots all ignore the changed value and rebuild the whole sample
// from the controls.
void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Bold(int)
{
    if (!AreSlotsBlocked())
        UpdateSample();
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Italic(int)
{
    if (!AreSlotsBlocked())
        UpdateSample();
}

void CCmnHighlightDialog::Slot_stateChanged_CheckBox_Underline(int)
{
    if (!AreSlotsBlocked())
        UpdateSample();
}

void CCmnHighlightDialog::Slot_valueChanged_ColorButton_TextColor(QColor const&)
{
    if (!AreSlotsBlocked())
        UpdateSample();
}

// A change of pattern can also switch the hatch color on or off, e.g. moving to index 0 greys it
// out, so the enabled state is set before the sample is redrawn.
void CCmnHighlightDialog::Slot_currentIndexChanged_ComboBox_HatchStyle(int)
{
    if (AreSlotsBlocked())
        return;
    EnableHatchColor();
    UpdateSample();
}

void CCmnHighlightDialog::Slot_valueChanged_ColorButton_HatchColor(QColor const&)
{
    if (!AreSlotsBlocked())
        UpdateSample();
}

void CCmnHighlightDialog::Slot_valueChanged_PixmapButton_Decoration(QString const&)
{
    if (!AreSlotsBlocked())
        UpdateSample();
}
