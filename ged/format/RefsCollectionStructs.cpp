// The footnote kinds of reference: citations, multimedia links and notes.

#include "ged/format/RefsCollectionImpl.h"

#include "ged/format/FormatDocAccess.h"
#include "ged/structs/GedMultimediaLink.h"
#include "ged/structs/GedNoteStructure.h"
#include "ged/structs/GedSourceCitation.h"

// Citations anchor with letter c, follow the document's citation numbering and show their number
// as the jump.
template <>
struct TRefKind<CGedSourceCitation>
{
    static QString Key(CGedSourceCitation const* p) { return p->RefKey(); }
    static QString Letter() { return QStringLiteral("c"); }
    static int Numbering(CGed const& ged) { return GedFormatDoc::CitationsNumbering(ged); }
    static CCmnHtml JumpClass(CCmnHtml const& html) { return CGedSourceCitation::IntraPageJumpClass(html); }
    static CCmnHtml JumpContent(TRef<CGedSourceCitation> const& ref, CGed const& ged) { return ref.JumpLabelHTML(ged); }
};

// A multimedia jump shows a camera icon instead of the number, while its anchor and footnote label
// still use multimedia numbering.
template <>
struct TRefKind<CGedMultimediaLink>
{
    static QString Key(CGedMultimediaLink const* p) { return p->RefKey(); }
    static QString Letter() { return QStringLiteral("m"); }
    static int Numbering(CGed const& ged) { return GedFormatDoc::MultimediaNumbering(ged); }
    static CCmnHtml JumpClass(CCmnHtml const& html) { return CGedMultimediaLink::IntraPageJumpClass(html); }
    static CCmnHtml JumpContent(TRef<CGedMultimediaLink> const& ref, CGed const& ged)
    {
        return CGedMultimediaLink::CameraIconHTML(ref, ged);
    }
};

// Notes, like citations, show their number as the jump, using the notes numbering.
template <>
struct TRefKind<CGedNoteStructure>
{
    static QString Key(CGedNoteStructure const* p) { return p->RefKey(); }
    static QString Letter() { return QStringLiteral("n"); }
    static int Numbering(CGed const& ged) { return GedFormatDoc::NotesNumbering(ged); }
    static CCmnHtml JumpClass(CCmnHtml const& html) { return CGedNoteStructure::IntraPageJumpClass(html); }
    static CCmnHtml JumpContent(TRef<CGedNoteStructure> const& ref, CGed const& ged) { return ref.JumpLabelHTML(ged); }
};

// These explicit instantiations compile the definitions from RefsCollectionImpl.h once for each of
// the three footnote kinds, with the TRefKind specializations above, so other files can use them
// from declarations alone.
template class TRef<CGedSourceCitation>;
template class TRef<CGedMultimediaLink>;
template class TRef<CGedNoteStructure>;
template class TRefsCollection<CGedSourceCitation>;
template class TRefsCollection<CGedMultimediaLink>;
template class TRefsCollection<CGedNoteStructure>;
