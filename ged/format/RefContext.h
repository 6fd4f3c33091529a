#pragma once

// Where a footnote reference was met: a path of elements from the outside
// in (record, fact, kind of reference). Implicitly shared, so passing a
// context down the formatting calls costs nothing.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>
#include <QVector>

class CRefContextElt
{
public:
    CRefContextElt() : m_nCount(1) {}
    CRefContextElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html, int nCount = 1);

    // The HTML, with " (n)" when the element stands for several references.
    CCmnHtml LabelWithCountHTML() const;

    QString m_strLabel;
    QString m_strKey;
    CCmnHtml m_html;
    int m_nCount;
};

class CRefContext
{
public:
    CRefContext() = default;
    explicit CRefContext(QList<CRefContextElt> const& elts) : m_elts(elts.toVector()) {}

    CRefContext& Add(QString const& strLabel, QString const& strKey = QString(),
                     CCmnHtml const& html = CCmnHtml());
    CRefContext Child(QString const& strLabel, QString const& strKey = QString(),
                      CCmnHtml const& html = CCmnHtml()) const;
    void SetLastContext(QString const& strLabel, QString const& strKey = QString(),
                        CCmnHtml const& html = CCmnHtml());

    QString JoinedLabels(bool fOmitLast) const;
    CRefContextElt Flatten(bool fOmitLast) const;

    bool isEmpty() const { return m_elts.isEmpty(); }
    int size() const { return m_elts.size(); }
    CRefContextElt const& at(int i) const { return m_elts.at(i); }
    QList<CRefContextElt> Elements() const { return m_elts.toList(); }

private:
    static CRefContextElt MakeElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html);

    // A vector: a child context copies its parent's elements in one
    // allocation, not one per element.
    QVector<CRefContextElt> m_elts;
};

// Elements with equal labels merged (counts summed, first element's key and
// HTML kept), sorted by label.
QList<CRefContextElt> GedSortAndMergeRefContextElts(QList<CRefContextElt> const& elts);
