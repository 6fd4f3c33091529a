#pragma once

// The definition of one user report: whom it covers, how they are numbered
// and ordered, how much narrative and which tables, charts and picture each
// person gets, and how footnotes are gathered.

#include <QString>

class CCmnPersistExchange;
class QTextStream;

// Each value is the position of its entry in the report panel's box.
enum class EReportType
{
    AllIndividuals = 0,
    AllTaggedIndividuals = 1,
    Ancestors = 2,
    AncestorsWithChildren = 3,
    Descendants = 4,
};

enum class EReportOrdering
{
    Automatic = 0,
    ByName = 1,
    ByDateOfBirth = 2,
    ByDateOfBirthReverse = 3,
};

enum class EReportAncestorNumbering
{
    None = 0,
    Simple = 1,
    Ahnentafel = 2,
};

enum class EReportDescendantNumbering
{
    None = 0,
    Simple = 1,
    Register = 2,
    Record = 3,
    Henry = 4,
    ModifiedHenry = 5,
    DAboville = 6,
    DeVilliersPama = 7,
};

enum class EReportOtherNumbering
{
    None = 0,
    Simple = 1,
};

enum class EReportNarrativeKind
{
    None = 0,
    Compact = 1,
    Normal = 2,
    All = 3,
};

enum class EReportFootnotesKind
{
    None = 0,
    SeparateForEachIndividual = 1,
    CombinedForAllIndividuals = 2,
};

class CReport
{
public:
    CReport() = default;

    void PersistExchange(CCmnPersistExchange const& px, CReport const* pDefaults);
    // Diagnostics: the record as assignment lines.
    void Dump(QTextStream& stream, QString const& strPrefix) const;

    QString m_strSubjectName; // filled by dialogs, never stored
    QString m_strID;          // the subject's cross-reference without "@"
    QString m_strTitle;       // empty: an empty slot
    bool m_fAutoTitle = true;
    bool m_fIncludeOnMenu = true;
    EReportType m_eType = EReportType::Ancestors;
    EReportOrdering m_eOrdering = EReportOrdering::Automatic;
    EReportAncestorNumbering m_eAncestorNumbering = EReportAncestorNumbering::Ahnentafel;
    EReportDescendantNumbering m_eDescendantNumbering = EReportDescendantNumbering::Register;
    EReportOtherNumbering m_eOtherNumbering = EReportOtherNumbering::None;
    int m_nGens = 4;
    EReportNarrativeKind m_eNarrativeKind = EReportNarrativeKind::Normal;
    bool m_fNarrativeIncludesSpouseInfo = true;
    bool m_fNarrativeIncludesParentInfo = true;
    bool m_fNarrativeIncludesEvents = true;
    bool m_fNarrativeIncludesChildSummary = true;
    bool m_fNarrativeIncludesFamilyRecordLinks = false;
    bool m_fNarrativeIncludesIndividualRecordLinks = false;
    bool m_fNarrativeSinglePara = false;
    bool m_fIncludeThumbnail = true;
    double m_cxThumbnailWidthEm = 10.0;
    bool m_fIncludeChronology = false;
    bool m_fIncludeEvents = false;
    bool m_fIncludeAttributes = false;
    bool m_fIncludeLdsIndividualOrdinances = false;
    bool m_fIncludeFamilyChartAsAChild = false;
    bool m_fIncludeFamilyChartsAsASpouse = false;
    bool m_fIncludePedigreeChart = false;
    bool m_fIncludeDescendantsChart = false;
    bool m_fIncludeDetails = false;
    EReportFootnotesKind m_eFootnotesKind = EReportFootnotesKind::CombinedForAllIndividuals;
};

void GedDumpStringMember(QTextStream& stream, QString const& strPrefix, QString const& strName, QString const& strValue);
void GedDumpBoolMember(QTextStream& stream, QString const& strPrefix, QString const& strName, bool bValue);
void GedDumpEnumMember(QTextStream& stream, QString const& strPrefix, QString const& strName,
                       QString const& strTypeName, int nValue);
