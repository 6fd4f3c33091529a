#pragma once

// Where the tags of individuals are kept: one value for the whole program.

class CCmnPersistExchange;

class CSystemSettings
{
public:
    enum EPersistTags
    {
        PersistTagsNone = 0,
        PersistTagsSystem = 1,       // the user's settings store
        PersistTagsSidecarFiles = 2, // a settings file beside the GEDCOM file
    };

    CSystemSettings() = default;

    void PersistExchange(CCmnPersistExchange const& px, CSystemSettings const* pDefaults);

    static void CreateGlobal();
    static void DestroyGlobal();
    static CSystemSettings* Global();
    static void SetGlobal(CSystemSettings const& value);
    static void PersistGlobal(CCmnPersistExchange const& px);

    int m_nPersistTags = PersistTagsSidecarFiles;
};
