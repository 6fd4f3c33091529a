#pragma once

#include "cmn/platform/CmnModalHooks.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Stands in for every modal surface while it lives: message boxes are
// recorded and answered from a script, dialogs are handed to a script (or
// rejected), URLs are recorded and not opened.
class CFakeModalHooks : public CCmnModalHooks
{
public:
    struct SShownBox
    {
        QMessageBox::Icon eIcon = QMessageBox::NoIcon;
        QString strTitle;
        QString strText;
        QString strInformativeText;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton eDefault = QMessageBox::NoButton;
        QMessageBox::StandardButton eEscape = QMessageBox::NoButton;
        QStringList listButtonTexts;  // every button, in the box's order
        QString strDefaultText;       // label of the default button
        QString strEscapeText;        // label of the escape button
        QString strCheckBoxText;      // empty when the box had none
        Qt::WindowModality eModality = Qt::NonModal;
        QPoint ptCentre;              // centre of the box's frame when run
        QWidget* pParent = nullptr;
    };

    CFakeModalHooks();
    ~CFakeModalHooks() override;

    // The next box is answered with this button (NoButton: as if closed by
    // Escape) and its check box ticked when asked.
    void Answer(QMessageBox::StandardButton eButton, bool bTickCheckBox = false);
    // The next box is answered with the button of that label.
    void AnswerText(QString const& strButton, bool bTickCheckBox = false);
    // The next box is closed without a button (window closed).
    void AnswerClose();
    // The next box runs modally as the toolkit runs it, and is answered as a
    // user answers: a key press, or a mouse click on the button of that
    // label, given to its window through the window system, which drops
    // input to a window that another modal window blocks. A box that is
    // still open after some seconds is closed without an answer and counted
    // in m_nUnanswered.
    void AnswerWithKey(Qt::Key eKey);
    void AnswerWithClick(QString const& strButton);

    int ExecMessageBox(QMessageBox* pBox) override;
    int ExecDialog(QDialog* pDialog) override;
    // Goes to the dialog script as any dialog does.
    int ExecPageSetupDialog(QPageSetupDialog* pDialog) override;
    QString GetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                            QString const& strFilter) override;
    QString GetOpenFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                            QString const& strFilter) override;
    QString GetExistingDirectory(QWidget* pParent, QString const& strCaption, QString const& strFolder) override;
    // Calls fnNotOpened at once when URLs do not open.
    void OpenUrl(QUrl const& url, std::function<void()> const& fnNotOpened) override;

    QList<SShownBox> m_listShown;
    int m_nUnanswered = 0;
    QList<QUrl> m_listOpened;
    bool m_bOpenUrls = true;   // false: the desktop has nothing that opens them

    // Runs each dialog instead of its modal loop; the result is the
    // dialog's after the script. Without one, dialogs are rejected.
    std::function<void(QDialog*)> m_fnDialog;
    QList<QDialog*> m_listDialogs;

    QString m_strSaveFileName;         // the answer of the save-file dialog
    QStringList m_listSaveFileNames;   // answers taken in turn before m_strSaveFileName
    QStringList m_listSaveFileCalls;   // caption and filter of each call, joined by "|"
    QStringList m_listSaveFileStarts;  // the proposal of each call
    QString m_strOpenFileName;         // the answer of the open-file dialog
    QStringList m_listOpenFileCalls;   // caption and filter of each call, joined by "|"
    QString m_strExistingDirectory;    // the answer of the folder chooser
    QStringList m_listDirectoryCalls;  // caption and start folder of each call, joined by "|"

    // Sees each box before it is answered (and may act, say cancel work the
    // box interrupts).
    std::function<void(QMessageBox*)> m_fnBox;

private:
    struct SAnswer
    {
        QMessageBox::StandardButton eButton;
        QString strText;
        bool bTick;
        bool bClose;
        Qt::Key eKey = Qt::Key_unknown;  // answered with this key when set
        bool bClick = false;             // answered with a click on strText
    };
    int ExecWithInput(QMessageBox* pBox, SAnswer const& answer);
    QList<SAnswer> m_listAnswers;
};
