/*
 * Tests single preference panels and tabs outside the dialog. Each test builds a panel on a
 * settings object inside a `CPanelHost`, or builds a tab and calls `CreateTabLayout`. It then runs
 * `PrefsLoad`, edits widgets found by member or by label through `PrefsBuddyOf`, runs `PrefsSave`,
 * and inspects the object. Data-driven cases trace how stored values are clamped, reformatted,
 * trimmed or replaced by defaults in a load-save round trip, and how combo indices map to enum
 * values. `init` clears the LDS flag and the help-text hash so values set by one test are not seen
 * by the next.
 */
#include "app/prefs/FootnoteStylesPanel.h"
#include "app/prefs/IndiChronSettingsPanel.h"
#include "app/prefs/MiscColorsPanel.h"
#include "app/prefs/MiscSettingsTab.h"
#include "app/prefs/MiscStylesPanel.h"
#include "app/prefs/OptionComboBoxes.h"
#include "app/prefs/RefsStylesPanel.h"
#include "app/prefs/SystemSettingsTab.h"
#include "app/support/PrefsTestSupport.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/settings/FamChronSettings.h"
#include "ged/settings/FootnoteStyles.h"
#include "ged/settings/IndiChronSettings.h"
#include "ged/settings/MiscColors.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/MiscStyles.h"
#include "ged/settings/RefsStyles.h"
#include "ged/settings/SystemSettings.h"

#include <QtTest>

namespace {

// The width members of the general styles, by the label of their box.
struct SWidth
{
    char const* m_szLabel;
    // A pointer to member, applied with `.*` so one test body can read and write whichever width a
    // data row names.
    QString CMiscStyles::*m_pMember;
};

// Indexed by the `nWidth` column of `miscStylesWidths_data`, so entry order matters: 0 is the
// centred page width and 1 the gallery width.
const SWidth s_aWidths[] = {
    {"Centered page width (0 for full width):", &CMiscStyles::m_strCentredPageWidth},
    {"Gallery photo width:", &CMiscStyles::m_strGalleryThumbnailWidth},
    {"Small thumbnail photo width:", &CMiscStyles::m_strGalleryLinkedMultimediaItemsThumbnailWidth},
    {"Multimedia item details thumbnail width:", &CMiscStyles::m_strMultimediaItemDetailsThumbnailWidth},
    {"Overview tab child photo width:", &CMiscStyles::m_strDetailsTabChildPhotoWidth},
};

// Collects the shown text of each item in order; an empty box gives an empty list.
QStringList ItemTexts(QComboBox const* pBox)
{
    QStringList list;
    for (int i = 0; i < pBox->count(); ++i)
        list << pBox->itemText(i);
    return list;
}

// Collects each item's data as a string, which is the keyword the box stands for, as opposed to
// its shown text.
QStringList ItemKeywords(QComboBox const* pBox)
{
    QStringList list;
    for (int i = 0; i < pBox->count(); ++i)
        list << pBox->itemData(i).toString();
    return list;
}

} // namespace

class TestPrefsPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void miscStylesWidths_data();
    void miscStylesWidths();
    void miscStylesWidthsIgnoreLocale();
    void miscStylesDateFormat_data();
    void miscStylesDateFormat();
    void miscStylesTexts();
    void hostileBaseFontRejected_data();
    void hostileBaseFontRejected();

    void miscSettingsExtents_data();
    void miscSettingsExtents();
    void miscSettingsTextsAndChoices();

    void systemTabPersistTags_data();
    void systemTabPersistTags();

    void refsStylesKindWords_data();
    void refsStylesKindWords();
    void refsStylesRoundTrip();
    void miscColorsRoundTrip();

    void chronologyLdsRows_data();
    void chronologyLdsRows();
    void chronologyListsTrimmed();

    void footnoteStylesGroupsApart();
    void optionComboBoxes();
};

void TestPrefsPanels::initTestCase()
{
    SetUpDialogsTest();
}

void TestPrefsPanels::init()
{
    s_bLDSSpecificsEnabled = false;
    // Help definitions are inserted by some tests, so they are cleared here.
    s_hashWhatsThisDefs.clear();
}

void TestPrefsPanels::miscStylesWidths_data()
{
    QTest::addColumn<int>("nWidth");
    QTest::addColumn<QString>("strStored");
    QTest::addColumn<QString>("strSaved");

    // Worked rows: the centred width keeps whole ems ("80.0em" becomes "80em"), keeps 0 for full
    // width and caps at 200. The other widths use one decimal, a 0.1 minimum and a cap of 100, so
    // "4.56em" becomes "4.6em" and "" becomes "0.1em".
    QTest::newRow("centred page width of a fresh store") << 0 << "80.0em" << "80em";
    QTest::newRow("centred page width 0 keeps full width") << 0 << "0em" << "0em";
    QTest::newRow("centred page width above 200") << 0 << "450em" << "200em";
    // The number is kept while the unit becomes em: "12px" is saved as "12.0em".
    QTest::newRow("gallery width in px read as a number") << 1 << "12px" << "12.0em";
    QTest::newRow("gallery width 0 raised to the minimum") << 1 << "0em" << "0.1em";
    QTest::newRow("gallery width above 100") << 1 << "250em" << "100.0em";
    QTest::newRow("gallery width empty") << 1 << "" << "0.1em";
    QTest::newRow("small thumbnail with two decimals") << 2 << "4.56em" << "4.6em";
    QTest::newRow("multimedia details of a fresh store") << 3 << "7em" << "7.0em";
    QTest::newRow("child photo width unchanged") << 4 << "10.5em" << "10.5em";
}

void TestPrefsPanels::miscStylesWidths()
{
    QFETCH(int, nWidth);
    QFETCH(QString, strStored);
    QFETCH(QString, strSaved);
    SWidth const& width = s_aWidths[nWidth];

    CMiscStyles styles;
    styles.*width.m_pMember = strStored;
    CPanelHost host;
    CMiscStylesPanel panel(QStringLiteral("General.html"), &styles, host.m_pLayout, &host);
    // Load followed by save with no edits, so only the panel's normalisation shows in the result.
    QVERIFY(PrefsLoad(panel));
    QVERIFY(PrefsSave(panel));
    QCOMPARE(styles.*width.m_pMember, strSaved);
}

void TestPrefsPanels::miscStylesWidthsIgnoreLocale()
{
    // A decimal comma would make the width useless in the style sheet.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // With German as the default locale, the saved width must still use a dot ("12.5em", not
    // "12,5em"), and the untouched centred width must too.
    CMiscStyles styles;
    styles.m_strGalleryThumbnailWidth = QStringLiteral("12.5em");
    {
        CPanelHost host;
        CMiscStylesPanel panel(QStringLiteral("General.html"), &styles, host.m_pLayout, &host);
        QVERIFY(PrefsLoad(panel));
        QVERIFY(PrefsSave(panel));
    }
    // The C locale is restored before the comparisons, so a failing `QCOMPARE` cannot leave German
    // in place for later tests.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(styles.m_strGalleryThumbnailWidth, QStringLiteral("12.5em"));
    QCOMPARE(styles.m_strCentredPageWidth, QStringLiteral("80em"));
}

void TestPrefsPanels::miscStylesDateFormat_data()
{
    QTest::addColumn<QString>("strStored");
    QTest::addColumn<QString>("strSaved");

    // The fallback rows compare against this default, so it is first checked to be a listed output
    // format.
    const QString strDefault = CMiscStyles().m_strDateFormat;
    QVERIFY(CCmnDate::OutputFormats().contains(strDefault));
    QTest::newRow("listed pattern") << "[[dd/]mmm/]yyyy" << "[[dd/]mmm/]yyyy";
    // Matching is case-sensitive: `MMM` is listed in its own right, while the all-capital row
    // below falls back to the default.
    QTest::newRow("listed pattern with capital month") << "[[dd/]MMM/]yyyy" << "[[dd/]MMM/]yyyy";
    QTest::newRow("unknown pattern takes the default") << "yyyy.mm.dd" << strDefault;
    QTest::newRow("pattern differing in case takes the default") << "[[DD/]MM/]YYYY" << strDefault;
    QTest::newRow("empty pattern takes the default") << "" << strDefault;
}

void TestPrefsPanels::miscStylesDateFormat()
{
    QFETCH(QString, strStored);
    QFETCH(QString, strSaved);

    CMiscStyles styles;
    styles.m_strDateFormat = strStored;
    CPanelHost host;
    CMiscStylesPanel panel(QStringLiteral("General.html"), &styles, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));
    // After load the combo always has a selection, even for an unknown or empty pattern.
    QVERIFY(panel.m_pDateFormatComboBox->currentIndex() >= 0);
    QVERIFY(PrefsSave(panel));
    QCOMPARE(styles.m_strDateFormat, strSaved);
}

void TestPrefsPanels::miscStylesTexts()
{
    CMiscStyles styles;
    // A stored 12 comes back as 8 after save.
    styles.m_nGalleryColumns = 12;
    CPanelHost host;
    CMiscStylesPanel panel(QStringLiteral("General.html"), &styles, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));

    // Each box is found through its label's buddy. The saved texts are trimmed, a cleared term is
    // saved empty rather than defaulted, and the untouched forename formatting stays 0.
    PrefsBuddyOf<QLineEdit>(&host, QStringLiteral("Forename term (Title Case), singular:"))
        ->setText(QStringLiteral("  Given name  "));
    PrefsBuddyOf<QLineEdit>(&host, QStringLiteral("Surname term (Title Case), plural:"))->clear();
    PrefsBuddyOf<QLineEdit>(&host, QStringLiteral("Base font:"))->setText(QStringLiteral(" 11pt Georgia, serif "));
    PrefsBuddyOf<QComboBox>(&host, QStringLiteral("Place name formatting:"))->setCurrentIndex(1);
    PrefsBuddyOf<QComboBox>(&host, QStringLiteral("Surname formatting:"))->setCurrentIndex(3);
    QVERIFY(PrefsSave(panel));

    QCOMPARE(styles.m_strForenameSingular, QStringLiteral("Given name"));
    QCOMPARE(styles.m_strSurnamePlural, QString());
    QCOMPARE(styles.m_strBaseFont, QStringLiteral("11pt Georgia, serif"));
    QCOMPARE(styles.m_nPlaceNameCaseConversion, 1);
    QCOMPARE(styles.m_nSurnameCaseConversion, 3);
    QCOMPARE(styles.m_nForenameCaseConversion, 0);
    QCOMPARE(styles.m_nGalleryColumns, 8);
}

void TestPrefsPanels::hostileBaseFontRejected_data()
{
    QTest::addColumn<QString>("strFont");
    QTest::addColumn<bool>("fAccepted");

    // Text that ends the rule or the style element, or that holds either kind of quote, is
    // refused; plain family names and an empty box are accepted.
    QTest::newRow("ends the rule") << "10pt Verdana} body {display:none" << false;
    QTest::newRow("ends the style element") << "10pt Verdana</style><script>x()</script>" << false;
    QTest::newRow("double quote") << "10pt \"Times New Roman\"" << false;
    QTest::newRow("single quote") << "10pt 'Times New Roman'" << false;
    QTest::newRow("plain family names") << "10pt Times New Roman, serif" << true;
    QTest::newRow("empty") << "" << true;
}

void TestPrefsPanels::hostileBaseFontRejected()
{
    QFETCH(QString, strFont);
    QFETCH(bool, fAccepted);

    // The hooks record the warning that a refused save shows.
    CFakeModalHooks hooks;
    CMiscStyles styles;
    const QString strBefore = styles.m_strBaseFont;
    CPanelHost host;
    CMiscStylesPanel panel(QStringLiteral("General.html"), &styles, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));
    panel.m_pBaseFontEdit->setText(strFont);

    // `PrefsSave` returns false on refusal, and the settings keep their earlier font.
    QCOMPARE(PrefsSave(panel), fAccepted);
    if (fAccepted) {
        QCOMPARE(styles.m_strBaseFont, strFont);
        QVERIFY(hooks.m_listShown.isEmpty());
    } else {
        QCOMPARE(styles.m_strBaseFont, strBefore);
        QCOMPARE(hooks.m_listShown.size(), 1);
        QCOMPARE(hooks.m_listShown.at(0).eIcon, QMessageBox::Warning);
        QVERIFY(hooks.m_listShown.at(0).strText.contains(QStringLiteral("'Base font' box")));
        // The text stays for the user to correct.
        QCOMPARE(panel.m_pBaseFontEdit->text(), strFont);
    }
}

void TestPrefsPanels::miscSettingsExtents_data()
{
    QTest::addColumn<int>("nStored");
    QTest::addColumn<int>("nSaved");

    // Both thumbnail extents are clamped to 0..2000: 5000 becomes 2000 and -5 becomes 0.
    QTest::newRow("default") << 100 << 100;
    QTest::newRow("no shrinking") << 0 << 0;
    QTest::newRow("above the largest") << 5000 << 2000;
    QTest::newRow("below zero") << -5 << 0;
}

void TestPrefsPanels::miscSettingsExtents()
{
    QFETCH(int, nStored);
    QFETCH(int, nSaved);

    CMiscSettings settings;
    settings.m_nSmallThumbnailPixelExtent = nStored;
    settings.m_nLargeThumbnailPixelExtent = nStored;
    // A tab needs `CreateTabLayout` before `PrefsLoad` can exchange its widgets.
    CMiscSettingsTab tab(&settings, nullptr);
    tab.CreateTabLayout();
    QVERIFY(PrefsLoad(tab));
    QVERIFY(PrefsSave(tab));
    QCOMPARE(settings.m_nSmallThumbnailPixelExtent, nSaved);
    QCOMPARE(settings.m_nLargeThumbnailPixelExtent, nSaved);
}

void TestPrefsPanels::miscSettingsTextsAndChoices()
{
    // The help key is the page and anchor joined by a colon; both thumbnail spin boxes show the
    // same definition.
    const QString strHelp = QStringLiteral("CMiscPreferencesTab.html:ThumbnailResizeExtents");
    s_hashWhatsThisDefs.insert(strHelp, QStringLiteral("How far thumbnails are shrunk"));

    CMiscSettings settings;
    settings.m_eRecordNameLifeSpan = ELifeSpanStyle::FULL;
    CMiscSettingsTab tab(&settings, nullptr);
    tab.CreateTabLayout();
    QVERIFY(PrefsLoad(tab));
    QCOMPARE(tab.m_pRecordNameLifeSpanComboBox->currentText(),
             QStringLiteral("Full Life Span (b. <date> d. <date>)"));
    QVERIFY(tab.m_pSmallThumbnailSpinBox->whatsThis().contains(QStringLiteral("How far thumbnails are shrunk")));
    QCOMPARE(tab.m_pLargeThumbnailSpinBox->whatsThis(), tab.m_pSmallThumbnailSpinBox->whatsThis());

    // A cleared edit is saved empty and the alternate events are trimmed. Untouched fields keep
    // their values: family start events keep "MARB,MARL,MARC,ENGA", and the record name life span
    // stays FULL.
    tab.m_pLifeStartAlternateEventsEdit->clear();
    tab.m_pLifeEndAlternateEventsEdit->setText(QStringLiteral("  BURI, CREM  "));
    // Index 4 of the life-span combo is `DEATHYEAR`.
    tab.m_pIndexTargetLifeSpanComboBox->setCurrentIndex(4);
    tab.m_pEnableLdsSpecificsCheckBox->setChecked(true);
    tab.m_pHierarchicalPlaceNamesCheckBox->setChecked(false);
    QVERIFY(PrefsSave(tab));

    QCOMPARE(settings.m_strLifeStartAlternateEvents, QString());
    QCOMPARE(settings.m_strLifeEndAlternateEvents, QStringLiteral("BURI, CREM"));
    QCOMPARE(settings.m_strFamilyStartAlternateEvents, QStringLiteral("MARB,MARL,MARC,ENGA"));
    QCOMPARE(settings.m_eIndexTargetLifeSpan, ELifeSpanStyle::DEATHYEAR);
    QCOMPARE(settings.m_eRecordNameLifeSpan, ELifeSpanStyle::FULL);
    QVERIFY(settings.m_bEnableLdsSpecifics);
    QVERIFY(!settings.m_bIncludeHierarchicalPlaceNameIndexEntries);
    // This box is never touched, so it keeps its true value.
    QVERIFY(settings.m_bDisplayFullPersonalNameStructures);
}

void TestPrefsPanels::systemTabPersistTags_data()
{
    QTest::addColumn<int>("nStored");
    QTest::addColumn<QString>("strShown");
    QTest::addColumn<int>("nChosen");
    QTest::addColumn<int>("nSaved");

    // Stored values 0, 1 and 2 show as None, the settings store and sidecar files. An `nChosen` of
    // -1 leaves the box as loaded, and a stored 7 or -1 is shown and saved as 2.
    QTest::newRow("first start shows sidecar files") << 2 << "Sidecar Files" << -1 << 2;
    QTest::newRow("choosing none") << 2 << "Sidecar Files" << 0 << 0;
    QTest::newRow("choosing the settings store") << 0 << "None" << 1 << 1;
    QTest::newRow("a value naming no store shows the default") << 7 << "Sidecar Files" << -1 << 2;
    QTest::newRow("a negative value shows the default") << -1 << "Sidecar Files" << -1 << 2;
}

void TestPrefsPanels::systemTabPersistTags()
{
    QFETCH(int, nStored);
    QFETCH(QString, strShown);
    QFETCH(int, nChosen);
    QFETCH(int, nSaved);

    // Both help keys use this tab's page, including the key for the framework's date-format row.
    const QString strHelp = QStringLiteral("CSystemSettingsTab.html:");
    s_hashWhatsThisDefs.insert(strHelp + QStringLiteral("PersistTags"), QStringLiteral("Where tags are kept"));
    s_hashWhatsThisDefs.insert(strHelp + QStringLiteral("DateFormat"), QStringLiteral("How dates are typed"));

    CSystemSettings value;
    value.m_nPersistTags = nStored;
    CCmnSystemSettings framework;
    // Starts at millimetres; choosing index 0 must save Inches, which shows the framework rows
    // still take part in the save.
    framework.m_nMeasurementUnits = CCmnSystemSettings::Millimeters;
    CSystemSettingsTab tab(&value, &framework, nullptr);
    tab.CreateTabLayout();
    QVERIFY(PrefsLoad(tab));
    QCOMPARE(tab.m_pPersistTagsComboBox->currentText(), strShown);
    // The "Store tags:" label's buddy must be the persist-tags combo itself.
    QCOMPARE(PrefsBuddyOf<QComboBox>(&tab, QStringLiteral("Store tags:")), tab.m_pPersistTagsComboBox);
    // The framework's rows take their help from this tab's page too.
    QVERIFY(tab.m_pPersistTagsComboBox->whatsThis().contains(QStringLiteral("Where tags are kept")));
    QVERIFY(tab.m_pDateFormatComboBox->whatsThis().contains(QStringLiteral("How dates are typed")));

    if (nChosen >= 0)
        tab.m_pPersistTagsComboBox->setCurrentIndex(nChosen);
    tab.m_pMeasurementUnitComboBox->setCurrentIndex(0);
    QVERIFY(PrefsSave(tab));
    QCOMPARE(value.m_nPersistTags, nSaved);
    // The framework's own rows are still exchanged.
    QCOMPARE(framework.m_nMeasurementUnits, int(CCmnSystemSettings::Inches));
}

void TestPrefsPanels::refsStylesKindWords_data()
{
    QTest::addColumn<int>("nKind");
    QTest::addColumn<QString>("strRecordLabel");
    QTest::addColumn<QString>("strNestedLabel");

    // Kinds 0, 1 and 2 name notes, multimedia and citations; any other value, such as 7, falls
    // back to the notes wording.
    QTest::newRow("notes") << 0 << "Record level notes:" << "Notes nested within footnotes:";
    QTest::newRow("multimedia") << 1 << "Record level multimedia:" << "Multimedia nested within footnotes:";
    QTest::newRow("citations") << 2 << "Record level citations:" << "Citations nested within footnotes:";
    QTest::newRow("any other kind reads as notes") << 7 << "Record level notes:" << "Notes nested within footnotes:";
}

void TestPrefsPanels::refsStylesKindWords()
{
    QFETCH(int, nKind);
    QFETCH(QString, strRecordLabel);
    QFETCH(QString, strNestedLabel);

    CRefsStyles styles;
    CPanelHost host;
    CRefsStylesPanel panel(QStringLiteral("Notes.html"), &styles, nKind, host.m_pLayout, &host);
    QCOMPARE(panel.m_pRecordLevelLabel->text(), strRecordLabel);
    QCOMPARE(panel.m_pFootnoteLevelLabel->text(), strNestedLabel);
    // The nested-footnotes label is the buddy of the footnote-level combo.
    QCOMPARE(PrefsBuddyOf<QComboBox>(&host, strNestedLabel), panel.m_pFootnoteLevelComboBox);
}

void TestPrefsPanels::refsStylesRoundTrip()
{
    CRefsStyles styles;
    // Citation defaults load as record level footnotes, lower-case roman numbering and an
    // unchecked indirect-records box.
    styles.SetDefaultsForKind(CRefsStyles::KindCitations);
    CPanelHost host;
    CRefsStylesPanel panel(QStringLiteral("Citations.html"), &styles, CRefsStyles::KindCitations, host.m_pLayout,
                           &host);
    QVERIFY(PrefsLoad(panel));
    QCOMPARE(panel.m_pRecordLevelComboBox->currentText(), QStringLiteral("Show As Footnotes"));
    QCOMPARE(panel.m_pNumberingComboBox->currentText(), QStringLiteral("i, ii, iii, ..."));
    QVERIFY(!panel.m_pEmbedIndirectRecordsCheckBox->isChecked());

    // Field index 1 is `SHOWEMBEDDED`, footnote index 0 is `NOTSHOWN`, and numbering index 4 is
    // `ALPHABETICUPPER`. The record level is untouched and stays footnotes.
    panel.m_pFieldLevelComboBox->setCurrentIndex(1);
    panel.m_pFootnoteLevelComboBox->setCurrentIndex(0);
    panel.m_pNumberingComboBox->setCurrentIndex(4);
    panel.m_pEmbedIndirectRecordLinksCheckBox->setChecked(false);
    panel.m_pReferenceColorButton->SetValue(QColor(Qt::blue));
    QVERIFY(PrefsSave(panel));

    QCOMPARE(styles.m_eRecordLevel, ERefsDisplayMode::SHOWASFOOTNOTES);
    QCOMPARE(styles.m_eFieldLevel, ERefsDisplayMode::SHOWEMBEDDED);
    QCOMPARE(styles.m_eFootnoteLevel, ERefsDisplayMode::NOTSHOWN);
    QCOMPARE(styles.m_eFootnoteNumbering, ENumbering::ALPHABETICUPPER);
    QVERIFY(!styles.m_bEmbedIndirectRecords);
    QVERIFY(!styles.m_bEmbedIndirectRecordLinks);
    QCOMPARE(styles.m_colorReference, QColor(Qt::blue));
}

void TestPrefsPanels::miscColorsRoundTrip()
{
    CMiscColors colors;
    CPanelHost host;
    CMiscColorsPanel panel(QStringLiteral("LinkColors.html"), &colors, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));
    // The defaults load with gray for visited links. Only hover is changed, so normal stays navy
    // and active stays yellow after save.
    QCOMPARE(panel.m_pLinkVisitedButton->m_value, QColor(QStringLiteral("gray")));
    QCOMPARE(PrefsBuddyOf<CCmnColorButton>(&host, QStringLiteral("Link, hover:")), panel.m_pLinkHoverButton);

    panel.m_pLinkHoverButton->SetValue(QColor(QStringLiteral("purple")));
    QVERIFY(PrefsSave(panel));
    QCOMPARE(colors.m_colorLinkHover, QColor(QStringLiteral("purple")));
    QCOMPARE(colors.m_colorLinkNormal, QColor(QStringLiteral("navy")));
    QCOMPARE(colors.m_colorLinkActive, QColor(QStringLiteral("yellow")));
}

void TestPrefsPanels::chronologyLdsRows_data()
{
    QTest::addColumn<bool>("fLdsEnabled");
    QTest::newRow("LDS features off") << false;
    QTest::newRow("LDS features on") << true;
}

void TestPrefsPanels::chronologyLdsRows()
{
    QFETCH(bool, fLdsEnabled);
    // The global flag is set before the panels are built so their LDS rows reflect it.
    s_bLDSSpecificsEnabled = fLdsEnabled;

    CIndiChronSettings indi;
    indi.m_strIncludesSpouseLdsIndividualOrdinances = QStringLiteral("SLGC");
    CFamChronSettings fam;
    fam.m_strIncludesChildLdsIndividualOrdinances = QStringLiteral("BAPL");
    CPanelHost host;
    CIndiChronSettingsPanel indiPanel(QStringLiteral("Indi.html"), &indi, host.m_pLayout, &host);
    CFamChronSettingsPanel famPanel(QStringLiteral("Fam.html"), &fam, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(indiPanel));
    QVERIFY(PrefsLoad(famPanel));

    // Both panels share one host, so every label with either LDS text is checked. Each such label
    // and its buddy are enabled only when LDS is on, while "Child events:" is always enabled.
    for (QString const& strLabel : {QStringLiteral("Child LDS ordinances:"), QStringLiteral("Spouse LDS ordinances:")})
        for (QLabel* pLabel : host.findChildren<QLabel*>())
            if (pLabel->text() == strLabel) {
                QCOMPARE(pLabel->isEnabled(), fLdsEnabled);
                QCOMPARE(pLabel->buddy()->isEnabled(), fLdsEnabled);
            }
    QCOMPARE(PrefsBuddyOf<QLineEdit>(&host, QStringLiteral("Child events:"))->isEnabled(), true);

    // With LDS off, the disabled rows still save their stored ordinance lists unchanged.
    QVERIFY(PrefsSave(indiPanel));
    QVERIFY(PrefsSave(famPanel));
    QCOMPARE(indi.m_strIncludesSpouseLdsIndividualOrdinances, QStringLiteral("SLGC"));
    QCOMPARE(fam.m_strIncludesChildLdsIndividualOrdinances, QStringLiteral("BAPL"));
}

void TestPrefsPanels::chronologyListsTrimmed()
{
    CIndiChronSettings indi;
    CFamChronSettings fam;
    // Each panel gets its own host so that a label lookup finds that panel's box only.
    CPanelHost indiHost;
    CPanelHost famHost;
    CIndiChronSettingsPanel indiPanel(QStringLiteral("Indi.html"), &indi, indiHost.m_pLayout, &indiHost);
    CFamChronSettingsPanel famPanel(QStringLiteral("Fam.html"), &fam, famHost.m_pLayout, &famHost);
    QVERIFY(PrefsLoad(indiPanel));
    QVERIFY(PrefsLoad(famPanel));
    QCOMPARE(PrefsBuddyOf<QLineEdit>(&indiHost, QStringLiteral("Events from families (as child):"))->text(),
             CIndiChronSettings::DefaultFamilyEvents());
    // The individual panel's include-children text ends with a colon; the family panel's does not.
    QVERIFY(indiPanel.m_pIncludesChildrenCheckBox->text().endsWith(QLatin1Char(':')));
    QVERIFY(!famPanel.m_pIncludesChildrenCheckBox->text().endsWith(QLatin1Char(':')));

    // The child events are trimmed and a cleared box is saved empty. Untouched lists keep their
    // defaults, and the family panel's include-children box stays checked.
    PrefsBuddyOf<QLineEdit>(&indiHost, QStringLiteral("Child events:"))->setText(QStringLiteral("  BIRT, DEAT  "));
    PrefsBuddyOf<QLineEdit>(&famHost, QStringLiteral("Spouse attributes:"))->clear();
    indiPanel.m_pIncludesChildrenCheckBox->setChecked(false);
    QVERIFY(PrefsSave(indiPanel));
    QVERIFY(PrefsSave(famPanel));
    QCOMPARE(indi.m_strIncludesChildEvents, QStringLiteral("BIRT, DEAT"));
    QCOMPARE(indi.m_strIncludesSpouseEvents, CIndiChronSettings::DefaultIndividualEvents());
    QVERIFY(!indi.m_bIncludesChildren);
    QCOMPARE(fam.m_strIncludesSpouseAttributes, QString());
    QCOMPARE(fam.m_strIncludesChildAttributes, CIndiChronSettings::DefaultIndividualAttributes());
    QVERIFY(fam.m_bIncludesChildren);
}

void TestPrefsPanels::footnoteStylesGroupsApart()
{
    CFootnoteStyles styles;
    CPanelHost host;
    // This panel takes no help-page argument and uses its own fixed page.
    CFootnoteStylesPanel panel(&styles, host.m_pLayout, &host);
    QCOMPARE(panel.m_strHelpPage, QStringLiteral("CFootnoteStylesPanel.html"));
    QVERIFY(PrefsLoad(panel));
    // Defaults load as "a, b, c" numbering for multimedia and green for citations.
    QCOMPARE(panel.m_multimedia.m_pNumberingComboBox->currentText(), QStringLiteral("a, b, c, ..."));
    QCOMPARE(panel.m_citations.m_pColorButton->m_value, QColor(QStringLiteral("green")));

    // Each edit touches one group. The save must change only that group: citations get upper-case
    // letters, notes keep `ARABIC`, multimedia keeps lower-case letters, and only multimedia
    // becomes tabular.
    panel.m_citations.m_pNumberingComboBox->setCurrentIndex(4);
    panel.m_multimedia.m_pTabularCheckBox->setChecked(true);
    panel.m_notes.m_pColorButton->SetValue(QColor(QStringLiteral("red")));
    QVERIFY(PrefsSave(panel));

    QCOMPARE(styles.m_eCitationNumbering, ENumbering::ALPHABETICUPPER);
    QCOMPARE(styles.m_eNoteNumbering, ENumbering::ARABIC);
    QCOMPARE(styles.m_eMultimediaNumbering, ENumbering::ALPHABETICLOWER);
    QVERIFY(styles.m_bUseTabularMultimediaLinkFootnotes);
    QVERIFY(!styles.m_bUseTabularNoteStructureFootnotes);
    QVERIFY(!styles.m_bUseTabularSourceCitationFootnotes);
    QCOMPARE(styles.m_colorNoteStructureFootnoteReference, QColor(QStringLiteral("red")));
    QCOMPARE(styles.m_colorSourceCitationFootnoteReference, QColor(QStringLiteral("green")));
    QCOMPARE(styles.m_colorMultimediaLinkFootnoteReference, QColor(QStringLiteral("maroon")));
}

void TestPrefsPanels::optionComboBoxes()
{
    // With and without the name prefix, the boxes hold the same keywords, and the item index
    // equals the enum value; only the shown texts differ, as in "None" versus "Name Only".
    QScopedPointer<CCmnComboBox> pWith(GedCreateNameLifeSpanComboBox(true, nullptr));
    QScopedPointer<CCmnComboBox> pWithout(GedCreateNameLifeSpanComboBox(false, nullptr));
    QCOMPARE(ItemKeywords(pWith.data()), ItemKeywords(pWithout.data()));
    QCOMPARE(pWith->itemText(int(ELifeSpanStyle::FULL)), QStringLiteral("Name + Full Life Span (b. <date> d. <date>)"));
    QCOMPARE(pWithout->itemText(int(ELifeSpanStyle::NONE)), QStringLiteral("None"));
    QCOMPARE(pWith->itemText(int(ELifeSpanStyle::NONE)), QStringLiteral("Name Only"));

    QScopedPointer<CCmnComboBox> pNumbering(GedCreateFootnoteNumberingComboBox(nullptr));
    // This keyword order fixes the index mapping the other tests rely on: 2 is `ROMANUPPER` and 4
    // is `ALPHABETICUPPER`.
    QCOMPARE(ItemKeywords(pNumbering.data()),
             QStringList({"ARABIC", "ROMANLOWER", "ROMANUPPER", "ALPHABETICLOWER", "ALPHABETICUPPER"}));
    QCOMPARE(pNumbering->itemText(int(ENumbering::ROMANUPPER)), QStringLiteral("I, II, III, ..."));

    QScopedPointer<CCmnComboBox> pEvents(GedCreateEventsToIncludeComboBox(nullptr));
    // The events box has three items, with both its shown texts and its keywords checked in order.
    QCOMPARE(ItemTexts(pEvents.data()),
             QStringList({"None", "Births, Deaths and Marriages", "All Events"}));
    QCOMPARE(ItemKeywords(pEvents.data()), QStringList({"NONE", "BMD", "ALL"}));
}

QTEST_MAIN(TestPrefsPanels)
#include "tst_prefs_panels.moc"
