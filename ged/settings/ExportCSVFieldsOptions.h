#pragma once

// The columns of a CSV export and the case of names and places in them.

class CCmnPersistExchange;

class CExportCSVFieldsOptions
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CExportCSVFieldsOptions const* pDefaults);

    bool m_bColID = true;
    bool m_bColName = true;
    bool m_bColDOB = true;
    bool m_bColPOB = true;
    bool m_bColDOD = true;
    bool m_bColPOD = false;
    bool m_bColFamAsSpouseSpouseID = true;
    bool m_bColFamAsSpouseSpouseName = true;
    bool m_bColFamAsSpouseDOM = true;
    bool m_bColFamAsSpousePOM = true;
    bool m_bColChildren = true;
    bool m_bAllSpouses = true;
    bool m_bSplitNames = true;
    int m_nCaseConversionForenames = 3;  // title case
    int m_nCaseConversionSurnames = 2;   // upper case
    int m_nCaseConversionPlaceNames = 4; // smart place-name formatting
};
