// The footnote sections of a completed reference collector.

#include "ged/format/RefsHelper.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedParallel.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/Formatter.h"
#include "ged/format/FootnoteFollow.h"
#include "ged/format/Gallery.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

#include <algorithm>
#include <vector>

namespace
{
enum
{
    ATTACHEDTO = 0x40,
    MULTIMEDIATABLE = 0x1000,
    NOTESTABLE = 0x2000,
    CITATIONSTABLE = 0x4000,
    SMALLHEADINGS = 0x8000
};

struct SSection
{
    char const* pszTitle;
    char const* pszClass;
    char const* pszContext;
    int nTableBit;
    bool fLabelled;
    CCmnHtml sepWithin;
    CCmnHtml sepBetween;
    CCmnHtml sepAttachedTo;
};

template <typename T>
TRefsCollection<T>& CollectionOf(CRefsHelper& helper);
template <>
TRefsCollection<CGedSourceCitation>& CollectionOf(CRefsHelper& helper)
{
    return helper.m_citations;
}
template <>
TRefsCollection<CGedMultimediaLink>& CollectionOf(CRefsHelper& helper)
{
    return helper.m_multimedia;
}
template <>
TRefsCollection<CGedNoteStructure>& CollectionOf(CRefsHelper& helper)
{
    return helper.m_notes;
}

// What every row of one section shares.
template <typename T>
struct TSectionWriter
{
    CGed const& ged;
    SSection const& section;
    CFormatter const& f;
    ERefsFlags refsFlags;
    bool fTable;
    bool fAttachedTo;
    CCmnHtmlTagAttrs rowAttrs[2];

    // Row i, appended to strOut: the footnote of target i of the kind,
    // written with the collector pRefs, to which following the item may
    // add references.
    void AppendRow(QString& strOut, CRefsHelper* pRefs, TRef<T> const& ref, int i) const
    {
        CCmnHtml const blank = CCmnHtml::FromChar(QLatin1Char(' '));
        CCmnHtml const label = H_span(CCmnHtmlTagAttrs(QStringLiteral("id"), ref.AnchorName(pRefs->m_strAnchorPrefix)),
                                      ref.FootnoteLabelHTML(ged));
        CFormatter rowFormatter(f);
        rowFormatter.m_pRefsHelper = pRefs;
        GedFollowFootnote(ged, *ref.m_pItem, f.m_refContext, pRefs, refsFlags);
        CRefsIntraPageJumps const jumps = pRefs->RetrieveNewIntraPageJumps(ged);
        CFormattedOutput const output = ref.m_pItem->Format(rowFormatter, jumps);
        CCmnHtml content = CmnJoinGroups(output.m_htmlFields, section.sepWithin, section.sepBetween);
        if (fAttachedTo)
        {
            CCmnHtml const attachedTo =
                CGalleryItem::AttachedToText(CollectionOf<T>(*pRefs).BuildReferrerListOf(i, true));
            if (!attachedTo.IsEmpty())
            {
                if (!content.IsEmpty())
                    content += section.sepAttachedTo;
                content += CCmnHtml::Label(QStringLiteral("Attached To"));
                content += blank;
                content += attachedTo;
            }
        }
        if (fTable)
        {
            CCmnHtmlTagAttrs const& attrs = rowAttrs[i % 2];
            strOut += H_tr(H_td(attrs, label) + H_td(attrs, content)).m_strHtml;
        }
        else
        {
            if (i > 0)
                strOut += H_br().m_strHtml;
            strOut += label.m_strHtml;
            if (!content.IsEmpty())
            {
                strOut += blank.m_strHtml;
                strOut += content.m_strHtml;
            }
        }
    }
};

// A row written on another thread over the collector, and whether it
// stands: it met no item without a footnote.
template <typename T>
struct TOverlaidRow
{
    QString strHtml;
    CRefsHelper added;
};

// Rows per slice when a long section is written on several threads; the
// rows of a round are written side by side, then added in order.
int RowsPerSlice()
{
    return std::max(1, g_nGedRecordsPerSlice / 16);
}

int RowsPerRound()
{
    return 256 * RowsPerSlice();
}

// The rows of the targets the section has when it starts, written in
// rounds on several threads, each row over its own overlay of the
// collector. A row stands as written when the collector, at its turn, is as
// the row found it: nothing retrieved is pending, no earlier row added a
// referrer to its target, and it made no new footnote. Otherwise it is
// written again in its turn. Either way the collector ends as one thread
// would leave it. Returns the rows written.
template <typename T>
int AppendRowsOnThreads(QString& strOut, TSectionWriter<T> const& writer, CRefsHelper* pRefs)
{
    TRefsCollection<T>& collection = CollectionOf<T>(*pRefs);
    int const nRows = collection.TargetCount();
    QVector<bool> referred(nRows, false);
    auto const markReferred = [&referred, nRows](TRefsCollection<T> const& from, int nFirstRef) {
        for (int r = nFirstRef; r < from.m_refs.size(); ++r)
            if (from.m_refs.at(r).m_nTargetIndex < nRows)
                referred[from.m_refs.at(r).m_nTargetIndex] = true;
    };
    for (int nFirst = 0; nFirst < nRows; nFirst += RowsPerRound())
    {
        int const n = std::min(RowsPerRound(), nRows - nFirst);
        std::vector<TOverlaidRow<T>> rows(static_cast<size_t>(n));
        GedRunSlices(n, RowsPerSlice(), [&](int nBegin, int nEnd) {
            for (int k = nBegin; k < nEnd; ++k)
            {
                TOverlaidRow<T>& row = rows[size_t(k)];
                row.strHtml.reserve(1024);
                row.added = pRefs->EmptyAlike();
                row.added.m_citations.Overlay(&pRefs->m_citations);
                row.added.m_multimedia.Overlay(&pRefs->m_multimedia);
                row.added.m_notes.Overlay(&pRefs->m_notes);
                writer.AppendRow(row.strHtml, &row.added, collection.FirstRefOfTarget(nFirst + k), nFirst + k);
            }
        });
        // The references in order; then the rows' text, copied side by side.
        QVector<int> anStarts(n + 1);
        anStarts[0] = strOut.size();
        for (int k = 0; k < n; ++k)
        {
            int const i = nFirst + k;
            TOverlaidRow<T>& row = rows[size_t(k)];
            CRefsHelper& added = row.added;
            bool const fStands = !added.m_citations.AddsFootnotes() && !added.m_multimedia.AddsFootnotes()
                                 && !added.m_notes.AddsFootnotes() && pRefs->m_citations.AllJumpsRetrieved()
                                 && pRefs->m_multimedia.AllJumpsRetrieved() && pRefs->m_notes.AllJumpsRetrieved()
                                 && !referred.at(i);
            if (fStands)
            {
                markReferred(CollectionOf<T>(added), 0);
                pRefs->m_citations.TakeOverlaidRefs(added.m_citations);
                pRefs->m_multimedia.TakeOverlaidRefs(added.m_multimedia);
                pRefs->m_notes.TakeOverlaidRefs(added.m_notes);
            }
            else
            {
                int const nBefore = collection.m_refs.size();
                row.strHtml.clear();
                writer.AppendRow(row.strHtml, pRefs, collection.FirstRefOfTarget(i), i);
                markReferred(collection, nBefore);
            }
            anStarts[k + 1] = anStarts.at(k) + row.strHtml.size();
        }
        strOut.resize(anStarts.at(n));
        QChar* pOut = strOut.data();
        GedRunSlices(n, RowsPerSlice(), [&rows, &anStarts, pOut](int nBegin, int nEnd) {
            for (int k = nBegin; k < nEnd; ++k)
            {
                TOverlaidRow<T>& row = rows[size_t(k)];
                std::copy(row.strHtml.constBegin(), row.strHtml.constEnd(), pOut + anStarts.at(k));
                row = TOverlaidRow<T>();
            }
        });
    }
    return nRows;
}

template <typename T>
void AppendSection(QString& strOut, CGed const& ged, CRefsHelper* pRefs, SSection const& section, int nFlags,
                   bool fAttachedTo, ERefsFlags refsFlags)
{
    CFormatter f(&ged);
    f.m_nFlags = nFlags | (section.fLabelled ? CFormatter::LABELLED : 0);
    f.m_refsFlags = refsFlags;
    f.m_refContext.Add(QString::fromLatin1(section.pszContext));
    f.m_pRefsHelper = pRefs;
    bool const fTable = (nFlags & section.nTableBit) != 0;
    TSectionWriter<T> const writer{ged,
                                   section,
                                   f,
                                   refsFlags,
                                   fTable,
                                   fAttachedTo,
                                   {CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-std")),
                                    CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-alt"))}};

    strOut += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("class"), QString::fromLatin1(section.pszClass)),
                         QStringLiteral("div"))
                  .m_strHtml;
    if (fTable)
        strOut += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-table")),
                             QStringLiteral("table"))
                      .m_strHtml;
    else
    {
        CCmnHtml const title = CCmnHtml::FromText(section.pszTitle);
        strOut += ((nFlags & SMALLHEADINGS) ? H_h4(title) : H_h2(title)).m_strHtml;
        strOut += H_StartTag(CCmnHtmlTagAttrs(), QStringLiteral("p")).m_strHtml;
    }

    TRefsCollection<T>& collection = CollectionOf<T>(*pRefs);
    int i = 0;
    if (pRefs->CanWriteOnThreads(ged) && collection.TargetCount() > RowsPerSlice())
    {
        // Thumbnails ask for the gallery: it is made here, before threads
        // read it.
        GedFormatDoc::DocumentGallery(ged);
        i = AppendRowsOnThreads(strOut, writer, pRefs);
    }
    // Following records may add targets to the section being written.
    for (; i < collection.TargetCount(); ++i)
        writer.AppendRow(strOut, pRefs, collection.FirstRefOfTarget(i), i);

    strOut += fTable ? QLatin1String("</table> </div> ") : QLatin1String("</p> </div> ");
}
}

CCmnHtml CRefsHelper::FootnotesHTML(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    CCmnHtml html;
    AppendFootnotesHTML(html.m_strHtml, ged, nFormatterFlags, refsFlags);
    return html;
}

void CRefsHelper::AppendFootnotesHTML(QString& strOut, CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    bool const fAttachedTo = (nFormatterFlags & ATTACHEDTO) != 0;
    int const nFlags = nFormatterFlags | CFormatter::HTMLOUTPUT | CFormatter::TEXTONONELINE | CFormatter::NOITEMTEXT;
    CCmnHtml const semicolon = CCmnHtml::FromText("; ");
    SSection const multimedia = {"Multimedia", "c-ft-m", "Multimedia", MULTIMEDIATABLE, false,
                                 CCmnHtml::FromChar(QLatin1Char(' ')), H_br(), CCmnHtml::FromChar(QLatin1Char(' '))};
    SSection const notes = {"Notes", "c-ft-n", "Note", NOTESTABLE, false, semicolon, semicolon, semicolon};
    SSection const citations = {"Citations", "c-ft-s", "Citation", CITATIONSTABLE, true, semicolon, semicolon, semicolon};

    for (int nPass = 0; nPass < 2; ++nPass)
    {
        bool const fTablePass = nPass == 0;
        if (m_multimedia.TargetCount() > 0 && ((nFlags & MULTIMEDIATABLE) != 0) == fTablePass)
            AppendSection<CGedMultimediaLink>(strOut, ged, this, multimedia, nFlags, fAttachedTo, refsFlags);
        if (m_notes.TargetCount() > 0 && ((nFlags & NOTESTABLE) != 0) == fTablePass)
            AppendSection<CGedNoteStructure>(strOut, ged, this, notes, nFlags, fAttachedTo, refsFlags);
        if (m_citations.TargetCount() > 0 && ((nFlags & CITATIONSTABLE) != 0) == fTablePass)
            AppendSection<CGedSourceCitation>(strOut, ged, this, citations, nFlags, fAttachedTo, refsFlags);
    }
}
