// Identity keys, reference collection and footnote jump labels of
// multimedia links and items.

#include "ged/structs/GedMultimediaLink.h"

#include "cmn/html/CmnHtmlElements.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"

QString CGedMultimediaItem::RefKey() const
{
    // Fields are joined in a fixed order with absent ones left empty: an item with only FILE
    // "a.jpg" gives "a.jpg;;;".
    return GedHeldText(m_pFile) + QLatin1Char(';') + GedHeldText(m_pFormat) + QLatin1Char(';') + GedHeldText(m_pMediaType)
        + QLatin1Char(';') + GedHeldText(m_pTitle);
}

QString CGedMultimediaLink::RefKey() const
{
    // A pointer is keyed by its xref alone. Embedded items give their keys, each followed by ';',
    // so one item with only FILE "a.jpg" gives "a.jpg;;;;", and links with identical items share a
    // key.
    if (!m_ptrObject.m_strXref.isEmpty())
        return m_ptrObject.m_strXref;
    QString strKey;
    for (CGedMultimediaItem const* pItem : GedStructurePointers(m_items))
    {
        strKey += pItem->RefKey();
        strKey += QLatin1Char(';');
    }
    return strKey;
}

void CGedMultimediaLink::CollectRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                     CRefsCollectParams const& params) const
{
    // The link itself is registered only when refs are enabled, but its items and its record link
    // are collected regardless.
    if (pRefs->m_fEnabled)
        pRefs->m_multimedia.AddRefFrom(context, this);
    m_items.CollectRefs(ged, context.Child(QStringLiteral("Multimedia")), pRefs, params);
    if (pRefs->m_fCollectRecordLinks)
        pRefs->m_recordLinks.AddRefFrom(context.Child(QStringLiteral("Multimedia Record")), &m_ptrObject);
}

CCmnHtml CGedMultimediaLink::IntraPageJumpClass(CCmnHtml const& html)
{
    return CCmnHtml::AddClass(QStringLiteral("c-fj-m"), html);
}

CCmnHtml CGedMultimediaLink::CameraIconHTML(TRef<CGedMultimediaLink> const& ref, CGed const& ged)
{
    CCmnHtmlTagAttrs attrs(QStringLiteral("src"), QStringLiteral("qrc:/cmn/pixmaps/camera-14x11.png"));
    attrs.Add(QStringLiteral("width"), QStringLiteral("14"))
        .Add(QStringLiteral("height"), QStringLiteral("11"))
        .Add(QStringLiteral("border"), QStringLiteral("0"));
    // The camera icon from the Qt resources, followed by the target's number as text.
    return ged.H_img(attrs) + CCmnHtml::FromText(ref.TargetNumberString(ged));
}
