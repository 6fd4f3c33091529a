/*
 * Tests how CCmnDate is written to and read from a QDataStream, carried inside a QVariant and
 * stored as binary in QSettings. It also tests how CCmnDuration is built from a day count,
 * averaged, measured between two dates and turned into short text and back. The streaming tests
 * compare exact bytes in both directions and check that a malformed stream leaves the target date
 * as it was. The duration tests pin the clamp at 32767 years, 11 months, 29 days and the
 * undetermined value that empty or out-of-range input gives. QtTest runs each slot once for every
 * row of its matching _data table.
 */
#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateStream.h"
#include "cmn/dates/CmnDuration.h"
#include "cmn/settings/CmnPersistExchange.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Lets CCmnDuration serve as a QTest data column in toText_data and fromText_data; addColumn needs
// the type registered this way.
Q_DECLARE_METATYPE(CCmnDuration)

namespace {

// Parses Latin-1 GEDCOM date text, such as "1 JAN 2000" or "@#DJULIAN@ 19 DEC 1999", into a date.
CCmnDate Gedcom(const char* text)
{
    return CCmnDate::FromGedcomString(QString::fromLatin1(text));
}

// Returns the exact bytes that operator<< writes for one date, so rows can compare them as hex.
QByteArray Streamed(CCmnDate const& date)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << date;
    return bytes;
}

} // namespace

class TestDatesStream : public QObject
{
    Q_OBJECT
private slots:
    void streamRoundTrip_data();
    void streamRoundTrip();
    void badStreams_data();
    void badStreams();
    void variantTravel();
    void persistBinary();

    void fromDays();
    void mean();
    void between_data();
    void between();
    void toText_data();
    void toText();
    void fromText_data();
    void fromText();
};

void TestDatesStream::streamRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    // The rows show the layout: a tag byte (03 empty, 02 single day, 00 range), then 4-byte words
    // with the calendar in the top four bits and the day number below. A range writes its first
    // day and then its last day.
    QTest::newRow("empty") << "" << QByteArray::fromHex("03");
    // 2451545 = 0x00256859, calendar 1 in the top four bits.
    QTest::newRow("single day") << "1 JAN 2000" << QByteArray::fromHex("0210256859");
    // Julian 19 DEC 1999 is the same day as Gregorian 1 JAN 2000, so only the calendar nibble
    // changes, from 1 to 5.
    QTest::newRow("Julian single day") << "@#DJULIAN@ 19 DEC 1999" << QByteArray::fromHex("0250256859");
    // 1 to 31 January 2000: 0x00256859 to 0x00256877.
    QTest::newRow("range") << "JAN 2000" << QByteArray::fromHex("00002568591025" "6877");
}

void TestDatesStream::streamRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    const CCmnDate date = CCmnDate::FromGedcomString(text);
    QCOMPARE(Streamed(date).toHex(), bytes.toHex());

    // Starts from a different date, so a read that silently did nothing would fail the comparisons
    // below.
    CCmnDate back = Gedcom("1700");
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.FirstDayNumber(), date.FirstDayNumber());
    // Compares FirstDayNumber and SecondWord directly, not only through operator==, so every
    // stored word is checked.
    QCOMPARE(back.SecondWord(), date.SecondWord());
}

void TestDatesStream::badStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Each row breaks one rule: an unknown tag (1 or 4), no tag at all, too few bytes after a tag,
    // a range whose end comes before its start, or a single day numbered 0.
    QTest::newRow("tag 1") << QByteArray::fromHex("0110256859");
    QTest::newRow("tag 4") << QByteArray::fromHex("04");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("single day cut short") << QByteArray::fromHex("021025");
    QTest::newRow("range cut short") << QByteArray::fromHex("0000256859");
    QTest::newRow("range ending before it starts") << QByteArray::fromHex("00002568771025" "6859");
    QTest::newRow("single day 0") << QByteArray::fromHex("0210000000");
}

void TestDatesStream::badStreams()
{
    QFETCH(QByteArray, bytes);
    const CCmnDate before = Gedcom("1700");
    CCmnDate date = before;
    QDataStream direct(bytes);
    // ReadFromStream reports failure by returning false and must leave the date as it was. The
    // SecondWord check also catches a partial write that == might not see.
    QVERIFY(!date.ReadFromStream(direct));
    QVERIFY(date == before);
    QCOMPARE(date.SecondWord(), before.SecondWord());

    // Uses a fresh stream because the first read already consumed bytes; operator>> has to signal
    // the failure through the stream status.
    QDataStream in(bytes);
    in >> date;
    QVERIFY(in.status() != QDataStream::Ok);
    QVERIFY(date == before);
}

void TestDatesStream::variantTravel()
{
    // Registers the stream operators so that writing a QVariant holding a CCmnDate can serialise
    // the date inside it.
    qRegisterMetaTypeStreamOperators<CCmnDate>("CCmnDate");
    const CCmnDate date = Gedcom("@#DHEBREW@ TSH 5760");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(date);
    }
    QVariant back;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    const CCmnDate got = back.value<CCmnDate>();
    QVERIFY(got == date);
    // A Hebrew date reports calendar 3; the round trip has to keep it.
    QCOMPARE(got.Calendar(), 3);
}

void TestDatesStream::persistBinary()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The INI file lives in a temporary directory that is removed when dir goes out of scope.
    auto settings = QSharedPointer<QSettings>::create(dir.filePath("store.conf"), QSettings::IniFormat);
    const CCmnDate fallback = Gedcom("1900");

    CCmnDate stored = Gedcom("@#DJULIAN@ 5 OCT 1582");
    // The first argument of CCmnPersistExchange picks the direction: true writes the date under
    // the key and false reads into it. Two keys are written so that reading one is not satisfied
    // by being the only entry.
    CmnPersistExchangeDateBinary(stored, CCmnPersistExchange(true, "dates/one", settings), fallback);
    CmnPersistExchangeDateBinary(stored, CCmnPersistExchange(true, "dates/two", settings), fallback);
    // Flushes the settings to the file before the reads below.
    settings->sync();

    CCmnDate loaded;
    // Reading keeps the Julian calendar, which reports as 5.
    CmnPersistExchangeDateBinary(loaded, CCmnPersistExchange(false, "dates/one", settings), fallback);
    QVERIFY(loaded == stored);
    QCOMPARE(loaded.Calendar(), 5);

    CCmnDate missing = stored;
    // A missing key gives the fallback and overwrites whatever the date held before.
    CmnPersistExchangeDateBinary(missing, CCmnPersistExchange(false, "dates/none", settings), fallback);
    QVERIFY(missing == fallback);

    // The bytes start with the tag 0x07, which no row of the stream format accepts, so decoding
    // fails and the fallback is used.
    settings->setValue("dates/bad", QByteArray("\x07garbage"));
    CCmnDate bad = stored;
    CmnPersistExchangeDateBinary(bad, CCmnPersistExchange(false, "dates/bad", settings), fallback);
    QVERIFY(bad == fallback);
}

void TestDatesStream::fromDays()
{
    // Splits days as years of 360 days and months of 30 days: 400 = 360 + 30 + 10, giving 1y 1m
    // 10d, and Days() gives 400 back.
    const CCmnDuration d = CCmnDuration::FromDays(400);
    QCOMPARE(d.DaysPart(), 10);
    QCOMPARE(d.MonthsPart(), 1);
    QCOMPARE(d.YearsPart(), 1);
    QCOMPARE(d.Days(), 400);
    // A negative count gives the undetermined duration, whose Days() is 0. Zero days is a
    // determined duration with a raw value of 0.
    QVERIFY(CCmnDuration::FromDays(-1).IsUndetermined());
    QCOMPARE(CCmnDuration::FromDays(-1).Days(), 0);
    QCOMPARE(CCmnDuration::FromDays(0).Value(), 0u);
    // 32767×360 + 11×30 + 29 = 11796479 is the largest count that fits. Anything above it, even a
    // count past 32 bits, clamps to that maximum.
    QCOMPARE(CCmnDuration::FromDays(11796479), CCmnDuration(32767, 11, 29));
    QCOMPARE(CCmnDuration::FromDays(11796480), CCmnDuration(32767, 11, 29));
    QCOMPARE(CCmnDuration::FromDays(Q_INT64_C(99999999999)), CCmnDuration(32767, 11, 29));
}

void TestDatesStream::mean()
{
    // The mean of 1y and 2y is 1y 6m. The mean of 1d and 2d rounds down to 1d. An undetermined
    // side makes the result undetermined.
    QCOMPARE(CCmnDuration::Mean(CCmnDuration(1, 0, 0), CCmnDuration(2, 0, 0)), CCmnDuration(1, 6, 0));
    QCOMPARE(CCmnDuration::Mean(CCmnDuration(0, 0, 1), CCmnDuration(0, 0, 2)), CCmnDuration(0, 0, 1));
    QVERIFY(CCmnDuration::Mean(CCmnDuration(), CCmnDuration(2, 0, 0)).IsUndetermined());
}

void TestDatesStream::between_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("years");
    QTest::addColumn<int>("months");
    QTest::addColumn<int>("days");
    // Subtracts field by field and borrows when a field goes negative. For example, 20 FEB 1901
    // minus 10 MAR 1900 gives days 20−10 = 10, and months 2−3 = −1 borrow a year to give 11, so
    // the result is 0y 11m 10d.
    QTest::newRow("days, borrowing a month") << "10 MAR 1900" << "20 FEB 1901" << 0 << 11 << 10;
    // Days 1−31 = −30 borrow January's 31 days to give 1, and months 3−1−1 = 1. With leap
    // February, 1−29 borrows 29 to give 1 day and 0 months.
    QTest::newRow("31 days of January borrowed") << "31 JAN 1900" << "1 MAR 1900" << 0 << 1 << 1;
    QTest::newRow("February of a leap year borrowed") << "29 FEB 2000" << "1 MAR 2000" << 0 << 0 << 1;
    QTest::newRow("same day") << "5 MAY 1950" << "5 MAY 1950" << 0 << 0 << 0;
    QTest::newRow("year and a day") << "1 JAN 1900" << "15 JUN 1950" << 50 << 5 << 14;
    // A date known only to the year or month is measured only to that precision, so the finer
    // fields come out 0.
    QTest::newRow("year-only date counts whole years") << "1900" << "15 JUN 1950" << 50 << 0 << 0;
    QTest::newRow("month-precision dates") << "NOV 1900" << "FEB 1950" << 49 << 3 << 0;
    QTest::newRow("Julian early date sets the calendar") << "@#DJULIAN@ 1 JAN 1700" << "@#DJULIAN@ 1 FEB 1700"
                                                         << 0 << 1 << 0;
    // The span is far larger than the maximum, so it clamps to 32767y 11m 29d.
    QTest::newRow("far B.C. to far future") << "1 JAN 4700B.C." << "1 JAN 700000" << 32767 << 11 << 29;
}

void TestDatesStream::between()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, years);
    QFETCH(int, months);
    QFETCH(int, days);
    const CCmnDate da = CCmnDate::FromGedcomString(a);
    const CCmnDate db = CCmnDate::FromGedcomString(b);
    QVERIFY(!da.IsEmpty() && !db.IsEmpty());
    const CCmnDuration forward = CCmnDuration::Between(da, db);
    QCOMPARE(forward, CCmnDuration(years, months, days));
    // Argument order does not matter, and an empty date on either side makes the result
    // undetermined.
    QCOMPARE(CCmnDuration::Between(db, da), forward);
    QVERIFY(CCmnDuration::Between(da, CCmnDate()).IsUndetermined());
    QVERIFY(CCmnDuration::Between(CCmnDate(), db).IsUndetermined());
}

void TestDatesStream::toText_data()
{
    QTest::addColumn<CCmnDuration>("duration");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("text");
    // Precision 0 shows years, months and days, 1 shows years and months, and 2 shows years. A
    // nonzero duration below the smallest shown unit prints "<1m" or "<1y", while zero and
    // undetermined both print empty text.
    QTest::newRow("all parts, full precision") << CCmnDuration(2, 3, 4) << 0 << "2y 3m 4d";
    QTest::newRow("all parts, years and months") << CCmnDuration(2, 3, 4) << 1 << "2y 3m";
    QTest::newRow("all parts, years") << CCmnDuration(2, 3, 4) << 2 << "2y";
    QTest::newRow("days only, full precision") << CCmnDuration(0, 0, 5) << 0 << "5d";
    QTest::newRow("days only, years and months") << CCmnDuration(0, 0, 5) << 1 << "<1m";
    QTest::newRow("days only, years") << CCmnDuration(0, 0, 5) << 2 << "<1y";
    QTest::newRow("months and days") << CCmnDuration(0, 7, 5) << 0 << "7m 5d";
    QTest::newRow("zero") << CCmnDuration(0, 0, 0) << 0 << "";
    QTest::newRow("undetermined") << CCmnDuration() << 0 << "";
}

void TestDatesStream::toText()
{
    QFETCH(CCmnDuration, duration);
    QFETCH(int, precision);
    QFETCH(QString, text);
    QCOMPARE(duration.ToText(ECmnDatePrecision(precision)), text);
}

void TestDatesStream::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("defaultUnit");
    QTest::addColumn<CCmnDuration>("duration");
    // A number may carry a y, m or d suffix in either case. Default unit 2 means years and 0 means
    // days, and an unknown suffix falls back to the default. No digits, a minus sign, 256 or more
    // days or months, or years past 32767 give the undetermined duration.
    QTest::newRow("digits take the default unit") << "12" << 2 << CCmnDuration(12, 0, 0);
    QTest::newRow("months") << "6m" << 2 << CCmnDuration(0, 6, 0);
    QTest::newRow("upper-case days") << "6D" << 2 << CCmnDuration(0, 0, 6);
    QTest::newRow("unknown unit takes the default") << "3x" << 0 << CCmnDuration(0, 0, 3);
    QTest::newRow("unit alone") << "y" << 0 << CCmnDuration();
    QTest::newRow("negative") << "-3y" << 0 << CCmnDuration();
    QTest::newRow("empty") << "" << 0 << CCmnDuration();
    QTest::newRow("254 days") << "254d" << 0 << CCmnDuration(0, 0, 254);
    QTest::newRow("256 days do not fit") << "256d" << 0 << CCmnDuration();
    QTest::newRow("256 months do not fit") << "256m" << 0 << CCmnDuration();
    QTest::newRow("32767 years") << "32767y" << 0 << CCmnDuration(32767, 0, 0);
    QTest::newRow("30000000 years do not fit") << "30000000y" << 0 << CCmnDuration();
    QTest::newRow("beyond an int") << "99999999999y" << 0 << CCmnDuration();
}

void TestDatesStream::fromText()
{
    QFETCH(QString, text);
    QFETCH(int, defaultUnit);
    QFETCH(CCmnDuration, duration);
    QCOMPARE(CCmnDuration::FromText(text, ECmnDurationUnit(defaultUnit)), duration);
}

// Creates no QApplication, which these non-widget tests do not need.
QTEST_APPLESS_MAIN(TestDatesStream)
#include "tst_dates_stream.moc"
