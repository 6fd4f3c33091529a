/*
 * Reads "@X@" pointer values and resolves them through the document's record table. While a
 * CGedPtrKeys table is current on a thread, SetFrom reuses the table's key strings instead of
 * copying the text. Both the table and CUse install themselves on construction and restore the
 * previous table on destruction. They must therefore be destroyed in the reverse order of their
 * creation.
 */
#include "ged/structs/GedPtr.h"

#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedNodeVisitor.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedRec.h"

void CGedPtr::SetFrom(QString const& strValue, EGedRecFlags recFlags)
{
    // Both fields are reset first, so a value that is not a pointer leaves the pointer empty.
    m_strXref.clear();
    m_recFlags = EGedRecFlags();
    QStringView const xref = XrefInValue(strValue);
    if (!xref.isNull()) {
        if (CGedPtrKeys const* pKeys = CGedPtrKeys::Current())
            m_strXref = pKeys->Find(xref);
        // A key no record has is still stored, as its own copy.
        if (m_strXref.isNull())
            m_strXref = xref.toString();
        m_recFlags = recFlags;
    }
}

QStringView CGedPtr::XrefInValue(QStringView strValue)
{
    QStringView const trimmed = strValue.trimmed();
    // Example: "@I12@" gives "I12". "@@" has length 2 and is rejected, as is "@".
    if (trimmed.length() > 2 && trimmed.startsWith(QLatin1Char('@')) && trimmed.endsWith(QLatin1Char('@')))
        return trimmed.mid(1, trimmed.length() - 2);
    return QStringView();
}

QStringView GedValuePointer(CGedNode const* pNode)
{
    // Only the node's first value line is examined.
    return CGedPtr::XrefInValue(pNode->m_asValue.firstView());
}

namespace {

thread_local CGedPtrKeys const* t_pCurrentKeys = nullptr;

} // namespace

CGedPtrKeys::CGedPtrKeys(CGedNode const& root)
    : m_nMask(0)
    , m_pPrevious(t_pCurrentKeys)
{
    // At most three quarters full, so that a look-up ends after a few slots.
    int const nKeys = root.m_apChildren.size();
    int nSlots = 16;
    // Example: 30 keys. 16 slots hold at most 12, so the count doubles to 32 (24), then to 64 (48
    // is at least 30), and the mask becomes 63.
    while (nSlots / 4 * 3 < nKeys)
        nSlots *= 2;
    m_astrKeys.resize(nSlots);
    m_anHashes.resize(nSlots);
    m_nMask = static_cast<uint>(nSlots - 1);
    for (CGedNode const* pNode : root.m_apChildren) {
        QString const& strXref = pNode->Xref();
        // Records without a cross-reference take no slot.
        if (strXref.isEmpty())
            continue;
        uint const nHash = qHash(QStringView(strXref));
        for (uint i = nHash & m_nMask;; i = (i + 1) & m_nMask) {
            QString& strSlot = m_astrKeys[static_cast<int>(i)];
            if (strSlot.isNull()) {
                strSlot = strXref;
                m_anHashes[static_cast<int>(i)] = nHash;
                break;
            }
            // A repeated cross-reference is stored once.
            if (m_anHashes.at(static_cast<int>(i)) == nHash && strSlot == strXref)
                break;
        }
    }
    // Install last, so Current() never sees a half-built table.
    t_pCurrentKeys = this;
}

CGedPtrKeys::~CGedPtrKeys()
{
    t_pCurrentKeys = m_pPrevious;
}

QString CGedPtrKeys::Find(QStringView xref) const
{
    uint const nHash = qHash(xref);
    // The loop ends because the table is never more than three quarters full, so a free slot
    // always stops a miss.
    for (uint i = nHash & m_nMask;; i = (i + 1) & m_nMask) {
        QString const& strKey = m_astrKeys.at(static_cast<int>(i));
        if (strKey.isNull())
            return QString();
        if (m_anHashes.at(static_cast<int>(i)) == nHash && QStringView(strKey) == xref)
            return strKey;
    }
}

CGedPtrKeys const* CGedPtrKeys::Current()
{
    return t_pCurrentKeys;
}

CGedPtrKeys::CUse::CUse(CGedPtrKeys const& keys)
    : m_pPrevious(t_pCurrentKeys)
{
    t_pCurrentKeys = &keys;
}

CGedPtrKeys::CUse::~CUse()
{
    t_pCurrentKeys = m_pPrevious;
}

CGedRec* CGedPtr::Resolve(CGed const& ged) const
{
    // An empty pointer returns null without a look-up.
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
    // The pointer is recorded whether or not it resolves.
    if (pHelper->m_fCollectRecordLinks)
        pHelper->m_recordLinks.AddRefFrom(context, this);
}
