/*
 * Tests the stock dialogs: enum selection by radio buttons or by list, string entry with
 * validators, the messages list with copy and save, and the info and HTML display dialogs. Each
 * test installs CFakeModalHooks, which runs m_fnDialog while a dialog is modal and records the
 * message boxes, file dialogs, answers and dialogs involved. Tests drive the widgets from inside
 * that hook and check the dialog's fields after DoModal returns. Data-driven tests take their
 * cases from the matching _data function, one QTest row each.
 */
#include "cmn/dialogs/CmnDisplayHTMLDialog.h"
#include "cmn/dialogs/CmnEnumListSelectDialog.h"
#include "cmn/dialogs/CmnEnumRadioSelectDialog.h"
#include "cmn/dialogs/CmnGetStringDialog.h"
#include "cmn/dialogs/CmnInfoDialog.h"
#include "cmn/dialogs/CmnMessagesDialog.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/text/CmnTextFileReader.h"
#include "cmn/text/CmnTextFileWriter.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "cmn/widgets/CmnTextEdit.h"

#include <QBoxLayout>
#include <QClipboard>
#include <QGridLayout>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Pairs of display text and value, in the order shown.
typedef QList<QPair<QString, int>> TEntries;

// Entries(3) gives ("Entry 1", 10), ("Entry 2", 20), ("Entry 3", 30).
TEntries Entries(int nCount)
{
    TEntries list;
    for (int i = 0; i < nCount; ++i)
        list << qMakePair(QStringLiteral("Entry %1").arg(i + 1), 10 * (i + 1));
    return list;
}

class CRecordingListDialog : public CCmnEnumListSelectDialog
{
public:
    CRecordingListDialog() : CCmnEnumListSelectDialog(nullptr) {}
    // Records each (index, value) report instead of acting on it, so the test can see when reports
    // are made.
    void SelectedItemChanged(int nIndex, int nValue) override { m_listChanges << qMakePair(nIndex, nValue); }
    QList<QPair<int, int>> m_listChanges;
};

// Refuses values that hold a blank.
class CNoBlankValidator : public CCmnValidator
{
public:
    // An empty string means valid. A value holding a blank returns a message, and also sets the
    // explanation when pstrExplanation is not null.
    QString IsValid(QVariant const& value, QString* pstrExplanation) const override
    {
        if (!value.toString().contains(QLatin1Char(' ')))
            return QString();
        if (pstrExplanation)
            *pstrExplanation = QStringLiteral("Names are single words.");
        return QStringLiteral("No blanks, please");
    }
};

} // namespace

class TestDialogsStock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void selectionLoadsAndSaves_data();
    void selectionLoadsAndSaves();
    void radioColumns_data();
    void radioColumns();
    void selectionHeaderFooterAndCheckBox();
    void doubleClickAccepts();
    void listSelectionReportsChanges();

    void getStringValidates();
    void getStringReadOnly();
    void getStringMultiLine();

    void messagesList_data();
    void messagesList();
    void messagesCopyAndSave();
    void messagesSaveAsksBeforeReplacing_data();
    void messagesSaveAsksBeforeReplacing();
    void noMessagesShowNothing();

    void infoAndHtmlDialogs();
};

void TestDialogsStock::initTestCase()
{
    SetUpDialogsTest();
}

void TestDialogsStock::selectionLoadsAndSaves_data()
{
    QTest::addColumn<bool>("radio");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("loadedIndex");   // -1: nothing selected
    QTest::addColumn<int>("chooseIndex");   // -1: choose nothing
    QTest::addColumn<int>("result");

    // Rows pair a starting value with the index expected to be selected on load, an optional new
    // choice, and the value expected after accept. For example, list with 30 loads row 2, choosing
    // row 0 then yields 5.
    QTest::newRow("radio, value found, kept") << true << 20 << 1 << -1 << 20;
    QTest::newRow("radio, another chosen") << true << 20 << 1 << 2 << 30;
    // When no entry has the starting value, nothing is selected and accepting keeps 99 unchanged.
    QTest::newRow("radio, no match keeps the value") << true << 99 << -1 << -1 << 99;
    QTest::newRow("radio, duplicate value selects the first") << true << 5 << 0 << -1 << 5;
    QTest::newRow("list, value found") << false << 30 << 2 << 0 << 5;
    QTest::newRow("list, no match keeps the value") << false << 99 << -1 << -1 << 99;
    QTest::newRow("list, duplicate value selects the first") << false << 5 << 0 << 3 << 5;
}

void TestDialogsStock::selectionLoadsAndSaves()
{
    QFETCH(bool, radio);
    QFETCH(int, selected);
    QFETCH(int, loadedIndex);
    QFETCH(int, chooseIndex);
    QFETCH(int, result);

    CFakeModalHooks hooks;
    CCmnEnumRadioSelectDialog radioDialog(nullptr);
    CCmnEnumListSelectDialog listDialog(nullptr);
    // Both dialogs are built, and one is used through the base pointer so the same rows test both
    // kinds.
    CCmnEnumSelectDialog* pDialog = radio ? static_cast<CCmnEnumSelectDialog*>(&radioDialog) : &listDialog;
    // The value 5 appears twice; IndexOfValue returns the first match (0) and -1 for a missing
    // value.
    pDialog->m_listEntries = { { "Five", 5 }, { "Twenty", 20 }, { "Thirty", 30 }, { "Also five", 5 } };
    pDialog->m_nSelectedValue = selected;
    QCOMPARE(pDialog->IndexOfValue(5), 0);
    QCOMPARE(pDialog->IndexOfValue(7), -1);
    hooks.m_fnDialog = [&](QDialog*) {
        if (radio) {
            // Holds the index of a checked radio, or -1 when none is checked.
            int nOn = -1;
            for (int i = 0; i < radioDialog.m_listRadios.size(); ++i)
                if (radioDialog.m_listRadios.at(i)->isChecked())
                    nOn = i;
            QCOMPARE(nOn, loadedIndex);
            if (chooseIndex >= 0)
                radioDialog.m_listRadios.at(chooseIndex)->setChecked(true);
        } else {
            QCOMPARE(listDialog.m_pListWidget->currentRow(), loadedIndex);
            if (chooseIndex >= 0)
                listDialog.m_pListWidget->setCurrentRow(chooseIndex);
        }
        pDialog->accept();
    };
    QCOMPARE(pDialog->DoModal(), 1);
    QCOMPARE(pDialog->m_nSelectedValue, result);
}

void TestDialogsStock::radioColumns_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<QPoint>>("cells");   // (column, row) of each radio

    // Radios fill columns top to bottom. Seven entries in three columns need three rows per
    // column, so entry 7 starts column 2 at row 0.
    QTest::newRow("seven in three columns")
        << 7 << 3
        << QList<QPoint>{ { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 2, 0 } };
    // A column count of zero or less is treated as one column.
    QTest::newRow("no columns is one") << 3 << 0 << QList<QPoint>{ { 0, 0 }, { 0, 1 }, { 0, 2 } };
    QTest::newRow("negative columns is one") << 2 << -4 << QList<QPoint>{ { 0, 0 }, { 0, 1 } };
}

void TestDialogsStock::radioColumns()
{
    QFETCH(int, entries);
    QFETCH(int, columns);
    QFETCH(QList<QPoint>, cells);

    CFakeModalHooks hooks;
    CCmnEnumRadioSelectDialog dialog(nullptr);
    dialog.m_listEntries = Entries(entries);
    dialog.m_nColumns = columns;
    dialog.DoModal();
    QGridLayout* pGrid = nullptr;
    // Finds, among the dialog's child layouts, the grid that holds the first radio.
    for (QGridLayout* pCandidate : dialog.findChildren<QGridLayout*>())
        if (pCandidate->indexOf(dialog.m_listRadios.first()) >= 0)
            pGrid = pCandidate;
    QVERIFY(pGrid);
    // The grid has no side margins but a positive top margin.
    QCOMPARE(pGrid->contentsMargins().left(), 0);
    QCOMPARE(pGrid->contentsMargins().right(), 0);
    QVERIFY(pGrid->contentsMargins().top() > 0);
    for (int i = 0; i < entries; ++i) {
        int nRow = -1;
        int nColumn = -1;
        int nRowSpan = 0;
        int nColumnSpan = 0;
        pGrid->getItemPosition(pGrid->indexOf(dialog.m_listRadios.at(i)), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
        QCOMPARE(QPoint(nColumn, nRow), cells.at(i));
        // Radio texts may carry '&' accelerator marks, so these are removed before the compare.
        QCOMPARE(dialog.m_listRadios.at(i)->text().remove(QLatin1Char('&')), QStringLiteral("Entry %1").arg(i + 1));
    }
}

void TestDialogsStock::selectionHeaderFooterAndCheckBox()
{
    CFakeModalHooks hooks;
    CCmnEnumRadioSelectDialog dialog(nullptr);
    dialog.setWindowTitle(QStringLiteral("Kinloom - Welcome"));
    dialog.m_strHeader = QStringLiteral("<p>Welcome to Kinloom.</p><p>How would you like to start?</p>");
    dialog.m_strFooter = QStringLiteral("<p>See <a href=\"https://example.org/\">the site</a>.</p>");
    dialog.m_strCheckBoxText = QStringLiteral("Don't show this window in future");
    dialog.m_listEntries = Entries(2);
    dialog.m_nSelectedValue = 20;
    hooks.m_fnDialog = [&](QDialog*) {
        dialog.m_pCheckBox->setChecked(true);
        dialog.accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QVERIFY(dialog.m_bCheckBoxState);
    // Links in the header are not opened by the label itself; links in the footer are.
    QVERIFY(!dialog.m_pHeaderLabel->openExternalLinks());
    QVERIFY(dialog.m_pFooterLabel->openExternalLinks());

    // Header, choices and footer stand above the button row; the check box below it.
    auto* pLayout = qobject_cast<QBoxLayout*>(dialog.layout());
    QVERIFY(pLayout);
    const int nButtons = pLayout->indexOf(dialog.m_pButtonBox);
    QVERIFY(nButtons >= 0);
    // The check box sits directly below the button box in the dialog's top layout.
    QCOMPARE(pLayout->indexOf(dialog.m_pCheckBox), nButtons + 1);
    QBoxLayout* pChoices = nullptr;
    for (QBoxLayout* pCandidate : dialog.findChildren<QBoxLayout*>())
        if (pCandidate->indexOf(dialog.m_pHeaderLabel) >= 0)
            pChoices = pCandidate;
    QVERIFY(pChoices);
    QCOMPARE(pChoices->indexOf(dialog.m_pHeaderLabel), 0);
    QCOMPARE(pChoices->indexOf(dialog.m_pFooterLabel), pChoices->count() - 1);
    // The choices layout comes right before the buttons, with the header first and the footer last
    // inside it.
    QCOMPARE(pLayout->indexOf(pChoices), nButtons - 1);

    // Without texts there are no labels and no check box.
    CCmnEnumRadioSelectDialog bare(nullptr);
    bare.m_listEntries = Entries(1);
    bare.DoModal();
    // With no header, footer or check box text, none of the three widgets is created.
    QVERIFY(!bare.m_pHeaderLabel && !bare.m_pFooterLabel && !bare.m_pCheckBox);
}

void TestDialogsStock::doubleClickAccepts()
{
    CFakeModalHooks hooks;
    CCmnEnumRadioSelectDialog radio(nullptr);
    radio.m_listEntries = Entries(3);
    hooks.m_fnDialog = [&](QDialog*) {
        radio.m_listRadios.at(2)->setChecked(true);
        // While slots are blocked, a double click does not accept, so the result stays 0. After
        // unblocking, the same double click accepts with entry 3's value, 30.
        radio.BlockSlots();
        emit radio.m_listRadios.at(2)->SignalDoubleClicked(nullptr);
        QCOMPARE(radio.result(), 0);
        radio.UnblockSlots();
        emit radio.m_listRadios.at(2)->SignalDoubleClicked(nullptr);
    };
    QCOMPARE(radio.DoModal(), 1);
    QCOMPARE(radio.m_nSelectedValue, 30);

    CCmnEnumListSelectDialog list(nullptr);
    list.m_listEntries = Entries(3);
    hooks.m_fnDialog = [&](QDialog*) {
        list.m_pListWidget->setCurrentRow(1);
        // A double click on a list item accepts with that row's value, here 20.
        emit list.m_pListWidget->itemDoubleClicked(list.m_pListWidget->item(1));
    };
    QCOMPARE(list.DoModal(), 1);
    QCOMPARE(list.m_nSelectedValue, 20);
}

void TestDialogsStock::listSelectionReportsChanges()
{
    CFakeModalHooks hooks;
    CRecordingListDialog dialog;
    dialog.m_listEntries = Entries(3);
    dialog.m_nSelectedValue = 20;
    hooks.m_fnDialog = [&](QDialog*) {
        // Moving to row 2 is reported as (2, 30). The blocked move to row 0 is not reported, and
        // rejecting keeps the starting value 20.
        dialog.m_pListWidget->setCurrentRow(2);
        dialog.BlockSlots();
        dialog.m_pListWidget->setCurrentRow(0);
        dialog.UnblockSlots();
        dialog.reject();
    };
    QCOMPARE(dialog.DoModal(), 0);
    // Loading reports the selection once (the list's own signal adds a second report).
    QVERIFY(dialog.m_listChanges.contains(qMakePair(1, 20)));
    QCOMPARE(dialog.m_listChanges.last(), qMakePair(2, 30));
    QVERIFY(!dialog.m_listChanges.contains(qMakePair(0, 10)));
    QCOMPARE(dialog.m_nSelectedValue, 20);
}

void TestDialogsStock::getStringValidates()
{
    CFakeModalHooks hooks;
    CNoBlankValidator validator;
    CCmnGetStringDialog dialog(nullptr);
    dialog.m_strPrompt = QStringLiteral("Name:");
    dialog.m_strValue = QStringLiteral("Ames");
    dialog.m_validators << &validator;
    hooks.m_fnDialog = [&](QDialog*) {
        QCOMPARE(dialog.m_pLineEdit->text(), QStringLiteral("Ames"));
        QCOMPARE(dialog.m_pLineEdit->selectedText(), QStringLiteral("Ames"));
        QCOMPARE(dialog.m_pPromptLabel->text(), QStringLiteral("Name:"));
        // A value with an inner blank fails the validator. The dialog stays open (result 0) and
        // one message box shows the message and the explanation, each as a paragraph. The next
        // value passes and is saved trimmed, as "Vandyke".
        dialog.m_pLineEdit->setText(QStringLiteral(" Van Dyke "));
        dialog.accept();
        QCOMPARE(dialog.result(), 0);
        dialog.m_pLineEdit->setText(QStringLiteral(" Vandyke "));
        dialog.accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(dialog.m_strValue, QStringLiteral("Vandyke"));
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>No blanks, please</p><p>Names are single words.</p>"));
    QCOMPARE(dialog.m_pInitialFocusWidget, dialog.m_pLineEdit);
}

void TestDialogsStock::getStringReadOnly()
{
    CFakeModalHooks hooks;
    CNoBlankValidator validator;
    CCmnGetStringDialog dialog(nullptr);
    dialog.m_strValue = QStringLiteral("Van Dyke");
    dialog.m_validators << &validator;
    // In read-only mode the validators do not run, even though "Van Dyke" holds a blank. The value
    // stays as it was and no initial focus widget is set.
    dialog.SetReadOnly(true);
    hooks.m_fnDialog = [&](QDialog*) { dialog.accept(); };
    QCOMPARE(dialog.DoModal(), 1);
    QVERIFY(dialog.m_pLineEdit->isReadOnly());
    // Greyed text, as a disabled control would show it.
    QVERIFY(dialog.m_pLineEdit->styleSheet().contains(QStringLiteral("color")));
    QVERIFY(dialog.m_pPromptLabel->styleSheet().contains(QStringLiteral("color")));
    QVERIFY(!dialog.m_pInitialFocusWidget);
    QVERIFY(hooks.m_listShown.isEmpty());
    QCOMPARE(dialog.m_strValue, QStringLiteral("Van Dyke"));
}

void TestDialogsStock::getStringMultiLine()
{
    CFakeModalHooks hooks;
    CCmnGetStringDialog dialog(nullptr);
    // Multi-line mode uses a plain-text edit and creates no line edit. The trailing newline is not
    // kept: "one\ntwo\n" is saved as "one\ntwo".
    dialog.SetMultiLine(true);
    dialog.m_strValue = QStringLiteral("one");
    hooks.m_fnDialog = [&](QDialog*) {
        QVERIFY(!dialog.m_pLineEdit);
        QVERIFY(!dialog.m_pTextEdit->isReadOnly());
        QVERIFY(!dialog.m_pTextEdit->acceptRichText());
        dialog.m_pTextEdit->setPlainText(QStringLiteral("one\ntwo\n"));
        dialog.accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(dialog.m_strValue, QStringLiteral("one\ntwo"));
}

void TestDialogsStock::messagesList_data()
{
    QTest::addColumn<int>("messages");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("last");

    // Up to 1001 messages are all listed. At 1002 the list holds 1000 messages plus a line "+2
    // more", which makes 1001 items.
    QTest::newRow("1000 all listed") << 1000 << 1000 << "message 1000";
    QTest::newRow("1001 all listed") << 1001 << 1001 << "message 1001";
    QTest::newRow("1002 cut short") << 1002 << 1001 << "+2 more";
    QTest::newRow("a few") << 3 << 3 << "message 3";
}

void TestDialogsStock::messagesList()
{
    QFETCH(int, messages);
    QFETCH(int, items);
    QFETCH(QString, last);

    CFakeModalHooks hooks;
    CCmnMessagesDialog dialog(nullptr);
    dialog.m_strHeader = QStringLiteral("Problems found while reading:");
    for (int i = 1; i <= messages; ++i)
        dialog.m_listMessages << QStringLiteral("message %1").arg(i);
    dialog.DoModal();
    // The hooks record exactly one dialog shown.
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QCOMPARE(dialog.m_pListWidget->count(), items);
    QCOMPARE(dialog.m_pListWidget->item(items - 1)->text(), last);
    QCOMPARE(dialog.m_pHeaderLabel->text(), dialog.m_strHeader);
}

void TestDialogsStock::messagesCopyAndSave()
{
    CFakeModalHooks hooks;
    QTemporaryDir dir;
    CCmnMessagesDialog dialog(nullptr);
    for (int i = 1; i <= 1500; ++i)
        dialog.m_listMessages << QStringLiteral("line %1").arg(i);
    // The default size is 0.6 by 0.4 of the screen.
    const QSize sizeScreen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // The size is already set when the dialog is constructed, before DoModal.
    QCOMPARE(dialog.size(), QSize(int(sizeScreen.width() * 0.6), int(sizeScreen.height() * 0.4)));
    hooks.m_fnDialog = [&](QDialog*) {
        QCOMPARE(dialog.m_pButtonBox->buttonRole(dialog.m_pCopyButton), QDialogButtonBox::ActionRole);
        // Copy puts all 1500 lines on the clipboard, with no cut-off like the list's.
        dialog.m_pCopyButton->click();
        // The four saves cover these cases: a name without an extension is written as
        // "problems.txt", a ".log" name is kept as given, an empty name writes nothing, and a
        // missing folder gives one warning box.
        hooks.m_strSaveFileName = dir.filePath(QStringLiteral("problems"));
        dialog.m_pSaveButton->click();
        hooks.m_strSaveFileName = dir.filePath(QStringLiteral("problems.log"));
        dialog.m_pSaveButton->click();
        hooks.m_strSaveFileName.clear();
        dialog.m_pSaveButton->click();
        hooks.m_strSaveFileName = dir.filePath(QStringLiteral("no/such/folder/x.txt"));
        dialog.m_pSaveButton->click();
        dialog.accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(QGuiApplication::clipboard()->text().split(QLatin1Char('\n')).size(), 1500);
    QCOMPARE(QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), -1), QStringLiteral("line 1500"));
    QCOMPARE(hooks.m_listSaveFileCalls.first(), QStringLiteral("Kinloom|Text files (*.txt)"));
    QCOMPARE(CmnReadTextFileLines(dir.filePath(QStringLiteral("problems.txt"))), dialog.m_listMessages);
    QCOMPARE(CmnReadTextFileLines(dir.filePath(QStringLiteral("problems.log"))).size(), 1500);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("problems"))));
    QCOMPARE(hooks.m_listShown.size(), 1);
    // Writing again to the failing path gives the same error text, so the expected warning can be
    // built from it.
    const QString strError = CmnWriteTextFile(hooks.m_strSaveFileName, QStringList(), CCmnTextEncoding());
    QVERIFY(!strError.isEmpty());
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("Failed to write '%1', %2").arg(hooks.m_strSaveFileName, strError));
    QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Warning);
}

void TestDialogsStock::messagesSaveAsksBeforeReplacing_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("No keeps the file") << false;
    QTest::newRow("Yes replaces it") << true;
}

void TestDialogsStock::messagesSaveAsksBeforeReplacing()
{
    QFETCH(bool, replace);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("problems.txt"));
    QCOMPARE(CmnWriteTextFile(strPath, { QStringLiteral("old") }, CCmnTextEncoding()), QString());
    CFakeModalHooks hooks;
    CCmnMessagesDialog dialog(nullptr);
    dialog.setWindowTitle(QStringLiteral("Problems"));
    dialog.m_listMessages << QStringLiteral("new");
    // The first save gets "problems", which becomes the existing problems.txt; a second, empty
    // name is queued after it.
    hooks.m_listSaveFileNames = QStringList{ dir.filePath(QStringLiteral("problems")), QString() };
    // Sets the answer to the replace question: Yes overwrites the file, No keeps "old".
    hooks.Answer(replace ? QMessageBox::Yes : QMessageBox::No);
    hooks.m_fnDialog = [&](QDialog*) {
        dialog.m_pSaveButton->click();
        dialog.accept();
    };
    dialog.DoModal();

    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Problems"));
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("<p>problems.txt already exists.</p><p>Do you want to replace it?</p>"));
    QCOMPARE(CmnReadTextFileLines(strPath), QStringList{ replace ? QStringLiteral("new") : QStringLiteral("old") });
    // Only problems.txt exists afterwards; no file named "problems" is made.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ "problems.txt" });
}

void TestDialogsStock::noMessagesShowNothing()
{
    CFakeModalHooks hooks;
    CCmnMessagesDialog dialog(nullptr);
    // With no messages, DoModal returns 1 without showing any dialog.
    QCOMPARE(dialog.DoModal(), 1);
    QVERIFY(hooks.m_listDialogs.isEmpty());
}

void TestDialogsStock::infoAndHtmlDialogs()
{
    CFakeModalHooks hooks;
    // With false, the text is shown literally as plain text. With no explanation, there is no
    // label and the layout holds one item.
    CCmnInfoDialog plain(QString(), QStringLiteral("<b>not bold</b>"), false, nullptr);
    plain.CreateControls();
    QVERIFY(!plain.m_pLabel);
    QCOMPARE(plain.m_pTextView->toPlainText(), QStringLiteral("<b>not bold</b>"));
    QVERIFY(plain.m_pTextView->isReadOnly());
    QCOMPARE(plain.layout()->count(), 1);

    // With an explanation and true, a word-wrapped label is added and the HTML is rendered, so the
    // plain text is "bold" and the layout holds two items.
    CCmnInfoDialog rich(QStringLiteral("A long explanation"), QStringLiteral("<b>bold</b>"), true, nullptr);
    rich.CreateControls();
    QVERIFY(rich.m_pLabel->wordWrap());
    QCOMPARE(rich.m_pTextView->toPlainText(), QStringLiteral("bold"));
    QCOMPARE(rich.layout()->count(), 2);
    rich.DoModal();
    // The button box is created by DoModal, not by CreateControls.
    QVERIFY(rich.m_pButtonBox);

    CCmnDisplayHTMLDialog html(nullptr);
    html.m_strHtml = QStringLiteral("<p>Version <b>3.2</b></p>");
    // The HTML dialog shows its text unchanged in a label set to rich text.
    html.DoModal();
    QCOMPARE(html.m_pLabel->textFormat(), Qt::RichText);
    QCOMPARE(html.m_pLabel->text(), html.m_strHtml);
}

QTEST_MAIN(TestDialogsStock)
#include "tst_dialogsstock.moc"
