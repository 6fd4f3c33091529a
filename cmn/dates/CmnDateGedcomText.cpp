/*
 * Reads and writes dates in the GEDCOM text form for the Gregorian, Julian, Hebrew and French
 * calendars, together with the month-name, day and year token helpers. FromGedcomTokens strips an
 * optional calendar escape, then hands the remaining tokens to ReadDate with a per-calendar
 * SCalendarReader, which bundles a month-name matcher, a year reader and the calendar id. ReadDate
 * tries the three-, two- and one-token grammars in turn and reports through used how many tokens
 * it consumed, so a caller can keep reading after the date. The writers convert the last day
 * number back to day, month and year in the requested calendar and choose year, month-year or
 * day-month-year text from the date's precision.
 */
#include "cmn/dates/CmnDateGedcomText.h"

#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateTokens.h"

namespace {

// Longer year tokens name no year of any calendar; stopping here keeps the
// digit accumulation from overflowing.
const int kMaxTokenYear = 9999999;

const char* const kGregorianShort[12] = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                          "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
const char* const kGregorianLong[12] = { "JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                         "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER" };
const char* const kFrenchShort[13] = { "VEND", "BRUM", "FRIM", "NIVO", "PLUV", "VENT", "GERM",
                                       "FLOR", "PRAI", "MESS", "THER", "FRUC", "COMP" };
const char* const kFrenchLong[13] = { "VENDEMIAIRE", "BRUMAIRE", "FRIMAIRE", "NIVOSE",     "PLUVIOSE",
                                      "VENTOSE",     "GERMINAL", "FLOREAL",  "PRAIRIAL",   "MESSIDOR",
                                      "THERMINDOR",  "FRUCTIDOR", "JOURCOMPLEMENTAIRS" };
const char* const kHebrewShort[13] = { "TSH", "CSH", "KSL", "TVT", "SHV", "ADR", "ADS",
                                       "NSN", "IYR", "SVN", "TMZ", "AAV", "ELL" };
const char* const kHebrewLong[13] = { "TISHRI", "CHESHVAN", "KISLEV", "TEVET", "SHEVAT", "ADAR",  "ADARSHENI",
                                      "NISAN",  "IYAR",     "SIVAN",  "TAMMUZ", "AV",   "ELUL" };

const char* const kGregorianDisplayShort[12] = { "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
const char* const kGregorianDisplayLong[12] = { "January", "February", "March",     "April",   "May",      "June",
                                                "July",    "August",   "September", "October", "November", "December" };
const char* const kFrenchDisplayShort[13] = { "Vend", "Brum", "Frim", "Nivo", "Pluv", "Vent", "Germ",
                                              "Flor", "Prai", "Mess", "Ther", "Fruc", "Comp" };
const char* const kFrenchDisplayLong[13] = { "Vendemiaire", "Brumaire", "Frimaire",  "Nivose",   "Pluviose",
                                             "Ventose",     "Germinal", "Floreal",   "Prairial", "Messidor",
                                             "Thermindor",  "Fructidor", "Jour Complementairs" };
const char* const kHebrewDisplayShort[13] = { "Tsh", "Csh", "Ksl", "Tvt", "Shv", "Adr", "Ads",
                                              "Nsn", "Iyr", "Svn", "Tmz", "Aav", "Ell" };
const char* const kHebrewDisplayLong[13] = { "Tishri", "Cheshvan", "Kislev", "Tevet",  "Shevat", "Adar", "AdarSheni",
                                             "Nisan",  "Iyar",     "Sivan",  "Tammuz", "Av",     "Elul" };

// Linear search that returns the 1-based position of the hit, so 0 can mean no match; e.g. "MAR"
// in kGregorianShort gives 3.
int FindName(QStringView name, const char* const* table, int count)
{
    for (int i = 0; i < count; ++i) {
        if (CCmnDateTokens::Equals(name, table[i]))
            return i + 1;
    }
    return 0;
}

QString DisplayName(int month, const char* const* table, int count)
{
    if (month == 0)
        return QString();
    if (month < 1 || month > count)
        return QStringLiteral("?");
    return QString::fromLatin1(table[month - 1]);
}

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The B.C. suffix, from the first "B" to the end of the token.
bool IsBcSuffix(QStringView rest)
{
    return CCmnDateTokens::Equals(rest, "B.C.") || CCmnDateTokens::Equals(rest, "BC") || CCmnDateTokens::Equals(rest, "B.C");
}

// Reads leading digits and an optional B.C. suffix; a "/" is only accepted
// when dualYear is given. 0 when the token is no year.
int ReadYearToken(QStringView token, bool* dualYear, bool allowDual)
{
    int number = 0;
    const int size = int(token.size());
    // Digits are read until the first non-digit, which decides the outcome. 'B' must start a B.C.
    // suffix and negates the year ("1066B.C." gives -1066). '/' must be followed by two digits and
    // yields the later year of the pair. Anything else rejects the token.
    for (int i = 0; i < size; ++i) {
        const QChar c = token.at(i);
        if (IsDigit(c)) {
            number = number * 10 + (c.unicode() - '0');
            if (number > kMaxTokenYear)
                return 0;
        } else if (c == QLatin1Char('B')) {
            if (!IsBcSuffix(token.mid(i)))
                return 0;
            if (allowDual && dualYear)
                *dualYear = false;
            // A bare suffix such as "BC" gives -0, that is 0, so it counts as no year.
            return -number;
        } else if (allowDual && c == QLatin1Char('/')) {
            // The slash needs two digits after it; the result is the first part plus one, so
            // "1699/00" gives 1700, which CmnYearText writes back as "1699/00".
            if (i + 2 >= size || !IsDigit(token.at(i + 1)) || !IsDigit(token.at(i + 2)))
                return 0;
            if (dualYear)
                *dualYear = true;
            return number + 1;
        } else {
            return 0;
        }
    }
    // The flag is cleared only for a non-zero year, so an empty or all-zero token leaves the
    // caller's value as it was.
    if (number != 0 && allowDual && dualYear)
        *dualYear = false;
    return number;
}

int GregorianMonthFromName(QStringView name, bool exact, bool longName)
{
    // Names must start with a letter, so a numeric day or year token is never taken for a
    // Gregorian month.
    if (name.isEmpty() || !name.at(0).isLetter())
        return 0;
    // Prefix matching against the three-letter table: "JANUARY" and "JAN" both give 1, but "JA"
    // matches no entry because the prefix must equal a whole entry.
    if (!exact)
        return FindName(name.left(3), kGregorianShort, 12);
    return FindName(name, longName ? kGregorianLong : kGregorianShort, 12);
}

int FrenchMonthFromName(QStringView name, bool exact, bool longName)
{
    // Four letters, the length of the French short names: "VENDEMIAIRE" gives 1.
    if (!exact)
        return FindName(name.left(4), kFrenchShort, 13);
    return FindName(name, longName ? kFrenchLong : kFrenchShort, 13);
}

int HebrewMonthFromName(QStringView name, bool longName)
{
    // There is no prefix mode here: the name must equal a whole entry of the chosen table.
    return FindName(name, longName ? kHebrewLong : kHebrewShort, 13);
}

// Accepts one or two digits in 1..31 without checking the month's length: "07" gives 7, while "0",
// "32" and "123" give 0.
int DayFromToken(QStringView token)
{
    if (token.isEmpty() || token.size() > 2)
        return 0;
    int day = 0;
    for (QChar c : token) {
        if (!IsDigit(c))
            return 0;
        day = day * 10 + (c.unicode() - '0');
    }
    return day >= 1 && day <= 31 ? day : 0;
}

// The grammar every calendar reader shares: "d MON y", "MON d y", "MON y", "y".
struct SCalendarReader {
    // Month matcher returning a 1-based month, or 0 when the token is no month name.
    int (*month)(QStringView);
    // Year reader; it may set dualYear when the token has a slash pair.
    int (*year)(QStringView, bool* dualYear);
    // Calendar passed to SetFromCalendarDayMonthYear unless the year read turned out dual.
    int calendar;
};

// The GEDCOM readers match Gregorian and Julian names by three-letter prefix and French names by
// four-letter prefix; Hebrew names must equal a whole short name.
int GregorianMonth(QStringView t) { return GregorianMonthFromName(t, false, false); }
int FrenchMonth(QStringView t) { return FrenchMonthFromName(t, false, false); }
int HebrewMonth(QStringView t) { return HebrewMonthFromName(t, false); }
int GregorianYear(QStringView t, bool* dual) { return ReadYearToken(t, dual, true); }
// Only the Gregorian reader accepts the slash form; OtherYear ignores the flag pointer, so Julian,
// Hebrew and French dates reject "1699/00".
int OtherYear(QStringView t, bool*) { return ReadYearToken(t, nullptr, false); }

bool ReadDate(SCalendarReader const& reader, CCmnDate& date, CCmnDateTokens const& tokens, int start, int* used)
{
    // used is zeroed and date reset before anything else, so a failed read reports no tokens
    // consumed.
    if (used)
        *used = 0;
    date = CCmnDate();
    const int n = tokens.size();
    if (start < 0 || start >= n)
        return false;
    // A dual year switches the calendar to GregorianDual whatever the reader, so the date keeps
    // the dual form; success is whatever SetFromCalendarDayMonthYear returns.
    auto set = [&](int day, int month, QStringView yearToken) {
        bool dual = false;
        const int year = reader.year(yearToken, &dual);
        const int calendar = dual ? CmnCalendar_GregorianDual : reader.calendar;
        return date.SetFromCalendarDayMonthYear(calendar, day, month, year);
    };
    auto done = [&](int count) {
        if (used)
            *used = count;
        return true;
    };
    const QStringView t0 = tokens.at(start);
    const int m0 = reader.month(t0);
    // Month first: "MAR 12 1850" takes three tokens when the second reads as a day and a third
    // token exists. Otherwise the token after the month is read as the year, so "MAR 1850" takes
    // two. If the three-token form fails, the second token is retried as a year.
    if (m0 != 0) {
        if (start + 1 >= n)
            return false;
        const QStringView t1 = tokens.at(start + 1);
        const int d1 = DayFromToken(t1);
        if (d1 != 0 && start + 2 < n && set(d1, m0, tokens.at(start + 2)))
            return done(3);
        return set(0, m0, t1) ? done(2) : false;
    }
    // Day first: "12 MAR 1850" needs a month in the second token; once that month matches, a
    // failing year gives no fallback.
    const int d0 = DayFromToken(t0);
    if (d0 != 0 && start + 2 < n) {
        const int m1 = reader.month(tokens.at(start + 1));
        if (m1 != 0)
            return set(d0, m1, tokens.at(start + 2)) ? done(3) : false;
    }
    // Neither form matched, so the first token is tried as a year alone, e.g. "1850" with used 1.
    // A "12" not followed by a month also lands here and is tried as year 12.
    return set(0, 0, t0) ? done(1) : false;
}

const SCalendarReader kGregorianReader = { GregorianMonth, GregorianYear, CmnCalendar_Gregorian };
const SCalendarReader kJulianReader = { GregorianMonth, OtherYear, CmnCalendar_Julian };
const SCalendarReader kHebrewReader = { HebrewMonth, OtherYear, CmnCalendar_Hebrew };
const SCalendarReader kFrenchReader = { FrenchMonth, OtherYear, CmnCalendar_French };

} // namespace

int CmnGregorianMonthFromName(QString const& name, bool exact, bool longName)
{
    return GregorianMonthFromName(name, exact, longName);
}

int CmnJulianMonthFromName(QString const& name, bool exact, bool longName)
{
    return GregorianMonthFromName(name, exact, longName);
}

int CmnFrenchMonthFromName(QString const& name, bool exact, bool longName)
{
    return FrenchMonthFromName(name, exact, longName);
}

int CmnHebrewMonthFromName(QString const& name, bool longName)
{
    return HebrewMonthFromName(name, longName);
}

// Every calendar other than Hebrew and French, including Julian and dual Gregorian, gets the
// Gregorian names.
void CmnMonthNames(int calendar, int month, QString& shortName, QString& longName)
{
    switch (calendar) {
    case CmnCalendar_Hebrew:
        shortName = CmnHebrewMonthName(month, false);
        longName = CmnHebrewMonthName(month, true);
        break;
    case CmnCalendar_French:
        shortName = CmnFrenchMonthName(month, false);
        longName = CmnFrenchMonthName(month, true);
        break;
    default:
        shortName = CmnGregorianMonthName(month, false);
        longName = CmnGregorianMonthName(month, true);
        break;
    }
}

QString CmnGregorianMonthName(int month, bool longName)
{
    return DisplayName(month, longName ? kGregorianDisplayLong : kGregorianDisplayShort, 12);
}

QString CmnJulianMonthName(int month, bool longName)
{
    return CmnGregorianMonthName(month, longName);
}

QString CmnFrenchMonthName(int month, bool longName)
{
    return DisplayName(month, longName ? kFrenchDisplayLong : kFrenchDisplayShort, 13);
}

QString CmnHebrewMonthName(int month, bool longName)
{
    return DisplayName(month, longName ? kHebrewDisplayLong : kHebrewDisplayShort, 13);
}

int CmnDayFromToken(QString const& token)
{
    return DayFromToken(token);
}

int CmnGregorianYearFromToken(QString const& token, bool* dualYear)
{
    return ReadYearToken(token, dualYear, true);
}

int CmnYearFromToken(QString const& token)
{
    return ReadYearToken(token, nullptr, false);
}

int CmnFrenchYearFromToken(QString const& token)
{
    return CmnYearFromToken(token);
}

int CmnHebrewYearFromToken(QString const& token)
{
    return CmnYearFromToken(token);
}

QString CmnYearText(int year, int digits, bool dualYear)
{
    // B.C. years are written as their positive value plus the suffix, e.g. -1066 gives "1066B.C.";
    // digits and the dual flag pass through to the positive value.
    if (year < 0)
        return CmnYearText(-year, digits, dualYear) + QLatin1String("B.C.");
    // Dual years hold the later year: 1700 gives "1699/00", the inverse of ReadYearToken.
    if (dualYear) {
        return QString::number(year - 1) + QLatin1Char('/')
               + QString::number(year % 100).rightJustified(2, QLatin1Char('0'));
    }
    // From 1000 up the full year is written unless two digits are asked for: 1850 gives "1850" or
    // "50".
    if (year >= 1000)
        return digits == 2 ? QString::number(year % 100).rightJustified(2, QLatin1Char('0')) : QString::number(year);
    // Smaller years are zero-padded to four and cut to the last digits, with the count clamped to
    // 0..4: 850 gives "0850" with 4 digits and "50" with 2.
    const QString padded = QString::number(year).rightJustified(4, QLatin1Char('0'));
    return padded.right(qBound(0, digits, 4));
}

QStringList CmnGedcomDateTokens(QString const& text)
{
    // Splits at the space character only, so tabs and other whitespace stay inside tokens.
    return text.toUpper().split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool CCmnDate::FromGedcomTokensGregorian(CCmnDate& date, QStringList const& tokens, int start, int* used)
{
    // Unlike FromGedcomTokens, these expect no escape token and do not normalize the date.
    return ReadDate(kGregorianReader, date, CCmnDateTokens(tokens), start, used);
}

bool CCmnDate::FromGedcomTokensJulian(CCmnDate& date, QStringList const& tokens, int start, int* used)
{
    return ReadDate(kJulianReader, date, CCmnDateTokens(tokens), start, used);
}

bool CCmnDate::FromGedcomTokensHebrew(CCmnDate& date, QStringList const& tokens, int start, int* used)
{
    return ReadDate(kHebrewReader, date, CCmnDateTokens(tokens), start, used);
}

bool CCmnDate::FromGedcomTokensFrench(CCmnDate& date, QStringList const& tokens, int start, int* used)
{
    return ReadDate(kFrenchReader, date, CCmnDateTokens(tokens), start, used);
}

CCmnDate CCmnDate::FromGedcomTokens(QStringList const& tokens, int start, int* used)
{
    return FromGedcomTokens(CCmnDateTokens(tokens), start, used);
}

CCmnDate CCmnDate::FromGedcomTokens(CCmnDateTokens const& tokens, int start, int* used)
{
    CCmnDate date;
    int count = 0;
    int escape = 0;
    const int n = tokens.size();
    // A leading calendar escape selects the reader and is counted in used; without one the tokens
    // are read as Gregorian.
    if (start >= 0 && start < n) {
        const QStringView t = tokens.at(start);
        if (CCmnDateTokens::Equals(t, "@#DGREGORIAN@")) {
            escape = 1;
            ReadDate(kGregorianReader, date, tokens, start + 1, &count);
        } else if (CCmnDateTokens::Equals(t, "@#DJULIAN@")) {
            escape = 1;
            ReadDate(kJulianReader, date, tokens, start + 1, &count);
        } else if (CCmnDateTokens::Equals(t, "@#DHEBREW@")) {
            escape = 1;
            ReadDate(kHebrewReader, date, tokens, start + 1, &count);
        } else if (CCmnDateTokens::Equals(t, "@#DFRENCH") && start + 1 < n && CCmnDateTokens::Equals(tokens.at(start + 1), "R@")) {
            escape = 2;
            ReadDate(kFrenchReader, date, tokens, start + 2, &count);
        } else {
            ReadDate(kGregorianReader, date, tokens, start, &count);
        }
    }
    // After a failed read count stays 0, so used covers only the escape; "@#DJULIAN@ 1 JAN 1700"
    // gives 4.
    if (used)
        *used = escape + count;
    // Normalize runs on every result, including one from a failed read.
    date.Normalize();
    return date;
}

CCmnDate CCmnDate::FromGedcomString(QString const& text)
{
    return FromGedcomTokens(CCmnDateTokens(text), 0, nullptr);
}

QString CCmnDate::ToGedcomString(int calendar) const
{
    if (IsEmpty())
        return QString();
    int d = 0, m = 0, y = 0;
    // Only the last day number is converted, so a range is written as the day, month and year of
    // its end in the requested calendar.
    DayNumberToDayMonthYear(calendar, LastDayNumber(), d, m, y);
    const QString year = CmnYearText(y, 4, calendar == CmnCalendar_GregorianDual);
    // A date whose month is not precise is written as its year alone.
    if (!IsMonthPrecise())
        return year;
    QString shortName, longName;
    CmnMonthNames(calendar, m, shortName, longName);
    if (IsSingleDay())
        return QString::number(d) + QLatin1Char(' ') + shortName + QLatin1Char(' ') + year;
    return shortName + QLatin1Char(' ') + year;
}

QString CCmnDate::ToIsoString(int calendar) const
{
    if (IsEmpty())
        return QString();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, LastDayNumber(), d, m, y);
    QString text = CmnYearText(y, 4, calendar == CmnCalendar_GregorianDual);
    if (IsMonthPrecise())
        text += QLatin1Char('-') + QString::number(m).rightJustified(2, QLatin1Char('0'));
    // A single day adds the day and a midnight time, e.g. "1850-03-12T00:00:00.000"; month
    // precision alone gives "1850-03".
    if (IsSingleDay())
        text += QLatin1Char('-') + QString::number(d).rightJustified(2, QLatin1Char('0')) + QLatin1String("T00:00:00.000");
    return text;
}
