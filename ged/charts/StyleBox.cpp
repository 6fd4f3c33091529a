#include "ged/charts/StyleBox.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/settings/ChartBoxBorder.h"
#include "ged/settings/ChartBoxColors.h"

namespace {

void AppendEm(QString& strStyle, QLatin1String name, double dValue)
{
    strStyle += name;
    strStyle += QString::number(dValue, 'g', 6);
    strStyle += QLatin1String("em;");
}

} // namespace

CStyleBox::CStyleBox(CChartBoxBorder const& border, CChartBoxColors const& colours)
    : m_strBorderStyle(border.m_strStyle),
      m_strBorderColor(border.m_strColor),
      m_strTextColor(colours.m_strText),
      m_strBackgroundColor(colours.m_strBackground),
      m_strColorExtraCSS(colours.m_strExtraCSS)
{
}

CCmnHtml CStyleBox::DivHTML(QRectF const& rect, bool fCentred, CCmnHtml const& content, double dPadding,
                            double dBorderThickness) const
{
    CCmnHtml inner = content;
    if (fCentred)
    {
        static const QString s_strTable =
            QStringLiteral("width:100%;height:100%;border-collapse:collapse;border-width:0px;font:inherit;");
        static const QString s_strRow = QStringLiteral("font:inherit;");
        static const QString s_strCell = QStringLiteral("vertical-align:middle;text-align:center;font:inherit;");
        inner = H_table(CCmnHtmlTagAttrs(QStringLiteral("style"), s_strTable),
                        H_tr(CCmnHtmlTagAttrs(QStringLiteral("style"), s_strRow),
                             H_td(CCmnHtmlTagAttrs(QStringLiteral("style"), s_strCell), inner)));
    }
    if (!m_strFont.isEmpty())
        inner = H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("font:") + m_strFont + QLatin1Char(';')),
                      inner);

    const double dEdges = 2 * (dPadding + dBorderThickness);
    QString strStyle;
    strStyle.reserve(256);
    AppendEm(strStyle, QLatin1String("left:"), rect.left());
    AppendEm(strStyle, QLatin1String("top:"), rect.top());
    AppendEm(strStyle, QLatin1String("width:"), rect.width() - dEdges);
    AppendEm(strStyle, QLatin1String("height:"), rect.height() - dEdges);
    AppendEm(strStyle, QLatin1String("padding:"), dPadding);
    AppendEm(strStyle, QLatin1String("border-width:"), dBorderThickness);
    strStyle += CChartBoxBorder(m_strBorderStyle, m_strBorderColor).ToCSS();
    CChartBoxColors colours(m_strTextColor, m_strBackgroundColor);
    colours.m_strExtraCSS = m_strColorExtraCSS;
    strStyle += colours.ToCSS();
    strStyle += QLatin1String("overflow:hidden;position:absolute;");
    strStyle += m_strExtraCSS;
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), strStyle), inner);
}

CCmnHtml GedChartContainerHTML(CCmnHtml const& content, QString const& strFont, QString const& strExtraCSS,
                               double dWidth, double dHeight)
{
    const QString strInner = QStringLiteral("position:relative;width:%1em;height:%2em;border-width:0px;")
                                 .arg(QString::number(dWidth, 'g', 6), QString::number(dHeight, 'g', 6));
    CCmnHtml html = H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), strInner), content);
    QString strOuter;
    if (!strFont.isEmpty())
        strOuter = QStringLiteral("font:") + strFont + QLatin1Char(';');
    strOuter += strExtraCSS;
    if (!strOuter.isEmpty())
        html = H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), strOuter), html);
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-chart"), QStringLiteral("style"),
                                  QStringLiteral("clear: both; page-break-inside: avoid;")),
                 html);
}

QString GedResolveChartFont(QString const& strBaseFont, QString const& strFontSetting, double dFactor)
{
    const QString strSetting = strFontSetting.toUpper();
    if (strSetting.isEmpty() || strSetting == QLatin1String("BASE"))
        return strBaseFont;
    if (strSetting != QLatin1String("AUTO"))
        return strFontSetting;

    const int p = strBaseFont.toUpper().indexOf(QLatin1String("PT"));
    if (p <= 0)
        return strBaseFont;
    // The number just before "pt", with its fraction when it has one, so that
    // 10.5pt scales as a whole.
    int nStart = p;
    bool fPoint = false;
    while (nStart > 0)
    {
        const QChar ch = strBaseFont.at(nStart - 1);
        if (ch.unicode() >= '0' && ch.unicode() <= '9')
            --nStart;
        else if (ch == QLatin1Char('.') && !fPoint && nStart < p)
        {
            fPoint = true;
            --nStart;
        }
        else
            break;
    }
    if (nStart < p && strBaseFont.at(nStart) == QLatin1Char('.'))
        ++nStart; // a point with no digit before it is not part of the number
    if (nStart == p)
        return strBaseFont;
    bool fOk = false;
    const double n = strBaseFont.mid(nStart, p - nStart).toDouble(&fOk);
    if (!fOk)
        return strBaseFont;
    return strBaseFont.left(nStart) + CmnNumberText(n * dFactor, 1) + strBaseFont.mid(p);
}

QString GedResolveChartFont(CGed const& ged, QString const& strFontSetting, double dFactor)
{
    return GedResolveChartFont(ged.m_miscStyles.m_strBaseFont, strFontSetting, dFactor);
}

ERefsFlags GedChartRefsFlags(ERefsFlags refsFlags, bool fFootnotesEnabled)
{
    if (!fFootnotesEnabled)
        refsFlags &= ~ERefsFlags(REFS_NOTE_FOOTNOTES | REFS_CITATION_FOOTNOTES);
    refsFlags &= ~ERefsFlags(REFS_MULTIMEDIA_FOOTNOTES);
    return refsFlags;
}

QString GedPageArg(CGed const& ged, QString const& strKey)
{
    for (auto const& pair : ged.m_listPageArgs)
        if (pair.first == strKey)
            return pair.second;
    return QString();
}
