/*
 * Tests the preferences dialog as a whole, with fake modal hooks standing in for user input. In
 * each test, `hooks.m_fnDialog` is the callback that runs once `dlg.exec()` shows the dialog. It
 * edits widgets found through `PrefsPanelIn` or dialog members, then accepts, rejects or clicks
 * reset, and the test checks the dialog's working records afterwards. `WorkingForms` reduces the
 * records to one comparable map of stored forms, and `MenuForm` does the same for the main-menu
 * stack. `FillWithNonDefaults` prepares a dialog whose every mapped record differs from a fresh
 * one. `init` clears the global LDS flag before each test so no setting carries over between
 * tests.
 */
#include "app/prefs/ChartSettingsPanels.h"
#include "app/prefs/IndiChronSettingsPanel.h"
#include "app/prefs/MiscSettingsTab.h"
#include "app/prefs/MiscStylesPanel.h"
#include "app/prefs/PreferencesDialog.h"
#include "app/prefs/RecordTabsPanel.h"
#include "app/prefs/RefsStylesPanel.h"
#include "app/prefs/SystemSettingsTab.h"
#include "app/support/PrefsTestSupport.h"
#include "cmn/dialogs/CmnStackPanel.h"
#include "cmn/dialogs/CmnStackTab.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorSchemePanel.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnTabWidget.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QPushButton>
#include <QtTest>

namespace {

// Returns the entry names of a stack tab in list-widget row order, found by casting the tab's
// panel to `CCmnStackPanel`; a panel with no rows gives an empty list.
QStringList StackNames(CCmnStackTab* pTab)
{
    QStringList list;
    auto* pPanel = static_cast<CCmnStackPanel*>(pTab->m_pPanel.data());
    for (int i = 0; i < pPanel->m_pListWidget->count(); ++i)
        list << pPanel->m_pListWidget->item(i)->text();
    return list;
}

// The main-menu items of a stack, as the store would hold them.
QStringList MenuForm(CCmnStack const& stack)
{
    // `PersistExchange` is also given the default menu, so the stored form depends on both stacks.
    CCmnStack defaults;
    GedSetDefaultMainMenuItems(defaults);
    // The exchange runs on a copy, leaving the stack that was passed in untouched.
    CCmnStack copy;
    copy.CopyFrom(stack);
    CSettingsStoreFixture fixture;
    QSharedPointer<QSettings> pStore = fixture.NewStore();
    // Runs the exchange into a fresh fixture store under the "menu" group, and `StoredForm` then
    // reads that group back as text.
    copy.PersistExchange(CCmnPersistExchange(true, QStringLiteral("menu"), pStore), defaults);
    QStringList listForm = CSettingsStoreFixture::StoredForm(*pStore, QStringLiteral("menu"));
    // Element keys are appended in list order, so two stacks whose stored text matches but whose
    // elements differ in order or membership still compare unequal.
    for (CCmnStackElt const* pElt : copy.m_listElts)
        listForm << pElt->m_strKey;
    return listForm;
}

// Every working record of the dialog, by name, in its stored form.
QMap<QString, QStringList> WorkingForms(CPreferencesDialog const& dlg)
{
    // The keys double as `QVERIFY2` messages naming the record that failed. `m_cmnSystemSettings`
    // has no entry here, so the tests check its fields directly.
    QMap<QString, QStringList> map;
    map.insert(QStringLiteral("menu"), MenuForm(dlg.m_mainMenuItems));
    map.insert(QStringLiteral("record tabs"), PrefsStoredForm(dlg.m_recordTabs));
    map.insert(QStringLiteral("misc settings"), PrefsStoredForm(dlg.m_miscSettings));
    map.insert(QStringLiteral("system settings"), PrefsStoredForm(dlg.m_systemSettings));
    map.insert(QStringLiteral("misc styles"), PrefsStoredForm(dlg.m_miscStyles));
    map.insert(QStringLiteral("notes"), PrefsStoredForm(dlg.m_noteStructureStyles));
    map.insert(QStringLiteral("multimedia"), PrefsStoredForm(dlg.m_multimediaLinkStyles));
    map.insert(QStringLiteral("citations"), PrefsStoredForm(dlg.m_sourceCitationStyles));
    map.insert(QStringLiteral("colour scheme"), PrefsStoredForm(dlg.m_colorScheme));
    map.insert(QStringLiteral("link colours"), PrefsStoredForm(dlg.m_miscColors));
    map.insert(QStringLiteral("family charts"), PrefsStoredForm(dlg.m_familyChartSettings));
    map.insert(QStringLiteral("descendant charts"), PrefsStoredForm(dlg.m_descChartSettings));
    map.insert(QStringLiteral("pedigree charts"), PrefsStoredForm(dlg.m_pedChartSettings));
    map.insert(QStringLiteral("individual chronology"), PrefsStoredForm(dlg.m_indiChronSettings));
    map.insert(QStringLiteral("family chronology"), PrefsStoredForm(dlg.m_famChronSettings));
    return map;
}

} // namespace

class TestPrefsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void tabsAndEntriesInOrder();
    void okTakesTheEditsOfEveryTab();
    void cancelTakesNothing();
    void refusedTextKeepsTheDialogOpen();
    void resetAllRestoresEveryDefault();
    void resetAllAnsweredNo();

private:
    // A dialog whose working copies differ from the defaults everywhere.
    void FillWithNonDefaults(CPreferencesDialog& dlg);
};

void TestPrefsDialog::initTestCase()
{
    // Sets up the shared dialog test environment once, before the first test.
    SetUpDialogsTest();
}

void TestPrefsDialog::init()
{
    // The flag is global, so it is reset before each test to keep one test's LDS setting from
    // reaching the next.
    s_bLDSSpecificsEnabled = false;
}

void TestPrefsDialog::FillWithNonDefaults(CPreferencesDialog& dlg)
{
    // Loads the default menu first so that the working menu differs from it only in its first
    // item.
    GedSetDefaultMainMenuItems(dlg.m_defaultMainMenuItems);
    dlg.m_mainMenuItems.CopyFrom(dlg.m_defaultMainMenuItems);
    // Assumes the default menu has at least one item and that this item is a
    // `CMainMenuItemStackElt`.
    auto* pFirstItem = static_cast<CMainMenuItemStackElt*>(dlg.m_mainMenuItems.At(0));
    // Toggling rather than setting the flag makes the item differ whatever its default state; the
    // new title makes it differ a second way.
    pFirstItem->m_settings.m_bEnabled = !pFirstItem->m_settings.m_bEnabled;
    pFirstItem->m_settings.SetTitle(QStringLiteral("Everybody"));

    // Each assignment from here on changes one record, so every `WorkingForms` entry differs from
    // a fresh dialog; the reset test verifies this before it resets.
    dlg.m_recordTabs.m_uFlags = 0x1fff;
    dlg.m_miscSettings.m_bEnableLdsSpecifics = true;
    dlg.m_cmnSystemSettings.m_nMeasurementUnits = CCmnSystemSettings::Millimeters;
    // These two framework fields are outside `WorkingForms`, and the reset test checks them
    // separately.
    dlg.m_cmnSystemSettings.m_hashDontAskAgainResults.insert(7, QMessageBox::Yes);
    dlg.m_systemSettings.m_nPersistTags = CSystemSettings::PersistTagsNone;
    dlg.m_miscStyles.m_strBaseFont = QStringLiteral("12pt Georgia");
    dlg.m_noteStructureStyles.m_eFieldLevel = ERefsDisplayMode::NOTSHOWN;
    dlg.m_multimediaLinkStyles.m_eRecordLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
    dlg.m_sourceCitationStyles.m_bEmbedIndirectRecords = true;
    dlg.m_colorScheme.m_strId = QStringLiteral("green");
    dlg.m_miscColors.m_colorLinkHover = QColor(Qt::cyan);
    dlg.m_familyChartSettings.m_nMaxSingleRowChildren = 9;
    dlg.m_descChartSettings.m_nMaxGens = 11;
    dlg.m_pedChartSettings.m_strFont = QStringLiteral("base");
    dlg.m_indiChronSettings.m_bIncludesChildren = false;
    dlg.m_famChronSettings.m_strIncludesChildEvents = QStringLiteral("BIRT");
}

void TestPrefsDialog::tabsAndEntriesInOrder()
{
    CFakeModalHooks hooks;
    CPreferencesDialog dlg(nullptr);
    QStringList listTabs;
    QStringList listStyle;
    QStringList listAdvanced;
    bool fResetButton = false;
    // Captures by reference so the tab and entry names can be read while the dialog is shown; the
    // reject at the end makes `exec` return 0.
    hooks.m_fnDialog = [&](QDialog*) {
        for (int i = 0; i < dlg.m_pTabWidget->count(); ++i)
            listTabs << dlg.m_pTabWidget->tabText(i).remove(QLatin1Char('&'));
        listStyle = StackNames(dlg.m_pStyleTab);
        listAdvanced = StackNames(dlg.m_pAdvancedTab);
        // `PrefsResetButton` gives null when the dialog has no reset button.
        fResetButton = PrefsResetButton(&dlg) != nullptr;
        dlg.reject();
    };
    QCOMPARE(dlg.exec(), 0);

    QCOMPARE(dlg.windowTitle(), QStringLiteral("Preferences"));
    QCOMPARE(listTabs,
             QStringList({"Main Menu", "Style", "Default Record Tabs", "Miscellaneous", "Advanced", "System"}));
    QCOMPARE(listStyle, QStringList({"General", "Notes", "Multimedia", "Citations", "Color Scheme", "Link Colors",
                                     "Family Charts", "Descendant Charts", "Pedigree Charts"}));
    QCOMPARE(listAdvanced, QStringList({"Individual Chronology", "Family Chronology"}));
    QVERIFY(fResetButton);
}

void TestPrefsDialog::okTakesTheEditsOfEveryTab()
{
    CFakeModalHooks hooks;
    CPreferencesDialog dlg(nullptr);
    // Notes get their kind's defaults before the dialog opens. The descendant-chart value set next
    // is never edited in the callback, so it checks that untouched records keep their values
    // through OK.
    dlg.m_noteStructureStyles.SetDefaultsForKind(CRefsStyles::KindNotes);
    dlg.m_descChartSettings.m_nMaxGens = 5;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("11pt Georgia"));
        // More than one `CRefsStylesPanel` exists, so the notes panel is picked out by its help
        // page.
        for (CRefsStylesPanel* pPanel : pDialog->findChildren<CRefsStylesPanel*>())
            if (pPanel->m_strHelpPage == QLatin1String("CStylePreferencesTab_NotesPanel.html"))
                pPanel->m_pNumberingComboBox->setCurrentIndex(2);
        PrefsPanelIn<CCmnColorSchemePanel>(pDialog)->m_pStyleComboBox->setCurrentIndex(2);
        PrefsPanelIn<CFamilyChartSettingsPanel>(pDialog)->m_pMaxChildrenSpinBox->setValue(7);
        PrefsPanelIn<CPedChartSettingsPanel>(pDialog)->m_head.m_pFontEdit->setText(QStringLiteral("BASE"));
        // Unchecking the first box clears only the Chronology bit from the default flags, and
        // leaves no indeterminate bits.
        PrefsPanelIn<CRecordTabsPanel>(pDialog)->m_apCheckBoxes[0]->setChecked(false);
        dlg.m_pMiscSettingsTab->m_pEnableLdsSpecificsCheckBox->setChecked(true);
        // The third row edit holds the individual chronology's child events; the family chronology
        // panel is left alone and keeps its default list.
        PrefsPanelIn<CIndiChronSettingsPanel>(pDialog)->m_rows.m_listEdits.at(2)->setText(QStringLiteral("BIRT,DEAT"));
        // The combo index equals the `CSystemSettings` persist value, so the saved value can be
        // compared directly.
        dlg.m_pSystemSettingsTab->m_pPersistTagsComboBox->setCurrentIndex(CSystemSettings::PersistTagsSystem);
        dlg.accept();
    };
    QCOMPARE(dlg.exec(), 1);

    QVERIFY(!dlg.m_bResetRequested);
    QCOMPARE(dlg.m_miscStyles.m_strBaseFont, QStringLiteral("11pt Georgia"));
    QCOMPARE(dlg.m_noteStructureStyles.m_eFootnoteNumbering, ENumbering::ROMANUPPER);
    QCOMPARE(dlg.m_multimediaLinkStyles.m_eFootnoteNumbering, ENumbering::ARABIC);
    QVERIFY(dlg.m_colorScheme.m_strId != CCmnColorScheme().m_strId);
    QCOMPARE(dlg.m_familyChartSettings.m_nMaxSingleRowChildren, 7);
    QCOMPARE(dlg.m_pedChartSettings.m_strFont, QStringLiteral("BASE"));
    QCOMPARE(dlg.m_recordTabs.m_uFlags, CRecordTabs::s_uDefaultFlags & ~quint32(CRecordTabs::Chronology));
    QCOMPARE(dlg.m_recordTabs.m_uIndet, quint32(0));
    QVERIFY(dlg.m_miscSettings.m_bEnableLdsSpecifics);
    QCOMPARE(dlg.m_indiChronSettings.m_strIncludesChildEvents, QStringLiteral("BIRT,DEAT"));
    QCOMPARE(dlg.m_famChronSettings.m_strIncludesChildEvents, CIndiChronSettings::DefaultIndividualEvents());
    QCOMPARE(dlg.m_systemSettings.m_nPersistTags, int(CSystemSettings::PersistTagsSystem));
    QCOMPARE(dlg.m_descChartSettings.m_nMaxGens, 5);
}

void TestPrefsDialog::cancelTakesNothing()
{
    CFakeModalHooks hooks;
    CPreferencesDialog dlg(nullptr);
    FillWithNonDefaults(dlg);
    // Takes a snapshot before `exec`. After the reject, every record must still match it even
    // though edits were made on four panels.
    const QMap<QString, QStringList> mapBefore = WorkingForms(dlg);
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("8pt Arial"));
        PrefsPanelIn<CRecordTabsPanel>(pDialog)->m_apCheckBoxes[3]->setChecked(false);
        dlg.m_pSystemSettingsTab->m_pPersistTagsComboBox->setCurrentIndex(2);
        PrefsPanelIn<CDescChartSettingsPanel>(pDialog)->m_pMaxGensSpinBox->setValue(4);
        dlg.reject();
    };
    QCOMPARE(dlg.exec(), 0);
    const QMap<QString, QStringList> mapAfter = WorkingForms(dlg);
    // Checks each record on its own so a failure names the record that took an edit.
    for (QString const& strName : mapBefore.keys())
        QVERIFY2(mapAfter.value(strName) == mapBefore.value(strName), qPrintable(strName));
}

void TestPrefsDialog::refusedTextKeepsTheDialogOpen()
{
    CFakeModalHooks hooks;
    CPreferencesDialog dlg(nullptr);
    bool fOpenAfterFirstOK = false;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        CCmnLineEdit* pFont = PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit;
        // The `}` in this text would end the style rule, so OK is refused. `result()` is then not
        // Accepted, and exactly one message is shown.
        pFont->setText(QStringLiteral("10pt x;} body {display:none"));
        dlg.accept();
        fOpenAfterFirstOK = dlg.result() != QDialog::Accepted;
        // After the text is corrected, the second accept succeeds and the valid font is kept.
        pFont->setText(QStringLiteral("10pt Verdana"));
        dlg.accept();
    };
    QCOMPARE(dlg.exec(), 1);
    QVERIFY(fOpenAfterFirstOK);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(dlg.m_miscStyles.m_strBaseFont, QStringLiteral("10pt Verdana"));
}

void TestPrefsDialog::resetAllRestoresEveryDefault()
{
    CFakeModalHooks hooks;
    CPreferencesDialog dlg(nullptr);
    FillWithNonDefaults(dlg);

    // What a dialog without edits holds as its defaults.
    CPreferencesDialog fresh(nullptr);
    // The menu and the three reference-style kinds get their defaults by hand; the map built from
    // this dialog is what the reset dialog must equal.
    GedSetDefaultMainMenuItems(fresh.m_mainMenuItems);
    fresh.m_noteStructureStyles.SetDefaultsForKind(CRefsStyles::KindNotes);
    fresh.m_multimediaLinkStyles.SetDefaultsForKind(CRefsStyles::KindMultimedia);
    fresh.m_sourceCitationStyles.SetDefaultsForKind(CRefsStyles::KindCitations);
    const QMap<QString, QStringList> mapDefaults = WorkingForms(fresh);
    const QMap<QString, QStringList> mapEdited = WorkingForms(dlg);
    // Precondition: each record differs from its default before the reset, otherwise the equality
    // after the reset would prove nothing.
    for (QString const& strName : mapDefaults.keys())
        QVERIFY2(mapEdited.value(strName) != mapDefaults.value(strName), qPrintable(strName));

    // The confirmation box will be answered Yes.
    hooks.Answer(QMessageBox::Yes);
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        // This edit is made before the reset and must be lost, since every record ends up at its
        // default.
        PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("8pt Arial"));
        // With Yes, the reset click closes the dialog as accepted, so `exec` returns 1 and
        // `m_bResetRequested` is set.
        PrefsResetButton(&dlg)->click();
    };
    QCOMPARE(dlg.exec(), 1);

    QVERIFY(dlg.m_bResetRequested);
    QCOMPARE(hooks.m_listShown.size(), 1);
    // The confirmation is a question whose default button is No, shown under the application
    // title.
    QCOMPARE(hooks.m_listShown.at(0).eIcon, QMessageBox::Question);
    QCOMPARE(hooks.m_listShown.at(0).eDefault, QMessageBox::No);
    QCOMPARE(hooks.m_listShown.at(0).strTitle, QStringLiteral("Kinloom"));
    QVERIFY(hooks.m_listShown.at(0).strText.contains(QStringLiteral("reset all preferences")));
    QCOMPARE(WorkingForms(dlg), mapDefaults);
    // Persist tags returns to sidecar files, measurement units to the framework default, and the
    // don't-ask-again answers are emptied; none of these are covered by `WorkingForms`.
    QCOMPARE(dlg.m_systemSettings.m_nPersistTags, int(CSystemSettings::PersistTagsSidecarFiles));
    QCOMPARE(dlg.m_cmnSystemSettings.m_nMeasurementUnits, CCmnSystemSettings().m_nMeasurementUnits);
    QVERIFY(dlg.m_cmnSystemSettings.m_hashDontAskAgainResults.isEmpty());
    QCOMPARE(dlg.m_mainMenuItems.Count(), dlg.m_defaultMainMenuItems.Count());
}

void TestPrefsDialog::resetAllAnsweredNo()
{
    CFakeModalHooks hooks;
    CPreferencesDialog dlg(nullptr);
    // Answering No leaves the dialog open with its edits, and the later accept then applies them.
    hooks.Answer(QMessageBox::No);
    bool fStillOpen = false;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("8pt Arial"));
        // Index 0 is `PersistTagsNone`, as the final check shows.
        dlg.m_pSystemSettingsTab->m_pPersistTagsComboBox->setCurrentIndex(0);
        PrefsResetButton(&dlg)->click();
        fStillOpen = dlg.result() != QDialog::Accepted;
        dlg.accept();
    };
    QCOMPARE(dlg.exec(), 1);
    QVERIFY(fStillOpen);
    QVERIFY(!dlg.m_bResetRequested);
    QCOMPARE(dlg.m_miscStyles.m_strBaseFont, QStringLiteral("8pt Arial"));
    QCOMPARE(dlg.m_systemSettings.m_nPersistTags, int(CSystemSettings::PersistTagsNone));
}

QTEST_MAIN(TestPrefsDialog)
#include "tst_prefs_dialog.moc"
