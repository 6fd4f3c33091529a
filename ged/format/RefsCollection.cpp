/*
 * Turns footnote numbers into styled text and defines the reference kind for record pointers,
 * instantiating its reference and collection templates here.
 */
#include "ged/format/RefsCollectionImpl.h"

#include "ged/structs/GedPtr.h"

QString GedFootnoteNumberText(int nNumber, int nStyle)
{
    // Styles 1 and 2 are lower and upper roman, and 3 and 4 lower and upper alphabetic. Every
    // other value gives decimal.
    switch (nStyle)
    {
    case 1: return CmnLowerRoman(nNumber);
    case 2: return CmnLowerRoman(nNumber).toUpper();
    case 3: return CmnAlphaLabel(nNumber);
    case 4: return CmnAlphaLabel(nNumber).toUpper();
    default: return CmnNumberText(nNumber);
    }
}

// Record pointers are collected for the cross-references tab and never
// become footnotes.
template <>
struct TRefKind<CGedPtr>
{
    // Pointers with the same xref share a key. The empty letter, zero numbering and unchanged jump
    // class give them no footnote styling.
    static QString Key(CGedPtr const* p) { return p->m_strXref; }
    static QString Letter() { return QString(); }
    static int Numbering(CGed const&) { return 0; }
    static CCmnHtml JumpClass(CCmnHtml const& html) { return html; }
    static CCmnHtml JumpContent(TRef<CGedPtr> const& ref, CGed const& ged) { return ref.JumpLabelHTML(ged); }
};

template class TRef<CGedPtr>;
template class TRefsCollection<CGedPtr>;
