/*
 * Makes the popup's More cell act like a small button drawn as three dots. A mouse press or an
 * activation key sinks its frame, and the release raises it, redraws it at once and emits clicked.
 * Arrow keys go to the parent popup so grid navigation keeps working while this cell has focus.
 * The frame is raised while the cell has focus and plain otherwise.
 */
#include "cmn/widgets/CmnItemPopupCustomSelector.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {
bool IsActivationKey(int nKey)
{
    return nKey == Qt::Key_Space || nKey == Qt::Key_Return || nKey == Qt::Key_Enter;
}

bool IsArrowKey(int nKey)
{
    return nKey == Qt::Key_Left || nKey == Qt::Key_Up || nKey == Qt::Key_Right || nKey == Qt::Key_Down;
}
}

CCmnItemPopupCustomSelector::CCmnItemPopupCustomSelector(QWidget* pParent)
    : CCmnFrame(pParent)
{
    setFrameStyle(QFrame::StyledPanel);
}

void CCmnItemPopupCustomSelector::Raise()
{
    setFrameShadow(QFrame::Raised);
    // repaint draws synchronously, so the raised frame is shown before any handler of clicked
    // runs.
    repaint();
    emit clicked();
}

void CCmnItemPopupCustomSelector::mousePressEvent(QMouseEvent*)
{
    setFrameShadow(QFrame::Sunken);
    update();
}

void CCmnItemPopupCustomSelector::mouseReleaseEvent(QMouseEvent*)
{
    Raise();
}

// Mouse movement over the cell takes focus, which gives it the raised, focused look.
void CCmnItemPopupCustomSelector::mouseMoveEvent(QMouseEvent*)
{
    setFocus(Qt::OtherFocusReason);
    update();
}

void CCmnItemPopupCustomSelector::keyPressEvent(QKeyEvent* pEvent)
{
    if (IsActivationKey(pEvent->key())) {
        setFrameShadow(QFrame::Sunken);
        update();
    } else if (IsArrowKey(pEvent->key()) && parentWidget()) {
        QApplication::sendEvent(parentWidget(), pEvent);
    } else {
        CCmnFrame::keyPressEvent(pEvent);
    }
}

void CCmnItemPopupCustomSelector::keyReleaseEvent(QKeyEvent* pEvent)
{
    if (IsActivationKey(pEvent->key()))
        Raise();
    else if (IsArrowKey(pEvent->key()) && parentWidget())
        QApplication::sendEvent(parentWidget(), pEvent);
    else
        CCmnFrame::keyReleaseEvent(pEvent);
}

void CCmnItemPopupCustomSelector::focusInEvent(QFocusEvent* pEvent)
{
    setFrameShadow(QFrame::Raised);
    update();
    CCmnFrame::focusInEvent(pEvent);
}

void CCmnItemPopupCustomSelector::focusOutEvent(QFocusEvent* pEvent)
{
    setFrameShadow(QFrame::Plain);
    update();
    CCmnFrame::focusOutEvent(pEvent);
}

void CCmnItemPopupCustomSelector::paintEvent(QPaintEvent* pEvent)
{
    CCmnFrame::paintEvent(pEvent);
    QPainter painter(this);
    painter.fillRect(contentsRect(), palette().color(QPalette::Button));
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    int const nSunken = frameShadow() == QFrame::Sunken ? 1 : 0;
    int const cx = (width() - 1) / 2 + nSunken;
    int const cy = (height() - 1) / 2 + nSunken;
    // Draws three dots 4 pixels apart around the centre, shifted one pixel down and right when
    // sunken. A cell 20 pixels wide has cx 9, so the dots sit at x 5, 9 and 13.
    for (int dx : {-4, 0, 4})
        painter.drawRect(cx + dx, cy, 1, 1);
    if (hasFocus()) {
        // Width 0 gives a cosmetic one-pixel pen for the focus rectangle.
        painter.setPen(QPen(Qt::black, 0, Qt::SolidLine));
        painter.drawRect(0, 0, width() - 2, height() - 2);
    }
}
