/*
 * Checks that a text cut into pieces and parsed side by side loads exactly as the whole text
 * parsed at once, over line endings, encodings, malformed lines, continuations and many records.
 * It also checks that pooled blocks go back once a document is destroyed, and that per-thread pool
 * caches return what they hold when their thread ends and accept blocks freed on another thread.
 * CPieceSizes sets the process-wide piece limits of CGed and restores them when it goes out of
 * scope. LoadAndDescribe runs one load under those limits and turns it into lines. Tests compare
 * those lines one by one against a load with limits of one.
 */
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/doc/GedPool.h"
#include "ged/support/LoaderTestSupport.h"

#include <QTextCodec>
#include <QtTest>

#include <thread>
#include <vector>

namespace {

// Sets how the reader cuts a text into pieces for the life of the object.
class CPieceSizes
{
public:
    // Saves the current limits so the destructor can restore them, even when a failing check
    // returns early. Because the limits are static, these objects only suit one load at a time.
    CPieceSizes(int nMinPiece, int nMaxPieces)
        : m_nOldMin(CGed::s_nMinParsePiece), m_nOldMax(CGed::s_nMaxParsePieces)
    {
        CGed::s_nMinParsePiece = nMinPiece;
        CGed::s_nMaxParsePieces = nMaxPieces;
    }
    ~CPieceSizes()
    {
        CGed::s_nMinParsePiece = m_nOldMin;
        CGed::s_nMaxParsePieces = m_nOldMax;
    }

private:
    int m_nOldMin;
    int m_nOldMax;
};

// Writes each descendant as tag=raw values joined by '|', then one " i:n" for every position n
// listed for raw value i. The root itself is not written.
void DumpRaw(CGedNode const* pNode, QStringList& asLines)
{
    for (CGedNode const* pChild : pNode->m_apChildren) {
        QString strLine = pChild->m_strTag + QLatin1Char('=') + pChild->RawValue().join(QLatin1Char('|'));
        for (int i = 0; i < pChild->RawValue().size(); ++i)
            if (QList<int> const* pPositions = pChild->RawConcPositions(i))
                for (int n : *pPositions)
                    strLine += QStringLiteral(" %1:%2").arg(i).arg(n);
        asLines.append(strLine);
        DumpRaw(pChild, asLines);
    }
}

// All that a load gives that a reader could see: result, messages, what the
// loader learnt of the file, the tree with its values as decoded and as read.
QStringList LoadAndDescribe(QByteArray const& abText, int nMinPiece, int nMaxPieces)
{
    // Lives until the function returns, so the limits cover the whole load.
    CPieceSizes sizes(nMinPiece, nMaxPieces);
    CGed ged;
    QString strMessages;
    QString const strError = GedLoadBytes(ged, abText, 0, &strMessages);
    // One entry per fact, so the comparison in sameAsOnePiece names exactly which fact differs.
    QStringList asResult{QStringLiteral("error: ") + strError,
                         QStringLiteral("messages: ") + strMessages,
                         QStringLiteral("line ending: ") + ged.m_strLineEnding,
                         QStringLiteral("encoding: ") + ged.m_strLowLevelEncoding + QLatin1Char('/') + ged.m_strCharSet,
                         QStringLiteral("note: ") + ged.m_strEncodingNote,
                         QStringLiteral("records: %1").arg(ged.Records().size()),
                         QStringLiteral("level: %1").arg(ged.m_nParseLevel)};
    asResult += GedDumpTree(ged.m_pRootNode);
    asResult.append(QStringLiteral("as read:"));
    // A failed load may leave no root node, so the raw dump is skipped then.
    if (ged.m_pRootNode)
        DumpRaw(ged.m_pRootNode, asResult);
    return asResult;
}

// A file of many records whose lines put every kind of trouble near the cuts.
QByteArray ManyRecords(int nRecords)
{
    // CRLF endings throughout and a UTF-8 header, so the bytes of é in every name are decoded as
    // UTF-8.
    QByteArray abText = "0 HEAD\r\n1 CHAR UTF-8\r\n";
    for (int i = 0; i < nRecords; ++i) {
        QByteArray const abNo = QByteArray::number(i);
        // Each record gets a name holding é. The counters below add trouble at different rates, so
        // i = 0 gets every kind at once.
        abText += "0 @I" + abNo + "@ INDI\r\n1 NAME Jos\xc3\xa9 /N" + abNo + "/\r\n";
        // Every third record gets a note whose CONC carries é, followed by a CONT.
        if (i % 3 == 0)
            abText += "1 NOTE first\r\n2 CONC \xc3\xa9t\xc3\xa9 " + abNo + "\r\n2 CONT second\r\n";
        // Every seventh record is followed by a level-0 line with a broken key, which has a child
        // of its own.
        if (i % 7 == 0)
            abText += "0 @broken\r\n1 NAME dropped\r\n";
        // Every eleventh record gets a line without a level, a blank line and a dated BIRT.
        if (i % 11 == 0)
            abText += "no level\r\n\r\n1 BIRT\r\n2 DATE " + abNo + " JAN 1900\r\n";
        // Every thirteenth record gets a line jumping to level 3, then a record repeating an
        // earlier key, for example I13 again when i is 26.
        if (i % 13 == 0)
            abText += "3 JUMP\r\n0 @I" + QByteArray::number(i / 2) + "@ INDI\r\n";
    }
    return abText + "0 TRLR\r\n";
}

// Gives an empty text when the codec is not available, so such a row then tests an empty input.
QByteArray Encoded(char const* pszCodec, QString const& strText)
{
    QTextCodec* pCodec = QTextCodec::codecForName(pszCodec);
    return pCodec ? pCodec->fromUnicode(strText) : QByteArray();
}

} // namespace

// A large file is parsed in pieces side by side: the pieces joined must give
// exactly what one parse of the whole text gives.
class TestLoaderPieces : public QObject
{
    Q_OBJECT

private slots:
    void sameAsOnePiece_data();
    void sameAsOnePiece();
    void poolBlocksGoBack();
    void poolCacheAcrossThreads();
};

void TestLoaderPieces::sameAsOnePiece_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("CONT and CONC right after a cut")
        << QByteArray("0 HEAD\n1 CHAR ASCII\n0 @N1@ NOTE a\n1 CONT b\n1 CONC c\n0 @N2@ NOTE\n1 CONC x\n"
                      "2 CONT y\n1 CONT z\n0 TRLR\n");
    QTest::newRow("malformed level-0 lines keep what follows away")
        << QByteArray("0 HEAD\n0 @I1@ INDI\n1 NAME A\n0 \n1 NAME lost\n0 @X\n2 DATE z\n0 @I2@\n1 CONT c\n"
                      "0  INDI\n1 NAME C\n0 @I3@ INDI\n1 NAME D\n0 TRLR");
    QTest::newRow("a malformed level-0 line then a line without level")
        << QByteArray("0 HEAD\n0 @I1@ INDI\n1 NAME A\n2 GIVN A\n0 \nno level here\n1 NAME E\n2 SURN F\n"
                      "0 @I2@ INDI\n0 TRLR\n");
    QTest::newRow("lines without level and blank lines")
        << QByteArray("\n\n   \n0 HEAD\nno level\n1 SOUR x\n\n0 @I1@ INDI\n \t \n1 NAME A\n\x1a\n0 TRLR\n");
    QTest::newRow("CR endings") << QByteArray("0 HEAD\r1 CHAR ASCII\r0 @I1@ INDI\r1 NAME A\r0 TRLR\r");
    QTest::newRow("CRLF endings") << QByteArray("0 HEAD\r\n0 @I1@ INDI\r\n1 NAME A\r\n\r\n0 TRLR\r\n");
    QTest::newRow("the first ending, LF, ends the first piece")
        << QByteArray("0 HEAD\n0 @I1@ INDI\r\n1 NAME x\r\n0 TRLR");
    QTest::newRow("the first ending, CR, ends the first piece")
        << QByteArray("0 HEAD\r0 @I1@ INDI\r\n1 NAME x\n0 TRLR\r\n");
    QTest::newRow("no line ending") << QByteArray("0 HEAD 1 CHAR ANSEL");
    QTest::newRow("high bytes near the cuts, UTF-8 in the header")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Jos\xc3\xa9\n0 @I2@ INDI\n1 NAME \xc3\n"
                      "2 CONC \xa9x\n0 @N1@ NOTE caf\xc3\xa9\n0 \xc3\xa9 bad\n0 TRLR\n");
    QTest::newRow("high bytes near the cuts, ANSEL")
        << QByteArray("0 HEAD\n1 CHAR ANSEL\n0 @I1@ INDI\n1 NAME \xe2" "e\n0 @I2@ INDI\n1 NAME x\xe2\n"
                      "2 CONC e\n0 TRLR\n");
    QTest::newRow("duplicate records in different pieces")
        << QByteArray("0 HEAD\n0 @I1@ INDI\n1 NAME A\n0 @I1@ INDI\n1 NAME B\n0 @F1@ FAM\n0 @F1@ FAM\n0 TRLR\n");
    QTest::newRow("a first piece of blank lines only") << QByteArray("\n\n\r\n0 HEAD\n0 @I1@ INDI\n0 TRLR\n");
    QTest::newRow("continuations and a jump before any node")
        << QByteArray("1 CONT x\n2 NAME y\n0 HEAD\n3 X\n1 SOUR s\n0 TRLR\n");
    QTest::newRow("CONT at level 0, lower-case cont, two-digit levels")
        << QByteArray("0 HEAD\n0 CONT x\n1 cont y\n01 SOUR z\n02 VERS 1\n0 TRLR\n");
    QTest::newRow("a tab after the level, blanks in a cross-reference")
        << QByteArray("0 HEAD\n0\t@I 1@ INDI\n1 NAME a@@b\n0 @I2@ _CUSTOM v\n0 TRLR\n");
    QTest::newRow("no header") << QByteArray("0 @I1@ INDI\n0 @I2@ INDI\n0 TRLR\n");
    QTest::newRow("UTF-8 with a byte-order mark")
        << QByteArray("\xef\xbb\xbf" "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME \xc3\xa9\n2 CONC \xc3\xa9\n0 TRLR\n");
    QTest::newRow("UTF-16 little endian with a byte-order mark")
        << Encoded("UTF-16LE", QStringLiteral("\ufeff0 HEAD\r\n1 CHAR UNICODE\r\n0 @I1@ INDI\r\n1 NAME \u00e9\r\n"
                                              "0 x\r\n1 NAME y\r\n0 @I2@ INDI\r0 TRLR"));
    // Enough records that the larger piece counts produce several cuts.
    QTest::newRow("many records") << ManyRecords(300);
}

void TestLoaderPieces::sameAsOnePiece()
{
    QFETCH(QByteArray, text);
    // Limits of one serve as the one-piece baseline that every other cutting must reproduce.
    QStringList const asWhole = LoadAndDescribe(text, 1, 1);
    // Pieces cut at every level-0 line, and fewer, larger ones.
    for (int nPieces : {100000, 2, 3, 0}) {
        QStringList const asPieces = LoadAndDescribe(text, 1, nPieces);
        // On a difference, the message names the piece count, the line index and both lines. The
        // size is checked only after the loop.
        for (int i = 0; i < qMin(asWhole.size(), asPieces.size()); ++i)
            QVERIFY2(asPieces.at(i) == asWhole.at(i),
                     qPrintable(QStringLiteral("%1 pieces, line %2: %3 instead of %4")
                                    .arg(nPieces).arg(i).arg(asPieces.at(i), asWhole.at(i))));
        QCOMPARE(asPieces.size(), asWhole.size());
    }
}

// Counts blocks live before the load, then loads 2000 records with small pieces. The load runs
// inside a scope, so the document is destroyed and the limits restored before the count is taken
// again.
void TestLoaderPieces::poolBlocksGoBack()
{
    long const nBefore = GedLivePooledBlocks();
    {
        CPieceSizes sizes(64, 8);
        CGed ged;
        QCOMPARE(GedLoadBytes(ged, ManyRecords(2000)), QString());
        // At least 2000, since the header and the repeated keys can add records.
        QVERIFY(ged.Records().size() >= 2000);
    }
    QCOMPARE(GedLivePooledBlocks(), nBefore);
}

// Four threads each take 3000 blocks of nSize and keep them, and in every round also take and free
// one block of nOther.
void TestLoaderPieces::poolCacheAcrossThreads()
{
    // Sizes no pooled class has, so that other objects do not count.
    std::size_t const nSize = 1011;
    std::size_t const nOther = 1003;
    int const nThreads = 4;
    int const nEach = 3000;
    std::vector<std::vector<unsigned char*>> aapBlocks(nThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t) {
        threads.emplace_back([&aapBlocks, t, nSize, nOther] {
            CGedPoolCache cache;
            CGedPoolCache nested;  // does nothing
            for (int i = 0; i < nEach; ++i) {
                auto* p = static_cast<unsigned char*>(GedPoolAllocate(nSize));
                // Fills the block with its thread's index, 0 to 3, so a block handed to two
                // threads would show another index in the checks below.
                memset(p, t, nSize);
                aapBlocks[t].push_back(p);
                // Given back on the thread, taken again from its cache.
                void* pOther = GedPoolAllocate(nOther);
                GedPoolFree(pOther, nOther);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // The blocks the caches still held went back when the threads ended.
    QCOMPARE(GedPoolLiveBlocks(nSize), long(nThreads * nEach));
    QCOMPARE(GedPoolLiveBlocks(nOther), 0L);
    for (int t = 0; t < nThreads; ++t) {
        for (unsigned char* p : aapBlocks[t]) {
            // Both ends of each block are checked, so a block that overlaps another thread's block
            // shows up even if only part of it is shared.
            QCOMPARE(int(p[0]), t);
            QCOMPARE(int(p[nSize - 1]), t);
        }
    }
    // Freed on another thread than the one that took them.
    for (auto& apBlocks : aapBlocks)
        for (unsigned char* p : apBlocks)
            GedPoolFree(p, nSize);
    // Freeing all 12000 blocks from the main thread brings the count back to zero.
    QCOMPARE(GedPoolLiveBlocks(nSize), 0L);
}

QTEST_APPLESS_MAIN(TestLoaderPieces)
#include "tst_loader_pieces.moc"
