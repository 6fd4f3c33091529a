/*
 * Reads generated HTML with regular expressions and plain searches rather than a parser, expecting
 * attribute values in single quotes, which are the only form the searches match.
 * PagesAttributeValues feeds the id and link checks; PagesElementById finds an element by a
 * literal search for its id and counts nested tags of the same name to find its end, and
 * PagesHeading and PagesContent are built on it. PagesFormFaults and PagesOpenElementsAt share one
 * walk of the tags that keeps a stack of the open element names.
 */
#include "ged/support/PagesTestSupport.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

CCmnHtml CTestTextTarget::LinkHTML(CGed const&, QString const& strDisplayText) const
{
    // The display text in brackets stands for a link, so a test sees where the text is without
    // real link markup.
    return CCmnHtml::FromText(QLatin1Char('[') + strDisplayText + QLatin1Char(']'));
}

QString PagesUnescaped(QString str)
{
    str.replace(QLatin1String("&lt;"), QLatin1String("<"));
    str.replace(QLatin1String("&gt;"), QLatin1String(">"));
    str.replace(QLatin1String("&quot;"), QLatin1String("\""));
    str.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // "&amp;" goes last: replaced first, an escaped "&amp;lt;" would turn into "<" instead of the
    // literal text "&lt;".
    str.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return str;
}

QStringList PagesAttributeValues(QString const& strHtml, QString const& strName)
{
    QStringList values;
    // The white space required before the name keeps "id" from matching inside a name such as
    // "data-id".
    QRegularExpression const re(QStringLiteral("\\s%1='([^']*)'").arg(QRegularExpression::escape(strName)));
    QRegularExpressionMatchIterator it = re.globalMatch(strHtml);
    while (it.hasNext())
        values.append(PagesUnescaped(it.next().captured(1)));
    return values;
}

QStringList PagesDuplicateIds(QString const& strHtml)
{
    QSet<QString> seen;
    QStringList duplicates;
    for (QString const& strId : PagesAttributeValues(strHtml, QStringLiteral("id")))
    {
        // Each id is listed once, at its second occurrence, however often it repeats.
        if (seen.contains(strId) && !duplicates.contains(strId))
            duplicates.append(strId);
        seen.insert(strId);
    }
    return duplicates;
}

QStringList PagesDanglingFragments(QString const& strHtml, QString const& strPagePath)
{
    QStringList const idList = PagesAttributeValues(strHtml, QStringLiteral("id"));
    QSet<QString> const ids(idList.begin(), idList.end());
    // Only links to this same page are checked; the fragment is percent-decoded before the lookup
    // because the ids are written as plain text.
    QString const strPrefix = QStringLiteral("myp://myp/") + strPagePath + QLatin1Char('#');
    QStringList dangling;
    for (QString const& strHref : PagesAttributeValues(strHtml, QStringLiteral("href")))
    {
        if (!strHref.startsWith(strPrefix))
            continue;
        QString const strFrag = QUrl::fromPercentEncoding(strHref.mid(strPrefix.size()).toUtf8());
        if (!ids.contains(strFrag))
            dangling.append(strFrag);
    }
    return dangling;
}

QString PagesElementById(QString const& strHtml, QString const& strId)
{
    // Only the first element with the id is used, and the id goes into the search as it stands,
    // between single quotes after a space.
    int const nAttr = strHtml.indexOf(QStringLiteral(" id='%1'").arg(strId));
    if (nAttr < 0)
        return QString();
    // Goes back to the "<" that opens the tag holding the attribute; the tag name is the run of
    // letters and digits after it.
    int const nStart = strHtml.lastIndexOf(QLatin1Char('<'), nAttr);
    int nNameEnd = nStart + 1;
    while (nNameEnd < strHtml.size() && strHtml.at(nNameEnd).isLetterOrNumber())
        ++nNameEnd;
    QString const strTag = strHtml.mid(nStart + 1, nNameEnd - nStart - 1);
    int const nContent = strHtml.indexOf(QLatin1Char('>'), nAttr) + 1;
    // Counts start and end tags of that name only ("<div " or "<div>", never "<divx"), with depth
    // 1 for the found element: in "<div id='a'><div>x</div>y</div>" the depth goes 2, 1, 0 and the
    // result is "<div>x</div>y". Empty when no end tag brings the depth to 0.
    QRegularExpression const re(QStringLiteral("<(/?)%1[\\s>]").arg(strTag));
    int nDepth = 1;
    QRegularExpressionMatchIterator it = re.globalMatch(strHtml, nContent);
    while (it.hasNext())
    {
        QRegularExpressionMatch const match = it.next();
        nDepth += match.captured(1).isEmpty() ? 1 : -1;
        if (nDepth == 0)
            return strHtml.mid(nContent, match.capturedStart() - nContent);
    }
    return QString();
}

QString PagesHeading(QString const& strHtml)
{
    QString const strDiv = PagesElementById(strHtml, QStringLiteral("i-hdg-s"));
    // Drops the h1 wrapper only when the block is exactly "<h1>...</h1>" and one space; otherwise
    // the whole block comes back.
    QRegularExpressionMatch const match = QRegularExpression(QStringLiteral("^<h1>(.*)</h1> $")).match(strDiv);
    return match.hasMatch() ? match.captured(1) : strDiv;
}

QString PagesContent(QString const& strHtml)
{
    return PagesElementById(strHtml, QStringLiteral("i-tabpane"));
}

namespace
{
// Walks the tags of the HTML up to nEnd, keeping the names of the open
// elements; faults, when given, receive what does not nest.
QStringList OpenElements(QString const& strHtml, int nEnd, QStringList* pFaults)
{
    // Comments, the doctype, or a tag whose quoted attribute values may hold ">"; group 1 is "/"
    // for an end tag, group 2 the name, group 3 "/" for a self-closing tag.
    static QRegularExpression const s_reMarkup(
        QStringLiteral("<!--.*?-->|<!DOCTYPE[^>]*>|<(/?)([A-Za-z][A-Za-z0-9]*)(?:[^>'\"]|'[^']*'|\"[^\"]*\")*?(/?)>"),
        QRegularExpression::DotMatchesEverythingOption);
    // Elements that never have an end tag, so they are never put on the stack.
    static QStringList const s_astrVoid = {"br", "img", "hr", "meta", "link", "input", "col", "wbr"};
    QStringList open;
    int nPos = 0;
    QRegularExpressionMatchIterator it = s_reMarkup.globalMatch(strHtml.left(nEnd));
    while (it.hasNext())
    {
        QRegularExpressionMatch const match = it.next();
        // A "<" in the text between two recognised pieces starts markup the pattern could not
        // complete.
        if (pFaults && strHtml.midRef(nPos, match.capturedStart() - nPos).contains(QLatin1Char('<')))
            pFaults->append(QStringLiteral("unended markup before %1").arg(match.capturedStart()));
        nPos = match.capturedEnd();
        QString const strName = match.captured(2).toLower();
        // Comments and the doctype have no name; self-closing and void tags open nothing.
        if (strName.isEmpty() || !match.captured(3).isEmpty() || s_astrVoid.contains(strName))
            continue;
        if (match.captured(1).isEmpty())
            open.append(strName);
        else if (!open.isEmpty() && open.last() == strName)
            open.removeLast();
        else if (pFaults)
            pFaults->append(QStringLiteral("</%1> at %2 closes no open element, inside %3")
                                .arg(strName)
                                .arg(match.capturedStart())
                                .arg(open.join(QLatin1Char(' '))));
    }
    // The same check for the text after the last recognised piece, up to nEnd.
    if (pFaults && strHtml.midRef(nPos, nEnd - nPos).contains(QLatin1Char('<')))
        pFaults->append(QStringLiteral("unended markup after %1").arg(nPos));
    return open;
}
}

QStringList PagesFormFaults(QString const& strHtml)
{
    QStringList faults;
    QStringList const open = OpenElements(strHtml, strHtml.size(), &faults);
    if (!open.isEmpty())
        faults.append(QStringLiteral("left open: ") + open.join(QLatin1Char(' ')));
    // An "&" not followed by a name or number and ";"; only the first is reported, with the 12
    // characters from it.
    static QRegularExpression const s_reAmpersand(QStringLiteral("&(?!#?[A-Za-z0-9]+;)"));
    int const nAmpersand = strHtml.indexOf(s_reAmpersand);
    if (nAmpersand >= 0)
        faults.append(QStringLiteral("no entity at %1: ").arg(nAmpersand) + strHtml.mid(nAmpersand, 12));
    for (int i = 0; i < strHtml.size(); ++i)
    {
        QChar const c = strHtml.at(i);
        // A high surrogate followed by a low one is a whole pair and both are skipped; any other
        // surrogate is reported.
        if (c.isHighSurrogate() && i + 1 < strHtml.size() && strHtml.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            faults.append(QStringLiteral("half a surrogate pair at %1").arg(i));
    }
    return faults;
}

// The walk stops at nPos, so a tag that begins before nPos but ends after it is not counted.
QStringList PagesOpenElementsAt(QString const& strHtml, int nPos)
{
    return OpenElements(strHtml, nPos, nullptr);
}
