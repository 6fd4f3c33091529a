#pragma once

// The labelled rows of an overview table: simple rows, a structure's block
// of rows under one label cell, and lists of structures, all drawing their
// classes from one alternation that starts with "c-rd-std".

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/format/Formatter.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedValueNodePair.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGedOverviewRows
{
public:
    explicit CGedOverviewRows(CFormatter const& formatter);
    CGedOverviewRows(CGedOverviewRows const&) = delete;
    CGedOverviewRows& operator=(CGedOverviewRows const&) = delete;

    // The table's formatter: labelled span rows in the table's alternation.
    CFormatter const& Formatter() const { return m_formatter; }

    void AddRow(QString const& strLabel, CCmnHtml const& value);
    void AddText(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QString>> const& holder);
    void AddLines(QString const& strLabel, TCmnHoldPtr<TGedValueNodePair<QStringList>> const& holder);
    // A structure's rows with one label cell before them, taking the class
    // of their first row.
    template <class T>
    void AddBlock(QString const& strLabel, T const& structure, QString const& strContext);
    // Rows that draw their classes from the table's alternation themselves.
    void AddRows(CCmnHtmlSpans const& spans) { m_rows += spans.m_rows; }
    // A list of structures, each a band under its (numbered) label, formatted
    // with the label path and reference context of a child formatter.
    template <class TList>
    void AddList(TList const& list, QString const& strLabel, QString const& strChildLabel,
                 QString const& strContext)
    {
        AddRows(list.Format_HSpans3(m_formatter.Child(strChildLabel, strContext), strLabel));
    }
    // Notes, multimedia or citations embedded in the table.
    template <class TList>
    void AddEmbeddedList(TList const& list, QString const& strKind)
    {
        AddList(list, strKind, strKind, strKind);
    }
    // The record's own multimedia, notes and citations, each when the flags
    // embed its kind.
    template <class TMultimedia, class TNotes, class TCitations>
    void AddEmbeddedRecordRefs(ERefsFlags flags, TMultimedia const& multimedia, TNotes const& notes,
                               TCitations const& citations)
    {
        if (flags & REFS_MULTIMEDIA_EMBEDDED)
            AddEmbeddedList(multimedia, QStringLiteral("Multimedia"));
        if (flags & REFS_NOTE_EMBEDDED)
            AddEmbeddedList(notes, QStringLiteral("Note"));
        if (flags & REFS_CITATION_EMBEDDED)
            AddEmbeddedList(citations, QStringLiteral("Citation"));
    }

    // The footnote marks of a structure's references, met under the context.
    template <class T>
    CCmnHtml StructureMarks(T const& structure, QString const& strContext) const;
    // What is attached to a structure, as sentences after a line break.
    template <class T>
    void AppendSubDetails(CCmnHtml& value, T const& structure, QString const& strContext) const;

    // The rows as a "c-rd-table" table.
    CCmnHtml TableHTML() const;
    // The table floated in the "c-rd-keydetails" division.
    CCmnHtml KeyDetailsHTML() const;

private:
    CCmnHtmlAlternatingAttrs m_attrs;
    CFormatter m_formatter;
    QList<CCmnHtml> m_rows;
};

template <class T>
void CGedOverviewRows::AddBlock(QString const& strLabel, T const& structure, QString const& strContext)
{
    CCmnHtmlTagAttrs const attrs = m_attrs.Peek();
    CFormattedOutput const output = m_formatter.FormatStruc(structure, QString(), strContext);
    CCmnHtmlSpans spans(output.m_spanRows, output.m_nSpanColumns);
    spans.PrependCell(attrs, CCmnHtml::Label(strLabel));
    m_rows += spans.m_rows;
}

template <class T>
CCmnHtml CGedOverviewRows::StructureMarks(T const& structure, QString const& strContext) const
{
    if (!m_formatter.m_pRefsHelper || !m_formatter.m_pGed)
        return CCmnHtml();
    structure.AddFootnoteRefs(*m_formatter.m_pGed, m_formatter.m_refContext.Child(strContext),
                              m_formatter.m_pRefsHelper, m_formatter.m_refsFlags);
    return m_formatter.m_pRefsHelper->RetrieveNewIntraPageJumps(*m_formatter.m_pGed).MarksHTML();
}

template <class T>
void CGedOverviewRows::AppendSubDetails(CCmnHtml& value, T const& structure, QString const& strContext) const
{
    CFormatter child = m_formatter.Child(strContext, strContext);
    child.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::ATTACHEDONLY | CFormatter::FULLSTOPS;
    CFormattedOutput const output = structure.Format(child, CRefsIntraPageJumps());
    CCmnHtml const blank = CCmnHtml::FromChar(' ');
    CCmnHtml const joined = CmnJoinGroups(output.m_htmlFields, blank, blank);
    if (joined.IsEmpty())
        return;
    if (!value.IsEmpty())
        value += H_br();
    value += joined;
}
