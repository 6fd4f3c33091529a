#pragma once

#include <QList>
#include <QPair>

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnCheckBox;
class CCmnLabel;

// Lets the user choose one value from (text, value) entries, with an
// optional header above, footer below and check box. The caller fills the
// members, runs the dialog and reads the selected value and the check box.
class CCmnEnumSelectDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnEnumSelectDialog(QWidget* pParent);

    int DoModal();
    // Position of the first entry with the value; -1 when none.
    int IndexOfValue(int nValue) const;

    // Called when the selection is loaded and when the list's current row
    // changes; for subclasses to react.
    virtual void SelectedItemChanged(int nIndex, int nValue);
    virtual void CreateItemControls() = 0;
    virtual void LayoutItemControls(QBoxLayout* pLayout) = 0;

    void OnPreFinalizeDialogLayout(QBoxLayout* pLayout) override;
    void OnPostFinalizeDialogLayout(QBoxLayout* pLayout) override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    QString m_strHeader;
    QList<QPair<QString, int>> m_listEntries;
    int m_nSelectedValue = 0;
    QString m_strFooter;
    QString m_strCheckBoxText;
    bool m_bCheckBoxState = false;
    CCmnLabel* m_pHeaderLabel = nullptr;
    CCmnLabel* m_pFooterLabel = nullptr;
    CCmnCheckBox* m_pCheckBox = nullptr;

protected:
    // Loads the position of the selected value into the controls; saves the
    // value of the chosen position.
    void ExchangeSelectedIndex(CCmnDataExchange* pDX, int nChosen);
    virtual void SelectIndex(int nIndex) = 0;
};
