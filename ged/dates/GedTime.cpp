/*
 * Reads TIME text into hours, minutes, seconds and hundredths by sending each character to the
 * digit string of the field it is in, then clears fields that are out of range. Format writes the
 * fields back zero-padded.
 */
#include "ged/dates/GedTime.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtml.h"

#include <limits>

namespace {

// Empty or unreadable text reads as 0; a run of digits too long for an int
// is out of range like any other value too large for its field.
int ReadField(QString const& digits)
{
    bool ok = false;
    const int value = digits.toInt(&ok);
    if (ok)
        return value;
    for (QChar c : digits) {
        if (!c.isDigit())
            return 0;
    }
    return digits.isEmpty() ? 0 : std::numeric_limits<int>::max();
}

} // namespace

CGedTime::CGedTime(QString const& text)
{
    enum { Hours, Minutes, Seconds, Fraction } state = Hours;
    QString digits[4];
    for (QChar c : text) {
        if (c.isSpace())
            continue;
        // Any character but white space makes the time valid, even one that is no digit, so "x" is
        // 00:00.
        m_fValid = true;
        // Past the full stop every character is kept, so "05.5x" gives fraction text "5x", which
        // reads as 0. Before it, characters other than digits and the next separator are dropped.
        if (state == Fraction) {
            digits[Fraction] += c;
        } else if (c.isDigit()) {
            digits[state] += c;
        } else if (state == Hours && c == QLatin1Char(':')) {
            state = Minutes;
        } else if (state == Minutes && c == QLatin1Char(':')) {
            state = Seconds;
        } else if (state == Seconds && c == QLatin1Char('.')) {
            state = Fraction;
        }
    }
    m_nHours = ReadField(digits[Hours]);
    m_nMinutes = ReadField(digits[Minutes]);
    m_nSeconds = ReadField(digits[Seconds]);
    m_nFraction = ReadField(digits[Fraction]);
    // Clearing cascades: bad hours or minutes clear all four fields, bad seconds clear seconds and
    // fraction, and a bad fraction clears only itself. "25:10" stays valid as 00:00.
    if (m_nHours > 23 || m_nMinutes > 59 || m_nHours < 0 || m_nMinutes < 0) {
        m_nHours = m_nMinutes = m_nSeconds = m_nFraction = 0;
    } else if (m_nSeconds > 59 || m_nSeconds < 0) {
        m_nSeconds = m_nFraction = 0;
    } else if (m_nFraction > 99 || m_nFraction < 0) {
        m_nFraction = 0;
    }
}

QString CGedTime::Format() const
{
    if (!m_fValid)
        return QString();
    QString text = CmnZeroPadded(m_nHours, 2) + QLatin1Char(':') + CmnZeroPadded(m_nMinutes, 2);
    // Seconds are written whenever a fraction is, even when they are 0; "9:5" alone gives "09:05".
    if (m_nSeconds != 0 || m_nFraction != 0)
        text += QLatin1Char(':') + CmnZeroPadded(m_nSeconds, 2);
    if (m_nFraction != 0)
        text += QLatin1Char('.') + CmnZeroPadded(m_nFraction, 2);
    return text;
}

CCmnHtml CGedTime::FormatHTML() const
{
    // Only digits, colons and a full stop: nothing to escape.
    return CCmnHtml::FromHtml(Format());
}
