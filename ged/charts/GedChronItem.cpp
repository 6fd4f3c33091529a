/*
 * Each chronology row stands for one item: a child record, an LDS ordinance, an attribute, an
 * individual event or a family event, together with an origin label set by the collector. Items
 * order themselves by a date that is worked out on first use and then cached, so sorting reads
 * each record only once. Each item supplies the four cells of its row: date, kind, origin and
 * details. The individual and family item types differ only in the source word they put into the
 * origin cell. ChronologyTable adds each item's references first and then lays the rows out.
 */
#include "ged/charts/GedChronItem.h"

#include "ged/charts/GedChronBuild.h"

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"
#include "ged/format/RefsIntraPageJumps.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedIndiRec.h"
#include "ged/structs/GedFamEventStructure.h"
#include "ged/structs/GedIndiAttributeStructure.h"
#include "ged/structs/GedIndiEventStructure.h"
#include "ged/structs/GedLdsStructure.h"

#include <QStringBuilder>

#include <algorithm>

namespace {

// The calendar argument passed to every date formatting call in this file, so that all rows format
// dates the same way.
const int GREGORIAN = 1;

// Tags that have no entry in the record set's title map are shown as "Unknown" instead of an empty
// kind.
QString EventTitle(CGed const& ged, QString const& strTag)
{
    const auto it = ged.m_mapEventTitles.constFind(strTag);
    return it == ged.m_mapEventTitles.constEnd() ? QStringLiteral("Unknown") : it.value();
}

} // namespace

CGedChronItem::CGedChronItem(CGedIndiRec const* pIndi, CCmnHtml const& origin) : m_origin(origin), m_pIndi(pIndi) {}

CGedChronItem::CGedChronItem(CGedLdsStructure const* pOrdinance, CCmnHtml const& origin)
    : m_origin(origin), m_pOrdinance(pOrdinance)
{
}

CGedChronItem::CGedChronItem(CGedIndiAttributeStructure const* pAttribute, CCmnHtml const& origin)
    : m_origin(origin), m_pAttribute(pAttribute)
{
}

CGedChronItem::CGedChronItem(CGedIndiEventStructure const* pEvent, CCmnHtml const& origin)
    : m_origin(origin), m_pEvent(pEvent)
{
}

CGedChronItem::CGedChronItem(CGedFamEventStructure const* pFamEvent, CCmnHtml const& origin)
    : m_origin(origin), m_pFamEvent(pFamEvent)
{
}

// The first structure pointer that is set, checked in the order event, attribute, family event,
// ordinance. Each constructor sets only one of them. Items built from a child record get null
// here, which the callers below take to mean "a child item".
CGedEventStructure const* CGedChronItem::SourceStructure() const
{
    if (m_pEvent)
        return m_pEvent;
    if (m_pAttribute)
        return m_pAttribute;
    if (m_pFamEvent)
        return m_pFamEvent;
    return m_pOrdinance;
}

// The first call fills the cache. After that the same reference comes back unchanged. A structure
// without a date leaves the sort date empty. Only child items fall back to the child's birth date.
CGedDate const& CGedChronItem::SortDate() const
{
    if (m_fSortDateReady)
        return m_sortDate;
    m_fSortDateReady = true;
    CGedEventStructure const* pSource = SourceStructure();
    if (pSource && pSource->m_pDate)
        m_sortDate = pSource->m_pDate->m_value;
    else if (!pSource && m_pIndi)
        m_sortDate = m_pIndi->BirthDate(false);
    return m_sortDate;
}

// Items without a date never sort before anything, so they collect at the end, and stable sorting
// keeps their collected order. An item whose date has a known first day sorts before one whose
// first day number is 0. Two dates that start on the same day put the one that ends sooner first,
// so a single day sorts before a whole month or year that begins on that day.
bool CGedChronItem::operator<(CGedChronItem const& other) const
{
    CGedDate const& a = SortDate();
    CGedDate const& b = other.SortDate();
    if (!a.HasDate())
        return false;
    if (!b.HasDate())
        return true;
    const quint32 fa = quint32(a.m_date1.FirstDayNumber()), fb = quint32(b.m_date1.FirstDayNumber());
    const quint32 la = quint32(a.m_date1.LastDayNumber()), lb = quint32(b.m_date1.LastDayNumber());
    if (fa == 0)
        return fb == 0 && la < lb;
    if (fb == 0)
        return true;
    return fa < fb || (fa == fb && la < lb);
}

// Structures are named by their tag's title. Child items are named by the child's sex, and an
// unknown sex gives "Child".
QString CGedChronItem::KindText(CGed const& ged) const
{
    if (CGedEventStructure const* pSource = SourceStructure())
        return EventTitle(ged, pSource->NodeTag());
    if (m_pIndi)
    {
        if (m_pIndi->IsMale())
            return QStringLiteral("Son");
        if (m_pIndi->IsFemale())
            return QStringLiteral("Daughter");
        return QStringLiteral("Child");
    }
    return QString();
}

// Structure items with no date get an empty cell. They do not fall back to a birth date the way
// SortDate can.
CCmnHtml CGedChronItem::DateHTML(CGed const& ged) const
{
    QString const& strPattern = ged.m_miscStyles.m_strDateFormat;
    if (CGedEventStructure const* pSource = SourceStructure())
        return pSource->m_pDate ? pSource->m_pDate->m_value.FormatHTML(strPattern, GREGORIAN) : CCmnHtml();
    if (m_pIndi)
        return m_pIndi->BirthDate(false).FormatHTML(strPattern, GREGORIAN);
    return CCmnHtml();
}

// The references come from the structure when there is one, otherwise from the child record. Items
// with neither add nothing.
void CGedChronItem::AddRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                            ERefsFlags refsFlags) const
{
    if (CGedEventStructure const* pSource = SourceStructure())
        pSource->AddFootnoteRefs(ged, context, pHelper, refsFlags);
    else if (m_pIndi)
        m_pIndi->AddFootnoteRefs(context, pHelper, refsFlags);
}

// The reference context starts with the item's kind. Structure items also add their event title
// before being formatted with the jumps passed in. Generic "EVEN" events and "FACT"/"IDNO"
// attributes get the EVENTTYPE flag. Child items become a single unlabelled field holding a link
// with the name and life span. Anything else gets only a see-footnote field.
CFormattedOutput CGedChronItem::DetailsFormat(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const
{
    CGed const* pGed = formatter.m_pGed;
    CRefContext context;
    if (pGed)
        context.Add(KindText(*pGed));
    CRefsIntraPageJumps jumpsCopy(jumps);

    if (CGedEventStructure const* pSource = SourceStructure())
    {
        CFormatter copy(formatter);
        copy.m_refContext = context;
        if (pGed)
            copy.m_refContext.Add(EventTitle(*pGed, pSource->NodeTag()));
        QString const& strTag = pSource->NodeTag();
        if (((m_pEvent || m_pFamEvent) && strTag == QLatin1String("EVEN"))
            || (m_pAttribute && (strTag == QLatin1String("FACT") || strTag == QLatin1String("IDNO"))))
            copy.m_nFlags |= CFormatter::EVENTTYPE;
        if (m_pAttribute)
            return m_pAttribute->Format(copy, jumps);
        if (m_pEvent)
            return m_pEvent->Format(copy, jumps);
        if (m_pFamEvent)
            return m_pFamEvent->Format(copy, jumps);
        return m_pOrdinance->Format(copy, jumps);
    }
    CFormattedOutput output;
    if (m_pIndi)
    {
        formatter.AddLabelledField(output, QString(), QString(),
                                   m_pIndi->LinkHTML(GEDRECTEXT_NAMEWITHLIFESPAN, 1, CCmnHtml(), CCmnHtml(),
                                                     CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs()),
                                   jumpsCopy);
        return output;
    }
    formatter.AddSeeFootnoteField(output, jumpsCopy);
    return output;
}

// The parts are joined with single blanks, and empty parts are skipped. Example: a spouse's event
// with source word "Event" and origin X gives "Spouse Event X". With no relative and no word, only
// the origin is left.
CCmnHtml CGedChronItem::JoinOrigin(CGedIndiRec const* pRelative, bool fRelativeIsSpouse,
                                   QString const& strSourceWord) const
{
    CCmnHtml html;
    if (pRelative)
        html = CCmnHtml::FromText(fRelativeIsSpouse ? QStringLiteral("Spouse") : QStringLiteral("Child"));
    if (!strSourceWord.isEmpty())
        GedChronDetail::AppendWithBlank(html, CCmnHtml::FromText(strSourceWord));
    GedChronDetail::AppendWithBlank(html, m_origin);
    return html;
}

// A family event counts as "Family Event" only when it was not collected through a relative.
CCmnHtml CGedIndiChronItem::OriginHTML() const
{
    QString strWord;
    if (m_pEvent)
        strWord = QStringLiteral("Event");
    else if (m_pAttribute)
        strWord = QStringLiteral("Attribute");
    else if (m_pOrdinance)
        strWord = QStringLiteral("LDS Individual Ordinance");
    else if (m_pFamEvent && !m_pRelative)
        strWord = QStringLiteral("Family Event");
    return JoinOrigin(m_pRelative, m_fRelativeIsSpouse, strWord);
}

// Items that came through a relative are named by their structure kind. For the family's own
// items, an event is "Event" and an ordinance is a spouse sealing.
CCmnHtml CGedFamChronItem::OriginHTML() const
{
    QString strWord;
    if (m_pRelative)
    {
        if (m_pEvent)
            strWord = QStringLiteral("Event");
        else if (m_pAttribute)
            strWord = QStringLiteral("Attribute");
        else if (m_pOrdinance)
            strWord = QStringLiteral("LDS Individual Ordinance");
    }
    else if (m_pFamEvent)
        strWord = QStringLiteral("Event");
    else if (m_pOrdinance)
        strWord = QStringLiteral("LDS Spouse Sealing");
    return JoinOrigin(m_pRelative, m_fRelativeIsSpouse, strWord);
}

namespace {

// Returns an empty string when there are no items. Otherwise it builds a header row plus one or
// more spanned rows per item. An item's references are added before its details are formatted.
// Their marks go into the Kind cell, and the details get an empty jump list so the marks are not
// shown twice.
template <class TItem>
QString ChronologyTable(CGedRec const& rec, QList<TItem> const& items, CFormatter const& formatter)
{
    if (items.isEmpty())
        return QString();
    CGed const& ged = *rec.Ged();

    CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), false);
    CFormatter table(formatter);
    table.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::LABELLED | CFormatter::SPANROWS;
    table.m_pRowAttrs = &rowAttrs;

    QList<CCmnHtml> rows;
    rows.reserve(1 + 2 * items.size());
    rows.append(CCmnHtmlSpans::MkHdrSpan5(CCmnHtml::Label(QStringLiteral("Date")), CCmnHtml::Label(QStringLiteral("Kind")),
                                          CCmnHtml::Label(QStringLiteral("Origin")),
                                          CCmnHtml::Label(QStringLiteral("Details"))));
    for (TItem const& item : items)
    {
        // The row attributes are read before the details use them. All cells prepended to the
        // item's first row then share the same alternating class, and the detail rows go on from a
        // copy.
        const CCmnHtmlTagAttrs attrs = rowAttrs.Peek();
        CCmnHtmlAlternatingAttrs itemAttrs(rowAttrs);
        CFormatter itemFormatter(table);
        itemFormatter.m_pRowAttrs = &itemAttrs;

        CRefsIntraPageJumps jumps;
        if (table.m_pRefsHelper)
        {
            item.AddRefs(ged, table.m_refContext, table.m_pRefsHelper, table.m_refsFlags);
            jumps = table.m_pRefsHelper->RetrieveNewIntraPageJumps(ged);
        }
        const CFormattedOutput details = item.DetailsFormat(itemFormatter, CRefsIntraPageJumps());
        CCmnHtmlSpans spans(details.m_spanRows, 2);
        // The cells are prepended in reverse order so the row reads Date, Kind, Origin, Details
        // from left to right.
        spans.PrependCell(attrs, item.OriginHTML());
        spans.PrependCell(attrs, CCmnHtml::FromText(item.KindText(ged)) + jumps.MarksHTML());
        spans.PrependCell(attrs, item.DateHTML(ged));
        rows += spans.m_rows;
    }
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-chron"), QStringLiteral("style"),
                                  QStringLiteral("clear: both;")),
                 H_TableFromRows(rows, CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-table"))))
        .m_strHtml;
}

} // namespace

// The individual and family item lists share one table builder, so the two chronologies always
// have the same columns and row striping.
QString GedChronologyTableHTML(CGedRec const& rec, QList<CGedIndiChronItem> const& items, CFormatter const& formatter)
{
    return ChronologyTable(rec, items, formatter);
}

QString GedChronologyTableHTML(CGedRec const& rec, QList<CGedFamChronItem> const& items, CFormatter const& formatter)
{
    return ChronologyTable(rec, items, formatter);
}
