/*
 * Declares the sample frame the highlight dialog shows, holding the text, highlight and decoration
 * side it paints from.
 */
#pragma once

#include "cmn/widgets/CmnFrame.h"
#include "cmn/widgets/CmnHighlight.h"

// A sample text drawn with a highlight, as the highlight control and dialog show it.
class CCmnHighlightSampleWidget : public CCmnFrame
{
    Q_OBJECT
public:
    explicit CCmnHighlightSampleWidget(bool fDecorationFirst, QWidget* pParent = nullptr,
                                       Qt::WindowFlags flags = Qt::WindowFlags());
    CCmnHighlightSampleWidget(bool fDecorationFirst, QString const& strText, QWidget* pParent = nullptr,
                              Qt::WindowFlags flags = Qt::WindowFlags());

    void SetText(QString const& strText);
    void SetHighlight(CCmnHighlight const& highlight);

    QSize sizeHint() const override;
    // Equal to sizeHint, so the layout's minimum for the sample is the full size that fits the
    // text and an icon.
    QSize minimumSizeHint() const override { return sizeHint(); }

    bool m_fDecorationFirst;
    QString m_strText;
    CCmnHighlight m_highlight;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
};
