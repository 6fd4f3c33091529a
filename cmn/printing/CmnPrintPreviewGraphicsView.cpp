#include "cmn/printing/CmnPrintPreviewGraphicsView.h"

CCmnPrintPreviewGraphicsView::~CCmnPrintPreviewGraphicsView() = default;

void CCmnPrintPreviewGraphicsView::resizeEvent(QResizeEvent* pEvent)
{
    {
        // The scroll bars it sets here are not the user's scrolling.
        CCmnSlotBlocker blocker(this);
        CCmnGraphicsView::resizeEvent(pEvent);
    }
    emit resized();
}

void CCmnPrintPreviewGraphicsView::showEvent(QShowEvent* pEvent)
{
    CCmnGraphicsView::showEvent(pEvent);
    emit resized();
}
