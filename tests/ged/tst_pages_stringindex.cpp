// String index pages in their navigation styles.

#include "ged/support/PagesTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedStringIndexPage.h"
#include "ged/pages/Index.h"

#include <QtTest>

namespace
{
// "Key:n" files n targets under Key; "Key" one.
TIndex<QString>* MakeIndex(QStringList const& entries, int eStyle, bool fMissing = true, bool fCounts = true,
                           QString const& strNoEntryLabel = QStringLiteral("No Surname"))
{
    // fMissing controls whether absent letters show greyed in simple jump lists. fCounts controls
    // whether counts in brackets are written.
    CGedIndexConfig config;
    config.m_bIncludesMissingStemsInSimpleJumpTables = fMissing;
    config.m_bHasCounts = fCounts;
    TIndex<QString>* pIndex = new TIndex<QString>(QStringLiteral("Surnames"), eStyle, config, strNoEntryLabel);
    for (QString const& strEntry : entries)
    {
        // For "Smith:3" the key is "Smith" with three targets named "Smith 0" to "Smith 2". For
        // ":4" the key is empty with four targets. A non-numeric count gives toInt 0, which means
        // no targets.
        QString const strKey = strEntry.section(QLatin1Char(':'), 0, 0);
        int const nTargets = strEntry.contains(QLatin1Char(':')) ? strEntry.section(QLatin1Char(':'), 1).toInt() : 1;
        for (int i = 0; i < nTargets; ++i)
        {
            CTestTextTarget* pTarget = new CTestTextTarget;
            // Each target is handed to the index before an entry refers to it.
            pIndex->AdoptTarget(pTarget);
            QString const strName = QStringLiteral("%1 %2").arg(strKey).arg(i);
            pIndex->AddEntry(strKey, 0, strName, strName, pTarget);
        }
    }
    // Called once after every entry is added. The tests then build pages from the index's m_pNav.
    pIndex->Finalise();
    return pIndex;
}

// A page's HTML with the path it is served at, so fragment-only links can be checked against that
// page.
struct SPage
{
    QString strHtml;
    QString strPath;
};

SPage Page(TIndex<QString> const& index, QString const& strNav)
{
    CGed ged;
    ged.m_strPageKey = QStringLiteral("STRING-NAME");
    CClassicWebPageQueryArgs args;
    // A null strNav adds no "nav" argument. An empty but non-null string would add nav with an
    // empty value.
    if (!strNav.isNull())
        args.Add(QStringLiteral("nav"), strNav);
    ged.m_listPageArgs = args.Pairs();
    // The path is the page key plus the encoded arguments, for example "STRING-NAME_bnav_s3_".
    return {GedStringIndexPageHTML(*index.m_pNav, ged).m_strHtml, QStringLiteral("STRING-NAME") + args.Encode()};
}

// The letters of a simple jump list, greyed ones in brackets.
QString JumpLetters(QString const& strContent)
{
    // Each jump letter is a c-ic-js span. When a c-d span sits inside it, capture 1 is set and the
    // letter is written in brackets, giving text such as "(A) D".
    QString const strPanel = PagesElementById(strContent, QStringLiteral("i-ix-jp"));
    QStringList letters;
    QRegularExpression const re(QStringLiteral("<span class='c-ic-js'>(<span class='c-d'>)?([^<]*)<"));
    QRegularExpressionMatchIterator it = re.globalMatch(strPanel);
    while (it.hasNext())
    {
        QRegularExpressionMatch const m = it.next();
        letters.append(m.captured(1).isEmpty() ? m.captured(2) : QLatin1Char('(') + m.captured(2) + QLatin1Char(')'));
    }
    return letters.join(QLatin1Char(' '));
}
}

class TestPagesStringIndex : public QObject
{
    Q_OBJECT

private slots:
    void missingLetters_data();
    void missingLetters();
    void stemAndEntryIds();
    void countsOfLettersAndEntries();
    void noCounts();
    void rangeParagraphs();
    void pageOfNav_data();
    void pageOfNav();
    void emptyIndex();
    void tripleLevelBreadcrumb();
    void everyPageHoldsItsAnchors_data();
    void everyPageHoldsItsAnchors();
    void unknownStyle();
};

// Style 1 with the flag set lists every letter from A to Z, greyed where no stem exists. Clearing
// the flag, or using style 6, lists only the letters present. A stem for other keys ("?") and the
// no-entry stem ("-") come after Z, in that order. Stems in other scripts also come after Z, and
// only letters up to Z are ever greyed.
void TestPagesStringIndex::missingLetters_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("letters");
    QTest::newRow("first D, last W")
        << QStringList{"Dale", "West"} << 1 << true
        << "(A) (B) (C) D (E) (F) (G) (H) (I) (J) (K) (L) (M) (N) (O) (P) (Q) (R) (S) (T) (U) (V) W (X) (Y) (Z)";
    QTest::newRow("flag clear") << QStringList{"Dale", "West"} << 1 << false << "D W";
    QTest::newRow("type B with jumps") << QStringList{"Dale", "West"} << 6 << false << "D W";
    QTest::newRow("other stem last, no-entry after it")
        << QStringList{"Adams", "Cole", "1st", ""} << 1 << true
        << "A (B) C (D) (E) (F) (G) (H) (I) (J) (K) (L) (M) (N) (O) (P) (Q) (R) (S) (T) (U) (V) (W) (X) (Y) (Z) ? -";
    QTest::newRow("other scripts: the missing letters stop at Z")
        << QStringList{QString::fromUtf8("Жуков")} << 1 << true
        << QString::fromUtf8("(A) (B) (C) (D) (E) (F) (G) (H) (I) (J) (K) (L) (M) (N) (O) (P) (Q) (R) (S) (T) (U) "
                             "(V) (W) (X) (Y) (Z) Ж");
    QTest::newRow("a script beyond Z after Latin")
        << QStringList{"Young", QString::fromUtf8("Ωmega")} << 1 << true
        << QString::fromUtf8("(A) (B) (C) (D) (E) (F) (G) (H) (I) (J) (K) (L) (M) (N) (O) (P) (Q) (R) (S) (T) (U) "
                             "(V) (W) (X) Y (Z) Ω");
}

void TestPagesStringIndex::missingLetters()
{
    QFETCH(QStringList, entries);
    QFETCH(int, style);
    QFETCH(bool, missing);
    QFETCH(QString, letters);
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex(entries, style, missing));
    QCOMPARE(JumpLetters(PagesContent(Page(*pIndex, QString()).strHtml)), letters);
}

void TestPagesStringIndex::stemAndEntryIds()
{
    // Stem numbers: s0 is the no-entry stem and s1 is other keys such as "(x)". Letter stems start
    // at s2. Entries are numbered in sorted order within their stem, so Abbot is s2e0 and Adams is
    // s2e1. The other stem s1 is listed last even though its number is lowest.
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"Cole", "Adams", "Abbot", "(x)"}, 1));
    QString const strContent = PagesContent(Page(*pIndex, QString()).strHtml);
    QStringList const ids = PagesAttributeValues(PagesElementById(strContent, QStringLiteral("i-ix-main")), QStringLiteral("id"));
    QCOMPARE(ids, QStringList({"s2", "s2e0", "s2e1", "s3", "s3e0", "s1", "s1e0"}));
    QVERIFY(strContent.contains(QStringLiteral("<span class='c-ic-mei'><span id='s2e0'>Abbot</span></span>")));
}

void TestPagesStringIndex::countsOfLettersAndEntries()
{
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"Smith:3", "Stone:2"}, 1));
    // Smith has three targets and Stone two, so letter S shows (5) even though it holds only two
    // entries.
    QString const strStyle1 = PagesContent(Page(*pIndex, QString()).strHtml);
    // The letter shows the targets of its stem, not its entries.
    QVERIFY(strStyle1.contains(QStringLiteral("<span class='c-ic-js'>S</span></a>&nbsp;<span class='c-ic-count'>(5)</span>")));

    // In style 2 the letter carries no count, each entry carries its own target count, and no part
    // of the table is greyed.
    pIndex.reset(MakeIndex({"Smith:3", "Stone:2"}, 2));
    QString const strStyle2 = PagesContent(Page(*pIndex, QString()).strHtml);
    QString const strTable = PagesElementById(strStyle2, QStringLiteral("i-ix-jhtab"));
    QVERIFY(strTable.contains(QStringLiteral("<span class='c-ic-js'>S</span></a></span>")));
    QVERIFY(strTable.contains(QStringLiteral("<span class='c-ic-je'>Smith</span></a>&nbsp;<span class='c-ic-count'>(3)</span>")));
    QVERIFY(strTable.contains(QStringLiteral("<span class='c-ic-je'>Stone</span></a>&nbsp;<span class='c-ic-count'>(2)</span>")));
    QVERIFY(!strTable.contains(QStringLiteral("c-d")));
}

void TestPagesStringIndex::noCounts()
{
    // This loop covers every style from 0 to 7, and each index includes a no-entry key. The style
    // number is printed on failure.
    for (int eStyle = 0; eStyle <= 7; ++eStyle)
    {
        QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"Smith:3", "Stone:2", ""}, eStyle, true, false));
        QString const strContent = PagesContent(Page(*pIndex, QString()).strHtml);
        QVERIFY2(!strContent.contains(QStringLiteral("c-ic-count")), qPrintable(QString::number(eStyle)));
        // Spacer cells of the tables keep theirs.
        QString const strJumps = PagesElementById(strContent, QStringLiteral("i-ix-jp"));
        QVERIFY(!strJumps.contains(QStringLiteral("&nbsp;")));
    }
}

void TestPagesStringIndex::rangeParagraphs()
{
    // Style 4 writes one range paragraph per stem: A, S and no-entry, three in all. The A range
    // runs from its first entry to its last (Abbot - Adams), with the stem's target count, and
    // links to nav s2. The no-entry range links to s0.
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"Smith", "Abbot", "Adams", "Stone", ""}, 4));
    QString const strContent = PagesContent(Page(*pIndex, QString()).strHtml);
    QCOMPARE(strContent.count(QStringLiteral("<p class='c-ic-mep'>")), 3);
    QVERIFY(strContent.contains(QStringLiteral("<a href='myp://myp/STRING-NAME_bnav_s2_'><span class='c-ic-mei'>Abbot</span>"
                                               " - <span class='c-ic-mei'>Adams</span></a>&nbsp;<span class='c-ic-count'>(2)</span>")));
    QVERIFY(strContent.contains(QStringLiteral("<a href='myp://myp/STRING-NAME_bnav_s0_'><span class='c-ic-mei'>No Surname</span></a>")));

    // A stem of one entry shows it once.
    pIndex.reset(MakeIndex({"Smith:2"}, 7));
    QVERIFY(PagesContent(Page(*pIndex, QString()).strHtml)
                .contains(QStringLiteral("<span class='c-ic-mei'>Smith</span></a>&nbsp;<span class='c-ic-count'>(2)</span></p>")));
}

// Stem s3 holds B0 to B5, so s3e5 is its last entry and s3e6 lies past it. The s, s0 and s00 rows
// show that a missing or zero stem number selects the no-entry page.
void TestPagesStringIndex::pageOfNav_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("nav");
    QTest::addColumn<QString>("page");
    // Stem s3 is B, with six entries; s2 is A with one.
    QTest::newRow("4: no nav, the ranges") << 4 << QString() << "ranges";
    QTest::newRow("4: a stem") << 4 << "s3" << "stem B";
    QTest::newRow("4: entry part ignored") << 4 << "s3e5" << "stem B";
    QTest::newRow("4: unknown stem") << 4 << "s9" << "ranges";
    QTest::newRow("4: not an s part") << 4 << "x3" << "ranges";
    QTest::newRow("4: s alone") << 4 << "s" << "no-entry";
    QTest::newRow("4: s0") << 4 << "s0" << "no-entry";
    QTest::newRow("4: s00") << 4 << "s00" << "no-entry";
    QTest::newRow("5: a stem alone, the top page") << 5 << "s3" << "type B";
    QTest::newRow("5: an entry") << 5 << "s3e5" << "entry B5";
    QTest::newRow("5: an entry beyond the stem") << 5 << "s3e6" << "type B";
    QTest::newRow("6: an entry") << 6 << "s2e0" << "entry A0";
    QTest::newRow("7: no nav, the ranges") << 7 << QString() << "ranges";
    QTest::newRow("7: a stem") << 7 << "s3" << "stem links B";
    QTest::newRow("7: an entry beyond the stem") << 7 << "s3e9" << "stem links B";
    QTest::newRow("7: an entry") << 7 << "s3e2" << "entry B2";
    QTest::newRow("7: unknown stem") << 7 << "s4e0" << "ranges";
    QTest::newRow("1: nav not read") << 1 << "s3e2" << "single";
}

void TestPagesStringIndex::pageOfNav()
{
    QFETCH(int, style);
    QFETCH(QString, nav);
    QFETCH(QString, page);
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"A0", "B0", "B1", "B2", "B3", "B4", "B5"}, style));
    QString const strHtml = Page(*pIndex, nav).strHtml;
    QString const strHeading = PagesHeading(strHtml);
    QString const strContent = PagesContent(strHtml);
    QString strPage;
    // The branches are tested in order, and the first match names the page. Range paragraphs win
    // over everything. A visible s2 stem span means the whole index, the "type B" page. The last
    // branch takes the final breadcrumb part, so a heading ending in " &middot; B5" gives "entry
    // B5".
    if (strContent.contains(QStringLiteral("<p class='c-ic-mep'>")))
        strPage = QStringLiteral("ranges");
    else if (strHeading.endsWith(QStringLiteral("No Surname")))
        strPage = QStringLiteral("no-entry");
    else if (strContent.contains(QStringLiteral("<span class='c-ic-msi'><span id='s2'>")) && style != 1)
        strPage = QStringLiteral("type B");
    else if (style == 1)
        strPage = QStringLiteral("single");
    else if (strHeading.endsWith(QStringLiteral(" &middot; B")) && style == 4)
        strPage = QStringLiteral("stem B");
    else if (strHeading.endsWith(QStringLiteral(" &middot; B")))
        strPage = QStringLiteral("stem links B");
    else
        strPage = QStringLiteral("entry ") + strHeading.section(QStringLiteral(" &middot; "), -1);
    QCOMPARE(strPage, page);
}

void TestPagesStringIndex::emptyIndex()
{
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({}, 1));
    QString const strContent = PagesContent(Page(*pIndex, QString()).strHtml);
    // An empty index still writes the jump panel and the main panel, both empty.
    QCOMPARE(strContent, QStringLiteral("<div id='i-ix-jp'><p></p> </div> <div id='i-ix-main'></div> "));
    // The no-entry page of a place index without an empty text: the breadcrumb alone.
    pIndex.reset(MakeIndex({"Paris"}, 5, true, true, QString()));
    QString const strHtml = Page(*pIndex, QStringLiteral("s0")).strHtml;
    QCOMPARE(PagesContent(strHtml), QString());
}

void TestPagesStringIndex::tripleLevelBreadcrumb()
{
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"Adams", "Baker", "Brown"}, 7));
    // Stem s3 is B, with Baker as e0 and Brown as e1. The breadcrumb links the index and the stem
    // and ends in the entry as plain text. Brown has one target, so one target item is listed.
    QString const strHtml = Page(*pIndex, QStringLiteral("s3e1")).strHtml;
    QCOMPARE(PagesHeading(strHtml), QStringLiteral("<a href='myp://myp/STRING-NAME'>Surnames</a> &middot; "
                                                   "<a href='myp://myp/STRING-NAME_bnav_s3_'>B</a> &middot; Brown"));
    QCOMPARE(PagesContent(strHtml).count(QStringLiteral("<span class='c-ic-mti'>")), 1);
}

void TestPagesStringIndex::everyPageHoldsItsAnchors_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("nav");
    // Every style is paired with no nav, the no-entry stem, the other stem, letter stems, and
    // entries of each.
    for (int eStyle = 0; eStyle <= 7; ++eStyle)
        for (char const* psz : {"", "s0", "s1", "s2", "s3", "s2e0", "s3e1", "s1e0"})
            QTest::newRow(qPrintable(QStringLiteral("style %1, nav %2").arg(eStyle).arg(QLatin1String(psz)))) << eStyle << QString::fromLatin1(psz);
}

void TestPagesStringIndex::everyPageHoldsItsAnchors()
{
    QFETCH(int, style);
    QFETCH(QString, nav);
    QScopedPointer<TIndex<QString> > pIndex(
        MakeIndex({"Adams:2", QString::fromUtf8("Ádám"), "Baker:3", "Brown", "'t Hooft", "1st", "", ":4"}, style));
    // An empty nav from the row is turned into a null string, so no empty "nav" argument is added.
    SPage const page = Page(*pIndex, nav.isEmpty() ? QString() : nav);
    QCOMPARE(PagesDuplicateIds(page.strHtml), QStringList());
    QCOMPARE(PagesDanglingFragments(page.strHtml, page.strPath), QStringList());
}

void TestPagesStringIndex::unknownStyle()
{
    QScopedPointer<TIndex<QString> > pIndex(MakeIndex({"Adams"}, 8));
    // Style 8 lies past the styles 0 to 7 that the other tests build, and it yields empty HTML.
    QVERIFY(Page(*pIndex, QString()).strHtml.isEmpty());
}

QTEST_GUILESS_MAIN(TestPagesStringIndex)
#include "tst_pages_stringindex.moc"
