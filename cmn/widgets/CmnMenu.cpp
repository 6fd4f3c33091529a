/*
 * Keeps copies of actions paired with their sources; a copy chosen through Exec triggers its
 * source.
 */
#include "cmn/widgets/CmnMenu.h"

QAction* CCmnMenu::AddActionCopy(QString const& strText, QAction* pSource)
{
    // Checkable, checked and enabled state are copied now, not kept in step with the source.
    QAction* pCopy = addAction(strText);
    if (pSource) {
        if (pSource->isCheckable()) {
            pCopy->setCheckable(true);
            pCopy->setChecked(pSource->isChecked());
        }
        pCopy->setEnabled(pSource->isEnabled());
    }
    // A null source is still paired, and the QPointer turns null if the source is deleted;
    // SourceAction then yields null and TriggerSourceAction false.
    m_listActionPairs.append(qMakePair(QPointer<QAction>(pSource), pCopy));
    return pCopy;
}

QAction* CCmnMenu::SourceAction(QAction* pMenuAction) const
{
    for (auto const& pair : m_listActionPairs)
        if (pair.second == pMenuAction)
            return pair.first;
    return nullptr;
}

bool CCmnMenu::TriggerSourceAction(QAction* pMenuAction)
{
    QAction* pSource = SourceAction(pMenuAction);
    if (!pSource)
        return false;
    pSource->activate(QAction::Trigger);
    return true;
}

QAction* CCmnMenu::Exec()
{
    // Either negative coordinate means no popup position is set.
    QAction* pChosen = (m_ptPopup.x() >= 0 && m_ptPopup.y() >= 0) ? exec(m_ptPopup) : exec();
    if (pChosen)
        TriggerSourceAction(pChosen);
    return pChosen;
}
