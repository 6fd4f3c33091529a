/*
 * Checks the print preview stack end to end: a recording printer that captures each page as a
 * picture while passing its settings to a real printer, a preview widget that lays those pictures
 * out in a graphics scene, zooms and pages through them, and a dialog that wraps the widget with a
 * tool bar, zoom box, page box and PDF export. CPageOwner is the page source: it is connected to
 * paintRequested and logs, for every call, whether it drew into a recorder and under which
 * document name, so the tests count repaints by the size of that log. Pages are painted when the
 * widget or dialog is shown or when UpdatePreview is called, so the connection has to be made
 * before either. Modal steps such as the save dialog, message boxes, page setup and exec run
 * through CFakeModalHooks, which supplies queued file names and answers and records what was
 * shown.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/printing/CmnPrintPreviewDialogEx.h"
#include "cmn/printing/CmnPrintPreviewWidgetEx.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/printing/CmnRecordingPrinter.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/PdfInfo.h"
#include "cmn/support/TestFiles.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGraphicsScene.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnToolBar.h"

#include <QAction>
#include <QActionGroup>
#include <QImage>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPicture>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidgetAction>
#include <QtTest>

namespace {

// Paints its pages when asked: page i holds a red square at (40 + 100 i, 40)
// and the last page a blue square clipped to 20 by 20 at (300, 300).
class CPageOwner : public QObject
{
    Q_OBJECT
public:
    // With zero pages Paint still logs the call but opens no painter and draws nothing.
    explicit CPageOwner(int nPages) : m_nPages(nPages) {}

    // Number of pages drawn per call; the blue corner square goes on the last of them.
    int m_nPages;
    // When false, calls on a real printer are logged but not drawn, so a real print produces no
    // pages while the recorded preview still has them.
    bool m_bPaintForReal = true;
    // One entry per Paint call, true when the target was a recorder; its size is how the tests
    // count paint requests.
    QList<bool> m_listRecording;
    // The printer's document name at each call, in the same order as m_listRecording.
    QStringList m_listDocNames;

public slots:
    // Logs before any early return, so even calls that draw nothing are counted.
    void Paint(QPrinter* pPrinter)
    {
        const bool bRecording = CCmnRecordingPrinter::IsRecording(pPrinter);
        m_listRecording.append(bRecording);
        m_listDocNames.append(pPrinter->docName());
        // Returns before constructing QPainter, so neither zero pages nor a skipped real print
        // ever begins painting on the printer.
        if (m_nPages == 0 || (!bRecording && !m_bPaintForReal))
            return;
        // The painter opens on the printer's first page; each further page is started with newPage
        // in the loop.
        QPainter painter(pPrinter);
        // Set once: the later pages go on with it.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        // Page i gets a 60 by 60 square at x = 40 + 100 i; for three pages the squares start at
        // 40, 140 and 240, so each sits in a distinct place and a stray square from another page
        // would show up.
        for (int i = 0; i < m_nPages; ++i) {
            if (i > 0)
                pPrinter->newPage();
            painter.drawRect(QRect(40 + 100 * i, 40, 60, 60));
        }
        // The fill covers 250 to 350 on both axes, but the clip keeps only 300 to 320, so (310,
        // 310) turns blue while (260, 260) and (330, 330) stay white.
        painter.setClipRect(QRect(300, 300, 20, 20));
        painter.fillRect(QRect(250, 250, 100, 100), Qt::blue);
    }
};

// A small sheet keeps the pictures quick to replay.
void SetUpPrinter(QPrinter* pPrinter, int nResolution = 72)
{
    // PDF output needs no installed printer device.
    pPrinter->setOutputFormat(QPrinter::PdfFormat);
    // Printer dots per inch; at the default 72 one dot is one point, so page coordinates stay
    // small.
    pPrinter->setResolution(nResolution);
    pPrinter->setPageSize(QPageSize(QPageSize::A5));
    pPrinter->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// Replays a recorded page into an image filled white first, so any pixel the picture does not
// touch reads as white.
QImage Replay(QPicture const* pPicture, QSize const& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, *pPicture);
    return image;
}

// The cells of the pages, as "column,row" in page order.
QString Cells(CCmnPrintPreviewWidgetEx const& widget)
{
    QStringList asCells;
    // Every page item is taken to have the size of the first, and front needs at least one item,
    // so callers lay pages out first.
    const QRectF rectCell = widget.m_vecPages.front()->boundingRect();
    for (CCmnPrintPreviewWidgetPageItem const* pItem : widget.m_vecPages)
        asCells.append(QStringLiteral("%1,%2").arg(pItem->pos().x() / rectCell.width()).arg(pItem->pos().y() / rectCell.height()));
    return asCells.join(QLatin1Char(' '));
}

// The tool bar's entries: action texts, "-" for a separator, "[box]" for a widget.
QString ToolBarEntries(CCmnPrintPreviewDialogEx const& dialog)
{
    QStringList asEntries;
    // The dialog's first CCmnToolBar child, read in the order its actions were added.
    for (QAction* pAction : dialog.findChild<CCmnToolBar*>()->actions()) {
        if (pAction->isSeparator())
            asEntries.append(QStringLiteral("-"));
        else if (qobject_cast<QWidgetAction*>(pAction))
            asEntries.append(QStringLiteral("[box]"));
        else
            asEntries.append(pAction->text());
    }
    return asEntries.join(QLatin1Char('|'));
}

} // namespace

// Qt Test runs each private slot below as a test function, and a slot ending in _data supplies the
// rows for the slot of the same name.
class TestPrintPreview : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void recorderStandsInForPrinter();
    void recorderRecordsPages_data();
    void recorderRecordsPages();

    void previewPages_data();
    void previewPages();
    void layout_data();
    void layout();
    void pageItemBorder();
    void zoomFactorScalesView_data();
    void zoomFactorScalesView();
    void zoomStepsAndFitting();
    void fitModes_data();
    void fitModes();
    void navigation();
    void orientationPaintsAgain();
    void printNamesDocument();

    void toolBarByFlags_data();
    void toolBarByFlags();
    void title_data();
    void title();
    void zoomBoxEntry_data();
    void zoomBoxEntry();
    void zoomValidator_data();
    void zoomValidator();
    void zoomButtonsShowPercent();
    void navigationActions();
    void overviewMode();
    void orientationAndPageSetup();
    void printToPdf_data();
    void printToPdf();
    void printToPdfAsksBeforeReplacing_data();
    void printToPdfAsksBeforeReplacing();
    void incompletePrintKeepsOldFile();
    void textDocument();
    void runsThroughModalSeam();
};

// Runs once before all test functions to prepare the shared dialog test environment.
void TestPrintPreview::initTestCase()
{
    SetUpDialogsTest();
}

// A recorder built on a printer reports that printer's layout, resolution and size, and
// IsRecording tells the two apart; CPageOwner relies on that check.
void TestPrintPreview::recorderStandsInForPrinter()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(&printer, 300);
    printer.setPageOrientation(QPageLayout::Landscape);
    CCmnRecordingPrinter recorder(&printer);
    QCOMPARE(recorder.pageLayout(), printer.pageLayout());
    QCOMPARE(recorder.resolution(), 300);
    QCOMPARE(recorder.width(), printer.width());
    QCOMPARE(recorder.height(), printer.height());
    // Both pages must agree on the printable rectangle, or replayed pictures would be offset
    // against the preview's page items.
    QCOMPARE(CmnPrinterPageRect(&recorder), CmnPrinterPageRect(&printer));
    QVERIFY(CCmnRecordingPrinter::IsRecording(&recorder));
    QVERIFY(!CCmnRecordingPrinter::IsRecording(&printer));

    // A setting changed through it is the printer's.
    recorder.setPageOrientation(QPageLayout::Portrait);
    // The orientation was set through the recorder and is read back from the printer, so settings
    // pass straight through to it.
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // Nothing has been painted yet, so no page pictures exist.
    QVERIFY(recorder.Pages().isEmpty());
}

void TestPrintPreview::recorderRecordsPages_data()
{
    QTest::addColumn<int>("nPages");
    QTest::newRow("one page") << 1;
    QTest::newRow("three pages") << 3;
}

// Paints straight onto a recorder without a widget and replays every recorded picture at the
// printer's page-rectangle size.
void TestPrintPreview::recorderRecordsPages()
{
    QFETCH(int, nPages);

    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnRecordingPrinter recorder(&printer);
    CPageOwner owner(nPages);
    // The recorder is handed to Paint the way the preview widget would hand it over.
    owner.Paint(&recorder);
    const QList<QPicture const*> listPages = recorder.Pages();
    QCOMPARE(listPages.size(), nPages);

    // The page rectangle of a 72-dpi A5 sheet with 10 mm margins; the replay image uses that size.
    const QSize size = CmnPrinterPageRect(&printer).size();
    for (int i = 0; i < nPages; ++i) {
        const QImage image = Replay(listPages.at(i), size);
        // The centre of square i is 40 + 30 + 100 i, so page 3 (i = 2) must be red at (270, 70).
        QCOMPARE(image.pixelColor(70 + 100 * i, 70), QColor(Qt::red));
        // (10, 10) lies above and left of every square, so it stays white on every page.
        QCOMPARE(image.pixelColor(10, 10), QColor(Qt::white));
        // Only this page's square.
        if (i > 0)
            QCOMPARE(image.pixelColor(70 + 100 * (i - 1), 70), QColor(Qt::white));
    }
    // The clipped blue square is drawn after the loop, so only the last recorded page holds it.
    const QImage imageLast = Replay(listPages.last(), size);
    QCOMPARE(imageLast.pixelColor(310, 310), QColor(Qt::blue));
    QCOMPARE(imageLast.pixelColor(260, 260), QColor(Qt::white));
    QCOMPARE(imageLast.pixelColor(330, 330), QColor(Qt::white));

    // A second painter starts the recording afresh.
    CPageOwner one(1);
    // Painting the recorder again with a one-page owner must leave exactly one picture, not one
    // added to the earlier pages.
    one.Paint(&recorder);
    QCOMPARE(recorder.Pages().size(), 1);
}

void TestPrintPreview::previewPages_data()
{
    QTest::addColumn<int>("nPages");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("five") << 5;
}

// Showing the widget triggers exactly one recorded paint, after which each page has one scene item
// and the first page is current.
void TestPrintPreview::previewPages()
{
    QFETCH(int, nPages);

    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    CPageOwner owner(nPages);
    connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    QSignalSpy spyChanged(&widget, &CCmnPrintPreviewWidgetEx::previewChanged);
    widget.resize(300, 400);
    widget.show();
    // A single true entry: the only paint so far went into the recorder.
    QCOMPARE(owner.m_listRecording, QList<bool>({ true }));
    QCOMPARE(widget.PageCount(), nPages);
    QCOMPARE(widget.m_pScene->items().size(), nPages);
    // The current page starts at 1 even when there are no pages.
    QCOMPARE(widget.m_nCurrentPage, 1);
    // At least one previewChanged, since showing and laying out may each announce a change.
    QVERIFY(spyChanged.count() >= 1);
    if (nPages == 0) {
        // With no pages the scene has no items to lay out.
        QVERIFY(widget.m_pScene->sceneRect().isEmpty() || widget.m_pScene->items().isEmpty());
        // Fitting and paging on an empty preview must leave the current page at 1.
        widget.SetZoomMode(CmnPrintPreviewZoomMode_FitToWidth);
        widget.SetCurrentPage(1);
        QCOMPARE(widget.m_nCurrentPage, 1);
        return;
    }
    CCmnPrintPreviewWidgetPageItem const* pItem = widget.m_vecPages.front();
    // The page item keeps the printer's paper size and page rectangle and draws the same picture
    // the widget holds first in m_listPictures.
    QCOMPARE(pItem->m_sizePaper, CmnPrinterPaperRect(&printer).size());
    QCOMPARE(pItem->m_rectPage, CmnPrinterPageRect(&printer));
    QCOMPARE(pItem->m_pPicture, widget.m_listPictures.front());

    // Painting the preview again replaces the pages.
    widget.UpdatePreview();
    // UpdatePreview replaces the pages, so the counts stay at nPages rather than doubling.
    QCOMPARE(widget.PageCount(), nPages);
    QCOMPARE(widget.m_pScene->items().size(), nPages);
}

// nMode follows the row names: single page, facing pages, or an overview of all pages.
void TestPrintPreview::layout_data()
{
    QTest::addColumn<int>("nMode");
    QTest::addColumn<int>("nPages");
    QTest::addColumn<bool>("bLandscape");
    QTest::addColumn<QString>("strCells");

    // Single pages stack in one column, one row per page.
    QTest::newRow("single, three") << 0 << 3 << false << "0,0 0,1 0,2";
    // Page 1 stands alone on the right.
    QTest::newRow("facing, five") << 1 << 5 << false << "1,0 0,1 1,1 0,2 1,2";
    // In facing mode page 1 stands alone in the right column, so page 2 opens the next row on the
    // left.
    QTest::newRow("facing, two") << 1 << 2 << false << "1,0 0,1";
    // Root of 7 rounded up is 3, made even 4: 4 columns, 2 rows.
    QTest::newRow("overview, seven portrait") << 2 << 7 << false << "0,0 1,0 2,0 3,0 0,1 1,1 2,1";
    // Rounded down is 2, already even: 2 columns, 4 rows.
    QTest::newRow("overview, seven landscape") << 2 << 7 << true << "0,0 1,0 0,1 1,1 0,2 1,2 0,3";
    // The root of 9 is 3 whichever way it is rounded; made even it is 4, so rows 0 and 1 are full
    // and page 9 starts row 2.
    QTest::newRow("overview, nine landscape") << 2 << 9 << true << "0,0 1,0 2,0 3,0 0,1 1,1 2,1 3,1 0,2";
    // One page sits at 0,0 whatever column count the overview picks.
    QTest::newRow("overview, one") << 2 << 1 << false << "0,0";
}

// Lays pages out per view mode and compares each page item's grid cell with the expected string.
void TestPrintPreview::layout()
{
    QFETCH(int, nMode);
    QFETCH(int, nPages);
    QFETCH(bool, bLandscape);
    QFETCH(QString, strCells);

    CCmnPrinter printer;
    SetUpPrinter(&printer);
    printer.setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    CPageOwner owner(nPages);
    connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    // Records pages without showing the widget, then lays them out in the mode under test.
    widget.UpdatePreview();
    widget.SetViewMode(nMode);
    QCOMPARE(Cells(widget), strCells);
    // The scene rectangle follows the items after each layout, so scrolling covers exactly the
    // pages.
    QCOMPARE(widget.m_pScene->sceneRect(), widget.m_pScene->itemsBoundingRect());
    // The overview turns fitting off and switches the zoom to custom; the other modes keep
    // fitting.
    if (nMode == CmnPrintPreviewViewMode_AllPages) {
        QVERIFY(!widget.m_bFitting);
        QCOMPARE(widget.m_nZoomMode, int(CmnPrintPreviewZoomMode_Custom));
    } else {
        QVERIFY(widget.m_bFitting);
    }
}

// The border is the longer side over 25 with the fraction dropped: 1414 / 25 = 56.56 gives 56, so
// 1000 by 1414 grows by 112 to 1112 by 1526 and starts at -56; the wide page gets the same 56 from
// its longer width.
void TestPrintPreview::pageItemBorder()
{
    // The border is a 25th of the longer side, in whole dots.
    CCmnPrintPreviewWidgetPageItem item(1, nullptr, QSize(1000, 1414), QRect(50, 50, 900, 1314));
    QCOMPARE(item.boundingRect(), QRectF(-56, -56, 1112, 1526));
    CCmnPrintPreviewWidgetPageItem wide(2, nullptr, QSize(1414, 1000), QRect(0, 0, 1414, 1000));
    QCOMPARE(wide.boundingRect(), QRectF(-56, -56, 1526, 1112));
}

void TestPrintPreview::zoomFactorScalesView_data()
{
    QTest::addColumn<int>("nPrinterDpi");
    QTest::addColumn<double>("dFactor");

    QTest::newRow("actual size at 300 dpi") << 300 << 1.0;
    QTest::newRow("double size at 300 dpi") << 300 << 2.0;
    QTest::newRow("half size at 1200 dpi") << 1200 << 0.5;
    QTest::newRow("actual size at 72 dpi") << 72 << 1.0;
}

// The zoom factor is converted to a view scale through the screen and printer resolutions.
void TestPrintPreview::zoomFactorScalesView()
{
    QFETCH(int, nPrinterDpi);
    QFETCH(double, dFactor);

    CCmnPrinter printer;
    SetUpPrinter(&printer, nPrinterDpi);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    widget.SetZoomFactor(dFactor);
    // A zoom of 1 shows the page at its printed size on the screen.
    const double dScale = dFactor * widget.logicalDpiY() / nPrinterDpi;
    QCOMPARE(widget.m_pGraphicsView->transform().m11(), dScale);
    QCOMPARE(widget.m_dZoomFactor, dFactor);
    // Any explicit factor switches the zoom mode to custom and stops fitting.
    QCOMPARE(widget.m_nZoomMode, int(CmnPrintPreviewZoomMode_Custom));
    QVERIFY(!widget.m_bFitting);
}

// Zooming in and out steps the factor by multiplication and leaves fitting; scaling multiplies the
// factor without touching the mode.
void TestPrintPreview::zoomStepsAndFitting()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    widget.SetZoomFactor(1.0);
    const double dScale = widget.m_pGraphicsView->transform().m11();
    widget.SetZoomMode(CmnPrintPreviewZoomMode_FitToWidth);
    QVERIFY(widget.m_bFitting);
    // 1.0 times 1.1 is 1.1, and the step drops the fit-to-width mode set just before.
    widget.ZoomIn(1.1);
    QCOMPARE(widget.m_dZoomFactor, 1.1);
    QVERIFY(!widget.m_bFitting);
    QCOMPARE(widget.m_nZoomMode, int(CmnPrintPreviewZoomMode_Custom));
    widget.ZoomOut(1.1);
    // 1.1 divided by 1.1 may miss 1.0 by rounding, so the comparison allows a tiny error.
    QVERIFY(qAbs(widget.m_dZoomFactor - 1.0) < 1e-12);
    QVERIFY(qAbs(widget.m_pGraphicsView->transform().m11() - dScale) < 1e-12);
    // Scaling keeps the modes.
    widget.ScaleBy(2);
    // ScaleBy(2) doubles the factor from 1 to 2; the mode was already custom and stays so.
    QVERIFY(qAbs(widget.m_dZoomFactor - 2.0) < 1e-12);
    QCOMPARE(widget.m_nZoomMode, int(CmnPrintPreviewZoomMode_Custom));
}

void TestPrintPreview::fitModes_data()
{
    QTest::addColumn<int>("nMode");
    QTest::newRow("fit width") << int(CmnPrintPreviewZoomMode_FitToWidth);
    QTest::newRow("fit page") << int(CmnPrintPreviewZoomMode_FitInView);
}

// Fits two pages into a shown widget, then checks the view scale and the factor derived back from
// it.
void TestPrintPreview::fitModes()
{
    QFETCH(int, nMode);

    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    CPageOwner owner(2);
    connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    // The widget is shown so the viewport has a real size to fit against.
    widget.resize(400, 300);
    widget.show();
    widget.SetZoomMode(nMode);

    // The cell is the page item with its border, the unit the fit measures against.
    const QRectF rectCell = widget.m_vecPages.front()->boundingRect();
    const QSize sizeViewport = widget.m_pGraphicsView->viewport()->size();
    const double dScale = widget.m_pGraphicsView->transform().m11();
    if (nMode == CmnPrintPreviewZoomMode_FitToWidth) {
        // Fit to width scales the cell to the viewport width; a 380-pixel viewport and a 760-wide
        // cell give 0.5.
        QCOMPARE(dScale, sizeViewport.width() / rectCell.width());
    } else {
        // The whole page is in view, and one scroll step moves one page.
        QVERIFY(rectCell.width() * dScale <= sizeViewport.width() + 1);
        const double dHeight = rectCell.height() * dScale;
        // The page fills the viewport height to within 5 pixels without running over it.
        QVERIFY(dHeight <= sizeViewport.height() && dHeight >= sizeViewport.height() - 5);
        // One scroll step equals one page height on screen, so a step moves a whole page.
        QCOMPARE(widget.m_pGraphicsView->verticalScrollBar()->singleStep(), qRound(rectCell.height() * dScale));
    }
    // The factor is the scale undone through the 72-dpi printer and the screen resolution: a scale
    // of 0.5 on a 96-dpi screen gives 0.375.
    QVERIFY(qAbs(widget.m_dZoomFactor - dScale * 72 / widget.logicalDpiY()) < 1e-9);
}

// Setting the page scrolls the view to it, out-of-range numbers are ignored, and scrolling updates
// the current page.
void TestPrintPreview::navigation()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    CPageOwner owner(4);
    connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    widget.resize(300, 300);
    widget.show();
    QCOMPARE(widget.m_nCurrentPage, 1);

    widget.SetCurrentPage(3);
    QCOMPARE(widget.m_nCurrentPage, 3);
    // The view went to page 3, so scrolling there keeps it current.
    widget.Slot_valueChanged_ScrollBar();
    QCOMPARE(widget.m_nCurrentPage, 3);
    // With four pages, 0, 5 and -1 are all out of range and leave page 3 current.
    for (int nPage : { 0, 5, -1 }) {
        widget.SetCurrentPage(nPage);
        QCOMPARE(widget.m_nCurrentPage, 3);
    }

    // Scrolling to the end makes the last page current.
    QSignalSpy spyChanged(&widget, &CCmnPrintPreviewWidgetEx::previewChanged);
    // Scrolling to the maximum makes page 4 current and emits exactly one previewChanged.
    widget.m_pGraphicsView->verticalScrollBar()->setValue(widget.m_pGraphicsView->verticalScrollBar()->maximum());
    QCOMPARE(widget.m_nCurrentPage, 4);
    QCOMPARE(spyChanged.count(), 1);
}

// A change of orientation is written to the printer and causes a second recorded paint with
// landscape paper.
void TestPrintPreview::orientationPaintsAgain()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    CPageOwner owner(1);
    connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    widget.UpdatePreview();
    // A5 portrait paper is taller than it is wide.
    QVERIFY(widget.m_vecPages.front()->m_sizePaper.height() > widget.m_vecPages.front()->m_sizePaper.width());
    widget.SetOrientation(QPageLayout::Landscape);
    QCOMPARE(owner.m_listRecording.size(), 2);
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    QVERIFY(widget.m_vecPages.front()->m_sizePaper.width() > widget.m_vecPages.front()->m_sizePaper.height());
}

// print paints onto the printer itself, not a recorder; the document name is left alone until a
// title is set, then it becomes the title with a prefix before it.
void TestPrintPreview::printNamesDocument()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    printer.setDocName(QStringLiteral("untouched"));
    CCmnPrintPreviewWidgetEx widget(0, &printer, nullptr);
    CPageOwner owner(1);
    // The calls are logged but nothing is drawn on the real printer; only the names and recording
    // flags matter here.
    owner.m_bPaintForReal = false;
    connect(&widget, &CCmnPrintPreviewWidgetEx::paintRequested, &owner, &CPageOwner::Paint);
    widget.print();
    widget.m_strDocTitle = QStringLiteral("Report");
    widget.print();
    QCOMPARE(owner.m_listRecording, QList<bool>({ false, false }));
    QCOMPARE(owner.m_listDocNames, QStringList({ "untouched", "Kinloom - Report" }));
}

// Flag 0 shows only fitting, zoom and print; all four bits add orientation, navigation with its
// page box, view modes and page setup, each group between separators.
void TestPrintPreview::toolBarByFlags_data()
{
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<QString>("strEntries");

    QTest::newRow("no options") << 0 << "Fit width|Fit page|-|[box]|Zoom out|Zoom in|-|Print";
    QTest::newRow("every option")
        << (1 | 2 | 4 | 8)
        << "Fit width|Fit page|-|[box]|Zoom out|Zoom in|-|Portrait|Landscape|-|First page|Previous page|[box]|"
           "Next page|Last page|-|Show single page|Show facing pages|Show overview of all pages|-|Page setup|Print";
}

void TestPrintPreview::toolBarByFlags()
{
    QFETCH(int, nFlags);
    QFETCH(QString, strEntries);

    // Without a printer argument the dialog uses a printer of its own.
    CCmnPrintPreviewDialogEx dialog(nFlags, nullptr);
    QCOMPARE(ToolBarEntries(dialog), strEntries);
    // Fit page is the checked fit at start, with or without the extra groups.
    QVERIFY(dialog.m_pAction_FitPage->isChecked());
    if (dialog.m_pAction_PageSetup) {
        // The dialog's own printer writes PDF here: there is nothing to set up.
        QVERIFY(!dialog.m_pAction_PageSetup->isEnabled());
        QVERIFY(dialog.m_pAction_ModeSingle->isChecked());
        QVERIFY(dialog.m_pAction_Portrait->isChecked());
    }
    // Nine preset zoom levels run from 12.5% to 800%.
    QCOMPARE(dialog.m_pComboBox_Zoom->count(), 9);
    QCOMPARE(dialog.m_pComboBox_Zoom->itemText(0), QStringLiteral("12.5%"));
    QCOMPARE(dialog.m_pComboBox_Zoom->itemText(8), QStringLiteral("800%"));
}

void TestPrintPreview::title_data()
{
    QTest::addColumn<QString>("strDocName");
    QTest::addColumn<QString>("strTitle");
    QTest::newRow("named") << "Report" << "Print Preview: Report";
    QTest::newRow("unnamed") << "" << "Print Preview";
}

// A named document is shown after "Print Preview: "; an empty name leaves the bare title without a
// colon.
void TestPrintPreview::title()
{
    QFETCH(QString, strDocName);
    QFETCH(QString, strTitle);
    CCmnPrinter printer;
    printer.setDocName(strDocName);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    QCOMPARE(dialog.windowTitle(), strTitle);
}

void TestPrintPreview::zoomBoxEntry_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<double>("dFactor");

    QTest::newRow("number") << "150" << "150%" << 1.5;
    QTest::newRow("with per cent") << "150%" << "150%" << 1.5;
    QTest::newRow("fraction") << "12.5%" << "12.5%" << 0.125;
    // Values above 1000 percent are lowered to 1000, giving a factor of 10.
    QTest::newRow("limited to 1000") << "5000" << "1000%" << 10.0;
    // Values below 1 percent are raised to 1, giving a factor of 0.01.
    QTest::newRow("raised to 1") << "0.5" << "1%" << 0.01;
    // Text that is not a number is left as typed, and the zoom stays at the 0.25 set beforehand.
    QTest::newRow("not a number") << "big" << "big" << 0.25;
}

// Types into the zoom box, runs the editing-finished slot and checks the shown text and the
// resulting factor.
void TestPrintPreview::zoomBoxEntry()
{
    QFETCH(QString, strTyped);
    QFETCH(QString, strShown);
    QFETCH(double, dFactor);

    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    // A known starting factor lets the rejected row show that nothing changed.
    dialog.m_pPreviewWidget->SetZoomFactor(0.25);
    dialog.m_pComboBox_Zoom->lineEdit()->setText(strTyped);
    dialog.Slot_editingFinished_ZoomFactor();
    QCOMPARE(dialog.m_pComboBox_Zoom->lineEdit()->text(), strShown);
    QVERIFY(qAbs(dialog.m_pPreviewWidget->m_dZoomFactor - dFactor) < 1e-6);
    // Fitting is only checked when the factor changed; the rejected row keeps whatever state it
    // had.
    if (dFactor != 0.25)
        QVERIFY(!dialog.IsFitting());
}

void TestPrintPreview::zoomValidator_data()
{
    QTest::addColumn<QString>("strInput");
    QTest::addColumn<int>("nState");

    QTest::newRow("1000") << "1000" << int(QValidator::Acceptable);
    QTest::newRow("999.5%") << "999.5%" << int(QValidator::Acceptable);
    QTest::newRow("fifth digit") << "12345" << int(QValidator::Invalid);
    QTest::newRow("too large, four digits") << "5000" << int(QValidator::Intermediate);
    QTest::newRow("fifth digit before the point") << "12345.5" << int(QValidator::Invalid);
    QTest::newRow("letters") << "x" << int(QValidator::Invalid);
}

// The rows treat 1 and 1000 as the bounds: four digits over the top are only intermediate, a fifth
// digit before the point is invalid, and a trailing percent sign is accepted.
void TestPrintPreview::zoomValidator()
{
    QFETCH(QString, strInput);
    QFETCH(int, nState);
    CCmnPrintPreviewZoomFactorValidator validator(1.0, 1000.0, 1);
    int nPos = 0;
    QString strText = strInput;
    QCOMPARE(int(validator.validate(strText, nPos)), nState);
    // validate leaves the input text as it was.
    QCOMPARE(strText, strInput);
}

// The zoom buttons step by 10 percent and show the result with one decimal: 100 goes to 110.0% and
// back to 100.0%.
void TestPrintPreview::zoomButtonsShowPercent()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    dialog.m_pComboBox_Zoom->lineEdit()->setText(QStringLiteral("100"));
    dialog.Slot_editingFinished_ZoomFactor();
    dialog.Slot_clicked_ZoomIn();
    QCOMPARE(dialog.m_pComboBox_Zoom->lineEdit()->text(), QStringLiteral("110.0%"));
    dialog.Slot_clicked_ZoomOut();
    QCOMPARE(dialog.m_pComboBox_Zoom->lineEdit()->text(), QStringLiteral("100.0%"));
    QVERIFY(!dialog.m_pAction_FitWidth->isChecked());
    // After a button zoom neither fit action stays checked.
    QVERIFY(!dialog.m_pAction_FitPage->isChecked());

    // Choosing a fit brings the fitting back.
    dialog.m_pAction_FitWidth->trigger();
    // Triggering a fit action turns fitting back on and sets the matching widget zoom mode.
    QVERIFY(dialog.IsFitting());
    QVERIFY(dialog.m_pAction_FitWidth->isChecked());
    QCOMPARE(dialog.m_pPreviewWidget->m_nZoomMode, int(CmnPrintPreviewZoomMode_FitToWidth));
}

// The page box, count label and navigation actions follow the current page, and typed page numbers
// move only within range.
void TestPrintPreview::navigationActions()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewDialogEx dialog(CmnPrintPreviewFlag_Navigation, &printer, nullptr);
    CPageOwner owner(4);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    // Nothing is painted before the window opens.
    QVERIFY(owner.m_listRecording.isEmpty()); // nothing is painted before the window opens
    dialog.resize(500, 400);
    dialog.show();
    QCOMPARE(owner.m_listRecording.size(), 1);
    QCOMPARE(dialog.m_pLabel_PageCount->text(), QStringLiteral("/ 4"));
    QCOMPARE(dialog.m_pLineEdit_PageNum->text(), QStringLiteral("1"));
    // On page 1 the previous and first actions are disabled.
    QVERIFY(!dialog.m_pAction_PrevPage->isEnabled());
    QVERIFY(!dialog.m_pAction_FirstPage->isEnabled());
    QVERIFY(dialog.m_pAction_NextPage->isEnabled());

    dialog.m_pAction_LastPage->trigger();
    QCOMPARE(dialog.m_pPreviewWidget->m_nCurrentPage, 4);
    QCOMPARE(dialog.m_pLineEdit_PageNum->text(), QStringLiteral("4"));
    // On the last page the next and last actions are disabled.
    QVERIFY(!dialog.m_pAction_NextPage->isEnabled());
    QVERIFY(!dialog.m_pAction_LastPage->isEnabled());
    QVERIFY(dialog.m_pAction_PrevPage->isEnabled());

    dialog.m_pAction_PrevPage->trigger();
    QCOMPARE(dialog.m_pLineEdit_PageNum->text(), QStringLiteral("3"));

    // "2" moves to page 2; "9" is past page 4 and "two" is not a number, so both leave page 2
    // current.
    for (QString const& strTyped : { QStringLiteral("2"), QStringLiteral("9"), QStringLiteral("two") }) {
        dialog.m_pLineEdit_PageNum->setText(strTyped);
        dialog.Slot_editingFinished_PageNum();
        QCOMPARE(dialog.m_pPreviewWidget->m_nCurrentPage, 2);
    }
    dialog.m_pAction_FirstPage->trigger();
    QCOMPARE(dialog.m_pPreviewWidget->m_nCurrentPage, 1);
}

// The overview mode turns fitting off and disables the fit and navigation controls; facing pages
// turn fit page back on.
void TestPrintPreview::overviewMode()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewDialogEx dialog(CmnPrintPreviewFlag_Navigation | CmnPrintPreviewFlag_ViewModes, &printer,
                                    nullptr);
    CPageOwner owner(3);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();

    dialog.m_pAction_ModeOverview->trigger();
    QCOMPARE(dialog.m_pPreviewWidget->m_nViewMode, int(CmnPrintPreviewViewMode_AllPages));
    QVERIFY(!dialog.IsFitting());
    QVERIFY(!dialog.m_pGroup_Fit->isEnabled());
    QVERIFY(!dialog.m_pGroup_Nav->isEnabled());
    QVERIFY(!dialog.m_pLineEdit_PageNum->isEnabled());

    dialog.m_pAction_ModeFacing->trigger();
    QCOMPARE(dialog.m_pPreviewWidget->m_nViewMode, int(CmnPrintPreviewViewMode_FacingPages));
    QVERIFY(dialog.IsFitting());
    QVERIFY(dialog.m_pAction_FitPage->isChecked());
    QVERIFY(dialog.m_pGroup_Fit->isEnabled());
    QVERIFY(dialog.m_pLabel_PageCount->isEnabled());
    // Switching modes only lays the recorded pages out again.
    QCOMPARE(owner.m_listRecording.size(), 1);
}

// The landscape action repaints with wide paper; an accepted page setup repaints the way the
// printer now stands, and a rejected one does not.
void TestPrintPreview::orientationAndPageSetup()
{
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewDialogEx dialog(CmnPrintPreviewFlag_Orientation | CmnPrintPreviewFlag_PageSetup, &printer,
                                    nullptr);
    CPageOwner owner(1);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();
    auto isLandscape = [&]() {
        QSize const& size = dialog.m_pPreviewWidget->m_vecPages.front()->m_sizePaper;
        return size.width() > size.height();
    };
    QVERIFY(!isLandscape());

    dialog.m_pAction_Landscape->trigger();
    // The orientation change causes a second recorded paint.
    QCOMPARE(owner.m_listRecording.size(), 2);
    QVERIFY(isLandscape());

    // An accepted page set-up turns the page the way the printer now stands.
    // (Its dialog would rather have a printer than a PDF file.)
    for (int i = 0; i < 2; ++i)
        QTest::ignoreMessage(QtWarningMsg, "QPageSetupDialog: Cannot be used on non-native printers");
    // The hook stands in for the modal page setup dialog, turns its printer to portrait and
    // accepts.
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [](QDialog* pDialog) {
        static_cast<QPageSetupDialog*>(pDialog)->printer()->setPageOrientation(QPageLayout::Portrait);
        pDialog->done(QDialog::Accepted);
    };
    dialog.Slot_triggered_PrinterPageSetup();
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    // The dialog's orientation actions follow the printer after page setup.
    QVERIFY(dialog.m_pAction_Portrait->isChecked());
    QCOMPARE(owner.m_listRecording.size(), 3);
    QVERIFY(!isLandscape());

    // With no hook function the page setup is rejected, so no third repaint happens.
    hooks.m_fnDialog = nullptr; // rejected
    dialog.Slot_triggered_PrinterPageSetup();
    QCOMPARE(owner.m_listRecording.size(), 3);
}

void TestPrintPreview::printToPdf_data()
{
    QTest::addColumn<QString>("strAnswer");
    QTest::addColumn<QString>("strWritten");
    QTest::addColumn<bool>("bClosed");

    QTest::newRow("name with suffix") << "pages.pdf" << "pages.pdf" << true;
    QTest::newRow("suffix added") << "pages" << "pages.pdf" << true;
    QTest::newRow("cancelled") << "" << "" << true;
    // Only PDF is written: a PostScript name is refused and the preview stays.
    QTest::newRow("PostScript refused") << "pages.ps" << "" << false;
}

// Exports through the print action to a temporary directory and checks the written file, the paint
// calls and the messages shown.
void TestPrintPreview::printToPdf()
{
    QFETCH(QString, strAnswer);
    QFETCH(QString, strWritten);
    QFETCH(bool, bClosed);
    // PdfPageCount relies on the pdfinfo tool, so the test is skipped without it.
    if (!HavePdfInfo())
        QSKIP("pdfinfo is not installed");

    QTemporaryDir dir;
    CCmnPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(&printer, 300);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    CPageOwner owner(3);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();

    CFakeModalHooks hooks;
    // An empty row answer becomes a null file name, which the cancelled row relies on.
    hooks.m_strSaveFileName = strAnswer.isEmpty() ? QString() : dir.filePath(strAnswer);
    // The queued No answers the question whether to view the exported file.
    hooks.Answer(QMessageBox::No);
    dialog.m_pAction_Print->trigger();
    // The save dialog is asked exactly once, with this title and filter.
    QCOMPARE(hooks.m_listSaveFileCalls, QStringList({ "Export to PDF|*.pdf" }));
    QCOMPARE(dialog.isVisible(), !bClosed);
    if (strWritten.isEmpty()) {
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
        // Nothing was exported, so the only paint is the recorded preview.
        QCOMPARE(owner.m_listRecording, QList<bool>({ true }));
        // Refused names are explained; a cancel says nothing.
        QCOMPARE(hooks.m_listShown.size(), bClosed ? 0 : 1);
        return;
    }
    const QString strPath = dir.filePath(strWritten);
    QCOMPARE(printer.outputFileName(), strPath);
    // The preview recording comes first, then one real paint into the PDF.
    QCOMPARE(owner.m_listRecording, QList<bool>({ true, false }));
    // The PDF has as many pages as the preview shows.
    QCOMPARE(PdfPageCount(strPath), dialog.m_pPreviewWidget->PageCount());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ strWritten }));
    // Then the user is offered to view it.
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.front().strText, QStringLiteral("Would you like to view the file you just created?"));
}

void TestPrintPreview::printToPdfAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the file") << false;
    QTest::newRow("Yes replaces it") << true;
}

// Saving as "pages" gets the .pdf suffix, which matches the existing file, so the dialog asks
// before writing over it.
void TestPrintPreview::printToPdfAsksBeforeReplacing()
{
    QFETCH(bool, replace);

    QTemporaryDir dir;
    // Creates the file that the export would replace, holding text that is not PDF.
    const QString strPath = TestMakeFileEntry(dir.filePath(QStringLiteral("pages.pdf")), "the old pages");
    QVERIFY(!strPath.isEmpty());
    CCmnPrinter printer;
    SetUpPrinter(&printer);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    CPageOwner owner(2);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();

    CFakeModalHooks hooks;
    // File names are handed out in order; the second, null one is there in case the save dialog is
    // asked again.
    hooks.m_listSaveFileNames = QStringList{ dir.filePath(QStringLiteral("pages")), QString() };
    // The first answer decides the replace question; the one queued next declines viewing the
    // file.
    hooks.Answer(replace ? QMessageBox::Yes : QMessageBox::No);
    hooks.Answer(QMessageBox::No);  // not viewed
    dialog.m_pAction_Print->trigger();

    QVERIFY(!hooks.m_listShown.isEmpty());
    QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Export to PDF"));
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("<p>pages.pdf already exists.</p><p>Do you want to replace it?</p>"));
    const QByteArray abContent = TestFileBytes(strPath);
    // Only a replaced file starts with the PDF header.
    QCOMPARE(abContent.startsWith("%PDF-"), replace);
    QCOMPARE(abContent == "the old pages", !replace);
    // Only the one file exists afterwards, whatever the answer.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "pages.pdf" }));
}

// When the real print draws nothing, the old file at that path is kept and a warning names the
// path.
void TestPrintPreview::incompletePrintKeepsOldFile()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("pages.pdf"));
    QFile old(strPath);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the old pages");
    old.close();

    CCmnPrinter printer;
    SetUpPrinter(&printer);
    printer.setOutputFileName(strPath);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    CPageOwner owner(2);
    // The recorded preview still has pages, but the real print gets none.
    owner.m_bPaintForReal = false;
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    dialog.show();

    CFakeModalHooks hooks;
    hooks.m_strSaveFileName = strPath;
    dialog.m_pAction_Print->trigger();
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("the old pages"));
    // Only the warning is shown; no replace question appears for this name.
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.front().eIcon, QMessageBox::Warning);
    QCOMPARE(hooks.m_listShown.front().strText, QStringLiteral("Failed to export to '%1'").arg(strPath));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({ "pages.pdf" }));
}

// A long text document supplies the pages directly, with no paintRequested connection, and the
// exported PDF has as many pages as the preview.
void TestPrintPreview::textDocument()
{
    if (!HavePdfInfo())
        QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    QTextDocument document;
    QString strHtml;
    // 150 paragraphs are enough to run past one A5 page at 300 dpi.
    for (int i = 1; i <= 150; ++i)
        strHtml += QStringLiteral("<p>Line %1 of a long report.</p>").arg(i);
    document.setHtml(strHtml);

    CCmnPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(&printer, 300);
    CCmnPrintPreviewDialogEx dialog(0, &printer, nullptr);
    dialog.SetTextDocument(&document);
    dialog.show();
    const int nPages = dialog.m_pPreviewWidget->PageCount();
    // More than one page shows the document was split across pages.
    QVERIFY(nPages > 1);

    CFakeModalHooks hooks;
    hooks.m_strSaveFileName = dir.filePath(QStringLiteral("report.pdf"));
    hooks.Answer(QMessageBox::No);
    dialog.m_pAction_Print->trigger();
    QCOMPARE(PdfPageCount(hooks.m_strSaveFileName), nPages);
}

// exec runs through the modal hooks: the hook shows the dialog, reads its page count and rejects
// it, so no real event loop blocks the test.
void TestPrintPreview::runsThroughModalSeam()
{
    CFakeModalHooks hooks;
    CPageOwner owner(2);
    int nPagesShown = -1;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        // Showing is what triggers the paint, so the page count is read only after it.
        pDialog->show();
        nPagesShown = static_cast<CCmnPrintPreviewDialogEx*>(pDialog)->m_pPreviewWidget->PageCount();
        pDialog->reject();
    };
    CCmnPrintPreviewDialogEx dialog(0, nullptr);
    // Built without a printer, the dialog holds one it owns.
    QVERIFY(dialog.m_bOwnsPrinter);
    connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, &owner, &CPageOwner::Paint);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    // Both of the owner's pages were in the preview by the time the hook looked.
    QCOMPARE(nPagesShown, 2);
}

// Expands to a main function that creates the application and runs every test slot.
QTEST_MAIN(TestPrintPreview)
#include "tst_printpreview.moc"
