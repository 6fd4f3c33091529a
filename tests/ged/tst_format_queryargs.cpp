// Page link arguments: encoding into the page path and back.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

#include <QUrl>
#include <QtTest>

// QList keeps the order of insertion, so the encode rows can show that Encode sorts pairs by key
// and does not follow the order of Add. Q_DECLARE_METATYPE lets the pair list be a QTest data
// column.
typedef QList<QPair<QString, QString>> TPairs;
Q_DECLARE_METATYPE(TPairs)

class TestFormatQueryArgs : public QObject
{
    Q_OBJECT

private slots:
    void encode_data();
    void encode();
    void decode_data();
    void decode();
    void roundTripHostileValues_data();
    void roundTripHostileValues();
    void setAddRemove();
    void documentLinks_data();
    void documentLinks();
};

void TestFormatQueryArgs::encode_data()
{
    QTest::addColumn<TPairs>("pairs");
    QTest::addColumn<QString>("tail");
    // Form b writes a "b" and then key, underscore, value, underscore for each pair. Every
    // non-empty tail starts with an underscore, so it can follow a page name directly.
    QTest::newRow("one pair, form b") << TPairs{{"id", "I1"}} << "_bid_I1_";
    QTest::newRow("sorted by key") << TPairs{{"tab", "notestructures"}, {"id", "I1"}} << "_bid_I1_tab_notestructures_";
    // One value holding an underscore switches the whole tail to form a, where each key and value
    // is written as its length, an underscore and the text: "2_id", "4_F_12", "3_tab", "6_events".
    QTest::newRow("underscore gives form a") << TPairs{{"id", "F_12"}, {"tab", "events"}} << "_a2_id4_F_123_tab6_events";
    // The "frag" pair is not written as a pair but as a "#" fragment after the encoded pairs. An
    // underscore in it does not force form a.
    QTest::newRow("fragment after the pairs") << TPairs{{"frag", "c3"}, {"id", "I1"}} << "_bid_I1_#c3";
    QTest::newRow("fragment alone") << TPairs{{"frag", "c_3"}} << "#c_3";
    // An empty value still takes its closing underscore, giving two underscores in a row.
    QTest::newRow("empty value kept") << TPairs{{"nav", ""}} << "_bnav__";
    QTest::newRow("none") << TPairs() << "";
    // Percent-encoding covers the blank and the hash, so neither can end the path or start a
    // fragment.
    QTest::newRow("hash and blank are encoded") << TPairs{{"id", "I #1"}} << "_bid_I%20%231_";
}

void TestFormatQueryArgs::encode()
{
    QFETCH(TPairs, pairs);
    QFETCH(QString, tail);
    CClassicWebPageQueryArgs args;
    for (auto const& pair : pairs)
        args.Add(pair.first, pair.second);
    QCOMPARE(args.Encode(), tail);
}

// Decode takes the tail without its leading underscore. Every malformed row expects no pairs at
// all, not the pairs read before the fault. For example, in "a2_id9_F_12" the length 9 runs past
// the four characters left.
void TestFormatQueryArgs::decode_data()
{
    QTest::addColumn<QString>("tail");
    QTest::addColumn<TPairs>("pairs");
    QTest::newRow("form b") << "bid_I1_tab_notestructures_" << TPairs{{"id", "I1"}, {"tab", "notestructures"}};
    QTest::newRow("form a") << "a2_id4_F_12" << TPairs{{"id", "F_12"}};
    QTest::newRow("form a running past the end") << "a2_id9_F_12" << TPairs();
    QTest::newRow("b alone") << "b" << TPairs();
    QTest::newRow("unknown form") << "cid_I1_" << TPairs();
    QTest::newRow("percent-encoded value") << "bid_I%20%231_" << TPairs{{"id", "I #1"}};
}

void TestFormatQueryArgs::decode()
{
    QFETCH(QString, tail);
    QFETCH(TPairs, pairs);
    CClassicWebPageQueryArgs args;
    args.Decode(tail);
    QCOMPARE(args.Pairs(), pairs);
}

void TestFormatQueryArgs::roundTripHostileValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("hash and query") << "I#1?x=2";
    QTest::newRow("percent") << "100%25 sure %";
    QTest::newRow("quote and markup") << "x' onerror='alert(1)<b>";
    QTest::newRow("underscore and non-ASCII") << QString::fromUtf8("F_12 Ökö");
}

void TestFormatQueryArgs::roundTripHostileValues()
{
    QFETCH(QString, value);
    CClassicWebPageQueryArgs args(QStringLiteral("id"), value);
    args.Add(QStringLiteral("tab"), QStringLiteral("events"));
    QString const strTail = args.Encode();
    // A quote would end the single-quoted href, a hash would cut the rest off as a fragment, and a
    // blank would split the URL, so Encode must leave none of them raw.
    QVERIFY(!strTail.contains(QLatin1Char('\'')) && !strTail.contains(QLatin1Char('#')) && !strTail.contains(' '));
    // As the web view hands the path back.
    QUrl const url(QStringLiteral("myp://myp/REC") + strTail);
    // FullyEncoded keeps the percent escapes, so Decode sees the same text Encode wrote rather
    // than QUrl's decoded form.
    QString const strPath = url.path(QUrl::FullyEncoded);
    CClassicWebPageQueryArgs back;
    // The first underscore ends the page name "REC", so mid skips "REC_" and passes Decode the
    // tail it expects.
    back.Decode(strPath.mid(strPath.indexOf(QLatin1Char('_')) + 1));
    QCOMPARE(back.Value(QStringLiteral("id")), value);
    QCOMPARE(back.Value(QStringLiteral("tab")), QStringLiteral("events"));
}

void TestFormatQueryArgs::setAddRemove()
{
    CClassicWebPageQueryArgs args;
    args.Add(QStringLiteral("k"), QStringLiteral("2")).Add(QStringLiteral("k"), QStringLiteral("1"));
    // Set changes only one of the two "k" values: the encoded result keeps 1 and has 3 where 2
    // was.
    args.Set(QStringLiteral("k"), QStringLiteral("3"));
    QCOMPARE(args.Encode(), QStringLiteral("_bk_1_k_3_"));
    args.RemoveAll(QStringLiteral("k"));
    QVERIFY(args.isEmpty());
    // Value on a key that is no longer present yields an empty string.
    QVERIFY(args.Value(QStringLiteral("k")).isEmpty());
}

void TestFormatQueryArgs::documentLinks_data()
{
    QTest::addColumn<TPairs>("pairs");
    QTest::addColumn<QString>("href");
    QTest::newRow("no arguments") << TPairs() << "myp://myp/index";
    QTest::newRow("record with fragment") << TPairs{{"id", "I1"}, {"frag", "c3"}} << "myp://myp/index_bid_I1_#c3";
    // In form b the quote, blank and "=" are all percent-encoded, so the value cannot close the
    // href attribute or add one.
    QTest::newRow("hostile cross-reference")
        << TPairs{{"id", "x' onerror='y"}} << "myp://myp/index_bid_x%27%20onerror%3D%27y_";
}

void TestFormatQueryArgs::documentLinks()
{
    QFETCH(TPairs, pairs);
    QFETCH(QString, href);
    CGed ged;
    CClassicWebPageQueryArgs args;
    for (auto const& pair : pairs)
        args.Add(pair.first, pair.second);
    // H_a builds the href from the page name followed by the args' encoded tail and quotes it with
    // single quotes.
    QCOMPARE(ged.H_a(QStringLiteral("index"), args, CCmnHtml::FromText("t")).m_strHtml,
             QStringLiteral("<a href='%1'>t</a>").arg(href));
}

QTEST_GUILESS_MAIN(TestFormatQueryArgs)
#include "tst_format_queryargs.moc"
