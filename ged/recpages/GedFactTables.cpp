// The fact tables of the record pages: an individual's events, attributes
// and LDS ordinances, a family's events and LDS spouse sealings.

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedRecPagesUtil.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedIndiAttributeStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

namespace
{
// One block of rows per structure, in list order: the date and the kind
// with its footnote marks spanning the block, the details beside them.
template <class T>
CCmnHtml FactTableHTML(QList<T const*> const& structures, CFormatter const& formatter, QStringList const& typeTags,
                       char const* pszDivClass)
{
    // An empty list yields empty HTML rather than a table holding only the header; the family page
    // turns that into a None paragraph.
    if (structures.isEmpty())
        return CCmnHtml();
    CGed const& ged = *formatter.m_pGed;
    CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), false);
    CFormatter table(formatter);
    table.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::LABELLED | CFormatter::SPANROWS;
    table.m_pRowAttrs = &rowAttrs;

    CCmnHtmlSpans rows;
    rows.m_nColumns = 4;
    rows.m_rows.append(CCmnHtmlSpans::MkHdrSpan4(CCmnHtml::Label(QStringLiteral("Date")),
                                                  CCmnHtml::Label(QStringLiteral("Kind")),
                                                  CCmnHtml::Label(QStringLiteral("Details"))));
    QString const& strDateFormat = ged.m_miscStyles.m_strDateFormat;
    for (T const* pStructure : structures)
    {
        // The kind title is looked up in the document's event titles by tag; a tag with no title,
        // or with an empty one, shows Unknown.
        QString strTitle = ged.m_mapEventTitles.value(pStructure->m_strTag);
        if (strTitle.isEmpty())
            strTitle = QStringLiteral("Unknown");
        // This is read before Format runs, so the date and kind cells take the class of the
        // block's first row.
        CCmnHtmlTagAttrs const attrs = rowAttrs.Peek();
        CFormatter element(table);
        CCmnHtmlAlternatingAttrs elementAttrs(rowAttrs);
        element.m_pRowAttrs = &elementAttrs;
        CRefsIntraPageJumps jumps;
        if (element.m_pRefsHelper)
        {
            // The qualified call runs the CGedEventStructure version even when T overrides it. The
            // marks collected here go beside the kind, while Format below gets an empty jump set.
            pStructure->CGedEventStructure::AddFootnoteRefs(ged, element.m_refContext, element.m_pRefsHelper, element.m_refsFlags);
            jumps = element.m_pRefsHelper->RetrieveNewIntraPageJumps(ged);
        }
        // EVENTTYPE is set for EVEN events and for FACT or IDNO attributes; the LDS tables pass no
        // tags, so it is never set there.
        if (typeTags.contains(pStructure->m_strTag))
            element.m_nFlags |= CFormatter::EVENTTYPE;
        CFormattedOutput const output = pStructure->Format(element, CRefsIntraPageJumps());
        CCmnHtmlSpans block(output.m_spanRows, output.m_nSpanColumns);
        // Cells are prepended kind first, then date, so each row reads date, kind, details from
        // the left.
        block.PrependCell(attrs, CCmnHtml::FromText(strTitle) + jumps.MarksHTML());
        CCmnHtml date;
        // A structure without a date gets an empty date cell, which still holds its place in the
        // row.
        if (pStructure->m_pDate)
            date = pStructure->m_pDate->m_value.FormatHTML(strDateFormat, 1);
        block.PrependCell(attrs, date);
        rows.m_rows += block.m_rows;
    }
    // The div's clear: both style starts the table below any floated content before it.
    return H_div(GedClassStyleAttrs(pszDivClass, "clear: both;"), H_TableFromRows(rows.m_rows, GedClassAttrs("c-rd-table")));
}

QStringList const& EventTypeTags()
{
    // The list is built once on first call and shared by the individual and family event tables.
    static QStringList const s_tags{QStringLiteral("EVEN")};
    return s_tags;
}

QStringList const& AttributeTypeTags()
{
    static QStringList const s_tags{QStringLiteral("FACT"), QStringLiteral("IDNO")};
    return s_tags;
}
}

CCmnHtml CGedIndiRec::EventsTableHTML(CFormatter const& formatter) const
{
    return FactTableHTML(SortedEvents(), formatter, EventTypeTags(), "c-rd-events");
}

CCmnHtml CGedIndiRec::AttributesTableHTML(CFormatter const& formatter) const
{
    return FactTableHTML(SortedAttributes(), formatter, AttributeTypeTags(), "c-rd-attrs");
}

CCmnHtml CGedIndiRec::LdsOrdinancesTableHTML(CFormatter const& formatter) const
{
    return FactTableHTML(SortedLdsOrdinances(), formatter, QStringList(), "c-rd-lds");
}

CCmnHtml CGedFamRec::EventsTableHTML(CFormatter const& formatter) const
{
    return FactTableHTML(SortedEvents(), formatter, EventTypeTags(), "c-rd-events");
}

CCmnHtml CGedFamRec::LdsSpouseSealingsTableHTML(CFormatter const& formatter) const
{
    return FactTableHTML(SortedLdsSpouseSealings(), formatter, QStringList(), "c-rd-lds");
}
