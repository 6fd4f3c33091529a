#pragma once

#include "cmn/html/CmnHtml.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRecFlags.h"

#include <QString>
#include <QStringView>
#include <QVector>

class CGed;
class CRefContext;
class CRefsHelper;
class CGedNode;
class CGedNodeVisitor;
class CGedRec;

// A link to another record: its cross-reference and the kinds of record the
// link may point to. Resolves through the document's record table.
class CGedPtr
{
public:
    CGedPtr() = default;
    CGedPtr(QString const& strXref, EGedRecFlags recFlags) : m_strXref(strXref), m_recFlags(recFlags) {}

    // Reads a GEDCOM value: "@X@" (after trimming) points to X with the given
    // kinds; any other value leaves the pointer empty.
    void SetFrom(QString const& strValue, EGedRecFlags recFlags);
    // The text between the at-signs of a value SetFrom reads as a pointer,
    // or a null view.
    static QStringView XrefInValue(QStringView strValue);
    bool IsEmpty() const { return m_strXref.isEmpty(); }
    // The record pointed to, or null when there is none of the allowed kinds.
    CGedRec* Resolve(CGed const& ged) const;
    // The record's display text, or "[missing record @X@]".
    QString RecText(CGed const& ged, int nType) const;
    // The record's link, or the missing-record text without a link.
    CCmnHtml RecLinkHTML(CGed const& ged, int nType, int nOptions, CCmnHtml const& text = CCmnHtml(),
                         CCmnHtml const& suffix = CCmnHtml(),
                         CClassicWebPageQueryArgs const& extraArgs = CClassicWebPageQueryArgs(),
                         CCmnHtmlTagAttrs const& attrs = CCmnHtmlTagAttrs()) const;
    // Adds the pointer to the collector's record links, resolved or not.
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper) const;
    // Hands the pointer's line with its subordinate lines to the visitor.
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    bool operator==(CGedPtr const& other) const
    {
        return m_strXref == other.m_strXref && m_recFlags == other.m_recFlags;
    }

    QString m_strXref;
    EGedRecFlags m_recFlags;
};

// The cross-reference a line's value points to: its first line's, when that
// is a pointer to the records; null when it is none. A view into the node's
// value.
QStringView GedValuePointer(CGedNode const* pNode);

// The cross-references of a file's records, so that the pointers read while
// the records are built share the texts of the keys instead of each holding a
// copy: a large file has millions of pointers to a few hundred thousand
// records. While an object lives, CGedPtr::SetFrom on its thread looks here.
class CGedPtrKeys
{
public:
    // The keys of the records under the root line.
    explicit CGedPtrKeys(CGedNode const& root);
    ~CGedPtrKeys();

    // The key equal to the text, or a null string when no record has it.
    QString Find(QStringView xref) const;
    // The table in use on this thread, or null.
    static CGedPtrKeys const* Current();

    // Puts a table made on another thread in use on this one while it lives,
    // for threads that build records beside the one that made the table.
    class CUse
    {
    public:
        explicit CUse(CGedPtrKeys const& keys);
        ~CUse();

    private:
        Q_DISABLE_COPY(CUse)
        CGedPtrKeys const* m_pPrevious;
    };

private:
    Q_DISABLE_COPY(CGedPtrKeys)

    // Open addressing: each slot's key (null when free) with its hash beside,
    // so that a look-up reads a key's text only when the hashes agree.
    QVector<QString> m_astrKeys;
    QVector<uint> m_anHashes;
    uint m_nMask;
    CGedPtrKeys const* m_pPrevious;
};
