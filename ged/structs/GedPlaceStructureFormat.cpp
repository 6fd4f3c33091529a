// Formatting and references of a place.

#include "ged/structs/GedPlaceStructure.h"

#include "ged/format/CaseConversion.h"
#include "ged/format/Formatter.h"

CFormattedOutput CGedPlaceStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // One copy of the jumps is threaded through every field and then handed to AddSeeFootnoteField
    // at the end.
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    CVariants const& variants = Variants();
    // In tag mode, raw values are labelled with tag paths, no case conversion is applied, and
    // notes are always included.
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        formatter.AddLabelledField(output, QString(), m_strName, none, marks);
        if (variants.m_pForm)
            formatter.AddLabelledField(output, QStringLiteral("FORM"), variants.m_pForm->m_value, none, marks);
        // This relies on TakeVariants keeping the types list the same length as the values list.
        for (int i = 0; i < variants.m_asPhonetics.size(); ++i) {
            formatter.AddLabelledField(output, QStringLiteral("FONE"), variants.m_asPhonetics.at(i), none, marks);
            formatter.AddLabelledField(output, QStringLiteral("FONE.TYPE"), variants.m_asPhoneticTypes.at(i), none,
                                       marks);
        }
        for (int i = 0; i < variants.m_asRomanized.size(); ++i) {
            formatter.AddLabelledField(output, QStringLiteral("ROMN"), variants.m_asRomanized.at(i), none, marks);
            formatter.AddLabelledField(output, QStringLiteral("ROMN.TYPE"), variants.m_asRomanizedTypes.at(i), none,
                                       marks);
        }
        if (variants.m_pLatitude)
            formatter.AddLabelledField(output, QStringLiteral("MAP.LATI"), variants.m_pLatitude->m_value, none, marks);
        if (variants.m_pLongitude)
            formatter.AddLabelledField(output, QStringLiteral("MAP.LONG"), variants.m_pLongitude->m_value, none, marks);
        output.Append(variants.m_notes.Format(formatter.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
    } else {
        if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
            // Without a document, NONE is passed as the conversion.
            int const nCase = formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_nPlaceNameCaseConversion : NONE;
            // The "Place" label is used only at the top level; under a label path, the parent's
            // label stands.
            formatter.AddField(output, formatter.m_strLabelPath.isEmpty() ? QStringLiteral("Place") : QString(),
                               GedApplyCaseConversion(nCase, m_strName), none, marks);
            if (variants.m_pForm)
                formatter.AddField(output, QStringLiteral("Form"), variants.m_pForm->m_value, none, marks);
            // Example: value "Pari" with type "kana" prints "Pari (kana)"; an empty type prints
            // the value alone.
            auto addVariants = [&](QString const& strLabel, QStringList const& asValues, QStringList const& asTypes) {
                for (int i = 0; i < asValues.size(); ++i) {
                    QString strText = asValues.at(i);
                    if (!asTypes.at(i).isEmpty())
                        strText += QStringLiteral(" (%1)").arg(asTypes.at(i));
                    formatter.AddField(output, strLabel, strText, none, marks);
                }
            };
            addVariants(QStringLiteral("Phonetic"), variants.m_asPhonetics, variants.m_asPhoneticTypes);
            addVariants(QStringLiteral("Romanized"), variants.m_asRomanized, variants.m_asRomanizedTypes);
            if (variants.m_pLatitude)
                formatter.AddField(output, QStringLiteral("Latitude"), variants.m_pLatitude->m_value, none, marks);
            if (variants.m_pLongitude)
                formatter.AddField(output, QStringLiteral("Longitude"), variants.m_pLongitude->m_value, none, marks);
        }
        // Embedded notes print even when ATTACHEDONLY suppressed the place fields, because the
        // child formatter clears that flag.
        if (formatter.m_refsFlags & REFS_NOTE_EMBEDDED) {
            CFormatter notes = formatter.Child(QStringLiteral("Note"), QStringLiteral("Note"));
            notes.m_nFlags &= ~CFormatter::ATTACHEDONLY;
            output.Append(variants.m_notes.Format(notes));
        }
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedPlaceStructure::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                     CRefsCollectParams const& params) const
{
    // A place without variants uses the shared empty block, whose notes add nothing.
    Variants().m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
}

void CGedPlaceStructure::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                         ERefsFlags refsFlags) const
{
    // Notes are added as footnotes only when the flags ask for them.
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        Variants().m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
}
