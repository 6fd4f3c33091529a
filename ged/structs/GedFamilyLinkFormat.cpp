// Formatting and references of the links of an individual to families and
// individuals, and of a source to a repository.

#include "ged/structs/GedFamilyLinkFormat.h"

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/structs/GedAssociationStructure.h"
#include "ged/structs/GedChildToFamilyLink.h"
#include "ged/structs/GedSourceRepositoryCitation.h"
#include "ged/structs/GedSpouseToFamilyLink.h"

void GedAddPointerField(CFormatter const& formatter, CFormattedOutput& output, QString const& strLabel,
                        CGedPtr const& ptr, CRefsIntraPageJumps& marks)
{
    // With a document the record's link is built by RecLinkHTML; without one, only the
    // cross-reference is shown inside the missing-record text.
    CCmnHtml const html = formatter.m_pGed ? ptr.RecLinkHTML(*formatter.m_pGed, 0, 4)
                                           : CCmnHtml::FromText(QStringLiteral("[missing record @%1@]").arg(ptr.m_strXref));
    // In GEDCOM-tag form the label is left empty, so the field is named by the formatter's label
    // path and strLabel is ignored.
    if (formatter.Has(CFormatter::GEDCOMTAGS))
        formatter.AddLabelledField(output, QString(), ptr.m_strXref, html, marks);
    else
        formatter.AddField(output, strLabel, ptr.m_strXref, html, marks);
}

void GedAppendNotes(CFormatter const& formatter, CFormattedOutput& output, TGedNoteList const& notes)
{
    // Tag form always shows the notes. Otherwise they appear here only with REFS_NOTE_EMBEDDED;
    // footnoted notes are gathered by the AddFootnoteRefs methods when REFS_NOTE_FOOTNOTES is set.
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        output.Append(notes.Format(formatter.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
    } else if (formatter.m_refsFlags & REFS_NOTE_EMBEDDED) {
        CFormatter child = formatter.Child(QStringLiteral("Note"), QStringLiteral("Note"));
        // Clearing ATTACHEDONLY lets the embedded notes show their own fields even when the link's
        // own lines are suppressed.
        child.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        output.Append(notes.Format(child));
    }
}

namespace {

// True when the link prints its own lines: always in tag form, otherwise only when not
// attached-only. Example: ATTACHEDONLY without GEDCOMTAGS gives false, so the pointer field is
// skipped while notes may still appear.
bool OwnFields(CFormatter const& formatter)
{
    return formatter.Has(CFormatter::GEDCOMTAGS) || !formatter.Has(CFormatter::ATTACHEDONLY);
}

QString LinkLabel(CFormatter const& formatter, char const* pacLabel)
{
    // The label appears only at the top, where the label path is empty; nested under another
    // label, the pointer field gets an empty label.
    return formatter.m_strLabelPath.isEmpty() ? QString::fromLatin1(pacLabel) : QString();
}

// A value of the link's own lines: by tag in GEDCOM-tag form, else by name.
void AddValue(CFormatter const& formatter, CFormattedOutput& output, QString const& strTag, QString const& strLabel,
              QString const& strText, CRefsIntraPageJumps& marks)
{
    // With ATTACHEDONLY and no GEDCOMTAGS nothing is added, matching OwnFields.
    if (formatter.Has(CFormatter::GEDCOMTAGS))
        formatter.AddLabelledField(output, strTag, strText, CCmnHtml(), marks);
    else if (!formatter.Has(CFormatter::ATTACHEDONLY))
        formatter.AddField(output, strLabel, strText, CCmnHtml(), marks);
}

// Child and spouse links hold the same references: the family and the notes.
void CollectFamilyLinkRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                           CRefsCollectParams const& params, CGedPtr const& ptrFamily, TGedNoteList const& notes)
{
    // Child and spouse links report under the same context names, so both collect in the same way.
    ptrFamily.CollectRefs(ged, context.Child(QStringLiteral("Family Link")), pHelper);
    notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
}

void AddFamilyLinkFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                               ERefsFlags refsFlags, TGedNoteList const& notes)
{
    // Notes become footnote references only with REFS_NOTE_FOOTNOTES; otherwise nothing is added.
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
}

} // namespace

CFormattedOutput CGedChildToFamilyLink::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // A local copy of jumps that is passed to each field call and read last by
    // AddSeeFootnoteField; the caller's jumps stay unchanged.
    CRefsIntraPageJumps marks(jumps);
    if (OwnFields(formatter))
        GedAddPointerField(formatter, output, LinkLabel(formatter, "Family"), m_ptrFamily, marks);
    bool const fTags = formatter.Has(CFormatter::GEDCOMTAGS);
    // Tag form shows the stored PEDI value, while the named form shows PedigreeParentsText
    // instead.
    if (m_pPedigree)
        AddValue(formatter, output, QStringLiteral("PEDI"), QStringLiteral("Pedigree Linkage Type"),
                 fTags ? m_pPedigree->m_value : PedigreeParentsText(), marks);
    if (m_pStatus)
        AddValue(formatter, output, QStringLiteral("STAT"), QStringLiteral("Status"), m_pStatus->m_value, marks);
    // Notes come after the link's own values, and the footnote field is added last, after every
    // field that used marks.
    GedAppendNotes(formatter, output, m_notes);
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedChildToFamilyLink::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                        CRefsCollectParams const& params) const
{
    CollectFamilyLinkRefs(ged, context, pHelper, params, m_ptrFamily, m_notes);
}

void CGedChildToFamilyLink::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                            ERefsFlags refsFlags) const
{
    AddFamilyLinkFootnoteRefs(ged, context, pHelper, refsFlags, m_notes);
}

// Same order as the child link, but with no pedigree or status lines.
CFormattedOutput CGedSpouseToFamilyLink::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    if (OwnFields(formatter))
        GedAddPointerField(formatter, output, LinkLabel(formatter, "Family"), m_ptrFamily, marks);
    GedAppendNotes(formatter, output, m_notes);
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedSpouseToFamilyLink::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                         CRefsCollectParams const& params) const
{
    CollectFamilyLinkRefs(ged, context, pHelper, params, m_ptrFamily, m_notes);
}

void CGedSpouseToFamilyLink::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                             ERefsFlags refsFlags) const
{
    AddFamilyLinkFootnoteRefs(ged, context, pHelper, refsFlags, m_notes);
}

CFormattedOutput CGedAssociationStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    if (OwnFields(formatter))
        GedAddPointerField(formatter, output, LinkLabel(formatter, "Individual"), m_ptrIndividual, marks);
    if (m_pRelation)
        AddValue(formatter, output, QStringLiteral("RELA"), QStringLiteral("Relation"), m_pRelation->m_value, marks);
    // Citations follow the same rule as notes: always shown in tag form, and by name only with
    // REFS_CITATION_EMBEDDED with ATTACHEDONLY cleared. They are placed before the notes.
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        output.Append(m_citations.Format(formatter.Child(QStringLiteral("SOUR"), QStringLiteral("Citation"))));
    } else if (formatter.m_refsFlags & REFS_CITATION_EMBEDDED) {
        CFormatter citations = formatter.Child(QStringLiteral("Citation"), QStringLiteral("Citation"));
        citations.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        output.Append(m_citations.Format(citations));
    }
    GedAppendNotes(formatter, output, m_notes);
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedAssociationStructure::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                           CRefsCollectParams const& params) const
{
    // Association references go under three contexts: the individual link, the notes and the
    // citations.
    m_ptrIndividual.CollectRefs(ged, context.Child(QStringLiteral("Individual Link")), pHelper);
    m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    m_citations.CollectRefs(ged, context.Child(QStringLiteral("Citation")), pHelper, params);
}

void CGedAssociationStructure::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                               ERefsFlags refsFlags) const
{
    // Notes and citations are footnoted independently, each by its own flag.
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
    if (refsFlags & REFS_CITATION_FOOTNOTES)
        m_citations.AddRefs(ged, context.Child(QStringLiteral("Citation")), pHelper);
}

CFormattedOutput CGedSourceRepositoryCitation::Format(CFormatter const& formatter,
                                                      CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    bool const fTags = formatter.Has(CFormatter::GEDCOMTAGS);
    // Unlike the family and individual links, the label here is fixed, so it also shows under a
    // label path.
    if (OwnFields(formatter))
        GedAddPointerField(formatter, output, QStringLiteral("Repository"), m_ptrRepository, marks);
    // Here notes come before the call numbers.
    GedAppendNotes(formatter, output, m_notes);
    // m_asMediaTypes is read at the same index, so it must hold at least as many entries as
    // m_asCallNumbers.
    for (int i = 0; i < m_asCallNumbers.size(); ++i) {
        if (fTags) {
            // Tag form gives two fields for each call number, the media type under CALN.MEDI even
            // when it is empty.
            formatter.AddLabelledField(output, QStringLiteral("CALN"), m_asCallNumbers.at(i), CCmnHtml(), marks);
            formatter.AddLabelledField(output, QStringLiteral("CALN.MEDI"), m_asMediaTypes.at(i), CCmnHtml(), marks);
        } else if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
            // Example: call number 12 with media type book gives "12 (book)"; with an empty media
            // type the text is just "12".
            QString strText = m_asCallNumbers.at(i);
            if (!m_asMediaTypes.at(i).isEmpty())
                strText += QStringLiteral(" (%1)").arg(m_asMediaTypes.at(i));
            formatter.AddField(output, QStringLiteral("Call Number"), strText, CCmnHtml(), marks);
        }
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedSourceRepositoryCitation::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                               CRefsCollectParams const& params) const
{
    m_ptrRepository.CollectRefs(ged, context.Child(QStringLiteral("Source Repository Link")), pHelper);
    m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
}

void CGedSourceRepositoryCitation::AddFootnoteRefs(CGed const& ged, CRefContext const& context,
                                                   CRefsHelper* pHelper, ERefsFlags refsFlags) const
{
    // Only notes can become footnotes; the repository link adds no footnote reference.
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
}
