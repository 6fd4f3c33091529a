/*
 * Implements the pixmap display. Its size hint follows the font and the size given in characters,
 * and any mouse press emits clicked. Painting either scales the pixmap into the space above the
 * caption or, without a pixmap, centres the message and prompt. PixmapRect and paintEvent share
 * CaptionSize, so the caption's wrapped height is taken out of the pixmap's area in both.
 */
#include "cmn/widgets/CmnPixmapWidget.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

CCmnPixmapWidget::CCmnPixmapWidget(QSize const& sizeInChars, QWidget* pParent, Qt::WindowFlags flags)
    : CCmnFrame(pParent, flags), m_sizeInChars(sizeInChars)
{
    setFrameStyle(QFrame::NoFrame);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QSize CCmnPixmapWidget::sizeHint() const
{
    QFontMetrics const metrics(font());
    // Example: sizeInChars 20x5 with an average character width of 7 and a line height of 16 gives
    // 140x80.
    return QSize(metrics.averageCharWidth() * m_sizeInChars.width(), metrics.height() * m_sizeInChars.height());
}

QSize CCmnPixmapWidget::minimumSizeHint() const
{
    // Using the full preferred size as the minimum keeps layouts from shrinking the widget below
    // it.
    return sizeHint();
}

void CCmnPixmapWidget::mousePressEvent(QMouseEvent* pEvent)
{
    pEvent->accept();
    emit clicked();
}

void CCmnPixmapWidget::changeEvent(QEvent* pEvent)
{
    CCmnFrame::changeEvent(pEvent);
    // Both size hints depend on the font, so a font change asks the layout to recompute and
    // repaints.
    if (pEvent->type() == QEvent::ApplicationFontChange || pEvent->type() == QEvent::FontChange) {
        updateGeometry();
        update();
    }
}

QSize CCmnPixmapWidget::CaptionSize() const
{
    if (m_strCaption.isEmpty())
        return QSize(0, 0);
    // The caption is wrapped to the contents width, so a long caption takes several lines and more
    // height.
    return fontMetrics().boundingRect(contentsRect(), Qt::TextWordWrap, m_strCaption).size();
}

QRectF CCmnPixmapWidget::PixmapRect() const
{
    QRect const contents = contentsRect();
    if (!HasPixmap() || contents.width() <= 0 || contents.height() <= 0)
        return QRectF();
    double const W = contents.width();
    // A is the height left above the caption; none left means nothing is drawn.
    double const A = contents.height() - CaptionSize().height();
    if (A <= 0)
        return QRectF();
    double const pw = m_pixmap.width();
    double const ph = m_pixmap.height();
    double dWidth;
    double dHeight;
    // Fits by the tighter side while keeping the aspect ratio, scaling small pixmaps up as well.
    // Example: a 200x100 area with a 400x100 pixmap compares 2 against 4 and takes the else
    // branch. That gives width 200 and height 50, placed 25 pixels down.
    if (W / A > pw / ph) {
        dHeight = A;
        dWidth = A * pw / ph;
    } else {
        dWidth = W;
        dHeight = W * ph / pw;
    }
    return QRectF(contents.left() + (W - dWidth) / 2, contents.top() + (A - dHeight) / 2, dWidth, dHeight);
}

void CCmnPixmapWidget::paintEvent(QPaintEvent* pEvent)
{
    CCmnFrame::paintEvent(pEvent);
    QRect const contents = contentsRect();
    if (contents.width() <= 0 || contents.height() <= 0)
        return;
    QPainter painter(this);
    if (!HasPixmap()) {
        PaintTexts(&painter);
        return;
    }
    QRectF const target = PixmapRect();
    if (!target.isEmpty())
        painter.drawPixmap(target, m_pixmap, QRectF(m_pixmap.rect()));
    QSize const sizeCaption = CaptionSize();
    if (sizeCaption.width() > 0 && sizeCaption.height() > 0) {
        // The caption sits at the bottom of the contents, centred across. The +1 is needed because
        // QRect's bottom() is inclusive.
        QRect const rectCaption(contents.left() + (contents.width() - sizeCaption.width()) / 2,
                                contents.bottom() + 1 - sizeCaption.height(), sizeCaption.width(),
                                sizeCaption.height());
        painter.drawText(rectCaption, Qt::AlignCenter | Qt::TextWordWrap, m_strCaption);
    }
}

void CCmnPixmapWidget::PaintTexts(QPainter* pPainter)
{
    QRect const contents = contentsRect();
    struct SText {
        QString m_str;
        bool m_fRed;
        QSize m_size;
    };
    // Only non-empty texts are laid out: the message first, in red, then the prompt.
    QVector<SText> vecTexts;
    if (!m_strMessage.isEmpty())
        vecTexts.append({m_strMessage, true, QSize()});
    if (!m_strPrompt.isEmpty())
        vecTexts.append({m_strPrompt, false, QSize()});
    if (vecTexts.isEmpty())
        return;

    QFontMetrics const metrics = pPainter->fontMetrics();
    // The gap between the two texts is the bounding height of "x".
    int const nGap = metrics.boundingRect(QStringLiteral("x")).height();
    int nBlock = 0;
    for (SText& text : vecTexts) {
        text.m_size = metrics.boundingRect(contents, Qt::TextWordWrap, text.m_str).size();
        nBlock += text.m_size.height();
    }
    // Example: texts 32 and 16 pixels high with a 16-pixel gap make a 64-pixel block, which is
    // then centred vertically.
    nBlock += nGap * (vecTexts.size() - 1);

    QPen const penNormal = pPainter->pen();
    int nTop = contents.top() + (contents.height() - nBlock) / 2;
    for (SText const& text : qAsConst(vecTexts)) {
        pPainter->setPen(text.m_fRed ? QPen(Qt::red) : penNormal);
        QRect const rect(contents.left() + (contents.width() - text.m_size.width()) / 2, nTop, text.m_size.width(),
                         text.m_size.height());
        pPainter->drawText(rect, Qt::AlignCenter | Qt::TextWordWrap, text.m_str);
        nTop += text.m_size.height() + nGap;
    }
    // Restores the pen the painter came in with.
    pPainter->setPen(penNormal);
}
