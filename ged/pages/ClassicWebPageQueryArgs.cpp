/*
 * Holds an ordered list of key/value pairs for a page address. Add may repeat a key, while Set
 * replaces the first pair that has it. Encode sorts the pairs and writes them as one
 * percent-encoded string, with the "frag" pair written apart as a "#" fragment. The string is "_b"
 * plus key_value_ pairs when no key or value has an underscore, and otherwise "_a" plus
 * length-prefixed keys and values. Decode expects text that starts with the form letter itself,
 * with no underscore before it.
 */
#include "ged/pages/ClassicWebPageQueryArgs.h"

#include "cmn/core/CmnStrings.h"

#include <QVarLengthArray>

#include <cctype>
#include <algorithm>

namespace
{
// This key is never written into the encoded tail; its value becomes the fragment.
QString const s_strFrag = QStringLiteral("frag");

// Only well-formed "%XX" sequences are decoded; a stray "%" stays as it is.
QString PercentDecoded(QString const& str)
{
    if (!str.contains(QLatin1Char('%')))
        return str;
    QByteArray const utf8 = str.toUtf8();
    QByteArray bytes;
    bytes.reserve(utf8.size());
    for (int i = 0; i < utf8.size(); ++i)
    {
        // Both hex digits must be present, so a "%4" at the end stays as it is. Decoding works on
        // UTF-8 bytes, so "%C3%A9" gives two bytes that fromUtf8 joins into one character.
        if (utf8.at(i) == '%' && i + 2 < utf8.size() && isxdigit(uchar(utf8.at(i + 1))) && isxdigit(uchar(utf8.at(i + 2))))
        {
            bytes.append(char(utf8.mid(i + 1, 2).toInt(nullptr, 16)));
            i += 2;
        }
        else
            bytes.append(utf8.at(i));
    }
    return QString::fromUtf8(bytes);
}
}

CClassicWebPageQueryArgs::CClassicWebPageQueryArgs(QString const& strKey, QString const& strValue)
{
    m_pairs.append(TPair(strKey, strValue));
}

CClassicWebPageQueryArgs& CClassicWebPageQueryArgs::Set(QString const& strKey, QString const& strValue)
{
    // Only the first pair with the key is replaced; later pairs with the same key stay.
    for (TPair& pair : m_pairs)
    {
        if (pair.first == strKey)
        {
            pair.second = strValue;
            return *this;
        }
    }
    m_pairs.append(TPair(strKey, strValue));
    return *this;
}

CClassicWebPageQueryArgs& CClassicWebPageQueryArgs::Add(QString const& strKey, QString const& strValue)
{
    m_pairs.append(TPair(strKey, strValue));
    return *this;
}

CClassicWebPageQueryArgs& CClassicWebPageQueryArgs::SetFrag(QString const& strValue)
{
    return Set(s_strFrag, strValue);
}

// An absent key and an empty value both return an empty string.
QString CClassicWebPageQueryArgs::Value(QString const& strKey) const
{
    for (TPair const& pair : m_pairs)
        if (pair.first == strKey)
            return pair.second;
    return QString();
}

void CClassicWebPageQueryArgs::RemoveAll(QString const& strKey)
{
    m_pairs.erase(std::remove_if(m_pairs.begin(), m_pairs.end(),
                                 [&strKey](TPair const& pair) { return pair.first == strKey; }),
                  m_pairs.end());
}

QString CClassicWebPageQueryArgs::Encode() const
{
    QVarLengthArray<TPair const*, 8> sorted;
    for (TPair const& pair : m_pairs)
        sorted.append(&pair);
    // Pairs sort by key, then by value, so the output does not depend on the order they were added
    // in; pointers avoid copying the strings.
    std::sort(sorted.begin(), sorted.end(), [](TPair const* pA, TPair const* pB) { return *pA < *pB; });
    bool fFormA = false;
    // This only sizes the reserve: 2 characters for the prefix, plus 8 per pair for separators and
    // length digits.
    int nLength = 2;
    for (TPair const* pPair : qAsConst(sorted))
    {
        nLength += pPair->first.size() + pPair->second.size() + 8;
        if (pPair->first != s_strFrag
            && (pPair->first.contains(QLatin1Char('_')) || pPair->second.contains(QLatin1Char('_'))))
            fFormA = true;
    }

    QString strTail;
    strTail.reserve(nLength);
    QString strFragment;
    bool fStarted = false;
    for (TPair const* pPair : qAsConst(sorted))
    {
        TPair const& pair = *pPair;
        if (pair.first == s_strFrag)
        {
            // If several "frag" pairs exist, the last one in sorted order wins.
            strFragment = QLatin1Char('#') + CmnPercentEncoded(pair.second);
            continue;
        }
        if (!fStarted)
        {
            strTail += fFormA ? QLatin1String("_a") : QLatin1String("_b");
            fStarted = true;
        }
        if (fFormA)
        {
            // For example, key "id" with value "a_b" gives "2_id3_a_b".
            strTail += QString::number(pair.first.length());
            strTail += QLatin1Char('_');
            strTail += pair.first;
            strTail += QString::number(pair.second.length());
            strTail += QLatin1Char('_');
            strTail += pair.second;
        }
        else
        {
            // For example, key "tab" with value "notes" gives "tab_notes_"; the closing underscore
            // leaves an empty last piece when decoded.
            strTail += pair.first;
            strTail += QLatin1Char('_');
            strTail += pair.second;
            strTail += QLatin1Char('_');
        }
    }
    // Lengths count the characters before encoding; Decode undoes the
    // encoding before it reads them.
    return CmnPercentEncoded(strTail) + strFragment;
}

void CClassicWebPageQueryArgs::Decode(QString const& strEncodedTail)
{
    m_pairs.clear();
    QString const strTail = PercentDecoded(strEncodedTail);
    if (strTail.isEmpty())
        return;
    QStringList asPieces;
    // For example, "btab_notes_" splits into "tab", "notes" and "", and the unpaired empty piece
    // is dropped below.
    if (strTail.at(0) == QLatin1Char('b'))
        asPieces = strTail.mid(1).split(QLatin1Char('_'));
    else if (strTail.at(0) == QLatin1Char('a'))
    {
        int i = 1;
        int const n = strTail.length();
        while (i < n)
        {
            int j = i;
            // Only ASCII digits count, because isDigit also accepts other Unicode digits.
            while (j < n && strTail.at(j).isDigit() && strTail.at(j).unicode() < 128)
                ++j;
            if (j == i || j >= n || strTail.at(j) != QLatin1Char('_'))
                break;
            bool fOk = false;
            int const nLength = strTail.mid(i, j - i).toInt(&fOk);
            // A length that runs past the text stops the reading; pairs read so far are kept.
            if (!fOk || nLength > n - (j + 1))
                break;
            asPieces.append(strTail.mid(j + 1, nLength));
            i = j + 1 + nLength;
        }
    }
    // A leftover key with no value is dropped.
    for (int k = 0; k + 1 < asPieces.size(); k += 2)
        m_pairs.append(TPair(asPieces.at(k), asPieces.at(k + 1)));
}
