/*
 * Records printing into pictures. The recording printer replaces its own engines with one object
 * that is both the paint engine and the print engine. Beginning to paint clears the earlier pages
 * and opens the first picture; each newPage closes the current picture and opens another that
 * carries over the painter state; end closes the last one. Drawing calls and state changes go to a
 * private painter on the current picture, while print-engine properties and metrics are read from
 * and written to the source printer, so the layout and resolution match it.
 */
#include "cmn/printing/CmnRecordingPrinter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPrintEngine>

#include <vector>

// Paints every page into a picture through a painter of its own, to which
// each change of the printer painter's state is handed on, and answers the
// questions about paper and resolution from the printer it stands in for.
// Text reaches it as outlines (the engine's default), so the pictures do not
// depend on the fonts of the device they are replayed on.
class CCmnRecordingEngine : public QPaintEngine, public QPrintEngine
{
public:
    // AllFeatures tells QPainter that this engine handles every feature itself, so nothing is
    // emulated before it is forwarded.
    explicit CCmnRecordingEngine(QPrinter* pSource) : QPaintEngine(AllFeatures), m_pSource(pSource) {}
    // Ends the painter on the current picture, so that page is finished before the pictures are
    // freed.
    ~CCmnRecordingEngine() override { EndPage(); }

    // The pointers point into pictures this engine owns. They stay valid until the next begin
    // clears the list or the engine is destroyed.
    QList<QPicture const*> Pages() const
    {
        QList<QPicture const*> list;
        for (auto const& pPicture : m_vecPages)
            list.append(pPicture.get());
        return list;
    }

    // Paint engine.
    bool begin(QPaintDevice*) override
    {
        // A painter left open by an earlier run is ended before its picture is dropped. A fresh
        // first page is then started, so each painting run yields only its own pages.
        EndPage();
        m_vecPages.clear();
        StartPage();
        m_eState = QPrinter::Active;
        return true;
    }
    bool end() override
    {
        EndPage();
        m_eState = QPrinter::Idle;
        return true;
    }
    Type type() const override { return User; }

    void updateState(QPaintEngineState const& state) override
    {
        // Outside begin and end there is no page painter, and the change is dropped.
        if (!m_pPainter)
            return;
        const DirtyFlags flags = state.state();
        if (flags & DirtyPen)
            m_pPainter->setPen(state.pen());
        if (flags & DirtyBrush)
            m_pPainter->setBrush(state.brush());
        if (flags & DirtyBrushOrigin)
            m_pPainter->setBrushOrigin(state.brushOrigin());
        if (flags & DirtyFont)
            m_pPainter->setFont(state.font());
        if (flags & DirtyBackground)
            m_pPainter->setBackground(state.backgroundBrush());
        if (flags & DirtyBackgroundMode)
            m_pPainter->setBackgroundMode(state.backgroundMode());
        // The transform goes first: a clip is understood in the transform of its time.
        if (flags & DirtyTransform)
            m_pPainter->setTransform(state.transform());
        if (flags & DirtyClipRegion)
            m_pPainter->setClipRegion(state.clipRegion(), state.clipOperation());
        if (flags & DirtyClipPath)
            m_pPainter->setClipPath(state.clipPath(), state.clipOperation());
        if (flags & DirtyClipEnabled)
            m_pPainter->setClipping(state.isClipEnabled());
        if (flags & DirtyHints) {
            // Hints are replaced, not added: every hint set now is cleared, and then the new set
            // is turned on, so a hint the printer painter dropped is dropped here too.
            m_pPainter->setRenderHints(m_pPainter->renderHints(), false);
            m_pPainter->setRenderHints(state.renderHints(), true);
        }
        if (flags & DirtyCompositionMode)
            m_pPainter->setCompositionMode(state.compositionMode());
        if (flags & DirtyOpacity)
            m_pPainter->setOpacity(state.opacity());
    }

    // Each drawing call relies on the page painter, which exists from begin to end.
    void drawRects(QRect const* pRects, int nCount) override { m_pPainter->drawRects(pRects, nCount); }
    void drawRects(QRectF const* pRects, int nCount) override { m_pPainter->drawRects(pRects, nCount); }
    void drawLines(QLine const* pLines, int nCount) override { m_pPainter->drawLines(pLines, nCount); }
    void drawLines(QLineF const* pLines, int nCount) override { m_pPainter->drawLines(pLines, nCount); }
    void drawEllipse(QRectF const& rect) override { m_pPainter->drawEllipse(rect); }
    void drawEllipse(QRect const& rect) override { m_pPainter->drawEllipse(rect); }
    void drawPath(QPainterPath const& path) override { m_pPainter->drawPath(path); }
    void drawPoints(QPointF const* pPoints, int nCount) override { m_pPainter->drawPoints(pPoints, nCount); }
    void drawPoints(QPoint const* pPoints, int nCount) override { m_pPainter->drawPoints(pPoints, nCount); }
    // Maps each polygon mode onto the matching painter call; OddEvenMode takes the default branch
    // and gets the odd-even fill.
    void drawPolygon(QPointF const* pPoints, int nCount, PolygonDrawMode eMode) override
    {
        switch (eMode) {
        case PolylineMode: m_pPainter->drawPolyline(pPoints, nCount); break;
        case ConvexMode: m_pPainter->drawConvexPolygon(pPoints, nCount); break;
        case WindingMode: m_pPainter->drawPolygon(pPoints, nCount, Qt::WindingFill); break;
        default: m_pPainter->drawPolygon(pPoints, nCount, Qt::OddEvenFill); break;
        }
    }
    void drawPolygon(QPoint const* pPoints, int nCount, PolygonDrawMode eMode) override
    {
        switch (eMode) {
        case PolylineMode: m_pPainter->drawPolyline(pPoints, nCount); break;
        case ConvexMode: m_pPainter->drawConvexPolygon(pPoints, nCount); break;
        case WindingMode: m_pPainter->drawPolygon(pPoints, nCount, Qt::WindingFill); break;
        default: m_pPainter->drawPolygon(pPoints, nCount, Qt::OddEvenFill); break;
        }
    }
    void drawPixmap(QRectF const& rect, QPixmap const& pixmap, QRectF const& rectSource) override
    {
        m_pPainter->drawPixmap(rect, pixmap, rectSource);
    }
    void drawTiledPixmap(QRectF const& rect, QPixmap const& pixmap, QPointF const& ptOffset) override
    {
        m_pPainter->drawTiledPixmap(rect, pixmap, ptOffset);
    }
    void drawImage(QRectF const& rect, QImage const& image, QRectF const& rectSource,
                   Qt::ImageConversionFlags flags) override
    {
        m_pPainter->drawImage(rect, image, rectSource, flags);
    }

    // Print engine: the paper and the resolution are the other printer's.
    void setProperty(PrintEnginePropertyKey eKey, QVariant const& value) override
    {
        // Settings go straight to the source printer's engine, so changing paper or margins
        // through the recording printer changes the real printer.
        m_pSource->printEngine()->setProperty(eKey, value);
    }
    QVariant property(PrintEnginePropertyKey eKey) const override { return m_pSource->printEngine()->property(eKey); }
    // Because metrics come from the source, the page size and dots per inch that the painting code
    // sees match the printer being previewed.
    int metric(QPaintDevice::PaintDeviceMetric eMetric) const override
    {
        return m_pSource->printEngine()->metric(eMetric);
    }
    bool newPage() override
    {
        // A page break outside begin and end is refused.
        if (m_eState != QPrinter::Active)
            return false;
        EndPage();
        StartPage();
        // The new page goes on in the state the painter has now.
        if (QPainter* pPrinterPainter = painter())
            CopyState(pPrinterPainter);
        return true;
    }
    // Recording cannot be aborted; the call reports failure.
    bool abort() override { return false; }
    QPrinter::PrinterState printerState() const override { return m_eState; }

private:
    void StartPage()
    {
        m_vecPages.push_back(std::make_unique<QPicture>());
        // The new painter is bound to the new picture at once, so everything drawn from here on
        // lands on this page.
        m_pPainter = std::make_unique<QPainter>(m_vecPages.back().get());
    }
    void EndPage()
    {
        if (m_pPainter)
            m_pPainter->end();
        // The null pointer marks that no page is open, which updateState and EndPage test.
        m_pPainter.reset();
    }
    // The fresh page painter starts in its default state, and updateState reports only later
    // changes, so the whole current state is copied over here.
    void CopyState(QPainter* pFrom)
    {
        m_pPainter->setPen(pFrom->pen());
        m_pPainter->setBrush(pFrom->brush());
        m_pPainter->setBrushOrigin(pFrom->brushOrigin());
        m_pPainter->setFont(pFrom->font());
        m_pPainter->setBackground(pFrom->background());
        m_pPainter->setBackgroundMode(pFrom->backgroundMode());
        m_pPainter->setRenderHints(pFrom->renderHints(), true);
        m_pPainter->setCompositionMode(pFrom->compositionMode());
        m_pPainter->setOpacity(pFrom->opacity());
        // The combined transform folds the window and viewport mapping into the world transform,
        // so drawing on the new page lands where the printer painter puts it.
        m_pPainter->setTransform(pFrom->combinedTransform());
        if (pFrom->hasClipping())
            m_pPainter->setClipPath(pFrom->clipPath());
    }

    QPrinter* m_pSource;
    std::vector<std::unique_ptr<QPicture>> m_vecPages;
    std::unique_ptr<QPainter> m_pPainter;
    QPrinter::PrinterState m_eState = QPrinter::Idle;
};

// The base printer is built at screen resolution, but metric() answers from the source printer, so
// that resolution is not what the painting code sees.
CCmnRecordingPrinter::CCmnRecordingPrinter(QPrinter* pSource)
    : QPrinter(QPrinter::ScreenResolution)
    , m_pSource(pSource)
    , m_pEngine(std::make_unique<CCmnRecordingEngine>(pSource))
{
    // The printer's own engine goes; from now on it paints into pictures.
    setEngines(m_pEngine.get(), m_pEngine.get());
}

CCmnRecordingPrinter::~CCmnRecordingPrinter() = default;

QList<QPicture const*> CCmnRecordingPrinter::Pages() const
{
    return m_pEngine->Pages();
}

// True for this class and for any class derived from it, as dynamic_cast finds them.
bool CCmnRecordingPrinter::IsRecording(QPrinter const* pPrinter)
{
    return dynamic_cast<CCmnRecordingPrinter const*>(pPrinter) != nullptr;
}
