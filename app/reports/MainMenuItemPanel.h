#pragma once

// The form that edits one item of the home page's main menu in place: its
// titles on the menu and in the quick links bar, and the fields of its kind
// (an index's style, terms and layout, a summary table's columns, a list's
// nouns).
//
// It stands on any surface that hands it a vertical layout: a page of a stack
// panel (through the item's stack element, once InstallForStackElements has
// run) or a layout of one's own.

#include "cmn/dialogs/CmnPanel.h"

#include <QList>

class CCmnCheckBox;
class CCmnComboBox;
class CCmnGroupBox;
class CCmnLineEdit;
class CCmnSpinBox;
class CMainMenuItem;
class QGridLayout;
class QWidget;

class CMainMenuItemPanel : public CCmnPanel
{
    Q_OBJECT
public:
    // The help page prefixes the what's-this keys of the controls; the item
    // is not owned.
    CMainMenuItemPanel(QString const& strHelpPage, CMainMenuItem* pItem, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    void UpdateEnabling(bool fIncluded);

    // Gives the main-menu item stack elements this panel, with the help page
    // each element carries; idempotent.
    static void InstallForStackElements();

    CMainMenuItem* m_pItem;
    QGridLayout* m_pGrid;
    int m_nNextRow = 0;

    CCmnCheckBox* m_pEnabledCheckBox;
    CCmnLineEdit* m_pTitleLineEdit;
    CCmnCheckBox* m_pIncludeInJumpBarCheckBox;
    CCmnLineEdit* m_pJumpBarTitleLineEdit;

    // Index items.
    CCmnComboBox* m_pIndexStyleComboBox = nullptr;
    CCmnLineEdit* m_pTargetSingularLineEdit = nullptr;
    CCmnLineEdit* m_pTargetPluralLineEdit = nullptr;
    CCmnLineEdit* m_pEntrySingularLineEdit = nullptr;
    CCmnLineEdit* m_pEntryPluralLineEdit = nullptr;
    CCmnCheckBox* m_pHasCountsCheckBox = nullptr;
    CCmnCheckBox* m_pIncludesMissingCheckBox = nullptr;
    CCmnCheckBox* m_pTargetsBeneathEntriesCheckBox = nullptr;
    CCmnSpinBox* m_pNumColumnsSpinBox = nullptr;

    // Summary items: the ten columns in the order of the summary settings,
    // then the three options.
    CCmnGroupBox* m_pColumnsGroupBox = nullptr;
    QList<CCmnCheckBox*> m_listSummaryCheckBoxes;

    // The other lists.
    CCmnLineEdit* m_pOtherSingularLineEdit = nullptr;
    CCmnLineEdit* m_pOtherPluralLineEdit = nullptr;

    // Every control of the item's own section, labels included: they follow
    // the main-menu check box.
    QList<QWidget*> m_listSectionWidgets;

public slots:
    void Slot_stateChanged_CheckBox_Enabled(int nState);
    void Slot_stateChanged_CheckBox_IncludeInJumpBar(int nState);

private:
    void BuildIndexSection();
    void BuildSummarySection();
    void BuildOtherSection();
    CCmnLineEdit* AddTermRow(QString const& strLabel, QString const& strWhatsThisKey);
    CCmnCheckBox* AddCheckRow(QString const& strText, QString const& strWhatsThisKey);
};
