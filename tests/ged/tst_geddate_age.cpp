/*
 * Checks that CGedAge and CGedTime read a text into their fields and write it back the same way
 * through both Format and FormatHTML. Each data row pairs an input with the expected fields and
 * written form. The two test functions build the object from the text and compare every field, so
 * a single row can fail on its own.
 */
#include "cmn/html/CmnHtml.h"
#include "ged/dates/GedAge.h"
#include "ged/dates/GedTime.h"

#include <QtTest>

class TestGedDateAge : public QObject
{
    Q_OBJECT
private slots:
    void age_data();
    void age();
    void time_data();
    void time();
};

void TestGedDateAge::age_data()
{
    // Each row gives the input, the expected m_nKind and m_nValue, and the text both formatters
    // must produce. For every row FormatHTML must write exactly what Format writes.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");
    // The rows show how m_nValue is packed: years times 100000, plus months times 1000, plus days.
    // "12Y 3M" gives 12*100000 + 3*1000 = 1203000, and "3m 10d" gives 3010.
    QTest::newRow("years") << "12y" << 2 << 1200000 << "12y";
    QTest::newRow("years and months") << "12Y 3M" << 5 << 1203000 << "12y 3m";
    QTest::newRow("months and days") << "3m 10d" << 7 << 3010 << "3m 10d";
    QTest::newRow("years and days") << "4y 200d" << 6 << 400200 << "4y 200d";
    QTest::newRow("all three") << "1y 2m 3d" << 1 << 102003 << "1y 2m 3d";
    // Only the first three parts are read, so the repeated day part leaves 102003 unchanged.
    QTest::newRow("fourth part ignored") << "1y 2m 3d 4d" << 1 << 102003 << "1y 2m 3d";
    QTest::newRow("bare number is years") << "45" << 2 << 4500000 << "45y";
    QTest::newRow("child") << "child" << 8 << 800000 << "CHILD";
    QTest::newRow("infant") << "Infant" << 9 << 100000 << "INFANT";
    QTest::newRow("stillborn") << "STILLBORN" << 10 << 0 << "STILLBORN";
    QTest::newRow("single digit") << "5" << 0 << 0 << "??";
    QTest::newRow("unit alone") << "Y" << 0 << 0 << "??";
    QTest::newRow("sign standing apart") << "< 5y" << 0 << 0 << "??";
    QTest::newRow("units in the wrong order") << "3M 12Y" << 0 << 0 << "??";
    QTest::newRow("unknown unit") << "3w" << 0 << 0 << "??";
    // Months must fit below 100 and days below 1000: 99m and 999d are kept, while 100m and 1000d
    // are refused.
    QTest::newRow("99 months") << "99m" << 3 << 99000 << "99m";
    QTest::newRow("100 months") << "100m" << 0 << 0 << "??";
    QTest::newRow("999 days") << "999d" << 4 << 999 << "999d";
    QTest::newRow("1000 days") << "1000d" << 0 << 0 << "??";
    // A sign glued to the number makes the count read as 0 instead of failing, unlike "< 5y" with
    // the sign standing apart.
    QTest::newRow("sign against the number reads 0") << "<5y" << 2 << 0 << "0y";
    QTest::newRow("negative count") << "-5y" << 0 << 0 << "??";
    // 21474 years packs to 2147400000, just under the int limit 2147483647. Adding 99 months gives
    // 2147499000, and 30000 years gives 3000000000; both are past the limit and refused.
    QTest::newRow("largest years that fit") << "21474y" << 2 << 2147400000 << "21474y";
    QTest::newRow("years beyond the packed value") << "30000y" << 0 << 0 << "??";
    QTest::newRow("years with months beyond the packed value") << "21474y 99m" << 0 << 0 << "??";
    QTest::newRow("years beyond an int") << "99999999999y" << 0 << 0 << "??";
    QTest::newRow("bare number beyond an int") << "99999999999" << 0 << 0 << "??";
    QTest::newRow("empty") << "" << 0 << 0 << "??";
}

void TestGedDateAge::age()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, value);
    QFETCH(QString, written);
    const CGedAge age(text);
    QCOMPARE(age.m_nKind, kind);
    QCOMPARE(age.m_nValue, value);
    QCOMPARE(age.Format(), written);
    QCOMPARE(age.FormatHTML().m_strHtml, written);
}

void TestGedDateAge::time_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("valid");
    QTest::newRow("hours and minutes") << "14:05" << "14:05" << true;
    QTest::newRow("zero seconds dropped") << "14:05:00" << "14:05" << true;
    QTest::newRow("zero fraction dropped") << "14:05:00.00" << "14:05" << true;
    QTest::newRow("seconds") << "14:05:09" << "14:05:09" << true;
    // Single-digit fields are padded to two, the fraction included, so ".7" is written ".07".
    QTest::newRow("padded fields") << "9:5:3.7" << "09:05:03.07" << true;
    QTest::newRow("fraction without seconds") << "9:5:0.5" << "09:05:00.05" << true;
    // An hour or minute out of range resets the whole time to 00:00, while a second out of range
    // drops only the seconds; m_fValid stays true in both cases.
    QTest::newRow("hour 24") << "24:00" << "00:00" << true;
    QTest::newRow("minute 60") << "12:60" << "00:00" << true;
    QTest::newRow("second 75") << "12:30:75" << "12:30" << true;
    QTest::newRow("fraction of three digits") << "12:30:15.123" << "12:30:15" << true;
    QTest::newRow("blanks skipped") << "14 : 05" << "14:05" << true;
    // A letter is no separator, so the text yields 00:00 instead of 14:05.
    QTest::newRow("letter ignored") << "14h05" << "00:00" << true;
    QTest::newRow("overlong hours") << "99999999999999:05" << "00:00" << true;
    QTest::newRow("overlong seconds") << "12:30:99999999999999" << "12:30" << true;
    QTest::newRow("letters only") << "abc" << "00:00" << true;
    // Only empty or blank text leaves m_fValid false and writes nothing.
    QTest::newRow("empty") << "" << "" << false;
    QTest::newRow("blanks only") << "  \t " << "" << false;
}

void TestGedDateAge::time()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(bool, valid);
    const CGedTime time(text);
    QCOMPARE(time.m_fValid, valid);
    QCOMPARE(time.Format(), written);
    QCOMPARE(time.FormatHTML().m_strHtml, written);
}

// QTEST_APPLESS_MAIN runs the tests without creating any application object.
QTEST_APPLESS_MAIN(TestGedDateAge)
#include "tst_geddate_age.moc"
