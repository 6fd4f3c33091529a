/*
 * Binds a colour to the generic item button. The button owns a colour popup built on the same
 * collection, and the popup's choice, the popup's closing and the button's own toggling are each
 * routed to the base class's handlers. Each slot returns early while slots are blocked, so updates
 * made in code do not feed back into the button.
 */
#include "cmn/widgets/CmnColorButton.h"

#include <QPainter>

#include "cmn/widgets/CmnColorPopup.h"

namespace {
// Gives an empty caption the label "Default" only when the flags allow no value; otherwise the
// caption passes through unchanged, even when it is empty.
QString NullLabel(ECmnItemButtonFlags flags, QString const& strText)
{
    if (strText.isEmpty() && flags.testFlag(CmnItemButton_AllowNone))
        return QStringLiteral("Default");
    return strText;
}
}

CCmnColorButton::CCmnColorButton(TCmnItemCollection<QColor>* pCollection, ECmnItemButtonFlags flags,
                                 QString const& strText, QWidget* pParent)
    : TCmnItemButton<QColor>(pCollection, flags, NullLabel(flags, strText), pParent)
{
    CCmnColorPopup* pPopup = new CCmnColorPopup(pCollection, m_strNullLabel, this);
    m_pPopup = pPopup;
    connect(pPopup, &CCmnColorPopup::selected, this, &CCmnColorButton::SetColor);
    connect(pPopup, &CCmnColorPopup::hid, this, &CCmnColorButton::PopupClosed);
    connect(this, &QAbstractButton::toggled, this, &CCmnColorButton::ButtonPressed);
}

QIcon CCmnColorButton::ItemIcon(QColor const& value)
{
    int const s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    QPixmap pixmap(s + 4, s + 4);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::gray, 1));
    painter.setBrush(value.isValid() ? QBrush(value) : QBrush(Qt::NoBrush));
    painter.drawRect(2, 2, s - 2, s - 2);
    painter.end();
    return QIcon(pixmap);
}

void CCmnColorButton::ButtonPressed(bool fOn)
{
    if (AreSlotsBlocked())
        return;
    DoButtonPressed(fOn);
}

void CCmnColorButton::PopupClosed()
{
    if (AreSlotsBlocked())
        return;
    DoPopupClosed();
}

void CCmnColorButton::SetColor(QColor const& color)
{
    if (AreSlotsBlocked())
        return;
    SetValue(color);
}
