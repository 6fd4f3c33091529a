#pragma once

// The pieces every HTML chart shares: the look of one kind of box and its
// absolutely positioned div, the chart container and the chart font. Boxes
// are placed in em of the chart font, from the container's top-left corner.

#include "cmn/html/CmnHtml.h"
#include "ged/format/RefsFlags.h"

#include <QRectF>
#include <QString>

class CChartBoxBorder;
class CChartBoxColors;
class CGed;

class CStyleBox
{
public:
    CStyleBox() = default;
    CStyleBox(CChartBoxBorder const& border, CChartBoxColors const& colours);

    // The box's outer extent is the rectangle; padding and border are taken
    // from it on every side, and what does not fit is clipped.
    CCmnHtml DivHTML(QRectF const& rect, bool fCentred, CCmnHtml const& content, double dPadding,
                     double dBorderThickness) const;

    QString m_strBorderStyle;
    QString m_strBorderColor;
    QString m_strTextColor;
    QString m_strBackgroundColor;
    QString m_strColorExtraCSS;
    QString m_strExtraCSS;
    QString m_strFont;

private:
    // The border and colour declarations, made again only when one of the
    // fields they come from changed: a chart draws many boxes of one style.
    QString const& BorderAndColourCSS() const;
    mutable QString m_strCachedCSS;
    mutable QString m_astrCachedFrom[5];
    mutable bool m_fCSSCached = false;
};

CCmnHtml GedChartContainerHTML(CCmnHtml const& content, QString const& strFont, QString const& strExtraCSS,
                               double dWidth, double dHeight);
QString GedResolveChartFont(CGed const& ged, QString const& strFontSetting, double dFactor);
// A font setting resolved against a base font; the document's form reads the
// base font from its styles.
QString GedResolveChartFont(QString const& strBaseFont, QString const& strFontSetting, double dFactor);

// The reference flags of a chart: notes and citations only when the chart
// allows footnotes, multimedia never.
ERefsFlags GedChartRefsFlags(ERefsFlags refsFlags, bool fFootnotesEnabled);
// The value of the first page argument of that key, empty when there is none.
QString GedPageArg(CGed const& ged, QString const& strKey);

class CClassicWebPageQueryArgs;
class CGedRec;
// The link of an arrow box to a tab of the record, with a page-unique id.
CCmnHtml GedChartArrowLinkHTML(CGed& ged, CGedRec const* pRec, CCmnHtml const& arrow,
                               CClassicWebPageQueryArgs const& args);
