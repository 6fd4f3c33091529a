/*
 * Helpers that let app tests drive a real main window. SetUpAppTest puts the program-wide state in
 * place, and NewShownWindow then makes a window and waits for its first page. Each helper that
 * changes the page builds a CPageLoadWaiter before it acts, whether it opens a file, sets an
 * address or clicks a link. That way the web view's loadFinished signal is caught even when it
 * fires inside the call itself. Page paths are compared without the prefix that
 * CGed::H_InternalTarget puts before them.
 */
#include "app/support/AppTestSupport.h"

#include "app/AppRun.h"
#include "app/MainWindow.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDialog.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

void SetUpAppTest()
{
    CCmnAppInfo info;
    AppFillApplicationInfo(&info);
    info.InstallAsGlobal();
    AppCreateSystemStores();
    // A fixed input date format, so that dates typed by a test do not depend on whatever the
    // settings store held before.
    CCmnSystemSettings::GlobalForUpdate()->m_strInputDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    s_nDefaultDialogWindowFlags = int(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    GedInitResources();
}

// The spy is connected here, at construction, so a load that finishes before Wait is called is
// already recorded and is not missed.
CPageLoadWaiter::CPageLoadWaiter(CMainWindow& window) : m_spy(window.WebView(), &QWebView::loadFinished) {}

bool CPageLoadWaiter::Wait(int nTimeoutMs)
{
    // A load already caught needs no waiting. Otherwise one load is waited for up to the timeout,
    // and false is returned when none comes.
    if (m_spy.isEmpty() && !m_spy.wait(nTimeoutMs))
        return false;
    // Let the window's own slots and the replies' last signals run.
    QCoreApplication::processEvents();
    // The first caught emission's only argument is loadFinished's success flag. Any later loads
    // are not looked at.
    return m_spy.first().first().toBool();
}

std::unique_ptr<CMainWindow> NewShownWindow()
{
    auto pWindow = std::make_unique<CMainWindow>();
    CPageLoadWaiter waiter(*pWindow);
    pWindow->resize(1000, 800);
    pWindow->show();
    // A window that never showed its page is still returned, with only a warning, so the test's
    // own checks report what went wrong.
    if (!QTest::qWaitForWindowExposed(pWindow.get()) || !waiter.Wait())
        qWarning("The new window did not show its first page");
    return pWindow;
}

bool OpenAndWait(CMainWindow& window, QString const& strPath)
{
    CPageLoadWaiter waiter(window);
    // The waiter exists before DoFileOpen runs, so a load finished inside the call counts. A
    // refused open returns false without waiting.
    return window.DoFileOpen(strPath, 0) && waiter.Wait();
}

QWebFrame* MainFrame(CMainWindow& window)
{
    return window.WebView()->page()->mainFrame();
}

bool ShowPage(CMainWindow& window, QString const& strPagePath)
{
    CPageLoadWaiter waiter(window);
    window.WebView()->setUrl(QUrl(CGed::H_InternalTarget(strPagePath)));
    return waiter.Wait();
}

QString ShownPagePath(CMainWindow& window)
{
    QString const strUrl = window.WebView()->url().toString(QUrl::FullyEncoded | QUrl::RemoveFragment);
    QString const strPrefix = CGed::H_InternalTarget(QString());
    // Example: with the fragment removed, a URL made by H_InternalTarget("index") comes back as
    // "index". An address without that prefix is returned whole.
    return strUrl.startsWith(strPrefix) ? strUrl.mid(strPrefix.size()) : strUrl;
}

bool ClickAndWait(CMainWindow& window, QWebElement const& element)
{
    if (element.isNull())
        return false;
    QWebFrame* pFrame = MainFrame(window);
    // Into view first: the click lands where the user would see the link.
    pFrame->setScrollPosition(QPoint(0, qMax(0, element.geometry().top() - 20)));
    // Element geometry is in page coordinates; taking off the scroll position actually reached
    // gives the point inside the view for the click.
    QPoint const pt = element.geometry().center() - pFrame->scrollPosition();
    CPageLoadWaiter waiter(window);
    QTest::mouseClick(window.WebView(), Qt::LeftButton, Qt::NoModifier, pt);
    return waiter.Wait();
}

QWebElement FindPageLink(CMainWindow& window, QString const& strPathPrefix)
{
    QString const strWanted = CGed::H_InternalTarget(strPathPrefix);
    for (QWebElement const& link : MainFrame(window)->documentElement().findAll(QStringLiteral("a[href]")))
    {
        // Links with empty geometry are not laid out on screen and could not be clicked, so they
        // are passed over.
        if (link.attribute(QStringLiteral("href")).startsWith(strWanted) && !link.geometry().isEmpty())
            return link;
    }
    return QWebElement();
}

QString WriteTestFile(QString const& strPath, QByteArray const& abContent)
{
    // The folder is made first because QFile does not create missing folders. An empty string is
    // returned when the file cannot be opened.
    QDir().mkpath(QFileInfo(strPath).absolutePath());
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(abContent);
    return strPath;
}
