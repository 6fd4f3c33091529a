/*
 * Builds the pieces of narrative sentences about individuals: links to an individual or to both
 * parents, the wording of a child's place among its siblings, a count of sons and daughters,
 * dates, and event phrases made of description, date, address and place. CGedIndiNarrativeWorkData
 * carries the state that one narrative run shares. It keeps the first number given to each
 * individual, and it keeps a cache of children's places for each family, which the const method
 * PositionOfChildWithinFamily fills on demand. Each clause builder appends that structure's
 * details to the caller's pDetails. EventPhraseTail takes the footnote marks collected since the
 * last retrieval, so the date clause has to run before it.
 */
#include "ged/recpages/GedIndiNarrativeWorkData.h"

#include "cmn/core/CmnText.h"
#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedRecPagesUtil.h"
#include "ged/structs/GedAddressStructure.h"
#include "ged/structs/GedEventStructure.h"
#include "ged/structs/GedPlaceStructure.h"

namespace
{
// Narrative dates are written in the Gregorian calendar.
int const s_nGregorian = 1;

// The place of a child among nMales sons and nOthers other children, with
// nMalesBefore and nOthersBefore of them before its first place.
QString PositionText(CGedIndiRec const* pChild, int nMales, int nOthers, int nMalesBefore, int nOthersBefore)
{
    // The first matching rule wins. Example: with siblings son A, daughter B and son C, C has
    // nMales 2, nOthers 1 and one of each before it, which gives nBefore 2 and "3rd child"; B is
    // the only non-male and gets "daughter"; A has nobody before it and gets "eldest child".
    bool const fMale = pChild->IsMale();
    bool const fFemale = pChild->IsFemale();
    // nOthers counts every child who is not male, so daughters and children of unknown sex fall
    // together in the daughter rules.
    int const nBefore = nMalesBefore + nOthersBefore;
    // A lone son is just "son" wherever he stands; this test comes before the eldest rules, so for
    // daughter then son each gets the plain word.
    if (fMale && nMales == 1)
        return QStringLiteral("son");
    if (fFemale && nOthers == 1)
        return QStringLiteral("daughter");
    if (nBefore == 0)
        return QStringLiteral("eldest child");
    if (fMale && nMalesBefore == 0)
        return QStringLiteral("eldest son");
    if (fFemale && nOthersBefore == 0)
        return QStringLiteral("eldest daughter");
    // 2 is tested before 1. Any higher count gets a number and "th", so 3 before the child gives
    // "4th child".
    if (nBefore == 2)
        return QStringLiteral("3rd child");
    if (nBefore == 1)
        return QStringLiteral("2nd child");
    return QString::number(nBefore + 1) + QStringLiteral("th child");
}
}

// The map is keyed by the record's Xref, so two record pointers with the same Xref share one
// number. A later number for a key already present is dropped.
void CGedIndiNarrativeWorkData::AddIndiNumber(CGedIndiRec const* pIndi, QString const& strNumber)
{
    QString const strKey = pIndi->Xref();
    if (!m_mapIndiNumbers.contains(strKey))
        m_mapIndiNumbers.insert(strKey, strNumber);
}

// On a miss this returns false and leaves *pstrNumber as it was; the caller must not read it then.
bool CGedIndiNarrativeWorkData::IndiNumber(CGedIndiRec const* pIndi, QString* pstrNumber) const
{
    auto const it = m_mapIndiNumbers.constFind(pIndi->Xref());
    if (it == m_mapIndiNumbers.constEnd())
        return false;
    *pstrNumber = it.value();
    return true;
}

CCmnHtml CGedIndiNarrativeWorkData::IndiHTML(ENarrativeFlags options, CFormatter const&, CGedIndiRec const* pIndi,
                                             CCmnHtml const& text) const
{
    // The link option value depends only on NARRATIVE_INDIRECTORYLINKS; every other flag leaves it
    // at 1.
    int const nLinkOptions = (options & NARRATIVE_INDIRECORDLINKS) ? 5 : 1;
    return pIndi->LinkHTML(GEDRECTEXT_NAME, nLinkOptions, text, CCmnHtml(), CClassicWebPageQueryArgs(),
                           CCmnHtmlTagAttrs());
}

// Gives "father and mother", each link wrapped in the c-nar-parent class. With one parent there is
// no "and", and with neither the result is empty.
CCmnHtml CGedIndiNarrativeWorkData::ParentsHTML(ENarrativeFlags options, CFormatter const& formatter,
                                                CGedIndiRec const* pFather, CGedIndiRec const* pMother) const
{
    QString const strClass = QStringLiteral("c-nar-parent");
    CCmnHtml result;
    if (pFather)
        result = CCmnHtml::AddClass(strClass, IndiHTML(options, formatter, pFather, CCmnHtml()));
    if (pMother)
    {
        if (pFather)
            GedNarrativeJoin(result, "and");
        GedNarrativeJoin(result, CCmnHtml::AddClass(strClass, IndiHTML(options, formatter, pMother, CCmnHtml())));
    }
    return result;
}

QString CGedIndiNarrativeWorkData::DescriptivePositionOfChildWithinFamily(CGedIndiRec const* pChild,
                                                                          QList<CGedIndiRec const*> const& siblings)
{
    // Any list of zero or one entries gives "only child", even if that entry is not pChild.
    if (siblings.size() <= 1)
        return QStringLiteral("only child");
    int nMales = 0;
    int nOthers = 0;
    int nMalesBefore = 0;
    int nOthersBefore = 0;
    bool fFound = false;
    for (CGedIndiRec const* pSibling : siblings)
    {
        // fFound is set before this sibling is counted, so the child itself never counts among
        // those before it. Counting stops at its first occurrence. A child missing from the list
        // leaves fFound false, so every sibling counts as before it.
        if (pSibling == pChild)
            fFound = true;
        bool const fMale = pSibling->IsMale();
        (fMale ? nMales : nOthers)++;
        if (!fFound)
            (fMale ? nMalesBefore : nOthersBefore)++;
    }
    return PositionText(pChild, nMales, nOthers, nMalesBefore, nOthersBefore);
}

// Gives the same text as DescriptivePositionOfChildWithinFamily for each listed child, but takes
// one pass for the counts instead of one per child. An empty list gives an empty hash.
QHash<CGedIndiRec const*, QString>
CGedIndiNarrativeWorkData::DescriptivePositionsOfChildren(QList<CGedIndiRec const*> const& siblings)
{
    QHash<CGedIndiRec const*, QString> positions;
    if (siblings.size() <= 1)
    {
        for (CGedIndiRec const* pSibling : siblings)
            positions.insert(pSibling, QStringLiteral("only child"));
        return positions;
    }
    // The sons and others before each child's first place, then the totals.
    QHash<CGedIndiRec const*, QPair<int, int>> before;
    before.reserve(siblings.size());
    int nMales = 0;
    int nOthers = 0;
    for (CGedIndiRec const* pSibling : siblings)
    {
        // A child listed twice keeps the counts from its first place, but both entries add to the
        // totals.
        if (!before.contains(pSibling))
            before.insert(pSibling, qMakePair(nMales, nOthers));
        (pSibling->IsMale() ? nMales : nOthers)++;
    }
    positions.reserve(before.size());
    // Each entry is worked out on its own from its pair and the final totals, so the order in
    // which the hash is walked does not matter.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        positions.insert(it.key(), PositionText(it.key(), nMales, nOthers, it.value().first, it.value().second));
    return positions;
}

QString CGedIndiNarrativeWorkData::PositionOfChildWithinFamily(CGedIndiRec const* pChild,
                                                               CGedFamRec const* pFamily) const
{
    // The cache is keyed by the family pointer and is filled on the first request. It is then
    // reused for as long as this object lives, so later changes to the family's children are not
    // seen.
    auto it = m_positions.constFind(pFamily);
    if (it == m_positions.constEnd())
        it = m_positions.insert(pFamily, DescriptivePositionsOfChildren(pFamily->Children()));
    auto const itChild = it->constFind(pChild);
    // A child whose family does not list it stands after all the others.
    if (itChild == it->constEnd())
        return DescriptivePositionOfChildWithinFamily(pChild, pFamily->Children());
    return itChild.value();
}

// Example: two sons, one daughter and one child of unknown sex give "2 sons and one daughter and
// one child of unknown sex". Groups with no members are left out.
QString CGedIndiNarrativeWorkData::DescriptiveSummaryOfChildren(QList<CGedIndiRec const*> const& children)
{
    if (children.isEmpty())
        return QStringLiteral("no children");
    int nSons = 0;
    int nDaughters = 0;
    int nUnknown = 0;
    for (CGedIndiRec const* pChild : children)
    {
        if (pChild->IsMale())
            ++nSons;
        else if (pChild->IsFemale())
            ++nDaughters;
        else
            ++nUnknown;
    }
    QString strResult;
    if (nSons == 1)
        strResult = QStringLiteral("one son");
    else if (nSons > 1)
        strResult = QStringLiteral("%1 sons").arg(nSons);
    if (nDaughters > 0)
    {
        if (!strResult.isEmpty())
            strResult += QLatin1String(" and ");
        strResult += nDaughters == 1 ? QStringLiteral("one daughter") : QStringLiteral("%1 daughters").arg(nDaughters);
    }
    if (nUnknown > 0)
    {
        if (!strResult.isEmpty())
            strResult += QLatin1String(" and ");
        strResult += nUnknown == 1 ? QStringLiteral("one child") : QStringLiteral("%1 children").arg(nUnknown);
        strResult += QLatin1String(" of unknown sex");
    }
    return strResult;
}

CCmnHtml CGedIndiNarrativeWorkData::BuildDate(ENarrativeFlags options, CFormatter const& formatter,
                                              CGedDate const& date, bool fCapitalise) const
{
    // There is no text without a date or without a document to take the date format from.
    if (date.m_nKind == GedDateKind_None || !formatter.m_pGed)
        return CCmnHtml();
    QString const& strFormat = formatter.m_pGed->m_miscStyles.m_strDateFormat;
    // The compact option uses the plain date format. Otherwise the narrative wording is used, both
    // in the Gregorian calendar.
    QString strText = (options & NARRATIVE_COMPACT) ? date.Format(strFormat, s_nGregorian)
                                                    : date.FormatNarrative(strFormat, s_nGregorian);
    if (fCapitalise && !strText.isEmpty())
        strText[0] = strText.at(0).toUpper();
    return CCmnHtml::FromIsolatedText(strText);
}

QString CGedIndiNarrativeWorkData::LifeStartEventText(CGedEventStructure const* pEvent, bool fAbbreviated)
{
    // A null event, or any tag other than the four listed, gives an empty string.
    if (!pEvent)
        return QString();
    QString const& strTag = pEvent->m_strTag;
    if (strTag == QLatin1String("BIRT"))
        return fAbbreviated ? QStringLiteral("b.") : QStringLiteral("was born");
    if (strTag == QLatin1String("CHR"))
        return fAbbreviated ? QStringLiteral("ch.") : QStringLiteral("was christened");
    if (strTag == QLatin1String("BAPM"))
        return fAbbreviated ? QStringLiteral("bap.") : QStringLiteral("was baptized");
    if (strTag == QLatin1String("BAPL"))
        return fAbbreviated ? QStringLiteral("bap.") : QStringLiteral("was baptized into the LDS church");
    return QString();
}

// pEvent must not be null. The event's footnote refs are collected only when the formatter has
// both a refs helper and a document. The event's details are appended to *pDetails even when it
// has no date.
CCmnHtml CGedIndiNarrativeWorkData::BuildEventPhrase_DateClause(ENarrativeFlags options, CFormatter const& formatter,
                                                                CGedEventStructure const* pEvent,
                                                                CCmnHtml* pDetails, bool fCapitalise) const
{
    CCmnHtml result;
    if (pEvent->m_pDate)
        result = BuildDate(options, formatter, pEvent->m_pDate->m_value, fCapitalise);
    if (formatter.m_pRefsHelper && formatter.m_pGed)
        pEvent->AddFootnoteRefs(*formatter.m_pGed, formatter.m_refContext, formatter.m_pRefsHelper,
                                formatter.m_refsFlags);
    GedNarrativeAddDetails(formatter, *pEvent, pDetails);
    return result;
}

CCmnHtml CGedIndiNarrativeWorkData::BuildEventPhrase_PlaceClause(ENarrativeFlags options, CFormatter const& formatter,
                                                                 CGedEventStructure const* pEvent,
                                                                 CCmnHtml* pDetails) const
{
    CCmnHtml result;
    if (!pEvent->m_pPlace)
        return result;
    CGedPlaceStructure const& place = pEvent->m_pPlace->m_value;
    // Without a document, case conversion 0 is used.
    int const eCase = formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_nPlaceNameCaseConversion : 0;
    QString const strName = GedApplyCaseConversion(eCase, place.CompactNameHTML());
    if (!strName.isEmpty())
    {
        // The compact option leaves out the word "in" and keeps only the place name.
        if (!(options & NARRATIVE_COMPACT))
            GedNarrativeJoin(result, "in");
        GedNarrativeJoin(result, CCmnHtml::FromIsolatedText(strName));
    }
    // The refs collected here are those of the place structure, not the event; the date clause has
    // already collected the event's own refs.
    if (formatter.m_pRefsHelper && formatter.m_pGed)
        place.AddFootnoteRefs(*formatter.m_pGed, formatter.m_refContext, formatter.m_pRefsHelper,
                              formatter.m_refsFlags);
    GedNarrativeAddDetails(formatter, place, pDetails);
    return result;
}

CCmnHtml CGedIndiNarrativeWorkData::BuildEventPhrase_AddrClause(ENarrativeFlags options, CFormatter const& formatter,
                                                                CGedEventStructure const* pEvent,
                                                                CCmnHtml* pDetails) const
{
    CCmnHtml result;
    // The address sits in the event's rare data. No footnote refs are collected for it, only its
    // details.
    if (!pEvent->Rare().m_pAddress)
        return result;
    CGedAddressStructure const& address = *pEvent->Rare().m_pAddress;
    QString const strLine = address.FirstLineHTML();
    if (!strLine.isEmpty())
    {
        // The compact option drops "at", just as the place clause drops "in".
        if (!(options & NARRATIVE_COMPACT))
            GedNarrativeJoin(result, "at");
        GedNarrativeJoin(result, CCmnHtml::FromIsolatedText(strLine));
    }
    GedNarrativeAddDetails(formatter, address, pDetails);
    return result;
}

CCmnHtml CGedIndiNarrativeWorkData::EventPhraseTail(ENarrativeFlags options, CFormatter const& formatter,
                                                    CCmnHtml result, CGedEventStructure const* pEvent,
                                                    CCmnHtml* pDetails) const
{
    // The marks are taken before the address and place clauses run. Any refs those clauses collect
    // therefore wait for the caller's next retrieval.
    result += GedNarrativeNewMarks(formatter);
    // The address clause runs before the place clause, so the address details come first in
    // *pDetails.
    CCmnHtml where = BuildEventPhrase_AddrClause(options, formatter, pEvent, pDetails);
    CCmnHtml const place = BuildEventPhrase_PlaceClause(options, formatter, pEvent, pDetails);
    if (!place.IsEmpty())
    {
        if (!where.IsEmpty())
            where.m_strHtml += QLatin1String(", ");
        where += place;
    }
    // The place's own marks come out with the caller's next retrieval.
    GedNarrativeJoin(result, where);
    return result;
}

CCmnHtml CGedIndiNarrativeWorkData::BuildEventPhrase_Desc_Date_Addr_Place(ENarrativeFlags options,
                                                                          CFormatter const& formatter,
                                                                          CCmnHtml const& description,
                                                                          CGedEventStructure const* pEvent,
                                                                          CCmnHtml* pDetails) const
{
    CCmnHtml result = description;
    // The description comes first, so the date stays in lower case.
    GedNarrativeJoin(result, BuildEventPhrase_DateClause(options, formatter, pEvent, pDetails, false));
    return EventPhraseTail(options, formatter, result, pEvent, pDetails);
}

CCmnHtml CGedIndiNarrativeWorkData::BuildEventPhrase_Date_Desc_Addr_Place(ENarrativeFlags options,
                                                                          CFormatter const& formatter,
                                                                          CCmnHtml const& description,
                                                                          CGedEventStructure const* pEvent,
                                                                          CCmnHtml* pDetails) const
{
    // The date opens the sentence and is capitalised.
    CCmnHtml result = BuildEventPhrase_DateClause(options, formatter, pEvent, pDetails, true);
    // Without a date, the description opens the sentence instead and has its first letter raised.
    // If both are empty the result stays empty.
    if (result.IsEmpty() && !description.IsEmpty())
        result = CCmnHtml::FromHtml(CmnCapitalizeFirst(description.m_strHtml));
    else
        GedNarrativeJoin(result, description);
    return EventPhraseTail(options, formatter, result, pEvent, pDetails);
}

CCmnHtml CGedIndiNarrativeWorkData::ChildrenHTML(ENarrativeFlags options, CFormatter const& formatter,
                                                 QString const& strLead,
                                                 QList<CGedIndiRec const*> const& children) const
{
    CCmnHtml result;
    // Places are worked out only when each item gets a lead, that is with more than one child and
    // a non-empty strLead.
    QHash<CGedIndiRec const*, QString> const positions =
        children.size() > 1 && !strLead.isEmpty() ? DescriptivePositionsOfChildren(children)
                                                  : QHash<CGedIndiRec const*, QString>();
    for (CGedIndiRec const* pChild : children)
    {
        CGed const* pGed = pChild->Ged();
        // The forename case comes from each child's own document.
        int const eForenameCase = pGed->m_miscStyles.m_nForenameCaseConversion;
        CCmnHtml const link =
            IndiHTML(options, formatter, pChild, CCmnHtml::FromIsolatedText(pChild->Forename(eForenameCase)));
        CCmnHtml item;
        // Example item: lead, then place, then forename link, as in "His eldest son" followed by
        // the link. A single child, or an empty lead, gets the bare link.
        if (children.size() > 1 && !strLead.isEmpty())
        {
            item = CCmnHtml::FromText(strLead);
            GedNarrativeJoin(item, CCmnHtml::FromText(positions.value(pChild)));
            GedNarrativeJoin(item, link);
        }
        else
            item = link;
        CGedEventStructure const* pEvent = nullptr;
        // The event that supplied the birth date is returned through pEvent. A child with no such
        // event gets no phrase and no full stop.
        pChild->BirthDate(false, &pEvent);
        if (pEvent)
        {
            CCmnHtml details;
            GedNarrativeJoin(item, BuildEventPhrase_Desc_Date_Addr_Place(
                                       options, formatter, CCmnHtml::FromText(LifeStartEventText(pEvent, false)),
                                       pEvent, &details));
            // The full stop ends the birth sentence before the collected details are joined after
            // it.
            item.m_strHtml += QLatin1Char('.');
            GedNarrativeJoin(item, details);
        }
        GedNarrativeJoin(result, item);
    }
    return result;
}
