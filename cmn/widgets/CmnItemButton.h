/*
 * Supplies the shared behaviour of a push button that picks one value of type T from a
 * TCmnItemCollection through a TCmnItemPopup. SetValue stores a value, adds an unknown valid one
 * to the collection's custom items and updates the text. The icon is rebuilt lazily in paintEvent
 * through m_fIconDirty. Pressing the button sets up and places the popup, and DoPopupClosed
 * unchecks the button and takes focus back. The concrete subclass must create m_pPopup before
 * SetValue is called or the button is pressed.
 */
#pragma once

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "cmn/widgets/CmnItemCollection.h"
#include "cmn/widgets/CmnItemPopup.h"
#include "cmn/widgets/CmnPushButton.h"

enum ECmnItemButtonFlag {
    CmnItemButton_AllowNone = 4     // the button may hold no value, shown by its null label
};
Q_DECLARE_FLAGS(ECmnItemButtonFlags, ECmnItemButtonFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnItemButtonFlags)

// A checkable button showing the current item of a collection as an icon and
// a name; pressing it opens the popup grid. The concrete button declares the
// signals and slots, creates the popup and draws the icon.
template <typename T>
class TCmnItemButton : public CCmnPushButton
{
public:
    TCmnItemButton(TCmnItemCollection<T>* pCollection, ECmnItemButtonFlags flags, QString const& strNullLabel,
                   QWidget* pParent)
        : CCmnPushButton(pParent), m_pCollection(pCollection), m_flags(flags), m_strNullLabel(strNullLabel)
    {
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setAutoDefault(false);
        setAutoFillBackground(true);
        setCheckable(true);
        setStyleSheet(QStringLiteral("text-align: left;"));
        // The button starts empty only when it has both a null label and AllowNone; otherwise it
        // shows the collection's default value and that value's name.
        if (!m_strNullLabel.isEmpty() && m_flags.testFlag(CmnItemButton_AllowNone)) {
            m_value = T();
            setText(m_strNullLabel);
        } else {
            m_value = m_pCollection->m_defaultValue;
            setText(m_pCollection->ItemName(m_value));
        }
    }

    virtual void EmitValueChanged(T const& value) = 0;
    virtual bool IsValueValid(T const& value) const = 0;
    virtual QIcon ItemIcon(T const& value) = 0;

    void SetValue(T const& value);
    void DoButtonPressed(bool fOn);
    void DoPopupClosed()
    {
        setChecked(false);
        setFocus(Qt::OtherFocusReason);
    }

    TCmnItemCollection<T>* m_pCollection;
    ECmnItemButtonFlags m_flags;
    QString m_strNullLabel;
    T m_value = T();
    bool m_fIconDirty = true;
    TCmnItemPopup<T>* m_pPopup = nullptr;

protected:
    void paintEvent(QPaintEvent* pEvent) override
    {
        if (m_fIconDirty) {
            m_fIconDirty = false;
            setIcon(ItemIcon(m_value));
        }
        CCmnPushButton::paintEvent(pEvent);
    }
};

template <typename T>
void TCmnItemButton<T>::SetValue(T const& value)
{
    // A repeated value emits nothing, and an invalid value is refused outright when there is no
    // null label to show for it.
    if (value == m_value)
        return;
    if (!IsValueValid(value) && m_strNullLabel.isEmpty())
        return;
    m_value = value;
    bool const fValid = IsValueValid(m_value);
    // The collection is shared, so a custom value added here appears in the popup of every button
    // using it, named "Custom n" by its position in the list.
    if (fValid && !m_pCollection->m_fNoCustomItems && !m_pCollection->HasItem(m_value))
        m_pCollection->m_listCustomItems.append(m_value);
    if (fValid) {
        setText(m_pCollection->ItemName(m_value));
    } else {
        m_value = T();
        setText(m_strNullLabel);
    }
    m_fIconDirty = true;
    // Hides the popup whether or not it is showing, then marks the icon for rebuilding on the next
    // paint.
    m_pPopup->hide();
    update();
    EmitValueChanged(value);
}

template <typename T>
void TCmnItemButton<T>::DoButtonPressed(bool fOn)
{
    // Only the press that checks the button opens the popup; the uncheck is ignored here.
    if (!fOn)
        return;
    m_pPopup->Setup(m_value, style());
    QSize const size = m_pPopup->sizeHint();
    m_pPopup->resize(size);

    // Below the button, kept on the desktop.
    QPoint pt = mapToGlobal(QPoint(0, height() - 1));
    // Uses the screen under that point, or the primary screen when no screen contains it. Right
    // and bottom are clamped after left and top. For example, with a desktop running from x 0 to
    // 1919, a popup 150 wide at x 1850 moves to 1920 - 150 = 1770.
    QScreen* pScreen = QGuiApplication::screenAt(pt);
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    QRect const desktop = pScreen->availableVirtualGeometry();
    if (pt.x() < desktop.left())
        pt.setX(desktop.left());
    if (pt.y() < desktop.top())
        pt.setY(desktop.top());
    if (pt.x() + size.width() > desktop.right() + 1)
        pt.setX(desktop.right() + 1 - size.width());
    if (pt.y() + size.height() > desktop.bottom())
        pt.setY(desktop.bottom() - size.height());
    m_pPopup->move(pt);

    // Focus moves to the popup so its key handling applies while it is shown.
    clearFocus();
    update();
    m_pPopup->setFocus(Qt::OtherFocusReason);
    m_pPopup->show();
}
