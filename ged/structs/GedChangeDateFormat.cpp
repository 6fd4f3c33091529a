// Formatting and references of a change date.

#include "ged/structs/GedChangeDate.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"

// The DATE and TIME fields come out only in tag form, or when attached-only is off. In tag form
// notes are always listed. Otherwise notes are listed only when REFS_NOTE_EMBEDDED is set, and
// then even in attached-only mode, because that flag is cleared on the child formatter.
CFormattedOutput CGedChangeDate::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    // The pattern is an empty string when the formatter has no document.
    QString const strPattern = formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_strDateFormat : QString();
    bool const fTags = formatter.Has(CFormatter::GEDCOMTAGS);
    if (fTags || !formatter.Has(CFormatter::ATTACHEDONLY)) {
        auto add = [&](QString const& strTagLabel, QString const& strLabel, QString const& strText,
                       CCmnHtml const& html) {
            // The first field takes every mark; later ones carry none.
            CRefsIntraPageJumps fieldJumps;
            // Acquire moves the marks into fieldJumps. When DATE is present it takes them all and
            // TIME gets none; without DATE, TIME takes them.
            fieldJumps.Acquire(marks);
            if (fTags)
                formatter.AddLabelledField(output, strTagLabel, strText, html, fieldJumps);
            else
                formatter.AddField(output, strLabel, strText, html, fieldJumps);
        };
        if (m_pDate)
            add(QStringLiteral("DATE"), QStringLiteral("Date"), GedFormatDate(m_pDate->m_value, strPattern, 1),
                GedFormatDateHTML(m_pDate->m_value, strPattern, 1));
        if (m_pTime)
            add(QStringLiteral("DATE.TIME"), QStringLiteral("Time"), m_pTime->m_value.Format(),
                m_pTime->m_value.FormatHTML());
    }
    if (fTags) {
        output.Append(m_notes.Format(formatter.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
    } else if (formatter.m_refsFlags & REFS_NOTE_EMBEDDED) {
        CFormatter notes = formatter.Child(QStringLiteral("Note"), QStringLiteral("Note"));
        notes.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        output.Append(m_notes.Format(notes));
    }
    // Any marks that no field took land here, for example when neither date nor time was shown.
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

void CGedChangeDate::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                 CRefsCollectParams const& params) const
{
    // Note references are always collected. Footnotes are governed separately in AddFootnoteRefs.
    m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
}

void CGedChangeDate::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                     ERefsFlags refsFlags) const
{
    // Note footnotes are added only when REFS_NOTE_FOOTNOTES is set.
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
}
