// The export commands of the main window through the modal seam: nothing
// without a document, the names asked for, the question about tagged
// records, the folder checks of the web export, and the option records
// taken back from an accepted dialog.

#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/TestFiles.h"

#include "app/export/ExportCSVDialog.h"
#include "app/export/ExportCSVFormatTab.h"
#include "app/export/ExportGEDCOMDialog.h"
#include "app/export/ExportIndividualsTab.h"
#include "app/export/ExportWebDialog.h"
#include "app/export/ExportWebOptionsTab.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "ged/doc/Ged.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString const s_strFamily = APP_TEST_DATA("export/export-csv.ged");

// The exact text of the question shown when records are tagged but the export is not limited to
// them; untaggedExportQuestion looks for it by equality among all shown boxes, so its wording must
// match the window's text character for character.
QString const s_strUntaggedQuestion = QStringLiteral(
    "<p>You have tagged 1 or more records, yet you have not chosen to limit the export to the tagged records "
    "only.</p><p>Are you sure you want to proceed anyway?</p>");

// Accepts every dialog as shown, after the script has run on it.
void AcceptDialogs(CFakeModalHooks& hooks, std::function<void(QDialog*)> const& fnScript = nullptr)
{
    // Replaces whatever dialog handler the hooks held. The script runs while the dialog is up and
    // before accept, so it can read the preset controls and change them, and what Ok stores
    // reflects those changes; with a null script the dialog is accepted untouched.
    hooks.m_fnDialog = [fnScript](QDialog* pDialog) {
        if (fnScript)
            fnScript(pDialog);
        pDialog->accept();
    };
}

// Gathers the text of each shown box in the order shown, so a test can search or compare texts
// without matching titles, icons or default buttons.
QStringList Texts(QList<CFakeModalHooks::SShownBox> const& boxes)
{
    QStringList as;
    for (CFakeModalHooks::SShownBox const& box : boxes)
        as << box.strText;
    return as;
}

} // namespace

// Every test row gets fresh hooks and a freshly shown window from init, so the recorded save,
// directory, dialog and box lists always start empty.
class TestExportCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void nothingWithoutADocument();
    void gedcomFileNames_data();
    void gedcomFileNames();
    void csvFileNames_data();
    void csvFileNames();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void untaggedExportQuestion_data();
    void untaggedExportQuestion();
    void cancelledDialogKeepsRecords();
    void webFolderChecks_data();
    void webFolderChecks();
    void webSiteIsNeverSelfContained();
    void webPageExportsTheShownPage();

private:
    // Created before the window in init and destroyed after it in cleanup, so the window never
    // outlives the hooks that record its calls.
    std::unique_ptr<CFakeModalHooks> m_pHooks;
    std::unique_ptr<CMainWindow> m_pWindow;
};

void TestExportCommands::initTestCase()
{
    // Runs once, before the first init.
    SetUpAppTest();
}

void TestExportCommands::init()
{
    m_pHooks.reset(new CFakeModalHooks);
    m_pWindow = NewShownWindow();
}

void TestExportCommands::cleanup()
{
    // The window goes first so that nothing it tears down can reach hooks already destroyed.
    m_pWindow.reset();
    m_pHooks.reset();
}

void TestExportCommands::nothingWithoutADocument()
{
    // A fresh window has no document, and every export entry point, including the single-page
    // ExportWeb, must return before asking for a file or folder, opening a dialog or showing any
    // box.
    QVERIFY(!m_pWindow->Document());
    m_pWindow->Action_App_ExportGEDCOM_Triggered();
    m_pWindow->Action_App_ExportCSV_Triggered();
    m_pWindow->Action_App_ExportWebSite_Triggered();
    m_pWindow->ExportWeb(true);
    QVERIFY(m_pHooks->m_listSaveFileCalls.isEmpty());
    QVERIFY(m_pHooks->m_listDirectoryCalls.isEmpty());
    QVERIFY(m_pHooks->m_listDialogs.isEmpty());
    QVERIFY(m_pHooks->m_listShown.isEmpty());
}

void TestExportCommands::gedcomFileNames_data()
{
    // typed is the name the fake save dialog returns inside a temporary folder; written is the
    // only file expected in that folder afterwards.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");  // empty: refused

    // For example, "family" is written as family.ged, "family.GED" keeps its capitals, and
    // "family.txt" is refused with one box and no options dialog.
    QTest::newRow("no extension: .ged added") << "family" << "family.ged";
    QTest::newRow("extension in capitals") << "family.GED" << "family.GED";
    QTest::newRow("another extension is refused") << "family.txt" << "";
}

void TestExportCommands::gedcomFileNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);

    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    QTemporaryDir dir;
    // The fake save dialog returns this path; dir deletes itself and whatever was written when the
    // row ends.
    m_pHooks->m_strSaveFileName = dir.filePath(typed);
    AcceptDialogs(*m_pHooks);
    m_pWindow->Action_App_ExportGEDCOM_Triggered();
    // Each save-dialog call is recorded as caption|filter; a refused name still leaves exactly one
    // call here.
    QCOMPARE(m_pHooks->m_listSaveFileCalls, QStringList{"Export GEDCOM|GEDCOM files (*.ged)"});
    QStringList const asFiles = QDir(dir.path()).entryList(QDir::Files);
    // Refused name: no file, no options dialog, and a single box giving the reason.
    if (written.isEmpty()) {
        QVERIFY(asFiles.isEmpty());
        QVERIFY(m_pHooks->m_listDialogs.isEmpty());
        QCOMPARE(m_pHooks->m_listShown.size(), 1);  // why the name was refused
        return;
    }
    QCOMPARE(asFiles, QStringList{written});
    // Accepted name: the only box is the completion notice, naming the full path with the
    // extension as written.
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    QVERIFY(m_pHooks->m_listShown.first().strText.contains(QStringLiteral(" written to ") + dir.filePath(written)));
}

void TestExportCommands::csvFileNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("csvFile");

    // csvFile is the format tab's m_fCSVFile while the dialog is shown. Only a .csv extension, in
    // any case, sets it; a bare name gets .txt and clears it.
    QTest::newRow("no extension: .txt added") << "people" << "people.txt" << false;
    QTest::newRow("csv in capitals is CSV") << "people.CSV" << "people.CSV" << true;
    QTest::newRow("csv") << "people.csv" << "people.csv" << true;
}

void TestExportCommands::csvFileNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, csvFile);

    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    QTemporaryDir dir;
    m_pHooks->m_strSaveFileName = dir.filePath(typed);
    // Starts opposite to the expected value so the compare fails if the script never ran.
    bool fCSVFile = !csvFile;
    AcceptDialogs(*m_pHooks, [&](QDialog* pDialog) {
        // Read while the dialog is open, so this is the flag the window derived from the chosen
        // name before any option was stored.
        fCSVFile = static_cast<CExportCSVDialog*>(pDialog)->m_pFormatTab->m_fCSVFile;
    });
    m_pWindow->Action_App_ExportCSV_Triggered();
    QCOMPARE(m_pHooks->m_listSaveFileCalls,
             QStringList{"Export Text File (CSV)|Text files (*.txt);;CSV files (*.csv)"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    QCOMPARE(fCSVFile, csvFile);
}

void TestExportCommands::exportAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("csv");      // the CSV export, else GEDCOM
    QTest::addColumn<bool>("replace");  // the answer to the question

    QTest::newRow("GEDCOM, No") << false << false;
    QTest::newRow("GEDCOM, Yes") << false << true;
    QTest::newRow("CSV, No") << true << false;
    QTest::newRow("CSV, Yes") << true << true;
}

void TestExportCommands::exportAsksBeforeReplacing()
{
    QFETCH(bool, csv);
    QFETCH(bool, replace);

    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    // "good" is typed where good.ged or good.txt is.
    QTemporaryDir dir;
    // The file the bare name "good" resolves to once the export adds its extension.
    QString const strName = csv ? QStringLiteral("good.txt") : QStringLiteral("good.ged");
    // Creates the existing file with the content "old", which tells afterwards whether it was
    // replaced.
    QVERIFY(!TestMakeFileEntry(dir.filePath(strName), "old").isEmpty());
    // The first save dialog returns the bare name; if No sends the user back, the second returns
    // an empty name, which ends the command.
    m_pHooks->m_listSaveFileNames = QStringList{dir.filePath(QStringLiteral("good")), QString()};
    // Answers are consumed by question boxes in the order they are shown; this one answers the
    // replace question.
    m_pHooks->Answer(replace ? QMessageBox::Yes : QMessageBox::No);
    AcceptDialogs(*m_pHooks);
    if (csv)
        m_pWindow->Action_App_ExportCSV_Triggered();
    else
        m_pWindow->Action_App_ExportGEDCOM_Triggered();

    QVERIFY(!m_pHooks->m_listShown.isEmpty());
    QCOMPARE(m_pHooks->m_listShown.first().strTitle,
             csv ? QStringLiteral("Export Text File (CSV)") : QStringLiteral("Export GEDCOM"));
    QCOMPARE(m_pHooks->m_listShown.first().strText,
             QStringLiteral("<p>%1 already exists.</p><p>Do you want to replace it?</p>").arg(strName));
    // No goes back to the save dialog, and no export runs.
    QCOMPARE(m_pHooks->m_listSaveFileCalls.size(), replace ? 1 : 2);
    // The options dialog appears only after Yes.
    QCOMPARE(m_pHooks->m_listDialogs.size(), replace ? 1 : 0);
    // The content differs from "old" only when the export overwrote it.
    QCOMPARE(TestFileBytes(dir.filePath(strName)) != "old", replace);
    // Either way, no second file appears beside the existing one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{strName});
}

void TestExportCommands::untaggedExportQuestion_data()
{
    QTest::addColumn<bool>("limitToTagged");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("written");

    QTest::newRow("limited to the tagged: nothing asked") << true << false << false << true;
    QTest::newRow("all, answered yes") << false << true << true << true;
    QTest::newRow("all, answered no") << false << false << true << false;
}

void TestExportCommands::untaggedExportQuestion()
{
    QFETCH(bool, limitToTagged);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(bool, written);

    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    // Tagging I1 makes the tagged-only box start checked and enabled, even though the stored
    // option is set false on the next line.
    m_pWindow->Document()->m_mapTagged.insert(QStringLiteral("I1"), true);
    m_pWindow->m_exportIndividualsOptions.m_bIncludeTaggedOnly = false;
    QTemporaryDir dir;
    m_pHooks->m_strSaveFileName = dir.filePath(QStringLiteral("tagged.ged"));
    bool fPreset = false;
    AcceptDialogs(*m_pHooks, [&](QDialog* pDialog) {
        CExportIndividualsTab* pTab = static_cast<CExportGEDCOMDialog*>(pDialog)->m_pIndividualsTab;
        // Captured before the script overrides the box with the row's choice.
        fPreset = pTab->m_pTaggedOnlyCheckBox->isChecked() && pTab->m_pTaggedOnlyCheckBox->isEnabled();
        pTab->m_pTaggedOnlyCheckBox->setChecked(limitToTagged);
    });
    // No answer is queued when the question is not expected, so an unexpected question would have
    // no scripted reply.
    if (asked)
        m_pHooks->Answer(answer ? QMessageBox::Yes : QMessageBox::No);
    m_pWindow->Action_App_ExportGEDCOM_Triggered();
    QVERIFY(fPreset);  // the document has tags: the box starts checked
    QCOMPARE(Texts(m_pHooks->m_listShown).contains(s_strUntaggedQuestion), asked);
    if (asked) {
        QCOMPARE(m_pHooks->m_listShown.first().strTitle, QStringLiteral("Export GEDCOM"));
        // No is the default button, so a hasty Enter does not export everything.
        QCOMPARE(m_pHooks->m_listShown.first().eDefault, QMessageBox::No);
    }
    // Answering No stops the export before any file is written.
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("tagged.ged"))), written);
    // The accepted choice is kept either way.
    QCOMPARE(m_pWindow->m_exportIndividualsOptions.m_bIncludeTaggedOnly, limitToTagged);
}

void TestExportCommands::cancelledDialogKeepsRecords()
{
    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    QTemporaryDir dir;
    m_pHooks->m_strSaveFileName = dir.filePath(QStringLiteral("out.ged"));
    // The window's stored record, which a rejected dialog must leave alone.
    m_pWindow->m_exportGEDCOMFormatOptions.m_strCodec = QStringLiteral("ANSEL");
    m_pHooks->m_fnDialog = [](QDialog* pDialog) {
        // Only the dialog's copy of the record changes before Cancel.
        static_cast<CExportGEDCOMDialog*>(pDialog)->m_GEDCOMFormatOptions.m_strCodec = QStringLiteral("UTF-8");
        pDialog->reject();
    };
    m_pWindow->Action_App_ExportGEDCOM_Triggered();
    // Rejecting discards the dialog's copy and writes no file.
    QCOMPARE(m_pWindow->m_exportGEDCOMFormatOptions.m_strCodec, QStringLiteral("ANSEL"));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestExportCommands::webFolderChecks_data()
{
    QTest::addColumn<QString>("content");  // "missing", "empty", "hidden" or "files"
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("exported");

    QTest::newRow("a folder that is not there") << "missing" << false << false;
    QTest::newRow("an empty folder: nothing asked") << "empty" << false << true;
    QTest::newRow("hidden files only: nothing asked") << "hidden" << false << true;
    QTest::newRow("files there, answered no") << "files" << false << false;
    QTest::newRow("files there, answered yes") << "files" << true << true;
}

void TestExportCommands::webFolderChecks()
{
    QFETCH(QString, content);
    QFETCH(bool, answer);
    QFETCH(bool, exported);

    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    QTemporaryDir dir;
    QString strFolder = dir.path();
    if (content == QLatin1String("missing")) {
        // A path under the temporary folder that is never created.
        strFolder = dir.filePath(QStringLiteral("gone"));
    } else if (content == QLatin1String("hidden")) {
        // A folder holding only a dot-file counts as empty: no question is asked.
        QVERIFY(!WriteTestFile(dir.filePath(QStringLiteral(".hidden")), "x").isEmpty());
    } else if (content == QLatin1String("files")) {
        // One file and one subfolder, which the question reports as 2 entries.
        QVERIFY(!WriteTestFile(dir.filePath(QStringLiteral("notes.txt")), "x").isEmpty());
        QDir(dir.path()).mkdir(QStringLiteral("pictures"));
    }
    // The fake folder picker returns this path.
    m_pHooks->m_strExistingDirectory = strFolder;
    AcceptDialogs(*m_pHooks);
    // Only a folder with visible entries asks whether to use it anyway.
    if (content == QLatin1String("files"))
        m_pHooks->Answer(answer ? QMessageBox::Yes : QMessageBox::No);
    if (exported) {
        m_pHooks->Answer(QMessageBox::Yes);  // the size of the site
        m_pHooks->Answer(QMessageBox::No);   // not opened in a browser
    }
    m_pWindow->Action_App_ExportWebSite_Triggered();

    // The picker is recorded as caption|start folder, and it always starts at the home folder.
    QCOMPARE(m_pHooks->m_listDirectoryCalls, QStringList{"Select Export Directory|" + QDir::homePath()});
    QStringList const asShown = Texts(m_pHooks->m_listShown);
    if (content == QLatin1String("missing")) {
        QCOMPARE(asShown, QStringList{QStringLiteral("Directory '%1' does not exist").arg(strFolder)});
        QCOMPARE(m_pHooks->m_listShown.first().eIcon, QMessageBox::Warning);
    } else if (content == QLatin1String("files")) {
        QVERIFY(asShown.first().startsWith(
            QStringLiteral("<p>The directory '%1' contains existing files/directories (2).</p>").arg(strFolder)));
        QCOMPARE(m_pHooks->m_listShown.first().strTitle, QStringLiteral("Export Web Site"));
        QCOMPARE(m_pHooks->m_listShown.first().eDefault, QMessageBox::No);
    }
    // The options dialog is shown unless the folder is missing or the user declined a folder that
    // already has entries.
    QCOMPARE(m_pHooks->m_listDialogs.size(), content == QLatin1String("missing") || (content == QLatin1String("files") && !answer) ? 0 : 1);
    // index.html appears in the chosen folder only when the site was exported.
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral("index.html"))), exported);
}

void TestExportCommands::webSiteIsNeverSelfContained()
{
    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    // Stored as true; the site dialog has no box for it, and a whole site is written regardless.
    m_pWindow->m_exportWebOptions.m_bSelfContained = true;
    QTemporaryDir dir;
    m_pHooks->m_strExistingDirectory = dir.path();
    // Starts true so that !fBox fails if the script never ran.
    bool fBox = true;
    AcceptDialogs(*m_pHooks, [&](QDialog* pDialog) {
        fBox = static_cast<CExportWebDialog*>(pDialog)->m_pOptionsTab->m_pSelfContainedCheckBox != nullptr;
    });
    // Yes to the size question, then No to opening the result in a browser.
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    m_pWindow->Action_App_ExportWebSite_Triggered();
    QVERIFY(!fBox);
    // A whole site: the main menu and its pages, not one page standing alone.
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).size() > 5);
    QVERIFY(m_pWindow->m_exportWebOptions.m_bSelfContained);  // the stored choice stays
}

void TestExportCommands::webPageExportsTheShownPage()
{
    QVERIFY(OpenAndWait(*m_pWindow, s_strFamily));
    // Shows I1's record page, which ExportWeb(true) exports instead of the whole site.
    QVERIFY(ShowPage(*m_pWindow, QStringLiteral("REC_bid_I1_")));
    m_pWindow->Document()->m_mapTagged.insert(QStringLiteral("I1"), true);
    // The stored tagged-only choice, which the page dialog shows checked but disabled.
    m_pWindow->m_exportIndividualsOptions.m_bIncludeTaggedOnly = true;
    QTemporaryDir dir;
    m_pHooks->m_strExistingDirectory = dir.path();
    bool fTaggedOnly = false;
    AcceptDialogs(*m_pHooks, [&](QDialog* pDialog) {
        CExportIndividualsTab* pTab = static_cast<CExportWebDialog*>(pDialog)->m_pIndividualsTab;
        fTaggedOnly = pTab->m_pTaggedOnlyCheckBox->isChecked();
        QVERIFY(!pTab->m_pTaggedOnlyCheckBox->isEnabled());
    });
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    m_pWindow->ExportWeb(true);
    QVERIFY(fTaggedOnly);  // the stored choice, not preset for a page
    // The exported page is written as index.html and must contain text from the shown record.
    QFile index(dir.filePath(QStringLiteral("index.html")));
    QVERIFY(index.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(index.readAll()).contains(QStringLiteral("SMITH")));
    // The last box shown carries the page export's title, not the site export's.
    QCOMPARE(m_pHooks->m_listShown.last().strTitle, QStringLiteral("Export Web Page"));
}

QTEST_MAIN(TestExportCommands)
#include "tst_export_commands.moc"
