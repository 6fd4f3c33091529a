// Record table rows: the order by a chosen column and its tie-breaks, made
// by the rows themselves and by their sort keys.

#include "ged/pages/GedSummaryTableRow.h"

#include <QtTest>

#include <algorithm>

namespace
{
// A row of three cells: the row number, a text and a date; "name" is kept in
// the row number's HTML to read the order back.
CGedSummaryTableRow Row(QString const& strName, QString const& strText, QString const& strDate,
                        QList<int> const& sortColumns, bool fDescending)
{
    // The sort columns and direction are stored in every row, and the rows order themselves by
    // these through operator<; each row in a table gets the same values.
    CGedSummaryTableRow row;
    row.m_lSortColumns = sortColumns;
    row.m_fDescending = fDescending;
    CGedSummaryCellSpan span;
    CGedSummaryTableElt number;
    // The row-number element gets no column, and its HTML carries the name; order() reads the name
    // back from m_strHtml, so the names are plain letters that FromText leaves as they are.
    number.m_fRowNumber = true;
    number.m_html = CCmnHtml::FromText(strName);
    span.m_lElts.append(number);
    CGedSummaryTableElt text;
    text.m_nColumn = 1;
    // SetColl keeps the text as the collation value and takes its initial (see setColl).
    text.SetColl(strText);
    span.m_lElts.append(text);
    CGedSummaryTableElt date;
    date.m_nColumn = 2;
    date.m_fDate = true;
    // An empty string or a phrase in parentheses gives a date that the date rows expect to sort
    // after every dated row.
    date.m_date.Parse(strDate);
    span.m_lElts.append(date);
    row.m_lSpans.append(span);
    return row;
}

// Each inner list holds name, text and date; Q_DECLARE_METATYPE lets QTest use the type as a
// column.
typedef QList<QStringList> TRows; // name, text, date
}

Q_DECLARE_METATYPE(TRows)

class TestPagesSummaryRows : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void setColl_data();
    void setColl();
};

void TestPagesSummaryRows::order_data()
{
    QTest::addColumn<TRows>("rows");
    QTest::addColumn<QList<int> >("columns");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("order");

    // Ascending on the text: "adams" and "Ádams" are equal after case and accent folding and keep
    // their input order b, d; then Baker, Smith, and the empty c last.
    TRows const names{{"a", "Smith", ""}, {"b", "adams", ""}, {"c", "", ""}, {"d", QString::fromUtf8("Ádams"), ""}, {"e", "Baker", ""}};
    QTest::newRow("texts ascending, equal after folding keep their order, empty last")
        << names << QList<int>{1} << false << "b d e a c";
    // Descending turns around the filled texts only. The equal b and d still come in input order,
    // and the empty c stays last.
    QTest::newRow("texts descending, empty still last") << names << QList<int>{1} << true << "a e b d c";
    QTest::newRow("no sort column: the order stays") << names << QList<int>{} << false << "a b c d e";

    TRows const dates{{"a", "x", "1850"}, {"b", "x", ""}, {"c", "x", "(about then)"}, {"d", "x", "3 MAR 1901"}, {"e", "x", "ABT 1700"}};
    // Dates go latest first by default: 1901, 1850, ABT 1700; then the empty b and the phrase c
    // keep their input order.
    QTest::newRow("dates latest first, undated and phrases last") << dates << QList<int>{2} << false << "d a e b c";
    QTest::newRow("dates reversed: earliest first, undated still last") << dates << QList<int>{2} << true << "e a d b c";

    TRows const ties{{"a", "Smith", "1850"}, {"b", "Jones", "1850"}, {"c", "Adams", "1850"}, {"d", "Zeta", "1900"}};
    // Date first, then text for the 1850 ties: Zeta (d, 1900), then Adams (c), Jones (b), Smith
    // (a).
    QTest::newRow("date ties broken by the text, ascending") << ties << QList<int>{2, 1} << false << "d c b a";
    // Descending turns only the date column around: the 1850 rows come first, still in text order
    // c b a, then d.
    QTest::newRow("descending applies to the first column only") << ties << QList<int>{2, 1} << true << "c b a d";
    // Column 7 ties every row, so the order is the text order alone: Adams, Jones, Smith, Zeta.
    QTest::newRow("a column beyond the cells compares the row numbers") << ties << QList<int>{7, 1} << false << "c b a d";
    QTest::newRow("same texts and dates keep the order") << TRows{{"a", "x", "1850"}, {"b", "x", "1850"}, {"c", "x", "1850"}}
                                                         << QList<int>{1, 2} << true << "a b c";
    // Column -1 ties every row, so the date decides: d (1900) first, then the 1850 rows in input
    // order.
    QTest::newRow("a negative column compares the row numbers") << ties << QList<int>{-1, 2} << false << "d a b c";
    // Latest first: the whole year 1850 (b), then JAN 1850 (a), then the single day (c); the
    // longer range counts as the later one.
    QTest::newRow("same first day: the longer range is the later")
        << TRows{{"a", "x", "JAN 1850"}, {"b", "x", "1850"}, {"c", "x", "1 JAN 1850"}} << QList<int>{2} << false << "b a c";

    // U+0301 is a combining mark: skipped between letters, counted after the
    // last one; a text that begins with it has no initial.
    QString const e = QString::fromUtf8("e\u0301");
    TRows const marks{{"a", "ex", ""}, {"b", QString::fromUtf8("e\u0301x"), ""}, {"c", e, ""}, {"d", "E", ""},
                      {"e", QString::fromUtf8("\u0301z"), ""}, {"f", "EX", ""}};
    QTest::newRow("marks ascending") << marks << QList<int>{1} << false << "e d c a b f";
    // Descending is the exact reverse by groups: the equal a, b, f keep their order, and the text
    // without an initial comes last.
    QTest::newRow("marks descending") << marks << QList<int>{1} << true << "a b f c d e";
    // "e" comes first; an acute and a grave after the last letter compare equal, so a and b keep
    // their order; two marks come after one.
    QTest::newRow("both end in a mark: equal, order kept")
        << TRows{{"a", e, ""}, {"b", QString::fromUtf8("E\u0300"), ""}, {"c", "e", ""}, {"d", e + QChar(0x0301), ""}}
        << QList<int>{1} << false << "c a b d";
}

void TestPagesSummaryRows::order()
{
    QFETCH(TRows, rows);
    QFETCH(QList<int>, columns);
    QFETCH(bool, descending);
    QFETCH(QString, order);
    QList<CGedSummaryTableRow> list;
    for (QStringList const& r : rows)
        list.append(Row(r.at(0), r.at(1), r.at(2), columns, descending));
    // The keys of a large table order its rows as the rows order themselves.
    CGedSummaryTableOrder keys;
    for (CGedSummaryTableRow const& row : list)
        keys.AddRow(row.m_lSpans.first());
    QStringList byKeys;
    for (int nRow : keys.SortedRows(columns, descending))
        byKeys.append(rows.at(nRow).at(0));

    // stable_sort keeps input order for rows operator< finds equal, and the expected orders rely
    // on that.
    std::stable_sort(list.begin(), list.end());
    QStringList names;
    for (CGedSummaryTableRow const& row : list)
        names.append(row.m_lSpans.first().m_lElts.first().m_html.m_strHtml);
    if (!order.isEmpty())
        QCOMPARE(names.join(QLatin1Char(' ')), order);
    // Both ways of sorting must give the same order for every row of the table.
    QCOMPARE(byKeys, names);
}

void TestPagesSummaryRows::setColl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("initial");
    // An empty text gives a null QChar; QString(QChar()) is a one-character string holding U+0000,
    // not an empty string.
    QTest::newRow("empty") << "" << QString(QChar());
    QTest::newRow("lower case") << "smith" << "S";
    // The initial is the first letter upper-cased with its accent removed; a digit is kept as it
    // is.
    QTest::newRow("accented") << QString::fromUtf8("élan") << "E";
    QTest::newRow("digit") << "1st" << "1";
}

void TestPagesSummaryRows::setColl()
{
    QFETCH(QString, text);
    QFETCH(QString, initial);
    CGedSummaryTableElt elt;
    elt.SetColl(text);
    QCOMPARE(elt.m_strColl, text);
    QCOMPARE(QString(elt.m_chInitial), initial);
}

// No GUI is needed, so only a core application is created.
QTEST_GUILESS_MAIN(TestPagesSummaryRows)
#include "tst_pages_summaryrows.moc"
