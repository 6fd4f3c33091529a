/*
 * Declares the colour swatch cell, which turns the base class's emit hooks into plain clicked and
 * selected signals; the popup connects selected to its item-selected handler.
 */
#pragma once

#include <QColor>

#include "cmn/widgets/CmnItemPopupItemSelector.h"

// One colour swatch of the colour popup.
class CCmnColorPopupItemSelector : public TCmnItemPopupItemSelector<QColor>
{
    Q_OBJECT
public:
    CCmnColorPopupItemSelector(TCmnItemCollection<QColor>* pCollection, QWidget* pParent)
        : TCmnItemPopupItemSelector<QColor>(pCollection, pParent) {}

    void EmitClicked() override { emit clicked(); }
    void EmitSelected() override { emit selected(); }

signals:
    void clicked();
    void selected();

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
