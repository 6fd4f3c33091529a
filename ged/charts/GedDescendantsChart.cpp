// The descendants chart: the layout of CDescChartWork drawn as boxes with
// connectors, arrows to the parents' and cut-off descendants' charts,
// duplicates marked with a shared pastel colour and a hatch, and a legend.

#include "ged/charts/CmnUniquePastelColors.h"
#include "ged/charts/DescChartWork.h"
#include "ged/charts/StyleBox.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/html/CmnHtmlBoxes.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

#include <QHash>

#include <algorithm>

namespace {

// Width of the arrow strips beside first- and last-generation boxes. It is in chart units and is
// also added once to the content width, so a right-hand arrow at the cut-off generation fits.
const double ARROW = 2.5;
const double LEGEND_WIDTH = 12;
const double LEGEND_HEIGHT = 2.5;

// The element's box as a rectangle, taken straight from its position and size in the layout.
QRectF Rect(CDescChartElt const& elt)
{
    return QRectF(elt.m_x, elt.m_y, elt.m_cx, elt.m_cy);
}

// A tiled grey hatch image from the project resources. It is given to the duplicate style as extra
// colour CSS, so it sits over that style's background colour.
QString HatchCSS()
{
    return QStringLiteral("background-image: url(%1);background-repeat:repeat;")
        .arg(CmnAppInfo()->ProjectResourceURL(QStringLiteral("greyhatch.png")));
}

} // namespace

// Returns an empty string when there is no subject. The chart's footnote setting adjusts the flags
// of both formatters through GedChartRefsFlags.
QString CGed::DescendantsChartHTML(ERefsFlags refsFlags, CFormatter const& formatter, CGedIndiRec const* pSubject,
                                   CGedIndiRec const* pSpouse, CDescChartSettings const& settings)
{
    if (!pSubject)
        return QString();
    // A copy, so the caller's formatter keeps its flags. chartFormatter formats every box except
    // the subject's, which uses refsFlags further down.
    CFormatter chartFormatter(formatter);
    chartFormatter.m_refsFlags = GedChartRefsFlags(chartFormatter.m_refsFlags, settings.m_bFootnotesEnabled);
    refsFlags = GedChartRefsFlags(refsFlags, settings.m_bFootnotesEnabled);

    CDescChartWork work;
    work.m_pSettings = &settings;
    const QSizeF spouseSize = settings.m_spouseBoxGeometry.OuterSize();
    const QSizeF descSize = settings.m_descendantBoxGeometry.OuterSize();
    work.m_cxSpouse = spouseSize.width();
    work.m_cySpouse = spouseSize.height();
    work.m_cxDescendant = descSize.width();
    work.m_cyDescendant = descSize.height();
    // Lays out the whole chart from the subject and spouse at the origin, starting at generation
    // 0, and fills m_aElts with every box and its links.
    work.Add(0, 0, QList<CGedIndiRec const*>{pSubject}, pSpouse, 0);
    QList<CDescChartElt> const& elts = work.m_aElts;

    // The chart extent is the largest right and bottom edge of any element. With no elements both
    // stay 0.
    double dRight = 0, dBottom = 0;
    for (CDescChartElt const& elt : elts)
    {
        dRight = std::max(dRight, elt.m_x + elt.m_cx);
        dBottom = std::max(dBottom, elt.m_y + elt.m_cy);
    }
    const QSizeF gap = settings.m_sizeDescendantGap;
    const double dContentWidth = dRight + ARROW;
    const double dChartBottom = dBottom + 2 * gap.height();
    // A floor on the width, larger when spouses are included. With a gap width of 2 it is 96 with
    // spouses and 82 without.
    const double dMinWidth = settings.m_bIncludesSpouses ? 6 * gap.width() + 84 : 5 * gap.width() + 72;
    // The height adds 5.5 below the chart for the legend, because the second legend row starts 3.0
    // down and is LEGEND_HEIGHT (2.5) tall.
    const QSizeF size(std::max(dContentWidth, dMinWidth) + settings.m_sizeMargin.width(),
                      dChartBottom + 5.5 + settings.m_sizeMargin.height());

    CCmnHtml body;
    const QString& c = settings.m_strConnectorColor;
    const double t = settings.m_dConnectorThickness;
    // Counted in this first pass, so the drawing pass already knows whether an individual appears
    // more than once before it styles that individual's first box.
    QHash<CGedIndiRec const*, int> occurrences;
    // Starts at 1, so the first element gets no connectors, no count and no box, both here and in
    // the drawing loop below.
    for (int i = 1; i < elts.size(); ++i)
    {
        CDescChartElt const& elt = elts[i];
        ++occurrences[elt.m_pIndi];
        // Turns a list of element indices into those elements' rectangles, in the same order.
        auto rects = [&](QList<int> const& indices) {
            QList<QRectF> result;
            result.reserve(indices.size());
            for (int k : indices)
                result.append(Rect(elts[k]));
            return result;
        };
        // Connectors to children leave the box's right side and connectors to spouses leave its
        // bottom, each at the configured colour and thickness.
        if (!elt.m_aChildren.isEmpty())
            body += H_ChartLinesBoxRightToChildren(size, Rect(elt), rects(elt.m_aChildren), c, t, 0.5);
        if (!elt.m_aSpouses.isEmpty())
            body += H_ChartLinesBoxBottomToChildren(size, Rect(elt), rects(elt.m_aSpouses), c, t, 0.5);
    }

    const CStyleBox male(settings.m_maleBorder, settings.m_maleColours);
    const CStyleBox female(settings.m_femaleBorder, settings.m_femaleColours);
    const CStyleBox neither(settings.m_unknownSexBorder, settings.m_unknownSexColours);
    const CStyleBox spouse(settings.m_spouseBorder, settings.m_spouseColours);
    const CStyleBox subject(settings.m_subjectBorder, settings.m_subjectColours);
    // Not const, because its background colour is reset for each duplicated individual. Its text
    // colour is cleared, and the hatch is added as extra colour CSS.
    CStyleBox duplicate(settings.m_duplicateBorder, settings.m_duplicateColours);
    duplicate.m_strTextColor.clear();
    const QString strHatch = HatchCSS();
    duplicate.m_strColorExtraCSS = strHatch;

    CFormatter subjectFormatter(chartFormatter);
    subjectFormatter.m_refsFlags = refsFlags;
    CChartBoxGeometry const& descGeo = settings.m_descendantBoxGeometry;
    CChartBoxGeometry const& spouseGeo = settings.m_spouseBoxGeometry;
    CCmnUniquePastelColors pastels;
    QHash<CGedIndiRec const*, QString> duplicateColours;

    for (int i = 1; i < elts.size(); ++i)
    {
        CDescChartElt const& elt = elts[i];
        CGedIndiRec const* pIndi = elt.m_pIndi;
        // Spouse boxes take the spouse geometry for padding and border; all others take the
        // descendant geometry.
        CChartBoxGeometry const& geo = elt.m_fSpouse ? spouseGeo : descGeo;
        CCmnHtml content;
        CStyleBox const* pStyle;
        if (elt.m_fSpouse)
        {
            content = pIndi->ChartBoxHTML(chartFormatter, settings.m_indiSpouse);
            // The spouse passed in gets the subject style; other spouses get the plain spouse
            // style.
            pStyle = pIndi == pSpouse ? &subject : &spouse;
        }
        else
        {
            content = pIndi->ChartBoxHTML(pIndi == pSubject ? subjectFormatter : chartFormatter,
                                          settings.m_indiDescendant);
            // Only the subject's box uses subjectFormatter. The style is chosen in order: subject,
            // then male, then female, then unknown sex.
            pStyle = pIndi == pSubject ? &subject : pIndi->IsMale() ? &male : pIndi->IsFemale() ? &female : &neither;
        }

        // A first-generation box gets a left arrow to the birth parents' descendants chart. The
        // husband is preferred and the wife is the fallback, and the arrow appears only if that
        // parent has descchart content. For a spouse box the arrow moves further left by the
        // spouse gap.
        if (elt.m_nGeneration == 0)
        {
            pIndi->CacheParentFamilies();
            if (CGedFamRec const* pParents = pIndi->BirthParentsFamily())
            {
                CGedIndiRec const* pParent = pParents->Husband() ? pParents->Husband() : pParents->Wife();
                if (pParent && pParent->HasTabContent(QStringLiteral("descchart")))
                {
                    const double x = elt.m_x - ARROW - (elt.m_fSpouse ? settings.m_sizeSpouseGap.width() : 0);
                    body += CStyleBox().DivHTML(
                        QRectF(x, elt.m_y, ARROW, elt.m_cy), true,
                        GedChartArrowLinkHTML(*this, pParent, H_get_medium_arrow_left_html(),
                                              CClassicWebPageQueryArgs(QStringLiteral("tab"), QStringLiteral("descchart"))),
                        0, 0);
                }
            }
        }
        else if (elt.m_nGeneration == settings.m_nMaxGens && pIndi->HasTabContent(QStringLiteral("descchart")))
        {
            // At the last generation the settings allow, an individual with more descendants gets
            // a right arrow just past the box, in the ARROW strip included in the width.
            body += CStyleBox().DivHTML(
                QRectF(elt.m_x + elt.m_cx, elt.m_y, ARROW, elt.m_cy), true,
                GedChartArrowLinkHTML(*this, pIndi, H_get_medium_arrow_right_html(),
                                      CClassicWebPageQueryArgs(QStringLiteral("tab"), QStringLiteral("descchart"))),
                0, 0);
        }

        // Every box of a repeated individual shares one pastel colour. The colour is taken from
        // the generator at the first meeting and stored through the hash reference, and it
        // replaces the sex or subject style.
        if (occurrences.value(pIndi) > 1)
        {
            QString& strColour = duplicateColours[pIndi];
            if (strColour.isEmpty())
                strColour = pastels.Next();
            // duplicate is one shared style, so its colour is set again right before each box it
            // draws.
            duplicate.m_strBackgroundColor = strColour;
            pStyle = &duplicate;
        }
        body += pStyle->DivHTML(Rect(elt), true, content, geo.m_dPadding, geo.m_dBorderThickness);
    }

    // The legend: what the box styles mean.
    const double dStep = gap.width() + LEGEND_WIDTH;
    // Each legend box moves x one step to the right through the lambda.
    double x = settings.m_sizeMargin.width();
    auto legendBox = [&](CStyleBox const& style, CCmnHtml const& label, double dTop) {
        body += style.DivHTML(QRectF(x, dTop, LEGEND_WIDTH, LEGEND_HEIGHT), true, label, descGeo.m_dPadding,
                              descGeo.m_dBorderThickness);
        x += dStep;
    };
    legendBox(CStyleBox(), CCmnHtml::Label(QStringLiteral("Legend")), dChartBottom);
    legendBox(subject, CCmnHtml::FromText("Subject"), dChartBottom);
    if (settings.m_bIncludesSpouses)
        legendBox(spouse, CCmnHtml::FromText("Spouse"), dChartBottom);
    // The second row starts one step in, so its boxes sit under the columns after the "Legend"
    // label.
    x = settings.m_sizeMargin.width() + dStep;
    const double dSecondRow = dChartBottom + 3.0;
    legendBox(male, CCmnHtml::FromText("Male"), dSecondRow);
    legendBox(female, CCmnHtml::FromText("Female"), dSecondRow);
    legendBox(neither, CCmnHtml::FromText("Gender Unknown"), dSecondRow);
    // The legend's duplicate sample uses a white background under the hatch, since real duplicates
    // each have their own colour.
    CStyleBox legendDuplicate(duplicate);
    legendDuplicate.m_strBackgroundColor = QStringLiteral("#ffffff");
    legendBox(legendDuplicate, CCmnHtml::FromText("Duplicate"), dSecondRow);

    // Wraps all boxes in the chart container at the computed size, with the chart font scaled by
    // 0.9.
    return GedChartContainerHTML(body, GedResolveChartFont(*this, settings.m_strFont, 0.9), settings.m_strExtraCSS,
                                 size.width(), size.height())
        .m_strHtml;
}
