// The pictures pages name are compiled in, readable and of their sizes.

#include "ged/core/GedResources.h"

#include <QImage>
#include <QtTest>

class TestPagesPictures : public QObject
{
    Q_OBJECT

private slots:
    // Registers the compiled-in resources before any row loads an image. Without this, every ":/"
    // path would give a null QImage.
    void initTestCase() { GedInitResources(); }
    void sizes_data();
    void sizes();
    void tabPictures_data();
    void tabPictures();
};

// Each row pairs a resource path with the pixel size that image must have. The loops build one row
// per arrow direction and one per colour scheme sample.
void TestPagesPictures::sizes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (char const* psz : {"right", "left", "down", "up"})
        QTest::newRow(psz) << QStringLiteral(":/cmn/pixmaps/blue-%1-arrow-18x18.png").arg(psz) << QSize(18, 18);
    QTest::newRow("small down") << ":/cmn/pixmaps/blue-down-arrow-12x12.png" << QSize(12, 12);
    QTest::newRow("small up") << ":/cmn/pixmaps/blue-up-arrow-12x12.png" << QSize(12, 12);
    QTest::newRow("tagged record") << ":/cmn/pixmaps/taggedrecord-14x14.png" << QSize(14, 14);
    QTest::newRow("camera") << ":/cmn/pixmaps/camera-14x11.png" << QSize(14, 11);
    QTest::newRow("hatch") << ":/ged/greyhatch.png" << QSize(8, 8);
    for (char const* psz : {"SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY"})
        QTest::newRow(psz) << QStringLiteral(":/ged/colorscheme/sample-%1.png").arg(psz) << QSize(632, 416);
}

void TestPagesPictures::sizes()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImage const image(path);
    // A null image means the resource is missing or could not be read. The path is printed so the
    // failing picture can be named.
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
}

// The colours each scheme's tab pictures must hold: the line along the bottom of the background,
// the outline of the tab sides, and the fill inside them. HIGHCONTRAST is the only row whose edge
// differs from its line.
void TestPagesPictures::tabPictures_data()
{
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QColor>("line");
    QTest::addColumn<QColor>("edge");
    QTest::addColumn<QColor>("fill");
    QTest::newRow("SEPIA") << "SEPIA" << QColor("#BA7474") << QColor("#BA7474") << QColor("#4C2626");
    QTest::newRow("DESERT") << "DESERT" << QColor("#B09E7C") << QColor("#B09E7C") << QColor("#4A402E");
    QTest::newRow("SLATE") << "SLATE" << QColor("#4F798D") << QColor("#4F798D") << QColor("#243740");
    QTest::newRow("HIGHCONTRAST") << "HIGHCONTRAST" << QColor("#000000") << QColor(119, 119, 119) << QColor("#000000");
    QTest::newRow("GREY") << "GREY" << QColor("#888888") << QColor("#888888") << QColor("#000000");
}

void TestPagesPictures::tabPictures()
{
    QFETCH(QString, scheme);
    QFETCH(QColor, line);
    QFETCH(QColor, edge);
    QFETCH(QColor, fill);
    // Builds the path from the picture name and the scheme, for example "tab_left-SEPIA.gif". It
    // converts to ARGB32 so that pixel() gives alpha, which qAlpha reads below.
    auto load = [&scheme](char const* pszName) {
        return QImage(QStringLiteral(":/cmn/colorscheme/%1-%2.gif").arg(QLatin1String(pszName), scheme))
            .convertToFormat(QImage::Format_ARGB32);
    };
    QImage const bkgd = load("tab_bkgd");
    QCOMPARE(bkgd.size(), QSize(26, 125));
    // Column 10 is transparent in the top row and has the line colour in the bottom row (y 124 of
    // 125).
    QCOMPARE(qAlpha(bkgd.pixel(10, 0)), 0);
    QCOMPARE(QColor(bkgd.pixel(10, 124)), line);

    QImage const left = load("tab_left");
    QImage const leftCurrent = load("tab_left_current");
    QCOMPARE(left.size(), QSize(6, 55));
    QCOMPARE(leftCurrent.size(), QSize(6, 55));
    // Column 0 is the outline and column 3 the inside. The current version's inside is white where
    // the plain one is filled.
    QCOMPARE(QColor(left.pixel(0, 30)), edge);
    QCOMPARE(QColor(left.pixel(3, 30)), fill);
    QCOMPARE(QColor(leftCurrent.pixel(3, 30)), QColor(Qt::white));
    QCOMPARE(QColor(left.pixel(0, 0)), QColor(Qt::white)); // beyond the rounded corner

    QImage const right = load("tab_right");
    QImage const rightCurrent = load("tab_right_current");
    QCOMPARE(right.size(), QSize(400, 55));
    QCOMPARE(rightCurrent.size(), QSize(400, 55));
    // The right piece has its outline both along the top and down its last column, 399.
    QCOMPARE(QColor(right.pixel(200, 0)), edge);
    QCOMPARE(QColor(right.pixel(399, 30)), edge);
    QCOMPARE(QColor(right.pixel(200, 30)), fill);
    QCOMPARE(QColor(rightCurrent.pixel(200, 30)), QColor(Qt::white));
    // The top-right corner is transparent. The left piece's corner at (0,0) is white instead.
    QCOMPARE(qAlpha(right.pixel(399, 0)), 0);
}

QTEST_GUILESS_MAIN(TestPagesPictures)
#include "tst_pages_pictures.moc"
