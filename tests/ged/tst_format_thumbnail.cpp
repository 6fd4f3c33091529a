// The thumbnail cache and the "thumb" URL form.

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
    void urlRoundTrip_data();
    void urlRoundTrip();
    void urlSize_data();
    void urlSize();

private:
    QString MakeImage(QString const& strName, int nWidth, int nHeight, char const* pszFormat);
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
    QTest::newRow("wide picture fits the size") << 300 << 150 << 100 << QSize(100, 50);
    QTest::newRow("tall picture fits the size") << 150 << 300 << 100 << QSize(50, 100);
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
    QCOMPARE(GedGetThumbnail(strPath, size).first, thumb.first);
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
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(abPng);
    file.close();
    QPair<QByteArray, QString> const thumb = GedGetThumbnail(strPath, 100);
    QCOMPARE(thumb.second, QStringLiteral("jpeg"));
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
    if (!content.isEmpty())
    {
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    if (name.startsWith(QLatin1Char('.')))
        strPath = name;
    QVERIFY(GedGetThumbnail(strPath, 100).first.isEmpty());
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
    QString const strUrl = GedThumbnailUrl(100, path);
    QVERIFY(strUrl.startsWith(QStringLiteral("thumb://100/")));
    QVERIFY(!strUrl.contains(QLatin1Char('#')) && !strUrl.contains(QLatin1Char('\'')) && !strUrl.contains(' '));
    int nSize = 0;
    QString strPath;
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
    QTest::newRow("size not a number") << "thumb://big//a/b.jpg" << true << 100;
    QTest::newRow("size zero") << "thumb://0//a/b.jpg" << true << 100;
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
