#pragma once

#include <QLabel>
#include <QPixmap>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's label: can draw its picture scaled to fit and centred, and
// can show its text greyed while staying enabled.
class CCmnLabel : public QLabel, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    explicit CCmnLabel(QString const& strText, QWidget* pParent = nullptr,
                       Qt::WindowFlags flags = Qt::WindowFlags());
    explicit CCmnLabel(QWidget* pParent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetPixmap(QPixmap const& pixmap);
    void ShowTextAsEnabled(bool fEnabled);

    bool m_fScaleToFit = false;
    QPixmap m_pixmapSource;
    QPixmap m_pixmapScaled;     // the source as last drawn

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
