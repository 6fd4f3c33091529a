/*
 * Data-driven Qt tests of how the GEDCOM loader reads lines: each row feeds bytes or a file to
 * CGed, then compares the returned error, the message text and a dump of the node tree. In the
 * dumped strings a tag is followed by "=" and its value, "|" separates value lines, and each
 * "{line:positions}" lists where CONC pieces were joined on that line. The cases cover the line
 * grammar, line-ending detection, fatal errors, lines split across read pieces, files that cannot
 * be read to their end, and ParseLine called on its own.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/support/LoaderTestSupport.h"

#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <cerrno>
#include <chrono>
#include <future>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// How the reader splits a file into lines and lines into nodes.
class TestLoaderLines : public QObject
{
    Q_OBJECT

private slots:
    void grammar_data();
    void grammar();
    void lineEndings_data();
    void lineEndings();
    void failures_data();
    void failures();
    void linesAcrossReadPieces_data();
    void linesAcrossReadPieces();
    void missingFile();
    void filesNotReadWhole_data();
    void filesNotReadWhole();
    void parseLineAlone();
};

void TestLoaderLines::grammar_data()
{
    QTest::addColumn<QByteArray>("body");  // after "0 HEAD\n"
    QTest::addColumn<QStringList>("tree"); // after "0 HEAD"
    QTest::addColumn<QString>("messages");

    // A null string, which QString compares equal to an empty one, so these rows expect the
    // message text to end up empty.
    QString const strNone;
    QTest::newRow("blank lines are skipped")
        << QByteArray("\n\n1 SOUR x\n\n\n0 TRLR\n") << QStringList{"1 SOUR=x", "0 TRLR"} << strNone;
    QTest::newRow("white space before the level")
        << QByteArray("  \t1 SOUR x\n") << QStringList{"1 SOUR=x"} << strNone;
    QTest::newRow("@@ is one at-sign")
        << QByteArray("1 NOTE a@@b@@@c\n") << QStringList{"1 NOTE=a@b@@c"} << strNone;
    QTest::newRow("value keeps its blanks after the first")
        << QByteArray("1 NOTE  x \n") << QStringList{"1 NOTE= x "} << strNone;
    QTest::newRow("tag upper-cased, cross-reference as written")
        << QByteArray("0 @i 1@ indi\n1 Name x\n") << QStringList{"0 @i 1@ INDI", "1 NAME=x"} << strNone;
    QTest::newRow("text right after the tag is dropped")
        << QByteArray("1 NAME/Smith/\n") << QStringList{"1 NAME"} << strNone;
    QTest::newRow("two-digit levels")
        << QByteArray("1 A\n2 B\n3 C\n4 D\n5 E\n6 F\n7 G\n8 H\n9 I\n10 J\n11 K\n")
        << QStringList{"1 A", "2 B", "3 C", "4 D", "5 E", "6 F", "7 G", "8 H", "9 I", "10 J", "11 K"} << strNone;
    QTest::newRow("CONT and CONC fold into their node")
        << QByteArray("1 NOTE a\n2 CONT b\n2 CONC c\n2 CONT\n2 CONC d\n")
        << QStringList{"1 NOTE=a|bc|d {1:1} {2:0}"} << strNone;
    QTest::newRow("empty CONC")
        << QByteArray("1 NOTE ab\n2 CONC\n2 CONC c\n") << QStringList{"1 NOTE=abc {0:2,2}"} << strNone;
    // FORM is the last node read, so the level-5 CONC joins it rather than a node chosen by level.
    QTest::newRow("continuation level and cross-reference do not matter")
        << QByteArray("1 NOTE a\n2 FORM b\n5 @X@ CONC c\n") << QStringList{"1 NOTE=a", "2 FORM=bc {0:1}"} << strNone;
    QTest::newRow("continuation tags in any case, as every tag")
        << QByteArray("1 NOTE a\n2 cont b\n2 Conc c\n") << QStringList{"1 NOTE=a|bc {1:1}"} << strNone;
    QTest::newRow("CONT at level 0 is a line of its own")
        << QByteArray("0 CONT x\n") << QStringList{"0 CONT=x"} << strNone;
    // 3 DATE jumps two levels below BIRT, so it is dropped along with 4 TIME and 4 CONT beneath
    // it; 2 PLAC is back in range and kept, which gives the count of 3.
    QTest::newRow("level jump drops the line and its subordinates")
        << QByteArray("1 BIRT\n3 DATE x\n4 TIME y\n4 CONT z\n2 PLAC p\n")
        << QStringList{"1 BIRT", "2 PLAC=p"}
        << "File contains 3 lines that could not be read and were ignored";
    // The line with two blanks is dropped and takes 2 GIVN and 2 CONC with it; 1 SEX is a sibling
    // again and survives.
    QTest::newRow("two blanks after the level")
        << QByteArray("1 BIRT\n1  NAME x\n2 GIVN y\n2 CONC z\n1 SEX M\n")
        << QStringList{"1 BIRT", "1 SEX=M"} << "File contains 3 lines that could not be read and were ignored";
    // Only 100 CONT b is counted, and the message switches to the singular for one line.
    QTest::newRow("three-digit level")
        << QByteArray("1 NOTE a\n100 CONT b\n") << QStringList{"1 NOTE=a"}
        << "File contains 1 line that could not be read and was ignored";
    // The record line is dropped with its NAME line while TRLR is read; the body holds TRLR, so
    // grammar() adds no second one.
    QTest::newRow("cross-reference without closing at-sign")
        << QByteArray("0 @I1 INDI\n1 NAME x\n0 TRLR\n") << QStringList{"0 TRLR"}
        << "File contains 2 lines that could not be read and were ignored";
    // rubbish and the 2 CONT after it make the count of 2, NOTE keeps just a, and 1 SEX M is read
    // normally.
    QTest::newRow("line without level drops only its continuations")
        << QByteArray("1 NOTE a\nrubbish\n2 CONT b\n1 SEX M\n") << QStringList{"1 NOTE=a", "1 SEX=M"}
        << "File contains 2 lines that could not be read and were ignored";
    QTest::newRow("level without tag")
        << QByteArray("1 \n1 SEX M\n") << QStringList{"1 SEX=M"}
        << "File contains 1 line that could not be read and was ignored";
    // The trailing 0x1A byte after the trailer is neither a node nor a counted bad line.
    QTest::newRow("end-of-file mark is not counted")
        << QByteArray("0 TRLR\n\x1a") << QStringList{"0 TRLR"} << strNone;
}

void TestLoaderLines::grammar()
{
    QFETCH(QByteArray, body);
    QFETCH(QStringList, tree);
    QFETCH(QString, messages);

    // A whole file: a body without a trailer gets one.
    bool const fTrailer = !body.contains("0 TRLR");
    CGed ged;
    // Seeded with a marker so the comparison shows the load replaced it, even where no messages
    // are expected.
    QString strMessages = QStringLiteral("untouched");
    // An empty return means success; the body is framed by the header line and, when needed, a
    // trailer.
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n" + body + (fTrailer ? "0 TRLR\n" : ""), 0, &strMessages), QString());
    // Every tree begins with the header, so the expected list is prefixed with 0 HEAD and closed
    // by the trailer added above.
    QCOMPARE(GedDumpTree(ged.m_pRootNode), QStringList{"0 HEAD"} + tree + (fTrailer ? QStringList{"0 TRLR"} : QStringList()));
    QCOMPARE(strMessages, messages);
}

void TestLoaderLines::lineEndings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("ending");

    QTest::newRow("LF") << QByteArray("0 HEAD\n1 NOTE a\n2 CONT b\n") << "LF";
    QTest::newRow("CR") << QByteArray("0 HEAD\r1 NOTE a\r2 CONT b\r") << "CR";
    QTest::newRow("CR LF") << QByteArray("0 HEAD\r\n1 NOTE a\r\n2 CONT b\r\n") << "CRLF";
    // The stray CR after each LF yields no extra content, and the last line, with no ending at
    // all, is still read.
    QTest::newRow("LF CR counts as LF") << QByteArray("0 HEAD\n\r1 NOTE a\n\r2 CONT b") << "LF";
    // The first ending found, the lone CR after HEAD, is the one recorded, though the later lines
    // end with CR LF and LF.
    QTest::newRow("mixed: the first one counts") << QByteArray("0 HEAD\r1 NOTE a\r\n2 CONT b\n") << "CR";
    // The single LF is the final byte, so no ending is recorded, and the text reads as one line.
    QTest::newRow("only at the very end: none") << QByteArray("0 HEAD 1 NOTE a\n") << "";
}

void TestLoaderLines::lineEndings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, ending);

    CGed ged;
    QCOMPARE(GedLoadBytes(ged, bytes), QString());
    QCOMPARE(ged.m_strLineEnding, ending);
    // Only rows whose ending was found split into the lines the dump below expects.
    if (!ending.isEmpty())
        QCOMPARE(GedDumpTree(ged.m_pRootNode), (QStringList{"0 HEAD", "1 NOTE=a|b"}));
}

void TestLoaderLines::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");

    // Both the empty file and the single byte give the truncation error rather than a missing
    // header.
    QTest::newRow("empty file") << QByteArray() << "File appears truncated";
    QTest::newRow("one byte") << QByteArray("0") << "File appears truncated";
    QTest::newRow("records without header")
        << QByteArray("0 @I1@ INDI\n1 NAME x\n0 TRLR\n") << "Missing GEDCOM header";
    // HEAD must be a level-0 line; the same tag one level down does not count.
    QTest::newRow("header below level 0 only") << QByteArray("0 X\n1 HEAD\n") << "Missing GEDCOM header";
    // CHAR UNICODE is declared, but the 8-bit bytes give no UTF encoding to match it, so the load
    // fails.
    QTest::newRow("UNICODE header on an 8-bit file")
        << QByteArray("0 HEAD\n1 CHAR UNICODE\n")
        << "Character set given as UNICODE in GEDCOM header yet could not identify the UTF encoding of the file";
}

void TestLoaderLines::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);

    CGed ged;
    QString strMessages = QStringLiteral("untouched");
    QCOMPARE(GedLoadBytes(ged, bytes, 0, &strMessages), error);
    // A failed load leaves the message text as it was; only loads that succeed write it.
    QCOMPARE(strMessages, QStringLiteral("untouched"));
}

void TestLoaderLines::linesAcrossReadPieces_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("bytesPerChar");
    QTest::newRow("8-bit") << "ISO-8859-1" << 1;
    QTest::newRow("UTF-16") << "UTF-16LE" << 2;
}

void TestLoaderLines::linesAcrossReadPieces()
{
    QFETCH(QString, codec);
    QFETCH(int, bytesPerChar);

    // A file is read in pieces of a few megabytes: a CR LF pair and a line
    // must come out whole where a piece ends between them.
    int const nPiece = 4 * 1024 * 1024 / bytesPerChar;
    // The UTF-16 row declares UNICODE, matching the byte-order mark prepended below; the 8-bit row
    // declares ASCII.
    QString strText = QStringLiteral("0 HEAD\r\n1 CHAR %1\r\n0 @N1@ NOTE\r\n").arg(bytesPerChar == 2 ? "UNICODE" : "ASCII");
    int nLines = 0;
    // Lines are added until the text spans three pieces, so at least two piece boundaries fall
    // among the CONT lines.
    while (strText.length() < 3 * nPiece) {
        // Each CONT line carries its index and a non-ASCII é, so a line torn or mis-decoded at a
        // boundary shows up in the checks below.
        QString const strLine = QStringLiteral("1 CONT line %1 \u00e9").arg(nLines++);
        int const nEnd = strText.length() + strLine.length();
        // Let pieces end inside a line ending and inside a line.
        QString const strFill = nEnd % nPiece == nPiece - 1 || nEnd % nPiece == nPiece - 3 ? QStringLiteral("x") : QString();
        strText += strLine + strFill + QStringLiteral("\r\n");
    }
    strText += QStringLiteral("0 TRLR\r\n");
    // IgnoreHeader keeps fromUnicode from writing a byte-order mark of its own; the UTF-16LE mark
    // FF FE is added by hand.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QByteArray abBytes = QTextCodec::codecForName(codec.toLatin1())->fromUnicode(strText.constData(), strText.length(), &state);
    if (bytesPerChar == 2)
        abBytes.prepend("\xff\xfe");

    CGed ged;
    QCOMPARE(GedLoadBytes(ged, abBytes), QString());
    QCOMPARE(ged.m_strLineEnding, QStringLiteral("CRLF"));
    // HEAD, the NOTE record and TRLR: every CONT line must have folded into the NOTE.
    QCOMPARE(ged.m_pRootNode->m_apChildren.size(), 3);
    CGedValueLines const& asLines = ged.m_pRootNode->m_apChildren.at(1)->m_asValue;
    QCOMPARE(asLines.size(), nLines + 1);
    QStringList const asAll = asLines.toList();
    for (int i = 0; i < nLines; ++i)
        QVERIFY2(asAll.at(i + 1).startsWith(QStringLiteral("line %1 \u00e9").arg(i)), qPrintable(asAll.at(i + 1)));
}

void TestLoaderLines::missingFile()
{
    CGed ged;
    // No message pointer is passed; the error text begins with a fixed prefix followed by the
    // system's reason.
    QString const strError = ged.Load(QStringLiteral("/nonexistent/folder/file.ged"), 0, nullptr);
    QVERIFY2(strError.startsWith(QLatin1String("Unable to open file, ")), qPrintable(strError));
    // The folder part of the path, with its trailing slash, is recorded even though the file could
    // not be opened.
    QCOMPARE(ged.m_strFolder, QStringLiteral("/nonexistent/folder/"));
}

void TestLoaderLines::filesNotReadWhole_data()
{
    QTest::addColumn<QString>("source");   // "pipe", "file", or a path to read
    QTest::addColumn<QByteArray>("bytes");  // of the file
    QTest::addColumn<int>("goodBytes");     // read before reading fails; -1: it never fails
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<int>("records");

    // 300 two-line INDI records after a UTF-8 header and without trailer; the rows below add TRLR
    // or leave it off.
    QByteArray abPeople = "0 HEAD\n1 CHAR UTF-8\n";
    for (int i = 1; i <= 300; ++i)
        abPeople += QStringLiteral("0 @I%1@ INDI\n1 NAME Ann /Lee/\n").arg(i).toLatin1();
    QByteArray const abWhole = abPeople + "0 TRLR\n";
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    QString const strWhole = QString::fromLatin1(abWhole);
    // The same text as UTF-16LE behind a byte-order mark, with the codec writing no second mark.
    QByteArray const abUtf16 = "\xff\xfe" + QTextCodec::codecForName("UTF-16LE")->fromUnicode(strWhole.constData(), strWhole.size(), &state);
    // Read failures are reported with the same prefix as a failed open, followed by the EIO text.
    QString const strReadError = QStringLiteral("Unable to open file, ") + qt_error_string(EIO);
    QString const strCutShort = QStringLiteral("File appears to be cut short: its last record is not followed by TRLR.");

    // A FIFO must be refused by its type, without the load blocking while it waits for a writer.
    QTest::newRow("pipe named as the file")
        << "pipe" << QByteArray() << -1 << "Unable to open file, not a regular file" << QString() << 0;
    // Reading /proc/self/mem from its start fails at once with EIO, a real read error rather than
    // a simulated one.
    QTest::newRow("read error at the start") << "/proc/self/mem" << QByteArray() << -1 << strReadError << QString() << 0;
    // CGedFailingReads lets the first half of the bytes through and then fails, so the whole load
    // is an error and no records are checked.
    QTest::newRow("read error part way, 8-bit")
        << "file" << abWhole << abWhole.size() / 2 << strReadError << QString() << 0;
    QTest::newRow("read error part way, UTF-16")
        << "file" << abUtf16 << abUtf16.size() / 2 << strReadError << QString() << 0;
    QTest::newRow("complete copy") << "file" << abWhole << -1 << QString() << QString() << 300;
    QTest::newRow("copy cut short after a record") << "file" << abPeople << -1 << QString() << strCutShort << 300;
    // The unfinished record I301 is still counted, giving 301 records, along with the cut-short
    // notice.
    QTest::newRow("copy cut short inside a record")
        << "file" << abPeople + "0 @I301@ INDI\n1 NAME Bo" << -1 << QString() << strCutShort << 301;
    // Only the header: no records, yet the missing trailer is still reported.
    QTest::newRow("copy cut short after the header")
        << "file" << QByteArray("0 HEAD\n1 CHAR UTF-8\n") << -1 << QString() << strCutShort << 0;
}

void TestLoaderLines::filesNotReadWhole()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, bytes);
    QFETCH(int, goodBytes);
    QFETCH(QString, error);
    QFETCH(QString, messages);
    QFETCH(int, records);

    QTemporaryDir dir;
    QString strPath = source;
    if (source == QLatin1String("pipe")) {
        // The FIFO is made inside the temporary directory, so it is removed with it.
        strPath = dir.filePath(QStringLiteral("pipe.ged"));
        QCOMPARE(mkfifo(QFile::encodeName(strPath).constData(), 0600), 0);
    } else if (source == QLatin1String("file")) {
        strPath = dir.filePath(QStringLiteral("test.ged"));
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), qint64(bytes.size()));
    }
    // While this object lives, reads fail once goodBytes bytes have been read, as the goodBytes
    // column describes; rows with -1 install nothing.
    std::unique_ptr<CGedFailingReads> pFailing(goodBytes >= 0 ? new CGedFailingReads(goodBytes, qt_error_string(EIO))
                                                               : nullptr);

    CGed ged;
    QString strMessages = QStringLiteral("untouched");
    // The load runs on its own thread, so a load that blocks, as one opening a FIFO would, fails
    // after 20 seconds instead of hanging.
    std::future<QString> result = std::async(std::launch::async, [&]() { return ged.Load(strPath, 0, &strMessages); });
    if (result.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // A reader stuck on the pipe is let go by a writer that writes nothing.
        int const fd = ::open(QFile::encodeName(strPath).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        // The lambda holds ged and strMessages by reference, so the load must finish before QFAIL
        // leaves their scope.
        result.wait();
        QFAIL("the load waited for the file");
    }
    QCOMPARE(result.get(), error);
    // Messages are compared only after success; on error they must stay untouched.
    QCOMPARE(strMessages, error.isEmpty() ? messages : QStringLiteral("untouched"));
    if (error.isEmpty())
        QCOMPARE(ged.Records().size(), records);
}

void TestLoaderLines::parseLineAlone()
{
    CGed ged;
    // The loaded header gives ParseLine a tree to extend.
    QCOMPARE(GedLoadBytes(ged, "0 HEAD\n"), QString());
    // ParseLine takes already decoded text, so é and ü stay single characters and the CONC below
    // joins at position 3, after "é x".
    ged.ParseLine(QStringLiteral("1 SOUR é x"));
    ged.ParseLine(QStringLiteral("2 CONC ü"));
    QCOMPARE(GedDumpTree(ged.m_pRootNode), (QStringList{"0 HEAD", "1 SOUR=é xü {0:3}"}));
}

QTEST_APPLESS_MAIN(TestLoaderLines)
#include "tst_loader_lines.moc"
