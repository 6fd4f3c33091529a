/*
 * Paints its text as wrapped lines. Each line is drawn whole while another line still fits below
 * it; the rest of the text is then squeezed, elided, onto one last line. After each paint it
 * reports whether the cut-off state changed.
 */
#include "cmn/widgets/CmnElidedLabel.h"

#include <QPainter>
#include <QTextLayout>

CCmnElidedLabel::CCmnElidedLabel(QWidget* pParent)
    : QFrame(pParent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

CCmnElidedLabel::CCmnElidedLabel(QString const& strText, QWidget* pParent)
    : QFrame(pParent), m_strText(strText)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CCmnElidedLabel::SetText(QString const& strText)
{
    m_strText = strText;
    update();
}

void CCmnElidedLabel::paintEvent(QPaintEvent* pEvent)
{
    QFrame::paintEvent(pEvent);

    QPainter painter(this);
    QFontMetrics const metrics = painter.fontMetrics();
    int const nLineSpacing = metrics.lineSpacing();
    bool fElided = false;
    int y = 0;

    QTextLayout layout(m_strText, painter.font());
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width());
        // Take height 40 and spacing 15: the line at y 0 passes (40 >= 30) and is drawn whole, but
        // the one at y 15 fails (40 < 45) and becomes the elided last line.
        if (height() >= y + 2 * nLineSpacing) {
            line.draw(&painter, QPoint(0, y));
            y += nLineSpacing;
            continue;
        }
        QString const strLast = metrics.elidedText(m_strText.mid(line.textStart()), Qt::ElideRight, width());
        painter.drawText(QPoint(0, y + metrics.ascent()), strLast);
        // Text counts as cut only when the layout still has text for a further line.
        fElided = layout.createLine().isValid();
        break;
    }
    layout.endLayout();

    if (fElided != m_fElided) {
        m_fElided = fElided;
        emit elisionChanged(fElided);
    }
}
