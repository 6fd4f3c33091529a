// The style sheet of generated pages: one block for the screen and one for
// print, with the same selectors in the same order, but for the rules that
// let an overview's row wrap on a screen page as wide as the window. Print
// turns every shaded background white, hides the screen-only parts of the
// page frame and gives all links one colour.

#include "ged/doc/Ged.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/widgets/CmnColorScheme.h"

namespace
{
// The values the rules are filled with, for one pass.
struct SCssValues
{
    bool fScreen = true;
    bool fHighContrast = false;
    bool fGalleryCaptionsToTheRight = true;
    QString strScheme;
    QString bg, tx, bd, bn, pn, sh, hd, ac, aa, ah;
    QString l1, l2, l3, l4, l5;
    QString hp, hs, ib, cb, f1, f2;
    QString font, galleryWidth, hatch;
    QString refNotes, refCitations, refMultimedia;
};

// The quotes around the URL let a web export find and replace it.
QString Tab(SCssValues const& w, char const* pszName)
{
    return QStringLiteral("qrc:/cmn/colorscheme/") + QString::fromLatin1(pszName).arg(w.strScheme);
}

// Multi-argument arg(): one pass, so a "%1" inside a setting stays as it is.
void Rule(QString& out, char const* pszRule)
{
    out += QLatin1String(pszRule);
}

void Rule(QString& out, char const* pszRule, QString const& a)
{
    out += QString::fromLatin1(pszRule).arg(a);
}

void Rule(QString& out, char const* pszRule, QString const& a, QString const& b)
{
    out += QString::fromLatin1(pszRule).arg(a, b);
}

void Rule(QString& out, char const* pszRule, QString const& a, QString const& b, QString const& c)
{
    out += QString::fromLatin1(pszRule).arg(a, b, c);
}

void AppendRules(QString& out, SCssValues const& w)
{
    Rule(out, "th { text-align: left; vertical-align: top; font-size: 110%; font-weight: bold; }\n");
    Rule(out, "td { text-align: left; vertical-align: top; }\n");
    if (w.fScreen)
        Rule(out, "h1 { margin: 0.8em 0 0 0; padding: 0; font-size: 180%; }\n");
    else
        Rule(out, "h1 { margin: 0; padding: 0; font-size: 180%; }\n");
    Rule(out, "h2 { margin: 0; padding: 0; font-size: 140%; }\n");
    Rule(out, "h3 { margin: 0; padding: 0; font-size: 130%; }\n");
    Rule(out, "h4 { margin: 0; padding: 0; font-size: 120%; }\n");
    Rule(out, "body { margin: 0; padding: 0; background-color: %1; font: %2; color: %3; }\n", w.bg, w.font, w.tx);
    // A word longer than its line (a web address, say) breaks at the line's
    // end rather than run past the frame.
    Rule(out, "body { word-wrap: break-word; }\n");
    if (w.fHighContrast)
        Rule(out, "body { font-weight: bold; font-size: 120%; }\n");
    if (w.fScreen)
        Rule(out, "#i-content { margin-left: 1em; width: auto; margin-right: 1em; }\n");
    else
        Rule(out, "#i-content { margin-left: 0; width: auto; margin-right: 0; }\n");
    Rule(out, "#i-container { %1 }\n", w.cb);
    Rule(out, "#i-scrnmenu { %1 background-color: %2; padding-left: 0.5em; margin-left: 0; margin-right: 0; border-bottom: thin solid %3; }\n", w.hp, w.bn, w.bd);
    Rule(out, "#i-hdg-s { %1 }\n", w.hp);
    Rule(out, "#i-hdg-p { %1 }\n", w.hs);
    Rule(out, "hr { color: %1; background-color: %2; }\n", w.bd, w.bn);
    Rule(out, "#i-ht2-s { %1 float: left; width: 100%; padding-top: 0; margin-top: 0; background-image: url('%2'); background-position: bottom; background-repeat: repeat-x; font-weight: bold; } \n", w.hp, Tab(w, "tab_bkgd-%1.gif"));
    Rule(out, "#i-ht2-s ul { margin: 0; padding: 0.8em 2em 0; list-style: none; }\n");
    Rule(out, "#i-ht2-s ul li { float:left; background-image: url('%1'); background-repeat: no-repeat; background-position: right top; margin:0; padding: 0; }\n", Tab(w, "tab_right-%1.gif"));
    Rule(out, "#i-ht2-s ul li a, #i-ht2-s ul li span { display: block; background-image: url('%1'); background-repeat: no-repeat; background-position: left top; padding: 5px 15px; color: %2; text-decoration: none; }\n", Tab(w, "tab_left-%1.gif"), w.bn);
    Rule(out, "#i-ht2-s ul li#i-ht-sel { background-image: url('%1'); }\n", Tab(w, "tab_right_current-%1.gif"));
    Rule(out, "#i-ht2-s ul li#i-ht-sel a { background-image: url('%1'); color: %2; }\n", Tab(w, "tab_left_current-%1.gif"), w.tx);
    Rule(out, "#i-ht2-s ul li.c-d span { color: %1; }\n", w.bd);
    Rule(out, "#i-ht2-s h2 { margin: 0.8em; padding: 0; }\n");
    Rule(out, "#i-tabpane { clear: both; padding-top: 0.8em; }\n");
    // The frame holds a floated table that is longer than the text beside it.
    Rule(out, "#i-tabpane:after { content: \"\"; display: block; clear: both; }\n");
    Rule(out, "*.c-d { color: %1; }\n", w.bd);
    Rule(out, "p { margin-top: 0em; margin-bottom: 0.5em; }\n");
    Rule(out, "a:link { color: %1; background-color: transparent; text-decoration: none; }\n", w.l1);
    Rule(out, "a:visited { color: %1; background-color: transparent; text-decoration: none; }\n", w.l2);
    Rule(out, "a:focus { color: %1; background-color: transparent; text-decoration: none; }\n", w.l3);
    Rule(out, "a:hover { color: %1; background-color: transparent; text-decoration: none; }\n", w.l4);
    Rule(out, "a:active { color: %1; background-color: transparent;  text-decoration: none; }\n", w.l5);
    Rule(out, "*.dummyentry { background-image: url(%1); }\n", w.hatch);
    Rule(out, "*.c-hpid { font-style: italic; }\n");
    Rule(out, "*.c-fj-n a { font-weight: bold; color: %1; }\n", w.refNotes);
    Rule(out, "*.c-fj-s a { font-weight: bold; color: %1; }\n", w.refCitations);
    Rule(out, "*.c-fj-m a { font-weight: bold; color: %1; }\n", w.refMultimedia);
    Rule(out, "*.c-ic-msi { font-size: %1; font-weight: bold; }\n", w.f2);
    Rule(out, "*.c-ic-mei { font-size: %1; font-weight: bold; font-style: italic; }\n", w.f1);
    Rule(out, "*.c-ic-mti { font-style: italic; }\n");
    Rule(out, "#i-ix-main { margin-bottom: 1em; width: 100%; background-color: %1; padding: 0.2em; border: %2; }\n", w.pn, w.ib);
    Rule(out, "#i-ix-main table.c-inner { border-collapse: collapse; }\n");
    Rule(out, "#i-ix-main table.c-inner td { vertical-align: top; }\n");
    Rule(out, "#i-ix-jp p { margin-bottom: 1em; line-height: 2em; font-size: %1; }\n", w.f1);
    Rule(out, "#i-ix-jp span.c-ic-jea, #i-ix-jp span.c-ic-jsa { background-color: %1; padding: 0.25em; font-weight: bold; font-style: italic; }\n", w.ac);
    Rule(out, "#i-ix-jhtab { margin-bottom: 1em; width: 100%; background-color: %1; padding: 0.2em; border: thin solid %2; }\n", w.ac, w.bd);
    Rule(out, "#i-ix-jhtab span.c-ic-js, #i-ix-jvtab span.c-ic-js { font-size: %1; font-weight: bold; }\n", w.f2);
    Rule(out, "#i-ix-jhtab span.c-ic-c , #i-ix-jvtab span.c-ic-c { font-size: %1; font-weight: bold; }\n", w.f1);
    Rule(out, "#i-ix-jhtab span.c-ic-d , #i-ix-jvtab span.c-ic-d { font-weight: bolder; font-style: italic; }\n");
    Rule(out, "#i-ix-jhtab span.c-ic-y , #i-ix-jvtab span.c-ic-y { font-style: italic; }\n");
    Rule(out, "#i-ix-jvtab { margin-bottom: 1em; width: 100%; background-color: %1; padding: 0.2em; border: thin solid %2; }\n", w.ac, w.bd);
    Rule(out, "#i-ix-jhtab span.c-ic-count , #i-ix-jvtab span.c-ic-count { font-size: 80% }\n");
    // The index boxes are as wide as the page with their padding and border,
    // which on paper, without the page's margins, would pass its right edge.
    Rule(out, "#i-ix-main, #i-ix-jhtab, #i-ix-jvtab { box-sizing: border-box; }\n");
    // An entry longer than its column (a place that is a web address) breaks;
    // every column keeps room for ordinary words.
    Rule(out, "#i-ix-main table.c-inner { min-width: 10em; }\n");
    Rule(out, "#i-ix-main span.c-ic-mei > * { word-break: break-word; }\n");
    Rule(out, "#i-rt-div { margin-bottom: 1em; }\n");
    Rule(out, "#i-rt-div p.c-rt-jp { line-height: 2em; font-size: %1; }\n", w.f1);
    Rule(out, "#i-rt-div p.c-rt-jp span.c-rt-ji { background-color: %1; padding: 0.25em; font-weight: bold; font-style: italic; }\n", w.ac);
    Rule(out, "#i-rt-main td table.c-rt-thumbs td { border: none; }\n");
    Rule(out, "#i-rt-main { border-collapse: collapse; }\n");
    Rule(out, "#i-rt-main th, #i-rt-main td { border: thin solid %1; padding-top: 0.2em; padding-bottom: 0.2em; padding-left: 0.4em; padding-right: 0.4em; text-decoration: none; }\n", w.bd);
    Rule(out, "th.c-rt-std { background-color: %1; }\n", w.hd);
    Rule(out, "td.c-rt-alt { background-color: %1; }\n", w.sh);
    Rule(out, "td.c-rt-std { background-color: %1; }\n", w.pn);
    Rule(out, "td.c-rt-s-std { background-color: %1; }\n", w.ac);
    Rule(out, "td.c-rt-s-alt { background-color: %1; }\n", w.aa);
    Rule(out, "th.c-rt-s-std { background-color: %1; }\n", w.ah);
    Rule(out, "#i-rt-div table td.c-rt-s-alt { background-color: %1; }\n", w.aa);
    Rule(out, "#i-rt-div table th.rt-s, #i-rt-div table th.rt-s { background-color: %1; }\n", w.aa);
    Rule(out, "td.c-rd-std { background-color: %1; }\n", w.pn);
    Rule(out, "td.c-rd-alt { background-color: %1; }\n", w.sh);
    Rule(out, "th.c-rd-std, table.c-rd-table th { background-color: %1; }\n", w.hd);
    Rule(out, "table.c-rd-table, table.c-rd-table table { border-collapse: collapse; }\n");
    Rule(out, "table.c-rd-table td, table.c-rd-table table td, table.c-rd-table th, table.c-rd-table table th { padding: 0.2em; border: thin solid %1; }\n", w.bd);
    Rule(out, "div.c-rd-keydetails #i-rd-overview, div.c-rd-chron, div.c-rd-events, div.c-rd-attrs, div.c-rd-lds, #i-rd-xrefs, #i-rd-fields, #i-rd-multimedia, #i-rd-notes, #i-rd-citations { margin-bottom: 1em; }\n");
    Rule(out, "#i-rd-text, #i-rawgedcom, #i-rawgedcomindex { margin-bottom: 1em; padding: 0.2em; }\n");
    Rule(out, "span.c-nar-indi { font-weight: bold; }\n");
    Rule(out, "div.c-ft-m, div.c-ft-n, div.c-ft-s { clear: both; }\n");
    Rule(out, "div.c-ft-m th, div.c-ft-n th, div.c-ft-s th { background-color: %1; }\n", w.hd);
    Rule(out, "div.c-ft-m, div.c-ft-n, div.c-ft-s { margin-bottom: 1em; }\n");
    Rule(out, "div.c-ft-m table, div.c-ft-n table, div.c-ft-s table { border-collapse: collapse; }\n");
    Rule(out, "div.c-ft-m table td, div.c-ft-m table th, div.c-ft-n table td, div.c-ft-n table th, div.c-ft-s table td, div.c-ft-s table th { padding: 0.2em; border: thin solid %1; }\n", w.bd);
    Rule(out, "div.c-ft-m table table td, div.c-ft-n table table th { padding: 0.2em; border: none; }\n");
    // A note's or a citation's text takes what its label leaves of the frame,
    // and a word longer than that breaks. Breaking words in the text itself
    // (word-break) costs the lists of all notes and citations a fifth more to
    // lay out, and telling the label's cell by its place (first-child) a
    // twentieth.
    Rule(out, "div.c-ft-n > table, div.c-ft-s > table { width: 100%; }\n");
    Rule(out, "div.c-ft-n > table > tbody > tr > td, div.c-ft-s > table > tbody > tr > td { max-width: 0; }\n");
    Rule(out, "div.c-ft-n td.c-ft-l, div.c-ft-s td.c-ft-l { max-width: none; width: 1px; white-space: nowrap; }\n");
    // A record's value and the detail of a chronology or of an event may
    // grow narrower than a long word in them, which then breaks; labels,
    // dates and kinds stay whole, and a detail keeps room for ordinary words.
    Rule(out, "#i-rd-overview td, #i-rd-fields td, div.c-rd-keydetails td { word-break: break-word; }\n");
    Rule(out, "div.c-rd-chron td:last-child, div.c-rd-events td:last-child, div.c-rd-attrs td:last-child, div.c-rd-lds td:last-child { word-break: break-word; min-width: 10em; }\n");
    // The narrative's row: the table after the key details, or the first
    // table when they are off.
    auto const row = [](char const* pszWithin) {
        return QStringLiteral("div.c-rd-keydetails + table%1, #i-tabpane > table:first-child%1")
            .arg(QLatin1String(pszWithin));
    };
    // A word longer than the line (a web address) breaks and adds nothing to
    // the least width of a narrative, a child's or the record's own.
    Rule(out, "#i-tabpane > table p { word-break: break-word; }\n");
    // The narrative's table goes beside the floated key details only where
    // it has room for its least width, which its paragraphs set: on screen
    // 20em, so that a narrative with less room beside them goes beneath them
    // rather than run down a column of a few words; on paper, whose frame is
    // narrower, 10em. A child's narrative, never beside them, shares its row
    // with the number and the photo and keeps no such width, so that the row
    // fits a narrow window.
    Rule(out, "%1 { min-width: %2; }\n", row(" p"), w.fScreen ? QStringLiteral("20em") : QStringLiteral("10em"));
    // A couple's photos are a table of their own in one cell of the
    // narrative's row, so that they can move together. Its margin takes back
    // the cell's padding and its own border spacing: its cells sit where
    // cells of the row would.
    Rule(out, "td.c-rd-photopair > table { margin: -3px; }\n");
    if (w.fScreen && w.cb.isEmpty())
    {
        // A page as wide as the window may be narrower than the narrative's
        // row, which then wraps: the narrative starts at its least width and
        // grows to fill its line, and photos with no room beside it go
        // beneath it, a couple's side by side where they fit. The row stays
        // in its table, whose least width is now the narrative's: beside the
        // key details only where the narrative has its 20em there. Items are
        // spaced as the table spaced its cells, so a row that fits looks as
        // before.
        Rule(out, "%1, td.c-rd-photopair > table > tbody > tr { display: flex; flex-wrap: wrap; align-items: flex-start; margin: -2px 0 0 -2px; }\n",
             row(" > tbody > tr"));
        Rule(out, "%1, td.c-rd-photopair > table > tbody > tr > td { margin: 2px 0 0 2px; }\n", row(" > tbody > tr > td"));
        Rule(out, "%1 { flex: 1 1 auto; width: -webkit-min-content; max-width: -webkit-max-content; }\n",
             row(" > tbody > tr > td"));
        Rule(out, "%1 { flex: 0 1 auto; width: auto; max-width: none; padding: 0; }\n", row(" td.c-rd-photopair"));
        // The gap before the photos has no width of its own to wrap by, so
        // that it never goes to a line of its own above photos that wrapped;
        // it grows first, to the space its cell took, padding and spacing
        // within.
        Rule(out, "%1 { flex: 1000 1 0; min-width: 0; margin: 0; padding: 0; overflow: hidden; }\n", row(" td.c-rd-gap"));
        Rule(out, "td.c-rd-gap::before { content: ''; display: inline-block; width: 4px; }\n");
        Rule(out, "td.c-rd-photopair > table, td.c-rd-photopair > table > tbody { display: block; margin: 0; }\n");
    }
    Rule(out, "img.c-imgthumb { padding: 0; border: thin solid %1; }\n", w.bd);
    Rule(out, "#i-gallery img.c-imgthumb { width: %2; padding: 0; border: medium solid %1; }\n", w.bd, w.galleryWidth);
    // The columns of a gallery share the frame equally, and a thumbnail is
    // no wider than its column.
    Rule(out, "#i-gallery img.c-imgthumb { max-width: 100%; box-sizing: border-box; }\n");
    Rule(out, "#i-gallery > table { table-layout: fixed; width: 100%; }\n");
    Rule(out, "#i-gallery td table, #i-gallery td tbody, #i-gallery td tr, #i-gallery td td { display: block; }\n");
    Rule(out, "#i-gallery td table { padding: 2px; }\n");
    Rule(out, "#i-gallery td td > a, #i-gallery td td > img { float: left; margin-right: 4px; }\n");
    // A caption to the right of its thumbnail stays in one place: beside it,
    // wrapped, where its longest word has room there, and beneath it
    // otherwise. The thumbnail's cell is as wide as the link around it and
    // the caption's starts as wide as that word and grows to its line; the
    // two share a row where they fit in the column, and a cell alone in its
    // row shrinks to the column, so only a word longer than that breaks. A
    // caption beneath its thumbnail keeps a cell as wide as the column, in
    // which both are centred.
    if (w.fGalleryCaptionsToTheRight)
    {
        Rule(out, "#i-gallery td td > a { width: %1; max-width: 100%; }\n", w.galleryWidth);
        Rule(out, "#i-gallery td tr { display: flex; flex-wrap: wrap; align-items: flex-start; }\n");
        Rule(out, "#i-gallery td td { flex: 1 1 auto; width: -webkit-min-content; max-width: -webkit-max-content; min-width: 0; }\n");
    }
    Rule(out, "img.c-imgfull { width: 70%; padding: 0; border: thick solid %1; }\n", w.bd);
    Rule(out, "*.c-raw-l { }\n");
    Rule(out, "*.c-raw-n { font-style: italic; }\n");
    Rule(out, "*.c-raw-t table { border: thin solid %1; background-color: %2; }\n", w.bd, w.pn);
    Rule(out, "*.c-raw-t table th { }\n");
    // A description breaks inside a long word rather than push the index past
    // the frame; the number and the ID (text, or a c-raw-l link) stay whole.
    // The description's link or isolated name is what breaks: a rule on
    // every third cell (nth-child) takes a minute to lay out an index of
    // thousands of records.
    Rule(out, "*.c-raw-t td > * { word-break: break-word; }\n");
    Rule(out, "*.c-raw-t span.c-raw-l { word-break: normal; }\n");
    Rule(out, "span.c-l { font-weight: bold; white-space: nowrap; }\n");
    Rule(out, "span.c-q { font-style: italic; }\n");
    Rule(out, "div.c-chart { margin-bottom: 1em; }\n");
    Rule(out, "#i-gallery { margin-bottom: 1em; }\n");
    Rule(out, "#i-galitem { margin-bottom: 1em; }\n");
    Rule(out, "#i-homepage { margin-bottom: 1em; border: thin solid %1; background-color: %2; }\n", w.bd, w.pn);
}

void ToPrint(SCssValues& w)
{
    QString const strWhite = QStringLiteral("white");
    w.fScreen = false;
    w.bg = w.pn = w.sh = w.hd = w.ac = w.aa = w.ah = strWhite;
    w.l2 = w.l3 = w.l4 = w.l5 = w.l1;
    w.hp = QStringLiteral("display: none;");
    w.hs.clear();
    w.ib = QStringLiteral("0");
    w.cb.clear();
}
}

QString CGed::CSSText() const
{
    // An unknown scheme is drawn in the default one, tab pictures included.
    SCssValues w;
    w.strScheme = m_colorScheme.IsValid() ? m_colorScheme.m_strId : CCmnColorScheme().m_strId;
    w.fHighContrast = w.strScheme == QLatin1String("HIGHCONTRAST");
    QString strBackground, strText, strBorder, strBand, strPanel, strShade, strAccent, strAltAccent;
    CCmnColorScheme::GetCssColors(w.strScheme, strBackground, strText, strBorder, strBand, strPanel, strShade,
                                  strAccent, strAltAccent);
    CMiscStyles const styles = m_miscStyles.CssSafeCopy();
    bool const fAlternate = styles.m_bEnableAlternatingTableBackgrounds;
    w.bg = strBackground;
    w.tx = strText;
    w.bd = strBorder;
    w.bn = strBand;
    w.pn = strPanel;
    w.sh = fAlternate ? strShade : strPanel;
    w.hd = strShade;
    w.ac = strAccent;
    w.aa = fAlternate ? strAltAccent : strAccent;
    w.ah = strAltAccent;
    w.l1 = m_miscColors.m_colorLinkNormal.name();
    w.l2 = m_miscColors.m_colorLinkVisited.name();
    w.l3 = m_miscColors.m_colorLinkFocus.name();
    w.l4 = m_miscColors.m_colorLinkHover.name();
    w.l5 = m_miscColors.m_colorLinkActive.name();
    w.hs = QStringLiteral("display: none;");
    w.ib = QStringLiteral("thin solid %1;").arg(strBorder);
    QString const& strWidth = styles.m_strCentredPageWidth;
    if (!strWidth.isEmpty() && strWidth != QLatin1String("0em"))
        w.cb = QStringLiteral("margin: 0 auto; text-align: left; width: %1; border: solid %2 1px; margin-top: 10px;")
                   .arg(strWidth, strBand);
    w.f1 = QStringLiteral("110%");
    w.f2 = QStringLiteral("120%");
    w.font = styles.m_strBaseFont;
    // The default families have no Arabic letters in italic, and the view
    // takes none from their upright faces: a family that has them in every
    // face it has (the setup installs it) follows the user's list.
    if (!w.font.trimmed().isEmpty())
        w.font += QLatin1String(", Noto Sans Arabic UI");
    w.galleryWidth = styles.m_strGalleryThumbnailWidth;
    w.fGalleryCaptionsToTheRight = styles.m_bGalleryCaptionsToTheRight;
    w.hatch = CmnAppInfo()->ProjectResourceURL(QStringLiteral("greyhatch.png"));
    w.refNotes = m_noteStructureStyles.m_colorReference.name();
    w.refCitations = m_sourceCitationStyles.m_colorReference.name();
    w.refMultimedia = m_multimediaLinkStyles.m_colorReference.name();

    QString out;
    out.reserve(16384);
    out += QLatin1String("@media screen { \n");
    AppendRules(out, w);
    out += QLatin1String("}\n");
    ToPrint(w);
    out += QLatin1String("@media print { \n");
    AppendRules(out, w);
    out += QLatin1String("}\n");
    return out;
}

QString CGed::FooterCSSText()
{
    // Every page carries it: made once.
    static QString const s_strCSS = [] {
        QString out;
        for (bool fScreen : {true, false})
        {
            QString const strHideInPrint = fScreen ? QString() : QStringLiteral("display: none;");
            QString const strHideOnScreen = fScreen ? QStringLiteral("display: none;") : QString();
            out += QStringLiteral("@media %1 { ").arg(fScreen ? QStringLiteral("screen") : QStringLiteral("print"));
            out += QStringLiteral("#i-f-s { %1 font-size: 80%; padding-bottom: 0.5em; clear: both; } ").arg(strHideInPrint);
            out += QStringLiteral("#i-f-p { %1 text-align: right; font-size: 80%; clear: both; } ").arg(strHideOnScreen);
            out += QLatin1String("}\n");
        }
        return out;
    }();
    return s_strCSS;
}

QString CGed::CSSPageText(QString const& strPath) const
{
    return strPath == QLatin1String("/CSS") ? CSSText() : QString();
}
