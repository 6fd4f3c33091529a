#pragma once

// Which data a web site export shows.

class CCmnPersistExchange;

class CExportWebFieldsOptions
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CExportWebFieldsOptions const* pDefaults);

    bool m_bAllData = true; // the next four are then ignored
    bool m_bNoteStructures = false;
    bool m_bSourceCitations = false;
    bool m_bMultimediaLinks = false;
    int m_nEvents = 1; // 0 none, 1 births, deaths and marriages, 2 all
};
