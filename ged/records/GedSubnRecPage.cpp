// The submission's page and its overview table.

#include "ged/records/GedSubnRec.h"

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/recpages/GedRecordPage.h"
#include "ged/records/GedRecFields.h"
#include "ged/structs/GedChangeDate.h"
#include "ged/structs/GedNoteStructure.h"

CCmnHtml CGedSubnRec::PageHTML() const
{
    // The %1 in the heading template is left for CGedPlainRecordPage to fill.
    return CGedPlainRecordPage(this, "Submission Record: %1").PageHTML();
}

// Rows come in a fixed order: the submitter link, the six text fields, the change date block, then
// embedded notes. A field that is absent adds no row.
CCmnHtml CGedSubnRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    // One alternation for the whole table, nested rows included.
    CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), true);
    CFormatter table(formatter);
    // Assigning m_nFlags replaces the flags of the caller's formatter rather than adding to them.
    table.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::LABELLED | CFormatter::SPANROWS;
    table.m_pRowAttrs = &rowAttrs;
    QList<CCmnHtml> rows;
    // Every row calls Next, so a skipped field takes no stripe and the visible rows still
    // alternate.
    auto addRow = [&rows, &rowAttrs](char const* pszLabel, CCmnHtml const& value) {
        rows.append(CCmnHtmlSpans::MkSpan3(rowAttrs.Next(), CCmnHtml::Label(QString::fromLatin1(pszLabel)), value));
    };
    auto addText = [&addRow](char const* pszLabel, TCmnHoldPtr<TGedValueNodePair<QString> > const& holder) {
        if (holder)
            addRow(pszLabel, CCmnHtml::FromIsolatedText(holder->m_value));
    };
    if (m_pSUBM)
        addRow("Submitter", GedRecPointerLinkHTML(m_pGed, m_pSUBM->m_value));
    addText("Family File", m_pFAMF);
    addText("Temple", m_pTEMP);
    addText("#Generations Ancestors", m_pANCE);
    addText("#Generations Descendants", m_pDESC);
    addText("Ordinance Process Flag", m_pORDI);
    addText("Automated Record ID", m_pRIN);
    if (m_pCHAN) {
        // The label cell takes the class of the block's first row.
        CCmnHtmlTagAttrs const attrs = rowAttrs.Peek();
        // FormatStruc draws its rows from the same alternation, which is why the class was read
        // beforehand and not after.
        CFormattedOutput const change = table.FormatStruc(m_pCHAN->m_value, QString(), QStringLiteral("Change Date"));
        CCmnHtmlSpans spans(change.m_spanRows, change.m_nSpanColumns);
        // The label cell goes in front of the block and spans all of its rows.
        spans.PrependCell(attrs, CCmnHtml::Label(QStringLiteral("Change Date")));
        rows += spans.m_rows;
    }
    if (collectFlags & REFS_NOTE_EMBEDDED) {
        CFormatter notes = table.Child(QStringLiteral("Note"), QStringLiteral("Note"));
        // ATTACHEDONLY is cleared on the child formatter so that, if Child passed it on, it does
        // not reach the note rows.
        notes.m_nFlags &= ~CFormatter::ATTACHEDONLY;
        rows += m_aNotes.Format_HSpans3(notes, QStringLiteral("Note")).m_rows;
    }
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-rd-overview")),
                 H_TableFromRows(rows, CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-table"))));
}
