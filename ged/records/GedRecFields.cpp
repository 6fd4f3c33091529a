/*
 * Turns a record's parsed fields into formatted output rows, and resolves or collects the
 * cross-reference pointers those fields hold. Text is the path every simple field takes: Value,
 * Lines and Pointer build their text and HTML and pass it to Text. Text decides between a labelled
 * row and an inline value and moves the pending footnote marks from the shared m_marks into the
 * row it writes. Change dates and structure lists go straight to the formatter and are appended to
 * m_output without taking any marks.
 */
#include "ged/records/GedRecFields.h"

#include "ged/doc/Ged.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/structs/GedChangeDate.h"

CCmnHtml GedRecPointerLinkHTML(CGed const* pGed, CGedPtr const& ptr)
{
    // A pointer that resolves gives the record's link of type 0 with its bracketed details link,
    // and no extra text, suffix, query arguments or attributes.
    if (CGedRec const* pRec = GedRecResolve(pGed, ptr))
        return pRec->LinkHTML(0, GEDRECLINK_DETAILS, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(),
                              CCmnHtmlTagAttrs());
    // Any pointer that does not resolve (no document, empty xref, or no record of its kind) shows
    // its xref as text, so xref I12 gives "[missing record @I12@]".
    return CCmnHtml::FromText(QStringLiteral("[missing record @%1@]").arg(ptr.m_strXref));
}

void GedRecCollectPointer(CRefsHelper* pHelper, CRefContext const& context, QString const& strLabel,
                          CGedPtr const& ptr)
{
    // The label extends the context even when nothing is collected; a null helper, or one with
    // record-link collection off, leaves everything unchanged.
    CRefContext const child = context.Child(strLabel);
    if (pHelper && pHelper->m_fCollectRecordLinks)
        pHelper->m_recordLinks.AddRefFrom(child, &ptr);
}

void GedRecCollectPointers(CRefsHelper* pHelper, CRefContext const& context, QString const& strLabel,
                           QVector<TGedValueNodePair<CGedPtr> > const& pointers)
{
    for (auto const& pair : pointers)
        GedRecCollectPointer(pHelper, context, strLabel, pair.m_value);
}

void CGedRecFieldWriter::Text(QString const& strLabel, QString const& strText, CCmnHtml const& html,
                              bool fAlwaysLabelled, bool fTakeMarks)
{
    // With fTakeMarks false the row gets an empty jump set and the pending marks stay in m_marks
    // for a later row.
    CRefsIntraPageJumps jumps;
    if (fTakeMarks)
        jumps.Acquire(m_marks);
    // A label is written when the caller insists, in GEDCOM-tag mode, or when the formatter has
    // LABELLED; otherwise only the value is written, inline.
    if (fAlwaysLabelled || UsesTags() || m_formatter.Has(CFormatter::LABELLED))
        m_formatter.AddLabelledField(m_output, strLabel, strText, html, jumps);
    else
        m_formatter.AddInlineField(m_output, strText, html, jumps);
}

void CGedRecFieldWriter::Value(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QString> > const& holder)
{
    // An empty holder writes no row, so the marks stay pending for the next field that does.
    if (holder)
        Text(strLabel, holder->m_value);
}

void CGedRecFieldWriter::Lines(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QStringList> > const& holder,
                               bool fForMode)
{
    if (!holder)
        return;
    // fForMode picks the mode-aware join over the plain one; both get the same list of lines.
    Text(strLabel, fForMode ? m_formatter.JoinTextLinesForMode(holder->m_value, false)
                            : m_formatter.JoinTextLines(holder->m_value, false));
}

void CGedRecFieldWriter::Pointer(QString const& strLabel, CGedPtr const& ptr, bool fAlwaysLabelled)
{
    // The raw xref is passed as the plain text, and the resolved link (or the missing-record text)
    // as the HTML.
    Text(strLabel, ptr.m_strXref, GedRecPointerLinkHTML(m_formatter.m_pGed, ptr), fAlwaysLabelled);
}

void CGedRecFieldWriter::Pointers(QString const& strLabel, QVector<TGedValueNodePair<CGedPtr> > const& pointers,
                                  bool fAlwaysLabelled)
{
    // One row per pointer in list order, so only the first row written takes the pending marks.
    for (auto const& pair : pointers)
        Pointer(strLabel, pair.m_value, fAlwaysLabelled);
}

void CGedRecFieldWriter::ChangeDate(QString const& strLabel,
                                    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > const& holder)
{
    // FormatStruc writes the change date with "Change Date" as its title, and it never takes
    // footnote marks.
    if (holder)
        m_output.Append(m_formatter.FormatStruc(holder->m_value, strLabel, QStringLiteral("Change Date")));
}
