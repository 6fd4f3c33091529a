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
    // Number takes only the individual, so a person listed at several places shows the same number
    // at each place, the one the tests call the first number.
    QStringList as;
    for (CGedIndiRec const* pIndi : list.m_aIndividuals)
        as.append(pIndi->Xref() + QLatin1Char('=') + list.Number(pIndi));
    return as;
}

// "Xref=g" for every generation heading, in the order of the listing.
QStringList Headings(CGedReportList const& list)
{
    // m_headings is keyed by xref, so each person has at most one heading. section(' ', 1) keeps
    // the text after the first space, so "Generation 3" gives "I1=3". A person listed twice would
    // be added twice, hence the contains check.
    QStringList as;
    for (CGedIndiRec const* pIndi : list.m_aIndividuals)
    {
        const QString strHeading = list.m_headings.value(pIndi->Xref());
        const QString strEntry = pIndi->Xref() + QLatin1Char('=') + strHeading.section(QLatin1Char(' '), 1);
        if (!strHeading.isEmpty() && !as.contains(strEntry))
            as.append(strEntry);
    }
    return as;
}

CReport Report(EReportType eType, int nGens)
{
    // Only the type and the generation count are set; every other setting keeps the CReport
    // default.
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
    // Child i is born in 1900 + i and belongs to F1 for i up to 7, and to F2 after that. For
    // example, i = 8 gives C8, born 1908, the first child of the second marriage.
    for (int i = 1; i <= 12; ++i)
    {
        const QByteArray n = QByteArray::number(i);
        ab += "0 @C" + n + "@ INDI\n1 NAME Child" + n + " /Many/\n1 BIRT\n2 DATE " + QByteArray::number(1900 + i)
              + "\n1 FAMC @F" + (i <= 7 ? "1" : "2") + "@\n";
        (i <= 7 ? abFirst : abSecond) += "1 CHIL @C" + n + "@\n";
    }
    // Individuals come first, then both families, with their CHIL lines in birth order.
    return ab + abFirst + abSecond + "0 TRLR\n";
}

// The subject's grandfathers are brothers: GF1 (father's father) and GF2
// (mother's father) are both sons of GGF and GGM; GGF's father is GGGF. The
// subject has a child K.
const QByteArray BROTHERS = "0 HEAD\n"
                            "0 @S@ INDI\n1 FAMC @FS@\n1 FAMS @FK@\n0 @K@ INDI\n1 FAMC @FK@\n"
                            "0 @F@ INDI\n1 SEX M\n1 FAMC @FF@\n1 FAMS @FS@\n"
                            "0 @M@ INDI\n1 SEX F\n1 FAMC @FM@\n1 FAMS @FS@\n"
                            "0 @GF1@ INDI\n1 BIRT\n2 DATE 1900\n1 FAMC @FG@\n1 FAMS @FF@\n"
                            "0 @GM1@ INDI\n1 FAMS @FF@\n"
                            "0 @GF2@ INDI\n1 BIRT\n2 DATE 1902\n1 FAMC @FG@\n1 FAMS @FM@\n"
                            "0 @GM2@ INDI\n1 FAMS @FM@\n"
                            "0 @GGF@ INDI\n1 FAMC @FGG@\n1 FAMS @FG@\n0 @GGM@ INDI\n1 FAMS @FG@\n"
                            "0 @GGGF@ INDI\n1 FAMS @FGG@\n"
                            "0 @FK@ FAM\n1 HUSB @S@\n1 CHIL @K@\n"
                            "0 @FS@ FAM\n1 HUSB @F@\n1 WIFE @M@\n1 CHIL @S@\n"
                            "0 @FF@ FAM\n1 HUSB @GF1@\n1 WIFE @GM1@\n1 CHIL @F@\n"
                            "0 @FM@ FAM\n1 HUSB @GF2@\n1 WIFE @GM2@\n1 CHIL @M@\n"
                            "0 @FG@ FAM\n1 HUSB @GGF@\n1 WIFE @GGM@\n1 CHIL @GF1@\n1 CHIL @GF2@\n"
                            "0 @FGG@ FAM\n1 HUSB @GGGF@\n1 CHIL @GGF@\n0 TRLR\n";

// Two lines of fathers meet at X: four generations up on the father's side
// (S, A1, A2, A3, X), five on the mother's (S, B1, B2, B3, B4, X). X's
// parents are Y and Z.
const QByteArray FAR_APART = "0 HEAD\n"
                             "0 @S@ INDI\n1 FAMC @F1@\n0 @A1@ INDI\n1 FAMC @F2@\n1 FAMS @F1@\n"
                             "0 @A2@ INDI\n1 FAMC @F3@\n1 FAMS @F2@\n0 @A3@ INDI\n1 FAMC @F4@\n1 FAMS @F3@\n"
                             "0 @B1@ INDI\n1 SEX F\n1 FAMC @F5@\n1 FAMS @F1@\n"
                             "0 @B2@ INDI\n1 FAMC @F6@\n1 FAMS @F5@\n0 @B3@ INDI\n1 FAMC @F7@\n1 FAMS @F6@\n"
                             "0 @B4@ INDI\n1 FAMC @F4@\n1 FAMS @F7@\n"
                             "0 @X@ INDI\n1 FAMC @F9@\n1 FAMS @F4@\n0 @Y@ INDI\n1 FAMS @F9@\n"
                             "0 @Z@ INDI\n1 SEX F\n1 FAMS @F9@\n"
                             "0 @F1@ FAM\n1 HUSB @A1@\n1 WIFE @B1@\n1 CHIL @S@\n"
                             "0 @F2@ FAM\n1 HUSB @A2@\n1 CHIL @A1@\n0 @F3@ FAM\n1 HUSB @A3@\n1 CHIL @A2@\n"
                             "0 @F4@ FAM\n1 HUSB @X@\n1 CHIL @A3@\n1 CHIL @B4@\n"
                             "0 @F5@ FAM\n1 HUSB @B2@\n1 CHIL @B1@\n0 @F6@ FAM\n1 HUSB @B3@\n1 CHIL @B2@\n"
                             "0 @F7@ FAM\n1 HUSB @B4@\n1 CHIL @B3@\n"
                             "0 @F9@ FAM\n1 HUSB @Y@\n1 WIFE @Z@\n1 CHIL @X@\n0 TRLR\n";

// A hostile file: A is both parents of itself, and the only child of both
// of its families.
const QByteArray SELF_PARENT = "0 HEAD\n0 @A@ INDI\n1 FAMC @FA@\n1 FAMS @FA@\n1 FAMS @FB@\n"
                               "0 @FA@ FAM\n1 HUSB @A@\n1 WIFE @A@\n1 CHIL @A@\n"
                               "0 @FB@ FAM\n1 HUSB @A@\n1 CHIL @A@\n0 TRLR\n";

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
    void linesOfDescentThatMeet_data();
    void linesOfDescentThatMeet();
    void collapseOverManyGenerationsStopsTheListing();
    void descendantNumbering_data();
    void descendantNumbering();
    void henryPastNineChildrenOverTwoMarriages();
    void ordering_data();
    void ordering();
    void allIndividualsAndTagged();
    void missingSubject();

private:
    // Loaded once in initTestCase and only read by the slots; slots with their own data build a
    // local CGed.
    CGed m_ged;
};

void TestReportList::initTestCase()
{
    // ChartsLoadFixture returns an empty string on success.
    QCOMPARE(ChartsLoadFixture(m_ged, FIXTURE), QString());
}

void TestReportList::ancestorsAhnentafelAndHeadings()
{
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::Ancestors, 4), ChartsIndi(m_ged, "I1")));
    // In Ahnentafel numbering the father of n is 2n and the mother 2n + 1. I6 = 4 and I7 = 5 are
    // I4's parents, and I8 = 8 and I9 = 9 are I6's. No one is listed at places 6 and 7, above I5,
    // so the numbers skip them.
    QCOMPARE(Listing(list), QStringList({"I1=1", "I4=2", "I5=3", "I6=4", "I7=5", "I8=8", "I9=9"}));
    QCOMPARE(list.m_headings.value("I1"), QStringLiteral("Generation 1"));
    QCOMPARE(list.m_headings.value("I4"), QStringLiteral("Generation 2"));
    QCOMPARE(list.m_headings.value("I6"), QStringLiteral("Generation 3"));
    QCOMPARE(list.m_headings.value("I8"), QStringLiteral("Generation 4"));
    // Only the first person of each generation carries a heading, so four generations give four
    // headings.
    QCOMPARE(list.m_headings.size(), 4);
}

void TestReportList::ancestorsRepeatedAncestorsListedOnceForEachLine()
{
    // Max's parents are half-siblings: John is his grandfather twice. Both
    // places are listed with John's parents beyond each, and the first
    // number stays.
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::AncestorsWithChildren, 4), ChartsIndi(m_ged, "I18")));
    // I1 stands at place 4 (father's father) and at place 6 (mother's father, 2 × 3), and shows 4
    // both times. Generation 4 then lists I1's parents once for each place, at places 8, 9 and 12,
    // 13, shown as 8 and 9.
    QCOMPARE(Listing(list), QStringList({"I18=1", "I15=2", "I12=3", "I1=4", "I3=5", "I1=4", "I2=7", "I4=8", "I5=9",
                                         "I4=8", "I5=9"}));
    // I1 opens generation 3 through its first place, and I4 opens generation 4.
    QCOMPARE(Headings(list), QStringList({"I18=1", "I15=2", "I1=3", "I4=4"}));
    QVERIFY(!list.m_fCut);
}

void TestReportList::ancestorsWifeOnlyTakesTheOddNumber()
{
    CGed ged;
    // The father's xref points at no record, so only the mother is found.
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @C@ INDI\n1 FAMC @F@\n0 @M@ INDI\n1 SEX F\n0 @F@ FAM\n1 HUSB @GONE@\n"
                               "1 WIFE @M@\n1 CHIL @C@\n0 TRLR\n"),
             QString());
    CGedReportList list;
    QVERIFY(list.Build(ged, Report(EReportType::Ancestors, 3), ChartsIndi(ged, "C")));
    // The missing father's place 2 is skipped, and the mother keeps 2 × 1 + 1 = 3.
    QCOMPARE(Listing(list), QStringList({"C=1", "M=3"}));
}

void TestReportList::ancestorsStopAtAnAdoption()
{
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::Ancestors, 4), ChartsIndi(m_ged, "I14")));
    // I14 appears among I1's children in the descendant listings below, yet its own ancestor walk
    // lists only itself.
    QCOMPARE(Listing(list), QStringList({"I14=1"}));
}

void TestReportList::ancestorsOneGenerationHasNoHeading()
{
    CGedReportList list;
    QVERIFY(list.Build(m_ged, Report(EReportType::Ancestors, 1), ChartsIndi(m_ged, "I1")));
    QCOMPARE(Listing(list), QStringList({"I1=1"}));
    // With one generation there is nothing to head.
    QVERIFY(list.m_headings.isEmpty());
}

void TestReportList::ancestorLoopsEnd()
{
    // Two people recorded as each other's father, over 99 generations: the
    // walk ends with the report's generations.
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 SEX M\n1 FAMC @FB@\n1 FAMS @FA@\n"
                               "0 @B@ INDI\n1 SEX M\n1 FAMC @FA@\n1 FAMS @FB@\n"
                               "0 @FA@ FAM\n1 HUSB @A@\n1 CHIL @B@\n0 @FB@ FAM\n1 HUSB @B@\n1 CHIL @A@\n0 TRLR\n"),
             QString());
    QStringList expected;
    // There is one father per generation: A at odd generations, B at even ones. Each later place
    // shows the first number, so A is always 1 and B is always 2.
    for (int g = 1; g <= 99; ++g)
        expected.append(g % 2 ? "A=1" : "B=2");
    CGedReportList ancestors;
    QVERIFY(ancestors.Build(ged, Report(EReportType::Ancestors, 99), ChartsIndi(ged, "A")));
    QCOMPARE(Listing(ancestors), expected);
    QCOMPARE(Headings(ancestors), QStringList({"A=99", "B=98"})); // a later heading replaces an earlier one
    CReport report = Report(EReportType::Descendants, 99);
    report.m_eDescendantNumbering = EReportDescendantNumbering::Record;
    CGedReportList descendants;
    // The descendant walk follows the same loop downward: 99 entries, one per generation.
    QVERIFY(descendants.Build(ged, report, ChartsIndi(ged, "A")));
    QCOMPARE(descendants.m_aIndividuals.size(), 99);
    // Under record numbering B carries a plus, as a parent does, and keeps the number 2 from its
    // first place.
    QCOMPARE(descendants.Number(ChartsIndi(ged, "B")), QStringLiteral("+2"));
    // 99 entries stay below the entry limit, so nothing is cut.
    QVERIFY(!descendants.m_fCut);
}

void TestReportList::linesOfDescentThatMeet_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<int>("eType");
    QTest::addColumn<int>("nGens");
    QTest::addColumn<int>("eNumbering");
    QTest::addColumn<QStringList>("listing");
    QTest::addColumn<QStringList>("headings");

    // Rows store the enums as ints, and linesOfDescentThatMeet casts them back.
    const int ancestors = int(EReportType::Ancestors);
    const int descendants = int(EReportType::Descendants);
    // GGF is 8 and 12, GGM 9 and 13, GGGF 16 and 24: the first number stays.
    QTest::newRow("grandfathers are brothers, Ahnentafel")
        << BROTHERS << "S" << ancestors << 5 << int(EReportAncestorNumbering::Ahnentafel)
        << QStringList({"S=1", "F=2", "M=3", "GF1=4", "GM1=5", "GF2=6", "GM2=7", "GGF=8", "GGM=9", "GGF=8", "GGM=9",
                        "GGGF=16", "GGGF=16"})
        << QStringList({"S=1", "F=2", "GF1=3", "GGF=4", "GGGF=5"});
    // Simple numbers count places in the listing. The order runs S, F, M, GF1, GM1, GF2, GM2, GGF,
    // GGM, GGF, GGM, then GGGF, so the first GGF is the eighth entry and the first GGGF the
    // twelfth.
    QTest::newRow("grandfathers are brothers, simple numbers by the first place")
        << BROTHERS << "S" << ancestors << 5 << int(EReportAncestorNumbering::Simple)
        << QStringList({"S=1", "F=2", "M=3", "GF1=4", "GM1=5", "GF2=6", "GM2=7", "GGF=8", "GGM=9", "GGF=8", "GGM=9",
                        "GGGF=12", "GGGF=12"})
        << QStringList({"S=1", "F=2", "GF1=3", "GGF=4", "GGGF=5"});
    // S is reached through F and through M, and both places show 1.1.1.1. K, S's child, is listed
    // once below each place.
    QTest::newRow("descendants of the great-grandfather meet in S, d'Aboville")
        << BROTHERS << "GGF" << descendants << 5 << int(EReportDescendantNumbering::DAboville)
        << QStringList({"GGF=1", "GF1=1.1", "GF2=1.2", "F=1.1.1", "M=1.2.1", "S=1.1.1.1", "S=1.1.1.1",
                        "K=1.1.1.1.1", "K=1.1.1.1.1"})
        << QStringList({"GGF=1", "GF1=2", "F=3", "S=4", "K=5"});
    // Each place takes its turn of the counter; the first number stays.
    QTest::newRow("descendants of the great-grandfather meet in S, record")
        << BROTHERS << "GGF" << descendants << 5 << int(EReportDescendantNumbering::Record)
        << QStringList({"GGF=+1", "GF1=+2", "GF2=+3", "F=+4", "M=+5", "S=+6", "S=+6", "K=8", "K=8"})
        << QStringList({"GGF=1", "GF1=2", "F=3", "S=4", "K=5"});
    // A1, A2, A3 and X are fathers, at 2, 4, 8 and 16. B1 is a mother at 3, followed by fathers at
    // 6, 12 and 24, and X again at 48, shown as 16. X's parents from that second place would be 96
    // and 97, in generation 7, so six generations list Y and Z only once.
    QTest::newRow("lines meet four and five generations up, Ahnentafel")
        << FAR_APART << "S" << ancestors << 6 << int(EReportAncestorNumbering::Ahnentafel)
        << QStringList({"S=1", "A1=2", "B1=3", "A2=4", "B2=6", "A3=8", "B3=12", "X=16", "B4=24", "Y=32", "Z=33",
                        "X=16"})
        << QStringList({"S=1", "A1=2", "A2=3", "A3=4", "X=5", "Y=6"});
    // With a seventh generation, Y and Z follow the second X. Y opens both generation 6 and
    // generation 7, and the later heading is the one kept.
    QTest::newRow("lines meet four and five generations up, one more generation")
        << FAR_APART << "S" << ancestors << 7 << int(EReportAncestorNumbering::Ahnentafel)
        << QStringList({"S=1", "A1=2", "B1=3", "A2=4", "B2=6", "A3=8", "B3=12", "X=16", "B4=24", "Y=32", "Z=33",
                        "X=16", "Y=32", "Z=33"})
        << QStringList({"S=1", "A1=2", "A2=3", "A3=4", "X=5", "Y=7"});
    // Henry numbering appends the child's position, one digit per generation. S first stands at
    // 11111 in generation 5, and again in generation 6 below B1, where it still shows 11111.
    QTest::newRow("descendants of X meet in S at generations 5 and 6, Henry")
        << FAR_APART << "X" << descendants << 6 << int(EReportDescendantNumbering::Henry)
        << QStringList({"X=1", "A3=11", "B4=12", "A2=111", "B3=121", "A1=1111", "B2=1211", "S=11111", "B1=12111",
                        "S=11111"})
        << QStringList({"X=1", "A3=2", "A2=3", "A1=4", "S=6"}); // S opens generations 5 and 6
}

void TestReportList::linesOfDescentThatMeet()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, subject);
    QFETCH(int, eType);
    QFETCH(int, nGens);
    QFETCH(int, eNumbering);
    QFETCH(QStringList, listing);
    QFETCH(QStringList, headings);
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, file), QString());
    CReport report = Report(EReportType(eType), nGens);
    // The same int is given to both numbering enums; each row's value is meant for the enum that
    // matches its report type.
    report.m_eAncestorNumbering = EReportAncestorNumbering(eNumbering);
    report.m_eDescendantNumbering = EReportDescendantNumbering(eNumbering);
    CGedReportList list;
    QVERIFY(list.Build(ged, report, ChartsIndi(ged, subject)));
    QCOMPARE(Listing(list), listing);
    QCOMPARE(Headings(list), headings);
    // None of these listings reaches the entry limit.
    QVERIFY(!list.m_fCut);
}

void TestReportList::collapseOverManyGenerationsStopsTheListing()
{
    // A is both its own parents, so every generation doubles: 99 of them
    // would list 2^99 - 1 places.
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, SELF_PARENT), QString());
    // s_nMaxEntries is shared by every list. It is lowered so the doubling is cut after 1000
    // entries, and restored before any check, because a failing QVERIFY returns at once and would
    // leave the low limit for later slots.
    const int nMax = CGedReportList::s_nMaxEntries;
    CGedReportList::s_nMaxEntries = 1000;
    CGedReportList ancestors;
    CGedReportList descendants;
    const bool fAncestors = ancestors.Build(ged, Report(EReportType::Ancestors, 99), ChartsIndi(ged, "A"));
    const bool fDescendants = descendants.Build(ged, Report(EReportType::Descendants, 99), ChartsIndi(ged, "A"));
    CGedReportList::s_nMaxEntries = nMax;
    QVERIFY(fAncestors);
    // Generations 1 to 9 hold 1 + 2 + ... + 256 = 511 places, so entry 1000 lies in generation 10,
    // which covers places 512 to 1023.
    QCOMPARE(ancestors.m_aIndividuals.size(), 1000);
    QVERIFY(ancestors.m_fCut);
    QCOMPARE(Headings(ancestors), QStringList({"A=10"})); // the last generation begun: places 512 to 1023
    QVERIFY(fDescendants);
    QCOMPARE(descendants.m_aIndividuals.size(), 1000);
    QVERIFY(descendants.m_fCut);

    // Within the limit the listing is whole.
    CGedReportList whole;
    // This build runs with the restored limit. Ten generations give 2^10 − 1 = 1023 places, and
    // all of them are listed.
    QVERIFY(whole.Build(ged, Report(EReportType::Ancestors, 10), ChartsIndi(ged, "A")));
    QCOMPARE(whole.m_aIndividuals.size(), 1023);
    QVERIFY(!whole.m_fCut);
}

void TestReportList::descendantNumbering_data()
{
    QTest::addColumn<int>("eSystem");
    QTest::addColumn<QStringList>("expected");
    // John's children by marriage, each family by birth: Tom, Sue, Ann,
    // Pat (no birth date), then Bob; Lily is Tom's, Max both Sue's and Bob's.
    QTest::newRow("none") << int(EReportDescendantNumbering::None)
                          << QStringList({"I1=", "I11=", "I12=", "I14=", "I13=", "I15=", "I17=", "I18=", "I18="});
    // Simple numbers give each listing position; Max, listed twice, shows 8 both times.
    QTest::newRow("simple: position in the list")
        << int(EReportDescendantNumbering::Simple)
        << QStringList({"I1=1", "I11=2", "I12=3", "I14=4", "I13=5", "I15=6", "I17=7", "I18=8", "I18=8"});
    // Register numbers only those whose children are listed, using its own counter: I1 1, I11 2,
    // I12 3, I15 4.
    QTest::newRow("register: only parents are numbered")
        << int(EReportDescendantNumbering::Register)
        << QStringList({"I1=1", "I11=2", "I12=3", "I14=", "I13=", "I15=4", "I17=", "I18=", "I18="});
    // Record counts everyone from 1 to 8 and marks with + those whose children are listed.
    QTest::newRow("record: everyone, parents marked")
        << int(EReportDescendantNumbering::Record)
        << QStringList({"I1=+1", "I11=+2", "I12=+3", "I14=4", "I13=5", "I15=+6", "I17=7", "I18=8", "I18=8"});
    // Henry appends the child's position among all of John's children, so Bob, the fifth, is 15
    // although born in the second marriage. Lily, Tom's first, is 111. Max is first through Sue,
    // 121, and keeps that number below Bob.
    QTest::newRow("Henry: child positions run across marriages")
        << int(EReportDescendantNumbering::Henry)
        << QStringList({"I1=1", "I11=11", "I12=12", "I14=13", "I13=14", "I15=15", "I17=111", "I18=121", "I18=121"});
    QTest::newRow("modified Henry")
        << int(EReportDescendantNumbering::ModifiedHenry)
        << QStringList({"I1=1", "I11=11", "I12=12", "I14=13", "I13=14", "I15=15", "I17=111", "I18=121", "I18=121"});
    // d'Aboville separates each generation's position with a dot.
    QTest::newRow("d'Aboville")
        << int(EReportDescendantNumbering::DAboville)
        << QStringList({"I1=1", "I11=1.1", "I12=1.2", "I14=1.3", "I13=1.4", "I15=1.5", "I17=1.1.1", "I18=1.2.1",
                        "I18=1.2.1"});
    // de Villiers/Pama gives each generation a letter, a, b, c, followed by the child's position.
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
    // Headings mark the first person of each generation, whatever the numbering.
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
    // Henry digits past 9 follow the expected list: the tenth child is X, the eleventh A and the
    // twelfth B. Positions run on across both marriages, so C8, the first child in F2, is 18.
    QCOMPARE(asNumbers, QStringList({"1", "11", "12", "13", "14", "15", "16", "17", "18", "19", "1X", "1A", "1B"}));
    QCOMPARE(list.Number(ChartsIndi(ged, "C8")), QStringLiteral("18")); // the first of the second marriage

    report.m_eDescendantNumbering = EReportDescendantNumbering::ModifiedHenry;
    // The same list object is built again, and the new numbering replaces the old one.
    QVERIFY(list.Build(ged, report, ChartsIndi(ged, "P")));
    // Modified Henry writes the twelfth child's position in parentheses.
    QCOMPARE(list.Number(ChartsIndi(ged, "C12")), QStringLiteral("1(12)"));
}

void TestReportList::ordering_data()
{
    QTest::addColumn<int>("eOrdering");
    QTest::addColumn<QStringList>("expected");
    // The descendants of I11 over two generations are I11 and its child I17.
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
    // Simple numbering, so the numbers follow whatever order the ordering produces.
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
    // The all-individual report types accept a null subject.
    QVERIFY(list.Build(m_ged, report, nullptr));
    // Every individual in the fixture, 18 in all, is listed.
    QCOMPARE(list.m_aIndividuals.size(), 18);
    // No birth date first, then the latest birth.
    QVERIFY(!list.m_aIndividuals.first()->BirthDate(false).HasDate());
    QVERIFY(list.m_headings.isEmpty());
    // Simple numbering is the position in the final order, index + 1.
    QCOMPARE(list.Number(ChartsIndi(m_ged, "I18")), QString::number(list.m_aIndividuals.indexOf(ChartsIndi(m_ged, "I18")) + 1));

    report.m_eType = EReportType::AllTaggedIndividuals;
    // Rebuilt as tagged individuals, the same list ends empty. The earlier 18 entries do not
    // remain, and the fixture yields no tagged individuals.
    QVERIFY(list.Build(m_ged, report, nullptr));
    QVERIFY(list.m_aIndividuals.isEmpty());
}

void TestReportList::missingSubject()
{
    CGedReportList list;
    // Ancestor and descendant reports need a subject: Build returns false and lists nobody.
    QVERIFY(!list.Build(m_ged, Report(EReportType::Descendants, 4), nullptr));
    QVERIFY(!list.Build(m_ged, Report(EReportType::Ancestors, 4), nullptr));
    QVERIFY(list.m_aIndividuals.isEmpty());
}

QTEST_GUILESS_MAIN(TestReportList)
#include "tst_report_list.moc"
