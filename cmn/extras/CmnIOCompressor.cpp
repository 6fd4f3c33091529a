/*
 * Wraps another QIODevice so that bytes written are deflated onto it and bytes read from it are
 * inflated, through one zlib z_stream held in the private object. open picks reading or writing
 * and sets up inflate or deflate for the chosen stream format. readData refills the shared buffer
 * from the device and inflates straight into the caller's memory; writeData feeds the caller's
 * bytes to Deflate, which empties the buffer through WriteOut. An EState value tracks progress:
 * Error makes later reads and writes return -1, and close finishes the deflate stream only when
 * some output was produced. SetStreamFormat takes effect only if it is called before open.
 */
#include "cmn/extras/CmnIOCompressor.h"

#include <QByteArray>

#include <limits>

#include <zlib.h>

namespace {

// zlib counts input and output in 32 bits; longer blocks go in slices.
constexpr qint64 s_nMaxZlibSlice = std::numeric_limits<uInt>::max();

// Clamps a remaining byte count to what one zlib call can take; with a 32-bit uInt, 5,000,000,000
// bytes become a slice of 4,294,967,295, and the rest goes in the next slice.
uInt Slice(qint64 nBytes)
{
    return uInt(qMin(nBytes, s_nMaxZlibSlice));
}

} // namespace

class CCmnIOCompressorPrivate
{
public:
    // Reading moves AwaitingFirstInput, then InStream, then EndOfStream; writing moves
    // NothingWritten to BytesWritten. open resets the state, so Error lasts until the next open.
    enum EState
    {
        Closed,
        AwaitingFirstInput,
        InStream,
        EndOfStream,
        NothingWritten,
        BytesWritten,
        Error
    };

    // The buffer size is raised to at least 1 so that deflate and device reads always have room.
    // Null zalloc, zfree and opaque make zlib use its default allocator.
    CCmnIOCompressorPrivate(CCmnIOCompressor* pOwner, QIODevice* pDevice, int nLevel, int nBufferSize)
        : m_pOwner(pOwner), m_pDevice(pDevice), m_nCompressionLevel(nLevel),
          m_nBufferSize(qMax(1, nBufferSize)), m_buffer(m_nBufferSize, Qt::Uninitialized)
    {
        m_stream.zalloc = Z_NULL;
        m_stream.zfree = Z_NULL;
        m_stream.opaque = Z_NULL;
        m_stream.next_in = Z_NULL;
        m_stream.avail_in = 0;
    }

    Bytef* Buffer() { return reinterpret_cast<Bytef*>(m_buffer.data()); }
    // zlib windowBits: 31 asks for a 15-bit window with a gzip wrapper, and -15 for raw deflate
    // with no wrapper. ZlibFormat never comes here, because open uses the plain init calls for it.
    int WindowBits() const { return m_nStreamFormat == CCmnIOCompressor::GzipFormat ? 31 : -15; }

    void SetZlibError(QString const& strPrefix, int nCode)
    {
        // Prefers zlib's own message. Otherwise it uses zError for the standard codes from
        // Z_VERSION_ERROR to Z_NEED_DICT, and for any other code it falls back to the numeric
        // code.
        const char* pszMessage = m_stream.msg;
        if (!pszMessage && nCode <= Z_NEED_DICT && nCode >= Z_VERSION_ERROR)
            pszMessage = zError(nCode);
        m_pOwner->setErrorString(pszMessage ? strPrefix + QString::fromLatin1(pszMessage)
                                            : strPrefix + QStringLiteral(" Unknown error, code ") + QString::number(nCode));
    }

    // Hands the produced bytes to the other device, in as many writes as it
    // takes.
    bool WriteOut(qint64 nBytes)
    {
        // Loops because a device may accept fewer bytes than offered; nDone indexes into m_buffer,
        // which Deflate has just filled.
        qint64 nDone = 0;
        while (nDone < nBytes) {
            const qint64 nWritten = m_pDevice->write(m_buffer.constData() + nDone, nBytes - nDone);
            if (nWritten < 0) {
                m_pOwner->setErrorString(QStringLiteral("Error writing to underlying device: ")
                                         + m_pDevice->errorString());
                return false;
            }
            nDone += nWritten;
        }
        // Marks that compressed output exists, which is what makes close write the end of the
        // stream.
        m_eState = BytesWritten;
        return true;
    }

    // Runs deflate over the input set up by the caller until it is taken and
    // nothing more comes out; with Z_FINISH until the stream has ended.
    bool Deflate(int nFlush)
    {
        for (;;) {
            // Each pass reuses the whole buffer, since WriteOut has already emptied it.
            m_stream.next_out = Buffer();
            m_stream.avail_out = uInt(m_nBufferSize);
            const int nStatus = deflate(&m_stream, nFlush);
            if (nStatus != Z_OK && nStatus != Z_STREAM_END) {
                m_eState = Error;
                SetZlibError(QStringLiteral("Internal zlib error when compressing: "), nStatus);
                return false;
            }
            if (!WriteOut(m_nBufferSize - qint64(m_stream.avail_out)))
                return false;
            // Without Z_FINISH, room left in the buffer means deflate took all input and holds
            // nothing more. A full buffer, such as 65500 of 65500 bytes, means more may follow, so
            // it loops again. With Z_FINISH, only Z_STREAM_END ends the loop.
            if (nFlush == Z_FINISH ? nStatus == Z_STREAM_END : m_stream.avail_out != 0)
                return true;
        }
    }

    void FlushStream(int nFlush)
    {
        // With no new input, the call only drains what deflate still holds, in the given flush
        // mode. A failure shows up only in the state and the error string.
        m_stream.next_in = Z_NULL;
        m_stream.avail_in = 0;
        Deflate(nFlush);
    }

    CCmnIOCompressor* m_pOwner;
    QIODevice* m_pDevice;
    // True when open opened the device itself, so that close closes it again.
    bool m_bManageDevice = false;
    z_stream m_stream;
    int m_nCompressionLevel;
    int m_nBufferSize;
    QByteArray m_buffer;
    EState m_eState = Closed;
    int m_nStreamFormat = CCmnIOCompressor::ZlibFormat;
};

CCmnIOCompressor::CCmnIOCompressor(QIODevice* pDevice, int nCompressionLevel, int nBufferSize)
    : d(new CCmnIOCompressorPrivate(this, pDevice, nCompressionLevel, nBufferSize))
{
}

CCmnIOCompressor::~CCmnIOCompressor()
{
    // If still open, finishes a written stream, releases the zlib state and closes a device that
    // open opened.
    close();
}

void CCmnIOCompressor::SetStreamFormat(int nFormat)
{
    d->m_nStreamFormat = nFormat;
}

int CCmnIOCompressor::StreamFormat() const
{
    return d->m_nStreamFormat;
}

bool CCmnIOCompressor::IsGzipSupported()
{
    // Refuses a version string shorter than three characters, one starting with '0', or one whose
    // first and third characters are '1' and '0' or '1' and '1'. For example, "1.2.13" has '1' and
    // '2' there and passes.
    const QByteArray version(zlibVersion());
    if (version.size() < 3 || version.at(0) == '0')
        return false;
    return !(version.at(0) == '1' && (version.at(2) == '0' || version.at(2) == '1'));
}

void CCmnIOCompressor::Flush()
{
    // Z_SYNC_FLUSH ends the output on a byte boundary, so a reader can inflate everything written
    // so far while the stream stays open. It is skipped in read mode and after an error.
    if (isOpen() && (openMode() & WriteOnly) && d->m_eState != CCmnIOCompressorPrivate::Error)
        d->FlushStream(Z_SYNC_FLUSH);
}

bool CCmnIOCompressor::isSequential() const
{
    // Always sequential, since the inflated or deflated stream can only be walked forwards.
    return true;
}

bool CCmnIOCompressor::open(OpenMode mode)
{
    if (isOpen()) {
        qWarning("CCmnIOCompressor::open: device already open");
        return false;
    }
    // Only the read and write bits count: ReadWrite, or neither bit, is refused, while
    // ReadOnly|Text passes as ReadOnly.
    const OpenMode direction = mode & ReadWrite;
    const bool bRead = direction == ReadOnly;
    if (direction != ReadOnly && direction != WriteOnly) {
        qWarning("CCmnIOCompressor::open: CCmnIOCompressor can only be opened in the ReadOnly or WriteOnly modes");
        return false;
    }
    // A device that is already open is used as it is and left open on close, but it must allow the
    // chosen direction.
    if (d->m_pDevice->isOpen()) {
        d->m_bManageDevice = false;
        if (!(d->m_pDevice->openMode() & direction)) {
            qWarning("CCmnIOCompressor::open: underlying device must be open in one of the ReadOnly or WriteOnly "
                     "modes");
            return false;
        }
    } else {
        d->m_bManageDevice = true;
        if (!d->m_pDevice->open(mode)) {
            setErrorString(QStringLiteral("Error opening underlying device: ") + d->m_pDevice->errorString());
            return false;
        }
    }

    z_stream& stream = d->m_stream;
    // Cleared so that a failing init reports its own message, not one left over from an earlier
    // stream.
    stream.msg = Z_NULL;
    int nStatus = Z_OK;
    if (bRead) {
        d->m_eState = CCmnIOCompressorPrivate::AwaitingFirstInput;
        stream.next_in = Z_NULL;
        stream.avail_in = 0;
        // Zlib format uses the default wrapper. Gzip and raw need inflateInit2 with WindowBits,
        // and are refused when the run-time zlib fails IsGzipSupported.
        if (d->m_nStreamFormat == ZlibFormat) {
            nStatus = inflateInit(&stream);
        } else {
            if (!IsGzipSupported()) {
                setErrorString(QStringLiteral("The gzip format not supported in this version of zlib."));
                return false;
            }
            nStatus = inflateInit2(&stream, d->WindowBits());
        }
    } else {
        d->m_eState = CCmnIOCompressorPrivate::NothingWritten;
        nStatus = d->m_nStreamFormat == ZlibFormat
                      ? deflateInit(&stream, d->m_nCompressionLevel)
                      : deflateInit2(&stream, d->m_nCompressionLevel, Z_DEFLATED, d->WindowBits(), 8,
                                     Z_DEFAULT_STRATEGY);
    }
    if (nStatus != Z_OK) {
        d->SetZlibError(QStringLiteral("Internal zlib error: "), nStatus);
        return false;
    }
    // QIODevice is marked open only after zlib is ready, so isOpen stays false on every failure
    // above.
    return QIODevice::open(mode);
}

void CCmnIOCompressor::close()
{
    if (!isOpen())
        return;
    if (openMode() & ReadOnly) {
        d->m_eState = CCmnIOCompressorPrivate::AwaitingFirstInput;
        inflateEnd(&d->m_stream);
    } else {
        // Only a stream that produced output is finished. If nothing was ever written, the device
        // receives no compressed bytes at all, not even a header.
        if (d->m_eState == CCmnIOCompressorPrivate::BytesWritten) {
            d->m_eState = CCmnIOCompressorPrivate::NothingWritten;
            d->FlushStream(Z_FINISH);
        }
        deflateEnd(&d->m_stream);
    }
    if (d->m_bManageDevice)
        d->m_pDevice->close();
    QIODevice::close();
}

qint64 CCmnIOCompressor::bytesAvailable() const
{
    // Reports only whether something may be read, as 1 or 0, never a byte count.
    if (!(openMode() & ReadOnly))
        return 0;
    qint64 nCount = 0;
    // Before the first input, bytes waiting on the device count. In mid-stream, more is assumed to
    // come. At end or after an error, only Qt's own buffer counts.
    if (d->m_eState == CCmnIOCompressorPrivate::AwaitingFirstInput)
        nCount = d->m_pDevice->bytesAvailable();
    else if (d->m_eState == CCmnIOCompressorPrivate::InStream)
        nCount = 1;
    nCount += QIODevice::bytesAvailable();
    return nCount > 0 ? 1 : 0;
}

qint64 CCmnIOCompressor::readData(char* pData, qint64 nMaxSize)
{
    // After the end of the stream reads return 0, so bytes pushed back onto the device stay there
    // for it.
    if (d->m_eState == CCmnIOCompressorPrivate::EndOfStream)
        return 0;
    if (d->m_eState == CCmnIOCompressorPrivate::Error)
        return -1;

    z_stream& stream = d->m_stream;
    qint64 nOutputLeft = nMaxSize;
    stream.next_out = reinterpret_cast<Bytef*>(pData);
    stream.avail_out = Slice(nOutputLeft);
    int nStatus = Z_OK;
    bool bDeviceEnded = false;
    do {
        // Refills only once zlib has used up the previous chunk; otherwise inflate goes on from
        // next_in.
        if (stream.avail_in == 0) {
            const qint64 nRead = d->m_pDevice->read(d->m_buffer.data(), d->m_nBufferSize);
            if (nRead < 0) {
                d->m_eState = CCmnIOCompressorPrivate::Error;
                setErrorString(QStringLiteral("Error reading data from underlying device: ")
                               + d->m_pDevice->errorString());
                return -1;
            }
            // Before any input, an empty read means nothing has arrived yet: it returns 0 without
            // touching zlib. The first non-empty read enters InStream.
            if (d->m_eState != CCmnIOCompressorPrivate::InStream) {
                if (nRead == 0)
                    return 0; // nothing has arrived yet
                d->m_eState = CCmnIOCompressorPrivate::InStream;
            } else if (nRead == 0) {
                // An empty read in mid-stream counts as the real end only on a random-access
                // device at its end; a sequential device may still deliver more.
                bDeviceEnded = !d->m_pDevice->isSequential() && d->m_pDevice->atEnd();
            }
            stream.next_in = d->Buffer();
            stream.avail_in = uInt(nRead);
        }

        const uInt nSliceBefore = stream.avail_out;
        nStatus = inflate(&stream, Z_SYNC_FLUSH);
        // avail_out shrinks by what inflate wrote; a slice of 4096 left at 1096 means 3000 bytes
        // were produced.
        nOutputLeft -= nSliceBefore - stream.avail_out;
        switch (nStatus) {
        case Z_NEED_DICT:
        case Z_DATA_ERROR:
        case Z_MEM_ERROR:
        case Z_STREAM_ERROR:
            d->m_eState = CCmnIOCompressorPrivate::Error;
            d->SetZlibError(QStringLiteral("Internal zlib error when decompressing: "), nStatus);
            return -1;
        case Z_BUF_ERROR:
            // No progress without more input. When the device has ended, no
            // more will come: the stream was cut short.
            if (bDeviceEnded && nOutputLeft == nMaxSize) {
                d->m_eState = CCmnIOCompressorPrivate::Error;
                setErrorString(QStringLiteral("Internal zlib error when decompressing: unexpected end of stream"));
                return -1;
            }
            // Returns what was produced so far: a read of 100 that inflated 40 bytes returns 40,
            // and the next call resumes with the input zlib still holds.
            return nMaxSize - nOutputLeft;
        default:
            break;
        }
        // Once a slice is full, a request larger than one uInt gets the next slice.
        if (stream.avail_out == 0 && nOutputLeft > 0)
            stream.avail_out = Slice(nOutputLeft);
    } while (nOutputLeft > 0 && nStatus != Z_STREAM_END);

    if (nStatus == Z_STREAM_END) {
        // Later reads now return 0. avail_in is cleared because the unread bytes have been handed
        // back to the device.
        d->m_eState = CCmnIOCompressorPrivate::EndOfStream;
        // What follows the stream goes back to the device, last byte first.
        for (uInt i = stream.avail_in; i > 0; --i)
            d->m_pDevice->ungetChar(char(stream.next_in[i - 1]));
        stream.avail_in = 0;
    }
    return nMaxSize - nOutputLeft;
}

qint64 CCmnIOCompressor::writeData(const char* pData, qint64 nSize)
{
    // A zero or negative size writes nothing.
    if (nSize < 1)
        return 0;
    if (d->m_eState == CCmnIOCompressorPrivate::Error)
        return -1;
    z_stream& stream = d->m_stream;
    qint64 nDone = 0;
    while (nDone < nSize) {
        const uInt nSlice = Slice(nSize - nDone);
        // zlib declares next_in without const, hence the cast; deflate only reads the input.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pData + nDone));
        stream.avail_in = nSlice;
        // Deflate with Z_NO_FLUSH returns only once the slice is fully taken, so nDone can move on
        // by the whole slice.
        if (!d->Deflate(Z_NO_FLUSH))
            return -1;
        nDone += nSlice;
    }
    // Reports the whole size, although bytes may still sit inside zlib until Flush or close.
    return nSize;
}
