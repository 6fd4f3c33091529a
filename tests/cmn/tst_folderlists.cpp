/*
 * Tests folder mappings, which swap a leading source folder of a path for a destination folder,
 * and the process-wide record that holds them and is saved to settings. They also test the mapping
 * dialog, the mapping list control and tab, and the accessible-folders control and tab.
 * CFakeModalHooks answers every modal dialog, message box and folder chooser in place of a user,
 * and records what was shown. CMappingScript hooks into it to log each mapping dialog and drive it
 * one step per opening. CSandbox makes the code under test run as sandboxed for as long as it
 * lives. Tests that use a global record create it and delete it again themselves.
 */
#include "cmn/extras/CmnMappedFolderDialog.h"
#include "cmn/extras/CmnMappedFolderSettings.h"
#include "cmn/extras/CmnMappedFolderSettingsTab.h"
#include "cmn/extras/CmnMappedFoldersCtrl.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettingsTab.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFoldersCtrl.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/platform/CmnFolderAccess.h"
#include "cmn/platform/CmnResolvedPath.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnPushButton.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// Acts as a sandboxed build while it lives.
class CSandbox : public CCmnFolderAccessLayer
{
public:
    // Registers itself in the constructor and sets the global layer back to nullptr in the
    // destructor, so sandboxing ends with this object's scope; a second live CSandbox would be
    // unregistered when the first one dies.
    explicit CSandbox(QString const& strRemark) : m_strRemark(strRemark) { CCmnFolderAccessLayer::SetGlobal(this); }
    ~CSandbox() override { CCmnFolderAccessLayer::SetGlobal(nullptr); }
    bool IsSandboxed() override { return true; }
    // Records each folder the code under test asks for and answers with m_strRemark. The tests
    // expect a non-empty remark to be shown as a message and an empty one to show nothing.
    QString AccessFolder(QString const& strFolder) override
    {
        m_asAsked.append(strFolder);
        return m_strRemark;
    }

    QString m_strRemark;
    QStringList m_asAsked;
};

// Returns the row texts of the control's list widget in display order, which is how the tests
// check sorting, additions and removals.
QStringList Rows(CCmnNamedItemsListCtrl const& ctrl)
{
    QStringList asRows;
    for (int i = 0; i < ctrl.m_pListWidget->count(); ++i)
        asRows.append(ctrl.m_pListWidget->item(i)->text());
    return asRows;
}

// Runs each mapping dialog through a step of the test, which sees the
// dialog as it was opened.
class CMappingScript
{
public:
    // The lambda captures this, so the script must outlive every dialog the hooks run. Each
    // opening is logged as title|prompt|source|destination, with the shortcut & removed from the
    // prompt, before the next step runs.
    explicit CMappingScript(CFakeModalHooks* pHooks)
    {
        pHooks->m_fnDialog = [this](QDialog* pDialog) {
            auto* pMapping = qobject_cast<CCmnMappedFolderDialog*>(pDialog);
            QVERIFY(pMapping);
            m_asOpened.append(pMapping->windowTitle() + QLatin1Char('|')
                              + pMapping->m_pPromptLabel->text().remove(QLatin1Char('&'))
                              + QLatin1Char('|') + pMapping->m_pLineEdit->text() + QLatin1Char('|')
                              + pMapping->m_pDestinationEdit->text());
            // Steps are used up one per opening; once none are left, a dialog is only logged.
            // Whatever a step leaves unaccepted is rejected, so each opening ends one way or the
            // other.
            if (!m_listSteps.isEmpty())
                m_listSteps.takeFirst()(pMapping);
            if (pDialog->result() != QDialog::Accepted)
                pDialog->reject();
        };
    }

    // Types a source and a destination and presses OK.
    static std::function<void(CCmnMappedFolderDialog*)> Enter(QString const& strSource, QString const& strDestination)
    {
        // Captures by value, so the step still works after the caller's strings are gone. Several
        // Enter calls inside one step try several entries in a single opening, as mappingDialog
        // does.
        return [=](CCmnMappedFolderDialog* pDialog) {
            pDialog->m_pLineEdit->setText(strSource);
            pDialog->m_pDestinationEdit->setText(strDestination);
            pDialog->accept();
        };
    }

    QList<std::function<void(CCmnMappedFolderDialog*)>> m_listSteps;
    QStringList m_asOpened;
};

} // namespace

class TestFolderLists : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mapPath_data();
    void mapPath();
    void mapPathFollowsChanges();
    void processWideMappings();
    void mappingDialog();
    void mappingDestination();
    void sandboxedMappingDialog();
    void mappingsTab();
    void accessibleFolders();
    void accessibleFoldersTab();
};

void TestFolderLists::initTestCase()
{
    SetUpDialogsTest();
}

// Each row is mapped with the four mappings added in mapPath. A source matches only whole path
// components, so /Users/a/c.jpg becomes /Volumes/x/c.jpg and a trailing separator is kept, but
// /Users/ab/c.jpg is left alone. Matching is case-sensitive, the empty source matches nothing, and
// the source C:\Media does not take a backslash path.
void TestFolderLists::mapPath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("mapped");

    QTest::newRow("the longest source first") << "/Users/a/b/c.jpg" << "/Volumes/y/c.jpg";
    QTest::newRow("the shorter source") << "/Users/a/c.jpg" << "/Volumes/x/c.jpg";
    QTest::newRow("the source folder itself") << "/Users/a" << "/Volumes/x";
    QTest::newRow("a trailing separator") << "/Users/a/" << "/Volumes/x/";
    QTest::newRow("a folder that only begins alike") << "/Users/ab/c.jpg" << "/Users/ab/c.jpg";
    QTest::newRow("letter case counts on this file system") << "/users/A/c.jpg" << "/users/A/c.jpg";
    QTest::newRow("outside every source") << "/Home/f.jpg" << "/Home/f.jpg";
    QTest::newRow("an empty source takes nothing") << "relative/f.jpg" << "relative/f.jpg";
    QTest::newRow("a path with backslashes is not converted") << "C:\\Media\\p.jpg" << "C:\\Media\\p.jpg";
}

void TestFolderLists::mapPath()
{
    QFETCH(QString, path);
    QFETCH(QString, mapped);

    // The shorter source is added first; the first row still expects the longer /Users/a/b to take
    // /Users/a/b/c.jpg to /Volumes/y/c.jpg.
    CCmnMappedFolderSettings settings;
    settings.AddMapping(QStringLiteral("/Users/a"), QStringLiteral("/Volumes/x"));
    settings.AddMapping(QStringLiteral("/Users/a/b"), QStringLiteral("/Volumes/y"));
    settings.AddMapping(QString(), QStringLiteral("/nowhere"));
    settings.AddMapping(QStringLiteral("C:\\Media"), QStringLiteral("/mnt/media"));
    QCOMPARE(settings.MapPath(path), mapped);
}

void TestFolderLists::mapPathFollowsChanges()
{
    CCmnMappedFolderSettings settings;
    const QString strPath = QStringLiteral("/old/scans/p.jpg");
    // With no mappings a path comes back unchanged; each later AddMapping and Clear must show in
    // the next MapPath.
    QCOMPARE(settings.MapPath(strPath), strPath);
    settings.AddMapping(QStringLiteral("/old"), QStringLiteral("/new"));
    QCOMPARE(settings.MapPath(strPath), QStringLiteral("/new/scans/p.jpg"));
    // The later of two equal sources wins.
    settings.AddMapping(QStringLiteral("/old"), QStringLiteral("/newer"));
    QCOMPARE(settings.MapPath(strPath), QStringLiteral("/newer/scans/p.jpg"));
    QVERIFY(settings.HasSourceFolder(QStringLiteral("/old")));
    QVERIFY(!settings.HasSourceFolder(QStringLiteral("/OLD")));
    settings.Clear();
    QCOMPARE(settings.MapPath(strPath), strPath);

    // A stored record whose lists differ in length pairs what it can.
    settings.m_asSourceFolders = QStringList{ "/old", "/other" };
    settings.m_asDestinationFolders = QStringList{ "/new" };
    // The lists are written directly, bypassing AddMapping, so m_bBuilt is reset to make MapPath
    // build again from them.
    settings.m_bBuilt = false;
    // /other has no destination to pair with and stays unmapped, while /old still pairs with /new.
    QCOMPARE(settings.MapPath(QStringLiteral("/other/p.jpg")), QStringLiteral("/other/p.jpg"));
    QCOMPARE(settings.MapPath(strPath), QStringLiteral("/new/scans/p.jpg"));
}

void TestFolderLists::processWideMappings()
{
    const QString strPath = QStringLiteral("/old/p.jpg");
    // No global record exists at first, and CCmnResolvedPath then leaves the path as it is.
    QVERIFY(!CCmnMappedFolderSettings::Global());
    QCOMPARE(CCmnResolvedPath(strPath).m_strMappedPath, strPath);

    CCmnMappedFolderSettings::CreateGlobal();
    CCmnMappedFolderSettings record;
    record.AddMapping(QStringLiteral("/old"), QStringLiteral("/new"));
    // The record's mappings reach the global only through SetGlobal; after it, CCmnResolvedPath
    // maps with them.
    CCmnMappedFolderSettings::SetGlobal(record);
    const CCmnResolvedPath resolved(strPath);
    QCOMPARE(resolved.m_strMappedPath, QStringLiteral("/new/p.jpg"));
    // Description gives the label, then the original path with the mapped one in brackets.
    QCOMPARE(resolved.Description(QStringLiteral("Picture")),
             QStringLiteral("Picture (/old/p.jpg [mapped to /new/p.jpg])"));

    QTemporaryDir dir;
    auto pStore = QSharedPointer<QSettings>::create(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // A true first argument writes the global under the mappedfolders group; the keys show lists
    // stored as a count plus entries numbered from 1.
    CCmnMappedFolderSettings::PersistGlobal(CCmnPersistExchange(true, QStringLiteral("mappedfolders"), pStore));
    QCOMPARE(pStore->value(QStringLiteral("mappedfolders/srcdirs_1")).toString(), QStringLiteral("/old"));
    QCOMPARE(pStore->value(QStringLiteral("mappedfolders/destdirs_count")).toInt(), 1);
    // Deleting the global makes paths resolve unmapped again, as at the start.
    CCmnMappedFolderSettings::DeleteGlobal();
    QVERIFY(!CCmnMappedFolderSettings::Global());
    QCOMPARE(CCmnResolvedPath(strPath).m_strMappedPath, strPath);

    CCmnMappedFolderSettings::CreateGlobal();
    // A fresh, empty global read back with false gets the mapping back from the store.
    CCmnMappedFolderSettings::PersistGlobal(CCmnPersistExchange(false, QStringLiteral("mappedfolders"), pStore));
    QCOMPARE(CCmnMappedFolderSettings::Global()->MapPath(strPath), QStringLiteral("/new/p.jpg"));
    CCmnMappedFolderSettings::DeleteGlobal();
}

void TestFolderLists::mappingDialog()
{
    CFakeModalHooks hooks;
    CMappingScript script(&hooks);
    QTemporaryDir dir;
    const QString strFolder = dir.path();
    QWidget parent;
    CCmnMappedFoldersCtrl ctrl(&parent);
    parent.setLayout(ctrl.m_pLayout);
    QCOMPARE(ctrl.m_pAddButton->text(), QStringLiteral("Add"));
    QCOMPARE(ctrl.m_pDeleteButton->text(), QStringLiteral("Discard"));
    QCOMPARE(ctrl.m_pEditButton->text(), QStringLiteral("Update"));
    // The mapping control has Add, Discard and Update buttons, but neither rename nor tag.
    QVERIFY(!ctrl.m_pRenameButton && !ctrl.m_pTagButton);
    ctrl.Load(TCmnNamedItemsSortedList<QString>());

    // A new mapping starts empty; an empty source and a source in use are
    // refused and the dialog stays open.
    ctrl.m_list.Add(QStringLiteral("/Photos"), strFolder);
    ctrl.Load(ctrl.m_list);
    // All three entries are tried in one opening. The blank source gives the first message and
    // /Photos the duplicate one, while " /Scans " is accepted with its spaces trimmed.
    script.m_listSteps = { [&](CCmnMappedFolderDialog* pDialog) {
        CMappingScript::Enter(QStringLiteral("  "), strFolder)(pDialog);
        CMappingScript::Enter(QStringLiteral("/Photos"), strFolder)(pDialog);
        CMappingScript::Enter(QStringLiteral(" /Scans "), strFolder)(pDialog);
    } };
    ctrl.m_pAddButton->click();
    QCOMPARE(script.m_asOpened.last(), QStringLiteral("Add Folder Mapping|From:||"));
    QCOMPARE(hooks.m_listShown.size(), 2);
    QCOMPARE(hooks.m_listShown.at(0).strText, QStringLiteral("<p>The source folder must be given</p>"));
    QCOMPARE(hooks.m_listShown.at(1).strText,
             QStringLiteral("<p>Folder Mapping '/Photos' already exists - please choose a different name.</p>"));
    QCOMPARE(Rows(ctrl), (QStringList{ "/Photos", "/Scans" }));
    // The destination is stored with forward slashes, and the new row, placed by sort order,
    // becomes current.
    QCOMPARE(ctrl.m_list.m_listItems.at(1).second, QDir::fromNativeSeparators(strFolder));
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 1);

    // An edited mapping opens with its source and destination.
    ctrl.m_pListWidget->setCurrentRow(0);
    script.m_listSteps = { CMappingScript::Enter(QStringLiteral("/Pictures"), strFolder) };
    ctrl.m_pEditButton->click();
    // The edit dialog shows the stored destination with native separators.
    QCOMPARE(script.m_asOpened.last(),
             QStringLiteral("Update Folder Mapping|From:|/Photos|") + QDir::toNativeSeparators(strFolder));
    // Renaming /Photos to /Pictures keeps the rows sorted.
    QCOMPARE(Rows(ctrl), (QStringList{ "/Pictures", "/Scans" }));

    // Double-clicking edits as well.
    script.m_listSteps = { [](CCmnMappedFolderDialog* pDialog) { pDialog->reject(); } };
    ctrl.m_pListWidget->setCurrentRow(1);
    emit ctrl.m_pListWidget->itemDoubleClicked(ctrl.m_pListWidget->item(1));
    QCOMPARE(script.m_asOpened.last().section(QLatin1Char('|'), 0, 2), QStringLiteral("Update Folder Mapping|From:|/Scans"));

    // The Yes answer confirms the discard of the current row, /Scans, which was selected before
    // the double-click.
    hooks.Answer(QMessageBox::Yes);
    ctrl.m_pDeleteButton->click();
    QCOMPARE(hooks.m_listShown.last().strTitle, QStringLiteral("Discard Folder Mapping"));
    QCOMPARE(hooks.m_listShown.last().strText,
             QStringLiteral("Are you sure you want to discard the folder mapping '/Scans'?"));
    QCOMPARE(Rows(ctrl), QStringList{ "/Pictures" });
}

void TestFolderLists::mappingDestination()
{
    CFakeModalHooks hooks;
    QTemporaryDir dir;
    const QString strMissing = dir.filePath(QStringLiteral("not-yet"));
    QString strDestination = dir.path();
    // The dialog takes the destination by pointer and shows it with native separators; after
    // acceptance the chosen folder is found written back to it.
    CCmnMappedFolderDialog dialog(&strDestination, nullptr);
    dialog.setWindowTitle(QStringLiteral("Add Folder Mapping"));
    int nResult = -1;
    hooks.m_fnDialog = [&](QDialog*) {
        QCOMPARE(dialog.m_pDestinationEdit->text(), QDir::toNativeSeparators(dir.path()));
        QVERIFY(dialog.m_pDestinationEdit->isEnabled());
        // The chooser starts at the destination; cancelling changes nothing.
        dialog.m_pSelectButton->click();
        // The chooser is logged as title|start folder: it gets the dialog's title and starts at
        // the current destination.
        QCOMPARE(hooks.m_listDirectoryCalls.last(), "Add Folder Mapping|" + dir.path());
        QCOMPARE(dialog.m_pDestinationEdit->text(), QDir::toNativeSeparators(dir.path()));
        hooks.m_strExistingDirectory = strMissing;
        dialog.m_pSelectButton->click();
        QCOMPARE(dialog.m_pDestinationEdit->text(), QDir::toNativeSeparators(strMissing));
        dialog.m_pLineEdit->setText(QStringLiteral("/Photos"));
        // A folder that does not exist is taken only when the user says so.
        hooks.Answer(QMessageBox::No);
        dialog.accept();
        // After a No to the not-found question the result stays Rejected, so the dialog stays
        // open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        hooks.Answer(QMessageBox::Yes);
        dialog.accept();
        nResult = dialog.result();
    };
    // DoModal returns 1 for an accepted dialog, and further down 0 for one that never got
    // accepted.
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(nResult, int(QDialog::Accepted));
    QVERIFY(hooks.m_listShown.first().strText.contains(
        QStringLiteral("Folder %1 not found (or cannot be accessed)").arg(strMissing)));
    QVERIFY(hooks.m_listShown.first().strText.contains(QLatin1String("Do you wish to continue anyway?")));
    // The accepted destination has been written through the pointer, and m_strValue holds the
    // typed source.
    QCOMPARE(strDestination, strMissing);
    QCOMPARE(dialog.m_strValue, QStringLiteral("/Photos"));

    // An empty destination is refused.
    QString strEmpty;
    CCmnMappedFolderDialog empty(&strEmpty, nullptr);
    hooks.m_fnDialog = [&](QDialog*) {
        empty.m_pLineEdit->setText(QStringLiteral("/Photos"));
        empty.accept();
        // A refused accept leaves the dialog open, so the hook rejects it to let DoModal return.
        if (empty.result() != QDialog::Accepted)
            empty.reject();
    };
    QCOMPARE(empty.DoModal(), 0);
    QCOMPARE(hooks.m_listShown.last().strText, QStringLiteral("<p>A folder name is required here</p>"));
}

void TestFolderLists::sandboxedMappingDialog()
{
    CFakeModalHooks hooks;
    // The sandbox lives for the whole test, so the dialog is built sandboxed.
    CSandbox sandbox(QStringLiteral("Access to this folder is not granted yet."));
    QString strDestination;
    CCmnMappedFolderDialog dialog(&strDestination, nullptr);
    dialog.setWindowTitle(QStringLiteral("Update Folder Mapping"));
    // In a sandbox the destination edit is disabled, which leaves the chooser as the only way to
    // set it.
    QVERIFY(!dialog.m_pDestinationEdit->isEnabled());
    hooks.m_strExistingDirectory = QStringLiteral("/srv/photos");
    dialog.m_pSelectButton->click();
    // The chosen folder goes to AccessFolder. Its non-empty remark is shown once as a warning
    // titled after the dialog, and the folder is taken all the same.
    QCOMPARE(sandbox.m_asAsked, QStringList{ "/srv/photos" });
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().eIcon, QMessageBox::Warning);
    QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Update Folder Mapping"));
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("Access to this folder is not granted yet."));
    QCOMPARE(dialog.m_pDestinationEdit->text(), QDir::toNativeSeparators(QStringLiteral("/srv/photos")));

    // Without a remark nothing is shown.
    sandbox.m_strRemark.clear();
    dialog.m_pSelectButton->click();
    QCOMPARE(hooks.m_listShown.size(), 1);
}

void TestFolderLists::mappingsTab()
{
    // What's This texts are looked up by class page and control name; this entry must reach the
    // Edit button when the tab is built.
    s_hashWhatsThisDefs.insert(QStringLiteral("CCmnMappedFolderSettingsTab.html:MappedFoldersEdit"),
                               QStringLiteral("Changes a mapping."));
    CCmnMappedFolderSettings settings;
    // The stored lists hold an empty source, a second /a and case variants. Loading is expected to
    // drop the empty one, keep only the first /a with /x/a, and sort by character code, which puts
    // /B before /a.
    settings.m_asSourceFolders = QStringList{ "/b", "/a", "", "/a", "/B" };
    settings.m_asDestinationFolders = QStringList{ "/x/b", "/x/a", "/x/none", "/x/again", "/x/B" };
    CCmnMappedFolderSettingsTab tab(&settings, nullptr);
    tab.CreateTabLayout();
    QVERIFY(tab.m_pCtrl->m_pEditButton->whatsThis().contains(QLatin1String("Changes a mapping.")));
    CCmnDataExchange load(false);
    // Loading (false) fills the control from the settings; saving (true) writes the cleaned,
    // sorted lists back, and MapPath follows them.
    QVERIFY(tab.DoDataExchange(&load));
    QCOMPARE(Rows(*tab.m_pCtrl), (QStringList{ "/B", "/a", "/b" }));
    CCmnDataExchange save(true);
    QVERIFY(tab.DoDataExchange(&save));
    QCOMPARE(settings.m_asSourceFolders, (QStringList{ "/B", "/a", "/b" }));
    QCOMPARE(settings.m_asDestinationFolders, (QStringList{ "/x/B", "/x/a", "/x/b" }));
    QCOMPARE(settings.MapPath(QStringLiteral("/a/p.jpg")), QStringLiteral("/x/a/p.jpg"));
}

void TestFolderLists::accessibleFolders()
{
    CFakeModalHooks hooks;
    QWidget parent;
    // Each folder in this control carries an int, and only Add and Discard buttons exist.
    CCmnSecurityScopedBookmarkedFoldersCtrl ctrl(&parent);
    parent.setLayout(ctrl.m_pLayout);
    QCOMPARE(ctrl.m_pAddButton->text(), QStringLiteral("Add"));
    QCOMPARE(ctrl.m_pDeleteButton->text(), QStringLiteral("Discard"));
    QVERIFY(!ctrl.m_pEditButton && !ctrl.m_pRenameButton);
    ctrl.Load(TCmnNamedItemsSortedList<int>());

    // Cancelling the chooser adds nothing and shows nothing.
    ctrl.m_pAddButton->click();
    // The chooser is called with an empty start folder; cancelling it logs only that call.
    QCOMPARE(hooks.m_listDirectoryCalls, QStringList{ "Add Accessible Folder|" });
    QCOMPARE(Rows(ctrl), QStringList());
    QVERIFY(hooks.m_listShown.isEmpty() && hooks.m_listDialogs.isEmpty());

    hooks.m_strExistingDirectory = QStringLiteral("/srv/Photos");
    ctrl.m_pAddButton->click();
    hooks.m_strExistingDirectory = QStringLiteral("/srv/photos");
    // The two folders differ only in case, and both are kept.
    ctrl.m_pAddButton->click();
    // A folder already listed is not added twice, without a word.
    ctrl.m_pAddButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "/srv/Photos", "/srv/photos" }));
    QVERIFY(hooks.m_listShown.isEmpty() && hooks.m_listDialogs.isEmpty());
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 1);

    // In a sandbox the remark is shown and the folder added all the same.
    {
        // Scoped, so the sandbox unregisters at the closing brace and the later steps run
        // unsandboxed.
        CSandbox sandbox(QStringLiteral("Granted for this run only."));
        hooks.m_strExistingDirectory = QStringLiteral("/srv/Scans");
        ctrl.m_pAddButton->click();
        QCOMPARE(hooks.m_listShown.size(), 1);
        QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Add Accessible Folder"));
        QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("Granted for this run only."));
        // The remark is shown over the control's parent widget.
        QCOMPARE(hooks.m_listShown.first().pParent, &parent);
    }
    QCOMPARE(Rows(ctrl), (QStringList{ "/srv/Photos", "/srv/Scans", "/srv/photos" }));

    // Double-clicking does nothing; discarding the last folder leaves none.
    emit ctrl.m_pListWidget->itemDoubleClicked(ctrl.m_pListWidget->item(0));
    // A double-click opens no dialog, since accessible folders have no edit.
    QVERIFY(hooks.m_listDialogs.isEmpty());
    // Loading an empty list also clears m_list, so after the Add the control holds only
    // /srv/Photos.
    ctrl.Load(TCmnNamedItemsSortedList<int>());
    ctrl.m_list.Add(QStringLiteral("/srv/Photos"), 0);
    ctrl.Load(ctrl.m_list);
    hooks.Answer(QMessageBox::Yes);
    ctrl.m_pDeleteButton->click();
    QCOMPARE(hooks.m_listShown.last().strText,
             QStringLiteral("Are you sure you want to discard the accessible folder '/srv/Photos'?"));
    QCOMPARE(Rows(ctrl), QStringList());
    // With no row left there is no current item (-1), and Discard is disabled.
    QCOMPARE(ctrl.m_list.m_nCurrent, -1);
    QVERIFY(!ctrl.m_pDeleteButton->isEnabled());
}

void TestFolderLists::accessibleFoldersTab()
{
    // The tab works on the global record, so the global is created first and deleted at the end.
    CCmnSecurityScopedBookmarkedFolderSettings::CreateGlobal();
    CCmnSecurityScopedBookmarkedFolderSettings record;
    // Loading is expected to keep /srv/b once, drop the empty entry and sort by character code.
    record.m_asFolders = QStringList{ "/srv/b", "/srv/B", "", "/srv/b", "/srv/a" };
    CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(record);
    CCmnSecurityScopedBookmarkedFolderSettingsTab tab(CCmnSecurityScopedBookmarkedFolderSettings::Global(), nullptr);
    tab.CreateTabLayout();
    CCmnDataExchange load(false);
    QVERIFY(tab.DoDataExchange(&load));
    QCOMPARE(Rows(*tab.m_pCtrl), (QStringList{ "/srv/B", "/srv/a", "/srv/b" }));
    CCmnDataExchange save(true);
    QVERIFY(tab.DoDataExchange(&save));
    QCOMPARE(CCmnSecurityScopedBookmarkedFolderSettings::Global()->m_asFolders,
             (QStringList{ "/srv/B", "/srv/a", "/srv/b" }));

    QTemporaryDir dir;
    auto pStore = QSharedPointer<QSettings>::create(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // Writing stores the three folders with a count under access; reading them into a new global
    // brings them back in the same order.
    CCmnSecurityScopedBookmarkedFolderSettings::PersistGlobal(CCmnPersistExchange(true, QStringLiteral("access"), pStore));
    QCOMPARE(pStore->value(QStringLiteral("access/folders_count")).toInt(), 3);
    CCmnSecurityScopedBookmarkedFolderSettings::DeleteGlobal();
    QVERIFY(!CCmnSecurityScopedBookmarkedFolderSettings::Global());
    CCmnSecurityScopedBookmarkedFolderSettings::CreateGlobal();
    CCmnSecurityScopedBookmarkedFolderSettings::PersistGlobal(
        CCmnPersistExchange(false, QStringLiteral("access"), pStore));
    QCOMPARE(CCmnSecurityScopedBookmarkedFolderSettings::Global()->m_asFolders,
             (QStringList{ "/srv/B", "/srv/a", "/srv/b" }));
    CCmnSecurityScopedBookmarkedFolderSettings::DeleteGlobal();
}

QTEST_MAIN(TestFolderLists)
#include "tst_folderlists.moc"
