#pragma once

#include "cmn/printing/CmnPrintPreviewGraphicsView.h"
#include "cmn/widgets/CmnWidget.h"

#include <QGraphicsItem>
#include <QList>
#include <QPrinter>
#include <QString>

#include <memory>
#include <vector>

class CCmnGraphicsScene;
class CCmnRecordingPrinter;
class QPicture;

enum ECmnPrintPreviewViewMode
{
    CmnPrintPreviewViewMode_SinglePage = 0,
    CmnPrintPreviewViewMode_FacingPages = 1,
    CmnPrintPreviewViewMode_AllPages = 2,
};

// One recorded page shown as a sheet of paper with a drop shadow.
class CCmnPrintPreviewWidgetPageItem : public QGraphicsItem
{
public:
    // Sizes in printer dots; the page rectangle is the printed part of the paper.
    CCmnPrintPreviewWidgetPageItem(int nPageNumber, QPicture const* pPicture, QSize const& sizePaper,
                                   QRect const& rectPage);
    ~CCmnPrintPreviewWidgetPageItem() override;

    QRectF boundingRect() const override { return m_rectBounding; }
    void paint(QPainter* pPainter, QStyleOptionGraphicsItem const* pOption, QWidget* pWidget) override;

    int m_nPageNumber;
    QPicture const* m_pPicture; // the recording printer's
    QSize m_sizePaper;
    QRect m_rectPage;
    QRectF m_rectBounding;
};

// Shows a document as it will print. The owner paints the document on
// paintRequested: onto a printer that records the pages for the preview,
// and onto the real printer when the user prints.
class CCmnPrintPreviewWidgetEx : public CCmnWidget
{
    Q_OBJECT
public:
    // On the caller's printer, which the caller keeps owning.
    CCmnPrintPreviewWidgetEx(int nFlags, QPrinter* pPrinter, QWidget* pParent,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    // On a screen-resolution printer of its own.
    CCmnPrintPreviewWidgetEx(int nFlags, QWidget* pParent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCmnPrintPreviewWidgetEx() override;

    void setVisible(bool bVisible) override;

    // Has the owner paint the pages again.
    void UpdatePreview();
    void GeneratePreview();
    void SetOrientation(QPageLayout::Orientation eOrientation);
    void SetViewMode(int nMode);
    void SetZoomMode(int nMode);
    // 1.0 shows the page at its printed size.
    void SetZoomFactor(double dFactor);
    void ZoomIn(double dFactor);
    void ZoomOut(double dFactor);
    void ScaleBy(double dFactor);
    void SetCurrentPage(int nPage);
    void Fit(bool bDoFitting);
    int PageCount() const { return int(m_vecPages.size()); }

    int m_nFlags;
    CCmnPrintPreviewGraphicsView* m_pGraphicsView = nullptr;
    CCmnGraphicsScene* m_pScene = nullptr;
    int m_nCurrentPage = 1;
    QList<QPicture const*> m_listPictures;
    std::vector<CCmnPrintPreviewWidgetPageItem*> m_vecPages;
    int m_nViewMode = CmnPrintPreviewViewMode_SinglePage;
    int m_nZoomMode = CmnPrintPreviewZoomMode_FitInView;
    double m_dZoomFactor = 1.0;
    bool m_bOwnsPrinter;
    QPrinter* m_pPrinter;
    bool m_bInitialised = false;
    bool m_bFitting = true;
    QString m_strDocTitle;

signals:
    void paintRequested(QPrinter* pPrinter);
    void previewChanged();

public slots:
    // The real print.
    void print();
    void Slot_resized_GraphicsView();
    void Slot_valueChanged_ScrollBar();

private:
    void Init();
    void PopulateScene();
    void LayoutPages();
    int CalcCurrentPage() const;
    double PrinterToWidgetScale() const;

    // Holds the pictures of the pages shown.
    std::unique_ptr<CCmnRecordingPrinter> m_pRecorder;
};
