/*
 * Turns dates into text by display patterns and reads typed text back by the same patterns.
 * Patterns hold letter tokens (d, dd, m, mm, mmm, mmmm, yy, yyyy), separators, and
 * square-bracketed optional parts that may nest. Output formats bracketed parts recursively, so an
 * optional part whose first field prints nothing vanishes together with its separator. Input
 * expands each bracket into variants with and without its content, then matches the text against
 * each variant chunk by chunk and keeps the first date that results.
 */
#include "cmn/dates/CmnDateFormat.h"

#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateGedcomText.h"

#include <QDate>

namespace {

QString TwoDigits(int n)
{
    return QString::number(n).rightJustified(2, QLatin1Char('0'));
}

bool IsAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits of any script count here, though the readers below accept ASCII digits only.
bool IsFieldChar(QChar c)
{
    return c.isLetter() || c.isDigit();
}

// Reads one digit, and a second when one follows; 0 when there is none.
int ReadOneOrTwoDigits(QString const& text, int& pos)
{
    // Returning 0 both for no digit and for "0" or "00" lets callers reject either case with one
    // check; pos moves past what was read.
    if (pos >= text.size() || !IsAsciiDigit(text.at(pos)))
        return 0;
    int value = text.at(pos++).unicode() - '0';
    if (pos < text.size() && IsAsciiDigit(text.at(pos)))
        value = value * 10 + (text.at(pos++).unicode() - '0');
    return value;
}

int CountDigits(QString const& text, int pos)
{
    int n = 0;
    while (pos + n < text.size() && IsAsciiDigit(text.at(pos + n)))
        ++n;
    return n;
}

int DigitsValue(QString const& text, int pos, int count)
{
    int value = 0;
    for (int i = 0; i < count; ++i)
        value = value * 10 + (text.at(pos + i).unicode() - '0');
    return value;
}

// Two-digit years up to this year's last two digits are this century's.
int WindowedYear(int yy)
{
    // If the current year ends in 30, then 30 gives 2030 and 31 gives 1931.
    return yy <= QDate::currentDate().year() % 100 ? 2000 + yy : 1900 + yy;
}

// Every calendar except French and Hebrew, Julian and dual Gregorian included, reads Gregorian
// month names.
int MonthFromWord(int calendar, QString const& word, bool longName)
{
    switch (calendar) {
    case CmnCalendar_French:
        return CmnFrenchMonthFromName(word, true, longName);
    case CmnCalendar_Hebrew:
        return CmnHebrewMonthFromName(word, longName);
    default:
        return CmnGregorianMonthFromName(word, true, longName);
    }
}

// Splits a bracket-free pattern into fields (letters and digits) and
// separators; separator runs lose doubled blanks, and before a field their
// outer blanks, a run of blanks alone standing as one blank.
QStringList SplitPattern(QString const& pattern)
{
    // Example: "mm / dd/yyyy" gives "mm", "/", "dd", "/", "yyyy"; "dd  mmm" gives "dd", " ",
    // "mmm", with the doubled blank collapsed as it is read and stored as one " ".
    QStringList chunks;
    QString field;
    QString separator;
    for (QChar c : pattern) {
        if (IsFieldChar(c)) {
            if (!separator.isEmpty()) {
                const QString trimmed = separator.trimmed();
                chunks << (trimmed.isEmpty() ? QStringLiteral(" ") : trimmed);
                separator.clear();
            }
            field += c;
        } else {
            if (!field.isEmpty()) {
                chunks << field;
                field.clear();
            }
            if (c != QLatin1Char(' ') || !separator.endsWith(QLatin1Char(' ')))
                separator += c;
        }
    }
    if (!field.isEmpty())
        chunks << field;
    else if (!separator.isEmpty())
        chunks << separator;
    return chunks;
}

} // namespace

// "d" and "dd" match case-sensitively and print only for a single day; month tokens match in any
// case and print only when the month is known; unknown tokens print nothing. An empty result is
// what lets an optional part collapse.
QString CmnFormatDateToken(QString const& token, int year, int month, int day, bool dual, bool monthKnown,
                           bool singleDay, QString const& shortName, QString const& longName)
{
    if (token == QLatin1String("d"))
        return singleDay ? QString::number(day) : QString();
    if (token == QLatin1String("dd"))
        return singleDay ? TwoDigits(day) : QString();
    auto is = [&token](const char* name) { return token.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("m"))
        return monthKnown ? QString::number(month) : QString();
    if (is("mm"))
        return monthKnown ? TwoDigits(month) : QString();
    if (is("mmm") || is("mmmm")) {
        if (!monthKnown)
            return QString();
        // Three letters pick the short name and four the long one; any spelling other than all
        // lower case, such as "MMM", upper-cases the name.
        const QString& name = token.size() == 3 ? shortName : longName;
        const bool lower = token == QLatin1String("mmm") || token == QLatin1String("mmmm");
        return lower ? name : name.toUpper();
    }
    if (is("yy"))
        return CmnYearText(year, 2, dual);
    if (is("yyyy"))
        return CmnYearText(year, 4, dual);
    return QString();
}

// Only the recursive call for a bracketed group sets firstToken. When that group's first token
// prints nothing, the separator after it and any further non-letters up to the next letter are
// dropped, while a later empty token keeps its separator. Example: "[mm/[dd/]]yyyy" for the whole
// year 1987 gives "" for "mm", drops "/", gives "" for the nested "dd/", and prints "1987".
QString CmnFormatDatePattern(QString const& pattern, int year, int month, int day, bool dual, bool monthKnown,
                             bool singleDay, QString const& shortName, QString const& longName,
                             bool inOptionalPart)
{
    QString result;
    QString token;
    QString group;
    int depth = 0;
    bool suppress = false;
    bool firstToken = inOptionalPart;
    auto tokenText = [&]() {
        const QString text = CmnFormatDateToken(token, year, month, day, dual, monthKnown, singleDay, shortName,
                                                longName);
        token.clear();
        return text;
    };
    for (QChar c : pattern) {
        if (depth == 0 && c == QLatin1Char('[')) {
            if (!token.isEmpty())
                result += tokenText();
            depth = 1;
        } else if (depth > 0) {
            if (c == QLatin1Char('[')) {
                ++depth;
                group += c;
            } else if (c == QLatin1Char(']')) {
                if (--depth == 0) {
                    result += CmnFormatDatePattern(group, year, month, day, dual, monthKnown, singleDay, shortName,
                                                   longName, true);
                    group.clear();
                } else {
                    group += c;
                }
            } else {
                group += c;
            }
        } else if (c.isLetter()) {
            token += c;
            suppress = false;
        } else if (!token.isEmpty()) {
            const QString text = tokenText();
            result += text;
            if (text.isEmpty() && firstToken) {
                suppress = true;
            } else {
                result += c;
                suppress = false;
            }
            firstToken = false;
        } else if (!suppress) {
            result += c;
        }
    }
    if (!token.isEmpty())
        result += tokenText();
    return result;
}

// Each outermost pair, matched by depth from the first '[', gives one variant with its content and
// one without, both recursed, fuller first: "[mm/[dd/]]yyyy" yields "mm/dd/yyyy", "mm/yyyy",
// "yyyy".
void CmnExpandOptionalParts(QString const& pattern, QStringList& variants)
{
    const int open = pattern.indexOf(QLatin1Char('['));
    if (open < 0) {
        variants << pattern;
        return;
    }
    int depth = 0;
    int close = -1;
    for (int i = open; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('['))
            ++depth;
        else if (pattern.at(i) == QLatin1Char(']') && --depth == 0) {
            close = i;
            break;
        }
    }
    const QString before = pattern.left(open);
    if (close < 0) {
        // An unclosed bracket makes the rest optional.
        CmnExpandOptionalParts(before + pattern.mid(open + 1), variants);
        CmnExpandOptionalParts(before, variants);
        return;
    }
    const QString inner = pattern.mid(open + 1, close - open - 1);
    const QString after = pattern.mid(close + 1);
    CmnExpandOptionalParts(before + inner + after, variants);
    CmnExpandOptionalParts(before + after, variants);
}

// The range's last day supplies the day, month and year, so a range spanning several years prints
// the later year; month names are looked up only when the month is known.
QString CCmnDate::Format(QString const& pattern, int calendar) const
{
    if (IsEmpty() || pattern.isEmpty())
        return QString();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, LastDayNumber(), d, m, y);
    const bool monthKnown = IsMonthPrecise();
    QString shortName, longName;
    if (monthKnown)
        CmnMonthNames(calendar, m, shortName, longName);
    return CmnFormatDatePattern(pattern, y, m, d, calendar == CmnCalendar_GregorianDual, monthKnown, IsSingleDay(),
                                shortName, longName, false);
}

QString CCmnDate::FormatWithPreposition(QString const& pattern, int calendar) const
{
    return (IsSingleDay() ? QLatin1String("on ") : QLatin1String("in ")) + Format(pattern, calendar);
}

QString CCmnDate::FormatPlaceholder(QString const& pattern)
{
    QString text = pattern;
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return text;
}

// Built once: 24 base patterns, each followed by copies using ':', '-' and ' ' in place of '/', 96
// in all.
QStringList const& CCmnDate::InputFormats()
{
    static const QStringList formats = [] {
        static const char* const kPatterns[] = {
            "[mm/[dd/]]yyyy", "[m/[d/]]yyyy", "[mmm/[dd/]]yyyy", "[mmm/[d/]]yyyy", "[mmmm/[dd/]]yyyy", "[mmmm/[d/]]yyyy",
            "[mm/[dd/]]yy",   "[m/[d/]]yy",   "[mmm/[dd/]]yy",   "[mmm/[d/]]yy",   "[mmmm/[dd/]]yy",   "[mmmm/[d/]]yy",
            "[[dd/]mm/]yyyy", "[[d/]m/]yyyy", "[[d/]mmm/]yyyy", "[[dd/]mmm/]yyyy", "[[d/]mmmm/]yyyy", "[[dd/]mmmm/]yyyy",
            "[[dd/]mm/]yy",   "[[d/]m/]yy",   "[[d/]mmm/]yy",   "[[dd/]mmm/]yy",   "[[d/]mmmm/]yy",   "[[dd/]mmmm/]yy",
        };
        QStringList list;
        for (const char* p : kPatterns) {
            const QString pattern = QString::fromLatin1(p);
            list << pattern;
            for (QChar separator : { QLatin1Char(':'), QLatin1Char('-'), QLatin1Char(' ') })
                list << QString(pattern).replace(QLatin1Char('/'), separator);
        }
        return list;
    }();
    return formats;
}

QStringList const& CCmnDate::OutputFormats()
{
    // A pattern with month names is followed by a copy with upper-case names; "mmmm" is tested
    // first because it contains "mmm". 64 of the 96 input patterns have names, giving 160.
    static const QStringList formats = [] {
        QStringList list;
        for (QString const& pattern : InputFormats()) {
            list << pattern;
            if (pattern.contains(QLatin1String("mmmm")))
                list << QString(pattern).replace(QLatin1String("mmmm"), QLatin1String("MMMM"));
            else if (pattern.contains(QLatin1String("mmm")))
                list << QString(pattern).replace(QLatin1String("mmm"), QLatin1String("MMM"));
        }
        return list;
    }();
    return formats;
}

// Works from the first day, unlike Format. For 1987 it gives "1900-99", "1980-9", "1985-9" (1983
// would give "1980-4"), and "1987".
QString CCmnDate::PeriodText(int period, int calendar) const
{
    if (IsEmpty() || period < 0 || period > CmnDatePeriod_Month)
        return QString();
    int d = 0, m = 0, y = 0;
    DayNumberToDayMonthYear(calendar, m_nFirst, d, m, y);
    switch (period) {
    case CmnDatePeriod_Century:
        return QString::number(y / 100 * 100) + QLatin1String("-99");
    case CmnDatePeriod_Decade:
        return QString::number(y / 10 * 10) + QLatin1String("-9");
    case CmnDatePeriod_HalfDecade:
        return QString::number(y / 5 * 5) + (y % 10 > 4 ? QLatin1String("-9") : QLatin1String("-4"));
    case CmnDatePeriod_Year:
        return QString::number(y);
    default:
        break;
    }
    // Without a month, the year alone is returned. A quarter prints the short names of this month
    // and the month two later, with no rounding to a quarter start.
    if (m == 0)
        return QString::number(y);
    QString shortName, longName;
    CmnMonthNames(calendar, m, shortName, longName);
    if (period == CmnDatePeriod_Month)
        return shortName + QLatin1Char(' ') + QString::number(y);
    QString lastName;
    CmnMonthNames(calendar, m + 2, lastName, longName);
    return shortName + QLatin1Char('-') + lastName + QLatin1Char(' ') + QString::number(y);
}

// Lower-casing lets output forms such as "MMM" read as "mmm"; variants are tried fullest first,
// and the first one that matches wins.
CCmnDate CCmnDate::FromUserString(QString const& text, QString const& pattern, int calendar)
{
    QStringList variants;
    CmnExpandOptionalParts(pattern.toLower(), variants);
    const QString trimmed = text.trimmed();
    for (QString const& variant : variants) {
        const CCmnDate date = MatchUserFormat(trimmed, variant.trimmed(), calendar);
        if (!date.IsEmpty())
            return date;
    }
    return CCmnDate();
}

// Walks the chunks and the text together through pos; any mismatch returns the empty date at once.
// Example: "mm/dd/yyyy" against "3/15/1987" reads month 3 (the '/' stops a second digit), day 15
// and year 1987, ending at the end of the text.
CCmnDate CCmnDate::MatchUserFormat(QString const& text, QString const& pattern, int calendar)
{
    const QStringList chunks = SplitPattern(pattern);
    if (chunks.isEmpty())
        return CCmnDate();
    int day = 0, month = 0, year = 0;
    int pos = 0;
    for (QString const& chunk : chunks) {
        if (IsFieldChar(chunk.at(0))) {
            if (chunk == QLatin1String("d") || chunk == QLatin1String("dd")) {
                day = ReadOneOrTwoDigits(text, pos);
                if (day < 1)
                    return CCmnDate();
            } else if (chunk == QLatin1String("m") || chunk == QLatin1String("mm")) {
                month = ReadOneOrTwoDigits(text, pos);
                if (month < 1)
                    return CCmnDate();
            } else if (chunk == QLatin1String("mmm") || chunk == QLatin1String("mmmm")) {
                int end = pos;
                while (end < text.size() && IsFieldChar(text.at(end)))
                    ++end;
                // The word runs up to the first character that is neither a letter nor a digit; a
                // four-letter chunk asks for the long form of the name.
                month = MonthFromWord(calendar, text.mid(pos, end - pos).toUpper(), chunk.size() == 4);
                if (month == 0)
                    return CCmnDate();
                pos = end;
            } else if (chunk == QLatin1String("yy") || chunk == QLatin1String("yyyy")) {
                // Four digits are accepted only for "yyyy"; two digits fit either token and are
                // windowed; any other count, such as "987", fails.
                const int digits = CountDigits(text, pos);
                if (digits == 4 && chunk.size() == 4) {
                    year = DigitsValue(text, pos, 4);
                    pos += 4;
                    if (year < 1)
                        return CCmnDate();
                } else if (digits == 2) {
                    const int yy = DigitsValue(text, pos, 2);
                    pos += 2;
                    // "yy" refuses 00; "yyyy" reads it as 2000.
                    if (yy < 1 && chunk.size() == 2)
                        return CCmnDate();
                    year = WindowedYear(yy);
                } else {
                    return CCmnDate();
                }
            } else {
                return CCmnDate();
            }
            continue;
        }
        // A blank needs at least one whitespace character and consumes the rest of the run; any
        // other separator character must match exactly.
        for (QChar c : chunk) {
            if (c == QLatin1Char(' ')) {
                if (pos >= text.size() || !text.at(pos).isSpace())
                    return CCmnDate();
                while (pos < text.size() && text.at(pos).isSpace())
                    ++pos;
            } else if (pos < text.size() && text.at(pos) == c) {
                ++pos;
            } else {
                return CCmnDate();
            }
        }
    }
    // A day or month left at 0 means the whole month or the whole year to the setter; an invalid
    // combination leaves the date empty, so FromUserString tries the next variant.
    if (pos != text.size() || year == 0 || (day != 0 && month == 0))
        return CCmnDate();
    CCmnDate date;
    date.SetFromCalendarDayMonthYear(calendar, day, month, year);
    return date;
}
