/*
 * Checks image sizes against the side and pixel caps and decodes an image only within them. For
 * example, 20000 x 5000 passes with exactly 100000000 pixels, while 20000 x 20000 fails the pixel
 * cap although each side is allowed.
 */
#include "cmn/widgets/CmnImageSize.h"

#include <QImageReader>

namespace {
bool IsTooLarge(QSize const& size)
{
    return size.width() > c_nCmnMaxImageSide || size.height() > c_nCmnMaxImageSide
           || qint64(size.width()) * size.height() > c_nCmnMaxImagePixels;
}
}

bool CmnIsImageSizeAllowed(QSize const& size)
{
    return size.width() >= 1 && size.height() >= 1 && !IsTooLarge(size);
}

QImage CmnReadImageCapped(QImageReader& reader, QString* pstrTooLarge)
{
    if (pstrTooLarge)
        pstrTooLarge->clear();
    // The size a file announces is checked before anything is decoded.
    QSize const sizeAnnounced = reader.size();
    QImage image;
    if (!sizeAnnounced.isValid() || !IsTooLarge(sizeAnnounced))
        image = reader.read();
    // A failed or skipped decode falls back to the announced size, so a refused file still has its
    // size reported. When neither size is known, a null image comes back with an empty message.
    QSize const size = image.isNull() ? sizeAnnounced : image.size();
    if (size.isValid() && IsTooLarge(size)) {
        if (pstrTooLarge)
            *pstrTooLarge = QStringLiteral("too large (%1 x %2 pixels)").arg(size.width()).arg(size.height());
        return QImage();
    }
    return image;
}
