#pragma once

// The layout of a descendants chart: one column per generation from left to
// right, each individual's spouse boxes under it and the children of a
// family hanging off the spouse box (or the individual's own box).

#include <QList>
#include <QSet>

class CDescChartSettings;
class CGedIndiRec;

// One placed box.
class CDescChartElt
{
public:
    QList<int> m_aSpouses;  // indices of the spouse boxes under this box
    QList<int> m_aChildren; // indices of the child boxes hanging off it
    CGedIndiRec const* m_pIndi = nullptr;
    double m_x = 0;
    double m_y = 0;
    double m_cx = 0;
    double m_cy = 0;
    bool m_fSpouse = false;
    int m_nGeneration = 0;
};

class CDescChartWork
{
public:
    // Starts with a placeholder element at index 0 off which the subject hangs.
    CDescChartWork();

    // Places the individuals in generation nGen under the element
    // nParent, not above dMinTop, and recursively their descendants up to
    // the settings' generation limit. With a spouse filter only the
    // families with that partner are followed. Someone recorded as their
    // own descendant is placed again but not followed again, so a loop in
    // the family links ends whatever the limit.
    void Add(int nGen, int nParent, QList<CGedIndiRec const*> const& individuals,
             CGedIndiRec const* pSpouseFilter, double dMinTop);

    CDescChartSettings const* m_pSettings = nullptr;
    double m_cxSpouse = 0;
    double m_cySpouse = 0;
    double m_cxDescendant = 0;
    double m_cyDescendant = 0;
    QList<double> m_aGenBottoms;
    QList<CDescChartElt> m_aElts;

private:
    QSet<CGedIndiRec const*> m_setOnPath; // the line from the subject to the box being placed
};
