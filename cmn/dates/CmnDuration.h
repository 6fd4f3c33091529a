#pragma once

// A length of time in years, months and days, packed in one word, reckoned
// with months of 30 days and years of 360 days.

#include <QString>

class CCmnDate;

enum ECmnDurationUnit : int {
    CmnDurationUnit_Days = 0,
    CmnDurationUnit_Months = 1,
    CmnDurationUnit_Years = 2
};

// How much of a duration its text shows.
enum ECmnDatePrecision : int {
    CmnDatePrecision_YearsMonthsDays = 0,
    CmnDatePrecision_YearsMonths = 1,
    CmnDatePrecision_Years = 2
};

class CCmnDuration
{
public:
    static const quint32 Undetermined = 255; // 255 days, no months, no years
    static const int MaxYears = 32767;

    CCmnDuration() = default;
    // Fields beyond their width keep their low bits.
    CCmnDuration(int years, int months, int days);

    bool IsUndetermined() const { return m_nValue == Undetermined; }
    int YearsPart() const { return int((m_nValue >> 16) & 0x7FFF); }
    int MonthsPart() const { return int((m_nValue >> 8) & 0xFF); }
    int DaysPart() const { return int(m_nValue & 0xFF); }
    quint32 Value() const { return m_nValue; }

    // Length in days; 0 when undetermined.
    int Days() const;
    static CCmnDuration FromDays(int days);
    static CCmnDuration FromDays(qint64 days);
    static CCmnDuration Mean(CCmnDuration a, CCmnDuration b);
    // From the earlier to the later date, in either order.
    static CCmnDuration Between(CCmnDate const& a, CCmnDate const& b);

    QString ToText(ECmnDatePrecision precision) const;
    static CCmnDuration FromText(QString const& text, ECmnDurationUnit defaultUnit);

    bool operator==(CCmnDuration const& other) const { return m_nValue == other.m_nValue; }
    bool operator!=(CCmnDuration const& other) const { return m_nValue != other.m_nValue; }

private:
    quint32 m_nValue = Undetermined;
};
