#pragma once

// A report inside a stack, and the storage of the reports of one file: up to
// twenty, in slots keyed "001" to "020".

#include "cmn/settings/CmnStack.h"
#include "ged/settings/Report.h"

#include <functional>

class CReportStackElt : public CCmnStdStackElt<CReport>
{
public:
    CReportStackElt(QString const& strName, CReport const& report)
        : CCmnStdStackElt<CReport>(strName, report)
    {
    }

    CCmnStackElt* Clone() const override { return new CReportStackElt(*this); }

    static const int s_nMaxReports = 20;
    // "Report %1" and the slot key of the entry at 0-based position i.
    static QString NameForPosition(int i);
    static QString KeyForPosition(int i);
};

// Tells whether the individual of a report's subject is still in the file.
typedef std::function<bool(QString const& strID)> FnGedSubjectExists;

// Gives the elements the names and keys of their positions, 1 to n.
void GedRenumberReports(CCmnStack& reports);
// Replaces the list by the reports stored under the exchange's group (the
// file's group and "/reports"): slots with a title, in their stored order,
// without those whose subject is gone.
void GedLoadReports(CCmnPersistExchange const& px, CCmnStack& reports, FnGedSubjectExists const& fnSubjectExists);
// Writes all twenty slots; those after the last report, or whose subject is
// gone, hold an empty default report.
void GedStoreReports(CCmnPersistExchange const& px, CCmnStack const& reports,
                     FnGedSubjectExists const& fnSubjectExists);
