/*
 * Lays out a descendant chart as a flat list of elements that refer to each other by index through
 * child and spouse lists. Add places a generation's individuals in that generation's column, each
 * below the lowest box placed there so far. It stacks spouse boxes under the person and recurses
 * into each family's children. When the first child lands lower than its anchor, it moves the
 * anchor down to line up. m_pSettings and the box sizes must be set before Add is called.
 */
#include "ged/charts/DescChartWork.h"

#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/DescChartSettings.h"

#include <algorithm>

CDescChartWork::CDescChartWork()
{
    // Element 0 is a placeholder, which lets index 0 serve as the parent of top-level individuals.
    m_aElts.append(CDescChartElt());
}

void CDescChartWork::Add(int nGen, int nParent, QList<CGedIndiRec const*> const& individuals,
                         CGedIndiRec const* pSpouseFilter, double dMinTop)
{
    CDescChartSettings const& s = *m_pSettings;
    const double dMarginY = s.m_sizeMargin.height();
    // The column is wide enough for a descendant box or for a spouse box shifted by the spouse
    // gap.
    double dColumn = m_cxDescendant;
    if (s.m_bIncludesSpouses)
        dColumn = std::max(dColumn, m_cxSpouse + s.m_sizeSpouseGap.width());

    for (CGedIndiRec const* pIndi : individuals)
    {
        double dTop;
        // Recursion only reaches nGen + 1 after generation nGen exists, so a generation is at most
        // one past the list's end and starts at the top margin.
        if (m_aGenBottoms.size() == nGen)
        {
            m_aGenBottoms.append(dMarginY);
            dTop = dMarginY;
        }
        else
            dTop = m_aGenBottoms[nGen] + s.m_sizeDescendantGap.height();

        const int n = m_aElts.size();
        CDescChartElt elt;
        // For example, column 10, gap 2, margin 1 and generation 2 give 12·2 + 1 + 2.5 = 27.5.
        elt.m_x = (dColumn + s.m_sizeDescendantGap.width()) * nGen + s.m_sizeMargin.width() + 2.5;
        // dMinTop keeps a child from standing above its anchor.
        elt.m_y = std::max(dTop, dMinTop);
        elt.m_cx = m_cxDescendant;
        elt.m_cy = m_cyDescendant;
        elt.m_pIndi = pIndi;
        elt.m_nGeneration = nGen;
        m_aElts.append(elt);
        m_aGenBottoms[nGen] = elt.m_y + m_cyDescendant;
        m_aElts[nParent].m_aChildren.append(n);

        // An individual already on the current line of descent is shown but not expanded again.
        // Only the call that inserted it removes it, so it can still be expanded on other lines.
        const bool fOnPath = m_setOnPath.contains(pIndi);
        if (!fOnPath)
            m_setOnPath.insert(pIndi);
        QList<TGedFamSpousePair> const& aFams = pIndi->FamiliesAsSpouse();
        for (int f = 0; f < aFams.size(); ++f)
        {
            CGedFamRec const* pFam = aFams[f].first;
            CGedIndiRec const* pPartner = pIndi->SpouseInFamily(pFam);
            if (pSpouseFilter && pPartner != pSpouseFilter)
                continue;
            QList<CGedIndiRec const*> const& kids = pFam->Children();
            const bool fExpanded = !kids.isEmpty() && nGen < s.m_nMaxGens && !fOnPath;
            int nSpouseElt = -1;
            // A spouse box stacks below the person's boxes in the same column, shifted right by
            // the spouse gap. Spouses without children are shown only when the settings include
            // them.
            if (pPartner && s.m_bIncludesSpouses && (fExpanded || s.m_bIncludesSpousesWithNoIssue))
            {
                const double dSpouseTop = m_aGenBottoms[nGen] + s.m_sizeSpouseGap.height();
                m_aGenBottoms[nGen] = dSpouseTop + m_cySpouse;
                CDescChartElt spouse;
                spouse.m_x = m_aElts[n].m_x + s.m_sizeSpouseGap.width();
                spouse.m_y = dSpouseTop;
                spouse.m_cx = m_cxSpouse;
                spouse.m_cy = m_cySpouse;
                spouse.m_pIndi = pPartner;
                spouse.m_fSpouse = true;
                spouse.m_nGeneration = nGen;
                nSpouseElt = m_aElts.size();
                m_aElts.append(spouse);
                m_aElts[n].m_aSpouses.append(nSpouseElt);
            }
            if (!fExpanded)
                continue;
            const int nAnchor = nSpouseElt >= 0 ? nSpouseElt : n;
            // The children's first element gets index c, because the recursive Add appends it
            // before anything else.
            const int c = m_aElts.size();
            Add(nGen + 1, nAnchor, kids, nullptr, m_aElts[nAnchor].m_y);
            const double d = m_aElts[c].m_y - m_aElts[nAnchor].m_y;
            // If the first child stands d below its anchor, the anchor moves down by d, but only
            // when it is a spouse or belongs to the first family. For example, an anchor at 10 and
            // a child at 14 move the anchor to 14. The person moves along with the spouse only in
            // the first family.
            if (d > 0 && (nSpouseElt >= 0 || f == 0))
            {
                m_aElts[nAnchor].m_y += d;
                m_aGenBottoms[nGen] = m_aElts[nAnchor].m_y + m_aElts[nAnchor].m_cy;
                if (nSpouseElt >= 0 && f == 0)
                    m_aElts[n].m_y += d;
            }
        }
        if (!fOnPath)
            m_setOnPath.remove(pIndi);
    }
}
