// The page of a family: the family's own tabs around the common ones.

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedRecordPage.h"

namespace
{
// Fills in the family's parts of the common record page: its extra tabs, which of them use
// footnotes, the heading and the content of each family tab.
class CFamRecordPage : public CGedRecordPage
{
public:
    explicit CFamRecordPage(CGedFamRec const* pFam) : CGedRecordPage(pFam), m_pFam(pFam) {}

protected:
    // Tabs are added in this order; overview is handled in KindTabHTML without being added here.
    void AddKindTabs(CClassicWebHorzTabs& tabs) const override
    {
        AddTab(tabs, QStringLiteral("chronology"), QStringLiteral("Chronology"));
        AddTab(tabs, QStringLiteral("pedigree"), QStringLiteral("Pedigree"));
        AddTab(tabs, QStringLiteral("famchart"), QStringLiteral("Family Chart"));
        AddTab(tabs, QStringLiteral("descchart"), QStringLiteral("Descendants Chart"));
        AddTab(tabs, QStringLiteral("events"), QStringLiteral("Events"));
        AddTab(tabs, QStringLiteral("ldsspousesealings"), QStringLiteral("LDS Spouse Sealings"));
    }

    // Overview and the table tabs always use footnotes, each chart tab follows its own chart
    // settings, and any other tab is left to the base page.
    bool TabUsesFootnotes(QString const& strTab) const override
    {
        CGed const& ged = *m_pFam->Ged();
        if (strTab == QLatin1String("overview") || strTab == QLatin1String("chronology") ||
            strTab == QLatin1String("events") || strTab == QLatin1String("ldsspousesealings"))
            return true;
        if (strTab == QLatin1String("famchart"))
            return ged.m_familyChartSettings.m_bFootnotesEnabled;
        if (strTab == QLatin1String("pedigree"))
            return ged.m_pedChartSettings.m_bFootnotesEnabled;
        if (strTab == QLatin1String("descchart"))
            return ged.m_descChartSettings.m_bFootnotesEnabled;
        return CGedRecordPage::TabUsesFootnotes(strTab);
    }

    bool IsRecordLevel(QString const& strTab) const override { return GedOverviewIsRecordLevel(m_pFam, strTab); }

    CCmnHtml HeadingHTML() const override
    {
        return CCmnHtml::FromText(QStringLiteral("Family Record: ")) + m_pFam->DisplayHTML(GEDRECTEXT_NAME);
    }

    // Returns true when this page filled pContent for the tab, and false when the tab is not one
    // of the family's.
    bool KindTabHTML(QString const& strTab, ERefsFlags collectFlags, CFormatter const& formatter,
                     CCmnHtml* pContent) const override
    {
        // fTable marks the chronology, events and LDS tabs, whose empty content becomes a None
        // paragraph.
        bool fTable = true;
        // The overview is returned as is, since OverviewHTML already supplies a notice when it is
        // empty.
        if (strTab == QLatin1String("overview"))
        {
            *pContent = m_pFam->OverviewHTML(collectFlags, formatter);
            return true;
        }
        if (strTab == QLatin1String("chronology"))
            *pContent = CCmnHtml::FromHtml(m_pFam->ChronologyTabHTML(collectFlags, formatter));
        else if (strTab == QLatin1String("events"))
            *pContent = m_pFam->EventsTableHTML(formatter);
        else if (strTab == QLatin1String("ldsspousesealings"))
            *pContent = m_pFam->LdsSpouseSealingsTableHTML(formatter);
        else
            fTable = false;
        if (fTable)
        {
            if (pContent->IsEmpty())
                *pContent = H_p(CCmnHtml::FromText("None"));
            return true;
        }
        // Chart tabs keep their content even when it is empty.
        if (strTab == QLatin1String("pedigree"))
            *pContent = CCmnHtml::FromHtml(m_pFam->PedigreeTabHTML(collectFlags, formatter));
        else if (strTab == QLatin1String("famchart"))
            *pContent = CCmnHtml::FromHtml(m_pFam->FamilyChartTabHTML(collectFlags, formatter));
        else if (strTab == QLatin1String("descchart"))
            *pContent = CCmnHtml::FromHtml(m_pFam->DescendantsChartTabHTML(collectFlags, formatter));
        else
            return false;
        return true;
    }

private:
    CGedFamRec const* m_pFam;
};
}

CCmnHtml CGedFamRec::PageHTML() const
{
    return CFamRecordPage(this).PageHTML();
}

// Each family tab must have its data before the base check runs. For example, a family with
// children but neither husband nor wife has no descendants chart, pedigree or family chart. Tabs
// not listed go straight to the base check.
bool CGedFamRec::HasTabContent(QString const& strTab) const
{
    // fPartner is true when either spouse exists; the pedigree and both charts need it.
    bool const fPartner = Husband() || Wife();
    if (strTab == QLatin1String("chronology"))
    {
        if (ChronItems().isEmpty())
            return false;
    }
    else if (strTab == QLatin1String("pedigree") || strTab == QLatin1String("famchart"))
    {
        if (!fPartner)
            return false;
    }
    else if (strTab == QLatin1String("descchart"))
    {
        if (Children().isEmpty() || !fPartner)
            return false;
    }
    else if (strTab == QLatin1String("events"))
    {
        if (SortedEvents().isEmpty())
            return false;
    }
    else if (strTab == QLatin1String("ldsspousesealings"))
    {
        if (SortedLdsSpouseSealings().isEmpty())
            return false;
    }
    return CGedRec::HasTabContent(strTab);
}
