#pragma once

// The columns and options of a summary table of individuals.

class CCmnPersistExchange;

class CGedSummaryTableConfig
{
public:
    CGedSummaryTableConfig() = default;

    // In the item's own group: the configuration has no sub-group.
    void PersistExchange(CCmnPersistExchange const& px, CGedSummaryTableConfig const* pDefaults);

    bool m_bColID = false;
    bool m_bColThumbnails = false;
    bool m_bColLink = false;
    bool m_bColDOB = true;
    bool m_bColPOB = true;
    bool m_bColDOD = false;
    bool m_bColSpouse = true;
    bool m_bColDOM = false;
    bool m_bColPOM = false;
    bool m_bColChildren = false;
    bool m_bHasAllSpouses = true;
    bool m_bHasSplitNames = true;
    bool m_bHasReverseOrderSorting = true;
};
