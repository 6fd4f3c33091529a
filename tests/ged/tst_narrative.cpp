// Narratives of a small family, checked as exact sentences: births, deaths
// and ages at their boundaries, parents and places among siblings, events,
// marriages and children, the family summary with and without a marriage,
// in the full and the compact forms.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/pages/IndexTarget.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"
#include "ged/support/LoaderTestSupport.h"

#include <QtTest>

// Qt Test fixture for the narrative text: initTestCase loads the family file once into m_ged, and
// each narrative test resets the page's draw state and then compares the joined HTML with an exact
// expected string.
class TestNarrative : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test pairs each _data slot with the slot of the same name without the suffix, and runs
    // that test once per row added here.
    void individual_data();
    void individual();
    void familySummary_data();
    void familySummary();
    void positionAmongSiblings_data();
    void positionAmongSiblings();
    void positionWithinEachFamily();
    void summaryOfChildren_data();
    void summaryOfChildren();
    void sameNarrativeAfterPageReset();
    void dateWithoutAYear_data();
    void dateWithoutAYear();

private:
    // Looks the xref up among the individual records of m_ged; the static cast depends on the
    // GEDREC_INDI filter passed to FindRec.
    CGedIndiRec const* Indi(char const* pszXref) const;
    CGedFamRec const* Fam(char const* pszXref) const;
    void ResetPage();

    // Loaded once in initTestCase and shared by every test except dateWithoutAYear; ResetPage
    // rewrites its two draw fields before each narrative so results do not depend on test order.
    CGed m_ged;
};

namespace
{
// Builds the anchor the narrative writes for a record, with the xref as %1 and the shown text as
// %2, so expected strings match the generated HTML character for character.
QString Link(char const* pszXref, char const* pszText)
{
    return QStringLiteral("<a href='myp://myp/REC_bid_%1_'>%2</a>").arg(QLatin1String(pszXref), QLatin1String(pszText));
}

// A parent's name is always linked and wrapped in its own span, unlike the subject, which may be
// plain or linked.
QString Parent(char const* pszXref, char const* pszText)
{
    return "<span class='c-nar-parent'>" + Link(pszXref, pszText) + "</span>";
}

// Takes either a plain name or a Link result, so each row chooses whether the subject's name is
// expected to be linked.
QString Subject(QString const& strName)
{
    return "<span class='c-nar-indi'>" + strName + "</span>";
}

// Joins the entries' HTML with newlines, so two entries "a" and "b" compare as "a\nb" and an empty
// list compares as an empty string.
QString Entries(QList<CCmnHtml> const& entries)
{
    QStringList lines;
    for (CCmnHtml const& entry : entries)
        lines.append(entry.m_strHtml);
    return lines.join(QLatin1Char('\n'));
}
}

// Runs once before any test; the date format and LDS switch are set after loading so every
// narrative below is formatted with them.
void TestNarrative::initTestCase()
{
    // The data directory macro must expand to a string literal for the compile-time concatenation
    // with the file name; an empty error string means the load succeeded.
    QString const strError = m_ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/recpages-family.ged"), 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    // Day and month are optional in this pattern, which is why a full date reads "3 May 1850" and
    // a year-only date reads "1897".
    m_ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    m_ged.m_miscSettings.m_bEnableLdsSpecifics = true;
}

CGedIndiRec const* TestNarrative::Indi(char const* pszXref) const
{
    return static_cast<CGedIndiRec const*>(m_ged.FindRec(QString::fromLatin1(pszXref), GEDREC_INDI));
}

CGedFamRec const* TestNarrative::Fam(char const* pszXref) const
{
    return static_cast<CGedFamRec const*>(m_ged.FindRec(QString::fromLatin1(pszXref), GEDREC_FAM));
}

// Every page starts its subject draws from the same state.
void TestNarrative::ResetPage()
{
    // Fixed seeds make every subject draw repeatable, so each choice between name and pronoun in
    // the expected text stays the same from run to run.
    m_ged.m_nRandZ = 1234;
    m_ged.m_nRandW = 9874;
}

void TestNarrative::individual_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("expected");

    // Shared by the two I1 rows that tell parents; I1 is the only child of I6 and I7.
    QString const johnParents = "only child of " + Parent("I6", "Thomas SMITH") + " and " +
                                Parent("I7", "Elizabeth BROWN");
    // Born 3 May 1850 and dead 2 May 1920 is one day short of the 70th birthday, so the age reads
    // 69.
    QString const johnLife = "was born on 3 May 1850 in Leeds, Yorkshire, England. "
                             "He died on 2 May 1920 in Leeds aged 69. Cause of death - Fever. "
                             "John was buried on 6 May 1920 in Leeds.";
    QString const johnEvents = "He was a Weaver in 1881 in Bradford.";

    // The burial's subject is drawn first (even: the name), then the death
    // sentence's (odd: the pronoun), then a coin and a subject per event.
    QTest::newRow("overview: unlinked name, parents with family link, birth, death, events, children")
        << "I1" << int(NARRATIVEOPTIONS_INDIOVERVIEW)
        << Subject("John SMITH") + ", " + johnParents + " [" + Link("F0", "Family") + "], " + johnLife + "\n" +
               johnEvents + "\n2 sons and one daughter listed.";
    // The same life as the overview, but the spouse form links the name, drops the family link and
    // ends without a children line.
    QTest::newRow("family overview spouse: linked name, no family link, no children")
        << "I1" << int(NARRATIVEOPTIONS_FAMILYSPOUSE)
        << Subject(Link("I1", "John SMITH")) + ", " + johnParents + ", " + johnLife + "\n" + johnEvents;
    // Born 10 Feb 1880, dead 9 Feb 1883 is one day short of age 3, and the expected text says "as
    // an infant" instead of an age.
    QTest::newRow("child block: death one day before the third birthday")
        << "I5" << int(NARRATIVEOPTIONS_CHILDBLOCK)
        << Subject(Link("I5", "George SMITH")) + " was born on 10 Feb 1880. George died on 9 Feb 1883 as an infant.\n";
    // Dying on the birthday itself completes the year, so 10 Feb 1880 to 10 Feb 1883 gives aged 3.
    QTest::newRow("death on the third birthday")
        << "I8" << int(NARRATIVEOPTIONS_CHILDBLOCK)
        << Subject(Link("I8", "Ann EXACT")) + " was born on 10 Feb 1880. Ann died on 10 Feb 1883 aged 3.\n";
    // A birth year of 1897 and a death about 1900 give the approximate age "about 3".
    QTest::newRow("death about three years after a birth year")
        << "I9" << int(NARRATIVEOPTIONS_CHILDBLOCK)
        << Subject(Link("I9", "Hugh ABOUT")) + " was born in 1897. Hugh died about 1900 aged about 3.\n";
    // I15 has no familiar name, so the second sentence opens with the pronoun and consumes no
    // draw.
    QTest::newRow("no familiar name: the pronoun only, no draw")
        << "I15" << int(NARRATIVEOPTIONS_CHILDBLOCK | NARRATIVE_FAMILIARNAME | NARRATIVE_UNLINKEDSUBJECT)
        << Subject("Unnamed person") + " was born in 1910. He died in 1960 aged about 50.\n";
    QTest::newRow("unknown sex is told as he")
        << "I14" << int(NARRATIVE_OPENING | NARRATIVE_BIRTH | NARRATIVE_UNLINKEDSUBJECT)
        << Subject("Sam GREY") + " was born in 1900.";
    // Opening and marriages are separate entries, so they are expected on separate lines.
    QTest::newRow("full form with marriages: the family summary with a marriage")
        << "I1" << int(NARRATIVE_OPENING | NARRATIVE_MARRIAGES)
        << Subject(Link("I1", "John SMITH")) + ".\nOn 12 Jun 1875 John married " + Link("I2", "Mary JONES") + ".";
    // With the single-paragraph flag the same two parts are joined by a space instead of a
    // newline.
    QTest::newRow("full form, single paragraph")
        << "I1" << int(NARRATIVE_OPENING | NARRATIVE_MARRIAGES | NARRATIVE_SINGLEPARAGRAPH)
        << Subject(Link("I1", "John SMITH")) + ". On 12 Jun 1875 John married " + Link("I2", "Mary JONES") + ".";
    // Compact form abbreviates to b. and d., gives the full birth place but only "Leeds" for the
    // death, and ends the marriage with the family's child count.
    QTest::newRow("compact form with birth, death and a marriage")
        << "I1" << int(NARRATIVE_COMPACT | NARRATIVE_MARRIAGES | NARRATIVE_UNLINKEDSUBJECT)
        << Subject("John SMITH") + ", b. 3 May 1850 Leeds, Yorkshire, England; d. 2 May 1920 Leeds. Married " +
               Link("I2", "Mary JONES") + " 12 Jun 1875 London - 3 children.";
    // Several partners are numbered (1), (2) and separated by a semicolon; with no birth or death
    // the name is followed directly by a full stop.
    QTest::newRow("compact form, two partners, no birth or death")
        << "I10" << int(NARRATIVE_COMPACT | NARRATIVE_MARRIAGES | NARRATIVE_UNLINKEDSUBJECT)
        << Subject("Peter GREEN") + ". Married (1) " + Link("I11", "Jane WHITE") + "; (2) " +
               Link("I12", "Rose BLACK") + " - 1 child.";
    QTest::newRow("no death but a burial; adopted in lower case; emigrated; a known y event; an attribute without details")
        << "I16" << int(NARRATIVEOPTIONS_INDIOVERVIEW)
        << Subject("Walter STONE") + ", only child of " + Parent("I19", "Old STONE") + " [" + Link("F8", "Family") +
               "], was born in 1800. Walter was adopted by " + Parent("I18", "Unnamed Person") + " and " +
               Parent("I17", "Unnamed Person") + ". He was buried in 1870 in Hull (his death is not known).\n"
               "He emigrated in 1830 in Liverpool. He is known to have been christened but there is no further "
               "information.\nNo children listed.";
    // The partner form keeps only the events entry and the burial, as the family summary supplies
    // the rest.
    QTest::newRow("partner in a family summary: one entry, burial kept, birth and death skipped")
        << "I1" << int(NARRATIVEOPTIONS_PARTNER)
        << "In 1881 John was a Weaver in Bradford. He was buried on 6 May 1920 in Leeds.";
    // I8 has no events, so the empty events part must not leave an extra space after the birth
    // sentence.
    QTest::newRow("single paragraph with an empty events paragraph: no double blank")
        << "I8" << int(NARRATIVE_SINGLEPARAGRAPH | NARRATIVE_OPENING | NARRATIVE_BIRTH | NARRATIVE_EVENTS |
                       NARRATIVE_UNLINKEDSUBJECT)
        << Subject("Ann EXACT") + " was born on 10 Feb 1880.";
    // The positions here match the positionAmongSiblings rows for the same three children.
    QTest::newRow("children one by one with their places among them")
        << "I1" << int(NARRATIVE_CHILDRENSUMMARY | NARRATIVE_CHILDRENLIST | NARRATIVE_UNLINKEDSUBJECT)
        << "2 sons and one daughter listed. His eldest child " + Link("I3", "William") +
               " was born in 1876. His daughter " + Link("I4", "Anne") + " was born in 1878. His 3rd child " +
               Link("I5", "George") + " was born on 10 Feb 1880.";
    QTest::newRow("compact form, birth only")
        << "I13" << int(NARRATIVE_COMPACT | NARRATIVE_UNLINKEDSUBJECT)
        << Subject("Lily GREEN") + ", b. 1901.";
}

// A new work data for each row means no child positions carry over between rows, and ResetPage
// restarts the subject draws.
void TestNarrative::individual()
{
    QFETCH(QString, xref);
    QFETCH(int, options);
    QFETCH(QString, expected);
    CGedIndiRec const* pIndi = Indi(qPrintable(xref));
    QVERIFY(pIndi);
    ResetPage();
    CGedIndiNarrativeWorkData workData;
    CFormatter const formatter(&m_ged);
    // Default reference flags are used for every row of this test.
    QCOMPARE(Entries(pIndi->NarrativeHTML(&workData, ENarrativeFlags(options), ERefsFlags(), formatter)), expected);
}

void TestNarrative::familySummary_data()
{
    QTest::addColumn<QString>("fam");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("partner");
    QTest::addColumn<QString>("expected");
    // Record-level notes: as footnotes (the default here) or embedded.
    QTest::addColumn<int>("refs");

    // The family summary counts children as "given", where the individual narrative says "listed".
    QTest::newRow("dated marriage: the date, the subject's name, married")
        << "F1" << "I1" << "I2"
        << "On 12 Jun 1875 John married " + Link("I2", "Mary") + ". 2 sons and one daughter given."
        << int(REFS_NOTE_FOOTNOTES);
    QTest::newRow("no marriage, no children: had a partner; a known divorce")
        << "F2" << "I10" << "I11"
        << "Peter had a partner " + Link("I11", "Jane") +
               ". No children given. They are known to have divorced but there is no further information."
        << int(REFS_NOTE_FOOTNOTES);
    QTest::newRow("no marriage, children: had a family with; the number of children as written")
        << "F3" << "I10" << "I12" << "Peter had a family with " + Link("I12", "Rose") + ". They had 3 children."
        << int(REFS_NOTE_FOOTNOTES);
    // The expected text keeps the count "01" as stored instead of turning it into a word or a
    // plain number.
    QTest::newRow("unnamed couple: a known annulment, an event without details, children as written")
        << "F5" << "I18" << "I17"
        << "? had a partner " + Link("I17", "?") +
               ". They had 01 children. Their marriage is known to have been annulled but there is no further "
               "information."
        << int(REFS_NOTE_FOOTNOTES);
    // A null partner is told as "(name unknown)" in both the partner and the marriage phrasing.
    QTest::newRow("no partner, no marriage; no children; a sealing with its type")
        << "F6" << "I20" << QString()
        << "Mark had a partner (name unknown). They had no children. They celebrated their LDS spouse sealing (Proxy) "
           "in 1950."
        << int(REFS_NOTE_FOOTNOTES);
    QTest::newRow("one child; the family's note as a footnote is no entry")
        << "F7" << "I20" << QString() << "Mark had a partner (name unknown). They had one child."
        << int(REFS_NOTE_FOOTNOTES);
    // Only the refs flag differs from the previous row; embedding adds the family's note as a
    // second entry, with its markup escaped.
    QTest::newRow("the family's note embedded: one more entry")
        << "F7" << "I20" << QString()
        << "Mark had a partner (name unknown). They had one child.\nThey kept a &lt;b&gt;shop&lt;/b&gt;."
        << int(REFS_NOTE_EMBEDDED);
    QTest::newRow("no partner") << "F1" << "I1" << QString()
                                << "On 12 Jun 1875 John married (name unknown). 2 sons and one daughter given."
                                << int(REFS_NOTE_FOOTNOTES);
}

// The partner column is optional: an empty string passes nullptr, and the two trailing arguments
// are empty HTML.
void TestNarrative::familySummary()
{
    QFETCH(QString, fam);
    QFETCH(QString, subject);
    QFETCH(QString, partner);
    QFETCH(QString, expected);
    QFETCH(int, refs);
    ResetPage();
    CGedIndiNarrativeWorkData workData;
    CFormatter const formatter(&m_ged);
    // The Fam result is dereferenced directly, so every row must name a family that exists in the
    // loaded file.
    QList<CCmnHtml> const entries = Fam(qPrintable(fam))->NarrativeSummaryHTML(
        &workData, ENarrativeFlags(NARRATIVEOPTIONS_FAMILYSUMMARY), ERefsFlags(refs), formatter,
        Indi(qPrintable(subject)), partner.isEmpty() ? nullptr : Indi(qPrintable(partner)), CCmnHtml(), CCmnHtml());
    QCOMPARE(Entries(entries), expected);
}

void TestNarrative::positionAmongSiblings_data()
{
    QTest::addColumn<QString>("child");
    QTest::addColumn<QStringList>("siblings");
    QTest::addColumn<QString>("position");
    QStringList const smiths{"I3", "I4", "I5"};
    // I3 is the first of the list and of two sons, so the position falls back to "eldest child".
    QTest::newRow("elder of two sons, first: eldest child") << "I3" << smiths << "eldest child";
    QTest::newRow("only daughter, wherever she stands") << "I4" << smiths << "daughter";
    QTest::newRow("younger son, third: 3rd child") << "I5" << smiths << "3rd child";
    // In the order I4, I5, I3 the son I5 comes first among the sons but not first overall, which
    // gives "eldest son".
    QTest::newRow("a son after a daughter: eldest son") << "I5" << QStringList{"I4", "I5", "I3"} << "eldest son";
    QTest::newRow("second child") << "I3" << QStringList{"I5", "I3"} << "2nd child";
    QTest::newRow("only child, whatever the sex") << "I4" << QStringList{"I4"} << "only child";
    // A child missing from the list is placed after its three entries, giving 4th.
    QTest::newRow("not in the list: after all of them") << "I1" << smiths << "4th child";
    // Twenty-one alternating I5 and I3 entries put I1, which is not listed, in 22nd place.
    QStringList many;
    for (int i = 0; i < 21; ++i)
        many.append(i % 2 ? "I3" : "I5");
    QTest::newRow("twenty-second: 22th child") << "I1" << many << "22th child";
    QTest::newRow("unknown sex, fourth") << "I14" << QStringList{"I3", "I4", "I5", "I14"} << "4th child";
    // I4 is counted twice, so there are two daughters, and her first entry comes before the
    // second, making her the eldest.
    QTest::newRow("listed twice: counted twice, placed by the first") << "I4" << QStringList{"I3", "I4", "I5", "I4"}
                                                                      << "eldest daughter";
}

void TestNarrative::positionAmongSiblings()
{
    QFETCH(QString, child);
    QFETCH(QStringList, siblings);
    QFETCH(QString, position);
    QList<CGedIndiRec const*> list;
    for (QString const& xref : siblings)
        list.append(Indi(qPrintable(xref)));
    // Each position is checked twice: once for the single child, then against the table built for
    // all children at once.
    QCOMPARE(CGedIndiNarrativeWorkData::DescriptivePositionOfChildWithinFamily(Indi(qPrintable(child)), list),
             position);
    // The places of all the children at once give the same texts.
    QHash<CGedIndiRec const*, QString> const positions =
        CGedIndiNarrativeWorkData::DescriptivePositionsOfChildren(list);
    for (CGedIndiRec const* pSibling : list)
        QCOMPARE(positions.value(pSibling),
                 CGedIndiNarrativeWorkData::DescriptivePositionOfChildWithinFamily(pSibling, list));
}

void TestNarrative::positionWithinEachFamily()
{
    // One work data through a page: each family keeps its own places, and a
    // child the family does not list stands after all of its children.
    CGedIndiNarrativeWorkData const workData;
    QCOMPARE(workData.PositionOfChildWithinFamily(Indi("I5"), Fam("F1")), QStringLiteral("3rd child"));
    QCOMPARE(workData.PositionOfChildWithinFamily(Indi("I1"), Fam("F0")), QStringLiteral("only child"));
    QCOMPARE(workData.PositionOfChildWithinFamily(Indi("I4"), Fam("F1")), QStringLiteral("daughter"));
    // I1 belongs to F0, not F1, so in F1 it stands after the three children as the 4th.
    QCOMPARE(workData.PositionOfChildWithinFamily(Indi("I1"), Fam("F1")), QStringLiteral("4th child"));
    QCOMPARE(workData.PositionOfChildWithinFamily(Indi("I3"), Fam("F1")), QStringLiteral("eldest child"));
}

void TestNarrative::summaryOfChildren_data()
{
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QString>("summary");
    QTest::newRow("none") << QStringList() << "no children";
    QTest::newRow("sons and a daughter") << QStringList{"I3", "I4", "I5"} << "2 sons and one daughter";
    QTest::newRow("one of unknown sex, no leading and") << QStringList{"I14"} << "one child of unknown sex";
    // I3 is one son, I4 twice gives 2 daughters and I14 twice gives 2 of unknown sex; the parts
    // are joined by "and" in that order.
    QTest::newRow("every kind") << QStringList{"I3", "I14", "I4", "I4", "I14"}
                                << "one son and 2 daughters and 2 children of unknown sex";
}

void TestNarrative::summaryOfChildren()
{
    QFETCH(QStringList, children);
    QFETCH(QString, summary);
    QList<CGedIndiRec const*> list;
    for (QString const& xref : children)
        list.append(Indi(qPrintable(xref)));
    QCOMPARE(CGedIndiNarrativeWorkData::DescriptiveSummaryOfChildren(list), summary);
}

// Checks that the narrative depends only on the page's draw state: the same seeds must give the
// same text even when the work data is reused.
void TestNarrative::sameNarrativeAfterPageReset()
{
    CGedIndiNarrativeWorkData workData;
    CFormatter const formatter(&m_ged);
    ENarrativeFlags const options(NARRATIVEOPTIONS_INDIOVERVIEW);
    ResetPage();
    QString const strFirst = Entries(Indi("I1")->NarrativeHTML(&workData, options, ERefsFlags(), formatter));
    ResetPage();
    QCOMPARE(Entries(Indi("I1")->NarrativeHTML(&workData, options, ERefsFlags(), formatter)), strFirst);
    // What was drawn before on the page changes the subjects.
    ResetPage();
    // One extra draw moves the sequence by one, so the burial gets an odd draw and reads "He was
    // buried" instead of "John was buried".
    GedNarrativeRandomValue(&m_ged);
    QString const strShifted = Entries(Indi("I1")->NarrativeHTML(&workData, options, ERefsFlags(), formatter));
    QVERIFY2(strShifted.contains("He was buried"), qPrintable(strShifted));
    QVERIFY(strShifted != strFirst);
}

void TestNarrative::dateWithoutAYear_data()
{
    QTest::addColumn<QByteArray>("date");
    QTest::addColumn<int>("options");
    QTest::addColumn<QString>("expected");
    // The full form with only the opening, the birth and a plain subject name.
    int const full = NARRATIVE_OPENING | NARRATIVE_BIRTH | NARRATIVE_UNLINKEDSUBJECT;
    // A day and a month read as the year of the day; a month and a day as
    // that month of the year of the day.
    QTest::newRow("8 MAR, full form") << QByteArray("8 MAR") << full << Subject("Ann DAY") + " was born in 0008.";
    QTest::newRow("8 MAR, compact form") << QByteArray("8 MAR") << int(NARRATIVE_COMPACT | NARRATIVE_UNLINKEDSUBJECT)
                                         << Subject("Ann DAY") + ", b. 0008.";
    QTest::newRow("MAR 8, full form") << QByteArray("MAR 8") << full << Subject("Ann DAY") + " was born in Mar 0008.";
}

void TestNarrative::dateWithoutAYear()
{
    QFETCH(QByteArray, date);
    QFETCH(int, options);
    QFETCH(QString, expected);
    // A separate database keeps these one-person records out of m_ged; a load returns an empty
    // string when it succeeds.
    CGed ged;
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n0 @I1@ INDI\n1 NAME Ann /Day/\n1 SEX F\n1 BIRT\n2 DATE " + date + "\n0 TRLR\n"),
             QString());
    // Only the date format is copied from initTestCase; this database never enables the LDS
    // setting.
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    auto const* pIndi = static_cast<CGedIndiRec const*>(ged.FindRec(QStringLiteral("I1"), GEDREC_INDI));
    QVERIFY(pIndi);
    CGedIndiNarrativeWorkData workData;
    CFormatter const formatter(&ged);
    QCOMPARE(Entries(pIndi->NarrativeHTML(&workData, ENarrativeFlags(options), ERefsFlags(), formatter)), expected);

    // The birth index files the individual under the same year.
    QList<CGedDate> keys;
    QStringList names;
    QStringList sortKeys;
    QList<CIndexTarget*> targets;
    // The test owns the index targets it is handed and deletes them at once, since only the keys
    // are checked.
    pIndi->CollectDateIndexEntries(INDEXENTRY_BIRTHDATE, keys, names, sortKeys, targets);
    qDeleteAll(targets);
    QCOMPARE(keys.size(), 1);
    // The single key, formatted with the same pattern, must appear in the narrative, so the index
    // and the text agree on the year.
    QVERIFY(expected.contains(keys.first().m_date1.Format(ged.m_miscStyles.m_strDateFormat, 1)));
}

// Generates main with a non-GUI application; the moc include is needed because the Q_OBJECT class
// is declared in this .cpp.
QTEST_GUILESS_MAIN(TestNarrative)
#include "tst_narrative.moc"
