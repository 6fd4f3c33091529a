/*
 * Checks the value helpers: parsing booleans, recognising number text, integer arithmetic, writing
 * fractions, megabyte and hex text, substituting bracketed keys, and streaming a coded variant.
 * Three tests are data-driven: the _data slot declares the columns and rows, and the paired slot
 * runs once per row, where QTEST compares a result with a named column. No slot shares state with
 * another, so QTEST_APPLESS_MAIN runs them without an application object.
 */
#include "cmn/core/CmnValues.h"

#include <QtTest>

#include <limits>

class TestValues : public QObject
{
    Q_OBJECT
private slots:
    void parseBool_data();
    void parseBool();
    void numberText_data();
    void numberText();
    void integerFunctions();
    void fractionText_data();
    void fractionText();
    void fractionParts();
    void megabytes();
    void hex();
    void bracketedKeysAndCharPairs();
    void codedVariantStream();
};

void TestValues::parseBool_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::addColumn<bool>("recognised");
    // The rows show that surrounding blanks and letter case are ignored, while "on" and empty text
    // are not recognised and give false.
    QTest::newRow("yes between blanks") << " yes " << true << true;
    QTest::newRow("T") << "t" << true << true;
    QTest::newRow("1") << "1" << true << true;
    QTest::newRow("0") << "0" << false << true;
    QTest::newRow("No") << "No" << false << true;
    QTest::newRow("on is not a word") << "on" << false << false;
    QTest::newRow("empty") << "" << false << false;
}

void TestValues::parseBool()
{
    QFETCH(QString, text);
    QFETCH(bool, recognised);
    // The flag starts at the opposite of the expected value, so the comparison proves that
    // CmnParseBool wrote it.
    bool bRecognised = !recognised;
    QTEST(CmnParseBool(text, &bRecognised), "value");
    QCOMPARE(bRecognised, recognised);
    // The overload without the flag must give the same value.
    QTEST(CmnParseBool(text), "value");
    QCOMPARE(CmnBoolText(true), QStringLiteral("True"));
    QCOMPARE(CmnBoolText(false), QStringLiteral("False"));
}

void TestValues::numberText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("integer");
    QTest::addColumn<bool>("decimal");
    // "integer" needs digits with an optional sign and no point. "decimal" allows one point if a
    // digit is next to it, so "3." and ".5" pass but "." and "+." fail. Exponents fail both, and
    // digits outside ASCII count as digits.
    QTest::newRow("empty") << "" << false << false;
    QTest::newRow("sign alone") << "-" << false << false;
    QTest::newRow("negative between blanks") << " -42 " << true << true;
    QTest::newRow("plus sign") << "+7" << true << true;
    QTest::newRow("digit then point") << "3." << false << true;
    QTest::newRow("point then digit") << ".5" << false << true;
    QTest::newRow("minus point digit") << "-.5" << false << true;
    QTest::newRow("point alone") << "." << false << false;
    QTest::newRow("sign then point") << "+." << false << false;
    QTest::newRow("second point") << "1.2.3" << false << false;
    QTest::newRow("exponent") << "1e5" << false << false;
    QTest::newRow("Arabic-Indic digits") << "\u0661\u0662" << true << true;
}

void TestValues::numberText()
{
    QFETCH(QString, text);
    QTEST(CmnIsIntegerText(text), "integer");
    QTEST(CmnIsDecimalText(text), "decimal");
}

void TestValues::integerFunctions()
{
    // Rounds up to a power of two, and anything below 1 gives 1: 5 gives 8. 1 << 30 is the largest
    // power of two an int holds, so any larger argument gives 0.
    QCOMPARE(CmnPowerOfTwoAtLeast(-5), 1);
    QCOMPARE(CmnPowerOfTwoAtLeast(1), 1);
    QCOMPARE(CmnPowerOfTwoAtLeast(5), 8);
    QCOMPARE(CmnPowerOfTwoAtLeast(1 << 30), 1 << 30);
    QCOMPARE(CmnPowerOfTwoAtLeast((1 << 30) + 1), 0);
    // The expected values are INT_MAX * 16 / n: 2147483647 * 16 = 34359738352 for n = 1, and
    // 34359738352 / -16 = -2147483647 for n = -16.
    QCOMPARE(CmnIntMaxTimes16Over(1), Q_INT64_C(34359738352));
    QCOMPARE(CmnIntMaxTimes16Over(-16), Q_INT64_C(-2147483647));
}

void TestValues::fractionText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("powerOfTwo");
    QTest::addColumn<bool>("separateWhole");
    QTest::addColumn<QString>("expected");
    // With powerOfTwo set, 0.375 comes out in eighths, and 0.3, which has no exact power-of-two
    // form, still becomes 3/10. With separateWhole set, 2.5 gives "2 + 1/2" and without it "5/2";
    // a whole 2 without it gives "2/1". Zero, NaN and infinity give empty text.
    QTest::newRow("eighths") << 0.375 << true << true << "3/8";
    QTest::newRow("whole and half") << 2.5 << true << true << "2 + 1/2";
    QTest::newRow("negative quarters") << -0.75 << true << true << "-3/4";
    QTest::newRow("tenths by continued fraction") << 0.3 << true << true << "3/10";
    QTest::newRow("whole number alone") << 3.0 << true << true << "3";
    QTest::newRow("zero") << 0.0 << true << true << "";
    QTest::newRow("whole number without separate part") << 2.0 << false << false << "2/1";
    QTest::newRow("improper fraction") << 2.5 << false << false << "5/2";
    QTest::newRow("third") << 1.0 / 3.0 << false << true << "1/3";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << false << true << "";
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << false << false << "";
}

void TestValues::fractionText()
{
    QFETCH(double, value);
    QFETCH(bool, powerOfTwo);
    QFETCH(bool, separateWhole);
    // 5e-9 is the tolerance for every row.
    QTEST(CmnFractionText(value, powerOfTwo, separateWhole, 5e-9), "expected");
}

void TestValues::fractionParts()
{
    bool bNegative = false;
    int nWhole = -1;
    int nNumerator = -1;
    int nDenominator = -1;
    // -1.125 is -(1 + 1/8): the sign comes back on its own, and the whole part, numerator and
    // denominator come back unsigned.
    QVERIFY(CmnToFraction(&bNegative, &nWhole, &nNumerator, &nDenominator, true, true, -1.125, 5e-9));
    QVERIFY(bNegative);
    QCOMPARE(nWhole, 1);
    QCOMPARE(nNumerator, 1);
    QCOMPARE(nDenominator, 8);
    // A null pointer skips an output the caller does not need; with no separate whole part, 0.1
    // gives numerator 1, from 1/10.
    QVERIFY(CmnToFraction(nullptr, nullptr, &nNumerator, nullptr, false, false, 0.1, 5e-9));
    QCOMPARE(nNumerator, 1);
}

void TestValues::megabytes()
{
    // 1048576 bytes is 1024 * 1024; both results show the megabyte count plus 0.1, so 0 bytes
    // gives 0.1Mb.
    QCOMPARE(CmnMegabytesText(0), QStringLiteral("0.1Mb"));
    QCOMPARE(CmnMegabytesText(1048576), QStringLiteral("1.1Mb"));
}

void TestValues::hex()
{
    // Hex digits may be in either case. An odd trailing digit is dropped, so "414" gives the
    // single byte 0x41 and "4" gives nothing; CmnToHex writes lower case.
    QCOMPARE(CmnFromHex(QStringLiteral("0aFf")), QByteArray("\x0a\xff", 2));
    QCOMPARE(CmnFromHex(QStringLiteral("414")), QByteArray("A"));
    QVERIFY(CmnFromHex(QStringLiteral("4")).isEmpty());
    QCOMPARE(CmnToHex(QByteArray("\x00\x7f\xab", 3)), QStringLiteral("007fab"));
    const QByteArray utf8 = QStringLiteral("Gr\u00fc\u00dfe/ged").toUtf8();
    // Round trip through UTF-8 bytes above 0x7f.
    QCOMPARE(CmnFromHex(CmnToHex(utf8)), utf8);
    QChar cHigh;
    QChar cLow;
    // Splits a byte into two lower-case digit characters; CmnHexPairToByte also takes upper case.
    CmnByteToHexPair(0xC3, &cHigh, &cLow);
    QCOMPARE(QString(cHigh) + cLow, QStringLiteral("c3"));
    QCOMPARE(CmnHexPairToByte(QLatin1Char('C'), QLatin1Char('3')), quint8(0xC3));
}

void TestValues::bracketedKeysAndCharPairs()
{
    QHash<QString, QString> hashValues;
    hashValues.insert(QStringLiteral("name"), QStringLiteral("Ann"));
    // Keys are case-sensitive, so [Name] has no entry and becomes "!!", as does an unclosed
    // "[name" at the end; a "]" with no "[" before it stays as text.
    QCOMPARE(CmnSubstituteBracketedKeys(QStringLiteral("Dear [name] [Name]."), hashValues),
             QStringLiteral("Dear Ann !!."));
    QCOMPARE(CmnSubstituteBracketedKeys(QStringLiteral("a [name"), hashValues), QStringLiteral("a !!"));
    QCOMPARE(CmnSubstituteBracketedKeys(QStringLiteral("plain ] text"), hashValues), QStringLiteral("plain ] text"));

    // Returns the index of the first character when the second follows it directly: in "Save as"
    // the blank at 4 comes before 'a'. In a lone " " nothing follows the blank, so the result is
    // -1.
    QCOMPARE(CmnIndexOfCharPair(QStringLiteral("Save as"), QLatin1Char(' '), QLatin1Char('a')), 4);
    QCOMPARE(CmnIndexOfCharPair(QStringLiteral("Save"), QLatin1Char(' '), QLatin1Char('a')), -1);
    QCOMPARE(CmnIndexOfCharPair(QStringLiteral(" "), QLatin1Char(' '), QLatin1Char(' ')), -1);
}

void TestValues::codedVariantStream()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The writing stream is in its own scope, so it is destroyed before a reading stream opens
        // the same bytes.
        out << CCmnCodedVariant(200, QVariant(QStringLiteral("x")));
    }
    // The code is written first as a big-endian 16-bit value, so 200 appears as the bytes 0x00
    // 0xC8.
    QCOMPARE(bytes.left(2), QByteArray("\x00\xc8", 2));
    QDataStream in(bytes);
    CCmnCodedVariant coded;
    in >> coded;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(coded.m_nCode, 200);
    QCOMPARE(coded.m_value.toString(), QStringLiteral("x"));

    // Setting the high byte to 1 turns the code into 0x01C8 = 456; reading it must report
    // ReadCorruptData and leave the target's code at 5.
    bytes[0] = 1;
    QDataStream corrupt(bytes);
    CCmnCodedVariant other(5, QVariant(7));
    corrupt >> other;
    QCOMPARE(corrupt.status(), QDataStream::ReadCorruptData);
    QCOMPARE(other.m_nCode, 5);
}

QTEST_APPLESS_MAIN(TestValues)
#include "tst_values.moc"
