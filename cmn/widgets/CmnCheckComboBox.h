#pragma once

#include <QStyledItemDelegate>
#include <QVector>

#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxReadOnlyLineEdit.h"
#include "cmn/widgets/CmnListView.h"

class CCmnCheckComboBoxImplModel;
class CCmnCheckComboBoxImplView;

// A combo box whose list holds check boxes, so that several items can be
// chosen; the closed box shows the chosen items' texts. A special item stands
// for one exact set of items and is checked exactly when that set is.
class CCmnCheckComboBox : public CCmnComboBox
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBox(QWidget* pParent = nullptr);

    CCmnCheckComboBoxImplModel* Model() const { return m_pModel; }
    int AddNormalItem(QString const& strText, QString const& strLineEditText, QString const& strTooltip,
                      bool fChecked);
    int AddSeparatorItem();
    int AddSpecialItem(QString const& strText, QString const& strLineEditText, QVector<int> vecIndexes);
    void EndAddItems();

    void SetItemEnabled(int nIndex, bool fEnabled);
    void SetItemChecked(int nIndex, bool fChecked);
    bool IsItemChecked(int nIndex) const;
    void SetCheckedItems(QVector<int> const& vecIndexes);
    void CheckItems(QVector<int> const& vecIndexes);
    void UncheckItems(QVector<int> const& vecIndexes);
    QVector<int> NormalItemIndexes(bool fCheckedOnly, bool fIncludingDisabled) const;
    void UpdateLineEditText();

    QSize sizeHint() const override;

    bool m_fReady = false;      // no text updates while items are being added
    QString m_strSeparator = QStringLiteral(", ");

public slots:
    void Slot_clicked_View(QModelIndex const& index);

protected:
    virtual void OnNormalItemChanged(int nIndex, bool fChecked);
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

    bool IsNormal(int nIndex) const;
    bool IsSpecial(int nIndex) const;
    void SetCheckState(int nIndex, bool fChecked);
    void HoldTextBack();

private:
    CCmnCheckComboBoxImplModel* m_pModel;
    CCmnCheckComboBoxImplView* m_pView;
};

// The check combo box's line edit: a press opens the list.
class CCmnCheckComboBoxImplLineEdit : public CCmnComboBoxReadOnlyLineEdit
{
    Q_OBJECT
public:
    using CCmnComboBoxReadOnlyLineEdit::CCmnComboBoxReadOnlyLineEdit;
};

// The check combo box's list: a release on a check indicator toggles the item
// and leaves the list open; Space toggles the current item.
class CCmnCheckComboBoxImplView : public CCmnListView
{
    Q_OBJECT
public:
    using CCmnListView::CCmnListView;

    bool IsOnCheckIndicator(QPoint const& pt) const;
    bool HandleViewportEvent(QEvent* pEvent) { return viewportEvent(pEvent); }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};

// Draws an item whose text is "-" as a separator line.
class CCmnCheckComboBoxImplViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit CCmnCheckComboBoxImplViewDelegate(QComboBox* pComboBox)
        : QStyledItemDelegate(pComboBox), m_pComboBox(pComboBox) {}

    void paint(QPainter* pPainter, QStyleOptionViewItem const& option, QModelIndex const& index) const override;

    QComboBox* m_pComboBox;
};
