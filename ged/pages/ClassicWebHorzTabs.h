#pragma once

// The tab bar of a record page: the tabs the page offers, which one the
// page's "tab" argument makes current, and the bar written as a list of
// links. Each tab is its own page address; only the current one is built.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QString>

class CGed;

class CClassicWebHorzTabs
{
public:
    CClassicWebHorzTabs() = default;

    void Add(QString const& strKey, CCmnHtml const& label, bool fEnabled);

    // Writes the bar and makes current the tab named by the current page's
    // "tab" argument, or the first tab when there is none.
    CCmnHtml TabsHTML(CGed const& ged);
    // The label of the first tab whose key is the current key; empty when none.
    CCmnHtml CurrentLabel() const;
    QString const& CurrentTab() const { return m_strCurrentKey; }

    QList<QString> const& Keys() const { return m_astrKeys; }

private:
    QList<QString> m_astrKeys;
    QList<CCmnHtml> m_labels;
    QList<bool> m_afEnabled;
    QString m_strCurrentKey;
};
