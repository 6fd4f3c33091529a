/*
 * Builds the custom part of a CSV format choice panel as a grid of labelled rows, and moves values
 * between those controls and a shared CCmnImportExportCSVFormatBase. The comment and strip-spaces
 * rows are added only when their flags are set. ExchangeChoice hands over to ExchangeFormat, which
 * shows either the custom or the automatic format but saves only the custom one. The export and
 * import subclasses add their direction flag. The import panel guesses the automatic format from
 * the read lines before showing it, and splits the lines into header fields and data rows after
 * saving.
 */
#include "cmn/extras/CmnImportExportCSVFormatBasePanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnRadioButton.h"

#include <QButtonGroup>
#include <QVBoxLayout>

namespace {

// The fixed five-character width keeps all character edits the same size, whatever their length
// limit.
CCmnLineEdit* NewCharEdit(int nMaxLength)
{
    auto* pEdit = new CCmnLineEdit;
    pEdit->SetMinimumWidthInChars(5);
    pEdit->SetMaximumWidthInChars(5);
    pEdit->setMaxLength(nMaxLength);
    return pEdit;
}

} // namespace

CCmnImportExportCSVFormatBasePanel::CCmnImportExportCSVFormatBasePanel(
    QString const& strDescription, QString const& strHelpPage, int nFlags, CCmnImportExportCSVFormatBase* pFormat,
    QVBoxLayout* pLayout, QObject* pParent)
    : CCmnAutomaticOrCustomChoicePanel(2, &pFormat->m_bAutomatic, pLayout, pParent), m_nPanelFlags(nFlags),
      m_pFormat(pFormat)
{
    m_strHelpPage = strHelpPage;
    m_strDescription = strDescription;

    auto* pGrid = new CCmnGridLayoutEx;
    int nRow = 0;
    // Captures nRow by reference, so each call fills the next grid row. The label's buddy passes
    // its mnemonic focus to pBuddy.
    auto addRow = [&](QString const& strLabel, QWidget* pBuddy, QLayout* pControls) {
        auto* pLabel = new CCmnLabel(strLabel);
        pLabel->setBuddy(pBuddy);
        pGrid->addWidget(pLabel, nRow, 0);
        pGrid->addLayout(pControls, nRow, 1);
        ++nRow;
    };

    // Two characters are allowed so that \t can be typed, which the EscapeTab flag in
    // ExchangeFormat turns into a TAB.
    m_pSeparatorEdit = NewCharEdit(2);
    SetWhatsThis(m_pSeparatorEdit, QStringLiteral("Separator"));
    addRow(QStringLiteral("Separator:"), m_pSeparatorEdit,
           CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch, m_pSeparatorEdit,
                              new CCmnLabel(QStringLiteral("use \\t for TAB"))));

    m_pQuoteEdit = NewCharEdit(1);
    SetWhatsThis(m_pQuoteEdit, QStringLiteral("QuoteCharacter"));
    addRow(QStringLiteral("Quote character:"), m_pQuoteEdit,
           CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch, m_pQuoteEdit,
                              new CCmnLabel(QStringLiteral("e.g. ' or \""))));

    m_pDoubledRadio = new CCmnRadioButton(QStringLiteral("Doubled"));
    m_pEscapedRadio = new CCmnRadioButton(QStringLiteral("Escaped with \\"));
    // The group, owned by the panel, makes the two radios exclusive. The row label's buddy is the
    // first radio.
    auto* pGroup = new QButtonGroup(this);
    pGroup->addButton(m_pDoubledRadio);
    pGroup->addButton(m_pEscapedRadio);
    SetWhatsThis(m_pDoubledRadio, QStringLiteral("EmbeddedQuotes"));
    SetWhatsThis(m_pEscapedRadio, QStringLiteral("EmbeddedQuotes"));
    addRow(QStringLiteral("Embedded quotes: "), m_pDoubledRadio,
           CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch, m_pDoubledRadio,
                              m_pEscapedRadio));

    // Built only with this flag; otherwise m_pCommentEdit stays null and ExchangeFormat skips it.
    if (m_nPanelFlags & ECmnCSVFormatPanel_CommentRow) {
        m_pCommentEdit = NewCharEdit(2);
        SetWhatsThis(m_pCommentEdit, QStringLiteral("Comment"));
        addRow(QStringLiteral("Comment:"), m_pCommentEdit,
               CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch, m_pCommentEdit));
    }

    // Without the Import flag the export wording is used, including on a base panel given neither
    // direction flag.
    m_pHeaderLineCheck = new CCmnCheckBox((m_nPanelFlags & ECmnCSVFormatPanel_Import)
                                              ? QStringLiteral("Has header line (column labels)")
                                              : QStringLiteral("Write header line (column labels)"));
    SetWhatsThis(m_pHeaderLineCheck, QStringLiteral("HeaderLine"));
    // Check boxes go in column 1 only, under the other controls, with no label.
    pGrid->addWidget(m_pHeaderLineCheck, nRow++, 1);

    if (m_nPanelFlags & ECmnCSVFormatPanel_StripSpacesRow) {
        m_pStripSpacesCheck = new CCmnCheckBox(QStringLiteral("Strip spaces"));
        SetWhatsThis(m_pStripSpacesCheck, QStringLiteral("StripSpaces"));
        pGrid->addWidget(m_pStripSpacesCheck, nRow++, 1);
    }
    // A stretching row after the last one keeps all rows packed at the top.
    pGrid->setRowStretch(nRow, 1);
    SetCustomLayout(pGrid);
}

bool CCmnImportExportCSVFormatBasePanel::ExchangeChoice(CCmnDataExchange* pDX, bool bCustom)
{
    return ExchangeFormat(pDX, bCustom);
}

bool CCmnImportExportCSVFormatBasePanel::ExchangeFormat(CCmnDataExchange* pDX, bool bCustom)
{
    // The automatic format is never written from the controls.
    if (pDX->m_bSaveAndValidate && !bCustom)
        return true;
    // When loading with bCustom false, the automatic format fills the controls.
    CCmnCSVFormat& format = bCustom ? m_pFormat->m_custom : m_pFormat->m_automatic;
    // Each exchange stops the chain when it fails, so the later fields of the format keep their
    // earlier values.
    if (!pDX->ExchangeLineEditChar(format.m_chSeparator, m_pSeparatorEdit,
                                   ECmnDataExchangeFlag::Required | ECmnDataExchangeFlag::EscapeTab, QString()))
        return false;
    if (!pDX->ExchangeLineEditChar(format.m_chQuote, m_pQuoteEdit, ECmnDataExchangeFlag::Trim, QString()))
        return false;
    if (!pDX->ExchangeRadioPair(format.m_bBackslashEscapes, m_pDoubledRadio, m_pEscapedRadio, QString()))
        return false;
    // The optional controls exist only when their flag was given, hence the null checks.
    if (m_pCommentEdit
        && !pDX->ExchangeLineEditChar(format.m_chComment, m_pCommentEdit, ECmnDataExchangeFlag::Trim, QString()))
        return false;
    if (!pDX->ExchangeCheck(format.m_bHeaderLine, m_pHeaderLineCheck, QString()))
        return false;
    if (m_pStripSpacesCheck && !pDX->ExchangeCheck(format.m_bStripSpaces, m_pStripSpacesCheck, QString()))
        return false;
    return true;
}

CCmnExportCSVFormatPanel::CCmnExportCSVFormatPanel(QString const& strDescription, QString const& strHelpPage,
                                                   int nFlags, CCmnImportExportCSVFormatBase* pFormat,
                                                   QVBoxLayout* pLayout, QObject* pParent)
    : CCmnImportExportCSVFormatBasePanel(strDescription, strHelpPage, nFlags | ECmnCSVFormatPanel_Export, pFormat,
                                         pLayout, pParent)
{
}

CCmnImportCSVFormatPanel::CCmnImportCSVFormatPanel(QString const& strDescription, QString const& strHelpPage,
                                                   int nFlags, CCmnImportExportCSVFormatBase* pFormat,
                                                   QStringList const* pLines, QStringList* pHeaderFields,
                                                   QList<QStringList>* pDataRows, QVBoxLayout* pLayout,
                                                   QObject* pParent)
    : CCmnImportExportCSVFormatBasePanel(strDescription, strHelpPage, nFlags | ECmnCSVFormatPanel_Import, pFormat,
                                         pLayout, pParent),
      m_pLines(pLines), m_pHeaderFields(pHeaderFields), m_pDataRows(pDataRows)
{
}

bool CCmnImportCSVFormatPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    // Guessing comes before loading, so the automatic side shown matches the current lines.
    if (!pDX->m_bSaveAndValidate) {
        GuessFormat();
        return CCmnImportExportCSVFormatBasePanel::DoDataExchange(pDX);
    }
    // ParseLines runs even when saving fails, using whatever the format in force holds by then.
    const bool bSaved = CCmnImportExportCSVFormatBasePanel::DoDataExchange(pDX);
    ParseLines();
    return bSaved;
}

void CCmnImportCSVFormatPanel::GuessFormat()
{
    // A fresh format keeps nothing of the earlier guess except the comment character passed in.
    CCmnCSVFormat guessed;
    guessed.GuessFromLines(*m_pLines, m_pFormat->m_automatic.m_chComment);
    m_pFormat->m_automatic = guessed;
    // While following, the custom format is overwritten too, so customising starts from the new
    // guess.
    if (m_pFormat->m_bCustomFollowsAutomatic)
        m_pFormat->m_custom = guessed;
}

void CCmnImportCSVFormatPanel::ParseLines()
{
    // InForce yields the custom format once Customize is chosen, and the automatic one otherwise.
    CCmnCSVFormat const& format = m_pFormat->InForce();
    *m_pHeaderFields = format.HeaderFields(*m_pLines);
    *m_pDataRows = format.DataRows(*m_pLines);
}
