// The record table of a main-menu item: the individuals of its filter (or
// the tagged ones among them) with the columns its settings choose, sorted
// by the column the user clicked.

#include "ged/pages/GedIndiSummaryPage.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedParallel.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/RefsCollection.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/GedSummaryTableRow.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"
#include "ged/settings/MainMenuItem.h"

#include <QSet>

#include <algorithm>
#include <cstdio>
#include <limits>

// The rows of the last record table built, kept until the caches are reset:
// sorting the table by another column only sorts row indexes by keys made
// once and writes the cells' HTML, also made once, in the new order.
class CGedSummaryTableCache
{
public:
    QString m_strItemID;
    CGedSummaryTableConfig m_config;
    bool m_fTaggedOnly = false;
    QMap<QString, bool> m_mapTagged;
    QList<CGedIndiRec*> m_lIndis;

    QStringList m_lHeadings;
    QSet<int> m_setUnsorted;
    int m_nFirstSpouseColumn = -1;
    int m_nTagged = 0;

    // One cell of a row: where its HTML lies in m_strCells (nothing for the
    // row number, which depends on the order), its column and its span.
    struct SCell
    {
        int m_nStart;
        int m_nLength;
        int m_nRowSpan;
        quint16 m_nColumn;
        bool m_fRowNumber;
        bool m_fSubRowStart;
    };
    // All cells' HTML, in one text for each run of rows built apart (the
    // run's first row in m_vPartFirstRow), read in order of the rows when
    // written.
    QString m_strCells;  // while the rows are built
    QVector<QString> m_vstrParts;
    QVector<int> m_vPartFirstRow;
    QVector<SCell> m_vCells;
    // The first cell of each row, and the number of cells at the end.
    QVector<int> m_vRowStart;
    CGedSummaryTableOrder m_order;
    // The body rows at most take this, row numbers aside.
    qint64 m_nRowsLength = 0;

    // The storage of the last page served, written again by the next sort
    // once nobody else holds it: a page this large costs more to map anew
    // than to write.
    QString m_strPage;
};
Q_DECLARE_TYPEINFO(CGedSummaryTableCache::SCell, Q_PRIMITIVE_TYPE);

namespace
{
QString const s_strTaggedOnly = QStringLiteral("taggedonly");

bool SameConfig(CGedSummaryTableConfig const& a, CGedSummaryTableConfig const& b)
{
    return a.m_bColID == b.m_bColID && a.m_bColThumbnails == b.m_bColThumbnails && a.m_bColLink == b.m_bColLink
           && a.m_bColDOB == b.m_bColDOB && a.m_bColPOB == b.m_bColPOB && a.m_bColDOD == b.m_bColDOD
           && a.m_bColSpouse == b.m_bColSpouse && a.m_bColDOM == b.m_bColDOM && a.m_bColPOM == b.m_bColPOM
           && a.m_bColChildren == b.m_bColChildren && a.m_bHasAllSpouses == b.m_bHasAllSpouses
           && a.m_bHasSplitNames == b.m_bHasSplitNames && a.m_bHasReverseOrderSorting == b.m_bHasReverseOrderSorting;
}

int IntArg(CClassicWebPageQueryArgs const& args, QString const& strKey)
{
    return args.Value(strKey).toInt();
}

CCmnHtml RecordLink(CGedRec const* pRec, int nFlags, QString const& strText)
{
    return pRec->LinkHTML(2, nFlags, strText.isEmpty() ? CCmnHtml() : CCmnHtml::FromIsolatedText(strText), CCmnHtml(),
                          CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs());
}

// The tab that the Link column opens for each filter that has one.
struct STabLink
{
    char const* pszTab;
    char const* pszText;
};

STabLink const* TabLink(ERecordFilterCondition eCondition)
{
    static STabLink const s_aLinks[] = {
        {"gallery", "Gallery"},       {"multimedialinks", "Multimedia"}, {"sourcecitations", "Citations"},
        {"notestructures", "Notes"},  {"descchart", "Chart"},            {"pedigree", "Pedigree"},
        {"famspouse", "Chart"},
    };
    int const n = int(eCondition);
    return n >= 1 && n <= 7 ? &s_aLinks[n - 1] : nullptr;
}

CCmnHtml ThumbnailsHTML(CGed const& ged, CGedIndiRec const* pIndi)
{
    // The footnotes alone, without the places they are met: the record's
    // own collection is left for its page, and rows are built side by side.
    CRefsHelper refs;
    pIndi->CollectRefs(CRefContext::Discarding(), &refs, CRefsCollectParams());
    QList<CCmnHtml> const tags = refs.m_multimedia.GalleryLinkedMultimediaItemsThumbnailImgTagsHTML_HList(ged);
    if (tags.isEmpty())
        return H_nbsp(1);
    CCmnHtml rows;
    CCmnHtml row;
    for (int i = 0; i < tags.size(); ++i)
    {
        row += H_td(tags.at(i));
        if ((i + 1) % 4 == 0 && tags.size() >= 5)
        {
            rows += H_tr(row);
            row = CCmnHtml();
        }
    }
    if (!row.IsEmpty())
        rows += H_tr(row);
    return H_table(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rt-thumbs"),
                                    QStringLiteral("border"), QStringLiteral("0")),
                   rows);
}

// Builds every row of the table, with the headings and the columns that
// cannot be sorted; the sort columns are set per request.
class CRowBuilder
{
public:
    CRowBuilder(CGed const& ged, CGedSummaryTableConfig const& config, ERecordFilterCondition eCondition,
                CGedSummaryTableCache& cache, int nExpectedRows)
        : m_ged(ged), m_config(config), m_eCondition(eCondition), m_cache(cache), m_nExpectedRows(nExpectedRows),
          m_strSurnameTerm(ged.m_miscStyles.m_strSurnameSingular),
          m_strForenameTerm(ged.m_miscStyles.m_strForenameSingular),
          m_eForename(ged.m_miscStyles.m_nForenameCaseConversion), m_eSurname(ged.m_miscStyles.m_nSurnameCaseConversion),
          m_ePlace(ged.m_miscStyles.m_nPlaceNameCaseConversion), m_strDateFormat(ged.m_miscStyles.m_strDateFormat)
    {
    }

    void AddRow(CGedIndiRec const* pIndi);

private:
    void Store(CGedSummaryTableRow const& row);

    // One column of the current sub-row: counted always, given a cell on the
    // first sub-row or when it belongs to the family.
    CGedSummaryTableElt* Column(char const* pszHeading, bool fPerFamily, bool fSortable);
    CGedSummaryTableElt* Column(QString const& strHeading, bool fPerFamily, bool fSortable);
    void DateCell(CGedSummaryTableElt* pElt, CGedDate const& date);

    CGed const& m_ged;
    CGedSummaryTableConfig const& m_config;
    ERecordFilterCondition m_eCondition;
    CGedSummaryTableCache& m_cache;
    int m_nExpectedRows;
    QString m_strSurnameTerm;
    QString m_strForenameTerm;
    int m_eForename;
    int m_eSurname;
    int m_ePlace;
    QString m_strDateFormat;

    bool m_fHeadings = true;
    int m_nColumn = 0;
    int m_nSubRow = 0;
    int m_nSubRows = 1;
    CGedSummaryCellSpan* m_pSpan = nullptr;
};

CGedSummaryTableElt* CRowBuilder::Column(QString const& strHeading, bool fPerFamily, bool fSortable)
{
    int const nColumn = m_nColumn++;
    if (m_fHeadings)
    {
        m_cache.m_lHeadings.append(strHeading);
        if (!fSortable)
            m_cache.m_setUnsorted.insert(nColumn);
    }
    if (m_nSubRow > 0 && !fPerFamily)
        return nullptr;
    m_pSpan->m_lElts.append(CGedSummaryTableElt());
    CGedSummaryTableElt* pElt = &m_pSpan->m_lElts.last();
    pElt->m_nColumn = nColumn;
    pElt->m_nRowSpan = fPerFamily ? 1 : m_nSubRows;
    return pElt;
}

CGedSummaryTableElt* CRowBuilder::Column(char const* pszHeading, bool fPerFamily, bool fSortable)
{
    return Column(QString::fromLatin1(pszHeading), fPerFamily, fSortable);
}

void CRowBuilder::DateCell(CGedSummaryTableElt* pElt, CGedDate const& date)
{
    pElt->m_fDate = true;
    pElt->m_date = date;
    // Written once here: the rows are kept and written again on every sort.
    if (date.m_nKind != 0)
        pElt->m_html = date.FormatHTML(m_strDateFormat, 1);
}

void CRowBuilder::AddRow(CGedIndiRec const* pIndi)
{
    if (pIndi->IsTagged())
        ++m_cache.m_nTagged;
    QList<TGedFamSpousePair> const& families = pIndi->FamiliesAsSpouse();
    bool const fFamilyColumns = m_config.m_bColSpouse || m_config.m_bColDOM || m_config.m_bColPOM || m_config.m_bColChildren;
    m_nSubRows = m_config.m_bHasAllSpouses && fFamilyColumns ? std::max(1, int(families.size())) : 1;
    bool const fSplit = m_config.m_bHasSplitNames;

    CGedSummaryTableRow row;
    for (m_nSubRow = 0; m_nSubRow < m_nSubRows; ++m_nSubRow)
    {
        CGedSummaryCellSpan span;
        m_pSpan = &span;
        m_nColumn = 0;
        if (CGedSummaryTableElt* pElt = Column("", false, false))
            pElt->m_fRowNumber = true;
        if (m_config.m_bColID)
            if (CGedSummaryTableElt* pElt = Column("ID", false, true))
                pElt->SetColl(pIndi->Xref());
        if (!fSplit)
        {
            if (CGedSummaryTableElt* pElt = Column("Name", false, true))
            {
                QString const& strName = pIndi->SurnameCommaForename(m_eForename, m_eSurname);
                pElt->m_html = RecordLink(pIndi, 1, strName.isEmpty() ? QStringLiteral("No Name") : strName);
                pElt->SetColl(pIndi->SortKey());
            }
        }
        else
        {
            if (CGedSummaryTableElt* pElt = Column(m_strSurnameTerm, false, true))
            {
                QString const& strSurname = pIndi->Surname(m_eSurname);
                pElt->m_html = RecordLink(pIndi, 1, strSurname.isEmpty() ? QStringLiteral("Missing %1").arg(m_strSurnameTerm)
                                                                        : strSurname);
                pElt->SetColl(strSurname);
            }
            if (CGedSummaryTableElt* pElt = Column(m_strForenameTerm, false, true))
            {
                QString const& strForename = pIndi->Forename(m_eForename);
                if (!strForename.isEmpty())
                    pElt->m_html = RecordLink(pIndi, 33, strForename);
                pElt->SetColl(strForename);
            }
        }
        if (m_config.m_bColThumbnails)
            if (CGedSummaryTableElt* pElt = Column("Thumbnails", false, false))
            {
                pElt->m_html = ThumbnailsHTML(m_ged, pIndi);
                pElt->SetColl(pIndi->SortKey());
            }
        if (m_config.m_bColLink)
            if (STabLink const* pLink = TabLink(m_eCondition))
                if (CGedSummaryTableElt* pElt = Column("Link", false, false))
                {
                    QString strTab = QLatin1String(pLink->pszTab);
                    if (m_eCondition == RECORDFILTER_WITHFAMILYCHARTS && !pIndi->HasTabContent(strTab))
                        strTab = QStringLiteral("famchild");
                    if (pIndi->HasTabContent(strTab))
                        pElt->m_html = pIndi->LinkHTML(2, 2, CCmnHtml::FromText(QLatin1String(pLink->pszText)), CCmnHtml(),
                                                       CClassicWebPageQueryArgs(QStringLiteral("tab"), strTab),
                                                       CCmnHtmlTagAttrs());
                }
        if (m_config.m_bColDOB)
            if (CGedSummaryTableElt* pElt = Column("Date of Birth", false, true))
                DateCell(pElt, pIndi->BirthDate(true));
        if (m_config.m_bColPOB)
            if (CGedSummaryTableElt* pElt = Column("Place of Birth", false, true))
                pElt->SetColl(pIndi->BirthPlace(m_ePlace, true));
        if (m_config.m_bColDOD)
            if (CGedSummaryTableElt* pElt = Column("Date of Death", false, true))
                DateCell(pElt, pIndi->DeathDate(true));

        CGedFamRec const* pFam = m_nSubRow < families.size() ? families.at(m_nSubRow).first : nullptr;
        CGedIndiRec const* pSpouse = pFam ? pIndi->SpouseInFamily(pFam) : nullptr;
        QString const strMissingSpouse = QStringLiteral("Missing Spouse");
        if (m_config.m_bColSpouse)
        {
            if (m_fHeadings)
                m_cache.m_nFirstSpouseColumn = m_nColumn;
            if (!fSplit)
            {
                CGedSummaryTableElt* pElt = Column("Spouse", true, true);
                if (pSpouse)
                {
                    QString const& strName = pSpouse->SurnameCommaForename(m_eForename, m_eSurname);
                    pElt->m_html = RecordLink(pSpouse, 1, strName.isEmpty() ? QStringLiteral("No Name") : strName);
                    pElt->SetColl(pSpouse->SortKey());
                }
                else if (pFam)
                    pElt->SetColl(strMissingSpouse);
            }
            else
            {
                CGedSummaryTableElt* pElt = Column(QStringLiteral("Spouse %1").arg(m_strSurnameTerm), true, true);
                if (pSpouse)
                {
                    // An empty surname lets the link show the spouse's own name.
                    QString const& strSurname = pSpouse->Surname(m_eSurname);
                    pElt->m_html = RecordLink(pSpouse, 1, strSurname);
                    pElt->SetColl(strSurname);
                }
                else if (pFam)
                    pElt->SetColl(strMissingSpouse);
                pElt = Column(QStringLiteral("Spouse %1").arg(m_strForenameTerm), true, true);
                if (pSpouse)
                {
                    QString const& strForename = pSpouse->Forename(m_eForename);
                    if (!strForename.isEmpty())
                        pElt->m_html = RecordLink(pSpouse, 33, strForename);
                    pElt->SetColl(strForename);
                }
            }
        }
        if (m_config.m_bColDOM)
        {
            CGedSummaryTableElt* pElt = Column("Date of Marriage", true, true);
            DateCell(pElt, pFam ? pFam->MarriageDate(true) : CGedDate());
        }
        if (m_config.m_bColPOM)
        {
            CGedSummaryTableElt* pElt = Column("Place of Marriage", true, true);
            if (pSpouse)
                pElt->SetColl(pFam->MarriagePlace(m_ePlace, true));
        }
        if (m_config.m_bColChildren)
        {
            CGedSummaryTableElt* pElt = Column("Children", true, false);
            if (pFam)
                for (CGedIndiRec const* pChild : pFam->Children())
                    pElt->m_html.AppendWithCommaSpacing(pChild->LinkHTML(0, 1, CCmnHtml(), CCmnHtml(),
                                                                         CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs()));
        }
        row.m_lSpans.append(span);
        m_fHeadings = false;
    }
    Store(row);
}

// Longest td of a cell around its content: "<td class='c-rt-s-std'>" and "</td> ".
int const s_nTdLength = 29;
int const s_nTrLength = 10;

void CRowBuilder::Store(CGedSummaryTableRow const& row)
{
    if (m_cache.m_vCells.isEmpty())
    {
        m_cache.m_vCells.reserve(m_nExpectedRows * row.m_lSpans.first().m_lElts.size());
        m_cache.m_vRowStart.reserve(m_nExpectedRows + 1);
    }
    m_cache.m_vRowStart.append(m_cache.m_vCells.size());
    m_cache.m_order.AddRow(row.m_lSpans.first());
    QString& strCells = m_cache.m_strCells;
    for (CGedSummaryCellSpan const& span : row.m_lSpans)
    {
        bool fSubRowStart = true;
        m_cache.m_nRowsLength += s_nTrLength;
        for (CGedSummaryTableElt const& elt : span.m_lElts)
        {
            CGedSummaryTableCache::SCell cell;
            cell.m_nStart = strCells.size();
            if (!elt.m_fRowNumber)
            {
                if (elt.m_fDate || !elt.m_html.IsEmpty())
                    strCells += elt.m_html.m_strHtml;
                else
                    strCells += CCmnHtml::FromIsolatedText(elt.m_strColl).m_strHtml;
            }
            cell.m_nLength = strCells.size() - cell.m_nStart;
            cell.m_nRowSpan = elt.m_nRowSpan;
            cell.m_nColumn = quint16(elt.m_nColumn);
            cell.m_fRowNumber = elt.m_fRowNumber;
            cell.m_fSubRowStart = fSubRowStart;
            fSubRowStart = false;
            m_cache.m_vCells.append(cell);
            m_cache.m_nRowsLength += s_nTdLength + cell.m_nLength;
            if (cell.m_nRowSpan > 1)
                m_cache.m_nRowsLength += 11 + QString::number(cell.m_nRowSpan).size();
        }
    }
}

CCmnHtml JumpItem(CCmnHtml const& content)
{
    return CCmnHtml::AddClass(QStringLiteral("c-rt-ji"), content);
}

// Room for the page frame and the document around the content.
int const s_nPageRoom = 1 << 16;

// Measures what a row writes, or writes it.
struct SRowLength
{
    int n = 0;
    void Add(QLatin1String str) { n += str.size(); }
    void Add(QChar const* p, int nLength)
    {
        Q_UNUSED(p);
        n += nLength;
    }
    void AddNumber(int nNumber) { n += DecimalLength(nNumber); }
    static int DecimalLength(int nNumber)
    {
        char sz[16];
        return std::snprintf(sz, sizeof sz, "%d", nNumber);
    }
};

struct SRowWriter
{
    QChar* p;
    void Add(QLatin1String str)
    {
        for (char c : str)
            *p++ = QLatin1Char(c);
    }
    void Add(QChar const* pFrom, int nLength) { p = std::copy(pFrom, pFrom + nLength, p); }
    void AddNumber(int nNumber)
    {
        char sz[16];
        int const nLength = std::snprintf(sz, sizeof sz, "%d", nNumber);
        Add(QLatin1String(sz, nLength));
    }
};

// Row nRow of the cache in place r of the order, each sub-row a tr element,
// the cells of the sorted column k in their own classes, alternating by
// position.
template <class TSink>
void WriteRow(TSink& sink, CGedSummaryTableCache const& cache, int nRow, int r, int k)
{
    static QLatin1String const s_aClasses[4] = {QLatin1String("c-rt-std'>"), QLatin1String("c-rt-alt'>"),
                                                QLatin1String("c-rt-s-std'>"), QLatin1String("c-rt-s-alt'>")};
    int const nPart = int(std::upper_bound(cache.m_vPartFirstRow.constBegin(), cache.m_vPartFirstRow.constEnd(), nRow)
                          - cache.m_vPartFirstRow.constBegin())
                      - 1;
    QChar const* pCells = cache.m_vstrParts.at(nPart).constData();
    CGedSummaryTableCache::SCell const* pAllCells = cache.m_vCells.constData();
    CGedSummaryTableCache::SCell const* pCell = pAllCells + cache.m_vRowStart.at(nRow);
    CGedSummaryTableCache::SCell const* const pEnd = pAllCells + cache.m_vRowStart.at(nRow + 1);
    for (; pCell != pEnd; ++pCell)
    {
        if (pCell->m_fSubRowStart)
        {
            if (pCell != pAllCells + cache.m_vRowStart.at(nRow))
                sink.Add(QLatin1String("</tr> "));
            sink.Add(QLatin1String("<tr>"));
        }
        sink.Add(QLatin1String("<td"));
        if (pCell->m_nRowSpan > 1)
        {
            sink.Add(QLatin1String(" rowspan='"));
            sink.AddNumber(pCell->m_nRowSpan);
            sink.Add(QLatin1String("'"));
        }
        sink.Add(QLatin1String(" class='"));
        sink.Add(s_aClasses[(pCell->m_nColumn == k ? 2 : 0) + (r % 2)]);
        if (pCell->m_fRowNumber)
        {
            sink.Add(QLatin1String("<span id='r"));
            sink.AddNumber(r);
            sink.Add(QLatin1String("'>"));
            sink.AddNumber(r + 1);
            sink.Add(QLatin1String("</span>"));
        }
        else
            sink.Add(pCells + pCell->m_nStart, pCell->m_nLength);
        sink.Add(QLatin1String("</td> "));
    }
    sink.Add(QLatin1String("</tr> "));
}

// Where each row of the order begins in the body rows, counted from the
// first, and after the last where they end: measured a slice of rows on
// each thread.
QVector<qint64> MeasureRows(CGedSummaryTableCache const& cache, QVector<int> const& rows, int k)
{
    int const nRows = rows.size();
    QVector<qint64> anStarts(nRows + 1);
    GedRunSlices(nRows, g_nGedRecordsPerSlice, [&](int nFirst, int nEnd) {
        for (int r = nFirst; r < nEnd; ++r)
        {
            SRowLength length;
            WriteRow(length, cache, rows.at(r), r, k);
            anStarts[r + 1] = length.n;
        }
    });
    for (int r = 0; r < nRows; ++r)
        anStarts[r + 1] += anStarts.at(r);
    return anStarts;
}

// The rows a page shows: all, or those that begin within the page's size.
int ShownRows(QVector<qint64> const& anStarts)
{
    return int(std::upper_bound(anStarts.constBegin(), anStarts.constEnd() - 1, qint64(CGed::s_nMaxPageChars))
               - anStarts.constBegin());
}

// The first nShown body rows of the order, measured in anStarts, appended
// to strOut: written in place, a slice of rows on each thread.
void WriteRows(QString& strOut, CGedSummaryTableCache const& cache, QVector<int> const& rows, int nShown,
               QVector<qint64> const& anStarts, int k)
{
    int const nOffset = strOut.size();
    strOut.resize(int(nOffset + anStarts.at(nShown)));
    QChar* pOut = strOut.data() + nOffset;
    GedRunSlices(nShown, g_nGedRecordsPerSlice, [&](int nFirst, int nEnd) {
        SRowWriter writer{pOut + anStarts.at(nFirst)};
        for (int r = nFirst; r < nEnd; ++r)
            WriteRow(writer, cache, rows.at(r), r, k);
    });
}

// Makes, for every individual and family of the file, the names, dates and
// links that rows read of their relatives; each record makes only its own,
// so this runs on several threads. Individuals go first: a family sorts its
// children by the birth dates they made. Rows then only read them, and are
// built side by side.
void MakeRelativesTexts(CGed const& ged, int ePlace)
{
    int const eForename = ged.m_miscStyles.m_nForenameCaseConversion;
    int const eSurname = ged.m_miscStyles.m_nSurnameCaseConversion;
    QList<CGedRec*> const& apRecs = ged.Records();
    GedRunSlices(apRecs.size(), g_nGedRecordsPerSlice, [&](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i)
        {
            CGedRec const* pRec = apRecs.at(i);
            if (!(pRec->Flags() & GEDREC_INDI))
                continue;
            auto const* pIndi = static_cast<CGedIndiRec const*>(pRec);
            pIndi->FamiliesAsSpouse();
            pIndi->SurnameCommaForename(eForename, eSurname);
            pIndi->SortKey();
            pIndi->Surname(eSurname);
            pIndi->Forename(eForename);
            pIndi->BirthDate(false);
            // What a child's link shows.
            pIndi->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN);
        }
    });
    GedRunSlices(apRecs.size(), g_nGedRecordsPerSlice, [&](int nFirst, int nEnd) {
        for (int i = nFirst; i < nEnd; ++i)
        {
            CGedRec const* pRec = apRecs.at(i);
            if (!(pRec->Flags() & GEDREC_FAM))
                continue;
            auto const* pFam = static_cast<CGedFamRec const*>(pRec);
            pFam->Husband();
            pFam->Wife();
            pFam->Children();
            pFam->MarriageDate(true);
            pFam->MarriagePlace(ePlace, true);
        }
    });
}

// The rows of the individuals (the tagged ones only, when asked) into the
// cache, in list order. A large list is built a slice at a time on several
// threads, each slice into a cache part of its own; the parts are joined in
// order. A web export numbers the pages links lead to in the order they are
// made, so there the rows are made one after another.
void BuildRows(CGed const& ged, CGedSummaryTableConfig const& config, ERecordFilterCondition eCondition,
               QList<CGedIndiRec*> const& lIndis, bool fTaggedOnly, CGedSummaryTableCache& cache)
{
    int const nIndis = lIndis.size();
    int const nSlice = ged.m_fExporting ? std::max(nIndis, 1) : g_nGedRecordsPerSlice;
    int const nParts = (nIndis + nSlice - 1) / nSlice;
    if (nParts > 1)
    {
        MakeRelativesTexts(ged, ged.m_miscStyles.m_nPlaceNameCaseConversion);
        // Thumbnails ask for the gallery: it is made here, before threads
        // read it.
        if (config.m_bColThumbnails)
            GedFormatDoc::DocumentGallery(ged);
    }
    std::vector<CGedSummaryTableCache> parts(static_cast<size_t>(nParts));
    GedRunSlices(nIndis, nSlice, [&](int nFirst, int nEnd) {
        CGedSummaryTableCache& part = parts[size_t(nFirst / nSlice)];
        CRowBuilder builder(ged, config, eCondition, part, fTaggedOnly ? 0 : nEnd - nFirst);
        for (int i = nFirst; i < nEnd; ++i)
            if (!fTaggedOnly || lIndis.at(i)->IsTagged())
                builder.AddRow(lIndis.at(i));
    });
    // Where each part's rows and cells begin; then the parts copied into
    // place side by side.
    QVector<int> anRowBase(nParts + 1, 0);
    QVector<int> anCellBase(nParts + 1, 0);
    std::vector<CGedSummaryTableOrder*> orders;
    for (int p = 0; p < nParts; ++p)
    {
        CGedSummaryTableCache& part = parts[size_t(p)];
        anRowBase[p + 1] = anRowBase.at(p) + part.m_vRowStart.size();
        anCellBase[p + 1] = anCellBase.at(p) + part.m_vCells.size();
        orders.push_back(&part.m_order);
        if (part.m_vRowStart.isEmpty())
            continue;
        if (cache.m_vPartFirstRow.isEmpty())
        {
            cache.m_lHeadings = part.m_lHeadings;
            cache.m_setUnsorted = part.m_setUnsorted;
            cache.m_nFirstSpouseColumn = part.m_nFirstSpouseColumn;
        }
        cache.m_nTagged += part.m_nTagged;
        cache.m_nRowsLength += part.m_nRowsLength;
        cache.m_vPartFirstRow.append(anRowBase.at(p));
        cache.m_vstrParts.append(std::move(part.m_strCells));
    }
    cache.m_vRowStart.resize(anRowBase.at(nParts) + 1);
    cache.m_vCells.resize(anCellBase.at(nParts));
    cache.m_vRowStart[anRowBase.at(nParts)] = anCellBase.at(nParts);
    int* pRowStarts = cache.m_vRowStart.data();
    CGedSummaryTableCache::SCell* pCells = cache.m_vCells.data();
    GedRunSlices(nParts, 1, [&](int p, int) {
        CGedSummaryTableCache& part = parts[size_t(p)];
        std::copy(part.m_vCells.constBegin(), part.m_vCells.constEnd(), pCells + anCellBase.at(p));
        int* pStart = pRowStarts + anRowBase.at(p);
        for (int nStart : qAsConst(part.m_vRowStart))
            *pStart++ = anCellBase.at(p) + nStart;
        part.m_vCells = QVector<CGedSummaryTableCache::SCell>();
        part.m_vRowStart = QVector<int>();
    });
    cache.m_order.AddRows(orders);
}

CCmnHtml Framed(CGed const& ged, CMainMenuItem const& item, CCmnHtml&& content)
{
    return ged.PageFrameHTML(CCmnHtml::FromText(item.m_strTitle), CCmnHtml(), CCmnHtml(), std::move(content));
}
}

void GedDeleteSummaryTableCache(CGedSummaryTableCache* pCache)
{
    delete pCache;
}

CCmnHtml GedIndiSummaryPageHTML(CGed const& ged, CMainMenuItem const& item, QList<CGedIndiRec*> const* plIndis,
                                CGedSummaryTableCache*& pCache)
{
    CClassicWebPageQueryArgs const args(ged.m_listPageArgs);
    ERecordFilterCondition eCondition = RECORDFILTER_ALL;
    if (!GedRecordFilterConditionFromKeyword(item.m_strID.mid(12), &eCondition) || !plIndis)
        return Framed(ged, item, H_p(CCmnHtml::FromText(QStringLiteral("*** invalid filter %1 ***").arg(item.m_strID))));

    CGedSummaryTableConfig const& config = item.m_summaryTableConfig;
    bool const fTaggedOnly = IntArg(args, s_strTaggedOnly) != 0;
    if (plIndis->size() > CGed::s_nMaxTableRows)
    {
        int const nRows = fTaggedOnly ? int(std::count_if(plIndis->constBegin(), plIndis->constEnd(),
                                                          [](CGedIndiRec const* pIndi) { return pIndi->IsTagged(); }))
                                      : plIndis->size();
        if (nRows > CGed::s_nMaxTableRows)
            return Framed(ged, item, CGed::PageStopsHereHTML("table", 0, nRows, "individuals"));
    }
    if (!pCache || pCache->m_strItemID != item.m_strID || !SameConfig(pCache->m_config, config)
        || pCache->m_fTaggedOnly != fTaggedOnly || pCache->m_mapTagged != ged.m_mapTagged
        || pCache->m_lIndis != *plIndis)
    {
        QString strPage;
        if (pCache)
            strPage.swap(pCache->m_strPage);
        delete pCache;
        pCache = new CGedSummaryTableCache;
        pCache->m_strPage.swap(strPage);
        pCache->m_strItemID = item.m_strID;
        pCache->m_config = config;
        pCache->m_fTaggedOnly = fTaggedOnly;
        pCache->m_mapTagged = ged.m_mapTagged;
        pCache->m_lIndis = *plIndis;
        BuildRows(ged, config, eCondition, *plIndis, fTaggedOnly, *pCache);
    }
    CGedSummaryTableCache const& cache = *pCache;
    int const nRows = cache.m_vRowStart.size() - 1;

    if (nRows == 0)
    {
        CCmnHtml content;
        if (fTaggedOnly)
        {
            CClassicWebPageQueryArgs allArgs(args);
            allArgs.RemoveAll(s_strTaggedOnly);
            content += H_p(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rt-jp")),
                           H_nbsp(1) + CCmnHtml::FromChar(' ')
                               + JumpItem(ged.H_a(ged.m_strPageKey, allArgs, CCmnHtml::FromText("All Records"))));
            content += H_p(CCmnHtml::FromText("No tagged records found"));
        }
        else
            content += H_p(CCmnHtml::FromText(ged.m_pUIConfig ? ged.m_pUIConfig->m_strNoneFoundText
                                                              : QStringLiteral("None found")));
        return Framed(ged, item, std::move(content));
    }

    // The sort: the requested column, then the name columns as tie-breaks.
    int const nColumns = cache.m_lHeadings.size();
    int const nRequested = IntArg(args, QStringLiteral("col")) + 1 > 0 ? IntArg(args, QStringLiteral("col")) + 1 : 1;
    bool const fReversed = config.m_bHasReverseOrderSorting && IntArg(args, QStringLiteral("rev")) != 0;
    int const k = std::min(nRequested, nColumns - 1);
    int const N = config.m_bColID ? 2 : 1;
    int const F = N + 1;
    bool const fSplit = config.m_bHasSplitNames;
    QList<int> sortColumns{nRequested};
    if (k == N)
    {
        if (fSplit)
            sortColumns.append(F);
    }
    else
    {
        if (k == cache.m_nFirstSpouseColumn && fSplit)
            sortColumns.append(cache.m_nFirstSpouseColumn + 1);
        sortColumns.append(N);
        if (fSplit)
            sortColumns.append(F);
    }
    QVector<int> const rows = pCache->m_order.SortedRows(sortColumns, fReversed);
    CGedSummaryTableOrder const& order = cache.m_order;
    QVector<qint64> const anRowStarts = MeasureRows(cache, rows, k);
    int const nShown = ShownRows(anRowStarts);

    // Jump panel.
    CCmnHtml panel;
    if (cache.m_setUnsorted.contains(k) || order.IsDate(rows.first(), k))
        panel += H_nbsp(1);
    else
    {
        int anRowOfLetter[26];
        std::fill(anRowOfLetter, anRowOfLetter + 26, -1);
        for (int r = nShown - 1; r >= 0; --r)
        {
            ushort const c = order.Initial(rows.at(r), k).unicode();
            if (c >= 'A' && c <= 'Z')
                anRowOfLetter[c - 'A'] = r;
        }
        for (int i = 0; i < 26; ++i)
        {
            CCmnHtml const letter = CCmnHtml::FromChar(char('A' + i));
            if (i > 0)
                panel += CCmnHtml::FromChar(' ');
            if (anRowOfLetter[i] < 0)
                panel += JumpItem(CCmnHtml::AddDisabledTextColor(letter));
            else
            {
                CClassicWebPageQueryArgs jump(args);
                jump.SetFrag(QLatin1Char('r') + QString::number(anRowOfLetter[i]));
                panel += JumpItem(ged.H_a(ged.m_strPageKey, jump, letter));
            }
        }
    }
    if (fTaggedOnly)
    {
        CClassicWebPageQueryArgs allArgs(args);
        allArgs.RemoveAll(s_strTaggedOnly);
        panel += CCmnHtml::FromChar(' ') + JumpItem(ged.H_a(ged.m_strPageKey, allArgs, CCmnHtml::FromText("All")));
    }
    else if (cache.m_nTagged > 0)
    {
        CClassicWebPageQueryArgs taggedArgs(args);
        taggedArgs.Add(s_strTaggedOnly, QStringLiteral("1"));
        panel += CCmnHtml::FromChar(' ') + JumpItem(ged.H_a(ged.m_strPageKey, taggedArgs, CCmnHtml::FromText("Tagged Only")));
    }

    // Headings: a click sorts by the column, a second click on the sorted
    // column reverses it, a third goes back to the first column ascending.
    CClassicWebPageQueryArgs baseArgs(args);
    baseArgs.RemoveAll(QStringLiteral("rev"));
    baseArgs.RemoveAll(QStringLiteral("col"));
    CCmnHtml headings;
    for (int c = 0; c < nColumns; ++c)
    {
        CCmnHtml heading = CCmnHtml::FromText(cache.m_lHeadings.at(c));
        if (!cache.m_setUnsorted.contains(c))
        {
            CClassicWebPageQueryArgs linkArgs(baseArgs);
            if (c != k)
            {
                if (c >= 2)
                    linkArgs.Set(QStringLiteral("col"), QString::number(c - 1));
                heading = ged.H_a(ged.m_strPageKey, linkArgs, heading);
            }
            else if (config.m_bHasReverseOrderSorting)
            {
                if (!fReversed)
                {
                    linkArgs.Set(QStringLiteral("rev"), QStringLiteral("1"));
                    if (k >= 2)
                        linkArgs.Set(QStringLiteral("col"), QString::number(k - 1));
                    heading = ged.H_a(ged.m_strPageKey, linkArgs,
                                      heading + CCmnHtml::FromChar(' ') + ged.H_get_small_arrow_down_html());
                }
                else
                    heading = ged.H_a(ged.m_strPageKey, linkArgs,
                                      heading + CCmnHtml::FromChar(' ') + ged.H_get_small_arrow_up_html());
            }
        }
        headings += H_th(CCmnHtmlTagAttrs(QStringLiteral("class"), c == k ? QStringLiteral("c-rt-s-std")
                                                                           : QStringLiteral("c-rt-std")),
                         heading);
    }

    // The content goes into the storage of the last page when the caller
    // has let go of it, with room for the frame and the document around it.
    QString const strDiv = QStringLiteral("div");
    QString const strTable = QStringLiteral("table");
    qint64 const nNumberLength = 20 + 2 * QString::number(rows.size()).size();
    qint64 const nRowsLength = nShown < rows.size() ? anRowStarts.at(nShown)
                                                    : cache.m_nRowsLength + nNumberLength * rows.size();
    qint64 const nReserve = nRowsLength + panel.m_strHtml.size() + headings.m_strHtml.size() + s_nPageRoom;
    CCmnHtml content;
    if (nReserve + s_nPageRoom < std::numeric_limits<int>::max())
    {
        if (pCache->m_strPage.isDetached() && pCache->m_strPage.capacity() >= nReserve)
        {
            content.m_strHtml.swap(pCache->m_strPage);
            content.m_strHtml.resize(0);
        }
        else
            content.m_strHtml.reserve(int(nReserve + s_nPageRoom)); // the next order may need a little more
        pCache->m_strPage = QString();
    }
    content += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-rt-div")), strDiv);
    content += H_p(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rt-jp")), panel);
    content += H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-rt-main")), strTable);
    content += H_tr(headings);
    WriteRows(content.m_strHtml, cache, rows, nShown, anRowStarts, k);
    content += H_EndTag(strTable);
    content.m_strHtml += QLatin1Char(' ');
    if (nShown < rows.size())
        content += CGed::PageStopsHereHTML("table", nShown, rows.size(), "individuals");
    content += H_EndTag(strDiv);
    content.m_strHtml += QLatin1Char(' ');
    return Framed(ged, item, std::move(content));
}

void GedKeepSummaryTablePage(CGedSummaryTableCache* pCache, QString const& strPage)
{
    if (pCache)
        pCache->m_strPage = strPage;
}
