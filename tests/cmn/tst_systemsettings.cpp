/*
 * Tests the persisted system settings and two hidden-settings stores, each a process-wide global
 * made by CreateGlobal, changed through Global, GlobalForUpdate or SetGlobal, and exchanged with a
 * store by PersistGlobal. An exchange built with true writes the INI file and one built with false
 * reads it, always under a named sub-group here. Every test starts with the file removed, and
 * cleanup destroys all three globals so none passes into the next test. Rows cover first-run
 * defaults, full round trips, and how malformed stored values fall back to defaults.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/settings/CmnHiddenFileSpecificSettings.h"
#include "cmn/settings/CmnHiddenPreferenceSettings.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/settings/CmnSystemSettings.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestCmnSystemSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_strIniPath;

    QSharedPointer<QSettings> OpenStore() const
    {
        return QSharedPointer<QSettings>(new QSettings(m_strIniPath, QSettings::IniFormat));
    }

    // Replaces the INI file with raw text so tests can plant values in exact forms.
    void WriteIniText(QByteArray const& baText) const
    {
        QFile file(m_strIniPath);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(baText);
    }

    // Reads a fresh object from the store, with a default-built object giving the fallback values.
    CCmnSystemSettings LoadSystemSettings() const
    {
        CCmnSystemSettings settings;
        settings.PersistExchange(CCmnPersistExchange(false, OpenStore()).SubGroup(QStringLiteral("cmnsystemsettings")),
                                 CCmnSystemSettings());
        return settings;
    }

private slots:
    void initTestCase()
    {
        // What installing the application information sets for a day-first locale.
        s_strCmnDefaultDateInputFormat = QStringLiteral("[[dd/]mm/]yyyy");
    }

    void init()
    {
        QVERIFY(m_dir.isValid());
        m_strIniPath = m_dir.filePath(QStringLiteral("store.ini"));
        // Every read sees an empty store unless the test writes one first.
        QFile::remove(m_strIniPath);
    }

    void cleanup()
    {
        // Each test that calls CreateGlobal leaves a global behind; destroying all three here
        // keeps that state from passing between tests.
        CCmnSystemSettings::DestroyGlobal();
        CCmnHiddenPreferenceSettings::DestroyGlobal();
        CCmnHiddenFileSpecificSettings::DestroyGlobal();
    }

    void firstRunAndFirstExit()
    {
        const CCmnSystemSettings defaults;
        // The default format matches what initTestCase set, so construction takes it from that
        // global.
        QCOMPARE(defaults.m_strInputDateFormat, QStringLiteral("[[dd/]mm/]yyyy"));
        QVERIFY(defaults.m_bFirstTimeRun);
        QVERIFY(defaults.m_hashDontAskAgainResults.isEmpty());
        QVERIFY(defaults.m_hashStrings.isEmpty());
        QVERIFY(defaults.m_nMeasurementUnits == CCmnSystemSettings::Inches
                || defaults.m_nMeasurementUnits == CCmnSystemSettings::Centimeters);

        CCmnSystemSettings::CreateGlobal();
        // Reading an empty store leaves the global at its defaults, first-run flag included.
        CCmnSystemSettings::PersistGlobal(CCmnPersistExchange(false, OpenStore()).SubGroup(QStringLiteral("cmnsystemsettings")));
        QVERIFY(CCmnSystemSettings::Global()->m_bFirstTimeRun);
        QCOMPARE(CCmnSystemSettings::Global()->m_strInputDateFormat, QStringLiteral("[[dd/]mm/]yyyy"));
        QCOMPARE(CCmnSystemSettings::Global()->m_nMeasurementUnits, defaults.m_nMeasurementUnits);

        // Writing records the first run as over: the stored flag is "false" although the global
        // still says true.
        CCmnSystemSettings::PersistGlobal(CCmnPersistExchange(true, OpenStore()).SubGroup(QStringLiteral("cmnsystemsettings")));
        QSharedPointer<QSettings> pSettings = OpenStore();
        QCOMPARE(pSettings->value(QStringLiteral("cmnsystemsettings/firsttimerun")).toString(), QStringLiteral("false"));
        QVERIFY(pSettings->contains(QStringLiteral("cmnsystemsettings/inputdateformat")));
        QVERIFY(pSettings->contains(QStringLiteral("cmnsystemsettings/measurementunits")));
        // The empty maps read back as empty text from these keys.
        QCOMPARE(pSettings->value(QStringLiteral("cmnsystemsettings/dontaskagainresults")).toString(), QString());
        QCOMPARE(pSettings->value(QStringLiteral("cmnsystemsettings/strings")).toString(), QString());
    }

    void roundTripEveryMember()
    {
        CCmnSystemSettings settings;
        settings.m_strInputDateFormat = QStringLiteral("[[dd/]mmm/]yyyy");
        settings.m_nMeasurementUnits = CCmnSystemSettings::Millimeters;
        settings.m_bFirstTimeRun = false;
        // Every member is moved off its default so a field missed on either side would show on
        // reload.
        settings.m_hashDontAskAgainResults = {{103, 0x400}, {106, 0x4000}};
        settings.m_hashStrings = {{QStringLiteral("updatereminder"), QStringLiteral("20240131")},
                                  {QStringLiteral("CmnLastPicFolder"), QStringLiteral("/home/ann/Pictures")}};
        settings.PersistExchange(CCmnPersistExchange(true, OpenStore()).SubGroup(QStringLiteral("cmnsystemsettings")),
                                 CCmnSystemSettings());

        const CCmnSystemSettings loaded = LoadSystemSettings();
        QCOMPARE(loaded.m_strInputDateFormat, settings.m_strInputDateFormat);
        QCOMPARE(loaded.m_nMeasurementUnits, settings.m_nMeasurementUnits);
        QCOMPARE(loaded.m_bFirstTimeRun, false);
        QCOMPARE(loaded.m_hashDontAskAgainResults, settings.m_hashDontAskAgainResults);
        QCOMPARE(loaded.m_hashStrings, settings.m_hashStrings);
    }

    void rememberedAnswers_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QList<int>>("idsAndButtons");

        // The stored form is id,answer pairs separated by semicolons.
        QTest::newRow("two pairs") << "103,1024;106,16384" << QList<int>{103, 1024, 106, 16384};
        QTest::newRow("only separators") << ";;;" << QList<int>();
        // Pairs without exactly two numbers are skipped.
        QTest::newRow("single number") << "103" << QList<int>();
        QTest::newRow("three numbers") << "103,1024,5" << QList<int>();
        // A pair whose id is not a number is skipped, but later pairs are still read.
        QTest::newRow("id not a number is not remembered") << "abc,1024;106,1024" << QList<int>{106, 1024};
        QTest::newRow("answer not a number is not remembered") << "103,yes" << QList<int>();
        // Blanks around the numbers are accepted.
        QTest::newRow("blanks around numbers") << " 103 , 1024 " << QList<int>{103, 1024};
    }

    void rememberedAnswers()
    {
        QFETCH(QString, stored);
        QFETCH(QList<int>, idsAndButtons);

        {
            // Ending this block destroys the QSettings, which writes its value to the file before
            // LoadSystemSettings opens another.
            QSharedPointer<QSettings> pSettings = OpenStore();
            pSettings->setValue(QStringLiteral("cmnsystemsettings/dontaskagainresults"), stored);
        }
        QHash<int, int> hashExpected;
        // The flat list is read as id, answer pairs to build the expected hash.
        for (int i = 0; i + 1 < idsAndButtons.size(); i += 2)
            hashExpected.insert(idsAndButtons.at(i), idsAndButtons.at(i + 1));
        QCOMPARE(LoadSystemSettings().m_hashDontAskAgainResults, hashExpected);
    }

    void badStoredMembersGiveDefaults_data()
    {
        QTest::addColumn<QByteArray>("iniText");

        QTest::newRow("empty input format") << QByteArray("inputdateformat=");
        QTest::newRow("units outside the three") << QByteArray("measurementunits=7");
        QTest::newRow("units not a number") << QByteArray("measurementunits=cm");
        QTest::newRow("first run flag garbled") << QByteArray("firsttimerun=perhaps");
    }

    void badStoredMembersGiveDefaults()
    {
        QFETCH(QByteArray, iniText);

        // Each row plants one bad key in the section.
        WriteIniText("[cmnsystemsettings]\n" + iniText + "\n");
        const CCmnSystemSettings defaults;
        const CCmnSystemSettings loaded = LoadSystemSettings();
        // Whichever member was bad, all three must match a default-built object.
        QCOMPARE(loaded.m_strInputDateFormat, defaults.m_strInputDateFormat);
        QCOMPARE(loaded.m_nMeasurementUnits, defaults.m_nMeasurementUnits);
        QCOMPARE(loaded.m_bFirstTimeRun, defaults.m_bFirstTimeRun);
    }

    void namedTexts_data()
    {
        QTest::addColumn<QByteArray>("iniText");
        QTest::addColumn<QStringList>("namesAndTexts");

        // "strings" lists which string_<name> keys to read; the quotes keep QSettings from reading
        // a,b as a list of two values.
        QTest::newRow("two names") << QByteArray("strings=\"a,b\"\nstring_a=1\nstring_b=2")
                                   << QStringList{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("b"),
                                                  QStringLiteral("2")};
        // An empty list still yields one entry, with an empty name and no text.
        QTest::newRow("empty list gives one empty name") << QByteArray("strings=")
                                                         << QStringList{QString(), QString()};
        // A listed name with no string_a key maps to an empty text.
        QTest::newRow("name without its text") << QByteArray("strings=a")
                                               << QStringList{QStringLiteral("a"), QString()};
    }

    void namedTexts()
    {
        QFETCH(QByteArray, iniText);
        QFETCH(QStringList, namesAndTexts);

        WriteIniText("[cmnsystemsettings]\n" + iniText + "\n");
        QHash<QString, QString> hashExpected;
        for (int i = 0; i + 1 < namesAndTexts.size(); i += 2)
            hashExpected.insert(namesAndTexts.at(i), namesAndTexts.at(i + 1));
        QCOMPARE(LoadSystemSettings().m_hashStrings, hashExpected);
    }

    // A name with a comma comes back as two names; nothing crashes or mixes texts.
    void namedTextWithComma()
    {
        CCmnSystemSettings settings;
        settings.m_hashStrings.insert(QStringLiteral("x,y"), QStringLiteral("t"));
        settings.PersistExchange(CCmnPersistExchange(true, OpenStore()).SubGroup(QStringLiteral("cmnsystemsettings")),
                                 CCmnSystemSettings());
        const QHash<QString, QString> hashLoaded = LoadSystemSettings().m_hashStrings;
        // Read back, the list splits into x and y, and neither gets the text t.
        QCOMPARE(hashLoaded.size(), 2);
        QCOMPARE(hashLoaded.value(QStringLiteral("x")), QString());
        QCOMPARE(hashLoaded.value(QStringLiteral("y")), QString());
    }

    void clearedAnswersReachTheStore()
    {
        CCmnSystemSettings::CreateGlobal();
        // The answer goes straight into the global through GlobalForUpdate.
        CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.insert(106, 0x400);
        CCmnSystemSettings copy = *CCmnSystemSettings::Global();
        copy.m_hashDontAskAgainResults.clear();
        // SetGlobal replaces the global's contents with the cleared copy, as the next check
        // confirms.
        CCmnSystemSettings::SetGlobal(copy);
        QVERIFY(CCmnSystemSettings::Global()->m_hashDontAskAgainResults.isEmpty());
        CCmnSystemSettings::PersistGlobal(CCmnPersistExchange(true, OpenStore()).SubGroup(QStringLiteral("cmnsystemsettings")));
        // Writing the empty map and reading it back gives no answers.
        QVERIFY(LoadSystemSettings().m_hashDontAskAgainResults.isEmpty());
    }

    void hiddenIntInRange_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("expected");

        QTest::newRow("below range is clamped") << QVariant(0) << 1 << 10 << 1;
        QTest::newRow("above range is clamped") << QVariant(11) << 1 << 10 << 10;
        // With the minimum above the maximum no clamping happens, and the stored 0 comes through.
        QTest::newRow("inverted range does not clamp") << QVariant(0) << 10 << 1 << 0;
        QTest::newRow("text number is read") << QVariant(QStringLiteral("4")) << 1 << 10 << 4;
        // Text that is not a number falls back to the default 5 given in the call, not to an end
        // of the range.
        QTest::newRow("garbled value gives the default") << QVariant(QStringLiteral("four")) << 1 << 10 << 5;
        QTest::newRow("missing value gives the default") << QVariant() << 1 << 10 << 5;
    }

    void hiddenIntInRange()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, expected);

        CCmnHiddenPreferenceSettings prefs;
        if (stored.isValid())
            prefs.m_hashValues.insert(QStringLiteral("n"), stored);
        // Starting at -99 shows in every row that the call set n.
        int n = -99;
        // Here true reads the stored value into n; hiddenPreferencesRoundTrip passes false to
        // store a variable instead.
        prefs.ExchangeIntInRange(true, QStringLiteral("n"), n, minimum, maximum, 5);
        QCOMPARE(n, expected);
    }

    void hiddenPreferencesRoundTrip()
    {
        CCmnHiddenPreferenceSettings::CreateGlobal();
        CCmnHiddenPreferenceSettings* pPrefs = CCmnHiddenPreferenceSettings::Global();
        QString str = QStringLiteral("v");
        bool b = true;
        int n = 12;
        pPrefs->ExchangeString(false, QStringLiteral("s"), str, QString());
        pPrefs->ExchangeBool(false, QStringLiteral("b"), b, false);
        pPrefs->ExchangeInt(false, QStringLiteral("n"), n, 0);
        // Values land under a data sub-group inside the section.
        CCmnHiddenPreferenceSettings::PersistGlobal(
            CCmnPersistExchange(true, OpenStore()).SubGroup(QStringLiteral("cmnpreferencehiddensettings")));
        QVERIFY(OpenStore()->contains(QStringLiteral("cmnpreferencehiddensettings/data/s")));

        // Emptying the values means only the reload below can bring them back.
        CCmnHiddenPreferenceSettings::SetGlobal(TCmnVariantHash());
        CCmnHiddenPreferenceSettings::PersistGlobal(
            CCmnPersistExchange(false, OpenStore()).SubGroup(QStringLiteral("cmnpreferencehiddensettings")));
        str.clear();
        b = false;
        n = 0;
        // The variables were cleared first, so these values must come from the store.
        pPrefs->ExchangeString(true, QStringLiteral("s"), str, QString());
        pPrefs->ExchangeBool(true, QStringLiteral("b"), b, false);
        pPrefs->ExchangeInt(true, QStringLiteral("n"), n, 0);
        QCOMPARE(str, QStringLiteral("v"));
        QCOMPARE(b, true);
        QCOMPARE(n, 12);
        // A missing name yields the supplied default.
        QCOMPARE(pPrefs->Value(QStringLiteral("missing"), 7).toInt(), 7);
    }

    void fileSpecificValues()
    {
        CCmnHiddenFileSpecificSettings::CreateGlobal();
        CCmnHiddenFileSpecificSettings* pFiles = CCmnHiddenFileSpecificSettings::Global();
        // Values are grouped by file path, then by name, and here hold both text and a number.
        pFiles->SetValue(QStringLiteral("/data/tree.ged"), QStringLiteral("textencoding"), QStringLiteral("UTF-8"));
        pFiles->SetValue(QStringLiteral("/data/tree.ged"), QStringLiteral("csvformat"), 2);
        CCmnHiddenFileSpecificSettings::PersistGlobal(
            CCmnPersistExchange(true, OpenStore()).SubGroup(QStringLiteral("cmnfilespecifichiddensettings")));

        CCmnHiddenFileSpecificSettings::SetGlobal(TCmnGroupedVariantHash());
        // After SetGlobal with an empty hash, the old value is gone from the same object.
        QVERIFY(!pFiles->Value(QStringLiteral("/data/tree.ged"), QStringLiteral("csvformat")).isValid());
        CCmnHiddenFileSpecificSettings::PersistGlobal(
            CCmnPersistExchange(false, OpenStore()).SubGroup(QStringLiteral("cmnfilespecifichiddensettings")));
        QCOMPARE(pFiles->Value(QStringLiteral("/data/tree.ged"), QStringLiteral("textencoding")).toString(),
                 QStringLiteral("UTF-8"));
        QCOMPARE(pFiles->Value(QStringLiteral("/data/tree.ged"), QStringLiteral("csvformat")).toInt(), 2);
        // A missing name in a known file, or any name in an unknown file, gives an invalid
        // QVariant unless a default is passed.
        QVERIFY(!pFiles->Value(QStringLiteral("/data/tree.ged"), QStringLiteral("nothere")).isValid());
        QVERIFY(!pFiles->Value(QStringLiteral("/other.ged"), QStringLiteral("csvformat")).isValid());
        QCOMPARE(pFiles->Value(QStringLiteral("/other.ged"), QStringLiteral("csvformat"), 9).toInt(), 9);
    }
};

QTEST_GUILESS_MAIN(TestCmnSystemSettings)
#include "tst_systemsettings.moc"
