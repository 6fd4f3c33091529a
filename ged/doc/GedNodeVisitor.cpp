/*
 * Default answers for visitors that change nothing: every adjustment and HEAD.CHAR text is empty,
 * meaning no change and no added line, and the VERS line is still visited.
 */
#include "ged/doc/GedNodeVisitor.h"

QString CGedNodeVisitor::AdjustPlacename(QString const&) const
{
    return QString();
}

QString CGedNodeVisitor::AdjustFullname(QString const&) const
{
    return QString();
}

QString CGedNodeVisitor::AdjustForename(QString const&) const
{
    return QString();
}

QString CGedNodeVisitor::AdjustSurname(QString const&) const
{
    return QString();
}

QString CGedNodeVisitor::HeadCharParam() const
{
    return QString();
}

bool CGedNodeVisitor::EmitHeadCharVers() const
{
    return true;
}

QString CGedNodeVisitor::HeadCharWhenMissing() const
{
    return QString();
}
