#include "cmn/dates/CmnDateTokens.h"

CCmnDateTokens::CCmnDateTokens(QStringView text)
{
    // One pass upper-cases ASCII and marks the tokens; the first other
    // character hands the whole text to the toolkit's rules.
    m_acUpper.resize(int(text.size()));
    QChar* const pcOut = m_acUpper.data();
    int nStart = -1;
    const int nSize = int(text.size());
    for (int i = 0; i < nSize; ++i) {
        ushort u = text.at(i).unicode();
        if (u >= 0x80) {
            // Letters such as the long s upper-case to ASCII and the sharp s to
            // two letters: only the full rules give the tokens read before.
            m_tokens.clear();
            m_strUpper = text.toString().toUpper();
            SplitAtBlanks(m_strUpper, m_tokens);
            return;
        }
        if (u == ' ') {
            if (nStart >= 0) {
                m_tokens.append(QStringView(pcOut + nStart, i - nStart));
                nStart = -1;
            }
        } else if (nStart < 0) {
            nStart = i;
        }
        if (u >= 'a' && u <= 'z')
            u -= 'a' - 'A';
        pcOut[i] = QChar(u);
    }
    if (nStart >= 0)
        m_tokens.append(QStringView(pcOut + nStart, nSize - nStart));
}

CCmnDateTokens::CCmnDateTokens(QStringList const& tokens)
{
    m_tokens.reserve(tokens.size());
    for (QString const& token : tokens)
        m_tokens.append(QStringView(token));
}

void CCmnDateTokens::SplitAtBlanks(QStringView text, TViews& parts)
{
    parts.clear();
    const QChar* const pcBegin = text.data();
    const QChar* const pcEnd = pcBegin + text.size();
    const QChar* pc = pcBegin;
    while (pc != pcEnd) {
        while (pc != pcEnd && *pc == QLatin1Char(' '))
            ++pc;
        const QChar* const pcStart = pc;
        while (pc != pcEnd && *pc != QLatin1Char(' '))
            ++pc;
        if (pc != pcStart)
            parts.append(QStringView(pcStart, pc - pcStart));
    }
}
