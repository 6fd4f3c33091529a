/*
 * Tests the dialog framework: dialog buttons and help, panels that exchange data with a record,
 * tab dialogs, the options dialog's reset and the system settings tab. Small local classes supply
 * DoDataExchange with one required text box and one ranged number. CFakeModalHooks stands in for
 * modal runs: DoModal calls its m_fnDialog callback to act as the user, shown messages collect in
 * m_listShown and opened help URLs in m_listOpened. init clears the global "don't ask again"
 * answers before each test, so every prompt is really shown.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/dialogs/CmnOptionsDialog.h"
#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnPanelDialog.h"
#include "cmn/dialogs/CmnPanelTab.h"
#include "cmn/dialogs/CmnSystemSettingsTab.h"
#include "cmn/dialogs/CmnTabDialog.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnTabWidget.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <QWhatsThisClickedEvent>

namespace {

// A record of one required name and a number from 1 to 10.
struct SRecord
{
    // The defaults give a nonempty name and a count inside 1 to 10, so a load followed by a save
    // succeeds without edits.
    QString strName = QStringLiteral("Smith");
    int nCount = 3;
};

// Builds the record's two line edits into a layout, with what's-this keys.
class CRecordPanel : public CCmnPanel
{
public:
    // Adds the boxes to the given layout but parents them to pParentWidget. The count box takes
    // initial focus, and only the name box gets what's-this text, found under the key "page:Name".
    CRecordPanel(SRecord* pRecord, QVBoxLayout* pLayout, QWidget* pParentWidget, QString const& strHelpPage)
        : CCmnPanel(pLayout, pParentWidget), m_pRecord(pRecord)
    {
        m_strHelpPage = strHelpPage;
        m_pName = new QLineEdit(pParentWidget);
        m_pCount = new QLineEdit(pParentWidget);
        pLayout->addWidget(m_pName);
        pLayout->addWidget(m_pCount);
        m_pInitialFocusWidget = m_pCount;
        SetWhatsThis(m_pName, QStringLiteral("Name"));
    }

    // Exchanges the name and then the count, and stops at the first failure, so later fields are
    // skipped and EndDataExchange runs only when both pass. m_nExchanges counts every call, failed
    // ones included.
    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        ++m_nExchanges;
        if (!pDX->ExchangeLineEditText(m_pRecord->strName, m_pName, ECmnDataExchangeFlag::Required,
                                       QStringLiteral("Name")))
            return false;
        // Limits the count to 1 to 10; text outside that range fails the save.
        if (!pDX->ExchangeLineEditInt(m_pRecord->nCount, m_pCount, {}, 1, 1, 10, QStringLiteral("Count")))
            return false;
        return EndDataExchange(pDX);
    }

    SRecord* m_pRecord;
    QLineEdit* m_pName;
    QLineEdit* m_pCount;
    int m_nExchanges = 0;
};

// Has one required, unlabelled box and no panels. It is used to test the dialog's own button box,
// help and failure handling.
class CRecordDialog : public CCmnDialogEx
{
public:
    explicit CRecordDialog(QString const& strHelpPage = QString())
    {
        m_strHelpPage = strHelpPage;
        m_pEdit = new QLineEdit(this);
        m_pMainLayout->addWidget(m_pEdit);
    }

    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        if (!pDX->ExchangeLineEditText(m_record.strName, m_pEdit, ECmnDataExchangeFlag::Required, QString()))
            return false;
        return EndDataExchange(pDX);
    }

    SRecord m_record;
    QLineEdit* m_pEdit;
};

class CRecordTab : public CCmnPanelTab
{
public:
    // The panel is made in CreateTabLayout, not here, so m_pRecordPanel stays null until the tab
    // is laid out.
    CRecordTab(SRecord* pRecord, QString const& strHelpPage)
        : CCmnPanelTab(nullptr, Qt::Vertical), m_pRecord(pRecord), m_strPanelHelpPage(strHelpPage)
    {
    }

    // Nests the panel's layout in the tab's layout and registers the panel with SetPanel before
    // FinalizeLayout, so the tab's exchanges and help reach the panel.
    void CreateTabLayout() override
    {
        auto* pPanelLayout = new QVBoxLayout;
        m_pLayout->addLayout(pPanelLayout);
        m_pRecordPanel = new CRecordPanel(m_pRecord, pPanelLayout, this, m_strPanelHelpPage);
        SetPanel(m_pRecordPanel);
        FinalizeLayout();
    }

    // Counts switches, so tests can tell a user's switch from the dialog's own setup.
    void SwitchingTo() override { ++m_nSwitchedTo; }

    SRecord* m_pRecord;
    QString m_strPanelHelpPage;
    CRecordPanel* m_pRecordPanel = nullptr;
    int m_nSwitchedTo = 0;
};

class CTestOptionsDialog : public CCmnOptionsDialog
{
public:
    CTestOptionsDialog() : CCmnOptionsDialog(nullptr) {}
    // Counts calls, so a test can see whether a confirmed reset reached this override.
    void ResetToDefaults() override { ++m_nResets; }
    int m_nResets = 0;
};

// The application's own system settings tab: one row of its own, exchanged first.
class CAppSystemSettingsTab : public CCmnSystemSettingsTab
{
public:
    CAppSystemSettingsTab(CCmnSystemSettings* pSettings, SRecord* pRecord)
        : CCmnSystemSettingsTab(pSettings, nullptr), m_pRecord(pRecord)
    {
    }

    // BuildControls fills the base rows and advances nRow, and the extra box goes into the next
    // row in column 1. The test expects m_nRows to be 4, so the base adds three rows.
    void CreateTabLayout() override
    {
        auto* pGrid = new QGridLayout;
        int nRow = 0;
        BuildControls(pGrid, nRow);
        m_pTagStore = new QLineEdit(this);
        pGrid->addWidget(m_pTagStore, nRow++, 1);
        m_nRows = nRow;
        m_pLayout->addLayout(pGrid);
        FinalizeLayout();
    }

    // Exchanges its own box (0 to 2) before the base controls, so a failure here returns before
    // the base class touches its settings.
    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        if (!pDX->ExchangeLineEditInt(m_pRecord->nCount, m_pTagStore, {}, 0, 0, 2, QString()))
            return false;
        return CCmnSystemSettingsTab::DoDataExchange(pDX);
    }

    SRecord* m_pRecord;
    QLineEdit* m_pTagStore = nullptr;
    int m_nRows = 0;
};

// Builds the expected URL the same way the dialogs build it, so comparisons do not depend on the
// install path.
QString HelpUrl(QString const& strPage)
{
    return CmnHelpPageUrl(nullptr, strPage);
}

} // namespace

class TestDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dialogButtonsAndHelp();
    void dialogVerticalButtons();
    void dialogFlagsAndTitle();
    void dialogFailedSaveStaysOpen();
    void whatsThisLinkOpensItsPage();

    void panelDialog();
    void panelDialogFailureLeavesFirstLoadOpen();

    void tabDialogHelpFollowsTheTabInFront();
    void tabDialogInitialTab_data();
    void tabDialogInitialTab();
    void tabDialogFailureOnThirdTab();
    void whatsThisLinkInTabStaysInTheTab();

    void optionsDialogReset_data();
    void optionsDialogReset();

    void systemSettingsTab();
    void systemSettingsTabResetPrompts();
    void derivedSystemSettingsTab();

private:
    CFakeModalHooks* m_pHooks = nullptr;
};

void TestDialogs::initTestCase()
{
    SetUpDialogsTest();
    // What's-this text is looked up by "page:key". These two entries give text to the record
    // panel's name box and the settings tab's date format box.
    s_hashWhatsThisDefs.insert(QStringLiteral("CRecordPanel.html:Name"), QStringLiteral("The <b>name</b>."));
    s_hashWhatsThisDefs.insert(QStringLiteral("CCmnSystemSettingsTab.html:DateFormat"), QStringLiteral("Format."));
}

void TestDialogs::init()
{
    // Clears the remembered answers on the shared global settings, so no test sees an answer left
    // by an earlier one.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
}

void TestDialogs::dialogButtonsAndHelp()
{
    CFakeModalHooks hooks;
    CRecordDialog plain;
    // With no callback the run returns 0, and a dialog without a help page gets only OK and
    // Cancel.
    QCOMPARE(plain.DoModal(), 0);
    QCOMPARE(plain.m_pButtonBox->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

    CRecordDialog helped(QStringLiteral("CRecordDialog.html"));
    helped.DoModal();
    // A help page set before the run adds a Help button. Clicking it opens the page as a local
    // file under help/.
    QPushButton* pHelp = helped.m_pButtonBox->button(QDialogButtonBox::Help);
    QVERIFY(pHelp);
    pHelp->click();
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(HelpUrl(QStringLiteral("CRecordDialog.html"))) });
    QVERIFY(hooks.m_listOpened.first().isLocalFile());
    QVERIFY(hooks.m_listOpened.first().toLocalFile().endsWith(QLatin1String("/help/CRecordDialog.html")));

    // Help forced before the run, without a page: the button is there and opens nothing.
    CRecordDialog forced;
    // Forcing m_bHasHelp without a page still adds the button, but the click adds nothing to
    // m_listOpened.
    forced.m_bHasHelp = true;
    forced.DoModal();
    QVERIFY(forced.m_pButtonBox->button(QDialogButtonBox::Help));
    forced.m_pButtonBox->button(QDialogButtonBox::Help)->click();
    QCOMPARE(hooks.m_listOpened.size(), 1);
}

void TestDialogs::dialogVerticalButtons()
{
    CFakeModalHooks hooks;
    CRecordDialog dialog;
    // Vertical buttons make the outer layout horizontal, with the main layout at index 0 and the
    // button box after it.
    dialog.m_eButtonOrientation = Qt::Vertical;
    dialog.DoModal();
    auto* pOuter = qobject_cast<QHBoxLayout*>(dialog.layout());
    QVERIFY(pOuter);
    QCOMPARE(pOuter->itemAt(0)->layout(), dialog.m_pMainLayout);
    QCOMPARE(pOuter->itemAt(1)->widget(), dialog.m_pButtonBox);
    QCOMPARE(dialog.m_pButtonBox->orientation(), Qt::Vertical);
}

void TestDialogs::dialogFlagsAndTitle()
{
    CFakeModalHooks hooks;
    // Without what's-this text the dialog has only the title and system-menu hints.
    const Qt::WindowFlags flagsPlain = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    CRecordDialog plain;
    QCOMPARE(plain.windowTitle(), QStringLiteral("Kinloom"));
    plain.DoModal();
    QCOMPARE(plain.windowFlags(), flagsPlain);

    // What's-this help given while building turns on the context-help button.
    CRecordDialog helped;
    // Setting the help page before SetWhatsThis lets the key "CRecordPanel.html:Name" match the
    // text registered in initTestCase.
    helped.m_strHelpPage = QStringLiteral("CRecordPanel.html");
    helped.SetWhatsThis(helped.m_pEdit, QStringLiteral("Name"));
    helped.DoModal();
    QCOMPARE(helped.windowFlags(), flagsPlain | Qt::WindowContextHelpButtonHint);
}

void TestDialogs::dialogFailedSaveStaysOpen()
{
    CFakeModalHooks hooks;
    CRecordDialog dialog;
    bool bStillOpenAfterOk = false;
    // OK with the required box empty fails the save. A message is shown parented to the dialog,
    // the dialog stays open with its result still Rejected, and Cancel then ends the run with 0.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        dialog.m_pEdit->clear();
        dialog.m_pButtonBox->button(QDialogButtonBox::Ok)->click();
        bStillOpenAfterOk = pDialog->result() == QDialog::Rejected && hooks.m_listShown.size() == 1;
        dialog.m_pButtonBox->button(QDialogButtonBox::Cancel)->click();
    };
    QCOMPARE(dialog.DoModal(), 0);
    QVERIFY(bStillOpenAfterOk);
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>This box may not be empty</p>"));
    QCOMPARE(hooks.m_listShown.first().pParent, &dialog);
    // The failed pass wrote the text it read; Cancel keeps that as it is.
    QCOMPARE(dialog.m_record.strName, QString());

    CRecordDialog accepted;
    // A filled box and OK accept the dialog: DoModal returns 1 and the record receives the text.
    hooks.m_fnDialog = [&](QDialog*) {
        accepted.m_pEdit->setText(QStringLiteral("Jones"));
        accepted.m_pButtonBox->button(QDialogButtonBox::Ok)->click();
    };
    QCOMPARE(accepted.DoModal(), 1);
    QCOMPARE(accepted.m_record.strName, QStringLiteral("Jones"));
}

void TestDialogs::whatsThisLinkOpensItsPage()
{
    CFakeModalHooks hooks;
    CRecordDialog dialog;
    // A what's-this link click opens its page through the help URL. An empty link is still handled
    // (sendEvent returns true) but opens nothing.
    QWhatsThisClickedEvent link(QStringLiteral("customization.html"));
    QVERIFY(QApplication::sendEvent(dialog.m_pEdit, &link));
    QWhatsThisClickedEvent empty{ QString() };
    QVERIFY(QApplication::sendEvent(dialog.m_pEdit, &empty));
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(HelpUrl(QStringLiteral("customization.html"))) });
}

void TestDialogs::panelDialog()
{
    CFakeModalHooks hooks;
    // A panel dialog without a panel has no help, exchanges successfully and accepts a focus
    // placement without error.
    CCmnPanelDialog empty(nullptr);
    QVERIFY(!empty.HasHelp());
    CCmnDataExchange load(false);
    QVERIFY(empty.DoDataExchange(&load));
    empty.PlaceInitialFocus();
    empty.DoModal();
    QVERIFY(!empty.m_pButtonBox->button(QDialogButtonBox::Help));

    SRecord record;
    CCmnPanelDialog dialog(nullptr);
    auto* pPanel = new CRecordPanel(&record, dialog.m_pMainLayout, &dialog, QStringLiteral("CRecordPanel.html"));
    dialog.SetPanel(pPanel);
    QVERIFY(dialog.m_bHasHelp);
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // Inside the callback the boxes already show the record, so the load happened before the run.
    // Help opens the panel's page, and accept saves the edited count back.
    hooks.m_fnDialog = [&](QDialog*) {
        QCOMPARE(pPanel->m_pName->text(), QStringLiteral("Smith"));
        QCOMPARE(pPanel->m_pCount->text(), QStringLiteral("3"));
        dialog.m_pButtonBox->button(QDialogButtonBox::Help)->click();
        pPanel->m_pCount->setText(QStringLiteral("7"));
        dialog.accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(record.nCount, 7);
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(HelpUrl(QStringLiteral("CRecordPanel.html"))) });
    QVERIFY(pPanel->m_bInitialFocusPlaced);
    hooks.m_fnDialog = nullptr;

    // A panel without a help page gives no Help button.
    CCmnPanelDialog noHelp(nullptr);
    noHelp.SetPanel(new CRecordPanel(&record, noHelp.m_pMainLayout, &noHelp, QString()));
    noHelp.DoModal();
    QVERIFY(!noHelp.m_pButtonBox->button(QDialogButtonBox::Help));
    QVERIFY(!noHelp.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
}

void TestDialogs::panelDialogFailureLeavesFirstLoadOpen()
{
    CFakeModalHooks hooks;
    SRecord record;
    record.nCount = 99;
    CCmnPanelDialog dialog(nullptr);
    auto* pPanel = new CRecordPanel(&record, dialog.m_pMainLayout, &dialog, QString());
    dialog.SetPanel(pPanel);
    // No load has happened yet, so the name box is empty and the save fails. m_bFirstLoadDone
    // stays false until a successful load sets it on both the dialog and the panel.
    CCmnDataExchange save(true, &dialog);
    QVERIFY(!dialog.DoDataExchange(&save));   // the empty name fails
    QVERIFY(!dialog.m_bFirstLoadDone);
    CCmnDataExchange load(false, &dialog);
    QVERIFY(dialog.DoDataExchange(&load));
    QVERIFY(dialog.m_bFirstLoadDone);
    QVERIFY(pPanel->m_bFirstLoadDone);
}

void TestDialogs::tabDialogHelpFollowsTheTabInFront()
{
    CFakeModalHooks hooks;
    SRecord records[3];
    CCmnTabDialog dialog(nullptr);
    auto* pFirst = new CRecordTab(&records[0], QStringLiteral("CRecordPanel.html"));
    auto* pSecond = new CRecordTab(&records[1], QString());
    dialog.AddTab(pFirst, QStringLiteral("First"));
    dialog.AddTab(pSecond, QStringLiteral("Second"));
    QPushButton* pHelp = nullptr;
    hooks.m_fnDialog = [&](QDialog*) {
        // Help is enabled while the first tab, which has a page, is in front, and disabled after
        // switching to the second tab, which has none. That switch calls SwitchingTo exactly once.
        pHelp = dialog.m_pButtonBox->button(QDialogButtonBox::Help);
        QVERIFY(pHelp && pHelp->isEnabled());
        pHelp->click();
        dialog.m_pTabWidget->setCurrentIndex(1);
        QVERIFY(!pHelp->isEnabled());
        QCOMPARE(pSecond->m_nSwitchedTo, 1);
        dialog.reject();
    };
    dialog.DoModal();
    QVERIFY(pHelp);
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(HelpUrl(QStringLiteral("CRecordPanel.html"))) });
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    hooks.m_fnDialog = nullptr;

    CCmnTabDialog noHelp(nullptr);
    noHelp.AddTab(new CRecordTab(&records[2], QString()), QStringLiteral("Only"));
    noHelp.DoModal();
    // When no tab has a help page, the dialog gets no Help button at all.
    QVERIFY(!noHelp.m_pButtonBox->button(QDialogButtonBox::Help));
}

void TestDialogs::tabDialogInitialTab_data()
{
    // The rows show the precedence: a tab pointer wins over an index, and an index over a label.
    // An unknown label, or nothing named, opens the first tab.
    QTest::addColumn<int>("byTab");      // -1: not named by pointer
    QTest::addColumn<int>("byIndex");
    QTest::addColumn<QString>("byLabel");
    QTest::addColumn<int>("current");

    QTest::newRow("nothing named opens the first") << -1 << -1 << "" << 0;
    QTest::newRow("by tab") << 2 << 1 << "Second" << 2;
    QTest::newRow("by index") << -1 << 1 << "Third" << 1;
    QTest::newRow("by label") << -1 << -1 << "Third" << 2;
    QTest::newRow("unknown label opens the first") << -1 << -1 << "Fourth" << 0;
}

void TestDialogs::tabDialogInitialTab()
{
    QFETCH(int, byTab);
    QFETCH(int, byIndex);
    QFETCH(QString, byLabel);
    QFETCH(int, current);

    CFakeModalHooks hooks;
    SRecord records[3];
    CCmnTabDialog dialog(nullptr);
    CRecordTab* apTabs[3];
    const char* const aszLabels[] = { "First", "Second", "Third" };
    for (int i = 0; i < 3; ++i) {
        apTabs[i] = new CRecordTab(&records[i], QString());
        dialog.AddTab(apTabs[i], QLatin1String(aszLabels[i]));
    }
    if (byTab >= 0)
        dialog.m_pInitialTab = apTabs[byTab];
    dialog.m_nInitialTabIndex = byIndex;
    dialog.m_strInitialTabLabel = byLabel;
    dialog.DoModal();
    QCOMPARE(dialog.m_pTabWidget->currentIndex(), current);
    // Setting up switched no later tab in as the user would.
    QCOMPARE(apTabs[1]->m_nSwitchedTo, 0);
    QCOMPARE(apTabs[2]->m_nSwitchedTo, 0);
    // Only the tab shown first has its initial focus placed; tab 1 gets focus only when it is that
    // tab.
    if (current > 0)
        QVERIFY(apTabs[current]->m_pRecordPanel->m_bInitialFocusPlaced);
    QVERIFY(!apTabs[1]->m_pRecordPanel->m_bInitialFocusPlaced || current == 1);
}

void TestDialogs::tabDialogFailureOnThirdTab()
{
    CFakeModalHooks hooks;
    SRecord records[3];
    CCmnTabDialog dialog(nullptr);
    CRecordTab* apTabs[3];
    for (int i = 0; i < 3; ++i) {
        apTabs[i] = new CRecordTab(&records[i], QString());
        dialog.AddTab(apTabs[i], QStringLiteral("Tab %1").arg(i + 1));
    }
    bool bOpenAfterOk = false;
    // Shows and activates the window for real so that keyboard focus can be checked. OK exchanges
    // the tabs in order, fails on the third tab's empty name, keeps the dialog open, brings that
    // tab forward and focuses the failing box. The second OK then saves all three records.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        pDialog->show();
        QVERIFY(QTest::qWaitForWindowActive(pDialog));
        apTabs[0]->m_pRecordPanel->m_pName->setText(QStringLiteral("Ames"));
        apTabs[1]->m_pRecordPanel->m_pCount->setText(QStringLiteral("9"));
        apTabs[2]->m_pRecordPanel->m_pName->clear();
        dialog.m_pButtonBox->button(QDialogButtonBox::Ok)->click();
        bOpenAfterOk = pDialog->isVisible();
        QCOMPARE(dialog.m_pTabWidget->currentIndex(), 2);
        // The failing box has the focus, not the page's first control.
        QCOMPARE(QApplication::focusWidget(), apTabs[2]->m_pRecordPanel->m_pName);
        apTabs[2]->m_pRecordPanel->m_pName->setText(QStringLiteral("Cole"));
        dialog.m_pButtonBox->button(QDialogButtonBox::Ok)->click();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QVERIFY(bOpenAfterOk);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>The 'Name' box must be filled in</p>"));
    QCOMPARE(records[0].strName, QStringLiteral("Ames"));
    QCOMPARE(records[1].nCount, 9);
    QCOMPARE(records[2].strName, QStringLiteral("Cole"));
}

void TestDialogs::whatsThisLinkInTabStaysInTheTab()
{
    CFakeModalHooks hooks;
    SRecord record;
    CCmnTabDialog dialog(nullptr);
    auto* pTab = new CRecordTab(&record, QString());
    dialog.AddTab(pTab, QStringLiteral("Tab"));
    dialog.DoModal();

    // The dialog would see the event only if the tab let it through.
    class CWhatsThisSpy : public QObject
    {
    public:
        bool eventFilter(QObject*, QEvent* pEvent) override
        {
            if (pEvent->type() == QEvent::WhatsThisClicked)
                ++m_nSeen;
            return false;
        }
        int m_nSeen = 0;
    } spy;
    dialog.installEventFilter(&spy);
    QWhatsThisClickedEvent link(QStringLiteral("charts.html"));
    QVERIFY(QApplication::sendEvent(pTab->m_pRecordPanel->m_pName, &link));
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(HelpUrl(QStringLiteral("charts.html"))) });
    // The tab handled the link itself: the page opened and the dialog saw no event.
    QCOMPARE(spy.m_nSeen, 0);
}

void TestDialogs::optionsDialogReset_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("reset");

    // The answer is given to the confirmation that the Reset All button raises.
    QTest::newRow("confirmed") << int(QMessageBox::Yes) << true;
    QTest::newRow("declined") << int(QMessageBox::No) << false;
}

void TestDialogs::optionsDialogReset()
{
    QFETCH(int, answer);
    QFETCH(bool, reset);

    CFakeModalHooks hooks;
    SRecord record;
    CTestOptionsDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
    auto* pTab = new CRecordTab(&record, QString());
    dialog.AddTab(pTab, QStringLiteral("Tab"));
    hooks.Answer(QMessageBox::StandardButton(answer));
    // Clearing the name would make a validated save fail. Reset skips the tab exchange, so the
    // record keeps its default name either way.
    hooks.m_fnDialog = [&](QDialog*) {
        // An invalid name that a validated save would refuse.
        pTab->m_pRecordPanel->m_pName->clear();
        QPushButton* pReset = nullptr;
        for (QAbstractButton* pButton : dialog.m_pButtonBox->buttons())
            if (pButton->text() == QLatin1String("Reset All"))
                pReset = qobject_cast<QPushButton*>(pButton);
        QVERIFY(pReset);
        QCOMPARE(dialog.m_pButtonBox->buttonRole(pReset), QDialogButtonBox::ActionRole);
        pReset->click();
    };
    // A confirmed reset ends the run with 1, sets m_bResetRequested and calls ResetToDefaults
    // once. A declined reset ends with 0 and calls nothing. The question is shown once, with No as
    // its default.
    QCOMPARE(dialog.DoModal(), reset ? 1 : 0);
    QCOMPARE(dialog.m_bResetRequested, reset);
    QCOMPARE(dialog.m_nResets, reset ? 1 : 0);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText, dialog.m_strResetQuestion);
    QCOMPARE(hooks.m_listShown.first().eDefault, QMessageBox::No);
    // The tabs were not exchanged: the record keeps its name.
    QCOMPARE(record.strName, QStringLiteral("Smith"));
}

void TestDialogs::systemSettingsTab()
{
    CFakeModalHooks hooks;
    CCmnSystemSettings settings;
    // Unit index 2 loads as "Millimeters", and the format loads as index 3 by matching its text.
    // The callback picks index 0 for both, and accept saves them back.
    settings.m_nMeasurementUnits = 2;
    settings.m_strInputDateFormat = CCmnDate::InputFormats().at(3);
    CCmnTabDialog dialog(nullptr);
    auto* pTab = new CCmnSystemSettingsTab(&settings, nullptr);
    dialog.AddTab(pTab, QStringLiteral("System"));
    hooks.m_fnDialog = [&](QDialog*) {
        QCOMPARE(pTab->m_pMeasurementUnitComboBox->currentText(), QStringLiteral("Millimeters"));
        QCOMPARE(pTab->m_pDateFormatComboBox->currentIndex(), 3);
        pTab->m_pMeasurementUnitComboBox->setCurrentIndex(0);
        pTab->m_pDateFormatComboBox->setCurrentIndex(0);
        dialog.accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(settings.m_nMeasurementUnits, 0);
    QCOMPARE(settings.m_strInputDateFormat, CCmnDate::InputFormats().first());

    // Each item stores its format string as item data and shows the format's placeholder followed
    // by today's date in that format.
    QStringList listFormats = CCmnDate::InputFormats();
    QCOMPARE(pTab->m_pDateFormatComboBox->count(), listFormats.size());
    const CCmnDate today = CCmnDate::Today();
    for (int i = 0; i < listFormats.size(); ++i) {
        QCOMPARE(pTab->m_pDateFormatComboBox->itemData(i).toString(), listFormats.at(i));
        QCOMPARE(pTab->m_pDateFormatComboBox->itemText(i),
                 CCmnDate::FormatPlaceholder(listFormats.at(i))
                     + QStringLiteral(" E.g. '%1'").arg(today.Format(listFormats.at(i), 1)));
    }
    // Only the date format box has what's-this text, from the key registered in initTestCase, and
    // that turns on the context-help hint.
    QVERIFY(pTab->HasHelp());
    QVERIFY(pTab->IsAnyWhatsThisSet());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!pTab->m_pDateFormatComboBox->whatsThis().isEmpty());
    QVERIFY(pTab->m_pMeasurementUnitComboBox->whatsThis().isEmpty());

    // A format that is not listed loads with nothing chosen and saves as empty text.
    settings.m_strInputDateFormat = QStringLiteral("yyyy.mm.dd");
    CCmnDataExchange load(false);
    QVERIFY(pTab->DoDataExchange(&load));
    QCOMPARE(pTab->m_pDateFormatComboBox->currentIndex(), -1);
    CCmnDataExchange save(true);
    QVERIFY(pTab->DoDataExchange(&save));
    QCOMPARE(settings.m_strInputDateFormat, QString());
}

void TestDialogs::systemSettingsTabResetPrompts()
{
    CFakeModalHooks hooks;
    CCmnSystemSettings settings;
    // Two remembered answers are stored. Each click clears the hash and shows an information
    // message, so the second click still shows one with nothing left to clear.
    settings.m_hashDontAskAgainResults.insert(103, QMessageBox::Ok);
    settings.m_hashDontAskAgainResults.insert(5, QMessageBox::Yes);
    CCmnSystemSettingsTab tab(&settings, nullptr);
    tab.CreateTabLayout();
    tab.m_pResetMessagePromptsButton->click();
    tab.m_pResetMessagePromptsButton->click();
    QVERIFY(settings.m_hashDontAskAgainResults.isEmpty());
    QCOMPARE(hooks.m_listShown.size(), 2);
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("The \"Don't Ask Again\" preferences will now be reset to their defaults."));
    QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Kinloom"));
    QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Information);
}

void TestDialogs::derivedSystemSettingsTab()
{
    CFakeModalHooks hooks;
    CCmnSystemSettings settings;
    settings.m_nMeasurementUnits = 1;
    SRecord record;
    record.nCount = 1;
    CAppSystemSettingsTab tab(&settings, &record);
    tab.CreateTabLayout();
    // Four rows: three from BuildControls plus the derived tab's box.
    QCOMPARE(tab.m_nRows, 4);
    CCmnDataExchange load(false);
    QVERIFY(tab.DoDataExchange(&load));

    // 5 is outside 0 to 2, so the save fails on the derived tab's own box, and the measurement
    // unit, exchanged later, stays 1.
    tab.m_pTagStore->setText(QStringLiteral("5"));
    tab.m_pMeasurementUnitComboBox->setCurrentIndex(2);
    CCmnDataExchange save(true);
    QVERIFY(!tab.DoDataExchange(&save));
    QCOMPARE(settings.m_nMeasurementUnits, 1);
}

// Creates a QApplication, which the widgets in these tests need.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
