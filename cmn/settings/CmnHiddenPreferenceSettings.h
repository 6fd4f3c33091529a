#pragma once

// Preferences without a user interface, kept by name for the whole process.

#include "cmn/settings/CmnPersistExchange.h"

class CCmnHiddenPreferenceSettings
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CCmnHiddenPreferenceSettings const& defaults);

    QVariant Value(QString const& strName, QVariant const& vDefault) const;

    // bRead true copies the stored preference into the member, false stores the member.
    void ExchangeString(bool bRead, QString const& strName, QString& strValue, QString const& strDefault);
    void ExchangeInt(bool bRead, QString const& strName, int& nValue, int nDefault);
    void ExchangeBool(bool bRead, QString const& strName, bool& bValue, bool bDefault);
    void ExchangeIntInRange(bool bRead, QString const& strName, int& nValue, int nMin, int nMax, int nDefault);

    static void CreateGlobal();
    static void DestroyGlobal();
    static CCmnHiddenPreferenceSettings* Global();
    static void SetGlobal(TCmnVariantHash const& hash);
    static void PersistGlobal(CCmnPersistExchange const& px);

    TCmnVariantHash m_hashValues;
};
