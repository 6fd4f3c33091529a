#pragma once

#include <QStringList>

class CCmnPersistExchange;

// The folders the user granted access to, for a sandboxed build: folder
// paths with "/" separators, no bookmark data. The process-wide list, when
// it exists, is consulted by the path resolution; this application never
// creates it.
class CCmnSecurityScopedBookmarkedFolderSettings
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CCmnSecurityScopedBookmarkedFolderSettings const* pDefaults);

    static void CreateGlobal();
    static void DeleteGlobal();
    static CCmnSecurityScopedBookmarkedFolderSettings* Global();
    static void SetGlobal(CCmnSecurityScopedBookmarkedFolderSettings const& settings);
    static void PersistGlobal(CCmnPersistExchange const& px);

    QStringList m_asFolders;
};
