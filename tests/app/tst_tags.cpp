// Tags: the record commands, the family-tree commands with their counts, and
// where the tags of a file are kept between runs.
//
// The fixture's family links hold a loop: Walter (I1) and Ada (I2) have
// Edith (I3) and Samuel (I4); Edith and George (I5) have Alice (I6); Alice
// and Joseph (I7) are Walter's parents.

#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "app/web/MyWebView.h"
#include "cmn/core/CmnAppInfo.h"
#include "cmn/support/FakeModalHooks.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedRec.h"
#include "ged/settings/SystemSettings.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QtTest>

namespace
{
// Path of the fixture described at the top. Tests that tag records copy it into a temporary folder
// first.
QString const s_strFamily = APP_TEST_DATA("app-family.ged");

// Sorted so comparisons do not depend on the order the document returns the tags in.
QStringList Tagged(CMainWindow& window)
{
    QStringList list = window.Document()->TaggedXrefs();
    list.sort();
    return list;
}

// Settings key under which the tags of one file are kept, in the settings store or in a sidecar
// file.
QString TagsKey(CMainWindow& window, QString const& strPath)
{
    return window.FileSettingsKey(strPath) + QStringLiteral("/tags");
}

// Returns the first check box whose label, without '&', equals the text, or nullptr if none
// matches.
QCheckBox* CheckBox(QDialog* pDialog, QString const& strText)
{
    for (QCheckBox* pBox : pDialog->findChildren<QCheckBox*>())
        if (pBox->text().remove(QLatin1Char('&')) == strText)   // the dialog adds accelerators
            return pBox;
    return nullptr;
}

// Triggers the action and waits for the page it reloads.
bool TriggerAndWait(CMainWindow& window, QAction* pAction)
{
    // The waiter is set up before the trigger, so a reload started during the trigger is not
    // missed.
    CPageLoadWaiter waiter(window);
    pAction->trigger();
    return waiter.Wait();
}
} // namespace

class TestTags : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { SetUpAppTest(); }
    void init();

    void tagAndUntagOneRecord();
    void stores_data();
    void stores();
    void sidecarNames_data();
    void sidecarNames();
    void storedTextReadLeniently();
    void untagAllStoresEmptyText();
    void emptyTagsFileNameUsesSettingsStore();
    void namesAlikeKeepTheirOwnTags();
    void familyTree_data();
    void familyTree();
    void cancelledDialogChangesNothing();
};

// Runs before each test. It empties the settings store and resets the tag store to sidecar files,
// so a mode or key set by one test does not reach the next.
void TestTags::init()
{
    QSettings().clear();
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsSidecarFiles;
}

void TestTags::tagAndUntagOneRecord()
{
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("family.ged"));
    QVERIFY(QFile::copy(s_strFamily, strPath));
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
    // The page as rendered before tagging, kept to show that tagging changes it.
    QString const strUntagged = MainFrame(*pWindow)->toHtml();

    // Tagging reloads the same record page. The Tag command is then off for this record, while
    // Untag and Untag All are on.
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionTag));
    QCOMPARE(Tagged(*pWindow), QStringList{"I1"});
    QCOMPARE(ShownPagePath(*pWindow), QStringLiteral("REC_bid_I1_"));
    QVERIFY(MainFrame(*pWindow)->toHtml() != strUntagged);   // the page now marks the tag
    QVERIFY(!pWindow->m_pActionTag->isEnabled());
    QVERIFY(pWindow->m_pActionUntag->isEnabled());
    QVERIFY(pWindow->m_pActionUntagAll->isEnabled());

    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionUntag));
    QVERIFY(Tagged(*pWindow).isEmpty());
    QVERIFY(pWindow->m_pActionTag->isEnabled());
    // With nothing tagged, Untag All is disabled.
    QVERIFY(!pWindow->m_pActionUntagAll->isEnabled());
    // Tagging one record shows no message box.
    QVERIFY(hooks.m_listShown.isEmpty());
}

// One row per store mode, with where the tags are expected to land: nowhere, the settings store,
// or a sidecar file beside the data file.
void TestTags::stores_data()
{
    QTest::addColumn<int>("persistTags");
    QTest::addColumn<bool>("inSettings");
    QTest::addColumn<bool>("inSidecar");
    QTest::newRow("none") << int(CSystemSettings::PersistTagsNone) << false << false;
    QTest::newRow("settings store") << int(CSystemSettings::PersistTagsSystem) << true << false;
    QTest::newRow("sidecar file") << int(CSystemSettings::PersistTagsSidecarFiles) << false << true;
}

void TestTags::stores()
{
    QFETCH(int, persistTags);
    QFETCH(bool, inSettings);
    QFETCH(bool, inSidecar);
    CSystemSettings::Global()->m_nPersistTags = persistTags;
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("family.ged"));
    // Sidecar name expected for family.ged: the suffix is replaced by .kinloom.
    QString const strSidecar = dir.filePath(QStringLiteral("family.kinloom"));
    QVERIFY(QFile::copy(s_strFamily, strPath));
    CFakeModalHooks hooks;
    {
        // The first window lives only inside this block. The second window then opens the file
        // afresh and can see only what was stored.
        auto pWindow = NewShownWindow();
        QVERIFY(OpenAndWait(*pWindow, strPath));
        QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I3_")));
        QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionTag));
        QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
        QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionTag));
        // Still tagged while the file stays open, whatever the store.
        QCOMPARE(Tagged(*pWindow), (QStringList{"I1", "I3"}));

        // The key has to be in exactly one place, or in none for "none".
        QString const strKey = TagsKey(*pWindow, strPath);
        QCOMPARE(QSettings().contains(strKey), inSettings);
        QCOMPARE(QFileInfo::exists(strSidecar), inSidecar);
        // Reads the key back from the sidecar file, or from the file that the default QSettings
        // uses, read as INI.
        QSettings const store(inSidecar ? strSidecar : QSettings().fileName(), QSettings::IniFormat);
        if (inSettings || inSidecar)
            QCOMPARE(store.value(strKey).toString(), QStringLiteral("I1@I3"));   // in the order of the file
    }
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    // With no store, the tags are lost when the first window goes.
    QStringList const listExpected = inSettings || inSidecar ? QStringList{"I1", "I3"} : QStringList();
    QCOMPARE(Tagged(*pWindow), listExpected);
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestTags::sidecarNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sidecar");   // empty: kept in the settings store
    QTest::newRow("beside the file") << "family.ged" << "family.kinloom";
    QTest::newRow("folder name with a dot") << "my.tree/family" << "my.tree/family.kinloom";
    QTest::newRow("two dots in the name") << "family.2024.ged" << "family.2024.kinloom";
    QTest::newRow("file that would be its own sidecar") << "family.kinloom" << "";
}

void TestTags::sidecarNames()
{
    QFETCH(QString, file);
    QFETCH(QString, sidecar);
    QTemporaryDir dir;
    QString const strPath = dir.filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(strPath).absolutePath()));
    QVERIFY(QFile::copy(s_strFamily, strPath));
    // The original bytes are kept to show the data file is not written to when its tags cannot go
    // to a sidecar.
    QByteArray abBefore;
    {
        QFile original(strPath);
        QVERIFY(original.open(QIODevice::ReadOnly));
        abBefore = original.readAll();
    }
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I2_")));
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionTag));
    QString const strKey = TagsKey(*pWindow, strPath);
    // An empty sidecar column means the settings store is expected.
    if (sidecar.isEmpty())
    {
        QCOMPARE(QSettings().value(strKey).toString(), QStringLiteral("I2"));
        QFile original(strPath);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QCOMPARE(original.readAll(), abBefore);
    }
    else
    {
        QSettings const store(dir.filePath(sidecar), QSettings::IniFormat);
        QCOMPARE(store.value(strKey).toString(), QStringLiteral("I2"));
        // A sidecar-backed file leaves no copy of the key in the settings store.
        QVERIFY(!QSettings().contains(strKey));
    }
    // Reopening the same path in the same window restores the tags from wherever they were stored.
    QVERIFY(OpenAndWait(*pWindow, strPath));
    QCOMPARE(Tagged(*pWindow), QStringList{"I2"});
}

void TestTags::storedTextReadLeniently()
{
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsSystem;
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    // The key is written before the file opens, so opening reads it. Of I1, I9, F1 and I3, only I1
    // and I3 survive, and empty pieces between separators are skipped.
    QSettings().setValue(TagsKey(*pWindow, s_strFamily), QStringLiteral("@@I1@@I9@F1@I3@"));
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    // Doubled and trailing separators, a record that is gone and a family.
    QCOMPARE(Tagged(*pWindow), (QStringList{"I1", "I3"}));
}

// Untag All keeps the key and stores an empty string. The isValid check separates that from a key
// that was removed.
void TestTags::untagAllStoresEmptyText()
{
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsSystem;
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QSettings().setValue(TagsKey(*pWindow, s_strFamily), QStringLiteral("I1@I2"));
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QVERIFY(pWindow->m_pActionUntagAll->isEnabled());
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionUntagAll));
    QVERIFY(Tagged(*pWindow).isEmpty());
    QVariant const value = QSettings().value(TagsKey(*pWindow, s_strFamily));
    QVERIFY(value.isValid());
    QCOMPARE(value.toString(), QString());
    QVERIFY(!pWindow->m_pActionUntagAll->isEnabled());
}

void TestTags::emptyTagsFileNameUsesSettingsStore()
{
    // As for the inbuilt sample, which has no file of its own.
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    // Clearing the tags file name after opening sends the tags to the settings store, under the
    // key built from an empty path.
    pWindow->SetTagsFileName(QString());
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I4_")));
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionTag));
    // With an empty file name the tags are not written to a sidecar but to the settings store.
    QCOMPARE(QSettings().value(TagsKey(*pWindow, QString())).toString(), QStringLiteral("I4"));
}

// "my tree.ged" and "my_tree.ged" must get separate keys. Tagging I1 in the first leaves the
// second untagged, and the first still has I1 on return.
void TestTags::namesAlikeKeepTheirOwnTags()
{
    // Two files whose names differ only where a settings key cannot tell.
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsSystem;
    QTemporaryDir dir;
    QString const strBlank = dir.filePath(QStringLiteral("my tree.ged"));
    QString const strUnderscore = dir.filePath(QStringLiteral("my_tree.ged"));
    QVERIFY(QFile::copy(s_strFamily, strBlank));
    QVERIFY(QFile::copy(s_strFamily, strUnderscore));
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strBlank));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
    QVERIFY(TriggerAndWait(*pWindow, pWindow->m_pActionTag));
    QVERIFY(OpenAndWait(*pWindow, strUnderscore));
    QVERIFY(Tagged(*pWindow).isEmpty());
    QVERIFY(OpenAndWait(*pWindow, strBlank));
    QCOMPARE(Tagged(*pWindow), QStringList{"I1"});
}

// Expected counts follow the loop in the fixture. From Walter (I1) with 8 generations, the
// ancestors are Alice and Joseph, then Edith and George, then Walter and Ada: six records. Walter
// is counted once, and only Samuel (I4) is left out. With 2 generations only Alice, Joseph, Edith
// and George are reached, plus Walter himself: five.
void TestTags::familyTree_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("ancestors");
    QTest::addColumn<bool>("tag");
    QTest::addColumn<int>("generations");
    QTest::addColumn<bool>("includeSelf");
    QTest::addColumn<bool>("third");    // families of ancestors, or spouses
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("tagged");
    QStringList const listAll{"I1", "I2", "I3", "I4", "I5", "I6", "I7"};
    QTest::newRow("ancestors round the loop") << "REC_bid_I1_" << true << true << 8 << true << false
                                              << "6 records were affected"
                                              << QStringList{"I1", "I2", "I3", "I5", "I6", "I7"};
    // Leaving self out still gives six, because Walter is his own ancestor through the loop.
    QTest::newRow("ancestors without self still reach him") << "REC_bid_I1_" << true << true << 8 << false << false
                                                            << "6 records were affected"
                                                            << QStringList{"I1", "I2", "I3", "I5", "I6", "I7"};
    QTest::newRow("ancestors over two generations") << "REC_bid_I1_" << true << true << 2 << true << false
                                                    << "5 records were affected"
                                                    << QStringList{"I1", "I3", "I5", "I6", "I7"};
    // From Alice (I6) over two generations, including families also brings in Samuel (I4), a child
    // of Walter and Ada. Alice's husband Joseph (I7) is not brought in. "Include self" is forced
    // here, so Alice is counted.
    QTest::newRow("ancestors with their families") << "REC_bid_I6_" << true << true << 2 << true << true
                                                   << "6 records were affected"
                                                   << QStringList{"I1", "I2", "I3", "I4", "I5", "I6"};
    // Walter's children, their spouses and their descendants cover all seven people. Walter comes
    // back through Alice's line.
    QTest::newRow("descendants with spouses") << "REC_bid_I1_" << false << true << 8 << true << true
                                              << "7 records were affected" << listAll;
    // Samuel has no children, so only he is tagged. The message then uses the singular form.
    QTest::newRow("descendants, no children") << "REC_bid_I4_" << false << true << 8 << true << true
                                              << "1 record was affected" << QStringList{"I4"};
    QTest::newRow("descendants of a family") << "REC_bid_F3_" << false << true << 8 << true << true
                                             << "7 records were affected" << listAll;
    QTest::newRow("ancestors of a family") << "REC_bid_F3_" << true << true << 8 << true << false
                                           << "6 records were affected"
                                           << QStringList{"I1", "I2", "I3", "I5", "I6", "I7"};
    // Untag rows start with all seven tagged. Untagging Walter's ancestors removes the six found
    // above and leaves only Samuel.
    QTest::newRow("untag ancestors") << "REC_bid_I1_" << true << false << 8 << true << false
                                     << "6 records were affected" << QStringList{"I4"};
    // Samuel has no descendants and self is left out, so nothing is untagged and the count is 0.
    QTest::newRow("untag descendants, none tagged there") << "REC_bid_I4_" << false << false << 8 << false << true
                                                          << "0 records were affected" << listAll;
}

void TestTags::familyTree()
{
    QFETCH(QString, page);
    QFETCH(bool, ancestors);
    QFETCH(bool, tag);
    QFETCH(int, generations);
    QFETCH(bool, includeSelf);
    QFETCH(bool, third);
    QFETCH(QString, message);
    QFETCH(QStringList, tagged);
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsSystem;
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    // Only the untag rows need tags in place before the file opens.
    if (!tag)
        QSettings().setValue(TagsKey(*pWindow, s_strFamily), QStringLiteral("I1@I2@I3@I4@I5@I6@I7"));
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QVERIFY(ShowPage(*pWindow, page));
    // Family record pages are recognised by "_F" in their page path.
    bool const fFamily = page.contains(QLatin1String("_F"));

    QString strTitle;
    bool fSelfEnabled = true;
    // The hook finds the controls by type and label, as a user would. "Include self" is only set
    // when it is enabled, so a box forced by the dialog keeps its forced state.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        strTitle = pDialog->windowTitle();
        QSpinBox* pSpin = pDialog->findChild<QSpinBox*>();
        QCheckBox* pSelf = CheckBox(pDialog, QStringLiteral("Include self"));
        QCheckBox* pThird = CheckBox(pDialog, ancestors ? QStringLiteral("Include families of ancestors")
                                                        : QStringLiteral("Include spouses"));
        QVERIFY(pSpin && pSelf && pThird);
        pSpin->setValue(generations);
        pThird->setChecked(third);
        if (pSelf->isEnabled())
            pSelf->setChecked(includeSelf);
        // Recorded so the test can check when the dialog decides "Include self" itself.
        fSelfEnabled = pSelf->isEnabled();
        pDialog->accept();
    };
    // Picks one of the four family-tree commands from the two flags.
    QAction* pAction = ancestors ? (tag ? pWindow->m_pActionTagAncestors : pWindow->m_pActionUntagAncestors)
                                 : (tag ? pWindow->m_pActionTagDescendants : pWindow->m_pActionUntagDescendants);
    QVERIFY(pAction->isEnabled());
    QVERIFY(TriggerAndWait(*pWindow, pAction));

    QCOMPARE(strTitle, QString(QLatin1String(tag ? "Tag " : "Untag ")
                               + QLatin1String(ancestors ? "Ancestors" : "Descendants")));
    // A family is no starting person.
    QCOMPARE(fSelfEnabled, !fFamily && !(ancestors && third));
    // Each command that runs reports its count in exactly one information message.
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Information);
    QCOMPARE(hooks.m_listShown.first().strText, message);
    QCOMPARE(Tagged(*pWindow), tagged);
    QCOMPARE(ShownPagePath(*pWindow), page);
    // The stored text is split on '@' with empty pieces dropped, then sorted, to show the store
    // holds the same records as the document.
    QStringList listStored =
        QSettings().value(TagsKey(*pWindow, s_strFamily)).toString().split(QLatin1Char('@'), Qt::SkipEmptyParts);
    listStored.sort();
    QCOMPARE(listStored, tagged);

    // The choice is remembered for the next command.
    if (ancestors)
    {
        // The dialog's choices are kept in the window's selection, ready for the next ancestors or
        // descendants command.
        QCOMPARE(pWindow->m_ancestorsSelection.m_nGenerations, generations);
        QCOMPARE(pWindow->m_ancestorsSelection.m_bIncludeAncestorFamilies, third);
    }
    else
    {
        QCOMPARE(pWindow->m_descendantsSelection.m_nGenerations, generations);
        QCOMPARE(pWindow->m_descendantsSelection.m_bIncludeSpouses, third);
        // For a family the saved "Include self" is false, because the dialog showed it unchecked.
        QCOMPARE(pWindow->m_descendantsSelection.m_bIncludeSelf, includeSelf && !fFamily);
    }
}

void TestTags::cancelledDialogChangesNothing()
{
    CSystemSettings::Global()->m_nPersistTags = CSystemSettings::PersistTagsSystem;
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, s_strFamily));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));
    pWindow->m_ancestorsSelection.m_nGenerations = 3;
    // The spin box is changed to 9 before the dialog is rejected. The stored count of 3 shows the
    // change was dropped.
    hooks.m_fnDialog = [](QDialog* pDialog) {
        pDialog->findChild<QSpinBox*>()->setValue(9);
        pDialog->reject();
    };
    // Triggered directly, with no wait for a page load.
    pWindow->m_pActionTagAncestors->trigger();
    // Exactly one dialog was shown. No tags and no message follow from cancelling it.
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QVERIFY(Tagged(*pWindow).isEmpty());
    QCOMPARE(pWindow->m_ancestorsSelection.m_nGenerations, 3);
    QVERIFY(hooks.m_listShown.isEmpty());
    // The tags are stored all the same.
    QVERIFY(QSettings().contains(TagsKey(*pWindow, s_strFamily)));
}

QTEST_MAIN(TestTags)
#include "tst_tags.moc"
