/*
 * Builds the web export options tab and moves its values to and from the options record. The
 * constructor fills a three-column grid row by row, using a shared counter that the row helpers
 * advance, then stacks check boxes below it. Each of the five insert-file rows gets a Browse
 * button whose slot opens a file picker for that row's field. DoDataExchange reads and validates
 * the extension before the other text fields, so a bad extension stops the exchange early. It
 * reads the page-name type before deciding whether the tag field is required.
 */
#include "app/export/ExportWebOptionsTab.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnPushButton.h"
#include "ged/export/GedExportWeb.h"
#include "ged/settings/ExportWebOptions.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>

CExportWebOptionsTab::CExportWebOptionsTab(bool fReportPage, CExportWebOptions* pOptions, QWidget* pParent)
    : CExportTab(pParent), m_fReportPage(fReportPage), m_pOptions(pOptions)
{
    m_strHelpPage = QStringLiteral("CExportWebOptionsTab.html");
    auto* pGrid = new QGridLayout;
    // Captured by reference in editRow and fileRow; every row helper adds at nRow and the counter
    // only moves forward, so rows appear in call order.
    int nRow = 0;
    // Plain text keeps labels such as "<head>" shown literally instead of being read as rich-text
    // markup.
    auto label = [this](QString const& strText, bool fPlain) {
        auto* pLabel = new CCmnLabel(strText, this);
        if (fPlain)
            pLabel->setTextFormat(Qt::PlainText);
        return pLabel;
    };
    auto editRow = [&](CCmnLabel* pLabel, CCmnLineEdit*& pEdit, char const* pszKey) {
        pEdit = new CCmnLineEdit(this);
        pLabel->setBuddy(pEdit);
        SetWhatsThis(pEdit, QLatin1String(pszKey));
        pGrid->addWidget(pLabel, nRow, 0);
        pGrid->addWidget(pEdit, nRow, 1);
        ++nRow;
    };
    // The button goes into column 2 before editRow advances nRow, so it shares its field's row;
    // calling editRow first would put it one row lower.
    auto fileRow = [&](CCmnLabel* pLabel, CCmnLineEdit*& pEdit, CCmnPushButton*& pButton, char const* pszKey,
                       void (CExportWebOptionsTab::*pfnSlot)()) {
        pButton = new CCmnPushButton(QStringLiteral("Browse..."), this);
        SetWhatsThis(pButton, QLatin1String(pszKey));
        connect(pButton, &QPushButton::clicked, this, pfnSlot);
        pGrid->addWidget(pButton, nRow, 2);
        editRow(pLabel, pEdit, pszKey);
    };

    m_pExtensionLabel = label(tr("File extension:"), false);
    editRow(m_pExtensionLabel, m_pExtensionLineEdit, "Extension");
    m_pLineEndingLabel = label(tr("Line endings:"), false);
    // Without GEDCOM items the box offers only LF, CR, CR+LF and Automatic.
    m_pLineEndingComboBox = CreateLineEndingComboBox(false, nullptr);
    m_pLineEndingLabel->setBuddy(m_pLineEndingComboBox);
    SetWhatsThis(m_pLineEndingComboBox, QStringLiteral("LineEnding"));
    pGrid->addWidget(m_pLineEndingLabel, nRow, 0);
    pGrid->addWidget(m_pLineEndingComboBox, nRow, 1);
    ++nRow;
    m_pTitleLabel = label(tr("Site title (for <head><title>):"), true);
    editRow(m_pTitleLabel, m_pTitleLineEdit, "SiteTitle");
    m_pBodyAttributesLabel = label(tr("Extra attributes for <body> tag:"), true);
    editRow(m_pBodyAttributesLabel, m_pBodyAttributesLineEdit, "ExtraBodyAttributes");
    m_pHeadInsertFileLabel = label(tr("File to insert into <head>:"), true);
    fileRow(m_pHeadInsertFileLabel, m_pHeadInsertFileLineEdit, m_pHeadInsertFileButton, "HeadInsertFile",
            &CExportWebOptionsTab::Slot_clicked_HeadInsertFile);
    m_pBodyStartInsertFileLabel = label(tr("File to insert after opening <body> tag:"), true);
    fileRow(m_pBodyStartInsertFileLabel, m_pBodyStartInsertFileLineEdit, m_pBodyStartInsertFileButton,
            "BodyStartInsertFile", &CExportWebOptionsTab::Slot_clicked_BodyStartInsertFile);
    m_pBodyEndInsertFileLabel = label(tr("File to insert before closing </body> tag:"), true);
    fileRow(m_pBodyEndInsertFileLabel, m_pBodyEndInsertFileLineEdit, m_pBodyEndInsertFileButton, "BodyEndInsertFile",
            &CExportWebOptionsTab::Slot_clicked_BodyEndInsertFile);
    m_pIndexContentInsertFileLabel = label(tr("File to insert after <h1> tag of the main menu/report page:"), true);
    fileRow(m_pIndexContentInsertFileLabel, m_pIndexContentInsertFileLineEdit, m_pIndexContentInsertFileButton,
            "IndexContentInsertFile", &CExportWebOptionsTab::Slot_clicked_IndexContentInsertFile);
    m_pNonIndexContentInsertFileLabel = label(tr("File to insert after <h1> tag of all other pages:"), true);
    fileRow(m_pNonIndexContentInsertFileLabel, m_pNonIndexContentInsertFileLineEdit,
            m_pNonIndexContentInsertFileButton, "NonIndexContentInsertFile",
            &CExportWebOptionsTab::Slot_clicked_NonIndexContentInsertFile);

    m_pEIDLabel = label(tr("Record overview page filename basis:"), false);
    m_pEIDTypeComboBox = new CCmnComboBox(this);
    // Item data, not text, is stored; "TAG" is the value that later makes the tag field required.
    m_pEIDTypeComboBox->addItem(tr("Auto Generated"), QStringLiteral("NONE"));
    m_pEIDTypeComboBox->addItem(tr("GEDCOM Record ID"), QStringLiteral("XREFID"));
    m_pEIDTypeComboBox->addItem(tr("GEDCOM Tag:"), QStringLiteral("TAG"));
    m_pEIDTagLineEdit = new CCmnLineEdit(this);
    m_pEIDLabel->setBuddy(m_pEIDTypeComboBox);
    SetWhatsThis(m_pEIDTypeComboBox, QStringLiteral("ExportEID"));
    SetWhatsThis(m_pEIDTagLineEdit, QStringLiteral("ExportEID"));
    auto* pEIDRow = new QHBoxLayout;
    pEIDRow->setContentsMargins(0, 0, 0, 0);
    pEIDRow->addWidget(m_pEIDTypeComboBox);
    pEIDRow->addWidget(m_pEIDTagLineEdit);
    // The last grid row does not advance nRow, since nothing follows it in the grid.
    pGrid->addWidget(m_pEIDLabel, nRow, 0);
    pGrid->addLayout(pEIDRow, nRow, 1);
    m_pLayout->addLayout(pGrid);

    auto checkBox = [this](QString const& strText, char const* pszKey) {
        CCmnCheckBox* pBox = NewCheckBox(strText, QLatin1String(pszKey));
        m_pLayout->addWidget(pBox);
        return pBox;
    };
    m_pCopyLocalFilesCheckBox = checkBox(tr("Copy local image files to web export directory"), "CopyLocalFiles");
    // This box exists only for a report page, so every use must test m_fReportPage, as the
    // exchange does.
    if (m_fReportPage)
        m_pSelfContainedCheckBox = checkBox(tr("Self contained"), "SelfContained");
    m_pIncludeQuickLinksBarCheckBox = checkBox(tr("Include quick links bar"), "IncludeQuickLinksBar");
    m_pShowTaggedRecordsCheckBox = checkBox(tr("Show tagged records"), "ShowTaggedRecords");
    m_pLayout->addStretch(1);
    FinalizeLayout();
}

bool CExportWebOptionsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportWebOptions& options = *m_pOptions;
    ECmnDataExchangeFlags const byData(ECmnDataExchangeFlag::ByItemData);
    ECmnDataExchangeFlags const trim(ECmnDataExchangeFlag::Trim);
    pDX->ExchangeComboBoxText(options.m_strLineEnding, m_pLineEndingComboBox, byData, QString());
    pDX->ExchangeCheck(options.m_bCopyLocalFiles, m_pCopyLocalFilesCheckBox, QString());
    // The extension is required and trimmed; a failure here ends the exchange before any later
    // field is read or written.
    if (!pDX->ExchangeLineEditText(options.m_strExtn, m_pExtensionLineEdit, trim | ECmnDataExchangeFlag::Required,
                                   QString()))
        return false;
    if (m_fReportPage)
        pDX->ExchangeCheck(options.m_bSelfContained, m_pSelfContainedCheckBox, QString());
    pDX->ExchangeCheck(options.m_bIncludeScreenMenu, m_pIncludeQuickLinksBarCheckBox, QString());
    pDX->ExchangeCheck(options.m_bShowTaggedRecords, m_pShowTaggedRecordsCheckBox, QString());
    // Checked only on save with validation on, after trimming: "html" fails the leading-dot test,
    // while ".html" passes it and goes on to the second test. Either failure returns before the
    // title and insert files are exchanged.
    if (pDX->m_bSaveAndValidate && !pDX->m_bValidationOff) {
        QString const strHint = QStringLiteral("<p>You should probably enter <b>.htm</b> or <b>.html</b> here.</p>");
        if (!options.m_strExtn.startsWith(QLatin1Char('.')))
            return pDX->Fail(QStringLiteral("File extension required."), QString(), QString(), strHint,
                             m_pExtensionLineEdit);
        // The pages' names are made of it: it may not reach another folder.
        if (!GedIsValidExportPageExtension(options.m_strExtn))
            return pDX->Fail(QStringLiteral("A file extension is a dot followed by 1 to 10 letters or digits."),
                             QString(), QString(), strHint, m_pExtensionLineEdit);
    }
    // These trimmed fields carry no Required flag, so an empty field is accepted.
    pDX->ExchangeLineEditText(options.m_strTitle, m_pTitleLineEdit, trim, QString());
    pDX->ExchangeLineEditText(options.m_strBodyAttributes, m_pBodyAttributesLineEdit, trim, QString());
    pDX->ExchangeLineEditText(options.m_strHeadInsertFile, m_pHeadInsertFileLineEdit, trim, QString());
    pDX->ExchangeLineEditText(options.m_strBodyStartInsertFile, m_pBodyStartInsertFileLineEdit, trim, QString());
    pDX->ExchangeLineEditText(options.m_strBodyEndInsertFile, m_pBodyEndInsertFileLineEdit, trim, QString());
    pDX->ExchangeLineEditText(options.m_strIndexContentInsertFile, m_pIndexContentInsertFileLineEdit, trim, QString());
    pDX->ExchangeLineEditText(options.m_strNonIndexContentInsertFile, m_pNonIndexContentInsertFileLineEdit, trim,
                              QString());
    pDX->ExchangeComboBoxText(options.m_strWebExportEIDType, m_pEIDTypeComboBox, byData, QString());
    // The type was exchanged on the line above, so on save this tests the user's fresh choice; on
    // load the tag is never required. Choosing "GEDCOM Tag:" with an empty tag field fails here.
    bool const fTagRequired = pDX->m_bSaveAndValidate && options.m_strWebExportEIDType == QLatin1String("TAG");
    if (!pDX->ExchangeLineEditText(options.m_strWebExportEIDTag, m_pEIDTagLineEdit,
                                   fTagRequired ? trim | ECmnDataExchangeFlag::Required : trim, QString()))
        return false;
    return EndDataExchange(pDX);
}

// Opens the picker at the field's current trimmed path with forward slashes; an empty result
// leaves the field unchanged, and a chosen path is shown with the platform's separators.
void CExportWebOptionsTab::BrowseInsertFile(CCmnLineEdit* pEdit)
{
    QString const strStart = QDir::fromNativeSeparators(pEdit->text().trimmed());
    QString const strPath = CCmnModalHooks::Global()->GetOpenFileName(
        this, QStringLiteral("Web Page Insert File"), strStart, QStringLiteral("HTML files (*.html *.htm);;Text files (*.txt)"));
    if (!strPath.isEmpty())
        pEdit->setText(QDir::toNativeSeparators(strPath));
}

// Each Browse slot only names its row's field, so adding an insert-file row needs a slot, a
// fileRow call and a field.
void CExportWebOptionsTab::Slot_clicked_HeadInsertFile()
{
    BrowseInsertFile(m_pHeadInsertFileLineEdit);
}

void CExportWebOptionsTab::Slot_clicked_BodyStartInsertFile()
{
    BrowseInsertFile(m_pBodyStartInsertFileLineEdit);
}

void CExportWebOptionsTab::Slot_clicked_BodyEndInsertFile()
{
    BrowseInsertFile(m_pBodyEndInsertFileLineEdit);
}

void CExportWebOptionsTab::Slot_clicked_IndexContentInsertFile()
{
    BrowseInsertFile(m_pIndexContentInsertFileLineEdit);
}

// Field for content after the <h1> of every page other than the main menu or report page.
void CExportWebOptionsTab::Slot_clicked_NonIndexContentInsertFile()
{
    BrowseInsertFile(m_pNonIndexContentInsertFileLineEdit);
}
