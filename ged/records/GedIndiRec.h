/*
 * Declares the individual record and the on-demand caches behind its accessors. Parsed GEDCOM data
 * sits in public members, with the rare lines in an optional CRareLines block. Each accessor that
 * builds a text, date or list checks a flag in CCaches, fills the slot on a miss and returns a
 * reference into it. Caches() creates the CCaches block on first use, even from const methods,
 * because the pointer and the sex flags are mutable. InitCaches and ResetCaches only clear flags
 * in a block that already exists. Copying a record copies its data and export flags but starts the
 * copy without caches.
 */
#pragma once

// The record of one individual (INDI): names, sex, events, attributes, LDS
// ordinances, family links and the other links, with the lazily built
// caches (names, dates, places, relatives, sorted lists, estimates) that
// pages, indexes, charts, walks and exports read.

#include "cmn/dates/CmnDate.h"
#include "ged/dates/GedDate.h"
#include "ged/charts/GedChronItem.h"
#include "ged/records/GedRec.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"
#include "ged/settings/OptionEnums.h"
#include "ged/doc/GedNodeList.h"
#include "ged/structs/CmnHoldPtr.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"
#include "ged/structs/GedValueNodePair.h"

#include <QList>
#include <QPair>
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

class CGedFamRec;
class CGedSubmRec;

// An estimated birth date: a spread (-1 no estimate, 0 own date, larger from
// relatives) and the date.
typedef QPair<int, CCmnDate> TGedBirthEstimate;

// A family paired with the child-to-family link through which the individual belongs to it.
typedef QPair<CGedFamRec const*, CGedChildToFamilyLink const*> TGedFamChildPair;
// A family paired with the spouse-to-family link through which the individual belongs to it.
typedef QPair<CGedFamRec const*, CGedSpouseToFamilyLink const*> TGedFamSpousePair;

class CGedIndiRec : public CGedRec
{
public:
    CGedIndiRec(CGed* pGed, CGedNode* pNode);
    CGedIndiRec(CGedIndiRec const& other);
    ~CGedIndiRec() override;

    CGedRec* Clone() const override;
    QString DisplayText(int nType) const override;
    CCmnHtml DisplayHTML(int nType) const override;
    CCmnHtml LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                      CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const override;
    CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                            CRefsIntraPageJumps const& jumps) const override;
    QString SortKeyWithLifeSpan() const override;
    QString IndexNameWithLifeSpan() const override;
    void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const override;
    void AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const override;
    void PruneForExport(int const& nCode) override;
    void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const override;
    bool IsTaggable() const override;
    void SetTagged(bool fTagged) override;
    bool IsTagged() const override;
    bool SatisfiesFilterCondition(ERecordFilterCondition eCondition) const override;
    void ResetCaches() override;
    bool IsLessThan(CGedRec const* pOther) const override;
    void CollectDateIndexEntries(EIndexEntryType eType, QList<CGedDate>& keys, QStringList& names,
                                 QStringList& sortKeys, QList<CIndexTarget*>& targets) const override;
    void CollectStringIndexEntries(EIndexEntryType eType, QStringList& keys, QStringList& names,
                                   QStringList& sortKeys, QList<CIndexTarget*>& targets) const override;

    // Public, so that every cache can be dropped from outside; it clears more than ResetCaches
    // does, including the sex and the sort key.
    void InitCaches();

    // Page, overview, fact tables and narrative (ged/recpages/).
    CCmnHtml PageHTML() const override;
    bool HasTabContent(QString const& strTab) const override;
    CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const override;
    CCmnHtml KeyDetailsHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    CCmnHtml PhotoBlockHTML(QString const& strWidth, bool fFloatRight, bool fClearBoth) const;
    CCmnHtml PhotoImgHTML(QString const& strWidth) const;
    CCmnHtml EventsTableHTML(CFormatter const& formatter) const;
    CCmnHtml AttributesTableHTML(CFormatter const& formatter) const;
    CCmnHtml LdsOrdinancesTableHTML(CFormatter const& formatter) const;
    QList<CCmnHtml> NarrativeHTML(CGedIndiNarrativeWorkData* pWorkData, ENarrativeFlags options,
                                  ERefsFlags recordFlags, CFormatter const& formatter) const;

    // Chronology and chart tabs (ged/charts).
    QList<CGedIndiChronItem> const& ChronItems() const;
    QString ChronologyTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    CCmnHtml ChartBoxHTML(ERefsFlags refsFlags, CFormatter const& formatter,
                          CChartBoxDetails const& details) const override;
    CCmnHtml ChartBoxHTML(CFormatter const& formatter, CChartBoxDetails const& details) const;
    CCmnHtml ChartBoxLifeLinesHTML(int eMode, CRefContext const& context, CRefsHelper* pHelper,
                                   ERefsFlags refsFlags) const;
    QString ParentsTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    QString FamiliesTabHTML(ERefsFlags refsFlags, CFormatter const& formatter, bool fOneChart) const;
    QString PedigreeTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;
    QString DescendantsTabHTML(ERefsFlags refsFlags, CFormatter const& formatter) const;

    // Relatives and sorted lists.
    QList<TGedFamChildPair> const& FamiliesAsChild() const;
    QList<TGedFamSpousePair> const& FamiliesAsSpouse() const;
    QList<CGedIndiEventStructure const*> const& SortedEvents() const;
    QList<CGedIndiAttributeStructure const*> const& SortedAttributes() const;
    QList<CGedLdsStructure const*> const& SortedLdsOrdinances() const;
    QList<CGedEventStructure const*> const& AllEventsByDate() const;
    CGedIndiRec const* SpouseInFamily(CGedFamRec const* pFam) const;
    void CacheSex() const;
    // Reads the sex once through CacheSex and afterwards only the flags; InitCaches, not
    // ResetCaches, makes the next call read it again.
    bool IsMale() const
    {
        if (!m_fSexCached)
            CacheSex();
        return m_fMale;
    }
    bool IsFemale() const
    {
        if (!m_fSexCached)
            CacheSex();
        return m_fFemale;
    }
    // Both parent families share the m_fParentFamiliesCached flag, and both resets set the two
    // family pointers back to null together with that flag.
    void CacheParentFamilies() const;
    CGedFamRec const* BirthParentsFamily() const;
    CGedFamRec const* PrimaryParentsFamily() const;
    QString ParentsLabel(CGedFamRec const* pFam, CGedChildToFamilyLink const* pLink) const;
    QString ChildPedigreeText(CGedFamRec const* pFam) const;
    // Submitters, aliases and the sorted associations and user references survive ResetCaches;
    // only InitCaches makes them rebuild.
    QList<CGedSubmRec const*> const& Submitters() const;
    QList<CGedSubmRec const*> const& AncestorInterestSubmitters() const;
    QList<CGedSubmRec const*> const& DescendantInterestSubmitters() const;
    QList<CGedIndiRec const*> const& Aliases() const;
    QList<CGedAssociationStructure const*> const& SortedAssociations() const;
    QList<CGedUserReferenceStructure const*> const& SortedUserReferences() const;
    bool HasChildren() const;
    CGedIndiRec const* BirthFather() const;
    CGedIndiRec const* BirthMother() const;

    // Names.
    QString const& Surname(int eSurnameCase) const;
    QString const& Forename(int eForenameCase) const;
    QString const& FamiliarName(int eForenameCase) const;
    // The full name and the surname-comma-forename text each carry two stamps, one for the
    // forename case and one for the surname case.
    QString const& Fullname(int eForenameCase, int eSurnameCase) const;
    QString const& SurnameCommaForename(int eForenameCase, int eSurnameCase) const;
    // Kept through ResetCaches; only InitCaches clears its flag.
    QString const& SortKey() const;
    // The sort key accent-folded and upper-cased once, for the record orders.
    QString const& FoldedSortKey() const;

    // Dates and places.
    CGedDate BirthDate(bool fStrict, CGedEventStructure const** ppEvent = nullptr) const;
    CGedDate DeathDate(bool fStrict, CGedEventStructure const** ppEvent = nullptr) const;
    // Strict and non-strict places each have their own slot and their own place-format stamp.
    QString BirthPlace(int ePlaceFormat, bool fStrict, CGedEventStructure const** ppEvent = nullptr) const;
    QString DeathPlace(int ePlaceFormat, bool fStrict, CGedEventStructure const** ppEvent = nullptr) const;
    CGedDate FindBirthDate(bool fStrict, CGedEventStructure const** ppEvent = nullptr) const;
    CGedDate FindDeathDate(bool fStrict, CGedEventStructure const** ppEvent = nullptr) const;
    QString FindBirthPlace(bool fStrict, CGedEventStructure const** ppEvent, int ePlaceFormat) const;
    QString FindDeathPlace(bool fStrict, CGedEventStructure const** ppEvent, int ePlaceFormat) const;

    // Life spans and display texts.
    // The life span in an ELifeSpanStyle form; empty for NONE.
    QString LifeSpan(int eFormat) const;
    QString AppendLifeSpan(QString const& strText) const;

    // Estimated birth date.
    void CacheEstimatedBirthDate() const;
    void CacheEstimateFromChildren() const;
    void CacheEstimateFromParents() const;
    void CacheEstimateFromSiblings() const;
    void CacheEstimateFromEvents() const;
    // Calls the filler on every access; the returned reference points into CCaches, which this
    // call creates if it does not exist yet.
    TGedBirthEstimate const& EstimatedBirthDate() const
    {
        CacheEstimatedBirthDate();
        return Caches().m_estimatedBirthDate;
    }

    // Index entries; empty texts and dates without a usable date add nothing.
    void AddStringIndexEntry(QStringList& keys, QStringList& names, QStringList& sortKeys,
                             QList<CIndexTarget*>& targets, QString const& strText, QString const& strContext) const;
    void AddPlaceIndexEntries(QStringList& keys, QStringList& names, QStringList& sortKeys,
                              QList<CIndexTarget*>& targets, QString const& strPlace, QString const& strContext) const;
    void AddDateIndexEntry(QList<CGedDate>& keys, QStringList& names, QStringList& sortKeys,
                           QList<CIndexTarget*>& targets, CGedDate const& date, QString const& strContext) const;

    // Export support.
    void MarkDescendantsPrivatized();
    void MarkDescendantsExcluded();
    // Reduces a privatised individual to its structural links and a name
    // written by the privatisation method (0 to 5).
    void Privatize(int nMethod);
    bool IsPrivatized() const { return m_fPrivatized; }
    void SetPrivatized(bool fPrivatized) { m_fPrivatized = fPrivatized; }

    // Ancestor and descendant walks; each returns how many records changed.
    int SetAncestorsTagged(int nGenerations, bool fIncludeFamilies, bool fTagged) const;
    int SetDescendantsTagged(int nGenerations, bool fIncludeSpouses, bool fTagged) const;
    int SetAncestorsRecordTabs(int nGenerations, bool fIncludeFamilies, CRecordTabs const& value) const;
    int SetDescendantsRecordTabs(int nGenerations, bool fIncludeSpouses, CRecordTabs const& value) const;

    // GEDCOM data, in the order the constructor takes the lines.
    bool m_fPrivatized;
    bool m_fDescendantsPrivatizedWalked;
    bool m_fDescendantsExcludedWalked;
    // Children of the INDI line that no take recognised.
    CGedNodeList m_aUnexpectedNodes;
    TGedStructures<CGedPersonalNameStructure, &s_acNAME> m_aNames;
    // Compared upper-cased, and only M or F sets the sex on the structures at load time.
    TCmnHoldPtr<TGedValueNodePair<QString> > m_pSEX;
    // Each event, attribute and LDS ordinance carries male and female flags that are set from SEX
    // when the record is read.
    TGedStructures<CGedIndiEventStructure, &s_acINDIEVENTS> m_aEvents;
    TGedStructures<CGedIndiAttributeStructure, &s_acINDIATTRIBUTES> m_aAttributes;
    TGedStructures<CGedLdsStructure, &s_acLDSINDIVIDUALORDINANCES> m_aLdsOrdinances;
    TGedStructures<CGedChildToFamilyLink, &s_acFAMC> m_aChildToFamilyLinks;
    TGedStructures<CGedSpouseToFamilyLink, &s_acFAMS> m_aSpouseToFamilyLinks;
    // The lines that few individuals have: RESN, SUBM, ASSO, ALIA, ANCI,
    // DESI, RFN, AFN, REFN and RIN. A large file has hundreds of thousands of
    // individuals, so these are held apart, made only for one that has any.
    struct CRareLines
    {
        GED_POOLED

        TCmnHoldPtr<TGedValueNodePair<QString> > m_pRESN;
        QVector<TGedValueNodePair<CGedPtr> > m_aSUBM;
        TGedStructures<CGedAssociationStructure, &s_acASSO> m_aAssociations;
        QVector<TGedValueNodePair<CGedPtr> > m_aALIA;
        QVector<TGedValueNodePair<CGedPtr> > m_aANCI;
        QVector<TGedValueNodePair<CGedPtr> > m_aDESI;
        TCmnHoldPtr<TGedValueNodePair<QString> > m_pRFN;
        TCmnHoldPtr<TGedValueNodePair<QString> > m_pAFN;
        TGedStructures<CGedUserReferenceStructure, &s_acREFN> m_aUserReferences;
        TCmnHoldPtr<TGedValueNodePair<QString> > m_pRIN;
    };
    // The rare lines, empty ones when the individual has none.
    CRareLines const& Rare() const;
    // Null unless HasRareLine found one of the ten tags; read it through Rare().
    TCmnHoldPtr<CRareLines> m_pRare;
    // The CHAN change date, paired with its node.
    TCmnHoldPtr<TGedValueNodePair<CGedChangeDate> > m_pCHAN;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_aNotes;
    TGedStructures<CGedSourceCitation, &s_acSOUR> m_aCitations;
    TGedStructures<CGedMultimediaLink, &s_acOBJE> m_aMultimediaLinks;

    // Caches, each with its flag; the case and place-format stamps tell with
    // which setting a text was built. Held apart and made on first use: a
    // large file has hundreds of thousands of individuals, most of which no
    // page ever asks about.
    struct CCaches
    {
        GED_POOLED

        QString m_strFullname;
        QString m_strSortKey;
        QString m_strFoldedSortKey;
        QString m_strSurnameCommaForename;
        QString m_strSurname;
        QString m_strForename;
        QString m_strFamiliarName;
        // Set back to null whenever m_fParentFamiliesCached is cleared.
        CGedFamRec const* m_pPrimaryParentsFamily = nullptr;
        CGedFamRec const* m_pBirthParentsFamily = nullptr;
        CGedDate m_birthDate;
        // The event each date or place came from; set back to null whenever its slot is reset.
        CGedEventStructure const* m_pBirthDateEvent = nullptr;
        CGedDate m_birthDateStrict;
        CGedEventStructure const* m_pBirthDateStrictEvent = nullptr;
        QString m_strBirthPlace;
        CGedEventStructure const* m_pBirthPlaceEvent = nullptr;
        QString m_strBirthPlaceStrict;
        CGedEventStructure const* m_pBirthPlaceStrictEvent = nullptr;
        CGedDate m_deathDate;
        CGedEventStructure const* m_pDeathDateEvent = nullptr;
        CGedDate m_deathDateStrict;
        CGedEventStructure const* m_pDeathDateStrictEvent = nullptr;
        QString m_strDeathPlace;
        CGedEventStructure const* m_pDeathPlaceEvent = nullptr;
        QString m_strDeathPlaceStrict;
        CGedEventStructure const* m_pDeathPlaceStrictEvent = nullptr;
        QString m_strLifeSpanConcise;
        QString m_strLifeSpanFull;
        QString m_strLifeSpanBirthYear;
        QString m_strLifeSpanDeathYear;
        QList<TGedFamChildPair> m_aFamiliesAsChild;
        QList<TGedFamSpousePair> m_aFamiliesAsSpouse;
        QList<CGedIndiEventStructure const*> m_aSortedEvents;
        QList<CGedEventStructure const*> m_aAllEventsByDate;
        QList<CGedIndiAttributeStructure const*> m_aSortedAttributes;
        QList<CGedLdsStructure const*> m_aSortedLdsOrdinances;
        QList<CGedSubmRec const*> m_aSubmitters;
        QList<CGedAssociationStructure const*> m_aSortedAssociations;
        QList<CGedIndiRec const*> m_aAliases;
        QList<CGedSubmRec const*> m_aDescendantInterestSubmitters;
        QList<CGedSubmRec const*> m_aAncestorInterestSubmitters;
        QList<CGedUserReferenceStructure const*> m_aSortedUserReferences;
        // Each starts at a spread of -1, the no-estimate value, until a filler sets it.
        TGedBirthEstimate m_estimatedBirthDate{-1, CCmnDate()};
        TGedBirthEstimate m_estimateFromChildren{-1, CCmnDate()};
        TGedBirthEstimate m_estimateFromParents{-1, CCmnDate()};
        TGedBirthEstimate m_estimateFromSiblings{-1, CCmnDate()};
        TGedBirthEstimate m_estimateFromEvents{-1, CCmnDate()};
        // Marked for rebuilding by ResetCaches through m_fChronItemsBuilt.
        QList<CGedIndiChronItem> m_aChronItems;
        // The index name and sort key with the life span, shared by every
        // index entry of the individual; made for the settings in
        // m_nIndexNamesStamp (-1: not made), dropped with the life span.
        QString m_strIndexNameWithLifeSpan;
        QString m_strSortKeyWithLifeSpan;
        int m_nIndexNamesStamp = -1;
        // The case or place format each cached text was built with; set to 0 by InitCaches and
        // left untouched by ResetCaches.
        int m_eFullnameForenameCase = 0;
        int m_eFullnameSurnameCase = 0;
        int m_eSurnameCommaForenameForenameCase = 0;
        int m_eSurnameCommaForenameSurnameCase = 0;
        int m_eSurnameCase = 0;
        int m_eForenameCase = 0;
        int m_eFamiliarNameCase = 0;
        int m_eBirthPlaceFormat = 0;
        int m_eBirthPlaceStrictFormat = 0;
        int m_eDeathPlaceFormat = 0;
        int m_eDeathPlaceStrictFormat = 0;
        // One flag per slot above; all start false, so a new block holds nothing cached.
        bool m_fFullnameCached = false;
        bool m_fSortKeyCached = false;
        bool m_fSurnameCommaForenameCached = false;
        bool m_fSurnameCached = false;
        bool m_fForenameCached = false;
        bool m_fFamiliarNameCached = false;
        bool m_fParentFamiliesCached = false;
        bool m_fBirthDateCached = false;
        bool m_fBirthPlaceCached = false;
        bool m_fDeathDateCached = false;
        bool m_fDeathPlaceCached = false;
        bool m_fLifeSpanCached = false;
        bool m_fFamiliesAsChildCached = false;
        bool m_fFamiliesAsSpouseCached = false;
        bool m_fSortedEventsCached = false;
        bool m_fAllEventsByDateCached = false;
        bool m_fSortedAttributesCached = false;
        bool m_fSortedLdsOrdinancesCached = false;
        bool m_fSubmittersCached = false;
        bool m_fSortedAssociationsCached = false;
        bool m_fAliasesCached = false;
        bool m_fDescendantInterestSubmittersCached = false;
        bool m_fAncestorInterestSubmittersCached = false;
        bool m_fSortedUserReferencesCached = false;
        bool m_fEstimatedBirthDateCached = false;
        bool m_fEstimateFromChildrenCached = false;
        bool m_fEstimateFromParentsCached = false;
        bool m_fEstimateFromSiblingsCached = false;
        bool m_fEstimateFromEventsCached = false;
        bool m_fChronItemsBuilt = false;
    };
    // The only place the block is created; const callers get a writable block because m_pCaches is
    // mutable.
    CCaches& Caches() const
    {
        if (!m_pCaches)
            m_pCaches.reset(new CCaches);
        return *m_pCaches;
    }
    // Null until first use and in a fresh copy; InitCaches and ResetCaches leave it alone when it
    // is null.
    mutable std::unique_ptr<CCaches> m_pCaches;
    mutable bool m_fBusy;
    // Kept on the record rather than in CCaches, and cleared by InitCaches even when no cache
    // block exists.
    mutable bool m_fSexCached;
    mutable bool m_fMale;
    mutable bool m_fFemale;

private:
    void InitMembers();
    void ForgetEventCaches();
    void ResetNameCaches() const;
    void MakeIndexNames() const;
    // The name or word of a display text, and the life span that follows it
    // after a blank when not empty.
    QString DisplayName(int nType, QString* pstrLifeSpan) const;
};
