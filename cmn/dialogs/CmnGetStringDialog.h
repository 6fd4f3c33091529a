#pragma once

#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/dialogs/CmnValidators.h"

class CCmnLabel;
class CCmnLineEdit;
class CCmnTextEdit;

// Asks for one string, on one line or several, under a prompt; optionally
// read-only, and checked by validators when accepted.
class CCmnGetStringDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnGetStringDialog(QWidget* pParent);

    // Takes effect when the dialog runs.
    void SetMultiLine(bool bMultiLine);
    void SetReadOnly(bool bReadOnly);
    int DoModal();

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    QString m_strValue;
    QString m_strPrompt;
    bool m_bReadOnly = false;
    bool m_bMultiLine = false;
    CCmnLineEdit* m_pLineEdit = nullptr;
    CCmnTextEdit* m_pTextEdit = nullptr;
    CCmnLabel* m_pPromptLabel = nullptr;
    CCmnValidators m_validators;
};
