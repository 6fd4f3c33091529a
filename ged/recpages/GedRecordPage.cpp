/*
 * Runs the page pipeline for any record kind. PageHTML builds the tab bar in a fixed order
 * (overview, kind tabs, the record's common tabs, then "Links"). It then lets the record prepare
 * footnotes, builds the heading and the current tab's content, appends footnotes, caps the length
 * and wraps the whole in the document's page frame. The virtual hooks have plain defaults here: no
 * kind tabs, record level only on the overview, and no tab built by the kind. CGedPlainRecordPage
 * supplies only a heading, and the five simple record kinds each render through it with their own
 * heading format.
 */
#include "ged/recpages/GedRecordPage.h"

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebHorzTabs.h"
#include "ged/records/GedNoteRec.h"
#include "ged/records/GedObjeRec.h"
#include "ged/records/GedRepoRec.h"
#include "ged/records/GedSourRec.h"
#include "ged/records/GedSubmRec.h"

namespace
{
// Key of the overview tab. It is compared in IsRecordLevel, GedOverviewIsRecordLevel and the
// content choice in PageHTML.
QString const s_strOverview = QStringLiteral("overview");
}

CCmnHtml CGedRecordPage::PageHTML() const
{
    CGed const& ged = *m_pRec->Ged();
    CClassicWebHorzTabs tabs;
    AddTab(tabs, s_strOverview, QStringLiteral("Overview"));
    AddKindTabs(tabs);
    m_pRec->AddCommonTabs(tabs);
    if (HasLinksTab())
        AddTab(tabs, QStringLiteral("gedcomxrefs"), QStringLiteral("Links"));
    CCmnHtml const tabBar = tabs.TabsHTML(ged);
    // The current tab is read after TabsHTML, once the bar has been built.
    QString const strTab = tabs.CurrentTab();

    bool const fUseFootnotes = TabUsesFootnotes(strTab);
    // IsRecordLevel is asked only when the tab uses footnotes; otherwise record level is false.
    bool const fRecordLevel = fUseFootnotes && IsRecordLevel(strTab);
    CRefsHelper helper;
    CFormatter formatter(&ged);
    ERefsFlags collectFlags;
    ERefsFlags footnoteListFlags;
    CCmnHtml marks;
    // The empty locals above go in for the record to fill. The marks end up on the heading,
    // collectFlags and formatter drive the content, and footnoteListFlags drives the footnote
    // list.
    m_pRec->PrepareFootnotes(fUseFootnotes, fRecordLevel, helper, collectFlags, formatter, footnoteListFlags, marks);

    CCmnHtml heading = HeadingHTML();
    heading += marks;

    CCmnHtml content;
    // Content is built only when the record reports content for the tab. A kind-built tab wins;
    // otherwise the overview or a common tab is used. A tab without content keeps empty content,
    // though footnotes may still be appended.
    if (m_pRec->HasTabContent(strTab) && !KindTabHTML(strTab, collectFlags, formatter, &content))
    {
        content = strTab == s_strOverview ? m_pRec->OverviewHTML(collectFlags, formatter)
                                          : m_pRec->CommonTabHTML(collectFlags, formatter, strTab);
    }
    if (fUseFootnotes)
    {
        // Completion runs last, so that whatever the content cited is listed.
        helper.CompleteRefs(ged, CFormatter::HTMLOUTPUT, footnoteListFlags);
        // The footnote sections follow the tab's content on the same page.
        content += helper.FootnotesHTML(ged, CFormatter::HTMLOUTPUT, footnoteListFlags);
    }
    // One record's text may run to any length (a note of many megabytes):
    // the page stops where a page listing the whole file would.
    if (content.m_strHtml.size() > CGed::MaxPageEnd())
        CGed::StopPageAt(content.m_strHtml, 0, CGed::MaxPageEnd());
    return ged.PageFrameHTML(heading, tabs.CurrentLabel(), tabBar, content);
}

void CGedRecordPage::AddTab(CClassicWebHorzTabs& tabs, QString const& strKey, QString const& strLabel) const
{
    // A disabled tab is left off the bar entirely. An enabled one is added even without content,
    // flagged with the record's content answer.
    if (m_pRec->IsTabEnabled(strKey))
        tabs.Add(strKey, CCmnHtml::FromText(strLabel), m_pRec->HasTabContent(strKey));
}

// The base page has no kind tabs, so the bar goes straight from the overview to the common tabs.
void CGedRecordPage::AddKindTabs(CClassicWebHorzTabs&) const
{
}

bool CGedRecordPage::TabUsesFootnotes(QString const& strTab) const
{
    // Defers to the record class's shared rule for which tabs carry footnotes.
    return CGedRec::TabUsesFootnotes(strTab);
}

bool CGedRecordPage::IsRecordLevel(QString const& strTab) const
{
    return strTab == s_strOverview;
}

bool CGedRecordPage::KindTabHTML(QString const&, ERefsFlags, CFormatter const&, CCmnHtml*) const
{
    // Returning false makes PageHTML fall back to the overview or common tab content.
    return false;
}

CCmnHtml CGedPlainRecordPage::HeadingHTML() const
{
    // The Latin-1 heading format gets "%1" replaced by the record's display name.
    return CCmnHtml::FromTextWithArg(QString::fromLatin1(m_pszHeadingFormat), m_pRec->DisplayHTML(GEDRECTEXT_NAME));
}

bool GedOverviewIsRecordLevel(CGedRec const* pRec, QString const& strTab)
{
    CMiscStyles const& styles = pRec->Ged()->m_miscStyles;
    // Both conditions are needed. The tab must be the overview, and the styles must show the table
    // or the narrative on it.
    return strTab == s_strOverview && (styles.m_bDetailsTabIncludesTable || styles.m_bDetailsTabIncludesNarrative);
}

CCmnHtml CGedObjeRec::PageHTML() const
{
    // The temporary page borrows this record only for the duration of the call.
    return CGedPlainRecordPage(this, "Multimedia Record: %1").PageHTML();
}

CCmnHtml CGedNoteRec::PageHTML() const
{
    return CGedPlainRecordPage(this, "Note Record: %1").PageHTML();
}

CCmnHtml CGedRepoRec::PageHTML() const
{
    return CGedPlainRecordPage(this, "Source Repository Record: %1").PageHTML();
}

CCmnHtml CGedSourRec::PageHTML() const
{
    return CGedPlainRecordPage(this, "Source Record: %1").PageHTML();
}

CCmnHtml CGedSubmRec::PageHTML() const
{
    return CGedPlainRecordPage(this, "Submitter Record: %1").PageHTML();
}
