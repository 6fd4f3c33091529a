#pragma once

#include "cmn/text/CmnCSVFormat.h"

// The CSV format of an import or export, automatic or set by hand; the same
// pattern as the text encoding's choice.
class CCmnImportExportCSVFormatBase
{
public:
    CCmnCSVFormat const& InForce() const { return m_bAutomatic ? m_automatic : m_custom; }

    bool m_bAutomatic = true;
    bool m_bCustomFollowsAutomatic = true;
    CCmnCSVFormat m_automatic;
    CCmnCSVFormat m_custom;
};
