// The application window driven as a user drives it, offscreen: the real web
// view shows the pages its own network access manager serves.

#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "app/web/MyWebView.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnWaitCursor.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/support/LoaderTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QWebFrame>
#include <QWebHistory>
#include <QtTest>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// The small family file that most tests open.
QString const s_strFamily = APP_TEST_DATA("app-family.ged");

QString PageText(CMainWindow& window)
{
    return MainFrame(window)->toPlainText();
}

// Separators become "-" so that the expected lists show where each separator stands.
QStringList MenuTexts(QMenu* pMenu)
{
    QStringList list;
    for (QAction* pAction : pMenu->actions())
        list.append(pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return list;
}

// Matches the title exactly, '&' included; returns nullptr when no menu has that title.
QMenu* MenuBarMenu(CMainWindow& window, QString const& strTitle)
{
    for (QAction* pAction : window.menuBar()->actions())
        if (pAction->text() == strTitle)
            return pAction->menu();
    return nullptr;
}

// Returns the first child action whose status tip equals strTip, or nullptr when there is none.
QAction* ActionWithTip(CMainWindow& window, QString const& strTip)
{
    for (QAction* pAction : window.findChildren<QAction*>())
        if (pAction->statusTip() == strTip)
            return pAction;
    return nullptr;
}

// Drags the URLs onto the view and drops them.
void DropOnView(CMainWindow& window, QList<QUrl> const& urls)
{
    // Sends drag-enter and then drop straight to the web view, at one point and with copy or move
    // allowed, just as a real drag would deliver them.
    QMimeData mimeData;
    mimeData.setUrls(urls);
    QPoint const pt(50, 50);
    QDragEnterEvent enter(pt, Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.WebView(), &enter);
    QDropEvent drop(pt, Qt::CopyAction | Qt::MoveAction, &mimeData, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.WebView(), &drop);
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once, while init runs before each test and empties the settings store, so
    // no test sees settings another one saved.
    void initTestCase();
    void init();

    void newWindowShowsWelcome();
    void commands_data();
    void commands();
    void menus();
    void driveCorpusFile();
    void failedOpenLeavesWindow_data();
    void failedOpenLeavesWindow();
    void secondOpenReplacesDocument();
    void loadWarningsShownOnce();
    void actionsFollowPage_data();
    void actionsFollowPage();
    void busyWhileLoading();
    void refreshPage_data();
    void refreshPage();
    void settingsGroupsSurviveRestart();
    void emptyStoreGivesDefaults();
    void corruptStoreGivesDefaults();
    void geometrySurvivesRestart();
    void recentFiles();
    void drops_data();
    void drops();
    void inbuiltSample();
};

void TestMainWindow::initTestCase()
{
    SetUpAppTest();
}

void TestMainWindow::init()
{
    QSettings().clear();
}

// A window without a file shows the welcome page, keeps its title free of a file name, disables
// the file and tag commands, is not busy and shows no message box.
void TestMainWindow::newWindowShowsWelcome()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QCOMPARE(ShownPagePath(*pWindow), QStringLiteral("index"));
    QVERIFY2(PageText(*pWindow).contains(QStringLiteral("Welcome to Kinloom")), qPrintable(PageText(*pWindow)));
    QVERIFY(!pWindow->IsFileOpen());
    QVERIFY(!pWindow->windowTitle().contains(QStringLiteral(".ged")));
    for (QAction* pAction : {pWindow->m_pActionExportGEDCOM, pWindow->m_pActionExportCSV,
                             pWindow->m_pActionExportWebSite, pWindow->m_pActionPrint, pWindow->m_pActionPrintPreview,
                             pWindow->m_pActionUntagAll, pWindow->m_pActionTag, pWindow->m_pActionTagAncestors})
        QVERIFY2(!pAction->isEnabled(), qPrintable(pAction->text()));
    QCOMPARE(s_nWaitCursorBusyCount, 0);
    QVERIFY(hooks.m_listShown.isEmpty());
}

// A standardKey of -1 means the action must have no shortcut; otherwise the column holds a
// QKeySequence::StandardKey cast to int.
void TestMainWindow::commands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<int>("standardKey");
    int const nNone = -1;
    QTest::newRow("open sample") << "Open Sample GEDCOM" << "Views a sample (inbuilt) GEDCOM file" << nNone;
    QTest::newRow("export GEDCOM") << "Export &GEDCOM..." << "Export as a new GEDCOM file" << nNone;
    // The CSV export is the action bound to the platform's Save As shortcut.
    QTest::newRow("export CSV on Save As") << "Export &Text File (CSV)..." << "Export as a text (CSV) file"
                                           << int(QKeySequence::SaveAs);
    QTest::newRow("export web site") << "Export &Web Site..." << "Export as a web site" << nNone;
    QTest::newRow("print") << "&Print..." << "Print the displayed page" << int(QKeySequence::Print);
    QTest::newRow("print preview") << "P&rint Preview..." << "Preview how the displayed page will print" << nNone;
    QTest::newRow("preferences") << "Preferences..." << "View/modify preferences" << int(QKeySequence::Preferences);
    QTest::newRow("create report") << "Create Report..." << "Create a report based on the currently displayed record"
                                   << nNone;
    QTest::newRow("organize reports")
        << "Organize Reports..." << "Organize the reports on the Report menu and alter individual report details"
        << nNone;
    QTest::newRow("delete report") << "Delete Report..." << "Deletes the displayed report" << nNone;
    QTest::newRow("report properties") << "Report Properties..." << "Alter the displayed report" << nNone;
    QTest::newRow("export report") << "Export Report as Web Page..." << "Exports the displayed report as a web page"
                                   << nNone;
    QTest::newRow("untag all") << "Untag All Records" << "Untags every tagged record" << nNone;
    QTest::newRow("tag") << "&Tag" << "Tag the selected record" << nNone;
    QTest::newRow("untag") << "&Untag" << "Untags the selected record" << nNone;
    QTest::newRow("tag ancestors") << "Tag &Ancestors..." << "Tag ancestors of this record..." << nNone;
    QTest::newRow("untag descendants") << "Untag D&escendants..." << "Untags descendants of this record..." << nNone;
    QTest::newRow("set record tabs") << "Set Displayed Tabs..."
                                     << "Set the displayed record details tabs for this record..." << nNone;
    QTest::newRow("set descendants' tabs")
        << "Set Descendant Dis&played Tabs..."
        << "Select the record details tabs to be shown for descendants of this record..." << nNone;
}

// Each action is found by its status tip and must have the expected text, belong to the window,
// and have either exactly the platform bindings of its standard key or no shortcut at all.
void TestMainWindow::commands()
{
    QFETCH(QString, text);
    QFETCH(QString, tip);
    QFETCH(int, standardKey);
    CMainWindow window;
    QAction* pAction = ActionWithTip(window, tip);
    QVERIFY(pAction);
    QCOMPARE(pAction->text(), text);
    QCOMPARE(pAction->parent(), &window);
    if (standardKey >= 0)
        QCOMPARE(pAction->shortcuts(), QKeySequence::keyBindings(QKeySequence::StandardKey(standardKey)));
    else
        QVERIFY(pAction->shortcuts().isEmpty());
}

void TestMainWindow::menus()
{
    CMainWindow window;
    QStringList listTitles;
    for (QAction* pAction : window.menuBar()->actions())
        listTitles.append(pAction->text());
    QCOMPARE(listTitles.mid(0, 3), (QStringList{"&File", "&Record", "&Report"}));

    QCOMPARE(MenuTexts(MenuBarMenu(window, QStringLiteral("&Record"))),
             (QStringList{"&Tag", "Tag &Ancestors...", "Tag &Descendants...", "-", "&Untag", "Untag A&ncestors...",
                          "Untag D&escendants...", "Untag All Records", "-", "Set Displayed Tabs...",
                          "Set Ancestor &Displayed Tabs...", "Set Descendant Dis&played Tabs..."}));

    QMenu* pReport = MenuBarMenu(window, QStringLiteral("&Report"));
    QCOMPARE(MenuTexts(pReport).mid(0, 6),
             (QStringList{"Create Report...", "Organize Reports...", "Delete Report...", "Report Properties...",
                          "Export Report as Web Page...", "-"}));
    // The separator after the five fixed report commands is the window's own marker action. With
    // 26 actions in all, 20 actions follow it.
    QCOMPARE(pReport->actions().at(5), window.m_pActionReportListSeparator);
    QCOMPARE(pReport->actions().size(), 26);
    for (QAction* pEntry : window.m_apActionReports)
        QVERIFY(pEntry->isCheckable());

    // Printing and preferences follow the base's entries, the exports among them.
    QStringList const listFile = MenuTexts(MenuBarMenu(window, QStringLiteral("&File")));
    // Print, Print Preview, a separator and Preferences stand together in that order.
    int const nPrint = listFile.indexOf(QStringLiteral("&Print..."));
    QVERIFY(nPrint >= 0);
    QCOMPARE(listFile.mid(nPrint, 4), (QStringList{"&Print...", "P&rint Preview...", "-", "Preferences..."}));
    int const nExport = listFile.indexOf(QStringLiteral("Export &Web Site..."));
    // When the web-site export is in the menu, a separator must stand just before Print.
    if (nExport >= 0)
        QCOMPARE(listFile.at(nPrint - 1), QStringLiteral("-"));

    QToolBar* pToolBar = window.findChild<QToolBar*>();
    QVERIFY(pToolBar);
    QCOMPARE(pToolBar->windowTitle(), QStringLiteral("Navigation"));
    // The toolbar holds exactly the web view's own Back and Forward actions, in that order.
    QCOMPARE(pToolBar->actions(), (QList<QAction*>{window.WebView()->pageAction(QWebPage::Back),
                                                   window.WebView()->pageAction(QWebPage::Forward)}));
}

void TestMainWindow::driveCorpusFile()
{
    // Skipped when the corpus directory does not hold the sample.
    QString const strPath = QStringLiteral(KINLOOM_CORPUS_DIR "/gedcom555/555SAMPLE.GED");
    if (!QFileInfo::exists(strPath))
        QSKIP("the corpus is not here");
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    CMainWindow& window = *pWindow;

    // As the command line opens it.
    QVERIFY(OpenAndWait(window, strPath));
    QCOMPARE(ShownPagePath(window), QStringLiteral("index"));
    QVERIFY(!PageText(window).contains(QStringLiteral("Welcome to")));
    QString const strHomeTitle = window.WebView()->title();

    QVERIFY(ClickAndWait(window, FindPageLink(window, QStringLiteral("STRING-NAME"))));
    QCOMPARE(ShownPagePath(window), QStringLiteral("STRING-NAME"));
    QVERIFY2(window.WebView()->title().contains(QStringLiteral("Master Index")), qPrintable(window.WebView()->title()));
    QVERIFY(!window.m_pActionTag->isEnabled());
    // The name index opens on its letters or ranges first.
    for (int i = 0; i < 3 && FindPageLink(window, QStringLiteral("REC")).isNull(); ++i)
        QVERIFY(ClickAndWait(window, FindPageLink(window, QStringLiteral("STRING-NAME_"))));

    QVERIFY(ClickAndWait(window, FindPageLink(window, QStringLiteral("REC"))));
    QString const strRecordPath = ShownPagePath(window);
    QVERIFY(strRecordPath.startsWith(QLatin1String("REC_")));
    QVERIFY(window.Document()->m_pCurrentIndi);
    // The record's display name must appear in both the page title and the Tag command, so page
    // and commands are checked against each other.
    QString const strName = window.Document()->m_pCurrentIndi->DisplayText(GEDRECTEXT_NAME);
    QVERIFY2(window.WebView()->title().contains(strName), qPrintable(window.WebView()->title() + " / " + strName));
    QVERIFY(window.m_pActionTag->text().contains(strName));
    QVERIFY(window.m_pActionTag->isEnabled());
    QVERIFY(window.m_pActionTagAncestors->isEnabled());

    // Every tab of the record, clicked in the tab bar.
    QStringList listTabs;
    // Tab links point at the internal target of the record path followed by "tab_". Cutting the
    // internal-target prefix leaves a page path, for example REC_bid_I1_tab_chronology_ for
    // REC_bid_I1_, which FindPageLink and ShownPagePath both use.
    QString const strTabPrefix = CGed::H_InternalTarget(strRecordPath + QStringLiteral("tab_"));
    for (QWebElement const& link : MainFrame(window)->documentElement().findAll(QStringLiteral("a[href]")))
        if (link.attribute(QStringLiteral("href")).startsWith(strTabPrefix))
            listTabs.append(link.attribute(QStringLiteral("href")).mid(CGed::H_InternalTarget(QString()).size()));
    QVERIFY(listTabs.size() >= 2);
    for (QString const& strTab : qAsConst(listTabs))
    {
        QVERIFY2(ClickAndWait(window, FindPageLink(window, strTab)), qPrintable(strTab));
        QCOMPARE(ShownPagePath(window), strTab);
        QVERIFY(window.WebView()->title().contains(strName));
        QVERIFY(window.m_pActionTag->text().contains(strName));
    }

    // Back to the record's first tab and to the index, forward again; the
    // record commands follow the page each time.
    QStringList listVisited = listTabs;
    // Holds the record page and then each tab in click order, and the view now stands on the last
    // tab. For tabs t1 and t2 the list is [record, t1, t2]: the loop starts at t1 and goes back to
    // the record.
    listVisited.prepend(strRecordPath);
    for (int i = listVisited.size() - 2; i >= 0; --i)
    {
        CPageLoadWaiter waiter(window);
        window.WebView()->back();
        QVERIFY(waiter.Wait());
        QCOMPARE(ShownPagePath(window), listVisited.at(i));
    }
    {
        CPageLoadWaiter waiter(window);
        window.WebView()->back();
        QVERIFY(waiter.Wait());
        // One more step back leaves the record for the name index page, which may be a sub-page of
        // it; there the Tag command is disabled again.
        QVERIFY(ShownPagePath(window).startsWith(QLatin1String("STRING-NAME")));
        QVERIFY(!window.m_pActionTag->isEnabled());
    }
    {
        CPageLoadWaiter waiter(window);
        window.WebView()->forward();
        QVERIFY(waiter.Wait());
        QCOMPARE(ShownPagePath(window), strRecordPath);
        QVERIFY(window.m_pActionTag->text().contains(strName));
    }

    // Find, as the toolkit's find does it on the page shown.
    QVERIFY(window.WebView()->findText(strName.section(QLatin1Char(' '), 0, 0)));
    QVERIFY(!window.WebView()->findText(QStringLiteral("zqxjzqxj")));
    QVERIFY(window.WebView()->selectedText().isEmpty());

    QCOMPARE(s_nWaitCursorBusyCount, 0);
    QVERIFY(hooks.m_listShown.isEmpty());
    QVERIFY(window.WebView()->title() != strHomeTitle);
}

void TestMainWindow::failedOpenLeavesWindow_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("kind"); // "file", "missing", "folder", "pipe", or "failing": a file that reads in part
    QTest::addColumn<QString>("message"); // what the message box begins with; empty: anything
    QTest::newRow("missing file") << "missing.ged" << QByteArray() << "missing" << "";
    QTest::newRow("web page saved as .ged")
        << "page.ged" << QByteArray("<!DOCTYPE html>\n<html><head><title>Tree</title></head><body>x</body></html>\n")
        << "file" << "";
    QTest::newRow("empty file") << "empty.ged" << QByteArray("") << "file" << "";
    QTest::newRow("folder") << "folder.ged" << QByteArray() << "folder" << "";
    QTest::newRow("pipe") << "pipe.ged" << QByteArray() << "pipe" << "Unable to open file, not a regular file";
    // 200 individuals make the file long enough that a failure at half its size lands in the
    // middle of the records.
    QByteArray abPeople = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 200; ++i)
        abPeople += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME Ann /Lee/\n";
    QTest::newRow("read error part way") << "people.ged" << abPeople + "0 TRLR\n" << "failing"
                                         << "Unable to open file, Input/output error";
}

void TestMainWindow::failedOpenLeavesWindow()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString const strPath = dir.filePath(name);
    // Prepares the path as the row's kind asks: a directory, a FIFO with mode 0600, nothing for a
    // missing file, and otherwise the content written to disk. WriteTestFile returns an empty path
    // when it fails.
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(strPath));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(mkfifo(QFile::encodeName(strPath).constData(), 0600), 0);
    else if (kind != QLatin1String("missing"))
        QVERIFY(!WriteTestFile(strPath, content).isEmpty());

    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    // A file is open and a record shown first, so the test can check that the failed open leaves
    // the document, page and titles as they were.
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
    CGed* pBefore = pWindow->Document();
    QString const strTitle = pWindow->windowTitle();
    QString const strPageTitle = pWindow->WebView()->title();

    // Installed only for the "failing" kind, with reads failing after half of the content's bytes;
    // it lives until the end of the test.
    std::unique_ptr<CGedFailingReads> const pFailing(kind == QLatin1String("failing")
                                                         ? new CGedFailingReads(content.size() / 2, QStringLiteral("Input/output error"))
                                                         : nullptr);
    if (kind == QLatin1String("pipe"))
        // A load stuck on the pipe is let go by a writer that writes nothing.
        QTimer::singleShot(20000, [strPath]() {
            int const fd = ::open(QFile::encodeName(strPath).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!pWindow->DoFileOpen(strPath, 0));
    QVERIFY(timer.elapsed() < 10000);
    // Lets queued events run, so that any late change to the window would show up in the checks
    // that follow.
    QTest::qWait(50);
    QCOMPARE(pWindow->Document(), pBefore);
    QCOMPARE(pWindow->Document()->m_strPath, s_strFamily);
    QCOMPARE(ShownPagePath(*pWindow), QStringLiteral("REC_bid_I1_"));
    QCOMPARE(pWindow->WebView()->title(), strPageTitle);
    QCOMPARE(pWindow->windowTitle(), strTitle);
    // Exactly one warning box appears. An empty expected message matches any text, because every
    // string starts with the empty string.
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Warning);
    QVERIFY(!hooks.m_listShown.first().strText.isEmpty());
    QVERIFY2(hooks.m_listShown.first().strText.startsWith(message), qPrintable(hooks.m_listShown.first().strText));
    QCOMPARE(s_nWaitCursorBusyCount, 0);
}

void TestMainWindow::secondOpenReplacesDocument()
{
    QTemporaryDir dir;
    QString const strSecond = dir.filePath(QStringLiteral("second.ged"));
    // A second copy of the family file under another name, so the change of path can be seen.
    QVERIFY(QFile::copy(s_strFamily, strSecond));
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I3_")));
    QVERIFY(OpenAndWait(*pWindow, strSecond));
    QCOMPARE(pWindow->Document()->m_strPath, strSecond);
    QCOMPARE(ShownPagePath(*pWindow), QStringLiteral("index"));
    // Opening a file clears the history once its home page is in.
    QVERIFY(!pWindow->WebView()->history()->canGoBack());
    // The same file again gives a fresh document.
    CGed* pFirst = pWindow->Document();
    // Reopening the same path must build a new CGed and not keep the one already loaded.
    QVERIFY(OpenAndWait(*pWindow, strSecond));
    QVERIFY(pWindow->Document() != pFirst);
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestMainWindow::loadWarningsShownOnce()
{
    QTemporaryDir dir;
    // One line that is not valid GEDCOM: the file still opens, and exactly one warning box reports
    // the problem.
    QByteArray ab = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Lee/\nnot a gedcom line\n0 TRLR\n";
    QString const strPath = WriteTestFile(dir.filePath(QStringLiteral("warn.ged")), ab);
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    QCOMPARE(pWindow->Document()->m_strPath, strPath);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Warning);
}

void TestMainWindow::actionsFollowPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("xref");      // the record named, empty for none
    QTest::addColumn<bool>("taggable");
    QTest::newRow("home") << "index" << "" << false;
    QTest::newRow("name index") << "STRING-NAME" << "" << false;
    QTest::newRow("individual") << "REC_bid_I1_" << "I1" << true;
    QTest::newRow("individual's tab") << "REC_bid_I1_tab_chronology_" << "I1" << true;
    QTest::newRow("family") << "REC_bid_F1_" << "F1" << false;
    // The name of I8 holds %1 and %2. The exact text comparisons below show the name is put into
    // action texts as it stands, without placeholder substitution.
    QTest::newRow("name holding %1 and %2") << "REC_bid_I8_" << "I8" << true;
}

void TestMainWindow::actionsFollowPage()
{
    QFETCH(QString, page);
    QFETCH(QString, xref);
    QFETCH(bool, taggable);
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QVERIFY(ShowPage(*pWindow, page));
    CMainWindow& window = *pWindow;
    CGedRec* pRec = xref.isEmpty() ? nullptr : window.Document()->FindRec(xref, EGedRecFlags());
    QString const strName = pRec ? pRec->DisplayText(GEDRECTEXT_NAME) : QString();
    QVERIFY(xref.isEmpty() || !strName.isEmpty());
    if (xref == QLatin1String("I8"))
        QVERIFY(strName.contains(QStringLiteral("%1")) && strName.contains(QStringLiteral("%2")));

    // Only individuals can be tagged: Tag and Untag carry the name only there. Untag stays
    // disabled because nothing is tagged after an open.
    QCOMPARE(window.m_pActionTag->text(), taggable ? "&Tag " + strName : QStringLiteral("&Tag"));
    QCOMPARE(window.m_pActionUntag->text(), taggable ? "&Untag " + strName : QStringLiteral("&Untag"));
    QCOMPARE(window.m_pActionTag->isEnabled(), taggable);
    QVERIFY(!window.m_pActionUntag->isEnabled());
    QCOMPARE(window.m_pActionTagAncestors->text(),
             pRec ? "Tag &Ancestors of " + strName + "..." : QStringLiteral("Tag &Ancestors..."));
    QCOMPARE(window.m_pActionSetDescendantsRecordTabs->text(),
             pRec ? "Set Descendant Dis&played Tabs for " + strName + "..."
                  : QStringLiteral("Set Descendant Dis&played Tabs..."));
    // These commands follow whether a record is shown at all, so the family F1 enables them even
    // though it cannot be tagged.
    for (QAction* pAction : {window.m_pActionTagAncestors, window.m_pActionUntagAncestors,
                             window.m_pActionTagDescendants, window.m_pActionUntagDescendants,
                             window.m_pActionSetRecordTabs, window.m_pActionSetAncestorsRecordTabs,
                             window.m_pActionSetDescendantsRecordTabs})
        QCOMPARE(pAction->isEnabled(), pRec != nullptr);
    for (QAction* pAction : {window.m_pActionExportGEDCOM, window.m_pActionExportCSV, window.m_pActionExportWebSite,
                             window.m_pActionPrint, window.m_pActionPrintPreview})
        QVERIFY(pAction->isEnabled());
    // Nothing is tagged after opening, so Untag All stays off while the exports and printing are
    // on.
    QVERIFY(!window.m_pActionUntagAll->isEnabled());
}

void TestMainWindow::busyWhileLoading()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QList<bool> listWaitCursor;
    // At each page-load start, records whether the busy count is positive and the override cursor
    // is the wait cursor. Two pages shown give two entries, which must both be true.
    connect(pWindow->WebView(), &QWebView::loadStarted, this, [&]() {
        QCursor const* pCursor = QApplication::overrideCursor();
        listWaitCursor << (s_nWaitCursorBusyCount > 0 && pCursor && pCursor->shape() == Qt::WaitCursor);
    });
    QVERIFY(ShowPage(*pWindow, QStringLiteral("INDISUMMARY-ALL")));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I3_")));
    QCOMPARE(listWaitCursor, (QList<bool>{true, true}));
    // After the loads the busy count is back to 0 and no override cursor is left.
    QCOMPARE(s_nWaitCursorBusyCount, 0);
    QVERIFY(!QApplication::overrideCursor());
}

// A record page or tab with content is kept on refresh. A tab without content, an index page such
// as STRING-NAME, or an explicit request for the home page all lead to index.
void TestMainWindow::refreshPage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("goToIndex");
    QTest::addColumn<QString>("expected");
    QTest::newRow("record tab with content") << "REC_bid_I1_tab_chronology_" << false << "REC_bid_I1_tab_chronology_";
    QTest::newRow("record overview") << "REC_bid_I2_" << false << "REC_bid_I2_";
    QTest::newRow("record tab without content") << "REC_bid_I7_tab_gallery_" << false << "index";
    QTest::newRow("index page") << "STRING-NAME" << false << "index";
    QTest::newRow("asked for the home page") << "REC_bid_I1_" << true << "index";
}

void TestMainWindow::refreshPage()
{
    QFETCH(QString, page);
    QFETCH(bool, goToIndex);
    QFETCH(QString, expected);
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    // DATE-BIRTH is shown first so there is a back entry; after the refresh the history must have
    // neither back nor forward entries.
    QVERIFY(ShowPage(*pWindow, QStringLiteral("DATE-BIRTH")));
    QVERIFY(ShowPage(*pWindow, page));
    QVERIFY(pWindow->WebView()->history()->canGoBack());
    CPageLoadWaiter waiter(*pWindow);
    pWindow->RefreshPage(goToIndex);
    QVERIFY(waiter.Wait());
    QCOMPARE(ShownPagePath(*pWindow), expected);
    QVERIFY(!pWindow->WebView()->history()->canGoBack());
    QVERIFY(!pWindow->WebView()->history()->canGoForward());
    QCOMPARE(s_nWaitCursorBusyCount, 0);
}

void TestMainWindow::settingsGroupsSurviveRestart()
{
    // The global is reset so that only the second window's construction can turn it on from the
    // stored setting.
    s_bLDSSpecificsEnabled = false;
    int nItems = 0;
    {
        CMainWindow window;
        window.m_ancestorsSelection.m_nGenerations = 5;
        window.m_descendantsSelection.m_bIncludeSpouses = false;
        window.m_exportCSVFormatOptions = CExportCSVFormatOptions();
        window.m_miscSettings.m_bEnableLdsSpecifics = true;
        window.m_sourceCitationStyles.m_eRecordLevel = ERefsDisplayMode::NOTSHOWN;
        window.m_multimediaLinkStyles.m_eRecordLevel = ERefsDisplayMode::SHOWEMBEDDED;
        window.m_recordTabs.m_uFlags = 0x3;
        nItems = window.m_mainMenuItems.Count();
        QVERIFY(nItems > 1);
        auto* pFirst = static_cast<CMainMenuItemStackElt*>(window.m_mainMenuItems.At(0));
        // Toggles the first main-menu item so that its stored state differs from the default;
        // after the restart it is compared with the default's negation.
        pFirst->m_settings.m_bEnabled = !pFirst->m_settings.m_bEnabled;
        // The window goes out of scope right after saving, so the checks below read only what
        // reached the store.
        window.SavePersistentSettings();
    }
    // Every group lies at the top level of the store, under its own name.
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("miscsettings/enableldsspecifics")).toBool(), true);
    QCOMPARE(settings.value(QStringLiteral("ancestors/gens")).toInt(), 5);
    QCOMPARE(settings.value(QStringLiteral("descendants/includespouses")).toBool(), false);
    for (char const* pszGroup : {"sourcecitationstyles", "multimedialinkstyles", "globalrecordtabs", "mainmenuitems",
                                 "exportcsvformat"})
        QVERIFY2(settings.childGroups().contains(QLatin1String(pszGroup)), pszGroup);

    s_bLDSSpecificsEnabled = false;
    CMainWindow window;
    QVERIFY(s_bLDSSpecificsEnabled);
    QCOMPARE(window.m_ancestorsSelection.m_nGenerations, 5);
    QCOMPARE(window.m_descendantsSelection.m_bIncludeSpouses, false);
    QCOMPARE(window.m_miscSettings.m_bEnableLdsSpecifics, true);
    QCOMPARE(window.m_sourceCitationStyles.m_eRecordLevel, ERefsDisplayMode::NOTSHOWN);
    QCOMPARE(window.m_multimediaLinkStyles.m_eRecordLevel, ERefsDisplayMode::SHOWEMBEDDED);
    QCOMPARE(window.m_recordTabs.m_uFlags, 0x3u);
    QCOMPARE(window.m_mainMenuItems.Count(), nItems);
    auto* pFirst = static_cast<CMainMenuItemStackElt*>(window.m_mainMenuItems.At(0));
    auto* pDefault = static_cast<CMainMenuItemStackElt*>(window.m_defaultMainMenuItems.At(0));
    QCOMPARE(pFirst->m_settings.m_bEnabled, !pDefault->m_settings.m_bEnabled);
}

// Tests run in declaration order, and settingsGroupsSurviveRestart ends with
// s_bLDSSpecificsEnabled true. The final check therefore passes only if building a window from an
// empty store turns the flag off.
void TestMainWindow::emptyStoreGivesDefaults()
{
    CMainWindow window;
    QCOMPARE(window.m_ancestorsSelection.m_nGenerations, 8);
    // Each kind of reference style starts from its own kind's defaults.
    CRefsStyles notes, multimedia, citations;
    notes.SetDefaultsForKind(CRefsStyles::KindNotes);
    multimedia.SetDefaultsForKind(CRefsStyles::KindMultimedia);
    citations.SetDefaultsForKind(CRefsStyles::KindCitations);
    // Notes, multimedia links and citations are each compared field by field with a CRefsStyles
    // set to the defaults of its own kind.
    for (auto const& pair : {qMakePair(&window.m_noteStructureStyles, &notes),
                             qMakePair(&window.m_multimediaLinkStyles, &multimedia),
                             qMakePair(&window.m_sourceCitationStyles, &citations)})
    {
        QCOMPARE(pair.first->m_eRecordLevel, pair.second->m_eRecordLevel);
        QCOMPARE(pair.first->m_eFieldLevel, pair.second->m_eFieldLevel);
        QCOMPARE(pair.first->m_eFootnoteLevel, pair.second->m_eFootnoteLevel);
        QCOMPARE(pair.first->m_eFootnoteNumbering, pair.second->m_eFootnoteNumbering);
        QCOMPARE(pair.first->m_bEmbedIndirectRecords, pair.second->m_bEmbedIndirectRecords);
    }
    CCmnStack defaults;
    GedSetDefaultMainMenuItems(defaults);
    QCOMPARE(window.m_mainMenuItems.Count(), defaults.Count());
    for (int i = 0; i < defaults.Count(); ++i)
        QCOMPARE(window.m_mainMenuItems.At(i)->m_strKey, defaults.At(i)->m_strKey);
    QVERIFY(!s_bLDSSpecificsEnabled);
}

void TestMainWindow::corruptStoreGivesDefaults()
{
    CCmnStack defaults;
    GedSetDefaultMainMenuItems(defaults);
    {
        QSettings settings;
        // Writes values of the wrong type or range: a non-numeric element index, text where a
        // number or boolean is expected, an out-of-range level, and a byte array for the tab
        // flags. Each must fall back to its default.
        settings.setValue(QStringLiteral("mainmenuitems/") + defaults.At(0)->m_strKey + QStringLiteral("/_eltindex"),
                          QStringLiteral("last"));
        settings.setValue(QStringLiteral("ancestors/gens"), QStringLiteral("many"));
        settings.setValue(QStringLiteral("descendants/includespouses"), QStringLiteral("perhaps"));
        settings.setValue(QStringLiteral("notestructurestyles/kindrecordlevel"), 99);
        settings.setValue(QStringLiteral("globalrecordtabs/flags"), QByteArray("\xff\x00garbage"));
    }
    CMainWindow window;
    QCOMPARE(window.m_ancestorsSelection.m_nGenerations, 8);
    QCOMPARE(window.m_descendantsSelection.m_bIncludeSpouses, true);
    QCOMPARE(window.m_noteStructureStyles.m_eRecordLevel, CRefsStyles().SetDefaultsForKind(0).m_eRecordLevel);
    QCOMPARE(window.m_recordTabs.m_uFlags, CRecordTabs().m_uFlags);
    // A bad element index for one item leaves the whole main-menu list at its defaults, with the
    // same keys in the same order.
    QCOMPARE(window.m_mainMenuItems.Count(), defaults.Count());
    for (int i = 0; i < defaults.Count(); ++i)
        QCOMPARE(window.m_mainMenuItems.At(i)->m_strKey, defaults.At(i)->m_strKey);
}

void TestMainWindow::geometrySurvivesRestart()
{
    QRect rect;
    {
        auto pWindow = NewShownWindow();
        pWindow->showNormal();
        // Sets a fixed geometry and waits briefly before reading it back. Closing the window lets
        // the base save its geometry.
        pWindow->setGeometry(40, 50, 700, 500);
        QTest::qWait(20);
        rect = pWindow->geometry();
        pWindow->close();
    }
    if (!QSettings().contains(QStringLiteral("mainwindow/geometry")))
        QSKIP("the window base does not remember its geometry yet");
    // Shown as the program shows it, without the test's own size.
    CMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Only the size is compared with the size saved at close.
    QCOMPARE(window.geometry().size(), rect.size());
}

void TestMainWindow::recentFiles()
{
    QTemporaryDir dir;
    QStringList listPaths;
    // Two names differ only in letter case. After six opens the list keeps the five newest, e, d,
    // c, b and A, so a.ged drops out.
    for (char const* pszName : {"a.ged", "A.ged", "b.ged", "c.ged", "d.ged", "e.ged"})
    {
        listPaths.append(dir.filePath(QLatin1String(pszName)));
        QVERIFY(QFile::copy(s_strFamily, listPaths.last()));
    }
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, listPaths.first()));
    if (CCmnMainWindowEx::MostRecentFile().isEmpty())
        QSKIP("the window base keeps no recent files yet");
    for (QString const& strPath : listPaths.mid(1))
        QVERIFY(OpenAndWait(*pWindow, strPath));
    QStringList listMru = QSettings().value(QStringLiteral("mainwindow/mru")).toStringList();
    // At most five, the newest first; names differing only in case are two files.
    QCOMPARE(listMru, (QStringList{listPaths.at(5), listPaths.at(4), listPaths.at(3), listPaths.at(2),
                                   listPaths.at(1)}));
    // Reopening c.ged moves it to the front without adding a second entry, so the list stays at
    // five.
    QVERIFY(OpenAndWait(*pWindow, listPaths.at(3)));
    listMru = QSettings().value(QStringLiteral("mainwindow/mru")).toStringList();
    QCOMPARE(listMru.first(), listPaths.at(3));
    QCOMPARE(listMru.size(), 5);
    // A failed open adds nothing.
    QVERIFY(!pWindow->DoFileOpen(dir.filePath(QStringLiteral("gone.ged")), 0));
    QCOMPARE(QSettings().value(QStringLiteral("mainwindow/mru")).toStringList(), listMru);
}

void TestMainWindow::drops_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("opened");
    // Only a single file ending in .ged, in any letter case, opens; two files, a text file or a
    // folder are ignored.
    QTest::newRow("one GEDCOM file") << QStringList{"tree.ged"} << true;
    QTest::newRow("extension in capitals") << QStringList{"TREE.GED"} << true;
    QTest::newRow("two files") << QStringList{"tree.ged", "other.ged"} << false;
    QTest::newRow("text file") << QStringList{"tree.txt"} << false;
    QTest::newRow("folder") << QStringList{"folder/"} << false;
}

void TestMainWindow::drops()
{
    QFETCH(QStringList, names);
    QFETCH(bool, opened);
    QTemporaryDir dir;
    QList<QUrl> urls;
    for (QString const& strName : names)
    {
        QString const strPath = dir.filePath(strName);
        if (strName.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(strPath));
        else
            QVERIFY(QFile::copy(s_strFamily, strPath));
        urls.append(QUrl::fromLocalFile(strPath));
    }
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    // The waiter is created before the drop so that a load the drop starts at once is not missed.
    CPageLoadWaiter waiter(*pWindow);
    DropOnView(*pWindow, urls);
    if (opened)
    {
        QVERIFY(waiter.Wait());
        QVERIFY(pWindow->IsFileOpen());
        QCOMPARE(pWindow->Document()->m_strPath, urls.first().toLocalFile());
    }
    else
    {
        // Nothing should load, so the test waits briefly and then checks that the welcome page is
        // still shown.
        QTest::qWait(100);
        QVERIFY(!pWindow->IsFileOpen());
        QVERIFY(PageText(*pWindow).contains(QStringLiteral("Welcome to")));
    }
    // Neither outcome shows a message box; rejected drops are ignored without a word.
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestMainWindow::inbuiltSample()
{
    if (!QFileInfo::exists(QStringLiteral(":/ged/inbuiltsample/sample.ged")))
        QSKIP("the inbuilt sample is not among the resources yet");
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    CPageLoadWaiter waiter(*pWindow);
    pWindow->m_pActionOpenInternalGEDCOM->trigger();
    QVERIFY(waiter.Wait());
    // The sample opens without tag or report file names and stays out of the recent-files list,
    // which init emptied.
    QVERIFY(pWindow->IsInbuiltSampleOpen());
    QCOMPARE(pWindow->Document()->Title(), QStringLiteral("Sample"));
    QVERIFY(pWindow->m_strTagsFileName.isEmpty());
    QVERIFY(pWindow->m_strReportsFileName.isEmpty());
    QVERIFY(QSettings().value(QStringLiteral("mainwindow/mru")).toStringList().isEmpty());
    // The tagged-records check applies only when the sample holds an individual I1.
    if (pWindow->Document()->FindRec(QStringLiteral("I1"), GEDREC_INDI))
        QVERIFY(pWindow->Document()->HasTaggedRecords());
    QVERIFY(hooks.m_listShown.isEmpty());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
