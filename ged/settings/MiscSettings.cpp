/*
 * Sets the alternate-event defaults, defines the global LDS flag, and exchanges every
 * miscellaneous setting with the store beside its default, range-checking the thumbnail extents.
 */
#include "ged/settings/MiscSettings.h"

#include "cmn/settings/CmnPersistExchange.h"

#include <climits>

// The definition starts at false; nothing in this file assigns it, so it reflects
// m_bEnableLdsSpecifics only once other code copies the value across.
bool s_bLDSSpecificsEnabled = false;

// Each list is comma-separated GEDCOM tags, the same format as the chronology tag lists.
CMiscSettings::CMiscSettings()
    : m_strLifeStartAlternateEvents(QStringLiteral("CHR,BAPM,BAPL")),
      m_strLifeEndAlternateEvents(QStringLiteral("BURI,CREM")),
      m_strFamilyStartAlternateEvents(QStringLiteral("MARB,MARL,MARC,ENGA"))
{
}

void CMiscSettings::PersistExchange(CCmnPersistExchange const& px, CMiscSettings const* pDefaults)
{
    // DEATHYEAR is the last and highest ELifeSpanStyle value, passed after the default.
    px.ExchangeEnum(QStringLiteral("includelifespaninindextargets"), m_eIndexTargetLifeSpan,
                    pDefaults->m_eIndexTargetLifeSpan, ELifeSpanStyle::DEATHYEAR);
    px.ExchangeEnum(QStringLiteral("includelifespaninrecordnames"), m_eRecordNameLifeSpan,
                    pDefaults->m_eRecordNameLifeSpan, ELifeSpanStyle::DEATHYEAR);
    // Persisting this value does not update s_bLDSSpecificsEnabled.
    px.ExchangeBool(QStringLiteral("enableldsspecifics"), m_bEnableLdsSpecifics, pDefaults->m_bEnableLdsSpecifics);
    px.ExchangeBool(QStringLiteral("includehierarchicalplacenameindexentries"),
                    m_bIncludeHierarchicalPlaceNameIndexEntries, pDefaults->m_bIncludeHierarchicalPlaceNameIndexEntries);
    px.ExchangeString(QStringLiteral("lifestartalternateevents"), m_strLifeStartAlternateEvents,
                      pDefaults->m_strLifeStartAlternateEvents);
    px.ExchangeString(QStringLiteral("lifeendalternateevents"), m_strLifeEndAlternateEvents,
                      pDefaults->m_strLifeEndAlternateEvents);
    px.ExchangeString(QStringLiteral("familystartalternateevents"), m_strFamilyStartAlternateEvents,
                      pDefaults->m_strFamilyStartAlternateEvents);
    px.ExchangeBool(QStringLiteral("displayfullpersonalnamestructures"), m_bDisplayFullPersonalNameStructures,
                    pDefaults->m_bDisplayFullPersonalNameStructures);
    // A pixel extent below 0 means nothing; large ones only cost memory.
    px.ExchangeIntInRange(QStringLiteral("smallthumbnailpixelextent"), m_nSmallThumbnailPixelExtent,
                          pDefaults->m_nSmallThumbnailPixelExtent, 0, INT_MAX);
    // The same bound as the small extent; a value of 0 is allowed here too.
    px.ExchangeIntInRange(QStringLiteral("largethumbnailpixelextent"), m_nLargeThumbnailPixelExtent,
                          pDefaults->m_nLargeThumbnailPixelExtent, 0, INT_MAX);
}
