// The frame around every generated page: the screen menu, the screen and
// print headings, the web export's insert text, the tab bar and the tab pane.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/Index.h"
#include "ged/settings/MainMenuItemStackElt.h"

namespace
{
CCmnHtmlTagAttrs IdAttrs(char const* pszId)
{
    return CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId));
}

enum EMenuEntry
{
    MENUENTRY_NONE,
    MENUENTRY_DISABLED,
    MENUENTRY_LINK
};

EMenuEntry EntryWhenNotEmpty(bool fHasContent)
{
    return fHasContent ? MENUENTRY_LINK : MENUENTRY_DISABLED;
}

// An item is a link when its page would have something to show, its label
// shown disabled when the page would be empty, and left out when the
// document cannot make its page at all.
EMenuEntry ScreenMenuEntry(CGed const& ged, CMainMenuItem const& item)
{
    QString const& strID = item.m_strID;
    if (CMainMenuItem::IsStringIndexID(strID))
    {
        TIndex<QString> const* pIndex = ged.StringIndex(item);
        return pIndex ? EntryWhenNotEmpty(!pIndex->m_vEntries.isEmpty()) : MENUENTRY_NONE;
    }
    if (CMainMenuItem::IsDateIndexID(strID))
    {
        TIndex<CCmnDate> const* pIndex = ged.DateIndex(item);
        return pIndex ? EntryWhenNotEmpty(!pIndex->m_vEntries.isEmpty()) : MENUENTRY_NONE;
    }
    if (CMainMenuItem::IsIndiSummaryID(strID))
    {
        ERecordFilterCondition eCondition = RECORDFILTER_ALL;
        if (!GedRecordFilterConditionFromKeyword(strID.mid(12), &eCondition))
            return MENUENTRY_NONE;
        QList<CGedIndiRec*> const* plIndis = ged.FilteredIndiRecs(eCondition);
        return EntryWhenNotEmpty(plIndis && !plIndis->isEmpty());
    }
    // The counts are kept by the document, so only the first page pays.
    int const nListed = ged.WholeFileListCount(strID);
    if (nListed >= 0)
        return EntryWhenNotEmpty(nListed >= 1);
    if (strID == QLatin1String("GEDCOMINDEX"))
        return MENUENTRY_LINK;
    return MENUENTRY_NONE;
}

// The quick links to the main-menu pages chosen for it, after "Main Menu".
CCmnHtml ScreenMenuHTML(CGed const& ged)
{
    if (ged.m_fExporting &&
        (ged.m_exportWebOptions.m_bSelfContained || !ged.m_exportWebOptions.m_bIncludeScreenMenu))
        return CCmnHtml();
    QList<CCmnHtml> entries;
    if (ged.m_strPageKey != QLatin1String("index"))
        entries.append(ged.H_a(QStringLiteral("index"), CCmnHtml::FromText(QStringLiteral("Main Menu"))));
    for (CCmnStackElt const* pElt : ged.m_mainMenuItems.m_listElts)
    {
        CMainMenuItem const& item = static_cast<CMainMenuItemStackElt const*>(pElt)->m_settings;
        if (!item.m_bIncludeInScreenJumpBar)
            continue;
        CCmnHtml const label = CCmnHtml::FromText(item.m_strJumpBarTitle);
        switch (ScreenMenuEntry(ged, item))
        {
        case MENUENTRY_LINK:
            entries.append(ged.H_a(item.m_strID, label));
            break;
        case MENUENTRY_DISABLED:
            entries.append(CCmnHtml::AddDisabledTextColor(label));
            break;
        case MENUENTRY_NONE:
            break;
        }
    }
    if (entries.isEmpty())
        return CCmnHtml();
    return H_div(IdAttrs("i-scrnmenu"), H_JoinWithMiddots(entries));
}

// The user's own HTML for the start page or the other pages of an exported site.
CCmnHtml ExportInsertHTML(CGed const& ged)
{
    if (!ged.m_fExporting)
        return CCmnHtml();
    // The start page of the site gets the index insert.
    QString const strName = ged.m_mapExportPageFileNames.value(ged.m_strPagePath);
    bool const fStartPage = strName == QStringLiteral("index") + ged.m_exportWebOptions.m_strExtn;
    return CCmnHtml::FromHtml(fStartPage ? ged.m_strExportIndexContentInsert : ged.m_strExportOtherContentInsert);
}

// Everything of the frame before the content.
CCmnHtml FrameStartHTML(CGed const& ged, CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar)
{
    CCmnHtml headings;
    if (!heading.IsEmpty())
    {
        headings += H_div(IdAttrs("i-hdg-s"), H_h1(heading));
        CCmnHtml printHeading = heading;
        if (!tabLabel.IsEmpty())
        {
            printHeading += CCmnHtml::FromText(QStringLiteral(" - "));
            printHeading += tabLabel;
        }
        headings += H_div(IdAttrs("i-hdg-p"), H_h1(printHeading));
    }
    QString const strDiv = QStringLiteral("div");
    CCmnHtml start = H_StartTag(IdAttrs("i-container"), strDiv);
    start += ScreenMenuHTML(ged);
    start += H_StartTag(IdAttrs("i-content"), strDiv);
    start += headings;
    start += ExportInsertHTML(ged);
    start += tabBar;
    start += H_StartTag(IdAttrs("i-tabpane"), strDiv);
    return start;
}

// i-tabpane, i-content, i-container.
QLatin1String const s_strFrameEnd("</div> </div> </div> ");

// The content of a large page runs to many megabytes: it is copied once,
// into a buffer sized for the whole frame.
CCmnHtml FrameCopy(CCmnHtml const& start, CCmnHtml const& content)
{
    CCmnHtml frame;
    frame.m_strHtml.reserve(start.m_strHtml.size() + content.m_strHtml.size() + s_strFrameEnd.size());
    frame += start;
    frame += content;
    frame.m_strHtml += s_strFrameEnd;
    return frame;
}
}

CCmnHtml CGed::PageFrameStartHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar) const
{
    return FrameStartHTML(*this, heading, tabLabel, tabBar);
}

QLatin1String CGed::PageFrameEndText()
{
    return s_strFrameEnd;
}

CCmnHtml CGed::PageFrameHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar,
                             CCmnHtml const& content) const
{
    return FrameCopy(FrameStartHTML(*this, heading, tabLabel, tabBar), content);
}

CCmnHtml CGed::PageFrameHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar,
                             CCmnHtml&& content) const
{
    // Moved within the content's storage when it has room, not copied.
    CCmnHtml const start = FrameStartHTML(*this, heading, tabLabel, tabBar);
    QString& strContent = content.m_strHtml;
    if (!strContent.isDetached() || strContent.capacity() < start.m_strHtml.size() + strContent.size() + s_strFrameEnd.size())
        return FrameCopy(start, content);
    CCmnHtml frame(std::move(content));
    frame.m_strHtml.insert(0, start.m_strHtml);
    frame.m_strHtml += s_strFrameEnd;
    return frame;
}
