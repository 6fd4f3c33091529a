#pragma once

// The dialog of the commands that set the displayed record tabs of a
// person's ancestors or descendants: which of them, in the selection panel,
// and the tabs to give them, in a tri-state record-tabs panel, each in its
// own group box. The caller reads and writes the selection and the record
// tabs directly.

#include "app/prefs/RecordTabsPanel.h"
#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/widgets/CmnGroupBox.h"

#include <QCoreApplication>
#include <QVBoxLayout>

template <typename Selection, typename SelectionPanel>
class TSelectionRecordTabsDialog : public CCmnDialogEx
{
public:
    // szContext names the concrete dialog, for the translation of the titles.
    TSelectionRecordTabsDialog(char const* szContext, QString const& strHelpPage, char const* szSelectTitle,
                               QString const& strWindowTitle, bool fSubjectIsIndividual, QWidget* pParent)
        : CCmnDialogEx(pParent, Qt::WindowFlags(s_nDefaultDialogWindowFlags))
    {
        m_strHelpPage = strHelpPage;

        auto* pSelectionLayout = new QVBoxLayout;
        m_pSelectionPanel =
            new SelectionPanel(strHelpPage, &m_selection, fSubjectIsIndividual, pSelectionLayout, this);
        auto* pSelectionBox = new CCmnGroupBox(QCoreApplication::translate(szContext, szSelectTitle));
        pSelectionBox->setLayout(pSelectionLayout);
        m_pMainLayout->addWidget(pSelectionBox);

        auto* pRecordTabsLayout = new QVBoxLayout;
        m_pRecordTabsPanel = new CRecordTabsPanel(strHelpPage, &m_recordTabs, true, pRecordTabsLayout, this);
        auto* pRecordTabsBox = new CCmnGroupBox(QCoreApplication::translate(szContext, "Record Tabs"));
        pRecordTabsBox->setLayout(pRecordTabsLayout);
        m_pMainLayout->addWidget(pRecordTabsBox);

        setWindowTitle(strWindowTitle);
        if (m_pSelectionPanel->IsAnyWhatsThisSet() || m_pRecordTabsPanel->IsAnyWhatsThisSet())
            setWindowFlags(windowFlags() | Qt::WindowContextHelpButtonHint);
    }

    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        return m_pSelectionPanel->DoDataExchange(pDX) && m_pRecordTabsPanel->DoDataExchange(pDX)
               && EndDataExchange(pDX);
    }

    Selection m_selection;
    CRecordTabs m_recordTabs;
    SelectionPanel* m_pSelectionPanel = nullptr;
    CRecordTabsPanel* m_pRecordTabsPanel = nullptr;
};
