#pragma once

// Arithmetic Hebrew calendar: the molad of Tishri counted in parts of an hour,
// the four postponement rules of 1 Tishri, and conversions to and from Julian
// day numbers. Internal day counts are Julian day numbers minus 347997.

// Julian day number of a Hebrew date; 0 for a year below 1, a day outside
// 1..30 or a month outside 1..13. Day 30 of a 29-day month is the next month's
// first day. 0 as well when the result would not fit a date value.
int CmnHebrewToDayNumber(int day, int month, int year);

// Hebrew date of a Julian day number; 0, 0, 0 up to day number 347997.
void CmnDayNumberToHebrew(int dayNumber, int& day, int& month, int& year);

// Cycle, place in the cycle, molad of Tishri and internal day of 1 Tishri;
// the year is taken between 1 and 1,000,000, far past any date value.
void CmnHebrewYearStart(int year, int& cycle, int& yearInCycle, long& moladDay, long& moladParts,
                        int& tishri1);

// Molad of Tishri of the year containing the internal day, or of the year after.
void CmnHebrewMoladBefore(long day, int& cycle, int& yearInCycle, long& moladDay, long& moladParts);

// True for a year of 13 months.
bool CmnHebrewIsLeapYear(int year);
