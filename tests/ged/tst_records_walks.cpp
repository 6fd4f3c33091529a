// Walks over ancestors and descendants (pedigree collapse, a cycle of
// family links) and estimated birth dates.

#include "ged/support/RecordsTestSupport.h"

#include "cmn/dates/CmnDate.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

#include <QtTest>

class TestRecordsWalks : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function, so tags and record tabs set by one test do not leak into the
    // next.
    void init();
    void tagWalks_data();
    void tagWalks();
    void familyWalks();
    void recordTabsWalkCountsFamilies();
    void estimates_data();
    void estimates();
    void estimateOnACycleEnds();

private:
    CGedIndiRec* Indi(QString const& strXref) const
    {
        // The cast takes the record FindRec returns for the individual kind as an individual.
        return static_cast<CGedIndiRec*>(m_pGed->FindRec(strXref, GEDREC_INDI));
    }

    std::unique_ptr<CGed> m_pGed;
};

void TestRecordsWalks::init()
{
    m_pGed = RecordsLoadFixture(QStringLiteral("records-walks.ged"));
    QVERIFY(m_pGed);
}

void TestRecordsWalks::tagWalks_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<bool>("ancestors");
    QTest::addColumn<int>("generations");
    // Passed as the second argument of the walk. The rows use it for families (ancestors) and for
    // spouses (descendants).
    QTest::addColumn<bool>("option");
    QTest::addColumn<QStringList>("tagged");

    QTest::newRow("parents only") << "E" << true << 1 << false << QStringList{"C", "D"};
    // Ancestors reached along two lines are tagged once, so the count equals the 8 distinct xrefs.
    QTest::newRow("collapsed pedigree counts each ancestor once")
        << "E" << true << 3 << false << QStringList{"A", "AW", "B", "BH", "C", "D", "G1", "G2"};
    QTest::newRow("ancestors with their families")
        << "C" << true << 1 << true << QStringList{"A", "AW", "C"};
    QTest::newRow("descendants reached along two lines")
        << "G1" << false << 3 << false << QStringList{"A", "B", "C", "D", "E"};
    QTest::newRow("descendants with spouses")
        << "G1" << false << 3 << true << QStringList{"A", "AW", "B", "BH", "C", "D", "E", "G2"};
    // Although 99 generations are asked for, the walk over the cycle stops after X1 and X2, and X1
    // itself is tagged.
    QTest::newRow("a cycle of family links ends")
        << "X1" << false << 99 << false << QStringList{"X1", "X2"};
    QTest::newRow("ancestors round a cycle") << "X1" << true << 99 << true << QStringList{"X1", "X2"};
}

void TestRecordsWalks::tagWalks()
{
    QFETCH(QString, xref);
    QFETCH(bool, ancestors);
    QFETCH(int, generations);
    QFETCH(bool, option);
    QFETCH(QStringList, tagged);
    CGedIndiRec* pIndi = Indi(xref);
    // The walk returns the number of records whose tag it changed, compared below with the list
    // size.
    int const nCount = ancestors ? pIndi->SetAncestorsTagged(generations, option, true)
                                 : pIndi->SetDescendantsTagged(generations, option, true);
    QStringList asTagged = m_pGed->TaggedXrefs();
    // Sorted so the comparison does not depend on the order TaggedXrefs returns.
    asTagged.sort();
    QCOMPARE(asTagged, tagged);
    QCOMPARE(nCount, tagged.size());
    // The same walk again changes nothing; untagging undoes it all.
    QCOMPARE(ancestors ? pIndi->SetAncestorsTagged(generations, option, true)
                       : pIndi->SetDescendantsTagged(generations, option, true),
             0);
    // Untagging the same walk returns the same count and leaves nothing tagged.
    QCOMPARE(ancestors ? pIndi->SetAncestorsTagged(generations, option, false)
                       : pIndi->SetDescendantsTagged(generations, option, false),
             tagged.size());
    QVERIFY(!m_pGed->HasTaggedRecords());
}

void TestRecordsWalks::familyWalks()
{
    CGedFamRec* pFam = static_cast<CGedFamRec*>(m_pGed->FindRec(QStringLiteral("FCD"), GEDREC_FAM));
    QCOMPARE(pFam->SetAncestorsTagged(1, false, true), 2);
    QCOMPARE(m_pGed->TaggedXrefs().size(), 2);
    // Clears the tags so FG's counts below start from nothing tagged.
    m_pGed->UntagAll();
    CGedFamRec* pGrand = static_cast<CGedFamRec*>(m_pGed->FindRec(QStringLiteral("FG"), GEDREC_FAM));
    // Each call counts only records it newly tags. The second walk therefore reports the 4 beyond
    // the 2 the first call tagged.
    QCOMPARE(pGrand->SetDescendantsTagged(1, true, true), 2);  // the children only
    QCOMPARE(pGrand->SetDescendantsTagged(2, true, true), 4);  // then spouses and grandchildren
}

void TestRecordsWalks::recordTabsWalkCountsFamilies()
{
    CRecordTabs tabs;
    // The flag value is set only so the records reached can be told apart from those not reached.
    tabs.m_uFlags = 1;
    // Spouse families count even without spouses: FG, then FA and FB.
    QCOMPARE(Indi(QStringLiteral("G1"))->SetDescendantsRecordTabs(2, false, tabs), 3 + 4);
    QVERIFY(Indi(QStringLiteral("C"))->RecordTabs() == tabs);
    // E, a third generation below G1, lies outside the two-generation walk.
    QVERIFY(!(Indi(QStringLiteral("E"))->RecordTabs() == tabs));
}

void TestRecordsWalks::estimates_data()
{
    QTest::addColumn<QString>("xref");
    // spread is compared with the estimate's first member. The expected year is from plus years,
    // e.g. "1850" and -13 give 1837.
    QTest::addColumn<int>("spread");
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("years");

    QTest::newRow("mother of a child born 1850") << "EW" << 37 << "1850" << -13;
    QTest::newRow("father of a child born 1850") << "EM" << 63 << "1850" << -13;
    // 1800 plus 75 gives an expected year of 1875 with a spread of 63.
    QTest::newRow("child of a father born 1800") << "EK" << 63 << "1800" << 75;
    // A zero spread and zero offset expect exactly 1900.
    QTest::newRow("only a death date") << "EV" << 0 << "1900" << 0;
    QTest::newRow("only a sister's birth") << "ES" << 37 << "1860" << 37;
    QTest::newRow("birth range picks its end") << "EB" << 0 << "1860" << 0;
    QTest::newRow("own birth date") << "EC" << 0 << "1850" << 0;
}

void TestRecordsWalks::estimates()
{
    QFETCH(QString, xref);
    QFETCH(int, spread);
    QFETCH(QString, from);
    QFETCH(int, years);
    // The estimate pairs a spread with a date; only the first year of the date is compared.
    TGedBirthEstimate const& estimate = Indi(xref)->EstimatedBirthDate();
    // Parsed from the GEDCOM date text, then moved by whole years.
    CCmnDate expected = CCmnDate::FromGedcomString(from);
    expected.AddYears(years);
    QCOMPARE(estimate.first, spread);
    QCOMPARE(estimate.second.FirstYear(1), expected.FirstYear(1));
}

void TestRecordsWalks::estimateOnACycleEnds()
{
    TGedBirthEstimate const& estimate = Indi(QStringLiteral("X1"))->EstimatedBirthDate();
    // A spread of -1 and an empty date show that the estimate over a cycle returns instead of
    // recursing without end.
    QCOMPARE(estimate.first, -1);
    QVERIFY(estimate.second.IsEmpty());
}

QTEST_GUILESS_MAIN(TestRecordsWalks)
#include "tst_records_walks.moc"
