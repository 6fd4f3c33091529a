/*
 * Tests of AppRun's start-up and shut-down without a real window or modal loop. CRunWindow and
 * CRunHooks both append to one shared list of events. Each test compares that list with the
 * expected order of opens, Welcome dialogs, message boxes, the event loop and the settings save.
 * The loop is a lambda from EventLoop. Remembered answers and the recent-files list live in global
 * settings, which init clears before every test and data row. The last two tests check the
 * application information and how the system stores are written and read back.
 */
#include "app/AppRun.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnEnumRadioSelectDialog.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/mainwindow/CmnMainWindowEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/settings/CmnHiddenFileSpecificSettings.h"
#include "cmn/settings/CmnHiddenPreferenceSettings.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/text/CmnTextFileReader.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "ged/settings/SystemSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QMessageBox>
#include <QSettings>
#include <QtTest>

namespace {

// Stands in for the application's window: every document operation the run
// asks for is written to the shared list of events.
class CRunWindow : public CCmnMainWindowEx
{
public:
    // The New action is made only when asked for, because its presence adds an entry to the
    // Welcome dialog. The sample action's alternative text is the text that appears as its Welcome
    // entry.
    explicit CRunWindow(QStringList* pEvents, bool fNewAction = false) : m_pEvents(pEvents)
    {
        if (fNewAction)
            CreateFileNewAction(QStringLiteral("&New"), QString());
        CreateFileOpenAction(QStringLiteral("&Open GEDCOM..."), QStringLiteral("Open a GEDCOM file"),
                             QStringLiteral("Open GEDCOM"), QString());
        auto* pSample = new QAction(QStringLiteral("Open Sample GEDCOM"), this);
        QObject::connect(pSample, &QAction::triggered, this, [this]() { m_pEvents->append(QStringLiteral("sample")); });
        AddFileOpenActionAlternative(pSample, QStringLiteral("Open a sample (inbuilt) GEDCOM file"));
    }

    bool DoFileOpen(QString const& strPath, int nFlags) override
    {
        m_pEvents->append(QStringLiteral("open %1 %2").arg(strPath).arg(nFlags));
        // An open fails only for paths put in m_setFailing; every other path counts as opened.
        return !m_setFailing.contains(strPath);
    }
    void DoFileOpenUI() override { m_pEvents->append(QStringLiteral("open dialog")); }
    bool DoFileNewUI() override
    {
        m_pEvents->append(QStringLiteral("new"));
        return true;
    }
    // Recorded so that tests can see whether the settings were saved after the loop.
    void SavePersistentSettings() override { m_pEvents->append(QStringLiteral("save settings")); }

    using CCmnMainWindowEx::m_strUpdateInfo;

    QStringList* m_pEvents;
    QSet<QString> m_setFailing;
};

// Answers the Welcome dialogs from a script and every message box with Ok,
// writing both to the list of events. No modal loop runs.
class CRunHooks : public CCmnModalHooks
{
public:
    // What one Welcome dialog showed: its title, header and check box text, its entries in order,
    // and the entry checked when it opened.
    struct SWelcome
    {
        QString strTitle;
        QString strHeader;
        QString strCheckBox;
        QStringList listEntries;
        QString strInitial;
    };

    // Installed as the global modal hooks for as long as the object lives, so AppRun's dialogs and
    // boxes come here. The destructor clears the global again.
    explicit CRunHooks(QStringList* pEvents) : m_pEvents(pEvents) { CCmnModalHooks::SetGlobal(this); }
    ~CRunHooks() override { CCmnModalHooks::SetGlobal(nullptr); }

    // Each entry answers one Welcome dialog: the text of the entry to
    // choose, with "|tick" to tick the check box; empty: cancel.
    QStringList m_listAnswers;
    bool m_fTickBoxes = false;
    QList<SWelcome> m_listWelcomes;
    QStringList m_listBoxCheckTexts;

    // Only the Welcome dialog is answered. Any other dialog is rejected without being recorded as
    // an event.
    int ExecDialog(QDialog* pDialog) override
    {
        auto* pWelcome = qobject_cast<CCmnEnumRadioSelectDialog*>(pDialog);
        if (!pWelcome)
            return QDialog::Rejected;
        m_pEvents->append(QStringLiteral("welcome"));
        SWelcome shown;
        shown.strTitle = pWelcome->windowTitle();
        shown.strHeader = pWelcome->m_strHeader;
        shown.strCheckBox = pWelcome->m_strCheckBoxText;
        for (auto const& entry : pWelcome->m_listEntries)
            shown.listEntries.append(entry.first);
        // Radios and entries share indexes, so the entry whose radio is checked before any answer
        // is applied is the initial choice.
        for (int i = 0; i < pWelcome->m_listRadios.size(); ++i)
            if (pWelcome->m_listRadios.at(i)->isChecked())
                shown.strInitial = shown.listEntries.at(i);
        m_listWelcomes.append(shown);

        // Answers are used in order. When they run out, the empty answer matches no entry and the
        // dialog is cancelled. Example: "Open a GEDCOM file|tick" picks that entry, ticks the box
        // and accepts.
        const QString strAnswer = m_listAnswers.isEmpty() ? QString() : m_listAnswers.takeFirst();
        const QString strChoice = strAnswer.section(QLatin1Char('|'), 0, 0);
        const int nIndex = shown.listEntries.indexOf(strChoice);
        if (nIndex < 0) {
            pWelcome->reject();
            return pWelcome->result();
        }
        pWelcome->m_listRadios.at(nIndex)->setChecked(true);
        if (strAnswer.endsWith(QLatin1String("|tick")))
            pWelcome->m_pCheckBox->setChecked(true);
        pWelcome->accept();
        return pWelcome->result();
    }

    int ExecMessageBox(QMessageBox* pBox) override
    {
        // The title and text make one event, so a test matches the whole message.
        m_pEvents->append(QStringLiteral("box %1: %2").arg(pBox->windowTitle(), pBox->text()));
        // One check box text is kept for each box shown, empty for a box without one.
        m_listBoxCheckTexts.append(pBox->checkBox() ? pBox->checkBox()->text() : QString());
        if (m_fTickBoxes && pBox->checkBox())
            pBox->checkBox()->setChecked(true);
        // The Ok button is clicked as well as returned, so the box itself holds Ok as its answer.
        pBox->button(QMessageBox::Ok)->click();
        return QMessageBox::Ok;
    }

    // A file dialog is recorded and cancelled with an empty path.
    QString GetOpenFileName(QWidget*, QString const&, QString const&, QString const&) override
    {
        m_pEvents->append(QStringLiteral("file dialog"));
        return QString();
    }

    QStringList* m_pEvents;
};

// The message expected once the Welcome check box has been ticked and accepted.
const QString s_strWelcomeFuture = QStringLiteral(
    "box Kinloom: <p>From now on, whenever you run Kinloom it will always try to open the GEDCOM file you used "
    "most recently.</p><p>Use the <b>File</b> menu to open a different file.</p>");

// The answer remembered for a don't-ask-again id, or 0 when none is stored.
int RememberedAnswer(int nId)
{
    return CCmnSystemSettings::Global()->m_hashDontAskAgainResults.value(nId, 0);
}

// Stands in for the event loop. It records "loop" and returns the given exit code, which AppRun is
// expected to pass on.
std::function<int()> EventLoop(QStringList* pEvents, int nResult)
{
    return [pEvents, nResult]() {
        pEvents->append(QStringLiteral("loop"));
        return nResult;
    };
}

// Update information in the form the window reads, announcing a version the tests treat as newer.
QString NewerUpdateInfo()
{
    return QStringLiteral("VARNELUPDATEFORMAT 1\nBEGIN BUILDVAR LINUX 3.3.0 20240105\nFEATURE Faster\nEND\n");
}

} // namespace

class TestAppRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startup_data();
    void startup();
    void welcomeEntries_data();
    void welcomeEntries();
    void afterTheLoop_data();
    void afterTheLoop();
    void windowShownAndWhatsThisLoaded();

    void applicationInformation();
    void systemStoresInTheirGroups();
};

// The application information and system stores are made once here. The stores test later destroys
// and recreates them itself.
void TestAppRun::initTestCase()
{
    CCmnAppInfo info;
    AppFillApplicationInfo(&info);
    info.InstallAsGlobal();
    AppCreateSystemStores();
}

void TestAppRun::init()
{
    // Every test and data row starts with an empty settings store and no remembered answers.
    QSettings().clear();
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
    // No window made here may reach the network.
    bool fCheck = false;
    // Passing false as the first argument stores the value, here "off". systemStoresInTheirGroups
    // reads it back by passing true.
    CCmnHiddenPreferenceSettings::Global()->ExchangeBool(false, QStringLiteral("checkforupdates"), fCheck, true);
}

void TestAppRun::startup_data()
{
    QTest::addColumn<QStringList>("arguments");   // after the program
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<bool>("welcomeSilenced");    // answer remembered for id 106
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<QStringList>("answers");     // of the Welcome dialogs
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<bool>("silencedAfter");

    // With the loop returning 0, every run ends with the loop and then the settings save.
    const QStringList listEnd{ "loop", "save settings" };
    const QString strLast = QStringLiteral("Open the file you used last [%1]");

    // A single argument ending in .ged is opened whatever the case of its extension, and the open
    // replaces the Welcome dialog.
    QTest::newRow(".GED in upper case is opened") << QStringList{ "/d/Tree.GED" } << QStringList() << false
                                                  << QStringList() << QStringList()
                                                  << QStringList{ "open /d/Tree.GED 0" } + listEnd << false;
    // Other arguments fall back to Welcome, cancelled here by the empty answer. That includes a
    // .ged path that is not the first argument.
    QTest::newRow(".txt is not opened") << QStringList{ "/d/notes.txt" } << QStringList() << false << QStringList()
                                        << QStringList{ "" } << QStringList{ "welcome" } + listEnd << false;
    QTest::newRow("a file named second is not opened")
        << QStringList{ "--verbose", "/d/tree.ged" } << QStringList() << false << QStringList() << QStringList{ "" }
        << QStringList{ "welcome" } + listEnd << false;
    // A file given on the command line suppresses Welcome and the open dialog even when its open
    // fails. The recent file is then left unopened.
    QTest::newRow("a failed command-line file still suppresses Welcome and the open dialog")
        << QStringList{ "/d/bad.ged" } << QStringList{ "/d/last.ged" } << false << QStringList{ "/d/bad.ged" }
        << QStringList() << QStringList{ "open /d/bad.ged 0" } + listEnd << false;
    QTest::newRow("Welcome: the file used last")
        << QStringList() << QStringList{ "/d/last.ged" } << false << QStringList()
        << QStringList{ strLast.arg("last.ged") } << QStringList{ "welcome", "open /d/last.ged 0" } + listEnd
        << false;
    QTest::newRow("Welcome: a different file")
        << QStringList() << QStringList{ "/d/last.ged" } << false << QStringList()
        << QStringList{ "Open a different GEDCOM file" } << QStringList{ "welcome", "open dialog" } + listEnd << false;
    QTest::newRow("Welcome: the sample") << QStringList() << QStringList() << false << QStringList()
                                         << QStringList{ "Open a sample (inbuilt) GEDCOM file" }
                                         << QStringList{ "welcome", "sample" } + listEnd << false;
    QTest::newRow("Welcome cancelled: no open dialog") << QStringList() << QStringList{ "/d/last.ged" } << false
                                                       << QStringList() << QStringList{ "" }
                                                       << QStringList{ "welcome" } + listEnd << false;
    // Ticking the box remembers Ok for id 106 and shows the message about future starts.
    QTest::newRow("ticked: remembered, and the user is told")
        << QStringList() << QStringList() << false << QStringList()
        << QStringList{ "Open a GEDCOM file|tick" } << QStringList{ "welcome", "open dialog", s_strWelcomeFuture } + listEnd
        << true;
    // When the chosen file used last fails, Welcome shows again and the tick is not remembered.
    // The second answer cancels.
    QTest::newRow("the file used last fails: Welcome again, though ticked")
        << QStringList() << QStringList{ "/d/gone.ged" } << false << QStringList{ "/d/gone.ged" }
        << QStringList{ strLast.arg("gone.ged") + "|tick", "" }
        << QStringList{ "welcome", "open /d/gone.ged 0", "welcome" } + listEnd << false;
    QTest::newRow("silenced: the file used last opens at once")
        << QStringList() << QStringList{ "/d/last.ged" } << true << QStringList() << QStringList()
        << QStringList{ "open /d/last.ged 0" } + listEnd << true;
    // When a silenced start fails to open the file used last, the remembered answer is cleared, so
    // Welcome shows again.
    QTest::newRow("silenced, the file used last fails: Welcome returns and is no longer silenced")
        << QStringList() << QStringList{ "/d/gone.ged" } << true << QStringList{ "/d/gone.ged" } << QStringList{ "" }
        << QStringList{ "open /d/gone.ged 0", "welcome" } + listEnd << false;
    QTest::newRow("silenced, fails, and chosen again from Welcome")
        << QStringList() << QStringList{ "/d/gone.ged" } << true << QStringList{ "/d/gone.ged" }
        << QStringList{ strLast.arg("gone.ged"), "Open a sample (inbuilt) GEDCOM file" }
        << QStringList{ "open /d/gone.ged 0", "welcome", "open /d/gone.ged 0", "welcome", "sample" } + listEnd
        << false;
    // With Welcome silenced and nothing recent, the open dialog is shown at once.
    QTest::newRow("silenced with no recent file: the open dialog")
        << QStringList() << QStringList() << true << QStringList() << QStringList()
        << QStringList{ "open dialog" } + listEnd << true;
}

void TestAppRun::startup()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, recent);
    QFETCH(bool, welcomeSilenced);
    QFETCH(QStringList, failing);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, events);
    QFETCH(bool, silencedAfter);

    // The recent-files list the start-up reads, with the last-used file first.
    QSettings().setValue(QStringLiteral("mainwindow/mru"), recent);
    if (welcomeSilenced)
        CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(106, QMessageBox::Ok);
    QStringList listEvents;
    CRunHooks hooks(&listEvents);
    hooks.m_listAnswers = answers;
    CRunWindow window(&listEvents);
    for (QString const& strPath : failing)
        window.m_setFailing.insert(strPath);

    // AppRun returns what the loop returned, here 0.
    QCOMPARE(AppRun(&window, QStringList{ "kinloom" } + arguments, EventLoop(&listEvents, 0)), 0);
    QCOMPARE(listEvents, events);
    QCOMPARE(RememberedAnswer(106), silencedAfter ? int(QMessageBox::Ok) : 0);
}

void TestAppRun::welcomeEntries_data()
{
    QTest::addColumn<QStringList>("recent");
    QTest::addColumn<bool>("newAction");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("initial");

    const QString strSample = QStringLiteral("Open a sample (inbuilt) GEDCOM file");
    // Without a usable recent file, the sample is the initial choice. With one, the file used last
    // is the initial choice and Open becomes "a different" file.
    QTest::newRow("no recent file") << QStringList() << false << "GEDCOM file"
                                    << QStringList{ "Open a GEDCOM file", strSample } << strSample;
    QTest::newRow("a recent file") << QStringList{ "/home/ann/Family Tree.ged" } << false << "GEDCOM file"
                                   << QStringList{ "Open the file you used last [Family Tree.ged]",
                                                   "Open a different GEDCOM file", strSample }
                                   << "Open the file you used last [Family Tree.ged]";
    // A recent entry that is only a folder has no file name, so it counts as no recent file.
    QTest::newRow("a recent entry without a file name")
        << QStringList{ "/home/ann/" } << false << "GEDCOM file" << QStringList{ "Open a GEDCOM file", strSample }
        << strSample;
    QTest::newRow("a New command") << QStringList{ "/d/a.ged" } << true << "GEDCOM file"
                                   << QStringList{ "Open the file you used last [a.ged]", "Start a new GEDCOM file",
                                                   "Open a different GEDCOM file", strSample }
                                   << "Open the file you used last [a.ged]";
    // The article follows the noun's first letter: "an" before a vowel, upper or lower case.
    QTest::newRow("a noun beginning with a vowel") << QStringList() << true << "Ancestry file"
                                                   << QStringList{ "Start a new Ancestry file",
                                                                   "Open an Ancestry file", strSample }
                                                   << strSample;
    QTest::newRow("a noun beginning with a lower-case vowel")
        << QStringList() << false << "outline" << QStringList{ "Open an outline", strSample } << strSample;
}

void TestAppRun::welcomeEntries()
{
    QFETCH(QStringList, recent);
    QFETCH(bool, newAction);
    QFETCH(QString, noun);
    QFETCH(QStringList, entries);
    QFETCH(QString, initial);

    const QString strNoun = CmnAppInfo()->m_strDocumentTypeNoun;
    // The noun is program-wide; it is put back before any check, so a failing check cannot leave
    // it changed for later rows.
    CmnAppInfo()->m_strDocumentTypeNoun = noun;
    QSettings().setValue(QStringLiteral("mainwindow/mru"), recent);
    QStringList listEvents;
    CRunHooks hooks(&listEvents);
    CRunWindow window(&listEvents, newAction);
    AppRun(&window, QStringList{ "kinloom" }, EventLoop(&listEvents, 0));
    CmnAppInfo()->m_strDocumentTypeNoun = strNoun;

    QCOMPARE(hooks.m_listWelcomes.size(), 1);
    CRunHooks::SWelcome const& welcome = hooks.m_listWelcomes.first();
    QCOMPARE(welcome.listEntries, entries);
    QCOMPARE(welcome.strInitial, initial);
    QCOMPARE(welcome.strTitle, QStringLiteral("Kinloom - Welcome"));
    QCOMPARE(welcome.strHeader, QStringLiteral("<p>Welcome to Kinloom.</p><p>How would you like to start?</p>"));
    QCOMPARE(welcome.strCheckBox, QStringLiteral("Don't show this window in future"));
}

void TestAppRun::afterTheLoop_data()
{
    QTest::addColumn<int>("loopResult");
    QTest::addColumn<bool>("newer");            // the update information announces a newer version
    QTest::addColumn<bool>("updatesSilenced");  // answer remembered for id 103
    QTest::addColumn<bool>("box");
    QTest::addColumn<bool>("saved");

    // A non-zero loop result skips the settings save but still shows the update message. A
    // remembered answer for id 103 suppresses that message.
    QTest::newRow("0, nothing new") << 0 << false << false << false << true;
    QTest::newRow("0, a newer version") << 0 << true << false << true << true;
    QTest::newRow("non-zero: not saved, but the update shown") << 3 << true << false << true << false;
    QTest::newRow("update messages silenced") << 0 << true << true << false << true;
}

void TestAppRun::afterTheLoop()
{
    QFETCH(int, loopResult);
    QFETCH(bool, newer);
    QFETCH(bool, updatesSilenced);
    QFETCH(bool, box);
    QFETCH(bool, saved);

    if (updatesSilenced)
        CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(103, QMessageBox::Ok);
    QStringList listEvents;
    CRunHooks hooks(&listEvents);
    // Ticking the update message's box and pressing Ok must leave Ok remembered for id 103.
    hooks.m_fTickBoxes = true;
    CRunWindow window(&listEvents);
    if (newer)
        window.m_strUpdateInfo = NewerUpdateInfo();
    QCOMPARE(AppRun(&window, { "kinloom", "/d/a.ged" }, EventLoop(&listEvents, loopResult)), loopResult);

    QStringList listExpected{ "open /d/a.ged 0", "loop" };
    // The expected text is taken from the window itself, so only the title is fixed here.
    if (box)
        listExpected << QStringLiteral("box Kinloom Update: ") + window.UpdateMessageHTML();
    if (saved)
        listExpected << QStringLiteral("save settings");
    QCOMPARE(listEvents, listExpected);
    if (box) {
        QCOMPARE(hooks.m_listBoxCheckTexts, QStringList({ "Don't show me messages about updates in future" }));
        // Ticked and confirmed: no more update messages.
        QCOMPARE(RememberedAnswer(103), int(QMessageBox::Ok));
    }
}

void TestAppRun::windowShownAndWhatsThisLoaded()
{
    // A stale entry made before the run must be gone after it, which shows the table is replaced
    // rather than added to.
    s_hashWhatsThisDefs.insert(QStringLiteral("Stale.html:Key"), QStringLiteral("left over"));
    QStringList listEvents;
    CRunHooks hooks(&listEvents);
    CRunWindow window(&listEvents);
    QVERIFY(!window.isVisible());
    // The loop lambda records whether the window was visible by the time the loop started.
    AppRun(&window, { "kinloom", "/d/a.ged" }, [&]() {
        listEvents << (window.isVisible() ? QStringLiteral("loop, shown") : QStringLiteral("loop, hidden"));
        return 0;
    });
    QVERIFY(listEvents.contains(QStringLiteral("loop, shown")));
    // The table holds what the resource holds, and nothing from before.
    const QString strResource = QStringLiteral(":/WhatsThisDefs.txt");
    // Without the resource in the build, the table must be empty.
    const QHash<QString, QString> hashExpected = QFile::exists(strResource)
                                                     ? CmnParseWhatsThisDefs(CmnReadTextFileLines(strResource))
                                                     : QHash<QString, QString>();
    QCOMPARE(s_hashWhatsThisDefs, hashExpected);
}

void TestAppRun::applicationInformation()
{
    const CCmnAppInfo* pInfo = CmnAppInfo();
    QCOMPARE(pInfo->m_strOpenFilters, QStringLiteral("GEDCOM files (*.ged)"));
    QCOMPARE(pInfo->m_strIconResource, QStringLiteral(":/Kinloom-96x96.png"));
    QCOMPARE(pInfo->m_asDocumentExtensions, QStringList({ "ged" }));
    QCOMPARE(pInfo->ProjectResourcePrefix(), QStringLiteral(":/ged/"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Kinloom"));
    // Welcome, reopening the last file and the open dialog at start are all switched on, which the
    // startup rows rely on.
    QVERIFY(pInfo->m_bOfferWelcome && pInfo->m_bReopenLastFile && pInfo->m_bOfferOpenDialogAtStart);
    QVERIFY(pInfo->m_strSaveExtension.isEmpty());
}

void TestAppRun::systemStoresInTheirGroups()
{
    // First start: defaults, and the four groups are written at the end.
    AppDestroySystemStores();
    // Loading (false) from an empty store gives the defaults; persist tags defaults to sidecar
    // files. After the changes, true writes all the groups.
    AppCreateSystemStores();
    AppPersistSystemStores(false);
    QCOMPARE(CSystemSettings::Global()->m_nPersistTags, int(CSystemSettings::PersistTagsSidecarFiles));
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsNone;
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(106, QMessageBox::Ok);
    bool fCheck = false;
    CCmnHiddenPreferenceSettings::Global()->ExchangeBool(false, QStringLiteral("checkforupdates"), fCheck, true);
    AppPersistSystemStores(true);

    QSettings settings;
    // One key from each group shows that group was written under its own name.
    QVERIFY(settings.contains(QStringLiteral("cmnsystemsettings/firsttimerun")));
    QCOMPARE(settings.value(QStringLiteral("systemsettings/persisttags")).toInt(), 0);
    QVERIFY(!settings.allKeys().filter(QStringLiteral("cmnpreferencehiddensettings/")).isEmpty());

    // The next start reads them back.
    AppDestroySystemStores();
    // After destruction the global store is null until it is created again.
    QVERIFY(!CSystemSettings::Global());
    AppCreateSystemStores();
    AppPersistSystemStores(false);
    // The value changed before the save, the remembered answer and the hidden preference all come
    // back. The preference is read by passing true, and false overwrites the true set just before.
    QCOMPARE(CSystemSettings::Global()->m_nPersistTags, int(CSystemSettings::PersistTagsNone));
    QCOMPARE(RememberedAnswer(106), int(QMessageBox::Ok));
    QVERIFY(CCmnHiddenFileSpecificSettings::Global());
    fCheck = true;
    CCmnHiddenPreferenceSettings::Global()->ExchangeBool(true, QStringLiteral("checkforupdates"), fCheck, true);
    QVERIFY(!fCheck);
}

QTEST_MAIN(TestAppRun)
#include "tst_apprun.moc"
