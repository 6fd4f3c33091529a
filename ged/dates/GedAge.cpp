/*
 * Turns AGE text into a kind and one packed count, and writes it back as short text. The three
 * keywords set fixed values. Any other text is split at blanks, and each of up to three parts, a
 * count ending in a unit letter, gives its count to ReadCount and its letter to a unit string that
 * picks the kind. Format takes the packed count apart with the same divisors the constructor packs
 * it with.
 */
#include "ged/dates/GedAge.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtml.h"

#include <QStringList>

#include <limits>

namespace {

// A count of an age part: junk reads as 0, but a negative count or one too
// large for an int makes the whole age unreadable.
int ReadCount(QStringRef const& text, bool& unreadable)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok) {
        // Only a non-empty run of digits can still fail here, by overflowing qint64. That is a
        // count too large rather than junk, so it makes the age unreadable, while "3x" just reads
        // as 0.
        bool digits = !text.isEmpty();
        for (QChar c : text)
            digits = digits && c.isDigit();
        unreadable = unreadable || digits;
        return 0;
    }
    // A count that fits qint64 but not an int, such as 3000000000, is refused as well.
    if (value < 0 || value > std::numeric_limits<int>::max()) {
        unreadable = true;
        return 0;
    }
    return int(value);
}

} // namespace

CGedAge::CGedAge(QString const& text)
{
    const QString upper = text.toUpper();
    if (upper == QLatin1String("STILLBORN")) {
        m_nKind = GedAgeKind_Stillborn;
        return;
    }
    if (upper == QLatin1String("INFANT")) {
        // Packed, this is 1 year, 0 months and 0 days; CHILD below is 8 years.
        m_nValue = 100000;
        m_nKind = GedAgeKind_Infant;
        return;
    }
    if (upper == QLatin1String("CHILD")) {
        m_nValue = 800000;
        m_nKind = GedAgeKind_Child;
        return;
    }
    const QStringList parts = upper.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Parts after the third are ignored.
    const int count = qMin(parts.size(), 3);
    if (count == 0)
        return;
    QString units;
    int numbers[3] = { 0, 0, 0 };
    bool unreadable = false;
    for (int i = 0; i < count; ++i) {
        QString const& part = parts.at(i);
        if (part.size() == 1)
            return;
        if (count == 1 && part.back().isDigit()) {
            // A bare number is years.
            units = QStringLiteral("Y");
            numbers[0] = ReadCount(QStringRef(&part), unreadable);
        } else {
            // The last character is the unit and the rest is its count: "5Y 3M" gives units "YM"
            // with counts 5 and 3.
            units += part.back();
            numbers[i] = ReadCount(part.leftRef(part.size() - 1), unreadable);
        }
    }
    // One unreadable count drops the whole age, leaving value 0 and kind 0.
    if (unreadable)
        return;

    int years = 0, months = 0, days = 0;
    int kind = GedAgeKind_None;
    // The unit letters must come in this exact order: "3M 5Y" gives "MY", which matches nothing
    // and leaves the age unread.
    if (units == QLatin1String("Y")) {
        kind = GedAgeKind_Years;
        years = numbers[0];
    } else if (units == QLatin1String("M")) {
        kind = GedAgeKind_Months;
        months = numbers[0];
    } else if (units == QLatin1String("D")) {
        kind = GedAgeKind_Days;
        days = numbers[0];
    } else if (units == QLatin1String("YM")) {
        kind = GedAgeKind_YearsMonths;
        years = numbers[0];
        months = numbers[1];
    } else if (units == QLatin1String("YD")) {
        kind = GedAgeKind_YearsDays;
        years = numbers[0];
        days = numbers[1];
    } else if (units == QLatin1String("MD")) {
        kind = GedAgeKind_MonthsDays;
        months = numbers[0];
        days = numbers[1];
    } else if (units == QLatin1String("YMD")) {
        kind = GedAgeKind_YearsMonthsDays;
        years = numbers[0];
        months = numbers[1];
        days = numbers[2];
    }
    // Months and days have two and three places in the packed value; years
    // may only go as far as the int holds.
    const qint64 value = qint64(years) * 100000 + months * 1000 + days;
    // For "2Y 11M 5D" the value is 2*100000 + 11*1000 + 5 = 211005. A count of 100 months would
    // spill into the years places, and 21475 years or more pass the int limit.
    if (kind == GedAgeKind_None || months >= 100 || days >= 1000 || value > std::numeric_limits<int>::max())
        return;
    m_nValue = int(value);
    m_nKind = kind;
}

QString CGedAge::Format() const
{
    // 211005 comes apart as years 2, months 11 and days 5; each kind then shows only the parts it
    // named.
    const QString years = CmnNumberText(m_nValue / 100000);
    const QString months = CmnNumberText((m_nValue / 1000) % 100);
    const QString days = CmnNumberText(m_nValue % 1000);
    switch (m_nKind) {
    case GedAgeKind_YearsMonthsDays:
        return QStringLiteral("%1y %2m %3d").arg(years, months, days);
    case GedAgeKind_Years:
        return QStringLiteral("%1y").arg(years);
    case GedAgeKind_Months:
        return QStringLiteral("%1m").arg(months);
    case GedAgeKind_Days:
        return QStringLiteral("%1d").arg(days);
    case GedAgeKind_YearsMonths:
        return QStringLiteral("%1y %2m").arg(years, months);
    case GedAgeKind_YearsDays:
        return QStringLiteral("%1y %2d").arg(years, days);
    case GedAgeKind_MonthsDays:
        return QStringLiteral("%1m %2d").arg(months, days);
    case GedAgeKind_Child:
        return QStringLiteral("CHILD");
    case GedAgeKind_Infant:
        return QStringLiteral("INFANT");
    case GedAgeKind_Stillborn:
        return QStringLiteral("STILLBORN");
    default:
        // Kind 0 and any code outside the enum.
        return QStringLiteral("??");
    }
}

CCmnHtml CGedAge::FormatHTML() const
{
    return CCmnHtml::FromText(Format());
}
