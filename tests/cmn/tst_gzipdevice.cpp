/*
 * Tests CCmnIOCompressor, a QIODevice that compresses what is written to another device and
 * decompresses what is read from it, as a zlib, gzip or raw deflate stream. The helpers make
 * sample data, compress it in uneven pieces, read back until the end or an error, and inflate with
 * zlib itself for comparison. Cases cover round trips over several buffer sizes, bytes before and
 * after a stream, damaged streams, wrong open modes, empty streams and Flush. The last case makes
 * one write of over 4 GiB, with CZeroBlock supplying the input through memfd mappings and
 * CInflatingSink checking the output as it arrives.
 */
#include "cmn/extras/CmnIOCompressor.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// Kind 0 is empty and 1 a short text. Kind 2 is 20000 repetitive lines that compress well, and any
// other kind is 300000 pseudo-random bytes; the fixed seed 7 gives the same bytes on every run.
QByteArray Sample(int nKind)
{
    switch (nKind) {
    case 0:
        return QByteArray();
    case 1:
        return QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ann /Smith/\n0 TRLR\n");
    case 2: {
        QByteArray text;
        for (int i = 0; i < 20000; ++i)
            text += "1 NOTE line " + QByteArray::number(i) + '\n';
        return text;
    }
    default: {
        QByteArray noise(300000, Qt::Uninitialized);
        QRandomGenerator generator(7);
        for (char& ch : noise)
            ch = char(generator.bounded(256));
        return noise;
    }
    }
}

// Returns the compressed bytes, or a marker text when opening or a write fails, which then fails
// the caller's comparison. Pieces grow as 1, 4, 13, 40, 121 and so on, so the first four cover 58
// bytes. The last piece is cut to what remains, and each write must report that whole length.
QByteArray Compress(QByteArray const& data, int nFormat, int nBufferSize)
{
    QBuffer buffer;
    CCmnIOCompressor compressor(&buffer, 6, nBufferSize);
    compressor.SetStreamFormat(nFormat);
    if (!compressor.open(QIODevice::WriteOnly))
        return QByteArray("<not opened>");
    // Written in uneven pieces, as callers do.
    for (int nDone = 0, nPiece = 1; nDone < data.size(); nDone += nPiece, nPiece = nPiece * 3 + 1)
        if (compressor.write(data.mid(nDone, nPiece)) != qMin(nPiece, data.size() - nDone))
            return QByteArray("<not written>");
    // Closing finishes the stream, so the buffer is read only after it.
    compressor.close();
    return buffer.data();
}

// Reads until the end or an error; the error string when there was one.
QByteArray ReadAllOf(QIODevice* pDevice, QString* pstrError, int nChunk = 4096)
{
    // A negative read is an error and returns what was read so far; zero means the end. On success
    // the error string is cleared, so callers can compare it with an empty QString.
    QByteArray result;
    QByteArray chunk(nChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 nRead = pDevice->read(chunk.data(), chunk.size());
        if (nRead < 0) {
            *pstrError = pDevice->errorString();
            return result;
        }
        if (nRead == 0)
            break;
        result += chunk.left(int(nRead));
    }
    pstrError->clear();
    return result;
}

QByteArray Decompress(QByteArray const& bytes, int nFormat, int nBufferSize, QString* pstrError)
{
    QBuffer buffer;
    buffer.setData(bytes);
    CCmnIOCompressor compressor(&buffer, 6, nBufferSize);
    compressor.SetStreamFormat(nFormat);
    // When opening fails, the error comes from the compressor and nothing is read.
    if (!compressor.open(QIODevice::ReadOnly)) {
        *pstrError = compressor.errorString();
        return QByteArray();
    }
    return ReadAllOf(&compressor, pstrError);
}

// zlib's own inflate, as a standard reader of each format uses it.
QByteArray StandardInflate(QByteArray const& bytes, int nFormat, bool* pbOk)
{
    // Zero-initialised, so zlib uses its default allocators.
    z_stream stream{};
    // zlib window bits: 15 expects a zlib header, 31 (15 + 16) a gzip header, and -15 a raw
    // stream.
    const int nWindowBits = nFormat == 0 ? 15 : nFormat == 1 ? 31 : -15;
    *pbOk = inflateInit2(&stream, nWindowBits) == Z_OK;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = uInt(bytes.size());
    QByteArray result;
    int nStatus = Z_OK;
    // Inflates into 4096-byte pieces while zlib returns Z_OK. Only an end with Z_STREAM_END counts
    // as success, so a cut stream that stalls with Z_BUF_ERROR fails.
    while (*pbOk && nStatus == Z_OK) {
        char out[4096];
        stream.next_out = reinterpret_cast<Bytef*>(out);
        stream.avail_out = sizeof(out);
        nStatus = inflate(&stream, Z_NO_FLUSH);
        result.append(out, int(sizeof(out) - stream.avail_out));
    }
    *pbOk = *pbOk && nStatus == Z_STREAM_END;
    inflateEnd(&stream);
    return result;
}

// Inflates a raw deflate stream as it is written, keeping only its length
// and whether every byte was zero.
class CInflatingSink : public QIODevice
{
public:
    CInflatingSink() { inflateInit2(&m_stream, -15); }
    ~CInflatingSink() override { inflateEnd(&m_stream); }
    bool isSequential() const override { return true; }

    qint64 m_nInflated = 0;
    bool m_bAllZero = true;
    bool m_bEnded = false;

protected:
    // Write-only: every read fails.
    qint64 readData(char*, qint64) override { return -1; }
    // Feeds each write to inflate through the 64 KiB buffer until the input is used up or the
    // stream ends. Bytes after the end are ignored but still reported as written, and the output
    // is only counted and compared with zeros, never kept.
    qint64 writeData(const char* pData, qint64 nSize) override
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pData));
        m_stream.avail_in = uInt(nSize);
        while (m_stream.avail_in > 0 && !m_bEnded) {
            m_stream.next_out = reinterpret_cast<Bytef*>(m_out.data());
            m_stream.avail_out = uInt(m_out.size());
            const int nStatus = inflate(&m_stream, Z_NO_FLUSH);
            // Any other status makes the whole write fail.
            if (nStatus != Z_OK && nStatus != Z_STREAM_END)
                return -1;
            const int nOut = m_out.size() - int(m_stream.avail_out);
            m_nInflated += nOut;
            m_bAllZero = m_bAllZero && memcmp(m_out.constData(), m_zeros.constData(), size_t(nOut)) == 0;
            m_bEnded = nStatus == Z_STREAM_END;
        }
        return nSize;
    }

private:
    z_stream m_stream{};
    // m_out is declared before m_zeros, so it is initialised first and m_zeros can take its size.
    QByteArray m_out = QByteArray(1 << 16, Qt::Uninitialized);
    const QByteArray m_zeros = QByteArray(m_out.size(), '\0');
};

// A read-only block of zeros of any size, made of one small piece mapped
// again and again: it takes a quarter of a megabyte of memory and is read
// from the cache, whether or not the kernel backs untouched memory with a
// shared zero page. The piece is large enough to keep the number of
// mappings well below the kernel's limit.
class CZeroBlock
{
public:
    // Rounds up to whole pieces: 2^32 + 17 bytes become 16385 pieces of 2^18, 2^32 + 2^18 bytes in
    // all.
    explicit CZeroBlock(qint64 nSize)
        : m_nMapped((size_t(nSize) + s_nPiece - 1) / s_nPiece * s_nPiece)
    {
        // The memfd holds a single piece, which ftruncate fills with zeros.
        const int nFd = memfd_create("zeros", MFD_CLOEXEC);
        if (nFd < 0)
            return;
        char* pBlock = nullptr;
        if (ftruncate(nFd, off_t(s_nPiece)) == 0) {
            // Reserves the whole range as inaccessible and without reserving memory, so the pieces
            // can be mapped over it at fixed addresses.
            void* pReserved = mmap(nullptr, m_nMapped, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (pReserved != MAP_FAILED)
                pBlock = static_cast<char*>(pReserved);
        }
        bool bMapped = pBlock != nullptr;
        // Maps the same file piece read-only over each part of the range; MAP_POPULATE faults its
        // pages in now, and the first failure stops the loop.
        for (size_t nAt = 0; bMapped && nAt < m_nMapped; nAt += s_nPiece)
            bMapped = mmap(pBlock + nAt, s_nPiece, PROT_READ, MAP_SHARED | MAP_FIXED | MAP_POPULATE, nFd, 0)
                      != MAP_FAILED;
        // On failure the reservation is unmapped and Data stays null. The descriptor is closed
        // either way, and any mappings keep the file alive.
        if (bMapped)
            m_pData = pBlock;
        else if (pBlock)
            munmap(pBlock, m_nMapped);
        close(nFd);
    }
    ~CZeroBlock()
    {
        if (m_pData)
            munmap(m_pData, m_nMapped);
    }
    // Not copyable, so the range is unmapped only once.
    Q_DISABLE_COPY(CZeroBlock)

    // Null when the block could not be mapped.
    const char* Data() const { return m_pData; }

private:
    static constexpr size_t s_nPiece = 1 << 18;
    size_t m_nMapped;
    char* m_pData = nullptr;
};

} // namespace

class TestGzipDevice : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void standardReaders();
    void bytesAfterTheStream_data();
    void bytesAfterTheStream();
    void brokenStreams_data();
    void brokenStreams();
    void misuse();
    void nothingWrittenLeavesNothing();
    void flushMakesWhatWasWrittenReadable();
    void blocksBeyondZlibCounts();
};

void TestGzipDevice::roundTrip_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bufferSize");
    QTest::addColumn<int>("sample");

    // Formats are numbered 0 zlib, 1 gzip and 2 raw. Buffer size 1 runs samples 0 to 2 only, while
    // the other sizes also run the noise sample.
    const char* apszFormats[] = { "zlib", "gzip", "raw" };
    for (int nFormat = 0; nFormat < 3; ++nFormat) {
        // A one-byte buffer fills on every call, so every step is repeated.
        for (int nBufferSize : { 1, 7, 65500 })
            for (int nSample = 0; nSample < (nBufferSize == 1 ? 3 : 4); ++nSample)
                QTest::addRow("%s, buffer %d, sample %d", apszFormats[nFormat], nBufferSize, nSample)
                    << nFormat << nBufferSize << nSample;
    }
}

void TestGzipDevice::roundTrip()
{
    QFETCH(int, format);
    QFETCH(int, bufferSize);
    QFETCH(int, sample);
    const QByteArray data = Sample(sample);
    const QByteArray compressed = Compress(data, format, bufferSize);
    QString strError;
    QCOMPARE(Decompress(compressed, format, bufferSize, &strError), data);
    QCOMPARE(strError, QString());
    // Only the repetitive sample must shrink, to below a third of its size.
    if (sample == 2)
        QVERIFY(compressed.size() < data.size() / 3);
}

void TestGzipDevice::standardReaders()
{
    QVERIFY(CCmnIOCompressor::IsGzipSupported());
    const QByteArray data = Sample(2);

    const QByteArray zlibBytes = Compress(data, CCmnIOCompressor::ZlibFormat, 4096);
    QByteArray plain(data.size(), Qt::Uninitialized);
    uLongf nPlain = uLongf(plain.size());
    // uncompress reads a zlib stream; the output buffer is sized to the known plain length.
    QCOMPARE(uncompress(reinterpret_cast<Bytef*>(plain.data()), &nPlain,
                        reinterpret_cast<const Bytef*>(zlibBytes.constData()), uLong(zlibBytes.size())),
             Z_OK);
    QCOMPARE(plain.left(int(nPlain)), data);

    const QByteArray gzipBytes = Compress(data, CCmnIOCompressor::GzipFormat, 4096);
    // Every gzip stream begins with the bytes 1F 8B.
    QVERIFY(gzipBytes.startsWith("\x1F\x8B"));
    bool bOk = false;
    QCOMPARE(StandardInflate(gzipBytes, 1, &bOk), data);
    QVERIFY(bOk);

    // Made with the same level and buffer size as the zlib stream, so the last comparison can
    // expect the same deflate data.
    const QByteArray rawBytes = Compress(data, CCmnIOCompressor::RawZipFormat, 4096);
    QCOMPARE(StandardInflate(rawBytes, 2, &bOk), data);
    QVERIFY(bOk);
    // A raw stream carries no header: it is the zlib stream without its two
    // header bytes and four check bytes.
    QCOMPARE(rawBytes, zlibBytes.mid(2, zlibBytes.size() - 6));
}

void TestGzipDevice::bytesAfterTheStream_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("bufferSize");

    QTest::newRow("zlib, small buffer") << 0 << 5;
    QTest::newRow("gzip, large buffer") << 1 << 65500;
    QTest::newRow("raw, large buffer") << 2 << 65500;
}

void TestGzipDevice::bytesAfterTheStream()
{
    QFETCH(int, format);
    QFETCH(int, bufferSize);

    const QByteArray data = Sample(1);
    const QByteArray tail("0 @N1@ NOTE what follows\n");
    QBuffer buffer;
    // The stream sits between a five-byte prefix, read off first, and a tail. The compressor
    // therefore starts in the middle of the device and must stop at the stream's end.
    buffer.setData(QByteArray("head:") + Compress(data, format, 4096) + tail);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(buffer.read(5), QByteArray("head:"));

    CCmnIOCompressor compressor(&buffer, 6, bufferSize);
    compressor.SetStreamFormat(format);
    QVERIFY(compressor.open(QIODevice::ReadOnly));
    // Before reading, one byte is reported available; after the end, none is.
    QCOMPARE(compressor.bytesAvailable(), qint64(1));
    QString strError;
    QCOMPARE(ReadAllOf(&compressor, &strError, 10), data);
    QCOMPARE(strError, QString());
    QCOMPARE(compressor.bytesAvailable(), qint64(0));
    compressor.close();
    // The compressor did not open the buffer, so it leaves it open.
    QVERIFY(buffer.isOpen());
    // The whole tail is still in the buffer, so the compressor read nothing past its stream.
    QCOMPARE(buffer.readAll(), tail);
}

void TestGzipDevice::brokenStreams_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QByteArray>("bytes");

    const QByteArray data = Sample(2);
    for (int nFormat = 0; nFormat < 3; ++nFormat) {
        const QByteArray whole = Compress(data, nFormat, 4096);
        const char* pszFormat = nFormat == 0 ? "zlib" : nFormat == 1 ? "gzip" : "raw";
        QTest::addRow("%s cut in half", pszFormat) << nFormat << whole.left(whole.size() / 2);
        QTest::addRow("%s without its last byte", pszFormat) << nFormat << whole.left(whole.size() - 1);
    }
    QByteArray zlibHeader = Compress(data, 0, 4096);
    // Overwrites the first header byte, so the zlib header no longer passes its check.
    zlibHeader[0] = 0x79;
    QTest::newRow("zlib with a bad header") << 0 << zlibHeader;
    QByteArray gzipCheck = Compress(data, 1, 4096);
    // The gzip trailer holds the CRC-32 and then the length, four bytes each, so size() - 6 falls
    // in the CRC; XOR with 0x55 changes that byte.
    gzipCheck[gzipCheck.size() - 6] = char(gzipCheck.at(gzipCheck.size() - 6) ^ 0x55);
    QTest::newRow("gzip with a wrong check sum") << 1 << gzipCheck;
    QTest::newRow("raw with a reserved block type") << 2 << QByteArray("\x07\x00\x00\x00", 4);
}

void TestGzipDevice::brokenStreams()
{
    QFETCH(int, format);
    QFETCH(QByteArray, bytes);

    QBuffer buffer;
    buffer.setData(bytes);
    CCmnIOCompressor compressor(&buffer, 6, 1000);
    compressor.SetStreamFormat(format);
    QVERIFY(compressor.open(QIODevice::ReadOnly));
    QString strError;
    // Whatever was inflated before the error must be a start of the sample.
    const QByteArray partial = ReadAllOf(&compressor, &strError);
    QVERIFY2(strError.startsWith(QLatin1String("Internal zlib error when decompressing: ")), qPrintable(strError));
    QVERIFY(Sample(2).startsWith(partial));
    // It stays failed until opened again.
    char ch;
    QCOMPARE(compressor.read(&ch, 1), qint64(-1));
}

void TestGzipDevice::misuse()
{
    QBuffer buffer;
    CCmnIOCompressor compressor(&buffer);
    QTest::ignoreMessage(QtWarningMsg,
                         "CCmnIOCompressor::open: CCmnIOCompressor can only be opened in the ReadOnly or WriteOnly modes");
    // ReadWrite is refused before the buffer is opened.
    QVERIFY(!compressor.open(QIODevice::ReadWrite));
    QVERIFY(!buffer.isOpen());

    QVERIFY(compressor.open(QIODevice::WriteOnly));
    QTest::ignoreMessage(QtWarningMsg, "CCmnIOCompressor::open: device already open");
    QVERIFY(!compressor.open(QIODevice::WriteOnly));
    compressor.write("x");
    compressor.close();
    // Closing also closes the buffer the compressor opened itself, unlike the buffer the caller
    // opened in bytesAfterTheStream.
    QVERIFY(!buffer.isOpen());

    // A device the caller opened for reading cannot take a compressed stream.
    QBuffer readOnly;
    QVERIFY(readOnly.open(QIODevice::ReadOnly));
    CCmnIOCompressor writer(&readOnly);
    QTest::ignoreMessage(QtWarningMsg, "CCmnIOCompressor::open: underlying device must be open in one of the ReadOnly "
                                       "or WriteOnly modes");
    // The device is open for reading only, so opening the compressor to write fails with this
    // warning.
    QVERIFY(!writer.open(QIODevice::WriteOnly));

    QFile missing(QStringLiteral("/nonexistent-folder/file.gz"));
    CCmnIOCompressor reader(&missing);
    // When the file cannot be opened, the compressor's open fails too, and its error string says
    // why.
    QVERIFY(!reader.open(QIODevice::ReadOnly));
    QVERIFY2(reader.errorString().startsWith(QLatin1String("Error opening underlying device: ")),
             qPrintable(reader.errorString()));
}

void TestGzipDevice::nothingWrittenLeavesNothing()
{
    for (int nFormat = 0; nFormat < 3; ++nFormat) {
        QBuffer buffer;
        CCmnIOCompressor compressor(&buffer);
        compressor.SetStreamFormat(nFormat);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        compressor.close();
        // Even the formats with a header leave the buffer empty when nothing was written.
        QCOMPARE(buffer.data(), QByteArray());

        // And reading nothing yields nothing, without an error.
        QString strError;
        QCOMPARE(Decompress(QByteArray(), nFormat, 100, &strError), QByteArray());
        QCOMPARE(strError, QString());
    }
}

void TestGzipDevice::flushMakesWhatWasWrittenReadable()
{
    const QByteArray first("0 HEAD\n1 SOUR Kinloom\n");
    const QByteArray second("0 TRLR\n");
    QBuffer buffer;
    // Level 9 with a 16-byte buffer.
    CCmnIOCompressor compressor(&buffer, 9, 16);
    compressor.SetStreamFormat(CCmnIOCompressor::GzipFormat);
    QVERIFY(compressor.open(QIODevice::WriteOnly));
    QCOMPARE(compressor.write(first), qint64(first.size()));
    compressor.Flush();

    QBuffer sofar;
    // A copy of the buffer's contents after Flush, read by a second compressor while the first is
    // still open.
    sofar.setData(buffer.data());
    CCmnIOCompressor early(&sofar);
    early.SetStreamFormat(CCmnIOCompressor::GzipFormat);
    QVERIFY(early.open(QIODevice::ReadOnly));
    QByteArray got(100, Qt::Uninitialized);
    // One read gives exactly the first write, although the copy has no end of stream.
    QCOMPARE(early.read(got.data(), got.size()), qint64(first.size()));
    QCOMPARE(got.left(first.size()), first);

    compressor.write(second);
    compressor.close();
    QString strError;
    // The finished stream holds both writes, in order.
    QCOMPARE(Decompress(buffer.data(), CCmnIOCompressor::GzipFormat, 100, &strError), first + second);
}

void TestGzipDevice::blocksBeyondZlibCounts()
{
    // One block of more than 4 GiB in one write, inflated as it arrives. Every
    // byte must pass, so each costs as little as it can: zeros read from the
    // cache, stored rather than compressed and without a check sum so that
    // both ends only copy, through buffers that stay in the cache.
    const qint64 nSize = (qint64(1) << 32) + 17;
    // nSize is more than a 32-bit zlib byte count can hold for a single call.
    const CZeroBlock zeros(nSize);
    // Skipped when the address range or the mappings cannot be had.
    if (!zeros.Data())
        QSKIP("no address space for the block");
    CInflatingSink sink;
    QVERIFY(sink.open(QIODevice::WriteOnly));
    {
        // The inner scope destroys the compressor before the checks, and the stream must then be
        // finished, as m_bEnded shows.
        CCmnIOCompressor compressor(&sink, 0, 1 << 16);
        compressor.SetStreamFormat(CCmnIOCompressor::RawZipFormat);
        QVERIFY(compressor.open(QIODevice::WriteOnly));
        // The single write must report the full 64-bit length.
        QCOMPARE(compressor.write(zeros.Data(), nSize), nSize);
    }
    QVERIFY(sink.m_bEnded);
    QCOMPARE(sink.m_nInflated, nSize);
    QVERIFY(sink.m_bAllZero);
}

QTEST_GUILESS_MAIN(TestGzipDevice)
#include "tst_gzipdevice.moc"
