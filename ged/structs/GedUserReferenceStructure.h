/*
 * Declares the user reference read from a REFN line: the constructor takes its lines apart, Format
 * shows them, VisitNodeHierarchy hands them back in order, and CollectRefs does nothing.
 */
#pragma once

// A REFN line: a user reference number with its TYPE.

#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/structs/GedStructUtil.h"

class CFormatter;
class CRefContext;
class CRefsCollectParams;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedUserReferenceStructure
{
public:
    GED_POOLED

    explicit CGedUserReferenceStructure(CGedNode const& node);

    // The tag as read; multi-tag structure lists use it to pick an element's label.
    QString const& NodeTag() const { return m_strTag; }

    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    // A user reference holds no references.
    void CollectRefs(CGed const&, CRefContext const&, CRefsHelper*, CRefsCollectParams const&) const {}
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    QString m_strTag;
    // The child lines left after TYPE is taken; this list gives its storage back when it ends up
    // empty.
    CGedNodeList m_nodes;
    QString m_strValue;
    // Null when the line has no TYPE.
    TGedHeldText m_pType;
};
