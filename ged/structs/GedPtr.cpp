#include "ged/structs/GedPtr.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNodeVisitor.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedRec.h"

void CGedPtr::SetFrom(QString const& strValue, EGedRecFlags recFlags)
{
    m_strXref.clear();
    m_recFlags = EGedRecFlags();
    QString const strTrimmed = strValue.trimmed();
    if (strTrimmed.length() > 2 && strTrimmed.startsWith(QLatin1Char('@')) && strTrimmed.endsWith(QLatin1Char('@'))) {
        m_strXref = strTrimmed.mid(1, strTrimmed.length() - 2);
        m_recFlags = recFlags;
    }
}

CGedRec* CGedPtr::Resolve(CGed const& ged) const
{
    return m_strXref.isEmpty() ? nullptr : ged.FindRec(m_strXref, m_recFlags);
}

void CGedPtr::VisitNodeHierarchy(CGedNode const* pNode, int nLevel, CGedNodeVisitor* pVisitor) const
{
    pVisitor->VisitNodeHierarchy(nLevel, pNode, QString());
}

QString CGedPtr::RecText(CGed const& ged, int nType) const
{
    if (CGedRec const* pRec = Resolve(ged))
        return pRec->DisplayText(nType);
    return QStringLiteral("[missing record @%1@]").arg(m_strXref);
}

CCmnHtml CGedPtr::RecLinkHTML(CGed const& ged, int nType, int nOptions, CCmnHtml const& text, CCmnHtml const& suffix,
                              CClassicWebPageQueryArgs const& extraArgs, CCmnHtmlTagAttrs const& attrs) const
{
    if (CGedRec const* pRec = Resolve(ged))
        return pRec->LinkHTML(nType, nOptions, text, suffix, extraArgs, attrs);
    return CCmnHtml::FromText(QStringLiteral("[missing record @%1@]").arg(m_strXref));
}

void CGedPtr::CollectRefs(CGed const&, CRefContext const& context, CRefsHelper* pHelper) const
{
    if (pHelper->m_fCollectRecordLinks)
        pHelper->m_recordLinks.AddRefFrom(context, this);
}
