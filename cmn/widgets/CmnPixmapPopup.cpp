/*
 * Supplies the picture popup's cells: one picture cell per item and a custom cell. Each cell is
 * wired back to a popup slot.
 */
#include "cmn/widgets/CmnPixmapPopup.h"

#include "cmn/widgets/CmnPixmapPopupItemSelector.h"

TCmnItemPopupItemSelector<QString>* CCmnPixmapPopup::CreateSelector(TCmnItemCollection<QString>* pCollection)
{
    CCmnPixmapPopupItemSelector* pCell = new CCmnPixmapPopupItemSelector(pCollection, this);
    // A cell's selection reaches DoItemSelected in the base through Slot_ItemSelected, unless
    // slots are blocked.
    connect(pCell, &CCmnPixmapPopupItemSelector::selected, this, &CCmnPixmapPopup::Slot_ItemSelected);
    return pCell;
}

CCmnItemPopupCustomSelector* CCmnPixmapPopup::CreateCustomSelector()
{
    CCmnItemPopupCustomSelector* pCell = new CCmnItemPopupCustomSelector(this);
    // The custom cell's click goes to Slot_CustomSelected, which does nothing.
    connect(pCell, &CCmnItemPopupCustomSelector::clicked, this, &CCmnPixmapPopup::Slot_CustomSelected);
    return pCell;
}

void CCmnPixmapPopup::Slot_ItemSelected()
{
    if (AreSlotsBlocked())
        return;
    DoItemSelected();
}
