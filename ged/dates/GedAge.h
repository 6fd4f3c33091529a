#pragma once

// The age of a person at an event, as an AGE line gives it.

#include <QString>

class CCmnHtml;

// Which parts the age text gave.
enum EGedAgeKind : int {
    GedAgeKind_None = 0,
    GedAgeKind_YearsMonthsDays = 1,
    GedAgeKind_Years = 2,
    GedAgeKind_Months = 3,
    GedAgeKind_Days = 4,
    GedAgeKind_YearsMonths = 5,
    GedAgeKind_YearsDays = 6,
    GedAgeKind_MonthsDays = 7,
    GedAgeKind_Child = 8,
    GedAgeKind_Infant = 9,
    GedAgeKind_Stillborn = 10
};

class CGedAge
{
public:
    CGedAge() = default;
    // Reads a trimmed AGE value; an unreadable one is value 0, kind 0.
    explicit CGedAge(QString const& text);

    QString Format() const;
    CCmnHtml FormatHTML() const;

    int m_nValue = 0; // years * 100000 + months * 1000 + days
    int m_nKind = GedAgeKind_None;
};
