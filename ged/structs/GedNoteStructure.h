#pragma once

// A NOTE line: a pointer to a NOTE record, or a note written in place.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"

#include <QString>
#include <QStringList>

class CFormatter;
class CGedNodeVisitor;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedNoteStructure
{
public:
    GED_POOLED

    explicit CGedNoteStructure(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    // Kept by an export while its record exists, or while it carries its own text.
    bool IsViable(CGed const& ged) const;
    // An export keeps the record the line points to.
    void KeepLinkedRecord(CGed const& ged) const;
    // The NOTE line goes out whole, with everything below it.
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    // Formatting and references, defined with the formatter.
    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    QString RefKey() const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    static CCmnHtml IntraPageJumpClass(CCmnHtml const& jump);

    QString m_strTag;
    CGedPtr m_ptrNote;    // empty for a note written in place
    QStringList m_asText; // the note's own lines; empty for a pointer

private:
    void InitFromNode(CGedNode const& node);
};

typedef TGedStructures<CGedNoteStructure, &s_acNOTE> TGedNoteList;

// What a holder does with an export code to its notes: 1 drops them, 6 drops
// those whose record is gone, 7 keeps the records they point to.
void GedPruneNotes(TGedNoteList& notes, CGed const& ged, int nCode);

// The notes of a source record's DATA, held as a list of their own.
class CGedNoteStructures : public TGedStructures<CGedNoteStructure, &s_acNOTE>
{
};
