/*
 * Builds the fixed default main menu. Small helpers turn a few arguments into a configured
 * CMainMenuItem: IndexItem for index pages, OtherItem for pages with only count nouns, SummaryItem
 * for individual summaries, and InJumpBar to add a quick-links entry. AddItem then wraps each item
 * in a stack element with a display name, a help page and a settings key.
 * GedSetDefaultMainMenuItems empties the stack, adds the fixed items one by one and then the
 * summary variants from a table, so the stack's order is the menu order.
 */
#include "ged/settings/MainMenuItemStackElt.h"

namespace {

// Every default element opens the same help page, the main-menu preferences tab.
const QString s_strHelpPage = QStringLiteral("CMainMenuPreferencesTab.html");

// Creates the element on the heap and hands the pointer to the stack; the key is set before the
// element is added.
void AddItem(CCmnStack& stack, QString const& strName, QString const& strKey, CMainMenuItem const& item)
{
    auto* pElt = new CMainMenuItemStackElt(s_strHelpPage, strName, item);
    pElt->m_strKey = strKey;
    stack.Add(pElt);
}

// The target nouns count what an index points to and the entry nouns count its distinct keys. For
// the Master Index, "individual" counts targets and "distinct surname" counts entries, laid out in
// 3 columns.
CMainMenuItem IndexItem(QString const& strID, QString const& strTitle, QString const& strStyle,
                        QString const& strTarget, QString const& strTargets, QString const& strEntry,
                        QString const& strEntries, int nColumns)
{
    CMainMenuItem item(strID, strTitle, true);
    CGedIndexConfig config;
    config.m_strStyle = strStyle;
    config.m_strTargetSingular = strTarget;
    config.m_strTargetPlural = strTargets;
    config.m_strEntrySingular = strEntry;
    config.m_strEntryPlural = strEntries;
    config.m_nNumColumns = nColumns;
    // Every default index shows counts and keeps missing stems in its simple jump tables; only
    // style, nouns and column count differ between them.
    config.m_bHasCounts = true;
    config.m_bIncludesMissingStemsInSimpleJumpTables = true;
    item.m_indexConfig = config;
    return item;
}

// Only the count nouns are set; the index and summary configurations keep their defaults.
CMainMenuItem OtherItem(QString const& strID, QString const& strTitle, QString const& strSingular,
                        QString const& strPlural)
{
    CMainMenuItem item(strID, strTitle, true);
    item.m_strOtherItemSingular = strSingular;
    item.m_strOtherItemPlural = strPlural;
    return item;
}

// The summary columns that differ between the default items.
CMainMenuItem SummaryItem(QString const& strID, QString const& strTitle, bool bThumbnails, bool bLink, bool bChildren)
{
    // The item is default-constructed and its title set through SetTitle, so the empty quick-links
    // title takes the title too, as the three-argument constructor would do.
    CMainMenuItem item;
    item.m_strID = strID;
    item.SetTitle(strTitle);
    CGedSummaryTableConfig& config = item.m_summaryTableConfig;
    // The ID, death date and marriage columns are off and birth date, birth place and spouse are
    // on for every default summary.
    config.m_bColID = false;
    config.m_bColThumbnails = bThumbnails;
    config.m_bColLink = bLink;
    config.m_bColDOB = true;
    config.m_bColPOB = true;
    config.m_bColDOD = false;
    config.m_bColSpouse = true;
    config.m_bColDOM = false;
    config.m_bColPOM = false;
    config.m_bColChildren = bChildren;
    config.m_bHasAllSpouses = true;
    config.m_bHasSplitNames = true;
    config.m_bHasReverseOrderSorting = true;
    return item;
}

// Takes the item by value and returns the changed copy, so it can wrap a builder call directly.
CMainMenuItem InJumpBar(CMainMenuItem item, QString const& strJumpBarTitle)
{
    item.m_bIncludeInScreenJumpBar = true;
    item.m_strJumpBarTitle = strJumpBarTitle;
    return item;
}

} // namespace

void GedSetDefaultMainMenuItems(CCmnStack& stack)
{
    // Clearing first makes the call replace any earlier content rather than add to it.
    stack.Clear();
    // Reordering stays off while the fixed order is built and is switched on only at the end, so
    // the stack always ends reorderable, whatever its earlier setting.
    stack.m_bReorderable = false;
    // An index of -1 leaves no element selected after the rebuild.
    stack.m_nCurrentIndex = -1;

    const QString strIndividual = QStringLiteral("individual");
    const QString strIndividuals = QStringLiteral("individuals");
    const QString strEntry = QStringLiteral("entry");
    const QString strEntries = QStringLiteral("entries");
    const QString strPlace = QStringLiteral("distinct place name");
    const QString strPlaces = QStringLiteral("distinct place names");
    const QString strDate = QStringLiteral("distinct date");
    const QString strDates = QStringLiteral("distinct dates");
    // Shared index style names: the first is used by the birth place, marriage place and master
    // name indexes, the second by the birth, death and marriage date indexes.
    const QString strTypeA = QStringLiteral("STRINGDOUBLELEVELTYPEA");
    const QString strDecadeJumps = QStringLiteral("DATESINGLELEVEL_WITHJUMPTABLEFORDECADE");

    // Six of the defaults go into the quick-links bar: this one, the all-individuals summary,
    // births, deaths, marriages and the gallery.
    AddItem(stack, QStringLiteral("Index of Individuals by Name"), QStringLiteral("masterindex"),
            InJumpBar(IndexItem(QStringLiteral("STRING-NAME"), QStringLiteral("Master Index"), strTypeA, strIndividual,
                                strIndividuals, QStringLiteral("distinct surname"),
                                QStringLiteral("distinct surnames"), 3),
                      QStringLiteral("Master Index")));
    AddItem(stack, QStringLiteral("Summary, All Individuals"), QStringLiteral("indisummaryall"),
            InJumpBar(SummaryItem(QStringLiteral("INDISUMMARY-ALL"), QStringLiteral("All Individuals at a Glance"),
                                  true, true, false),
                      QStringLiteral("At A Glance")));
    AddItem(stack, QStringLiteral("Birth Place Index"), QStringLiteral("birthplaceindex"),
            IndexItem(QStringLiteral("STRING-BIRTHPLACE"), QStringLiteral("Index of Birth Place Names"), strTypeA,
                      strEntry, strEntries, strPlace, strPlaces, 2));
    AddItem(stack, QStringLiteral("Marriage Place Index"), QStringLiteral("marriageplaceindex"),
            IndexItem(QStringLiteral("STRING-MARRIAGEPLACE"), QStringLiteral("Index of Marriage Place Names"), strTypeA,
                      strEntry, strEntries, strPlace, strPlaces, 2));
    AddItem(stack, QStringLiteral("Index of All Places"), QStringLiteral("allplacenameindex"),
            IndexItem(QStringLiteral("STRING-ALLPLACES"), QStringLiteral("Index of All Place Names"),
                      QStringLiteral("STRINGDOUBLELEVELTYPEB_WITHJUMPTABLE"), strEntry, strEntries, strPlace, strPlaces,
                      2));
    AddItem(stack, QStringLiteral("Birth Date Index"), QStringLiteral("birthindex"),
            InJumpBar(IndexItem(QStringLiteral("DATE-BIRTH"), QStringLiteral("Index of Births by Date"), strDecadeJumps,
                                strIndividual, strIndividuals, strDate, strDates, 3),
                      QStringLiteral("Births")));
    AddItem(stack, QStringLiteral("Death Date Index"), QStringLiteral("deathindex"),
            InJumpBar(IndexItem(QStringLiteral("DATE-DEATH"), QStringLiteral("Index of Deaths by Date"), strDecadeJumps,
                                strIndividual, strIndividuals, strDate, strDates, 3),
                      QStringLiteral("Deaths")));
    AddItem(stack, QStringLiteral("Marriage Date Index"), QStringLiteral("marriagedateindex"),
            InJumpBar(IndexItem(QStringLiteral("DATE-MARRIAGE"), QStringLiteral("Index of Marriages by Date"),
                                strDecadeJumps, strEntry, strEntries, strDate, strDates, 3),
                      QStringLiteral("Marriages")));
    AddItem(stack, QStringLiteral("Master Date Index"), QStringLiteral("alldateindex"),
            IndexItem(QStringLiteral("DATE-ALL"), QStringLiteral("Index of All Dates"),
                      QStringLiteral("DATESINGLELEVEL_WITHJUMPTABLEFORCENTURYANDDECADE"), strEntry, strEntries, strDate,
                      strDates, 3));
    AddItem(stack, QStringLiteral("Gallery of All Photos"), QStringLiteral("gallery"),
            InJumpBar(OtherItem(QStringLiteral("GALLERY"), QStringLiteral("Gallery"), QStringLiteral("photo"),
                                QStringLiteral("photos")),
                      QStringLiteral("Gallery")));
    AddItem(stack, QStringLiteral("All Notes"), QStringLiteral("allnotestructures"),
            OtherItem(QStringLiteral("ALLNOTESTRUCTURES"), QStringLiteral("All Notes"), QStringLiteral("note entry"),
                      QStringLiteral("note entries")));
    AddItem(stack, QStringLiteral("All Citations"), QStringLiteral("allsourcecitations"),
            OtherItem(QStringLiteral("ALLSOURCECITATIONS"), QStringLiteral("All Citations"), QStringLiteral("citation"),
                      QStringLiteral("citations")));
    // Multimedia uses one noun for both singular and plural counts.
    AddItem(stack, QStringLiteral("All Multimedia"), QStringLiteral("allmultimedialinks"),
            OtherItem(QStringLiteral("ALLMULTIMEDIALINKS"), QStringLiteral("All Multimedia"),
                      QStringLiteral("multimedia"), QStringLiteral("multimedia")));
    // Built directly with the constructor, so it has no index style, summary columns or count
    // nouns.
    AddItem(stack, QStringLiteral("GEDCOM File Structure"), QStringLiteral("gedcomfilestructure"),
            CMainMenuItem(QStringLiteral("GEDCOMINDEX"), QStringLiteral("GEDCOM File Structure"), true));

    // The eight summary variants differ only in their names, key, ID suffix, title and three
    // columns, so they come from a table rather than separate calls.
    struct SSummary
    {
        const char* pszName;
        const char* pszKey;
        const char* pszFilter;
        const char* pszTitle;
        bool bThumbnails;
        bool bLink;
        bool bChildren;
    };
    // Thumbnails are on only for the photo and multimedia summaries, children only for the family
    // chart and issue summaries, and the link column is off only for the issue summary.
    static const SSummary s_aSummaries[] = {
        {"Summary, with Photos", "indisummarywithphotos", "WITHGALLERY", "All Individuals with Photos", true, true,
         false},
        {"Summary, with Multimedia", "indisummarywithmultimedialinks", "WITHMULTIMEDIALINKS",
         "All Individuals with Multimedia Links", true, true, false},
        {"Summary, with Citations", "indisummarywithsourcecitations", "WITHSOURCECITATIONS",
         "All Individuals with Citations", false, true, false},
        {"Summary, with Notes", "indisummarywithnotestructures", "WITHNOTESTRUCTURES", "All Individuals with Notes",
         false, true, false},
        {"Summary, with Descendant Charts", "indisummarywithdescendantscharts", "WITHDESCENDANTSCHARTS",
         "All Individuals with Descendant Charts", false, true, false},
        {"Summary, with Pedigree Charts", "indisummarywithpedigreecharts", "WITHPEDIGREECHARTS",
         "All Individuals with Pedigree Charts", false, true, false},
        {"Summary, with Family Charts", "indisummarywithfamilycharts", "WITHFAMILYCHARTS",
         "All Individuals with Family Charts", false, true, true},
        {"Summary, with Issue", "indisummarywithissue", "WITHISSUE", "All Individuals with Issue", false, false, true},
    };
    for (SSummary const& summary : s_aSummaries)
    {
        // The ID is "INDISUMMARY-" plus the filter, for example "INDISUMMARY-WITHISSUE", so
        // IsIndiSummaryID recognises every one of these items.
        AddItem(stack, QLatin1String(summary.pszName), QLatin1String(summary.pszKey),
                SummaryItem(QLatin1String("INDISUMMARY-") + QLatin1String(summary.pszFilter),
                            QLatin1String(summary.pszTitle), summary.bThumbnails, summary.bLink, summary.bChildren));
    }

    // Only now may the user reorder the defaults.
    stack.m_bReorderable = true;
}
