/*
 * Supplies the shared behaviour of the popup grid an item button opens. Setup fills reusable
 * selector cells and labels from the collection for the current value and lays them out. showEvent
 * focuses the marked cell, keyPressEvent moves focus with the arrows and picks with Space or
 * Enter, and DoItemSelected handles a click. m_mapGrid mirrors the layout by row and grid column,
 * with cells at even columns and labels at odd ones, and the keyboard code works from it alone.
 * The concrete popup creates the cells and emits the signals.
 */
#pragma once

#include <QGridLayout>
#include <QKeyEvent>
#include <QMap>
#include <QStyle>
#include <QVector>

#include <cmath>

#include "cmn/widgets/CmnFrame.h"
#include "cmn/widgets/CmnItemCollection.h"
#include "cmn/widgets/CmnItemPopupCustomSelector.h"
#include "cmn/widgets/CmnItemPopupItemSelector.h"
#include "cmn/widgets/CmnLabel.h"

// The popup grid of an item button: a cell and a name per item, an optional
// first cell for the empty value, an "Other" cell for a value the collection
// lacks, and an optional "More" cell. The concrete popup declares the signals.
template <typename T>
class TCmnItemPopup : public CCmnFrame
{
public:
    // Qt::Popup makes the frame a top-level popup window rather than a child of the button.
    TCmnItemPopup(TCmnItemCollection<T>* pCollection, QString const& strNullLabel, QWidget* pParent)
        : CCmnFrame(pParent, Qt::Popup), m_pCollection(pCollection), m_strNullLabel(strNullLabel)
    {
        setFrameStyle(QFrame::StyledPanel);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }

    virtual bool IsValueValid(T const& value) const = 0;
    virtual TCmnItemPopupItemSelector<T>* CreateSelector(TCmnItemCollection<T>* pCollection) = 0;
    virtual CCmnItemPopupCustomSelector* CreateCustomSelector() = 0;
    virtual void EmitSelectedValue() = 0;
    virtual void EmitHid() = 0;

    void Setup(T const& value, QStyle* pStyle);
    void DoItemSelected();

    // The widget at a grid position; null where there is none.
    QWidget* GridWidget(int nRow, int nColumn) const { return m_mapGrid.value(nRow).value(nColumn); }
    TCmnItemPopupItemSelector<T>* Selector(QWidget* pWidget) const
    {
        return dynamic_cast<TCmnItemPopupItemSelector<T>*>(pWidget);
    }

    TCmnItemCollection<T>* m_pCollection;
    QString m_strNullLabel;
    CCmnItemPopupCustomSelector* m_pCustomSelector = nullptr;
    CCmnLabel* m_pCustomLabel = nullptr;
    QMap<int, QMap<int, QWidget*> > m_mapGrid;
    QVector<TCmnItemPopupItemSelector<T>*> m_vecSelectors;
    QVector<CCmnLabel*> m_vecLabels;
    QGridLayout* m_pGridLayout = nullptr;
    T m_value = T();
    int m_nColumnCount = 0;     // grid columns: twice the cells to a row

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override
    {
        if (!rect().contains(pEvent->pos()))
            hide();
    }
    void keyPressEvent(QKeyEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    // Every hide, whether by a pick, Escape or an outside release, is reported through EmitHid.
    void hideEvent(QHideEvent* pEvent) override
    {
        setFocus(Qt::OtherFocusReason);
        EmitHid();
        CCmnFrame::hideEvent(pEvent);
    }

private:
    // Each cell takes two grid columns, the selector at 2 * nCell and its name at 2 * nCell + 1,
    // in both the layout and m_mapGrid.
    void Place(QWidget* pCell, QWidget* pLabel, int nRow, int nCell)
    {
        m_pGridLayout->addWidget(pCell, nRow, 2 * nCell);
        m_pGridLayout->addWidget(pLabel, nRow, 2 * nCell + 1);
        m_mapGrid[nRow][2 * nCell] = pCell;
        m_mapGrid[nRow][2 * nCell + 1] = pLabel;
        pCell->show();
        pLabel->show();
    }
};

template <typename T>
void TCmnItemPopup<T>::Setup(T const& value, QStyle* pStyle)
{
    // Without a null label an invalid value cannot be shown, so the popup marks the collection's
    // default instead.
    m_value = value;
    if (!IsValueValid(m_value) && m_strNullLabel.isEmpty())
        m_value = m_pCollection->m_defaultValue;

    bool const fNull = !m_strNullLabel.isEmpty();
    int const nNamed = m_pCollection->m_listNamedItems.size();
    int const nCustom = m_pCollection->m_listCustomItems.size();
    // An "Other" cell appears only for a valid value the collection lacks, such as one that
    // SetValue did not add because m_fNoCustomItems is set.
    bool const fOther = IsValueValid(m_value) && !m_pCollection->HasItem(m_value);
    int const n = (fNull ? 1 : 0) + nNamed + nCustom + (fOther ? 1 : 0);
    bool const fMore = !m_pCollection->m_fNoCustomItems;

    int nPerRow = m_pCollection->m_nColumns;
    if (nPerRow < 1) {
        int const m = n + (fMore ? 1 : 0);
        // Otherwise the count is half of the rounded-up square root. Nine items plus a More cell
        // give m = 10, ceil(sqrt 10) = 4, so 2 cells per row and 4 grid columns. m = 1 gives 0,
        // which is raised to 1 below.
        nPerRow = int(std::ceil(std::sqrt(float(m))) * 0.5);
    }
    nPerRow = qMax(1, nPerRow);
    m_nColumnCount = 2 * nPerRow;

    int const s = pStyle->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    // Selectors and labels are only ever added, so a later Setup with fewer items reuses them and
    // hides the rest.
    while (m_vecSelectors.size() < n) {
        TCmnItemPopupItemSelector<T>* pCell = CreateSelector(m_pCollection);
        pCell->setFixedSize(s, s);
        m_vecSelectors.append(pCell);
        m_vecLabels.append(new CCmnLabel(this));
    }

    // Only the first cell equal to the value is marked, which matters when the null cell's T()
    // also equals a named item.
    bool fMarked = false;
    for (int i = 0; i < n; ++i) {
        int const k = fNull ? i - 1 : i;
        TCmnItemPopupItemSelector<T>* pCell = m_vecSelectors.at(i);
        if (i == 0 && fNull) {
            pCell->m_value = T();
            pCell->m_strName = m_strNullLabel;
        } else if (k < nNamed) {
            pCell->m_value = m_pCollection->m_listNamedItems.at(k).first;
            pCell->m_strName = m_pCollection->m_listNamedItems.at(k).second;
        } else if (k < nNamed + nCustom) {
            pCell->m_value = m_pCollection->m_listCustomItems.at(k - nNamed);
            pCell->m_strName = m_pCollection->CustomItemName(k - nNamed);
        } else {
            pCell->m_value = m_value;
            pCell->m_strName = QStringLiteral("Other");
        }
        pCell->setToolTip(pCell->m_strName);
        m_vecLabels.at(i)->setText(QStringLiteral("  ") + pCell->m_strName + QStringLiteral("   "));
        pCell->m_fSelected = !fMarked && pCell->m_value == m_value;
        fMarked = fMarked || pCell->m_fSelected;
        pCell->update();
    }

    // The More cell is made once and kept; it is hidden when a later Setup finds custom items
    // forbidden.
    if (fMore && !m_pCustomSelector) {
        m_pCustomSelector = CreateCustomSelector();
        m_pCustomSelector->setFixedSize(s, s);
        m_pCustomSelector->setFrameRect(QRect(2, 2, s - 4, s - 4));
        m_pCustomLabel = new CCmnLabel(QStringLiteral("  More   "), this);
    }

    // A widget holds one layout, so the old grid is deleted before a new one is made on this
    // widget. Deleting a layout leaves its widgets alive, and Place adds them to the new grid.
    delete m_pGridLayout;
    m_pGridLayout = new QGridLayout(this);
    m_pGridLayout->setContentsMargins(1, 1, 1, 1);
    m_pGridLayout->setSpacing(0);
    m_mapGrid.clear();

    int nRow = 0;
    int nCell = 0;
    auto advance = [&]() {
        if (++nCell == nPerRow) {
            ++nRow;
            nCell = 0;
        }
    };
    for (int i = 0; i < n; ++i) {
        Place(m_vecSelectors.at(i), m_vecLabels.at(i), nRow, nCell);
        advance();
    }
    // Cells left from a larger grid stay out of sight.
    for (int i = n; i < m_vecSelectors.size(); ++i) {
        m_vecSelectors.at(i)->hide();
        m_vecLabels.at(i)->hide();
    }
    if (m_pCustomSelector) {
        if (fMore) {
            // More takes the position after the last item, which is a new row when the last row is
            // full.
            Place(m_pCustomSelector, m_pCustomLabel, nRow, nCell);
        } else {
            m_pCustomSelector->hide();
            m_pCustomLabel->hide();
        }
    }
    updateGeometry();
}

// Runs from a selector's signal: sender() gives the clicked cell, every other selector is
// unmarked, and the clicked cell's value becomes m_value and is emitted. Called from any other
// sender, it only hides the popup.
template <typename T>
void TCmnItemPopup<T>::DoItemSelected()
{
    TCmnItemPopupItemSelector<T>* pSender = dynamic_cast<TCmnItemPopupItemSelector<T>*>(sender());
    if (m_pGridLayout) {
        for (int i = 0; i < m_pGridLayout->count(); ++i) {
            TCmnItemPopupItemSelector<T>* pCell = Selector(m_pGridLayout->itemAt(i)->widget());
            if (pCell && pCell != pSender) {
                pCell->m_fSelected = false;
                pCell->update();
            }
        }
    }
    if (pSender) {
        m_value = pSender->m_value;
        EmitSelectedValue();
    }
    hide();
}

// Scans column by column, and row by row within each column, for the marked cell and focuses it.
// With no cell marked, the top-left widget gets focus; with an empty grid, the popup itself does.
template <typename T>
void TCmnItemPopup<T>::showEvent(QShowEvent* pEvent)
{
    CCmnFrame::showEvent(pEvent);
    for (int x = 0; x < m_nColumnCount; x += 2) {
        for (auto it = m_mapGrid.cbegin(); it != m_mapGrid.cend(); ++it) {
            TCmnItemPopupItemSelector<T>* pCell = Selector(it.value().value(x));
            if (pCell && pCell->m_fSelected) {
                pCell->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    if (QWidget* pFirst = GridWidget(0, 0))
        pFirst->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

// Finds the focused widget among the even grid columns, defaulting to row 0 and column 0, moves
// that position by the key, and focuses the widget found there. Rows before the last are always
// full, so Left and Up need no existence checks.
template <typename T>
void TCmnItemPopup<T>::keyPressEvent(QKeyEvent* pEvent)
{
    int const R = m_mapGrid.size();
    int const C = m_nColumnCount;
    int r = 0;
    int x = 0;
    bool fFound = false;
    for (auto it = m_mapGrid.cbegin(); it != m_mapGrid.cend() && !fFound; ++it) {
        for (int j = 0; j < C; j += 2) {
            QWidget* pWidget = it.value().value(j);
            if (pWidget && pWidget->hasFocus()) {
                r = it.key();
                x = j;
                fFound = true;
                break;
            }
        }
    }

    switch (pEvent->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Only item selectors are picked here; the More cell acts on these keys itself and does
        // not pass them on.
        if (TCmnItemPopupItemSelector<T>* pCell = Selector(GridWidget(r, x))) {
            m_value = pCell->m_value;
            EmitSelectedValue();
            hide();
        }
        break;
    case Qt::Key_Escape:
        hide();
        break;
    case Qt::Key_Left:
        if (x >= 2) {
            x -= 2;
        } else if (r > 0) {
            --r;
            x = C - 2;
        }
        break;
    case Qt::Key_Up:
        // On the top row, Up jumps to the first cell.
        if (r < 1)
            x = 0;
        else
            --r;
        break;
    case Qt::Key_Right:
        // At the end of a row, or at the last cell of a short last row, Right moves to the first
        // cell of the next row when there is one.
        if (x < C - 2 && GridWidget(r, x + 2)) {
            x += 2;
        } else if (r < R - 1) {
            ++r;
            x = 0;
        }
        break;
    case Qt::Key_Down:
        // When the next row is shorter, focus goes to its last cell. With C 6 and the next row
        // holding cells at columns 0 and 2, Down from column 4 lands on column 2.
        if (r < R - 1) {
            if (GridWidget(r + 1, x)) {
                ++r;
            } else {
                int j = 0;
                while (j < C - 2 && GridWidget(r + 1, j + 2))
                    j += 2;
                if (j < C - 2) {
                    ++r;
                    x = j;
                }
            }
        }
        break;
    default:
        // Ignored keys propagate to the parent widget.
        pEvent->ignore();
        break;
    }
    if (QWidget* pTarget = GridWidget(r, x))
        pTarget->setFocus(Qt::OtherFocusReason);
}
