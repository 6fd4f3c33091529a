/*
 * Holds the descendants chart's defaults and persistence. The constructor sets both box geometries
 * and the colour and border pairs for unknown sex, spouse, subject and duplicate boxes.
 * PersistExchange first stores the shared head members, then the gaps, the box parts in their own
 * sub-groups, the two detail sets and the generation and spouse choices. Every key is read or
 * written against the matching member of the non-null pDefaults.
 */
#include "ged/settings/DescChartSettings.h"

// Both boxes get a 15 by 11 em interior. With the default padding of 0.2 and border of 0.15,
// OuterSize gives 15 + 0.7 by 11 + 0.7, that is 15.7 by 11.7 em.
CDescChartSettings::CDescChartSettings()
    : m_descendantBoxGeometry(15, 11),
      m_spouseBoxGeometry(15, 11),
      m_unknownSexColours(QStringLiteral("#000000"), QStringLiteral("#FFF6BD")),
      m_unknownSexBorder(QStringLiteral("solid"), QStringLiteral("#000000")),
      m_spouseColours(QStringLiteral("#3F6838"), QStringLiteral("#CBE2C8")),
      m_spouseBorder(QStringLiteral("solid"), QStringLiteral("#3F6838")),
      m_subjectColours(QStringLiteral("#633D3E"), QStringLiteral("#EFE5E5")),
      m_subjectBorder(QStringLiteral("solid"), QStringLiteral("#633D3E")),
      m_duplicateColours(QStringLiteral("#8B19D3"), QStringLiteral("#EFDDFB")),
      m_duplicateBorder(QStringLiteral("solid"), QStringLiteral("#8B19D3"))
{
}

void CDescChartSettings::PersistExchange(CCmnPersistExchange const& px, CDescChartSettings const* pDefaults)
{
    // The head members go first, into the same group as the keys below, with the same keys as in
    // the other charts.
    PersistHead(px, pDefaults);
    px.ExchangeSizeF(QStringLiteral("descendantgap"), m_sizeDescendantGap, pDefaults->m_sizeDescendantGap);
    px.ExchangeSizeF(QStringLiteral("spousegap"), m_sizeSpouseGap, pDefaults->m_sizeSpouseGap);
    // Each box part lives in its own sub-group named by its key, through the head's ExchangePart.
    ExchangePart(px, QStringLiteral("descendantboxgeometry"), m_descendantBoxGeometry,
                 pDefaults->m_descendantBoxGeometry);
    ExchangePart(px, QStringLiteral("spouseboxgeometry"), m_spouseBoxGeometry, pDefaults->m_spouseBoxGeometry);
    ExchangePart(px, QStringLiteral("unknownsexcolours"), m_unknownSexColours, pDefaults->m_unknownSexColours);
    ExchangePart(px, QStringLiteral("unknownsexborder"), m_unknownSexBorder, pDefaults->m_unknownSexBorder);
    ExchangePart(px, QStringLiteral("spousecolours"), m_spouseColours, pDefaults->m_spouseColours);
    ExchangePart(px, QStringLiteral("spouseborder"), m_spouseBorder, pDefaults->m_spouseBorder);
    ExchangePart(px, QStringLiteral("subjectcolours"), m_subjectColours, pDefaults->m_subjectColours);
    ExchangePart(px, QStringLiteral("subjectborder"), m_subjectBorder, pDefaults->m_subjectBorder);
    ExchangePart(px, QStringLiteral("duplicatecolours"), m_duplicateColours, pDefaults->m_duplicateColours);
    ExchangePart(px, QStringLiteral("duplicateborder"), m_duplicateBorder, pDefaults->m_duplicateBorder);
    // The two detail sets are not set by the constructor, so their defaults are those of
    // CChartBoxDetails.
    ExchangePart(px, QStringLiteral("indispouse"), m_indiSpouse, pDefaults->m_indiSpouse);
    ExchangePart(px, QStringLiteral("indidescendant"), m_indiDescendant, pDefaults->m_indiDescendant);
    // "maxgens" is exchanged as a plain int with no range bound.
    px.ExchangeInt(QStringLiteral("maxgens"), m_nMaxGens, pDefaults->m_nMaxGens);
    px.ExchangeBool(QStringLiteral("includesspouses"), m_bIncludesSpouses, pDefaults->m_bIncludesSpouses);
    px.ExchangeBool(QStringLiteral("includesspouseswithnoissue"), m_bIncludesSpousesWithNoIssue,
                    pDefaults->m_bIncludesSpousesWithNoIssue);
}
