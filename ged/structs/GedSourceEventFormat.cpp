// Formatting of a source's recorded events.

#include "ged/structs/GedSourceEvent.h"

#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"

CFormattedOutput CGedSourceEvent::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    // A working copy of the jumps, passed to every field and last to AddSeeFootnoteField.
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    // Without a document the date pattern is empty.
    QString const strPattern = formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_strDateFormat : QString();
    // In GEDCOM-tag form the event list goes under an empty label even when it is empty, and the
    // other fields go under their tags.
    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        formatter.AddLabelledField(output, QString(), m_strEvents, none, marks);
        if (m_pDate)
            formatter.AddLabelledField(output, QStringLiteral("DATE"), m_pDate->m_value.Format(strPattern, 1),
                                       m_pDate->m_value.FormatHTML(strPattern, 1), marks);
        if (m_pPlace)
            formatter.AddLabelledField(output, QStringLiteral("PLAC"), m_pPlace->m_value, none, marks);
    } else if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
        if (!m_strEvents.isEmpty())
            formatter.AddField(output, QStringLiteral("Events"), m_strEvents, none, marks);
        if (m_pDate)
            formatter.AddField(output, QStringLiteral("Date Period"), m_pDate->m_value.Format(strPattern, 1),
                               m_pDate->m_value.FormatHTML(strPattern, 1), marks);
        if (m_pPlace)
            formatter.AddField(output, QStringLiteral("Place"), m_pPlace->m_value, none, marks);
    }
    // Runs in every mode, after whichever fields were added.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}
