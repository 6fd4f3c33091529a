// The export dialogs and their tabs, each run without a modal loop: what
// they show for the records given, which controls are editable when, what
// Ok refuses and what it stores.

#include "app/support/AppTestSupport.h"
#include "cmn/support/FakeModalHooks.h"

#include "app/export/ExportCSVDialog.h"
#include "app/export/ExportCSVFieldsTab.h"
#include "app/export/ExportCSVFormatTab.h"
#include "app/export/ExportGEDCOMDialog.h"
#include "app/export/ExportGEDCOMFieldsTab.h"
#include "app/export/ExportGEDCOMFormatTab.h"
#include "app/export/ExportIndividualsTab.h"
#include "app/export/ExportTab.h"
#include "app/export/ExportWebDialog.h"
#include "app/export/ExportWebFieldsTab.h"
#include "app/export/ExportWebOptionsTab.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnGroupBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "cmn/widgets/CmnTabWidget.h"
#include "ged/doc/Ged.h"

#include <QSet>
#include <QTextCodec>
#include <QtTest>

#include <functional>

namespace {

// The display texts of a combo box, in item order.
QStringList Texts(QComboBox const* pBox)
{
    QStringList as;
    for (int i = 0; i < pBox->count(); ++i)
        as << pBox->itemText(i);
    return as;
}

// The item data of a combo box as strings, in item order; these are the codes that get stored, as
// opposed to the texts shown.
QStringList Data(QComboBox const* pBox)
{
    QStringList as;
    for (int i = 0; i < pBox->count(); ++i)
        as << pBox->itemData(i).toString();
    return as;
}

// Runs the dialog; the script sets its controls, and Ok is pressed once.
template <class TDialog>
int RunAndAccept(CFakeModalHooks& hooks, TDialog& dialog, std::function<void(TDialog&)> const& fnScript)
{
    // Captures the dialog and script by reference, which holds because DoModal calls the hook and
    // returns before this function does. Ok goes through the dialog's own accept, so when its
    // checks refuse, the dialog is not accepted and DoModal returns 0.
    hooks.m_fnDialog = [&](QDialog*) {
        if (fnScript)
            fnScript(dialog);
        dialog.accept();
    };
    return dialog.DoModal();
}

} // namespace

class TestExportDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void titlesAndTabs();
    void characterSetBoxes();
    void lineEndingBoxes();
    void defaultsShown();
    void taggedOnlyOffered_data();
    void taggedOnlyOffered();
    void partnerBoxesExcludeEachOther();
    void cutOffDateValidation_data();
    void cutOffDateValidation();
    void privatizedNamesPosition();
    void allDataGreysContent();
    void separatorAndQuote_data();
    void separatorAndQuote();
    void unknownCharacterSetStoresNothing();
    void webExtensionValidation_data();
    void webExtensionValidation();
    void webTagBasis();
    void selfContainedOnlyForAPage();
    void browseInsertFile();
    void cancelKeepsRecords();

private:
    // Two empty documents built once for every test; only m_pTagged has a tagged record, I1, which
    // is what enables the tagged-only box.
    std::unique_ptr<CGed> m_pTagged;
    std::unique_ptr<CGed> m_pUntagged;
    std::unique_ptr<CFakeModalHooks> m_pHooks;
};

void TestExportDialogs::initTestCase()
{
    SetUpAppTest();
    m_pUntagged.reset(new CGed);
    m_pTagged.reset(new CGed);
    m_pTagged->m_mapTagged.insert(QStringLiteral("I1"), true);
}

void TestExportDialogs::init()
{
    // The old stand-in goes first: going, it hands the seam back to the toolkit.
    m_pHooks.reset();
    // Fresh hooks give each test empty recorded lists and no leftover dialog handler.
    m_pHooks.reset(new CFakeModalHooks);
}

void TestExportDialogs::titlesAndTabs()
{
    // Built without being run, since titles, tabs and help pages exist from construction.
    CExportGEDCOMDialog gedcom(m_pUntagged.get(), nullptr);
    CExportCSVDialog csv(m_pUntagged.get(), false, nullptr);
    CExportWebDialog web(false, m_pUntagged.get(), nullptr);
    QCOMPARE(gedcom.windowTitle(), QStringLiteral("Export GEDCOM"));
    QCOMPARE(csv.windowTitle(), QStringLiteral("Export Text/CSV"));
    QCOMPARE(web.windowTitle(), QStringLiteral("Export Web"));
    // Each entry of m_listTabs pairs a tab with its label; the second member is the label text.
    auto labels = [](CCmnTabDialog const& dialog) {
        QStringList as;
        for (auto const& tab : dialog.m_listTabs)
            as << tab.second;
        return as;
    };
    // Only the GEDCOM dialog's labels carry & mnemonics.
    QCOMPARE(labels(gedcom), (QStringList{"&Individuals", "&Fields", "For&mat"}));
    QCOMPARE(labels(csv), (QStringList{"Individuals", "Fields", "Format"}));
    QCOMPARE(labels(web), (QStringList{"Individuals", "Data", "Options"}));
    QCOMPARE(gedcom.m_pIndividualsTab->m_strHelpPage, QStringLiteral("CExportIndividualsTab.html"));
    QCOMPARE(web.m_pOptionsTab->m_strHelpPage, QStringLiteral("CExportWebOptionsTab.html"));
}

void TestExportDialogs::characterSetBoxes()
{
    // true asks for the GEDCOM list, false for the CSV list; each box is owned by its unique_ptr
    // here.
    std::unique_ptr<CCmnComboBox> pGedcom(CExportTab::CreateCharacterSetComboBox(true, nullptr));
    std::unique_ptr<CCmnComboBox> pCsv(CExportTab::CreateCharacterSetComboBox(false, nullptr));
    QStringList const asGedcom = Texts(pGedcom.get());
    QStringList const asCsv = Texts(pCsv.get());
    // The GEDCOM list starts with three fixed entries, and for two of them the stored code differs
    // from the shown text.
    QCOMPARE(asGedcom.mid(0, 3), (QStringList{"Automatic", "Preserve Input GEDCOM Character Set", "ANSEL"}));
    QCOMPARE(Data(pGedcom.get()).mid(0, 3), (QStringList{"LOCALE", "PRESERVE", "ANSEL"}));
    QCOMPARE(asCsv.first(), QStringLiteral("Automatic"));
    // The CSV list has only Automatic before the first UTF name.
    QVERIFY(asCsv.at(1).toUpper().startsWith(QLatin1String("UTF-")));
    for (QStringList const& as : {asGedcom, asCsv}) {
        // A set as large as the list means no name appears twice.
        QSet<QString> const set(as.begin(), as.end());
        QCOMPARE(set.size(), as.size());  // no name twice
    }
    // UTF first, then ISO, then Windows; Apple Roman for GEDCOM and nothing else beside them.
    QString const strMac = QString::fromLatin1(QTextCodec::codecForMib(2027)->name());
    QVERIFY(asGedcom.contains(strMac));
    QVERIFY(asGedcom.contains(QStringLiteral("UTF-16LE")));
    QVERIFY(asGedcom.contains(QStringLiteral("windows-1252")));
    QVERIFY(asGedcom.indexOf(QStringLiteral("UTF-8")) < asGedcom.indexOf(QStringLiteral("ISO-8859-1")));
    QVERIFY(asGedcom.indexOf(QStringLiteral("ISO-8859-1")) < asGedcom.indexOf(QStringLiteral("windows-1252")));
    // Past the three fixed entries, every GEDCOM name must belong to one of the allowed families;
    // the failing name is printed.
    for (QString const& strName : asGedcom.mid(3)) {
        QString const strUpper = strName.toUpper();
        QVERIFY2(strUpper.startsWith(QLatin1String("UTF-8")) || strUpper.startsWith(QLatin1String("UTF-16"))
                     || strUpper.startsWith(QLatin1String("ISO-")) || strUpper.startsWith(QLatin1String("WINDOWS-"))
                     || strName == strMac,
                 qPrintable(strName));
    }
    // Checked only where the platform has a UTF-32 codec: GEDCOM leaves it out, CSV offers it.
    if (QTextCodec::codecForName("UTF-32")) {
        QVERIFY(!asGedcom.contains(QStringLiteral("UTF-32")));
        QVERIFY(asCsv.contains(QStringLiteral("UTF-32")));
    }
}

void TestExportDialogs::lineEndingBoxes()
{
    std::unique_ptr<CCmnComboBox> pGedcom(CExportTab::CreateLineEndingComboBox(true, nullptr));
    std::unique_ptr<CCmnComboBox> pOther(CExportTab::CreateLineEndingComboBox(false, nullptr));
    // GEDCOM adds PRESERVE after LOCALE; the other list stops at LOCALE.
    QCOMPARE(Data(pGedcom.get()), (QStringList{"LF", "CR", "CRLF", "LOCALE", "PRESERVE"}));
    QCOMPARE(Texts(pGedcom.get()).last(), QStringLiteral("Preserve Input GEDCOM Format"));
    QCOMPARE(Data(pOther.get()), (QStringList{"LF", "CR", "CRLF", "LOCALE"}));
}

void TestExportDialogs::defaultsShown()
{
    CExportGEDCOMDialog gedcom(m_pUntagged.get(), nullptr);
    // The script asserts inside the hook, while the dialog is shown and before Ok stores anything.
    QCOMPARE(RunAndAccept<CExportGEDCOMDialog>(*m_pHooks, gedcom, [](CExportGEDCOMDialog& dialog) {
                 QCOMPARE(dialog.m_pFormatTab->m_pCodecComboBox->currentData().toString(), QStringLiteral("UTF-8"));
                 QCOMPARE(dialog.m_pFormatTab->m_pLineEndingComboBox->currentData().toString(), QStringLiteral("LOCALE"));
                 QVERIFY(dialog.m_pFormatTab->m_pWriteBOMCheckBox->isChecked());
                 QVERIFY(dialog.m_pFieldsTab->m_pIncludeAllDataCheckBox->isChecked());
                 QCOMPARE(dialog.m_pFieldsTab->m_pIncludeEventsComboBox->currentText(),
                          QStringLiteral("Births, Deaths and Marriages"));
                 QVERIFY(!dialog.m_pIndividualsTab->m_pExcludeGroupBox->isChecked());
                 // The cut-off date field stays disabled while its group box is unchecked.
                 QVERIFY(!dialog.m_pIndividualsTab->m_pExcludeDateLineEdit->isEnabled());
                 QCOMPARE(dialog.m_pIndividualsTab->m_pPrivatizeDateLineEdit->text(), QStringLiteral("01/01/1900"));
             }),
             1);

    CExportCSVDialog csv(m_pUntagged.get(), false, nullptr);
    // A default-constructed record is assigned before running, so the controls show the defaults;
    // a tab separator is shown as the two characters \t.
    csv.m_CSVFormatOptions = CExportCSVFormatOptions();
    QCOMPARE(RunAndAccept<CExportCSVDialog>(*m_pHooks, csv, [](CExportCSVDialog& dialog) {
                 QCOMPARE(dialog.m_pFormatTab->m_pSeparatorLineEdit->text(), QStringLiteral("\\t"));
                 QCOMPARE(dialog.m_pFormatTab->m_pQuoteLineEdit->text(), QString());
                 QVERIFY(dialog.m_pFormatTab->m_pDoublingRadioButton->isChecked());
                 QVERIFY(!dialog.m_pFieldsTab->m_pPODCheckBox->isChecked());
                 QCOMPARE(dialog.m_pFieldsTab->m_pForenameComboBox->currentText(), QStringLiteral("Title Case"));
             }),
             1);
    // Accepting as shown stores what was there.
    QCOMPARE(csv.m_CSVFormatOptions.m_chSeparator, QChar(QLatin1Char('\t')));
    // An empty quote box stores a null QChar, not a blank.
    QVERIFY(csv.m_CSVFormatOptions.m_chQuote.isNull());

    // A ".csv" file starts from commas and quotes until the caller assigns its own.
    CExportCSVDialog csvFile(m_pUntagged.get(), true, nullptr);
    QCOMPARE(csvFile.m_CSVFormatOptions.m_chSeparator, QChar(QLatin1Char(',')));
    QCOMPARE(csvFile.m_CSVFormatOptions.m_chQuote, QChar(QLatin1Char('"')));
}

void TestExportDialogs::taggedOnlyOffered_data()
{
    QTest::addColumn<int>("dialog");  // 0 GEDCOM, 1 CSV, 2 web site, 3 report page
    QTest::addColumn<bool>("tagged");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("GEDCOM without tags") << 0 << false << false;
    QTest::newRow("GEDCOM with tags") << 0 << true << true;
    QTest::newRow("CSV with tags") << 1 << true << true;
    QTest::newRow("web site with tags") << 2 << true << true;
    // A dialog built for a report page keeps the tagged-only box disabled even when the document
    // has tags.
    QTest::newRow("report page, even with tags") << 3 << true << false;
}

void TestExportDialogs::taggedOnlyOffered()
{
    QFETCH(int, dialog);
    QFETCH(bool, tagged);
    QFETCH(bool, enabled);

    CGed* pGed = tagged ? m_pTagged.get() : m_pUntagged.get();
    std::unique_ptr<CCmnTabDialog> pDialog;
    CExportIndividualsTab* pTab = nullptr;
    if (dialog == 0) {
        auto* p = new CExportGEDCOMDialog(pGed, nullptr);
        pTab = p->m_pIndividualsTab;
        pDialog.reset(p);
    } else if (dialog == 1) {
        auto* p = new CExportCSVDialog(pGed, false, nullptr);
        pTab = p->m_pIndividualsTab;
        pDialog.reset(p);
    } else {
        auto* p = new CExportWebDialog(dialog == 3, pGed, nullptr);
        pTab = p->m_pIndividualsTab;
        pDialog.reset(p);
    }
    // Starts opposite to the expected value so the compare fails if the hook never ran.
    bool fEnabled = !enabled;
    // The hook reads the box but never accepts, so DoModal returns 0.
    m_pHooks->m_fnDialog = [&](QDialog*) { fEnabled = pTab->m_pTaggedOnlyCheckBox->isEnabled(); };
    QCOMPARE(pDialog->DoModal(), 0);
    QCOMPARE(fEnabled, enabled);
}

void TestExportDialogs::partnerBoxesExcludeEachOther()
{
    CExportIndividualsOptions options;
    options.m_bPrivatizeBornOnOrAfter = true;
    options.m_bPrivatizeDescendants = true;
    options.m_bExcludeDescendants = true;  // both as stored: both shown
    options.m_bExcludeWhenBirthDateUnknown = false;
    // The tab edits the options through the pointer; a data exchange built with false loads record
    // into controls, one built with true saves controls into the record.
    CExportIndividualsTab tab(true, &options, m_pUntagged.get(), nullptr);
    CCmnDataExchange load(false);
    QVERIFY(tab.DoDataExchange(&load));
    QVERIFY(tab.m_pPrivatizeDescendantsCheckBox->isChecked() && tab.m_pExcludeDescendantsCheckBox->isChecked());

    tab.m_pExcludeDescendantsCheckBox->click();  // unchecks itself and its partner
    QVERIFY(!tab.m_pExcludeDescendantsCheckBox->isChecked());
    QVERIFY(!tab.m_pPrivatizeDescendantsCheckBox->isChecked());
    // Checking privatize-spouses and then exclude-spouses leaves only exclude checked: the later
    // click unchecks its partner.
    tab.m_pPrivatizeSpousesCheckBox->click();
    tab.m_pExcludeSpousesCheckBox->click();
    QVERIFY(tab.m_pExcludeSpousesCheckBox->isChecked());
    QVERIFY(!tab.m_pPrivatizeSpousesCheckBox->isChecked());
    // Smart birth-date detection for privatizing and privatize-when-unknown uncheck each other in
    // both directions; smart detection for excluding unchecks exclude-when-unknown.
    tab.m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox->click();
    QVERIFY(!tab.m_pPrivatizeWhenBirthDateUnknownCheckBox->isChecked());
    tab.m_pPrivatizeWhenBirthDateUnknownCheckBox->click();
    QVERIFY(!tab.m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox->isChecked());
    tab.m_pUseSmartBirthDateDetectionWhenExcludingCheckBox->click();
    QVERIFY(!tab.m_pExcludeWhenBirthDateUnknownCheckBox->isChecked());
}

void TestExportDialogs::cutOffDateValidation_data()
{
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");  // the cut-off as GEDCOM text afterwards

    // Day first: 03/04/1950 is stored as 3 APR 1950. The refused rows leave the dialog's initial 1
    // JAN 1980 untouched.
    QTest::newRow("checked, a date") << true << "03/04/1950" << true << "3 APR 1950";
    QTest::newRow("checked, empty") << true << "" << false << "1 JAN 1980";
    QTest::newRow("checked, garbled") << true << "not a date" << false << "1 JAN 1980";
    // With the group unchecked, the date text is neither checked nor stored.
    QTest::newRow("unchecked, garbled: kept quietly") << false << "not a date" << true << "1 JAN 1980";
}

void TestExportDialogs::cutOffDateValidation()
{
    QFETCH(bool, checked);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);

    CExportGEDCOMDialog dialog(m_pUntagged.get(), nullptr);
    int const nResult = RunAndAccept<CExportGEDCOMDialog>(*m_pHooks, dialog, [&](CExportGEDCOMDialog& d) {
        d.m_pIndividualsTab->m_pExcludeGroupBox->setChecked(checked);
        d.m_pIndividualsTab->m_pExcludeDateLineEdit->setText(text);
    });
    QCOMPARE(nResult, accepted ? 1 : 0);
    QCOMPARE(dialog.m_IndividualsOptions.m_dateExcludeBornOnOrAfter,
             CCmnDate::FromGedcomString(stored));
    if (!accepted) {
        QCOMPARE(m_pHooks->m_listShown.size(), 1);
        QVERIFY(m_pHooks->m_listShown.first().strText.contains(
            QStringLiteral("Please enter a correctly formatted date")));
        // A refused date switches to the Individuals tab so the field is in view.
        QCOMPARE(dialog.m_pTabWidget->currentWidget(), static_cast<QWidget*>(dialog.m_pIndividualsTab));
    } else {
        QVERIFY(m_pHooks->m_listShown.isEmpty());
    }
}

void TestExportDialogs::privatizedNamesPosition()
{
    CExportIndividualsOptions options;
    // A list position, not a code.
    options.m_nPrivatizeMethod = 5;
    CExportIndividualsTab tab(true, &options, m_pUntagged.get(), nullptr);
    CCmnDataExchange load(false);
    QVERIFY(tab.DoDataExchange(&load));
    QCOMPARE(tab.m_pPrivatizeMethodComboBox->currentText(), QStringLiteral("Surname + all forenames"));
    // The first item's code is SURNAME, but saving stores the position, here 0.
    QCOMPARE(Data(tab.m_pPrivatizeMethodComboBox).first(), QStringLiteral("SURNAME"));
    tab.m_pPrivatizeMethodComboBox->setCurrentIndex(0);
    CCmnDataExchange save(true);
    QVERIFY(tab.DoDataExchange(&save));
    QCOMPARE(options.m_nPrivatizeMethod, 0);

    // A position outside the list shows nothing and stores -1.
    options.m_nPrivatizeMethod = 9;
    CCmnDataExchange reload(false);
    QVERIFY(tab.DoDataExchange(&reload));
    QCOMPARE(tab.m_pPrivatizeMethodComboBox->currentIndex(), -1);
    CCmnDataExchange resave(true);
    QVERIFY(tab.DoDataExchange(&resave));
    QCOMPARE(options.m_nPrivatizeMethod, -1);
}

void TestExportDialogs::allDataGreysContent()
{
    CExportGEDCOMFieldsOptions options;
    // With all-data off, the content controls start enabled.
    options.m_bIncludeAllData = false;
    options.m_bIncludeNoteStructures = true;
    CExportGEDCOMFieldsTab tab(&options, nullptr);
    CCmnDataExchange load(false);
    QVERIFY(tab.DoDataExchange(&load));
    QVERIFY(tab.m_pIncludeNotesCheckBox->isEnabled() && tab.m_pIncludeEventsComboBox->isEnabled());

    // Checking all-data disables the content choices without clearing them; the case rows stay
    // editable.
    tab.m_pIncludeAllDataCheckBox->setChecked(true);
    for (QWidget* pWidget : {static_cast<QWidget*>(tab.m_pIncludeNotesCheckBox),
                             static_cast<QWidget*>(tab.m_pIncludeCitationsCheckBox),
                             static_cast<QWidget*>(tab.m_pIncludeMultimediaCheckBox),
                             static_cast<QWidget*>(tab.m_pIncludeEventsLabel),
                             static_cast<QWidget*>(tab.m_pIncludeEventsComboBox)})
        QVERIFY(!pWidget->isEnabled());
    QVERIFY(tab.m_pIncludeNotesCheckBox->isChecked());   // the choices stay
    QVERIFY(tab.m_pForenamesComboBox->isEnabled());      // the case rows are not affected
    tab.m_pIncludeAllDataCheckBox->setChecked(false);
    QVERIFY(tab.m_pIncludeNotesCheckBox->isEnabled() && tab.m_pIncludeNotesCheckBox->isChecked());

    // A load that checks the box greys the choices too.
    CExportWebFieldsOptions web;
    // The load of a default web record leaves multimedia disabled, so that record has all-data
    // set.
    CExportWebFieldsTab webTab(&web, nullptr);
    CCmnDataExchange webLoad(false);
    QVERIFY(webTab.DoDataExchange(&webLoad));
    QVERIFY(!webTab.m_pIncludeMultimediaCheckBox->isEnabled());
}

void TestExportDialogs::separatorAndQuote_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("quote");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("storedSeparator");
    QTest::addColumn<QString>("storedQuote");

    // The two typed characters \t store a tab character.
    QTest::newRow("\\t is a tab") << "\\t" << "\"" << true << "\t" << "\"";
    QTest::newRow("a comma") << "," << "" << true << "," << "";
    // A single blank is a valid separator, while a blank quote stores null, meaning no quoting.
    QTest::newRow("a blank separates, a blank quote is none") << " " << " " << true << " " << "";
    // An empty box or two characters are refused, and the Format tab is brought forward.
    QTest::newRow("no separator") << "" << "" << false << "" << "";
    QTest::newRow("two characters") << ";;" << "" << false << "" << "";
}

void TestExportDialogs::separatorAndQuote()
{
    QFETCH(QString, separator);
    QFETCH(QString, quote);
    QFETCH(bool, accepted);
    QFETCH(QString, storedSeparator);
    QFETCH(QString, storedQuote);

    CExportCSVDialog dialog(m_pUntagged.get(), false, nullptr);
    int const nResult = RunAndAccept<CExportCSVDialog>(*m_pHooks, dialog, [&](CExportCSVDialog& d) {
        d.m_pFormatTab->m_pSeparatorLineEdit->setText(separator);
        d.m_pFormatTab->m_pQuoteLineEdit->setText(quote);
    });
    QCOMPARE(nResult, accepted ? 1 : 0);
    if (!accepted) {
        QCOMPARE(m_pHooks->m_listShown.size(), 1);
        QVERIFY(m_pHooks->m_listShown.first().strText.contains(QStringLiteral("A single character is required here")));
        QCOMPARE(dialog.m_pTabWidget->currentWidget(), static_cast<QWidget*>(dialog.m_pFormatTab));
        return;
    }
    QCOMPARE(QString(dialog.m_CSVFormatOptions.m_chSeparator), storedSeparator);
    QCOMPARE(dialog.m_CSVFormatOptions.m_chQuote.isNull() ? QString() : QString(dialog.m_CSVFormatOptions.m_chQuote),
             storedQuote);
}

void TestExportDialogs::unknownCharacterSetStoresNothing()
{
    CExportCSVDialog dialog(m_pUntagged.get(), false, nullptr);
    // A name missing from the list leaves the box with no selection, and Ok then stores an empty
    // codec.
    dialog.m_CSVFormatOptions.m_strCodec = QStringLiteral("NO-SUCH-SET");
    QCOMPARE(RunAndAccept<CExportCSVDialog>(*m_pHooks, dialog, [](CExportCSVDialog& d) {
                 QCOMPARE(d.m_pFormatTab->m_pCharacterSetComboBox->currentIndex(), -1);
             }),
             1);
    QCOMPARE(dialog.m_CSVFormatOptions.m_strCodec, QString());

    CExportGEDCOMDialog gedcom(m_pUntagged.get(), nullptr);
    QCOMPARE(RunAndAccept<CExportGEDCOMDialog>(*m_pHooks, gedcom, [](CExportGEDCOMDialog& d) {
                 // Index 1 is the second fixed character-set entry and index 4 the last line
                 // ending; both store PRESERVE.
                 d.m_pFormatTab->m_pCodecComboBox->setCurrentIndex(1);
                 d.m_pFormatTab->m_pLineEndingComboBox->setCurrentIndex(4);
             }),
             1);
    QCOMPARE(gedcom.m_GEDCOMFormatOptions.m_strCodec, QStringLiteral("PRESERVE"));
    QCOMPARE(gedcom.m_GEDCOMFormatOptions.m_strLineEnding, QStringLiteral("PRESERVE"));
}

void TestExportDialogs::webExtensionValidation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");   // empty: refused
    QTest::addColumn<QString>("message");

    // Blanks around the text are trimmed before checking. The rule is a dot followed by 1 to 10
    // letters or digits, so ".abcdefghijk", with 11 after the dot, is refused.
    QTest::newRow("trimmed") << "  .htm  " << ".htm" << "";
    QTest::newRow("no dot") << "html" << ""
                            << "<p>File extension required.</p><p>You should probably enter <b>.htm</b> or <b>.html</b> here.</p>";
    QTest::newRow("empty") << "   " << "" << "This box may not be empty";
    QTest::newRow("a blank inside") << ".h tml" << "" << "A file extension is a dot followed by 1 to 10 letters or digits.";
    QTest::newRow("a folder") << "./../x" << "" << "A file extension is a dot followed by 1 to 10 letters or digits.";
    QTest::newRow("too long") << ".abcdefghijk" << "" << "A file extension is a dot followed by 1 to 10 letters or digits.";
}

void TestExportDialogs::webExtensionValidation()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, message);

    CExportWebDialog dialog(false, m_pUntagged.get(), nullptr);
    int const nResult = RunAndAccept<CExportWebDialog>(*m_pHooks, dialog, [&](CExportWebDialog& d) {
        d.m_pOptionsTab->m_pExtensionLineEdit->setText(text);
    });
    QCOMPARE(nResult, stored.isEmpty() ? 0 : 1);
    if (!stored.isEmpty()) {
        QCOMPARE(dialog.m_WebOptions.m_strExtn, stored);
        return;
    }
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    QVERIFY2(m_pHooks->m_listShown.first().strText.contains(message), qPrintable(m_pHooks->m_listShown.first().strText));
    QCOMPARE(dialog.m_pTabWidget->currentWidget(), static_cast<QWidget*>(dialog.m_pOptionsTab));
    // After a refusal the offending text is selected, unless it was blank.
    QVERIFY(dialog.m_pOptionsTab->m_pExtensionLineEdit->hasSelectedText() || text.trimmed().isEmpty());
}

void TestExportDialogs::webTagBasis()
{
    // Box positions 0, 1 and 2 store NONE, XREFID and a tag basis respectively.
    for (int nBasis : {0, 1, 2}) {
        // Called by hand so each pass starts with fresh hooks and only its own boxes.
        init();
        CExportWebDialog dialog(false, m_pUntagged.get(), nullptr);
        int const nResult = RunAndAccept<CExportWebDialog>(*m_pHooks, dialog, [&](CExportWebDialog& d) {
            d.m_pOptionsTab->m_pEIDTypeComboBox->setCurrentIndex(nBasis);
            // A blank tag: ignored and stored empty for the first two bases, refused as empty for
            // the tag basis.
            d.m_pOptionsTab->m_pEIDTagLineEdit->setText(QStringLiteral("  "));
        });
        // Only a tag basis needs the tag.
        QCOMPARE(nResult, nBasis == 2 ? 0 : 1);
        if (nBasis < 2) {
            QCOMPARE(dialog.m_WebOptions.m_strWebExportEIDType, nBasis == 0 ? QStringLiteral("NONE") : QStringLiteral("XREFID"));
            QCOMPARE(dialog.m_WebOptions.m_strWebExportEIDTag, QString());
        } else {
            QVERIFY(m_pHooks->m_listShown.first().strText.contains(QStringLiteral("This box may not be empty")));
        }
    }
}

void TestExportDialogs::selfContainedOnlyForAPage()
{
    CExportWebDialog site(false, m_pUntagged.get(), nullptr);
    // The site dialog creates no self-contained box, so the pointer stays null.
    QVERIFY(!site.m_pOptionsTab->m_pSelfContainedCheckBox);
    site.m_WebOptions.m_bSelfContained = true;
    // A null script simply accepts.
    QCOMPARE(RunAndAccept<CExportWebDialog>(*m_pHooks, site, nullptr), 1);
    // The site's tab never writes this field, so the preset true survives Ok.
    QVERIFY(site.m_WebOptions.m_bSelfContained);  // untouched by the site's tab

    CExportWebDialog page(true, m_pUntagged.get(), nullptr);
    QVERIFY(page.m_pOptionsTab->m_pSelfContainedCheckBox);
    QCOMPARE(RunAndAccept<CExportWebDialog>(*m_pHooks, page, [](CExportWebDialog& d) {
                 d.m_pOptionsTab->m_pSelfContainedCheckBox->setChecked(true);
             }),
             1);
    QVERIFY(page.m_WebOptions.m_bSelfContained);
}

void TestExportDialogs::browseInsertFile()
{
    CExportWebOptions options;
    CExportWebOptionsTab tab(false, &options, nullptr);
    // Blanks around the typed path do not stop the picker from opening.
    tab.m_pHeadInsertFileLineEdit->setText(QStringLiteral(" /some/where/head.html "));
    m_pHooks->m_strOpenFileName = QStringLiteral("/chosen/insert.html");
    // The open-file picker is recorded as caption|filter; the chosen path replaces the text.
    tab.m_pHeadInsertFileButton->click();
    QCOMPARE(m_pHooks->m_listOpenFileCalls,
             QStringList{"Web Page Insert File|HTML files (*.html *.htm);;Text files (*.txt)"});
    QCOMPARE(tab.m_pHeadInsertFileLineEdit->text(), QStringLiteral("/chosen/insert.html"));
    // An empty name from the picker means Cancel, and the typed text stays.
    m_pHooks->m_strOpenFileName.clear();  // cancelled
    tab.m_pBodyEndInsertFileLineEdit->setText(QStringLiteral("typed.html"));
    tab.m_pBodyEndInsertFileButton->click();
    QCOMPARE(tab.m_pBodyEndInsertFileLineEdit->text(), QStringLiteral("typed.html"));
}

void TestExportDialogs::cancelKeepsRecords()
{
    CExportGEDCOMDialog dialog(m_pUntagged.get(), nullptr);
    dialog.m_GEDCOMFormatOptions.m_strCodec = QStringLiteral("ANSEL");
    m_pHooks->m_fnDialog = [&](QDialog*) {
        // Index 0 would change the codec, but the dialog is rejected right after.
        dialog.m_pFormatTab->m_pCodecComboBox->setCurrentIndex(0);
        dialog.reject();
    };
    QCOMPARE(dialog.DoModal(), 0);
    // After Cancel, the record still holds the value set before the dialog ran.
    QCOMPARE(dialog.m_GEDCOMFormatOptions.m_strCodec, QStringLiteral("ANSEL"));
}

QTEST_MAIN(TestExportDialogs)
#include "tst_export_dialogs.moc"
