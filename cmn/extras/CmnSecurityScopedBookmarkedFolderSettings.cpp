#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"

CCmnSecurityScopedBookmarkedFolderSettings* CCmnSecurityScopedBookmarkedFolderSettings::Global()
{
    return nullptr;
}
