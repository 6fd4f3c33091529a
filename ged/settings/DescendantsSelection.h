#pragma once

// How far the commands on a person's descendants reach, remembered between uses.

class CCmnPersistExchange;

class CDescendantsSelection
{
public:
    CDescendantsSelection() = default;

    void PersistExchange(CCmnPersistExchange const& px, CDescendantsSelection const* pDefaults);

    int m_nGenerations = 8;
    bool m_bIncludeSelf = true;
    bool m_bIncludeSpouses = true;
};
