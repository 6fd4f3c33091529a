#pragma once

// The framework's calendar date: a range of Julian day numbers together with
// the calendar it was read in, so that dates of every calendar sort on one scale.

#include <QMetaType>
#include <QString>
#include <QStringList>

class CCmnDateTokens;
class QDataStream;

// Calendar code held in the top four bits of a date's second word.
enum ECmnCalendar : int {
    CmnCalendar_None = 0,
    CmnCalendar_Gregorian = 1,
    CmnCalendar_GregorianDual = 2,
    CmnCalendar_Hebrew = 3,
    CmnCalendar_French = 4,
    CmnCalendar_Julian = 5
};

// Periods by which dates are grouped. Like every code set here it has a
// fixed type, since stored or chosen codes may lie outside the set.
enum ECmnDatePeriod : int {
    CmnDatePeriod_Century = 0,
    CmnDatePeriod_Decade = 1,
    CmnDatePeriod_HalfDecade = 2,
    CmnDatePeriod_Year = 3,
    CmnDatePeriod_Quarter = 4,
    CmnDatePeriod_Month = 5
};

class CCmnDate
{
public:
    static const int MaxDayNumber = 0x0FFFFFFF;

    CCmnDate() = default;

    // Setters: each starts from the empty date and leaves it empty on failure.
    // Day 0 means the whole month, month 0 the whole year.
    bool SetFromDayMonthYear(int day, int month, int year, bool dualYear);
    bool SetFromJulianDayMonthYear(int day, int month, int year);
    bool SetFromFrenchDayMonthYear(int day, int month, int year);
    bool SetFromHebrewDayMonthYear(int day, int month, int year);
    bool SetFromCalendarDayMonthYear(int calendar, int day, int month, int year);
    static CCmnDate Today();

    static void DayNumberToDayMonthYear(int calendar, int dayNumber, int& day, int& month, int& year);
    static int DayMonthYearToDayNumber(int calendar, int day, int month, int year);

    bool IsEmpty() const { return m_nFirst == 0; }
    // Julian day numbers of the range's ends, without the calendar bits.
    int FirstDayNumber() const { return m_nFirst; }
    int LastDayNumber() const { return int(m_nSecond & MaxDayNumber); }
    // The two words as held; SetWords takes them unchecked (see Normalize).
    quint32 SecondWord() const { return m_nSecond; }
    void SetWords(int first, quint32 second)
    {
        m_nFirst = first;
        m_nSecond = second;
    }

    int FirstYear(int calendar) const;
    int LastYear(int calendar) const;
    int FirstMonth(int calendar) const;
    int LastMonth(int calendar) const;
    int FirstDay(int calendar) const;
    int LastDay(int calendar) const;
    int Calendar() const { return int(m_nSecond >> 28); }
    void SetCalendar(int code);
    int SpanInDays() const;
    bool IsSingleDay() const;
    bool IsMonthPrecise() const;
    int DaysUntil(CCmnDate const& other) const;

    void AddDays(int n);
    void AddMonths(int n);
    void AddYears(int n);
    void ToWholeMonth();
    void ToWholeYear();
    void Normalize();

    CCmnDate PeriodStart(int period) const;
    CCmnDate NextPeriodStart(int period) const;
    double DecimalYear() const;

    // GEDCOM text.
    static CCmnDate FromGedcomString(QString const& text);
    static CCmnDate FromGedcomTokens(QStringList const& tokens, int start, int* used);
    static CCmnDate FromGedcomTokens(CCmnDateTokens const& tokens, int start, int* used);
    static bool FromGedcomTokensGregorian(CCmnDate& date, QStringList const& tokens, int start, int* used);
    static bool FromGedcomTokensJulian(CCmnDate& date, QStringList const& tokens, int start, int* used);
    static bool FromGedcomTokensHebrew(CCmnDate& date, QStringList const& tokens, int start, int* used);
    static bool FromGedcomTokensFrench(CCmnDate& date, QStringList const& tokens, int start, int* used);
    QString ToGedcomString(int calendar) const;
    QString ToIsoString(int calendar) const;

    // Display patterns and typed input.
    QString Format(QString const& pattern, int calendar) const;
    QString FormatWithPreposition(QString const& pattern, int calendar) const;
    static QString FormatPlaceholder(QString const& pattern);
    static QStringList const& InputFormats();
    static QStringList const& OutputFormats();
    QString PeriodText(int period, int calendar) const;
    static CCmnDate FromUserString(QString const& text, QString const& pattern, int calendar);
    static CCmnDate MatchUserFormat(QString const& text, QString const& pattern, int calendar);

    // Stream form.
    void WriteToStream(QDataStream& stream) const;
    bool ReadFromStream(QDataStream& stream);

    // Empty dates last; others by first day, then last day; calendars ignored.
    bool operator<(CCmnDate const& other) const;
    bool operator==(CCmnDate const& other) const;
    bool operator!=(CCmnDate const& other) const { return !(*this == other); }

private:
    bool SetRange(qint64 first, qint64 last, int calendar);
    bool SetFromSolar(bool julian, int day, int month, int year, int calendar);

    qint32 m_nFirst = 0;
    quint32 m_nSecond = 0;
};

QDataStream& operator<<(QDataStream& stream, CCmnDate const& date);
QDataStream& operator>>(QDataStream& stream, CCmnDate& date);

Q_DECLARE_METATYPE(CCmnDate)

// Rounding and stepping of a plain day, month and year by an ECmnDatePeriod.
void CmnRoundToPeriodStart(int period, int& day, int& month, int& year);
void CmnAdvancePeriod(int period, int& month, int& year);
// Days in a count of ECmnDurationUnit units (months and years of 365.25 days a year).
int CmnPeriodUnitsToDays(int unit, int count);

// Single-calendar helpers.
void CmnGregorianFromDayNumber(int dayNumber, int& day, int& month, int& year);
void CmnJulianFromDayNumber(int dayNumber, int& day, int& month, int& year);
void CmnFrenchFromDayNumber(int dayNumber, int& day, int& month, int& year);
int CmnGregorianDayNumber(int day, int month, int year);
int CmnJulianDayNumber(int day, int month, int year);
int CmnFrenchDayNumber(int day, int month, int year);
int CmnGregorianDaysInMonth(int month, int year);
int CmnJulianDaysInMonth(int month, int year);
int CmnFrenchDaysInMonth(int month, int year);
