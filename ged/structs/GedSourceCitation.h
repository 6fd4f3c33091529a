#pragma once

// A SOUR line: a pointer to a source record with the page, the event cited,
// the data and the certainty; or a source described in place with its text.
// Both may carry multimedia links and notes.

#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedDate.h"
#include "ged/doc/GedPool.h"
#include "ged/format/FormattedOutput.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/RefsCollectParams.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedStructUtil.h"

#include <QString>
#include <QStringList>

class CFormatter;
class CGedSourRec;
class CRefContext;
class CRefsHelper;
class CRefsIntraPageJumps;

class CGedSourceCitation
{
public:
    GED_POOLED

    explicit CGedSourceCitation(CGedNode const& node);

    QString const& NodeTag() const { return m_strTag; }
    // Kept by an export while its source record exists, or while it describes
    // its source itself.
    bool IsViable(CGed const& ged) const;
    // An export keeps the record the line points to.
    void KeepLinkedRecord(CGed const& ged) const;
    // The citation's own step of an export's pruning: its notes and links.
    void ApplyExportPruning(CGed const& ged, int const& nCode);
    // Re-emits the citation's lines in a fixed order, unexpected lines last.
    void VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const;

    // Formatting and references, defined with the formatter.
    CFormattedOutput Format(CFormatter const& formatter, CRefsIntraPageJumps const& jumps) const;
    QString RefKey() const;
    void CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                     CRefsCollectParams const& params) const;
    void AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pHelper,
                         ERefsFlags refsFlags) const;
    static QString RoleText(QString const& strRole);
    static QString CertaintyText(QString const& strCertainty);
    static QString SourceTitleText(CGedSourRec const& sour);
    static CCmnHtml IntraPageJumpClass(CCmnHtml const& jump);

    QString m_strTag;
    CGedNodeList m_nodes;
    CGedPtr m_ptrSource;  // empty for a source described in place
    TGedHeldText m_pPage;
    // The lines that few citations have: the event cited with its role, the
    // data with its date and text, and for a source described in place its
    // description and text. A large file has hundreds of thousands of
    // citations, so these are held apart, made only for a citation with one.
    struct CDetails
    {
        GED_POOLED

        TGedHeldText m_pEvent;
        CGedNodeList m_nodesEvent;
        TGedHeldText m_pRole;
        TGedHeldText m_pData;
        CGedNodeList m_nodesData;
        TCmnHoldPtr<TGedValueNodePair<CGedDate> > m_pDataDate;
        TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pDataText;
        TCmnHoldPtr<QStringList> m_pasDescription;  // present exactly when the pointer is empty
        TCmnHoldPtr<TGedValueNodePair<QStringList> > m_pText;
    };
    // The details, empty ones when the citation has none.
    CDetails const& Details() const;
    TCmnHoldPtr<CDetails> m_pDetails;
    TGedStructures<CGedMultimediaLink, &s_acOBJE> m_multimedia;
    TGedStructures<CGedNoteStructure, &s_acNOTE> m_notes;
    TGedHeldText m_pQuality;

private:
    void InitFromNode(CGedNode const& node);
    CDetails& EditDetails();
};
