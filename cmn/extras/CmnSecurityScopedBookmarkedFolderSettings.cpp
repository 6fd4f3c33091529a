/*
 * Keeps the process-wide folder list in a unique_ptr that CreateGlobal fills once and DeleteGlobal
 * empties; Global returns null before creation or after deletion. SetGlobal and PersistGlobal
 * assert that it exists and otherwise do nothing. Folders persist under the key "folders".
 */
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"

#include "cmn/settings/CmnPersistExchange.h"

#include <memory>

namespace {
std::unique_ptr<CCmnSecurityScopedBookmarkedFolderSettings> s_pGlobal;
} // namespace

void CCmnSecurityScopedBookmarkedFolderSettings::PersistExchange(
    CCmnPersistExchange const& px, CCmnSecurityScopedBookmarkedFolderSettings const* pDefaults)
{
    px.ExchangeStringList(QStringLiteral("folders"), m_asFolders, pDefaults->m_asFolders);
}

void CCmnSecurityScopedBookmarkedFolderSettings::CreateGlobal()
{
    // A second call keeps the existing instance and its folders.
    if (!s_pGlobal)
        s_pGlobal.reset(new CCmnSecurityScopedBookmarkedFolderSettings);
}

void CCmnSecurityScopedBookmarkedFolderSettings::DeleteGlobal()
{
    s_pGlobal.reset();
}

CCmnSecurityScopedBookmarkedFolderSettings* CCmnSecurityScopedBookmarkedFolderSettings::Global()
{
    return s_pGlobal.get();
}

void CCmnSecurityScopedBookmarkedFolderSettings::SetGlobal(CCmnSecurityScopedBookmarkedFolderSettings const& settings)
{
    // Only the list is copied, so the instance and any pointer from Global stay the same.
    Q_ASSERT(s_pGlobal);
    if (s_pGlobal)
        s_pGlobal->m_asFolders = settings.m_asFolders;
}

void CCmnSecurityScopedBookmarkedFolderSettings::PersistGlobal(CCmnPersistExchange const& px)
{
    Q_ASSERT(s_pGlobal);
    if (s_pGlobal) {
        // A fresh object has an empty list, so the empty list is the default exchanged against.
        const CCmnSecurityScopedBookmarkedFolderSettings defaults;
        s_pGlobal->PersistExchange(px, &defaults);
    }
}
