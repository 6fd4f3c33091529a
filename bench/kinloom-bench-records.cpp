// Times the individuals' cached lists, names and dates on a large synthetic
// file, and a walk of all descendants of its founder over 99 generations.
//
//   kinloom-bench-records [INDIVIDUALS | FILE.ged]      (default 200000)
//
// With a number the program writes its own tree (every individual descends
// from one founder); with a file (for example one from kinloom-gen) it loads
// that file and walks from its first individual.

#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <ctime>

namespace
{
// CPU time of this thread in milliseconds: on a busy machine the wall-clock
// figures also count the time spent waiting for a processor.
qint64 ThreadCpuMs()
{
    // Fills ts with the CPU time this thread has used so far and folds seconds and nanoseconds
    // into whole milliseconds, dropping any remainder below one millisecond.
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Founder couple, then each generation's couples are a child of the
// generation before married to a newcomer, until 99 generations hold the
// requested number of individuals. Every child descends from the founder.
QString WriteTree(QString const& strPath, int nIndividuals)
{
    // Returns an empty string on success and the file's error text otherwise; main tests the
    // result with isEmpty.
    QFile file(strPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return file.errorString();
    QTextStream out(&file);
    out << "0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n";
    int const nGenerations = 99;
    // nWidth caps the couples in one generation: 200000 / (2 * 99) = 1010. Generations grow
    // threefold from the founder couple (1, 3, 9, 27, 81, 243, 729) and from the eighth on hold
    // 1010 couples, so the default writes 1093 + 92 * 1010 = 94013 couples, 188026 individuals.
    // Very small counts still give a width of 1.
    int const nWidth = qMax(1, nIndividuals / (2 * nGenerations));
    int nNextIndi = 0;
    int nNextFam = 0;
    // Writes one INDI record, where an nFamc or nFams of -1 leaves out that link line. Names,
    // birth days and places are derived from the id, so at most 997 surnames and 101 towns recur
    // across the file.
    auto indi = [&](int nId, int nYear, int nFamc, int nFams, bool fMale) {
        out << "0 @I" << nId << "@ INDI\n1 NAME Given" << nId << " /Surname" << (nId % 997) << "/\n";
        out << "1 SEX " << (fMale ? "M" : "F") << "\n1 BIRT\n2 DATE " << (1 + nId % 28) << " JAN " << nYear
            << "\n2 PLAC Town" << (nId % 101) << ", County" << (nId % 13) << ", Country\n";
        // Every third individual gets a death year 70 years after the birth year.
        if (nId % 3 == 0)
            out << "1 DEAT\n2 DATE " << (nYear + 70) << "\n";
        if (nFamc >= 0)
            out << "1 FAMC @F" << nFamc << "@\n";
        if (nFams >= 0)
            out << "1 FAMS @F" << nFams << "@\n";
    };
    QVector<int> husbands;
    QVector<int> wives;
    // Runs parallel to husbands and holds the family each husband was born into, -1 for the
    // founder, so his FAMC line points back one generation. Wives are newcomers and never get a
    // FAMC line.
    QVector<int> parentFamilyOfHusband;
    // Generation 0: the founders.
    husbands.append(nNextIndi++);
    wives.append(nNextIndi++);
    parentFamilyOfHusband.append(-1);
    for (int g = 0; g < nGenerations; ++g) {
        // Generations are 25 years apart: generation 0 is born in 1000, generation 98 in 3450.
        // Marriages are dated 22 years after the couple's birth year.
        int const nYear = 1000 + 25 * g;
        QVector<int> fams;
        for (int i = 0; i < husbands.size(); ++i) {
            int const nFam = nNextFam++;
            fams.append(nFam);
            indi(husbands.at(i), nYear, parentFamilyOfHusband.at(i), nFam, true);
            indi(wives.at(i), nYear, -1, nFam, false);
        }
        // The last generation gets no children, so the loop ends with exactly 99 generations
        // written.
        int const nNext = g + 1 < nGenerations ? qMin(nWidth, fams.size() * 3) : 0;
        QVector<int> nextHusbands;
        QVector<int> nextWives;
        QVector<int> nextParents;
        QVector<QVector<int> > famChildren(fams.size());
        for (int i = 0; i < nNext; ++i) {
            // Children go round-robin over this generation's families: 3 families and 9 children
            // give each family 3, and once the width is reached each family gets one child.
            int const nParentIndex = i % fams.size();
            nextHusbands.append(nNextIndi++);
            nextWives.append(nNextIndi++);
            nextParents.append(fams.at(nParentIndex));
            famChildren[nParentIndex].append(nextHusbands.last());
        }
        // Each FAM record follows the INDI records of its couple and lists the children chosen
        // just above, whose own INDI records are written in the next pass.
        for (int i = 0; i < fams.size(); ++i) {
            out << "0 @F" << fams.at(i) << "@ FAM\n1 HUSB @I" << husbands.at(i) << "@\n1 WIFE @I" << wives.at(i)
                << "@\n1 MARR\n2 DATE " << (nYear + 22) << "\n";
            for (int nChild : famChildren.at(i))
                out << "1 CHIL @I" << nChild << "@\n";
        }
        husbands = nextHusbands;
        wives = nextWives;
        parentFamilyOfHusband = nextParents;
    }
    out << "0 TRLR\n";
    out.flush();
    return file.error() == QFile::NoError ? QString() : file.errorString();
}
}

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    // With no argument the default count is used. An argument that parses as an integer is taken
    // as a count, and anything else is taken as the path of a GEDCOM file.
    QString const strArg = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("200000");
    bool fNumber = false;
    int const nIndividuals = strArg.toInt(&fNumber);
    // The generated tree lives in this temporary directory, which is removed with its contents
    // when main returns.
    QTemporaryDir dir;
    QString strPath = strArg;
    QString strError;
    if (fNumber) {
        strPath = dir.filePath(QStringLiteral("tree.ged"));
        strError = WriteTree(strPath, nIndividuals);
    }
    if (!strError.isEmpty()) {
        std::fprintf(stderr, "cannot write the file: %s\n", qPrintable(strError));
        return 1;
    }

    QElapsedTimer timer;
    timer.start();
    CGed ged;
    strError = ged.Load(strPath, 0, nullptr);
    if (!strError.isEmpty()) {
        std::fprintf(stderr, "cannot load the file: %s\n", qPrintable(strError));
        return 1;
    }
    // restart returns the time since start, so the load figure covers loading only and not the
    // writing of the tree.
    qint64 const nLoadMs = timer.restart();

    QList<CGedIndiRec const*> individuals;
    // Only records flagged as individuals are kept, in the order Records gives them.
    for (CGedRec const* pRec : ged.Records())
        if (pRec->Flags() & GEDREC_INDI)
            individuals.append(static_cast<CGedIndiRec const*>(pRec));

    // Each group over every individual in turn, so that the figures show
    // which caches cost most.
    int nTouched = 0;
    timer.restart();
    // The CPU clock is read beside the wall clock. After each group nCpuMs moves forward by that
    // group's share, so each difference covers that one group only.
    qint64 nCpuMs = ThreadCpuMs();
    qint64 anCpuMs[3];
    for (CGedIndiRec const* pIndi : qAsConst(individuals)) {
        // nTouched sums the families and children reached, and the total is printed as the number
        // of links followed.
        nTouched += pIndi->FamiliesAsChild().size() + pIndi->FamiliesAsSpouse().size();
        pIndi->BirthParentsFamily();
        pIndi->Submitters();
        pIndi->Aliases();
        for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse())
            nTouched += pair.first->Children().size();
    }
    qint64 const nRelativesMs = timer.restart();
    anCpuMs[0] = ThreadCpuMs() - nCpuMs;
    nCpuMs += anCpuMs[0];
    for (CGedIndiRec const* pIndi : qAsConst(individuals)) {
        pIndi->Fullname(0, 2);
        pIndi->SurnameCommaForename(0, 2);
        pIndi->Surname(2);
        pIndi->Forename(0);
        pIndi->FamiliarName(0);
        pIndi->SortKey();
        pIndi->FoldedSortKey();
    }
    qint64 const nNamesMs = timer.restart();
    anCpuMs[1] = ThreadCpuMs() - nCpuMs;
    nCpuMs += anCpuMs[1];
    for (CGedIndiRec const* pIndi : qAsConst(individuals)) {
        pIndi->SortedEvents();
        pIndi->SortedAttributes();
        pIndi->AllEventsByDate();
        pIndi->BirthDate(false);
        pIndi->DeathDate(false);
        pIndi->BirthPlace(4, false);
        pIndi->DeathPlace(4, false);
        pIndi->LifeSpan(1);
    }
    qint64 const nDatesMs = timer.restart();
    anCpuMs[2] = ThreadCpuMs() - nCpuMs;
    // The total is the sum of the three wall-clock groups; the estimate pass and the walk are
    // timed on their own.
    qint64 const nCachesMs = nRelativesMs + nNamesMs + nDatesMs;

    // Timed separately, after every other per-individual group has run.
    for (CGedIndiRec const* pIndi : qAsConst(individuals))
        pIndi->EstimatedBirthDate();
    qint64 const nEstimatesMs = timer.restart();

    // The walk starts from the first individual in Records order; a file with no individuals skips
    // the walk and reports 0.
    CGedIndiRec const* pFounder = individuals.isEmpty() ? nullptr : individuals.first();
    // The returned count is printed as the number of records tagged, spouses included.
    int const nDescendants = pFounder ? pFounder->SetDescendantsTagged(99, true, true) : 0;
    qint64 const nWalkMs = timer.restart();

    std::printf("individuals: %d (%d links followed)\n", int(individuals.size()), nTouched);
    std::printf("load: %lld ms\n", static_cast<long long>(nLoadMs));
    std::printf("cached lists, names, dates and places of every individual: %lld ms\n",
                static_cast<long long>(nCachesMs));
    std::printf("  relatives: %lld ms, names: %lld ms, dates, places and life spans: %lld ms\n",
                static_cast<long long>(nRelativesMs), static_cast<long long>(nNamesMs),
                static_cast<long long>(nDatesMs));
    std::printf("  processor time: %lld ms (relatives %lld, names %lld, dates %lld)\n",
                static_cast<long long>(anCpuMs[0] + anCpuMs[1] + anCpuMs[2]), static_cast<long long>(anCpuMs[0]),
                static_cast<long long>(anCpuMs[1]), static_cast<long long>(anCpuMs[2]));
    std::printf("estimated birth dates of every individual: %lld ms\n", static_cast<long long>(nEstimatesMs));
    std::printf("descendants of the founder over 99 generations, spouses included: %d records tagged in %lld ms\n",
                nDescendants, static_cast<long long>(nWalkMs));
    return 0;
}
