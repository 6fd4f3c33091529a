// Record links: the base link to a record's page (or to its anchor on a
// report page), and the family's and individual's links built from names.

#include "ged/records/GedFamRec.h"
#include "ged/records/GedRecHelpers.h"
#include "ged/records/GedIndiRec.h"

#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRecSettings.h"

namespace
{
// Parts joined by single blanks, empty parts left out.
CCmnHtml JoinWithBlanks(QList<CCmnHtml> const& parts)
{
    // Parts are joined with one blank between non-empty parts, so {A, empty, B} gives "A B", with
    // no doubled, leading or trailing blank.
    CCmnHtml result;
    for (CCmnHtml const& part : parts) {
        if (part.IsEmpty())
            continue;
        if (!result.IsEmpty())
            result += CCmnHtml::FromText(QStringLiteral(" "));
        result += part;
    }
    return result;
}

CCmnHtml Bracketed(CCmnHtml const& html)
{
    return CCmnHtml::FromText(QStringLiteral("[")) + html + CCmnHtml::FromText(QStringLiteral("]"));
}
}

CCmnHtml CGedRec::LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                           CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const
{
    // Text supplied by the caller wins; otherwise the record's display HTML for nType is used.
    CCmnHtml linkText = text.IsEmpty() ? DisplayHTML(nType) : text;
    // The tagging highlight is applied to the name text, never to the kind word, and the caller
    // can turn it off.
    if (IsTagged() && !(nOptions & GEDRECLINK_NOTAGHIGHLIGHT) && nType != GEDRECTEXT_KINDWORD)
        linkText = m_pGed->H_applytagginghighlight(linkText);

    CCmnHtml details;
    // The details link is a recursive call for the kind word with only BRACKETS set, so it cannot
    // ask for details again.
    if (nOptions & GEDRECLINK_DETAILS)
        details = LinkHTML(GEDRECTEXT_KINDWORD, GEDRECLINK_BRACKETS, CCmnHtml(), CCmnHtml(), extraArgs, attrs);
    // Without page anchors and with a details link, the name is plain text and only the bracketed
    // kind word links. NOTEXTWITHOUTLINK drops the name entirely.
    if (!details.IsEmpty() && !m_pGed->m_fPageAnchors) {
        CCmnHtml const plain = (nOptions & GEDRECLINK_NOTEXTWITHOUTLINK) ? CCmnHtml() : linkText;
        return JoinWithBlanks({plain, suffix, details});
    }

    CCmnHtml link;
    // The link goes to the record page when page anchors are off, or for a kind word when outside
    // links are allowed. Otherwise it is an anchor link on the current report page.
    bool const fRecordPage = !m_pGed->m_fPageAnchors || (nType == GEDRECTEXT_KINDWORD && !m_pGed->m_fNoOutsideLinks);
    if (fRecordPage) {
        CClassicWebPageQueryArgs args(extraArgs);
        args.Add(QStringLiteral("id"), Xref());
        link = m_pGed->H_a(attrs, QStringLiteral("REC"), args, linkText);
    } else if (nType != GEDRECTEXT_KINDWORD && !(nOptions & GEDRECLINK_NOANCHOR)) {
        QString const strAnchor = m_pGed->PageAnchorOfRecord(Xref());
        if (!strAnchor.isEmpty()) {
            CClassicWebPageQueryArgs args;
            for (auto const& pair : m_pGed->m_listPageArgs)
                args.Add(pair.first, pair.second);
            args.SetFrag(strAnchor);
            link = m_pGed->H_a(attrs, m_pGed->m_strPageKey, args, linkText);
        }
    }
    CCmnHtml result;
    if (!link.IsEmpty())
        result = JoinWithBlanks({link, suffix, details});
    else if ((nOptions & GEDRECLINK_NOTEXTWITHOUTLINK) || nType == GEDRECTEXT_KINDWORD)
        return CCmnHtml();
    else
        result = JoinWithBlanks({linkText, suffix, details});
    // The brackets wrap the whole result, including the suffix and the details.
    return (nOptions & GEDRECLINK_BRACKETS) ? Bracketed(result) : result;
}

CCmnHtml CGedFamRec::LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                              CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const
{
    // The kind word, the xref and caller-supplied text need no partner names, so they go straight
    // to the base link.
    if (nType == GEDRECTEXT_KINDWORD || nType == GEDRECTEXT_XREF || !text.IsEmpty())
        return CGedRec::LinkHTML(nType, nOptions, text, suffix, extraArgs, attrs);
    // Index-name types give partners index names, and every other type gives plain names, so
    // partner links never carry life spans.
    int const nPartnerType =
        (nType == GEDRECTEXT_INDEXNAMEWITHLIFESPAN || nType == GEDRECTEXT_INDEXNAME) ? GEDRECTEXT_INDEXNAME
                                                                                      : GEDRECTEXT_NAME;
    auto partner = [&](CGedIndiRec const* pPartner) {
        if (!pPartner)
            return CCmnHtml::FromText(QStringLiteral("Unknown"));
        CCmnHtml link = pPartner->LinkHTML(nPartnerType, nOptions, CCmnHtml(), CCmnHtml(), extraArgs, attrs);
        // A partner whose link comes back empty, for example under NOTEXTWITHOUTLINK, falls back
        // to display text; empty display text becomes "Unknown".
        if (link.IsEmpty()) {
            QString strText = pPartner->DisplayText(nPartnerType);
            link = CCmnHtml::FromIsolatedText(strText.isEmpty() ? QStringLiteral("Unknown") : strText);
        }
        return link;
    };
    CCmnHtml result = partner(Husband()) + CCmnHtml::FromText(QStringLiteral(" x ")) + partner(Wife());
    result = JoinWithBlanks({result, suffix});
    // Only the bracketed kind word links to the family itself; the partner parts link to the
    // individuals.
    if (nOptions & (GEDRECLINK_DETAILS | GEDRECLINK_FAMILYDETAILS))
        result = JoinWithBlanks({result, CGedRec::LinkHTML(GEDRECTEXT_KINDWORD, GEDRECLINK_BRACKETS, CCmnHtml(),
                                                          CCmnHtml(), extraArgs, attrs)});
    return result;
}

CCmnHtml CGedIndiRec::LinkHTML(int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                               CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const
{
    if (nType == GEDRECTEXT_KINDWORD || nType == GEDRECTEXT_XREF || !text.IsEmpty())
        return CGedRec::LinkHTML(nType, nOptions, text, suffix, extraArgs, attrs);
    CCmnHtml builtSuffix;
    // Only NAMEWITHLIFESPAN adds the life span, and it goes before the caller's suffix. The index
    // form with life span gets none here.
    if (nType == GEDRECTEXT_NAMEWITHLIFESPAN)
        builtSuffix = CCmnHtml::FromIsolatedText(LifeSpan(GedRecLifeSpanInRecordNames(m_pGed)));
    builtSuffix = JoinWithBlanks({builtSuffix, suffix});
    int const eForename = GedRecForenameCase(m_pGed);
    int const eSurname = GedRecSurnameCase(m_pGed);
    bool const fIndexName = nType == GEDRECTEXT_INDEXNAMEWITHLIFESPAN || nType == GEDRECTEXT_INDEXNAME;
    // Both forms apply the forename and surname case conversions from the settings.
    CCmnHtml const builtText = CCmnHtml::FromIsolatedText(fIndexName ? SurnameCommaForename(eForename, eSurname)
                                                             : Fullname(eForename, eSurname));
    // The built text is passed on, so the base never falls back to DisplayHTML for these types.
    return CGedRec::LinkHTML(nType, nOptions, builtText, builtSuffix, extraArgs, attrs);
}
