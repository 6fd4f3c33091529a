/*
 * Keeps a compound control's layout and the widgets it gathers, the first of them taking focus,
 * and enables or disables them together; the base class gives no what's-this help.
 */
#include "cmn/widgets/CmnCtrl.h"

#include <QWidget>

#include "cmn/widgets/CmnBoxLayout.h"

void CCmnCtrl::SetLayout(QLayout* pLayout)
{
    m_pLayout = pLayout;
    m_listWidgets = CmnLayoutWidgets(pLayout);
    m_pFocusWidget = m_listWidgets.isEmpty() ? nullptr : m_listWidgets.first();
}

void CCmnCtrl::SetEnabled(bool fEnabled)
{
    for (QWidget* pWidget : qAsConst(m_listWidgets))
        pWidget->setEnabled(fEnabled);
}

void CCmnCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin*, QString const&) const
{
}
