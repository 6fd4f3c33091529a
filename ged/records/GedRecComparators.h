#pragma once

// The orders of the records' sorted lists: dates (dated before undated, then
// by the first calendar date), names (accent-folded, case-insensitive) and
// the order of a list of all records. Each answers whether a goes before b.

#include <QPair>

#include <algorithm>

class CCmnDate;
class CGedAssociationStructure;
class CGedChildToFamilyLink;
class CGedDate;
class CGedEventStructure;
class CGedFamRec;
class CGedIndiRec;
class CGedRec;
class CGedSourceEvent;
class CGedSourceRepositoryCitation;
class CGedSpouseToFamilyLink;
class CGedSubmRec;
class CGedUserReferenceStructure;

// A date is usable when it has a date of its own (not none, not a phrase only).
bool GedDateIsUsable(CGedDate const& date);
CCmnDate const& GedDateFirst(CGedDate const& date);
CCmnDate const& GedDateSecond(CGedDate const& date);
// Dated before undated; two dates by their first calendar date.
bool GedDateLessThan(CGedDate const& a, CGedDate const& b);
// An empty date after every other; else by first day, then last day.
bool GedCmnDateLessThan(CCmnDate const& a, CCmnDate const& b);
// Accent-folded, upper-cased once, for comparing by code unit.
QString GedFoldedText(QString const& strText);

bool GedIndiBirthDateLessThan(CGedIndiRec const* a, CGedIndiRec const* b);
bool GedIndiBirthDateGreaterThan(CGedIndiRec const* a, CGedIndiRec const* b);
bool GedIndiSortKeyLessThan(CGedIndiRec const* a, CGedIndiRec const* b);
bool GedFamMarriageDateLessThan(QPair<CGedFamRec const*, CGedChildToFamilyLink const*> const& a,
                                QPair<CGedFamRec const*, CGedChildToFamilyLink const*> const& b);
bool GedFamMarriageDateLessThan(QPair<CGedFamRec const*, CGedSpouseToFamilyLink const*> const& a,
                                QPair<CGedFamRec const*, CGedSpouseToFamilyLink const*> const& b);
bool GedEventDateLessThan(CGedEventStructure const* a, CGedEventStructure const* b);
bool GedSubmNameLessThan(CGedSubmRec const* a, CGedSubmRec const* b);
bool GedUserReferenceLessThan(CGedUserReferenceStructure const* a, CGedUserReferenceStructure const* b);
bool GedAssociationLessThan(CGedAssociationStructure const* a, CGedAssociationStructure const* b);
bool GedSourceEventLessThan(CGedSourceEvent const* a, CGedSourceEvent const* b);
bool GedRepositoryCitationLessThan(CGedSourceRepositoryCitation const* a, CGedSourceRepositoryCitation const* b);

// Individuals by name, families by their partners, then the other kinds by tag.
bool GedRecPtrLessThan(CGedRec const* a, CGedRec const* b);

// Sorts a list stably; a list of fewer than two entries is left alone, so
// that an empty list is not detached and no buffer is allocated for it.
template<class TList, class TLess>
void GedStableSort(TList& list, TLess less)
{
    if (list.size() > 1)
        std::stable_sort(list.begin(), list.end(), less);
}
