/*
 * Builds a panel where the user picks between an automatic value and values set by hand, and keeps
 * the derived panel's manual controls enabled only while Custom is chosen. SetCustomLayout lays
 * out an optional description, then a chooser, then a group box framing the manual layout. The
 * chooser is a checkable group box, a radio pair or a check box, depending on the flags. A user's
 * switch reaches Slot_toggled_CustomOrAutomatic, which updates m_fCustom, enables or disables the
 * controls and calls OnCustomStateChanged. DoDataExchange copies m_fCustom to and from the bool
 * given to the constructor.
 */
#include "cmn/widgets/CmnAutomaticOrCustomPanel.h"

#include <QButtonGroup>
#include <QVBoxLayout>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnRadioButton.h"

// The radio pair reads Automatic and Custom; the check box label or the group box title reads
// Customize.
CCmnAutomaticOrCustomPanel::CCmnAutomaticOrCustomPanel(int nFlags, bool* pfAutomatic, QVBoxLayout* pLayout,
                                                       QObject* pParent)
    : CCmnPanel(pLayout, pParent),
      m_nFlags(nFlags),
      m_pfAutomatic(pfAutomatic),
      m_strAutomaticText(QStringLiteral("Automatic")),
      m_strCustomText((nFlags & CmnAutomaticOrCustom_Radio) ? QStringLiteral("Custom") : QStringLiteral("Customize"))
{
}

void CCmnAutomaticOrCustomPanel::SetCustomLayout(QLayout* pCustomLayout)
{
    m_pCustomLayout = pCustomLayout;

    // m_strDescription is read here, so it must be set before this call. Text that does not start
    // with <p> in any case is wrapped: "Uses defaults" becomes "<p>Uses defaults</p>".
    if (!m_strDescription.isEmpty()) {
        QString strHtml = m_strDescription;
        if (strHtml.left(3).toLower() != QLatin1String("<p>"))
            strHtml = QStringLiteral("<p>") + strHtml + QStringLiteral("</p>");
        CCmnLabel* pDescription = new CCmnLabel;
        pDescription->setWordWrap(true);
        pDescription->setText(strHtml);
        m_pLayout->addWidget(pDescription, 0);
    }

    // In group box mode the checkable box is itself the chooser and also frames the manual
    // controls.
    if (m_nFlags & CmnAutomaticOrCustom_GroupBox) {
        m_pGroupBox = new CCmnGroupBox(m_strCustomText);
        m_pGroupBox->setCheckable(true);
        SetWhatsThis(m_pGroupBox, QStringLiteral("Custom"));
        connect(m_pGroupBox, &QGroupBox::toggled, this, &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
    } else if (m_nFlags & CmnAutomaticOrCustom_Radio) {
        m_pButtonGroup = new QButtonGroup(this);
        m_pAutomaticRadio = new CCmnRadioButton(m_strAutomaticText);
        m_pCustomRadio = new CCmnRadioButton(m_strCustomText);
        m_pButtonGroup->addButton(m_pAutomaticRadio);
        m_pButtonGroup->addButton(m_pCustomRadio);
        SetWhatsThis(m_pAutomaticRadio, QStringLiteral("Custom"));
        SetWhatsThis(m_pCustomRadio, QStringLiteral("Custom"));
        // Only the Automatic radio is connected; toggled fires on both check and uncheck, so it
        // reports every switch of the pair.
        connect(m_pAutomaticRadio, &QAbstractButton::toggled, this,
                &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
        m_pLayout->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch,
                                                m_pAutomaticRadio, m_pCustomRadio),
                             0);
    } else {
        m_pCheckBox = new CCmnCheckBox(m_strCustomText);
        SetWhatsThis(m_pCheckBox, QStringLiteral("Custom"));
        connect(m_pCheckBox, &QAbstractButton::toggled, this,
                &CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic);
        m_pLayout->addWidget(m_pCheckBox, 0);
    }

    // In radio and check box modes an untitled group box still frames the manual layout; stretch 1
    // gives it the spare height.
    if (!m_pGroupBox)
        m_pGroupBox = new CCmnGroupBox;
    m_pGroupBox->setLayout(m_pCustomLayout);
    m_pLayout->addWidget(m_pGroupBox, 1);
}

void CCmnAutomaticOrCustomPanel::CheckChoice(bool fCustom)
{
    // After SetCustomLayout, m_pGroupBox exists in every mode, so the radio and check box tests
    // must come first.
    if (m_pCustomRadio)
        (fCustom ? m_pCustomRadio : m_pAutomaticRadio)->setChecked(true);
    else if (m_pCheckBox)
        m_pCheckBox->setChecked(fCustom);
    else if (m_pGroupBox)
        m_pGroupBox->setChecked(fCustom);
}

void CCmnAutomaticOrCustomPanel::SetCustom(bool fCustom)
{
    // m_fCustom is not set here; it follows through the chooser's toggled signal when slots are
    // not blocked.
    CheckChoice(fCustom);
    EnableCustomCtrls(fCustom);
}

bool CCmnAutomaticOrCustomPanel::IsCustom() const
{
    if (m_pCustomRadio)
        return m_pCustomRadio->isChecked();
    if (m_pCheckBox)
        return m_pCheckBox->isChecked();
    // Before SetCustomLayout no chooser exists and the answer is false.
    return m_pGroupBox && m_pGroupBox->isChecked();
}

bool CCmnAutomaticOrCustomPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    if (pDX->m_bSaveAndValidate) {
        *m_pfAutomatic = !m_fCustom;
    } else {
        // Slots are blocked so that setting the chooser while loading neither runs the slot nor
        // calls OnCustomStateChanged.
        m_fCustom = !*m_pfAutomatic;
        CCmnSlotBlocker blocker(this);
        CheckChoice(m_fCustom);
        EnableCustomCtrls(m_fCustom);
    }
    return EndDataExchange(pDX);
}

void CCmnAutomaticOrCustomPanel::EnableCustomCtrls(bool fEnable)
{
    for (QWidget* pWidget : CmnLayoutWidgets(m_pCustomLayout))
        pWidget->setEnabled(fEnable);
}

void CCmnAutomaticOrCustomPanel::OnCustomStateChanged(bool)
{
}

void CCmnAutomaticOrCustomPanel::Slot_toggled_CustomOrAutomatic(bool)
{
    if (AreSlotsBlocked())
        return;
    // Ignores signals when the chooser already agrees with m_fCustom.
    if (m_fCustom == IsCustom())
        return;
    m_fCustom = !m_fCustom;
    EnableCustomCtrls(m_fCustom);
    OnCustomStateChanged(m_fCustom);
}
