/*
 * Writes chart boxes as absolutely positioned HTML divs sized in em, and the nested divs that hold
 * a whole chart. CStyleBox keeps a box's border and colour settings and caches the CSS made from
 * them, rebuilding it only when one of its five inputs has changed since the last call. Fixed
 * wrappers (the centring table, the end of a div, the chart div) are written once around a mark
 * character, split into their before and after texts and kept in function statics, so each box is
 * put together by appending into a single reserved string. The rest resolves a chart font setting
 * against the base font, trims reference flags for charts and looks up page arguments.
 */
#include "ged/charts/StyleBox.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/settings/ChartBoxBorder.h"
#include "ged/settings/ChartBoxColors.h"

namespace {

// Appends one CSS declaration: the property name with its colon, the number written by
// CmnAppendNumberG6, then "em;".
void AppendEm(QString& strStyle, QLatin1String name, double dValue)
{
    strStyle += name;
    CmnAppendNumberG6(strStyle, dValue);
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

namespace
{
// The text a writer puts before and after any content, found by writing
// it around a mark (the writers given have no such character of their own).
struct SAround
{
    QString strBefore;
    QString strAfter;
};

template <class TFn>
SAround Around(TFn const& fnWrite)
{
    // U+FFFF serves as the mark; everything the writer puts before its first occurrence becomes
    // strBefore and everything after its single character becomes strAfter.
    QString const strMark(QChar(0xFFFF));
    QString const strHtml = fnWrite(CCmnHtml::FromHtml(strMark)).m_strHtml;
    int const nMark = strHtml.indexOf(strMark);
    return SAround{strHtml.left(nMark), strHtml.mid(nMark + 1)};
}

// The table that centres a box's content.
SAround const& CentringTable()
{
    // Built once, on first use, and shared by every box that asks for centring.
    static SAround const s_around = Around([](CCmnHtml const& content) {
        return H_table(CCmnHtmlTagAttrs(QStringLiteral("style"),
                                        QStringLiteral("width:100%;height:100%;border-collapse:collapse;"
                                                       "border-width:0px;font:inherit;")),
                       H_tr(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("font:inherit;")),
                            H_td(CCmnHtmlTagAttrs(QStringLiteral("style"),
                                                  QStringLiteral("vertical-align:middle;text-align:center;"
                                                                 "font:inherit;")),
                                 content)));
    });
    return s_around;
}

// What H_div writes after the content.
QString const& DivEnd()
{
    // The closing text is what H_div writes for empty content once the length of a bare div start
    // tag is cut off the front, which holds only while H_div begins with exactly that start tag.
    static QString const s_strEnd = H_div(CCmnHtml()).m_strHtml.mid(H_StartTag(QStringLiteral("div")).m_strHtml.size());
    return s_strEnd;
}

// A div of the given style around the pieces, written into one text: a
// chart writes thousands of boxes.
CCmnHtml DivAround(QString const& strStyle, std::initializer_list<QString const*> before, QString const& strContent,
                   std::initializer_list<QString const*> after)
{
    QString const& s_strEnd = DivEnd();
    CCmnHtml html = H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("style"), strStyle), QStringLiteral("div"));
    QString& strOut = html.m_strHtml;
    // The full length is summed first so that reserve allocates once before the start tag, the
    // before pieces, the content, the after pieces and the end are appended in that order.
    int nLength = strOut.size() + strContent.size() + s_strEnd.size();
    for (QString const* pstr : before)
        nLength += pstr->size();
    for (QString const* pstr : after)
        nLength += pstr->size();
    strOut.reserve(nLength);
    for (QString const* pstr : before)
        strOut += *pstr;
    strOut += strContent;
    for (QString const* pstr : after)
        strOut += *pstr;
    strOut += s_strEnd;
    return html;
}
}

QString const& CStyleBox::BorderAndColourCSS() const
{
    QString const* const apFrom[5] = {&m_strBorderStyle, &m_strBorderColor, &m_strTextColor, &m_strBackgroundColor,
                                      &m_strColorExtraCSS};
    // fSame starts from m_fCSSCached, so the first call always builds the CSS; later calls rebuild
    // only when some field differs from its saved copy.
    bool fSame = m_fCSSCached;
    for (int i = 0; i < 5 && fSame; ++i)
        fSame = *apFrom[i] == m_astrCachedFrom[i];
    if (!fSame)
    {
        // The border CSS comes first, then the colour CSS with the extra colour CSS carried over,
        // and all five inputs are saved so the next call can compare against them.
        m_strCachedCSS = CChartBoxBorder(m_strBorderStyle, m_strBorderColor).ToCSS();
        CChartBoxColors colours(m_strTextColor, m_strBackgroundColor);
        colours.m_strExtraCSS = m_strColorExtraCSS;
        m_strCachedCSS += colours.ToCSS();
        for (int i = 0; i < 5; ++i)
            m_astrCachedFrom[i] = *apFrom[i];
        m_fCSSCached = true;
    }
    // The returned reference points into the cache, so its text changes on a later call made after
    // any field has changed.
    return m_strCachedCSS;
}

CCmnHtml CStyleBox::DivHTML(QRectF const& rect, bool fCentred, CCmnHtml const& content, double dPadding,
                            double dBorderThickness) const
{
    CCmnHtml inner;
    // With a font set, the content (wrapped in the centring table when asked) goes into an inner
    // div carrying that font, and the outer div then takes no centring pieces of its own.
    if (!m_strFont.isEmpty())
    {
        CCmnHtml centred = content;
        if (fCentred)
            centred.m_strHtml = CentringTable().strBefore + content.m_strHtml + CentringTable().strAfter;
        inner = H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("font:") + m_strFont + QLatin1Char(';')),
                      centred);
    }

    // Width and height shrink by padding and border on both sides: a 10em wide rect with 0.5em
    // padding and a 0.1em border gets width 10 - 2 × 0.6 = 8.8em.
    const double dEdges = 2 * (dPadding + dBorderThickness);
    QString strStyle;
    strStyle.reserve(256);
    AppendEm(strStyle, QLatin1String("left:"), rect.left());
    AppendEm(strStyle, QLatin1String("top:"), rect.top());
    AppendEm(strStyle, QLatin1String("width:"), rect.width() - dEdges);
    AppendEm(strStyle, QLatin1String("height:"), rect.height() - dEdges);
    AppendEm(strStyle, QLatin1String("padding:"), dPadding);
    AppendEm(strStyle, QLatin1String("border-width:"), dBorderThickness);
    strStyle += BorderAndColourCSS();
    strStyle += QLatin1String("overflow:hidden;position:absolute;");
    // m_strExtraCSS comes last, so within the one style attribute its declarations win over the
    // earlier ones for the same property.
    strStyle += m_strExtraCSS;
    if (!m_strFont.isEmpty())
        return DivAround(strStyle, {}, inner.m_strHtml, {});
    if (fCentred)
        return DivAround(strStyle, {&CentringTable().strBefore}, content.m_strHtml, {&CentringTable().strAfter});
    return DivAround(strStyle, {}, content.m_strHtml, {});
}

CCmnHtml GedChartContainerHTML(CCmnHtml const& content, QString const& strFont, QString const& strExtraCSS,
                               double dWidth, double dHeight)
{
    // The innermost div is positioned relative, so the boxes' absolute left and top are measured
    // from the chart's corner; sizes are written with up to six significant digits.
    const QString strInner = QStringLiteral("position:relative;width:%1em;height:%2em;border-width:0px;")
                                 .arg(QString::number(dWidth, 'g', 6), QString::number(dHeight, 'g', 6));
    QString strOuter;
    if (!strFont.isEmpty())
        strOuter = QStringLiteral("font:") + strFont + QLatin1Char(';');
    strOuter += strExtraCSS;
    // The three divs around the chart, written into one text.
    static SAround const s_chart = Around([](CCmnHtml const& html) {
        return H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-chart"), QStringLiteral("style"),
                                      QStringLiteral("clear: both; page-break-inside: avoid;")),
                     html);
    });
    SAround const inner{H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("style"), strInner), QStringLiteral("div")).m_strHtml,
                        DivEnd()};
    SAround outer;
    // An outer div is written only when a font or extra CSS is given; otherwise outer stays empty
    // and adds nothing.
    if (!strOuter.isEmpty())
        outer = SAround{H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("style"), strOuter), QStringLiteral("div")).m_strHtml,
                        DivEnd()};
    CCmnHtml html;
    QString& strOut = html.m_strHtml;
    // Nesting from the outside in: the c-chart div, the optional outer div, the sized inner div,
    // then the content.
    strOut.reserve(s_chart.strBefore.size() + outer.strBefore.size() + inner.strBefore.size() + content.m_strHtml.size()
                   + inner.strAfter.size() + outer.strAfter.size() + s_chart.strAfter.size());
    strOut += s_chart.strBefore;
    strOut += outer.strBefore;
    strOut += inner.strBefore;
    strOut += content.m_strHtml;
    strOut += inner.strAfter;
    strOut += outer.strAfter;
    strOut += s_chart.strAfter;
    return html;
}

QString GedResolveChartFont(QString const& strBaseFont, QString const& strFontSetting, double dFactor)
{
    // The setting is matched without regard to case; empty or BASE gives the base font, and any
    // value other than AUTO is returned exactly as written.
    const QString strSetting = strFontSetting.toUpper();
    if (strSetting.isEmpty() || strSetting == QLatin1String("BASE"))
        return strBaseFont;
    if (strSetting != QLatin1String("AUTO"))
        return strFontSetting;

    // AUTO scales the number just before the first "pt"; a p of 0 or less means there is no "pt"
    // or nothing stands before it, and the base font is kept.
    const int p = strBaseFont.toUpper().indexOf(QLatin1String("PT"));
    if (p <= 0)
        return strBaseFont;
    // The number just before "pt", with its fraction when it has one, so that
    // 10.5pt scales as a whole.
    int nStart = p;
    bool fPoint = false;
    // Walks left over digits and at most one point; nStart < p keeps a point that stands right
    // before "pt" out of the number.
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
    // The scaled number replaces only the digits: "bold 10.5pt Arial" with factor 0.8 keeps "bold
    // " and "pt Arial" around 8.4 as written by CmnNumberText.
    return strBaseFont.left(nStart) + CmnNumberText(n * dFactor, 1) + strBaseFont.mid(p);
}

QString GedResolveChartFont(CGed const& ged, QString const& strFontSetting, double dFactor)
{
    return GedResolveChartFont(ged.m_miscStyles.m_strBaseFont, strFontSetting, dFactor);
}

ERefsFlags GedChartRefsFlags(ERefsFlags refsFlags, bool fFootnotesEnabled)
{
    // Note and citation footnotes are dropped only when footnotes are off; multimedia footnotes
    // are dropped from chart flags in every case.
    if (!fFootnotesEnabled)
        refsFlags &= ~ERefsFlags(REFS_NOTE_FOOTNOTES | REFS_CITATION_FOOTNOTES);
    refsFlags &= ~ERefsFlags(REFS_MULTIMEDIA_FOOTNOTES);
    return refsFlags;
}

QString GedPageArg(CGed const& ged, QString const& strKey)
{
    // The first pair with a matching key wins; an absent key gives an empty string.
    for (auto const& pair : ged.m_listPageArgs)
        if (pair.first == strKey)
            return pair.second;
    return QString();
}
