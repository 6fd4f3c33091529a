#pragma once

#include <Qt>

class QAbstractItemView;
class QLayout;
class QWidget;
class CCmnWidget;

// Sizing a view to its widest item, wrapping with a margin on one side, and
// sizing widgets in lines or characters of their own font.
void CmnFitViewWidthToItems(QAbstractItemView* pView);
CCmnWidget* CmnWrapLayoutWithMargin(QLayout* pLayout, Qt::AlignmentFlag side);
CCmnWidget* CmnWrapWidgetWithMargin(QWidget* pWidget, Qt::AlignmentFlag side);
void CmnSetFixedHeightInLines(QWidget* pWidget, int nLines);
void CmnSetMinimumHeightInLines(QWidget* pWidget, int nLines);
void CmnSetMinimumWidthInChars(QWidget* pWidget, int nChars);
