// The individual's fields as labelled rows, and the references it collects
// for footnotes and for the record-link tab.

#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecHelpers.h"

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecSettings.h"

// Rows are written in a fixed order: the individual's own fields, then attached notes, citations
// and multimedia, then the see-footnote field. Reordering the writer calls reorders the rows.
CFormattedOutput CGedIndiRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                     CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // Constructed from jumps, and this one object is handed to both the writer and
    // AddSeeFootnoteField, so whatever the rows record in it is there for the footnote field.
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = formatter.Has(CFormatter::GEDCOMTAGS);
    // Own fields are written when GEDCOM tags are shown, or when the formatter is not limited to
    // attached items. With tags on, they are written even if ATTACHEDONLY is set.
    bool const fOwn = fTags || !formatter.Has(CFormatter::ATTACHEDONLY);
    // Picks the row label, so with tags on a row shows "NAME" instead of "Name", and so on for
    // every row. The third argument of each List call is the same either way.
    auto label = [fTags](char const* pszTag, char const* pszWords) {
        return QString::fromLatin1(fTags ? pszTag : pszWords);
    };
    if (fOwn) {
        writer.Value(label("RESN", "Restriction Notice"), Rare().m_pRESN);
        writer.List(m_aNames, label("NAME", "Name"), QStringLiteral("Name"));
        writer.Value(label("SEX", "Sex"), m_pSEX);
        writer.MultiTag(m_aEvents);
        writer.MultiTag(m_aAttributes);
        // Ordinances appear only when the document has LDS output enabled. CollectRefs makes the
        // same check, so the rows and the collected refs agree.
        if (GedRecLdsEnabled(formatter.m_pGed))
            writer.MultiTag(m_aLdsOrdinances);
        writer.List(m_aChildToFamilyLinks, label("FAMC", "Child Family"), QStringLiteral("Child Family Link"));
        writer.List(m_aSpouseToFamilyLinks, label("FAMS", "Spouse Family"), QStringLiteral("Spouse Family Link"));
        writer.Pointers(label("SUBM", "Submitter"), Rare().m_aSUBM);
        writer.List(Rare().m_aAssociations, label("ASSO", "Association"), QStringLiteral("Association"));
        writer.Pointers(label("ALIA", "Alias"), Rare().m_aALIA);
        writer.Pointers(label("ANCI", "Ancestor Interest"), Rare().m_aANCI);
        writer.Pointers(label("DESI", "Descendant Interest"), Rare().m_aDESI);
        writer.Value(label("RFN", "Record File Number"), Rare().m_pRFN);
        writer.Value(label("AFN", "Ancestral File Number"), Rare().m_pAFN);
        writer.List(Rare().m_aUserReferences, label("REFN", "User Reference"), QStringLiteral("User Reference"));
        writer.Value(label("RIN", "Automated Record ID"), Rare().m_pRIN);
        writer.ChangeDate(label("CHAN", "Change Date"), m_pCHAN);
    }
    // The bool passed for each attached list is true when tags are on or when that kind's
    // REFS_*_EMBEDDED flag is set, and false otherwise.
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED), label("NOTE", "Note"),
                    QStringLiteral("Note"));
    writer.Attached(m_aCitations, fTags || (refsFlags & REFS_CITATION_EMBEDDED), label("SOUR", "Citation"),
                    QStringLiteral("Citation"));
    writer.Attached(m_aMultimediaLinks, fTags || (refsFlags & REFS_MULTIMEDIA_EMBEDDED),
                    label("OBJE", "Multimedia"), QStringLiteral("Multimedia"));
    // Called after every row so that marks already holds what the rows recorded.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

// Every structure list is walked under a child context named for its kind. The pointer lists come
// last and take the record's own context plus a link name instead.
void CGedIndiRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                              CRefsCollectParams const& params) const
{
    CGed const& ged = *m_pGed;
    m_aNotes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    m_aMultimediaLinks.CollectRefs(ged, context.Child(QStringLiteral("Multimedia")), pHelper, params);
    m_aCitations.CollectRefs(ged, context.Child(QStringLiteral("Citation")), pHelper, params);
    m_aNames.CollectRefs(ged, context.Child(QStringLiteral("Name")), pHelper, params);
    m_aEvents.CollectRefs(ged, context.Child(QStringLiteral("Event")), pHelper, params);
    m_aAttributes.CollectRefs(ged, context.Child(QStringLiteral("Attribute")), pHelper, params);
    if (GedRecLdsEnabled(m_pGed))
        m_aLdsOrdinances.CollectRefs(ged, context.Child(QStringLiteral("LDS Individual Ordinance")), pHelper,
                                     params);
    m_aChildToFamilyLinks.CollectRefs(ged, context.Child(QStringLiteral("Child To Family Link")), pHelper, params);
    m_aSpouseToFamilyLinks.CollectRefs(ged, context.Child(QStringLiteral("Spouse To Family Link")), pHelper,
                                       params);
    Rare().m_aAssociations.CollectRefs(ged, context.Child(QStringLiteral("Association")), pHelper, params);
    Rare().m_aUserReferences.CollectRefs(ged, context.Child(QStringLiteral("User Reference")), pHelper, params);
    // The change date is optional, so it is only walked when present.
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(ged, context.Child(QStringLiteral("Change Date")), pHelper, params);
    GedRecCollectPointers(pHelper, context, QStringLiteral("Submitter Link"), Rare().m_aSUBM);
    GedRecCollectPointers(pHelper, context, QStringLiteral("Alias Link"), Rare().m_aALIA);
    GedRecCollectPointers(pHelper, context, QStringLiteral("Ancestor Interest Link"), Rare().m_aANCI);
    GedRecCollectPointers(pHelper, context, QStringLiteral("Descendant Interest Link"), Rare().m_aDESI);
}

// Footnote refs are added only for the kinds whose footnote flag is set, each flag tested on its
// own. The helper receives multimedia first, then notes, then citations.
void CGedIndiRec::AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const
{
    CGed const& ged = *m_pGed;
    if (flags & REFS_MULTIMEDIA_FOOTNOTES)
        m_aMultimediaLinks.AddRefs(ged, context.Child(QStringLiteral("Multimedia")), pHelper);
    if (flags & REFS_NOTE_FOOTNOTES)
        m_aNotes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
    if (flags & REFS_CITATION_FOOTNOTES)
        m_aCitations.AddRefs(ged, context.Child(QStringLiteral("Citation")), pHelper);
}
