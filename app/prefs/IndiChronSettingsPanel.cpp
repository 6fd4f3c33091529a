/*
 * Builds the individual and family chronology preference forms from a static table of rows, and
 * exchanges each list's text with a string field of the settings. BuildChronForm turns a table
 * into labelled line edits kept in SChronSettingsRows in table order, and returns the closing
 * check box. DoDataExchange then reaches each edit by its index, so a constructor's table order
 * and the indexes in the matching DoDataExchange must change together. LDS rows are built and
 * exchanged like the others.
 */
#include "app/prefs/IndiChronSettingsPanel.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "ged/settings/FamChronSettings.h"
#include "ged/settings/IndiChronSettings.h"
#include "ged/settings/MiscSettings.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// One table entry: label text, What's This key and whether the row is an LDS one. Plain char
// pointers let the tables be static constant arrays; BuildChronForm turns them into QString with
// fromLatin1.
struct SChronRow
{
    char const* m_szLabel;
    char const* m_szKey;
    bool m_fLds;
};

// Intro, instruction and spacer, two rows per list, then the check box.
template <int N>
CCmnCheckBox* BuildChronForm(CCmnPanel* pPanel, QString const& strIntro, SChronRow const (&aRows)[N],
                             QString const& strCheckBox, SChronSettingsRows& rows)
{
    auto* pGrid = new QGridLayout;
    // Every widget takes its own grid row. With the individual form's eight lists, the three
    // header rows are 0 to 2, the lists take 3 to 18 (label, then edit, for each), and the check
    // box lands on row 19. The family form's six lists put it on row 15.
    int nRow = 0;
    auto* pIntro = new CCmnLabel(strIntro);
    pIntro->setWordWrap(true);
    // Spans one row and both grid columns, as do the other two header rows and the check box; the
    // lists use column 0 only.
    pGrid->addWidget(pIntro, nRow++, 0, 1, 2);
    pGrid->addWidget(new CCmnLabel(QStringLiteral("Each box should be a comma-separated list of GEDCOM event names.")),
                     nRow++, 0, 1, 2);
    // A label holding a single space serves as a blank spacer row.
    pGrid->addWidget(new CCmnLabel(QStringLiteral(" ")), nRow++, 0, 1, 2);
    for (SChronRow const& row : aRows) {
        auto* pLabel = new CCmnLabel(QString::fromLatin1(row.m_szLabel));
        auto* pEdit = new CCmnLineEdit;
        pLabel->setBuddy(pEdit);
        pPanel->SetWhatsThis(pEdit, QString::fromLatin1(row.m_szKey));
        // Kept and exchanged while the LDS features are off, but not offered.
        if (row.m_fLds && !s_bLDSSpecificsEnabled) {
            pLabel->setEnabled(false);
            pEdit->setEnabled(false);
        }
        pGrid->addWidget(pLabel, nRow++, 0);
        pGrid->addWidget(pEdit, nRow++, 0);
        // Appended in table order; DoDataExchange's indexes rely on this order.
        rows.m_listLabels.append(pLabel);
        rows.m_listEdits.append(pEdit);
    }
    auto* pCheckBox = new CCmnCheckBox(strCheckBox);
    pPanel->SetWhatsThis(pCheckBox, QStringLiteral("IncludesChildren"));
    pGrid->addWidget(pCheckBox, nRow++, 0, 1, 2);
    pPanel->m_pLayout->addLayout(pGrid);
    // value(0) rather than at(0): on an empty list it returns a null pointer instead of reading
    // out of range.
    pPanel->m_pInitialFocusWidget = rows.m_listEdits.value(0);
    return pCheckBox;
}

// Every tag list is exchanged the same way, with the Trim flag and an empty string as the last
// argument.
bool ExchangeTags(CCmnDataExchange* pDX, QString& strValue, CCmnLineEdit* pEdit)
{
    return pDX->ExchangeLineEditText(strValue, pEdit, ECmnDataExchangeFlag::Trim, QString());
}

} // namespace

CIndiChronSettingsPanel::CIndiChronSettingsPanel(QString const& strHelpPage, CIndiChronSettings* pSettings,
                                                 QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pSettings(pSettings)
{
    m_strHelpPage = strHelpPage;
    // Eight rows, so indexes 0 to 7 in DoDataExchange; the two LDS rows are at 4 and 7.
    static SChronRow const aRows[] = {
        {"Events from families (as child):", "IncludesEventsFromFamiliesAsAChild", false},
        {"Events from families (as spouse):", "IncludesEventsFromFamiliesAsASpouse", false},
        {"Child events:", "IncludesChildEvents", false},
        {"Child attributes:", "IncludesChildAttributes", false},
        {"Child LDS ordinances:", "IncludesChildLdsIndividualOrdinances", true},
        {"Spouse events:", "IncludesSpouseEvents", false},
        {"Spouse attributes:", "IncludesSpouseAttributes", false},
        {"Spouse LDS ordinances:", "IncludesSpouseLdsIndividualOrdinances", true},
    };
    m_pIncludesChildrenCheckBox = BuildChronForm(
        this,
        QStringLiteral("Select the GEDCOM events and attributes you want to have displayed on the Individual "
                       "Chronology tab."),
        aRows, QStringLiteral("Always include names of children (even when no child events are included):"),
        m_rows);
}

bool CIndiChronSettingsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CIndiChronSettings& s = *m_pSettings;
    // The check box is exchanged between indexes 4 and 5, so when it fails, the three spouse lists
    // are not exchanged.
    QList<CCmnLineEdit*> const& e = m_rows.m_listEdits;
    if (!ExchangeTags(pDX, s.m_strIncludesEventsFromFamiliesAsAChild, e.at(0))
        || !ExchangeTags(pDX, s.m_strIncludesEventsFromFamiliesAsASpouse, e.at(1))
        || !ExchangeTags(pDX, s.m_strIncludesChildEvents, e.at(2))
        || !ExchangeTags(pDX, s.m_strIncludesChildAttributes, e.at(3))
        || !ExchangeTags(pDX, s.m_strIncludesChildLdsIndividualOrdinances, e.at(4))
        || !pDX->ExchangeCheck(s.m_bIncludesChildren, m_pIncludesChildrenCheckBox, QString())
        || !ExchangeTags(pDX, s.m_strIncludesSpouseEvents, e.at(5))
        || !ExchangeTags(pDX, s.m_strIncludesSpouseAttributes, e.at(6))
        || !ExchangeTags(pDX, s.m_strIncludesSpouseLdsIndividualOrdinances, e.at(7)))
        return false;
    return EndDataExchange(pDX);
}

CFamChronSettingsPanel::CFamChronSettingsPanel(QString const& strHelpPage, CFamChronSettings* pSettings,
                                               QVBoxLayout* pLayout, QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pSettings(pSettings)
{
    m_strHelpPage = strHelpPage;
    // Six rows, spouse lists first, so indexes 0 to 5 in DoDataExchange; the LDS rows are at 2 and
    // 5.
    static SChronRow const aRows[] = {
        {"Spouse events:", "IncludesSpouseEvents", false},
        {"Spouse attributes:", "IncludesSpouseAttributes", false},
        {"Spouse LDS ordinances:", "IncludesSpouseLdsIndividualOrdinances", true},
        {"Child events:", "IncludesChildEvents", false},
        {"Child attributes:", "IncludesChildAttributes", false},
        {"Child LDS ordinances:", "IncludesChildLdsIndividualOrdinances", true},
    };
    m_pIncludesChildrenCheckBox = BuildChronForm(
        this,
        QStringLiteral("Select the GEDCOM events and attributes you want to have displayed on the Family "
                       "Chronology tab."),
        aRows, QStringLiteral("Always include names of children (even when no child events are included)"), m_rows);
    // The stretch after the form takes spare height so the rows stay at the top; the individual
    // form adds none here.
    m_pLayout->addStretch(1);
}

bool CFamChronSettingsPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    CFamChronSettings& s = *m_pSettings;
    QList<CCmnLineEdit*> const& e = m_rows.m_listEdits;
    // Indexes 0 to 5 follow the table above, and the check box comes last, unlike in the
    // individual form.
    if (!ExchangeTags(pDX, s.m_strIncludesSpouseEvents, e.at(0))
        || !ExchangeTags(pDX, s.m_strIncludesSpouseAttributes, e.at(1))
        || !ExchangeTags(pDX, s.m_strIncludesSpouseLdsIndividualOrdinances, e.at(2))
        || !ExchangeTags(pDX, s.m_strIncludesChildEvents, e.at(3))
        || !ExchangeTags(pDX, s.m_strIncludesChildAttributes, e.at(4))
        || !ExchangeTags(pDX, s.m_strIncludesChildLdsIndividualOrdinances, e.at(5))
        || !pDX->ExchangeCheck(s.m_bIncludesChildren, m_pIncludesChildrenCheckBox, QString()))
        return false;
    return EndDataExchange(pDX);
}
