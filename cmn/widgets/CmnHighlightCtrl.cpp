/*
 * Builds the highlight control: a combo box listing the presets plus a last "Custom..." entry,
 * arranged by layout kind with a disabled sample widget and a caption. The control holds the
 * current highlight. Choosing a preset replaces it, the last entry edits it in a modal dialog, and
 * each change rewrites the combo box's text and the sample.
 */
#include "cmn/widgets/CmnHighlightCtrl.h"

#include <QBoxLayout>
#include <QLineEdit>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnHighlightDialog.h"
#include "cmn/widgets/CmnHighlightSampleWidget.h"
#include "cmn/widgets/CmnLabel.h"

CCmnHighlightCtrl::CCmnHighlightCtrl(QObject* pParent, int nFlags, QString const& strSampleText, int nLayoutKind,
                                     QString const& strLabelText)
    : CCmnCtrl(pParent),
      m_nFlags(nFlags),
      m_strSampleText(strSampleText.isEmpty() ? QStringLiteral("Sample") : strSampleText),
      m_nLayoutKind(nLayoutKind)
{
    m_pComboBox = new CCmnComboBox;
    m_pComboBox->setMaxVisibleItems(30);
    m_pComboBox->setMinimumContentsLength(15);
    // The line edit lets the shown text differ from the list entries, so UpdateComboText can show
    // "Custom" or a preset name.
    CmnMakeComboBoxReadOnlyEditable(m_pComboBox);
    for (int i = 0; i < CCmnHighlight::PresetCount(); ++i)
        m_pComboBox->addItem(CCmnHighlight::Preset(i).PresetName());
    // This entry's index equals PresetCount, which the activation slot treats as the dialog
    // request.
    m_pComboBox->addItem(QStringLiteral("Custom..."));
    connect(m_pComboBox, QOverload<int>::of(&QComboBox::activated), this, &CCmnHighlightCtrl::Slot_activated_ComboBox);

    int const nHorizontal = ECmnBoxLayoutFlag_Horizontal;
    int const nVertical = ECmnBoxLayoutFlag_Vertical;
    QBoxLayout* pLayout;
    // Kind 0 creates no sample, so m_pSample stays null.
    if (m_nLayoutKind == 0) {
        pLayout = CmnCreateBoxLayout(nHorizontal, m_pComboBox);
    } else {
        m_pSample = new CCmnHighlightSampleWidget(m_nFlags & CmnHighlightDialog_DecorationFirst, m_strSampleText);
        m_pSample->setEnabled(false);
        CCmnLabel* pLabel = nullptr;
        if (!strLabelText.isEmpty())
            pLabel = new CCmnLabel((m_nLayoutKind == 3 ? QStringLiteral(" ") : QString()) + strLabelText
                                   + QLatin1Char(':'));
        QBoxLayout* pRow = CmnCreateBoxLayout(nHorizontal, pLabel, m_pSample);
        switch (m_nLayoutKind) {
        case 1: pLayout = CmnCreateBoxLayout(nVertical, pRow, m_pComboBox); break;
        case 2: pLayout = CmnCreateBoxLayout(nVertical, m_pComboBox, pRow); break;
        case 3: pLayout = CmnCreateBoxLayout(nHorizontal, m_pComboBox, pRow); break;
        default: pLayout = CmnCreateBoxLayout(nHorizontal, pRow, m_pComboBox); break;
        }
    }
    SetLayout(pLayout);
    UpdateComboText();
}

bool CCmnHighlightCtrl::DoDataExchange(CCmnDataExchange* pDX, CCmnHighlight* pValue)
{
    // Saving copies the control's value out; loading puts *pValue into the combo text and the
    // sample.
    if (pDX->m_bSaveAndValidate)
        return GetValue(pValue);
    SetValue(*pValue);
    return true;
}

bool CCmnHighlightCtrl::GetValue(CCmnHighlight* pValue) const
{
    // A null pValue is allowed, and the call always succeeds.
    if (pValue)
        *pValue = m_highlight;
    return true;
}

void CCmnHighlightCtrl::SetValue(CCmnHighlight const& value)
{
    m_highlight = value;
    UpdateComboText();
    UpdateSample();
}

void CCmnHighlightCtrl::UpdateComboText()
{
    m_pComboBox->lineEdit()->setText(m_highlight.PresetName());
}

void CCmnHighlightCtrl::UpdateSample()
{
    if (m_pSample)
        m_pSample->SetHighlight(m_highlight);
}

void CCmnHighlightCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const
{
    pHost->SetWhatsThis(m_pComboBox, strKey);
    pHost->SetWhatsThis(m_pSample, strKey);
}

void CCmnHighlightCtrl::Slot_activated_ComboBox(int nIndex)
{
    if (AreSlotsBlocked())
        return;
    if (nIndex >= 0 && nIndex < CCmnHighlight::PresetCount()) {
        m_highlight = CCmnHighlight::Preset(nIndex);
    } else {
        CCmnHighlightDialog dialog(m_nFlags, m_strSampleText, m_pComboBox);
        dialog.m_highlight = m_highlight;
        // Only an accepted dialog, result 1, changes the value; the dialog edits a copy.
        if (dialog.DoModal() == 1)
            m_highlight = dialog.m_highlight;
    }
    // This runs even after a cancel: activating "Custom..." put that entry's text in the line
    // edit, and this restores the current highlight's name.
    UpdateComboText();
    UpdateSample();
}
