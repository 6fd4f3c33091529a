// The footnote sections of a completed reference collector.

#include "ged/format/RefsHelper.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/FootnoteFollow.h"
#include "ged/format/Gallery.h"
#include "ged/records/GedRec.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

namespace
{
enum
{
    ATTACHEDTO = 0x40,
    MULTIMEDIATABLE = 0x1000,
    NOTESTABLE = 0x2000,
    CITATIONSTABLE = 0x4000,
    SMALLHEADINGS = 0x8000
};

struct SSection
{
    char const* pszTitle;
    char const* pszClass;
    char const* pszContext;
    int nTableBit;
    bool fLabelled;
    CCmnHtml sepWithin;
    CCmnHtml sepBetween;
    CCmnHtml sepAttachedTo;
};

template <typename T>
CCmnHtml SectionHTML(CGed const& ged, CRefsHelper* pRefs, TRefsCollection<T> const& collection,
                     SSection const& section, int nFlags, bool fAttachedTo, ERefsFlags refsFlags)
{
    CFormatter f(&ged);
    f.m_nFlags = nFlags | (section.fLabelled ? CFormatter::LABELLED : 0);
    f.m_refsFlags = refsFlags;
    f.m_refContext.Add(QString::fromLatin1(section.pszContext));
    f.m_pRefsHelper = pRefs;
    CCmnHtmlAlternatingAttrs rowAttrs(QStringLiteral("c-rd-std"), QStringLiteral("c-rd-alt"), false);
    bool const fTable = (nFlags & section.nTableBit) != 0;
    CCmnHtml const blank = CCmnHtml::FromChar(QLatin1Char(' '));

    CCmnHtml body;
    // Following records may add targets to the section being written.
    for (int i = 0; i < collection.TargetCount(); ++i)
    {
        TRef<T> const& ref = collection.FirstRefOfTarget(i);
        CCmnHtml const label = H_span(CCmnHtmlTagAttrs(QStringLiteral("id"), ref.AnchorName(pRefs->m_strAnchorPrefix)),
                                      ref.FootnoteLabelHTML(ged));
        GedFollowFootnote(ged, *ref.m_pItem, f.m_refContext, pRefs, refsFlags);
        CRefsIntraPageJumps const jumps = pRefs->RetrieveNewIntraPageJumps(ged);
        CFormattedOutput const output = ref.m_pItem->Format(f, jumps);
        CCmnHtml content = CmnJoinGroups(output.m_htmlFields, section.sepWithin, section.sepBetween);
        if (fAttachedTo)
        {
            CCmnHtml const attachedTo = CGalleryItem::AttachedToText(collection.BuildReferrerList(collection.TargetAt(i), true));
            if (!attachedTo.IsEmpty())
            {
                if (!content.IsEmpty())
                    content += section.sepAttachedTo;
                content += CCmnHtml::Label(QStringLiteral("Attached To"));
                content += blank;
                content += attachedTo;
            }
        }
        if (fTable)
        {
            CCmnHtmlTagAttrs const attrs = rowAttrs.Next();
            body += H_tr(H_td(attrs, label) + H_td(attrs, content));
        }
        else
        {
            if (!body.IsEmpty())
                body += H_br();
            body += label;
            if (!content.IsEmpty())
            {
                body += blank;
                body += content;
            }
        }
    }
    if (fTable)
        body = H_table(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-rd-table")), body);
    else
    {
        CCmnHtml const title = CCmnHtml::FromText(section.pszTitle);
        body = ((nFlags & SMALLHEADINGS) ? H_h4(title) : H_h2(title)) + H_p(body);
    }
    return H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QString::fromLatin1(section.pszClass)), body);
}
}

CCmnHtml CRefsHelper::FootnotesHTML(CGed const& ged, int nFormatterFlags, ERefsFlags refsFlags)
{
    bool const fAttachedTo = (nFormatterFlags & ATTACHEDTO) != 0;
    int const nFlags = nFormatterFlags | CFormatter::HTMLOUTPUT | CFormatter::TEXTONONELINE | CFormatter::NOITEMTEXT;
    CCmnHtml const semicolon = CCmnHtml::FromText("; ");
    SSection const multimedia = {"Multimedia", "c-ft-m", "Multimedia", MULTIMEDIATABLE, false,
                                 CCmnHtml::FromChar(QLatin1Char(' ')), H_br(), CCmnHtml::FromChar(QLatin1Char(' '))};
    SSection const notes = {"Notes", "c-ft-n", "Note", NOTESTABLE, false, semicolon, semicolon, semicolon};
    SSection const citations = {"Citations", "c-ft-s", "Citation", CITATIONSTABLE, true, semicolon, semicolon, semicolon};

    CCmnHtml html;
    for (int nPass = 0; nPass < 2; ++nPass)
    {
        bool const fTablePass = nPass == 0;
        if (m_multimedia.TargetCount() > 0 && ((nFlags & MULTIMEDIATABLE) != 0) == fTablePass)
            html += SectionHTML(ged, this, m_multimedia, multimedia, nFlags, fAttachedTo, refsFlags);
        if (m_notes.TargetCount() > 0 && ((nFlags & NOTESTABLE) != 0) == fTablePass)
            html += SectionHTML(ged, this, m_notes, notes, nFlags, fAttachedTo, refsFlags);
        if (m_citations.TargetCount() > 0 && ((nFlags & CITATIONSTABLE) != 0) == fTablePass)
            html += SectionHTML(ged, this, m_citations, citations, nFlags, fAttachedTo, refsFlags);
    }
    return html;
}
