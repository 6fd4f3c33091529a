/*
 * Tests of CCmnWindowGeometry, which sets a widget's size and position on Restore from preferred
 * values, remembered settings or defaults, and writes them back on Save. Each test builds a record
 * with chained setters, calls Restore on a fresh QWidget and compares the resulting geometry.
 * Remembered entries are QSettings values under the record's key, such as 'tagsdialog/position' or
 * 'reports/size', and Pair builds the byte form the tests plant there. init clears the settings
 * before every test, so only what a test plants or Saves is remembered. The available screen size
 * is read once and scales the fraction and size cases.
 */
#include "cmn/core/CmnScreen.h"
#include "cmn/dialogs/CmnDialog.h"
#include "cmn/dialogs/CmnWindowGeometry.h"
#include "cmn/support/DialogsTestSetup.h"

#include <QDataStream>
#include <QSettings>
#include <QtTest>
#include <QWidget>

// Widgets are not shown, so their frame is their client area; the screen is
// the offscreen platform's.
class TestWindowGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void freshRecordChangesNothing();
    void defaultSizeFraction_data();
    void defaultSizeFraction();
    void defaultSizeCentred();
    void anchors_data();
    void anchors();
    void keptOnTheScreen_data();
    void keptOnTheScreen();
    void rememberedPosition();
    void rememberedPositionAtTheEdgeIsIgnored();
    void rememberedSize_data();
    void rememberedSize();
    void rememberedWholeGeometry();
    void unreadableRememberedEntriesAreIgnored_data();
    void unreadableRememberedEntriesAreIgnored();
    void preferredValuesWinOverRemembered();
    void dialogRemembersItsGeometry();

private:
    static QByteArray Pair(int n1, int n2);
    QSize m_sizeScreen;
};

void TestWindowGeometry::initTestCase()
{
    SetUpDialogsTest();
    // Later cases derive sizes from this value, such as 0.6 of the width or the width less 100, so
    // a tiny screen would make them meaningless.
    m_sizeScreen = CmnAvailableScreenSize();
    QVERIFY(m_sizeScreen.width() > 400 && m_sizeScreen.height() > 300);
}

void TestWindowGeometry::init()
{
    // Runs before each test function, so planted or saved entries never leak from one test into
    // the next.
    QSettings().clear();
}

// Encodes two numbers as two qint32 written by QDataStream, eight bytes in all, the shape the
// tests plant as a remembered size or position.
QByteArray TestWindowGeometry::Pair(int n1, int n2)
{
    QByteArray ba;
    QDataStream stream(&ba, QIODevice::WriteOnly);
    // rememberedSize compares Save's output byte for byte with Pair, so the stream format here
    // must match what the record writes.
    stream.setVersion(QDataStream::Qt_4_8);
    stream << qint32(n1) << qint32(n2);
    return ba;
}

void TestWindowGeometry::freshRecordChangesNothing()
{
    QWidget widget;
    widget.setGeometry(33, 44, 120, 90);
    // A record with nothing set leaves the geometry untouched, and Restore given a null widget
    // must return without crashing.
    CCmnWindowGeometry().Restore(&widget);
    QCOMPARE(widget.geometry(), QRect(33, 44, 120, 90));
    CCmnWindowGeometry().Restore(nullptr);
}

void TestWindowGeometry::defaultSizeFraction_data()
{
    QTest::addColumn<double>("fw");
    QTest::addColumn<double>("fh");
    QTest::addColumn<bool>("set");

    // The rows show 0.1 and 1.0 as accepted ends; a value outside either end rejects the pair,
    // leaving the default size at (-1, -1).
    QTest::newRow("0.6 by 0.4") << 0.6 << 0.4 << true;
    QTest::newRow("0.1 and 1 are accepted") << 0.1 << 1.0 << true;
    QTest::newRow("0.05 is too small") << 0.05 << 0.5 << false;
    QTest::newRow("1.5 is too large") << 0.5 << 1.5 << false;
}

void TestWindowGeometry::defaultSizeFraction()
{
    QFETCH(double, fw);
    QFETCH(double, fh);
    QFETCH(bool, set);

    CCmnWindowGeometry geometry;
    geometry.SetDefaultSizeFraction(fw, fh);
    // Truncation toward zero, e.g. a 1024 x 768 screen at 0.6 by 0.4 gives 614 x 307;
    // CmnScreenFractionSize must agree, (-1, -1) included.
    const QSize expected = set ? QSize(int(m_sizeScreen.width() * fw), int(m_sizeScreen.height() * fh))
                               : QSize(-1, -1);
    QCOMPARE(geometry.m_sizeDefault, expected);
    QCOMPARE(CmnScreenFractionSize(fw, fh), expected);
}

void TestWindowGeometry::defaultSizeCentred()
{
    QWidget widget;
    widget.setGeometry(5, 5, 50, 50);
    CCmnWindowGeometry geometry;
    geometry.SetDefaultSizeFraction(0.6, 0.4).SetDefaultPositionCentred();
    geometry.Restore(&widget);
    const QSize size(int(m_sizeScreen.width() * 0.6), int(m_sizeScreen.height() * 0.4));
    QCOMPARE(widget.size(), size);
    // Centring subtracts half the size with integer division, e.g. a 1024-wide screen and 614-wide
    // frame give x = 512 - 307 = 205.
    QCOMPARE(widget.pos(), QPoint(m_sizeScreen.width() / 2 - size.width() / 2,
                                  m_sizeScreen.height() / 2 - size.height() / 2));
}

void TestWindowGeometry::anchors_data()
{
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("topLeft");   // of a 201 x 101 frame placed at (400, 300)

    // The anchor code names which point of the frame sits at the position; the top-left follows by
    // subtraction, e.g. centre gives 400 - 201/2 = 300 and 300 - 101/2 = 250, bottom-right gives
    // 400 - 201 = 199 and 300 - 101 = 199. Code 42 is expected to act as top-left.
    QTest::newRow("centre") << 0 << QPoint(300, 250);
    QTest::newRow("middle of the top edge") << 1 << QPoint(300, 300);
    QTest::newRow("middle of the bottom edge") << 2 << QPoint(300, 199);
    QTest::newRow("middle of the right edge") << 3 << QPoint(199, 250);
    QTest::newRow("middle of the left edge") << 4 << QPoint(400, 250);
    QTest::newRow("top-right corner") << 5 << QPoint(199, 300);
    QTest::newRow("top-left corner") << 6 << QPoint(400, 300);
    QTest::newRow("bottom-right corner") << 7 << QPoint(199, 199);
    QTest::newRow("bottom-left corner") << 8 << QPoint(400, 199);
    QTest::newRow("unknown code is top-left") << 42 << QPoint(400, 300);
}

void TestWindowGeometry::anchors()
{
    QFETCH(int, anchor);
    QFETCH(QPoint, topLeft);

    QWidget widget;
    CCmnWindowGeometry geometry;
    // Preferred size and position are applied even to a widget that has no geometry of its own.
    geometry.SetSize(QSize(201, 101)).SetPosition(anchor, QPoint(400, 300));
    geometry.Restore(&widget);
    QCOMPARE(widget.geometry(), QRect(topLeft, QSize(201, 101)));
}

void TestWindowGeometry::keptOnTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QPoint>("topLeft");   // -1 stands for "the right or bottom edge on the screen's"

    // A bottom-right anchor at (100, 50) would put the top-left at (-100, -50), so the rows expect
    // it pushed to the origin; a frame past the far corner is pulled back until its right and
    // bottom edges meet the screen's; a frame wider than the screen keeps its width with its right
    // edge on the screen's, leaving its left edge negative.
    QTest::newRow("bottom-right anchor near the origin") << QSize(200, 100) << 7 << QPoint(100, 50)
                                                         << QPoint(0, 0);
    QTest::newRow("past the bottom-right corner") << QSize(200, 100) << 6 << QPoint(5000, 5000)
                                                  << QPoint(-1, -1);
    QTest::newRow("wider than the screen") << QSize(5000, 100) << 6 << QPoint(10, 10) << QPoint(-1, 10);
}

void TestWindowGeometry::keptOnTheScreen()
{
    QFETCH(QSize, size);
    QFETCH(int, anchor);
    QFETCH(QPoint, position);
    QFETCH(QPoint, topLeft);

    QWidget widget;
    CCmnWindowGeometry geometry;
    geometry.SetSize(size).SetPosition(anchor, position);
    geometry.Restore(&widget);
    const QRect rectScreen = CmnAvailableScreenRect();
    // The size stays as set even when it exceeds the screen; only the position is moved.
    QCOMPARE(widget.size(), size);
    // A negative expected coordinate means the edge is compared with the screen's, since the
    // screen's size depends on the platform.
    if (topLeft.x() < 0)
        QCOMPARE(widget.geometry().right(), rectScreen.right());
    else
        QCOMPARE(widget.x(), topLeft.x());
    if (topLeft.y() < 0)
        QCOMPARE(widget.geometry().bottom(), rectScreen.bottom());
    else
        QCOMPARE(widget.y(), topLeft.y());
}

void TestWindowGeometry::rememberedPosition()
{
    CCmnWindowGeometry geometry;
    // Only the position is persisted under this key, so Save must write no size entry.
    geometry.SetPersistKeyForPosition(QStringLiteral("tagsdialog"));
    {
        QWidget widget;
        widget.setGeometry(200, 100, 150, 80);
        // The widget is destroyed with its scope; Restore is then tried on a different widget.
        geometry.Save(&widget);
    }
    QSettings settings;
    QVERIFY(settings.contains(QStringLiteral("tagsdialog/position")));
    QVERIFY(!settings.contains(QStringLiteral("tagsdialog/size")));

    QWidget next;
    // The size is set by hand because only the position comes back from settings.
    next.resize(150, 80);
    geometry.Restore(&next);
    QCOMPARE(next.pos(), QPoint(200, 100));
    QCOMPARE(next.size(), QSize(150, 80));
}

void TestWindowGeometry::rememberedPositionAtTheEdgeIsIgnored()
{
    // A remembered x of 0 is planted; Restore is expected to skip it and leave the widget where it
    // was.
    QSettings().setValue(QStringLiteral("tagsdialog/position"), Pair(0, 100));
    QWidget widget;
    widget.setGeometry(10, 20, 150, 80);
    CCmnWindowGeometry geometry;
    geometry.SetPersistKeyForPosition(QStringLiteral("tagsdialog"));
    geometry.Restore(&widget);
    QCOMPARE(widget.geometry(), QRect(10, 20, 150, 80));
}

void TestWindowGeometry::rememberedSize_data()
{
    QTest::addColumn<int>("dw");   // remembered size minus the screen size
    QTest::addColumn<int>("dh");
    QTest::addColumn<bool>("taken");

    // A remembered size is expected to be taken only when smaller than the screen in both
    // directions; matching either dimension falls back to the default 300 x 200.
    QTest::newRow("smaller than the screen") << -100 << -100 << true;
    QTest::newRow("as large as the screen") << 0 << 0 << false;
    QTest::newRow("as high as the screen") << -100 << 0 << false;
}

void TestWindowGeometry::rememberedSize()
{
    QFETCH(int, dw);
    QFETCH(int, dh);
    QFETCH(bool, taken);

    // With a 1024 x 768 screen the first row plants 924 x 668.
    const QSize sizeRemembered(m_sizeScreen.width() + dw, m_sizeScreen.height() + dh);
    QSettings().setValue(QStringLiteral("reports/size"), Pair(sizeRemembered.width(), sizeRemembered.height()));
    QWidget widget;
    CCmnWindowGeometry geometry;
    geometry.SetPersistKeyForSize(QStringLiteral("reports")).SetDefaultSize(QSize(300, 200));
    geometry.Restore(&widget);
    QCOMPARE(widget.size(), taken ? sizeRemembered : QSize(300, 200));

    // Save writes the widget's current size in the Pair encoding, whichever size Restore chose.
    geometry.Save(&widget);
    QSettings settings;
    QCOMPARE(settings.value(QStringLiteral("reports/size")).toByteArray(), Pair(widget.width(), widget.height()));
}

void TestWindowGeometry::rememberedWholeGeometry()
{
    CCmnWindowGeometry geometry;
    // Size and position persisted together come back whole, so the default 300 x 200 is not used.
    geometry.SetPersistKeyForSizeAndPosition(QStringLiteral("preferences")).SetDefaultSize(QSize(300, 200));
    {
        QWidget widget;
        widget.setGeometry(120, 140, 320, 210);
        geometry.Save(&widget);
    }
    QWidget next;
    geometry.Restore(&next);
    QCOMPARE(next.geometry(), QRect(120, 140, 320, 210));
}

void TestWindowGeometry::unreadableRememberedEntriesAreIgnored_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");

    // Each row plants a value that cannot be read as the entry it names: two bytes instead of
    // eight, a string, an integer, plain text in place of a geometry.
    QTest::newRow("size too short") << "size" << QVariant(QByteArray("\x00\x01", 2));
    QTest::newRow("size as text") << "size" << QVariant(QStringLiteral("640x480"));
    QTest::newRow("position as a number") << "position" << QVariant(7);
    QTest::newRow("geometry garbage") << "geometry" << QVariant(QByteArray("not a geometry"));
}

void TestWindowGeometry::unreadableRememberedEntriesAreIgnored()
{
    QFETCH(QString, key);
    QFETCH(QVariant, value);

    // The persist kind chosen below matches the key, so Restore actually reads the planted entry.
    QSettings().setValue(QStringLiteral("messages/") + key, value);
    CCmnWindowGeometry geometry;
    if (key == QLatin1String("size"))
        geometry.SetPersistKeyForSize(QStringLiteral("messages"));
    else if (key == QLatin1String("position"))
        geometry.SetPersistKeyForPosition(QStringLiteral("messages"));
    else
        geometry.SetPersistKeyForSizeAndPosition(QStringLiteral("messages"));
    geometry.SetDefaultSize(QSize(300, 200)).SetDefaultPosition(CmnWindowAnchor_TopLeft, QPoint(50, 60));
    QWidget widget;
    geometry.Restore(&widget);
    // Landing exactly on the defaults shows the bad entry was ignored rather than partly applied.
    QCOMPARE(widget.geometry(), QRect(50, 60, 300, 200));
}

void TestWindowGeometry::preferredValuesWinOverRemembered()
{
    // Even a readable remembered position loses to the preferred position set below.
    QSettings().setValue(QStringLiteral("find/position"), Pair(300, 300));
    QWidget widget;
    CCmnWindowGeometry geometry;
    geometry.SetPersistKeyForPosition(QStringLiteral("find"))
        .SetSize(QSize(100, 50))
        .SetPosition(CmnWindowAnchor_TopLeft, QPoint(20, 30));
    geometry.Restore(&widget);
    QCOMPARE(widget.geometry(), QRect(20, 30, 100, 50));
}

void TestWindowGeometry::dialogRemembersItsGeometry()
{
    CCmnWindowGeometry geometry;
    geometry.SetPersistKeyForSizeAndPosition(QStringLiteral("stackdialog")).SetDefaultSize(QSize(320, 240))
        .SetDefaultPositionCentred();
    QRect rectFirst;
    {
        // The first dialog gets the default 320 x 240 since nothing is stored; the second, built
        // with the same record, is expected back at rectFirst, so destroying the first must store
        // its moved and resized geometry.
        CCmnDialog dialog(nullptr);
        dialog.SetWindowGeometry(geometry);
        QCOMPARE(dialog.size(), QSize(320, 240));
        dialog.setGeometry(40, 50, 360, 260);
        rectFirst = dialog.geometry();
    }
    CCmnDialog dialog(nullptr);
    dialog.SetWindowGeometry(geometry);
    QCOMPARE(dialog.geometry(), rectFirst);
}

QTEST_MAIN(TestWindowGeometry)
#include "tst_windowgeometry.moc"
