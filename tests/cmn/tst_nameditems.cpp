/*
 * Qt Test suite for a sorted list of named items: its bookkeeping, its name and message texts, its
 * name validators, the helper's new, rename, update and delete dialog flows, and the list controls
 * built on them. Modal dialogs are driven through CFakeModalHooks. CNamingScript answers each
 * naming dialog from a queue, while message boxes take answers queued with hooks.Answer and are
 * recorded in m_listShown. ListOf gives each item its name's length as value, so a test can tell
 * which item a value came from. Names and Rows read back the list and the widget rows.
 */
#include "cmn/extras/CmnNamedItemsSortedListCtrl.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnPushButton.h"

#include <QBoxLayout>
#include <QtTest>

#include <utility>

namespace {

// Int-valued list used by every test, so item values are small numbers that can be compared
// directly.
typedef TCmnNamedItemsSortedList<int> TList;

// Adds each name with its length as value, so "Cousins" carries 7. Add keeps the list sorted, so
// the order of asNames does not matter, and an exact duplicate is dropped because Add refuses it.
// nCurrent and nTagged index the sorted result, not the input order, and are not range-checked.
TList ListOf(QStringList const& asNames, int nCurrent = -1, int nTagged = -1)
{
    TList list;
    for (QString const& strName : asNames)
        list.Add(strName, strName.size());
    // Set only after all adds: Add shifts m_nCurrent and m_nTagged when it inserts before them, so
    // setting them first would let later inserts move them.
    list.m_nCurrent = nCurrent;
    list.m_nTagged = nTagged;
    return list;
}

// Item names in stored (sorted) order, without values.
QStringList Names(TList const& list)
{
    QStringList asNames;
    for (auto const& item : list.m_listItems)
        asNames.append(item.first);
    return asNames;
}

// Answers each naming dialog from a queue: a text is typed and OK pressed
// (a refused text leaves the dialog open for the next entry); "!cancel"
// cancels. The titles, prompts and starting values are recorded.
class CNamingScript
{
public:
    // The hook captures this, so the script must outlive every dialog shown through these hooks.
    // Each dialog is cast to CCmnGetStringDialog, so only naming dialogs may appear while the
    // script is installed.
    explicit CNamingScript(CFakeModalHooks* pHooks) : m_pHooks(pHooks)
    {
        pHooks->m_fnDialog = [this](QDialog* pDialog) { Run(static_cast<CCmnGetStringDialog*>(pDialog)); };
    }

    void Run(CCmnGetStringDialog* pDialog)
    {
        // Recorded so a test can check which widget the dialog was parented to; sortedControl
        // expects the control's parent.
        m_listParents.append(pDialog->parentWidget());
        // Taken before any entry is typed, so each record ends with the box's starting text as
        // "title|prompt|text".
        m_asSeen.append(pDialog->windowTitle() + QLatin1Char('|') + pDialog->m_pPromptLabel->text() + QLatin1Char('|')
                        + pDialog->m_pLineEdit->text());
        // The queue is shared by every dialog. Entries are consumed front to back, and leftovers
        // carry over to the next dialog. For example, {"Cousins", "cousins"} in newItem has its
        // first entry refused as a clash and its second accepted, all in one dialog.
        while (!m_asEntries.isEmpty()) {
            const QString strEntry = m_asEntries.takeFirst();
            if (strEntry == QLatin1String("!cancel")) {
                pDialog->reject();
                return;
            }
            pDialog->m_pLineEdit->setText(strEntry);
            pDialog->accept();
            // A refused entry leaves the dialog's result short of Accepted, so the loop tries the
            // next entry in the same dialog.
            if (pDialog->result() == QDialog::Accepted)
                return;
        }
        // Once the queue runs dry without an accepted entry, rejecting lets the modal call return
        // as a cancellation instead of waiting forever.
        pDialog->reject();
    }

    // Held only for reference; the hook was installed in the constructor.
    CFakeModalHooks* m_pHooks;
    QStringList m_asEntries;
    // One record per dialog shown, so its size counts dialogs across calls.
    QStringList m_asSeen;
    QList<QWidget*> m_listParents;
};

// Helper with the plural formed by appending 's' ("Report" to "Reports"), "Name" as the name label
// and the default verbs.
class CHelper : public TCmnNamedItemsSortedListHelper<int>
{
public:
    explicit CHelper(QString const& strSingular = QStringLiteral("Report"))
    {
        SetTerms(strSingular, strSingular + QLatin1Char('s'), QStringLiteral("Name"), CCmnNamedItemsListCtrlVerbs());
    }
};

// An unsorted list control with every button, its reactions left empty.
class CPlainCtrl : public CCmnNamedItemsListCtrl
{
public:
    // Built without a parent. The empty overrides make button clicks inert, so only the base
    // class's enable logic is exercised.
    CPlainCtrl(ECmnNamedItemsFlags flags, int nLimit)
        : CCmnNamedItemsListCtrl(nullptr, flags, nLimit, CCmnNamedItemsListCtrlVerbs())
    {
        // Handing the layout to m_host reparents the control's widgets, giving them an owner that
        // deletes them with the control.
        m_host.setLayout(m_pLayout);
    }
    void OnSlotClickedAdd() override {}
    void OnSlotClickedDelete() override {}
    void OnSlotClickedRename() override {}
    void OnSlotClickedUpdate() override {}
    // Keeps button states in step with the row, so tests can change the row without calling
    // UpdateButtons themselves.
    void OnSlotCurrentRowChanged(int) override { UpdateButtons(); }
    void OnSlotCurrentDoubleClicked(int) override {}

private:
    // Owns the widgets and layout, as the panel that hosts a control does.
    QWidget m_host;
};

// A sorted control hosted in a widget, as a panel hosts it.
template <typename Ctrl>
class THosted : public Ctrl
{
public:
    // Forwards every constructor argument to Ctrl. m_host is built after the base, so m_pLayout
    // already exists when it is handed over.
    template <typename... Args>
    explicit THosted(Args&&... args) : Ctrl(std::forward<Args>(args)...)
    {
        m_host.setLayout(this->m_pLayout);
    }

private:
    QWidget m_host;
};

// Sorted int control hosted the way a panel hosts it.
typedef THosted<TCmnNamedItemsSortedListCtrl<int>> TCtrl;

// Every button flag except UpDownButtons. sortedControl adds that flag to check that a sorted
// control still creates no Up or Down button.
const ECmnNamedItemsFlags s_allSorted = ECmnNamedItemsFlag::AddButton | ECmnNamedItemsFlag::DeleteButton
                                        | ECmnNamedItemsFlag::EditButton | ECmnNamedItemsFlag::RenameButton
                                        | ECmnNamedItemsFlag::TagButton;

// Row texts as shown, so a tagged row carries its trailing "*" marker.
QStringList Rows(CCmnNamedItemsListCtrl const& ctrl)
{
    QStringList asRows;
    for (int i = 0; i < ctrl.m_pListWidget->count(); ++i)
        asRows.append(ctrl.m_pListWidget->item(i)->text());
    return asRows;
}

} // namespace

// QtTest runs the slots in declaration order, and each slot with a _data partner runs once per
// row.
class TestNamedItems : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void bookkeeping_data();
    void bookkeeping();
    void lookUp();
    void texts_data();
    void texts();
    void validators();
    void newItem();
    void newItemBasedOnCurrent();
    void updateAndRename();
    void reservedNames();
    void deleteItem();
    void buttonsFollowTheRow();
    void sortedControl();
    void tagging();
    void doubleClick_data();
    void doubleClick();
    void loadAndLimit();
    void whatsThisKeys();
};

// Runs once, before any test slot.
void TestNamedItems::initTestCase()
{
    SetUpDialogsTest();
}

// Each row gives starting names (sorted by ListOf), current and tagged indexes, an operation
// string ("add NAME", "rename INDEX NAME" or "remove INDEX"), the expected return value, and the
// names, current and tagged indexes afterwards. An empty operation does nothing and leaves the
// result at 0.
void TestNamedItems::bookkeeping_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("tagged");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("namesAfter");
    QTest::addColumn<int>("currentAfter");
    QTest::addColumn<int>("taggedAfter");

    // Gaps between the letters leave room to insert names before, between and after the items.
    const QStringList abc{ "b", "d", "f" };
    // Ordering is by UTF-16 code unit: "B" (0x42) and "Z" (0x5A) sort before the lowercase
    // letters, and "ä" (U+00E4) sorts after every ASCII letter.
    QTest::newRow("sorted by code unit: capitals first")
        << QStringList{ "b", "B", "a", "Z", "ä" } << -1 << -1 << "" << 0 << QStringList{ "B", "Z", "a", "b", "ä" } << -1
        << -1;
    // "a" lands at 0, so current moves from 1 to 2 and tagged from 2 to 3.
    QTest::newRow("insert before current and tagged moves both") << abc << 1 << 2 << "add a" << 0
                                                                  << QStringList{ "a", "b", "d", "f" } << 2 << 3;
    QTest::newRow("insert after them moves neither") << abc << 1 << 0 << "add e" << 2
                                                     << QStringList{ "b", "d", "e", "f" } << 1 << 0;
    QTest::newRow("exact duplicate refused") << abc << 1 << 0 << "add d" << -1 << abc << 1 << 0;
    // Capital "D" sorts before "b", so it goes in at 0 and shifts current from 1 to 2 and tagged
    // from 0 to 1.
    QTest::newRow("other letter case accepted") << abc << 1 << 0 << "add D" << 0 << QStringList{ "D", "b", "d", "f" }
                                                << 2 << 1;
    // "add " splits into {"add", ""}, so the name passed is empty.
    QTest::newRow("empty name refused") << abc << 1 << 0 << "add " << -1 << abc << 1 << 0;
    // "b" renamed to "e" gives d, e, f with "e" at 1. Current follows its item from 0 to 1, and
    // the tag stays on "f" at 2.
    QTest::newRow("renamed current follows its item") << abc << 0 << 2 << "rename 0 e" << 1
                                                      << QStringList{ "d", "e", "f" } << 1 << 2;
    QTest::newRow("renamed tagged follows its item") << abc << 2 << 0 << "rename 0 g" << 2
                                                     << QStringList{ "d", "f", "g" } << 1 << 2;
    // Item 2 ("f") becomes "a" and moves to 0. "d" slides from 1 to 2, and current follows it.
    QTest::newRow("another item renamed past the current") << abc << 1 << -1 << "rename 2 a" << 0
                                                           << QStringList{ "a", "b", "d" } << 2 << -1;
    QTest::newRow("renamed to its own name") << abc << 1 << 1 << "rename 1 d" << 1 << abc << 1 << 1;
    QTest::newRow("renamed to a name in use") << abc << 1 << 1 << "rename 1 f" << -1 << abc << 1 << 1;
    QTest::newRow("renamed to nothing") << abc << 1 << 1 << "rename 1 " << -1 << abc << 1 << 1;
    // Index 3 is past the end of the three items.
    QTest::newRow("rename out of range") << abc << 1 << 1 << "rename 3 x" << -1 << abc << 1 << 1;
    QTest::newRow("removal before both moves them down") << abc << 2 << 1 << "remove 0" << 0
                                                         << QStringList{ "d", "f" } << 1 << 0;
    QTest::newRow("removing the tagged item untags") << abc << 0 << 1 << "remove 1" << 1 << QStringList{ "b", "f" } << 0
                                                     << -1;
    // The following item slides into index 1, so current keeps the same number but now means "f".
    QTest::newRow("removing the current item makes the next current") << abc << 1 << -1 << "remove 1" << 1
                                                                       << QStringList{ "b", "f" } << 1 << -1;
    // With the last item gone, current clamps to the new last index, 1.
    QTest::newRow("removing the last item makes the new last current") << abc << 2 << -1 << "remove 2" << 2
                                                                       << QStringList{ "b", "d" } << 1 << -1;
    QTest::newRow("removing the only item leaves none current") << QStringList{ "b" } << 0 << 0 << "remove 0" << 0
                                                                << QStringList() << -1 << -1;
}

void TestNamedItems::bookkeeping()
{
    QFETCH(QStringList, names);
    QFETCH(int, current);
    QFETCH(int, tagged);
    QFETCH(QString, operation);
    QFETCH(int, result);
    QFETCH(QStringList, namesAfter);
    QFETCH(int, currentAfter);
    QFETCH(int, taggedAfter);

    TList list = ListOf(names, current, tagged);
    // Split on single spaces, so "rename 1 " yields an empty third part, the new name.
    const QStringList asOp = operation.split(QLatin1Char(' '));
    int nResult = 0;
    if (asOp.first() == QLatin1String("add")) {
        // The value 7 is never checked; only the index and the bookkeeping matter.
        nResult = list.Add(asOp.value(1), 7);
    } else if (asOp.first() == QLatin1String("rename")) {
        const int nIndex = asOp.value(1).toInt();
        // Captured before the rename so the moved item can be checked to keep its value. The
        // IsIndex guard keeps at() in range for the "rename 3 x" row.
        const int nValue = list.IsIndex(nIndex) ? list.m_listItems.at(nIndex).second : 0;
        nResult = list.Rename(nIndex, asOp.value(2));
        // Only a successful rename returns the item's new index.
        if (nResult >= 0)
            QCOMPARE(list.m_listItems.at(nResult).second, nValue);
    } else if (asOp.first() == QLatin1String("remove")) {
        // The result column echoes the removed index, so this row checks only the list state
        // afterwards.
        nResult = asOp.value(1).toInt();
        list.RemoveAt(nResult);
    }
    QCOMPARE(nResult, result);
    QCOMPARE(Names(list), namesAfter);
    QCOMPARE(list.m_nCurrent, currentAfter);
    QCOMPARE(list.m_nTagged, taggedAfter);
}

// Sorted, the items are Jones, Smith, smith. A case-insensitive lookup of "SMITH" returns 1, the
// first match in sorted order. An empty name is never found, and out-of-range indexes give an
// empty name.
void TestNamedItems::lookUp()
{
    const TList list = ListOf({ "Smith", "smith", "Jones" });
    QCOMPARE(list.NameToIndex(QStringLiteral("smith"), Qt::CaseSensitive), 2);
    QCOMPARE(list.NameToIndex(QStringLiteral("SMITH"), Qt::CaseSensitive), -1);
    QCOMPARE(list.NameToIndex(QStringLiteral("SMITH"), Qt::CaseInsensitive), 1);
    QCOMPARE(list.NameToIndex(QString(), Qt::CaseInsensitive), -1);
    QCOMPARE(list.IndexToName(0), QStringLiteral("Jones"));
    QCOMPARE(list.IndexToName(3), QString());
    QCOMPARE(list.IndexToName(-1), QString());
    QCOMPARE(TList().m_strDefaultItemName, QStringLiteral("Default"));
    QCOMPARE(TCmnNamedItemsSortedList<QString>().m_defaultValue, QString());
}

// Each row gives the singular term, the name of a text builder (a key into the hash in texts) and
// the expected text. A builder ending in "%1" marks a row whose item name is the literal "%1".
void TestNamedItems::texts_data()
{
    QTest::addColumn<QString>("singular");
    QTest::addColumn<QString>("builder");
    QTest::addColumn<QString>("text");

    const QString strMapping = QStringLiteral("Folder Mapping");
    QTest::newRow("new label") << strMapping << "NewItemLabel" << "Add Folder Mapping";
    QTest::newRow("edit label") << strMapping << "EditItemLabel" << "Update Folder Mapping";
    QTest::newRow("rename label") << strMapping << "RenameItemLabel" << "Rename Folder Mapping";
    QTest::newRow("delete label") << strMapping << "DeleteItemLabel" << "Discard Folder Mapping";
    QTest::newRow("concise prompt") << strMapping << "ConciseNamePrompt" << "Folder Mapping name:";
    // In sentence prompts the singular appears in lower case.
    QTest::newRow("new prompt") << strMapping << "NewNamePrompt" << "Please choose a name for the new folder mapping:";
    QTest::newRow("rename prompt") << strMapping << "RenamePrompt"
                                   << "Please enter the new name for the folder mapping '/a':";
    QTest::newRow("delete prompt") << strMapping << "DeletePrompt"
                                   << "Are you sure you want to discard the folder mapping '/a'?";
    QTest::newRow("base on current") << strMapping << "BaseNewItemOnCurrentPrompt"
                                     << "Do you want to base the new folder mapping on the current folder mapping ('/a')?";
    QTest::newRow("clash") << strMapping << "NameClashMessage"
                           << "Folder Mapping '/a' already exists - please choose a different name.";
    QTest::newRow("avoid") << strMapping << "NameAvoidMessage" << "'/a' is taken. Please choose a different name.";
    // The delete warning set in texts becomes the middle paragraph.
    QTest::newRow("second delete question") << strMapping << "SecondDeleteQuestion"
                                            << "<p>WARNING!</p><p>Gone for good.</p><p>Are you sure you want to "
                                               "discard the folder mapping '/a'?</p>";
    // With no singular, labels fall back to the name label ("NAME"), and prompts drop the noun.
    QTest::newRow("no singular: new label") << "" << "NewItemLabel" << "Add NAME";
    QTest::newRow("no singular: concise prompt") << "" << "ConciseNamePrompt" << "name:";
    QTest::newRow("no singular: new prompt") << "" << "NewNamePrompt" << "Please enter a new name:";
    QTest::newRow("no singular: rename prompt") << "" << "RenamePrompt" << "Rename '/a':";
    QTest::newRow("no singular: delete prompt") << "" << "DeletePrompt" << "Are you sure you want to discard '/a'?";
    QTest::newRow("no singular: clash") << "" << "NameClashMessage"
                                        << "'/a' already exists - please choose a different name.";
    // The item name "%1" must appear as typed, not be filled in by a later substitution.
    QTest::newRow("a name holding a marker is taken as it is") << strMapping << "NameClashMessage%1"
                                                               << "Folder Mapping '%1' already exists - please "
                                                                  "choose a different name.";
}

void TestNamedItems::texts()
{
    QFETCH(QString, singular);
    QFETCH(QString, builder);
    QFETCH(QString, text);

    // Delete and Edit verbs are overridden; Add and Rename keep their defaults, which give "Add"
    // and "Rename" in the expected texts.
    CCmnNamedItemsListCtrlVerbs verbs;
    verbs.m_strDelete = QStringLiteral("Discard");
    verbs.m_strEdit = QStringLiteral("Update");
    CCmnNamedItemsTerminology terms;
    terms.SetTerms(singular, singular + QLatin1Char('s'), QStringLiteral("NAME"), verbs);
    terms.m_strDeleteWarning = QStringLiteral("Gone for good.");
    // The name is chosen before the "%1" marker is stripped from the builder key.
    const QString strName = builder.endsWith(QLatin1String("%1")) ? QStringLiteral("%1") : QStringLiteral("/a");
    builder.remove(QStringLiteral("%1"));
    // Every text is built for every row, but only the one named by the row is compared.
    const QHash<QString, QString> hashTexts{
        { "NewItemLabel", terms.NewItemLabel() },
        { "EditItemLabel", terms.EditItemLabel() },
        { "RenameItemLabel", terms.RenameItemLabel() },
        { "DeleteItemLabel", terms.DeleteItemLabel() },
        { "ConciseNamePrompt", terms.ConciseNamePrompt() },
        { "NewNamePrompt", terms.NewNamePrompt(false) },
        { "RenamePrompt", terms.RenamePrompt(strName) },
        { "DeletePrompt", terms.DeletePrompt(strName) },
        { "BaseNewItemOnCurrentPrompt", terms.BaseNewItemOnCurrentPrompt(strName) },
        { "NameClashMessage", terms.NameClashMessage(strName) },
        { "NameAvoidMessage", terms.NameAvoidMessage(strName, QStringLiteral("is taken")) },
        { "SecondDeleteQuestion", terms.SecondDeleteQuestion(strName) },
    };
    QCOMPARE(hashTexts.value(builder), text);
    // With its flag set, NewNamePrompt gives the concise prompt.
    QCOMPARE(terms.NewNamePrompt(true), terms.ConciseNamePrompt());
}

void TestNamedItems::validators()
{
    CHelper helper;
    const TList list = ListOf({ "Ancestors", "Cousins" });
    const QHash<QString, int> hashKeyed{ { "Keyed", 1 } };
    const QList<QPair<QString, int>> listPlain{ { "Plain", 1 } };
    // A name is checked against the hash keys, the sorted list and the plain pair list, with
    // "Cousins" exempt as the name being edited.
    TCmnNamedItemsValidator<int> validator(&helper, &hashKeyed, &list, &listPlain, QStringLiteral("Cousins"));
    QString strExplanation = QStringLiteral("untouched");
    // A non-empty return is the refusal message; an empty return means valid. A clash leaves the
    // explanation untouched.
    QCOMPARE(validator.IsValid(QStringLiteral("Ancestors"), &strExplanation),
             QStringLiteral("Report 'Ancestors' already exists - please choose a different name."));
    QCOMPARE(strExplanation, QStringLiteral("untouched"));
    QVERIFY(!validator.IsValid(QStringLiteral("Keyed"), nullptr).isEmpty());
    QVERIFY(!validator.IsValid(QStringLiteral("Plain"), nullptr).isEmpty());
    // Clash checks are case-sensitive, so "ancestors" passes.
    QCOMPARE(validator.IsValid(QStringLiteral("ancestors"), nullptr), QString());
    QCOMPARE(validator.IsValid(QStringLiteral("Cousins"), nullptr), QString());
    // An empty name passes here.
    QCOMPARE(validator.IsValid(QString(), nullptr), QString());

    // Keys are upper case. An empty value means the standard reason, another value replaces the
    // reason, and a "?KEY" entry supplies an extra explanation.
    const QHash<QString, QString> hashAvoid{ { "INDEX", "" }, { "HOME", "opens the home page" },
                                             { "?HOME", "Pick another word." } };
    CCmnNamedItemsInternalNamesToAvoidValidator avoid(&helper, hashAvoid);
    // "Index" matches "INDEX" regardless of case, and the message quotes the name as typed. With
    // no "?INDEX" entry, the explanation is cleared.
    QCOMPARE(avoid.IsValid(QStringLiteral("Index"), &strExplanation),
             QStringLiteral("'Index' is used internally within Kinloom. Please choose a different name."));
    QCOMPARE(strExplanation, QString());
    // The HOME value replaces the standard reason, and "?HOME" fills the explanation.
    QCOMPARE(avoid.IsValid(QStringLiteral("home"), &strExplanation),
             QStringLiteral("'home' opens the home page. Please choose a different name."));
    QCOMPARE(strExplanation, QStringLiteral("Pick another word."));
    // Only whole names match, so "Homes" passes.
    QCOMPARE(avoid.IsValid(QStringLiteral("Homes"), &strExplanation), QString());
}

void TestNamedItems::newItem()
{
    CFakeModalHooks hooks;
    CNamingScript script(&hooks);
    CHelper helper;
    // "Cousins" is current; new items get the default value 42.
    TList list = ListOf({ "Cousins" }, 0);
    list.m_defaultValue = 42;

    // The box starts with the title; accepted as it stands it names the item.
    script.m_asEntries = QStringList{ "Add Report" };
    // The box starts holding the title. "Add Report" sorts before "Cousins" (capital A before C),
    // so it lands at 0.
    QCOMPARE(helper.DoNew(&list, nullptr), 0);
    QCOMPARE(script.m_asSeen.last(), QStringLiteral("Add Report|Please choose a name for the new report:|Add Report"));
    QCOMPARE(list.m_listItems.at(0), qMakePair(QStringLiteral("Add Report"), 42));
    QCOMPARE(list.m_nCurrent, 0);
    QVERIFY(hooks.m_listShown.isEmpty());

    // A clash is refused in the dialog, which stays open for another name.
    script.m_asEntries = QStringList{ "Cousins", "cousins" };
    // "Cousins" is refused with a message box, and "cousins" is accepted at index 2, after the
    // capitalized names.
    QCOMPARE(helper.DoNew(&list, nullptr), 2);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("<p>Report 'Cousins' already exists - please choose a different name.</p>"));
    QCOMPARE(Names(list), (QStringList{ "Add Report", "Cousins", "cousins" }));

    // An empty name brings the dialog back; cancelling adds nothing.
    script.m_asEntries = QStringList{ "", "!cancel" };
    QCOMPARE(helper.DoNew(&list, nullptr), -1);
    QCOMPARE(script.m_asSeen.size(), 4);
    QCOMPARE(list.Count(), 3);

    // Reserved names are not checked for new items.
    helper.m_hashInternalNamesToAvoid.insert(QStringLiteral("INDEX"), QString());
    script.m_asEntries = QStringList{ "Index" };
    // DoNew does not apply the reserved-name table.
    QVERIFY(helper.DoNew(&list, nullptr) >= 0);

    // Assignment replaces the flags rather than adding to them.
    helper.m_flags = ECmnNamedItemsFlag::ConciseNewPrompt;
    script.m_asEntries = QStringList{ "!cancel" };
    // The result is ignored; only the prompt shown is checked.
    helper.DoNew(&list, nullptr);
    QCOMPARE(script.m_asSeen.last(), QStringLiteral("Add Report|Report name:|Add Report"));
}

void TestNamedItems::newItemBasedOnCurrent()
{
    CFakeModalHooks hooks;
    CNamingScript script(&hooks);
    CHelper helper;
    helper.m_flags = ECmnNamedItemsFlag::BaseNewOnCurrent;
    TList list = ListOf({ "Cousins" }, 0);
    list.m_defaultValue = 42;

    // Queued answer to the question about basing the new item on the current one.
    hooks.Answer(QMessageBox::Yes);
    script.m_asEntries = QStringList{ "Aunts" };
    QCOMPARE(helper.DoNew(&list, nullptr), 0);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("Do you want to base the new report on the current report ('Cousins')?"));
    QCOMPARE(hooks.m_listShown.first().strTitle, QStringLiteral("Add Report"));
    QCOMPARE(hooks.m_listShown.first().eDefault, QMessageBox::Yes);
    // "Aunts" took its value from the current item "Cousins" (7), not from the default 42.
    QCOMPARE(list.m_listItems.at(0).second, QStringLiteral("Cousins").size());

    hooks.Answer(QMessageBox::No);
    script.m_asEntries = QStringList{ "Uncles" };
    const int nIndex = helper.DoNew(&list, nullptr);
    // Answering No gives the default value.
    QCOMPARE(list.m_listItems.at(nIndex).second, 42);

    // Without a current item nothing is asked.
    list.m_nCurrent = -1;
    script.m_asEntries = QStringList{ "Zz" };
    helper.DoNew(&list, nullptr);
    QCOMPARE(hooks.m_listShown.size(), 2);
}

void TestNamedItems::updateAndRename()
{
    CFakeModalHooks hooks;
    CNamingScript script(&hooks);
    CHelper helper;
    // "Aunts" is both current and tagged.
    TList list = ListOf({ "Aunts", "Cousins", "Uncles" }, 0, 0);

    // Renaming to the same name changes nothing.
    script.m_asEntries = QStringList{ "Aunts" };
    // Renaming to the same name returns -1, as if nothing happened.
    QCOMPARE(helper.DoRename(&list, nullptr), qint64(-1));
    QCOMPARE(script.m_asSeen.last(),
             QStringLiteral("Rename Report|Please enter the new name for the report 'Aunts':|Aunts"));

    // A rename to a later name moves the item; current and tag go with it.
    script.m_asEntries = QStringList{ "Zz" };
    // DoRename packs the old and new indexes into one qint64, which MovedFrom and MovedTo take
    // apart.
    const qint64 nMoved = helper.DoRename(&list, nullptr);
    // "Zz" sorts after "Uncles", so the item moves from 0 to 2, and current and tag follow it.
    QCOMPARE(CHelper::MovedFrom(nMoved), 0);
    QCOMPARE(CHelper::MovedTo(nMoved), 2);
    QCOMPARE(Names(list), (QStringList{ "Cousins", "Uncles", "Zz" }));
    QCOMPARE(list.m_nCurrent, 2);
    QCOMPARE(list.m_nTagged, 2);

    // An emptied box comes back empty; then the rename goes through.
    script.m_asEntries = QStringList{ "", "Aa" };
    QCOMPARE(CHelper::MovedTo(helper.DoRename(&list, nullptr)), 0);
    QCOMPARE(script.m_asSeen.last(), QStringLiteral("Rename Report|Please enter the new name for the report 'Zz':|"));

    // Editing under the same name keeps the index in both halves.
    script.m_asEntries = QStringList{ "Aa" };
    // Unlike DoRename, DoUpdate under an unchanged name still returns a move, with 0 as both
    // halves, and uses the concise prompt.
    const qint64 nSame = helper.DoUpdate(&list, nullptr);
    QCOMPARE(CHelper::MovedFrom(nSame), 0);
    QCOMPARE(CHelper::MovedTo(nSame), 0);
    QCOMPARE(script.m_asSeen.last(), QStringLiteral("Edit Report|Report name:|Aa"));

    // Nothing current: nothing to edit.
    list.m_nCurrent = -1;
    // With no current item, both calls return -1.
    QCOMPARE(helper.DoUpdate(&list, nullptr), qint64(-1));
    QCOMPARE(helper.DoRename(&list, nullptr), qint64(-1));
}

void TestNamedItems::reservedNames()
{
    CFakeModalHooks hooks;
    CNamingScript script(&hooks);
    CHelper helper;
    // The "?INDEX" entry adds its text as a second paragraph of the refusal.
    helper.m_hashInternalNamesToAvoid = { { "INDEX", "" }, { "?INDEX", "The home page lists it." } };
    TList list = ListOf({ "Aunts" }, 0);

    // "index" is refused with one message box; "Indexes" is then accepted in the same dialog.
    script.m_asEntries = QStringList{ "index", "Indexes" };
    QCOMPARE(CHelper::MovedTo(helper.DoRename(&list, nullptr)), 0);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText,
             QStringLiteral("<p>'index' is used internally within Kinloom. Please choose a different name.</p>"
                            "<p>The home page lists it.</p>"));

    // DoUpdate also checks reserved names: "INDEX" is refused, the cancel returns -1, and the name
    // stays "Indexes".
    script.m_asEntries = QStringList{ "INDEX", "!cancel" };
    QCOMPARE(helper.DoUpdate(&list, nullptr), qint64(-1));
    QCOMPARE(hooks.m_listShown.size(), 2);
    QCOMPARE(Names(list), QStringList{ "Indexes" });
}

void TestNamedItems::deleteItem()
{
    CFakeModalHooks hooks;
    CHelper helper;
    // "Cousins" is current and tagged.
    TList list = ListOf({ "Aunts", "Cousins" }, 1, 1);

    // Answering No deletes nothing, and the question defaults to No.
    hooks.Answer(QMessageBox::No);
    QCOMPARE(helper.DoDelete(&list, nullptr), -1);
    QCOMPARE(hooks.m_listShown.last().strText, QStringLiteral("Are you sure you want to delete the report 'Cousins'?"));
    QCOMPARE(hooks.m_listShown.last().strTitle, QStringLiteral("Delete Report"));
    QCOMPARE(hooks.m_listShown.last().eDefault, QMessageBox::No);

    // With a delete warning set, two questions are asked. Here the first gets Yes and the second
    // No, so nothing is deleted; the second question uses a warning icon.
    helper.m_strDeleteWarning = QStringLiteral("Its pages go too.");
    hooks.Answer(QMessageBox::Yes);
    hooks.Answer(QMessageBox::No);
    QCOMPARE(helper.DoDelete(&list, nullptr), -1);
    QCOMPARE(hooks.m_listShown.last().eIcon, QMessageBox::Warning);
    QCOMPARE(hooks.m_listShown.last().strText,
             QStringLiteral("<p>WARNING!</p><p>Its pages go too.</p><p>Are you sure you want to delete the report "
                            "'Cousins'?</p>"));
    QCOMPARE(list.Count(), 2);

    // Two Yes answers delete "Cousins" and return its index 1. Current moves to the new last item,
    // 0, and the tag is cleared with its item.
    hooks.Answer(QMessageBox::Yes);
    hooks.Answer(QMessageBox::Yes);
    QCOMPARE(helper.DoDelete(&list, nullptr), 1);
    QCOMPARE(Names(list), QStringList{ "Aunts" });
    QCOMPARE(list.m_nCurrent, 0);
    QCOMPARE(list.m_nTagged, -1);

    // With no current item, no question is shown and -1 is returned.
    list.m_nCurrent = -1;
    const int nShown = hooks.m_listShown.size();
    QCOMPARE(helper.DoDelete(&list, nullptr), -1);
    QCOMPARE(hooks.m_listShown.size(), nShown);
}

void TestNamedItems::buttonsFollowTheRow()
{
    // An unsorted control, so Up and Down buttons are created.
    CPlainCtrl ctrl(ECmnNamedItemsFlag::AddButton | ECmnNamedItemsFlag::DeleteButton | ECmnNamedItemsFlag::EditButton
                        | ECmnNamedItemsFlag::RenameButton | ECmnNamedItemsFlag::UpDownButtons
                        | ECmnNamedItemsFlag::TagButton,
                    -1);
    QVERIFY(ctrl.m_pUpButton && ctrl.m_pDownButton);
    // With an empty list, Down is off.
    QVERIFY(!ctrl.m_pDownButton->isEnabled());
    ctrl.Widget_AddName(QStringLiteral("a"), false);
    // true marks the row as tagged, which shows as "b*".
    ctrl.Widget_AddName(QStringLiteral("b"), true);
    // The explicit UpdateButtons call is needed because setting row -1 is not relied on to refresh
    // the buttons.
    ctrl.m_pListWidget->setCurrentRow(-1);
    ctrl.UpdateButtons();
    // No current row: the row buttons are off, but Down already leads somewhere.
    QVERIFY(!ctrl.m_pDeleteButton->isEnabled() && !ctrl.m_pRenameButton->isEnabled() && !ctrl.m_pEditButton->isEnabled());
    QVERIFY(!ctrl.m_pUpButton->isEnabled());
    QVERIFY(ctrl.m_pDownButton->isEnabled());
    QVERIFY(ctrl.m_pAddButton->isEnabled());
    QCOMPARE(ctrl.m_pTagButton->text(), QStringLiteral("Tag"));

    // Row 1 is the last row, so Up is on and Down is off; the row-change override refreshed the
    // buttons.
    ctrl.m_pListWidget->setCurrentRow(1);
    QVERIFY(ctrl.m_pDeleteButton->isEnabled() && ctrl.m_pUpButton->isEnabled() && !ctrl.m_pDownButton->isEnabled());
    QCOMPARE(Rows(ctrl), (QStringList{ "a", "b*" }));
    // The bare name is returned without the tag marker; an out-of-range row returns an empty
    // string.
    QCOMPARE(ctrl.Widget_DeleteRow(1), QStringLiteral("b"));
    QCOMPARE(ctrl.Widget_DeleteRow(5), QString());

    // The columns hold the buttons in their order.
    QCOMPARE(ctrl.m_listWidgets.indexOf(ctrl.m_pListWidget), 0);
    QVERIFY(ctrl.m_listWidgets.indexOf(ctrl.m_pAddButton) < ctrl.m_listWidgets.indexOf(ctrl.m_pDeleteButton));
    QVERIFY(ctrl.m_listWidgets.indexOf(ctrl.m_pEditButton) < ctrl.m_listWidgets.indexOf(ctrl.m_pRenameButton));
    QVERIFY(ctrl.m_listWidgets.indexOf(ctrl.m_pDownButton) < ctrl.m_listWidgets.indexOf(ctrl.m_pTagButton));
}

void TestNamedItems::sortedControl()
{
    CFakeModalHooks hooks;
    CNamingScript script(&hooks);
    QWidget parent;
    // The arguments are parent, singular, plural, name label, flags, limit and verbs.
    TCtrl ctrl(&parent, QStringLiteral("Report"), QStringLiteral("Reports"), QStringLiteral("Name"),
               s_allSorted | ECmnNamedItemsFlag::UpDownButtons, -1, CCmnNamedItemsListCtrlVerbs());
    // A sorted control creates no Up or Down button even when the flag asks for them.
    QVERIFY(!ctrl.m_pUpButton && !ctrl.m_pDownButton);
    ctrl.Load(ListOf({ "Aunts", "Cousins", "Uncles" }, 1, 1));
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Cousins*", "Uncles" }));
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 1);
    QCOMPARE(ctrl.m_pTagButton->text(), QStringLiteral("Untag"));

    // A rename that sorts elsewhere keeps the tag and the current row.
    script.m_asEntries = QStringList{ "Zz" };
    // The click runs the rename dialog. "Zz" sorts last, and both the tag marker and the current
    // row go with it.
    ctrl.m_pRenameButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Uncles", "Zz*" }));
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 2);
    QCOMPARE(ctrl.m_list.m_nCurrent, 2);
    // UserRole holds the bare name, without the "*" marker.
    QCOMPARE(ctrl.m_pListWidget->item(2)->data(Qt::UserRole).toString(), QStringLiteral("Zz"));
    QCOMPARE(script.m_listParents.last(), &parent);

    // An added item lands in its place and becomes current.
    script.m_asEntries = QStringList{ "Brothers" };
    // "Brothers" goes in at 1 and becomes current, and the tagged "Zz" shifts from 2 to 3.
    ctrl.m_pAddButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Brothers", "Uncles", "Zz*" }));
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 1);
    QCOMPARE(ctrl.m_list.m_nTagged, 3);

    // Cancelling changes nothing.
    script.m_asEntries = QStringList{ "!cancel" };
    ctrl.m_pEditButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Brothers", "Uncles", "Zz*" }));

    // Deleting the last row makes the new last row current; deleting the
    // only row leaves none and the row buttons off.
    ctrl.m_pListWidget->setCurrentRow(3);
    hooks.Answer(QMessageBox::Yes);
    // Deleting the tagged last row clears the tag and makes row 2 current.
    ctrl.m_pDeleteButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Brothers", "Uncles" }));
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 2);
    QCOMPARE(ctrl.m_list.m_nTagged, -1);
    ctrl.Load(ListOf({ "Aunts" }, 0));
    hooks.Answer(QMessageBox::Yes);
    // Deleting the only row leaves no current item, so the row buttons go off.
    ctrl.m_pDeleteButton->click();
    QCOMPARE(Rows(ctrl), QStringList());
    QCOMPARE(ctrl.m_list.m_nCurrent, -1);
    QVERIFY(!ctrl.m_pDeleteButton->isEnabled() && !ctrl.m_pEditButton->isEnabled());
}

void TestNamedItems::tagging()
{
    TCtrl ctrl(nullptr, QStringLiteral("Report"), QStringLiteral("Reports"), QStringLiteral("Name"), s_allSorted, -1,
               CCmnNamedItemsListCtrlVerbs());
    // "Aunts" is current and "Cousins" is tagged.
    ctrl.Load(ListOf({ "Aunts", "Cousins", "Uncles" }, 0, 1));
    // The button tags the current row and moves the tag off "Cousins". Clicking it again on the
    // tagged current row untags it.
    ctrl.m_pTagButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts*", "Cousins", "Uncles" }));
    QCOMPARE(ctrl.m_list.m_nTagged, 0);
    QCOMPARE(ctrl.m_pTagButton->text(), QStringLiteral("Untag"));
    ctrl.m_pTagButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Cousins", "Uncles" }));
    QCOMPARE(ctrl.m_list.m_nTagged, -1);
    QCOMPARE(ctrl.m_pTagButton->text(), QStringLiteral("Tag"));

    ctrl.m_pListWidget->setCurrentRow(2);
    ctrl.m_pTagButton->click();
    // With no current row, the click leaves the tag on "Uncles".
    ctrl.m_pListWidget->setCurrentRow(-1);
    ctrl.m_pTagButton->click();
    QCOMPARE(Rows(ctrl), (QStringList{ "Aunts", "Cousins", "Uncles*" }));
    QCOMPARE(ctrl.m_list.m_nTagged, 2);
    QCOMPARE(ctrl.m_list.m_nCurrent, -1);
}

void TestNamedItems::doubleClick_data()
{
    // Flags as an int and the expected dialog title; an empty title means no dialog opens.
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("title");

    QTest::newRow("neither edit nor rename") << int(ECmnNamedItemsFlag::AddButton) << "";
    QTest::newRow("rename") << int(ECmnNamedItemsFlag::RenameButton) << "Rename Report";
    QTest::newRow("edit") << int(ECmnNamedItemsFlag::EditButton) << "Edit Report";
    // With both buttons, a double-click opens the edit dialog.
    QTest::newRow("both: edit") << int(ECmnNamedItemsFlag::EditButton | ECmnNamedItemsFlag::RenameButton)
                                << "Edit Report";
}

void TestNamedItems::doubleClick()
{
    QFETCH(int, flags);
    QFETCH(QString, title);

    CFakeModalHooks hooks;
    CNamingScript script(&hooks);
    TCtrl ctrl(nullptr, QStringLiteral("Report"), QStringLiteral("Reports"), QStringLiteral("Name"),
               ECmnNamedItemsFlags(flags), -1, CCmnNamedItemsListCtrlVerbs());
    ctrl.Load(ListOf({ "Aunts", "Cousins" }, 0, 1));
    script.m_asEntries = QStringList{ "Zz" };
    // The signal is emitted directly, with no mouse event, on "Cousins", the tagged row.
    emit ctrl.m_pListWidget->itemDoubleClicked(ctrl.m_pListWidget->item(1));
    // Compares only the title part of the first recorded dialog.
    QCOMPARE(script.m_asSeen.isEmpty() ? QString() : script.m_asSeen.first().section(QLatin1Char('|'), 0, 0), title);
    // When a dialog runs, "Zz" replaces "Cousins" and keeps the tag marker.
    QCOMPARE(Rows(ctrl), title.isEmpty() ? QStringList({ "Aunts", "Cousins*" }) : QStringList({ "Aunts", "Zz*" }));
}

void TestNamedItems::loadAndLimit()
{
    // A limit of 2 items.
    TCtrl ctrl(nullptr, QStringLiteral("Report"), QStringLiteral("Reports"), QStringLiteral("Name"), s_allSorted, 2,
               CCmnNamedItemsListCtrlVerbs());
    TList list = ListOf({ "Aunts", "Cousins" });
    list.m_strDefaultItemName = QStringLiteral("Standard");
    // The loaded list has no current item, yet the control makes row 0 current. The default item
    // name carries over with the list.
    ctrl.Load(list);
    QCOMPARE(ctrl.m_list.m_nCurrent, 0);
    QCOMPARE(ctrl.m_pListWidget->currentRow(), 0);
    QCOMPARE(ctrl.m_list.m_strDefaultItemName, QStringLiteral("Standard"));
    // The list holds the limit of 2 items, so Add is off.
    QVERIFY(!ctrl.m_pAddButton->isEnabled());

    // Clicked all the same (by code), Add does nothing at the limit.
    CFakeModalHooks hooks;
    // Called directly, bypassing the disabled button. The hooks exist from the line above, so any
    // dialog would be recorded.
    ctrl.OnSlotClickedAdd();
    QVERIFY(hooks.m_listDialogs.isEmpty());
    // One item is under the limit, so Add turns back on.
    ctrl.Load(ListOf({ "Aunts" }));
    QVERIFY(ctrl.m_pAddButton->isEnabled());
}

void TestNamedItems::whatsThisKeys()
{
    // Keys are the help page, a colon, the prefix passed to SetWhatsThisCtrl and a fixed suffix.
    // The entries go into a shared table and stay there after this test.
    s_hashWhatsThisDefs.insert(QStringLiteral("CHost.html:ReportsListWidget"), QStringLiteral("The reports."));
    s_hashWhatsThisDefs.insert(QStringLiteral("CHost.html:ReportsToggleTag"), QStringLiteral("Marks one."));
    s_hashWhatsThisDefs.insert(QStringLiteral("CHost.html:ReportsMoveUpDown"), QStringLiteral("Moves one."));
    CCmnDialogEx host;
    host.m_strHelpPage = QStringLiteral("CHost.html");
    CPlainCtrl ctrl(ECmnNamedItemsFlag::AddButton | ECmnNamedItemsFlag::UpDownButtons | ECmnNamedItemsFlag::TagButton,
                    -1);
    ctrl.SetWhatsThisCtrl(&host, QStringLiteral("Reports"));
    QVERIFY(ctrl.m_pListWidget->whatsThis().contains(QLatin1String("The reports.")));
    QVERIFY(ctrl.m_pTagButton->whatsThis().contains(QLatin1String("Marks one.")));
    QVERIFY(ctrl.m_pUpButton->whatsThis().contains(QLatin1String("Moves one.")));
    // Up and Down share the MoveUpDown entry.
    QVERIFY(ctrl.m_pDownButton->whatsThis().contains(QLatin1String("Moves one.")));
    // Add has no entry, so its text stays empty.
    QVERIFY(ctrl.m_pAddButton->whatsThis().isEmpty());
}

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestNamedItems)
#include "tst_nameditems.moc"
