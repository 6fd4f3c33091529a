// The family and pedigree charts and the arrow boxes that lead from one
// chart to the charts of related records.

#include "ged/charts/ChartLayouts.h"
#include "ged/charts/StyleBox.h"

#include "cmn/html/CmnHtmlBoxes.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"

namespace {

// The thickness of every arrow box, in chart units. It is the width of side arrows and the height
// of up and down arrows.
const double ARROW = 2.5;
const int ARROW_LINK_OPTIONS = 0x38;

// The arrow is drawn in a default-styled box with zero padding and zero border.
CCmnHtml ArrowBox(QRectF const& rect, CCmnHtml const& link)
{
    return CStyleBox().DivHTML(rect, true, link, 0, 0);
}

} // namespace

// The arrow's link to a tab of the record; every arrow takes a page-unique id.
CCmnHtml GedChartArrowLinkHTML(CGed& ged, CGedRec const* pRec, CCmnHtml const& arrow,
                               CClassicWebPageQueryArgs const& args)
{
    // Each call takes a new id from the record set, so several arrows to the same record still get
    // distinct ids.
    return pRec->LinkHTML(GEDRECTEXT_NAME, ARROW_LINK_OPTIONS, arrow, CCmnHtml(), args,
                          CCmnHtmlTagAttrs(QStringLiteral("id"), ged.NewUniqueID()));
}

CCmnHtml CGed::PedigreeArrowBoxHTML(CGedRec const* pRec, QRectF const& rect)
{
    // When the record has no pedigree tab, no arrow is drawn rather than one that links to an
    // empty tab.
    if (!pRec->HasTabContent(QStringLiteral("pedigree")))
        return CCmnHtml();
    return ArrowBox(rect, GedChartArrowLinkHTML(*this, pRec, H_get_medium_arrow_right_html(),
                                             CClassicWebPageQueryArgs(QStringLiteral("tab"), QStringLiteral("pedigree"))));
}

CCmnHtml CGed::FamChildArrowBoxHTML(CGedRec const* pRec, QRectF const& rectBox)
{
    if (!pRec->HasTabContent(QStringLiteral("famchild")))
        return CCmnHtml();
    // The arrow sits directly above the box at the same width. Example: a box whose top is at 10
    // gets an arrow from 7.5 to 10.
    const QRectF rect(rectBox.left(), rectBox.top() - ARROW, rectBox.width(), ARROW);
    return ArrowBox(rect, GedChartArrowLinkHTML(*this, pRec, H_get_medium_arrow_up_html(),
                                             CClassicWebPageQueryArgs(QStringLiteral("tab"), QStringLiteral("famchild"))));
}

CCmnHtml CGed::FamilyChartHTML(ERefsFlags refsFlags, CFormatter const& formatter, CGedIndiRec const* pHighlight,
                               CGedRec const* pNavRec, QList<CGedFamRec const*> const& families,
                               CFamilyChartSettings const& settings)
{
    // refsFlags is ignored here. The chart's flags come from the formatter, adjusted by the
    // footnote setting.
    Q_UNUSED(refsFlags)
    if (families.isEmpty())
        return CCmnHtml();
    CFormatter chartFormatter(formatter);
    chartFormatter.m_refsFlags = GedChartRefsFlags(chartFormatter.m_refsFlags, settings.m_bFootnotesEnabled);

    bool fOk = false;
    // "chartnav" picks which family to show. A value that is not a number, is negative, or is out
    // of range shows the first family. Example: with 3 families, "5" gives index 0.
    int i = GedPageArg(*this, QStringLiteral("chartnav")).toInt(&fOk);
    if (!fOk || i < 0 || i >= families.size())
        i = 0;
    CGedFamRec const* pFam = families[i];
    CGedIndiRec const* pHusband = pFam->Husband();
    CGedIndiRec const* pWife = pFam->Wife();
    QList<CGedIndiRec const*> const& children = pFam->Children();
    const CFamilyChartLayout layout(settings, children.size());

    const CStyleBox male(settings.m_maleBorder, settings.m_maleColours);
    const CStyleBox female(settings.m_femaleBorder, settings.m_femaleColours);
    const CStyleBox highlight(settings.m_highlightBorder, settings.m_highlightColours);
    const CStyleBox unknown(settings.m_unknownSexBorder, settings.m_unknownSexColours);
    const QString& c = settings.m_strConnectorColor;
    const double t = settings.m_dConnectorThickness;
    CChartBoxGeometry const& parentGeo = settings.m_parentBoxGeometry;
    CChartBoxGeometry const& childGeo = settings.m_childBoxGeometry;

    CCmnHtml body;
    // No children draws lines down to a notional child box. One child uses the single-child form.
    // Two or more children use the multi-child connector.
    if (children.isEmpty())
        body += H_ChartLinesCoupleToChild(layout.m_sizeChart, layout.m_rectFather, layout.m_rectMother,
                                          layout.m_rectNotionalChild, c, t, 0.33, false);
    else if (children.size() == 1)
        body += H_ChartLinesCoupleToChild(layout.m_sizeChart, layout.m_rectFather, layout.m_rectMother,
                                          layout.m_aChildren[0], c, t, 0.33, true);
    else
        body += H_ChartLinesCoupleToChildren(layout.m_sizeChart, layout.m_rectFather, layout.m_rectMother,
                                             layout.m_aChildren, c, t, 0.33, 0.66);

    auto parentBox = [&](CGedIndiRec const* pIndi, CStyleBox const& style, QRectF const& rect) {
        // A missing parent still gets an empty box in that parent's sex style. The highlight style
        // applies only to a parent who is the given individual.
        body += (pIndi && pIndi == pHighlight ? highlight : style)
                    .DivHTML(rect, true,
                             pIndi ? pIndi->ChartBoxHTML(chartFormatter, settings.m_parentsDetails) : CCmnHtml(),
                             parentGeo.m_dPadding, parentGeo.m_dBorderThickness);
    };
    parentBox(pHusband, male, layout.m_rectFather);
    parentBox(pWife, female, layout.m_rectMother);

    for (int k = 0; k < children.size(); ++k)
    {
        CGedIndiRec const* pChild = children[k];
        // The highlight style takes precedence, then male, then female. A child of unknown sex
        // gets the unknown style.
        CStyleBox const& style = pChild == pHighlight ? highlight
                                 : pChild->IsMale()   ? male
                                 : pChild->IsFemale() ? female
                                                      : unknown;
        body += style.DivHTML(layout.m_aChildren[k], true, pChild->ChartBoxHTML(chartFormatter, settings.m_childrenDetails),
                              childGeo.m_dPadding, childGeo.m_dBorderThickness);
    }

    // An up arrow is shown only for a present parent who has a birth family. FamChildArrowBoxHTML
    // also requires that tab to have content.
    for (auto const& pair : {qMakePair(pHusband, layout.m_rectFather), qMakePair(pWife, layout.m_rectMother)})
    {
        if (!pair.first)
            continue;
        pair.first->CacheParentFamilies();
        if (pair.first->BirthParentsFamily())
            body += FamChildArrowBoxHTML(pair.first, pair.second);
    }

    // Spouse navigation needs several families and a record whose tab links carry the index. Both
    // arrows span the father box's vertical extent.
    if (families.size() > 1 && pNavRec)
    {
        const double PW = layout.m_rectFather.width(), PH = layout.m_rectFather.height();
        const double yp = layout.m_rectFather.top();
        if (i < families.size() - 1 && pNavRec->HasTabContent(QStringLiteral("famspouse")))
        {
            CClassicWebPageQueryArgs args(QStringLiteral("tab"), QStringLiteral("famspouse"));
            args.Add(QStringLiteral("chartnav"), QString::number(i + 1));
            // The right arrow starts one parent-box width past the mother box's left edge and
            // links to the next index. Example: index 0 of 3 links to "1".
            body += ArrowBox(QRectF(layout.m_rectMother.left() + PW, yp, ARROW, PH),
                             GedChartArrowLinkHTML(*this, pNavRec, H_get_medium_arrow_right_html(), args));
        }
        if (i > 0 && pNavRec->HasTabContent(QStringLiteral("famspouse")))
        {
            CClassicWebPageQueryArgs args(QStringLiteral("tab"), QStringLiteral("famspouse"));
            // Moving back to index 0 passes no chartnav at all, which the index check above also
            // reads as 0. Example: index 2 links to "1", and index 1 links with no argument.
            if (i > 1)
                args.Add(QStringLiteral("chartnav"), QString::number(i - 1));
            body += ArrowBox(QRectF(layout.m_rectFather.left() - ARROW, yp, ARROW, PH),
                             GedChartArrowLinkHTML(*this, pNavRec, H_get_medium_arrow_left_html(), args));
        }
    }

    // Down arrows go under each child who has families as a spouse and whose family tab has
    // content.
    for (int k = 0; k < children.size(); ++k)
    {
        CGedIndiRec const* pChild = children[k];
        if (pChild->FamiliesAsSpouse().isEmpty() || !pChild->HasTabContent(QStringLiteral("famspouse")))
            continue;
        QRectF const& r = layout.m_aChildren[k];
        body += ArrowBox(QRectF(r.left(), r.top() + r.height(), r.width(), ARROW),
                         GedChartArrowLinkHTML(*this, pChild, H_get_medium_arrow_down_html(),
                                            CClassicWebPageQueryArgs(QStringLiteral("tab"), QStringLiteral("famspouse"))));
    }

    return GedChartContainerHTML(body, GedResolveChartFont(*this, settings.m_strFont, 0.9), settings.m_strExtraCSS,
                                 layout.m_sizeChart.width(), layout.m_sizeChart.height());
}

// Builds a pedigree chart of the root, its family's husband and wife, and up to two further
// generations of their birth parents, optionally re-rooted by a "chartnav" path.
CCmnHtml CGed::PedigreeChartHTML(ERefsFlags refsFlags, CFormatter const& formatter, CGedRec const* pSubject,
                                 CGedFamRec const* pFamily, CPedChartSettings const& settings)
{
    CFormatter chartFormatter(formatter);
    chartFormatter.m_refsFlags = GedChartRefsFlags(chartFormatter.m_refsFlags, settings.m_bFootnotesEnabled);
    // The root box uses the overload that takes flags, so those flags get the same footnote
    // adjustment as the formatter.
    refsFlags = GedChartRefsFlags(refsFlags, settings.m_bFootnotesEnabled);

    // "chartnav" walks up from the family: F the husband, M the wife, on
    // through each one's birth parents. A path that breaks off is ignored.
    CGedRec const* pRoot = pSubject;
    CGedFamRec const* pRootFamily = pFamily;
    bool fNavigated = false;
    // The path is read only when a family is given, and it is upper-cased so "fm" means "FM".
    // Example "FM": the husband's birth family, then its wife's birth family. She becomes the
    // root, and her parents become the root family.
    const QString strPath = pFamily ? GedPageArg(*this, QStringLiteral("chartnav")).toUpper() : QString();
    if (!strPath.isEmpty())
    {
        CGedFamRec const* pFam = pFamily;
        CGedIndiRec const* pPerson = nullptr;
        bool fComplete = true;
        for (QChar ch : strPath)
        {
            pPerson = ch == QLatin1Char('F') ? pFam->Husband() : ch == QLatin1Char('M') ? pFam->Wife() : nullptr;
            if (!pPerson)
            {
                fComplete = false;
                break;
            }
            pPerson->CacheParentFamilies();
            pFam = pPerson->BirthParentsFamily();
            if (!pFam)
            {
                fComplete = false;
                break;
            }
        }
        // Only a complete path re-roots the chart. A broken path keeps the original subject and
        // family, and the chart is not marked as navigated.
        if (fComplete)
        {
            pRoot = pPerson;
            pRootFamily = pFam;
            fNavigated = true;
        }
    }

    // The ancestors by position: 2 the husband of the root family, 3 the
    // wife, then each one's birth parents.
    CGedIndiRec const* apPeople[CPedigreeChartLayout::POSITIONS] = {};
    // Position i's birth parents sit at 2i and 2i+1. Example: 2's parents are at 4 and 5, 5's at
    // 10 and 11. Without a root family, every position stays empty.
    if (pRootFamily)
    {
        apPeople[2] = pRootFamily->Husband();
        apPeople[3] = pRootFamily->Wife();
        for (int i = 2; i < CPedigreeChartLayout::FIRST_GREAT_GRANDPARENT; ++i)
        {
            if (!apPeople[i])
                continue;
            apPeople[i]->CacheParentFamilies();
            if (CGedFamRec const* pParents = apPeople[i]->BirthParentsFamily())
            {
                apPeople[2 * i] = pParents->Husband();
                apPeople[2 * i + 1] = pParents->Wife();
            }
        }
    }

    const CPedigreeChartLayout layout(settings, pRoot != nullptr, fNavigated);
    QRectF const* r = layout.m_aRects;
    const QSizeF size = layout.m_sizeChart;
    const QString& c = settings.m_strConnectorColor;
    const double t = settings.m_dConnectorThickness;

    CCmnHtml body;
    // Without a root, the root-to-parents line is given an empty rectangle and false.
    body += H_ChartLinesParentsToChild(size, r[2], r[3], pRoot ? r[1] : QRectF(), c, t, 0.5, pRoot != nullptr);
    // F, FF, FM, then M, MF, MM, each joined to its two parents.
    const int aChildren[] = {2, 4, 5, 3, 6, 7};
    for (int i : aChildren)
        body += H_ChartLinesParentsToChild(size, r[2 * i], r[2 * i + 1], r[i], c, t, 0.5, true);

    const CStyleBox male(settings.m_maleBorder, settings.m_maleColours);
    const CStyleBox female(settings.m_femaleBorder, settings.m_femaleColours);
    const CStyleBox root(settings.m_rootBorder, settings.m_rootColours);
    CChartBoxGeometry const& ancGeo = settings.m_ancestorBoxGeometry;
    CChartBoxGeometry const& rootGeo = settings.m_rootBoxGeometry;
    // Husbands are the even positions 2 to 14 and wives the odd positions 3 to 15, so each box is
    // drawn exactly once. Empty positions still get empty boxes.
    const int aHusbands[] = {2, 4, 8, 10, 6, 12, 14};
    const int aWives[] = {3, 7, 15, 13, 5, 11, 9};
    auto ancestorBox = [&](int i, CStyleBox const& style) {
        body += style.DivHTML(r[i], true,
                              apPeople[i] ? apPeople[i]->ChartBoxHTML(chartFormatter, settings.m_details) : CCmnHtml(),
                              ancGeo.m_dPadding, ancGeo.m_dBorderThickness);
    };
    for (int i : aHusbands)
        ancestorBox(i, male);
    for (int i : aWives)
        ancestorBox(i, female);

    if (pRoot)
    {
        // A navigated root is always a person, reached through the path, so the cast holds. It is
        // then styled by sex, with unknown sex kept in the root style.
        CStyleBox const* pStyle = &root;
        if (fNavigated)
        {
            CGedIndiRec const* pPerson = static_cast<CGedIndiRec const*>(pRoot);
            pStyle = pPerson->IsFemale() ? &female : pPerson->IsMale() ? &male : &root;
        }
        body += pStyle->DivHTML(r[1], true, pRoot->ChartBoxHTML(refsFlags, chartFormatter, settings.m_details),
                                rootGeo.m_dPadding, rootGeo.m_dBorderThickness);
    }

    // An outer arrow appears only when the person's birth family has at least one parent. It sits
    // at the layout's arrow column, level with the person's box.
    for (int i = CPedigreeChartLayout::FIRST_GREAT_GRANDPARENT; i < CPedigreeChartLayout::POSITIONS; ++i)
    {
        CGedIndiRec const* pPerson = apPeople[i];
        if (!pPerson)
            continue;
        pPerson->CacheParentFamilies();
        CGedFamRec const* pParents = pPerson->BirthParentsFamily();
        if (pParents && (pParents->Husband() || pParents->Wife()))
            body += PedigreeArrowBoxHTML(pPerson, QRectF(layout.m_dArrowLeft, r[i].top(), ARROW, r[i].height()));
    }

    return GedChartContainerHTML(body, GedResolveChartFont(*this, settings.m_strFont, 0.9), settings.m_strExtraCSS,
                                 size.width(), size.height());
}
