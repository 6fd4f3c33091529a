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

// About 3 GB of memory once shown (measured: 41 to 47 bytes a character
// for tables of 50,000 to 200,000 rows); with the document of a file of
// 200,000 people (92 MB) the program then peaks near 5 GB.
int CGed::s_nMaxPageChars = 64 * 1024 * 1024;
// Rows take some 1.7 KB each while the table is built: 1.7 GB at most.
int CGed::s_nMaxTableRows = 1000000;

CCmnHtml CGed::PageStopsHereHTML(char const* pszPage, int nShown, int nAll, char const* pszItems)
{
    if (nShown == 0)
        return H_p(CCmnHtml::FromText(QStringLiteral("The %1 of %2 %3 is too large to show.")
                                          .arg(QLatin1String(pszPage))
                                          .arg(nAll)
                                          .arg(QLatin1String(pszItems))));
    return H_p(CCmnHtml::FromText(QStringLiteral("The %1 stops here, after %2 of its %3 %4: it is too large to show in full.")
                                      .arg(QLatin1String(pszPage))
                                      .arg(nShown)
                                      .arg(nAll)
                                      .arg(QLatin1String(pszItems))));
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
    // An exported site shows only what the export keeps.
    std::unique_ptr<CGedNode> const pWritten(m_fExporting ? GedNewWrittenNodeTree(*this, nullptr) : nullptr);
    CGedNode const* pRoot = m_fExporting ? pWritten.get() : m_pRootNode;
    if (pRoot) {
        int nShown = 0;
        content += H_pre(GedNodeGedcomTextHTML(pRoot, this, &options, -1, &nShown));
        if (nShown < pRoot->m_apChildren.size())
            content += PageStopsHereHTML("text", nShown, pRoot->m_apChildren.size(), "records");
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
