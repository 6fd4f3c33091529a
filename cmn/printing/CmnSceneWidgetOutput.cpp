// The outputs of the scene widget: export as PDF or picture, print and print preview.

#include "cmn/printing/CmnSceneWidget.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnFileFilters.h"
#include "cmn/core/CmnFiles.h"
#include "cmn/core/CmnStrings.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/printing/CmnPrintOutputFile.h"
#include "cmn/printing/CmnPrintPreviewDialogEx.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/printing/CmnRecordingPrinter.h"
#include "cmn/printing/CmnSaveImageParamsDialog.h"
#include "cmn/printing/CmnScenePrintDialog.h"
#include "cmn/widgets/CmnGraphicsScene.h"

#include <QImage>
#include <QPainter>

#include <memory>

// Returns false for a null scene or when the painter cannot open the device, and otherwise the
// result of ending the painter.
bool CCmnSceneWidget::RenderScene(CCmnGraphicsScene* pScene, QPaintDevice* pDevice, bool bAntialiased) const
{
    if (!pScene)
        return false;
    QPainter painter;
    if (!painter.begin(pDevice))
        return false;
    const QRectF rectDevice = painter.window();
    painter.fillRect(rectDevice, QColor(255, 255, 255, 0));
    if (bAntialiased)
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The scene would put the page in the top-left corner: it goes in the middle.
    const QSizeF sizeTarget = m_rectPage.size().scaled(rectDevice.size(), Qt::KeepAspectRatio);
    // The page keeps its proportions and is centred on the device: a 2000x1000 page on a 1000x1000
    // device gives a 1000x500 target whose top-left corner is at (0,250).
    const QRectF rectTarget(rectDevice.center() - QPointF(sizeTarget.width(), sizeTarget.height()) / 2, sizeTarget);
    // Source and target have the same proportions, so the aspect-ratio mode here adds no further
    // margin.
    pScene->render(&painter, rectTarget, m_rectPage, Qt::KeepAspectRatio);
    return painter.end();
}

void CCmnSceneWidget::Slot_clicked_Save(bool)
{
    // The PDF formats come first, so the dialog proposes a PDF name and extension by default.
    Export(CmnPdfSaveFormats() + CmnImageSaveFormats());
}

void CCmnSceneWidget::Slot_clicked_SavePDF(bool)
{
    Export(CmnPdfSaveFormats());
}

void CCmnSceneWidget::Slot_clicked_SaveImg(bool)
{
    Export(CmnImageSaveFormats());
}

void CCmnSceneWidget::Export(QList<CCmnSaveFormat> const& listFormats)
{
    // Nothing is exported while there is no screen scene or when no format is offered.
    if (!HasScreenScene() || listFormats.isEmpty())
        return;
    QString const& strTitle = CmnAppInfo()->m_strApplicationTitle;
    // The notice is shown on every export before the file dialog, with the host's id passed in the
    // box options.
    if (!m_strExportNotice.isEmpty()) {
        CCmnMessageBoxExOptions options;
        options.m_nMessageId = m_nExportNoticeId;
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, this, strTitle, m_strExportNotice, &options);
    }

    // The proposed file name and its default extension come from the first format. The filters are
    // joined with ";;", the separator between filters in a Qt file dialog.
    const QString strExtension = listFormats.first().third;
    QStringList asFilters;
    for (CCmnSaveFormat const& format : listFormats)
        asFilters.append(format.first);
    const QString strFilter = asFilters.join(QLatin1String(";;"));
    const QString strPath = CmnGetSaveFileName(
        this, QStringLiteral("Export %1").arg(m_strDocumentNoun),
        CmnAppInfo()->ApplicationTitleWithoutSpaces() + QLatin1Char('.') + strExtension, strFilter, strExtension);
    if (strPath.isEmpty())
        return;
    // Also refuses PostScript, which is not offered: only PDF is written.
    if (!CmnValidateFileNameExtension(CmnFileExtension(strPath), strFilter, this))
        return;

    // The host allocates and draws a separate export scene before anything is written. That scene
    // is dropped at the end whether or not writing succeeded.
    CCmnGraphicsScene* pScene = PrepareScene(CmnSceneContext_Export);
    emit SignalPopulateScene(pScene, CmnSceneContext_Export);
    // The extension is compared without regard to case, and every extension other than "pdf" goes
    // through the picture path.
    if (CmnFileExtension(strPath).toLower() == QLatin1String("pdf"))
        ExportPdf(strPath);
    else
        ExportImage(strPath);
    SetScene(CmnSceneContext_Export, QSharedPointer<CCmnGraphicsScene>());
}

void CCmnSceneWidget::ExportPdf(QString const& strPath)
{
    // The printer carries the paper, orientation and margins of the current page, so the PDF page
    // matches the screen page.
    std::unique_ptr<QPrinter> pPrinter(CreateConfiguredPrinter(CmnSceneContext_Export));
    pPrinter->setOutputFormat(QPrinter::PdfFormat);
    pPrinter->setOutputFileName(strPath);
    CCmnGraphicsScene* pScene = Scene(CmnSceneContext_Export).data();
    const QString strError =
        CmnPrintThroughOutputFile(pPrinter.get(), [&]() { RenderScene(pScene, pPrinter.get(), true); });
    // The printer is released before any failure box or offer to open the file is shown.
    pPrinter.reset();
    if (!strError.isEmpty())
        CmnShowExportFailure(this, strPath, strError);
    else
        CmnOfferToViewCreatedFile(this, strPath, 100);
}

void CCmnSceneWidget::ExportImage(QString const& strPath)
{
    CCmnSaveImageParamsDialog dialog(CmnSaveImageParamsFlag_Quality, this);
    // The longer side of the page is proposed at 1024. A 2000x1000 page has a ratio of 2 and gets
    // a width of 1024, and a square page counts as upright and gets a height of 1024.
    dialog.m_dAspectRatio = m_rectPage.width() / m_rectPage.height();
    if (dialog.m_dAspectRatio <= 1)
        dialog.m_dHeight = 1024;
    else
        dialog.m_dWidth = 1024;
    if (dialog.DoModal() != QDialog::Accepted)
        return;

    // Converts a length from the dialog's unit at its resolution into pixels. The added 0.5 makes
    // the later int cast round to nearest, so 99.6 becomes 100.
    auto toPixels = [&](double dLength) {
        return CCmnSaveImageParamsDialog::ConvertLength(CmnImageLengthUnit_Pixels, dialog.m_nUnit,
                                                        dialog.m_nResolution, dLength)
               + 0.5;
    };
    // The dialog allows sizes no picture should have.
    const double dWidth = qMin(toPixels(dialog.m_dWidth), double(s_nCmnMaxImagePixels));
    const double dHeight = qMin(toPixels(dialog.m_dHeight), double(s_nCmnMaxImagePixels));
    // The size is capped once more by CmnCappedImageSize after each side has been limited on its
    // own.
    const QSize size = CmnCappedImageSize(QSize(int(dWidth), int(dHeight)));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // Painting a transparent fill over a new picture leaves its memory as it
    // was: the parts beside the page are cleared here.
    if (!image.isNull())
        image.fill(Qt::transparent);
    QString strError;
    if (!image.isNull() && !RenderScene(Scene(CmnSceneContext_Export).data(), &image, false))
        strError = QStringLiteral("The picture could not be drawn.");
    if (strError.isEmpty())
        strError = CmnSaveImageFile(image, strPath, CmnFileExtension(strPath).toLower().toLatin1().constData(),
                                    dialog.m_nQuality);
    if (!strError.isEmpty())
        CmnShowExportFailure(this, strPath, strError);
    else
        CmnOfferToViewCreatedFile(this, strPath, 100);
}

void CCmnSceneWidget::Slot_clicked_Print(bool)
{
    Print();
}

void CCmnSceneWidget::Slot_triggered_Print()
{
    Print();
}

void CCmnSceneWidget::Print()
{
    if (!HasScreenScene())
        return;
    // The print scene is drawn before the dialog opens, so the drawing is done even when the user
    // cancels. The scene is dropped at the end in every case.
    CCmnGraphicsScene* pScene = PrepareScene(CmnSceneContext_Print);
    emit SignalPopulateScene(pScene, CmnSceneContext_Print);
    std::unique_ptr<QPrinter> pPrinter(CreateConfiguredPrinter(CmnSceneContext_Print));
    const QString strTitle = QStringLiteral("Print %1").arg(m_strDocumentNoun);
    int nResult = QDialog::Rejected;
    // The standard dialog wins when both flags are set. With neither flag the result stays
    // Rejected and nothing is printed.
    if (m_config.m_nFlags & CmnSceneWidgetFlag_PrintStandardDialog) {
        CCmnPrintDialog dialog(pPrinter.get(), this);
        dialog.setWindowTitle(strTitle);
        nResult = dialog.exec();
    } else if (m_config.m_nFlags & CmnSceneWidgetFlag_PrintSceneDialog) {
        CCmnScenePrintDialog dialog(pPrinter.get(), this);
        dialog.setWindowTitle(strTitle);
        nResult = dialog.DoModal();
    }
    if (nResult == QDialog::Accepted) {
        const QString strError =
            CmnPrintThroughOutputFile(pPrinter.get(), [&]() { RenderScene(pScene, pPrinter.get(), true); });
        if (!strError.isEmpty())
            CmnShowExportFailure(this, pPrinter->outputFileName(), strError);
    }
    SetScene(CmnSceneContext_Print, QSharedPointer<CCmnGraphicsScene>());
}

void CCmnSceneWidget::Slot_clicked_PrintPreview(bool)
{
    PrintPreview();
}

void CCmnSceneWidget::Slot_triggered_PrintPreview()
{
    PrintPreview();
}

void CCmnSceneWidget::PrintPreview()
{
    if (!HasScreenScene())
        return;
    // With this flag set, both the preview scene and the print scene are drawn here, because the
    // preview's own printing uses the print scene.
    const bool bPrintScene = (m_config.m_nFlags & CmnSceneWidgetFlag_PreviewPrintsPrintScene) != 0;
    emit SignalPopulateScene(PrepareScene(CmnSceneContext_PrintPreview), CmnSceneContext_PrintPreview);
    if (bPrintScene)
        emit SignalPopulateScene(PrepareScene(CmnSceneContext_Print), CmnSceneContext_Print);
    std::unique_ptr<QPrinter> pPrinter(CreateConfiguredPrinter(CmnSceneContext_PrintPreview));
    {
        // The flag test yields a nonzero int only when the scene print dialog is configured, and
        // that value chooses the dialog's printing mode.
        CCmnPrintPreviewDialogEx dialog(m_config.m_nFlags & CmnSceneWidgetFlag_PrintSceneDialog, pPrinter.get(),
                                        this);
        dialog.setWindowTitle(QStringLiteral("Print Preview %1").arg(m_strDocumentNoun));
        dialog.SetDocTitle(m_strDocumentName);
        connect(&dialog, &CCmnPrintPreviewDialogEx::paintRequested, this,
                &CCmnSceneWidget::Slot_paintRequested_printPreview);
        dialog.exec();
    }
    pPrinter.reset();
    SetScene(CmnSceneContext_PrintPreview, QSharedPointer<CCmnGraphicsScene>());
    if (bPrintScene)
        SetScene(CmnSceneContext_Print, QSharedPointer<CCmnGraphicsScene>());
}

void CCmnSceneWidget::Slot_paintRequested_printPreview(QPrinter* pPrinter)
{
    // A recording printer is the one drawing the on-screen preview, so it always gets the preview
    // scene. Real printing from the preview gets the print scene only when the flag is set.
    const bool bPrintScene = !CCmnRecordingPrinter::IsRecording(pPrinter)
                             && (m_config.m_nFlags & CmnSceneWidgetFlag_PreviewPrintsPrintScene);
    RenderScene(Scene(bPrintScene ? CmnSceneContext_Print : CmnSceneContext_PrintPreview).data(), pPrinter, true);
}
