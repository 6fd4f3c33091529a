/*
 * Converts between Hebrew dates and Julian day numbers by counting time in parts from a first
 * molad. A year's place in the 19-year cycle gives the lunations before it, and so its molad of
 * Tishri; FirstDayFromMolad then applies the postponements to reach 1 Tishri. Forward conversion
 * measures a month from the 1 Tishri of its own year or of the next. Backward conversion searches
 * for a molad near the day and counts months back from the nearest 1 Tishri. Months run from 1
 * (Tishri) to 13 (Elul), with Nisan as 8.
 */
#include "cmn/dates/CmnHebrewCalendar.h"

#include <QtGlobal>

namespace {

const qint64 kPartsPerDay = 25920;
const qint64 kPartsPerLunation = 765433;
const qint64 kPartsPerCycle = 179876755;
const qint64 kFirstMolad = 31524;
const int kDayOffset = 347997;
const qint64 kNoon = 19440;
const qint64 kCommonYearLimit = 9924;
const qint64 kAfterLeapYearLimit = 16789;

// Day numbers of a date value fit in 28 bits; years past this one never do,
// and refusing them early keeps the int arithmetic below from overflowing.
const int kMaxDayNumber = 0x0FFFFFFF;
const int kMaxYear = 1000000;

const int kMonthsInYear[19] = { 12, 12, 13, 12, 12, 13, 12, 13, 12, 12, 13, 12, 12, 13, 12, 12, 13, 12, 13 };
// Running sums of kMonthsInYear: entry p counts the lunations in all places before p, for example
// 37 = 12 + 12 + 13 for place 3.
const int kLunationsBefore[19] = { 0, 12, 24, 37, 49, 61, 74, 86, 99, 111, 123, 136, 148, 160, 173, 185, 197, 210, 222 };

bool IsLeapPlace(int place)
{
    return kMonthsInYear[place] == 13;
}

// A common year follows a leap year at these places of the cycle.
bool FollowsLeapYear(int place)
{
    return IsLeapPlace(place == 0 ? 18 : place - 1);
}

void CycleMolad(qint64 cycle, qint64& moladDay, qint64& moladParts)
{
    const qint64 m = kFirstMolad + cycle * kPartsPerCycle;
    moladDay = m / kPartsPerDay;
    moladParts = m % kPartsPerDay;
}

void AddParts(qint64 parts, qint64& moladDay, qint64& moladParts)
{
    moladParts += parts;
    moladDay += moladParts / kPartsPerDay;
    moladParts %= kPartsPerDay;
}

// 1 Tishri (internal day) of the year with this place and molad.
qint64 FirstDayFromMolad(int place, qint64 moladDay, qint64 moladParts)
{
    qint64 first = moladDay;
    int w = int(moladDay % 7);
    // w is the internal day modulo 7. The first test delays 1 Tishri by a day when the molad is at
    // or after kNoon, or is past a limit on day 2 of a common year or on day 1 of a year after a
    // leap year. The second test then moves it off days 0, 3 and 5, so the two together can delay
    // it by two days.
    if (moladParts >= kNoon
        || (!IsLeapPlace(place) && w == 2 && moladParts >= kCommonYearLimit)
        || (FollowsLeapYear(place) && w == 1 && moladParts >= kAfterLeapYearLimit)) {
        ++first;
        w = (w + 1) % 7;
    }
    if (w == 0 || w == 3 || w == 5)
        ++first;
    return first;
}

// 1 Tishri of the year after the one whose molad and place are given.
qint64 NextYearFirstDay(int place, qint64 moladDay, qint64 moladParts)
{
    AddParts(kMonthsInYear[place] * kPartsPerLunation, moladDay, moladParts);
    return FirstDayFromMolad((place + 1) % 19, moladDay, moladParts);
}

void YearStart64(int year, int& cycle, int& place, qint64& moladDay, qint64& moladParts, qint64& tishri1)
{
    cycle = (year - 1) / 19;
    place = (year - 1) % 19;
    CycleMolad(cycle, moladDay, moladParts);
    AddParts(kLunationsBefore[place] * kPartsPerLunation, moladDay, moladParts);
    tishri1 = FirstDayFromMolad(place, moladDay, moladParts);
}

void MoladBefore64(qint64 day, int& cycle, int& place, qint64& moladDay, qint64& moladParts)
{
    // This is a first guess at the cycle. The loops then move up by whole cycles while the molad
    // lies more than 6630 days before the day, and by single years while it lies at least 74 days
    // before the day, stopping at place 18.
    qint64 c = (day + 310) / 6940;
    CycleMolad(c, moladDay, moladParts);
    while (moladDay < day - 6630) {
        ++c;
        AddParts(kPartsPerCycle, moladDay, moladParts);
    }
    int p = 0;
    while (p < 18 && moladDay <= day - 74) {
        AddParts(kMonthsInYear[p] * kPartsPerLunation, moladDay, moladParts);
        ++p;
    }
    cycle = int(c);
    place = p;
}

} // namespace

bool CmnHebrewIsLeapYear(int year)
{
    return year >= 1 && IsLeapPlace((year - 1) % 19);
}

void CmnHebrewYearStart(int year, int& cycle, int& yearInCycle, long& moladDay, long& moladParts, int& tishri1)
{
    qint64 d = 0, p = 0, t = 0;
    YearStart64(qBound(1, year, kMaxYear), cycle, yearInCycle, d, p, t);
    moladDay = long(d);
    moladParts = long(p);
    tishri1 = int(t);
}

void CmnHebrewMoladBefore(long day, int& cycle, int& yearInCycle, long& moladDay, long& moladParts)
{
    qint64 d = 0, p = 0;
    MoladBefore64(qMax<qint64>(day, 0), cycle, yearInCycle, d, p);
    moladDay = long(d);
    moladParts = long(p);
}

int CmnHebrewToDayNumber(int day, int month, int year)
{
    if (year < 1 || year > kMaxYear || day < 1 || day > 30 || month < 1 || month > 13)
        return 0;
    int cycle = 0, place = 0;
    qint64 moladDay = 0, moladParts = 0, t = 0;
    YearStart64(year, cycle, place, moladDay, moladParts, t);
    qint64 result = 0;
    if (month == 1) {
        result = t + day - 1;
    } else if (month == 2) {
        result = t + day + 29;
    } else if (month == 3) {
        // Kislev follows Cheshvan, which has 30 days only in years of 355 or 385 days: Kislev 1 is
        // then t + 60, otherwise t + 59.
        const qint64 next = NextYearFirstDay(place, moladDay, moladParts);
        const qint64 length = next - t;
        result = (length == 355 || length == 385) ? t + day + 59 : t + day + 58;
    } else {
        int nextCycle = 0, nextPlace = 0;
        qint64 nd = 0, np = 0, next = 0;
        YearStart64(year + 1, nextCycle, nextPlace, nd, np, next);
        if (month <= 6) {
            // Counted back from the next 1 Tishri, these months need no Cheshvan or Kislev length.
            // Month 6 day 1 is next - 236 in a leap year and next - 206 in a common year, because
            // in a leap year months 6 and 7 span 30 + 29 days before Nisan, which starts at next -
            // 177.
            const int a = CmnHebrewIsLeapYear(year) ? 59 : 29;
            static const int kBack[3] = { 237, 208, 178 };
            result = next + day - a - kBack[month - 4];
        } else {
            static const int kBack[7] = { 207, 178, 148, 119, 89, 60, 30 };
            result = next + day - kBack[month - 7];
        }
    }
    result += kDayOffset;
    if (result < 1 || result > kMaxDayNumber)
        return 0;
    return int(result);
}

void CmnDayNumberToHebrew(int dayNumber, int& day, int& month, int& year)
{
    day = month = year = 0;
    if (dayNumber <= kDayOffset)
        return;
    const qint64 i = qint64(dayNumber) - kDayOffset;
    int cycle = 0, place = 0;
    qint64 moladDay = 0, moladParts = 0;
    MoladBefore64(i, cycle, place, moladDay, moladParts);
    qint64 t = FirstDayFromMolad(place, moladDay, moladParts);
    qint64 next = 0;

    // The day is on or after t, in year 19 * cycle + place + 1. Tishri has 30 days and Cheshvan at
    // least 29, so the first 59 days need no year length.
    if (i >= t) {
        year = 19 * cycle + place + 1;
        if (i < t + 30) {
            month = 1;
            day = int(i - t + 1);
            return;
        }
        if (i < t + 59) {
            month = 2;
            day = int(i - t - 29);
            return;
        }
        next = NextYearFirstDay(place, moladDay, moladParts);
    } else {
        // Before t, the day belongs to the previous year; at place 0 that year is 19 * cycle, the
        // last year of the previous cycle.
        year = 19 * cycle + place;
        if (i >= t - 177) {
            // Nisan to Elul: counted back from the next 1 Tishri.
            static const int kStart[6] = { 30, 60, 89, 119, 148, 178 };
            for (int k = 0; k < 6; ++k) {
                if (k == 5 || i > t - kStart[k]) {
                    month = 13 - k;
                    day = int(i - t + kStart[k]);
                    return;
                }
            }
        }
        // d is 1 on t - 206. In a leap year, months 7 and 6 (29 and 30 days) come here; in a
        // common year only month 6 does. Months 5 and 4 follow, with 30 and 29 days.
        qint64 d = i - t + 207;
        const bool leap = CmnHebrewIsLeapYear(year);
        if (leap) {
            if (d > 0) {
                month = 7;
                day = int(d);
                return;
            }
            d += 30;
            if (d > 0) {
                month = 6;
                day = int(d);
                return;
            }
        } else if (d > 0) {
            month = 6;
            day = int(d);
            return;
        }
        d += 30;
        if (d > 0) {
            month = 5;
            day = int(d);
            return;
        }
        d += 29;
        if (d > 0) {
            month = 4;
            day = int(d);
            return;
        }
        // Cheshvan or Kislev: measure the year from its own 1 Tishri.
        next = t;
        // The former t becomes the end of the year. A search from 365 days before its molad yields
        // the molad from which t is recomputed.
        MoladBefore64(moladDay - 365, cycle, place, moladDay, moladParts);
        t = FirstDayFromMolad(place, moladDay, moladParts);
    }

    const qint64 length = next - t;
    const qint64 d = i - t - 29;
    // Example: in a year of 355 days Cheshvan has 30 days, so i = t + 59 gives d = 30, which is
    // Cheshvan 30; in a year of 354 days the same day is Kislev 1.
    const qint64 longCheshvan = (length == 355 || length == 385) ? 30 : 29;
    if (d <= longCheshvan) {
        month = 2;
        day = int(d);
    } else {
        month = 3;
        day = int(d - longCheshvan);
    }
}
