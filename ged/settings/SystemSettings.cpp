/*
 * Keeps a single program-wide CSystemSettings behind static functions. CreateGlobal must run
 * before the other functions have any effect: until then Global returns null, and SetGlobal and
 * PersistGlobal do nothing.
 */
#include "ged/settings/SystemSettings.h"

#include "cmn/settings/CmnPersistExchange.h"

#include <memory>

namespace {

std::unique_ptr<CSystemSettings> s_pGlobal;

} // namespace

void CSystemSettings::PersistExchange(CCmnPersistExchange const& px, CSystemSettings const* pDefaults)
{
    // A value that names no store would silently stop tags being kept.
    px.ExchangeIntInRange(QStringLiteral("persisttags"), m_nPersistTags, pDefaults->m_nPersistTags, PersistTagsNone,
                          PersistTagsSidecarFiles);
}

void CSystemSettings::CreateGlobal()
{
    // Calling CreateGlobal again replaces the instance, so pointers returned earlier by Global no
    // longer point to it.
    s_pGlobal.reset(new CSystemSettings);
}

void CSystemSettings::DestroyGlobal()
{
    s_pGlobal.reset();
}

CSystemSettings* CSystemSettings::Global()
{
    return s_pGlobal.get();
}

void CSystemSettings::SetGlobal(CSystemSettings const& value)
{
    if (s_pGlobal)
        *s_pGlobal = value;
}

void CSystemSettings::PersistGlobal(CCmnPersistExchange const& px)
{
    if (!s_pGlobal)
        return;
    // The defaults come from a freshly constructed object, so the sidecar-files setting is the
    // baseline.
    const CSystemSettings defaults;
    s_pGlobal->PersistExchange(px, &defaults);
}
