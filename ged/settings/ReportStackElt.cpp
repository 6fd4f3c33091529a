/*
 * Converts between a variable-length list of reports and twenty fixed storage slots. Loading reads
 * every slot over a default report, keeps the titled slots whose subject still exists, and
 * renumbers them. Storing fills unused or dropped slots with default reports, whose empty title
 * makes a later load skip them. GedRenumberReports keeps each element's name, key and order in
 * step with its position.
 */
#include "ged/settings/ReportStackElt.h"

#include "cmn/settings/CmnPersistExchange.h"

namespace {

// Twenty slots with default reports, each keyed by its position.
void MakeSlots(CCmnStack& stack)
{
    for (int i = 0; i < CReportStackElt::s_nMaxReports; ++i)
    {
        auto* pElt = new CReportStackElt(QString(), CReport());
        pElt->m_strKey = CReportStackElt::KeyForPosition(i);
        stack.Add(pElt);
    }
}

// A report with no subject ID, such as one over all individuals, counts as present, and so does
// every report when no checker is given.
bool SubjectPresent(CReport const& report, FnGedSubjectExists const& fnSubjectExists)
{
    return report.m_strID.isEmpty() || !fnSubjectExists || fnSubjectExists(report.m_strID);
}

} // namespace

QString CReportStackElt::NameForPosition(int i)
{
    return QStringLiteral("Report %1").arg(i + 1);
}

QString CReportStackElt::KeyForPosition(int i)
{
    // Gives three zero-padded digits: position 0 yields "001" and 19 yields "020".
    return QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
}

void GedRenumberReports(CCmnStack& reports)
{
    for (int i = 0; i < reports.Count(); ++i)
    {
        CCmnStackElt* pElt = reports.At(i);
        pElt->m_strName = CReportStackElt::NameForPosition(i);
        pElt->m_strKey = CReportStackElt::KeyForPosition(i);
        pElt->m_nOrder = i;
    }
}

void GedLoadReports(CCmnPersistExchange const& px, CCmnStack& reports, FnGedSubjectExists const& fnSubjectExists)
{
    CCmnStack defaults;
    MakeSlots(defaults);
    CCmnStack working;
    working.CopyFrom(defaults);
    working.PersistExchange(px, defaults);

    reports.Clear();
    for (CCmnStackElt const* pElt : qAsConst(working.m_listElts))
    {
        CReport const& report = static_cast<CReportStackElt const*>(pElt)->m_settings;
        // The elements are added with empty names; the renumbering below gives them names, keys
        // and order.
        if (!report.m_strTitle.isEmpty() && SubjectPresent(report, fnSubjectExists))
            reports.Add(new CReportStackElt(QString(), report));
    }
    // Kept reports close up their gaps. If only slots 1 and 3 are titled, they become "Report
    // 1"/"001" and "Report 2"/"002".
    GedRenumberReports(reports);
}

void GedStoreReports(CCmnPersistExchange const& px, CCmnStack const& reports,
                     FnGedSubjectExists const& fnSubjectExists)
{
    CCmnStack stackSlots;
    // Only the first twenty reports are written. With three reports, slots 4 to 20 each get an
    // empty default report.
    for (int i = 0; i < CReportStackElt::s_nMaxReports; ++i)
    {
        CReport report;
        if (i < reports.Count())
        {
            CReport const& reportAt = static_cast<CReportStackElt const*>(reports.At(i))->m_settings;
            if (SubjectPresent(reportAt, fnSubjectExists))
                report = reportAt;
        }
        auto* pElt = new CReportStackElt(CReportStackElt::NameForPosition(i), report);
        pElt->m_strKey = CReportStackElt::KeyForPosition(i);
        stackSlots.Add(pElt);
    }
    stackSlots.PersistExchange(px, stackSlots);
}
