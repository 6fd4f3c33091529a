/*
 * Lays out the pages of an index and sorts string-index entries into letter groups. The table
 * builders (TargetTableHTML, HeadedCellTableHTML, EntriesWithTargetsTableHTML) first group their
 * cells into blocks with a line weight each. FillColumns then splits those blocks into balanced
 * columns. SShownLines stops a table once its rows pass CGed::s_nMaxPageChars, and ColumnsHTML
 * joins the columns and adds a page-stops-here notice when lines were cut.
 * CGedIndexNav_QString::AddEntry must see every entry before Finalise, which sorts the letter
 * stems and rebuilds their map.
 */
#include "ged/pages/GedIndexNav.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/IndexTarget.h"

#include <algorithm>
#include <limits>

namespace
{
// Query argument name shared by the breadcrumb links and NavLinkHTML, so both read and write the
// same page argument.
QString const s_strNav = QStringLiteral("nav");

// Built once and shared by the inner table of every column in all three table builders.
CCmnHtmlTagAttrs const& InnerTableAttrs()
{
    static CCmnHtmlTagAttrs const s_attrs(QStringLiteral("class"), QStringLiteral("c-inner"));
    return s_attrs;
}

CCmnHtmlTagAttrs const& HeadingRowAttrs()
{
    static CCmnHtmlTagAttrs const s_attrs(QStringLiteral("style"), QStringLiteral("border-bottom: thin solid black;"));
    return s_attrs;
}

// The lines a table of an index shows: it stops once its rows are longer
// than a page may be.
struct SShownLines
{
    // Counts lines placed in columns so far; the tables compare it with their total to decide on
    // the page-stops notice.
    int nLines = 0;
    // Only finished columns are summed here; the column being built is measured on each call to
    // Full.
    qint64 nChars = 0; // of the columns done
    // Sticky: once set, every later Full call returns true, so no further column or row is
    // started.
    bool fFull = false;

    // Whether the table is full, with the rows of the column under way.
    bool Full(CCmnHtml const& rows)
    {
        // The check runs before each row is added, so the row that pushes a column past the limit
        // is still kept.
        fFull = fFull || nChars + rows.m_strHtml.size() > CGed::s_nMaxPageChars;
        return fFull;
    }
    void EndColumn(CCmnHtml const& rows) { nChars += rows.m_strHtml.size(); }
};
}

// Consumes the letter and its digits from strNav so a caller can read successive parts. For
// example, "L12P3" with 'L' gives 12 and leaves "P3". A bare letter gives 0 and still returns
// true.
bool GedParseIndexNavPart(QString& strNav, QChar chLetter, int* pnNumber)
{
    if (strNav.isEmpty() || strNav.at(0) != chLetter)
        return false;
    int const nMax = std::numeric_limits<int>::max();
    int nNumber = 0;
    int i = 1;
    for (; i < strNav.size() && strNav.at(i).isDigit(); ++i)
    {
        int const nDigit = strNav.at(i).digitValue();
        // Clamps at the int maximum instead of overflowing, so a very long digit run reads as
        // INT_MAX.
        nNumber = nNumber > (nMax - nDigit) / 10 ? nMax : nNumber * 10 + nDigit;
    }
    strNav.remove(0, i);
    if (pnNumber)
        *pnNumber = nNumber;
    return true;
}

CGedIndexNav::CGedIndexNav(QString const& strTitle, int eNavStyle, CGedIndexConfig const& config,
                           QString const& strNoEntryLabel, QChar chPlaceholder)
    : m_strTitle(strTitle),
      m_eNavStyle(eNavStyle),
      m_config(config),
      m_strNoEntryLabel(strNoEntryLabel),
      m_chPlaceholder(chPlaceholder)
{
}

CGedIndexNav::~CGedIndexNav() = default;

// labels and navs run in parallel. Every label but the last links back to the current page key
// with the list page arguments, and its nav argument is set to navs[i], or removed when that is
// empty or absent. The last label is plain text.
CCmnHtml CGedIndexNav::BreadcrumbHTML(CGed const* pGed, QList<CCmnHtml> const& labels, QStringList const& navs)
{
    CCmnHtml html;
    for (int i = 0; i < labels.size(); ++i)
    {
        CCmnHtml item = labels.at(i);
        if (i + 1 < labels.size())
        {
            CClassicWebPageQueryArgs args(pGed->m_listPageArgs);
            QString const strNav = navs.value(i);
            if (strNav.isEmpty())
                args.RemoveAll(s_strNav);
            else
                args.Set(s_strNav, strNav);
            item = pGed->H_a(pGed->m_strPageKey, args, item);
        }
        // No separator goes before the first non-empty piece, so the first label never has one in
        // front of it.
        if (!html.IsEmpty())
            html += BreadcrumbSeparator();
        html += item;
    }
    return html;
}

CCmnHtml CGedIndexNav::BreadcrumbSeparator()
{
    static CCmnHtml const s_sep = CCmnHtml::FromHtml(" &middot; ");
    return s_sep;
}

CCmnHtml CGedIndexNav::RangeSeparator()
{
    static CCmnHtml const s_sep = CCmnHtml::FromText(" - ");
    return s_sep;
}

// The count is shown in parentheses, styled by the class c-ic-count.
CCmnHtml CGedIndexNav::CountLabelHTML(int nCount)
{
    return CCmnHtml::AddClass(QStringLiteral("c-ic-count"),
                              CCmnHtml::FromText(QLatin1Char('(') + CmnNumberText(nCount) + QLatin1Char(')')));
}

// Returns one cell per target even past the page size, so callers can index cells by target
// position.
QList<CCmnHtml> CGedIndexNav::TargetCellsHTML(CGed const* pGed, CIndexEntryTargetList const& targets)
{
    QList<CCmnHtml> cells;
    cells.reserve(targets.size());
    qint64 nChars = 0;
    for (int i = 0; i < targets.size(); ++i)
    {
        // Cells past the size of a page would not be shown: they stay empty.
        if (nChars > CGed::s_nMaxPageChars)
        {
            cells.append(CCmnHtml());
            continue;
        }
        cells.append(CCmnHtml::AddClass(QStringLiteral("c-ic-mti"),
                                        targets.TargetAt(i)->LinkHTML(*pGed, targets.DisplayTextAt(i))));
        nChars += cells.last().m_strHtml.size();
    }
    return cells;
}

void CGedIndexNav::AppendCount(CCmnHtml& html, int nCount) const
{
    // Counts appear only when the index configuration asks for them.
    if (m_config.m_bHasCounts)
        html.AppendWithNbspSpacing(CountLabelHTML(nCount));
}

CCmnHtml CGedIndexNav::JumpHTML(CGed const& ged, QString const& strFrag, CCmnHtml const& content)
{
    CClassicWebPageQueryArgs args(ged.m_listPageArgs);
    return ged.H_a(ged.m_strPageKey, args.SetFrag(strFrag), content);
}

CCmnHtml CGedIndexNav::NavLinkHTML(CGed const& ged, QString const& strNav, CCmnHtml const& content)
{
    CClassicWebPageQueryArgs args(ged.m_listPageArgs);
    return ged.H_a(ged.m_strPageKey, args.Set(s_strNav, strNav), content);
}

// Aims for about 35 lines per column, drops to about 20 per column when that leaves 19 or fewer,
// and keeps the result between 1 and m_nNumColumns. For example, 100 lines with a limit of 4 give
// (134/35)=3 columns, while 0 lines give 1.
int CGedIndexNav::ColumnCount(int nLines) const
{
    int const nLimit = std::max(1, m_config.m_nNumColumns);
    int nColumns = std::min((nLines + 34) / 35, nLimit);
    nColumns = std::max(1, nColumns);
    if (nLines / nColumns <= 19)
        nColumns = (nLines + 19) / 20;
    return std::max(1, std::min(nColumns, nLimit));
}

// Returns, for each column, the indexes of its blocks. Capacity is the ceiling of lines over
// columns, and a column closes only once it holds more than that. For example, 100 one-line blocks
// in 3 columns (capacity 34) split 35, 35, 30. Empty weights give no columns.
QList<QList<int> > CGedIndexNav::FillColumns(QList<int> const& blockWeights) const
{
    int nLines = 0;
    for (int nWeight : blockWeights)
        nLines += nWeight;
    int const nColumns = ColumnCount(nLines);
    int const nCapacity = (nLines + nColumns - 1) / nColumns;
    QList<QList<int> > columns;
    QList<int> current;
    int nInColumn = 0;
    for (int i = 0; i < blockWeights.size(); ++i)
    {
        // A block is never split across columns. The test runs before the next block is added, so
        // a column can overrun its capacity by the last block's weight.
        if (nInColumn > nCapacity)
        {
            columns.append(current);
            current.clear();
            nInColumn = 0;
        }
        current.append(i);
        nInColumn += blockWeights.at(i);
    }
    if (!current.isEmpty())
        columns.append(current);
    return columns;
}

CCmnHtml CGedIndexNav::ColumnsHTML(QList<CCmnHtml> const& columns, int nShownLines, int nLines)
{
    CCmnHtml table = ColumnsHTML(columns);
    if (nShownLines < nLines)
        table += CGed::PageStopsHereHTML("index", nShownLines, nLines, "lines");
    return table;
}

// Between columns, two 3-space cells are added, the first with a right border, which draws a
// vertical rule. The outer table has collapsed borders and no spacing or padding.
CCmnHtml CGedIndexNav::ColumnsHTML(QList<CCmnHtml> const& columns)
{
    CCmnHtml cells;
    for (int i = 0; i < columns.size(); ++i)
    {
        if (i > 0)
        {
            cells += H_td(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("border-right: thin solid black;")),
                          H_nbsp(3));
            cells += H_td(H_nbsp(3));
        }
        cells += H_td(CCmnHtmlTagAttrs(QStringLiteral("style"), QStringLiteral("vertical-align: top;")),
                      columns.at(i));
    }
    CCmnHtmlTagAttrs attrs(QStringLiteral("class"), QStringLiteral("c-outer"),
                           QStringLiteral("style"), QStringLiteral("border-collapse: collapse;"));
    attrs.Add(QStringLiteral("cellspacing"), QStringLiteral("0")).Add(QStringLiteral("cellpadding"), QStringLiteral("0"));
    return H_table(attrs, H_tr(cells));
}

CCmnHtml CGedIndexNav::TargetTableHTML(QList<CCmnHtml> const& cells) const
{
    if (cells.isEmpty())
        return CCmnHtml();
    // Every target cell is a block of weight 1.
    QList<int> const weights = QVector<int>(cells.size(), 1).toList();
    QList<CCmnHtml> columns;
    SShownLines shown;
    for (QList<int> const& column : FillColumns(weights))
    {
        CCmnHtml rows;
        // Checked with empty rows, so no new column starts once earlier columns have filled the
        // page.
        if (shown.Full(rows))
            break;
        for (int i : column)
        {
            if (shown.Full(rows))
                break;
            rows += H_tr(H_td(cells.at(i)));
            ++shown.nLines;
        }
        shown.EndColumn(rows);
        columns.append(H_table(InnerTableAttrs(), rows));
    }
    // The notice compares lines shown with all cells, including cells left blank by
    // TargetCellsHTML.
    return ColumnsHTML(columns, shown.nLines, cells.size());
}

// A true second marks a heading. For example, [H, a, b, H, H, c] makes blocks starting at 0, 2 and
// 3 with weights 2, 1 and 3.
CCmnHtml CGedIndexNav::HeadedCellTableHTML(QList<QPair<CCmnHtml, bool> > const& cells) const
{
    if (cells.isEmpty())
        return CCmnHtml();
    // A block is a run of headings and the cell after them, so that a heading
    // never ends a column.
    QList<int> blockStarts;
    QList<int> weights;
    int nStart = 0;
    for (int i = 0; i < cells.size(); ++i)
    {
        if (!cells.at(i).second || i + 1 == cells.size())
        {
            blockStarts.append(nStart);
            weights.append(i + 1 - nStart);
            nStart = i + 1;
        }
    }
    QList<CCmnHtml> columns;
    SShownLines shown;
    for (QList<int> const& column : FillColumns(weights))
    {
        CCmnHtml rows;
        if (shown.Full(rows))
            break;
        bool fFirstRow = true;
        for (int nBlock : column)
        {
            if (shown.Full(rows))
                break;
            // The whole block is counted before its rows are added.
            shown.nLines += weights.at(nBlock);
            for (int i = blockStarts.at(nBlock); i < blockStarts.at(nBlock) + weights.at(nBlock); ++i)
            {
                if (cells.at(i).second)
                {
                    // A blank row sets off each heading, except at the top of a column.
                    if (!fFirstRow)
                        rows += H_tr(H_td(H_nbsp(1)));
                    rows += H_tr(HeadingRowAttrs(), H_td(cells.at(i).first));
                }
                else
                    rows += H_tr(H_td(cells.at(i).first));
                fFirstRow = false;
            }
        }
        shown.EndColumn(rows);
        columns.append(H_table(InnerTableAttrs(), rows));
    }
    return ColumnsHTML(columns, shown.nLines, cells.size());
}

// Entries without targets act as headings. A block with targets weighs its target count plus its
// headings; a trailing entry without targets weighs its headings plus 1. For example, two headings
// followed by an entry with 3 targets form one block of 3 entries weighing 5.
CCmnHtml CGedIndexNav::EntriesWithTargetsTableHTML(QList<QPair<CCmnHtml, QList<CCmnHtml> > > const& entries) const
{
    if (entries.isEmpty())
        return CCmnHtml();
    // A block is a run of headings (entries without targets) and the entry
    // after them; it weighs as many lines as it shows.
    QList<int> blockStarts;
    QList<int> blockSizes;
    QList<int> weights;
    int nStart = 0;
    int nHeadings = 0;
    for (int i = 0; i < entries.size(); ++i)
    {
        int const nTargets = entries.at(i).second.size();
        if (nTargets == 0 && i + 1 < entries.size())
        {
            ++nHeadings;
            continue;
        }
        blockStarts.append(nStart);
        blockSizes.append(i + 1 - nStart);
        weights.append(nTargets == 0 ? nHeadings + 1 : nTargets + nHeadings);
        nStart = i + 1;
        nHeadings = 0;
    }
    bool const fBeneath = m_config.m_bTargetsBeneathEntries;
    // A heading spans the full row: 3 cells when the entry, a spacer and the targets sit side by
    // side, and 2 when targets sit beneath the entry.
    QString const strSpan = fBeneath ? QStringLiteral("2") : QStringLiteral("3");
    CCmnHtmlTagAttrs const spanAttrs(QStringLiteral("colspan"), strSpan);
    CCmnHtmlTagAttrs const span2Attrs(QStringLiteral("colspan"), QStringLiteral("2"));
    static CCmnHtml const s_br = H_br();
    QList<CCmnHtml> columns;
    SShownLines shown;
    int nLines = 0;
    // The total of all block weights is the line count the page-stops notice reports against.
    for (int nWeight : qAsConst(weights))
        nLines += nWeight;
    for (QList<int> const& column : FillColumns(weights))
    {
        CCmnHtml rows;
        if (shown.Full(rows))
            break;
        bool fFirstRow = true;
        for (int nBlock : column)
        {
            if (shown.Full(rows))
                break;
            for (int i = blockStarts.at(nBlock); i < blockStarts.at(nBlock) + blockSizes.at(nBlock); ++i)
            {
                CCmnHtml const& entry = entries.at(i).first;
                // Targets past the size of a page are empty and not shown.
                int nTargets = 0;
                for (CCmnHtml const& target : entries.at(i).second)
                    nTargets += target.IsEmpty() ? 0 : 1;
                shown.nLines += qMax(nTargets, 1);
                CCmnHtml const targets = CmnJoinHtmlNonEmpty(entries.at(i).second, s_br);
                // An entry whose targets are all blank is drawn as a heading row.
                if (targets.IsEmpty())
                {
                    if (!fFirstRow)
                        rows += H_tr(H_td(spanAttrs, H_nbsp(1)));
                    rows += H_tr(HeadingRowAttrs(), H_td(spanAttrs, entry));
                }
                else if (!fBeneath)
                    rows += H_tr(H_td(entry) + H_td(H_nbsp(1)) + H_td(targets));
                else
                {
                    rows += H_tr(H_td(span2Attrs, entry));
                    rows += H_tr(H_td(H_nbsp(1)) + H_td(targets));
                }
                fFirstRow = false;
            }
        }
        shown.EndColumn(rows);
        columns.append(H_table(InnerTableAttrs(), rows));
    }
    return ColumnsHTML(columns, shown.nLines, nLines);
}

// Sorts the stem's entry pointers by their own ordering; std::stable_sort keeps equal ones in the
// order they were added. It then totals their targets. An empty stem ends with a count of 0.
template <>
void TIndexEntryList<QString, QChar>::Finalise()
{
    m_nTargetCount = 0;
    if (m_lEntryPtrs.isEmpty())
        return;
    std::stable_sort(m_lEntryPtrs.begin(), m_lEntryPtrs.end());
    for (TIndexEntryConstPtr<QString> const& ptr : qAsConst(m_lEntryPtrs))
        m_nTargetCount += ptr->m_targets.size();
}

template <>
bool TIndexEntryList<QString, QChar>::operator<(TIndexEntryList const& other) const
{
    // Letters that fold to the same initial compare equal, so the stable sort in
    // CGedIndexNav_QString::Finalise keeps their order.
    return CmnFoldedInitial(QString(m_chLetter), false).unicode()
           < CmnFoldedInitial(QString(other.m_chLetter), false).unicode();
}

CGedIndexNav_QString::CGedIndexNav_QString(QString const& strTitle, int eNavStyle, CGedIndexConfig const& config,
                                           QString const& strNoEntryLabel, QChar chPlaceholder)
    : CGedIndexNav(strTitle, eNavStyle, config, strNoEntryLabel, chPlaceholder),
      m_pOtherStem(nullptr),
      m_pNoEntryEntry(nullptr)
{
}

CGedIndexNav_QString::~CGedIndexNav_QString()
{
    // Only the other stem is owned and deleted here. m_pNoEntryEntry points to an entry that this
    // object does not delete.
    delete m_pOtherStem;
}

// An empty key becomes the no-entry entry, and a later one replaces an earlier one. A key whose
// folded initial is a letter goes to that letter's stem, created on first use, with
// m_mapLetterStem holding its position. Every other key goes to a single '?' stem made when first
// needed.
void CGedIndexNav_QString::AddEntry(TIndexEntry<QString> const* pEntry)
{
    QString const& strText = pEntry->m_key;
    if (strText.isEmpty())
    {
        m_pNoEntryEntry = pEntry;
        return;
    }
    QChar const chInitial = CmnFoldedInitial(QString(strText.at(0)), false);
    if (!chInitial.isNull() && chInitial.isLetter())
    {
        QMap<QChar, int>::const_iterator const it = m_mapLetterStem.constFind(chInitial);
        int nStem;
        if (it != m_mapLetterStem.constEnd())
            nStem = it.value();
        else
        {
            nStem = m_lLetterStems.size();
            m_lLetterStems.append(CGedIndexStem(chInitial));
            m_mapLetterStem.insert(chInitial, nStem);
        }
        m_lLetterStems[nStem].m_lEntryPtrs.append(TIndexEntryConstPtr<QString>(pEntry));
        return;
    }
    if (!m_pOtherStem)
        m_pOtherStem = new CGedIndexStem(QLatin1Char('?'));
    m_pOtherStem->m_lEntryPtrs.append(TIndexEntryConstPtr<QString>(pEntry));
}

// Sorting moves the stems, so the positions in the letter map go stale and are rebuilt from the
// new order. Each stem, including the '?' stem, is then finalised.
void CGedIndexNav_QString::Finalise()
{
    std::stable_sort(m_lLetterStems.begin(), m_lLetterStems.end());
    m_mapLetterStem.clear();
    for (int i = 0; i < m_lLetterStems.size(); ++i)
    {
        m_lLetterStems[i].Finalise();
        m_mapLetterStem.insert(m_lLetterStems.at(i).m_chLetter, i);
    }
    if (m_pOtherStem)
        m_pOtherStem->Finalise();
}
