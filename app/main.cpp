#include "app/AppRun.h"
#include "app/MainWindow.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDialog.h"
#include "cmn/widgets/CmnProxyStyleEx.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include <csignal>

void KinloomInitResources_cmn();
void KinloomInitResources_ged();

int main(int argc, char* argv[])
{
    // Past a file size limit a write then fails with EFBIG, which the
    // exports report and clean up after, instead of the program being killed.
    std::signal(SIGXFSZ, SIG_IGN);
    CCmnAppInfo info;
    AppFillApplicationInfo(&info);
    // Before any settings store opens: this names the store.
    info.InstallAsGlobal();
    AppCreateSystemStores();
    s_nDefaultDialogWindowFlags = int(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);

    int nResult = 0;
    {
        // Every window draws in software. Without this, X11 windows are made
        // able to take OpenGL, which loads the system's OpenGL driver for
        // nothing; its allocations can then no longer be told from leaks of
        // ours once it is unloaded at exit.
        QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
        QApplication app(argc, argv);
        KinloomInitResources_cmn();
        KinloomInitResources_ged();
        // The proxy takes the current style over; the application owns the proxy.
        QApplication::setStyle(new CCmnProxyStyleEx(QApplication::style()));
        const QString& strIcon = CmnAppInfo()->m_strIconResource;
        if (QFile::exists(strIcon))
            QApplication::setWindowIcon(QIcon(strIcon));

        AppPersistSystemStores(false);
        {
            CMainWindow window;
            nResult = AppRun(&window, QApplication::arguments());
        }
        AppPersistSystemStores(true);
        AppDestroySystemStores();
        CmnAppExit();
    }
    return nResult;
}
