#pragma once

#include <QList>
#include <QString>

#include "cmn/widgets/CmnWidgetOrLayout.h"

class QBoxLayout;
class QLayout;
class QWidget;
class CCmnGroupBox;

// Flag word of the box builders (or-ed values).
enum ECmnBoxLayoutFlag {
    ECmnBoxLayoutFlag_Horizontal = 1,
    ECmnBoxLayoutFlag_Vertical = 2,
    ECmnBoxLayoutFlag_TrailingStretch = 4,
    ECmnBoxLayoutFlag_NoMargins = 8,
    ECmnBoxLayoutFlag_Filler = 16
};

// Box layouts made in one call. A new layout has no parent and belongs to
// the caller. Empty items are skipped; a hint item gives the stretch and
// alignment of the item after it.
QBoxLayout* CmnCreateBoxLayout(int nFlags, CCmnWidgetOrLayoutOrLayoutHint const& item1 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item2 = {},
                               CCmnWidgetOrLayoutOrLayoutHint const& item3 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item4 = {},
                               CCmnWidgetOrLayoutOrLayoutHint const& item5 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item6 = {},
                               CCmnWidgetOrLayoutOrLayoutHint const& item7 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item8 = {});
QBoxLayout* CmnCreateBoxLayoutFromWidgets(int nFlags, QList<QWidget*> const& listWidgets);
QBoxLayout* CmnCreateBoxLayoutFromWidgetsOrLayouts(int nFlags, QList<CCmnWidgetOrLayout> const& listItems);
QBoxLayout* CmnCreateBoxLayoutFromHintedItems(int nFlags, QList<CCmnWidgetOrLayoutOrLayoutHint> const& listItems);

void CmnAddToBoxLayout(QBoxLayout* pBox, CCmnWidgetOrLayoutOrLayoutHint const& item1 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item2 = {},
                       CCmnWidgetOrLayoutOrLayoutHint const& item3 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item4 = {},
                       CCmnWidgetOrLayoutOrLayoutHint const& item5 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item6 = {},
                       CCmnWidgetOrLayoutOrLayoutHint const& item7 = {}, CCmnWidgetOrLayoutOrLayoutHint const& item8 = {});
void CmnAddWidgetsToBoxLayout(QBoxLayout* pBox, QList<QWidget*> const& listWidgets);
void CmnAddWidgetsOrLayoutsToBoxLayout(QBoxLayout* pBox, QList<CCmnWidgetOrLayout> const& listItems);
void CmnAddHintedItemsToBoxLayout(QBoxLayout* pBox, QList<CCmnWidgetOrLayoutOrLayoutHint> const& listItems);

QBoxLayout* CmnNewBoxLayoutForFlags(int nFlags);
void CmnFinishBoxLayout(int nFlags, QBoxLayout* pBox);

// A titled group box around the content; null (and no box) for empty content.
CCmnGroupBox* CmnCreateGroupBox(CCmnWidgetOrLayout const& content, QString const& strTitle, QWidget* pParent);

// Every widget of a layout in item order, nested layouts depth first.
void CmnAppendLayoutWidgets(QLayout* pLayout, QList<QWidget*>* pList);
QList<QWidget*> CmnLayoutWidgets(QLayout* pLayout);
