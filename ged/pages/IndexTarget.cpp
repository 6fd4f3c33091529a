/*
 * Builds the HTML of a record index target: a link to the main record showing the entry's display
 * text, then its labels and links to any second and third record, separated by blanks. Display
 * text that needs bidirectional isolation is split so that an individual's life span keeps its
 * place after the name.
 */
#include "ged/pages/IndexTarget.h"

#include "cmn/html/CmnHtml.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedIndiRec.h"
#include "ged/records/GedRecSettings.h"

namespace
{
// Empty items are skipped, and a blank goes only between two non-empty pieces.
void AppendWithBlank(CCmnHtml& html, CCmnHtml const& item)
{
    if (item.IsEmpty())
        return;
    if (!html.IsEmpty())
        html += CCmnHtml::FromChar(' ');
    html += item;
}

// An index names an individual with its life span after a comma. The name is
// isolated apart from it, so that a right-to-left name leaves the years in
// their order and after it.
CCmnHtml IndexDisplayHTML(CGed const& ged, CGedRec const* pRec, QString const& strDisplayText)
{
    if (!CmnNeedsBidiIsolation(strDisplayText))
        return CCmnHtml::FromText(strDisplayText);
    if (pRec->Flags() & GEDREC_INDI) {
        QString const strLifeSpan =
            static_cast<CGedIndiRec const*>(pRec)->LifeSpan(GedRecLifeSpanInIndexTargets(&ged));
        // With display text "Ann, 1900-1950" (14 units) and life span "1900-1950" (9), nName is 3,
        // the two units there are ", ", and the isolated name is "Ann".
        int const nName = strDisplayText.size() - strLifeSpan.size() - 2;
        if (!strLifeSpan.isEmpty() && nName >= 0 && strDisplayText.endsWith(strLifeSpan)
            && strDisplayText.midRef(nName, 2) == QLatin1String(", "))
            return CCmnHtml::FromIsolatedText(strDisplayText.left(nName))
                   + CCmnHtml::FromText(QStringLiteral(", ")) + CCmnHtml::FromIsolatedText(strLifeSpan);
    }
    return CCmnHtml::FromIsolatedText(strDisplayText);
}

CCmnHtml RecordLink(CGedRec const* pRec, int nTextType, int nFlags, CCmnHtml const& text)
{
    return pRec->LinkHTML(nTextType, nFlags, text, CCmnHtml(), CClassicWebPageQueryArgs(), CCmnHtmlTagAttrs());
}
}

CIndexTarget::~CIndexTarget() = default;

// No second or third record: only the main link and the first label can be shown.
CRecordIndexTarget::CRecordIndexTarget(CGedRec const* pRec, QString const& strLabel1)
    : CRecordIndexTarget(pRec, strLabel1, nullptr, QString(), nullptr)
{
}

CRecordIndexTarget::CRecordIndexTarget(CGedRec const* pRec, QString const& strLabel1, CGedRec const* pRec2,
                                       QString const& strLabel2, CGedRec const* pRec3)
    : m_pRec(pRec),
      m_strLabel1(strLabel1),
      m_pRec2(pRec2),
      m_nTextType2(0),
      m_nLinkFlags2(1),
      m_strLabel2(strLabel2),
      m_pRec3(pRec3),
      m_nTextType3(4),
      m_nLinkFlags3(2)
{
}

CCmnHtml CRecordIndexTarget::LinkHTML(CGed const& ged, QString const& strDisplayText) const
{
    CCmnHtml html = RecordLink(m_pRec, 2, 1, IndexDisplayHTML(ged, m_pRec, strDisplayText));
    // A comma follows the main link only when a first label or a second record comes next.
    if (!m_strLabel1.isEmpty() || m_pRec2)
        html += CCmnHtml::FromChar(',');
    AppendWithBlank(html, CCmnHtml::FromText(m_strLabel1));
    if (m_pRec2)
        AppendWithBlank(html, RecordLink(m_pRec2, m_nTextType2, m_nLinkFlags2, CCmnHtml()));
    AppendWithBlank(html, CCmnHtml::FromText(m_strLabel2));
    if (m_pRec3)
        AppendWithBlank(html, RecordLink(m_pRec3, m_nTextType3, m_nLinkFlags3, CCmnHtml()));
    return html;
}
