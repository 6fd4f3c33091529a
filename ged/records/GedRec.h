#pragma once

// The base of the nine GEDCOM record classes: what every record carries
// (kind, owner, node, export mark) and the one table of operations through
// which pages, indexes, charts, exports and the loader reach any record.

#include "ged/records/GedRecFlags.h"

#include <QList>
#include <QString>
#include <QStringList>

class CGed;
class CGedNode;
class CGedNodeVisitor;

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
    CGedRec(CGed* pGed, CGedNode* pNode, EGedRecFlags flags);
    CGedRec(CGedRec const& other);
    CGedRec();
    virtual ~CGedRec();

    virtual CGedRec* Clone() const = 0;
    virtual QString DisplayText(int nType) const;
    virtual void PruneForExport(int const& nCode) = 0;
    virtual void VisitNodeHierarchy(CGedNodeVisitor* pVisitor) const = 0;
    virtual bool IsTaggable() const;
    virtual void SetTagged(bool fTagged);
    virtual bool IsTagged() const;
    virtual void ResetCaches();
    // Order among records of one kind; the base keeps load order.
    virtual bool IsLessThan(CGedRec const* pOther) const;

    CGed* Ged() const { return m_pGed; }
    void SetGed(CGed* pGed) { m_pGed = pGed; }
    CGedNode* Node() const { return m_pNode; }
    EGedRecFlags Flags() const { return m_flags; }
    // The cross-reference of the record line, without at-signs.
    QString Xref() const;
    QString Tag() const;
    bool IsExcluded() const { return m_fExcluded; }
    void SetExcluded(bool fExcluded) { m_fExcluded = fExcluded; }
    // Creation order; a copy keeps the number of its source, so clones sort alike.
    quint64 LoadSequence() const { return m_nLoadSequence; }

    void ResetRefsAndGallery();

protected:
    // Clears the record's references and gallery, as every cache initialisation does.
    void InitBaseCaches();

    CGed* m_pGed;
    CGedNode* m_pNode;
    EGedRecFlags m_flags;
    bool m_fExcluded;
    mutable bool m_fRefsCollected;
    mutable bool m_fGalleryBuilt;

private:
    CGedRec& operator=(CGedRec const&) = delete;

    quint64 m_nLoadSequence;
};
