// Which index each main-menu item has, and how an index is filled from the
// records' own entries.

#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/GedIndiSummaryPage.h"

#include "ged/dates/GedDate.h"
#include "ged/doc/Ged.h"
#include "ged/pages/Index.h"
#include "ged/pages/IndexTarget.h"
#include "ged/records/GedRec.h"
#include "ged/settings/MainMenuItem.h"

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

// The lists a record fills, kept over the records of one index so that
// their buffers are reused.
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

void AddIndexEntries(CGedRec const* pRec, EIndexEntryType eType, TIndex<QString>* pIndex,
                     SEntryLists<QStringList>& lists)
{
    lists.clear();
    QStringList const& keys = lists.keys;
    QStringList const& names = lists.names;
    QStringList const& sortKeys = lists.sortKeys;
    QList<CIndexTarget*> const& targets = lists.targets;
    pRec->CollectStringIndexEntries(eType, lists.keys, lists.names, lists.sortKeys, lists.targets);
    for (int i = 0; i < targets.size(); ++i)
    {
        if (!Usable(names.value(i), sortKeys.value(i)))
        {
            delete targets.at(i);
            continue;
        }
        pIndex->AdoptTarget(targets.at(i));
        // An empty key is the index's no-entry entry.
        pIndex->AddEntry(keys.value(i).trimmed(), 0, names.at(i), sortKeys.at(i), targets.at(i));
    }
}

void AddIndexEntries(CGedRec const* pRec, EIndexEntryType eType, TIndex<CCmnDate>* pIndex,
                     SEntryLists<QList<CGedDate> >& lists)
{
    lists.clear();
    QList<CGedDate> const& keys = lists.keys;
    QStringList const& names = lists.names;
    QStringList const& sortKeys = lists.sortKeys;
    QList<CIndexTarget*> const& targets = lists.targets;
    pRec->CollectDateIndexEntries(eType, lists.keys, lists.names, lists.sortKeys, lists.targets);
    for (int i = 0; i < targets.size(); ++i)
    {
        CGedDate const date = keys.value(i);
        if (!Usable(names.value(i), sortKeys.value(i)) || date.m_date1.IsEmpty())
        {
            delete targets.at(i);
            continue;
        }
        pIndex->AdoptTarget(targets.at(i));
        // Both ends of a two-date value are listed, with one shared target.
        if (!date.m_date2.IsEmpty())
        {
            pIndex->AddEntry(date.m_date1, 1, names.at(i), sortKeys.at(i), targets.at(i));
            pIndex->AddEntry(date.m_date2, 2, names.at(i), sortKeys.at(i), targets.at(i));
        }
        else
            pIndex->AddEntry(date.m_date1, 0, names.at(i), sortKeys.at(i), targets.at(i));
    }
}

// Records are visited in load order, so ties sort the same on every run.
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

// Place forms are kept while an index is built.
class CPlaceFormsKept
{
public:
    CPlaceFormsKept() { CGedRec::BeginKeepingPlaceIndexForms(); }
    ~CPlaceFormsKept() { CGedRec::EndKeepingPlaceIndexForms(); }
    Q_DISABLE_COPY(CPlaceFormsKept)
};

template <class K>
void BuildRecIndex(CGed const& ged, EIndexEntryType eType, ERecordFilterCondition eCondition, TIndex<K>* pIndex,
                   EGedRecFlags recFlags)
{
    CPlaceFormsKept const placeForms;
    SEntryLists<typename TEntryKeysOf<K>::Type> lists;
    for (CGedRec const* pRec : ged.Records())
        if ((pRec->Flags() & recFlags) && pRec->SatisfiesFilterCondition(eCondition))
            AddIndexEntries(pRec, eType, pIndex, lists);
    pIndex->Finalise();
}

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

template <class K, size_t N>
TIndex<K>* CachedIndex(CGed const& ged, SIndexSlot<K> const (&aSlots)[N], CMainMenuItem const& item,
                       EIndexNavStyle eStyle, QString const& strNoEntryLabelOfFirst)
{
    for (size_t i = 0; i < N; ++i)
    {
        SIndexSlot<K> const& slot = aSlots[i];
        if (item.m_strID != QLatin1String(slot.pszID))
            continue;
        TIndex<K>*& pIndex = const_cast<CGed&>(ged).*slot.pMember;
        if (!pIndex)
        {
            pIndex = new TIndex<K>(item.m_strTitle, eStyle, item.m_indexConfig, i == 0 ? strNoEntryLabelOfFirst : QString());
            BuildRecIndex(ged, slot.eType, RECORDFILTER_ALL, pIndex, EGedRecFlags(slot.nRecFlags));
        }
        return pIndex;
    }
    return nullptr;
}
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
    // Only the name index has a no-entry label: the surname term.
    return CachedIndex(*this, s_aStringIndexes, item, GedStringIndexNavStyleFromKey(item.m_indexConfig.m_strStyle),
                       QStringLiteral("No %1").arg(m_miscStyles.m_strSurnameSingular));
}

TIndex<CCmnDate>* CGed::DateIndex(CMainMenuItem const& item) const
{
    return CachedIndex(*this, s_aDateIndexes, item, GedDateIndexNavStyleFromKey(item.m_indexConfig.m_strStyle),
                       QString());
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
