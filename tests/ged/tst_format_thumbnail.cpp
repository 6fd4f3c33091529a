// The thumbnail cache, pictures at their own size for the view, and the
// "thumb" URL form.

#include "cmn/support/TestFiles.h"
#include "cmn/support/TestImages.h"
#include "ged/format/GedThumbnail.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

class TestFormatThumbnail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scaling_data();
    void scaling();
    void gifBecomesJpeg();
    void unreadableFiles_data();
    void unreadableFiles();
    void formatsTheViewShows_data();
    void formatsTheViewShows();
    void sizeCaps_data();
    void sizeCaps();
    void ownSizeForTheView_data();
    void ownSizeForTheView();
    void urlRoundTrip_data();
    void urlRoundTrip();
    void urlSize_data();
    void urlSize();

private:
    // MakeImage writes a solid dark green picture into m_dir in the given format. It returns an
    // empty string if saving fails, and callers check this with QVERIFY.
    QString MakeImage(QString const& strName, int nWidth, int nHeight, char const* pszFormat);
    // m_dir is shared by all tests. Each row uses its own file name (sizes or the data tag are
    // built into it) so that a thumbnail cached for an earlier path and size is never returned to
    // a later row.
    QTemporaryDir m_dir;
};

QString TestFormatThumbnail::MakeImage(QString const& strName, int nWidth, int nHeight, char const* pszFormat)
{
    QImage image(nWidth, nHeight, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QString const strPath = m_dir.filePath(strName);
    if (!image.save(strPath, pszFormat))
        return QString();
    return strPath;
}

namespace
{
// A picture over the pixel cap whose PNG file is small: one bit a pixel.
QByteArray PngOverPixelCap()
{
    // The picture is 10001 × 10000 = 100,010,000 pixels, just over the 100 million cap, while each
    // side stays below the 20,001-pixel limit. This way only the pixel-count rule can reject it.
    QImage image(10001, 10000, QImage::Format_Mono);
    image.fill(0);
    return TestPngBytes(image);
}

QString MakeFixture(QTemporaryDir const& dir, QString const& strName, QByteArray const& abContent)
{
    return TestMakeFileEntry(dir.filePath(strName), abContent);
}
}

void TestFormatThumbnail::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestFormatThumbnail::scaling_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("size");
    QTest::addColumn<QSize>("expected");
    // The longer side is scaled to the requested size and the aspect ratio is kept. Here 300 × 150
    // at 100 gives a factor of 1/3, so 100 × 50.
    QTest::newRow("wide picture fits the size") << 300 << 150 << 100 << QSize(100, 50);
    QTest::newRow("tall picture fits the size") << 150 << 300 << 100 << QSize(50, 100);
    // Pictures already inside the size are not enlarged.
    QTest::newRow("small picture keeps its size") << 80 << 60 << 100 << QSize(80, 60);
}

void TestFormatThumbnail::scaling()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, size);
    QFETCH(QSize, expected);
    QString const strPath = MakeImage(QStringLiteral("p%1x%2.png").arg(width).arg(height), width, height, "PNG");
    QVERIFY(!strPath.isEmpty());
    QPair<QByteArray, QString> const thumb = GedGetThumbnail(strPath, size);
    QCOMPARE(thumb.second, QStringLiteral("png"));
    QImage image;
    QVERIFY(image.loadFromData(thumb.first));
    QCOMPARE(image.size(), expected);
    // A second request answers from the cache even when the file is gone.
    QVERIFY(QFile::remove(strPath));
    // The file was removed on the line before, so identical bytes here can only come from the
    // cache.
    QCOMPARE(GedGetThumbnail(strPath, size).first, thumb.first);
    // A different size is a separate cache entry, and with the file gone it yields no bytes. So
    // the cache is keyed on size as well as path.
    QVERIFY(GedGetThumbnail(strPath, size + 1).first.isEmpty());
}

void TestFormatThumbnail::gifBecomesJpeg()
{
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray abPng;
    QBuffer buffer(&abPng);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(image.save(&buffer, "PNG"));
    buffer.close();
    // Content decides how the file is read, the name how the thumbnail is written.
    QString const strPath = m_dir.filePath(QStringLiteral("pic.gif"));
    // The file holds PNG bytes under a .gif name.
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(abPng);
    file.close();
    QPair<QByteArray, QString> const thumb = GedGetThumbnail(strPath, 100);
    QCOMPARE(thumb.second, QStringLiteral("jpeg"));
    // The thumbnail must begin with the JPEG start-of-image marker, not merely be labelled "jpeg".
    QVERIFY(thumb.first.startsWith("\xff\xd8"));
}

void TestFormatThumbnail::unreadableFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.png" << QByteArray();
    QTest::newRow("not a picture") << "text.jpg" << QByteArray("just text");
    QTest::newRow("no extension") << "noext" << QByteArray();
    QTest::newRow("leading dot only") << ".png" << QByteArray();
}

void TestFormatThumbnail::unreadableFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QString strPath = m_dir.filePath(name);
    // Only rows with content write a file, so the missing and extension-less rows name paths that
    // do not exist.
    if (!content.isEmpty())
    {
        // The QFile closes when it leaves this block, so the bytes are written before
        // GedGetThumbnail reads the file.
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (name.startsWith(QLatin1Char('.')))
        strPath = name;
    QVERIFY(GedGetThumbnail(strPath, 100).first.isEmpty());
}

void TestFormatThumbnail::formatsTheViewShows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("writtenAs");
    QTest::addColumn<QString>("format");      // of the thumbnail
    QTest::addColumn<QByteArray>("signature"); // its first bytes
    QByteArray const abPng("\x89PNG");
    // The thumbnail format follows the file name. A .tif or .TIFF name, of any case or length,
    // gives a PNG thumbnail, while the content is still read as TIFF.
    QTest::newRow("TIFF becomes PNG") << "scan.tif" << QByteArray("tiff") << "png" << abPng;
    QTest::newRow("TIFF with a long upper-case extension") << "scan.TIFF" << QByteArray("tiff") << "png" << abPng;
    // A TIFF named .jpg is read from its content but written as JPEG, and the format string comes
    // back as named, "jpg".
    QTest::newRow("TIFF named as JPEG is read and written as JPEG")
        << "scan.jpg" << QByteArray("tiff") << "jpg" << QByteArray("\xff\xd8");
    QTest::newRow("PNG stays PNG") << "photo.png" << QByteArray("png") << "png" << abPng;
    QTest::newRow("JPEG stays JPEG") << "photo.jpeg" << QByteArray("jpeg") << "jpeg" << QByteArray("\xff\xd8");
    QTest::newRow("BMP stays BMP") << "photo.bmp" << QByteArray("bmp") << "bmp" << QByteArray("BM");
}

void TestFormatThumbnail::formatsTheViewShows()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, writtenAs);
    QFETCH(QString, format);
    QFETCH(QByteArray, signature);
    QByteArray const abFile = TestImageBytes(TestSolidImage(300, 150, Qt::magenta), writtenAs.constData());
    QVERIFY(!abFile.isEmpty());
    QString const strPath = MakeFixture(m_dir, name, abFile);
    QVERIFY(!strPath.isEmpty());
    // Two sizes from one path show that each size gets its own thumbnail from the same file: 300 ×
    // 150 gives 100 × 50 and 200 × 100.
    for (int nSize : {100, 200})
    {
        QPair<QByteArray, QString> const thumb = GedGetThumbnail(strPath, nSize);
        QCOMPARE(thumb.second, format);
        QVERIFY(thumb.first.startsWith(signature));
        QImage const image = QImage::fromData(thumb.first);
        QCOMPARE(image.size(), QSize(nSize, nSize / 2));
        // The centre pixel is compared with a tolerance through TestColorsNear, since the JPEG
        // rows do not keep exact colours.
        QVERIFY(TestColorsNear(image.pixelColor(nSize / 2, nSize / 4), Qt::magenta));
    }
}

void TestFormatThumbnail::sizeCaps_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("size");
    // An invalid QSize marks rows where no thumbnail may be produced.
    QTest::addColumn<QSize>("expected"); // invalid: no thumbnail

    // This PNG only declares huge dimensions in its header, so the rejection must happen before
    // any pixels are decoded.
    QTest::newRow("announces 100,000 x 100,000 pixels") << TestPngAnnouncing(100000, 100000) << 100 << QSize();
    QTest::newRow("20,001 pixels wide") << TestPngBytes(TestSolidImage(20001, 2, Qt::red)) << 100 << QSize();
    QTest::newRow("20,001 pixels high") << TestPngBytes(TestSolidImage(2, 20001, Qt::red)) << 100 << QSize();
    QTest::newRow("over 100 million pixels") << PngOverPixelCap() << 100 << QSize();
    // A width of exactly 20,000 is accepted. Scaling 20,000 × 200 to 400 gives a factor of 1/50,
    // so 400 × 4.
    QTest::newRow("20,000 pixels wide") << TestPngBytes(TestSolidImage(20000, 200, Qt::red)) << 400 << QSize(400, 4);
}

void TestFormatThumbnail::sizeCaps()
{
    QFETCH(QByteArray, content);
    QFETCH(int, size);
    QFETCH(QSize, expected);
    // The data tag keeps every row's path apart in the shared folder and in the thumbnail cache.
    QString const strPath = MakeFixture(m_dir, QStringLiteral("cap-%1.png").arg(QTest::currentDataTag()), content);
    QVERIFY(!strPath.isEmpty());
    QPair<QByteArray, QString> const thumb = GedGetThumbnail(strPath, size);
    if (expected.isValid())
        QCOMPARE(QImage::fromData(thumb.first).size(), expected);
    else
        QVERIFY(thumb.first.isEmpty());
    // At its own size for the view it is no better.
    QByteArray abPng;
    // GedViewPicture must reject every capped picture and pass the accepted PNG through as it is.
    EGedViewPicture const eExpected = expected.isValid() ? EGedViewPicture::AsIs : EGedViewPicture::None;
    QCOMPARE(GedViewPicture(strPath, &abPng), eExpected);
}

void TestFormatThumbnail::ownSizeForTheView_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("expected"); // EGedViewPicture

    QImage const picture = TestSolidImage(300, 150, Qt::magenta);
    int const nAsIs = int(EGedViewPicture::AsIs);
    int const nConverted = int(EGedViewPicture::Converted);
    int const nNone = int(EGedViewPicture::None);
    // Content decides between conversion and passing as is. TIFF bytes are converted under any
    // name, and JPEG bytes under a .tif name are passed as they are.
    QTest::newRow("TIFF converted") << "scan.tif" << TestImageBytes(picture, "tiff") << nConverted;
    QTest::newRow("TIFF named as PNG converted") << "scan.png" << TestImageBytes(picture, "tiff") << nConverted;
    QTest::newRow("PNG as it is") << "photo.png" << TestPngBytes(picture) << nAsIs;
    QTest::newRow("JPEG named as TIFF as it is") << "photo.tif" << TestImageBytes(picture, "jpeg") << nAsIs;
    // Text, a folder, a pipe and a missing path all give None.
    QTest::newRow("text named as PNG") << "text.png" << QByteArray("just text") << nNone;
    QTest::newRow("folder named as TIFF") << "folder.tif" << g_abTestFolder << nNone;
    QTest::newRow("pipe named as TIFF") << "pipe.tif" << g_abTestPipe << nNone;
    QTest::newRow("missing") << "missing.tif" << QByteArray() << nNone;
}

void TestFormatThumbnail::ownSizeForTheView()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, expected);
    // Each row gets its own temporary folder, so its folder or pipe entry and its missing path
    // cannot meet files from m_dir or other rows.
    QTemporaryDir dir;
    // Empty content means no entry is made, which gives the missing-path row.
    QString const strPath = content.isEmpty() ? dir.filePath(name) : MakeFixture(dir, name, content);
    QVERIFY(!strPath.isEmpty());
    QByteArray abPng;
    QCOMPARE(int(GedViewPicture(strPath, &abPng)), expected);
    // What the view cannot show at its own size it cannot show as a thumbnail.
    QCOMPARE(GedGetThumbnail(strPath, 100).first.isEmpty(), expected == int(EGedViewPicture::None));
    // abPng is only checked for converted pictures, and only those are expected to carry PNG
    // bytes.
    if (expected != int(EGedViewPicture::Converted))
        return;
    QVERIFY(abPng.startsWith("\x89PNG"));
    QImage const image = QImage::fromData(abPng, "PNG");
    // Conversion keeps the full 300 × 150 size and the exact colour, as PNG is lossless.
    QCOMPARE(image.size(), QSize(300, 150));
    QCOMPARE(image.pixelColor(150, 75), QColor(Qt::magenta));
}

void TestFormatThumbnail::urlRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute path") << "/Users/a/p.jpg";
    QTest::newRow("blanks, hash, query, percent and quote") << "/photos/my #1? 100% 'best'.jpg";
    QTest::newRow("non-ASCII") << QString::fromUtf8("/bilder/Großmutter.png");
}

void TestFormatThumbnail::urlRoundTrip()
{
    QFETCH(QString, path);
    // The size goes in as the host and the path follows.
    QString const strUrl = GedThumbnailUrl(100, path);
    QVERIFY(strUrl.startsWith(QStringLiteral("thumb://100/")));
    // Blanks, hashes and quotes in the path must be percent-encoded in the URL, or the URL would
    // break or lose its end.
    QVERIFY(!strUrl.contains(QLatin1Char('#')) && !strUrl.contains(QLatin1Char('\'')) && !strUrl.contains(' '));
    int nSize = 0;
    QString strPath;
    // Parsing through QUrl must give back the original path unchanged, including "?", "%", quotes
    // and non-ASCII letters.
    QVERIFY(GedParseThumbnailUrl(QUrl(strUrl), &nSize, &strPath));
    QCOMPARE(nSize, 100);
    QCOMPARE(strPath, path);
}

void TestFormatThumbnail::urlSize_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("size");
    QTest::newRow("all-digit host") << "thumb://250//a/b.jpg" << true << 250;
    // A non-numeric or zero size still parses, and 100 is used in its place.
    QTest::newRow("size not a number") << "thumb://big//a/b.jpg" << true << 100;
    QTest::newRow("size zero") << "thumb://0//a/b.jpg" << true << 100;
    // The path must be at least six characters with its leading slash. "/a.jpg" passes, while
    // "/a.jp" fails and nSize keeps its initial 0.
    QTest::newRow("path of six characters") << "thumb://100/a.jpg" << true << 100;
    QTest::newRow("path of five characters") << "thumb://100/a.jp" << false << 0;
}

void TestFormatThumbnail::urlSize()
{
    QFETCH(QString, url);
    QFETCH(bool, ok);
    QFETCH(int, size);
    int nSize = 0;
    QString strPath;
    QCOMPARE(GedParseThumbnailUrl(QUrl(url), &nSize, &strPath), ok);
    QCOMPARE(nSize, size);
}

QTEST_GUILESS_MAIN(TestFormatThumbnail)
#include "tst_format_thumbnail.moc"
