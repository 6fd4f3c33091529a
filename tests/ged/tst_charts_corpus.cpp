// Every chart, chronology and report walk of every record in the shared
// corpus of real files: each builds, and what it builds holds together.

#include "ged/charts/GedReportList.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/support/ChartsTestSupport.h"

#include <QDirIterator>
#include <QtTest>

// Loads each GEDCOM file found under the corpus directory and, for every individual and family
// record, renders the chart and report tabs and checks that each output agrees with the record's
// own data. everyRecord_data turns each file into one data row. everyRecord then runs once per row
// with a fresh document and formatter, so no state carries over from one file to the next.
// Individuals get their chronology, pedigree, descendants, parents and families tabs plus ancestor
// and descendant reports; families get their chronology, family, pedigree and descendants charts.
class TestChartsCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyRecord_data();
    void everyRecord();
};

void TestChartsCorpus::everyRecord_data()
{
    QTest::addColumn<QString>("strPath");
    // Both extension cases are listed because name filters may match case-sensitively;
    // subdirectories are searched as well.
    QDirIterator it(QStringLiteral(KINLOOM_CORPUS_DIR), {QStringLiteral("*.ged"), QStringLiteral("*.GED")},
                    QDir::Files, QDirIterator::Subdirectories);
    QStringList asPaths;
    while (it.hasNext())
        asPaths.append(it.next());
    // Sorting fixes the row order, which would otherwise follow whatever order the file system
    // returns.
    asPaths.sort();
    for (QString const& strPath : asPaths)
        QTest::newRow(qPrintable(QFileInfo(strPath).fileName())) << strPath;
    // With no files found the whole test is skipped rather than passing with zero rows.
    if (asPaths.isEmpty())
        QSKIP("no corpus");
}

void TestChartsCorpus::everyRecord()
{
    QFETCH(QString, strPath);
    CGed ged;
    // An empty string from the loader means the file loaded without error.
    QCOMPARE(ChartsLoadFixture(ged, strPath), QString());
    CFormatter formatter(&ged);
    CRefsHelper helper;
    formatter.m_pRefsHelper = &helper;
    formatter.m_refsFlags = ged.RefsFlags_Collect(true);
    const ERefsFlags flags = formatter.m_refsFlags;
    int nCharts = 0;
    for (CGedRec const* pRec : ged.Records())
    {
        if (pRec->Flags() & GEDREC_INDI)
        {
            auto pIndi = static_cast<CGedIndiRec const*>(pRec);
            const QString strChron = pIndi->ChronologyTabHTML(flags, formatter);
            // A chronology tab is empty exactly when the record has no chronology items.
            QCOMPARE(strChron.isEmpty(), pIndi->ChronItems().isEmpty());
            for (QString const& strChart :
                 {pIndi->PedigreeTabHTML(flags, formatter), pIndi->DescendantsTabHTML(flags, formatter)})
            {
                QVERIFY(strChart.startsWith(QLatin1String("<div class='c-chart'")));
                // Each individual adds two charts, so the count stays zero only for a file with no
                // individuals.
                ++nCharts;
            }
            // Parent families are cached before the parents tab is compared with
            // BirthParentsFamily.
            pIndi->CacheParentFamilies();
            QCOMPARE(pIndi->ParentsTabHTML(flags, formatter).isEmpty(), pIndi->BirthParentsFamily() == nullptr);
            QCOMPARE(pIndi->FamiliesTabHTML(flags, formatter, true).isEmpty(), pIndi->FamiliesAsSpouse().isEmpty());

            for (EReportType eType : {EReportType::Ancestors, EReportType::Descendants})
            {
                CReport report;
                report.m_eType = eType;
                // Thirty generations with Henry numbering; whatever the tree, the starting
                // individual must come first and be numbered 1.
                report.m_nGens = 30;
                report.m_eDescendantNumbering = EReportDescendantNumbering::Henry;
                CGedReportList list;
                QVERIFY(list.Build(ged, report, pIndi));
                QVERIFY(!list.m_aIndividuals.isEmpty());
                QCOMPARE(list.m_aIndividuals.first(), pIndi);
                QCOMPARE(list.Number(pIndi), QStringLiteral("1"));
            }
        }
        else if (pRec->Flags() & GEDREC_FAM)
        {
            auto pFam = static_cast<CGedFamRec const*>(pRec);
            QCOMPARE(pFam->ChronologyTabHTML(flags, formatter).isEmpty(), pFam->ChronItems().isEmpty());
            QVERIFY(pFam->FamilyChartTabHTML(flags, formatter).startsWith(QLatin1String("<div class='c-chart'")));
            QVERIFY(pFam->PedigreeTabHTML(flags, formatter).startsWith(QLatin1String("<div class='c-chart'")));
            // The descendants chart is empty only for a family with neither a husband nor a wife.
            QCOMPARE(pFam->DescendantsChartTabHTML(flags, formatter).isEmpty(), !pFam->Husband() && !pFam->Wife());
        }
    }
    // A file without individuals (a header and a submitter only) has no charts.
    bool bHasIndividuals = false;
    for (CGedRec const* pRec : ged.Records())
        bHasIndividuals = bHasIndividuals || (pRec->Flags() & GEDREC_INDI);
    QCOMPARE(nCharts > 0, bHasIndividuals);
}

QTEST_GUILESS_MAIN(TestChartsCorpus)
#include "tst_charts_corpus.moc"
