#pragma once

#include "ged/doc/GedValueLines.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGedNodeList;

// One GEDCOM line with its continuation text and its subordinate lines. The
// document owns the tree; records and structures only point into it.
class CGedNode
{
public:
    CGedNode();
    explicit CGedNode(QString const& strTag);
    ~CGedNode();

    // Adds the text of the line itself or of a CONT line as a new value line,
    // or joins the text of a CONC line to the last value line.
    void AppendValue(QString const& strText, bool fConc);
    // Copies the value lines and CONC positions into the raw fields, for the
    // whole subtree; done once, before the values are re-decoded.
    void KeepRawValue();

    CGedNode* FindChild(QString const& strTag) const;
    QList<CGedNode*> FindChildren(QString const& strTag) const;
    CGedNodeList Children() const;
    QStringList ChildValues(QString const& strTag) const;
    QStringList ChildValuesTrimmed(QString const& strTag) const;
    QList<CGedNode*> ChildrenWithTags(QStringList const& asTags) const;

    // Value line 0 trimmed at both ends; empty when the node has no value.
    QString Value() const;
    // Where each CONC piece of a value line begins, or null when none was joined.
    QList<int> const* ConcPositions(int nLine) const;
    QList<int> const* RawConcPositions(int nLine) const;

    QString m_strTag;   // upper case, shared between all nodes with the same tag
    QString m_strXref;  // without the at-signs
    CGedValueLines m_asValue;
    // One entry per value line once any line has a CONC piece; empty before
    // that, which stands for all null. Owned.
    QList<QList<int>*> m_apConcPositions;
    // The value as parsed, before re-decoding; for a file read as 8-bit text
    // each character is one byte of the file.
    CGedValueLines m_asRawValue;
    QList<QList<int>*> m_apRawConcPositions;
    QList<CGedNode*> m_apChildren;  // owned, in file order
    bool m_fExpected;               // the model understood this line
    bool m_fNonStandard;            // the tag, or an ancestor's, is not a GEDCOM 5.5 tag

private:
    Q_DISABLE_COPY(CGedNode)
};
