// Formatting and references of events, attributes, family events and LDS
// ordinances.

#include "ged/structs/GedEventStructure.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedTags.h"
#include "ged/format/Formatter.h"

namespace {

// The pattern is empty when the formatter has no document.
QString DatePattern(CFormatter const& formatter)
{
    return formatter.m_pGed ? formatter.m_pGed->m_miscStyles.m_strDateFormat : QString();
}

// pMap selects one of the document's phrase tables by member pointer. A tag missing from that
// table, or a formatter with no document, gives empty text.
QString Phrase(CFormatter const& formatter, QMap<QString, QString> CGed::*pMap, QString const& strTag)
{
    return formatter.m_pGed ? (formatter.m_pGed->*pMap).value(strTag) : QString();
}

// The lists an event shows in its text, each only when its kind is shown embedded.
CFormatter EmbeddedChild(CFormatter const& formatter, QString const& strLabel)
{
    // Clearing ATTACHEDONLY lets the embedded list show its own fields even when the event itself
    // is formatted attached-only.
    CFormatter child = formatter.Child(strLabel, strLabel);
    child.m_nFlags &= ~CFormatter::ATTACHEDONLY;
    return child;
}

} // namespace

// There are two layouts. GEDCOM-tag form lists every held line, labelled by tag, and returns
// early. Otherwise TYPE and DATE follow the EVENTTYPE and EVENTDATE flags, and the event's own
// fields are skipped in attached-only mode. Notes, citations and multimedia then appear only when
// their embedded flag is set. Both layouts end with the see-footnote field built from marks.
CFormattedOutput CGedEventStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output;
    CRefsIntraPageJumps marks(jumps);
    CCmnHtml const none;
    // For an event without rare lines, Rare() gives a shared empty set, so the rare members below
    // are tested without a null check.
    CRareLines const& rare = Rare();
    QString const strPattern = DatePattern(formatter);
    CGed const* pGed = formatter.m_pGed;
    // Called only after rare.m_pFamc has been checked. Without a document it falls back to the
    // plain xref text.
    auto familyLink = [&]() {
        return pGed ? rare.m_pFamc->m_value.RecLinkHTML(*pGed, 0, 4) : CCmnHtml::FromText(rare.m_pFamc->m_value.m_strXref);
    };

    if (formatter.Has(CFormatter::GEDCOMTAGS)) {
        if (!m_strValue.isEmpty())
            formatter.AddLabelledField(output, QString(), m_strValue, none, marks);
        if (m_pType)
            formatter.AddLabelledField(output, QStringLiteral("TYPE"), m_pType->m_value, none, marks);
        if (m_pDate)
            formatter.AddLabelledField(output, QStringLiteral("DATE"), m_pDate->m_value.Format(strPattern, 1),
                                       m_pDate->m_value.FormatHTML(strPattern, 1), marks);
        if (m_pPlace)
            output.Append(formatter.FormatStruc(m_pPlace->m_value, QStringLiteral("PLAC"), QStringLiteral("Place")));
        if (rare.m_pAddress)
            output.Append(formatter.FormatStruc(*rare.m_pAddress, QString(), QStringLiteral("Address")));
        if (rare.m_pAgency)
            formatter.AddLabelledField(output, QStringLiteral("AGNC"), rare.m_pAgency->m_value, none, marks);
        if (rare.m_pReligion)
            formatter.AddLabelledField(output, QStringLiteral("RELI"), rare.m_pReligion->m_value, none, marks);
        if (rare.m_pCause)
            formatter.AddLabelledField(output, QStringLiteral("CAUS"), rare.m_pCause->m_value, none, marks);
        if (rare.m_pRestriction)
            formatter.AddLabelledField(output, QStringLiteral("RESN"), rare.m_pRestriction->m_value, none, marks);
        if (rare.m_pFamc)
            formatter.AddLabelledField(output, QStringLiteral("FAMC"), rare.m_pFamc->m_value.m_strXref, familyLink(),
                                       marks);
        if (rare.m_pFamcAdop)
            formatter.AddLabelledField(output, QStringLiteral("FAMC.ADOP"), rare.m_pFamcAdop->m_value, none, marks);
        // In tag form these lists are formatted whatever the embedded flags say.
        output.Append(rare.m_notes.Format(formatter.Child(QStringLiteral("NOTE"), QStringLiteral("Note"))));
        output.Append(m_citations.Format(formatter.Child(QStringLiteral("SOUR"), QStringLiteral("Citation"))));
        output.Append(rare.m_multimedia.Format(formatter.Child(QStringLiteral("OBJE"), QStringLiteral("Multimedia"))));
        formatter.AddSeeFootnoteField(output, marks);
        return output;
    }

    // A TYPE equal to the tag itself is not repeated; for example, TYPE BIRT under BIRT gives no
    // Type field.
    bool const fType = m_pType && m_pType->m_value != m_strTag && formatter.Has(CFormatter::EVENTTYPE);
    bool const fDate = m_pDate && formatter.Has(CFormatter::EVENTDATE);
    if (!formatter.Has(CFormatter::ATTACHEDONLY)) {
        if (!m_strValue.isEmpty()) {
            QString strText = m_strValue;
            if (!m_fAttribute) {
                QString const strUpper = m_strValue.toUpper();
                // fDetail counts only lines that are shown as fields here. A DATE hidden by
                // EVENTDATE therefore does not count, and notes, citations and media never stop a
                // Y phrase.
                bool const fDetail = fType || fDate || m_pPlace || rare.m_pAddress || rare.m_pAgency || rare.m_pReligion || rare.m_pCause
                                     || rare.m_pRestriction || rare.m_pFamc || rare.m_pFamcAdop;
                QString strPhrase;
                // For example, BIRT Y on a male's event with no shown detail gives "He" followed
                // by the phrase stored for BIRT among the known-no-details phrases. BIRT Y with a
                // shown date gives no value text. N ignores fDetail.
                if (strUpper == QLatin1String("N"))
                    strPhrase = Phrase(formatter, &CGed::m_mapEventNegatives, m_strTag);
                else if (strUpper == QLatin1String("Y") && !fDetail)
                    strPhrase = Phrase(formatter, &CGed::m_mapEventKnownNoDetails, m_strTag);
                // Y or N is never shown itself: as a phrase, or not at all.
                if (strUpper == QLatin1String("N") || strUpper == QLatin1String("Y"))
                    strText = strPhrase.isEmpty() ? QString() : Subject() + QLatin1Char(' ') + strPhrase;
            }
            if (!strText.isEmpty())
                formatter.AddField(output, QString(), strText, none, marks);
        }
        if (fType)
            formatter.AddField(output, QStringLiteral("Type"), m_pType->m_value, none, marks);
        if (fDate)
            formatter.AddField(output, QStringLiteral("Date"), m_pDate->m_value.Format(strPattern, 1),
                               m_pDate->m_value.FormatHTML(strPattern, 1), marks);
        if (m_pPlace)
            output.Append(formatter.FormatStruc(m_pPlace->m_value, QStringLiteral("Place"), QStringLiteral("Place")));
        if (rare.m_pAddress)
            output.Append(formatter.FormatStruc(*rare.m_pAddress, QStringLiteral("Address"), QStringLiteral("Address")));
        if (rare.m_pAgency)
            formatter.AddField(output, QStringLiteral("Agency"), rare.m_pAgency->m_value, none, marks);
        if (rare.m_pReligion)
            formatter.AddField(output, QStringLiteral("Religion"), rare.m_pReligion->m_value, none, marks);
        if (rare.m_pCause)
            formatter.AddField(output, QStringLiteral("Cause"), rare.m_pCause->m_value, none, marks);
        if (rare.m_pRestriction)
            formatter.AddField(output, QStringLiteral("Restriction Notice"), rare.m_pRestriction->m_value, none, marks);
        // An ADOP event labels its family as the adoptive parents. Any other tag uses the plain
        // "Parents" label.
        if (rare.m_pFamc)
            formatter.AddField(output,
                               m_strTag == g_strADOP ? QStringLiteral("Adoptive Parents") : QStringLiteral("Parents"),
                               rare.m_pFamc->m_value.m_strXref, familyLink(), marks);
        if (rare.m_pFamcAdop) {
            QString const strUpper = rare.m_pFamcAdop->m_value.toUpper();
            // ADOP is matched without regard to case. Any other value is quoted as written; for
            // example, "x" gives "Unknown ('x')".
            QString const strBy = strUpper == QLatin1String("HUSB")   ? QStringLiteral("Husband")
                                  : strUpper == QLatin1String("WIFE") ? QStringLiteral("Wife")
                                  : strUpper == QLatin1String("BOTH") ? QStringLiteral("Both")
                                  : QStringLiteral("Unknown ('%1')").arg(rare.m_pFamcAdop->m_value);
            formatter.AddField(output, QStringLiteral("Adopted By"), strBy, none, marks);
        }
    }
    if (formatter.m_refsFlags & REFS_NOTE_EMBEDDED)
        output.Append(rare.m_notes.Format(EmbeddedChild(formatter, QStringLiteral("Note"))));
    if (formatter.m_refsFlags & REFS_CITATION_EMBEDDED)
        output.Append(m_citations.Format(EmbeddedChild(formatter, QStringLiteral("Citation"))));
    if (formatter.m_refsFlags & REFS_MULTIMEDIA_EMBEDDED)
        output.Append(rare.m_multimedia.Format(EmbeddedChild(formatter, QStringLiteral("Multimedia"))));
    formatter.AddSeeFootnoteField(output, marks);
    return output;
}

// The place, the family link and all three lists are collected regardless of flags. The flags are
// applied only in Format and AddFootnoteRefs.
void CGedEventStructure::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                     CRefsCollectParams const& params) const
{
    CRareLines const& rare = Rare();
    if (m_pPlace)
        m_pPlace->m_value.CollectRefs(ged, context.Child(QStringLiteral("Place")), pHelper, params);
    if (rare.m_pFamc)
        rare.m_pFamc->m_value.CollectRefs(ged, context.Child(QStringLiteral("Family Link")), pHelper);
    m_citations.CollectRefs(ged, context.Child(QStringLiteral("Citation")), pHelper, params);
    rare.m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pHelper, params);
    rare.m_multimedia.CollectRefs(ged, context.Child(QStringLiteral("Multimedia")), pHelper, params);
}

// Each list adds footnote references only when its own footnote flag is set.
void CGedEventStructure::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                                         ERefsFlags refsFlags) const
{
    CRareLines const& rare = Rare();
    if (refsFlags & REFS_NOTE_FOOTNOTES)
        rare.m_notes.AddRefs(ged, context.Child(QStringLiteral("Note")), pHelper);
    if (refsFlags & REFS_CITATION_FOOTNOTES)
        m_citations.AddRefs(ged, context.Child(QStringLiteral("Citation")), pHelper);
    if (refsFlags & REFS_MULTIMEDIA_FOOTNOTES)
        rare.m_multimedia.AddRefs(ged, context.Child(QStringLiteral("Multimedia")), pHelper);
}

namespace {

// A field of the event kinds' own lines: by tag path in GEDCOM-tag form,
// else labelled or inline and left out when only attached items are wanted.
void AddOwnField(CFormatter const& formatter, CFormattedOutput& output, QString const& strTagLabel,
                 QString const& strLabel, QString const& strText, CCmnHtml const& html)
{
    // An empty jumps set is passed, so these trailing fields carry no marks. The base Format has
    // already placed the see-footnote field.
    CRefsIntraPageJumps none;
    if (formatter.Has(CFormatter::GEDCOMTAGS))
        formatter.AddLabelledField(output, strTagLabel, strText, html, none);
    else if (!formatter.Has(CFormatter::ATTACHEDONLY))
        formatter.AddField(output, strLabel, strText, html, none);
}

} // namespace

// The base output comes first, so the husband's and wife's ages follow its notes, citations and
// footnote field.
CFormattedOutput CGedFamEventStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output = CGedEventStructure::Format(formatter, jumps);
    if (m_pHusbAge)
        AddOwnField(formatter, output, QStringLiteral("HUSB.AGE"), QStringLiteral("Age of Husband"),
                    m_pHusbAge->m_value.Format(), m_pHusbAge->m_value.FormatHTML());
    if (m_pWifeAge)
        AddOwnField(formatter, output, QStringLiteral("WIFE.AGE"), QStringLiteral("Age of Wife"),
                    m_pWifeAge->m_value.Format(), m_pWifeAge->m_value.FormatHTML());
    return output;
}

CFormattedOutput CGedLdsStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output = CGedEventStructure::Format(formatter, jumps);
    CCmnHtml const none;
    if (m_pTemple)
        AddOwnField(formatter, output, QStringLiteral("TEMP"), QStringLiteral("Temple"), m_pTemple->m_value, none);
    if (m_pStatus)
        AddOwnField(formatter, output, QStringLiteral("STAT"), QStringLiteral("Date Status"), m_pStatus->m_value,
                    none);
    // The status date is formatted with the same document pattern as the event's own DATE.
    if (m_pStatusDate) {
        QString const strPattern = DatePattern(formatter);
        AddOwnField(formatter, output, QStringLiteral("STAT.DATE"), QStringLiteral("Change Date"),
                    GedFormatDate(m_pStatusDate->m_value, strPattern, 1),
                    GedFormatDateHTML(m_pStatusDate->m_value, strPattern, 1));
    }
    return output;
}

// The base output comes first, and AGE is the only field added after it.
CFormattedOutput CGedIndiEventStructure::Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CFormattedOutput output = CGedEventStructure::Format(formatter, jumps);
    if (m_pAge)
        AddOwnField(formatter, output, QStringLiteral("AGE"), QStringLiteral("Age"), m_pAge->m_value.Format(),
                    m_pAge->m_value.FormatHTML());
    return output;
}
