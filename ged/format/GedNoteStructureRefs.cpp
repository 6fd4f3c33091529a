// Identity key and reference collection of a note structure.

#include "ged/structs/GedNoteStructure.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/format/RefsHelper.h"

QString CGedNoteStructure::RefKey() const
{
    // A pointer is keyed by its xref, embedded text by its lines joined with commas, so equal
    // texts share a key.
    if (!m_ptrNote.m_strXref.isEmpty())
        return m_ptrNote.m_strXref;
    return CmnJoinNonEmpty(m_asText, QStringLiteral(","), true);
}

void CGedNoteStructure::CollectRefs(CGed const&, CRefContext const& context, CRefsHelper* pRefs,
                                    CRefsCollectParams const&) const
{
    // The note is registered only when refs are enabled; the record link is collected
    // independently.
    if (pRefs->m_fEnabled)
        pRefs->m_notes.AddRefFrom(context, this);
    if (pRefs->m_fCollectRecordLinks)
        pRefs->m_recordLinks.AddRefFrom(context.Child(QStringLiteral("Note Record")), &m_ptrNote);
}

CCmnHtml CGedNoteStructure::IntraPageJumpClass(CCmnHtml const& html)
{
    // Tags the jump HTML with the note class.
    return CCmnHtml::AddClass(QStringLiteral("c-fj-n"), html);
}
