/*
 * Tests CCmnDataExchange, which moves values in both directions between plain variables and Qt
 * widgets. Built with false, it loads each variable into its control. Built with true, it saves
 * each control back into its variable, checks the value and reports a refusal as an HTML message.
 * Each test builds real widgets and a CFakeModalHooks. The hooks record every message box in
 * m_listShown and reply with whatever Answer preset. The test then makes one Exchange call and
 * compares the returned bool, the variable afterwards and the recorded box text. Data-driven slots
 * pair a _data slot, whose columns and rows define the cases, with a slot that QFETCHes the same
 * columns in order.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using EFlag = ECmnDataExchangeFlag;

// Registering the flags type lets QTest::addColumn and QFETCH carry ECmnDataExchangeFlags values
// through the data tables below.
Q_DECLARE_METATYPE(ECmnDataExchangeFlags)

// One save pass over one control, answered through the fake seam.
class TestDataExchange : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once, before the first test slot, so the shared dialog set-up from the
    // support headers is in place for every case.
    void initTestCase();

    // Each _data slot feeds the slot of the same name without the suffix, and QtTest runs that
    // slot once per row it adds.
    void formatFailMessage_data();
    void formatFailMessage();
    void messageParentAndTitles();

    void lineEditText_data();
    void lineEditText();
    void lineEditPathLookUp_data();
    void lineEditPathLookUp();
    void lineEditChar_data();
    void lineEditChar();
    void lineEditCharLoad_data();
    void lineEditCharLoad();
    void textEditRequired();
    void comboBoxText();
    void comboBoxIndex_data();
    void comboBoxIndex();

    void lineEditDouble_data();
    void lineEditDouble();
    void percentLoad();
    void lineEditInt_data();
    void lineEditInt();
    void lineEditIntNarrowKeepsVariableOnFailure();
    void lineEditDate_data();
    void lineEditDate();

    void buttonsRoundTrip();
    void flagWords();
    void radioTriple_data();
    void radioTriple();
    void spinBoxesAndSlider();
    void doubleSpinBoxText();
    void colorButtons();

    void failureBringsListRowForwardAndFocusesControl();
    void validationOffShowsNothing();

private:
    // The text of the only box shown, empty when none was.
    static QString OnlyMessage(CFakeModalHooks const& hooks);
};

void TestDataExchange::initTestCase()
{
    // The date tests below expect the user date format 'dd/mm/yyyy' and the application title in
    // their messages, so they depend on this set-up having run.
    SetUpDialogsTest();
}

QString TestDataExchange::OnlyMessage(CFakeModalHooks const& hooks)
{
    // An empty result equals the empty expected message of the success rows, so those rows prove
    // that no box appeared at all.
    if (hooks.m_listShown.isEmpty())
        return QString();
    // With two or more boxes recorded, this fixed text matches no expected message, so a case that
    // shows an extra box fails instead of passing on its first box.
    return hooks.m_listShown.size() == 1 ? hooks.m_listShown.first().strText : QStringLiteral("several boxes");
}

void TestDataExchange::formatFailMessage_data()
{
    QTest::addColumn<QString>("inBox");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QString>("expected");

    // The %1 in the in-box form takes the box name. The rows show that this form is used only when
    // both the form and the name are non-empty, and otherwise the fallback text "Here" is used.
    const QString strInBox = QStringLiteral("The '%1' box must be filled in");
    QTest::newRow("box name gives the in-box form")
        << strInBox << "Title" << "" << "<p>The 'Title' box must be filled in</p>";
    QTest::newRow("no box name gives the here form") << strInBox << "" << "" << "<p>Here</p>";
    QTest::newRow("no in-box form gives the here form") << "" << "Title" << "" << "<p>Here</p>";
    QTest::newRow("extra text becomes a paragraph")
        << "" << "" << "More" << "<p>Here</p><p>More</p>";
    // Extra text already made of paragraphs is appended unchanged, while bare extra text such as
    // "More" gets its own <p> wrapper.
    QTest::newRow("extra paragraph is kept as it is")
        << "" << "" << "<p>More</p><p>Again</p>" << "<p>Here</p><p>More</p><p>Again</p>";
    // "100%1" stays literal, so the box name is substituted into the form exactly once and is
    // never scanned again for placeholders.
    QTest::newRow("box name holding a placeholder is not substituted again")
        << strInBox << "100%1" << "" << "<p>The '100%1' box must be filled in</p>";
}

void TestDataExchange::formatFailMessage()
{
    QFETCH(QString, inBox);
    QFETCH(QString, boxName);
    QFETCH(QString, extra);
    QFETCH(QString, expected);
    // The first argument is the fallback wording used whenever the in-box form cannot be filled.
    QCOMPARE(CCmnDataExchange::FormatFailMessage(QStringLiteral("Here"), inBox, boxName, extra), expected);
}

void TestDataExchange::messageParentAndTitles()
{
    CFakeModalHooks hooks;
    QLineEdit edit;
    edit.setText(QStringLiteral("x"));

    // A saving exchange built without a dialog. Its failure box has no parent, the application
    // title, a Warning icon and no check box, and the offending control has its whole text
    // selected.
    CCmnDataExchange loose(true);
    QVERIFY(!loose.Fail(QStringLiteral("Bad"), QString(), QString(), QString(), &edit));
    QCOMPARE(hooks.m_listShown.last().pParent, nullptr);
    QCOMPARE(hooks.m_listShown.last().strTitle, QStringLiteral("Kinloom"));
    QCOMPARE(hooks.m_listShown.last().eIcon, QMessageBox::Warning);
    QVERIFY(hooks.m_listShown.last().strCheckBoxText.isEmpty());
    QCOMPARE(edit.selectedText(), QStringLiteral("x"));

    // Given a dialog, the exchange parents its boxes on that dialog, but a plain failure still
    // carries the application title rather than the dialog's title.
    CCmnDialogEx dialog(nullptr);
    dialog.setWindowTitle(QStringLiteral("Export"));
    CCmnDataExchange inDialog(true, &dialog);
    QVERIFY(!inDialog.Fail(QStringLiteral("Bad"), QString(), QString(), QString(), nullptr));
    QCOMPARE(hooks.m_listShown.last().pParent, &dialog);
    QCOMPARE(hooks.m_listShown.last().strTitle, QStringLiteral("Kinloom"));

    // The continue-anyway question carries the parent's own title.
    hooks.Answer(QMessageBox::Yes);
    // FailOrAskContinue returns true when the reply is Yes. Its question takes the dialog's own
    // window title and makes No the default button.
    QVERIFY(inDialog.FailOrAskContinue(QStringLiteral("Odd"), QString(), QString(), QString(), nullptr));
    QCOMPARE(hooks.m_listShown.last().strTitle, QStringLiteral("Export"));
    // The formatted failure paragraph is nested inside a further <p>, followed by the continue
    // question as its own paragraph.
    QCOMPARE(hooks.m_listShown.last().strText, QStringLiteral("<p><p>Odd</p></p><p>Do you wish to continue anyway?</p>"));
    QCOMPARE(hooks.m_listShown.last().eDefault, QMessageBox::No);
    // The Yes preset above is not given again for this second box, so the same question now
    // returns false.
    QVERIFY(!inDialog.FailOrAskContinue(QStringLiteral("Odd"), QString(), QString(), QString(), nullptr));

    QWidget explicitParent;
    // An explicit m_pMessageParent takes precedence over the dialog passed to the constructor.
    inDialog.m_pMessageParent = &explicitParent;
    inDialog.ReportFail(QStringLiteral("Bad"), QString(), QString(), QString(), nullptr);
    QCOMPARE(hooks.m_listShown.last().pParent, &explicitParent);
}

void TestDataExchange::lineEditText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ECmnDataExchangeFlags>("flags");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    // These rows show that Required tests the text after Trim. Three blanks fail with Trim but
    // pass untouched without it. FileName and FolderName replace the wording of the empty-box
    // message, and NoChecks lifts Required entirely.
    const ECmnDataExchangeFlags req = EFlag::Required;
    QTest::newRow("required blanks with Trim fail")
        << "   " << (req | EFlag::Trim) << "" << false << "" << "<p>This box may not be empty</p>";
    QTest::newRow("required blanks with Trim fail naming the box")
        << "   " << (req | EFlag::Trim) << "Title" << false << "" << "<p>The 'Title' box must be filled in</p>";
    QTest::newRow("required blanks without Trim are kept") << "   " << req << "" << true << "   " << "";
    QTest::newRow("trimmed text is stored") << "  Smith " << ECmnDataExchangeFlags(EFlag::Trim) << "" << true
                                            << "Smith" << "";
    QTest::newRow("empty file name") << "" << (req | EFlag::FileName) << "Path" << false << ""
                                     << "<p>A file name is required in the 'Path' box</p>";
    QTest::newRow("empty folder name") << "" << (req | EFlag::FolderName) << "" << false << ""
                                       << "<p>A folder name is required here</p>";
    QTest::newRow("NoChecks lifts required") << "" << (req | EFlag::NoChecks) << "Title" << true << "" << "";
    QTest::newRow("empty but not required") << "" << ECmnDataExchangeFlags() << "Title" << true << "" << "";
}

void TestDataExchange::lineEditText()
{
    QFETCH(QString, text);
    QFETCH(ECmnDataExchangeFlags, flags);
    QFETCH(QString, boxName);
    QFETCH(bool, ok);
    QFETCH(QString, value);
    QFETCH(QString, message);

    CFakeModalHooks hooks;
    QLineEdit edit;
    edit.setText(text);
    // The variable starts as "old", so the failing rows, which expect "", show that the variable
    // is overwritten even when the save is refused.
    QString strValue = QStringLiteral("old");
    CCmnDataExchange save(true);
    QCOMPARE(save.ExchangeLineEditText(strValue, &edit, flags, boxName), ok);
    // The text is written before it is checked.
    QCOMPARE(strValue, value);
    QCOMPARE(OnlyMessage(hooks), message);

    // Loading writes the variable into the edit, and SelectAllOnLoad leaves all of it selected.
    CCmnDataExchange load(false);
    strValue = QStringLiteral("loaded");
    QVERIFY(load.ExchangeLineEditText(strValue, &edit, EFlag::SelectAllOnLoad, boxName));
    QCOMPARE(edit.text(), strValue);
    QCOMPARE(edit.selectedText(), strValue);
}

void TestDataExchange::lineEditPathLookUp_data()
{
    QTest::addColumn<QString>("path");      // relative to a fresh folder holding "file.txt" and "sub/"
    QTest::addColumn<bool>("folderWanted");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("question");  // empty: no question asked
    QTest::addColumn<bool>("ok");

    // With FileName or FolderName, saving also checks the path on disk. A missing path, or one of
    // the wrong kind, raises a continue-anyway question. Yes keeps the value and No refuses it,
    // while a path of the right kind asks nothing.
    const int nYes = QMessageBox::Yes;
    const int nNo = QMessageBox::No;
    QTest::newRow("existing file") << "file.txt" << false << nNo << "" << true;
    QTest::newRow("folder where a file is wanted, kept")
        << "sub" << false << nYes << "%1 is a folder, but a file name is expected" << true;
    QTest::newRow("missing file, refused")
        << "none.txt" << false << nNo << "File %1 not found (or cannot be accessed)" << false;
    QTest::newRow("existing folder") << "sub" << true << nNo << "" << true;
    QTest::newRow("file where a folder is wanted")
        << "file.txt" << true << nNo << "%1 is a file, but a folder name is expected" << false;
    QTest::newRow("missing folder, kept")
        << "nowhere" << true << nYes << "Folder %1 not found (or cannot be accessed)" << true;
}

void TestDataExchange::lineEditPathLookUp()
{
    QFETCH(QString, path);
    QFETCH(bool, folderWanted);
    QFETCH(int, answer);
    QFETCH(QString, question);
    QFETCH(bool, ok);

    // QTemporaryDir removes the folder and its contents when it goes out of scope, so every row
    // starts from a fresh "file.txt" and "sub".
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // Opening the file write-only and closing it again creates an empty file.txt for the existence
    // checks.
    QFile file(dir.filePath(QStringLiteral("file.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    CFakeModalHooks hooks;
    // The reply must be preset before the call, because the question is asked during the exchange.
    hooks.Answer(QMessageBox::StandardButton(answer));
    QLineEdit edit;
    const QString strPath = dir.filePath(path);
    edit.setText(strPath);
    QString strValue;
    CCmnDataExchange save(true);
    QCOMPARE(save.ExchangeLineEditText(strValue, &edit, folderWanted ? EFlag::FolderName : EFlag::FileName,
                                       QStringLiteral("Path")),
             ok);
    // The full path is stored whether or not the question was answered Yes.
    QCOMPARE(strValue, strPath);
    if (question.isEmpty()) {
        QVERIFY(hooks.m_listShown.isEmpty());
    } else {
        // The question's %1 is filled with the full path, then wrapped in the same
        // nested-paragraph layout as FailOrAskContinue.
        QCOMPARE(OnlyMessage(hooks), QStringLiteral("<p><p>%1</p></p><p>Do you wish to continue anyway?</p>")
                                         .arg(question.arg(strPath)));
        QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Question);
    }
}

void TestDataExchange::lineEditChar_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ECmnDataExchangeFlags>("flags");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");   // the variable afterwards; it starts as 'z'
    QTest::addColumn<QString>("message");

    // The variable starts as 'z', and every failing row expects 'z' back. So, unlike the text
    // form, a refused character leaves its variable untouched. "\\t" is a backslash and a t, which
    // becomes a tab (9) only with EscapeTab. Without EscapeTab it counts as two characters. An
    // empty box stores the null character 0 unless Required.
    const int z = 'z';
    QTest::newRow("escaped tab") << "\\t" << ECmnDataExchangeFlags(EFlag::EscapeTab) << "" << true << 9 << "";
    QTest::newRow("escape not asked for") << "\\t" << ECmnDataExchangeFlags() << "" << false << z
                                          << "<p>At most a single character is required here</p>";
    QTest::newRow("escaped carriage return") << "\\r" << (EFlag::EscapeCarriageReturn | EFlag::EscapeNewline) << ""
                                             << true << 13 << "";
    QTest::newRow("one letter") << "x" << ECmnDataExchangeFlags() << "" << true << int('x') << "";
    // Two characters get the "At most a single character" wording when not required and "A single
    // character is required" when required. With NoChecks the first character, 'a', is taken.
    QTest::newRow("two letters not required") << "ab" << ECmnDataExchangeFlags() << "Sep" << false << z
                                              << "<p>At most a single character is required in the 'Sep' box</p>";
    QTest::newRow("two letters with NoChecks") << "ab" << ECmnDataExchangeFlags(EFlag::NoChecks) << "" << true
                                               << int('a') << "";
    QTest::newRow("two letters required") << "ab" << ECmnDataExchangeFlags(EFlag::Required) << "" << false << z
                                          << "<p>A single character is required here</p>";
    QTest::newRow("empty required") << "" << ECmnDataExchangeFlags(EFlag::Required) << "Sep" << false << z
                                    << "<p>A single character is required in the 'Sep' box</p>";
    QTest::newRow("empty not required") << "" << ECmnDataExchangeFlags() << "" << true << 0 << "";
    // Trim runs before the length check, so one blank becomes empty and stores 0.
    QTest::newRow("blank trimmed away") << " " << ECmnDataExchangeFlags(EFlag::Trim) << "" << true << 0 << "";
}

void TestDataExchange::lineEditChar()
{
    QFETCH(QString, text);
    QFETCH(ECmnDataExchangeFlags, flags);
    QFETCH(QString, boxName);
    QFETCH(bool, ok);
    QFETCH(int, value);
    QFETCH(QString, message);

    CFakeModalHooks hooks;
    QLineEdit edit;
    edit.setText(text);
    QChar ch(QLatin1Char('z'));
    CCmnDataExchange save(true);
    QCOMPARE(save.ExchangeLineEditChar(ch, &edit, flags, boxName), ok);
    QCOMPARE(int(ch.unicode()), value);
    QCOMPARE(OnlyMessage(hooks), message);
}

void TestDataExchange::lineEditCharLoad_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<ECmnDataExchangeFlags>("flags");
    QTest::addColumn<QString>("text");

    // Loading shows a tab as "\\t" only when EscapeTab is set. With only EscapeNewline, a tab
    // loads as empty text, as does the null character.
    QTest::newRow("tab with its escape") << 9 << ECmnDataExchangeFlags(EFlag::EscapeTab) << "\\t";
    QTest::newRow("tab without its escape") << 9 << ECmnDataExchangeFlags(EFlag::EscapeNewline) << "";
    QTest::newRow("line feed") << 10 << ECmnDataExchangeFlags(EFlag::EscapeNewline) << "\\n";
    QTest::newRow("nothing stored") << 0 << ECmnDataExchangeFlags(EFlag::EscapeTab) << "";
    QTest::newRow("comma") << int(',') << ECmnDataExchangeFlags() << ",";
}

void TestDataExchange::lineEditCharLoad()
{
    QFETCH(int, value);
    QFETCH(ECmnDataExchangeFlags, flags);
    QFETCH(QString, text);

    // The edit starts with "previous", so the rows that expect "" prove that loading replaces the
    // text rather than skipping the write.
    QLineEdit edit(QStringLiteral("previous"));
    QChar ch(value);
    QVERIFY(CCmnDataExchange(false).ExchangeLineEditChar(ch, &edit, flags, QString()));
    QCOMPARE(edit.text(), text);
}

void TestDataExchange::textEditRequired()
{
    CFakeModalHooks hooks;
    QTextEdit edit;
    // A blank line and spaces trim to nothing, so Required fails and the variable is cleared, just
    // as with a line edit.
    edit.setPlainText(QStringLiteral(" \n "));
    QString strValue = QStringLiteral("old");
    CCmnDataExchange save(true);
    QVERIFY(!save.ExchangeTextEditText(strValue, &edit, EFlag::Required | EFlag::Trim, QStringLiteral("Notes")));
    QCOMPARE(strValue, QString());
    QCOMPARE(OnlyMessage(hooks), QStringLiteral("<p>The 'Notes' box must be filled in</p>"));

    strValue = QStringLiteral("line one\nline two");
    // The load and then the save without Trim return the two-line text exactly, so the embedded
    // newline survives the round trip.
    QVERIFY(CCmnDataExchange(false).ExchangeTextEditText(strValue, &edit, {}, QString()));
    QString strSaved;
    QVERIFY(save.ExchangeTextEditText(strSaved, &edit, EFlag::Required, QString()));
    QCOMPARE(strSaved, strValue);
}

void TestDataExchange::comboBoxText()
{
    CFakeModalHooks hooks;
    QComboBox box;
    box.addItem(QStringLiteral("Inches"), QStringLiteral("in"));
    box.addItem(QStringLiteral("Centimeters"), QStringLiteral("cm"));

    // With ByItemData, loading selects the item whose data equals the string.
    QString strValue = QStringLiteral("cm");
    QVERIFY(CCmnDataExchange(false).ExchangeComboBoxText(strValue, &box, EFlag::ByItemData, QString()));
    QCOMPARE(box.currentIndex(), 1);
    // The data match is case-sensitive: "CM" finds no item, so the box ends with no current item
    // (-1), and saving from there gives an empty string.
    strValue = QStringLiteral("CM");
    QVERIFY(CCmnDataExchange(false).ExchangeComboBoxText(strValue, &box, EFlag::ByItemData, QString()));
    QCOMPARE(box.currentIndex(), -1);
    QVERIFY(CCmnDataExchange(true).ExchangeComboBoxText(strValue, &box, EFlag::ByItemData, QString()));
    QCOMPARE(strValue, QString());

    // By text: a value that is no item goes into the editor of an editable box only.
    box.setCurrentIndex(0);
    strValue = QStringLiteral("Furlongs");
    QVERIFY(CCmnDataExchange(false).ExchangeComboBoxText(strValue, &box, {}, QString()));
    QCOMPARE(box.currentText(), QStringLiteral("Inches"));
    box.setEditable(true);
    QVERIFY(CCmnDataExchange(false).ExchangeComboBoxText(strValue, &box, EFlag::SelectAllOnLoad, QString()));
    QCOMPARE(box.currentText(), QStringLiteral("Furlongs"));
    QCOMPARE(box.lineEdit()->selectedText(), QStringLiteral("Furlongs"));

    // Blanks typed in the editor trim to nothing, so Required fails with the in-box wording.
    box.setEditText(QStringLiteral("  "));
    QVERIFY(!CCmnDataExchange(true).ExchangeComboBoxText(strValue, &box, EFlag::Required | EFlag::Trim,
                                                         QStringLiteral("Unit")));
    QCOMPARE(OnlyMessage(hooks), QStringLiteral("<p>The 'Unit' box must be filled in</p>"));
}

void TestDataExchange::comboBoxIndex_data()
{
    QTest::addColumn<bool>("byItemData");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("loadedIndex");
    QTest::addColumn<int>("savedWithoutCurrent");

    // With ByItemData the value is looked up in the item data, and a missing value selects the
    // first item. Without it, the value is the index itself. With no current item, a save stores 0
    // by item data and -1 by index.
    QTest::newRow("by item data, value found") << true << 30 << 2 << 0;
    QTest::newRow("by item data, value missing takes the first item") << true << 99 << 0 << 0;
    QTest::newRow("by index") << false << 1 << 1 << -1;
}

void TestDataExchange::comboBoxIndex()
{
    QFETCH(bool, byItemData);
    QFETCH(int, value);
    QFETCH(int, loadedIndex);
    QFETCH(int, savedWithoutCurrent);

    const ECmnDataExchangeFlags flags = byItemData ? ECmnDataExchangeFlags(EFlag::ByItemData) : ECmnDataExchangeFlags();
    QComboBox box;
    box.addItem(QStringLiteral("ten"), 10);
    box.addItem(QStringLiteral("twenty"), 20);
    box.addItem(QStringLiteral("thirty"), 30);
    // Starting at index 1 makes every loaded index other than 1 visible, and the row that expects
    // 1 uses the by-index path.
    box.setCurrentIndex(1);
    QVERIFY(CCmnDataExchange(false).ExchangeComboBoxIndex(value, &box, flags, QString()));
    QCOMPARE(box.currentIndex(), loadedIndex);

    // The variables start at -5 and 5 so that each save is seen to overwrite them. The same method
    // accepts integers of several widths.
    qint64 nSaved = -5;
    QVERIFY(CCmnDataExchange(true).ExchangeComboBoxIndex(nSaved, &box, flags, QString()));
    // By item data, the save stores the current item's data. For example, the missing-value row
    // selected index 0, so it saves 10.
    QCOMPARE(nSaved, byItemData ? qint64(box.currentData().toInt()) : qint64(loadedIndex));

    box.setCurrentIndex(-1);
    qint8 nNarrow = 5;
    QVERIFY(CCmnDataExchange(true).ExchangeComboBoxIndex(nNarrow, &box, flags, QString()));
    QCOMPARE(int(nNarrow), savedWithoutCurrent);

    // An empty box is left alone.
    QComboBox empty;
    // A box with no items keeps index -1, and the load still succeeds.
    QVERIFY(CCmnDataExchange(false).ExchangeComboBoxIndex(value, &empty, EFlag::ByItemData, QString()));
    QCOMPARE(empty.currentIndex(), -1);
}

void TestDataExchange::lineEditDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("percent");
    QTest::addColumn<ECmnDataExchangeFlags>("flags");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("message");

    const ECmnDataExchangeFlags none;
    // The bound in the message is printed with the given number of decimals: 100 with 0 decimals,
    // 2.5 with 1, and 0.00 with 2. A refused value is still stored, so "50" leaves 50 in the
    // variable.
    QTest::newRow("below minimum, named") << "50" << false << none << "Width" << 0 << 100.0 << 200.0 << false
                                          << 50.0 << "<p>Please enter at least 100 in the 'Width' box</p>";
    QTest::newRow("below minimum, unnamed") << "50" << false << none << "" << 0 << 100.0 << 200.0 << false
                                            << 50.0 << "<p>Please enter at least 100 in this box</p>";
    QTest::newRow("negative bound with decimals") << "5" << false << none << "Offset" << 1 << -12.5 << 2.5
                                                  << false << 5.0
                                                  << "<p>Please enter at most 2.5 in the 'Offset' box</p>";
    // In percent mode the stored value is the typed number divided by 100. So "150%" stores 1.5,
    // and the bound 1.0 is shown as "100.0%". The sign and surrounding blanks are optional: "12.5"
    // and " 12.5% " both give 0.125.
    QTest::newRow("percent bound") << "150%" << true << none << "Scale" << 1 << 0.1 << 1.0 << false << 1.5
                                   << "<p>Please enter at most 100.0% in the 'Scale' box</p>";
    QTest::newRow("percent without its sign") << "12.5" << true << none << "" << 1 << 0.0 << 1.0 << true
                                              << 0.125 << "";
    QTest::newRow("percent with its sign") << " 12.5% " << true << none << "" << 1 << 0.0 << 1.0 << true
                                           << 0.125 << "";
    // With equal bounds, such as 0 and 0, no range is checked unless CheckMinimum or CheckMaximum
    // asks for it.
    QTest::newRow("empty range checks nothing") << "-7" << false << none << "" << 2 << 0.0 << 0.0 << true
                                                << -7.0 << "";
    QTest::newRow("CheckMinimum on an empty range") << "-7" << false << ECmnDataExchangeFlags(EFlag::CheckMinimum)
                                                    << "" << 2 << 0.0 << 0.0 << false << -7.0
                                                    << "<p>Please enter at least 0.00 in this box</p>";
    // Unreadable text takes the default of 2.5 passed below, unless Required is set. In that case
    // the variable becomes 0 and the box says a value is required.
    QTest::newRow("unreadable, not required, takes the default") << "abc" << false << none << "" << 2 << 0.0
                                                                 << 10.0 << true << 2.5 << "";
    QTest::newRow("unreadable, required") << "abc" << false << ECmnDataExchangeFlags(EFlag::Required) << "Width"
                                          << 2 << 0.0 << 10.0 << false << 0.0
                                          << "<p>A value is required in the 'Width' box</p>";
    QTest::newRow("out of range with NoChecks") << "50" << false << ECmnDataExchangeFlags(EFlag::NoChecks) << ""
                                                << 0 << 100.0 << 200.0 << true << 50.0 << "";
}

void TestDataExchange::lineEditDouble()
{
    QFETCH(QString, text);
    QFETCH(bool, percent);
    QFETCH(ECmnDataExchangeFlags, flags);
    QFETCH(QString, boxName);
    QFETCH(int, decimals);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, ok);
    QFETCH(double, value);
    QFETCH(QString, message);

    CFakeModalHooks hooks;
    QLineEdit edit(text);
    double dValue = -1;
    CCmnDataExchange save(true);
    // The arguments after the box name are the decimals, the default for unreadable text, the
    // minimum and the maximum.
    QCOMPARE(save.ExchangeLineEditDoubleEx(percent, dValue, &edit, flags, boxName, decimals, 2.5, min, max), ok);
    QCOMPARE(dValue, value);
    QCOMPARE(OnlyMessage(hooks), message);
    // On every refusal the control's whole text is selected.
    if (!ok)
        QCOMPARE(edit.selectedText(), edit.text());
}

void TestDataExchange::percentLoad()
{
    QLineEdit edit;
    double dFraction = 0.125;
    // Loading a fraction in percent mode multiplies it by 100 and adds the sign: 0.125 with 1
    // decimal shows "12.5%".
    QVERIFY(CCmnDataExchange(false).ExchangeLineEditPercent(dFraction, &edit, {}, QString(), 1, 0, 0, 1));
    QCOMPARE(edit.text(), QStringLiteral("12.5%"));
    float fValue = 2.0f;
    // Passing -1 for the decimals shows this value with three decimals, as "2.000".
    QVERIFY(CCmnDataExchange(false).ExchangeLineEditDouble(fValue, &edit, {}, QString(), -1, 0, 0, 1));
    QCOMPARE(edit.text(), QStringLiteral("2.000"));

    // The float form keeps its variable when the value is refused.
    CFakeModalHooks hooks;
    edit.setText(QStringLiteral("5"));
    // "5" is above the maximum of 1, so the save is refused. The double form would have stored the
    // 5 first, as the "below minimum" rows show.
    QVERIFY(!CCmnDataExchange(true).ExchangeLineEditDouble(fValue, &edit, {}, QString(), 1, 0, 0, 1));
    QCOMPARE(fValue, 2.0f);
}

void TestDataExchange::lineEditInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<ECmnDataExchangeFlags>("flags");
    QTest::addColumn<QString>("boxName");
    QTest::addColumn<qint64>("min");
    QTest::addColumn<qint64>("max");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<qint64>("value");
    QTest::addColumn<QString>("message");

    const ECmnDataExchangeFlags none;
    // The arguments are the default (7), the minimum and the maximum. Above the maximum, the
    // message names the maximum, and below it, the minimum. Both are worded "here" when there is
    // no box name.
    QTest::newRow("inside the range") << "42" << none << "Count" << qint64(1) << qint64(99) << true << qint64(42)
                                      << "";
    QTest::newRow("above the maximum") << "120" << none << "Count" << qint64(1) << qint64(99) << false
                                       << qint64(120) << "<p>Maximum value 99 expected in the 'Count' box</p>";
    QTest::newRow("below a negative minimum") << "-12" << none << "" << qint64(-10) << qint64(10) << false
                                              << qint64(-12) << "<p>Minimum value -10 expected here</p>";
    // Equal bounds disable the range check. CheckMaximum turns it back on, so 500 then fails
    // against 5.
    QTest::newRow("equal bounds check nothing") << "500" << none << "" << qint64(5) << qint64(5) << true
                                                << qint64(500) << "";
    QTest::newRow("equal bounds with CheckMaximum") << "500" << ECmnDataExchangeFlags(EFlag::CheckMaximum) << ""
                                                    << qint64(5) << qint64(5) << false << qint64(500)
                                                    << "<p>Maximum value 5 expected here</p>";
    // Unreadable text takes the default 7. Empty Required text instead stores 0 and fails.
    QTest::newRow("unreadable takes the default") << "many" << none << "" << qint64(1) << qint64(99) << true
                                                  << qint64(7) << "";
    QTest::newRow("unreadable and required") << "" << ECmnDataExchangeFlags(EFlag::Required) << "Count"
                                             << qint64(1) << qint64(99) << false << qint64(0)
                                             << "<p>A value is required in the 'Count' box</p>";
    // A 64-bit variable keeps values past the 32-bit range untouched.
    QTest::newRow("beyond 32 bits") << "5000000000" << none << "" << qint64(0) << qint64(0) << true
                                    << qint64(5000000000LL) << "";
}

void TestDataExchange::lineEditInt()
{
    QFETCH(QString, text);
    QFETCH(ECmnDataExchangeFlags, flags);
    QFETCH(QString, boxName);
    QFETCH(qint64, min);
    QFETCH(qint64, max);
    QFETCH(bool, ok);
    QFETCH(qint64, value);
    QFETCH(QString, message);

    CFakeModalHooks hooks;
    QLineEdit edit(text);
    qint64 nValue = -1;
    CCmnDataExchange save(true);
    QCOMPARE(save.ExchangeLineEditInt(nValue, &edit, flags, qint64(7), min, max, boxName), ok);
    QCOMPARE(nValue, value);
    QCOMPARE(OnlyMessage(hooks), message);

    // Loading back writes QString::number of the stored value. For example, the unreadable row
    // shows "7" afterwards.
    QVERIFY(CCmnDataExchange(false).ExchangeLineEditInt(nValue, &edit, {}, qint64(7), min, max, boxName));
    QCOMPARE(edit.text(), QString::number(nValue));
}

void TestDataExchange::lineEditIntNarrowKeepsVariableOnFailure()
{
    CFakeModalHooks hooks;
    QLineEdit edit(QStringLiteral("300"));
    qint8 nByte = 5;
    // The explicit qint8 type selects the narrow form. The value 300 is clamped to 127 and then
    // fails against the maximum of 100.
    QVERIFY(!CCmnDataExchange(true).ExchangeLineEditInt<qint8>(nByte, &edit, {}, 0, 0, 100, QStringLiteral("Level")));
    // Cut to 127 first; the range then names its own maximum.
    QCOMPARE(OnlyMessage(hooks), QStringLiteral("<p>Maximum value 100 expected in the 'Level' box</p>"));
    QCOMPARE(int(nByte), 5);

    // With bounds 0 to 0 nothing is checked, so the clamped 127 is stored.
    QVERIFY(CCmnDataExchange(true).ExchangeLineEditInt<qint8>(nByte, &edit, {}, 0, 0, 0, QString()));
    QCOMPARE(int(nByte), 127);

    long nLong = 0;
    edit.setText(QStringLiteral("-3000000000"));
    // The lower clamp is the negated maximum, not the lowest value. For long the test expects
    // -2147483647, one above the lowest 32-bit value, and for qint16 -40000 becomes -32767 rather
    // than -32768.
    QVERIFY(CCmnDataExchange(true).ExchangeLineEditInt<long>(nLong, &edit, {}, 0, 0, 0, QString()));
    QCOMPARE(nLong, -2147483647L);
    qint16 nShort = 0;
    edit.setText(QStringLiteral("-40000"));
    QVERIFY(CCmnDataExchange(true).ExchangeLineEditInt<qint16>(nShort, &edit, {}, 0, 0, 0, QString()));
    QCOMPARE(int(nShort), -32767);
}

void TestDataExchange::lineEditDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("formats");
    QTest::addColumn<ECmnDataExchangeFlags>("flags");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("gedcom");   // the variable afterwards, as GEDCOM text; it starts as 1 Jan 1900
    QTest::addColumn<bool>("note");        // the failure names the Preferences command

    const ECmnDataExchangeFlags none;
    // The user format is day first, so "25/12/1910" reads as 25 Dec. A caller's format replaces
    // it, so "mm/dd/yyyy" reads "12/25/1910" as the same day.
    QTest::newRow("user format") << "25/12/1910" << "" << none << true << "25 Dec 1910" << false;
    QTest::newRow("caller's format") << "12/25/1910" << "mm/dd/yyyy" << none << true << "25 Dec 1910" << false;
    // Blank text keeps the stored date and succeeds. Required blank text fails, and so does
    // unreadable text unless NoChecks is set. In every one of these cases the stored date stays 1
    // Jan 1900.
    QTest::newRow("empty keeps the stored date") << "  " << "" << none << true << "1 Jan 1900" << false;
    QTest::newRow("empty but required") << "" << "" << ECmnDataExchangeFlags(EFlag::Required) << false
                                        << "1 Jan 1900" << true;
    // Only failures under the user format add the note about changing the input format. A caller's
    // format leaves the note out.
    QTest::newRow("unreadable, user format") << "soon" << "" << none << false << "1 Jan 1900" << true;
    QTest::newRow("unreadable, caller's format") << "soon" << "yyyy" << none << false << "1 Jan 1900" << false;
    QTest::newRow("unreadable with NoChecks") << "soon" << "" << ECmnDataExchangeFlags(EFlag::NoChecks) << true
                                              << "1 Jan 1900" << false;
}

void TestDataExchange::lineEditDate()
{
    QFETCH(QString, text);
    QFETCH(QString, formats);
    QFETCH(ECmnDataExchangeFlags, flags);
    QFETCH(bool, ok);
    QFETCH(QString, gedcom);
    QFETCH(bool, note);

    CFakeModalHooks hooks;
    QLineEdit edit(text);
    CCmnDate date = CCmnDate::FromGedcomString(QStringLiteral("1 Jan 1900"));
    QCOMPARE(CCmnDataExchange(true).ExchangeLineEditDate(date, &edit, flags, formats, QStringLiteral("Born")), ok);
    QCOMPARE(date.ToGedcomString(1), gedcom);
    if (ok) {
        QVERIFY(hooks.m_listShown.isEmpty());
        return;
    }
    // The example date in the message is today's date in the format in force, so the expected text
    // is built at run time rather than written into the table.
    const QString strFormat = formats.isEmpty() ? QStringLiteral("[[dd/]mm/]yyyy") : formats;
    QString strExpected = QStringLiteral("<p>Please enter a correctly formatted date, e.g. '%1', in the 'Born' box</p>")
                              .arg(CCmnDate::Today().Format(strFormat, 1));
    // The note is a second paragraph after the failure message and names the current input format.
    if (note)
        strExpected += QStringLiteral("<p>NOTE: To change the date input format use <b>Preferences</b> (on the "
                                      "<b>Kinloom</b> menu). The current date format is 'dd/mm/yyyy'</p>");
    QCOMPARE(OnlyMessage(hooks), strExpected);
}

void TestDataExchange::buttonsRoundTrip()
{
    QWidget parent;
    QCheckBox check;
    // Radio buttons sharing a parent are auto-exclusive in Qt, so checking one pair member
    // unchecks the other.
    QRadioButton radioFalse(&parent);
    QRadioButton radioTrue(&parent);
    QGroupBox group;
    group.setCheckable(true);

    bool bCheck = true;
    bool bInverted = true;
    bool bRadio = true;
    bool bRadioInverted = false;
    bool bGroup = false;
    bool bGroupInverted = false;
    CCmnDataExchange load(false);
    QVERIFY(load.ExchangeCheck(bCheck, &check, QString()));
    QVERIFY(check.isChecked());
    // The inverted check loads the negation: true leaves the box unchecked.
    QVERIFY(load.ExchangeCheckInverted(bInverted, &check, QString()));
    QVERIFY(!check.isChecked());
    // In a radio pair, the first button stands for false and the second for true. The inverted
    // call passes the buttons the other way round, and false then checks radioFalse.
    QVERIFY(load.ExchangeRadioPair(bRadio, &radioFalse, &radioTrue, QString()));
    QVERIFY(radioTrue.isChecked() && !radioFalse.isChecked());
    QVERIFY(load.ExchangeRadioPairInverted(bRadioInverted, &radioTrue, &radioFalse, QString()));
    QVERIFY(radioFalse.isChecked() && !radioTrue.isChecked());
    QVERIFY(load.ExchangeGroupBoxCheck(bGroup, &group, QString()));
    QVERIFY(!group.isChecked());
    QVERIFY(load.ExchangeGroupBoxCheckInverted(bGroupInverted, &group, QString()));
    QVERIFY(group.isChecked());

    CCmnDataExchange save(true);
    check.setChecked(true);
    QVERIFY(save.ExchangeCheckInverted(bInverted, &check, QString()));
    QVERIFY(!bInverted);
    // radioFalse is still checked from the last load, so the pair saves false. The group box was
    // checked by the inverted load, so it saves true.
    QVERIFY(save.ExchangeRadioPair(bRadio, &radioFalse, &radioTrue, QString()));
    QVERIFY(!bRadio);
    QVERIFY(save.ExchangeGroupBoxCheck(bGroup, &group, QString()));
    QVERIFY(bGroup);

    QCheckBox triState;
    triState.setTristate(true);
    int nState = Qt::PartiallyChecked;
    // The three-state form passes the Qt::CheckState value as a plain int, both loading and
    // saving.
    QVERIFY(load.ExchangeCheckState(nState, &triState, QString()));
    QCOMPARE(triState.checkState(), Qt::PartiallyChecked);
    triState.setCheckState(Qt::Checked);
    QVERIFY(save.ExchangeCheckState(nState, &triState, QString()));
    QCOMPARE(nState, int(Qt::Checked));
}

void TestDataExchange::flagWords()
{
    QCheckBox check;
    quint16 nWord = 0x0101;
    CCmnDataExchange load(false);
    CCmnDataExchange save(true);
    // The box is checked when any bit of the mask is set in the word: 0x0101 & 0x0110 = 0x0100.
    QVERIFY(load.ExchangeCheckFlagInt(nWord, quint16(0x0110), &check, QString()));
    QVERIFY(check.isChecked());
    check.setChecked(false);
    // Saving unchecked clears all mask bits: 0x0101 & ~0x0110 = 0x0001.
    QVERIFY(save.ExchangeCheckFlagInt(nWord, quint16(0x0110), &check, QString()));
    QCOMPARE(nWord, quint16(0x0001));
    // The inverted form checks the box when no mask bit is set: 0x0001 & 0x0110 = 0, so the box is
    // checked. Saving it unchecked then sets the mask bits: 0x0001 | 0x0110 = 0x0111.
    QVERIFY(load.ExchangeCheckFlagIntInverted(nWord, quint16(0x0110), &check, QString()));
    QVERIFY(check.isChecked());
    check.setChecked(false);
    QVERIFY(save.ExchangeCheckFlagIntInverted(nWord, quint16(0x0110), &check, QString()));
    QCOMPARE(nWord, quint16(0x0111));

    QCheckBox triState;
    triState.setTristate(true);
    qint64 nChecked = 0x4;
    qint64 nPartial = 0x2;
    // The mask is looked for in two words. Found in the partial word (0x2), it loads as
    // PartiallyChecked, and found in the checked word (0x4), it loads as Checked.
    QVERIFY(load.ExchangeTriStateFlagsInt(nChecked, nPartial, qint64(0x2), &triState, QString()));
    QCOMPARE(triState.checkState(), Qt::PartiallyChecked);
    QVERIFY(load.ExchangeTriStateFlagsInt(nChecked, nPartial, qint64(0x4), &triState, QString()));
    QCOMPARE(triState.checkState(), Qt::Checked);
    triState.setCheckState(Qt::Checked);
    // Saving Checked sets the bit in the checked word and clears it in the partial word: 0x4 | 0x2
    // = 0x6, and 0x2 & ~0x2 = 0.
    QVERIFY(save.ExchangeTriStateFlagsInt(nChecked, nPartial, qint64(0x2), &triState, QString()));
    QCOMPARE(nChecked, qint64(0x6));
    QCOMPARE(nPartial, qint64(0));
    triState.setCheckState(Qt::PartiallyChecked);
    // Saving PartiallyChecked sets the partial bit but leaves the checked word as it was, so 0x6
    // keeps its 0x4.
    QVERIFY(save.ExchangeTriStateFlagsInt(nChecked, nPartial, qint64(0x4), &triState, QString()));
    QCOMPARE(nChecked, qint64(0x6));
    QCOMPARE(nPartial, qint64(0x4));
    triState.setCheckState(Qt::Unchecked);
    // Saving Unchecked clears the bit in both words: 0x6 & ~0x4 = 0x2, and the partial word
    // becomes 0.
    QVERIFY(save.ExchangeTriStateFlagsInt(nChecked, nPartial, qint64(0x4), &triState, QString()));
    QCOMPARE(nChecked, qint64(0x2));
    QCOMPARE(nPartial, qint64(0));
}

void TestDataExchange::radioTriple_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("checked");   // which of A, B, C are on after loading

    // The state follows Qt::CheckState: 0 (Unchecked) selects the first button, 2 (Checked) the
    // second, and 1 (PartiallyChecked) the third.
    QTest::newRow("unchecked is A") << 0 << "A";
    QTest::newRow("checked is B") << 2 << "B";
    QTest::newRow("partial is C") << 1 << "C";
}

void TestDataExchange::radioTriple()
{
    QFETCH(int, state);
    QFETCH(QString, checked);

    QWidget parent;
    QRadioButton a(&parent);
    QRadioButton b(&parent);
    QRadioButton c(&parent);
    QVERIFY(CCmnDataExchange(false).ExchangeRadioTriple(state, &a, &b, &c));
    QString strOn;
    if (a.isChecked())
        strOn += QLatin1Char('A');
    if (b.isChecked())
        strOn += QLatin1Char('B');
    if (c.isChecked())
        strOn += QLatin1Char('C');
    QCOMPARE(strOn, checked);
    // Starting at -1, which is no valid state, proves the save writes the state read from the
    // buttons.
    int nSaved = -1;
    QVERIFY(CCmnDataExchange(true).ExchangeRadioTriple(nSaved, &a, &b, &c));
    QCOMPARE(nSaved, state);
}

void TestDataExchange::spinBoxesAndSlider()
{
    QSpinBox spin;
    spin.setRange(-100000, 100000);
    qint64 nWide = 0x100000005LL;   // cut to 32 bits on loading
    // Only the low 32 bits reach the box: 0x100000005 loads as 5.
    QVERIFY(CCmnDataExchange(false).ExchangeSpinBox(nWide, &spin, QString()));
    QCOMPARE(spin.value(), 5);
    spin.setValue(-70000);
    qint16 nShort = 0;
    // Saving into a narrower variable is a plain cast, not a clamp: -70000 becomes -70000 + 2 ×
    // 65536 - 65536 = -4464 in a qint16.
    QVERIFY(CCmnDataExchange(true).ExchangeSpinBox(nShort, &spin, QString()));
    QCOMPARE(int(nShort), int(qint16(-70000)));
    QVERIFY(CCmnDataExchange(true).ExchangeSpinBox(nWide, &spin, QString()));
    QCOMPARE(nWide, qint64(-70000));

    QSlider slider;
    slider.setRange(0, 50);
    int nValue = 30;
    QVERIFY(CCmnDataExchange(false).ExchangeSlider(nValue, &slider, QString()));
    QCOMPARE(slider.value(), 30);

    QDoubleSpinBox doubleSpin;
    doubleSpin.setRange(0, 1000);
    double dValue = 1.23456;
    // The decimals argument is applied to the box itself, which then rounds 1.23456 to 1.235.
    QVERIFY(CCmnDataExchange(false).ExchangeDoubleSpinBox(dValue, &doubleSpin, QString(), 3));
    QCOMPARE(doubleSpin.decimals(), 3);
    QCOMPARE(doubleSpin.value(), 1.235);
    float fFraction = 0.25f;
    // The percent form shows the fraction times 100 and saves the box value divided by 100: 0.25
    // shows as 25, and 40 saves as 0.4.
    QVERIFY(CCmnDataExchange(false).ExchangeDoubleSpinBoxPercent(fFraction, &doubleSpin, QString()));
    QCOMPARE(doubleSpin.value(), 25.0);
    doubleSpin.setValue(40);
    QVERIFY(CCmnDataExchange(true).ExchangeDoubleSpinBoxPercent(fFraction, &doubleSpin, QString()));
    QCOMPARE(fFraction, 0.4f);
}

void TestDataExchange::doubleSpinBoxText()
{
    QDoubleSpinBox spin;
    spin.setRange(0, 100);
    spin.setDecimals(1);
    spin.setSuffix(QStringLiteral(" cm"));
    QString strValue = QStringLiteral("12.5 cm");
    QVERIFY(CCmnDataExchange(false).ExchangeDoubleSpinBoxText(strValue, &spin, QString()));
    QCOMPARE(spin.value(), 12.5);
    // A text without the suffix loses as many characters from its end.
    strValue = QStringLiteral("12.5");
    // The suffix " cm" is three characters long, so "12.5" is cut to "1" and loads as 1.0.
    QVERIFY(CCmnDataExchange(false).ExchangeDoubleSpinBoxText(strValue, &spin, QString()));
    QCOMPARE(spin.value(), 1.0);
    spin.setValue(7.5);
    // Saving gives the box's full text, suffix included.
    QVERIFY(CCmnDataExchange(true).ExchangeDoubleSpinBoxText(strValue, &spin, QString()));
    QCOMPARE(strValue, QStringLiteral("7.5 cm"));
}

void TestDataExchange::colorButtons()
{
    // The button takes the HTML named colours and allows no colour. Its chosen colour is read
    // through m_value.
    CCmnColorButton button(CmnHtmlNamedColors(), CmnItemButton_AllowNone, QString(), nullptr);
    QColor color(QStringLiteral("#123456"));
    QVERIFY(CCmnDataExchange(false).ExchangeColorButton(color, &button, QString()));
    QCOMPARE(button.m_value, color);
    QString strName;
    // A colour saved by name comes out in #rrggbb form.
    QVERIFY(CCmnDataExchange(true).ExchangeColorButtonName(strName, &button, QString()));
    QCOMPARE(strName, QStringLiteral("#123456"));
    strName = QStringLiteral("#ff0000");
    // A loaded name such as "#ff0000" becomes the button's colour, which then saves as Qt::red.
    QVERIFY(CCmnDataExchange(false).ExchangeColorButtonName(strName, &button, QString()));
    QColor saved;
    QVERIFY(CCmnDataExchange(true).ExchangeColorButton(saved, &button, QString()));
    QCOMPARE(saved, QColor(Qt::red));
}

void TestDataExchange::failureBringsListRowForwardAndFocusesControl()
{
    CFakeModalHooks hooks;
    QWidget window;
    auto* pList = new QListWidget(&window);
    pList->addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    auto* pOther = new QLineEdit(&window);
    auto* pEdit = new QLineEdit(QStringLiteral("oops"), &window);
    window.setLayout(new QVBoxLayout);
    window.layout()->addWidget(pList);
    window.layout()->addWidget(pOther);
    window.layout()->addWidget(pEdit);
    window.show();
    // Focus only lands on widgets in an active window, so the window must be shown and active
    // before the focus checks mean anything.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pOther->setFocus();
    // Bringing the row forward moves the focus, as a page's initial focus would.
    connect(pList, &QListWidget::currentRowChanged, pOther, [pOther] { pOther->setFocus(); });

    CCmnDataExchange save(true);
    // m_pListWidget and m_nListRow tell the exchange which list row owns the controls being saved,
    // so that a failure can bring that row forward.
    save.m_pListWidget = pList;
    save.m_nListRow = 2;
    int nValue = 0;
    // The edit holds "oops", which is unreadable, so Required fails. The row changes to 2, and
    // that change moves focus to pOther through the connection above. Focus still ends on pEdit
    // with its text selected, so the control is focused after the row has been brought forward.
    QVERIFY(!save.ExchangeLineEditInt(nValue, pEdit, EFlag::Required, 0, 1, 9, QString()));
    QCOMPARE(pList->currentRow(), 2);
    QCOMPARE(QApplication::focusWidget(), pEdit);
    QCOMPARE(pEdit->selectedText(), QStringLiteral("oops"));
    QCOMPARE(OnlyMessage(hooks), QStringLiteral("<p>A value is required here</p>"));
}

void TestDataExchange::validationOffShowsNothing()
{
    CFakeModalHooks hooks;
    CCmnDataExchange save(true);
    // With m_bValidationOff, every check is skipped and no box is shown. The stored values still
    // follow the parsing rules.
    save.m_bValidationOff = true;
    QLineEdit edit;
    QString strText;
    QVERIFY(save.ExchangeLineEditText(strText, &edit, EFlag::Required | EFlag::FileName, QStringLiteral("Path")));
    int nValue = 0;
    edit.setText(QStringLiteral("500"));
    // 500 is outside 1 to 9 but is stored as typed.
    QVERIFY(save.ExchangeLineEditInt(nValue, &edit, {}, 0, 1, 9, QString()));
    QCOMPARE(nValue, 500);
    edit.setText(QStringLiteral("x"));
    // Unreadable "x" still takes the default 3, even though Required is set.
    QVERIFY(save.ExchangeLineEditInt(nValue, &edit, EFlag::Required, 3, 1, 9, QString()));
    QCOMPARE(nValue, 3);
    QVERIFY(hooks.m_listShown.isEmpty());
}

// QTEST_MAIN creates the application object and runs every private slot of TestDataExchange in
// declaration order.
QTEST_MAIN(TestDataExchange)
#include "tst_dataexchange.moc"
