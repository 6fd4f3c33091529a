/*
 * Exercises the stack dialog, stack panel and stack tab with a small note element type, checking
 * that a list of element names drives a stacked set of per-element panels. CNoteElt supplies
 * cloning, panel creation and persistence, and CNotePanel binds an element's title and width to
 * two line edits through data exchange. Most tests fill a stack with the three defaults, copy it
 * into a dialog or hand it to a panel, then drive the widgets from the fake modal hook and check
 * the stack afterwards. The live-instance counter on CNoteElt lets the last test confirm that each
 * copy is deleted once.
 */
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnStackDialog.h"
#include "cmn/dialogs/CmnStackPanel.h"
#include "cmn/dialogs/CmnStackTab.h"
#include "cmn/dialogs/CmnTabDialog.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnDialogButtonBox.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnStackedWidget.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

namespace {

// A named record of a title and a width from 1 to 10, as a report or a
// style record would be.
class CNoteElt : public CCmnStackElt
{
public:
    // The base constructor takes only the name, so the key is set in the body. Every construction
    // raises the live count.
    CNoteElt(QString const& strName, QString const& strKey, int nWidth)
        : CCmnStackElt(strName), m_nWidth(nWidth)
    {
        m_strKey = strKey;
        ++s_nAlive;
    }
    // Used by Clone, so the copies made when one stack is copied into another also count as live.
    // The base copy carries the name, key and order; width and help page are copied here.
    CNoteElt(CNoteElt const& other) : CCmnStackElt(other), m_nWidth(other.m_nWidth), m_strHelpPage(other.m_strHelpPage)
    {
        ++s_nAlive;
    }
    ~CNoteElt() override { --s_nAlive; }

    CCmnStackElt* Clone() const override { return new CNoteElt(*this); }
    CCmnPanel* CreatePanel(QVBoxLayout* pLayout, QObject* pParent) override;
    // pDefault is cast without a check, so the caller must pass a default of the same element
    // type. Title and width are stored under the keys "title" and "width", each compared against
    // the default's value.
    void PersistExchange(CCmnPersistExchange const& px, CCmnStackElt const* pDefault) override
    {
        auto const* pNoteDefault = static_cast<CNoteElt const*>(pDefault);
        px.ExchangeString(QStringLiteral("title"), m_strName, pNoteDefault->m_strName);
        px.ExchangeInt(QStringLiteral("width"), m_nWidth, pNoteDefault->m_nWidth);
    }

    int m_nWidth;
    QString m_strHelpPage;
    // Number of CNoteElt objects alive right now. Both constructors raise it and the destructor
    // lowers it.
    static int s_nAlive;
};

int CNoteElt::s_nAlive = 0;

class CNotePanel : public CCmnPanel
{
public:
    // The panel keeps a raw pointer to its element and writes into it on save, so the element must
    // outlive the panel. The help page is copied once here, so later changes to the element's page
    // are not seen. Initial focus goes to the width box, not the title.
    CNotePanel(CNoteElt* pElt, QVBoxLayout* pLayout, QObject* pParent)
        : CCmnPanel(pLayout, pParent), m_pElt(pElt)
    {
        m_strHelpPage = pElt->m_strHelpPage;
        m_pTitle = new QLineEdit;
        m_pWidth = new QLineEdit;
        pLayout->addWidget(m_pTitle);
        pLayout->addWidget(m_pWidth);
        m_pInitialFocusWidget = m_pWidth;
        // With the help page "CNoteMarriages.html" this key matches the what's-this definition
        // inserted in initTestCase.
        SetWhatsThis(m_pTitle, QStringLiteral("Title"));
    }

    // Title comes before width, and the first failure returns at once. So when the title check
    // fails, the width is left unsaved. The width is read as an integer with bounds 1 and 10.
    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        if (!pDX->ExchangeLineEditText(m_pElt->m_strName, m_pTitle, ECmnDataExchangeFlag::Required,
                                       QStringLiteral("Title")))
            return false;
        if (!pDX->ExchangeLineEditInt(m_pElt->m_nWidth, m_pWidth, {}, 1, 1, 10, QStringLiteral("Width")))
            return false;
        return EndDataExchange(pDX);
    }

    CNoteElt* m_pElt;
    QLineEdit* m_pTitle;
    QLineEdit* m_pWidth;
};

CCmnPanel* CNoteElt::CreatePanel(QVBoxLayout* pLayout, QObject* pParent)
{
    return new CNotePanel(this, pLayout, pParent);
}

// Three elements with order Births, Marriages, Deaths and widths 1, 2, 3. The tests below compare
// against exactly these names and widths.
void FillDefaults(CCmnStack& stack)
{
    stack.Add(new CNoteElt(QStringLiteral("Births"), QStringLiteral("births"), 1));
    stack.Add(new CNoteElt(QStringLiteral("Marriages"), QStringLiteral("marriages"), 2));
    stack.Add(new CNoteElt(QStringLiteral("Deaths"), QStringLiteral("deaths"), 3));
}

QStringList Names(CCmnStack const& stack)
{
    QStringList list;
    for (CCmnStackElt const* pElt : stack.m_listElts)
        list << pElt->m_strName;
    return list;
}

QStringList ListTexts(QListWidget const* pList)
{
    QStringList list;
    for (int i = 0; i < pList->count(); ++i)
        list << pList->item(i)->text();
    return list;
}

// Maps the stacked widget's current page to the matching panel. QList::value gives null for an
// index out of range.
CNotePanel* PanelShown(CCmnStackPanel const* pStackPanel)
{
    const int nPage = pStackPanel->m_pStackedWidget->currentIndex();
    return static_cast<CNotePanel*>(pStackPanel->m_listPanels.value(nPage));
}

// Drags a row of the list elsewhere, as the user's drop does.
void MoveRow(QListWidget* pList, int nFrom, int nTo)
{
    QListWidgetItem* pItem = pList->takeItem(nFrom);
    pList->insertItem(nTo, pItem);
    // Making the moved item current again matches the state after a real drop, so the saved
    // current index follows the moved row.
    pList->setCurrentItem(pItem);
}

} // namespace

class TestDialogsStack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void dialogEditsReordersAndPersists();
    void failingElementBringsItsRowForward();
    void pagesFollowTheirNamesAfterASave();
    void helpAndFocusFollowThePageShown();
    void whatsThisOfElementPanels();
    void stackTabInATabDialog();
    void rejectedDialogLeavesTheHolderAlone();
    void dialogDeletesItsElements();
};

void TestDialogsStack::initTestCase()
{
    SetUpDialogsTest();
    // What's-this texts are looked up by help page and control key, joined with a colon.
    s_hashWhatsThisDefs.insert(QStringLiteral("CNoteMarriages.html:Title"), QStringLiteral("The title."));
}

void TestDialogsStack::init()
{
    // Runs before every test, so values persisted by one test cannot be loaded by another.
    QSettings().clear();
}

void TestDialogsStack::dialogEditsReordersAndPersists()
{
    CFakeModalHooks hooks;
    CCmnStack defaults;
    FillDefaults(defaults);
    CCmnStack holder;
    holder.CopyFrom(defaults);
    holder.m_bReorderable = true;

    CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
    dialog.m_stack.CopyFrom(holder);
    // A new element added by the caller takes the next place.
    auto* pAdded = new CNoteElt(QStringLiteral("Burials"), QStringLiteral("burials"), 4);
    dialog.m_stack.Add(pAdded);
    // Add gives the new element the next order number: three copied elements hold 0 to 2, so the
    // added one gets 3.
    QCOMPARE(pAdded->m_nOrder, 3);

    // The hook runs while the dialog is modal, which is the only time its panel and list widget
    // exist.
    hooks.m_fnDialog = [&](QDialog*) {
        auto* pPanel = static_cast<CCmnStackPanel*>(dialog.m_pPanel.data());
        QCOMPARE(ListTexts(pPanel->m_pListWidget),
                 (QStringList{ "Births", "Marriages", "Deaths", "Burials" }));
        QVERIFY(pPanel->m_pListWidget->dragEnabled());
        QCOMPARE(pPanel->m_pListWidget->dragDropMode(), QAbstractItemView::InternalMove);
        QCOMPARE(pPanel->m_pListWidget->currentRow(), 0);
        QCOMPARE(PanelShown(pPanel)->m_pTitle->text(), QStringLiteral("Births"));

        // Rename the third, then drag it to the top.
        pPanel->m_pListWidget->setCurrentRow(2);
        QCOMPARE(PanelShown(pPanel)->m_pTitle->text(), QStringLiteral("Deaths"));
        PanelShown(pPanel)->m_pTitle->setText(QStringLiteral("Deaths and burials"));
        PanelShown(pPanel)->m_pWidth->setText(QStringLiteral("9"));
        // The rename is made before the move, so the saved name must travel with its element to
        // row 0 and not stay at row 2.
        MoveRow(pPanel->m_pListWidget, 2, 0);
        dialog.m_pButtonBox->button(QDialogButtonBox::Ok)->click();
    };
    QCOMPARE(dialog.DoModal(), 1);
    // The saved stack follows the list order, its order numbers are renumbered 0 to 3, and the
    // current index is 0 because the moved row was made current.
    QCOMPARE(Names(dialog.m_stack), (QStringList{ "Deaths and burials", "Births", "Marriages", "Burials" }));
    for (int i = 0; i < dialog.m_stack.Count(); ++i)
        QCOMPARE(dialog.m_stack.At(i)->m_nOrder, i);
    QCOMPARE(dialog.m_stack.m_nCurrentIndex, 0);
    QCOMPARE(static_cast<CNoteElt*>(dialog.m_stack.At(0))->m_nWidth, 9);
    QVERIFY(!dialog.m_bAssignAccelerators);

    // The holder takes the dialog's stack and keeps it in the settings store.
    holder.Clear();
    holder.CopyFrom(dialog.m_stack);
    // true means save, under the settings group "notes", with each element compared against the
    // defaults.
    holder.PersistExchange(CCmnPersistExchange(true, QStringLiteral("notes")), defaults);

    CCmnStack reloaded;
    reloaded.CopyFrom(defaults);
    // Loading starts from a copy of the defaults, so stored values are applied only to elements
    // that have a default.
    reloaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("notes")), defaults);
    // The added element has no default, so only the three known ones come back.
    QCOMPARE(Names(reloaded), (QStringList{ "Deaths and burials", "Births", "Marriages" }));
    QCOMPARE(static_cast<CNoteElt*>(reloaded.At(0))->m_nWidth, 9);
}

void TestDialogsStack::failingElementBringsItsRowForward()
{
    CFakeModalHooks hooks;
    CCmnStackDialog dialog(QString(), nullptr);
    FillDefaults(dialog.m_stack);
    bool bOpenAfterOk = false;
    // The dialog is shown and activated so that the focus check below can see a real focus widget.
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPanel = static_cast<CCmnStackPanel*>(dialog.m_pPanel.data());
        pDialog->show();
        QVERIFY(QTest::qWaitForWindowActive(pDialog));
        pPanel->m_pListWidget->setCurrentRow(2);
        PanelShown(pPanel)->m_pWidth->setText(QStringLiteral("5"));
        pPanel->m_pListWidget->setCurrentRow(0);
        // Row 1's title is cleared without ever showing its page, so the check must reach panels
        // that are not on screen.
        static_cast<CNotePanel*>(pPanel->m_listPanels.at(1))->m_pTitle->clear();
        // Accept saves the rows in order. Row 0 passes, row 1 fails the Required title, and the
        // save stops there. The dialog stays open, row 1 is brought forward and the title box gets
        // focus. The width 5 typed on row 2 is therefore never saved.
        dialog.accept();
        bOpenAfterOk = pDialog->isVisible();
        QCOMPARE(pPanel->m_pListWidget->currentRow(), 1);
        QCOMPARE(PanelShown(pPanel), pPanel->m_listPanels.at(1));
        QCOMPARE(QApplication::focusWidget(), static_cast<CNotePanel*>(pPanel->m_listPanels.at(1))->m_pTitle);
        dialog.reject();
    };
    QCOMPARE(dialog.DoModal(), 0);
    QVERIFY(bOpenAfterOk);
    QCOMPARE(hooks.m_listShown.size(), 1);
    QCOMPARE(hooks.m_listShown.first().strText, QStringLiteral("<p>The 'Title' box must be filled in</p>"));
    // Rows before the failing one were saved; nothing after it.
    QCOMPARE(static_cast<CNoteElt*>(dialog.m_stack.At(2))->m_nWidth, 3);
}

void TestDialogsStack::pagesFollowTheirNamesAfterASave()
{
    CFakeModalHooks hooks;
    CCmnStack stack;
    FillDefaults(stack);
    stack.m_bReorderable = true;
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    // The panel is built directly on a host widget with no dialog. A load exchange (false) fills
    // the list and the pages from the stack.
    CCmnStackPanel panel(&stack, pLayout, &host);
    CCmnDataExchange load(false);
    QVERIFY(panel.DoDataExchange(&load));

    MoveRow(panel.m_pListWidget, 2, 0);
    CCmnDataExchange save(true);
    // A save after a drag reorders the stack itself. The loop then checks that each row's page
    // still edits the element now at that row.
    QVERIFY(panel.DoDataExchange(&save));
    QCOMPARE(Names(stack), (QStringList{ "Deaths", "Births", "Marriages" }));
    for (int i = 0; i < 3; ++i) {
        panel.m_pListWidget->setCurrentRow(i);
        QCOMPARE(PanelShown(&panel)->m_pElt, stack.At(i));
        QCOMPARE(PanelShown(&panel)->m_pTitle->text(), stack.At(i)->m_strName);
    }

    // A second save after the first keeps every record with its own panel.
    panel.m_pListWidget->setCurrentRow(0);
    PanelShown(&panel)->m_pWidth->setText(QStringLiteral("8"));
    // A second save after the reorder must still write each panel into its own element: width 8
    // goes to Deaths, and Births keeps width 1.
    QVERIFY(panel.DoDataExchange(&save));
    QCOMPARE(static_cast<CNoteElt*>(stack.At(0))->m_strName, QStringLiteral("Deaths"));
    QCOMPARE(static_cast<CNoteElt*>(stack.At(0))->m_nWidth, 8);
    QCOMPARE(static_cast<CNoteElt*>(stack.At(1))->m_nWidth, 1);
}

void TestDialogsStack::helpAndFocusFollowThePageShown()
{
    CFakeModalHooks hooks;
    CCmnStack stack;
    FillDefaults(stack);
    static_cast<CNoteElt*>(stack.At(1))->m_strHelpPage = QStringLiteral("CNoteMarriages.html");
    QWidget host;
    auto* pLayout = new QVBoxLayout(&host);
    CCmnStackPanel panel(&stack, pLayout, &host);
    // Help follows the page shown: row 0 (Births) has no help page, row 1 (Marriages) has one.
    QVERIFY(!panel.HasHelp());
    panel.m_pListWidget->setCurrentRow(1);
    QVERIFY(panel.HasHelp());
    // The fake hooks record the URL that would be opened; it must be the one CmnHelpPageUrl builds
    // for the shown element's page.
    panel.InvokeHelp(nullptr);
    QCOMPARE(hooks.m_listOpened, QList<QUrl>{ QUrl(CmnHelpPageUrl(nullptr, QStringLiteral("CNoteMarriages.html"))) });
    // Showing a page places that page's initial focus.
    QVERIFY(panel.m_listPanels.at(1)->m_bInitialFocusPlaced);
    QVERIFY(!panel.m_listPanels.at(2)->m_bInitialFocusPlaced);
    panel.m_pListWidget->setCurrentRow(2);
    QVERIFY(panel.m_listPanels.at(2)->m_bInitialFocusPlaced);
    QVERIFY(!panel.HasHelp());
}

void TestDialogsStack::whatsThisOfElementPanels()
{
    CFakeModalHooks hooks;
    CCmnStack plain;
    FillDefaults(plain);
    QWidget host;
    // None of the elements has a help page, so none of the what's-this keys finds a text.
    CCmnStackPanel plainPanel(&plain, new QVBoxLayout(&host), &host);
    QVERIFY(!plainPanel.IsAnyWhatsThisSet());

    CCmnStack helped;
    FillDefaults(helped);
    static_cast<CNoteElt*>(helped.At(1))->m_strHelpPage = QStringLiteral("CNoteMarriages.html");
    CCmnStackDialog dialog(QStringLiteral("CReportsDialog.html"), nullptr);
    dialog.m_stack.CopyFrom(helped);
    // No hook is set, so DoModal only builds the controls and returns.
    dialog.DoModal();
    // A what's-this text found on an element panel turns on the dialog's context help button,
    // while the outer panel keeps the dialog's own help page.
    QVERIFY(dialog.m_pPanel->IsAnyWhatsThisSet());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QCOMPARE(dialog.m_pPanel->m_strHelpPage, QStringLiteral("CReportsDialog.html"));
}

void TestDialogsStack::stackTabInATabDialog()
{
    CFakeModalHooks hooks;
    CCmnStack stack;
    FillDefaults(stack);
    CCmnTabDialog dialog(nullptr);
    auto* pTab = new CCmnStackTab(&stack, nullptr);
    dialog.AddTab(pTab, QStringLiteral("Notes"));
    hooks.m_fnDialog = [&](QDialog*) {
        auto* pPanel = static_cast<CCmnStackPanel*>(pTab->m_pPanel.data());
        QVERIFY(pPanel);
        QCOMPARE(ListTexts(pPanel->m_pListWidget), (QStringList{ "Births", "Marriages", "Deaths" }));
        // Not reorderable: the names cannot be dragged.
        QVERIFY(!(pPanel->m_pListWidget->item(0)->flags() & Qt::ItemIsDragEnabled));
        pPanel->m_pListWidget->setCurrentRow(1);
        PanelShown(pPanel)->m_pWidth->setText(QStringLiteral("6"));
        dialog.accept();
    };
    // The tab works on the stack it was given and not on a copy, so accepting changes that stack
    // directly, including its current index.
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(static_cast<CNoteElt*>(stack.At(1))->m_nWidth, 6);
    QCOMPARE(stack.m_nCurrentIndex, 1);
    QVERIFY(!pTab->m_bAssignAccelerators);
}

void TestDialogsStack::rejectedDialogLeavesTheHolderAlone()
{
    CFakeModalHooks hooks;
    CCmnStack holder;
    FillDefaults(holder);
    {
        // The dialog lives in an inner scope, so it is destroyed before the holder is checked.
        CCmnStackDialog dialog(QString(), nullptr);
        dialog.m_stack.CopyFrom(holder);
        hooks.m_fnDialog = [&](QDialog*) {
            auto* pPanel = static_cast<CCmnStackPanel*>(dialog.m_pPanel.data());
            PanelShown(pPanel)->m_pTitle->setText(QStringLiteral("Changed"));
            dialog.reject();
        };
        QCOMPARE(dialog.DoModal(), 0);
    }
    // The dialog edits its own copy, so rejecting leaves the holder's names untouched.
    QCOMPARE(Names(holder), (QStringList{ "Births", "Marriages", "Deaths" }));
}

void TestDialogsStack::dialogDeletesItsElements()
{
    CFakeModalHooks hooks;
    const int nBefore = CNoteElt::s_nAlive;
    {
        CCmnStack holder;
        FillDefaults(holder);
        {
            CCmnStackDialog dialog(QString(), nullptr);
            dialog.m_stack.CopyFrom(holder);
            // Three elements in the holder plus three clones in the dialog.
            QCOMPARE(CNoteElt::s_nAlive, nBefore + 6);
            dialog.DoModal();
        }
        // The dialog's copies went with it, once each; the holder's stay.
        QCOMPARE(CNoteElt::s_nAlive, nBefore + 3);
        holder.Clear();
        QCOMPARE(holder.Count(), 0);
        QCOMPARE(CNoteElt::s_nAlive, nBefore);
        // This element is never removed by hand; the holder's destructor at scope end must delete
        // it for the count to return to nBefore.
        holder.Add(new CNoteElt(QStringLiteral("Census"), QStringLiteral("census"), 1));
    }
    QCOMPARE(CNoteElt::s_nAlive, nBefore);
}

QTEST_MAIN(TestDialogsStack)
#include "tst_dialogsstack.moc"
