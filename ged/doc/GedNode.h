#pragma once

#include "ged/doc/GedChildNodes.h"
#include "ged/doc/GedPool.h"
#include "ged/doc/GedValueLines.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>

class CGedNodeList;

// One GEDCOM line with its continuation text and its subordinate lines. The
// document owns the tree; records and structures only point into it. A file
// has millions of lines, so a node is kept small: what few lines need (CONC
// positions, a copy of the value as read) is kept aside, found by the node.
class CGedNode
{
public:
    CGedNode();
    explicit CGedNode(QString const& strTag);
    ~CGedNode();

    // Nodes come from the pool: no per-line allocation overhead.
    GED_POOLED

    // Adds the text of the line itself or of a CONT line as a new value line,
    // or joins the text of a CONC line to the last value line.
    void AppendValue(QString const& strText, bool fConc);
    // Keeps the value lines and CONC positions as they are now as the raw
    // value, for the whole subtree; done once, before values are re-decoded.
    void KeepRawValue();
    // Replaces a value line, with new CONC positions (null for none).
    void SetValueLine(int nLine, QString const& strText, QList<int> const* pPositions);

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
    // The value as parsed, before re-decoding: for a file read as 8-bit text
    // each character is one byte of the file. Empty before KeepRawValue.
    CGedValueLines const& RawValue() const;
    QList<int> const* RawConcPositions(int nLine) const;

    QString m_strTag;   // upper case, shared between all nodes with the same tag
    QString m_strXref;  // without the at-signs
    CGedChildNodes m_apChildren;  // owned, in file order
    // The flags below share the room the value leaves after its own fields.
    [[no_unique_address]] CGedValueLines m_asValue;

private:
    struct CExtra;

public:
    bool m_fExpected;     // the model understood this line
    bool m_fNonStandard;  // the tag, or an ancestor's, is not a GEDCOM 5.5 tag

private:
    Q_DISABLE_COPY(CGedNode)
    // The reader keeps each value as read as the raw value while it builds the tree.
    friend class CGedLineParser;

    // Few lines have extras; they are found by node, so that no line carries
    // a pointer for them.
    CExtra* FindExtra() const;
    CExtra& Extra();
    // Before the value changes, the raw value becomes a copy of its own.
    void DetachRaw();

    bool m_fRawIsValue;  // the raw value is the value itself, unchanged since KeepRawValue
    bool m_fHasExtra;
};
