// Times the real window, offscreen, as a reader meets it: from the start of
// the program to the home page of the inbuilt sample and of FILE, following
// a link to a record page, the name index and its first letter, and the
// largest pages of FILE (the record table of all individuals and the list
// of all citations) with the memory they take; then the peak memory with
// FILE open against the size of the file. Every time runs to the web view's
// loadFinished, so it holds generating, serving, laying out and painting.
//
// Usage: kinloom-bench-app FILE [FIGURE...]
// FIGURE is one of sample, records, index, large (the largest pages), whole
// (the largest pages again, each handed to the view in one piece as a small
// page is), or a page path such as /ALLNOTESTRUCTURES, measured as the
// largest pages are; without any, all but whole are measured. The home page
// of FILE always is.

#include "BenchProcess.h"

#include "app/AppRun.h"
#include "app/MainWindow.h"
#include "app/web/MyNetworkReplies.h"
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
#include <limits>
#include <memory>
#include <string>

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
// or after ten minutes.
bool WaitForLoad(CMainWindow& window)
{
    QEventLoop loop;
    bool fOK = false;
    auto const connection = QObject::connect(window.WebView(), &QWebView::loadFinished, [&](bool fLoadOK) {
        fOK = fLoadOK;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(connection);
    return fOK;
}

// What one page cost: milliseconds from asking the view for it to its
// loadFinished; of those, the time the request took before the view had the
// reply (the page is generated inside it); when the view first painted the
// page after its first layout, which is when a reader sees its top; after
// how many the wait cursor showed (-1: never); and the longest time the
// event loop did not run in between, during which the window could not
// repaint.
struct SPageTimes
{
    double dMs = 0;
    double dBuiltMs = 0;
    double dFirstPaintMs = -1;
    double dBusyAfter = -1;
    double dLongestStall = 0;
};

// Notes the first paint of the view after the page's first layout.
class CFirstPaint : public QObject
{
public:
    CFirstPaint(QWebView* pView, QElapsedTimer const& timer, double* pdMs) : m_timer(timer), m_pdMs(pdMs)
    {
        m_connection = QObject::connect(pView->page()->mainFrame(), &QWebFrame::initialLayoutCompleted,
                                        [this]() { m_fLaidOut = true; });
        pView->installEventFilter(this);
    }
    ~CFirstPaint() override { QObject::disconnect(m_connection); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (m_fLaidOut && *m_pdMs < 0 && pEvent->type() == QEvent::Paint)
            *m_pdMs = double(m_timer.nsecsElapsed()) / 1e6;
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    QElapsedTimer const& m_timer;
    double* m_pdMs;
    bool m_fLaidOut = false;
    QMetaObject::Connection m_connection;
};

// The longest time, in milliseconds from the start of *pTimer, in which the
// event loop did not run: the window could not repaint then.
class CStallWatch
{
public:
    explicit CStallWatch(QElapsedTimer const* pTimer) : m_pTimer(pTimer)
    {
        QObject::connect(&m_ticker, &QTimer::timeout, [this]() { Tick(); });
        m_ticker.start(20);
    }
    double Longest()
    {
        Tick();
        return m_dLongest;
    }

private:
    void Tick()
    {
        double const dNow = double(m_pTimer->nsecsElapsed()) / 1e6;
        m_dLongest = qMax(m_dLongest, dNow - m_dLast);
        m_dLast = dNow;
    }

    QElapsedTimer const* m_pTimer;
    QTimer m_ticker;
    double m_dLast = 0;
    double m_dLongest = 0;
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
    CFirstPaint const firstPaint(window.WebView(), timer, &times.dFirstPaintMs);
    timer.start();
    CStallWatch stalls(&timer);
    window.WebView()->setUrl(QUrl(CGed::H_InternalTarget(strPage)));
    times.dBuiltMs = double(timer.nsecsElapsed()) / 1e6;
    bool const fOK = WaitForLoad(window);
    times.dMs = double(timer.nsecsElapsed()) / 1e6;
    times.dLongestStall = stalls.Longest();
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
                " generated in %.0f ms, first painted after %.0f ms, wait cursor after %.0f ms,"
                " longest stall %.0f ms\n",
                pszWhat, times.dMs, nBeforeKiB / 1024, BenchStatusKiB("VmRSS:") / 1024,
                BenchStatusKiB("VmHWM:") / 1024, times.dBuiltMs, times.dFirstPaintMs, times.dBusyAfter,
                times.dLongestStall);
}
} // namespace

int main(int argc, char** argv)
{
    QElapsedTimer startTimer;
    startTimer.start();
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: kinloom-bench-app FILE [sample|records|index|large|whole...]\n");
        return 2;
    }
    QStringList listFigures;
    for (int i = 2; i < argc; ++i)
        listFigures.append(QString::fromLocal8Bit(argv[i]));
    auto const wanted = [&listFigures](char const* pszFigure) {
        return (listFigures.isEmpty() && qstrcmp(pszFigure, "whole") != 0)
            || listFigures.contains(QLatin1String(pszFigure));
    };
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
    if (wanted("sample"))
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
    // Opening reads the file and builds the home page before the view asks
    // for it.
    CStallWatch openStalls(&timer);
    bool const fOpened = window.DoFileOpen(strFile, 0);
    double const dOpenedMs = double(timer.nsecsElapsed()) / 1e6;
    if (!fOpened || !WaitForLoad(window))
    {
        std::fprintf(stderr, "%s could not be opened\n", argv[1]);
        return 1;
    }
    double const dHomeMs = double(timer.nsecsElapsed()) / 1e6;
    Line("new window to home page of FILE", dHomeMs);
    Line("  of which reading FILE and generating the page", dOpenedMs);
    Line("  of which the view taking in the page", dHomeMs - dOpenedMs);
    Line("  longest time the window could not repaint", openStalls.Longest());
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
    if (wanted("records"))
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

    if (wanted("index"))
    {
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
    }

    struct SPage
    {
        char const* pszWhat;
        char const* pszKey;
    };
    struct SDelivery
    {
        char const* pszFigure;
        char const* pszHow;
        qint64 nFirstStepBytes;
    };
    // The page shown with the memory it takes, then a small page, which lets
    // the view drop the large one.
    auto const showLarge = [&window](std::string const& strWhat, QString const& strKey) {
        BenchResetPeak();
        long const nBeforeKiB = BenchStatusKiB("VmRSS:");
        LineWithMemory(strWhat.c_str(), ShowPage(window, strKey), nBeforeKiB);
        ShowPage(window, QStringLiteral("index"));
    };
    qint64 const nStepBytes = CMemoryReply::FirstStepBytes();
    for (SDelivery const& delivery : {SDelivery{"large", "", nStepBytes},
                                      SDelivery{"whole", ", in one piece", std::numeric_limits<qint64>::max() / 4}})
    {
        if (!wanted(delivery.pszFigure))
            continue;
        CMemoryReply::SetFirstStepBytes(delivery.nFirstStepBytes);
        for (SPage const& page : {SPage{"all citations", "ALLSOURCECITATIONS"},
                                  SPage{"record table of all individuals", "INDISUMMARY-ALL"}})
            showLarge(std::string(page.pszWhat) + delivery.pszHow, QLatin1String(page.pszKey));
        CMemoryReply::SetFirstStepBytes(nStepBytes);
    }
    for (QString const& strFigure : qAsConst(listFigures))
        if (strFigure.startsWith(QLatin1Char('/')))
            showLarge(strFigure.toStdString(), strFigure.mid(1));

    std::printf("%-52s %10.1f MiB\n", "file size", double(nFileBytes) / (1 << 20));
    std::printf("%-52s %10.1f MiB (%.1f times the file)\n", "peak with FILE open and its home page shown",
                double(nOpenPeakKiB) / 1024, double(nOpenPeakKiB) * 1024 / qMax<qint64>(1, nFileBytes));
    std::printf("%-52s %10.1f MiB\n", "of which the open file and its window",
                double(nOpenKiB - nBaseKiB) / 1024);
    pWindow.reset();
    CCmnModalHooks::SetGlobal(nullptr);
    return 0;
}
