/*
 * Writes HTML element fragments and string joins on top of H_Element and H_EmptyTag. Two macros
 * create the attribute overload and the bare overload for each tag name, choosing InlineElement or
 * BlockElement as the writer. The bare overload forwards an empty CCmnHtmlTagAttrs. The remaining
 * functions work only on whole fragments or plain strings: runs of &nbsp;, list joins with
 * separators, and expansion of [key] placeholders from a hash.
 */
#include "cmn/html/CmnHtmlElements.h"

namespace {

// Returns the element exactly as H_Element builds it, with nothing after the closing tag.
CCmnHtml InlineElement(CCmnHtmlTagAttrs const& attrs, QString const& strTag, CCmnHtml const& content)
{
    return H_Element(attrs, strTag, content);
}

// Same as InlineElement, then appends one space to the raw markup after the element, so a block
// fragment is one character longer than its inline form.
CCmnHtml BlockElement(CCmnHtmlTagAttrs const& attrs, QString const& strTag, CCmnHtml const& content)
{
    CCmnHtml html = H_Element(attrs, strTag, content);
    html.m_strHtml += QLatin1Char(' ');
    return html;
}

} // namespace

// #tag both names the function (H_b) and becomes the tag string ("b"), so each macro line below
// defines the overload pair for exactly one element.
#define CMN_HTML_CONTENT_WRITERS(tag, writer) \
    CCmnHtml H_##tag(CCmnHtmlTagAttrs const& attrs, CCmnHtml const& content) \
    { \
        return writer(attrs, QStringLiteral(#tag), content); \
    } \
    CCmnHtml H_##tag(CCmnHtml const& content) \
    { \
        return H_##tag(CCmnHtmlTagAttrs(), content); \
    }

// The bare form is built once and then shared.
#define CMN_HTML_EMPTY_WRITERS(tag) \
    CCmnHtml H_##tag(CCmnHtmlTagAttrs const& attrs) \
    { \
        return H_EmptyTag(attrs, QStringLiteral(#tag)); \
    } \
    CCmnHtml H_##tag() \
    { \
        static const CCmnHtml s_html = H_##tag(CCmnHtmlTagAttrs()); \
        return s_html; \
    }

// The URL is handed to H_Element as the value of an href attribute, next to the caller's attrs.
CCmnHtml H_a(CCmnHtmlTagAttrs const& attrs, QString const& strUrl, CCmnHtml const& content)
{
    return H_Element(attrs, QStringLiteral("href"), strUrl, QStringLiteral("a"), content);
}

CCmnHtml H_a(QString const& strUrl, CCmnHtml const& content)
{
    return H_a(CCmnHtmlTagAttrs(), strUrl, content);
}

CMN_HTML_CONTENT_WRITERS(b, InlineElement)
CMN_HTML_CONTENT_WRITERS(bdi, InlineElement)
CMN_HTML_CONTENT_WRITERS(big, InlineElement)
CMN_HTML_CONTENT_WRITERS(center, InlineElement)
CMN_HTML_CONTENT_WRITERS(code, InlineElement)
CMN_HTML_CONTENT_WRITERS(i, InlineElement)
CMN_HTML_CONTENT_WRITERS(nobr, InlineElement)
CMN_HTML_CONTENT_WRITERS(pre, InlineElement)
CMN_HTML_CONTENT_WRITERS(span, InlineElement)
CMN_HTML_CONTENT_WRITERS(sub, InlineElement)
CMN_HTML_CONTENT_WRITERS(sup, InlineElement)
CMN_HTML_CONTENT_WRITERS(u, InlineElement)
CMN_HTML_CONTENT_WRITERS(ul, InlineElement)

CMN_HTML_CONTENT_WRITERS(body, BlockElement)
CMN_HTML_CONTENT_WRITERS(colgroup, BlockElement)
CMN_HTML_CONTENT_WRITERS(div, BlockElement)
CMN_HTML_CONTENT_WRITERS(h1, BlockElement)
CMN_HTML_CONTENT_WRITERS(h2, BlockElement)
CMN_HTML_CONTENT_WRITERS(h3, BlockElement)
CMN_HTML_CONTENT_WRITERS(h4, BlockElement)
CMN_HTML_CONTENT_WRITERS(h5, BlockElement)
CMN_HTML_CONTENT_WRITERS(head, BlockElement)
CMN_HTML_CONTENT_WRITERS(html, BlockElement)
CMN_HTML_CONTENT_WRITERS(li, BlockElement)
CMN_HTML_CONTENT_WRITERS(ol, BlockElement)
CMN_HTML_CONTENT_WRITERS(p, BlockElement)
CMN_HTML_CONTENT_WRITERS(style, BlockElement)
CMN_HTML_CONTENT_WRITERS(table, BlockElement)
CMN_HTML_CONTENT_WRITERS(tbody, BlockElement)
CMN_HTML_CONTENT_WRITERS(tfoot, BlockElement)
CMN_HTML_CONTENT_WRITERS(thead, BlockElement)
CMN_HTML_CONTENT_WRITERS(title, BlockElement)
CMN_HTML_CONTENT_WRITERS(td, BlockElement)
CMN_HTML_CONTENT_WRITERS(th, BlockElement)
CMN_HTML_CONTENT_WRITERS(tr, BlockElement)

CMN_HTML_EMPTY_WRITERS(br)
CMN_HTML_EMPTY_WRITERS(col)
CMN_HTML_EMPTY_WRITERS(hr)
CMN_HTML_EMPTY_WRITERS(link)
CMN_HTML_EMPTY_WRITERS(meta)

CCmnHtml H_nbsp(int nCount)
{
    CCmnHtml html;
    // A zero or negative count gives an empty fragment and skips the loop.
    if (nCount <= 0)
        return html;
    // Each "&nbsp;" is 6 characters, so for example nCount 3 reserves exactly the 18 characters
    // appended.
    html.m_strHtml.reserve(6 * nCount);
    for (int i = 0; i < nCount; ++i)
        html.m_strHtml += QLatin1String("&nbsp;");
    return html;
}

CCmnHtml H_JoinWithMiddots(QList<CCmnHtml> const& items)
{
    // Items are joined by CmnJoinHtmlNonEmpty, with a space, a middle dot and a non-breaking space
    // between them.
    return CmnJoinHtmlNonEmpty(items, CCmnHtml::FromHtml(QStringLiteral(" &middot;&nbsp;")));
}

CCmnHtml CmnJoinSkippingEmpty(QList<CCmnHtml> const& items, CCmnHtml const& separator)
{
    if (items.isEmpty())
        return CCmnHtml();
    // The first item opens the result even when empty, so a separator may lead.
    CCmnHtml result = items.first();
    // Only items after the first are checked for emptiness; for example [A, empty, B] gives A,
    // separator, B.
    for (int i = 1; i < items.size(); ++i) {
        if (items.at(i).IsEmpty())
            continue;
        result += separator;
        result += items.at(i);
    }
    return result;
}

// Empty items act as group breaks: [A, B, empty, C, D] gives A, itemSeparator, B, then
// groupSeparator, then C, itemSeparator, D.
CCmnHtml CmnJoinGroups(QList<CCmnHtml> const& items, CCmnHtml const& itemSeparator, CCmnHtml const& groupSeparator)
{
    CCmnHtml result;
    int i = 0;
    while (i < items.size()) {
        if (i > 0)
            result += groupSeparator;
        // The item after a break always opens the next group, even when it is empty itself, so two
        // empties in a row yield a group that starts empty.
        result += items.at(i);
        ++i;
        while (i < items.size() && !items.at(i).IsEmpty()) {
            result += itemSeparator;
            result += items.at(i);
            ++i;
        }
        // An empty item ends the group and is dropped.
        ++i;
    }
    return result;
}

QString CmnJoinCommaThenSpace(QString const& strFirst, QString const& strSecond, QString const& strThird)
{
    // When both neighbours are empty, the middle string is returned on its own, whatever it holds.
    if (strFirst.isEmpty() && strThird.isEmpty())
        return strSecond;
    // Example: ("Main", "12", "B") gives "Main, 12 B", ("Main", "", "B") gives "Main B", and ("",
    // "12", "B") gives "12 B".
    QString strResult = strFirst;
    if (!strFirst.isEmpty() && !strSecond.isEmpty())
        strResult += QLatin1String(", ");
    strResult += strSecond;
    if (!strThird.isEmpty()) {
        if (!strResult.isEmpty())
            strResult += QLatin1Char(' ');
        strResult += strThird;
    }
    return strResult;
}

// Copies strText and replaces each [key] with its value from hashValues, matched exactly and
// case-sensitively, or with strFallback when the key is absent. For example, "Hi [n]!" with n
// mapped to Bob gives "Hi Bob!".
QString CmnExpandBracketedKeys(QString const& strText, QHash<QString, QString> const& hashValues,
                               QString const& strFallback)
{
    QString strResult;
    int nPos = 0;
    while (nPos < strText.size()) {
        const int nOpen = strText.indexOf(QLatin1Char('['), nPos);
        if (nOpen < 0) {
            strResult += strText.midRef(nPos);
            break;
        }
        strResult += strText.midRef(nPos, nOpen - nPos);
        // The search for ']' starts after the '[', so a key runs to the first closing bracket, and
        // a '[' inside a key becomes part of the key.
        const int nClose = strText.indexOf(QLatin1Char(']'), nOpen + 1);
        if (nClose < 0) {
            // An unclosed key is marked rather than silently dropped.
            strResult += QLatin1String("!!");
            break;
        }
        const QString strKey = strText.mid(nOpen + 1, nClose - nOpen - 1);
        auto it = hashValues.constFind(strKey);
        strResult += (it != hashValues.constEnd()) ? it.value() : strFallback;
        // Scanning resumes after ']'; text after the last key is copied by the nOpen < 0 branch.
        nPos = nClose + 1;
    }
    return strResult;
}
