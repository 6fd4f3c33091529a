#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

#include "cmn/widgets/CmnFrame.h"

// Shows a pixmap scaled to fit with a caption below it, or, without a
// pixmap, a red message and a prompt centred; any click emits clicked().
// The owner sets the fields and calls update().
class CCmnPixmapWidget : public CCmnFrame
{
    Q_OBJECT
public:
    // The preferred size is given in average character widths and line heights.
    explicit CCmnPixmapWidget(QSize const& sizeInChars, QWidget* pParent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the pixmap is drawn in the present contents; empty without one.
    QRectF PixmapRect() const;

    QSize m_sizeInChars;
    QString m_strMessage;   // red, when there is no pixmap
    QString m_strPrompt;    // when there is no pixmap
    QPixmap m_pixmap;
    QString m_strCaption;   // centred below the pixmap

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    bool HasPixmap() const { return m_pixmap.width() >= 1 && m_pixmap.height() >= 1; }
    QSize CaptionSize() const;
    void PaintTexts(QPainter* pPainter);
};
