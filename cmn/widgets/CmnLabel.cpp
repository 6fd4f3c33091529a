/*
 * Draws the label's picture scaled to fit and centred when m_fScaleToFit is set, and greys its
 * text through a style sheet. SetPixmap either hands the pixmap to QLabel or keeps it for
 * paintEvent, which paints it over whatever QLabel drew.
 */
#include "cmn/widgets/CmnLabel.h"

#include <QApplication>
#include <QPainter>

CCmnLabel::CCmnLabel(QString const& strText, QWidget* pParent, Qt::WindowFlags flags)
    : QLabel(strText, pParent, flags)
{
}

CCmnLabel::CCmnLabel(QWidget* pParent, Qt::WindowFlags flags)
    : QLabel(pParent, flags)
{
}

void CCmnLabel::SetPixmap(QPixmap const& pixmap)
{
    // Without scale-to-fit the pixmap goes to QLabel as usual and m_pixmapSource is left as it
    // was.
    if (!m_fScaleToFit) {
        setPixmap(pixmap);
        return;
    }
    // QLabel never receives this pixmap, so only paintEvent shows it; the scaled copy starts at
    // the source's own size.
    m_pixmapSource = pixmap;
    m_pixmapScaled = pixmap;
    repaint();
}

void CCmnLabel::ShowTextAsEnabled(bool fEnabled)
{
    // True clears the whole style sheet, including any set elsewhere; false uses the palette's
    // disabled text colour while the label stays enabled.
    if (fEnabled) {
        setStyleSheet(QString());
        return;
    }
    QColor const color = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(color.name()));
}

void CCmnLabel::paintEvent(QPaintEvent* pEvent)
{
    QLabel::paintEvent(pEvent);
    if (!m_fScaleToFit || m_pixmapSource.isNull())
        return;

    int const W = width();
    int const H = height();
    // The decision compares the size last drawn, not the source, so a pixmap that already fits one
    // side is left alone until the widget is resized.
    int const w = m_pixmapScaled.width();
    int const h = m_pixmapScaled.height();
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return;

    double const dW = W, dH = H, dw = w, dh = h;
    enum { None, ToWidth, ToHeight } scale = None;
    // Too large both ways: the side that overflows more is fitted, e.g. 400x200 in 100x100 gives 4
    // > 2, scaled to width, 100x50.
    if (w > W && h > H)
        scale = (dw / dW > dh / dH) ? ToWidth : ToHeight;
    else if (w > W)
        scale = ToWidth;
    else if (h > H)
        scale = ToHeight;
    else if (w < W && h < H) {
        // Smaller both ways: the side with less room to grow is fitted, e.g. 100x50 in 200x200
        // gives 4 > 2, scaled to width, 200x100.
        if (dH / dh > dW / dw)
            scale = ToWidth;
        else if (dW / dw > dH / dh)
            scale = ToHeight;
    }
    if (scale == ToWidth)
        m_pixmapScaled = m_pixmapSource.scaledToWidth(W, Qt::FastTransformation);
    else if (scale == ToHeight)
        m_pixmapScaled = m_pixmapSource.scaledToHeight(H, Qt::FastTransformation);

    QPainter painter(this);
    painter.drawPixmap((W - m_pixmapScaled.width()) / 2, (H - m_pixmapScaled.height()) / 2, m_pixmapScaled);
}
