/*
 * Stores a record's tab bits and its mask of undecided bits under "flags" and "indet", each beside
 * its default.
 */
#include "ged/settings/RecordTabs.h"

#include "cmn/settings/CmnPersistExchange.h"

void CRecordTabs::PersistExchange(CCmnPersistExchange const& px, CRecordTabs const* pDefaults)
{
    px.ExchangeUInt(QStringLiteral("flags"), m_uFlags, pDefaults->m_uFlags);
    px.ExchangeUInt(QStringLiteral("indet"), m_uIndet, pDefaults->m_uIndet);
}
