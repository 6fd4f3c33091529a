#pragma once

// The time of day of a date, as a TIME line gives it.

#include <QString>

class CCmnHtml;

class CGedTime
{
public:
    CGedTime() = default;
    // Reads a trimmed TIME value; out-of-range fields are cleared.
    explicit CGedTime(QString const& text);

    // "hh:mm", with ":ss" and ".ff" when they are not 0; empty when not valid.
    QString Format() const;
    CCmnHtml FormatHTML() const;

    int m_nHours = 0;
    int m_nMinutes = 0;
    int m_nSeconds = 0;
    int m_nFraction = 0; // the digits after the seconds' full stop, 0 to 99
    bool m_fValid = false; // the text held more than white space
};
