// The overview tab of an individual: key details, narrative beside the
// photo, and the children; the pieces shared with the family overview.

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Gallery.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedSubmRec.h"
#include "ged/recpages/GedOverviewRows.h"
#include "ged/recpages/GedOverviews.h"
#include "ged/recpages/GedRecPagesUtil.h"
#include "ged/structs/GedAssociationStructure.h"
#include "ged/structs/GedChangeDate.h"
#include "ged/structs/GedChildToFamilyLink.h"
#include "ged/structs/GedEventStructure.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedPersonalNameStructure.h"
#include "ged/structs/GedSourceCitation.h"
#include "ged/structs/GedSpouseToFamilyLink.h"
#include "ged/structs/GedUserReferenceStructure.h"

// Gives nothing, not even the heading, for an empty list. Each row holds a lower-case Roman number
// (i + 1), a spacer, the child's narrative and, when the style asks for it, the child's photo.
CCmnHtml GedChildrenBlockHTML(CGedRec const* pOwner, QList<CGedIndiRec const*> const& children,
                              CFormatter const& formatter)
{
    if (children.isEmpty())
        return CCmnHtml();
    CMiscStyles const& styles = pOwner->Ged()->m_miscStyles;
    CCmnHtml result = H_h3(GedStyleAttrs("clear: both; margin-bottom: 0.5em; padding-top: 0.5em;"),
                           CCmnHtml::FromText("Children"));
    // All the children's narratives share this one work data, so family places are worked out once
    // for the whole block and each individual keeps the first number it is given.
    CGedIndiNarrativeWorkData workData;
    CCmnHtml rows;
    for (int i = 0; i < children.size(); ++i)
    {
        CGedIndiRec const* pChild = children.at(i);
        // The number comes from the index in the list.
        CCmnHtml cells = H_td(GedStyleAttrs("text-align: right; width: 4em;"), CCmnHtml::FromText(CmnLowerRoman(i + 1)));
        cells += H_td(H_nbsp(3));
        cells += H_td(GedNarrativeParagraphsHTML(pChild->NarrativeHTML(
            &workData, ENarrativeFlags(NARRATIVEOPTIONS_CHILDBLOCK), formatter.m_refsFlags, formatter)));
        if (styles.m_bDetailsTabIncludesChildPhoto)
        {
            cells += H_td(H_nbsp(1));
            cells += H_td(pChild->PhotoImgHTML(styles.m_strDetailsTabChildPhotoWidth));
        }
        rows += H_tr(cells);
    }
    result += H_table(rows);
    result += H_p(H_nbsp(1));
    return result;
}

namespace
{
// The link shows the record's name with its lifespan and uses link option 1.
CCmnHtml NameLink(CGedRec const* pRec)
{
    return pRec->LinkHTML(GEDRECTEXT_NAMEWITHLIFESPAN, 1, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(),
                          CCmnHtmlTagAttrs());
}

// A family's name link followed by its bracketed "[Family]" link.
CCmnHtml WithFamilyLink(CCmnHtml value, CGedFamRec const* pFam)
{
    GedNarrativeJoin(value, GedBracketedKindLinkHTML(pFam));
    return value;
}

// One row per record, each label numbered by CmnNumberedName from the count and the index. An
// empty list adds no rows.
template <class TList>
void AddLinkRows(CGedOverviewRows& rows, TList const& records, char const* pszLabel)
{
    QString const strLabel = QString::fromLatin1(pszLabel);
    for (int i = 0; i < records.size(); ++i)
        rows.AddRow(CmnNumberedName(strLabel, records.size(), i), NameLink(records.at(i)));
}

// The title is looked up by the event tag in the document's map. A tag that is not in the map
// gives an empty string.
QString EventTitle(CGed const& ged, CGedEventStructure const* pEvent)
{
    return ged.m_mapEventTitles.value(pEvent->m_strTag);
}

// The Birth or Death row: the date and the place, each naming the event it
// came from when that is not the row's own event, with their marks and what
// is attached to those events.
void AddLifeEventRow(CGedOverviewRows& rows, CGedIndiRec const* pIndi, char const* pszLabel, char const* pszTag,
                     bool fBirth)
{
    CGed const& ged = *pIndi->Ged();
    QString const strTag = QString::fromLatin1(pszTag);
    int const ePlaceCase = ged.m_miscStyles.m_nPlaceNameCaseConversion;
    CGedEventStructure const* pDateEvent = nullptr;
    CGedEventStructure const* pPlaceEvent = nullptr;
    // The date and the place may come from different events, and each lookup reports its own
    // source event. Either pointer can stay null.
    CGedDate const date = fBirth ? pIndi->BirthDate(false, &pDateEvent) : pIndi->DeathDate(false, &pDateEvent);
    QString const strPlace = fBirth ? pIndi->BirthPlace(ePlaceCase, false, &pPlaceEvent)
                              : pIndi->DeathPlace(ePlaceCase, false, &pPlaceEvent);
    // Falls back to "Unknown" when the event tag has no title.
    auto contextOf = [&ged](CGedEventStructure const* pEvent) {
        QString const strTitle = EventTitle(ged, pEvent);
        return strTitle.isEmpty() ? QStringLiteral("Unknown") : strTitle;
    };

    CCmnHtml value;
    if (date.m_nKind != GedDateKind_None)
    {
        value = date.FormatHTML(ged.m_miscStyles.m_strDateFormat, 1);
        // The event title is added only when the date came from another event than the row's tag,
        // for example a christening date in the Birth row.
        if (pDateEvent && pDateEvent->m_strTag != strTag)
            value += CCmnHtml::FromText(QStringLiteral(" (%1)").arg(EventTitle(ged, pDateEvent)));
        if (pDateEvent)
            value += rows.StructureMarks(*pDateEvent, contextOf(pDateEvent));
    }
    if (!strPlace.isEmpty())
    {
        // A comma ends the date before the place is joined with a blank.
        if (!value.IsEmpty())
            value.m_strHtml += QLatin1Char(',');
        CCmnHtml place = CCmnHtml::FromIsolatedText(strPlace);
        if (pPlaceEvent && pPlaceEvent->m_strTag != strTag)
            place += CCmnHtml::FromText(QStringLiteral(" (%1)").arg(EventTitle(ged, pPlaceEvent)));
        GedNarrativeJoin(value, place);
        // When one event gave both the date and the place, its marks and sub-details are added
        // only once, after the date.
        if (pPlaceEvent && pPlaceEvent != pDateEvent)
            value += rows.StructureMarks(*pPlaceEvent, contextOf(pPlaceEvent));
    }
    // The sub-details are appended even when there is no date or no place, as long as a source
    // event was found.
    if (pDateEvent)
        rows.AppendSubDetails(value, *pDateEvent, contextOf(pDateEvent));
    if (pPlaceEvent && pPlaceEvent != pDateEvent)
        rows.AppendSubDetails(value, *pPlaceEvent, contextOf(pPlaceEvent));
    // The row is added only if something was found.
    if (!value.IsEmpty())
        rows.AddRow(QString::fromLatin1(pszLabel), value);
}

CCmnHtml SpouseLinkOrUnknown(CGedIndiRec const* pSpouse)
{
    return pSpouse ? NameLink(pSpouse) : CCmnHtml::FromText("Spouse Unknown");
}

// Families with no children are skipped. With two or more families as spouse, each group starts
// with "With" and the spouse's link or "Spouse Unknown". The numbering starts again at 1 in each
// group. Each line after the first is put after a line break.
CCmnHtml ChildrenValue(CGedIndiRec const* pIndi)
{
    QList<TGedFamSpousePair> const& families = pIndi->FamiliesAsSpouse();
    CCmnHtml value;
    for (TGedFamSpousePair const& pair : families)
    {
        QList<CGedIndiRec const*> const& children = pair.first->Children();
        if (children.isEmpty())
            continue;
        if (families.size() >= 2)
        {
            if (!value.IsEmpty())
                value += H_br();
            value += CCmnHtml::FromText("With ");
            value += SpouseLinkOrUnknown(pIndi->SpouseInFamily(pair.first));
            value.m_strHtml += QLatin1Char(':');
        }
        for (int i = 0; i < children.size(); ++i)
        {
            CGedIndiRec const* pChild = children.at(i);
            if (!value.IsEmpty())
                value += H_br();
            value += CCmnHtml::FromText(QStringLiteral("%1. ").arg(i + 1));
            value += NameLink(pChild);
            // The pedigree text is looked up for this family only and is shown in brackets when it
            // is not empty.
            QString const strPedigree = pChild->ChildPedigreeText(pair.first);
            if (!strPedigree.isEmpty())
                value += CCmnHtml::FromText(QStringLiteral(" (%1)").arg(strPedigree));
        }
    }
    return value;
}
}

// Rows are added in a fixed order: names, sex, birth, death, parents, spouses, children, links to
// other records, the file and record numbers, change date, restriction, then the embedded records.
CCmnHtml CGedIndiRec::KeyDetailsHTML(ERefsFlags refsFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    rows.AddRows(m_aNames.Format_HSpans3(rows.Formatter().Child(QString(), QStringLiteral("Name")),
                                         QStringLiteral("Name")));
    rows.AddRow(QStringLiteral("Sex"),
                CCmnHtml::FromText(IsMale() ? "Male" : IsFemale() ? "Female" : "Unknown"));
    AddLifeEventRow(rows, this, "Birth", "BIRT", true);
    AddLifeEventRow(rows, this, "Death", "DEAT", false);

    for (TGedFamChildPair const& pair : FamiliesAsChild())
    {
        QString const strContext = QStringLiteral("Parents");
        // The marks and sub-details come from the link to the family as child (pair.second), not
        // from the family record.
        CCmnHtml value = WithFamilyLink(NameLink(pair.first), pair.first);
        value += rows.StructureMarks(*pair.second, strContext);
        rows.AppendSubDetails(value, *pair.second, strContext);
        rows.AddRow(ParentsLabel(pair.first, pair.second), value);
    }
    QList<TGedFamSpousePair> const& families = FamiliesAsSpouse();
    for (int i = 0; i < families.size(); ++i)
    {
        QString const strContext = QStringLiteral("Family as Spouse");
        TGedFamSpousePair const& pair = families.at(i);
        CCmnHtml value = WithFamilyLink(SpouseLinkOrUnknown(SpouseInFamily(pair.first)), pair.first);
        value += rows.StructureMarks(*pair.second, strContext);
        rows.AppendSubDetails(value, *pair.second, strContext);
        // Each spouse row is numbered from the number of families as spouse and the index.
        rows.AddRow(CmnNumberedName(QStringLiteral("Spouse"), families.size(), i), value);
    }
    CCmnHtml const children = ChildrenValue(this);
    if (!children.IsEmpty())
        rows.AddRow(QStringLiteral("Children"), children);
    AddLinkRows(rows, Submitters(), "Submitter");
    rows.AddRows(rows.Formatter().Format_HSpans3(SortedAssociations(), QStringLiteral("Association")));
    AddLinkRows(rows, Aliases(), "Alias");
    AddLinkRows(rows, AncestorInterestSubmitters(), "Ancestor Interest");
    AddLinkRows(rows, DescendantInterestSubmitters(), "Descendant Interest");
    rows.AddText(QStringLiteral("Record File Number"), Rare().m_pRFN);
    rows.AddText(QStringLiteral("Ancestral File Number"), Rare().m_pAFN);
    rows.AddRows(rows.Formatter().Format_HSpans3(SortedUserReferences(), QStringLiteral("User Reference")));
    rows.AddText(QStringLiteral("Automated Record ID"), Rare().m_pRIN);
    if (m_pCHAN)
        rows.AddBlock(QStringLiteral("Change Date"), m_pCHAN->m_value, QStringLiteral("Change Date"));
    rows.AddText(QStringLiteral("Restriction Notice"), Rare().m_pRESN);
    rows.AddEmbeddedRecordRefs(refsFlags, m_aMultimediaLinks, m_aNotes, m_aCitations);
    return rows.KeyDetailsHTML();
}

CCmnHtml CGedIndiRec::PhotoImgHTML(QString const& strWidth) const
{
    return GedLinksPhotoImgHTML(*m_pGed, GedStructurePointers(m_aMultimediaLinks), strWidth);
}

CCmnHtml CGedIndiRec::PhotoBlockHTML(QString const& strWidth, bool fFloatRight, bool fClearBoth) const
{
    // Without an image, the empty result is returned and no div is made.
    CCmnHtml const image = PhotoImgHTML(strWidth);
    if (image.IsEmpty())
        return image;
    QString strStyle = QStringLiteral("margin-bottom: 2em;");
    strStyle += fFloatRight ? QLatin1String("float: right; margin-left: 2em;")
                            : QLatin1String("float: left; margin-right: 2em;");
    if (fClearBoth)
        strStyle += QLatin1String("clear: both;");
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-photo"), QStringLiteral("style"),
                                  strStyle),
                 image);
}

CCmnHtml CGedIndiRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CMiscStyles const& styles = m_pGed->m_miscStyles;
    ERefsFlags narrativeFlags;
    ERefsFlags tableFlags;
    ERefsFlags reduced;
    // Splits the collection flags into those for the narrative and those for the table.
    GedSplitOverviewRefsFlags(collectFlags, formatter.m_refsFlags, styles.m_bDetailsTabIncludesNarrative,
                              narrativeFlags, true, tableFlags, reduced);
    CCmnHtml html;
    if (styles.m_bDetailsTabIncludesTable)
        html += KeyDetailsHTML(tableFlags, formatter);
    if (styles.m_bDetailsTabIncludesPhoto || styles.m_bDetailsTabIncludesNarrative)
    {
        CCmnHtml narrative;
        if (styles.m_bDetailsTabIncludesNarrative)
        {
            // Each overview gets fresh work data, so no numbers or cached places carry over from
            // other pages.
            CGedIndiNarrativeWorkData workData;
            narrative = GedNarrativeParagraphsHTML(NarrativeHTML(
                &workData, ENarrativeFlags(NARRATIVEOPTIONS_INDIOVERVIEW), narrativeFlags, formatter));
        }
        if (styles.m_bDetailsTabIncludesPhoto)
            html += GedNarrativeWithPhotosHTML(narrative, {PhotoImgHTML(styles.m_strDetailsTabPhotoWidth)});
        else
            html += narrative;
    }
    if (styles.m_bDetailsTabIncludesChildNarrative)
    {
        QList<CGedIndiRec const*> children;
        // Children are collected from every family as spouse, in family order, into one block.
        for (TGedFamSpousePair const& pair : FamiliesAsSpouse())
            children += pair.first->Children();
        html += GedChildrenBlockHTML(this, children, formatter);
    }
    // A page with every section turned off shows the notice instead of nothing.
    return html.IsEmpty() ? GedOverviewOffNoticeHTML() : html;
}
