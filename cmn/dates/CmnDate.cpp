/*
 * Builds and reads CCmnDate ranges of day numbers in the Gregorian, Julian, French and Hebrew
 * calendars. Each setter first resets the date, turns a day, month and year into the first and
 * last day numbers it covers (day 0 meaning the whole month, month 0 the whole year) and stores
 * them through SetRange, which packs the last day number and the calendar code into m_nSecond.
 * Readers convert day numbers back with the per-calendar inverse functions, and the period helpers
 * round or step those dates before rebuilding a range through the same setters.
 */
#include "cmn/dates/CmnDate.h"

#include "cmn/dates/CmnHebrewCalendar.h"

#include <QDate>

namespace {

// Years this far out lie beyond every calendar's 28-bit day numbers; refusing
// them first keeps the arithmetic below far from overflow.
const int kMaxYear = 1000000;
// Top four bits of m_nSecond hold the calendar code; the bits below hold the last day number.
const quint32 kCalendarMask = 0xF0000000u;

int Astronomical(int year)
{
    // Written years skip 0: 1 B.C. (-1) becomes 0 and -4714 becomes -4713, so leap rules and
    // day-number formulas can use plain arithmetic.
    return year < 0 ? year + 1 : year;
}

bool IsGregorianLeap(int year)
{
    const int a = Astronomical(year);
    // Taken on astronomical years, so 1 B.C. and 5 B.C. are leap years.
    return a % 4 == 0 && (a % 100 != 0 || a % 400 == 0);
}

bool IsJulianLeap(int year)
{
    return Astronomical(year) % 4 == 0;
}

int DaysInMonth(int month, bool leap)
{
    static const int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    // Months out of 1..12 give 0 days.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Day numbers of the proleptic calendars; operands are non-negative for every
// year these are called with (4714 B.C. on).
qint64 GregorianJdn(int day, int month, int year)
{
    // January and February count as months 10 and 11 of the year before, putting leap day at the
    // end of the counted year. For 1 Jan 2000: a 1, y 6799, m 10, giving 1 + 306 + 2447124 + 36159
    // - 32045 = 2451545.
    const qint64 a = month <= 2 ? 1 : 0;
    const qint64 y = qint64(Astronomical(year)) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    return day + (153 * m + 2) / 5 + (146097 * (y / 100)) / 4 + (1461 * (y % 100)) / 4 - 32045;
}

qint64 JulianJdn(int day, int month, int year)
{
    const qint64 a = month <= 2 ? 1 : 0;
    const qint64 y = qint64(Astronomical(year)) + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    // Same March-based shift as GregorianJdn, but with every fourth year leap the century terms
    // drop out.
    return day + (153 * m + 2) / 5 + (1461 * y) / 4 - 32083;
}

qint64 FrenchJdn(int day, int month, int year)
{
    // Thirty-day months on a year base of 1461 / 4 days per year, the same constants
    // SetFromFrenchDayMonthYear and CmnFrenchFromDayNumber use.
    return day + 30 * month + (1461 * qint64(year)) / 4 + 2375444;
}

// Year written (no year 0, negative B.C.) from the astronomical count.
int WrittenYear(int y)
{
    // Inverse of Astronomical: 0 becomes -1, that is 1 B.C.
    return y > 0 ? y : y - 1;
}

bool IsValidDayNumber(int n)
{
    // Day numbers start at 1; 0 marks an empty end.
    return n >= 1 && n <= CCmnDate::MaxDayNumber;
}

} // namespace

bool CCmnDate::SetRange(qint64 first, qint64 last, int calendar)
{
    // A refused range leaves the date as it was; since every setter resets the date before
    // calling, a refusal leaves it empty.
    if (first < 1 || last < first || last > MaxDayNumber)
        return false;
    m_nFirst = qint32(first);
    // The calendar code goes into the top four bits; the MaxDayNumber check keeps last below them.
    m_nSecond = quint32(last) | (quint32(calendar) << 28);
    return true;
}

bool CCmnDate::SetFromSolar(bool julian, int day, int month, int year, int calendar)
{
    *this = CCmnDate();
    // The earliest year holding day number 1; earlier ones are refused before
    // any arithmetic, later ones by the range check.
    const int minYear = julian ? -4713 : -4714;
    if (year == 0 || year < minYear || year > kMaxYear)
        return false;
    auto jdn = julian ? JulianJdn : GregorianJdn;
    // Month 0 makes a range over the whole year; day 0 below makes one over the whole month.
    if (month == 0)
        return SetRange(jdn(1, 1, year), jdn(31, 12, year), calendar);
    if (month < 1 || month > 12)
        return false;
    if (day == 0) {
        const int length = julian ? CmnJulianDaysInMonth(month, year) : CmnGregorianDaysInMonth(month, year);
        return SetRange(jdn(1, month, year), jdn(length, month, year), calendar);
    }
    // A day past the month's end counts on into the next month.
    if (day < 1 || day > 31)
        return false;
    // Gregorian 1 1 2000 gives the single day 2451545.
    const qint64 n = jdn(day, month, year);
    return SetRange(n, n, calendar);
}

bool CCmnDate::SetFromDayMonthYear(int day, int month, int year, bool dualYear)
{
    return SetFromSolar(false, day, month, year, dualYear ? CmnCalendar_GregorianDual : CmnCalendar_Gregorian);
}

bool CCmnDate::SetFromJulianDayMonthYear(int day, int month, int year)
{
    return SetFromSolar(true, day, month, year, CmnCalendar_Julian);
}

bool CCmnDate::SetFromFrenchDayMonthYear(int day, int month, int year)
{
    *this = CCmnDate();
    // Only years 1 to 14 are accepted, the same span CmnFrenchFromDayNumber reads back (2375840 to
    // 2380952).
    if (year < 1 || year > 14)
        return false;
    const qint64 yearBase = (1461 * qint64(year)) / 4;
    if (month == 0)
        return SetRange(yearBase + 2375475, yearBase + 2375839 + (year % 4 == 3 ? 1 : 0), CmnCalendar_French);
    if (month < 1 || month > 13)
        return false;
    if (day == 0) {
        // Equal to FrenchJdn(1, month, year).
        const qint64 first = yearBase + 30 * month + 2375445;
        return SetRange(first, first + CmnFrenchDaysInMonth(month, year) - 1, CmnCalendar_French);
    }
    // Every month has 30 days here, so day 31 is refused rather than rolled into the next month.
    if (day < 1 || day > 30)
        return false;
    const qint64 n = FrenchJdn(day, month, year);
    return SetRange(n, n, CmnCalendar_French);
}

bool CCmnDate::SetFromHebrewDayMonthYear(int day, int month, int year)
{
    *this = CCmnDate();
    // A result of 0 from CmnHebrewToDayNumber is taken as refusal throughout.
    if (year == 0)
        return false;
    if (month == 0) {
        // 0 for years out of range, so that year + 1 is only taken of a valid year.
        const int first = year < 1 ? 0 : CmnHebrewToDayNumber(1, 1, year);
        // The year ends on the day before the next year's first day.
        return first != 0
               && SetRange(first, qint64(CmnHebrewToDayNumber(1, 1, year + 1)) - 1, CmnCalendar_Hebrew);
    }
    if (day != 0) {
        const int n = CmnHebrewToDayNumber(day, month, year);
        return n != 0 && SetRange(n, n, CmnCalendar_Hebrew);
    }
    const int first = CmnHebrewToDayNumber(1, month, year);
    if (first == 0)
        return false;
    int next = 0;
    // The month ends the day before the next one starts: month 13 is followed by month 1 of the
    // next year, and month 6 by month 7 in a leap year and by month 8 otherwise.
    if (month == 13)
        next = CmnHebrewToDayNumber(1, 1, year + 1);
    else if (month == 6)
        next = CmnHebrewToDayNumber(1, CmnHebrewIsLeapYear(year) ? 7 : 8, year);
    else
        next = CmnHebrewToDayNumber(1, month + 1, year);
    return next != 0 && SetRange(first, qint64(next) - 1, CmnCalendar_Hebrew);
}

bool CCmnDate::SetFromCalendarDayMonthYear(int calendar, int day, int month, int year)
{
    // Any code not matched here, the dual-year one included, goes to the Gregorian setter.
    switch (calendar) {
    case CmnCalendar_Julian:
        return SetFromJulianDayMonthYear(day, month, year);
    case CmnCalendar_French:
        return SetFromFrenchDayMonthYear(day, month, year);
    case CmnCalendar_Hebrew:
        return SetFromHebrewDayMonthYear(day, month, year);
    default:
        return SetFromDayMonthYear(day, month, year, calendar == CmnCalendar_GregorianDual);
    }
}

CCmnDate CCmnDate::Today()
{
    // Takes the local date from QDate and always uses the plain Gregorian calendar.
    const QDate today = QDate::currentDate();
    CCmnDate date;
    date.SetFromDayMonthYear(today.day(), today.month(), today.year(), false);
    return date;
}

void CCmnDate::DayNumberToDayMonthYear(int calendar, int dayNumber, int& day, int& month, int& year)
{
    // Unknown codes are read as Gregorian, as in SetFromCalendarDayMonthYear.
    switch (calendar) {
    case CmnCalendar_Julian:
        CmnJulianFromDayNumber(dayNumber, day, month, year);
        break;
    case CmnCalendar_French:
        CmnFrenchFromDayNumber(dayNumber, day, month, year);
        break;
    case CmnCalendar_Hebrew:
        CmnDayNumberToHebrew(dayNumber, day, month, year);
        break;
    default:
        CmnGregorianFromDayNumber(dayNumber, day, month, year);
        break;
    }
}

int CCmnDate::DayMonthYearToDayNumber(int calendar, int day, int month, int year)
{
    // Day or month 0 would make a range, so only single days convert; a refused date also gives 0.
    // A Gregorian or Julian day past the month's end rolls into the next month.
    if (day == 0 || month == 0)
        return 0;
    CCmnDate date;
    return date.SetFromCalendarDayMonthYear(calendar, day, month, year) ? date.m_nFirst : 0;
}

int CCmnDate::FirstYear(int calendar) const
{
    int d = 0, m = 0, y = 0;
    // An empty date gives year 0.
    if (!IsEmpty())
        DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    return y;
}

int CCmnDate::LastYear(int calendar) const
{
    int d = 0, m = 0, y = 0;
    if (!IsEmpty())
        DayNumberToDayMonthYear(calendar, LastDayNumber(), d, m, y);
    return y;
}

int CCmnDate::FirstMonth(int calendar) const
{
    int d = 0, m = 0, y = 0;
    // Months are read only when the range spans under 100 days; otherwise 0.
    if (IsMonthPrecise())
        DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    return m;
}

int CCmnDate::LastMonth(int calendar) const
{
    int d = 0, m = 0, y = 0;
    if (IsMonthPrecise())
        DayNumberToDayMonthYear(calendar, LastDayNumber(), d, m, y);
    return m;
}

int CCmnDate::FirstDay(int calendar) const
{
    int d = 0, m = 0, y = 0;
    // Days are read only for a single day, which is why LastDay can return FirstDay.
    if (IsSingleDay())
        DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    return d;
}

int CCmnDate::LastDay(int calendar) const
{
    return FirstDay(calendar);
}

void CCmnDate::SetCalendar(int code)
{
    // Keeps the last day number and replaces only the top four bits; the code is taken modulo 16.
    m_nSecond = (m_nSecond & ~kCalendarMask) | (quint32(code & 0xF) << 28);
}

int CCmnDate::SpanInDays() const
{
    // A single day spans 0.
    return IsEmpty() ? 0 : LastDayNumber() - m_nFirst;
}

bool CCmnDate::IsSingleDay() const
{
    return !IsEmpty() && m_nFirst == LastDayNumber();
}

bool CCmnDate::IsMonthPrecise() const
{
    return !IsEmpty() && SpanInDays() < 100;
}

int CCmnDate::DaysUntil(CCmnDate const& other) const
{
    if (IsEmpty() || other.IsEmpty())
        return -1;
    // Days from this date's end to the other's start; negative when they overlap or the other
    // comes first, and -1 when either is empty.
    return other.m_nFirst - LastDayNumber();
}

void CCmnDate::AddDays(int n)
{
    if (IsEmpty())
        return;
    // Unchecked by design; callers keep the result within the day number range.
    m_nFirst = qint32(qint64(m_nFirst) + n);
    // The last day number is shifted and masked to its field so the calendar bits stay as they
    // were.
    const quint32 last = quint32(qint64(LastDayNumber()) + n) & quint32(MaxDayNumber);
    m_nSecond = (m_nSecond & kCalendarMask) | last;
}

void CCmnDate::AddMonths(int n)
{
    // 12 months give 5844 / 16 = 365 days, and -1 month gives -30.
    AddDays(int(qint64(n) * 487 / 16)); // 30.4375 days, truncated toward zero
}

void CCmnDate::AddYears(int n)
{
    // 4 years give exactly 1461 days.
    AddDays(int(qint64(n) * 1461 / 4)); // 365.25 days, truncated toward zero
}

void CCmnDate::ToWholeMonth()
{
    if (IsEmpty())
        return;
    const int calendar = Calendar();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    // Rebuilt from the first day's month in the date's own calendar; a refusal leaves the date
    // empty.
    SetFromCalendarDayMonthYear(calendar, 0, m, y);
}

void CCmnDate::ToWholeYear()
{
    if (IsEmpty())
        return;
    const int calendar = Calendar();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    SetFromCalendarDayMonthYear(calendar, 0, 0, y);
}

void CCmnDate::Normalize()
{
    const quint32 calendar = m_nSecond & kCalendarMask;
    const quint32 last = m_nSecond & quint32(MaxDayNumber);
    // A 0 at either end empties the date but keeps its calendar code; ends given in reverse are
    // swapped.
    if (m_nFirst == 0 || last == 0) {
        m_nFirst = 0;
        m_nSecond = calendar;
    } else if (quint32(m_nFirst) > last) {
        m_nSecond = calendar | (quint32(m_nFirst) & quint32(MaxDayNumber));
        m_nFirst = qint32(last);
    }
}

CCmnDate CCmnDate::PeriodStart(int period) const
{
    CCmnDate result;
    if (IsEmpty())
        return result;
    const int calendar = Calendar();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    // Day and month go to 0 above month periods, so the result is the whole first year or month of
    // the period: 15 May 1987 with Decade gives all of 1980, with Quarter all of April 1987.
    CmnRoundToPeriodStart(period, d, m, y);
    result.SetFromCalendarDayMonthYear(calendar, d, m, y);
    return result;
}

CCmnDate CCmnDate::NextPeriodStart(int period) const
{
    CCmnDate result;
    if (IsEmpty())
        return result;
    const int calendar = Calendar();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    d = 0;
    switch (period) {
    case CmnDatePeriod_Century:
        // 1987 with Century gives 2000; a Quarter from month 5 gives 5 - 1 + 3 = 7.
        y = y - y % 100 + 100;
        break;
    case CmnDatePeriod_Decade:
        y = y - y % 10 + 10;
        break;
    case CmnDatePeriod_HalfDecade:
        y = y - y % 5 + 5;
        break;
    case CmnDatePeriod_Year:
        y += 1;
        break;
    case CmnDatePeriod_Quarter:
        m = m - (m - 1) % 3 + 3;
        break;
    case CmnDatePeriod_Month:
        m += 1;
        break;
    default:
        break;
    }
    if (period != CmnDatePeriod_Quarter && period != CmnDatePeriod_Month)
        m = 0;
    else if (m >= 13) {
        m = 1;
        y += 1;
    }
    result.SetFromCalendarDayMonthYear(calendar, d, m, y);
    return result;
}

double CCmnDate::DecimalYear() const
{
    if (IsEmpty())
        return 0.0;
    const int calendar = Calendar();
    // The range's middle day, rounded down, decides both the year and the fraction.
    const quint32 mid = (quint32(m_nFirst) + quint32(LastDayNumber())) / 2;
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, int(mid), d, m, y);
    const int j0 = DayMonthYearToDayNumber(calendar, 1, 1, y);
    // There is no year 0: the year after 1 B.C. is A.D. 1.
    const int j1 = DayMonthYearToDayNumber(calendar, 1, 1, y == -1 ? 1 : y + 1);
    if (j1 == j0)
        return 0.0;
    // Fraction of the year gone by that day: 73 days after 1 January in a 365-day year gives year
    // + 0.2. If both conversions are refused, both ends are 0 and the result is 0.0.
    return y + double(qint64(mid) - j0) / double(j1 - j0);
}

bool CCmnDate::operator<(CCmnDate const& other) const
{
    // Empty dates sort after all others and no empty date is less than another; otherwise by first
    // day, then by last.
    if (IsEmpty())
        return false;
    if (other.IsEmpty())
        return true;
    if (m_nFirst != other.m_nFirst)
        return quint32(m_nFirst) < quint32(other.m_nFirst);
    return LastDayNumber() < other.LastDayNumber();
}

bool CCmnDate::operator==(CCmnDate const& other) const
{
    // Two empty dates are equal; an empty date never equals a non-empty one.
    if (IsEmpty() || other.IsEmpty())
        return IsEmpty() == other.IsEmpty();
    return m_nFirst == other.m_nFirst && LastDayNumber() == other.LastDayNumber();
}

void CmnRoundToPeriodStart(int period, int& day, int& month, int& year)
{
    // The day always becomes 0 and the month too, except for quarters and months, so the values
    // name a whole year or month. Division truncates toward zero, so -157 with Decade gives -150.
    day = 0;
    if (period != CmnDatePeriod_Quarter && period != CmnDatePeriod_Month)
        month = 0;
    switch (period) {
    case CmnDatePeriod_Century:
        year = (year / 100) * 100;
        break;
    case CmnDatePeriod_Decade:
        year = (year / 10) * 10;
        break;
    case CmnDatePeriod_HalfDecade:
        year = (year / 5) * 5;
        break;
    case CmnDatePeriod_Quarter:
        month = month - (month - 1) % 3;
        break;
    default:
        break;
    }
}

void CmnAdvancePeriod(int period, int& month, int& year)
{
    // Only month and year move; any month of 13 or more becomes January of the next year.
    switch (period) {
    case CmnDatePeriod_Century:
        year += 100;
        break;
    case CmnDatePeriod_Decade:
        year += 10;
        break;
    case CmnDatePeriod_HalfDecade:
        year += 5;
        break;
    case CmnDatePeriod_Year:
        year += 1;
        break;
    case CmnDatePeriod_Quarter:
    case CmnDatePeriod_Month:
        month += period == CmnDatePeriod_Quarter ? 3 : 1;
        if (month >= 13) {
            month = 1;
            year += 1;
        }
        break;
    default:
        break;
    }
}

int CmnPeriodUnitsToDays(int unit, int count)
{
    // Unit 1 scales by 1461 / 48 = 30.4375 days, the AddMonths rate, unit 2 by 365.25 as in
    // AddYears, and any other unit is already days: 3 in unit 1 give 4383 / 48 = 91.
    if (unit == 1)
        return int(qint64(count) * 1461 / 48);
    if (unit == 2)
        return int(qint64(count) * 1461 / 4);
    return count;
}

void CmnGregorianFromDayNumber(int dayNumber, int& day, int& month, int& year)
{
    day = month = year = 0;
    if (!IsValidDayNumber(dayNumber))
        return;
    // Inverse of GregorianJdn with March-based years. For 2451545: t 9934359, c 67, r 145863, d
    // 99, h 1532, so day 1; h above 1529 means January or February, giving month 1 and year 6800 -
    // 4800 = 2000.
    const int t = 4 * dayNumber + 128179;
    const int c = t / 146097;
    int r = t % 146097;
    r = 4 * (r / 4) + 3;
    const int d = r / 1461;
    const int h = 5 * ((r % 1461) / 4) + 2;
    day = (h % 153) / 5 + 1;
    int y = 0;
    if (h > 1529) {
        month = h / 153 - 9;
        y = 100 * c + d + 1;
    } else {
        month = h / 153 + 3;
        y = 100 * c + d;
    }
    year = WrittenYear(y - 4800);
}

void CmnJulianFromDayNumber(int dayNumber, int& day, int& month, int& year)
{
    day = month = year = 0;
    if (!IsValidDayNumber(dayNumber))
        return;
    // The same March-based inverse without the century step.
    const int t = 4 * dayNumber + 128331;
    int q = t / 1461;
    const int h = 5 * ((t % 1461) / 4) + 2;
    day = (h % 153) / 5 + 1;
    if (h > 1529) {
        month = h / 153 - 9;
        q += 1;
    } else {
        month = h / 153 + 3;
    }
    year = WrittenYear(q - 4800);
}

void CmnFrenchFromDayNumber(int dayNumber, int& day, int& month, int& year)
{
    day = month = year = 0;
    // Only the day numbers of French years 1 to 14 are read; others give zeros.
    if (dayNumber < 2375840 || dayNumber > 2380952)
        return;
    // After the shift a year spans 1461 / 4 days and a month 120 / 4: 2375840 gives t 1463, year
    // 1, month 1, day 1, and 2376204 gives year 1, month 13, day 5.
    const int t = 4 * dayNumber - 9501897;
    year = t / 1461;
    const int r = t % 1461;
    month = r / 120 + 1;
    day = (r / 4) % 30 + 1;
}

int CmnGregorianDayNumber(int day, int month, int year)
{
    // 0 when day or month is 0 or the date is refused, as in DayMonthYearToDayNumber.
    return CCmnDate::DayMonthYearToDayNumber(CmnCalendar_Gregorian, day, month, year);
}

int CmnJulianDayNumber(int day, int month, int year)
{
    return CCmnDate::DayMonthYearToDayNumber(CmnCalendar_Julian, day, month, year);
}

int CmnFrenchDayNumber(int day, int month, int year)
{
    return CCmnDate::DayMonthYearToDayNumber(CmnCalendar_French, day, month, year);
}

int CmnGregorianDaysInMonth(int month, int year)
{
    return DaysInMonth(month, IsGregorianLeap(year));
}

int CmnJulianDaysInMonth(int month, int year)
{
    return DaysInMonth(month, IsJulianLeap(year));
}

int CmnFrenchDaysInMonth(int month, int year)
{
    if (month >= 1 && month <= 12)
        return 30;
    if (month == 13)
        return (year + 1) % 4 == 0 ? 6 : 5;
    return 0;
}
