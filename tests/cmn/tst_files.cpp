/*
 * Tests a mixed set of helpers: file error texts, the save-name dialog loop, the offer to view a
 * created file, recursive file listing, making a file writable, indexed settings groups, date
 * parsing and formatting, and small widget and menu helpers. It also tests a block cipher round
 * trip. initTestCase installs a global app info and creates the global system settings once for
 * all tests. CFakeModalHooks is given save-file names and box answers ahead of time, and it
 * records the boxes shown, the dialog calls and the URLs opened. The remembered-answer test clears
 * the answers it stores so later tests start without them.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnFiles.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnFormRow.h"
#include "cmn/widgets/CmnProgressDialog.h"

#include <QtTest>
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>

namespace {

// Creates or empties the file and writes one byte, so the file exists with content.
void WriteFile(QString const& strPath)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

} // namespace

class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void fileErrorText_data();
    void fileErrorText();
    void saveNameAsksForTheFinalName_data();
    void saveNameAsksForTheFinalName();
    void offerToViewCreatedFile_data();
    void offerToViewCreatedFile();
    void offerToViewSkipsMissingFile();
    void offerToViewUsesRememberedAnswer();
    void listFilesRecursively();
    void listFilesStopsAfterCancel();
    void makeWritable();

    void settingsGroupsAreStable();
    void settingsGroupsNeverCollide_data();
    void settingsGroupsNeverCollide();

    void dateFromYyyymmdd_data();
    void dateFromYyyymmdd();
    void dateAndTimeTexts();

    void widthOfChars();
    void modelIndexText();
    void addMenuItems();
    void controlGroupState();
    void formRowWidgetOrLayout();
    void tea();
};

void TestFiles::initTestCase()
{
    CCmnAppInfo info;
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.InstallAsGlobal();
    // The global system settings hold the remembered "don't ask again" answers used by
    // offerToViewUsesRememberedAnswer.
    CCmnSystemSettings::CreateGlobal();
}

void TestFiles::fileErrorText_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");

    // No error maps to an empty string rather than a message.
    QTest::newRow("no error is empty") << int(QFile::NoError) << "";
    QTest::newRow("write error") << int(QFile::WriteError) << "write error";
    QTest::newRow("open error") << int(QFile::OpenError) << "open error (possibly the file does not exist)";
    QTest::newRow("permissions") << int(QFile::PermissionsError) << "file access error";
    QTest::newRow("copy error") << int(QFile::CopyError) << "copy error";
    // A value past the known error codes gives "unknown error".
    QTest::newRow("value beyond the list") << 15 << "unknown error";
}

void TestFiles::fileErrorText()
{
    QFETCH(int, error);
    QFETCH(QString, text);
    QCOMPARE(CmnFileErrorText(QFile::FileError(error)), text);
}

void TestFiles::saveNameAsksForTheFinalName_data()
{
    QTest::addColumn<QStringList>("typed");     // each answer of the dialog, in the folder; "" cancels
    QTest::addColumn<QStringList>("existing");  // files in the folder
    QTest::addColumn<QStringList>("answers");   // "Yes", "No" or "" (closed) to each question
    QTest::addColumn<QString>("result");        // in the folder; "" for none
    QTest::addColumn<QStringList>("asked");     // the file each question names

    const QStringList listGood{ "good.ged" };
    // When the typed name already has the suffix, the save dialog is taken to have asked about
    // overwriting, so no further question is shown though the file exists.
    QTest::newRow("suffix typed: the dialog itself asked")
        << QStringList{ "good.ged" } << listGood << QStringList() << "good.ged" << QStringList();
    QTest::newRow("suffix added, no such file")
        << QStringList{ "new" } << listGood << QStringList() << "new.ged" << QStringList();
    // Only the name with the suffix added is checked, so a file named exactly as typed causes no
    // question.
    QTest::newRow("a file of the typed name alone is not asked about")
        << QStringList{ "good" } << QStringList{ "good" } << QStringList() << "good.ged" << QStringList();
    QTest::newRow("suffix added over a file, Yes")
        << QStringList{ "good" } << listGood << QStringList{ "Yes" } << "good.ged" << listGood;
    // "No" reopens the dialog, and an empty answer there cancels, so the result is empty.
    QTest::newRow("suffix added over a file, No, then cancelled")
        << QStringList{ "good", "" } << listGood << QStringList{ "No" } << "" << listGood;
    QTest::newRow("No, then another name")
        << QStringList{ "good", "other" } << listGood << QStringList{ "No" } << "other.ged" << listGood;
    // Closing the question box acts like "No": the dialog reopens.
    QTest::newRow("question closed, then cancelled")
        << QStringList{ "good", "" } << listGood << QStringList{ "" } << "" << listGood;
    // Every "No" leads to a new dialog and a new question for the same final name, until "Yes".
    QTest::newRow("No twice, then Yes")
        << QStringList{ "good", "good", "good" } << listGood << QStringList{ "No", "No", "Yes" } << "good.ged"
        << QStringList{ "good.ged", "good.ged", "good.ged" };
    // The dot is in the folder name only, so the suffix is still added. The question names only
    // the file, "good.ged", not the folder.
    QTest::newRow("dotted folder, bare name")
        << QStringList{ "load.d/good" } << QStringList{ "load.d/good.ged" } << QStringList{ "Yes" }
        << "load.d/good.ged" << listGood;
    QTest::newRow("cancelled") << QStringList{ "" } << listGood << QStringList() << "" << QStringList();
}

void TestFiles::saveNameAsksForTheFinalName()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, existing);
    QFETCH(QStringList, answers);
    QFETCH(QString, result);
    QFETCH(QStringList, asked);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("load.d")));
    for (QString const& strName : existing)
        WriteFile(dir.filePath(strName));
    CFakeModalHooks hooks;
    for (QString const& strName : typed)
        hooks.m_listSaveFileNames.append(strName.isEmpty() ? QString() : dir.filePath(strName));
    for (QString const& strAnswer : answers) {
        if (strAnswer.isEmpty())
            hooks.AnswerClose();
        else
            hooks.Answer(strAnswer == QLatin1String("Yes") ? QMessageBox::Yes : QMessageBox::No);
    }

    const QString strProposal = dir.filePath(QStringLiteral("family.ged"));
    // The suffix to add is "ged"; the proposal is the starting name of the first dialog.
    QCOMPARE(CmnGetSaveFileName(nullptr, QStringLiteral("Export GEDCOM"), strProposal,
                                QStringLiteral("GEDCOM files (*.ged)"), QStringLiteral("ged")),
             result.isEmpty() ? QString() : dir.filePath(result));

    QStringList listAsked;
    for (CFakeModalHooks::SShownBox const& box : hooks.m_listShown) {
        QCOMPARE(box.strTitle, QStringLiteral("Export GEDCOM"));
        QCOMPARE(box.eIcon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(box.eDefault, QMessageBox::No);
        const QString strEnd = QStringLiteral(" already exists.</p><p>Do you want to replace it?</p>");
        QVERIFY2(box.strText.startsWith(QLatin1String("<p>")) && box.strText.endsWith(strEnd),
                 qPrintable(box.strText));
        // Strips the 3-character "<p>" and the fixed ending to leave the file named: "<p>good.ged
        // already exists.</p><p>Do you want to replace it?</p>" gives "good.ged".
        listAsked.append(box.strText.mid(3, box.strText.size() - 3 - strEnd.size()));
    }
    QCOMPARE(listAsked, asked);
    // Every dialog was answered, each after the first coming back to the name typed.
    QVERIFY(hooks.m_listSaveFileNames.isEmpty());
    // The first dialog starts at the proposal, and each reopened one at the full path typed
    // before, without the added suffix. For typed {"good", "other"} the starts are the proposal,
    // then the folder path plus "good".
    QStringList listStarts{ strProposal };
    for (int i = 0; i + 1 < typed.size(); ++i)
        listStarts.append(dir.filePath(typed.at(i)));
    QCOMPARE(hooks.m_listSaveFileStarts, listStarts);
    // One dialog call per typed name; each call is recorded as "title|filter".
    QCOMPARE(hooks.m_listSaveFileCalls.size(), typed.size());
    QCOMPARE(hooks.m_listSaveFileCalls.first(), QStringLiteral("Export GEDCOM|GEDCOM files (*.ged)"));
}

void TestFiles::offerToViewCreatedFile_data()
{
    QTest::addColumn<int>("messageId");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");

    // With id 0 the box has no Cancel button; a positive id adds one, as checked below.
    QTest::newRow("no id, Yes opens") << 0 << int(QMessageBox::Yes) << true;
    QTest::newRow("no id, No does nothing") << 0 << int(QMessageBox::No) << false;
    QTest::newRow("with id, Yes opens") << 100 << int(QMessageBox::Yes) << true;
    // Cancel, like No, opens nothing.
    QTest::newRow("with id, Cancel does nothing") << 100 << int(QMessageBox::Cancel) << false;
}

void TestFiles::offerToViewCreatedFile()
{
    QFETCH(int, messageId);
    QFETCH(int, answer);
    QFETCH(bool, opened);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("report.pdf"));
    WriteFile(strPath);
    CFakeModalHooks hooks;
    hooks.Answer(QMessageBox::StandardButton(answer));
    CmnOfferToViewCreatedFile(nullptr, strPath, messageId);
    QCOMPARE(hooks.m_listShown.size(), 1);
    const auto& shown = hooks.m_listShown.first();
    QCOMPARE(shown.strText, QStringLiteral("Would you like to view the file you just created?"));
    QCOMPARE(shown.strTitle, QStringLiteral("Kinloom"));
    QCOMPARE(shown.eDefault, QMessageBox::No);
    QCOMPARE(shown.eIcon, QMessageBox::Question);
    QCOMPARE(shown.buttons.testFlag(QMessageBox::Cancel), messageId > 0);
    QCOMPARE(hooks.m_listOpened.size(), opened ? 1 : 0);
    // The file is opened as a local file URL.
    if (opened)
        QCOMPARE(hooks.m_listOpened.first(), QUrl::fromLocalFile(strPath));
}

void TestFiles::offerToViewSkipsMissingFile()
{
    QTemporaryDir dir;
    CFakeModalHooks hooks;
    // An empty path and a path to a missing file both return without a box or an open.
    CmnOfferToViewCreatedFile(nullptr, QString(), 0);
    CmnOfferToViewCreatedFile(nullptr, dir.filePath(QStringLiteral("missing.pdf")), 0);
    QVERIFY(hooks.m_listShown.isEmpty());
    QVERIFY(hooks.m_listOpened.isEmpty());
}

void TestFiles::offerToViewUsesRememberedAnswer()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("chart.png"));
    WriteFile(strPath);
    CFakeModalHooks hooks;
    // Answers Yes and asks for the answer to be remembered. The second call with the same id shows
    // no box, yet opens the file again.
    hooks.Answer(QMessageBox::Yes, true);
    CmnOfferToViewCreatedFile(nullptr, strPath, 100);
    CmnOfferToViewCreatedFile(nullptr, strPath, 100);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listOpened.size(), 2);
    // Clears the stored answers in the global settings so they do not reach later tests.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
}

void TestFiles::listFilesRecursively()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("a/b/c")));
    WriteFile(dir.filePath(QStringLiteral("top.txt")));
    WriteFile(dir.filePath(QStringLiteral("a/b/c/deep.txt")));
    WriteFile(dir.filePath(QStringLiteral("a/mid.txt")));
    // A linked folder and a linked file are added; neither the linked folder's contents nor the
    // linked file may appear in the result.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("linkdir"))));
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("top.txt")), dir.filePath(QStringLiteral("linkfile"))));

    QStringList asPaths = CmnListFilesRecursively(dir.path(), nullptr);
    asPaths.sort();
    // Paths come back relative to the root, each starting with "/", and the list is sorted before
    // comparing because the listing order is not fixed.
    QCOMPARE(asPaths, (QStringList{ "/a/b/c/deep.txt", "/a/mid.txt", "/top.txt" }));
}

void TestFiles::listFilesStopsAfterCancel()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath(QStringLiteral("one")));
    QVERIFY(root.mkpath(QStringLiteral("two")));
    WriteFile(dir.filePath(QStringLiteral("one/1.txt")));
    WriteFile(dir.filePath(QStringLiteral("two/2.txt")));

    CCmnProgressDialog progress;
    // The dialog is cancelled before the listing starts.
    progress.cancel();
    QVERIFY(progress.WasCanceled());
    // The first folder finished is where the cancel is noticed.
    QCOMPARE(CmnListFilesRecursively(dir.path(), &progress).size(), 1);
}

void TestFiles::makeWritable()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("locked.ged"));
    WriteFile(strPath);
    // Leaves only owner and user read rights, so the file starts read-only.
    QVERIFY(QFile::setPermissions(strPath, QFile::ReadOwner | QFile::ReadUser));
    QVERIFY(CmnMakeWritable(strPath));
    // Write permission is granted and read permission kept.
    QVERIFY(QFile::permissions(strPath).testFlag(QFile::WriteOwner));
    QVERIFY(QFile::permissions(strPath).testFlag(QFile::ReadOwner));
}

void TestFiles::settingsGroupsAreStable()
{
    // Removes the stored list so the first group index is 0.
    QSettings().remove(QStringLiteral("stablelist"));
    // The group is the prefix plus an index, and the list of known files is stored under the
    // prefix plus "list".
    const QString strFirst = CmnIndexedSettingsGroup(QStringLiteral("stable"), QStringLiteral("/home/ann/my tree.ged"));
    QCOMPARE(strFirst, QStringLiteral("stable/0"));
    const QStringList asList = QSettings().value(QStringLiteral("stablelist")).toStringList();
    QCOMPARE(asList.size(), 1);
    // The stored entry starts with the path, slashes and blanks turned into underscores. Only that
    // start is checked.
    QVERIFY2(asList.first().startsWith(QStringLiteral("_home_ann_my_tree.ged")), qPrintable(asList.first()));

    // The same path gives the same group again and leaves the stored list unchanged.
    QCOMPARE(CmnIndexedSettingsGroup(QStringLiteral("stable"), QStringLiteral("/home/ann/my tree.ged")), strFirst);
    QCOMPARE(QSettings().value(QStringLiteral("stablelist")).toStringList(), asList);
    // A new path gets the next index.
    QCOMPARE(CmnIndexedSettingsGroup(QStringLiteral("stable"), QStringLiteral("/home/ann/other.ged")),
             QStringLiteral("stable/1"));
}

void TestFiles::settingsGroupsNeverCollide_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // A blank and an underscore would give the same underscored text, yet the groups must differ.
    QTest::newRow("blank and underscore") << "/d/my tree.ged" << "/d/my_tree.ged";
    QTest::newRow("different punctuation") << "/d/a-b.ged" << "/d/a+b.ged";
    // Paths differing only in case must also get separate groups.
    QTest::newRow("case differs") << "/d/Tree.ged" << "/d/tree.ged";
}

void TestFiles::settingsGroupsNeverCollide()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QVERIFY(CmnIndexedSettingsGroup(QStringLiteral("filesettings"), first)
            != CmnIndexedSettingsGroup(QStringLiteral("filesettings"), second));
}

void TestFiles::dateFromYyyymmdd_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");

    // Eight digits, or digits split by slashes or colons, all parse to the same date.
    QTest::newRow("eight digits") << "20180515" << QDate(2018, 5, 15);
    QTest::newRow("slashes") << "2018/05/15" << QDate(2018, 5, 15);
    QTest::newRow("colons") << "2018:05:15" << QDate(2018, 5, 15);
    // Hyphens and mixed separators are refused.
    QTest::newRow("hyphens") << "2018-05-15" << QDate();
    QTest::newRow("mixed separators") << "2018/05:15" << QDate();
    QTest::newRow("eight characters not all digits") << "2018ab15" << QDate();
    // Well-formed digits for a day that does not exist give an invalid date.
    QTest::newRow("30 February") << "20180230" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestFiles::dateFromYyyymmdd()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const QDate result = CmnDateFromYyyymmdd(text);
    // Rows expecting an invalid date check only the validity, not the value.
    QCOMPARE(result.isValid(), date.isValid());
    if (date.isValid())
        QCOMPARE(result, date);
}

void TestFiles::dateAndTimeTexts()
{
    const QDateTime dateTime(QDate(2018, 5, 15), QTime(9, 5, 3));
    // Dates are day/month/year and times hour:minute:second, zero-padded, joined by a hyphen.
    QCOMPARE(CmnDateText(dateTime.date()), QStringLiteral("15/05/2018"));
    QCOMPARE(CmnTimeText(dateTime.time()), QStringLiteral("09:05:03"));
    QCOMPARE(CmnDateTimeText(dateTime), QStringLiteral("15/05/2018-09:05:03"));
}

void TestFiles::widthOfChars()
{
    const QFontMetrics metrics(QFont{});
    const int nX = metrics.horizontalAdvance(QLatin1Char('x'));
    // The width is the width of "x" times the count plus 2: 0 gives 2 widths, 10 gives 12.
    QCOMPARE(CmnWidthOfChars(metrics, 0), 2 * nX);
    QCOMPARE(CmnWidthOfChars(metrics, 10), 12 * nX);
}

void TestFiles::modelIndexText()
{
    // An invalid index gives "INVALID", and a valid one "(row,column)".
    QCOMPARE(CmnModelIndexText(QModelIndex()), QStringLiteral("INVALID"));
    QStandardItemModel model(3, 2);
    QCOMPARE(CmnModelIndexText(model.index(2, 1)), QStringLiteral("(2,1)"));
}

void TestFiles::addMenuItems()
{
    QMenu menu;
    QAction first(QStringLiteral("First"), nullptr);
    QMenu sub(QStringLiteral("Sub"));
    CCmnMenuItem actionItem;
    actionItem.m_pAction = &first;
    CCmnMenuItem separatorItem;
    separatorItem.m_bSeparator = true;
    CCmnMenuItem subItem;
    subItem.m_pMenu = &sub;

    CmnAddMenuItems(&menu, { actionItem }, true);
    // Though a leading separator is asked for, none is added to an empty menu.
    QCOMPARE(menu.actions().size(), 1); // no separator in an empty menu
    // The menu now holds the action, so a leading separator is added, then the separator item and
    // the submenu: 4 actions in all.
    CmnAddMenuItems(&menu, { separatorItem, subItem }, true);
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 4);
    QVERIFY(actions.at(1)->isSeparator());
    QVERIFY(actions.at(2)->isSeparator());
    QCOMPARE(actions.at(3)->menu(), &sub);
    // An empty item list adds nothing, not even the leading separator.
    CmnAddMenuItems(&menu, {}, true);
    QCOMPARE(menu.actions().size(), 4);
    // A null menu is ignored and leaves the other menu as it was.
    CmnAddMenuItems(nullptr, { actionItem }, true);
    QCOMPARE(CmnActionCount(&menu), 4);
    // A null menu counts as 0 actions.
    QCOMPARE(CmnActionCount(nullptr), 0);
}

void TestFiles::controlGroupState()
{
    QWidget window;
    auto* pCheck = new QCheckBox(&window);
    auto* pButton = new QPushButton(&window);
    QAction action(nullptr);
    action.setCheckable(true);
    window.show();

    CCmnControlGroupState state;
    // Null entries in the widget and action lists are skipped.
    state.m_listWidgets = { pCheck, nullptr, pButton };
    state.m_listActions = { &action, nullptr };
    state.m_bEnabled = false;
    state.m_bVisible = false;
    // A value of 1 checks the checkable controls.
    state.m_nChecked = 1;
    CmnApplyControlGroupState(state);
    QVERIFY(!pCheck->isEnabled() && !pCheck->isVisible() && pCheck->isChecked());
    QVERIFY(!pButton->isEnabled() && !pButton->isVisible());
    // The action's visibility is left alone even though the widgets are hidden; only its enabled
    // and checked states follow.
    QVERIFY(!action.isEnabled() && action.isChecked() && action.isVisible());

    state.m_bEnabled = true;
    state.m_bVisible = true;
    // A value of -1 leaves the checked state as it was, so both stay checked.
    state.m_nChecked = -1;
    CmnApplyControlGroupState(state);
    QVERIFY(pCheck->isEnabled() && pCheck->isVisible() && pCheck->isChecked());
    QVERIFY(action.isChecked());
}

void TestFiles::formRowWidgetOrLayout()
{
    QWidget parent;
    auto* pEdit = new QLineEdit(&parent);
    CCmnFormRow row(QStringLiteral("Name"), pEdit);
    // A row with only a widget gives that widget and no layout.
    QCOMPARE(CmnFormRowWidgetOrLayout(row), qMakePair(static_cast<QWidget*>(pEdit), static_cast<QLayout*>(nullptr)));

    QHBoxLayout layout;
    CCmnFormRow rowWithLayout(QStringLiteral("Both"), &layout);
    rowWithLayout.m_pWidget = pEdit;
    // When both are set, the layout is given and the widget is reported as null.
    QCOMPARE(CmnFormRowWidgetOrLayout(rowWithLayout),
             qMakePair(static_cast<QWidget*>(nullptr), static_cast<QLayout*>(&layout)));
    // An empty row gives two nulls.
    QCOMPARE(CmnFormRowWidgetOrLayout(CCmnFormRow()), qMakePair(static_cast<QWidget*>(nullptr), static_cast<QLayout*>(nullptr)));
}

void TestFiles::tea()
{
    const quint32 anZeroKey[4] = { 0, 0, 0, 0 };
    const quint32 anZero[2] = { 0, 0 };
    quint32 anOut[2];
    CmnTeaEncipher(anZero, anOut, anZeroKey);
    QCOMPARE(anOut[0], 0x41EA3A0Au);
    QCOMPARE(anOut[1], 0x94BAA940u);

    // With an arbitrary key and block, enciphering must change the block and deciphering must
    // restore both words exactly.
    const quint32 anKey[4] = { 0x01234567u, 0x89ABCDEFu, 0xFEDCBA98u, 0x76543210u };
    const quint32 anPlain[2] = { 0xDEADBEEFu, 0x00C0FFEEu };
    quint32 anCipher[2], anBack[2];
    CmnTeaEncipher(anPlain, anCipher, anKey);
    QVERIFY(anCipher[0] != anPlain[0] || anCipher[1] != anPlain[1]);
    CmnTeaDecipher(anCipher, anBack, anKey);
    QCOMPARE(anBack[0], anPlain[0]);
    QCOMPARE(anBack[1], anPlain[1]);
}

QTEST_MAIN(TestFiles)
#include "tst_files.moc"
