// Work done off the GUI thread while the GUI thread goes on handling events.

#include "app/AppRepaintingWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

class TestAppRepaintingWait : public QObject
{
    Q_OBJECT

private slots:
    void workRunsOffTheGuiThreadWhileTimersFire();
    void exceptionIsThrownAgain();
    void onAnotherThreadWorkRunsInline();
    void quitDoesNotEndTheWait();
};

void TestAppRepaintingWait::workRunsOffTheGuiThreadWhileTimersFire()
{
    QThread* pWorkThread = nullptr;
    int nTicks = 0;
    QTimer ticker;
    connect(&ticker, &QTimer::timeout, [&nTicks]() { ++nTicks; });
    ticker.start(5);
    int nTicksAtEnd = -1;
    AppRunWhileRepainting([&]() {
        pWorkThread = QThread::currentThread();
        // Until the GUI thread has handled a few ticks.
        QElapsedTimer timer;
        timer.start();
        while (nTicks < 3 && timer.elapsed() < 5000)
            QThread::msleep(5);
        nTicksAtEnd = nTicks;
    });
    QVERIFY(pWorkThread);
    QVERIFY(pWorkThread != QThread::currentThread());
    QVERIFY2(nTicksAtEnd >= 3, qPrintable(QString::number(nTicksAtEnd)));
}

void TestAppRepaintingWait::exceptionIsThrownAgain()
{
    bool fCaught = false;
    try
    {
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
    std::unique_ptr<QThread> pThread(QThread::create([&]() {
        pCaller = QThread::currentThread();
        AppRunWhileRepainting([&]() { pWorker = QThread::currentThread(); });
    }));
    pThread->start();
    QVERIFY(pThread->wait(5000));
    QVERIFY(pCaller);
    QCOMPARE(pWorker, pCaller);
}

void TestAppRepaintingWait::quitDoesNotEndTheWait()
{
    // A quit while the work runs ends no wait early: the work is done when
    // the call returns.
    bool fDone = false;
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    AppRunWhileRepainting([&fDone]() {
        QThread::msleep(100);
        fDone = true;
    });
    QVERIFY(fDone);
}

QTEST_MAIN(TestAppRepaintingWait)
#include "tst_apprepaintingwait.moc"
