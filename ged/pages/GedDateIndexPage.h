#pragma once

// The pages of a date index in its navigation style: all entries on one page
// grouped by century, decade and year, or a top page of jumps and one page
// per year, decade or century; and the jump panels and tables that lead to
// the groups, by anchor on the same page or by "nav" to another page.

#include "cmn/html/CmnHtml.h"
#include "ged/pages/GedIndexNav.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class CGed;

// Work data of one date index page request.
class CGedIndexNav_CCmnDate_PrivWorkData
{
public:
    QList<CCmnHtml> m_lCrumbLabels;
    QStringList m_lCrumbNavs;
    bool m_bDescending = false;
};

// Whether a navigation style lists the latest dates first.
bool GedDateIndexStyleIsDescending(int eNavStyle);

// The whole page, inside the page frame.
CCmnHtml GedDateIndexPageHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged);

// The main table's items for entries [nFirst, nEnd): the date with its
// anchors and the target cells. The first entry takes the pending anchor ids,
// which are then cleared.
QList<QPair<CCmnHtml, QList<CCmnHtml> > > GedDateIndexEntryTargetItems(CGedIndexNav_CCmnDate const& nav,
                                                                       CGed const& ged, int nFirst, int nEnd,
                                                                       QString const& strIdSuffix,
                                                                       QStringList* plPendingIds);

CCmnHtml GedDateIndexYearLabel(int nYear);
CCmnHtml GedDateIndexDecadeLabel(int nDecade);
CCmnHtml GedDateIndexCenturyLabel(int nCentury);

// Jump builders over a range of groups in page order; with fUseFrag the
// items jump to anchors on the page, else they open the group's page.
CCmnHtml GedDateIndexYearJumpsHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                   TGedIndexRange const& range);
CCmnHtml GedDateIndexDecadeJumpsHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                     TGedIndexRange const& range);
CCmnHtml GedDateIndexCenturyJumpsHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                      TGedIndexRange const& range);
CCmnHtml GedDateIndexDecadeYearTableHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                         TGedIndexRange const& range);
CCmnHtml GedDateIndexCenturyDecadeTableHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                            TGedIndexRange const& range);
CCmnHtml GedDateIndexCenturyYearTableHTML(CGedIndexNav_CCmnDate const& nav, CGed const& ged, bool fUseFrag,
                                          TGedIndexRange const& range,
                                          CGedIndexNav_CCmnDate_PrivWorkData const& work);
