/*
 * Keeps one program-wide settings object in a file-local owner, created, read, replaced and
 * destroyed through static methods, and moves each field to and from a persist exchange. Each
 * exchange call runs one way: storing flattens the answer hash and the named texts into strings,
 * and loading parses them back. Until CreateGlobal runs, Global and GlobalForUpdate return null
 * and SetGlobal and PersistGlobal do nothing.
 */
#include "cmn/settings/CmnSystemSettings.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnText.h"
#include "cmn/settings/CmnPersistExchange.h"

#include <QLocale>

#include <memory>

namespace {

std::unique_ptr<CCmnSystemSettings> s_pGlobal;

const QLatin1String s_strStringPrefix("string_");

} // namespace

// The default unit follows the system locale: Centimeters when it is metric, otherwise Inches.
CCmnSystemSettings::CCmnSystemSettings()
    : m_strInputDateFormat(s_strCmnDefaultDateInputFormat),
      m_nMeasurementUnits(CmnSystemLocale()->measurementSystem() == QLocale::MetricSystem ? Centimeters : Inches),
      m_bFirstTimeRun(true)
{
}

void CCmnSystemSettings::PersistExchange(CCmnPersistExchange const& px, CCmnSystemSettings const& defaults)
{
    px.ExchangeString(QStringLiteral("inputdateformat"), m_strInputDateFormat, defaults.m_strInputDateFormat,
                      EmptyMeansDefault);

    // The bounds are the first and last enumerators, Inches (0) to Millimeters (2).
    px.ExchangeIntInRange(QStringLiteral("measurementunits"), m_nMeasurementUnits, defaults.m_nMeasurementUnits,
                          Inches, Millimeters);

    QString strAnswers;
    // Storing writes "id,button" pairs joined by ';', e.g. {5:1024, 7:65536} gives
    // "5,1024;7,65536", in whatever order the hash yields.
    if (px.IsStoring())
    {
        QStringList listPairs;
        for (auto it = m_hashDontAskAgainResults.constBegin(); it != m_hashDontAskAgainResults.constEnd(); ++it)
            listPairs.append(QStringLiteral("%1,%2").arg(it.key()).arg(it.value()));
        strAnswers = listPairs.join(QLatin1Char(';'));
    }
    px.ExchangeString(QStringLiteral("dontaskagainresults"), strAnswers, QString());
    if (px.IsLoading())
    {
        // Loading replaces the hash rather than merging; an empty string splits into one empty
        // item, which fails the two-field test, so the hash ends empty.
        m_hashDontAskAgainResults.clear();
        const QStringList listPairs = strAnswers.split(QLatin1Char(';'));
        for (QString const& strPair : listPairs)
        {
            const QStringList listFields = strPair.split(QLatin1Char(','));
            if (listFields.size() != 2)
                continue;
            // A pair that is not two numbers is not an answer anyone gave.
            bool bIdOK = false;
            bool bButtonOK = false;
            const int nId = listFields.at(0).trimmed().toInt(&bIdOK);
            const int nButton = listFields.at(1).trimmed().toInt(&bButtonOK);
            if (bIdOK && bButtonOK)
                m_hashDontAskAgainResults.insert(nId, nButton);
        }
    }

    px.ExchangeBool(QStringLiteral("firsttimerun"), m_bFirstTimeRun, defaults.m_bFirstTimeRun);

    QString strNames;
    if (px.IsStoring())
        strNames = QStringList(m_hashStrings.keys()).join(QLatin1Char(','));
    px.ExchangeString(QStringLiteral("strings"), strNames, QString());
    const QStringList listNames = strNames.split(QLatin1Char(','));
    // Each name gets its own "string_" key; storing writes the current text, loading inserts the
    // text read.
    for (QString const& strName : listNames)
    {
        QString strText = m_hashStrings.value(strName);
        px.ExchangeString(s_strStringPrefix + strName, strText, QString());
        if (px.IsLoading())
            m_hashStrings.insert(strName, strText);
    }
}

void CCmnSystemSettings::CreateGlobal()
{
    // A second call keeps the existing object.
    if (!s_pGlobal)
        s_pGlobal.reset(new CCmnSystemSettings);
}

void CCmnSystemSettings::DestroyGlobal()
{
    s_pGlobal.reset();
}

CCmnSystemSettings const* CCmnSystemSettings::Global()
{
    return s_pGlobal.get();
}

CCmnSystemSettings* CCmnSystemSettings::GlobalForUpdate()
{
    return s_pGlobal.get();
}

void CCmnSystemSettings::SetGlobal(CCmnSystemSettings const& settings)
{
    // Assigns into the existing object, so pointers already taken from Global stay valid.
    if (s_pGlobal)
        *s_pGlobal = settings;
}

void CCmnSystemSettings::PersistGlobal(CCmnPersistExchange const& px)
{
    if (!s_pGlobal)
        return;
    // Storing records that the first run is over, both in memory and in what is saved.
    if (px.IsStoring())
        s_pGlobal->m_bFirstTimeRun = false;
    // Built afresh so that the defaults follow this run's locale.
    const CCmnSystemSettings defaults;
    s_pGlobal->PersistExchange(px, defaults);
}
