// Index model: entries and targets, stems of string indexes, the year, decade
// and century groups of date indexes, and the building blocks of index pages.

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/Index.h"
#include "ged/pages/IndexTarget.h"
#include "ged/settings/MainMenuItem.h"

#include <QtTest>

#include <algorithm>

namespace
{
// Shows its display text in brackets, and counts how many are alive.
class CTextTarget : public CIndexTarget
{
public:
    // Each construction and destruction moves s_nAlive, so targetsFreedWithTheIndex can tell
    // whether the index deleted every adopted target, and deleted each one only once.
    CTextTarget() { ++s_nAlive; }
    ~CTextTarget() override { --s_nAlive; }
    // The CGed argument is ignored. The output depends only on the display text, so HTML tests can
    // match fixed strings.
    CCmnHtml LinkHTML(CGed const&, QString const& strDisplayText) const override
    {
        return CCmnHtml::FromText(QLatin1Char('[') + strDisplayText + QLatin1Char(']'));
    }
    // Shared by every test in the run. Tests compare it with a value read at their own start,
    // never with zero.
    static int s_nAlive;
};
int CTextTarget::s_nAlive = 0;

// Makes a fresh target for each call and hands it to the index through AdoptTarget before filing
// it under strKey with role 0. The default display text and sort key let tests that only look at
// keys leave them out.
void AddText(TIndex<QString>& index, QString const& strKey, QString const& strDisplay = QStringLiteral("x"),
             QString const& strSortKey = QStringLiteral("x"))
{
    CTextTarget* pTarget = new CTextTarget;
    // Adopting first makes the index responsible for deleting the target, so the test never frees
    // it.
    index.AdoptTarget(pTarget);
    index.AddEntry(strKey, 0, strDisplay, strSortKey, pTarget);
}

// Parses GEDCOM text such as "MAR 1855" or "@#DJULIAN@ 1 JAN 1700". The day, month and calendar
// present in the text are kept.
CCmnDate Date(QString const& strGedcom)
{
    return CCmnDate::FromGedcomString(strGedcom);
}

// Day and month are zero, so the date is the whole year. dateGroups checks that FirstYear(1) gives
// the same year back, for negative years and for 0 as well.
CCmnDate Year(int nYear)
{
    CCmnDate date;
    date.SetFromDayMonthYear(0, 0, nYear, false);
    return date;
}

// Files nTargets separate targets under one date and role, which gives that entry nTargets
// targets. For example, "3 MAR 1855" filed with 2 makes the 1855 year group count 3 targets from
// only two entries.
void AddDate(TIndex<CCmnDate>& index, CCmnDate const& date, int nTargets = 1, quint32 nRole = 0)
{
    for (int i = 0; i < nTargets; ++i)
    {
        CTextTarget* pTarget = new CTextTarget;
        index.AdoptTarget(pTarget);
        index.AddEntry(date, nRole, QStringLiteral("x"), QStringLiteral("x"), pTarget);
    }
}

// The letter of each letter stem, in navigation order. The other stem and the no-entry entry do
// not appear here.
QStringList StemLetters(CGedIndexNav_QString const& nav)
{
    QStringList letters;
    for (CGedIndexStem const& stem : nav.m_lLetterStems)
        letters.append(stem.m_chLetter);
    return letters;
}

// The keys of the entries in one stem, in the order the stem holds them.
QStringList StemTexts(CGedIndexStem const& stem)
{
    QStringList texts;
    for (TIndexEntryConstPtr<QString> const& ptr : stem.m_lEntryPtrs)
        texts.append(ptr->m_key);
    return texts;
}

// "value first-end count" per group.
QStringList Groups(QList<CIndexDateGroup> const& groups, bool fSubs = false)
{
    QStringList texts;
    for (CIndexDateGroup const& g : groups)
    {
        // First-end is a half-open range of positions in the nav's entry list, and the count is of
        // targets, not entries. In "1855 3-5 3", entries 3 and 4 hold three targets, because one
        // of them has two.
        QString str = QStringLiteral("%1 %2-%3 %4").arg(g.m_nValue).arg(g.m_nFirstEntry).arg(g.m_nEndEntry).arg(g.m_nTargetCount);
        if (fSubs)
            str += QStringLiteral(" [%1-%2]").arg(g.m_nFirstSub).arg(g.m_nEndSub);
        texts.append(str);
    }
    return texts;
}

QList<int> RangeItems(TGedIndexRange const& range)
{
    QList<int> items;
    // Items are collected in the order GedForEachInRange visits them, so a reversed range shows up
    // as a descending list.
    GedForEachInRange(range, [&items](int i) { items.append(i); });
    return items;
}

int Count(QString const& strHtml, QString const& strPart)
{
    return strHtml.count(strPart);
}

// Lines per column of a table the column tables wrote: the number of "<tr"
// in each inner table.
QList<int> RowsPerColumn(QString const& strHtml)
{
    QList<int> rows;
    // Piece 0 is the text before the first column, which is why the loop starts at 1.
    QStringList const columns = strHtml.split(QStringLiteral("<table class='c-inner'>"));
    for (int i = 1; i < columns.size(); ++i)
        rows.append(columns.at(i).section(QStringLiteral("</table>"), 0, 0).count(QStringLiteral("<tr")));
    return rows;
}
}

// QTest runs the private slots in the order declared. Each slot ending in _data supplies the rows
// fetched by the slot of the same name without that suffix.
class TestPagesIndex : public QObject
{
    Q_OBJECT

private slots:
    void stringEntriesAndStems();
    void stemOfInitial_data();
    void stemOfInitial();
    void targetsSortedAccentFolded();
    void longTargetListsSortAsShortOnes_data();
    void longTargetListsSortAsShortOnes();
    void targetsReachTheirEntry_data();
    void targetsReachTheirEntry();
    void partsFileAsOneIndex_data();
    void partsFileAsOneIndex();
    void partsKeepFirstDateAndRole();
    void emptyIndexIsFinalised();
    void targetsFreedWithTheIndex();
    void dateKeysIgnoreCalendar();
    void dateGroups_data();
    void dateGroups();
    void dateOrderOfPartialDates();
    void ranges();
    void navPart_data();
    void navPart();
    void columnCount_data();
    void columnCount();
    void targetTableColumns_data();
    void targetTableColumns();
    void headingsStayWithTheirEntry();
    void entriesWithTargetsLayout();
    void breadcrumbLinks();
    void filterKeywords_data();
    void filterKeywords();
    void indexOfItem_data();
    void indexOfItem();
    void indexIsCachedUntilDeleted();
};

void TestPagesIndex::stringEntriesAndStems()
{
    // Smith appears twice and SMITH once. The keys are matched case by case, and the empty key
    // stands for a record with no name.
    TIndex<QString> index(QStringLiteral("Names"), 4, CGedIndexConfig(), QStringLiteral("No Surname"));
    AddText(index, QStringLiteral("Smith"));
    AddText(index, QStringLiteral("SMITH"));
    AddText(index, QStringLiteral("Smith"));
    AddText(index, QStringLiteral("Adams"));
    AddText(index, QString());
    index.Finalise();

    // Four entries hold the five targets: Smith with two, SMITH, Adams, and the empty key with one
    // each.
    QCOMPARE(index.m_vEntries.size(), 4);
    QCOMPARE(index.m_nTargetCount, 5);
    // The key-to-entry map used while filing is empty once Finalise has run.
    QVERIFY(index.m_mapEntryIndex.isEmpty());
    CGedIndexNav_QString const& nav = *index.m_pNav;
    QCOMPARE(StemLetters(nav), QStringList({"A", "S"}));
    // Smith and SMITH are two entries that sit next to each other.
    QCOMPARE(StemTexts(nav.m_lLetterStems.at(1)), QStringList({"Smith", "SMITH"}));
    // Three targets: Smith's two plus SMITH's one.
    QCOMPARE(nav.m_lLetterStems.at(1).m_nTargetCount, 3);
    // The empty key's entry is reached through m_pNoEntryEntry and is in no letter stem, which is
    // why only A and S appear above.
    QVERIFY(nav.m_pNoEntryEntry);
    QCOMPARE(nav.m_pNoEntryEntry->m_targets.size(), 1);
    // No other stem is made, since every non-empty key here begins with a letter.
    QVERIFY(!nav.m_pOtherStem);
    QCOMPARE(nav.m_strNoEntryLabel, QStringLiteral("No Surname"));
    QCOMPARE(nav.m_chPlaceholder, QChar('-'));
}

void TestPagesIndex::stemOfInitial_data()
{
    // A stem of "?" marks rows whose text must fall into the other stem. Any other value is the
    // capital letter stem it must join.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stem");
    // Accents are dropped and letters are capitalised. Digits, punctuation and a leading combining
    // mark go to the other stem. Letters of other scripts get stems of their own.
    QTest::newRow("lower-case letter") << "ellis" << "E";
    QTest::newRow("accented capital") << QString::fromUtf8("Émile") << "E";
    QTest::newRow("accented small") << QString::fromUtf8("ørsted") << "O";
    QTest::newRow("digit") << "1st Street" << "?";
    QTest::newRow("quote") << "'t Hooft" << "?";
    QTest::newRow("opening bracket") << "(unknown)" << "?";
    QTest::newRow("combining mark first") << QString(QChar(0x0301)) + QStringLiteral("Abc") << "?";
    QTest::newRow("Cyrillic") << QString::fromUtf8("жуков") << QString::fromUtf8("Ж");
    QTest::newRow("Greek") << QString::fromUtf8("Ωmega") << QString::fromUtf8("Ω");
}

void TestPagesIndex::stemOfInitial()
{
    QFETCH(QString, text);
    QFETCH(QString, stem);
    TIndex<QString> index(QStringLiteral("Places"), 0, CGedIndexConfig(), QString());
    // "Zed" gives a Latin stem in every row, so both the contents and the order of the letter
    // stems can be checked.
    AddText(index, QStringLiteral("Zed"));
    AddText(index, text);
    index.Finalise();
    CGedIndexNav_QString const& nav = *index.m_pNav;
    if (stem == QLatin1String("?"))
    {
        // The text is the only entry of the other stem, and Z stays the only letter stem.
        QVERIFY(nav.m_pOtherStem);
        QCOMPARE(StemTexts(*nav.m_pOtherStem), QStringList(text));
        QCOMPARE(StemLetters(nav), QStringList("Z"));
    }
    else
    {
        QVERIFY(!nav.m_pOtherStem);
        QVERIFY(StemLetters(nav).contains(stem));
        // Letters of other scripts come after Z.
        if (stem.at(0).unicode() > 'Z')
            QCOMPARE(StemLetters(nav), QStringList({"Z", stem}));
    }
}

void TestPagesIndex::targetsSortedAccentFolded()
{
    TIndex<QString> index(QStringLiteral("Places"), 0, CGedIndexConfig(), QString());
    // The sort keys differ only in accents and case. "adams, zoe" comes first even though 'a'
    // sorts after 'M' by code, so case is ignored too.
    AddText(index, QStringLiteral("Paris"), QStringLiteral("c"), QStringLiteral("MULLER, ANNA"));
    // "MÜLLER, ANN" folds to a prefix of "MULLER, ANNA" and so sorts before it. The keys of c and
    // d fold equal, which is why d follows c.
    AddText(index, QStringLiteral("Paris"), QStringLiteral("b"), QString::fromUtf8("MÜLLER, ANN"));
    AddText(index, QStringLiteral("Paris"), QStringLiteral("a"), QStringLiteral("adams, zoe"));
    AddText(index, QStringLiteral("Paris"), QStringLiteral("d"), QString::fromUtf8("mûller, anna"));
    index.Finalise();
    // All four targets share the key Paris, so they sit under the one entry at position 0.
    CIndexEntryTargetList const& targets = index.m_vEntries.at(0)->m_targets;
    QStringList order;
    for (int i = 0; i < targets.size(); ++i)
        order.append(targets.DisplayTextAt(i));
    // Equal keys after folding keep the order they were filed in.
    QCOMPARE(order, QStringList({"a", "b", "c", "d"}));
}

// Long lists fold their sort keys once before sorting; the order must be
// the one the accent-folded comparison gives, keys with combining marks and
// NULs included. The keys are repeated to make the list long.
void TestPagesIndex::longTargetListsSortAsShortOnes_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("accents and case")
        << QStringList{"MULLER, ANNA", QString::fromUtf8("M\u00dcLLER, ANN"), "adams, zoe",
                       QString::fromUtf8("m\u00fbller, anna"), QString::fromUtf8("\u00c9MILE"), "EMILE", "emile, b"};
    QTest::newRow("prefixes and empty")
        << QStringList{"SMITH", "SMITH, JOHN", "SMIT", "", "SMITH,", "smith", "~"};
    QTest::newRow("combining marks")
        << QStringList{QString::fromUtf8("e\u0301mile"), "emile", QString::fromUtf8("emile\u0301"),
                       QString::fromUtf8("emil\u0301e"), QString::fromUtf8("\u0301"), "EMILE\u0301\u0301", "emilf"};
    QTest::newRow("NULs and other scripts")
        << QStringList{QString(QChar(0)) + "a", "a", QString::fromUtf8("\u00df"), QString::fromUtf8("\u0416\u0430"),
                       "zz", QString::fromUtf8("\u00e6"), "ae"};
}

void TestPagesIndex::longTargetListsSortAsShortOnes()
{
    QFETCH(QStringList, keys);
    CIndexEntryTargetList targets;
    QStringList asKeys;
    // Four rounds of seven keys give 28 targets. Every key then appears four times, so there are
    // many ties that only a stable sort orders by filing.
    for (int nRound = 0; nRound < 4; ++nRound)
        for (QString const& strKey : qAsConst(keys))
        {
            asKeys.append(strKey);
            // The display text is the filing position, so after sorting each one tells where its
            // target was filed. No target object is needed, because only the list's own order is
            // checked.
            targets.Add(QString::number(targets.size()), strKey, nullptr);
        }
    QVERIFY(targets.size() >= 16);
    QList<int> expected;
    for (int i = 0; i < asKeys.size(); ++i)
        expected.append(i);
    // Filing positions are sorted stably with the same accent-folded comparison. Ties therefore
    // keep the filing order, which is what targets.Sort() must reproduce.
    std::stable_sort(expected.begin(), expected.end(), [&asKeys](int a, int b) {
        return CmnCompareIgnoringAccents(asKeys.at(a), asKeys.at(b), false) < 0;
    });
    targets.Sort();
    QList<int> actual;
    for (int i = 0; i < targets.size(); ++i)
        actual.append(targets.DisplayTextAt(i).toInt());
    QCOMPARE(actual, expected);
}

// Targets filed under keys in any interleaving reach their own entry, each
// with its own display text and sort key, in the order they were filed.
void TestPagesIndex::targetsReachTheirEntry_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("two keys alternating") << QStringList{"Paris", "Lyon", "Paris", "Lyon", "Paris"};
    QTest::newRow("one key among many")
        << QStringList{"Nice", "Arles", "Nice", "Metz", "Brest", "Nice", "Caen", "Nice", "Nice"};
    // The empty key is filed between the Paris targets, so the no-entry entry must collect its
    // targets without taking any of Paris's.
    QTest::newRow("no-entry key interleaved") << QStringList{"", "Paris", "", "", "Paris"};
    QStringList asLong;
    // i % 3 is zero for 0, 3, …, 39, giving 14 Oslo and 26 Rome keys interleaved.
    for (int i = 0; i < 40; ++i)
        asLong << (i % 3 ? QStringLiteral("Rome") : QStringLiteral("Oslo"));
    QTest::newRow("long lists") << asLong;
}

void TestPagesIndex::targetsReachTheirEntry()
{
    QFETCH(QStringList, keys);
    TIndex<QString> index(QStringLiteral("Places"), 0, CGedIndexConfig(), QString());
    // Maps each key to "display/sort key" for its targets in filing order. Entries are compared by
    // key, so the order of the entries themselves is not part of this check.
    QMap<QString, QStringList> expected;
    for (int i = 0; i < keys.size(); ++i)
    {
        // Sort keys are equal but for case, so the filing order must hold.
        QString const strSortKey = i % 2 ? QStringLiteral("SAME") : QStringLiteral("same");
        AddText(index, keys.at(i), QString::number(i), strSortKey);
        expected[keys.at(i)].append(QString::number(i) + QLatin1Char('/') + strSortKey);
    }
    index.Finalise();
    QMap<QString, QStringList> actual;
    for (TIndexEntry<QString> const* pEntry : qAsConst(index.m_vEntries))
        for (int i = 0; i < pEntry->m_targets.size(); ++i)
            actual[pEntry->m_key].append(pEntry->m_targets.DisplayTextAt(i) + QLatin1Char('/')
                                         + pEntry->m_targets.at(i).second);
    QCOMPARE(actual, expected);
    // Every filed target counts once, those under the empty key included.
    QCOMPARE(index.m_nTargetCount, keys.size());
}

// An index filled from parts (as the records of a large file are, slice by
// slice on several threads) has the entries, targets and stems it has when
// every target is filed one by one: entries in the order their keys first
// came, targets in filing order within each sort-key tie.
void TestPagesIndex::partsFileAsOneIndex_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QList<int> >("partEnds");
    QStringList const asKeys{"Smith", "Adams", "SMITH", "", "Smith", "adams", "Brown", "", "Adams", "Smith"};
    QTest::newRow("one part") << asKeys << QList<int>{10};
    QTest::newRow("a part per target") << asKeys << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    QTest::newRow("keys new to a later part") << asKeys << QList<int>{2, 6, 10};
    QTest::newRow("empty parts between") << asKeys << QList<int>{0, 3, 3, 7, 7, 10, 10};
    QTest::newRow("one key throughout") << QStringList{"Oslo", "Oslo", "Oslo", "Oslo", "Oslo"}
                                        << QList<int>{1, 4, 5};
}

void TestPagesIndex::partsFileAsOneIndex()
{
    QFETCH(QStringList, keys);
    QFETCH(QList<int>, partEnds);
    TIndex<QString> whole(QStringLiteral("Names"), 4, CGedIndexConfig(), QStringLiteral("No Surname"));
    TIndex<QString> parted(QStringLiteral("Names"), 4, CGedIndexConfig(), QStringLiteral("No Surname"));
    // partEnds holds cumulative end positions, and each part starts where the previous one ended.
    // An end equal to the previous one makes an empty part, as in the "empty parts between" row.
    int nFirst = 0;
    for (int nEnd : qAsConst(partEnds))
    {
        TIndexPart<QString> part;
        for (int i = nFirst; i < nEnd; ++i)
        {
            // Sort keys equal but for case, so that only the filing order
            // decides the order of the targets.
            QString const strSortKey = i % 2 ? QStringLiteral("SAME") : QStringLiteral("same");
            // Each target is filed twice with the same data: one by one into whole, and through
            // the part into parted. The two indexes can then be compared entry by entry.
            AddText(whole, keys.at(i), QString::number(i), strSortKey);
            CTextTarget* pTarget = new CTextTarget;
            part.AdoptTarget(pTarget);
            part.AddEntry(keys.at(i), 0, QString::number(i), strSortKey, pTarget);
        }
        // AddPart moves the part's entries and targets into the index, which leaves the part
        // empty.
        parted.AddPart(part);
        QVERIFY(part.IsEmpty());
        nFirst = nEnd;
    }
    whole.Finalise();
    parted.Finalise();

    // Lists each entry with its targets' display texts, then each letter stem's keys. One
    // comparison then covers entry order, target order and stem membership.
    auto const describe = [](TIndex<QString> const& index) {
        QStringList asEntries;
        for (TIndexEntry<QString> const* pEntry : index.m_vEntries)
        {
            QStringList asTargets;
            for (int i = 0; i < pEntry->m_targets.size(); ++i)
                asTargets.append(pEntry->m_targets.DisplayTextAt(i));
            asEntries.append(pEntry->m_key + QLatin1Char(':') + asTargets.join(QLatin1Char(',')));
        }
        for (CGedIndexStem const& stem : index.m_pNav->m_lLetterStems)
            asEntries.append(QStringLiteral("stem ") + StemTexts(stem).join(QLatin1Char(',')));
        return asEntries;
    };
    QCOMPARE(describe(parted), describe(whole));
    QCOMPARE(parted.m_nTargetCount, keys.size());
    // Each target adopted by a part ends up owned by the index, one owned target per filing here.
    QCOMPARE(parted.m_lOwnedTargets.size(), keys.size());
    // The no-entry entry exists exactly when some key was empty.
    QCOMPARE(bool(parted.m_pNav->m_pNoEntryEntry), keys.contains(QString()));
}

// Dates are one entry when their days are, whatever their calendar: the
// entry keeps the date and role that came first, though a later part meets
// it first in its own order.
void TestPagesIndex::partsKeepFirstDateAndRole()
{
    // The Gregorian date for the same day is built from the Julian date's day number, so the two
    // dates key one entry.
    CCmnDate const julian = Date(QStringLiteral("@#DJULIAN@ 1 JAN 1700"));
    int d = 0, m = 0, y = 0;
    CCmnDate::DayNumberToDayMonthYear(1, julian.FirstDayNumber(), d, m, y);
    CCmnDate gregorian;
    gregorian.SetFromDayMonthYear(d, m, y, false);
    // The two dates differ in SecondWord, so the check can tell which of them the merged entry
    // keeps.
    QVERIFY(gregorian.SecondWord() != julian.SecondWord());

    TIndex<CCmnDate> index(QStringLiteral("Dates"), 8, CGedIndexConfig(), QString());
    // Filed one by one before the parts come.
    AddDate(index, gregorian, 1, 2);
    TIndexPart<CCmnDate> first;
    CTextTarget* pTarget = new CTextTarget;
    first.AdoptTarget(pTarget);
    // The first part holds only 1701 with role 0, so that entry is first met inside a part.
    first.AddEntry(Year(1701), 0, QStringLiteral("x"), QStringLiteral("x"), pTarget);
    index.AddPart(first);
    TIndexPart<CCmnDate> second;
    // The second part meets the Julian day before 1701, both with role 1. The day's entry must
    // still keep the Gregorian date and role 2 filed earlier, and 1701 must keep role 0 from the
    // first part.
    for (CCmnDate const& date : {julian, Year(1701)})
    {
        pTarget = new CTextTarget;
        second.AdoptTarget(pTarget);
        second.AddEntry(date, 1, QStringLiteral("x"), QStringLiteral("x"), pTarget);
    }
    index.AddPart(second);
    index.Finalise();

    QCOMPARE(index.m_vEntries.size(), 2);
    QCOMPARE(index.m_vEntries.at(0)->m_key.SecondWord(), gregorian.SecondWord());
    QCOMPARE(index.m_vEntries.at(0)->m_nRole, 2u);
    QCOMPARE(index.m_vEntries.at(0)->m_targets.size(), 2);
    QCOMPARE(index.m_vEntries.at(1)->m_nRole, 0u);
    QCOMPARE(index.m_vEntries.at(1)->m_targets.size(), 2);
    QCOMPARE(index.m_nTargetCount, 4);
    QCOMPARE(index.m_lOwnedTargets.size(), 4);
}

void TestPagesIndex::emptyIndexIsFinalised()
{
    TIndex<QString> names(QStringLiteral("Names"), 7, CGedIndexConfig(), QStringLiteral("No Surname"));
    // Finalise builds a nav even when nothing was filed, and leaves every list in it empty.
    names.Finalise();
    QVERIFY(names.m_pNav);
    QVERIFY(names.m_pNav->m_lLetterStems.isEmpty());
    QVERIFY(!names.m_pNav->m_pOtherStem);
    QVERIFY(!names.m_pNav->m_pNoEntryEntry);
    QCOMPARE(names.m_nTargetCount, 0);

    TIndex<CCmnDate> dates(QStringLiteral("Dates"), 40, CGedIndexConfig(), QString());
    dates.Finalise();
    QVERIFY(dates.m_pNav);
    QVERIFY(dates.m_pNav->m_lYears.isEmpty() && dates.m_pNav->m_lDecades.isEmpty()
            && dates.m_pNav->m_lCenturies.isEmpty());
    // Ranges over empty group lists visit nothing, in either direction.
    QVERIFY(RangeItems(GedDateIndexAllYearsRange(*dates.m_pNav, false)).isEmpty());
    QVERIFY(RangeItems(GedDateIndexAllCenturiesRange(*dates.m_pNav, true)).isEmpty());
}

void TestPagesIndex::targetsFreedWithTheIndex()
{
    int const nBefore = CTextTarget::s_nAlive;
    {
        // The inner block ends the index's lifetime before the last check.
        TIndex<CCmnDate> index(QStringLiteral("Dates"), 8, CGedIndexConfig(), QString());
        // One target filed under both ends of a two-date value is owned once.
        CTextTarget* pTarget = new CTextTarget;
        index.AdoptTarget(pTarget);
        index.AddEntry(Year(1850), 1, QStringLiteral("x"), QStringLiteral("x"), pTarget);
        index.AddEntry(Year(1860), 2, QStringLiteral("x"), QStringLiteral("x"), pTarget);
        index.Finalise();
        // The two filings count as two targets, though only one object was made.
        QCOMPARE(index.m_nTargetCount, 2);
        // Exactly one target is alive while the index holds it.
        QCOMPARE(CTextTarget::s_nAlive, nBefore + 1);
    }
    // Destroying the index deleted the single target once, bringing the count back to its starting
    // value.
    QCOMPARE(CTextTarget::s_nAlive, nBefore);
}

void TestPagesIndex::dateKeysIgnoreCalendar()
{
    TIndex<CCmnDate> index(QStringLiteral("Dates"), 8, CGedIndexConfig(), QString());
    CCmnDate const julian = Date(QStringLiteral("@#DJULIAN@ 1 JAN 1700"));
    int d = 0, m = 0, y = 0;
    CCmnDate::DayNumberToDayMonthYear(1, julian.FirstDayNumber(), d, m, y);
    CCmnDate gregorian;
    gregorian.SetFromDayMonthYear(d, m, y, false);
    // Both dates start on the same day number, so they must key one entry whatever their calendar.
    QCOMPARE(julian.FirstDayNumber(), gregorian.FirstDayNumber());
    // The Julian day goes in with role 1 and the Gregorian day with role 0. The merged entry must
    // report 1, since the Julian date was filed first.
    AddDate(index, julian, 1, 1);
    AddDate(index, gregorian, 1, 0);
    // The Julian year 1700 and the Gregorian year 1700 cover different days.
    AddDate(index, Date(QStringLiteral("@#DJULIAN@ 1700")));
    AddDate(index, Year(1700));
    index.Finalise();
    // Three entries: the merged day, the Julian year and the Gregorian year.
    QCOMPARE(index.m_vEntries.size(), 3);
    // The entry keeps the role of the first target filed under it.
    QCOMPARE(index.m_vEntries.at(0)->m_nRole, 1u);
    QCOMPARE(index.m_vEntries.at(0)->m_targets.size(), 2);
}

void TestPagesIndex::dateGroups_data()
{
    QTest::addColumn<QList<int> >("years");
    QTest::addColumn<QStringList>("yearGroups");
    QTest::addColumn<QStringList>("decadeGroups");
    QTest::addColumn<QStringList>("centuryGroups");
    // Each string is a group as Groups writes it. Decades and centuries also carry their sub range
    // over the finer list.
    QTest::newRow("century boundary 1899 and 1900")
        << QList<int>{1900, 1899} << QStringList{"1899 0-1 1", "1900 1-2 1"}
        << QStringList{"1890 0-1 1 [0-1]", "1900 1-2 1 [1-2]"} << QStringList{"1800 0-1 1 [0-1]", "1900 1-2 1 [1-2]"};
    // Groups floor toward minus infinity. -5 falls in decade -10, and -101 in decade -110 and
    // century -200. The decade "-10 1-3 2 [1-3]" holds years -10 and -5.
    QTest::newRow("negative years floor downward")
        << QList<int>{-5, -10, 0, -101}
        << QStringList{"-101 0-1 1", "-10 1-2 1", "-5 2-3 1", "0 3-4 1"}
        << QStringList{"-110 0-1 1 [0-1]", "-10 1-3 2 [1-3]", "0 3-4 1 [3-4]"}
        << QStringList{"-200 0-1 1 [0-1]", "-100 1-3 2 [1-2]", "0 3-4 1 [2-3]"};
    // The years are filed out of order. The groups come out sorted, and century 1800 covers
    // decades 0 and 1 with all three targets.
    QTest::newRow("years of one decade")
        << QList<int>{1853, 1871, 1855} << QStringList{"1853 0-1 1", "1855 1-2 1", "1871 2-3 1"}
        << QStringList{"1850 0-2 2 [0-2]", "1870 2-3 1 [2-3]"} << QStringList{"1800 0-3 3 [0-2]"};
}

void TestPagesIndex::dateGroups()
{
    QFETCH(QList<int>, years);
    QFETCH(QStringList, yearGroups);
    QFETCH(QStringList, decadeGroups);
    QFETCH(QStringList, centuryGroups);
    TIndex<CCmnDate> index(QStringLiteral("Dates"), 8, CGedIndexConfig(), QString());
    for (int nYear : years)
    {
        CCmnDate const date = Year(nYear);
        // Confirms that Year built the intended year before the grouping is checked.
        QCOMPARE(date.FirstYear(1), nYear);
        AddDate(index, date);
    }
    index.Finalise();
    CGedIndexNav_CCmnDate const& nav = *index.m_pNav;
    QCOMPARE(Groups(nav.m_lYears), yearGroups);
    QCOMPARE(Groups(nav.m_lDecades, true), decadeGroups);
    QCOMPARE(Groups(nav.m_lCenturies, true), centuryGroups);
}

void TestPagesIndex::dateOrderOfPartialDates()
{
    TIndex<CCmnDate> index(QStringLiteral("Dates"), 8, CGedIndexConfig(), QString());
    AddDate(index, Date(QStringLiteral("1861")));
    // This date gets two targets, so the 1855 year group counts three targets over its two
    // entries.
    AddDate(index, Date(QStringLiteral("3 MAR 1855")), 2);
    AddDate(index, Date(QStringLiteral("MAR 1855")));
    AddDate(index, Date(QStringLiteral("1850")));
    AddDate(index, Date(QStringLiteral("JAN 1850")));
    AddDate(index, Date(QStringLiteral("1 JAN 1850")));
    index.Finalise();
    CGedIndexNav_CCmnDate const& nav = *index.m_pNav;
    QStringList order;
    for (TIndexEntryConstPtr<CCmnDate> const& ptr : nav.m_lEntries)
        order.append(ptr->m_key.ToGedcomString(1).toUpper());
    // Ranges that start on one day: the shorter first.
    QCOMPARE(order, QStringList({"1 JAN 1850", "JAN 1850", "1850", "MAR 1855", "3 MAR 1855", "1861"}));
    QCOMPARE(Groups(nav.m_lYears), QStringList({"1850 0-3 3", "1855 3-5 3", "1861 5-6 1"}));
    // The century counts all seven targets over six entries.
    QCOMPARE(Groups(nav.m_lCenturies), QStringList({"1800 0-6 7"}));
}

void TestPagesIndex::ranges()
{
    TIndex<CCmnDate> index(QStringLiteral("Dates"), 8, CGedIndexConfig(), QString());
    // Years 1801, 1803, 1815 and 1902 sit at positions 0–3. The decades 1800, 1810 and 1900 are
    // 0–2, and the centuries 1800 and 1900 are 0–1.
    for (int nYear : {1801, 1803, 1815, 1902})
        AddDate(index, Year(nYear));
    index.Finalise();
    CGedIndexNav_CCmnDate const& nav = *index.m_pNav;
    QCOMPARE(RangeItems(GedDateIndexAllYearsRange(nav, false)), QList<int>({0, 1, 2, 3}));
    // true walks the same items in reverse.
    QCOMPARE(RangeItems(GedDateIndexAllYearsRange(nav, true)), QList<int>({3, 2, 1, 0}));
    QCOMPARE(RangeItems(GedDateIndexAllDecadesRange(nav, true)), QList<int>({2, 1, 0}));
    // Century 0 holds decades 1800 and 1810, walked backwards.
    QCOMPARE(RangeItems(GedDateIndexCenturyDecadesRange(nav, 0, true)), QList<int>({1, 0}));
    QCOMPARE(RangeItems(GedDateIndexCenturyYearsRange(nav, 0, false)), QList<int>({0, 1, 2}));
    QCOMPARE(RangeItems(GedDateIndexCenturyYearsRange(nav, 1, true)), QList<int>({3}));
    // Decade 0 holds years 1801 and 1803, walked backwards.
    QCOMPARE(RangeItems(GedDateIndexDecadeYearsRange(nav, 0, true)), QList<int>({1, 0}));
}

void TestPagesIndex::navPart_data()
{
    QTest::addColumn<QString>("nav");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<bool>("matches");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("rest");
    // On a match, the letter and its digits are taken off the front of nav and the rest stays.
    // Without digits the number is 0, and digits past the int range clamp to INT_MAX. On no match,
    // nav is left as it was and the number untouched.
    QTest::newRow("stem and entry") << "s3e12" << "s" << true << 3 << "e12";
    QTest::newRow("entry after stem") << "e12" << "e" << true << 12 << "";
    QTest::newRow("letter alone") << "s" << "s" << true << 0 << "";
    QTest::newRow("other letter") << "x5" << "s" << false << -1 << "x5";
    QTest::newRow("case counts") << "S2" << "s" << false << -1 << "S2";
    QTest::newRow("empty") << "" << "y" << false << -1 << "";
    QTest::newRow("text after digits") << "c4zz" << "c" << true << 4 << "zz";
    QTest::newRow("number too large") << "y99999999999999" << "y" << true << INT_MAX << "";
}

void TestPagesIndex::navPart()
{
    QFETCH(QString, nav);
    QFETCH(QString, letter);
    QFETCH(bool, matches);
    QFETCH(int, number);
    QFETCH(QString, rest);
    // -1 is never parsed from digits, so a row expecting -1 proves the number was not written.
    int nNumber = -1;
    QCOMPARE(GedParseIndexNavPart(nav, letter.at(0), &nNumber), matches);
    QCOMPARE(nNumber, number);
    QCOMPARE(nav, rest);
}

void TestPagesIndex::columnCount_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("columns");
    // The rows expect one more column for each further 35 lines, clamped between 1 and the limit.
    // 36 lines give 2 columns, 71 give 3, and 300 would give 9 but are clamped to 8.
    QTest::newRow("35 lines, one column") << 3 << 35 << 1;
    QTest::newRow("36 lines, two") << 3 << 36 << 2;
    QTest::newRow("70 lines, two") << 3 << 70 << 2;
    QTest::newRow("71 lines, three") << 3 << 71 << 3;
    QTest::newRow("1000 lines, the limit") << 3 << 1000 << 3;
    QTest::newRow("no lines") << 3 << 0 << 1;
    QTest::newRow("limit of one") << 1 << 500 << 1;
    // A limit of zero still yields one column rather than none.
    QTest::newRow("limit of zero acts as one") << 0 << 500 << 1;
    QTest::newRow("wide limit still clamps") << 8 << 300 << 8;
}

void TestPagesIndex::columnCount()
{
    QFETCH(int, limit);
    QFETCH(int, lines);
    QFETCH(int, columns);
    CGedIndexConfig config;
    config.m_nNumColumns = limit;
    CGedIndexNav nav(QStringLiteral("t"), 0, config, QString(), QLatin1Char('-'));
    QCOMPARE(nav.ColumnCount(lines), columns);
}

void TestPagesIndex::targetTableColumns_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<QList<int> >("rows");
    // Rows per column under the default config. 50 cells split 26 and 24, 100 cells split 35, 35
    // and 30.
    QTest::newRow("50 cells") << 50 << QList<int>{26, 24};
    QTest::newRow("100 cells") << 100 << QList<int>{35, 35, 30};
    QTest::newRow("one cell") << 1 << QList<int>{1};
    QTest::newRow("none") << 0 << QList<int>{};
}

void TestPagesIndex::targetTableColumns()
{
    QFETCH(int, cells);
    QFETCH(QList<int>, rows);
    CGedIndexNav nav(QStringLiteral("t"), 0, CGedIndexConfig(), QString(), QLatin1Char('-'));
    QList<CCmnHtml> list;
    for (int i = 0; i < cells; ++i)
        list.append(CCmnHtml::FromText(QString::number(i)));
    // Each cell is plain text with its number, so each inner table's rows count its cells.
    QString const strHtml = nav.TargetTableHTML(list).m_strHtml;
    QCOMPARE(RowsPerColumn(strHtml), rows);
    // No cells give no HTML at all, not an empty table.
    QCOMPARE(strHtml.isEmpty(), cells == 0);
    if (rows.size() > 1)
        QCOMPARE(Count(strHtml, QStringLiteral("border-right: thin solid black;")), rows.size() - 1);
}

void TestPagesIndex::headingsStayWithTheirEntry()
{
    CGedIndexNav nav(QStringLiteral("t"), 0, CGedIndexConfig(), QString(), QLatin1Char('-'));
    // 20 plain cells, a heading with its cell, 15 more: 37 lines in two
    // columns of capacity 19; the heading goes with its cell.
    QList<QPair<CCmnHtml, bool> > cells;
    for (int i = 0; i < 20; ++i)
        cells.append(qMakePair(CCmnHtml::FromText(QStringLiteral("c%1").arg(i)), false));
    cells.append(qMakePair(CCmnHtml::FromText(QStringLiteral("H")), true));
    cells.append(qMakePair(CCmnHtml::FromText(QStringLiteral("after")), false));
    for (int i = 0; i < 15; ++i)
        cells.append(qMakePair(CCmnHtml::FromText(QStringLiteral("d%1").arg(i)), false));
    QString const strHtml = nav.HeadedCellTableHTML(cells).m_strHtml;
    // Splitting on the inner-table tag gives the text before the first column plus one piece per
    // column, so 3 pieces mean two columns.
    QStringList const columns = strHtml.split(QStringLiteral("<table class='c-inner'>"));
    QCOMPARE(columns.size(), 3);
    // The heading opens the second column, without a spacer row above it.
    QVERIFY(columns.at(2).startsWith(QStringLiteral("<tr style='border-bottom: thin solid black;'><td>H</td>")));
    // The cell after the heading moved with it into the second column.
    QVERIFY(columns.at(2).contains(QStringLiteral("after")));

    // A heading inside a column gets a spacer row above it.
    QList<QPair<CCmnHtml, bool> > small{qMakePair(CCmnHtml::FromText("a"), false), qMakePair(CCmnHtml::FromText("H"), true),
                                        qMakePair(CCmnHtml::FromText("b"), false)};
    // The expected text is the spacer row followed by the heading row, both inside the first
    // column.
    QVERIFY(nav.HeadedCellTableHTML(small).m_strHtml.contains(
        QStringLiteral("<tr><td>&nbsp;</td> </tr> <tr style='border-bottom: thin solid black;'><td>H</td>")));
}

void TestPagesIndex::entriesWithTargetsLayout()
{
    CGedIndexConfig config;
    // Built from the default config. The checks below show that this default puts targets on a row
    // beneath their entry.
    CGedIndexNav beneath(QStringLiteral("t"), 0, config, QString(), QLatin1Char('-'));
    config.m_bTargetsBeneathEntries = false;
    CGedIndexNav beside(QStringLiteral("t"), 0, config, QString(), QLatin1Char('-'));

    // 100 lines, the first entry alone has 40: it fills the first column.
    QList<QPair<CCmnHtml, QList<CCmnHtml> > > entries;
    QList<CCmnHtml> forty;
    // The first entry's 40 targets plus 60 one-target entries make 100 lines, so three columns are
    // expected.
    for (int i = 0; i < 40; ++i)
        forty.append(CCmnHtml::FromText(QStringLiteral("t%1").arg(i)));
    entries.append(qMakePair(CCmnHtml::FromText("first"), forty));
    for (int i = 0; i < 60; ++i)
        entries.append(qMakePair(CCmnHtml::FromText(QStringLiteral("e%1").arg(i)), QList<CCmnHtml>{CCmnHtml::FromText("t")}));
    QStringList const columns = beside.EntriesWithTargetsTableHTML(entries).m_strHtml.split(QStringLiteral("<table class='c-inner'>"));
    // Four pieces mean three columns. The long entry is kept whole in the first, and e0 opens the
    // second.
    QCOMPARE(columns.size(), 4);
    QVERIFY(columns.at(1).contains(QStringLiteral("first")));
    QVERIFY(columns.at(2).startsWith(QStringLiteral("<tr><td>e0</td>")));

    // Targets beside the entry, or on a row of their own beneath it; empty
    // target cells are skipped when joined.
    QList<QPair<CCmnHtml, QList<CCmnHtml> > > one{
        qMakePair(CCmnHtml::FromText("Head"), QList<CCmnHtml>()),
        qMakePair(CCmnHtml::FromText("E"), QList<CCmnHtml>{CCmnHtml::FromText("a"), CCmnHtml(), CCmnHtml::FromText("b")})};
    QString const strBeside = beside.EntriesWithTargetsTableHTML(one).m_strHtml;
    // Beside layout has three cells a row, entry, spacer and targets, so the heading spans 3.
    QVERIFY(strBeside.contains(QStringLiteral("<tr style='border-bottom: thin solid black;'><td colspan='3'>Head</td>")));
    QVERIFY(strBeside.contains(QStringLiteral("<tr><td>E</td> <td>&nbsp;</td> <td>a<br/>b</td> </tr>")));
    QString const strBeneath = beneath.EntriesWithTargetsTableHTML(one).m_strHtml;
    QVERIFY(strBeneath.contains(QStringLiteral("<td colspan='2'>Head</td>")));
    // Beneath layout puts the entry across two cells, then a row with a spacer cell and the joined
    // targets.
    QVERIFY(strBeneath.contains(QStringLiteral("<tr><td colspan='2'>E</td> </tr> <tr><td>&nbsp;</td> <td>a<br/>b</td> </tr>")));
    // The HTML opens with the outer table and its first column's cell.
    QVERIFY(strBeneath.startsWith(QStringLiteral(
        "<table class='c-outer' style='border-collapse: collapse;' cellspacing='0' cellpadding='0'><tr><td style='vertical-align: top;'>")));
}

void TestPagesIndex::breadcrumbLinks()
{
    CGed ged;
    ged.m_strPageKey = QStringLiteral("STRING-NAME");
    // The page already has a nav argument and an extra argument x. The breadcrumb links must keep
    // x while changing nav.
    ged.m_listPageArgs = {qMakePair(QStringLiteral("nav"), QStringLiteral("s2e1")), qMakePair(QStringLiteral("x"), QStringLiteral("1"))};
    QList<CCmnHtml> const labels{CCmnHtml::FromText("Names"), CCmnHtml::FromText("S"), CCmnHtml::FromText("Smith")};
    // One nav value per label. The last label is written as plain text, not a link.
    QString const strHtml = CGedIndexNav::BreadcrumbHTML(&ged, labels, QStringList({"", "s2", ""})).m_strHtml;
    // An empty nav value drops the nav argument and keeps x. A non-empty one replaces nav. Labels
    // are joined with a middle dot.
    QCOMPARE(strHtml, QStringLiteral("<a href='myp://myp/STRING-NAME_bx_1_'>Names</a> &middot; "
                                     "<a href='myp://myp/STRING-NAME_bnav_s2_x_1_'>S</a> &middot; Smith"));
    // A single label is the last one, so it is written as plain text.
    QCOMPARE(CGedIndexNav::BreadcrumbHTML(&ged, {CCmnHtml::FromText("Names")}, QStringList("")).m_strHtml,
             QStringLiteral("Names"));
    // No labels give empty HTML.
    QVERIFY(CGedIndexNav::BreadcrumbHTML(&ged, {}, {}).IsEmpty());
}

void TestPagesIndex::filterKeywords_data()
{
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<int>("condition");
    // The condition is the enum's integer value, or -1 when the keyword must be rejected. Matching
    // ignores case, but blanks inside or after the keyword are not trimmed.
    QTest::newRow("ALL") << "ALL" << 0;
    QTest::newRow("upper case") << "WITHGALLERY" << 1;
    QTest::newRow("lower case") << "withgallery" << 1;
    QTest::newRow("mixed case") << "WithIssue" << 8;
    QTest::newRow("family charts") << "WITHFAMILYCHARTS" << 7;
    QTest::newRow("blank between the words") << "WITH GALLERY" << -1;
    QTest::newRow("empty") << "" << -1;
    QTest::newRow("trailing blank") << "ALL " << -1;
}

void TestPagesIndex::filterKeywords()
{
    QFETCH(QString, keyword);
    QFETCH(int, condition);
    // A sentinel no keyword gives, still within the enum's range.
    ERecordFilterCondition eCondition = ERecordFilterCondition(15);
    QCOMPARE(GedRecordFilterConditionFromKeyword(keyword, &eCondition), condition >= 0);
    // On rejection the sentinel must survive, so a failing call writes nothing to eCondition.
    QCOMPARE(int(eCondition), condition >= 0 ? condition : 15);
}

void TestPagesIndex::indexOfItem_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("string");
    QTest::addColumn<bool>("date");
    // Only exact, case-sensitive ids give an index, and each gives one kind: string or date. A
    // listed id used as a prefix, and a record-table id, give neither.
    QTest::newRow("names") << "STRING-NAME" << true << false;
    QTest::newRow("all places") << "STRING-ALLPLACES" << true << false;
    QTest::newRow("marriages") << "DATE-MARRIAGE" << false << true;
    QTest::newRow("all dates") << "DATE-ALL" << false << true;
    QTest::newRow("other case") << "string-name" << false << false;
    QTest::newRow("listed id as prefix") << "STRING-NAMES" << false << false;
    QTest::newRow("record table") << "INDISUMMARY-ALL" << false << false;
}

void TestPagesIndex::indexOfItem()
{
    QFETCH(QString, id);
    QFETCH(bool, string);
    QFETCH(bool, date);
    CGed ged;
    CMainMenuItem item(id, QStringLiteral("Title"), true);
    // Both lookups are made for every id, so each row checks that the other kind comes back null.
    TIndex<QString>* pString = ged.StringIndex(item);
    TIndex<CCmnDate>* pDate = ged.DateIndex(item);
    QCOMPARE(pString != nullptr, string);
    QCOMPARE(pDate != nullptr, date);
    // Without records the index is built all the same, finalised and empty.
    if (pString)
    {
        QVERIFY(pString->m_pNav);
        // The index takes its title from the menu item it was built for.
        QCOMPARE(pString->m_strTitle, QStringLiteral("Title"));
        QCOMPARE(pString->m_nTargetCount, 0);
    }
    if (pDate)
        QVERIFY(pDate->m_pNav && pDate->m_pNav->m_lYears.isEmpty());
}

void TestPagesIndex::indexIsCachedUntilDeleted()
{
    CGed ged;
    // The no-entry label of the name index is built from this style text.
    ged.m_miscStyles.m_strSurnameSingular = QStringLiteral("Family name");
    CMainMenuItem names(QStringLiteral("STRING-NAME"), QStringLiteral("Names"), true);
    // The style keyword set on the item becomes the index's m_eNavStyle, checked just below.
    names.m_indexConfig.m_strStyle = QStringLiteral("STRINGTRIPLELEVEL");
    CMainMenuItem places(QStringLiteral("STRING-BIRTHPLACE"), QStringLiteral("Places"), true);
    TIndex<QString>* pNames = ged.StringIndex(names);
    QCOMPARE(pNames->m_strNoEntryLabel, QStringLiteral("No Family name"));
    QCOMPARE(pNames->m_eNavStyle, 7);
    // The birthplace index has no no-entry label, unlike the name index.
    QVERIFY(ged.StringIndex(places)->m_strNoEntryLabel.isEmpty());
    // A second item with the same id gets the index built for the first.
    CMainMenuItem again(QStringLiteral("STRING-NAME"), QStringLiteral("Other title"), true);
    QCOMPARE(ged.StringIndex(again), pNames);
    // The cached index keeps the first item's title and ignores the second's.
    QCOMPARE(ged.StringIndex(again)->m_strTitle, QStringLiteral("Names"));
    // After the caches are deleted, the cached pointers are null, and the next lookup builds a new
    // index with the asking item's title.
    ged.DeletePageCaches();
    QVERIFY(!ged.m_pNameIndex && !ged.m_pBirthPlaceIndex);
    QCOMPARE(ged.StringIndex(again)->m_strTitle, QStringLiteral("Other title"));
}

// Runs the tests without a GUI application. The generated moc file is included because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPagesIndex)
#include "tst_pages_index.moc"
