#pragma once

#include <QMessageBox>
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

// The framework's message box. Boxes with a positive message id offer a
// check box; a ticked answer is remembered in the system settings and later
// calls with that id return it without showing anything. Every box runs
// through CCmnModalHooks.
class CCmnMessageBoxEx : public QMessageBox
{
    Q_OBJECT
public:
    CCmnMessageBoxEx(Icon icon, QString const& strTitle, QString const& strText,
                     CCmnMessageBoxExOptions const* pOptions, StandardButtons buttons, QWidget* pParent,
                     Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // Runs the box modally; the toolkit's exec result.
    int Exec();
    bool IsDontAskAgainChecked() const;

    static void ShowMessage(Icon icon, QWidget* pParent, QString const& strTitle, QString const& strText,
                            CCmnMessageBoxExOptions const* pOptions = nullptr);
    static StandardButton AskYesNo(Icon icon, bool bDefaultNo, QWidget* pParent, QString const& strTitle,
                                   QString const& strText, CCmnMessageBoxExOptions const* pOptions = nullptr);
    // nDefault: 0 Yes, 1 No, any other Cancel.
    static StandardButton AskYesNoCancel(Icon icon, int nDefault, QWidget* pParent, QString const& strTitle,
                                         QString const& strText, CCmnMessageBoxExOptions const* pOptions = nullptr);

private:
    CCmnMessageBoxExOptions m_options;
};
