#pragma once

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/dialogs/CmnWizardPage.h"

class CCmnDataExchange;
class CCmnWizardEx;
class QVBoxLayout;

// A wizard page filled and validated through the data exchange.
class CCmnWizardPageEx : public CCmnWizardPage, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    explicit CCmnWizardPageEx(QWidget* pParent = nullptr);
    ~CCmnWizardPageEx() override;

    void FinalizePageLayout();
    CCmnWizardEx* Wizard() const;

    bool validatePage() override;

    // Fills the page's layout; called the first time the page is entered.
    virtual void CreatePageLayout() = 0;
    // Called after an accepted run for a page the user went back past.
    virtual void FinishUnvisitedPage() = 0;
    virtual void OnPageInitialized();
    virtual bool DoDataExchange(CCmnDataExchange* pDX);
    virtual bool HasHelp();
    virtual void InvokeHelp(QWidget* pParent);
    virtual void PlaceInitialFocus();

    QVBoxLayout* m_pLayout;
};
