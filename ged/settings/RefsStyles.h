#pragma once

// How one kind of reference structure (notes, multimedia links or source
// citations) is presented: hidden, embedded or as numbered footnotes, at
// record, field and footnote level.

#include "ged/settings/OptionEnums.h"

#include <QColor>

class CCmnPersistExchange;

class CRefsStyles
{
public:
    enum EKind
    {
        KindNotes = 0,
        KindMultimedia = 1,
        KindCitations = 2,
    };

    CRefsStyles();

    // Any kind other than multimedia or citations gives the notes defaults.
    CRefsStyles& SetDefaultsForKind(int nKind);
    void PersistExchange(CCmnPersistExchange const& px, CRefsStyles const* pDefaults);

    ERefsDisplayMode m_eRecordLevel = ERefsDisplayMode::SHOWEMBEDDED;
    ERefsDisplayMode m_eFieldLevel = ERefsDisplayMode::SHOWASFOOTNOTES;
    ERefsDisplayMode m_eFootnoteLevel = ERefsDisplayMode::SHOWEMBEDDED;
    bool m_bEmbedIndirectRecords = true;
    bool m_bEmbedIndirectRecordLinks = true;
    QColor m_colorReference; // not stored: lasts until the program ends
    ENumbering m_eFootnoteNumbering = ENumbering::ARABIC;
};
