// Pages of the file as a whole: all notes, citations and multimedia links,
// the gallery and one picture of it, the raw GEDCOM text, the record table
// of a main-menu item; and the reset of everything the pages derive.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedRawTextOptions.h"
#include "ged/export/GedWrittenNodes.h"
#include "ged/format/Gallery.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedIndiSummaryPage.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedNodeGedcomText.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/settings/MainMenuItem.h"

#include <memory>

namespace
{
CCmnHtmlTagAttrs IdAttrs(char const* pszId)
{
    return CCmnHtmlTagAttrs(QStringLiteral("id"), QString::fromLatin1(pszId));
}

// Elements that have no end tag.
bool IsVoidElement(QStringRef const& name)
{
    static char const* const s_apszVoid[] = {"area", "base", "br",   "col",   "embed",  "hr",    "img",
                                             "input", "link", "meta", "param", "source", "track", "wbr"};
    for (char const* pszVoid : s_apszVoid)
        if (name.compare(QLatin1String(pszVoid), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// One piece of HTML that a cut keeps whole: a tag, a comment, an entity or
// a character (a surrogate pair is one).
struct SHtmlToken
{
    int nEnd = 0;
    bool fText = false;
    bool fEndTag = false;
    QStringRef name; // of a start or end tag; empty for anything else

    SHtmlToken(QString const& str, int i)
    {
        int const n = str.size();
        QChar const c = str.at(i);
        nEnd = i + 1;
        if (c == QLatin1Char('<') && str.midRef(i, 4) == QLatin1String("<!--"))
        {
            int const nClose = str.indexOf(QLatin1String("-->"), i + 4);
            nEnd = nClose < 0 ? n : nClose + 3;
        }
        else if (c == QLatin1Char('<') && i + 1 < n
                 && (str.at(i + 1).isLetter() || str.at(i + 1) == QLatin1Char('/') || str.at(i + 1) == QLatin1Char('!')))
        {
            // Attribute values may hold '>' only when written raw.
            QChar quote;
            int j = i + 1;
            for (; j < n && (!quote.isNull() || str.at(j) != QLatin1Char('>')); ++j)
                if (str.at(j) == quote)
                    quote = QChar();
                else if (quote.isNull() && (str.at(j) == QLatin1Char('\'') || str.at(j) == QLatin1Char('"')))
                    quote = str.at(j);
            nEnd = j < n ? j + 1 : n;
            fEndTag = str.at(i + 1) == QLatin1Char('/');
            int const nName = fEndTag ? i + 2 : i + 1;
            int k = nName;
            while (k < nEnd && str.at(k).isLetterOrNumber())
                ++k;
            bool const fSelfClosing = nEnd - i >= 2 && str.at(nEnd - 2) == QLatin1Char('/');
            if (k > nName && !fSelfClosing)
                name = str.midRef(nName, k - nName);
            if (!fEndTag && IsVoidElement(name))
                name = QStringRef();
        }
        else if (c == QLatin1Char('&'))
        {
            fText = true;
            int j = i + 1;
            while (j < n && j - i < 32 && (str.at(j).isLetterOrNumber() || str.at(j) == QLatin1Char('#')))
                ++j;
            if (j < n && str.at(j) == QLatin1Char(';'))
                nEnd = j + 1;
        }
        else
        {
            fText = true;
            if (c.isHighSurrogate() && nEnd < n && str.at(nEnd).isLowSurrogate())
                ++nEnd;
        }
    }
};
}

// About 3 GB of memory once shown (measured: 41 to 47 bytes a character
// for tables of 50,000 to 200,000 rows); with the document of a file of
// 200,000 people (92 MB) the program then peaks near 5 GB.
int CGed::s_nMaxPageChars = 64 * 1024 * 1024;
// Rows take some 1.7 KB each while the table is built: 1.7 GB at most.
int CGed::s_nMaxTableRows = 1000000;

// Pages hold items of some kilobytes: the one that takes a page past its
// size is shown whole unless it is longer than this.
int CGed::s_nMaxPageOverrun = 1024 * 1024;

CCmnHtml CGed::PageStopsHereHTML(char const* pszPage, int nShown, int nAll, char const* pszItems, bool fPartShown)
{
    if (nShown == 0 && !fPartShown)
        return H_p(CCmnHtml::FromText(QStringLiteral("The %1 of %2 %3 is too large to show.")
                                          .arg(QLatin1String(pszPage))
                                          .arg(nAll)
                                          .arg(QLatin1String(pszItems))));
    return H_p(CCmnHtml::FromText(QStringLiteral("The %1 stops here, after %2 of its %3 %4: it is too large to show in full.")
                                      .arg(QLatin1String(pszPage))
                                      .arg(nShown)
                                      .arg(nAll)
                                      .arg(QLatin1String(pszItems))));
}

int CGed::CutPageHTML(QString& strHtml, int nFrom, qint64 nEnd, int* pnAllText)
{
    QVector<QStringRef> open;
    int nText = 0;
    int i = nFrom;
    for (; i < strHtml.size(); ++i)
    {
        SHtmlToken const token(strHtml, i);
        if (token.nEnd > nEnd)
            break;
        nText += token.fText ? 1 : 0;
        if (token.fEndTag)
        {
            // An end tag closes what is open inside its element too.
            for (int k = open.size() - 1; k >= 0; --k)
                if (open.at(k).compare(token.name, Qt::CaseInsensitive) == 0)
                {
                    open.resize(k);
                    break;
                }
        }
        else if (!token.name.isEmpty())
            open.append(token.name);
        i = token.nEnd - 1;
    }
    if (pnAllText)
    {
        *pnAllText = nText;
        for (int j = i; j < strHtml.size();)
        {
            SHtmlToken const token(strHtml, j);
            *pnAllText += token.fText ? 1 : 0;
            j = token.nEnd;
        }
    }
    if (i < strHtml.size())
    {
        QString strClose;
        for (int k = open.size() - 1; k >= 0; --k)
            strClose += QLatin1String("</") + open.at(k) + QLatin1Char('>');
        strHtml.truncate(i);
        strHtml += strClose;
    }
    return nText;
}

qint64 CGed::MaxPageEnd()
{
    return qint64(s_nMaxPageChars) + s_nMaxPageOverrun;
}

// Right-to-left letters stand in runs apart from the letters and digits
// around them.
static bool IsRightToLeft(QChar ch)
{
    if (ch.unicode() < 0x0590 || ch.isSurrogate())
        return false;
    QChar::Direction const eDir = ch.direction();
    return eDir == QChar::DirR || eDir == QChar::DirAL;
}

static bool IsLeftToRightOrDigit(QChar ch)
{
    ushort const u = ch.unicode();
    if (u < 0x80)
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    QChar::Direction const eDir = ch.direction();
    return !ch.isSurrogate() && (eDir == QChar::DirL || eDir == QChar::DirEN || eDir == QChar::DirAN);
}

int CGed::s_nDirectionChangeChars = 2;

bool CGed::CutPageOfManyDirectionChanges(QString& strHtml, int nFrom)
{
    qint64 const nEnd = MaxPageEnd();
    // A page of a third of that cannot come past it, even changing
    // direction at every character.
    if (s_nDirectionChangeChars <= 0 || qint64(strHtml.size() - nFrom) * (1 + s_nDirectionChangeChars) <= nEnd)
        return false;
    int const n = strHtml.size();
    // Most large pages have no right-to-left letter at all.
    QChar const* const pch = strHtml.constData();
    int iFirst = nFrom;
    while (iFirst < n && pch[iFirst].unicode() < 0x0590)
        ++iFirst;
    if (iFirst == n)
        return false;
    qint64 nChanges = 0;
    int nLast = 0; // 1 right to left, -1 left to right or a digit
    int i = nFrom;
    for (; i < n; ++i)
    {
        QChar const ch = strHtml.at(i);
        if (ch == QLatin1Char('<') || ch == QLatin1Char('&'))
        {
            i = SHtmlToken(strHtml, i).nEnd - 1;
            continue;
        }
        int const nDir = IsRightToLeft(ch) ? 1 : IsLeftToRightOrDigit(ch) ? -1 : 0;
        if (nDir == 0)
            continue;
        if (nLast != 0 && nDir != nLast && i - nFrom + ++nChanges * s_nDirectionChangeChars > nEnd)
            break;
        nLast = nDir;
    }
    if (i >= n)
        return false;
    StopPageAt(strHtml, nFrom, i);
    return true;
}

void CGed::StopPageAt(QString& strHtml, int nFrom, qint64 nEnd)
{
    int nAll = 0;
    int const nShown = CutPageHTML(strHtml, nFrom, nEnd, &nAll);
    strHtml += PageStopsHereHTML("page", nShown, nAll, "characters").m_strHtml;
}

bool CGed::CutItemPastPageEnd(QString& strHtml, int nStart, bool* pfPartShown)
{
    qint64 const nEnd = MaxPageEnd();
    if (strHtml.size() <= nEnd)
        return false;
    *pfPartShown = CutPageHTML(strHtml, nStart, nEnd) > 0;
    return true;
}

CCmnHtml CGed::FramedPageHTML(QString const& strHeading, CCmnHtml const& content) const
{
    return PageFrameHTML(CCmnHtml::FromText(strHeading), CCmnHtml(), CCmnHtml(), content);
}

CCmnHtml CGed::GalleryPageHTML(QString const& strHeading)
{
    return FramedPageHTML(strHeading, H_div(IdAttrs("i-gallery"), Gallery()->TableHTML(*this)));
}

CCmnHtml CGed::GalleryItemPageHTML(QString const& strHeading)
{
    QString const strItem = CClassicWebPageQueryArgs(m_listPageArgs).Value(QStringLiteral("galleryitem"));
    int const n = strItem.toInt();
    CGallery const* pGallery = Gallery();
    CCmnHtml content;
    // Pictures are numbered from 1.
    if (n >= 1 && n <= pGallery->size())
        content = H_div(IdAttrs("i-galitem"), pGallery->ItemAt(n - 1)->FullImageHTML(*this));
    else
        content = CCmnHtml::FromText(QStringLiteral("Internal error, invalid gallery item '%1'").arg(strItem));
    return FramedPageHTML(strHeading, content);
}

CCmnHtml CGed::GedcomTextPageHTML(QString const& strHeading)
{
    CCmnHtml content = H_p(CCmnHtml::FromText(
        "Here is the GEDCOM file text with any input character set conversions already applied."));
    CGedRawTextOptions const options(true, true, 0);
    // An exported site shows only what the export keeps.
    std::unique_ptr<CGedNode> const pWritten(m_fExporting ? GedNewWrittenNodeTree(*this, nullptr) : nullptr);
    CGedNode const* pRoot = m_fExporting ? pWritten.get() : m_pRootNode;
    if (pRoot) {
        int nShown = 0;
        bool fPartShown = false;
        content += H_pre(GedNodeGedcomTextHTML(pRoot, this, &options, -1, &nShown, &fPartShown));
        if (nShown < pRoot->m_apChildren.size())
            content += PageStopsHereHTML("text", nShown, pRoot->m_apChildren.size(), "records", fPartShown);
    }
    return FramedPageHTML(strHeading, H_div(IdAttrs("i-rawgedcom"), content));
}

CCmnHtml CGed::IndiSummaryPageHTML(CMainMenuItem const& item)
{
    ERecordFilterCondition eCondition = RECORDFILTER_ALL;
    QList<CGedIndiRec*> const* plIndis = nullptr;
    if (GedRecordFilterConditionFromKeyword(item.m_strID.mid(12), &eCondition))
        plIndis = FilteredIndiRecs(eCondition);
    return GedIndiSummaryPageHTML(*this, item, plIndis, m_pSummaryTableCache);
}

void CGed::ResetCaches()
{
    if (m_pHeadRec)
        m_pHeadRec->ResetCaches();
    for (CGedRec* pRec : m_apRecs)
        pRec->ResetCaches();
    DeletePageCaches();
    ResetWholeFileCaches();
}
