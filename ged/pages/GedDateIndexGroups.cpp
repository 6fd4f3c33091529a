// The year, decade and century groups of a date index.

#include "ged/pages/GedIndexNav.h"

#include <algorithm>

namespace
{
// The largest multiple of the span not above the year; -5 lies in decade -10.
int Floored(int nYear, int nSpan)
{
    // % truncates toward zero, so a negative year is first moved down by span - 1 to make the
    // subtraction round down: -5 in span 10 becomes -14, -14 % 10 is -4, giving -10; -10 becomes
    // -19 and gives -10 again. A span of 1 leaves any year as it is.
    if (nYear < 0)
        nYear += 1 - nSpan;
    return nYear - nYear % nSpan;
}

// Cuts the entries into runs of equal floored first year, one group per run with its value, first
// entry, end entry (exclusive) and summed target count. This needs entries in ascending year
// order; otherwise one value could form several groups. Years 1901, 1905, 1912 at span 10 give
// 1900 over entries 0..2 and 1910 over 2..3. Every group holds at least one entry, and no entries
// give no groups.
void BuildLevel(CGedIndexNav_CCmnDate const& nav, int nSpan, QList<CIndexDateGroup>& groups)
{
    groups.clear();
    int const nEntries = nav.m_lEntries.size();
    if (nEntries == 0)
        return;
    int nValue = Floored(nav.m_lEntries.at(0)->m_key.FirstYear(nav.m_eCalendar), nSpan);
    int nFirst = 0;
    int nTargets = 0;
    for (int i = 0; i < nEntries; ++i)
    {
        TIndexEntry<CCmnDate> const& entry = *nav.m_lEntries.at(i);
        int const nEntryValue = Floored(entry.m_key.FirstYear(nav.m_eCalendar), nSpan);
        if (nEntryValue != nValue)
        {
            groups.append(CIndexDateGroup(nValue, nFirst, i, nTargets));
            nValue = nEntryValue;
            nFirst = i;
            nTargets = 0;
        }
        nTargets += entry.m_targets.size();
    }
    // A run is closed only when the next one starts, so the last run is closed here.
    groups.append(CIndexDateGroup(nValue, nFirst, nEntries, nTargets));
}

// Both lists ascend, so one cursor walks the finer list once.
void LinkSubGroups(QList<CIndexDateGroup>& groups, QList<CIndexDateGroup> const& finer, int nSpan)
{
    int nSub = 0;
    for (CIndexDateGroup& group : groups)
    {
        // The end test below uses 64 bits, so value + span cannot overflow an int. Decade 1900
        // over years 1901, 1905, 1912 gets subs 0..2.
        while (nSub < finer.size() && finer.at(nSub).m_nValue < group.m_nValue)
            ++nSub;
        group.m_nFirstSub = nSub;
        qint64 const nEnd = qint64(group.m_nValue) + nSpan;
        while (nSub < finer.size() && finer.at(nSub).m_nValue < nEnd)
            ++nSub;
        group.m_nEndSub = nSub;
    }
}

TGedIndexRange Range(int nFirst, int nEnd, bool fDescending)
{
    // Ranges are inclusive with a step: Range(0, 3, true) runs from 2 down to 0.
    return fDescending ? TGedIndexRange(nEnd - 1, nFirst, -1) : TGedIndexRange(nFirst, nEnd - 1, 1);
}
}

CGedIndexNav_CCmnDate::CGedIndexNav_CCmnDate(QString const& strTitle, int eNavStyle, CGedIndexConfig const& config,
                                             QString const& strNoEntryLabel, QChar chPlaceholder)
    : CGedIndexNav(strTitle, eNavStyle, config, strNoEntryLabel, chPlaceholder),
      m_eCalendar(1)
{
}

CGedIndexNav_CCmnDate::~CGedIndexNav_CCmnDate() = default;

void GedDateIndexBuildGroups(CGedIndexNav_CCmnDate* pNav)
{
    std::stable_sort(pNav->m_lEntries.begin(), pNav->m_lEntries.end());
    BuildLevel(*pNav, 1, pNav->m_lYears);
    BuildLevel(*pNav, 10, pNav->m_lDecades);
    BuildLevel(*pNav, 100, pNav->m_lCenturies);
    // Linking reads the values of both levels, so it must follow every BuildLevel.
    LinkSubGroups(pNav->m_lDecades, pNav->m_lYears, 10);
    LinkSubGroups(pNav->m_lCenturies, pNav->m_lDecades, 100);
}

TGedIndexRange GedDateIndexAllYearsRange(CGedIndexNav_CCmnDate const& nav, bool fDescending)
{
    return Range(0, nav.m_lYears.size(), fDescending);
}

TGedIndexRange GedDateIndexAllDecadesRange(CGedIndexNav_CCmnDate const& nav, bool fDescending)
{
    return Range(0, nav.m_lDecades.size(), fDescending);
}

TGedIndexRange GedDateIndexAllCenturiesRange(CGedIndexNav_CCmnDate const& nav, bool fDescending)
{
    return Range(0, nav.m_lCenturies.size(), fDescending);
}

TGedIndexRange GedDateIndexDecadeYearsRange(CGedIndexNav_CCmnDate const& nav, int nDecade, bool fDescending)
{
    CIndexDateGroup const& decade = nav.m_lDecades.at(nDecade);
    return Range(decade.m_nFirstSub, decade.m_nEndSub, fDescending);
}

TGedIndexRange GedDateIndexCenturyDecadesRange(CGedIndexNav_CCmnDate const& nav, int nCentury, bool fDescending)
{
    CIndexDateGroup const& century = nav.m_lCenturies.at(nCentury);
    return Range(century.m_nFirstSub, century.m_nEndSub, fDescending);
}

TGedIndexRange GedDateIndexCenturyYearsRange(CGedIndexNav_CCmnDate const& nav, int nCentury, bool fDescending)
{
    CIndexDateGroup const& century = nav.m_lCenturies.at(nCentury);
    // A century's years run from its first decade's first year to its last decade's end, since
    // each decade's years lie together in the year list.
    int const nFirstYear = nav.m_lDecades.at(century.m_nFirstSub).m_nFirstSub;
    int const nEndYear = nav.m_lDecades.at(century.m_nEndSub - 1).m_nEndSub;
    return Range(nFirstYear, nEndYear, fDescending);
}
