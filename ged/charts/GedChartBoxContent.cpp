// What the boxes of the charts show: an individual's linked name, life span,
// birth place and photo, or the children of a family.

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/ChartBoxDetails.h"
#include "ged/structs/GedEventStructure.h"

namespace {

// The calendar argument passed to every year and date call in this file, so the years and the full
// dates in a box agree.
const int GREGORIAN = 1;

// A name link with no options, label, suffix, query arguments or tag attributes. It is shared by
// the individual boxes and the family child lists.
CCmnHtml PlainLink(CGedRec const* pRec)
{
    return pRec->LinkHTML(GEDRECTEXT_NAME, 0, CCmnHtml(), CCmnHtml(), CClassicWebPageQueryArgs(),
                          CCmnHtmlTagAttrs());
}

// The marks of the references that the event adds to the collector.
CCmnHtml EventMarks(CGed const& ged, CGedEventStructure const* pEvent, CRefContext const& context,
                    CRefsHelper* pHelper, ERefsFlags refsFlags)
{
    // A missing event or a missing collector gives no marks and adds no references.
    if (!pEvent || !pHelper)
        return CCmnHtml();
    // The references are added before retrieval, so the marks returned include this event's
    // references.
    pEvent->AddFootnoteRefs(ged, context, pHelper, refsFlags);
    return pHelper->RetrieveNewIntraPageJumps(ged).MarksHTML();
}

// An empty line is dropped, and a break goes in only between two non-empty parts. Example:
// appending "1850-1910" to an empty box gives "1850-1910" with no leading break.
void AppendLine(CCmnHtml& html, CCmnHtml const& line)
{
    if (line.IsEmpty())
        return;
    if (!html.IsEmpty())
        html += H_br();
    html += line;
}

} // namespace

// The base record draws an empty box. Individuals and families supply their own content.
CCmnHtml CGedRec::ChartBoxHTML(ERefsFlags, CFormatter const&, CChartBoxDetails const&) const
{
    return CCmnHtml();
}

CCmnHtml CGedIndiRec::ChartBoxHTML(ERefsFlags refsFlags, CFormatter const& formatter,
                                   CChartBoxDetails const& details) const
{
    // The caller's flags are applied to a copy, so the formatter that was passed in stays
    // unchanged.
    CFormatter copy(formatter);
    copy.m_refsFlags = refsFlags;
    return ChartBoxHTML(copy, details);
}

CCmnHtml CGedIndiRec::ChartBoxHTML(CFormatter const& formatter, CChartBoxDetails const& details) const
{
    CGed const& ged = *m_pGed;
    CCmnHtml text = PlainLink(this);
    // Without a reference collector, no references are gathered and the name gets no marks.
    if (formatter.m_pRefsHelper)
    {
        AddFootnoteRefs(formatter.m_refContext, formatter.m_pRefsHelper, formatter.m_refsFlags);
        text += formatter.m_pRefsHelper->RetrieveNewIntraPageJumps(ged).MarksHTML();
    }
    AppendLine(text, ChartBoxLifeLinesHTML(int(details.m_eLifeSpan), formatter.m_refContext,
                                           formatter.m_pRefsHelper, formatter.m_refsFlags));
    if (details.m_bIncludeBirthPlace)
    {
        CGedEventStructure const* pEvent = nullptr;
        // The place is case-converted by the record set's style. pEvent receives the event that
        // gave the place, so its references can be marked after it.
        const QString strPlace = BirthPlace(ged.m_miscStyles.m_nPlaceNameCaseConversion, false, &pEvent);
        if (!strPlace.isEmpty())
        {
            AppendLine(text, CCmnHtml::FromIsolatedText(strPlace));
            text += EventMarks(ged, pEvent, formatter.m_refContext, formatter.m_pRefsHelper, formatter.m_refsFlags);
        }
    }
    if (details.m_bIncludeThumbnail)
    {
        const QString strWidth = CmnNumberText(details.m_dThumbnailWidthEm, 1) + QStringLiteral("em");
        const CCmnHtml photo = GedLinksPhotoImgHTML(ged, GedStructurePointers(m_aMultimediaLinks), strWidth);
        // Without a photo the box is just the text lines. With one, the text and the photo sit in
        // a one-row table with a non-breaking space between them.
        if (!photo.IsEmpty())
            return H_table(H_tr(H_td(text) + H_td(H_nbsp(1)) + H_td(photo)));
    }
    return text;
}

CCmnHtml CGedIndiRec::ChartBoxLifeLinesHTML(int eMode, CRefContext const& context, CRefsHelper* pHelper,
                                            ERefsFlags refsFlags) const
{
    CGed const& ged = *m_pGed;
    CGedEventStructure const* pBirthEvent = nullptr;
    CGedEventStructure const* pDeathEvent = nullptr;
    const CGedDate birth = BirthDate(false, &pBirthEvent);
    const CGedDate death = DeathDate(false, &pDeathEvent);
    const bool fBirth = birth.HasDate();
    const bool fDeath = death.HasDate();

    // The events' references reach the footnotes even when their dates are
    // not shown.
    const CCmnHtml birthMarks = fBirth ? EventMarks(ged, pBirthEvent, context, pHelper, refsFlags) : CCmnHtml();
    const CCmnHtml deathMarks = fDeath ? EventMarks(ged, pDeathEvent, context, pHelper, refsFlags) : CCmnHtml();

    // The birth year is the earliest year of the first date. The death year is the latest year of
    // the range's end, or of the single date if there is no range. Example: death "between 1890
    // and 1895" gives 1895. An empty date gives 0, which is only shown when its has-date flag is
    // set.
    const int nBirthYear = birth.m_date1.IsEmpty() ? 0 : birth.m_date1.FirstYear(GREGORIAN);
    CCmnDate const& deathEnd = death.m_date2.IsEmpty() ? death.m_date1 : death.m_date2;
    const int nDeathYear = deathEnd.IsEmpty() ? 0 : deathEnd.LastYear(GREGORIAN);
    const CCmnHtml birthYear = CCmnHtml::FromText(QString::number(nBirthYear));
    const CCmnHtml deathYear = CCmnHtml::FromText(QString::number(nDeathYear));

    CCmnHtml text;
    switch (ELifeSpanStyle(eMode))
    {
    // Example: born 1850 and died 1910 gives "1850-1910". Born only gives "1850-". Died only gives
    // "-1910".
    case ELifeSpanStyle::CONCISE:
        if (fBirth)
            text += birthYear + birthMarks + CCmnHtml::FromText("-");
        if (fDeath)
        {
            if (text.IsEmpty())
                text += CCmnHtml::FromText("-");
            text += deathYear + deathMarks;
        }
        break;
    // Full dates in the record set's date pattern, as "b. …" and "d. …" with one blank between
    // them when both are shown.
    case ELifeSpanStyle::FULL:
    {
        QString const& strPattern = ged.m_miscStyles.m_strDateFormat;
        if (fBirth)
        {
            text += CCmnHtml::FromText("b. ") + birth.FormatHTML(strPattern, GREGORIAN) + birthMarks;
        }
        if (fDeath)
        {
            if (!text.IsEmpty())
                text += CCmnHtml::FromText(" ");
            text += CCmnHtml::FromText("d. ") + death.FormatHTML(strPattern, GREGORIAN) + deathMarks;
        }
        break;
    }
    case ELifeSpanStyle::BIRTHYEAR:
        if (fBirth)
            text += birthYear + birthMarks;
        break;
    case ELifeSpanStyle::DEATHYEAR:
        if (fDeath)
            text += deathYear + deathMarks;
        break;
    // An unknown mode gives empty text, which AppendLine then skips.
    default:
        break;
    }
    return text;
}

// Each child link goes on its own line. Each child gets a fresh copy of the context with "Child"
// added, so one child's context does not carry over to the next. A family with no children gives
// an empty box.
CCmnHtml CGedFamRec::ChartBoxHTML(ERefsFlags, CFormatter const& formatter, CChartBoxDetails const&) const
{
    CGed const& ged = *m_pGed;
    CCmnHtml html;
    for (CGedIndiRec const* pChild : Children())
    {
        CCmnHtml line = PlainLink(pChild);
        if (formatter.m_pRefsHelper)
        {
            CRefContext context(formatter.m_refContext);
            context.Add(QStringLiteral("Child"));
            pChild->AddFootnoteRefs(context, formatter.m_pRefsHelper, formatter.m_refsFlags);
            line += formatter.m_pRefsHelper->RetrieveNewIntraPageJumps(ged).MarksHTML();
        }
        AppendLine(html, line);
    }
    return html;
}
