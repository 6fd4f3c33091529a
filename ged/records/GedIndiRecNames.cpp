// The individual's names from its first NAME, its life spans and its
// display texts.

#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecHelpers.h"

#include "cmn/core/CmnText.h"
#include "ged/doc/GedNode.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRecSettings.h"

namespace
{
CGedPersonalNameStructure const* FirstName(TGedStructures<CGedPersonalNameStructure, &s_acNAME> const& names)
{
    return names.isEmpty() ? nullptr : names.first().m_value;
}
}

QString const& CGedIndiRec::Surname(int eSurnameCase) const
{
    if (!m_fSurnameCached || m_eSurnameCase != eSurnameCase) {
        m_fSurnameCached = true;
        m_eSurnameCase = eSurnameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        m_strSurname = pName ? pName->Surname(eSurnameCase) : QStringLiteral("?");
    }
    return m_strSurname;
}

QString const& CGedIndiRec::Forename(int eForenameCase) const
{
    if (!m_fForenameCached || m_eForenameCase != eForenameCase) {
        m_fForenameCached = true;
        m_eForenameCase = eForenameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        m_strForename = pName ? pName->Forenames(eForenameCase) : QStringLiteral("?");
    }
    return m_strForename;
}

QString const& CGedIndiRec::FamiliarName(int eForenameCase) const
{
    if (!m_fFamiliarNameCached || m_eFamiliarNameCase != eForenameCase) {
        m_fFamiliarNameCached = true;
        m_eFamiliarNameCase = eForenameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        m_strFamiliarName = pName ? pName->FamiliarName(eForenameCase) : QStringLiteral("?");
    }
    return m_strFamiliarName;
}

QString const& CGedIndiRec::Fullname(int eForenameCase, int eSurnameCase) const
{
    if (!m_fFullnameCached || m_eFullnameForenameCase != eForenameCase || m_eFullnameSurnameCase != eSurnameCase) {
        m_fFullnameCached = true;
        m_eFullnameForenameCase = eForenameCase;
        m_eFullnameSurnameCase = eSurnameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        m_strFullname = pName ? pName->FullName(eForenameCase, eSurnameCase)
                              : QString();
        if (m_strFullname.isEmpty())
            m_strFullname = QStringLiteral("Unnamed Person");
    }
    return m_strFullname;
}

QString const& CGedIndiRec::SurnameCommaForename(int eForenameCase, int eSurnameCase) const
{
    if (!m_fSurnameCommaForenameCached || m_eSurnameCommaForenameForenameCase != eForenameCase
        || m_eSurnameCommaForenameSurnameCase != eSurnameCase) {
        m_fSurnameCommaForenameCached = true;
        m_eSurnameCommaForenameForenameCase = eForenameCase;
        m_eSurnameCommaForenameSurnameCase = eSurnameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        m_strSurnameCommaForename =
            pName ? pName->FullName_SurnameFirst(eForenameCase, eSurnameCase)
                  : QStringLiteral("?");
    }
    return m_strSurnameCommaForename;
}

QString const& CGedIndiRec::SortKey() const
{
    if (!m_fSortKeyCached) {
        m_fSortKeyCached = true;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        m_strSortKey = pName ? pName->SortKey() : QString();
        if (m_strSortKey.isEmpty())
            m_strSortKey = QStringLiteral("~");
        m_strFoldedSortKey = GedFoldedText(m_strSortKey);
    }
    return m_strSortKey;
}

QString const& CGedIndiRec::FoldedSortKey() const
{
    SortKey();
    return m_strFoldedSortKey;
}

QString CGedIndiRec::LifeSpan(int eFormat) const
{
    if (!m_fLifeSpanCached) {
        m_fLifeSpanCached = true;
        m_nIndexNamesStamp = -1;
        m_strLifeSpanConcise.clear();
        m_strLifeSpanFull.clear();
        m_strLifeSpanBirthYear.clear();
        m_strLifeSpanDeathYear.clear();
        QString const strPattern = GedRecDateFormat(m_pGed);
        CGedDate const birth = BirthDate(false);
        CGedDate const death = DeathDate(false);
        if (GedDateIsUsable(birth)) {
            m_strLifeSpanBirthYear = CmnNumberText(GedDateFirst(birth).FirstYear(1));
            m_strLifeSpanConcise = m_strLifeSpanBirthYear + QLatin1Char('-');
            m_strLifeSpanFull = QStringLiteral("b. %1").arg(birth.Format(strPattern, 1));
        }
        if (GedDateIsUsable(death)) {
            if (m_strLifeSpanConcise.isEmpty())
                m_strLifeSpanConcise = QStringLiteral("-");
            CCmnDate const& last = GedDateSecond(death).IsEmpty() ? GedDateFirst(death) : GedDateSecond(death);
            m_strLifeSpanDeathYear = CmnNumberText(last.LastYear(1));
            m_strLifeSpanConcise += m_strLifeSpanDeathYear;
            if (!m_strLifeSpanFull.isEmpty())
                m_strLifeSpanFull += QLatin1Char(' ');
            m_strLifeSpanFull += QStringLiteral("d. %1").arg(death.Format(strPattern, 1));
        }
    }
    switch (eFormat) {
    case int(ELifeSpanStyle::CONCISE):
        return m_strLifeSpanConcise;
    case int(ELifeSpanStyle::FULL):
        return m_strLifeSpanFull;
    case int(ELifeSpanStyle::BIRTHYEAR):
        return m_strLifeSpanBirthYear;
    case int(ELifeSpanStyle::DEATHYEAR):
        return m_strLifeSpanDeathYear;
    default:
        return QString();
    }
}

QString CGedIndiRec::AppendLifeSpan(QString const& strText) const
{
    QString strResult = strText;
    QString const strLifeSpan = LifeSpan(GedRecLifeSpanInIndexTargets(m_pGed));
    if (!strLifeSpan.isEmpty())
        strResult += QLatin1String(", ") + strLifeSpan;
    return strResult;
}

// Made once for all the index entries of the individual.
void CGedIndiRec::MakeIndexNames() const
{
    int const eLifeSpan = GedRecLifeSpanInIndexTargets(m_pGed);
    int const eForename = GedRecForenameCase(m_pGed);
    int const eSurname = GedRecSurnameCase(m_pGed);
    LifeSpan(eLifeSpan);
    int const nStamp = (eLifeSpan & 0xff) << 16 | (eForename & 0xff) << 8 | (eSurname & 0xff);
    if (m_nIndexNamesStamp == nStamp)
        return;
    m_strSortKeyWithLifeSpan = AppendLifeSpan(SortKey());
    m_strIndexNameWithLifeSpan = AppendLifeSpan(SurnameCommaForename(eForename, eSurname));
    m_nIndexNamesStamp = nStamp;
}

QString CGedIndiRec::SortKeyWithLifeSpan() const
{
    MakeIndexNames();
    return m_strSortKeyWithLifeSpan;
}

QString CGedIndiRec::IndexNameWithLifeSpan() const
{
    MakeIndexNames();
    return m_strIndexNameWithLifeSpan;
}

QString CGedIndiRec::DisplayText(int nType) const
{
    int const eForename = GedRecForenameCase(m_pGed);
    int const eSurname = GedRecSurnameCase(m_pGed);
    switch (nType) {
    case GEDRECTEXT_INDEXNAMEWITHLIFESPAN:
    case GEDRECTEXT_INDEXNAME: {
        QString strText = SurnameCommaForename(eForename, eSurname);
        if (nType == GEDRECTEXT_INDEXNAMEWITHLIFESPAN) {
            QString const strLifeSpan = LifeSpan(GedRecLifeSpanInRecordNames(m_pGed));
            if (!strLifeSpan.isEmpty())
                strText += QLatin1Char(' ') + strLifeSpan;
        }
        return strText;
    }
    case GEDRECTEXT_NAME:
        return Fullname(eForename, eSurname);
    case GEDRECTEXT_KINDWORD:
        return QStringLiteral("Details");
    case GEDRECTEXT_XREF:
        return Xref();
    default: {
        QString strText = Fullname(eForename, eSurname);
        QString const strLifeSpan = LifeSpan(GedRecLifeSpanInRecordNames(m_pGed));
        if (!strLifeSpan.isEmpty())
            strText += QLatin1Char(' ') + strLifeSpan;
        return strText;
    }
    }
}

bool CGedIndiRec::IsLessThan(CGedRec const* pOther) const
{
    if (!(pOther->Flags() & GEDREC_INDI))
        return CGedRec::IsLessThan(pOther);
    return FoldedSortKey() < static_cast<CGedIndiRec const*>(pOther)->FoldedSortKey();
}
