#pragma once

// The value of a GEDCOM DATE line: a qualifier, one or two calendar dates and
// an optional date phrase, read from the line's text and written for display.

#include "cmn/dates/CmnDate.h"

#include <QString>

class CCmnHtml;

// What a DATE value says; the codes are stored and tested elsewhere.
enum EGedDateKind : int {
    GedDateKind_None = 0,
    GedDateKind_Plain = 1,
    GedDateKind_From = 2,
    GedDateKind_To = 3,
    GedDateKind_FromTo = 4,
    GedDateKind_Before = 5,
    GedDateKind_After = 6,
    GedDateKind_Between = 7,
    GedDateKind_About = 8,
    GedDateKind_Calculated = 9,
    GedDateKind_Estimated = 10,
    GedDateKind_Interpreted = 11,
    GedDateKind_Phrase = 12
};

class CGedDate
{
public:
    // Reads a trimmed DATE value; unreadable text leaves kind 0 and nothing else.
    void Parse(QString const& text);

    // Kinds 0 (no date) and 12 (phrase only) carry no date.
    bool HasDate() const { return m_nKind != GedDateKind_None && m_nKind != GedDateKind_Phrase; }

    QString Format(QString const& pattern, int calendar) const;
    QString FormatNarrative(QString const& pattern, int calendar) const;
    CCmnHtml FormatHTML(QString const& pattern, int calendar) const;
    // Dates in the fixed GEDCOM form, whatever the display pattern.
    QString FormatFixed(int calendar) const;

    CCmnDate m_date1;   // the date, or the earlier end of FROM-TO and BET-AND
    CCmnDate m_date2;   // the later end of FROM-TO and BET-AND
    int m_nKind = GedDateKind_None;
    QString m_strPhrase; // without its parentheses
};

// A GEDCOM date text kept only when it names one exact day.
CCmnDate GedExactDateFromString(QString const& text);
QString GedDateToString(CCmnDate const& date);
QString GedFormatDate(CCmnDate const& date, QString const& pattern, int calendar);
CCmnHtml GedFormatDateHTML(CCmnDate const& date, QString const& pattern, int calendar);
