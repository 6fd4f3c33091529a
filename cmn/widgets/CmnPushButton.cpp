/*
 * Binds a push button to a QAction. SetAction swaps the action and keeps one clicked connection
 * while some action is set, plus a changed connection to the current action. UpdateFromAction
 * copies the action's enabled state, text and tool tip. The slots carry action changes in and
 * clicks out, and both return at once while slots are blocked.
 */
#include "cmn/widgets/CmnPushButton.h"

#include <QAction>

#include "cmn/core/CmnStrings.h"

void CCmnPushButton::SetAction(QAction* pAction, QString const& strText)
{
    if (pAction == m_pAction)
        return;
    if (m_pAction)
        disconnect(m_pAction, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
    // The clicked connection is made only when going from no action to one, and dropped only when
    // going back, so swapping one action for another keeps it.
    if (pAction && !m_pAction)
        connect(this, &QPushButton::clicked, this, &CCmnPushButton::Slot_clicked, Qt::UniqueConnection);
    else if (!pAction && m_pAction)
        disconnect(this, &QPushButton::clicked, this, &CCmnPushButton::Slot_clicked);
    m_pAction = pAction;
    m_strTextOverride = strText;
    if (m_pAction) {
        connect(m_pAction, &QAction::changed, this, &CCmnPushButton::Slot_changed_Action);
        UpdateFromAction();
    }
}

void CCmnPushButton::UpdateFromAction()
{
    if (!m_pAction)
        return;
    setEnabled(m_pAction->isEnabled());
    // An override text wins; otherwise the action's text is shown without its trailing ellipsis.
    QString const strText = m_strTextOverride.isEmpty() ? CmnRemoveTrailingEllipsis(m_pAction->text())
                                                         : m_strTextOverride;
    if (strText != text())
        setText(strText);
    if (m_pAction->toolTip() != toolTip())
        setToolTip(m_pAction->toolTip());
}

void CCmnPushButton::Slot_changed_Action()
{
    if (AreSlotsBlocked())
        return;
    UpdateFromAction();
}

void CCmnPushButton::Slot_clicked(bool)
{
    if (AreSlotsBlocked())
        return;
    // Both the button and the action must be enabled before the action is triggered.
    if (m_pAction && isEnabled() && m_pAction->isEnabled())
        m_pAction->activate(QAction::Trigger);
}
