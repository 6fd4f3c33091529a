#include "ged/doc/GedNode.h"

#include "ged/doc/GedNodeList.h"

namespace {

void DeletePositions(QList<QList<int>*>& apPositions)
{
    qDeleteAll(apPositions);
    apPositions.clear();
}

QList<QList<int>*> CopyPositions(QList<QList<int>*> const& apPositions)
{
    QList<QList<int>*> apCopy;
    for (QList<int> const* pPositions : apPositions)
        apCopy.append(pPositions ? new QList<int>(*pPositions) : nullptr);
    return apCopy;
}

} // namespace

// What only some lines need. Positions: one entry per value line once any
// line has a CONC piece, none before; each entry owned.
struct CGedNode::CExtra
{
    GED_POOLED

    ~CExtra()
    {
        DeletePositions(apConc);
        DeletePositions(apRawConc);
    }

    QList<QList<int>*> apConc;
    bool fRaw = false;
    CGedValueLines asRaw;
    QList<QList<int>*> apRawConc;
};

CGedNode::CGedNode()
    : m_pExtra(nullptr)
    , m_fExpected(false)
    , m_fNonStandard(false)
    , m_fRawIsValue(false)
{
}

CGedNode::CGedNode(QString const& strTag)
    : m_strTag(strTag)
    , m_pExtra(nullptr)
    , m_fExpected(false)
    , m_fNonStandard(false)
    , m_fRawIsValue(false)
{
}

CGedNode::~CGedNode()
{
    qDeleteAll(m_apChildren);
    delete m_pExtra;
}

CGedNode::CExtra& CGedNode::Extra()
{
    if (!m_pExtra)
        m_pExtra = new CExtra;
    return *m_pExtra;
}

void CGedNode::DetachRaw()
{
    if (!m_fRawIsValue)
        return;
    m_fRawIsValue = false;
    CExtra& extra = Extra();
    extra.fRaw = true;
    extra.asRaw = m_asValue;
    DeletePositions(extra.apRawConc);
    extra.apRawConc = CopyPositions(extra.apConc);
}

void CGedNode::AppendValue(QString const& strText, bool fConc)
{
    DetachRaw();
    if (!fConc) {
        m_asValue.append(strText);
        if (m_pExtra && !m_pExtra->apConc.isEmpty())
            m_pExtra->apConc.append(nullptr);
        return;
    }
    if (m_asValue.isEmpty())
        m_asValue.append(QString());
    QList<QList<int>*>& apConc = Extra().apConc;
    while (apConc.size() < m_asValue.size())
        apConc.append(nullptr);
    QList<int>*& pPositions = apConc.last();
    if (!pPositions)
        pPositions = new QList<int>;
    pPositions->append(m_asValue.last().length());
    m_asValue.appendToLast(strText);
}

void CGedNode::KeepRawValue()
{
    if (m_pExtra && m_pExtra->fRaw) {
        m_pExtra->fRaw = false;
        m_pExtra->asRaw.clear();
        DeletePositions(m_pExtra->apRawConc);
    }
    m_fRawIsValue = true;
    for (CGedNode* pChild : qAsConst(m_apChildren))
        pChild->KeepRawValue();
}

void CGedNode::SetValueLine(int nLine, QString const& strText, QList<int> const* pPositions)
{
    DetachRaw();
    m_asValue.replace(nLine, strText);
    if (!pPositions && (!m_pExtra || nLine >= m_pExtra->apConc.size()))
        return;
    QList<QList<int>*>& apConc = Extra().apConc;
    while (apConc.size() < m_asValue.size())
        apConc.append(nullptr);
    delete apConc[nLine];
    apConc[nLine] = pPositions ? new QList<int>(*pPositions) : nullptr;
}

CGedNode* CGedNode::FindChild(QString const& strTag) const
{
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            return pChild;
    return nullptr;
}

QList<CGedNode*> CGedNode::FindChildren(QString const& strTag) const
{
    QList<CGedNode*> apResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            apResult.append(pChild);
    return apResult;
}

CGedNodeList CGedNode::Children() const
{
    return CGedNodeList(m_apChildren);
}

QStringList CGedNode::ChildValues(QString const& strTag) const
{
    QStringList asResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            asResult.append(pChild->m_asValue.value(0));
    return asResult;
}

QStringList CGedNode::ChildValuesTrimmed(QString const& strTag) const
{
    QStringList asResult;
    for (CGedNode* pChild : m_apChildren)
        if (pChild->m_strTag == strTag)
            asResult.append(pChild->Value());
    return asResult;
}

QList<CGedNode*> CGedNode::ChildrenWithTags(QStringList const& asTags) const
{
    return Children().NodesWithTags(asTags);
}

QString CGedNode::Value() const
{
    return m_asValue.isEmpty() ? QString() : m_asValue.first().trimmed();
}

QList<int> const* CGedNode::ConcPositions(int nLine) const
{
    return m_pExtra && nLine >= 0 && nLine < m_pExtra->apConc.size() ? m_pExtra->apConc.at(nLine) : nullptr;
}

CGedValueLines const& CGedNode::RawValue() const
{
    static CGedValueLines const s_none;
    if (m_pExtra && m_pExtra->fRaw)
        return m_pExtra->asRaw;
    return m_fRawIsValue ? m_asValue : s_none;
}

QList<int> const* CGedNode::RawConcPositions(int nLine) const
{
    if (m_pExtra && m_pExtra->fRaw)
        return nLine >= 0 && nLine < m_pExtra->apRawConc.size() ? m_pExtra->apRawConc.at(nLine) : nullptr;
    return m_fRawIsValue ? ConcPositions(nLine) : nullptr;
}
