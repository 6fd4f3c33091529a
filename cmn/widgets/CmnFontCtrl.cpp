/*
 * Builds a font editor from up to three optional combo boxes, chosen by flags and laid out in one
 * or two rows. SetValue parses a description and fills the boxes with slots blocked, so loading
 * emits nothing. GetValue reads the boxes back into the "family;size;style" text. A face the user
 * picks refills the style and size lists for the new font, and each user change emits
 * SignalFontChanged once.
 */
#include "cmn/widgets/CmnFontCtrl.h"

#include <QBoxLayout>
#include <QFontDatabase>
#include <QLabel>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnFontComboBox.h"
#include "cmn/widgets/CmnFontDesc.h"

CCmnFontCtrl::CCmnFontCtrl(QObject* pParent, int nFlags, QString const& strName)
    : CCmnCtrl(pParent), m_nFlags(nFlags)
{
    if (m_nFlags & CmnFontCtrl_Face) {
        m_pFaceBox = new CCmnFontComboBox;
        if (!strName.isEmpty())
            m_pFaceBox->setToolTip(QStringLiteral("The %1 face").arg(strName));
        // A face change drives the refill of the other two lists in Slot_currentFontChanged.
        connect(m_pFaceBox, &QFontComboBox::currentFontChanged, this, &CCmnFontCtrl::Slot_currentFontChanged);
    }
    if (m_nFlags & CmnFontCtrl_Size) {
        m_pSizeBox = new CCmnComboBox;
        if (!strName.isEmpty())
            m_pSizeBox->setToolTip(QStringLiteral("The %1 size (pts)").arg(strName));
        connect(m_pSizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnFontCtrl::Slot_currentIndexChanged_Size);
        m_pSizeLabel = new QLabel(QStringLiteral(" pt "));
    }
    if (m_nFlags & CmnFontCtrl_Style) {
        m_pStyleBox = new CCmnComboBox;
        if (!strName.isEmpty())
            m_pStyleBox->setToolTip(QStringLiteral("The %1 style").arg(strName));
        connect(m_pStyleBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnFontCtrl::Slot_currentIndexChanged_Style);
    }

    // Boxes whose flags are off stay null here and are still handed to the layout helper.
    int nRowFlags = ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch;
    if (m_nFlags & CmnFontCtrl_NoStretch)
        nRowFlags &= ~ECmnBoxLayoutFlag_TrailingStretch;
    if (m_nFlags & CmnFontCtrl_NoMargins)
        nRowFlags |= ECmnBoxLayoutFlag_NoMargins;
    QBoxLayout* pLayout;
    // With TwoRows the face sits alone above the size, the " pt " label and the style, and the
    // outer column adds no margins of its own.
    if (m_nFlags & CmnFontCtrl_TwoRows) {
        QBoxLayout* pFirst = CmnCreateBoxLayout(nRowFlags, m_pFaceBox);
        QBoxLayout* pSecond = CmnCreateBoxLayout(nRowFlags, m_pSizeBox, m_pSizeLabel, m_pStyleBox);
        pLayout = CmnCreateBoxLayout(ECmnBoxLayoutFlag_Vertical | ECmnBoxLayoutFlag_NoMargins, pFirst, pSecond);
    } else {
        pLayout = CmnCreateBoxLayout(nRowFlags, m_pFaceBox, m_pSizeBox, m_pSizeLabel, m_pStyleBox);
    }
    SetLayout(pLayout);
}

// Saving writes the boxes into *pstrValue. Loading reads *pstrValue, so the pointer must be
// non-null then. Both directions report success.
bool CCmnFontCtrl::DoDataExchange(CCmnDataExchange* pDX, QString* pstrValue)
{
    if (pDX->m_bSaveAndValidate)
        GetValue(pstrValue);
    else
        SetValue(*pstrValue);
    return true;
}

bool CCmnFontCtrl::GetValue(QString* pstrValue) const
{
    // A null target is accepted and nothing is written.
    if (!pstrValue)
        return true;
    CCmnFontDesc desc;
    desc.m_strFamily = m_pFaceBox ? m_pFaceBox->currentFont().family() : QString();
    if (m_pSizeBox) {
        bool fOk = false;
        int const nSize = m_pSizeBox->currentText().toInt(&fOk);
        // A size text that is no whole number, as an empty box gives, is stored as 0, the unset
        // size.
        desc.m_nSize = fOk ? nSize : 0;
    }
    desc.m_strStyle = m_pStyleBox ? m_pStyleBox->currentText() : QString();
    *pstrValue = desc.ToString();
    return true;
}

void CCmnFontCtrl::SetValue(QString const& strValue)
{
    CCmnFontDesc resolved;
    // The resolved description carries the font's own size and style where the text left them
    // unset, so the lists can preselect them.
    QFont const font = CmnFontFromDesc(strValue, &resolved);
    // Without the blocker, the face change below would run Slot_currentFontChanged, which refills
    // the lists with no preferred entries and emits a signal during loading.
    CCmnSlotBlocker blocker(this);
    if (m_pFaceBox)
        m_pFaceBox->setCurrentFont(font);
    // Without a face box the loaded font gives the size and style lists.
    QFont const fontSource = m_pFaceBox ? m_pFaceBox->currentFont() : font;
    if (m_pSizeBox) {
        // With a face box, the sizes listed are those of that face; without one, the database's
        // standard sizes are listed, editable.
        if (m_pFaceBox)
            CmnFillFontSizeComboBox(m_pSizeBox, fontSource, resolved.m_nSize);
        else
            CmnSetFontSizeComboBoxItems(m_pSizeBox, QFontDatabase::standardSizes(), true, resolved.m_nSize);
    }
    if (m_pStyleBox)
        CmnFillFontStyleComboBox(m_pStyleBox, fontSource, resolved.m_strStyle);
}

void CCmnFontCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const
{
    // All three boxes share one help key; a box that was not created is passed as null.
    pHost->SetWhatsThis(m_pFaceBox, strKey);
    pHost->SetWhatsThis(m_pSizeBox, strKey);
    pHost->SetWhatsThis(m_pStyleBox, strKey);
}

void CCmnFontCtrl::Slot_currentFontChanged(QFont const& font)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // The new face may lack the old style or size; with no preference passed, the current choice
    // stays only if the new list still offers it.
    if (m_pStyleBox)
        CmnFillFontStyleComboBox(m_pStyleBox, font, QString());
    if (m_pSizeBox)
        CmnFillFontSizeComboBox(m_pSizeBox, font, 0);
    // Emitted once for the whole change; the blocker keeps the refills' index changes from
    // re-entering the size and style slots.
    emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_currentIndexChanged_Size(int)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // A size or style change leaves the face as it is and only announces the change.
    emit SignalFontChanged();
}

void CCmnFontCtrl::Slot_currentIndexChanged_Style(int)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    emit SignalFontChanged();
}
