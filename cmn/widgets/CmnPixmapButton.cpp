/*
 * Builds the picture picker button. The constructor creates the popup and connects three things to
 * slots: the popup's choice, the popup's hiding and the button's toggling. Each slot does nothing
 * while slots are blocked and otherwise passes on to the item-button base. ItemIcon draws each
 * picture centred on a framed square slightly larger than the style's small icon size.
 */
#include "cmn/widgets/CmnPixmapButton.h"

#include <QPainter>

#include "cmn/widgets/CmnPixmapPopup.h"

namespace {
// An empty text with the AllowNone flag becomes "None". Any other text is kept, including an empty
// one without the flag. This runs before the base is built because its result is the base's
// constructor argument.
QString NullLabel(ECmnItemButtonFlags flags, QString const& strText)
{
    if (strText.isEmpty() && flags.testFlag(CmnItemButton_AllowNone))
        return QStringLiteral("None");
    return strText;
}
}

CCmnPixmapButton::CCmnPixmapButton(TCmnItemCollection<QString>* pCollection, ECmnItemButtonFlags flags,
                                   QString const& strText, QWidget* pParent)
    : TCmnItemButton<QString>(pCollection, flags, NullLabel(flags, strText), pParent)
{
    CCmnPixmapPopup* pPopup = new CCmnPixmapPopup(pCollection, m_strNullLabel, this);
    m_pPopup = pPopup;
    connect(pPopup, &CCmnPixmapPopup::selected, this, &CCmnPixmapButton::SetFilename);
    connect(pPopup, &CCmnPixmapPopup::hid, this, &CCmnPixmapButton::PopupClosed);
    connect(this, &QAbstractButton::toggled, this, &CCmnPixmapButton::ButtonPressed);
}

QIcon CCmnPixmapButton::ItemIcon(QString const& value)
{
    // Example: a 16-pixel small icon size gives an 20-pixel square. The frame is drawn at 0.5 with
    // a cosmetic pen, so it lands on the outermost whole pixels.
    int const s = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this) + 4;
    QPixmap pixmap(s, s);
    pixmap.fill(palette().color(QPalette::Button));
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(QRectF(0.5, 0.5, s - 1, s - 1));
    QPixmap picture;
    // An empty or unloadable path leaves only the framed square. A picture larger than the square
    // starts at a negative offset and is clipped.
    if (!value.isEmpty() && picture.load(value))
        painter.drawPixmap((s - picture.width()) / 2, (s - picture.height()) / 2, picture);
    painter.end();
    return QIcon(pixmap);
}

void CCmnPixmapButton::ButtonPressed(bool fOn)
{
    // While slots are blocked the toggle is dropped; otherwise the base handles it.
    if (AreSlotsBlocked())
        return;
    DoButtonPressed(fOn);
}

void CCmnPixmapButton::PopupClosed()
{
    if (AreSlotsBlocked())
        return;
    DoPopupClosed();
}

void CCmnPixmapButton::SetFilename(QString const& strPath)
{
    if (AreSlotsBlocked())
        return;
    SetValue(strPath);
}
