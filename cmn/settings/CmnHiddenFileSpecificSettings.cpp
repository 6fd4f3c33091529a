/*
 * Keeps a two-level store of variants, keyed first by group and then by name, and one process-wide
 * instance of it held in a file-static pointer. CreateGlobal makes that instance and DestroyGlobal
 * frees it. Global returns null before the first CreateGlobal and after DestroyGlobal, and
 * SetGlobal and PersistGlobal do nothing in that time. Persisting writes the whole two-level hash
 * under the single key "data".
 */
#include "cmn/settings/CmnHiddenFileSpecificSettings.h"

#include <memory>

namespace {

std::unique_ptr<CCmnHiddenFileSpecificSettings> s_pGlobal;

} // namespace

void CCmnHiddenFileSpecificSettings::PersistExchange(CCmnPersistExchange const& px,
                                                     CCmnHiddenFileSpecificSettings const& defaults)
{
    px.ExchangeGroupedVariantHash(QStringLiteral("data"), m_hashGroups, defaults.m_hashGroups);
}

void CCmnHiddenFileSpecificSettings::SetValue(QString const& strGroup, QString const& strName, QVariant const& v)
{
    // The group is created on first use, and a name already in the group has its value replaced.
    m_hashGroups[strGroup].insert(strName, v);
}

QVariant CCmnHiddenFileSpecificSettings::Value(QString const& strGroup, QString const& strName) const
{
    return Value(strGroup, strName, QVariant());
}

QVariant CCmnHiddenFileSpecificSettings::Value(QString const& strGroup, QString const& strName,
                                               QVariant const& vDefault) const
{
    auto it = m_hashGroups.constFind(strGroup);
    if (it == m_hashGroups.constEnd())
        return vDefault;
    // A missing group and a missing name in a present group both give the caller's default.
    return it.value().value(strName, vDefault);
}

void CCmnHiddenFileSpecificSettings::CreateGlobal()
{
    s_pGlobal.reset(new CCmnHiddenFileSpecificSettings);
}

void CCmnHiddenFileSpecificSettings::DestroyGlobal()
{
    s_pGlobal.reset();
}

CCmnHiddenFileSpecificSettings* CCmnHiddenFileSpecificSettings::Global()
{
    return s_pGlobal.get();
}

void CCmnHiddenFileSpecificSettings::SetGlobal(TCmnGroupedVariantHash const& hash)
{
    if (s_pGlobal)
        s_pGlobal->m_hashGroups = hash;
}

void CCmnHiddenFileSpecificSettings::PersistGlobal(CCmnPersistExchange const& px)
{
    // The defaults are a newly constructed instance, so its empty hash is what the stored data is
    // compared against.
    if (s_pGlobal)
        s_pGlobal->PersistExchange(px, CCmnHiddenFileSpecificSettings());
}
