// The narrative kit: the seeded subject draws, the blank-joining rule and
// the split of the overview's reference flags.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"
#include "ged/recpages/GedOverviews.h"

#include <QtTest>

// Lets ERefsFlags be held in a QVariant, which Qt's metatype system requires of types that are not
// built in.
Q_DECLARE_METATYPE(ERefsFlags)

class TestNarrativeKit : public QObject
{
    Q_OBJECT

private slots:
    void randomDrawsFromPageState();
    void pickSubject_data();
    void pickSubject();
    void join_data();
    void join();
    void splitOverviewRefsFlags_data();
    void splitOverviewRefsFlags();
};

namespace
{
// Puts the two generator words back to the state the test treats as the start of every page, so
// that the draws after it repeat exactly.
void ResetPageState(CGed& ged)
{
    ged.m_nRandZ = 1234;
    ged.m_nRandW = 9874;
}

// Wraps each plain string with FromText and keeps the list order, so an index chosen by a draw
// maps straight to a position in the texts.
QList<CCmnHtml> Forms(QStringList const& texts)
{
    QList<CCmnHtml> forms;
    for (QString const& text : texts)
        forms.append(CCmnHtml::FromText(text));
    return forms;
}
}

void TestNarrativeKit::randomDrawsFromPageState()
{
    // Two multiply-with-carry words from the state every page starts with;
    // the same page always draws the same values.
    CGed ged;
    ResetPageState(ged);
    // These are the first four draws after a reset. The second reset must give the first value
    // again, which shows that a draw depends only on m_nRandZ and m_nRandW.
    QList<int> const expected{616167840, 523881623, 380140991, 1286716897};
    for (int nValue : expected)
        QCOMPARE(GedNarrativeRandomValue(&ged), nValue);
    ResetPageState(ged);
    QCOMPARE(GedNarrativeRandomValue(&ged), expected.first());
}

void TestNarrativeKit::pickSubject_data()
{
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<int>("draws");
    // The first two values are even and odd.
    QTest::newRow("one form: no draw") << QStringList{"He"} << "He" << 0;
    // The first draw, 616167840, is even. 616167840 mod 2 = 0 picks index 0, which is "John".
    QTest::newRow("two forms: one draw picks by value mod 2") << QStringList{"John", "He"} << "John" << 1;
    // The digit sum of 616167840 is 39, so the value mod 3 is 0 and the pick is index 0, which is
    // "a".
    QTest::newRow("three forms: value mod 3") << QStringList{"a", "b", "c"} << "a" << 1;
}

void TestNarrativeKit::pickSubject()
{
    QFETCH(QStringList, forms);
    QFETCH(QString, picked);
    QFETCH(int, draws);
    CGed ged;
    ResetPageState(ged);
    QCOMPARE(GedNarrativePickSubject(&ged, Forms(forms)).m_strHtml, picked);
    // The next value tells how many draws were made.
    CGed reference;
    ResetPageState(reference);
    for (int i = 0; i < draws; ++i)
        GedNarrativeRandomValue(&reference);
    // The reference draws exactly `draws` times before this call. The two next values match only
    // if the pick used up that same number of draws.
    QCOMPARE(GedNarrativeRandomValue(&ged), GedNarrativeRandomValue(&reference));
}

void TestNarrativeKit::join_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("joined");
    QTest::newRow("both parts") << "was born" << "in Leeds" << "was born in Leeds";
    QTest::newRow("empty second part adds nothing") << "was born" << "" << "was born";
    QTest::newRow("empty first part: no leading blank") << "" << "in Leeds" << "in Leeds";
    // FromText escapes the ampersand and the angle brackets, so the joined HTML holds the entities
    // rather than the raw characters.
    QTest::newRow("text is escaped") << "Tom" << "& <Jerry>" << "Tom &amp; &lt;Jerry&gt;";
}

void TestNarrativeKit::join()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, joined);
    CCmnHtml html = CCmnHtml::FromText(a);
    // Appends to html in place; the result is read back from html itself.
    GedNarrativeJoin(html, CCmnHtml::FromText(b));
    QCOMPARE(html.m_strHtml, joined);
}

void TestNarrativeKit::splitOverviewRefsFlags_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("formatterFlags");
    QTest::addColumn<bool>("a");
    QTest::addColumn<bool>("b");
    QTest::addColumn<int>("flagsA");
    QTest::addColumn<int>("flagsB");
    QTest::addColumn<int>("reduced");

    // Notes embedded, citations as footnotes, multimedia embedded; the
    // formatter asks for note footnotes only.
    int const f = 0x2 | 0x100 | 0x20 | 0x8;
    int const r = 0x1 | 0x100 | 0x8;
    // When the first piece is shown, it gets the full flags, and both the second piece and the
    // reduced output get r.
    QTest::newRow("first piece shown takes everything") << f << 0x1 << true << true << f << r << r;
    QTest::newRow("only the second piece shown takes everything") << f << 0x1 << false << true << r << f << r;
    QTest::newRow("neither shown: both reduced") << f << 0x1 << false << false << r << r << r;
    // For 0x200 with formatter flags 0, the first piece keeps 0x200, while the second piece and
    // the reduced output fall to 0.
    QTest::newRow("embedded kind without formatter footnotes is dropped")
        << 0x200 << 0x0 << true << true << 0x200 << 0x0 << 0x0;
}

void TestNarrativeKit::splitOverviewRefsFlags()
{
    QFETCH(int, flags);
    QFETCH(int, formatterFlags);
    QFETCH(bool, a);
    QFETCH(bool, b);
    QFETCH(int, flagsA);
    QFETCH(int, flagsB);
    QFETCH(int, reduced);
    ERefsFlags outA;
    ERefsFlags outB;
    ERefsFlags outR;
    // Results come back only through the three out references; a and b say which of the two pieces
    // is shown.
    GedSplitOverviewRefsFlags(ERefsFlags(flags), ERefsFlags(formatterFlags), a, outA, b, outB, outR);
    QCOMPARE(int(outA), flagsA);
    QCOMPARE(int(outB), flagsB);
    QCOMPARE(int(outR), reduced);
}

QTEST_GUILESS_MAIN(TestNarrativeKit)
#include "tst_narrative_kit.moc"
