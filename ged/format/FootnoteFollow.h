#pragma once

// Before a footnote item is formatted, what it refers to is handed to the
// collector: the OBJE or NOTE record a link or note points to (when the
// flags follow that kind), or a citation's own notes, links and source.

#include "ged/format/RefContext.h"
#include "ged/format/RefsFlags.h"

class CGed;
class CRefsHelper;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedSourceCitation;

void GedFollowFootnote(CGed const& ged, CGedMultimediaLink const& link, CRefContext const& context,
                       CRefsHelper* pRefs, ERefsFlags refsFlags);
void GedFollowFootnote(CGed const& ged, CGedNoteStructure const& note, CRefContext const& context, CRefsHelper* pRefs,
                       ERefsFlags refsFlags);
void GedFollowFootnote(CGed const& ged, CGedSourceCitation const& citation, CRefContext const& context,
                       CRefsHelper* pRefs, ERefsFlags refsFlags);
