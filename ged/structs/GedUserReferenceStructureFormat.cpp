// Formatting of a user reference.

#include "ged/structs/GedUserReferenceStructure.h"

#include "ged/format/Formatter.h"

CFormattedOutput CGedUserReferenceStructure::Format(CFormatter const& formatter,
                                                    CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // A working copy of the jumps, used by each field and finally by AddSeeFootnoteField.
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    // In GEDCOM-tag form the value goes under an empty label even when empty; TYPE is shown only
    // when held.
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        formatter.AddLabelledField(output, QString(), m_strValue, none, marks);
        if (m_pType)
            formatter.AddLabelledField(output, QStringLiteral("TYPE"), m_pType->m_value, none, marks);
    } else if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
        // In the named form an empty value is left out.
        if (!m_strValue.isEmpty())
            formatter.AddField(output, QStringLiteral("Ref"), m_strValue, none, marks);
        if (m_pType)
            formatter.AddField(output, QStringLiteral("Type"), m_pType->m_value, none, marks);
    }
    // Added in every mode, after any fields.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}
