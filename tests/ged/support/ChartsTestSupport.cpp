/*
 * Helpers for the chart tests: load a GEDCOM document from a file or from bytes and then set a
 * fixed day-month-year date format, look up individual and family records by cross-reference, and
 * read generated HTML back as visible text or as the styles of positioned boxes.
 */
#include "ged/support/ChartsTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/support/LoaderTestSupport.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

#include <QRegularExpression>

QString ChartsLoadFixture(CGed& ged, QString const& strPath)
{
    const QString strError = ged.Load(strPath, 0, nullptr);
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    return strError;
}

CGedIndiRec const* ChartsIndi(CGed const& ged, QString const& strXref)
{
    return static_cast<CGedIndiRec const*>(ged.FindRec(strXref, GEDREC_INDI));
}

CGedFamRec const* ChartsFam(CGed const& ged, QString const& strXref)
{
    return static_cast<CGedFamRec const*>(ged.FindRec(strXref, GEDREC_FAM));
}

QString ChartsLoadBytes(CGed& ged, QByteArray const& abText)
{
    const QString strError = GedLoadBytes(ged, abText);
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    return strError;
}

QString ChartsVisibleText(QString const& strHtml)
{
    // A tag becomes a space rather than nothing so words in adjacent elements stay apart;
    // simplified then folds the runs.
    static const QRegularExpression s_tag(QStringLiteral("<[^>]*>"));
    QString strText = strHtml;
    strText.replace(s_tag, QStringLiteral(" "));
    strText.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    strText.replace(QLatin1String("&lt;"), QLatin1String("<"));
    strText.replace(QLatin1String("&gt;"), QLatin1String(">"));
    strText.replace(QLatin1String("&quot;"), QLatin1String("\""));
    strText.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // Decoded last so that '&amp;lt;' ends as the literal '&lt;' and not '<'.
    strText.replace(QLatin1String("&amp;"), QLatin1String("&"));
    strText = strText.simplified();
    // Brackets and parentheses hug what they enclose.
    strText.replace(QLatin1String("[ "), QLatin1String("["));
    strText.replace(QLatin1String(" ]"), QLatin1String("]"));
    return strText;
}

QStringList ChartsBoxStyles(QString const& strHtml)
{
    // Only div style values that begin with 'left:' and contain 'position:absolute;' are captured,
    // in document order.
    static const QRegularExpression s_box(QStringLiteral("<div style='(left:[^']*position:absolute;[^']*)'"));
    QStringList asStyles;
    auto it = s_box.globalMatch(strHtml);
    while (it.hasNext())
        asStyles.append(it.next().captured(1));
    return asStyles;
}
