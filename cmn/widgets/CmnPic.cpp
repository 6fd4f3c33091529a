/*
 * Prepares display pixmaps for photos: brightness, contrast and gamma are folded into one
 * 256-entry table applied to each colour component, then the image is mirrored and turned. Load
 * takes the image from carried bytes, a resource or a resolved file, caching file results in
 * QPixmapCache under a key naming every adjustment. The stream operators write a tag, a version
 * and flags for the non-default fields, and reading replaces a picture only once the whole value
 * was read.
 */
#include "cmn/widgets/CmnPic.h"

#include <QBuffer>
#include <QDataStream>
#include <QImageReader>
#include <QPixmapCache>
#include <QTransform>

#include <array>
#include <cmath>
#include <limits>

#include "cmn/platform/CmnResolvedPath.h"
#include "cmn/platform/CmnSandbox.h"
#include "cmn/widgets/CmnImageSize.h"

// False makes every file Load decode again; LoadFromFile then neither reads nor fills the cache.
bool CCmnPic::s_bUsePixmapCache = true;

namespace {
// Versions above s_nStreamVersion are rejected when reading; version 0 data carries no flips or
// rotation.
qint8 const s_nStreamTag = 10;
qint8 const s_nStreamVersion = 1;

// One bit per optional field; a field without its bit keeps its default.
enum EStreamFlag {
    StreamFlag_Path = 0x01,
    StreamFlag_Data = 0x02,
    StreamFlag_Gamma = 0x04,
    StreamFlag_Brightness = 0x08,
    StreamFlag_Contrast = 0x10,
};

// A component transfer function as a table of the 256 results.
using CTransfer = std::array<int, 256>;

// Forces a component into 0 to 255.
int Clamp(qint64 n)
{
    return int(qBound<qint64>(0, n, 255));
}

CTransfer Identity()
{
    CTransfer table;
    for (int v = 0; v < 256; ++v)
        table[v] = v;
    return table;
}

// Wide arithmetic, so that no value from a stream can overflow.
void AddBrightness(CTransfer& table, int nBrightness)
{
    // Offset in component steps, truncated; e.g. 50 gives 127, and -100 gives -255, which turns
    // every value to 0.
    qint64 const nOffset = qint64(nBrightness) * 255 / 100;
    for (int& v : table)
        v = Clamp(v + nOffset);
}

void AddContrast(CTransfer& table, int nContrast)
{
    // Stretches around 127: contrast 200 maps 200 to 273, clamped to 255, and 60 to -7, clamped to
    // 0; contrast 0 maps everything to 127.
    for (int& v : table)
        v = Clamp((qint64(v) - 127) * nContrast / 100 + 127);
}

void AddGamma(CTransfer& table, int nGamma)
{
    // The power is 100 divided by gamma, so gamma 200 gives 0.5 and brightens: 64 becomes 127.
    double const dPower = nGamma == 0 ? std::numeric_limits<double>::infinity() : 100.0 / nGamma;
    for (int& v : table) {
        double const d = std::pow(v / 255.0, dPower) * 255;
        // Clamped in floating point: a zero or negative gamma gives infinities.
        v = !(d > 0) ? 0 : d >= 255 ? 255 : int(d);
    }
}

QImage ApplyTransfer(QImage const& image, CTransfer const& table)
{
    // Works on a copy, so the caller's image never changes; a null image comes back null.
    QImage result = image.copy();
    if (result.isNull())
        return result;
    // Indexed images keep their pixels and only their table changes; qRgb makes each table entry
    // opaque.
    if (result.colorCount() > 0) {
        QVector<QRgb> colors = result.colorTable();
        for (QRgb& rgb : colors)
            rgb = qRgb(table[qRed(rgb)], table[qGreen(rgb)], table[qBlue(rgb)]);
        result.setColorTable(colors);
        return result;
    }
    // Converted first so each scan line can be read as QRgb words.
    if (result.format() != QImage::Format_RGB32)
        result = result.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        QRgb* pLine = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            pLine[x] = qRgb(table[qRed(pLine[x])], table[qGreen(pLine[x])], table[qBlue(pLine[x])]);
    }
    return result;
}
}

QImage CmnImageBrightness(QImage const& image, int nBrightness)
{
    return CmnImageAdjust(image, nBrightness, 100, 100);
}

QImage CmnImageContrast(QImage const& image, int nContrast)
{
    return CmnImageAdjust(image, 0, nContrast, 100);
}

QImage CmnImageGamma(QImage const& image, int nGamma)
{
    return CmnImageAdjust(image, 0, 100, nGamma);
}

QImage CmnImageAdjust(QImage const& image, int nBrightness, int nContrast, int nGamma)
{
    // Neutral settings skip building a table.
    if (nBrightness == 0 && nContrast == 100 && nGamma == 100)
        return image.copy();
    // The steps are composed into one table, so each component is looked up once however many
    // steps are active.
    CTransfer table = Identity();
    if (nBrightness != 0)
        AddBrightness(table, nBrightness);
    if (nContrast != 100)
        AddContrast(table, nContrast);
    if (nGamma != 100)
        AddGamma(table, nGamma);
    return ApplyTransfer(image, table);
}

bool CCmnPic::Load()
{
    // A ready pixmap is reused; after a failure Load keeps returning false until Reload or Clear
    // empties m_strError.
    if (!m_pixmap.isNull())
        return true;
    if (!m_strError.isEmpty())
        return false;

    QString strWhy;
    // Carried bytes win over the path and bypass the pixmap cache.
    if (!m_baData.isEmpty()) {
        QBuffer buffer;
        buffer.setData(m_baData);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QImage const image = CmnReadImageCapped(reader, &strWhy);
        if (image.isNull()) {
            m_strError = QStringLiteral("cannot load image data");
            if (!strWhy.isEmpty())
                m_strError += QLatin1String(", ") + strWhy;
            return false;
        }
        MakePixmap(image);
        return true;
    }
    // Nothing to show is not a failure, so m_strError stays empty.
    if (m_strPath.isEmpty())
        return false;

    // Resource paths serve as their own cache key and load without resolution; a failure there is
    // reported as internal.
    if (m_strPath.startsWith(QLatin1Char(':'))) {
        if (!LoadFromFile(m_strPath, m_strPath, &strWhy))
            m_strError = QStringLiteral("INTERNAL ERROR: failed to load image '%1'").arg(m_strPath);
        return !m_pixmap.isNull();
    }

    // The mapped path is the file actually read; the key is uppercased where the file system
    // ignores case, so two spellings of one file share a cache entry.
    CCmnResolvedPath const resolved(m_strPath);
    QString strKeyPath = resolved.m_strMappedPath;
    if (!CmnIsFileSystemCaseSensitive())
        strKeyPath = strKeyPath.toUpper();
    if (!LoadFromFile(strKeyPath, resolved.m_strMappedPath, &strWhy)) {
        m_strError = resolved.Description(QStringLiteral("cannot load image"), strWhy);
    }
    return !m_pixmap.isNull();
}

// The key names the file and every adjustment, flips and turns included, so
// pictures of one file shown differently never share a pixmap.
QString CCmnPic::CacheKey(QString const& strPathPart) const
{
    // For default adjustments the key of "a.png" is "a.png,0,100,100,0,0,0".
    return QStringLiteral("%1,%2,%3,%4").arg(strPathPart).arg(m_nBrightness).arg(m_nContrast).arg(m_nGamma)
           + QStringLiteral(",%1,%2,%3").arg(int(m_bFlipVertically)).arg(int(m_bFlipHorizontally)).arg(m_nRotation);
}

bool CCmnPic::LoadFromFile(QString const& strKeyPath, QString const& strFilePath, QString* pstrWhy)
{
    QString const strKey = CacheKey(strKeyPath);
    // A cached pixmap already carries every adjustment, so nothing is decoded.
    if (s_bUsePixmapCache && QPixmapCache::find(strKey, &m_pixmap))
        return true;
    QImageReader reader(strFilePath);
    QImage const image = CmnReadImageCapped(reader, pstrWhy);
    if (image.isNull())
        return false;
    MakePixmap(image);
    // Only successful decodes are cached.
    if (s_bUsePixmapCache)
        QPixmapCache::insert(strKey, m_pixmap);
    return true;
}

void CCmnPic::MakePixmap(QImage const& image)
{
    // Order: component adjustments, then mirroring, then rotation; m_nRotation outside 1 to 3
    // leaves the image unturned.
    QImage adjusted = CmnImageAdjust(image, m_nBrightness, m_nContrast, m_nGamma);
    if (m_bFlipVertically || m_bFlipHorizontally)
        adjusted = adjusted.mirrored(m_bFlipHorizontally, m_bFlipVertically);
    if (m_nRotation >= 1 && m_nRotation <= 3) {
        QTransform transform;
        transform.translate(adjusted.width() / 2, adjusted.height() / 2);
        // 90 degrees per quarter turn, e.g. 3 gives 270.
        transform.rotate(90.0 * m_nRotation);
        adjusted = adjusted.transformed(transform, Qt::FastTransformation);
    }
    m_pixmap = QPixmap::fromImage(adjusted, Qt::AutoColor);
}

void CCmnPic::Reload()
{
    // Only the prepared state is dropped; every field stays.
    m_pixmap = QPixmap();
    m_strError.clear();
}

void CCmnPic::Clear()
{
    // Restores the same values a default-constructed picture has.
    m_strPath.clear();
    m_baData.clear();
    m_nGamma = 100;
    m_nBrightness = 0;
    m_nContrast = 100;
    m_bFlipVertically = false;
    m_bFlipHorizontally = false;
    m_nRotation = 0;
    m_pixmap = QPixmap();
    // The failure of the picture that is gone goes with it.
    m_strError.clear();
}

bool CCmnPic::operator==(CCmnPic const& other) const
{
    if (m_nGamma != other.m_nGamma || m_nBrightness != other.m_nBrightness || m_nContrast != other.m_nContrast
        || m_bFlipVertically != other.m_bFlipVertically || m_bFlipHorizontally != other.m_bFlipHorizontally
        || m_nRotation != other.m_nRotation)
        return false;
    // Without bytes the path decides, and the other value must have no bytes either.
    if (m_baData.isEmpty())
        return other.m_baData.isEmpty() && m_strPath == other.m_strPath;
    return m_baData == other.m_baData;
}

QDataStream& operator<<(QDataStream& stream, CCmnPic const& pic)
{
    qint8 nFlags = 0;
    if (!pic.m_strPath.isEmpty())
        nFlags |= StreamFlag_Path;
    if (!pic.m_baData.isEmpty())
        nFlags |= StreamFlag_Data;
    if (pic.m_nGamma != 100)
        nFlags |= StreamFlag_Gamma;
    if (pic.m_nBrightness != 0)
        nFlags |= StreamFlag_Brightness;
    if (pic.m_nContrast != 100)
        nFlags |= StreamFlag_Contrast;
    // Layout: tag, version, flags, the flagged fields in flag order, then two flip bytes and a
    // one-byte rotation, which are always written.
    stream << s_nStreamTag << s_nStreamVersion << nFlags;
    if (nFlags & StreamFlag_Path)
        stream << pic.m_strPath;
    if (nFlags & StreamFlag_Data)
        stream << pic.m_baData;
    if (nFlags & StreamFlag_Gamma)
        stream << pic.m_nGamma;
    if (nFlags & StreamFlag_Brightness)
        stream << pic.m_nBrightness;
    if (nFlags & StreamFlag_Contrast)
        stream << pic.m_nContrast;
    stream << qint8(pic.m_bFlipVertically ? 1 : 0) << qint8(pic.m_bFlipHorizontally ? 1 : 0)
           << qint8(pic.m_nRotation);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCmnPic& pic)
{
    // Reset first, so any early return leaves a default picture, with the stream status saying
    // why.
    pic = CCmnPic();
    qint8 nTag = 0;
    quint8 nVersion = 0;
    stream >> nTag >> nVersion;
    if (stream.status() != QDataStream::Ok)
        return stream;
    // The version is read unsigned, so any byte above 1 counts as corrupt data.
    if (nTag != s_nStreamTag || nVersion > quint8(s_nStreamVersion)) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return stream;
    }
    // Fields go into a separate value, kept only if the stream is still OK at the end.
    CCmnPic read;
    qint8 nFlags = 0;
    stream >> nFlags;
    if (nFlags & StreamFlag_Path)
        stream >> read.m_strPath;
    if (nFlags & StreamFlag_Data)
        stream >> read.m_baData;
    if (nFlags & StreamFlag_Gamma)
        stream >> read.m_nGamma;
    if (nFlags & StreamFlag_Brightness)
        stream >> read.m_nBrightness;
    if (nFlags & StreamFlag_Contrast)
        stream >> read.m_nContrast;
    // Version 0 data ends after the flagged fields, leaving no flips and no rotation.
    if (nVersion >= 1) {
        qint8 nFlipVertically = 0;
        qint8 nFlipHorizontally = 0;
        quint8 nRotation = 0;
        stream >> nFlipVertically >> nFlipHorizontally >> nRotation;
        read.m_bFlipVertically = nFlipVertically != 0;
        read.m_bFlipHorizontally = nFlipHorizontally != 0;
        read.m_nRotation = nRotation;
    }
    // A stream that ends early yields no half-read picture.
    if (stream.status() == QDataStream::Ok)
        pic = read;
    // The read value has no pixmap yet; the next Load prepares it.
    return stream;
}
