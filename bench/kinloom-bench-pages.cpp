// Times the pages a reader opens first on a large file: the first home page
// (which builds every enabled index), the home page again, a name index page,
// the record pages of an individual with pictures and of one without (their
// first visit, which may build the gallery the pictures link to, and again),
// the lists of all citations, notes and multimedia, the gallery, and the
// record table of all individuals sorted by each of its columns.
//
// Each first visit that could share its work with another one is made on a
// fresh load of the file, after the home page: the whole-file lists and the
// gallery are all built from one walk over the file.
//
// Usage: kinloom-bench-pages FILE

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>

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
    std::printf("%-52s %10.1f ms  %9d characters\n", pszWhat, dMs, nSize);
    std::fflush(stdout);
}

// The file loaded with the default main menu, and its first home page
// built; null when it cannot be read.
std::unique_ptr<CGed> LoadWithHomePage(QString const& strFile, bool fPrint)
{
    std::unique_ptr<CGed> pGed(new CGed);
    QElapsedTimer timer;
    timer.start();
    QString const strError = pGed->Load(strFile, 0, nullptr);
    if (!strError.isEmpty())
    {
        std::fprintf(stderr, "%s\n", qPrintable(strError));
        return nullptr;
    }
    GedSetDefaultMainMenuItems(pGed->m_mainMenuItems);
    pGed->ResetCaches();
    double const dLoad = double(timer.nsecsElapsed()) / 1e6;
    int nSize = 0;
    double const dHome = TimePage(*pGed, QStringLiteral("/index"), 1, &nSize);
    if (fPrint)
    {
        std::printf("%s: %d records, loaded in %.0f ms\n", qPrintable(strFile), int(pGed->Records().size()), dLoad);
        Print("first home page (builds every index)", dHome, nSize);
    }
    return pGed;
}

QString RecordPath(QString const& strXref)
{
    return QStringLiteral("/REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), strXref).Encode();
}

// An individual from the middle of the file on, with multimedia links of its
// own or without any, as the file text says.
QString MiddleIndividual(CGed const& ged, bool fWithPictures)
{
    QList<CGedRec*> const& recs = ged.Records();
    for (int i = recs.size() / 2; i < recs.size(); ++i)
    {
        CGedRec const* pRec = recs.at(i);
        if ((pRec->Flags() & GEDREC_INDI) && pRec->Node()
            && (pRec->Node()->FindChild(QStringLiteral("OBJE")) != nullptr) == fWithPictures)
            return pRec->Xref();
    }
    return QString();
}

// A first visit on a fresh load, after the home page.
void TimeFirstVisit(QString const& strFile, char const* pszWhat, QString const& strPath)
{
    std::unique_ptr<CGed> const pGed = LoadWithHomePage(strFile, false);
    if (!pGed)
        return;
    int nSize = 0;
    double const dMs = TimePage(*pGed, strPath, 1, &nSize);
    Print(pszWhat, dMs, nSize);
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
    std::unique_ptr<CGed> pGed = LoadWithHomePage(strFile, true);
    if (!pGed)
        return 1;
    CGed& ged = *pGed;
    int nSize = 0;

    // The first page after the home page; it shares no work with the
    // whole-file pages.
    QString const strPlainXref = MiddleIndividual(ged, false);
    QString const strPicturesXref = MiddleIndividual(ged, true);
    std::printf("individuals without and with pictures: %s, %s\n", qPrintable(strPlainXref),
                qPrintable(strPicturesXref));
    QString const strPlain = RecordPath(strPlainXref);
    double dMs = TimePage(ged, strPlain, 1, &nSize);
    Print("record page, individual without pictures, first", dMs, nSize);
    dMs = TimePage(ged, strPlain, 20, &nSize);
    Print("record page, individual without pictures", dMs, nSize);

    dMs = TimePage(ged, QStringLiteral("/index"), 10, &nSize);
    Print("home page", dMs, nSize);

    dMs = TimePage(ged, QStringLiteral("/STRING-NAME"), 5, &nSize);
    Print("name index, top page", dMs, nSize);
    QString const strStem = QStringLiteral("/STRING-NAME") + CClassicWebPageQueryArgs(QStringLiteral("nav"), QStringLiteral("s2")).Encode();
    dMs = TimePage(ged, strStem, 5, &nSize);
    Print("name index, first letter", dMs, nSize);

    pGed.reset();

    // The record table, first after the home page, then sorted by each column.
    pGed = LoadWithHomePage(strFile, false);
    if (!pGed)
        return 1;
    QString const strTable = QStringLiteral("/INDISUMMARY-ALL");
    dMs = TimePage(*pGed, strTable, 1, &nSize);
    Print("record table, rows built", dMs, nSize);
    double dWorst = 0;
    int nWorstColumn = 0;
    for (int nCol = 0; nCol < 12; ++nCol)
    {
        CClassicWebPageQueryArgs args(QStringLiteral("col"), QString::number(nCol));
        for (char const* pszRev : {"0", "1"})
        {
            args.Set(QStringLiteral("rev"), QLatin1String(pszRev));
            double const d = TimePage(*pGed, strTable + args.Encode(), 1, &nSize);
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
    QString const strPictures = RecordPath(strPicturesXref);
    pGed.reset();

    // The whole-file lists and the gallery share one walk over the file.
    TimeFirstVisit(strFile, "all citations, first visit", QStringLiteral("/ALLSOURCECITATIONS"));
    TimeFirstVisit(strFile, "all notes, first visit", QStringLiteral("/ALLNOTESTRUCTURES"));
    TimeFirstVisit(strFile, "all multimedia, first visit", QStringLiteral("/ALLMULTIMEDIALINKS"));
    TimeFirstVisit(strFile, "gallery, first visit", QStringLiteral("/GALLERY"));

    // Its pictures link to the gallery.
    pGed = LoadWithHomePage(strFile, false);
    if (!pGed)
        return 1;
    dMs = TimePage(*pGed, strPictures, 1, &nSize);
    Print("record page, individual with pictures, first", dMs, nSize);
    dMs = TimePage(*pGed, strPictures, 20, &nSize);
    Print("record page, individual with pictures", dMs, nSize);
    pGed.reset();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-52s %10.0f MB\n", "peak memory", double(usage.ru_maxrss) / 1024);
    return 0;
}
