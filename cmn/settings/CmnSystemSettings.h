#pragma once

// The framework's program-wide system settings: how dates are typed, the
// measurement units, the remembered answers of message boxes, a first-run
// flag and named texts that other parts keep here.

#include <QHash>
#include <QString>

class CCmnPersistExchange;

class CCmnSystemSettings
{
public:
    CCmnSystemSettings();

    void PersistExchange(CCmnPersistExchange const& px, CCmnSystemSettings const& defaults);

    static void CreateGlobal();
    static void DestroyGlobal();
    static CCmnSystemSettings const* Global();
    static CCmnSystemSettings* GlobalForUpdate();
    static void SetGlobal(CCmnSystemSettings const& settings);
    static void PersistGlobal(CCmnPersistExchange const& px);

    enum EMeasurementUnits
    {
        Inches = 0,
        Centimeters = 1,
        Millimeters = 2,
    };

    QString m_strInputDateFormat;
    QHash<int, int> m_hashDontAskAgainResults; // message id to standard button code
    int m_nMeasurementUnits;
    bool m_bFirstTimeRun;
    QHash<QString, QString> m_hashStrings;
};
