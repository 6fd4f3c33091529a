#pragma once

// Pieces shared by the individual and family overviews.

#include "cmn/html/CmnHtml.h"
#include "ged/format/RefsFlags.h"

#include <QList>

class CFormatter;
class CGedIndiRec;
class CGedRec;

// Gives the whole flags to the first piece shown (A before B) and to the
// other piece, and to R, the flags with every embedded kind turned into its
// footnote kind where the formatter asks for footnotes, so that nothing is
// embedded twice.
void GedSplitOverviewRefsFlags(ERefsFlags const& flags, ERefsFlags const& formatterFlags, bool fA, ERefsFlags& flagsA,
                               bool fB, ERefsFlags& flagsB, ERefsFlags& reduced);

// The "Children" heading and a short narrative, with a photo, of each child.
CCmnHtml GedChildrenBlockHTML(CGedRec const* pOwner, QList<CGedIndiRec const*> const& children,
                              CFormatter const& formatter);

// One table row: the narrative, then the photos that are not empty, with
// blank cells between them; two photos are a table of their own in one cell
// of the row. The table is written even with no cell.
CCmnHtml GedNarrativeWithPhotosHTML(CCmnHtml const& narrative, QList<CCmnHtml> const& photos);

// Tells how to switch the overview's pieces on again.
CCmnHtml GedOverviewOffNoticeHTML();
