/*
 * Holds the footnote switches and reference-mark colours and exchanges them with a persist store
 * against a default object. The three numbering members have in-class defaults only and are not
 * passed to px here.
 */
#include "ged/settings/FootnoteStyles.h"

#include "cmn/settings/CmnPersistExchange.h"

// The colour names are parsed by QColor, so the note, citation and multimedia marks start blue,
// green and maroon.
CFootnoteStyles::CFootnoteStyles()
    : m_colorNoteStructureFootnoteReference(QStringLiteral("blue")),
      m_colorSourceCitationFootnoteReference(QStringLiteral("green")),
      m_colorMultimediaLinkFootnoteReference(QStringLiteral("maroon"))
{
}

void CFootnoteStyles::PersistExchange(CCmnPersistExchange const& px, CFootnoteStyles const* pDefaults)
{
    // Footnotes default to off, as do all three tabular layouts. The colours follow in the same
    // note, citation, multimedia order as the constructor.
    px.ExchangeBool(QStringLiteral("footnotesenabled"), m_bFootnotesEnabled, pDefaults->m_bFootnotesEnabled);
    px.ExchangeBool(QStringLiteral("usetabularnotestructurefootnotes"), m_bUseTabularNoteStructureFootnotes,
                    pDefaults->m_bUseTabularNoteStructureFootnotes);
    px.ExchangeBool(QStringLiteral("usetabularmultimedialinkfootnotes"), m_bUseTabularMultimediaLinkFootnotes,
                    pDefaults->m_bUseTabularMultimediaLinkFootnotes);
    px.ExchangeBool(QStringLiteral("usetabularsourcecitationfootnotes"), m_bUseTabularSourceCitationFootnotes,
                    pDefaults->m_bUseTabularSourceCitationFootnotes);
    px.ExchangeColor(QStringLiteral("notestructurefootnotereference"), m_colorNoteStructureFootnoteReference,
                     pDefaults->m_colorNoteStructureFootnoteReference);
    px.ExchangeColor(QStringLiteral("sourcecitationfootnotereference"), m_colorSourceCitationFootnoteReference,
                     pDefaults->m_colorSourceCitationFootnoteReference);
    px.ExchangeColor(QStringLiteral("multimedialinkfootnotereference"), m_colorMultimediaLinkFootnoteReference,
                     pDefaults->m_colorMultimediaLinkFootnoteReference);
}
