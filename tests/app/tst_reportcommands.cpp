// The Report menu driven through the window, offscreen, as a user drives it:
// the dialogs run through the fake modal hooks and the real web view shows
// the report pages.

#include "app/MainWindow.h"
#include "app/reports/ReportDialog.h"
#include "app/reports/ReportPanel.h"
#include "app/support/AppTestSupport.h"
#include "app/web/MyWebView.h"
#include "cmn/dialogs/CmnStackDialog.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/ReportStackElt.h"

#include <QAction>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Drives the Report menu of a shown main window against the family fixture, as a user would.
// Helpers open the file, fire menu actions while a page-load waiter waits for the web view, and
// read back the menu entries, the checked entry, the command states, the document's report stack
// and the stored QSettings. Dialogs never block: each test puts a callback in the fake modal hooks
// that edits the report panel and then accepts or rejects it. init clears QSettings before every
// test, so key counts and slot checks start from an empty store.
QString const s_strFamily = APP_TEST_DATA("reports/family.ged");

// A window with the fixture open, showing the page when one is named; null
// when that fails.
std::unique_ptr<CMainWindow> FamilyWindow(QString const& strPage = QString())
{
    // Opening comes first, and a page is shown only when one is named. Either failure returns
    // null, so callers can QVERIFY the pointer instead of driving a half-opened window.
    auto pWindow = NewShownWindow();
    if (!OpenAndWait(*pWindow, s_strFamily) || (!strPage.isEmpty() && !ShowPage(*pWindow, strPage)))
        return nullptr;
    return pWindow;
}

bool TriggerAndWait(CMainWindow& window, QAction* pAction)
{
    // The waiter is built before the action fires, so the load that the action starts happens
    // while it is waiting; the result is whatever Wait reports.
    CPageLoadWaiter waiter(window);
    pAction->trigger();
    return waiter.Wait();
}

QString PageText(CMainWindow& window)
{
    return MainFrame(window)->toPlainText();
}

// The texts of the page's elements that match the selector.
QStringList ElementTexts(CMainWindow& window, QString const& strSelector)
{
    QStringList list;
    // Each match is trimmed so that whitespace in the page markup does not upset exact comparisons
    // such as "Generation 1".
    for (QWebElement const& element : MainFrame(window)->documentElement().findAll(strSelector))
        list << element.toPlainText().trimmed();
    return list;
}

// The visible report entries of the Report menu, as the menu shows them.
QStringList ReportEntries(CMainWindow& window)
{
    QStringList list;
    // The menu keeps a fixed array of report actions and hides those with no report behind them,
    // so only visible ones count. Texts keep their mnemonic prefix, so the first reads like "&1
    // Title".
    for (QAction* pAction : window.m_apActionReports)
    {
        if (pAction->isVisible())
            list << pAction->text();
    }
    return list;
}

int CheckedEntry(CMainWindow& window)
{
    // Scans up to s_nMaxReports slots and returns the first checked index, or -1 when none is
    // checked, as on a page that is not a report.
    for (int i = 0; i < CReportStackElt::s_nMaxReports; ++i)
    {
        if (window.m_apActionReports[i]->isChecked())
            return i;
    }
    return -1;
}

// The enabled states of create, organize, delete, properties and export, and
// whether the separator before the entries shows: "1" or "0" each.
QString CommandStates(CMainWindow& window)
{
    // One character per action in the fixed order. For example "110001" means create and organize
    // enabled, delete, properties and export disabled, and the separator shown. The separator is
    // judged by visibility and the others by enabled state.
    QString str;
    for (QAction const* pAction : {window.m_pActionCreateReport, window.m_pActionOrganizeReports,
                                   window.m_pActionDeleteReport, window.m_pActionReportProperties,
                                   window.m_pActionExportReportAsWebPage, window.m_pActionReportListSeparator})
        str += (pAction == window.m_pActionReportListSeparator ? pAction->isVisible() : pAction->isEnabled())
                   ? QLatin1Char('1')
                   : QLatin1Char('0');
    return str;
}

CReport const& ReportOf(CMainWindow& window, int i)
{
    // The cast assumes every element of the document's report stack is a CReportStackElt. i must
    // be a valid index into that stack.
    return static_cast<CReportStackElt const*>(window.Document()->m_reports.At(i))->m_settings;
}

// Answers the report dialogs: the script edits the panel, then OK is pressed.
void AnswerReportDialog(CFakeModalHooks& hooks, std::function<void(CReportPanel*)> fnEdit)
{
    // The callback replaces any earlier one and stays installed, so it answers every later dialog
    // in the test until it is replaced. A failing QVERIFY inside the lambda only returns from the
    // lambda: the failure is recorded, but the caller carries on.
    hooks.m_fnDialog = [fnEdit](QDialog* pDialog) {
        auto* pReportDialog = qobject_cast<CReportDialog*>(pDialog);
        QVERIFY(pReportDialog);
        fnEdit(pReportDialog->Panel());
        pReportDialog->accept();
    };
}

// Creates a report of the type from the page on display.
bool CreateReport(CMainWindow& window, CFakeModalHooks& hooks, int nType, QString const& strTitle = QString())
{
    // nType indexes the type box as the panel fills it. With an individual shown, 0 is all, 1
    // tagged, 2 ancestors, 3 ancestors with children and 4 descendants; without a subject only 0
    // and 1 exist. A non-empty title first turns the automatic title off so the typed text is
    // kept.
    AnswerReportDialog(hooks, [nType, strTitle](CReportPanel* pPanel) {
        pPanel->m_pTypeComboBox->setCurrentIndex(nType);
        if (!strTitle.isEmpty())
        {
            pPanel->m_pAutoTitleCheckBox->setChecked(false);
            pPanel->m_pTitleLineEdit->setText(strTitle);
        }
    });
    return TriggerAndWait(window, window.m_pActionCreateReport);
}

// A copy of the fixture under the name in the folder.
QString CopyOfFamily(QTemporaryDir const& dir, QString const& strName)
{
    // QFile::copy fails when the target already exists or cannot be written; the result is then an
    // empty string rather than a path.
    QString const strPath = dir.filePath(strName);
    return QFile::copy(s_strFamily, strPath) ? strPath : QString();
}

} // namespace

// Each slot is one user scenario on a fresh shown window; initTestCase prepares the application
// once for all of them.
class TestReportCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpAppTest(); }
    // Runs before every test, so reports stored by an earlier test are never loaded back when the
    // fixture is reopened.
    void init() { QSettings().clear(); }

    void createFromTheDisplayedIndividual()
    {
        CFakeModalHooks hooks;
        auto pWindow = NewShownWindow();
        CMainWindow& window = *pWindow;
        // With no document open, every command is disabled and the separator hidden.
        QCOMPARE(CommandStates(window), QStringLiteral("000000"));
        QVERIFY(OpenAndWait(window, s_strFamily));
        // Opening enables only Create. Organize follows once a report exists, and delete,
        // properties and export only while a report is on display.
        QCOMPARE(CommandStates(window), QStringLiteral("100000"));
        QVERIFY(ReportEntries(window).isEmpty());

        // The individual page gives the dialog a subject, which adds the three subject-based types
        // to the two general ones.
        QVERIFY(ShowPage(window, QStringLiteral("REC_bid_I1_")));
        QStringList listTypes;
        AnswerReportDialog(hooks, [&listTypes](CReportPanel* pPanel) {
            for (int i = 0; i < pPanel->m_pTypeComboBox->count(); ++i)
                listTypes << pPanel->m_pTypeComboBox->itemText(i);
            // Type 4 is descendants. Numbering index 6 is checked below to be stored as
            // EReportDescendantNumbering::DAboville.
            pPanel->m_pTypeComboBox->setCurrentIndex(4);
            pPanel->m_pNumberingComboBox->setCurrentIndex(6);
        });
        QVERIFY(TriggerAndWait(window, window.m_pActionCreateReport));
        QCOMPARE(listTypes, (QStringList{"All Individuals", "All Tagged Individuals", "Ancestors of Thomas ASHBY",
                                         "Ancestors of Thomas ASHBY (with children)", "Descendants of Thomas ASHBY"}));

        // The new report is appended, shown at once and its entry checked. The prefix is its
        // one-based position.
        QCOMPARE(ReportEntries(window), QStringList{"&1 Descendants of Thomas ASHBY"});
        QCOMPARE(CheckedEntry(window), 0);
        QCOMPARE(CommandStates(window), QStringLiteral("111111"));
        QVERIFY(ShownPagePath(window).startsWith(QLatin1String("REPORT_")));
        QCOMPARE(window.WebView()->title().contains(QStringLiteral("Descendants of Thomas ASHBY")), true);
        // D'Aboville numbers down three generations.
        QString const strPage = PageText(window);
        QVERIFY2(strPage.contains(QStringLiteral("1.2. Jane ASHBY")), qPrintable(strPage));
        QVERIFY(strPage.contains(QStringLiteral("1.1.1. Peter ASHBY")));
        // The id of the page on display becomes the report's subject id.
        QCOMPARE(ReportOf(window, 0).m_strID, QStringLiteral("I1"));
        QCOMPARE(ReportOf(window, 0).m_eDescendantNumbering, EReportDescendantNumbering::DAboville);

        // Leaving the report unchecks its entry and disables what needs one.
        QVERIFY(ShowPage(window, QStringLiteral("index")));
        QCOMPARE(CheckedEntry(window), -1);
        // A report exists, so Create and Organize stay enabled and the separator stays visible.
        // The three commands that need a report on display turn off.
        QCOMPARE(CommandStates(window), QStringLiteral("110001"));
        // Triggering the entry shows the report again and checks it.
        QVERIFY(TriggerAndWait(window, window.m_apActionReports[0]));
        QCOMPARE(CheckedEntry(window), 0);

        // A new report made on a report page keeps that report's subject.
        QString strSubject;
        // Nothing is edited, so the preset type is accepted as it stands. Reading entry 2 shows
        // that the subject came over from the report page on display.
        AnswerReportDialog(hooks, [&strSubject](CReportPanel* pPanel) {
            strSubject = pPanel->m_pTypeComboBox->itemText(2);
        });
        QVERIFY(TriggerAndWait(window, window.m_pActionCreateReport));
        QCOMPARE(strSubject, QStringLiteral("Ancestors of Thomas ASHBY"));
        QCOMPARE(ReportEntries(window).size(), 2);
        // The second report is appended at index 1 and is the one now checked.
        QCOMPARE(CheckedEntry(window), 1);
    }

    void createFromAFamily()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow(QStringLiteral("REC_bid_F3_"));
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        int nTypes = 0;
        // Only the entry count is read; OK then accepts the preset type.
        AnswerReportDialog(hooks, [&nTypes](CReportPanel* pPanel) { nTypes = pPanel->m_pTypeComboBox->count(); });
        QVERIFY(TriggerAndWait(window, window.m_pActionCreateReport));
        // A family page names no one person: the report covers everybody.
        QCOMPARE(nTypes, 2);
        // The family page gives no subject, so the preset All Individuals is stored with an empty
        // subject id.
        QCOMPARE(ReportEntries(window), QStringList{"&1 All Individuals"});
        QCOMPARE(ReportOf(window, 0).m_eType, EReportType::AllIndividuals);
        QCOMPARE(ReportOf(window, 0).m_strID, QString());
        QString const strPage = PageText(window);
        // Names from different parts of the fixture both appear, because the report covers the
        // whole file.
        QVERIFY(strPage.contains(QStringLiteral("Henry FOX")));
        QVERIFY(strPage.contains(QStringLiteral("Thomas ASHBY")));
    }

    void cancelledDialogChangesNothing()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow(QStringLiteral("REC_bid_I1_"));
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        // An ancestors report with the default generation count of 4, which the checks below
        // expect to survive.
        QVERIFY(CreateReport(window, hooks, 2));
        // Reports are stored under the file's settings key, in three-digit slots starting at 001.
        QString const strGroup = window.FileSettingsKey(s_strFamily) + QStringLiteral("/reports");
        // Snapshot of every stored key, compared after the rejected dialogs.
        QStringList const listStored = QSettings().allKeys();

        // Setting 9 generations before rejecting makes any write-back from a cancelled dialog
        // visible in m_nGens or in the stored ngens.
        hooks.m_fnDialog = [](QDialog* pDialog) {
            qobject_cast<CReportDialog*>(pDialog)->Panel()->m_pGensSpinBox->setValue(9);
            pDialog->reject();
        };
        // Triggered directly rather than through TriggerAndWait, since no page load is expected.
        // The short qWait lets queued work run before the checks.
        window.m_pActionReportProperties->trigger();
        window.m_pActionCreateReport->trigger();
        QTest::qWait(50);
        // Three dialogs in all: the create above plus these two rejected ones.
        QCOMPARE(hooks.m_listDialogs.size(), 3);
        QCOMPARE(window.Document()->m_reports.Count(), 1);
        QCOMPARE(ReportOf(window, 0).m_nGens, 4);
        // Same key list, and slot 001 still holds 4 generations: rejection neither adds nor
        // rewrites a slot.
        QCOMPARE(QSettings().allKeys(), listStored);
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/001/ngens")).toInt(), 4);
        QVERIFY(ShownPagePath(window).startsWith(QLatin1String("REPORT_")));
    }

    void propertiesChangeTheDisplayedReport()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow(QStringLiteral("REC_bid_I1_"));
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        QVERIFY(CreateReport(window, hooks, 2));
        // The second title holds an ampersand and a %1 to test how the menu text treats them.
        QVERIFY(CreateReport(window, hooks, 4, QStringLiteral("Thomas & his %1 line")));
        // The menu doubles the ampersand so it shows as a character instead of a mnemonic, and %1
        // stays as typed, with nothing substituted.
        QCOMPARE(ReportEntries(window),
                 (QStringList{"&1 Ancestors of Thomas ASHBY", "&2 Thomas && his %1 line"}));

        // The first report is shown so that Properties edits it and not the second.
        QVERIFY(TriggerAndWait(window, window.m_apActionReports[0]));
        QString strTitleShown;
        AnswerReportDialog(hooks, [&strTitleShown](CReportPanel* pPanel) {
            strTitleShown = pPanel->m_pTitleLineEdit->text();
            pPanel->m_pGensSpinBox->setValue(2);
            pPanel->m_pAutoTitleCheckBox->setChecked(false);
            pPanel->m_pTitleLineEdit->setText(QStringLiteral("Parents of Thomas"));
        });
        QVERIFY(TriggerAndWait(window, window.m_pActionReportProperties));
        // The dialog opened with the automatic title the report had before this edit.
        QCOMPARE(strTitleShown, QStringLiteral("Ancestors of Thomas ASHBY"));
        QCOMPARE(ReportEntries(window), (QStringList{"&1 Parents of Thomas", "&2 Thomas && his %1 line"}));
        QCOMPARE(CheckedEntry(window), 0);
        // The page is built again: two generations now, without the grandparents.
        QCOMPARE(ElementTexts(window, QStringLiteral("h2")).filter(QStringLiteral("Generation")),
                 (QStringList{"Generation 1", "Generation 2"}));
        // The window title and stored slot 001 follow the edit, including ngens.
        QVERIFY(window.WebView()->title().contains(QStringLiteral("Parents of Thomas")));
        QString const strGroup = window.FileSettingsKey(s_strFamily) + QStringLiteral("/reports");
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/001/title")).toString(),
                 QStringLiteral("Parents of Thomas"));
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/001/ngens")).toInt(), 2);
    }

    void organizeReordersAndDeleteRemoves()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow(QStringLiteral("REC_bid_I1_"));
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        // Three ancestor reports with the same subject, titled so their order can be followed
        // through the organize dialog.
        for (QString const& strTitle : {QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")})
        {
            QVERIFY(ShowPage(window, QStringLiteral("REC_bid_I1_")));
            QVERIFY(CreateReport(window, hooks, 2, strTitle));
        }

        QStringList listSubjects;
        // The organize dialog holds a list of the reports and one panel per report. The script
        // checks that each panel has a subject, moves the last report to the top, selects it, and
        // gives the report titled Second three generations.
        hooks.m_fnDialog = [&listSubjects](QDialog* pDialog) {
            auto* pList = pDialog->findChild<QListWidget*>();
            QVERIFY(pList);
            for (CReportPanel* pPanel : pDialog->findChildren<CReportPanel*>())
                listSubjects << pPanel->m_pTypeComboBox->itemText(4);
            // "Report 3" dragged to the top and left selected; the second
            // report gets more generations.
            pList->insertItem(0, pList->takeItem(2));
            // The selected row decides which report is shown after OK, as the checked entry and
            // the window title below confirm.
            pList->setCurrentRow(0);
            for (CReportPanel* pPanel : pDialog->findChildren<CReportPanel*>())
            {
                if (pPanel->m_pReport->m_strTitle == QLatin1String("Second"))
                    pPanel->m_pGensSpinBox->setValue(3);
            }
            pDialog->accept();
        };
        QVERIFY(TriggerAndWait(window, window.m_pActionOrganizeReports));
        QCOMPARE(listSubjects, (QStringList{"Descendants of Thomas ASHBY", "Descendants of Thomas ASHBY", "Descendants of Thomas ASHBY"}));
        QCOMPARE(ReportEntries(window), (QStringList{"&1 Third", "&2 First", "&3 Second"}));
        QCOMPARE(CheckedEntry(window), 0);
        QVERIFY(window.WebView()->title().contains(QStringLiteral("Third")));
        // Second now sits at index 2 and keeps the generation count set for it in the dialog.
        QCOMPARE(ReportOf(window, 2).m_nGens, 3);
        QString const strGroup = window.FileSettingsKey(s_strFamily) + QStringLiteral("/reports");
        // Slots are rewritten in the new order, so 001 now holds Third.
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/001/title")).toString(), QStringLiteral("Third"));

        // Entry 1, First, is shown because Delete acts on the report on display.
        QVERIFY(TriggerAndWait(window, window.m_apActionReports[1]));
        QVERIFY(TriggerAndWait(window, window.m_pActionDeleteReport));
        // Deleting the report on display returns to the index page.
        QCOMPARE(ShownPagePath(window), QStringLiteral("index"));
        QCOMPARE(ReportEntries(window), (QStringList{"&1 Third", "&2 Second"}));
        // Keys are renumbered after deletion: Second moves from slot 003 to 002, and 003 no longer
        // holds a title.
        QCOMPARE(window.Document()->m_reports.At(1)->m_strKey, QStringLiteral("002"));
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/002/title")).toString(), QStringLiteral("Second"));
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/003/title")).toString(), QString());

        // Entry 0 is shown again before each delete, since Delete needs a report on display.
        for (int i = 0; i < 2; ++i)
        {
            QVERIFY(TriggerAndWait(window, window.m_apActionReports[0]));
            QVERIFY(TriggerAndWait(window, window.m_pActionDeleteReport));
        }
        QVERIFY(ReportEntries(window).isEmpty());
        // With no reports left, the states return to those of a freshly opened file.
        QCOMPARE(CommandStates(window), QStringLiteral("100000"));
        QCOMPARE(ShownPagePath(window), QStringLiteral("index"));
    }

    void reportPageWithoutNumberIsTheFirst()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow();
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        QVERIFY(CreateReport(window, hooks, 0, QStringLiteral("Everyone")));
        QVERIFY(CreateReport(window, hooks, 1, QStringLiteral("Tagged")));
        // A report page named without a number is taken as the first report: its entry is checked
        // and every report command is enabled.
        QVERIFY(ShowPage(window, QStringLiteral("REPORT")));
        QCOMPARE(CheckedEntry(window), 0);
        QCOMPARE(CommandStates(window), QStringLiteral("111111"));
        QVERIFY(TriggerAndWait(window, window.m_pActionDeleteReport));
        QCOMPARE(ReportEntries(window), QStringList{"&1 Tagged"});
    }

    void twentyFirstReportRefused()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow();
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        // Fills the stack to the cap; the counts below show that cap is 20.
        for (int i = 0; i < CReportStackElt::s_nMaxReports; ++i)
            QVERIFY(CreateReport(window, hooks, 0, QStringLiteral("Everyone %1").arg(i + 1)));
        QCOMPARE(ReportEntries(window).size(), 20);
        // Positions past nine get a two-digit prefix, as in "&12".
        QCOMPARE(ReportEntries(window).at(11), QStringLiteral("&12 Everyone 12"));
        QCOMPARE(hooks.m_listDialogs.size(), 20);

        // At the cap, Create shows a warning message instead of the dialog. The dialog count stays
        // at 20 and exactly one message is recorded.
        window.m_pActionCreateReport->trigger();
        QCOMPARE(hooks.m_listDialogs.size(), 20);
        QCOMPARE(hooks.m_listShown.size(), 1);
        QCOMPARE(hooks.m_listShown.at(0).eIcon, QMessageBox::Warning);
        QCOMPARE(hooks.m_listShown.at(0).strTitle, QStringLiteral("Kinloom"));
        QCOMPARE(hooks.m_listShown.at(0).strText,
                 QStringLiteral("The maximum number of reports has been reached. To create a new report please make "
                                "space by deleting an existing report first."));
        QCOMPARE(window.Document()->m_reports.Count(), 20);
    }

    void reportsComeBackForTheSamePath()
    {
        QTemporaryDir dir;
        // Two copies whose names differ only by space against underscore. Each must get its own
        // settings key and so keep its own reports.
        QString const strSpaced = CopyOfFamily(dir, QStringLiteral("my tree.ged"));
        QString const strUnderscored = CopyOfFamily(dir, QStringLiteral("my_tree.ged"));
        CFakeModalHooks hooks;
        {
            auto pWindow = NewShownWindow();
            QVERIFY(OpenAndWait(*pWindow, strSpaced));
            QVERIFY(CreateReport(*pWindow, hooks, 0, QStringLiteral("Spaced")));
            QVERIFY(CreateReport(*pWindow, hooks, 1, QStringLiteral("Spaced tagged")));
            // Opening the second copy in the same window shows none of the first copy's reports.
            QVERIFY(OpenAndWait(*pWindow, strUnderscored));
            QVERIFY(ReportEntries(*pWindow).isEmpty());
            QVERIFY(CreateReport(*pWindow, hooks, 0, QStringLiteral("Underscored")));
        }
        // A fresh window loads each path's own slots back, in their stored order.
        auto pWindow = NewShownWindow();
        QVERIFY(OpenAndWait(*pWindow, strSpaced));
        QCOMPARE(ReportEntries(*pWindow), (QStringList{"&1 Spaced", "&2 Spaced tagged"}));
        QVERIFY(TriggerAndWait(*pWindow, pWindow->m_apActionReports[1]));
        QVERIFY(pWindow->WebView()->title().contains(QStringLiteral("Spaced tagged")));
        QVERIFY(OpenAndWait(*pWindow, strUnderscored));
        QCOMPARE(ReportEntries(*pWindow), QStringList{"&1 Underscored"});
        QVERIFY(pWindow->FileSettingsKey(strSpaced) != pWindow->FileSettingsKey(strUnderscored));
    }

    void storedSlotsLoadAsTheyCan_data()
    {
        // Each item is "slot/key=value" and is written under the file's report group before the
        // file is opened.
        QTest::addColumn<QStringList>("stored"); // "slot/key=value"
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("gensOfFirst");

        QTest::newRow("empty slots skipped, the rest renumbered")
            << QStringList{"001/title=One", "002/id=I1", "003/title=Three"} << QStringList{"&1 One", "&2 Three"} << 4;
        QTest::newRow("stored order decides")
            << QStringList{"001/title=One", "001/_eltindex=1", "002/title=Two", "002/_eltindex=0"}
            << QStringList{"&1 Two", "&2 One"} << 4;
        QTest::newRow("subject gone from the file")
            << QStringList{"001/title=Gone", "001/id=I99", "002/title=Kept", "002/id=I14"} << QStringList{"&1 Kept"}
            << 4;
        QTest::newRow("corrupt values load as defaults")
            << QStringList{"001/title=Odd", "001/ngens=many", "001/type=99", "001/_eltindex=x", "001/autotitle=perhaps",
                           "001/thumbnailwidth=wide"}
            << QStringList{"&1 Odd"} << 4;
        // A readable generation count is kept, not replaced by the default.
        QTest::newRow("good values kept") << QStringList{"001/title=Deep", "001/ngens=12"} << QStringList{"&1 Deep"}
                                          << 12;
    }

    void storedSlotsLoadAsTheyCan()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, entries);
        QFETCH(int, gensOfFirst);

        CFakeModalHooks hooks;
        auto pWindow = NewShownWindow();
        // The trailing slash lets each "slot/key" be appended directly.
        QString const strGroup = pWindow->FileSettingsKey(s_strFamily) + QStringLiteral("/reports/");
        {
            // The QSettings object is destroyed at the end of this block, which writes its changes
            // out before the window reads them.
            QSettings settings;
            for (QString const& strEntry : stored)
            {
                // Splits at the first '='. Everything is written as a string, which is how values
                // like "many" reach the loader.
                int const nEquals = strEntry.indexOf(QLatin1Char('='));
                settings.setValue(strGroup + strEntry.left(nEquals), strEntry.mid(nEquals + 1));
            }
        }
        QVERIFY(OpenAndWait(*pWindow, s_strFamily));
        QCOMPARE(ReportEntries(*pWindow), entries);
        // Every row expects the first report's other fields at their defaults, the corrupt row
        // included.
        CReport const& first = ReportOf(*pWindow, 0);
        QCOMPARE(first.m_nGens, gensOfFirst);
        QCOMPARE(first.m_eType, EReportType::Ancestors);
        QCOMPARE(first.m_fAutoTitle, true);
        QCOMPARE(first.m_cxThumbnailWidthEm, 10.0);
        // Showing the first report must not raise any message.
        QVERIFY(TriggerAndWait(*pWindow, pWindow->m_apActionReports[0]));
        QVERIFY(hooks.m_listShown.isEmpty());
    }

    void subjectGoneIsStoredAsAnEmptySlot()
    {
        CFakeModalHooks hooks;
        auto pWindow = FamilyWindow();
        QVERIFY(pWindow);
        CMainWindow& window = *pWindow;
        QVERIFY(CreateReport(window, hooks, 0, QStringLiteral("Everyone")));
        // Copies the first report's settings under an empty name and points them at I99, a subject
        // missing from the file, bypassing the menu.
        CReportStackElt* pElt = new CReportStackElt(QString(), ReportOf(window, 0));
        pElt->m_settings.m_strID = QStringLiteral("I99");
        pElt->m_settings.m_strTitle = QStringLiteral("Gone");
        window.Document()->m_reports.Add(pElt);
        // Renumbering gives the added element its slot key before StoreReports writes every
        // element.
        GedRenumberReports(window.Document()->m_reports);
        window.StoreReports();
        QString const strGroup = window.FileSettingsKey(s_strFamily) + QStringLiteral("/reports");
        // The report with the missing subject is written as slot 002 without a title, while slot
        // 001 keeps its own title.
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/002/title")).toString(), QString());
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/001/title")).toString(), QStringLiteral("Everyone"));
    }

    // The inbuilt sample arrives with its eleven reports while nothing is
    // stored for it; each page shows what its report asks for.
    void sampleReports()
    {
        CFakeModalHooks hooks;
        auto pWindow = NewShownWindow();
        CMainWindow& window = *pWindow;
        // The inbuilt sample is opened through its own action, with the store empty thanks to
        // init.
        QVERIFY(TriggerAndWait(window, window.m_pActionOpenInternalGEDCOM));
        QStringList const listEntries = ReportEntries(window);
        QCOMPARE(listEntries.size(), 11);
        QString const strI1 = QStringLiteral("Aurélien Joseph Aubréval");
        QCOMPARE(listEntries.first(), QStringLiteral("&1 Ancestors of %1 - Narrative, 4 Generations, All Details").arg(strI1));
        QCOMPARE(listEntries.at(7), QStringLiteral("&8 Ancestors of Solène Aubréval - Pedigree Chart"));
        QCOMPARE(listEntries.at(8), QStringLiteral("&9 All Individuals Report - Narrative"));
        QCOMPARE(listEntries.at(9), QStringLiteral("&10 Tagged Individuals Report - Narrative"));
        QCOMPARE(listEntries.at(10), QStringLiteral("&11 %1 - All Details and Charts Combined").arg(strI1));
        // Made, not stored: they reach the store with the first command that stores.
        QString const strGroup = window.FileSettingsKey(QString()) + QStringLiteral("/reports");
        // isNull shows that nothing has been written yet, not merely that the title is empty.
        QVERIFY(QSettings().value(strGroup + QStringLiteral("/001/title")).isNull());

        // What each page shows: its generation headings, person headings,
        // section headings and charts.
        struct SPage
        {
            int nReport;
            QStringList listGenerations;
            int nPersons;
            QStringList listSections;
            bool fChart;
        };
        QStringList const listFour{"Generation 1", "Generation 2", "Generation 3", "Generation 4"};
        QList<SPage> const listPages = {
            {0, listFour, 14, {}, false},
            {1, listFour, 0, {}, false},
            {2, {}, 0, {}, true},
            {3, {}, 0, {}, true},
            {4, {}, 0, {}, true},
            {5, {"Generation 1", "Generation 2"}, -1, {}, false},
            {6, listFour, 0, {}, false},
            {7, {}, 0, {}, true},
            {8, {}, 53, {}, false},
            {9, {}, -1, {}, false},
            {10,
             {},
             0,
             {"Chronology", "Events", "Attributes", "Family Chart (As A Child)", "Family Chart(s) (As A Spouse)",
              "Pedigree Chart", "Descendants Chart"},
             true},
        };
        for (SPage const& page : listPages)
        {
            // Each report is shown in turn through its menu entry.
            QVERIFY(TriggerAndWait(window, window.m_apActionReports[page.nReport]));
            QString const strReport = QStringLiteral("report %1").arg(page.nReport + 1);
            QCOMPARE(ElementTexts(window, QStringLiteral("h2")).filter(QStringLiteral("Generation")),
                     page.listGenerations);
            if (page.nPersons >= 0)
                QCOMPARE(ElementTexts(window, QStringLiteral("h3")).size(), page.nPersons);
            QCOMPARE(ElementTexts(window, QStringLiteral("h4")), page.listSections);
            // The check passes when a chart is present exactly when fChart is set; the message
            // names the report as "report N".
            QVERIFY2(ElementTexts(window, QStringLiteral(".c-chart")).isEmpty() != page.fChart, qPrintable(strReport));
        }

        // The tagged report lists whom the sample opens tagged, by name.
        QStringList listTagged;
        // Expected names come from the document's tagged xrefs. Any xref that does not resolve to
        // an individual record is skipped.
        for (QString const& strXref : window.Document()->TaggedXrefs())
        {
            if (auto const* pIndi = static_cast<CGedIndiRec const*>(window.Document()->FindRec(strXref, GEDREC_INDI)))
                listTagged << pIndi->Fullname(0, 2);
        }
        QVERIFY(TriggerAndWait(window, window.m_apActionReports[9]));
        QStringList listShown = ElementTexts(window, QStringLiteral("h3"));
        // Both lists are sorted because the page need not list people in tag order.
        std::sort(listTagged.begin(), listTagged.end());
        std::sort(listShown.begin(), listShown.end());
        QCOMPARE(listShown, listTagged);
        // With nobody tagged, the page must say so instead of listing names.
        if (listTagged.isEmpty())
            QVERIFY(PageText(window).contains(QStringLiteral("None found")));

        // The compact forms are one paragraph per person, numbered; the
        // immediate family lists the children; record numbers mark those
        // who have children.
        QList<QPair<int, QString> > const listTexts = {
            {1, QStringLiteral("2. ")},
            {5, QStringLiteral("+1. ")},
            {5, QStringLiteral("Children of ")},
            {6, QStringLiteral("+1. ")},
            {7, QStringLiteral("Solène AUBRÉVAL")},
        };
        for (auto const& text : listTexts)
        {
            QVERIFY(TriggerAndWait(window, window.m_apActionReports[text.first]));
            QString const strPage = PageText(window);
            QVERIFY2(strPage.contains(text.second), qPrintable(text.second + QLatin1String(" in ") + strPage));
        }

        // The two reports with automatic titles show them in the dialog.
        for (int i : {8, 9})
        {
            QVERIFY(TriggerAndWait(window, window.m_apActionReports[i]));
            QString strTitle;
            AnswerReportDialog(hooks, [&strTitle](CReportPanel* pPanel) {
                strTitle = pPanel->m_pTitleLineEdit->text();
            });
            QVERIFY(TriggerAndWait(window, window.m_pActionReportProperties));
            QCOMPARE(strTitle, i == 8 ? QStringLiteral("All Individuals") : QStringLiteral("All Tagged Individuals"));
            QCOMPARE(ReportOf(window, i).m_strTitle, strTitle);
        }
        // Now stored; the sample opened again finds them.
        QCOMPARE(QSettings().value(strGroup + QStringLiteral("/011/title")).toString(), ReportOf(window, 10).m_strTitle);
        // Reopening loads the stored slots instead of the built-in set, so entry 9 shows the
        // stored title.
        QVERIFY(TriggerAndWait(window, window.m_pActionOpenInternalGEDCOM));
        QCOMPARE(ReportEntries(window).at(8), QStringLiteral("&9 All Individuals"));
    }

    // Once every stored slot of the sample is empty, it gets its reports again.
    void sampleReportsComeBackWhenAllAreDeleted()
    {
        CFakeModalHooks hooks;
        auto pWindow = NewShownWindow();
        CMainWindow& window = *pWindow;
        QVERIFY(TriggerAndWait(window, window.m_pActionOpenInternalGEDCOM));
        // Each pass shows entry 0 first because Delete acts only on the report on display.
        while (!ReportEntries(window).isEmpty())
        {
            QVERIFY(TriggerAndWait(window, window.m_apActionReports[0]));
            QVERIFY(TriggerAndWait(window, window.m_pActionDeleteReport));
        }
        // Every slot is now empty, so reopening the sample brings its eleven reports back.
        QVERIFY(TriggerAndWait(window, window.m_pActionOpenInternalGEDCOM));
        QCOMPARE(ReportEntries(window).size(), 11);
    }
};

QTEST_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
