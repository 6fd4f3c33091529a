#pragma once

// Assorted display rules that belong to no single page: life spans after
// names, substitute events for missing dates, LDS features, place-name index
// entries, personal-name detail and thumbnail sizes.

#include "ged/settings/OptionEnums.h"

#include <QString>

class CCmnPersistExchange;

class CMiscSettings
{
public:
    CMiscSettings();

    void PersistExchange(CCmnPersistExchange const& px, CMiscSettings const* pDefaults);

    ELifeSpanStyle m_eIndexTargetLifeSpan = ELifeSpanStyle::CONCISE;
    ELifeSpanStyle m_eRecordNameLifeSpan = ELifeSpanStyle::FULL;
    bool m_bEnableLdsSpecifics = false;
    bool m_bIncludeHierarchicalPlaceNameIndexEntries = true;
    QString m_strLifeStartAlternateEvents;
    QString m_strLifeEndAlternateEvents;
    QString m_strFamilyStartAlternateEvents;
    bool m_bDisplayFullPersonalNameStructures = true;
    int m_nSmallThumbnailPixelExtent = 100; // 0: no shrinking
    int m_nLargeThumbnailPixelExtent = 200;
};

// Mirrors the main window's "enableldsspecifics" for the panels and pages
// that have no settings record at hand; false until the settings are loaded.
extern bool s_bLDSSpecificsEnabled;
