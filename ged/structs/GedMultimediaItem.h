#pragma once

// One multimedia file described in a multimedia link or record: its file,
// format, media type and title, each absent when its line was not given.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/structs/CmnHoldPtr.h"

#include <QString>

class CFormatter;
class CGed;
class CRefContext;
class CRefsCollectParams;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedMultimediaItem
{
public:
    GED_POOLED

    CGedMultimediaItem() = default;

    // An empty text is stored as a present, empty value.
    void SetFile(QString const& strFile) { m_pFile.Hold(new QString(strFile)); }
    void SetFormat(QString const& strFormat) { m_pFormat.Hold(new QString(strFormat)); }
    void SetMediaType(QString const& strMediaType) { m_pMediaType.Hold(new QString(strMediaType)); }
    void SetTitle(QString const& strTitle) { m_pTitle.Hold(new QString(strTitle)); }

    // Items have no line of their own; the list code asks every element for a tag.
    QString const& NodeTag() const;

    // Items hold no references.
    void CollectRefs(CGed const&, CRefContext const&, CRefsHelper*, CRefsCollectParams const&) const {}

    // Formatting, defined with the formatter.
    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    QString RefKey() const;
    // The item's picture at the large thumbnail size.
    CCmnHtml ThumbnailImgHTML(CGed const& ged, QString const& strWidth) const;

    TCmnHoldPtr<QString> m_pFile;
    TCmnHoldPtr<QString> m_pFormat;
    TCmnHoldPtr<QString> m_pMediaType;
    TCmnHoldPtr<QString> m_pTitle;
};
