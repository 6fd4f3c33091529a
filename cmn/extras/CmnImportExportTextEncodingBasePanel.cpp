/*
 * Builds the custom part of the text encoding choice panel, with character set, line ending and
 * BOM, and moves values between those controls and a shared CCmnImportExportTextEncodingBase.
 * ExchangeEncoding shows the custom or the automatic encoding but saves only the custom one, and
 * ExchangeCodec compares codec names by the codec they resolve to. The import subclass detects the
 * automatic encoding from the raw bytes before showing. After saving, it decodes the bytes with
 * the encoding in force and splits the text into lines.
 */
#include "cmn/extras/CmnImportExportTextEncodingBasePanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/text/CmnTextFileReader.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxes.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnLabel.h"

#include <QTextCodec>
#include <QVBoxLayout>

CCmnImportExportTextEncodingBasePanel::CCmnImportExportTextEncodingBasePanel(
    QString const& strDescription, QString const& strHelpPage, int nFlags, CCmnImportExportTextEncodingBase* pEncoding,
    QVBoxLayout* pLayout, QObject* pParent)
    : CCmnAutomaticOrCustomChoicePanel(2, &pEncoding->m_bAutomatic, pLayout, pParent), m_nPanelFlags(nFlags),
      m_pEncoding(pEncoding)
{
    m_strHelpPage = strHelpPage;
    m_strDescription = strDescription;

    auto* pGrid = new CCmnGridLayoutEx;
    // Row 0 holds the codec, row 1 the line ending and row 2 the BOM check; the stretch on row 2
    // keeps the rows at the top.
    m_pCodecBox = CmnCreateTextCodecComboBox(nullptr);
    SetWhatsThis(m_pCodecBox, QStringLiteral("Codec"));
    auto* pCodecLabel = new CCmnLabel(QStringLiteral("Character set:"));
    pCodecLabel->setBuddy(m_pCodecBox);
    pGrid->addWidget(pCodecLabel, 0, 0);
    pGrid->addWidget(m_pCodecBox, 0, 1);

    m_pLineEndingBox = CmnCreateLineEndingComboBox(nullptr);
    SetWhatsThis(m_pLineEndingBox, QStringLiteral("LineEnding"));
    auto* pLineEndingLabel = new CCmnLabel(QStringLiteral("Line endings:"));
    pLineEndingLabel->setBuddy(m_pLineEndingBox);
    pGrid->addWidget(pLineEndingLabel, 1, 0);
    pGrid->addWidget(m_pLineEndingBox, 1, 1);

    m_pBOMCheck = new CCmnCheckBox(QStringLiteral("UTF byte order marker (BOM)"));
    SetWhatsThis(m_pBOMCheck, QStringLiteral("SkipBOM"));
    pGrid->addWidget(m_pBOMCheck, 2, 1);
    pGrid->setRowStretch(2, 1);
    SetCustomLayout(pGrid);
}

bool CCmnImportExportTextEncodingBasePanel::ExchangeChoice(CCmnDataExchange* pDX, bool bCustom)
{
    return ExchangeEncoding(pDX, bCustom);
}

// The box lists each codec once, the system's own under "LOCALE"; a name
// that the box lists under another name (an alias, or the system codec by
// its own name) is shown there, and kept as it was when that item is left.
bool CCmnImportExportTextEncodingBasePanel::ExchangeCodec(CCmnDataExchange* pDX, QString& strCodecName)
{
    // Resolved once from the stored name; null when no codec has that name.
    QTextCodec* pCodec = CmnTextCodecForName(strCodecName);
    if (!pDX->m_bSaveAndValidate) {
        QString strShown = strCodecName;
        // Searched only when the exact name is not an item. A stored alias whose codec an item
        // also resolves to shows that item.
        if (m_pCodecBox->findData(strCodecName) < 0 && pCodec) {
            for (int i = 0; i < m_pCodecBox->count(); ++i) {
                if (CmnTextCodecForName(m_pCodecBox->itemData(i).toString()) == pCodec) {
                    strShown = m_pCodecBox->itemData(i).toString();
                    break;
                }
            }
        }
        return pDX->ExchangeComboBoxText(strShown, m_pCodecBox, ECmnDataExchangeFlag::ByItemData, QString());
    }
    QString strChosen;
    if (!pDX->ExchangeComboBoxText(strChosen, m_pCodecBox, ECmnDataExchangeFlag::ByItemData, QString()))
        return false;
    // The chosen item replaces the stored name only if it names another codec or the stored name
    // resolved to none, so an alias left on its item survives a save.
    if (!pCodec || CmnTextCodecForName(strChosen) != pCodec)
        strCodecName = strChosen;
    return true;
}

bool CCmnImportExportTextEncodingBasePanel::ExchangeEncoding(CCmnDataExchange* pDX, bool bCustom)
{
    // Saving while the automatic choice is active writes nothing.
    if (pDX->m_bSaveAndValidate && !bCustom)
        return true;
    CCmnTextEncoding& encoding = bCustom ? m_pEncoding->m_custom : m_pEncoding->m_automatic;
    // The exchanges stop at the first failure, leaving the later fields unchanged.
    if (!ExchangeCodec(pDX, encoding.m_strCodecName))
        return false;
    if (!pDX->ExchangeComboBoxText(encoding.m_strLineEndingName, m_pLineEndingBox, ECmnDataExchangeFlag::ByItemData,
                                   QString()))
        return false;
    return pDX->ExchangeCheck(encoding.m_bWriteBOM, m_pBOMCheck, QString());
}

CCmnExportTextEncodingPanel::CCmnExportTextEncodingPanel(QString const& strDescription, QString const& strHelpPage,
                                                         int nFlags, CCmnImportExportTextEncodingBase* pEncoding,
                                                         QVBoxLayout* pLayout, QObject* pParent)
    : CCmnImportExportTextEncodingBasePanel(strDescription, strHelpPage, nFlags | ECmnTextEncodingPanel_Export,
                                            pEncoding, pLayout, pParent)
{
}

CCmnImportTextEncodingPanel::CCmnImportTextEncodingPanel(QString const& strDescription, QString const& strHelpPage,
                                                         int nFlags, CCmnImportExportTextEncodingBase* pEncoding,
                                                         QByteArray const* pBytes, QString* pText, QStringList* pLines,
                                                         QVBoxLayout* pLayout, QObject* pParent)
    : CCmnImportExportTextEncodingBasePanel(strDescription, strHelpPage, nFlags | ECmnTextEncodingPanel_Import, pEncoding, pLayout, pParent),
      m_pBytes(pBytes), m_pText(pText), m_pLines(pLines)
{
}

bool CCmnImportTextEncodingPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        // Detection comes before loading, so the automatic side shown matches the current bytes.
        DetectEncoding();
        return CCmnImportExportTextEncodingBasePanel::DoDataExchange(pDX);
    }
    // DecodeText runs even when saving fails, with whatever encoding is in force by then.
    const bool bSaved = CCmnImportExportTextEncodingBasePanel::DoDataExchange(pDX);
    DecodeText();
    return bSaved;
}

void CCmnImportTextEncodingPanel::DetectEncoding()
{
    // Detect overwrites the automatic encoding from the bytes; the custom encoding copies it only
    // while it still follows.
    m_pEncoding->m_automatic.Detect(*m_pBytes);
    if (m_pEncoding->m_bCustomFollowsAutomatic)
        m_pEncoding->m_custom = m_pEncoding->m_automatic;
}

void CCmnImportTextEncodingPanel::DecodeText()
{
    CCmnTextEncoding const& encoding = m_pEncoding->InForce();
    QTextCodec* pCodec = CmnTextCodecForName(encoding.m_strCodecName);
    // An unknown codec name leaves the text empty.
    m_pText->clear();
    if (pCodec) {
        // A new decoder for each call carries no state from earlier decodes, and the scoped
        // pointer frees it.
        QScopedPointer<QTextDecoder> pDecoder(pCodec->makeDecoder());
        *m_pText = pDecoder->toUnicode(*m_pBytes);
    }
    m_pLines->clear();
    CCmnTextFileReader reader;
    // Splits the decoded text by the chosen line ending; the list was cleared first, so it holds
    // only this decode's lines.
    reader.OpenText(CmnLineEndingFromName(encoding.m_strLineEndingName), *m_pText, pCodec);
    while (reader.HasMore())
        m_pLines->append(reader.ReadLine());
}
