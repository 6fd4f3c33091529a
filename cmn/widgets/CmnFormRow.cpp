/*
 * Places form rows in a grid, each row a caption plus one field widget or a layout. Full-width
 * rows come first and span every column. The other rows are split into side-by-side column groups,
 * each taking a caption column and a field column. The last row of each group reaches down to the
 * bottom of the tallest group, and the field columns share the extra width. A caption's buddy is
 * the field or the layout's first widget, and what's-this help goes to the fields when the host
 * has a help page.
 */
#include "cmn/widgets/CmnFormRow.h"

#include <QBoxLayout>

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnSpinBox.h"

CCmnFormRow::CCmnFormRow(QString const& strLabel, QWidget* pWidget)
    : m_strLabel(strLabel), m_pWidget(pWidget)
{
}

CCmnFormRow::CCmnFormRow(QString const& strLabel, QLayout* pLayout)
    : m_strLabel(strLabel), m_pLayout(pLayout)
{
}

QWidget* CCmnFormRow::FieldWidget() const
{
    // The first set pointer in this order wins, so a row holding both a line edit and a plain
    // widget reports the line edit.
    QWidget* const apWidgets[] = {m_pLineEdit, m_pComboBox, m_pCheckBox, m_pSpinBox, m_pDoubleSpinBox,
                                  m_pPushButton, m_pGrowingWidget, m_pLabel, m_pWidget};
    for (QWidget* pWidget : apWidgets)
        if (pWidget)
            return pWidget;
    return nullptr;
}

QWidget* CCmnFormRow::BuddyWidget() const
{
    // A layout row's buddy is its first widget, so the caption's shortcut focuses that widget.
    if (m_pLayout) {
        QList<QWidget*> const listWidgets = CmnLayoutWidgets(m_pLayout);
        return listWidgets.isEmpty() ? nullptr : listWidgets.first();
    }
    return FieldWidget();
}

CCmnLabel* CmnCreateFormRowLabel(QString const& strText, bool fHeading)
{
    // A colon is appended to the text; headings are bold and, below, get no buddy.
    CCmnHtml html = CCmnHtml::FromText(strText + QLatin1Char(':'));
    if (fHeading)
        html = H_b(html);
    CCmnLabel* pLabel = new CCmnLabel(html.m_strHtml);
    pLabel->setTextFormat(Qt::RichText);
    return pLabel;
}

void CmnAddFormRowToGridLayout(CCmnFormRow const& row, CCmnGridLayoutEx* pGrid, CCmnTabOrDialogOrPanelOrPageMixin* pHost,
                               int nRow, int nColumn, int nRowSpan, int nColumnSpan, bool fLastInColumn)
{
    CCmnLabel* pCaption = nullptr;
    if (row.m_fHasLabel) {
        pCaption = CmnCreateFormRowLabel(row.m_strLabel, row.m_fHeading);
        if (!row.m_fHeading) {
            if (QWidget* pBuddy = row.BuddyWidget())
                pCaption->setBuddy(pBuddy);
        }
    }
    // The bottom row of a column gets a stretch under its field so the field stays at the top,
    // unless the row's growing widget is meant to take that space.
    bool const fTrailingStretch = fLastInColumn && !row.m_pGrowingWidget;
    QWidget* const pField = row.FieldWidget();
    CCmnWidgetOrLayoutOrLayoutHint const field = row.m_pLayout ? CCmnWidgetOrLayoutOrLayoutHint(row.m_pLayout)
                                                               : CCmnWidgetOrLayoutOrLayoutHint(pField);
    int const nStackFlags = ECmnBoxLayoutFlag_Vertical | ECmnBoxLayoutFlag_NoMargins
                          | (fTrailingStretch ? ECmnBoxLayoutFlag_TrailingStretch : 0);

    // With the caption above, caption and field are stacked in one cell spanning the whole area.
    // Otherwise the caption takes the first column, top-aligned, and the field takes the rest of
    // the span.
    if (row.m_fLabelAbove) {
        pGrid->AddLayout(CmnCreateBoxLayout(nStackFlags, pCaption, field), nRow, nColumn, nRowSpan, nColumnSpan);
    } else {
        pGrid->AddWidget(pCaption, nRow, nColumn, 1, 1, Qt::AlignTop);
        // The stretch needs a wrapper layout; without it the row's own layout or widget is placed
        // directly.
        if (fTrailingStretch && !field.IsEmpty())
            pGrid->AddLayout(CmnCreateBoxLayout(nStackFlags, field), nRow, nColumn + 1, nRowSpan, nColumnSpan - 1);
        else if (row.m_pLayout)
            pGrid->AddLayout(row.m_pLayout, nRow, nColumn + 1, nRowSpan, nColumnSpan - 1);
        else
            pGrid->AddWidget(pField, nRow, nColumn + 1, nRowSpan, nColumnSpan - 1);
    }

    // The caption gets no help of its own.
    if (pHost && !pHost->m_strHelpPage.isEmpty() && !row.m_strWhatsThisKey.isEmpty()) {
        // Help goes to every widget of a layout row, otherwise to the field alone.
        QList<QWidget*> const listWidgets = row.m_pLayout ? CmnLayoutWidgets(row.m_pLayout) : QList<QWidget*>{pField};
        for (QWidget* pWidget : listWidgets)
            pHost->SetWhatsThis(pWidget, row.m_strWhatsThisKey);
    }
}

CCmnGridLayoutEx* CmnCreateFormGridLayout(CCmnTabOrDialogOrPanelOrPageMixin* pHost,
                                          QList<CCmnFormRow> const& listFullWidthRows,
                                          QList<CCmnFormRow> const& listColumnRows)
{
    CCmnGridLayoutEx* pGrid = new CCmnGridLayoutEx;

    // Column groups: a row after the first with the new-column flag opens one.
    QList<QList<int> > listGroups;
    // With flags on rows 2 and 4 of rows 0 to 5, the groups are {0,1}, {2,3} and {4,5}. A flag on
    // row 0 opens no extra group.
    for (int i = 0; i < listColumnRows.size(); ++i) {
        if (i == 0 || listColumnRows.at(i).m_fNewColumn)
            listGroups.append(QList<int>());
        listGroups.last().append(i);
    }
    int const G = listGroups.size();

    int nRow = 0;
    for (CCmnFormRow const& row : listFullWidthRows) {
        // Full-width rows span both columns of every group, and they end in a stretch only when no
        // column rows follow them.
        CmnAddFormRowToGridLayout(row, pGrid, pHost, nRow, 0, row.RowCount(), 2 * G, listColumnRows.isEmpty());
        nRow += row.RowCount();
    }

    // H becomes the height, in grid rows, of the tallest group.
    int H = 0;
    for (QList<int> const& listGroup : qAsConst(listGroups)) {
        int nHeight = 0;
        for (int i : listGroup)
            nHeight += listColumnRows.at(i).RowCount();
        H = qMax(H, nHeight);
    }
    for (int g = 0; g < G; ++g) {
        QList<int> const& listGroup = listGroups.at(g);
        int nHeight = 0;
        for (int i : listGroup)
            nHeight += listColumnRows.at(i).RowCount();
        int nGroupRow = nRow;
        for (int k = 0; k < listGroup.size(); ++k) {
            CCmnFormRow const& row = listColumnRows.at(listGroup.at(k));
            bool const fLast = k == listGroup.size() - 1;
            // The last row of a group reaches down to the common last row.
            int const nRowSpan = row.RowCount() + (fLast ? H - nHeight : 0);
            CmnAddFormRowToGridLayout(row, pGrid, pHost, nGroupRow, 2 * g, nRowSpan, 2, fLast);
            nGroupRow += row.RowCount();
        }
    }
    // Each field column, at an odd index, takes the extra width. With no groups, column 1, the
    // field column of full-width rows, still stretches.
    for (int g = 0; g < qMax(G, 1); ++g)
        pGrid->setColumnStretch(2 * g + 1, 1);
    return pGrid;
}
