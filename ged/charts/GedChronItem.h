#pragma once

// One row group of a chronology: an event, attribute, family event, LDS
// ordinance or a whole individual (a child, dated by its birth), with where
// it comes from. Items borrow their structures and records from the open
// document; the lists live in the records' caches and die with them.

#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedDate.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"

#include <QList>
#include <QString>

class CFormatter;
class CGed;
class CGedEventStructure;
class CGedFamEventStructure;
class CGedIndiAttributeStructure;
class CGedIndiEventStructure;
class CGedIndiRec;
class CGedLdsStructure;
class CGedRec;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedChronItem
{
public:
    CGedChronItem(CGedIndiRec const* pIndi, CCmnHtml const& origin);
    CGedChronItem(CGedLdsStructure const* pOrdinance, CCmnHtml const& origin);
    CGedChronItem(CGedIndiAttributeStructure const* pAttribute, CCmnHtml const& origin);
    CGedChronItem(CGedIndiEventStructure const* pEvent, CCmnHtml const& origin);
    CGedChronItem(CGedFamEventStructure const* pFamEvent, CCmnHtml const& origin);
    CGedChronItem(CGedChronItem const& other) = default;
    CGedChronItem& operator=(CGedChronItem const& other) = default;
    virtual ~CGedChronItem() = default;

    virtual CCmnHtml OriginHTML() const = 0;

    // Worked out once; travels with every copy.
    CGedDate const& SortDate() const;
    // Dated items by their first date; undated ones after all of them.
    bool operator<(CGedChronItem const& other) const;
    QString KindText(CGed const& ged) const;
    CCmnHtml DateHTML(CGed const& ged) const;
    void AddRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper, ERefsFlags refsFlags) const;
    CFormattedOutput DetailsFormat(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;

    // The event, attribute, family event or ordinance; null for an individual.
    CGedEventStructure const* SourceStructure() const;

    CCmnHtml m_origin;
    mutable bool m_fSortDateReady = false;
    mutable CGedDate m_sortDate;
    CGedIndiEventStructure const* m_pEvent = nullptr;
    CGedIndiAttributeStructure const* m_pAttribute = nullptr;
    CGedFamEventStructure const* m_pFamEvent = nullptr;
    CGedLdsStructure const* m_pOrdinance = nullptr;
    CGedIndiRec const* m_pIndi = nullptr;

protected:
    // "Spouse" or "Child" for a relative's item, the source word, the label.
    CCmnHtml JoinOrigin(CGedIndiRec const* pRelative, bool fRelativeIsSpouse, QString const& strSourceWord) const;
};

class CGedIndiChronItem : public CGedChronItem
{
public:
    using CGedChronItem::CGedChronItem;

    CCmnHtml OriginHTML() const override;

    bool m_fRelativeIsSpouse = false;
    CGedIndiRec const* m_pRelative = nullptr;
};

class CGedFamChronItem : public CGedChronItem
{
public:
    using CGedChronItem::CGedChronItem;

    CCmnHtml OriginHTML() const override;

    bool m_fRelativeIsSpouse = false;
    CGedIndiRec const* m_pRelative = nullptr;
};

// The chronology table of a record: one header row, then each item's rows,
// items alternating in class. Empty for an empty list.
QString GedChronologyTableHTML(CGedRec const& rec, QList<CGedIndiChronItem> const& items,
                               CFormatter const& formatter);
QString GedChronologyTableHTML(CGedRec const& rec, QList<CGedFamChronItem> const& items,
                               CFormatter const& formatter);
