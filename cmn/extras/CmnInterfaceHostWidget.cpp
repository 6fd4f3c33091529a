/*
 * Hosts several components behind the interfaces that serve them. AddComponent and SetAppMenus
 * come first. CreateWidgets then creates one interface per distinct interface name, putting its
 * content widget into the stack and its cells and menu groups into lists kept at the same
 * positions as m_listInterfaces. ActivateComponent is the one path that switches: it asks the
 * serving interface to accept the component, shows only that interface's matching cells, rebuilds
 * every managed menu and brings its content forward. SetCurrentComponent and the selector both go
 * through it, while the remaining methods broadcast settings to every interface with slots
 * blocked.
 */
#include "cmn/extras/CmnInterfaceHostWidget.h"

#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnComboBox.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>

CCmnInterfaceHostWidget::CCmnInterfaceHostWidget(QSharedPointer<QObject> const& pContext, QWidget* pParent)
    : CCmnWidget(pParent), m_pContext(pContext)
{
}

QSharedPointer<CCmnInterface> CCmnInterfaceHostWidget::HostWidgetCallback_CreateInterface(
    QSharedPointer<QObject> const&, QString const&, QWidget*)
{
    return QSharedPointer<CCmnInterface>();
}

void CCmnInterfaceHostWidget::HostWidgetCallback_OnComponentActivated(QString const&, QString const&)
{
}

void CCmnInterfaceHostWidget::AddComponent(QString const& strTitle, QString const& strInterfaceName,
                                           QString const& strComponentName)
{
    // -1 marks the interface as unknown until CreateWidgets fills it in. A component still at -1
    // cannot be activated.
    m_listComponents.append(qMakePair(CComponent{ strTitle, strInterfaceName, strComponentName }, -1));
}

void CCmnInterfaceHostWidget::SetAppMenus(QHash<QString, QMenu*> const& hashMenus,
                                          QHash<QString, QList<CCmnMenuItem>> const& hashBaseItems)
{
    m_hashAppMenus = hashMenus;
    m_hashBaseMenuItems = hashBaseItems;
}

template <typename F>
void CCmnInterfaceHostWidget::ForEachInterface(F const& fn)
{
    // Slots stay blocked for the whole broadcast, so widget signals raised while an interface
    // reacts are not taken as user actions.
    CCmnSlotBlocker blocker(this);
    for (QSharedPointer<CCmnInterface> const& pInterface : qAsConst(m_listInterfaces))
        fn(pInterface.data());
}

void CCmnInterfaceHostWidget::CreateWidgets(QList<CCmnWidgetOrLayoutOrLayoutHint> const& listTopBarItems)
{
    m_pStack = new QStackedWidget;
    // Interfaces are created once per distinct name, so two components naming the same interface
    // share its index.
    m_hashInterfaceIndexes.clear();
    for (auto& component : m_listComponents) {
        QString const& strInterface = component.first.m_strInterfaceName;
        int nIndex = m_hashInterfaceIndexes.value(strInterface, -1);
        if (nIndex < 0) {
            // A name whose interface could not be made is asked for again.
            QSharedPointer<CCmnInterface> pInterface =
                HostWidgetCallback_CreateInterface(m_pContext, strInterface, m_pStack);
            if (pInterface) {
                pInterface->Interface_PostConstructionInitialization();
                // The index is taken before the append, so m_listInterfaces, m_listCells and
                // m_listMenuGroups keep one entry per created interface at the same position.
                // ActivateComponent indexes all three by it. A null content widget simply adds no
                // page.
                nIndex = m_listInterfaces.size();
                m_listInterfaces.append(pInterface);
                if (QWidget* pContent = pInterface->Interface_ContentWidget())
                    m_pStack->addWidget(pContent);
                m_listCells.append(pInterface->Interface_ClientWidgetCells());
                m_listMenuGroups.append(pInterface->Interface_AppMenuItemGroups());
            }
            m_hashInterfaceIndexes.insert(strInterface, nIndex);
        }
        component.second = nIndex;
    }

    // The placeholder is the last stack page. It shows until a component is activated, and again
    // after the host is disabled.
    m_pPlaceholder = new QLabel;
    m_pStack->addWidget(m_pPlaceholder);
    m_pStack->setCurrentWidget(m_pPlaceholder);

    // A selector appears only with two or more components and stays disabled until
    // SetEnabled(true). Its rows follow m_listComponents, so the slot's index is a component
    // position.
    if (m_listComponents.size() > 1) {
        m_pSelector = new CCmnComboBox;
        m_pSelector->setEnabled(false);
        m_pSelector->setToolTip(QStringLiteral("Select the type of form shown"));
        m_pSelector->setMaxVisibleItems(20);
        for (auto const& component : qAsConst(m_listComponents))
            m_pSelector->addItem(QIcon(), component.first.m_strTitle);
        connect(m_pSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector);
    }

    auto* pTopBar = new QHBoxLayout;
    pTopBar->setContentsMargins(0, 0, 0, 0);
    auto* pLeading = new CCmnWidget;
    auto* pLeadingLayout = new QHBoxLayout(pLeading);
    pLeadingLayout->setContentsMargins(0, 0, 0, 0);
    if (m_pSelector)
        pLeadingLayout->addWidget(m_pSelector);
    for (CCmnWidgetOrLayoutOrLayoutHint const& item : listTopBarItems) {
        if (item.m_pWidget)
            pLeadingLayout->addWidget(item.m_pWidget);
        else if (item.m_pLayout)
            pLeadingLayout->addLayout(item.m_pLayout);
    }
    pTopBar->addWidget(pLeading);
    // Leading cells go right after the leading widget, then comes a stretch, then the trailing
    // cells at the right end. Within each pass the order is interface order, then cell order.
    // Every cell starts hidden until ActivateComponent shows the matching ones.
    for (bool bTrailing : { false, true }) {
        if (bTrailing)
            pTopBar->addStretch();
        for (auto const& listCells : qAsConst(m_listCells)) {
            for (CCmnComponentWidgetCell const& cell : listCells) {
                if (cell.m_bTrailing != bTrailing || !cell.m_pWidget)
                    continue;
                cell.m_pWidget->hide();
                CmnAddToBoxLayout(pTopBar, cell.m_pWidget);
            }
        }
    }

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pTopBar);
    pLayout->addWidget(m_pStack, 1);
}

void CCmnInterfaceHostWidget::HideAllCells()
{
    for (auto const& listCells : qAsConst(m_listCells))
        for (CCmnComponentWidgetCell const& cell : listCells)
            if (cell.m_pWidget)
                cell.m_pWidget->hide();
}

bool CCmnInterfaceHostWidget::SetEnabled(bool bEnabled)
{
    // A call with the current state returns false and changes nothing.
    if (bEnabled == m_bEnabled)
        return false;
    m_bEnabled = bEnabled;
    if (m_pSelector)
        m_pSelector->setEnabled(bEnabled);
    if (m_pStack)
        m_pStack->setEnabled(bEnabled);
    // Disabling resets each managed menu to the application's base items alone; null menus are
    // skipped.
    if (!bEnabled) {
        for (auto it = m_hashAppMenus.cbegin(); it != m_hashAppMenus.cend(); ++it) {
            if (!it.value())
                continue;
            it.value()->clear();
            CmnAddMenuItems(it.value(), m_hashBaseMenuItems.value(it.key()), false);
        }
    }
    // Cells are hidden in both directions, and enabling does not show them again until the next
    // activation.
    HideAllCells();
    for (QSharedPointer<CCmnInterface> const& pInterface : qAsConst(m_listInterfaces))
        if (pInterface->m_bEnabled != bEnabled)
            pInterface->Interface_SetEnabled(bEnabled);
    // On disabling, the placeholder returns and every visible interface is told it is hidden.
    // Enabling switches nothing back, so a component must be activated to show content again.
    if (!bEnabled) {
        if (m_pStack)
            m_pStack->setCurrentWidget(m_pPlaceholder);
        for (QSharedPointer<CCmnInterface> const& pInterface : qAsConst(m_listInterfaces))
            if (pInterface->m_bVisible)
                pInterface->Interface_SetVisible(false);
    }
    return true;
}

void CCmnInterfaceHostWidget::SetCurrentComponent(QString const& strComponentName, bool bFallBackToFirst, bool bForce)
{
    // The current component is the one the active interface recorded. With no active interface it
    // is empty, so asking for an empty name without bForce does nothing.
    QSharedPointer<CCmnInterface> pActive = FindInterface(m_strActiveInterfaceName);
    const QString strCurrent = pActive ? pActive->m_strActiveComponentName : QString();
    if (!bForce && strComponentName == strCurrent)
        return;
    CCmnSlotBlocker blocker(this);
    int nIndex = ActivateComponent(strComponentName);
    // When the name fails and fallback is asked for, the first added component is tried. The
    // selector moves only on success, and with slots blocked so that its signal does not activate
    // again.
    if (nIndex < 0 && bFallBackToFirst && !m_listComponents.isEmpty())
        nIndex = ActivateComponent(m_listComponents.first().first.m_strComponentName);
    if (m_pSelector && nIndex >= 0)
        m_pSelector->setCurrentIndex(nIndex);
}

int CCmnInterfaceHostWidget::ActivateComponent(QString const& strComponentName)
{
    int nComponent = -1;
    // The first component with that name wins; later duplicates are never reached.
    for (int i = 0; i < m_listComponents.size() && nComponent < 0; ++i)
        if (m_listComponents.at(i).first.m_strComponentName == strComponentName)
            nComponent = i;
    if (nComponent < 0)
        return -1;
    CComponent const& component = m_listComponents.at(nComponent).first;
    const int nInterface = m_listComponents.at(nComponent).second;
    // Fails for a component whose interface could not be created. The host state is untouched here
    // and when the interface refuses below.
    if (nInterface < 0 || nInterface >= m_listInterfaces.size() || !m_listInterfaces.at(nInterface))
        return -1;
    CCmnInterface* pInterface = m_listInterfaces.at(nInterface).data();
    if (!pInterface->Interface_SetActiveComponent(strComponentName, component.m_strTitle))
        return -1;
    m_strActiveInterfaceName = component.m_strInterfaceName;

    // A cell is visible only if it belongs to the activating interface and matches the component.
    // Cells of other interfaces are hidden.
    for (int i = 0; i < m_listCells.size(); ++i)
        for (CCmnComponentWidgetCell const& cell : m_listCells.at(i))
            if (cell.m_pWidget)
                cell.m_pWidget->setVisible(i == nInterface && cell.MatchesComponentName(strComponentName));

    // Each managed menu is rebuilt. The active interface's groups for this menu name and component
    // come first, in group order, followed by that menu's base items.
    for (auto it = m_hashAppMenus.cbegin(); it != m_hashAppMenus.cend(); ++it) {
        QMenu* pMenu = it.value();
        if (!pMenu)
            continue;
        pMenu->clear();
        for (CCmnComponentAppMenuItemGroup const& group : m_listMenuGroups.at(nInterface))
            if (group.second == it.key() && group.MatchesComponentName(strComponentName))
                CmnAddMenuItems(pMenu, group.third, true);
        CmnAddMenuItems(pMenu, m_hashBaseMenuItems.value(it.key()), true);
    }

    // An interface without content leaves the stack on its previous page.
    if (QWidget* pContent = pInterface->Interface_ContentWidget())
        m_pStack->setCurrentWidget(pContent);
    // Only the activating interface is made visible and all others are hidden. Each is called only
    // when its flag differs.
    for (int i = 0; i < m_listInterfaces.size(); ++i) {
        const bool bActive = i == nInterface;
        if (m_listInterfaces.at(i)->m_bVisible != bActive)
            m_listInterfaces.at(i)->Interface_SetVisible(bActive);
    }
    HostWidgetCallback_OnComponentActivated(m_strActiveInterfaceName, strComponentName);
    return nComponent;
}

QSharedPointer<CCmnInterface> CCmnInterfaceHostWidget::FindInterface(QString const& strInterfaceName) const
{
    // Unknown names, and names whose interface could not be created (stored as -1), give a null
    // pointer.
    const int nIndex = m_hashInterfaceIndexes.value(strInterfaceName, -1);
    return nIndex >= 0 && nIndex < m_listInterfaces.size() ? m_listInterfaces.at(nIndex)
                                                           : QSharedPointer<CCmnInterface>();
}

void CCmnInterfaceHostWidget::ClearActiveComponent()
{
    // Every interface clears, not just the active one. Cells, menus and the stack are left as they
    // were.
    ForEachInterface([](CCmnInterface* pInterface) { pInterface->Interface_ClearActiveComponent(); });
    m_strActiveInterfaceName.clear();
}

void CCmnInterfaceHostWidget::UpdateWidgets()
{
    // Nothing updates before the first activation or after ClearActiveComponent; only the active
    // interface is asked.
    if (m_strActiveInterfaceName.isEmpty())
        return;
    if (QSharedPointer<CCmnInterface> pActive = FindInterface(m_strActiveInterfaceName)) {
        CCmnSlotBlocker blocker(this);
        pActive->Interface_UpdateWidgets();
    }
}

void CCmnInterfaceHostWidget::TakeNoteOfPreferenceSettings()
{
    ForEachInterface([](CCmnInterface* pInterface) { pInterface->Interface_TakeNoteOfPreferenceSettings(); });
}

void CCmnInterfaceHostWidget::SetPrintParams(QSharedPointer<CCmnPrintParams> const& pPrintParams)
{
    ForEachInterface([&](CCmnInterface* pInterface) { pInterface->Interface_SetPrintParams(pPrintParams); });
}

void CCmnInterfaceHostWidget::SetThemes(QSharedPointer<CCmnThemes> const& pThemes)
{
    ForEachInterface([&](CCmnInterface* pInterface) { pInterface->Interface_SetThemes(pThemes); });
}

void CCmnInterfaceHostWidget::DiscardComponentStickyStates()
{
    ForEachInterface([](CCmnInterface* pInterface) { pInterface->Interface_DiscardComponentStickyStates(); });
}

void CCmnInterfaceHostWidget::AddComponentStickyState(QSharedPointer<CCmnComponentStickyState> const& pState)
{
    ForEachInterface([&](CCmnInterface* pInterface) { pInterface->Interface_AddComponentStickyState(pState); });
}

void CCmnInterfaceHostWidget::DiscardComponentSettings()
{
    ForEachInterface([](CCmnInterface* pInterface) { pInterface->Interface_DiscardComponentSettings(); });
}

void CCmnInterfaceHostWidget::AddComponentSettings(QSharedPointer<CCmnComponentSettings> const& pSettings)
{
    ForEachInterface([&](CCmnInterface* pInterface) { pInterface->Interface_AddComponentSettings(pSettings); });
}

void CCmnInterfaceHostWidget::Slot_currentIndexChanged_ComboBox_ComponentSelector(int nIndex)
{
    // Ignored while slots are blocked. This covers setCurrentIndex from SetCurrentComponent and
    // signals raised during an activation.
    if (nIndex < 0 || AreSlotsBlocked() || nIndex >= m_listComponents.size())
        return;
    CCmnSlotBlocker blocker(this);
    ActivateComponent(m_listComponents.at(nIndex).first.m_strComponentName);
}
