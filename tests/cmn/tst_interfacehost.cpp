/*
 * Checks CCmnInterfaceHostWidget, which lists named components, each served by an interface the
 * host asks for by name during CreateWidgets. It shows the active interface's content in a stack
 * alongside a selector, cells and app menu items. CTestInterface writes each call it receives into
 * the host's log, prefixed with its name, and CTestHost records creation requests and activations
 * into the same list. Tests can therefore assert the exact order of calls through TakeLog. Each
 * case adds components, may set m_fnPrepare to give interfaces cells or menu groups, and calls
 * CreateWidgets before activating, enabling or forwarding.
 */
#include "cmn/dialogs/CmnComponentSettings.h"
#include "cmn/dialogs/CmnComponentStickyState.h"
#include "cmn/extras/CmnInterfaceHostWidget.h"
#include "cmn/printing/CmnPrintParams.h"
#include "cmn/widgets/CmnComboBox.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QtTest>

namespace {

// An interface serving the components it is told of, recording every call.
class CTestInterface : public CCmnInterface
{
public:
    // The log belongs to the caller and is not deleted here, while the content label is owned by
    // the interface and deleted with it.
    CTestInterface(QSharedPointer<QObject> const& pContext, QString const& strName, QStringList const& asComponents,
                   QStringList* pLog)
        : CCmnInterface(pContext, strName), m_asComponents(asComponents), m_pLog(pLog),
          m_pContent(new QLabel(strName))
    {
    }
    ~CTestInterface() override { delete m_pContent; }

    // Entries read name.call, for example charts.visible 1.
    void Log(QString const& strCall) { m_pLog->append(m_strName + QLatin1Char('.') + strCall); }

    void Interface_PostConstructionInitialization() override { Log(QStringLiteral("init")); }
    QWidget* Interface_ContentWidget() const override { return m_pContent; }
    QList<CCmnComponentWidgetCell> Interface_ClientWidgetCells() const override { return m_listCells; }
    QList<CCmnComponentAppMenuItemGroup> Interface_AppMenuItemGroups() const override { return m_listGroups; }
    void Interface_UpdateWidgets() override { Log(QStringLiteral("update")); }
    void Interface_TakeNoteOfPreferenceSettings() override { Log(QStringLiteral("preferences")); }
    bool Interface_IsSupportedComponent(QString const& strName) const override
    {
        return m_asComponents.contains(strName);
    }
    // Logs before delegating, so the entry appears even when the base class refuses the component.
    bool Interface_SetActiveComponent(QString const& strName, QString const& strTitle) override
    {
        Log(QStringLiteral("activate %1 '%2'").arg(strName, strTitle));
        return CCmnInterface::Interface_SetActiveComponent(strName, strTitle);
    }
    void Interface_SetPrintParams(QSharedPointer<CCmnPrintParams> const& pParams) override
    {
        Log(QStringLiteral("print params ") + pParams->m_strPrinterName);
    }
    void Interface_AddComponentSettings(QSharedPointer<CCmnComponentSettings> const& pSettings) override
    {
        Log(QStringLiteral("settings ") + pSettings->objectName());
    }
    // Both of these overrides log and then call the base implementation, so its own handling still
    // runs.
    void Interface_SetEnabled(bool bEnabled) override
    {
        Log(QStringLiteral("enabled %1").arg(bEnabled));
        CCmnInterface::Interface_SetEnabled(bEnabled);
    }
    void Interface_SetVisible(bool bVisible) override
    {
        Log(QStringLiteral("visible %1").arg(bVisible));
        CCmnInterface::Interface_SetVisible(bVisible);
    }

    QStringList m_asComponents;
    QStringList* m_pLog;
    QLabel* m_pContent;
    // Cells and menu groups start empty; tests fill them through the host's m_fnPrepare before the
    // host reads them.
    QList<CCmnComponentWidgetCell> m_listCells;
    QList<CCmnComponentAppMenuItemGroup> m_listGroups;
};

// A host that makes "charts" (pedigree and fan) and "lists" (names) and
// fails to make "broken".
class CTestHost : public CCmnInterfaceHostWidget
{
public:
    // Each host gets its own fresh context object and no parent widget.
    CTestHost() : CCmnInterfaceHostWidget(QSharedPointer<QObject>::create(), nullptr) {}

    // The parent passed for each interface is recorded so tests can check where content widgets
    // are placed.
    QSharedPointer<CCmnInterface> HostWidgetCallback_CreateInterface(QSharedPointer<QObject> const& pContext,
                                                                     QString const& strName, QWidget* pParent) override
    {
        m_asLog.append(QStringLiteral("create ") + strName);
        m_listParents.append(pParent);
        // A null result marks a failed creation; the host asks again for the next component naming
        // the same interface, as failedInterfaces shows.
        if (strName == QLatin1String("broken"))
            return QSharedPointer<CCmnInterface>();
        // "charts" serves pedigree and fan; any other name serves only names.
        const QStringList asComponents = strName == QLatin1String("charts") ? QStringList{ "pedigree", "fan" }
                                                                            : QStringList{ "names" };
        auto pInterface = QSharedPointer<CTestInterface>::create(pContext, strName, asComponents, &m_asLog);
        // Runs before the pointer is returned, so cells and menu groups are in place when the host
        // reads them.
        if (m_fnPrepare)
            m_fnPrepare(pInterface.data());
        return pInterface;
    }
    void HostWidgetCallback_OnComponentActivated(QString const& strInterface, QString const& strComponent) override
    {
        m_asLog.append(QStringLiteral("activated %1/%2").arg(strInterface, strComponent));
    }

    CTestInterface* Interface(QString const& strName) const
    {
        // Every interface this host creates is a CTestInterface, so the downcast holds; a name
        // with no interface gives null.
        return static_cast<CTestInterface*>(FindInterface(strName).data());
    }

    // Returns the log so far and leaves it empty, so each assertion sees only the calls made since
    // the previous one.
    QStringList TakeLog() { return std::exchange(m_asLog, QStringList()); }

    QStringList m_asLog;
    QList<QWidget*> m_listParents;
    std::function<void(CTestInterface*)> m_fnPrepare;
};

QStringList MenuTexts(QMenu const& menu)
{
    QStringList asTexts;
    for (QAction* pAction : menu.actions())
        asTexts.append(pAction->isSeparator() ? QStringLiteral("-") : pAction->text());
    return asTexts;
}

CCmnMenuItem Item(QAction* pAction)
{
    // Only the action is set; every other field keeps its default.
    CCmnMenuItem item;
    item.m_pAction = pAction;
    return item;
}

} // namespace

class TestInterfaceHost : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void singleComponentHasNoSelector();
    void componentsShareTheirInterface();
    void cellsFollowTheComponent();
    void menusFollowTheComponent();
    void currentComponent();
    void enabling();
    void failedInterfaces();
    void forwarders();
};

void TestInterfaceHost::defaults()
{
    // The base interface has no content, cells or menu groups and accepts no component, so its
    // active name stays empty.
    CCmnInterface plain(QSharedPointer<QObject>(), QStringLiteral("plain"));
    QVERIFY(!plain.Interface_ContentWidget());
    QVERIFY(plain.Interface_ClientWidgetCells().isEmpty() && plain.Interface_AppMenuItemGroups().isEmpty());
    QVERIFY(!plain.Interface_SetActiveComponent(QStringLiteral("names"), QStringLiteral("Names")));
    QCOMPARE(plain.m_strActiveComponentName, QString());

    // The log list is created by this test and deleted at the end, since the interface does not
    // own it.
    CTestInterface lists(QSharedPointer<QObject>(), QStringLiteral("lists"), { "names" }, new QStringList);
    QVERIFY(lists.Interface_SetActiveComponent(QStringLiteral("names"), QStringLiteral("Names")));
    // Clearing empties the active name but keeps the last title.
    lists.Interface_ClearActiveComponent();
    QCOMPARE(lists.m_strActiveComponentName, QString());
    QCOMPARE(lists.m_strActiveComponentTitle, QStringLiteral("Names"));
    delete lists.m_pLog;

    CCmnComponentWidgetCell cell;
    cell.m_setComponentNames = { "fan" };
    // A "*" query matches any cell, names compare case-sensitively, and a "*" among a group's own
    // names matches any query.
    QVERIFY(cell.MatchesComponentName(QStringLiteral("fan")) && cell.MatchesComponentName(QStringLiteral("*")));
    QVERIFY(!cell.MatchesComponentName(QStringLiteral("Fan")));
    CCmnComponentAppMenuItemGroup group({ "*" }, QStringLiteral("View"), {});
    QVERIFY(group.MatchesComponentName(QStringLiteral("anything")));
}

void TestInterfaceHost::singleComponentHasNoSelector()
{
    CTestHost host;
    QLabel* pItem = new QLabel(QStringLiteral("Zoom"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    // With one component no selector is made; the items passed in still go into a container widget
    // on the host.
    host.CreateWidgets({ pItem });
    QVERIFY(!host.m_pSelector);
    QCOMPARE(pItem->parentWidget()->parentWidget(), &host);
    QVERIFY(host.findChildren<QComboBox*>().isEmpty());
    // Interfaces are created as children of the stack, and until a component is activated the
    // stack shows its placeholder.
    QCOMPARE(host.m_listParents, QList<QWidget*>{ host.m_pStack });
    QCOMPARE(host.m_pStack->currentWidget(), host.m_pPlaceholder);
}

void TestInterfaceHost::componentsShareTheirInterface()
{
    CTestHost host;
    host.AddComponent(QStringLiteral("Pedigree"), QStringLiteral("charts"), QStringLiteral("pedigree"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    host.AddComponent(QStringLiteral("Fan chart"), QStringLiteral("charts"), QStringLiteral("fan"));
    host.CreateWidgets({});
    // Each interface is created once, in order of first mention, and initialised straight after;
    // charts serves both Pedigree and Fan chart.
    QCOMPARE(host.TakeLog(), (QStringList{ "create charts", "charts.init", "create lists", "lists.init" }));
    // The selector lists all three components in the order added and stays disabled until
    // SetEnabled(true).
    QVERIFY(host.m_pSelector && !host.m_pSelector->isEnabled());
    QCOMPARE(host.m_pSelector->count(), 3);
    QCOMPARE(host.m_pSelector->itemText(2), QStringLiteral("Fan chart"));
    QCOMPARE(host.m_pSelector->toolTip(), QStringLiteral("Select the type of form shown"));
    QCOMPARE(host.m_pSelector->maxVisibleItems(), 20);

    // ActivateComponent returns the component's selector index; an interface is made visible only
    // when it becomes the active one.
    QCOMPARE(host.ActivateComponent(QStringLiteral("fan")), 2);
    QCOMPARE(host.TakeLog(), (QStringList{ "charts.activate fan 'Fan chart'", "charts.visible 1",
                                           "activated charts/fan" }));
    QCOMPARE(host.m_pStack->currentWidget(), host.Interface(QStringLiteral("charts"))->m_pContent);
    QCOMPARE(host.ActivateComponent(QStringLiteral("pedigree")), 0);
    // Switching within the same interface makes no visibility call.
    QCOMPARE(host.TakeLog(), (QStringList{ "charts.activate pedigree 'Pedigree'", "activated charts/pedigree" }));
    QCOMPARE(host.ActivateComponent(QStringLiteral("names")), 1);
    // Changing interface hides the old one before showing the new one.
    QCOMPARE(host.TakeLog(), (QStringList{ "lists.activate names 'Names'", "charts.visible 0", "lists.visible 1",
                                           "activated lists/names" }));
    // The interface left keeps its own active component.
    QCOMPARE(host.Interface(QStringLiteral("charts"))->m_strActiveComponentName, QStringLiteral("pedigree"));
    // An unknown component gives -1, makes no calls and leaves the active interface unchanged.
    QCOMPARE(host.ActivateComponent(QStringLiteral("unknown")), -1);
    QVERIFY(host.TakeLog().isEmpty());
    QCOMPARE(host.m_strActiveInterfaceName, QStringLiteral("lists"));

    // Clearing empties the host's active interface and also the active component of charts, which
    // was no longer active; UpdateWidgets then reaches no interface.
    host.ClearActiveComponent();
    QCOMPARE(host.m_strActiveInterfaceName, QString());
    QCOMPARE(host.Interface(QStringLiteral("charts"))->m_strActiveComponentName, QString());
    host.UpdateWidgets();
    QVERIFY(host.TakeLog().isEmpty());
}

void TestInterfaceHost::cellsFollowTheComponent()
{
    CTestHost host;
    QLabel* pAnyChart = new QLabel(QStringLiteral("generations"));
    QLabel* pFanOnly = new QLabel(QStringLiteral("angle"));
    QLabel* pNamesTrailing = new QLabel(QStringLiteral("filter"));
    // Cells are given as { component names, widget, trailing }.
    host.m_fnPrepare = [&](CTestInterface* pInterface) {
        if (pInterface->m_strName == QLatin1String("charts"))
            pInterface->m_listCells = { { { "*" }, pAnyChart, false }, { { "fan" }, pFanOnly, true } };
        else
            pInterface->m_listCells = { { { "*" }, pNamesTrailing, true } };
    };
    QLabel* pItem = new QLabel(QStringLiteral("item"));
    host.AddComponent(QStringLiteral("Pedigree"), QStringLiteral("charts"), QStringLiteral("pedigree"));
    host.AddComponent(QStringLiteral("Fan chart"), QStringLiteral("charts"), QStringLiteral("fan"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    host.CreateWidgets({ pItem });

    // The selector and the items lead; cells follow, the trailing ones after
    // the stretch.
    auto* pTopBar = static_cast<QBoxLayout*>(host.layout()->itemAt(0)->layout());
    // The selector's container, which also holds the items, comes first, then the cells not marked
    // trailing, a stretch, and the trailing cells, in interface creation order.
    QCOMPARE(pTopBar->itemAt(0)->widget(), host.m_pSelector->parentWidget());
    QCOMPARE(pItem->parentWidget(), host.m_pSelector->parentWidget());
    QCOMPARE(pTopBar->itemAt(1)->widget(), pAnyChart);
    QVERIFY(pTopBar->itemAt(2)->spacerItem());
    QCOMPARE(pTopBar->itemAt(3)->widget(), pFanOnly);
    QCOMPARE(pTopBar->itemAt(4)->widget(), pNamesTrailing);
    // Every cell starts hidden until a component of its interface is active.
    QVERIFY(pAnyChart->isHidden() && pFanOnly->isHidden() && pNamesTrailing->isHidden());

    host.ActivateComponent(QStringLiteral("pedigree"));
    // A cell shows only while its interface is active and one of its names matches the active
    // component, with "*" matching any.
    QVERIFY(!pAnyChart->isHidden() && pFanOnly->isHidden() && pNamesTrailing->isHidden());
    host.ActivateComponent(QStringLiteral("fan"));
    QVERIFY(!pAnyChart->isHidden() && !pFanOnly->isHidden() && pNamesTrailing->isHidden());
    host.ActivateComponent(QStringLiteral("names"));
    QVERIFY(pAnyChart->isHidden() && pFanOnly->isHidden() && !pNamesTrailing->isHidden());
}

void TestInterfaceHost::menusFollowTheComponent()
{
    QObject owner;
    QAction* pZoom = new QAction(QStringLiteral("Zoom"), &owner);
    QAction* pRotate = new QAction(QStringLiteral("Rotate"), &owner);
    QAction* pSort = new QAction(QStringLiteral("Sort"), &owner);
    QAction* pStray = new QAction(QStringLiteral("Stray"), &owner);
    QAction* pRefresh = new QAction(QStringLiteral("Refresh"), &owner);
    QMenu view, tools;
    CTestHost host;
    host.m_fnPrepare = [&](CTestInterface* pInterface) {
        if (pInterface->m_strName == QLatin1String("charts"))
            pInterface->m_listGroups = { CCmnComponentAppMenuItemGroup({ "*" }, QStringLiteral("View"), { Item(pZoom) }),
                                         CCmnComponentAppMenuItemGroup({ "fan" }, QStringLiteral("View"),
                                                                       { Item(pRotate) }),
                                         CCmnComponentAppMenuItemGroup({ "*" }, QStringLiteral("Window"),
                                                                       { Item(pStray) }) };
        else
            pInterface->m_listGroups = { CCmnComponentAppMenuItemGroup({ "names" }, QStringLiteral("Tools"),
                                                                       { Item(pSort) }) };
    };
    host.AddComponent(QStringLiteral("Pedigree"), QStringLiteral("charts"), QStringLiteral("pedigree"));
    host.AddComponent(QStringLiteral("Fan chart"), QStringLiteral("charts"), QStringLiteral("fan"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    // Menus are given by name along with the app's own items; Window is not listed, so the Stray
    // group reaches neither View nor Tools.
    host.SetAppMenus({ { "View", &view }, { "Tools", &tools }, { "Help", nullptr } },
                     { { "View", { Item(pRefresh) } } });
    host.CreateWidgets({});

    host.ActivateComponent(QStringLiteral("fan"));
    // Matching groups fill the named menu in list order, each followed by a separator, and the
    // menu's own items come last; a menu with no match and no own items stays empty.
    QCOMPARE(MenuTexts(view), (QStringList{ "Zoom", "-", "Rotate", "-", "Refresh" }));
    QCOMPARE(MenuTexts(tools), QStringList());
    host.ActivateComponent(QStringLiteral("names"));
    // Moving to another interface removes the earlier groups, leaving only the app's own items.
    QCOMPARE(MenuTexts(view), QStringList{ "Refresh" });
    QCOMPARE(MenuTexts(tools), QStringList{ "Sort" });

    // Disabling gives every managed menu back its own items.
    host.SetEnabled(true);
    // Menus were filled above before the host was enabled, so activation fills them either way.
    host.ActivateComponent(QStringLiteral("pedigree"));
    QCOMPARE(MenuTexts(view), (QStringList{ "Zoom", "-", "Refresh" }));
    host.SetEnabled(false);
    QCOMPARE(MenuTexts(view), QStringList{ "Refresh" });
    QCOMPARE(MenuTexts(tools), QStringList());
}

void TestInterfaceHost::currentComponent()
{
    CTestHost host;
    host.AddComponent(QStringLiteral("Pedigree"), QStringLiteral("charts"), QStringLiteral("pedigree"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    host.CreateWidgets({});
    host.SetEnabled(true);
    host.TakeLog();

    // The second argument picks the first component when the name is unknown, and the third forces
    // a repeat activation, as the calls below show.
    host.SetCurrentComponent(QStringLiteral("names"), false, false);
    QCOMPARE(host.m_pSelector->currentIndex(), 1);
    // The selector moved by the host does not activate a second time.
    QCOMPARE(host.TakeLog().filter(QStringLiteral("activated")), QStringList{ "activated lists/names" });

    // Naming the component that is already current does nothing unless the third argument is true.
    host.SetCurrentComponent(QStringLiteral("names"), false, false);
    QVERIFY(host.TakeLog().isEmpty());
    host.SetCurrentComponent(QStringLiteral("names"), false, true);
    QCOMPARE(host.TakeLog().filter(QStringLiteral("activated")), QStringList{ "activated lists/names" });

    // An unknown name without the fallback changes nothing; with it, the first component is
    // activated and selected.
    host.SetCurrentComponent(QStringLiteral("unknown"), false, false);
    QVERIFY(host.TakeLog().filter(QStringLiteral("activated")).isEmpty());
    QCOMPARE(host.m_pSelector->currentIndex(), 1);
    host.SetCurrentComponent(QStringLiteral("unknown"), true, false);
    QCOMPARE(host.TakeLog().filter(QStringLiteral("activated")), QStringList{ "activated charts/pedigree" });
    QCOMPARE(host.m_pSelector->currentIndex(), 0);

    // The user's choice in the selector activates.
    host.m_pSelector->setCurrentIndex(1);
    QCOMPARE(host.TakeLog().filter(QStringLiteral("activated")), QStringList{ "activated lists/names" });
    // Indexes outside the selector's range are ignored.
    host.Slot_currentIndexChanged_ComboBox_ComponentSelector(7);
    host.Slot_currentIndexChanged_ComboBox_ComponentSelector(-1);
    QVERIFY(host.TakeLog().isEmpty());
    host.UpdateWidgets();
    // UpdateWidgets reaches only the active interface.
    QCOMPARE(host.TakeLog(), QStringList{ "lists.update" });
}

void TestInterfaceHost::enabling()
{
    CTestHost host;
    QLabel* pCell = new QLabel(QStringLiteral("cell"));
    host.m_fnPrepare = [&](CTestInterface* pInterface) {
        if (pInterface->m_strName == QLatin1String("lists"))
            pInterface->m_listCells = { { { "*" }, pCell, false } };
    };
    host.AddComponent(QStringLiteral("Pedigree"), QStringLiteral("charts"), QStringLiteral("pedigree"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    host.CreateWidgets({});
    host.TakeLog();

    // SetEnabled reports whether the state changed; the host starts disabled, so the first call
    // with false returns false.
    QVERIFY(!host.SetEnabled(false));
    QVERIFY(host.SetEnabled(true));
    QVERIFY(!host.SetEnabled(true));
    QVERIFY(host.m_pSelector->isEnabled());
    // Enabling passes on to every interface in creation order and enables the selector.
    QCOMPARE(host.TakeLog(), (QStringList{ "charts.enabled 1", "lists.enabled 1" }));

    host.SetCurrentComponent(QStringLiteral("names"), false, false);
    QVERIFY(!pCell->isHidden());
    host.TakeLog();
    QVERIFY(host.SetEnabled(false));
    QVERIFY(pCell->isHidden());
    QVERIFY(!host.m_pSelector->isEnabled() && !host.m_pStack->isEnabled());
    QCOMPARE(host.m_pStack->currentWidget(), host.m_pPlaceholder);
    // Disabling hides cells, disables the selector and stack, and returns the stack to its
    // placeholder; the active interface is hidden only after every interface has been disabled.
    QCOMPARE(host.TakeLog(), (QStringList{ "charts.enabled 0", "lists.enabled 0", "lists.visible 0" }));
}

void TestInterfaceHost::failedInterfaces()
{
    CTestHost host;
    host.AddComponent(QStringLiteral("One"), QStringLiteral("broken"), QStringLiteral("one"));
    host.AddComponent(QStringLiteral("Two"), QStringLiteral("broken"), QStringLiteral("two"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    host.CreateWidgets({});
    // A failed creation is not remembered, so broken is asked for once per component and never
    // initialised.
    QCOMPARE(host.TakeLog(), (QStringList{ "create broken", "create broken", "create lists", "lists.init" }));
    QVERIFY(!host.FindInterface(QStringLiteral("broken")));
    // Components of a failed interface cannot be activated.
    QCOMPARE(host.ActivateComponent(QStringLiteral("two")), -1);
    host.SetCurrentComponent(QStringLiteral("two"), true, false);
    // The fallback is the first component, which cannot be shown either.
    QCOMPARE(host.m_strActiveInterfaceName, QString());
    // The stack holds only the placeholder and the lists content; failed interfaces add no page.
    QCOMPARE(host.m_pStack->count(), 2);
}

void TestInterfaceHost::forwarders()
{
    CTestHost host;
    host.AddComponent(QStringLiteral("Pedigree"), QStringLiteral("charts"), QStringLiteral("pedigree"));
    host.AddComponent(QStringLiteral("Names"), QStringLiteral("lists"), QStringLiteral("names"));
    host.CreateWidgets({});
    host.TakeLog();

    auto pParams = QSharedPointer<CCmnPrintParams>::create();
    pParams->m_strPrinterName = QStringLiteral("Office");
    // Print parameters, settings and preference notes go to every interface in creation order.
    host.SetPrintParams(pParams);
    auto pSettings = QSharedPointer<CCmnComponentSettings>::create();
    pSettings->setObjectName(QStringLiteral("zoom"));
    host.AddComponentSettings(pSettings);
    host.TakeNoteOfPreferenceSettings();
    // Themes, sticky states and discarding settings make no call that the test interface logs.
    host.SetThemes(QSharedPointer<CCmnThemes>());
    host.DiscardComponentStickyStates();
    host.AddComponentStickyState(QSharedPointer<CCmnComponentStickyState>::create());
    host.DiscardComponentSettings();
    QCOMPARE(host.TakeLog(), (QStringList{ "charts.print params Office", "lists.print params Office",
                                           "charts.settings zoom", "lists.settings zoom", "charts.preferences",
                                           "lists.preferences" }));
    // None of these calls leaves the host's slots blocked.
    QVERIFY(!host.AreSlotsBlocked());
}

// Widgets are created here, so this test needs the application object that QTEST_MAIN sets up.
QTEST_MAIN(TestInterfaceHost)
#include "tst_interfacehost.moc"
