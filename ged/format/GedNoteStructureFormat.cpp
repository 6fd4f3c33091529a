// Formatting and references of a note structure.

#include "ged/structs/GedNoteStructure.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedRec.h"

CFormattedOutput CGedNoteStructure::Format(CFormatter const& f, CRefsIntraPageJumps const& jumpsIn) const
{
    CRefsIntraPageJumps jumps(jumpsIn);
    CFormattedOutput output;
    CRefsIntraPageJumps fieldJumps;
    bool const fPointer = !m_ptrNote.m_strXref.isEmpty();

    // Three cases: raw GEDCOM values, embedded note text, or the pointed note record.
    if (f.Has(CFormatter::GEDCOMTAGS))
    {
        if (fPointer)
            f.AddLabelledField(output, QString(), m_ptrNote.m_strXref,
                               GedFormatDoc::RecordLinkHTML(*f.m_pGed, m_ptrNote, 0, 4), fieldJumps.Acquire(jumps));
        else
            f.AddLabelledField(output, QString(), f.JoinTextLines(m_asText, false), CCmnHtml(),
                               fieldJumps.Acquire(jumps));
    }
    else if (!fPointer)
    {
        // Attached-only output drops embedded note text; FULLSTOPS picks the joining mode.
        if (!f.Has(CFormatter::ATTACHEDONLY))
            f.AddField(output, QString(), f.JoinTextLinesForMode(m_asText, f.Has(CFormatter::FULLSTOPS)), CCmnHtml(),
                       fieldJumps.Acquire(jumps));
    }
    else
    {
        if (f.m_refsFlags.testFlag(REFS_NOTE_RECORDS))
        {
            if (CGedRec const* pRec = m_ptrNote.Resolve(*f.m_pGed))
            {
                CFormatter reduced(f);
                // REFS_NOTE_RECORDS is cleared in the copy, so notes inside the pointed record do
                // not format their own records in turn.
                reduced.m_refsFlags &= ~ERefsFlags(REFS_NOTE_RECORDS);
                output.Append(pRec->Format(reduced.m_refsFlags, reduced, fieldJumps.Acquire(jumps)));
            }
        }
        // Unlike multimedia links, no empty field comes before the bracketed xref link.
        if (f.m_refsFlags.testFlag(REFS_NOTE_RECORDLINKS) && !f.Has(CFormatter::ATTACHEDONLY))
            f.AddField(output, QString(), QStringLiteral("[%1]").arg(m_ptrNote.m_strXref),
                       GedFormatDoc::RecordLinkHTML(*f.m_pGed, m_ptrNote, 4, 2), fieldJumps.Acquire(jumps));
    }
    f.AddSeeFootnoteField(output, jumps);
    return output;
}

void CGedNoteStructure::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                        ERefsFlags refsFlags) const
{
    // Only a pointed record adds footnote refs, and only while note records are shown.
    if (!refsFlags.testFlag(REFS_NOTE_RECORDS) || m_ptrNote.m_strXref.isEmpty())
        return;
    if (CGedRec const* pRec = m_ptrNote.Resolve(ged))
        pRec->AddFootnoteRefs(context, pRefs, refsFlags);
}

