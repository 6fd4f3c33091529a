// Times the real window, offscreen, as a reader meets it: from the start of
// the program to the home page of the inbuilt sample and of FILE, following
// a link to a record page, the name index and its first letter, and the
// largest pages of FILE (the record table of all individuals and the list
// of all citations) with the memory they take; then the peak memory with
// FILE open against the size of the file. Every time runs to the web view's
// loadFinished, so it holds generating, serving, laying out and painting.
//
// Usage: kinloom-bench-app FILE

#include "BenchProcess.h"

#include "app/AppRun.h"
#include "app/MainWindow.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVector>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace
{
// No message box may wait for a user who is not there.
class CNoModalHooks : public CCmnModalHooks
{
public:
    int ExecMessageBox(QMessageBox* pBox) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(pBox->text()));
        return QMessageBox::Ok;
    }
    int ExecDialog(QDialog*) override { return 0; }
};

// Runs the event loop until the view's load has finished; false on failure
// or after two minutes.
bool WaitForLoad(CMainWindow& window)
{
    QEventLoop loop;
    bool fOK = false;
    auto const connection = QObject::connect(window.WebView(), &QWebView::loadFinished, [&](bool fLoadOK) {
        fOK = fLoadOK;
        loop.quit();
    });
    QTimer::singleShot(120000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return fOK;
}

// What one page cost: milliseconds from asking the view for it to its
// loadFinished, after how many the wait cursor showed (-1: never), and the
// longest time the event loop did not run in between, during which the
// window could not repaint.
struct SPageTimes
{
    double dMs = 0;
    double dBusyAfter = -1;
    double dLongestStall = 0;
};

SPageTimes ShowPage(CMainWindow& window, QString const& strPage)
{
    SPageTimes times;
    QElapsedTimer timer;
    auto const connection = QObject::connect(window.WebView(), &QWebView::loadStarted, [&]() {
        QCursor const* pCursor = QApplication::overrideCursor();
        if (pCursor && pCursor->shape() == Qt::WaitCursor)
            times.dBusyAfter = double(timer.nsecsElapsed()) / 1e6;
    });
    QTimer ticker;
    double dLastTick = 0;
    QObject::connect(&ticker, &QTimer::timeout, [&]() {
        double const dNow = double(timer.nsecsElapsed()) / 1e6;
        times.dLongestStall = qMax(times.dLongestStall, dNow - dLastTick);
        dLastTick = dNow;
    });
    ticker.start(20);
    timer.start();
    window.WebView()->setUrl(QUrl(CGed::H_InternalTarget(strPage)));
    bool const fOK = WaitForLoad(window);
    times.dMs = double(timer.nsecsElapsed()) / 1e6;
    times.dLongestStall = qMax(times.dLongestStall, times.dMs - dLastTick);
    QObject::disconnect(connection);
    if (!fOK)
        std::fprintf(stderr, "page %s did not load\n", qPrintable(strPage));
    return times;
}

void Line(char const* pszWhat, double dMs)
{
    std::printf("%-52s %10.1f ms\n", pszWhat, dMs);
}

void LineWithMemory(char const* pszWhat, SPageTimes const& times, long nBeforeKiB)
{
    std::printf("%-52s %10.1f ms  resident %ld MiB before, %ld MiB after, peak %ld MiB;"
                " wait cursor after %.0f ms, longest stall %.0f ms\n",
                pszWhat, times.dMs, nBeforeKiB / 1024, BenchStatusKiB("VmRSS:") / 1024,
                BenchStatusKiB("VmHWM:") / 1024, times.dBusyAfter, times.dLongestStall);
}
} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer startTimer;
    startTimer.start();
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: kinloom-bench-app FILE\n");
        return 2;
    }
    // Offscreen, and with settings of its own, so that nothing of the user's
    // changes the figures.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    qputenv("XDG_CONFIG_HOME", settingsDir.path().toLocal8Bit());
    // The program's own set-up, as main() makes it.
    CCmnAppInfo info;
    AppFillApplicationInfo(&info);
    info.InstallAsGlobal();
    AppCreateSystemStores();
    QApplication app(argc, argv);
    GedInitResources();
    CNoModalHooks hooks;
    CCmnModalHooks::SetGlobal(&hooks);
    QString const strFile = QString::fromLocal8Bit(argv[1]);
    qint64 const nFileBytes = QFileInfo(strFile).size();

    // The inbuilt sample, from the start of the program.
    QString const strSample = CmnAppInfo()->ProjectResource(QStringLiteral("inbuiltsample/sample.ged"));
    {
        CMainWindow window;
        window.resize(1280, 1000);
        window.show();
        if (QFileInfo::exists(strSample))
        {
            window.DoFileOpen(strSample, CMainWindow::s_nOpenInbuiltSample);
            WaitForLoad(window);
            Line("start to home page, inbuilt sample", double(startTimer.nsecsElapsed()) / 1e6);
        }
        else
            std::printf("%-52s %13s\n", "start to home page, inbuilt sample", "no sample");
    }

    // FILE, in a new window: construction, load, home page.
    BenchResetPeak();
    long const nBaseKiB = BenchStatusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    auto pWindow = std::make_unique<CMainWindow>();
    CMainWindow& window = *pWindow;
    window.resize(1280, 1000);
    window.show();
    if (!window.DoFileOpen(strFile, 0) || !WaitForLoad(window))
    {
        std::fprintf(stderr, "%s could not be opened\n", argv[1]);
        return 1;
    }
    Line("new window to home page of FILE", double(timer.nsecsElapsed()) / 1e6);
    long const nOpenPeakKiB = BenchStatusKiB("VmHWM:");
    long const nOpenKiB = BenchStatusKiB("VmRSS:");

    // Record pages of people from the middle of the file. The first one
    // builds what every record page shares (the gallery its pictures link
    // to); the others show what following a link costs.
    QList<CGedRec*> const& recs = window.Document()->Records();
    QStringList listXrefs;
    for (int i = recs.size() / 2; i < recs.size() && listXrefs.size() < 11; ++i)
        if (recs.at(i)->Flags() & GEDREC_INDI)
            listXrefs.append(recs.at(i)->Xref());
    QVector<double> adMs;
    for (QString const& strXref : qAsConst(listXrefs))
        adMs.append(ShowPage(window, QStringLiteral("REC")
                                         + CClassicWebPageQueryArgs(QStringLiteral("id"), strXref).Encode())
                        .dMs);
    if (adMs.size() > 1)
    {
        Line("record page, the first one", adMs.takeFirst());
        std::sort(adMs.begin(), adMs.end());
        Line("record page, median of the next ones", adMs.at(adMs.size() / 2));
        Line("record page, slowest of the next ones", adMs.last());
    }

    Line("name index (its first visit builds it)", ShowPage(window, QStringLiteral("STRING-NAME")).dMs);
    QString strLetter;
    for (QWebElement const& link : window.WebView()->page()->mainFrame()->findAllElements(QStringLiteral("a[href]")))
    {
        QString const strHref = link.attribute(QStringLiteral("href"));
        if (strHref.startsWith(CGed::H_InternalTarget(QStringLiteral("STRING-NAME_"))))
        {
            strLetter = strHref.mid(CGed::H_InternalTarget(QString()).size());
            break;
        }
    }
    if (!strLetter.isEmpty())
        Line("name index, first letter", ShowPage(window, strLetter).dMs);

    struct SPage
    {
        char const* pszWhat;
        char const* pszKey;
    };
    for (SPage const& page : {SPage{"all citations", "ALLSOURCECITATIONS"},
                              SPage{"record table of all individuals", "INDISUMMARY-ALL"}})
    {
        BenchResetPeak();
        long const nBeforeKiB = BenchStatusKiB("VmRSS:");
        LineWithMemory(page.pszWhat, ShowPage(window, QLatin1String(page.pszKey)), nBeforeKiB);
        // Back to a small page, which lets the view drop the large one.
        ShowPage(window, QStringLiteral("index"));
    }

    std::printf("%-52s %10.1f MiB\n", "file size", double(nFileBytes) / (1 << 20));
    std::printf("%-52s %10.1f MiB (%.1f times the file)\n", "peak with FILE open and its home page shown",
                double(nOpenPeakKiB) / 1024, double(nOpenPeakKiB) * 1024 / qMax<qint64>(1, nFileBytes));
    std::printf("%-52s %10.1f MiB\n", "of which the open file and its window",
                double(nOpenKiB - nBaseKiB) / 1024);
    pWindow.reset();
    CCmnModalHooks::SetGlobal(nullptr);
    return 0;
}
