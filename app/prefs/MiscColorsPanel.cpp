/*
 * Builds a panel of five color buttons, one per link state, and moves their colors to and from a
 * CMiscColors record. The constructor creates the buttons and keeps them in members that
 * DoDataExchange reads later, so an exchange can only happen after construction. The panel writes
 * through the record pointer it is given and does not create that record. CMiscAdvSettingsPanel
 * only stores its settings pointer and adds no controls.
 */
#include "app/prefs/MiscColorsPanel.h"

#include "app/prefs/PrefsHelpers.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "ged/settings/MiscColors.h"

#include <QBoxLayout>
#include <QGridLayout>

CMiscColorsPanel::CMiscColorsPanel(QString const& strHelpPage, CMiscColors* pColors, QVBoxLayout* pLayout,
                                   QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pColors(pColors)
{
    m_strHelpPage = strHelpPage;

    auto* pGrid = new QGridLayout;
    // Column 2 takes all spare width, so the label and button columns keep their natural size.
    pGrid->setColumnStretch(2, 1);
    int nRow = 0;
    // Each call makes a button that offers the HTML named colors, puts it on the next row with its
    // label and help key, and returns it. nRow is captured by reference, so the buttons land on
    // rows 0 to 4 in call order.
    auto addRow = [&](QString const& strLabel, QString const& strKey) {
        auto* pButton = new CCmnColorButton(CmnHtmlNamedColors(), ECmnItemButtonFlags(), QString(), nullptr);
        PrefsAddLabelledRow(this, pGrid, nRow++, strLabel, pButton, strKey);
        return pButton;
    };
    m_pLinkNormalButton = addRow(QStringLiteral("Link, normal:"), QStringLiteral("LinkNormal"));
    m_pLinkVisitedButton = addRow(QStringLiteral("Link, visited:"), QStringLiteral("LinkVisited"));
    m_pLinkFocusButton = addRow(QStringLiteral("Link, focus:"), QStringLiteral("LinkFocus"));
    m_pLinkHoverButton = addRow(QStringLiteral("Link, hover:"), QStringLiteral("LinkHover"));
    m_pLinkActiveButton = addRow(QStringLiteral("Link, active:"), QStringLiteral("LinkActive"));

    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    m_pInitialFocusWidget = m_pLinkNormalButton;
}

bool CMiscColorsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CMiscColors& c = *m_pColors;
    // The five exchanges run in order and stop at the first that fails; a failure returns false
    // without reaching EndDataExchange.
    if (!pDX->ExchangeColorButton(c.m_colorLinkNormal, m_pLinkNormalButton, QString())
        || !pDX->ExchangeColorButton(c.m_colorLinkVisited, m_pLinkVisitedButton, QString())
        || !pDX->ExchangeColorButton(c.m_colorLinkFocus, m_pLinkFocusButton, QString())
        || !pDX->ExchangeColorButton(c.m_colorLinkHover, m_pLinkHoverButton, QString())
        || !pDX->ExchangeColorButton(c.m_colorLinkActive, m_pLinkActiveButton, QString()))
        return false;
    return EndDataExchange(pDX);
}

CMiscAdvSettingsPanel::CMiscAdvSettingsPanel(CMiscAdvSettings* pSettings, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pSettings(pSettings)
{
}
