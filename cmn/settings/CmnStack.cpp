/*
 * Holds an owned, ordered list of stack elements and persists each element's position and its own
 * settings under a subgroup named by its key. PersistExchange matches each element to the defaults
 * stack by key, exchanges the "_eltindex" order, then lets the element exchange itself; after a
 * load the list is sorted by that order. Panel data exchange goes through a static function
 * pointer that starts out null.
 */
#include "cmn/settings/CmnStack.h"

#include "cmn/settings/CmnPersistExchange.h"

#include <algorithm>

bool (*CCmnStackElt::s_pfnPanelDataExchange)(CCmnPanel* pPanel, CCmnDataExchange* pDX) = nullptr;

CCmnStackElt::CCmnStackElt(QString const& strName)
    : m_strName(strName)
{
}

CCmnStackElt::~CCmnStackElt() = default;

CCmnPanel* CCmnStackElt::CreatePanel(QVBoxLayout*, QObject*)
{
    return nullptr;
}

bool CCmnStackElt::DoDataExchange(CCmnDataExchange* pDX, CCmnPanel* pPanel)
{
    // With no panel or no function set there is nothing to exchange, and that counts as success.
    if (!pPanel || !s_pfnPanelDataExchange)
        return true;
    return s_pfnPanelDataExchange(pPanel, pDX);
}

void CCmnStackElt::PersistExchange(CCmnPersistExchange const&, CCmnStackElt const*)
{
}

CCmnStack::~CCmnStack()
{
    Clear();
}

void CCmnStack::Add(CCmnStackElt* pElt)
{
    // -1 means no order yet, so the element takes its list position: the third element added gets
    // 2.
    if (pElt->m_nOrder == -1)
        pElt->m_nOrder = m_listElts.size();
    m_listElts.append(pElt);
}

void CCmnStack::Clear()
{
    // The stack owns its elements: Clear deletes them, and the destructor calls Clear.
    qDeleteAll(m_listElts);
    m_listElts.clear();
}

void CCmnStack::CopyFrom(CCmnStack const& other)
{
    m_bReorderable = other.m_bReorderable;
    m_nCurrentIndex = other.m_nCurrentIndex;
    // Clones are appended after any elements already held; nothing is cleared first.
    m_listElts.reserve(m_listElts.size() + other.m_listElts.size());
    for (CCmnStackElt const* pElt : other.m_listElts)
        m_listElts.append(pElt->Clone());
}

void CCmnStack::PersistExchange(CCmnPersistExchange const& px, CCmnStack const& defaults)
{
    for (CCmnStackElt* pElt : qAsConst(m_listElts))
    {
        int nDefault = -1;
        for (int i = 0; i < defaults.m_listElts.size(); ++i)
        {
            if (defaults.m_listElts.at(i)->m_strKey == pElt->m_strKey)
            {
                nDefault = i;
                break;
            }
        }
        // The set of elements is the holder's, never what the store happens to hold.
        if (nDefault < 0)
            continue;
        CCmnStackElt const* pDefault = defaults.m_listElts.at(nDefault);
        const CCmnPersistExchange pxElt = px.SubGroup(pElt->m_strKey);
        // The fallback order is the default element's own order, or its position in the defaults
        // list when that order is unset.
        pxElt.ExchangeInt(QStringLiteral("_eltindex"), pElt->m_nOrder,
                          pDefault->m_nOrder < 0 ? nDefault : pDefault->m_nOrder);
        pElt->PersistExchange(pxElt, pDefault);
    }
    if (px.IsLoading())
        SortByOrder();
}

void CCmnStack::SortByOrder()
{
    // Stable, so that equal orders from a hand-edited store keep list order.
    std::stable_sort(m_listElts.begin(), m_listElts.end(), cmpStackEltPtr);
}

bool CCmnStack::cmpStackEltPtr(CCmnStackElt const* pA, CCmnStackElt const* pB)
{
    return pA->m_nOrder < pB->m_nOrder;
}
