#pragma once

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnLabel;
class CCmnTextEdit;

// A word-wrapped label above a read-only text, HTML or plain.
class CCmnInfoDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnInfoDialog(QString const& strLabel, QString const& strContent, bool bContentIsHtml, QWidget* pParent);
    explicit CCmnInfoDialog(QWidget* pParent);

    // Builds the contents; called before the dialog runs.
    void CreateControls();
    // For subclasses: called with the main layout after the contents.
    virtual void CustomizeLayout(QVBoxLayout* pLayout);

    QString m_strLabel;
    QString m_strContent;
    bool m_bContentIsHtml;
    CCmnLabel* m_pLabel = nullptr;
    CCmnTextEdit* m_pTextView = nullptr;
};
