/*
 * Builds the print preview dialog around a CCmnPrintPreviewWidgetEx. CreateControls makes a tool
 * bar of action groups, chosen by the flag bits, and wires them to slots that drive the widget's
 * fitting, zoom, page, orientation and view mode. The widget's previewChanged comes back to
 * Slot_previewChanged_PreviewWidget, which refreshes the page buttons, the page count and the zoom
 * box from the widget's public fields. The widget's paintRequested is passed on as the dialog's
 * own signal, so the creator paints for preview and print alike. The first paint waits for the
 * first show, and printing goes through a print dialog to a native printer, or otherwise to a PDF
 * file.
 */
#include "cmn/printing/CmnPrintPreviewDialogEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnFileFilters.h"
#include "cmn/core/CmnFiles.h"
#include "cmn/core/CmnScreen.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/printing/CmnPrintOutputFile.h"
#include "cmn/printing/CmnPrintPreviewWidgetEx.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/printing/CmnScenePrintDialog.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnToolBar.h"
#include "cmn/widgets/CmnWidget.h"

#include <QAbstractButton>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFileInfo>
#include <QFormLayout>
#include <QLocale>
#include <QPageSetupDialog>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Zoom presets in per cent.
double const s_adZoomPresets[] = { 12.5, 25, 50, 100, 125, 150, 200, 400, 800 };
// Each zoom button press multiplies or divides the zoom by this: from 100 %, one press in gives
// 110 % and two give 121 %.
double const s_dZoomStep = 1.1;

// Gives one decimal: a factor of 1.21 reads "121.0%".
QString ZoomFactorText(double dFactor)
{
    return QString::asprintf("%.1f%%", dFactor * 100.0);
}

} // namespace

// Strips a trailing "%" so that the double validator sees only the number, then puts it back so
// the text in the box keeps its sign. An Intermediate input is refused when it is too long before
// the decimal point: "12345" has no point and five characters, so it is Invalid, while "123.4" has
// its point at index 3 and stays Intermediate.
QValidator::State CCmnPrintPreviewZoomFactorValidator::validate(QString& strInput, int& nPos) const
{
    State eState;
    if (strInput.endsWith(QLatin1Char('%'))) {
        strInput.chop(1);
        eState = QDoubleValidator::validate(strInput, nPos);
        strInput += QLatin1Char('%');
    } else {
        eState = QDoubleValidator::validate(strInput, nPos);
    }
    if (eState == Intermediate) {
        // No more than four digits before the decimal point.
        const int nPoint = strInput.indexOf(QLocale::system().decimalPoint());
        if ((nPoint < 0 && strInput.size() > 4) || nPoint > 4)
            return Invalid;
    }
    return eState;
}

// Uses the caller's printer; m_bOwnsPrinter stays false, so the destructor leaves that printer
// alone.
CCmnPrintPreviewDialogEx::CCmnPrintPreviewDialogEx(int nFlags, QPrinter* pPrinter, QWidget* pParent,
                                                   Qt::WindowFlags flags)
    : CCmnDialog(pParent, flags), m_nFlags(nFlags)
{
    CreateControls(pPrinter);
}

// Passing no printer makes CreateControls create a printer that the dialog owns.
CCmnPrintPreviewDialogEx::CCmnPrintPreviewDialogEx(int nFlags, QWidget* pParent, Qt::WindowFlags flags)
    : CCmnDialog(pParent, flags), m_nFlags(nFlags)
{
    CreateControls(nullptr);
}

CCmnPrintPreviewDialogEx::~CCmnPrintPreviewDialogEx()
{
    // The preview holds pictures painted for the printer: it goes first.
    delete m_pPreviewWidget;
    // Deleting the child here, ahead of the QObject clean-up, makes the widget go before the
    // printer that it paints for.
    m_pPreviewWidget = nullptr;
    // Only a printer made by CreateControls is deleted here.
    if (m_bOwnsPrinter)
        delete m_pPrinter;
}

// The group creates the action as its child, so the action lives as long as the group does. The
// icon comes from the tool button resources under the given name.
QAction* CCmnPrintPreviewDialogEx::AddAction(QActionGroup* pGroup, QString const& strText, QString const& strIcon)
{
    QAction* pAction = pGroup->addAction(strText);
    pAction->setIcon(CmnIcon24And32(QLatin1String(":/cmn/toolbuttons/") + strIcon));
    return pAction;
}

// Builds the whole window. The action groups come first, because the tool bar and the initial
// check marks below use them. Optional groups stay null when their flag is absent, and later code
// tests those nulls.
void CCmnPrintPreviewDialogEx::CreateControls(QPrinter* pPrinter)
{
    if (!pPrinter) {
        m_bOwnsPrinter = true;
        // A screen-resolution printer, so that the preview's printer-to-widget scale is close to
        // 1.
        pPrinter = new CCmnPrinter(QPrinter::ScreenResolution);
    }
    m_pPrinter = pPrinter;
    // Flags 0 and the dialog's printer. The widget does not own the printer. It paints nothing
    // until the dialog is first shown.
    m_pPreviewWidget = new CCmnPrintPreviewWidgetEx(0, m_pPrinter, this);
    // Signal to signal: the widget's paint requests reach whoever is connected to the dialog.
    connect(m_pPreviewWidget, &CCmnPrintPreviewWidgetEx::paintRequested, this,
            &CCmnPrintPreviewDialogEx::paintRequested);
    connect(m_pPreviewWidget, &CCmnPrintPreviewWidgetEx::previewChanged, this,
            &CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget);

    if (m_nFlags & CmnPrintPreviewFlag_Navigation) {
        m_pGroup_Nav = new QActionGroup(this);
        // The navigation actions are not checkable. They are plain commands, so the group only
        // collects their triggered signals.
        m_pGroup_Nav->setExclusive(false);
        m_pAction_NextPage = AddAction(m_pGroup_Nav, QStringLiteral("Next page"), QStringLiteral("go-next"));
        m_pAction_PrevPage = AddAction(m_pGroup_Nav, QStringLiteral("Previous page"), QStringLiteral("go-previous"));
        m_pAction_FirstPage = AddAction(m_pGroup_Nav, QStringLiteral("First page"), QStringLiteral("go-first"));
        m_pAction_LastPage = AddAction(m_pGroup_Nav, QStringLiteral("Last page"), QStringLiteral("go-last"));
        connect(m_pGroup_Nav, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup);
    }

    // The fit group stays exclusive, so at most one fit mode is checked. SetFitting switches
    // exclusivity off to clear both.
    m_pGroup_Fit = new QActionGroup(this);
    m_pAction_FitWidth = AddAction(m_pGroup_Fit, QStringLiteral("Fit width"), QStringLiteral("fit-width"));
    m_pAction_FitWidth->setObjectName(QStringLiteral("m_pAction_FitWidth"));
    m_pAction_FitPage = AddAction(m_pGroup_Fit, QStringLiteral("Fit page"), QStringLiteral("fit-page"));
    m_pAction_FitPage->setObjectName(QStringLiteral("m_pAction_FitPage"));
    m_pAction_FitWidth->setCheckable(true);
    m_pAction_FitPage->setCheckable(true);
    connect(m_pGroup_Fit, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup);

    // The zoom actions are not connected here: zooming is driven by the clicked signal of their
    // tool buttons, connected further down.
    m_pGroup_Zoom = new QActionGroup(this);
    m_pAction_ZoomIn = AddAction(m_pGroup_Zoom, QStringLiteral("Zoom in"), QStringLiteral("zoom-in"));
    m_pAction_ZoomOut = AddAction(m_pGroup_Zoom, QStringLiteral("Zoom out"), QStringLiteral("zoom-out"));

    if (m_nFlags & CmnPrintPreviewFlag_Orientation) {
        m_pGroup_Orientation = new QActionGroup(this);
        m_pAction_Portrait = AddAction(m_pGroup_Orientation, QStringLiteral("Portrait"), QStringLiteral("layout-portrait"));
        m_pAction_Landscape =
            AddAction(m_pGroup_Orientation, QStringLiteral("Landscape"), QStringLiteral("layout-landscape"));
        // The group is exclusive by default, so checking one orientation unchecks the other.
        m_pAction_Portrait->setCheckable(true);
        m_pAction_Landscape->setCheckable(true);
        connect(m_pAction_Portrait, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait);
        connect(m_pAction_Landscape, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape);
    }

    if (m_nFlags & CmnPrintPreviewFlag_ViewModes) {
        m_pGroup_Mode = new QActionGroup(this);
        m_pAction_ModeSingle =
            AddAction(m_pGroup_Mode, QStringLiteral("Show single page"), QStringLiteral("view-page-one"));
        m_pAction_ModeSingle->setObjectName(QStringLiteral("m_pAction_ModeSingle"));
        m_pAction_ModeFacing =
            AddAction(m_pGroup_Mode, QStringLiteral("Show facing pages"), QStringLiteral("view-page-sided"));
        m_pAction_ModeFacing->setObjectName(QStringLiteral("m_pAction_ModeFacing"));
        m_pAction_ModeOverview =
            AddAction(m_pGroup_Mode, QStringLiteral("Show overview of all pages"), QStringLiteral("view-page-multi"));
        m_pAction_ModeOverview->setObjectName(QStringLiteral("m_pAction_ModeOverview"));
        // In an exclusive group, so exactly one view mode shows as checked once one is set.
        for (QAction* pAction : m_pGroup_Mode->actions())
            pAction->setCheckable(true);
        connect(m_pGroup_Mode, &QActionGroup::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup);
    }

    m_pGroup_Printer = new QActionGroup(this);
    m_pAction_Print = AddAction(m_pGroup_Printer, QStringLiteral("Print"), QStringLiteral("print"));
    connect(m_pAction_Print, &QAction::triggered, this, &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint);
    // Page setup is offered only with its flag; otherwise m_pAction_PageSetup stays null.
    if (m_nFlags & CmnPrintPreviewFlag_PageSetup) {
        m_pAction_PageSetup = AddAction(m_pGroup_Printer, QStringLiteral("Page setup"), QStringLiteral("page-setup"));
        connect(m_pAction_PageSetup, &QAction::triggered, this,
                &CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup);
    }

    // The starting check marks: fit page, single page, and whatever orientation the printer
    // already has.
    m_pAction_FitPage->setChecked(true);
    if (m_pAction_ModeSingle)
        m_pAction_ModeSingle->setChecked(true);
    if (m_pGroup_Orientation) {
        if (m_pPrinter->pageLayout().orientation() == QPageLayout::Landscape)
            m_pAction_Landscape->setChecked(true);
        else
            m_pAction_Portrait->setChecked(true);
    }

    QWidget* pPageNumWidget = nullptr;
    if (m_nFlags & CmnPrintPreviewFlag_Navigation) {
        m_pLineEdit_PageNum = new CCmnLineEdit;
        m_pLineEdit_PageNum->setContextMenuPolicy(Qt::NoContextMenu);
        m_pLineEdit_PageNum->setAlignment(Qt::AlignRight);
        m_pLineEdit_PageNum->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        // Range 1 to 1 until UpdatePageNumLabel sets it from the real page count after the first
        // preview.
        m_pPageNumValidator = new QIntValidator(1, 1, m_pLineEdit_PageNum);
        m_pLineEdit_PageNum->setValidator(m_pPageNumValidator);
        connect(m_pLineEdit_PageNum, &QLineEdit::editingFinished, this,
                &CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum);
        m_pLabel_PageCount = new CCmnLabel;

        // The edit and its "/ N" label share one widget with a form layout, so that the tool bar
        // treats them as a single item centred vertically.
        pPageNumWidget = new CCmnWidget;
        auto* pOuter = new QVBoxLayout(pPageNumWidget);
        pOuter->setContentsMargins(0, 0, 0, 0);
        pOuter->setAlignment(Qt::AlignVCenter);
        auto* pForm = new QFormLayout;
        pForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        m_pLineEdit_PageNum->resize(m_pLineEdit_PageNum->minimumSizeHint());
        m_pLabel_PageCount->resize(m_pLabel_PageCount->minimumSizeHint());
        pForm->addRow(m_pLineEdit_PageNum, m_pLabel_PageCount);
        pOuter->addLayout(pForm);
    }

    // Typing a value and picking a preset both lead to the same slot, which reads the box's text.
    m_pComboBox_Zoom = CreateZoomComboBox(nullptr);
    connect(m_pComboBox_Zoom->lineEdit(), &QLineEdit::editingFinished, this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);
    connect(m_pComboBox_Zoom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor);

    // A main window only to host the tool bar. Its createPopupMenu returns null, so right-clicking
    // the bar shows no menu.
    auto* pMainWindow = new CCmnPrintPreviewMainWindow(this);
    auto* pToolBar = new CCmnToolBar(pMainWindow);
    pToolBar->addAction(m_pAction_FitWidth);
    pToolBar->addAction(m_pAction_FitPage);
    pToolBar->addSeparator();
    pToolBar->addWidget(m_pComboBox_Zoom);
    pToolBar->addAction(m_pAction_ZoomOut);
    pToolBar->addAction(m_pAction_ZoomIn);
    if (m_pGroup_Orientation) {
        pToolBar->addSeparator();
        pToolBar->addAction(m_pAction_Portrait);
        pToolBar->addAction(m_pAction_Landscape);
    }
    if (m_pGroup_Nav) {
        pToolBar->addSeparator();
        pToolBar->addAction(m_pAction_FirstPage);
        pToolBar->addAction(m_pAction_PrevPage);
        pToolBar->addWidget(pPageNumWidget);
        pToolBar->addAction(m_pAction_NextPage);
        pToolBar->addAction(m_pAction_LastPage);
    }
    if (m_pGroup_Mode) {
        pToolBar->addSeparator();
        pToolBar->addAction(m_pAction_ModeSingle);
        pToolBar->addAction(m_pAction_ModeFacing);
        pToolBar->addAction(m_pAction_ModeOverview);
    }
    pToolBar->addSeparator();
    if (m_pAction_PageSetup)
        pToolBar->addAction(m_pAction_PageSetup);
    pToolBar->addAction(m_pAction_Print);

    // Holding a zoom button repeats after 200 ms and then every 200 ms; each repeat multiplies or
    // divides by s_dZoomStep.
    m_pButton_ZoomIn = pToolBar->widgetForAction(m_pAction_ZoomIn);
    m_pButton_ZoomOut = pToolBar->widgetForAction(m_pAction_ZoomOut);
    for (QWidget* pWidget : { m_pButton_ZoomIn, m_pButton_ZoomOut }) {
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
            pButton->setAutoRepeat(true);
            pButton->setAutoRepeatDelay(200);
            pButton->setAutoRepeatInterval(200);
        }
    }
    // Connected to clicked rather than to the action, so that each auto-repeat click zooms one
    // step.
    if (auto* pButton = qobject_cast<QAbstractButton*>(m_pButton_ZoomIn))
        connect(pButton, &QAbstractButton::clicked, this, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn);
    if (auto* pButton = qobject_cast<QAbstractButton*>(m_pButton_ZoomOut))
        connect(pButton, &QAbstractButton::clicked, this, &CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut);

    pMainWindow->addToolBar(pToolBar);
    pMainWindow->setCentralWidget(m_pPreviewWidget);
    // Qt::Widget embeds the main window as a plain child inside the dialog's layout instead of a
    // window of its own.
    pMainWindow->setParent(this, Qt::Widget);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->addWidget(pMainWindow);

    // The title gains the printer's document name when it has one, such as "Print Preview:
    // Report".
    QString strTitle = QStringLiteral("Print Preview");
    if (!m_pPrinter->docName().isEmpty())
        strTitle += QLatin1String(": ") + m_pPrinter->docName();
    setWindowTitle(strTitle);

    // The page setup dialog is kept for valid printers with native output; with PDF output, for
    // example, the action is greyed.
    if (m_pAction_PageSetup && (!m_pPrinter->isValid() || m_pPrinter->outputFormat() != QPrinter::NativeFormat))
        m_pAction_PageSetup->setEnabled(false);
    // Focus goes to the preview, so the keyboard scrolls the pages at once.
    m_pPreviewWidget->setFocus(Qt::OtherFocusReason);

    // Size and position are saved under this key; the first time, the window takes three quarters
    // of the screen each way.
    SetWindowGeometry(CCmnWindowGeometry()
                          .SetPersistKeyForSizeAndPosition(QStringLiteral("printpreviewdialog"))
                          .SetDefaultSizeFraction(0.75, 0.75));
}

// Static so that other previews can build the same box. NoInsert keeps typed values out of the
// preset list. The validator allows 1 to 1000 with one decimal.
CCmnComboBox* CCmnPrintPreviewDialogEx::CreateZoomComboBox(QWidget* pParent)
{
    auto* pBox = new CCmnComboBox(pParent);
    pBox->setEditable(true);
    pBox->setMinimumContentsLength(7);
    pBox->setInsertPolicy(QComboBox::NoInsert);
    auto* pEdit = new CCmnLineEdit;
    pEdit->setContextMenuPolicy(Qt::NoContextMenu);
    pBox->setLineEdit(pEdit);
    pEdit->setValidator(new CCmnPrintPreviewZoomFactorValidator(1.0, 1000.0, 1, pEdit));
    // The presets read "12.5%", "25%" and so on; the slot strips the "%" again.
    for (double dPreset : s_adZoomPresets)
        pBox->addItem(tr("%1%").arg(dPreset));
    return pBox;
}

int CCmnPrintPreviewDialogEx::exec()
{
    // Modal runs go through the framework's modal hooks rather than straight to QDialog::exec.
    return CCmnModalHooks::Global()->ExecDialog(this);
}

// m_bInitialised makes this a one-time paint: hiding and showing again keeps the pages.
// UpdatePreview also marks the widget initialised, so its own first show does not paint a second
// time.
void CCmnPrintPreviewDialogEx::setVisible(bool bVisible)
{
    // The creator paints when the window opens, not when it is made.
    if (bVisible && !m_bInitialised) {
        m_pPreviewWidget->UpdatePreview();
        m_bInitialised = true;
    }
    CCmnDialog::setVisible(bVisible);
}

void CCmnPrintPreviewDialogEx::done(int nResult)
{
    // After closing, the finished(int) link made by open is removed, so a later open to another
    // receiver does not also notify the old one. A receiver already deleted leaves m_pReceiver
    // null, and the disconnect is skipped.
    CCmnDialog::done(nResult);
    if (m_pReceiver && !m_member.isEmpty()) {
        disconnect(this, SIGNAL(finished(int)), m_pReceiver, m_member.constData());
        m_pReceiver = nullptr;
        m_member.clear();
    }
}

void CCmnPrintPreviewDialogEx::open(QObject* pReceiver, char const* szMember)
{
    // A string-based connection, so szMember must be a SLOT or SIGNAL macro string; it is kept so
    // that done can undo the link.
    connect(this, SIGNAL(finished(int)), pReceiver, szMember);
    m_pReceiver = pReceiver;
    m_member = szMember;
    QDialog::open();
}

void CCmnPrintPreviewDialogEx::SetDocTitle(QString const& strTitle)
{
    // Read by the widget's print() to name the printer job.
    m_pPreviewWidget->m_strDocTitle = strTitle;
}

void CCmnPrintPreviewDialogEx::SetTextDocument(QTextDocument* pDocument)
{
    // Stored without ownership; every later paint request, for preview or print, prints this
    // document onto the given printer.
    m_pTextDocument = pDocument;
    connect(this, &CCmnPrintPreviewDialogEx::paintRequested, this,
            &CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument);
}

void CCmnPrintPreviewDialogEx::Slot_paintRequested_printPreviewTextDocument(QPrinter* pPrinter)
{
    // With no document the pages stay empty.
    if (m_pTextDocument)
        m_pTextDocument->print(pPrinter);
}

// Page numbers count from 1. On page 1 of 3, next and last are enabled while previous and first
// are greyed; on a job with no pages, all four are greyed.
void CCmnPrintPreviewDialogEx::UpdateNavActions()
{
    if (!m_pGroup_Nav)
        return;
    const int nPage = m_pPreviewWidget->m_nCurrentPage;
    const int nCount = m_pPreviewWidget->PageCount();
    m_pAction_NextPage->setEnabled(nPage < nCount);
    m_pAction_LastPage->setEnabled(nPage < nCount);
    m_pAction_PrevPage->setEnabled(nPage > 1);
    m_pAction_FirstPage->setEnabled(nPage > 1);
    m_pLineEdit_PageNum->setText(QString::number(nPage));
}

void CCmnPrintPreviewDialogEx::UpdatePageNumLabel()
{
    if (!m_pGroup_Nav)
        return;
    const int nCount = m_pPreviewWidget->PageCount();
    m_pLabel_PageCount->setText(QStringLiteral("/ %1").arg(nCount));
    // Sizes the edit for the count's digits, using "8" as a wide digit: a count of 120 adds the
    // width of "888" to the edit's minimum. Fixing the minimum and maximum keeps the bar from
    // jumping while the page changes.
    const QString strDigits(QString::number(nCount).size(), QLatin1Char('8'));
    const int nWidth = m_pLineEdit_PageNum->minimumSizeHint().width() + fontMetrics().horizontalAdvance(strDigits);
    m_pLineEdit_PageNum->setMinimumWidth(nWidth);
    m_pLineEdit_PageNum->setMaximumWidth(nWidth);
    // The validator then refuses any page outside 1 to the count.
    m_pPageNumValidator->setRange(1, nCount);
}

void CCmnPrintPreviewDialogEx::UpdateZoomFactor()
{
    // Shows the widget's factor, such as 1.5 as "150.0%".
    m_pComboBox_Zoom->lineEdit()->setText(ZoomFactorText(m_pPreviewWidget->m_dZoomFactor));
}

// Fitting is on only while the fit group is exclusive and one of its two actions is checked;
// SetFitting(false) leaves the group non-exclusive with both unchecked.
bool CCmnPrintPreviewDialogEx::IsFitting() const
{
    return m_pGroup_Fit->isExclusive() && (m_pAction_FitWidth->isChecked() || m_pAction_FitPage->isChecked());
}

// When fitting comes back on, a checked fit width wins, otherwise fit page is used. After the
// overview mode, both are clear, so fit page is checked; when the user clicks fit width in the
// non-exclusive group, it is already checked and is kept.
void CCmnPrintPreviewDialogEx::SetFitting(bool bOn)
{
    if (IsFitting() == bOn)
        return;
    m_pGroup_Fit->setExclusive(bOn);
    if (bOn) {
        QAction* pAction = m_pAction_FitWidth->isChecked() ? m_pAction_FitWidth : m_pAction_FitPage;
        pAction->setChecked(true);
        // A group made exclusive again may not know its checked action yet.
        if (m_pGroup_Fit->checkedAction() != pAction) {
            m_pGroup_Fit->removeAction(pAction);
            m_pGroup_Fit->addAction(pAction);
        }
    } else {
        m_pAction_FitWidth->setChecked(false);
        m_pAction_FitPage->setChecked(false);
    }
}

// SetFitting first, so the clicked action stays the only checked one; then fit page maps to
// fitting in the view and fit width to fitting the width.
void CCmnPrintPreviewDialogEx::Slot_triggered_FitGroup(QAction* pAction)
{
    SetFitting(true);
    m_pPreviewWidget->SetZoomMode(pAction == m_pAction_FitPage ? CmnPrintPreviewZoomMode_FitInView
                                                               : CmnPrintPreviewZoomMode_FitToWidth);
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomIn()
{
    // Leaving fitting first clears the fit check marks, because a manual zoom no longer follows
    // the window size.
    SetFitting(false);
    m_pPreviewWidget->ZoomIn(s_dZoomStep);
    UpdateZoomFactor();
}

void CCmnPrintPreviewDialogEx::Slot_clicked_ZoomOut()
{
    SetFitting(false);
    m_pPreviewWidget->ZoomOut(s_dZoomStep);
    UpdateZoomFactor();
}

// The widget ignores pages out of range or equal to the current one, and it sends no
// previewChanged from here, so the buttons and the page box are refreshed directly.
void CCmnPrintPreviewDialogEx::Slot_triggered_NavGroup(QAction* pAction)
{
    const int nPage = m_pPreviewWidget->m_nCurrentPage;
    if (pAction == m_pAction_PrevPage)
        m_pPreviewWidget->SetCurrentPage(nPage - 1);
    else if (pAction == m_pAction_NextPage)
        m_pPreviewWidget->SetCurrentPage(nPage + 1);
    else if (pAction == m_pAction_FirstPage)
        m_pPreviewWidget->SetCurrentPage(1);
    else if (pAction == m_pAction_LastPage)
        m_pPreviewWidget->SetCurrentPage(m_pPreviewWidget->PageCount());
    UpdateNavActions();
}

// The overview shows every page at once, so fitting, navigation and the page box are disabled. The
// widget's SetViewMode already refits single and facing pages itself; SetFitting(true) afterwards
// only restores the fit check marks.
void CCmnPrintPreviewDialogEx::Slot_triggered_ModeGroup(QAction* pAction)
{
    const bool bOverview = pAction == m_pAction_ModeOverview;
    if (bOverview) {
        m_pPreviewWidget->SetViewMode(CmnPrintPreviewViewMode_AllPages);
        SetFitting(false);
    } else {
        m_pPreviewWidget->SetViewMode(pAction == m_pAction_ModeFacing ? CmnPrintPreviewViewMode_FacingPages
                                                                      : CmnPrintPreviewViewMode_SinglePage);
    }
    m_pGroup_Fit->setEnabled(!bOverview);
    if (m_pGroup_Nav) {
        m_pGroup_Nav->setEnabled(!bOverview);
        m_pLineEdit_PageNum->setEnabled(!bOverview);
        m_pLabel_PageCount->setEnabled(!bOverview);
    }
    if (!bOverview)
        SetFitting(true);
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_PageNum()
{
    bool bOk = false;
    // Decimal only; an unparsable entry is ignored, and the widget ignores pages out of range.
    const int nPage = m_pLineEdit_PageNum->text().toInt(&bOk, 10);
    if (bOk)
        m_pPreviewWidget->SetCurrentPage(nPage);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPrint()
{
    // A native printer first gets a print dialog, the scene variant with its flag. Cancelling it
    // returns with the preview still open.
    if (m_pPrinter->outputFormat() == QPrinter::NativeFormat) {
        int nResult = 0;
        if (m_nFlags & CmnPrintPreviewFlag_ScenePrintDialog) {
            CCmnScenePrintDialog dialog(m_pPrinter, this);
            nResult = dialog.DoModal();
        } else {
            CCmnPrintDialog dialog(m_pPrinter, this);
            nResult = dialog.exec();
        }
        if (nResult != QDialog::Accepted)
            return;
        // The toolkit's dialog may have sent the job to a file after all.
        const QString strError = CmnPrintThroughOutputFile(m_pPrinter, [this]() { m_pPreviewWidget->print(); });
        // The preview closes before any failure is shown, so the message is not covered by it.
        accept();
        if (!strError.isEmpty())
            CmnShowExportFailure(this, m_pPrinter->outputFileName(), strError);
        return;
    }
    // Any other output format is written as a PDF file.
    PrintToFile();
}

// The file dialog suggests the printer's current output name. Cancelling keeps that name, and if
// it is empty nothing is written, but the preview still closes. A written file is offered for
// viewing.
void CCmnPrintPreviewDialogEx::PrintToFile()
{
    const QString strSuffix = QStringLiteral("pdf");
    const QString strName = CmnGetSaveFileName(this, QStringLiteral("Export to PDF"), m_pPrinter->outputFileName(),
                                               QStringLiteral("*.") + strSuffix, strSuffix);
    if (!strName.isEmpty()) {
        // Only PDF is written; a PostScript name would hold PDF. The preview stays open.
        if (CmnIsPostScriptFileName(strName)) {
            // The extension check explains the refusal; nothing is printed and the preview stays
            // open.
            CmnValidateFileNameExtension(QFileInfo(strName).suffix(), QStringLiteral("*.") + strSuffix, this);
            return;
        }
        m_pPrinter->setOutputFileName(strName);
    }
    const QString strPath = m_pPrinter->outputFileName();
    QString strError;
    if (!strPath.isEmpty())
        strError = CmnPrintThroughOutputFile(m_pPrinter, [this]() { m_pPreviewWidget->print(); });
    accept();
    if (!strError.isEmpty())
        CmnShowExportFailure(this, strPath, strError);
    else if (!strPath.isEmpty())
        CmnOfferToViewCreatedFile(this, strPath, 100);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_PrinterPageSetup()
{
    QPageSetupDialog dialog(m_pPrinter, this);
    // Run through the modal hooks like the preview itself. On acceptance, the orientation marks
    // follow the printer, and SetOrientation paints the preview again with the new layout.
    if (CCmnModalHooks::Global()->ExecPageSetupDialog(&dialog) != QDialog::Accepted)
        return;
    if (m_pGroup_Orientation) {
        const QPageLayout::Orientation eOrientation = m_pPrinter->pageLayout().orientation();
        (eOrientation == QPageLayout::Landscape ? m_pAction_Landscape : m_pAction_Portrait)->setChecked(true);
        m_pPreviewWidget->SetOrientation(eOrientation);
    }
}

// The single refresh point after the widget repaints, fits or changes page by the user's
// scrolling.
void CCmnPrintPreviewDialogEx::Slot_previewChanged_PreviewWidget()
{
    UpdateNavActions();
    UpdatePageNumLabel();
    UpdateZoomFactor();
}

void CCmnPrintPreviewDialogEx::Slot_editingFinished_ZoomFactor()
{
    QString strText = m_pComboBox_Zoom->lineEdit()->text();
    strText.remove(QLatin1Char('%'));
    bool bOk = false;
    // QString::toFloat reads the C locale's form. Text that does not parse leaves the zoom as it
    // is.
    float fValue = strText.toFloat(&bOk);
    if (!bOk)
        return;
    // Clamped to 1 to 1000 per cent: "2000" becomes 1000, a factor of 10, and the box then shows
    // "1000%".
    fValue = qBound(1.0f, fValue, 1000.0f);
    m_pPreviewWidget->SetZoomFactor(fValue / 100.0);
    m_pComboBox_Zoom->setEditText(QStringLiteral("%1%").arg(fValue));
    // A typed zoom ends fitting, in the box just as in the widget.
    SetFitting(false);
}

// The checked flag is unused; the exclusive group already keeps one orientation checked.
void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationPortrait(bool)
{
    m_pPreviewWidget->SetOrientation(QPageLayout::Portrait);
}

void CCmnPrintPreviewDialogEx::Slot_triggered_OrientationLandscape(bool)
{
    m_pPreviewWidget->SetOrientation(QPageLayout::Landscape);
}
