// Every tool-button picture the print preview and the scene widget name is
// compiled in at both sizes, so that their icons are never blank.

#include "cmn/core/CmnResources.h"
#include "cmn/core/CmnScreen.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

class TestToolButtonPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CmnInitResources(); }
    void bothSizes_data();
    void bothSizes();
};

void TestToolButtonPictures::bothSizes_data()
{
    QTest::addColumn<QString>("name");
    for (char const* psz : {"go-next", "go-previous", "go-first", "go-last", "fit-width", "fit-page", "zoom-in",
                            "zoom-out", "layout-portrait", "layout-landscape", "view-page-one", "view-page-sided",
                            "view-page-multi", "print", "page-setup", "margins", "floppydisk", "exportpdf",
                            "exportjpg", "printpreview"})
        QTest::newRow(psz) << QString::fromLatin1(psz);
}

void TestToolButtonPictures::bothSizes()
{
    QFETCH(QString, name);
    QString const strBase = QStringLiteral(":/cmn/toolbuttons/") + name;
    QIcon const icon = CmnIcon24And32(strBase);
    QCOMPARE(icon.availableSizes(), QList<QSize>({QSize(24, 24), QSize(32, 32)}));
    for (int nSize : {24, 32}) {
        QImage const image(strBase + QStringLiteral("-%1.png").arg(nSize));
        QCOMPARE(image.size(), QSize(nSize, nSize));
        // Something is drawn: a fair share of the pixels is not transparent.
        int nOpaque = 0;
        for (int y = 0; y < nSize; ++y)
            for (int x = 0; x < nSize; ++x)
                nOpaque += qAlpha(image.pixel(x, y)) > 128;
        QVERIFY2(nOpaque > nSize * nSize / 8, qPrintable(QString::number(nOpaque)));
    }
}

QTEST_MAIN(TestToolButtonPictures)
#include "tst_toolbuttonpictures.moc"
