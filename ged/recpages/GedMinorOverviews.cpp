// The overview tables of multimedia, note, repository, source and submitter
// records, and the sorted lists they show.

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/records/GedNoteRec.h"
#include "ged/records/GedObjeRec.h"
#include "ged/records/GedRecComparators.h"
#include "ged/records/GedRepoRec.h"
#include "ged/records/GedSourRec.h"
#include "ged/records/GedSubmRec.h"
#include "ged/recpages/GedOverviewRows.h"
#include "ged/structs/GedChangeDate.h"
#include "ged/structs/GedMultimediaItem.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"
#include "ged/structs/GedSourceEvent.h"
#include "ged/structs/GedSourceRepositoryCitation.h"
#include "ged/structs/GedUserReferenceStructure.h"

#include <algorithm>

namespace
{
// Builds the sorted list only on the first call and returns the same cached list after that,
// without reading list again; fBuilt and sorted are the caller's cache members. stable_sort keeps
// structures that compare equal in their file order.
template <class T, class TList, class TLess>
QList<T const*> const& SortedPointers(TList const& list, bool& fBuilt, QList<T const*>& sorted, TLess lessThan)
{
    if (!fBuilt)
    {
        fBuilt = true;
        sorted = GedStructurePointers(list);
        std::stable_sort(sorted.begin(), sorted.end(), lessThan);
    }
    return sorted;
}

// A citation without a repository goes after every one with a repository.
bool RepositoryXrefLessThan(CGedSourceRepositoryCitation const* a, CGedSourceRepositoryCitation const* b)
{
    // The xrefs compare case-insensitively as text. For example, "@r10@" sorts before "@R2@"
    // because '1' comes before '2'. Two empty xrefs are equal, so the stable sort keeps their
    // order.
    QString const& strA = a->m_ptrRepository.m_strXref;
    QString const& strB = b->m_ptrRepository.m_strXref;
    if (strA.isEmpty())
        return false;
    if (strB.isEmpty())
        return true;
    return strA.compare(strB, Qt::CaseInsensitive) < 0;
}

// Formats the whole sorted list through the table's formatter, so the rows take their classes from
// the table's alternation and are added as they are.
template <class T>
void AddSortedList(CGedOverviewRows& rows, QList<T const*> const& list, char const* pszLabel)
{
    rows.AddRows(rows.Formatter().Format_HSpans3(list, QString::fromLatin1(pszLabel)));
}

template <class THolder>
void AddChangeDate(CGedOverviewRows& rows, THolder const& holder)
{
    // No row is added when the record has no change date.
    if (holder)
        rows.AddBlock(QStringLiteral("Change Date"), holder->m_value, QStringLiteral("Change Date"));
}

CCmnHtml OverviewDivHTML(CGedOverviewRows const& rows)
{
    // Each record overview in this file wraps its table in the division with the id
    // "i-rd-overview".
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-rd-overview")), rows.TableHTML());
}
}

// Rows come in a fixed order. This record embeds notes and citations only; its multimedia flag is
// not consulted.
CCmnHtml CGedObjeRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    // The empty child label means the items are formatted under the parent formatter's label path.
    rows.AddList(m_aMultimediaItems, QStringLiteral("Item"), QString(), QStringLiteral("Multimedia Item"));
    AddSortedList(rows, SortedUserReferences(), "User Reference");
    rows.AddText(QStringLiteral("Automated Record ID"), m_pRIN);
    AddChangeDate(rows, m_pCHAN);
    if (collectFlags & REFS_NOTE_EMBEDDED)
        rows.AddEmbeddedList(m_aNotes, QStringLiteral("Note"));
    if (collectFlags & REFS_CITATION_EMBEDDED)
        rows.AddEmbeddedList(m_aCitations, QStringLiteral("Citation"));
    return OverviewDivHTML(rows);
}

// The text lines form one isolated row. Only citations can be embedded here, not notes or
// multimedia.
CCmnHtml CGedNoteRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    rows.AddRow(QStringLiteral("Text"), CCmnHtml::Isolated(H_FromTextLines(m_astrText)));
    AddSortedList(rows, SortedUserReferences(), "User Reference");
    rows.AddText(QStringLiteral("Automated Record ID"), m_pRIN);
    AddChangeDate(rows, m_pCHAN);
    if (collectFlags & REFS_CITATION_EMBEDDED)
        rows.AddEmbeddedList(m_aCitations, QStringLiteral("Citation"));
    return OverviewDivHTML(rows);
}

// Only notes can be embedded in a repository's overview.
CCmnHtml CGedRepoRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    rows.AddText(QStringLiteral("Name"), m_pNAME);
    rows.AddBlock(QStringLiteral("Address"), m_address, QStringLiteral("Address"));
    AddSortedList(rows, SortedUserReferences(), "User Reference");
    rows.AddText(QStringLiteral("Automated Record ID"), m_pRIN);
    AddChangeDate(rows, m_pCHAN);
    if (collectFlags & REFS_NOTE_EMBEDDED)
        rows.AddEmbeddedList(m_aNotes, QStringLiteral("Note"));
    return OverviewDivHTML(rows);
}

// The source events come first, sorted, followed by the source's own text fields in a fixed order.
// Multimedia and notes are embedded when their flags ask; citations are not.
CCmnHtml CGedSourRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    AddSortedList(rows, SortedSourceEvents(), "Source Event");
    rows.AddText(QStringLiteral("Agency"), m_pAGNC);
    // The data-note rows appear only when the list exists and holds at least one note.
    if (m_pDataNotes && !m_pDataNotes->isEmpty())
        rows.AddList(*m_pDataNotes, QStringLiteral("Source Event Note"), QString(),
                QStringLiteral("Source Event Note"));
    rows.AddLines(QStringLiteral("Originator"), m_pAUTH);
    rows.AddLines(QStringLiteral("Title"), m_pTITL);
    rows.AddText(QStringLiteral("Abbr"), m_pABBR);
    rows.AddLines(QStringLiteral("Publication Facts"), m_pPUBL);
    rows.AddLines(QStringLiteral("Text"), m_pTEXT);
    AddSortedList(rows, SortedRepositoryCitations(), "Repository Citation");
    AddSortedList(rows, SortedUserReferences(), "User Reference");
    rows.AddText(QStringLiteral("Automated Record ID"), m_pRIN);
    AddChangeDate(rows, m_pCHAN);
    if (collectFlags & REFS_MULTIMEDIA_EMBEDDED)
        rows.AddEmbeddedList(m_aMultimediaLinks, QStringLiteral("Multimedia"));
    if (collectFlags & REFS_NOTE_EMBEDDED)
        rows.AddEmbeddedList(m_aNotes, QStringLiteral("Note"));
    return OverviewDivHTML(rows);
}

CCmnHtml CGedSubmRec::OverviewHTML(ERefsFlags collectFlags, CFormatter const& formatter) const
{
    CGedOverviewRows rows(formatter);
    rows.AddText(QStringLiteral("Name"), m_pNAME);
    rows.AddBlock(QStringLiteral("Address"), m_address, QStringLiteral("Address"));
    // Each language gets its own row, labelled by CmnNumberedName from the count and the index.
    for (int i = 0; i < m_aLanguages.size(); ++i)
        rows.AddRow(CmnNumberedName(QStringLiteral("Language"), m_aLanguages.size(), i),
                    CCmnHtml::FromIsolatedText(m_aLanguages.at(i)));
    rows.AddText(QStringLiteral("Record File Number"), m_pRFN);
    rows.AddText(QStringLiteral("Automated Record ID"), m_pRIN);
    AddChangeDate(rows, m_pCHAN);
    if (collectFlags & REFS_MULTIMEDIA_EMBEDDED)
        rows.AddEmbeddedList(m_aMultimediaLinks, QStringLiteral("Multimedia"));
    if (collectFlags & REFS_NOTE_EMBEDDED)
        rows.AddEmbeddedList(m_aNotes, QStringLiteral("Note"));
    return OverviewDivHTML(rows);
}

// The sorted user-reference lists are cached separately in each record kind, all through the same
// template and comparator.
QList<CGedUserReferenceStructure const*> const& CGedObjeRec::SortedUserReferences() const
{
    return SortedPointers(m_aUserReferences, m_fSortedUserReferencesCached, m_aSortedUserReferences,
                          GedUserReferenceLessThan);
}

QList<CGedUserReferenceStructure const*> const& CGedNoteRec::SortedUserReferences() const
{
    return SortedPointers(m_aUserReferences, m_fSortedUserReferencesCached, m_aSortedUserReferences,
                          GedUserReferenceLessThan);
}

QList<CGedUserReferenceStructure const*> const& CGedRepoRec::SortedUserReferences() const
{
    return SortedPointers(m_aUserReferences, m_fSortedUserReferencesCached, m_aSortedUserReferences,
                          GedUserReferenceLessThan);
}

QList<CGedUserReferenceStructure const*> const& CGedSourRec::SortedUserReferences() const
{
    return SortedPointers(m_aUserReferences, m_fSortedUserReferencesCached, m_aSortedUserReferences,
                          GedUserReferenceLessThan);
}

// The source events, sorted once by GedSourceEventLessThan and cached.
QList<CGedSourceEvent const*> const& CGedSourRec::SortedSourceEvents() const
{
    return SortedPointers(m_aDataEvents, m_fSortedDataEventsCached, m_aSortedDataEvents, GedSourceEventLessThan);
}

// The repository citations by xref, with citations that have no repository last.
QList<CGedSourceRepositoryCitation const*> const& CGedSourRec::SortedRepositoryCitations() const
{
    return SortedPointers(m_aRepositoryCitations, m_fSortedRepositoryCitationsCached, m_aSortedRepositoryCitations,
                          RepositoryXrefLessThan);
}
