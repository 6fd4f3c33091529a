/*
 * Builds the form rows of the chart settings panels and moves their values to and from the record.
 * Each row type is used in three steps that must come in this order. Init stores the label text
 * and pointers into the record. CreateControls makes the widgets and lays them into one grid row,
 * starting at a given column. DoDataExchange then moves values between those widgets and the
 * record through the given CCmnDataExchange, and stops at the first exchange that fails. The
 * helpers in the anonymous namespace give every row the same label placement, help keys and cell
 * layout.
 */
#include "app/prefs/ChartSettingsPanel.h"

#include "app/prefs/OptionComboBoxes.h"
#include "app/prefs/PrefsHelpers.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBoxes.h"
#include "ged/settings/ChartBoxBorder.h"
#include "ged/settings/ChartBoxColors.h"
#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/ChartBoxGeometry.h"
#include "ged/settings/ChartSettingsHead.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QIcon>

namespace {

// Used by every cell built here except the extra CSS cell in
// CChartSettingsHeadControls::CreateControls, which leaves out the trailing stretch flag.
const int s_nBoxFlags = ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch;
// The flags with which a colour button of a freely chosen colour is made.
const ECmnItemButtonFlags s_colorRowButtonFlags = ECmnItemButtonFlags(3);

// The help key is the row's key with the control's suffix appended; for example, "ChartMargins"
// and "Width" give "ChartMarginsWidth". An empty suffix leaves the key whole, as the head controls
// use it.
void SetHelp(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QWidget* pWidget, QString const& strKey,
             char const* szSuffix)
{
    // With no help owner the control simply gets no help text, so rows can be built outside a tab,
    // dialog, panel or page.
    if (pHelpOwner)
        pHelpOwner->SetWhatsThis(pWidget, strKey + QLatin1String(szSuffix));
}

// The row label in its own cell when there is one; the column after it.
int AddRowLabel(QString const& strLabel, CCmnLabel*& pLabel, QGridLayout* pGrid, int nRow, int nColumn)
{
    // An empty label makes no widget and takes no cell: pLabel keeps its value (null in every row
    // struct) and the controls start at nColumn itself. For example, "Boxes:" at column 1 goes
    // into cell 1 and the function returns 2.
    if (strLabel.isEmpty())
        return nColumn;
    pLabel = new CCmnLabel(strLabel);
    pGrid->addWidget(pLabel, nRow, nColumn);
    return nColumn + 1;
}

// The buddy is the widget that receives focus through the label, as QLabel::setBuddy defines.
CCmnLabel* NewBuddyLabel(QString const& strText, QWidget* pBuddy)
{
    auto* pLabel = new CCmnLabel(strText);
    pLabel->setBuddy(pBuddy);
    return pLabel;
}

// The collection supplies the colours the button offers; the default flags are empty.
CCmnColorButton* NewColorButton(CCmnColorCollection* pCollection, ECmnItemButtonFlags flags = ECmnItemButtonFlags())
{
    return new CCmnColorButton(pCollection, flags, QString(), nullptr);
}

// A control with its help, and the small label before it whose buddy it is.
template <typename Control>
Control* WithLabel(Control* pControl, CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey,
                   char const* szSuffix, QString const& strLabel, CCmnLabel*& pLabel)
{
    // Help is attached to the control, not the label, and the label is made only after the control
    // exists so that it can name it as its buddy.
    SetHelp(pHelpOwner, pControl, strKey, szSuffix);
    pLabel = NewBuddyLabel(strLabel, pControl);
    return pControl;
}

// Shared by the style row and the border row, so that both map a border style to combo items in
// the same way.
bool ExchangeBorderStyle(CCmnDataExchange* pDX, CChartBoxBorder& border, CCmnComboBox* pBox)
{
    // A style that no item offers shows as the records' own default.
    return PrefsExchangeComboBoxDataOrDefault(pDX, border.m_strStyle, pBox, QStringLiteral("solid"));
}

} // namespace

// Makes a new, unowned combo box on each call; the row that calls it lays it into a grid, and the
// grid's widget then owns it.
CCmnComboBox* ChartNewBorderStyleComboBox()
{
    // Each pair is shown text, then the keyword stored as item data. The list keeps the order of
    // this table.
    static char const* const aszStyles[][2] = {
        {"None", "none"},     {"Dotted", "dotted"}, {"Dashed", "dashed"}, {"Solid", "solid"}, {"Double", "double"},
        {"Groove", "groove"}, {"Ridge", "ridge"},   {"Inset", "inset"},   {"Outset", "outset"},
    };
    auto* pBox = new CCmnComboBox;
    for (auto const& style : aszStyles)
        pBox->addItem(QIcon(), QString::fromLatin1(style[0]), QString::fromLatin1(style[1]));
    return pBox;
}

CCmnDoubleSpinBox* ChartNewLengthBox()
{
    return CmnCreateEmSpinBox(1, 0.1, 100, 0.1);
}

// CChartSizeRow

void CChartSizeRow::Init(QString const& strLabel, QSizeF* pSize, bool fCompact)
{
    m_strLabel = strLabel;
    m_pSize = pSize;
    m_fCompact = fCompact;
}

// Not compact: an optional row label cell, then width in nColumn and height in nColumn + 1.
// Compact: no label cell, so m_pLabel stays null, and both boxes share the cell at nColumn.
void CChartSizeRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey,
                                   QGridLayout* pGrid, int nRow, int nColumn)
{
    if (!m_fCompact)
        nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    QString strWidthLabel = QStringLiteral("W:");
    // In compact mode the row label becomes the width label's lead with its trailing colon
    // removed. For example, "Chart margins:" gives "Chart margins, W:". An empty label keeps plain
    // "W:".
    if (m_fCompact && !m_strLabel.isEmpty()) {
        QString strLead = m_strLabel;
        if (strLead.endsWith(QLatin1Char(':')))
            strLead.chop(1);
        strWidthLabel = strLead + QStringLiteral(", W:");
    }
    m_pWidthBox = WithLabel(ChartNewLengthBox(), pHelpOwner, strKey, "Width", strWidthLabel, m_pWidthLabel);
    m_pHeightBox = WithLabel(ChartNewLengthBox(), pHelpOwner, strKey, "Height", QStringLiteral("H:"), m_pHeightLabel);
    if (m_fCompact) {
        pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pWidthLabel, m_pWidthBox, m_pHeightLabel, m_pHeightBox),
                         nRow, nColumn);
    } else {
        pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pWidthLabel, m_pWidthBox), nRow, nColumn);
        pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pHeightLabel, m_pHeightBox), nRow, nColumn + 1);
        // Only a separate row label exists here; it passes focus to the width box.
        if (m_pLabel)
            m_pLabel->setBuddy(m_pWidthBox);
    }
}

bool CChartSizeRow::DoDataExchange(CCmnDataExchange* pDX)
{
    // Init must have set m_pSize, and CreateControls must have made the boxes. The width is
    // exchanged first; if it fails, the && skips the height and false is returned.
    return pDX->ExchangeDoubleSpinBox(m_pSize->rwidth(), m_pWidthBox, QString())
           && pDX->ExchangeDoubleSpinBox(m_pSize->rheight(), m_pHeightBox, QString());
}

// CChartBoxStyleRow

void CChartBoxStyleRow::Init(QString const& strLabel, CChartBoxColors* pColors, CChartBoxBorder* pBorder)
{
    m_strLabel = strLabel;
    m_pColors = pColors;
    m_pBorder = pBorder;
}

// The row label takes its own cell and has no buddy. Border style and border colour share nColumn,
// and text and background colours share nColumn + 1. Border and text colours come from the HTML
// named colours, the background from the pale colours.
void CChartBoxStyleRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey,
                                       QGridLayout* pGrid, int nRow, int nColumn)
{
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    m_pStyleComboBox = WithLabel(ChartNewBorderStyleComboBox(), pHelpOwner, strKey, "Borderstyle",
                                 QStringLiteral("Border:"), m_pStyleLabel);
    m_pBorderColorButton = WithLabel(NewColorButton(CmnHtmlNamedColors()), pHelpOwner, strKey, "Bordercolor",
                                     QStringLiteral("Color:"), m_pBorderColorLabel);
    m_pTextColorButton = WithLabel(NewColorButton(CmnHtmlNamedColors()), pHelpOwner, strKey, "Textcolor",
                                   QStringLiteral("Text color:"), m_pTextColorLabel);
    m_pBackgroundButton = WithLabel(NewColorButton(CmnPaleColors()), pHelpOwner, strKey, "Backgroundcolor",
                                    QStringLiteral("B/g color:"), m_pBackgroundLabel);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pStyleLabel, m_pStyleComboBox, m_pBorderColorLabel,
                                        m_pBorderColorButton),
                     nRow, nColumn);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pTextColorLabel, m_pTextColorButton, m_pBackgroundLabel,
                                        m_pBackgroundButton),
                     nRow, nColumn + 1);
}

bool CChartBoxStyleRow::DoDataExchange(CCmnDataExchange* pDX)
{
    // The order is style, border colour, text colour, background; the first failure ends the
    // exchange. Both m_pBorder and m_pColors must point into the record.
    return ExchangeBorderStyle(pDX, *m_pBorder, m_pStyleComboBox)
           && pDX->ExchangeColorButtonName(m_pBorder->m_strColor, m_pBorderColorButton, QString())
           && pDX->ExchangeColorButtonName(m_pColors->m_strText, m_pTextColorButton, QString())
           && pDX->ExchangeColorButtonName(m_pColors->m_strBackground, m_pBackgroundButton, QString());
}

// CChartBoxGeometryRow

void CChartBoxGeometryRow::Init(QString const& strLabel, CChartBoxGeometry* pGeometry)
{
    m_strLabel = strLabel;
    m_pGeometry = pGeometry;
}

// The label cell, then the interior width and height at nColumn, and padding and border thickness
// at nColumn + 1. All four are em length boxes.
void CChartBoxGeometryRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey,
                                          QGridLayout* pGrid, int nRow, int nColumn)
{
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    m_pWidthBox = WithLabel(ChartNewLengthBox(), pHelpOwner, strKey, "Width",
                            QStringLiteral("Size, W:"), m_pWidthLabel);
    m_pHeightBox = WithLabel(ChartNewLengthBox(), pHelpOwner, strKey, "Height", QStringLiteral("H:"), m_pHeightLabel);
    m_pPaddingBox = WithLabel(ChartNewLengthBox(), pHelpOwner, strKey, "Padding",
                              QStringLiteral("Padding:"), m_pPaddingLabel);
    m_pBorderThicknessBox = WithLabel(ChartNewLengthBox(), pHelpOwner, strKey, "Borderthickness",
                                      QStringLiteral("Border thickness:"), m_pBorderThicknessLabel);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pWidthLabel, m_pWidthBox, m_pHeightLabel, m_pHeightBox), nRow,
                     nColumn);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pPaddingLabel, m_pPaddingBox, m_pBorderThicknessLabel,
                                        m_pBorderThicknessBox),
                     nRow, nColumn + 1);
}

bool CChartBoxGeometryRow::DoDataExchange(CCmnDataExchange* pDX)
{
    // The width and height go into the geometry's interior size, not its outer size, in the order
    // the controls appear.
    return pDX->ExchangeDoubleSpinBox(m_pGeometry->m_sizeInterior.rwidth(), m_pWidthBox, QString())
           && pDX->ExchangeDoubleSpinBox(m_pGeometry->m_sizeInterior.rheight(), m_pHeightBox, QString())
           && pDX->ExchangeDoubleSpinBox(m_pGeometry->m_dPadding, m_pPaddingBox, QString())
           && pDX->ExchangeDoubleSpinBox(m_pGeometry->m_dBorderThickness, m_pBorderThicknessBox, QString());
}

// CChartBoxDetailsRow

void CChartBoxDetailsRow::Init(QString const& strLabel, CChartBoxDetails* pDetails)
{
    m_strLabel = strLabel;
    m_pDetails = pDetails;
}

// The life-span combo has the whole first cell to itself. Birth place, thumbnail and thumbnail
// width share the next one. The combo's help uses the suffix "Namesuffix".
void CChartBoxDetailsRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey,
                                         QGridLayout* pGrid, int nRow, int nColumn)
{
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    m_pLifeSpanComboBox = GedCreateNameLifeSpanComboBox(true, nullptr);
    SetHelp(pHelpOwner, m_pLifeSpanComboBox, strKey, "Namesuffix");
    pGrid->addWidget(m_pLifeSpanComboBox, nRow, nColumn);
    m_pBirthPlaceCheckBox = new CCmnCheckBox(QStringLiteral("Birth place"));
    SetHelp(pHelpOwner, m_pBirthPlaceCheckBox, strKey, "Includebirthplace");
    m_pThumbnailCheckBox = new CCmnCheckBox(QStringLiteral("Thumbnail, width:"));
    SetHelp(pHelpOwner, m_pThumbnailCheckBox, strKey, "Includethumbnail");
    m_pThumbnailWidthBox = ChartNewLengthBox();
    SetHelp(pHelpOwner, m_pThumbnailWidthBox, strKey, "Thumbnailwidth");
    pGrid->addLayout(
        CmnCreateBoxLayout(s_nBoxFlags, m_pBirthPlaceCheckBox, m_pThumbnailCheckBox, m_pThumbnailWidthBox), nRow,
        nColumn + 1);
}

bool CChartBoxDetailsRow::DoDataExchange(CCmnDataExchange* pDX)
{
    // The life span is exchanged through the combo's item index. The thumbnail width is exchanged
    // even when the thumbnail box is unchecked, so a width survives switching thumbnails off and
    // on.
    return PrefsExchangeEnumIndex(pDX, m_pDetails->m_eLifeSpan, m_pLifeSpanComboBox)
           && pDX->ExchangeCheck(m_pDetails->m_bIncludeBirthPlace, m_pBirthPlaceCheckBox, QString())
           && pDX->ExchangeCheck(m_pDetails->m_bIncludeThumbnail, m_pThumbnailCheckBox, QString())
           && pDX->ExchangeDoubleSpinBox(m_pDetails->m_dThumbnailWidthEm, m_pThumbnailWidthBox, QString());
}

// CChartLengthRow

void CChartLengthRow::Init(QString const& strLabel, double* pLength, bool fCompact)
{
    m_strLabel = strLabel;
    m_pLength = pLength;
    m_fCompact = fCompact;
}

// Takes no help owner or key. Compact: the label, if any, and the box share nColumn. An empty
// label leaves m_pLabel null, and it is passed to the box layout as it is.
void CChartLengthRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin*, QString const&, QGridLayout* pGrid,
                                     int nRow, int nColumn)
{
    m_pValueBox = ChartNewLengthBox();
    if (m_fCompact) {
        if (!m_strLabel.isEmpty())
            m_pLabel = NewBuddyLabel(m_strLabel, m_pValueBox);
        pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pLabel, m_pValueBox), nRow, nColumn);
        return;
    }
    // Not compact: the label gets its own cell and the box moves to the column after it.
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    if (m_pLabel)
        m_pLabel->setBuddy(m_pValueBox);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pValueBox), nRow, nColumn);
}

bool CChartLengthRow::DoDataExchange(CCmnDataExchange* pDX)
{
    return pDX->ExchangeDoubleSpinBox(*m_pLength, m_pValueBox, QString());
}

// CChartColorRow

void CChartColorRow::Init(QString const& strLabel, QString* pColorName, CCmnColorCollection* pCollection,
                          bool fCompact)
{
    m_strLabel = strLabel;
    m_pColorName = pColorName;
    m_pCollection = pCollection;
    m_fCompact = fCompact;
}

// Same shape as CChartLengthRow, but the button draws on the collection given to Init and uses
// s_colorRowButtonFlags.
void CChartColorRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin*, QString const&, QGridLayout* pGrid,
                                    int nRow, int nColumn)
{
    m_pColorButton = NewColorButton(m_pCollection, s_colorRowButtonFlags);
    if (m_fCompact) {
        if (!m_strLabel.isEmpty())
            m_pLabel = NewBuddyLabel(m_strLabel, m_pColorButton);
        pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pLabel, m_pColorButton), nRow, nColumn);
        return;
    }
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    if (m_pLabel)
        m_pLabel->setBuddy(m_pColorButton);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pColorButton), nRow, nColumn);
}

bool CChartColorRow::DoDataExchange(CCmnDataExchange* pDX)
{
    return pDX->ExchangeColorButtonName(*m_pColorName, m_pColorButton, QString());
}

// CChartBoxBorderRow

void CChartBoxBorderRow::Init(QString const& strLabel, CChartBoxBorder* pBorder)
{
    m_strLabel = strLabel;
    m_pBorder = pBorder;
}

// Style combo and colour button share a single cell after the optional label cell. The row label
// passes focus to the combo.
void CChartBoxBorderRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin*, QString const&, QGridLayout* pGrid,
                                        int nRow, int nColumn)
{
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    m_pStyleComboBox = ChartNewBorderStyleComboBox();
    m_pColorButton = NewColorButton(CmnHtmlNamedColors());
    if (m_pLabel)
        m_pLabel->setBuddy(m_pStyleComboBox);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pStyleComboBox, m_pColorButton), nRow, nColumn);
}

bool CChartBoxBorderRow::DoDataExchange(CCmnDataExchange* pDX)
{
    // A failed style exchange leaves the colour unexchanged.
    return ExchangeBorderStyle(pDX, *m_pBorder, m_pStyleComboBox)
           && pDX->ExchangeColorButtonName(m_pBorder->m_strColor, m_pColorButton, QString());
}

// CChartBoxColorsRow

void CChartBoxColorsRow::Init(QString const& strLabel, CChartBoxColors* pColors)
{
    m_strLabel = strLabel;
    m_pColors = pColors;
}

// Text colour at nColumn and background at nColumn + 1, each with its own short label. The row
// label passes focus to the text button.
void CChartBoxColorsRow::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin*, QString const&, QGridLayout* pGrid,
                                        int nRow, int nColumn)
{
    nColumn = AddRowLabel(m_strLabel, m_pLabel, pGrid, nRow, nColumn);
    m_pTextColorButton = NewColorButton(CmnHtmlNamedColors());
    m_pTextLabel = NewBuddyLabel(QStringLiteral("Text:"), m_pTextColorButton);
    m_pBackgroundButton = NewColorButton(CmnPaleColors());
    m_pBackgroundLabel = NewBuddyLabel(QStringLiteral("B/g:"), m_pBackgroundButton);
    if (m_pLabel)
        m_pLabel->setBuddy(m_pTextColorButton);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pTextLabel, m_pTextColorButton), nRow, nColumn);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pBackgroundLabel, m_pBackgroundButton), nRow, nColumn + 1);
}

bool CChartBoxColorsRow::DoDataExchange(CCmnDataExchange* pDX)
{
    return pDX->ExchangeColorButtonName(m_pColors->m_strText, m_pTextColorButton, QString())
           && pDX->ExchangeColorButtonName(m_pColors->m_strBackground, m_pBackgroundButton, QString());
}

// CChartSettingsHeadControls

void CChartSettingsHeadControls::Init(CChartSettingsHead* pHead)
{
    // Must come before CreateControls. The margins row is compact, so its width label reads "Chart
    // margins, W:" and it takes one cell.
    m_pHead = pHead;
    m_marginsRow.Init(QStringLiteral("Chart margins:"), &pHead->m_sizeMargin, true);
}

// Fills grid rows 0 and 1. Row 0 holds the font label and edit in columns 0 and 1, then extra CSS
// spanning columns 2 and 3. Row 1 holds "Connectors:" in column 0, thickness and colour in column
// 1, and the margins in column 2.
void CChartSettingsHeadControls::CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QGridLayout* pGrid)
{
    m_pFontEdit =
        WithLabel(new CCmnLineEdit, pHelpOwner, QStringLiteral("Font"), "", QStringLiteral("Font:"), m_pFontLabel);
    pGrid->addWidget(m_pFontLabel, 0, 0);
    pGrid->addWidget(m_pFontEdit, 0, 1);
    m_pExtraCSSEdit = WithLabel(new CCmnLineEdit, pHelpOwner, QStringLiteral("ExtraCSS"), "",
                                QStringLiteral("Extra CSS:"), m_pExtraCSSLabel);
    pGrid->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal, m_pExtraCSSLabel, m_pExtraCSSEdit), 0, 2, 1, 2);

    m_pConnectorsLabel = new CCmnLabel(QStringLiteral("Connectors:"));
    pGrid->addWidget(m_pConnectorsLabel, 1, 0);
    // The help keys here are whole words, so the suffix is empty.
    m_pConnectorThicknessBox = WithLabel(ChartNewLengthBox(), pHelpOwner, QStringLiteral("ConnectorThickness"), "",
                                         QStringLiteral("Thickness:"), m_pConnectorThicknessLabel);
    m_pConnectorColorButton = WithLabel(NewColorButton(CmnPaleColors(), s_colorRowButtonFlags), pHelpOwner,
                                        QStringLiteral("ConnectorColor"), "", QStringLiteral("Color:"),
                                        m_pConnectorColorLabel);
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pConnectorThicknessLabel, m_pConnectorThicknessBox,
                                        m_pConnectorColorLabel, m_pConnectorColorButton),
                     1, 1);
    // Its help keys become "ChartMarginsWidth" and "ChartMarginsHeight".
    m_marginsRow.CreateControls(pHelpOwner, QStringLiteral("ChartMargins"), pGrid, 1, 2);
}

// The caller chooses the row. Unlike SetHelp, this dereferences pHelpOwner without a check, so the
// owner must not be null.
void CChartSettingsHeadControls::CreateFootnotesControl(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner,
                                                        QGridLayout* pGrid, int nRow)
{
    m_pFootnotesCheckBox = new CCmnCheckBox(QStringLiteral("Enable footnotes"));
    pHelpOwner->SetWhatsThis(m_pFootnotesCheckBox, QStringLiteral("EnableFootnotes"));
    pGrid->addLayout(CmnCreateBoxLayout(s_nBoxFlags, m_pFootnotesCheckBox), nRow, 0);
}

// The two CSS texts are exchanged through PrefsExchangeCssText with a field name; the margins come
// last. The footnotes box is not included, because it is exchanged on its own through
// ExchangeFootnotes.
bool CChartSettingsHeadControls::DoDataExchange(CCmnDataExchange* pDX)
{
    return PrefsExchangeCssText(pDX, m_pHead->m_strFont, m_pFontEdit, QStringLiteral("Font"))
           && PrefsExchangeCssText(pDX, m_pHead->m_strExtraCSS, m_pExtraCSSEdit, QStringLiteral("Extra CSS"))
           && pDX->ExchangeDoubleSpinBox(m_pHead->m_dConnectorThickness, m_pConnectorThicknessBox, QString())
           && pDX->ExchangeColorButtonName(m_pHead->m_strConnectorColor, m_pConnectorColorButton, QString())
           && m_marginsRow.DoDataExchange(pDX);
}

// Requires CreateFootnotesControl to have run; otherwise m_pFootnotesCheckBox is still null.
bool CChartSettingsHeadControls::ExchangeFootnotes(CCmnDataExchange* pDX)
{
    return pDX->ExchangeCheck(m_pHead->m_bFootnotesEnabled, m_pFootnotesCheckBox, QString());
}
