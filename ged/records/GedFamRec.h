/*
 * Declares the family record type. Its constructor sorts the GEDCOM child lines into the typed
 * members below, leaving the rest in m_aUnexpectedNodes, and its overrides display, format, index,
 * filter and export the record. Derived values live in a separately allocated CCaches block, each
 * paired with a flag, so a cleared flag marks a value to be built again. InitCaches clears every
 * flag and ResetCaches only those whose values depend on settings; neither creates the block, only
 * Caches() does.
 */
#pragma once

// The record of one family (FAM): partners, children, events, sealings and
// links, with the lazily built caches (resolved partners and children,
// marriage date and place, date-sorted lists) that other records, pages,
// charts, walks and exports read.

#include "ged/dates/GedDate.h"
#include "ged/charts/GedChronItem.h"
#include "ged/records/GedRec.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"
#include "ged/structs/GedValueNodePair.h"

#include <QList>
#include <QString>
#include <QVector>

#include <memory>

class CChartBoxDetails;
class CGedAddressStructure;
class CGedAssociationStructure;
class CGedChangeDate;
class CGedChildToFamilyLink;
class CGedFamEventStructure;
class CGedIndiAttributeStructure;
class CGedIndiEventStructure;
class CGedLdsStructure;
class CGedMultimediaItem;
class CGedMultimediaLink;
class CGedNoteStructure;
class CGedNoteStructures;
class CGedPersonalNameStructure;
class CGedSourceCitation;
class CGedSourceEvent;
class CGedSourceRepositoryCitation;
class CGedSpouseToFamilyLink;
class CGedTime;
class CGedUserReferenceStructure;
class CGedEventStructure;

class CGedIndiRec;
class CGedSubmRec;

class CGedFamRec : public CGedRec
{
public:
    CGedFamRec(CGed* pGed, CGedNode* pNode);
    // Copies the parsed members but not the caches.
    CGedFamRec(CGedFamRec const& other);
    ~CGedFamRec() override;

    // Returns a new copy made by the copy constructor, so the clone too starts with no cache
    // block.
    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CCmnHtml DisplayHTML(int nType) const override;
    CCmnHtml LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                      CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;
    bool SatisfiesFilterCondition(ERecordFilterCondition eCondition) const override;
    void ResetCaches() override;
    bool IsLessThan(CGedRec const* pOther) const override;
    void CollectDateIndexEntries(EIndexEntryType eType, QList<CGedDate>& keys, QStringList& names,
                                 QStringList& sortKeys, QList<CIndexTarget*>& targets) const override;
    void CollectStringIndexEntries(EIndexEntryType eType, QStringList& keys, QStringList& names,
                                   QStringList& sortKeys, QList<CIndexTarget*>& targets) const override;

    // Called by both constructors; when no cache block exists it touches only the base caches.
    void InitCaches();
    // Forgets what was built from the events, after pruning changed them.
    void ForgetEventCaches();

    // Page, overview, fact tables and family summary (ged/recpages/).
    CCmnHtml PageHTML() const override;
    bool HasTabContent(QString const& strTab) const override;
    CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const override;
    CCmnHtml KeyDetailsHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    QList<CGedSubmRec const*> const& Submitters() const;
    QList<CGedUserReferenceStructure const*> const& SortedUserReferences() const;
    CCmnHtml EventsTableHTML(CFormatter const& formatter) const;
    CCmnHtml LdsSpouseSealingsTableHTML(CFormatter const& formatter) const;
    QList<CCmnHtml> NarrativeSummaryHTML(CGedIndiNarrativeWorkData* pWorkData, ENarrativeFlags options,
                                         ERefsFlags refsFlags, CFormatter const& formatter,
                                         CGedIndiRec const* pSubject, CGedIndiRec const* pPartner,
                                         CCmnHtml const& marks, CCmnHtml const& trailer) const;

    // Chronology and chart tabs (ged/charts).
    QList<CGedFamChronItem> const& ChronItems() const;
    QString ChronologyTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    CCmnHtml ChartBoxHTML(ERefsFlags refsFlags, CFormatter const& formatter,
                          CChartBoxDetails const& details) const override;
    QString PedigreeTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    QString FamilyChartTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    QString DescendantsChartTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;

    CGedIndiRec const* Husband() const;
    CGedIndiRec const* Wife() const;
    QList<CGedIndiRec const*> const& Children() const;
    QList<CGedFamEventStructure const*> const& SortedEvents() const;
    QList<CGedLdsStructure const*> const& SortedLdsSpouseSealings() const;
    QList<CGedEventStructure const*> const& AllEventsByDate() const;
    // fStrict chooses between the plain and the strict date that the caches keep apart; ppEvent
    // may be left out.
    CGedDate MarriageDate(bool fStrict, CGedFamEventStructure const** ppEvent = nullptr) const;
    CGedDate FindMarriageDate(bool fStrict, CGedFamEventStructure const** ppEvent = nullptr) const;
    QString MarriagePlace(int ePlaceFormat, bool fStrict, CGedFamEventStructure const** ppEvent = nullptr) const;
    QString FindMarriagePlace(bool fStrict, CGedFamEventStructure const** ppEvent, int ePlaceFormat) const;

    void Privatize();

    // Index entries, one per present partner, filed under the partner with
    // the other partner and this family beside.
    void AddPartnerStringEntries(QString const& strKey, QStringList& keys, QStringList& names, QStringList& sortKeys,
                                 QList<CIndexTarget*>& targets, CGedIndiRec const* pHusband,
                                 CGedIndiRec const* pWife, QString const& strWithLabel,
                                 QString const& strAloneLabel, QString const& strPhrase) const;
    void AddPartnerDateEntries(CGedDate const& key, QList<CGedDate>& keys, QStringList& names, QStringList& sortKeys,
                               QList<CIndexTarget*>& targets, CGedIndiRec const* pHusband, CGedIndiRec const* pWife,
                               QString const& strWithLabel, QString const& strAloneLabel,
                               QString const& strPhrase) const;
    void AddPartnerPlaceEntries(QString const& strPlace, QStringList& keys, QStringList& names,
                                QStringList& sortKeys, QList<CIndexTarget*>& targets, CGedIndiRec const* pHusband,
                                CGedIndiRec const* pWife, QString const& strWithLabel,
                                QString const& strAloneLabel, QString const& strPhrase) const;
    static QString PartnerEntryLabel(CGedIndiRec const* pOther, QString const& strWithLabel,
                                     QString const& strAloneLabel);

    // Ancestor and descendant walks from a family; each returns how many records changed.
    int SetAncestorsTagged(int nGenerations, bool fIncludeFamilies, bool fTagged);
    int SetDescendantsTagged(int nGenerations, bool fIncludeSpouses, bool fTagged);
    int SetAncestorsRecordTabs(int nGenerations, bool fIncludeFamilies, CRecordTabs const& value);
    int SetDescendantsRecordTabs(int nGenerations, bool fIncludeSpouses, CRecordTabs const& value);

    // GEDCOM data, in the order the constructor takes the lines.
    CGedNodeList m_aUnexpectedNodes;
    // The held pointers keep lines the constructor takes singly (RESN, HUSB, WIFE, NCHI, RIN,
    // CHAN); the vectors keep the pointer lines it takes all of (CHIL, SUBM).
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRESN;
    // Structure lists are filled from the unexpected lines through SetFrom, each with the table
    // given as its template argument.
    TGedStructures<CGedFamEventStructure, &s_acFAMEVENTNODES> m_aEvents;
    TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pHUSB;
    TCmnHoldPtr<TGedValueNodePair<CGedPtr> > m_pWIFE;
    // Children's pointer lines in file order; the cached list of children is the separate
    // m_aChildren.
    QVector<TGedValueNodePair<CGedPtr> > m_aCHIL;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pNCHI;
    QVector<TGedValueNodePair<CGedPtr> > m_aSUBM;
    TGedStructures<CGedLdsStructure, &s_acSLGS> m_aLdsSpouseSealings;
    TGedStructures<CGedUserReferenceStructure, &s_acREFN> m_aUserReferences;
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_aCitations;
    TGedStructures<CGedMultimediaLink, &s_acOBJE> m_aMultimediaLinks;

    // Caches, each with its flag. Held apart and made on first use: a large
    // file has a hundred thousand families, most of which no page asks about.
    struct CCaches
    {
        GED_POOLED

        CGedIndiRec const* m_pHusband = nullptr;
        // A null m_pHusband with this flag set means the lookup found no husband; with the flag
        // clear, no lookup has been made. m_pWife and its flag work the same way.
        bool m_fHusbandCached = false;
        CGedIndiRec const* m_pWife = nullptr;
        bool m_fWifeCached = false;
        QList<CGedIndiRec const*> m_aChildren;
        bool m_fChildrenCached = false;
        // One flag covers the plain and the strict marriage date, each with its event pointer;
        // both reset paths clear the flag and the two event pointers together.
        bool m_fMarriageDateCached = false;
        CGedDate m_marriageDate;
        CGedFamEventStructure const* m_pMarriageDateEvent = nullptr;
        CGedDate m_marriageDateStrict;
        CGedFamEventStructure const* m_pMarriageDateStrictEvent = nullptr;
        // Likewise, one flag covers the plain and the strict marriage place, each kept with a
        // format value and an event pointer; InitCaches sets both formats to 0, while ResetCaches
        // clears only the flag.
        bool m_fMarriagePlaceCached = false;
        QString m_strMarriagePlace;
        int m_eMarriagePlaceFormat = 0;
        CGedFamEventStructure const* m_pMarriagePlaceEvent = nullptr;
        QString m_strMarriagePlaceStrict;
        int m_eMarriagePlaceStrictFormat = 0;
        CGedFamEventStructure const* m_pMarriagePlaceStrictEvent = nullptr;
        // The sorted events survive ResetCaches; the list of all events by date does not.
        bool m_fSortedEventsCached = false;
        QList<CGedFamEventStructure const*> m_aSortedEvents;
        bool m_fAllEventsByDateCached = false;
        QList<CGedEventStructure const*> m_aAllEventsByDate;
        bool m_fSortedLdsSpouseSealingsCached = false;
        QList<CGedLdsStructure const*> m_aSortedLdsSpouseSealings;
        bool m_fSortedUserReferencesCached = false;
        QList<CGedUserReferenceStructure const*> m_aSortedUserReferences;
        // The flag for this list is m_fSubmittersCached, declared after the chronology cache.
        QList<CGedSubmRec const*> m_aSubmitters;
        // Cleared by ResetCaches so that the chronology items are built again.
        bool m_fChronItemsBuilt = false;
        QList<CGedFamChronItem> m_aChronItems;
        bool m_fSubmittersCached = false;
    };
    // Creates the block on first use, even from const methods, through the mutable pointer;
    // InitCaches and ResetCaches test m_pCaches directly, so they never create it.
    CCaches& Caches() const
    {
        if (!m_pCaches)
            m_pCaches.reset(new CCaches);
        return *m_pCaches;
    }
    // Null until a cache is first needed; the copy constructor does not copy it.
    mutable std::unique_ptr<CCaches> m_pCaches;
};
