// Work done off the GUI thread while the GUI thread goes on handling events,
// as opening a file does.

#include "app/AppRepaintingWait.h"
#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "cmn/support/FakeModalHooks.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedRecFlags.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

// Tests of AppRunWhileRepainting: which thread runs the work, how its exceptions come back, and a
// file open that the GUI thread enters again while it is busy.
class TestAppRepaintingWait : public QObject
{
    Q_OBJECT

private slots:
    // The program-wide state the main window needs, set up once for all the tests.
    void initTestCase() { SetUpAppTest(); }
    void workRunsOffTheGuiThreadWhileTimersFire();
    void exceptionIsThrownAgain();
    void onAnotherThreadWorkRunsInline();
    void fileOpenedDuringAnOpenIsRefused();
};

void TestAppRepaintingWait::workRunsOffTheGuiThreadWhileTimersFire()
{
    QThread* pWorkThread = nullptr;
    int nTicks = 0;
    QTimer ticker;
    // The ticker counts events the GUI thread handles while the work runs. It can only fire if
    // that thread is not blocked inside the call.
    connect(&ticker, &QTimer::timeout, [&nTicks]() { ++nTicks; });
    ticker.start(5);
    int nTicksAtEnd = -1;
    AppRunWhileRepainting([&]() {
        pWorkThread = QThread::currentThread();
        // Until the GUI thread has handled a few ticks.
        QElapsedTimer timer;
        timer.start();
        // The work waits for three ticks, at most five seconds. Fewer than three at the end would
        // mean the GUI thread handled no events meanwhile.
        while (nTicks < 3 && timer.elapsed() < 5000)
            QThread::msleep(5);
        nTicksAtEnd = nTicks;
    });
    QVERIFY(pWorkThread);
    // The work must have run on a thread other than the caller's.
    QVERIFY(pWorkThread != QThread::currentThread());
    QVERIFY2(nTicksAtEnd >= 3, qPrintable(QString::number(nTicksAtEnd)));
}

void TestAppRepaintingWait::exceptionIsThrownAgain()
{
    bool fCaught = false;
    try
    {
        // The exception is raised in the work and must reach the caller with its message
        // unchanged.
        AppRunWhileRepainting([]() { throw std::runtime_error("failed"); });
    }
    catch (std::runtime_error const& error)
    {
        fCaught = QByteArray(error.what()) == "failed";
    }
    QVERIFY(fCaught);
}

void TestAppRepaintingWait::onAnotherThreadWorkRunsInline()
{
    QThread* pCaller = nullptr;
    QThread* pWorker = nullptr;
    // Called from a thread that is not the GUI thread, the work must run inline on that same
    // calling thread.
    std::unique_ptr<QThread> pThread(QThread::create([&]() {
        pCaller = QThread::currentThread();
        AppRunWhileRepainting([&]() { pWorker = QThread::currentThread(); });
    }));
    pThread->start();
    QVERIFY(pThread->wait(5000));
    QVERIFY(pCaller);
    QCOMPARE(pWorker, pCaller);
}

void TestAppRepaintingWait::fileOpenedDuringAnOpenIsRefused()
{
    // A file large enough that its open lets the GUI thread handle events,
    // as it would handle a file dropped on the window.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray abLarge = "0 HEAD\n1 CHAR UTF-8\n";
    // Twenty thousand individuals, each with a name and a birth date, make the open long enough
    // for the zero-interval timer to fire inside it.
    for (int i = 1; i <= 20000; ++i)
        abLarge += "0 @I" + QByteArray::number(i) + "@ INDI\n1 NAME Anna /Weaver" + QByteArray::number(i % 97)
            + "/\n1 BIRT\n2 DATE 1 JAN 18" + QByteArray::number(10 + i % 90) + "\n";
    abLarge += "0 TRLR\n";
    QString const strLarge = WriteTestFile(dir.filePath(QStringLiteral("large.ged")), abLarge);
    QString const strSmall = WriteTestFile(dir.filePath(QStringLiteral("small.ged")),
                                           "0 HEAD\n0 @I1@ INDI\n1 NAME Tom /Small/\n0 TRLR\n");

    // The fake hooks record any dialog that would have been shown. The test checks at the end that
    // none was.
    CFakeModalHooks hooks;
    std::unique_ptr<CMainWindow> pWindow = NewShownWindow();
    int nNestedOpens = 0;
    bool fNestedOpened = true;
    QTimer nested;
    // The timer tries to open the small file from inside the large file's open and records whether
    // that was accepted. Stopping the timer in its own slot keeps it to one try.
    connect(&nested, &QTimer::timeout, [&]() {
        ++nNestedOpens;
        fNestedOpened = pWindow->DoFileOpen(strSmall, 0);
        nested.stop();
    });
    nested.start(0);
    // Made before the open, so the load of the large file's home page is caught.
    CPageLoadWaiter waiter(*pWindow);
    QVERIFY(pWindow->DoFileOpen(strLarge, 0));
    nested.stop();
    QVERIFY(waiter.Wait());
    // The nested open ran exactly once and was refused. The large file stayed the document, with
    // its last record present, no message was shown, and the override cursor was removed.
    QCOMPARE(nNestedOpens, 1);
    QVERIFY(!fNestedOpened);
    QVERIFY(pWindow->Document());
    QCOMPARE(pWindow->Document()->m_strPath, strLarge);
    QVERIFY(pWindow->Document()->FindRec(QStringLiteral("I20000"), GEDREC_INDI));
    QVERIFY(hooks.m_listShown.isEmpty());
    QVERIFY(!QGuiApplication::overrideCursor());
}

QTEST_MAIN(TestAppRepaintingWait)
#include "tst_apprepaintingwait.moc"
