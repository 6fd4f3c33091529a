#pragma once

#include <QStringList>

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnLabel;
class CCmnListWidget;
class CCmnPushButton;

// Puts the lines, joined by line feeds, on the clipboard.
void CmnCopyLinesToClipboard(QStringList const& listLines);
// Asks for a text file (".txt" is added to a name without a suffix) and
// writes the lines to it; a failure is shown in a box titled strTitle (empty:
// the application title). Nothing happens when the user cancels.
void CmnSaveLinesToTextFile(QWidget* pParent, QString const& strCaption, QString const& strTitle,
                            QStringList const& listLines);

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
