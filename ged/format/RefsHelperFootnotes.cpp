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
#include <limits>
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
    // The label's cell also says that it is one, so that the style sheet
    // can keep it as narrow as its label and leave the rest to the content.
    CCmnHtmlTagAttrs labelAttrs[2];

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
            strOut += H_tr(H_td(labelAttrs[i % 2], label) + H_td(rowAttrs[i % 2], content)).m_strHtml;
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

// Text written to the end of strOut in pieces, some of them on other
// threads, and copied there side by side when flushed: a whole-file list
// runs to many megabytes, and every pass over it costs about as much as
// writing a row.
class CTextPieces
{
public:
    // nRoomAfter: characters the output is to have room for after the text.
    CTextPieces(QString& strOut, int nRoomAfter) : m_strOut(strOut), m_nRoomAfter(nRoomAfter) {}

    // The end of the text, for what is written in order on this thread. The
    // reference holds until the next AddPart or Flush.
    QString& Tail()
    {
        if (m_pieces.empty() || !m_pieces.back().fTail)
            m_pieces.push_back(SPiece{QString(), 0, 0, true});
        return m_pieces.back().str;
    }

    // Characters [nStart, nEnd) of str, written elsewhere: shared, not
    // copied, until flushed.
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

    // The length of the text so far, flushed or not.
    qint64 Size() const
    {
        qint64 n = m_strOut.size();
        for (SPiece const& piece : m_pieces)
            n += piece.Length();
        return n;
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

public:
    // Pieces given their place in the output, to be copied there, a share
    // at a time, perhaps on several threads at once.
    class CPlaced
    {
    public:
        // Copies share nShare of nShares of the pieces and lets go of them.
        void CopyShare(int nShare, int nShares)
        {
            qint64 const nPieces = qint64(m_pieces.size());
            for (qint64 k = nPieces * nShare / nShares; k < nPieces * (nShare + 1) / nShares; ++k)
            {
                SPiece& piece = m_pieces[size_t(k)];
                QChar const* pIn = piece.str.constData();
                std::copy(pIn + piece.nStart, pIn + piece.nStart + piece.Length(), m_pOut + m_anStarts[size_t(k)]);
                piece.str = QString();
            }
        }

    private:
        friend class CTextPieces;
        std::vector<SPiece> m_pieces;
        std::vector<int> m_anStarts;
        QChar* m_pOut = nullptr;
    };

    // Gives the pieces their place in the output, which grows to take them.
    // When it must grow, it is given room for about nMore characters more,
    // so that it is not moved again for them. Nothing may be placed or
    // written in the output until the pieces are copied there.
    CPlaced Place(qint64 nMore)
    {
        CPlaced placed;
        int const nPieces = int(m_pieces.size());
        placed.m_anStarts.resize(size_t(nPieces) + 1);
        placed.m_anStarts[0] = m_strOut.size();
        for (int k = 0; k < nPieces; ++k)
            placed.m_anStarts[size_t(k) + 1] = placed.m_anStarts[size_t(k)] + m_pieces[size_t(k)].Length();
        int const nSize = placed.m_anStarts.back();
        if (m_strOut.capacity() < qint64(nSize) + m_nRoomAfter)
        {
            qint64 const nCapacity = qint64(nSize) + m_nRoomAfter + std::max<qint64>(nMore, 0);
            m_strOut.reserve(int(std::min<qint64>(nCapacity, std::numeric_limits<int>::max() - 1)));
            AdviseLargePages(m_strOut.data() + m_strOut.size(), m_strOut.capacity() - m_strOut.size());
        }
        m_strOut.resize(nSize);
        placed.m_pOut = m_strOut.data();
        placed.m_pieces.swap(m_pieces);
        return placed;
    }

    // Copies the pieces to the output and lets go of them.
    void Flush()
    {
        if (m_strOut.isEmpty() && m_nRoomAfter == 0 && m_pieces.size() == 1 && m_pieces.front().fTail)
        {
            m_strOut.swap(m_pieces.front().str);
            m_pieces.clear();
            return;
        }
        int const nShares = std::max(1, int(m_pieces.size()) / 16);
        CPlaced placed = Place(0);
        GedRunSlices(nShares, 1, [&placed, nShares](int nShare, int) { placed.CopyShare(nShare, nShares); });
    }

private:
    CTextPieces(CTextPieces const&) = delete;
    CTextPieces& operator=(CTextPieces const&) = delete;

    QString& m_strOut;
    int m_nRoomAfter;
    std::vector<SPiece> m_pieces;
};

// Lets go of share nShare of nShares of the collectors.
void LetGoOfShare(std::vector<CRefsHelper>& helpers, int nShare, int nShares)
{
    qint64 const nHelpers = qint64(helpers.size());
    for (qint64 k = nHelpers * nShare / nShares; k < nHelpers * (nShare + 1) / nShares; ++k)
        helpers[size_t(k)] = CRefsHelper();
}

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

// Where a section stops inside a row: one footnote of many megabytes is
// cut rather than shown whole.
struct SRowCut
{
    qint64 nCutSize = 0; // the text's size past which a row is cut
    bool fCut = false;
    bool fPartShown = false; // some of the cut row's text stands

    // Cuts the row that ends the text, its last nRowLength characters, when
    // it takes the text, nSize characters long, past nCutSize; true when
    // it did.
    bool CutLastRow(CTextPieces& out, int nRowLength, qint64 nSize)
    {
        if (nSize <= nCutSize)
            return false;
        QString& strTail = out.Tail();
        fCut = true;
        fPartShown = CGed::CutPageHTML(strTail, strTail.size() - nRowLength, strTail.size() - (nSize - nCutSize)) > 0;
        return true;
    }
};

// The rows of the targets the section has when it starts, written in
// rounds on several threads, each row over its own overlay of the
// collector, the rows of a slice one after another in a text of their own.
// A row stands as written when the collector, at its turn, is as the row
// found it: nothing retrieved is pending, no earlier row added a referrer
// to its target, and it made no new footnote. Otherwise it is written again
// in its turn. Either way the collector ends as one thread would leave it.
// No round starts once the text is longer than nMaxSize, and the row that
// takes it past the cut's size is cut and ends the section. Returns the
// rows written whole.
template <typename T>
int AppendRowsOnThreads(CTextPieces& out, TSectionWriter<T> const& writer, CRefsHelper* pRefs, qint64 nMaxSize,
                        SRowCut& cut)
{
    TRefsCollection<T>& collection = CollectionOf<T>(*pRefs);
    int const nRows = collection.TargetCount();
    int const nSlice = RowsPerSlice();
    qint64 const nSizeBefore = out.Size();
    QVector<bool> referred(nRows, false);
    auto const markReferred = [&referred, nRows](TRefsCollection<T> const& from, int nFirstRef) {
        for (int r = nFirstRef; r < from.m_refs.size(); ++r)
            if (from.m_refs.at(r).m_nTargetIndex < nRows)
                referred[from.m_refs.at(r).m_nTargetIndex] = true;
    };
    // The rows of a slice go into a text kept from round to round, in two
    // sets that take turns: written again and again, the texts stay at
    // hand. A round's text is copied to the output, and its overlays let go
    // of, during the next round, a share with each slice.
    std::vector<QString> texts[2];
    CTextPieces::CPlaced placed;
    std::vector<CRefsHelper> spent;
    int nFirst = 0;
    int nWhole = 0;
    for (int nRound = 0; nFirst < nRows && out.Size() <= nMaxSize && !cut.fCut; nFirst += RowsPerRound(), ++nRound)
    {
        int const n = std::min(RowsPerRound(), nRows - nFirst);
        int const nSlices = (n + nSlice - 1) / nSlice;
        std::vector<QString>& roundTexts = texts[nRound % 2];
        roundTexts.resize(size_t(nSlices));
        std::vector<int> anEnds(static_cast<size_t>(n));
        std::vector<CRefsHelper> added(static_cast<size_t>(n));
        GedRunSlices(n, nSlice, [&](int nBegin, int nEnd) {
            int const nShare = nBegin / nSlice;
            placed.CopyShare(nShare, nSlices);
            LetGoOfShare(spent, nShare, nSlices);
            QString& strText = roundTexts[size_t(nShare)];
            strText.resize(0);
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
        });
        // The references in order, and the rows' text.
        qint64 nSize = out.Size();
        for (int k = 0; k < n && !cut.fCut; ++k)
        {
            int const i = nFirst + k;
            nWhole = i;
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
                QString const& strRows = roundTexts[size_t(k / nSlice)];
                int const nStart = k % nSlice == 0 ? 0 : anEnds[size_t(k) - 1];
                int const nLength = anEnds[size_t(k)] - nStart;
                nSize += nLength;
                // A row to be cut is cut in a copy of its own.
                if (nSize > cut.nCutSize)
                    out.Tail() += strRows.midRef(nStart, nLength);
                else
                    out.AddPart(strRows, nStart, nStart + nLength);
                cut.CutLastRow(out, nLength, nSize);
            }
            else
            {
                int const nBefore = collection.m_refs.size();
                QString& strTail = out.Tail();
                int const nTailBefore = strTail.size();
                writer.AppendRow(strTail, pRefs, collection.FirstRefOfTarget(i), i);
                markReferred(collection, nBefore);
                nSize += strTail.size() - nTailBefore;
                cut.CutLastRow(out, strTail.size() - nTailBefore, nSize);
            }
        }
        // Room is made in the output for the rows to come as long as these,
        // as far as the text may grow.
        int const nDone = nFirst + n;
        qint64 const nPerRow = std::max<qint64>((out.Size() - nSizeBefore) / nDone, 1);
        qint64 const nFit = std::max<qint64>((nMaxSize - out.Size()) / nPerRow, 0);
        qint64 const nToCome = std::min<qint64>(nRows - nDone, std::min<qint64>(nFit, nRows) + RowsPerRound());
        placed = out.Place(cut.fCut ? 0 : nPerRow * nToCome * 9 / 8);
        spent.swap(added);
    }
    int const nShares = 256;
    GedRunSlices(nShares, 1, [&](int nShare, int) {
        placed.CopyShare(nShare, nShares);
        LetGoOfShare(spent, nShare, nShares);
    });
    return cut.fCut ? nWhole : std::min(nFirst, nRows);
}

// Writes the section's footnotes as long as they are no longer than
// nMaxRowsLength characters, the last one cut inside when it runs further
// than a page may (CGed::s_nMaxPageOverrun); returns the number written
// whole, or -1 when all were, and *pfPartShown whether a part of the next
// one was written.
template <typename T>
int AppendSection(CTextPieces& out, CGed const& ged, CRefsHelper* pRefs, SSection const& section, int nFlags,
                  bool fAttachedTo, ERefsFlags refsFlags, qint64 nMaxRowsLength, bool* pfPartShown)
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
                                    CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-alt"))},
                                   {CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-std c-ft-l")),
                                    CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-alt c-ft-l"))}};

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
    qint64 const nRowsStart = out.Size();
    qint64 const nMaxSize = nRowsStart + std::min(nMaxRowsLength, std::numeric_limits<qint64>::max() - nRowsStart);
    SRowCut cut;
    cut.nCutSize = nMaxSize + std::min<qint64>(CGed::s_nMaxPageOverrun, std::numeric_limits<qint64>::max() - nMaxSize);
    int i = 0;
    if (pRefs->CanWriteOnThreads(ged) && collection.TargetCount() > RowsPerSlice())
    {
        // Thumbnails ask for the gallery: it is made here, before threads
        // read it.
        GedFormatDoc::DocumentGallery(ged);
        i = AppendRowsOnThreads(out, writer, pRefs, nMaxSize, cut);
    }
    // Following records may add targets to the section being written.
    bool fAll = !cut.fCut;
    qint64 nSize = out.Size();
    for (; fAll && i < collection.TargetCount(); ++i)
    {
        if (nSize > nMaxSize)
        {
            fAll = false;
            break;
        }
        QString& strTail = out.Tail();
        int const nBefore = strTail.size();
        writer.AppendRow(strTail, pRefs, collection.FirstRefOfTarget(i), i);
        nSize += strTail.size() - nBefore;
        if (cut.CutLastRow(out, strTail.size() - nBefore, nSize))
        {
            fAll = false;
            break;
        }
    }
    *pfPartShown = cut.fPartShown;

    out.Tail() += fTable ? QLatin1String("</table> </div> ") : QLatin1String("</p> </div> ");
    return fAll ? -1 : i;
}
}

CCmnHtml CRefsHelper::FootnotesHTML(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    CCmnHtml html;
    AppendFootnotesHTML(html.m_strHtml, ged, nFormatterFlags, refsFlags, 0);
    return html;
}

void CRefsHelper::AppendFootnotesHTML(QString& strOut, CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags,
                                      int nRoomAfter, qint64 nMaxRowsLength)
{
    bool const fAttachedTo = (nFormatterFlags & ATTACHEDTO) != 0;
    int const nFlags = nFormatterFlags | CFormatter::HTMLOUTPUT | CFormatter::TEXTONONELINE | CFormatter::NOITEMTEXT;
    CCmnHtml const semicolon = CCmnHtml::FromText("; ");
    SSection const multimedia = {"Multimedia", "c-ft-m", "Multimedia", MULTIMEDIATABLE, false,
                                 CCmnHtml::FromChar(QLatin1Char(' ')), H_br(), CCmnHtml::FromChar(QLatin1Char(' '))};
    SSection const notes = {"Notes", "c-ft-n", "Note", NOTESTABLE, false, semicolon, semicolon, semicolon};
    SSection const citations = {"Citations", "c-ft-s", "Citation", CITATIONSTABLE, true, semicolon, semicolon, semicolon};

    CTextPieces out(strOut, nRoomAfter);
    // The footnotes written of the section that stopped, and its count.
    int nShown = -1;
    int nAll = 0;
    bool fPartShown = false;
    for (int nPass = 0; nPass < 2 && nShown < 0; ++nPass)
    {
        bool const fTablePass = nPass == 0;
        if (nShown < 0 && m_multimedia.TargetCount() > 0 && ((nFlags & MULTIMEDIATABLE) != 0) == fTablePass)
        {
            nShown = AppendSection<CGedMultimediaLink>(out, ged, this, multimedia, nFlags, fAttachedTo, refsFlags,
                                                       nMaxRowsLength, &fPartShown);
            nAll = m_multimedia.TargetCount();
        }
        if (nShown < 0 && m_notes.TargetCount() > 0 && ((nFlags & NOTESTABLE) != 0) == fTablePass)
        {
            nShown = AppendSection<CGedNoteStructure>(out, ged, this, notes, nFlags, fAttachedTo, refsFlags,
                                                      nMaxRowsLength, &fPartShown);
            nAll = m_notes.TargetCount();
        }
        if (nShown < 0 && m_citations.TargetCount() > 0 && ((nFlags & CITATIONSTABLE) != 0) == fTablePass)
        {
            nShown = AppendSection<CGedSourceCitation>(out, ged, this, citations, nFlags, fAttachedTo, refsFlags,
                                                       nMaxRowsLength, &fPartShown);
            nAll = m_citations.TargetCount();
        }
    }
    if (nShown >= 0)
        out.Tail() += CGed::PageStopsHereHTML("list", nShown, nAll, "footnotes", fPartShown).m_strHtml;
    out.Flush();
}
