/*
 * Tests the screen, window and unit helpers. The screen helpers move a rectangle inside bounds and
 * centre a dialog on a point and/or size, keeping it on screen and leaving windows without a
 * parent alone. Other tests cover saving and restoring splitter sizes, building actions and tool
 * buttons, and converting lengths between inches, centimetres, millimetres and printer dots. A key
 * filter is checked to swallow only presses of Return while switched on. The global app info is
 * installed once before any test runs.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnScreen.h"
#include "cmn/widgets/CmnToolButton.h"

#include <QtTest>
#include <QAction>
#include <QActionGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QSplitter>

class TestScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void moveRectInside_data();
    void moveRectInside();
    void centreOnPoint();
    void centreWithSize_data();
    void centreWithSize();
    void centreKeepsWindowOnScreen();
    void windowWithoutParentIsLeftAlone();
    void splitterState();
    void actionGroup();
    void toolButton();
    void convertUnits_data();
    void convertUnits();
    void dots();
    void keyEventEater_data();
    void keyEventEater();
};

void TestScreen::initTestCase()
{
    // App info with a title is installed as the global one before any test uses the helpers.
    CCmnAppInfo info;
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.InstallAsGlobal();
    // The centring tests need room for their windows, so a small screen fails early.
    QVERIFY(CmnAvailableScreenRect().width() >= 640);
    QCOMPARE(CmnAvailableScreenSize(), CmnAvailableScreenRect().size());
}

void TestScreen::moveRectInside_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<QRect>("moved");

    const QRect bounds(0, 0, 100, 100);
    QTest::newRow("inside") << QRect(10, 10, 20, 20) << QRect(10, 10, 20, 20);
    // A rectangle is shifted, never resized: with its right edge at 109 it moves left by 10, so it
    // ends at 99, the last column of the bounds.
    QTest::newRow("out on the right and bottom") << QRect(90, 95, 20, 20) << QRect(80, 80, 20, 20);
    QTest::newRow("out on the left and top") << QRect(-5, -7, 20, 20) << QRect(0, 0, 20, 20);
    // When the rectangle is larger than the bounds, the right or bottom edge wins: a left of -20
    // puts the right edge at -20 + 119 = 99, and the rectangle sticks out on the left.
    QTest::newRow("wider than the bounds") << QRect(-10, 10, 120, 20) << QRect(-20, 10, 120, 20);
    // Likewise, a top of -50 with height 150 puts the bottom edge at 99.
    QTest::newRow("taller than the bounds") << QRect(10, 5, 20, 150) << QRect(10, -50, 20, 150);
}

void TestScreen::moveRectInside()
{
    QFETCH(QRect, rect);
    QFETCH(QRect, moved);
    QCOMPARE(CmnMoveRectInside(rect, QRect(0, 0, 100, 100)), moved);
}

void TestScreen::centreOnPoint()
{
    QWidget parent;
    QDialog dialog(&parent);
    dialog.setGeometry(10, 10, 101, 50);
    const QPoint ptCentre = CmnAvailableScreenRect().center();
    CmnCentreWindow(&dialog, ptCentre);
    // The top-left is the centre minus half the size, rounded down: 101 / 2 gives 50 and 50 / 2
    // gives 25.
    QCOMPARE(dialog.geometry(), QRect(ptCentre.x() - 50, ptCentre.y() - 25, 101, 50));

    // An x of -1 means no centre was given, so the window stays centred where it already was.
    CmnCentreWindow(&dialog, QPoint(-1, 200));
    QCOMPARE(dialog.geometry().topLeft(), QPoint(ptCentre.x() - 50, ptCentre.y() - 25));
}

void TestScreen::centreWithSize_data()
{
    QTest::addColumn<QPoint>("centre");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("geometry");

    // The current centre is the top-left plus half the size, (150, 125); a 200 × 100 window about
    // it starts at (50, 75).
    QTest::newRow("grow about the current centre") << QPoint(-1, -1) << QSize(200, 100) << QRect(50, 75, 200, 100);
    // An x of -1 drops the whole point, y included: 101 × 51 about (150, 125) starts at (150 - 50,
    // 125 - 25) = (100, 100).
    QTest::newRow("x of -1 with a size") << QPoint(-1, 300) << QSize(101, 51) << QRect(100, 100, 101, 51);
    QTest::newRow("shrink about the current centre") << QPoint(-1, -1) << QSize(50, 20) << QRect(125, 115, 50, 20);
    QTest::newRow("centre and size") << QPoint(300, 200) << QSize(100, 40) << QRect(250, 180, 100, 40);
    // A width of 0 means no size, so the current 100 × 50 is kept and centred on (300, 200).
    QTest::newRow("no size, centre only") << QPoint(300, 200) << QSize(0, 40) << QRect(250, 175, 100, 50);
}

void TestScreen::centreWithSize()
{
    QFETCH(QPoint, centre);
    QFETCH(QSize, size);
    QFETCH(QRect, geometry);

    QWidget parent;
    QDialog dialog(&parent);
    dialog.setGeometry(100, 100, 100, 50);
    CmnCentreWindow(&dialog, centre, size);
    QCOMPARE(dialog.geometry(), geometry);
}

void TestScreen::centreKeepsWindowOnScreen()
{
    QWidget parent;
    QDialog dialog(&parent);
    dialog.setGeometry(100, 100, 100, 50);
    const QRect rectScreen = CmnAvailableScreenRect();
    // Centring on the screen's corner would put most of the frame off screen, so it is moved back
    // until its bottom-right meets the screen's.
    CmnCentreWindow(&dialog, QPoint(rectScreen.right(), rectScreen.bottom()));
    QCOMPARE(dialog.frameGeometry().bottomRight(), rectScreen.bottomRight());
}

void TestScreen::windowWithoutParentIsLeftAlone()
{
    // This dialog has no parent, which is the case all three calls must ignore.
    QDialog dialog;
    dialog.setGeometry(100, 100, 100, 50);
    CmnCentreWindow(&dialog, QPoint(300, 300));
    CmnCentreWindow(&dialog, QSize(300, 300));
    CmnCentreWindow(&dialog, QPoint(300, 300), QSize(300, 300));
    QCOMPARE(dialog.geometry(), QRect(100, 100, 100, 50));
}

void TestScreen::splitterState()
{
    QSplitter splitter;
    splitter.addWidget(new QLabel(QStringLiteral("a")));
    splitter.addWidget(new QLabel(QStringLiteral("b")));
    splitter.resize(300, 100);
    splitter.setSizes({ 200, 100 });
    const QList<int> listSaved = splitter.sizes();
    CmnSaveSplitterState(&splitter, QStringLiteral("test/splitter"));
    splitter.setSizes({ 100, 200 });
    QVERIFY(splitter.sizes() != listSaved);
    // Sizes are saved and restored under the given key.
    CmnRestoreSplitterState(&splitter, QStringLiteral("test/splitter"));
    QCOMPARE(splitter.sizes(), listSaved);

    // A key with nothing saved leaves the sizes unchanged.
    CmnRestoreSplitterState(&splitter, QStringLiteral("test/none"));
    QCOMPARE(splitter.sizes(), listSaved);
    // A null splitter is passed to both calls, which must return without using it.
    CmnSaveSplitterState(nullptr, QStringLiteral("test/none"));
    CmnRestoreSplitterState(nullptr, QStringLiteral("test/splitter"));
}

void TestScreen::actionGroup()
{
    QWidget widget;
    QActionGroup group(nullptr);
    QAction* pFirst = group.addAction(QStringLiteral("First"));
    QAction* pSecond = group.addAction(QStringLiteral("Second"));
    // The group's actions are added to the widget in the order they were added to the group.
    CmnAddActionGroupToWidget(&group, &widget);
    QCOMPARE(widget.actions(), (QList<QAction*>{ pFirst, pSecond }));
}

void TestScreen::toolButton()
{
    QWidget parent;
    // With both flags on, the button is checkable and repeats every 200 ms after a 200 ms delay.
    CCmnToolButton* pButton = CmnCreateToolButton(QStringLiteral(":/cmn/toolbuttons/none"), QSize(24, 24),
                                                  QStringLiteral("Zoom in"), true, true, &parent);
    QCOMPARE(pButton->parentWidget(), &parent);
    QCOMPARE(pButton->toolTip(), QStringLiteral("Zoom in"));
    QVERIFY(pButton->isCheckable());
    QCOMPARE(pButton->iconSize(), QSize(24, 24));
    QVERIFY(pButton->autoRepeat());
    QCOMPARE(pButton->autoRepeatDelay(), 200);
    QCOMPARE(pButton->autoRepeatInterval(), 200);

    // A plain QToolButton supplies the toolkit's defaults, which the button must keep when both
    // flags are off.
    QToolButton plain;
    CCmnToolButton* pOther = CmnCreateToolButton(QStringLiteral("x"), QSize(32, 32), QString(), false, false, &parent);
    QCOMPARE(pOther->autoRepeat(), plain.autoRepeat());
    QCOMPARE(pOther->autoRepeatDelay(), plain.autoRepeatDelay());
    QCOMPARE(pOther->autoRepeatInterval(), plain.autoRepeatInterval());
}

void TestScreen::convertUnits_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("rounded");

    // Unit codes are 0 for inches, 1 for centimetres and 2 for millimetres. Inches round to three
    // decimals, so 10 mm gives 0.394.
    QTest::newRow("mm to inches") << 2 << 0 << 10.0 << 0.394;
    QTest::newRow("negative mm to inches") << 2 << 0 << -10.0 << -0.394;
    QTest::newRow("cm to mm") << 1 << 2 << 2.54 << 25.4;
    QTest::newRow("inches to cm") << 0 << 1 << 1.0 << 2.54;
    // Rounding applies even when nothing is converted; centimetres keep two decimals, so 1.2345
    // becomes 1.23.
    QTest::newRow("equal codes are still rounded") << 1 << 1 << 1.2345 << 1.23;
    QTest::newRow("unknown code counts as inches") << 7 << 2 << 1.0 << 25.4;
    // 38.1 mm is 1.5 inches, and a target with an unknown code rounds to whole units, giving 2.
    QTest::newRow("unknown target rounds to whole units") << 2 << 7 << 38.1 << 2.0;
    // Rounding goes through a 32-bit integer, so in inches the result stops at 2147483647
    // thousandths.
    QTest::newRow("huge length stops at the 32-bit range") << 0 << 0 << 1e12 << 2147483.647;
}

void TestScreen::convertUnits()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(double, length);
    QFETCH(double, rounded);
    QVERIFY(qFuzzyCompare(CmnConvertUnitsRounded(from, to, length), rounded));
}

void TestScreen::dots()
{
    // Equal codes return the length unrounded, even when the code is unknown.
    QCOMPARE(CmnConvertUnits(5, 5, 3.7), 3.7);
    QVERIFY(qFuzzyCompare(CmnConvertUnits(0, 2, 1.0), 25.4));
    // Dots are the length in inches times the dots per inch: 2.54 cm is 1 inch, or 300 dots at 300
    // dpi.
    QVERIFY(qFuzzyCompare(CmnLengthToDots(1, 300.0, 2.54), 300.0));
    QVERIFY(qFuzzyCompare(CmnLengthToDots(0, 72.0, 2.0), 144.0));
    // 600 dots at 300 dpi are 2 inches, which is 50.8 mm.
    QVERIFY(qFuzzyCompare(CmnDotsToLength(2, 600.0, 300.0), 50.8));
}

void TestScreen::keyEventEater_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("eaten");

    QTest::newRow("Return pressed") << true << int(QEvent::KeyPress) << int(Qt::Key_Return) << true;
    QTest::newRow("Return released") << true << int(QEvent::KeyRelease) << int(Qt::Key_Return) << false;
    // Only the main Return key counts; the keypad Enter key passes through.
    QTest::newRow("keypad Enter") << true << int(QEvent::KeyPress) << int(Qt::Key_Enter) << false;
    QTest::newRow("switched off") << false << int(QEvent::KeyPress) << int(Qt::Key_Return) << false;
}

void TestScreen::keyEventEater()
{
    QFETCH(bool, on);
    QFETCH(int, type);
    QFETCH(int, key);
    QFETCH(bool, eaten);

    CCmnKeyEventEater eater(nullptr, on);
    QKeyEvent event(QEvent::Type(type), key, Qt::NoModifier);
    // The filter returns true when it swallows the event, so the expected value is the eaten flag.
    QCOMPARE(eater.eventFilter(&eater, &event), eaten);
}

QTEST_MAIN(TestScreen)
#include "tst_screen.moc"
