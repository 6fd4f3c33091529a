/*
 * Builds pieces shared by the individual and family overviews: it splits reference flags between
 * two parts of an overview, lays a narrative beside its photos in one table row, and writes the
 * notice shown when every overview option is off.
 */
#include "ged/recpages/GedOverviews.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"

void GedSplitOverviewRefsFlags(ERefsFlags const& flags, ERefsFlags const& formatterFlags, bool fA, ERefsFlags& flagsA,
                               bool fB, ERefsFlags& flagsB, ERefsFlags& reduced)
{
    // The two arrays are parallel: index i pairs each embedded kind with its footnote kind.
    static ERefsFlag const s_aEmbedded[] = {REFS_NOTE_EMBEDDED, REFS_MULTIMEDIA_EMBEDDED, REFS_CITATION_EMBEDDED};
    static ERefsFlag const s_aFootnotes[] = {REFS_NOTE_FOOTNOTES, REFS_MULTIMEDIA_FOOTNOTES, REFS_CITATION_FOOTNOTES};
    // Example: the flags are NOTE_EMBEDDED and CITATION_EMBEDDED, and the formatter asks only for
    // note footnotes. The reduced flags are then NOTE_FOOTNOTES, and citations are dropped.
    ERefsFlags result = flags;
    for (int i = 0; i < 3; ++i)
    {
        if (!(flags & s_aEmbedded[i]))
            continue;
        result &= ~ERefsFlags(s_aEmbedded[i]);
        if (formatterFlags & s_aFootnotes[i])
            result |= s_aFootnotes[i];
    }
    reduced = result;
    flagsA = result;
    flagsB = result;
    // Only one of A and B keeps the full flags, and A wins when both are set.
    if (fA)
        flagsA = flags;
    else if (fB)
        flagsB = flags;
}

CCmnHtml GedNarrativeWithPhotosHTML(CCmnHtml const& narrative, QList<CCmnHtml> const& photos)
{
    CCmnHtml photoCells;
    int nPhotos = 0;
    for (CCmnHtml const& photo : photos)
    {
        if (photo.IsEmpty())
            continue;
        // A blank cell goes before every non-empty photo except the first.
        if (nPhotos++ > 0)
            photoCells += H_td(H_nbsp(1));
        photoCells += H_td(photo);
    }
    CCmnHtml cells;
    if (!narrative.IsEmpty())
    {
        cells += H_td(narrative);
        // The gap cell appears only when there is both a narrative and at least one photo.
        if (nPhotos > 0)
            cells += H_td(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-gap")), H_nbsp(3));
    }
    // A couple's photos share a cell, so that where the row has no room for
    // them beside the narrative they go beneath it together.
    if (nPhotos > 1)
        cells += H_td(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-photopair")),
                      H_table(H_tr(photoCells)));
    else
        cells += photoCells;
    return H_table(H_tr(cells));
}

CCmnHtml GedOverviewOffNoticeHTML()
{
    CCmnHtml result;
    // Each call appends a word group with a blank before it when the result is not yet empty;
    // bold() wraps its group in bold first.
    auto text = [&result](char const* psz) { GedNarrativeJoin(result, psz); };
    auto bold = [&result](char const* psz) { GedNarrativeJoin(result, H_b(CCmnHtml::FromText(psz))); };
    text("Nothing displayed because all options for the");
    bold("Overview");
    text("tab have been turned off.");
    text("To change these, select");
    bold("Preferences");
    text("from the");
    bold("File");
    text("menu, change to the");
    bold("Style");
    text("tab, and then enable one or more of the Overview options.");
    return result;
}
