/*
 * Searches and edits a list of node pointers it does not own, by tag. Tags are compared exactly,
 * so case matters. Each search scans in list order and the first match wins, while the taking
 * methods shrink the list as records claim their lines.
 */
#include "ged/doc/GedNodeList.h"

#include "ged/doc/GedNode.h"

#include <QSet>

CGedNode* CGedNodeList::Find(QString const& strTag) const
{
    for (CGedNode* pNode : *this)
        if (pNode->m_strTag == strTag)
            return pNode;
    return nullptr;
}

CGedNodeList CGedNodeList::FindAll(QString const& strTag) const
{
    CGedNodeList result;
    for (CGedNode* pNode : *this)
        if (pNode->m_strTag == strTag)
            result.append(pNode);
    return result;
}

CGedNodeList CGedNodeList::NodesWithTags(QStringList const& asTags) const
{
    CGedNodeList result;
    for (CGedNode* pNode : *this)
        if (asTags.contains(pNode->m_strTag))
            result.append(pNode);
    return result;
}

void CGedNodeList::Remove(CGedNode const* pNode)
{
    // indexOf takes the list's own pointer type; the node is only compared, never changed.
    int const i = indexOf(const_cast<CGedNode*>(pNode));
    if (i >= 0)
        removeAt(i);
}

CGedNode* CGedNodeList::Take(QString const& strTag)
{
    for (int i = 0; i < size(); ++i) {
        CGedNode* pNode = at(i);
        if (pNode->m_strTag == strTag) {
            removeAt(i);
            return pNode;
        }
    }
    return nullptr;
}

CGedNodeList CGedNodeList::TakeAll(QString const& strTag)
{
    CGedNodeList taken;
    CGedNodeList kept;
    // qAsConst keeps the range loop from detaching the list's shared data, which may be replaced
    // just after.
    for (CGedNode* pNode : qAsConst(*this))
        (pNode->m_strTag == strTag ? taken : kept).append(pNode);
    // With nothing taken the list is left untouched rather than reassigned.
    if (!taken.isEmpty())
        *this = kept;
    return taken;
}

void CGedNodeList::RemoveAll(QList<CGedNode*> const& apNodes)
{
    if (apNodes.isEmpty())
        return;
    // With one node only its first entry goes; with several, the set drops every entry equal to
    // any of them, so a node listed twice loses both.
    if (apNodes.size() == 1) {
        Remove(apNodes.first());
        return;
    }
    QSet<CGedNode*> const setRemove(apNodes.begin(), apNodes.end());
    CGedNodeList kept;
    for (CGedNode* pNode : qAsConst(*this))
        if (!setRemove.contains(pNode))
            kept.append(pNode);
    *this = kept;
}

QStringList CGedNodeList::Values() const
{
    QStringList asResult;
    asResult.reserve(size());
    for (CGedNode* pNode : *this)
        asResult.append(pNode->Value());
    return asResult;
}
