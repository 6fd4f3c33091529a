/*
 * Gives the component-matching rules for widget cells and menu groups, and the default behaviour
 * of an interface. Most operations do nothing or return nothing. Activation, clearing, enabling
 * and visibility only record state that the host reads back.
 */
#include "cmn/extras/CmnInterface.h"

namespace {
// "*" as the asked name, or inside a set, matches every component.
const QString s_strAnyComponent = QStringLiteral("*");
} // namespace

bool CCmnComponentWidgetCell::MatchesComponentName(QString const& strName) const
{
    // Matches when the asked name is "*", the set holds "*", or the set holds the name. An empty
    // set matches only "*".
    return strName == s_strAnyComponent || m_setComponentNames.contains(s_strAnyComponent)
           || m_setComponentNames.contains(strName);
}

bool CCmnComponentAppMenuItemGroup::MatchesComponentName(QString const& strName) const
{
    return strName == s_strAnyComponent || first.contains(s_strAnyComponent) || first.contains(strName);
}

CCmnInterface::CCmnInterface(QSharedPointer<QObject> const& pContext, QString const& strName)
    : m_pContext(pContext), m_strName(strName)
{
}

void CCmnInterface::Interface_PostConstructionInitialization()
{
}

QWidget* CCmnInterface::Interface_ContentWidget() const
{
    return nullptr;
}

QList<CCmnComponentWidgetCell> CCmnInterface::Interface_ClientWidgetCells() const
{
    return QList<CCmnComponentWidgetCell>();
}

QList<CCmnComponentAppMenuItemGroup> CCmnInterface::Interface_AppMenuItemGroups() const
{
    return QList<CCmnComponentAppMenuItemGroup>();
}

void CCmnInterface::Interface_UpdateWidgets()
{
}

void CCmnInterface::Interface_TakeNoteOfPreferenceSettings()
{
}

bool CCmnInterface::Interface_IsSupportedComponent(QString const&) const
{
    // With no component supported, the default SetActiveComponent always refuses.
    return false;
}

bool CCmnInterface::Interface_SetActiveComponent(QString const& strName, QString const& strTitle)
{
    // A refused name leaves the previous name and title untouched, and the host treats false as a
    // failed activation.
    if (!Interface_IsSupportedComponent(strName))
        return false;
    m_strActiveComponentName = strName;
    m_strActiveComponentTitle = strTitle;
    return true;
}

void CCmnInterface::Interface_ClearActiveComponent()
{
    // Only the name is cleared; the last title stays.
    m_strActiveComponentName = QString();
}

void CCmnInterface::Interface_SetPrintParams(QSharedPointer<CCmnPrintParams> const&)
{
}

void CCmnInterface::Interface_SetThemes(QSharedPointer<CCmnThemes> const&)
{
}

void CCmnInterface::Interface_DiscardComponentStickyStates()
{
}

void CCmnInterface::Interface_AddComponentStickyState(QSharedPointer<CCmnComponentStickyState> const&)
{
}

void CCmnInterface::Interface_DiscardComponentSettings()
{
}

void CCmnInterface::Interface_AddComponentSettings(QSharedPointer<CCmnComponentSettings> const&)
{
}

void CCmnInterface::Interface_SetEnabled(bool bEnabled)
{
    // The host reads m_bEnabled and m_bVisible to skip calls that would change nothing. An
    // override that stops storing them is therefore called again each time.
    m_bEnabled = bEnabled;
}

void CCmnInterface::Interface_SetVisible(bool bVisible)
{
    m_bVisible = bVisible;
}
