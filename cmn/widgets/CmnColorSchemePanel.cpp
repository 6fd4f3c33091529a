/*
 * Builds a settings panel with a combo box of the scheme names, each carrying its id as item data,
 * and a label showing a sample picture of the chosen scheme. Changing the selection loads the
 * picture resource that matches the id. Data exchange writes or reads the record's id through the
 * combo box's item data.
 */
#include "cmn/widgets/CmnColorSchemePanel.h"

#include <QVBoxLayout>

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnColorScheme.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"

CCmnColorSchemePanel::CCmnColorSchemePanel(CCmnColorScheme* pRecord, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pRecord(pRecord)
{
    m_strHelpPage = QStringLiteral("CCmnColorSchemePanel.html");
    m_pStyleComboBox = new CCmnComboBox;
    m_pLayout->addWidget(m_pStyleComboBox);
    CCmnColorScheme::ListSchemes(m_listIds, m_listNames);
    for (int i = 0; i < m_listIds.size(); ++i)
        m_pStyleComboBox->addItem(QIcon(), m_listNames.at(i), m_listIds.at(i));
    connect(m_pStyleComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnColorSchemePanel::Slot_currentIndexChanged_Style);
    SetWhatsThis(m_pStyleComboBox, QStringLiteral("Style"));

    m_pLayout->addWidget(new CCmnLabel(QStringLiteral("Sample:")));
    // The grey sample stays on show until a selection change replaces it.
    m_pixmapSample.load(CmnAppInfo()->ProjectResource(QStringLiteral("colorscheme/sample-GREY.png")));
    m_pSampleLabel = new CCmnLabel;
    m_pSampleLabel->setFrameShape(QFrame::Panel);
    m_pSampleLabel->SetPixmap(m_pixmapSample);
    m_pLayout->addWidget(m_pSampleLabel);
    m_pLayout->addStretch(1);
}

void CCmnColorSchemePanel::Slot_currentIndexChanged_Style(int)
{
    if (AreSlotsBlocked())
        return;
    int const nIndex = m_pStyleComboBox->currentIndex();
    // An index outside the id list, such as -1 for an empty box, leaves the picture as it is.
    if (nIndex < 0 || nIndex >= m_listIds.size())
        return;
    QPixmap pixmap;
    pixmap.load(CmnAppInfo()->ProjectResource(QStringLiteral("colorscheme/sample-%1.png").arg(m_listIds.at(nIndex))));
    m_pSampleLabel->SetPixmap(pixmap);
    m_pSampleLabel->update();
    m_pixmapSample = pixmap;
}

bool CCmnColorSchemePanel::DoDataExchange(CCmnDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        // An id that is not one of the schemes is repaired to the default.
        if (!m_pRecord->IsValid())
            m_pRecord->m_strId = CCmnColorScheme().m_strId;
        // This refresh runs before the combo box is set from the record, so it shows the picture
        // for the combo box's current selection.
        Slot_currentIndexChanged_Style(m_pStyleComboBox->currentIndex());
    }
    if (!pDX->ExchangeComboBoxText(m_pRecord->m_strId, m_pStyleComboBox, ECmnDataExchangeFlag::ByItemData, QString()))
        return false;
    return EndDataExchange(pDX);
}
