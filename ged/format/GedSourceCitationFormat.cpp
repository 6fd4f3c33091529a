// Formatting and references of a source citation.

#include "ged/structs/GedSourceCitation.h"

#include "cmn/core/CmnStrings.h"
#include "ged/doc/Ged.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedRec.h"
#include "ged/records/GedSourRec.h"

CFormattedOutput CGedSourceCitation::Format(CFormatter const& f, CRefsIntraPageJumps const& jumpsIn) const
{
    CDetails const& details = Details();
    CRefsIntraPageJumps jumps(jumpsIn);
    CRefsIntraPageJumps fieldJumps;
    CFormattedOutput output;
    CGed const& ged = *f.m_pGed;
    bool const fPointer = !m_ptrSource.m_strXref.isEmpty();
    // Read once and used for DATA.DATE in both modes.
    QString const strDateFormat = GedFormatDoc::DateFormat(ged);

    // This branch returns early, so QUAY, multimedia and notes are written here in tag order, and
    // the embedded-flag handling below does not apply.
    if (f.Has(CFormatter::GEDCOMTAGS))
    {
        if (fPointer)
        {
            f.AddLabelledField(output, QString(), m_ptrSource.m_strXref, GedFormatDoc::RecordLinkHTML(ged, m_ptrSource, 0, 4),
                               fieldJumps.Acquire(jumps));
            if (m_pPage.get())
                f.AddLabelledField(output, QStringLiteral("PAGE"), m_pPage.get()->m_value, CCmnHtml(),
                                   fieldJumps.Acquire(jumps));
            if (details.m_pEvent.get())
                f.AddLabelledField(output, QStringLiteral("EVEN"), details.m_pEvent.get()->m_value, CCmnHtml(),
                                   fieldJumps.Acquire(jumps));
            if (details.m_pRole.get())
                f.AddLabelledField(output, QStringLiteral("EVEN.ROLE"), details.m_pRole.get()->m_value, CCmnHtml(),
                                   fieldJumps.Acquire(jumps));
            if (details.m_pDataDate.get())
            {
                CGedDate const& date = details.m_pDataDate.get()->m_value;
                f.AddLabelledField(output, QStringLiteral("DATA.DATE"), date.Format(strDateFormat, 1),
                                   date.FormatHTML(strDateFormat, 1), fieldJumps.Acquire(jumps));
            }
            if (details.m_pDataText.get())
                f.AddLabelledField(output, QStringLiteral("DATA.TEXT"),
                                   f.JoinTextLines(details.m_pDataText.get()->m_value, false), CCmnHtml(),
                                   fieldJumps.Acquire(jumps));
        }
        else
        {
            // With no description an empty list is used, and the field is still added.
            f.AddLabelledField(output, QString(),
                               f.JoinTextLines(details.m_pasDescription.get() ? *details.m_pasDescription.get()
                                                                          : QStringList(),
                                               false),
                               CCmnHtml(), fieldJumps.Acquire(jumps));
            if (details.m_pText.get())
                f.AddLabelledField(output, QStringLiteral("TEXT"),
                                   f.JoinTextLines(details.m_pText.get()->m_value, false),
                                   CCmnHtml(), fieldJumps.Acquire(jumps));
        }
        // In tag mode, the citation's multimedia and notes are listed whatever the refs flags.
        output.Append(m_multimedia.Format(f.Child(QStringLiteral("OBJE"), QStringLiteral("Multimedia"))));
        output.Append(m_notes.Format(f.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
        if (m_pQuality.get())
            f.AddLabelledField(output, QStringLiteral("QUAY"), m_pQuality.get()->m_value, CCmnHtml(),
                               fieldJumps.Acquire(jumps));
        f.AddSeeFootnoteField(output, jumps);
        return output;
    }

    bool const fOwnFields = !f.Has(CFormatter::ATTACHEDONLY);
    if (fPointer)
    {
        // An unresolved source gives no record output, but the citation's own fields below still
        // appear.
        if (CGedRec const* pRec = m_ptrSource.Resolve(ged))
        {
            if (f.m_refsFlags.testFlag(REFS_CITATION_RECORDS))
            {
                CFormatter reduced(f);
                reduced.m_refsFlags &= ~ERefsFlags(REFS_CITATION_RECORDS);
                // REFS_CITATION_RECORDS is cleared in the copy, so citations inside the source
                // record are not expanded into records again. Without that flag, only the source
                // title is shown.
                output.Append(pRec->Format(reduced.m_refsFlags, reduced, fieldJumps.Acquire(jumps)));
            }
            else if (fOwnFields)
            {
                // Assumes the record resolved from a source pointer is a CGedSourRec.
                QString const strTitle = SourceTitleText(*static_cast<CGedSourRec const*>(pRec));
                if (!strTitle.isEmpty())
                    f.AddField(output, QString(), strTitle, CCmnHtml(), fieldJumps.Acquire(jumps));
            }
        }
        if (fOwnFields)
        {
            if (m_pPage.get())
                f.AddField(output, QStringLiteral("Page"), m_pPage.get()->m_value, CCmnHtml(),
                           fieldJumps.Acquire(jumps));
            if (details.m_pEvent.get())
            {
                QString strEvent = GedFormatDoc::TagTitle(ged, details.m_pEvent.get()->m_value);
                if (strEvent.isEmpty())
                    strEvent = QStringLiteral("Unknown ('%1')").arg(details.m_pEvent.get()->m_value);
                f.AddField(output, QStringLiteral("Event"), strEvent, CCmnHtml(), fieldJumps.Acquire(jumps));
            }
            if (details.m_pRole.get())
                f.AddField(output, QStringLiteral("Role"), RoleText(details.m_pRole.get()->m_value), CCmnHtml(),
                           fieldJumps.Acquire(jumps));
            if (details.m_pDataDate.get())
            {
                CGedDate const& date = details.m_pDataDate.get()->m_value;
                f.AddField(output, QStringLiteral("Entry Date"), date.Format(strDateFormat, 1),
                           date.FormatHTML(strDateFormat, 1), fieldJumps.Acquire(jumps));
            }
            if (details.m_pDataText.get())
                f.AddField(output, QStringLiteral("Text"),
                           f.JoinTextLinesForMode(details.m_pDataText.get()->m_value, false),
                           CCmnHtml(), fieldJumps.Acquire(jumps));
            // This sits inside fOwnFields, so attached-only output hides the record link too.
            if (f.m_refsFlags.testFlag(REFS_CITATION_RECORDLINKS))
                f.AddField(output, QString(), QStringLiteral("[%1]").arg(m_ptrSource.m_strXref),
                           GedFormatDoc::RecordLinkHTML(ged, m_ptrSource, 4, 2), fieldJumps.Acquire(jumps));
        }
    }
    else
    {
        if (fOwnFields)
            f.AddField(output, QString(),
                       f.JoinTextLinesForMode(
                           details.m_pasDescription.get() ? *details.m_pasDescription.get() : QStringList(), false),
                       CCmnHtml(), fieldJumps.Acquire(jumps));
        // Unlike the description, TEXT is shown even in attached-only output.
        if (details.m_pText.get())
            f.AddField(output, QStringLiteral("Text"), f.JoinTextLinesForMode(details.m_pText.get()->m_value, false),
                       CCmnHtml(), fieldJumps.Acquire(jumps));
    }

    // Quality is part of the citation's own fields, so attached-only output hides it.
    if (m_pQuality.get() && fOwnFields)
        f.AddField(output, QStringLiteral("Certainty"), CertaintyText(m_pQuality.get()->m_value), CCmnHtml(),
                   fieldJumps.Acquire(jumps));
    if (f.m_refsFlags.testFlag(REFS_MULTIMEDIA_EMBEDDED))
    {
        CFormatter child = f.Child(QStringLiteral("Multimedia"), QStringLiteral("Multimedia"));
        // ATTACHEDONLY is cleared, so embedded multimedia shows its own text even when the
        // citation is attached-only; notes below get the same treatment.
        child.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        output.Append(m_multimedia.Format(child));
    }
    if (f.m_refsFlags.testFlag(REFS_NOTE_EMBEDDED))
    {
        CFormatter child = f.Child(QStringLiteral("Note"), QStringLiteral("Note"));
        child.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        output.Append(m_notes.Format(child));
    }
    f.AddSeeFootnoteField(output, jumps);
    return output;
}

void CGedSourceCitation::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                         ERefsFlags refsFlags) const
{
    // Notes and multimedia add their refs per their footnote flags, and the source record adds its
    // refs only when records are embedded.
    if (refsFlags.testFlag(REFS_NOTE_FOOTNOTES))
        m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pRefs);
    if (refsFlags.testFlag(REFS_MULTIMEDIA_FOOTNOTES))
        m_multimedia.AddRefs(ged, context.Child(QStringLiteral("Multimedia")), pRefs);
    if (refsFlags.testFlag(REFS_CITATION_RECORDS) && !m_ptrSource.m_strXref.isEmpty())
    {
        if (CGedRec const* pRec = m_ptrSource.Resolve(ged))
            pRec->AddFootnoteRefs(context, pRefs, refsFlags);
    }
}

QString CGedSourceCitation::SourceTitleText(CGedSourRec const& sour)
{
    // A source without TITL has no title. Otherwise its lines are tidied and the non-empty ones
    // are joined with spaces.
    if (!sour.m_pTITL)
        return QString();
    QStringList const asLines = CmnTidyLines(sour.m_pTITL->m_value, 4, 1);
    return CmnJoinNonEmpty(asLines, QStringLiteral(" "), false);
}
