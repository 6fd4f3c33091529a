// The records table: registration, look-up, and the walks over all records.

#include "ged/doc/Ged.h"

#include "ged/doc/GedNode.h"
#include "ged/doc/GedParallel.h"
#include "ged/doc/GedTags.h"
#include "ged/export/GedNodeVisitors.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedNoteRec.h"
#include "ged/records/GedObjeRec.h"
#include "ged/records/GedRec.h"
#include "ged/records/GedRepoRec.h"
#include "ged/records/GedSourRec.h"
#include "ged/records/GedSubmRec.h"
#include "ged/records/GedSubnRec.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"
#include "ged/structs/GedPtr.h"

#include <QSet>
#include <QVector>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <vector>

bool CGed::RegisterRecord(CGedRec* pRec)
{
    // A made-up key holds "@", which no cross-reference read from a file can,
    // so a real record never loses its place to a record without one.
    QString strKey = pRec->Node() ? pRec->Node()->Xref() : QString();
    if (strKey.isEmpty())
        strKey = QStringLiteral("?%1@").arg(m_hashRecs.size());
    auto it = m_hashRecs.find(strKey);
    if (it != m_hashRecs.end()) {
        delete pRec;
        ++m_nDuplicates;
        return false;
    }
    m_hashRecs.insert(strKey, pRec);
    m_apRecs.append(pRec);
    return true;
}

CGedRec* CGed::FindRec(QString const& strXref, EGedRecFlags recFlags) const
{
    if (m_hashRecs.isEmpty())
        return nullptr;
    CGedRec* pRec = m_hashRecs.value(strXref);
    if (!pRec || (recFlags && !(pRec->Flags() & recFlags)))
        return nullptr;
    return pRec;
}

int CGed::VisitAllRecords(CGedNodeVisitor* pVisitor, bool fWithHeader) const
{
    int nVisited = 0;
    if (fWithHeader && m_pHeadRec) {
        m_pHeadRec->VisitNodeHierarchy(pVisitor);
        ++nVisited;
    }
    for (CGedRec const* pRec : m_apRecs) {
        pRec->VisitNodeHierarchy(pVisitor);
        ++nVisited;
    }
    return nVisited;
}

void CGed::MarkNonStandardTags(CGedNode* pNode, bool fInherited)
{
    // The tags of GEDCOM 5.5; the 5.5.1 additions and user tags are not among them.
    static QSet<QString> const s_setStandard = [] {
        QSet<QString> set;
        for (QString const& strTag : GedKnownTags())
            set.insert(strTag);
        for (QString const& strTag : {g_strADR3, g_strEMAIL, g_strFACT, g_strFAX, g_strFONE, g_strLATI, g_strLONG,
                                      g_strMAP, g_strROMN, g_strWWW})
            set.remove(strTag);
        return set;
    }();
    bool fNonStandard = fInherited;
    if (!fInherited && !pNode->m_strTag.isEmpty())
        fNonStandard = !s_setStandard.contains(pNode->m_strTag);
    pNode->m_fNonStandard = fNonStandard;
    for (CGedNode* pChild : qAsConst(pNode->m_apChildren))
        MarkNonStandardTags(pChild, fNonStandard);
}

void CGed::DeleteRecords()
{
    delete m_pHeadRec;
    m_pHeadRec = nullptr;
    qDeleteAll(m_apRecs);
    m_apRecs.clear();
    m_hashRecs.clear();
    m_apRecsInAllRefsOrder.clear();
}

namespace {

template <class TRec>
CGedRec* NewRecord(CGed* pGed, CGedNode* pNode)
{
    return new TRec(pGed, pNode);
}

// Below this many records the threads would cost more than they save.
int s_nParallelMinRecords = 20000;
int s_nParallelSlice = 256;

template <class TFn>
void RunSlices(int nItems, TFn const& fnSlice)
{
    GedRunSlices(nItems, s_nParallelSlice, fnSlice);
}

// Records built on this thread are numbered from a reserved run while it lives.
class CLoadSequenceRun
{
public:
    explicit CLoadSequenceRun(quint64 nNext) { CGedRec::SetThreadLoadSequence(nNext); }
    ~CLoadSequenceRun() { CGedRec::SetThreadLoadSequence(0); }

private:
    Q_DISABLE_COPY(CLoadSequenceRun)
};

} // namespace

void CGed::SetParallelRecordBuild(int nMinRecords, int nSlice)
{
    s_nParallelMinRecords = nMinRecords;
    s_nParallelSlice = nSlice;
}

void CGed::BuildRecords(QStringList& asMessages)
{
    CGedNode* pHead = m_pRootNode->FindChild(g_strHEAD);
    m_pHeadRec = new CGedHeadRec(this, pHead);
    m_strVersionNote = m_pHeadRec->m_pGEDCVERS && !m_pHeadRec->m_pGEDCVERS->m_value.isEmpty()
                           ? QStringLiteral("GEDCOM version %1.").arg(m_pHeadRec->m_pGEDCVERS->m_value)
                           : QStringLiteral("GEDCOM version not given in file header.");

    // One pass over the level-0 lines per kind, kinds in this order.
    struct CKind
    {
        QString const& strTag;
        CGedRec* (*pfnNew)(CGed*, CGedNode*);
    };
    CKind const aKinds[] = {{g_strFAM, NewRecord<CGedFamRec>},   {g_strINDI, NewRecord<CGedIndiRec>},
                            {g_strOBJE, NewRecord<CGedObjeRec>}, {g_strNOTE, NewRecord<CGedNoteRec>},
                            {g_strREPO, NewRecord<CGedRepoRec>}, {g_strSOUR, NewRecord<CGedSourRec>},
                            {g_strSUBM, NewRecord<CGedSubmRec>}, {g_strSUBN, NewRecord<CGedSubnRec>}};
    struct CJob
    {
        CGedNode* pNode;
        CGedRec* (*pfnNew)(CGed*, CGedNode*);
    };
    CGedChildNodes const& apTop = m_pRootNode->m_apChildren;
    std::vector<CJob> jobs;
    jobs.reserve(static_cast<std::size_t>(apTop.size()));
    for (CKind const& kind : aKinds)
        for (CGedNode* pNode : apTop)
            if (pNode->m_strTag == kind.strTag)
                jobs.push_back(CJob{pNode, kind.pfnNew});
    int const nJobs = static_cast<int>(jobs.size());
    bool const fParallel = nJobs >= s_nParallelMinRecords;

    m_hashRecs.reserve(apTop.size());
    std::unique_ptr<CGedPtrKeys const> pKeys(new CGedPtrKeys(*m_pRootNode));
    CGedPtrKeys const& keys = *pKeys;
    if (!fParallel) {
        for (CJob const& job : jobs)
            RegisterRecord(job.pfnNew(this, job.pNode));
    } else {
        // Built side by side, registered in the same order as on one thread,
        // each numbered as it would have been there.
        std::vector<CGedRec*> apBuilt(jobs.size(), nullptr);
        quint64 const nFirstSequence = CGedRec::ReserveLoadSequences(nJobs);
        try {
            RunSlices(nJobs, [&](int nFirst, int nEnd) {
                CGedPtrKeys::CUse const use(keys);
                CLoadSequenceRun const run(nFirstSequence + static_cast<quint64>(nFirst));
                for (std::size_t i = static_cast<std::size_t>(nFirst); i < static_cast<std::size_t>(nEnd); ++i)
                    apBuilt[i] = jobs[i].pfnNew(this, jobs[i].pNode);
            });
        } catch (...) {
            for (CGedRec* pRec : apBuilt)
                delete pRec;
            throw;
        }
        // The key table and the work list go before the records' table
        // grows: a large file's load peaks here.
        pKeys.reset();
        std::vector<CJob>().swap(jobs);
        for (CGedRec* pRec : apBuilt)
            RegisterRecord(pRec);
    }
    if (m_nDuplicates)
        asMessages.append(QStringLiteral("File contains %1 duplicate records").arg(m_nDuplicates));

    CGedNodeMarkerVisitor marker;
    if (!fParallel) {
        VisitAllRecords(&marker, true);
        MarkNonStandardTags(m_pRootNode, false);
    } else {
        // Each record marks only the lines of its own subtree.
        m_pHeadRec->VisitNodeHierarchy(&marker);
        RunSlices(m_apRecs.size(), [this](int nFirst, int nEnd) {
            CGedNodeMarkerVisitor sliceMarker;
            for (int i = nFirst; i < nEnd; ++i)
                m_apRecs.at(i)->VisitNodeHierarchy(&sliceMarker);
        });
        // The root line has no tag of its own to judge.
        m_pRootNode->m_fNonStandard = false;
        RunSlices(apTop.size(), [&apTop](int nFirst, int nEnd) {
            for (int i = nFirst; i < nEnd; ++i)
                MarkNonStandardTags(apTop.at(i), false);
        });
    }
    for (CGedNode* pNode : apTop)
        if (pNode->m_strTag == g_strTRLR)
            CGedNodeMarkerVisitor::MarkHierarchy(pNode, 0, true, true);
}

CGed* CGed::Clone() const
{
    CGed* pClone = new CGed;
    pClone->m_pRootNode = m_pRootNode;
    pClone->m_fOwnsRootNode = false;
    *pClone->m_pUIConfig = *m_pUIConfig;

    pClone->m_recordTabs = m_recordTabs;
    pClone->m_mainMenuItems.Clear();
    pClone->m_mainMenuItems.CopyFrom(m_mainMenuItems);
    pClone->m_colorScheme = m_colorScheme;
    pClone->m_miscColors = m_miscColors;
    pClone->m_miscStyles = m_miscStyles;
    pClone->m_noteStructureStyles = m_noteStructureStyles;
    pClone->m_multimediaLinkStyles = m_multimediaLinkStyles;
    pClone->m_sourceCitationStyles = m_sourceCitationStyles;
    pClone->m_miscSettings = m_miscSettings;
    pClone->m_indiChronSettings = m_indiChronSettings;
    pClone->m_famChronSettings = m_famChronSettings;
    pClone->m_familyChartSettings = m_familyChartSettings;
    pClone->m_descChartSettings = m_descChartSettings;
    pClone->m_pedChartSettings = m_pedChartSettings;
    pClone->m_reports.Clear();
    pClone->m_reports.CopyFrom(m_reports);

    pClone->m_fIsSample = m_fIsSample;
    pClone->m_strTitle = m_strTitle;
    pClone->m_strLowLevelEncoding = m_strLowLevelEncoding;
    pClone->m_fHadBOM = m_fHadBOM;
    pClone->m_strLineEnding = m_strLineEnding;
    pClone->m_fEncodingForced = m_fEncodingForced;
    pClone->m_strHeaderCharSet = m_strHeaderCharSet;
    pClone->m_strCharSet = m_strCharSet;
    pClone->m_strPath = m_strPath;
    pClone->m_strFolder = m_strFolder;
    pClone->m_nFileSize = m_nFileSize;
    pClone->m_strEncodingNote = m_strEncodingNote;
    pClone->m_strVersionNote = m_strVersionNote;
    pClone->m_mapTagged = m_mapTagged;
    pClone->m_nDuplicates = m_nDuplicates;

    if (m_pHeadRec) {
        pClone->m_pHeadRec = new CGedHeadRec(*m_pHeadRec);
        pClone->m_pHeadRec->SetGed(pClone);
    }
    // Keys and load order as in this document. The copies only read their
    // originals, so a large file's records are copied side by side, in load
    // order. The copy of the hash keeps its keys and takes the copies for
    // values, found through the originals sorted by address.
    int const nRecs = m_apRecs.size();
    std::vector<CGedRec*> apCopies(static_cast<size_t>(nRecs));
    auto const copySlice = [this, &apCopies, pClone](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i) {
            CGedRec* pCopy = m_apRecs.at(i)->Clone();
            pCopy->SetGed(pClone);
            apCopies[static_cast<size_t>(i)] = pCopy;
        }
    };
    GedRunPass(nRecs, copySlice);
    pClone->m_apRecs.reserve(nRecs);
    for (CGedRec* pCopy : apCopies)
        pClone->m_apRecs.append(pCopy);

    // Each original with its place, by address.
    using TPlace = std::pair<CGedRec const*, int>;
    auto const byAddress = [](TPlace const& a, TPlace const& b) { return std::less<CGedRec const*>()(a.first, b.first); };
    std::vector<TPlace> aByAddress;
    aByAddress.reserve(static_cast<size_t>(nRecs));
    for (int i = 0; i < nRecs; ++i)
        aByAddress.emplace_back(m_apRecs.at(i), i);
    std::sort(aByAddress.begin(), aByAddress.end(), byAddress);
    pClone->m_hashRecs = m_hashRecs;
    QVector<CGedRec**> appValues;
    appValues.reserve(pClone->m_hashRecs.size());
    for (auto it = pClone->m_hashRecs.begin(); it != pClone->m_hashRecs.end(); ++it)
        appValues.append(&it.value());
    // Every record of the hash is one of the load order.
    auto const fileSlice = [&appValues, &aByAddress, &apCopies, &byAddress](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i) {
            CGedRec*& pValue = *appValues.at(i);
            auto const it = std::lower_bound(aByAddress.cbegin(), aByAddress.cend(), TPlace(pValue, 0), byAddress);
            pValue = apCopies[static_cast<size_t>(it->second)];
        }
    };
    GedRunPass(appValues.size(), fileSlice);
    return pClone;
}
