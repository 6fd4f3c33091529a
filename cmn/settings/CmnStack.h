#pragma once

// An ordered, owning list of named settings records of possibly different
// kinds (reports, main-menu items, style records), persisted one sub-group
// per element key with the element's position.

#include <QList>
#include <QString>

class CCmnDataExchange;
class CCmnPanel;
class CCmnPersistExchange;
class QObject;
class QVBoxLayout;

class CCmnStackElt
{
public:
    explicit CCmnStackElt(QString const& strName);
    virtual ~CCmnStackElt();

    virtual CCmnStackElt* Clone() const = 0;
    // Panels belong to the application's user interface, which supplies them;
    // without one an element has no panel and nothing to exchange.
    virtual CCmnPanel* CreatePanel(QVBoxLayout* pLayout, QObject* pParent);
    virtual bool DoDataExchange(CCmnDataExchange* pDX, CCmnPanel* pPanel);
    virtual void PersistExchange(CCmnPersistExchange const& px, CCmnStackElt const* pDefault);

    // Set once by the panel framework: runs a panel's own data exchange.
    static bool (*s_pfnPanelDataExchange)(CCmnPanel* pPanel, CCmnDataExchange* pDX);

    QString m_strName;
    QString m_strKey;
    int m_nOrder = -1;

protected:
    CCmnStackElt(CCmnStackElt const&) = default;
    CCmnStackElt& operator=(CCmnStackElt const&) = default;
};

// A stack element holding one settings record by value. The application
// gives each element class its panel through s_pfnCreatePanel.
template <typename Settings>
class CCmnStdStackElt : public CCmnStackElt
{
public:
    typedef CCmnPanel* (*PFNCreatePanel)(CCmnStdStackElt<Settings>* pElt, QVBoxLayout* pLayout, QObject* pParent);

    CCmnStdStackElt(QString const& strName, Settings const& settings)
        : CCmnStackElt(strName), m_settings(settings)
    {
    }

    CCmnPanel* CreatePanel(QVBoxLayout* pLayout, QObject* pParent) override
    {
        return s_pfnCreatePanel ? s_pfnCreatePanel(this, pLayout, pParent) : nullptr;
    }

    void PersistExchange(CCmnPersistExchange const& px, CCmnStackElt const* pDefault) override
    {
        auto const* pStdDefault = static_cast<CCmnStdStackElt<Settings> const*>(pDefault);
        m_settings.PersistExchange(px, &pStdDefault->m_settings);
    }

    static PFNCreatePanel s_pfnCreatePanel;

    Settings m_settings;
};

template <typename Settings>
typename CCmnStdStackElt<Settings>::PFNCreatePanel CCmnStdStackElt<Settings>::s_pfnCreatePanel = nullptr;

class CCmnStack
{
public:
    CCmnStack() = default;
    ~CCmnStack();
    Q_DISABLE_COPY(CCmnStack)

    void Add(CCmnStackElt* pElt);
    void Clear();
    void CopyFrom(CCmnStack const& other);
    void PersistExchange(CCmnPersistExchange const& px, CCmnStack const& defaults);
    void SortByOrder();

    static bool cmpStackEltPtr(CCmnStackElt const* pA, CCmnStackElt const* pB);

    int Count() const { return m_listElts.size(); }
    CCmnStackElt* At(int i) const { return m_listElts.at(i); }

    QList<CCmnStackElt*> m_listElts;
    bool m_bReorderable = false;
    int m_nCurrentIndex = -1;
};
