/*
 * Checks the table builders: CCmnHtmlSpans blocks that gain leading cells with row and column
 * spans, single-cell and header-cell builders, and plain row-wrapped tables. It also covers the
 * class alternation used for striped rows and the grouped pairs and items tables. Most cases
 * compare exact markup, so the spacing between elements is checked too; the pairs and items tables
 * have none of the separating spaces the span builders add. The group-count case counts tags
 * instead, to check how many groups and rows a request ends up with.
 */
#include "cmn/html/CmnHtmlTables.h"

#include <QtTest>

namespace {

// Wraps markup as it stands, so literal tags in the argument become tags in the output.
CCmnHtml Html(char const* psz)
{
    return CCmnHtml::FromHtml(psz);
}

CCmnHtmlTagAttrs ClassAttrs(char const* pszClass)
{
    return CCmnHtmlTagAttrs(QStringLiteral("class"), QString::fromLatin1(pszClass));
}

// Yields "?" unless there is exactly one attribute, so a missing or extra attribute fails the
// comparison instead of passing on the first pair.
QString ClassOf(CCmnHtmlTagAttrs const& attrs)
{
    return attrs.Pairs().size() == 1 ? attrs.Pairs().first().second : QStringLiteral("?");
}

// Builds n label and value pairs, I1/v1 to In/vn, numbered from 1 so each one's place in the table
// can be read from its text.
QList<QPair<CCmnHtml, CCmnHtml>> Pairs(int n)
{
    QList<QPair<CCmnHtml, CCmnHtml>> pairs;
    for (int i = 1; i <= n; ++i)
        pairs.append(qMakePair(CCmnHtml::FromText(QStringLiteral("I%1").arg(i)), CCmnHtml::FromText(QStringLiteral("v%1").arg(i))));
    return pairs;
}

} // namespace

class TestHtmlTables : public QObject
{
    Q_OBJECT
private slots:
    void prependCell_data();
    void prependCell();
    void prependTwiceOnEmptyBlock();
    void cellBuilders();
    void tableFromRows();
    void alternatingRows();
    void childOfUnsharedKeepsOneClass();
    void childOfSharedContinuesAlternation();
    void pairsTableLayout();
    void pairsTableGroupCount_data();
    void pairsTableGroupCount();
    void pairsTableWithoutHeader();
    void itemsTable();
};

void TestHtmlTables::prependCell_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("expected");
    // With no rows the new cell becomes the only row and spans the widened column count, 2 + 1 =
    // 3.
    QTest::newRow("no rows: one cell across all columns")
        << QStringList() << QStringList("<td class='k' colspan='3'>K</td> ");
    QTest::newRow("one row: plain cell in front")
        << QStringList("<td>a</td> ") << QStringList("<td class='k'>K</td> <td>a</td> ");
    // With several rows only the first gains the cell, with a rowspan equal to the row count,
    // since the later rows sit under it.
    QTest::newRow("three rows: rowspan over all, other rows unchanged")
        << QStringList({ "<td>a</td> ", "<td>b</td> ", "<td>c</td> " })
        << QStringList({ "<td class='k' rowspan='3'>K</td> <td>a</td> ", "<td>b</td> ", "<td>c</td> " });
}

void TestHtmlTables::prependCell()
{
    QFETCH(QStringList, rows);
    QFETCH(QStringList, expected);
    CCmnHtmlSpans spans;
    spans.m_nColumns = 2;
    for (QString const& str : rows)
        spans.m_rows.append(CCmnHtml::FromHtml(str));
    CCmnHtmlSpans& result = spans.PrependCell(ClassAttrs("k"), Html("K"));
    // PrependCell returns the block itself so that calls can be chained, as the next test does.
    QCOMPARE(&result, &spans);
    // Every prepend widens the block by one column, whatever the row count.
    QCOMPARE(spans.m_nColumns, 3);
    QStringList asRows;
    for (CCmnHtml const& row : spans.m_rows)
        asRows.append(row.m_strHtml);
    QCOMPARE(asRows, expected);
}

void TestHtmlTables::prependTwiceOnEmptyBlock()
{
    CCmnHtmlSpans spans(QList<CCmnHtml>(), 2);
    // The first call turns the empty block into one row spanning 3 columns; the second finds that
    // row and puts a plain cell in front, so only the first-added cell carries a span.
    spans.PrependCell(CCmnHtmlTagAttrs(), Html("kind")).PrependCell(CCmnHtmlTagAttrs(), Html("date"));
    QCOMPARE(spans.m_nColumns, 4);
    QCOMPARE(spans.m_rows.size(), 1);
    QCOMPARE(spans.m_rows.first().m_strHtml, QStringLiteral("<td>date</td> <td colspan='3'>kind</td> "));
}

void TestHtmlTables::cellBuilders()
{
    const CCmnHtmlTagAttrs attrs = ClassAttrs("c-rd-std");
    // With one value the cell spans both columns; with a label and a value each gets its own cell
    // with the same attributes.
    QCOMPARE(CCmnHtmlSpans::MkSpan2(attrs, Html("v")).m_strHtml,
             QStringLiteral("<td class='c-rd-std' colspan='2'>v</td> "));
    QCOMPARE(CCmnHtmlSpans::MkSpan2(attrs, Html("l"), Html("v")).m_strHtml,
             QStringLiteral("<td class='c-rd-std'>l</td> <td class='c-rd-std'>v</td> "));
    // MkSpan3 fills three columns: a one-column label and a two-column value.
    QCOMPARE(CCmnHtmlSpans::MkSpan3(attrs, Html("l"), Html("v")).m_strHtml,
             QStringLiteral("<td class='c-rd-std'>l</td> <td class='c-rd-std' colspan='2'>v</td> "));
    QCOMPARE(CCmnHtmlSpans::MkHdrSpan2(Html("Field"), Html("Value")).m_strHtml,
             QStringLiteral("<th>Field</th> <th>Value</th> "));
    // The last header spans two columns, so these headers cover 4 and 5 columns in all.
    QCOMPARE(CCmnHtmlSpans::MkHdrSpan4(Html("Date"), Html("Kind"), Html("Details")).m_strHtml,
             QStringLiteral("<th>Date</th> <th>Kind</th> <th colspan='2'>Details</th> "));
    QCOMPARE(CCmnHtmlSpans::MkHdrSpan5(Html("Date"), Html("Kind"), Html("Origin"), Html("Details")).m_strHtml,
             QStringLiteral("<th>Date</th> <th>Kind</th> <th>Origin</th> <th colspan='2'>Details</th> "));
}

void TestHtmlTables::tableFromRows()
{
    // An empty row list still gives a table element, unlike H_PairsTable and H_ItemsTable below,
    // which give an empty result.
    QCOMPARE(H_TableFromRows(QList<CCmnHtml>(), CCmnHtmlTagAttrs()).m_strHtml, QStringLiteral("<table></table> "));
    QCOMPARE(H_TableFromRows({ Html("<td>a</td> "), Html("<td>b</td> ") }, ClassAttrs("t")).m_strHtml,
             QStringLiteral("<table class='t'><tr><td>a</td> </tr> <tr><td>b</td> </tr> </table> "));
}

void TestHtmlTables::alternatingRows()
{
    CCmnHtmlAlternatingAttrs rows(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), false);
    // Peek shows the class that Next will hand out without advancing; Next returns it and then
    // switches, giving std, alt, std.
    QCOMPARE(ClassOf(rows.Peek()), QStringLiteral("c-rd-std"));
    QCOMPARE(ClassOf(rows.Next()), QStringLiteral("c-rd-std"));
    QCOMPARE(ClassOf(rows.Peek()), QStringLiteral("c-rd-alt"));
    QCOMPARE(ClassOf(rows.Next()), QStringLiteral("c-rd-alt"));
    QCOMPARE(ClassOf(rows.Next()), QStringLiteral("c-rd-std"));
}

void TestHtmlTables::childOfUnsharedKeepsOneClass()
{
    // Unshared: a child built from the parent takes the parent's current class and keeps it for
    // all its rows, and building the child advances the parent by one.
    CCmnHtmlAlternatingAttrs parent(QStringLiteral("odd"), QStringLiteral("even"), false);
    {
        CCmnHtmlAlternatingAttrs child(parent);
        QCOMPARE(ClassOf(child.Next()), QStringLiteral("odd"));
        QCOMPARE(ClassOf(child.Next()), QStringLiteral("odd"));
        QCOMPARE(ClassOf(child.Peek()), QStringLiteral("odd"));
    }
    // The first child consumed odd, so the second starts on even, and the parent then continues
    // with odd.
    CCmnHtmlAlternatingAttrs secondChild(parent);
    QCOMPARE(ClassOf(secondChild.Next()), QStringLiteral("even"));
    QCOMPARE(ClassOf(secondChild.Next()), QStringLiteral("even"));
    QCOMPARE(ClassOf(parent.Next()), QStringLiteral("odd"));
}

void TestHtmlTables::childOfSharedContinuesAlternation()
{
    // Shared: parent, child and grandchild advance a single sequence, so the classes alternate
    // across all three in call order.
    CCmnHtmlAlternatingAttrs parent(QStringLiteral("odd"), QStringLiteral("even"), true);
    QCOMPARE(ClassOf(parent.Next()), QStringLiteral("odd"));
    CCmnHtmlAlternatingAttrs child(parent);
    QCOMPARE(ClassOf(child.Peek()), QStringLiteral("even"));
    QCOMPARE(ClassOf(child.Next()), QStringLiteral("even"));
    CCmnHtmlAlternatingAttrs grandChild(child);
    // Sequence so far: odd (parent), even (child); the grandchild gets odd and the parent then
    // gets even.
    QCOMPARE(ClassOf(grandChild.Next()), QStringLiteral("odd"));
    QCOMPARE(ClassOf(parent.Next()), QStringLiteral("even"));
}

void TestHtmlTables::pairsTableLayout()
{
    const QPair<CCmnHtml, CCmnHtml> header(CCmnHtml::Label(QStringLiteral("ID")),
                                           CCmnHtml::Label(QStringLiteral("Description")));
    const QString strHead = QStringLiteral("<th>#</th><th><span class='c-l'>ID</span></th>"
                                           "<th><span class='c-l'>Description</span></th>");
    // Five pairs in two groups fill rows left to right, pairs 1 and 2 first. The header repeats
    // per group with a # column when numbered, and the last row is padded with empty cells.
    const QString strExpected = "<table><tr>" + strHead + strHead + "</tr>"
        + "<tr><td>1</td><td>I1</td><td>v1</td><td>2</td><td>I2</td><td>v2</td></tr>"
        + "<tr><td>3</td><td>I3</td><td>v3</td><td>4</td><td>I4</td><td>v4</td></tr>"
        + "<tr><td>5</td><td>I5</td><td>v5</td><td></td><td></td><td></td></tr></table>";
    QCOMPARE(H_PairsTable(header, Pairs(5), 2, true).m_strHtml, strExpected);

    // In this overload the four attribute sets go to the table, each row, each header cell and
    // each data cell; one pair gives one group even though two were requested.
    const QString strWithAttrs = H_PairsTable(ClassAttrs("t"), ClassAttrs("r"), ClassAttrs("h"), ClassAttrs("c"),
                                              header, Pairs(1), 2, false).m_strHtml;
    QCOMPARE(strWithAttrs, QStringLiteral("<table class='t'><tr class='r'><th class='h'><span class='c-l'>ID</span></th>"
                                          "<th class='h'><span class='c-l'>Description</span></th></tr>"
                                          "<tr class='r'><td class='c'>I1</td><td class='c'>v1</td></tr></table>"));
}

void TestHtmlTables::pairsTableGroupCount_data()
{
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("groups");
    QTest::addColumn<int>("rows");
    // Groups are raised to at least two and lowered to at most sixteen, then cut to the pair
    // count; rows are pairs divided by groups, rounded up, so 40 / 16 gives 3.
    QTest::newRow("one pair has one group") << 1 << 4 << 1 << 1;
    QTest::newRow("zero groups raised to two") << 3 << 0 << 2 << 2;
    QTest::newRow("one group raised to two") << 3 << 1 << 2 << 2;
    QTest::newRow("twenty groups lowered to sixteen") << 40 << 20 << 16 << 3;
}

void TestHtmlTables::pairsTableGroupCount()
{
    QFETCH(int, pairs);
    QFETCH(int, requested);
    QFETCH(int, groups);
    QFETCH(int, rows);
    const QPair<CCmnHtml, CCmnHtml> header(Html("L"), Html("V"));
    const QString strHtml = H_PairsTable(header, Pairs(pairs), requested, false).m_strHtml;
    // Without numbering each group has two header cells and two data cells per row, and padding
    // cells count too: 16 * 3 = 48 slots for 40 pairs. The extra tr is the header row.
    QCOMPARE(strHtml.count(QStringLiteral("<th>")), 2 * groups);
    QCOMPARE(strHtml.count(QStringLiteral("<tr>")), rows + 1);
    QCOMPARE(strHtml.count(QStringLiteral("<td>")), 2 * groups * rows);
}

void TestHtmlTables::pairsTableWithoutHeader()
{
    // A default-constructed pair leaves out the header row entirely.
    const QPair<CCmnHtml, CCmnHtml> noHeader;
    QCOMPARE(H_PairsTable(noHeader, Pairs(2), 2, true).m_strHtml,
             QStringLiteral("<table><tr><td>1</td><td>I1</td><td>v1</td><td>2</td><td>I2</td><td>v2</td></tr></table>"));
    // With no pairs the result is empty rather than an empty table.
    QVERIFY(H_PairsTable(noHeader, Pairs(0), 2, true).IsEmpty());
}

void TestHtmlTables::itemsTable()
{
    const QList<CCmnHtml> items = { Html("a"), Html("b"), Html("c") };
    // Items fill two columns left to right, and the last row is padded with an empty number cell
    // and an empty item cell.
    QCOMPARE(H_ItemsTable(items, 2, true).m_strHtml,
             QStringLiteral("<table><tr><td>1</td><td>a</td><td>2</td><td>b</td></tr>"
                            "<tr><td>3</td><td>c</td><td></td><td></td></tr></table>"));
    // Five requested columns are cut to the three items, giving a single row.
    QCOMPARE(H_ItemsTable(ClassAttrs("t"), ClassAttrs("r"), ClassAttrs("c"), items, 5, false).m_strHtml,
             QStringLiteral("<table class='t'><tr class='r'><td class='c'>a</td><td class='c'>b</td>"
                            "<td class='c'>c</td></tr></table>"));
    // No items give an empty result, as with the pairs table.
    QVERIFY(H_ItemsTable(QList<CCmnHtml>(), 2, true).IsEmpty());
}

// Nothing here needs an application object.
QTEST_APPLESS_MAIN(TestHtmlTables)
#include "tst_htmltables.moc"
