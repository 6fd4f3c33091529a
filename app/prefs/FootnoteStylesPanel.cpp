/*
 * Builds a form with one master footnote check box above three side-by-side group boxes, one each
 * for notes, citations and multimedia, and exchanges it with a CFootnoteStyles object.
 * BuildKindGroup fills one SKindControls as it builds that kind's group box. DoDataExchange later
 * reads those same members, pairing each kind's check box, color button and numbering combo box
 * with that kind's fields.
 */
#include "app/prefs/FootnoteStylesPanel.h"

#include "app/prefs/OptionComboBoxes.h"
#include "app/prefs/PrefsHelpers.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/FootnoteStyles.h"

#include <QBoxLayout>

namespace {

// The column layout is constructed with pBox as parent, so it becomes the box's layout and every
// widget added to it ends up a child of the box.
CCmnGroupBox* BuildKindGroup(QString const& strTitle, CFootnoteStylesPanel::SKindControls& kind)
{
    auto* pBox = new CCmnGroupBox(strTitle);
    auto* pColumn = new QVBoxLayout(pBox);
    kind.m_pTabularCheckBox = new CCmnCheckBox(QStringLiteral("Tabular"));
    // Created without a parent; adding it to pColumn below gives it one.
    kind.m_pNumberingComboBox = GedCreateFootnoteNumberingComboBox(nullptr);
    kind.m_pNumberingLabel = new CCmnLabel(CFootnoteStylesPanel::tr("Numbering:"));
    kind.m_pNumberingLabel->setBuddy(kind.m_pNumberingComboBox);
    // The color choices come from CmnHtmlNamedColors, with default flags and an empty string
    // argument.
    kind.m_pColorButton = new CCmnColorButton(CmnHtmlNamedColors(), ECmnItemButtonFlags(), QString(), nullptr);
    kind.m_pColorLabel = new CCmnLabel(QStringLiteral("Reference color:"));
    kind.m_pColorLabel->setBuddy(kind.m_pColorButton);
    pColumn->addWidget(kind.m_pTabularCheckBox);
    pColumn->addWidget(kind.m_pNumberingLabel);
    pColumn->addWidget(kind.m_pNumberingComboBox);
    pColumn->addWidget(kind.m_pColorLabel);
    pColumn->addWidget(kind.m_pColorButton);
    return pBox;
}

} // namespace

CFootnoteStylesPanel::CFootnoteStylesPanel(CFootnoteStyles* pStyles, QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pStyles(pStyles)
{
    m_strHelpPage = QStringLiteral("CFootnoteStylesPanel.html");

    m_pEnabledCheckBox = new CCmnCheckBox(QStringLiteral("Master footnotes enable"));
    m_pLayout->addWidget(m_pEnabledCheckBox);
    // The trailing stretch keeps the three group boxes at their own widths on the left instead of
    // spreading them across the row.
    auto* pGroups = new QHBoxLayout;
    pGroups->addWidget(BuildKindGroup(QStringLiteral("Notes"), m_notes));
    pGroups->addWidget(BuildKindGroup(QStringLiteral("Citations"), m_citations));
    pGroups->addWidget(BuildKindGroup(QStringLiteral("Multimedia"), m_multimedia));
    pGroups->addStretch(1);
    m_pLayout->addLayout(pGroups);
    m_pLayout->addStretch(1);
    m_pInitialFocusWidget = m_pEnabledCheckBox;
}

bool CFootnoteStylesPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CFootnoteStyles& s = *m_pStyles;
    // The exchanges are not grouped by kind; each control is paired with its field by name alone.
    // The chain stops at the first exchange that returns false, skipping the rest and
    // EndDataExchange.
    if (!pDX->ExchangeCheck(s.m_bFootnotesEnabled, m_pEnabledCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bUseTabularNoteStructureFootnotes, m_notes.m_pTabularCheckBox, QString())
        || !pDX->ExchangeColorButton(s.m_colorNoteStructureFootnoteReference, m_notes.m_pColorButton, QString())
        || !PrefsExchangeEnumIndex(pDX, s.m_eNoteNumbering, m_notes.m_pNumberingComboBox)
        || !pDX->ExchangeCheck(s.m_bUseTabularMultimediaLinkFootnotes, m_multimedia.m_pTabularCheckBox, QString())
        || !pDX->ExchangeColorButton(s.m_colorSourceCitationFootnoteReference, m_citations.m_pColorButton, QString())
        || !PrefsExchangeEnumIndex(pDX, s.m_eMultimediaNumbering, m_multimedia.m_pNumberingComboBox)
        || !pDX->ExchangeCheck(s.m_bUseTabularSourceCitationFootnotes, m_citations.m_pTabularCheckBox, QString())
        || !pDX->ExchangeColorButton(s.m_colorMultimediaLinkFootnoteReference, m_multimedia.m_pColorButton,
                                     QString())
        || !PrefsExchangeEnumIndex(pDX, s.m_eCitationNumbering, m_citations.m_pNumberingComboBox))
        return false;
    return EndDataExchange(pDX);
}
