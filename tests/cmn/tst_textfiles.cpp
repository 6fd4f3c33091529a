/*
 * Tests the common text-file layer. CCmnTextEncoding is checked as it parses and prints its stored
 * "codec,line ending,flag" form, guesses codec, mark and line ending from raw bytes, and describes
 * itself. CCmnTextFileReader is checked as it splits a string or device bytes into lines,
 * including at read-block boundaries. CmnWriteTextFile, CmnAppendTextFile and CmnReadTextFileLines
 * are checked as they write, append and read back whole files. Each X_data slot fills a table
 * whose rows X fetches by column name. Disk tests work inside a QTemporaryDir, which is deleted
 * with its contents when it goes out of scope.
 */
#include "cmn/text/CmnTextEncoding.h"
#include "cmn/text/CmnTextFileReader.h"
#include "cmn/text/CmnTextFileWriter.h"
#include "cmn/support/FileSizeLimit.h"

#include <QtTest>
#include <QBuffer>
#include <QTextCodec>

namespace {

// Returns a recognisable marker instead of empty bytes when the file cannot be opened, so a
// missing file never compares equal to an expected empty file.
QByteArray ReadAll(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// QVERIFY and QCOMPARE here only return from this helper on failure. The test is marked failed,
// but the caller carries on.
void WriteAll(QString const& strPath, QByteArray const& bytes)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

// Reads bytes from an in-memory QBuffer with the codec, line ending and mark flag given
// explicitly, so no detection is involved. Open returns an empty string on success and a message
// otherwise.
QStringList ReadDevice(QByteArray const& bytes, QString const& strCodec, QString const& strLineEnding, bool bBOM)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    CCmnTextEncoding encoding;
    encoding.m_strCodecName = strCodec;
    encoding.m_strLineEndingName = strLineEnding;
    encoding.m_bWriteBOM = bBOM;
    CCmnTextFileReader reader;
    QStringList asLines;
    // A failed open yields a one-entry sentinel list, which no expected row matches.
    if (!reader.Open(encoding, &buffer).isEmpty())
        return QStringList{ QStringLiteral("<open failed>") };
    while (reader.HasMore())
        asLines.append(reader.ReadLine());
    return asLines;
}

// Splits a string that is already decoded, so only the line-ending rules are exercised.
QStringList ReadText(QString const& strText, ECmnLineEnding eLineEnding)
{
    CCmnTextFileReader reader;
    reader.OpenText(eLineEnding, strText, nullptr);
    QStringList asLines;
    while (reader.HasMore())
        asLines.append(reader.ReadLine());
    return asLines;
}

} // namespace

// Slots fall into four groups: the encoding value type, reading, writing, and the comment and
// continuation filters for configuration text.
class TestTextFiles : public QObject
{
    Q_OBJECT

private slots:
    void storedForm_data();
    void storedForm();
    void detect_data();
    void detect();
    void description_data();
    void description();
    void names();

    void splitLines_data();
    void splitLines();
    void readsEveryEncodingAndLineEnding_data();
    void readsEveryEncodingAndLineEnding();
    void splitAtBlockBoundary_data();
    void splitAtBlockBoundary();
    void readMissingFile();
    void unknownCodecOnReading();

    void writeEncodings_data();
    void writeEncodings();
    void writeSplitsTextAtLineFeeds();
    void unknownCodecLeavesOldFile();
    void failedWriteLeavesOldFile();
    void writeToMissingFolderFails();
    void appendAddsNoSecondMark();
    void writeThenReadBack_data();
    void writeThenReadBack();

    void configurationFilters();
};

// FromString accepts exactly three comma-separated fields and leaves the encoding at its defaults
// when the count is wrong. The flag becomes 1 for any non-zero number and 0 for anything else.
void TestTextFiles::storedForm_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("stored");

    QTest::newRow("three fields") << "UTF-8,CRLF,1" << true << "UTF-8,CRLF,1";
    QTest::newRow("two fields fail") << "UTF-8,CRLF" << false << "LOCALE,LOCALE,1";
    QTest::newRow("four fields fail") << "UTF-8,CRLF,1,x" << false << "LOCALE,LOCALE,1";
    // Empty codec and line-ending fields are kept as empty strings. An empty flag is not a number,
    // so it stores 0.
    QTest::newRow("two commas alone") << ",," << true << ",,0";
    QTest::newRow("flag not a number") << "UTF-8,LF,yes" << true << "UTF-8,LF,0";
    // The flag 7 is normalised to 1 on output.
    QTest::newRow("flag other number") << "UTF-16,CR,7" << true << "UTF-16,CR,1";
}

void TestTextFiles::storedForm()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QString, stored);
    CCmnTextEncoding encoding;
    // Checks the defaults first, so the failure rows prove that a rejected string changes nothing.
    QCOMPARE(encoding.ToString(), QStringLiteral("LOCALE,LOCALE,1"));
    QCOMPARE(encoding.FromString(text), ok);
    QCOMPARE(encoding.ToString(), stored);
}

// A byte-order mark decides codec and mark. Line endings are counted: lone CRs, lone LFs and CR LF
// pairs each vote, and a tie leaves "LOCALE".
void TestTextFiles::detect_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<QString>("lineEnding");

    QTest::newRow("empty") << QByteArray() << "LOCALE" << false << "LOCALE";
    // After the two-byte little-endian mark, "a\0\n\0" holds one LF as a 16-bit unit. The mark is
    // reported as "UTF-16", not "UTF-16LE".
    QTest::newRow("UTF-16LE mark") << QByteArray("\xFF\xFE" "a\0\n\0", 6) << "UTF-16" << true << "LF";
    QTest::newRow("UTF-16BE mark") << QByteArray("\xFE\xFF\0a\0\r\0b", 8) << "UTF-16BE" << true << "CR";
    // The mark alone does not settle the line ending: with no line breaks it stays LOCALE.
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF" "a") << "UTF-8" << true << "LOCALE";
    // A single byte is too short to be a mark, so nothing is detected.
    QTest::newRow("one byte of a mark") << QByteArray("\xFF") << "LOCALE" << false << "LOCALE";
    // Three CR LF pairs against one lone LF gives 3 to 1 for CRLF.
    QTest::newRow("three pairs, one lone LF") << QByteArray("a\r\nb\r\nc\r\nd\ne") << "LOCALE" << false << "CRLF";
    // Two pairs against two lone LFs is a tie, so the default is kept.
    QTest::newRow("two pairs, two lone LFs tie") << QByteArray("a\r\nb\r\nc\nd\n") << "LOCALE" << false << "LOCALE";
    // A CR that is the very last byte is not counted.
    QTest::newRow("only a final CR") << QByteArray("abc\r") << "LOCALE" << false << "LOCALE";
    // Two lone CRs outvote the single CR LF pair.
    QTest::newRow("lone CRs win") << QByteArray("a\rb\rc\r\nd") << "LOCALE" << false << "CR";
}

void TestTextFiles::detect()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(bool, bom);
    QFETCH(QString, lineEnding);
    CCmnTextEncoding encoding;
    encoding.Detect(bytes);
    QCOMPARE(encoding.m_strCodecName, codec);
    QCOMPARE(encoding.m_bWriteBOM, bom);
    QCOMPARE(encoding.m_strLineEndingName, lineEnding);
}

// Description prints the codec display name and the line ending, upper-cased. "(with BOM)" appears
// only for UTF-8 here, even though the ISO-8859-1 row has its flag set. SYSTEM and LOCALE line
// endings both print as LF.
void TestTextFiles::description_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("description");

    QTest::newRow("UTF-8 with mark") << "UTF-8,CRLF,1" << "Charset: UTF-8 (with BOM), line endings: CR+LF";
    QTest::newRow("UTF-8 without mark") << "UTF-8,cr,0" << "Charset: UTF-8, line endings: CR";
    QTest::newRow("no mark for other codecs") << "ISO-8859-1,SYSTEM,1" << "Charset: ISO-8859-1, line endings: LF";
    // The expected text is built from the running system's locale codec, so the row holds on any
    // machine.
    QTest::newRow("locale") << "LOCALE,LOCALE,1"
                            << QStringLiteral("Charset: %1, line endings: LF")
                                   .arg(QString::fromLatin1(QTextCodec::codecForLocale()->name()));
}

void TestTextFiles::description()
{
    QFETCH(QString, stored);
    QFETCH(QString, description);
    CCmnTextEncoding encoding;
    QVERIFY(encoding.FromString(stored));
    QCOMPARE(encoding.Description(), description);
}

void TestTextFiles::names()
{
    // Line-ending names match regardless of case. Empty, LOCALE, SYSTEM and unknown names all fall
    // back to LF.
    QCOMPARE(CmnLineEndingFromName(QStringLiteral("crlf")), ECmnLineEnding_CRLF);
    QCOMPARE(CmnLineEndingFromName(QStringLiteral("Cr")), ECmnLineEnding_CR);
    QCOMPARE(CmnLineEndingFromName(QStringLiteral("LOCALE")), ECmnLineEnding_LF);
    QCOMPARE(CmnLineEndingFromName(QString()), ECmnLineEnding_LF);
    QCOMPARE(CmnLineEndingFromName(QStringLiteral("SYSTEM")), ECmnLineEnding_LF);

    // "UTF-16" resolves to the little-endian codec, and an unknown name gives a null codec.
    QCOMPARE(CmnTextCodecForName(QStringLiteral("UTF-16")), QTextCodec::codecForName("UTF-16LE"));
    QVERIFY(!CmnTextCodecForName(QStringLiteral("utf-16x")));
    QCOMPARE(CmnCodecDisplayName(QStringLiteral("UTF-16")), QStringLiteral("UTF-16LE"));
    QCOMPARE(CmnCodecDisplayName(QStringLiteral("LOCALE")), QString::fromLatin1(QTextCodec::codecForLocale()->name()));
    QCOMPARE(CmnCodecDisplayName(QStringLiteral("macintosh")), QStringLiteral("macintosh"));
    // The old extension is replaced and the suffix goes before the new one: "/d/f.ged" with "txt"
    // and "-S" gives "/d/f-S.txt".
    QCOMPARE(CmnSiblingFileName(QStringLiteral("/d/f.ged"), QStringLiteral("txt"), QStringLiteral("-S")),
             QStringLiteral("/d/f-S.txt"));
}

// In each mode only its own terminator splits lines. The other control characters stay in the
// text, except that in CRLF mode a CR not followed by LF is dropped. A final terminator adds no
// empty line, and empty text gives no lines.
void TestTextFiles::splitLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF read as LF keeps the CR") << "a\r\nb" << int(ECmnLineEnding_LF) << QStringList{ "a\r", "b" };
    QTest::newRow("CR LF read as CR") << "a\r\nb" << int(ECmnLineEnding_CR) << QStringList{ "a", "\nb" };
    // The lone CR between a and b is removed, and the trailing CR LF ends the only line: "ab".
    QTest::newRow("lone CR dropped in CR LF mode") << "a\rb\r\n" << int(ECmnLineEnding_CRLF) << QStringList{ "ab" };
    QTest::newRow("lone LF kept in CR LF mode") << "a\nb" << int(ECmnLineEnding_CRLF) << QStringList{ "a\nb" };
    QTest::newRow("empty line in the middle") << "a\n\nb" << int(ECmnLineEnding_LF) << QStringList{ "a", "", "b" };
    QTest::newRow("final line ending adds no line") << "a\n" << int(ECmnLineEnding_LF) << QStringList{ "a" };
    QTest::newRow("no line ending") << "a" << int(ECmnLineEnding_LF) << QStringList{ "a" };
    QTest::newRow("empty text") << "" << int(ECmnLineEnding_LF) << QStringList();
    // The first CR is dropped as lone, and the second pairs with the LF, giving "a" and "b".
    QTest::newRow("two CRs before LF") << "a\r\r\nb" << int(ECmnLineEnding_CRLF) << QStringList{ "a", "b" };
}

void TestTextFiles::splitLines()
{
    QFETCH(QString, text);
    QFETCH(int, lineEnding);
    QFETCH(QStringList, lines);
    QCOMPARE(ReadText(text, ECmnLineEnding(lineEnding)), lines);
}

// Three line endings by four encodings gives twelve rows. UTF-16 is tested only with a mark, since
// the reader is not told the codec.
void TestTextFiles::readsEveryEncodingAndLineEnding_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QByteArray>("bom");
    QTest::addColumn<QString>("lineEnding");

    const QList<QPair<const char*, QString>> endings{ { "LF", "\n" }, { "CRLF", "\r\n" }, { "CR", "\r" } };
    for (auto const& ending : endings) {
        QTest::addRow("UTF-8 with mark, %s", ending.first) << QByteArray("UTF-8") << QByteArray("\xEF\xBB\xBF") << ending.second;
        QTest::addRow("UTF-8 without mark, %s", ending.first) << QByteArray("UTF-8") << QByteArray() << ending.second;
        QTest::addRow("UTF-16LE with mark, %s", ending.first) << QByteArray("UTF-16LE") << QByteArray("\xFF\xFE") << ending.second;
        QTest::addRow("UTF-16BE with mark, %s", ending.first) << QByteArray("UTF-16BE") << QByteArray("\xFE\xFF") << ending.second;
    }
}

void TestTextFiles::readsEveryEncodingAndLineEnding()
{
    QFETCH(QByteArray, codec);
    QFETCH(QByteArray, bom);
    QFETCH(QString, lineEnding);

    // The lines hold accented Latin letters, an empty line and a character outside the Basic
    // Multilingual Plane. That character becomes four bytes in UTF-8 and a surrogate pair in
    // UTF-16.
    const QStringList asLines{ QStringLiteral(u"\u00C5sa Lindstr\u00F6m"), QString(), QStringLiteral(u"Zo\u00EB \u65E5\u672C \U0001F333"),
                               QStringLiteral("last") };
    QTextCodec* pCodec = QTextCodec::codecForName(codec);
    // IgnoreHeader stops fromUnicode from emitting a mark of its own, so the only mark is the one
    // the row supplies.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    // A trailing line ending is added to show that it produces no extra empty line on reading.
    const QString strText = asLines.join(lineEnding) + lineEnding;
    const QByteArray bytes = bom + pCodec->fromUnicode(strText.constData(), strText.size(), &state);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("lines.txt"));
    WriteAll(strPath, bytes);
    bool bOpened = false;
    // CmnReadTextFileLines gets only the path, so the codec, mark and line ending must all be
    // detected from the bytes.
    QCOMPARE(CmnReadTextFileLines(strPath, &bOpened), asLines);
    QVERIFY(bOpened);
}

// Each row puts a multi-byte unit across byte offset 10000, where the comment below places the
// first block's end. The reader must carry the partial unit into the next block.
void TestTextFiles::splitAtBlockBoundary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("lineEnding");
    QTest::addColumn<QStringList>("lines");

    const QByteArray filler(9999, 'x');
    const QString strFiller(9999, QLatin1Char('x'));
    // 9999 fillers leave the first of the character's three bytes in the first block.
    QTest::newRow("UTF-8 character split")
        << filler + QByteArray("\xE6\x97\xA5\n") << "UTF-8" << "LF" << QStringList{ strFiller + QStringLiteral(u"\u65E5") };
    // The CR is byte 9999 and the LF is byte 10000, yet CRLF mode still sees one pair.
    QTest::newRow("CR LF split")
        << filler + QByteArray("\r\nnext") << "UTF-8" << "CRLF" << QStringList{ strFiller, QStringLiteral("next") };
    // In CR mode the CR ends the line at the block's end, and the LF in the next block stays as
    // the first character of the next line.
    QTest::newRow("CR then LF in the next block, CR mode")
        << filler + QByteArray("\r\nnext") << "UTF-8" << "CR" << QStringList{ strFiller, QStringLiteral("\nnext") };

    // 9998 fillers split the four-byte character two and two.
    QTest::newRow("UTF-8 four-byte character split in the middle")
        << QByteArray(9998, 'x') + QByteArray("\xF0\x9F\x8C\xB3") << "UTF-8" << "LF"
        << QStringList{ QString(9998, QLatin1Char('x')) + QStringLiteral(u"\U0001F333") };

    // The first block ends between the two halves of the surrogate pair.
    QByteArray utf16;
    // 4999 two-byte units fill bytes 0 to 9997, so the high surrogate fills bytes 9998 and 9999
    // and the low one starts the next block.
    for (int i = 0; i < 4999; ++i)
        utf16.append("x\0", 2);
    utf16.append(QByteArray("\x3C\xD8\x33\xDF\n\0", 6)); // U+1F333 then LF
    QTest::newRow("UTF-16 surrogate pair split")
        << utf16 << "UTF-16LE" << "LF" << QStringList{ QString(4999, QLatin1Char('x')) + QStringLiteral(u"\U0001F333") };
}

void TestTextFiles::splitAtBlockBoundary()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, codec);
    QFETCH(QString, lineEnding);
    QFETCH(QStringList, lines);
    QCOMPARE(ReadDevice(bytes, codec, lineEnding, false), lines);
}

// The out flag tells a missing file (false) from an empty one (true), since both return no lines.
// It starts true so the first check proves the function clears it.
void TestTextFiles::readMissingFile()
{
    QTemporaryDir dir;
    bool bOpened = true;
    QVERIFY(CmnReadTextFileLines(dir.filePath(QStringLiteral("none.txt")), &bOpened).isEmpty());
    QVERIFY(!bOpened);

    WriteAll(dir.filePath(QStringLiteral("empty.txt")), QByteArray());
    QVERIFY(CmnReadTextFileLines(dir.filePath(QStringLiteral("empty.txt")), &bOpened).isEmpty());
    QVERIFY(bOpened);
}

// An unknown codec makes Open return a message naming it and leaves the reader with nothing to
// read.
void TestTextFiles::unknownCodecOnReading()
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadOnly);
    CCmnTextEncoding encoding;
    encoding.m_strCodecName = QStringLiteral("KLINGON");
    CCmnTextFileReader reader;
    QCOMPARE(reader.Open(encoding, &buffer), QStringLiteral("unknown/invalid codec 'KLINGON'"));
    QVERIFY(!reader.HasMore());
}

// Expected file bytes in hex for the lines "å" and "b". Each line, including the last, is followed
// by the line ending.
void TestTextFiles::writeEncodings_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QByteArray>("hex");

    // Flag 1 still writes no mark for the locale codec. The expected bytes assume a locale whose
    // codec is UTF-8.
    QTest::newRow("defaults: locale codec, LF, no mark") << "LOCALE,LOCALE,1" << QByteArray("c3a50a620a");
    // "UTF-16" writes the little-endian mark, then each character as two low-byte-first bytes,
    // with CR LF as 0d00 0a00.
    QTest::newRow("UTF-16 with mark") << "UTF-16,CRLF,1" << QByteArray("fffee5000d000a0062000d000a00");
    QTest::newRow("UTF-16BE with mark") << "UTF-16BE,CR,1" << QByteArray("feff00e5000d0062000d");
    QTest::newRow("UTF-8 with mark") << "UTF-8,LF,1" << QByteArray("efbbbfc3a50a620a");
    // With flag 0, UTF-8 is written without its three-byte mark.
    QTest::newRow("UTF-8 without mark") << "UTF-8,CRLF,0" << QByteArray("c3a50d0a620d0a");
    QTest::newRow("ANSEL") << "ANSEL,LF,1" << QByteArray("ea610a620a");
}

void TestTextFiles::writeEncodings()
{
    QFETCH(QString, stored);
    QFETCH(QByteArray, hex);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("out.txt"));
    CCmnTextEncoding encoding;
    QVERIFY(encoding.FromString(stored));
    // An empty returned string means success.
    QCOMPARE(CmnWriteTextFile(strPath, { QStringLiteral(u"\u00E5"), QStringLiteral("b") }, encoding), QString());
    QCOMPARE(ReadAll(strPath).toHex(), hex);
}

// Embedded LFs split an entry into several output lines, each given the CR LF ending. The default
// flag of 1 adds the UTF-8 mark.
void TestTextFiles::writeSplitsTextAtLineFeeds()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("out.txt"));
    CCmnTextEncoding encoding;
    encoding.m_strCodecName = QStringLiteral("UTF-8");
    encoding.m_strLineEndingName = QStringLiteral("CRLF");
    QCOMPARE(CmnWriteTextFile(strPath, { QString(), QStringLiteral("a\nb"), QStringLiteral("c\n") }, encoding), QString());
    // The empty first entry gives a bare CR LF. "c\n" gives "c" and then an empty line, so the
    // file ends with two CR LFs.
    QCOMPARE(ReadAll(strPath), QByteArray("\xEF\xBB\xBF\r\na\r\nb\r\nc\r\n\r\n"));
}

// An unknown codec is rejected before anything is written: an existing file keeps its content, and
// no file appears where none existed.
void TestTextFiles::unknownCodecLeavesOldFile()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("keep.txt"));
    WriteAll(strPath, "old text\n");
    CCmnTextEncoding encoding;
    encoding.m_strCodecName = QStringLiteral("KLINGON");
    QCOMPARE(CmnWriteTextFile(strPath, { QStringLiteral("new") }, encoding), QStringLiteral("unknown/invalid codec 'KLINGON'"));
    QCOMPARE(ReadAll(strPath), QByteArray("old text\n"));

    const QString strNew = dir.filePath(QStringLiteral("new.txt"));
    QVERIFY(!CmnWriteTextFile(strNew, { QStringLiteral("new") }, encoding).isEmpty());
    QVERIFY(!QFile::exists(strNew));
}

void TestTextFiles::failedWriteLeavesOldFile()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("keep.txt"));
    WriteAll(strPath, "old text\n");
    // 5000 lines of 32 characters plus LF need 165000 bytes, far more than the 4096 given to
    // CFileSizeLimit.
    const QStringList asLines = QVector<QString>(5000, QStringLiteral("a line of text that will not fit")).toList();
    QString strError;
    {
        // The inner braces end the limit's lifetime before the checks run.
        CFileSizeLimit limit(4096);
        strError = CmnWriteTextFile(strPath, asLines, CCmnTextEncoding());
    }
    QVERIFY(!strError.isEmpty());
    QCOMPARE(ReadAll(strPath), QByteArray("old text\n"));
    // Only the original file is left in the folder after the failed write.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{ QStringLiteral("keep.txt") });

    {
        CFileSizeLimit limit(4096);
        // A failed append must also leave the existing content unchanged.
        strError = CmnAppendTextFile(strPath, asLines, CCmnTextEncoding());
    }
    QVERIFY(!strError.isEmpty());
    QCOMPARE(ReadAll(strPath), QByteArray("old text\n"));
}

void TestTextFiles::writeToMissingFolderFails()
{
    QTemporaryDir dir;
    const QString strError = CmnWriteTextFile(dir.filePath(QStringLiteral("no/such/folder.txt")),
                                              { QStringLiteral("x") }, CCmnTextEncoding());
    QVERIFY(!strError.isEmpty());
}

// The first append creates the file with a UTF-8 mark. The second finds existing content and adds
// only the line.
void TestTextFiles::appendAddsNoSecondMark()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("log.txt"));
    CCmnTextEncoding encoding;
    encoding.m_strCodecName = QStringLiteral("UTF-8");
    QCOMPARE(CmnAppendTextFile(strPath, { QStringLiteral("one") }, encoding), QString());
    QCOMPARE(CmnAppendTextFile(strPath, { QStringLiteral("two") }, encoding), QString());
    QCOMPARE(ReadAll(strPath), QByteArray("\xEF\xBB\xBFone\ntwo\n"));
    // Reading back strips the mark and splits at the LFs.
    QCOMPARE(CmnReadTextFileLines(strPath), (QStringList{ "one", "two" }));
}

// Each row writes with a different codec and line ending and then reads the file with nothing
// given but its path.
void TestTextFiles::writeThenReadBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("UTF-16 CRLF") << "UTF-16,CRLF,1";
    QTest::newRow("UTF-16BE CR") << "UTF-16BE,CR,1";
    QTest::newRow("UTF-8 LF") << "UTF-8,LF,1";
    QTest::newRow("locale CRLF") << "LOCALE,CRLF,0";
}

void TestTextFiles::writeThenReadBack()
{
    QFETCH(QString, stored);
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("round.txt"));
    CCmnTextEncoding encoding;
    QVERIFY(encoding.FromString(stored));
    const QStringList asLines{ QStringLiteral(u"Bj\u00F6rk"), QString(), QStringLiteral(u"\u00C6thelstan \U0001F333") };
    QCOMPARE(CmnWriteTextFile(strPath, asLines, encoding), QString());
    QCOMPARE(CmnReadTextFileLines(strPath), asLines);

    CCmnTextEncoding detected;
    detected.Detect(ReadAll(strPath));
    // Both names go through CmnLineEndingFromName, so the comparison ignores case and spelling
    // differences between the written and the detected name.
    QCOMPARE(CmnLineEndingFromName(detected.m_strLineEndingName), CmnLineEndingFromName(encoding.m_strLineEndingName));
}

void TestTextFiles::configurationFilters()
{
    // Only lines whose first character is "#" are removed. An indented "#" line and empty lines
    // are kept.
    QCOMPARE(CmnRemoveCommentLines({ "# note", " # kept", "", "x" }), (QStringList{ " # kept", "", "x" }));
    // A line starting with "+" loses the "+" and is appended to the line before it. A "+" line
    // with nothing before it stands alone.
    QCOMPARE(CmnJoinContinuationLines({ "a", "+b", "+c", "d" }), (QStringList{ "abc", "d" }));
    QCOMPARE(CmnJoinContinuationLines({ "+x" }), QStringList{ "x" });

    QTemporaryDir dir;
    WriteAll(dir.filePath(QStringLiteral("setup-init.txt")), "# comment\nkey=a\n+b\n");
    // The file read is the sibling name built as in CmnSiblingFileName: "setup.ged" with "txt" and
    // "-init" gives "setup-init.txt".
    const QStringList asLines = CmnReadSiblingTextFileLines(dir.filePath(QStringLiteral("setup.ged")),
                                                            QStringLiteral("txt"), QStringLiteral("-init"));
    // The comment line is removed first, then "key=a" and "+b" join into "key=ab".
    QCOMPARE(CmnJoinContinuationLines(CmnRemoveCommentLines(asLines)), QStringList{ "key=ab" });
}

// No GUI is needed, so a core application object runs the tests.
QTEST_GUILESS_MAIN(TestTextFiles)
#include "tst_textfiles.moc"
