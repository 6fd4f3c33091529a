/*
 * Declares a record of named values sorted into named groups and kept in one hash of hashes, plus
 * static calls that create, fetch, replace, persist and destroy one shared instance.
 */
#pragma once

// Hidden settings per file: named groups (one per data file, say) of named values.

#include "cmn/settings/CmnPersistExchange.h"

class CCmnHiddenFileSpecificSettings
{
public:
    void PersistExchange(CCmnPersistExchange const& px, CCmnHiddenFileSpecificSettings const& defaults);

    void SetValue(QString const& strGroup, QString const& strName, QVariant const& v);
    QVariant Value(QString const& strGroup, QString const& strName) const;
    QVariant Value(QString const& strGroup, QString const& strName, QVariant const& vDefault) const;

    static void CreateGlobal();
    static void DestroyGlobal();
    static CCmnHiddenFileSpecificSettings* Global();
    static void SetGlobal(TCmnGroupedVariantHash const& hash);
    static void PersistGlobal(CCmnPersistExchange const& px);

    // The outer key is the group name and the inner key is the value name.
    TCmnGroupedVariantHash m_hashGroups;
};
