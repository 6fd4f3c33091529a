#include "ged/pages/ClassicWebHorzTabs.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"

void CClassicWebHorzTabs::Add(QString const& strKey, CCmnHtml const& label, bool fEnabled)
{
    m_asKeys.append(strKey);
    m_labels.append(label);
    m_afEnabled.append(fEnabled);
}

CCmnHtml CClassicWebHorzTabs::TabsHTML(CGed const& ged)
{
    QString const strTab = QStringLiteral("tab");
    CClassicWebPageQueryArgs const current(ged.m_listPageArgs);
    if (!m_asKeys.isEmpty())
    {
        m_strCurrentKey = current.Value(strTab);
        if (m_strCurrentKey.isEmpty())
            m_strCurrentKey = m_asKeys.first();
    }
    CCmnHtml items;
    for (int i = 0; i < m_asKeys.size(); ++i)
    {
        CCmnHtml item;
        if (m_afEnabled.at(i))
        {
            // The first tab is the bare record page, so it never carries "tab".
            CClassicWebPageQueryArgs args = current;
            if (i == 0)
                args.RemoveAll(strTab);
            else
                args.Set(strTab, m_asKeys.at(i));
            item = ged.H_a(ged.m_strPageKey, args, m_labels.at(i));
        }
        else
            item = H_span(m_labels.at(i));
        CCmnHtmlTagAttrs attrs;
        if (m_asKeys.at(i) == m_strCurrentKey)
            attrs.Add(QStringLiteral("id"), QStringLiteral("i-ht-sel"));
        else if (!m_afEnabled.at(i))
            attrs.Add(QStringLiteral("class"), QStringLiteral("c-d"));
        items += H_li(attrs, item);
    }
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-ht2-s")), H_ul(items));
}

CCmnHtml CClassicWebHorzTabs::CurrentLabel() const
{
    int const i = m_asKeys.indexOf(m_strCurrentKey);
    return i >= 0 && !m_strCurrentKey.isNull() ? m_labels.at(i) : CCmnHtml();
}
