#pragma once

#include "cmn/widgets/CmnItemButton.h"

// A picture picker: a button showing a small picture and its name, with a
// popup grid of the collection's pictures. The value is the picture's path.
class CCmnPixmapButton : public TCmnItemButton<QString>
{
    Q_OBJECT
public:
    // With flag 4 and no text the button may hold no picture and reads "None".
    CCmnPixmapButton(TCmnItemCollection<QString>* pCollection, ECmnItemButtonFlags flags, QString const& strText,
                     QWidget* pParent);

    void EmitValueChanged(QString const& value) override { emit valueChanged(value); }
    bool IsValueValid(QString const& value) const override { return !value.isEmpty(); }
    QIcon ItemIcon(QString const& value) override;

signals:
    void valueChanged(QString const& strPath);

public slots:
    void ButtonPressed(bool fOn);
    void PopupClosed();
    void SetFilename(QString const& strPath);
};
