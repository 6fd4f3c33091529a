#pragma once

// The arguments of a page link ("id", "tab", "frag" ...), encoded into the
// tail of the page path and decoded again when the page is requested. The
// tail is percent-encoded, so any character of a cross-reference survives.

#include <QList>
#include <QPair>
#include <QString>

class CClassicWebPageQueryArgs
{
public:
    typedef QPair<QString, QString> TPair;

    CClassicWebPageQueryArgs() = default;
    CClassicWebPageQueryArgs(QString const& strKey, QString const& strValue);
    // The pairs in the given order, as the document keeps a page's arguments.
    explicit CClassicWebPageQueryArgs(QList<QPair<QString, QString> > const& pairs) : m_pairs(pairs) {}

    CClassicWebPageQueryArgs& Set(QString const& strKey, QString const& strValue);
    CClassicWebPageQueryArgs& Add(QString const& strKey, QString const& strValue);
    // "frag" is written as the URL fragment, not into the path.
    CClassicWebPageQueryArgs& SetFrag(QString const& strValue);
    QString Value(QString const& strKey) const;
    void RemoveAll(QString const& strKey);

    // The text after the page key: "_b..." or "_a..." and "#fragment".
    QString Encode() const;
    // Refills the list from the text after the first "_" of a page path.
    void Decode(QString const& strTail);

    QList<TPair> const& Pairs() const { return m_pairs; }
    bool isEmpty() const { return m_pairs.isEmpty(); }

private:
    QList<TPair> m_pairs;
};
