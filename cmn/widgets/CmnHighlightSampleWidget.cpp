/*
 * Draws one line of sample text the way a highlight would show it. It paints a hatch fill over the
 * contents, uses the highlight's font and text color, and adds an optional picture loaded from the
 * decoration path before or after the text. Text and picture are centered together in the frame's
 * contents. The setters repaint only on a real change, and a change of text or font also refreshes
 * the size hint, which grows with the text width.
 */
#include "cmn/widgets/CmnHighlightSampleWidget.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool fDecorationFirst, QWidget* pParent,
                                                     Qt::WindowFlags flags)
    : CCmnFrame(pParent, flags), m_fDecorationFirst(fDecorationFirst), m_strText(QStringLiteral("Sample"))
{
    setFrameStyle(QFrame::StyledPanel);
    // Only this constructor makes the widget expand; the one that takes a text keeps the frame's
    // own size policy.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

CCmnHighlightSampleWidget::CCmnHighlightSampleWidget(bool fDecorationFirst, QString const& strText,
                                                     QWidget* pParent, Qt::WindowFlags flags)
    : CCmnFrame(pParent, flags), m_fDecorationFirst(fDecorationFirst), m_strText(strText)
{
    setFrameStyle(QFrame::StyledPanel);
}

void CCmnHighlightSampleWidget::SetText(QString const& strText)
{
    if (strText == m_strText)
        return;
    m_strText = strText;
    // The size hint depends on the text width, so layouts must be told to ask for it again.
    updateGeometry();
    update();
}

void CCmnHighlightSampleWidget::SetHighlight(CCmnHighlight const& highlight)
{
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    update();
}

// Leaves room for a small icon, half again the text width and 14 pixels of margin. With a 16-pixel
// icon, text 40 pixels wide and a 17-pixel font this gives 16 + 60 + 14 = 90 wide by max(21, 20) =
// 21 high.
QSize CCmnHighlightSampleWidget::sizeHint() const
{
    int const nIcon = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    QFontMetrics const metrics = fontMetrics();
    return QSize(nIcon + (3 * metrics.horizontalAdvance(m_strText)) / 2 + 14,
                 qMax(metrics.height() + 4, nIcon + 4));
}

void CCmnHighlightSampleWidget::paintEvent(QPaintEvent* pEvent)
{
    CCmnFrame::paintEvent(pEvent);
    QRect const rect = contentsRect();
    QPainter painter(this);
    // Hatch style values are cast to Qt brush styles, where 0 is no brush. An unset hatch color
    // falls back to the pen color, which is read before the text color replaces the pen.
    if (m_highlight.m_nHatchStyle != 0) {
        QColor const color = m_highlight.m_colorHatch.isValid() ? m_highlight.m_colorHatch : painter.pen().color();
        painter.fillRect(rect, QBrush(color, Qt::BrushStyle(m_highlight.m_nHatchStyle)));
    }
    painter.setFont(m_highlight.ApplyToFont(font()));
    if (m_highlight.m_colorText.isValid())
        painter.setPen(m_highlight.m_colorText);

    QPixmap pixmap;
    // An empty path, or a file that fails to load, lays the text out as if there were no
    // decoration.
    bool const fPicture = !m_highlight.m_strDecoration.isEmpty() && pixmap.load(m_highlight.m_strDecoration);
    // Measured after setFont, so bold or italic text is sized in the font it is drawn with.
    QRect const rectText = painter.boundingRect(rect, 0, m_strText);
    int const tw = rectText.width();
    int const th = rectText.height();
    int const w = rect.width();
    int const h = rect.height();
    int x;
    if (fPicture) {
        int const pw = pixmap.width();
        // Centers text, picture and a 5-pixel gap as one block. With w 200, tw 60 and pw 16, x =
        // (200 - 60 - 16 - 5) / 2 = 59, so a leading picture sits at 59 and the text at 80, or the
        // text at 59 and a trailing picture at 124. qMax pins content wider than the frame to the
        // left edge.
        x = rect.left() + qMax(0, int((w - tw - pw - 5) * 0.5));
        int const yPicture = rect.top() + qMax(0, int((h - pixmap.height()) * 0.5));
        if (m_fDecorationFirst) {
            painter.drawPixmap(x, yPicture, pixmap);
            x += pw + 5;
        } else {
            painter.drawPixmap(x + tw + 5, yPicture, pixmap);
        }
    } else {
        x = rect.left() + qMax(0, int((w - tw) * 0.5));
    }
    painter.drawText(QRect(x, rect.top() + qMax(0, int((h - th) * 0.5)), tw, th), Qt::AlignCenter, m_strText);
}

void CCmnHighlightSampleWidget::changeEvent(QEvent* pEvent)
{
    CCmnFrame::changeEvent(pEvent);
    if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::ApplicationFontChange) {
        updateGeometry();
        update();
    }
}
