/*
 * Declares one cell of the picture popup. It turns the generic cell's click and select hooks into
 * signals; CCmnPixmapPopup connects selected to its item slot. The cell draws its picture itself
 * in paintEvent.
 */
#pragma once

#include "cmn/widgets/CmnItemPopupItemSelector.h"

// One picture cell of the picture popup.
class CCmnPixmapPopupItemSelector : public TCmnItemPopupItemSelector<QString>
{
    Q_OBJECT
public:
    CCmnPixmapPopupItemSelector(TCmnItemCollection<QString>* pCollection, QWidget* pParent)
        : TCmnItemPopupItemSelector<QString>(pCollection, pParent) {}

    void EmitClicked() override { emit clicked(); }
    void EmitSelected() override { emit selected(); }

signals:
    void clicked();
    void selected();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
