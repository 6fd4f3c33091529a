#pragma once

// What formatting reads of the open document: settings copies, the tag
// titles and the page and export state, in one place.

#include <QString>

class CGed;
class CGallery;
class CGedPtr;
class CCmnHtml;

namespace GedFormatDoc
{
int NotesNumbering(CGed const& ged);
int MultimediaNumbering(CGed const& ged);
int CitationsNumbering(CGed const& ged);

int GalleryColumns(CGed const& ged);
bool GalleryCaptionsToTheRight(CGed const& ged);
int SmallThumbnailExtent(CGed const& ged);
int LargeThumbnailExtent(CGed const& ged);
QString LinkedItemsThumbnailWidth(CGed const& ged);
QString ItemDetailsThumbnailWidth(CGed const& ged);
QString DateFormat(CGed const& ged);

// Title of a GEDCOM event or attribute tag; empty when the tag has none.
QString TagTitle(CGed const& ged, QString const& strTag);

QString BaseFolder(CGed const& ged);
bool IsExportingWeb(CGed const& ged);
bool IsSelfContainedReport(CGed const& ged);
// The gallery the document's thumbnails link to (CGed::ThumbnailGallery);
// null while the document counts its whole-file footnotes.
CGallery const* DocumentGallery(CGed const& ged);
// The link to the record a pointer names, or the missing-record text.
CCmnHtml RecordLinkHTML(CGed const& ged, CGedPtr const& ptr, int nType, int nOptions);
}
