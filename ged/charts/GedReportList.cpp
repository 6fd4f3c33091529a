#include "ged/charts/GedReportList.h"

#include "ged/charts/ReportNumbering.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecComparators.h"

#include <QSet>

#include <algorithm>

namespace {

typedef QPair<CGedIndiRec const*, QString> TEntry;

QString GenerationHeading(int g)
{
    return QStringLiteral("Generation %1").arg(g);
}

} // namespace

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

bool CGedReportList::Build(CGed const& ged, CReport const& report, CGedIndiRec const* pSubject)
{
    m_aIndividuals.clear();
    m_numbers.clear();
    m_headings.clear();

    switch (report.m_eType)
    {
    case EReportType::AllIndividuals:
    case EReportType::AllTaggedIndividuals:
    {
        const bool fTaggedOnly = report.m_eType == EReportType::AllTaggedIndividuals;
        for (CGedRec const* pRec : ged.Records())
            if ((pRec->Flags() & GEDREC_INDI) && (!fTaggedOnly || pRec->IsTagged()))
                m_aIndividuals.append(static_cast<CGedIndiRec const*>(pRec));
        Order(report.m_eOrdering, true);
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
    if (nNumbering == 1) // simple: by position in the final order
        NumberByPosition();
    else if (nNumbering == 0)
        for (CGedIndiRec const* pIndi : m_aIndividuals)
            AddNumber(pIndi, QString());
    return true;
}

void CGedReportList::WalkAncestors(CReport const& report, CGedIndiRec const* pSubject)
{
    const bool fAhnentafel = report.m_eAncestorNumbering == EReportAncestorNumbering::Ahnentafel;
    // An ancestor met again is listed again, but its own ancestors are
    // walked only from its first place: pedigree collapse and loops in the
    // links then cost no more than the file's size.
    QSet<CGedIndiRec const*> walked;
    QList<TEntry> generation{TEntry(pSubject, QStringLiteral("1"))};
    for (int g = 1; !generation.isEmpty(); ++g)
    {
        QList<TEntry> next;
        for (int k = 0; k < generation.size(); ++k)
        {
            CGedIndiRec const* pIndi = generation[k].first;
            QString const& strNumber = generation[k].second;
            if (k == 0 && report.m_nGens > 1)
                m_headings.insert(pIndi->Xref(), GenerationHeading(g));
            m_aIndividuals.append(pIndi);
            if (fAhnentafel)
                AddNumber(pIndi, strNumber);
            if (g >= report.m_nGens || walked.contains(pIndi))
                continue;
            walked.insert(pIndi);
            pIndi->CacheParentFamilies();
            if (CGedFamRec const* pFam = pIndi->BirthParentsFamily())
            {
                if (CGedIndiRec const* pHusband = pFam->Husband())
                    next.append(TEntry(pHusband, GedAhnentafelParentNumber(strNumber, false)));
                if (CGedIndiRec const* pWife = pFam->Wife())
                    next.append(TEntry(pWife, GedAhnentafelParentNumber(strNumber, true)));
            }
        }
        generation.swap(next);
    }
}

void CGedReportList::WalkDescendants(CReport const& report, CGedIndiRec const* pSubject)
{
    const EReportDescendantNumbering eSystem = report.m_eDescendantNumbering;
    const bool fFromParent = eSystem == EReportDescendantNumbering::Henry
                             || eSystem == EReportDescendantNumbering::ModifiedHenry
                             || eSystem == EReportDescendantNumbering::DAboville
                             || eSystem == EReportDescendantNumbering::DeVilliersPama;
    // A descendant reached again (cousins who married) is listed again, but
    // its children are followed only from its first place.
    QSet<CGedIndiRec const*> walked;
    qint64 nCounter = 1;
    QList<TEntry> generation{TEntry(pSubject, GedReportStartNumber(eSystem))};
    for (int g = 1; !generation.isEmpty(); ++g)
    {
        QList<TEntry> next;
        for (int k = 0; k < generation.size(); ++k)
        {
            CGedIndiRec const* pIndi = generation[k].first;
            QString const& strNumber = generation[k].second;
            if (k == 0 && report.m_nGens > 1)
                m_headings.insert(pIndi->Xref(), GenerationHeading(g));
            m_aIndividuals.append(pIndi);

            const bool fFollow = g < report.m_nGens && !walked.contains(pIndi);
            if (fFollow)
                walked.insert(pIndi);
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
                for (int j = 0; j < children.size(); ++j)
                    next.append(TEntry(children[j], GedReportChildNumber(eSystem, strNumber, c + j, g)));
                c += children.size();
            }

            if (fFromParent)
                AddNumber(pIndi, strNumber);
            else if (eSystem == EReportDescendantNumbering::Register)
            {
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
    for (int i = 0; i < m_aIndividuals.size(); ++i)
        AddNumber(m_aIndividuals[i], QString::number(i + 1));
}
