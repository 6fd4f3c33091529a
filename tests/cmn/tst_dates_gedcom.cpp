/*
 * Qt Test cases for reading and writing GEDCOM date text with CCmnDate and the token helpers. A
 * date holds a first and a last day number plus a calendar number. Read cases check those three
 * values, write cases set day numbers with SetWords and compare ToGedcomString, and round trips
 * check that the day range survives. Escapes such as @#DJULIAN@ choose the calendar: reads give 1
 * for Gregorian, 2 for a dual year, 3 Hebrew, 4 French and 5 Julian. Smaller cases cover how many
 * tokens a read uses, year tokens, year text, month names, day tokens and ISO text.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateGedcomText.h"

#include <QtTest>

class TestDatesGedcom : public QObject
{
    Q_OBJECT
private slots:
    void read_data();
    void read();
    void tokensUsed_data();
    void tokensUsed();
    void write_data();
    void write();
    void roundTripInEveryCalendar_data();
    void roundTripInEveryCalendar();
    void yearTokens_data();
    void yearTokens();
    void yearText_data();
    void yearText();
    void monthNames();
    void isoText();
};

// Expected result: first and last day number and calendar; 0, 0, 0 for empty.
void TestDatesGedcom::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("calendar");
    // 1 JAN 1700 is day 2341973; case and runs of blanks do not matter.
    QTest::newRow("day") << "1 JAN 1700" << 2341973 << 2341973 << 1;
    QTest::newRow("lower case") << "1 jan 1700" << 2341973 << 2341973 << 1;
    QTest::newRow("runs of blanks") << "  1   Jan   1700 " << 2341973 << 2341973 << 1;
    // A number after a month name is a day when a year follows it.
    QTest::newRow("month first") << "JAN 15 1700" << 2341987 << 2341987 << 1;
    // A month covers 2341973 to 2341973 + 30 and a year covers 2341973 to 2341973 + 364, its 365
    // days.
    QTest::newRow("month") << "JAN 1700" << 2341973 << 2342003 << 1;
    QTest::newRow("long month name") << "JANUARY 1700" << 2341973 << 2342003 << 1;
    QTest::newRow("year") << "1700" << 2341973 << 2342337 << 1;
    // A number above 31 cannot be a day, so it becomes the year. A lone number is also a year, and
    // the token that follows it goes unread.
    QTest::newRow("JAN 32 1700 is January of 32") << "JAN 32 1700" << 1732748 << 1732778 << 1;
    QTest::newRow("15 JAN is the year 15") << "15 JAN" << 1726539 << 1726903 << 1;
    // 31 FEB 1700 gives 2341973 + 61: January's 31 days and February's 28 days take it to 1 March
    // at +59, then two more days reach 3 March.
    QTest::newRow("31 FEB counts on into March") << "31 FEB 1700" << 2342034 << 2342034 << 1;
    QTest::newRow("32 JAN 1700 is the year 32") << "32 JAN 1700" << 1732748 << 1733113 << 1;
    QTest::newRow("month alone") << "JAN" << 0 << 0 << 0;
    // A dual year reads as its later year in calendar 2. The second half is not compared with the
    // first, but it must have two digits.
    QTest::newRow("dual year") << "1699/00" << 2341973 << 2342337 << 2;
    QTest::newRow("dual year day") << "1 JAN 1699/00" << 2341973 << 2341973 << 2;
    QTest::newRow("dual year digits not compared") << "1699/55" << 2341973 << 2342337 << 2;
    QTest::newRow("dual year needs two digits") << "1699/0" << 0 << 0 << 0;
    // A B.C. suffix counts only when joined to the digits. Apart from them, 44 is read as the year
    // 44 and the suffix is left over.
    QTest::newRow("B.C. joined") << "44B.C." << 1705355 << 1705719 << 1;
    QTest::newRow("BC joined") << "44BC" << 1705355 << 1705719 << 1;
    QTest::newRow("B.C joined") << "44B.C" << 1705355 << 1705719 << 1;
    QTest::newRow("B.C. apart is year 44") << "44 B.C." << 1737131 << 1737496 << 1;
    QTest::newRow("B.C. alone") << "B.C." << 0 << 0 << 0;
    // Year 0 and the whole year 4714 B.C. are refused.
    QTest::newRow("year 0") << "0" << 0 << 0 << 0;
    QTest::newRow("4714 B.C. whole year refused") << "4714B.C." << 0 << 0 << 0;
    // The Julian 1 Jan 1700 is day 2341983, ten days after the Gregorian one, and the Julian
    // calendar takes no dual years.
    QTest::newRow("Julian day") << "@#DJULIAN@ 1 JAN 1700" << 2341983 << 2341983 << 5;
    QTest::newRow("Julian dual year refused") << "@#DJULIAN@ 1699/00" << 0 << 0 << 0;
    QTest::newRow("Julian B.C.") << "@#DJULIAN@ 44BC" << 1705353 << 1705717 << 5;
    QTest::newRow("Gregorian escape") << "@#DGREGORIAN@ 1 JAN 1700" << 2341973 << 2341973 << 1;
    QTest::newRow("French day") << "@#DFRENCH R@ 1 VEND 1" << 2375840 << 2375840 << 4;
    QTest::newRow("French long month") << "@#DFRENCH R@ VENDEMIAIRE 1" << 2375840 << 2375869 << 4;
    // The French complementary days form a six-day range, and French year 15 is refused.
    QTest::newRow("French complementary days") << "@#DFRENCH R@ COMP 3" << 2376930 << 2376935 << 4;
    QTest::newRow("French year XV refused") << "@#DFRENCH R@ 1 VEND 15" << 0 << 0 << 0;
    QTest::newRow("Hebrew month") << "@#DHEBREW@ TSH 5760" << 2451433 << 2451462 << 3;
    QTest::newRow("Hebrew day") << "@#DHEBREW@ 1 ADS 5779" << 2458551 << 2458551 << 3;
    // TISHRI is not taken as a Hebrew month name, so the "1" before it becomes the Hebrew year 1.
    QTest::newRow("Hebrew long name is no month") << "@#DHEBREW@ 1 TISHRI 5760" << 347998 << 348352 << 3;
    // A malformed escape, an unknown month after a valid escape, or an escape with nothing after
    // it gives an empty date, with no retry as Gregorian.
    QTest::newRow("escape without closing at sign") << "@#DGREGORIAN 1700" << 0 << 0 << 0;
    QTest::newRow("failed escape does not fall back") << "@#DJULIAN@ XYZ" << 0 << 0 << 0;
    QTest::newRow("escape at the end") << "@#DHEBREW@" << 0 << 0 << 0;
    // Years too large for a calendar or for the day-number range are refused.
    QTest::newRow("year beyond every calendar") << "1 JAN 99999999999" << 0 << 0 << 0;
    QTest::newRow("year beyond the day range") << "900000" << 0 << 0 << 0;
    QTest::newRow("Hebrew year beyond the day range") << "@#DHEBREW@ 2000000000" << 0 << 0 << 0;
    QTest::newRow("empty") << "" << 0 << 0 << 0;
}

void TestDatesGedcom::read()
{
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, calendar);
    const CCmnDate date = CCmnDate::FromGedcomString(text);
    QCOMPARE(date.FirstDayNumber(), first);
    QCOMPARE(date.LastDayNumber(), last);
    QCOMPARE(date.Calendar(), calendar);
}

void TestDatesGedcom::tokensUsed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("used");
    // used counts the tokens a read takes from start, so text after the date is not counted.
    QTest::newRow("day") << "1 JAN 1700 X" << 0 << 3;
    QTest::newRow("month") << "JAN 1700 X" << 0 << 2;
    QTest::newRow("year") << "1700 X" << 0 << 1;
    QTest::newRow("JAN 32 1700 leaves the year over") << "JAN 32 1700" << 0 << 2;
    QTest::newRow("44 B.C. leaves B.C. over") << "44 B.C." << 0 << 1;
    QTest::newRow("from an inner start") << "ABT 1 JAN 1700" << 1 << 3;
    // An escape counts as one token, or two for "@#DFRENCH R@" since it holds a blank, and it is
    // still counted when the date after it fails.
    QTest::newRow("Julian escape counted") << "@#DJULIAN@ 1 JAN 1700" << 0 << 4;
    QTest::newRow("Julian escape counted on failure") << "@#DJULIAN@ 1699/00" << 0 << 1;
    QTest::newRow("French escape is two tokens") << "@#DFRENCH R@ 1 VEND 1" << 0 << 5;
    QTest::newRow("French escape counted on failure") << "@#DFRENCH R@ 1 VEND 15" << 0 << 2;
    QTest::newRow("Hebrew long name") << "@#DHEBREW@ 1 TISHRI 5760" << 0 << 2;
    QTest::newRow("no date") << "XYZ" << 0 << 0;
    // A start past the last token, or below zero, uses nothing.
    QTest::newRow("start past the end") << "1700" << 1 << 0;
    QTest::newRow("negative start") << "1700" << -1 << 0;
}

void TestDatesGedcom::tokensUsed()
{
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, used);
    // got starts at -1, so the check also shows the out value was written.
    int got = -1;
    CCmnDate::FromGedcomTokens(CmnGedcomDateTokens(text), start, &got);
    QCOMPARE(got, used);
}

void TestDatesGedcom::write_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("calendar");
    QTest::addColumn<QString>("text");
    QTest::newRow("day") << 2341973 << 2341973 << 1 << "1 Jan 1700";
    QTest::newRow("month") << 2341973 << 2342003 << 1 << "Jan 1700";
    QTest::newRow("year") << 2341973 << 2342337 << 1 << "1700";
    QTest::newRow("dual year day") << 2341973 << 2341973 << 2 << "1 Jan 1699/00";
    // B.C. years are written with four digits and a joined suffix.
    QTest::newRow("B.C. year") << 1705355 << 1705719 << 1 << "0044B.C.";
    // A 40-day range is written as the month of its last day, and a 100-day range as its year
    // alone.
    QTest::newRow("40-day range shows its last month") << 2341973 << 2342013 << 1 << "Feb 1700";
    QTest::newRow("100-day range shows its year") << 2341973 << 2342073 << 1 << "1700";
    QTest::newRow("Julian day") << 2341983 << 2341983 << 5 << "1 Jan 1700";
    // French years are written with four digits and Hebrew months with their short code.
    QTest::newRow("French day") << 2375840 << 2375840 << 4 << "1 Vend 0001";
    QTest::newRow("Hebrew month") << 2451433 << 2451462 << 3 << "Tsh 5760";
    // A zero day number gives empty text.
    QTest::newRow("empty") << 0 << 0 << 1 << "";
}

void TestDatesGedcom::write()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, calendar);
    QFETCH(QString, text);
    CCmnDate date;
    date.SetWords(first, quint32(last));
    QCOMPARE(date.ToGedcomString(calendar), text);
}

// Written in calendar 1 and read back, a day keeps its day number whatever
// calendar it was read in; Gregorian months and years keep their range.
void TestDatesGedcom::roundTripInEveryCalendar_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Gregorian day") << "15 MAR 1821";
    QTest::newRow("Gregorian month") << "MAR 1821";
    QTest::newRow("Gregorian year") << "1821";
    QTest::newRow("Gregorian B.C. day") << "3 FEB 44BC";
    QTest::newRow("dual year day") << "11 FEB 1731/32";
    QTest::newRow("Julian day") << "@#DJULIAN@ 11 FEB 1731";
    QTest::newRow("French day") << "@#DFRENCH R@ 9 THER 2";
    QTest::newRow("Hebrew day") << "@#DHEBREW@ 29 ELL 5779";
}

void TestDatesGedcom::roundTripInEveryCalendar()
{
    QFETCH(QString, text);
    const CCmnDate date = CCmnDate::FromGedcomString(text);
    QVERIFY(!date.IsEmpty());
    const CCmnDate back = CCmnDate::FromGedcomString(date.ToGedcomString(1));
    QCOMPARE(back.FirstDayNumber(), date.FirstDayNumber());
    QCOMPARE(back.LastDayNumber(), date.LastDayNumber());
    // Only calendars 1 and 2 are checked for coming back in their own calendar when rewritten in
    // it.
    if (date.Calendar() <= 2) {
        const CCmnDate own = CCmnDate::FromGedcomString(date.ToGedcomString(date.Calendar()));
        QCOMPARE(own.Calendar(), date.Calendar());
    }
}

void TestDatesGedcom::yearTokens_data()
{
    // gregorian is what CmnGregorianYearFromToken returns and other is what CmnYearFromToken
    // returns. Only the first takes the dual form, and B.C. gives a negative year.
    QTest::addColumn<QString>("token");
    QTest::addColumn<int>("gregorian");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<int>("other");
    QTest::newRow("digits") << "1700" << 1700 << false << 1700;
    QTest::newRow("dual") << "1699/00" << 1700 << true << 0;
    QTest::newRow("dual with trailing text") << "1699/00X" << 1700 << true << 0;
    QTest::newRow("B.C.") << "44B.C." << -44 << false << -44;
    QTest::newRow("BC") << "44BC" << -44 << false << -44;
    // BCE is not a suffix, and letters, zero, 0BC, empty text or too many digits give 0.
    QTest::newRow("BCE is no suffix") << "44BCE" << 0 << false << 0;
    QTest::newRow("letter") << "17X0" << 0 << false << 0;
    QTest::newRow("zero") << "0" << 0 << false << 0;
    QTest::newRow("0BC") << "0BC" << 0 << false << 0;
    QTest::newRow("empty") << "" << 0 << false << 0;
    QTest::newRow("overlong digits") << "123456789012345678901234567890" << 0 << false << 0;
}

void TestDatesGedcom::yearTokens()
{
    QFETCH(QString, token);
    QFETCH(int, gregorian);
    QFETCH(bool, dual);
    QFETCH(int, other);
    // gotDual starts opposite to the expected flag, so a flag that was never written fails; it is
    // checked only when a year was read.
    bool gotDual = !dual;
    QCOMPARE(CmnGregorianYearFromToken(token, &gotDual), gregorian);
    if (gregorian != 0)
        QCOMPARE(gotDual, dual);
    QCOMPARE(CmnYearFromToken(token), other);
}

void TestDatesGedcom::yearText_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("dual");
    QTest::addColumn<QString>("text");
    // The digit count pads or cuts: 44 becomes "0044" or "44", and 1700 with two digits becomes
    // "00".
    QTest::newRow("small year, 4 digits") << 44 << 4 << false << "0044";
    QTest::newRow("small year, 2 digits") << 44 << 2 << false << "44";
    QTest::newRow("single digit, 2 digits") << 5 << 2 << false << "05";
    QTest::newRow("1700 with 2 digits") << 1700 << 2 << false << "00";
    QTest::newRow("1700 with 4 digits") << 1700 << 4 << false << "1700";
    // A dual year is written as the year before it, a slash, and this year's last two digits,
    // whatever the digit count: 1751 gives 1750/51.
    QTest::newRow("dual 1700") << 1700 << 4 << true << "1699/00";
    QTest::newRow("dual 1751") << 1751 << 4 << true << "1750/51";
    QTest::newRow("dual 1710") << 1710 << 2 << true << "1709/10";
    QTest::newRow("B.C.") << -44 << 4 << false << "0044B.C.";
}

void TestDatesGedcom::yearText()
{
    QFETCH(int, year);
    QFETCH(int, digits);
    QFETCH(bool, dual);
    QFETCH(QString, text);
    QCOMPARE(CmnYearText(year, digits, dual), text);
}

void TestDatesGedcom::monthNames()
{
    // With both flags false, a name starting with a month's letters matches, so JANV gives 1. With
    // the first flag set, JANV no longer matches while JANUARY does. A leading digit or empty text
    // gives 0.
    QCOMPARE(CmnGregorianMonthFromName("JANUARY", false, false), 1);
    QCOMPARE(CmnGregorianMonthFromName("JANV", false, false), 1);
    QCOMPARE(CmnGregorianMonthFromName("JANV", true, false), 0);
    QCOMPARE(CmnGregorianMonthFromName("JANUARY", true, true), 1);
    QCOMPARE(CmnGregorianMonthFromName("1JAN", false, false), 0);
    QCOMPARE(CmnGregorianMonthFromName("", false, false), 0);
    QCOMPARE(CmnFrenchMonthFromName("THERMIDOR", false, false), 11);
    QCOMPARE(CmnFrenchMonthFromName("JOURCOMPLEMENTAIRS", true, true), 13);
    // The Hebrew ADARSHENI matches only with its flag set.
    QCOMPARE(CmnHebrewMonthFromName("ADARSHENI", true), 7);
    QCOMPARE(CmnHebrewMonthFromName("ADARSHENI", false), 0);
    // Month 0 gives empty text and 13 gives "?" for Gregorian names, while French month 13 is the
    // complementary days.
    QCOMPARE(CmnGregorianMonthName(0, false), QString());
    QCOMPARE(CmnGregorianMonthName(13, false), QString("?"));
    QCOMPARE(CmnFrenchMonthName(13, true), QString("Jour Complementairs"));
    QCOMPARE(CmnHebrewMonthName(12, false), QString("Aav"));
    QString shortName, longName;
    // CmnMonthNames takes a calendar and a month number. Calendar 5 uses the Gregorian month
    // names.
    CmnMonthNames(3, 7, shortName, longName);
    QCOMPARE(shortName, QString("Ads"));
    QCOMPARE(longName, QString("AdarSheni"));
    CmnMonthNames(5, 9, shortName, longName);
    QCOMPARE(longName, QString("September"));
    // Day tokens accept 1 to 31, with a leading zero allowed, and refuse 0, 32 or three digits.
    QCOMPARE(CmnDayFromToken("07"), 7);
    QCOMPARE(CmnDayFromToken("0"), 0);
    QCOMPARE(CmnDayFromToken("32"), 0);
    QCOMPARE(CmnDayFromToken("123"), 0);
}

void TestDatesGedcom::isoText()
{
    // A day is written as a full timestamp at midnight, a month as year and month, a year alone as
    // the year, and an empty date as empty text.
    QCOMPARE(CCmnDate::FromGedcomString("5 JAN 1700").ToIsoString(1), QString("1700-01-05T00:00:00.000"));
    QCOMPARE(CCmnDate::FromGedcomString("JAN 1700").ToIsoString(1), QString("1700-01"));
    QCOMPARE(CCmnDate::FromGedcomString("1700").ToIsoString(1), QString("1700"));
    QCOMPARE(CCmnDate().ToIsoString(1), QString());
}

// Runs without an application object, because no widgets are used.
QTEST_APPLESS_MAIN(TestDatesGedcom)
#include "tst_dates_gedcom.moc"
