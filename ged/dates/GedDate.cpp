/*
 * Reads DATE text into a kind, up to two dates and a phrase, and writes it back through one
 * composer driven by per-kind word tables. Parse tries FROM and TO first, then a leading qualifier
 * keyword, then a parenthesised phrase and last a plain date; a keyword whose date does not read
 * clears the whole value. The display and fixed forms use the capitalised table. The narrative
 * form uses the lower-case one, where plain, calculated, estimated and interpreted dates carry
 * their own preposition.
 */
#include "ged/dates/GedDate.h"

#include "cmn/dates/CmnDateTokens.h"
#include "cmn/html/CmnHtml.h"

namespace {

bool IsOneOf(QStringView token, std::initializer_list<const char*> words)
{
    for (const char* word : words) {
        if (CCmnDateTokens::Equals(token, word))
            return true;
    }
    return false;
}

// The words around the dates of one kind: before the first date, between the
// two dates (kinds 4 and 7 only) and after the first date.
struct SKindWords {
    const char* before;
    const char* between;
    const char* after;
};

// Indexed by kind minus 1: the first row is for plain dates, which have no words.
const SKindWords kDisplayWords[12] = {
    { nullptr, nullptr, nullptr },        { "From", nullptr, nullptr },       { "To", nullptr, nullptr },
    { "From", "To", nullptr },            { "Before", nullptr, nullptr },     { "After", nullptr, nullptr },
    { "Between", "and", nullptr },        { "About", nullptr, nullptr },      { "Calculated as", nullptr, nullptr },
    { "Estimated as", nullptr, nullptr }, { "Interpreted as", nullptr, nullptr }, { nullptr, nullptr, nullptr },
};

// Here calculated, estimated and interpreted dates take their word after the date instead of
// before it.
const SKindWords kNarrativeWords[12] = {
    { nullptr, nullptr, nullptr },  { "from", nullptr, nullptr },   { "until", nullptr, nullptr },
    { "from", "to", nullptr },      { "before", nullptr, nullptr }, { "after", nullptr, nullptr },
    { "between", "and", nullptr },  { "about", nullptr, nullptr },  { nullptr, nullptr, "(appx)" },
    { nullptr, nullptr, "(est)" },  { nullptr, nullptr, "(interpreted)" }, { nullptr, nullptr, nullptr },
};

// Kinds 1, 9, 10 and 11 take a preposition before their date in sentences.
bool TakesPreposition(int kind)
{
    // These are the kinds whose narrative row has no word before the date, so the date itself
    // brings its preposition.
    return kind == GedDateKind_Plain || kind == GedDateKind_Calculated || kind == GedDateKind_Estimated
           || kind == GedDateKind_Interpreted;
}

template <class TWrite, class TWriteFirst>
QString Compose(CGedDate const& date, SKindWords const* table, TWrite writeDate, TWriteFirst writeFirst)
{
    QString text;
    // A phrase-only value shows its phrase bare, without the parentheses that a phrase beside a
    // date gets.
    if (date.m_nKind == GedDateKind_Phrase)
        return date.m_strPhrase;
    // Kind 0 and codes outside 1 to 11 show as "?".
    if (date.m_nKind < GedDateKind_Plain || date.m_nKind > GedDateKind_Interpreted)
        return QStringLiteral("?");
    SKindWords const& words = table[date.m_nKind - 1];
    if (words.before)
        text += QLatin1String(words.before) + QLatin1Char(' ');
    // Only the first date goes through writeFirst, so the narrative form puts a preposition before
    // that date alone.
    text += writeFirst(date.m_date1);
    if (words.between)
        text += QLatin1Char(' ') + QLatin1String(words.between) + QLatin1Char(' ') + writeDate(date.m_date2);
    if (words.after)
        text += QLatin1Char(' ') + QLatin1String(words.after);
    if (!date.m_strPhrase.isEmpty())
        text += QLatin1String(" (") + date.m_strPhrase + QLatin1Char(')');
    return text;
}

} // namespace

void CGedDate::Parse(QString const& text)
{
    *this = CGedDate();
    const CCmnDateTokens tokens(text);
    const int n = tokens.size();
    if (n == 0)
        return;
    int i = 0;
    // Reads a date at token k; on success the current token follows it.
    auto read = [&](int k, CCmnDate& target) {
        int used = 0;
        target = CCmnDate::FromGedcomTokens(tokens, k, &used);
        // On failure i stays where it was.
        if (target.IsEmpty())
            return false;
        i = k + used;
        return true;
    };
    auto fail = [this]() { *this = CGedDate(); };
    const QStringView first = tokens.at(0);

    if (first == QLatin1String("FROM")) {
        if (!read(1, m_date1))
            return fail();
        m_nKind = GedDateKind_From;
    }
    // TO is looked for after a FROM date, or at the first token when there was none. "TO 1900"
    // stores its date in m_date1 as kind To, while "FROM 1850 TO 1900" keeps 1900 in m_date2.
    if (i < n && tokens.at(i) == QLatin1String("TO")) {
        CCmnDate to;
        if (!read(i + 1, to))
            return fail();
        if (m_nKind == GedDateKind_From) {
            m_nKind = GedDateKind_FromTo;
            m_date2 = to;
        } else {
            m_nKind = GedDateKind_To;
            m_date1 = to;
        }
    }

    // Every keyword begins with a letter; dates, escapes and phrases skip the look-up.
    if (m_nKind == GedDateKind_None && first.at(0).isLetter()) {
        int kind = GedDateKind_None;
        if (IsOneOf(first, { "BEF", "BEF.", "BEFORE" }))
            kind = GedDateKind_Before;
        else if (IsOneOf(first, { "AFT", "AFT.", "AFTER" }))
            kind = GedDateKind_After;
        else if (IsOneOf(first, { "BET", "BET.", "BETWEEN" }))
            kind = GedDateKind_Between;
        else if (IsOneOf(first, { "ABT", "ABT.", "ABOUT" }))
            kind = GedDateKind_About;
        else if (IsOneOf(first, { "CAL", "CAL.", "CALCULATED" }))
            kind = GedDateKind_Calculated;
        else if (IsOneOf(first, { "EST", "EST.", "ESTIMATED" }))
            kind = GedDateKind_Estimated;
        else if (IsOneOf(first, { "INT", "INT.", "INTERPRETED" }))
            kind = GedDateKind_Interpreted;
        // A word that is no keyword falls through to the phrase and plain-date steps; a keyword
        // whose date fails clears the value.
        if (kind != GedDateKind_None) {
            if (!read(1, m_date1))
                return fail();
            m_nKind = kind;
        }
        if (kind == GedDateKind_Between) {
            // BET needs AND, "-" or "&" and a second date after the first, as in "BET 1850 AND
            // 1860".
            if (i >= n || !IsOneOf(tokens.at(i), { "AND", "-", "&" }) || !read(i + 1, m_date2))
                return fail();
        }
    }

    // The phrase is only looked for at the token right after what has been read.
    if (i < n && tokens.at(i).startsWith(QLatin1Char('('))) {
        // The phrase keeps the case it was written in.
        CCmnDateTokens::TViews raw;
        CCmnDateTokens::SplitAtBlanks(text, raw);
        // The raw words stand in for the tokens only when both splits give the same count, so that
        // index i points at the same word in each; otherwise no phrase is kept.
        if (raw.size() == n) {
            const QStringView opening = raw.at(i).mid(1);
            ++i;
            // A one-word phrase: "(census)" gives "census".
            if (!opening.isEmpty() && opening.endsWith(QLatin1Char(')'))) {
                m_strPhrase = opening.chopped(1).toString();
            } else {
                // One allocation: the phrase is never longer than the rest of the text.
                m_strPhrase.reserve(int(text.constData() + text.size() - opening.data()));
                m_strPhrase += opening;
                // Words are added up to the first one that ends in ")", or to the end of the text,
                // and joined by one blank each.
                while (i < n) {
                    QStringView chunk = raw.at(i++);
                    const bool closes = chunk.endsWith(QLatin1Char(')'));
                    if (closes)
                        chunk.chop(1);
                    if (!m_strPhrase.isEmpty())
                        m_strPhrase += QLatin1Char(' ');
                    m_strPhrase += chunk;
                    if (closes)
                        break;
                }
            }
        }
    }

    // Without a qualifier the value is a plain date at i, after any phrase. Failing that it is a
    // phrase alone, so "(unknown)" gives kind 12; failing both, it stays kind 0.
    if (m_nKind == GedDateKind_None) {
        if (read(i, m_date1))
            m_nKind = GedDateKind_Plain;
        else if (!m_strPhrase.isEmpty())
            m_nKind = GedDateKind_Phrase;
        return;
    }

    // Only FROM-TO and BET-AND set m_date2; "BET 1860 AND 1850" is kept as 1850 and 1860.
    if (!m_date2.IsEmpty() && m_date2 < m_date1)
        qSwap(m_date1, m_date2);
}

QString CGedDate::Format(QString const& pattern, int calendar) const
{
    auto write = [&](CCmnDate const& date) { return date.Format(pattern, calendar); };
    return Compose(*this, kDisplayWords, write, write);
}

QString CGedDate::FormatNarrative(QString const& pattern, int calendar) const
{
    auto write = [&](CCmnDate const& date) { return date.Format(pattern, calendar); };
    auto writeFirst = [&](CCmnDate const& date) {
        return TakesPreposition(m_nKind) ? date.FormatWithPreposition(pattern, calendar) : write(date);
    };
    return Compose(*this, kNarrativeWords, write, writeFirst);
}

CCmnHtml CGedDate::FormatHTML(QString const& pattern, int calendar) const
{
    return CCmnHtml::FromIsolatedText(Format(pattern, calendar));
}

QString CGedDate::FormatFixed(int calendar) const
{
    // The words are still the display table's, such as "Before"; only the dates take the GEDCOM
    // form.
    auto write = [&](CCmnDate const& date) { return date.ToGedcomString(calendar); };
    return Compose(*this, kDisplayWords, write, write);
}

CCmnDate GedExactDateFromString(QString const& text)
{
    const CCmnDate date = CCmnDate::FromGedcomString(text);
    // A date that is not one single day gives an empty date.
    return date.IsSingleDay() ? date : CCmnDate();
}

QString GedDateToString(CCmnDate const& date)
{
    // Always written in the Gregorian calendar, whatever the display setting.
    return date.ToGedcomString(CmnCalendar_Gregorian);
}

QString GedFormatDate(CCmnDate const& date, QString const& pattern, int calendar)
{
    return date.Format(pattern, calendar);
}

CCmnHtml GedFormatDateHTML(CCmnDate const& date, QString const& pattern, int calendar)
{
    return CCmnHtml::FromText(GedFormatDate(date, pattern, calendar));
}
