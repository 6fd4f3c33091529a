#pragma once

// Where a footnote reference was met: a path of elements from the outside
// in (record, fact, kind of reference). Implicitly shared, so passing a
// context down the formatting calls costs nothing.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

class CRefContextElt
{
public:
    CRefContextElt() : m_nCount(1) {}
    CRefContextElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html, int nCount = 1);

    // The HTML, with " (n)" when the element stands for several references.
    CCmnHtml LabelWithCountHTML() const;
    // The HTML, made now when it was deferred. Elements are shared by the
    // contexts of many references and read on several threads at once, so
    // asking changes nothing in the element itself.
    CCmnHtml Html() const;
    // A copy with the HTML made.
    CRefContextElt WithHtml() const;

    QString m_strLabel;
    QString m_strKey;
    // Read through Html(): it may be made only when asked for.
    CCmnHtml m_html;
    int m_nCount;
    // The HTML is made from m_strKey.
    bool m_fHtmlFromKey = false;

    // HTML made only when a page shows it; shared by the copies of the
    // element, so it is made at most once, by whichever thread asks first.
    // Thousands are made side by side: a thread that asks while another
    // makes it waits its turn without a system call.
    struct SDeferredHtml
    {
        std::function<CCmnHtml()> make;
        CCmnHtml html;
        std::atomic<int> nState{0}; // 0 to be made, 1 being made, 2 made
    };
    std::shared_ptr<SDeferredHtml> m_pDeferred;
};

class CRefContext
{
public:
    CRefContext() = default;
    explicit CRefContext(QList<CRefContextElt> const& elts);
    // For walks that only count references: the context stays empty, and
    // the children made of it cost nothing.
    static CRefContext Discarding()
    {
        CRefContext context;
        context.m_fDiscarding = true;
        return context;
    }

    CRefContext& Add(QString const& strLabel, QString const& strKey = QString(),
                     CCmnHtml const& html = CCmnHtml());
    // As Add, with the HTML made by makeHtml when it is first asked for.
    CRefContext& AddDeferred(QString const& strLabel, QString const& strKey, std::function<CCmnHtml()> makeHtml);
    CRefContext Child(QString const& strLabel, QString const& strKey = QString(),
                      CCmnHtml const& html = CCmnHtml()) const;
    void SetLastContext(QString const& strLabel, QString const& strKey = QString(),
                        CCmnHtml const& html = CCmnHtml());

    // Makes the HTML of its deferred elements now, on this thread: for a
    // walk that knows they will be shown, while their records are at hand.
    void MakeDeferredHtml() const;

    QString JoinedLabels(bool fOmitLast) const;
    CRefContextElt Flatten(bool fOmitLast) const;

    bool isEmpty() const { return !m_pLast; }
    int size() const { return m_pLast ? m_pLast->nSize : 0; }
    // Elements with their HTML made.
    CRefContextElt at(int i) const;
    QList<CRefContextElt> Elements() const;

private:
    static CRefContextElt MakeElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html);

    // An element with the elements outside it: a child context shares its
    // parent's elements and adds one node. Nodes never change, so contexts
    // are read on several threads at once.
    struct SNode
    {
        SNode(std::shared_ptr<SNode const> const& pParentNode, CRefContextElt const& element)
            : pParent(pParentNode), elt(element), nSize(pParentNode ? pParentNode->nSize + 1 : 1)
        {
        }
        std::shared_ptr<SNode const> pParent;
        CRefContextElt elt;
        int nSize;
    };
    void Append(CRefContextElt const& elt) { m_pLast = std::make_shared<SNode const>(m_pLast, elt); }
    // The first n elements, from the outside in.
    QVector<CRefContextElt const*> Leading(int n) const;

    std::shared_ptr<SNode const> m_pLast;
    bool m_fDiscarding = false;
};

// Elements with equal labels merged (counts summed, first element's key and
// HTML kept), sorted by label.
QList<CRefContextElt> GedSortAndMergeRefContextElts(QList<CRefContextElt> const& elts);
