// The chronology of a family: its events and sealings, the partners' and
// children's items and the children themselves.

#include "ged/charts/GedChronBuild.h"

#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/structs/GedFamEventStructure.h"

using namespace GedChronDetail;

// Built only once per record cache, and the return value is a reference into that cache. The flag
// is set before building, so a call made while building returns the list as it stands so far.
QList<CGedFamChronItem> const& CGedFamRec::ChronItems() const
{
    if (Caches().m_fChronItemsBuilt)
        return Caches().m_aChronItems;
    Caches().m_fChronItemsBuilt = true;
    Caches().m_aChronItems.clear();
    QList<CGedFamChronItem>& items = Caches().m_aChronItems;

    CGed const& ged = *m_pGed;
    CFamChronSettings const& settings = ged.m_famChronSettings;
    const bool fLds = ged.m_miscSettings.m_bEnableLdsSpecifics;

    // The family's own events, and its sealings when LDS specifics are on, carry an empty origin.
    for (CGedFamEventStructure const* p : SortedEvents())
        items.append(CGedFamChronItem(p, CCmnHtml()));
    if (fLds)
        for (CGedLdsStructure const* p : SortedLdsSpouseSealings())
            items.append(CGedFamChronItem(p, CCmnHtml()));

    // Comma-separated tag lists from the settings. The whole partner pass is skipped when all
    // three lists are empty.
    const CTagList spouseEvents(settings.m_strIncludesSpouseEvents);
    const CTagList spouseAttributes(settings.m_strIncludesSpouseAttributes);
    const CTagList spouseOrdinances(settings.m_strIncludesSpouseLdsIndividualOrdinances);
    if (!spouseEvents.IsEmpty() || !spouseAttributes.IsEmpty() || !spouseOrdinances.IsEmpty())
    {
        CGedIndiRec const* apPartners[] = {Husband(), Wife()};
        for (CGedIndiRec const* pPartner : apPartners)
        {
            if (!pPartner)
                continue;
            // The origin word is decided by comparing the partner with Husband().
            const CCmnHtml word =
                CCmnHtml::FromText(pPartner == Husband() ? QStringLiteral("Husband") : QStringLiteral("Wife"));
            // The origin links to the partner, using "Husband" or "Wife" as the link label.
            const CCmnHtml origin = Link(pPartner, GEDRECTEXT_NAME, 10, word, CCmnHtml());
            AppendRelativeItems(items, pPartner, true, origin, spouseEvents, spouseAttributes, spouseOrdinances,
                                fLds);
        }
    }

    const CTagList childEvents(settings.m_strIncludesChildEvents);
    const CTagList childAttributes(settings.m_strIncludesChildAttributes);
    const CTagList childOrdinances(settings.m_strIncludesChildLdsIndividualOrdinances);
    if (!childEvents.IsEmpty() || !childAttributes.IsEmpty() || !childOrdinances.IsEmpty())
    {
        for (CGedIndiRec const* pChild : Children())
        {
            // A non-empty pedigree text P for this family becomes the link suffix "(P)".
            const QString strPedigree = pChild->ChildPedigreeText(this);
            const CCmnHtml suffix =
                strPedigree.isEmpty() ? CCmnHtml() : CCmnHtml::FromText(QStringLiteral("(%1)").arg(strPedigree));
            const CCmnHtml origin = Link(pChild, GEDRECTEXT_NAME, 10, CCmnHtml(), suffix);
            AppendRelativeItems(items, pChild, false, origin, childEvents, childAttributes, childOrdinances, fLds);
        }
    }

    // The children themselves, when enabled, with origin "This Family" plus any pedigree in
    // parentheses.
    if (settings.m_bIncludesChildren)
    {
        for (CGedIndiRec const* pChild : Children())
        {
            QString strOrigin = QStringLiteral("This Family");
            const QString strPedigree = pChild->ChildPedigreeText(this);
            if (!strPedigree.isEmpty())
                strOrigin += QStringLiteral(" (%1)").arg(strPedigree);
            items.append(CGedFamChronItem(pChild, CCmnHtml::FromText(strOrigin)));
        }
    }

    // Sorted only when there is something to sort; the list stays in the cache either way.
    if (!items.isEmpty())
        SortItems(items);
    return Caches().m_aChronItems;
}

QString CGedFamRec::ChronologyTabHTML(ERefsFlags, CFormatter const& formatter) const
{
    // No items give an empty tab, not an empty table.
    QList<CGedFamChronItem> const& items = ChronItems();
    if (items.isEmpty())
        return QString();
    return GedChronologyTableHTML(*this, items, formatter);
}
