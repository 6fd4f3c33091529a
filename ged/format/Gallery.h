#pragma once

// Galleries: one item per distinct picture file that a set of multimedia
// links reaches, with the places it is attached to; and the img elements
// and thumbnails of multimedia files.

#include "cmn/html/CmnHtml.h"
#include "ged/format/RefContext.h"
#include "ged/structs/CmnHoldPtr.h"

#include <QHash>
#include <QList>
#include <QString>
#include <memory>

class CGed;
class CGedMultimediaItem;
class CGedMultimediaLink;

// The text of an optional multimedia value; empty when absent.
inline QString GedHeldText(TCmnHoldPtr<QString> const& p)
{
    return p.get() ? *p.get() : QString();
}

// Whether pages can show the file as a picture (by FORM, else by extension).
bool GedImageKindFromFileName(QString const& strFormat, QString const& strFile);
// The path under which a multimedia FILE value is opened: "/" separators,
// relative paths against the GEDCOM file's folder, else the bare file name
// there.
QString GedAbsoluteMultimediaPath(CGed const& ged, QString const& strFile);
// img element of a picture file: a resource, the full file (size below 1) or
// a "thumb" URL of that size; empty for a file that is no picture.
CCmnHtml GedImgTagHTML(CGed const& ged, int nSize, QString const& strPath, QString const& strFormat,
                       QString const& strAlt, CCmnHtmlTagAttrs const& attrs);
// Thumbnail linked to its gallery item page; "(unknown image type)" for a
// file that is no picture.
CCmnHtml GedThumbnailImgHTML(CGed const& ged, int nSize, QString const& strFile, QString const& strFormat,
                             QString const& strTitle, QString const& strWidth);

class CGalleryItem
{
public:
    CGalleryItem(QString const& strPathKey, CGedMultimediaItem const& item, QList<CRefContextElt> const& referrers);
    explicit CGalleryItem(QString const& strPathKey);
    CGalleryItem(CGalleryItem const& other);
    CGalleryItem& operator=(CGalleryItem const& other);
    ~CGalleryItem();

    void MergeFrom(CGedMultimediaItem const& item, QList<CRefContextElt> const& referrers);
    static void MergeMissingFields(CGedMultimediaItem& item, CGedMultimediaItem const& from);
    void SetIndex(int nIndex);
    static CCmnHtml AttachedToText(QList<CRefContextElt> const& referrers);

    CCmnHtml FullImageHTML(CGed const& ged) const;
    CCmnHtml ThumbnailCellHTML(CGed const& ged) const;

    int m_nIndex;
    QString m_strPathKey;
    std::unique_ptr<CGedMultimediaItem> m_pItem;
    QList<CRefContextElt> m_referrers;
    CCmnHtml m_attachedTo;
};

class CGallery
{
public:
    CGallery();
    ~CGallery();

    void clear();
    int size() const { return m_items.size(); }
    CGalleryItem const* ItemAt(int nIndex) const;
    CGalleryItem const* FindItem(QString const& strFile) const;
    static QString PathKey(QString const& strFile);

    void AddItems(CRefContext const& referrers, QList<CGedMultimediaItem const*> const& items);
    void AddItem(QList<CRefContextElt> const& referrers, CGedMultimediaItem const& item);
    void CompleteItems();
    // The pictures in rows; a table too large to show stops early and says so.
    CCmnHtml TableHTML(CGed const& ged) const;

private:
    QList<CGalleryItem> m_items;
    QHash<QString, int> m_pathIndex;
};

// Picture operations over the files of a link or an OBJE record, and over a
// list of links.
CCmnHtml GedItemsPhotoImgHTML(CGed const& ged, QList<CGedMultimediaItem const*> const& items,
                              QString const& strWidth);
QList<CCmnHtml> GedItemsThumbnailImgTagsHTML(CGed const& ged, QList<CGedMultimediaItem const*> const& items);
CCmnHtml GedLinksPhotoImgHTML(CGed const& ged, QList<CGedMultimediaLink const*> const& links,
                              QString const& strWidth);
