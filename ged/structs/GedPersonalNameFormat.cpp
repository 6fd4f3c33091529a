// Formatting and references of personal names and their pieces.

#include "ged/structs/GedPersonalNameStructure.h"

#include "ged/doc/Ged.h"
#include "ged/format/CaseConversion.h"
#include "ged/format/Formatter.h"

namespace {

// With no document, forenames keep their case (NONE), while SurnameCase below falls back to
// UPPERCASE.
int ForenameCase(CFormatter const& formatter)
{
    return formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_nForenameCaseConversion : NONE;
}

int SurnameCase(CFormatter const& formatter)
{
    return formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_nSurnameCaseConversion : UPPERCASE;
}

// Reads a style string through a member pointer, e.g. &CMiscStyles::m_strSurnameSingular; a
// missing document or an empty term gives the Latin-1 default, such as "Surname".
QString Term(CFormatter const& formatter, QString CMiscStyles::*pTerm, char const* pacDefault)
{
    QString const strTerm = formatter.m_pGed ? formatter.m_pGed->m_miscStyles.*pTerm : QString();
    return strTerm.isEmpty() ? QString::fromLatin1(pacDefault) : strTerm;
}

// True when any of the six pieces is held; citations and notes do not count.
bool IsPresent(CGedPersonalNamePieces const& pieces)
{
    return pieces.m_pNpfx || pieces.m_pGivn || pieces.m_pNick || pieces.m_pSpfx || pieces.m_pSurn || pieces.m_pNsfx;
}

} // namespace

// There are two layouts. With GEDCOMTAGS, each held piece is a labelled tag field, followed by its
// SOUR and NOTE children. Otherwise pieces get readable labels and case conversion, and notes and
// citations appear only when the refs flags embed them. Both layouts end with the see-footnote
// field for the copied marks.
CFormattedOutput CGedPersonalNamePieces::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // A local copy of the caller's jumps, shared by every field added here and by the final
    // see-footnote field.
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        struct CPiece
        {
            TGedHeldText const& piece;
            char const* pacTag;
        };
        // The tags always come out in this fixed order, and absent pieces are skipped.
        CPiece const aPieces[] = {{m_pNpfx, "NPFX"}, {m_pGivn, "GIVN"}, {m_pNick, "NICK"},
                                  {m_pSpfx, "SPFX"}, {m_pSurn, "SURN"}, {m_pNsfx, "NSFX"}};
        for (CPiece const& piece : aPieces)
            if (piece.piece)
                formatter.AddLabelledField(output, QLatin1String(piece.pacTag), piece.piece->m_value, none, marks);
        output.Append(m_citations.Format(formatter.Child(QStringLiteral("SOUR"), QStringLiteral("Citation"))));
        output.Append(m_notes.Format(formatter.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
    } else {
        int const nForenameCase = ForenameCase(formatter);
        int const nSurnameCase = SurnameCase(formatter);
        // ATTACHEDONLY hides the pieces themselves but still lets embedded notes and citations
        // through below.
        if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
            QString const strSurnameTerm = Term(formatter, &CMiscStyles::m_strSurnameSingular, "Surname");
            auto add = [&](TGedHeldText const& piece, QString const& strLabel, int nCase) {
                if (piece)
                    formatter.AddField(output, strLabel, GedApplyCaseConversion(nCase, piece->m_value), none, marks);
            };
            add(m_pNpfx, QStringLiteral("Prefix"), nForenameCase);
            add(m_pGivn, Term(formatter, &CMiscStyles::m_strForenameSingular, "Forename"), nForenameCase);
            add(m_pNick, QStringLiteral("Nickname"), nForenameCase);
            // The label is built from the surname term, e.g. "Surname Prefix"; prefixes and
            // suffixes keep their case (NONE).
            add(m_pSpfx, QStringLiteral("%1 Prefix").arg(strSurnameTerm), NONE);
            add(m_pSurn, strSurnameTerm, nSurnameCase);
            add(m_pNsfx, QStringLiteral("Suffix"), NONE);
        }
        if (formatter.m_refsFlags & REFS_NOTE_EMBEDDED) {
            CFormatter notes = formatter.Child(QStringLiteral("Note"), QStringLiteral("Note"));
            // The child has to show the notes themselves, so the attached-only flag it inherited
            // from this formatter is cleared; citations below do the same.
            notes.m_nFlags &= ~CFormatter::ATTACHEDONLY;
            output.Append(m_notes.Format(notes));
        }
        if (formatter.m_refsFlags & REFS_CITATION_EMBEDDED) {
            CFormatter citations = formatter.Child(QStringLiteral("Citation"), QStringLiteral("Citation"));
            citations.m_nFlags &= ~CFormatter::ATTACHEDONLY;
            output.Append(m_citations.Format(citations));
        }
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedPersonalNamePieces::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                         CRefsCollectParams const& params) const
{
    // Notes and citations are collected under "Note" and "Citation" child contexts, the same names
    // that AddFootnoteRefs uses.
    m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    m_citations.CollectRefs(ged, context.Child(QStringLiteral("Citation")), pHelper, params);
}

void CGedPersonalNamePieces::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                             ERefsFlags refsFlags) const
{
    // Each kind is added as footnotes only when its footnote flag is set, so embedded kinds are
    // not also footnoted.
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
    if (refsFlags & REFS_CITATION_FOOTNOTES)
        m_citations.AddRefs(ged, context.Child(QStringLiteral("Citation")), pHelper);
}

// There are three modes: GEDCOM tags; the full structure when there is no document or the setting
// asks for it; otherwise a single FullName line. Variations (FONE, ROMN) appear only in the first
// two modes.
CFormattedOutput CGedPersonalNameStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CVariations const& v = Variations();
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CRefsIntraPageJumps noMarks;
    CCmnHtml const none;
    bool const fTags = formatter.Has(CFormatter::GEDCOMTAGS);
    bool const fAttachedOnly = formatter.Has(CFormatter::ATTACHEDONLY);
    int const nForenameCase = ForenameCase(formatter);
    int const nSurnameCase = SurnameCase(formatter);

    // A variation: its value, then its TYPE and pieces under its own label,
    // carrying the footnote marks of its pieces.
    auto addVariation = [&](QString const& strTag, QString const& strName, TGedHeldText const& value,
                            TGedHeldText const& type, TCmnHoldPtr<CGedPersonalNamePieces> const& pieces) {
        // The variation's piece footnotes are added first, and the jumps just created become
        // blockMarks. This way the value line and the block carry the variation's own marks rather
        // than the name's. Without a refs helper and a document, blockMarks stays empty.
        CRefsIntraPageJumps blockMarks;
        if (pieces && formatter.m_pRefsHelper && formatter.m_pGed) {
            pieces->AddFootnoteRefs(*formatter.m_pGed, formatter.m_refContext.Child(strName), formatter.m_pRefsHelper,
                                    formatter.m_refsFlags);
            blockMarks = formatter.m_pRefsHelper->RetrieveNewIntraPageJumps(*formatter.m_pGed);
        }
        if (value) {
            if (fTags)
                formatter.AddLabelledField(output, strTag, value->m_value, none, blockMarks);
            else
                formatter.AddField(output, strName, GedFormatNameValue(value->m_value, nForenameCase, nSurnameCase),
                                   none, blockMarks);
        }
        // A sub-block opens only when a TYPE or pieces exist; its child label is the tag in tag
        // mode, else the readable name.
        if (type || pieces) {
            CFormatter const block = formatter.Child(fTags ? strTag : strName, strName);
            if (type) {
                if (fTags)
                    block.AddLabelledField(output, QStringLiteral("TYPE"), type->m_value, none, blockMarks);
                else
                    block.AddField(output, QStringLiteral("Name Type"), type->m_value, none, blockMarks);
            }
            if (pieces)
                output.Append(pieces->Format(block, blockMarks));
        }
        formatter.AddSeeFootnoteField(output, blockMarks);
    };
    QString const strPhonetic = QStringLiteral("Phonetic Name");
    QString const strRomanized = QStringLiteral("Romanized Name");

    if (fTags) {
        formatter.AddLabelledField(output, QString(), m_strValue, none, marks);
        if (m_pType)
            formatter.AddLabelledField(output, QStringLiteral("TYPE"), m_pType->m_value, none, noMarks);
        // The pieces get an empty set of jumps, so the caller's marks stay with the name's value
        // line and the final see-footnote field.
        output.Append(m_pieces.Format(formatter, CRefsIntraPageJumps()));
        addVariation(QStringLiteral("FONE"), strPhonetic, v.m_pFone, v.m_pFoneType, v.m_pFonePieces);
        addVariation(QStringLiteral("ROMN"), strRomanized, v.m_pRomn, v.m_pRomnType, v.m_pRomnPieces);
    } else if (!formatter.m_pGed || formatter.m_pGed->m_miscSettings.m_bDisplayFullPersonalNameStructures) {
        if (!fAttachedOnly) {
            // A bare name has no TYPE, no pieces and no variation content. It is shown without the
            // "Full Name" label, e.g. a plain "John /Smith/" line.
            bool const fBare = !m_pType && !IsPresent(m_pieces) && !v.m_pFone && !v.m_pFoneType
                               && !(v.m_pFonePieces && IsPresent(*v.m_pFonePieces)) && !v.m_pRomn
                               && !v.m_pRomnType && !(v.m_pRomnPieces && IsPresent(*v.m_pRomnPieces));
            formatter.AddField(output, fBare ? QString() : QStringLiteral("Full Name"),
                               GedFormatNameValue(m_strValue, nForenameCase, nSurnameCase), none, marks);
            if (m_pType)
                formatter.AddField(output, QStringLiteral("Name Type"), m_pType->m_value, none, noMarks);
        }
        // The pieces are formatted even when attached-only; their Format then shows only embedded
        // notes and citations.
        output.Append(m_pieces.Format(formatter, CRefsIntraPageJumps()));
        if (!fAttachedOnly) {
            addVariation(QStringLiteral("FONE"), strPhonetic, v.m_pFone, v.m_pFoneType, v.m_pFonePieces);
            addVariation(QStringLiteral("ROMN"), strRomanized, v.m_pRomn, v.m_pRomnType, v.m_pRomnPieces);
        }
    } else if (!fAttachedOnly) {
        // The condensed display is the FullName in the configured cases, or nothing when
        // attached-only.
        formatter.AddField(output, QString(), FullName(nForenameCase, nSurnameCase), none, marks);
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedPersonalNameStructure::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                            CRefsCollectParams const& params) const
{
    CVariations const& v = Variations();
    // The main pieces use the caller's context directly, while the variations get "Phonetic" and
    // "Romanized" child contexts.
    m_pieces.CollectRefs(ged, context, pHelper, params);
    if (v.m_pFonePieces)
        v.m_pFonePieces->CollectRefs(ged, context.Child(QStringLiteral("Phonetic")), pHelper, params);
    if (v.m_pRomnPieces)
        v.m_pRomnPieces->CollectRefs(ged, context.Child(QStringLiteral("Romanized")), pHelper, params);
}

void CGedPersonalNameStructure::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                                ERefsFlags refsFlags) const
{
    // Only the main pieces are handled here; variation footnotes are added by addVariation inside
    // Format.
    m_pieces.AddFootnoteRefs(ged, context, pHelper, refsFlags);
}
