// The GEDCOM index page: what was read, and every record by cross-reference,
// kind by kind.

#include "ged/doc/Ged.h"

#include "cmn/html/CmnHtmlElements.h"
#include "cmn/html/CmnHtmlTables.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedHeadRec.h"
#include "ged/settings/GedUserInterfaceConfiguration.h"

namespace
{
// A top-level record tag, with the label used for exactly one record and the label used for zero
// or several.
struct SRecordKind
{
    char const* pszTag;
    char const* pszOne;
    char const* pszSeveral;
};

// The order of this table is the order of the list items and of the sections on the page; records
// whose tag is not listed here appear in neither, and the header is linked on its own through
// m_pHeadRec.
SRecordKind const s_aKinds[] = {
    {"FAM", "Family Record", "Family Records"},
    {"INDI", "Individual Record", "Individual Records"},
    {"OBJE", "Multimedia Record", "Multimedia Records"},
    {"NOTE", "Note Record", "Note Records"},
    {"REPO", "Repository Record", "Repository Records"},
    {"SOUR", "Source Record", "Source Records"},
    {"SUBM", "Submitter Record", "Submitter Records"},
    {"SUBN", "Submission Record", "Submission Records"},
};
}

CCmnHtml CGed::GedcomIndexPageHTML(QString const& strTitle)
{
    // The records of each kind, in load order.
    int const nKinds = int(sizeof s_aKinds / sizeof *s_aKinds);
    // One list per kind, indexed like s_aKinds; nKinds is a constant expression, so it can size
    // the array.
    QList<CGedRec const*> alRecs[nKinds];
    for (CGedRec const* pRec : m_apRecs)
    {
        QString const strTag = pRec->Tag();
        for (int k = 0; k < nKinds; ++k)
        {
            // Tags in the table are distinct, so the first match is the only one and the search
            // stops there.
            if (strTag == QLatin1String(s_aKinds[k].pszTag))
            {
                alRecs[k].append(pRec);
                break;
            }
        }
    }

    QString strIntro;
    // A sample document has no file to name, so its intro holds only the notes; with no notes
    // either, the paragraph is empty.
    if (!m_fIsSample)
        strIntro = QStringLiteral("File '%1' (%2 bytes).").arg(ShownPath(), QString::number(m_nFileSize));
    for (QString const* pstrNote : {&m_strVersionNote, &m_strEncodingNote})
    {
        if (pstrNote->isEmpty())
            continue;
        if (!strIntro.isEmpty())
            strIntro += QLatin1Char(' ');
        strIntro += *pstrNote;
    }
    CCmnHtml content = H_p(CCmnHtml::FromText(strIntro));

    CCmnHtml items;
    if (m_pHeadRec)
        items += H_li(H_a(QStringLiteral("GEDCOMHEADER"), CClassicWebPageQueryArgs(),
                          CCmnHtml::FromText(m_pHeadRec->DisplayText(GEDRECTEXT_NAME))));
    for (int k = 0; k < nKinds; ++k)
    {
        int const n = alRecs[k].size();
        // Only a count of exactly one takes the singular: 0 gives "Note Records (0)", 1 gives
        // "Note Record (1)", 3 gives "Note Records (3)".
        QString const strLabel = n == 1 ? QLatin1String(s_aKinds[k].pszOne) + QStringLiteral(" (1)")
                                        : QLatin1String(s_aKinds[k].pszSeveral) + QStringLiteral(" (%1)").arg(n);
        // A kind with records links to its own section through a fragment equal to its tag; an
        // empty kind has no section below, so it is listed without a link.
        if (n >= 1)
        {
            CClassicWebPageQueryArgs args;
            args.SetFrag(QLatin1String(s_aKinds[k].pszTag));
            items += H_li(H_a(QStringLiteral("GEDCOMINDEX"), args, CCmnHtml::FromText(strLabel)));
        }
        else
            items += H_li(CCmnHtml::FromText(strLabel));
    }
    items += H_li(H_a(QStringLiteral("GEDCOMTEXT"), CClassicWebPageQueryArgs(),
                      CCmnHtml::FromText(m_pUIConfig->m_strGEDCOMFileTextTitle))
                  + CCmnHtml::FromChar(' ') + CCmnHtml::FromText("(may be slow)"));
    content += H_ul(items);

    QPair<CCmnHtml, CCmnHtml> const header(CCmnHtml::Label(QStringLiteral("ID")),
                                           CCmnHtml::Label(QStringLiteral("Description")));
    CClassicWebPageQueryArgs const textTab(QStringLiteral("tab"), QStringLiteral("gedcomtext"));
    for (int k = 0; k < nKinds; ++k)
    {
        if (alRecs[k].isEmpty())
            continue;
        // This id is the fragment that the list item for this kind links to.
        CCmnHtmlTagAttrs headingAttrs(QStringLiteral("id"), QLatin1String(s_aKinds[k].pszTag));
        headingAttrs.Add(QStringLiteral("style"), QStringLiteral("padding-top: 0.5em;"));
        content += H_h2(headingAttrs, CCmnHtml::FromText(s_aKinds[k].pszSeveral));
        QList<QPair<CCmnHtml, CCmnHtml> > pairs;
        pairs.reserve(alRecs[k].size());
        for (CGedRec const* pRec : qAsConst(alRecs[k]))
        {
            CCmnHtml xref = CCmnHtml::FromText(QLatin1Char('@') + pRec->Xref() + QLatin1Char('@'));
            // The cross-reference links to the record's raw text tab only when that tab has
            // content; otherwise it stays plain text between @ signs.
            if (pRec->HasTabContent(QStringLiteral("gedcomtext")))
                xref = pRec->LinkHTML(GEDRECTEXT_NAME, 1, CCmnHtml::AddClass(QStringLiteral("c-raw-l"), xref),
                                      CCmnHtml(), textTab, CCmnHtmlTagAttrs());
            pairs.append(qMakePair(xref, pRec->LinkHTML(GEDRECTEXT_NAMEWITHLIFESPAN, 1, CCmnHtml(), CCmnHtml(),
                                                        CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs())));
        }
        content += H_div(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-raw-t")),
                         H_PairsTable(header, pairs, 2, true));
    }

    return PageFrameHTML(CCmnHtml::FromText(strTitle), CCmnHtml(), CCmnHtml(),
                         H_div(CCmnHtmlTagAttrs(QStringLiteral("id"), QStringLiteral("i-rawgedcomindex")), content));
}
