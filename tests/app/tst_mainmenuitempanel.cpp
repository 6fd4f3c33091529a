/*
 * Tests the panel that edits one main-menu item, hosted on a widget of its own. Each test takes an
 * item from the default stack the main window starts with and builds a CPanelHost, whose
 * constructor loads the item into the panel. It then reads or edits the widgets and calls Store to
 * write them back into the host's own copy of the item. The cases cover the section widgets each
 * kind of item gets, style keys that do not fit the item's kind, enabling driven by two check
 * boxes, trimming, column clamping, What's This text, and a round trip through a stack dialog to
 * the rendered home page. initTestCase must run first, because the last test finds the panels
 * among the dialog's children.
 */
#include "app/reports/MainMenuItemPanel.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnStackDialog.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/doc/Ged.h"
#include "ged/settings/IndexNavStyle.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A panel standing on a widget of its own, as a page of the Main Menu tab
// would hold it.
class CPanelHost
{
public:
    // Members are built in declaration order: m_item, then m_widget, then the layout and the
    // panel. The initializers depend on that order, because they take the addresses of m_item and
    // m_widget. The panel gets a pointer to m_item, the host's own copy, so loading and storing
    // never touch the caller's item.
    explicit CPanelHost(CMainMenuItem const& item)
        : m_item(item), m_pLayout(new QVBoxLayout(&m_widget)),
          m_pPanel(new CMainMenuItemPanel(QStringLiteral("CMainMenuPreferencesTab.html"), &m_item, m_pLayout,
                                          &m_widget))
    {
        // The exchange built with false fills the widgets from m_item; Store builds it with true
        // for the other direction. The result is kept so that sectionOfEachKind can check that the
        // load succeeded.
        CCmnDataExchange dx(false);
        m_fLoaded = m_pPanel->DoDataExchange(&dx);
    }

    // Copies the widget values back into m_item and returns the panel's result; every test that
    // stores requires it to be true.
    bool Store()
    {
        CCmnDataExchange dx(true);
        return m_pPanel->DoDataExchange(&dx);
    }

    // Loading may rewrite this copy as well as storing: styleOfTheWrongKindReplaced reads a
    // repaired style key from it right after construction.
    CMainMenuItem m_item;
    QWidget m_widget;
    QVBoxLayout* m_pLayout;
    CMainMenuItemPanel* m_pPanel;
    bool m_fLoaded = false;
};

// The default item of the id, as the main window starts with it.
CMainMenuItem DefaultItem(QString const& strID)
{
    // Builds a fresh default stack for each call and returns the item by value, so a test can
    // change it freely. Every element of that stack is cast to CMainMenuItemStackElt.
    CCmnStack stack;
    GedSetDefaultMainMenuItems(stack);
    for (CCmnStackElt const* pElt : qAsConst(stack.m_listElts))
    {
        CMainMenuItem const& item = static_cast<CMainMenuItemStackElt const*>(pElt)->m_settings;
        if (item.m_strID == strID)
            return item;
    }
    // Used only when no default item has the id; the item is then built from the id alone.
    return CMainMenuItem(strID, strID, true);
}

} // namespace

class TestMainMenuItemPanel : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all test slots. The panel must be installed for stack elements before
    // acceptedChangesShowOnTheHomePage opens a stack dialog and looks for CMainMenuItemPanel
    // children.
    void initTestCase()
    {
        SetUpDialogsTest();
        CMainMenuItemPanel::InstallForStackElements();
    }

    // Columns: the panel grid's row count, the number of entries in the style combo (0 where the
    // kind has no combo), the number of summary column check boxes, and whether the singular and
    // plural line edits for other items exist. For example, the file-structure item GEDCOMINDEX
    // has only its 2 common rows and no section widgets.
    void sectionOfEachKind_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("styles");
        QTest::addColumn<int>("summaryChecks");
        QTest::addColumn<bool>("otherTerms");

        QTest::newRow("file structure: the two rows only") << "GEDCOMINDEX" << 2 << 0 << 0 << false;
        QTest::newRow("string index") << "STRING-BIRTHPLACE" << 12 << 8 << 0 << false;
        QTest::newRow("date index") << "DATE-ALL" << 12 << 34 << 0 << false;
        QTest::newRow("summary") << "INDISUMMARY-WITHISSUE" << 6 << 0 << 13 << false;
        QTest::newRow("other list") << "GALLERY" << 4 << 0 << 0 << true;
        QTest::newRow("notes list") << "ALLNOTESTRUCTURES" << 4 << 0 << 0 << true;
    }

    void sectionOfEachKind()
    {
        QFETCH(QString, id);
        QFETCH(int, rows);
        QFETCH(int, styles);
        QFETCH(int, summaryChecks);
        QFETCH(bool, otherTerms);

        CPanelHost host(DefaultItem(id));
        QVERIFY(host.m_fLoaded);
        CMainMenuItemPanel const* pPanel = host.m_pPanel;
        QCOMPARE(pPanel->m_pGrid->rowCount(), rows);
        // The style combo pointer is null for items that are not indexes, so a missing combo is
        // counted as 0 entries.
        QCOMPARE(pPanel->m_pIndexStyleComboBox ? pPanel->m_pIndexStyleComboBox->count() : 0, styles);
        QCOMPARE(pPanel->m_listSummaryCheckBoxes.size(), summaryChecks);
        QCOMPARE(pPanel->m_pOtherSingularLineEdit != nullptr, otherTerms);
    }

    void fieldsOfEachKindLoadAndStore()
    {
        // STRING-NAME is a string index whose defaults are loaded as style STRINGDOUBLELEVELTYPEA,
        // the plural "distinct surnames" and 3 columns.
        CPanelHost index(DefaultItem(QStringLiteral("STRING-NAME")));
        QCOMPARE(index.m_pPanel->m_pIndexStyleComboBox->currentData().toString(),
                 QStringLiteral("STRINGDOUBLELEVELTYPEA"));
        QCOMPARE(index.m_pPanel->m_pEntryPluralLineEdit->text(), QStringLiteral("distinct surnames"));
        QCOMPARE(index.m_pPanel->m_pNumColumnsSpinBox->value(), 3);
        // Choosing combo entry 0 must store the first key from GedStringIndexStyleChoices, so the
        // combo lists string styles in the order of that list. The target text "  person " must be
        // stored trimmed.
        index.m_pPanel->m_pIndexStyleComboBox->setCurrentIndex(0);
        index.m_pPanel->m_pTargetSingularLineEdit->setText(QStringLiteral("  person "));
        index.m_pPanel->m_pHasCountsCheckBox->setChecked(false);
        index.m_pPanel->m_pNumColumnsSpinBox->setValue(5);
        QVERIFY(index.Store());
        QStringList listKeys;
        QStringList listTitles;
        GedStringIndexStyleChoices(listKeys, listTitles);
        QCOMPARE(index.m_item.m_indexConfig.m_strStyle, listKeys.first());
        QCOMPARE(index.m_item.m_indexConfig.m_strTargetSingular, QStringLiteral("person"));
        QCOMPARE(index.m_item.m_indexConfig.m_bHasCounts, false);
        QCOMPARE(index.m_item.m_indexConfig.m_nNumColumns, 5);

        // The column boxes stand in the order of the summary settings.
        CPanelHost summary(DefaultItem(QStringLiteral("INDISUMMARY-WITHISSUE")));
        QStringList listTexts;
        QString strChecked;
        // The '&' mnemonic markers are stripped from the texts, and strChecked gets one character
        // per box in list order: '1' for checked, '0' for unchecked.
        for (CCmnCheckBox const* pCheckBox : qAsConst(summary.m_pPanel->m_listSummaryCheckBoxes))
        {
            listTexts << pCheckBox->text().remove(QLatin1Char('&'));
            strChecked += pCheckBox->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        }
        QCOMPARE(listTexts.mid(0, 4), (QStringList{"GEDCOM Record ID", "Thumbnails", "Link", "Date of birth"}));
        // The 13 characters match the 13 boxes that sectionOfEachKind expects for this item. The
        // leading "0001" shows that, of the first four boxes, only "Date of birth" starts checked.
        QCOMPARE(strChecked, QStringLiteral("0001101001111"));
        // Box 0 stores into m_bColID and box 12 into m_bHasReverseOrderSorting. The pattern's
        // final '1' shows box 12 starts checked, so unchecking it must turn the stored flag to
        // false.
        summary.m_pPanel->m_listSummaryCheckBoxes.at(0)->setChecked(true);
        summary.m_pPanel->m_listSummaryCheckBoxes.at(12)->setChecked(false);
        QVERIFY(summary.Store());
        QVERIFY(summary.m_item.m_summaryTableConfig.m_bColID);
        QVERIFY(!summary.m_item.m_summaryTableConfig.m_bHasReverseOrderSorting);

        // An other-items list: both line edits are stored with the surrounding spaces and tab
        // trimmed away.
        CPanelHost other(DefaultItem(QStringLiteral("ALLSOURCECITATIONS")));
        QCOMPARE(other.m_pPanel->m_pOtherPluralLineEdit->text(), QStringLiteral("citations"));
        other.m_pPanel->m_pOtherSingularLineEdit->setText(QStringLiteral(" reference "));
        other.m_pPanel->m_pOtherPluralLineEdit->setText(QStringLiteral("references\t"));
        QVERIFY(other.Store());
        QCOMPARE(other.m_item.m_strOtherItemSingular, QStringLiteral("reference"));
        QCOMPARE(other.m_item.m_strOtherItemPlural, QStringLiteral("references"));
    }

    // Each row gives an item, the style key put into it before loading, and the key the panel must
    // settle on. The third row shows that keys are matched with letter case significant: the
    // lowercase spelling of a valid key is replaced, not accepted.
    void styleOfTheWrongKindReplaced_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("style");

        QTest::newRow("date style on a string index")
            << "STRING-NAME" << "DATESINGLELEVEL" << "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE";
        QTest::newRow("no style on a date index")
            << "DATE-BIRTH" << QString() << "DATEDOUBLELEVEL_CENTURYPERPAGE_DESCENDING_WITHJUMPTABLEFORDECADE";
        QTest::newRow("key in other letter case")
            << "STRING-ALLPLACES" << "stringtriplelevel" << "STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE";
        QTest::newRow("own kind kept") << "STRING-ALLPLACES" << "STRINGTRIPLELEVEL" << "STRINGTRIPLELEVEL";
    }

    void styleOfTheWrongKindReplaced()
    {
        QFETCH(QString, id);
        QFETCH(QString, stored);
        QFETCH(QString, style);

        // The key is altered before the host is built, so the panel meets it while loading.
        CMainMenuItem item = DefaultItem(id);
        item.m_indexConfig.m_strStyle = stored;
        CPanelHost host(item);
        // The item itself holds the repaired key once the panel is loaded.
        QCOMPARE(host.m_item.m_indexConfig.m_strStyle, style);
        QCOMPARE(host.m_pPanel->m_pIndexStyleComboBox->currentData().toString(), style);
    }

    void repairedStyleShowsItsTitle()
    {
        CMainMenuItem item = DefaultItem(QStringLiteral("STRING-BIRTHPLACE"));
        item.m_indexConfig.m_strStyle = QStringLiteral("DATESINGLELEVEL");
        CPanelHost host(item);
        // After a repair the combo shows the replacement's title, not the stored key.
        QCOMPARE(host.m_pPanel->m_pIndexStyleComboBox->currentText(), QStringLiteral("2 Level, Type B, Jumps"));
    }

    // One item of each kind. Each starts with m_bIncludeInScreenJumpBar turned off, so the
    // jump-bar title edit must start disabled.
    void enablingFollowsTheTwoChecks_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("index") << "DATE-DEATH";
        QTest::newRow("summary") << "INDISUMMARY-ALL";
        QTest::newRow("other") << "GALLERY";
        QTest::newRow("file structure") << "GEDCOMINDEX";
    }

    void enablingFollowsTheTwoChecks()
    {
        QFETCH(QString, id);

        CMainMenuItem item = DefaultItem(id);
        item.m_bIncludeInScreenJumpBar = false;
        CPanelHost host(item);
        CMainMenuItemPanel* pPanel = host.m_pPanel;
        QVERIFY(pPanel->m_pTitleLineEdit->isEnabled());
        QVERIFY(pPanel->m_pIncludeInJumpBarCheckBox->isEnabled());
        QVERIFY(!pPanel->m_pJumpBarTitleLineEdit->isEnabled());

        // Unchecking Enabled disables the title, the jump-bar check box, every section widget and
        // the column spin box, while the Enabled box stays usable so that it can be checked again.
        pPanel->m_pEnabledCheckBox->setChecked(false);
        QVERIFY(pPanel->m_pEnabledCheckBox->isEnabled());
        QVERIFY(!pPanel->m_pTitleLineEdit->isEnabled());
        QVERIFY(!pPanel->m_pIncludeInJumpBarCheckBox->isEnabled());
        for (QWidget const* pWidget : pPanel->m_listSectionWidgets)
            QVERIFY2(!pWidget->isEnabled(), qPrintable(pWidget->metaObject()->className()));
        // Only some kinds have a column spin box; the pointer is null for the others.
        if (pPanel->m_pNumColumnsSpinBox)
            QVERIFY(!pPanel->m_pNumColumnsSpinBox->isEnabled());

        pPanel->m_pEnabledCheckBox->setChecked(true);
        for (QWidget const* pWidget : pPanel->m_listSectionWidgets)
            QVERIFY(pWidget->isEnabled());
        // The jump-bar title needs both checks: re-enabling the item alone leaves it disabled
        // until the jump-bar box is checked too.
        QVERIFY(!pPanel->m_pJumpBarTitleLineEdit->isEnabled());
        pPanel->m_pIncludeInJumpBarCheckBox->setChecked(true);
        QVERIFY(pPanel->m_pJumpBarTitleLineEdit->isEnabled());
    }

    // The enabling rules already apply while loading, not only when a check box changes.
    void itemOutOfTheMenuLoadsDisabled()
    {
        CMainMenuItem item = DefaultItem(QStringLiteral("STRING-NAME"));
        item.m_bEnabled = false;
        CPanelHost host(item);
        QVERIFY(!host.m_pPanel->m_pTitleLineEdit->isEnabled());
        QVERIFY(!host.m_pPanel->m_pIndexStyleComboBox->isEnabled());
        QVERIFY(!host.m_pPanel->m_pJumpBarTitleLineEdit->isEnabled());
    }

    // An empty title is stored as empty, not refused or replaced, and editing the titles leaves
    // the item's id unchanged.
    void titlesTrimmedAndMayBeEmpty()
    {
        CPanelHost host(DefaultItem(QStringLiteral("DATE-BIRTH")));
        host.m_pPanel->m_pTitleLineEdit->setText(QString());
        host.m_pPanel->m_pJumpBarTitleLineEdit->setText(QStringLiteral("  Born  "));
        QVERIFY(host.Store());
        QCOMPARE(host.m_item.m_strTitle, QString());
        QCOMPARE(host.m_item.m_strJumpBarTitle, QStringLiteral("Born"));
        QCOMPARE(host.m_item.m_strID, QStringLiteral("DATE-BIRTH"));
    }

    void columnCountShownAndStoredClamped()
    {
        CMainMenuItem item = DefaultItem(QStringLiteral("STRING-NAME"));
        // A count of 9 is loaded as 5 and stored as 5, so the first store writes an out-of-range
        // count back into range.
        item.m_indexConfig.m_nNumColumns = 9;
        CPanelHost host(item);
        QCOMPARE(host.m_pPanel->m_pNumColumnsSpinBox->value(), 5);
        QVERIFY(host.Store());
        QCOMPARE(host.m_item.m_indexConfig.m_nNumColumns, 5);
    }

    void whatsThisUnderTheElementsHelpPage()
    {
        // Keys have the form "<help page>:<element>"; the help page matches the one CPanelHost
        // passes to the panel. The definitions are cleared right after the panel is built and its
        // texts still hold them, so they are read during construction.
        s_hashWhatsThisDefs.insert(QStringLiteral("CMainMenuPreferencesTab.html:EnabledAndTitle"),
                                   QStringLiteral("Shown on the home page"));
        s_hashWhatsThisDefs.insert(QStringLiteral("CMainMenuPreferencesTab.html:SummaryColDOB"),
                                   QStringLiteral("Birth dates"));
        CPanelHost host(DefaultItem(QStringLiteral("INDISUMMARY-ALL")));
        s_hashWhatsThisDefs.clear();
        QVERIFY(host.m_pPanel->m_pEnabledCheckBox->whatsThis().contains(QStringLiteral("Shown on the home page")));
        QVERIFY(host.m_pPanel->m_pTitleLineEdit->whatsThis().contains(QStringLiteral("Shown on the home page")));
        // The definition for EnabledAndTitle reaches both the Enabled box and the title edit. Box
        // 3 is "Date of birth", the box that receives SummaryColDOB.
        QVERIFY(host.m_pPanel->m_listSummaryCheckBoxes.at(3)->whatsThis().contains(QStringLiteral("Birth dates")));
    }

    // The Main Menu tab edits copies of the items in a stack; what it accepts
    // reaches the home page of the open file.
    void acceptedChangesShowOnTheHomePage()
    {
        CGed ged;
        // An empty string from Load means the file loaded. The defaults are installed before the
        // first rendering, so the home page starts with the standard entries.
        QCOMPARE(ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/reports/family.ged"), 0, nullptr), QString());
        GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
        QVERIFY(ged.SetCurrentPage(QStringLiteral("/index")));
        QString const strBefore = ged.CurrentPageHTML().m_strHtml;
        QVERIFY(strBefore.contains(QStringLiteral("Master Index")));
        QVERIFY(strBefore.contains(QStringLiteral("All Notes")));

        // The fake hooks take the place of the modal run: m_fnDialog is called with the dialog,
        // edits the panels it holds, and accepts, so DoModal returns 1.
        CFakeModalHooks hooks;
        CCmnStackDialog dialog(QString(), nullptr);
        // The dialog works on a copy, so ged's items are unchanged until they are copied back from
        // the dialog's stack.
        dialog.m_stack.CopyFrom(ged.m_mainMenuItems);
        hooks.m_fnDialog = [](QDialog* pDialog) {
            for (CMainMenuItemPanel* pPanel : pDialog->findChildren<CMainMenuItemPanel*>())
            {
                if (pPanel->m_pItem->m_strID == QLatin1String("STRING-NAME"))
                {
                    pPanel->m_pTitleLineEdit->setText(QStringLiteral("  Everyone by Surname "));
                    pPanel->m_pJumpBarTitleLineEdit->setText(QStringLiteral("Surnames"));
                }
                if (pPanel->m_pItem->m_strID == QLatin1String("ALLNOTESTRUCTURES"))
                    pPanel->m_pEnabledCheckBox->setChecked(false);
            }
            pDialog->accept();
        };
        QCOMPARE(dialog.DoModal(), 1);
        // The old items are cleared before the dialog's stack is copied in, and ResetCaches runs
        // before /index is rendered again.
        ged.m_mainMenuItems.Clear();
        ged.m_mainMenuItems.CopyFrom(dialog.m_stack);
        ged.ResetCaches();

        QVERIFY(ged.SetCurrentPage(QStringLiteral("/index")));
        QString const strAfter = ged.CurrentPageHTML().m_strHtml;
        // The title is stored trimmed, as the text between the tags shows. "Master Index" no
        // longer appears because it was the title the edit replaced, and "All Notes" is gone
        // because that item was disabled. "All Citations" shows the items left alone still appear.
        QVERIFY(strAfter.contains(QStringLiteral(">Everyone by Surname<")));
        QVERIFY(strAfter.contains(QStringLiteral(">Surnames<")));
        QVERIFY(!strAfter.contains(QStringLiteral("Master Index")));
        QVERIFY(!strAfter.contains(QStringLiteral("All Notes")));
        QVERIFY(strAfter.contains(QStringLiteral("All Citations")));
    }
};

// The moc output is included because the Q_OBJECT test class is declared in this .cpp file.
QTEST_MAIN(TestMainMenuItemPanel)
#include "tst_mainmenuitempanel.moc"
