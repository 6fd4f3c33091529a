/*
 * Gives the five link colours their named-colour defaults and exchanges each with the store under
 * its own key, beside the matching default.
 */
#include "ged/settings/MiscColors.h"

#include "cmn/settings/CmnPersistExchange.h"

// The names are standard SVG colour names, which QColor accepts from a string.
CMiscColors::CMiscColors()
    : m_colorLinkNormal(QStringLiteral("navy")),
      m_colorLinkVisited(QStringLiteral("gray")),
      m_colorLinkFocus(QStringLiteral("green")),
      m_colorLinkHover(QStringLiteral("red")),
      m_colorLinkActive(QStringLiteral("yellow"))
{
}

// pDefaults must not be null; each key pairs one state with its default.
void CMiscColors::PersistExchange(CCmnPersistExchange const& px, CMiscColors const* pDefaults)
{
    px.ExchangeColor(QStringLiteral("linknormal"), m_colorLinkNormal, pDefaults->m_colorLinkNormal);
    px.ExchangeColor(QStringLiteral("linkvisited"), m_colorLinkVisited, pDefaults->m_colorLinkVisited);
    px.ExchangeColor(QStringLiteral("linkfocus"), m_colorLinkFocus, pDefaults->m_colorLinkFocus);
    px.ExchangeColor(QStringLiteral("linkhover"), m_colorLinkHover, pDefaults->m_colorLinkHover);
    px.ExchangeColor(QStringLiteral("linkactive"), m_colorLinkActive, pDefaults->m_colorLinkActive);
}
