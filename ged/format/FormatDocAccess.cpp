/*
 * Reads for formatting of the open document, each a direct read of one CGed member. The three
 * footnote numbering settings are returned as int rather than as their enum. DocumentGallery is
 * the only one with a condition: it yields null while m_fCountingAllRefs is set, so callers must
 * cope with a missing gallery.
 */
#include "ged/format/FormatDocAccess.h"

#include "ged/doc/Ged.h"
#include "ged/format/Gallery.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedPtr.h"

namespace GedFormatDoc
{
int NotesNumbering(CGed const& ged)
{
    return int(ged.m_noteStructureStyles.m_eFootnoteNumbering);
}

int MultimediaNumbering(CGed const& ged)
{
    return int(ged.m_multimediaLinkStyles.m_eFootnoteNumbering);
}

int CitationsNumbering(CGed const& ged)
{
    return int(ged.m_sourceCitationStyles.m_eFootnoteNumbering);
}

int GalleryColumns(CGed const& ged)
{
    return ged.m_miscStyles.m_nGalleryColumns;
}

bool GalleryCaptionsToTheRight(CGed const& ged)
{
    return ged.m_miscStyles.m_bGalleryCaptionsToTheRight;
}

int SmallThumbnailExtent(CGed const& ged)
{
    return ged.m_miscSettings.m_nSmallThumbnailPixelExtent;
}

int LargeThumbnailExtent(CGed const& ged)
{
    return ged.m_miscSettings.m_nLargeThumbnailPixelExtent;
}

QString LinkedItemsThumbnailWidth(CGed const& ged)
{
    return ged.m_miscStyles.m_strGalleryLinkedMultimediaItemsThumbnailWidth;
}

QString ItemDetailsThumbnailWidth(CGed const& ged)
{
    return ged.m_miscStyles.m_strMultimediaItemDetailsThumbnailWidth;
}

QString DateFormat(CGed const& ged)
{
    return ged.m_miscStyles.m_strDateFormat;
}

QString TagTitle(CGed const& ged, QString const& strTag)
{
    // A tag without an entry yields value()'s default, an empty QString, which is the empty title
    // the header promises.
    return ged.m_mapEventTitles.value(strTag);
}

QString BaseFolder(CGed const& ged)
{
    return ged.m_strFolder;
}

bool IsExportingWeb(CGed const& ged)
{
    return ged.m_fExporting;
}

bool IsSelfContainedReport(CGed const& ged)
{
    return ged.m_fNoOutsideLinks;
}

CGallery const* DocumentGallery(CGed const& ged)
{
    // While m_fCountingAllRefs is set the result is null, whatever ThumbnailGallery would return;
    // otherwise it is that gallery's pointer unchanged.
    return ged.m_fCountingAllRefs ? nullptr : ged.ThumbnailGallery();
}

CCmnHtml RecordLinkHTML(CGed const& ged, CGedPtr const& ptr, int nType, int nOptions)
{
    return ptr.RecLinkHTML(ged, nType, nOptions);
}
}
