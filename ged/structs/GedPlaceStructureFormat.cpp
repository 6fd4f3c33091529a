// Formatting and references of a place.

#include "ged/structs/GedPlaceStructure.h"

#include "ged/format/CaseConversion.h"
#include "ged/format/Formatter.h"

CFormattedOutput CGedPlaceStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        formatter.AddLabelledField(output, QString(), m_strName, none, marks);
        if (m_pForm)
            formatter.AddLabelledField(output, QStringLiteral("FORM"), m_pForm->m_value, none, marks);
        for (int i = 0; i < m_asPhonetics.size(); ++i) {
            formatter.AddLabelledField(output, QStringLiteral("FONE"), m_asPhonetics.at(i), none, marks);
            formatter.AddLabelledField(output, QStringLiteral("FONE.TYPE"), m_asPhoneticTypes.at(i), none, marks);
        }
        for (int i = 0; i < m_asRomanized.size(); ++i) {
            formatter.AddLabelledField(output, QStringLiteral("ROMN"), m_asRomanized.at(i), none, marks);
            formatter.AddLabelledField(output, QStringLiteral("ROMN.TYPE"), m_asRomanizedTypes.at(i), none, marks);
        }
        if (m_pLatitude)
            formatter.AddLabelledField(output, QStringLiteral("MAP.LATI"), m_pLatitude->m_value, none, marks);
        if (m_pLongitude)
            formatter.AddLabelledField(output, QStringLiteral("MAP.LONG"), m_pLongitude->m_value, none, marks);
        output.Append(m_notes.Format(formatter.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
    } else {
        if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
            int const nCase = formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_nPlaceNameCaseConversion : NONE;
            formatter.AddField(output, formatter.m_strLabelPath.isEmpty() ? QStringLiteral("Place") : QString(),
                               GedApplyCaseConversion(nCase, m_strName), none, marks);
            if (m_pForm)
                formatter.AddField(output, QStringLiteral("Form"), m_pForm->m_value, none, marks);
            auto addVariants = [&](QString const& strLabel, QStringList const& asValues, QStringList const& asTypes) {
                for (int i = 0; i < asValues.size(); ++i) {
                    QString strText = asValues.at(i);
                    if (!asTypes.at(i).isEmpty())
                        strText += QStringLiteral(" (%1)").arg(asTypes.at(i));
                    formatter.AddField(output, strLabel, strText, none, marks);
                }
            };
            addVariants(QStringLiteral("Phonetic"), m_asPhonetics, m_asPhoneticTypes);
            addVariants(QStringLiteral("Romanized"), m_asRomanized, m_asRomanizedTypes);
            if (m_pLatitude)
                formatter.AddField(output, QStringLiteral("Latitude"), m_pLatitude->m_value, none, marks);
            if (m_pLongitude)
                formatter.AddField(output, QStringLiteral("Longitude"), m_pLongitude->m_value, none, marks);
        }
        if (formatter.m_refsFlags & REFS_NOTE_EMBEDDED) {
            CFormatter notes = formatter.Child(QStringLiteral("Note"), QStringLiteral("Note"));
            notes.m_nFlags &= ~CFormatter::ATTACHEDONLY;
            output.Append(m_notes.Format(notes));
        }
    }
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedPlaceStructure::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                     CRefsCollectParams const& params) const
{
    m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
}

void CGedPlaceStructure::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                         ERefsFlags refsFlags) const
{
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
}
