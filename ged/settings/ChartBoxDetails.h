#pragma once

// What a chart box shows about its individual besides the name.

#include "ged/settings/OptionEnums.h"

class CCmnPersistExchange;

class CChartBoxDetails
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CChartBoxDetails const* pDefaults);

    ELifeSpanStyle m_eLifeSpan = ELifeSpanStyle::CONCISE;
    bool m_bIncludeBirthPlace = true;
    bool m_bIncludeThumbnail = true;
    double m_dThumbnailWidthEm = 4.0;
};
