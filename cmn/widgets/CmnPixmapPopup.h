/*
 * Adapts the generic item popup to picture paths and treats an empty path as no value. It turns
 * the base's emit hooks into the selected and hid signals, which CCmnPixmapButton connects to
 * SetFilename and PopupClosed.
 */
#pragma once

#include "cmn/widgets/CmnItemPopup.h"

// The popup grid of a picture button.
class CCmnPixmapPopup : public TCmnItemPopup<QString>
{
    Q_OBJECT
public:
    CCmnPixmapPopup(TCmnItemCollection<QString>* pCollection, QString const& strNullLabel, QWidget* pParent)
        : TCmnItemPopup<QString>(pCollection, strNullLabel, pParent) {}

    bool IsValueValid(QString const& value) const override { return !value.isEmpty(); }
    TCmnItemPopupItemSelector<QString>* CreateSelector(TCmnItemCollection<QString>* pCollection) override;
    CCmnItemPopupCustomSelector* CreateCustomSelector() override;
    // Sends the popup's m_value as the chosen path.
    void EmitSelectedValue() override { emit selected(m_value); }
    void EmitHid() override { emit hid(); }

signals:
    void selected(QString const& strPath);
    void hid();

public slots:
    // Clicks on the custom cell are ignored.
    void Slot_CustomSelected() {}
    void Slot_ItemSelected();
};
