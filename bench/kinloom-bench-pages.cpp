// Times the pages a reader opens first on a large file: the first home page
// (which builds every enabled index), the home page again, the list of all
// citations, a name index page, a record page (its first visit, which may
// build the gallery its pictures link to, and again), and the record table of
// all individuals sorted by each of its columns.
//
// Usage: kinloom-bench-pages FILE

#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

namespace
{
// Milliseconds for one page, as the viewer makes it: the page state set,
// then the whole document built. The size of the page goes to *pnSize.
double TimePage(CGed& ged, QString const& strPath, int nRepeats, int* pnSize = nullptr)
{
    QElapsedTimer timer;
    timer.start();
    int nSize = 0;
    for (int i = 0; i < nRepeats; ++i)
    {
        ged.SetCurrentPage(strPath);
        nSize = ged.CurrentPageHTML().m_strHtml.size();
    }
    if (pnSize)
        *pnSize = nSize;
    return double(timer.nsecsElapsed()) / 1e6 / nRepeats;
}

void Print(char const* pszWhat, double dMs, int nSize)
{
    std::printf("%-44s %10.1f ms  %9d characters\n", pszWhat, dMs, nSize);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: kinloom-bench-pages FILE\n");
        return 2;
    }
    QString const strFile = QString::fromLocal8Bit(argv[1]);
    CGed ged;
    QElapsedTimer timer;
    timer.start();
    QString const strError = ged.Load(strFile, 0, nullptr);
    if (!strError.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return 1;
    }
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    ged.ResetCaches();
    std::printf("%s: %d records, loaded in %.0f ms\n", argv[1], int(ged.Records().size()),
                double(timer.nsecsElapsed()) / 1e6);

    int nSize = 0;
    double dMs = TimePage(ged, QStringLiteral("/index"), 1, &nSize);
    Print("first home page (builds every index)", dMs, nSize);
    dMs = TimePage(ged, QStringLiteral("/index"), 10, &nSize);
    Print("home page", dMs, nSize);
    // The home page counts the whole-file lists; their pages are written on
    // the first visit.
    dMs = TimePage(ged, QStringLiteral("/ALLSOURCECITATIONS"), 1, &nSize);
    Print("all citations, first visit", dMs, nSize);

    dMs = TimePage(ged, QStringLiteral("/STRING-NAME"), 5, &nSize);
    Print("name index, top page", dMs, nSize);
    QString const strStem = QStringLiteral("/STRING-NAME") + CClassicWebPageQueryArgs(QStringLiteral("nav"), QStringLiteral("s2")).Encode();
    dMs = TimePage(ged, strStem, 5, &nSize);
    Print("name index, first letter", dMs, nSize);

    // An individual from the middle of the file.
    QList<CGedRec*> const& recs = ged.Records();
    QString strXref;
    for (int i = recs.size() / 2; i < recs.size() && strXref.isEmpty(); ++i)
        if (recs.at(i)->Flags() & GEDREC_INDI)
            strXref = recs.at(i)->Xref();
    QString const strRec = QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), strXref).Encode();
    dMs = TimePage(ged, strRec, 1, &nSize);
    Print("record page of an individual, first visit", dMs, nSize);
    dMs = TimePage(ged, strRec, 20, &nSize);
    Print("record page of an individual", dMs, nSize);

    QString const strTable = QStringLiteral("/INDISUMMARY-ALL");
    dMs = TimePage(ged, strTable, 1, &nSize);
    Print("record table, rows built", dMs, nSize);
    double dWorst = 0;
    int nWorstColumn = 0;
    for (int nCol = 0; nCol < 12; ++nCol)
    {
        CClassicWebPageQueryArgs args(QStringLiteral("col"), QString::number(nCol));
        for (char const* pszRev : {"0", "1"})
        {
            args.Set(QStringLiteral("rev"), QLatin1String(pszRev));
            double const d = TimePage(ged, strTable + args.Encode(), 1, &nSize);
            if (d > dWorst)
            {
                dWorst = d;
                nWorstColumn = nCol + 1;
            }
        }
    }
    char szWhat[64];
    std::snprintf(szWhat, sizeof szWhat, "record table sorted, slowest (column %d)", nWorstColumn);
    Print(szWhat, dWorst, nSize);
    return 0;
}
