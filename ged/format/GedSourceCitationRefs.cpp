// Identity key, reference collection and value texts of a source citation.

#include "ged/structs/GedSourceCitation.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"

namespace
{
// Multi-line values enter the key as one piece, joined with commas, so a text of several lines
// takes a single field slot.
QString JoinedKeyLines(QStringList const& asLines)
{
    return CmnJoinNonEmpty(asLines, QStringLiteral(","), true);
}
}

// Builds a key that compares two citations field by field: source xref, page, event, role, data
// date, data text, description, text and quality, then the keys of the linked multimedia and of
// the notes.
QString CGedSourceCitation::RefKey() const
{
    CDetails const& details = Details();
    QString strKey;
    // Every field adds its ';' even when empty, so each field keeps its place. A page "12" with no
    // event gives "S1;12;;…", while an event "12" with no page gives "S1;;12;…", and the two keys
    // differ.
    auto add = [&strKey](QString const& str) {
        strKey += str;
        strKey += QLatin1Char(';');
    };
    add(m_ptrSource.m_strXref);
    add(m_pPage.get() ? m_pPage.get()->m_value : QString());
    add(details.m_pEvent.get() ? details.m_pEvent.get()->m_value : QString());
    add(details.m_pRole.get() ? details.m_pRole.get()->m_value : QString());
    add(details.m_pDataDate.get() ? details.m_pDataDate.get()->m_value.FormatFixed(1) : QString());
    add(details.m_pDataText.get() ? JoinedKeyLines(details.m_pDataText.get()->m_value) : QString());
    add(details.m_pasDescription.get() ? JoinedKeyLines(*details.m_pasDescription.get()) : QString());
    add(details.m_pText.get() ? JoinedKeyLines(details.m_pText.get()->m_value) : QString());
    add(m_pQuality.get() ? m_pQuality.get()->m_value : QString());
    // The media keys and the note keys each form a group closed by ";;", which keeps a trailing
    // media key from merging with the first note key.
    for (CGedMultimediaLink const* pLink : GedStructurePointers(m_multimedia))
        strKey += pLink->RefKey();
    strKey += QLatin1String(";;");
    for (CGedNoteStructure const* pNote : GedStructurePointers(m_notes))
        strKey += pNote->RefKey();
    strKey += QLatin1String(";;");
    return strKey;
}

// The citation itself is added only when citations are enabled. Its notes and multimedia are
// walked in every case under the children "Note" and "Multimedia", so their own collections still
// fill. The source pointer goes to the cross-references only when record links are collected.
void CGedSourceCitation::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                     CRefsCollectParams const& params) const
{
    if (pRefs->m_fEnabled)
        pRefs->m_citations.AddRefFrom(context, this);
    m_notes.CollectRefs(ged, context.Child(QStringLiteral("Note")), pRefs, params);
    m_multimedia.CollectRefs(ged, context.Child(QStringLiteral("Multimedia")), pRefs, params);
    if (pRefs->m_fCollectRecordLinks)
        pRefs->m_recordLinks.AddRefFrom(context.Child(QStringLiteral("Source Record")), &m_ptrSource);
}

// Matching ignores case through toUpper, so "husb" gives "Husband". Any other code keeps its
// original spelling in the text, for example "Unknown ('xyz')".
QString CGedSourceCitation::RoleText(QString const& strValue)
{
    QString const strCode = strValue.toUpper();
    if (strCode == QLatin1String("CHIL"))
        return QStringLiteral("Child");
    if (strCode == QLatin1String("HUSB"))
        return QStringLiteral("Husband");
    if (strCode == QLatin1String("WIFE"))
        return QStringLiteral("Wife");
    if (strCode == QLatin1String("MOTH"))
        return QStringLiteral("Mother");
    if (strCode == QLatin1String("FATH"))
        return QStringLiteral("Father");
    if (strCode == QLatin1String("SPOU"))
        return QStringLiteral("Spouse");
    return QStringLiteral("Unknown ('%1')").arg(strValue);
}

// Only the exact strings "0" to "3" match. " 3" or "03" falls through to "Unknown (' 3')".
QString CGedSourceCitation::CertaintyText(QString const& strValue)
{
    if (strValue == QLatin1String("0"))
        return QStringLiteral("Unreliable");
    if (strValue == QLatin1String("1"))
        return QStringLiteral("Questionable");
    if (strValue == QLatin1String("2"))
        return QStringLiteral("Secondary Evidence");
    if (strValue == QLatin1String("3"))
        return QStringLiteral("Primary Evidence");
    return QStringLiteral("Unknown ('%1')").arg(strValue);
}

// Puts the class "c-fj-s" on the jump HTML of citations.
CCmnHtml CGedSourceCitation::IntraPageJumpClass(CCmnHtml const& html)
{
    return CCmnHtml::AddClass(QStringLiteral("c-fj-s"), html);
}
