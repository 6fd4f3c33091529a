#pragma once

#include <QDialogButtonBox>

#include "cmn/dialogs/CmnDialog.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"

class CCmnDataExchange;
class CCmnDialogButtonBox;
class QBoxLayout;
class QVBoxLayout;

// A settings dialog: the deriving dialog fills the main layout; running it
// adds the button box, loads the controls from the record, and OK saves and
// validates them, closing only when that succeeds.
class CCmnDialogEx : public CCmnDialog, public CCmnTabOrDialogOrPanelOrPageMixin
{
    Q_OBJECT
public:
    explicit CCmnDialogEx(QWidget* pParent = nullptr,
                          Qt::WindowFlags flags = Qt::WindowFlags(s_nDefaultDialogWindowFlags));
    ~CCmnDialogEx() override;

    void FinalizeDialogLayout();
    // Runs the dialog once; 1 accepted, 0 rejected.
    int DoModal();

    virtual void OnPreFinalizeDialogLayout(QBoxLayout* pLayout);
    virtual void OnPostFinalizeDialogLayout(QBoxLayout* pLayout);
    virtual bool DoDataExchange(CCmnDataExchange* pDX);
    virtual bool HasHelp();
    virtual void InvokeHelp(QWidget* pParent);
    virtual void PlaceInitialFocus();

    QVBoxLayout* m_pMainLayout;
    QDialogButtonBox::StandardButtons m_nStandardButtons = QDialogButtonBox::Ok | QDialogButtonBox::Cancel;
    Qt::Orientation m_eButtonOrientation = Qt::Horizontal;
    bool m_bHasHelp = false;
    CCmnDialogButtonBox* m_pButtonBox = nullptr;
    bool m_bAssignAccelerators = true;

public slots:
    void accept() override;
    void Slot_HelpRequested();
};
