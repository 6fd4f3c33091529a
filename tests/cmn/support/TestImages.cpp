/*
 * Builds small images and their encoded bytes in memory, including a PNG whose header announces a
 * size other than its pixels.
 */
#include "cmn/support/TestImages.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageWriter>

#include <zlib.h>

QImage TestSolidImage(int nWidth, int nHeight, QColor const& color)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QByteArray TestPngBytes(QImage const& image)
{
    return TestImageBytes(image, "PNG");
}

QByteArray TestImageBytes(QImage const& image, char const* pszFormat)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, pszFormat);
    // An unsupported format makes the write fail and leaves the bytes empty.
    writer.write(image);
    return bytes;
}

QByteArray TestPngAnnouncing(int nWidth, int nHeight)
{
    QByteArray bytes = TestPngBytes(TestSolidImage(1, 1, Qt::white));
    // After the 8-byte signature: the chunk length, "IHDR", 13 bytes of data
    // beginning with width and height, and the checksum of type and data.
    int const nType = 12;
    QByteArray size;
    QDataStream(&size, QIODevice::WriteOnly) << quint32(nWidth) << quint32(nHeight);
    bytes.replace(nType + 4, 8, size);
    // The checksum covers the 4 type bytes and 13 data bytes, offsets 12 to 28, and is written at
    // offset 29.
    quint32 const nCrc = quint32(crc32(0, reinterpret_cast<Bytef const*>(bytes.constData() + nType), 4 + 13));
    QByteArray crc;
    QDataStream(&crc, QIODevice::WriteOnly) << nCrc;
    bytes.replace(nType + 4 + 13, 4, crc);
    return bytes;
}

bool TestColorsNear(QColor const& a, QColor const& b)
{
    // Each channel is compared on its own and alpha is ignored, e.g. (100,100,100) and
    // (108,92,100) are near.
    int const nTolerance = 8;
    return qAbs(a.red() - b.red()) <= nTolerance && qAbs(a.green() - b.green()) <= nTolerance
        && qAbs(a.blue() - b.blue()) <= nTolerance;
}
