#pragma once

#include <QList>
#include <QObject>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

class QLayout;
class QWidget;
class CCmnTabOrDialogOrPanelOrPageMixin;

// Base of the compound controls: several widgets gathered in one layout,
// which the hosting panel installs. The control owns neither.
class CCmnCtrl : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnCtrl(QObject* pParent) : QObject(pParent), m_pParent(pParent) {}

    void SetLayout(QLayout* pLayout);
    void SetEnabled(bool fEnabled);
    virtual void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const;

    QObject* m_pParent;
    QLayout* m_pLayout = nullptr;
    QList<QWidget*> m_listWidgets;
    QWidget* m_pFocusWidget = nullptr;
};
