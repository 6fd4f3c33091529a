/*
 * Turns a combo box into a multi-choice list with a read-only line edit that summarizes the
 * checked rows. The model keeps per-row flags, summary texts, tooltips and the index sets of
 * special rows; the view and delegate handle check clicks and draw separator rows. A special row
 * stands for a set of normal rows and shows checked exactly when that set is the checked set. Rows
 * are added with the Add methods, then EndAddItems turns on the summary; derived boxes react to
 * single-row changes through OnNormalItemChanged.
 */
#include "cmn/widgets/CmnCheckComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "cmn/widgets/CmnCheckComboBoxImplModel.h"

CCmnCheckComboBox::CCmnCheckComboBox(QWidget* pParent)
    : CCmnComboBox(pParent)
{
    setEditable(true);
    CCmnCheckComboBoxImplLineEdit* pEdit = new CCmnCheckComboBoxImplLineEdit(this);
    setLineEdit(pEdit);
    pEdit->setReadOnly(true);
    m_pModel = new CCmnCheckComboBoxImplModel(this);
    setModel(m_pModel);
    m_pView = new CCmnCheckComboBoxImplView(this);
    setView(m_pView);
    m_pView->setItemDelegate(new CCmnCheckComboBoxImplViewDelegate(this));
    // eventFilter acts only on viewport events; events of the view itself pass to the base filter.
    m_pView->installEventFilter(this);
    m_pView->viewport()->installEventFilter(this);
    setMinimumWidth(100);
    connect(m_pView, &QAbstractItemView::clicked, this, &CCmnCheckComboBox::Slot_clicked_View);
    // Choosing a row closes the list and would show that row's text instead of the summary.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnCheckComboBox::UpdateLineEditText);
}

bool CCmnCheckComboBox::IsNormal(int nIndex) const
{
    // A row with no model entry is neither normal nor special, so the check methods ignore it.
    return m_pModel->HasEntry(nIndex)
        && !(m_pModel->ItemFlags(nIndex) & (CmnCheckComboBoxImpl_Separator | CmnCheckComboBoxImpl_Special));
}

bool CCmnCheckComboBox::IsSpecial(int nIndex) const
{
    return m_pModel->HasEntry(nIndex) && (m_pModel->ItemFlags(nIndex) & CmnCheckComboBoxImpl_Special);
}

// The toolkit shows the first item's text once there is one; until the items
// are complete the box shows nothing.
void CCmnCheckComboBox::HoldTextBack()
{
    if (!m_fReady)
        setEditText(QString());
}

void CCmnCheckComboBox::SetCheckState(int nIndex, bool fChecked)
{
    setItemData(nIndex, fChecked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

int CCmnCheckComboBox::AddNormalItem(QString const& strText, QString const& strLineEditText,
                                     QString const& strTooltip, bool fChecked)
{
    // count() taken before addItem is the new row's index.
    int const nIndex = count();
    addItem(strText);
    m_pModel->AddNormalItem(nIndex, strLineEditText, strTooltip);
    SetCheckState(nIndex, fChecked);
    HoldTextBack();
    return nIndex;
}

int CCmnCheckComboBox::AddSeparatorItem()
{
    int const nIndex = count();
    addItem(QStringLiteral("-"));
    m_pModel->AddSeparatorItem(nIndex);
    HoldTextBack();
    return nIndex;
}

int CCmnCheckComboBox::AddSpecialItem(QString const& strText, QString const& strLineEditText,
                                      QVector<int> vecIndexes)
{
    int const nIndex = count();
    addItem(strText);
    // Sorted so UpdateLineEditText can compare it with the ascending checked list: a set given as
    // {3, 1} matches when exactly rows 1 and 3 are checked.
    std::sort(vecIndexes.begin(), vecIndexes.end());
    m_pModel->AddSpecialItem(nIndex, strLineEditText, vecIndexes);
    SetCheckState(nIndex, false);
    HoldTextBack();
    return nIndex;
}

void CCmnCheckComboBox::EndAddItems()
{
    // UpdateLineEditText does nothing until this flag is set, so this call is needed after the
    // last Add.
    m_fReady = true;
    UpdateLineEditText();
}

void CCmnCheckComboBox::SetItemEnabled(int nIndex, bool fEnabled)
{
    if (nIndex < 0 || nIndex >= count() || !m_pModel->HasEntry(nIndex))
        return;
    int nFlags = m_pModel->ItemFlags(nIndex);
    if (fEnabled)
        nFlags |= CmnCheckComboBoxImpl_Enabled;
    else
        nFlags &= ~CmnCheckComboBoxImpl_Enabled;
    m_pModel->SetItemFlags(nIndex, nFlags);
    UpdateLineEditText();
}

void CCmnCheckComboBox::SetItemChecked(int nIndex, bool fChecked)
{
    if (IsNormal(nIndex)) {
        SetCheckState(nIndex, fChecked);
        OnNormalItemChanged(nIndex, fChecked);
        UpdateLineEditText();
    } else if (IsSpecial(nIndex) && fChecked) {
        SetCheckedItems(m_pModel->SpecialItemIndexes(nIndex));
    }
}

bool CCmnCheckComboBox::IsItemChecked(int nIndex) const
{
    if (!IsNormal(nIndex) && !IsSpecial(nIndex))
        return false;
    return itemData(nIndex, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void CCmnCheckComboBox::SetCheckedItems(QVector<int> const& vecIndexes)
{
    // Disabled rows are cleared too, so the result is exactly the given set. Neither this method
    // nor CheckItems calls OnNormalItemChanged.
    for (int nIndex : NormalItemIndexes(false, true))
        SetCheckState(nIndex, false);
    CheckItems(vecIndexes);
}

void CCmnCheckComboBox::CheckItems(QVector<int> const& vecIndexes)
{
    for (int nIndex : vecIndexes)
        if (IsNormal(nIndex))
            SetCheckState(nIndex, true);
    UpdateLineEditText();
}

void CCmnCheckComboBox::UncheckItems(QVector<int> const& vecIndexes)
{
    for (int nIndex : vecIndexes)
        if (IsNormal(nIndex))
            SetCheckState(nIndex, false);
    UpdateLineEditText();
}

QVector<int> CCmnCheckComboBox::NormalItemIndexes(bool fCheckedOnly, bool fIncludingDisabled) const
{
    QVector<int> vec;
    // Rows are visited in order, so the result is ascending.
    for (int i = 0; i < count(); ++i) {
        if (!IsNormal(i))
            continue;
        if (fCheckedOnly && !IsItemChecked(i))
            continue;
        if (!fIncludingDisabled && !(m_pModel->ItemFlags(i) & CmnCheckComboBoxImpl_Enabled))
            continue;
        vec.append(i);
    }
    return vec;
}

void CCmnCheckComboBox::UpdateLineEditText()
{
    if (!m_fReady)
        return;
    QVector<int> const vecChecked = NormalItemIndexes(true, true);
    QString strSpecial;
    QStringList listTexts;
    for (int i = 0; i < count(); ++i) {
        if (IsSpecial(i)) {
            // A special row's check mark always mirrors whether its set equals the checked set. If
            // several rows match, the last one's text is shown; with nothing checked, a special
            // row with an empty set matches.
            bool const fMatch = m_pModel->SpecialItemIndexes(i) == vecChecked;
            SetCheckState(i, fMatch);
            if (fMatch)
                strSpecial = m_pModel->ItemLineEditText(i);
        } else if (IsNormal(i) && vecChecked.contains(i)) {
            listTexts.append(m_pModel->ItemLineEditText(i));
        }
    }
    // Without a matching special row, the summary is the checked rows' texts joined by
    // m_strSeparator.
    QString const strText = strSpecial.isEmpty() ? listTexts.join(m_strSeparator) : strSpecial;
    setEditText(strText);
    // Cursor position 0 shows the start of a long summary; the tooltip carries all of it.
    lineEdit()->setCursorPosition(0);
    setToolTip(strText);
}

QSize CCmnCheckComboBox::sizeHint() const
{
    QSize size = CCmnComboBox::sizeHint();
    // Adds room on both sides for the focus frame and the check indicator, plus 2 pixels.
    size.rwidth() += 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this)
                   + 2 * style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, this) + 2;
    return size;
}

void CCmnCheckComboBox::Slot_clicked_View(QModelIndex const& index)
{
    if (AreSlotsBlocked())
        return;
    int const nIndex = index.row();
    if (IsSpecial(nIndex)) {
        // Reads the row's state after the click. A checked special row becomes the exact checked
        // set; an unchecked one clears only its own rows.
        if (IsItemChecked(nIndex))
            SetCheckedItems(m_pModel->SpecialItemIndexes(nIndex));
        else
            UncheckItems(m_pModel->SpecialItemIndexes(nIndex));
    } else if (IsNormal(nIndex)) {
        OnNormalItemChanged(nIndex, IsItemChecked(nIndex));
        UpdateLineEditText();
    }
}

void CCmnCheckComboBox::OnNormalItemChanged(int, bool)
{
}

bool CCmnCheckComboBox::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A release on a check indicator toggles the item and keeps the list open.
    if (pWatched == m_pView->viewport() && pEvent->type() == QEvent::MouseButtonRelease
        && m_pView->IsOnCheckIndicator(static_cast<QMouseEvent*>(pEvent)->pos())) {
        m_pView->HandleViewportEvent(pEvent);
        return true;
    }
    return CCmnComboBox::eventFilter(pWatched, pEvent);
}

bool CCmnCheckComboBoxImplView::IsOnCheckIndicator(QPoint const& pt) const
{
    QModelIndex const index = indexAt(pt);
    if (!index.isValid())
        return false;
    // Rebuilds the style's check indicator rectangle inside the row's visual rect and tests the
    // point against it.
    QStyleOptionViewItem option = viewOptions();
    option.rect = visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    QRect const rectCheck = style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
    return rectCheck.contains(pt);
}

void CCmnCheckComboBoxImplView::keyPressEvent(QKeyEvent* pEvent)
{
    CCmnListView::keyPressEvent(pEvent);
    // Emitting clicked after the base handling lets a space press take the same path as a mouse
    // click.
    if (pEvent->key() == Qt::Key_Space)
        emit clicked(currentIndex());
}

void CCmnCheckComboBoxImplViewDelegate::paint(QPainter* pPainter, QStyleOptionViewItem const& option,
                                              QModelIndex const& index) const
{
    // Any row whose display text is exactly "-" is drawn as a separator, the text AddSeparatorItem
    // uses.
    if (index.data(Qt::DisplayRole).toString() != QLatin1String("-")) {
        QStyledItemDelegate::paint(pPainter, option, index);
        return;
    }
    QStyleOption separator;
    separator.rect = option.rect;
    // Widened to the viewport so the line spans the whole list.
    if (QAbstractItemView const* pView = qobject_cast<QAbstractItemView const*>(option.widget))
        separator.rect.setWidth(pView->viewport()->width());
    separator.palette = option.palette;
    separator.state = option.state & ~QStyle::State_Horizontal;   // a line across the list
    // Falls back to the combo box's style when the option names no widget.
    QStyle* pStyle = option.widget ? option.widget->style() : m_pComboBox->style();
    pStyle->drawPrimitive(QStyle::PE_IndicatorToolBarSeparator, &separator, pPainter, option.widget);
}
