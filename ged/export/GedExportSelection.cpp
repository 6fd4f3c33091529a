#include "ged/export/GedExportSelection.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeList.h"
#include "ged/doc/GedNodeVisitor.h"
#include "ged/doc/GedParallel.h"
#include "ged/doc/GedTags.h"
#include "ged/export/GedExportGEDCOM.h"
#include "ged/export/GedLineWriter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/structs/GedPtr.h"
#include "ged/structs/GedStructUtil.h"

#include <QHash>
#include <QSet>
#include <QTextCodec>
#include <QVector>

#include <algorithm>
#include <atomic>
#include <memory>

namespace {

// Day ranges are compared by their first days, then their last, as unsigned
// numbers: an empty date (first day 0) is earlier than any other.
int CompareDays(CCmnDate const& a, CCmnDate const& b)
{
    auto const nFirstA = static_cast<quint32>(a.FirstDayNumber());
    auto const nFirstB = static_cast<quint32>(b.FirstDayNumber());
    if (nFirstA != nFirstB)
        return nFirstA < nFirstB ? -1 : 1;
    auto const nLastA = static_cast<quint32>(a.LastDayNumber());
    auto const nLastB = static_cast<quint32>(b.LastDayNumber());
    if (nLastA != nLastB)
        return nLastA < nLastB ? -1 : 1;
    return 0;
}

// Whether the individual counts as born after the cut-off, and so may still
// be living. Without a known birth date the options decide; with smart
// detection only an estimate that proves an earlier birth lets the
// individual pass, since whoever cannot be shown to be dead is treated as
// living.
bool BornAfterCutOff(CGedIndiRec const& indi, CCmnDate const& cutOff, bool fWhenUnknown, bool fSmart)
{
    CGedDate const birth = indi.BirthDate(false);
    if (birth.HasDate()) {
        CCmnDate const& date = birth.m_date2.IsEmpty() ? birth.m_date1 : birth.m_date2;
        return date.IsEmpty() || CompareDays(date, cutOff) > 0;
    }
    if (fSmart) {
        TGedBirthEstimate const& estimate = indi.EstimatedBirthDate();
        if (estimate.first >= 0 && !estimate.second.IsEmpty() && CompareDays(estimate.second, cutOff) < 0)
            return false;
        return true;
    }
    return fWhenUnknown;
}

bool DeathKnown(CGedIndiRec const& indi)
{
    return indi.DeathDate(false).HasDate();
}

// A partner who exists and stays in the export.
bool KeptPartner(CGedIndiRec const* pIndi)
{
    return pIndi && !pIndi->IsExcluded();
}

// A note, picture, source or repository that the unreferenced-record pass
// can take out: one the record table holds under its own cross-reference.
// One without a cross-reference stays, and so keeps what it refers to.
bool IsRemovable(CGed const& ged, CGedRec* pRec)
{
    QString const& strTag = pRec->Tag();
    if (strTag != g_strNOTE && strTag != g_strOBJE && strTag != g_strSOUR && strTag != g_strREPO)
        return false;
    QString const strXref = pRec->Xref();
    return !strXref.isEmpty() && ged.FindRec(strXref, EGedRecFlags()) == pRec;
}

class CLinkedRecordsVisitor : public CGedNodeVisitor
{
public:
    // Only the marked records can change, so only they are looked for, by
    // the pointer text as a line holds it ("@N1@"). A line that the
    // character set of a GEDCOM export cannot write keeps nothing, nor does
    // a pointer it cannot write, unless it is taken to write everything;
    // values kept as read are written as read.
    CLinkedRecordsVisitor(QVector<CGedRec*> const& apMarked, bool fUnexpected, bool fNonStandard,
                          QTextCodec const* pCodec, bool fHeadCharAsRead, bool fWritesAll)
        : m_fUnexpected(fUnexpected), m_fNonStandard(fNonStandard), m_pCodec(pCodec),
          m_pLineCodec(fWritesAll ? nullptr : pCodec), m_fHeadCharAsRead(fHeadCharAsRead || !pCodec),
          m_pValueCodec(m_fHeadCharAsRead || fWritesAll ? nullptr : pCodec)
    {
        m_hashMarked.reserve(apMarked.size());
        for (CGedRec* pRec : apMarked)
            m_hashMarked.insert(QLatin1Char('@') + pRec->Xref() + QLatin1Char('@'), pRec);
    }

    // A value written in place of the line's own (the character set the
    // header names) is no pointer.
    void VisitNode(int, CGedNode const* pNode, QString const& strValue) override
    {
        if (strValue.isEmpty() && GedLineWritable(m_pLineCodec, pNode))
            Keep(pNode);
    }
    void VisitNodeHierarchy(int, CGedNode const* pNode, QString const& strValue) override
    {
        KeepAll(pNode, strValue.isEmpty());
    }
    // The header's character set as the export writes it: its own name in
    // place of what was read, or what was read with its version.
    QString HeadCharParam() const override
    {
        return m_fHeadCharAsRead ? QString() : QString::fromLatin1(m_pCodec->name());
    }
    bool EmitHeadCharVers() const override { return m_fHeadCharAsRead; }
    void VisitUnexpectedNodes(int, CGedNodeList const& nodes) override
    {
        for (CGedNode const* pNode : nodes)
            if (m_fUnexpected || (m_fNonStandard && pNode->m_fNonStandard))
                KeepAll(pNode);
    }
    void EndVisit(int) override {}

private:
    // The pointer a value is to the records, when the line writer writes it.
    void Keep(CGedNode const* pNode)
    {
        QStringView const xref = GedValuePointer(pNode);
        if (xref.isNull() || !GedPointerWritesBack(m_pValueCodec, xref))
            return;
        QString const& strValue = pNode->m_asValue.text();
        CGedRec* const pRec = xref.size() + 2 == strValue.size()
                                  ? m_hashMarked.value(strValue)
                                  : m_hashMarked.value(QLatin1Char('@') + xref.toString() + QLatin1Char('@'));
        if (pRec)
            CGedKeptRecords::Keep(pRec);
    }

    void KeepAll(CGedNode const* pNode, bool fOwnValue = true)
    {
        if (!GedLineWritable(m_pLineCodec, pNode))
            return;
        if (fOwnValue)
            Keep(pNode);
        for (CGedNode const* pChild : pNode->m_apChildren)
            KeepAll(pChild);
    }

    QHash<QString, CGedRec*> m_hashMarked;
    bool const m_fUnexpected;
    bool const m_fNonStandard;
    QTextCodec const* const m_pCodec;
    QTextCodec const* const m_pLineCodec;
    bool const m_fHeadCharAsRead;
    QTextCodec const* const m_pValueCodec;
};

// The record unmarks what it refers to; the CGedKeptRecords living on this
// thread, if any, lists each record unmarked.
void KeepLinked(CGedRec* pRec, CLinkedRecordsVisitor& keeper)
{
    pRec->PruneForExport(GEDPRUNE_KEEPLINKED);
    pRec->VisitNodeHierarchy(&keeper);
}

// Of records that only each other may refer to, those that the unreferenced
// passes remove: the ones no record refers to, then those that only removed
// ones referred to, and so on.
QList<CGedRec*> RecordsOnlyRemovedOnesReferTo(QVector<CGedRec*> const& apRecs, bool fUnexpected, bool fNonStandard,
                                               QTextCodec const* pCodec, bool fHeadCharAsRead, bool fWritesAll)
{
    int const nRecs = apRecs.size();
    QHash<CGedRec*, int> hashIndex;
    hashIndex.reserve(nRecs);
    for (int i = 0; i < nRecs; ++i)
        hashIndex.insert(apRecs.at(i), i);
    // Who refers to whom, a record once for each link.
    QVector<int> anFirstLink(nRecs + 1, 0);
    QVector<int> anLinked;
    QVector<int> anReferrers(nRecs, 0);
    {
        CGedKeptRecords kept;
        CLinkedRecordsVisitor keeper(apRecs, fUnexpected, fNonStandard, pCodec, fHeadCharAsRead, fWritesAll);
        for (int i = 0; i < nRecs; ++i) {
            kept.m_apKept.clear();
            KeepLinked(apRecs.at(i), keeper);
            for (CGedRec* pKept : qAsConst(kept.m_apKept)) {
                int const nTo = hashIndex.value(pKept, -1);
                if (nTo >= 0) {
                    anLinked.append(nTo);
                    ++anReferrers[nTo];
                }
            }
            anFirstLink[i + 1] = anLinked.size();
        }
    }
    QList<CGedRec*> apGone;
    QVector<int> anFreed;
    for (int i = 0; i < nRecs; ++i)
        if (anReferrers.at(i) == 0)
            anFreed.append(i);
    while (!anFreed.isEmpty()) {
        int const nGone = anFreed.takeLast();
        apGone.append(apRecs.at(nGone));
        for (int k = anFirstLink.at(nGone); k < anFirstLink.at(nGone + 1); ++k)
            if (--anReferrers[anLinked.at(k)] == 0)
                anFreed.append(anLinked.at(k));
    }
    return apGone;
}

// Takes the records whose mark was cleared out of the list, in their order.
QVector<CGedRec*> TakeUnmarked(QVector<CGedRec*>& apMarked)
{
    auto const itUnmarked = std::stable_partition(apMarked.begin(), apMarked.end(),
                                                   [](CGedRec const* pRec) { return pRec->IsExcluded(); });
    QVector<CGedRec*> apUnmarked(itUnmarked, apMarked.end());
    apMarked.erase(itUnmarked, apMarked.end());
    return apUnmarked;
}

} // namespace

void CGed::RemoveExportRecords(QList<CGedRec*> const& apRecs)
{
    QSet<CGedRec*> setGone;
    for (CGedRec* pRec : apRecs) {
        QString const strXref = pRec->Xref();
        if (strXref.isEmpty() || m_hashRecs.value(strXref) != pRec)
            continue;
        m_mapTagged.remove(strXref);
        m_hashRecs.remove(strXref);
        setGone.insert(pRec);
    }
    if (setGone.isEmpty())
        return;
    m_apRecs.erase(std::remove_if(m_apRecs.begin(), m_apRecs.end(),
                                  [&setGone](CGedRec* pRec) { return setGone.contains(pRec); }),
                   m_apRecs.end());
    // The whole-file lists may point at what goes now.
    ResetWholeFileCaches();
    qDeleteAll(setGone);
}

void GedPruneAllRecords(CGed& ged, int nCode)
{
    if (ged.m_pHeadRec)
        ged.m_pHeadRec->PruneForExport(nCode);
    QList<CGedRec*> const& apRecs = ged.Records();
    // Every code but one changes only the record it is sent to (looking
    // other records up, never changing them), so a large file's records take
    // it side by side. The code that keeps linked records clears the flags of
    // others and goes one record at a time.
    if (nCode == GEDPRUNE_KEEPLINKED) {
        for (CGedRec* pRec : apRecs)
            pRec->PruneForExport(nCode);
        return;
    }
    GedRunPass(apRecs.size(), [&apRecs, nCode](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i)
            apRecs.at(i)->PruneForExport(nCode);
    });
}

void GedRemoveRecordsWithTag(CGed& ged, QString const& strTag)
{
    QList<CGedRec*> apGone;
    for (CGedRec* pRec : ged.Records())
        if (pRec->Tag() == strTag)
            apGone.append(pRec);
    ged.RemoveExportRecords(apGone);
}

void GedApplyExportIndividualsOptions(CGed& ged, CExportIndividualsOptions const& options)
{
    QVector<CGedIndiRec*> apIndis;
    QVector<CGedFamRec*> apFams;
    for (CGedRec* pRec : ged.Records()) {
        pRec->SetExcluded(false);
        if (pRec->Flags() & GEDREC_INDI)
            apIndis.append(static_cast<CGedIndiRec*>(pRec));
        else if (pRec->Flags() & GEDREC_FAM)
            apFams.append(static_cast<CGedFamRec*>(pRec));
    }

    if (options.m_bIncludeTaggedOnly && ged.HasTaggedRecords())
        for (CGedIndiRec* pIndi : apIndis)
            if (!pIndi->IsTagged())
                pIndi->SetExcluded(true);

    if (options.m_bExcludeBornOnOrAfter && !options.m_dateExcludeBornOnOrAfter.IsEmpty()) {
        for (CGedIndiRec* pIndi : apIndis) {
            if (pIndi->IsExcluded() || (options.m_bDoNotExcludeIfDeathKnown && DeathKnown(*pIndi)))
                continue;
            if (BornAfterCutOff(*pIndi, options.m_dateExcludeBornOnOrAfter, options.m_bExcludeWhenBirthDateUnknown,
                                options.m_bUseSmartBirthDateDetectionWhenExcluding))
                pIndi->SetExcluded(true);
        }
    }

    if (options.m_bPrivatizeBornOnOrAfter && !options.m_datePrivatizeBornOnOrAfter.IsEmpty()) {
        // Decided for everyone first: the marks spread below do not spread further.
        QVector<CGedIndiRec*> apPrivate;
        for (CGedIndiRec* pIndi : apIndis) {
            if (options.m_bDoNotPrivatizeIfDeathKnown && DeathKnown(*pIndi))
                continue;
            if (BornAfterCutOff(*pIndi, options.m_datePrivatizeBornOnOrAfter,
                                options.m_bPrivatizeWhenBirthDateUnknown,
                                options.m_bUseSmartBirthDateDetectionWhenPrivatizing))
                apPrivate.append(pIndi);
        }
        for (CGedIndiRec* pIndi : apPrivate) {
            pIndi->SetPrivatized(true);
            if (options.m_bExcludeSpouses || options.m_bPrivatizeSpouses) {
                for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse()) {
                    auto* pSpouse = const_cast<CGedIndiRec*>(pIndi->SpouseInFamily(pair.first));
                    if (!pSpouse)
                        continue;
                    if (options.m_bExcludeSpouses)
                        pSpouse->SetExcluded(true);
                    else
                        pSpouse->SetPrivatized(true);
                }
            }
            if (options.m_bExcludeDescendants)
                pIndi->MarkDescendantsExcluded();
            else if (options.m_bPrivatizeDescendants)
                pIndi->MarkDescendantsPrivatized();
        }
    }

    for (CGedFamRec* pFam : apFams)
        if (!pFam->IsExcluded() && !KeptPartner(pFam->Husband()) && !KeptPartner(pFam->Wife()))
            pFam->SetExcluded(true);
    for (CGedFamRec* pFam : apFams) {
        if (pFam->IsExcluded())
            continue;
        CGedIndiRec const* pHusband = pFam->Husband();
        CGedIndiRec const* pWife = pFam->Wife();
        if ((KeptPartner(pHusband) && pHusband->IsPrivatized()) || (KeptPartner(pWife) && pWife->IsPrivatized()))
            pFam->Privatize();
    }
    for (CGedIndiRec* pIndi : apIndis)
        if (!pIndi->IsExcluded() && pIndi->IsPrivatized())
            pIndi->Privatize(options.m_nPrivatizeMethod);

    QList<CGedRec*> apGone;
    for (CGedRec* pRec : ged.Records())
        if (pRec->IsExcluded())
            apGone.append(pRec);
    ged.RemoveExportRecords(apGone);

    GedPruneAllRecords(ged, GEDPRUNE_RESETCACHES);
    GedPruneAllRecords(ged, GEDPRUNE_DANGLINGRECORDS);
}

void GedRemoveExcludedRecordKinds(CGed& ged, bool fAllData, bool fNotes, bool fCitations, bool fMultimedia,
                                  int nEvents)
{
    if (fAllData)
        return;
    if (!fNotes) {
        GedPruneAllRecords(ged, GEDPRUNE_NOTES);
        GedRemoveRecordsWithTag(ged, g_strNOTE);
    }
    if (!fCitations) {
        GedPruneAllRecords(ged, GEDPRUNE_CITATIONS);
        GedRemoveRecordsWithTag(ged, g_strSOUR);
        GedRemoveRecordsWithTag(ged, g_strREPO);
    }
    if (!fMultimedia) {
        GedPruneAllRecords(ged, GEDPRUNE_MULTIMEDIA);
        GedRemoveRecordsWithTag(ged, g_strOBJE);
    }
    if (nEvents == 1)
        GedPruneAllRecords(ged, GEDPRUNE_BMDEVENTS);
    else if (nEvents == 0)
        GedPruneAllRecords(ged, GEDPRUNE_ALLEVENTS);
}

void GedRemoveExcludedGEDCOMRecordKinds(CGed& ged, CExportGEDCOMFieldsOptions const& fields)
{
    GedRemoveExcludedRecordKinds(ged, fields.m_bIncludeAllData, fields.m_bIncludeNoteStructures,
                                 fields.m_bIncludeSourceCitations, fields.m_bIncludeMultimediaLinks,
                                 fields.m_nIncludeEvents);
}

void GedRemoveExcludedWebRecordKinds(CGed& ged, CExportWebFieldsOptions const& fields)
{
    GedRemoveExcludedRecordKinds(ged, fields.m_bAllData, fields.m_bNoteStructures, fields.m_bSourceCitations,
                                 fields.m_bMultimediaLinks, fields.m_nEvents);
}

namespace {

void RemoveUnreferencedRecords(CGed& ged, bool fUnexpectedLines, bool fNonStandardLines, QTextCodec const* pCodec,
                               bool fHeadCharAsRead, bool fWritesAll)
{
    GedPruneAllRecords(ged, GEDPRUNE_NONVIABLELINKS);
    // Every note, picture, source and repository that can go is marked, and
    // every record unmarks what it refers to, marked or not: what its
    // structures keep and what any line it writes points to. First the
    // records that stay in any case unmark what they refer to, then each
    // record they unmarked does the same, and so on.
    QVector<CGedRec*> apMarked;
    QVector<CGedRec*> apActive;
    if (ged.m_pHeadRec)
        apActive.append(ged.m_pHeadRec);
    for (CGedRec* pRec : ged.Records()) {
        bool const fMark = IsRemovable(ged, pRec);
        pRec->SetExcluded(fMark);
        (fMark ? apMarked : apActive).append(pRec);
    }
    if (!apMarked.isEmpty()) {
        CLinkedRecordsVisitor keeper(apMarked, fUnexpectedLines, fNonStandardLines, pCodec, fHeadCharAsRead,
                                     fWritesAll);
        // These only clear marks, so they may go side by side.
        GedRunPass(apActive.size(), [&apActive, &keeper](int nFirst, int nEnd) {
            for (int i = nFirst; i < nEnd; ++i)
                KeepLinked(apActive.at(i), keeper);
        });
        // A chain of notes and sources hanging from them can be as long as
        // the file: what each unmarked record unmarks in turn is taken from
        // a work list, so that every record is walked once.
        QVector<CGedRec*> apFreed = TakeUnmarked(apMarked);
        if (!apFreed.isEmpty() && !apMarked.isEmpty()) {
            QSet<CGedRec*> setMarked(apMarked.cbegin(), apMarked.cend());
            CGedKeptRecords kept;
            for (int i = 0; i < apFreed.size() && !setMarked.isEmpty(); ++i) {
                kept.m_apKept.clear();
                KeepLinked(apFreed.at(i), keeper);
                for (CGedRec* pKept : qAsConst(kept.m_apKept))
                    if (setMarked.remove(pKept))
                        apFreed.append(pKept);
            }
            // What the walk unmarked leaves the list.
            TakeUnmarked(apMarked);
        }
    }
    // What is still marked is reached from none of those, only from records
    // like itself. Among them, pass by pass, those that nothing left refers
    // to go, and what only they referred to goes in the next pass; records
    // that refer to each other keep each other. Counting each record's
    // referrers once lets the passes take only what each removal frees.
    QList<CGedRec*> apGone;
    if (!apMarked.isEmpty())
        apGone = RecordsOnlyRemovedOnesReferTo(apMarked, fUnexpectedLines, fNonStandardLines, pCodec, fHeadCharAsRead,
                                               fWritesAll);
    if (!apGone.isEmpty()) {
        ged.RemoveExportRecords(apGone);
        // Links to what went are dropped from every record that stays.
        GedPruneAllRecords(ged, GEDPRUNE_NONVIABLELINKS);
    }
    GedPruneAllRecords(ged, GEDPRUNE_RESETCACHES);
}

// Whether the character set writes the line's tag and those below it.
bool WritesTags(CGedNode const* pNode, QTextCodec const* pCodec)
{
    if (!GedLineWritable(pCodec, pNode))
        return false;
    for (CGedNode const* pChild : pNode->m_apChildren)
        if (!WritesTags(pChild, pCodec))
            return false;
    return true;
}

// Whether the character set writes every tag and every record's own
// cross-reference of the header and the records. A pointer to a record it
// then writes too, and one it cannot write points to no record: the
// selection is the same as if the set wrote everything.
bool WritesAll(CGed const& ged, QTextCodec const* pCodec)
{
    if (!pCodec)
        return true;
    if (ged.m_pHeadRec && ged.m_pHeadRec->Node() && !WritesTags(ged.m_pHeadRec->Node(), pCodec))
        return false;
    QList<CGedRec*> const& apRecs = ged.Records();
    std::atomic<bool> fAll(true);
    GedRunPass(apRecs.size(), [&](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd && fAll.load(std::memory_order_relaxed); ++i) {
            CGedNode const* pNode = apRecs.at(i)->Node();
            if (!GedWritesBack(pCodec, pNode->Xref(), false) || !WritesTags(pNode, pCodec))
                fAll.store(false, std::memory_order_relaxed);
        }
    });
    return fAll;
}

// Applies the selection; a character set taken to write everything keeps
// every record and line it cannot write.
void ApplyGEDCOMExportSelection(CGed& ged, CExportIndividualsOptions const& individuals,
                                CExportGEDCOMFieldsOptions const& fields, CExportGEDCOMFormatOptions const& format,
                                QTextCodec const* pCodec, bool fHeadCharAsRead, bool fWritesAll)
{
    // A record whose cross-reference the character set cannot write, and so
    // would read back as another's, goes first, as if excluded: what refers
    // to it lets go of it, and a family without its partners goes.
    QList<CGedRec*> apUnwritable;
    for (CGedRec* pRec : ged.Records())
        if (!fWritesAll && !GedWritesBack(pCodec, pRec->Node()->Xref(), false))
            apUnwritable.append(pRec);
    ged.RemoveExportRecords(apUnwritable);
    GedApplyExportIndividualsOptions(ged, individuals);
    GedRemoveExcludedGEDCOMRecordKinds(ged, fields);
    RemoveUnreferencedRecords(ged, format.m_bExportUnexpectedTags, format.m_bExportNonStandardTags, pCodec,
                              fHeadCharAsRead, fWritesAll);
}

} // namespace

void GedRemoveUnreferencedRecords(CGed& ged, bool fUnexpectedLines, bool fNonStandardLines, QTextCodec const* pCodec,
                                  bool fHeadCharAsRead)
{
    RemoveUnreferencedRecords(ged, fUnexpectedLines, fNonStandardLines, pCodec, fHeadCharAsRead, false);
}

CGedGEDCOMSelection GedApplyGEDCOMExportSelection(CGed& ged, CExportIndividualsOptions const& individuals,
                                                  CExportGEDCOMFieldsOptions const& fields,
                                                  CExportGEDCOMFormatOptions const& format)
{
    QTextCodec const* pCodec = ged.CodecForName(GedExportCharSet(ged, format));
    bool const fHeadCharAsRead = GedHeadCharAsRead(GedExportPreserves(format.m_strCodec), pCodec);
    // The lines of a copy, selected as if the set wrote everything. A set
    // that writes every tag and cross-reference keeps what that keeps, and
    // no line need be judged again.
    bool const fWritesAll = WritesAll(ged, pCodec);
    int nLinesAllWritten = -1;
    if (!fWritesAll) {
        std::unique_ptr<CGed> pAll(ged.Clone());
        ApplyGEDCOMExportSelection(*pAll, individuals, fields, format, pCodec, fHeadCharAsRead, true);
        nLinesAllWritten = GedCountExportLines(*pAll, fields, format);
    }
    ApplyGEDCOMExportSelection(ged, individuals, fields, format, pCodec, fHeadCharAsRead, fWritesAll);
    return CGedGEDCOMSelection(nLinesAllWritten);
}

void GedApplyCSVExportSelection(CGed& ged, CExportIndividualsOptions const& individuals)
{
    GedApplyExportIndividualsOptions(ged, individuals);
    GedRemoveUnreferencedRecords(ged, true, true);
}

void GedApplyWebExportSelection(CGed& ged, CExportIndividualsOptions const& individuals,
                                CExportWebFieldsOptions const& fields, CExportWebOptions const& web)
{
    GedApplyExportIndividualsOptions(ged, individuals);
    GedRemoveExcludedWebRecordKinds(ged, fields);
    // The site's GEDCOM text views show every line.
    GedRemoveUnreferencedRecords(ged, true, true);
    if (!web.m_bShowTaggedRecords)
        ged.UntagAll();
}
