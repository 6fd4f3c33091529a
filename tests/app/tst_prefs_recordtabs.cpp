/*
 * Tests the record-tabs preferences panel against a CRecordTabs value, which keeps two 32-bit
 * masks: m_uFlags says whether each tab is shown, and m_uIndet says whether that tab is left
 * undecided. Each case builds a CRecordTabs and puts a CRecordTabsPanel into a CPanelHost's
 * layout. It then runs PrefsLoad, edits check boxes, runs PrefsSave, and compares the masks. The
 * tri-state argument chooses between two modes: in record editing a partly checked box means
 * undecided, and in default editing the boxes have two states and leave m_uIndet as it was.
 * Further cases cover layout and labels, the LDS box, the default-tabs preferences tab and the
 * single-record dialog.
 */
#include "app/prefs/RecordTabsPanel.h"
#include "app/support/PrefsTestSupport.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "ged/settings/MiscSettings.h"

#include <QGridLayout>
#include <QtTest>

namespace {

// Thirteen low bits, 0 to 12, one for each of the thirteen tabs listed in form(); used as the
// flags of a record that shows every tab.
const quint32 s_uAllTabs = 0x1fff;
const int s_nGallery = 6; // bit position of "Gallery"
// Bit position of the "LDS data" tab, index 5 in form()'s label list.
const int s_nLds = 5;

} // namespace

// Each private slot is a Qt Test case; a slot with a _data twin runs once per row the twin adds,
// reading the columns through QFETCH.
class TestPrefsRecordTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void form();
    void triStateLoad_data();
    void triStateLoad();
    void triStateSave_data();
    void triStateSave();
    void twoStateNeverTouchesUndecided();
    void ldsBoxDisabledButExchanged_data();
    void ldsBoxDisabledButExchanged();
    void defaultRecordTabsTab();
    void dialogOnARecordNeverEdited();
};

void TestPrefsRecordTabs::initTestCase()
{
    // Runs once before the first case, so every case shares this dialog setup.
    SetUpDialogsTest();
}

// Runs before each case: turns LDS specifics back on after ldsBoxDisabledButExchanged switches
// them off, and empties the What's This table that form() fills.
void TestPrefsRecordTabs::init()
{
    s_bLDSSpecificsEnabled = true;
    s_hashWhatsThisDefs.clear();
}

// The host's layout receives the panel's grid as its first item, with boxes two per row: box i
// sits at row i / 2, column i % 2. Box 12 (GEDCOM xrefs) lands at row 6, column 0, so row 6,
// column 1 must be empty.
void TestPrefsRecordTabs::form()
{
    // The text is registered under the help page and a key, and every box must show it in its
    // What's This text.
    s_hashWhatsThisDefs.insert(QStringLiteral("Tabs.html:Tabs"), QStringLiteral("Which tabs are shown"));
    CRecordTabs tabs;
    CPanelHost host;
    // true makes the boxes tri-state; the panel adds its grid to host.m_pLayout.
    CRecordTabsPanel panel(QStringLiteral("Tabs.html"), &tabs, true, host.m_pLayout, &host);
    auto* pGrid = qobject_cast<QGridLayout*>(host.m_pLayout->itemAt(0)->layout());
    QVERIFY(pGrid);

    QStringList listLabels;
    for (int i = 0; i < CRecordTabs::s_nTabCount; ++i) {
        CCmnCheckBox* pBox = panel.m_apCheckBoxes[i];
        listLabels << pBox->text();
        QVERIFY(pBox->isTristate());
        QVERIFY(pBox->whatsThis().contains(QStringLiteral("Which tabs are shown")));
        int nRow = -1, nColumn = -1, nRowSpan = 0, nColumnSpan = 0;
        // indexOf gives the box's item index in the grid, and getItemPosition turns it into a row
        // and column.
        pGrid->getItemPosition(pGrid->indexOf(pBox), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
        QCOMPARE(nRow, i / 2);
        QCOMPARE(nColumn, i % 2);
    }
    QCOMPARE(listLabels, QStringList({"Chronology", "Family charts", "Pedigrees", "Descendants charts",
                                      "Events/attributes", "LDS data", "Gallery", "Multimedia", "Citations", "Notes",
                                      "GEDCOM text", "GEDCOM fields", "GEDCOM xrefs"}));
    QVERIFY(!pGrid->itemAtPosition(6, 1));
}

// An undecided bit wins over the flag. In the second row the flag is 0 and every undecided bit is
// set, yet Gallery still shows partly checked. Only when the undecided bit is clear does the flag
// choose checked or unchecked.
void TestPrefsRecordTabs::triStateLoad_data()
{
    QTest::addColumn<quint32>("uFlags");
    QTest::addColumn<quint32>("uIndet");
    QTest::addColumn<int>("nGallery");

    QTest::newRow("undecided shows partly checked")
        << s_uAllTabs << quint32(1u << s_nGallery) << int(Qt::PartiallyChecked);
    QTest::newRow("undecided whatever the flag") << 0u << ~0u << int(Qt::PartiallyChecked);
    QTest::newRow("decided on") << quint32(1u << s_nGallery) << 0u << int(Qt::Checked);
    QTest::newRow("decided off") << 0u << 0u << int(Qt::Unchecked);
}

void TestPrefsRecordTabs::triStateLoad()
{
    QFETCH(quint32, uFlags);
    QFETCH(quint32, uIndet);
    QFETCH(int, nGallery);

    CRecordTabs tabs;
    tabs.m_uFlags = uFlags;
    tabs.m_uIndet = uIndet;
    CPanelHost host;
    CRecordTabsPanel panel(QStringLiteral("Tabs.html"), &tabs, true, host.m_pLayout, &host);
    // PrefsLoad copies both masks into the boxes; only the Gallery box, bit 6, is checked here.
    QVERIFY(PrefsLoad(panel));
    QCOMPARE(int(panel.m_apCheckBoxes[s_nGallery]->checkState()), nGallery);
}

// Each row gives the state to put in the Gallery box and the masks expected after saving. Partly
// checked keeps both masks as loaded. Checked clears Gallery's undecided bit. Unchecked also
// clears its flag bit.
void TestPrefsRecordTabs::triStateSave_data()
{
    QTest::addColumn<int>("nState");
    QTest::addColumn<quint32>("uFlags");
    QTest::addColumn<quint32>("uIndet");

    // From a record that shows every tab, decides every tab but Gallery, and
    // carries bits beyond the thirteen tabs in both masks.
    const quint32 uBit = 1u << s_nGallery;
    // Bits 28 to 31, outside every tab; each row expects them back in both masks, so saving may
    // change only tab bits.
    const quint32 uHigh = 0xf0000000u;
    QTest::newRow("partly checked leaves the tab to the default")
        << int(Qt::PartiallyChecked) << (s_uAllTabs | uHigh) << (uBit | uHigh);
    QTest::newRow("checked decides on") << int(Qt::Checked) << (s_uAllTabs | uHigh) << uHigh;
    // 0x1fff with bit 6 (0x40) cleared is 0x1fbf, so the expected flags are 0xf0001fbf.
    QTest::newRow("unchecked decides off") << int(Qt::Unchecked) << ((s_uAllTabs & ~uBit) | uHigh) << uHigh;
}

void TestPrefsRecordTabs::triStateSave()
{
    QFETCH(int, nState);
    QFETCH(quint32, uFlags);
    QFETCH(quint32, uIndet);

    CRecordTabs tabs;
    tabs.m_uFlags = s_uAllTabs | 0xf0000000u;
    tabs.m_uIndet = (1u << s_nGallery) | 0xf0000000u;
    CPanelHost host;
    CRecordTabsPanel panel(QStringLiteral("Tabs.html"), &tabs, true, host.m_pLayout, &host);
    QVERIFY(PrefsLoad(panel));
    // Only Gallery changes; every other box keeps its loaded state, and its bits must come back as
    // they were.
    panel.m_apCheckBoxes[s_nGallery]->setCheckState(Qt::CheckState(nState));
    QVERIFY(PrefsSave(panel));
    QCOMPARE(tabs.m_uFlags, uFlags);
    QCOMPARE(tabs.m_uIndet, uIndet);
}

void TestPrefsRecordTabs::twoStateNeverTouchesUndecided()
{
    CRecordTabs tabs;
    // Sets bits 0, 2 and 31 in the undecided mask. Bit 0 is box 0 (Chronology), so the two-state
    // load is tried on a tab the mask calls undecided.
    tabs.m_uIndet = 0x80000005u;
    CPanelHost host;
    CRecordTabsPanel panel(QStringLiteral("Tabs.html"), &tabs, false, host.m_pLayout, &host);
    // false gives two-state boxes.
    QVERIFY(!panel.m_apCheckBoxes[0]->isTristate());
    QVERIFY(PrefsLoad(panel));
    // A two-state panel shows the flag even where the mask says undecided.
    QVERIFY(panel.m_apCheckBoxes[0]->isChecked());
    panel.m_apCheckBoxes[0]->setChecked(false);
    panel.m_apCheckBoxes[12]->setChecked(true);
    QVERIFY(PrefsSave(panel));
    // The default flags with bit 0 cleared by box 0 and bit 12 (0x1000) set by box 12; the
    // undecided mask must stay exactly 0x80000005.
    QCOMPARE(tabs.m_uFlags, (CRecordTabs::s_uDefaultFlags & ~1u) | 0x1000u);
    QCOMPARE(tabs.m_uIndet, 0x80000005u);
}

// Three of the four combinations; LDS on with a two-state panel has no row.
void TestPrefsRecordTabs::ldsBoxDisabledButExchanged_data()
{
    QTest::addColumn<bool>("fLdsEnabled");
    QTest::addColumn<bool>("fTriState");
    QTest::newRow("LDS off, record") << false << true;
    QTest::newRow("LDS off, default") << false << false;
    QTest::newRow("LDS on, record") << true << true;
}

// LDS specifics decide only whether the LDS box is enabled. Its value is still exchanged, so a
// disabled box shows the set LdsData flag as checked, and saving keeps that flag set.
void TestPrefsRecordTabs::ldsBoxDisabledButExchanged()
{
    QFETCH(bool, fLdsEnabled);
    QFETCH(bool, fTriState);
    s_bLDSSpecificsEnabled = fLdsEnabled;

    CRecordTabs tabs;
    // Adds LdsData to the defaults so the box has a set bit to load and save.
    tabs.m_uFlags = CRecordTabs::s_uDefaultFlags | CRecordTabs::LdsData;
    CPanelHost host;
    CRecordTabsPanel panel(QStringLiteral("Tabs.html"), &tabs, fTriState, host.m_pLayout, &host);
    QCOMPARE(panel.m_apCheckBoxes[s_nLds]->isEnabled(), fLdsEnabled);
    for (int i = 0; i < CRecordTabs::s_nTabCount; ++i)
        if (i != s_nLds)
            QVERIFY(panel.m_apCheckBoxes[i]->isEnabled());
    QVERIFY(PrefsLoad(panel));
    QCOMPARE(panel.m_apCheckBoxes[s_nLds]->checkState(), Qt::Checked);
    QVERIFY(PrefsSave(panel));
    QVERIFY(tabs.m_uFlags & CRecordTabs::LdsData);
}

// The default-tabs preferences tab wraps a two-state panel that uses the tab's help page. Clearing
// Gallery and saving clears only the Gallery flag, and the undecided mask stays 0.
void TestPrefsRecordTabs::defaultRecordTabsTab()
{
    CRecordTabs tabs;
    CRecordTabsTab tab(QStringLiteral("CDefaultRecordTabsPreferencesTab.html"), &tabs, nullptr);
    // The panel is read only after CreateTabLayout has built the tab's contents.
    tab.CreateTabLayout();
    QVERIFY(tab.HasHelp());
    auto* pPanel = static_cast<CRecordTabsPanel*>(tab.m_pPanel.data());
    QVERIFY(!pPanel->m_fTriState);
    QCOMPARE(pPanel->m_strHelpPage, QStringLiteral("CDefaultRecordTabsPreferencesTab.html"));
    QVERIFY(PrefsLoad(tab));
    pPanel->m_apCheckBoxes[s_nGallery]->setChecked(false);
    QVERIFY(PrefsSave(tab));
    QCOMPARE(tabs.m_uFlags, CRecordTabs::s_uDefaultFlags & ~quint32(CRecordTabs::Gallery));
    QCOMPARE(tabs.m_uIndet, 0u);
}

void TestPrefsRecordTabs::dialogOnARecordNeverEdited()
{
    // With these hooks, DoModal calls m_fnDialog with the dialog. The callback records each box's
    // state and accepts, so DoModal returns 1.
    CFakeModalHooks hooks;
    CRecordTabsDialog dlg(nullptr);
    // Every tab is made undecided before the callback reads the boxes, so the states shown come
    // from this value.
    dlg.m_recordTabs.SetAllIndeterminate();
    auto* pPanel = static_cast<CRecordTabsPanel*>(dlg.m_pPanel.data());
    QCOMPARE(pPanel->m_strHelpPage, QStringLiteral("CRecordTabsDialog.html"));
    QVERIFY(pPanel->m_fTriState);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Kinloom"));

    QList<Qt::CheckState> listShown;
    hooks.m_fnDialog = [&](QDialog*) {
        for (CCmnCheckBox* pBox : pPanel->m_apCheckBoxes)
            listShown << pBox->checkState();
        dlg.accept();
    };
    QCOMPARE(dlg.DoModal(), 1);
    // Thirteen partly checked states, one per tab; the QVector is turned into a list to match
    // listShown.
    QCOMPARE(listShown, QList<Qt::CheckState>() << QVector<Qt::CheckState>(13, Qt::PartiallyChecked).toList());
    QCOMPARE(dlg.m_recordTabs.m_uIndet, ~0u);
    QCOMPARE(dlg.m_recordTabs.m_uFlags, CRecordTabs::s_uDefaultFlags);
}

QTEST_MAIN(TestPrefsRecordTabs)
#include "tst_prefs_recordtabs.moc"
