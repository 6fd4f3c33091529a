// Pages laid out in the web view stay inside their frame: lines with
// right-to-left names and places break before its right border, a facts table
// longer than the narrative beside it ends above its bottom border, and a
// gallery of any columns and thumbnail width with long captions, indexes with
// long entries, and notes, citations, narratives, chronologies and events with
// a web address longer than a line end left of the right border, on screen
// and on paper; the words that have room stay whole. A caption lies wholly
// beside its thumbnail or wholly beneath it, and a thumbnail above its
// caption stays centred in its column; a narrative with no room beside wide
// key details sits beneath them as wide as the frame, and one beside them is
// at least 20em wide on screen, at any window width, and 10em on paper. A
// page as wide as the window fits a narrow one: the photos beside a narrative
// go beneath it where they have no room beside it, straight beneath it.
// Layout depends on fonts, so this runs with the ones the setup installs.

#include "cmn/core/CmnAppInfo.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/format/GedThumbnail.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/settings/RecordTabs.h"
#include "ged/support/WebPageLoad.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

namespace
{
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n");

// Latin records whose narrative is shorter than their facts table.
char const s_szLatinFile[] = "0 HEAD\n1 CHAR UTF-8\n"
                             "0 @I1@ INDI\n1 NAME Anna /Berg/\n1 SEX F\n1 BIRT\n2 DATE 1900\n1 FAMC @F1@\n1 FAMS @F2@\n"
                             "0 @I2@ INDI\n1 NAME Olaf /Berg/\n1 SEX M\n1 FAMS @F1@\n"
                             "0 @I3@ INDI\n1 NAME Karin /Lund/\n1 SEX F\n1 FAMS @F1@\n"
                             "0 @I4@ INDI\n1 NAME Per /Holm/\n1 SEX M\n1 FAMS @F2@\n"
                             "0 @I5@ INDI\n1 NAME Eva /Holm/\n1 SEX F\n1 FAMC @F2@\n"
                             "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
                             "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I1@\n1 CHIL @I5@\n"
                             "0 TRLR\n";

// The width of the text on A4 paper with margins of 1 cm, at the 96 pixels
// per inch by which the view lays a page out for the printer.
int const s_nPaperWidth = 718;

// The page's print rules in place of its screen rules.
QString WithPrintRulesOnScreen(QString strHtml)
{
    strHtml.replace(QLatin1String("@media screen"), QLatin1String("@media none"));
    strHtml.replace(QLatin1String("@media print"), QLatin1String("@media screen"));
    return strHtml.replace(QLatin1String("@media none"), QLatin1String("@media print"));
}

// Where an overview's narrative must lie: anywhere; beneath the key details
// as wide as the frame; or there, else beside them with its paragraphs at
// least 20em wide on screen and 10em on paper.
enum ENarrative
{
    NarrativeAnywhere,
    NarrativeBeneath,
    NarrativeWithRoom
};

// How a gallery is laid out.
struct SGallery
{
    int nColumns = 4;
    QString strThumbnailWidth = QStringLiteral("10em");
    bool fCaptionsToTheRight = true;
    // Thumbnails drawn as pictures as tall as the application's, rather than
    // as the flat boxes of pictures the view does not load.
    bool fPictures = false;
};

// How an overview is laid out beyond its gallery: the page as wide as the
// window (the preference "Centered page width" at 0) rather than 80em, and
// with the key details or without them.
struct SOverview
{
    bool fFullWidth = false;
    bool fKeyDetails = true;
};

// The page with every thumbnail the picture file it shows, or where there is
// no such file a picture of 100 by 75 pixels, that the view loads without
// asking the application for it.
QString WithPicturesAsThumbnails(QString const& strHtml)
{
    QImage grey(100, 75, QImage::Format_RGB32);
    grey.fill(Qt::gray);
    QByteArray greyPng;
    QBuffer buffer(&greyPng);
    buffer.open(QIODevice::WriteOnly);
    grey.save(&buffer, "PNG");
    QString result;
    int nCopied = 0;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("src='(thumb://[^']*)'")).globalMatch(strHtml);
    while (it.hasNext())
    {
        QRegularExpressionMatch const match = it.next();
        int nSize = 0;
        QString strPath;
        QFile file;
        if (GedParseThumbnailUrl(QUrl(match.captured(1)), &nSize, &strPath))
            file.setFileName(strPath);
        QByteArray const png = file.open(QIODevice::ReadOnly) ? file.readAll() : greyPng;
        result += strHtml.mid(nCopied, match.capturedStart() - nCopied);
        result += QStringLiteral("src='data:image/png;base64,%1'").arg(QLatin1String(png.toBase64()));
        nCopied = match.capturedEnd();
    }
    return result + strHtml.mid(nCopied);
}

bool LoadDocument(CGed& ged, QString const& strPath, SGallery const& gallery, SOverview const& overview)
{
    if (!ged.Load(strPath, 0, nullptr).isEmpty())
        return false;
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
        static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_bEnabled = true;
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    ged.m_miscStyles.m_nGalleryColumns = gallery.nColumns;
    ged.m_miscStyles.m_strGalleryThumbnailWidth = gallery.strThumbnailWidth;
    ged.m_miscStyles.m_bGalleryCaptionsToTheRight = gallery.fCaptionsToTheRight;
    if (overview.fFullWidth)
        ged.m_miscStyles.m_strCentredPageWidth = QStringLiteral("0em");
    ged.m_miscStyles.m_bDetailsTabIncludesTable = overview.fKeyDetails;
    // With the GEDCOM text tab on, the index's IDs are links to it.
    ged.m_recordTabs.m_uFlags |= CRecordTabs::GedcomText | CRecordTabs::EventsAttributes;
    ged.ResetCaches();
    return true;
}
}

class TestRecPagesInFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageInsideFrame_data();
    void pageInsideFrame();

private:
    QTemporaryDir m_dir;
};

void TestRecPagesInFrame::initTestCase()
{
    QStringList const families = QFontDatabase().families();
    for (char const* pszFamily : {"DejaVu Sans", "Noto Sans Arabic UI"})
        if (!families.contains(QLatin1String(pszFamily)))
            QSKIP(qPrintable(QStringLiteral("the font \"%1\" that tools/setup.sh installs is missing")
                                 .arg(QLatin1String(pszFamily))));
    CmnAppInfo()->SetProjectName(QStringLiteral("Ged"));
    GedInitResources();
    QVERIFY(m_dir.isValid());
    QFile file(m_dir.filePath(QStringLiteral("latin.ged")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(s_szLatinFile);
}

void TestRecPagesInFrame::pageInsideFrame_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("print");
    QTest::addColumn<int>("galleryColumns");
    QTest::addColumn<QString>("thumbnailWidth");
    QTest::addColumn<bool>("captionsToTheRight");
    QTest::addColumn<bool>("pictures");
    QTest::addColumn<int>("narrative");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<bool>("keyDetails");
    QTest::addColumn<bool>("photosBeside");
    auto const row = [](QString const& strName, QString const& strFile, char const* pszPath, bool fPrint,
                        SGallery const& gallery = SGallery(), ENarrative narrative = NarrativeAnywhere,
                        int nWidth = 1400, SOverview const& overview = SOverview(), bool fPhotosBeside = false) {
        QTest::newRow(qPrintable(strName + QLatin1String(fPrint ? " print" : "")))
            << strFile << QString::fromLatin1(pszPath) << fPrint << gallery.nColumns << gallery.strThumbnailWidth
            << gallery.fCaptionsToTheRight << gallery.fPictures << int(narrative) << nWidth << overview.fFullWidth
            << overview.fKeyDetails << fPhotosBeside;
    };
    QString const strRtl = QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-rtl.ged");
    // Narratives with Arabic and Hebrew names and places.
    row("Arabic individual", strRtl, "/REC_bid_I1_", false);
    row("Arabic family", strRtl, "/REC_bid_F1_", false);
    row("Hebrew family", strRtl, "/REC_bid_F2_", false);
    // Facts tables longer than the narrative.
    row("Hebrew child", strRtl, "/REC_bid_I7_", false);
    row("Latin name, Hebrew place", strRtl, "/REC_bid_I8_", false);
    row("Latin daughter and wife", "latin.ged", "/REC_bid_I1_", false);
    row("Latin child", "latin.ged", "/REC_bid_I5_", false);
    row("Latin family", "latin.ged", "/REC_bid_F2_", false);
    // Whole-file pages of pictures, notes, citations and records whose titles
    // and texts run to 60 to 90 characters, with long words and without blanks;
    // a note (N9, of I10) and a citation (of I9) that hold a web address of
    // 190 to 270 characters, on the pages and tabs that show them; a person
    // with a photo (I11) and a family (F1) with such an address in a note, an
    // event's note, an occupation, a place and an address, on their overviews,
    // chronologies and events, and the indexes that list them.
    for (char const* pszFile : {"pages-wide", "pages-wide-rtl"})
        for (char const* pszPage :
             {"index", "GALLERY", "ALLNOTESTRUCTURES", "ALLSOURCECITATIONS", "ALLMULTIMEDIALINKS", "GEDCOMINDEX",
              "REC_bid_I9_", "REC_bid_I9_tab_sourcecitations_", "REC_bid_I9_tab_gedcomfields_",
              "REC_bid_I9_tab_gedcomtext_", "REC_bid_I10_", "REC_bid_I10_tab_notestructures_", "REC_bid_N9_",
              "REC_bid_I11_", "REC_bid_I11_tab_chronology_", "REC_bid_I11_tab_events_", "REC_bid_F1_",
              "REC_bid_F1_tab_chronology_", "REC_bid_F1_tab_events_", "STRING-ALLPLACES", "STRING-NAME",
              "DATE-ALL"})
            for (bool fPrint : {false, true})
                row(QStringLiteral("%1 %2").arg(QLatin1String(pszFile), QLatin1String(pszPage)),
                    QStringLiteral(KINLOOM_TEST_DATA_DIR "/%1.ged").arg(QLatin1String(pszFile)),
                    qPrintable(QLatin1Char('/') + QLatin1String(pszPage)), fPrint);
    // Galleries of every column count the preferences offer, with the
    // narrowest, the default, a wide and the widest thumbnails they allow,
    // captions to the right of the thumbnails and beneath them.
    for (int nColumns = 1; nColumns <= 8; ++nColumns)
        for (char const* pszWidth : {"0.1em", "10em", "14em", "100em"})
            for (bool fRight : {true, false})
                for (bool fPrint : {false, true})
                    row(QStringLiteral("pages-wide GALLERY, %1 columns, %2 thumbnails, captions %3")
                            .arg(nColumns)
                            .arg(QLatin1String(pszWidth), QLatin1String(fRight ? "right" : "beneath")),
                        QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-wide.ged"), "/GALLERY", fPrint,
                        SGallery{nColumns, QLatin1String(pszWidth), fRight});
    for (int nColumns = 1; nColumns <= 8; ++nColumns)
        for (bool fPrint : {false, true})
            row(QStringLiteral("pages-wide-rtl GALLERY, %1 columns").arg(nColumns),
                QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-wide-rtl.ged"), "/GALLERY", fPrint,
                SGallery{nColumns, QStringLiteral("10em"), true});
    // Galleries whose thumbnails are pictures, with short names and with long
    // titles as captions to their right, in every column count.
    for (char const* pszFile : {"pages-short-captions", "pages-wide", "pages-wide-rtl"})
        for (int nColumns = 1; nColumns <= 8; ++nColumns)
            for (bool fPrint : {false, true})
                row(QStringLiteral("%1 GALLERY, %2 columns, pictures").arg(QLatin1String(pszFile)).arg(nColumns),
                    QStringLiteral(KINLOOM_TEST_DATA_DIR "/%1.ged").arg(QLatin1String(pszFile)), "/GALLERY", fPrint,
                    SGallery{nColumns, QStringLiteral("10em"), true, true});
    // People born in a place whose name runs to a hundred characters, with a
    // note holding a web address of 80 characters: their key details leave
    // beside them less room than the address needs.
    for (char const* pszPath : {"/REC_bid_I1_", "/REC_bid_I2_"})
        for (bool fPrint : {false, true})
            row(QStringLiteral("pages-long-place %1").arg(QLatin1String(pszPath).mid(1)),
                QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-long-place.ged"), pszPath, fPrint, SGallery(),
                NarrativeBeneath);
    // The same in windows narrower and wider than the frame.
    for (char const* pszPath : {"/REC_bid_I1_", "/REC_bid_I2_"})
        for (int nWidth : {1024, 1920})
            row(QStringLiteral("pages-long-place %1, %2 px").arg(QLatin1String(pszPath).mid(1)).arg(nWidth),
                QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-long-place.ged"), pszPath, false, SGallery(),
                NarrativeWithRoom, nWidth);
    // Narratives of ordinary words beside key details that leave them less
    // than 20em, or more: people born in a place of 120 characters of short
    // words with a note of 60 of them, in Latin (I1) and Arabic (I2) script;
    // a person (I4) and a family (F1) whose key details leave 15 to 18em; a
    // long narrative with a photo beside it (I5); a short narrative beside
    // tall key details (I3).
    for (char const* pszPath :
         {"/REC_bid_I1_", "/REC_bid_I2_", "/REC_bid_I3_", "/REC_bid_I4_", "/REC_bid_I5_", "/REC_bid_F1_"})
    {
        QString const strName = QStringLiteral("pages-narrative-room %1").arg(QLatin1String(pszPath).mid(1));
        QString const strFile = QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-narrative-room.ged");
        SGallery const pictures{4, QStringLiteral("10em"), true, true};
        for (int nWidth : {1024, 1400, 1920})
            row(QStringLiteral("%1, %2 px").arg(strName).arg(nWidth), strFile, pszPath, false, pictures,
                NarrativeWithRoom, nWidth);
        row(strName, strFile, pszPath, true, pictures, NarrativeWithRoom);
        for (int nWidth : {480, 600, 800})
            row(QStringLiteral("%1, %2 px, full width").arg(strName).arg(nWidth), strFile, pszPath, false, pictures,
                NarrativeWithRoom, nWidth, SOverview{true, true});
    }
    // Photos of 300 by 400 pixels beside narratives of some fifty words: a
    // family whose partners each have one, with a child who has one too (F1,
    // and F2 in Arabic script, whose child has none), and a person with one
    // (I1, and I5 in Arabic), the parent of those children. On a page as
    // wide as a window of 360 to 1024 px the row of narrative and photos
    // lacks room in the frame, or beside the key details, for one or the
    // other, and a child's row of number, narrative and photo has little; on
    // one as wide as a window of 1400 or 1920 px, at the default width and
    // on paper it has room, and the photos stay beside the narrative.
    for (char const* pszPath : {"/REC_bid_F1_", "/REC_bid_F2_", "/REC_bid_I1_", "/REC_bid_I5_"})
    {
        QString const strName = QStringLiteral("pages-narrative-photos %1").arg(QLatin1String(pszPath).mid(1));
        QString const strFile = QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-narrative-photos.ged");
        SGallery const pictures{4, QStringLiteral("10em"), true, true};
        for (int nWidth : {360, 480, 600, 800, 1024, 1400, 1920})
            row(QStringLiteral("%1, %2 px, full width").arg(strName).arg(nWidth), strFile, pszPath, false, pictures,
                NarrativeWithRoom, nWidth, SOverview{true, true}, nWidth >= 1400);
        for (int nWidth : {1024, 1400})
            row(QStringLiteral("%1, %2 px").arg(strName).arg(nWidth), strFile, pszPath, false, pictures,
                NarrativeWithRoom, nWidth, SOverview(), true);
        row(strName, strFile, pszPath, true, pictures, NarrativeWithRoom, 1400, SOverview(), true);
        row(QStringLiteral("%1, full width").arg(strName), strFile, pszPath, true, pictures, NarrativeWithRoom, 1400,
            SOverview{true, true}, true);
    }
    // Short narratives that their key details leave just their least width
    // on a page as wide as a window of 750 px (I4) and 600 px (I6): the
    // photo with no room beside them goes straight beneath them.
    struct SPage { char const* pszPath; int nWidth; };
    for (SPage const& page : {SPage{"/REC_bid_I4_", 750}, SPage{"/REC_bid_I6_", 600}})
        row(QStringLiteral("pages-narrative-photos %1, %2 px, full width")
                .arg(QLatin1String(page.pszPath).mid(1))
                .arg(page.nWidth),
            QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-narrative-photos.ged"), page.pszPath, false,
            SGallery{4, QStringLiteral("10em"), true, true}, NarrativeWithRoom, page.nWidth, SOverview{true, true});
    // The same without key details, the narrative's row first on the page.
    for (char const* pszPath : {"/REC_bid_F1_", "/REC_bid_I1_"})
        row(QStringLiteral("pages-narrative-photos %1, 480 px, full width, no key details")
                .arg(QLatin1String(pszPath).mid(1)),
            QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-narrative-photos.ged"), pszPath, false,
            SGallery{4, QStringLiteral("10em"), true, true}, NarrativeAnywhere, 480, SOverview{true, false});
    // A person with a photo (I11) and a family (F1) with a web address in
    // their narratives, on a page as wide as a narrow window.
    for (char const* pszFile : {"pages-wide", "pages-wide-rtl"})
        for (char const* pszPath : {"/REC_bid_I11_", "/REC_bid_F1_"})
            row(QStringLiteral("%1 %2, 480 px, full width").arg(QLatin1String(pszFile), QLatin1String(pszPath).mid(1)),
                QStringLiteral(KINLOOM_TEST_DATA_DIR "/%1.ged").arg(QLatin1String(pszFile)), pszPath, false,
                SGallery{4, QStringLiteral("10em"), true, true}, NarrativeWithRoom, 480, SOverview{true, true});
}

void TestRecPagesInFrame::pageInsideFrame()
{
    QFETCH(QString, file);
    QFETCH(QString, path);
    QFETCH(bool, print);
    QFETCH(int, galleryColumns);
    QFETCH(QString, thumbnailWidth);
    QFETCH(bool, captionsToTheRight);
    QFETCH(bool, pictures);
    QFETCH(int, narrative);
    QFETCH(int, width);
    QFETCH(bool, fullWidth);
    QFETCH(bool, keyDetails);
    QFETCH(bool, photosBeside);
    CGed ged;
    QVERIFY(LoadDocument(ged, file.startsWith(QLatin1Char('/')) ? file : m_dir.filePath(file),
                         SGallery{galleryColumns, thumbnailWidth, captionsToTheRight, pictures},
                         SOverview{fullWidth, keyDetails}));
    QVERIFY(ged.SetCurrentPage(path));

    // On paper the frame is as wide as the text.
    int const nWidth = print ? s_nPaperWidth : width;
    QString strHtml = s_strDocType + ged.CurrentPageHTML().m_strHtml;
    if (print)
        strHtml = WithPrintRulesOnScreen(strHtml);
    if (pictures)
        strHtml = WithPicturesAsThumbnails(strHtml);
    QWebPage page;
    page.setViewportSize(QSize(nWidth, 900));
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, pictures);
    QWebFrame* pFrame = page.mainFrame();
    QString const strLoadFault =
        LoadHtmlAndWait(pFrame, strHtml, QUrl(QStringLiteral("myp://myp") + path));
    QVERIFY2(strLoadFault.isEmpty(), qPrintable(strLoadFault));
    page.setViewportSize(QSize(nWidth, pFrame->contentsSize().height()));

    // The frame's box, and the elements inside it that end below it or right
    // of it.
    QString const strScript = QStringLiteral(R"(
(function () {
    var frame = document.getElementById('i-container').getBoundingClientRect();
    var below = [];
    var right = [];
    var broken = [];
    var elements = document.getElementById('i-container').getElementsByTagName('*');
    for (var i = 0; i < elements.length; ++i) {
        var box = elements[i].getBoundingClientRect();
        var name = elements[i].tagName + '.' + elements[i].className;
        if (box.height > 0 && box.bottom > frame.bottom + 0.5)
            below.push(name + ' ends at ' + box.bottom);
        if (box.width > 0 && box.right > frame.right + 0.5)
            right.push(name + ' ends at ' + box.right);
    }
    // The numbers and IDs of the GEDCOM index stay on one line; only the
    // descriptions, every third cell, break.
    var cells = document.querySelectorAll('div.c-raw-t td');
    for (var i = 0; i < cells.length; ++i) {
        if (cells[i].cellIndex % 3 == 2)
            continue;
        var range = document.createRange();
        range.selectNodeContents(cells[i]);
        var rects = range.getClientRects();
        for (var j = 1; j < rects.length; ++j)
            if (rects[j].height > 0 && Math.abs(rects[j].top - rects[0].top) > 1) {
                broken.push(cells[i].textContent);
                break;
            }
    }
    // Words that have room stay on one line: in a gallery caption a word that
    // fits its gallery column (less the few pixels of padding inside it),
    // elsewhere a word of up to twelve letters, which fits every column these
    // pages make. Only a hyphen or a slash may end a line inside a word.
    var split = [];
    var texts = [];
    var walker = document.createTreeWalker(document.getElementById('i-container'), NodeFilter.SHOW_TEXT, null, false);
    for (var text = walker.nextNode(); text; text = walker.nextNode())
        texts.push(text);
    for (var t = 0; t < texts.length; ++t) {
        var text = texts[t];
        // A word that runs on into the text before or after it is a part of
        // a longer word.
        var before = t > 0 ? texts[t - 1].data.slice(-1) : ' ';
        var after = t + 1 < texts.length ? texts[t + 1].data.charAt(0) : ' ';
        var column = null;
        var caption = false;
        for (var up = text.parentNode; up && up.id != 'i-gallery'; up = up.parentNode) {
            if (up.className == 'c-q')
                caption = true;
            if (up.tagName == 'TD')
                column = up;
        }
        var room = Infinity;
        if (caption && up) {
            var style = getComputedStyle(column);
            room = column.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - 10;
        }
        var words = /\S+/g;
        for (var word = words.exec(text.data); word; word = words.exec(text.data)) {
            var end = word.index + word[0].length;
            if ((word.index == 0 && /\S/.test(before)) || (end == text.data.length && /\S/.test(after)))
                continue;
            if (!caption && (word[0].length > 12 || /[\-\/]/.test(word[0])))
                continue;
            // The word's pieces, each up to a hyphen or a slash, and the
            // lines each of them is drawn on.
            var cut = false;
            var pieces = /[^\-\/]+[\-\/]*/g;
            for (var piece = pieces.exec(word[0]); piece && !cut; piece = pieces.exec(word[0])) {
                var range = document.createRange();
                range.setStart(text, word.index + piece.index);
                range.setEnd(text, word.index + piece.index + piece[0].length);
                var rects = range.getClientRects();
                var top = null;
                for (var j = 0; j < rects.length; ++j)
                    if (rects[j].width > 1) {
                        if (top !== null && Math.abs(rects[j].top - top) > 1)
                            cut = true;
                        top = rects[j].top;
                    }
            }
            if (!cut)
                continue;
            var probe = document.createElement('span');
            probe.style.whiteSpace = 'nowrap';
            probe.style.position = 'absolute';
            probe.textContent = word[0];
            text.parentNode.insertBefore(probe, text);
            var width = probe.getBoundingClientRect().width;
            text.parentNode.removeChild(probe);
            if (width <= room)
                split.push(word[0] + ' (' + Math.round(width) + ' px, room for ' + Math.round(room) + ')');
        }
    }
    // A caption lies wholly beside its thumbnail or wholly beneath it; a
    // thumbnail above its caption is centred in its column.
    var torn = [];
    var offCentre = [];
    var captions = document.querySelectorAll('#i-gallery span.c-q');
    for (var i = 0; i < captions.length; ++i) {
        var item = captions[i].parentNode;
        while (item && item.tagName != 'TABLE')
            item = item.parentNode;
        var thumbnail = item ? item.querySelector('img.c-imgthumb') : null;
        if (!thumbnail)
            continue;
        var picture = thumbnail.getBoundingClientRect();
        if (captions[i].parentNode.tagName == 'DIV') {
            var galleryColumn = item.parentNode.getBoundingClientRect();
            if (Math.abs(picture.left + picture.right - galleryColumn.left - galleryColumn.right) > 2)
                offCentre.push(captions[i].textContent);
        }
        var range = document.createRange();
        range.selectNodeContents(captions[i]);
        // Where each line starts: the pieces of a line of mixed directions
        // share its top.
        var starts = {};
        var pieces = range.getClientRects();
        for (var j = 0; j < pieces.length; ++j)
            if (pieces[j].width > 0) {
                var lineTop = Math.round(pieces[j].top);
                starts[lineTop] = lineTop in starts ? Math.min(starts[lineTop], pieces[j].left) : pieces[j].left;
            }
        var beside = false;
        var beneath = false;
        for (var lineTop in starts) {
            if (starts[lineTop] >= picture.right - 0.5)
                beside = true;
            else if (Number(lineTop) >= picture.bottom - 0.5)
                beneath = true;
        }
        if (beside && beneath)
            torn.push(captions[i].textContent);
    }
    // Where the narrative table after the key details lies, and how wide, in
    // ems of their own font, its narrowest paragraph is.
    var narrative = 'none';
    var narrowest = '';
    var details = document.querySelector('div.c-rd-keydetails');
    var table = details ? details.nextElementSibling : null;
    if (table && table.tagName == 'TABLE') {
        var box = details.getBoundingClientRect();
        var pane = document.getElementById('i-tabpane').getBoundingClientRect();
        var narrativeBox = table.getBoundingClientRect();
        var fullWidthBeneath = narrativeBox.top >= box.bottom - 0.5 && narrativeBox.width >= pane.width - 0.5;
        narrative = [fullWidthBeneath ? 'beneath' : 'beside', 'at', Math.round(narrativeBox.left),
                     Math.round(narrativeBox.top) + ',', Math.round(narrativeBox.width), 'px wide; the key details end at',
                     Math.round(box.right), Math.round(box.bottom) + '; the frame is', Math.round(pane.width), 'px wide'].join(' ');
        var paragraphs = table.querySelectorAll('p');
        for (var i = 0; i < paragraphs.length; ++i) {
            var ems = paragraphs[i].getBoundingClientRect().width / parseFloat(getComputedStyle(paragraphs[i]).fontSize);
            narrowest = narrowest === '' ? ems : Math.min(narrowest, ems);
        }
    }
    // The photos in the narrative's row each lie beside the narrative or
    // beneath it, and a couple's side by side or one beneath the other.
    var overlaid = [];
    var notBeside = [];
    var row = details ? details.nextElementSibling : document.getElementById('i-tabpane').firstElementChild;
    if (row && row.tagName == 'TABLE' && row.rows.length > 0) {
        var narrativeEnd = null;
        var firstCell = row.rows[0].cells[0];
        if (firstCell && firstCell.querySelector('p')) {
            var cellBox = firstCell.getBoundingClientRect();
            narrativeEnd = {right: cellBox.right, bottom: cellBox.bottom};
            var paragraphs = firstCell.querySelectorAll('p');
            for (var i = 0; i < paragraphs.length; ++i) {
                narrativeEnd.right = Math.max(narrativeEnd.right, paragraphs[i].getBoundingClientRect().right);
                narrativeEnd.bottom = Math.max(narrativeEnd.bottom, paragraphs[i].getBoundingClientRect().bottom);
            }
        }
        var photos = row.querySelectorAll('img');
        var firstBeneath = true;
        for (var i = 0; i < photos.length; ++i) {
            var photo = photos[i].getBoundingClientRect();
            var where = 'photo ' + (i + 1) + ' at ' + Math.round(photo.left) + ' ' + Math.round(photo.top);
            var beside = narrativeEnd && photo.left >= narrativeEnd.right - 0.5 && photo.top < narrativeEnd.bottom - 0.5;
            if (narrativeEnd && !beside && photo.top < narrativeEnd.bottom - 0.5)
                overlaid.push(where + ', the narrative ends at ' + Math.round(narrativeEnd.right) + ' ' +
                              Math.round(narrativeEnd.bottom));
            // The first photo beneath the narrative follows it as the next
            // row would, with no empty line between them.
            if (narrativeEnd && !beside && firstBeneath) {
                firstBeneath = false;
                if (photo.top > narrativeEnd.bottom + 12)
                    overlaid.push(where + ', far beneath the narrative, which ends at ' + Math.round(narrativeEnd.bottom));
            }
            if (narrativeEnd && !beside)
                notBeside.push(where);
            var previous = i > 0 ? photos[i - 1].getBoundingClientRect() : null;
            if (previous && ((photo.left < previous.right - 0.5 && photo.top < previous.bottom - 0.5) ||
                             (Math.abs(photo.top - previous.top) > 0.5 && Math.abs(photo.left - previous.left) > 0.5)))
                overlaid.push(where + ', the one before at ' + Math.round(previous.left) + ' ' + Math.round(previous.top));
        }
    }
    return [frame.top, frame.right, frame.bottom, below.join('; '), right.join('; '), broken.join(' '),
            split.join('; '), torn.join('; '), offCentre.join('; '), narrative, narrowest, overlaid.join('; '),
            notBeside.join('; ')].join('|');
})()
)");
    QStringList const result = pFrame->evaluateJavaScript(strScript).toString().split(QLatin1Char('|'));
    QCOMPARE(result.size(), 13);
    QVERIFY2(result.at(3).isEmpty(), qPrintable(QStringLiteral("frame ends at %1: %2").arg(result.at(2), result.at(3))));
    QVERIFY2(result.at(4).isEmpty(),
             qPrintable(QStringLiteral("frame's right border at %1: %2").arg(result.at(1), result.at(4).left(400))));
    QVERIFY2(result.at(5).isEmpty(), qPrintable(QStringLiteral("numbers or IDs broken across lines: ") + result.at(5)));
    QVERIFY2(result.at(6).isEmpty(), qPrintable(QStringLiteral("words split across lines: ") + result.at(6).left(400)));
    QVERIFY2(result.at(7).isEmpty(),
             qPrintable(QStringLiteral("captions partly beside and partly beneath their thumbnails: ") + result.at(7)));
    QVERIFY2(result.at(8).isEmpty(), qPrintable(QStringLiteral("thumbnails off the centre of their columns: ") + result.at(8)));
    QVERIFY2(result.at(11).isEmpty(),
             qPrintable(QStringLiteral("photos over the narrative, far beneath it, or apart from each other: ") + result.at(11)));
    if (photosBeside)
        QVERIFY2(result.at(12).isEmpty(), qPrintable(QStringLiteral("photos not beside the narrative: ") + result.at(12)));
    if (narrative == NarrativeBeneath)
        QVERIFY2(result.at(9).startsWith(QLatin1String("beneath")), qPrintable(QStringLiteral("narrative ") + result.at(9)));
    if (narrative == NarrativeWithRoom)
    {
        double const dLeastEms = print ? 10 : 20;
        QVERIFY2(result.at(9).startsWith(QLatin1String("beneath")) || result.at(10).toDouble() >= dLeastEms - 0.05,
                 qPrintable(QStringLiteral("narrative %1, its narrowest paragraph %2em wide")
                                .arg(result.at(9), result.at(10).left(5))));
    }

    // Nothing is drawn right of the frame's right border.
    QImage image(page.viewportSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pFrame->render(&painter);
    painter.end();
    int const nRight = qCeil(result.at(1).toDouble()) + 1;
    int const nTop = qMax(0, int(result.at(0).toDouble()));
    int const nBottom = qMin(image.height(), qCeil(result.at(2).toDouble()));
    int nDrawnTo = -1;
    for (int y = nTop; y < nBottom; ++y)
        for (int x = nRight; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                nDrawnTo = qMax(nDrawnTo, x);
    QVERIFY2(nDrawnTo < 0, qPrintable(QStringLiteral("drawn to x = %1, the frame's right border is at %2")
                                          .arg(nDrawnTo).arg(result.at(1))));
}

QTEST_MAIN(TestRecPagesInFrame)
#include "tst_recpages_inframe.moc"
