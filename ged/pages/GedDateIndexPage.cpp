/*
 * Builds a date index page according to its navigation style. Styles below 20 show one page: a
 * jump element leading to anchors, then every entry grouped by century, decade and year. Styles
 * from 20 read the "nav" page argument to pick a year, decade or century and show that group's
 * entries, sometimes with a jump element inside it; without a valid group they show a top element
 * that links to the group pages. Group anchors wait in a pending list until the next entry is
 * written, and the work data gathers the breadcrumb and the sort direction.
 */
#include "ged/pages/GedDateIndexPage.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

namespace
{
typedef CGedIndexNav_CCmnDate_PrivWorkData CWork;

enum EJump
{
    JUMP_NONE,
    JUMP_YEARS,
    JUMP_DECADES,
    JUMP_CENTURIES,
    JUMP_DECADEYEARTABLE,
    JUMP_CENTURYDECADETABLE,
    JUMP_CENTURYYEARTABLE
};

// Must make the same ids as the jump builders, whose items point at these anchors.
QString GroupId(char chLetter, int nIndex)
{
    return QLatin1Char(chLetter) + QString::number(nIndex);
}

// Only the century-year table needs the work data, for the direction of its years. JUMP_NONE gives
// empty html.
CCmnHtml Jumps(CGedIndexNav_CCmnDate const& nav, CGed const& ged, CWork const& work, EJump eJump, bool fUseFrag,
               TGedIndexRange const& range)
{
    switch (eJump)
    {
    case JUMP_YEARS:
        return GedDateIndexYearJumpsHTML(nav, ged, fUseFrag, range);
    case JUMP_DECADES:
        return GedDateIndexDecadeJumpsHTML(nav, ged, fUseFrag, range);
    case JUMP_CENTURIES:
        return GedDateIndexCenturyJumpsHTML(nav, ged, fUseFrag, range);
    case JUMP_DECADEYEARTABLE:
        return GedDateIndexDecadeYearTableHTML(nav, ged, fUseFrag, range);
    case JUMP_CENTURYDECADETABLE:
        return GedDateIndexCenturyDecadeTableHTML(nav, ged, fUseFrag, range);
    case JUMP_CENTURYYEARTABLE:
        return GedDateIndexCenturyYearTableHTML(nav, ged, fUseFrag, range, work);
    case JUMP_NONE:
        break;
    }
    return CCmnHtml();
}

// The range of all groups of the level a jump element walks first.
TGedIndexRange AllGroupsRange(CGedIndexNav_CCmnDate const& nav, EJump eJump, bool fDescending)
{
    // The century panel and the century tables walk centuries, and so does JUMP_NONE, whose
    // element is empty anyway.
    switch (eJump)
    {
    case JUMP_YEARS:
        return GedDateIndexAllYearsRange(nav, fDescending);
    case JUMP_DECADES:
    case JUMP_DECADEYEARTABLE:
        return GedDateIndexAllDecadesRange(nav, fDescending);
    default:
        return GedDateIndexAllCenturiesRange(nav, fDescending);
    }
}

// The items of every year of a decade, each year's first entry carrying the
// pending anchors and its own.
void AppendDecadeItems(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fDescending, int nDecade,
                       QStringList& pending, QList<QPair<CCmnHtml, QList<CCmnHtml> > >& items)
{
    // Each year's id joins the pending ones before its entries are written, so it lands on the
    // year's first entry. Every year group has at least one entry, so no id is left over. Entries
    // inside a year stay ascending on a descending page too.
    GedForEachInRange(GedDateIndexDecadeYearsRange(nav, nDecade, fDescending), [&](int y) {
        QString const strId = GroupId('y', y);
        pending.append(strId);
        CIndexDateGroup const& year = nav.m_lYears.at(y);
        items += GedDateIndexEntryTargetItems(nav, ged, year.m_nFirstEntry, year.m_nEndEntry, strId, &pending);
    });
}

void AppendCenturyItems(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fDescending, int nCentury,
                        QStringList& pending, QList<QPair<CCmnHtml, QList<CCmnHtml> > >& items)
{
    GedForEachInRange(GedDateIndexCenturyDecadesRange(nav, nCentury, fDescending), [&](int d) {
        // A decade's id is pending before its first year's, so a century's first entry carries the
        // century, decade and year ids.
        pending.append(GroupId('a', d));
        AppendDecadeItems(nav, ged, fDescending, d, pending, items);
    });
}

CCmnHtml MainTable(CGedIndexNav_CCmnDate const& nav, QList<QPair<CCmnHtml, QList<CCmnHtml> > > const& items)
{
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-ix-main")), nav.EntriesWithTargetsTableHTML(items));
}
}

bool GedDateIndexStyleIsDescending(int eNavStyle)
{
    // A fixed set of styles is descending; every other value, unknown ones included, is ascending.
    if (eNavStyle >= 14 && eNavStyle <= 19)
        return true;
    switch (eNavStyle)
    {
    case 21:
    case 23:
    case 25:
    case 27:
    case 29:
    case 31:
    case 33:
    case 35:
    case 39:
    case 40:
    case 41:
        return true;
    default:
        return false;
    }
}

QList<QPair<CCmnHtml, QList<CCmnHtml> > > GedDateIndexEntryTargetItems(CGedIndexNav_CCmnDate const& nav,
                                                                       CGed const& ged, int nFirst, int nEnd,
                                                                       QString const& strIdSuffix,
                                                                       QStringList* plPendingIds)
{
    QString const& strPattern = ged.m_miscStyles.m_strDateFormat;
    QList<QPair<CCmnHtml, QList<CCmnHtml> > > items;
    for (int i = nFirst; i < nEnd; ++i)
    {
        TIndexEntry<CCmnDate> const& entry = *nav.m_lEntries.at(i);
        CCmnHtml label = CCmnHtml::FromText(entry.m_key.Format(strPattern, nav.m_eCalendar));
        // Ids wait in the list until an entry exists to carry them; clearing the list here gives
        // them to the first entry only.
        if (plPendingIds)
        {
            for (QString const& strId : qAsConst(*plPendingIds))
                label = CCmnHtml::AddID(strId, label);
            plPendingIds->clear();
        }
        // An entry's own id is the suffix, 'e' and its index: suffix "y3" and entry 17 give
        // "y3e17". A year page passes no suffix, which gives "e17".
        label = CCmnHtml::AddID(strIdSuffix + QLatin1Char('e') + QString::number(i), label);
        items.append(qMakePair(CCmnHtml::AddClass(QStringLiteral("c-ic-mei"), label),
                               CGedIndexNav::TargetCellsHTML(&ged, entry.m_targets)));
    }
    return items;
}

CCmnHtml GedDateIndexPageHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged)
{
    CWork work;
    // The first crumb is the index title with no nav; a group page adds its own label after it.
    work.m_lCrumbLabels.append(CCmnHtml::FromText(nav.m_strTitle));
    work.m_lCrumbNavs.append(QString());
    int const eStyle = nav.m_eNavStyle;
    work.m_bDescending = GedDateIndexStyleIsDescending(eStyle);
    bool const fDescending = work.m_bDescending;

    CCmnHtml content;
    QList<QPair<CCmnHtml, QList<CCmnHtml> > > items;
    QStringList pending;
    if (eStyle < 20)
    {
        static EJump const s_aeSingle[] = {JUMP_NONE, JUMP_YEARS, JUMP_DECADES, JUMP_DECADEYEARTABLE,
                                           JUMP_CENTURYDECADETABLE, JUMP_CENTURYYEARTABLE};
        // Styles 8 to 13 and 14 to 19 pick the same jump elements in turn: 8 or 14 picks none, 11
        // or 17 the decade-year table. Styles below 8 count as 8 and show none.
        EJump const eJump = s_aeSingle[(qMax(eStyle, 8) - 8) % 6];
        content += Jumps(nav, ged, work, eJump, true, AllGroupsRange(nav, eJump, fDescending));
        // No centuries means no entries, so the main table is left out.
        if (!nav.m_lCenturies.isEmpty())
        {
            GedForEachInRange(GedDateIndexAllCenturiesRange(nav, fDescending), [&](int c) {
                pending.append(GroupId('c', c));
                AppendCenturyItems(nav, ged, fDescending, c, pending, items);
            });
            content += MainTable(nav, items);
        }
    }
    else
    {
        // Styles 20 to 25 page by year, 26 to 33 by decade, and higher styles by century.
        char const chLetter = eStyle <= 25 ? 'y' : eStyle <= 33 ? 'a' : 'c';
        QList<CIndexDateGroup> const& groups =
            chLetter == 'y' ? nav.m_lYears : chLetter == 'a' ? nav.m_lDecades : nav.m_lCenturies;
        QString strNav = CClassicWebPageQueryArgs(ged.m_listPageArgs).Value(QStringLiteral("nav"));
        int g = -1;
        // A missing, unparsable or out-of-range nav shows the top page instead.
        if (!GedParseIndexNavPart(strNav, QLatin1Char(chLetter), &g) || g < 0 || g >= groups.size())
        {
            // The top element links to other pages, not to anchors. Its linked items are groups of
            // the chLetter level, the level whose nav this page reads: 22 and 23 give the
            // decade-year table, whose cells are years.
            EJump const eTop = eStyle <= 21   ? JUMP_CENTURYYEARTABLE
                               : eStyle <= 23 ? JUMP_DECADEYEARTABLE
                               : eStyle <= 25 ? JUMP_YEARS
                               : eStyle <= 29 ? JUMP_DECADES
                               : eStyle <= 33 ? JUMP_CENTURYDECADETABLE
                                              : JUMP_CENTURIES;
            content += Jumps(nav, ged, work, eTop, false, AllGroupsRange(nav, eTop, fDescending));
        }
        else
        {
            CIndexDateGroup const& group = groups.at(g);
            if (chLetter == 'y')
            {
                work.m_lCrumbLabels.append(GedDateIndexYearLabel(group.m_nValue));
                // A year page has no group anchors to place, so it passes no pending list and no
                // id suffix.
                items = GedDateIndexEntryTargetItems(nav, ged, group.m_nFirstEntry, group.m_nEndEntry, QString(), nullptr);
            }
            else if (chLetter == 'a')
            {
                work.m_lCrumbLabels.append(GedDateIndexDecadeLabel(group.m_nValue));
                if (eStyle == 28 || eStyle == 29 || eStyle == 32 || eStyle == 33)
                    content += GedDateIndexYearJumpsHTML(nav, ged, true, GedDateIndexDecadeYearsRange(nav, g, fDescending));
                AppendDecadeItems(nav, ged, fDescending, g, pending, items);
            }
            else
            {
                work.m_lCrumbLabels.append(GedDateIndexCenturyLabel(group.m_nValue));
                // Styles 36 to 41 add, in pairs, a year panel, a decade panel or a decade-year
                // table over this century's groups, all jumping by anchor.
                if (eStyle == 36 || eStyle == 39)
                    content += GedDateIndexYearJumpsHTML(nav, ged, true, GedDateIndexCenturyYearsRange(nav, g, fDescending));
                else if (eStyle == 37 || eStyle == 40)
                    content += GedDateIndexDecadeJumpsHTML(nav, ged, true, GedDateIndexCenturyDecadesRange(nav, g, fDescending));
                else if (eStyle == 38 || eStyle == 41)
                    content += GedDateIndexDecadeYearTableHTML(nav, ged, true,
                                                               GedDateIndexCenturyDecadesRange(nav, g, fDescending));
                AppendCenturyItems(nav, ged, fDescending, g, pending, items);
            }
            // The group's own crumb has no nav.
            work.m_lCrumbNavs.append(QString());
            content += MainTable(nav, items);
        }
    }
    CCmnHtml const crumbs = CGedIndexNav::BreadcrumbHTML(&ged, work.m_lCrumbLabels, work.m_lCrumbNavs);
    return ged.PageFrameHTML(crumbs, CCmnHtml(), CCmnHtml(), content);
}
