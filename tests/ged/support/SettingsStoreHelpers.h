#pragma once

// Helpers for tests of settings records over a private INI store: the stored
// form of a group as "key=value" lines, and a store in which every value of a
// group is changed to another valid value of its kind.

#include "cmn/settings/CmnPersistExchange.h"

#include <QSettings>
#include <QSharedPointer>
#include <QStringList>
#include <QTemporaryDir>

class CSettingsStoreFixture
{
public:
    CSettingsStoreFixture();

    // A fresh, empty store file on each call.
    QSharedPointer<QSettings> NewStore();
    // The same file again, as a program started later would open it.
    QSharedPointer<QSettings> ReopenStore() const;

    // The keys under strGroup with their values, sorted by key.
    static QStringList StoredForm(QSettings& settings, QString const& strGroup);
    // Every value under strGroup replaced by another of the same kind: a flag
    // flipped, a number moved by one step within small ranges, a colour name
    // replaced, a text lengthened. With strOnlyKey, only that key changes.
    static void ChangeEveryValue(QSettings& settings, QString const& strGroup, QString const& strOnlyKey = QString());
    // Every value under strGroup replaced by one that no typed exchange accepts.
    static void CorruptEveryValue(QSettings& settings, QString const& strGroup);

private:
    QTemporaryDir m_dir;
    int m_nFile = 0;
    QString m_strPath;
};
