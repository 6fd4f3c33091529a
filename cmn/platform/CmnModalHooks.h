#pragma once

#include <QColorDialog>

#include <functional>

class QDialog;
class QMessageBox;
class QPageSetupDialog;
class QUrl;

// The one way through which the framework runs anything modal or hands
// something to the desktop. The default calls the toolkit; tests install
// their own so that no modal loop runs and no browser opens.
class CCmnModalHooks
{
public:
    virtual ~CCmnModalHooks();

    // Runs a fully prepared message box and returns the toolkit's exec result
    // (the standard button chosen, or the escape button's when it was closed).
    virtual int ExecMessageBox(QMessageBox* pBox);

    // Runs a fully prepared dialog (or wizard) modally; its result code. The
    // toolkit's own loop is entered without the dialog's exec override, so a
    // dialog whose exec comes here does not call itself again.
    virtual int ExecDialog(QDialog* pDialog);

    // Runs the toolkit's page set-up dialog with its own exec, which hands
    // the choices to the printer when the dialog is accepted.
    virtual int ExecPageSetupDialog(QPageSetupDialog* pDialog);

    // Asks for the name of a file to write; empty when the user cancels.
    virtual QString GetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                                    QString const& strFilter);

    // Asks for the name of an existing file to read; empty when the user cancels.
    virtual QString GetOpenFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                                    QString const& strFilter);

    // Asks for an existing folder; empty when the user cancels.
    virtual QString GetExistingDirectory(QWidget* pParent, QString const& strCaption, QString const& strFolder);

    // Runs the colour dialog; an invalid colour when the user cancels.
    virtual QColor GetColor(QColor const& colorInitial, QWidget* pParent,
                            QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());

    // Hands a URL to the desktop's default application and returns at once.
    // When no opener can start, or the opener ends with a failure (xdg-open
    // does when nothing on the machine opens the page), fnNotOpened is called
    // later from the event loop.
    virtual void OpenUrl(QUrl const& url, std::function<void()> const& fnNotOpened = std::function<void()>());

    // The hooks in force; never null.
    static CCmnModalHooks* Global();
    // Installs other hooks (not owned); null goes back to the toolkit's.
    static void SetGlobal(CCmnModalHooks* pHooks);
};
