#pragma once

#include "cmn/core/CmnFiles.h"
#include "cmn/core/CmnTriple.h"
#include "cmn/widgets/CmnSlotBlockingMixin.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class CCmnComponentSettings;
class CCmnComponentStickyState;
class CCmnPrintParams;
class CCmnThemes;
class QWidget;

// A widget that an interface offers for the top bar of its host while one
// of the named components is active ("*" for all of them).
class CCmnComponentWidgetCell
{
public:
    bool MatchesComponentName(QString const& strName) const;

    QSet<QString> m_setComponentNames;
    QWidget* m_pWidget = nullptr;
    bool m_bTrailing = false; // at the right end of the top bar
};

// Menu items that an interface adds to one application menu while one of the
// named components is active: first the component names ("*" for all), second
// the menu's name, third the items.
class CCmnComponentAppMenuItemGroup : public TCmnTriple<QSet<QString>, QString, QList<CCmnMenuItem>>
{
public:
    using TCmnTriple::TCmnTriple;
    bool MatchesComponentName(QString const& strName) const;
};

// Serves one or more kinds of form (components) inside an interface host.
// Every operation has a harmless default for a subclass to override.
class CCmnInterface : public QObject, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    CCmnInterface(QSharedPointer<QObject> const& pContext, QString const& strName);

    virtual void Interface_PostConstructionInitialization();
    virtual QWidget* Interface_ContentWidget() const;
    virtual QList<CCmnComponentWidgetCell> Interface_ClientWidgetCells() const;
    virtual QList<CCmnComponentAppMenuItemGroup> Interface_AppMenuItemGroups() const;
    virtual void Interface_UpdateWidgets();
    virtual void Interface_TakeNoteOfPreferenceSettings();
    virtual bool Interface_IsSupportedComponent(QString const& strName) const;
    // Accepts a supported component as the active one.
    virtual bool Interface_SetActiveComponent(QString const& strName, QString const& strTitle);
    virtual void Interface_ClearActiveComponent();
    virtual void Interface_SetPrintParams(QSharedPointer<CCmnPrintParams> const& pPrintParams);
    virtual void Interface_SetThemes(QSharedPointer<CCmnThemes> const& pThemes);
    virtual void Interface_DiscardComponentStickyStates();
    virtual void Interface_AddComponentStickyState(QSharedPointer<CCmnComponentStickyState> const& pState);
    virtual void Interface_DiscardComponentSettings();
    virtual void Interface_AddComponentSettings(QSharedPointer<CCmnComponentSettings> const& pSettings);
    virtual void Interface_SetEnabled(bool bEnabled);
    virtual void Interface_SetVisible(bool bVisible);

    QSharedPointer<QObject> m_pContext;
    QString m_strName;
    bool m_bEnabled = false;
    bool m_bVisible = false;
    QString m_strActiveComponentName;
    QString m_strActiveComponentTitle;
};
