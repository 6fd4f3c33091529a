/*
 * Collects the labelled rows of a record's overview table and renders them as a table or a floated
 * key-details block. The constructor turns its copy of the formatter into one that writes labelled
 * span rows drawing their classes from the table's own alternation. As a result, rows added here
 * with AddRow and rows produced by the formatter alternate together. Rows accumulate in m_rows in
 * call order until TableHTML or KeyDetailsHTML reads them.
 */
#include "ged/recpages/GedOverviewRows.h"

#include "cmn/html/CmnHtmlElements.h"

CGedOverviewRows::CGedOverviewRows(CFormatter const& formatter)
    : m_attrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), false)
    , m_formatter(formatter)
{
    // The caller's flags are replaced, not merged, in this copy.
    m_formatter.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::LABELLED | CFormatter::SPANROWS;
    // This points into the object itself; copying is deleted, so the pointer stays valid for the
    // object's life.
    m_formatter.m_pRowAttrs = &m_attrs;
}

void CGedOverviewRows::AddRow(QString const& strLabel, CCmnHtml const& value)
{
    // Next() advances the alternation, so the next row gets the other class.
    m_rows.append(CCmnHtmlSpans::MkSpan3(m_attrs.Next(), CCmnHtml::Label(strLabel), value));
}

void CGedOverviewRows::AddText(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QString>> const& holder)
{
    // A missing holder adds no row and leaves the alternation where it was.
    if (holder)
        AddRow(strLabel, CCmnHtml::FromIsolatedText(holder->m_value));
}

void CGedOverviewRows::AddLines(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QStringList>> const& holder)
{
    if (holder)
        AddRow(strLabel, CCmnHtml::Isolated(H_FromTextLines(holder->m_value)));
}

CCmnHtml CGedOverviewRows::TableHTML() const
{
    return H_TableFromRows(m_rows, CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-table")));
}

CCmnHtml CGedOverviewRows::KeyDetailsHTML() const
{
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-keydetails"), QStringLiteral("style"),
                                  QStringLiteral("float: left; margin-right: 2em; margin-bottom: 2em;")),
                 TableHTML());
}
