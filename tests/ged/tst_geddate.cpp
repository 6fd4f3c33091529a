/*
 * Tests how CGedDate turns GEDCOM date text into a kind code, two exact dates and an optional
 * phrase, and how it writes them in display, narrative, fixed and HTML forms. Each test parses
 * text through Parsed and compares fields or formatted strings, using kPattern for the forms that
 * take a pattern. The checks cover failure rules (a parse that fails leaves kind 0 and no dates or
 * phrase), the ordering of ranges across calendars, and the free functions for single exact dates.
 */
#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedDate.h"

#include <QtTest>

namespace {

// The bracketed parts are left out when the date lacks them: "1900" renders as "1900" and "1 JAN
// 1900" as "1 Jan 1900".
const QString kPattern = QStringLiteral("[[d ]mmm ]yyyy");

// Parsed returns a fresh object for each text so earlier parses cannot leak into it. Any return
// value of Parse is ignored.
CGedDate Parsed(QString const& text)
{
    CGedDate date;
    date.Parse(text);
    return date;
}

} // namespace

class TestGedDate : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void parseStartsFromScratch();
    void calendarsAndOrder();
    void format_data();
    void format();
    void formatHtmlEscapesThePhrase();
    void exactDates();
};

// Columns: the kind, the two dates in GEDCOM form (calendar 1) and the phrase.
void TestGedDate::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("phrase");
    QTest::newRow("empty") << "" << 0 << "" << "" << "";
    QTest::newRow("blanks only") << "   " << 0 << "" << "" << "";
    QTest::newRow("plain day") << "1 JAN 1900" << 1 << "1 Jan 1900" << "" << "";
    // Text after a complete plain date is ignored rather than failing the parse.
    QTest::newRow("trailing token ignored") << "1 JAN 1900 XYZ" << 1 << "1 Jan 1900" << "" << "";
    QTest::newRow("abt lower case") << "abt 1900" << 8 << "1900" << "" << "";
    // Keywords are matched without regard to case, and may be abbreviated with a full stop or
    // written in full.
    QTest::newRow("ABT. with full stop") << "ABT. 1900" << 8 << "1900" << "" << "";
    QTest::newRow("ABOUT in full") << "ABOUT 1900" << 8 << "1900" << "" << "";
    QTest::newRow("CAL") << "CAL 1900" << 9 << "1900" << "" << "";
    QTest::newRow("ESTIMATED") << "ESTIMATED JAN 1900" << 10 << "Jan 1900" << "" << "";
    QTest::newRow("BEF") << "BEF 1900" << 5 << "1900" << "" << "";
    QTest::newRow("AFTER") << "AFTER 1900" << 6 << "1900" << "" << "";
    // BET and FROM…TO put the earlier date first whatever the written order.
    QTest::newRow("BET swapped into order") << "BET 1910 AND 1900" << 7 << "1900" << "1910" << "";
    QTest::newRow("BET with dash") << "BET 1900 - 1910" << 7 << "1900" << "1910" << "";
    QTest::newRow("BET with ampersand") << "BET 1900 & 1910" << 7 << "1900" << "1910" << "";
    // A BET without a valid AND, dash or ampersand and a second date fails entirely: kind 0, no
    // first date kept.
    QTest::newRow("BET without AND") << "BET 1900" << 0 << "" << "" << "";
    QTest::newRow("BET with OR") << "BET 1900 OR 1910" << 0 << "" << "" << "";
    QTest::newRow("BET without second date") << "BET 1900 AND" << 0 << "" << "" << "";
    QTest::newRow("BET without a date") << "BET AND 1910" << 0 << "" << "" << "";
    QTest::newRow("FROM TO") << "FROM 1900 TO 1910" << 4 << "1900" << "1910" << "";
    QTest::newRow("FROM TO swapped") << "FROM 1910 TO 1900" << 4 << "1900" << "1910" << "";
    QTest::newRow("FROM alone") << "FROM 1900" << 2 << "1900" << "" << "";
    QTest::newRow("TO alone") << "TO 1910" << 3 << "1910" << "" << "";
    QTest::newRow("FROM with TO but no date") << "FROM 1900 TO" << 0 << "" << "" << "";
    QTest::newRow("FROM without a date") << "FROM XYZ" << 0 << "" << "" << "";
    // When a qualifier has no date, the whole parse fails and the phrase is discarded with it.
    QTest::newRow("qualifier without a date drops the phrase") << "ABT (sometime)" << 0 << "" << "" << "";
    QTest::newRow("INT with phrase") << "INT 1 JAN 1900 (New Year's Day)" << 11 << "1 Jan 1900" << ""
                                     << "New Year's Day";
    QTest::newRow("BET with phrase") << "BET 1900 AND 1910 (unsure)" << 7 << "1900" << "1910" << "unsure";
    QTest::newRow("FROM TO with phrase") << "FROM 1 JAN 1900 TO 1910 (unsure)" << 4 << "1 Jan 1900" << "1910"
                                         << "unsure";
    QTest::newRow("phrase only") << "(date lost)" << 12 << "" << "" << "date lost";
    // The phrase keeps its letters' case, but runs of blanks collapse to one and trailing blanks
    // are dropped.
    QTest::newRow("phrase keeps case, loses extra blanks") << "(Date   Lost  In Fire)" << 12 << "" << ""
                                                           << "Date Lost In Fire";
    QTest::newRow("unclosed phrase runs to the end") << "(date lost in 1900" << 12 << "" << ""
                                                     << "date lost in 1900";
    QTest::newRow("lone parenthesis") << "(" << 0 << "" << "" << "";
    QTest::newRow("empty parentheses") << "()" << 0 << "" << "" << "";
    QTest::newRow("phrase before a date") << "(around) 1900" << 1 << "1900" << "" << "around";
    // After a plain date the parse stops, so the parenthesised text is never read as a phrase.
    QTest::newRow("phrase after a plain date is not read") << "1900 (around)" << 1 << "1900" << "" << "";
    QTest::newRow("unknown keyword") << "CIRCA 1900" << 0 << "" << "" << "";
    // Only blanks separate tokens, so a tab leaves "ABT\t1900" as one unknown word.
    QTest::newRow("tab is no separator") << "ABT\t1900" << 0 << "" << "" << "";
    // A year too large for the calendar fails the parse. Inside parentheses the same digits are
    // kept as a phrase.
    QTest::newRow("year beyond the calendar") << "ABT 999999999" << 0 << "" << "" << "";
    QTest::newRow("overflowing year is a phrase when in parentheses") << "(99999999999999999999)" << 12 << ""
                                                                      << "" << "99999999999999999999";
}

void TestGedDate::parse()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, phrase);
    const CGedDate date = Parsed(text);
    QCOMPARE(date.m_nKind, kind);
    QCOMPARE(date.m_date1.ToGedcomString(1), first);
    QCOMPARE(date.m_date2.ToGedcomString(1), second);
    QCOMPARE(date.m_strPhrase, phrase);
    // HasDate must be false exactly for kind 0 and for kind 12, which the phrase-only rows expect.
    QCOMPARE(date.HasDate(), kind != 0 && kind != 12);
}

void TestGedDate::parseStartsFromScratch()
{
    CGedDate date;
    date.Parse("BET 1900 AND 1910 (unsure)");
    // A failed parse on a reused object must clear the dates, kind and phrase left by the previous
    // text.
    date.Parse("XYZ");
    QCOMPARE(date.m_nKind, 0);
    QVERIFY(date.m_date1.IsEmpty());
    QVERIFY(date.m_date2.IsEmpty());
    QVERIFY(date.m_strPhrase.isEmpty());
}

void TestGedDate::calendarsAndOrder()
{
    const CGedDate julian = Parsed("ABT @#DJULIAN@ 1700");
    QCOMPARE(julian.m_nKind, 8);
    QCOMPARE(julian.m_date1.Calendar(), 5);
    // The calendar escape must come after the qualifier. Written before it, the whole parse fails.
    QCOMPARE(Parsed("@#DJULIAN@ ABT 1700").m_nKind, 0);

    // The two BET dates are in different calendars and are ordered by the day they fall on, not by
    // the written year.
    const CGedDate hebrew = Parsed("BET @#DHEBREW@ TSH 5760 AND @#DFRENCH R@ 1 VEND 1");
    QCOMPARE(hebrew.m_nKind, 7);
    QCOMPARE(hebrew.m_date1.Calendar(), 4); // 1792 sorts before 1999
    QCOMPARE(hebrew.m_date2.Calendar(), 3);

    // A year and its first day start together: the shorter range comes first.
    const CGedDate nested = Parsed("BET 1900 AND 1 JAN 1900");
    // The year 1900 has 365 days, as it is not a leap year, so its span from first to last day is
    // 364. The single day therefore counts as the shorter range and comes first.
    QVERIFY(nested.m_date1.IsSingleDay());
    QCOMPARE(nested.m_date2.SpanInDays(), 364);

    const CGedDate dual = Parsed("EST 11 FEB 1731/32");
    QCOMPARE(dual.m_date1.Calendar(), 2);
    // The dual year keeps its slash form in the fixed output.
    QCOMPARE(dual.FormatFixed(2), QString("Estimated as 11 Feb 1731/32"));
}

void TestGedDate::format_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("narrative");
    QTest::addColumn<QString>("fixed");
    // The narrative form uses "on" for a full day and "in" for a year.
    QTest::newRow("plain day") << "1 JAN 1900" << "1 Jan 1900" << "on 1 Jan 1900" << "1 Jan 1900";
    QTest::newRow("plain year") << "1900" << "1900" << "in 1900" << "1900";
    QTest::newRow("from") << "FROM 1900" << "From 1900" << "from 1900" << "From 1900";
    QTest::newRow("to") << "TO 1910" << "To 1910" << "until 1910" << "To 1910";
    QTest::newRow("from to") << "FROM 1900 TO 1910" << "From 1900 To 1910" << "from 1900 to 1910"
                             << "From 1900 To 1910";
    QTest::newRow("before") << "BEF 1900" << "Before 1900" << "before 1900" << "Before 1900";
    QTest::newRow("after") << "AFT 1900" << "After 1900" << "after 1900" << "After 1900";
    QTest::newRow("between") << "BET 1900 AND 1910" << "Between 1900 and 1910" << "between 1900 and 1910"
                             << "Between 1900 and 1910";
    QTest::newRow("about") << "ABT 1900" << "About 1900" << "about 1900" << "About 1900";
    // CAL, EST and INT keep the plain preposition in the narrative form and add a parenthesised
    // note after the date.
    QTest::newRow("calculated") << "CAL 3 MAR 1900" << "Calculated as 3 Mar 1900" << "on 3 Mar 1900 (appx)"
                                << "Calculated as 3 Mar 1900";
    QTest::newRow("estimated") << "EST 1900" << "Estimated as 1900" << "in 1900 (est)" << "Estimated as 1900";
    QTest::newRow("interpreted with phrase") << "INT 1 JAN 1900 (New Year's Day)"
                                             << "Interpreted as 1 Jan 1900 (New Year's Day)"
                                             << "on 1 Jan 1900 (interpreted) (New Year's Day)"
                                             << "Interpreted as 1 Jan 1900 (New Year's Day)";
    QTest::newRow("phrase only") << "(date lost)" << "date lost" << "date lost" << "date lost";
    // Text that fails to parse prints as "?" in every form.
    QTest::newRow("no date") << "XYZ" << "?" << "?" << "?";
}

void TestGedDate::format()
{
    QFETCH(QString, text);
    QFETCH(QString, display);
    QFETCH(QString, narrative);
    QFETCH(QString, fixed);
    const CGedDate date = Parsed(text);
    QCOMPARE(date.Format(kPattern, 1), display);
    QCOMPARE(date.FormatNarrative(kPattern, 1), narrative);
    QCOMPARE(date.FormatFixed(1), fixed);
    // None of these rows holds a character that needs escaping, so the HTML form must equal the
    // display form.
    QCOMPARE(date.FormatHTML(kPattern, 1).m_strHtml, display);
}

void TestGedDate::formatHtmlEscapesThePhrase()
{
    const CGedDate date = Parsed("ABT 1900 (<b>x' onerror='1</b>)");
    // The phrase is stored raw and escaped only in the HTML output.
    QCOMPARE(date.m_strPhrase, QString("<b>x' onerror='1</b>"));
    const QString html = date.FormatHTML(kPattern, 1).m_strHtml;
    QVERIFY(!html.contains('<'));
    QVERIFY(html.startsWith("About 1900 ("));
}

void TestGedDate::exactDates()
{
    // GedExactDateFromString accepts only a full day. A month and year give an empty date with
    // SecondWord 0.
    QVERIFY(GedExactDateFromString("JAN 1900").IsEmpty());
    QCOMPARE(GedExactDateFromString("JAN 1900").SecondWord(), 0u);
    QVERIFY(GedExactDateFromString("1 JAN 1900").IsSingleDay());
    // GedDateToString writes the Julian day as its Gregorian equivalent, twelve days later in
    // 1900.
    QCOMPARE(GedDateToString(GedExactDateFromString("@#DJULIAN@ 1 JAN 1900")), QString("13 Jan 1900"));
    // "dd" pads the day to two digits and "mm" gives the month as a padded number.
    QCOMPARE(GedFormatDate(GedExactDateFromString("5 JAN 1900"), "dd/mm/yyyy", 1), QString("05/01/1900"));
    // Literal pattern text is escaped too, so "<" becomes "&lt;".
    QCOMPARE(GedFormatDateHTML(GedExactDateFromString("5 JAN 1900"), "dd<mm", 1).m_strHtml, QString("05&lt;01"));
}

QTEST_APPLESS_MAIN(TestGedDate)
#include "tst_geddate.moc"
