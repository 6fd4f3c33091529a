// The home page: the reports chosen for the menu and every enabled
// main-menu item, each with a count of what its page holds; items whose page
// would show nothing are greyed and not linked.

#include "ged/doc/Ged.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"
#include "ged/pages/GedIndexBuild.h"
#include "ged/pages/Index.h"
#include "ged/records/GedIndiRec.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/Report.h"

namespace
{
// Each home-page item is one row, built with the same second argument, 2, as the empty results
// elsewhere in this file.
CCmnHtmlSpans OneRow(CCmnHtml const& row)
{
    return CCmnHtmlSpans(QList<CCmnHtml>{row}, 2);
}

// The class c-hpi is shared with GreyedRow's title, so linked and greyed titles are styled alike.
CCmnHtml LinkedTitle(CGed const& ged, QString const& strKey, CClassicWebPageQueryArgs const& args,
                     QString const& strTitle)
{
    return CCmnHtml::AddClass(QStringLiteral("c-hpi"), ged.H_a(strKey, args, CCmnHtml::FromText(strTitle)));
}

CCmnHtml Detail(QString const& strDetail)
{
    return CCmnHtml::AddClass(QStringLiteral("c-hpid"), CCmnHtml::FromText(strDetail));
}

// Links to strKey with no query arguments, followed by the detail text.
CCmnHtmlSpans LinkedRow(CGed const& ged, QString const& strKey, QString const& strTitle, QString const& strDetail)
{
    return OneRow(CCmnHtmlSpans::MkSpan2(CCmnHtmlTagAttrs(),
                                         LinkedTitle(ged, strKey, CClassicWebPageQueryArgs(), strTitle),
                                         Detail(strDetail)));
}

// Neither part is linked. Both the title and m_strNoneFoundText are shown in the disabled text
// colour.
CCmnHtmlSpans GreyedRow(CGed const& ged, QString const& strTitle)
{
    CCmnHtml const title =
        CCmnHtml::AddDisabledTextColor(CCmnHtml::AddClass(QStringLiteral("c-hpi"), CCmnHtml::FromText(strTitle)));
    CCmnHtml const detail = CCmnHtml::AddDisabledTextColor(Detail(ged.m_pUIConfig->m_strNoneFoundText));
    return OneRow(CCmnHtmlSpans::MkSpan2(CCmnHtmlTagAttrs(), title, detail));
}
}

// With no targets the row is greyed. Otherwise the detail is the target count, followed by the
// entry count in parentheses only when the two differ. For example, 3 targets in 2 entries give
// the target count text plus " (" and the entry count text plus ")".
CCmnHtmlSpans CGed::HomePageIndexItemSpans(CGed const& ged, QString const& strID, QString const& strTitle,
                                           int nTargets, int nEntries, QString const& strTargetSingular,
                                           QString const& strTargetPlural, QString const& strEntrySingular,
                                           QString const& strEntryPlural)
{
    if (nTargets == 0)
        return GreyedRow(ged, strTitle);
    QString strDetail = CmnCountText(nTargets, strTargetSingular, strTargetPlural);
    if (nEntries != nTargets)
        strDetail += QStringLiteral(" (") + CmnCountText(nEntries, strEntrySingular, strEntryPlural)
                     + QLatin1Char(')');
    return LinkedRow(ged, strID, strTitle, strDetail);
}

CCmnHtmlSpans CGed::HomePageSummaryItemSpans(CGed const& ged, CMainMenuItem const& item)
{
    ERecordFilterCondition eCondition = RECORDFILTER_ALL;
    // The first 12 characters of the ID are skipped and the rest is read as the filter keyword. An
    // unknown keyword gives no rows.
    if (!GedRecordFilterConditionFromKeyword(item.m_strID.mid(12), &eCondition))
        return CCmnHtmlSpans(QList<CCmnHtml>(), 2);
    QList<CGedIndiRec*> const* plIndis = ged.FilteredIndiRecs(eCondition);
    // A null list counts as nobody.
    int const n = plIndis ? plIndis->size() : 0;
    if (n > 0)
        return LinkedRow(ged, item.m_strID, item.m_strTitle, ged.m_pUIConfig->m_strFoundText.arg(CmnNumberWithCommas(n)));
    // Nobody with a chart of that kind: the item is left off.
    if (eCondition == RECORDFILTER_WITHDESCENDANTSCHARTS || eCondition == RECORDFILTER_WITHPEDIGREECHARTS
        || eCondition == RECORDFILTER_WITHFAMILYCHARTS)
        return CCmnHtmlSpans(QList<CCmnHtml>(), 2);
    return GreyedRow(ged, item.m_strTitle);
}

CCmnHtmlSpans CGed::HomePageListItemSpans(CGed const& ged, CMainMenuItem const& item, int nCount)
{
    // Zero or a negative count shows the item greyed.
    if (nCount < 1)
        return GreyedRow(ged, item.m_strTitle);
    return LinkedRow(ged, item.m_strID, item.m_strTitle,
                     CmnCountText(nCount, item.m_strOtherItemSingular, item.m_strOtherItemPlural));
}

// Rows for menu reports come first, then one row at most per enabled main-menu item, in menu
// order.
CCmnHtml CGed::HomePageHTML()
{
    QList<CCmnHtml> rows;
    auto const append = [&rows](CCmnHtmlSpans const& spans) { rows += spans.m_rows; };

    for (int i = 0; i < m_reports.Count(); ++i)
    {
        CReport const& report = *ReportAt(i);
        if (!report.m_fIncludeOnMenu)
            continue;
        // A report of type above 1 is shown only when an individual record with its ID exists.
        if (int(report.m_eType) > 1 && !FindRec(report.m_strID, GEDREC_INDI))
            continue;
        QString const strTitle = report.m_strTitle.trimmed();
        if (strTitle.isEmpty())
            continue;
        QString strLink = strTitle;
        QString strDetail;
        // The title is split at its first " - ". For example, "Ancestors - five generations" gives
        // the link "Ancestors" and the detail "five generations"; without a dash the whole title
        // is the link and the detail is empty.
        int const nDash = strTitle.indexOf(QStringLiteral(" - "));
        if (nDash >= 0)
        {
            strLink = strTitle.left(nDash).trimmed();
            strDetail = strTitle.mid(nDash + 3).trimmed();
        }
        // The report argument is the report's position among all reports, including those skipped
        // above.
        CClassicWebPageQueryArgs const args(QStringLiteral("report"), QString::number(i));
        append(OneRow(CCmnHtmlSpans::MkSpan2(CCmnHtmlTagAttrs(),
                                             LinkedTitle(*this, QStringLiteral("REPORT"), args, strLink),
                                             Detail(strDetail))));
    }

    // The items' indexes are built together, from one walk of the records.
    GedBuildEnabledIndexes(*this);
    // The counts of the whole-file pages come without building the pages;
    // a web export builds them here, from one walk of the file.
    m_fShareAllRefs = true;
    // IDs are tried in this order: string index, date index, individual summary, whole-file list,
    // then "GEDCOMINDEX". Any other ID adds no row.
    for (CCmnStackElt const* pElt : m_mainMenuItems.m_listElts)
    {
        CMainMenuItem const& item = static_cast<CMainMenuItemStackElt const*>(pElt)->m_settings;
        if (!item.m_bEnabled)
            continue;
        QString const& strID = item.m_strID;
        CGedIndexConfig const& config = item.m_indexConfig;
        if (CMainMenuItem::IsStringIndexID(strID))
        {
            // GedBuildEnabledIndexes has already built these indexes, so this call finds the index
            // in place; a null result adds no row.
            if (TIndex<QString> const* pIndex = StringIndex(item))
                append(HomePageIndexItemSpans(*this, strID, pIndex->m_strTitle, pIndex->m_nTargetCount,
                                              pIndex->m_vEntries.size(), config.m_strTargetSingular,
                                              config.m_strTargetPlural, config.m_strEntrySingular,
                                              config.m_strEntryPlural));
        }
        else if (CMainMenuItem::IsDateIndexID(strID))
        {
            if (TIndex<CCmnDate> const* pIndex = DateIndex(item))
                append(HomePageIndexItemSpans(*this, strID, pIndex->m_strTitle, pIndex->m_nTargetCount,
                                              pIndex->m_vEntries.size(), config.m_strTargetSingular,
                                              config.m_strTargetPlural, config.m_strEntrySingular,
                                              config.m_strEntryPlural));
        }
        else if (CMainMenuItem::IsIndiSummaryID(strID))
            append(HomePageSummaryItemSpans(*this, item));
        else if (int const nListed = WholeFileListCount(strID); nListed >= 0)
            append(HomePageListItemSpans(*this, item, nListed));
        else if (strID == QLatin1String("GEDCOMINDEX"))
            append(OneRow(CCmnHtmlSpans::MkSpan2(
                CCmnHtmlTagAttrs(), LinkedTitle(*this, strID, CClassicWebPageQueryArgs(), item.m_strTitle))));
    }

    // Sharing is switched off before the shared data is freed, so later pages start without it.
    m_fShareAllRefs = false;
    delete m_pSharedAllRefs;
    m_pSharedAllRefs = nullptr;

    CCmnHtml content =
        H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-homepage")), H_TableFromRows(rows, CCmnHtmlTagAttrs()));
    // The file path and size are shown only for a real file, and never during an export.
    if (!m_fIsSample && !m_fExporting)
        content += H_p(CCmnHtml::FromText(
            QStringLiteral("Displaying GEDCOM file '%1' (%2 bytes).").arg(m_strPath, QString::number(m_nFileSize))));
    return PageFrameHTML(CCmnHtml::FromText(QStringLiteral("Main Menu")), CCmnHtml(), CCmnHtml(), content);
}
