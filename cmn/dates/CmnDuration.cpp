/*
 * Packs a duration into one 32-bit word of years, months and days, and converts it to and from day
 * counts, date pairs and short texts. Day arithmetic counts each month as 30 days and each year as
 * 360, so FromDays(n).Days() gives back n for every n from 0 up to the saturation limit. Only
 * Between uses real month lengths, and only to borrow days. The value 255 (255 days and nothing
 * else) marks an undetermined duration: Days turns it into 0, ToText into an empty text, and Mean
 * passes it on.
 */
#include "cmn/dates/CmnDuration.h"

#include "cmn/core/CmnText.h"
#include "cmn/dates/CmnDate.h"

namespace {

// FromDays saturates from here on, since 32767 years fill the 15-bit year field: (32767 + 1) * 360
// = 11,796,480 days.
const qint64 kLargestDays = qint64(CCmnDuration::MaxYears + 1) * 360;

// Month lengths for borrowing days, by the Gregorian rule in every calendar.
int BorrowMonthLength(int month, int year)
{
    static const int kDays[12] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    if (month < 1 || month > 12)
        return 0;
    if (month == 2 && (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)))
        return 29;
    return kDays[month - 1];
}

} // namespace

// Years go to bits 16 to 30, months to bits 8 to 15 and days to bits 0 to 7, so (2, 3, 4) packs to
// 0x00020304.
CCmnDuration::CCmnDuration(int years, int months, int days)
    : m_nValue((quint32(years) & 0x7FFF) << 16 | (quint32(months) & 0xFF) << 8 | (quint32(days) & 0xFF))
{
}

int CCmnDuration::Days() const
{
    if (IsUndetermined())
        return 0;
    return YearsPart() * 360 + MonthsPart() * 30 + DaysPart();
}

CCmnDuration CCmnDuration::FromDays(int days)
{
    return FromDays(qint64(days));
}

CCmnDuration CCmnDuration::FromDays(qint64 days)
{
    if (days < 0)
        return CCmnDuration();
    if (days >= kLargestDays)
        return CCmnDuration(MaxYears, 11, 29);
    // Example: 423 days gives 423 / 360 = 1 year, (423 / 30) % 12 = 2 months and 423 % 30 = 3
    // days, which Days turns back into 423. The day part stays below 30, so this line never yields
    // the undetermined value.
    return CCmnDuration(int(days / 360), int((days / 30) % 12), int(days % 30));
}

CCmnDuration CCmnDuration::Mean(CCmnDuration a, CCmnDuration b)
{
    if (a.IsUndetermined() || b.IsUndetermined())
        return CCmnDuration();
    return FromDays((qint64(a.Days()) + b.Days()) / 2);
}

CCmnDuration CCmnDuration::Between(CCmnDate const& a, CCmnDate const& b)
{
    if (a.IsEmpty() || b.IsEmpty())
        return CCmnDuration();
    // The earlier date is the one with the lower first day number, compared as unsigned; when both
    // start on the same day, it is the one that ends first.
    const bool aFirst = quint32(a.FirstDayNumber()) != quint32(b.FirstDayNumber())
                            ? quint32(a.FirstDayNumber()) < quint32(b.FirstDayNumber())
                            : a.LastDayNumber() <= b.LastDayNumber();
    CCmnDate const& early = aFirst ? a : b;
    CCmnDate const& late = aFirst ? b : a;
    const int calendar = early.Calendar();
    int d1 = 0, m1 = 0, y1 = 0, d2 = 0, m2 = 0, y2 = 0;
    CCmnDate::DayNumberToDayMonthYear(calendar, early.FirstDayNumber(), d1, m1, y1);
    CCmnDate::DayNumberToDayMonthYear(calendar, late.LastDayNumber(), d2, m2, y2);

    int years = y2 - y1;
    int months = 0;
    int days = 0;
    // If either end spans more than one day, the day part stays 0. Months are counted only when
    // both spans are at most 99 days; otherwise only whole years remain.
    if (!early.IsSingleDay() || !late.IsSingleDay()) {
        if (early.SpanInDays() <= 99 && late.SpanInDays() <= 99) {
            months = m2 - m1;
            if (months < 0) {
                months += 12;
                years -= 1;
            }
        }
    } else {
        // Example: 31 January 2020 to 1 March 2020 gives days 1 - 31 = -30, plus 31 for January =
        // 1 with a borrow, then months 3 - 1 - 1 = 1 and years 0, so 1m 1d. The borrowed length is
        // always that of the earlier date's month.
        days = d2 - d1;
        int borrow = 0;
        if (days < 0) {
            days += BorrowMonthLength(m1, y1);
            borrow = 1;
        }
        months = m2 - m1 - borrow;
        borrow = 0;
        if (months < 0) {
            months += 12;
            borrow = 1;
        }
        years -= borrow;
    }
    if (years < 0 || months < 0 || days < 0)
        return CCmnDuration();
    // Far beyond any life span; kept at the largest duration, as FromDays does.
    if (years > MaxYears)
        return CCmnDuration(MaxYears, 11, 29);
    return CCmnDuration(years, months, days);
}

QString CCmnDuration::ToText(ECmnDatePrecision precision) const
{
    if (IsUndetermined())
        return QString();
    QString text;
    auto add = [&text](int count, char unit) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += CmnNumberText(count) + QLatin1Char(unit);
    };
    if (YearsPart() > 0)
        add(YearsPart(), 'y');
    if (precision != CmnDatePrecision_Years && MonthsPart() > 0)
        add(MonthsPart(), 'm');
    if (precision == CmnDatePrecision_YearsMonthsDays && DaysPart() > 0)
        add(DaysPart(), 'd');
    // Nonzero parts hidden by the precision still give a text: 0y 0m 5d at YearsMonths precision
    // reads "<1m". A zero duration gives an empty text.
    if (text.isEmpty() && (MonthsPart() != 0 || DaysPart() != 0))
        text = precision == CmnDatePrecision_Years ? QStringLiteral("<1y") : QStringLiteral("<1m");
    return text;
}

CCmnDuration CCmnDuration::FromText(QString const& text, ECmnDurationUnit defaultUnit)
{
    if (text.isEmpty())
        return CCmnDuration();
    int unit = defaultUnit;
    QStringRef number(&text);
    const QChar last = text.back();
    // Any trailing non-digit is cut from the number, but only Y, M or D (in either case) change
    // the unit: "12m" is 12 months, while "12x" is 12 in the default unit.
    if (!last.isDigit()) {
        const QChar upper = last.toUpper();
        if (upper == QLatin1Char('Y'))
            unit = CmnDurationUnit_Years;
        else if (upper == QLatin1Char('M'))
            unit = CmnDurationUnit_Months;
        else if (upper == QLatin1Char('D'))
            unit = CmnDurationUnit_Days;
        number = text.leftRef(text.size() - 1);
    }
    bool ok = false;
    const int count = number.toInt(&ok);
    // A count wider than its field would wrap round: it is no duration.
    const int largest = unit == CmnDurationUnit_Years ? MaxYears : 255;
    if (!ok || count < 0 || count > largest)
        return CCmnDuration();
    switch (unit) {
    case CmnDurationUnit_Years:
        return CCmnDuration(count, 0, 0);
    case CmnDurationUnit_Months:
        return CCmnDuration(0, count, 0);
    default:
        return CCmnDuration(0, 0, count);
    }
}
