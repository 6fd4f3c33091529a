// Pages of the file as a whole: all notes, citations and multimedia links,
// the gallery and one picture of it, the raw GEDCOM text, the record table
// of a main-menu item; and the reset of everything the pages derive.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/export/GedWrittenNodes.h"
#include "ged/format/Gallery.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedIndiSummaryPage.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedNodeGedcomText.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/settings/MainMenuItem.h"

#include <memory>

namespace
{
CCmnHtmlTagAttrs IdAttrs(char const* pszId)
{
    return CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId));
}
}

CCmnHtml CGed::FramedPageHTML(QString const& strHeading, CCmnHtml const& content) const
{
    return PageFrameHTML(CCmnHtml::FromText(strHeading), CCmnHtml(), CCmnHtml(), content);
}

CCmnHtml CGed::GalleryPageHTML(QString const& strHeading)
{
    return FramedPageHTML(strHeading, H_div(IdAttrs("i-gallery"), Gallery()->TableHTML(*this)));
}

CCmnHtml CGed::GalleryItemPageHTML(QString const& strHeading)
{
    QString const strItem = CClassicWebPageQueryArgs(m_listPageArgs).Value(QStringLiteral("galleryitem"));
    int const n = strItem.toInt();
    CGallery const* pGallery = Gallery();
    CCmnHtml content;
    // Pictures are numbered from 1.
    if (n >= 1 && n <= pGallery->size())
        content = H_div(IdAttrs("i-galitem"), pGallery->ItemAt(n - 1)->FullImageHTML(*this));
    else
        content = CCmnHtml::FromText(QStringLiteral("Internal error, invalid gallery item '%1'").arg(strItem));
    return FramedPageHTML(strHeading, content);
}

CCmnHtml CGed::GedcomTextPageHTML(QString const& strHeading)
{
    CCmnHtml content = H_p(CCmnHtml::FromText(
        "Here is the GEDCOM file text with any input character set conversions already applied."));
    CGedRawTextOptions const options(true, true, 0);
    if (m_fExporting) {
        // An exported site shows only what the export keeps.
        std::unique_ptr<CGedNode> const pWritten(GedNewWrittenNodeTree(*this, nullptr));
        content += H_pre(GedNodeGedcomTextHTML(pWritten.get(), this, &options, -1));
    } else if (m_pRootNode) {
        content += H_pre(GedNodeGedcomTextHTML(m_pRootNode, this, &options, -1));
    }
    return FramedPageHTML(strHeading, H_div(IdAttrs("i-rawgedcom"), content));
}

CCmnHtml CGed::IndiSummaryPageHTML(CMainMenuItem const& item)
{
    ERecordFilterCondition eCondition = RECORDFILTER_ALL;
    QList<CGedIndiRec*> const* plIndis = nullptr;
    if (GedRecordFilterConditionFromKeyword(item.m_strID.mid(12), &eCondition))
        plIndis = FilteredIndiRecs(eCondition);
    return GedIndiSummaryPageHTML(*this, item, plIndis, m_pSummaryTableCache);
}

void CGed::ResetCaches()
{
    if (m_pHeadRec)
        m_pHeadRec->ResetCaches();
    for (CGedRec* pRec : m_apRecs)
        pRec->ResetCaches();
    DeletePageCaches();
    ResetWholeFileCaches();
}
