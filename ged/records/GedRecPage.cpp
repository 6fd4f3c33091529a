// The parts of a record page that belong to the record base: the reference
// flags of a page drawn from the reference-style settings, the footnote
// preparation and the base overview table.

#include "ged/records/GedRec.h"
#include "ged/records/GedRecHelpers.h"

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefContext.h"
#include "ged/format/RefsHelper.h"
#include "ged/settings/RefsStyles.h"

namespace
{
enum ERefsLevel
{
    LEVEL_RECORD,
    LEVEL_FIELD,
    LEVEL_FOOTNOTE
};

// The four bits of one kind, shifted into its nibble.
int KindBits(CRefsStyles const& styles, ERefsLevel eLevel)
{
    // Each level reads its own display mode from the same style set.
    ERefsDisplayMode const eMode = eLevel == LEVEL_RECORD  ? styles.m_eRecordLevel
                                   : eLevel == LEVEL_FIELD ? styles.m_eFieldLevel
                                                           : styles.m_eFootnoteLevel;
    int nBits = 0;
    // Footnotes set 0x1 and embedded sets 0x2; any other mode sets neither. The indirect-embedding
    // bits come from the style at every level, so footnotes plus embedded indirect records gives
    // 0x9.
    if (eMode == ERefsDisplayMode::SHOWASFOOTNOTES)
        nBits |= 0x1;
    else if (eMode == ERefsDisplayMode::SHOWEMBEDDED)
        nBits |= 0x2;
    if (styles.m_bEmbedIndirectRecords)
        nBits |= 0x8;
    if (styles.m_bEmbedIndirectRecordLinks)
        nBits |= 0x4;
    return nBits;
}

// Notes, multimedia links and citations, in that order, each with its nibble.
ERefsFlags RefsFlags(CGed const& ged, ERefsLevel eLevel, bool fRecordLevel)
{
    CRefsStyles const* const apStyles[3] = {&ged.m_noteStructureStyles, &ged.m_multimediaLinkStyles,
                                            &ged.m_sourceCitationStyles};
    int nFlags = 0;
    for (int i = 0; i < 3; ++i) {
        int nBits = KindBits(*apStyles[i], eLevel);
        // Off the overview, a kind shown embedded becomes footnotes.
        if (eLevel != LEVEL_FOOTNOTE && !fRecordLevel && (nBits & 0x2)) {
            nBits &= ~0x2;
            if (eLevel == LEVEL_FIELD || apStyles[i]->m_eFieldLevel != ERefsDisplayMode::NOTSHOWN)
                nBits |= 0x1;
        }
        // Notes use bits 0–3, multimedia 4–7 and citations 8–11, so citation footnotes alone give
        // 0x1 << 8 = 0x100.
        nFlags |= nBits << (4 * i);
    }
    return ERefsFlags(nFlags);
}
}

ERefsFlags CGed::RefsFlags_Collect(bool fRecordLevel) const
{
    return RefsFlags(*this, LEVEL_RECORD, fRecordLevel);
}

ERefsFlags CGed::RefsFlags_Format(bool fRecordLevel) const
{
    return RefsFlags(*this, LEVEL_FIELD, fRecordLevel);
}

ERefsFlags CGed::RefsFlags_FootnoteList() const
{
    // The footnote list is always treated as the overview; its level skips the
    // embedded-to-footnote conversion anyway.
    return RefsFlags(*this, LEVEL_FOOTNOTE, true);
}

QString CGed::PageAnchorOfRecord(QString const& strXref) const
{
    // A record with no anchor gives an empty string, which LinkHTML treats as no anchor link.
    return m_mapPageAnchors.value(strXref);
}

void CGedRec::PrepareFootnotes(bool fUseFootnotes, bool fRecordLevel, CRefsHelper& helper, ERefsFlags& collectFlags,
                               CFormatter& formatter, ERefsFlags& footnoteListFlags, CCmnHtml& marks) const
{
    // Both branches leave the helper enabled with record-link collection off.
    helper.m_fEnabled = true;
    helper.m_fCollectRecordLinks = false;
    // Without footnotes, every flag set and the marks are cleared, and the formatter's helper
    // pointer is left as it was.
    if (!fUseFootnotes) {
        collectFlags = ERefsFlags();
        formatter.m_refsFlags = ERefsFlags();
        footnoteListFlags = ERefsFlags();
        marks = CCmnHtml();
        return;
    }
    // The formatter keeps the helper's address, so the helper must outlive every use of that
    // formatter.
    formatter.m_pRefsHelper = &helper;
    collectFlags = m_pGed->RefsFlags_Collect(fRecordLevel);
    formatter.m_refsFlags = m_pGed->RefsFlags_Format(fRecordLevel);
    footnoteListFlags = m_pGed->RefsFlags_FootnoteList();
    // References must be collected into the helper before the new jumps are retrieved, because the
    // marks are built from those jumps.
    AddFootnoteRefs(CRefContext(), &helper, collectFlags);
    marks = helper.RetrieveNewIntraPageJumps(*m_pGed).MarksHTML();
}

CCmnHtml CGedRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
    CFormatter table(formatter);
    // The flags are replaced, not combined: HTML, labelled and span rows. The reference flags and
    // helper copied from the caller's formatter stay.
    table.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::LABELLED | CFormatter::SPANROWS;
    table.m_pRowAttrs = &rowAttrs;
    // An empty jump set means the overview rows carry no footnote marks; the table is built from
    // the span rows of the output.
    CFormattedOutput const output = Format(collectFlags, table, CRefsIntraPageJumps());
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-rd-overview")),
                 H_TableFromRows(output.m_spanRows, CCmnHtmlTagAttrs(QStringLiteral("class"),
                                                                      QStringLiteral("c-rd-table"))));
}
