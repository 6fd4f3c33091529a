// Thumbnails, gallery cells and tables, and the pictures of multimedia item
// lists and links.

#include "ged/format/Gallery.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/RefsCollection.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/structs/GedMultimediaLink.h"

// Builds the img from the absolute path, then, outside a self-contained report, wraps it in a link
// to the gallery item page when the document gallery holds the file. FindItem gets strFile, the
// FILE value as written, not the absolute path used for the img.
CCmnHtml GedThumbnailImgHTML(CGed const& ged, int nSize, QString const& strFile, QString const& strFormat,
                             QString const& strTitle, QString const& strWidth)
{
    // The class is always set; a style is added only for a non-empty width, so "120px" gives style
    // "width: 120px;" and an empty width gives no style at all.
    CCmnHtmlTagAttrs attrs(QStringLiteral("class"), QStringLiteral("c-imgthumb"));
    if (!strWidth.isEmpty())
        attrs.Add(QStringLiteral("style"), QStringLiteral("width: %1;").arg(strWidth));
    CCmnHtml img = GedImgTagHTML(ged, nSize, GedAbsoluteMultimediaPath(ged, strFile), strFormat, strTitle, attrs);
    // An empty img means the file is no picture: the text stands in for it, and no gallery link is
    // made.
    if (img.IsEmpty())
        return CCmnHtml::FromText("(unknown image type)");
    if (!GedFormatDoc::IsSelfContainedReport(ged))
    {
        if (CGallery const* pGallery = GedFormatDoc::DocumentGallery(ged))
        {
            if (CGalleryItem const* pItem = pGallery->FindItem(strFile))
                img = ged.H_a(QStringLiteral("GALLERYITEM"),
                              CClassicWebPageQueryArgs(QStringLiteral("galleryitem"),
                                                       QString::number(pItem->m_nIndex + 1)),
                              img);
        }
    }
    return img;
}

// m_pItem must be set, since it is used without a check. The thumbnail uses the small extent and
// no width style. A title, when present, goes either in a second cell to the right of the image or
// centred below it.
CCmnHtml CGalleryItem::ThumbnailCellHTML(CGed const& ged) const
{
    CCmnHtml const img = GedThumbnailImgHTML(ged, GedFormatDoc::SmallThumbnailExtent(ged), GedHeldText(m_pItem->m_pFile),
                                             GedHeldText(m_pItem->m_pFormat), GedHeldText(m_pItem->m_pTitle), QString());
    // Without a title there is nothing to place, so the table has a single cell.
    if (!m_pItem->m_pTitle.get())
        return H_table(H_tr(H_td(img)));
    CCmnHtml const title = CCmnHtml::AddClass(QStringLiteral("c-q"), CCmnHtml::FromIsolatedText(*m_pItem->m_pTitle.get()));
    if (GedFormatDoc::GalleryCaptionsToTheRight(ged))
        return H_table(H_tr(H_td(img) + H_td(title)));
    return H_table(H_tr(H_td(H_div(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("text-align: center;")),
                                   img + H_br() + title))));
}

CCmnHtml CGallery::TableHTML(CGed const& ged) const
{
    int const n = m_items.size();
    // Settings may hold anything; a row needs 1 to 8 cells.
    int const nColumns = qBound(1, GedFormatDoc::GalleryColumns(ged), 8);
    // With 10 items and 4 columns, the rows hold 4, 4 and 2 cells. With no items, nPerRow is 0 and
    // the loop never runs.
    int const nPerRow = qMin(n, nColumns);
    CCmnHtml rows;
    CCmnHtml row;
    int nInRow = 0;
    int i = 0;
    // The size is checked before each cell is added, so the output can pass s_nMaxPageChars by up
    // to one cell. Once it is over the limit, the loop ends with i below n.
    for (; i < n && rows.m_strHtml.size() + row.m_strHtml.size() <= CGed::s_nMaxPageChars; ++i)
    {
        row += H_td(m_items.at(i).ThumbnailCellHTML(ged));
        if (++nInRow == nPerRow)
        {
            rows += H_tr(row);
            row = CCmnHtml();
            nInRow = 0;
        }
    }
    // A partly filled last row is closed here; a full one was already closed inside the loop.
    if (nInRow > 0)
        rows += H_tr(row);
    CCmnHtml table = H_table(rows);
    // i < n only when the size limit stopped the loop, and the note then reports i pictures shown
    // out of n.
    if (i < n)
        table += CGed::PageStopsHereHTML("gallery", i, n, "pictures");
    return table;
}

CCmnHtml GedItemsPhotoImgHTML(CGed const& ged, QList<CGedMultimediaItem const*> const& items, QString const& strWidth)
{
    // The first item whose thumbnail is not empty wins. The result is empty when no item gives a
    // picture.
    for (CGedMultimediaItem const* pItem : items)
    {
        CCmnHtml const img = pItem->ThumbnailImgHTML(ged, strWidth);
        if (!img.IsEmpty())
            return img;
    }
    return CCmnHtml();
}

QList<CCmnHtml> GedItemsThumbnailImgTagsHTML(CGed const& ged, QList<CGedMultimediaItem const*> const& items)
{
    QList<CCmnHtml> result;
    int const nSize = GedFormatDoc::SmallThumbnailExtent(ged);
    QString const strWidth = GedFormatDoc::LinkedItemsThumbnailWidth(ged);
    // Gives one entry per item, non-pictures included as their "(unknown image type)" text, so the
    // result is as long as items.
    for (CGedMultimediaItem const* pItem : items)
        result.append(GedThumbnailImgHTML(ged, nSize, GedHeldText(pItem->m_pFile), GedHeldText(pItem->m_pFormat),
                                          GedHeldText(pItem->m_pTitle), strWidth));
    return result;
}

CCmnHtml GedLinksPhotoImgHTML(CGed const& ged, QList<CGedMultimediaLink const*> const& links, QString const& strWidth)
{
    // Same first-non-empty rule, applied over links rather than items.
    for (CGedMultimediaLink const* pLink : links)
    {
        CCmnHtml const img = pLink->PhotoImgHTML(ged, strWidth);
        if (!img.IsEmpty())
            return img;
    }
    return CCmnHtml();
}

template <>
void TRefsCollection<CGedMultimediaLink>::AddItemsToGallery(CGed const& ged, CGallery* pGallery) const
{
    // One pass per distinct target: the first ref stands for every ref to that target, and the
    // referrer list gathers the places that reach it.
    for (int t = 0; t < m_targets.size(); ++t)
    {
        CRefContext const referrers(BuildReferrerList(m_targets.at(t), true));
        FirstRefOfTarget(t).m_pItem->AddItemsToGallery(ged, referrers, pGallery);
    }
}

template <>
bool TRefsCollection<CGedMultimediaLink>::ReachesAnyPicture(CGed const& ged) const
{
    // One picture is enough to know, and no gallery need be built.
    CGallery pictures;
    // After the first link adds a picture, the size check skips the rest, though ForEachItem still
    // visits every link. Referrers are left empty because only the count matters.
    ForEachItem([&ged, &pictures](CGedMultimediaLink const* pLink) {
        if (pictures.size() == 0)
            pLink->AddItemsToGallery(ged, CRefContext(), &pictures);
    });
    return pictures.size() > 0;
}

template <>
QList<CCmnHtml> TRefsCollection<CGedMultimediaLink>::GalleryLinkedMultimediaItemsThumbnailImgTagsHTML_HList(
    CGed const& ged) const
{
    QList<CCmnHtml> result;
    // Concatenates the thumbnails of each distinct target, in target order.
    for (int t = 0; t < m_targets.size(); ++t)
        result += FirstRefOfTarget(t).m_pItem->ThumbnailImgTagsHTML_HList(ged);
    return result;
}
