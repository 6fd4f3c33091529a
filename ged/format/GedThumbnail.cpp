#include "ged/format/GedThumbnail.h"

#include "cmn/core/CmnStrings.h"
#include "cmn/widgets/CmnImageSize.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QImageReader>
#include <QUrl>

namespace
{
typedef QPair<QString, int> TThumbKey;
typedef QPair<QByteArray, QString> TThumbValue;

QHash<TThumbKey, TThumbValue>& ThumbnailCache()
{
    static QHash<TThumbKey, TThumbValue> s_cache;
    return s_cache;
}

// The web view decodes JPEG, PNG, GIF, BMP and WebP itself, and no other
// format (a format name of the image readers and writers, any case).
bool IsViewFormat(QByteArray const& abFormat)
{
    QByteArray const abLower = abFormat.toLower();
    for (char const* psz : {"jpeg", "jpg", "png", "gif", "bmp", "webp"})
        if (abLower == psz)
            return true;
    return false;
}

// A pipe or a device named like a picture would block or never end.
bool IsRegularFile(QString const& strFilePath)
{
    return QFileInfo(strFilePath).isFile();
}

// The picture is measured before it is decoded: a file of a few bytes may
// announce one of many gigabytes.
QImage ReadCapped(QImageReader& reader, int nSize)
{
    QSize const size = reader.size();
    if (!CmnIsImageSizeAllowed(size))
        return QImage();
    if (nSize > 0 && (nSize < size.width() || nSize < size.height()))
        reader.setScaledSize(size.scaled(nSize, nSize, Qt::KeepAspectRatio));
    return reader.read();
}

// The picture file scaled as it is read to fit within nSize x nSize when it
// is larger (below 1: at its own size); null when it cannot be read or is
// too large.
QImage ReadPicture(QString const& strFilePath, int nSize)
{
    if (!IsRegularFile(strFilePath))
        return QImage();
    QImageReader reader(strFilePath);
    return ReadCapped(reader, nSize);
}

// The image in the format's encoding; empty when it cannot be written so.
QByteArray Encoded(QImage const& image, QByteArray const& abFormat)
{
    QByteArray abBytes;
    QBuffer buffer(&abBytes);
    buffer.open(QIODevice::ReadWrite);
    if (!image.save(&buffer, abFormat.constData()))
        abBytes.clear();
    return abBytes;
}
}

QPair<QByteArray, QString> GedGetThumbnail(QString const& strFilePath, int nSize)
{
    QHash<TThumbKey, TThumbValue>& cache = ThumbnailCache();
    TThumbKey const key(strFilePath, nSize);
    auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return it.value();

    int const nDot = strFilePath.lastIndexOf(QLatin1Char('.'));
    if (nDot <= 0)
        return TThumbValue();
    QString strFormat = strFilePath.mid(nDot + 1).toLower();
    // GIF cannot be written by the image plug-ins, so GIF thumbnails are JPEG.
    if (strFormat == QLatin1String("gif"))
        strFormat = QStringLiteral("jpeg");
    // TIFF and the other formats the view does not decode reach it as PNG.
    else if (!IsViewFormat(strFormat.toLatin1())
             && QImageReader::supportedImageFormats().contains(strFormat.toLatin1()))
        strFormat = QStringLiteral("png");

    QByteArray abBytes;
    QImage const image = ReadPicture(strFilePath, nSize);
    if (!image.isNull())
        abBytes = Encoded(image, strFormat.toLatin1());
    TThumbValue value(abBytes, strFormat);
    cache.insert(key, value);
    return value;
}

EGedViewPicture GedViewPicture(QString const& strFilePath, QByteArray* pabPng)
{
    if (!IsRegularFile(strFilePath))
        return EGedViewPicture::None;
    QImageReader reader(strFilePath);
    if (!CmnIsImageSizeAllowed(reader.size()))
        return EGedViewPicture::None;
    if (IsViewFormat(reader.format()))
        return EGedViewPicture::AsIs;
    QImage const image = ReadCapped(reader, 0);
    *pabPng = image.isNull() ? QByteArray() : Encoded(image, "png");
    return pabPng->isEmpty() ? EGedViewPicture::None : EGedViewPicture::Converted;
}

QString GedThumbnailUrl(int nSize, QString const& strFilePath)
{
    return QStringLiteral("thumb://") + QString::number(nSize) + QLatin1Char('/')
        + CmnPercentEncoded(strFilePath, "/");
}

bool GedParseThumbnailUrl(QUrl const& url, int* pnSize, QString* pstrFilePath)
{
    QString const strHost = url.host();
    bool fOk = false;
    int nSize = strHost.toInt(&fOk);
    if (!fOk)
    {
        // QUrl turns an all-digit host such as "100" into "0.0.0.100".
        QHostAddress address;
        if (address.setAddress(strHost) && address.protocol() == QAbstractSocket::IPv4Protocol)
        {
            quint32 const nIp = address.toIPv4Address();
            fOk = nIp <= quint32(INT_MAX);
            nSize = int(nIp);
        }
    }
    if (!fOk || nSize <= 0)
        nSize = 100;

    QString const strPath = url.path(QUrl::FullyDecoded).trimmed();
    if (strPath.length() < 6 || !strPath.startsWith(QLatin1Char('/')))
        return false;
    if (pnSize)
        *pnSize = nSize;
    if (pstrFilePath)
        *pstrFilePath = strPath.mid(1);
    return true;
}
