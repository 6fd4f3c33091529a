/*
 * Checks the Help menu and About box that the test main window builds from the files it finds
 * under a temporary resources folder. initTestCase fixes the application's build date and version
 * and points the resources lookup at that folder. cleanup empties the folder after each test, so
 * each data row creates only the files it lists, with Touch, before it makes a window. The fake
 * modal hooks record opened pages and shown message boxes instead of passing them on. The tests
 * compare those records with the expected relative paths, texts, icons and parent windows.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/TestMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Creates an empty file at the path, making its parent folders first, because the window looks
// only at whether a page exists and never at its contents. On failure, QVERIFY inside a void
// helper returns only from this helper, and the calling test goes on.
void Touch(QString const& strPath)
{
    // QFile does not create folders, so nested paths such as help/faq.html need their folder made
    // here.
    QDir().mkpath(QFileInfo(strPath).path());
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

class TestMainWindowExHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void helpMenu_data();
    void helpMenu();
    void helpCommandsOpenTheirPages();
    void helpThatCannotOpenSaysWhere_data();
    void helpThatCannotOpenSaysWhere();
    void aboutBox_data();
    void aboutBox();

private:
    // Resources folder for every test in this class. QTemporaryDir removes it and its contents
    // when the test object is destroyed.
    QTemporaryDir m_dirResources;
};

void TestMainWindowExHelp::initTestCase()
{
    SetUpMainWindowTest();
    CmnAppInfo()->m_strBuildDate = QStringLiteral("2018/05/15");
    CmnAppInfo()->m_strFullVersion = QStringLiteral("3.2.01");
    // Every later lookup of a help page or of the user guide resolves against this folder, so each
    // test decides which optional pages exist.
    CmnSetResourcesFolderOverride(m_dirResources.path());
}

void TestMainWindowExHelp::cleanup()
{
    // Removes the folder and then recreates it empty, so files touched by one row cannot add menu
    // entries in the next row.
    QDir(m_dirResources.path()).removeRecursively();
    QDir().mkpath(m_dirResources.path());
}

void TestMainWindowExHelp::helpMenu_data()
{
    QTest::addColumn<QStringList>("files");   // below the resources folder
    QTest::addColumn<QStringList>("entries");

    // Entries are listed in menu order, and "-" marks a separator. The index and About are always
    // present. The FAQ and the user guide join the index's group, support gets a group of its own
    // between separators, and release notes and revision history follow About.
    QTest::newRow("no optional pages") << QStringList() << QStringList{ "Help Index...", "-", "About Kinloom..." };
    QTest::newRow("release notes and revision history only")
        << QStringList{ "help/releasenotes.html", "help/revisionhistory.html" }
        << QStringList{ "Help Index...", "-", "About Kinloom...", "Release Notes...", "Revision History..." };
    QTest::newRow("every page")
        << QStringList{ "help/support.html", "help/faq.html", "userguide.pdf", "help/releasenotes.html",
                        "help/revisionhistory.html" }
        << QStringList{ "Help Index...", "Frequently Asked Questions...", "Display User Guide (PDF)...", "-",
                        "Product Support...", "-", "About Kinloom...", "Release Notes...", "Revision History..." };
    QTest::newRow("support page only")
        << QStringList{ "help/support.html" }
        << QStringList{ "Help Index...", "-", "Product Support...", "-", "About Kinloom..." };
}

void TestMainWindowExHelp::helpMenu()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, entries);

    // The files must exist before the window is constructed, because the menu's optional entries
    // are decided then (see the end of this test).
    for (QString const& strFile : files)
        Touch(m_dirResources.filePath(strFile));
    CTestMainWindow window;
    QMenu* pMenu = window.HelpMenu();
    // A second call must return the same menu, so BuildHelpMenu fills the existing menu rather
    // than making a new one.
    QCOMPARE(window.HelpMenu(), pMenu);
    window.BuildHelpMenu();
    QCOMPARE(MenuEntries(pMenu, true), entries);
    QCOMPARE(pMenu->title(), QStringLiteral("&Help"));
    // The Help menu stands apart, after a separator of the menu bar.
    const QList<QAction*> listBar = window.menuBar()->actions();
    // The menu bar holds exactly two actions: a separator, then the Help menu's own action.
    QCOMPARE(listBar.size(), 2);
    QVERIFY(listBar.first()->isSeparator());
    // The index takes the platform's standard help shortcut.
    QCOMPARE(window.m_pActionHelpIndex->shortcut(), QKeySequence(QKeySequence::HelpContents));

    // Pages that appear later change nothing for a window already made.
    Touch(m_dirResources.filePath(QStringLiteral("help/faq.html")));
    // The FAQ action exists only if faq.html was present when the window was made. The double
    // negation turns the pointer into a bool so that it can be compared with the row's file list.
    QCOMPARE(!!window.m_pActionHelpFAQ, files.contains(QStringLiteral("help/faq.html")));
}

void TestMainWindowExHelp::helpCommandsOpenTheirPages()
{
    // All five optional pages are created so that every help action exists and can be triggered.
    // The index page is never created, yet it is still opened below.
    for (char const* pszFile : { "help/support.html", "help/faq.html", "userguide.pdf", "help/releasenotes.html",
                                 "help/revisionhistory.html" })
        Touch(m_dirResources.filePath(QLatin1String(pszFile)));
    // The hooks are made before the window, so they capture every open and every box from the
    // start.
    CFakeModalHooks hooks;
    CTestMainWindow window;
    // Opened URLs are recorded in trigger order, which is why the expected list below follows this
    // order and not the menu's order.
    for (QAction* pAction : { window.m_pActionHelpIndex, window.m_pActionHelpFAQ, window.m_pActionHelpUserGuidePDF,
                              window.m_pActionHelpSupport, window.m_pActionHelpReleaseNotes,
                              window.m_pActionHelpRevisionHistory })
        pAction->trigger();
    QStringList listOpened;
    for (QUrl const& url : hooks.m_listOpened)
        listOpened.append(QDir(m_dirResources.path()).relativeFilePath(url.toLocalFile()));
    QCOMPARE(listOpened, QStringList({ "help/index.html", "help/faq.html", "userguide.pdf", "help/support.html",
                                       "help/releasenotes.html", "help/revisionhistory.html" }));
    // When every open succeeds, no message box is shown.
    QVERIFY(hooks.m_listShown.isEmpty());
    QCOMPARE(window.m_pActionHelpSupport->statusTip(), QStringLiteral("Kinloom support"));
    QCOMPARE(window.m_pActionAbout->statusTip(), QStringLiteral("Show information about Kinloom"));
}

void TestMainWindowExHelp::helpThatCannotOpenSaysWhere_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("file");   // below the resources folder
    QTest::addColumn<QString>("text");

    // Shared wording for the three HTML pages; the PDF guide has its own. The full box text is
    // this wording followed by the file's path in native form.
    const QString strPage = QStringLiteral("The help page could not be opened. You can open it yourself in a web "
                                           "browser:\n\n");
    QTest::newRow("help index") << "Help Index..." << "help/index.html" << strPage;
    QTest::newRow("questions page") << "Frequently Asked Questions..." << "help/faq.html" << strPage;
    QTest::newRow("product support") << "Product Support..." << "help/support.html" << strPage;
    QTest::newRow("user guide") << "Display User Guide (PDF)..." << "userguide.pdf"
                                << "The user guide could not be opened. You can open it yourself in a PDF "
                                   "viewer:\n\n";
}

void TestMainWindowExHelp::helpThatCannotOpenSaysWhere()
{
    QFETCH(QString, action);
    QFETCH(QString, file);
    QFETCH(QString, text);

    // Only the optional pages are created, so that their actions exist; the index action exists
    // without any file.
    for (char const* pszFile : { "help/support.html", "help/faq.html", "userguide.pdf" })
        Touch(m_dirResources.filePath(QLatin1String(pszFile)));
    CFakeModalHooks hooks;
    // With m_bOpenUrls false every open fails, but the attempt is still recorded, as the check of
    // one opened URL below shows.
    hooks.m_bOpenUrls = false;
    CTestMainWindow window;
    QAction* pAction = nullptr;
    // The action is found by its menu text, because the data rows name actions by label. If
    // several actions match, the last one found wins.
    for (QAction* pCandidate : window.findChildren<QAction*>())
        if (pCandidate->text() == action)
            pAction = pCandidate;
    QVERIFY(pAction);
    pAction->trigger();

    QCOMPARE(hooks.m_listOpened.size(), 1);
    QCOMPARE(hooks.m_listShown.size(), 1);
    CFakeModalHooks::SShownBox const& box = hooks.m_listShown.first();
    QCOMPARE(box.eIcon, QMessageBox::Warning);
    QCOMPARE(box.strTitle, QStringLiteral("Kinloom"));
    // The path is shown with native separators, for example backslashes on Windows.
    QCOMPARE(box.strText, text + QDir::toNativeSeparators(m_dirResources.filePath(file)));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.pParent, &window);
}

void TestMainWindowExHelp::aboutBox_data()
{
    QTest::addColumn<QString>("buildDate");
    QTest::addColumn<QStringList>("parts");   // in this order in the box
    QTest::addColumn<QStringList>("absent");

    // Expected Qt part of the About text: the compile-time version, then a slash and the runtime
    // version only when the two differ, all in parentheses.
    const QString strQt = QStringLiteral(" (" QT_VERSION_STR)
                          + (QString::fromLatin1(qVersion()) == QLatin1String(QT_VERSION_STR)
                                 ? QString()
                                 : QLatin1Char('/') + QString::fromLatin1(qVersion()))
                          + QLatin1Char(')');
    QTest::newRow("build year after the first year")
        << "2018/05/15"
        << QStringList{ "<p>Kinloom, v3.2.01ms", "Kinloom &copy; 2011-2018 Varnel Software.",
                        "<p><b>Credits of the window.</b></p>", "<p>More about it.</p>", "15 May 2018", strQt }
        << QStringList();
    QTest::newRow("build year equal to the first year")
        << "2011/02/03" << QStringList{ "Kinloom &copy; 2011 Varnel Software.", "03 February 2011" }
        << QStringList{ "2011-" };
    QTest::newRow("build date that does not parse")
        << "someday" << QStringList{ "Kinloom &copy; 2011-0 Varnel Software." } << QStringList{ "someday" };
}

void TestMainWindowExHelp::aboutBox()
{
    QFETCH(QString, buildDate);
    QFETCH(QStringList, parts);
    QFETCH(QStringList, absent);

    // The build date is read when the About box is made, so it is set before the trigger. It is
    // restored straight after, before any check can return early, so later rows start from the
    // date that initTestCase set.
    CmnAppInfo()->m_strBuildDate = buildDate;
    CFakeModalHooks hooks;
    CTestMainWindow window;
    window.m_strExtraCredits = QStringLiteral("<p><b>Credits of the window.</b></p>");
    window.m_strExtraAbout = QStringLiteral("<p>More about it.</p>");
    window.m_pActionAbout->trigger();
    CmnAppInfo()->m_strBuildDate = QStringLiteral("2018/05/15");

    QCOMPARE(hooks.m_listShown.size(), 1);
    CFakeModalHooks::SShownBox const& box = hooks.m_listShown.first();
    QCOMPARE(box.strTitle, QStringLiteral("About Kinloom"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.pParent, &window);
    // nFrom moves past each part found, so the parts must occur in the listed order and must not
    // overlap.
    int nFrom = 0;
    for (QString const& strPart : parts) {
        const int nAt = box.strText.indexOf(strPart, nFrom);
        QVERIFY2(nAt >= 0, qPrintable(strPart + QStringLiteral(" in ") + box.strText));
        nFrom = nAt + strPart.size();
    }
    // Strings in the absent list must not occur anywhere in the text.
    for (QString const& strPart : absent)
        QVERIFY2(!box.strText.contains(strPart), qPrintable(strPart));
}

QTEST_MAIN(TestMainWindowExHelp)
#include "tst_mainwindowexhelp.moc"
