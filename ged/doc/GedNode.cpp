#include "ged/doc/GedNode.h"

#include "ged/doc/GedNodeList.h"

namespace {

void DeletePositions(QList<QList<int>*>& apPositions)
{
    qDeleteAll(apPositions);
    apPositions.clear();
}

} // namespace

CGedNode::CGedNode()
    : m_fExpected(false)
    , m_fNonStandard(false)
{
}

CGedNode::CGedNode(QString const& strTag)
    : m_strTag(strTag)
    , m_fExpected(false)
    , m_fNonStandard(false)
{
}

CGedNode::~CGedNode()
{
    qDeleteAll(m_apChildren);
    DeletePositions(m_apConcPositions);
    DeletePositions(m_apRawConcPositions);
}

void CGedNode::AppendValue(QString const& strText, bool fConc)
{
    if (!fConc) {
        m_asValue.append(strText);
        if (!m_apConcPositions.isEmpty())
            m_apConcPositions.append(nullptr);
        return;
    }
    if (m_asValue.isEmpty())
        m_asValue.append(QString());
    while (m_apConcPositions.size() < m_asValue.size())
        m_apConcPositions.append(nullptr);
    QList<int>*& pPositions = m_apConcPositions.last();
    if (!pPositions)
        pPositions = new QList<int>;
    pPositions->append(m_asValue.last().length());
    m_asValue.appendToLast(strText);
}

void CGedNode::KeepRawValue()
{
    m_asRawValue = m_asValue;
    DeletePositions(m_apRawConcPositions);
    // Own copies: re-decoding replaces the lists of the decoded value.
    for (QList<int> const* pPositions : qAsConst(m_apConcPositions))
        m_apRawConcPositions.append(pPositions ? new QList<int>(*pPositions) : nullptr);
    for (CGedNode* pChild : qAsConst(m_apChildren))
        pChild->KeepRawValue();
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
    return nLine >= 0 && nLine < m_apConcPositions.size() ? m_apConcPositions.at(nLine) : nullptr;
}

QList<int> const* CGedNode::RawConcPositions(int nLine) const
{
    return nLine >= 0 && nLine < m_apRawConcPositions.size() ? m_apRawConcPositions.at(nLine) : nullptr;
}
