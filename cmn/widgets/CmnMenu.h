#pragma once

#include <QList>
#include <QMenu>
#include <QPair>
#include <QPointer>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's menu of copies of other actions: choosing a copy triggers
// the action it was made from.
class CCmnMenu : public QMenu, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QMenu::QMenu;

    QAction* AddActionCopy(QString const& strText, QAction* pSource);
    QAction* SourceAction(QAction* pMenuAction) const;
    bool HasSourceAction(QAction* pMenuAction) const { return SourceAction(pMenuAction) != nullptr; }
    bool TriggerSourceAction(QAction* pMenuAction);
    // Runs the menu at the popup position, or where it stands when none is set.
    QAction* Exec();

    QList<QPair<QPointer<QAction>, QAction*> > m_listActionPairs;   // (source, copy)
    QPoint m_ptPopup = QPoint(-1, -1);
};
