#pragma once

// Small pieces shared by the record pages and narratives: the "details" of a
// structure as narrative text, the overview paragraph styles and the common
// attribute sets.

#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/format/Formatter.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"

#include <QList>

class CGedRec;

// A copy of the formatter that writes only what is attached to a structure,
// as sentences.
CFormatter GedNarrativeAttachedFormatter(CFormatter const& formatter);

// The reference flags of a narrative: multimedia never, citations written
// into the text become footnotes, no links to indirect records. The first
// form is for everything below the record, the second for the record itself.
ERefsFlags GedNarrativeFormatterFlags(ERefsFlags flags);
ERefsFlags GedNarrativeRecordFlags(ERefsFlags flags);

// A record's bracketed kind-word link ("[Family]"); empty when no link can be made.
CCmnHtml GedBracketedKindLinkHTML(CGedRec const* pRec);

// Appends what is attached to a structure (its notes, citations, multimedia)
// as narrative sentences; the structure's own fields are left out.
template <class T>
void GedNarrativeAddDetails(CFormatter const& formatter, T const& structure, CCmnHtml* pDetails)
{
    if (!pDetails)
        return;
    CRefsIntraPageJumps jumps;
    CFormattedOutput const output = structure.Format(GedNarrativeAttachedFormatter(formatter), jumps);
    CCmnHtml const blank = CCmnHtml::FromChar(' ');
    GedNarrativeJoin(*pDetails, CmnJoinGroups(output.m_htmlFields, blank, blank));
}

// The narrative's entries as paragraphs, the first one without a top margin.
CCmnHtml GedNarrativeParagraphsHTML(QList<CCmnHtml> const& entries);

CCmnHtmlTagAttrs GedClassAttrs(char const* pszClass);
CCmnHtmlTagAttrs GedClassStyleAttrs(char const* pszClass, char const* pszStyle);
CCmnHtmlTagAttrs GedStyleAttrs(char const* pszStyle);
