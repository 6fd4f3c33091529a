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
// Only the first NAME structure feeds the names below; later names are ignored here. An empty list
// gives null.
CGedPersonalNameStructure const* FirstName(TGedStructures<CGedPersonalNameStructure, &s_acNAME> const& names)
{
    return names.isEmpty() ? nullptr : names.first().m_value;
}
}

// One surname is cached for one case style at a time. Asking for a different style rebuilds and
// overwrites it, so alternating styles recompute each time. With no name the result is "?".
// Forename and FamiliarName follow the same pattern.
QString const& CGedIndiRec::Surname(int eSurnameCase) const
{
    if (!Caches().m_fSurnameCached || Caches().m_eSurnameCase != eSurnameCase) {
        Caches().m_fSurnameCached = true;
        Caches().m_eSurnameCase = eSurnameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        Caches().m_strSurname = pName ? pName->Surname(eSurnameCase) : QStringLiteral("?");
    }
    return Caches().m_strSurname;
}

QString const& CGedIndiRec::Forename(int eForenameCase) const
{
    if (!Caches().m_fForenameCached || Caches().m_eForenameCase != eForenameCase) {
        Caches().m_fForenameCached = true;
        Caches().m_eForenameCase = eForenameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        Caches().m_strForename = pName ? pName->Forenames(eForenameCase) : QStringLiteral("?");
    }
    return Caches().m_strForename;
}

QString const& CGedIndiRec::FamiliarName(int eForenameCase) const
{
    if (!Caches().m_fFamiliarNameCached || Caches().m_eFamiliarNameCase != eForenameCase) {
        Caches().m_fFamiliarNameCached = true;
        Caches().m_eFamiliarNameCase = eForenameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        Caches().m_strFamiliarName = pName ? pName->FamiliarName(eForenameCase) : QStringLiteral("?");
    }
    return Caches().m_strFamiliarName;
}

// The cache is keyed on both case styles. A missing name, or one whose full name is empty, becomes
// "Unnamed Person", unlike the "?" used by the other name getters.
QString const& CGedIndiRec::Fullname(int eForenameCase, int eSurnameCase) const
{
    if (!Caches().m_fFullnameCached || Caches().m_eFullnameForenameCase != eForenameCase || Caches().m_eFullnameSurnameCase != eSurnameCase) {
        Caches().m_fFullnameCached = true;
        Caches().m_eFullnameForenameCase = eForenameCase;
        Caches().m_eFullnameSurnameCase = eSurnameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        Caches().m_strFullname = pName ? pName->FullName(eForenameCase, eSurnameCase)
                              : QString();
        if (Caches().m_strFullname.isEmpty())
            Caches().m_strFullname = QStringLiteral("Unnamed Person");
    }
    return Caches().m_strFullname;
}

QString const& CGedIndiRec::SurnameCommaForename(int eForenameCase, int eSurnameCase) const
{
    // Keyed on both case styles, like Fullname. A missing name gives "?", but an empty result from
    // the name structure is kept as it is.
    if (!Caches().m_fSurnameCommaForenameCached || Caches().m_eSurnameCommaForenameForenameCase != eForenameCase
        || Caches().m_eSurnameCommaForenameSurnameCase != eSurnameCase) {
        Caches().m_fSurnameCommaForenameCached = true;
        Caches().m_eSurnameCommaForenameForenameCase = eForenameCase;
        Caches().m_eSurnameCommaForenameSurnameCase = eSurnameCase;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        Caches().m_strSurnameCommaForename =
            pName ? pName->FullName_SurnameFirst(eForenameCase, eSurnameCase)
                  : QStringLiteral("?");
    }
    return Caches().m_strSurnameCommaForename;
}

// Built once, with no case style. An empty or missing key becomes "~", and the folded key is made
// in the same step so the two always match.
QString const& CGedIndiRec::SortKey() const
{
    if (!Caches().m_fSortKeyCached) {
        Caches().m_fSortKeyCached = true;
        CGedPersonalNameStructure const* pName = FirstName(m_aNames);
        Caches().m_strSortKey = pName ? pName->SortKey() : QString();
        if (Caches().m_strSortKey.isEmpty())
            Caches().m_strSortKey = QStringLiteral("~");
        Caches().m_strFoldedSortKey = GedFoldedText(Caches().m_strSortKey);
    }
    return Caches().m_strSortKey;
}

QString const& CGedIndiRec::FoldedSortKey() const
{
    // Called only to make sure the folded key has been built.
    SortKey();
    return Caches().m_strFoldedSortKey;
}

// All four styles are built together on the first call and kept; later calls only pick one. An
// unknown eFormat gives an empty string.
QString CGedIndiRec::LifeSpan(int eFormat) const
{
    if (!Caches().m_fLifeSpanCached) {
        Caches().m_fLifeSpanCached = true;
        // Rebuilding the life span invalidates the index names that embed it. -1 can never equal a
        // stamp from MakeIndexNames, because each of its parts is masked to eight bits.
        Caches().m_nIndexNamesStamp = -1;
        Caches().m_strLifeSpanConcise.clear();
        Caches().m_strLifeSpanFull.clear();
        Caches().m_strLifeSpanBirthYear.clear();
        Caches().m_strLifeSpanDeathYear.clear();
        QString const strPattern = GedRecDateFormat(m_pGed);
        CGedDate const birth = BirthDate(false);
        CGedDate const death = DeathDate(false);
        // For example, a usable birth in 1850 and death in 1920 give concise "1850-1920". Birth
        // only gives "1850-", death only gives "-1920", and neither leaves all four strings empty.
        if (GedDateIsUsable(birth)) {
            Caches().m_strLifeSpanBirthYear = CmnNumberText(GedDateFirst(birth).FirstYear(1));
            Caches().m_strLifeSpanConcise = Caches().m_strLifeSpanBirthYear + QLatin1Char('-');
            Caches().m_strLifeSpanFull = QStringLiteral("b. %1").arg(birth.Format(strPattern, 1));
        }
        if (GedDateIsUsable(death)) {
            if (Caches().m_strLifeSpanConcise.isEmpty())
                Caches().m_strLifeSpanConcise = QStringLiteral("-");
            // A two-part death date takes its last year from the second part; a one-part date uses
            // the first.
            CCmnDate const& last = GedDateSecond(death).IsEmpty() ? GedDateFirst(death) : GedDateSecond(death);
            Caches().m_strLifeSpanDeathYear = CmnNumberText(last.LastYear(1));
            Caches().m_strLifeSpanConcise += Caches().m_strLifeSpanDeathYear;
            // The full form joins the parts with one space, as in "b. <birth> d. <death>", with no
            // leading space when there is no birth.
            if (!Caches().m_strLifeSpanFull.isEmpty())
                Caches().m_strLifeSpanFull += QLatin1Char(' ');
            Caches().m_strLifeSpanFull += QStringLiteral("d. %1").arg(death.Format(strPattern, 1));
        }
    }
    switch (eFormat) {
    case int(ELifeSpanStyle::CONCISE):
        return Caches().m_strLifeSpanConcise;
    case int(ELifeSpanStyle::FULL):
        return Caches().m_strLifeSpanFull;
    case int(ELifeSpanStyle::BIRTHYEAR):
        return Caches().m_strLifeSpanBirthYear;
    case int(ELifeSpanStyle::DEATHYEAR):
        return Caches().m_strLifeSpanDeathYear;
    default:
        return QString();
    }
}

QString CGedIndiRec::AppendLifeSpan(QString const& strText) const
{
    QString strResult = strText;
    // Uses the index-target life span style. For example, "Smith, John" with life span "1850-1920"
    // becomes "Smith, John, 1850-1920", and an empty life span leaves the text unchanged.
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
    // Called before the stamp check because a first build of the life span resets the stamp to -1,
    // which forces the rebuild below.
    LifeSpan(eLifeSpan);
    // Packs the three styles into one int, one byte each; styles 1, 2 and 3 give 0x010203. Only
    // the low eight bits of each style count.
    int const nStamp = (eLifeSpan & 0xff) << 16 | (eForename & 0xff) << 8 | (eSurname & 0xff);
    CCaches& caches = Caches();
    if (caches.m_nIndexNamesStamp == nStamp)
        return;
    // Both strings are rebuilt together and then stamped, so they always reflect the same styles.
    caches.m_strSortKeyWithLifeSpan = AppendLifeSpan(SortKey());
    caches.m_strIndexNameWithLifeSpan = AppendLifeSpan(SurnameCommaForename(eForename, eSurname));
    caches.m_nIndexNamesStamp = nStamp;
}

QString CGedIndiRec::SortKeyWithLifeSpan() const
{
    MakeIndexNames();
    return Caches().m_strSortKeyWithLifeSpan;
}

QString CGedIndiRec::IndexNameWithLifeSpan() const
{
    MakeIndexNames();
    return Caches().m_strIndexNameWithLifeSpan;
}

// pstrLifeSpan is written only for the index-name-with-life-span type and the default case, and
// callers must pass a valid pointer for those. Other types leave it untouched, so the caller's
// initial value stays.
QString CGedIndiRec::DisplayName(int nType, QString* pstrLifeSpan) const
{
    int const eForename = GedRecForenameCase(m_pGed);
    int const eSurname = GedRecSurnameCase(m_pGed);
    switch (nType) {
    case GEDRECTEXT_INDEXNAMEWITHLIFESPAN:
        *pstrLifeSpan = LifeSpan(GedRecLifeSpanInRecordNames(m_pGed));
        return SurnameCommaForename(eForename, eSurname);
    case GEDRECTEXT_INDEXNAME:
        return SurnameCommaForename(eForename, eSurname);
    case GEDRECTEXT_NAME:
        return Fullname(eForename, eSurname);
    case GEDRECTEXT_KINDWORD:
        return QStringLiteral("Details");
    case GEDRECTEXT_XREF:
        return Xref();
    default:
        *pstrLifeSpan = LifeSpan(GedRecLifeSpanInRecordNames(m_pGed));
        return Fullname(eForename, eSurname);
    }
}

// The life span is joined with one space here, not with the ", " used for index entries.
QString CGedIndiRec::DisplayText(int nType) const
{
    QString strLifeSpan;
    QString strText = DisplayName(nType, &strLifeSpan);
    if (!strLifeSpan.isEmpty())
        strText += QLatin1Char(' ') + strLifeSpan;
    return strText;
}

CCmnHtml CGedIndiRec::DisplayHTML(int nType) const
{
    // Kind word and xref are handled by the base class and never get a life span.
    if (nType == GEDRECTEXT_KINDWORD || nType == GEDRECTEXT_XREF)
        return CGedRec::DisplayHTML(nType);
    QString strLifeSpan;
    // Name and life span are each added as isolated text, with a plain space between them.
    CCmnHtml html = CCmnHtml::FromIsolatedText(DisplayName(nType, &strLifeSpan));
    if (!strLifeSpan.isEmpty())
        html += CCmnHtml::FromChar(QLatin1Char(' ')) + CCmnHtml::FromIsolatedText(strLifeSpan);
    return html;
}

// Individuals compare by folded sort key. When the other record is not an individual, the base
// comparison decides.
bool CGedIndiRec::IsLessThan(CGedRec const* pOther) const
{
    if (!(pOther->Flags() & GEDREC_INDI))
        return CGedRec::IsLessThan(pOther);
    return FoldedSortKey() < static_cast<CGedIndiRec const*>(pOther)->FoldedSortKey();
}
