#include "ged/format/GedThumbnail.h"

#include "cmn/core/CmnStrings.h"

#include <QBuffer>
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

    QByteArray abBytes;
    QImage image;
    if (image.load(strFilePath))
    {
        if (nSize < image.width() || nSize < image.height())
            image = image.scaled(nSize, nSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QBuffer buffer(&abBytes);
        buffer.open(QIODevice::ReadWrite);
        if (!image.save(&buffer, strFormat.toLatin1().constData()))
            abBytes.clear();
    }
    TThumbValue value(abBytes, strFormat);
    cache.insert(key, value);
    return value;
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
