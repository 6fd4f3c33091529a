/*
 * Tests the scene widget's print, preview and export paths by driving its buttons and slots and
 * checking the widget's fields, the signals it emits and the files it writes. CSceneHost answers
 * the widget's allocate and populate signals: it records which context was populated and draws a
 * red quarter page. When asked, it also hands the widget CCountingScene objects so a test can read
 * how often each context was rendered. The modal dialogs and message boxes are handled by fake
 * hooks that supply answers and record what was shown. The written PDFs are checked by their first
 * bytes and by the page count and info fields the PDF helpers return.
 */
#include "cmn/printing/CmnPrintPreviewDialogEx.h"
#include "cmn/printing/CmnPrintPreviewWidgetEx.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/printing/CmnPrintMarginsDialog.h"
#include "cmn/printing/CmnSaveImageParamsDialog.h"
#include "cmn/printing/CmnScenePrintDialog.h"
#include "cmn/printing/CmnSceneWidget.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/PdfInfo.h"
#include "cmn/support/TestFiles.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGraphicsScene.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnToolButton.h"

#include <QAction>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Counts how often it was drawn into a device other than the screen's view.
class CCountingScene : public CCmnGraphicsScene
{
public:
    // Starts at zero for each new scene, so a count read after an action covers only that scene's
    // renders.
    int m_nRendered = 0;

protected:
    void drawBackground(QPainter* pPainter, QRectF const& rect) override
    {
        // Counting here works because the counter is bumped before the base class paints.
        ++m_nRendered;
        CCmnGraphicsScene::drawBackground(pPainter, rect);
    }
};

// Draws a red rectangle over the top-left quarter of the page, on scenes of
// its own when asked to, and remembers what it was asked for.
class CSceneHost : public QObject
{
    Q_OBJECT
public:
    // The default bDraw of true makes every populated scene non-empty, which the tests that enable
    // the widget's controls rely on.
    explicit CSceneHost(CCmnSceneWidget* pWidget, bool bDraw = true) : m_bDraw(bDraw)
    {
        connect(pWidget, &CCmnSceneWidget::SignalAllocateScene, this, &CSceneHost::Allocate);
        connect(pWidget, &CCmnSceneWidget::SignalPopulateScene, this, &CSceneHost::Populate);
    }

    // When false, Populate still records the context but adds nothing, so the scene stays empty.
    bool m_bDraw;
    // Off by default, so the widget keeps creating its own scenes unless a test needs render
    // counts.
    bool m_bOwnScenes = false;
    // Filled in signal order, so tests compare it with exact context sequences and clear it before
    // the step they check.
    QList<int> m_listPopulated;
    // The shared pointers keep each scene alive after the widget lets it go, so its render count
    // can still be read once the widget's slot for that context is empty.
    std::map<int, QSharedPointer<CCountingScene>> m_mapScenes; // the last scene of each context

    // Returns -1 when no scene was ever allocated for the context, which tells "never created"
    // apart from "created but drawn 0 times".
    int Rendered(int nContext) const
    {
        auto it = m_mapScenes.find(nContext);
        return it == m_mapScenes.end() ? -1 : it->second->m_nRendered;
    }

public slots:
    // Leaving the slot without calling SetScene when m_bOwnScenes is off lets the widget fall back
    // on a scene of its own.
    void Allocate(CCmnSceneWidget* pWidget, ECmnSceneContextFlags context)
    {
        if (!m_bOwnScenes)
            return;
        auto pScene = QSharedPointer<CCountingScene>::create();
        // A later allocation for the same context replaces the earlier entry, so Rendered reports
        // only the newest scene.
        m_mapScenes[int(context)] = pScene;
        pWidget->SetScene(context, pScene);
    }
    void Populate(CCmnGraphicsScene* pScene, ECmnSceneContextFlags context)
    {
        m_listPopulated.append(int(context));
        if (!m_bDraw)
            return;
        // Drawing from sceneRect puts the rectangle on the page area, whatever page size or
        // orientation the widget set up.
        const QRectF rectPage = pScene->sceneRect();
        // Half the page size from the top-left corner covers exactly the top-left quarter, which
        // exportImage samples at a quarter of the width and height.
        pScene->addRect(QRectF(rectPage.topLeft(), rectPage.size() / 2), Qt::NoPen, QBrush(Qt::red));
    }
};

// Remembers the name proposed by each save-file dialog.
class CHooks : public CFakeModalHooks
{
public:
    // Only the third argument is recorded, and the tests compare it with the proposed file name.
    // The call is then passed on, so the base hooks still record the call and return their answer.
    QString GetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                            QString const& strFilter) override
    {
        m_listProposed.append(strFolder);
        return CFakeModalHooks::GetSaveFileName(pParent, strCaption, strFolder, strFilter);
    }
    QStringList m_listProposed;
};

// The prefix tells push buttons from tool buttons. Tool buttons carry no text in the expected
// rows, so they appear as just "tool:".
QString ButtonText(QAbstractButton const* pButton)
{
    return QLatin1String(qobject_cast<QPushButton const*>(pButton) ? "push:" : "tool:") + pButton->text();
}

// Recomputes the default page with 600-dot margins on each side at high resolution. The tests use
// it to predict the widget's page rectangle and the image proportions without hard-coding a paper
// size.
QSizeF PageSizeOfDefaultPrinter()
{
    CCmnPrinter printer(QPrinter::HighResolution);
    CmnSetPrinterMarginsInDots(&printer, QMarginsF(600, 600, 600, 600));
    return CmnPrinterPageRect(&printer).size();
}

// Five bytes are enough to match "%PDF-". A shorter file such as the 3-byte "old" comes back
// shorter. A file that cannot be opened yields an empty string, which matches neither expectation.
QString FileStart(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.read(5)) : QString();
}

} // namespace

class TestPrintScene : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so every test shares the dialog test setup.
    void initTestCase();

    void controlsByFlags_data();
    void controlsByFlags();
    void texts();
    void nothingDrawnDisablesEverything();
    void screenPage();
    void missingPrinterFallsBack();
    void orientation();
    void printerChangeRebuildsOnce();
    void margins();
    void outputMarginsClampedAtZero();
    void zoomBox_data();
    void zoomBox();
    void zoomButtons();

    void exportPdf_data();
    void exportPdf();
    void exportRefusesPostScript();
    void exportImage_data();
    void exportImage();
    void exportImageCancelled();
    void exportAsksBeforeReplacing_data();
    void exportAsksBeforeReplacing();
    void exportNoticeFirst();

    void printThroughSceneDialog();
    void printThroughStandardDialog();
    void preview_data();
    void preview();
};

void TestPrintScene::initTestCase()
{
    SetUpDialogsTest();
}

void TestPrintScene::controlsByFlags_data()
{
    // Each row gives the flags, the expected buttons in order as ButtonText renders them, and
    // whether the first button carries a menu.
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<QStringList>("listButtons");
    QTest::addColumn<bool>("bMenu");

    QTest::newRow("default: print through the scene dialog") << 16 << QStringList({ "tool:" }) << false;
    QTest::newRow("print with preview in one button")
        << (8 | 32 | 4) << QStringList({ "push:Print Document" }) << true;
    QTest::newRow("separate text buttons")
        << (8 | 32 | 4 | 64) << QStringList({ "push:Print Document", "push:Print Preview Document" }) << false;
    QTest::newRow("tool buttons") << (4 | 8) << QStringList({ "tool:", "tool:" }) << false;
    QTest::newRow("exports")
        << (256 | 512 | 1024 | 32 | 16)
        << QStringList({ "push:Export Document", "push:Export Document As PDF", "push:Export Document As Image",
                         "push:Print Document" })
        << false;
    QTest::newRow("no zoom box") << (1 | 16) << QStringList({ "tool:" }) << false;
}

void TestPrintScene::controlsByFlags()
{
    QFETCH(int, nFlags);
    QFETCH(QStringList, listButtons);
    QFETCH(bool, bMenu);

    CCmnSceneWidgetControls controls;
    // A stale null entry placed before construction shows up in listFound as a crash or a mismatch
    // unless the widget empties the list before filling it.
    controls.m_listButtons.append(nullptr); // cleared first
    CCmnSceneWidget widget(nFlags, 0, CCmnPrintParams(), &controls, nullptr);
    QStringList listFound;
    for (QAbstractButton* pButton : qAsConst(controls.m_listButtons))
        listFound.append(ButtonText(pButton));
    QCOMPARE(listFound, listButtons);
    auto* pFirst = qobject_cast<QPushButton*>(controls.m_listButtons.front());
    // Only a QPushButton can carry a menu here, so a first button that is a tool button must give
    // false.
    QCOMPARE(pFirst && pFirst->menu(), bMenu);
    // These counts do not depend on the flags. Every row expects the same boxes, orientation,
    // margins and view buttons.
    QCOMPARE(controls.m_listBoxes.size(), 2);
    QCOMPARE(controls.m_listBoxes.at(0).first, QStringLiteral("Printer: "));
    QCOMPARE(controls.m_listBoxes.at(1).first, QStringLiteral("Paper Size: "));
    QCOMPARE(controls.m_listOrientationButtons.size(), 2);
    QCOMPARE(controls.m_listMarginsButtons.size(), 1);
    QCOMPARE(controls.m_listViewButtons.size(), 4);
    QCOMPARE(controls.m_pZoomBox != nullptr, !(nFlags & CmnSceneWidgetFlag_NoZoomBox));
    QCOMPARE(controls.m_listOrientationButtons.at(1)->toolTip(), QStringLiteral("Portrait"));
    QCOMPARE(controls.m_listViewButtons.at(3)->toolTip(), QStringLiteral("Zoom Out"));
    // The tooltip is checked only for icon-only print buttons, whose text is empty.
    if (listButtons.front() == QLatin1String("tool:"))
        QCOMPARE(controls.m_listButtons.front()->toolTip(), QStringLiteral("Print the document"));
    // A fresh widget with default params starts in portrait.
    QVERIFY(widget.m_pButton_Portrait->isChecked());
}

void TestPrintScene::texts()
{
    CCmnSceneWidgetConfig config;
    // The flags match the "print with preview in one button" row plus 256, so the save button and
    // the combined print button both exist.
    config.m_nFlags = 256 | 32 | 8 | 4;
    // The %1 placeholder is kept on purpose, to show that a configured text is not formatted with
    // the noun.
    config.m_astrTexts[CmnSceneWidgetText_CombinedPrintText] = QStringLiteral("Print %1 now");
    config.m_astrTexts[CmnSceneWidgetText_PreviewToolTip] = QStringLiteral("Look first");
    config.m_astrTexts[CmnSceneWidgetText_PrinterPrefix] = QStringLiteral("On ");
    CCmnSceneWidget widget(config, CCmnPrintParams(), nullptr, nullptr);
    widget.SetDocumentNoun(QStringLiteral("Chart"));
    // The noun appears unchanged in button text, while the tooltip lower-cases it: "Chart" becomes
    // "the chart".
    QCOMPARE(widget.m_pButton_Save->text(), QStringLiteral("Export Chart"));
    QCOMPARE(widget.m_pButton_Save->toolTip(), QStringLiteral("Export the chart e.g. as a PDF file"));
    // A given text is used as it stands.
    QCOMPARE(widget.m_printButton.m_pButton->text(), QStringLiteral("Print %1 now"));
    QCOMPARE(widget.m_printButton.m_pAction_Print->statusTip(), QStringLiteral("Print the chart"));
    QCOMPARE(widget.m_printButton.m_pAction_PrintPreview->statusTip(), QStringLiteral("Look first"));
    // The prefix is joined directly to the entry name, so its trailing space is what separates
    // "On" from "Default".
    QCOMPARE(widget.m_pComboBox_Printer->itemText(0), QStringLiteral("On Default"));
}

void TestPrintScene::nothingDrawnDisablesEverything()
{
    CCmnSceneWidget widget(256 | 16 | 4, 0, CCmnPrintParams(), nullptr, nullptr);
    // With bDraw false the host records the populate call but leaves the scene empty.
    CSceneHost host(&widget, false);
    widget.RebuildScreenScene();
    QCOMPARE(host.m_listPopulated, QList<int>({ CmnSceneContext_Screen }));
    // An empty populated scene is dropped rather than kept, so the view shows no scene at all.
    QVERIFY(!widget.m_apScenes[0]);
    QVERIFY(!widget.m_pGraphicsView->scene());
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ widget.m_pButton_Save, widget.m_pButton_Print,
                                                             widget.m_pButton_PrintPreview, widget.m_pButton_Margins,
                                                             widget.m_pButton_FitPage, widget.m_pComboBox_Zoom })
        QVERIFY(!pWidget->isEnabled());

    // Nothing is exported without a drawing.
    CHooks hooks;
    // Called directly rather than through a click, since the button is disabled and a click would
    // not reach the slot.
    widget.Slot_clicked_Save(false);
    // Since no save dialog was opened, the export returns before asking for a name when there is
    // no drawing.
    QVERIFY(hooks.m_listSaveFileCalls.isEmpty());

    // Turning drawing on and rebuilding proves that the disabled state is undone once content
    // exists.
    host.m_bDraw = true;
    widget.RebuildScreenScene();
    QVERIFY(widget.m_apScenes[0]);
    QCOMPARE(widget.m_pGraphicsView->scene(), widget.m_apScenes[0].data());
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ widget.m_pButton_Save, widget.m_pButton_Print,
                                                             widget.m_pButton_PrintPreview, widget.m_pButton_Margins,
                                                             widget.m_pButton_FitPage, widget.m_pComboBox_Zoom })
        QVERIFY(pWidget->isEnabled());
    // The default printer alone: neither box offers a choice.
    QVERIFY(!widget.m_pComboBox_Printer->isEnabled());
    // The paper-size box stays disabled even with a drawing, and its only entry names the default
    // printer's paper.
    QVERIFY(!widget.m_pComboBox_PaperSize->isEnabled());
    // The expected A4 ties this test to an environment whose default paper is A4.
    QCOMPARE(widget.m_pComboBox_PaperSize->itemText(0), QStringLiteral("Default (A4)"));
}

void TestPrintScene::screenPage()
{
    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    const QSizeF sizePage = PageSizeOfDefaultPrinter();
    // The page rectangle starts at the origin, so scene coordinates map directly to page dots.
    QCOMPARE(widget.m_rectPage, QRectF(QPointF(0, 0), sizePage));
    // The sheet shows the half-inch margins around the page.
    QCOMPARE(widget.m_rectSheet, QRectF(-600, -600, sizePage.width() + 1200, sizePage.height() + 1200));
    // Scene geometry uses the page rectangle and not the larger sheet, so the host's drawing fills
    // the printable area.
    QCOMPARE(widget.m_apScenes[0]->sceneRect(), widget.m_rectPage);
    // For example, at a logical DPI of 96 the ratio is 1200 / 96 = 12.5 scene dots per screen
    // pixel.
    QCOMPARE(widget.m_dScaleRatio, 1200.0 / widget.logicalDpiY());
    // The white sheet lies under the host's drawing.
    QCOMPARE(widget.m_apScenes[0]->items(Qt::AscendingOrder).front()->boundingRect(), widget.m_rectSheet);
}

void TestPrintScene::missingPrinterFallsBack()
{
    CCmnPrintParams params;
    // An unknown printer name together with a fixed paper size forces the widget to fall back to
    // defaults.
    params.m_strPrinterName = QStringLiteral("Printer That Went Away");
    params.m_bUseDefaultPaperSize = false;
    params.m_nPaperSize = 3;
    CCmnSceneWidget widget(16, 0, params, nullptr, nullptr);
    // The fallback happens in the constructor, before any scene is built.
    QVERIFY(widget.m_printParams.m_strPrinterName.isEmpty());
    QVERIFY(widget.m_printParams.m_bUseDefaultPaperSize);
    // Index 0 of both boxes is the default entry, as texts() and nothingDrawnDisablesEverything()
    // show.
    QCOMPARE(widget.m_pComboBox_Printer->currentIndex(), 0);
    QCOMPARE(widget.m_pComboBox_PaperSize->currentIndex(), 0);
}

void TestPrintScene::orientation()
{
    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    QSignalSpy spyOrientation(&widget, &CCmnSceneWidget::SignalOrientationChanged);
    QSignalSpy spyParams(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    // Clearing after the first build means the list shows only what the orientation change caused.
    host.m_listPopulated.clear();
    widget.m_pButton_Landscape->click();
    QCOMPARE(widget.m_nOrientation, 1);
    QCOMPARE(spyOrientation.count(), 1);
    // Orientation has its own signal and does not count as a print-params change.
    QCOMPARE(spyParams.count(), 0);
    // A single screen rebuild follows the change, with no other context populated.
    QCOMPARE(host.m_listPopulated, QList<int>({ CmnSceneContext_Screen }));
    // After the switch to landscape the page is wider than tall.
    QVERIFY(widget.m_rectPage.width() > widget.m_rectPage.height());
    QVERIFY(widget.m_pButton_Landscape->isChecked());
    QVERIFY(!widget.m_pButton_Portrait->isChecked());
}

void TestPrintScene::printerChangeRebuildsOnce()
{
    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    QSignalSpy spyParams(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);
    host.m_listPopulated.clear();
    // Called directly with index 0, the current default entry, so the params signal fires even
    // when the selection stays the same.
    widget.Slot_currentIndexChanged_Printer(0);
    QCOMPARE(spyParams.count(), 1);
    // Exactly one repopulation shows that a printer change does not rebuild the scene twice.
    QCOMPARE(host.m_listPopulated, QList<int>({ CmnSceneContext_Screen }));
    // Selecting the default paper entry emits the params signal again and keeps the default paper
    // flag set.
    widget.Slot_currentIndexChanged_PaperSize(0);
    QCOMPARE(spyParams.count(), 2);
    QVERIFY(widget.m_printParams.m_bUseDefaultPaperSize);
}

void TestPrintScene::margins()
{
    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    QSignalSpy spyParams(&widget, &CCmnSceneWidget::SignalPrintParamsChanged);

    CFakeModalHooks hooks;
    // The checkbox is ticked and then the dialog is rejected, so any change on the dialog must be
    // dropped.
    hooks.m_fnDialog = [](QDialog* pDialog) {
        static_cast<CCmnPrintMarginsDialog*>(pDialog)->m_pCheckBox_UseFullPage->setChecked(true);
        pDialog->reject();
    };
    widget.m_pButton_Margins->click();
    QCOMPARE(spyParams.count(), 0);
    QVERIFY(!widget.m_printParams.m_margins.m_bFullPage);

    // The same change followed by accept must reach the params and emit the signal once.
    hooks.m_fnDialog = [](QDialog* pDialog) {
        static_cast<CCmnPrintMarginsDialog*>(pDialog)->m_pCheckBox_UseFullPage->setChecked(true);
        pDialog->accept();
    };
    widget.m_pButton_Margins->click();
    QCOMPARE(spyParams.count(), 1);
    QVERIFY(widget.m_printParams.m_margins.m_bFullPage);
    // On the full sheet the page is the sheet.
    QCOMPARE(widget.m_rectSheet, widget.m_rectPage);
}

void TestPrintScene::outputMarginsClampedAtZero()
{
    // Left and right 0.1 inch (120 dots): for an output the right margin
    // loses the printer's own left and right margins and would go negative.
    CCmnPrintParams params;
    // At 1200 dots per inch, 0.1 inch is 120 dots, the value the checks below compare against.
    params.m_margins.m_metricLeft = CCmnMetric(0, 0.1);
    params.m_margins.m_metricRight = CCmnMetric(0, 0.1);
    // The flags match the "tool buttons" row's 4 and the default 16, so both the print and the
    // preview buttons exist.
    CCmnSceneWidget widget(4 | 16, 0, params, nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    // Page layouts keep margins in whole points: within 1200 / 72 dots.
    QVERIFY(qAbs(widget.m_rectSheet.left() + 120) <= 1200 / 72.0);

    // The hook reads the preview dialog's flags and printer margins while the dialog is up, before
    // the printer goes away.
    CFakeModalHooks hooks;
    QMargins marginsPreview;
    int nDialogFlags = -1;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPreview = static_cast<CCmnPrintPreviewDialogEx*>(pDialog);
        nDialogFlags = pPreview->m_nFlags;
        QPrinter* pPrinter = pPreview->m_pPrinter;
        // Margins are read in device pixels at the printer's own resolution, so they are
        // comparable with the 120-dot figure.
        marginsPreview = pPrinter->pageLayout().marginsPixels(pPrinter->resolution());
    };
    widget.m_pButton_PrintPreview->click();
    // Of the widget's 4 | 16, only 16 reaches the preview dialog.
    QCOMPARE(nDialogFlags, 16);
    // The left margin stays at 120 dots within the whole-point rounding of 1200 / 72, about 16.7
    // dots.
    QVERIFY(qAbs(marginsPreview.left() - 120) <= 1200 / 72.0);
    // The right margin is held at 0 instead of going negative.
    QCOMPARE(marginsPreview.right(), 0);
    // The bottom margin comes from the half-inch default of 600 dots, reduced but still positive.
    QVERIFY(marginsPreview.bottom() > 0 && marginsPreview.bottom() < 600);
}

void TestPrintScene::zoomBox_data()
{
    QTest::addColumn<QString>("strTyped");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<double>("dZoom");

    // Typed values are clamped to 1%..1000% and divided by 100: "2500" gives 10.0 and "0.5" gives
    // 0.01. Text that is not a number is left in the box.
    QTest::newRow("limited to 1000") << "2500" << "1000%" << 10.0;
    QTest::newRow("raised to 1") << "0.5" << "1%" << 0.01;
    QTest::newRow("whole") << "125" << "125%" << 1.25;
    QTest::newRow("fraction with per cent") << "12.5%" << "12.5%" << 0.125;
    QTest::newRow("not a number") << "huge" << "huge" << -1.0;
}

void TestPrintScene::zoomBox()
{
    QFETCH(QString, strTyped);
    QFETCH(QString, strShown);
    QFETCH(double, dZoom);

    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    // A fixed size and show() give the view a real viewport, so fitting the page computes a
    // definite zoom.
    widget.resize(400, 500);
    widget.show();
    widget.RebuildScreenScene();
    // Fitting the page first gives a fit mode that a typed zoom must clear, and a zoom value that
    // bad input must leave alone.
    widget.m_pButton_FitPage->click();
    const double dBefore = widget.m_dZoomFactor;
    widget.m_pComboBox_Zoom->lineEdit()->setText(strTyped);
    // Called directly, since setting the line edit's text alone does not trigger the slot.
    widget.Slot_editingFinished_ZoomFactor();
    QCOMPARE(widget.m_pComboBox_Zoom->lineEdit()->text(), strShown);
    if (dZoom < 0) {
        // Unparsable input changes neither the zoom nor the fit mode, though the text stays as
        // typed.
        QCOMPARE(widget.m_dZoomFactor, dBefore);
        QVERIFY(widget.m_pButton_FitPage->isChecked());
        return;
    }
    QCOMPARE(widget.m_dZoomFactor, dZoom);
    // The view scales by zoom / m_dScaleRatio. For example, 1.25 at a ratio of 12.5 gives m11 =
    // 0.1.
    QVERIFY(qAbs(widget.m_pGraphicsView->transform().m11() - dZoom / widget.m_dScaleRatio) < 1e-12);
    // Typing a zoom switches to the free zoom mode, 0, and clears the fit button.
    QCOMPARE(widget.m_nZoomMode, 0);
    QVERIFY(!widget.m_bFitting);
    QVERIFY(!widget.m_pButton_FitPage->isChecked());
}

void TestPrintScene::zoomButtons()
{
    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.resize(400, 500);
    widget.show();
    widget.RebuildScreenScene();

    // Fit width scales the sheet, margins included, to the viewport width.
    widget.m_pButton_FitWidth->click();
    QCOMPARE(widget.m_nZoomMode, 1);
    QVERIFY(qAbs(widget.m_pGraphicsView->transform().m11()
                 - widget.m_pGraphicsView->viewport()->width() / widget.m_rectSheet.width())
            < 1e-12);
    widget.m_pButton_FitPage->click();
    QCOMPARE(widget.m_nZoomMode, 2);
    QVERIFY(!widget.m_pButton_FitWidth->isChecked());
    // The zoom factor is derived back from the view's scale, the inverse of the relation in
    // zoomBox. The box then shows it with one decimal, for example "87.3%".
    QCOMPARE(widget.m_dZoomFactor, widget.m_pGraphicsView->transform().m11() * widget.m_dScaleRatio);
    QCOMPARE(widget.m_pComboBox_Zoom->lineEdit()->text(),
             QString::asprintf("%.1f%%", widget.m_dZoomFactor * 100));

    const double dFitted = widget.m_dZoomFactor;
    // Zoom in multiplies by 1.1 and leaves fit mode.
    widget.m_pButton_ZoomIn->click();
    QVERIFY(qAbs(widget.m_dZoomFactor - dFitted * 1.1) < 1e-12);
    QVERIFY(!widget.m_pButton_FitPage->isChecked());
    QVERIFY(!widget.m_bFitting);
    widget.m_pButton_ZoomOut->click();
    // Zoom out undoes the step, coming back within rounding to the fitted value without checking a
    // fit button.
    QVERIFY(qAbs(widget.m_dZoomFactor - dFitted) < 1e-12);
    QVERIFY(!widget.m_pButton_FitWidth->isChecked() && !widget.m_pButton_FitPage->isChecked());
}

void TestPrintScene::exportPdf_data()
{
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<QString>("strAnswer");
    QTest::addColumn<QString>("strWritten");
    QTest::addColumn<QString>("strFilterStart");

    // The name typed gets ".pdf" when it has no suffix. An upper-case ".PDF" is accepted and kept
    // as typed.
    QTest::newRow("suffix added") << 512 << "family" << "family.pdf" << "PDF files (*.pdf)";
    QTest::newRow("upper-case suffix") << 512 << "family.PDF" << "family.PDF" << "PDF files (*.pdf)";
    // The save button offers PDF first, then the pictures.
    QTest::newRow("save offers PDF first") << 256 << "family" << "family.pdf" << "PDF files (*.pdf);;JPEG files";
}

void TestPrintScene::exportPdf()
{
    QFETCH(int, nFlags);
    QFETCH(QString, strAnswer);
    QFETCH(QString, strWritten);
    QFETCH(QString, strFilterStart);
    // The checks rely on the PDF info helpers, so the test is skipped when pdfinfo is missing.
    if (!HavePdfInfo())
        QSKIP("pdfinfo is not installed");

    QTemporaryDir dir;
    CCmnSceneWidget widget(nFlags, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    // Own scenes let the test count export renders and see that the widget has released its export
    // scene afterwards.
    host.m_bOwnScenes = true;
    widget.RebuildScreenScene();
    CHooks hooks;
    hooks.m_strSaveFileName = dir.filePath(strAnswer);
    // The No answer declines the offer to view the new file, which is the only message this export
    // shows.
    hooks.Answer(QMessageBox::No);
    (widget.m_pButton_Save ? widget.m_pButton_Save : widget.m_pButton_SavePDF)->click();

    // The proposed name is passed where the base hooks take the folder argument, and it already
    // has the .pdf suffix.
    QCOMPARE(hooks.m_listProposed, QStringList({ "Kinloom.pdf" }));
    QCOMPARE(hooks.m_listSaveFileCalls.size(), 1);
    // The recorded call starts with the caption and a bar, then the filter list. Only its start is
    // compared, so later filters may vary.
    QVERIFY(hooks.m_listSaveFileCalls.front().startsWith(QLatin1String("Export Document|") + strFilterStart));
    const QString strPath = dir.filePath(strWritten);
    QCOMPARE(FileStart(strPath), QStringLiteral("%PDF-"));
    QCOMPARE(PdfPageCount(strPath), 1);
    // The page size follows the default printer's paper, as in nothingDrawnDisablesEverything.
    QVERIFY(PdfInfoField(strPath, QStringLiteral("Page size")).contains(QLatin1String("A4")));
    QCOMPARE(PdfInfoField(strPath, QStringLiteral("Creator")), QStringLiteral("Kinloom"));
    QCOMPARE(PdfInfoField(strPath, QStringLiteral("Title")), QStringLiteral("Kinloom - Document"));
    // Drawn afresh for the export, and let go afterwards.
    QCOMPARE(host.m_listPopulated, QList<int>({ CmnSceneContext_Screen, CmnSceneContext_Export }));
    // The export scene is rendered exactly once, into the PDF.
    QCOMPARE(host.Rendered(CmnSceneContext_Export), 1);
    QVERIFY(!widget.Scene(CmnSceneContext_Export));
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.front().strText, QStringLiteral("Would you like to view the file you just created?"));
}

void TestPrintScene::exportRefusesPostScript()
{
    QTemporaryDir dir;
    CCmnSceneWidget widget(256, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    CFakeModalHooks hooks;
    // A .ps name is given, and the export is expected to refuse it.
    hooks.m_strSaveFileName = dir.filePath(QStringLiteral("family.ps"));
    widget.m_pButton_Save->click();
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.front().eIcon, QMessageBox::Warning);
    QVERIFY(hooks.m_listShown.front().strText.startsWith(QLatin1String("The filename does not have a valid extension.")));
    // The suffix is rejected before any file is created and before an export scene is populated.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QCOMPARE(host.m_listPopulated, QList<int>({ CmnSceneContext_Screen }));
}

void TestPrintScene::exportImage_data()
{
    QTest::addColumn<QString>("strName");
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<bool>("bLock");
    QTest::addColumn<QString>("strWidth");
    QTest::addColumn<QString>("strHeight");
    QTest::addColumn<QString>("strResolution");
    QTest::addColumn<QSize>("sizeImage");
    QTest::addColumn<QByteArray>("format");

    // The A4 page within half-inch margins, as the dialog proposes it: 1024
    // pixels high, the width from the page's proportions.
    const QSizeF sizePage = PageSizeOfDefaultPrinter();
    // The ratio comes from the page inside its margins, so the expected width is round(1024 ×
    // ratio). For example, a ratio of 0.7 gives int(716.8 + 0.5) = 717.
    const double dRatio = sizePage.width() / sizePage.height();
    const int nProposedWidth = int(1024 * dRatio + 0.5);
    QTest::newRow("PNG as proposed") << "chart.png" << 6 << true << "" << "" << "" << QSize(nProposedWidth, 1024)
                                     << QByteArray("png");
    // Heights are derived in the unit and shown with three decimals.
    auto derivedHeight = [&](double dWidth, double dPerUnit) {
        // This mirrors the dialog: the height in the unit is rounded to three decimals before it
        // is turned into pixels. For 2 inches, 2 / ratio is rounded, then multiplied by 300 dpi
        // and rounded to whole pixels.
        return int(QString::number(dWidth / dRatio, 'f', 3).toDouble() * dPerUnit + 0.5);
    };
    QTest::newRow("JPEG, 2 inches at 300 dpi") << "chart.jpg" << 2 << true << "2" << "" << "300"
                                               << QSize(600, derivedHeight(2, 300)) << QByteArray("jpeg");
    QTest::newRow("millimetres") << "chart.jpeg" << 0 << true << "50.8" << "" << "300"
                                 << QSize(600, derivedHeight(50.8, 300 / 25.4)) << QByteArray("jpeg");
    // Unlocked, width and height are both typed: 144 by 72 points at 300 dpi is 2 by 1 inches, so
    // 600 by 300 pixels.
    QTest::newRow("points") << "chart.png" << 1 << false << "144" << "72" << "300" << QSize(600, 300)
                            << QByteArray("png");
    // 30,000 by 300 pixels: the long side is brought down to 20,000.
    QTest::newRow("capped") << "strip.png" << 2 << false << "100" << "1" << "300" << QSize(20000, 200)
                            << QByteArray("png");
}

void TestPrintScene::exportImage()
{
    QFETCH(QString, strName);
    QFETCH(int, nUnit);
    QFETCH(bool, bLock);
    QFETCH(QString, strWidth);
    QFETCH(QString, strHeight);
    QFETCH(QString, strResolution);
    QFETCH(QSize, sizeImage);
    QFETCH(QByteArray, format);

    QTemporaryDir dir;
    // The flags give only the image export button, as m_pButton_SaveImg is the one clicked.
    CCmnSceneWidget widget(1024, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    CHooks hooks;
    hooks.m_strSaveFileName = dir.filePath(strName);
    hooks.Answer(QMessageBox::No);
    // The lock box is set first so that, in the locked rows, a later width entry derives the
    // height.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        // The dialog proposes a height of 1024 pixels before any change.
        QCOMPARE(pParams->m_pLineEdit_Height->text(), QStringLiteral("1024"));
        QVERIFY(pParams->m_pSlider_Quality);
        pParams->m_pCheckBox_LockAspectRatio->setChecked(bLock);
        pParams->m_pComboBox_WidthUnits->setCurrentIndex(pParams->m_pComboBox_WidthUnits->findData(nUnit));
        if (!strResolution.isEmpty())
            pParams->m_pLineEdit_Resolution->setText(strResolution);
        if (!strWidth.isEmpty())
            pParams->m_pLineEdit_Width->setText(strWidth);
        if (!strHeight.isEmpty())
            pParams->m_pLineEdit_Height->setText(strHeight);
        pDialog->accept();
    };
    widget.m_pButton_SaveImg->click();
    // The proposed picture name uses .jpg, even in the rows where a PNG is saved.
    QCOMPARE(hooks.m_listProposed, QStringList({ "Kinloom.jpg" }));

    const QString strPath = dir.filePath(strName);
    QImageReader reader(strPath);
    QCOMPARE(reader.format(), format);
    // The written size is checked from the file header without decoding the image.
    QCOMPARE(reader.size(), sizeImage);
    // The single message is the view offer, declined by the No answer queued above.
    QCOMPARE(hooks.m_listShown.size(), 1); // the offer to view it
    // The capped 20,000-pixel row skips the pixel checks, which would need the whole large image
    // decoded.
    if (sizeImage.width() > 5000)
        return;
    const QImage image = reader.read();
    if (!bLock) {
        // The page keeps its proportions in the middle; beside it nothing is drawn.
        QCOMPARE(image.pixelColor(5, image.height() / 2).alpha(), 0);
        // Three quarters down the middle column lies below the host's red quarter, on the white
        // sheet.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() * 3 / 4), QColor(Qt::white));
        return;
    }
    // The top-left quarter is the host's red, the rest the white page.
    const QColor colorDrawn = image.pixelColor(image.width() / 4, image.height() / 4);
    // The colour checks allow for compression, since JPEG rows shift pure red and white a little.
    const QColor colorPage = image.pixelColor(image.width() * 3 / 4, image.height() * 3 / 4);
    QVERIFY2(colorDrawn.red() > 200 && colorDrawn.green() < 60, qPrintable(colorDrawn.name()));
    QVERIFY2(colorPage.red() > 200 && colorPage.green() > 200 && colorPage.blue() > 200, qPrintable(colorPage.name()));
}

void TestPrintScene::exportImageCancelled()
{
    QTemporaryDir dir;
    CCmnSceneWidget widget(1024, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    CFakeModalHooks hooks;
    // No dialog hook is set, so the image-parameters dialog is recorded but not accepted.
    hooks.m_strSaveFileName = dir.filePath(QStringLiteral("chart.png"));
    widget.m_pButton_SaveImg->click();
    // Only the parameters dialog is recorded, and nothing follows it.
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    QVERIFY(hooks.m_listShown.isEmpty());
    // The cancel leaves no export scene held by the widget.
    QVERIFY(!widget.Scene(CmnSceneContext_Export));
}

void TestPrintScene::exportAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("picture");  // the picture save, else PDF
    QTest::addColumn<bool>("replace");

    QTest::newRow("PDF, No") << false << false;
    QTest::newRow("PDF, Yes") << false << true;
    QTest::newRow("picture, No") << true << false;
}

void TestPrintScene::exportAsksBeforeReplacing()
{
    QFETCH(bool, picture);
    QFETCH(bool, replace);

    // "family" is typed where the file with the first format's suffix is.
    QTemporaryDir dir;
    // The existing file has the suffix of the first format offered, so typing "family" collides
    // with it once the suffix is added.
    const QString strName = picture ? QStringLiteral("family.jpg") : QStringLiteral("family.pdf");
    // The old file's content is "old", which FileStart tells apart from a new PDF's "%PDF-".
    QVERIFY(!TestMakeFileEntry(dir.filePath(strName), "old").isEmpty());
    CCmnSceneWidget widget(picture ? 1024 : 512, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    CFakeModalHooks hooks;
    // The second, empty name is queued for a repeated request of the save dialog after the replace
    // question is answered No.
    hooks.m_listSaveFileNames = QStringList{ dir.filePath(QStringLiteral("family")), QString() };
    // The first answer goes to the replace question and the second to the view offer.
    hooks.Answer(replace ? QMessageBox::Yes : QMessageBox::No);
    hooks.Answer(QMessageBox::No);  // not viewed
    (picture ? widget.m_pButton_SaveImg : widget.m_pButton_SavePDF)->click();

    QVERIFY(!hooks.m_listShown.isEmpty());
    // The replace question always comes first, whatever the answer.
    QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Export Document"));
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("<p>%1 already exists.</p><p>Do you want to replace it?</p>").arg(strName));
    // On No the old file stays untouched. On Yes it is overwritten by the PDF export, so the
    // picture case expects "old" here.
    QCOMPARE(FileStart(dir.filePath(strName)), replace ? QStringLiteral("%PDF-") : QStringLiteral("old"));
    // No other file was written, for example under another suffix.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ strName });
    // Nothing was drawn for an export that did not happen.
    QCOMPARE(host.m_listPopulated.contains(CmnSceneContext_Export), replace);
}

void TestPrintScene::exportNoticeFirst()
{
    CCmnSceneWidget widget(512, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    widget.RebuildScreenScene();
    // The notice is set before the click, so it is shown ahead of the save dialog.
    widget.SetExportNotice(QStringLiteral("Living people are shown."), 4242);
    CFakeModalHooks hooks;
    // Ok dismisses the notice. No save-file name is set, so the export goes no further than the
    // save dialog.
    hooks.Answer(QMessageBox::Ok);
    widget.m_pButton_SavePDF->click();
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.front().eIcon, QMessageBox::Information);
    QCOMPARE(hooks.m_listShown.front().strText, QStringLiteral("Living people are shown."));
    // The notice offers a checkbox, for example to stop showing it again.
    QVERIFY(!hooks.m_listShown.front().strCheckBoxText.isEmpty());
    // The save dialog still opens once after the notice is dismissed.
    QCOMPARE(hooks.m_listSaveFileCalls.size(), 1);
}

void TestPrintScene::printThroughSceneDialog()
{
    if (!HavePdfInfo())
        QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("printed.pdf"));
    CCmnSceneWidget widget(16, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    // Own scenes let the test count renders of the print context.
    host.m_bOwnScenes = true;
    widget.RebuildScreenScene();

    CFakeModalHooks hooks;
    QString strTitle;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPrint = qobject_cast<CCmnScenePrintDialog*>(pDialog);
        QVERIFY(pPrint);
        strTitle = pPrint->windowTitle();
        // Pointing the dialog's printer at a file makes the print produce a PDF that can be
        // inspected.
        pPrint->m_pPrinter->setOutputFileName(strPath);
        pPrint->accept();
    };
    widget.SetDocumentNoun(QStringLiteral("Chart"));
    widget.m_pButton_Print->click();
    // The title is built from the noun set before the click: "Print Chart".
    QCOMPARE(strTitle, QStringLiteral("Print Chart"));
    QCOMPARE(PdfPageCount(strPath), 1);
    QCOMPARE(host.Rendered(CmnSceneContext_Print), 1);
    // After printing, the widget no longer holds a scene for the print context.
    QVERIFY(!widget.Scene(CmnSceneContext_Print));

    // Cancelled: nothing printed.
    QFile::remove(strPath);
    // On rejection the output path is set but nothing may be written.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        static_cast<CCmnScenePrintDialog*>(pDialog)->m_pPrinter->setOutputFileName(strPath);
        pDialog->reject();
    };
    widget.m_pButton_Print->click();
    QVERIFY(!QFile::exists(strPath));
    // 0 rather than -1: a fresh print scene was allocated, replacing the earlier entry in the
    // host's map, but it was never rendered.
    QCOMPARE(host.Rendered(CmnSceneContext_Print), 0);
}

void TestPrintScene::printThroughStandardDialog()
{
    if (!HavePdfInfo())
        QSKIP("pdfinfo is not installed");
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("printed.pdf"));
    // With both print flags the standard dialog wins.
    CCmnSceneWidget widget(8 | 16, 0, CCmnPrintParams(), nullptr, nullptr);
    // The host does not own scenes here, so only the output file and the dialog count are checked.
    CSceneHost host(&widget);
    widget.RebuildScreenScene();

    CFakeModalHooks hooks;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPrint = qobject_cast<QPrintDialog*>(pDialog);
        QVERIFY(pPrint);
        QCOMPARE(pPrint->windowTitle(), QStringLiteral("Print Document"));
        pPrint->printer()->setOutputFileName(strPath);
        // done(Accepted) closes the standard dialog as if OK were pressed, and the widget then
        // prints to the file set on its printer.
        pPrint->done(QDialog::Accepted);
    };
    widget.m_pButton_Print->click();
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QCOMPARE(PdfPageCount(strPath), 1);
    QCOMPARE(PdfInfoField(strPath, QStringLiteral("Creator")), QStringLiteral("Kinloom"));
}

void TestPrintScene::preview_data()
{
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<int>("nPrintedFrom");

    // By the row names, flag 128 makes printing from the preview draw a new print-context scene.
    // Without it, the preview's own scene is printed again.
    QTest::newRow("prints what it shows") << (4 | 16) << int(CmnSceneContext_PrintPreview);
    QTest::newRow("prints a scene of its own") << (4 | 16 | 128) << int(CmnSceneContext_Print);
}

void TestPrintScene::preview()
{
    QFETCH(int, nFlags);
    QFETCH(int, nPrintedFrom);
    if (!HavePdfInfo())
        QSKIP("pdfinfo is not installed");

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("previewed.pdf"));
    CCmnSceneWidget widget(nFlags, 0, CCmnPrintParams(), nullptr, nullptr);
    CSceneHost host(&widget);
    // Own scenes give Rendered values for both contexts, and -1 marks a context that was never
    // allocated.
    host.m_bOwnScenes = true;
    widget.RebuildScreenScene();

    CHooks hooks;
    // This file name serves the save dialog that printing from the preview opens, and No declines
    // the view offer afterwards.
    hooks.m_strSaveFileName = strPath;
    hooks.Answer(QMessageBox::No);
    int nPages = -1;
    QString strTitle;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPreview = static_cast<CCmnPrintPreviewDialogEx*>(pDialog);
        strTitle = pPreview->windowTitle();
        // Showing the dialog lets the preview widget lay out and render its pages before they are
        // counted.
        pPreview->show();
        nPages = pPreview->m_pPreviewWidget->PageCount();
        // The pages shown come from the preview's scene.
        QCOMPARE(host.Rendered(CmnSceneContext_PrintPreview), 1);
        // Triggering the preview's print action starts the print while the dialog is still up.
        pPreview->m_pAction_Print->trigger();
    };
    widget.m_pButton_PrintPreview->click();
    QCOMPARE(strTitle, QStringLiteral("Print Preview Document"));
    QCOMPARE(nPages, 1);
    QCOMPARE(PdfPageCount(strPath), nPages);
    QCOMPARE(PdfInfoField(strPath, QStringLiteral("Title")), QStringLiteral("Kinloom - Document"));
    if (nPrintedFrom == CmnSceneContext_Print) {
        // With its own print scene, printing renders that scene once and leaves the preview scene
        // at one render.
        QCOMPARE(host.Rendered(CmnSceneContext_Print), 1);
        QCOMPARE(host.Rendered(CmnSceneContext_PrintPreview), 1);
    } else {
        // Without it, no print scene is ever allocated, and the preview scene is rendered a second
        // time for printing.
        QCOMPARE(host.Rendered(CmnSceneContext_Print), -1);
        QCOMPARE(host.Rendered(CmnSceneContext_PrintPreview), 2);
    }
    // Both contexts are released once the preview closes.
    QVERIFY(!widget.Scene(CmnSceneContext_PrintPreview));
    QVERIFY(!widget.Scene(CmnSceneContext_Print));
}

QTEST_MAIN(TestPrintScene)
#include "tst_printscene.moc"
