#pragma once

// Footnotes as a whole: a master switch and, per kind of reference, tabular
// layout, mark colour and numbering. The numberings are edited but not stored.

#include "ged/settings/OptionEnums.h"

#include <QColor>

class CCmnPersistExchange;

class CFootnoteStyles
{
public:
    CFootnoteStyles();

    void PersistExchange(CCmnPersistExchange const& px, CFootnoteStyles const* pDefaults);

    bool m_bFootnotesEnabled = false;
    bool m_bUseTabularNoteStructureFootnotes = false;
    bool m_bUseTabularMultimediaLinkFootnotes = false;
    bool m_bUseTabularSourceCitationFootnotes = false;
    QColor m_colorNoteStructureFootnoteReference;
    QColor m_colorSourceCitationFootnoteReference;
    QColor m_colorMultimediaLinkFootnoteReference;
    ENumbering m_eNoteNumbering = ENumbering::ARABIC;
    ENumbering m_eMultimediaNumbering = ENumbering::ALPHABETICLOWER;
    ENumbering m_eCitationNumbering = ENumbering::ROMANLOWER;
};
