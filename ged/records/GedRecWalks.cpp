// The walks over ancestors and descendants that tag, untag or set the record
// tabs of every record within a number of generations. Each individual is
// entered once, at the smallest generation it is reached at, so pedigree
// collapse and cyclic family links cost linear time; the counts stay those
// of a walk along every line, as every change sets the same wanted state.

#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedIndiRec.h"

#include <QHash>
#include <QVector>

namespace
{
// Applies the wanted state to a record and counts the records that changed.
class CWalkApplier
{
public:
    virtual ~CWalkApplier() = default;
    // True when the record was changed.
    virtual bool Apply(CGedRec* pRec) const = 0;
    // Whether families take the state too (record tabs do, tags do not).
    virtual bool AppliesToFamilies() const = 0;
};

class CTagApplier : public CWalkApplier
{
public:
    explicit CTagApplier(bool fTagged) : m_fTagged(fTagged) {}
    bool Apply(CGedRec* pRec) const override
    {
        // Untaggable records never change, and a record already in the wanted state is not
        // counted.
        if (!pRec->IsTaggable() || pRec->IsTagged() == m_fTagged)
            return false;
        pRec->SetTagged(m_fTagged);
        return true;
    }
    bool AppliesToFamilies() const override { return false; }

private:
    bool m_fTagged;
};

class CRecordTabsApplier : public CWalkApplier
{
public:
    explicit CRecordTabsApplier(CRecordTabs const& value) : m_value(value) {}
    bool Apply(CGedRec* pRec) const override
    {
        // The whole tab value is compared, and an equal value counts as no change.
        if (pRec->RecordTabs() == m_value)
            return false;
        pRec->SetRecordTabs(m_value);
        return true;
    }
    bool AppliesToFamilies() const override { return true; }

private:
    CRecordTabs m_value;
};

// A null record counts 0. The walks reach records through const accessors, so the cast is what
// lets the applier change them.
int ApplyTo(CWalkApplier const& applier, CGedRec const* pRec)
{
    return pRec && applier.Apply(const_cast<CGedRec*>(pRec)) ? 1 : 0;
}

struct SWalkStep
{
    CGedIndiRec const* m_pIndi;
    int m_nDepth;
};

// Breadth first, so each individual is first met at its smallest depth.
class CWalkQueue
{
public:
    void Push(CGedIndiRec const* pIndi, int nDepth, int nGenerations)
    {
        // Null, already entered, or too deep is refused. With nGenerations 2, depths 0 and 1 are
        // queued and depth 2 is not.
        if (!pIndi || nDepth >= nGenerations || m_entered.contains(pIndi))
            return;
        m_entered.insert(pIndi, nDepth);
        m_steps.append(SWalkStep{pIndi, nDepth});
    }
    bool Pop(SWalkStep& step)
    {
        // Steps are read by index and never removed, so the entered set and step list grow for the
        // whole walk.
        if (m_nNext >= m_steps.size())
            return false;
        step = m_steps.at(m_nNext++);
        return true;
    }

private:
    QHash<CGedIndiRec const*, int> m_entered;
    QVector<SWalkStep> m_steps;
    int m_nNext = 0;
};

int WalkAncestors(CWalkQueue& queue, int nGenerations, bool fIncludeFamilies, CWalkApplier const& applier)
{
    int nCount = 0;
    SWalkStep step;
    while (queue.Pop(step)) {
        CGedIndiRec const* pIndi = step.m_pIndi;
        // The popped individual is changed. With families on, each spouse family (for tabs), the
        // spouse and every child are changed too, but those are not walked any further.
        nCount += ApplyTo(applier, pIndi);
        if (fIncludeFamilies) {
            for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse()) {
                if (applier.AppliesToFamilies())
                    nCount += ApplyTo(applier, pair.first);
                nCount += ApplyTo(applier, pIndi->SpouseInFamily(pair.first));
                for (CGedIndiRec const* pChild : pair.first->Children())
                    nCount += ApplyTo(applier, pChild);
            }
        }
        // Both birth parents are queued one generation deeper; a missing parent is refused by
        // Push.
        if (CGedFamRec const* pParents = pIndi->BirthParentsFamily()) {
            queue.Push(pParents->Husband(), step.m_nDepth + 1, nGenerations);
            queue.Push(pParents->Wife(), step.m_nDepth + 1, nGenerations);
        }
    }
    return nCount;
}

int WalkDescendants(CWalkQueue& queue, int nGenerations, bool fIncludeSpouses, CWalkApplier const& applier)
{
    int nCount = 0;
    SWalkStep step;
    while (queue.Pop(step)) {
        CGedIndiRec const* pIndi = step.m_pIndi;
        // Each child is changed even at the last generation, but Push refuses to walk on from it.
        // A child met through two families is applied twice, and the second time counts nothing.
        for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse()) {
            if (applier.AppliesToFamilies())
                nCount += ApplyTo(applier, pair.first);
            if (fIncludeSpouses)
                nCount += ApplyTo(applier, pIndi->SpouseInFamily(pair.first));
            for (CGedIndiRec const* pChild : pair.first->Children()) {
                nCount += ApplyTo(applier, pChild);
                queue.Push(pChild, step.m_nDepth + 1, nGenerations);
            }
        }
    }
    return nCount;
}

int IndiAncestors(CGedIndiRec const* pIndi, int nGenerations, bool fIncludeFamilies, CWalkApplier const& applier)
{
    // Without a birth-parents family nothing changes. The walk starts at the parents, so
    // nGenerations 1 changes only the parents and 0 changes nothing.
    CGedFamRec const* pParents = pIndi->BirthParentsFamily();
    if (!pParents)
        return 0;
    CWalkQueue queue;
    queue.Push(pParents->Husband(), 0, nGenerations);
    queue.Push(pParents->Wife(), 0, nGenerations);
    return WalkAncestors(queue, nGenerations, fIncludeFamilies, applier);
}

int IndiDescendants(CGedIndiRec const* pIndi, int nGenerations, bool fIncludeSpouses, CWalkApplier const& applier)
{
    CWalkQueue queue;
    queue.Push(pIndi, 0, nGenerations);
    return WalkDescendants(queue, nGenerations, fIncludeSpouses, applier);
}

int FamAncestors(CGedFamRec* pFam, int nGenerations, bool fIncludeFamilies, CWalkApplier const& applier)
{
    // Unlike the individual's walk, the family's husband and wife are themselves changed at depth
    // 0, after the family.
    int nCount = applier.AppliesToFamilies() ? ApplyTo(applier, pFam) : 0;
    CWalkQueue queue;
    queue.Push(pFam->Husband(), 0, nGenerations);
    queue.Push(pFam->Wife(), 0, nGenerations);
    return nCount + WalkAncestors(queue, nGenerations, fIncludeFamilies, applier);
}

int FamDescendants(CGedFamRec* pFam, int nGenerations, bool fIncludeSpouses, CWalkApplier const& applier)
{
    // Children are changed here and queued against nGenerations - 1. So nGenerations 1 changes
    // only the children, and 2 adds their families, spouses and children.
    int nCount = applier.AppliesToFamilies() ? ApplyTo(applier, pFam) : 0;
    CWalkQueue queue;
    for (CGedIndiRec const* pChild : pFam->Children()) {
        nCount += ApplyTo(applier, pChild);
        queue.Push(pChild, 0, nGenerations - 1);
    }
    return nCount + WalkDescendants(queue, nGenerations - 1, fIncludeSpouses, applier);
}
}

// Each of these returns the number of records whose state actually changed.
int CGedIndiRec::SetAncestorsTagged(int nGenerations, bool fIncludeFamilies, bool fTagged) const
{
    return IndiAncestors(this, nGenerations, fIncludeFamilies, CTagApplier(fTagged));
}

int CGedIndiRec::SetDescendantsTagged(int nGenerations, bool fIncludeSpouses, bool fTagged) const
{
    return IndiDescendants(this, nGenerations, fIncludeSpouses, CTagApplier(fTagged));
}

int CGedIndiRec::SetAncestorsRecordTabs(int nGenerations, bool fIncludeFamilies, CRecordTabs const& value) const
{
    return IndiAncestors(this, nGenerations, fIncludeFamilies, CRecordTabsApplier(value));
}

int CGedIndiRec::SetDescendantsRecordTabs(int nGenerations, bool fIncludeSpouses, CRecordTabs const& value) const
{
    return IndiDescendants(this, nGenerations, fIncludeSpouses, CRecordTabsApplier(value));
}

int CGedFamRec::SetAncestorsTagged(int nGenerations, bool fIncludeFamilies, bool fTagged)
{
    return FamAncestors(this, nGenerations, fIncludeFamilies, CTagApplier(fTagged));
}

int CGedFamRec::SetDescendantsTagged(int nGenerations, bool fIncludeSpouses, bool fTagged)
{
    return FamDescendants(this, nGenerations, fIncludeSpouses, CTagApplier(fTagged));
}

int CGedFamRec::SetAncestorsRecordTabs(int nGenerations, bool fIncludeFamilies, CRecordTabs const& value)
{
    return FamAncestors(this, nGenerations, fIncludeFamilies, CRecordTabsApplier(value));
}

int CGedFamRec::SetDescendantsRecordTabs(int nGenerations, bool fIncludeSpouses, CRecordTabs const& value)
{
    return FamDescendants(this, nGenerations, fIncludeSpouses, CRecordTabsApplier(value));
}
