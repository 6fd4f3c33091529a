#pragma once

// The first stage of a report page: whom the report covers, in which order,
// with which numbers, and where each generation begins.

#include "ged/settings/Report.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class CGed;
class CGedIndiRec;

class CGedReportList
{
public:
    // False when the report needs a subject and has none; the list is then
    // empty.
    bool Build(CGed const& ged, CReport const& report, CGedIndiRec const* pSubject);

    // The first number given to an individual stays.
    void AddNumber(CGedIndiRec const* pIndi, QString const& strNumber);
    QString Number(CGedIndiRec const* pIndi) const;

    // An individual reached along several lines is listed once for each.
    QList<CGedIndiRec const*> m_aIndividuals;
    QHash<QString, QString> m_numbers;  // by cross-reference
    QMap<QString, QString> m_headings;  // by cross-reference: "Generation %1"
    // The walk stopped at s_nMaxEntries places: pedigree collapse over many
    // generations, or a loop in the family links, multiplies the lines with
    // every generation.
    bool m_fCut = false;
    static int s_nMaxEntries;

private:
    bool Enter(CGedIndiRec const* pIndi, int g, int k, int nGens);
    void WalkAncestors(CReport const& report, CGedIndiRec const* pSubject);
    void WalkDescendants(CReport const& report, CGedIndiRec const* pSubject);
    void Order(EReportOrdering eOrdering, bool fAllIndividuals);
    void NumberByPosition();
};
