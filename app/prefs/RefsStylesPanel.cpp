/*
 * Builds the Style-tab panel for one kind of reference structure and exchanges it with a
 * CRefsStyles record. The kind only changes the wording of the three level labels. Every kind gets
 * the same controls and the same exchange.
 */
#include "app/prefs/RefsStylesPanel.h"

#include "app/prefs/OptionComboBoxes.h"
#include "app/prefs/PrefsHelpers.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/RefsStyles.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

CCmnComboBox* NewDisplayModeComboBox()
{
    auto* pBox = new CCmnComboBox;
    // The item order is the display mode's numbering. PrefsExchangeEnumIndex stores the selected
    // position as the enum value, so enum value 0 shows as Not Shown and 2 as Show As Footnotes.
    pBox->addItem(QStringLiteral("Not Shown"));
    pBox->addItem(QStringLiteral("Show Embedded"));
    pBox->addItem(QStringLiteral("Show As Footnotes"));
    return pBox;
}

} // namespace

CRefsStylesPanel::CRefsStylesPanel(QString const& strHelpPage, CRefsStyles* pStyles, int nKind, QVBoxLayout* pLayout,
                                   QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pStyles(pStyles)
{
    m_strHelpPage = strHelpPage;

    QString strKind = QStringLiteral("notes");
    QString strKindTitle = QStringLiteral("Notes");
    // Any kind other than multimedia or citations reads as notes. strKind fits inside a sentence
    // and strKindTitle starts one. For example, citations give "Record level citations:" and
    // "Citations nested within footnotes:".
    if (nKind == CRefsStyles::KindMultimedia) {
        strKind = QStringLiteral("multimedia");
        strKindTitle = QStringLiteral("Multimedia");
    } else if (nKind == CRefsStyles::KindCitations) {
        strKind = QStringLiteral("citations");
        strKindTitle = QStringLiteral("Citations");
    }

    auto* pGrid = new QGridLayout;
    pGrid->setColumnStretch(2, 1);
    int nRow = 0;
    // nRow is captured by reference and advanced on each call, so rows 0 to 4 take the labelled
    // controls in the order written.
    auto addRow = [&](QString const& strLabel, QWidget* pControl, QString const& strKey) {
        return PrefsAddLabelledRow(this, pGrid, nRow++, strLabel, pControl, strKey);
    };
    m_pRecordLevelComboBox = NewDisplayModeComboBox();
    m_pRecordLevelLabel = addRow(QStringLiteral("Record level %1:").arg(strKind), m_pRecordLevelComboBox,
                                 QStringLiteral("KindRecordLevel"));
    m_pFieldLevelComboBox = NewDisplayModeComboBox();
    m_pFieldLevelLabel = addRow(QStringLiteral("Field level %1:").arg(strKind), m_pFieldLevelComboBox,
                                QStringLiteral("KindFieldLevel"));
    m_pFootnoteLevelComboBox = NewDisplayModeComboBox();
    m_pFootnoteLevelLabel = addRow(QStringLiteral("%1 nested within footnotes:").arg(strKindTitle),
                                   m_pFootnoteLevelComboBox, QStringLiteral("KindFootnoteLevel"));
    // The colour button's row keeps no label member; its label lives only in the grid.
    m_pReferenceColorButton = new CCmnColorButton(CmnHtmlNamedColors(), ECmnItemButtonFlags(), QString(), nullptr);
    addRow(QStringLiteral("Footnote reference color:"), m_pReferenceColorButton,
           QStringLiteral("FootnoteRefTextColor"));
    m_pNumberingComboBox = GedCreateFootnoteNumberingComboBox(nullptr);
    addRow(tr("Footnote numbering:"), m_pNumberingComboBox, QStringLiteral("FootnoteNumbering"));

    m_pEmbedIndirectRecordsCheckBox = new CCmnCheckBox(QStringLiteral("Embed indirect records"));
    SetWhatsThis(m_pEmbedIndirectRecordsCheckBox, QStringLiteral("EmbedIndirectRecords"));
    // The check boxes continue at rows 5 and 6, spanning the label and control columns.
    pGrid->addWidget(m_pEmbedIndirectRecordsCheckBox, nRow++, 0, 1, 2);
    m_pEmbedIndirectRecordLinksCheckBox = new CCmnCheckBox(QStringLiteral("Embed indirect record links"));
    SetWhatsThis(m_pEmbedIndirectRecordLinksCheckBox, QStringLiteral("EmbedIndirectRecordLinks"));
    pGrid->addWidget(m_pEmbedIndirectRecordLinksCheckBox, nRow++, 0, 1, 2);

    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    m_pInitialFocusWidget = m_pRecordLevelComboBox;
}

bool CRefsStylesPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CRefsStyles& s = *m_pStyles;
    // The calls are chained with ||, so the first failing exchange ends the panel's exchange
    // without EndDataExchange. The order here is not the order of the rows.
    if (!PrefsExchangeEnumIndex(pDX, s.m_eRecordLevel, m_pRecordLevelComboBox)
        || !PrefsExchangeEnumIndex(pDX, s.m_eFieldLevel, m_pFieldLevelComboBox)
        || !PrefsExchangeEnumIndex(pDX, s.m_eFootnoteLevel, m_pFootnoteLevelComboBox)
        || !pDX->ExchangeCheck(s.m_bEmbedIndirectRecords, m_pEmbedIndirectRecordsCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bEmbedIndirectRecordLinks, m_pEmbedIndirectRecordLinksCheckBox, QString())
        || !pDX->ExchangeColorButton(s.m_colorReference, m_pReferenceColorButton, QString())
        || !PrefsExchangeEnumIndex(pDX, s.m_eFootnoteNumbering, m_pNumberingComboBox))
        return false;
    return EndDataExchange(pDX);
}
