/*
 * Moves one report definition between a CReport and a settings store, and writes it out as
 * readable assignment lines. PersistExchange pairs each stored member with a fixed key and with
 * the same member of pDefaults. The dump helpers each format one line as prefix, dot, member name,
 * equals sign, value and semicolon. Dump calls them member by member in declaration order.
 * m_strSubjectName is neither exchanged nor dumped.
 */
#include "ged/settings/Report.h"

#include "cmn/settings/CmnPersistExchange.h"

#include <QTextStream>

// pDefaults is dereferenced for every member, so it must point to a report. The keys are the
// stored names, and several differ from the member names (for example "includeschronology" holds
// m_fIncludeChronology). Renaming a key leaves any value saved under the old one unread.
void CReport::PersistExchange(CCmnPersistExchange const& px, CReport const* pDefaults)
{
    px.ExchangeString(QStringLiteral("id"), m_strID, pDefaults->m_strID);
    px.ExchangeString(QStringLiteral("title"), m_strTitle, pDefaults->m_strTitle);
    px.ExchangeBool(QStringLiteral("autotitle"), m_fAutoTitle, pDefaults->m_fAutoTitle);
    px.ExchangeBool(QStringLiteral("includeonmenu"), m_fIncludeOnMenu, pDefaults->m_fIncludeOnMenu);
    // The report pages index tables by these, so a value outside them loads as the default.
    px.ExchangeEnum(QStringLiteral("type"), m_eType, pDefaults->m_eType, EReportType::Descendants);
    // In each enum exchange the last argument is the highest value of that enum in Report.h. Here
    // it is ByDateOfBirthReverse, which is 3.
    px.ExchangeEnum(QStringLiteral("ordering"), m_eOrdering, pDefaults->m_eOrdering,
                    EReportOrdering::ByDateOfBirthReverse);
    px.ExchangeEnum(QStringLiteral("ancestornumbering"), m_eAncestorNumbering, pDefaults->m_eAncestorNumbering,
                    EReportAncestorNumbering::Ahnentafel);
    // DeVilliersPama, 7, is the last of the eight descendant schemes. A scheme added after it
    // would need this argument moved as well.
    px.ExchangeEnum(QStringLiteral("descendantnumbering"), m_eDescendantNumbering, pDefaults->m_eDescendantNumbering,
                    EReportDescendantNumbering::DeVilliersPama);
    px.ExchangeEnum(QStringLiteral("othernumbering"), m_eOtherNumbering, pDefaults->m_eOtherNumbering,
                    EReportOtherNumbering::Simple);
    // Unlike the enums and the tag setting, m_nGens is passed no range here.
    px.ExchangeInt(QStringLiteral("ngens"), m_nGens, pDefaults->m_nGens);
    px.ExchangeEnum(QStringLiteral("narrativekind"), m_eNarrativeKind, pDefaults->m_eNarrativeKind,
                    EReportNarrativeKind::All);
    px.ExchangeBool(QStringLiteral("narrativeincludesspouseinfo"), m_fNarrativeIncludesSpouseInfo,
                    pDefaults->m_fNarrativeIncludesSpouseInfo);
    px.ExchangeBool(QStringLiteral("narrativeincludesparentinfo"), m_fNarrativeIncludesParentInfo,
                    pDefaults->m_fNarrativeIncludesParentInfo);
    px.ExchangeBool(QStringLiteral("narrativeincludesevents"), m_fNarrativeIncludesEvents,
                    pDefaults->m_fNarrativeIncludesEvents);
    px.ExchangeBool(QStringLiteral("narrativeincludeschildsummary"), m_fNarrativeIncludesChildSummary,
                    pDefaults->m_fNarrativeIncludesChildSummary);
    px.ExchangeBool(QStringLiteral("narrativeincludesfamilyrecordlinks"), m_fNarrativeIncludesFamilyRecordLinks,
                    pDefaults->m_fNarrativeIncludesFamilyRecordLinks);
    px.ExchangeBool(QStringLiteral("narrativeincludesindividualrecordlinks"), m_fNarrativeIncludesIndividualRecordLinks,
                    pDefaults->m_fNarrativeIncludesIndividualRecordLinks);
    px.ExchangeBool(QStringLiteral("singleparagraphnarrative"), m_fNarrativeSinglePara, pDefaults->m_fNarrativeSinglePara);
    px.ExchangeBool(QStringLiteral("includethumbnail"), m_fIncludeThumbnail, pDefaults->m_fIncludeThumbnail);
    // The thumbnail width is exchanged as a double; its member default is 10.0.
    px.ExchangeDouble(QStringLiteral("thumbnailwidth"), m_cxThumbnailWidthEm, pDefaults->m_cxThumbnailWidthEm);
    px.ExchangeBool(QStringLiteral("includeschronology"), m_fIncludeChronology, pDefaults->m_fIncludeChronology);
    px.ExchangeBool(QStringLiteral("includesevents"), m_fIncludeEvents, pDefaults->m_fIncludeEvents);
    px.ExchangeBool(QStringLiteral("includesattributes"), m_fIncludeAttributes, pDefaults->m_fIncludeAttributes);
    px.ExchangeBool(QStringLiteral("includeldsordinances"), m_fIncludeLdsIndividualOrdinances,
                    pDefaults->m_fIncludeLdsIndividualOrdinances);
    px.ExchangeBool(QStringLiteral("includefamilyasachildchart"), m_fIncludeFamilyChartAsAChild,
                    pDefaults->m_fIncludeFamilyChartAsAChild);
    px.ExchangeBool(QStringLiteral("includefamiliesasaspousecharts"), m_fIncludeFamilyChartsAsASpouse,
                    pDefaults->m_fIncludeFamilyChartsAsASpouse);
    px.ExchangeBool(QStringLiteral("includepedigreechart"), m_fIncludePedigreeChart, pDefaults->m_fIncludePedigreeChart);
    px.ExchangeBool(QStringLiteral("includedescendantchart"), m_fIncludeDescendantsChart,
                    pDefaults->m_fIncludeDescendantsChart);
    px.ExchangeBool(QStringLiteral("includedetails"), m_fIncludeDetails, pDefaults->m_fIncludeDetails);
    // CombinedForAllIndividuals, 2, is the highest footnote kind, and it is also the member
    // default.
    px.ExchangeEnum(QStringLiteral("footnoteskind"), m_eFootnotesKind, pDefaults->m_eFootnotesKind,
                    EReportFootnotesKind::CombinedForAllIndividuals);
}

// Writes the value between double quotes exactly as it is. With prefix "r", name "m_strTitle" and
// value Tree, the line is r.m_strTitle = "Tree";
void GedDumpStringMember(QTextStream& stream, QString const& strPrefix, QString const& strName, QString const& strValue)
{
    stream << strPrefix << '.' << strName << " = \"" << strValue << "\";" << Qt::endl;
}

// With prefix "r", name "m_fAutoTitle" and true, the line is r.m_fAutoTitle = true;
void GedDumpBoolMember(QTextStream& stream, QString const& strPrefix, QString const& strName, bool bValue)
{
    stream << strPrefix << '.' << strName << " = " << (bValue ? "true" : "false") << ';' << Qt::endl;
}

// Prints the enum as a cast of its integer. With prefix "r", name "m_eType", type "EReportType"
// and Ancestors (2), the line is r.m_eType = (EReportType)2;
void GedDumpEnumMember(QTextStream& stream, QString const& strPrefix, QString const& strName,
                       QString const& strTypeName, int nValue)
{
    stream << strPrefix << '.' << strName << " = (" << strTypeName << ')' << nValue << ';' << Qt::endl;
}

// strPrefix is the expression written before each member name, so every line reads as an
// assignment to that object's member.
void CReport::Dump(QTextStream& stream, QString const& strPrefix) const
{
    GedDumpStringMember(stream, strPrefix, QStringLiteral("m_strID"), m_strID);
    GedDumpStringMember(stream, strPrefix, QStringLiteral("m_strTitle"), m_strTitle);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fAutoTitle"), m_fAutoTitle);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeOnMenu"), m_fIncludeOnMenu);
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eType"), QStringLiteral("EReportType"), int(m_eType));
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eOrdering"), QStringLiteral("EReportOrdering"),
                      int(m_eOrdering));
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eAncestorNumbering"),
                      QStringLiteral("EReportAncestorNumbering"), int(m_eAncestorNumbering));
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eDescendantNumbering"),
                      QStringLiteral("EReportDescendantNumbering"), int(m_eDescendantNumbering));
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eOtherNumbering"), QStringLiteral("EReportOtherNumbering"),
                      int(m_eOtherNumbering));
    // There is no helper for int or double, so the generation count and the thumbnail width are
    // streamed here directly.
    stream << strPrefix << ".m_nGens = " << m_nGens << ';' << Qt::endl;
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eNarrativeKind"), QStringLiteral("EReportNarrativeKind"),
                      int(m_eNarrativeKind));
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeIncludesSpouseInfo"), m_fNarrativeIncludesSpouseInfo);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeIncludesParentInfo"), m_fNarrativeIncludesParentInfo);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeIncludesEvents"), m_fNarrativeIncludesEvents);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeIncludesChildSummary"),
                      m_fNarrativeIncludesChildSummary);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeIncludesFamilyRecordLinks"),
                      m_fNarrativeIncludesFamilyRecordLinks);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeIncludesIndividualRecordLinks"),
                      m_fNarrativeIncludesIndividualRecordLinks);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fNarrativeSinglePara"), m_fNarrativeSinglePara);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeThumbnail"), m_fIncludeThumbnail);
    // Uses 'g' with six significant digits, so 10.0 prints as 10 and 2.5 as 2.5.
    stream << strPrefix << ".m_cxThumbnailWidthEm = " << QString::number(m_cxThumbnailWidthEm, 'g', 6) << ';'
           << Qt::endl;
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeChronology"), m_fIncludeChronology);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeEvents"), m_fIncludeEvents);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeAttributes"), m_fIncludeAttributes);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeLdsIndividualOrdinances"),
                      m_fIncludeLdsIndividualOrdinances);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeFamilyChartAsAChild"), m_fIncludeFamilyChartAsAChild);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeFamilyChartsAsASpouse"),
                      m_fIncludeFamilyChartsAsASpouse);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludePedigreeChart"), m_fIncludePedigreeChart);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeDescendantsChart"), m_fIncludeDescendantsChart);
    GedDumpBoolMember(stream, strPrefix, QStringLiteral("m_fIncludeDetails"), m_fIncludeDetails);
    GedDumpEnumMember(stream, strPrefix, QStringLiteral("m_eFootnotesKind"), QStringLiteral("EReportFootnotesKind"),
                      int(m_eFootnotesKind));
}
