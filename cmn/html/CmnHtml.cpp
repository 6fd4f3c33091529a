/*
 * Builds HTML fragments as strings held in CCmnHtml. Plain text is escaped into markup, elements
 * are put together from tag names and ordered attribute lists, and fragments are joined with
 * separators. Text containing right-to-left characters or direction controls can be wrapped in a
 * bdi element, with empty comments set between right-to-left runs and the blanks, digits or
 * punctuation beside them. FromHtml takes a string as markup unchanged, while the FromText family
 * escapes it, so the choice decides whether a "<" in the input becomes markup or text.
 */
#include "cmn/html/CmnHtml.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtmlElements.h"

#include <cstring>

namespace {

// These overloads let one template read QChar and char buffers alike; a char is taken as Latin-1.
inline QChar ToQChar(QChar c)
{
    return c;
}

inline QChar ToQChar(char c)
{
    return QLatin1Char(c);
}

inline int TextLength(char const* psz)
{
    // A null pointer counts as empty text.
    return psz ? int(std::strlen(psz)) : 0;
}

inline bool NeedsAttributeEscape(QChar c)
{
    switch (c.unicode()) {
    case '&':
    case '<':
    case '>':
    case '"':
    case '\'':
        return true;
    default:
        return false;
    }
}

// Attribute values come from GEDCOM text too (file names, titles), so every
// character that could end the quoted value or open markup is escaped.
void AppendAttributeValue(QString& strOut, QString const& strValue)
{
    // Finds the first character that needs escaping; if there is none the value is appended whole,
    // otherwise the plain prefix goes in with one append and the rest is escaped one character at
    // a time, so "a'b" becomes "a&#39;b".
    const QChar* p = strValue.constData();
    const QChar* pEnd = p + strValue.size();
    const QChar* pFirst = p;
    while (pFirst != pEnd && !NeedsAttributeEscape(*pFirst))
        ++pFirst;
    if (pFirst == pEnd) {
        strOut += strValue;
        return;
    }
    strOut.append(p, int(pFirst - p));
    for (p = pFirst; p != pEnd; ++p) {
        switch (p->unicode()) {
        case '&':
            strOut += QLatin1String("&amp;");
            break;
        case '<':
            strOut += QLatin1String("&lt;");
            break;
        case '>':
            strOut += QLatin1String("&gt;");
            break;
        case '"':
            strOut += QLatin1String("&quot;");
            break;
        case '\'':
            strOut += QLatin1String("&#39;");
            break;
        default:
            strOut += *p;
            break;
        }
    }
}

int AttributesLength(CCmnHtmlTagAttrs const& attrs)
{
    // Each pair costs its name and value plus four, for the blank, "=" and the two quotes; escapes
    // are not counted, so this is a capacity hint, not an exact size.
    int nLength = 0;
    for (CCmnHtmlTagAttrs::TPair const& pair : attrs.Pairs())
        nLength += pair.first.size() + pair.second.size() + 4;
    return nLength;
}

void AppendAttribute(QString& strOut, QString const& strName, QString const& strValue)
{
    strOut += QLatin1Char(' ');
    // An attribute named "!" writes its value raw after the blank, with no name, quotes or
    // escaping.
    if (strName == QLatin1String("!")) {
        strOut += strValue;
    } else {
        strOut += strName;
        strOut += QLatin1String("='");
        AppendAttributeValue(strOut, strValue);
        strOut += QLatin1Char('\'');
    }
}

// Writes "<tag" and the attributes, without the closing ">".
void AppendOpenTag(QString& strOut, CCmnHtmlTagAttrs const& attrs, QString const& strTag)
{
    strOut += QLatin1Char('<');
    strOut += strTag;
    for (CCmnHtmlTagAttrs::TPair const& pair : attrs.Pairs())
        AppendAttribute(strOut, pair.first, pair.second);
}

// The element, with one more attribute after the given ones when named.
CCmnHtml Element(CCmnHtmlTagAttrs const& attrs, QString const* pstrLastName, QString const* pstrLastValue,
                 QString const& strTag, CCmnHtml const& content)
{
    CCmnHtml html;
    QString& strOut = html.m_strHtml;
    // Two copies of the tag, five delimiters and one spare: a span with no attributes and content
    // "abc" reserves 2*4+3+6 = 17 for the 16 characters of "<span>abc</span>".
    int nLength = 2 * strTag.size() + AttributesLength(attrs) + content.m_strHtml.size() + 6;
    // When pstrLastName is given, pstrLastValue must be given too, since both are read.
    if (pstrLastName)
        nLength += pstrLastName->size() + pstrLastValue->size() + 4;
    // One spare character lets block writers add their blank without reallocating.
    strOut.reserve(nLength);
    AppendOpenTag(strOut, attrs, strTag);
    if (pstrLastName)
        AppendAttribute(strOut, *pstrLastName, *pstrLastValue);
    strOut += QLatin1Char('>');
    strOut += content.m_strHtml;
    strOut += QLatin1String("</");
    strOut += strTag;
    strOut += QLatin1Char('>');
    return html;
}

CCmnHtml WrappedInSpan(QString const& strAttribute, QString const& strValue, CCmnHtml const& html)
{
    return H_span(CCmnHtmlTagAttrs(strAttribute, strValue), html);
}

bool IsIsolationDirection(QChar::Direction eDirection)
{
    switch (eDirection) {
    // Strong right-to-left letters, Arabic-number digits and the explicit embedding, override and
    // isolate controls, all of which change the order of text around them.
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
    case QChar::DirLRE:
    case QChar::DirLRO:
    case QChar::DirRLE:
    case QChar::DirRLO:
    case QChar::DirPDF:
    case QChar::DirLRI:
    case QChar::DirRLI:
    case QChar::DirFSI:
    case QChar::DirPDI:
        return true;
    default:
        return false;
    }
}

// What an isolate's HTML is read as, one tag, entity or character at a time.
enum EBidiUnit
{
    BIDIUNIT_TAG,
    BIDIUNIT_BLANK,
    BIDIUNIT_RTL,    // a right-to-left letter
    BIDIUNIT_MARK,   // a combining mark or joiner, which goes with the letter before it
    BIDIUNIT_LETTER, // any other letter
    BIDIUNIT_OTHER   // digits, punctuation, symbols and entities
};

EBidiUnit ReadBidiUnit(QString const& strHtml, int i, int* pnEnd)
{
    // Reads one unit at i, which must be a valid index, and sets *pnEnd just past it. A tag runs
    // to its ">" or, unclosed, to the end; an entity runs to the next ";" or, without one, is the
    // "&" alone; a surrogate pair counts as one character.
    QChar const c = strHtml.at(i);
    if (c == QLatin1Char('<')) {
        int const nClose = strHtml.indexOf(QLatin1Char('>'), i);
        *pnEnd = nClose < 0 ? strHtml.size() : nClose + 1;
        return BIDIUNIT_TAG;
    }
    if (c == QLatin1Char('&')) {
        int const nSemicolon = strHtml.indexOf(QLatin1Char(';'), i);
        *pnEnd = nSemicolon < 0 ? i + 1 : nSemicolon + 1;
        return BIDIUNIT_OTHER;
    }
    uint uCode = c.unicode();
    *pnEnd = i + 1;
    if (c.isHighSurrogate() && *pnEnd < strHtml.size() && strHtml.at(*pnEnd).isLowSurrogate()) {
        uCode = QChar::surrogateToUcs4(c, strHtml.at(*pnEnd));
        ++*pnEnd;
    }
    // The blank test comes first, so white space never reaches the direction cases.
    if (QChar::isSpace(uCode))
        return BIDIUNIT_BLANK;
    switch (QChar::direction(uCode)) {
    case QChar::DirR:
    case QChar::DirAL:
        return BIDIUNIT_RTL;
    // Combining marks and boundary-neutral characters, such as joiners.
    case QChar::DirNSM:
    case QChar::DirBN:
        return BIDIUNIT_MARK;
    default:
        return QChar::isLetter(uCode) ? BIDIUNIT_LETTER : BIDIUNIT_OTHER;
    }
}

// The web view measures a piece of text as the distance between the places
// of its first and its last character, which is its width only when both
// stand at its ends as drawn; a right-to-left word with a blank, a digit or
// a punctuation mark before or after it in the same piece is measured short.
// Lines then run past their box, and a run is drawn over the text after it.
// The pieces are the words of a text when it measures words, each word with
// the blank before it when it breaks lines, and the whole text where blanks
// are kept as written. So an empty comment parts the right-to-left letters
// of each word, from the first to the last, from the blanks, digits and
// punctuation around them in the same text: two comments a word at most, so
// the text grows by a bounded factor. Letters of other scripts stay joined.
QString WithDirectionRunsApart(QString const& strHtml)
{
    // An empty comment draws nothing but splits the text into separate pieces for measuring.
    static QString const s_strApart = QStringLiteral("<!---->");
    QString strOut;
    strOut.reserve(strHtml.size() + strHtml.size() / 2 + 16);
    // True at the start and right after a tag, false after a blank or a word; it decides whether a
    // word that opens with a right-to-left letter gets a comment before it.
    bool fTextStart = true; // nothing written since the last tag
    int i = 0;
    while (i < strHtml.size()) {
        int nEnd = i;
        EBidiUnit const eUnit = ReadBidiUnit(strHtml, i, &nEnd);
        // Tags and blanks are copied unchanged and end any word.
        if (eUnit == BIDIUNIT_TAG || eUnit == BIDIUNIT_BLANK) {
            strOut += strHtml.midRef(i, nEnd - i);
            fTextStart = eUnit == BIDIUNIT_TAG;
            i = nEnd;
            continue;
        }
        // A word, up to the next blank or tag: where its right-to-left
        // letters begin and end, marks included.
        int nFirst = -1;
        int nLast = -1;
        // The unit just before the first right-to-left letter; it stays BLANK when that letter
        // opens the word.
        EBidiUnit eBefore = BIDIUNIT_BLANK;
        EBidiUnit ePrevious = BIDIUNIT_BLANK;
        int j = i;
        EBidiUnit eWordUnit = eUnit;
        while (true) {
            // A mark extends the run only when it directly follows the run's end, so marks after
            // letters of other scripts stay outside it.
            if (eWordUnit == BIDIUNIT_RTL) {
                if (nFirst < 0) {
                    nFirst = j;
                    eBefore = ePrevious;
                }
                nLast = nEnd;
            } else if (eWordUnit == BIDIUNIT_MARK && nLast == j) {
                nLast = nEnd;
            }
            ePrevious = eWordUnit;
            j = nEnd;
            if (j >= strHtml.size())
                break;
            eWordUnit = ReadBidiUnit(strHtml, j, &nEnd);
            if (eWordUnit == BIDIUNIT_TAG || eWordUnit == BIDIUNIT_BLANK)
                break;
        }
        // For "(", four right-to-left letters and ")" after a blank, with i = 0: nFirst = 1, nLast
        // = 5 and nWordEnd = 6; eBefore is OTHER and the unit at 5 is OTHER, so the output is "(",
        // a comment, the four letters, a comment, ")".
        int const nWordEnd = j;
        if (nFirst < 0) {
            strOut += strHtml.midRef(i, nWordEnd - i);
        } else {
            strOut += strHtml.midRef(i, nFirst - i);
            // A run that opens the word gets a comment only after a blank, since after a tag or at
            // the start nothing precedes it in the same piece; a run inside the word gets one
            // unless the unit before it is a letter of another script.
            if (nFirst == i ? !fTextStart : eBefore != BIDIUNIT_LETTER)
                strOut += s_strApart;
            strOut += strHtml.midRef(nFirst, nLast - nFirst);
            // When the word goes on after the run, a comment follows unless the next unit is a
            // letter; when the run ends the word, only if a blank follows, not at the end of the
            // string or before a tag.
            bool const fApartAfter = nLast < nWordEnd ? ReadBidiUnit(strHtml, nLast, &nEnd) != BIDIUNIT_LETTER
                                                      : nWordEnd < strHtml.size() && strHtml.at(nWordEnd) != QLatin1Char('<');
            if (fApartAfter)
                strOut += s_strApart;
            strOut += strHtml.midRef(nLast, nWordEnd - nLast);
        }
        fTextStart = false;
        i = nWordEnd;
    }
    return strOut;
}

CCmnHtml BidiIsolate(CCmnHtml const& html)
{
    // The isolate holds the prepared markup, with its comments already in place.
    return H_bdi(CCmnHtml::FromHtml(WithDirectionRunsApart(html.m_strHtml)));
}

QList<CCmnHtml> ListInCase(QList<CCmnHtml> const& items, bool bUpper)
{
    QList<CCmnHtml> result;
    result.reserve(items.size());
    for (CCmnHtml const& item : items)
        result.append(CCmnHtml::FromHtml(bUpper ? item.m_strHtml.toUpper() : item.m_strHtml.toLower()));
    return result;
}

} // namespace

CCmnHtmlTagAttrs::CCmnHtmlTagAttrs(QString const& strName, QString const& strValue)
{
    // Pairs keep the order they were added in and are written in that order; Add returns the list
    // so calls chain, as TagImageAttrs does.
    m_vecPairs.append(TPair(strName, strValue));
}

CCmnHtmlTagAttrs::CCmnHtmlTagAttrs(QString const& strName1, QString const& strValue1,
                                   QString const& strName2, QString const& strValue2)
{
    m_vecPairs.reserve(2);
    m_vecPairs.append(TPair(strName1, strValue1));
    m_vecPairs.append(TPair(strName2, strValue2));
}

CCmnHtmlTagAttrs& CCmnHtmlTagAttrs::Add(QString const& strName, QString const& strValue)
{
    m_vecPairs.append(TPair(strName, strValue));
    return *this;
}

template <class TChar>
bool CCmnHtml::FromTextHelper_IsSlowCopyNeeded(TChar const* pText, int nLength, bool bMultiline)
{
    // Stops at the first "<", ">" or "&", or at a newline in multiline mode; text without these is
    // used as markup unchanged.
    for (TChar const* p = pText, *pEnd = pText + nLength; p != pEnd; ++p) {
        const QChar c = ToQChar(*p);
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('&'))
            return true;
        if (bMultiline && c == QLatin1Char('\n'))
            return true;
    }
    return false;
}

template <class TChar>
CCmnHtml CCmnHtml::FromTextHelper_SlowCopy(TChar const* pText, int nLength, bool bMultiline)
{
    static const QString s_strLIT_Lt = QStringLiteral("&lt;");
    static const QString s_strLIT_Gt = QStringLiteral("&gt;");
    static const QString s_strLIT_Amp = QStringLiteral("&amp;");
    static const QString s_strLIT_Quot = QStringLiteral("&quot;");
    CCmnHtml html;
    QString& strOut = html.m_strHtml;
    // Room for an eighth more than the text, since each escape lengthens it.
    strOut.reserve(nLength + nLength / 8 + 16);
    for (TChar const* p = pText, *pEnd = pText + nLength; p != pEnd; ++p) {
        const QChar c = ToQChar(*p);
        switch (c.unicode()) {
        case '<':
            strOut += s_strLIT_Lt;
            break;
        case '>':
            strOut += s_strLIT_Gt;
            break;
        case '&':
            strOut += s_strLIT_Amp;
            break;
        case '"':
            strOut += s_strLIT_Quot;
            break;
        case '\n':
            // In multiline mode a newline becomes a line-break element; otherwise it stays as it
            // is.
            if (bMultiline)
                strOut += H_br().m_strHtml;
            else
                strOut += c;
            break;
        default:
            strOut += c;
            break;
        }
    }
    return html;
}

template <class TChar>
CCmnHtml CCmnHtml::FromCharHelper(TChar c, bool bMultiline)
{
    const QChar ch = ToQChar(c);
    // Tests the same characters the slow copy replaces, double quote included.
    if (ch == QLatin1Char('<') || ch == QLatin1Char('>') || ch == QLatin1Char('&') || ch == QLatin1Char('"')
        || (bMultiline && ch == QLatin1Char('\n')))
        return FromTextHelper_SlowCopy(&c, 1, bMultiline);
    CCmnHtml html;
    html.m_strHtml = QString(ch);
    return html;
}

CCmnHtml CCmnHtml::FromTextHelper(QString const& strText, bool bMultiline)
{
    if (FromTextHelper_IsSlowCopyNeeded(strText.constData(), strText.size(), bMultiline))
        return FromTextHelper_SlowCopy(strText.constData(), strText.size(), bMultiline);
    return FromHtml(strText);
}

CCmnHtml CCmnHtml::FromTextHelper(char const* pszText, bool bMultiline)
{
    // A null pointer gives length zero and so an empty result; the bytes are read as Latin-1.
    const int nLength = TextLength(pszText);
    if (FromTextHelper_IsSlowCopyNeeded(pszText, nLength, bMultiline))
        return FromTextHelper_SlowCopy(pszText, nLength, bMultiline);
    return FromHtml(QString::fromLatin1(pszText, nLength));
}

CCmnHtml CCmnHtml::FromText(QString const& strText)
{
    return FromTextHelper(strText, false);
}

CCmnHtml CCmnHtml::FromText(char const* pszText)
{
    return FromTextHelper(pszText, false);
}

CCmnHtml CCmnHtml::FromMultilineText(QString const& strText)
{
    return FromTextHelper(strText, true);
}

CCmnHtml CCmnHtml::FromMultilineText(char const* pszText)
{
    return FromTextHelper(pszText, true);
}

CCmnHtml CCmnHtml::FromChar(QChar c)
{
    return FromCharHelper(c, false);
}

CCmnHtml CCmnHtml::FromChar(char c)
{
    return FromCharHelper(c, false);
}

CCmnHtml CCmnHtml::FromMultilineChar(QChar c)
{
    return FromCharHelper(c, true);
}

CCmnHtml CCmnHtml::FromMultilineChar(char c)
{
    return FromCharHelper(c, true);
}

CCmnHtml CCmnHtml::FromIsolatedText(QString const& strText)
{
    CCmnHtml const html = FromText(strText);
    // The test runs on the raw text, not on the escaped markup, and the escaped markup is isolated
    // only when it passes.
    return CmnNeedsBidiIsolation(strText) ? BidiIsolate(html) : html;
}

CCmnHtml CCmnHtml::FromIsolatedMultilineText(QString const& strText)
{
    CCmnHtml const html = FromMultilineText(strText);
    return CmnNeedsBidiIsolation(strText) ? BidiIsolate(html) : html;
}

CCmnHtml CCmnHtml::Isolated(CCmnHtml const& html)
{
    // Here the markup string itself is tested; tags and entity letters lie below the right-to-left
    // range, so only the text content can make it pass.
    return CmnNeedsBidiIsolation(html.m_strHtml) ? BidiIsolate(html) : html;
}

CCmnHtml CCmnHtml::FromTextWithArg(QString const& strText, CCmnHtml const& arg)
{
    // Only the first "%1" is replaced: "Open %1 now" gives escaped "Open ", then arg as markup,
    // then escaped " now". Without "%1" the text is escaped alone and arg is dropped.
    int const nArg = strText.indexOf(QLatin1String("%1"));
    if (nArg < 0)
        return FromText(strText);
    return FromText(strText.left(nArg)) + arg + FromText(strText.mid(nArg + 2));
}

CCmnHtml CCmnHtml::FromHtml(QString const& strHtml)
{
    CCmnHtml html;
    html.m_strHtml = strHtml;
    return html;
}

CCmnHtml CCmnHtml::FromHtml(char const* pszHtml)
{
    return FromHtml(QString::fromLatin1(pszHtml, TextLength(pszHtml)));
}

CCmnHtml CCmnHtml::operator+(CCmnHtml const& other) const
{
    CCmnHtml html;
    html.m_strHtml = m_strHtml + other.m_strHtml;
    return html;
}

void CCmnHtml::AppendWithSeparator(CCmnHtml const& item, QString const& strSeparator)
{
    // An empty item adds nothing, not even a separator, and the separator goes only between two
    // non-empty parts.
    if (item.IsEmpty())
        return;
    if (!IsEmpty())
        m_strHtml += strSeparator;
    m_strHtml += item.m_strHtml;
}

void CCmnHtml::AppendWithCommaSpacing(CCmnHtml const& item)
{
    static const QString s_strSep = QStringLiteral(", ");
    AppendWithSeparator(item, s_strSep);
}

void CCmnHtml::AppendWithNbspSpacing(CCmnHtml const& item)
{
    // Appended as markup, so it renders as a non-breaking space.
    static const QString s_strSep = QStringLiteral("&nbsp;");
    AppendWithSeparator(item, s_strSep);
}

CCmnHtml CCmnHtml::AddClass(QString const& strClassName, CCmnHtml const& html)
{
    // The class name goes into a span attribute, escaped like any attribute value.
    return WrappedInSpan(QStringLiteral("class"), strClassName, html);
}

CCmnHtml CCmnHtml::AddID(QString const& strId, CCmnHtml const& html)
{
    return WrappedInSpan(QStringLiteral("id"), strId, html);
}

CCmnHtml CCmnHtml::AddLabelFormatting(CCmnHtml const& html)
{
    return AddClass(QStringLiteral("c-l"), html);
}

CCmnHtml CCmnHtml::AddDisabledTextColor(CCmnHtml const& html)
{
    return AddClass(QStringLiteral("c-d"), html);
}

CCmnHtml CCmnHtml::Label(QString const& strText)
{
    // Newlines in the text become line breaks, inside a span of class "c-l".
    return AddLabelFormatting(FromMultilineText(strText));
}

CCmnHtmlTagAttrs CCmnHtml::TagImageAttrs()
{
    // A fixed 14 by 14 image from the resources, aligned to the top, with no border; src comes
    // first and the rest follow in the order added.
    CCmnHtmlTagAttrs attrs(QStringLiteral("src"), QStringLiteral("qrc:/cmn/pixmaps/taggedrecord-14x14.png"));
    attrs.Add(QStringLiteral("style"), QStringLiteral("vertical-align: top;"))
        .Add(QStringLiteral("width"), QStringLiteral("14"))
        .Add(QStringLiteral("height"), QStringLiteral("14"))
        .Add(QStringLiteral("border"), QStringLiteral("0"));
    return attrs;
}

bool CmnNeedsBidiIsolation(QString const& strText)
{
    QChar const* p = strText.constData();
    QChar const* const pEnd = p + strText.size();
    for (; p != pEnd; ++p) {
        // Below Hebrew every character is left-to-right or neutral.
        if (p->unicode() < 0x0590)
            continue;
        uint uCode = p->unicode();
        // A surrogate pair is combined so a character beyond the basic plane is judged by its own
        // direction; an unpaired high surrogate is judged alone.
        if (p->isHighSurrogate() && p + 1 != pEnd && (p + 1)->isLowSurrogate()) {
            uCode = QChar::surrogateToUcs4(*p, *(p + 1));
            ++p;
        }
        if (IsIsolationDirection(QChar::direction(uCode)))
            return true;
    }
    return false;
}

CCmnHtml CmnJoinHtmlNonEmpty(QList<CCmnHtml> const& items, CCmnHtml const& separator)
{
    CCmnHtml result;
    // Empty items are skipped and the separator goes only between written items, so a list of
    // empty items yields an empty result.
    bool bWritten = false;
    for (CCmnHtml const& item : items) {
        if (item.IsEmpty())
            continue;
        if (bWritten)
            result += separator;
        result += item;
        bWritten = true;
    }
    return result;
}

QList<CCmnHtml> CmnHtmlListToUpper(QList<CCmnHtml> const& items)
{
    return ListInCase(items, true);
}

QList<CCmnHtml> CmnHtmlListToLower(QList<CCmnHtml> const& items)
{
    return ListInCase(items, false);
}

CCmnHtml H_Surround(char const* pszBefore, CCmnHtml const& html, char const* pszAfter)
{
    // The text before and after is escaped, with newlines as line breaks, while html in the middle
    // is kept as markup; a null pointer adds nothing.
    CCmnHtml result = CCmnHtml::FromMultilineText(pszBefore);
    result += html;
    result += CCmnHtml::FromMultilineText(pszAfter);
    return result;
}

CCmnHtml H_Surround(QString const& strBefore, CCmnHtml const& html, QString const& strAfter)
{
    CCmnHtml result = CCmnHtml::FromMultilineText(strBefore);
    result += html;
    result += CCmnHtml::FromMultilineText(strAfter);
    return result;
}

CCmnHtml H_FromTextLines(QStringList const& asLines)
{
    // Each line is trimmed at both ends and blank lines are dropped only at the start and end
    // before the lines are joined with newlines, which become line breaks.
    const QStringList asTidy = CmnTidyLines(asLines, CmnTrim_Both, CmnBlankLines_DropAtEnds);
    return CCmnHtml::FromMultilineText(CmnJoinNonEmpty(asTidy, QStringLiteral("\n"), false));
}

CCmnHtml H_FromTextItems(QStringList const& asItems, QChar separator)
{
    // Items are trimmed and every blank item dropped before joining with the separator.
    const QStringList asTidy = CmnTidyLines(asItems, CmnTrim_Both, CmnBlankLines_DropAll);
    return CCmnHtml::FromMultilineText(CmnJoinNonEmpty(asTidy, QString(separator), true));
}

CCmnHtml H_FromCommaSeparatedItems(QStringList const& asItems)
{
    return H_FromTextItems(asItems, QLatin1Char(','));
}

CCmnHtml H_FromBlankSeparatedItems(QStringList const& asItems)
{
    return H_FromTextItems(asItems, QLatin1Char(' '));
}

CCmnHtml H_StartTag(CCmnHtmlTagAttrs const& attrs, QString const& strTag)
{
    CCmnHtml html;
    // "<", the tag and ">", plus the attributes.
    html.m_strHtml.reserve(strTag.size() + AttributesLength(attrs) + 2);
    AppendOpenTag(html.m_strHtml, attrs, strTag);
    html.m_strHtml += QLatin1Char('>');
    return html;
}

CCmnHtml H_StartTag(QString const& strTag)
{
    return CCmnHtml::FromHtml(QLatin1Char('<') + strTag + QLatin1Char('>'));
}

CCmnHtml H_EndTag(QString const& strTag)
{
    return CCmnHtml::FromHtml(QLatin1String("</") + strTag + QLatin1Char('>'));
}

CCmnHtml H_EmptyTag(CCmnHtmlTagAttrs const& attrs, QString const& strTag)
{
    CCmnHtml html;
    // "/>" needs one character more than ">".
    html.m_strHtml.reserve(strTag.size() + AttributesLength(attrs) + 3);
    AppendOpenTag(html.m_strHtml, attrs, strTag);
    html.m_strHtml += QLatin1String("/>");
    return html;
}

CCmnHtml H_Element(CCmnHtmlTagAttrs const& attrs, QString const& strTag, CCmnHtml const& content)
{
    return Element(attrs, nullptr, nullptr, strTag, content);
}

CCmnHtml H_Element(CCmnHtmlTagAttrs const& attrs, QString const& strLastName, QString const& strLastValue,
                   QString const& strTag, CCmnHtml const& content)
{
    return Element(attrs, &strLastName, &strLastValue, strTag, content);
}

CCmnHtml H_Element(QString const& strTag, CCmnHtml const& content)
{
    return H_Element(CCmnHtmlTagAttrs(), strTag, content);
}
