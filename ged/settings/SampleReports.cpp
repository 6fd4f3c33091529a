/*
 * Builds the sample's eleven reports and puts them in place of a stack's contents. SampleReport
 * sets the values they share. ChartReport and WithAllLinks derive the chart-only and fully linked
 * variants, and several entries copy an earlier one and change a few fields. The list order
 * decides the positions, so the first report becomes "Report 1" with key "001" and the last
 * becomes "Report 11" with key "011".
 */
#include "ged/settings/SampleReports.h"

#include "ged/settings/ReportStackElt.h"

namespace {

// What the sample reports share; each row then changes what it shows.
CReport SampleReport(QString const& strID, QString const& strTitle, EReportType eType, int nGens,
                     EReportNarrativeKind eNarrativeKind)
{
    // Every sample starts with a fixed title, Ahnentafel ancestor numbering, no descendant
    // numbering, links to individual records but not to family records, and a thumbnail.
    CReport report;
    report.m_strID = strID;
    report.m_strTitle = strTitle;
    report.m_fAutoTitle = false;
    report.m_eType = eType;
    report.m_nGens = nGens;
    report.m_eNarrativeKind = eNarrativeKind;
    report.m_eAncestorNumbering = EReportAncestorNumbering::Ahnentafel;
    report.m_eDescendantNumbering = EReportDescendantNumbering::None;
    report.m_fNarrativeIncludesFamilyRecordLinks = false;
    report.m_fNarrativeIncludesIndividualRecordLinks = true;
    report.m_fIncludeThumbnail = true;
    return report;
}

// A single chart, without narrative text or picture.
CReport ChartReport(QString const& strID, QString const& strTitle, bool CReport::*pfChart)
{
    // A chart report covers one generation with no narrative. It clears the individual links and
    // the thumbnail that SampleReport set, then turns on the one flag that pfChart points to.
    CReport report = SampleReport(strID, strTitle, EReportType::Descendants, 1, EReportNarrativeKind::None);
    report.m_fNarrativeIncludesIndividualRecordLinks = false;
    report.m_fIncludeThumbnail = false;
    report.*pfChart = true;
    return report;
}

// Takes the report by value and returns the changed copy, so the argument passed in stays as it
// was.
CReport WithAllLinks(CReport report)
{
    report.m_fNarrativeIncludesFamilyRecordLinks = true;
    report.m_fNarrativeIncludesIndividualRecordLinks = true;
    return report;
}

} // namespace

void GedSetSampleReports(CCmnStack& reports, QString const& strNameOfI1, QString const& strNameOfI14)
{
    const QString strI1 = QStringLiteral("I1");
    QList<CReport> listReports;

    CReport ancestors = SampleReport(strI1, QStringLiteral("Ancestors of %1 - Narrative, 4 Generations, All Details")
                                                .arg(strNameOfI1),
                                     EReportType::Ancestors, 4, EReportNarrativeKind::All);
    ancestors.m_eDescendantNumbering = EReportDescendantNumbering::Register;
    listReports << ancestors;

    // The copy keeps the Register numbering, the 4 generations and the subject. Only the title and
    // the narrative kind differ.
    CReport compact = ancestors;
    compact.m_strTitle = QStringLiteral("Ancestors of %1 - Compact Narrative, 4 Generations").arg(strNameOfI1);
    compact.m_eNarrativeKind = EReportNarrativeKind::Compact;
    listReports << compact;

    listReports << ChartReport(strI1, QStringLiteral("Descendants of %1 - Chart").arg(strNameOfI1),
                               &CReport::m_fIncludeDescendantsChart);
    listReports << ChartReport(strI1, QStringLiteral("Family of %1 - Chart as a Spouse").arg(strNameOfI1),
                               &CReport::m_fIncludeFamilyChartsAsASpouse);
    listReports << ChartReport(strI1, QStringLiteral("Family of %1 - Chart as a Child").arg(strNameOfI1),
                               &CReport::m_fIncludeFamilyChartAsAChild);

    CReport family = WithAllLinks(SampleReport(
        strI1, QStringLiteral("Family of %1 - Immediate Family Narrative").arg(strNameOfI1), EReportType::Descendants,
        2, EReportNarrativeKind::Normal));
    family.m_eDescendantNumbering = EReportDescendantNumbering::Record;
    listReports << family;

    CReport descendants = SampleReport(
        strI1, QStringLiteral("Descendants of %1 - Compact Narrative, 4 Generations").arg(strNameOfI1),
        EReportType::Descendants, 4, EReportNarrativeKind::Compact);
    descendants.m_eDescendantNumbering = EReportDescendantNumbering::Record;
    listReports << descendants;

    // The pedigree chart is the one sample whose subject is I14 rather than I1.
    CReport pedigree = ChartReport(QStringLiteral("I14"),
                                   QStringLiteral("Ancestors of %1 - Pedigree Chart").arg(strNameOfI14),
                                   &CReport::m_fIncludePedigreeChart);
    pedigree.m_fNarrativeIncludesSpouseInfo = false;
    listReports << pedigree;

    // These two keep automatic titles, which the report dialog fills in.
    CReport all = WithAllLinks(SampleReport(QString(), QStringLiteral("All Individuals Report - Narrative"),
                                            EReportType::AllIndividuals, 4, EReportNarrativeKind::Normal));
    // Its ID is empty, so SubjectPresent keeps it whichever individuals the file holds.
    all.m_fAutoTitle = true;
    all.m_eDescendantNumbering = EReportDescendantNumbering::Register;
    listReports << all;

    // The copy keeps the automatic title, all links and the Register numbering, and changes only
    // the title and the type to the tagged individuals.
    CReport tagged = all;
    tagged.m_strTitle = QStringLiteral("Tagged Individuals Report - Narrative");
    tagged.m_eType = EReportType::AllTaggedIndividuals;
    listReports << tagged;

    CReport everything = WithAllLinks(SampleReport(
        strI1, QStringLiteral("%1 - All Details and Charts Combined").arg(strNameOfI1), EReportType::Ancestors, 1,
        EReportNarrativeKind::All));
    // Covers one generation of ancestors with no ancestor numbering. The loop then turns on all
    // nine element flags, from the chronology to the details.
    everything.m_eAncestorNumbering = EReportAncestorNumbering::None;
    for (bool CReport::*pfElement :
         {&CReport::m_fIncludeChronology, &CReport::m_fIncludeEvents, &CReport::m_fIncludeAttributes,
          &CReport::m_fIncludeLdsIndividualOrdinances, &CReport::m_fIncludeFamilyChartAsAChild,
          &CReport::m_fIncludeFamilyChartsAsASpouse, &CReport::m_fIncludePedigreeChart,
          &CReport::m_fIncludeDescendantsChart, &CReport::m_fIncludeDetails})
        everything.*pfElement = true;
    listReports << everything;

    // The new list is built and renumbered in a separate stack first, and only then replaces the
    // old contents.
    CCmnStack stackNew;
    for (CReport const& report : qAsConst(listReports))
        stackNew.Add(new CReportStackElt(QString(), report));
    GedRenumberReports(stackNew);
    reports.Clear();
    reports.CopyFrom(stackNew);
}
