#include "ged/support/PagesTestSupport.h"

#include <QRegularExpression>
#include <QSet>
#include <QUrl>

CCmnHtml CTestTextTarget::LinkHTML(CGed const&, QString const& strDisplayText) const
{
    return CCmnHtml::FromText(QLatin1Char('[') + strDisplayText + QLatin1Char(']'));
}

QString PagesUnescaped(QString str)
{
    str.replace(QLatin1String("&lt;"), QLatin1String("<"));
    str.replace(QLatin1String("&gt;"), QLatin1String(">"));
    str.replace(QLatin1String("&quot;"), QLatin1String("\""));
    str.replace(QLatin1String("&#39;"), QLatin1String("'"));
    str.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return str;
}

QStringList PagesAttributeValues(QString const& strHtml, QString const& strName)
{
    QStringList values;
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
    int const nAttr = strHtml.indexOf(QStringLiteral(" id='%1'").arg(strId));
    if (nAttr < 0)
        return QString();
    int const nStart = strHtml.lastIndexOf(QLatin1Char('<'), nAttr);
    int nNameEnd = nStart + 1;
    while (nNameEnd < strHtml.size() && strHtml.at(nNameEnd).isLetterOrNumber())
        ++nNameEnd;
    QString const strTag = strHtml.mid(nStart + 1, nNameEnd - nStart - 1);
    int const nContent = strHtml.indexOf(QLatin1Char('>'), nAttr) + 1;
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
    QRegularExpressionMatch const match = QRegularExpression(QStringLiteral("^<h1>(.*)</h1> $")).match(strDiv);
    return match.hasMatch() ? match.captured(1) : strDiv;
}

QString PagesContent(QString const& strHtml)
{
    return PagesElementById(strHtml, QStringLiteral("i-tabpane"));
}
