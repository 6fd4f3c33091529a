#pragma once

#include <QObject>
#include <QSharedPointer>

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnSlotBlockingMixin.h"

class CCmnDataExchange;
class QVBoxLayout;
class QWidget;

// The controls of one settings record, built into a layout it is given, so
// that the same panel can stand in a dialog, a tab, a wizard page or a stack.
// It owns no widgets: they belong to the widget of the layout.
class CCmnPanel : public QObject, public CCmnSlotBlockingMixin, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    CCmnPanel(QVBoxLayout* pLayout, QObject* pParent);

    virtual bool DoDataExchange(CCmnDataExchange* pDX);
    virtual bool HasHelp();
    virtual void InvokeHelp(QWidget* pParent);
    virtual void PlaceInitialFocus();

    QVBoxLayout* m_pLayout;
};

// Base of the surfaces that show exactly one panel (dialog, tab, wizard
// page): they own the panel and forward exchange, help and initial focus to
// it. Without a panel the exchange only ends, and there is no help.
template <typename Base>
class TCmnPanelHost : public Base
{
public:
    using Base::Base;
    ~TCmnPanelHost() override
    {
        // The panel goes before the widgets it was built on.
        m_pPanel.reset();
    }

    // Takes the panel, releasing the previous one.
    virtual void SetPanel(CCmnPanel* pPanel) { m_pPanel = QSharedPointer<CCmnPanel>(pPanel); }

    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        if (m_pPanel && !m_pPanel->DoDataExchange(pDX))
            return false;
        return this->EndDataExchange(pDX);
    }
    bool HasHelp() override { return m_pPanel && m_pPanel->HasHelp(); }
    void InvokeHelp(QWidget* pParent) override
    {
        if (m_pPanel)
            m_pPanel->InvokeHelp(pParent);
    }
    void PlaceInitialFocus() override
    {
        if (m_pPanel)
            m_pPanel->PlaceInitialFocus();
    }

    QSharedPointer<CCmnPanel> m_pPanel;
};
