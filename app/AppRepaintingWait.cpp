#include "app/AppRepaintingWait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <exception>
#include <thread>

void AppRunWhileRepainting(std::function<void()> const& fnWork)
{
    QCoreApplication* pApp = QCoreApplication::instance();
    if (!pApp || QThread::currentThread() != pApp->thread())
    {
        fnWork();
        return;
    }
    std::atomic<bool> fDone{false};
    std::exception_ptr pError;
    // Receives the posted call that ends the wait below.
    QObject waker;
    std::thread worker([&] {
        try
        {
            fnWork();
        }
        catch (...)
        {
            pError = std::current_exception();
        }
        fDone = true;
        QMetaObject::invokeMethod(&waker, [] {}, Qt::QueuedConnection);
    });
    // Not an event loop of its own: a quit of the application must not end
    // the wait while the work still runs.
    while (!fDone)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    worker.join();
    if (pError)
        std::rethrow_exception(pError);
}
