#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class CGedNode;

// A working list of nodes that records and structures take their lines from;
// what is left after building are the lines they did not understand. Never
// owns the nodes.
class CGedNodeList : public QList<CGedNode*>
{
public:
    CGedNodeList() = default;
    CGedNodeList(QList<CGedNode*> const& apNodes) : QList<CGedNode*>(apNodes) {}

    CGedNode* Find(QString const& strTag) const;
    CGedNodeList FindAll(QString const& strTag) const;
    // The nodes whose tag is any of the tags, in list order, each once.
    CGedNodeList NodesWithTags(QStringList const& asTags) const;
    // Removes the first entry that is this node; nothing when there is none.
    void Remove(CGedNode const* pNode);
    // Finds the first node with the tag and removes it from the list.
    CGedNode* Take(QString const& strTag);
    // Removes every node with the tag in one pass and returns them in order.
    CGedNodeList TakeAll(QString const& strTag);
    // Removes every node that is in the other list, in one pass.
    void RemoveAll(QList<CGedNode*> const& apNodes);
    // The trimmed value line 0 of every node, in order.
    QStringList Values() const;
};
