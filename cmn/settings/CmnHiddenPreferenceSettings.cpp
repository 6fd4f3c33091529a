/*
 * Keeps a flat hash of named preference values and one process-wide instance of it. Each Exchange
 * method stores the member when bRead is false, and on read falls back to the given default when
 * the stored value is missing or does not convert. PersistExchange moves the whole hash under the
 * entry "data". While no instance exists, Global returns null and SetGlobal and PersistGlobal do
 * nothing.
 */
#include "cmn/settings/CmnHiddenPreferenceSettings.h"

#include <memory>

namespace {

std::unique_ptr<CCmnHiddenPreferenceSettings> s_pGlobal;

} // namespace

void CCmnHiddenPreferenceSettings::PersistExchange(CCmnPersistExchange const& px,
                                                   CCmnHiddenPreferenceSettings const& defaults)
{
    px.ExchangeVariantHash(QStringLiteral("data"), m_hashValues, defaults.m_hashValues);
}

QVariant CCmnHiddenPreferenceSettings::Value(QString const& strName, QVariant const& vDefault) const
{
    return m_hashValues.value(strName, vDefault);
}

void CCmnHiddenPreferenceSettings::ExchangeString(bool bRead, QString const& strName, QString& strValue,
                                                  QString const& strDefault)
{
    if (!bRead)
        m_hashValues.insert(strName, strValue);
    else if (!CCmnPersistExchange::ToText(Value(strName, strDefault), &strValue))
        strValue = strDefault;
}

void CCmnHiddenPreferenceSettings::ExchangeInt(bool bRead, QString const& strName, int& nValue, int nDefault)
{
    if (!bRead)
        m_hashValues.insert(strName, nValue);
    else if (!CCmnPersistExchange::ToInt(Value(strName, nDefault), &nValue))
        nValue = nDefault;
}

void CCmnHiddenPreferenceSettings::ExchangeBool(bool bRead, QString const& strName, bool& bValue, bool bDefault)
{
    if (!bRead)
        m_hashValues.insert(strName, bValue);
    else if (!CCmnPersistExchange::ToBool(Value(strName, bDefault), &bValue))
        bValue = bDefault;
}

void CCmnHiddenPreferenceSettings::ExchangeIntInRange(bool bRead, QString const& strName, int& nValue, int nMin,
                                                      int nMax, int nDefault)
{
    ExchangeInt(bRead, strName, nValue, nDefault);
    // The clamp applies only on read and only to a proper range. With nMin 1 and nMax 10, a stored
    // 42 loads as 10; with nMin equal to nMax the value is left as loaded.
    if (bRead && nMin < nMax)
        nValue = qBound(nMin, nValue, nMax);
}

void CCmnHiddenPreferenceSettings::CreateGlobal()
{
    s_pGlobal.reset(new CCmnHiddenPreferenceSettings);
}

void CCmnHiddenPreferenceSettings::DestroyGlobal()
{
    s_pGlobal.reset();
}

CCmnHiddenPreferenceSettings* CCmnHiddenPreferenceSettings::Global()
{
    return s_pGlobal.get();
}

void CCmnHiddenPreferenceSettings::SetGlobal(TCmnVariantHash const& hash)
{
    if (s_pGlobal)
        s_pGlobal->m_hashValues = hash;
}

void CCmnHiddenPreferenceSettings::PersistGlobal(CCmnPersistExchange const& px)
{
    if (s_pGlobal)
        s_pGlobal->PersistExchange(px, CCmnHiddenPreferenceSettings());
}
