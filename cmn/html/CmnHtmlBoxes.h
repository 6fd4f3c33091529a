#pragma once

// The connector lines of the HTML charts: thin filled divs placed absolutely,
// in em, inside the chart's container. Each connector is a row of horizontal
// and vertical segments that run a line's thickness into the boxes they join
// and past each other, so that corners close without gaps.

#include "cmn/html/CmnHtml.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

CCmnHtml H_AbsHorzLine(QSizeF const& area, QPointF const& topLeft, QString const& strColour, double dLength,
                       double dThickness);
CCmnHtml H_AbsVertLine(QSizeF const& area, QPointF const& topLeft, QString const& strColour, double dLength,
                       double dThickness);

// The child stands left of its parents, the first parent above the second.
CCmnHtml H_ChartLinesParentsToChild(QSizeF const& area, QRectF const& firstParent, QRectF const& secondParent,
                                    QRectF const& child, QString const& strColour, double dThickness,
                                    double dFraction, bool bWithChildStem);
// The spouses stand side by side, the child below them, centred under the couple.
CCmnHtml H_ChartLinesCoupleToChild(QSizeF const& area, QRectF const& firstSpouse, QRectF const& secondSpouse,
                                   QRectF const& child, QString const& strColour, double dThickness,
                                   double dFraction, bool bWithChildStem);
CCmnHtml H_ChartLinesCoupleToChildren(QSizeF const& area, QRectF const& firstSpouse, QRectF const& secondSpouse,
                                      QList<QRectF> const& children, QString const& strColour, double dThickness,
                                      double dBarFraction, double dChildrenBarFraction);
// The children stand right of the box.
CCmnHtml H_ChartLinesBoxRightToChildren(QSizeF const& area, QRectF const& box, QList<QRectF> const& children,
                                        QString const& strColour, double dThickness, double dFraction);
// The children stand below the box and to its right.
CCmnHtml H_ChartLinesBoxBottomToChildren(QSizeF const& area, QRectF const& box, QList<QRectF> const& children,
                                         QString const& strColour, double dThickness, double dFraction);
