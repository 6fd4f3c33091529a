#pragma once

// Month names of the four calendars, day and year tokens and the year text
// shared by the GEDCOM date form and the display patterns.

#include <QString>
#include <QStringList>

// Month from an upper-case name; 0 when it is none. Without exact only the
// first three (French: four) letters count.
int CmnGregorianMonthFromName(QString const& name, bool exact, bool longName);
int CmnJulianMonthFromName(QString const& name, bool exact, bool longName);
int CmnFrenchMonthFromName(QString const& name, bool exact, bool longName);
int CmnHebrewMonthFromName(QString const& name, bool longName);

// Display names: "" for month 0, "?" outside the calendar's months.
void CmnMonthNames(int calendar, int month, QString& shortName, QString& longName);
QString CmnGregorianMonthName(int month, bool longName);
QString CmnJulianMonthName(int month, bool longName);
QString CmnFrenchMonthName(int month, bool longName);
QString CmnHebrewMonthName(int month, bool longName);

// Day 1..31 of a one- or two-digit token, else 0.
int CmnDayFromToken(QString const& token);
// Year of a year token, 0 when the token is none; negative for B.C.
int CmnGregorianYearFromToken(QString const& token, bool* dualYear);
int CmnYearFromToken(QString const& token);
int CmnFrenchYearFromToken(QString const& token);
int CmnHebrewYearFromToken(QString const& token);

// Year as text with 4 or 2 digits, the dual form (1699/00) or a B.C. suffix.
QString CmnYearText(int year, int digits, bool dualYear);

// Upper-cased text split at blanks, empty parts dropped.
QStringList CmnGedcomDateTokens(QString const& text);
