// Formatting, references and pictures of multimedia links and items.

#include "ged/structs/GedMultimediaLink.h"

#include "ged/doc/Ged.h"
#include "ged/format/FormatDocAccess.h"
#include "ged/format/Formatter.h"
#include "ged/format/Gallery.h"
#include "ged/format/RefsHelper.h"
#include "ged/records/GedRec.h"

// ---- item

CFormattedOutput CGedMultimediaItem::Format(CFormatter const& f, CRefsIntraPageJumps const& jumpsIn) const
{
    // A local copy of the jumps, which is handed field by field through fieldJumps and, whatever
    // remains, to AddSeeFootnoteField at the end.
    CRefsIntraPageJumps jumps(jumpsIn);
    CRefsIntraPageJumps fieldJumps;
    CFormattedOutput output;
    // Item text is off for NOITEMTEXT or ATTACHEDONLY. The details are further off when exporting
    // a web site, so web pages show the Title but not File, Format or Media Type.
    bool const fText = !f.Has(CFormatter::NOITEMTEXT) && !f.Has(CFormatter::ATTACHEDONLY);
    bool const fDetails = fText && !GedFormatDoc::IsExportingWeb(*f.m_pGed);
    if (fText && m_pTitle.get())
        f.AddField(output, QStringLiteral("Title"), *m_pTitle.get(),
                   CCmnHtml::AddClass(QStringLiteral("c-q"), CCmnHtml::FromIsolatedText(*m_pTitle.get())),
                   fieldJumps.Acquire(jumps));
    if (fDetails && m_pFile.get())
        f.AddField(output, QStringLiteral("File"), *m_pFile.get(), CCmnHtml(), fieldJumps.Acquire(jumps));
    if (fDetails && m_pFormat.get())
        f.AddField(output, QStringLiteral("Format"), *m_pFormat.get(), CCmnHtml(), fieldJumps.Acquire(jumps));
    if (fDetails && m_pMediaType.get())
        f.AddField(output, QStringLiteral("Media Type"), *m_pMediaType.get(), CCmnHtml(),
                   fieldJumps.Acquire(jumps));
    // This does not depend on NOITEMTEXT, so NOITEMTEXT alone still yields the Image field in HTML
    // output.
    if (f.Has(CFormatter::HTMLOUTPUT) && !f.Has(CFormatter::ATTACHEDONLY))
        f.AddField(output, QStringLiteral("Image"), QString(),
                   ThumbnailImgHTML(*f.m_pGed, GedFormatDoc::ItemDetailsThumbnailWidth(*f.m_pGed)),
                   fieldJumps.Acquire(jumps));
    f.AddSeeFootnoteField(output, jumps);
    return output;
}

CCmnHtml CGedMultimediaItem::ThumbnailImgHTML(CGed const& ged, QString const& strWidth) const
{
    // Uses the large thumbnail extent, where gallery cells and linked-item lists use the small
    // one.
    return GedThumbnailImgHTML(ged, GedFormatDoc::LargeThumbnailExtent(ged), GedHeldText(m_pFile), GedHeldText(m_pFormat),
                               GedHeldText(m_pTitle), strWidth);
}

// ---- link

CFormattedOutput CGedMultimediaLink::Format(CFormatter const& f, CRefsIntraPageJumps const& jumpsIn) const
{
    CRefsIntraPageJumps jumps(jumpsIn);
    CRefsIntraPageJumps fieldJumps;
    CFormattedOutput output;
    // A non-empty xref means the link names an OBJE record; otherwise its items are embedded in
    // it.
    bool const fPointer = !m_ptrObject.m_strXref.isEmpty();

    if (f.Has(CFormatter::GEDCOMTAGS))
    {
        if (fPointer)
            f.AddLabelledField(output, QString(), m_ptrObject.m_strXref, GedFormatDoc::RecordLinkHTML(*f.m_pGed, m_ptrObject, 0, 4),
                               fieldJumps.Acquire(jumps));
        else
        {
            // Lists each embedded item's FILE, FORM and MEDI in turn. TITL is taken only from the
            // first item and comes after all the file lines.
            QList<CGedMultimediaItem const*> const items = GedStructurePointers(m_items);
            for (CGedMultimediaItem const* pItem : items)
            {
                if (pItem->m_pFile.get())
                    f.AddLabelledField(output, QStringLiteral("FILE"), *pItem->m_pFile.get(), CCmnHtml(),
                                       fieldJumps.Acquire(jumps));
                if (pItem->m_pFormat.get())
                    f.AddLabelledField(output, QStringLiteral("FILE.FORM"), *pItem->m_pFormat.get(), CCmnHtml(),
                                       fieldJumps.Acquire(jumps));
                if (pItem->m_pMediaType.get())
                    f.AddLabelledField(output, QStringLiteral("FILE.FORM.MEDI"), *pItem->m_pMediaType.get(),
                                       CCmnHtml(), fieldJumps.Acquire(jumps));
            }
            if (!items.isEmpty() && items.first()->m_pTitle.get())
                f.AddLabelledField(output, QStringLiteral("TITL"), *items.first()->m_pTitle.get(), CCmnHtml(),
                                   fieldJumps.Acquire(jumps));
        }
    }
    else if (!fPointer)
    {
        // Attached-only output drops the embedded items entirely.
        if (!f.Has(CFormatter::ATTACHEDONLY))
            output.Append(m_items.Format(f));
    }
    else
    {
        if (f.m_refsFlags.testFlag(REFS_MULTIMEDIA_RECORDS))
        {
            // An xref that does not resolve adds nothing here, though the bracketed link below may
            // still appear.
            if (CGedRec const* pRec = m_ptrObject.Resolve(*f.m_pGed))
            {
                // The copy has REFS_MULTIMEDIA_RECORDS cleared, so multimedia links inside this
                // record do not format their own records in turn.
                CFormatter reduced(f);
                reduced.m_refsFlags &= ~ERefsFlags(REFS_MULTIMEDIA_RECORDS);
                output.Append(pRec->Format(reduced.m_refsFlags, reduced, fieldJumps.Acquire(jumps)));
            }
        }
        if (f.m_refsFlags.testFlag(REFS_MULTIMEDIA_RECORDLINKS) && !f.Has(CFormatter::ATTACHEDONLY))
        {
            // An empty field comes before the bracketed xref link.
            f.AddEmptyField(output);
            f.AddField(output, QString(), QStringLiteral("[%1]").arg(m_ptrObject.m_strXref),
                       GedFormatDoc::RecordLinkHTML(*f.m_pGed, m_ptrObject, 4, 2), fieldJumps.Acquire(jumps));
        }
    }
    f.AddSeeFootnoteField(output, jumps);
    return output;
}

void CGedMultimediaLink::AddFootnoteRefs(CGed const& ged, CRefContext const& context, CRefsHelper* pRefs,
                                         ERefsFlags refsFlags) const
{
    // Only a pointed record adds footnote refs, and only while records are being shown.
    if (!refsFlags.testFlag(REFS_MULTIMEDIA_RECORDS) || m_ptrObject.m_strXref.isEmpty())
        return;
    if (CGedRec const* pRec = m_ptrObject.Resolve(ged))
        pRec->AddFootnoteRefs(context, pRefs, refsFlags);
}

QList<CCmnHtml> CGedMultimediaLink::ThumbnailImgTagsHTML_HList(CGed const& ged) const
{
    // Embedded items give their own thumbnails, a resolved record gives its thumbnails, and an
    // unresolved xref gives an empty list.
    if (m_ptrObject.m_strXref.isEmpty())
        return GedItemsThumbnailImgTagsHTML(ged, GedStructurePointers(m_items));
    if (CGedRec const* pRec = m_ptrObject.Resolve(ged))
        return pRec->ThumbnailsHTML();
    return QList<CCmnHtml>();
}

void CGedMultimediaLink::AddItemsToGallery(CGed const& ged, CRefContext const& referrers,
                                           CGallery* pGallery) const
{
    // pGallery must not be null. An unresolved xref adds nothing.
    if (m_ptrObject.m_strXref.isEmpty())
        pGallery->AddItems(referrers, GedStructurePointers(m_items));
    else if (CGedRec const* pRec = m_ptrObject.Resolve(ged))
        pRec->AddItemsToGallery(referrers, pGallery);
}

CCmnHtml CGedMultimediaLink::PhotoImgHTML(CGed const& ged, QString const& strWidth) const
{
    // Embedded items give their first picture; a record gives its item thumbnail HTML, wrapped as
    // ready-made HTML.
    if (m_ptrObject.m_strXref.isEmpty())
        return GedItemsPhotoImgHTML(ged, GedStructurePointers(m_items), strWidth);
    if (CGedRec const* pRec = m_ptrObject.Resolve(ged))
        return CCmnHtml::FromHtml(pRec->ItemThumbnailHTML(strWidth));
    return CCmnHtml();
}
