#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QPair>

#include "cmn/dialogs/CmnDialog.h"

class CCmnDialogButtonBox;
class CCmnTab;
class CCmnTabWidget;
class QBoxLayout;

// Several settings pages in a tab widget with one row of buttons. All pages
// are built and loaded when the dialog runs; OK saves and validates them all
// and closes only when every one succeeds. The Help button follows the page
// in front.
class CCmnTabDialog : public CCmnDialog
{
    Q_OBJECT
public:
    CCmnTabDialog(QWidget* pParent, Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));
    ~CCmnTabDialog() override;

    void AddTab(CCmnTab* pTab, QString const& strLabel);
    void SetCurrentTab(CCmnTab* pTab);
    // Runs the dialog once; 1 accepted, 0 rejected.
    int DoModal();
    bool ExchangeAllTabs(bool bSave);
    void FinalizeDialogLayout();
    void UpdateHelpButton();

    virtual void OnTabSwitchedTo(CCmnTab* pTab);
    virtual void OnPreFinalizeDialogLayout(QBoxLayout* pLayout);
    virtual void OnPostFinalizeDialogLayout(QBoxLayout* pLayout);

    CCmnTabWidget* m_pTabWidget;
    CCmnDialogButtonBox* m_pButtonBox = nullptr;
    QDialogButtonBox::StandardButtons m_nStandardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    QList<QPair<CCmnTab*, QString>> m_listTabs;
    CCmnTab* m_pInitialTab = nullptr;
    int m_nInitialTabIndex = -1;
    QString m_strInitialTabLabel;

public slots:
    void accept() override;
    void Slot_HelpRequested();
    void Slot_currentChanged_TabWidget(int nIndex);

private:
    CCmnTab* TabAt(int nIndex) const;
};
