// The window's preferences command and its record-tab commands, on the real
// window, offscreen.
//
// The fixture's family links loop: Carl (I2) and Dora (I3) have Anna (I1) and
// Erik (I4); Erik and Frida (I5) are Carl's parents (F2). Anna and Gustav
// (I6) have Hanna (I7) in F4.

#include "app/MainWindow.h"
#include "app/prefs/AncestorsRecordTabsDialog.h"
#include "app/prefs/ChartSettingsPanels.h"
#include "app/prefs/IndiChronSettingsPanel.h"
#include "app/prefs/MiscColorsPanel.h"
#include "app/prefs/MiscSettingsTab.h"
#include "app/prefs/MiscStylesPanel.h"
#include "app/prefs/PreferencesDialog.h"
#include "app/prefs/RecordTabsPanel.h"
#include "app/prefs/RefsStylesPanel.h"
#include "app/prefs/SystemSettingsTab.h"
#include "app/reports/MainMenuItemPanel.h"
#include "app/support/AppTestSupport.h"
#include "app/support/PrefsTestSupport.h"
#include "app/web/MyWebView.h"
#include "cmn/dialogs/CmnOptionsDialog.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorSchemePanel.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/SystemSettings.h"

#include <QAction>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gallery's flag bit, used to build the undecided mask familyTreeTabs expects.
const quint32 s_uGallery = CRecordTabs::Gallery;

// The preferences dialog holds several CRefsStylesPanel objects (notes, multimedia and citations,
// as EditEveryTabAndAccept uses them), so they are told apart by help page; returns null if no
// panel has that page.
CRefsStylesPanel* RefsPanelIn(QDialog* pDialog, char const* szHelpPage)
{
    for (CRefsStylesPanel* pPanel : pDialog->findChildren<CRefsStylesPanel*>())
        if (pPanel->m_strHelpPage == QLatin1String(szHelpPage))
            return pPanel;
    return nullptr;
}

bool TriggerAndWait(CMainWindow& window, QAction* pAction)
{
    // The waiter is made before the trigger so that a page load started by the action itself is
    // seen; the result is Wait's.
    CPageLoadWaiter waiter(window);
    pAction->trigger();
    return waiter.Wait();
}

// Lets queued work run; true when no page started loading meanwhile.
bool NoPageLoads(QSignalSpy& spy)
{
    // Five waits of 20 ms, about 100 ms in all, each letting the event loop run queued calls that
    // could start a load.
    for (int i = 0; i < 5; ++i)
        QTest::qWait(20);
    return spy.isEmpty();
}

CGedRec* Rec(CMainWindow& window, char const* szXref)
{
    // Precondition: a file is open, since Document() is dereferenced; the record is found by xref
    // with default flags.
    return window.Document()->FindRec(QString::fromLatin1(szXref), EGedRecFlags());
}

// The xrefs of the records whose record tabs are the value given.
QStringList RecordsWith(CMainWindow& window, CRecordTabs const& value)
{
    QStringList list;
    // The ten records of the loop fixture, all individuals and the families F1, F2 and F4.
    for (char const* szXref : {"I1", "I2", "I3", "I4", "I5", "I6", "I7", "F1", "F2", "F4"})
        if (Rec(window, szXref)->RecordTabs() == value)
            list << QString::fromLatin1(szXref);
    // Sorted so that the result compares equal to the test rows, which are written in sorted
    // order.
    list.sort();
    return list;
}

// Every master record of the window that the preferences edit, stored.
QMap<QString, QStringList> MasterForms(CMainWindow const& window)
{
    // Each entry is the stored form of one of the window's settings objects, so two maps are equal
    // only when every setting stores the same values.
    QMap<QString, QStringList> map;
    map.insert(QStringLiteral("record tabs"), PrefsStoredForm(window.m_recordTabs));
    map.insert(QStringLiteral("misc settings"), PrefsStoredForm(window.m_miscSettings));
    map.insert(QStringLiteral("misc styles"), PrefsStoredForm(window.m_miscStyles));
    map.insert(QStringLiteral("notes"), PrefsStoredForm(window.m_noteStructureStyles));
    map.insert(QStringLiteral("multimedia"), PrefsStoredForm(window.m_multimediaLinkStyles));
    map.insert(QStringLiteral("citations"), PrefsStoredForm(window.m_sourceCitationStyles));
    map.insert(QStringLiteral("colour scheme"), PrefsStoredForm(window.m_colorScheme));
    map.insert(QStringLiteral("link colours"), PrefsStoredForm(window.m_miscColors));
    map.insert(QStringLiteral("family charts"), PrefsStoredForm(window.m_familyChartSettings));
    map.insert(QStringLiteral("descendant charts"), PrefsStoredForm(window.m_descChartSettings));
    map.insert(QStringLiteral("pedigree charts"), PrefsStoredForm(window.m_pedChartSettings));
    map.insert(QStringLiteral("individual chronology"), PrefsStoredForm(window.m_indiChronSettings));
    map.insert(QStringLiteral("family chronology"), PrefsStoredForm(window.m_famChronSettings));
    QStringList listMenu;
    for (CCmnStackElt const* pElt : window.m_mainMenuItems.m_listElts) {
        auto const* pItem = static_cast<CMainMenuItemStackElt const*>(pElt);
        // The key and order join each item's settings, so a change of order alone (as
        // resetAllRestoresEveryDefault makes with m_nOrder = 9) counts as a difference.
        listMenu << pItem->m_strKey + QLatin1Char('=') + QString::number(pItem->m_nOrder)
                 << PrefsStoredForm(pItem->m_settings);
    }
    map.insert(QStringLiteral("main menu"), listMenu);
    return map;
}

// Reports the names of map A whose lists differ in map B; names found only in B are never
// reported, and a name missing from B is compared with an empty list.
QStringList DifferingNames(QMap<QString, QStringList> const& mapA, QMap<QString, QStringList> const& mapB)
{
    QStringList list;
    for (QString const& strName : mapA.keys())
        if (mapA.value(strName) != mapB.value(strName))
            list << strName;
    return list;
}

// Edits a value on every tab and accepts the dialog.
void EditEveryTabAndAccept(QDialog* pDialog)
{
    // This is hooked only to the preferences command, so the dialog is a CPreferencesDialog.
    auto* pPrefs = static_cast<CPreferencesDialog*>(pDialog);
    auto* pFirstItem = static_cast<CMainMenuItemStackElt*>(pPrefs->m_mainMenuItems.At(0));
    // Only the panel bound to the first main menu item's settings gets the new title;
    // okReplacesTheDocumentsCopies reads it back from the document's first item.
    for (CMainMenuItemPanel* pPanel : pDialog->findChildren<CMainMenuItemPanel*>())
        if (pPanel->m_pItem == &pFirstItem->m_settings)
            pPanel->m_pTitleLineEdit->setText(QStringLiteral("Everybody in the file"));
    PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("11pt Georgia, serif"));
    // Read back as "60em" in m_strCentredPageWidth.
    PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pCentredPageWidthBox->setValue(60);
    RefsPanelIn(pDialog, "CStylePreferencesTab_NotesPanel.html")->m_pNumberingComboBox->setCurrentIndex(2);
    RefsPanelIn(pDialog, "CStylePreferencesTab_MultimediaPanel.html")->m_pRecordLevelComboBox->setCurrentIndex(1);
    RefsPanelIn(pDialog, "CStylePreferencesTab_CitationsPanel.html")->m_pEmbedIndirectRecordsCheckBox->setChecked(true);
    CCmnComboBox* pScheme = PrefsPanelIn<CCmnColorSchemePanel>(pDialog)->m_pStyleComboBox;
    // Moves to the next colour scheme, wrapping to 0 after the last, so the scheme changes
    // whatever it was.
    pScheme->setCurrentIndex((pScheme->currentIndex() + 1) % pScheme->count());
    PrefsPanelIn<CMiscColorsPanel>(pDialog)->m_pLinkHoverButton->SetValue(QColor(QStringLiteral("purple")));
    PrefsPanelIn<CFamilyChartSettingsPanel>(pDialog)->m_pMaxChildrenSpinBox->setValue(6);
    PrefsPanelIn<CDescChartSettingsPanel>(pDialog)->m_pMaxGensSpinBox->setValue(7);
    PrefsPanelIn<CPedChartSettingsPanel>(pDialog)->m_head.m_pFontEdit->setText(QStringLiteral("9pt Verdana"));
    PrefsPanelIn<CPedChartSettingsPanel>(pDialog)->m_maleBoxRow.m_pStyleComboBox->setCurrentIndex(1);
    PrefsPanelIn<CRecordTabsPanel>(pDialog)->m_apCheckBoxes[6]->setChecked(false); // Gallery
    // Turns LDS specifics on. The cases expect s_bLDSSpecificsEnabled to follow this box only when
    // the dialog is accepted.
    pPrefs->m_pMiscSettingsTab->m_pEnableLdsSpecificsCheckBox->setChecked(true);
    pPrefs->m_pMiscSettingsTab->m_pSmallThumbnailSpinBox->setValue(150);
    PrefsPanelIn<CIndiChronSettingsPanel>(pDialog)->m_rows.m_listEdits.at(0)->setText(QStringLiteral("MARR"));
    PrefsPanelIn<CFamChronSettingsPanel>(pDialog)->m_pIncludesChildrenCheckBox->setChecked(false);
    pPrefs->m_pSystemSettingsTab->m_pPersistTagsComboBox->setCurrentIndex(CSystemSettings::PersistTagsSystem);
    pPrefs->m_pSystemSettingsTab->m_pMeasurementUnitComboBox->setCurrentIndex(CCmnSystemSettings::Millimeters);
    pDialog->accept();
}

} // namespace

// Window-level cases: the preferences command (cancel, OK with and without a file, reset, a
// restart), and the commands that set record tabs on one record or on a record's ancestors or
// descendants.
class TestPrefsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void cancelChangesNothing();
    void okReplacesTheDocumentsCopies();
    void okWithoutAFileReloadsNothing();
    void resetAllRestoresEveryDefault();
    void preferencesSurviveARestart();

    void oneRecordsTabs();
    void oneRecordsTabsNeedARecordPage();
    void familyTreeTabs_data();
    void familyTreeTabs();
    void familyTreeTabsCancelled();

private:
    // Holds the fixture copy for the whole run; QTemporaryDir removes it when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_strLoop;
};

void TestPrefsWindow::initTestCase()
{
    SetUpAppTest();
    // A copy, so that no tag file is ever written beside the fixture.
    m_strLoop = m_dir.filePath(QStringLiteral("loop.ged"));
    // The copy goes into a fresh temporary directory, where no file of that name exists yet, so
    // QFile::copy has no target to refuse.
    QVERIFY(QFile::copy(APP_TEST_DATA("prefs/loop.ged"), m_strLoop));
}

void TestPrefsWindow::init()
{
    // Each case starts from empty stored settings, default program-wide settings and LDS specifics
    // off, which the cancel and reset cases compare against.
    QSettings().clear();
    CCmnSystemSettings::SetGlobal(CCmnSystemSettings());
    CSystemSettings::SetGlobal(CSystemSettings());
    s_bLDSSpecificsEnabled = false;
}

// Edits several tabs and then rejects the dialog. After that, no master form, no document copy, no
// program-wide setting and the LDS flag may change, and no page may start loading.
void TestPrefsWindow::cancelChangesNothing()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
    const QMap<QString, QStringList> mapBefore = MasterForms(*pWindow);
    const QStringList listDocStyles = PrefsStoredForm(pWindow->Document()->m_miscStyles);

    hooks.m_fnDialog = [](QDialog* pDialog) {
        PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("8pt Arial"));
        PrefsPanelIn<CRecordTabsPanel>(pDialog)->m_apCheckBoxes[0]->setChecked(false);
        auto* pPrefs = static_cast<CPreferencesDialog*>(pDialog);
        pPrefs->m_pMiscSettingsTab->m_pEnableLdsSpecificsCheckBox->setChecked(true);
        pPrefs->m_pSystemSettingsTab->m_pPersistTagsComboBox->setCurrentIndex(0);
        pPrefs->m_pSystemSettingsTab->m_pMeasurementUnitComboBox->setCurrentIndex(2);
        pDialog->reject();
    };
    // The spy is attached before the trigger, so any load the command starts is counted.
    QSignalSpy loads(pWindow->WebView(), &QWebView::loadStarted);
    pWindow->m_pActionDisplayOptions->trigger();

    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QVERIFY(NoPageLoads(loads));
    QCOMPARE(DifferingNames(mapBefore, MasterForms(*pWindow)), QStringList());
    QCOMPARE(PrefsStoredForm(pWindow->Document()->m_miscStyles), listDocStyles);
    // Sidecar files is the default value that init installed, so the rejected combo box change
    // must not reach the global.
    QCOMPARE(CSystemSettings::Global()->m_nPersistTags, int(CSystemSettings::PersistTagsSidecarFiles));
    QCOMPARE(CCmnSystemSettings::Global()->m_nMeasurementUnits, CCmnSystemSettings().m_nMeasurementUnits);
    QVERIFY(!s_bLDSSpecificsEnabled);
}

void TestPrefsWindow::okReplacesTheDocumentsCopies()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I2_")));
    // I3 shows Gallery before the change, by following the window's default, which the dialog then
    // clears.
    QVERIFY(Rec(*pWindow, "I3")->IsTabEnabled(QStringLiteral("gallery")));
    const QMap<QString, QStringList> mapBefore = MasterForms(*pWindow);

    hooks.m_fnDialog = EditEveryTabAndAccept;
    // OK is expected to rebuild the shown page, so the case waits for that load.
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionDisplayOptions));

    // Every record the dialog edits came back, and the document has copies.
    QCOMPARE(DifferingNames(mapBefore, MasterForms(*pWindow)).size(), mapBefore.size());
    CGed* pGed = pWindow->Document();
    QCOMPARE(static_cast<CMainMenuItemStackElt*>(pGed->m_mainMenuItems.At(0))->m_settings.m_strTitle,
             QStringLiteral("Everybody in the file"));
    QCOMPARE(pWindow->m_miscStyles.m_strBaseFont, QStringLiteral("11pt Georgia, serif"));
    QCOMPARE(pWindow->m_miscStyles.m_strCentredPageWidth, QStringLiteral("60em"));
    QCOMPARE(PrefsStoredForm(pGed->m_miscStyles), PrefsStoredForm(pWindow->m_miscStyles));
    QCOMPARE(PrefsStoredForm(pGed->m_pedChartSettings), PrefsStoredForm(pWindow->m_pedChartSettings));
    QCOMPARE(PrefsStoredForm(pGed->m_famChronSettings), PrefsStoredForm(pWindow->m_famChronSettings));
    QCOMPARE(pGed->m_recordTabs, pWindow->m_recordTabs);
    QCOMPARE(pGed->m_miscColors.m_colorLinkHover, QColor(QStringLiteral("purple")));
    QCOMPARE(pGed->m_miscSettings.m_nSmallThumbnailPixelExtent, 150);
    // A record never edited follows the new default at once.
    QVERIFY(!Rec(*pWindow, "I3")->IsTabEnabled(QStringLiteral("gallery")));
    QVERIFY(Rec(*pWindow, "I3")->IsTabEnabled(QStringLiteral("chronology")));
    // The program-wide settings took the dialog's.
    QCOMPARE(CSystemSettings::Global()->m_nPersistTags, int(CSystemSettings::PersistTagsSystem));
    QCOMPARE(CCmnSystemSettings::Global()->m_nMeasurementUnits, int(CCmnSystemSettings::Millimeters));
    QVERIFY(s_bLDSSpecificsEnabled);
    // The page shown was made again from the new settings, on the same record.
    QCOMPARE(ShownPagePath(*pWindow), QStringLiteral("REC_bid_I2_"));
    QVERIFY(pGed->m_pCurrentRec == Rec(*pWindow, "I2"));
}

// With no file open, OK still stores the window's settings and the program-wide values, but no
// page may start loading.
void TestPrefsWindow::okWithoutAFileReloadsNothing()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(!pWindow->Document());
    hooks.m_fnDialog = EditEveryTabAndAccept;
    QSignalSpy loads(pWindow->WebView(), &QWebView::loadStarted);
    pWindow->m_pActionDisplayOptions->trigger();

    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QVERIFY(NoPageLoads(loads));
    QCOMPARE(pWindow->m_miscStyles.m_strBaseFont, QStringLiteral("11pt Georgia, serif"));
    QCOMPARE(pWindow->m_descChartSettings.m_nMaxGens, 7);
    QCOMPARE(CSystemSettings::Global()->m_nPersistTags, int(CSystemSettings::PersistTagsSystem));
    QCOMPARE(CCmnSystemSettings::Global()->m_nMeasurementUnits, int(CCmnSystemSettings::Millimeters));
    QVERIFY(s_bLDSSpecificsEnabled);
}

void TestPrefsWindow::resetAllRestoresEveryDefault()
{
    CFakeModalHooks hooks;
    // A fresh window that is never shown supplies the default stored forms. It is destroyed before
    // the tested window is made.
    std::unique_ptr<CMainWindow> pFresh(new CMainWindow);
    const QMap<QString, QStringList> mapDefaults = MasterForms(*pFresh);
    pFresh.reset();

    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    hooks.m_fnDialog = EditEveryTabAndAccept;
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionDisplayOptions));
    // Changes an item's order directly, outside the dialog, so the reset must also restore menu
    // order.
    pWindow->m_mainMenuItems.At(1)->m_nOrder = 9;
    // A remembered answer, so the case can see that the reset also clears the don't-ask-again
    // table.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(3, QMessageBox::Yes);
    // Every form now differs from the defaults, so the later equality shows that the reset
    // restored each one.
    QCOMPARE(DifferingNames(mapDefaults, MasterForms(*pWindow)).size(), mapDefaults.size());

    // Answers Yes to any message box shown during the reset. The base font typed just before the
    // click must not survive.
    hooks.Answer(QMessageBox::Yes);
    hooks.m_fnDialog = [](QDialog* pDialog) {
        PrefsPanelIn<CMiscStylesPanel>(pDialog)->m_pBaseFontEdit->setText(QStringLiteral("8pt Arial"));
        PrefsResetButton(static_cast<CCmnOptionsDialog*>(pDialog))->click();
    };
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionDisplayOptions));

    QCOMPARE(DifferingNames(mapDefaults, MasterForms(*pWindow)), QStringList());
    // The document's copy returns to the default as well.
    QCOMPARE(PrefsStoredForm(pWindow->Document()->m_miscStyles), mapDefaults.value(QStringLiteral("misc styles")));
    QCOMPARE(CSystemSettings::Global()->m_nPersistTags, int(CSystemSettings::PersistTagsSidecarFiles));
    QCOMPARE(CCmnSystemSettings::Global()->m_nMeasurementUnits, CCmnSystemSettings().m_nMeasurementUnits);
    QVERIFY(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.isEmpty());
    QVERIFY(!s_bLDSSpecificsEnabled);
}

void TestPrefsWindow::preferencesSurviveARestart()
{
    CFakeModalHooks hooks;
    QMap<QString, QStringList> mapChanged;
    {
        CMainWindow window;
        const QMap<QString, QStringList> mapBefore = MasterForms(window);
        hooks.m_fnDialog = EditEveryTabAndAccept;
        window.m_pActionDisplayOptions->trigger();
        mapChanged = MasterForms(window);
        QCOMPARE(DifferingNames(mapBefore, mapChanged).size(), mapBefore.size());
        window.SavePersistentSettings();
    }
    // Cleared by hand, so only loading in the second window can turn it back on.
    s_bLDSSpecificsEnabled = false;
    CMainWindow window;
    QCOMPARE(DifferingNames(mapChanged, MasterForms(window)), QStringList());
    QVERIFY(s_bLDSSpecificsEnabled);
}

void TestPrefsWindow::oneRecordsTabs()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I2_")));
    QVERIFY(pWindow->m_pActionSetRecordTabs->isEnabled());

    QList<Qt::CheckState> listShown;
    Qt::CheckState eGallery = Qt::Unchecked;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        listShown.clear();
        // Records every check box state (the thirteen tabs) before anything is changed.
        for (QCheckBox* pBox : pDialog->findChildren<QCheckBox*>())
            listShown << pBox->checkState();
        PrefsFindCheckBox(pDialog, QStringLiteral("Gallery"))->setCheckState(eGallery);
        pDialog->accept();
    };
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionSetRecordTabs));
    // A record never edited leaves every tab to the default.
    QCOMPARE(listShown, QVector<Qt::CheckState>(13, Qt::PartiallyChecked).toList());
    // Only I2 changed. Its Gallery is off while other tabs, such as notes, still follow the
    // default, and I3 still shows Gallery.
    QVERIFY(!Rec(*pWindow, "I2")->IsTabEnabled(QStringLiteral("gallery")));
    QVERIFY(Rec(*pWindow, "I2")->IsTabEnabled(QStringLiteral("notestructures")));
    QVERIFY(Rec(*pWindow, "I3")->IsTabEnabled(QStringLiteral("gallery")));
    QCOMPARE(ShownPagePath(*pWindow), QStringLiteral("REC_bid_I2_"));
    // No message box is shown for a single record.
    QVERIFY(hooks.m_listShown.isEmpty());

    // Back to partly checked: the default decides again.
    eGallery = Qt::PartiallyChecked;
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionSetRecordTabs));
    // The second run shows Gallery unchecked, as the first run saved it.
    QCOMPARE(listShown.at(6), Qt::Unchecked);
    QVERIFY(Rec(*pWindow, "I2")->IsTabEnabled(QStringLiteral("gallery")));
    // Making Gallery undecided again sets every bit of the undecided mask, as on a record never
    // edited.
    QCOMPARE(Rec(*pWindow, "I2")->RecordTabs().m_uIndet, ~0u);
}

void TestPrefsWindow::oneRecordsTabsNeedARecordPage()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    // The handlers are called directly, which skips the actions' enabled state. They run first
    // with no document, then with a document but no current individual or family, and none of them
    // may open a dialog or a message box.
    pWindow->Action_IndiOrFam_SetRecordTabs_Triggered();
    pWindow->Action_IndiOrFam_SetAncestorsRecordTabs_Triggered();
    pWindow->Action_IndiOrFam_SetDescendantsRecordTabs_Triggered();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    QVERIFY(!pWindow->Document()->m_pCurrentIndi && !pWindow->Document()->m_pCurrentFam);
    pWindow->Action_IndiOrFam_SetRecordTabs_Triggered();
    pWindow->Action_IndiOrFam_SetAncestorsRecordTabs_Triggered();
    pWindow->Action_IndiOrFam_SetDescendantsRecordTabs_Triggered();
    QVERIFY(hooks.m_listDialogs.isEmpty());
    QVERIFY(hooks.m_listShown.isEmpty());
}

// fThird means "Include families of ancestors" for ancestors and "Include spouses" for
// descendants. For example, from I7 without self: I7's parents are I1 and I6 (F4), I1's parents
// are I2 and I3 (F1), and I2's parents are I4 and I5 (F2). That gives I1 to I6, with no families.
// From I1 without self, descendants give spouse I6, child I7 and their family F4.
void TestPrefsWindow::familyTreeTabs_data()
{
    QTest::addColumn<QString>("strPage");
    QTest::addColumn<bool>("fAncestors");
    QTest::addColumn<int>("nGenerations");
    QTest::addColumn<bool>("fIncludeSelf");
    QTest::addColumn<bool>("fThird");
    QTest::addColumn<QStringList>("listChanged");

    QTest::newRow("ancestors of a person, with self and families")
        << "REC_bid_I1_" << true << 8 << true << true
        << QStringList({"F1", "F2", "I1", "I2", "I3", "I4", "I5"});
    QTest::newRow("ancestors of a person, without self")
        << "REC_bid_I7_" << true << 8 << false << false << QStringList({"I1", "I2", "I3", "I4", "I5", "I6"});
    QTest::newRow("ancestors of a person, one generation")
        << "REC_bid_I7_" << true << 1 << false << false << QStringList({"I1", "I6"});
    QTest::newRow("ancestors of a family")
        << "REC_bid_F1_" << true << 8 << true << true << QStringList({"F1", "F2", "I1", "I2", "I3", "I4", "I5"});
    QTest::newRow("descendants of a person, with self and spouses")
        << "REC_bid_I2_" << false << 8 << true << true
        << QStringList({"F1", "F2", "F4", "I1", "I2", "I3", "I4", "I5", "I6", "I7"});
    QTest::newRow("descendants of a person, without spouses")
        << "REC_bid_I2_" << false << 8 << true << false
        << QStringList({"F1", "F2", "F4", "I1", "I2", "I4", "I7"});
    QTest::newRow("descendants of a person, without self")
        << "REC_bid_I1_" << false << 8 << false << true << QStringList({"F4", "I6", "I7"});
    QTest::newRow("descendants of a family in the loop")
        << "REC_bid_F2_" << false << 8 << true << true
        << QStringList({"F1", "F2", "F4", "I1", "I2", "I3", "I4", "I5", "I6", "I7"});
    QTest::newRow("descendants of a family, one generation")
        << "REC_bid_F4_" << false << 1 << true << true << QStringList({"F4", "I7"});
}

void TestPrefsWindow::familyTreeTabs()
{
    QFETCH(QString, strPage);
    QFETCH(bool, fAncestors);
    QFETCH(int, nGenerations);
    QFETCH(bool, fIncludeSelf);
    QFETCH(bool, fThird);
    QFETCH(QStringList, listChanged);
    // Family xrefs start with F, which the page path carries as "_F".
    const bool fFamily = strPage.contains(QLatin1String("_F"));

    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    QVERIFY(ShowPage(*pWindow, strPage));

    QString strTitle;
    QStringList listGroups;
    bool fSelfEnabled = true;
    CRecordTabs value;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        strTitle = pDialog->windowTitle();
        for (CCmnGroupBox* pBox : pDialog->findChildren<CCmnGroupBox*>())
            listGroups << pBox->title().remove(QLatin1Char('&'));
        QCheckBox* pSelf = PrefsFindCheckBox(pDialog, QStringLiteral("Include self"));
        QCheckBox* pThird = PrefsFindCheckBox(pDialog, fAncestors ? QStringLiteral("Include families of ancestors")
                                                         : QStringLiteral("Include spouses"));
        QVERIFY(pSelf && pThird);
        pDialog->findChild<QSpinBox*>()->setValue(nGenerations);
        pThird->setChecked(fThird);
        // The Include self box is set only when enabled, because disabled boxes are not edited in
        // this test.
        if (pSelf->isEnabled())
            pSelf->setChecked(fIncludeSelf);
        // Read after pThird has been set, because including families of ancestors disables self.
        fSelfEnabled = pSelf->isEnabled();
        PrefsFindCheckBox(pDialog, QStringLiteral("Gallery"))->setCheckState(Qt::Unchecked);
        PrefsFindCheckBox(pDialog, QStringLiteral("GEDCOM text"))->setCheckState(Qt::Checked);
        pDialog->accept();
        // The dialog's m_recordTabs after accept is the value that every reached record must then
        // hold.
        if (auto* pAncestors = dynamic_cast<CAncestorsRecordTabsDialog*>(pDialog))
            value = pAncestors->m_recordTabs;
        else if (auto* pDescendants = dynamic_cast<CDescendantsRecordTabsDialog*>(pDialog))
            value = pDescendants->m_recordTabs;
    };
    QAction* pAction =
        fAncestors ? pWindow->m_pActionSetAncestorsRecordTabs : pWindow->m_pActionSetDescendantsRecordTabs;
    QVERIFY(pAction->isEnabled());
    QVERIFY(TriggerAndWait(*pWindow, pAction));

    QCOMPARE(strTitle, fAncestors ? QStringLiteral("Set Ancestors Record Tabs")
                                  : QStringLiteral("Set Descendants Record Tabs"));
    QCOMPARE(listGroups, QStringList({fAncestors ? QStringLiteral("Select Ancestors")
                                                 : QStringLiteral("Select Descendants"),
                                      QStringLiteral("Record Tabs")}));
    // Self can be chosen only on a person page, and for ancestors only when families of ancestors
    // are left out.
    QCOMPARE(fSelfEnabled, !fFamily && !(fAncestors && fThird));
    // Tabs left partly checked stay undecided in every record reached.
    QCOMPARE(value.m_uIndet, ~quint32(s_uGallery | CRecordTabs::GedcomText));
    QCOMPARE(RecordsWith(*pWindow, value), listChanged);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.at(0).eIcon, QMessageBox::Information);
    // The singular text is used only for exactly one record.
    QCOMPARE(hooks.m_listShown.at(0).strText, listChanged.size() == 1
                                                  ? QStringLiteral("1 record was affected")
                                                  : QStringLiteral("%1 records were affected").arg(listChanged.size()));
    QCOMPARE(ShownPagePath(*pWindow), strPage);

    // The choice is remembered; the same command again changes nothing.
    if (fAncestors) {
        QCOMPARE(pWindow->m_ancestorsSelection.m_nGenerations, nGenerations);
        QCOMPARE(pWindow->m_ancestorsSelection.m_bIncludeAncestorFamilies, fThird);
    } else {
        QCOMPARE(pWindow->m_descendantsSelection.m_nGenerations, nGenerations);
        QCOMPARE(pWindow->m_descendantsSelection.m_bIncludeSpouses, fThird);
        // On a family page the box was disabled and never set, so the stored choice is false
        // there.
        QCOMPARE(pWindow->m_descendantsSelection.m_bIncludeSelf, fIncludeSelf && !fFamily);
    }
    hooks.m_listShown.clear();
    // The second run keeps the remembered selection and sets the same two tabs. Every reached
    // record already holds this value, so the count is 0 and the same records still match.
    hooks.m_fnDialog = [](QDialog* pDialog) {
        PrefsFindCheckBox(pDialog, QStringLiteral("Gallery"))->setCheckState(Qt::Unchecked);
        PrefsFindCheckBox(pDialog, QStringLiteral("GEDCOM text"))->setCheckState(Qt::Checked);
        pDialog->accept();
    };
    QVERIFY(TriggerAndWait(*pWindow, pAction));
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.at(0).strText, QStringLiteral("0 records were affected"));
    QCOMPARE(RecordsWith(*pWindow, value), listChanged);
}

void TestPrefsWindow::familyTreeTabsCancelled()
{
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, m_strLoop));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
    pWindow->m_descendantsSelection.m_nGenerations = 3;
    // Edits the generations and Gallery, then rejects; neither edit may take effect.
    hooks.m_fnDialog = [](QDialog* pDialog) {
        pDialog->findChild<QSpinBox*>()->setValue(9);
        PrefsFindCheckBox(pDialog, QStringLiteral("Gallery"))->setCheckState(Qt::Unchecked);
        pDialog->reject();
    };
    QSignalSpy loads(pWindow->WebView(), &QWebView::loadStarted);
    pWindow->m_pActionSetDescendantsRecordTabs->trigger();
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QVERIFY(NoPageLoads(loads));
    // The remembered generations stay 3, not the 9 shown in the rejected dialog.
    QCOMPARE(pWindow->m_descendantsSelection.m_nGenerations, 3);
    CRecordTabs neverEdited;
    neverEdited.SetAllIndeterminate();
    // All ten fixture records still have every tab undecided.
    QCOMPARE(RecordsWith(*pWindow, neverEdited).size(), 10);
    QVERIFY(hooks.m_listShown.isEmpty());
}

QTEST_MAIN(TestPrefsWindow)
#include "tst_prefs_window.moc"
