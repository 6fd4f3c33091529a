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

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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

// Asks for the characters about to be written at p to be backed by large
// pages where the system allows: for a buffer of many megabytes, the first
// touch of each small page costs about as much as writing it.
void AdviseLargePages(QChar* p, int nChars)
{
#ifdef Q_OS_LINUX
    quintptr const nLarge = quintptr(2) << 20;
    quintptr const nBegin = (quintptr(p) + nLarge - 1) & ~(nLarge - 1);
    quintptr const nEnd = quintptr(p + nChars) & ~(nLarge - 1);
    if (nEnd > nBegin)
        madvise(reinterpret_cast<void*>(nBegin), nEnd - nBegin, MADV_HUGEPAGE);
#else
    Q_UNUSED(p);
    Q_UNUSED(nChars);
#endif
}

// Text written in pieces, some of them on other threads, and joined once
// at the end: a whole-file list runs to many megabytes, and every pass over
// it costs about as much as writing a row.
class CTextPieces
{
public:
    // The end of the text, for what is written in order on this thread. The
    // reference holds until the next AddPart.
    QString& Tail()
    {
        if (m_pieces.empty() || !m_pieces.back().fTail)
            m_pieces.push_back(SPiece{QString(), 0, 0, true});
        return m_pieces.back().str;
    }

    // Characters [nStart, nEnd) of str, written elsewhere: shared, not copied.
    void AddPart(QString const& str, int nStart, int nEnd)
    {
        if (nStart >= nEnd)
            return;
        if (!m_pieces.empty())
        {
            SPiece& last = m_pieces.back();
            if (!last.fTail && last.nEnd == nStart && last.str.constData() == str.constData())
            {
                last.nEnd = nEnd;
                return;
            }
        }
        m_pieces.push_back(SPiece{str, nStart, nEnd, false});
    }

    // Appends the text to strOut, with room for nRoomAfter more characters,
    // and lets go of the pieces.
    void MoveTo(QString& strOut, int nRoomAfter)
    {
        if (strOut.isEmpty() && nRoomAfter == 0 && m_pieces.size() == 1 && m_pieces.front().fTail)
        {
            strOut.swap(m_pieces.front().str);
            m_pieces.clear();
            return;
        }
        int const nPieces = int(m_pieces.size());
        std::vector<int> anStarts(size_t(nPieces) + 1);
        anStarts[0] = strOut.size();
        for (int k = 0; k < nPieces; ++k)
            anStarts[size_t(k) + 1] = anStarts[size_t(k)] + m_pieces[size_t(k)].Length();
        strOut.reserve(anStarts.back() + nRoomAfter);
        strOut.resize(anStarts.back());
        QChar* pOut = strOut.data();
        AdviseLargePages(pOut + anStarts.front(), anStarts.back() - anStarts.front());
        GedRunSlices(nPieces, 64, [this, &anStarts, pOut](int nFirst, int nEnd) {
            for (int k = nFirst; k < nEnd; ++k)
            {
                SPiece& piece = m_pieces[size_t(k)];
                QChar const* pIn = piece.str.constData();
                std::copy(pIn + piece.nStart, pIn + piece.nStart + piece.Length(), pOut + anStarts[size_t(k)]);
                piece.str = QString();
            }
        });
        m_pieces.clear();
    }

private:
    struct SPiece
    {
        QString str;
        int nStart;
        int nEnd; // of a part; a tail runs to its end
        bool fTail;

        int Length() const { return fTail ? str.size() : nEnd - nStart; }
    };
    std::vector<SPiece> m_pieces;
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
// collector, the rows of a slice one after another in a text of their own.
// A row stands as written when the collector, at its turn, is as the row
// found it: nothing retrieved is pending, no earlier row added a referrer
// to its target, and it made no new footnote. Otherwise it is written again
// in its turn. Either way the collector ends as one thread would leave it.
// Returns the rows written.
template <typename T>
int AppendRowsOnThreads(CTextPieces& out, TSectionWriter<T> const& writer, CRefsHelper* pRefs)
{
    TRefsCollection<T>& collection = CollectionOf<T>(*pRefs);
    int const nRows = collection.TargetCount();
    int const nSlice = RowsPerSlice();
    QVector<bool> referred(nRows, false);
    auto const markReferred = [&referred, nRows](TRefsCollection<T> const& from, int nFirstRef) {
        for (int r = nFirstRef; r < from.m_refs.size(); ++r)
            if (from.m_refs.at(r).m_nTargetIndex < nRows)
                referred[from.m_refs.at(r).m_nTargetIndex] = true;
    };
    for (int nFirst = 0; nFirst < nRows; nFirst += RowsPerRound())
    {
        int const n = std::min(RowsPerRound(), nRows - nFirst);
        std::vector<QString> texts(size_t((n + nSlice - 1) / nSlice));
        std::vector<int> anEnds(static_cast<size_t>(n));
        std::vector<CRefsHelper> added(static_cast<size_t>(n));
        GedRunSlices(n, nSlice, [&](int nBegin, int nEnd) {
            QString& strText = texts[size_t(nBegin / nSlice)];
            strText.reserve(512 * (nEnd - nBegin));
            for (int k = nBegin; k < nEnd; ++k)
            {
                CRefsHelper& row = added[size_t(k)];
                row = pRefs->EmptyAlike();
                row.m_citations.Overlay(&pRefs->m_citations);
                row.m_multimedia.Overlay(&pRefs->m_multimedia);
                row.m_notes.Overlay(&pRefs->m_notes);
                writer.AppendRow(strText, &row, collection.FirstRefOfTarget(nFirst + k), nFirst + k);
                anEnds[size_t(k)] = strText.size();
            }
            strText.squeeze();
        });
        // The references in order, and the rows' text.
        for (int k = 0; k < n; ++k)
        {
            int const i = nFirst + k;
            CRefsHelper& row = added[size_t(k)];
            bool const fStands = !row.m_citations.AddsFootnotes() && !row.m_multimedia.AddsFootnotes()
                                 && !row.m_notes.AddsFootnotes() && pRefs->m_citations.AllJumpsRetrieved()
                                 && pRefs->m_multimedia.AllJumpsRetrieved() && pRefs->m_notes.AllJumpsRetrieved()
                                 && !referred.at(i);
            if (fStands)
            {
                markReferred(CollectionOf<T>(row), 0);
                pRefs->m_citations.TakeOverlaidRefs(row.m_citations);
                pRefs->m_multimedia.TakeOverlaidRefs(row.m_multimedia);
                pRefs->m_notes.TakeOverlaidRefs(row.m_notes);
                out.AddPart(texts[size_t(k / nSlice)], k % nSlice == 0 ? 0 : anEnds[size_t(k) - 1], anEnds[size_t(k)]);
            }
            else
            {
                int const nBefore = collection.m_refs.size();
                writer.AppendRow(out.Tail(), pRefs, collection.FirstRefOfTarget(i), i);
                markReferred(collection, nBefore);
            }
        }
        // Letting go of the overlays takes a while too.
        GedRunSlices(n, nSlice, [&added](int nBegin, int nEnd) {
            for (int k = nBegin; k < nEnd; ++k)
                added[size_t(k)] = CRefsHelper();
        });
    }
    return nRows;
}

template <typename T>
void AppendSection(CTextPieces& out, CGed const& ged, CRefsHelper* pRefs, SSection const& section, int nFlags,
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

    {
        QString& strStart = out.Tail();
        strStart += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("class"), QString::fromLatin1(section.pszClass)),
                               QStringLiteral("div"))
                        .m_strHtml;
        if (fTable)
            strStart += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-table")),
                                   QStringLiteral("table"))
                            .m_strHtml;
        else
        {
            CCmnHtml const title = CCmnHtml::FromText(section.pszTitle);
            strStart += ((nFlags & SMALLHEADINGS) ? H_h4(title) : H_h2(title)).m_strHtml;
            strStart += H_StartTag(CCmnHtmlTagAttrs(), QStringLiteral("p")).m_strHtml;
        }
    }

    TRefsCollection<T>& collection = CollectionOf<T>(*pRefs);
    int i = 0;
    if (pRefs->CanWriteOnThreads(ged) && collection.TargetCount() > RowsPerSlice())
    {
        // Thumbnails ask for the gallery: it is made here, before threads
        // read it.
        GedFormatDoc::DocumentGallery(ged);
        i = AppendRowsOnThreads(out, writer, pRefs);
    }
    // Following records may add targets to the section being written.
    for (; i < collection.TargetCount(); ++i)
        writer.AppendRow(out.Tail(), pRefs, collection.FirstRefOfTarget(i), i);

    out.Tail() += fTable ? QLatin1String("</table> </div> ") : QLatin1String("</p> </div> ");
}
}

CCmnHtml CRefsHelper::FootnotesHTML(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    CCmnHtml html;
    AppendFootnotesHTML(html.m_strHtml, ged, nFormatterFlags, refsFlags, 0);
    return html;
}

void CRefsHelper::AppendFootnotesHTML(QString& strOut, CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags,
                                      int nRoomAfter)
{
    bool const fAttachedTo = (nFormatterFlags & ATTACHEDTO) != 0;
    int const nFlags = nFormatterFlags | CFormatter::HTMLOUTPUT | CFormatter::TEXTONONELINE | CFormatter::NOITEMTEXT;
    CCmnHtml const semicolon = CCmnHtml::FromText("; ");
    SSection const multimedia = {"Multimedia", "c-ft-m", "Multimedia", MULTIMEDIATABLE, false,
                                 CCmnHtml::FromChar(QLatin1Char(' ')), H_br(), CCmnHtml::FromChar(QLatin1Char(' '))};
    SSection const notes = {"Notes", "c-ft-n", "Note", NOTESTABLE, false, semicolon, semicolon, semicolon};
    SSection const citations = {"Citations", "c-ft-s", "Citation", CITATIONSTABLE, true, semicolon, semicolon, semicolon};

    CTextPieces out;
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        bool const fTablePass = nPass == 0;
        if (m_multimedia.TargetCount() > 0 && ((nFlags & MULTIMEDIATABLE) != 0) == fTablePass)
            AppendSection<CGedMultimediaLink>(out, ged, this, multimedia, nFlags, fAttachedTo, refsFlags);
        if (m_notes.TargetCount() > 0 && ((nFlags & NOTESTABLE) != 0) == fTablePass)
            AppendSection<CGedNoteStructure>(out, ged, this, notes, nFlags, fAttachedTo, refsFlags);
        if (m_citations.TargetCount() > 0 && ((nFlags & CITATIONSTABLE) != 0) == fTablePass)
            AppendSection<CGedSourceCitation>(out, ged, this, citations, nFlags, fAttachedTo, refsFlags);
    }
    out.MoveTo(strOut, nRoomAfter);
}
