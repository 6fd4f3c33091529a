#pragma once

#include "cmn/text/CmnTextEncoding.h"

// How an imported or exported text file is encoded: the automatic encoding
// (detected on import, the default on export) or one set by hand. While the
// custom one follows the automatic one, a newly detected value is copied
// into it too, so that customising starts from what was detected.
class CCmnImportExportTextEncodingBase
{
public:
    CCmnTextEncoding const& InForce() const { return m_bAutomatic ? m_automatic : m_custom; }

    bool m_bAutomatic = true;
    bool m_bCustomFollowsAutomatic = true;
    CCmnTextEncoding m_automatic;
    CCmnTextEncoding m_custom;
};
