// Times the chart tabs and a descendants report on a GEDCOM file (normally
// the 200,000-individual synthetic file).
//
//   kinloom-bench-charts FILE [REPEATS]

#include "ged/charts/GedReportList.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/ReportStackElt.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <functional>

namespace {

// Median milliseconds of the runs; the document's caches are reset before
// each so every run builds its chart from the records.
double MedianMs(CGed& ged, int nRepeats, std::function<void()> const& run)
{
    // The caller must pass at least 1 for nRepeats, or times.at() has nothing to read; main clamps
    // REPEATS to 1 or more. After sorting, index size/2 picks the middle run: with 5 runs it is
    // index 2, and with 4 runs it is index 2, the upper of the two middle values.
    QList<double> times;
    for (int i = 0; i < nRepeats; ++i)
    {
        // The caches are reset before the timer starts, so the cost of the reset is never counted
        // in a run.
        for (CGedRec* pRec : ged.Records())
            pRec->ResetCaches();
        QElapsedTimer timer;
        timer.start();
        run();
        // Nanoseconds are turned into fractional milliseconds to keep resolution below one
        // millisecond; for example, 2,500,000 ns becomes 2.5 ms.
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

// The whole page of a record's tab, as the viewer asks for it.
double TabPageMs(CGed& ged, int nRepeats, CGedRec const* pRec, QString const& strTab, int* pnSize)
{
    // The request names the record by its xref under "id" and the tab under "tab", and the encoded
    // arguments follow "/REC".
    CClassicWebPageQueryArgs args(QStringLiteral("id"), pRec->Xref());
    args.Add(QStringLiteral("tab"), strTab);
    const QString strPath = QStringLiteral("/REC") + args.Encode();
    return MedianMs(ged, nRepeats, [&] {
        // Setting the page inside the timed lambda counts the page lookup as well as the HTML.
        // Every run rewrites *pnSize, so the caller sees the size from the last run.
        ged.SetCurrentPage(strPath);
        *pnSize = ged.CurrentPageHTML().m_strHtml.size();
    });
}

// A founder: no parents, and the most descendants within a few generations
// among the first candidates.
CGedIndiRec const* Founder(CGed const& ged)
{
    CGedIndiRec const* pBest = nullptr;
    // Starting at -1 means the first candidate that passes the filters always becomes pBest, even
    // when it lists no one.
    int nBest = -1;
    int nTried = 0;
    for (CGedRec const* pRec : ged.Records())
    {
        if (!(pRec->Flags() & GEDREC_INDI))
            continue;
        auto pIndi = static_cast<CGedIndiRec const*>(pRec);
        // Someone with a parent family is not a founder, and someone with no spouse family has no
        // descendants to chart.
        if (!pIndi->FamiliesAsChild().isEmpty() || pIndi->FamiliesAsSpouse().isEmpty())
            continue;
        CReport report;
        report.m_eType = EReportType::Descendants;
        // Four generations keep each trial cheap, since up to 50 of these lists are built.
        report.m_nGens = 4;
        CGedReportList list;
        list.Build(ged, report, pIndi);
        // The strict comparison keeps the earliest candidate when two lists are the same size.
        if (list.m_aIndividuals.size() > nBest)
        {
            nBest = list.m_aIndividuals.size();
            pBest = pIndi;
        }
        // Only individuals that passed the filters are counted. If no individual qualifies, the
        // loop ends and nullptr is returned.
        if (++nTried == 50)
            break;
    }
    return pBest;
}

// Someone with parents and a spouse family, for the pedigree and family tabs.
CGedIndiRec const* Middle(CGed const& ged)
{
    for (CGedRec const* pRec : ged.Records())
        if (pRec->Flags() & GEDREC_INDI)
        {
            auto pIndi = static_cast<CGedIndiRec const*>(pRec);
            // Parent families are cached before BirthParentsFamily is consulted on the same
            // record.
            pIndi->CacheParentFamilies();
            if (pIndi->BirthParentsFamily() && !pIndi->FamiliesAsSpouse().isEmpty())
                return pIndi;
        }
    return nullptr;
}

// A father of nChildren children, sons and daughters by turns, each with a
// birth date.
QByteArray ManyChildren(int nChildren)
{
    // The father's record and the family's opening lines are started apart. CHIL lines gather in
    // abFam, so the FAM record follows every child's INDI record before TRLR.
    QByteArray ab = "0 HEAD\n1 CHAR UTF-8\n0 @P@ INDI\n1 NAME Pa /Many/\n1 SEX M\n1 FAMS @F@\n";
    QByteArray abFam = "0 @F@ FAM\n1 HUSB @P@\n";
    for (int i = 1; i <= nChildren; ++i)
    {
        const QByteArray n = QByteArray::number(i);
        // Odd i gives a son and even i a daughter. The day is 1 + i % 28 and the year is 1800 + (i
        // / 28) % 200, so i = 30 gives 3 JAN 1801, with days kept within 1 to 28.
        ab += "0 @C" + n + "@ INDI\n1 NAME Child" + n + " /Many/\n1 SEX " + (i % 2 ? "M" : "F") + "\n1 BIRT\n2 DATE "
              + QByteArray::number(1 + i % 28) + " JAN " + QByteArray::number(1800 + i / 28 % 200) + "\n1 FAMC @F@\n";
        abFam += "1 CHIL @C" + n + "@\n";
    }
    return ab + abFam + "0 TRLR\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    if (argc < 2)
    {
        out << "usage: kinloom-bench-charts FILE [REPEATS]\n";
        return 2;
    }
    // A REPEATS value that is not a number reads as 0 and is raised to 1. Without the argument, 5
    // runs are made.
    const int nRepeats = argc > 2 ? std::max(1, QString::fromLocal8Bit(argv[2]).toInt()) : 5;
    CGed ged;
    QElapsedTimer timer;
    timer.start();
    // The timer started just before this call, so the figure printed is load time only, in
    // milliseconds.
    const QString strError = ged.Load(QString::fromLocal8Bit(argv[1]), 0, nullptr);
    if (!strError.isEmpty())
    {
        out << "load failed: " << strError << "\n";
        return 1;
    }
    out << "loaded " << ged.Records().size() << " records in " << timer.elapsed() << " ms\n";

    CGedIndiRec const* pMiddle = Middle(ged);
    CGedIndiRec const* pFounder = Founder(ged);
    // Both the pedigree and family tabs and the descendants tab need their subject, so either
    // search failing ends the run with status 1.
    if (!pMiddle || !pFounder)
    {
        out << "the file has no family to chart\n";
        return 1;
    }
    const CFormatter formatter(&ged);
    // Middle only returns someone whose FamiliesAsSpouse is non-empty, so first() has an entry;
    // its .first is the family record.
    CGedFamRec const* pFam = pMiddle->FamiliesAsSpouse().first().first;
    // These three calls build the tab HTML alone. The whole-page timings below add the page around
    // it.
    out << "pedigree chart tab:      " << MedianMs(ged, nRepeats, [&] { pMiddle->PedigreeTabHTML(ERefsFlags(), formatter); })
        << " ms\n";
    out << "family chart tab:        " << MedianMs(ged, nRepeats, [&] { pFam->FamilyChartTabHTML(ERefsFlags(), formatter); })
        << " ms\n";
    out << "descendants chart tab:   "
        << MedianMs(ged, nRepeats, [&] { pFounder->DescendantsTabHTML(ERefsFlags(), formatter); }) << " ms\n";
    struct STab
    {
        CGedRec const* pRec;
        char const* pszTab;
        char const* pszWhat;
    };
    // Each entry pairs a record with the value sent as "tab" and the label printed.
    const STab aTabs[] = {
        {pMiddle, "pedigree", "individual's pedigree"},
        {pMiddle, "famchild", "individual's parents"},
        {pMiddle, "famspouse", "individual's families"},
        {pFounder, "descchart", "founder's descendants"},
        {pMiddle, "chronology", "individual's chronology"},
        {pFam, "famchart", "family's family chart"},
        {pFam, "pedigree", "family's pedigree"},
        {pFam, "descchart", "family's descendants"},
        {pFam, "chronology", "family's chronology"},
    };
    for (STab const& tab : aTabs)
    {
        int nSize = 0;
        const double dMs = TabPageMs(ged, nRepeats, tab.pRec, QString::fromLatin1(tab.pszTab), &nSize);
        out << "whole page, " << tab.pszWhat << " tab: " << dMs << " ms (" << nSize << " characters)\n";
    }

    CReport report;
    report.m_eType = EReportType::Descendants;
    // This timing builds only the list of individuals and their Henry numbers, with no HTML.
    report.m_nGens = 10;
    report.m_eDescendantNumbering = EReportDescendantNumbering::Henry;
    int nListed = 0;
    const double dReport = MedianMs(ged, nRepeats, [&] {
        CGedReportList list;
        list.Build(ged, report, pFounder);
        nListed = list.m_aIndividuals.size();
    });
    out << "descendants report, 10 generations (" << nListed << " listed), individuals and numbers: " << dReport
        << " ms\n";
    const QString strReportPath =
        QStringLiteral("/REPORT") + CClassicWebPageQueryArgs(QStringLiteral("report"), QStringLiteral("0")).Encode();
    // The report as the viewer shows it: the first of the file's reports.
    report.m_strTitle = QStringLiteral("Descendants");
    report.m_strID = pFounder->Xref();
    report.m_eNarrativeKind = EReportNarrativeKind::Normal;
    report.m_eFootnotesKind = EReportFootnotesKind::CombinedForAllIndividuals;
    // pElt is kept so that its settings can be replaced later. The same reportPage lambda then
    // renders the changed report.
    auto pElt = new CReportStackElt(QStringLiteral("Report 1"), report);
    ged.m_reports.Add(pElt);
    int nBytes = 0;
    // The path asks for report "0", and the rendered length is left in nBytes for the line printed
    // after the timing.
    auto reportPage = [&] {
        ged.SetCurrentPage(strReportPath);
        nBytes = ged.CurrentPageHTML().m_strHtml.size();
    };
    const double dPage = MedianMs(ged, nRepeats, reportPage);
    out << "descendants report page, 10 generations with narratives and footnotes (" << nBytes
        << " characters): " << dPage << " ms\n";
    // Every section as well, over 4 generations: chronology, tables and the
    // four charts of each person.
    report.m_nGens = 4;
    report.m_fIncludeChronology = report.m_fIncludeEvents = report.m_fIncludeAttributes = true;
    report.m_fIncludeFamilyChartAsAChild = report.m_fIncludeFamilyChartsAsASpouse = true;
    report.m_fIncludePedigreeChart = report.m_fIncludeDescendantsChart = true;
    // report is a separate object, so the changes reach the shown page only once they are copied
    // into the element.
    pElt->m_settings = report;
    const double dFull = MedianMs(ged, nRepeats, reportPage);
    out << "descendants report page, 4 generations with every section and chart (" << nBytes << " characters): " << dFull << " ms\n";

    // Each child's narrative tells its place among its siblings.
    const int nChildren = 10000;
    // Both the folder and the file written into it are removed when dir is destroyed at the end of
    // main.
    QTemporaryDir dir;
    const QString strFamilyPath = dir.filePath(QStringLiteral("many-children.ged"));
    QFile file(strFamilyPath);
    // QFile::write returns -1 on failure, and the flush makes sure the bytes reach the file before
    // it is loaded.
    if (!file.open(QIODevice::WriteOnly) || file.write(ManyChildren(nChildren)) < 0 || !file.flush())
    {
        out << "cannot write " << strFamilyPath << "\n";
        return 1;
    }
    file.close();
    CGed family;
    const QString strFamilyError = family.Load(strFamilyPath, 0, nullptr);
    if (!strFamilyError.isEmpty())
    {
        out << "load failed: " << strFamilyError << "\n";
        return 1;
    }
    CReport familyReport;
    familyReport.m_eType = EReportType::Descendants;
    // Two generations cover the father and his children.
    familyReport.m_nGens = 2;
    familyReport.m_strTitle = QStringLiteral("Descendants");
    // "P" is the xref that ManyChildren gives the father.
    familyReport.m_strID = QStringLiteral("P");
    family.m_reports.Add(new CReportStackElt(QStringLiteral("Report 1"), familyReport));
    // The second document holds only this report, so strReportPath's report "0" refers to it. Its
    // caches, not those of ged, are reset before each run.
    const double dFamily = MedianMs(family, nRepeats, [&] {
        family.SetCurrentPage(strReportPath);
        nBytes = family.CurrentPageHTML().m_strHtml.size();
    });
    out << "descendants report page of a father of " << nChildren << " children (" << nBytes
        << " characters): " << dFamily << " ms\n";
    return 0;
}
