#pragma once

#include <QString>

class CGedNode;
class CGedNodeList;

// The walk through which records and structures hand back their GEDCOM lines:
// the loader's marker notes which lines were understood, the GEDCOM writer
// writes them. Visitors are local objects, never deleted through this type.
class CGedNodeVisitor
{
public:
    // One line without its descendants; a non-empty value replaces the node's own.
    virtual void VisitNode(int nLevel, CGedNode const* pNode, QString const& strValue) = 0;
    // The line and all its descendants; the value replaces only the line's own.
    virtual void VisitNodeHierarchy(int nLevel, CGedNode const* pNode, QString const& strValue) = 0;
    // Lines a record or structure did not understand, each with its descendants.
    virtual void VisitUnexpectedNodes(int nLevel, CGedNodeList const& nodes) = 0;
    virtual void EndVisit(int nLevel) = 0;

    // Texts to write instead of a place, a personal name, a forename or a
    // surname; empty means no change, so callers pass the answer straight on
    // as the value of the visit.
    virtual QString AdjustPlacename(QString const& strPlace) const;
    virtual QString AdjustFullname(QString const& strName) const;
    virtual QString AdjustForename(QString const& strForename) const;
    virtual QString AdjustSurname(QString const& strSurname) const;
    // The value to write for HEAD.CHAR; empty means the value as read.
    virtual QString HeadCharParam() const;
    // Whether the VERS line below HEAD.CHAR is visited.
    virtual bool EmitHeadCharVers() const;
    // The character set to name where a header names none, at the place of
    // its CHAR line; empty: no line is added.
    virtual QString HeadCharWhenMissing() const;

protected:
    CGedNodeVisitor() = default;
    ~CGedNodeVisitor() = default;
    CGedNodeVisitor(CGedNodeVisitor const&) = default;
    CGedNodeVisitor& operator=(CGedNodeVisitor const&) = default;
};
