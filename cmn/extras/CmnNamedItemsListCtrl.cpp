/*
 * Implements the generic named-items list: a single-selection list widget with an optional column
 * of buttons, built from the flags. Each button's click slot and the row signals forward to
 * virtual hooks, and the subclass decides what each operation does. UpdateButtons keeps enablement
 * and the Tag caption in step with the current row. The Widget_ helpers keep the display text,
 * which may carry a "*" tag mark, apart from the plain name stored as each item's user data.
 */
#include "cmn/extras/CmnNamedItemsListCtrl.h"

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnPushButton.h"

#include <QBoxLayout>

CCmnNamedItemsListCtrl::CCmnNamedItemsListCtrl(QWidget* pParent, ECmnNamedItemsFlags flags, int nItemLimit,
                                               CCmnNamedItemsListCtrlVerbs const& verbs, QLayout* pExtraLayout)
    : CCmnCtrl(pParent), m_flags(flags), m_nItemLimit(nItemLimit), m_verbsCtrl(verbs)
{
    m_pListWidget = new CCmnListWidget;
    m_pListWidget->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_pListWidget, &QListWidget::currentRowChanged, this, &CCmnNamedItemsListCtrl::Slot_currentRowChanged);
    connect(m_pListWidget, &QListWidget::itemDoubleClicked, this, &CCmnNamedItemsListCtrl::Slot_itemDoubleClicked);

    // Returns null for a button whose flag is absent, so every later use of a button pointer must
    // allow for null.
    auto makeButton = [this](ECmnNamedItemsFlag eFlag, QString const& strCaption, void (CCmnNamedItemsListCtrl::*pSlot)()) {
        if (!m_flags.testFlag(eFlag))
            return static_cast<CCmnPushButton*>(nullptr);
        auto* pButton = new CCmnPushButton(strCaption);
        connect(pButton, &QAbstractButton::clicked, this, pSlot);
        return pButton;
    };
    m_pAddButton = makeButton(ECmnNamedItemsFlag::AddButton, m_verbsCtrl.m_strAdd, &CCmnNamedItemsListCtrl::Slot_clicked_Add);
    m_pDeleteButton =
        makeButton(ECmnNamedItemsFlag::DeleteButton, m_verbsCtrl.m_strDelete, &CCmnNamedItemsListCtrl::Slot_clicked_Delete);
    m_pEditButton =
        makeButton(ECmnNamedItemsFlag::EditButton, m_verbsCtrl.m_strEdit, &CCmnNamedItemsListCtrl::Slot_clicked_Update);
    m_pRenameButton =
        makeButton(ECmnNamedItemsFlag::RenameButton, m_verbsCtrl.m_strRename, &CCmnNamedItemsListCtrl::Slot_clicked_Rename);
    // Up and Down share one flag, so they exist only together.
    m_pUpButton = makeButton(ECmnNamedItemsFlag::UpDownButtons, m_verbsCtrl.m_strUp, &CCmnNamedItemsListCtrl::Slot_clicked_MoveUp);
    m_pDownButton =
        makeButton(ECmnNamedItemsFlag::UpDownButtons, m_verbsCtrl.m_strDown, &CCmnNamedItemsListCtrl::Slot_clicked_MoveDown);
    m_pTagButton = makeButton(ECmnNamedItemsFlag::TagButton, QString(), &CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag);

    // Buttons stack vertically with stretch after them, so they sit at the top beside the list.
    const int nColumn = ECmnBoxLayoutFlag_Vertical | ECmnBoxLayoutFlag_TrailingStretch;
    auto* pOuter = new QHBoxLayout;
    // Stretch factor 1 gives the list all spare width.
    pOuter->addWidget(m_pListWidget, 1);
    // With TwoButtonColumns, the edit buttons and the Up, Down and Tag buttons form two
    // side-by-side columns, and any extra layout goes below both.
    if (!m_flags.testFlag(ECmnNamedItemsFlag::TwoButtonColumns)) {
        pOuter->addLayout(CmnCreateBoxLayout(nColumn, m_pAddButton, m_pDeleteButton, m_pEditButton, m_pRenameButton,
                                             m_pUpButton, m_pDownButton, m_pTagButton, pExtraLayout));
    } else {
        QBoxLayout* pFirst = CmnCreateBoxLayout(nColumn, m_pAddButton, m_pDeleteButton, m_pEditButton, m_pRenameButton);
        QBoxLayout* pSecond = CmnCreateBoxLayout(nColumn, m_pUpButton, m_pDownButton, m_pTagButton);
        if (!pExtraLayout) {
            pOuter->addLayout(pFirst);
            pOuter->addLayout(pSecond);
        } else {
            pOuter->addLayout(CmnCreateBoxLayout(nColumn,
                                                 CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal, pFirst, pSecond),
                                                 pExtraLayout));
        }
    }
    SetLayout(pOuter);
    // Sets the initial states before any row is current.
    UpdateButtons();
}

void CCmnNamedItemsListCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const
{
    pHost->SetWhatsThis(m_pListWidget, strKey + QLatin1String("ListWidget"));
    pHost->SetWhatsThis(m_pAddButton, strKey + QLatin1String("Add"));
    pHost->SetWhatsThis(m_pDeleteButton, strKey + QLatin1String("Delete"));
    pHost->SetWhatsThis(m_pEditButton, strKey + QLatin1String("Edit"));
    pHost->SetWhatsThis(m_pRenameButton, strKey + QLatin1String("Rename"));
    // Up and Down share one help key.
    pHost->SetWhatsThis(m_pUpButton, strKey + QLatin1String("MoveUpDown"));
    pHost->SetWhatsThis(m_pDownButton, strKey + QLatin1String("MoveUpDown"));
    pHost->SetWhatsThis(m_pTagButton, strKey + QLatin1String("ToggleTag"));
}

// The default hooks do nothing, so a subclass that offers Up, Down or Tag buttons must override
// them.
void CCmnNamedItemsListCtrl::OnSlotClickedMoveUp()
{
}

void CCmnNamedItemsListCtrl::OnSlotClickedMoveDown()
{
}

void CCmnNamedItemsListCtrl::OnSlotClickedToggleTag()
{
}

void CCmnNamedItemsListCtrl::OnLoad()
{
}

void CCmnNamedItemsListCtrl::OnNamedItemInserted(int)
{
}

void CCmnNamedItemsListCtrl::OnNamedItemInserted(QString const&)
{
}

// With this default, the Tag button always shows the Tag caption.
bool CCmnNamedItemsListCtrl::IsTagged(int)
{
    return false;
}

bool CCmnNamedItemsListCtrl::CanAdd() const
{
    // -1 means no limit; with a limit of 5 and 5 rows, Add is refused.
    return m_pListWidget && (m_nItemLimit == -1 || m_pListWidget->count() < m_nItemLimit);
}

void CCmnNamedItemsListCtrl::UpdateButtons()
{
    const int nRow = m_pListWidget->currentRow();
    const int nCount = m_pListWidget->count();
    if (m_pAddButton)
        m_pAddButton->setEnabled(CanAdd());
    // Delete, Rename and Edit act on the current row, so they need one.
    for (CCmnPushButton* pButton : { m_pDeleteButton, m_pRenameButton, m_pEditButton })
        if (pButton)
            pButton->setEnabled(nRow >= 0);
    // For example, at row 0 of 3 Up is disabled and Down enabled; at row 2 the reverse.
    if (m_pUpButton)
        m_pUpButton->setEnabled(nRow > 0);
    if (m_pDownButton)
        m_pDownButton->setEnabled(nRow < nCount - 1);
    if (m_pTagButton)
        m_pTagButton->setText(nRow >= 0 && IsTagged(nRow) ? m_verbsCtrl.m_strUntag : m_verbsCtrl.m_strTag);
}

QString CCmnNamedItemsListCtrl::DecoratedName(QString const& strName, bool bTagged) const
{
    // For example, "Docs" tagged is shown as "Docs*".
    return bTagged ? strName + QLatin1Char('*') : strName;
}

QWidget* CCmnNamedItemsListCtrl::ParentWidget() const
{
    return qobject_cast<QWidget*>(m_pParent);
}

void CCmnNamedItemsListCtrl::Widget_AddName(QString const& strName, bool bTagged)
{
    Widget_InsertName(m_pListWidget->count(), strName, bTagged);
}

void CCmnNamedItemsListCtrl::Widget_InsertName(int nRow, QString const& strName, bool bTagged)
{
    auto* pItem = new QListWidgetItem(DecoratedName(strName, bTagged));
    // The plain name is kept separately, so the "*" never leaks into a name read back from the
    // row.
    pItem->setData(Qt::UserRole, strName);
    m_pListWidget->insertItem(nRow, pItem);
}

void CCmnNamedItemsListCtrl::Widget_ReplaceName(int nRow, QString const& strName, bool bTagged)
{
    if (QListWidgetItem* pItem = m_pListWidget->item(nRow)) {
        pItem->setData(Qt::UserRole, strName);
        pItem->setText(DecoratedName(strName, bTagged));
    }
}

QString CCmnNamedItemsListCtrl::Widget_DeleteRow(int nRow)
{
    // Out-of-range rows return an empty name and remove nothing.
    if (nRow < 0 || nRow >= m_pListWidget->count())
        return QString();
    QListWidgetItem* pItem = m_pListWidget->takeItem(nRow);
    const QString strName = pItem->data(Qt::UserRole).toString();
    delete pItem;
    return strName;
}

void CCmnNamedItemsListCtrl::Slot_clicked_Add()
{
    OnSlotClickedAdd();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Delete()
{
    OnSlotClickedDelete();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Rename()
{
    OnSlotClickedRename();
}

void CCmnNamedItemsListCtrl::Slot_clicked_Update()
{
    OnSlotClickedUpdate();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveUp()
{
    OnSlotClickedMoveUp();
}

void CCmnNamedItemsListCtrl::Slot_clicked_MoveDown()
{
    OnSlotClickedMoveDown();
}

void CCmnNamedItemsListCtrl::Slot_currentRowChanged(int nRow)
{
    OnSlotCurrentRowChanged(nRow);
}

void CCmnNamedItemsListCtrl::Slot_itemDoubleClicked(QListWidgetItem* pItem)
{
    // Finds the row by pointer; an item not in the list calls nothing.
    for (int nRow = 0; nRow < m_pListWidget->count(); ++nRow) {
        if (m_pListWidget->item(nRow) == pItem) {
            OnSlotCurrentDoubleClicked(nRow);
            return;
        }
    }
}

void CCmnNamedItemsListCtrl::Slot_clicked_ToggleTag()
{
    OnSlotClickedToggleTag();
}
