/*
 * Implements the base that every record shares: identity through the record node, a load sequence
 * that orders records, per-record tab switches that fall back to the document's, lazily built
 * reference and gallery caches, and index helpers. The virtual defaults here answer empty, false
 * or a question mark until a derived record overrides them. The caches are filled from const
 * members through mutable state and cleared by InitBaseCaches. Place index forms can be cached per
 * thread between BeginKeepingPlaceIndexForms and EndKeepingPlaceIndexForms.
 */
#include "ged/records/GedRec.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/format/RefContext.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedRecSettings.h"
#include "ged/structs/GedMultimediaLink.h"

#include <QHash>

#include <atomic>

namespace
{
// Records are numbered as they are built, so load order can break ties
// without looking at addresses.
std::atomic<quint64> s_nNextLoadSequence{1};
// Not 0 while this thread numbers its records from a reserved run.
thread_local quint64 t_nNextLoadSequence = 0;

// While a reserved run is set, numbers come from it without touching the shared counter; otherwise
// the shared counter hands out one number.
quint64 NextLoadSequence()
{
    if (t_nNextLoadSequence)
        return t_nNextLoadSequence++;
    return s_nNextLoadSequence.fetch_add(1, std::memory_order_relaxed);
}
}

CGedRec::CGedRec(CGed* pGed, CGedNode* pNode, EGedRecFlags flags)
    : m_pGed(pGed),
      m_pNode(pNode),
      m_flags(flags),
      m_fExcluded(false),
      m_fRefsCollected(false),
      m_fGalleryBuilt(false),
      m_nLoadSequence(NextLoadSequence())
{
    // A record follows the document's tabs until the user sets its own.
    m_recordTabs.SetAllIndeterminate();
}

// The copy keeps the load sequence, so it sorts where its source did. It starts with no document
// pointer, and its references and gallery must be built again.
CGedRec::CGedRec(CGedRec const& other)
    : m_recordTabs(other.m_recordTabs),
      m_pGed(nullptr),
      m_pNode(other.m_pNode),
      m_flags(other.m_flags),
      m_fExcluded(other.IsExcluded()),
      m_fRefsCollected(false),
      m_fGalleryBuilt(false),
      m_nLoadSequence(other.m_nLoadSequence)
{
}

CGedRec::CGedRec()
    : m_pGed(nullptr),
      m_pNode(nullptr),
      m_fExcluded(false),
      m_fRefsCollected(false),
      m_fGalleryBuilt(false),
      m_nLoadSequence(NextLoadSequence())
{
}

CGedRec::~CGedRec() = default;

// Returns the first number of a block of nCount and moves the shared counter past it; a negative
// count reserves nothing. Example: with the counter at 100, ReserveLoadSequences(50) returns 100
// and leaves the counter at 150.
quint64 CGedRec::ReserveLoadSequences(int nCount)
{
    return s_nNextLoadSequence.fetch_add(static_cast<quint64>(qMax(nCount, 0)), std::memory_order_relaxed);
}

// Passing a value from ReserveLoadSequences makes this thread number its records from that run, so
// a thread given 100 after reserving 50 uses 100 to 149. Passing 0 returns the thread to the
// shared counter. Making more records than were reserved reuses numbers that the counter hands out
// later.
void CGedRec::SetThreadLoadSequence(quint64 nNext)
{
    t_nNextLoadSequence = nNext;
}

QString CGedRec::DisplayText(int) const
{
    return QStringLiteral("?");
}

CCmnHtml CGedRec::DisplayHTML(int nType) const
{
    return CCmnHtml::FromIsolatedText(DisplayText(nType));
}

bool CGedRec::IsTaggable() const
{
    return false;
}

void CGedRec::SetTagged(bool)
{
}

bool CGedRec::IsTagged() const
{
    return false;
}

void CGedRec::ResetCaches()
{
}

// Compares load sequences only, so records sort in build order whatever their content.
bool CGedRec::IsLessThan(CGedRec const* pOther) const
{
    return m_nLoadSequence < pOther->m_nLoadSequence;
}

QString CGedRec::Xref() const
{
    return m_pNode ? m_pNode->Xref() : QString();
}

QString CGedRec::Tag() const
{
    return m_pNode ? m_pNode->m_strTag : QString();
}

void CGedRec::ResetRefsAndGallery()
{
    InitBaseCaches();
}

void CGedRec::InitBaseCaches()
{
    m_fRefsCollected = false;
    m_fGalleryBuilt = false;
}

CCmnHtml CGedRec::PageHTML() const
{
    return CCmnHtml();
}

CFormattedOutput CGedRec::Format(ERefsFlags, CFormatter const&, CRefsIntraPageJumps const&) const
{
    return CFormattedOutput();
}

QList<CCmnHtml> CGedRec::ThumbnailsHTML() const
{
    return QList<CCmnHtml>();
}

void CGedRec::AddItemsToGallery(CRefContext const&, CGallery*) const
{
}

QString CGedRec::ItemThumbnailHTML(QString const&) const
{
    return QString();
}

QString CGedRec::SortKeyWithLifeSpan() const
{
    return QString();
}

QString CGedRec::IndexNameWithLifeSpan() const
{
    return QString();
}

void CGedRec::AddFootnoteRefs(CRefContext const&, CRefsHelper*, ERefsFlags) const
{
}

// Filters map onto tab content, so a filter whose tab is switched off for the record matches
// nothing; unknown conditions match nothing either.
bool CGedRec::SatisfiesFilterCondition(ERecordFilterCondition eCondition) const
{
    switch (eCondition) {
    case RECORDFILTER_ALL:
        return true;
    case RECORDFILTER_WITHGALLERY:
        return HasTabContent(QStringLiteral("gallery"));
    case RECORDFILTER_WITHMULTIMEDIALINKS:
        return HasTabContent(QStringLiteral("multimedialinks"));
    case RECORDFILTER_WITHSOURCECITATIONS:
        return HasTabContent(QStringLiteral("sourcecitations"));
    case RECORDFILTER_WITHNOTESTRUCTURES:
        return HasTabContent(QStringLiteral("notestructures"));
    default:
        return false;
    }
}

void CGedRec::CollectDateIndexEntries(EIndexEntryType, QList<CGedDate>&, QStringList&, QStringList&,
                                      QList<CIndexTarget*>&) const
{
}

void CGedRec::CollectStringIndexEntries(EIndexEntryType, QStringList&, QStringList&, QStringList&,
                                        QList<CIndexTarget*>&) const
{
}

CRefsHelper const& CGedRec::CollectedRefs() const
{
    return Refs(false);
}

CRefsHelper const& CGedRec::CountedRefs() const
{
    return Refs(true);
}

// A full helper also serves count requests, and only a count-only helper facing a full request is
// replaced. Example: HasTabContent first builds a count-only helper, and a later CollectedRefs
// call sees CountsOnly and collects again in full.
CRefsHelper const& CGedRec::Refs(bool fCountOnly) const
{
    // Counting walks the same structures but keeps no reference; full
    // references replace mere counts when they are asked for.
    if (!m_fRefsCollected || !m_pRefs || (!fCountOnly && m_pRefs->CountsOnly())) {
        m_fRefsCollected = true;
        CRefsHelper* pRefs = new CRefsHelper();
        if (fCountOnly)
            pRefs->CountOnly();
        m_pRefs.Hold(pRefs);
        CollectRefs(CRefContext(), pRefs, CRefsCollectParams());
    }
    return *m_pRefs;
}

// Built once from the full references, not from counts, and completed after all items are added;
// InitBaseCaches forces a rebuild.
CGallery const& CGedRec::Gallery() const
{
    if (!m_fGalleryBuilt || !m_pGallery) {
        m_fGalleryBuilt = true;
        m_pGallery.Hold(new CGallery());
        CollectedRefs().m_multimedia.AddItemsToGallery(*m_pGed, m_pGallery.get());
        m_pGallery->CompleteItems();
    }
    return *m_pGallery;
}

// nBit is a mask, not a bit index. An indeterminate bit takes the document's value, and is off
// when there is no document; otherwise the record's own flag decides.
bool CGedRec::IsRecordTabOn(int nBit) const
{
    quint32 const uBit = quint32(nBit);
    if (m_recordTabs.m_uIndet & uBit)
        return m_pGed && (m_pGed->m_recordTabs.m_uFlags & uBit);
    return m_recordTabs.m_uFlags & uBit;
}

namespace
{
// The forms made while they are kept, by place text; the forms depend only
// on the text and on whether places are hierarchical. Each thread keeps its
// own: indexes are built on several threads.
std::atomic<int> s_nKeepPlaceFormsDepth{0};

QHash<QString, QStringList>& KeptPlaceForms()
{
    thread_local QHash<QString, QStringList> s_kept;
    return s_kept;
}

// Splits on commas, trims the parts and drops empty ones, then lists every suffix. Example: Town,
// , County,Country gives Town, County, Country, then County, Country, then Country; an empty place
// gives no forms.
QStringList HierarchicalPlaceIndexForms(QString const& strPlace)
{
    QStringList asParts;
    for (QString const& strPart : strPlace.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString const strTrimmed = strPart.trimmed();
        if (!strTrimmed.isEmpty())
            asParts.append(strTrimmed);
    }
    QStringList asForms;
    for (int i = 0; i < asParts.size(); ++i)
        asForms.append(asParts.mid(i).join(QLatin1String(", ")));
    return asForms;
}
}

// Calls nest, and the per-thread cache stays in use until the depth returns to zero.
void CGedRec::BeginKeepingPlaceIndexForms()
{
    ++s_nKeepPlaceFormsDepth;
}

void CGedRec::EndKeepingPlaceIndexForms()
{
    // The forms other threads kept go with their threads.
    if (s_nKeepPlaceFormsDepth.load() > 0 && --s_nKeepPlaceFormsDepth == 0)
        KeptPlaceForms().clear();
}

// Without hierarchical places, the single form is the trimmed text, even when that is empty.
// Outside a keeping run, the forms are computed afresh on each call.
QStringList CGedRec::PlaceIndexForms(QString const& strPlace) const
{
    if (!GedRecHierarchicalPlaceEntries(m_pGed))
        return QStringList{strPlace.trimmed()};
    if (s_nKeepPlaceFormsDepth.load(std::memory_order_relaxed) == 0)
        return HierarchicalPlaceIndexForms(strPlace);
    QHash<QString, QStringList>& kept = KeptPlaceForms();
    auto it = kept.constFind(strPlace);
    if (it == kept.constEnd())
        it = kept.insert(strPlace, HierarchicalPlaceIndexForms(strPlace));
    return it.value();
}


// Unknown tab names count as enabled, and several names share one bit, such as famchart, famchild
// and famspouse. The two LDS tabs need GedRecLdsEnabled as well as the LdsData bit.
bool CGedRec::IsTabEnabled(QString const& strTab) const
{
    static QHash<QString, int> const s_tabBits{
        {QStringLiteral("chronology"), CRecordTabs::Chronology},
        {QStringLiteral("famchart"), CRecordTabs::FamilyCharts},
        {QStringLiteral("famchild"), CRecordTabs::FamilyCharts},
        {QStringLiteral("famspouse"), CRecordTabs::FamilyCharts},
        {QStringLiteral("pedigree"), CRecordTabs::Pedigrees},
        {QStringLiteral("descchart"), CRecordTabs::DescendantsCharts},
        {QStringLiteral("events"), CRecordTabs::EventsAttributes},
        {QStringLiteral("attributes"), CRecordTabs::EventsAttributes},
        {QStringLiteral("gallery"), CRecordTabs::Gallery},
        {QStringLiteral("multimedialinks"), CRecordTabs::Multimedia},
        {QStringLiteral("sourcecitations"), CRecordTabs::Citations},
        {QStringLiteral("notestructures"), CRecordTabs::Notes},
        {QStringLiteral("gedcomtext"), CRecordTabs::GedcomText},
        {QStringLiteral("gedcomfields"), CRecordTabs::GedcomFields},
        {QStringLiteral("gedcomxrefs"), CRecordTabs::GedcomXrefs}};
    if (strTab == QLatin1String("ldsspousesealings") || strTab == QLatin1String("ldsindividualordinances"))
        return GedRecLdsEnabled(m_pGed) && IsRecordTabOn(CRecordTabs::LdsData);
    auto it = s_tabBits.constFind(strTab);
    return it == s_tabBits.constEnd() || IsRecordTabOn(it.value());
}

// Every tab except these six uses footnotes, including tab names not known elsewhere.
bool CGedRec::TabUsesFootnotes(QString const& strTab)
{
    return strTab != QLatin1String("multimedialinks") && strTab != QLatin1String("sourcecitations")
           && strTab != QLatin1String("notestructures") && strTab != QLatin1String("gedcomtext")
           && strTab != QLatin1String("gedcomfields") && strTab != QLatin1String("gedcomxrefs");
}

// Disabled tabs never have content, and enabled tabs other than the four checked below always do.
bool CGedRec::HasTabContent(QString const& strTab) const
{
    if (!IsTabEnabled(strTab))
        return false;
    // Whether there are references at all needs only their count.
    if (strTab == QLatin1String("gallery"))
    {
        // A gallery already built answers by its size; otherwise the counted references are enough
        // to decide.
        if (m_fGalleryBuilt && m_pGallery)
            return m_pGallery->size() > 0;
        // The gallery holds the pictures the multimedia links reach.
        return CountedRefs().m_multimedia.ReachesAnyPicture(*m_pGed);
    }
    // CountedRefs is cached, so the second call reuses the helper the first one built.
    if (strTab == QLatin1String("multimedialinks"))
        return CountedRefs().m_fEnabled && CountedRefs().m_multimedia.RefCount() > 0;
    if (strTab == QLatin1String("sourcecitations"))
        return CountedRefs().m_fEnabled && CountedRefs().m_citations.RefCount() > 0;
    if (strTab == QLatin1String("notestructures"))
        return CountedRefs().m_fEnabled && CountedRefs().m_notes.RefCount() > 0;
    return true;
}
