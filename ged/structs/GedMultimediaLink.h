#pragma once

// An OBJE line: a pointer to a multimedia record, or files described in
// place, in the GEDCOM 5.5 layout (FORM, TITL, FILE under OBJE) or the 5.5.1
// layout (FILE with FORM and MEDI below it, TITL beside).

#include "cmn/html/CmnHtml.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedMultimediaItem.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructures.h"

#include <QString>

class CFormatter;
class CGallery;
class CGedNodeVisitor;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;
template <typename T>
class TRef;

class CGedMultimediaLink
{
public:
    GED_POOLED

    explicit CGedMultimediaLink(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    bool IsViable(CGed const& ged) const;
    // An export keeps the record the line points to.
    void KeepLinkedRecord(CGed const& ged) const;
    // Sends the lines in the layout they were read in; what reading ignored
    // goes to the visitor as unexpected.
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    // Formatting and references, defined with the formatter.
    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    QString RefKey() const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    static CCmnHtml IntraPageJumpClass(CCmnHtml const& jump);
    static CCmnHtml CameraIconHTML(TRef<CGedMultimediaLink> const& ref, CGed const& ged);

    // Pictures, through the OBJE record when the link points to one.
    QList<CCmnHtml> ThumbnailImgTagsHTML_HList(CGed const& ged) const;
    void AddItemsToGallery(CGed const& ged, CRefContext const& referrers, CGallery* pGallery) const;
    CCmnHtml PhotoImgHTML(CGed const& ged, QString const& strWidth) const;

    QString m_strTag;
    CGedPtr m_ptrObject;  // empty for files described in place
    TGedStructures<CGedMultimediaItem, &s_acDUMMYNODE_FORMULTIMEDIAITEMONLY> m_items;

private:
    void InitFromNode(CGedNode const& node);
};
