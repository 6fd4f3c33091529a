/*
 * Gives each fixture INI stores in a temporary folder of its own, and reads and rewrites one group
 * of a store. NewStore names a new file on each call and remembers it, and ReopenStore opens the
 * file last named, so it needs NewStore first. The static helpers enter the group and leave it
 * again, and the two that rewrite values sync, so a store opened afterwards on the same file reads
 * the new values.
 */
#include "ged/support/SettingsStoreHelpers.h"

#include <QColor>
#include <QRegularExpression>

CSettingsStoreFixture::CSettingsStoreFixture()
{
}

QSharedPointer<QSettings> CSettingsStoreFixture::NewStore()
{
    // The counter gives store1.ini, store2.ini and so on, so each store starts as a file that was
    // never written.
    m_strPath = m_dir.filePath(QStringLiteral("store%1.ini").arg(++m_nFile));
    return QSharedPointer<QSettings>(new QSettings(m_strPath, QSettings::IniFormat));
}

QSharedPointer<QSettings> CSettingsStoreFixture::ReopenStore() const
{
    return QSharedPointer<QSettings>(new QSettings(m_strPath, QSettings::IniFormat));
}

QStringList CSettingsStoreFixture::StoredForm(QSettings& settings, QString const& strGroup)
{
    settings.beginGroup(strGroup);
    // Sorted, so the lines do not depend on the order in which the store hands back its keys.
    QStringList listKeys = settings.allKeys();
    listKeys.sort();
    QStringList listForm;
    for (QString const& strKey : listKeys)
        listForm.append(strKey + QLatin1Char('=') + settings.value(strKey).toString());
    settings.endGroup();
    return listForm;
}

void CSettingsStoreFixture::ChangeEveryValue(QSettings& settings, QString const& strGroup, QString const& strOnlyKey)
{
    static const QRegularExpression s_reColour(QStringLiteral("^#[0-9a-f]{6}$"));
    static const QRegularExpression s_reDate(QStringLiteral("^(\\d+ [A-Za-z]{3} )(\\d{4})$"));
    settings.beginGroup(strGroup);
    const QStringList listKeys = settings.allKeys();
    for (QString const& strKey : listKeys)
    {
        if (!strOnlyKey.isEmpty() && strKey != strOnlyKey)
            continue;
        const QVariant v = settings.value(strKey);
        QVariant vNew;
        // A character value is swapped between "#" and "|", so it changes whatever it was.
        if (v.userType() == QMetaType::QChar)
        {
            vNew = QChar(v.toChar() == QLatin1Char('#') ? '|' : '#');
        }
        else
        {
            const QString str = v.toString();
            bool bInt = false;
            bool bDouble = false;
            const int n = str.toInt(&bInt);
            const double d = str.toDouble(&bDouble);
            // The order matters: "3" parses as an integer and as a double, so integers come first,
            // and the date and colour checks come before the fallback.
            if (str == QLatin1String("true") || str == QLatin1String("false"))
                vNew = str != QLatin1String("true");
            else if (bInt)
                vNew = n > 0 ? n - 1 : n + 1; // stays inside ranges of two or more values
            else if (bDouble)
                vNew = d + 0.5;
            else if (s_reDate.match(str).hasMatch())
                vNew = s_reDate.match(str).captured(1) + QString::number(s_reDate.match(str).captured(2).toInt() + 1);
            else if (s_reColour.match(str).hasMatch())
                vNew = str == QLatin1String("#123456") ? QStringLiteral("#654321") : QStringLiteral("#123456");
            else
                vNew = str + QLatin1String("Z");
        }
        settings.setValue(strKey, vNew);
    }
    settings.endGroup();
    // Writes the changes to the file, so a reopened store reads them.
    settings.sync();
}

void CSettingsStoreFixture::CorruptEveryValue(QSettings& settings, QString const& strGroup)
{
    // A list is neither a number, a flag, a character, a colour nor a text.
    settings.beginGroup(strGroup);
    const QStringList listKeys = settings.allKeys();
    for (QString const& strKey : listKeys)
        settings.setValue(strKey, QStringList{QStringLiteral("1"), QStringLiteral("2")});
    settings.endGroup();
    settings.sync();
}
