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

    // Nodes come from the pool: no per-line allocation overhead. A node made
    // by NewWithXref is larger; deletion finds its size by itself.
    static void* operator new(std::size_t nSize) { return GedPoolAllocate(nSize); }
    static void operator delete(void* p, std::size_t nSize);

    // A node for a line with a cross-reference before its tag. Few lines have
    // one, nearly all of them records, so only those nodes carry room for it.
    static CGedNode* NewWithXref(QString const& strTag, QString const& strXref);

    // The cross-reference, without the at-signs; null when the line has none.
    QString const& Xref() const;
    void SetXref(QString const& strXref);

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
    CGedValueLines RawValue() const;
    QList<int> const* RawConcPositions(int nLine) const;

    QString m_strTag;   // upper case, shared between all nodes with the same tag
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

    QString& XrefBeside() const { return *reinterpret_cast<QString*>(const_cast<CGedNode*>(this) + 1); }

    bool m_fRawIsValue : 1;  // the raw value is the value itself, unchanged since KeepRawValue
    bool m_fHasExtra : 1;
    bool m_fXrefBeside : 1;   // made by NewWithXref: the cross-reference follows the node
    bool m_fXrefInExtra : 1;  // a cross-reference set on any other node is an extra
    // The raw value is the UTF-8 of the single value line, one character per
    // byte: made again when asked for, not kept.
    bool m_fRawIsUtf8 : 1;
};
