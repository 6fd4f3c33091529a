/*
 * Collects footnote jumps as (key, (text, HTML)) entries in any order and sorts them by key only
 * when marks are asked for. m_fSorted records whether the list is known to be in key order, and
 * each change that appends clears it. MarksHTML and MarksText walk the sorted list and skip any
 * entry whose key equals the last one written, so each key shows once and the first one added is
 * the one kept.
 */
#include "ged/format/RefsIntraPageJumps.h"

#include "cmn/html/CmnHtmlElements.h"

#include <algorithm>

void CRefsIntraPageJumps::Add(QString const& strKey, QString const& strText, CCmnHtml const& html)
{
    m_jumps.append(TJump(strKey, qMakePair(strText, html)));
    m_fSorted = false;
}

CRefsIntraPageJumps& CRefsIntraPageJumps::operator+=(CRefsIntraPageJumps const& other)
{
    if (!other.m_jumps.isEmpty())
    {
        m_jumps += other.m_jumps;
        // The flag is cleared only when something was appended, so adding an empty set leaves a
        // sorted list marked sorted.
        m_fSorted = false;
    }
    return *this;
}

CRefsIntraPageJumps CRefsIntraPageJumps::operator+(CRefsIntraPageJumps const& other) const
{
    CRefsIntraPageJumps result(*this);
    result.m_jumps += other.m_jumps;
    result.m_fSorted = false;
    return result;
}

CRefsIntraPageJumps& CRefsIntraPageJumps::Acquire(CRefsIntraPageJumps& other)
{
    // Without this guard, the swap followed by the clear of other would empty this object.
    if (&other == this)
        return *this;
    m_jumps.swap(other.m_jumps);
    // After the swap this object holds other's list, so it takes other's flag too; this object's
    // old jumps end up in other and are cleared.
    m_fSorted = other.m_fSorted;
    other.m_jumps.clear();
    other.m_fSorted = false;
    return *this;
}

bool CRefsIntraPageJumps::cmpJump(TJump const& a, TJump const& b)
{
    return a.first < b.first;
}

void CRefsIntraPageJumps::Sort()
{
    if (m_fSorted)
        return;
    // A stable sort keeps equal keys in the order they were added, so the marks keep the first one
    // added for each key.
    std::stable_sort(m_jumps.begin(), m_jumps.end(), cmpJump);
    m_fSorted = true;
}

CCmnHtml CRefsIntraPageJumps::MarksHTML()
{
    if (m_jumps.isEmpty())
        return CCmnHtml();
    Sort();
    CCmnHtml const sep = CCmnHtml::FromText(", ");
    CCmnHtml marks = m_jumps.first().second.second;
    QString const* pstrLastKey = &m_jumps.first().first;
    for (int i = 1; i < m_jumps.size(); ++i)
    {
        TJump const& jump = m_jumps.at(i);
        // After the sort, equal keys are next to each other. For example, keys a, a, b with texts
        // 1, 1, 2 give "1, 2".
        if (jump.first == *pstrLastKey)
            continue;
        marks += sep;
        marks += jump.second.second;
        pstrLastKey = &jump.first;
    }
    return H_sup(marks);
}

QString CRefsIntraPageJumps::MarksText()
{
    if (m_jumps.isEmpty())
        return QString();
    Sort();
    QString marks = m_jumps.first().second.first;
    QString const* pstrLastKey = &m_jumps.first().first;
    for (int i = 1; i < m_jumps.size(); ++i)
    {
        TJump const& jump = m_jumps.at(i);
        if (jump.first == *pstrLastKey)
            continue;
        marks += QLatin1String(", ");
        marks += jump.second.first;
        pstrLastKey = &jump.first;
    }
    return marks;
}
