/*
 * Shows the pages of a print job as items in a graphics scene. GeneratePreview has the owner paint
 * through paintRequested onto a CCmnRecordingPrinter, turns each recorded picture into a page
 * item, lays the items out by view mode and keeps the current page in range. Fit then scales the
 * view to the current page, its facing pair or all pages, as the zoom mode requires. After
 * previewChanged, the dialog reads m_nCurrentPage, m_dZoomFactor and PageCount. Scrolling by the
 * user picks the page with the largest visible area, while CCmnSlotBlocker marks the widget's own
 * scrolling so that this choice ignores it.
 */
#include "cmn/printing/CmnPrintPreviewWidgetEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/printing/CmnRecordingPrinter.h"
#include "cmn/widgets/CmnGraphicsScene.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>

#include <cmath>

// The border is a 25th of the longer paper side on every edge: 2100 by 2970 units gives 118. This
// leaves room for the shadow, which is a 100th of the width, and it makes the bounding rect the
// cell size for LayoutPages. The cache repaints the picture only when the view's scale changes.
CCmnPrintPreviewWidgetPageItem::CCmnPrintPreviewWidgetPageItem(int nPageNumber, QPicture const* pPicture,
                                                               QSize const& sizePaper, QRect const& rectPage)
    : m_nPageNumber(nPageNumber), m_pPicture(pPicture), m_sizePaper(sizePaper), m_rectPage(rectPage)
{
    const int nBorder = qMax(sizePaper.width(), sizePaper.height()) / 25;
    m_rectBounding = QRectF(-nBorder, -nBorder, sizePaper.width() + 2 * nBorder, sizePaper.height() + 2 * nBorder);
    setCacheMode(DeviceCoordinateCache);
}

CCmnPrintPreviewWidgetPageItem::~CCmnPrintPreviewWidgetPageItem() = default;

// Draws the shadow to the right, below and at the corner, each fading from black to clear. It then
// clips to the paper, fills it white and draws the picture at the printable area's corner. A null
// picture leaves a blank page.
void CCmnPrintPreviewWidgetPageItem::paint(QPainter* pPainter, QStyleOptionGraphicsItem const* pOption, QWidget*)
{
    const QRectF rectPaper(0, 0, m_sizePaper.width(), m_sizePaper.height());
    const qreal dShadow = rectPaper.width() / 100;
    const QColor colorDark(0, 0, 0, 255);
    const QColor colorClear(0, 0, 0, 0);
    pPainter->setClipRect(pOption->exposedRect);

    const QRectF rectRight(rectPaper.topRight() + QPointF(0, dShadow),
                           rectPaper.bottomRight() + QPointF(dShadow, 0));
    QLinearGradient gradientRight(rectRight.topLeft(), rectRight.topRight());
    gradientRight.setColorAt(0.0, colorDark);
    gradientRight.setColorAt(1.0, colorClear);
    pPainter->fillRect(rectRight, gradientRight);

    const QRectF rectBottom(rectPaper.bottomLeft() + QPointF(dShadow, 0),
                            rectPaper.bottomRight() + QPointF(0, dShadow));
    QLinearGradient gradientBottom(rectBottom.topLeft(), rectBottom.bottomLeft());
    gradientBottom.setColorAt(0.0, colorDark);
    gradientBottom.setColorAt(1.0, colorClear);
    pPainter->fillRect(rectBottom, gradientBottom);

    const QRectF rectCorner(rectPaper.bottomRight(), rectPaper.bottomRight() + QPointF(dShadow, dShadow));
    QRadialGradient gradientCorner(rectCorner.topLeft(), dShadow);
    gradientCorner.setColorAt(0.0, colorDark);
    gradientCorner.setColorAt(1.0, colorClear);
    pPainter->fillRect(rectCorner, gradientCorner);

    pPainter->setClipRect(rectPaper & pOption->exposedRect);
    pPainter->fillRect(rectPaper, Qt::white);
    if (!m_pPicture)
        return;
    pPainter->drawPicture(m_rectPage.topLeft(), *m_pPicture);

    // The margins are veiled, so that the printed part stands out.
    QPainterPath pathMargins;
    pathMargins.addRect(rectPaper);
    pathMargins.addRect(m_rectPage);
    pPainter->setPen(Qt::NoPen);
    pPainter->setBrush(QColor(255, 255, 255, 180));
    pPainter->drawPath(pathMargins);
}

// Uses the caller's printer without owning it.
CCmnPrintPreviewWidgetEx::CCmnPrintPreviewWidgetEx(int nFlags, QPrinter* pPrinter, QWidget* pParent,
                                                   Qt::WindowFlags flags)
    : CCmnWidget(pParent, flags), m_nFlags(nFlags), m_bOwnsPrinter(false), m_pPrinter(pPrinter)
{
    Init();
}

// Owns a screen-resolution printer, which the destructor deletes.
CCmnPrintPreviewWidgetEx::CCmnPrintPreviewWidgetEx(int nFlags, QWidget* pParent, Qt::WindowFlags flags)
    : CCmnWidget(pParent, flags), m_nFlags(nFlags), m_bOwnsPrinter(true),
      m_pPrinter(new CCmnPrinter(QPrinter::ScreenResolution))
{
    Init();
}

CCmnPrintPreviewWidgetEx::~CCmnPrintPreviewWidgetEx()
{
    // The page items point into the recorded pictures: they go first.
    delete m_pGraphicsView;
    m_pGraphicsView = nullptr;
    // The scene is a child of the view, so the page items went with it. Only the stale pointers
    // are dropped, and then the recorder that holds the pictures.
    m_vecPages.clear();
    m_pRecorder.reset();
    if (m_bOwnsPrinter)
        delete m_pPrinter;
}

void CCmnPrintPreviewWidgetEx::Init()
{
    // The view only displays: items are not interactive, and dragging scrolls by hand.
    m_pGraphicsView = new CCmnPrintPreviewGraphicsView(this);
    m_pGraphicsView->setFrameStyle(QFrame::NoFrame);
    m_pGraphicsView->setInteractive(false);
    m_pGraphicsView->setDragMode(QGraphicsView::ScrollHandDrag);
    m_pGraphicsView->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    // Vertical scrolling by the user picks the current page; resizes and the first show refit.
    connect(m_pGraphicsView->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar);
    connect(m_pGraphicsView, &CCmnPrintPreviewGraphicsView::resized, this,
            &CCmnPrintPreviewWidgetEx::Slot_resized_GraphicsView);

    // Parented to the view, so the scene and its items die with it.
    m_pScene = new CCmnGraphicsScene(m_pGraphicsView);
    m_pScene->setBackgroundBrush(Qt::gray);
    m_pGraphicsView->setScene(m_pScene);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(m_pGraphicsView);
}

void CCmnPrintPreviewWidgetEx::setVisible(bool bVisible)
{
    // The first show paints once, unless UpdatePreview already did.
    if (bVisible && !m_bInitialised) {
        m_bInitialised = true;
        GeneratePreview();
        m_pGraphicsView->updateGeometry();
    }
    CCmnWidget::setVisible(bVisible);
}

void CCmnPrintPreviewWidgetEx::UpdatePreview()
{
    // Marks the widget initialised, so that the following first show does not paint again.
    m_bInitialised = true;
    GeneratePreview();
    m_pGraphicsView->updateGeometry();
}

void CCmnPrintPreviewWidgetEx::GeneratePreview()
{
    // Blocks this widget's slots, so the scrolling while the scene is rebuilt does not pick a
    // page.
    CCmnSlotBlocker blocker(this);
    // The owner paints onto a stand-in that records the pages with this
    // printer's paper and resolution.
    auto pRecorder = std::make_unique<CCmnRecordingPrinter>(m_pPrinter);
    emit paintRequested(pRecorder.get());
    // The picture pointers belong to the new recorder.
    m_listPictures = pRecorder->Pages();
    PopulateScene();
    m_pRecorder = std::move(pRecorder); // the old pages go after their items
    LayoutPages();

    // Keeps the current page in range: page 5 of a new 3-page job becomes 3, and a job with no
    // pages gives 1.
    if (m_nCurrentPage < 1 || PageCount() == 0)
        m_nCurrentPage = 1;
    else if (m_nCurrentPage > PageCount())
        m_nCurrentPage = PageCount();
    // Refits only while fitting; a manual zoom stays as it was.
    if (m_bFitting)
        Fit(false);
    emit previewChanged();
}

void CCmnPrintPreviewWidgetEx::PopulateScene()
{
    // Removes and deletes the old items, while the old recorder still holds their pictures.
    for (CCmnPrintPreviewWidgetPageItem* pItem : m_vecPages) {
        m_pScene->removeItem(pItem);
        delete pItem;
    }
    m_vecPages.clear();

    // All items share the printer's paper size and printable rect; they are numbered from 1 in
    // recording order.
    const QSize sizePaper = CmnPrinterPaperRect(m_pPrinter).size();
    const QRect rectPage = CmnPrinterPageRect(m_pPrinter);
    int nPage = 1;
    for (QPicture const* pPicture : qAsConst(m_listPictures)) {
        auto* pItem = new CCmnPrintPreviewWidgetPageItem(nPage++, pPicture, sizePaper, rectPage);
        m_pScene->addItem(pItem);
        m_vecPages.push_back(pItem);
    }
}

// Places the items in a grid of cells, each the size of a page item's bounding rect. With no
// pages, nothing moves and the scene rect is kept.
void CCmnPrintPreviewWidgetEx::LayoutPages()
{
    const int nPages = PageCount();
    if (nPages == 0)
        return;

    int nColumns = 1;
    int nPlaces = nPages;
    // Facing pages use two columns and one extra place, since the first cell stays empty: 5 pages
    // need 6 places, which makes 3 rows.
    if (m_nViewMode == CmnPrintPreviewViewMode_FacingPages) {
        nColumns = 2;
        nPlaces = nPages + 1;
    } else if (m_nViewMode == CmnPrintPreviewViewMode_AllPages) {
        // For the overview, the column count is rounded up from the root for portrait and down for
        // landscape, then made even. For 10 portrait pages, ceil(3.16) is 4, which gives 3 rows;
        // for 5 landscape pages, floor(2.24) is 2, which gives 3 rows.
        const double dRoot = std::sqrt(double(nPages));
        nColumns = m_pPrinter->pageLayout().orientation() == QPageLayout::Landscape ? int(std::floor(dRoot))
                                                                                     : int(std::ceil(dRoot));
        nColumns += nColumns % 2;
    }
    const int nRows = (nPlaces + nColumns - 1) / nColumns;

    const QRectF rectCell = m_vecPages.front()->boundingRect();
    int nPage = 0;
    for (int nRow = 0; nRow < nRows && nPage < nPages; ++nRow) {
        for (int nColumn = 0; nColumn < nColumns && nPage < nPages; ++nColumn) {
            // Facing pages start on the right, as a book does.
            if (m_nViewMode == CmnPrintPreviewViewMode_FacingPages && nRow == 0 && nColumn == 0)
                continue;
            m_vecPages[size_t(nPage++)]->setPos(nColumn * rectCell.width(), nRow * rectCell.height());
        }
    }
    m_pScene->setSceneRect(m_pScene->itemsBoundingRect());
}

double CCmnPrintPreviewWidgetEx::PrinterToWidgetScale() const
{
    // Printer dots per widget pixel, on the y axis. With a 600 dpi printer and a 96 dpi screen
    // this is 6.25, so a view scale of 0.16 shows 100 %.
    return double(m_pPrinter->logicalDpiY()) / logicalDpiY();
}

// bDoFitting is true when a zoom mode is chosen; it then takes the current page from what is
// visible. When false, it refits around the kept current page after a resize or repaint. It does
// nothing without a valid page or while not fitting.
void CCmnPrintPreviewWidgetEx::Fit(bool bDoFitting)
{
    if (m_nCurrentPage < 1 || m_nCurrentPage > PageCount())
        return;
    if (!bDoFitting && !m_bFitting)
        return;
    CCmnSlotBlocker blocker(this);

    if (bDoFitting && m_bFitting) {
        // When fitting in view, a current page already wholly inside the viewport leaves the view
        // as it is.
        if (m_nZoomMode == CmnPrintPreviewZoomMode_FitInView) {
            const QRect rectViewport = m_pGraphicsView->viewport()->rect();
            for (QGraphicsItem* pItem : m_pGraphicsView->items(rectViewport, Qt::ContainsItemBoundingRect)) {
                if (pItem == m_vecPages[size_t(m_nCurrentPage - 1)])
                    return;
            }
        }
        m_nCurrentPage = CalcCurrentPage();
    }

    QRectF rectTarget = m_vecPages[size_t(m_nCurrentPage - 1)]->sceneBoundingRect();
    // In facing mode, odd pages sit in the right column. Page 3 widens the target one cell to the
    // left to include page 2, and page 2 widens it right to include page 3.
    if (m_nViewMode == CmnPrintPreviewViewMode_FacingPages) {
        if (m_nCurrentPage % 2)
            rectTarget.setLeft(rectTarget.left() - rectTarget.width());
        else
            rectTarget.setRight(rectTarget.right() + rectTarget.width());
    } else if (m_nViewMode == CmnPrintPreviewViewMode_AllPages) {
        rectTarget = m_pScene->itemsBoundingRect();
    }

    if (m_nZoomMode == CmnPrintPreviewZoomMode_FitToWidth) {
        // Scales so the target's width fills the viewport: a 700 pixel viewport and a 2300 unit
        // target give 0.304.
        const double dScale = m_pGraphicsView->viewport()->width() / rectTarget.width();
        m_pGraphicsView->setTransform(QTransform::fromScale(dScale, dScale));
        if (bDoFitting && m_bFitting) {
            QRectF rectView = m_pGraphicsView->viewportTransform().mapRect(QRectF(m_pGraphicsView->viewport()->rect()));
            rectView.moveTop(rectTarget.top());
            m_pGraphicsView->ensureVisible(rectView);
        }
    } else {
        m_pGraphicsView->fitInView(rectTarget, Qt::KeepAspectRatio);
        if (m_nZoomMode == CmnPrintPreviewZoomMode_FitInView) {
            // One step of the scroll bar, single or page, moves one target height in pixels, about
            // a page at a time.
            const int nStep = qRound(m_pGraphicsView->transform().mapRect(rectTarget).height());
            m_pGraphicsView->verticalScrollBar()->setSingleStep(nStep);
            m_pGraphicsView->verticalScrollBar()->setPageStep(nStep);
        }
    }
    // The view scale in printer terms, read by the dialog's zoom box after previewChanged.
    m_dZoomFactor = m_pGraphicsView->transform().m11() * PrinterToWidgetScale();
    emit previewChanged();
}

// Only page items are ever added to the scene, so the cast holds. Ties in visible area go to the
// lower page number; with nothing in view, the current page stays.
int CCmnPrintPreviewWidgetEx::CalcCurrentPage() const
{
    int nMaxArea = 0;
    int nPage = m_nCurrentPage;
    const QRect rectViewport = m_pGraphicsView->viewport()->rect();
    for (QGraphicsItem* pItem : m_pGraphicsView->items(rectViewport)) {
        auto* pPage = static_cast<CCmnPrintPreviewWidgetPageItem*>(pItem);
        const QRect rectVisible =
            m_pGraphicsView->mapFromScene(pPage->sceneBoundingRect()).boundingRect() & rectViewport;
        const int nArea = rectVisible.width() * rectVisible.height();
        if (nArea > nMaxArea) {
            nMaxArea = nArea;
            nPage = pPage->m_nPageNumber;
        } else if (nArea == nMaxArea && pPage->m_nPageNumber < nPage) {
            nPage = pPage->m_nPageNumber;
        }
    }
    return nPage;
}

void CCmnPrintPreviewWidgetEx::SetCurrentPage(int nPage)
{
    // Out of range and unchanged pages are ignored. The blocker keeps the scroll slot from
    // choosing another page while this one is scrolled to.
    if (nPage < 1 || nPage > PageCount() || nPage == m_nCurrentPage)
        return;
    CCmnSlotBlocker blocker(this);
    const int nPrevious = m_nCurrentPage;
    m_nCurrentPage = nPage;
    // With no valid previous page, only the number is recorded and the view stays put.
    if (nPrevious < 1 || nPrevious > PageCount())
        return;
    CCmnPrintPreviewWidgetPageItem* pItem = m_vecPages[size_t(nPage - 1)];
    if (m_nZoomMode == CmnPrintPreviewZoomMode_FitInView) {
        m_pGraphicsView->centerOn(pItem);
    } else {
        // Outside fitting in view, the page's top-left comes to about 10 pixels inside the
        // viewport, mapped through the view's scale.
        const QPointF pt = m_pGraphicsView->transform().map(pItem->pos());
        m_pGraphicsView->verticalScrollBar()->setValue(int(pt.y()) - 10);
        m_pGraphicsView->horizontalScrollBar()->setValue(int(pt.x()) - 10);
    }
}

void CCmnPrintPreviewWidgetEx::SetOrientation(QPageLayout::Orientation eOrientation)
{
    // Changes the real printer, and the owner paints again for the new page shape.
    m_pPrinter->setPageOrientation(eOrientation);
    GeneratePreview();
}

void CCmnPrintPreviewWidgetEx::SetViewMode(int nMode)
{
    CCmnSlotBlocker blocker(this);
    m_nViewMode = nMode;
    LayoutPages();
    // The overview fits all pages and drops fitting, with the zoom mode set to custom. Other modes
    // turn fitting back on and refit with the zoom mode in force.
    if (m_nViewMode == CmnPrintPreviewViewMode_AllPages) {
        m_pGraphicsView->fitInView(m_pScene->itemsBoundingRect(), Qt::KeepAspectRatio);
        m_bFitting = false;
        m_nZoomMode = CmnPrintPreviewZoomMode_Custom;
        m_dZoomFactor = m_pGraphicsView->transform().m11() * PrinterToWidgetScale();
        emit previewChanged();
    } else {
        m_bFitting = true;
        Fit(false);
    }
}

void CCmnPrintPreviewWidgetEx::SetZoomMode(int nMode)
{
    m_nZoomMode = nMode;
    m_bFitting = true;
    // Fit(true) first picks the page that is most visible and then fits it.
    Fit(true);
}

void CCmnPrintPreviewWidgetEx::SetZoomFactor(double dFactor)
{
    m_bFitting = false;
    m_nZoomMode = CmnPrintPreviewZoomMode_Custom;
    m_dZoomFactor = dFactor;
    m_pGraphicsView->resetTransform();
    // Converts a printed-size factor into a view scale: a factor of 1.0 at 600 over 96 dpi gives
    // 0.16. No previewChanged is sent; the dialog updates its own box.
    const double dScale = dFactor / PrinterToWidgetScale();
    m_pGraphicsView->scale(dScale, dScale);
}

void CCmnPrintPreviewWidgetEx::ZoomIn(double dFactor)
{
    m_bFitting = false;
    m_nZoomMode = CmnPrintPreviewZoomMode_Custom;
    m_dZoomFactor *= dFactor;
    // Relative to the current scale: 1.1 twice turns 100 % into 121 %.
    m_pGraphicsView->scale(dFactor, dFactor);
}

void CCmnPrintPreviewWidgetEx::ZoomOut(double dFactor)
{
    // Zooming out by 1.1 scales by about 0.909.
    ZoomIn(1.0 / dFactor);
}

void CCmnPrintPreviewWidgetEx::ScaleBy(double dFactor)
{
    // Like ZoomIn, but the fitting state and the zoom mode are left as they are.
    m_dZoomFactor *= dFactor;
    m_pGraphicsView->scale(dFactor, dFactor);
}

void CCmnPrintPreviewWidgetEx::print()
{
    // Names the job "<application> - <title>" when a title is set, then lets the owner paint
    // straight onto the real printer.
    if (!m_strDocTitle.isEmpty())
        m_pPrinter->setDocName(CmnAppInfo()->m_strApplicationName + QLatin1String(" - ") + m_strDocTitle);
    emit paintRequested(m_pPrinter);
}

void CCmnPrintPreviewWidgetEx::Slot_resized_GraphicsView()
{
    // Refits only while fitting; a custom zoom keeps its scale through resizes.
    Fit(false);
}

void CCmnPrintPreviewWidgetEx::Slot_valueChanged_ScrollBar()
{
    // Only the user's scrolling chooses the page: not the view's own while
    // it is resized, nor the widget's while it fits or moves to a page.
    if (m_nViewMode == CmnPrintPreviewViewMode_AllPages || AreSlotsBlocked() || m_pGraphicsView->AreSlotsBlocked())
        return;
    // The page with the largest visible area becomes current; previewChanged is sent only on a
    // change.
    const int nPage = CalcCurrentPage();
    if (nPage != m_nCurrentPage) {
        m_nCurrentPage = nPage;
        emit previewChanged();
    }
}
