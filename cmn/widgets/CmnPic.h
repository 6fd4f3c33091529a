#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QString>

class QDataStream;

// A photo: an image file, a resource, or a file's bytes carried in the value,
// with the brightness, contrast, gamma, flips and quarter turns a user chose.
// The pixmap is prepared lazily, once per change, through the pixmap cache.
class CCmnPic
{
public:
    CCmnPic() = default;

    // Prepares the pixmap unless it is ready or the last try failed; true when
    // a pixmap is ready. Call before every use of the pixmap.
    bool Load();
    // Forgets the pixmap and the failure, so the next Load prepares again;
    // call after changing any field.
    void Reload();
    void Clear();

    // Pixmap and error text are not compared. With bytes the bytes decide,
    // whatever the paths.
    bool operator==(CCmnPic const& other) const;
    bool operator!=(CCmnPic const& other) const { return !(*this == other); }

    QString m_strPath;          // file path, or a resource path beginning with ":"
    QByteArray m_baData;        // an image file's bytes; used instead of the path when not empty
    qint32 m_nGamma = 100;      // hundredths; 100 leaves the image as it is
    qint32 m_nBrightness = 0;   // percent of full scale
    qint32 m_nContrast = 100;   // percent
    bool m_bFlipVertically = false;
    bool m_bFlipHorizontally = false;
    qint32 m_nRotation = 0;     // clockwise quarter turns; outside 1 to 3 none
    QPixmap m_pixmap;
    QString m_strError;         // why the last preparation failed

    static bool s_bUsePixmapCache;

private:
    void MakePixmap(QImage const& image);
    QString CacheKey(QString const& strPathPart) const;
    bool LoadFromFile(QString const& strKeyPath, QString const& strFilePath, QString* pstrWhy);
};

QDataStream& operator<<(QDataStream& stream, CCmnPic const& pic);
QDataStream& operator>>(QDataStream& stream, CCmnPic& pic);

// Changes of the red, green and blue components; neutral values (brightness
// 0, contrast 100, gamma 100) return a plain copy. Images with a colour table
// have their table changed, others become 32-bit opaque RGB. Results are
// clamped, so any value is safe.
QImage CmnImageBrightness(QImage const& image, int nBrightness);
QImage CmnImageContrast(QImage const& image, int nContrast);
QImage CmnImageGamma(QImage const& image, int nGamma);
// Brightness, then contrast, then gamma, in one pass over the pixels.
QImage CmnImageAdjust(QImage const& image, int nBrightness, int nContrast, int nGamma);
