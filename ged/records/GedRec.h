#pragma once

// The base of the nine GEDCOM record classes: what every record carries
// (kind, owner, node, record tabs, export mark, collected references and
// gallery) and the one table of operations through which pages, indexes,
// charts, exports and the loader reach any record.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/GedRecFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/settings/RecordTabs.h"
#include "ged/structs/CmnHoldPtr.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>

class CClassicWebHorzTabs;
class CClassicWebPageQueryArgs;
class CFormatter;
class CChartBoxDetails;
class CGallery;
class CGed;
class CGedDate;
class CGedNode;
class CGedNodeVisitor;
class CIndexTarget;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

// The texts DisplayText answers.
enum EGedRecText
{
    GEDRECTEXT_NAMEWITHLIFESPAN = 0,
    GEDRECTEXT_INDEXNAMEWITHLIFESPAN = 1,
    GEDRECTEXT_NAME = 2,
    GEDRECTEXT_INDEXNAME = 3,
    GEDRECTEXT_KINDWORD = 4,
    GEDRECTEXT_XREF = 5
};

// Options of LinkHTML.
enum EGedRecLinkOption
{
    GEDRECLINK_BRACKETS = 0x2,
    GEDRECLINK_DETAILS = 0x4,
    GEDRECLINK_NOTEXTWITHOUTLINK = 0x8,
    GEDRECLINK_NOANCHOR = 0x10,
    GEDRECLINK_NOTAGHIGHLIGHT = 0x20,
    GEDRECLINK_FAMILYDETAILS = 0x40
};

// The codes an export sends to the header and every record of its clone.
enum EGedPruneCode
{
    GEDPRUNE_NOTES = 1,
    GEDPRUNE_CITATIONS = 2,
    GEDPRUNE_MULTIMEDIA = 3,
    GEDPRUNE_ALLEVENTS = 4,
    GEDPRUNE_BMDEVENTS = 5,
    GEDPRUNE_NONVIABLELINKS = 6,
    GEDPRUNE_KEEPLINKED = 7,
    GEDPRUNE_RESETCACHES = 8,
    GEDPRUNE_DANGLINGRECORDS = 9
};

// Record filter conditions of the filtered lists and indexes.
enum ERecordFilterCondition
{
    RECORDFILTER_ALL = 0,
    RECORDFILTER_WITHGALLERY = 1,
    RECORDFILTER_WITHMULTIMEDIALINKS = 2,
    RECORDFILTER_WITHSOURCECITATIONS = 3,
    RECORDFILTER_WITHNOTESTRUCTURES = 4,
    RECORDFILTER_WITHDESCENDANTSCHARTS = 5,
    RECORDFILTER_WITHPEDIGREECHARTS = 6,
    RECORDFILTER_WITHFAMILYCHARTS = 7,
    RECORDFILTER_WITHISSUE = 8
};

// The kinds of index a record enters.
enum EIndexEntryType
{
    INDEXENTRY_NAME = 0,
    INDEXENTRY_BIRTHDATE = 1,
    INDEXENTRY_BIRTHPLACE = 2,
    INDEXENTRY_DEATHDATE = 3,
    INDEXENTRY_ALLDATES = 4,
    INDEXENTRY_MARRIAGEDATE = 5,
    INDEXENTRY_MARRIAGEPLACE = 6,
    INDEXENTRY_ALLPLACES = 7
};

class CGedRec
{
public:
    GED_POOLED

    CGedRec(CGed* pGed, CGedNode* pNode, EGedRecFlags flags);
    CGedRec(CGedRec const& other);
    CGedRec();
    virtual ~CGedRec();

    virtual CGedRec* Clone() const = 0;
    virtual QString DisplayText(int nType) const;
    // DisplayText as HTML, the file's names and titles in it isolated for
    // bidirectional text.
    virtual CCmnHtml DisplayHTML(int nType) const;
    virtual CCmnHtml LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                              CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const;
    virtual CCmnHtml PageHTML() const;
    virtual bool HasTabContent(QString const& strTab) const;
    virtual CFormattedOutput Format(ERefsFlags refsFlags, CFormatter const& formatter,
                                    CRefsIntraPageJumps const& jumps) const;
    virtual CCmnHtml OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const;
    virtual QList<CCmnHtml> ThumbnailsHTML() const;
    virtual void AddItemsToGallery(CRefContext const& referrer, CGallery* pGallery) const;
    virtual QString ItemThumbnailHTML(QString const& strWidth) const;
    virtual QString SortKeyWithLifeSpan() const;
    virtual QString IndexNameWithLifeSpan() const;
    virtual void CollectRefs(CRefContext const& context, CRefsHelper* pHelper,
                             CRefsCollectParams const& params) const = 0;
    virtual void AddFootnoteRefs(CRefContext const& context, CRefsHelper* pHelper, ERefsFlags flags) const;
    virtual void PruneForExport(int const& nCode) = 0;
    virtual void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const = 0;
    virtual bool IsTaggable() const;
    virtual void SetTagged(bool fTagged);
    virtual bool IsTagged() const;
    virtual bool SatisfiesFilterCondition(ERecordFilterCondition eCondition) const;
    virtual void ResetCaches();
    // Order among records of one kind; the base keeps load order.
    virtual bool IsLessThan(CGedRec const* pOther) const;
    // The content of the record's box in a chart; empty but for individuals and families.
    virtual CCmnHtml ChartBoxHTML(ERefsFlags refsFlags, CFormatter const& formatter,
                                  CChartBoxDetails const& details) const;
    virtual void CollectDateIndexEntries(EIndexEntryType eType, QList<CGedDate>& keys, QStringList& names,
                                         QStringList& sortKeys, QList<CIndexTarget*>& targets) const;
    virtual void CollectStringIndexEntries(EIndexEntryType eType, QStringList& keys, QStringList& names,
                                           QStringList& sortKeys, QList<CIndexTarget*>& targets) const;

    CGed* Ged() const { return m_pGed; }
    void SetGed(CGed* pGed) { m_pGed = pGed; }
    CGedNode* Node() const { return m_pNode; }
    EGedRecFlags Flags() const { return m_flags; }
    // The cross-reference of the record line, without at-signs.
    QString Xref() const;
    QString Tag() const;
    bool IsExcluded() const { return m_fExcluded.load(std::memory_order_relaxed); }
    void SetExcluded(bool fExcluded) { m_fExcluded.store(fExcluded, std::memory_order_relaxed); }
    // Creation order; a copy keeps the number of its source, so clones sort alike.
    quint64 LoadSequence() const { return m_nLoadSequence; }
    // For records built on several threads but numbered in one set order:
    // takes nCount numbers and returns the first of them.
    static quint64 ReserveLoadSequences(int nCount);
    // Records built on this thread from now on are numbered from nNext up;
    // 0 returns the thread to the common count.
    static void SetThreadLoadSequence(quint64 nNext);
    CRecordTabs const& RecordTabs() const { return m_recordTabs; }
    void SetRecordTabs(CRecordTabs const& tabs) { m_recordTabs = tabs; }

    CRefsHelper const& CollectedRefs() const;
    // CollectedRefs when made already, else the references only counted.
    CRefsHelper const& CountedRefs() const;
    CGallery const& Gallery() const;
    bool IsRecordTabOn(int nBit) const;
    void ResetRefsAndGallery();

    // The keys under which a place text enters a place index.
    QStringList PlaceIndexForms(QString const& strPlace) const;
    // Between these calls (which may nest) PlaceIndexForms keeps the forms
    // of each place it makes: building an index meets the same places often.
    static void BeginKeepingPlaceIndexForms();
    static void EndKeepingPlaceIndexForms();

    // Record page scaffolding shared by every kind.
    bool IsTabEnabled(QString const& strTab) const;
    void AddCommonTabs(CClassicWebHorzTabs& tabs) const;
    static bool TabUsesFootnotes(QString const& strTab);
    void PrepareFootnotes(bool fUseFootnotes, bool fRecordLevel, CRefsHelper& helper, ERefsFlags& collectFlags,
                          CFormatter& formatter, ERefsFlags& footnoteListFlags, CCmnHtml& marks) const;
    CCmnHtml CommonTabHTML(ERefsFlags collectFlags, CFormatter const& formatter, QString const& strTab) const;

protected:
    // Clears the record's references and gallery, as every cache initialisation does.
    void InitBaseCaches();

    CRecordTabs m_recordTabs;
    CGed* m_pGed;
    CGedNode* m_pNode;
    EGedRecFlags m_flags;
    // Records kept by an export may be marked from several threads at once.
    std::atomic<bool> m_fExcluded;
    // Built on first use only: most records never show a page.
    mutable TCmnHoldPtr<CRefsHelper> m_pRefs;
    mutable bool m_fRefsCollected;
    mutable bool m_fGalleryBuilt;
    mutable TCmnHoldPtr<CGallery> m_pGallery;

private:
    CGedRec& operator=(CGedRec const&) = delete;
    // The references, collected in full or only counted; counts made earlier
    // give way to the full collection.
    CRefsHelper const& Refs(bool fCountOnly) const;

    quint64 m_nLoadSequence;
};
