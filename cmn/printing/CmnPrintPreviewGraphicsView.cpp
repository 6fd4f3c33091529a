#include "cmn/printing/CmnPrintPreviewGraphicsView.h"

CCmnPrintPreviewGraphicsView::~CCmnPrintPreviewGraphicsView() = default;

void CCmnPrintPreviewGraphicsView::resizeEvent(QResizeEvent* pEvent)
{
    CCmnGraphicsView::resizeEvent(pEvent);
    emit resized();
}

void CCmnPrintPreviewGraphicsView::showEvent(QShowEvent* pEvent)
{
    CCmnGraphicsView::showEvent(pEvent);
    emit resized();
}
