/*
 * Tests the report panel on its own, outside the main window. CPanelHost builds a panel over its
 * own copy of a CReport; Load fills the widgets with a loading data exchange and Store writes them
 * back with a saving one. Tests read or change widgets between those two calls, so Load must come
 * first, and Store writes only into the host's copy. Dialog tests run through the fake modal
 * hooks, and cleanup resets the LDS switch and the what's-this definitions that some tests set.
 */
#include "app/reports/ReportDialog.h"
#include "app/reports/ReportPanel.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnStackDialog.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/ReportStackElt.h"

#include <QVBoxLayout>
#include <QtTest>

namespace {

// A panel standing on a widget of its own, as a page of a dialog would hold it.
class CPanelHost
{
public:
    // The panel keeps the address of m_report and is parented to m_widget through the layout. Both
    // members are declared before the pointers, so they already exist when the panel is built.
    explicit CPanelHost(CReport const& report)
        : m_report(report), m_pLayout(new QVBoxLayout(&m_widget)),
          m_pPanel(new CReportPanel(QStringLiteral("CReportDialog.html"), &m_report, m_pLayout, &m_widget))
    {
    }

    // false selects loading into the widgets. A failing QVERIFY here only returns from Load, and
    // the test goes on after the recorded failure.
    void Load()
    {
        CCmnDataExchange dx(false);
        QVERIFY(m_pPanel->DoDataExchange(&dx));
    }
    // true selects saving into m_report. The result is returned so that tests can expect a
    // refusal.
    bool Store()
    {
        CCmnDataExchange dx(true);
        return m_pPanel->DoDataExchange(&dx);
    }

    // Declared first, so it is destroyed last, after m_widget has deleted the layout and panel
    // that point at it.
    CReport m_report;
    QWidget m_widget;
    QVBoxLayout* m_pLayout;
    CReportPanel* m_pPanel;
};

QStringList Entries(QComboBox const* pBox)
{
    QStringList list;
    for (int i = 0; i < pBox->count(); ++i)
        list << pBox->itemText(i);
    return list;
}

// Only id, name and type are set; every other field keeps CReport's default.
CReport Subject(QString const& strID, QString const& strName, EReportType eType)
{
    CReport report;
    report.m_strID = strID;
    report.m_strSubjectName = strName;
    report.m_eType = eType;
    return report;
}

// The number of entries of the numbering box and the one selected.
QString NumberingState(CReportPanel const* pPanel)
{
    // For example "8 Henry": eight choices, with Henry selected.
    return QString::number(pPanel->m_pNumberingComboBox->count()) + QLatin1Char(' ')
           + pPanel->m_pNumberingComboBox->currentText();
}

// Which narrative and element controls are enabled, as a string of 0 and 1 in
// the order: spouses, parents, events, child summary, family links,
// individual links, single paragraph, image, width, chronology, details, LDS.
QString EnabledPattern(CReportPanel const* pPanel)
{
    // Each pointer is cast to QWidget const* so the initializer list has one element type.
    QString str;
    for (QWidget const* pWidget :
         {static_cast<QWidget const*>(pPanel->m_pNarrativeIncludesSpouseInfoCheckBox),
          static_cast<QWidget const*>(pPanel->m_pNarrativeIncludesParentInfoCheckBox),
          static_cast<QWidget const*>(pPanel->m_pNarrativeIncludesEventsCheckBox),
          static_cast<QWidget const*>(pPanel->m_pNarrativeIncludesChildSummaryCheckBox),
          static_cast<QWidget const*>(pPanel->m_pNarrativeIncludesFamilyRecordLinksCheckBox),
          static_cast<QWidget const*>(pPanel->m_pNarrativeIncludesIndividualRecordLinksCheckBox),
          static_cast<QWidget const*>(pPanel->m_pNarrativeSingleParaCheckBox),
          static_cast<QWidget const*>(pPanel->m_pIncludeThumbnailCheckBox),
          static_cast<QWidget const*>(pPanel->m_pThumbnailWidthSpinBox),
          static_cast<QWidget const*>(pPanel->m_pIncludeChronologyCheckBox),
          static_cast<QWidget const*>(pPanel->m_pIncludeDetailsCheckBox),
          static_cast<QWidget const*>(pPanel->m_pIncludeLdsOrdinancesCheckBox)})
        str += pWidget->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return str;
}

} // namespace

class TestReportPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        SetUpDialogsTest();
        // Makes stack dialogs build a CReportPanel for each report element, which
        // stackElementsEditWithTheirOwnPanel relies on.
        CReportPanel::InstallForStackElements();
    }

    void cleanup()
    {
        // Restores the globals that narrativeStyleEnablesOptions and the dialog tests change, so
        // the next test starts from defaults.
        s_bLDSSpecificsEnabled = false;
        s_hashWhatsThisDefs.clear();
    }

    void typeBoxFollowsSubject_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("type");

        QStringList const listAll{"All Individuals", "All Tagged Individuals"};
        // With no subject, only the two general types exist; stored type 4 has no entry and falls
        // back to 0.
        QTest::newRow("no subject: only the two types, and the type falls back")
            << QString() << QString() << 4 << listAll << 0;
        QTest::newRow("no subject, tagged individuals kept") << QString() << QString() << 1 << listAll << 1;
        QTest::newRow("subject named") << "I1"
                                       << "Thomas Ashby" << 3
                                       << listAll + QStringList{"Ancestors of Thomas Ashby",
                                                                "Ancestors of Thomas Ashby (with children)",
                                                                "Descendants of Thomas Ashby"}
                                       << 3;
        // An id with no known name still gets the three subject types, with the name left blank.
        QTest::newRow("subject gone from the file: no name")
            << "I99" << QString() << 4
            << listAll + QStringList{"Ancestors of ", "Ancestors of  (with children)", "Descendants of "} << 4;
    }

    void typeBoxFollowsSubject()
    {
        QFETCH(QString, id);
        QFETCH(QString, subject);
        QFETCH(int, storedType);
        QFETCH(QStringList, entries);
        QFETCH(int, type);

        CPanelHost host(Subject(id, subject, EReportType(storedType)));
        host.Load();
        QCOMPARE(Entries(host.m_pPanel->m_pTypeComboBox), entries);
        QCOMPARE(host.m_pPanel->m_pTypeComboBox->currentIndex(), type);
        // Store writes the selected index back as the type, so the fallback to 0 is saved.
        QVERIFY(host.Store());
        QCOMPARE(int(host.m_report.m_eType), type);
    }

    void automaticTitle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("autoTitle");
        QTest::addColumn<QString>("title");

        QTest::newRow("all") << 0 << true << "All Individuals";
        QTest::newRow("tagged") << 1 << true << "All Tagged Individuals";
        QTest::newRow("ancestors") << 2 << true << "Ancestors of Thomas Ashby";
        // Ancestors with children shares the plain ancestors title.
        QTest::newRow("ancestors with children: same title") << 3 << true << "Ancestors of Thomas Ashby";
        QTest::newRow("descendants") << 4 << true << "Descendants of Thomas Ashby";
        QTest::newRow("own title kept") << 4 << false << "My line";
    }

    void automaticTitle()
    {
        QFETCH(int, type);
        QFETCH(bool, autoTitle);
        QFETCH(QString, title);

        CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType(type));
        report.m_fAutoTitle = autoTitle;
        report.m_strTitle = QStringLiteral("My line");
        CPanelHost host(report);
        host.Load();
        QCOMPARE(host.m_pPanel->m_pTitleLineEdit->text(), title);
        // The title box is editable only when the automatic title is off.
        QCOMPARE(host.m_pPanel->m_pTitleLineEdit->isEnabled(), !autoTitle);
        // Accepting unchanged stores what the box shows.
        QVERIFY(host.Store());
        QCOMPARE(host.m_report.m_strTitle, title);
    }

    void automaticTitleFollowsTheUser()
    {
        CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Ancestors);
        CPanelHost host(report);
        host.Load();
        CReportPanel* pPanel = host.m_pPanel;
        pPanel->m_pTypeComboBox->setCurrentIndex(4);
        // With the automatic title on, a type change rewrites the title at once.
        QCOMPARE(pPanel->m_pTitleLineEdit->text(), QStringLiteral("Descendants of Thomas Ashby"));

        pPanel->m_pAutoTitleCheckBox->setChecked(false);
        QVERIFY(pPanel->m_pTitleLineEdit->isEnabled());
        pPanel->m_pTitleLineEdit->setText(QStringLiteral("  The Ashby line  "));
        pPanel->m_pTypeComboBox->setCurrentIndex(1);
        // Once the automatic title is off, the typed text survives a type change.
        QCOMPARE(pPanel->m_pTitleLineEdit->text(), QStringLiteral("  The Ashby line  "));
        QVERIFY(host.Store());
        // Store trims the surrounding spaces.
        QCOMPARE(host.m_report.m_strTitle, QStringLiteral("The Ashby line"));
        QCOMPARE(host.m_report.m_fAutoTitle, false);
        QCOMPARE(host.m_report.m_eType, EReportType::AllTaggedIndividuals);
    }

    void emptyTitleRefused()
    {
        CFakeModalHooks hooks;
        CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Descendants);
        report.m_fAutoTitle = false;
        report.m_strTitle = QStringLiteral("Kept");
        CPanelHost host(report);
        host.Load();
        // A title of only spaces counts as empty. Store refuses with one message and writes
        // nothing back, so the ordering change to index 2 is lost as well.
        host.m_pPanel->m_pTitleLineEdit->setText(QStringLiteral("   "));
        host.m_pPanel->m_pOrderingComboBox->setCurrentIndex(2);
        QVERIFY(!host.Store());
        QCOMPARE(hooks.m_listShown.size(), 1);
        QVERIFY(hooks.m_listShown.at(0).strText.contains(QStringLiteral("The 'Title' box must be filled in")));
        QCOMPARE(host.m_report.m_eOrdering, EReportOrdering::Automatic);
    }

    // Each family of types keeps its own numbering: descendants with 8 choices, ancestors with 3,
    // and the two general types sharing 2. Switching type shows that family's stored choice, and a
    // choice made while a family is shown is kept for it. So index 0 for type 0 reappears as None
    // for type 1, and index 2 for type 3 is stored as Ahnentafel.
    void numberingRememberedPerFamilyOfTypes()
    {
        CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Descendants);
        report.m_eDescendantNumbering = EReportDescendantNumbering::Henry;
        report.m_eAncestorNumbering = EReportAncestorNumbering::Simple;
        report.m_eOtherNumbering = EReportOtherNumbering::Simple;
        CPanelHost host(report);
        host.Load();
        CReportPanel* pPanel = host.m_pPanel;
        QCOMPARE(NumberingState(pPanel), QStringLiteral("8 Henry"));
        QVERIFY(pPanel->m_pGensSpinBox->isEnabled());

        pPanel->m_pTypeComboBox->setCurrentIndex(0);
        QCOMPARE(NumberingState(pPanel), QStringLiteral("2 Simple"));
        // The generation count does not apply to the general types, so its box and label are
        // disabled.
        QVERIFY(!pPanel->m_pGensSpinBox->isEnabled());
        QVERIFY(!pPanel->m_pGensLabel->isEnabled());
        pPanel->m_pNumberingComboBox->setCurrentIndex(0);

        pPanel->m_pTypeComboBox->setCurrentIndex(3);
        QCOMPARE(NumberingState(pPanel), QStringLiteral("3 Simple"));
        pPanel->m_pNumberingComboBox->setCurrentIndex(2);

        pPanel->m_pTypeComboBox->setCurrentIndex(4);
        QCOMPARE(NumberingState(pPanel), QStringLiteral("8 Henry"));
        pPanel->m_pTypeComboBox->setCurrentIndex(1);
        QCOMPARE(NumberingState(pPanel), QStringLiteral("2 None"));

        QVERIFY(host.Store());
        QCOMPARE(host.m_report.m_eType, EReportType::AllTaggedIndividuals);
        QCOMPARE(host.m_report.m_eOtherNumbering, EReportOtherNumbering::None);
        QCOMPARE(host.m_report.m_eAncestorNumbering, EReportAncestorNumbering::Ahnentafel);
        QCOMPARE(host.m_report.m_eDescendantNumbering, EReportDescendantNumbering::Henry);
    }

    void narrativeStyleEnablesOptions_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("lds");
        QTest::addColumn<QString>("enabled");

        // spouses, parents, events, child summary, family links, individual
        // links, single paragraph, image, width, chronology, details, LDS
        QTest::newRow("none") << 0 << true << "000000011111";
        // The compact style leaves only spouses and the two link boxes enabled.
        QTest::newRow("compact: one paragraph, no elements") << 1 << true << "100011000000";
        QTest::newRow("normal") << 2 << true << "111111111111";
        QTest::newRow("all") << 3 << true << "000011111111";
        // The last position, LDS ordinances, turns off when the global LDS switch is off.
        QTest::newRow("normal without LDS specifics") << 2 << false << "111111111110";
    }

    void narrativeStyleEnablesOptions()
    {
        QFETCH(int, kind);
        QFETCH(bool, lds);
        QFETCH(QString, enabled);

        // A global, reset in cleanup.
        s_bLDSSpecificsEnabled = lds;
        CReport report;
        report.m_eNarrativeKind = EReportNarrativeKind(kind);
        CPanelHost loaded(report);
        loaded.Load();
        QCOMPARE(EnabledPattern(loaded.m_pPanel), enabled);

        // The same states when the user picks the style.
        report.m_eNarrativeKind = kind == 2 ? EReportNarrativeKind::None : EReportNarrativeKind::Normal;
        CPanelHost picked(report);
        picked.Load();
        picked.m_pPanel->m_pNarrativeKindComboBox->setCurrentIndex(kind);
        QCOMPARE(EnabledPattern(picked.m_pPanel), enabled);
    }

    void imageWidthFollowsImageBox()
    {
        CReport report;
        report.m_fIncludeThumbnail = false;
        CPanelHost host(report);
        host.Load();
        QVERIFY(!host.m_pPanel->m_pThumbnailWidthSpinBox->isEnabled());
        host.m_pPanel->m_pIncludeThumbnailCheckBox->setChecked(true);
        QVERIFY(host.m_pPanel->m_pThumbnailWidthSpinBox->isEnabled());
    }

    void valuesShownWithinBounds_data()
    {
        QTest::addColumn<int>("gens");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("gensShown");
        QTest::addColumn<double>("widthShown");

        // The generation count is held to 1–99 and the width to 0.1–100, shown with one decimal.
        QTest::newRow("defaults") << 4 << 10.0 << 4 << 10.0;
        QTest::newRow("too many generations") << 150 << 8.0 << 99 << 8.0;
        QTest::newRow("no generations") << 0 << 8.0 << 1 << 8.0;
        QTest::newRow("width below the least") << 4 << 0.04 << 4 << 0.1;
        QTest::newRow("width above the most") << 4 << 250.0 << 4 << 100.0;
        // 3.14159 is shown and stored as 3.1.
        QTest::newRow("width with more decimals") << 4 << 3.14159 << 4 << 3.1;
    }

    void valuesShownWithinBounds()
    {
        QFETCH(int, gens);
        QFETCH(double, width);
        QFETCH(int, gensShown);
        QFETCH(double, widthShown);

        CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Ancestors);
        report.m_nGens = gens;
        report.m_cxThumbnailWidthEm = width;
        CPanelHost host(report);
        host.Load();
        QCOMPARE(host.m_pPanel->m_pGensSpinBox->value(), gensShown);
        QCOMPARE(host.m_pPanel->m_pThumbnailWidthSpinBox->value(), widthShown);
        QVERIFY(host.Store());
        // Store saves the values the boxes show, not the ones loaded.
        QCOMPARE(host.m_report.m_nGens, gensShown);
        QCOMPARE(host.m_report.m_cxThumbnailWidthEm, widthShown);
    }

    void unknownOrderingLeavesNoSelection()
    {
        CReport report;
        // 7 matches no entry, so nothing is selected, and Store saves that as -1.
        report.m_eOrdering = EReportOrdering(7);
        CPanelHost host(report);
        host.Load();
        QCOMPARE(host.m_pPanel->m_pOrderingComboBox->currentIndex(), -1);
        QVERIFY(host.Store());
        QCOMPARE(int(host.m_report.m_eOrdering), -1);
    }

    void everyFieldRoundTrips()
    {
        CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Descendants);
        report.m_fAutoTitle = false;
        report.m_strTitle = QStringLiteral("Line");
        report.m_fIncludeOnMenu = false;
        report.m_eOrdering = EReportOrdering::ByDateOfBirthReverse;
        report.m_eDescendantNumbering = EReportDescendantNumbering::DeVilliersPama;
        report.m_nGens = 7;
        report.m_eNarrativeKind = EReportNarrativeKind::All;
        report.m_fNarrativeIncludesSpouseInfo = false;
        report.m_fNarrativeIncludesParentInfo = false;
        report.m_fNarrativeIncludesEvents = false;
        report.m_fNarrativeIncludesChildSummary = false;
        report.m_fNarrativeIncludesFamilyRecordLinks = true;
        report.m_fNarrativeIncludesIndividualRecordLinks = true;
        report.m_fNarrativeSinglePara = true;
        report.m_fIncludeThumbnail = false;
        report.m_cxThumbnailWidthEm = 12.5;
        report.m_fIncludeChronology = true;
        report.m_fIncludeEvents = true;
        report.m_fIncludeAttributes = true;
        report.m_fIncludeLdsIndividualOrdinances = true;
        report.m_fIncludeFamilyChartAsAChild = true;
        report.m_fIncludeFamilyChartsAsASpouse = true;
        report.m_fIncludePedigreeChart = true;
        report.m_fIncludeDescendantsChart = true;
        report.m_fIncludeDetails = true;
        report.m_eFootnotesKind = EReportFootnotesKind::SeparateForEachIndividual;

        CPanelHost host(report);
        host.Load();
        // The report is reset to defaults before Store, so every field compared below must come
        // from the widgets. Only the id is put back by hand.
        host.m_report = CReport();
        host.m_report.m_strID = report.m_strID;
        QVERIFY(host.Store());
        QString strExpected;
        QString strActual;
        QTextStream streamExpected(&strExpected);
        QTextStream streamActual(&strActual);
        // Dump renders every field as text, so one comparison covers all of them.
        report.Dump(streamExpected, QStringLiteral("r"));
        host.m_report.Dump(streamActual, QStringLiteral("r"));
        QCOMPARE(strActual, strExpected);
    }

    void dialogRunsThroughTheModalSeam()
    {
        // Definitions are keyed by help page and name. The Type text reaches the type box, and the
        // OtherElements text reaches the image check box.
        s_hashWhatsThisDefs.insert(QStringLiteral("CReportDialog.html:Type"), QStringLiteral("Whom the report covers"));
        s_hashWhatsThisDefs.insert(QStringLiteral("CReportDialog.html:OtherElements"),
                                   QStringLiteral("What each person gets"));
        CFakeModalHooks hooks;
        hooks.m_fnDialog = [](QDialog* pDialog) {
            auto* pReportDialog = static_cast<CReportDialog*>(pDialog);
            pReportDialog->Panel()->m_pOrderingComboBox->setCurrentIndex(2);
            pDialog->accept();
        };

        CReportDialog dialog(nullptr);
        dialog.m_report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Ancestors);
        // DoModal returns 1 on accept. The hook's ordering index 2 is stored as ByDateOfBirth.
        QCOMPARE(dialog.DoModal(), 1);
        QCOMPARE(dialog.m_report.m_eOrdering, EReportOrdering::ByDateOfBirth);
        // The automatic title is filled from the subject on accept.
        QCOMPARE(dialog.m_report.m_strTitle, QStringLiteral("Ancestors of Thomas Ashby"));
        QVERIFY(dialog.Panel()->m_pTypeComboBox->whatsThis().contains(QStringLiteral("Whom the report covers")));
        QVERIFY(dialog.Panel()->m_pIncludeThumbnailCheckBox->whatsThis().contains(
            QStringLiteral("What each person gets")));
        QVERIFY(dialog.m_bHasHelp);

        hooks.m_fnDialog = [](QDialog* pDialog) {
            static_cast<CReportDialog*>(pDialog)->Panel()->m_pOrderingComboBox->setCurrentIndex(3);
            pDialog->reject();
        };
        CReportDialog rejected(nullptr);
        // A rejected dialog returns 0 and leaves m_report at its default ordering.
        QCOMPARE(rejected.DoModal(), 0);
        QCOMPARE(rejected.m_report.m_eOrdering, EReportOrdering::Automatic);
    }

    void stackElementsEditWithTheirOwnPanel()
    {
        s_hashWhatsThisDefs.insert(QStringLiteral("CReportsDialog.html:Gens"), QStringLiteral("How far to go"));
        CFakeModalHooks hooks;
        // The stack dialog's help page is passed on to every report panel it builds.
        CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
        for (int i = 0; i < 2; ++i)
        {
            CReport report = Subject(QStringLiteral("I1"), QStringLiteral("Thomas Ashby"), EReportType::Ancestors);
            report.m_nGens = 3 + i;
            // Two reports with 3 and 4 generations, each named by its position.
            dialog.m_stack.Add(new CReportStackElt(CReportStackElt::NameForPosition(i), report));
        }
        QList<CReportPanel*> listPanels;
        // The address of the second element's settings, used to find the panel that edits that
        // element directly.
        CReport* pSecond = &static_cast<CReportStackElt*>(dialog.m_stack.At(1))->m_settings;
        hooks.m_fnDialog = [&listPanels, pSecond](QDialog* pDialog) {
            listPanels = pDialog->findChildren<CReportPanel*>();
            for (CReportPanel* pPanel : qAsConst(listPanels))
            {
                if (pPanel->m_pReport == pSecond)
                    pPanel->m_pGensSpinBox->setValue(9);
            }
            pDialog->accept();
        };
        QCOMPARE(dialog.DoModal(), 1);
        QCOMPARE(listPanels.size(), 2);
        QCOMPARE(listPanels.at(0)->m_strHelpPage, QStringLiteral("CReportsDialog.html"));
        QVERIFY(listPanels.at(0)->m_pGensSpinBox->whatsThis().contains(QStringLiteral("How far to go")));
        // The first report keeps 3 generations; only the second panel's edit was written back.
        QCOMPARE(static_cast<CReportStackElt*>(dialog.m_stack.At(0))->m_settings.m_nGens, 3);
        QCOMPARE(static_cast<CReportStackElt*>(dialog.m_stack.At(1))->m_settings.m_nGens, 9);
    }
};

QTEST_MAIN(TestReportPanel)
#include "tst_reportpanel.moc"
