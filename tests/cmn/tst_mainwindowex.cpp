/*
 * Tests CCmnMainWindowEx through CTestMainWindow, a window whose fields record opens, writes,
 * saves and title resets, and CFakeModalHooks, which answers file dialogs and message boxes and
 * records each call. They cover the title, how the File menu and named menus are built, when
 * actions are enabled, the open and save flows with their extension checks, the recent-file list,
 * and window geometry kept across windows. They also cover the messages dock, the busy status text
 * and per-file settings keys. initTestCase sets up once. init clears QSettings before every test
 * function, so recent files and stored geometry never carry over from one test to the next.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/TestFiles.h"
#include "cmn/support/TestMainWindow.h"
#include "cmn/widgets/CmnDockWidget.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnWaitCursor.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The save extension and filter steer the save commands; the application
// itself sets neither.
struct SSaveExtension
{
    // Sets both values on the application info; an empty extension leaves the filter empty, while
    // "ged" gives the "GEDCOM files (*.ged)" filter that the save dialog calls are checked
    // against.
    explicit SSaveExtension(QString const& strExtension)
    {
        CmnAppInfo()->m_strSaveExtension = strExtension;
        CmnAppInfo()->m_strSaveFilters =
            strExtension.isEmpty() ? QString() : QStringLiteral("GEDCOM files (*.%1)").arg(strExtension);
    }
    // Clearing both on scope exit keeps the extension from leaking into tests that expect none.
    ~SSaveExtension()
    {
        CmnAppInfo()->m_strSaveExtension.clear();
        CmnAppInfo()->m_strSaveFilters.clear();
    }
};

// The parent owns the action, so it is deleted with the window.
QAction* NewAction(QString const& strText, QObject* pParent)
{
    return new QAction(strText, pParent);
}

// Writes under the same "mainwindow/mru" key the window reads and writes, so tests can seed the
// list and RecentFiles can read the result.
void WriteRecentFiles(QStringList const& listFiles)
{
    QSettings().setValue(QStringLiteral("mainwindow/mru"), listFiles);
}

QStringList RecentFiles()
{
    return QSettings().value(QStringLiteral("mainwindow/mru")).toStringList();
}

QStringList VisibleRecentTexts(CTestMainWindow const& window)
{
    QStringList listTexts;
    // Only visible slots count; unused recent-file actions stay in the array but hidden.
    for (QAction* pAction : window.m_apActionRecentFiles)
        if (pAction->isVisible())
            listTexts.append(pAction->text());
    return listTexts;
}

} // namespace

class TestMainWindowEx : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void title_data();
    void title();
    void fileMenuOfTheApplication();
    void fileMenuWithEveryCommand();
    void namedMenusAreRebuiltFromTheirItems();
    void actionState();

    void openDialog();
    void saveCommands_data();
    void saveCommands();
    void saveAsWarning();
    void closeAsksAboutSaving();

    void recentFiles_data();
    void recentFiles();
    void recentEntryOpensItsFile();
    void dropOpensTheFile();

    void windowStateSurvivesANewWindow();
    void refusedCloseStoresNothing();

    void messagesDock();
    void messagesSave_data();
    void messagesSave();
    void savesAskBeforeReplacing_data();
    void savesAskBeforeReplacing();
    void messagesDockPlaceIsRestored();

    void busyStatus();
    void fileSettingsKeys();
};

void TestMainWindowEx::initTestCase()
{
    SetUpMainWindowTest();
}

void TestMainWindowEx::init()
{
    QSettings().clear();
}

void TestMainWindowEx::title_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<QString>("saveExtension");
    QTest::addColumn<QString>("path");          // SetTitleFilename, unless text is given
    QTest::addColumn<QString>("text");          // SetTitleNonFilename when not empty
    QTest::addColumn<QString>("title");         // what the window shows
    QTest::addColumn<QString>("windowFilePath");

    // Rows: a path gives its file name plus the [*] modified marker and becomes windowFilePath.
    // With nothing open the title is just the application name, even with a save extension. An
    // open document with no path and a save extension is titled untitled.ged.
    QTest::newRow("a file") << true << "" << "/data/Family Tree.GED" << "" << "Family Tree.GED[*]"
                            << "/data/Family Tree.GED";
    QTest::newRow("a document without a file") << true << "" << "" << "Sample" << "Kinloom - Sample" << "";
    QTest::newRow("nothing open") << false << "" << "" << "" << "Kinloom" << "";
    QTest::newRow("open, no path, save extension") << true << "ged" << "" << "" << "untitled.ged[*]"
                                                   << "untitled.ged";
    QTest::newRow("nothing open, save extension") << false << "ged" << "" << "" << "Kinloom" << "";
}

void TestMainWindowEx::title()
{
    QFETCH(bool, fileOpen);
    QFETCH(QString, saveExtension);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, windowFilePath);

    SSaveExtension extension(saveExtension);
    CTestMainWindow window;
    window.m_fOpen = fileOpen;
    // A title from a text, then from a path, must not keep anything of the other.
    window.SetTitleNonFilename(QStringLiteral("Earlier"));
    if (text.isEmpty())
        window.SetTitleFilename(path);
    else
        window.SetTitleNonFilename(text);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(window.windowFilePath(), windowFilePath);
    // FilePath keeps exactly the given path, empty for the untitled case, even when windowFilePath
    // shows untitled.ged.
    QCOMPARE(window.FilePath(), path);
    QCOMPARE(window.m_nResets, 2);
}

void TestMainWindowEx::fileMenuOfTheApplication()
{
    // The stored list is newest first; the menu numbers the entries in that order as &1 and &2.
    WriteRecentFiles({ QStringLiteral("/data/b.ged"), QStringLiteral("/data/a.ged") });
    CTestMainWindow window;
    window.CreateFileOpenAction(QStringLiteral("&Open GEDCOM..."), QStringLiteral("Open a GEDCOM file"),
                                QStringLiteral("Open GEDCOM"), QString());
    QAction* pSample = NewAction(QStringLiteral("Open Sample GEDCOM"), &window);
    window.AddFileOpenActionAlternative(pSample, QStringLiteral("Open a sample (inbuilt) GEDCOM file"));
    window.m_listFileActions << NewAction(QStringLiteral("Export &GEDCOM..."), &window);

    QMenu* pMenu = window.FileMenu();
    // A second call returns the same menu instead of making another; the menu bar still holds one
    // entry.
    QCOMPARE(window.FileMenu(), pMenu);
    // FinishFileMenu appends the recent files and Exit after whatever the menu already holds, so
    // Preferences stays ahead of them.
    pMenu->addAction(NewAction(QStringLiteral("Preferences..."), &window));
    window.FinishFileMenu();

    QCOMPARE(MenuEntries(pMenu, false),
             QStringList({ "&Open GEDCOM...", "Open Sample GEDCOM", "-", "Export &GEDCOM...", "Preferences...", "-",
                           "&1 b.ged", "&2 a.ged", "-", "Exit" }));
    QCOMPARE(pMenu->title(), QStringLiteral("&File"));
    QCOMPARE(window.menuBar()->actions().size(), 1);
    QCOMPARE(window.FileOpenAction()->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(window.m_pActionExit->shortcut(), QKeySequence(QKeySequence::Quit));
    QCOMPARE(window.m_pActionExit->statusTip(), QStringLiteral("Exit Kinloom"));

    // Without recent files, neither the entries nor their separator show.
    QSettings().clear();
    window.UpdateRecentFileActions();
    QCOMPARE(MenuEntries(pMenu, false),
             QStringList({ "&Open GEDCOM...", "Open Sample GEDCOM", "-", "Export &GEDCOM...", "Preferences...", "-",
                           "Exit" }));
}

void TestMainWindowEx::fileMenuWithEveryCommand()
{
    // With every command, the menu groups New and Open, then the two saves, then the extra
    // actions, then Close, each group followed by a separator before Exit.
    CTestMainWindow window;
    window.CreateFileNewAction(QStringLiteral("&New"), QStringLiteral("New file"));
    window.CreateFileOpenAction(QStringLiteral("&Open..."), QString(), QString(), QString());
    window.CreateFileSaveActions(QStringLiteral("&Save"), QString(), QStringLiteral("Save &As..."), QString(),
                                 QString(), QString());
    window.CreateFileCloseAction(QStringLiteral("&Close"), QString());
    window.m_listMoreFileActions << NewAction(QStringLiteral("Properties"), &window);
    window.FileMenu();
    window.FinishFileMenu();
    QCOMPARE(MenuEntries(window.FileMenu(), false),
             QStringList({ "&New", "&Open...", "-", "&Save", "Save &As...", "-", "Properties", "-", "&Close", "-",
                           "Exit" }));

    // Only Close: no separator before it, and no recent files without an Open command.
    WriteRecentFiles({ QStringLiteral("/data/a.ged") });
    CTestMainWindow bare;
    bare.CreateFileCloseAction(QStringLiteral("&Close"), QString());
    bare.FinishFileMenu();
    QCOMPARE(MenuEntries(bare.FileMenu(), false), QStringList({ "&Close", "-", "Exit" }));
}

void TestMainWindowEx::namedMenusAreRebuiltFromTheirItems()
{
    CTestMainWindow window;
    CCmnMenuItem item;
    item.m_pAction = NewAction(QStringLiteral("Zoom"), &window);
    // Items can be added before the named menu exists; they are kept and used once MenuByName
    // registers it.
    window.AddMenuItem(QStringLiteral("View"), item);
    CCmnMenuItem separator;
    separator.m_bSeparator = true;
    window.AddMenuItem(QStringLiteral("View"), separator);
    item.m_pAction = NewAction(QStringLiteral("Status Bar"), &window);
    window.AddMenuItem(QStringLiteral("View"), item);
    item.m_pAction = NewAction(QStringLiteral("Unseen"), &window);
    window.AddMenuItem(QStringLiteral("Tools"), item);   // no such menu: ignored

    QMenu* pView = window.MenuByName(QStringLiteral("View"));
    QCOMPARE(window.MenuByName(QStringLiteral("View")), pView);
    // The stray action shows that RebuildMenus empties the menu before refilling it from its
    // items.
    pView->addAction(QStringLiteral("Stale"));
    window.RebuildMenus();
    QCOMPARE(MenuEntries(pView, false), QStringList({ "Zoom", "-", "Status Bar" }));
    // Only View was registered, so the menu bar holds one menu.
    QCOMPARE(window.menuBar()->actions().size(), 1);
}

void TestMainWindowEx::actionState()
{
    SSaveExtension extension(QStringLiteral("ged"));
    CTestMainWindow window;
    window.CreateFileSaveActions(QStringLiteral("&Save"), QString(), QStringLiteral("Save &As..."), QString(),
                                 QString(), QString());
    window.CreateFileCloseAction(QStringLiteral("&Close"), QString());
    QAction* pExport = NewAction(QStringLiteral("Export"), &window);
    QAction* pMore = NewAction(QStringLiteral("More"), &window);
    window.m_listFileActions << pExport;
    window.m_listMoreFileActions << pMore;

    // Order of the flags: Save, Save As, Close, the file action, the extra file action.
    auto states = [&]() {
        return QList<bool>{ window.m_pActionSave->isEnabled(), window.m_pActionSaveAs->isEnabled(),
                            window.m_pActionClose->isEnabled(), pExport->isEnabled(), pMore->isEnabled() };
    };
    window.UpdateActions();
    // With nothing open, every command starts disabled.
    QCOMPARE(states(), QList<bool>({ false, false, false, false, false }));

    window.m_fOpen = true;
    // The upper-case .GED still matches the save extension "ged".
    window.SetTitleFilename(QStringLiteral("/data/tree.GED"));
    window.UpdateActions();
    QCOMPARE(states(), QList<bool>({ true, true, true, true, true }));

    // Save only writes files of its own kind; Save As takes any.
    window.SetTitleFilename(QStringLiteral("/data/tree.txt"));
    window.UpdateActions();
    QCOMPARE(states(), QList<bool>({ false, true, true, true, true }));
}

void TestMainWindowEx::openDialog()
{
    CFakeModalHooks hooks;
    CTestMainWindow window;
    window.DoFileOpenUI();   // no Open command: no dialog
    QVERIFY(hooks.m_listOpenFileCalls.isEmpty());

    window.CreateFileOpenAction(QStringLiteral("&Open GEDCOM..."), QString(), QStringLiteral("Open GEDCOM"),
                                QString());
    window.DoFileOpenUI();   // cancelled
    // Each dialog call is recorded as title, a bar, then the filter taken from the application's
    // open filters.
    QCOMPARE(hooks.m_listOpenFileCalls, QStringList({ "Open GEDCOM|" + CmnAppInfo()->m_strOpenFilters }));
    QVERIFY(window.m_listOpened.isEmpty());

    hooks.m_strOpenFileName = QStringLiteral("/data/chosen.ged");
    // Triggering the action runs the same flow; the chosen path is opened once and no message box
    // appears.
    window.FileOpenAction()->trigger();
    QCOMPARE(window.m_listOpened, QStringList({ "/data/chosen.ged|0" }));
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestMainWindowEx::saveCommands_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("saveAsAnswer");   // the save dialog's answer
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<int>("messages");           // boxes shown
    QTest::addColumn<int>("saveDialogs");
    QTest::addColumn<bool>("result");

    // Rows: flag 1 skips the wrong-extension message but still goes to Save As. A path with no
    // extension goes straight to Save As without a message, and an empty answer cancels with
    // false. Save As adds the extension to a bare name and refuses a wrong suffix with one
    // message.
    QTest::newRow("own extension in another case")
        << "/data/tree.GED" << 0 << "" << QStringList{ "/data/tree.GED" } << 0 << 0 << true;
    QTest::newRow("wrong extension: message, then Save As")
        << "/data/tree.txt" << 0 << "/data/new.ged" << QStringList{ "/data/new.ged" } << 1 << 1 << true;
    QTest::newRow("wrong extension with flag 1: no message")
        << "/data/tree.txt" << 1 << "/data/new.ged" << QStringList{ "/data/new.ged" } << 0 << 1 << true;
    QTest::newRow("no extension: no message") << "/data/tree" << 0 << "" << QStringList() << 0 << 1 << false;
    QTest::newRow("Save As without a suffix gets the extension")
        << "/data/tree" << 0 << "/data/new" << QStringList{ "/data/new.ged" } << 0 << 1 << true;
    QTest::newRow("Save As with a wrong suffix is refused")
        << "/data/tree" << 0 << "/data/new.txt" << QStringList() << 1 << 1 << false;
}

void TestMainWindowEx::saveCommands()
{
    QFETCH(QString, path);
    QFETCH(int, flags);
    QFETCH(QString, saveAsAnswer);
    QFETCH(QStringList, written);
    QFETCH(int, messages);
    QFETCH(int, saveDialogs);
    QFETCH(bool, result);

    SSaveExtension extension(QStringLiteral("ged"));
    CFakeModalHooks hooks;
    hooks.m_strSaveFileName = saveAsAnswer;
    CTestMainWindow window;
    window.CreateFileSaveActions(QStringLiteral("&Save"), QString(), QStringLiteral("Save &As..."), QString(),
                                 QStringLiteral("Save GEDCOM"), QString());
    window.m_fOpen = true;
    QCOMPARE(window.DoFileSave(path, flags), result);
    QCOMPARE(window.m_listWritten, written);
    // Every row expects the saved list to equal the written list.
    QCOMPARE(window.m_listSaved, written);
    QCOMPARE(hooks.m_listShown.size(), messages);
    QCOMPARE(hooks.m_listSaveFileCalls.size(), saveDialogs);
    if (saveDialogs)
        QCOMPARE(hooks.m_listSaveFileCalls.first(), QStringLiteral("Save GEDCOM|GEDCOM files (*.ged)"));
    // Only the flag-0 .txt row shows the extension message, so its text is checked there.
    if (messages && flags == 0 && path.endsWith(QLatin1String(".txt")))
        QCOMPARE(hooks.m_listShown.first().strText,
                 QStringLiteral("<p>You must use the file extension 'ged' when saving.</p>"));
}

void TestMainWindowEx::saveAsWarning()
{
    SSaveExtension extension(QStringLiteral("ged"));
    CFakeModalHooks hooks;
    CTestMainWindow window;
    window.CreateFileSaveActions(QStringLiteral("&Save"), QString(), QStringLiteral("Save &As..."), QString(),
                                 QString(), QString());
    // The warning gets a confirming paragraph appended, and its box defaults to Cancel.
    window.SetSaveAsWarning(QStringLiteral("<p>Saving loses the notes.</p>"), 40);
    window.m_fOpen = true;
    window.SetTitleFilename(QStringLiteral("/data/tree.ged"));
    window.UpdateActions();

    // Answering Cancel stops Save As before any save dialog opens.
    hooks.Answer(QMessageBox::Cancel);
    window.m_pActionSaveAs->trigger();
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("<p>Saving loses the notes.</p><p>Only click OK if you are sure you wish to proceed "
                            "with 'Save As'.</p>"));
    QCOMPARE(hooks.m_listShown.first().eDefault, QMessageBox::Cancel);
    QVERIFY(hooks.m_listSaveFileCalls.isEmpty());

    hooks.Answer(QMessageBox::Ok);
    window.m_pActionSaveAs->trigger();
    QCOMPARE(hooks.m_listSaveFileCalls.size(), 1);

    // Without an enabled Save command there is nothing to warn about.
    window.SetTitleFilename(QStringLiteral("/data/tree.txt"));
    window.UpdateActions();
    window.m_pActionSaveAs->trigger();
    // The count stays at the two warnings from the earlier triggers, while the dialog calls rise
    // to two.
    QCOMPARE(hooks.m_listShown.size(), 2);
    QCOMPARE(hooks.m_listSaveFileCalls.size(), 2);
}

void TestMainWindowEx::closeAsksAboutSaving()
{
    SSaveExtension extension(QStringLiteral("ged"));
    CTestMainWindow window;
    // With nothing open there is nothing to ask about, so closing may go on and nothing is saved.
    QVERIFY(window.DoSaveModified());   // nothing open
    QVERIFY(window.m_listSaved.isEmpty());

    window.m_fOpen = true;
    window.SetTitleFilename(QStringLiteral("/data/tree.ged"));
    window.m_eAskSave = CTestMainWindow::Cancel;
    // Cancel refuses the close. Don't Save lets it go on; the path is then recorded in m_listSaved
    // but nothing is written.
    QVERIFY(!window.DoSaveModified());
    window.m_eAskSave = CTestMainWindow::DontSave;
    QVERIFY(window.DoSaveModified());
    QCOMPARE(window.m_listSaved, QStringList({ "/data/tree.ged" }));
    QVERIFY(window.m_listWritten.isEmpty());
    window.m_eAskSave = CTestMainWindow::Save;
    window.m_fWriteSucceeds = false;
    // Save whose write fails still tries the write, then refuses the close.
    QVERIFY(!window.DoSaveModified());
    QCOMPARE(window.m_listWritten, QStringList({ "/data/tree.ged" }));
}

void TestMainWindowEx::recentFiles_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("list");    // stored afterwards
    QTest::addColumn<QStringList>("shown");   // visible entries afterwards

    // Rows: after additions the list keeps at most five, newest first. Re-adding a path moves it
    // to the front, and paths differing only in letter case stay two entries. A longer stored list
    // is kept whole until the next addition trims it, but only five entries ever show.
    const QStringList listSix{ "/d/1.ged", "/d/2.ged", "/d/3.ged", "/d/4.ged", "/d/5.ged", "/d/6.ged" };
    QTest::newRow("six files keep five, the last first")
        << QStringList() << listSix << QStringList{ "/d/6.ged", "/d/5.ged", "/d/4.ged", "/d/3.ged", "/d/2.ged" }
        << QStringList{ "&1 6.ged", "&2 5.ged", "&3 4.ged", "&4 3.ged", "&5 2.ged" };
    QTest::newRow("re-opening the third moves it to the front")
        << QStringList{ "/d/a.ged", "/d/b.ged", "/d/c.ged", "/d/d.ged" } << QStringList{ "/d/c.ged" }
        << QStringList{ "/d/c.ged", "/d/a.ged", "/d/b.ged", "/d/d.ged" }
        << QStringList{ "&1 c.ged", "&2 a.ged", "&3 b.ged", "&4 d.ged" };
    QTest::newRow("letter case makes two entries")
        << QStringList() << QStringList{ "/d/Tree.ged", "/d/tree.ged" }
        << QStringList{ "/d/tree.ged", "/d/Tree.ged" } << QStringList{ "&1 tree.ged", "&2 Tree.ged" };
    QTest::newRow("a longer stored list shows five, the next addition trims it")
        << QStringList{ "/d/1.ged", "/d/2.ged", "/d/3.ged", "/d/4.ged", "/d/5.ged", "/d/6.ged", "/d/7.ged" }
        << QStringList{ "/d/8.ged" } << QStringList{ "/d/8.ged", "/d/1.ged", "/d/2.ged", "/d/3.ged", "/d/4.ged" }
        << QStringList{ "&1 8.ged", "&2 1.ged", "&3 2.ged", "&4 3.ged", "&5 4.ged" };
    QTest::newRow("a longer stored list before any addition")
        << QStringList{ "/d/1.ged", "/d/2.ged", "/d/3.ged", "/d/4.ged", "/d/5.ged", "/d/6.ged" } << QStringList()
        << QStringList{ "/d/1.ged", "/d/2.ged", "/d/3.ged", "/d/4.ged", "/d/5.ged", "/d/6.ged" }
        << QStringList{ "&1 1.ged", "&2 2.ged", "&3 3.ged", "&4 4.ged", "&5 5.ged" };
    QTest::newRow("the same file twice is one entry")
        << QStringList() << QStringList{ "/d/a.ged", "/d/a.ged" } << QStringList{ "/d/a.ged" }
        << QStringList{ "&1 a.ged" };
}

void TestMainWindowEx::recentFiles()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, added);
    QFETCH(QStringList, list);
    QFETCH(QStringList, shown);

    if (!stored.isEmpty())
        WriteRecentFiles(stored);
    CTestMainWindow window;
    window.CreateFileOpenAction(QStringLiteral("&Open..."), QString(), QString(), QString());
    window.FinishFileMenu();
    for (QString const& strPath : added)
        window.AddToRecentFiles(strPath);
    QCOMPARE(RecentFiles(), list);
    QCOMPARE(VisibleRecentTexts(window), shown);
    // The static MostRecentFile returns the first stored entry; value(0) gives an empty string for
    // an empty list.
    QCOMPARE(CCmnMainWindowEx::MostRecentFile(), list.value(0));
    QVERIFY(window.m_pActionRecentFilesSeparator->isVisible());
    // Each action's text shows a number and the file name, while its data holds the full path.
    QCOMPARE(window.m_apActionRecentFiles[0]->data().toString(), list.first());
}

void TestMainWindowEx::recentEntryOpensItsFile()
{
    QVERIFY(CCmnMainWindowEx::MostRecentFile().isEmpty());
    WriteRecentFiles({ QStringLiteral("/d/a.ged"), QStringLiteral("/d/gone.ged") });
    CTestMainWindow window;
    // Even a file whose open fails stays in the recent list, in its place.
    window.m_setFailing << QStringLiteral("/d/gone.ged");
    window.UpdateRecentFileActions();
    window.m_apActionRecentFiles[1]->trigger();
    QCOMPARE(window.m_listOpened, QStringList({ "/d/gone.ged|0" }));
    QCOMPARE(RecentFiles(), QStringList({ "/d/a.ged", "/d/gone.ged" }));
    window.Action_OpenMRU();   // not sent by an action
    QCOMPARE(window.m_listOpened.size(), 1);
}

void TestMainWindowEx::dropOpensTheFile()
{
    CTestMainWindow window;
    // An empty dropped name opens nothing.
    window.Slot_FileName_Dropped(QString());
    QVERIFY(window.m_listOpened.isEmpty());
    window.Slot_FileName_Dropped(QStringLiteral("/d/dropped.ged"));
    QCOMPARE(window.m_listOpened, QStringList({ "/d/dropped.ged|0" }));
}

void TestMainWindowEx::windowStateSurvivesANewWindow()
{
    QRect rectClosed;
    {
        CTestMainWindow window;
        window.RestoreWindowState();
        QVERIFY(window.windowState() & Qt::WindowMaximized);   // first run
        window.setWindowState(Qt::WindowNoState);
        window.show();
        // The geometry is set after show so that the stored geometry reflects this size and place.
        window.setGeometry(60, 70, 640, 420);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        rectClosed = window.geometry();
        // Closing the window stores its geometry and state in settings, checked just below.
        QVERIFY(window.close());
    }
    QSettings settings;
    QVERIFY(!settings.value(QStringLiteral("mainwindow/geometry")).toByteArray().isEmpty());
    QVERIFY(!settings.value(QStringLiteral("mainwindow/windowstate")).toByteArray().isEmpty());

    CTestMainWindow window;
    window.RestoreWindowState();
    // The stored state was normal, so the second window is not maximized as on a first run.
    QVERIFY(!(window.windowState() & Qt::WindowMaximized));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.geometry(), rectClosed);

    // Stored values that are not a window state leave the window as it is.
    settings.setValue(QStringLiteral("mainwindow/windowstate"), QByteArray("not a state"));
    settings.setValue(QStringLiteral("mainwindow/geometry"), QByteArray("nor a geometry"));
    CTestMainWindow corrupt;
    corrupt.RestoreWindowState();
    corrupt.show();
    QVERIFY(QTest::qWaitForWindowExposed(&corrupt));
    // Only checks that the window still gets a usable size.
    QVERIFY(corrupt.width() > 0);
}

void TestMainWindowEx::refusedCloseStoresNothing()
{
    CTestMainWindow window;
    window.m_fOpen = true;
    window.m_eAskSave = CTestMainWindow::Cancel;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Declining the save question refuses the close, and nothing reaches settings, so state is
    // only stored once a close is accepted.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/geometry")));
    QVERIFY(!QSettings().contains(QStringLiteral("mainwindow/windowstate")));
}

void TestMainWindowEx::messagesDock()
{
    CTestMainWindow window;
    window.CreateMessagesDock();
    QCOMPARE(window.m_pMessagesDock->windowTitle(), QStringLiteral("Messages"));
    QCOMPARE(window.m_pMessagesDock->objectName(), QStringLiteral("dw-messages"));
    QCOMPARE(window.m_pMessagesDock->allowedAreas(), Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    // The dock starts at the bottom and stays hidden when the window is shown.
    QCOMPARE(window.dockWidgetArea(window.m_pMessagesDock), Qt::BottomDockWidgetArea);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!window.m_pMessagesDock->isVisible());

    // An empty list shows nothing and enables nothing, even when asked to show the dock.
    window.AddMessages(QStringList(), true);
    QVERIFY(!window.m_pMessagesDock->isVisible());
    QVERIFY(!window.m_pActionCopyMessages->isEnabled());
    QVERIFY(!window.m_pActionSaveMessages->isEnabled());

    // Adding with false fills the list and enables copying but leaves the dock hidden; true shows
    // it.
    window.AddMessage(QStringLiteral("Line 1 has no date"), false);
    QVERIFY(!window.m_pMessagesDock->isVisible());
    QVERIFY(window.m_pActionCopyMessages->isEnabled());
    window.AddMessages({ QStringLiteral("Line 7: unknown tag _UID"), QStringLiteral("Done") }, true);
    QVERIFY(window.m_pMessagesDock->isVisible());
    QCOMPARE(window.m_pMessagesList->count(), 3);

    window.m_pActionCopyMessages->trigger();
    // Copy joins the lines with newlines and adds none after the last one.
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Line 1 has no date\nLine 7: unknown tag _UID\nDone"));

    // The three commands reach a View menu once one is registered.
    QMenu* pView = window.MenuByName(QStringLiteral("View"));
    window.RebuildMenus();
    QCOMPARE(MenuEntries(pView, false), QStringList({ "Messages", "Copy Messages", "Save Messages..." }));

    // Clearing empties the list and disables both commands again.
    window.ClearMessages();
    QCOMPARE(window.m_pMessagesList->count(), 0);
    QVERIFY(!window.m_pActionCopyMessages->isEnabled());
    QVERIFY(!window.m_pActionSaveMessages->isEnabled());
}

void TestMainWindowEx::messagesSave_data()
{
    QTest::addColumn<QString>("chosen");    // relative to a temporary folder
    QTest::addColumn<QString>("written");   // empty: nothing written
    QTest::addColumn<bool>("failure");

    // Rows: a bare name gets .txt, any other suffix is kept, and a dot in a folder name does not
    // count as a suffix. A cancelled dialog writes nothing, and a missing folder fails with one
    // warning.
    QTest::newRow("name without a suffix") << "messages" << "messages.txt" << false;
    QTest::newRow("any suffix is kept") << "messages.log" << "messages.log" << false;
    QTest::newRow("dotted folder, bare name") << "load.d/messages" << "load.d/messages.txt" << false;
    QTest::newRow("cancelled") << "" << "" << false;
    QTest::newRow("folder missing") << "missing/messages.txt" << "" << true;
}

void TestMainWindowEx::messagesSave()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(bool, failure);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("load.d")));
    CFakeModalHooks hooks;
    hooks.m_strSaveFileName = chosen.isEmpty() ? QString() : dir.filePath(chosen);
    CTestMainWindow window;
    window.CreateMessagesDock();
    window.AddMessages({ QStringLiteral("first"), QStringLiteral("second") }, false);
    window.m_pActionSaveMessages->trigger();

    // The messages' dialog gets an empty title and the text-file filter.
    QCOMPARE(hooks.m_listSaveFileCalls, QStringList({ "|Text files (*.txt)" }));
    if (!written.isEmpty()) {
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString strText = QString::fromUtf8(file.readAll());
        QVERIFY(strText.contains(QLatin1String("first")));
        QVERIFY(strText.indexOf(QLatin1String("second")) > strText.indexOf(QLatin1String("first")));
    }
    QCOMPARE(hooks.m_listShown.size(), failure ? 1 : 0);
    if (failure) {
        QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Warning);
        QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Kinloom"));
        // The error text follows the name, with no stray bracket after it.
        const QString strText = hooks.m_listShown.first().strText;
        const QString strStart = QStringLiteral("Failed to write '%1', ").arg(dir.filePath(chosen));
        QVERIFY2(strText.startsWith(strStart), qPrintable(strText));
        // Balanced bracket counts show no stray bracket follows the error text.
        QCOMPARE(strText.count(QLatin1Char(')')), strText.count(QLatin1Char('(')));
        // A failed write keeps both messages in the list.
        QCOMPARE(window.m_pMessagesList->count(), 2);
    }
}

void TestMainWindowEx::savesAskBeforeReplacing_data()
{
    QTest::addColumn<bool>("messages");  // the messages' save, else Save As
    QTest::addColumn<bool>("replace");   // the answer to the question

    QTest::newRow("Save As, No") << false << false;
    QTest::newRow("Save As, Yes") << false << true;
    QTest::newRow("messages, No") << true << false;
    QTest::newRow("messages, Yes") << true << true;
}

void TestMainWindowEx::savesAskBeforeReplacing()
{
    QFETCH(bool, messages);
    QFETCH(bool, replace);

    // "good" is typed where good.ged or good.txt is.
    QTemporaryDir dir;
    const QString strPath = dir.filePath(messages ? QStringLiteral("good.txt") : QStringLiteral("good.ged"));
    QVERIFY(!TestMakeFileEntry(strPath, "old").isEmpty());
    SSaveExtension extension(QStringLiteral("ged"));
    CFakeModalHooks hooks;
    // The first answer is the bare name, which gains its suffix and hits the existing file; the
    // empty second answer cancels the dialog if it reopens.
    hooks.m_listSaveFileNames = QStringList{ dir.filePath(QStringLiteral("good")), QString() };
    hooks.Answer(replace ? QMessageBox::Yes : QMessageBox::No);
    CTestMainWindow window;
    if (messages) {
        window.CreateMessagesDock();
        window.AddMessages({ QStringLiteral("first") }, false);
        window.m_pActionSaveMessages->trigger();
    } else {
        window.CreateFileSaveActions(QStringLiteral("&Save"), QString(), QStringLiteral("Save &As..."), QString(),
                                     QStringLiteral("Save GEDCOM"), QString());
        window.m_fOpen = true;
        // Save As reports success only when replacing is allowed.
        QCOMPARE(window.DoFileSaveAsUI(), replace);
        QCOMPARE(window.m_listWritten, replace ? QStringList{ strPath } : QStringList());
    }

    QVERIFY(!hooks.m_listShown.isEmpty());
    QVERIFY2(hooks.m_listShown.first().strText.startsWith(QStringLiteral("<p>%1 already exists.</p>")
                                                               .arg(QFileInfo(strPath).fileName())),
             qPrintable(hooks.m_listShown.first().strText));
    // No goes back to the dialog, which is then cancelled.
    QCOMPARE(hooks.m_listSaveFileCalls.size(), replace ? 1 : 2);
    // The test window only records its writes, so only the messages save with Yes changes the
    // bytes on disk.
    QCOMPARE(TestFileBytes(strPath) == "old", !(messages && replace));
    // No second file, such as one named bare "good", is ever created.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ QFileInfo(strPath).fileName() });
}

void TestMainWindowEx::messagesDockPlaceIsRestored()
{
    {
        CTestMainWindow window;
        window.CreateMessagesDock();
        // Moving the dock to the right before closing makes that placement part of the stored
        // state.
        window.addDockWidget(Qt::RightDockWidgetArea, window.m_pMessagesDock);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.close());
    }
    CTestMainWindow window;
    window.RestoreWindowState();
    // The state is restored before the dock exists, yet the dock still takes its stored place when
    // created, and stays hidden.
    window.CreateMessagesDock();
    QCOMPARE(window.dockWidgetArea(window.m_pMessagesDock), Qt::RightDockWidgetArea);
    QVERIFY(window.m_pMessagesDock->isHidden());
}

void TestMainWindowEx::busyStatus()
{
    QStatusBar bar;
    CCmnMainWindowEx::ShowBusyStatus(&bar);
    // With no wait cursor active the status reads Ready.
    QCOMPARE(bar.currentMessage(), QStringLiteral("Ready"));
    CmnAdjustWaitCursor(1);
    CCmnMainWindowEx::ShowBusyStatus(&bar);
    // The wait cursor count is lowered again so later tests start balanced; the message stays
    // until the next ShowBusyStatus call.
    CmnAdjustWaitCursor(-1);
    QCOMPARE(bar.currentMessage(), QStringLiteral("Busy... please wait"));
}

void TestMainWindowEx::fileSettingsKeys()
{
    CTestMainWindow window;
    // Paths differing only by a space and an underscore get different keys, and the same path
    // always gets the same key under the "filesettings/" prefix.
    const QString strFirst = window.FileSettingsKey(QStringLiteral("/d/my tree.ged"));
    const QString strSecond = window.FileSettingsKey(QStringLiteral("/d/my_tree.ged"));
    QVERIFY(strFirst.startsWith(QLatin1String("filesettings/")));
    QVERIFY(strFirst != strSecond);
    QCOMPARE(window.FileSettingsKey(QStringLiteral("/d/my tree.ged")), strFirst);
}

QTEST_MAIN(TestMainWindowEx)
#include "tst_mainwindowex.moc"
