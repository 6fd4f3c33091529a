/*
 * Tests that check the date library's conversions between day numbers and day/month/year in the
 * Gregorian, Julian, French republican and Hebrew calendars. The day numbers are checked against
 * QDate's Julian day count. The tests also cover the whole-month and whole-year ranges a CCmnDate
 * holds, the input it refuses, and its accessors, shifts, ordering, period rounding, normalization
 * and decimal year. Most tests are data driven: a `_data` slot fills QTest columns and the
 * matching slot fetches one row per run. Each slot builds its own dates, so no state passes
 * between tests and they can run in any order.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnHebrewCalendar.h"

#include <QCalendar>
#include <QDate>
#include <QtTest>

#include <algorithm>

namespace {

// Expected or read-back span of a date: inclusive first and last day numbers plus the calendar
// code. It is stored in QTest data columns, so it needs the metatype declaration below.
struct SRange {
    int first;
    int last;
    int calendar;
};

// Gathers the three accessors so that a range test can compare one value against one expected row.
SRange RangeOf(CCmnDate const& date)
{
    return { date.FirstDayNumber(), date.LastDayNumber(), date.Calendar() };
}

} // namespace

// Registers SRange with Qt's metatype system so that addColumn<SRange> and QFETCH can hold it.
Q_DECLARE_METATYPE(SRange)

class TestDatesCalendar : public QObject
{
    Q_OBJECT
private slots:
    void hebrewKnownDays_data();
    void hebrewKnownDays();
    void hebrewInvalidInput_data();
    void hebrewInvalidInput();
    void hebrewRoundTripAndMonthProgression();

    void gregorianMatchesIndependentCalendar();
    void julianMatchesIndependentCalendar();
    void frenchRoundTripOverItsWholeRange();
    void knownDayNumbers_data();
    void knownDayNumbers();

    void ranges_data();
    void ranges();
    void refusedInput_data();
    void refusedInput();
    void hugeYearsAreRefusedNotOverflowed_data();
    void hugeYearsAreRefusedNotOverflowed();

    void accessors();
    void shiftsTruncateTowardZero();
    void order();
    void periods_data();
    void periods();
    void wholeMonthAndYearKeepTheirCalendar();
    void normalize();
    void decimalYear();
};

void TestDatesCalendar::hebrewKnownDays_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("dayNumber");
    QTest::newRow("1 Tishri 1") << 1 << 1 << 1 << 347998;
    QTest::newRow("1 Tishri 5760") << 1 << 1 << 5760 << 2451433;
    QTest::newRow("1 Tishri 5778") << 1 << 1 << 5778 << 2458018;
    QTest::newRow("1 Tishri 5779") << 1 << 1 << 5779 << 2458372;
    QTest::newRow("Adar of common year 5778") << 1 << 6 << 5778 << 2458166;
    QTest::newRow("Nisan 5778") << 1 << 8 << 5778 << 2458195;
    QTest::newRow("Adar I of leap year 5779") << 1 << 6 << 5779 << 2458521;
    QTest::newRow("Adar II of leap year 5779") << 1 << 7 << 5779 << 2458551;
}

// Checks both directions for each row. The conversion to day number must hit the exact number, and
// converting that number back must restore all three fields.
void TestDatesCalendar::hebrewKnownDays()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, dayNumber);
    QCOMPARE(CmnHebrewToDayNumber(day, month, year), dayNumber);
    int d = 0, m = 0, y = 0;
    CmnDayNumberToHebrew(dayNumber, d, m, y);
    QCOMPARE(y, year);
    QCOMPARE(d, day);
    QCOMPARE(m, month);
}

// Each row must make the conversion return 0, which serves as the failure value. Valid Hebrew day
// numbers start at 347998, so 0 cannot be a real result. The last row tests a year whose day
// number would pass the int range.
void TestDatesCalendar::hebrewInvalidInput_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("year 0") << 1 << 1 << 0;
    QTest::newRow("negative year") << 1 << 1 << -5;
    QTest::newRow("day 0") << 0 << 1 << 5760;
    QTest::newRow("day 31") << 31 << 1 << 5760;
    QTest::newRow("month 0") << 1 << 0 << 5760;
    QTest::newRow("month 14") << 1 << 14 << 5760;
    QTest::newRow("year past the day number range") << 1 << 1 << 2000000000;
}

void TestDatesCalendar::hebrewInvalidInput()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QCOMPARE(CmnHebrewToDayNumber(day, month, year), 0);
}

// Every day from the epoch to A.D. 2900 converts back to itself, and the days
// run on one by one through months of the right lengths.
void TestDatesCalendar::hebrewRoundTripAndMonthProgression()
{
    // The outputs are seeded with -1 so the compares prove the conversion writes zeros for day
    // 347997, the day before the Hebrew epoch.
    int d = -1, m = -1, y = -1;
    CmnDayNumberToHebrew(347997, d, m, y);
    QCOMPARE(d, 0);
    QCOMPARE(m, 0);
    QCOMPARE(y, 0);

    int prevD = 0, prevM = 0, prevY = 0;
    // Day number of 1 Tishri of the year being walked; used to measure each year's length when the
    // next year begins.
    int yearStart = 347998;
    for (int n = 347998; n <= 2780000; ++n) {
        CmnDayNumberToHebrew(n, d, m, y);
        if (CmnHebrewToDayNumber(d, m, y) != n)
            QFAIL(qPrintable(QString("day %1 gave %2/%3/%4").arg(n).arg(d).arg(m).arg(y)));
        if (n == 347998) {
            QCOMPARE(d, 1);
            QCOMPARE(m, 1);
            QCOMPARE(y, 1);
        } else if (d != prevD + 1 || m != prevM || y != prevY) {
            QVERIFY2(d == 1, qPrintable(QString("day %1 starts month %2 on day %3").arg(n).arg(m).arg(d)));
            const bool leap = CmnHebrewIsLeapYear(prevY);
            // After month 13 (Elul) comes Tishri of the next year. In a common year, Adar (6) is
            // followed by Nisan (8), skipping 7. Every other month goes up by one.
            const int expectedMonth = prevM == 13 ? 1 : (prevM == 6 && !leap ? 8 : prevM + 1);
            QCOMPARE(m, expectedMonth);
            QVERIFY(prevD == 29 || prevD == 30);
            // On reaching Tishri, the year must go up by one and the year just ended must have 353
            // to 355 days, or 383 to 385 in a leap year.
            if (m == 1) {
                QCOMPARE(y, prevY + 1);
                const int length = n - yearStart;
                const QList<int> lengths = leap ? QList<int>{ 383, 384, 385 } : QList<int>{ 353, 354, 355 };
                QVERIFY2(lengths.contains(length), qPrintable(QString("year %1 has %2 days").arg(prevY).arg(length)));
                yearStart = n;
            }
        }
        prevD = d;
        prevM = m;
        prevY = y;
    }
}

// Samples every seventh day from 1 to 3,000,000 against QDate, whose proleptic Gregorian years
// have no year 0, so year -1 is 1 B.C. Each sample must also convert back to the same number.
void TestDatesCalendar::gregorianMatchesIndependentCalendar()
{
    int d = 0, m = 0, y = 0;
    for (int n = 1; n <= 3000000; n += 7) {
        const QDate q = QDate::fromJulianDay(n);
        CCmnDate::DayNumberToDayMonthYear(CmnCalendar_Gregorian, n, d, m, y);
        if (d != q.day() || m != q.month() || y != q.year())
            QFAIL(qPrintable(QString("day %1 gave %2/%3/%4, expected %5").arg(n).arg(d).arg(m).arg(y).arg(q.toString())));
        if (CCmnDate::DayMonthYearToDayNumber(CmnCalendar_Gregorian, d, m, y) != n)
            QFAIL(qPrintable(QString("day %1 does not convert back").arg(n)));
    }
}

// Uses QCalendar's Julian system as the independent reference, with the same sampling and round
// trip as the Gregorian test.
void TestDatesCalendar::julianMatchesIndependentCalendar()
{
    const QCalendar julian(QCalendar::System::Julian);
    int d = 0, m = 0, y = 0;
    for (int n = 1; n <= 3000000; n += 7) {
        const QCalendar::YearMonthDay parts = julian.partsFromDate(QDate::fromJulianDay(n));
        CCmnDate::DayNumberToDayMonthYear(CmnCalendar_Julian, n, d, m, y);
        if (d != parts.day || m != parts.month || y != parts.year)
            QFAIL(qPrintable(QString("day %1 gave %2/%3/%4").arg(n).arg(d).arg(m).arg(y)));
        if (CCmnDate::DayMonthYearToDayNumber(CmnCalendar_Julian, d, m, y) != n)
            QFAIL(qPrintable(QString("day %1 does not convert back").arg(n)));
    }
}

// French dates are valid only from 2375840 (1 Vendémiaire I) to 2380952, which is 5113 days. The
// day just before and the day just after both give year 0.
void TestDatesCalendar::frenchRoundTripOverItsWholeRange()
{
    int d = 0, m = 0, y = 0;
    CCmnDate::DayNumberToDayMonthYear(CmnCalendar_French, 2375839, d, m, y);
    QCOMPARE(y, 0);
    CCmnDate::DayNumberToDayMonthYear(CmnCalendar_French, 2380953, d, m, y);
    QCOMPARE(y, 0);
    int prevD = 0, prevM = 0;
    for (int n = 2375840; n <= 2380952; ++n) {
        CCmnDate::DayNumberToDayMonthYear(CmnCalendar_French, n, d, m, y);
        QCOMPARE(CCmnDate::DayMonthYearToDayNumber(CmnCalendar_French, d, m, y), n);
        // At each month change the new month must start on day 1. The month that ended must have
        // had 30 days, or, for the complementary days (month 13), the length that
        // CmnFrenchDaysInMonth gives for the year before, because y already holds the new year.
        if (n > 2375840 && d != prevD + 1) {
            QCOMPARE(d, 1);
            QCOMPARE(prevD, prevM == 13 ? CmnFrenchDaysInMonth(13, y - 1) : 30);
        }
        prevD = d;
        prevM = m;
    }
    // The loop leaves the last valid day in d, m and y, which must be the fifth complementary day
    // of year XIV.
    QCOMPARE(d, 5);
    QCOMPARE(m, 13);
    QCOMPARE(y, 14);
}

// Rows take calendar codes 1 (Gregorian), 4 (French), 5 (Julian) and 9 (no calendar, expected to
// act as Gregorian). Day 2299161 is 15 October 1582 Gregorian but 5 October 1582 Julian. Years
// B.C. are negative with no year 0, so 1721425 (31 Dec, year -1) is directly followed by 1721426
// (1 Jan A.D. 1).
void TestDatesCalendar::knownDayNumbers_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("dayNumber");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("Gregorian 1 Jan 2000") << 1 << 2451545 << 1 << 1 << 2000;
    QTest::newRow("Gregorian reform day") << 1 << 2299161 << 15 << 10 << 1582;
    QTest::newRow("Julian reform day") << 5 << 2299161 << 5 << 10 << 1582;
    QTest::newRow("Julian 19 Dec 1999") << 5 << 2451545 << 19 << 12 << 1999;
    QTest::newRow("Gregorian day 1 is 25 Nov 4714 B.C.") << 1 << 1 << 25 << 11 << -4714;
    QTest::newRow("Julian day 1 is 2 Jan 4713 B.C.") << 5 << 1 << 2 << 1 << -4713;
    QTest::newRow("Gregorian 1 Jan A.D. 1") << 1 << 1721426 << 1 << 1 << 1;
    QTest::newRow("Gregorian 31 Dec 1 B.C.") << 1 << 1721425 << 31 << 12 << -1;
    QTest::newRow("French 1 Vend I") << 4 << 2375840 << 1 << 1 << 1;
    QTest::newRow("French last day of XIV") << 4 << 2380952 << 5 << 13 << 14;
    QTest::newRow("unknown code converts as Gregorian") << 9 << 2451545 << 1 << 1 << 2000;
}

void TestDatesCalendar::knownDayNumbers()
{
    QFETCH(int, calendar);
    QFETCH(int, dayNumber);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    int d = 0, m = 0, y = 0;
    CCmnDate::DayNumberToDayMonthYear(calendar, dayNumber, d, m, y);
    QCOMPARE(y, year);
    QCOMPARE(m, month);
    QCOMPARE(d, day);
    QCOMPARE(CCmnDate::DayMonthYearToDayNumber(calendar, day, month, year), dayNumber);
}

// Day 0 means the whole month, and day 0 with month 0 means the whole year. Feb 1700 spans 2342031
// - 2342004 + 1 = 28 days. Dec 4714 B.C. starts at 7 because day 1 is 25 Nov. The 31 Feb row
// counts on past the month: 2342004 + 30 = 2342034, which is 3 March.
void TestDatesCalendar::ranges_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<SRange>("expected");
    QTest::newRow("Gregorian day") << 1 << 1 << 1 << 2000 << SRange{ 2451545, 2451545, 1 };
    QTest::newRow("Gregorian dual-year day") << 2 << 1 << 1 << 2000 << SRange{ 2451545, 2451545, 2 };
    QTest::newRow("Gregorian year 1700") << 1 << 0 << 0 << 1700 << SRange{ 2341973, 2342337, 1 };
    QTest::newRow("Julian year 1700 is a leap year") << 5 << 0 << 0 << 1700 << SRange{ 2341983, 2342348, 5 };
    QTest::newRow("Gregorian Feb 1700 has 28 days") << 1 << 0 << 2 << 1700 << SRange{ 2342004, 2342031, 1 };
    QTest::newRow("Gregorian Feb 2000 has 29 days") << 1 << 0 << 2 << 2000 << SRange{ 2451576, 2451604, 1 };
    QTest::newRow("Gregorian Feb 1900 has 28 days") << 1 << 0 << 2 << 1900 << SRange{ 2415052, 2415079, 1 };
    QTest::newRow("1 B.C. is a leap year") << 1 << 0 << 0 << -1 << SRange{ 1721060, 1721425, 1 };
    QTest::newRow("Feb 1 B.C. ends on the 29th") << 1 << 0 << 2 << -1 << SRange{ 1721091, 1721119, 1 };
    QTest::newRow("25 Nov 4714 B.C.") << 1 << 25 << 11 << -4714 << SRange{ 1, 1, 1 };
    QTest::newRow("Dec 4714 B.C.") << 1 << 0 << 12 << -4714 << SRange{ 7, 37, 1 };
    QTest::newRow("2 Jan 4713 B.C. Julian") << 5 << 2 << 1 << -4713 << SRange{ 1, 1, 5 };
    QTest::newRow("31 Feb 1700 counts on into March") << 1 << 31 << 2 << 1700 << SRange{ 2342034, 2342034, 1 };
    QTest::newRow("French year I") << 4 << 0 << 0 << 1 << SRange{ 2375840, 2376204, 4 };
    QTest::newRow("French year III has 366 days") << 4 << 0 << 0 << 3 << SRange{ 2376570, 2376935, 4 };
    QTest::newRow("French complementary days of III") << 4 << 0 << 13 << 3 << SRange{ 2376930, 2376935, 4 };
    QTest::newRow("French complementary days of I") << 4 << 0 << 13 << 1 << SRange{ 2376200, 2376204, 4 };
    QTest::newRow("French day 30 of month 13") << 4 << 30 << 13 << 1 << SRange{ 2376229, 2376229, 4 };
    QTest::newRow("Hebrew year 5760") << 3 << 0 << 0 << 5760 << SRange{ 2451433, 2451817, 3 };
    QTest::newRow("Hebrew Tishri 5760") << 3 << 0 << 1 << 5760 << SRange{ 2451433, 2451462, 3 };
    QTest::newRow("Hebrew Adar of common 5778") << 3 << 0 << 6 << 5778 << SRange{ 2458166, 2458194, 3 };
    // Month 7 of a common Hebrew year gives Adar's range, 29 days ending the day before Nisan.
    QTest::newRow("Hebrew Adar II of common 5778 ends before Nisan") << 3 << 0 << 7 << 5778 << SRange{ 2458166, 2458194, 3 };
    QTest::newRow("Hebrew Adar I of leap 5779") << 3 << 0 << 6 << 5779 << SRange{ 2458521, 2458550, 3 };
    QTest::newRow("Hebrew Elul 5779 ends before 1 Tishri 5780") << 3 << 0 << 13 << 5779 << SRange{ 2458728, 2458756, 3 };
}

// The set call must succeed before its range is read; a refused set leaves the date empty.
void TestDatesCalendar::ranges()
{
    QFETCH(int, calendar);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(SRange, expected);
    CCmnDate date;
    QVERIFY(date.SetFromCalendarDayMonthYear(calendar, day, month, year));
    const SRange got = RangeOf(date);
    QCOMPARE(got.first, expected.first);
    QCOMPARE(got.last, expected.last);
    QCOMPARE(got.calendar, expected.calendar);
}

void TestDatesCalendar::refusedInput_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("Gregorian year 0") << 1 << 1 << 1 << 0;
    // The earliest Gregorian day is 25 Nov 4714 B.C. (day number 1). Any day, month or year that
    // would start before it is refused; the Julian rows test the same limit at 2 Jan 4713 B.C.
    QTest::newRow("Gregorian year before 4714 B.C.") << 1 << 1 << 12 << -4715;
    QTest::newRow("24 Nov 4714 B.C.") << 1 << 24 << 11 << -4714;
    QTest::newRow("whole Nov 4714 B.C.") << 1 << 0 << 11 << -4714;
    QTest::newRow("whole year 4714 B.C.") << 1 << 0 << 0 << -4714;
    QTest::newRow("Gregorian day 32") << 1 << 32 << 1 << 1700;
    QTest::newRow("Gregorian month 13") << 1 << 1 << 13 << 1700;
    QTest::newRow("Julian month 13") << 5 << 1 << 13 << 1700;
    QTest::newRow("Julian 1 Jan 4713 B.C.") << 5 << 1 << 1 << -4713;
    QTest::newRow("Julian Jan 4713 B.C.") << 5 << 0 << 1 << -4713;
    QTest::newRow("Julian whole year 4713 B.C.") << 5 << 0 << 0 << -4713;
    QTest::newRow("French year XV") << 4 << 0 << 0 << 15;
    QTest::newRow("French year 0") << 4 << 1 << 1 << 0;
    QTest::newRow("French month 14") << 4 << 1 << 14 << 3;
    QTest::newRow("French day 31") << 4 << 31 << 1 << 3;
    QTest::newRow("Hebrew year 0") << 3 << 1 << 1 << 0;
    QTest::newRow("Hebrew whole negative year") << 3 << 0 << 0 << -3;
    QTest::newRow("Hebrew month 14") << 3 << 0 << 14 << 5760;
    QTest::newRow("Hebrew day 31") << 3 << 31 << 1 << 5760;
}

// Starts from a valid date, so the checks prove that a refused set clears the old value: the date
// must be empty with its second word zero.
void TestDatesCalendar::refusedInput()
{
    QFETCH(int, calendar);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    CCmnDate date;
    QVERIFY(date.SetFromDayMonthYear(1, 1, 2000, false));
    QVERIFY(!date.SetFromCalendarDayMonthYear(calendar, day, month, year));
    QVERIFY(date.IsEmpty());
    QCOMPARE(date.SecondWord(), 0u);
}

// Runs calendar codes 1, 3 and 5 with year 800000 and the largest int, plus the smallest int for
// Gregorian. Each row must be refused rather than wrap around to a wrong day number.
void TestDatesCalendar::hugeYearsAreRefusedNotOverflowed_data()
{
    QTest::addColumn<int>("calendar");
    QTest::addColumn<int>("year");
    for (int calendar : { 1, 3, 5 }) {
        QTest::addRow("calendar %d, year 800000", calendar) << calendar << 800000;
        QTest::addRow("calendar %d, largest int", calendar) << calendar << std::numeric_limits<int>::max();
    }
    QTest::newRow("Gregorian smallest int") << 1 << std::numeric_limits<int>::min();
}

void TestDatesCalendar::hugeYearsAreRefusedNotOverflowed()
{
    QFETCH(int, calendar);
    QFETCH(int, year);
    CCmnDate date;
    QVERIFY(!date.SetFromCalendarDayMonthYear(calendar, 0, 0, year));
    QVERIFY(!date.SetFromCalendarDayMonthYear(calendar, 1, 1, year));
    // Besides the failed sets, the plain conversion must return the failure value 0.
    QCOMPARE(CCmnDate::DayMonthYearToDayNumber(calendar, 1, 1, year), 0);
    // The last representable years still work.
    QVERIFY(date.SetFromCalendarDayMonthYear(calendar, 0, 0, 700000));
    QVERIFY(date.LastDayNumber() <= CCmnDate::MaxDayNumber);
    QCOMPARE(date.FirstYear(calendar), 700000);
}

// An empty date reports 0 for its year, month and span, and is neither a single day nor month
// precise.
void TestDatesCalendar::accessors()
{
    CCmnDate empty;
    QCOMPARE(empty.FirstYear(1), 0);
    QCOMPARE(empty.FirstMonth(1), 0);
    QCOMPARE(empty.SpanInDays(), 0);
    QVERIFY(!empty.IsSingleDay());
    QVERIFY(!empty.IsMonthPrecise());

    CCmnDate year;
    year.SetFromDayMonthYear(0, 0, 1700, false);
    QCOMPARE(year.FirstYear(1), 1700);
    QCOMPARE(year.FirstMonth(1), 0);
    QCOMPARE(year.FirstDay(1), 0);

    CCmnDate month;
    month.SetFromDayMonthYear(0, 3, 1700, false);
    QCOMPARE(month.FirstMonth(1), 3);
    QCOMPARE(month.LastMonth(1), 3);
    QCOMPARE(month.FirstDay(1), 0);
    QCOMPARE(month.LastDay(1), 0);

    CCmnDate range;
    // 2341973 is 1 Jan 1700. A last day 99 days later is 10 April, so the span reads as months 1
    // to 4. One day more makes FirstMonth 0 and the date no longer month precise.
    range.SetWords(2341973, 2341973 + 99);
    QCOMPARE(range.FirstMonth(1), 1);
    QCOMPARE(range.LastMonth(1), 4);
    range.SetWords(2341973, 2341973 + 100);
    QCOMPARE(range.FirstMonth(1), 0);
    QVERIFY(!range.IsMonthPrecise());

    CCmnDate day;
    day.SetFromDayMonthYear(15, 3, 1700, false);
    QCOMPARE(day.FirstDay(1), 15);
    QCOMPARE(day.LastDay(1), 15);
    // By March 1700 the Julian calendar runs 11 days behind, so Gregorian 15 March reads as Julian
    // day 4.
    QCOMPARE(day.FirstDay(5), 4); // the same day in the Julian calendar

    // A Hebrew month read back in the Gregorian calendar: Tishri 5760 ends in October 1999.
    CCmnDate tishri;
    tishri.SetFromHebrewDayMonthYear(0, 1, 5760);
    QCOMPARE(tishri.FirstMonth(1), 9);
    QCOMPARE(tishri.LastMonth(1), 10);
    QCOMPARE(tishri.LastYear(1), 1999);

    CCmnDate next = day;
    next.AddDays(1);
    QCOMPARE(day.DaysUntil(next), 1);
    // DaysUntil gives -1 when either date is empty.
    QCOMPARE(day.DaysUntil(empty), -1);
    QCOMPARE(empty.DaysUntil(day), -1);

    day.SetCalendar(5);
    QCOMPARE(day.Calendar(), 5);
    // Changing the calendar code keeps the stored single day.
    QCOMPARE(day.FirstDayNumber(), day.LastDayNumber());

    const CCmnDate today = CCmnDate::Today();
    QVERIFY(today.IsSingleDay());
    QCOMPARE(today.Calendar(), 1);
    // Today is a Gregorian single day whose day number equals QDate's Julian day for the current
    // date.
    QCOMPARE(today.FirstDayNumber(), int(QDate::currentDate().toJulianDay()));
}

void TestDatesCalendar::shiftsTruncateTowardZero()
{
    CCmnDate base;
    base.SetFromDayMonthYear(0, 0, 1700, false);
    CCmnDate d = base;
    d.AddMonths(1);
    // A month shift moves the date by a fixed 30 days, not by calendar months.
    QCOMPARE(d.FirstDayNumber() - base.FirstDayNumber(), 30);
    d = base;
    d.AddMonths(2);
    QCOMPARE(d.FirstDayNumber() - base.FirstDayNumber(), 60);
    d = base;
    d.AddYears(-13);
    // Thirteen years are 13 × 365.25 = 4748.25 days, truncated toward zero to -4748. Both ends
    // move by the same amount and the calendar is kept.
    QCOMPARE(d.FirstDayNumber() - base.FirstDayNumber(), -4748);
    QCOMPARE(d.LastDayNumber() - base.LastDayNumber(), -4748);
    QCOMPARE(d.Calendar(), 1);

    CCmnDate empty;
    empty.AddYears(5);
    QVERIFY(empty.IsEmpty());

    // The first argument picks the unit (0 days, 1 months of 30 days, 2 years) and the second
    // gives the count.
    QCOMPARE(CmnPeriodUnitsToDays(1, 2), 60);
    QCOMPARE(CmnPeriodUnitsToDays(2, -13), -4748);
    QCOMPARE(CmnPeriodUnitsToDays(0, 17), 17);
}

void TestDatesCalendar::order()
{
    CCmnDate empty, year, day, month;
    year.SetFromDayMonthYear(0, 0, 1700, false);
    day.SetFromDayMonthYear(1, 1, 1700, false);
    month.SetFromDayMonthYear(0, 1, 1700, false);
    QList<CCmnDate> dates{ empty, year, day, month };
    std::sort(dates.begin(), dates.end());
    // After sorting, dates that start on the same day are ordered by span: the single day first
    // (span 0), then January (30), then the year (364). The empty date sorts last.
    QCOMPARE(dates.at(0).SpanInDays(), 0);
    QVERIFY(dates.at(0).IsSingleDay());
    QCOMPARE(dates.at(1).SpanInDays(), 30);
    QCOMPARE(dates.at(2).SpanInDays(), 364);
    QVERIFY(dates.at(3).IsEmpty());

    QVERIFY(!(empty < empty));
    QVERIFY(empty == CCmnDate());

    // The calendar plays no part: the same days are equal.
    CCmnDate julianSame = day;
    julianSame.SetCalendar(5);
    QVERIFY(!(day < julianSame));
    QVERIFY(!(julianSame < day));
    QVERIFY(day == julianSame);
}

// Period codes, as the row names show: 0 century, 1 decade, 2 half decade, 3 year, 4 quarter, 5
// month. Each row starts from 15 May 1750, or the given month, and expects a whole year or a whole
// month.
void TestDatesCalendar::periods_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<bool>("next");
    QTest::addColumn<int>("month");
    QTest::addColumn<SRange>("expected");
    auto yearRange = [](int y) {
        CCmnDate d;
        d.SetFromDayMonthYear(0, 0, y, false);
        return RangeOf(d);
    };
    auto monthRange = [](int m, int y) {
        CCmnDate d;
        d.SetFromDayMonthYear(0, m, y, false);
        return RangeOf(d);
    };
    QTest::newRow("century start of 1750") << 0 << false << 5 << yearRange(1700);
    QTest::newRow("decade start of 1750") << 1 << false << 5 << yearRange(1750);
    QTest::newRow("half decade start") << 2 << false << 5 << yearRange(1750);
    QTest::newRow("quarter start of May") << 4 << false << 5 << monthRange(4, 1750);
    QTest::newRow("month start") << 5 << false << 5 << monthRange(5, 1750);
    QTest::newRow("next century") << 0 << true << 5 << yearRange(1800);
    QTest::newRow("next decade") << 1 << true << 5 << yearRange(1760);
    QTest::newRow("next half decade") << 2 << true << 5 << yearRange(1755);
    QTest::newRow("next year") << 3 << true << 5 << yearRange(1751);
    QTest::newRow("next quarter after May") << 4 << true << 5 << monthRange(7, 1750);
    // Moving to the next period can cross a year end: November's next quarter and December's next
    // month both land in January 1751.
    QTest::newRow("next quarter after November") << 4 << true << 11 << monthRange(1, 1751);
    QTest::newRow("next month after December") << 5 << true << 12 << monthRange(1, 1751);
}

void TestDatesCalendar::periods()
{
    QFETCH(int, period);
    QFETCH(bool, next);
    QFETCH(int, month);
    QFETCH(SRange, expected);
    CCmnDate date;
    date.SetFromDayMonthYear(15, month, 1750, false);
    const CCmnDate result = next ? date.NextPeriodStart(period) : date.PeriodStart(period);
    QCOMPARE(result.FirstDayNumber(), expected.first);
    QCOMPARE(result.LastDayNumber(), expected.last);
    // An empty date stays empty under both period functions.
    QVERIFY(CCmnDate().PeriodStart(period).IsEmpty());
    QVERIFY(CCmnDate().NextPeriodStart(period).IsEmpty());

    int d = 15, m = 5, y = 1755;
    // Rounding to a quarter sets the day to 0, meaning the whole month, and moves May back to
    // April.
    CmnRoundToPeriodStart(CmnDatePeriod_Quarter, d, m, y);
    QCOMPARE(d, 0);
    QCOMPARE(m, 4);
    m = 12;
    CmnAdvancePeriod(CmnDatePeriod_Month, m, y);
    QCOMPARE(m, 1);
    QCOMPARE(y, 1756);
}

void TestDatesCalendar::wholeMonthAndYearKeepTheirCalendar()
{
    CCmnDate dual;
    // The last argument set to true gives calendar code 2. ToWholeYear keeps that code, and the
    // year starts at 2341973, which is 1 Jan 1700.
    dual.SetFromDayMonthYear(10, 2, 1700, true);
    dual.ToWholeYear();
    QCOMPARE(dual.Calendar(), 2);
    QCOMPARE(dual.FirstDayNumber(), 2341973);

    // A Julian day becomes the whole Julian month.
    CCmnDate julian;
    julian.SetFromJulianDayMonthYear(5, 10, 1582);
    julian.ToWholeMonth();
    QCOMPARE(julian.Calendar(), 5);
    QCOMPARE(julian.SpanInDays(), 30);
    QCOMPARE(julian.FirstDay(5), 0);
    QCOMPARE(julian.FirstMonth(5), 10);

    // A Hebrew day becomes its Hebrew year.
    CCmnDate hebrew;
    hebrew.SetFromHebrewDayMonthYear(10, 3, 5760);
    hebrew.ToWholeYear();
    QCOMPARE(hebrew.FirstDayNumber(), 2451433);
    QCOMPARE(hebrew.LastDayNumber(), 2451817);

    CCmnDate empty;
    empty.ToWholeMonth();
    QVERIFY(empty.IsEmpty());
}

void TestDatesCalendar::normalize()
{
    CCmnDate swapped;
    // The second word holds the last day number in its low bits and the calendar code from bit 28
    // up. Here the first day is after the last, and Normalize must swap them while keeping
    // calendar 1.
    swapped.SetWords(2342337, 2341973u | (1u << 28));
    swapped.Normalize();
    QCOMPARE(swapped.FirstDayNumber(), 2341973);
    QCOMPARE(swapped.LastDayNumber(), 2342337);
    QCOMPARE(swapped.Calendar(), 1);

    CCmnDate noLast;
    // When the last day is 0, Normalize empties the date but the calendar code in the high bits
    // stays.
    noLast.SetWords(5, 3u << 28);
    noLast.Normalize();
    QVERIFY(noLast.IsEmpty());
    QCOMPARE(noLast.Calendar(), 3);
    QCOMPARE(noLast.LastDayNumber(), 0);
}

void TestDatesCalendar::decimalYear()
{
    QCOMPARE(CCmnDate().DecimalYear(), 0.0);
    CCmnDate year;
    year.SetFromDayMonthYear(0, 0, 1700, false);
    // A whole year maps to its middle day: Gregorian 1700 spans 364 days past its first day, so it
    // gives 1700 + 182/365.
    QVERIFY(qAbs(year.DecimalYear() - (1700 + 182.0 / 365.0)) < 1e-9);
    CCmnDate day;
    day.SetFromDayMonthYear(1, 1, 2000, false);
    QCOMPARE(day.DecimalYear(), 2000.0);
    CCmnDate bc;
    bc.SetFromDayMonthYear(0, 0, -1, false);
    // Negative years map so that the whole of 1 B.C. falls strictly between -1 and 0.
    QVERIFY(bc.DecimalYear() > -1.0 && bc.DecimalYear() < 0.0);
}

// Runs the tests without creating an application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestDatesCalendar)
#include "tst_dates_calendar.moc"
