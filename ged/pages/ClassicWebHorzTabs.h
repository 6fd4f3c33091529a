#pragma once

// The tab bar of a record page: every tab is a page address of its own that
// differs from the others only in its "tab" argument, so only the current
// tab's content is generated.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGed;

class CClassicWebHorzTabs
{
public:
    CClassicWebHorzTabs() = default;

    void Add(QString const& strKey, CCmnHtml const& label, bool fEnabled);
    // The bar; also takes the current tab from the page's "tab" argument (the
    // first tab without one).
    CCmnHtml TabsHTML(CGed const& ged);
    // The label of the first tab whose key is the current one; empty before
    // TabsHTML and when no tab has that key.
    CCmnHtml CurrentLabel() const;
    QString const& CurrentKey() const { return m_strCurrentKey; }

private:
    QStringList m_asKeys;
    QList<CCmnHtml> m_labels;
    QList<bool> m_afEnabled;
    QString m_strCurrentKey;
};
