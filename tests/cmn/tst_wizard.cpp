/*
 * Tests of CCmnWizardEx and its page types without a real modal loop: CFakeModalHooks runs the
 * test's m_fnDialog lambda in place of the dialog and records message boxes in m_listShown and
 * opened help URLs in m_listOpened. The helper pages count how often the wizard lays them out,
 * loads their data and finishes them, so the tests can check that a page is laid out once, loaded
 * on every entry, validated when leaving forward, and which pages an accepted run finishes.
 * Further cases cover help per page, a panel inside a page, the initial-settings list and its
 * file, and a remembered wizard size.
 */
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnWizardEx.h"
#include "cmn/dialogs/CmnWizardPageEx.h"
#include "cmn/dialogs/CmnWizardPanelPage.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnWaitCursor.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A page with one required text, counting what the wizard asks of it.
class CTextPage : public CCmnWizardPageEx
{
public:
    // An empty help name leaves the wizard's help button disabled on this page, as
    // helpFollowsThePage expects.
    explicit CTextPage(QString const& strHelpPage = QString())
    {
        m_strHelpPage = strHelpPage;
    }

    void CreatePageLayout() override
    {
        // Counted because the wizard is expected to lay a page out once however often it is
        // entered.
        ++m_nLayouts;
        m_pEdit = new QLineEdit(this);
        m_pLayout->addWidget(m_pEdit);
        m_pInitialFocusWidget = m_pEdit;
        FinalizePageLayout();
    }

    void FinishUnvisitedPage() override { ++m_nFinished; }

    // Loads are counted only in the load direction; when saving, an empty edit fails the Required
    // check and the false result keeps the wizard on the page.
    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        if (!pDX->m_bSaveAndValidate)
            ++m_nLoads;
        if (!pDX->ExchangeLineEditText(m_strText, m_pEdit, ECmnDataExchangeFlag::Required, QStringLiteral("Text")))
            return false;
        return EndDataExchange(pDX);
    }

    // Starts non-empty so validation passes unless a test clears the edit.
    QString m_strText = QStringLiteral("ready");
    QLineEdit* m_pEdit = nullptr;
    int m_nLayouts = 0;
    int m_nLoads = 0;
    int m_nFinished = 0;
};

class CSettingsWizard : public CCmnWizardEx
{
public:
    // initialSettingsFile expects one call per LoadInitialSettings, whether or not a settings file
    // was found.
    void ApplyInitialSettings() override { ++m_nApplied; }
    int m_nApplied = 0;
};

class CCountPanel : public CCmnPanel
{
public:
    CCountPanel(int* pnCount, QVBoxLayout* pLayout, QObject* pParent)
        : CCmnPanel(pLayout, pParent), m_pnCount(pnCount)
    {
        m_strHelpPage = QStringLiteral("CCountPanel.html");
        m_pEdit = new QLineEdit;
        pLayout->addWidget(m_pEdit);
    }

    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        // panelPage shows 5 as the maximum: '9' fails with the maximum message and '4' is stored
        // back into the caller's int.
        if (!pDX->ExchangeLineEditInt(*m_pnCount, m_pEdit, {}, 1, 1, 5, QString()))
            return false;
        return EndDataExchange(pDX);
    }

    int* m_pnCount;
    QLineEdit* m_pEdit;
};

class CCountPage : public CCmnWizardPanelPage
{
public:
    explicit CCountPage(int* pnCount) : m_pnCount(pnCount) {}
    void CreatePageLayout() override
    {
        // The panel adds its edit to the page's layout; panelPage expects HasHelp to be true
        // although only the panel names a help page.
        m_pCountPanel = new CCountPanel(m_pnCount, m_pLayout, this);
        SetPanel(m_pCountPanel);
        FinalizePageLayout();
    }
    void FinishUnvisitedPage() override {}

    int* m_pnCount;
    CCountPanel* m_pCountPanel = nullptr;
};

} // namespace

class TestWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pagesAreLaidOutOnceAndLoadedEachTime();
    void failingPageKeepsTheWizardThere();
    void unvisitedPagesAreFinished();
    void helpFollowsThePage();
    void panelPage();
    void initialSetting_data();
    void initialSetting();
    void initialSettingsFile();
    void geometryIsRemembered();
};

void TestWizard::initTestCase()
{
    SetUpDialogsTest();
}

void TestWizard::pagesAreLaidOutOnceAndLoadedEachTime()
{
    CFakeModalHooks hooks;
    CCmnWizardEx wizard;
    auto* pFirst = new CTextPage;
    auto* pSecond = new CTextPage;
    wizard.AddPage(pFirst);
    wizard.AddPage(pSecond);
    int nSuspendedDuringRun = -1;
    // Stands in for the modal run: the second page is entered twice, so it is loaded twice but
    // laid out once.
    hooks.m_fnDialog = [&](QDialog*) {
        nSuspendedDuringRun = s_nWaitCursorSuspendCount;
        wizard.restart();
        wizard.next();
        wizard.back();
        wizard.next();
        wizard.accept();
    };
    // DoModal is expected to raise the wait-cursor suspend count by one for the run and restore it
    // afterwards.
    const int nSuspended = s_nWaitCursorSuspendCount;
    QCOMPARE(wizard.DoModal(), 1);
    QCOMPARE(nSuspendedDuringRun, nSuspended + 1);
    QCOMPARE(s_nWaitCursorSuspendCount, nSuspended);
    QCOMPARE(pSecond->m_nLayouts, 1);
    QCOMPARE(pSecond->m_nLoads, 2);
    QCOMPARE(pFirst->m_nLayouts, 1);
    // The edit shows m_strText, so the load direction wrote data into the widget.
    QCOMPARE(pSecond->m_pEdit->text(), QStringLiteral("ready"));
}

void TestWizard::failingPageKeepsTheWizardThere()
{
    CFakeModalHooks hooks;
    CCmnWizardEx wizard;
    auto* pFirst = new CTextPage;
    const int nFirst = wizard.AddPage(pFirst);
    wizard.AddPage(new CTextPage);
    // restart enters the first page without DoModal, enough for next to run validation.
    wizard.restart();
    pFirst->m_pEdit->clear();
    wizard.next();
    QCOMPARE(wizard.currentId(), nFirst);
    QCOMPARE(hooks.m_listShown.size(), 1);
    // The message names the field label given to the exchange, and its parent is the wizard.
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>The 'Text' box must be filled in</p>"));
    QCOMPARE(hooks.m_listShown.first().pParent, &wizard);
    pFirst->m_pEdit->setText(QStringLiteral("done"));
    wizard.next();
    QVERIFY(wizard.currentId() != nFirst);
    QCOMPARE(pFirst->m_strText, QStringLiteral("done"));
}

void TestWizard::unvisitedPagesAreFinished()
{
    CFakeModalHooks hooks;
    CCmnWizardEx wizard;
    CTextPage* apPages[4];
    for (CTextPage*& pPage : apPages) {
        pPage = new CTextPage;
        wizard.AddPage(pPage);
    }
    // Visits pages 0, 1 and 2, backs out of 2 and accepts on 1; only the page left by Back is
    // expected to be finished, not page 3, which was never reached.
    hooks.m_fnDialog = [&](QDialog*) {
        wizard.restart();
        wizard.next();
        wizard.next();
        wizard.back();
        wizard.accept();
    };
    QCOMPARE(wizard.DoModal(), 1);
    QCOMPARE(apPages[0]->m_nFinished, 0);
    QCOMPARE(apPages[1]->m_nFinished, 0);
    QCOMPARE(apPages[2]->m_nFinished, 1);
    QCOMPARE(apPages[3]->m_nFinished, 0);

    // A cancelled run finishes nothing.
    CCmnWizardEx cancelled;
    auto* pPage = new CTextPage;
    cancelled.AddPage(new CTextPage);
    cancelled.AddPage(pPage);
    hooks.m_fnDialog = [&](QDialog*) {
        cancelled.restart();
        cancelled.next();
        cancelled.back();
        cancelled.reject();
    };
    // The same back-out on a rejected run leaves the page unfinished, and DoModal returns 0.
    QCOMPARE(cancelled.DoModal(), 0);
    QCOMPARE(pPage->m_nFinished, 0);
}

void TestWizard::helpFollowsThePage()
{
    CFakeModalHooks hooks;
    CCmnWizardEx wizard;
    QVERIFY(wizard.testOption(QWizard::HaveHelpButton));
    wizard.AddPage(new CTextPage(QStringLiteral("CImportPage.html")));
    wizard.AddPage(new CTextPage);
    wizard.restart();
    QAbstractButton* pHelp = wizard.button(QWizard::HelpButton);
    QVERIFY(pHelp->isEnabled());
    // Emitting the signal directly stands in for pressing the button; the URL is built from the
    // page's help name.
    emit wizard.helpRequested();
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(CmnHelpPageUrl(nullptr, QStringLiteral("CImportPage.html"))) });
    wizard.next();
    QVERIFY(!pHelp->isEnabled());
    // On a page without help nothing more is opened.
    emit wizard.helpRequested();
    QCOMPARE(hooks.m_listOpened.size(), 1);

    // A What's This link click is expected to open the linked page through the same URL builder.
    QWhatsThisClickedEvent link(QStringLiteral("import.html"));
    QVERIFY(QApplication::sendEvent(&wizard, &link));
    QCOMPARE(hooks.m_listOpened.last(), QUrl(CmnHelpPageUrl(nullptr, QStringLiteral("import.html"))));
}

void TestWizard::panelPage()
{
    CFakeModalHooks hooks;
    int nCount = 2;
    CCmnWizardEx wizard;
    auto* pPage = new CCountPage(&nCount);
    const int nId = wizard.AddPage(pPage);
    wizard.AddPage(new CTextPage);
    wizard.restart();
    // restart loads the panel, so the edit already shows the count 2.
    QCOMPARE(pPage->m_pCountPanel->m_pEdit->text(), QStringLiteral("2"));
    QVERIFY(pPage->HasHelp());
    pPage->m_pCountPanel->m_pEdit->setText(QStringLiteral("9"));
    wizard.next();
    QCOMPARE(wizard.currentId(), nId);
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>Maximum value 5 expected here</p>"));
    pPage->m_pCountPanel->m_pEdit->setText(QStringLiteral("4"));
    wizard.next();
    QCOMPARE(nCount, 4);
}

void TestWizard::initialSetting_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // The rows read the list below: a setting is 'key:value' split at the first colon with the
    // rest kept verbatim, the first matching entry wins, keys match case-sensitively, and a key
    // without its colon gives an empty string.
    QTest::newRow("rest after the key") << "delimiter" << ",";
    QTest::newRow("further colons and quotes kept") << "header" << "\"Name: given\":x";
    QTest::newRow("first setting wins") << "codec" << "UTF-8";
    QTest::newRow("case matters") << "Codec" << "";
    QTest::newRow("a key needs its colon") << "head" << "";
}

void TestWizard::initialSetting()
{
    QFETCH(QString, key);
    QFETCH(QString, value);

    CCmnWizardEx wizard;
    wizard.m_listInitialSettings = QStringList{ "delimiter:,", "header:\"Name: given\":x", "codec:UTF-8", "codec:ANSEL" };
    QCOMPARE(wizard.InitialSetting(key), value);
}

void TestWizard::initialSettingsFile()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("people-ged.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The file sits beside people.csv as people-ged.txt; '#' starts a comment line and a '+' line
    // continues the previous setting, giving 'columns:name,born,died'.
    file.write("# settings for people.csv\ncolumns:name,born\n+,died\n");
    file.close();
    CSettingsWizard wizard;
    wizard.LoadInitialSettings(dir.filePath(QStringLiteral("people.csv")));
    QCOMPARE(wizard.m_listInitialSettings, QStringList{ QStringLiteral("columns:name,born,died") });
    QCOMPARE(wizard.InitialSetting(QStringLiteral("columns")), QStringLiteral("name,born,died"));
    QCOMPARE(wizard.m_nApplied, 1);

    // With no settings file beside the data file, the list is emptied, yet ApplyInitialSettings
    // still runs.
    wizard.LoadInitialSettings(dir.filePath(QStringLiteral("other.csv")));
    QVERIFY(wizard.m_listInitialSettings.isEmpty());
    QCOMPARE(wizard.m_nApplied, 2);
}

void TestWizard::geometryIsRemembered()
{
    // Cleared here because this test object has no per-test init.
    QSettings().clear();
    CCmnWindowGeometry geometry;
    geometry.SetPersistKeyForSize(QStringLiteral("csvwizard")).SetDefaultSize(QSize(400, 300));
    {
        CCmnWizardEx wizard;
        wizard.SetWindowGeometry(geometry);
        // The resized first wizard is expected to store its size on destruction, so the second
        // opens at 450 x 320 instead of the default.
        QCOMPARE(wizard.size(), QSize(400, 300));
        wizard.resize(450, 320);
    }
    CCmnWizardEx wizard;
    wizard.SetWindowGeometry(geometry);
    QCOMPARE(wizard.size(), QSize(450, 320));
}

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
