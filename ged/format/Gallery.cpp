/*
 * Collects the image files that multimedia items name into a gallery, one item per file path, and
 * builds image tags and the full-size view. AddItem skips non-image files, keys each file by its
 * slash-normalised path, and merges a repeated file into the first item: it fills that item's
 * missing fields and accumulates the referrers. CompleteItems must run after the last add: it
 * numbers the items in order and builds the attached-to text that FullImageHTML shows. File names
 * resolve against the document folder, with a mutex-guarded cache while a web export runs.
 */
#include "ged/format/Gallery.h"

#include "cmn/html/CmnHtmlElements.h"

#include "ged/doc/Ged.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/GedThumbnail.h"
#include "ged/format/RefsCollection.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedMultimediaLink.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <mutex>

namespace
{
bool IsImageExtension(QString const& str)
{
    QString const strUpper = str.toUpper();
    // The comparison ignores case, so "jpg" and "Tiff" both count.
    return strUpper == QLatin1String("JPG") || strUpper == QLatin1String("JPEG") || strUpper == QLatin1String("GIF")
        || strUpper == QLatin1String("PNG") || strUpper == QLatin1String("TIF") || strUpper == QLatin1String("TIFF");
}

// Windows files name folders with backslashes; read them as "/".
QString SlashSeparated(QString const& strFile)
{
    // fromNativeSeparators changes backslashes only on Windows; the replace converts them on every
    // platform.
    QString str = QDir::fromNativeSeparators(strFile);
    str.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return str;
}
}

// An explicit format overrides the extension: format "pdf" with "a.jpg" is false. A name with no
// dot, or whose only dot comes first as in ".png", is not an image.
bool GedImageKindFromFileName(QString const& strFormat, QString const& strFile)
{
    if (!strFormat.isEmpty())
        return IsImageExtension(strFormat);
    int const nDot = strFile.lastIndexOf(QLatin1Char('.'));
    if (nDot <= 0)
        return false;
    return IsImageExtension(strFile.mid(nDot + 1));
}

namespace
{
QString ResolvedMultimediaPath(CGed const& ged, QString const& strFile)
{
    QString const strPath = SlashSeparated(strFile);
    // Empty paths and Qt resource paths starting ":/" are returned without resolving.
    if (strPath.isEmpty() || strPath.startsWith(QLatin1String(":/")))
        return strPath;
    QString const strBase = GedFormatDoc::BaseFolder(ged);
    // Relative paths are joined to the base folder by plain concatenation, so the base is expected
    // to end in "/".
    QString const strResolved = QDir::isRelativePath(strPath) ? strBase + strPath : strPath;
    // Otherwise the bare file name is tried in the base folder. With base "/home/g/" and a missing
    // "/home/g/photos/a.jpg", "/home/g/a.jpg" is tried, and if that is missing too the first
    // resolved path is still returned.
    if (strBase.isEmpty() || QFileInfo::exists(strResolved))
        return strResolved;
    // Files moved with the GEDCOM file: try the bare name in its folder.
    QString const strBare = strBase + strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    return QFileInfo::exists(strBare) ? strBare : strResolved;
}
}

QString GedAbsoluteMultimediaPath(CGed const& ged, QString const& strFile)
{
    // Outside a web export the path is resolved on every call, with no caching.
    if (!GedFormatDoc::IsExportingWeb(ged))
        return ResolvedMultimediaPath(ged, strFile);
    {
        // The cache is keyed by the raw file text, not the normalised path, and the lock is
        // released while resolving. Two threads may both resolve the same file; the second insert
        // then replaces the first with the same path.
        std::lock_guard<std::mutex> lock(ged.m_exportMediaPathsLock);
        auto const it = ged.m_mapExportMediaPaths.constFind(strFile);
        if (it != ged.m_mapExportMediaPaths.constEnd())
            return it.value();
    }
    QString const strPath = ResolvedMultimediaPath(ged, strFile);
    std::lock_guard<std::mutex> lock(ged.m_exportMediaPathsLock);
    ged.m_mapExportMediaPaths.insert(strFile, strPath);
    return strPath;
}

CCmnHtml GedImgTagHTML(CGed const& ged, int nSize, QString const& strPath, QString const& strFormat,
                       QString const& strAlt, CCmnHtmlTagAttrs const& attrs)
{
    // A non-image file gives empty HTML, not an img tag.
    if (!GedImageKindFromFileName(strFormat, strPath))
        return CCmnHtml();
    QString strUrl;
    // ":/x.png" becomes "qrc:/x.png"; a size below 1 means the full image as an encoded file URL;
    // any other size uses the thumbnail URL for that size.
    if (strPath.startsWith(QLatin1String(":/")))
        strUrl = QStringLiteral("qrc") + strPath;
    else if (nSize < 1)
        strUrl = QUrl::fromLocalFile(strPath).toString(QUrl::FullyEncoded);
    else
        strUrl = GedThumbnailUrl(nSize, strPath);
    CCmnHtmlTagAttrs imgAttrs(attrs);
    imgAttrs.Add(QStringLiteral("src"), strUrl);
    if (!strAlt.isEmpty())
        imgAttrs.Add(QStringLiteral("alt"), strAlt);
    return ged.H_img(imgAttrs);
}

// ---- gallery item

CGalleryItem::CGalleryItem(QString const& strPathKey, CGedMultimediaItem const& item,
                           QList<CRefContextElt> const& referrers)
    : m_nIndex(-1), m_strPathKey(strPathKey), m_pItem(new CGedMultimediaItem(item)), m_referrers(referrers)
{
}

// A placeholder around an empty multimedia item; the index stays -1 until SetIndex.
CGalleryItem::CGalleryItem(QString const& strPathKey)
    : m_nIndex(-1), m_strPathKey(strPathKey), m_pItem(new CGedMultimediaItem())
{
}

// The owned multimedia item is copied, not shared, so copies can be merged independently.
CGalleryItem::CGalleryItem(CGalleryItem const& other)
    : m_nIndex(other.m_nIndex), m_strPathKey(other.m_strPathKey), m_pItem(new CGedMultimediaItem(*other.m_pItem)),
      m_referrers(other.m_referrers), m_attachedTo(other.m_attachedTo)
{
}

CGalleryItem& CGalleryItem::operator=(CGalleryItem const& other)
{
    if (this != &other)
    {
        m_nIndex = other.m_nIndex;
        m_strPathKey = other.m_strPathKey;
        m_pItem.reset(new CGedMultimediaItem(*other.m_pItem));
        m_referrers = other.m_referrers;
        m_attachedTo = other.m_attachedTo;
    }
    return *this;
}

CGalleryItem::~CGalleryItem() = default;

// Fields already present are kept; the new referrers are appended after the existing ones.
void CGalleryItem::MergeFrom(CGedMultimediaItem const& item, QList<CRefContextElt> const& referrers)
{
    MergeMissingFields(*m_pItem, item);
    m_referrers += referrers;
}

void CGalleryItem::MergeMissingFields(CGedMultimediaItem& item, CGedMultimediaItem const& from)
{
    // Format travels only with the file, so an item that already has a file keeps its own format
    // even if that format is empty.
    if (from.m_pFile.get() && !item.m_pFile.get())
    {
        item.SetFile(*from.m_pFile.get());
        item.m_pFormat = from.m_pFormat;
    }
    if (from.m_pMediaType.get() && !item.m_pMediaType.get())
        item.SetMediaType(*from.m_pMediaType.get());
    if (from.m_pTitle.get() && !item.m_pTitle.get())
        item.SetTitle(*from.m_pTitle.get());
}

void CGalleryItem::SetIndex(int nIndex)
{
    m_nIndex = nIndex;
    // The attached-to text reflects the referrers at this moment; referrers merged later appear
    // only after SetIndex runs again.
    m_attachedTo = AttachedToText(m_referrers);
}

CCmnHtml CGalleryItem::AttachedToText(QList<CRefContextElt> const& referrers)
{
    QList<CCmnHtml> items;
    // Referrers are sorted and merged first, then each one's label with its count is shown,
    // empties are skipped and the rest are joined by "; ".
    for (CRefContextElt const& elt : GedSortAndMergeRefContextElts(referrers))
    {
        CCmnHtml const html = elt.LabelWithCountHTML();
        if (!html.IsEmpty())
            items.append(html);
    }
    return CmnJoinSkippingEmpty(items, CCmnHtml::FromText("; "));
}

CCmnHtml CGalleryItem::FullImageHTML(CGed const& ged) const
{
    // Without a file nothing is shown, not even the title.
    if (!m_pItem->m_pFile.get())
        return CCmnHtml();
    QString const strFile = *m_pItem->m_pFile.get();
    QString const strTitle = GedHeldText(m_pItem->m_pTitle);
    CCmnHtml text = GedImgTagHTML(ged, 0, GedAbsoluteMultimediaPath(ged, strFile), GedHeldText(m_pItem->m_pFormat), strTitle,
                                  CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-imgfull")));
    if (m_pItem->m_pTitle.get())
    {
        CCmnHtml const title = CCmnHtml::AddClass(QStringLiteral("c-q"), CCmnHtml::FromIsolatedText(strTitle));
        if (!text.IsEmpty())
            text += H_br();
        text += title;
    }
    CCmnHtml details;
    // The file, format and media type details are shown only outside a web export.
    if (!GedFormatDoc::IsExportingWeb(ged))
    {
        auto addDetail = [&details](QString const& strLabel, TCmnHoldPtr<QString> const& p) {
            if (!p.get())
                return;
            if (!details.IsEmpty())
                details += CCmnHtml::FromChar(QLatin1Char(' '));
            details += CCmnHtml::Label(strLabel);
            details += CCmnHtml::FromChar(QLatin1Char(' '));
            details += CCmnHtml::FromIsolatedText(*p.get());
        };
        addDetail(QStringLiteral("File"), m_pItem->m_pFile);
        addDetail(QStringLiteral("Format"), m_pItem->m_pFormat);
        addDetail(QStringLiteral("Media Type"), m_pItem->m_pMediaType);
    }
    // Together with the break added at 906, this puts two breaks before the attached-to text;
    // details get one more break ahead of them.
    if (!m_attachedTo.IsEmpty() || !details.IsEmpty())
        text += H_br();
    if (!m_attachedTo.IsEmpty())
    {
        if (!text.IsEmpty())
            text += H_br();
        text += CCmnHtml::Label(QStringLiteral("Attached To"));
        if (!text.IsEmpty())
            text += CCmnHtml::FromChar(QLatin1Char(' '));
        text += m_attachedTo;
    }
    if (!details.IsEmpty())
    {
        if (!text.IsEmpty())
            text += H_br();
        text += details;
    }
    return H_p(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("text-align: center;")), text);
}

// ---- gallery

CGallery::CGallery() = default;
CGallery::~CGallery() = default;

void CGallery::clear()
{
    m_items.clear();
    m_pathIndex.clear();
}

CGalleryItem const* CGallery::ItemAt(int nIndex) const
{
    // Any index outside the item list gives null.
    if (nIndex < 0 || nIndex >= m_items.size())
        return nullptr;
    return &m_items.at(nIndex);
}

QString CGallery::PathKey(QString const& strFile)
{
    // Linux file names are case-sensitive: the key keeps the case.
    return SlashSeparated(strFile);
}

CGalleryItem const* CGallery::FindItem(QString const& strFile) const
{
    QString const strKey = PathKey(strFile);
    if (strKey.isEmpty())
        return nullptr;
    auto it = m_pathIndex.constFind(strKey);
    return it == m_pathIndex.constEnd() ? nullptr : &m_items.at(it.value());
}

void CGallery::AddItems(CRefContext const& referrers, QList<CGedMultimediaItem const*> const& items)
{
    if (items.isEmpty())
        return;
    // The referrer elements are taken once and shared by every item of the call.
    QList<CRefContextElt> const elts = referrers.Elements();
    for (CGedMultimediaItem const* pItem : items)
        AddItem(elts, *pItem);
}

void CGallery::AddItem(QList<CRefContextElt> const& referrers, CGedMultimediaItem const& item)
{
    // Items without a file, or whose file is not an image, are not added.
    if (!item.m_pFile.get() || !GedImageKindFromFileName(GedHeldText(item.m_pFormat), *item.m_pFile.get()))
        return;
    QString const strKey = PathKey(*item.m_pFile.get());
    auto it = m_pathIndex.constFind(strKey);
    if (it != m_pathIndex.constEnd())
        m_items[it.value()].MergeFrom(item, referrers);
    else
    {
        // The index is recorded before the append, so it equals the new item's position in
        // m_items.
        m_pathIndex.insert(strKey, m_items.size());
        m_items.append(CGalleryItem(strKey, item, referrers));
    }
}

void CGallery::CompleteItems()
{
    // Must follow the last AddItem call; each item's index then equals its position.
    for (int i = 0; i < m_items.size(); ++i)
        m_items[i].SetIndex(i);
}
