// The page of an individual: the individual's own tabs around the common ones.

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedRecordPage.h"

namespace
{
// Supplies the individual's part of a record page: its tabs, which of them use footnotes, its
// heading and each tab's content. m_pIndi is dereferenced by every override with no null check, so
// the record passed in must not be null.
class CIndiRecordPage : public CGedRecordPage
{
public:
    // The same pointer goes to the base and into m_pIndi, so the overrides keep the individual's
    // own type without a cast.
    explicit CIndiRecordPage(CGedIndiRec const* pIndi) : CGedRecordPage(pIndi), m_pIndi(pIndi) {}

protected:
    void AddKindTabs(CClassicWebHorzTabs& tabs) const override
    {
        AddTab(tabs, QStringLiteral("chronology"), QStringLiteral("Chronology"));
        AddTab(tabs, QStringLiteral("famchild"), QStringLiteral("Parents"));
        AddTab(tabs, QStringLiteral("famspouse"),
               m_pIndi->FamiliesAsSpouse().size() < 2 ? QStringLiteral("Family") : QStringLiteral("Families"));
        AddTab(tabs, QStringLiteral("pedigree"), QStringLiteral("Pedigree"));
        AddTab(tabs, QStringLiteral("descchart"), QStringLiteral("Descendants"));
        AddTab(tabs, QStringLiteral("events"), QStringLiteral("Events"));
        AddTab(tabs, QStringLiteral("attributes"), QStringLiteral("Attributes"));
        AddTab(tabs, QStringLiteral("ldsindividualordinances"), QStringLiteral("LDS Individual Ordinances"));
    }

    // The overview, chronology, events, attributes and LDS ordinance tabs always use footnotes.
    // The two family tabs, the pedigree and the descendant chart each follow the footnote setting
    // of their chart kind in the document. Any other tab falls back to the base page.
    bool TabUsesFootnotes(QString const& strTab) const override
    {
        CGed const& ged = *m_pIndi->Ged();
        if (strTab == QLatin1String("overview") || strTab == QLatin1String("chronology") ||
            strTab == QLatin1String("events") || strTab == QLatin1String("attributes") ||
            strTab == QLatin1String("ldsindividualordinances"))
            return true;
        // The parents tab and the spouse-family tab share the family chart's setting.
        if (strTab == QLatin1String("famchild") || strTab == QLatin1String("famspouse"))
            return ged.m_familyChartSettings.m_bFootnotesEnabled;
        if (strTab == QLatin1String("pedigree"))
            return ged.m_pedChartSettings.m_bFootnotesEnabled;
        if (strTab == QLatin1String("descchart"))
            return ged.m_descChartSettings.m_bFootnotesEnabled;
        return CGedRecordPage::TabUsesFootnotes(strTab);
    }

    bool IsRecordLevel(QString const& strTab) const override { return GedOverviewIsRecordLevel(m_pIndi, strTab); }

    // The heading is the name with its lifespan; a tagged individual's heading is also passed
    // through the document's tagging highlight.
    CCmnHtml HeadingHTML() const override
    {
        CCmnHtml heading = m_pIndi->DisplayHTML(GEDRECTEXT_NAMEWITHLIFESPAN);
        if (m_pIndi->IsTagged())
            heading = m_pIndi->Ged()->H_applytagginghighlight(heading);
        return heading;
    }

    // Returns true when it has filled *pContent for the tab. For a tab it does not know, it
    // returns false and leaves *pContent untouched.
    bool KindTabHTML(QString const& strTab, ERefsFlags collectFlags, CFormatter const& formatter,
                     CCmnHtml* pContent) const override
    {
        // The overview returns at once, so an empty overview is never replaced by "None".
        if (strTab == QLatin1String("overview"))
        {
            *pContent = m_pIndi->OverviewHTML(collectFlags, formatter);
            return true;
        }
        // fTable marks the four list-like tabs (chronology, events, attributes, ordinances) whose
        // empty content is replaced below.
        bool fTable = true;
        if (strTab == QLatin1String("chronology"))
            *pContent = CCmnHtml::FromHtml(m_pIndi->ChronologyTabHTML(collectFlags, formatter));
        else if (strTab == QLatin1String("events"))
            *pContent = m_pIndi->EventsTableHTML(formatter);
        else if (strTab == QLatin1String("attributes"))
            *pContent = m_pIndi->AttributesTableHTML(formatter);
        else if (strTab == QLatin1String("ldsindividualordinances"))
            *pContent = m_pIndi->LdsOrdinancesTableHTML(formatter);
        else
            fTable = false;
        if (fTable)
        {
            // For example, an individual with no attributes gets a single paragraph reading "None"
            // on the attributes tab.
            if (pContent->IsEmpty())
                *pContent = H_p(CCmnHtml::FromText("None"));
            return true;
        }
        // The family, pedigree and descendant tabs are returned as they are built, even when
        // empty.
        if (strTab == QLatin1String("famchild"))
            *pContent = CCmnHtml::FromHtml(m_pIndi->ParentsTabHTML(collectFlags, formatter));
        else if (strTab == QLatin1String("famspouse"))
            *pContent = CCmnHtml::FromHtml(m_pIndi->FamiliesTabHTML(collectFlags, formatter, true));
        else if (strTab == QLatin1String("pedigree"))
            *pContent = CCmnHtml::FromHtml(m_pIndi->PedigreeTabHTML(collectFlags, formatter));
        else if (strTab == QLatin1String("descchart"))
            *pContent = CCmnHtml::FromHtml(m_pIndi->DescendantsTabHTML(collectFlags, formatter));
        else
            return false;
        return true;
    }

private:
    CGedIndiRec const* m_pIndi;
};
}

CCmnHtml CGedIndiRec::PageHTML() const
{
    // The page object holds only a pointer to this record, so a temporary built for the one call
    // is enough.
    return CIndiRecordPage(this).PageHTML();
}

bool CGedIndiRec::HasTabContent(QString const& strTab) const
{
    // A privatized individual has content only on the overview, and only when the base record
    // agrees; every other tab, including "chronology", reports no content.
    if (IsPrivatized())
        return strTab == QLatin1String("overview") && CGedRec::HasTabContent(strTab);
    if (strTab == QLatin1String("chronology"))
    {
        if (ChronItems().isEmpty())
            return false;
    }
    else if (strTab == QLatin1String("famchild") || strTab == QLatin1String("pedigree"))
    {
        // Both the parents tab and the pedigree need a birth-parents family, which is read only
        // after the parent families have been cached.
        CacheParentFamilies();
        if (!BirthParentsFamily())
            return false;
    }
    else if (strTab == QLatin1String("famspouse"))
    {
        if (FamiliesAsSpouse().isEmpty())
            return false;
    }
    else if (strTab == QLatin1String("descchart"))
    {
        // The descendant chart needs at least one spouse family with a child. For example, with a
        // childless first family and a second family with one child, the result is true. Once it
        // is true, the || skips the remaining Children() calls.
        bool fChildren = false;
        for (TGedFamSpousePair const& pair : FamiliesAsSpouse())
            fChildren = fChildren || !pair.first->Children().isEmpty();
        if (!fChildren)
            return false;
    }
    else if (strTab == QLatin1String("events"))
    {
        if (SortedEvents().isEmpty())
            return false;
    }
    else if (strTab == QLatin1String("attributes"))
    {
        if (SortedAttributes().isEmpty())
            return false;
    }
    else if (strTab == QLatin1String("ldsindividualordinances"))
    {
        if (SortedLdsOrdinances().isEmpty())
            return false;
    }
    // A tab that passes its own check, and any tab not named above, is decided by the base record.
    return CGedRec::HasTabContent(strTab);
}
