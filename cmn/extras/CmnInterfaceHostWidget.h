#pragma once

#include "cmn/extras/CmnInterface.h"
#include "cmn/widgets/CmnWidget.h"
#include "cmn/widgets/CmnWidgetOrLayout.h"

#include <QHash>
#include <QPair>

class CCmnComboBox;
class QLabel;
class QMenu;
class QStackedWidget;

// Offers several kinds of form (components) in one window, served by fewer
// interface objects: the active interface's content fills the stack, its
// widget cells for the active component show in the top bar, and its menu
// items for that component go ahead of the application's own items in the
// managed menus. With more than one component a selector chooses among them.
class CCmnInterfaceHostWidget : public CCmnWidget
{
    Q_OBJECT
public:
    class CComponent
    {
    public:
        QString m_strTitle;          // shown in the selector
        QString m_strInterfaceName;  // which interface serves it
        QString m_strComponentName;  // the key by which it is activated
    };

    CCmnInterfaceHostWidget(QSharedPointer<QObject> const& pContext, QWidget* pParent);

    // Creates the interface for a name; the host passes its stack as parent.
    virtual QSharedPointer<CCmnInterface> HostWidgetCallback_CreateInterface(QSharedPointer<QObject> const& pContext,
                                                                             QString const& strInterfaceName,
                                                                             QWidget* pParent);
    // After every successful activation.
    virtual void HostWidgetCallback_OnComponentActivated(QString const& strInterfaceName,
                                                         QString const& strComponentName);

    // Every component is added before CreateWidgets.
    void AddComponent(QString const& strTitle, QString const& strInterfaceName, QString const& strComponentName);
    void SetAppMenus(QHash<QString, QMenu*> const& hashMenus, QHash<QString, QList<CCmnMenuItem>> const& hashBaseItems);
    // Creates the interfaces and the widgets; the items follow the selector.
    void CreateWidgets(QList<CCmnWidgetOrLayoutOrLayoutHint> const& listTopBarItems);
    // False when the host was in that state already.
    bool SetEnabled(bool bEnabled);
    void SetCurrentComponent(QString const& strComponentName, bool bFallBackToFirst, bool bForce);
    // The component's position, or -1.
    int ActivateComponent(QString const& strComponentName);
    QSharedPointer<CCmnInterface> FindInterface(QString const& strInterfaceName) const;
    void ClearActiveComponent();
    void UpdateWidgets();

    void TakeNoteOfPreferenceSettings();
    void SetPrintParams(QSharedPointer<CCmnPrintParams> const& pPrintParams);
    void SetThemes(QSharedPointer<CCmnThemes> const& pThemes);
    void DiscardComponentStickyStates();
    void AddComponentStickyState(QSharedPointer<CCmnComponentStickyState> const& pState);
    void DiscardComponentSettings();
    void AddComponentSettings(QSharedPointer<CCmnComponentSettings> const& pSettings);

    QSharedPointer<QObject> m_pContext;
    QList<QPair<CComponent, int>> m_listComponents;
    bool m_bEnabled = false;
    QLabel* m_pPlaceholder = nullptr;
    QStackedWidget* m_pStack = nullptr;
    CCmnComboBox* m_pSelector = nullptr;
    QHash<QString, int> m_hashInterfaceIndexes;
    QList<QSharedPointer<CCmnInterface>> m_listInterfaces;
    QList<QList<CCmnComponentWidgetCell>> m_listCells;
    QList<QList<CCmnComponentAppMenuItemGroup>> m_listMenuGroups;
    QString m_strActiveInterfaceName;
    QHash<QString, QMenu*> m_hashAppMenus;
    QHash<QString, QList<CCmnMenuItem>> m_hashBaseMenuItems;

public slots:
    void Slot_currentIndexChanged_ComboBox_ComponentSelector(int nIndex);

private:
    template <typename F>
    void ForEachInterface(F const& fn);
    void HideAllCells();
};
