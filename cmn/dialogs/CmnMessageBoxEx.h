#pragma once

#include "cmn/dialogs/CmnMessageBox.h"

#include <QPixmap>
#include <QPoint>
#include <QString>

// Options of one message box: informative text, remembered-answer id,
// check-box text, position and icon.
class CCmnMessageBoxExOptions
{
public:
    int m_nFlags = 0;              // bit 0: application-modal when it has a parent
    QString m_strInformativeText;
    int m_nMessageId = 0;          // > 0: answers may be remembered under this id
    QString m_strDontAskText;      // check-box text; a default is used when empty
    QPoint m_ptPosition{ -1, -1 }; // centre of the box when both are 0 or more
    QPixmap m_pixIcon;             // replaces the standard icon when not null
};

// The one way in which messages and questions are shown. Boxes with a
// positive message id offer a check box; a ticked answer is remembered in the
// system settings, and later calls with that id return it without showing
// anything. Every box runs through CCmnModalHooks.
class CCmnMessageBoxEx : public CCmnMessageBox
{
    Q_OBJECT
public:
    // One caller-defined button.
    class CCustomButton
    {
    public:
        QString m_strText;                  // empty: the toolkit's label for the code
        int m_nStandardButton = NoButton;   // returned when this button is chosen
        ButtonRole m_eRole = AcceptRole;
        bool m_bDefault = false;
    };

    // An empty title gives the application title.
    CCmnMessageBoxEx(Icon icon, QString const& strTitle, QString const& strText,
                     CCmnMessageBoxExOptions const* pOptions, StandardButtons buttons, QWidget* pParent,
                     Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    explicit CCmnMessageBoxEx(QWidget* pParent);
    CCmnMessageBoxEx(QWidget* pParent, CCmnMessageBoxExOptions const* pOptions);

    // Runs the box modally at its place; the toolkit's exec result.
    int Exec();
    // Sets the informative text (when not empty), default and escape, runs
    // the box and returns the button clicked (none: NoButton or null).
    StandardButton ExecWithButtons(QString const& strInformativeText, StandardButton eDefault,
                                   StandardButton eEscape);
    QAbstractButton* ExecWithButtons(QString const& strInformativeText, QPushButton* pDefault,
                                     QAbstractButton* pEscape);

    static void ShowMessage(Icon icon, QWidget* pParent, QString const& strTitle, QString const& strText,
                            CCmnMessageBoxExOptions const* pOptions = nullptr);
    static StandardButton AskOkCancel(Icon icon, bool bDefaultCancel, QWidget* pParent, QString const& strTitle,
                                      QString const& strText, CCmnMessageBoxExOptions const* pOptions = nullptr);
    static StandardButton AskYesNo(Icon icon, bool bDefaultNo, QWidget* pParent, QString const& strTitle,
                                   QString const& strText, CCmnMessageBoxExOptions const* pOptions = nullptr);
    // nDefault: 0 Yes, 1 No, any other Cancel.
    static StandardButton AskYesNoCancel(Icon icon, int nDefault, QWidget* pParent, QString const& strTitle,
                                         QString const& strText, CCmnMessageBoxExOptions const* pOptions = nullptr);
    // Yes for the first button, else No. nDefault: 0 first, any other second.
    static StandardButton AskCustomYesNo(Icon icon, int nDefault, QString const& strFirst, QString const& strSecond,
                                         QWidget* pParent, QString const& strTitle, QString const& strText,
                                         CCmnMessageBoxExOptions const* pOptions = nullptr);
    // Yes for the first button, No for the second, Cancel for Cancel or none.
    // nDefault: 0 first, 1 second, any other Cancel.
    static StandardButton AskCustomYesNoCancel(Icon icon, int nDefault, QString const& strFirst,
                                               QString const& strSecond, QWidget* pParent, QString const& strTitle,
                                               QString const& strText,
                                               CCmnMessageBoxExOptions const* pOptions = nullptr);
    // One button per present descriptor; the code of the chosen one, or
    // Cancel when the box was closed or the cancelling button chosen.
    static int AskCustom(Icon icon, QWidget* pParent, QString const& strTitle, QString const& strText,
                         CCmnMessageBoxExOptions const* pOptions, CCustomButton const* pButton1,
                         CCustomButton const* pButton2 = nullptr, CCustomButton const* pButton3 = nullptr,
                         CCustomButton const* pButton4 = nullptr, CCustomButton const* pButton5 = nullptr);

private:
    // The button clicked in the last run, also for runs answered by code.
    QAbstractButton* ClickedButton(int nResult) const;

    CCmnMessageBoxExOptions const* m_pOptions;
    CCmnMessageBoxExOptions m_options;
};
