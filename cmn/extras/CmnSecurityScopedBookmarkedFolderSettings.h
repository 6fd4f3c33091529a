#pragma once

#include <QStringList>

// Program-wide list of folders the user granted access to in a sandboxed
// build. This application never creates one.
class CCmnSecurityScopedBookmarkedFolderSettings
{
public:
    static CCmnSecurityScopedBookmarkedFolderSettings* Global();

    QStringList m_asFolders;
};
