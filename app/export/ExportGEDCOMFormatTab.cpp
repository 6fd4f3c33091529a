/*
 * Builds the tab that edits how a GEDCOM file is written, and moves those options between the
 * record and the widgets. The constructor puts a two-row grid of character-set and line-ending
 * boxes above four check boxes. DoDataExchange pairs each widget with one option field, the boxes
 * by their item data and the check boxes by state.
 */
#include "app/export/ExportGEDCOMFormatTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"

#include <QGridLayout>

CExportGEDCOMFormatTab::CExportGEDCOMFormatTab(CExportGEDCOMFormatOptions* pOptions, QWidget* pParent)
    : CExportTab(pParent), m_pOptions(pOptions)
{
    m_strHelpPage = QStringLiteral("CExportGEDCOMFormatTab.html");
    auto* pGrid = new QGridLayout;
    m_pCodecLabel = new CCmnLabel(tr("Character set:"), this);
    // The GEDCOM variant adds the items that keep the input file's own character set and the ANSEL
    // item.
    m_pCodecComboBox = CreateCharacterSetComboBox(true, nullptr);
    m_pCodecLabel->setBuddy(m_pCodecComboBox);
    SetWhatsThis(m_pCodecComboBox, QStringLiteral("Codec"));
    pGrid->addWidget(m_pCodecLabel, 0, 0);
    pGrid->addWidget(m_pCodecComboBox, 0, 1);
    m_pLineEndingLabel = new CCmnLabel(tr("Line endings:"), this);
    m_pLineEndingComboBox = CreateLineEndingComboBox(true, nullptr);
    m_pLineEndingLabel->setBuddy(m_pLineEndingComboBox);
    SetWhatsThis(m_pLineEndingComboBox, QStringLiteral("LineEnding"));
    pGrid->addWidget(m_pLineEndingLabel, 1, 0);
    pGrid->addWidget(m_pLineEndingComboBox, 1, 1);
    m_pLayout->addLayout(pGrid);

    // Adds each box to the vertical layout as it is made, so the order of the calls below is the
    // order on screen.
    auto checkBox = [this](QString const& strText, char const* pszKey) {
        CCmnCheckBox* pBox = NewCheckBox(strText, QLatin1String(pszKey));
        m_pLayout->addWidget(pBox);
        return pBox;
    };
    m_pWriteBOMCheckBox = checkBox(tr("Write UTF byte order marker (BOM)"), "WriteBOM");
    m_pWithIndentationCheckBox = checkBox(tr("Indent GEDCOM hierarchical structure"), "WithIndentation");
    m_pExportUnexpectedTagsCheckBox = checkBox(tr("Include unexpected tags"), "ExportUnexpectedTags");
    m_pExportNonStandardTagsCheckBox = checkBox(tr("Include non-standard tags"), "ExportNonStandardTags");
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

bool CExportGEDCOMFormatTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportGEDCOMFormatOptions& options = *m_pOptions;
    // Matching by item data means the option holds the stored value, not the shown text:
    // m_strLineEnding "CRLF" selects "Carriage Return, Linefeed (CR+LF)", and a codec entry stores
    // its codec name.
    ECmnDataExchangeFlags const byData(ECmnDataExchangeFlag::ByItemData);
    pDX->ExchangeComboBoxText(options.m_strCodec, m_pCodecComboBox, byData, QString());
    pDX->ExchangeComboBoxText(options.m_strLineEnding, m_pLineEndingComboBox, byData, QString());
    pDX->ExchangeCheck(options.m_bWriteBOM, m_pWriteBOMCheckBox, QString());
    pDX->ExchangeCheck(options.m_bWithIndentation, m_pWithIndentationCheckBox, QString());
    pDX->ExchangeCheck(options.m_bExportUnexpectedTags, m_pExportUnexpectedTagsCheckBox, QString());
    pDX->ExchangeCheck(options.m_bExportNonStandardTags, m_pExportNonStandardTagsCheckBox, QString());
    return EndDataExchange(pDX);
}
