/*
 * Builds the first tab of an export dialog and moves its options to and from the record. The
 * constructor lays out a tagged-only check box and two checkable groups: one drops individuals
 * born on or after a date, the other privatises them. It also wires clicks so that paired check
 * boxes cannot both be on. DoDataExchange walks the widgets in a fixed order, exchanging each
 * group's check before its date so the date rule can follow it, and stops at the first date that
 * fails. On load it also decides whether the tagged-only box may be used.
 */
#include "app/export/ExportIndividualsTab.h"

#include "cmn/dates/CmnDateControls.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "ged/doc/Ged.h"
#include "ged/settings/ExportIndividualsOptions.h"

#include <QBoxLayout>
#include <QGridLayout>

namespace {

// The date a checked group needs; while the group is unchecked nothing about
// the date is reported and an unreadable text leaves it as it was.
bool ExchangeCutOffDate(CCmnDataExchange* pDX, bool fChecked, CCmnDate& date, CCmnLineEdit* pEdit)
{
    // The returned flag is what the caller uses to stop the whole exchange, so only a checked
    // group's date can end it.
    return pDX->ExchangeLineEditDate(date, pEdit,
                                     fChecked ? ECmnDataExchangeFlags(ECmnDataExchangeFlag::Required)
                                              : ECmnDataExchangeFlags(ECmnDataExchangeFlag::NoChecks),
                                     QString(), QString());
}

} // namespace

CExportIndividualsTab::CExportIndividualsTab(bool fTaggedOnlyAllowed, CExportIndividualsOptions* pOptions,
                                             CGed* pGed, QWidget* pParent)
    : CExportTab(pParent), m_fTaggedOnlyAllowed(fTaggedOnlyAllowed), m_pOptions(pOptions), m_pGed(pGed)
{
    m_strHelpPage = QStringLiteral("CExportIndividualsTab.html");

    // The box's enabled state is set in DoDataExchange on load, not here.
    m_pTaggedOnlyCheckBox = NewCheckBox(tr("Include tagged individuals only"), QStringLiteral("TaggedOnly"));
    m_pLayout->addWidget(m_pTaggedOnlyCheckBox);

    // Unlike the helpers in the other tabs, this one does not add the box to a layout; each caller
    // places it in its group.
    auto checkBox = [this](QString const& strText, char const* pszKey) {
        return NewCheckBox(strText, QLatin1String(pszKey));
    };
    // Fills the caller's label and edit pointers through the references and returns a row for the
    // group's layout; the edit shares the group's what's-this key.
    auto dateRow = [this](CCmnLabel*& pLabel, CCmnLineEdit*& pEdit, char const* pszKey) {
        pLabel = new CCmnLabel(tr("Date:"), this);
        pEdit = CmnCreateDateLineEdit(QString(), this);
        pLabel->setBuddy(pEdit);
        SetWhatsThis(pEdit, QLatin1String(pszKey));
        auto* pRow = new QHBoxLayout;
        pRow->addWidget(pLabel);
        pRow->addWidget(pEdit);
        pRow->addStretch(1);
        return pRow;
    };

    m_pExcludeGroupBox = new CCmnGroupBox(tr("Exclude all individuals born on or after"), this);
    // A checkable group box disables its contents while unchecked, so the date and the three boxes
    // below only take input when excluding is on.
    m_pExcludeGroupBox->setCheckable(true);
    SetWhatsThis(m_pExcludeGroupBox, QStringLiteral("ExcludeBornOnOrAfter"));
    auto* pExclude = new QVBoxLayout(m_pExcludeGroupBox);
    pExclude->addLayout(dateRow(m_pExcludeDateLabel, m_pExcludeDateLineEdit, "ExcludeBornOnOrAfter"));
    m_pExcludeWhenBirthDateUnknownCheckBox =
        checkBox(tr("Exclude if birth date unknown"), "ExcludeWhenBirthDateUnknown");
    m_pUseSmartBirthDateDetectionWhenExcludingCheckBox =
        checkBox(tr("Use smart birth date detection"), "UseSmartBirthDateDetectionWhenExcluding");
    m_pDoNotExcludeIfDeathKnownCheckBox =
        checkBox(tr("Do not exclude if date of death is known"), "DoNotExcludeIfDeathKnown");
    pExclude->addWidget(m_pExcludeWhenBirthDateUnknownCheckBox);
    pExclude->addWidget(m_pUseSmartBirthDateDetectionWhenExcludingCheckBox);
    pExclude->addWidget(m_pDoNotExcludeIfDeathKnownCheckBox);
    pExclude->addStretch(1);
    m_pLayout->addWidget(m_pExcludeGroupBox);

    m_pPrivatizeGroupBox = new CCmnGroupBox(tr("Privatize all individuals born on or after"), this);
    m_pPrivatizeGroupBox->setCheckable(true);
    SetWhatsThis(m_pPrivatizeGroupBox, QStringLiteral("PrivatizeBornOnOrAfter"));
    auto* pPrivatize = new QVBoxLayout(m_pPrivatizeGroupBox);
    pPrivatize->addLayout(dateRow(m_pPrivatizeDateLabel, m_pPrivatizeDateLineEdit, "PrivatizeBornOnOrAfter"));
    m_pPrivatizeWhenBirthDateUnknownCheckBox =
        checkBox(tr("Privatize if birth date unknown"), "PrivatizeWhenBirthDateUnknown");
    m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox =
        checkBox(tr("Use smart birth date detection"), "UseSmartBirthDateDetectionWhenPrivatizing");
    m_pDoNotPrivatizeIfDeathKnownCheckBox =
        checkBox(tr("Do not privatize if date of death is known"), "DoNotPrivatizeIfDeathKnown");
    pPrivatize->addWidget(m_pPrivatizeWhenBirthDateUnknownCheckBox);
    pPrivatize->addWidget(m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox);
    pPrivatize->addWidget(m_pDoNotPrivatizeIfDeathKnownCheckBox);
    // These four go into a two-by-two grid, each privatise choice beside the exclude choice it
    // conflicts with.
    m_pPrivatizeDescendantsCheckBox =
        checkBox(tr("When privatizing, privatize descendants too"), "WhenPrivatizingAlsoPrivatizeDescendants");
    m_pExcludeDescendantsCheckBox =
        checkBox(tr("When privatizing, exclude descendants"), "WhenPrivatizingAlsoExcludeDescendants");
    m_pPrivatizeSpousesCheckBox =
        checkBox(tr("When privatizing, privatize spouses too"), "WhenPrivatizingAlsoPrivatizeSpouses");
    m_pExcludeSpousesCheckBox =
        checkBox(tr("When privatizing, exclude spouses"), "WhenPrivatizingAlsoExcludeSpouses");
    auto* pGrid = new QGridLayout;
    pGrid->addWidget(m_pPrivatizeDescendantsCheckBox, 0, 0);
    pGrid->addWidget(m_pExcludeDescendantsCheckBox, 0, 1);
    pGrid->addWidget(m_pPrivatizeSpousesCheckBox, 1, 0);
    pGrid->addWidget(m_pExcludeSpousesCheckBox, 1, 1);
    pPrivatize->addLayout(pGrid);
    m_pPrivatizeMethodLabel = new CCmnLabel(tr("Show privatized names as:"), this);
    m_pPrivatizeMethodComboBox = new CCmnComboBox(this);
    // The option is exchanged by index with no flags, so the list position is the stored value: 0
    // is surname only and 5 is all forenames. Inserting an item mid-list would shift every stored
    // number after it.
    for (auto const& item : {std::make_pair("Surname only", "SURNAME"),
                             std::make_pair("Surname + first initial", "SURNAMEFIRSTINITIAL"),
                             std::make_pair("Surname + all initials", "SURNAMEALLINITIALS"),
                             std::make_pair("Surname + first forename", "SURNAMEFIRSTFORENAME"),
                             std::make_pair("Surname + first forename + initials", "SURNAMEFIRSTFORENAMEANDINITIALS"),
                             std::make_pair("Surname + all forenames", "SURNAMEALLFORENAMES")})
        m_pPrivatizeMethodComboBox->addItem(QLatin1String(item.first), QLatin1String(item.second));
    m_pPrivatizeMethodLabel->setBuddy(m_pPrivatizeMethodComboBox);
    SetWhatsThis(m_pPrivatizeMethodComboBox, QStringLiteral("PrivatizeMethod"));
    auto* pMethod = new QHBoxLayout;
    pMethod->addWidget(m_pPrivatizeMethodLabel);
    pMethod->addWidget(m_pPrivatizeMethodComboBox);
    pMethod->addStretch(1);
    pPrivatize->addLayout(pMethod);
    pPrivatize->addStretch(1);
    m_pLayout->addWidget(m_pPrivatizeGroupBox);
    m_pLayout->addStretch(1);

    // The clicked signal comes only from user clicks, not from setChecked, so the slots never set
    // each other off and loading values in DoDataExchange leaves the pairs as stored.
    connect(m_pPrivatizeDescendantsCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_WhenPrivatizingPrivatizeDescendants);
    connect(m_pExcludeDescendantsCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeDescendants);
    connect(m_pPrivatizeSpousesCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoPrivatizeSpouses);
    connect(m_pExcludeSpousesCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeSpouses);
    // Within each group, the unknown-birth-date box and smart detection also exclude each other;
    // the do-not-if-death-known boxes have no partner.
    connect(m_pExcludeWhenBirthDateUnknownCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_ExcludeWhenBirthDateUnknown);
    connect(m_pUseSmartBirthDateDetectionWhenExcludingCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenExcluding);
    connect(m_pPrivatizeWhenBirthDateUnknownCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_PrivatizeWhenBirthDateUnknown);
    connect(m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox, &QCheckBox::clicked, this,
            &CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenPrivatizing);

    FinalizeLayout();
}

bool CExportIndividualsTab::DoDataExchange(CCmnDataExchange* pDX)
{
    CExportIndividualsOptions& options = *m_pOptions;
    pDX->ExchangeCheck(options.m_bIncludeTaggedOnly, m_pTaggedOnlyCheckBox, QString());
    // The group check must come first: on save it fills m_bExcludeBornOnOrAfter, which then
    // decides whether the date is required. A checked group whose date field cannot be read fails
    // here, and the rest of the tab is not exchanged.
    pDX->ExchangeGroupBoxCheck(options.m_bExcludeBornOnOrAfter, m_pExcludeGroupBox, QString());
    if (!ExchangeCutOffDate(pDX, options.m_bExcludeBornOnOrAfter, options.m_dateExcludeBornOnOrAfter,
                            m_pExcludeDateLineEdit))
        return false;
    pDX->ExchangeCheck(options.m_bExcludeWhenBirthDateUnknown, m_pExcludeWhenBirthDateUnknownCheckBox, QString());
    pDX->ExchangeCheck(options.m_bUseSmartBirthDateDetectionWhenExcluding,
                       m_pUseSmartBirthDateDetectionWhenExcludingCheckBox, QString());
    pDX->ExchangeCheck(options.m_bDoNotExcludeIfDeathKnown, m_pDoNotExcludeIfDeathKnownCheckBox, QString());
    // Same order for privatising; a failure here returns after the tagged-only and exclude options
    // have already been exchanged.
    pDX->ExchangeGroupBoxCheck(options.m_bPrivatizeBornOnOrAfter, m_pPrivatizeGroupBox, QString());
    if (!ExchangeCutOffDate(pDX, options.m_bPrivatizeBornOnOrAfter, options.m_datePrivatizeBornOnOrAfter,
                            m_pPrivatizeDateLineEdit))
        return false;
    pDX->ExchangeCheck(options.m_bPrivatizeWhenBirthDateUnknown, m_pPrivatizeWhenBirthDateUnknownCheckBox, QString());
    pDX->ExchangeCheck(options.m_bUseSmartBirthDateDetectionWhenPrivatizing,
                       m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox, QString());
    pDX->ExchangeCheck(options.m_bDoNotPrivatizeIfDeathKnown, m_pDoNotPrivatizeIfDeathKnownCheckBox, QString());
    pDX->ExchangeComboBoxIndex(options.m_nPrivatizeMethod, m_pPrivatizeMethodComboBox, ECmnDataExchangeFlags(),
                               QString());
    pDX->ExchangeCheck(options.m_bPrivatizeDescendants, m_pPrivatizeDescendantsCheckBox, QString());
    pDX->ExchangeCheck(options.m_bExcludeDescendants, m_pExcludeDescendantsCheckBox, QString());
    pDX->ExchangeCheck(options.m_bPrivatizeSpouses, m_pPrivatizeSpousesCheckBox, QString());
    pDX->ExchangeCheck(options.m_bExcludeSpouses, m_pExcludeSpousesCheckBox, QString());
    // Only on load, so the enabled state follows the current document each time values are shown:
    // it needs the constructor's permission, a non-null m_pGed and HasTaggedRecords returning
    // true.
    if (!pDX->m_bSaveAndValidate)
        m_pTaggedOnlyCheckBox->setEnabled(m_fTaggedOnlyAllowed && m_pGed && m_pGed->HasTaggedRecords());
    return EndDataExchange(pDX);
}

// Runs on either click direction, so unchecking this box also clears its partner; both may end up
// off, but never both on.
void CExportIndividualsTab::Slot_clicked_WhenPrivatizingPrivatizeDescendants(bool)
{
    m_pExcludeDescendantsCheckBox->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeDescendants(bool)
{
    m_pPrivatizeDescendantsCheckBox->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoPrivatizeSpouses(bool)
{
    m_pExcludeSpousesCheckBox->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_WhenPrivatizingAlsoExcludeSpouses(bool)
{
    m_pPrivatizeSpousesCheckBox->setChecked(false);
}

// Same rule for the exclude group's birth-date pair: a click on either box clears the other,
// whatever state the clicked box ends in.
void CExportIndividualsTab::Slot_clicked_ExcludeWhenBirthDateUnknown(bool)
{
    m_pUseSmartBirthDateDetectionWhenExcludingCheckBox->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenExcluding(bool)
{
    m_pExcludeWhenBirthDateUnknownCheckBox->setChecked(false);
}

// The privatise group's birth-date pair, kept apart the same way as the exclude group's.
void CExportIndividualsTab::Slot_clicked_PrivatizeWhenBirthDateUnknown(bool)
{
    m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox->setChecked(false);
}

void CExportIndividualsTab::Slot_clicked_UseSmartBirthDateDetectionWhenPrivatizing(bool)
{
    m_pPrivatizeWhenBirthDateUnknownCheckBox->setChecked(false);
}
