/*
 * Builds the CSV Format tab and exchanges it with a CExportCSVFormatOptions record held by
 * pointer. The constructor first presets the separator and quote in that record from the csv-file
 * flag, then lays out a label-and-control grid, the literal-quote radio pair and two check boxes.
 * DoDataExchange copies the values both ways and stops early if the separator or quote character
 * is rejected.
 */
#include "app/export/ExportCSVFormatTab.h"

#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateControls.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "ged/settings/ExportCSVFormatOptions.h"

#include <QBoxLayout>
#include <QGridLayout>

CExportCSVFormatTab::CExportCSVFormatTab(CExportCSVFormatOptions* pOptions, bool fCSVFile, QWidget* pParent)
    : CExportTab(pParent), m_pOptions(pOptions), m_fCSVFile(fCSVFile)
{
    m_strHelpPage = QStringLiteral("CExportCSVFormatTab.html");
    // Writes into the shared record during construction, so a separator or quote set before the
    // tab exists is replaced; a null QChar leaves values unquoted.
    m_pOptions->m_chQuote = fCSVFile ? QChar(QLatin1Char('"')) : QChar();
    m_pOptions->m_chSeparator = fCSVFile ? QChar(QLatin1Char(',')) : QChar(QLatin1Char('\t'));

    auto* pGrid = new QGridLayout;
    // Sets the What's This key and the label buddy on the control, then puts the label in column 0
    // and, in column 1, either the control or a layout that already holds it.
    auto row = [this, pGrid](int nRow, CCmnLabel* pLabel, QWidget* pControl, QLayout* pLayout, char const* pszKey) {
        SetWhatsThis(pControl, QLatin1String(pszKey));
        pLabel->setBuddy(pControl);
        pGrid->addWidget(pLabel, nRow, 0);
        if (pLayout)
            pGrid->addLayout(pLayout, nRow, 1);
        else
            pGrid->addWidget(pControl, nRow, 1);
    };
    m_pCharacterSetLabel = new CCmnLabel(tr("Character set:"), this);
    m_pCharacterSetComboBox = CreateCharacterSetComboBox(false, nullptr);
    row(0, m_pCharacterSetLabel, m_pCharacterSetComboBox, nullptr, "Characterset");
    m_pLineEndingLabel = new CCmnLabel(tr("Line endings:"), this);
    m_pLineEndingComboBox = CreateLineEndingComboBox(false, nullptr);
    row(1, m_pLineEndingLabel, m_pLineEndingComboBox, nullptr, "LineEndings");
    m_pDateFormatLabel = new CCmnLabel(tr("Date format:"), this);
    m_pDateFormatComboBox =
        CmnCreateDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), nullptr);
    row(2, m_pDateFormatLabel, m_pDateFormatComboBox, nullptr, "Dateformat");

    m_pSeparatorLabel = new CCmnLabel(tr("Separator:"), this);
    m_pSeparatorLineEdit = new CCmnLineEdit(this);
    m_pSeparatorLineEdit->setMaxLength(2);
    auto* pSeparatorRow = new QHBoxLayout;
    pSeparatorRow->addWidget(m_pSeparatorLineEdit);
    pSeparatorRow->addStretch(1);
    row(3, m_pSeparatorLabel, m_pSeparatorLineEdit, pSeparatorRow, "Separator");
    m_pQuoteLabel = new CCmnLabel(tr("Quotation character:"), this);
    m_pQuoteLineEdit = new CCmnLineEdit(this);
    m_pQuoteLineEdit->setMaxLength(1);
    auto* pQuoteRow = new QHBoxLayout;
    pQuoteRow->addWidget(m_pQuoteLineEdit);
    pQuoteRow->addStretch(1);
    row(4, m_pQuoteLabel, m_pQuoteLineEdit, pQuoteRow, "Quotationcharacter");

    m_pLiteralQuotesLabel = new CCmnLabel(tr("Handle literal quotes by:"), this);
    m_pDoublingRadioButton = new CCmnRadioButton(tr("Doubling up"), this);
    m_pEscapingRadioButton = new CCmnRadioButton(tr("Escaping with \\"), this);
    // The escaping button gets its own What's This here, because the row helper sets it only on
    // the control it is given.
    SetWhatsThis(m_pEscapingRadioButton, QStringLiteral("Literalquotes"));
    auto* pQuotesRow = new QHBoxLayout;
    pQuotesRow->addWidget(m_pDoublingRadioButton);
    pQuotesRow->addWidget(m_pEscapingRadioButton);
    pQuotesRow->addStretch(1);
    // The doubling button is the label's buddy, so the label's shortcut focuses it.
    row(5, m_pLiteralQuotesLabel, m_pDoublingRadioButton, pQuotesRow, "Literalquotes");
    m_pLayout->addLayout(pGrid);

    m_pBOMCheckBox = NewCheckBox(tr("Write UTF byte order marker (BOM)"), QStringLiteral("BOM"));
    m_pLayout->addWidget(m_pBOMCheckBox);
    m_pHeaderLineCheckBox = NewCheckBox(tr("Include header line (column labels)"), QStringLiteral("Headerline"));
    m_pLayout->addWidget(m_pHeaderLineCheckBox);
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

bool CExportCSVFormatTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportCSVFormatOptions& options = *m_pOptions;
    // The three combo boxes are matched by item data, not by the text shown.
    ECmnDataExchangeFlags const byData(ECmnDataExchangeFlag::ByItemData);
    pDX->ExchangeComboBoxText(options.m_strCodec, m_pCharacterSetComboBox, byData, QString());
    pDX->ExchangeComboBoxText(options.m_strLineEnding, m_pLineEndingComboBox, byData, QString());
    pDX->ExchangeComboBoxText(options.m_strDateFormat, m_pDateFormatComboBox, byData, QString());
    pDX->ExchangeCheck(options.m_bWriteBOM, m_pBOMCheckBox, QString());
    pDX->ExchangeCheck(options.m_bHeaderLine, m_pHeaderLineCheckBox, QString());
    // The separator is required; a rejected value returns false before the quote, the radio pair
    // and EndDataExchange are reached.
    if (!pDX->ExchangeLineEditChar(options.m_chSeparator, m_pSeparatorLineEdit,
                                   ECmnDataExchangeFlag::Required | ECmnDataExchangeFlag::EscapeTab, QString()))
        return false;
    // The quote is trimmed and not required, so it may be left empty.
    if (!pDX->ExchangeLineEditChar(options.m_chQuote, m_pQuoteLineEdit, ECmnDataExchangeFlag::Trim, QString()))
        return false;
    // The two buttons together set one bool, choosing between doubling and escaping.
    pDX->ExchangeRadioPair(options.m_bEscapeLiteralQuotes, m_pDoublingRadioButton, m_pEscapingRadioButton, QString());
    return EndDataExchange(pDX);
}
