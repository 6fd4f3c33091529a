#pragma once

// Which individuals an export writes and how it privatises them; shared by
// the GEDCOM, CSV and web site exports.

#include "cmn/dates/CmnDate.h"

class CCmnPersistExchange;

class CExportIndividualsOptions
{
public:
    // How a privatised name is written.
    enum EPrivatizeMethod
    {
        SURNAME = 0,
        SURNAMEFIRSTINITIAL = 1,
        SURNAMEALLINITIALS = 2,
        SURNAMEFIRSTFORENAME = 3,
        SURNAMEFIRSTFORENAMEANDINITIALS = 4,
        SURNAMEALLFORENAMES = 5,
    };

    CExportIndividualsOptions();

    void PersistExchange(CCmnPersistExchange const& px, CExportIndividualsOptions const* pDefaults);

    bool m_bIncludeTaggedOnly = false;
    bool m_bExcludeBornOnOrAfter = false;
    CCmnDate m_dateExcludeBornOnOrAfter;
    bool m_bExcludeWhenBirthDateUnknown = true;
    bool m_bUseSmartBirthDateDetectionWhenExcluding = false;
    bool m_bDoNotExcludeIfDeathKnown = true;
    bool m_bPrivatizeBornOnOrAfter = false;
    CCmnDate m_datePrivatizeBornOnOrAfter;
    bool m_bPrivatizeWhenBirthDateUnknown = true;
    bool m_bUseSmartBirthDateDetectionWhenPrivatizing = false;
    bool m_bDoNotPrivatizeIfDeathKnown = true;
    bool m_bPrivatizeDescendants = false;
    bool m_bExcludeDescendants = false;
    bool m_bPrivatizeSpouses = false;
    bool m_bExcludeSpouses = false;
    int m_nPrivatizeMethod = SURNAME;
};
