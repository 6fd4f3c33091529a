/*
 * Starts the application and carries it to the end of its event loop. AppFillApplicationInfo sets
 * the names and start-up switches, and the three store functions create, persist and destroy the
 * four global settings stores in one fixed order. AppRun first opens a document named on the
 * command line. RunStartup then repeats the Welcome dialog and the reopening of the last file
 * until no round asks for another, keeping its progress in an SStartup passed by pointer. Ticking
 * the dialog's checkbox stores an answer in the system settings' don't-ask-again hash, which hides
 * the dialog on later runs; a failed reopen deletes that answer.
 */
#include "app/AppRun.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnText.h"
#include "cmn/dialogs/CmnEnumRadioSelectDialog.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/mainwindow/CmnMainWindowEx.h"
#include "cmn/settings/CmnHiddenFileSpecificSettings.h"
#include "cmn/settings/CmnHiddenPreferenceSettings.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "ged/settings/SystemSettings.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>

namespace {

// Keys into the don't-ask-again hash of the global system settings. A stored answer is found only
// under the same key.
const int s_nWelcomeMessageId = 106;
const int s_nUpdateMessageId = 103;

// Returns 0 when there are no global settings or no stored answer. Callers treat 0 as "ask the
// user".
int RememberedAnswer(int nMessageId)
{
    const CCmnSystemSettings* pSettings = CCmnSystemSettings::Global();
    return pSettings ? pSettings->m_hashDontAskAgainResults.value(nMessageId, 0) : 0;
}

// A zero answer removes the entry instead of storing 0, so the hash holds only real answers.
// Without writable global settings nothing happens.
void SetRememberedAnswer(int nMessageId, int nAnswer)
{
    CCmnSystemSettings* pSettings = CCmnSystemSettings::GlobalForUpdate();
    if (!pSettings)
        return;
    if (nAnswer)
        pSettings->m_hashDontAskAgainResults.insert(nMessageId, nAnswer);
    else
        pSettings->m_hashDontAskAgainResults.remove(nMessageId);
}

// The state of the start-up: what has been done so far.
struct SStartup
{
    // A document was opened or a start command was run, so no automatic reopen or new document
    // follows.
    bool fOpened = false;
    // The Welcome dialog was rejected; RunStartup then does nothing more.
    bool fCancelled = false;
    // Asks RunStartup's loop for another round.
    bool fAgain = false;
    // The Welcome choice of the last file failed to open, so that round skips the automatic
    // reopen.
    bool fLastFileFailed = false;
};

// Case-insensitive suffix test against "." plus each registered extension: "Tree.GED" matches
// "ged", while "ged" alone does not. With no extensions registered it returns false.
bool OpensAsDocument(QString const& strArgument)
{
    for (QString const& strExtension : CmnAppInfo()->m_asDocumentExtensions)
        if (strArgument.endsWith(QLatin1Char('.') + strExtension, Qt::CaseInsensitive))
            return true;
    return false;
}

// Builds the dialog's entries from what the window offers, shows the dialog and carries out the
// choice. It reports its result only through pStartup.
void RunWelcome(CCmnMainWindowEx* pWindow, SStartup* pStartup)
{
    const CCmnAppInfo* pInfo = CmnAppInfo();
    const QString& strTitle = pInfo->m_strApplicationTitle;
    const QString& strNoun = pInfo->m_strDocumentTypeNoun;
    const QString strLastFile = CCmnMainWindowEx::MostRecentFile();
    const QString strLastName = QFileInfo(strLastFile).fileName();
    const auto& listAlternatives = pWindow->FileOpenActionAlternatives();

    enum EChoice { LastFile, StartNew, Open, Alternative };
    QList<QPair<QString, int>> listEntries;
    QList<EChoice> listChoices;
    QList<QAction*> listAlternativeActions; // by entry, for the alternatives
    // Each entry's value is its own index, so the chosen value indexes listChoices and
    // listAlternativeActions in step.
    auto addEntry = [&](QString const& strText, EChoice eChoice, QAction* pAction) {
        listEntries.append(qMakePair(strText, listEntries.size()));
        listChoices.append(eChoice);
        listAlternativeActions.append(pAction);
    };
    // A path ending in a separator has an empty file name, and it is not offered.
    const bool fLastFile = !strLastFile.isEmpty() && !strLastName.isEmpty();
    if (fLastFile)
        addEntry(QStringLiteral("Open the file you used last [%1]").arg(strLastName), LastFile, nullptr);
    if (pWindow->FileNewAction())
        addEntry(QStringLiteral("Start a new %1").arg(strNoun), StartNew, nullptr);
    // The Open entry is added only when some other entry or alternative exists. With no last file,
    // no New action and no alternatives, the list stays empty and no dialog is shown.
    if (!listEntries.isEmpty() || !listAlternatives.isEmpty()) {
        QString strOpen;
        if (fLastFile)
            strOpen = QStringLiteral("Open a different %1");
        else if (!strNoun.isEmpty() && CmnIsVowel(strNoun.at(0)))
            strOpen = QStringLiteral("Open an %1");
        else
            strOpen = QStringLiteral("Open a %1");
        addEntry(strOpen.arg(strNoun), Open, nullptr);
        for (auto const& alternative : listAlternatives)
            if (!alternative.second.isEmpty())
                addEntry(alternative.second, Alternative, alternative.first);
    }

    // With nothing to offer there is no dialog, and the start continues in RunStartup.
    if (listEntries.isEmpty()) {
        if (pInfo->m_bReopenLastFile)
            CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, pWindow, strTitle,
                                          QStringLiteral("<p>%1 will now display a file selection window.</p><p>Use "
                                                         "this to select the %2 you wish to open.</p>")
                                              .arg(strTitle, strNoun));
        return;
    }

    // Preselection order is last file, then the first alternative, then New, then Open. With no
    // last file and one alternative, the entries are StartNew 0, Open 1 and Alternative 2, so
    // index 2 is preselected.
    int nInitial = listChoices.indexOf(LastFile);
    for (EChoice eChoice : { Alternative, StartNew, Open })
        if (nInitial < 0)
            nInitial = listChoices.indexOf(eChoice);

    CCmnEnumRadioSelectDialog dialog(pWindow);
    dialog.setWindowTitle(QStringLiteral("%1 - Welcome").arg(strTitle));
    dialog.m_strHeader = QStringLiteral("<p>Welcome to %1.</p><p>How would you like to start?</p>").arg(strTitle);
    dialog.m_strCheckBoxText = QStringLiteral("Don't show this window in future");
    dialog.m_listEntries = listEntries;
    dialog.m_nSelectedValue = nInitial;
    // A rejected dialog ignores the checkbox and marks the start cancelled.
    if (dialog.DoModal() != QDialog::Accepted) {
        pStartup->fCancelled = true;
        return;
    }

    const int nChosen = dialog.m_nSelectedValue;
    // A selection outside the entries runs no command and leaves fOpened false.
    if (nChosen >= 0 && nChosen < listChoices.size()) {
        switch (listChoices.at(nChosen)) {
        case LastFile:
            // On failure it returns before the checkbox is read. RunStartup then skips its reopen
            // and shows the dialog again.
            if (!pWindow->DoFileOpen(strLastFile, 0)) {
                pStartup->fAgain = true;
                pStartup->fLastFileFailed = true;
                return;
            }
            break;
        case Alternative:
            if (QAction* pAction = listAlternativeActions.at(nChosen))
                pAction->trigger();
            break;
        case StartNew:
            pWindow->DoFileNewUI();
            break;
        case Open:
            pWindow->DoFileOpenUI();
            break;
        }
        // This is set for every command that runs, whatever that command's own outcome.
        pStartup->fOpened = true;
    }

    if (dialog.m_bCheckBoxState) {
        SetRememberedAnswer(s_nWelcomeMessageId, QMessageBox::Ok);
        if (pInfo->m_bReopenLastFile)
            CCmnMessageBoxEx::ShowMessage(
                QMessageBox::Information, pWindow, strTitle,
                QStringLiteral("<p>From now on, whenever you run %1 it will always try to open the %2 you used most "
                               "recently.</p><p>Use the <b>File</b> menu to open a different %3.</p>")
                    .arg(strTitle, strNoun, pInfo->m_strDocumentNoun));
    }
}

// Runs rounds of Welcome and reopen until neither sets fAgain, then falls back to a new document
// or the open dialog.
void RunStartup(CCmnMainWindowEx* pWindow, SStartup* pStartup)
{
    const CCmnAppInfo* pInfo = CmnAppInfo();
    // A file that failed to reopen is not tried again by itself: the
    // Welcome dialog offers it, and nothing can go round for ever.
    bool fReopenFailed = false;
    do {
        pStartup->fAgain = false;
        pStartup->fLastFileFailed = false;
        // The dialog appears only while nothing is open and no answer has been remembered.
        if (pInfo->m_bOfferWelcome && !pStartup->fOpened && RememberedAnswer(s_nWelcomeMessageId) == 0)
            RunWelcome(pWindow, pStartup);
        // The continue jumps to the loop test, where fAgain is true, so the dialog returns without
        // a reopen attempt.
        if (pStartup->fLastFileFailed)
            continue;
        if (!pStartup->fCancelled && !pStartup->fOpened && pInfo->m_bReopenLastFile && !fReopenFailed) {
            const QString strPath = CCmnMainWindowEx::MostRecentFile();
            if (!strPath.isEmpty()) {
                if (pWindow->DoFileOpen(strPath, 0)) {
                    pStartup->fOpened = true;
                } else if (pInfo->m_bOfferWelcome) {
                    fReopenFailed = true;
                    SetRememberedAnswer(s_nWelcomeMessageId, 0);
                    pStartup->fAgain = true;
                }
            }
        }
    } while (pStartup->fAgain);

    // If nothing has opened and nothing was cancelled, a new document is created; otherwise the
    // open dialog is shown if configured, else the window stays empty.
    if (pStartup->fOpened || pStartup->fCancelled)
        return;
    if (pWindow->FileNewAction())
        pWindow->DoFileNewUI();
    else if (pInfo->m_bOfferOpenDialogAtStart)
        pWindow->DoFileOpenUI();
}

} // namespace

void AppFillApplicationInfo(CCmnAppInfo* pInfo)
{
    pInfo->SetProjectName(QStringLiteral("Ged"));
    pInfo->SetApplicationName(QStringLiteral("Kinloom"));
    pInfo->SetApplicationTitle(QStringLiteral("Kinloom"));
    pInfo->m_strBuildDate = QStringLiteral("2018/05/15");
    pInfo->m_strVersion = QStringLiteral("3.2");
    pInfo->m_strFullVersion = QStringLiteral("3.2.01");
    pInfo->m_nYear = 2011;
    pInfo->AddDocumentType(QStringLiteral("ged"), QStringLiteral("GEDCOM files"));
    pInfo->m_bReopenLastFile = true;
    pInfo->m_bOfferWelcome = true;
    pInfo->m_strDocumentNoun = QStringLiteral("file");
    pInfo->m_strDocumentTypeNoun = QStringLiteral("GEDCOM file");
}

// AppDestroySystemStores destroys the stores in this same order, not in reverse.
void AppCreateSystemStores()
{
    CCmnSystemSettings::CreateGlobal();
    CCmnHiddenPreferenceSettings::CreateGlobal();
    CCmnHiddenFileSpecificSettings::CreateGlobal();
    CSystemSettings::CreateGlobal();
}

// fStore true writes each store to its group and false reads it back. The group names must stay
// the same for stored values to be found again.
void AppPersistSystemStores(bool fStore)
{
    // An empty settings handle: the exchange opens the user's store itself.
    const CCmnPersistExchange px(fStore);
    CCmnSystemSettings::PersistGlobal(px.SubGroup(QStringLiteral("cmnsystemsettings")));
    CCmnHiddenPreferenceSettings::PersistGlobal(px.SubGroup(QStringLiteral("cmnpreferencehiddensettings")));
    CCmnHiddenFileSpecificSettings::PersistGlobal(px.SubGroup(QStringLiteral("cmnfilespecifichiddensettings")));
    CSystemSettings::PersistGlobal(px.SubGroup(QStringLiteral("systemsettings")));
}

void AppDestroySystemStores()
{
    CCmnSystemSettings::DestroyGlobal();
    CCmnHiddenPreferenceSettings::DestroyGlobal();
    CCmnHiddenFileSpecificSettings::DestroyGlobal();
    CSystemSettings::DestroyGlobal();
}

int AppRun(CCmnMainWindowEx* pWindow, QStringList const& listArguments, std::function<int()> const& fnEventLoop)
{
    pWindow->show();
    CmnLoadWhatsThisDefs(QStringLiteral(":/WhatsThisDefs.txt"));

    SStartup startup;
    // Only the first argument counts; it is opened whether or not it loads.
    if (listArguments.size() > 1 && OpensAsDocument(listArguments.at(1))) {
        // The result is ignored. fOpened is still set, so RunStartup neither shows the dialog nor
        // reopens the last file.
        pWindow->DoFileOpen(listArguments.at(1), 0);
        startup.fOpened = true;
    }
    RunStartup(pWindow, &startup);

    // When fnEventLoop is empty, QApplication::exec() runs.
    const int nResult = fnEventLoop ? fnEventLoop() : QApplication::exec();

    // The update message comes after the loop, with no parent window. Its message id lets the user
    // hide later ones.
    const QString strUpdate = pWindow->UpdateMessageHTML();
    if (!strUpdate.isEmpty()) {
        CCmnMessageBoxExOptions options;
        options.m_nMessageId = s_nUpdateMessageId;
        options.m_strDontAskText = QStringLiteral("Don't show me messages about updates in future");
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, nullptr,
                                      CmnAppInfo()->m_strApplicationTitle + QStringLiteral(" Update"), strUpdate,
                                      &options);
    }
    // A nonzero loop result skips saving the window's settings.
    if (nResult == 0)
        pWindow->SavePersistentSettings();
    return nResult;
}
