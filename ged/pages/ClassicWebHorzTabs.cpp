/*
 * Keeps three parallel lists of keys, labels and enabled flags, one entry per Add call, read by
 * the same index. TabsHTML copies the current page's arguments and takes the current key from the
 * "tab" argument. It then writes one list item per tab: enabled tabs link to the same page with
 * only the tab argument changed, and disabled tabs are plain spans. CurrentLabel reads the key
 * that TabsHTML set, so it needs TabsHTML to run first.
 */
#include "ged/pages/ClassicWebHorzTabs.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

void CClassicWebHorzTabs::Add(QString const& strKey, CCmnHtml const& label, bool fEnabled)
{
    m_astrKeys.append(strKey);
    m_labels.append(label);
    m_afEnabled.append(fEnabled);
}

CCmnHtml CClassicWebHorzTabs::TabsHTML(CGed const& ged)
{
    QString const strTabArg = QStringLiteral("tab");
    CClassicWebPageQueryArgs pageArgs;
    for (auto const& pair : ged.m_listPageArgs)
        pageArgs.Add(pair.first, pair.second);
    if (!m_astrKeys.isEmpty())
    {
        m_strCurrentKey = pageArgs.Value(strTabArg);
        // A "tab" value that matches no key still becomes current; then no item gets the selected
        // id and CurrentLabel returns empty.
        if (m_strCurrentKey.isEmpty())
            m_strCurrentKey = m_astrKeys.first();
    }

    CCmnHtml items;
    for (int i = 0; i < m_astrKeys.size(); ++i)
    {
        CCmnHtml item;
        if (m_afEnabled.at(i))
        {
            // Each link starts from a fresh copy, so the changes for one tab do not carry into the
            // next.
            CClassicWebPageQueryArgs args(pageArgs);
            // The first tab is the record's bare page.
            if (i == 0)
                args.RemoveAll(strTabArg);
            else
                args.Set(strTabArg, m_astrKeys.at(i));
            item = ged.H_a(ged.m_strPageKey, args, m_labels.at(i));
        }
        else
            item = H_span(m_labels.at(i));

        CCmnHtmlTagAttrs attrs;
        // Selection wins over disabled: a disabled current tab gets the id, not the "c-d" class.
        if (m_astrKeys.at(i) == m_strCurrentKey)
            attrs.Add(QStringLiteral("id"), QStringLiteral("i-ht-sel"));
        else if (!m_afEnabled.at(i))
            attrs.Add(QStringLiteral("class"), QStringLiteral("c-d"));
        items += H_li(attrs, item);
    }
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-ht2-s")), H_ul(items));
}

CCmnHtml CClassicWebHorzTabs::CurrentLabel() const
{
    int const i = m_astrKeys.indexOf(m_strCurrentKey);
    return i < 0 ? CCmnHtml() : m_labels.at(i);
}
