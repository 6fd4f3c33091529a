/*
 * Shows a drawing laid out on a printed page inside a graphics view, with controls to export,
 * print, choose printer and paper size, set orientation and margins, and zoom. The owner supplies
 * the drawing through signals: PrepareScene emits SignalAllocateScene so the owner may install its
 * own scene, and RebuildScreenScene then emits SignalPopulateScene to fill it, using page and
 * sheet rectangles measured on a printer that CreateConfiguredPrinter sets up from m_printParams.
 * Each change of printer, paper, margins or orientation rebuilds the screen scene and emits a
 * change signal. Each slot returns at once while slots are blocked and holds a CCmnSlotBlocker
 * while it works, so controls it changes do not re-enter other handlers. Controls are laid out in
 * rows of the widget's own layout, or, when a CCmnSceneWidgetControls is given, handed to the
 * caller in its lists instead.
 */
#include "cmn/printing/CmnSceneWidget.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnScreen.h"
#include "cmn/printing/CmnPaperSizeName.h"
#include "cmn/printing/CmnPrintMarginsDialog.h"
#include "cmn/printing/CmnPrintPreviewDialogEx.h"
#include "cmn/printing/CmnPrintPreviewGraphicsView.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGraphicsScene.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnToolButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

namespace {

// Default icon names are appended to this folder; a non-empty config text replaces the whole
// resulting path, not just the name.
QString const s_strIconFolder = QStringLiteral(":/cmn/toolbuttons/");
// A zoom-in click multiplies the factor by this step and a zoom-out click divides by it, so one of
// each returns to the same factor up to rounding.
double const s_dZoomStep = 1.1;

// The scenes are kept in the order screen, print, preview, export; a
// context with several bits names the first of these.
int SceneIndex(ECmnSceneContextFlags context)
{
    if (context & CmnSceneContext_Screen)
        return 0;
    if (context & CmnSceneContext_Print)
        return 1;
    if (context & CmnSceneContext_PrintPreview)
        return 2;
    if (context & CmnSceneContext_Export)
        return 3;
    // A context with none of the four bits maps to -1, which SetScene ignores and for which Scene
    // returns a null pointer.
    return -1;
}

// Only ids from 0 to LastPageSize are accepted, and Custom is refused because a page size built
// from that id alone names no dimensions.
bool IsValidPaperSize(int nCode)
{
    return nCode >= 0 && nCode <= QPageSize::LastPageSize && nCode != QPageSize::Custom;
}

} // namespace

CCmnSceneWidget::CCmnSceneWidget(CCmnSceneWidgetConfig const& config, CCmnPrintParams const& printParams,
                                 CCmnSceneWidgetControls* pControls, QWidget* pParent)
    : CCmnWidget(pParent), m_config(config), m_printParams(printParams)
{
    CreateControls(pControls);
}

// Only flags and orientation are taken; every other config field keeps its default value.
CCmnSceneWidget::CCmnSceneWidget(int nFlags, int nOrientation, CCmnPrintParams const& printParams,
                                 CCmnSceneWidgetControls* pControls, QWidget* pParent)
    : CCmnWidget(pParent), m_printParams(printParams)
{
    m_config.m_nFlags = nFlags;
    m_config.m_nOrientation = nOrientation;
    CreateControls(pControls);
}

CCmnSceneWidget::~CCmnSceneWidget()
{
    {
        CCmnSlotBlocker blocker(this);
        delete m_pGraphicsView;
        m_pGraphicsView = nullptr;
    }
    for (auto& pScene : m_apScenes)
        pScene.reset();
}

QString CCmnSceneWidget::ConfigText(int nIndex, QString const& strDefault) const
{
    // An empty entry means "use the default"; for example an empty tooltip entry yields strDefault
    // unchanged.
    QString const& strText = m_config.m_astrTexts[nIndex];
    return strText.isEmpty() ? strDefault : strText;
}

CCmnToolButton* CCmnSceneWidget::CreateToolButton(int nIconText, QString const& strDefaultIcon, int nToolTipText,
                                                  QString const& strDefaultToolTip, bool bCheckable,
                                                  bool bAutoRepeat)
{
    // A negative text index means no tooltip at all, which is how CreateOutputButton asks for a
    // bare icon button.
    const QString strToolTip = nToolTipText < 0 ? QString() : ConfigText(nToolTipText, strDefaultToolTip);
    return CmnCreateToolButton(ConfigText(nIconText, s_strIconFolder + strDefaultIcon), m_sizeIcon, strToolTip,
                               bCheckable, bAutoRepeat, this);
}

QAbstractButton* CCmnSceneWidget::CreateOutputButton(int nIconText, QString const& strDefaultIcon)
{
    // Text buttons are created without icon or text here; UpdateTexts gives them their captions
    // later.
    if (m_config.m_nFlags & CmnSceneWidgetFlag_TextButtons)
        return new CCmnPushButton(this);
    return CreateToolButton(nIconText, strDefaultIcon, -1, QString(), false, false);
}

void CCmnSceneWidget::CreateControls(CCmnSceneWidgetControls* pControls)
{
    CCmnSlotBlocker blocker(this);
    // The caller's struct is reset so its lists hold only the controls created by this call.
    if (pControls)
        *pControls = CCmnSceneWidgetControls();
    m_nOrientation = m_config.m_nOrientation;
    m_strDocumentName = QStringLiteral("Document");
    m_strDocumentNoun = QStringLiteral("Document");
    const int nFlags = m_config.m_nFlags;

    auto* pMainLayout = new QVBoxLayout;
    pMainLayout->setContentsMargins(0, 0, 0, 0);
    m_pGraphicsView = new CCmnPrintPreviewGraphicsView(this);
    m_pGraphicsView->setFrameStyle(QFrame::NoFrame);
    m_pGraphicsView->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    m_pGraphicsView->setBackgroundBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    m_pGraphicsView->setInteractive((nFlags & CmnSceneWidgetFlag_Interactive) != 0);
    m_pGraphicsView->setDragMode(QGraphicsView::ScrollHandDrag);
    m_pGraphicsView->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    connect(m_pGraphicsView, &CCmnPrintPreviewGraphicsView::resized, this,
            &CCmnSceneWidget::Slot_resized_GraphicsView);
    pMainLayout->addWidget(m_pGraphicsView);

    // With caller-supplied controls there are no rows: place and endRow then do nothing and the
    // main layout holds only the view.
    QHBoxLayout* pRow = pControls ? nullptr : new QHBoxLayout;
    // Closing a row adds a trailing stretch so its widgets stay packed to the left, then starts a
    // fresh row for the next group.
    auto endRow = [&]() {
        if (!pRow)
            return;
        pRow->addStretch();
        pMainLayout->addLayout(pRow);
        pRow = new QHBoxLayout;
    };
    auto place = [&](QWidget* pWidget) {
        if (pRow)
            pRow->addWidget(pWidget);
    };

    // The icon size must be set before the first CreateToolButton call, which passes m_sizeIcon.
    const int nIconSize = style()->pixelMetric(QStyle::PM_ToolBarIconSize);
    m_sizeIcon = QSize(nIconSize, nIconSize);

    QList<QAbstractButton*> listButtons;
    if (nFlags & CmnSceneWidgetFlag_Save) {
        m_pButton_Save = CreateOutputButton(CmnSceneWidgetText_SaveIcon, QStringLiteral("floppydisk"));
        connect(m_pButton_Save, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Save);
        listButtons.append(m_pButton_Save);
    }
    if (nFlags & CmnSceneWidgetFlag_SavePDF) {
        m_pButton_SavePDF = CreateOutputButton(CmnSceneWidgetText_SavePDFIcon, QStringLiteral("exportpdf"));
        connect(m_pButton_SavePDF, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_SavePDF);
        listButtons.append(m_pButton_SavePDF);
    }
    if (nFlags & CmnSceneWidgetFlag_SaveImage) {
        m_pButton_SaveImg = CreateOutputButton(CmnSceneWidgetText_SaveImageIcon, QStringLiteral("exportjpg"));
        connect(m_pButton_SaveImg, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_SaveImg);
        listButtons.append(m_pButton_SaveImg);
    }
    // Either print flag gives a print button; the two flags differ only in which dialog printing
    // uses.
    const bool bPrint = (nFlags & (CmnSceneWidgetFlag_PrintStandardDialog | CmnSceneWidgetFlag_PrintSceneDialog)) != 0;
    const bool bPreview = (nFlags & CmnSceneWidgetFlag_PrintPreview) != 0;
    // With both print and preview as text buttons and no request to separate them, one combined
    // m_printButton carries both actions through two slots, and the separate print and preview
    // buttons are not created.
    if (bPrint && bPreview && (nFlags & CmnSceneWidgetFlag_TextButtons)
        && !(nFlags & CmnSceneWidgetFlag_SeparatePrintButtons)) {
        listButtons.append(m_printButton.Create(this, this, SLOT(Slot_triggered_Print()),
                                                SLOT(Slot_triggered_PrintPreview())));
    } else {
        if (bPrint) {
            m_pButton_Print = CreateOutputButton(CmnSceneWidgetText_PrintIcon, QStringLiteral("print"));
            connect(m_pButton_Print, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Print);
            listButtons.append(m_pButton_Print);
        }
        if (bPreview) {
            m_pButton_PrintPreview = CreateOutputButton(CmnSceneWidgetText_PreviewIcon, QStringLiteral("printpreview"));
            connect(m_pButton_PrintPreview, &QAbstractButton::clicked, this,
                    &CCmnSceneWidget::Slot_clicked_PrintPreview);
            listButtons.append(m_pButton_PrintPreview);
        }
    }
    // Output buttons reach the caller or the row in this order: save, PDF, image, print or
    // combined print, preview.
    for (QAbstractButton* pButton : qAsConst(listButtons)) {
        if (pControls)
            pControls->m_listButtons.append(pButton);
        else
            place(pButton);
    }
    endRow();

    // The printer list must be loaded here, since the default printer's index names the first
    // combo entry and SelectCurrentPrinter later matches names against it.
    LoadPrinters();
    const QString strPrinterPrefix = m_config.m_astrTexts[CmnSceneWidgetText_PrinterPrefix];
    m_pComboBox_Printer = new CCmnComboBox(this);
    m_pComboBox_Printer->setMaxVisibleItems(30);
    // Entry 0 is always the "Default" item, so printer i of m_listPrinters sits at combo index i +
    // 1; SelectCurrentPrinter and Slot_currentIndexChanged_Printer both rely on this offset.
    if (m_nDefaultPrinterIndex >= 0)
        m_pComboBox_Printer->addItem(strPrinterPrefix + QLatin1String("Default (")
                                     + m_listPrinters.at(m_nDefaultPrinterIndex).printerName() + QLatin1Char(')'));
    else
        m_pComboBox_Printer->addItem(strPrinterPrefix + QLatin1String("Default"));
    for (QPrinterInfo const& info : qAsConst(m_listPrinters))
        m_pComboBox_Printer->addItem(strPrinterPrefix + info.printerName());
    m_pComboBox_Printer->setToolTip(QStringLiteral("Select the printer"));
    connect(m_pComboBox_Printer, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_currentIndexChanged_Printer);
    if (pControls)
        pControls->m_listBoxes.append(qMakePair(QStringLiteral("Printer: "), static_cast<QComboBox*>(m_pComboBox_Printer)));
    else
        place(m_pComboBox_Printer);

    m_pComboBox_PaperSize = new CCmnComboBox(this);
    m_pComboBox_PaperSize->setMaxVisibleItems(30);
    m_pComboBox_PaperSize->setToolTip(QStringLiteral("Select the paper size"));
    connect(m_pComboBox_PaperSize, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnSceneWidget::Slot_currentIndexChanged_PaperSize);
    if (pControls)
        pControls->m_listBoxes.append(
            qMakePair(QStringLiteral("Paper Size: "), static_cast<QComboBox*>(m_pComboBox_PaperSize)));
    else
        place(m_pComboBox_PaperSize);
    // The printer and paper boxes end the second row; orientation, margins, fit and zoom controls
    // share the last row.
    endRow();

    m_pButton_Landscape = CreateToolButton(CmnSceneWidgetText_LandscapeIcon, QStringLiteral("layout-landscape"),
                                           CmnSceneWidgetText_LandscapeToolTip, QStringLiteral("Landscape"), true,
                                           false);
    m_pButton_Portrait = CreateToolButton(CmnSceneWidgetText_PortraitIcon, QStringLiteral("layout-portrait"),
                                          CmnSceneWidgetText_PortraitToolTip, QStringLiteral("Portrait"), true, false);
    connect(m_pButton_Landscape, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Landscape);
    connect(m_pButton_Portrait, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Portrait);
    // The exclusive group makes checking one orientation button uncheck the other.
    m_pButtonGroup_Orientation = new QButtonGroup(this);
    m_pButtonGroup_Orientation->setExclusive(true);
    m_pButtonGroup_Orientation->addButton(m_pButton_Landscape);
    m_pButtonGroup_Orientation->addButton(m_pButton_Portrait);
    for (CCmnToolButton* pButton : { m_pButton_Landscape, m_pButton_Portrait }) {
        if (pControls)
            pControls->m_listOrientationButtons.append(pButton);
        else
            place(pButton);
    }

    m_pButton_Margins = CreateToolButton(CmnSceneWidgetText_MarginsIcon, QStringLiteral("margins"),
                                         CmnSceneWidgetText_MarginsToolTip, QStringLiteral("Margins"), false, false);
    connect(m_pButton_Margins, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_Margins);
    if (pControls)
        pControls->m_listMarginsButtons.append(m_pButton_Margins);
    else
        place(m_pButton_Margins);

    // The fit buttons are checkable but not grouped, so both can be unchecked after a manual zoom;
    // ApplyFitButton unchecks the other one by hand.
    m_pButton_FitWidth = CreateToolButton(CmnSceneWidgetText_FitWidthIcon, QStringLiteral("fit-width"),
                                          CmnSceneWidgetText_FitWidthToolTip, QStringLiteral("Fit Width"), true, false);
    m_pButton_FitPage = CreateToolButton(CmnSceneWidgetText_FitPageIcon, QStringLiteral("fit-page"),
                                         CmnSceneWidgetText_FitPageToolTip, QStringLiteral("Fit Page"), true, false);
    connect(m_pButton_FitWidth, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitWidth);
    connect(m_pButton_FitPage, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_FitPage);
    for (CCmnToolButton* pButton : { m_pButton_FitWidth, m_pButton_FitPage }) {
        if (pControls)
            pControls->m_listViewButtons.append(pButton);
        else
            place(pButton);
    }

    // Without the zoom box, m_pComboBox_Zoom stays unset and every later use of it is guarded.
    if (!(nFlags & CmnSceneWidgetFlag_NoZoomBox)) {
        m_pComboBox_Zoom = CCmnPrintPreviewDialogEx::CreateZoomComboBox(this);
        m_pComboBox_Zoom->setToolTip(QStringLiteral("Zoom"));
        // Typing a value and picking a listed entry both go through the same parsing slot.
        connect(m_pComboBox_Zoom->lineEdit(), &QLineEdit::editingFinished, this,
                &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
        connect(m_pComboBox_Zoom, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnSceneWidget::Slot_editingFinished_ZoomFactor);
        if (pControls)
            pControls->m_pZoomBox = m_pComboBox_Zoom;
        else
            place(m_pComboBox_Zoom);
    }

    // The zoom buttons auto-repeat, so holding one keeps stepping the zoom.
    m_pButton_ZoomIn = CreateToolButton(CmnSceneWidgetText_ZoomInIcon, QStringLiteral("zoom-in"),
                                        CmnSceneWidgetText_ZoomInToolTip, QStringLiteral("Zoom In"), false, true);
    m_pButton_ZoomOut = CreateToolButton(CmnSceneWidgetText_ZoomOutIcon, QStringLiteral("zoom-out"),
                                         CmnSceneWidgetText_ZoomOutToolTip, QStringLiteral("Zoom Out"), false, true);
    connect(m_pButton_ZoomIn, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomIn);
    connect(m_pButton_ZoomOut, &QAbstractButton::clicked, this, &CCmnSceneWidget::Slot_clicked_ZoomOut);
    for (CCmnToolButton* pButton : { m_pButton_ZoomIn, m_pButton_ZoomOut }) {
        if (pControls)
            pControls->m_listViewButtons.append(pButton);
        else
            place(pButton);
    }

    // Both combos must exist here, since selecting the printer also refills the paper sizes for
    // it.
    SelectCurrentPrinter();
    UpdateOrientationButtons();
    // The last row is closed without starting a new one.
    if (pRow) {
        pRow->addStretch();
        pMainLayout->addLayout(pRow);
    }
    setLayout(pMainLayout);
    // No screen scene exists yet, so UpdateEnabledStates leaves the scene controls disabled until
    // RebuildScreenScene succeeds.
    UpdateTexts();
    UpdateEnabledStates();
}

// Tooltips get the noun in lower case and captions get it as given: noun "Chart" yields tooltip
// "Print the chart" and caption "Print Chart". A config entry replaces the whole string,
// placeholder included.
void CCmnSceneWidget::UpdateTexts()
{
    const QString strNoun = m_strDocumentNoun;
    const QString strLower = strNoun.toLower();
    const bool bTexts = (m_config.m_nFlags & CmnSceneWidgetFlag_TextButtons) != 0;
    auto apply = [&](QAbstractButton* pButton, int nToolTip, QString const& strToolTip, int nText,
                     QString const& strText) {
        if (!pButton)
            return;
        pButton->setToolTip(ConfigText(nToolTip, strToolTip.arg(strLower)));
        if (bTexts)
            pButton->setText(ConfigText(nText, strText.arg(strNoun)));
    };
    apply(m_pButton_Save, CmnSceneWidgetText_SaveToolTip, QStringLiteral("Export the %1 e.g. as a PDF file"),
          CmnSceneWidgetText_SaveText, QStringLiteral("Export %1"));
    apply(m_pButton_SavePDF, CmnSceneWidgetText_SavePDFToolTip, QStringLiteral("Export the %1 as a PDF file"),
          CmnSceneWidgetText_SavePDFText, QStringLiteral("Export %1 As PDF"));
    apply(m_pButton_SaveImg, CmnSceneWidgetText_SaveImageToolTip,
          QStringLiteral("Export the %1 as an image file e.g. JPEG"), CmnSceneWidgetText_SaveImageText,
          QStringLiteral("Export %1 As Image"));
    // The combined print button receives the same tooltip texts, with the same fallbacks, as
    // status tips for its two actions.
    const QString strPrintTip = ConfigText(CmnSceneWidgetText_PrintToolTip, QStringLiteral("Print the %1").arg(strLower));
    const QString strPreviewTip =
        ConfigText(CmnSceneWidgetText_PreviewToolTip, QStringLiteral("Print preview the %1").arg(strLower));
    apply(m_pButton_Print, CmnSceneWidgetText_PrintToolTip, QStringLiteral("Print the %1"),
          CmnSceneWidgetText_PrintText, QStringLiteral("Print %1"));
    apply(m_pButton_PrintPreview, CmnSceneWidgetText_PreviewToolTip, QStringLiteral("Print preview the %1"),
          CmnSceneWidgetText_PreviewText, QStringLiteral("Print Preview %1"));
    m_printButton.SetButtonText(ConfigText(CmnSceneWidgetText_CombinedPrintText, QStringLiteral("Print %1").arg(strNoun)));
    m_printButton.SetPrintStatusTip(strPrintTip);
    m_printButton.SetPreviewStatusTip(strPreviewTip);
}

bool CCmnSceneWidget::HasScreenScene() const
{
    // Slot 0 is the screen scene, following the order in SceneIndex.
    return !m_apScenes[0].isNull();
}

void CCmnSceneWidget::UpdateEnabledStates()
{
    // Without a screen scene there is nothing to export, print or zoom, so every such control is
    // disabled.
    const bool bScene = HasScreenScene();
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_pButton_Save, m_pButton_SavePDF, m_pButton_SaveImg, m_pButton_Print, m_pButton_PrintPreview,
             m_pButton_FitWidth, m_pButton_FitPage, m_pComboBox_Zoom, m_pButton_ZoomIn, m_pButton_ZoomOut,
             m_pButton_Landscape, m_pButton_Portrait, m_pButton_Margins }) {
        if (pWidget)
            pWidget->setEnabled(bScene);
    }
    m_printButton.SetEnabled(bScene);
    // A count above 1 means at least one real printer besides the "Default" entry.
    const bool bPrinters = bScene && m_pComboBox_Printer->count() > 1;
    m_pComboBox_Printer->setEnabled(bPrinters);
    // Paper sizes can be chosen only for an explicitly named printer, and only when it offers at
    // least one size besides the "Default" entry.
    m_pComboBox_PaperSize->setEnabled(bPrinters && !m_printParams.m_strPrinterName.isEmpty()
                                      && m_pComboBox_PaperSize->count() > 1);
}

void CCmnSceneWidget::SetScene(ECmnSceneContextFlags context, QSharedPointer<CCmnGraphicsScene> const& pScene)
{
    const int nIndex = SceneIndex(context);
    if (nIndex >= 0)
        m_apScenes[nIndex] = pScene;
}

QSharedPointer<CCmnGraphicsScene> CCmnSceneWidget::Scene(ECmnSceneContextFlags context) const
{
    const int nIndex = SceneIndex(context);
    return nIndex >= 0 ? m_apScenes[nIndex] : QSharedPointer<CCmnGraphicsScene>();
}

void CCmnSceneWidget::SetDocumentNoun(QString const& strNoun)
{
    // Texts are refreshed at once, so a noun set after construction shows on the buttons
    // immediately.
    m_strDocumentNoun = strNoun;
    UpdateTexts();
}

void CCmnSceneWidget::SetExportNotice(QString const& strText, int nId)
{
    m_strExportNotice = strText;
    m_nExportNoticeId = nId;
}

void CCmnSceneWidget::LoadPrinters()
{
    // The default printer is the first one flagged as default; -1 when none is.
    m_listPrinters = QPrinterInfo::availablePrinters();
    m_nDefaultPrinterIndex = -1;
    for (int i = 0; i < m_listPrinters.size(); ++i) {
        if (m_listPrinters.at(i).isDefault()) {
            m_nDefaultPrinterIndex = i;
            break;
        }
    }
}

int CCmnSceneWidget::CurrentPrinterIndex() const
{
    // An empty printer name stands for the system default printer and matches no list entry.
    if (m_printParams.m_strPrinterName.isEmpty())
        return -1;
    // Names are compared after upper-casing both sides, so matching ignores case.
    const QString strName = m_printParams.m_strPrinterName.toUpper();
    for (int i = 0; i < m_listPrinters.size(); ++i) {
        if (m_listPrinters.at(i).printerName().toUpper() == strName)
            return i;
    }
    return -1;
}

void CCmnSceneWidget::SelectCurrentPrinter()
{
    CCmnSlotBlocker blocker(this);
    const int nIndex = CurrentPrinterIndex();
    // A stored printer name missing from the list is cleared, so the parameters fall back to the
    // default printer rather than keep one that cannot be chosen.
    if (nIndex < 0) {
        m_printParams.m_strPrinterName.clear();
        m_pComboBox_Printer->setCurrentIndex(0);
    } else {
        m_pComboBox_Printer->setCurrentIndex(nIndex + 1);
    }
    FillPaperSizes();
}

// The caller owns the returned printer; when no listed printer matches, a default-constructed
// printer is used.
QPrinter* CCmnSceneWidget::CreatePrinter(QPrinterInfo* pInfo) const
{
    const int nIndex = CurrentPrinterIndex();
    QPrinter* pPrinter = nIndex < 0 ? new CCmnPrinter(QPrinter::HighResolution)
                                    : new CCmnPrinter(m_listPrinters.at(nIndex), QPrinter::HighResolution);
    if (pInfo)
        *pInfo = QPrinterInfo(*pPrinter);
    return pPrinter;
}

void CCmnSceneWidget::FillPaperSizes()
{
    CCmnSlotBlocker blocker(this);
    QPrinterInfo info;
    // A temporary printer is built only to read the supported sizes and its current page size, and
    // deleted right after.
    QPrinter* pPrinter = CreatePrinter(&info);
    const QList<QPageSize> listSizes = info.supportedPageSizes();
    const int nCurrent = pPrinter->pageLayout().pageSize().id();
    delete pPrinter;

    const QString strPrefix = m_config.m_astrTexts[CmnSceneWidgetText_PaperSizePrefix];
    m_pComboBox_PaperSize->clear();
    // Entry 0 reads "Default" followed by the current size's name in parentheses when that name is
    // not empty, for example "Default (A4)".
    QString strDefault = strPrefix + QLatin1String("Default");
    const QString strCurrent = CmnPaperSizeName(nCurrent, false);
    if (!strCurrent.isEmpty())
        strDefault += QLatin1String(" (") + strCurrent + QLatin1Char(')');
    m_pComboBox_PaperSize->addItem(strDefault);
    // The printer's own sizes that have no name come as one "Custom" item.
    bool bCustom = false;
    for (QPageSize const& size : listSizes) {
        const int nCode = size.id();
        if (nCode == QPageSize::Custom) {
            if (bCustom)
                continue;
            bCustom = true;
        }
        // Each size entry stores its page size id as item data, while entry 0 stores none.
        m_pComboBox_PaperSize->addItem(strPrefix + CmnPaperSizeName(nCode, false), nCode);
    }

    int nSelect = -1;
    // A previous choice is kept only for a named printer with a non-default size; findData gives
    // -1 when this printer lacks the size, and entry 0 cannot match since it has no data. Any
    // result below 1 selects "Default" and records it, so switching to a printer without the
    // stored size resets the choice.
    if (!m_printParams.m_strPrinterName.isEmpty() && !m_printParams.m_bUseDefaultPaperSize)
        nSelect = m_pComboBox_PaperSize->findData(m_printParams.m_nPaperSize);
    if (nSelect < 1) {
        nSelect = 0;
        m_printParams.m_bUseDefaultPaperSize = true;
    }
    m_pComboBox_PaperSize->setCurrentIndex(nSelect);
}

// The caller owns the returned printer, configured with document name, paper size, orientation and
// margins from the current parameters.
QPrinter* CCmnSceneWidget::CreateConfiguredPrinter(ECmnSceneContextFlags context) const
{
    QPrinter* pPrinter = CreatePrinter(nullptr);
    CmnSetPrinterCreator(pPrinter);
    // The document name becomes the application title, then " - " and the document name when one
    // is set.
    QString strDocName = CmnAppInfo()->m_strApplicationTitle;
    if (!m_strDocumentName.isEmpty())
        strDocName += QLatin1String(" - ") + m_strDocumentName;
    pPrinter->setDocName(strDocName);
    if (!m_printParams.m_bUseDefaultPaperSize && IsValidPaperSize(m_printParams.m_nPaperSize))
        pPrinter->setPageSize(QPageSize(QPageSize::PageSizeId(m_printParams.m_nPaperSize)));
    // Orientation 1 means landscape; any other value gives portrait.
    pPrinter->setPageOrientation(m_nOrientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait);

    CCmnPrintMargins const& margins = m_printParams.m_margins;
    // A full-page setting ignores the margin values entirely.
    if (margins.m_bFullPage) {
        pPrinter->setFullPage(true);
    } else if (!margins.m_bUsePrinterDefaultMargins) {
        // The stored margins are converted to device dots with the printer's logical resolution,
        // horizontal for left and right, vertical for top and bottom.
        const int nResolution = pPrinter->resolution();
        const QMargins marginsOwn = pPrinter->pageLayout().marginsPixels(nResolution);
        double dLeft = margins.m_metricLeft.ToDots(pPrinter->logicalDpiX());
        double dRight = margins.m_metricRight.ToDots(pPrinter->logicalDpiX());
        double dTop = margins.m_metricTop.ToDots(pPrinter->logicalDpiY());
        double dBottom = margins.m_metricBottom.ToDots(pPrinter->logicalDpiY());
        // Outside the screen context the right and bottom margins are reduced by the printer's own
        // margin pairs; for example a right margin of 100 dots with own left and right margins of
        // 30 each becomes 40.
        if (!(context & CmnSceneContext_Screen)) {
            dRight -= marginsOwn.left() + marginsOwn.right();
            dBottom -= marginsOwn.top() + marginsOwn.bottom();
        }
        // Margins the paper cannot take are refused as a whole; the printer then keeps its own.
        CmnSetPrinterMarginsInDots(pPrinter, QMarginsF(dLeft, dTop, dRight, dBottom));
    }
    return pPrinter;
}

// The scene slot is cleared before the signal so a handler may install its own scene with
// SetScene; only when none does is a plain scene created here.
CCmnGraphicsScene* CCmnSceneWidget::PrepareScene(ECmnSceneContextFlags context)
{
    SetScene(context, QSharedPointer<CCmnGraphicsScene>());
    emit SignalAllocateScene(this, context);
    QSharedPointer<CCmnGraphicsScene> pScene = Scene(context);
    if (!pScene) {
        pScene = QSharedPointer<CCmnGraphicsScene>(new CCmnGraphicsScene);
        SetScene(context, pScene);
    }
    // The scene rectangle is the printable page, with its origin at the page's top-left corner.
    pScene->setSceneRect(m_rectPage);
    // On screen the white background covers the whole sheet, margins included; for other contexts
    // it covers the page only.
    const QRectF rectPaper = context & CmnSceneContext_Screen ? m_rectSheet : m_rectPage;
    pScene->addRect(rectPaper, Qt::NoPen, QBrush(Qt::white, Qt::SolidPattern));
    return pScene.data();
}

void CCmnSceneWidget::DropScreenScene()
{
    if (!HasScreenScene())
        return;
    // The view is detached before the scene is released, so it never keeps showing a freed scene.
    m_pGraphicsView->setScene(nullptr);
    m_apScenes[0].reset();
    UpdateEnabledStates();
}

void CCmnSceneWidget::RebuildScreenScene()
{
    DropScreenScene();
    // The screen printer drives the layout geometry only and is deleted once its rectangles and
    // resolutions are read.
    QPrinter* pPrinter = CreateConfiguredPrinter(CmnSceneContext_Screen);
    const QRect rectPage = CmnPrinterPageRect(pPrinter);
    const QRect rectPaper = CmnPrinterPaperRect(pPrinter);
    m_dPrinterResolutionX = pPrinter->logicalDpiX();
    m_dPrinterResolutionY = pPrinter->logicalDpiY();
    // Printer dots per screen pixel: a 600 dpi printer on a 96 dpi screen gives 6.25, so a view
    // scale of 0.16 shows 100 % zoom.
    m_dScaleRatio = m_dPrinterResolutionY / logicalDpiY();
    m_rectPage = QRectF(0, 0, rectPage.width(), rectPage.height());
    // The sheet is the paper rectangle moved so the page corner is the origin; a page starting at
    // (50, 50) on the paper gives a sheet starting at (-50, -50).
    m_rectSheet = QRectF(rectPaper).translated(-rectPage.topLeft());
    delete pPrinter;

    CCmnGraphicsScene* pScene = PrepareScene(CmnSceneContext_Screen);
    // The count already includes the white background rectangle; if populating adds nothing, the
    // scene is dropped and the view stays empty, with controls still disabled from
    // DropScreenScene.
    const int nItems = pScene->items().size();
    emit SignalPopulateScene(pScene, CmnSceneContext_Screen);
    if (pScene->items().size() <= nItems) {
        m_apScenes[0].reset();
        return;
    }
    m_pGraphicsView->setScene(pScene);
    // A manual zoom survives the rebuild; only fit mode is reapplied.
    if (m_bFitting)
        Fit(false);
    UpdateZoomText();
    m_pGraphicsView->updateGeometry();
    UpdateEnabledStates();
}

// Without bForce, fitting happens only in fit mode, which is how resizes keep a manual zoom.
void CCmnSceneWidget::Fit(bool bForce)
{
    if (!HasScreenScene() || (!bForce && !m_bFitting))
        return;
    const QRectF& rectTarget = m_rectSheet;
    if (m_nZoomMode == 1) {
        // Fit width scales the sheet to the viewport width: an 800-pixel viewport and a 5000-unit
        // sheet give a scale of 0.16.
        const double dScale = m_pGraphicsView->viewport()->width() / rectTarget.width();
        m_pGraphicsView->setTransform(QTransform::fromScale(dScale, dScale));
        if (bForce && m_bFitting) {
            QRectF rectView = m_pGraphicsView->viewportTransform().mapRect(QRectF(m_pGraphicsView->viewport()->rect()));
            rectView.moveTop(rectTarget.top());
            m_pGraphicsView->ensureVisible(rectView);
        }
    } else {
        m_pGraphicsView->fitInView(rectTarget, Qt::KeepAspectRatio);
        // Fit page shows the whole sheet and sets both scroll steps to one sheet height.
        if (m_nZoomMode == 2) {
            const int nStep = qRound(m_pGraphicsView->transform().mapRect(rectTarget).height());
            m_pGraphicsView->verticalScrollBar()->setSingleStep(nStep);
            m_pGraphicsView->verticalScrollBar()->setPageStep(nStep);
        }
    }
    // The zoom factor is the horizontal view scale times the printer-to-screen ratio, matching the
    // scale SetZoomFactor applies.
    m_dZoomFactor = m_pGraphicsView->transform().m11() * m_dScaleRatio;
    UpdateZoomText();
}

void CCmnSceneWidget::UpdateZoomText()
{
    if (m_pComboBox_Zoom)
        m_pComboBox_Zoom->lineEdit()->setText(QString::asprintf("%.1f%%", m_dZoomFactor * 100.0));
}

void CCmnSceneWidget::ZoomIn(double dFactor)
{
    // Any zoom step ends fit mode, so later resizes and rebuilds keep the manual scale.
    m_bFitting = false;
    m_nZoomMode = 0;
    ScaleBy(dFactor);
}

void CCmnSceneWidget::ZoomOut(double dFactor)
{
    // Zooming out is zooming in by the reciprocal factor.
    ZoomIn(1.0 / dFactor);
}

void CCmnSceneWidget::ScaleBy(double dFactor)
{
    // The factor scales relative to the current view; no bounds apply at this point.
    m_dZoomFactor *= dFactor;
    m_pGraphicsView->scale(dFactor, dFactor);
}

void CCmnSceneWidget::SetZoomFactor(double dZoom)
{
    m_bFitting = false;
    m_nZoomMode = 0;
    m_dZoomFactor = dZoom;
    // The zoom is absolute: the transform is reset first, then scaled by zoom over the ratio, so
    // 1.0 with ratio 6.25 gives a view scale of 0.16.
    m_pGraphicsView->resetTransform();
    m_pGraphicsView->scale(dZoom / m_dScaleRatio, dZoom / m_dScaleRatio);
}

// Choosing a mode turns on fit mode and fits at once, whatever the previous state.
void CCmnSceneWidget::SetZoomMode(int nMode)
{
    m_nZoomMode = nMode;
    m_bFitting = true;
    Fit(true);
}

void CCmnSceneWidget::ApplyFitButton(bool bUncheck, int nMode, QAbstractButton* pOther)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // bUncheck is the clicked button's new state: checking one fit button unchecks the other,
    // while unchecking it still applies its mode.
    if (bUncheck)
        pOther->setChecked(false);
    SetZoomMode(nMode);
    UpdateZoomText();
}

void CCmnSceneWidget::UpdateOrientationButtons()
{
    CCmnSlotBlocker blocker(this);
    // Only 1 and 0 check a button; any other value leaves both buttons as they were.
    if (m_nOrientation == 1)
        m_pButton_Landscape->setChecked(true);
    else if (m_nOrientation == 0)
        m_pButton_Portrait->setChecked(true);
}

void CCmnSceneWidget::StepZoom(double dFactor)
{
    // An exclusive group would keep one fit button checked.
    m_pButton_FitWidth->setChecked(false);
    m_pButton_FitPage->setChecked(false);
    // Zoom text is refreshed here because ScaleBy does not update it.
    ZoomIn(dFactor);
    UpdateZoomText();
}

void CCmnSceneWidget::Slot_resized_GraphicsView()
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // A resize refits only while in fit mode.
    Fit(false);
}

void CCmnSceneWidget::Slot_clicked_FitWidth(bool bChecked)
{
    ApplyFitButton(bChecked, 1, m_pButton_FitPage);
}

void CCmnSceneWidget::Slot_clicked_FitPage(bool bChecked)
{
    ApplyFitButton(bChecked, 2, m_pButton_FitWidth);
}

void CCmnSceneWidget::Slot_clicked_ZoomIn(bool)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    StepZoom(s_dZoomStep);
}

void CCmnSceneWidget::Slot_clicked_ZoomOut(bool)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    StepZoom(1.0 / s_dZoomStep);
}

void CCmnSceneWidget::Slot_editingFinished_ZoomFactor()
{
    if (AreSlotsBlocked() || !m_pComboBox_Zoom)
        return;
    CCmnSlotBlocker blocker(this);
    QString strText = m_pComboBox_Zoom->lineEdit()->text();
    // The percent sign is optional: "150%" and "150" both parse to 150.
    strText.remove(QLatin1Char('%'));
    bool bOk = false;
    const double dValue = strText.toDouble(&bOk);
    // Text that does not parse is ignored and the zoom stays as it was.
    if (!bOk)
        return;
    // The value is clamped to 1 % to 1000 %; "2500%" becomes 1000 % and a zoom factor of 10, and
    // the clamped value is written back into the box.
    const double dPercent = qBound(1.0, dValue, 1000.0);
    SetZoomFactor(dPercent / 100.0);
    m_pComboBox_Zoom->setEditText(QString::number(dPercent, 'g', 6) + QLatin1Char('%'));
    // A typed zoom ends fit mode, so neither fit button stays checked.
    m_pButton_FitWidth->setChecked(false);
    m_pButton_FitPage->setChecked(false);
}

void CCmnSceneWidget::PrintSettingsChanged(bool bPrintParams)
{
    // The scene is rebuilt before the signal, so listeners see the new layout; printer, paper and
    // margin changes emit SignalPrintParamsChanged, orientation changes SignalOrientationChanged.
    RebuildScreenScene();
    if (bPrintParams)
        emit SignalPrintParamsChanged();
    else
        emit SignalOrientationChanged();
}

void CCmnSceneWidget::Slot_clicked_Landscape(bool bChecked)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Only a checked click changes the orientation, but the scene is rebuilt either way.
    if (bChecked)
        m_nOrientation = 1;
    PrintSettingsChanged(false);
}

void CCmnSceneWidget::Slot_clicked_Portrait(bool bChecked)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    if (bChecked)
        m_nOrientation = 0;
    PrintSettingsChanged(false);
}

void CCmnSceneWidget::Slot_currentIndexChanged_Printer(int nIndex)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Combo index 0 is the default printer and stores an empty name; index i stands for list entry
    // i - 1.
    if (nIndex >= 1 && nIndex <= m_listPrinters.size())
        m_printParams.m_strPrinterName = m_listPrinters.at(nIndex - 1).printerName();
    else
        m_printParams.m_strPrinterName.clear();
    // Paper sizes are refilled before the rebuild, since they depend on the printer just chosen.
    FillPaperSizes();
    PrintSettingsChanged(true);
}

void CCmnSceneWidget::Slot_currentIndexChanged_PaperSize(int nIndex)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Entry 0 selects the printer's default size; other entries carry the size id as item data.
    if (nIndex < 1) {
        m_printParams.m_bUseDefaultPaperSize = true;
    } else {
        m_printParams.m_nPaperSize = m_pComboBox_PaperSize->itemData(nIndex).toInt();
        m_printParams.m_bUseDefaultPaperSize = false;
    }
    PrintSettingsChanged(true);
}

void CCmnSceneWidget::Slot_clicked_Margins(bool)
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // The dialog edits its own copy of the margins; they are stored and the scene rebuilt only
    // when it is accepted.
    CCmnPrintMarginsDialog dialog(m_printParams.m_margins, this);
    if (dialog.DoModal() != QDialog::Accepted)
        return;
    m_printParams.m_margins = dialog.m_margins;
    PrintSettingsChanged(true);
}
