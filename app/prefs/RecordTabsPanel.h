#pragma once

// Editing which optional tabs a record page shows: the panel of thirteen
// check boxes, the "Default Record Tabs" preferences tab and the dialog that
// sets the tabs of one record.
//
// A tri-state panel edits a record's own value, where a partly checked box
// leaves the tab to the default; a two-state panel edits the default itself
// and never touches the undecided mask.

#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnPanelDialog.h"
#include "cmn/dialogs/CmnPanelTab.h"
#include "ged/settings/RecordTabs.h"

class CCmnCheckBox;

class CRecordTabsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CRecordTabsPanel(QString const& strHelpPage, CRecordTabs* pRecordTabs, bool fTriState, QVBoxLayout* pLayout,
                     QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    // The label of the check box of tab bit 2^nBit.
    static QString TabLabel(int nBit);

    CRecordTabs* m_pRecordTabs;
    bool m_fTriState;
    CCmnCheckBox* m_apCheckBoxes[CRecordTabs::s_nTabCount] = {};
};

class CRecordTabsTab : public CCmnPanelTab
{
    Q_OBJECT
public:
    CRecordTabsTab(QString const& strHelpPage, CRecordTabs* pRecordTabs, QWidget* pParent);

    void CreateTabLayout() override;

    QString m_strPanelHelpPage;
    CRecordTabs* m_pRecordTabs;
};

// The caller reads and writes m_recordTabs before and after running it.
class CRecordTabsDialog : public CCmnPanelDialog
{
    Q_OBJECT
public:
    explicit CRecordTabsDialog(QWidget* pParent);

    CRecordTabs m_recordTabs;
};
