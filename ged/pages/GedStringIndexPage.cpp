/*
 * Builds the pages of a string index from the letter stems of a nav. BuildWorkData first turns the
 * stems into parallel lists in the work data: stem pointers, labels, anchor ids and the greyed
 * letters missing after each stem. Styles 0 to 3 render one page: an optional jump list, then the
 * full table of entries with their targets. Styles 4 to 7 split the index over several pages, and
 * the "nav" query argument picks one of them: a top page, a stem page, an entry page or the
 * no-entry page. Each page adds its own breadcrumb to the work data before Page frames the body.
 */
#include "ged/pages/GedStringIndexPage.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/pages/GedIndexNav.h"

namespace
{
// The per-request work data: parallel lists built by BuildWorkData, plus the breadcrumb lists that
// each page extends.
typedef CGedIndexNav_QString_PrivWorkData CWork;

CCmnHtml Span(char const* pszClass, CCmnHtml const& content)
{
    return CCmnHtml::AddClass(QLatin1String(pszClass), content);
}

CCmnHtml Div(char const* pszId, CCmnHtml const& content)
{
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QLatin1String(pszId)), content);
}

// The crumbs are whatever labels and navs the work data holds when this is called. Callers
// therefore append their own crumb before framing the page.
CCmnHtml Page(CGed const& ged, CWork const& work, CCmnHtml const& body)
{
    CCmnHtml const crumbs = CGedIndexNav::BreadcrumbHTML(&ged, work.m_lCrumbLabels, work.m_lCrumbNavs);
    return ged.PageFrameHTML(crumbs, CCmnHtml(), CCmnHtml(), body);
}

// Items of a jump list: one blank between items, empty items left out.
void AppendItem(CCmnHtml& list, CCmnHtml const& item)
{
    if (item.IsEmpty())
        return;
    // A blank goes only between two items, so the list never starts or ends with one.
    if (!list.IsEmpty())
        list += CCmnHtml::FromChar(' ');
    list += item;
}

// The id of an entry is its stem id, then "e", then its position in the stem. For example, stem
// "s3" and entry 2 give "s3e2".
QString EntryId(QString const& strStemId, int nEntry)
{
    return strStemId + QLatin1Char('e') + QString::number(nEntry);
}

int NoEntryTargets(CGedIndexNav_QString const& nav)
{
    // With no no-entry entry the count is 0.
    return nav.m_pNoEntryEntry ? nav.m_pNoEntryEntry->m_targets.size() : 0;
}

// fCount controls the target count: the letter list shows it, while the table rows of style 2
// leave it out because their entries carry counts.
CCmnHtml StemJump(CGedIndexNav_QString const& nav, CGed const& ged, CGedIndexStem const& stem,
                  CCmnHtml const& label, QString const& strId, bool fCount)
{
    CCmnHtml html = CGedIndexNav::JumpHTML(ged, strId, Span("c-ic-js", label));
    if (fCount)
        nav.AppendCount(html, stem.m_nTargetCount);
    return Span("c-ic-jsa", html);
}

// A missing letter is shown greyed and without a link, since there is no stem to jump to.
CCmnHtml MissingLetter(CCmnHtml const& letter)
{
    return Span("c-ic-jsa", Span("c-ic-js", CCmnHtml::AddDisabledTextColor(letter)));
}

// The no-entry group always uses id "s0" and the nav's placeholder character as its label.
CCmnHtml NoEntryStemJump(CGedIndexNav_QString const& nav, CGed const& ged, bool fCount)
{
    CCmnHtml html = CGedIndexNav::JumpHTML(ged, QStringLiteral("s0"), Span("c-ic-js", CCmnHtml::FromChar(nav.m_chPlaceholder)));
    if (fCount)
        nav.AppendCount(html, NoEntryTargets(nav));
    return Span("c-ic-jsa", html);
}

CCmnHtml EntryJump(CGedIndexNav_QString const& nav, CGed const& ged, TIndexEntry<QString> const& entry,
                   QString const& strId)
{
    CCmnHtml html = CGedIndexNav::JumpHTML(ged, strId, Span("c-ic-je", CCmnHtml::FromIsolatedText(entry.m_key)));
    nav.AppendCount(html, entry.m_targets.size());
    return Span("c-ic-jea", html);
}

CCmnHtml NoEntryEntryJump(CGedIndexNav_QString const& nav, CGed const& ged)
{
    CCmnHtml html = CGedIndexNav::JumpHTML(ged, QStringLiteral("s0"), Span("c-ic-je", CCmnHtml::FromText(nav.m_strNoEntryLabel)));
    nav.AppendCount(html, NoEntryTargets(nav));
    return Span("c-ic-jea", html);
}

// Puts the anchor id on the heading, so a jump to that stem id lands here.
CCmnHtml StemHeading(CCmnHtml const& label, QString const& strId)
{
    return Span("c-ic-msi", CCmnHtml::AddID(strId, label));
}

CCmnHtml NoEntryHeading(CGedIndexNav_QString const& nav)
{
    return Span("c-ic-msi", CCmnHtml::AddID(QStringLiteral("s0"), CCmnHtml::FromChar(nav.m_chPlaceholder)));
}

// The letters, greyed where no stem begins, that jump to the stems of the page.
CCmnHtml SimpleLetterJumps(CGedIndexNav_QString const& nav, CGed const& ged, CWork const& work)
{
    // The missing letters are shown only when the nav's config asks for them. Stems are linked
    // either way.
    bool const fMissing = nav.m_config.m_bIncludesMissingStemsInSimpleJumpTables;
    CCmnHtml list;
    if (fMissing)
        for (CCmnHtml const& letter : work.m_lMissingBefore)
            AppendItem(list, MissingLetter(letter));
    // Index i selects the same stem in m_lStems, m_lStemLabels, m_lStemIds and m_lMissingAfter,
    // which BuildWorkData fills in step.
    for (int i = 0; i < work.m_lStems.size(); ++i)
    {
        AppendItem(list, StemJump(nav, ged, *work.m_lStems.at(i), work.m_lStemLabels.at(i), work.m_lStemIds.at(i), true));
        if (fMissing)
            for (CCmnHtml const& letter : work.m_lMissingAfter.at(i))
                AppendItem(list, MissingLetter(letter));
    }
    if (nav.m_pNoEntryEntry)
        AppendItem(list, NoEntryStemJump(nav, ged, true));
    return list;
}

// Needs a stem with at least one entry, since it reads its first and last keys.
CCmnHtml RangeParagraph(CGedIndexNav_QString const& nav, CGed const& ged, CGedIndexStem const& stem,
                        QString const& strId)
{
    QString const& strFirst = stem.m_lEntryPtrs.first()->m_key;
    QString const& strLast = stem.m_lEntryPtrs.last()->m_key;
    CCmnHtml range = Span("c-ic-mei", CCmnHtml::FromIsolatedText(strFirst));
    // When the first and last keys are equal, for example in a stem with one entry, only one key
    // is shown.
    if (strLast != strFirst)
        range += CGedIndexNav::RangeSeparator() + Span("c-ic-mei", CCmnHtml::FromIsolatedText(strLast));
    CCmnHtml html = CGedIndexNav::NavLinkHTML(ged, strId, range);
    nav.AppendCount(html, stem.m_nTargetCount);
    return H_p(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-ic-mep")), html);
}

// The jumps to every entry of a page: they stop once they are longer than a
// page may be.
struct SJumps
{
    // The total counts every entry of every stem, plus one for the no-entry entry when there is
    // one. This total is what the stop notice reports against.
    SJumps(CGedIndexNav_QString const& nav, CWork const& work)
    {
        for (CGedIndexStem const* pStem : work.m_lStems)
            nAll += pStem->m_lEntryPtrs.size();
        nAll += nav.m_pNoEntryEntry ? 1 : 0;
    }

    // Whether the jumps so far, done and more, fill a page.
    bool Full(CCmnHtml const& done, CCmnHtml const& more = CCmnHtml())
    {
        // Full is sticky: once the sizes pass the limit it stays true. For example, with a limit
        // of 1000, rows of 900 characters and a pending row of 150 characters give 1050, which is
        // full.
        fFull = fFull || done.m_strHtml.size() + more.m_strHtml.size() > CGed::s_nMaxPageChars;
        return fFull;
    }

    CCmnHtml StopsHereHTML() const
    {
        // The notice appears only when the list stopped early, and it reports how many entries
        // were shown out of all of them.
        return fFull ? CGed::PageStopsHereHTML("index", nShown, nAll, "entries") : CCmnHtml();
    }

    int nAll = 0;
    int nShown = 0;
    bool fFull = false;
};

// Fills the work data from the nav's letter stems in order, then adds the other stem last if there
// is one.
void BuildWorkData(CGedIndexNav_QString const& nav, CWork& work)
{
    QChar const chZ = QLatin1Char('Z');
    for (int i = 0; i < nav.m_lLetterStems.size(); ++i)
    {
        CGedIndexStem const& stem = nav.m_lLetterStems.at(i);
        // For the first stem, every letter from "A" up to just before its own letter counts as
        // missing. For example, a first stem "D" makes A, B and C missing.
        int const nLetter = stem.m_chLetter.unicode();
        // The missing letters stop at "Z", whatever script the stems are in.
        if (i == 0)
            for (int c = 'A'; c < nLetter && c <= chZ.unicode(); ++c)
                work.m_lMissingBefore.append(CCmnHtml::FromChar(QChar(ushort(c))));
        work.m_lStems.append(&stem);
        work.m_lStemLabels.append(CCmnHtml::FromIsolatedText(QString(stem.m_chLetter)));
        // Letter stems get ids from "s2" upward, which leaves "s1" for the other stem and "s0" for
        // the no-entry group.
        work.m_lStemIds.append(QStringLiteral("s%1").arg(i + 2));
        // After the last letter stem, '?' stands for "no next stem", so its missing letters run up
        // to "Z". For example, stems B and E give C and D after B, and F to Z after E.
        int const nNext = i + 1 < nav.m_lLetterStems.size() ? nav.m_lLetterStems.at(i + 1).m_chLetter.unicode() : '?';
        QList<CCmnHtml> missing;
        for (int c = nLetter + 1; c <= chZ.unicode() && (nNext == '?' || c < nNext); ++c)
            missing.append(CCmnHtml::FromChar(QChar(ushort(c))));
        work.m_lMissingAfter.append(missing);
    }
    // The other stem gets the label '?' and an empty missing-after list, so every parallel list
    // keeps one element per stem.
    if (nav.m_pOtherStem)
    {
        work.m_lStems.append(nav.m_pOtherStem);
        work.m_lStemLabels.append(CCmnHtml::FromChar('?'));
        work.m_lStemIds.append(QStringLiteral("s1"));
        work.m_lMissingAfter.append(QList<CCmnHtml>());
    }
    // The iterators start at the front of the lists just filled. These lists must not grow after
    // this, or the iterators could become invalid.
    work.m_itStem = work.m_lStems.constBegin();
    work.m_itMissingAfter = work.m_lMissingAfter.constBegin();
    work.m_itStemLabel = work.m_lStemLabels.constBegin();
    work.m_itStemId = work.m_lStemIds.constBegin();
    // The root crumb is the index title with an empty nav. Deeper pages append their own crumbs
    // after it.
    work.m_lCrumbLabels.append(CCmnHtml::FromText(nav.m_strTitle));
    work.m_lCrumbNavs.append(QString());
}
}

// Each entry becomes a link to its entry id, followed by its target count. The false flag marks a
// plain cell, while headings added by callers carry true.
QList<QPair<CCmnHtml, bool> > GedStringIndexEntryLinkItems(CGedIndexNav_QString const& nav, CGed const& ged,
                                                           CGedIndexStem const& stem, QString const& strStemId)
{
    QList<QPair<CCmnHtml, bool> > items;
    items.reserve(stem.m_lEntryPtrs.size());
    for (int m = 0; m < stem.m_lEntryPtrs.size(); ++m)
    {
        TIndexEntry<QString> const& entry = *stem.m_lEntryPtrs.at(m);
        CCmnHtml html = CGedIndexNav::NavLinkHTML(ged, EntryId(strStemId, m), CCmnHtml::FromIsolatedText(entry.m_key));
        nav.AppendCount(html, entry.m_targets.size());
        items.append(qMakePair(Span("c-ic-mei", html), false));
    }
    return items;
}

// Each entry key gets its entry id as an anchor, paired with the cells of its targets.
QList<QPair<CCmnHtml, QList<CCmnHtml> > > GedStringIndexEntryTargetItems(CGedIndexNav_QString const&, CGed const& ged,
                                                                         CGedIndexStem const& stem,
                                                                         QString const& strStemId)
{
    QList<QPair<CCmnHtml, QList<CCmnHtml> > > items;
    items.reserve(stem.m_lEntryPtrs.size());
    for (int m = 0; m < stem.m_lEntryPtrs.size(); ++m)
    {
        TIndexEntry<QString> const& entry = *stem.m_lEntryPtrs.at(m);
        items.append(qMakePair(Span("c-ic-mei", CCmnHtml::AddID(EntryId(strStemId, m), CCmnHtml::FromIsolatedText(entry.m_key))),
                               CGedIndexNav::TargetCellsHTML(&ged, entry.m_targets)));
    }
    return items;
}

// Style 1 adds a letter list, style 2 a table of stems and their entries, and style 3 a flat list
// of entries. Style 0 adds no jumps. Every style then ends with the full table of entries and
// targets.
CCmnHtml GedStringIndexSingleLevelHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work)
{
    CCmnHtml body;
    switch (nav.m_eNavStyle)
    {
    case 1:
        body += Div("i-ix-jp", H_p(SimpleLetterJumps(nav, ged, work)));
        break;
    case 2:
    {
        CCmnHtml rows;
        SJumps jumps(nav, work);
        for (int i = 0; i < work.m_lStems.size() && !jumps.Full(rows); ++i)
        {
            CGedIndexStem const& stem = *work.m_lStems.at(i);
            CCmnHtml entries;
            // The test counts the rows built so far plus the row in progress. If the limit is
            // reached partway through a stem, that stem's row is still added with the entries it
            // has, and then the outer loop ends.
            for (int m = 0; m < stem.m_lEntryPtrs.size() && !jumps.Full(rows, entries); ++m, ++jumps.nShown)
                AppendItem(entries, EntryJump(nav, ged, *stem.m_lEntryPtrs.at(m), EntryId(work.m_lStemIds.at(i), m)));
            rows += H_tr(H_td(StemJump(nav, ged, stem, work.m_lStemLabels.at(i), work.m_lStemIds.at(i), false))
                         + H_td(entries));
        }
        // The no-entry row is added only if the page still has room, and it counts as one shown
        // entry.
        if (nav.m_pNoEntryEntry && !jumps.Full(rows))
        {
            rows += H_tr(H_td(NoEntryStemJump(nav, ged, false)) + H_td(NoEntryEntryJump(nav, ged)));
            ++jumps.nShown;
        }
        body += Div("i-ix-jhtab", H_table(rows) + jumps.StopsHereHTML());
        break;
    }
    case 3:
    {
        CCmnHtml list;
        SJumps jumps(nav, work);
        for (int i = 0; i < work.m_lStems.size() && !jumps.Full(list); ++i)
        {
            CGedIndexStem const& stem = *work.m_lStems.at(i);
            for (int m = 0; m < stem.m_lEntryPtrs.size() && !jumps.Full(list); ++m, ++jumps.nShown)
                AppendItem(list, EntryJump(nav, ged, *stem.m_lEntryPtrs.at(m), EntryId(work.m_lStemIds.at(i), m)));
        }
        if (nav.m_pNoEntryEntry && !jumps.Full(list))
        {
            AppendItem(list, NoEntryEntryJump(nav, ged));
            ++jumps.nShown;
        }
        body += Div("i-ix-jp", H_p(list) + jumps.StopsHereHTML());
        break;
    }
    default:
        break;
    }
    // Each stem opens with a heading item that has no targets, followed by its entries. This
    // matches the anchors the jump lists point to.
    QList<QPair<CCmnHtml, QList<CCmnHtml> > > items;
    for (int i = 0; i < work.m_lStems.size(); ++i)
    {
        items.append(qMakePair(StemHeading(work.m_lStemLabels.at(i), work.m_lStemIds.at(i)), QList<CCmnHtml>()));
        items += GedStringIndexEntryTargetItems(nav, ged, *work.m_lStems.at(i), work.m_lStemIds.at(i));
    }
    if (nav.m_pNoEntryEntry)
    {
        items.append(qMakePair(NoEntryHeading(nav), QList<CCmnHtml>()));
        items.append(qMakePair(Span("c-ic-mei", CCmnHtml::FromText(nav.m_strNoEntryLabel)),
                               CGedIndexNav::TargetCellsHTML(&ged, nav.m_pNoEntryEntry->m_targets)));
    }
    body += Div("i-ix-main", nav.EntriesWithTargetsTableHTML(items));
    return Page(ged, work, body);
}

// The top page for styles 4 and 7 has one paragraph per stem. Each paragraph links to the stem by
// its id and shows its range of keys and its target count.
CCmnHtml GedStringIndexRangesHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work)
{
    CCmnHtml paragraphs;
    for (int i = 0; i < work.m_lStems.size(); ++i)
        paragraphs += RangeParagraph(nav, ged, *work.m_lStems.at(i), work.m_lStemIds.at(i));
    if (nav.m_pNoEntryEntry)
    {
        CCmnHtml html = CGedIndexNav::NavLinkHTML(ged, QStringLiteral("s0"),
                                                  Span("c-ic-mei", CCmnHtml::FromText(nav.m_strNoEntryLabel)));
        nav.AppendCount(html, NoEntryTargets(nav));
        paragraphs += H_p(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-ic-mep")), html);
    }
    return Page(ged, work, Div("i-ix-main", paragraphs));
}

// The style 4 stem page: its crumb has an empty nav, and the page lists that stem's entries with
// their targets.
CCmnHtml GedStringIndexStemHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work, int nStem)
{
    work.m_lCrumbLabels.append(work.m_lStemLabels.at(nStem));
    work.m_lCrumbNavs.append(QString());
    return Page(ged, work,
                Div("i-ix-main", nav.EntriesWithTargetsTableHTML(GedStringIndexEntryTargetItems(
                                     nav, ged, *work.m_lStems.at(nStem), work.m_lStemIds.at(nStem)))));
}

// The top page for styles 5 and 6 is a table of headed cells. Only style 6 puts the letter list
// above it.
CCmnHtml GedStringIndexTypeBHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work)
{
    CCmnHtml body;
    if (nav.m_eNavStyle == 6)
        body += Div("i-ix-jp", H_p(SimpleLetterJumps(nav, ged, work)));
    QList<QPair<CCmnHtml, bool> > cells;
    for (int i = 0; i < work.m_lStems.size(); ++i)
    {
        cells.append(qMakePair(StemHeading(work.m_lStemLabels.at(i), work.m_lStemIds.at(i)), true));
        cells += GedStringIndexEntryLinkItems(nav, ged, *work.m_lStems.at(i), work.m_lStemIds.at(i));
    }
    if (nav.m_pNoEntryEntry)
    {
        cells.append(qMakePair(NoEntryHeading(nav), true));
        CCmnHtml html = CGedIndexNav::NavLinkHTML(ged, QStringLiteral("s0"), CCmnHtml::FromText(nav.m_strNoEntryLabel));
        nav.AppendCount(html, NoEntryTargets(nav));
        cells.append(qMakePair(Span("c-ic-mei", html), false));
    }
    body += Div("i-ix-main", nav.HeadedCellTableHTML(cells));
    return Page(ged, work, body);
}

// The crumb here carries the stem id as its nav, unlike on the style 4 stem page.
CCmnHtml GedStringIndexStemLinksHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work, int nStem)
{
    work.m_lCrumbLabels.append(work.m_lStemLabels.at(nStem));
    work.m_lCrumbNavs.append(work.m_lStemIds.at(nStem));
    return Page(ged, work,
                Div("i-ix-main", nav.HeadedCellTableHTML(GedStringIndexEntryLinkItems(
                                     nav, ged, *work.m_lStems.at(nStem), work.m_lStemIds.at(nStem)))));
}

CCmnHtml GedStringIndexEntryHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work,
                                 TIndexEntry<QString> const& entry)
{
    work.m_lCrumbLabels.append(CCmnHtml::FromIsolatedText(entry.m_key));
    work.m_lCrumbNavs.append(QString());
    return Page(ged, work, Div("i-ix-main", nav.TargetTableHTML(CGedIndexNav::TargetCellsHTML(&ged, entry.m_targets))));
}

// Without a no-entry entry the page still has its frame and crumbs, but its body is empty.
CCmnHtml GedStringIndexNoEntryHTML(CGedIndexNav_QString const& nav, CGed const& ged, CWork& work)
{
    work.m_lCrumbLabels.append(CCmnHtml::FromText(nav.m_strNoEntryLabel));
    work.m_lCrumbNavs.append(QString());
    CCmnHtml body;
    if (nav.m_pNoEntryEntry)
        body = Div("i-ix-main", nav.TargetTableHTML(CGedIndexNav::TargetCellsHTML(&ged, nav.m_pNoEntryEntry->m_targets)));
    return Page(ged, work, body);
}

// Styles outside 0 to 7 give an empty page.
CCmnHtml GedStringIndexPageHTML(CGedIndexNav_QString const& nav, CGed const& ged)
{
    int const eStyle = nav.m_eNavStyle;
    if (eStyle < 0 || eStyle > 7)
        return CCmnHtml();
    CWork work;
    BuildWorkData(nav, work);
    if (eStyle <= 3)
        return GedStringIndexSingleLevelHTML(nav, ged, work);

    // The page is chosen from the "nav" query argument of the current page.
    QString strNav = CClassicWebPageQueryArgs(ged.m_listPageArgs).Value(QStringLiteral("nav"));
    int nStem = 0;
    // When no stem number can be read, the top page is served: headed cells for styles 5 and 6,
    // ranges for styles 4 and 7.
    if (!GedParseIndexNavPart(strNav, QLatin1Char('s'), &nStem))
        return eStyle == 5 || eStyle == 6 ? GedStringIndexTypeBHTML(nav, ged, work) : GedStringIndexRangesHTML(nav, ged, work);
    // Stem number 0, or any negative number, selects the no-entry page.
    if (nStem <= 0)
        return GedStringIndexNoEntryHTML(nav, ged, work);
    // The number is matched by its id, not by position. For example, stem number 3 finds "s3",
    // which is the second letter stem, index 1. An unknown number falls back to the top page.
    int const k = work.m_lStemIds.indexOf(QStringLiteral("s%1").arg(nStem));
    if (k < 0)
        return eStyle == 5 || eStyle == 6 ? GedStringIndexTypeBHTML(nav, ged, work) : GedStringIndexRangesHTML(nav, ged, work);
    if (eStyle == 4)
        return GedStringIndexStemHTML(nav, ged, work, k);

    CGedIndexStem const& stem = *work.m_lStems.at(k);
    int nEntry = -1;
    // An entry is used only when its number can be read and lies within the stem's entries.
    bool const fEntry = GedParseIndexNavPart(strNav, QLatin1Char('e'), &nEntry) && nEntry >= 0
                        && nEntry < stem.m_lEntryPtrs.size();
    // For style 7 without a valid entry, the stem's link page is served. With one, the stem crumb
    // is added before the entry crumb.
    if (eStyle == 7)
    {
        if (!fEntry)
            return GedStringIndexStemLinksHTML(nav, ged, work, k);
        work.m_lCrumbLabels.append(work.m_lStemLabels.at(k));
        work.m_lCrumbNavs.append(work.m_lStemIds.at(k));
    }
    else if (!fEntry)
        return GedStringIndexTypeBHTML(nav, ged, work);
    // Style 5 or 6 with a valid entry, or style 7 with one, gives the entry's own page of targets.
    return GedStringIndexEntryHTML(nav, ged, work, *stem.m_lEntryPtrs.at(nEntry));
}
