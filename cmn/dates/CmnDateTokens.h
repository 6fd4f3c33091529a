#pragma once

// The token list of a GEDCOM date text held as views: the text upper-cased and
// split at blanks, empty parts dropped. Short ASCII texts are upper-cased into
// an inline buffer, so reading a date from them allocates nothing.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

class CCmnDateTokens
{
public:
    using TViews = QVarLengthArray<QStringView, 16>;

    // Upper-cases and splits a copy of the text.
    explicit CCmnDateTokens(QStringView text);
    // Views of tokens already split and upper-cased; the list must outlive them.
    explicit CCmnDateTokens(QStringList const& tokens);

    int size() const { return int(m_tokens.size()); }
    QStringView at(int index) const { return m_tokens.at(index); }

    // Whether the token is exactly the word (upper-case ASCII in the tables of names).
    static bool Equals(QStringView token, const char* pcWord)
    {
        for (QChar c : token) {
            if (*pcWord == 0 || c.unicode() != uchar(*pcWord))
                return false;
            ++pcWord;
        }
        return *pcWord == 0;
    }
    // The parts of the text between single blanks, empty parts dropped, as they stand.
    static void SplitAtBlanks(QStringView text, TViews& parts);

private:
    Q_DISABLE_COPY(CCmnDateTokens)

    QVarLengthArray<QChar, 64> m_acUpper;
    QString m_strUpper; // texts beyond ASCII, upper-cased by the toolkit's rules
    TViews m_tokens;
};
