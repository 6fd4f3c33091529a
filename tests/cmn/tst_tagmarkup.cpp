/*
 * Qt Test cases for the tag-markup helpers. Each toHtml row sends markup through
 * CmnTagMarkupToHtml with a base size of 12, the named item lists from Values() and a name order
 * of B then A, and compares the returned HTML exactly. The tables rows use the same call with no
 * name order. Other slots check which names a markup refers to, splitting on a separator outside
 * quotes, and trimming list items. Every slot builds its own inputs, so no state passes between
 * slots.
 */
#include "cmn/html/CmnTagMarkup.h"

#include <QtTest>

namespace {

// Turns each string into an item with CCmnHtml::FromHtml and keeps both the order and the empty
// strings. The rows about skipping empty items need those empty strings.
CCmnHtmlList Items(QStringList const& asItems)
{
    CCmnHtmlList items;
    for (QString const& str : asItems)
        items.append(CCmnHtml::FromHtml(str));
    return items;
}

// Builds the name-to-items table that every markup row reads. The keys are upper case, yet rows
// write names as gap, x and nest, so the rows expect the lookup to ignore case. E holds only empty
// items, GAP has an empty item between two others, and NEST holds markup of its own.
QHash<QString, CCmnHtmlList> Values()
{
    QHash<QString, CCmnHtmlList> hash;
    hash.insert(QStringLiteral("A"), Items({ "a1", "a2" }));
    hash.insert(QStringLiteral("B"), Items({ "b1" }));
    hash.insert(QStringLiteral("C"), Items({ "c1", "c2", "c3" }));
    hash.insert(QStringLiteral("E"), Items({ "", "" }));
    hash.insert(QStringLiteral("X"), Items({ "Smith &amp; co" }));
    hash.insert(QStringLiteral("NEST"), Items({ "{I}x{/I}[A]" }));
    hash.insert(QStringLiteral("GAP"), Items({ "g1", "", "g2" }));
    return hash;
}

} // namespace

class TestTagMarkup : public QObject
{
    Q_OBJECT
private slots:
    void toHtml_data();
    void toHtml();
    void tables_data();
    void tables();
    void names();
    void splitOutsideQuotes_data();
    void splitOutsideQuotes();
    void trimmedItems();
};

// Each row gives markup and the exact HTML expected. A "!" stands for anything left unresolved: an
// unknown name, an empty tag, or the rest of the text after an unclosed bracket or brace. In the
// size rows the number is a percentage of base size 12, so 150 gives 18px and 120 gives 14.4,
// written as 14px.
void TestTagMarkup::toHtml_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text copied unescaped") << "a <i>b</i> & c" << "a <i>b</i> & c";
    QTest::newRow("plain reference skips empty items") << "Hi [ gap ]." << "Hi g1, g2.";
    QTest::newRow("plain reference of only empty items") << "(x[E]x)" << "(xx)";
    QTest::newRow("unknown name") << "[nobody]" << "!";
    QTest::newRow("empty tag") << "[ ]" << "!";
    QTest::newRow("unclosed bracket drops the rest") << "x [A y {b}" << "x !";
    QTest::newRow("labelled inline, default kind") << "[$ A,B]" << "A: a1<br/>a2, B: b1";
    QTest::newRow("inline with own separator") << "[@ A,B ;]" << "a1<br/>a2; b1";
    QTest::newRow("lines") << "[@ A,B L]" << "a1<br/>a2<br/>b1";
    QTest::newRow("bulleted lines") << "[@ A,B UL]" << "&bull;&nbsp;a1<br/>a2<br/>&bull;&nbsp;b1";
    QTest::newRow("numbered labelled lines") << "[$ B,A OL]" << "1. B: b1<br/>2. A: a1<br/>a2";
    // The * takes every name in the order passed to the call, B then A, not the order of the hash.
    QTest::newRow("all names in their order") << "[@ * L]" << "b1<br/>a1<br/>a2";
    // !b, leaves B out, so only A is written.
    QTest::newRow("all names but some") << "[@ !b, L]" << "a1<br/>a2";
    QTest::newRow("unknown listed name gives one ! item") << "[$ Zed,B]" << "Zed: !, B: b1";
    QTest::newRow("names without items write nothing and do not count") << "[$ E,B OL]" << "1. B: b1";
    QTest::newRow("no name with items writes nothing at all") << "<[$ E 150]>" << "<>";
    QTest::newRow("size wraps the output") << "[@ B , 150]" << "<span style='font-size:18px;'>b1</span>";
    QTest::newRow("upper case and bold label") << "[$ub x]" << "<b>X</b>: SMITH &AMP; CO";
    QTest::newRow("upper case wins over lower case") << "[$LU x]" << "X: SMITH &AMP; CO";
    QTest::newRow("lower case") << "[$l  A]" << "a: a1<br/>a2";
    // The leading B is read as the bold modifier and the rest, ob, as the name. The table has no
    // ob, so the item is !.
    QTest::newRow("name after sigil loses B to the modifier") << "[$Bob]" << "<b>ob</b>: !";
    QTest::newRow("format tags in either case") << "{b}x{/B} {s 120}y{/S}{u}{/u}{I}{/i}"
                                                << "<b>x</b> <span style='font-size:14px;'>y</span><u></u><i></i>";
    QTest::newRow("format tag with leading blank") << "{ b}z" << "!z";
    QTest::newRow("unclosed brace drops the rest") << "a{b" << "a!";
    // Items go through brace formatting, but their brackets stay as plain text, so the [A] inside
    // NEST does not expand.
    QTest::newRow("braces in items read, brackets not") << "[nest]" << "<i>x</i>[A]";
    QTest::newRow("size that is not a number") << "{S x}" << "<span style='font-size:0px;'>";
}

void TestTagMarkup::toHtml()
{
    QFETCH(QString, markup);
    QTEST(CmnTagMarkupToHtml(markup, 12, Values(), { "B", "A" }), "expected");
}

void TestTagMarkup::tables_data()
{
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    // The label cell is left open so each row can add a rowspan before the closing >.
    const QString strLabelCell = QStringLiteral("<td style='padding-left: 3; padding-right: 6;'");
    const QString strItemCell = QStringLiteral("<td style='padding-right: 3; padding-left: 6;'>");
    QTest::newRow("labelled table, rowspan for several items")
        << "[$ C,B T]"
        << "<table><tr>" + strLabelCell + " rowspan='3'>C</td>" + strItemCell + "c1</td></tr><tr>" + strItemCell
               + "c2</td></tr><tr>" + strItemCell + "c3</td></tr>"
               + "<tr>" + strLabelCell + ">B</td>" + strItemCell + "b1</td></tr></table>";
    QTest::newRow("unlabelled bordered table with size")
        << "[@ B TB 150]"
        << "<table border='1'><tr>" + strLabelCell + ">&bull;</td>" + strItemCell
               + "<span style='font-size:18px;'>b1</span></td></tr></table>";
}

void TestTagMarkup::tables()
{
    QFETCH(QString, markup);
    QTEST(CmnTagMarkupToHtml(markup, 12, Values(), QStringList()), "expected");
}

void TestTagMarkup::names()
{
    // The expected set shows that names are upper-cased and cut at a hyphen (name-x gives NAME,
    // b-c gives B), and taken from comma lists. The empty tag, the brace tag and the ! exclusion
    // add no name.
    SCmnTagMarkupNames names = CmnTagMarkupNames(QStringLiteral("[name-x] [$U a,b-c ,] [] {b} [@ !q]"));
    QCOMPARE(names.setNames, QSet<QString>({ "NAME", "A", "B" }));
    QVERIFY(names.bAllNames);

    // An unclosed bracket at the end adds no name, and L is read as a list kind, not as a name.
    names = CmnTagMarkupNames(QStringLiteral("[one] [$ two L] [three"));
    QCOMPARE(names.setNames, QSet<QString>({ "ONE", "TWO" }));
    QVERIFY(!names.bAllNames);

    // A sigil with no names counts as asking for every name.
    QVERIFY(CmnTagMarkupNames(QStringLiteral("[$]")).bAllNames);
}

void TestTagMarkup::splitOutsideQuotes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("quoted stretches kept whole with their quotes")
        << "a 'b c' \"d e\" f" << QStringList({ "a", "'b c'", "\"d e\"", "f" });
    QTest::newRow("other quote inside a stretch does not toggle")
        << "'x \" y' z" << QStringList({ "'x \" y'", "z" });
    QTest::newRow("runs of separators give no empty items") << "  a   b  " << QStringList({ "a", "b" });
    QTest::newRow("unclosed quote runs to the end") << "a 'b c" << QStringList({ "a", "'b c" });
}

void TestTagMarkup::splitOutsideQuotes()
{
    QFETCH(QString, text);
    QTEST(CmnSplitOutsideQuotes(text, QLatin1Char(' ')), "expected");
}

void TestTagMarkup::trimmedItems()
{
    // With false, items that trim to empty are dropped. With true they stay, as empty strings.
    QCOMPARE(CmnTrimmedItems({ " a ", " ", "b" }, false), QStringList({ "a", "b" }));
    QCOMPARE(CmnTrimmedItems({ " a ", " ", "b" }, true), QStringList({ "a", "", "b" }));
}

QTEST_APPLESS_MAIN(TestTagMarkup)
#include "tst_tagmarkup.moc"
