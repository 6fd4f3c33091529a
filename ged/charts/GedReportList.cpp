/*
 * Builds the ordered list of individuals that a report shows, along with each individual's number
 * and the generation headings. Build clears all state first. It then fills m_aIndividuals either
 * from every individual record or by walking generations out from a subject, sorts the list with
 * Order, and numbers it last, so that numbering by position follows the final order. Numbers and
 * headings are keyed by xref, and AddNumber keeps only the first number given to an individual.
 * m_fCut records that the listing stopped at s_nMaxEntries.
 */
#include "ged/charts/GedReportList.h"

#include "ged/charts/ReportNumbering.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"

#include <QSet>
#include <QVector>

#include <algorithm>

namespace {

// An individual with the number it should get. The number is empty for later places, which carry
// none.
typedef QPair<CGedIndiRec const*, QString> TEntry;

QString GenerationHeading(int g)
{
    return QStringLiteral("Generation %1").arg(g);
}

} // namespace

// The first number for an xref wins, so later places and later calls cannot replace it.
void CGedReportList::AddNumber(CGedIndiRec const* pIndi, QString const& strNumber)
{
    const QString strXref = pIndi->Xref();
    if (!m_numbers.contains(strXref))
        m_numbers.insert(strXref, strNumber);
}

QString CGedReportList::Number(CGedIndiRec const* pIndi) const
{
    return m_numbers.value(pIndi->Xref());
}

// 4 × 1024 × 1024 = 4,194,304 entries at most.
int CGedReportList::s_nMaxEntries = 4 * 1024 * 1024;

// Returns false only when an ancestor or descendant report has no subject. Other report types
// return whether a subject was given, with nothing listed.
bool CGedReportList::Build(CGed const& ged, CReport const& report, CGedIndiRec const* pSubject)
{
    m_aIndividuals.clear();
    m_numbers.clear();
    m_headings.clear();
    m_fCut = false;

    switch (report.m_eType)
    {
    case EReportType::AllIndividuals:
    case EReportType::AllTaggedIndividuals:
    {
        const bool fTaggedOnly = report.m_eType == EReportType::AllTaggedIndividuals;
        // Individuals are picked by the GEDREC_INDI flag, and the tagged report adds the tag test.
        for (CGedRec const* pRec : ged.Records())
            if ((pRec->Flags() & GEDREC_INDI) && (!fTaggedOnly || pRec->IsTagged()))
                m_aIndividuals.append(static_cast<CGedIndiRec const*>(pRec));
        // Passing true lets Automatic ordering sort this list by name key.
        Order(report.m_eOrdering, true);
        // Any numbering other than Simple gives every individual an empty number, so every
        // individual still has an entry.
        if (report.m_eOtherNumbering == EReportOtherNumbering::Simple)
            NumberByPosition();
        else
            for (CGedIndiRec const* pIndi : m_aIndividuals)
                AddNumber(pIndi, QString());
        return true;
    }
    case EReportType::Ancestors:
    case EReportType::AncestorsWithChildren:
    case EReportType::Descendants:
        break;
    default:
        return pSubject != nullptr;
    }

    if (!pSubject)
        return false;
    int nNumbering;
    if (report.m_eType == EReportType::Descendants)
    {
        WalkDescendants(report, pSubject);
        nNumbering = int(report.m_eDescendantNumbering);
    }
    else
    {
        WalkAncestors(report, pSubject);
        nNumbering = int(report.m_eAncestorNumbering);
    }
    Order(report.m_eOrdering, false);
    // Compares the enum's integer value. 0 gives empty numbers, and any other value keeps the
    // numbers the walk already set.
    if (nNumbering == 1) // simple: by position in the final order
        NumberByPosition();
    else if (nNumbering == 0)
        for (CGedIndiRec const* pIndi : m_aIndividuals)
            AddNumber(pIndi, QString());
    return true;
}

// Both walks follow every line of descent on its own, so someone reached
// along two lines is listed twice, each time with the generations beyond. The
// walks go generation by generation up to the report's limit, which also ends
// a loop in the family links; with pedigree collapse the lines multiply with
// every generation, and the listing stops at s_nMaxEntries.
//
// Only an individual's first place shows a number, and a first place is
// always reached from a first place of the generation before; later places
// carry no number and hand none on.

bool CGedReportList::Enter(CGedIndiRec const* pIndi, int g, int k, int nGens)
{
    // Once the cap is reached nothing more is added, and the walk stops at once.
    if (m_aIndividuals.size() >= s_nMaxEntries)
    {
        m_fCut = true;
        return false;
    }
    // The first entry of each generation carries the heading, but only when the report spans more
    // than one generation.
    if (k == 0 && nGens > 1)
        m_headings.insert(pIndi->Xref(), GenerationHeading(g));
    m_aIndividuals.append(pIndi);
    return true;
}

void CGedReportList::WalkAncestors(CReport const& report, CGedIndiRec const* pSubject)
{
    // Ahnentafel numbers start at "1" for the subject, and GedAhnentafelParentNumber derives each
    // parent's number from the child's.
    const bool fAhnentafel = report.m_eAncestorNumbering == EReportAncestorNumbering::Ahnentafel;
    QSet<CGedIndiRec const*> listed;
    QVector<TEntry> generation{TEntry(pSubject, QStringLiteral("1"))};
    for (int g = 1; !generation.isEmpty(); ++g)
    {
        QVector<TEntry> next;
        for (int k = 0; k < generation.size(); ++k)
        {
            CGedIndiRec const* pIndi = generation[k].first;
            QString const& strNumber = generation[k].second;
            if (!Enter(pIndi, g, k, report.m_nGens))
                return;
            const bool fFirst = !listed.contains(pIndi);
            if (fFirst)
                listed.insert(pIndi);
            if (fAhnentafel)
                AddNumber(pIndi, strNumber);
            // Places past the limit of the listing would never be listed.
            if (g >= report.m_nGens || next.size() >= s_nMaxEntries)
                continue;
            // The parent families are cached before BirthParentsFamily is asked.
            pIndi->CacheParentFamilies();
            if (CGedFamRec const* pFam = pIndi->BirthParentsFamily())
            {
                // The husband is queued before the wife, which sets the order of the next
                // generation.
                if (CGedIndiRec const* pHusband = pFam->Husband())
                    next.append(TEntry(pHusband, fFirst ? GedAhnentafelParentNumber(strNumber, false) : QString()));
                if (CGedIndiRec const* pWife = pFam->Wife())
                    next.append(TEntry(pWife, fFirst ? GedAhnentafelParentNumber(strNumber, true) : QString()));
            }
        }
        // The next generation becomes the current one; an empty one ends the walk.
        generation.swap(next);
    }
}

void CGedReportList::WalkDescendants(CReport const& report, CGedIndiRec const* pSubject)
{
    const EReportDescendantNumbering eSystem = report.m_eDescendantNumbering;
    // These systems derive each child's number from the parent's number, and the number is handed
    // down with the entry.
    const bool fFromParent = eSystem == EReportDescendantNumbering::Henry
                             || eSystem == EReportDescendantNumbering::ModifiedHenry
                             || eSystem == EReportDescendantNumbering::DAboville
                             || eSystem == EReportDescendantNumbering::DeVilliersPama;
    QSet<CGedIndiRec const*> listed;
    // A running count in walk order, used only by Register and Record.
    qint64 nCounter = 1;
    QVector<TEntry> generation{TEntry(pSubject, GedReportStartNumber(eSystem))};
    for (int g = 1; !generation.isEmpty(); ++g)
    {
        QVector<TEntry> next;
        for (int k = 0; k < generation.size(); ++k)
        {
            CGedIndiRec const* pIndi = generation[k].first;
            QString const& strNumber = generation[k].second;
            if (!Enter(pIndi, g, k, report.m_nGens))
                return;
            const bool fFirst = !listed.contains(pIndi);
            if (fFirst)
                listed.insert(pIndi);

            // Children are still checked at the last generation so fHasChildren is right, but they
            // are not queued.
            const bool fFollow = g < report.m_nGens;
            // Children are numbered on through all spouse families. Two children in the first
            // family and three in the second get 1, 2 and then 3, 4, 5.
            int c = 1;
            bool fHasChildren = false;
            for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse())
            {
                QList<CGedIndiRec const*> const& children = pair.first->Children();
                if (children.isEmpty())
                    continue;
                fHasChildren = true;
                if (!fFollow)
                    continue;
                // Stops queuing once the next generation reaches the cap.
                for (int j = 0; j < children.size() && next.size() < s_nMaxEntries; ++j)
                    next.append(TEntry(children[j], fFirst ? GedReportChildNumber(eSystem, strNumber, c + j, g)
                                                           : QString()));
                c += children.size();
            }

            if (fFromParent)
                AddNumber(pIndi, strNumber);
            else if (eSystem == EReportDescendantNumbering::Register)
            {
                // Register numbers only individuals with children. Record numbers everyone and
                // marks those with children with "+", as in "+3".
                if (fHasChildren)
                    AddNumber(pIndi, QString::number(nCounter++));
                else
                    AddNumber(pIndi, QString());
            }
            else if (eSystem == EReportDescendantNumbering::Record)
                AddNumber(pIndi, (fHasChildren ? QStringLiteral("+") : QString()) + QString::number(nCounter++));
        }
        generation.swap(next);
    }
}

// Automatic sorts only the all-individuals list and leaves walk lists in generation order. The
// stable sorts keep the earlier order among equal keys.
void CGedReportList::Order(EReportOrdering eOrdering, bool fAllIndividuals)
{
    switch (eOrdering)
    {
    case EReportOrdering::Automatic:
        if (fAllIndividuals)
            std::stable_sort(m_aIndividuals.begin(), m_aIndividuals.end(), GedIndiSortKeyLessThan);
        break;
    case EReportOrdering::ByName:
        std::stable_sort(m_aIndividuals.begin(), m_aIndividuals.end(), GedIndiSortKeyLessThan);
        break;
    case EReportOrdering::ByDateOfBirth:
        std::stable_sort(m_aIndividuals.begin(), m_aIndividuals.end(), GedIndiBirthDateLessThan);
        break;
    case EReportOrdering::ByDateOfBirthReverse:
        std::stable_sort(m_aIndividuals.begin(), m_aIndividuals.end(), GedIndiBirthDateGreaterThan);
        break;
    }
}

void CGedReportList::NumberByPosition()
{
    // One-based positions in the final order; a repeated individual keeps the number of its first
    // position.
    for (int i = 0; i < m_aIndividuals.size(); ++i)
        AddNumber(m_aIndividuals[i], QString::number(i + 1));
}
