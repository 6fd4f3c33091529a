// Time to generate the record page of an individual with 200 events of
// three citations each, on the overview, events and chronology tabs; then the
// worst case of footnotes: every citation with a note of its own, every source
// with a note record that cites the source again, every reference style set
// to footnotes, so that completion follows notes, sources and records.
//
// Usage: kinloom-bench-recpage [repeats]

#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/settings/RefsStyles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace
{
// Builds the test file in memory: one man with a birth, nEvents events, a death and a wife in
// family F1, plus five sources S1 to S5. Event tags cycle over eight kinds, and only OCCU carries
// a value. Dates run four to a year, so 200 events span 1820 to 1869.
QByteArray BenchFile(int nEvents, int nCitations, bool fWorstCase)
{
    static char const* const s_apszTags[] = {"RESI", "CENS", "OCCU", "EVEN", "EDUC", "GRAD", "RETI", "PROP"};
    QByteArray ab;
    ab += "0 HEAD\n1 SOUR KINLOOMBENCH\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n";
    ab += "0 @I1@ INDI\n1 NAME John /Bench/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1800\n2 PLAC Leeds, Yorkshire, England\n";
    for (int i = 0; i < nEvents; ++i)
    {
        ab += "1 " + QByteArray(s_apszTags[i % 8]) + (i % 8 == 2 ? " Weaver\n" : "\n");
        ab += "2 DATE " + QByteArray::number(1 + i % 28) + " MAR " + QByteArray::number(1820 + i / 4) + "\n";
        ab += "2 PLAC Town " + QByteArray::number(i % 17) + ", County, Country\n";
        for (int c = 0; c < nCitations; ++c)
        {
            // Citations cycle over the five sources by (i + c) % 5. Each PAGE number i *
            // nCitations + c is unique: 0 to 599 for 200 events of 3 citations.
            ab += "2 SOUR @S" + QByteArray::number(1 + (i + c) % 5) + "@\n";
            ab += "3 PAGE p. " + QByteArray::number(i * nCitations + c) + "\n";
            if (fWorstCase)
                ab += "3 NOTE Read at the archive, entry " + QByteArray::number(i * nCitations + c) + "\n";
        }
    }
    ab += "1 DEAT\n2 DATE 1 JAN 1890\n1 FAMS @F1@\n";
    ab += "0 @I2@ INDI\n1 NAME Mary /Bench/\n1 SEX F\n1 FAMS @F1@\n";
    ab += "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 MARR\n2 DATE 1825\n";
    for (int s = 1; s <= 5; ++s)
    {
        QByteArray const n = QByteArray::number(s);
        ab += "0 @S" + n + "@ SOUR\n1 TITL Register " + n + "\n";
        // In the worst case each source links to its own note record, which cites that same source
        // again, so following references from a source leads back to it.
        if (fWorstCase)
            ab += "1 NOTE @N" + n + "@\n0 @N" + n + "@ NOTE About register " + n + "\n1 SOUR @S" + n + "@\n";
    }
    ab += "0 TRLR\n";
    return ab;
}

// Milliseconds per page, as the viewer makes it: the page state set, then
// the page built.
double TimePage(CGed& ged, CGedRec const* pRec, QString const& strTab, int nRepeats, int* pnSize)
{
    // The path is /REC followed by the encoded query, which holds the record's id and, unless
    // strTab is empty, the tab.
    CClassicWebPageQueryArgs args(QStringLiteral("id"), pRec->Xref());
    if (!strTab.isEmpty())
        args.Add(QStringLiteral("tab"), strTab);
    QString const strPath = QStringLiteral("/REC") + args.Encode();
    // One build outside the timer records the page size and keeps the first build's cost out of
    // the average.
    ged.SetCurrentPage(strPath);
    *pnSize = pRec->PageHTML().m_strHtml.size();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < nRepeats; ++i)
    {
        ged.SetCurrentPage(strPath);
        pRec->PageHTML();
    }
    // Elapsed nanoseconds divided by 1e6 give milliseconds, which are then divided by the repeats;
    // main keeps nRepeats at least 1.
    return double(timer.nsecsElapsed()) / 1e6 / nRepeats;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // A non-numeric or non-positive argument makes atoi give 0 or less, which is raised to 1.
    int const nRepeats = argc > 1 ? qMax(1, atoi(argv[1])) : 50;
    QTemporaryDir dir;
    // Two passes, plain and then worst case, each with its own file and its own freshly loaded
    // document.
    for (bool const fWorstCase : {false, true})
    {
        QString const strPath = dir.filePath(fWorstCase ? QStringLiteral("bench-recpage-worst.ged")
                                                        : QStringLiteral("bench-recpage.ged"));
        QFile file(strPath);
        // QFile::write returns -1 on failure, and that counts as a failed write.
        if (!file.open(QIODevice::WriteOnly) || file.write(BenchFile(200, 3, fWorstCase)) < 0)
        {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(strPath));
            return 1;
        }
        file.close();
        CGed ged;
        QString const strError = ged.Load(strPath, 0, nullptr);
        CGedRec const* pIndi = ged.FindRec(QStringLiteral("I1"), GEDREC_INDI);
        if (!strError.isEmpty() || !pIndi)
        {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(strError));
            return 1;
        }
        ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
        ged.m_recordTabs.m_uFlags = 0x1fff;
        // Only the worst case switches notes, multimedia links and citations to footnotes at every
        // level and embeds indirect records and their links.
        if (fWorstCase)
            for (CRefsStyles* pStyles :
                 {&ged.m_noteStructureStyles, &ged.m_multimediaLinkStyles, &ged.m_sourceCitationStyles})
            {
                pStyles->m_eRecordLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
                pStyles->m_eFieldLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
                pStyles->m_eFootnoteLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
                pStyles->m_bEmbedIndirectRecords = true;
                pStyles->m_bEmbedIndirectRecordLinks = true;
            }
        std::printf("individual page, 200 events of 3 citations each%s, %d repeats\n",
                    fWorstCase ? ", worst-case footnotes" : "", nRepeats);
        // An empty tab string adds no tab argument and is printed as the overview tab.
        for (QString const& strTab : {QString(), QStringLiteral("events"), QStringLiteral("chronology")})
        {
            int nSize = 0;
            double const dMs = TimePage(ged, pIndi, strTab, nRepeats, &nSize);
            std::printf("  tab %-12s %8.2f ms per page (%d characters)\n",
                        strTab.isEmpty() ? "overview" : qPrintable(strTab), dMs, nSize);
        }
    }
    return 0;
}
