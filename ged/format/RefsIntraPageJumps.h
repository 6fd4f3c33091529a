#pragma once

// The footnote marks of one fact: links from the fact to its footnote rows
// further down the page, written as a superscript list.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QPair>
#include <QString>

class CRefsIntraPageJumps
{
public:
    // sort key, then (number text, link HTML)
    typedef QPair<QString, QPair<QString, CCmnHtml>> TJump;

    CRefsIntraPageJumps() : m_fSorted(false) {}

    void Add(QString const& strKey, QString const& strText, CCmnHtml const& html);
    CRefsIntraPageJumps& operator+=(CRefsIntraPageJumps const& other);
    CRefsIntraPageJumps operator+(CRefsIntraPageJumps const& other) const;
    // Takes over the other's jumps; the other is left empty.
    CRefsIntraPageJumps& Acquire(CRefsIntraPageJumps& other);

    static bool cmpJump(TJump const& a, TJump const& b);

    // Each footnote once, in key order; empty when there are no jumps.
    CCmnHtml MarksHTML();
    QString MarksText();

    bool isEmpty() const { return m_jumps.isEmpty(); }
    int size() const { return m_jumps.size(); }
    QList<TJump> const& Jumps() const { return m_jumps; }

private:
    void Sort();

    QList<TJump> m_jumps;
    bool m_fSorted;
};
