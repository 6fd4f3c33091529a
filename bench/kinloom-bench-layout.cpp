// Times how long the web view takes to lay out generated pages, apart from
// generating them: each page is built once, then handed to a fresh page of
// the view RUNS times, and each time counts from handing it over to the end
// of its first full layout (the page loaded, its styles applied and its
// boxes placed), on the clock and in processor time of the thread that lays
// out, which other programs on a busy machine disturb less. The view is
// 1400 px wide, or, with --print, as wide as the text on A4 paper with the
// page's print rules in place of its screen rules, as a printer lays it out.
// Prints every run and the medians, per page; exits with 1 when a page could
// not be laid out.
//
//   kinloom-bench-layout [--runs N] [--print] [--columns N]
//                        [--css FILE]... FILE PAGE...
//
// PAGE is a page path such as /ALLSOURCECITATIONS; --columns sets the
// gallery's columns. Each --css names a file whose text takes the place of
// the page's style sheet: with two or more, every run lays the page out once
// with each in turn, so that the style sheets meet the same load. To compare
// two builds, run them alternately.

#include "ged/doc/Ged.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QVector>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace
{
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n");

double ThreadCpuMs()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

double Median(QVector<double> ad)
{
    std::sort(ad.begin(), ad.end());
    return ad.at(ad.size() / 2);
}

// The times of one way of laying a page out.
struct SLayoutRuns
{
    QString strName;
    QString strHtml;
    QVector<double> adMs;
    QVector<double> adCpuMs;
};

// Lays the page out once and notes the milliseconds from handing it to the
// view to its first full layout, on the clock and in processor time; false
// when it did not load.
bool TimeLayout(SLayoutRuns* pRuns, QUrl const& url, int nWidth)
{
    QWebPage page;
    page.setViewportSize(QSize(nWidth, 900));
    // Pictures would be fetched while the clock runs; their boxes have
    // their widths from the style sheet all the same.
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    QEventLoop loop;
    bool fDone = false;
    bool fOK = false;
    QObject::connect(&page, &QWebPage::loadFinished, [&](bool fLoaded) {
        fDone = true;
        fOK = fLoaded;
        loop.quit();
    });
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    QElapsedTimer timer;
    timer.start();
    double const dCpuStart = ThreadCpuMs();
    page.mainFrame()->setHtml(pRuns->strHtml, url);
    // A small page may have loaded before setHtml returns.
    if (!fDone)
        loop.exec();
    // Asking for a box's size lays out whatever is still pending.
    page.mainFrame()->evaluateJavaScript(QStringLiteral("document.body.offsetHeight"));
    if (!fOK)
        return false;
    pRuns->adMs.append(double(timer.nsecsElapsed()) / 1e6);
    pRuns->adCpuMs.append(ThreadCpuMs() - dCpuStart);
    return true;
}

// The page with its first style sheet, the generated one, replaced.
QString WithStyleSheet(QString const& strHtml, QString const& strCss)
{
    int const nOpen = strHtml.indexOf(QLatin1String("<style"));
    int const nStart = nOpen < 0 ? -1 : strHtml.indexOf(QLatin1Char('>'), nOpen) + 1;
    int const nEnd = nStart <= 0 ? -1 : strHtml.indexOf(QLatin1String("</style>"), nStart);
    if (nEnd < 0)
        return strHtml;
    return strHtml.left(nStart) + strCss + strHtml.mid(nEnd);
}

// Print rules in place of screen rules.
QString WithPrintRulesOnScreen(QString strHtml)
{
    strHtml.replace(QLatin1String("@media screen"), QLatin1String("@media none"));
    strHtml.replace(QLatin1String("@media print"), QLatin1String("@media screen"));
    return strHtml.replace(QLatin1String("@media none"), QLatin1String("@media print"));
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList asArgs = app.arguments().mid(1);
    int nRuns = 5;
    int nColumns = 0;
    bool fPrint = false;
    QStringList asStyles;
    while (!asArgs.isEmpty() && asArgs.first().startsWith(QLatin1String("--")))
    {
        QString const strOption = asArgs.takeFirst();
        if (strOption == QLatin1String("--print"))
            fPrint = true;
        else if (strOption == QLatin1String("--runs") && !asArgs.isEmpty())
            nRuns = qMax(1, asArgs.takeFirst().toInt());
        else if (strOption == QLatin1String("--columns") && !asArgs.isEmpty())
            nColumns = asArgs.takeFirst().toInt();
        else if (strOption == QLatin1String("--css") && !asArgs.isEmpty())
            asStyles.append(asArgs.takeFirst());
        else
            asArgs.clear();
    }
    if (asArgs.size() < 2)
    {
        std::fprintf(stderr, "usage: kinloom-bench-layout [--runs N] [--print] [--columns N] [--css FILE]... "
                             "FILE PAGE...\n");
        return 2;
    }
    QStringList asStyleTexts;
    for (QString const& strStyle : qAsConst(asStyles))
    {
        QFile file(strStyle);
        if (!file.open(QIODevice::ReadOnly))
        {
            std::fprintf(stderr, "%s cannot be read\n", qPrintable(strStyle));
            return 1;
        }
        asStyleTexts.append(QString::fromUtf8(file.readAll()));
    }

    CGed ged;
    QString const strError = ged.Load(asArgs.at(0), 0, nullptr);
    if (!strError.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    if (nColumns > 0)
        ged.m_miscStyles.m_nGalleryColumns = nColumns;
    ged.ResetCaches();
    // The width of the text on A4 paper with margins of 1 cm, at the 96
    // pixels per inch by which the view lays a page out for the printer.
    int const nWidth = fPrint ? 718 : 1400;

    bool fFailed = false;
    for (QString const& strPage : asArgs.mid(1))
    {
        if (!ged.SetCurrentPage(strPage))
        {
            std::printf("%s: no such page\n", qPrintable(strPage));
            fFailed = true;
            continue;
        }
        QString const strHtml = s_strDocType + ged.CurrentPageHTML().m_strHtml;
        // The print rules take the place of the screen rules after the style
        // sheet has been put in.
        auto const laidOut = [fPrint](QString const& strPageHtml) {
            return fPrint ? WithPrintRulesOnScreen(strPageHtml) : strPageHtml;
        };
        QVector<SLayoutRuns> ways;
        if (asStyles.isEmpty())
            ways.append({QStringLiteral("its own style sheet"), laidOut(strHtml), {}, {}});
        for (int i = 0; i < asStyles.size(); ++i)
            ways.append({asStyles.at(i), laidOut(WithStyleSheet(strHtml, asStyleTexts.at(i))), {}, {}});
        std::printf("%s, %d characters: ms (processor ms)\n", qPrintable(strPage), int(strHtml.size()));
        std::fflush(stdout);
        QUrl const url(QStringLiteral("myp://myp") + strPage);
        for (int i = 0; i < nRuns; ++i)
            for (SLayoutRuns& way : ways)
                if (!TimeLayout(&way, url, nWidth))
                {
                    std::fprintf(stderr, "%s did not load\n", qPrintable(strPage));
                    fFailed = true;
                }
        for (SLayoutRuns const& way : qAsConst(ways))
        {
            if (way.adMs.isEmpty())
                continue;
            std::printf("  %-40s", qPrintable(way.strName));
            for (int i = 0; i < way.adMs.size(); ++i)
                std::printf(" %.0f (%.0f)", way.adMs.at(i), way.adCpuMs.at(i));
            std::printf("  median %.0f (%.0f)\n", Median(way.adMs), Median(way.adCpuMs));
        }
        std::fflush(stdout);
    }
    return fFailed ? 1 : 0;
}
