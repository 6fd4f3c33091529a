/*
 * Builds the small pieces the record pages and narratives share. It makes a formatter copy for
 * attached-only sentences, two filters that strip multimedia and record links from reference
 * flags, a bracketed kind-word link, overview paragraphs with fixed margins, and class and style
 * attribute sets. Each function stands alone and keeps no state.
 */
#include "ged/recpages/GedRecPagesUtil.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"

CFormatter GedNarrativeAttachedFormatter(CFormatter const& formatter)
{
    CFormatter sentences(formatter);
    // The flags are assigned, not OR-ed, so every flag of the incoming formatter is replaced; the
    // other members come over unchanged from the copy.
    sentences.m_nFlags = CFormatter::HTMLOUTPUT | CFormatter::ATTACHEDONLY | CFormatter::FULLSTOPS;
    return sentences;
}

ERefsFlags GedNarrativeFormatterFlags(ERefsFlags flags)
{
    flags &= ~ERefsFlags(REFS_MULTIMEDIA_FOOTNOTES | REFS_MULTIMEDIA_EMBEDDED);
    // When citations are embedded, the whole set becomes REFS_CITATION_FOOTNOTES alone, so any
    // other bit still set (for notes, say) is dropped as well.
    if (flags & REFS_CITATION_EMBEDDED)
        flags = REFS_CITATION_FOOTNOTES;
    flags &= ~ERefsFlags(REFS_NOTE_RECORDLINKS | REFS_MULTIMEDIA_RECORDLINKS | REFS_CITATION_RECORDLINKS);
    return flags;
}

ERefsFlags GedNarrativeRecordFlags(ERefsFlags flags)
{
    flags &= ~ERefsFlags(REFS_MULTIMEDIA_FOOTNOTES | REFS_MULTIMEDIA_EMBEDDED);
    // Unlike the formatter variant, only the citation bit is swapped here. For example, a note
    // flag plus REFS_CITATION_EMBEDDED comes out as that note flag plus REFS_CITATION_FOOTNOTES.
    if (flags & REFS_CITATION_EMBEDDED)
    {
        flags &= ~ERefsFlags(REFS_CITATION_EMBEDDED);
        flags |= REFS_CITATION_FOOTNOTES;
    }
    flags &= ~ERefsFlags(REFS_NOTE_RECORDLINKS | REFS_MULTIMEDIA_RECORDLINKS | REFS_CITATION_RECORDLINKS);
    return flags;
}

CCmnHtml GedBracketedKindLinkHTML(CGedRec const* pRec)
{
    // GEDRECLINK_NOTEXTWITHOUTLINK gives empty HTML rather than bare text when no link exists. The
    // prefix, suffix, query arguments and attributes are all empty defaults.
    return pRec->LinkHTML(GEDRECTEXT_KINDWORD, GEDRECLINK_BRACKETS | GEDRECLINK_NOTEXTWITHOUTLINK, CCmnHtml(),
                          CCmnHtml(), CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs());
}

CCmnHtml GedNarrativeParagraphsHTML(QList<CCmnHtml> const& entries)
{
    CCmnHtml result;
    // Only index 0 gets a zero top margin. An empty list yields empty HTML.
    for (int i = 0; i < entries.size(); ++i)
        result += H_p(GedStyleAttrs(i == 0 ? "margin-top: 0; margin-bottom: 0.2em;"
                                           : "margin-top: 0.1em; margin-bottom: 0.2em;"),
                      entries.at(i));
    return result;
}

CCmnHtmlTagAttrs GedClassAttrs(char const* pszClass)
{
    // Class and style texts are read as Latin-1, so callers pass plain ASCII literals.
    return CCmnHtmlTagAttrs(QStringLiteral("class"), QString::fromLatin1(pszClass));
}

CCmnHtmlTagAttrs GedClassStyleAttrs(char const* pszClass, char const* pszStyle)
{
    return CCmnHtmlTagAttrs(QStringLiteral("class"), QString::fromLatin1(pszClass), QStringLiteral("style"),
                            QString::fromLatin1(pszStyle));
}

CCmnHtmlTagAttrs GedStyleAttrs(char const* pszStyle)
{
    return CCmnHtmlTagAttrs(QStringLiteral("style"), QString::fromLatin1(pszStyle));
}
