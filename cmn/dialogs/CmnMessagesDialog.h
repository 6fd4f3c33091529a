#pragma once

#include <QStringList>

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnLabel;
class CCmnListWidget;
class CCmnPushButton;

// Lists messages under a header text; they can be copied to the clipboard
// or saved to a text file. Very long sets are cut short in the list only.
class CCmnMessagesDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    explicit CCmnMessagesDialog(QWidget* pParent);

    // Accepted at once, without showing anything, when there are no messages.
    int DoModal();

    void OnPostFinalizeDialogLayout(QBoxLayout* pLayout) override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    QString m_strHeader;
    QStringList m_listMessages;
    int m_nMaxShown = 1000;
    CCmnLabel* m_pHeaderLabel;
    CCmnListWidget* m_pListWidget;
    CCmnPushButton* m_pSaveButton = nullptr;
    CCmnPushButton* m_pCopyButton = nullptr;

public slots:
    void Slot_clicked_Copy();
    void Slot_clicked_Save();
};
