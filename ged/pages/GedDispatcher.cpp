// The page dispatcher: the generator of a page key, and the html element
// around its body with the window title, the style sheet and the inserts of
// a web export.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedDateIndexPage.h"
#include "ged/pages/GedIndiSummaryPage.h"
#include "ged/pages/GedStringIndexPage.h"
#include "ged/pages/Index.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/ReportStackElt.h"

namespace
{
QString const s_strUnknownPage = QStringLiteral("*** INTERNAL ERROR: unknown page '%1' ***");
QString const s_strUnknownRecord = QStringLiteral(
    "An unknown record with ID '%1' was referenced from within the GEDCOM file. This almost certainly is an error "
    "within the GEDCOM file.");
}

CMainMenuItem const* CGed::MainMenuItemByID(QString const& strID) const
{
    for (CCmnStackElt const* pElt : m_mainMenuItems.m_listElts)
    {
        CMainMenuItem const& item = static_cast<CMainMenuItemStackElt const*>(pElt)->m_settings;
        if (item.m_strID == strID)
            return &item;
    }
    return nullptr;
}

CReport const* CGed::ReportAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= m_reports.Count())
        return nullptr;
    return &static_cast<CReportStackElt const*>(m_reports.At(nIndex))->m_settings;
}

CCmnHtml CGed::MainMenuItemPageHTML(CMainMenuItem const& item, QString& strPageTitle)
{
    QString const& strID = item.m_strID;
    if (CMainMenuItem::IsStringIndexID(strID))
    {
        TIndex<QString>* pIndex = StringIndex(item);
        if (!pIndex || !pIndex->m_pNav)
            return CCmnHtml();
        strPageTitle = pIndex->m_strTitle;
        return GedStringIndexPageHTML(*pIndex->m_pNav, *this);
    }
    if (CMainMenuItem::IsDateIndexID(strID))
    {
        TIndex<CCmnDate>* pIndex = DateIndex(item);
        if (!pIndex || !pIndex->m_pNav)
            return CCmnHtml();
        strPageTitle = pIndex->m_strTitle;
        return GedDateIndexPageHTML(*pIndex->m_pNav, *this);
    }
    if (CMainMenuItem::IsIndiSummaryID(strID))
    {
        strPageTitle = item.m_strTitle;
        return IndiSummaryPageHTML(item);
    }
    typedef CCmnHtml (CGed::*PFNListPage)(QString const&);
    static struct
    {
        char const* pszID;
        PFNListPage pfn;
    } const s_aListPages[] = {
        {"ALLNOTESTRUCTURES", &CGed::AllNotesPageHTML},
        {"ALLSOURCECITATIONS", &CGed::AllCitationsPageHTML},
        {"ALLMULTIMEDIALINKS", &CGed::AllMultimediaPageHTML},
        {"GEDCOMINDEX", &CGed::GedcomIndexPageHTML},
        {"GALLERY", &CGed::GalleryPageHTML},
    };
    for (auto const& page : s_aListPages)
    {
        if (strID == QLatin1String(page.pszID))
        {
            strPageTitle = item.m_strTitle;
            return (this->*page.pfn)(item.m_strTitle);
        }
    }
    return CCmnHtml();
}

CCmnHtml CGed::DocumentStartHTML(QString const& strPageTitle)
{
    QString strWindowTitle = Title();
    if (!strPageTitle.isEmpty())
        strWindowTitle += QStringLiteral(" - ") + strPageTitle;
    CCmnHtml head = H_title(CCmnHtml::FromText(strWindowTitle));
    if (!m_fExporting)
        head += H_style(CCmnHtml::FromHtml(CSSText()));
    else
    {
        CCmnHtmlTagAttrs attrs(QStringLiteral("rel"), QStringLiteral("stylesheet"));
        attrs.Add(QStringLiteral("type"), QStringLiteral("text/css"))
            .Add(QStringLiteral("media"), QStringLiteral("all"))
            .Add(QStringLiteral("href"), PageKeyToExportFileName(QStringLiteral("CSS")));
        head += H_link(attrs);
    }
    head += H_style(CCmnHtml::FromHtml(FooterCSSText()));

    CCmnHtmlTagAttrs bodyAttrs;
    if (m_fExporting)
    {
        // The user's own attributes and inserts stand in the page unchanged.
        if (!m_exportWebOptions.m_strBodyAttributes.isEmpty())
            bodyAttrs.Add(QStringLiteral("!"), m_exportWebOptions.m_strBodyAttributes);
        if (!m_strExportHeadInsert.isEmpty())
            head += CCmnHtml::FromHtml(m_strExportHeadInsert);
    }
    CCmnHtml start = H_StartTag(QStringLiteral("html"));
    start += H_head(head);
    start += H_StartTag(bodyAttrs, QStringLiteral("body"));
    return start;
}

CCmnHtml CGed::CurrentPageHTML()
{
    CClassicWebPageQueryArgs const args(m_listPageArgs);
    QString const strKey = m_strPageKey;
    CCmnHtml body;
    QString strPageTitle;
    QString strError;

    if (strKey == QLatin1String("index"))
        body = HomePageHTML();
    else if (strKey == QLatin1String("REC"))
    {
        QString const strID = args.Value(QStringLiteral("id"));
        if (CGedRec const* pRec = FindRec(strID, EGedRecFlags()))
        {
            body = pRec->PageHTML();
            strPageTitle = pRec->DisplayText(GEDRECTEXT_NAMEWITHLIFESPAN);
        }
        else
            strError = s_strUnknownRecord.arg(strID);
    }
    else if (strKey == QLatin1String("REPORT"))
    {
        // A missing or unreadable number reads as the first report.
        int const nReport = args.Value(QStringLiteral("report")).toInt();
        if (CReport const* pReport = ReportAt(nReport))
        {
            auto const* pSubject = static_cast<CGedIndiRec const*>(FindRec(pReport->m_strID, GEDREC_INDI));
            body = CCmnHtml::FromHtml(ReportPageHTML(*pReport, pSubject));
            strPageTitle = pReport->m_strTitle;
        }
    }
    else if (strKey == QLatin1String("GEDCOMTEXT"))
    {
        strPageTitle = m_pUIConfig->m_strGEDCOMFileTextTitle;
        body = GedcomTextPageHTML(strPageTitle);
    }
    else if (strKey == QLatin1String("GEDCOMHEADER"))
    {
        // A document without a header shows an empty page.
        if (m_pHeadRec)
        {
            body = m_pHeadRec->PageHTML();
            strPageTitle = m_pHeadRec->DisplayText(GEDRECTEXT_NAME);
        }
    }
    else if (strKey == QLatin1String("GALLERYITEM"))
    {
        body = GalleryItemPageHTML(QString());
        strPageTitle = m_pUIConfig->m_strGalleryText;
    }
    else if (CMainMenuItem const* pItem = MainMenuItemByID(strKey))
    {
        // A whole-file list shown the first time lends its storage to the
        // page, which is kept in its stead below. An export's inserts stay
        // out of it.
        m_fPageMayTakeList = !m_fExporting;
        m_nPageStartChars = 0;
        body = MainMenuItemPageHTML(*pItem, strPageTitle);
        m_fPageMayTakeList = false;
    }
    else
        strError = s_strUnknownPage.arg(strKey);

    if (!strError.isEmpty())
        body += H_p(CCmnHtml::FromText(strError));

    if (m_fExporting)
    {
        // The user's own inserts stand in the page unchanged.
        if (!m_strExportBodyStartInsert.isEmpty())
        {
            CCmnHtml start = CCmnHtml::FromHtml(m_strExportBodyStartInsert);
            if (!body.IsEmpty())
                start += CCmnHtml::FromChar(' ') + body;
            body = start;
        }
        if (!m_strExportBodyEndInsert.isEmpty())
            body += CCmnHtml::FromChar(' ') + CCmnHtml::FromHtml(m_strExportBodyEndInsert);
    }
    // Written around the body in its own storage: the body of a large table
    // runs to many megabytes, and copying it costs more than moving it. A
    // whole-file list shown the first time starts with the document's start.
    CCmnHtml page;
    int nBodyFrom = m_nPageStartChars;
    if (m_nPageStartChars > 0)
    {
        m_nPageStartChars = 0;
        page = std::move(body);
    }
    else
    {
        CCmnHtml const start = DocumentStartHTML(strPageTitle);
        nBodyFrom = start.m_strHtml.size();
        int const nLength = start.m_strHtml.size() + body.m_strHtml.size() + 16;
        if (body.m_strHtml.isDetached() && body.m_strHtml.capacity() >= nLength)
        {
            page = std::move(body);
            page.m_strHtml.insert(0, start.m_strHtml);
        }
        else
        {
            page.m_strHtml.reserve(nLength);
            page += start;
            page += body;
        }
    }
    // A list cut short here is made again when next asked for.
    bool const fCut = CutPageOfManyDirectionChanges(page.m_strHtml, nBodyFrom);
    page += H_EndTag(QStringLiteral("body"));
    page.m_strHtml += QLatin1Char(' ');
    page += H_EndTag(QStringLiteral("html"));
    page.m_strHtml += QLatin1Char(' ');
    // The record table writes its next order into this page's storage.
    GedKeepSummaryTablePage(m_pSummaryTableCache,
                            CMainMenuItem::IsIndiSummaryID(strKey) ? page.m_strHtml : QString());
    KeepListPage(fCut ? QString() : page.m_strHtml);
    return page;
}
