#pragma once

// The pages of a string index (names, places) in its navigation style: one
// page for styles 0 to 3, or a top page, a page per initial letter and a page
// per entry. The page shown is carried by the "nav" argument alone.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QPair>
#include <QString>

class CGed;
class CGedIndexNav_QString;
class CGedIndexNav_QString_PrivWorkData;
template <class K>
class TIndexEntry;
template <class K, class TLetter>
class TIndexEntryList;

// The whole page, inside the page frame; empty for a style outside 0 to 7.
CCmnHtml GedStringIndexPageHTML(CGedIndexNav_QString const& nav, CGed const& ged);

CCmnHtml GedStringIndexSingleLevelHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                       CGedIndexNav_QString_PrivWorkData& work);
CCmnHtml GedStringIndexRangesHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                  CGedIndexNav_QString_PrivWorkData& work);
CCmnHtml GedStringIndexStemHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                CGedIndexNav_QString_PrivWorkData& work, int nStem);
CCmnHtml GedStringIndexTypeBHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                 CGedIndexNav_QString_PrivWorkData& work);
CCmnHtml GedStringIndexStemLinksHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                     CGedIndexNav_QString_PrivWorkData& work, int nStem);
CCmnHtml GedStringIndexEntryHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                 CGedIndexNav_QString_PrivWorkData& work, TIndexEntry<QString> const& entry);
CCmnHtml GedStringIndexNoEntryHTML(CGedIndexNav_QString const& nav, CGed const& ged,
                                   CGedIndexNav_QString_PrivWorkData& work);

// One link item per entry of the stem, each opening the entry's page.
QList<QPair<CCmnHtml, bool> > GedStringIndexEntryLinkItems(CGedIndexNav_QString const& nav, CGed const& ged,
                                                           TIndexEntryList<QString, QChar> const& stem,
                                                           QString const& strStemId);
// One item per entry of the stem: its anchored text and its target cells.
QList<QPair<CCmnHtml, QList<CCmnHtml> > > GedStringIndexEntryTargetItems(CGedIndexNav_QString const& nav,
                                                                         CGed const& ged,
                                                                         TIndexEntryList<QString, QChar> const& stem,
                                                                         QString const& strStemId);
