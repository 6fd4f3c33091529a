/*
 * Qt Test cases for the shared text helpers: number and count formatting, byte sizes, Roman and
 * letter labels, title and sentence casing, accent-blind comparison and folding, codec names with
 * their byte order marks, and spelling chosen by locale. Most slots are data-driven: each _data
 * method adds named rows, and the matching slot fetches them and checks one or more overloads
 * against the same expected text. Expected text for numberG6 comes from QString::number itself
 * rather than from literals. main sets LC_ALL before it builds the application object, and the
 * locale slot depends on that.
 */
#include "cmn/core/CmnText.h"

#include <QtTest>

#include <algorithm>
#include <limits>

class TestText : public QObject
{
    Q_OBJECT
private slots:
    void lineEndings_data();
    void lineEndings();
    void numberWithCommas_data();
    void numberWithCommas();
    void countText_data();
    void countText();
    void decimalTexts();
    void numberG6_data();
    void numberG6();
    void byteSize_data();
    void byteSize();
    void zeroPadded_data();
    void zeroPadded();
    void lowerRoman_data();
    void lowerRoman();
    void alphaLabel_data();
    void alphaLabel();
    void numberedNames();
    void titleCase_data();
    void titleCase();
    void sentenceCase_data();
    void sentenceCase();
    void sentenceCaseCarriesAcrossItems();
    void capitalizeFirstAndFirstLetter();
    void vowels();
    void compareIgnoringAccents_data();
    void compareIgnoringAccents();
    void accentBlindSortOrder();
    void foldedInitial_data();
    void foldedInitial();
    void foldedText_data();
    void foldedText();
    void codecNamesAndByteOrderMarks();
    void americanSpellingFromSystemLocale();
};

void TestText::lineEndings_data()
{
    QTest::addColumn<int>("ending");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    QTest::newRow("CR") << 0 << "\r" << "CR";
    QTest::newRow("LF") << 1 << "\n" << "LF";
    QTest::newRow("CR+LF") << 2 << "\r\n" << "CR+LF";
    // The value 7 is none of the listed endings, and both helpers are expected to fall back to LF.
    QTest::newRow("unknown value falls back to LF") << 7 << "\n" << "LF";
}

void TestText::lineEndings()
{
    QFETCH(int, ending);
    QTEST(CmnLineEndingText(ECmnLineEnding(ending)), "text");
    QTEST(CmnLineEndingName(ECmnLineEnding(ending)), "name");
}

void TestText::numberWithCommas_data()
{
    QTest::addColumn<qint64>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("below a thousand") << qint64(999) << "999";
    QTest::newRow("one thousand") << qint64(1000) << "1,000";
    QTest::newRow("millions") << qint64(1234567) << "1,234,567";
    // Each group after the first is written as three digits, so 1000005 gives 000 and 005, not 0
    // and 5.
    QTest::newRow("inner groups zero-padded") << qint64(1000005) << "1,000,005";
    QTest::newRow("negative never grouped") << qint64(-5000) << "-5000";
    QTest::newRow("beyond 32 bits") << qint64(9876543210LL) << "9,876,543,210";
}

void TestText::numberWithCommas()
{
    QFETCH(qint64, n);
    QFETCH(QString, expected);
    QCOMPARE(CmnNumberWithCommas(n), expected);
    // The int overload is checked as well, but only for values that fit in an int, so 9876543210
    // tests the qint64 overload alone.
    if (n >= INT_MIN && n <= INT_MAX)
        QCOMPARE(CmnNumberWithCommas(int(n)), expected);
}

void TestText::countText_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("plural");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one takes singular") << 1 << "people" << "1 person";
    QTest::newRow("zero takes plural") << 0 << "people" << "0 people";
    QTest::newRow("many grouped with plural") << 1500 << "people" << "1,500 people";
    // An empty plural falls back to the singular even for counts other than one.
    QTest::newRow("empty plural uses singular") << 2 << "" << "2 person";
}

void TestText::countText()
{
    QFETCH(int, n);
    QFETCH(QString, plural);
    QFETCH(QString, expected);
    QCOMPARE(CmnCountText(n, QStringLiteral("person"), plural), expected);
    QCOMPARE(CmnCountText(qint64(n), QStringLiteral("person"), plural), expected);
    // When count and total are equal, the of-total form is expected to write one number, so it
    // matches the plain count text.
    QCOMPARE(CmnCountOfTotalText(n, n, QStringLiteral("person"), plural), expected);
}

void TestText::decimalTexts()
{
    // The word follows the count, not the total. One of 2000 takes the singular, and the total is
    // grouped with commas.
    QCOMPARE(CmnCountOfTotalText(1, 2000, QStringLiteral("record"), QStringLiteral("records")),
             QStringLiteral("1/2,000 record"));
    QCOMPARE(CmnCountOfTotalText(3, 10, QStringLiteral("record"), QStringLiteral("records")),
             QStringLiteral("3/10 records"));
    QCOMPARE(CmnNumberText(-42), QStringLiteral("-42"));
    QCOMPARE(CmnNumberText(qint64(12345678901LL)), QStringLiteral("12345678901"));
    QCOMPARE(CmnNumberText(2.5, 2), QStringLiteral("2.50"));
    // In these rows a precision of -1 gives three places for CmnNumberText (1.235) and two for
    // CmnPercentText (50.00%).
    QCOMPARE(CmnNumberText(1.23456, -1), QStringLiteral("1.235"));
    // The fraction is scaled by 100, so 0.125 with one place gives 12.5%.
    QCOMPARE(CmnPercentText(0.125, 1), QStringLiteral("12.5%"));
    QCOMPARE(CmnPercentText(0.5, -1), QStringLiteral("50.00%"));
}

void TestText::numberG6_data()
{
    QTest::addColumn<double>("value");
    QTest::newRow("whole") << 3.0;
    // Each row is a case where six significant digits force rounding, exponent form, a sign or a
    // non-finite value. Only the value is given, since QString::number supplies the expected text.
    QTest::newRow("sum not exact in binary") << 20.95 + 1e-14;
    QTest::newRow("six digits rounded") << 1703.74999;
    QTest::newRow("large, with exponent") << 123456789.0;
    QTest::newRow("small, with exponent") << 0.0000123;
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative zero") << -0.0;
    QTest::newRow("negative") << -2.5;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
}

// Written as the toolkit writes it, the first time and again once many other
// numbers have taken the remembered places.
void TestText::numberG6()
{
    QFETCH(double, value);
    QString const strExpected = QString::number(value, 'g', 6);
    for (int nRound = 0; nRound < 2; ++nRound) {
        // A prefix is written first to check that the number is appended and the prefix is kept.
        QString str = QStringLiteral("left:");
        CmnAppendNumberG6(str, value);
        QCOMPARE(str, QStringLiteral("left:") + strExpected);
        // The values i * 0.05 run from 0 to 999.95, and many of them carry binary rounding error.
        // Each one is checked against the toolkit's own text as well.
        for (int i = 0; i < 20000; ++i) {
            QString strOther;
            CmnAppendNumberG6(strOther, i * 0.05);
            QCOMPARE(strOther, QString::number(i * 0.05, 'g', 6));
        }
    }
}

void TestText::byteSize_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("expected");
    // Sizes below 1024 are counted as byte or bytes. From 1024 they are whole kilobytes,
    // truncated, so 1048575 / 1024 = 1023.999 gives 1023Kb. From 1048576 they are megabytes with
    // two decimals, so 1572864 gives 1.50Mb.
    QTest::newRow("zero") << quint64(0) << "0 bytes";
    QTest::newRow("one") << quint64(1) << "1 byte";
    QTest::newRow("just under a kilobyte") << quint64(1023) << "1023 bytes";
    QTest::newRow("one kilobyte") << quint64(1024) << "1Kb";
    QTest::newRow("kilobytes truncated") << quint64(1048575) << "1023Kb";
    QTest::newRow("one megabyte") << quint64(1048576) << "1.00Mb";
    QTest::newRow("megabytes two decimals") << quint64(1572864) << "1.50Mb";
    // There is no unit above megabytes, so 5368709120 / 1048576 = 5120 gives 5120.00Mb.
    QTest::newRow("beyond 32 bits") << quint64(5368709120ULL) << "5120.00Mb";
}

void TestText::byteSize()
{
    QFETCH(quint64, bytes);
    QTEST(CmnByteSizeText(bytes), "expected");
}

void TestText::zeroPadded_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");
    QTest::newRow("padded") << 7 << 3 << "007";
    QTest::newRow("eight-digit sort key") << 1234 << 8 << "00001234";
    QTest::newRow("longer than width unchanged") << 12345 << 3 << "12345";
    // The minus sign counts toward the width and the zeros go before it, so -5 in width 4 gives
    // 00-5.
    QTest::newRow("zeros go before the sign") << -5 << 4 << "00-5";
}

void TestText::zeroPadded()
{
    QFETCH(int, n);
    QFETCH(int, width);
    QFETCH(QString, expected);
    QCOMPARE(CmnZeroPadded(n, width), expected);
    QCOMPARE(CmnZeroPadded(qint64(n), width), expected);
}

void TestText::lowerRoman_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // Zero and negative numbers have no Roman form and give an empty string.
    QTest::newRow("zero") << 0 << "";
    QTest::newRow("negative") << -3 << "";
    QTest::newRow("4") << 4 << "iv";
    QTest::newRow("14") << 14 << "xiv";
    QTest::newRow("1999") << 1999 << "mcmxcix";
    // Above 3999 the thousands use bracketed letters for five and ten thousand: 4000 is m(v), 6000
    // is (v)m and 9999 is m(x)cmxcix.
    QTest::newRow("4000") << 4000 << "m(v)";
    QTest::newRow("6000") << 6000 << "(v)m";
    QTest::newRow("8000") << 8000 << "(v)mmm";
    QTest::newRow("9999") << 9999 << "m(x)cmxcix";
    // Numbers are expected to wrap at 10000, so 10000 gives nothing and 10004 gives iv.
    QTest::newRow("10000 wraps to nothing") << 10000 << "";
    QTest::newRow("10004 wraps to 4") << 10004 << "iv";
}

void TestText::lowerRoman()
{
    QFETCH(int, n);
    QTEST(CmnLowerRoman(n), "expected");
}

void TestText::alphaLabel_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    // 1 to 26 are the bare letters. After them each digit width d holds 26 × 9 × 10^(d-1) labels,
    // and the letter steps every 9 × 10^(d-1). So 27 to 35 are a1 to a9, 36 is b1, 261 starts a10,
    // and 260000 is the last label, z9999.
    QTest::newRow("1") << 1 << "a";
    QTest::newRow("26") << 26 << "z";
    QTest::newRow("27") << 27 << "a1";
    QTest::newRow("35") << 35 << "a9";
    QTest::newRow("36") << 36 << "b1";
    QTest::newRow("260") << 260 << "z9";
    QTest::newRow("261") << 261 << "a10";
    QTest::newRow("2600") << 2600 << "z99";
    QTest::newRow("2601") << 2601 << "a100";
    QTest::newRow("26001") << 26001 << "a1000";
    QTest::newRow("260000") << 260000 << "z9999";
    QTest::newRow("zero is outside the range") << 0 << "";
    QTest::newRow("260001 is outside the range") << 260001 << "";
}

void TestText::alphaLabel()
{
    QFETCH(int, n);
    QTEST(CmnAlphaLabel(n), "expected");
}

void TestText::numberedNames()
{
    // A count of 1 gives the bare name. Otherwise the index is zero-based, so index 0 of 3 is #1
    // and index 2 is #3.
    QCOMPARE(CmnNumberedName(QStringLiteral("Residence"), 1, 0), QStringLiteral("Residence"));
    QCOMPARE(CmnNumberedName(QStringLiteral("Residence"), 3, 0), QStringLiteral("Residence #1"));
    QCOMPARE(CmnNumberedName(QStringLiteral("Residence"), qint64(3), qint64(2)), QStringLiteral("Residence #3"));
    // A count of 1 gives a null string, not just an empty one. Index 1 of 4 is written as 2/4.
    QVERIFY(CmnIndexOfCountText(1, 0).isNull());
    QCOMPARE(CmnIndexOfCountText(4, 1), QStringLiteral("2/4"));
    QCOMPARE(CmnTimesText(0), QStringLiteral("none"));
    QCOMPARE(CmnTimesText(1), QStringLiteral("once"));
    QCOMPARE(CmnTimesText(qint64(3)), QStringLiteral("3 times"));
}

void TestText::titleCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only the first letter of a word is upper-cased and the rest are lowered. Start of text, a
    // blank and a hyphen begin a word, but an apostrophe or grave accent does not, so o'NEIL
    // becomes O'neil.
    QTest::newRow("apostrophe keeps next letter lower") << "o'NEIL" << "O'neil";
    QTest::newRow("grave accent keeps next letter lower") << "d`ARCY" << "D`arcy";
    QTest::newRow("hyphen and blank start words") << "anne-marie de la cruz" << "Anne-Marie De La Cruz";
    // A digit begins a word too, so the R after 3 is lowered.
    QTest::newRow("digit starts a word") << "3RD street" << "3rd Street";
    QTest::newRow("non-ASCII letters") << "ÉMILE ZOLA" << "Émile Zola";
    // Combining marks stay after their letters, and only the base letters change case.
    QTest::newRow("letters and their marks apart") << QStringLiteral(u"TH\u01AF\u0300\u01A0\u0300NG t\u00EDn, CAFE\u0301S")
        << QStringLiteral(u"Th\u01B0\u0300\u01A1\u0300ng T\u00EDn, Cafe\u0301s");
}

void TestText::titleCase()
{
    QFETCH(QString, text);
    QTEST(CmnTitleCase(text), "expected");
}

void TestText::sentenceCase_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Only a full stop makes the next letter a capital. The rest of each sentence is lowered.
    QTest::newRow("capital after full stop") << "he DIED. she LIVED" << "He died. She lived";
    QTest::newRow("leading blanks kept") << "  born here" << "  Born here";
    // An exclamation mark does not start a new sentence, so no stays lower case.
    QTest::newRow("other punctuation does not capitalise") << "yes! no" << "Yes! no";
}

void TestText::sentenceCase()
{
    QFETCH(QString, text);
    QTEST(CmnSentenceCase(text), "expected");
}

void TestText::sentenceCaseCarriesAcrossItems()
{
    // The sentence state carries across items. The first item ends in a full stop, so second is
    // capitalised past its blanks. The second item has none, so THIRD is lowered.
    const QStringList asIn = { QStringLiteral("first ITEM."), QStringLiteral("  second"), QStringLiteral("THIRD") };
    const QStringList asExpected = { QStringLiteral("First item."), QStringLiteral("  Second"),
                                     QStringLiteral("third") };
    QCOMPARE(CmnSentenceCase(asIn), asExpected);
}

void TestText::capitalizeFirstAndFirstLetter()
{
    QCOMPARE(CmnCapitalizeFirst(QStringLiteral("élan vital")), QStringLiteral("Élan vital"));
    // Only a leading letter is changed, so text that starts with a digit is returned as it is.
    QCOMPARE(CmnCapitalizeFirst(QStringLiteral("1st place")), QStringLiteral("1st place"));
    QCOMPARE(CmnCapitalizeFirst(QString()), QString());
    // CmnFirstLetter skips digits, blanks and brackets to reach the first letter. Text with no
    // letter gives a null QChar.
    QCOMPARE(CmnFirstLetter(QStringLiteral("12 (Smith)")), QChar('S'));
    QVERIFY(CmnFirstLetter(QStringLiteral("1900")).isNull());

    QStringList asList = { QStringLiteral("Ab"), QStringLiteral("cD") };
    CmnListToUpper(&asList);
    QCOMPARE(asList, QStringList({ QStringLiteral("AB"), QStringLiteral("CD") }));
    CmnListToLower(&asList);
    QCOMPARE(asList, QStringList({ QStringLiteral("ab"), QStringLiteral("cd") }));
    CmnListToUpper(nullptr);
}

void TestText::vowels()
{
    QVERIFY(CmnIsVowel(QLatin1Char('a')));
    QVERIFY(CmnIsVowel(QLatin1Char('E')));
    // Only the plain a, e, i, o and u count, in either case. Both y and é are rejected.
    QVERIFY(!CmnIsVowel(QLatin1Char('y')));
    QVERIFY(!CmnIsVowel(QChar(0x00E9)));
    QVERIFY(CmnEqualsIgnoringCase(QStringLiteral("Family.GED"), QStringLiteral("family.ged")));
    // A trailing blank makes the texts unequal, so nothing is trimmed before comparing.
    QVERIFY(!CmnEqualsIgnoringCase(QStringLiteral("family.ged"), QStringLiteral("family.ged ")));
}

void TestText::compareIgnoringAccents_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<int>("expected");
    // A lone combining acute accent, added after letters to build texts that end in marks.
    const QString strAcute = QString(QChar(0x0301));
    // Letters fold to their base and case is ignored, and marks between letters are skipped.
    // Trailing marks decide only when the letters tie: more trailing marks sort later, and a
    // further letter sorts after a trailing mark.
    QTest::newRow("acute e equals plain E") << "Ren\u00e9" << "RENE" << false << 0;
    QTest::newRow("stroke and ligature letters fold") << "\u0141\u00f3d\u017a" << "lodz" << false << 0;
    QTest::newRow("mark between letters skipped in a") << "e" + strAcute + "x" << "ex" << false << 0;
    QTest::newRow("mark between letters skipped in b") << "ex" << "e" + strAcute + "x" << false << 0;
    QTest::newRow("trailing mark in a sorts after") << "e" + strAcute << "e" << false << 1;
    QTest::newRow("trailing mark in b sorts before") << "e" << "e" + strAcute << false << -1;
    QTest::newRow("text ending in a mark equals itself") << "e" + strAcute << "e" + strAcute << false << 0;
    QTest::newRow("two trailing marks after one") << "e" + strAcute + strAcute << "e" + strAcute << false << 1;
    // Only the number of trailing marks matters here, not which marks they are or the case of the
    // letter.
    QTest::newRow("one trailing mark before two") << "e" + strAcute << "E\u0300\u0301" << false << -1;
    QTest::newRow("marks only equal marks only") << strAcute << strAcute << false << 0;
    QTest::newRow("trailing mark before a further letter") << "e" + strAcute << "ex" << false << -1;
    QTest::newRow("further letter after a trailing mark") << "ex" << "e" + strAcute << false << 1;
    QTest::newRow("prefix sorts first") << "ab" << "abc" << false << -1;
    QTest::newRow("longer sorts last") << "abc" << "ab" << false << 1;
    QTest::newRow("empty against empty") << "" << "" << false << 0;
    QTest::newRow("empty against text") << "" << "a" << false << -1;
    QTest::newRow("text against empty") << "a" << "" << false << 1;
    // With case sensitivity on, a sorts after A. é still folds to e but keeps its lower case.
    QTest::newRow("case-sensitive lower after upper") << "a" << "A" << true << 1;
    QTest::newRow("case-sensitive keeps case of folded letter") << "\u00e9" << "e" << true << 0;
    // Greek alpha and beta are not folded and are compared as they stand.
    QTest::newRow("letters outside the table compared as they are") << "\u03b1" << "\u03b2" << false << -1;
}

void TestText::compareIgnoringAccents()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, caseSensitive);
    QTEST(CmnCompareIgnoringAccents(a, b, caseSensitive), "expected");
}

void TestText::accentBlindSortOrder()
{
    QStringList asNames = { QStringLiteral("Zo\u00eb"), QStringLiteral("Eve"), QStringLiteral("\u00c9mile"),
                            QStringLiteral("adam"), QStringLiteral("\u00d8rsted"), QStringLiteral("Olsen") };
    // Uses the comparison as a strict ordering for std::sort.
    std::sort(asNames.begin(), asNames.end(), [](QString const& a, QString const& b) {
        return CmnCompareIgnoringAccents(a, b, false) < 0;
    });
    // É ties with E, so Émile sorts before Eve on m against v. Ø folds to O, so Ørsted follows
    // Olsen on l against r.
    const QStringList asExpected = { QStringLiteral("adam"), QStringLiteral("\u00c9mile"), QStringLiteral("Eve"),
                                     QStringLiteral("Olsen"), QStringLiteral("\u00d8rsted"), QStringLiteral("Zo\u00eb") };
    QCOMPARE(asNames, asExpected);
}

void TestText::foldedInitial_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QChar>("expected");
    // The initial is the first character that is not a mark, folded to its base and upper-cased
    // unless case-sensitive. Text of only marks, or empty text, gives a null QChar.
    QTest::newRow("O with macron") << "\u014ctake" << false << QChar('O');
    QTest::newRow("lower case upper-cased") << "\u00e9mile" << false << QChar('E');
    QTest::newRow("case-sensitive keeps lower case") << "\u00e9mile" << true << QChar('e');
    QTest::newRow("leading mark skipped") << QString(QChar(0x0301)) + "b" << false << QChar('B');
    QTest::newRow("marks only") << QString(QChar(0x0301)) + QChar(0x0308) << false << QChar();
    QTest::newRow("empty") << "" << false << QChar();
}

void TestText::foldedInitial()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QTEST(CmnFoldedInitial(text, caseSensitive), "expected");
}

void TestText::foldedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("expected");
    QTest::newRow("accents and case") << "\u00c9mile \u0141\u00f3d\u017a" << false << "EMILE LODZ";
    QTest::newRow("case-sensitive") << "\u00e9mile" << true << "emile";
    QTest::newRow("marks dropped anywhere") << "\u0301e\u0301x\u0308" << false << "EX";
    // The NUL has no initial, so it is dropped like a mark.
    QTest::newRow("NULs dropped") << QString("a") + QChar(0) + "b" << false << "AB";
    QTest::newRow("marks only") << "\u0301\u0308" << false << "";
    // Letters outside the folding table are upper-cased but not otherwise changed.
    QTest::newRow("letters outside the table") << "\u03b1\u0416" << false << "\u0391\u0416";
    // Each half of the surrogate pair is folded alone and comes back unchanged, so the text is
    // unchanged.
    QTest::newRow("surrogate pair unit by unit") << "\U0001D49C" << false << "\U0001D49C";
    QTest::newRow("empty") << "" << false << "";
}

// Each unit folds as the initial of that unit alone would.
void TestText::foldedText()
{
    QFETCH(QString, text);
    QFETCH(bool, caseSensitive);
    QString strByInitials;
    for (QChar const c : text) {
        QChar const chFolded = CmnFoldedInitial(QString(c), caseSensitive);
        // Units whose initial is null, such as marks and NUL, add nothing. This is how they vanish
        // from the folded text.
        if (!chFolded.isNull())
            strByInitials += chFolded;
    }
    QCOMPARE(CmnFoldedText(text, caseSensitive), strByInitials);
    QTEST(CmnFoldedText(text, caseSensitive), "expected");
}

void TestText::codecNamesAndByteOrderMarks()
{
    // Only the exact upper-case names UNICODE and UTF-16 map to UTF-16LE. Unicode is returned
    // unchanged, so the match is case-sensitive.
    QCOMPARE(CmnNormalizedCodecName(QStringLiteral("UNICODE")), QStringLiteral("UTF-16LE"));
    QCOMPARE(CmnNormalizedCodecName(QStringLiteral("UTF-16")), QStringLiteral("UTF-16LE"));
    QCOMPARE(CmnNormalizedCodecName(QStringLiteral("Unicode")), QStringLiteral("Unicode"));
    QCOMPARE(CmnByteOrderMark(QStringLiteral("UTF-8")), QByteArray("\xEF\xBB\xBF"));
    QCOMPARE(CmnByteOrderMark(QStringLiteral("UTF-16BE")), QByteArray("\xFE\xFF"));
    QCOMPARE(CmnByteOrderMark(QStringLiteral("UTF-16LE")), QByteArray("\xFF\xFE"));
    // Plain UTF-16 gets the same mark as UTF-16LE, in line with its normalized name.
    QCOMPARE(CmnByteOrderMark(QStringLiteral("UTF-16")), QByteArray("\xFF\xFE"));
    // Lower-case utf-8 and encodings outside the Unicode forms get no mark.
    QVERIFY(CmnByteOrderMark(QStringLiteral("utf-8")).isEmpty());
    QVERIFY(CmnByteOrderMark(QStringLiteral("ANSEL")).isEmpty());
}

void TestText::americanSpellingFromSystemLocale()
{
    // main() runs this program under an American locale.
    QCOMPARE(CmnSystemLocale()->country(), QLocale::UnitedStates);
    QVERIFY(CmnUsesAmericanSpelling());
    QCOMPARE(CmnColorWord(), QStringLiteral("Color"));
    QCOMPARE(CmnCenterWord(), QStringLiteral("Center"));
    QCOMPARE(CmnCenteredWord(), QStringLiteral("Centered"));
    // The American form is the first argument and the other spelling the second. Under this locale
    // the first one is returned.
    QCOMPARE(CmnLocaleSpelling(QStringLiteral("gray"), QStringLiteral("grey")), QStringLiteral("gray"));
}

int main(int argc, char** argv)
{
    // Set before the application object and the tests exist, so the process runs with the American
    // locale that americanSpellingFromSystemLocale checks. main is written out here instead of
    // using QTEST_APPLESS_MAIN to make room for this step.
    qputenv("LC_ALL", "en_US.UTF-8");
    QCoreApplication app(argc, argv);
    TestText test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_text.moc"
