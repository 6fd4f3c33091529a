/*
 * Declares the colour form of the generic item popup. A value counts only when QColor reports it
 * valid, and the base class's emit hooks become the typed selected and hid signals that the colour
 * button connects to.
 */
#pragma once

#include <QColor>

#include "cmn/widgets/CmnItemPopup.h"

// The popup grid of a colour button; its "More" cell opens the colour dialog.
class CCmnColorPopup : public TCmnItemPopup<QColor>
{
    Q_OBJECT
public:
    CCmnColorPopup(TCmnItemCollection<QColor>* pCollection, QString const& strNullLabel, QWidget* pParent)
        : TCmnItemPopup<QColor>(pCollection, strNullLabel, pParent) {}

    bool IsValueValid(QColor const& value) const override { return value.isValid(); }
    TCmnItemPopupItemSelector<QColor>* CreateSelector(TCmnItemCollection<QColor>* pCollection) override;
    CCmnItemPopupCustomSelector* CreateCustomSelector() override;
    void EmitSelectedValue() override { emit selected(m_value); }
    void EmitHid() override { emit hid(); }

signals:
    void selected(QColor const& color);
    void hid();

public slots:
    void Slot_CustomSelected();
    void Slot_ItemSelected();
};
