/*
 * Stores footnote contexts as chains of immutable nodes, where a child context shares its parent's
 * nodes and adds one. An element's HTML comes from one of three places: the HTML given, text made
 * from its key, or a deferred function that runs once, on first request, and is shared by every
 * copy. The readers at, Elements and Flatten walk from the innermost node outward and hand back
 * copies with the HTML resolved. GedSortAndMergeRefContextElts merges the elements collected from
 * many references by label.
 */
#include "ged/format/RefContext.h"

#include <QHash>
#include <algorithm>
#include <thread>

CRefContextElt::CRefContextElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html, int nCount)
    : m_strLabel(strLabel), m_strKey(strKey), m_html(html), m_nCount(nCount)
{
}

CCmnHtml CRefContextElt::Html() const
{
    // The order of the checks matters. The key flag is checked first. A deferred element is used
    // only while m_html is empty, because WithHtml fills m_html so that copies skip the deferred
    // step.
    if (m_fHtmlFromKey)
        return CCmnHtml::FromMultilineText(m_strKey);
    if (m_pDeferred && m_html.IsEmpty())
    {
        SDeferredHtml& deferred = *m_pDeferred;
        if (deferred.nState.load(std::memory_order_acquire) != 2)
        {
            int nToMake = 0;
            // The exchange from 0 to 1 picks one thread to run make. The others yield until the
            // state leaves 1 and then start over.
            if (deferred.nState.compare_exchange_strong(nToMake, 1, std::memory_order_acq_rel))
            {
                try
                {
                    deferred.html = deferred.make();
                }
                catch (...)
                {
                    // Going back to 0 after a throw keeps waiters from spinning on 1 forever. A
                    // waiter that starts over may then try to make the HTML itself.
                    deferred.nState.store(0, std::memory_order_release);
                    throw;
                }
                deferred.nState.store(2, std::memory_order_release);
            }
            else
            {
                // Another thread makes it: rare, and over soon.
                while (deferred.nState.load(std::memory_order_acquire) == 1)
                    std::this_thread::yield();
                return Html();
            }
        }
        // An empty result from make falls back to the key text, so a key "Birth" shows as that
        // text.
        return deferred.html.IsEmpty() ? CCmnHtml::FromMultilineText(m_strKey) : deferred.html;
    }
    return m_html;
}

CRefContextElt CRefContextElt::WithHtml() const
{
    CRefContextElt elt(*this);
    elt.m_html = Html();
    elt.m_fHtmlFromKey = false;
    return elt;
}

// With a count of 3 this gives "Birth (3)". A count of 1 or less, or empty HTML, gives the HTML
// alone.
CCmnHtml CRefContextElt::LabelWithCountHTML() const
{
    CCmnHtml const html = Html();
    if (m_nCount <= 1 || html.IsEmpty())
        return html;
    return html + CCmnHtml::FromText(QStringLiteral(" (%1)").arg(m_nCount));
}

CRefContextElt CRefContext::MakeElt(QString const& strLabel, QString const& strKey, CCmnHtml const& html)
{
    // An empty key takes the label. Empty HTML sets the flag, so the text is made from the key
    // only when it is shown.
    QString const& strK = strKey.isEmpty() ? strLabel : strKey;
    CRefContextElt elt(strLabel, strK, html, 1);
    // Most elements are never shown: their HTML is made from the key when
    // it is.
    elt.m_fHtmlFromKey = html.IsEmpty();
    return elt;
}

CRefContext::CRefContext(QList<CRefContextElt> const& elts)
{
    for (CRefContextElt const& elt : elts)
        Append(elt);
}

CRefContext& CRefContext::Add(QString const& strLabel, QString const& strKey, CCmnHtml const& html)
{
    // A discarding context ignores Add and stays empty.
    if (m_fDiscarding)
        return *this;
    Append(MakeElt(strLabel, strKey, html));
    return *this;
}

CRefContext& CRefContext::AddDeferred(QString const& strLabel, QString const& strKey,
                                      std::function<CCmnHtml()> makeHtml)
{
    if (m_fDiscarding)
        return *this;
    // Built with empty HTML and no key flag, so Html takes the deferred branch.
    CRefContextElt elt(strLabel, strKey.isEmpty() ? strLabel : strKey, CCmnHtml(), 1);
    elt.m_pDeferred = std::make_shared<CRefContextElt::SDeferredHtml>();
    elt.m_pDeferred->make = std::move(makeHtml);
    Append(elt);
    return *this;
}

CRefContext CRefContext::Child(QString const& strLabel, QString const& strKey, CCmnHtml const& html) const
{
    // A child costs one new node on top of the shared parent. A discarding context returns a copy
    // of itself with nothing added.
    if (m_fDiscarding)
        return *this;
    CRefContext child(*this);
    child.Add(strLabel, strKey, html);
    return child;
}

void CRefContext::SetLastContext(QString const& strLabel, QString const& strKey, CCmnHtml const& html)
{
    if (!m_pLast)
        return;
    // Nodes are const, so the last node is replaced by a new one with the same parent. Other
    // contexts that share the old node keep it. On an empty context nothing happens.
    m_pLast = std::make_shared<SNode const>(m_pLast->pParent, MakeElt(strLabel, strKey, html));
}

QVector<CRefContextElt const*> CRefContext::Leading(int n) const
{
    QVector<CRefContextElt const*> elts(size());
    int i = elts.size();
    // The chain runs from the inside out, so the slots fill from the back. Afterwards the first n
    // remain: with size 3 and n 2, the two outer elements. A negative n gives none.
    for (SNode const* pNode = m_pLast.get(); pNode; pNode = pNode->pParent.get())
        elts[--i] = &pNode->elt;
    elts.resize(std::max(n, 0));
    return elts;
}

CRefContextElt CRefContext::at(int i) const
{
    SNode const* pNode = m_pLast.get();
    // Takes size()-1-i steps back from the last node, so i must be between 0 and size()-1.
    for (int n = size() - 1; n > i; --n)
        pNode = pNode->pParent.get();
    return pNode->elt.WithHtml();
}

QList<CRefContextElt> CRefContext::Elements() const
{
    QList<CRefContextElt> elts;
    for (CRefContextElt const* pElt : Leading(size()))
        elts.append(pElt->WithHtml());
    return elts;
}

void CRefContext::MakeDeferredHtml() const
{
    // Calling Html on each deferred element stores the result in the shared state. Copies read
    // later on other threads then find it already made.
    for (SNode const* pNode = m_pLast.get(); pNode; pNode = pNode->pParent.get())
        if (pNode->elt.m_pDeferred)
            pNode->elt.Html();
}

QString CRefContext::JoinedLabels(bool fOmitLast) const
{
    QString str;
    // fOmitLast drops the innermost element: "Record,Fact,Note" becomes "Record,Fact".
    for (CRefContextElt const* pElt : Leading(fOmitLast ? size() - 1 : size()))
    {
        if (!str.isEmpty())
            str += QLatin1Char(',');
        str += pElt->m_strLabel;
    }
    return str;
}

CRefContextElt CRefContext::Flatten(bool fOmitLast) const
{
    CRefContextElt elt;
    CCmnHtml const sep = CCmnHtml::FromHtml(", ");
    // Labels and keys are joined with ",", and the HTML with ", ". An element with empty HTML is
    // left out of the HTML only.
    for (CRefContextElt const* pElt : Leading(fOmitLast ? size() - 1 : size()))
    {
        CRefContextElt const& e = *pElt;
        if (!elt.m_strLabel.isEmpty())
            elt.m_strLabel += QLatin1Char(',');
        elt.m_strLabel += e.m_strLabel;
        if (!elt.m_strKey.isEmpty())
            elt.m_strKey += QLatin1Char(',');
        elt.m_strKey += e.m_strKey;
        CCmnHtml const html = e.Html();
        if (!html.IsEmpty())
        {
            if (!elt.m_html.IsEmpty())
                elt.m_html += sep;
            elt.m_html += html;
        }
    }
    return elt;
}

QList<CRefContextElt> GedSortAndMergeRefContextElts(QList<CRefContextElt> const& elts)
{
    QHash<QString, QPair<int, int>> seen; // label -> (summed count, first position)
    QStringList asLabels;
    // A first pass sums the counts per label and notes where each label first appears. For
    // example, B(1), A(2), B(3) gives A with a count of 2 and B with a count of 4, carrying the
    // first B's key and HTML.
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
    // QString compares by code units, so an upper-case "Zeta" sorts before "alpha".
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
