#pragma once

#include "cmn/widgets/CmnGraphicsView.h"

// The graphics view of the print previews: says when it was resized or shown,
// so that the pages can be fitted again.
class CCmnPrintPreviewGraphicsView : public CCmnGraphicsView
{
    Q_OBJECT
public:
    using CCmnGraphicsView::CCmnGraphicsView;
    ~CCmnPrintPreviewGraphicsView() override;

signals:
    void resized();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
};

// How the previews fit the pages into their view.
enum ECmnPrintPreviewZoomMode
{
    CmnPrintPreviewZoomMode_Custom = 0,
    CmnPrintPreviewZoomMode_FitToWidth = 1,
    CmnPrintPreviewZoomMode_FitInView = 2,
};
