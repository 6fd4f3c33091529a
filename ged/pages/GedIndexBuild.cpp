// Which index each main-menu item has, and how an index is filled from the
// records' own entries.

#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/GedIndiSummaryPage.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedParallel.h"
#include "ged/pages/Index.h"
#include "ged/pages/IndexTarget.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItem.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <algorithm>
#include <vector>

namespace
{
// Entries without a display text or a sort key cannot be shown; their
// targets are freed at once.
bool Usable(QString const& strDisplayText, QString const& strSortKey)
{
    return !strDisplayText.isEmpty() && !strSortKey.isEmpty();
}

// Empties a list and keeps its buffer.
template <class TList>
void Empty(TList& list)
{
    if (!list.isEmpty())
        list.erase(list.begin(), list.end());
}

// The lists a record fills, kept over the records of a part so that their
// buffers are reused.
template <class TKeys>
struct SEntryLists
{
    void clear()
    {
        Empty(keys);
        Empty(names);
        Empty(sortKeys);
        Empty(targets);
    }

    TKeys keys;
    QStringList names;
    QStringList sortKeys;
    QList<CIndexTarget*> targets;
};

void AddIndexEntries(SEntryLists<QStringList> const& lists, TIndexPart<QString>* pPart)
{
    QStringList const& keys = lists.keys;
    QStringList const& names = lists.names;
    QStringList const& sortKeys = lists.sortKeys;
    QList<CIndexTarget*> const& targets = lists.targets;
    for (int i = 0; i < targets.size(); ++i)
    {
        if (!Usable(names.value(i), sortKeys.value(i)))
        {
            delete targets.at(i);
            continue;
        }
        pPart->AdoptTarget(targets.at(i));
        // An empty key is the index's no-entry entry.
        pPart->AddEntry(keys.value(i).trimmed(), 0, names.at(i), sortKeys.at(i), targets.at(i));
    }
}

void AddIndexEntries(SEntryLists<QList<CGedDate> > const& lists, TIndexPart<CCmnDate>* pPart)
{
    QList<CGedDate> const& keys = lists.keys;
    QStringList const& names = lists.names;
    QStringList const& sortKeys = lists.sortKeys;
    QList<CIndexTarget*> const& targets = lists.targets;
    for (int i = 0; i < targets.size(); ++i)
    {
        CGedDate const date = keys.value(i);
        if (!Usable(names.value(i), sortKeys.value(i)) || date.m_date1.IsEmpty())
        {
            delete targets.at(i);
            continue;
        }
        pPart->AdoptTarget(targets.at(i));
        // Both ends of a two-date value are listed, with one shared target.
        if (!date.m_date2.IsEmpty())
        {
            pPart->AddEntry(date.m_date1, 1, names.at(i), sortKeys.at(i), targets.at(i));
            pPart->AddEntry(date.m_date2, 2, names.at(i), sortKeys.at(i), targets.at(i));
        }
        else
            pPart->AddEntry(date.m_date1, 0, names.at(i), sortKeys.at(i), targets.at(i));
    }
}

template <class K>
struct TEntryKeysOf
{
    typedef QStringList Type;
};
template <>
struct TEntryKeysOf<CCmnDate>
{
    typedef QList<CGedDate> Type;
};

void CollectEntries(CGedRec const* pRec, EIndexEntryType eType, SEntryLists<QStringList>& lists)
{
    pRec->CollectStringIndexEntries(eType, lists.keys, lists.names, lists.sortKeys, lists.targets);
}

void CollectEntries(CGedRec const* pRec, EIndexEntryType eType, SEntryLists<QList<CGedDate> >& lists)
{
    pRec->CollectDateIndexEntries(eType, lists.keys, lists.names, lists.sortKeys, lists.targets);
}

// Place forms are kept while indexes are built.
class CPlaceFormsKept
{
public:
    CPlaceFormsKept() { CGedRec::BeginKeepingPlaceIndexForms(); }
    ~CPlaceFormsKept() { CGedRec::EndKeepingPlaceIndexForms(); }
    Q_DISABLE_COPY(CPlaceFormsKept)
};


// One index being built from parts of the records, one part per slice.
template <class K>
struct TIndexJob
{
    EIndexEntryType eType;
    EGedRecFlags recFlags;
    TIndex<K>* pIndex;
    std::vector<TIndexPart<K> > parts;

    void Collect(CGedRec const* pRec, SEntryLists<typename TEntryKeysOf<K>::Type>& lists, std::size_t nPart)
    {
        if (!(pRec->Flags() & recFlags))
            return;
        lists.clear();
        CollectEntries(pRec, eType, lists);
        AddIndexEntries(lists, &parts[nPart]);
    }

    // The parts in record order, so that ties come out as from one pass
    // over the file.
    void AddParts()
    {
        for (TIndexPart<K>& part : parts)
            pIndex->AddPart(part);
        parts.clear();
        pIndex->GatherTargets();
    }
};

// A range of the entries of one index that FinaliseEntries handles at once.
struct SEntryRange
{
    int nJob;
    int nFirst;
    int nEnd;
};

// The indexes built together: one walk of the records gives the entries of
// all of them, and each index is then filled and finalised on several
// threads.
class CIndexBuild
{
public:
    explicit CIndexBuild(CGed const& ged) : m_ged(ged) {}

    void Add(EIndexEntryType eType, EGedRecFlags recFlags, TIndex<QString>* pIndex)
    {
        m_stringJobs.push_back(TIndexJob<QString>{eType, recFlags, pIndex, {}});
    }
    void Add(EIndexEntryType eType, EGedRecFlags recFlags, TIndex<CCmnDate>* pIndex)
    {
        m_dateJobs.push_back(TIndexJob<CCmnDate>{eType, recFlags, pIndex, {}});
    }

    void Run()
    {
        if (m_stringJobs.empty() && m_dateJobs.empty())
            return;
        CPlaceFormsKept const placeForms;
        QList<CGedRec*> const& recs = m_ged.Records();
        int const nRecs = recs.size();

        // A family's entries show its partners' index names: each individual
        // makes its own first, so that the walk below only reads them.
        GedRunSlices(nRecs, g_nGedRecordsPerSlice, [&](int nFirst, int nEnd) {
            for (int i = nFirst; i < nEnd; ++i)
                if (recs.at(i)->Flags() & GEDREC_INDI)
                    recs.at(i)->IndexNameWithLifeSpan();
        });

        // Few slices, each a part: an index adds each key of a part once.
        int const nPartSize = std::max(g_nGedRecordsPerSlice, (nRecs + 63) / 64);
        int const nParts = (nRecs + nPartSize - 1) / nPartSize;
        for (auto& job : m_stringJobs)
            job.parts.resize(std::size_t(nParts));
        for (auto& job : m_dateJobs)
            job.parts.resize(std::size_t(nParts));
        GedRunSlices(nRecs, nPartSize, [&](int nFirst, int nEnd) {
            std::size_t const nPart = std::size_t(nFirst / nPartSize);
            SEntryLists<QStringList> stringLists;
            SEntryLists<QList<CGedDate> > dateLists;
            for (int i = nFirst; i < nEnd; ++i)
            {
                CGedRec const* pRec = recs.at(i);
                for (auto& job : m_stringJobs)
                    job.Collect(pRec, stringLists, nPart);
                for (auto& job : m_dateJobs)
                    job.Collect(pRec, dateLists, nPart);
            }
        });

        // Each index is its own data.
        int const nJobs = int(m_stringJobs.size() + m_dateJobs.size());
        GedRunSlices(nJobs, 1, [&](int nJob, int) { ForJob(nJob, [](auto& job) { job.AddParts(); }); });

        std::vector<SEntryRange> ranges;
        for (int nJob = 0; nJob < nJobs; ++nJob)
            ForJob(nJob, [&](auto& job) { AddEntryRanges(*job.pIndex, nJob, ranges); });
        GedRunSlices(int(ranges.size()), 1, [&](int nRange, int) {
            SEntryRange const& range = ranges[std::size_t(nRange)];
            ForJob(range.nJob, [&](auto& job) { job.pIndex->FinaliseEntries(range.nFirst, range.nEnd); });
        });

        GedRunSlices(nJobs, 1, [&](int nJob, int) { ForJob(nJob, [](auto& job) { job.pIndex->FinaliseNav(); }); });
    }

private:
    CGed const& m_ged;
    std::vector<TIndexJob<QString> > m_stringJobs;
    std::vector<TIndexJob<CCmnDate> > m_dateJobs;

    // Jobs are numbered string indexes first, then date indexes.
    template <class TFn>
    void ForJob(int nJob, TFn const& fn)
    {
        int const nStrings = int(m_stringJobs.size());
        if (nJob < nStrings)
            fn(m_stringJobs[std::size_t(nJob)]);
        else
            fn(m_dateJobs[std::size_t(nJob - nStrings)]);
    }

    // Ranges of about the same number of targets, for sorting on several
    // threads.
    template <class K>
    static void AddEntryRanges(TIndex<K> const& index, int nJob, std::vector<SEntryRange>& ranges)
    {
        int const nTargetsPerRange = 4096;
        int nFirst = 0;
        int nTargets = 0;
        for (int i = 0; i < index.m_vEntries.size(); ++i)
        {
            nTargets += index.GatheredTargetCount(i);
            if (nTargets >= nTargetsPerRange)
            {
                ranges.push_back(SEntryRange{nJob, nFirst, i + 1});
                nFirst = i + 1;
                nTargets = 0;
            }
        }
        if (nFirst < index.m_vEntries.size())
            ranges.push_back(SEntryRange{nJob, nFirst, index.m_vEntries.size()});
    }

    Q_DISABLE_COPY(CIndexBuild)
};

template <class K>
struct SIndexSlot
{
    char const* pszID;
    EIndexEntryType eType;
    int nRecFlags;
    TIndex<K>* CGed::*pMember;
};

SIndexSlot<QString> const s_aStringIndexes[] = {
    {"STRING-NAME", INDEXENTRY_NAME, GEDREC_INDI, &CGed::m_pNameIndex},
    {"STRING-BIRTHPLACE", INDEXENTRY_BIRTHPLACE, GEDREC_INDI, &CGed::m_pBirthPlaceIndex},
    {"STRING-MARRIAGEPLACE", INDEXENTRY_MARRIAGEPLACE, GEDREC_FAM, &CGed::m_pMarriagePlaceIndex},
    {"STRING-ALLPLACES", INDEXENTRY_ALLPLACES, GEDREC_INDI | GEDREC_FAM, &CGed::m_pAllPlacesIndex},
};

SIndexSlot<CCmnDate> const s_aDateIndexes[] = {
    {"DATE-BIRTH", INDEXENTRY_BIRTHDATE, GEDREC_INDI, &CGed::m_pBirthDateIndex},
    {"DATE-DEATH", INDEXENTRY_DEATHDATE, GEDREC_INDI, &CGed::m_pDeathDateIndex},
    {"DATE-MARRIAGE", INDEXENTRY_MARRIAGEDATE, GEDREC_FAM, &CGed::m_pMarriageDateIndex},
    {"DATE-ALL", INDEXENTRY_ALLDATES, GEDREC_INDI | GEDREC_FAM, &CGed::m_pAllDatesIndex},
};

QString NoEntryLabelOfFirst(CGed const& ged, QString const*)
{
    // Only the name index has a no-entry label: the surname term.
    return QStringLiteral("No %1").arg(ged.m_miscStyles.m_strSurnameSingular);
}

QString NoEntryLabelOfFirst(CGed const&, CCmnDate const*)
{
    return QString();
}

EIndexNavStyle NavStyle(CMainMenuItem const& item, QString const*)
{
    return GedStringIndexNavStyleFromKey(item.m_indexConfig.m_strStyle);
}

EIndexNavStyle NavStyle(CMainMenuItem const& item, CCmnDate const*)
{
    return GedDateIndexNavStyleFromKey(item.m_indexConfig.m_strStyle);
}

// The index slot of the item: its index, made empty for *pBuild to fill
// when it is not there yet. Null for an item without an index of this kind.
template <class K, size_t N>
TIndex<K>* IndexOfItem(CGed const& ged, SIndexSlot<K> const (&aSlots)[N], CMainMenuItem const& item,
                       CIndexBuild* pBuild)
{
    for (size_t i = 0; i < N; ++i)
    {
        SIndexSlot<K> const& slot = aSlots[i];
        if (item.m_strID != QLatin1String(slot.pszID))
            continue;
        TIndex<K>*& pIndex = const_cast<CGed&>(ged).*slot.pMember;
        if (!pIndex)
        {
            K const* pKind = nullptr;
            pIndex = new TIndex<K>(item.m_strTitle, NavStyle(item, pKind), item.m_indexConfig,
                                   i == 0 ? NoEntryLabelOfFirst(ged, pKind) : QString());
            pBuild->Add(slot.eType, EGedRecFlags(slot.nRecFlags), pIndex);
        }
        return pIndex;
    }
    return nullptr;
}

template <class K, size_t N>
TIndex<K>* CachedIndex(CGed const& ged, SIndexSlot<K> const (&aSlots)[N], CMainMenuItem const& item)
{
    CIndexBuild build(ged);
    TIndex<K>* const pIndex = IndexOfItem(ged, aSlots, item, &build);
    build.Run();
    return pIndex;
}
}

void GedBuildEnabledIndexes(CGed const& ged)
{
    CIndexBuild build(ged);
    for (CCmnStackElt const* pElt : ged.m_mainMenuItems.m_listElts)
    {
        CMainMenuItem const& item = static_cast<CMainMenuItemStackElt const*>(pElt)->m_settings;
        if (!item.m_bEnabled)
            continue;
        if (!IndexOfItem(ged, s_aStringIndexes, item, &build))
            IndexOfItem(ged, s_aDateIndexes, item, &build);
    }
    build.Run();
}

bool GedRecordFilterConditionFromKeyword(QString const& strKeyword, ERecordFilterCondition* peCondition)
{
    static char const* const s_apszKeywords[] = {
        "ALL", "WITHGALLERY", "WITHMULTIMEDIALINKS", "WITHSOURCECITATIONS", "WITHNOTESTRUCTURES",
        "WITHDESCENDANTSCHARTS", "WITHPEDIGREECHARTS", "WITHFAMILYCHARTS", "WITHISSUE",
    };
    QString const strUpper = strKeyword.toUpper();
    for (int i = 0; i < int(sizeof s_apszKeywords / sizeof *s_apszKeywords); ++i)
    {
        if (strUpper == QLatin1String(s_apszKeywords[i]))
        {
            *peCondition = ERecordFilterCondition(i);
            return true;
        }
    }
    return false;
}

TIndex<QString>* CGed::StringIndex(CMainMenuItem const& item) const
{
    return CachedIndex(*this, s_aStringIndexes, item);
}

TIndex<CCmnDate>* CGed::DateIndex(CMainMenuItem const& item) const
{
    return CachedIndex(*this, s_aDateIndexes, item);
}

void CGed::DeletePageCaches() const
{
    ResetWholeFileCaches();
    GedDeleteSummaryTableCache(m_pSummaryTableCache);
    m_pSummaryTableCache = nullptr;
    for (SIndexSlot<QString> const& slot : s_aStringIndexes)
    {
        delete (this->*slot.pMember);
        const_cast<CGed*>(this)->*slot.pMember = nullptr;
    }
    for (SIndexSlot<CCmnDate> const& slot : s_aDateIndexes)
    {
        delete (this->*slot.pMember);
        const_cast<CGed*>(this)->*slot.pMember = nullptr;
    }
}
