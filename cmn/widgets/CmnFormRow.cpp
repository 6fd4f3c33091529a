#include "cmn/widgets/CmnFormRow.h"

#include "cmn/widgets/CmnBoxLayout.h"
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
    QWidget* const apWidgets[] = {m_pLineEdit, m_pComboBox, m_pCheckBox, m_pSpinBox, m_pDoubleSpinBox,
                                  m_pPushButton, m_pGrowingWidget, m_pLabel, m_pWidget};
    for (QWidget* pWidget : apWidgets)
        if (pWidget)
            return pWidget;
    return nullptr;
}

QWidget* CCmnFormRow::BuddyWidget() const
{
    if (m_pLayout) {
        QList<QWidget*> const listWidgets = CmnLayoutWidgets(m_pLayout);
        return listWidgets.isEmpty() ? nullptr : listWidgets.first();
    }
    return FieldWidget();
}
