#pragma once

#include <QIODevice>

#include <memory>

class CCmnIOCompressorPrivate;

// An I/O device in front of another one: what is written to it is deflated
// onto the other device, what is read from it is read from the other device
// and inflated. It speaks zlib, gzip and raw deflate streams, is opened
// either for reading or for writing, and is sequential. Bytes that follow
// the compressed stream on the other device stay there to be read.
class CCmnIOCompressor : public QIODevice
{
    Q_OBJECT
public:
    enum EStreamFormat
    {
        ZlibFormat = 0,
        GzipFormat = 1,
        RawZipFormat = 2
    };

    // The other device is not owned; when it is not open yet, the compressor
    // opens it itself and closes it again.
    explicit CCmnIOCompressor(QIODevice* pDevice, int nCompressionLevel = 6, int nBufferSize = 65500);
    ~CCmnIOCompressor() override;

    // Takes effect from the next open on.
    void SetStreamFormat(int nFormat);
    int StreamFormat() const;

    // Whether the run-time zlib reads gzip and raw streams.
    static bool IsGzipSupported();

    // Pushes out everything compressed so far, so that a reader can inflate
    // all data written up to now; the stream stays open.
    void Flush();

    bool isSequential() const override;
    bool open(OpenMode mode) override;
    void close() override;
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* pData, qint64 nMaxSize) override;
    qint64 writeData(const char* pData, qint64 nSize) override;

private:
    Q_DISABLE_COPY(CCmnIOCompressor)
    friend class CCmnIOCompressorPrivate;

    std::unique_ptr<CCmnIOCompressorPrivate> d;
};
