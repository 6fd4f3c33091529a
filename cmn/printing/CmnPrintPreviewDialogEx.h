#pragma once

#include "cmn/dialogs/CmnDialog.h"

#include <QByteArray>
#include <QDoubleValidator>
#include <QMainWindow>
#include <QPointer>

class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnPrintPreviewWidgetEx;
class QAction;
class QActionGroup;
class QIntValidator;
class QPrinter;
class QTextDocument;

// Option bits of the print preview dialog.
enum ECmnPrintPreviewFlag
{
    CmnPrintPreviewFlag_Navigation = 1,
    CmnPrintPreviewFlag_Orientation = 2,
    CmnPrintPreviewFlag_PageSetup = 4,
    CmnPrintPreviewFlag_ViewModes = 8,
    CmnPrintPreviewFlag_ScenePrintDialog = 16,
};

// The tool bar's window; it offers no menu of its own.
class CCmnPrintPreviewMainWindow : public QMainWindow
{
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;
    QMenu* createPopupMenu() override { return nullptr; }
};

// Accepts a percentage with or without its "%" and at most four digits
// before the decimal point.
class CCmnPrintPreviewZoomFactorValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    using QDoubleValidator::QDoubleValidator;
    State validate(QString& strInput, int& nPos) const override;
};

// The framework's print preview window: a tool bar for fitting, zooming,
// pages, orientation and view modes above the preview widget, and a print
// command for the printer or a PDF file. The creator paints the document on
// paintRequested, once for the preview and again for the print.
class CCmnPrintPreviewDialogEx : public CCmnDialog
{
    Q_OBJECT
public:
    // On the caller's printer, which the caller keeps owning.
    CCmnPrintPreviewDialogEx(int nFlags, QPrinter* pPrinter, QWidget* pParent,
                             Qt::WindowFlags flags = Qt::WindowFlags());
    // On a screen-resolution printer of its own.
    CCmnPrintPreviewDialogEx(int nFlags, QWidget* pParent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCmnPrintPreviewDialogEx() override;

    // Runs modally through the framework's modal seam.
    int exec() override;
    void setVisible(bool bVisible) override;
    void done(int nResult) override;
    // Opens window-modally; finished(int) goes to the receiver's member.
    void open(QObject* pReceiver, char const* szMember);

    // Names the printed document after the application and this title.
    void SetDocTitle(QString const& strTitle);
    // Prints and previews the document; not owned. Called once.
    void SetTextDocument(QTextDocument* pDocument);

    // The editable percentage box of the previews.
    static CCmnComboBox* CreateZoomComboBox(QWidget* pParent);

    void UpdateNavActions();
    void UpdatePageNumLabel();
    void UpdateZoomFactor();
    void SetFitting(bool bOn);
    bool IsFitting() const;

    int m_nFlags;
    CCmnPrintPreviewWidgetEx* m_pPreviewWidget = nullptr;
    QPrinter* m_pPrinter = nullptr;
    bool m_bOwnsPrinter = false;
    bool m_bInitialised = false;
    CCmnLineEdit* m_pLineEdit_PageNum = nullptr;
    CCmnLabel* m_pLabel_PageCount = nullptr;
    CCmnComboBox* m_pComboBox_Zoom = nullptr;
    QActionGroup* m_pGroup_Nav = nullptr;
    QAction* m_pAction_NextPage = nullptr;
    QAction* m_pAction_PrevPage = nullptr;
    QAction* m_pAction_FirstPage = nullptr;
    QAction* m_pAction_LastPage = nullptr;
    QActionGroup* m_pGroup_Fit = nullptr;
    QAction* m_pAction_FitWidth = nullptr;
    QAction* m_pAction_FitPage = nullptr;
    QActionGroup* m_pGroup_Zoom = nullptr;
    QAction* m_pAction_ZoomIn = nullptr;
    QAction* m_pAction_ZoomOut = nullptr;
    QWidget* m_pButton_ZoomIn = nullptr;
    QWidget* m_pButton_ZoomOut = nullptr;
    QActionGroup* m_pGroup_Orientation = nullptr;
    QAction* m_pAction_Portrait = nullptr;
    QAction* m_pAction_Landscape = nullptr;
    QActionGroup* m_pGroup_Mode = nullptr;
    QAction* m_pAction_ModeSingle = nullptr;
    QAction* m_pAction_ModeFacing = nullptr;
    QAction* m_pAction_ModeOverview = nullptr;
    QActionGroup* m_pGroup_Printer = nullptr;
    QAction* m_pAction_Print = nullptr;
    QAction* m_pAction_PageSetup = nullptr;
    QPointer<QObject> m_pReceiver;
    QByteArray m_member;
    QTextDocument* m_pTextDocument = nullptr;

signals:
    void paintRequested(QPrinter* pPrinter);

public slots:
    void Slot_triggered_FitGroup(QAction* pAction);
    void Slot_clicked_ZoomIn();
    void Slot_clicked_ZoomOut();
    void Slot_triggered_NavGroup(QAction* pAction);
    void Slot_triggered_ModeGroup(QAction* pAction);
    void Slot_editingFinished_PageNum();
    void Slot_triggered_PrinterPrint();
    void Slot_triggered_PrinterPageSetup();
    void Slot_previewChanged_PreviewWidget();
    void Slot_editingFinished_ZoomFactor();
    void Slot_triggered_OrientationPortrait(bool bChecked);
    void Slot_triggered_OrientationLandscape(bool bChecked);
    void Slot_paintRequested_printPreviewTextDocument(QPrinter* pPrinter);

private:
    void CreateControls(QPrinter* pPrinter);
    QAction* AddAction(QActionGroup* pGroup, QString const& strText, QString const& strIcon);
    void PrintToFile();

    QIntValidator* m_pPageNumValidator = nullptr;
};
