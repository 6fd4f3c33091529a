/*
 * Supplies the colour-specific parts of the generic item popup: swatch cells wired to the
 * item-selected handler, and a custom cell that asks for any colour through a modal hook.
 */
#include "cmn/widgets/CmnColorPopup.h"

#include "cmn/platform/CmnModalHooks.h"
#include "cmn/widgets/CmnColorPopupItemSelector.h"

TCmnItemPopupItemSelector<QColor>* CCmnColorPopup::CreateSelector(TCmnItemCollection<QColor>* pCollection)
{
    CCmnColorPopupItemSelector* pCell = new CCmnColorPopupItemSelector(pCollection, this);
    connect(pCell, &CCmnColorPopupItemSelector::selected, this, &CCmnColorPopup::Slot_ItemSelected);
    return pCell;
}

CCmnItemPopupCustomSelector* CCmnColorPopup::CreateCustomSelector()
{
    CCmnItemPopupCustomSelector* pCell = new CCmnItemPopupCustomSelector(this);
    connect(pCell, &CCmnItemPopupCustomSelector::clicked, this, &CCmnColorPopup::Slot_CustomSelected);
    return pCell;
}

void CCmnColorPopup::Slot_CustomSelected()
{
    if (AreSlotsBlocked())
        return;
    // The dialog starts from the current value and allows alpha; an invalid result leaves the
    // value unchanged and emits nothing.
    QColor const color = CCmnModalHooks::Global()->GetColor(m_value, parentWidget(),
                                                             QColorDialog::ShowAlphaChannel);
    if (!color.isValid())
        return;
    m_value = color;
    EmitSelectedValue();
}

void CCmnColorPopup::Slot_ItemSelected()
{
    if (AreSlotsBlocked())
        return;
    DoItemSelected();
}
