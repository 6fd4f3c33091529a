#pragma once

#include <QList>
#include <QString>

class QLayout;
class QWidget;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnDoubleSpinBox;
class CCmnLineEdit;
class CCmnPushButton;
class CCmnSpinBox;
class CCmnLabel;
class CCmnGridLayoutEx;
class CCmnTabOrDialogOrPanelOrPageMixin;

// One labelled row of the form builder. A row carries a layout or one
// control; the control pointers are looked at in a fixed order.
class CCmnFormRow
{
public:
    CCmnFormRow() = default;
    CCmnFormRow(QString const& strLabel, QWidget* pWidget);
    CCmnFormRow(QString const& strLabel, QLayout* pLayout);

    // Grid rows taken, counting a caption stacked above the field.
    int RowCount() const { return m_nRowCount + ((m_fHasLabel && m_fLabelAbove) ? 1 : 0); }
    // The row's control: the first pointer set, in the builder's order; null
    // when none is (a row with a layout uses the layout instead).
    QWidget* FieldWidget() const;
    // The caption's buddy: the first widget of the layout, else the control.
    QWidget* BuddyWidget() const;

    bool m_fHeading = false;            // bold caption without buddy
    QString m_strLabel;
    bool m_fHasLabel = true;
    QString m_strWhatsThisKey;
    CCmnLineEdit* m_pLineEdit = nullptr;
    CCmnComboBox* m_pComboBox = nullptr;
    CCmnCheckBox* m_pCheckBox = nullptr;
    CCmnSpinBox* m_pSpinBox = nullptr;
    CCmnDoubleSpinBox* m_pDoubleSpinBox = nullptr;
    CCmnPushButton* m_pPushButton = nullptr;
    CCmnLabel* m_pLabel = nullptr;
    QLayout* m_pLayout = nullptr;
    QWidget* m_pGrowingWidget = nullptr;  // takes spare height: no stretch under it
    QWidget* m_pWidget = nullptr;
    bool m_fNewColumn = false;
    int m_nRowCount = 1;
    bool m_fLabelAbove = false;
};

// A grid of labelled rows: the full-width rows first, then the column rows in
// side-by-side column groups (a row with the new-column flag opens a group).
CCmnGridLayoutEx* CmnCreateFormGridLayout(CCmnTabOrDialogOrPanelOrPageMixin* pHost,
                                          QList<CCmnFormRow> const& listFullWidthRows,
                                          QList<CCmnFormRow> const& listColumnRows);
void CmnAddFormRowToGridLayout(CCmnFormRow const& row, CCmnGridLayoutEx* pGrid,
                               CCmnTabOrDialogOrPanelOrPageMixin* pHost, int nRow, int nColumn, int nRowSpan,
                               int nColumnSpan, bool fLastInColumn);
// The caption: the text and ":", bold for a heading.
CCmnLabel* CmnCreateFormRowLabel(QString const& strText, bool fHeading);
