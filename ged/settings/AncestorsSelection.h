#pragma once

// How far the commands on a person's ancestors reach, remembered between uses.

class CCmnPersistExchange;

class CAncestorsSelection
{
public:
    CAncestorsSelection() = default;

    void PersistExchange(CCmnPersistExchange const& px, CAncestorsSelection const* pDefaults);

    int m_nGenerations = 8;
    bool m_bIncludeSelf = true;
    bool m_bIncludeAncestorFamilies = true;
};
