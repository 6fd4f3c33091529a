#pragma once

#include <QColor>

#include "cmn/widgets/CmnItemButton.h"

class CCmnColorPopup;

// The framework's colour picker: a button showing a swatch and the colour's
// name, with a popup grid of the collection's colours.
class CCmnColorButton : public TCmnItemButton<QColor>
{
    Q_OBJECT
public:
    // With flag 4 and no text the button may hold no colour and reads "Default".
    CCmnColorButton(TCmnItemCollection<QColor>* pCollection, ECmnItemButtonFlags flags, QString const& strText,
                    QWidget* pParent);

    void EmitValueChanged(QColor const& value) override { emit valueChanged(value); }
    bool IsValueValid(QColor const& value) const override { return value.isValid(); }
    QIcon ItemIcon(QColor const& value) override;

signals:
    void valueChanged(QColor const& color);

public slots:
    void ButtonPressed(bool fOn);
    void PopupClosed();
    void SetColor(QColor const& color);
};
