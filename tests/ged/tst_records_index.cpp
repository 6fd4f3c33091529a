// What individuals and families add to the name, place and date indexes:
// keys, texts, sort keys and the targets with their connecting words.

#include "ged/support/RecordsTestSupport.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/Index.h"
#include "ged/pages/IndexTarget.h"
#include "ged/settings/MainMenuItem.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/records/GedRec.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{
// "key: display [sort key] {label|other|phrase|family}", the last three only
// when the target has any of them.
QString Describe(QString const& strKey, QString const& strName, QString const& strSortKey, CIndexTarget const* pTarget)
{
    // Any target that is not a record target gives a fixed text, so it can never match an expected
    // entry.
    CRecordIndexTarget const* pRecTarget = dynamic_cast<CRecordIndexTarget const*>(pTarget);
    if (!pRecTarget)
        return QStringLiteral("not a record target");
    QStringList asParts{pRecTarget->m_strLabel1};
    // The three extra parts appear only if one of them is set. A wife alone in a marriage gives
    // "{|||FW}": empty label, no partner, empty phrase, family FW.
    if (pRecTarget->m_pRec2 || !pRecTarget->m_strLabel2.isEmpty() || pRecTarget->m_pRec3)
        asParts << (pRecTarget->m_pRec2 ? pRecTarget->m_pRec2->Xref() : QString()) << pRecTarget->m_strLabel2
                << (pRecTarget->m_pRec3 ? pRecTarget->m_pRec3->Xref() : QString());
    // A target with no record shows "none" in place of an xref.
    QString strRecord = pRecTarget->m_pRec ? pRecTarget->m_pRec->Xref() : QStringLiteral("none");
    return QStringLiteral("%1: %2 [%3] %4 {%5}")
        .arg(strKey, strName, strSortKey, strRecord, asParts.join(QLatin1Char('|')));
}

// A file of some thousands of individuals and their marriages, more than
// one part of the records when the indexes are built: the same names,
// places and dates come back all through it, so that entries and ties of
// targets span the parts.
QByteArray ManyRecordsText()
{
    // The text is built in memory and written to a file by indexesOfManyRecords.
    QByteArray text("0 HEAD\n1 CHAR UTF-8\n1 GEDC\n2 VERS 5.5.1\n");
    int const nIndis = 3000;
    for (int i = 0; i < nIndis; ++i)
    {
        text += QStringLiteral("0 @I%1@ INDI\n").arg(i).toUtf8();
        // Multiples of 11 get no NAME line: I0, I11 and so on, 273 individuals in all. They still
        // get births, to check that unnamed individuals are handled alike by both index builds.
        if (i % 11)
            text += QStringLiteral("1 NAME Given%1 /Sur%2/\n").arg(i % 13).arg(i % 29).toUtf8();
        // For example, i = 5 gives a birth on 6 JAN 1805 at "Town5, Shire0, Land1". Days run 1 to
        // 28 and years 1800 to 1889, so dates and places repeat many times.
        text += QStringLiteral("1 BIRT\n2 DATE %1 JAN %2\n2 PLAC Town%3, Shire%4, Land%5\n")
                    .arg(i % 28 + 1).arg(1800 + i % 90).arg(i % 17).arg(i % 5).arg(i % 2).toUtf8();
        // Every third individual dies, with a range date. i = 0 gives BET 1890 AND 1891, and i = 8
        // gives BET 1890 AND 1899.
        if (i % 3 == 0)
            text += QStringLiteral("1 DEAT\n2 DATE BET 1890 AND %1\n2 PLAC Town%2\n")
                        .arg(1891 + i % 9).arg(i % 7).toUtf8();
        // Every fourth individual has a christening with a year-only date. Its place has a doubled
        // space after PLAC and a space before the comma, so both builds must treat untidy place
        // parts the same way.
        if (i % 4 == 0)
            text += QStringLiteral("1 CHR\n2 DATE %1\n2 PLAC  Town%2 , Shire%3\n")
                        .arg(1800 + i % 90).arg(i * 7 % 17).arg(i % 5).toUtf8();
    }
    // Makes 3000 * 2 / 5 = 1200 families. Family j has wife I(2j+1), so the highest is I2399 and
    // every link points at an individual that exists.
    for (int j = 0; j < nIndis * 2 / 5; ++j)
    {
        text += QStringLiteral("0 @F%1@ FAM\n").arg(j).toUtf8();
        // When j is a multiple of 9 (F0, F9 and so on) the family has no husband, giving
        // wife-alone marriage entries.
        if (j % 9)
            text += QStringLiteral("1 HUSB @I%1@\n").arg(2 * j).toUtf8();
        text += QStringLiteral("1 WIFE @I%1@\n").arg(2 * j + 1).toUtf8();
        text += QStringLiteral("1 MARR\n2 DATE ABT %1\n2 PLAC Town%2, Shire%3\n")
                    .arg(1820 + j % 70).arg(j % 17).arg(j % 5).toUtf8();
    }
    text += "0 TRLR\n";
    return text;
}

// Every entry of an index, with its targets, in the index's order.
QStringList DescribeIndex(TIndex<QString> const& index)
{
    QStringList asLines;
    // Walks the entries in index order and the targets of each entry in their stored order, so
    // comparing two results also compares their order.
    for (TIndexEntry<QString> const* pEntry : index.m_vEntries)
        for (int i = 0; i < pEntry->m_targets.size(); ++i)
            asLines.append(Describe(pEntry->m_key, pEntry->m_targets.DisplayTextAt(i), pEntry->m_targets.at(i).second,
                                    pEntry->m_targets.TargetAt(i)));
    return asLines;
}

QStringList DescribeIndex(TIndex<CCmnDate> const& index)
{
    QStringList asLines;
    for (TIndexEntry<CCmnDate> const* pEntry : index.m_vEntries)
    {
        // Date keys are shown as the first and last day numbers, the second word and the role, so
        // entries that print alike as dates still differ when those fields differ.
        QString const strKey = QStringLiteral("%1-%2/%3 role %4")
                                   .arg(pEntry->m_key.FirstDayNumber())
                                   .arg(pEntry->m_key.LastDayNumber())
                                   .arg(pEntry->m_key.SecondWord())
                                   .arg(pEntry->m_nRole);
        for (int i = 0; i < pEntry->m_targets.size(); ++i)
            asLines.append(Describe(strKey, pEntry->m_targets.DisplayTextAt(i), pEntry->m_targets.at(i).second,
                                    pEntry->m_targets.TargetAt(i)));
    }
    return asLines;
}

// The index made from the records one at a time, in file order, each entry
// filed as it comes.
void FileOneByOne(CGed const& ged, EIndexEntryType eType, EGedRecFlags recFlags, TIndex<QString>& index)
{
    for (CGedRec const* pRec : ged.Records())
    {
        if (!(pRec->Flags() & recFlags))
            continue;
        QStringList keys, names, sortKeys;
        QList<CIndexTarget*> targets;
        pRec->CollectStringIndexEntries(eType, keys, names, sortKeys, targets);
        for (int i = 0; i < targets.size(); ++i)
        {
            // Every target goes to AdoptTarget, including those that get no entry.
            index.AdoptTarget(targets.at(i));
            // Entries need both a display name and a sort key. The key is trimmed before filing.
            if (!names.at(i).isEmpty() && !sortKeys.at(i).isEmpty())
                index.AddEntry(keys.at(i).trimmed(), 0, names.at(i), sortKeys.at(i), targets.at(i));
        }
    }
    index.Finalise();
}

void FileOneByOne(CGed const& ged, EIndexEntryType eType, EGedRecFlags recFlags, TIndex<CCmnDate>& index)
{
    for (CGedRec const* pRec : ged.Records())
    {
        if (!(pRec->Flags() & recFlags))
            continue;
        QList<CGedDate> keys;
        QStringList names, sortKeys;
        QList<CIndexTarget*> targets;
        pRec->CollectDateIndexEntries(eType, keys, names, sortKeys, targets);
        for (int i = 0; i < targets.size(); ++i)
        {
            index.AdoptTarget(targets.at(i));
            CGedDate const& date = keys.at(i);
            // A target with no name, no sort key or no first date gets no entry.
            if (names.at(i).isEmpty() || sortKeys.at(i).isEmpty() || date.m_date1.IsEmpty())
                continue;
            // A single date is filed once with role 0. A range such as BET 1890 AND 1893 files the
            // same target twice: under 1890 with role 1 and under 1893 with role 2.
            if (date.m_date2.IsEmpty())
                index.AddEntry(date.m_date1, 0, names.at(i), sortKeys.at(i), targets.at(i));
            else
            {
                index.AddEntry(date.m_date1, 1, names.at(i), sortKeys.at(i), targets.at(i));
                index.AddEntry(date.m_date2, 2, names.at(i), sortKeys.at(i), targets.at(i));
            }
        }
    }
    // Finalise is called once, after all records have been filed.
    index.Finalise();
}

template <class K>
void CompareWithOneByOne(CGed const& ged, TIndex<K> const* pBuilt, EIndexEntryType eType, EGedRecFlags recFlags)
{
    QVERIFY(pBuilt);
    TIndex<K> oneByOne(QStringLiteral("Index"), 0, CGedIndexConfig(), QString());
    FileOneByOne(ged, eType, recFlags, oneByOne);
    // Requires over 1000 targets, so that the built index really drew on data spread across parts.
    QVERIFY(oneByOne.m_nTargetCount > 1000);
    QCOMPARE(pBuilt->m_nTargetCount, oneByOne.m_nTargetCount);
    QCOMPARE(pBuilt->m_vEntries.size(), oneByOne.m_vEntries.size());
    QStringList const asBuilt = DescribeIndex(*pBuilt);
    QStringList const asOneByOne = DescribeIndex(oneByOne);
    // Compares the two descriptions line by line, so a failure names the first differing entry
    // rather than reporting two long lists.
    for (int i = 0; i < asBuilt.size(); ++i)
        QCOMPARE(asBuilt.at(i), asOneByOne.at(i));
}
}

class TestRecordsIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stringEntries_data();
    void stringEntries();
    void dateEntries_data();
    void dateEntries();
    void lifeSpanInEntries();
    void indexNameFollowsSettings_data();
    void indexNameFollowsSettings();
    void entriesReachTheIndexes();
    void indexesOfManyRecords_data();
    void indexesOfManyRecords();

private:
    void Configure(bool fHierarchical, bool fLds);

    // Loaded once for all test functions. Each test that depends on settings sets them through
    // Configure or directly.
    std::unique_ptr<CGed> m_pGed;
    // Built on the first row of indexesOfManyRecords and kept, so its indexes are built once for
    // all rows.
    std::unique_ptr<CGed> m_pMany;
};

void TestRecordsIndex::initTestCase()
{
    m_pGed = RecordsLoadFixture(QStringLiteral("records-index.ged"));
    QVERIFY(m_pGed);
    // Case conversion 0 leaves names and places as written, as the expected rows assume (compare
    // the "back as written" row below).
    m_pGed->m_miscStyles.m_nForenameCaseConversion = 0;
    m_pGed->m_miscStyles.m_nSurnameCaseConversion = 0;
    m_pGed->m_miscStyles.m_nPlaceNameCaseConversion = 0;
}

// Records keep values derived from these settings, so every record's caches are reset. Without the
// reset, a row could see names, places or life spans from the previous row's settings.
void TestRecordsIndex::Configure(bool fHierarchical, bool fLds)
{
    m_pGed->m_miscSettings.m_bIncludeHierarchicalPlaceNameIndexEntries = fHierarchical;
    m_pGed->m_miscSettings.m_bEnableLdsSpecifics = fLds;
    m_pGed->m_miscSettings.m_eIndexTargetLifeSpan = ELifeSpanStyle::NONE;
    for (CGedRec* pRec : m_pGed->Records())
        pRec->ResetCaches();
}

void TestRecordsIndex::stringEntries_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("hierarchical");
    QTest::addColumn<bool>("lds");
    QTest::addColumn<QStringList>("entries");

    // H has two NAME lines, so the name index gets one entry under each surname, showing only the
    // forename.
    QTest::newRow("name: one entry per NAME, under each surname")
        << "H" << int(INDEXENTRY_NAME) << true << false
        << QStringList{"Hill: Harry [HILL,HARRY] H {}", "Hillman: Hal [HILLMAN,HAL] H {}"};
    QTest::newRow("name: none without NAME") << "N" << int(INDEXENTRY_NAME) << true << false << QStringList();
    QTest::newRow("birth place from BIRT, each tail of the place")
        << "H" << int(INDEXENTRY_BIRTHPLACE) << true << false
        << QStringList{"Leeds, Yorkshire, England: Hill, Harry [HILL,HARRY] H {}",
                       "Yorkshire, England: Hill, Harry [HILL,HARRY] H {}",
                       "England: Hill, Harry [HILL,HARRY] H {}"};
    // The blank middle part of W's christening place drops out of the hierarchical keys but stays
    // in the whole key (next row).
    QTest::newRow("birth place from CHR, blank part left out")
        << "W" << int(INDEXENTRY_BIRTHPLACE) << true << false
        << QStringList{"Bath, Somerset: Wood, Wendy [WOOD,WENDY] W {christening}",
                       "Somerset: Wood, Wendy [WOOD,WENDY] W {christening}"};
    QTest::newRow("birth place whole, blank part kept, without hierarchy")
        << "W" << int(INDEXENTRY_BIRTHPLACE) << false << false
        << QStringList{"Bath, , Somerset: Wood, Wendy [WOOD,WENDY] W {christening}"};
    // Without LDS settings the ordinance place is left out; the next row shows it appended last
    // once they are on.
    QTest::newRow("all places: events, then attributes by date; ordinances hidden")
        << "H" << int(INDEXENTRY_ALLPLACES) << false << false
        << QStringList{"Leeds, Yorkshire, England: Hill, Harry [HILL,HARRY] H {birth}",
                       "Hull: Hill, Harry [HILL,HARRY] H {occupation}", "York: Hill, Harry [HILL,HARRY] H {residence}"};
    QTest::newRow("all places: ordinances last when shown")
        << "H" << int(INDEXENTRY_ALLPLACES) << false << true
        << QStringList{"Leeds, Yorkshire, England: Hill, Harry [HILL,HARRY] H {birth}",
                       "Hull: Hill, Harry [HILL,HARRY] H {occupation}", "York: Hill, Harry [HILL,HARRY] H {residence}",
                       "Salt Lake: Hill, Harry [HILL,HARRY] H {LDS baptism}"};
    QTest::newRow("individual: no marriage places") << "H" << int(INDEXENTRY_MARRIAGEPLACE) << true << false
                                                     << QStringList();

    QTest::newRow("marriage place from MARB: both partners with the phrase")
        << "FB" << int(INDEXENTRY_MARRIAGEPLACE) << false << false
        << QStringList{"Leeds, Yorkshire: Hill, Harry [HILL,HARRY] H {spouse|W|marriage banns|FB}",
                       "Leeds, Yorkshire: Wood, Wendy [WOOD,WENDY] W {spouse|H|marriage banns|FB}"};
    // With hierarchy on, entries are grouped by place tail, and both partners appear under each
    // tail before the next tail.
    QTest::newRow("marriage place, each tail for each partner")
        << "FB" << int(INDEXENTRY_MARRIAGEPLACE) << true << false
        << QStringList{"Leeds, Yorkshire: Hill, Harry [HILL,HARRY] H {spouse|W|marriage banns|FB}",
                       "Leeds, Yorkshire: Wood, Wendy [WOOD,WENDY] W {spouse|H|marriage banns|FB}",
                       "Yorkshire: Hill, Harry [HILL,HARRY] H {spouse|W|marriage banns|FB}",
                       "Yorkshire: Wood, Wendy [WOOD,WENDY] W {spouse|H|marriage banns|FB}"};
    QTest::newRow("marriage place of a wife alone: no label, no partner")
        << "FW" << int(INDEXENTRY_MARRIAGEPLACE) << true << false
        << QStringList{"Bath: Wood, Wendy [WOOD,WENDY] W {|||FW}"};
    QTest::newRow("all places of a wife alone: the event noun")
        << "FW" << int(INDEXENTRY_ALLPLACES) << true << false
        << QStringList{"Bath: Wood, Wendy [WOOD,WENDY] W {marriage|||FW}"};
    // In all-places entries the label is the event noun with a preposition before the partner, and
    // the phrase part is empty.
    QTest::newRow("all places of a couple: nouns with prepositions, sealing hidden")
        << "FB" << int(INDEXENTRY_ALLPLACES) << false << false
        << QStringList{"Leeds, Yorkshire: Hill, Harry [HILL,HARRY] H {marriage banns with|W||FB}",
                       "Leeds, Yorkshire: Wood, Wendy [WOOD,WENDY] W {marriage banns with|H||FB}",
                       "York: Hill, Harry [HILL,HARRY] H {divorce from|W||FB}",
                       "York: Wood, Wendy [WOOD,WENDY] W {divorce from|H||FB}"};
    QTest::newRow("all places of a couple, the sealing last when shown")
        << "FB" << int(INDEXENTRY_ALLPLACES) << false << true
        << QStringList{"Leeds, Yorkshire: Hill, Harry [HILL,HARRY] H {marriage banns with|W||FB}",
                       "Leeds, Yorkshire: Wood, Wendy [WOOD,WENDY] W {marriage banns with|H||FB}",
                       "York: Hill, Harry [HILL,HARRY] H {divorce from|W||FB}",
                       "York: Wood, Wendy [WOOD,WENDY] W {divorce from|H||FB}",
                       "Salt Lake: Hill, Harry [HILL,HARRY] H {LDS spouse sealing with|W||FB}",
                       "Salt Lake: Wood, Wendy [WOOD,WENDY] W {LDS spouse sealing with|H||FB}"};
    QTest::newRow("family: no name or birth places") << "FB" << int(INDEXENTRY_BIRTHPLACE) << true << false
                                                      << QStringList();
}

void TestRecordsIndex::stringEntries()
{
    QFETCH(QString, xref);
    QFETCH(int, type);
    QFETCH(bool, hierarchical);
    QFETCH(bool, lds);
    QFETCH(QStringList, entries);
    Configure(hierarchical, lds);
    // Empty flags let FindRec match the xref whatever the record's kind.
    CGedRec const* pRec = m_pGed->FindRec(xref, EGedRecFlags());
    QVERIFY(pRec);
    // The same entries whether an index build keeps the place forms or not,
    // also when the forms were kept before.
    for (int nKept = 0; nKept < 3; ++nKept)
    {
        if (nKept == 1)
            CGedRec::BeginKeepingPlaceIndexForms();
        QStringList keys, names, sortKeys;
        QList<CIndexTarget*> targets;
        pRec->CollectStringIndexEntries(EIndexEntryType(type), keys, names, sortKeys, targets);
        // The four lists run in parallel, so entry i is made from position i of each.
        QCOMPARE(names.size(), keys.size());
        QCOMPARE(sortKeys.size(), keys.size());
        QCOMPARE(targets.size(), keys.size());
        QStringList asEntries;
        for (int i = 0; i < keys.size(); ++i)
            asEntries.append(Describe(keys.at(i), names.at(i), sortKeys.at(i), targets.at(i)));
        // No index adopts these targets, so the test deletes them itself on each pass.
        qDeleteAll(targets);
        QCOMPARE(asEntries, entries);
    }
    // Stops keeping place forms so that later tests start in the default state.
    CGedRec::EndKeepingPlaceIndexForms();
}

void TestRecordsIndex::dateEntries_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("lds");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("birth date from BIRT") << "H" << int(INDEXENTRY_BIRTHDATE) << false
                                          << QStringList{"1 Mar 1850: Hill, Harry [HILL,HARRY] H {}"};
    // P's birth date is a phrase, so the christening year is used, and the label records where it
    // came from.
    QTest::newRow("birth date: a phrase gives way to CHR")
        << "P" << int(INDEXENTRY_BIRTHDATE) << false << QStringList{"1860: Page, Pat [PAGE,PAT] P {christening}"};
    QTest::newRow("death date: a phrase gives way to BURI")
        << "W" << int(INDEXENTRY_DEATHDATE) << false << QStringList{"1901: Wood, Wendy [WOOD,WENDY] W {burial}"};
    QTest::newRow("no death date at all") << "H" << int(INDEXENTRY_DEATHDATE) << false << QStringList();
    // For individuals all-dates drops phrase dates, while a family's all-dates keeps them (the
    // last row).
    QTest::newRow("all dates leave phrases out") << "P" << int(INDEXENTRY_ALLDATES) << false
                                                 << QStringList{"1860: Page, Pat [PAGE,PAT] P {christening}"};
    QTest::newRow("all dates: events, attributes, then ordinances when shown")
        << "H" << int(INDEXENTRY_ALLDATES) << true
        << QStringList{"1 Mar 1850: Hill, Harry [HILL,HARRY] H {birth}",
                       "1870: Hill, Harry [HILL,HARRY] H {occupation}", "1880: Hill, Harry [HILL,HARRY] H {residence}",
                       "1860: Hill, Harry [HILL,HARRY] H {LDS baptism}"};

    QTest::newRow("marriage date from MARB")
        << "FB" << int(INDEXENTRY_MARRIAGEDATE) << false
        << QStringList{"1 Jan 1875: Hill, Harry [HILL,HARRY] H {spouse|W|marriage banns|FB}",
                       "1 Jan 1875: Wood, Wendy [WOOD,WENDY] W {spouse|H|marriage banns|FB}"};
    QTest::newRow("marriage date of a wife alone")
        << "FW" << int(INDEXENTRY_MARRIAGEDATE) << false << QStringList{"1890: Wood, Wendy [WOOD,WENDY] W {|||FW}"};
    QTest::newRow("family all dates keep a date phrase")
        << "FB" << int(INDEXENTRY_ALLDATES) << false
        << QStringList{"1 Jan 1875: Hill, Harry [HILL,HARRY] H {marriage banns with|W||FB}",
                       "1 Jan 1875: Wood, Wendy [WOOD,WENDY] W {marriage banns with|H||FB}",
                       "after some years: Hill, Harry [HILL,HARRY] H {divorce from|W||FB}",
                       "after some years: Wood, Wendy [WOOD,WENDY] W {divorce from|H||FB}"};
}

void TestRecordsIndex::dateEntries()
{
    QFETCH(QString, xref);
    QFETCH(int, type);
    QFETCH(bool, lds);
    QFETCH(QStringList, entries);
    Configure(false, lds);
    CGedRec const* pRec = m_pGed->FindRec(xref, EGedRecFlags());
    QVERIFY(pRec);
    QList<CGedDate> keys;
    QStringList names, sortKeys;
    QList<CIndexTarget*> targets;
    pRec->CollectDateIndexEntries(EIndexEntryType(type), keys, names, sortKeys, targets);
    QCOMPARE(names.size(), keys.size());
    QCOMPARE(sortKeys.size(), keys.size());
    QCOMPARE(targets.size(), keys.size());
    QStringList asEntries;
    for (int i = 0; i < keys.size(); ++i)
        asEntries.append(Describe(keys.at(i).FormatFixed(1), names.at(i), sortKeys.at(i), targets.at(i)));
    qDeleteAll(targets);
    QCOMPARE(asEntries, entries);
}

void TestRecordsIndex::lifeSpanInEntries()
{
    Configure(false, false);
    // Set after Configure, since Configure turns the life span off.
    m_pGed->m_miscSettings.m_eIndexTargetLifeSpan = ELifeSpanStyle::CONCISE;
    CGedRec const* pRec = m_pGed->FindRec(QStringLiteral("H"), GEDREC_INDI);
    QStringList keys, names, sortKeys;
    QList<CIndexTarget*> targets;
    // Both calls append to the same lists. The first two names come from H's two NAME entries and
    // the third from its birth place.
    pRec->CollectStringIndexEntries(INDEXENTRY_NAME, keys, names, sortKeys, targets);
    pRec->CollectStringIndexEntries(INDEXENTRY_BIRTHPLACE, keys, names, sortKeys, targets);
    qDeleteAll(targets);
    // Name entries show the forename and life span only, while birth place entries show the full
    // index name. 1850 is the birth year, and the dash stands open because H has no death.
    QCOMPARE(names, (QStringList{"Harry, 1850-", "Hal, 1850-", "Hill, Harry, 1850-"}));
    QCOMPARE(sortKeys, (QStringList{"HILL,HARRY, 1850-", "HILLMAN,HAL, 1850-", "HILL,HARRY, 1850-"}));
}

// The index name and sort key are kept on the record; the rows run one
// after another on the same record without a reset, so each must see the
// settings of its own row.
void TestRecordsIndex::indexNameFollowsSettings_data()
{
    // Life span codes 0, 1 and 3 give none, concise and birth year. Surname case 2 gives upper
    // case, and forename case 1 gives lower case. Whatever the case, the sort key stays upper
    // case.
    QTest::addColumn<int>("nLifeSpan");
    QTest::addColumn<int>("nForenameCase");
    QTest::addColumn<int>("nSurnameCase");
    QTest::addColumn<QString>("strName");
    QTest::addColumn<QString>("strSortKey");
    QTest::newRow("no life span") << 0 << 0 << 0 << "Hill, Harry" << "HILL,HARRY";
    QTest::newRow("concise life span") << 1 << 0 << 0 << "Hill, Harry, 1850-" << "HILL,HARRY, 1850-";
    QTest::newRow("birth year") << 3 << 0 << 0 << "Hill, Harry, 1850" << "HILL,HARRY, 1850";
    QTest::newRow("surname upper case") << 3 << 0 << 2 << "HILL, Harry, 1850" << "HILL,HARRY, 1850";
    QTest::newRow("forename lower case") << 0 << 1 << 2 << "HILL, harry" << "HILL,HARRY";
    // Going back to the first row's settings must also bring back its text, which shows no value
    // was left over from the earlier rows.
    QTest::newRow("back as written") << 0 << 0 << 0 << "Hill, Harry" << "HILL,HARRY";
}

void TestRecordsIndex::indexNameFollowsSettings()
{
    QFETCH(int, nLifeSpan);
    QFETCH(int, nForenameCase);
    QFETCH(int, nSurnameCase);
    m_pGed->m_miscSettings.m_eIndexTargetLifeSpan = ELifeSpanStyle(nLifeSpan);
    m_pGed->m_miscStyles.m_nForenameCaseConversion = nForenameCase;
    m_pGed->m_miscStyles.m_nSurnameCaseConversion = nSurnameCase;
    CGedRec const* pRec = m_pGed->FindRec(QStringLiteral("H"), GEDREC_INDI);
    QVERIFY(pRec);
    QTEST(pRec->IndexNameWithLifeSpan(), "strName");
    QTEST(pRec->SortKeyWithLifeSpan(), "strSortKey");
    // The case conversions are put back to as-written for the tests that follow. The life span is
    // not reset here; Configure sets it.
    m_pGed->m_miscStyles.m_nForenameCaseConversion = 0;
    m_pGed->m_miscStyles.m_nSurnameCaseConversion = 0;
}

void TestRecordsIndex::entriesReachTheIndexes()
{
    Configure(false, false);
    // Drops any cached index before the lookup, so it is built from the settings just set. The
    // second call at the end leaves no index built with them behind.
    m_pGed->DeletePageCaches();
    // Entries of individuals and families meet in one index.
    TIndex<QString> const* pPlaces =
        m_pGed->StringIndex(CMainMenuItem(QStringLiteral("STRING-ALLPLACES"), QStringLiteral("Places"), true));
    QVERIFY(pPlaces);
    // The 3 and 4 are H's and FB's all-places targets from the rows above. Several targets share a
    // key, such as "York", so there are only seven keys.
    QCOMPARE(pPlaces->m_nTargetCount, 3 + 1 + 1 + 4 + 1);
    QStringList asKeys;
    for (TIndexEntry<QString> const* pEntry : pPlaces->m_vEntries)
        asKeys.append(pEntry->m_key);
    asKeys.sort();
    QCOMPARE(asKeys, (QStringList{"Bath", "Bath, , Somerset", "Ely", "Hull", "Leeds, Yorkshire",
                                  "Leeds, Yorkshire, England", "York"}));
    TIndex<QString> const* pNames =
        m_pGed->StringIndex(CMainMenuItem(QStringLiteral("STRING-NAME"), QStringLiteral("Names"), true));
    QVERIFY(pNames);
    // H alone gives two name targets, one under each of its surnames.
    QCOMPARE(pNames->m_nTargetCount, 4);
    m_pGed->DeletePageCaches();
}

// The indexes of the home page, built together from parts of the records on
// several threads, are those the records give one at a time.
void TestRecordsIndex::indexesOfManyRecords_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("recFlags");
    QTest::newRow("names") << "STRING-NAME" << int(INDEXENTRY_NAME) << int(GEDREC_INDI);
    QTest::newRow("birth places") << "STRING-BIRTHPLACE" << int(INDEXENTRY_BIRTHPLACE) << int(GEDREC_INDI);
    QTest::newRow("marriage places") << "STRING-MARRIAGEPLACE" << int(INDEXENTRY_MARRIAGEPLACE) << int(GEDREC_FAM);
    QTest::newRow("all places") << "STRING-ALLPLACES" << int(INDEXENTRY_ALLPLACES) << int(GEDREC_INDI | GEDREC_FAM);
    QTest::newRow("birth dates") << "DATE-BIRTH" << int(INDEXENTRY_BIRTHDATE) << int(GEDREC_INDI);
    QTest::newRow("death dates") << "DATE-DEATH" << int(INDEXENTRY_DEATHDATE) << int(GEDREC_INDI);
    QTest::newRow("marriage dates") << "DATE-MARRIAGE" << int(INDEXENTRY_MARRIAGEDATE) << int(GEDREC_FAM);
    QTest::newRow("all dates") << "DATE-ALL" << int(INDEXENTRY_ALLDATES) << int(GEDREC_INDI | GEDREC_FAM);
}

void TestRecordsIndex::indexesOfManyRecords()
{
    QFETCH(QString, id);
    QFETCH(int, type);
    QFETCH(int, recFlags);
    // The temporary directory is removed when this block ends, so the document must be fully
    // loaded by then. The file gives 3000 individuals and 1200 families, more than 4000 records.
    if (!m_pMany)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("many.ged")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(ManyRecordsText());
        file.close();
        m_pMany = RecordsLoadFile(file.fileName());
        QVERIFY(m_pMany);
        QVERIFY(m_pMany->Records().size() > 4000);
        // The default menu items are set before the one build of the enabled indexes. Every row
        // then reads its index from that build.
        GedSetDefaultMainMenuItems(m_pMany->m_mainMenuItems);
        GedBuildEnabledIndexes(*m_pMany);
    }
    CMainMenuItem const item(id, QStringLiteral("Index"), true);
    // The id decides which kind of index to fetch: string ids such as "STRING-NAME" or date ids
    // such as "DATE-BIRTH".
    if (CMainMenuItem::IsStringIndexID(id))
        CompareWithOneByOne(*m_pMany, m_pMany->StringIndex(item), EIndexEntryType(type), EGedRecFlags(recFlags));
    else
        CompareWithOneByOne(*m_pMany, m_pMany->DateIndex(item), EIndexEntryType(type), EGedRecFlags(recFlags));
}

QTEST_GUILESS_MAIN(TestRecordsIndex)
#include "tst_records_index.moc"
