#pragma once

#include <QPointer>
#include <QPushButton>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

class QAction;

// The framework's push button; base of the item buttons and of most dialog
// buttons. It can stand for an action: it follows the action's enabled
// state, text and tool tip and triggers it when clicked.
class CCmnPushButton : public QPushButton, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QPushButton::QPushButton;

    void SetAction(QAction* pAction, QString const& strText = QString());
    void UpdateFromAction();

    QPointer<QAction> m_pAction;    // not owned; cleared if the action goes first
    QString m_strTextOverride;      // empty: the action's own text

public slots:
    void Slot_changed_Action();
    void Slot_clicked(bool fChecked);
};
