#pragma once

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnLabel;

// Shows one HTML text in a label.
class CCmnDisplayHTMLDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnDisplayHTMLDialog(QWidget* pParent);

    int DoModal();

    QString m_strHtml;
    CCmnLabel* m_pLabel = nullptr;
};
