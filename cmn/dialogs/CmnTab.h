#pragma once

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnWidget.h"

class CCmnDataExchange;
class QBoxLayout;

// One page of a tab dialog: builds its controls when the dialog lays out its
// tabs, and exchanges them with its settings.
class CCmnTab : public CCmnWidget, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    CCmnTab(QWidget* pParent, Qt::Orientation eOrientation);
    ~CCmnTab() override;

    // Builds the controls into the layout and ends with FinalizeLayout.
    virtual void CreateTabLayout() = 0;
    virtual bool DoDataExchange(CCmnDataExchange* pDX);
    virtual bool HasHelp();
    virtual void InvokeHelp(QWidget* pParent);
    virtual void PlaceInitialFocus();
    // Called when the tab comes to the front.
    virtual void SwitchingTo();

    void FinalizeLayout();

    QBoxLayout* m_pLayout;
    bool m_bAssignAccelerators = true;

protected:
    bool event(QEvent* pEvent) override;
};
