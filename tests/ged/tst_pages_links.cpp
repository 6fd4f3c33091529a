// Page keys and their arguments in links, and the record page tab bar.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

#include <QUrl>
#include <QtTest>

// Key/value pairs in a fixed order; registered as a metatype so that QFETCH can carry a whole list
// as one data column.
typedef QList<QPair<QString, QString> > TPairs;
Q_DECLARE_METATYPE(TPairs)

namespace
{
// Adds the pairs in the order the row lists them. Encode does not keep that order, as the sorted
// tails in rows 46 and 47 show.
CClassicWebPageQueryArgs Args(TPairs const& pairs)
{
    CClassicWebPageQueryArgs args;
    for (auto const& pair : pairs)
        args.Add(pair.first, pair.second);
    return args;
}
}

class TestPagesLinks : public QObject
{
    Q_OBJECT

private slots:
    void encodeOrderAndForm_data();
    void encodeOrderAndForm();
    void malformedTails_data();
    void malformedTails();
    void roundTripThroughTheWebView_data();
    void roundTripThroughTheWebView();
    void tabBar_data();
    void tabBar();
    void tabBarWithoutTabs();
};

// Each tail starts with an underscore and a form letter. In form b every key and value ends in
// "_". Form a, used here when a key or non-fragment value holds "_", puts a character count and
// "_" before each text and adds no trailing "_". For example {"my_key","v"} becomes "6_my_key"
// then "1_v". A "frag" value goes after "#" and never picks the form.
void TestPagesLinks::encodeOrderAndForm_data()
{
    QTest::addColumn<TPairs>("pairs");
    QTest::addColumn<QString>("tail");
    // Pairs are sorted by code unit, so "Z" (0x5A) comes before "a" (0x61). Pairs with equal keys
    // sort by value.
    QTest::newRow("capitals sort before small letters") << TPairs{{"a", "1"}, {"Z", "2"}} << "_bZ_2_a_1_";
    QTest::newRow("equal keys by value") << TPairs{{"k", "b"}, {"k", "a"}} << "_bk_a_k_b_";
    QTest::newRow("fragment with underscore keeps form b") << TPairs{{"frag", "s_2"}, {"id", "I1"}} << "_bid_I1_#s_2";
    QTest::newRow("underscore in a key gives form a") << TPairs{{"my_key", "v"}} << "_a6_my_key1_v";
    // Only one fragment is written. With both values sorted to a, b, the tail holds "#b", and no
    // "_b" part, because no other pair is left.
    QTest::newRow("last fragment in sorted order wins") << TPairs{{"frag", "b"}, {"frag", "a"}} << "#b";
    // "Ø_1" is three characters, so its count is 3 even though Ø takes two bytes (%C3%98) once
    // percent-encoded.
    QTest::newRow("length counts characters, not bytes")
        << TPairs{{"id", QString::fromUtf8("Ø_1")}} << "_a2_id3_%C3%98_1";
    QTest::newRow("percent sign encoded") << TPairs{{"id", "50%"}} << "_bid_50%25_";
    QTest::newRow("fragment encoded") << TPairs{{"frag", "I #1"}} << "#I%20%231";
}

void TestPagesLinks::encodeOrderAndForm()
{
    QFETCH(TPairs, pairs);
    QFETCH(QString, tail);
    // The whole tail must match exactly, including its leading underscore and any trailing "#"
    // part.
    QCOMPARE(Args(pairs).Encode(), tail);
}

// These tails have no leading underscore, so they begin at the form letter. Decode keeps the pairs
// it read before a fault and stops there. In row 71 the third text "tab" has no value count after
// it, so only id=I1 is kept.
void TestPagesLinks::malformedTails_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<TPairs>("pairs");
    QTest::newRow("empty tail") << "" << TPairs();
    QTest::newRow("form a, letter where a length belongs") << "a2_idx_I1" << TPairs();
    QTest::newRow("form a, digits without underscore") << "a2_id2I1" << TPairs();
    QTest::newRow("form a, pairs read before the fault kept") << "a2_id2_I13_tabQ" << TPairs{{"id", "I1"}};
    QTest::newRow("form a, zero lengths") << "a0_0_" << TPairs{{"", ""}};
    // The count does not fit in an int. This row expects no pairs at all, not a truncated read.
    QTest::newRow("form a, length beyond any int") << "a99999999999_x" << TPairs();
    QTest::newRow("form b, odd piece dropped") << "bid_I1_tab" << TPairs{{"id", "I1"}};
    QTest::newRow("form b, empty value kept") << "bnav__" << TPairs{{"nav", ""}};
    QTest::newRow("broken percent sequence left as it stands") << "bid_I%zz_" << TPairs{{"id", "I%zz"}};
    // The form letter is case sensitive. An unknown letter gives no pairs.
    QTest::newRow("capital B is no form") << "Bid_I1_" << TPairs();
}

void TestPagesLinks::malformedTails()
{
    QFETCH(QString, tail);
    QFETCH(TPairs, pairs);
    // No row expects the pair given to this constructor, so Decode must drop whatever the object
    // held before it reads the tail.
    CClassicWebPageQueryArgs args(QStringLiteral("old"), QStringLiteral("pair"));
    args.Decode(tail);
    QCOMPARE(args.Pairs(), pairs);
}

// The values hold characters that matter in URLs or quoted HTML attributes, underscores and digits
// that look like form-a counts, non-Latin text, and a repeated key.
void TestPagesLinks::roundTripThroughTheWebView_data()
{
    QTest::addColumn<TPairs>("pairs");
    QTest::newRow("record and tab") << TPairs{{"id", "I1"}, {"tab", "notestructures"}};
    QTest::newRow("cross-reference with underscore") << TPairs{{"id", "F_12"}, {"tab", "events"}};
    QTest::newRow("hash, query and percent") << TPairs{{"id", "I#1?a=%41"}};
    QTest::newRow("quote and blank") << TPairs{{"id", "x' onerror='y z"}};
    QTest::newRow("length-looking value") << TPairs{{"id", "3_abc"}, {"nav", "s2e1"}};
    QTest::newRow("non-Latin") << TPairs{{"id", QString::fromUtf8("Жуков_1")}};
    QTest::newRow("repeated key") << TPairs{{"k", "2"}, {"k", "1"}};
}

void TestPagesLinks::roundTripThroughTheWebView()
{
    QFETCH(TPairs, pairs);
    CGed ged;
    QString const strHtml = ged.H_a(QStringLiteral("REC"), Args(pairs), CCmnHtml::FromText("x")).m_strHtml;
    // The href is taken as the text between the first two single quotes. This only works if H_a
    // escapes quotes inside values, which row 95 exercises.
    QString const strHref = strHtml.section(QLatin1Char('\''), 1, 1);
    QVERIFY(strHref.startsWith(QStringLiteral("myp://myp/REC")));
    // The web view gives the path back still encoded.
    QUrl const url(strHref);
    QVERIFY(url.isValid());
    QString const strPath = url.path(QUrl::FullyEncoded);
    // Everything after the first "_" is the tail from its form letter on. This works because the
    // page key "REC" holds no underscore.
    QString const strTail = strPath.section(QLatin1Char('_'), 1);
    CClassicWebPageQueryArgs back;
    back.Decode(strTail);
    TPairs sorted = pairs;
    // QPair sorts by key then by value, the same order Encode writes, so the decoded list can be
    // compared directly.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(back.Pairs(), sorted);
}

// The current tab gets id i-ht-sel. Each link keeps the other page arguments sorted and drops
// "tab" for the first tab. A disabled tab shows a span with class c-d, but only when it is not
// current. An unknown tab marks none and leaves the label empty.
void TestPagesLinks::tabBar_data()
{
    QTest::addColumn<TPairs>("current");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("label");
    QTest::newRow("no tab argument: the first tab is current")
        << TPairs{{"id", "I1"}}
        << "<div id='i-ht2-s'><ul><li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
           "<li><a href='myp://myp/REC_bid_I1_tab_notestructures_'>Notes</a></li> "
           "<li class='c-d'><span>Gallery</span></li> </ul></div> "
        << "Overview";
    QTest::newRow("a later tab, other arguments kept")
        << TPairs{{"tab", "notestructures"}, {"id", "I1"}, {"x", "y"}}
        << "<div id='i-ht2-s'><ul><li><a href='myp://myp/REC_bid_I1_x_y_'>Overview</a></li> "
           "<li id='i-ht-sel'><a href='myp://myp/REC_bid_I1_tab_notestructures_x_y_'>Notes</a></li> "
           "<li class='c-d'><span>Gallery</span></li> </ul></div> "
        << "Notes";
    QTest::newRow("the current tab when disabled")
        << TPairs{{"id", "I1"}, {"tab", "gallery"}}
        << "<div id='i-ht2-s'><ul><li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
           "<li><a href='myp://myp/REC_bid_I1_tab_notestructures_'>Notes</a></li> "
           "<li id='i-ht-sel'><span>Gallery</span></li> </ul></div> "
        << "Gallery";
    QTest::newRow("a tab the bar does not hold")
        << TPairs{{"id", "I1"}, {"tab", "nosuchtab"}}
        << "<div id='i-ht2-s'><ul><li><a href='myp://myp/REC_bid_I1_'>Overview</a></li> "
           "<li><a href='myp://myp/REC_bid_I1_tab_notestructures_'>Notes</a></li> "
           "<li class='c-d'><span>Gallery</span></li> </ul></div> "
        << "";
}

void TestPagesLinks::tabBar()
{
    QFETCH(TPairs, current);
    QFETCH(QString, html);
    QFETCH(QString, label);
    CGed ged;
    ged.m_strPageKey = QStringLiteral("REC");
    ged.m_listPageArgs = current;
    CClassicWebHorzTabs tabs;
    tabs.Add(QStringLiteral("overview"), CCmnHtml::FromText("Overview"), true);
    tabs.Add(QStringLiteral("notestructures"), CCmnHtml::FromText("Notes"), true);
    tabs.Add(QStringLiteral("gallery"), CCmnHtml::FromText("Gallery"), false);
    // The label is empty before TabsHTML runs, so TabsHTML is what sets it. Reading CurrentLabel
    // first would give nothing.
    QVERIFY(tabs.CurrentLabel().IsEmpty());
    QCOMPARE(tabs.TabsHTML(ged).m_strHtml, html);
    QCOMPARE(tabs.CurrentLabel().m_strHtml, label);
}

void TestPagesLinks::tabBarWithoutTabs()
{
    CGed ged;
    ged.m_strPageKey = QStringLiteral("REC");
    CClassicWebHorzTabs tabs;
    // With no tabs the bar is still written, with an empty list.
    QCOMPARE(tabs.TabsHTML(ged).m_strHtml, QStringLiteral("<div id='i-ht2-s'><ul></ul></div> "));
    QVERIFY(tabs.CurrentLabel().IsEmpty());
}

QTEST_GUILESS_MAIN(TestPagesLinks)
#include "tst_pages_links.moc"
