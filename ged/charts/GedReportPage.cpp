// The page of a user report: for each person of the report list a heading,
// the narrative, a table of children, the chosen tables and charts and the
// footnotes, all inside the common page frame.

#include "ged/charts/GedReportList.h"

#include "cmn/core/CmnText.h"
#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/recpages/GedIndiNarrativeWorkData.h"

#include <algorithm>

namespace {

// Masks that gather the embedded, record-link and record bits of notes, multimedia and citations,
// so each group can be cleared or added in one step.
const ERefsFlags REFS_EMBEDDED_BITS(REFS_NOTE_EMBEDDED | REFS_MULTIMEDIA_EMBEDDED | REFS_CITATION_EMBEDDED);
const int REFS_RECORDLINKS_BITS = REFS_NOTE_RECORDLINKS | REFS_MULTIMEDIA_RECORDLINKS | REFS_CITATION_RECORDLINKS;
const int REFS_RECORDS_BITS = REFS_NOTE_RECORDS | REFS_MULTIMEDIA_RECORDS | REFS_CITATION_RECORDS;

// Wraps a CSS text as a single style attribute for the H_ element writers.
CCmnHtmlTagAttrs Style(QString const& strStyle)
{
    return CCmnHtmlTagAttrs(QStringLiteral("style"), strStyle);
}

// The flags of the details table and the charts: embedded references
// become footnotes where the footnote style shows them.
ERefsFlags DetailsFlags(ERefsFlags collect, ERefsFlags format)
{
    // Every embedded bit is cleared; a kind gets its footnote bit only when it was collected
    // embedded and the format flags show that kind as footnotes. With NOTE_EMBEDDED collected and
    // NOTE_FOOTNOTES in the format, notes become NOTE_FOOTNOTES, while an embedded citation whose
    // format lacks CITATION_FOOTNOTES is dropped altogether.
    ERefsFlags s = collect & ~REFS_EMBEDDED_BITS;
    if ((collect & REFS_NOTE_EMBEDDED) && (format & REFS_NOTE_FOOTNOTES))
        s |= REFS_NOTE_FOOTNOTES;
    if ((collect & REFS_MULTIMEDIA_EMBEDDED) && (format & REFS_MULTIMEDIA_FOOTNOTES))
        s |= REFS_MULTIMEDIA_FOOTNOTES;
    if ((collect & REFS_CITATION_EMBEDDED) && (format & REFS_CITATION_FOOTNOTES))
        s |= REFS_CITATION_FOOTNOTES;
    return s;
}

int NarrativeFlags(CReport const& report)
{
    // Each narrative kind starts from its own base value; Compact and Normal then add bits for the
    // chosen options, All adds only the single-paragraph bit, and the two record-link options
    // apply to every kind.
    int x = 0;
    switch (report.m_eNarrativeKind)
    {
    case EReportNarrativeKind::None:
        x = 0x100000;
        break;
    case EReportNarrativeKind::Compact:
        x = 0x180000;
        if (report.m_fNarrativeIncludesSpouseInfo)
            x |= 0x2000;
        break;
    case EReportNarrativeKind::Normal:
        x = 0x1010C0;
        if (report.m_fNarrativeIncludesSpouseInfo)
            x |= 0x2000;
        if (report.m_fNarrativeSinglePara)
            x |= 0x1;
        if (report.m_fNarrativeIncludesParentInfo)
            x |= 0x4100;
        if (report.m_fNarrativeIncludesEvents)
            x |= 0x28800;
        if (report.m_fNarrativeIncludesChildSummary)
            x |= 0x10000;
        break;
    case EReportNarrativeKind::All:
        x = 0x13F9C2;
        if (report.m_fNarrativeSinglePara)
            x |= 0x1;
        break;
    }
    if (report.m_fNarrativeIncludesFamilyRecordLinks)
        x |= 0x8;
    if (report.m_fNarrativeIncludesIndividualRecordLinks)
        x |= 0x10;
    // 0x200000 is added only when 0x10000 is already set and the report is neither
    // AncestorsWithChildren nor Descendants, the two types for which the page draws children
    // tables below a narrative.
    if ((x & 0x10000) && report.m_eType != EReportType::AncestorsWithChildren
        && report.m_eType != EReportType::Descendants)
        x |= 0x200000;
    return x;
}

} // namespace

QString CGed::ReportPageHTML(CReport const& report, CGedIndiRec const* pSubject)
{
    CGedReportList list;
    // When Build fails for want of a subject, the page is only this paragraph, without the page
    // frame.
    if (!list.Build(*this, report, pSubject))
        return H_p(CCmnHtml::FromText("cannot locate individual")).m_strHtml;

    // Every listed person's number is given to the work data before any narrative is written.
    CGedIndiNarrativeWorkData workData;
    for (CGedIndiRec const* pIndi : list.m_aIndividuals)
        workData.AddIndiNumber(pIndi, list.Number(pIndi));

    // fOverview chooses between the two collect and format flag sets; it is true when details are
    // shown or the narrative is Normal or All.
    const bool fOverview = report.m_fIncludeDetails || report.m_eNarrativeKind == EReportNarrativeKind::Normal
                           || report.m_eNarrativeKind == EReportNarrativeKind::All;
    const ERefsFlags C = RefsFlags_Collect(fOverview);
    ERefsFlags F = RefsFlags_Format(fOverview);
    ERefsFlags L = RefsFlags_FootnoteList();
    // C collects references, F formats the inline text, L drives the footnote lists and S is the
    // version of C for details and charts. The narrative takes S when it is None or Compact and C
    // otherwise.
    ERefsFlags S = DetailsFlags(C, F);
    const bool fNarrative = report.m_eNarrativeKind != EReportNarrativeKind::None;
    const bool fCompact = report.m_eNarrativeKind == EReportNarrativeKind::Compact;
    ERefsFlags N = (report.m_eNarrativeKind == EReportNarrativeKind::None || fCompact) ? S : C;

    CRefsHelper helper;
    CFormatter formatter(this);
    formatter.m_refsFlags = F;
    const bool fFootnotes = report.m_eFootnotesKind != EReportFootnotesKind::None;
    // The helper that gathers footnotes is attached only when some footnote kind is chosen.
    if (fFootnotes)
        formatter.m_pRefsHelper = &helper;

    const ENarrativeFlags X(NarrativeFlags(report));
    // Child rows reuse the person's narrative flags with a fixed set of bits cleared and 0x1,
    // 0x1000 and 0x40000 set, 0x1 being the bit the single-paragraph option sets.
    const ENarrativeFlags childFlags =
        (X & ~ENarrativeFlags(0x1 | 0x2 | 0x4 | 0x100 | 0x800 | 0x1000 | 0x4000 | 0x8000 | 0x10000 | 0x20000 | 0x40000
                              | 0x100000))
        | ENarrativeFlags(0x1 | 0x1000 | 0x40000);

    const bool fLds = m_miscSettings.m_bEnableLdsSpecifics;
    const bool fIncludeLds = report.m_fIncludeLdsIndividualOrdinances && fLds;
    // K counts the sections each person gets; section titles appear only when K is more than 1, so
    // a report with one section shows it untitled.
    const int K = int(report.m_fIncludeChronology) + int(fNarrative) + int(report.m_fIncludeEvents)
                  + int(report.m_fIncludeAttributes) + int(fIncludeLds) + int(report.m_fIncludeFamilyChartAsAChild)
                  + int(report.m_fIncludeFamilyChartsAsASpouse) + int(report.m_fIncludePedigreeChart)
                  + int(report.m_fIncludeDescendantsChart);

    QList<CGedIndiRec const*> const& individuals = list.m_aIndividuals;
    CCmnHtml body;
    if (individuals.isEmpty())
        body += H_p(CCmnHtml::FromText("None found"));

    // Anchors "r0", "r1", … are keyed by cross-reference and set only for more than one person; a
    // person listed twice is inserted again, so the anchor ends on the last position.
    if (individuals.size() > 1)
    {
        QMap<QString, QString> anchors;
        for (int p = 0; p < individuals.size(); ++p)
            anchors.insert(individuals[p]->Xref(), QStringLiteral("r") + QString::number(p));
        SetPageAnchors(anchors);
    }

    // A self-contained page (a web export that asks for one) brings the
    // linked notes, pictures and sources onto the page.
    if (m_fExporting && m_exportWebOptions.m_bSelfContained)
        m_fNoOutsideLinks = true;
    // Without outside links every flag set also takes the record bits; otherwise only N and F take
    // record links. formatter.m_refsFlags is set again in both branches because F was copied into
    // it earlier.
    if (m_fNoOutsideLinks)
    {
        const ERefsFlags records(REFS_RECORDS_BITS);
        N |= records;
        S |= records;
        L |= records;
        F |= records;
        formatter.m_refsFlags = F;
    }
    else
    {
        N |= ERefsFlags(REFS_RECORDLINKS_BITS);
        F |= ERefsFlags(REFS_RECORDLINKS_BITS);
        formatter.m_refsFlags = F;
    }

    const int nForenameCase = m_miscStyles.m_nForenameCaseConversion;
    const int nSurnameCase = m_miscStyles.m_nSurnameCaseConversion;
    const CCmnHtmlTagAttrs clearPad = Style(QStringLiteral("clear: both; padding-top: 0.5em;"));
    const CCmnHtmlTagAttrs noMargin = Style(QStringLiteral("margin-bottom: 0;"));
    const CCmnHtmlTagAttrs numberCell = Style(QStringLiteral("text-align: right; width: 4em;"));
    // Child rows get a lower-roman index for AncestorsWithChildren, and for Descendants numbered
    // Register or Record; other reports leave that cell empty.
    const bool fRomanChildren =
        report.m_eType == EReportType::AncestorsWithChildren
        || (report.m_eType == EReportType::Descendants
            && (report.m_eDescendantNumbering == EReportDescendantNumbering::Register
                || report.m_eDescendantNumbering == EReportDescendantNumbering::Record));
    const bool fChildrenTables =
        fNarrative
        && (report.m_eType == EReportType::AncestorsWithChildren || report.m_eType == EReportType::Descendants);

    bool fPartShown = false;
    int p = 0;
    for (; p < individuals.size(); ++p)
    {
        // The size limit is checked before each person; nStart marks where this person's HTML
        // begins so CutItemPastPageEnd can deal with the part that overran.
        if (body.m_strHtml.size() > s_nMaxPageChars)
            break;
        int const nStart = body.m_strHtml.size();
        CGedIndiRec const* pIndi = individuals[p];
        if (report.m_eFootnotesKind == EReportFootnotesKind::SeparateForEachIndividual)
            helper.m_strAnchorPrefix = QString::number(p) + QLatin1Char('_');

        const QString strHeading = list.m_headings.value(pIndi->Xref());
        if (!strHeading.isEmpty())
            body += H_h2(clearPad, CCmnHtml::FromText(strHeading));

        // A children table is made only when some family where the person is a spouse has at least
        // one child.
        bool fListChildren = false;
        if (fChildrenTables)
            for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse())
                if (!pair.first->Children().isEmpty())
                {
                    fListChildren = true;
                    break;
                }

        QString strNumber = list.Number(pIndi);
        if (!strNumber.isEmpty())
            strNumber += QLatin1Char('.');
        // Someone listed twice keeps the anchor of the last place only, so
        // that no id stands twice on the page.
        QString strAnchor = m_fPageAnchors ? PageAnchorOfRecord(pIndi->Xref()) : QString();
        if (strAnchor != QStringLiteral("r") + QString::number(p))
            strAnchor.clear();
        auto anchored = [&](CCmnHtml const& html) {
            return strAnchor.isEmpty() ? html : CCmnHtml::AddID(strAnchor, html);
        };

        CCmnHtml block;
        CCmnHtml personHeading;
        // A compact entry is one paragraph: the anchored number, a space, then only the first
        // narrative paragraph, written with 0x1 added to the flags.
        if (fCompact)
        {
            // The anchor stands even without a number, so in-page links find the person.
            CCmnHtml para = anchored(CCmnHtml::FromText(strNumber));
            const QList<CCmnHtml> paras =
                pIndi->NarrativeHTML(&workData, X | ENarrativeFlags(0x1), N, formatter);
            if (!paras.isEmpty() && !paras.first().IsEmpty())
            {
                if (!para.IsEmpty())
                    para.m_strHtml += QLatin1Char(' ');
                para += paras.first();
            }
            // Without bottom margin when the children table follows directly.
            block += fListChildren ? H_p(noMargin, para) : H_p(para);
        }
        else
        {
            QString strText = strNumber;
            if (!strText.isEmpty())
                strText += QLatin1Char(' ');
            // The heading is only built here; it goes onto the page as an h3 further down, and
            // only when more than one person is listed.
            personHeading = anchored(CCmnHtml::FromText(strText)
                                     + CCmnHtml::FromIsolatedText(pIndi->Fullname(nForenameCase, nSurnameCase)));
            if (fNarrative)
                for (CCmnHtml const& para : pIndi->NarrativeHTML(&workData, X, N, formatter))
                    block += H_p(para);
        }

        if (fListChildren)
        {
            if (!fCompact)
                block += H_p(noMargin, CCmnHtml::FromText("Children of ")
                                           + CCmnHtml::FromIsolatedText(pIndi->Fullname(nForenameCase, nSurnameCase))
                                           + CCmnHtml::FromChar(':'));
            CCmnHtml rows;
            // r runs on across all families of the person, so a second family's children continue
            // the roman count.
            int r = 1;
            for (TGedFamSpousePair const& pair : pIndi->FamiliesAsSpouse())
                for (CGedIndiRec const* pChild : pair.first->Children())
                {
                    QString strChildNumber = list.Number(pChild);
                    if (!strChildNumber.isEmpty())
                        strChildNumber += QLatin1Char('.');
                    CCmnHtml narrative;
                    // A child's non-empty narrative paragraphs are joined with spaces into one
                    // table cell.
                    for (CCmnHtml const& para : pChild->NarrativeHTML(&workData, childFlags, F, formatter))
                        if (!para.IsEmpty())
                        {
                            if (!narrative.IsEmpty())
                                narrative.m_strHtml += QLatin1Char(' ');
                            narrative += para;
                        }
                    rows += H_tr(H_td(numberCell, CCmnHtml::FromText(strChildNumber))
                                 + H_td(numberCell, fRomanChildren ? CCmnHtml::FromText(CmnLowerRoman(r)) : CCmnHtml())
                                 + H_td(H_nbsp(3)) + H_td(narrative));
                    ++r;
                }
            block += H_table(Style(QStringLiteral("margin-bottom: 0.5em;")), rows);
        }

        if (fCompact)
            body += block;
        else
        {
            if (individuals.size() > 1)
                body += H_h3(clearPad, personHeading);
            if (report.m_fIncludeDetails)
                body += pIndi->KeyDetailsHTML(S, formatter);
            if (report.m_fIncludeThumbnail)
                body += pIndi->PhotoBlockHTML(CmnNumberText(report.m_cxThumbnailWidthEm, 1) + QStringLiteral("em"),
                                              report.m_fIncludeDetails, false);
            if (!block.IsEmpty())
            {
                if (!body.IsEmpty())
                    body.m_strHtml += QLatin1Char(' ');
                body += block;
            }
            // An option that is off adds nothing; an option that is on but gives empty HTML shows
            // "None". The conditional arguments keep tables from being built for sections that are
            // off, since arguments are evaluated before the call.
            auto section = [&](bool fOn, char const* pszTitle, QString const& strHtml) {
                if (!fOn)
                    return;
                if (K > 1)
                    body += H_h4(Style(QStringLiteral("clear: both;")), CCmnHtml::FromText(pszTitle));
                body += strHtml.isEmpty() ? H_p(CCmnHtml::FromText("None")) : CCmnHtml::FromHtml(strHtml);
            };
            section(report.m_fIncludeChronology, "Chronology",
                    report.m_fIncludeChronology ? pIndi->ChronologyTabHTML(S, formatter) : QString());
            section(report.m_fIncludeEvents, "Events",
                    report.m_fIncludeEvents ? pIndi->EventsTableHTML(formatter).m_strHtml : QString());
            section(report.m_fIncludeAttributes, "Attributes",
                    report.m_fIncludeAttributes ? pIndi->AttributesTableHTML(formatter).m_strHtml : QString());
            section(fIncludeLds, "LDS Individual Ordinances",
                    fIncludeLds ? pIndi->LdsOrdinancesTableHTML(formatter).m_strHtml : QString());
            section(report.m_fIncludeFamilyChartAsAChild, "Family Chart (As A Child)",
                    report.m_fIncludeFamilyChartAsAChild ? pIndi->ParentsTabHTML(S, formatter) : QString());
            section(report.m_fIncludeFamilyChartsAsASpouse, "Family Chart(s) (As A Spouse)",
                    report.m_fIncludeFamilyChartsAsASpouse ? pIndi->FamiliesTabHTML(S, formatter, false) : QString());
            section(report.m_fIncludePedigreeChart, "Pedigree Chart",
                    report.m_fIncludePedigreeChart ? pIndi->PedigreeTabHTML(S, formatter) : QString());
            section(report.m_fIncludeDescendantsChart, "Descendants Chart",
                    report.m_fIncludeDescendantsChart ? pIndi->DescendantsTabHTML(S, formatter) : QString());
        }

        if (report.m_eFootnotesKind == EReportFootnotesKind::SeparateForEachIndividual)
        {
            // Each person's footnotes are completed and written right after that person, and the
            // helper is replaced so the next person starts with none.
            helper.CompleteRefs(*this, CFormatter::HTMLOUTPUT, L);
            body += helper.FootnotesHTML(*this, 0x8000 | CFormatter::HTMLOUTPUT, L);
            helper = CRefsHelper();
        }
        // Someone with a note of many megabytes stops the report inside it.
        if (CutItemPastPageEnd(body.m_strHtml, nStart, &fPartShown))
            break;
    }
    // A listing cut short has no full count.
    if (list.m_fCut)
        body += H_p(CCmnHtml::FromText(
            QStringLiteral("The report stops here, after %1 individuals: it is too large to show in full.").arg(p)));
    else if (p < individuals.size())
        body += PageStopsHereHTML("report", p, individuals.size(), "individuals", fPartShown);

    if (report.m_eFootnotesKind == EReportFootnotesKind::CombinedForAllIndividuals)
    {
        // Combined footnotes come after every person, limited to the room left under
        // s_nMaxPageChars, which is clamped to 0 when the body already exceeds it.
        helper.CompleteRefs(*this, CFormatter::HTMLOUTPUT, L);
        // The footnotes take what room the page has left.
        helper.AppendFootnotesHTML(body.m_strHtml, *this, CFormatter::HTMLOUTPUT, L, 0,
                                   std::max<qint64>(0, s_nMaxPageChars - body.m_strHtml.size()));
    }
    // The title goes to the frame as text.
    return PageFrameHTML(CCmnHtml::FromText(report.m_strTitle), CCmnHtml(), CCmnHtml(), body).m_strHtml;
}
