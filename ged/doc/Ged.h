#pragma once

#include "cmn/settings/CmnStack.h"
#include "cmn/widgets/CmnColorScheme.h"
#include "ged/doc/GedParallel.h"
#include "ged/format/GedMediaFile.h"
#include "ged/format/RefsFlags.h"
#include "ged/records/GedRec.h"
#include "ged/records/GedRecFlags.h"
#include "ged/settings/DescChartSettings.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/FamChronSettings.h"
#include "ged/settings/FamilyChartSettings.h"
#include "ged/settings/IndiChronSettings.h"
#include "ged/settings/MiscAdvSettings.h"
#include "ged/settings/MiscColors.h"
#include "ged/settings/MiscSettings.h"
#include "ged/settings/MiscStyles.h"
#include "ged/settings/PedChartSettings.h"
#include "ged/settings/RecordTabs.h"
#include "ged/settings/RefsStyles.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QStack>
#include <QString>
#include <QStringList>
#include <QVector>

class CGedHeadRec;
class CGedUserInterfaceConfiguration;
class CGedNode;
class CGedNodeVisitor;
class CGedRec;
class CClassicWebPageQueryArgs;
class CCmnHtml;
class CCmnHtmlTagAttrs;
class QIODevice;
class QTextCodec;
class CFormatter;
class CGedFamRec;
class CGedIndiRec;
class CReport;
class CMainMenuItem;
class CGedSummaryTableCache;
class CCmnHtmlSpans;
class CCmnDate;
template <class K>
class TIndex;
class QRectF;
class CGallery;
class CGedPtr;
class CGedRawTextOptions;
class CRefsHelper;
template <typename T>
class TRefsCollection;

// The open GEDCOM document: the node tree read from the file, the records built
// from it, what the loader learnt about the file, the document's copies of the
// display settings, its caches, the tagged records, the state of the page being
// generated and of a running web export. Exports work on a clone.
class CGed
{
public:
    CGed();
    ~CGed();

    // A document for an export: copies of this one's settings, records and
    // file facts, sharing its node tree. The caller owns it; this document
    // must outlive it.
    CGed* Clone() const;

    // Loads the file into this document. Forced encoding: 0 finds it from the
    // file, 1 UTF-16 little endian, 2 UTF-16 big endian, 3 UTF-8. Returns the
    // error text, empty on success; on success the load messages, joined by
    // blanks, go to pstrMessages when it is given.
    QString Load(QString const& strPath, int nForcedEncoding, QString* pstrMessages);
    // Parses one line of text and attaches it to the tree.
    void ParseLine(QString const& strLine);
    // A large file is parsed in pieces side by side: pieces of at least
    // s_nMinParsePiece characters, at most s_nMaxParsePieces of them (0: one
    // per processor, at most 8). Tests make them small.
    static int s_nMinParsePiece;
    static int s_nMaxParsePieces;
    // Makes the device a load reads the file from, not yet open; null reads
    // the file itself. Tests give a device whose reading fails part way.
    static QIODevice* (*s_pfnNewReadDevice)(QString const& strPath);
    // Decodes the value lines of the subtree again, from the low byte of each
    // character, with the codec.
    void RedecodeValues(CGedNode* pNode, QTextCodec* pCodec);

    // Enters a newly built record under its cross-reference; a record whose key
    // is taken is deleted and counted as a duplicate (false).
    bool RegisterRecord(CGedRec* pRec);
    // Flags the node and its descendants whose tags are not GEDCOM 5.5 tags.
    static void MarkNonStandardTags(CGedNode* pNode, bool fInherited);
    // A load builds and marks the records of a file with at least nMinRecords
    // of them on several threads, handing out nSlice records at a time; the
    // result is the same as on one thread. For tests and measurements.
    static void SetParallelRecordBuild(int nMinRecords, int nSlice);
    // Walks the visitor through the header (when asked) and every record, in
    // load order; returns the number of records visited.
    int VisitAllRecords(CGedNodeVisitor* pVisitor, bool fWithHeader) const;

    // The record registered under the cross-reference, when its kind is in the
    // mask (0 accepts every kind); null otherwise.
    CGedRec* FindRec(QString const& strXref, EGedRecFlags recFlags) const;
    // Every registered record in the order the loader built them.
    QList<CGedRec*> const& Records() const { return m_apRecs; }

    // The codec for an encoding or character-set name, or null.
    QTextCodec* CodecForName(QString const& strName) const;

    QString Title() const;
    // The file's path where a page names it: in a web export its name only.
    QString ShownPath() const;
    void SetTitle(QString const& strTitle);

    bool HasTaggedRecords() const;
    void UntagAll();
    QStringList TaggedXrefs() const;

    // Whole-file collections and pages, built on first use and kept until
    // the caches are reset (ged/doc/GedWholeFile.cpp).
    // Adds the references of the header and of every record, in record order.
    void CollectAllRefs(CRefsHelper* pHelper, CRefsCollectParams const& params) const;
    // The records in that order: GedRecPtrLessThan, load order among equals.
    QVector<CGedRec const*> RecordsInAllRefsOrder() const;
    // Every record-to-record link of the file with its referrers.
    TRefsCollection<CGedPtr> const* AllRecordLinks() const;
    void EnsureAllCitationsPage() const;
    void EnsureAllMultimediaPage() const;
    void EnsureAllNotesPage() const;
    QString AllCitationsHTML() const;
    int AllCitationsCount() const;
    QString AllMultimediaHTML() const;
    int AllMultimediaCount() const;
    QString AllNotesHTML() const;
    int AllNotesCount() const;
    // The gallery of the whole file, filled; still owned by the document.
    CGallery* Gallery() const;
    // The gallery as thumbnails link to its pictures: the gallery itself once
    // built, else its pictures as the count found them, in the same order
    // but without the places they are attached to.
    CGallery const* ThumbnailGallery() const;
    // The numbers those pages and the gallery show, found without building
    // them when they are not built yet.
    int AllCitationsTargetCount() const;
    int AllMultimediaTargetCount() const;
    int AllNotesTargetCount() const;
    int GalleryPictureCount() const;
    // Of those, the one for the page of a main-menu item ("ALLNOTESTRUCTURES",
    // "ALLSOURCECITATIONS", "ALLMULTIMEDIALINKS", "GALLERY"); -1 for any other id.
    int WholeFileListCount(QString const& strID) const;
    // The individuals meeting the condition, or null for a condition outside
    // 0 to 8. Owned by the document.
    QList<CGedIndiRec*> const* FilteredIndiRecs(ERecordFilterCondition eCondition) const;
    // Drops the whole-file pages, the gallery's items, the filter lists and
    // the record links.
    void ResetWholeFileCaches() const;
    // A value of the GEDCOM text views: escaped, and when it points at a
    // record, linked to it as the options ask.
    CCmnHtml RawGedcomValueHTML(CGedRawTextOptions const& options, QString const& strValue) const;

    // Takes a page path ("/", the page key, "_" and its arguments) apart
    // into the state every page generator reads; false when it names no page.
    bool SetCurrentPage(QString const& strPath);
    QString NewUniqueID();
    void SetPageAnchors(QMap<QString, QString> const& mapAnchors);
    // While a web export runs: the file name of a page (queued to be written
    // on first use), the next page still to write, and the name in the export
    // folder of a picture or file a page embeds.
    QString PageKeyToExportFileName(QString const& strPagePath);
    bool PopQueuedExportPage(QString& strPagePath, QString& strFileName);
    QString MapUrlForExport(QString const& strUrl);

    // Exports (ged/export/): takes the records out of this export clone,
    // with their keys and tags, and deletes them; a record without a
    // cross-reference stays.
    void RemoveExportRecords(QList<CGedRec*> const& apRecs);

    // Links and pictures of generated pages (ged/pages/GedLinks.cpp).
    static QString H_InternalTarget(QString const& strTarget);
    CCmnHtml H_a(QString const& strKey, CClassicWebPageQueryArgs const& args, CCmnHtml const& content) const;
    CCmnHtml H_a(CCmnHtmlTagAttrs const& attrs, QString const& strKey, CClassicWebPageQueryArgs const& args,
                 CCmnHtml const& content) const;
    CCmnHtml H_a(CCmnHtmlTagAttrs const& attrs, QString const& strTarget, CCmnHtml const& content) const;
    CCmnHtml H_a(QString const& strTarget, CCmnHtml const& content) const;
    CCmnHtml H_img(CCmnHtmlTagAttrs const& attrs) const;

    // Charts and report pages (ged/charts). They advance the page's id
    // counter for every arrow box they draw.
    CCmnHtml FamilyChartHTML(ERefsFlags refsFlags, CFormatter const& formatter, CGedIndiRec const* pHighlight,
                             CGedRec const* pNavRec, QList<CGedFamRec const*> const& families,
                             CFamilyChartSettings const& settings);
    CCmnHtml PedigreeChartHTML(ERefsFlags refsFlags, CFormatter const& formatter, CGedRec const* pSubject,
                               CGedFamRec const* pFamily, CPedChartSettings const& settings);
    QString DescendantsChartHTML(ERefsFlags refsFlags, CFormatter const& formatter, CGedIndiRec const* pSubject,
                                 CGedIndiRec const* pSpouse, CDescChartSettings const& settings);
    CCmnHtml PedigreeArrowBoxHTML(CGedRec const* pRec, QRectF const& rect);
    CCmnHtml FamChildArrowBoxHTML(CGedRec const* pRec, QRectF const& rectBox);
    // The page of a user report; "cannot locate individual" alone when the
    // report needs a subject and has none.
    QString ReportPageHTML(CReport const& report, CGedIndiRec const* pSubject);
    // A report page, and a page that lists the whole file (the record table,
    // the lists of all citations, notes and multimedia, the gallery, the
    // GEDCOM text, an index), stops growing past this many characters and
    // ends with PageStopsHereHTML: shown, a page takes some 40 bytes of
    // memory per character, and a larger one would not fit beside the
    // document on a machine of 8 GB; text that changes its direction often
    // counts for more (s_nDirectionChangeChars). Tests make it small.
    static int s_nMaxPageChars;
    // The item that takes a page past s_nMaxPageChars is shown whole when it
    // ends within this many characters more; a larger one (a note of many
    // megabytes) is cut there, inside its text. Record pages are cut there
    // too. Tests make it small.
    static int s_nMaxPageOverrun;
    // "The %1 stops here, after %2 of its %3 %4: it is too large to show in
    // full." as a paragraph; with nothing shown, not even a part of an item
    // cut inside, "The %1 of %3 %4 is too large to show."
    static CCmnHtml PageStopsHereHTML(char const* pszPage, int nShown, int nAll, char const* pszItems,
                                      bool fPartShown = false);
    // Cuts the HTML of strHtml from nFrom on, a fragment whose elements all
    // close, so that it ends by character nEnd: between characters, tags,
    // comments and entities, followed by the end tags of the elements the
    // cut leaves open, so that the page stays well formed. Nothing changes
    // when it ends by then already. Returns the characters of text kept (an
    // entity is one); *pnAllText, when given, receives those of the whole
    // fragment.
    static int CutPageHTML(QString& strHtml, int nFrom, qint64 nEnd, int* pnAllText = nullptr);
    // The most characters a page may have: s_nMaxPageChars and the overrun.
    static qint64 MaxPageEnd();
    // The view lays text out in runs of one writing direction, and a run
    // costs it about as much memory as this many characters more (a note
    // whose letters alternate Arabic and Latin takes some 130 bytes a
    // character against 45): each change of direction counts so much
    // against a page's size.
    static int s_nDirectionChangeChars;
    // When the characters of strHtml from nFrom on and its changes of
    // direction come past MaxPageEnd(), stops the page there (StopPageAt)
    // and returns true.
    static bool CutPageOfManyDirectionChanges(QString& strHtml, int nFrom);
    // Cuts strHtml from nFrom on at nEnd as CutPageHTML does and says after
    // it, in characters, how much of the page stands.
    static void StopPageAt(QString& strHtml, int nFrom, qint64 nEnd);
    // When the item written into strHtml from nStart on has taken it past
    // MaxPageEnd(), cuts the item there and returns true, with *pfPartShown
    // whether some of its text stands.
    static bool CutItemPastPageEnd(QString& strHtml, int nStart, bool* pfPartShown);
    // The record table takes at most this many individuals: building it
    // takes some 1.7 KB of memory a row, whatever it then shows. With more
    // it shows none and says so.
    static int s_nMaxTableRows;
    // The 18-pixel arrows of the charts' arrow boxes.
    CCmnHtml H_get_medium_arrow_right_html() const;
    CCmnHtml H_get_medium_arrow_left_html() const;
    CCmnHtml H_get_medium_arrow_down_html() const;
    CCmnHtml H_get_medium_arrow_up_html() const;
    CCmnHtml H_gettagimg() const;
    CCmnHtml H_applytagginghighlight(CCmnHtml const& content) const;
    // The 12-pixel arrows of the record table's sorted column.
    CCmnHtml H_get_small_arrow_down_html() const;
    CCmnHtml H_get_small_arrow_up_html() const;

    // Reference flags of record pages from the three reference styles, and the
    // anchors of a report page (ged/records/GedRecPage.cpp).
    ERefsFlags RefsFlags_Collect(bool fRecordLevel) const;
    ERefsFlags RefsFlags_Format(bool fRecordLevel) const;
    ERefsFlags RefsFlags_FootnoteList() const;
    QString PageAnchorOfRecord(QString const& strXref) const;

    // The body every generated page shares: screen menu, headings, tab bar
    // and tab pane (ged/recpages/GedPageFrame.cpp).
    CCmnHtml PageFrameHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar,
                           CCmnHtml const& content) const;
    // The same, the frame written around the content in its own storage.
    CCmnHtml PageFrameHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar,
                           CCmnHtml&& content) const;
    // The frame before and after the content, for a page that writes its
    // content after the start in storage of its own.
    CCmnHtml PageFrameStartHTML(CCmnHtml const& heading, CCmnHtml const& tabLabel, CCmnHtml const& tabBar) const;
    static QLatin1String PageFrameEndText();

    // The style sheet of every page, in the document's colour scheme and
    // styles; "/CSS" is answered with it (ged/pages/GedStyleSheet.cpp).
    QString CSSText() const;
    static QString FooterCSSText();
    QString CSSPageText(QString const& strPath) const;

    // The index of a main-menu item, built from the records on first use and
    // kept until the caches are reset; null for an item that has no index
    // (ged/pages/GedIndexBuild.cpp).
    TIndex<QString>* StringIndex(CMainMenuItem const& item) const;
    TIndex<CCmnDate>* DateIndex(CMainMenuItem const& item) const;
    // Drops the indexes and the rows of the last record table.
    void DeletePageCaches() const;

    // The whole html element of the page SetCurrentPage chose: the generator
    // of its key, the window title, the style sheet and, during a web export,
    // the user's inserts. A problem shows as a paragraph on the page
    // (ged/pages/GedDispatcher.cpp).
    CCmnHtml CurrentPageHTML();
    CCmnHtml MainMenuItemPageHTML(CMainMenuItem const& item, QString& strPageTitle);
    // The first main-menu item with the id, in menu order; null when none.
    CMainMenuItem const* MainMenuItemByID(QString const& strID) const;
    // The report at the position, counted from 0; null outside the list.
    CReport const* ReportAt(int nIndex) const;

    // The home page and its rows (ged/pages/GedHomePage.cpp).
    CCmnHtml HomePageHTML();
    static CCmnHtmlSpans HomePageIndexItemSpans(CGed const& ged, QString const& strID, QString const& strTitle,
                                                int nTargets, int nEntries, QString const& strTargetSingular,
                                                QString const& strTargetPlural, QString const& strEntrySingular,
                                                QString const& strEntryPlural);
    static CCmnHtmlSpans HomePageSummaryItemSpans(CGed const& ged, CMainMenuItem const& item);
    static CCmnHtmlSpans HomePageListItemSpans(CGed const& ged, CMainMenuItem const& item, int nCount);

    // Pages of the whole file, each in the page frame under its heading
    // (ged/pages/GedWholeFilePages.cpp, ged/pages/GedcomIndexPage.cpp).
    CCmnHtml AllNotesPageHTML(QString const& strHeading);
    CCmnHtml AllCitationsPageHTML(QString const& strHeading);
    CCmnHtml AllMultimediaPageHTML(QString const& strHeading);
    CCmnHtml GalleryPageHTML(QString const& strHeading);
    CCmnHtml GalleryItemPageHTML(QString const& strHeading);
    CCmnHtml GedcomTextPageHTML(QString const& strHeading);
    CCmnHtml GedcomIndexPageHTML(QString const& strTitle);
    CCmnHtml IndiSummaryPageHTML(CMainMenuItem const& item);
    CCmnHtml FramedPageHTML(QString const& strHeading, CCmnHtml const& content) const;

    // Drops everything the pages derived from the records and the settings:
    // the records' own caches, the indexes, the whole-file pages, the
    // gallery and the filtered lists. Called after new settings came in.
    void ResetCaches();

    // The document's copies of the display settings; page generation reads
    // only these.
    CRecordTabs m_recordTabs;
    CCmnStack m_mainMenuItems;
    CCmnColorScheme m_colorScheme;
    CMiscColors m_miscColors;
    CMiscStyles m_miscStyles;
    CRefsStyles m_noteStructureStyles;
    CRefsStyles m_multimediaLinkStyles;
    CRefsStyles m_sourceCitationStyles;
    CMiscSettings m_miscSettings;
    CMiscAdvSettings m_miscAdvSettings;
    CIndiChronSettings m_indiChronSettings;
    CFamChronSettings m_famChronSettings;
    CFamilyChartSettings m_familyChartSettings;
    CDescChartSettings m_descChartSettings;
    CPedChartSettings m_pedChartSettings;

    // The reports defined for this file, in order.
    CCmnStack m_reports;

    // Interface texts the page generators read. Owned.
    CGedUserInterfaceConfiguration* m_pUIConfig;

    // Identity of the file.
    QString m_strTitle;
    bool m_fIsSample;

    // What the loader learnt about the file.
    QString m_strLowLevelEncoding;
    bool m_fHadBOM;
    QString m_strLineEnding;
    bool m_fEncodingForced;
    QString m_strHeaderCharSet;
    QString m_strCharSet;
    QString m_strPath;
    QString m_strFolder;

    // Node tree and parser state.
    CGedNode* m_pRootNode;
    bool m_fOwnsRootNode;
    int m_nParseLevel;
    CGedNode* m_apParseNodes[100];
    int m_nFileSize;
    QString m_strEncodingNote;
    QString m_strVersionNote;

    // Records.
    CGedHeadRec* m_pHeadRec;
    QHash<QString, CGedRec*> m_hashRecs;  // owned
    int m_nDuplicates;

    // Index caches, built by the index pages and the home page.
    mutable TIndex<QString>* m_pNameIndex = nullptr;
    mutable TIndex<CCmnDate>* m_pBirthDateIndex = nullptr;
    mutable TIndex<CCmnDate>* m_pAllDatesIndex = nullptr;
    mutable TIndex<CCmnDate>* m_pDeathDateIndex = nullptr;
    mutable TIndex<CCmnDate>* m_pMarriageDateIndex = nullptr;
    mutable TIndex<QString>* m_pBirthPlaceIndex = nullptr;
    mutable TIndex<QString>* m_pMarriagePlaceIndex = nullptr;
    mutable TIndex<QString>* m_pAllPlacesIndex = nullptr;
    // The rows of the last record table shown (ged/pages/GedIndiSummaryPage.cpp).
    mutable CGedSummaryTableCache* m_pSummaryTableCache = nullptr;

    // Codecs, shared by every document.
    QTextCodec* m_pAnselCodec;
    QTextCodec* m_pAsciiCodec;

    // Whole-file caches.
    mutable TRefsCollection<CGedPtr>* m_pAllRecPtrs = nullptr;
    // The HTML of a whole-file list: alone, or inside the page that first
    // showed it, from nStart on (the page is kept rather than a copy of the
    // list, which runs to many megabytes).
    struct SListHTML
    {
        QString strHtml;
        int nStart = -1;
        int nLength = 0;
        QString List() const { return nStart < 0 ? strHtml : strHtml.mid(nStart, nLength); }
    };
    mutable SListHTML m_allCitationsHTML;
    mutable int m_nAllCitations = 0;
    mutable bool m_fAllCitationsBuilt = false;
    mutable SListHTML m_allMultimediaHTML;
    mutable int m_nAllMultimedia = 0;
    mutable bool m_fAllMultimediaBuilt = false;
    mutable SListHTML m_allNotesHTML;
    mutable int m_nAllNotes = 0;
    mutable bool m_fAllNotesBuilt = false;
    mutable CGallery* m_pGallery = nullptr;
    mutable QList<CGedIndiRec*>* m_apFilteredIndis[9] = {};
    // The completed references of a whole-file page whose HTML is not
    // written yet: the home page needs only the count.
    mutable CRefsHelper* m_pAllCitationsRefs = nullptr;
    mutable CRefsHelper* m_pAllMultimediaRefs = nullptr;
    mutable CRefsHelper* m_pAllNotesRefs = nullptr;
    // While the home page is built, the references of the whole file are
    // collected once and each whole-file page takes its own kind from them.
    mutable bool m_fShareAllRefs = false;
    mutable CRefsHelper* m_pSharedAllRefs = nullptr;
    // The records in the order of the whole-file pages; empty until asked for.
    mutable QVector<CGedRec const*> m_apRecsInAllRefsOrder;
    // What the home page shows of the whole-file pages and the gallery,
    // counted without building them.
    mutable bool m_fAllRefsCounted = false;
    mutable int m_nCountedCitations = 0;
    mutable int m_nCountedMultimedia = 0;
    mutable int m_nCountedNotes = 0;
    mutable int m_nCountedPictures = 0;
    // Lets go of the references of a whole-file page once it is written.
    mutable CGedBackgroundDeleter m_backgroundDeleter;
    mutable CGallery* m_pCountedGallery = nullptr;
    // On while those counts are made: the footnotes formatted then are
    // thrown away, so their thumbnails need no gallery.
    mutable bool m_fCountingAllRefs = false;

    // Event wording by tag.
    QMap<QString, QString> m_mapEventTitles;
    QMap<QString, QString> m_mapEventKnownNoDetails;
    QMap<QString, QString> m_mapEventNegatives;
    QMap<QString, QString> m_mapEventNouns;
    QMap<QString, QString> m_mapFamEventNounsWith;

    // Cross-references of the tagged records.
    QMap<QString, bool> m_mapTagged;

    // State of the page being generated.
    QList<QPair<QString, QString> > m_listPageArgs;
    QString m_strPageKey;
    QString m_strPagePath;
    CGedRec* m_pCurrentRec;
    CGedRec* m_pCurrentIndi;
    CGedRec* m_pCurrentFam;
    int m_nUniqueID;
    QMap<QString, QString> m_mapPageAnchors;
    bool m_fPageAnchors;
    bool m_fNoOutsideLinks;
    quint32 m_nRandW;
    quint32 m_nRandZ;

    // State of a running web export.
    bool m_fExporting;
    QString m_strExportHeadInsert;
    QString m_strExportBodyStartInsert;
    QString m_strExportBodyEndInsert;
    QString m_strExportIndexContentInsert;
    QString m_strExportOtherContentInsert;
    QHash<QString, QString> m_mapExportFixedFileNames;
    QStack<QString> m_stackExportQueue;
    QHash<QString, QString> m_mapExportPageFileNames;
    int m_nNextExportPageNo;
    QMap<QString, QString> m_mapExportLocalFiles;
    // Local files the export does not copy, each with what the check found
    // and why; pictures that name them get no source.
    QMap<QString, QPair<EGedMediaFile, QString> > m_mapExportSkippedLocalFiles;
    int m_nNextLocalFileNo;
    QMap<QString, QString> m_mapExportResources;
    int m_nNextResourceNo;
    QMap<QString, QPair<QByteArray, QString> > m_mapExportThumbnails;
    int m_nLastThumbnailNo;
    CExportWebOptions m_exportWebOptions;
    // The multimedia paths resolved while the export runs, by the file name
    // a record gives: pages name the same files again and again.
    mutable QHash<QString, QString> m_mapExportMediaPaths;
    mutable std::mutex m_exportMediaPathsLock;

private:
    Q_DISABLE_COPY(CGed)
    friend class CGedLineParser;

    void FillPhraseTables();
    void DeleteRecords();
    // Builds the header and the records from the tree, registers them and
    // marks every node; adds the load messages of this step.
    void BuildRecords(QStringList& asMessages);
    // Collects and completes one whole-file reference page into the given
    // members; its HTML is written at once only during a web export.
    void BuildAllRefsPage(int nFlags, char const* pszId, SListHTML& html, int& nCount,
                          CRefsHelper*& pPending) const;
    // Writes the HTML of a page that BuildAllRefsPage left pending, after
    // strLead.
    void WriteAllRefsPageHTML(int nFlags, char const* pszId, SListHTML& html, int& nCount,
                              CRefsHelper*& pPending, QString const& strLead = QString()) const;
    // The page of a whole-file list, written. The first time the list is
    // shown, the page is written around the list in the list's own storage
    // and kept in its stead (KeepListPage): a list written now goes after
    // the start of the document and of the frame (m_nPageStartChars).
    CCmnHtml ListPageHTML(QString const& strHeading, int nFlags, char const* pszId, SListHTML& html, int& nCount,
                          CRefsHelper*& pPending);
    void KeepListPage(QString const& strPage);
    // Everything of the document before the body's content (ged/pages/GedDispatcher.cpp).
    CCmnHtml DocumentStartHTML(QString const& strPageTitle);
    bool m_fPageMayTakeList = false;
    // The page's body begins with the document's start already, this many
    // characters of it; 0 when it does not.
    int m_nPageStartChars = 0;
    mutable SListHTML* m_pListTakenByPage = nullptr;
    QString m_strListTakenStart;
    // The references of the whole file with only the kinds in nFlags kept.
    CRefsHelper* CollectAllRefsOfKind(int nFlags) const;
    // Counts the footnotes of the three whole-file pages and the pictures of
    // the gallery from the records' counted references.
    void EnsureAllRefsCounted() const;

    QList<CGedRec*> m_apRecs;  // the records of m_hashRecs in load order
    int m_nIgnoreLevel;        // lines below an unreadable line are dropped with it
    int m_nIgnoredLines;
};
