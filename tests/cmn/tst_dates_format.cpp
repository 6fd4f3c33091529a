/*
 * Qt Test cases for turning CCmnDate values into text and back. They cover Format with bracketed
 * patterns and a calendar number, FormatWithPreposition, the stock pattern lists,
 * CmnExpandOptionalParts, FromUserString, the window for two-digit years, and PeriodText. Dates
 * are built from GEDCOM text, from raw day numbers or from day, month and year. The results are
 * compared with fixed strings or read back through the same pattern. Each data-driven case pairs a
 * _data function that adds named rows with a test function that fetches those rows by column name.
 * The calendar numbers behave as the rows show: 1 writes Gregorian, 2 writes dual years, 3 Hebrew,
 * 4 French and 5 Julian.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateFormat.h"

#include <QDate>
#include <QtTest>

namespace {

// Builds a date from Latin-1 GEDCOM text, which keeps the rows short.
CCmnDate Gedcom(const char* text)
{
    return CCmnDate::FromGedcomString(QString::fromLatin1(text));
}

} // namespace

class TestDatesFormat : public QObject
{
    Q_OBJECT
private slots:
    void format_data();
    void format();
    void formatInOtherCalendars();
    void preposition();
    void stockPatterns();
    void everyStockPatternReadsBackWhatItWrites();
    void expandOptionalParts_data();
    void expandOptionalParts();
    void userInput_data();
    void userInput();
    void twoDigitYearsAreWindowed();
    void periodText_data();
    void periodText();
};

// In a pattern, a bracketed part is left out when the date lacks that detail, so a month-only date
// loses the day together with its separator.
void TestDatesFormat::format_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("day-first day") << "15 JAN 1700" << "[[dd/]mm/]yyyy" << "15/01/1700";
    QTest::newRow("day-first month") << "JAN 1700" << "[[dd/]mm/]yyyy" << "01/1700";
    QTest::newRow("day-first year") << "1700" << "[[dd/]mm/]yyyy" << "1700";
    // In the month-first pattern the inner brackets hold the day, so a month-only date still
    // writes its month before the year.
    QTest::newRow("month-first day") << "15 JAN 1700" << "[mm/[dd/]]yyyy" << "01/15/1700";
    QTest::newRow("month-first month") << "JAN 1700" << "[mm/[dd/]]yyyy" << "01/1700";
    QTest::newRow("month-first year") << "1700" << "[mm/[dd/]]yyyy" << "1700";
    QTest::newRow("long name day") << "15 JAN 1700" << "[[d ]mmmm ]yyyy" << "15 January 1700";
    QTest::newRow("long name month") << "JAN 1700" << "[[d ]mmmm ]yyyy" << "January 1700";
    QTest::newRow("long name year") << "1700" << "[[d ]mmmm ]yyyy" << "1700";
    QTest::newRow("upper-case short name") << "15 JAN 1700" << "[[dd/]MMM/]yyyy" << "15/JAN/1700";
    // Outside brackets, separators stay even though the token beside them writes nothing, which
    // leaves a leading "/" for a month and "//" for a year.
    QTest::newRow("separators outside brackets stay for a month") << "JAN 1700" << "dd/mm/yyyy" << "/01/1700";
    QTest::newRow("separators outside brackets stay for a year") << "1700" << "dd/mm/yyyy" << "//1700";
    QTest::newRow("padded day and short name") << "5 JAN 1700" << "dd mmm yyyy" << "05 Jan 1700";
    // d does not pad, MMMM writes the long name in capitals, and yy keeps the last two digits, so
    // 1700 becomes 00.
    QTest::newRow("unpadded day, upper long name, two-digit year") << "5 JAN 1700" << "d MMMM yy" << "5 JANUARY 00";
    // Only lower-case day tokens are understood, and an unknown run of letters writes nothing but
    // keeps the blanks around it.
    QTest::newRow("upper-case day token writes nothing") << "5 JAN 1700" << "DD" << "";
    QTest::newRow("unknown token writes nothing") << "5 JAN 1700" << "dd xyz yyyy" << "05  1700";
    // B.C. years are written with four digits followed by the suffix.
    QTest::newRow("B.C. year") << "44BC" << "yyyy" << "0044B.C.";
    // Read as a dual year, 1699/00 is the year 1700, and calendar 1 writes it as a plain year.
    QTest::newRow("dual year written in calendar 1") << "1699/00" << "yyyy" << "1700";
    // Digits in a pattern are copied as separators, so "d1m" gives 5, 1, then month 1.
    QTest::newRow("digits are separators") << "5 JAN 1700" << "d1m" << "511";
    // The text after an unclosed bracket is dropped, so only the year is written.
    QTest::newRow("open bracket at the end is dropped") << "5 JAN 1700" << "yyyy[dd" << "1700";
    QTest::newRow("empty date") << "" << "dd/mm/yyyy" << "";
    QTest::newRow("empty pattern") << "5 JAN 1700" << "" << "";
}

void TestDatesFormat::format()
{
    QFETCH(QString, date);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    // Every row is written in calendar 1.
    QCOMPARE(CCmnDate::FromGedcomString(date).Format(pattern, 1), text);
}

void TestDatesFormat::formatInOtherCalendars()
{
    // A 40-day range that is no whole month shows its last day's month.
    CCmnDate range;
    // SetWords takes the first and last day numbers; 2341973 is the day the GEDCOM read tests give
    // for 1 JAN 1700, so the range ends 40 days later, in February.
    range.SetWords(2341973, 2341973 + 40);
    QCOMPARE(range.Format("[[dd/]mm/]yyyy", 1), QString("02/1700"));
    // A 100-day range is written with its year alone.
    range.SetWords(2341973, 2341973 + 100);
    QCOMPARE(range.Format("[[dd/]mm/]yyyy", 1), QString("1700"));

    // A Hebrew month in calendar 1 shows the Gregorian month of its last day.
    const CCmnDate tishri = Gedcom("@#DHEBREW@ TSH 5760");
    QCOMPARE(tishri.Format("[[dd/]mm/]yyyy", 1), QString("10/1999"));
    // Calendar 3 writes the Hebrew month name and year.
    QCOMPARE(tishri.Format("[[d ]mmmm ]yyyy", 3), QString("Tishri 5760"));

    const CCmnDate julian = Gedcom("@#DJULIAN@ 1 JAN 1700");
    // The Julian 1 Jan 1700 is written as 11 Jan in calendar 1, as 1 Jan in calendar 5, and in
    // calendar 2 as 11 Jan with the dual year 1699/00.
    QCOMPARE(julian.Format("d mmm yyyy", 1), QString("11 Jan 1700"));
    QCOMPARE(julian.Format("d mmm yyyy", 5), QString("1 Jan 1700"));
    QCOMPARE(julian.Format("d mmm yyyy", 2), QString("11 Jan 1699/00"));

    const CCmnDate french = Gedcom("@#DFRENCH R@ 9 THER 2");
    // Calendar 4 writes the French long name as spelt in the code, with a four-digit year, and
    // calendar 1 writes the same day as 27/07/1794.
    QCOMPARE(french.Format("d mmmm yyyy", 4), QString("9 Thermindor 0002"));
    QCOMPARE(french.Format("dd/mm/yyyy", 1), QString("27/07/1794"));
}

void TestDatesFormat::preposition()
{
    // A day takes "on" and a month takes "in"; an empty date still gets "in " with nothing after
    // it.
    QCOMPARE(Gedcom("15 JAN 1700").FormatWithPreposition("[[dd/]mm/]yyyy", 1), QString("on 15/01/1700"));
    QCOMPARE(Gedcom("JAN 1700").FormatWithPreposition("[[dd/]mm/]yyyy", 1), QString("in 01/1700"));
    QCOMPARE(CCmnDate().FormatWithPreposition("[[dd/]mm/]yyyy", 1), QString("in "));
    // The placeholder is the pattern with its brackets removed.
    QCOMPARE(CCmnDate::FormatPlaceholder("[[dd/]mm/]yyyy"), QString("dd/mm/yyyy"));
}

void TestDatesFormat::stockPatterns()
{
    // 96 input patterns and 160 output patterns. Input starts with the month-first forms, and the
    // day-first forms start at index 48. Output puts each mmm and mmmm pattern just before its
    // capitalised MMM or MMMM twin.
    const QStringList& in = CCmnDate::InputFormats();
    QCOMPARE(in.size(), 96);
    QCOMPARE(in.mid(0, 4), QStringList({ "[mm/[dd/]]yyyy", "[mm:[dd:]]yyyy", "[mm-[dd-]]yyyy", "[mm [dd ]]yyyy" }));
    QCOMPARE(in.at(48), QString("[[dd/]mm/]yyyy"));
    QCOMPARE(in.last(), QString("[[dd ]mmmm ]yy"));
    const QStringList& out = CCmnDate::OutputFormats();
    QCOMPARE(out.size(), 160);
    QCOMPARE(out.mid(0, 2), QStringList({ "[mm/[dd/]]yyyy", "[mm:[dd:]]yyyy" }));
    const int mmm = out.indexOf("[mmm/[dd/]]yyyy");
    QCOMPARE(out.at(mmm + 1), QString("[MMM/[dd/]]yyyy"));
    const int mmmm = out.indexOf("[mmmm/[dd/]]yyyy");
    QCOMPARE(out.at(mmmm + 1), QString("[MMMM/[dd/]]yyyy"));
    // InputFormats hands back the same list object on each call, not a new copy.
    QVERIFY(&CCmnDate::InputFormats() == &in);
}

// What an input pattern writes for a day, a month and a year reads back as
// the same date through that pattern (this year, so that two-digit years do).
void TestDatesFormat::everyStockPatternReadsBackWhatItWrites()
{
    const int year = QDate::currentDate().year();
    QList<CCmnDate> dates;
    // A zero day or month leaves that part out, so the list holds a day, a whole month, a whole
    // year and the end of February.
    for (auto dmy : { std::make_pair(7, 3), std::make_pair(0, 11), std::make_pair(0, 0), std::make_pair(28, 2) }) {
        CCmnDate date;
        QVERIFY(date.SetFromDayMonthYear(dmy.first, dmy.second, year, false));
        dates << date;
    }
    for (QString const& pattern : CCmnDate::InputFormats()) {
        for (CCmnDate const& date : dates) {
            const QString text = date.Format(pattern, 1);
            const CCmnDate back = CCmnDate::FromUserString(text, pattern, 1);
            // A mismatch fails the case with the written text, the pattern and the GEDCOM form of
            // what was read.
            if (!(back == date))
                QFAIL(qPrintable(QString("'%1' written by '%2' reads back as %3").arg(text, pattern, back.ToGedcomString(1))));
        }
    }
}

// Variants run from the fullest form down, each one dropping the next bracket level from the
// inside out. A pattern without brackets gives itself, and an unclosed bracket counts as running
// to the end of the pattern.
void TestDatesFormat::expandOptionalParts_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("variants");
    QTest::newRow("month first") << "[mm/[dd/]]yyyy" << QStringList{ "mm/dd/yyyy", "mm/yyyy", "yyyy" };
    QTest::newRow("day first") << "[[dd/]mm/]yyyy" << QStringList{ "dd/mm/yyyy", "mm/yyyy", "yyyy" };
    QTest::newRow("short tokens") << "[[d/]m/]yy" << QStringList{ "d/m/yy", "m/yy", "yy" };
    QTest::newRow("no brackets") << "dd.mm.yyyy" << QStringList{ "dd.mm.yyyy" };
    QTest::newRow("unclosed bracket") << "yyyy[/mm" << QStringList{ "yyyy/mm", "yyyy" };
}

void TestDatesFormat::expandOptionalParts()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, variants);
    QStringList got;
    // got starts empty and is filled through the reference argument.
    CmnExpandOptionalParts(pattern, got);
    QCOMPARE(got, variants);
}

void TestDatesFormat::userInput_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("expected"); // GEDCOM text in the calendar; empty when refused
    // Blanks around the text are ignored and a one-digit month is accepted, but the separator must
    // match and yyyy wants exactly four digits.
    QTest::newRow("day") << "15/01/1700" << "[[dd/]mm/]yyyy" << 1 << "15 Jan 1700";
    QTest::newRow("month") << "01/1700" << "[[dd/]mm/]yyyy" << 1 << "Jan 1700";
    QTest::newRow("year") << "1700" << "[[dd/]mm/]yyyy" << 1 << "1700";
    QTest::newRow("one-digit month, blanks around") << "  15/1/1700 " << "[[dd/]mm/]yyyy" << 1 << "15 Jan 1700";
    QTest::newRow("wrong separator") << "15-01-1700" << "[[dd/]mm/]yyyy" << 1 << "";
    QTest::newRow("three-digit year") << "15/01/170" << "[[dd/]mm/]yyyy" << 1 << "";
    QTest::newRow("five-digit year") << "15/01/17000" << "[[dd/]mm/]yyyy" << 1 << "";
    // mmm matches short names in any case and takes runs of blanks, but refuses a long name, which
    // mmmm accepts.
    QTest::newRow("short month name") << "jan 15 1700" << "[mmm [dd ]]yyyy" << 1 << "15 Jan 1700";
    QTest::newRow("runs of blanks") << "JAN   15 1700" << "[mmm [dd ]]yyyy" << 1 << "15 Jan 1700";
    QTest::newRow("long name refused for mmm") << "january 15 1700" << "[mmm [dd ]]yyyy" << 1 << "";
    QTest::newRow("long month name") << "January 1700" << "mmmm yyyy" << 1 << "Jan 1700";
    // Blanks in the pattern around a separator do not have to appear in the text.
    QTest::newRow("pattern blanks around a separator") << "15/01/1700" << "dd / mm / yyyy" << 1 << "15 Jan 1700";
    QTest::newRow("month 0") << "15/00/1700" << "dd/mm/yyyy" << 1 << "";
    QTest::newRow("day 32 refused by the setter") << "32/01/1700" << "[[dd/]mm/]yyyy" << 1 << "";
    // Month 0 and day 32 are refused. Day 31 of February 1700, a 28-day February, counts on 31 -
    // 28 = 3 days into March.
    QTest::newRow("31 Feb counts on") << "31/02/1700" << "[[dd/]mm/]yyyy" << 1 << "3 Mar 1700";
    // Trailing text, a day without a month, an unknown field and empty text or pattern are all
    // refused.
    QTest::newRow("trailing text") << "15/01/1700x" << "[[dd/]mm/]yyyy" << 1 << "";
    QTest::newRow("day without month") << "15 1700" << "dd yyyy" << 1 << "";
    QTest::newRow("unknown field") << "15 1700" << "qq yyyy" << 1 << "";
    QTest::newRow("empty text") << "" << "[[dd/]mm/]yyyy" << 1 << "";
    QTest::newRow("empty pattern") << "1700" << "" << 1 << "";
    QTest::newRow("upper-case pattern is lowered") << "15/01/1700" << "[[DD/]MM/]YYYY" << 1 << "15 Jan 1700";
    // The calendar argument selects the month names and the year rules, and French year 15 is out
    // of range.
    QTest::newRow("Julian calendar") << "01/01/1700" << "dd/mm/yyyy" << 5 << "1 Jan 1700";
    QTest::newRow("French long name") << "9 thermindor 0002" << "d mmmm yyyy" << 4 << "9 Ther 0002";
    QTest::newRow("Hebrew short code") << "tsh 5760" << "mmm yyyy" << 3 << "Tsh 5760";
    QTest::newRow("French year out of range") << "1 vend 0015" << "d mmm yyyy" << 4 << "";
}

void TestDatesFormat::userInput()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(int, calendar);
    QFETCH(QString, expected);
    const CCmnDate date = CCmnDate::FromUserString(text, pattern, calendar);
    QCOMPARE(date.ToGedcomString(calendar), expected);
    // A refused input gives an empty date, whose GEDCOM text is empty; any other result keeps the
    // calendar it was read in.
    if (!date.IsEmpty())
        QCOMPARE(date.Calendar(), calendar);
}

// Under yy, a two-digit year up to this year's last two digits falls in the current century and a
// later one falls in the 1900s. If this year ends in 24, "24" reads as the current century plus 24
// and "25" as 1925.
void TestDatesFormat::twoDigitYearsAreWindowed()
{
    const int now = QDate::currentDate().year() % 100;
    const int century = QDate::currentDate().year() / 100 * 100;
    auto yearOf = [](const char* text, const char* pattern) {
        return CCmnDate::FromUserString(text, pattern, 1).FirstYear(1);
    };
    const QString thisYear = QString::number(now).rightJustified(2, '0');
    QCOMPARE(CCmnDate::FromUserString("15/01/" + thisYear, "[[dd/]mm/]yy", 1).FirstYear(1), century + now);
    // There is no later two-digit year to try once the year ends in 99.
    if (now < 99) {
        const QString nextYear = QString::number(now + 1).rightJustified(2, '0');
        QCOMPARE(CCmnDate::FromUserString("15/01/" + nextYear, "[[dd/]mm/]yy", 1).FirstYear(1), 1900 + now + 1);
    }
    // The tests expect "00" under yy to give year 0, the same as a refused date. Under yyyy the
    // same two digits read as 2000, and four digits under yy are refused.
    QCOMPARE(yearOf("15/01/00", "[[dd/]mm/]yy"), 0);
    QCOMPARE(yearOf("15/01/00", "[[dd/]mm/]yyyy"), 2000);
    QCOMPARE(yearOf("15/01/1700", "[[dd/]mm/]yy"), 0);
}

void TestDatesFormat::periodText_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("text");
    // Periods 0 to 5 run from Century to Month. For 17 May 1755 the decade is 1750-9 and the half
    // decade 1755-9, because the year's last digit is 5 or more.
    QTest::newRow("century") << 0 << "1700-99";
    QTest::newRow("decade") << 1 << "1750-9";
    QTest::newRow("half decade, upper half") << 2 << "1755-9";
    QTest::newRow("year") << 3 << "1755";
    // The quarter starts at the date's own month instead of a calendar quarter, so it covers May
    // to July.
    QTest::newRow("quarter, not rounded") << 4 << "May-Jul 1755";
    QTest::newRow("month") << 5 << "May 1755";
    QTest::newRow("unknown period") << 6 << "";
}

void TestDatesFormat::periodText()
{
    QFETCH(int, period);
    QFETCH(QString, text);
    QCOMPARE(Gedcom("17 MAY 1755").PeriodText(period, 1), text);
    // An empty date gives empty text for every period.
    QCOMPARE(CCmnDate().PeriodText(period, 1), QString());
    if (period == 2)
        QCOMPARE(Gedcom("1753").PeriodText(period, 1), QString("1750-4"));
    if (period == 5)
        QCOMPARE(Gedcom("1 JAN 1900").PeriodText(period, 4), QString("0"));
}

// QTEST_APPLESS_MAIN runs the cases without an application object, because only date values are
// used.
QTEST_APPLESS_MAIN(TestDatesFormat)
#include "tst_dates_format.moc"
