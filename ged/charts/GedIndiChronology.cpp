// The chronology of an individual: own items, family events of the
// families as a child and as a spouse, the spouses' and children's items
// and the children themselves.

#include "ged/charts/GedChronBuild.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedIndiAttributeStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

#include <algorithm>

namespace GedChronDetail {

// Record link with default query arguments and tag attributes.
CCmnHtml Link(CGedRec const* pRec, int nType, int nOptions, CCmnHtml const& label, CCmnHtml const& suffix)
{
    return pRec->LinkHTML(nType, nOptions, label, suffix, CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs());
}

CCmnHtml Name(CGedRec const* pRec)
{
    return pRec->DisplayHTML(GEDRECTEXT_NAME);
}

CCmnHtml Bracket(CCmnHtml const& html)
{
    // Wraps the HTML in square brackets.
    return H_Surround("[", html, "]");
}

// Appends b after a single blank, but only when both are non-empty. "" plus "x" gives "x", "a"
// plus "x" gives "a x", and an empty b leaves a unchanged.
void AppendWithBlank(CCmnHtml& a, CCmnHtml const& b)
{
    if (b.IsEmpty())
        return;
    if (!a.IsEmpty())
        a.m_strHtml += QLatin1Char(' ');
    a += b;
}

// Splits the settings text at commas into the tags that Has and IsEmpty check.
CTagList::CTagList(QString const& strTags) : m_asTags(CmnSplitAtCommas(strTags)) {}

} // namespace GedChronDetail

using namespace GedChronDetail;

// Same one-time cache pattern as the family chronology: the flag is set first, and a reference
// into the cache is returned.
QList<CGedIndiChronItem> const& CGedIndiRec::ChronItems() const
{
    if (Caches().m_fChronItemsBuilt)
        return Caches().m_aChronItems;
    Caches().m_fChronItemsBuilt = true;
    Caches().m_aChronItems.clear();
    QList<CGedIndiChronItem>& items = Caches().m_aChronItems;

    CGed const& ged = *m_pGed;
    CIndiChronSettings const& settings = ged.m_indiChronSettings;
    const bool fLds = ged.m_miscSettings.m_bEnableLdsSpecifics;
    QList<TGedFamSpousePair> const& aSpouseFams = FamiliesAsSpouse();
    // Labels name the partner only when the individual has more than one family as a spouse.
    const bool fSeveralSpouseFams = aSpouseFams.size() > 1;

    // The individual's own events, attributes and, with LDS specifics on, ordinances, all with an
    // empty origin.
    for (CGedIndiEventStructure const* p : SortedEvents())
        items.append(CGedIndiChronItem(p, CCmnHtml()));
    for (CGedIndiAttributeStructure const* p : SortedAttributes())
        items.append(CGedIndiChronItem(p, CCmnHtml()));
    if (fLds)
        for (CGedLdsStructure const* p : SortedLdsOrdinances())
            items.append(CGedIndiChronItem(p, CCmnHtml()));

    // From each family as a child, only events whose tag is listed are taken.
    const CTagList childFamEvents(settings.m_strIncludesEventsFromFamiliesAsAChild);
    if (!childFamEvents.IsEmpty())
    {
        QList<TGedFamChildPair> const& aChildFams = FamiliesAsChild();
        for (TGedFamChildPair const& pair : aChildFams)
        {
            CCmnHtml label;
            bool fLabelMade = false;
            for (CGedFamEventStructure const* p : pair.first->SortedEvents())
            {
                if (!childFamEvents.Has(p->NodeTag()))
                    continue;
                // The label is built at the first matching event, so families with no matching
                // event cost nothing. Every later event of that family reuses the same label.
                if (!fLabelMade)
                {
                    fLabelMade = true;
                    // When there are several child families, "- " and the family's name are added
                    // to tell them apart, for example "As Child [<parents link> - <family name>]".
                    CCmnHtml x = Link(pair.first, GEDRECTEXT_NAME, 9,
                                      CCmnHtml::FromText(ParentsLabel(pair.first, pair.second)), CCmnHtml());
                    if (aChildFams.size() > 1)
                    {
                        if (!x.IsEmpty())
                            AppendWithBlank(x, CCmnHtml::FromText("-"));
                        AppendWithBlank(x, Name(pair.first));
                    }
                    label = CCmnHtml::FromText("As Child");
                    if (!x.IsEmpty())
                        AppendWithBlank(label, Bracket(x));
                }
                items.append(CGedIndiChronItem(p, label));
            }
        }
    }

    const CTagList spouseFamEvents(settings.m_strIncludesEventsFromFamiliesAsASpouse);
    if (!spouseFamEvents.IsEmpty())
    {
        for (TGedFamSpousePair const& pair : aSpouseFams)
        {
            CCmnHtml label;
            bool fLabelMade = false;
            for (CGedFamEventStructure const* p : pair.first->SortedEvents())
            {
                if (!spouseFamEvents.Has(p->NodeTag()))
                    continue;
                if (!fLabelMade)
                {
                    fLabelMade = true;
                    // The family link shows its kind word. With several spouse families and a
                    // known partner it becomes, for example, "<link> (Spouse <name>)".
                    CCmnHtml y = Link(pair.first, GEDRECTEXT_KINDWORD, 10, CCmnHtml(), CCmnHtml());
                    CGedIndiRec const* pPartner = SpouseInFamily(pair.first);
                    if (fSeveralSpouseFams && pPartner)
                    {
                        AppendWithBlank(y, CCmnHtml::FromText("(Spouse"));
                        AppendWithBlank(y, Name(pPartner));
                        y.m_strHtml += QLatin1Char(')');
                    }
                    label = CCmnHtml::FromText("As Spouse");
                    AppendWithBlank(label, y);
                }
                items.append(CGedIndiChronItem(p, label));
            }
        }
    }

    const CTagList spouseEvents(settings.m_strIncludesSpouseEvents);
    const CTagList spouseAttributes(settings.m_strIncludesSpouseAttributes);
    const CTagList spouseOrdinances(settings.m_strIncludesSpouseLdsIndividualOrdinances);
    if (!spouseEvents.IsEmpty() || !spouseAttributes.IsEmpty() || !spouseOrdinances.IsEmpty())
    {
        for (TGedFamSpousePair const& pair : aSpouseFams)
        {
            // Families with no partner add no partner items.
            CGedIndiRec const* pPartner = SpouseInFamily(pair.first);
            if (!pPartner)
                continue;
            // With several spouse families the origin becomes "[<Spouse link> - <name>]"; an empty
            // link gives no origin at all.
            CCmnHtml z = Link(pPartner, GEDRECTEXT_NAME, 9, CCmnHtml::FromText("Spouse"), CCmnHtml());
            if (fSeveralSpouseFams)
            {
                if (!z.IsEmpty())
                    AppendWithBlank(z, CCmnHtml::FromText("-"));
                AppendWithBlank(z, Name(pPartner));
            }
            const CCmnHtml origin = z.IsEmpty() ? CCmnHtml() : Bracket(z);
            AppendRelativeItems(items, pPartner, true, origin, spouseEvents, spouseAttributes, spouseOrdinances,
                                fLds);
        }
    }

    // The word for the partner as the children's other parent: "Father" for a female, "Mother" for
    // a male and "With" when the sex is unknown.
    const QString strRoleWith = IsFemale() ? QStringLiteral("Father") : IsMale() ? QStringLiteral("Mother")
                                                                                  : QStringLiteral("With");
    const CTagList childEvents(settings.m_strIncludesChildEvents);
    const CTagList childAttributes(settings.m_strIncludesChildAttributes);
    const CTagList childOrdinances(settings.m_strIncludesChildLdsIndividualOrdinances);
    if (!childEvents.IsEmpty() || !childAttributes.IsEmpty() || !childOrdinances.IsEmpty())
    {
        const QString strRole = IsMale() ? QStringLiteral("As Father") : IsFemale() ? QStringLiteral("As Mother")
                                                                                     : QStringLiteral("As Parent");
        for (TGedFamSpousePair const& pair : aSpouseFams)
        {
            CGedIndiRec const* pPartner = SpouseInFamily(pair.first);
            // The children of each spouse family in turn, with the pedigree text taken relative to
            // that family.
            for (CGedIndiRec const* pChild : pair.first->Children())
            {
                QString strChildRole = strRole;
                const QString strPedigree = pChild->ChildPedigreeText(pair.first);
                if (!strPedigree.isEmpty())
                    strChildRole += QStringLiteral(" (%1)").arg(strPedigree);
                // Child link with option 1. With several families it is followed by, for example,
                // "- Mother <name>", and the whole is bracketed after the role.
                CCmnHtml w = Link(pChild, GEDRECTEXT_NAME, 1, CCmnHtml(), CCmnHtml());
                if (fSeveralSpouseFams && pPartner)
                {
                    AppendWithBlank(w, CCmnHtml::FromText(QStringLiteral("- %1").arg(strRoleWith)));
                    AppendWithBlank(w, Name(pPartner));
                }
                CCmnHtml origin = CCmnHtml::FromText(strChildRole);
                if (!w.IsEmpty())
                    AppendWithBlank(origin, Bracket(w));
                AppendRelativeItems(items, pChild, false, origin, childEvents, childAttributes, childOrdinances,
                                    fLds);
            }
        }
    }

    // The children themselves, dated by birth. A child is listed once for each of the individual's
    // spouse families that has them as a child.
    if (settings.m_bIncludesChildren)
    {
        const QString strRole = IsMale() ? QStringLiteral("Father") : IsFemale() ? QStringLiteral("Mother")
                                                                                  : QStringLiteral("Parent");
        for (TGedFamSpousePair const& pair : aSpouseFams)
        {
            CGedIndiRec const* pPartner = SpouseInFamily(pair.first);
            for (CGedIndiRec const* pChild : pair.first->Children())
            {
                QString strChildRole = strRole;
                const QString strPedigree = pChild->ChildPedigreeText(pair.first);
                if (!strPedigree.isEmpty())
                    strChildRole += QStringLiteral(" (%1)").arg(strPedigree);
                // Origin such as "Father [<Family link> - Mother <name>]", where the part after
                // the dash appears only with several families and a known partner.
                CCmnHtml v = Link(pair.first, GEDRECTEXT_NAME, 9, CCmnHtml::FromText("Family"), CCmnHtml());
                if (fSeveralSpouseFams && pPartner)
                {
                    AppendWithBlank(v, CCmnHtml::FromText(QStringLiteral("- %1").arg(strRoleWith)));
                    AppendWithBlank(v, Name(pPartner));
                }
                CCmnHtml origin = CCmnHtml::FromText(strChildRole);
                if (!v.IsEmpty())
                    AppendWithBlank(origin, Bracket(v));
                items.append(CGedIndiChronItem(pChild, origin));
            }
        }
    }

    // Sorted once after all groups are appended; the list is kept in the cache either way.
    if (!items.isEmpty())
        SortItems(items);
    return Caches().m_aChronItems;
}

// No items give an empty tab.
QString CGedIndiRec::ChronologyTabHTML(ERefsFlags, CFormatter const& formatter) const
{
    QList<CGedIndiChronItem> const& items = ChronItems();
    if (items.isEmpty())
        return QString();
    return GedChronologyTableHTML(*this, items, formatter);
}
