/*
 * Adds to the shared chart head the gaps, geometries, colours, borders and details of each box
 * kind, plus the generation and spouse choices.
 */
#pragma once

// The descendants chart: a subject and its descendants, one column per
// generation, with spouse boxes under their descendants.

#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/ChartBoxGeometry.h"
#include "ged/settings/ChartSettingsHead.h"

class CDescChartSettings : public CChartSettingsHead
{
public:
    CDescChartSettings();

    void PersistExchange(CCmnPersistExchange const& px, CDescChartSettings const* pDefaults);

    QSizeF m_sizeDescendantGap = QSizeF(3.0, 1.5);
    QSizeF m_sizeSpouseGap = QSizeF(1.0, 1.0);
    // Both geometries take their 15 by 11 interior from the constructor, not from the geometry
    // default.
    CChartBoxGeometry m_descendantBoxGeometry;
    CChartBoxGeometry m_spouseBoxGeometry;
    CChartBoxColors m_unknownSexColours;
    CChartBoxBorder m_unknownSexBorder;
    CChartBoxColors m_spouseColours;
    CChartBoxBorder m_spouseBorder;
    CChartBoxColors m_subjectColours;
    CChartBoxBorder m_subjectBorder;
    CChartBoxColors m_duplicateColours;
    CChartBoxBorder m_duplicateBorder;
    // These keep the CChartBoxDetails defaults.
    CChartBoxDetails m_indiSpouse;
    CChartBoxDetails m_indiDescendant;
    int m_nMaxGens = 3;
    bool m_bIncludesSpouses = true;
    bool m_bIncludesSpousesWithNoIssue = true;
};
