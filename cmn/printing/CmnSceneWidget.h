#pragma once

#include "cmn/printing/CmnPrintButton.h"
#include "cmn/printing/CmnPrintParams.h"
#include "cmn/printing/CmnSceneWidgetConfig.h"
#include "cmn/core/CmnFileFilters.h"
#include "cmn/widgets/CmnWidget.h"

#include <QFlags>
#include <QList>
#include <QPair>
#include <QPrinterInfo>
#include <QRectF>
#include <QSharedPointer>
#include <QString>

class CCmnComboBox;
class CCmnGraphicsScene;
class CCmnPrintPreviewGraphicsView;
class CCmnToolButton;
class QAbstractButton;
class QBoxLayout;
class QButtonGroup;
class QComboBox;
class QPaintDevice;
class QPrinter;

// The outputs a scene is drawn for.
enum ECmnSceneContextFlag
{
    CmnSceneContext_Print = 1,
    CmnSceneContext_PrintPreview = 2,
    CmnSceneContext_Export = 4,
    CmnSceneContext_Screen = 8,
};
Q_DECLARE_FLAGS(ECmnSceneContextFlags, ECmnSceneContextFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnSceneContextFlags)

// Receives the controls of a scene widget whose host lays them out itself.
class CCmnSceneWidgetControls
{
public:
    QList<QAbstractButton*> m_listButtons;
    QList<QPair<QString, QComboBox*>> m_listBoxes;
    QList<CCmnToolButton*> m_listOrientationButtons;
    QList<CCmnToolButton*> m_listMarginsButtons;
    QList<CCmnToolButton*> m_listViewButtons;
    // The zoom box, which has no place of its own outside the widget's rows.
    QComboBox* m_pZoomBox = nullptr;
};

// Shows a drawing laid out on a printed page of the chosen printer, paper,
// orientation and margins, and prints, previews and exports it. The host
// draws: for every output the widget asks it for a scene and has it fill
// the scene, in printer dots within the page rectangle.
class CCmnSceneWidget : public CCmnWidget
{
    Q_OBJECT
public:
    CCmnSceneWidget(CCmnSceneWidgetConfig const& config, CCmnPrintParams const& printParams,
                    CCmnSceneWidgetControls* pControls, QWidget* pParent);
    CCmnSceneWidget(int nFlags, int nOrientation, CCmnPrintParams const& printParams,
                    CCmnSceneWidgetControls* pControls, QWidget* pParent);
    ~CCmnSceneWidget() override;

    // Chooses the scene by the first context present of screen, print,
    // preview, export; a null scene clears it.
    void SetScene(ECmnSceneContextFlags context, QSharedPointer<CCmnGraphicsScene> const& pScene);
    QSharedPointer<CCmnGraphicsScene> Scene(ECmnSceneContextFlags context) const;
    void SetDocumentNoun(QString const& strNoun);
    void SetExportNotice(QString const& strText, int nId);
    // Rebuilds the page geometry and has the host draw the screen anew.
    void RebuildScreenScene();
    void Fit(bool bForce);
    void ZoomIn(double dFactor);
    void ZoomOut(double dFactor);
    void ApplyFitButton(bool bUncheck, int nMode, QAbstractButton* pOther);
    void UpdateOrientationButtons();
    void ScaleBy(double dFactor);
    void SetZoomFactor(double dZoom);
    void SetZoomMode(int nMode);
    // The exports: PDF or a picture, as the formats offer.
    void Export(QList<CCmnSaveFormat> const& listFormats);

    CCmnSceneWidgetConfig m_config;
    QString m_strDocumentName;
    QString m_strDocumentNoun;
    QList<QPrinterInfo> m_listPrinters;
    int m_nDefaultPrinterIndex = -1;
    CCmnPrintParams m_printParams;
    int m_nOrientation = 0;
    QSharedPointer<CCmnGraphicsScene> m_apScenes[4];
    QAbstractButton* m_pButton_Save = nullptr;
    QAbstractButton* m_pButton_SavePDF = nullptr;
    QAbstractButton* m_pButton_SaveImg = nullptr;
    QAbstractButton* m_pButton_Print = nullptr;
    QAbstractButton* m_pButton_PrintPreview = nullptr;
    CCmnPrintButton m_printButton;
    CCmnPrintPreviewGraphicsView* m_pGraphicsView = nullptr;
    double m_dPrinterResolutionX = 0;
    double m_dPrinterResolutionY = 0;
    double m_dScaleRatio = 1.0;
    QRectF m_rectPage;
    QRectF m_rectSheet;
    int m_nZoomMode = 2;
    double m_dZoomFactor = 1.0;
    bool m_bFitting = true;
    CCmnToolButton* m_pButton_FitWidth = nullptr;
    CCmnToolButton* m_pButton_FitPage = nullptr;
    QComboBox* m_pComboBox_Zoom = nullptr;
    CCmnToolButton* m_pButton_ZoomIn = nullptr;
    CCmnToolButton* m_pButton_ZoomOut = nullptr;
    CCmnComboBox* m_pComboBox_Printer = nullptr;
    CCmnComboBox* m_pComboBox_PaperSize = nullptr;
    QButtonGroup* m_pButtonGroup_Orientation = nullptr;
    CCmnToolButton* m_pButton_Landscape = nullptr;
    CCmnToolButton* m_pButton_Portrait = nullptr;
    CCmnToolButton* m_pButton_Margins = nullptr;
    QString m_strExportNotice;
    int m_nExportNoticeId = 0;

signals:
    void SignalAllocateScene(CCmnSceneWidget* pWidget, ECmnSceneContextFlags context);
    void SignalPopulateScene(CCmnGraphicsScene* pScene, ECmnSceneContextFlags context);
    void SignalOrientationChanged();
    void SignalPrintParamsChanged();

public slots:
    void Slot_clicked_Save(bool bChecked);
    void Slot_clicked_SavePDF(bool bChecked);
    void Slot_clicked_SaveImg(bool bChecked);
    void Slot_clicked_Print(bool bChecked);
    void Slot_clicked_PrintPreview(bool bChecked);
    void Slot_triggered_Print();
    void Slot_triggered_PrintPreview();
    void Slot_paintRequested_printPreview(QPrinter* pPrinter);
    void Slot_resized_GraphicsView();
    void Slot_clicked_FitWidth(bool bChecked);
    void Slot_clicked_FitPage(bool bChecked);
    void Slot_clicked_ZoomIn(bool bChecked);
    void Slot_clicked_ZoomOut(bool bChecked);
    void Slot_editingFinished_ZoomFactor();
    void Slot_clicked_Landscape(bool bChecked);
    void Slot_clicked_Portrait(bool bChecked);
    void Slot_currentIndexChanged_Printer(int nIndex);
    void Slot_currentIndexChanged_PaperSize(int nIndex);
    void Slot_clicked_Margins(bool bChecked);

private:
    void CreateControls(CCmnSceneWidgetControls* pControls);
    QAbstractButton* CreateOutputButton(int nIconText, QString const& strDefaultIcon);
    CCmnToolButton* CreateToolButton(int nIconText, QString const& strDefaultIcon, int nToolTipText,
                                     QString const& strDefaultToolTip, bool bCheckable, bool bAutoRepeat);
    QString ConfigText(int nIndex, QString const& strDefault) const;
    void UpdateTexts();
    void UpdateEnabledStates();
    void UpdateZoomText();
    void StepZoom(double dFactor);
    void LoadPrinters();
    int CurrentPrinterIndex() const;
    void SelectCurrentPrinter();
    QPrinter* CreatePrinter(QPrinterInfo* pInfo) const;
    void FillPaperSizes();
    // The printer for an output, with paper, orientation and margins set; the caller owns it.
    QPrinter* CreateConfiguredPrinter(ECmnSceneContextFlags context) const;
    CCmnGraphicsScene* PrepareScene(ECmnSceneContextFlags context);
    void DropScreenScene();
    bool HasScreenScene() const;
    // Draws the scene over the whole printed area of the device.
    bool RenderScene(CCmnGraphicsScene* pScene, QPaintDevice* pDevice, bool bAntialiased) const;
    void Print();
    void PrintPreview();
    void ExportImage(QString const& strPath);
    void ExportPdf(QString const& strPath);
    void PrintSettingsChanged(bool bPrintParams);

    QSize m_sizeIcon;
};
