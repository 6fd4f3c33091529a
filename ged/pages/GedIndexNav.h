#pragma once

// The navigation data of a finished index, and the pieces from which its
// pages are built: breadcrumb, count labels, target cells and the tables that
// spread a list over balanced columns. String indexes group their entries by
// initial letter, date indexes by year, decade and century.

#include "cmn/core/CmnTriple.h"
#include "cmn/html/CmnHtml.h"
#include "ged/pages/IndexEntry.h"
#include "ged/settings/GedIndexConfig.h"

#include <QChar>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class CGed;

// Reads one part ("s3", "e12" ...) from the front of a "nav" value and removes
// it. No digits after the letter read as 0; a number too large for an int
// reads as the largest int, which names no group.
bool GedParseIndexNavPart(QString& strNav, QChar chLetter, int* pnNumber);

class CGedIndexNav
{
public:
    CGedIndexNav(QString const& strTitle, int eNavStyle, CGedIndexConfig const& config,
                 QString const& strNoEntryLabel, QChar chPlaceholder);
    virtual ~CGedIndexNav();

    // Labels joined by " &middot; "; every label but the last links to the
    // current page with its "nav" value (none when the value is empty).
    static CCmnHtml BreadcrumbHTML(CGed const* pGed, QList<CCmnHtml> const& labels, QStringList const& navs);
    static CCmnHtml BreadcrumbSeparator();
    static CCmnHtml RangeSeparator();
    static CCmnHtml CountLabelHTML(int nCount);
    static QList<CCmnHtml> TargetCellsHTML(CGed const* pGed, CIndexEntryTargetList const& targets);

    // Appends the count label after one "&nbsp;" when the index shows counts.
    void AppendCount(CCmnHtml& html, int nCount) const;
    // Links to the current page that keep its arguments: one to an anchor of
    // the page, one to another page of the index (its "nav" set).
    static CCmnHtml JumpHTML(CGed const& ged, QString const& strFrag, CCmnHtml const& content);
    static CCmnHtml NavLinkHTML(CGed const& ged, QString const& strNav, CCmnHtml const& content);

    int ColumnCount(int nLines) const;
    CCmnHtml TargetTableHTML(QList<CCmnHtml> const& cells) const;
    CCmnHtml HeadedCellTableHTML(QList<QPair<CCmnHtml, bool> > const& cells) const;
    CCmnHtml EntriesWithTargetsTableHTML(QList<QPair<CCmnHtml, QList<CCmnHtml> > > const& entries) const;

    QString m_strTitle;
    int m_eNavStyle;
    CGedIndexConfig m_config;
    QString m_strNoEntryLabel;
    QChar m_chPlaceholder;

private:
    Q_DISABLE_COPY(CGedIndexNav)

    // Blocks of rows (their first row, row count and weight in lines) laid out
    // into columns; returns, per column, the positions of its blocks.
    QList<QList<int> > FillColumns(QList<int> const& blockWeights) const;
    static CCmnHtml ColumnsHTML(QList<CCmnHtml> const& columns);
    // The same, and when the columns show fewer lines than there are, a
    // paragraph that says so.
    static CCmnHtml ColumnsHTML(QList<CCmnHtml> const& columns, int nShownLines, int nLines);
};

// The entries of a string index that share one initial letter.
template <class K, class TLetter>
class TIndexEntryList
{
public:
    explicit TIndexEntryList(TLetter chLetter = TLetter()) : m_chLetter(chLetter), m_nTargetCount(-1) {}

    // Sorts the entries by text and totals their targets.
    void Finalise();
    // By letter, accent-folded and case-insensitive, as 16-bit code units.
    bool operator<(TIndexEntryList const& other) const;

    TLetter m_chLetter;
    QList<TIndexEntryConstPtr<K> > m_lEntryPtrs;
    int m_nTargetCount;
};

template <>
void TIndexEntryList<QString, QChar>::Finalise();
template <>
bool TIndexEntryList<QString, QChar>::operator<(TIndexEntryList const& other) const;

typedef TIndexEntryList<QString, QChar> CGedIndexStem;

class CGedIndexNav_QString : public CGedIndexNav
{
public:
    CGedIndexNav_QString(QString const& strTitle, int eNavStyle, CGedIndexConfig const& config,
                         QString const& strNoEntryLabel, QChar chPlaceholder);
    ~CGedIndexNav_QString() override;

    // Files one entry under its initial letter, in the other stem "?" or as
    // the no-entry entry.
    void AddEntry(TIndexEntry<QString> const* pEntry);
    void Finalise();

    QList<CGedIndexStem> m_lLetterStems;
    QMap<QChar, int> m_mapLetterStem;
    CGedIndexStem* m_pOtherStem;
    TIndexEntry<QString> const* m_pNoEntryEntry;
};

// Work data of one string index page request.
class CGedIndexNav_QString_PrivWorkData
{
public:
    QList<CGedIndexStem const*> m_lStems;
    QList<CGedIndexStem const*>::const_iterator m_itStem;
    QList<QList<CCmnHtml> > m_lMissingAfter;
    QList<QList<CCmnHtml> >::const_iterator m_itMissingAfter;
    QList<CCmnHtml> m_lMissingBefore;
    QList<CCmnHtml> m_lStemLabels;
    QList<CCmnHtml>::const_iterator m_itStemLabel;
    QStringList m_lStemIds;
    QStringList::const_iterator m_itStemId;
    QList<CCmnHtml> m_lCrumbLabels;
    QStringList m_lCrumbNavs;
};

// A year, decade or century of a date index: its first year, its range of
// entries, its number of targets and, for decades and centuries, its range
// in the next finer list.
class CIndexDateGroup
{
public:
    CIndexDateGroup() = default;
    CIndexDateGroup(int nValue, int nFirstEntry, int nEndEntry, int nTargetCount)
        : m_nValue(nValue), m_nFirstEntry(nFirstEntry), m_nEndEntry(nEndEntry), m_nTargetCount(nTargetCount)
    {
    }

    int m_nValue = 0;
    int m_nFirstEntry = 0;
    int m_nEndEntry = 0;
    int m_nTargetCount = 0;
    int m_nFirstSub = 0;
    int m_nEndSub = 0;
};

class CGedIndexNav_CCmnDate : public CGedIndexNav
{
public:
    CGedIndexNav_CCmnDate(QString const& strTitle, int eNavStyle, CGedIndexConfig const& config,
                          QString const& strNoEntryLabel, QChar chPlaceholder);
    ~CGedIndexNav_CCmnDate() override;

    QList<TIndexEntryConstPtr<CCmnDate> > m_lEntries;
    int m_eCalendar;
    QList<CIndexDateGroup> m_lYears;
    QList<CIndexDateGroup> m_lDecades;
    QList<CIndexDateGroup> m_lCenturies;
};

// Sorts the entries by date and cuts them into years, decades and centuries.
void GedDateIndexBuildGroups(CGedIndexNav_CCmnDate* pNav);

// Group positions in page order: (first, last, step), step -1 on a page that
// lists the latest dates first. Empty when first - last equals step.
typedef TCmnTriple<int, int, int> TGedIndexRange;

inline bool GedIndexRangeIsEmpty(TGedIndexRange const& range)
{
    return range.first - range.second == range.third;
}

// Calls f(i) for every position of the range in its order.
template <class F>
void GedForEachInRange(TGedIndexRange const& range, F f)
{
    if (GedIndexRangeIsEmpty(range))
        return;
    for (int i = range.first;; i += range.third)
    {
        f(i);
        if (i == range.second)
            break;
    }
}

TGedIndexRange GedDateIndexAllYearsRange(CGedIndexNav_CCmnDate const& nav, bool fDescending);
TGedIndexRange GedDateIndexAllDecadesRange(CGedIndexNav_CCmnDate const& nav, bool fDescending);
TGedIndexRange GedDateIndexAllCenturiesRange(CGedIndexNav_CCmnDate const& nav, bool fDescending);
TGedIndexRange GedDateIndexDecadeYearsRange(CGedIndexNav_CCmnDate const& nav, int nDecade, bool fDescending);
TGedIndexRange GedDateIndexCenturyDecadesRange(CGedIndexNav_CCmnDate const& nav, int nCentury, bool fDescending);
TGedIndexRange GedDateIndexCenturyYearsRange(CGedIndexNav_CCmnDate const& nav, int nCentury, bool fDescending);
