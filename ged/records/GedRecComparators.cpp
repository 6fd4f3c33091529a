/*
 * Comparison functions for sorting record lists: each returns true when its first argument goes
 * before its second, so each can serve as the ordering for GedStableSort. Dates are compared
 * through GedDateLessThan, which puts usable dates before unusable ones and compares only the
 * first calendar date. Names and texts are compared ignoring accents, and a missing text comes
 * after a present one. Records of different tags are grouped by kind before each kind's own
 * IsLessThan is used.
 */
#include "ged/records/GedRecComparators.h"

#include "cmn/core/CmnText.h"
#include "cmn/dates/CmnDate.h"
#include "ged/dates/GedDate.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedSubmRec.h"

bool GedDateIsUsable(CGedDate const& date)
{
    // Only two kinds are rejected; every other kind counts as usable, even one whose first date is
    // empty, and that case is settled by GedCmnDateLessThan.
    return date.m_nKind != 0 && date.m_nKind != 12;
}

CCmnDate const& GedDateFirst(CGedDate const& date)
{
    return date.m_date1;
}

CCmnDate const& GedDateSecond(CGedDate const& date)
{
    return date.m_date2;
}

bool GedCmnDateLessThan(CCmnDate const& a, CCmnDate const& b)
{
    // An empty a never goes first, so two empty dates tie and an empty date comes after every
    // dated one.
    if (a.IsEmpty())
        return false;
    if (b.IsEmpty())
        return true;
    quint32 const nFirstA = quint32(a.FirstDayNumber());
    quint32 const nFirstB = quint32(b.FirstDayNumber());
    if (nFirstA != nFirstB)
        return nFirstA < nFirstB;
    // A tie on the first day is broken by the last day: two ranges starting on one day put the one
    // that ends sooner first.
    return a.LastDayNumber() < b.LastDayNumber();
}

bool GedDateLessThan(CGedDate const& a, CGedDate const& b)
{
    if (!GedDateIsUsable(a))
        return false;
    if (!GedDateIsUsable(b))
        return true;
    // The second date of a range is ignored here; only first dates are compared.
    return GedCmnDateLessThan(GedDateFirst(a), GedDateFirst(b));
}

QString GedFoldedText(QString const& strText)
{
    return CmnFoldedText(strText, false);
}

namespace
{
// Text order of two optional texts: a text before none, none ties with none.
bool OptionalTextLessThan(QString const* pA, QString const* pB)
{
    if (!pA)
        return false;
    if (!pB)
        return true;
    return CmnCompareIgnoringAccents(*pA, *pB, false) < 0;
}
}

bool GedIndiBirthDateLessThan(CGedIndiRec const* a, CGedIndiRec const* b)
{
    return GedDateLessThan(a->BirthDate(false), b->BirthDate(false));
}

bool GedIndiBirthDateGreaterThan(CGedIndiRec const* a, CGedIndiRec const* b)
{
    // The arguments are swapped, so dated births come latest first; an undated individual now
    // counts as "before" a dated one, which places undated individuals at the front.
    return GedDateLessThan(b->BirthDate(false), a->BirthDate(false));
}

bool GedIndiSortKeyLessThan(CGedIndiRec const* a, CGedIndiRec const* b)
{
    return a->FoldedSortKey() < b->FoldedSortKey();
}

bool GedFamMarriageDateLessThan(QPair<CGedFamRec const*, CGedChildToFamilyLink const*> const& a,
                                QPair<CGedFamRec const*, CGedChildToFamilyLink const*> const& b)
{
    return GedDateLessThan(a.first->MarriageDate(false), b.first->MarriageDate(false));
}

bool GedFamMarriageDateLessThan(QPair<CGedFamRec const*, CGedSpouseToFamilyLink const*> const& a,
                                QPair<CGedFamRec const*, CGedSpouseToFamilyLink const*> const& b)
{
    return GedDateLessThan(a.first->MarriageDate(false), b.first->MarriageDate(false));
}

bool GedEventDateLessThan(CGedEventStructure const* a, CGedEventStructure const* b)
{
    // An event without a date node goes after every dated event, and two such events tie.
    if (!a->m_pDate)
        return false;
    if (!b->m_pDate)
        return true;
    return GedDateLessThan(a->m_pDate->m_value, b->m_pDate->m_value);
}

bool GedSubmNameLessThan(CGedSubmRec const* a, CGedSubmRec const* b)
{
    return OptionalTextLessThan(a->m_pNAME ? &a->m_pNAME->m_value : nullptr,
                                b->m_pNAME ? &b->m_pNAME->m_value : nullptr);
}

bool GedUserReferenceLessThan(CGedUserReferenceStructure const* a, CGedUserReferenceStructure const* b)
{
    return CmnCompareIgnoringAccents(a->m_strValue, b->m_strValue, false) < 0;
}

bool GedAssociationLessThan(CGedAssociationStructure const* a, CGedAssociationStructure const* b)
{
    return OptionalTextLessThan(a->m_pRelation ? &a->m_pRelation->m_value : nullptr,
                                b->m_pRelation ? &b->m_pRelation->m_value : nullptr);
}

bool GedSourceEventLessThan(CGedSourceEvent const* a, CGedSourceEvent const* b)
{
    return CmnCompareIgnoringAccents(a->m_strEvents, b->m_strEvents, false) < 0;
}

bool GedRepositoryCitationLessThan(CGedSourceRepositoryCitation const* a, CGedSourceRepositoryCitation const* b)
{
    // Their first text is the line's tag, the same for every citation: the
    // order stays that of the file.
    QString const& strA = a->m_strTag;
    QString const& strB = b->m_strTag;
    if (strA.isEmpty())
        return false;
    // An empty tag goes after a non-empty one, and two empty tags tie.
    if (strB.isEmpty())
        return true;
    return strA.compare(strB, Qt::CaseInsensitive) < 0;
}

bool GedRecPtrLessThan(CGedRec const* a, CGedRec const* b)
{
    QString const strTagA = a->Tag();
    QString const strTagB = b->Tag();
    // Records of the same tag use their kind's own order.
    if (strTagA == strTagB)
        return a->IsLessThan(b);
    // Individuals get key "0" and families "1", so they come first and second; other kinds get "2"
    // plus their tag, so a NOTE record ("2NOTE") comes before a SOUR record ("2SOUR"), case
    // ignored.
    auto kindKey = [](CGedRec const* pRec, QString const& strTag) {
        if (pRec->Flags() & GEDREC_INDI)
            return QStringLiteral("0");
        if (pRec->Flags() & GEDREC_FAM)
            return QStringLiteral("1");
        return QStringLiteral("2") + strTag;
    };
    return kindKey(a, strTagA).compare(kindKey(b, strTagB), Qt::CaseInsensitive) < 0;
}
