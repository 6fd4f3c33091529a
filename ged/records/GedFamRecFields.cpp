// The family's fields as labelled rows and the references it collects.

#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecHelpers.h"

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedRecFields.h"
#include "ged/records/GedRecSettings.h"
#include "ged/structs/GedChangeDate.h"

// Builds the record's labelled rows. When the writer uses tags, each label is the tag: for
// example, label("HUSB", "Husband") gives "HUSB", and without tags it gives "Husband". The
// family's own fields are written only if WritesOwnFields allows it. Notes, citations and
// multimedia are always written.
CFormattedOutput CGedFamRec::Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                    CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // The jumps argument is const, so a working copy is made. The writer and the final footnote
    // field both use this same copy.
    CRefsIntraPageJumps marks(jumps);
    CGedRecFieldWriter writer(formatter, output, marks);
    bool const fTags = writer.UsesTags();
    auto label = [fTags](char const* pszTag, char const* pszWords) {
        return QString::fromLatin1(fTags ? pszTag : pszWords);
    };
    if (writer.WritesOwnFields()) {
        writer.Value(label("RESN", "Restriction Notice"), m_pRESN);
        writer.MultiTag(m_aEvents);
        if (m_pHUSB)
            writer.Pointer(label("HUSB", "Husband"), m_pHUSB->m_value);
        if (m_pWIFE)
            writer.Pointer(label("WIFE", "Wife"), m_pWIFE->m_value);
        writer.Pointers(label("CHIL", "Child"), m_aCHIL);
        writer.Value(label("NCHI", "Number of Children"), m_pNCHI);
        writer.Pointers(label("SUBM", "Submitter"), m_aSUBM, true);
        // Sealings are shown only when LDS is enabled for the document, the same test CollectRefs
        // uses.
        if (GedRecLdsEnabled(formatter.m_pGed))
            writer.MultiTag(m_aLdsSpouseSealings);
        // The last argument is the plain word even when tags are on, because only the label
        // switches with fTags.
        writer.List(m_aUserReferences, label("REFN", "User Reference"), QStringLiteral("User Reference"));
        writer.Value(label("RIN", "Automated Record ID"), m_pRIN);
        writer.ChangeDate(label("CHAN", "Change Date"), m_pCHAN);
    }
    // A note is treated as embedded whenever tags are on or the caller set REFS_NOTE_EMBEDDED. The
    // same rule holds for citations and multimedia with their own flags.
    writer.Attached(m_aNotes, fTags || (refsFlags & REFS_NOTE_EMBEDDED), label("NOTE", "Note"),
                    QStringLiteral("Note"));
    writer.Attached(m_aCitations, fTags || (refsFlags & REFS_CITATION_EMBEDDED), label("SOUR", "Citation"),
                    QStringLiteral("Citation"));
    writer.Attached(m_aMultimediaLinks, fTags || (refsFlags & REFS_MULTIMEDIA_EMBEDDED),
                    label("OBJE", "Multimedia"), QStringLiteral("Multimedia"));
    // Added after all the rows, so the footnote field ends the output.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

// Collects references from each substructure list under a child context named for its kind. It
// then collects the four kinds of record link directly under the record's own context. Sealings
// are skipped when LDS is disabled, which matches Format.
void CGedFamRec::CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                             CRefsCollectParams const& params) const
{
    CGed const& ged = *m_pGed;
    m_aEvents.CollectRefs(ged, context.Child(QStringLiteral("Event")), pHelper, params);
    if (GedRecLdsEnabled(m_pGed))
        m_aLdsSpouseSealings.CollectRefs(ged, context.Child(QStringLiteral("LDS Spouse Sealing")), pHelper, params);
    m_aUserReferences.CollectRefs(ged, context.Child(QStringLiteral("User Reference")), pHelper, params);
    if (m_pCHAN)
        m_pCHAN->m_value.CollectRefs(ged, context.Child(QStringLiteral("Change Date")), pHelper, params);
    m_aNotes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    m_aCitations.CollectRefs(ged, context.Child(QStringLiteral("Citation")), pHelper, params);
    m_aMultimediaLinks.CollectRefs(ged, context.Child(QStringLiteral("Multimedia")), pHelper, params);
    // Link collection runs only for partners that are present; CHIL and SUBM go through the list
    // helper.
    if (m_pHUSB)
        GedRecCollectPointer(pHelper, context, QStringLiteral("Husband Link"), m_pHUSB->m_value);
    if (m_pWIFE)
        GedRecCollectPointer(pHelper, context, QStringLiteral("Wife Link"), m_pWIFE->m_value);
    GedRecCollectPointers(pHelper, context, QStringLiteral("Child Link"), m_aCHIL);
    GedRecCollectPointers(pHelper, context, QStringLiteral("Submitter Link"), m_aSUBM);
}
