#include "ged/format/RefContext.h"

#include <QHash>
#include <algorithm>

CRefContextElt::CRefContextElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html, int nCount)
    : m_strLabel(strLabel), m_strKey(strKey), m_html(html), m_nCount(nCount)
{
}

CCmnHtml CRefContextElt::LabelWithCountHTML() const
{
    if (m_nCount <= 1 || m_html.IsEmpty())
        return m_html;
    return m_html + CCmnHtml::FromText(QStringLiteral(" (%1)").arg(m_nCount));
}

CRefContextElt CRefContext::MakeElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html)
{
    QString const& strK = strKey.isEmpty() ? strLabel : strKey;
    return CRefContextElt(strLabel, strK, html.IsEmpty() ? CCmnHtml::FromMultilineText(strK) : html, 1);
}

CRefContext& CRefContext::Add(QString const& strLabel, QString const& strKey, CCmnHtml const& html)
{
    m_elts.append(MakeElt(strLabel, strKey, html));
    return *this;
}

CRefContext CRefContext::Child(QString const& strLabel, QString const& strKey, CCmnHtml const& html) const
{
    CRefContext child(*this);
    child.Add(strLabel, strKey, html);
    return child;
}

void CRefContext::SetLastContext(QString const& strLabel, QString const& strKey, CCmnHtml const& html)
{
    if (m_elts.isEmpty())
        return;
    m_elts.last() = MakeElt(strLabel, strKey, html);
}

QString CRefContext::JoinedLabels(bool fOmitLast) const
{
    int const n = fOmitLast ? m_elts.size() - 1 : m_elts.size();
    QString str;
    for (int i = 0; i < n; ++i)
    {
        if (!str.isEmpty())
            str += QLatin1Char(',');
        str += m_elts.at(i).m_strLabel;
    }
    return str;
}

CRefContextElt CRefContext::Flatten(bool fOmitLast) const
{
    int const n = fOmitLast ? m_elts.size() - 1 : m_elts.size();
    CRefContextElt elt;
    CCmnHtml const sep = CCmnHtml::FromHtml(", ");
    for (int i = 0; i < n; ++i)
    {
        CRefContextElt const& e = m_elts.at(i);
        if (!elt.m_strLabel.isEmpty())
            elt.m_strLabel += QLatin1Char(',');
        elt.m_strLabel += e.m_strLabel;
        if (!elt.m_strKey.isEmpty())
            elt.m_strKey += QLatin1Char(',');
        elt.m_strKey += e.m_strKey;
        if (!e.m_html.IsEmpty())
        {
            if (!elt.m_html.IsEmpty())
                elt.m_html += sep;
            elt.m_html += e.m_html;
        }
    }
    return elt;
}

QList<CRefContextElt> GedSortAndMergeRefContextElts(QList<CRefContextElt> const& elts)
{
    QHash<QString, QPair<int, int>> seen; // label -> (summed count, first position)
    QStringList asLabels;
    for (int i = 0; i < elts.size(); ++i)
    {
        CRefContextElt const& e = elts.at(i);
        auto it = seen.find(e.m_strLabel);
        if (it != seen.end())
            it.value().first += e.m_nCount;
        else
        {
            seen.insert(e.m_strLabel, qMakePair(e.m_nCount, i));
            asLabels.append(e.m_strLabel);
        }
    }
    std::sort(asLabels.begin(), asLabels.end());
    QList<CRefContextElt> result;
    result.reserve(asLabels.size());
    for (QString const& strLabel : qAsConst(asLabels))
    {
        QPair<int, int> const& v = seen[strLabel];
        CRefContextElt e = elts.at(v.second);
        e.m_nCount = v.first;
        result.append(e);
    }
    return result;
}
