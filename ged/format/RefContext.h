#pragma once

// Where a footnote reference was met: a path of elements from the outside
// in (record, fact, kind of reference). Implicitly shared, so passing a
// context down the formatting calls costs nothing.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class CRefContextElt
{
public:
    CRefContextElt() : m_nCount(1) {}
    CRefContextElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html, int nCount = 1);

    // The HTML, with " (n)" when the element stands for several references.
    CCmnHtml LabelWithCountHTML() const;
    // The HTML, made now when it was deferred.
    CCmnHtml const& Html() const;

    QString m_strLabel;
    QString m_strKey;
    // Read through Html(): it may be made only when first asked for.
    mutable CCmnHtml m_html;
    int m_nCount;
    // m_html is still to be made from m_strKey.
    mutable bool m_fHtmlFromKey = false;

    // HTML made only when a page shows it; shared by the copies of the
    // element, so it is made at most once.
    struct SDeferredHtml
    {
        std::function<CCmnHtml()> make;
        CCmnHtml html;
        bool fMade = false;
    };
    std::shared_ptr<SDeferredHtml> m_pDeferred;
};

class CRefContext
{
public:
    CRefContext() = default;
    explicit CRefContext(QList<CRefContextElt> const& elts) : m_elts(elts.toVector()) {}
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

    QString JoinedLabels(bool fOmitLast) const;
    CRefContextElt Flatten(bool fOmitLast) const;

    bool isEmpty() const { return m_elts.isEmpty(); }
    int size() const { return m_elts.size(); }
    // An element with its HTML made.
    CRefContextElt const& at(int i) const
    {
        m_elts.at(i).Html();
        return m_elts.at(i);
    }
    QList<CRefContextElt> Elements() const
    {
        for (CRefContextElt const& elt : m_elts)
            elt.Html();
        return m_elts.toList();
    }

private:
    static CRefContextElt MakeElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html);

    // A vector: a child context copies its parent's elements in one
    // allocation, not one per element.
    QVector<CRefContextElt> m_elts;
    bool m_fDiscarding = false;
};

// Elements with equal labels merged (counts summed, first element's key and
// HTML kept), sorted by label.
QList<CRefContextElt> GedSortAndMergeRefContextElts(QList<CRefContextElt> const& elts);
