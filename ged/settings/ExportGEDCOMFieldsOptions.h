#pragma once

// Which data a GEDCOM export keeps, and the case of names and places.

class CCmnPersistExchange;

class CExportGEDCOMFieldsOptions
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CExportGEDCOMFieldsOptions const* pDefaults);

    bool m_bIncludeAllData = true; // the next four are then ignored
    bool m_bIncludeNoteStructures = false;
    bool m_bIncludeSourceCitations = false;
    bool m_bIncludeMultimediaLinks = false;
    int m_nIncludeEvents = 1; // 0 none, 1 births, deaths and marriages, 2 all
    int m_nCaseConversionForenames = 0;
    int m_nCaseConversionSurnames = 0;
    int m_nCaseConversionPlaceNames = 0;
};
