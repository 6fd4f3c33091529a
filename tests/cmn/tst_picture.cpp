/*
 * Exercises CCmnPic and the image adjustment functions through Qt Test's data-driven slots. The
 * adjustments are checked one component at a time, with expected values worked out by hand. A
 * picture is then driven through its data bytes or path, adjustments, flips and rotation, through
 * Load, Reload and the pixmap cache, and through its QDataStream form. Letters() and LetterRows()
 * store each pixel's position in its red channel, so a flipped or turned picture can be read back
 * as a string.
 */
#include <QtTest>

#include <QPixmapCache>
#include <QTemporaryDir>

#include <limits>

#include "cmn/core/CmnResources.h"
#include "cmn/support/TestBytes.h"
#include "cmn/support/TestImages.h"
#include "cmn/widgets/CmnImageSize.h"
#include "cmn/widgets/CmnPic.h"

namespace {
// A 3 x 2 picture whose pixels are told apart by their red component:
//   a b c
//   d e f
QImage Letters()
{
    // Red runs 10, 20, … 60 in reading order, so red divided by 10 names a letter from a to f;
    // green and blue stay 0.
    QImage image(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qRgb(10 * (1 + y * 3 + x), 0, 0));
    return image;
}

// The letters of a picture made from Letters(), rows joined by "/".
QString LetterRows(QImage const& image)
{
    QStringList listRows;
    for (int y = 0; y < image.height(); ++y) {
        QString strRow;
        for (int x = 0; x < image.width(); ++x)
            strRow += QChar(QLatin1Char('a').unicode() + qRed(image.pixel(x, y)) / 10 - 1);
        listRows << strRow;
    }
    return listRows.join(QLatin1Char('/'));
}

// Fills only the data bytes, leaving the path and every adjustment at their constructed values.
CCmnPic PicOfBytes(QByteArray const& bytes)
{
    CCmnPic pic;
    pic.m_baData = bytes;
    return pic;
}
}

class TestPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void components_data();
    void components();
    void neutralIsACopy();
    void pixelsLoseTheirAlpha();
    void colourTableAdjusted();
    void flipsAndTurns_data();
    void flipsAndTurns();
    void equality_data();
    void equality();
    void streamOfTheConstructedPicture();
    void streamRoundTrip();
    void streamVersionZero();
    void streamRefused_data();
    void streamRefused();
    void carriedAsBytes();
    void carriedAsFile();
    void carriedAsResource();
    void cacheSharedOnlyByEqualViews();
    void failuresReported_data();
    void failuresReported();
    void sizeCaps_data();
    void sizeCaps();
};

void TestPicture::initTestCase()
{
    // Runs once, before the first test; later tests load pictures by resource path.
    CmnInitResources();
}

void TestPicture::components_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("gamma");
    QTest::addColumn<QColor>("in");
    QTest::addColumn<QColor>("out");
    QTest::newRow("brightness -100 is black") << -100 << 100 << 100 << QColor(200, 255, 1) << QColor(0, 0, 0);
    QTest::newRow("brightness 100 is white") << 100 << 100 << 100 << QColor(0, 10, 254) << QColor(255, 255, 255);
    // 255 × -33 / 100 = -84.15 is applied as -84, so 100 becomes 16 and 84 becomes 0.
    QTest::newRow("brightness offset truncates") << -33 << 100 << 100 << QColor(100, 84, 0) << QColor(16, 0, 0);
    // 255 × 10 / 100 = 25.5 is added as 25, and 240 + 25 clamps at 255.
    QTest::newRow("brightness 10") << 10 << 100 << 100 << QColor(100, 240, 0) << QColor(125, 255, 25);
    QTest::newRow("contrast 0 is grey") << 0 << 0 << 100 << QColor(0, 128, 255) << QColor(127, 127, 127);
    // The distance from 127 is doubled: 200 lands at 127 + 146 and clamps to 255, 27 lands at 127
    // - 200 and clamps to 0, and 127 itself stays.
    QTest::newRow("contrast 200 spreads") << 0 << 200 << 100 << QColor(200, 27, 127) << QColor(255, 0, 127);
    // The scaled distance is cut toward zero: 100 is 27 below 127, becomes 40.5 below, and lands
    // on 87; 130 lands on 131; 0 clamps to 0.
    QTest::newRow("contrast 150 truncates") << 0 << 150 << 100 << QColor(100, 130, 0) << QColor(87, 131, 0);
    // The expected 64 matches 255 × (128/255)² ≈ 64.3 truncated; 0 and 255 stay where they are.
    QTest::newRow("gamma 50 darkens") << 0 << 100 << 50 << QColor(128, 0, 255) << QColor(64, 0, 255);
    // Here the root is taken instead: 255 × √(64/255) ≈ 127.7 is expected as 127.
    QTest::newRow("gamma 200 lightens") << 0 << 100 << 200 << QColor(64, 0, 255) << QColor(127, 0, 255);
    // The steps run brightness, contrast, gamma: 100 + 25 = 125, then 127 - 2 × 2 = 123, then 255
    // × (123/255)² ≈ 59.3, giving 59.
    QTest::newRow("all three in order") << 10 << 200 << 50 << QColor(100, 0, 0) << QColor(59, 0, 0);
    // Values no control offers still give clamped components.
    QTest::newRow("gamma 0") << 0 << 100 << 0 << QColor(254, 0, 255) << QColor(0, 0, 255);
    QTest::newRow("negative gamma") << 0 << 100 << -50 << QColor(0, 128, 255) << QColor(255, 255, 255);
    // Even with INT_MAX, every component is expected at 255 and none wraps round to a dark value.
    QTest::newRow("huge brightness") << std::numeric_limits<int>::max() << 100 << 100 << QColor(0, 1, 2)
                                     << QColor(255, 255, 255);
    // INT_MIN reverses the scale: 0 goes to 255 and 128 to 0, while 127, the centre, stays.
    QTest::newRow("huge contrast") << 0 << std::numeric_limits<int>::min() << 100 << QColor(0, 127, 128)
                                   << QColor(255, 127, 0);
}

void TestPicture::components()
{
    QFETCH(int, brightness);
    QFETCH(int, contrast);
    QFETCH(int, gamma);
    QFETCH(QColor, in);
    QFETCH(QColor, out);
    // Two pixels check that the whole image is adjusted, not only the first pixel.
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(in);
    QImage const result = CmnImageAdjust(image, brightness, contrast, gamma);
    QCOMPARE(result.format(), QImage::Format_RGB32);
    QCOMPARE(result.pixelColor(0, 0), out);
    QCOMPARE(result.pixelColor(1, 0), out);

    // A single change gives what its own function gives.
    int const nChanges = (brightness != 0) + (contrast != 100) + (gamma != 100);
    // When exactly one parameter changed, the combined call must match the single-step function
    // for it exactly.
    if (nChanges == 1) {
        QImage const single = brightness != 0 ? CmnImageBrightness(image, brightness)
                              : contrast != 100 ? CmnImageContrast(image, contrast)
                                                : CmnImageGamma(image, gamma);
        QCOMPARE(single, result);
    }
}

void TestPicture::neutralIsACopy()
{
    // Neutral values must return the image unchanged, alpha and ARGB32 format included; gamma 100
    // on its own must do the same.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(QColor(10, 20, 30, 40));
    QImage const result = CmnImageAdjust(image, 0, 100, 100);
    QCOMPARE(result, image);
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(CmnImageGamma(image, 100), image);
}

void TestPicture::pixelsLoseTheirAlpha()
{
    // A fully transparent premultiplied pixel, once brightened, must come back as opaque white, so
    // the alpha is not carried through.
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0, 0, 0, 0));
    QImage const result = CmnImageBrightness(image, 100);
    QCOMPARE(result.pixelColor(0, 0), QColor(255, 255, 255, 255));
}

void TestPicture::colourTableAdjusted()
{
    // An indexed image is adjusted through its colour table: the indices stay, each entry gains 25
    // per component, and the entry with alpha 128 comes back opaque.
    QImage image(2, 1, QImage::Format_Indexed8);
    image.setColorTable({qRgba(100, 0, 200, 128), qRgb(20, 40, 60)});
    image.setPixel(0, 0, 1);
    image.setPixel(1, 0, 0);
    QImage const result = CmnImageBrightness(image, 10);
    QCOMPARE(result.format(), QImage::Format_Indexed8);
    QCOMPARE(result.pixelIndex(0, 0), 1);
    QCOMPARE(result.pixelIndex(1, 0), 0);
    QCOMPARE(result.colorTable(), QVector<QRgb>({qRgb(125, 25, 225), qRgb(45, 65, 85)}));
    QCOMPARE(image.colorTable().first(), qRgba(100, 0, 200, 128));   // the input is untouched
}

void TestPicture::flipsAndTurns_data()
{
    QTest::addColumn<bool>("flipVertically");
    QTest::addColumn<bool>("flipHorizontally");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QString>("rows");
    QTest::newRow("as it is") << false << false << 0 << "abc/def";
    QTest::newRow("flip left to right") << false << true << 0 << "cba/fed";
    QTest::newRow("flip top to bottom") << true << false << 0 << "def/abc";
    QTest::newRow("both flips") << true << true << 0 << "fed/cba";
    // Clockwise quarter turn: the left column, read bottom to top as d then a, becomes the first
    // row.
    QTest::newRow("quarter turn clockwise") << false << false << 1 << "da/eb/fc";
    QTest::newRow("half turn") << false << false << 2 << "fed/cba";
    QTest::newRow("three quarter turns") << false << false << 3 << "cf/be/ad";
    QTest::newRow("four turns mean none") << false << false << 4 << "abc/def";
    // -1 is not taken as three turns; like 4, it leaves the picture as it is.
    QTest::newRow("negative turns mean none") << false << false << -1 << "abc/def";
    // The flip comes first: cba/fed turned clockwise reads fc/eb/da.
    QTest::newRow("flipped, then turned") << false << true << 1 << "fc/eb/da";
    // def/abc turned three quarters clockwise gives the same rows as the case above.
    QTest::newRow("the same view another way") << true << false << 3 << "fc/eb/da";
}

void TestPicture::flipsAndTurns()
{
    QFETCH(bool, flipVertically);
    QFETCH(bool, flipHorizontally);
    QFETCH(int, rotation);
    QFETCH(QString, rows);
    // The letters go in as PNG bytes, so Load decodes them instead of reading a file.
    CCmnPic pic = PicOfBytes(TestPngBytes(Letters()));
    pic.m_bFlipVertically = flipVertically;
    pic.m_bFlipHorizontally = flipHorizontally;
    pic.m_nRotation = rotation;
    QVERIFY(pic.Load());
    QCOMPARE(LetterRows(pic.m_pixmap.toImage()), rows);
}

void TestPicture::equality_data()
{
    QTest::addColumn<QString>("leftPath");
    QTest::addColumn<QByteArray>("leftBytes");
    QTest::addColumn<QString>("rightPath");
    QTest::addColumn<QByteArray>("rightBytes");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same path") << "/p/a.png" << QByteArray() << "/p/a.png" << QByteArray() << true;
    QTest::newRow("other path") << "/p/a.png" << QByteArray() << "/p/b.png" << QByteArray() << false;
    // When both sides carry bytes, the bytes are compared and the paths are ignored.
    QTest::newRow("bytes decide, paths aside") << "/p/a.png" << QByteArray("xy") << "/p/b.png" << QByteArray("xy")
                                              << true;
    QTest::newRow("other bytes") << "" << QByteArray("xy") << "" << QByteArray("xz") << false;
    // Bytes on only one side make the pictures differ, even with the same path.
    QTest::newRow("bytes against none") << "/p/a.png" << QByteArray("xy") << "/p/a.png" << QByteArray() << false;
    QTest::newRow("none against bytes") << "/p/a.png" << QByteArray() << "/p/a.png" << QByteArray("xy") << false;
}

void TestPicture::equality()
{
    QFETCH(QString, leftPath);
    QFETCH(QByteArray, leftBytes);
    QFETCH(QString, rightPath);
    QFETCH(QByteArray, rightBytes);
    QFETCH(bool, equal);
    CCmnPic left;
    left.m_strPath = leftPath;
    left.m_baData = leftBytes;
    // The error on the left and the pixmap on the right show that neither takes part in ==.
    left.m_strError = QStringLiteral("not compared");
    CCmnPic right;
    right.m_strPath = rightPath;
    right.m_baData = rightBytes;
    right.m_pixmap = QPixmap(2, 2);
    QCOMPARE(left == right, equal);

    if (equal) {
        // Every adjustment counts.
        for (int i = 0; i < 6; ++i) {
            CCmnPic other = right;
            switch (i) {
            case 0: other.m_nGamma = 101; break;
            case 1: other.m_nBrightness = 1; break;
            case 2: other.m_nContrast = 99; break;
            case 3: other.m_bFlipVertically = true; break;
            case 4: other.m_bFlipHorizontally = true; break;
            default: other.m_nRotation = 2; break;
            }
            QVERIFY2(left != other, qPrintable(QString::number(i)));
        }
    }
}

void TestPicture::streamOfTheConstructedPicture()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // A default picture streams as exactly six bytes.
        out << CCmnPic();
    }
    QCOMPARE(bytes, TestBytes({10, 1, 0, 0, 0, 0}));
    CCmnPic back;
    // A stray gamma checks that reading resets absent fields to their defaults instead of leaving
    // them as they were.
    back.m_nGamma = 7;
    QDataStream in(bytes);
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == CCmnPic());
    QCOMPARE(back.m_nGamma, 100);
}

void TestPicture::streamRoundTrip()
{
    CCmnPic pic;
    pic.m_strPath = QStringLiteral("/photos/Grandma Ann.jpg");
    pic.m_baData = TestPngBytes(Letters());
    pic.m_nGamma = 150;
    pic.m_nBrightness = -20;
    pic.m_nContrast = 0;
    pic.m_bFlipHorizontally = true;
    pic.m_nRotation = 3;
    QVERIFY(pic.Load());

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Little endian on both sides, plus a trailing qint32, show that the picture consumes
        // exactly its own bytes whatever the byte order.
        out.setByteOrder(QDataStream::LittleEndian);
        out << pic << qint32(42);
    }
    // The first two bytes match the default picture's tag and version; the third differs from the
    // default's zero.
    QCOMPARE(bytes.left(3), TestBytes({10, 1, 0x1f}));
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    CCmnPic back;
    qint32 nAfter = 0;
    in >> back >> nAfter;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(nAfter, 42);
    QVERIFY(back == pic);
    QCOMPARE(back.m_strPath, pic.m_strPath);
    QCOMPARE(back.m_nContrast, 0);
    QVERIFY(!back.m_bFlipVertically);
    QVERIFY(back.m_pixmap.isNull());   // never stored
}

void TestPicture::streamVersionZero()
{
    // Version 0 has no flips and no rotation; gamma and brightness are announced by the flags.
    QByteArray bytes = TestBytes({10, 0, 0x0c});
    // Appended in the stream's default byte order, which the reader below also uses.
    QDataStream out(&bytes, QIODevice::Append);
    // Gamma and brightness as qint32, then three qint8 values that a version 1 reader could take
    // for flips and rotation.
    out << qint32(80) << qint32(-5) << qint8(1) << qint8(1) << qint8(2);
    QDataStream in(bytes);
    CCmnPic pic;
    in >> pic;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(pic.m_nGamma, 80);
    QCOMPARE(pic.m_nBrightness, -5);
    QCOMPARE(pic.m_nContrast, 100);
    QVERIFY(!pic.m_bFlipVertically);
    QVERIFY(!pic.m_bFlipHorizontally);
    QCOMPARE(pic.m_nRotation, 0);
    qint8 nNext = 0;
    in >> nNext;
    QCOMPARE(nNext, qint8(1));   // the bytes after a version 0 picture are not its own
}

void TestPicture::streamRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("rotation");
    QTest::newRow("other tag") << TestBytes({11, 1, 0, 0, 0, 0}) << int(QDataStream::ReadCorruptData) << 0;
    QTest::newRow("version 2") << TestBytes({10, 2, 0, 0, 0, 0}) << int(QDataStream::ReadCorruptData) << 0;
    // Whether this version byte is read as 255 or as -1, it must be refused.
    QTest::newRow("version read unsigned") << TestBytes({10, 0xff, 0, 0, 0, 0}) << int(QDataStream::ReadCorruptData)
                                           << 0;
    QTest::newRow("cut short") << TestBytes({10, 1, 0x04, 0, 0}) << int(QDataStream::ReadPastEnd) << 0;
    QTest::newRow("empty") << QByteArray() << int(QDataStream::ReadPastEnd) << 0;
    // Rotation is not range-checked on reading: 4 and 200 come back as stored, and 200 shows the
    // byte is read unsigned.
    QTest::newRow("rotation 4 is kept") << TestBytes({10, 1, 0, 0, 0, 4}) << int(QDataStream::Ok) << 4;
    QTest::newRow("rotation read unsigned") << TestBytes({10, 1, 0, 0, 0, 200}) << int(QDataStream::Ok) << 200;
}

void TestPicture::streamRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(int, rotation);
    CCmnPic pic;
    // The path and brightness set here must be cleared on every row, refused or not.
    pic.m_strPath = QStringLiteral("/kept/nothing.png");
    pic.m_nBrightness = 30;
    QDataStream in(bytes);
    in >> pic;
    QCOMPARE(int(in.status()), status);
    QCOMPARE(pic.m_nRotation, rotation);
    // Rotation is cleared by hand so that the remaining fields can be compared with a default
    // picture.
    pic.m_nRotation = 0;
    QVERIFY(pic == CCmnPic());
    QCOMPARE(pic.m_nBrightness, 0);
}

void TestPicture::carriedAsBytes()
{
    // Bytes win over a path, and the cache is neither asked nor filled.
    QPixmapCache::clear();
    CCmnPic pic = PicOfBytes(TestPngBytes(Letters()));
    // This resource path exists, which shows that the bytes are still preferred over it.
    pic.m_strPath = QStringLiteral(":/cmn/pixmaps/red-block-16x16.png");
    QVERIFY(pic.Load());
    QCOMPARE(pic.m_pixmap.size(), QSize(3, 2));
    QVERIFY(pic.m_strError.isEmpty());
    QPixmap cached;
    // The key is built from the path and the default adjustments; a load from bytes must not add
    // it.
    QVERIFY(!QPixmapCache::find(QStringLiteral(":/cmn/pixmaps/red-block-16x16.png,0,100,100,0,0,0"), &cached));

    // Prepared once: changing a field shows only after a reload.
    pic.m_nRotation = 1;
    QVERIFY(pic.Load());
    QCOMPARE(pic.m_pixmap.size(), QSize(3, 2));
    pic.Reload();
    QVERIFY(pic.Load());
    // A quarter turn swaps 3 × 2 to 2 × 3.
    QCOMPARE(pic.m_pixmap.size(), QSize(2, 3));
}

void TestPicture::carriedAsFile()
{
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("letters.png"));
    CCmnPic pic;
    pic.m_strPath = strPath;
    pic.m_nBrightness = 100;
    // The file does not exist yet, so the path-based error is set.
    QVERIFY(!pic.Load());
    QCOMPARE(pic.m_strError, QStringLiteral("cannot load image (%1)").arg(strPath));

    // The failure is kept until a reload, even once the file is there.
    QVERIFY(Letters().save(strPath));
    QVERIFY(!pic.Load());
    pic.Reload();
    QVERIFY(pic.Load());
    QVERIFY(pic.m_strError.isEmpty());
    QImage const image = pic.m_pixmap.toImage();
    QCOMPARE(image.size(), QSize(3, 2));
    // Brightness 100 turns every pixel white, including the middle of the bottom row checked here.
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::white));
}

void TestPicture::carriedAsResource()
{
    QString const strPath = QStringLiteral(":/cmn/pixmaps/red-block-16x16.png");
    QImage const original(strPath);
    // Resources may be absent from the build; the test is then skipped rather than failed.
    if (original.isNull())
        QSKIP("the framework's pictures are not built in");
    CCmnPic pic;
    pic.m_strPath = strPath;
    pic.m_nContrast = 0;
    pic.m_bFlipVertically = true;
    QVERIFY(pic.Load());
    QCOMPARE(pic.m_pixmap.size(), QSize(16, 16));
    // Expected: contrast applied first, then a vertical flip, compared in RGB32.
    QCOMPARE(pic.m_pixmap.toImage().convertToFormat(QImage::Format_RGB32),
             CmnImageContrast(original, 0).mirrored(false, true));
}

void TestPicture::cacheSharedOnlyByEqualViews()
{
    QTemporaryDir dir;
    QString const strPath = dir.filePath(QStringLiteral("letters.png"));
    QVERIFY(Letters().save(strPath));
    CCmnPic first;
    first.m_strPath = strPath;
    first.m_nGamma = 70;
    CCmnPic second = first;
    CCmnPic turned = first;
    turned.m_nRotation = 2;
    CCmnPic flipped = first;
    flipped.m_bFlipHorizontally = true;
    // In this && chain, once any Load fails the remaining ones are not called.
    QVERIFY(first.Load() && second.Load() && turned.Load() && flipped.Load());
    // Equal pictures must share the cached pixmap, which shows as equal cache keys.
    QCOMPARE(second.m_pixmap.cacheKey(), first.m_pixmap.cacheKey());
    QVERIFY(turned.m_pixmap.cacheKey() != first.m_pixmap.cacheKey());
    // Images are compared here instead of keys: a left-to-right flip of abc/def gives different
    // pixels.
    QVERIFY(flipped.m_pixmap.toImage() != first.m_pixmap.toImage());

    // With the cache off every picture is prepared on its own.
    CCmnPic::s_bUsePixmapCache = false;
    CCmnPic alone = first;
    alone.Reload();
    QVERIFY(alone.Load());
    // The static flag is shared by every picture, so it is restored before the checks; a failing
    // check then cannot leave the cache off for later tests.
    CCmnPic::s_bUsePixmapCache = true;
    QVERIFY(alone.m_pixmap.cacheKey() != first.m_pixmap.cacheKey());
    QCOMPARE(alone.m_pixmap.toImage(), first.m_pixmap.toImage());
}

void TestPicture::failuresReported_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("bytes that are no image") << "" << QByteArray("GIF? no.") << "cannot load image data";
    // 12000 × 9000 is 108,000,000 pixels, above the 100,000,000 that sizeCaps allows, though each
    // side is under 20000.
    QTest::newRow("bytes announcing too many pixels")
        << "" << TestPngAnnouncing(12000, 9000) << "cannot load image data, too large (12000 x 9000 pixels)";
    QTest::newRow("bytes announcing too wide")
        << "" << TestPngAnnouncing(20001, 1) << "cannot load image data, too large (20001 x 1 pixels)";
    QTest::newRow("missing resource") << ":/no/such.png" << QByteArray()
                                      << "INTERNAL ERROR: failed to load image ':/no/such.png'";
    // failuresReported fills %1 with the path of the file it writes into the temporary directory.
    QTest::newRow("file too large") << "big.png" << TestPngAnnouncing(30000, 2)
                                    << "cannot load image (%1), too large (30000 x 2 pixels)";
    QTest::newRow("file that is no image") << "text.png" << QByteArray("plain text") << "cannot load image (%1)";
}

void TestPicture::failuresReported()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryDir dir;
    CCmnPic pic;
    // Empty or resource paths are used as given, with the bytes as data; any other path names a
    // file that is written into a temporary directory.
    if (path.isEmpty() || path.startsWith(QLatin1Char(':'))) {
        pic.m_strPath = path;
        pic.m_baData = bytes;
    } else {
        pic.m_strPath = dir.filePath(path);
        QFile file(pic.m_strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        error = error.arg(pic.m_strPath);
    }
    QVERIFY(!pic.Load());
    QVERIFY(pic.m_pixmap.isNull());
    QCOMPARE(pic.m_strError, error);
    QVERIFY(!pic.Load());   // not tried again
    QCOMPARE(pic.m_strError, error);
}

void TestPicture::sizeCaps_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("one pixel") << QSize(1, 1) << true;
    QTest::newRow("widest") << QSize(20000, 1) << true;
    // 20000 × 5000 = 100,000,000 is the largest pixel count allowed; 10001 × 10000 exceeds it by
    // 10,000.
    QTest::newRow("most pixels") << QSize(20000, 5000) << true;
    QTest::newRow("too wide") << QSize(20001, 1) << false;
    QTest::newRow("too tall") << QSize(1, 20001) << false;
    QTest::newRow("too many pixels") << QSize(10001, 10000) << false;
    QTest::newRow("empty") << QSize(0, 10) << false;
    // A null QSize has negative sides and is refused, like an empty one.
    QTest::newRow("null size") << QSize() << false;
}

void TestPicture::sizeCaps()
{
    QFETCH(QSize, size);
    QFETCH(bool, allowed);
    QCOMPARE(CmnIsImageSizeAllowed(size), allowed);
}

// Supplies main() and runs each private slot in declaration order; the moc include provides the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
