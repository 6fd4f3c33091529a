// Builds the pages that grow with the file, one after another on one loaded
// document, and prints for each its size in characters, the time to build it
// and the memory it took at its peak: while it was built, and with the copy
// the view is handed (the page as UTF-8 bytes). The view's own memory for a
// page, some 40 bytes a character, comes on top; the page size limit is
// chosen from these figures.
//
//   kinloom-bench-wholefile FILE [PAGE...]
//
// PAGE is a page path such as /INDISUMMARY-ALL; without any, the record
// table, the lists of all citations, notes and multimedia, the gallery, the
// GEDCOM text and the index pages of the default main menu.

#include "BenchProcess.h"
#include "ged/doc/Ged.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList const asArgs = app.arguments();
    if (asArgs.size() < 2)
    {
        std::fprintf(stderr, "usage: kinloom-bench-wholefile FILE [PAGE...]\n");
        return 2;
    }
    QStringList asPages = asArgs.mid(2);
    if (asPages.isEmpty())
        asPages = QStringList{"/INDISUMMARY-ALL", "/ALLSOURCECITATIONS", "/ALLNOTESTRUCTURES", "/ALLMULTIMEDIALINKS",
                              "/GALLERY",         "/GEDCOMTEXT",         "/STRING-NAME",       "/STRING-ALLPLACES",
                              "/DATE-BIRTH",      "/DATE-ALL"};

    QElapsedTimer timer;
    timer.start();
    CGed ged;
    QString const strError = ged.Load(asArgs.at(1), 0, nullptr);
    if (!strError.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    // Every record shows its GEDCOM text, so that the text page has them all.
    ged.m_recordTabs.m_uFlags = 0x1fff;
    ged.ResetCaches();
    ged.SetCurrentPage(QStringLiteral("/index"));
    ged.CurrentPageHTML();
    std::printf("%s: %d records, loaded with its home page in %.1f s, %ld MB; pages stop at %d characters\n",
                qPrintable(asArgs.at(1)), int(ged.Records().size()), timer.nsecsElapsed() / 1e9,
                BenchStatusKiB("VmRSS:") / 1024, CGed::s_nMaxPageChars);
    std::fflush(stdout);

    for (QString const& strPage : qAsConst(asPages))
    {
        ged.ResetCaches();
        long const nBeforeKiB = BenchStatusKiB("VmRSS:");
        BenchResetPeak();
        timer.restart();
        if (!ged.SetCurrentPage(strPage))
        {
            std::printf("%-24s no such page\n", qPrintable(strPage));
            continue;
        }
        QString strHtml = ged.CurrentPageHTML().m_strHtml;
        double const dSeconds = timer.nsecsElapsed() / 1e9;
        long const nBuiltKiB = BenchStatusKiB("VmHWM:");
        QByteArray const abServed = strHtml.toUtf8();
        long const nServedKiB = BenchStatusKiB("VmHWM:");
        bool const fStops = strHtml.contains(QLatin1String("too large to show"));
        std::printf("%-24s %11d characters%s %7.1f s  peak +%5ld MB built, +%5ld MB handed to the view\n",
                    qPrintable(strPage), int(strHtml.size()), fStops ? " (stops)" : "        ", dSeconds,
                    (nBuiltKiB - nBeforeKiB) / 1024, (nServedKiB - nBeforeKiB) / 1024);
        std::fflush(stdout);
    }
    return 0;
}
