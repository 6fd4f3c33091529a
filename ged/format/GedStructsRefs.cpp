// Reference collection of the family links, repository citations and change
// dates: their record pointers and their notes.

#include "ged/format/RefContext.h"
#include "ged/format/RefsHelper.h"
#include "ged/structs/GedChangeDate.h"
#include "ged/structs/GedChildToFamilyLink.h"
#include "ged/structs/GedSourceRepositoryCitation.h"
#include "ged/structs/GedSpouseToFamilyLink.h"

namespace
{
// Shared by the two family links and the repository citation. The record pointer enters the record
// links, under a child named by strPointerLabel, only when record links are collected. The notes
// are walked under "Note" whatever that flag is, so note references are gathered in every case.
template <typename TNotes>
void CollectPointerAndNotes(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                            CRefsCollectParams const& params, CGedPtr const& ptr, QString const& strPointerLabel,
                            TNotes const& notes)
{
    if (pRefs->m_fCollectRecordLinks)
        pRefs->m_recordLinks.AddRefFrom(context.Child(strPointerLabel), &ptr);
    notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pRefs, params);
}

// These structures hold notes only: notes as footnotes are all they add.
template <typename TNotes>
void AddNoteFootnotes(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs, ERefsFlags refsFlags,
                      TNotes const& notes)
{
    // Without REFS_NOTE_FOOTNOTES nothing is added, and the notes produce no footnote rows.
    if (refsFlags.testFlag(REFS_NOTE_FOOTNOTES))
        notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pRefs);
}
}

// The child and spouse links both label their pointer "Family Link", so in the cross-references
// the two kinds of link show the same label.
void CGedChildToFamilyLink::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                        CRefsCollectParams const& params) const
{
    CollectPointerAndNotes(ged, context, pRefs, params, m_ptrFamily, QStringLiteral("Family Link"), m_notes);
}

void CGedSpouseToFamilyLink::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                         CRefsCollectParams const& params) const
{
    CollectPointerAndNotes(ged, context, pRefs, params, m_ptrFamily, QStringLiteral("Family Link"), m_notes);
}

void CGedSourceRepositoryCitation::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                               CRefsCollectParams const& params) const
{
    // The repository pointer goes under "Source Repository Link", while its notes are collected as
    // for the family links.
    CollectPointerAndNotes(ged, context, pRefs, params, m_ptrRepository, QStringLiteral("Source Repository Link"),
                           m_notes);
}

// Only the notes become footnotes here. The family pointer is collected by CollectRefs for the
// cross-references and never becomes a footnote.
void CGedSpouseToFamilyLink::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                             ERefsFlags refsFlags) const
{
    AddNoteFootnotes(ged, context, pRefs, refsFlags, m_notes);
}

void CGedSourceRepositoryCitation::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                                   ERefsFlags refsFlags) const
{
    AddNoteFootnotes(ged, context, pRefs, refsFlags, m_notes);
}

// A change date adds only its notes as footnotes.
void CGedChangeDate::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                     ERefsFlags refsFlags) const
{
    AddNoteFootnotes(ged, context, pRefs, refsFlags, m_notes);
}
