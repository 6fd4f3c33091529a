/*
 * Tests the ANSEL and ASCII text codecs through Qt's QTextCodec interface and the
 * CmnTextCodecForName lookup. Table-driven slots check exact bytes for decoding and encoding.
 * Exhaustive slots build inputs from every BMP code point, every ANSEL mark byte and many letters,
 * then compare round trips or the count of characters the encoder reports as invalid. The helpers
 * hex-decode input, encode with a ConverterState so the invalid count can be read, and format code
 * points for failure messages. Every slot uses the shared Global() instances and needs no
 * particular call order.
 */
#include "cmn/text/CmnAnselCodec.h"
#include "cmn/text/CmnAsciiCodec.h"
#include "cmn/text/CmnTextEncoding.h"

#include <QtTest>

namespace {

// Takes spaced hex such as "E2 41", because QByteArray::fromHex skips characters that are not hex
// digits, then decodes it as ANSEL.
QString Ansel(const QByteArray& hex)
{
    return CCmnAnselCodec::Global()->toUnicode(QByteArray::fromHex(hex));
}

// Encodes the whole string in one call. The number of characters the encoder dropped comes back
// through pnInvalid when it is given; with a null pointer the count is discarded.
QByteArray AnselBytes(const QString& str, int* pnInvalid = nullptr)
{
    // A fresh state for each call keeps counts from adding up across calls, and no partial input
    // is carried from one call to the next.
    QTextCodec::ConverterState state;
    const QByteArray bytes = CCmnAnselCodec::Global()->fromUnicode(str.constData(), str.size(), &state);
    if (pnInvalid)
        *pnInvalid = state.invalidChars;
    return bytes;
}

QString CodePoints(const QString& str)
{
    QStringList list;
    for (const QChar ch : str)
        list << QStringLiteral("U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
    return list.join(QLatin1Char(' '));
}

// NFD makes comparisons independent of whether the decoder composed a letter; for example U+00C1
// becomes U+0041 U+0301.
QString Decomposed(const QString& str)
{
    return str.normalized(QString::NormalizationForm_D);
}

} // namespace

// QTest runs each private slot as a test function. A slot ending in _data supplies rows to the
// slot of the same name without that suffix.
class TestTextCodecs : public QObject
{
    Q_OBJECT

private slots:
    void lookUp();
    void anselDecodes_data();
    void anselDecodes();
    void anselEncodes_data();
    void anselEncodes();
    void anselRoundTripsEveryExactCharacter();
    void anselRoundTripsEveryMarkAndLetter();
    void anselRoundTripsEveryMarkWithoutLetter_data();
    void anselRoundTripsEveryMarkWithoutLetter();
    void anselMarkAloneBeforeALetterReadsBackOrIsCounted();
    void anselLetterWithMarksReadsBackOrIsCounted();
    void anselDecoderDoesNotCarryMarksAcrossCalls();
    void anselKeepsEveryMarkItWrites_data();
    void anselKeepsEveryMarkItWrites();
    void lostCharactersAreCounted_data();
    void lostCharactersAreCounted();
    void asciiIsLatin1();
};

// Checks that both codecs can be reached by name, by MIB and through Global(), and that lookups
// return the same instance each time.
void TestTextCodecs::lookUp()
{
    QTextCodec* pAnsel = CCmnAnselCodec::Global();
    QTextCodec* pAscii = CCmnAsciiCodec::Global();
    QCOMPARE(pAnsel->name(), QByteArray("ANSEL"));
    QCOMPARE(pAscii->name(), QByteArray("ASCII"));
    QCOMPARE(CmnTextCodecForName("ANSEL"), pAnsel);
    // The lowercase name gives the same pointer, so lookup by name ignores case for ANSEL.
    QCOMPARE(CmnTextCodecForName("ansel"), pAnsel);
    QCOMPARE(CmnTextCodecForName("ASCII"), pAscii);
    // codecForMib finds both codecs, so they are known to Qt's registry and not only reachable
    // through Global().
    QCOMPARE(QTextCodec::codecForMib(2000), pAnsel);
    QCOMPARE(QTextCodec::codecForMib(2001), pAscii);
    QCOMPARE(CCmnAnselCodec::Global(), pAnsel);

    // "UTF-16" maps to the little-endian codec and "LOCALE" to the locale codec; an unknown name
    // gives null rather than a fallback.
    QCOMPARE(CmnTextCodecForName("UTF-16"), QTextCodec::codecForName("UTF-16LE"));
    QCOMPARE(CmnTextCodecForName("LOCALE"), QTextCodec::codecForLocale());
    QCOMPARE(CmnTextCodecForName("macintosh")->mibEnum(), 2027);
    QVERIFY(!CmnTextCodecForName("no-such-codec"));
}

// Each row gives ANSEL bytes as spaced hex and the exact decoded string, which may be precomposed
// or letter plus combining mark.
void TestTextCodecs::anselDecodes_data()
{
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("expected");

    // A mark byte applies to the letter after it. In the next row it follows the letter, has
    // nothing to attach to, and reads as its spacing form.
    QTest::newRow("acute before A composes") << QByteArray("E2 41") << QStringLiteral(u"\u00C1");
    QTest::newRow("acute after A is spacing") << QByteArray("41 E2") << QStringLiteral(u"A\u00B4");
    QTest::newRow("acute alone") << QByteArray("E2") << QStringLiteral(u"\u00B4");
    QTest::newRow("acute before digit") << QByteArray("E2 31") << QStringLiteral(u"\u00B41");
    QTest::newRow("acute before blank") << QByteArray("E2 20 78") << QStringLiteral(u"\u00B4 x");
    // With no precomposed form, the decoder writes the letter and then the combining mark, the
    // reverse of the byte order.
    QTest::newRow("acute before X, no precomposed form") << QByteArray("E2 58") << QStringLiteral(u"X\u0301");
    QTest::newRow("acute before B, in a word") << QByteArray("61 E2 42 63") << QStringLiteral(u"aB\u0301c");
    // A byte read as Latin-1 takes no mark, so the acute stays spacing.
    QTest::newRow("acute before a Latin-1 byte stays spacing") << QByteArray("E2 C8")
        << QStringLiteral(u"\u00B4\u00C8");
    // When two marks do not compose together, only the one nearest the letter joins it; the outer
    // one reads as a spacing form.
    QTest::newRow("acute, then circumflex before B") << QByteArray("E2 E3 42") << QStringLiteral(u"\u00B4B\u0302");
    QTest::newRow("ligature halves on their letters") << QByteArray("EB 74 EC 73")
        << QStringLiteral(u"t\uFE20s\uFE21");
    QTest::newRow("two acutes before A") << QByteArray("E2 E2 41") << QStringLiteral(u"\u00B4\u00C1");
    // Both orders of grave and circumflex give the same composed letter.
    QTest::newRow("grave circumflex A") << QByteArray("E1 E3 41") << QStringLiteral(u"\u1EA6");
    QTest::newRow("circumflex grave A") << QByteArray("E3 E1 41") << QStringLiteral(u"\u1EA6");
    // Of three marks only the two nearest the letter compose; the first reads as spacing.
    QTest::newRow("three marks before A") << QByteArray("E1 E2 E3 41") << QStringLiteral(u"\u02CB\u1EA4");
    QTest::newRow("diaeresis macron U") << QByteArray("E8 E5 55") << QStringLiteral(u"\u01D5");
    QTest::newRow("macron diaeresis U") << QByteArray("E5 E8 55") << QStringLiteral(u"\u01D5");
    QTest::newRow("diaeresis macron macron U") << QByteArray("E8 E5 E5 55") << QStringLiteral(u"\u00A8\u00AF\u016A");
    // A mark that has no spacing character reads, when alone, as a no-break space followed by the
    // combining mark.
    QTest::newRow("dot below alone stands on a no-break space") << QByteArray("F2") << QStringLiteral(u"\u00A0\u0323");
    QTest::newRow("hook above then caron") << QByteArray("E0 E9") << QStringLiteral(u"\u00A0\u0309\u02C7");
    QTest::newRow("hook above at the end of a word") << QByteArray("4A 6F 73 E0")
        << QStringLiteral(u"Jos\u00A0\u0309");
    QTest::newRow("grave, circumflex and tilde alone are not ASCII")
        << QByteArray("E1 20 E3 20 E4") << QStringLiteral(u"\u02CB \u02C6 \u02DC");
    // Capital H with low line has no precomposed form, but small h and B do, so those rows give
    // single characters.
    QTest::newRow("low line with capital H") << QByteArray("F6 48") << QStringLiteral(u"H\u0332");
    QTest::newRow("low line with small h") << QByteArray("F6 68") << QStringLiteral(u"\u1E96");
    QTest::newRow("low line with B") << QByteArray("F6 42") << QStringLiteral(u"\u1E06");
    // Marks also compose with ANSEL's own letters, as shown by the AE and small ae bytes.
    QTest::newRow("acute with AE") << QByteArray("E2 A5") << QStringLiteral(u"\u01FC");
    QTest::newRow("macron with small ae") << QByteArray("E5 B5") << QStringLiteral(u"\u01E3");
    // AE with grave has no precomposed form, so it decodes as letter then combining mark.
    QTest::newRow("grave with AE") << QByteArray("E1 A5") << QStringLiteral(u"\u00C6\u0300");
    // The reader composes every letter the writer writes by its parts.
    QTest::newRow("acute with O stroke") << QByteArray("E2 A2") << QStringLiteral(u"\u01FE");
    QTest::newRow("grave with N") << QByteArray("E1 4E") << QStringLiteral(u"\u01F8");
    QTest::newRow("comma below with S and t") << QByteArray("F7 53 F7 74") << QStringLiteral(u"\u0218\u021B");
    QTest::newRow("cedilla with E") << QByteArray("F0 45") << QStringLiteral(u"\u0228");
    QTest::newRow("macron and diaeresis, tilde, dot above with O")
        << QByteArray("E5 E8 4F E5 E4 6F E7 E5 4F") << QStringLiteral(u"\u022A\u022D\u0230");
    QTest::newRow("grave and dot below with o and u with horn") << QByteArray("E1 BC F2 BD")
        << QStringLiteral(u"\u1EDD\u1EF1");
    QTest::newRow("acute with O with horn, then acute alone") << QByteArray("E2 AC 20 E2")
        << QStringLiteral(u"\u1EDA \u00B4");
    QTest::newRow("ring above with a") << QByteArray("EA 61") << QStringLiteral(u"\u00E5");
    QTest::newRow("breve cedilla E") << QByteArray("E6 F0 45") << QStringLiteral(u"\u1E1C");
    // Each lone mark byte that has a spacing character decodes to it.
    QTest::newRow("mark bytes spaced out") << QByteArray("E5 E6 E7 E8 E9 EA EE F0 F1 F5")
        << QStringLiteral(u"\u00AF\u02D8\u02D9\u00A8\u02C7\u02DA\u02DD\u00B8\u02DB\u2017");
    // Each lone mark byte without a spacing character decodes to a no-break space plus the
    // combining mark, two characters per byte.
    QTest::newRow("marks without spacing forms")
        << QByteArray("E0 EB EC ED EF F2 F3 F4 F6 F7 F8 F9 FA FB")
        << QStringLiteral(u"\u00A0\u0309\u00A0\uFE20\u00A0\uFE21\u00A0\u0315\u00A0\u0310\u00A0\u0323"
                          u"\u00A0\u0324\u00A0\u0325\u00A0\u0332\u00A0\u0326\u00A0\u031C\u00A0\u032E"
                          u"\u00A0\uFE22\u00A0\uFE23");
    QTest::newRow("characters A1 to AE")
        << QByteArray("A1 A2 A3 A4 A5 A6 A7 A8 A9 AA AB AC AD AE")
        << QStringLiteral(u"\u0141\u00D8\u0110\u00DE\u00C6\u0152\u02B9\u00B7\u266D\u00AE\u00B1\u01A0\u01AF\u02BC");
    QTest::newRow("characters B0 to BD")
        << QByteArray("B0 B1 B2 B3 B4 B5 B6 B7 B8 B9 BA BC BD")
        << QStringLiteral(u"\u02BB\u0142\u00F8\u0111\u00FE\u00E6\u0153\u02BA\u0131\u00A3\u00F0\u01A1\u01B0");
    QTest::newRow("characters C0 to CF")
        << QByteArray("C0 C1 C2 C3 C4 C5 C6 CF")
        << QStringLiteral(u"\u00B0\u2113\u2117\u00A9\u266F\u00BF\u00A1\u00DF");
    // Bytes that ANSEL leaves without a meaning pass through as the Latin-1 code point of the same
    // value.
    QTest::newRow("bytes without meaning read as Latin-1")
        << QByteArray("80 A0 AF BB BE BF C7 CA CE D0 DF FC FE FF")
        << QStringLiteral(u"\u0080\u00A0\u00AF\u00BB\u00BE\u00BF\u00C7\u00CA\u00CE\u00D0\u00DF\u00FC\u00FE\u00FF");
    QTest::newRow("nul byte") << QByteArray("00") << QString(QChar(0));
    QTest::newRow("empty") << QByteArray() << QString();
}

// Decodes the row's bytes and compares the result with the expected string.
void TestTextCodecs::anselDecodes()
{
    QFETCH(QByteArray, hex);
    QFETCH(QString, expected);
    QCOMPARE(Ansel(hex), expected);
}

// Expected bytes are lowercase hex without separators, matching QByteArray::toHex() with no
// argument.
void TestTextCodecs::anselEncodes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("hex");

    // Composed letters are written as their mark bytes followed by the base letter.
    QTest::newRow("A with circumflex and grave") << QStringLiteral(u"\u1EA6") << QByteArray("e1e341");
    QTest::newRow("U with diaeresis and macron") << QStringLiteral(u"\u01D5") << QByteArray("e5e855");
    // The reader takes those two marks on U, in either order, for diaeresis
    // then macron: the macron, nearest the letter, is kept.
    QTest::newRow("U with macron and diaeresis") << QStringLiteral(u"\u1E7A") << QByteArray("e555");
    QTest::newRow("u, macron, diaeresis") << QStringLiteral(u"u\u0304\u0308") << QByteArray("e575");
    // Circumflex and then hook above is the order NFD gives, and the bytes keep it.
    QTest::newRow("O with circumflex and hook, canonical order") << QStringLiteral(u"\u1ED4") << QByteArray("e3e04f");
    QTest::newRow("O horn keeps its byte") << QStringLiteral(u"\u01A0") << QByteArray("ac");
    // The tone of a letter with horn goes before ANSEL's own letter.
    QTest::newRow("O horn acute") << QStringLiteral(u"\u1EDA") << QByteArray("e2ac");
    // Letters with horn use ANSEL's own horn letters, with the tone byte before them.
    QTest::newRow("Vietnamese names with horn and tone") << QStringLiteral(u"Tr\u01B0\u1EDDng Ph\u01B0\u1EDBc \u1EEA")
        << QByteArray("5472bde1bc6e67205068bde2bc6320e1ad");
    // Decomposed input with horn and tone gives the same bytes as the precomposed letters in the
    // row above.
    QTest::newRow("horn and tone after their letter") << QStringLiteral(u"Tru\u031Bo\u031B\u0300ng u\u0300\u031B")
        << QByteArray("5472bde1bc6e6720e1bd");
    QTest::newRow("horn and dot below") << QStringLiteral(u"\u1EE3\u1EF1") << QByteArray("f2bcf2bd");
    QTest::newRow("a ring") << QStringLiteral(u"\u00E5") << QByteArray("ea61");
    QTest::newRow("AE acute") << QStringLiteral(u"\u01FC") << QByteArray("e2a5");
    QTest::newRow("b line below") << QStringLiteral(u"\u1E07") << QByteArray("f662");
    // Letters ANSEL lacks are not written as others.
    QTest::newRow("DZ digraphs are dropped") << QStringLiteral(u"\u01C4\u01C5\u01C6\u01F1\u01F2\u01F3")
        << QByteArray();
    QTest::newRow("long s and ezh are dropped") << QStringLiteral(u"\u017F\u1E9B\u01B7\u0292\u01EE\u01EF")
        << QByteArray();
    // A spacing accent alone, or before a blank or a digit, is written as its mark byte, which the
    // decoder reads back as the same spacing form.
    QTest::newRow("spacing acute") << QStringLiteral(u"\u00B4") << QByteArray("e2");
    QTest::newRow("spacing acute before a blank") << QStringLiteral(u"\u00B4 x") << QByteArray("e22078");
    QTest::newRow("spacing acute before a digit") << QStringLiteral(u"\u00B41") << QByteArray("e231");
    // ANSEL cannot write a mark alone right before a letter: it goes.
    QTest::newRow("spacing acute before a letter it would join") << QStringLiteral(u"\u00B4a")
        << QByteArray("61");
    QTest::newRow("spacing acute before a letter without a composed form") << QStringLiteral(u"\u00B4X")
        << QByteArray("58");
    // Here the diaeresis goes and the U with macron stays, because the reader would join the
    // diaeresis to it.
    QTest::newRow("spacing diaeresis before a letter it would join with a macron")
        << QStringLiteral(u"\u00A8\u016A") << QByteArray("e555");
    // Thorn is written by its Latin-1 byte, which the decoder never joins to a mark, so the
    // spacing ring can stay.
    QTest::newRow("spacing ring before thorn, which has a Latin-1 byte") << QStringLiteral(u"\u02DA\u00FE")
        << QByteArray("eafe");
    QTest::newRow("spacing acute before O with stroke, which has a Latin-1 byte")
        << QStringLiteral(u"\u00B4\u00D8") << QByteArray("e2d8");
    // These bytes read back as spacing acute then Á, as in the decoder row "two acutes before A".
    QTest::newRow("spacing acute before a mark that joins its letter") << QStringLiteral(u"\u00B4\u00C1")
        << QByteArray("e2e241");
    QTest::newRow("double acute") << QStringLiteral(u"\u02DD") << QByteArray("ee");
    QTest::newRow("modifier circumflex") << QStringLiteral(u"\u02C6") << QByteArray("e3");
    // The mark byte alone is enough here, because the decoder reads a lone hook above back as a
    // no-break space and the hook.
    QTest::newRow("a mark on a no-break space") << QStringLiteral(u"Jos\u00A0\u0309") << QByteArray("4a6f73e0");
    // Before a letter the reader would join the mark to it, so the no-break space and the mark are
    // both dropped.
    QTest::newRow("a mark on a no-break space before a letter")
        << QStringLiteral(u"\u00A0\u0309x") << QByteArray("78");
    // Marks ANSEL lacks are dropped, not written as others.
    QTest::newRow("R with double grave and a inverted breve") << QStringLiteral(u"\u0210\u0203")
        << QByteArray("5261");
    QTest::newRow("D with circumflex below") << QStringLiteral(u"\u1E12") << QByteArray("44");
    // Only H keeps its low line. Before b or h, the decoder reads F6 as a letter with line below,
    // a different mark, so U+0332 is dropped there.
    QTest::newRow("b, d, h and H with low line") << QStringLiteral(u"b\u0332d\u0332h\u0332H\u0332")
        << QByteArray("626468f648");
    // Letters the reader takes apart, letter and mark, are written so.
    QTest::newRow("Romanian letters with comma below")
        << QStringLiteral(u"\u0218tefan /Mure\u0219/ \u021A\u021B") << QByteArray("f753746566616e202f4d757265f7732f20f754f774");
    QTest::newRow("N grave, O stroke acute, H caron, A dot above, O diaeresis macron")
        << QStringLiteral(u"\u01F8\u01FF\u021E\u0226\u022A") << QByteArray("e14ee2b2e948e741e5e84f");
    QTest::newRow("O with diaeresis, tilde and dot above, each with macron")
        << QStringLiteral(u"\u022A\u022D\u0230") << QByteArray("e5e84fe5e46fe5e74f");
    // A character ANSEL cannot write whole is left out, not written as
    // another.
    QTest::newRow("spacing marks of other scripts and overline")
        << QStringLiteral(u"x\u0385 \u037A \u1FBD \u1FC0 \u203E y") << QByteArray("78202020202079");
    QTest::newRow("spacing diaeresis with a combining acute") << QStringLiteral(u"x\u00A8\u0301 y")
        << QByteArray("78e82079");
    QTest::newRow("pound, degree, eszett") << QStringLiteral(u"\u00A3\u00B0\u00DF") << QByteArray("b9c0cf");
    // A mark without a letter is written alone only where the reader reads
    // that byte back as the same text: on a no-break space, one mark that
    // has no spacing character.
    QTest::newRow("combining marks without a letter") << QStringLiteral(u"\u0301\uFE23") << QByteArray();
    QTest::newRow("marks on no-break spaces")
        << QStringLiteral(u"x\u00A0\u0303 y\u00A0\u0309\u0323 z\u00A0\u0301\u0323") << QByteArray("782079e0207af2");
    // A mark written after its letter in the text is moved before it in the bytes.
    QTest::newRow("a mark after its letter goes before it") << QStringLiteral(u"xB\u0301y") << QByteArray("78e24279");
    QTest::newRow("a mark after a letter with a composed form") << QStringLiteral(u"A\u0301") << QByteArray("e241");
    // The marks go in the order the reader needs to compose ễ, circumflex first.
    QTest::newRow("two marks after their letter, as the letter they compose")
        << QStringLiteral(u"e\u0302\u0303") << QByteArray("e3e465");
    // After a letter, the last mark in the text becomes the first byte.
    QTest::newRow("two marks after their letter, the last first") << QStringLiteral(u"e\u0323\u0302")
        << QByteArray("e3f265");
    // A mark after a letter that only ANSEL's own byte writes still goes before that byte.
    QTest::newRow("a mark after an ANSEL letter") << QStringLiteral(u"\u00D8\u0301") << QByteArray("e2a2");
    // A combining mark after a blank has no letter, so it is dropped.
    QTest::newRow("a mark after a blank") << QStringLiteral(u" \u0301") << QByteArray("20");
    // The reader joins one mark to a letter, or two where they make a letter
    // it knows; the marks it would not join are left out.
    QTest::newRow("Vietnamese code page's D stroke, o circumflex and a tilde after it")
        << QStringLiteral(u"\u0110\u00F4\u0303") << QByteArray("a3e3e46f");
    QTest::newRow("e circumflex with a tilde after it") << QStringLiteral(u"Nguy\u00EA\u0303n")
        << QByteArray("4e677579e3e4656e");
    // The reader does not join acute and circumflex on q, so only the acute, nearest the letter,
    // is written.
    QTest::newRow("two marks the reader does not join: the one nearest the letter stays")
        << QStringLiteral(u"q\u0301\u0302") << QByteArray("e271");
    QTest::newRow("grave then circumflex, which the reader would take for circumflex then grave")
        << QStringLiteral(u"a\u0300\u0302") << QByteArray("e161");
    QTest::newRow("the same mark twice") << QStringLiteral(u"a\u0303\u0303") << QByteArray("e461");
    // NFD puts the dot below next to the letter. Of the three marks, the bytes keep circumflex and
    // dot below and drop the tilde.
    QTest::newRow("a third mark on a letter with two") << QStringLiteral(u"\u1EC5\u0323")
        << QByteArray("e3f265");
    // A mark on a digit or on a sign is dropped and the base is kept.
    QTest::newRow("a mark on a digit") << QStringLiteral(u"1\u03012") << QByteArray("3132");
    QTest::newRow("a mark on a sign ANSEL writes") << QStringLiteral(u"\u00A9\u0301") << QByteArray("c3");
    // When the base cannot be written, its mark goes with it; only the blank and x remain.
    QTest::newRow("a mark on a letter ANSEL lacks") << QStringLiteral(u"\u0438\u0306 x") << QByteArray("2078");
    QTest::newRow("a mark on a character beyond U+FFFF") << QStringLiteral(u"\U0001F600\u0301 x")
        << QByteArray("2078");
    QTest::newRow("o with horn and acute, decomposed") << QStringLiteral(u"O\u031B\u0301") << QByteArray("e2ac");
    QTest::newRow("O and a horn after it") << QStringLiteral(u"O\u031B") << QByteArray("ac");
    QTest::newRow("b and macron below, as b with line below") << QStringLiteral(u"b\u0331")
        << QByteArray("f662");
    QTest::newRow("O stroke acute") << QStringLiteral(u"\u01FE") << QByteArray("e2a2");
    // Characters with no ANSEL byte are dropped rather than replaced. A no-break space without a
    // following mark is one of them.
    QTest::newRow("euro is dropped") << QStringLiteral(u"x\u20ACy") << QByteArray("7879");
    QTest::newRow("no-break space is dropped") << QStringLiteral(u"\u00A0") << QByteArray();
    QTest::newRow("guillemet is dropped") << QStringLiteral(u"\u00BB") << QByteArray();
    QTest::newRow("nul is dropped") << QString(QChar(0)) << QByteArray();
    QTest::newRow("character beyond U+FFFF is dropped") << QStringLiteral(u"a\U0001F600b") << QByteArray("6162");
}

// Encodes the text and compares the lowercase hex with the row.
void TestTextCodecs::anselEncodes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, hex);
    QCOMPARE(AnselBytes(text).toHex(), hex);
}

// Every character that is written without loss reads back as itself, a
// letter written by its parts composed again; so does a mark written without
// a letter, after a blank or on a no-break space.
void TestTextCodecs::anselRoundTripsEveryExactCharacter()
{
    // Walks every BMP code unit. Surrogates are skipped because one alone is not a character.
    QStringList failures;
    int nExact = 0;
    for (int u = 1; u <= 0xFFFF; ++u) {
        if (QChar::isSurrogate(uint(u)))
            continue;
        const QString str{ QChar(ushort(u)) };
        QStringList texts{ str };
        if (QChar::isMark(uint(u)))
            texts << QLatin1Char(' ') + str << QChar(0x00A0) + str;
        for (const QString& text : texts) {
            int nInvalid = 0;
            const QByteArray bytes = AnselBytes(text, &nInvalid);
            // Text the encoder could not write whole is skipped here. The tests for lost
            // characters check those cases.
            if (nInvalid)
                continue;
            ++nExact;
            const QString strBack = CCmnAnselCodec::Global()->toUnicode(bytes);
            if (strBack != text)
                failures << CodePoints(text) + QLatin1String(" -> ") + QString::fromLatin1(bytes.toHex(' '));
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    // Guards against a vacuous pass, such as an encoder that marks everything invalid.
    QVERIFY(nExact > 500);
}

// A mark followed by a letter reads and writes back to the same bytes, whether
// it composes or not: every ASCII letter and every letter of ANSEL's own.
void TestTextCodecs::anselRoundTripsEveryMarkAndLetter()
{
    // Byte values of ANSEL's own letters; ASCII capitals and, through the +0x20 step, small
    // letters are added below.
    QList<int> letters{ 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xAC, 0xAD,
                        0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB8, 0xBA, 0xBC, 0xBD, 0xCF };
    for (int by = 'A'; by <= 'Z'; ++by)
        letters << by << by + 0x20;
    // Covers every mark byte from E0 to FB, 28 in all.
    for (int byMark = 0xE0; byMark <= 0xFB; ++byMark) {
        for (int byLetter : qAsConst(letters)) {
            // A blank before the mark and a digit after the letter give the encoder neighbours
            // that take no mark, so only the mark and letter pair is under test.
            QByteArray bytes("x ");
            bytes.append(char(byMark));
            bytes.append(char(byLetter));
            bytes.append("1");
            const QString str = CCmnAnselCodec::Global()->toUnicode(bytes);
            // The exact bytes must come back. For example, E1 4E decodes to U+01F8 and must be
            // written again as E1 4E.
            QCOMPARE(AnselBytes(str).toHex(' '), bytes.toHex(' '));
        }
    }
}

// A mark that no letter follows reads back as written, wherever it stands:
// at the end, before a blank or another character, or beside another mark.
void TestTextCodecs::anselRoundTripsEveryMarkWithoutLetter_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The "before" and "after" bytes surround each mark byte. None of the "after" values starts
    // with a letter.
    QTest::newRow("at the end of a word") << QByteArray("Jos") << QByteArray();
    QTest::newRow("before a blank") << QByteArray("Jos") << QByteArray(" Maria");
    QTest::newRow("before two blanks") << QByteArray("caf") << QByteArray("  x");
    QTest::newRow("alone") << QByteArray() << QByteArray();
    QTest::newRow("after a blank") << QByteArray("x ") << QByteArray(" y");
    QTest::newRow("before a digit") << QByteArray("1") << QByteArray("2");
    QTest::newRow("before a comma") << QByteArray("x") << QByteArray(", y");
    QTest::newRow("before a mark alone") << QByteArray("x") << QByteArray("\xE2 y");
    // The literal is split so the compiler does not read "a" as part of the hex escape \xEA; C++
    // hex escapes take every hex digit that follows.
    QTest::newRow("before a mark on its letter") << QByteArray("x") << QByteArray("\xEA" "a");
}

void TestTextCodecs::anselRoundTripsEveryMarkWithoutLetter()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    // Each of the 28 mark bytes is tried in the row's context, and the round trip must give the
    // same bytes.
    for (int byMark = 0xE0; byMark <= 0xFB; ++byMark) {
        const QByteArray bytes = before + char(byMark) + after;
        const QString str = CCmnAnselCodec::Global()->toUnicode(bytes);
        QCOMPARE(AnselBytes(str).toHex(' '), bytes.toHex(' '));
    }
}

// A mark read without its letter, written right before a letter, reads back
// as written or is left out and counted: never does it join the letter or
// gain a blank.
void TestTextCodecs::anselMarkAloneBeforeALetterReadsBackOrIsCounted()
{
    // Covers 'A' to 'z', which includes six punctuation characters; isLetter drops them.
    QList<QChar> letters;
    for (int by = 'A'; by <= 'z'; ++by)
        if (QChar::isLetter(uint(by)))
            letters << QLatin1Char(char(by));
    // Each high byte is added twice: as ANSEL decodes it and as its Latin-1 code point.
    // Non-letters are filtered out in the loop below.
    for (int by = 0xA0; by <= 0xFF; ++by) {
        // Only the first character is kept. A lone mark byte decodes to a spacing mark or a
        // no-break space, which the letter test below skips.
        letters << CCmnAnselCodec::Global()->toUnicode(QByteArray(1, char(by))).at(0);
        letters << QChar(ushort(by));
    }
    QStringList failures;
    for (int byMark = 0xE0; byMark <= 0xFB; ++byMark) {
        const QString strMark = CCmnAnselCodec::Global()->toUnicode(QByteArray(1, char(byMark)));
        for (QChar chLetter : qAsConst(letters)) {
            int nLetterLost = 0;
            // Letters the encoder cannot write alone are skipped, since they would be lost in any
            // context.
            AnselBytes(QString(chLetter), &nLetterLost);
            if (!chLetter.isLetter() || nLetterLost)
                continue;
            // The text is x, the decoded mark, the letter and a digit. The mark's text comes from
            // a byte with no letter after it, so it must not join this letter.
            const QString str = QLatin1String("x") + strMark + chLetter + QLatin1String("1");
            int nInvalid = 0;
            const QString strBack = CCmnAnselCodec::Global()->toUnicode(AnselBytes(str, &nInvalid));
            // If anything was lost, only the mark may have gone and the letter must remain.
            const QString strExpected = nInvalid ? QLatin1String("x") + chLetter + QLatin1String("1") : str;
            // The count must equal the mark's length. For example, F2 decodes to a no-break space
            // and U+0323, so dropping it counts 2.
            if (strBack != strExpected || (nInvalid && nInvalid != strMark.length()))
                failures << QStringLiteral("%1 before U+%2: %3 lost, read back as %4")
                                .arg(byMark, 2, 16).arg(chLetter.unicode(), 4, 16, QLatin1Char('0')).arg(nInvalid)
                                .arg(strBack);
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
}

// A letter with marks after it, decomposed or in part precomposed, reads
// back as itself, or as itself without the fewest marks that any ANSEL
// letter, with the marks the reader joins to it, can leave out, each of them
// counted; a character that takes no mark loses them all, and one that ANSEL
// lacks goes with them. Never does a mark read back elsewhere, as another
// mark or in another order.
void TestTextCodecs::anselLetterWithMarksReadsBackOrIsCounted()
{
    // ANSEL's marks, as a letter they stand before reads them, and marks
    // that ANSEL lacks.
    QString strMarks;
    // Decoding each mark byte before x and taking NFD index 1 gives its combining mark; for
    // example, E2 78 yields x and U+0301.
    for (int by = 0xE0; by <= 0xFB; ++by)
        strMarks += Ansel(QByteArray::number(by, 16) + "78").normalized(QString::NormalizationForm_D).at(1);
    // One mark is appended for each byte from E0 to FB, giving 28.
    QCOMPARE(strMarks.size(), 28);
    strMarks += QStringLiteral(u"\u031B\u0331\u0340\u0361\u030F\u0311\u032D");

    // Every letter and mark ANSEL's reader can make of one of its letters
    // and the marks it joins to it, decomposed: what the writer may keep of
    // a letter with marks. Bytes that ANSEL leaves without a meaning, read
    // as Latin-1, are not written.
    QSet<QString> setReadable;
    // Keeps bytes that decode to one letter. Above 0x7F the letter must differ from the byte's own
    // Latin-1 code point, so pass-through bytes are excluded, along with the mark range. For
    // example, A1 gives U+0141 and stays, while C7 gives U+00C7 and goes.
    QList<uchar> letterBytes;
    for (int by = 0x41; by <= 0xFF; ++by) {
        const QString str = CCmnAnselCodec::Global()->toUnicode(QByteArray(1, char(by)));
        if (str.size() == 1 && str.at(0).isLetter() && (by < 0x80 || str.at(0).unicode() != by)
            && (by < 0xE0 || by > 0xFB))
            letterBytes << uchar(by);
    }
    // DF stands for "no mark". The pair covers no mark (DF, DF), one mark (DF, mark) and two marks
    // in either order, with the same mark twice included.
    for (const uchar byLetter : qAsConst(letterBytes)) {
        for (int by1 = 0xDF; by1 <= 0xFB; ++by1) {
            for (int by2 = by1 == 0xDF ? 0xDF : 0xE0; by2 <= 0xFB; ++by2) {
                QByteArray bytes;
                for (int by : { by1, by2 })
                    if (by >= 0xE0)
                        bytes += char(by);
                bytes += char(byLetter);
                // NFD makes set lookups independent of how the decoder composed the letter.
                setReadable.insert(Decomposed(CCmnAnselCodec::Global()->toUnicode(bytes)));
            }
        }
    }

    // Every Latin letter, and characters that take no mark: ANSEL writes
    // these, but not these.
    QString strLetters;
    // Collects the Latin letters of U+0041 to U+024F and U+1E00 to U+1EFF.
    for (const auto& range : { std::make_pair(0x0041, 0x024F), std::make_pair(0x1E00, 0x1EFF) })
        for (int u = range.first; u <= range.second; ++u)
            if (QChar::isLetter(uint(u)))
                strLetters += QChar(ushort(u));
    // Adds ANSEL letters that fall outside those ranges, so every letter the codec has is tried.
    for (int by = 0xA1; by <= 0xCF; ++by) {
        const QString strLetter = Ansel(QByteArray::number(by, 16));
        if (strLetter.at(0).isLetter() && !strLetters.contains(strLetter))
            strLetters += strLetter;
    }
    const QString strOthers = QStringLiteral(u"1.\u00A9\u00B7");
    const QString strUnwritten = QStringLiteral(u"\u0438\u03B1\u4E2D\u00D0");

    QStringList failures;
    int nCases = 0;
    int nFailures = 0;
    // The text is wrapped in x and y so that a dropped or misplaced mark shows up next to a
    // neighbour.
    const auto check = [&](const QString& strBase, const QString& strOn) {
        ++nCases;
        const QString str = QLatin1String("x") + strBase + strOn + QLatin1String("y");
        int nLost = 0;
        const QString strBack = Decomposed(CCmnAnselCodec::Global()->toUnicode(AnselBytes(str, &nLost)));

        // What is best kept of the letter: its base with the most marks
        // that read back as they stand, or, for a character no ANSEL letter
        // makes, the character alone if ANSEL writes it.
        const QString strD = Decomposed(strBase + strOn);
        // Counts the marks after the first character of the NFD form, which is taken as the base.
        const int nMarks = strD.size() - 1;
        QStringList asBest;
        int nBest = -1;
        // Tries every subset of marks in their order. For two marks, subset 0 keeps none, 1 the
        // first, 2 the second and 3 both. The readable subsets with the most marks are kept; ties
        // stay together in asBest.
        for (int nSubset = 0; nSubset < 1 << nMarks; ++nSubset) {
            QString strKept = strD.left(1);
            for (int k = 0; k < nMarks; ++k)
                if (nSubset & (1 << k))
                    strKept += strD.at(1 + k);
            if (!setReadable.contains(strKept) || strKept.size() - 1 < nBest)
                continue;
            if (strKept.size() - 1 > nBest)
                asBest.clear();
            nBest = strKept.size() - 1;
            asBest << strKept;
        }
        // When nothing is readable, the base carries no mark ANSEL can keep. It is then expected
        // alone if it is written and reads back, or not at all.
        if (asBest.isEmpty()) {
            int nBaseLost = 0;
            const QByteArray bytes = AnselBytes(strBase.left(1), &nBaseLost);
            const bool bWritten = !nBaseLost && CCmnAnselCodec::Global()->toUnicode(bytes) == strBase.left(1);
            asBest << (bWritten ? strD.left(1) : QString());
            nBest = bWritten ? 0 : -1;
        }
        // A character lost whole counts once, however many marks it holds.
        const int nExpectedLost = nBest < 0 ? strBase.size() + strOn.size() : nMarks - nBest;
        // Any of the equally good results passes, as long as the lost count also matches.
        for (const QString& strKept : qAsConst(asBest))
            if (strBack == QLatin1String("x") + strKept + QLatin1String("y") && nLost == nExpectedLost)
                return;
        // Every failure is counted, but only the first 20 messages are kept.
        if (++nFailures <= 20)
            failures << QStringLiteral("%1: %2 lost, read back as %3").arg(CodePoints(str)).arg(nLost).arg(strBack);
    };
    // Each letter alone and with one mark; each letter without marks of its
    // own, and each character that takes none, with two in either order; a
    // few with three.
    for (const QChar chLetter : qAsConst(strLetters)) {
        check(chLetter, QString());
        // Letters whose NFD already holds marks get single marks only, which keeps the number of
        // cases down.
        const bool bOwnMarks = Decomposed(QString(chLetter)).size() > 1;
        for (const QChar chMark1 : qAsConst(strMarks)) {
            check(chLetter, chMark1);
            if (bOwnMarks)
                continue;
            for (const QChar chMark2 : qAsConst(strMarks))
                check(chLetter, QString(chMark1) + chMark2);
        }
    }
    // Characters that take no mark, and characters ANSEL lacks, get every ordered pair of marks.
    for (const QChar chBase : strOthers + strUnwritten) {
        for (const QChar chMark1 : qAsConst(strMarks))
            for (const QChar chMark2 : qAsConst(strMarks))
                check(chBase, QString(chMark1) + chMark2);
    }
    // A few letters get a third mark drawn from a short list.
    for (const QChar chLetter : QStringLiteral(u"aEou\u00F8\u01A1\u1EA0"))
        for (const QChar chMark1 : qAsConst(strMarks))
            for (const QChar chMark2 : qAsConst(strMarks))
                for (const QChar chMark3 : QStringLiteral(u"\u0300\u0302\u0303\u0323\u031B"))
                    check(chLetter, QString(chMark1) + chMark2 + chMark3);
    QVERIFY2(!nFailures, qPrintable(QStringLiteral("%1 of %2 cases, among them: ").arg(nFailures).arg(nCases)
                                    + failures.join(QLatin1String("; "))));
}

void TestTextCodecs::anselDecoderDoesNotCarryMarksAcrossCalls()
{
    // makeDecoder hands ownership to the caller, so the scoped pointer deletes the decoder.
    QScopedPointer<QTextDecoder> pDecoder(CCmnAnselCodec::Global()->makeDecoder());
    // A mark at the end of a chunk comes out as its spacing form at once. The A in the next call
    // therefore stays plain instead of becoming Á.
    QCOMPARE(pDecoder->toUnicode("x\xE2", 2), QStringLiteral(u"x\u00B4"));
    QCOMPARE(pDecoder->toUnicode("A", 1), QStringLiteral("A"));
}

// However many marks ANSEL lacks stand on a letter, and wherever, those it
// writes stay on it, and exactly the others are counted.
void TestTextCodecs::anselKeepsEveryMarkItWrites_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<int>("lost");

    // Nine U+0338 overlays, a mark that is lost and counted each time it appears.
    const QString strOverlays = QString(QChar(0x0338)).repeated(9);
    // The overlay between letter and acute is lost, counted as 1, and the acute still reaches the
    // letter.
    QTest::newRow("an acute after one overlay") << QStringLiteral(u"x a\u0338\u0301 y") << QByteArray("7820e2612079")
        << 1;
    QTest::newRow("an acute after nine overlays") << QStringLiteral(u"x a") + strOverlays + QStringLiteral(u"\u0301 y")
        << QByteArray("7820e2612079") << 9;
    QTest::newRow("a diaeresis after twelve vertical lines")
        << QStringLiteral(u"e") + QString(QChar(0x20D2)).repeated(12) + QStringLiteral(u"\u0308") << QByteArray("e865")
        << 12;
    // The expected bytes are taken from encoding U+01D8 itself. The 18 overlays are lost and the
    // two real marks stay.
    QTest::newRow("diaeresis and acute of u, overlays before and between them")
        << QStringLiteral(u"u") + strOverlays + QStringLiteral(u"\u0308") + strOverlays + QStringLiteral(u"\u0301")
        << AnselBytes(QStringLiteral(u"\u01D8")).toHex() << 18;
    QTest::newRow("horn and acute of o after overlays")
        << QStringLiteral(u"o") + strOverlays + QStringLiteral(u"\u031B\u0301") << QByteArray("e2bc") << 9;
    // The spacing acute and its overlay are lost together before y, counting 2.
    QTest::newRow("a spacing acute with an overlay, before a letter") << QStringLiteral(u"x\u00B4\u0338y")
        << QByteArray("7879") << 2;
    // Of one mark thrice the first and last stay, with an overlay among the
    // marks or without: the overlay changes nothing but the count.
    QTest::newRow("acute thrice between circumflex and tilde") << QStringLiteral(u"e\u0301\u0302\u0301\u0303\u0301")
        << QByteArray("e3e465") << 3;
    QTest::newRow("acute thrice between circumflex and tilde, after an overlay")
        << QStringLiteral(u"e\u0338\u0301\u0302\u0301\u0303\u0301") << QByteArray("e3e465") << 4;
    // One acute is kept and the other 39 are counted as lost.
    QTest::newRow("forty acutes") << QStringLiteral(u"a") + QString(QChar(0x0301)).repeated(40) << QByteArray("e261")
        << 39;
}

// Compares both the bytes and the number of characters reported lost.
void TestTextCodecs::anselKeepsEveryMarkItWrites()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, hex);
    QFETCH(int, lost);
    int nLost = 0;
    QCOMPARE(AnselBytes(text, &nLost).toHex(), hex);
    QCOMPARE(nLost, lost);
}

void TestTextCodecs::lostCharactersAreCounted_data()
{
    // The flag picks the ANSEL codec or the ASCII codec.
    QTest::addColumn<bool>("ansel");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("invalid");

    QTest::newRow("ANSEL plain text") << true << QStringLiteral(u"M\u00FCller, \u00C5se") << 0;
    // Spacing marks ANSEL writes by their mark byte are not losses.
    QTest::newRow("ANSEL spacing marks are not losses") << true << QStringLiteral(u"\u00B4\u02DD\u2017") << 0;
    QTest::newRow("ANSEL spacing marks of other scripts and overline") << true
        << QStringLiteral(u"\u0385\u037A\u1FBD\u1FC0\u203E") << 5;
    QTest::newRow("ANSEL spacing diaeresis with a combining acute") << true << QStringLiteral(u"\u00A8\u0301") << 1;
    QTest::newRow("ANSEL letters it lacks") << true << QStringLiteral(u"\u017F\u01F3\u01EE") << 3;
    QTest::newRow("ANSEL marks it lacks") << true << QStringLiteral(u"\u0200\u1E13b\u0332\u1E7B") << 4;
    // The spacing acute before B would join it, so it is dropped and counted once.
    QTest::newRow("ANSEL spacing accent before a letter") << true << QStringLiteral(u"O\u00B4Brien") << 1;
    QTest::newRow("ANSEL mark on a no-break space before a letter") << true << QStringLiteral(u"\u00A0\u0309x")
        << 2;
    QTest::newRow("ANSEL marks without a letter") << true
        << QStringLiteral(u"\u0301 \u0301 \u00A0\u0303 \u00A0\u0309\u0323") << 5;
    QTest::newRow("ANSEL spacing ring before thorn") << true << QStringLiteral(u"\u02DA\u00FE") << 0;
    // The euro sign and the no-break space, which has no mark after it, are each lost.
    QTest::newRow("ANSEL euro and no-break space") << true << QStringLiteral(u"\u20AC\u00A0x") << 2;
    QTest::newRow("ANSEL letters with horn and tone") << true << QStringLiteral(u"\u1EDA\u01B0\u0300") << 0;
    // A surrogate pair is counted as one lost character, not two.
    QTest::newRow("ANSEL surrogate pair is one character") << true << QStringLiteral(u"\U0001F600") << 1;
    QTest::newRow("ANSEL two marks the reader would not join") << true << QStringLiteral(u"q\u0301\u0302")
        << 1;
    QTest::newRow("ANSEL marks on a digit") << true << QStringLiteral(u"1\u0301\u03022") << 2;
    QTest::newRow("ANSEL letter it lacks with its mark") << true << QStringLiteral(u"\u0438\u0306") << 2;
    QTest::newRow("ANSEL surrogate pair with a mark") << true << QStringLiteral(u"\U0001F600\u0301") << 2;
    // The ASCII codec writes Latin-1 letters without loss.
    QTest::newRow("ASCII Latin-1 letters") << false << QStringLiteral(u"\u00E9\u00FF") << 0;
    QTest::newRow("ASCII euro and Greek") << false << QStringLiteral(u"\u20AC\u03B1x") << 2;
    QTest::newRow("ASCII surrogate pair is one character") << false << QStringLiteral(u"\U0001F600") << 1;
}

void TestTextCodecs::lostCharactersAreCounted()
{
    QFETCH(bool, ansel);
    QFETCH(QString, text);
    QFETCH(int, invalid);
    // The cast gives both arms of the conditional a common pointer type; two different derived
    // pointer types have none.
    QTextCodec* pCodec = ansel ? static_cast<QTextCodec*>(CCmnAnselCodec::Global()) : CCmnAsciiCodec::Global();
    QTextCodec::ConverterState state;
    // The bytes are ignored; only the count in the state is checked.
    pCodec->fromUnicode(text.constData(), text.size(), &state);
    QCOMPARE(state.invalidChars, invalid);

    // The encoder path must agree with the codec path: hasFailure is true exactly when the
    // expected count is above zero.
    QScopedPointer<QTextEncoder> pEncoder(pCodec->makeEncoder());
    pEncoder->fromUnicode(text);
    QCOMPARE(pEncoder->hasFailure(), invalid > 0);
}

// Decoding maps each byte to the code point of the same value, 0x80 included. Encoding writes '?'
// for a character it lacks, unlike ANSEL, which drops it.
void TestTextCodecs::asciiIsLatin1()
{
    QTextCodec* pAscii = CCmnAsciiCodec::Global();
    QCOMPARE(pAscii->toUnicode(QByteArray("a\xE9\x80", 3)), QStringLiteral(u"a\u00E9\u0080"));
    QCOMPARE(pAscii->fromUnicode(QStringLiteral(u"\u00E9\u20AC")), QByteArray("\xE9?"));
    QCOMPARE(pAscii->toUnicode(QByteArray()), QString());
}

// QTEST_GUILESS_MAIN runs the tests with a QCoreApplication. The moc include is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestTextCodecs)
#include "tst_textcodecs.moc"
