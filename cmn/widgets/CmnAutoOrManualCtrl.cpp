/*
 * Builds a control that switches a group of setting widgets between automatic and manual values,
 * using either a check box or a pair of radio buttons as the switch, and disables the manual
 * widgets while automatic is chosen. CreateLayout places the switch, any chooser items and the
 * caller's placements into one grid. Clicks reach SetAutomatic, which, when m_fPreExec is set,
 * saves the manual values through DoDataExchange before the flag changes and reloads the controls
 * afterwards. Slot blocking keeps the programmatic setChecked calls from re-entering the slots.
 */
#include "cmn/widgets/CmnAutoOrManualCtrl.h"

#include <QButtonGroup>
#include <QGroupBox>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnRadioButton.h"

namespace {
int const s_nChooserRowFlags = ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch
                             | ECmnBoxLayoutFlag_NoMargins;
}

CCmnWidgetOrLayout CCmnAutoOrManualCtrl::CreateLayout(QString const& strLabel, int nFlags,
                                                      CCmnAutoOrManualItems const& items)
{
    CCmnSlotBlocker blocker(this);
    m_nFlags = nFlags;
    // Inside a group box the title carries the label, so the buttons read just "Automatic" and
    // "Custom:".
    bool const fShort = nFlags & CmnAutoOrManual_GroupBox;
    int nSpan = 1;
    // The switch rows span the largest m_nColumn + m_nColumnSpan - 1 among the placements, at
    // least 1; a placement at column 2 spanning 3 gives 4.
    for (CCmnGridPlacement const& placement : items.m_listPlacements)
        nSpan = qMax(nSpan, placement.m_nColumn + placement.m_nColumnSpan - 1);

    CCmnGridLayoutEx* pGrid = new CCmnGridLayoutEx;
    int nFirstRow;
    if (nFlags & CmnAutoOrManual_Radio) {
        CCmnRadioButton* pAutomatic = new CCmnRadioButton(
            fShort ? QStringLiteral("Automatic") : QStringLiteral("Automatic %1").arg(strLabel));
        m_pCustomRadio = new CCmnRadioButton(fShort ? QStringLiteral("Custom:")
                                                    : QStringLiteral("Custom %1:").arg(strLabel));
        m_pAutomaticButton = pAutomatic;
        // Both radios feed one slot, which reads only the automatic radio, so a click on Custom
        // gives false; the button group keeps the two exclusive.
        connect(pAutomatic, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        connect(m_pCustomRadio, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        m_pButtonGroup = new QButtonGroup(this);
        m_pButtonGroup->addButton(pAutomatic);
        m_pButtonGroup->addButton(m_pCustomRadio);
        pGrid->AddWidget(pAutomatic, 0, 0, 1, nSpan);
        pGrid->AddWidget(m_pCustomRadio, 1, 0, 1, nSpan);
        nFirstRow = 2;
        if (!items.m_listChooserItems.isEmpty()) {
            // Chooser items take their own row under the radios, and the placements start one row
            // lower.
            pGrid->AddLayout(CmnCreateBoxLayoutFromHintedItems(s_nChooserRowFlags, items.m_listChooserItems), 2, 0, 1, nSpan);
            nFirstRow = 3;
        }
    } else {
        CCmnCheckBox* pCheck = new CCmnCheckBox(fShort ? QStringLiteral("Automatic")
                                                       : QStringLiteral("Automatic %1").arg(strLabel));
        m_pAutomaticButton = pCheck;
        connect(pCheck, &QAbstractButton::clicked, this, &CCmnAutoOrManualCtrl::Slot_Automatic_Clicked);
        QList<CCmnWidgetOrLayoutOrLayoutHint> listRow{CCmnWidgetOrLayoutOrLayoutHint(pCheck)};
        listRow += items.m_listChooserItems;
        // The check box shares its row with the chooser items, so the placements start at row 1.
        pGrid->AddLayout(CmnCreateBoxLayoutFromHintedItems(s_nChooserRowFlags, listRow), 0, 0, 1, nSpan);
        nFirstRow = 1;
    }

    for (CCmnGridPlacement const& placement : items.m_listPlacements) {
        if (placement.m_pWidget)
            pGrid->AddWidget(placement.m_pWidget, nFirstRow + placement.m_nRow, placement.m_nColumn,
                             placement.m_nRowSpan, placement.m_nColumnSpan, placement.m_align);
        else
            pGrid->AddLayout(placement.m_pLayout, nFirstRow + placement.m_nRow, placement.m_nColumn,
                             placement.m_nRowSpan, placement.m_nColumnSpan, placement.m_align);
    }
    // An empty stretching row after the last one keeps the content at the top.
    pGrid->setRowStretch(pGrid->LastRow() + 1, 1);

    SetLayout(pGrid);
    // The switch buttons are taken out so that UpdateCtrlsEnabled never disables them.
    m_listManualWidgets = m_listWidgets;
    m_listManualWidgets.removeAll(m_pAutomaticButton);
    m_listManualWidgets.removeAll(m_pCustomRadio);

    if (fShort)
        return CCmnWidgetOrLayout(CmnCreateGroupBox(pGrid, strLabel, nullptr));
    return CCmnWidgetOrLayout(pGrid);
}

void CCmnAutoOrManualCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const
{
    QString const strAutomaticKey = strKey + QStringLiteral("Automatic");
    pHost->SetWhatsThis(m_pAutomaticButton, strAutomaticKey);
    pHost->SetWhatsThis(m_pCustomRadio, strAutomaticKey);
}

bool CCmnAutoOrManualCtrl::DoDataExchange(CCmnDataExchange* pDX)
{
    // Only loading sets the buttons, and it does so under a slot blocker so that setChecked does
    // not call SetAutomatic back.
    if (!pDX->m_bSaveAndValidate && HasChooser()) {
        CCmnSlotBlocker blocker(this);
        if (m_pCustomRadio && !m_fAutomatic)
            m_pCustomRadio->setChecked(true);
        else if (m_pAutomaticButton)
            m_pAutomaticButton->setChecked(m_fAutomatic);
        UpdateCtrlsEnabled();
    }
    return true;
}

void CCmnAutoOrManualCtrl::UpdateCtrlsEnabled()
{
    // Automatic with a switch disables every manual widget; otherwise IsCtrlEnabled decides for
    // each one.
    for (QWidget* pWidget : qAsConst(m_listManualWidgets))
        pWidget->setEnabled(HasChooser() && m_fAutomatic ? false : IsCtrlEnabled(pWidget));
}

void CCmnAutoOrManualCtrl::SetAutomatic(bool fAutomatic)
{
    if (!HasChooser() || fAutomatic == m_fAutomatic)
        return;
    // The save runs only when leaving manual, while the controls still show the user's values; the
    // load after the flag change then refreshes the controls.
    if (m_fPreExec && !m_fAutomatic) {
        CCmnDataExchange save(true);
        DoDataExchange(&save);   // the manual values are kept first
    }
    m_fAutomatic = fAutomatic;
    if (m_fPreExec) {
        CCmnDataExchange load(false);
        DoDataExchange(&load);
        UpdateCtrlsEnabled();
    }
}

void CCmnAutoOrManualCtrl::Slot_Automatic_Clicked(bool)
{
    if (AreSlotsBlocked() || !HasChooser())
        return;
    SetAutomatic(m_pAutomaticButton->isChecked());
}

void CCmnAutoOrManualCtrl::Slot_GroupBox_Clicked(bool)
{
    if (AreSlotsBlocked() || !HasChooser() || !m_pGroupBox)
        return;
    // A checked group box means manual, so its state is negated.
    SetAutomatic(!m_pGroupBox->isChecked());
}
