// Whom a report lists, in which order, with which numbers and generation
// headings.

#include "ged/charts/GedReportList.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedIndiRec.h"
#include "ged/support/ChartsTestSupport.h"

#include <QtTest>

namespace {

const QString FIXTURE = QStringLiteral(KINLOOM_TEST_DATA_DIR "/charts-family.ged");

// "Xref=number" for every listed individual, in list order.
QStringList Listing(CGedReportList const& list)
{
    QStringList as;
    for (CGedIndiRec const* pIndi : list.m_aIndividuals)
        as.append(pIndi->Xref() + QLatin1Char('=') + list.Number(pIndi));
    return as;
}

CReport Report(EReportType eType, int nGens)
{
    CReport report;
    report.m_eType = eType;
    report.m_nGens = nGens;
    return report;
}

// A parent with twelve children over two marriages: seven in the first,
// five in the second.
QByteArray TwelveChildren()
{
    QByteArray ab = "0 HEAD\n1 CHAR UTF-8\n0 @P@ INDI\n1 NAME Pa /Many/\n1 SEX M\n1 FAMS @F1@\n1 FAMS @F2@\n";
    QByteArray abFirst = "0 @F1@ FAM\n1 HUSB @P@\n1 MARR\n2 DATE 1900\n";
    QByteArray abSecond = "0 @F2@ FAM\n1 HUSB @P@\n1 MARR\n2 DATE 1920\n";
    for (int i = 1; i <= 12; ++i)
    {
        const QByteArray n = QByteArray::number(i);
        ab += "0 @C" + n + "@ INDI\n1 NAME Child" + n + " /Many/\n1 BIRT\n2 DATE " + QByteArray::number(1900 + i)
              + "\n1 FAMC @F" + (i <= 7 ? "1" : "2") + "@\n";
        (i <= 7 ? abFirst : abSecond) += "1 CHIL @C" + n + "@\n";
    }
    return ab + abFirst + abSecond + "0 TRLR\n";
}

} // namespace

class TestReportList : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void ancestorsAhnentafelAndHeadings();
    void ancestorsRepeatedAncestorsListedOnceForEachLine();
    void ancestorsWifeOnlyTakesTheOddNumber();
    void ancestorsStopAtAnAdoption();
    void ancestorsOneGenerationHasNoHeading();
    void ancestorLoopsEnd();
    void descendantNumbering_data();
    void descendantNumbering();
    void henryPastNineChildrenOverTwoMarriages();
    void ordering_data();
    void ordering();
    void allIndividualsAndTagged();
    void missingSubject();

private:
    CGed m_ged;
};

void TestReportList::initTestCase()
{
    QCOMPARE(ChartsLoadFixture(m_ged, FIXTURE), QString());
}

void TestReportList::ancestorsAhnentafelAndHeadings()
{
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::Ancestors, 4), ChartsIndi(m_ged, "I1")));
    QCOMPARE(Listing(list), QStringList({"I1=1", "I4=2", "I5=3", "I6=4", "I7=5", "I8=8", "I9=9"}));
    QCOMPARE(list.m_headings.value("I1"), QStringLiteral("Generation 1"));
    QCOMPARE(list.m_headings.value("I4"), QStringLiteral("Generation 2"));
    QCOMPARE(list.m_headings.value("I6"), QStringLiteral("Generation 3"));
    QCOMPARE(list.m_headings.value("I8"), QStringLiteral("Generation 4"));
    QCOMPARE(list.m_headings.size(), 4);
}

void TestReportList::ancestorsRepeatedAncestorsListedOnceForEachLine()
{
    // Max's parents are half-siblings: John is his grandfather twice. Both
    // places are listed, the first number stays, and John's own ancestors
    // are walked once.
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::AncestorsWithChildren, 4), ChartsIndi(m_ged, "I18")));
    QCOMPARE(Listing(list),
             QStringList({"I18=1", "I15=2", "I12=3", "I1=4", "I3=5", "I1=4", "I2=7", "I4=8", "I5=9"}));
}

void TestReportList::ancestorsWifeOnlyTakesTheOddNumber()
{
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @C@ INDI\n1 FAMC @F@\n0 @M@ INDI\n1 SEX F\n0 @F@ FAM\n1 HUSB @GONE@\n"
                               "1 WIFE @M@\n1 CHIL @C@\n0 TRLR\n"),
             QString());
    CGedReportList list;
    QVERIFY(list.Build(ged, Report(EReportType::Ancestors, 3), ChartsIndi(ged, "C")));
    QCOMPARE(Listing(list), QStringList({"C=1", "M=3"}));
}

void TestReportList::ancestorsStopAtAnAdoption()
{
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::Ancestors, 4), ChartsIndi(m_ged, "I14")));
    QCOMPARE(Listing(list), QStringList({"I14=1"}));
}

void TestReportList::ancestorsOneGenerationHasNoHeading()
{
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::Ancestors, 1), ChartsIndi(m_ged, "I1")));
    QCOMPARE(Listing(list), QStringList({"I1=1"}));
    QVERIFY(list.m_headings.isEmpty());
}

void TestReportList::ancestorLoopsEnd()
{
    // Two people recorded as each other's parent, over 99 generations.
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 SEX M\n1 FAMC @FB@\n1 FAMS @FA@\n"
                               "0 @B@ INDI\n1 SEX M\n1 FAMC @FA@\n1 FAMS @FB@\n"
                               "0 @FA@ FAM\n1 HUSB @A@\n1 CHIL @B@\n0 @FB@ FAM\n1 HUSB @B@\n1 CHIL @A@\n0 TRLR\n"),
             QString());
    CGedReportList ancestors;
    QVERIFY(ancestors.Build(ged, Report(EReportType::Ancestors, 99), ChartsIndi(ged, "A")));
    QCOMPARE(Listing(ancestors), QStringList({"A=1", "B=2", "A=1"}));
    CGedReportList descendants;
    QVERIFY(descendants.Build(ged, Report(EReportType::Descendants, 99), ChartsIndi(ged, "A")));
    QCOMPARE(descendants.m_aIndividuals.size(), 3);
}

void TestReportList::descendantNumbering_data()
{
    QTest::addColumn<int>("eSystem");
    QTest::addColumn<QStringList>("expected");
    // John's children by marriage, each family by birth: Tom, Sue, Ann,
    // Pat (no birth date), then Bob; Lily is Tom's, Max both Sue's and Bob's.
    QTest::newRow("none") << int(EReportDescendantNumbering::None)
                          << QStringList({"I1=", "I11=", "I12=", "I14=", "I13=", "I15=", "I17=", "I18=", "I18="});
    QTest::newRow("simple: position in the list")
        << int(EReportDescendantNumbering::Simple)
        << QStringList({"I1=1", "I11=2", "I12=3", "I14=4", "I13=5", "I15=6", "I17=7", "I18=8", "I18=8"});
    QTest::newRow("register: only parents are numbered")
        << int(EReportDescendantNumbering::Register)
        << QStringList({"I1=1", "I11=2", "I12=3", "I14=", "I13=", "I15=4", "I17=", "I18=", "I18="});
    QTest::newRow("record: everyone, parents marked")
        << int(EReportDescendantNumbering::Record)
        << QStringList({"I1=+1", "I11=+2", "I12=+3", "I14=4", "I13=5", "I15=+6", "I17=7", "I18=8", "I18=8"});
    QTest::newRow("Henry: child positions run across marriages")
        << int(EReportDescendantNumbering::Henry)
        << QStringList({"I1=1", "I11=11", "I12=12", "I14=13", "I13=14", "I15=15", "I17=111", "I18=121", "I18=121"});
    QTest::newRow("modified Henry")
        << int(EReportDescendantNumbering::ModifiedHenry)
        << QStringList({"I1=1", "I11=11", "I12=12", "I14=13", "I13=14", "I15=15", "I17=111", "I18=121", "I18=121"});
    QTest::newRow("d'Aboville")
        << int(EReportDescendantNumbering::DAboville)
        << QStringList({"I1=1", "I11=1.1", "I12=1.2", "I14=1.3", "I13=1.4", "I15=1.5", "I17=1.1.1", "I18=1.2.1",
                        "I18=1.2.1"});
    QTest::newRow("de Villiers/Pama")
        << int(EReportDescendantNumbering::DeVilliersPama)
        << QStringList({"I1=a", "I11=a.b1", "I12=a.b2", "I14=a.b3", "I13=a.b4", "I15=a.b5", "I17=a.b1.c1",
                        "I18=a.b2.c1", "I18=a.b2.c1"});
}

void TestReportList::descendantNumbering()
{
    QFETCH(int, eSystem);
    QFETCH(QStringList, expected);
    CReport report = Report(EReportType::Descendants, 3);
    report.m_eDescendantNumbering = EReportDescendantNumbering(eSystem);
    CGedReportList list;
    QVERIFY(list.Build(m_ged, report, ChartsIndi(m_ged, "I1")));
    QCOMPARE(Listing(list), expected);
    QCOMPARE(list.m_headings.value("I1"), QStringLiteral("Generation 1"));
    QCOMPARE(list.m_headings.value("I11"), QStringLiteral("Generation 2"));
    QCOMPARE(list.m_headings.value("I17"), QStringLiteral("Generation 3"));
}

void TestReportList::henryPastNineChildrenOverTwoMarriages()
{
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, TwelveChildren()), QString());
    CReport report = Report(EReportType::Descendants, 2);
    report.m_eDescendantNumbering = EReportDescendantNumbering::Henry;
    CGedReportList list;
    QVERIFY(list.Build(ged, report, ChartsIndi(ged, "P")));
    QStringList asNumbers;
    for (CGedIndiRec const* pIndi : list.m_aIndividuals)
        asNumbers.append(list.Number(pIndi));
    QCOMPARE(asNumbers, QStringList({"1", "11", "12", "13", "14", "15", "16", "17", "18", "19", "1X", "1A", "1B"}));
    QCOMPARE(list.Number(ChartsIndi(ged, "C8")), QStringLiteral("18")); // the first of the second marriage

    report.m_eDescendantNumbering = EReportDescendantNumbering::ModifiedHenry;
    QVERIFY(list.Build(ged, report, ChartsIndi(ged, "P")));
    QCOMPARE(list.Number(ChartsIndi(ged, "C12")), QStringLiteral("1(12)"));
}

void TestReportList::ordering_data()
{
    QTest::addColumn<int>("eOrdering");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("automatic keeps the walk") << int(EReportOrdering::Automatic)
                                              << QStringList({"I11", "I17"});
    QTest::newRow("by name") << int(EReportOrdering::ByName) << QStringList({"I17", "I11"});
    QTest::newRow("by date of birth") << int(EReportOrdering::ByDateOfBirth) << QStringList({"I11", "I17"});
    QTest::newRow("by date of birth, reverse") << int(EReportOrdering::ByDateOfBirthReverse)
                                               << QStringList({"I17", "I11"});
}

void TestReportList::ordering()
{
    QFETCH(int, eOrdering);
    QFETCH(QStringList, expected);
    CReport report = Report(EReportType::Descendants, 2);
    report.m_eOrdering = EReportOrdering(eOrdering);
    report.m_eDescendantNumbering = EReportDescendantNumbering::Simple;
    CGedReportList list;
    QVERIFY(list.Build(m_ged, report, ChartsIndi(m_ged, "I11")));
    QStringList asXrefs;
    for (CGedIndiRec const* pIndi : list.m_aIndividuals)
        asXrefs.append(pIndi->Xref());
    QCOMPARE(asXrefs, expected);
    // Simple numbers follow the final order; the walk's heading stays on
    // the one who opened the generation.
    QCOMPARE(list.Number(list.m_aIndividuals.first()), QStringLiteral("1"));
    QCOMPARE(list.m_headings.value("I17"), QStringLiteral("Generation 2"));
}

void TestReportList::allIndividualsAndTagged()
{
    CReport report = Report(EReportType::AllIndividuals, 4);
    report.m_eOrdering = EReportOrdering::ByDateOfBirthReverse;
    report.m_eOtherNumbering = EReportOtherNumbering::Simple;
    CGedReportList list;
    QVERIFY(list.Build(m_ged, report, nullptr));
    QCOMPARE(list.m_aIndividuals.size(), 18);
    // No birth date first, then the latest birth.
    QVERIFY(!list.m_aIndividuals.first()->BirthDate(false).HasDate());
    QVERIFY(list.m_headings.isEmpty());
    QCOMPARE(list.Number(ChartsIndi(m_ged, "I18")), QString::number(list.m_aIndividuals.indexOf(ChartsIndi(m_ged, "I18")) + 1));

    report.m_eType = EReportType::AllTaggedIndividuals;
    QVERIFY(list.Build(m_ged, report, nullptr));
    QVERIFY(list.m_aIndividuals.isEmpty());
}

void TestReportList::missingSubject()
{
    CGedReportList list;
    QVERIFY(!list.Build(m_ged, Report(EReportType::Descendants, 4), nullptr));
    QVERIFY(!list.Build(m_ged, Report(EReportType::Ancestors, 4), nullptr));
    QVERIFY(list.m_aIndividuals.isEmpty());
}

QTEST_GUILESS_MAIN(TestReportList)
#include "tst_report_list.moc"
