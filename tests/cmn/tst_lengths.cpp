/*
 * Tests CCmnMetric, a length held as a unit code and a value, and CCmnMetricWidget, the spin box
 * that edits one. Table-driven rows check conversion between unit codes 0, 1 and 2 (the row names
 * pair them with inch, cm and mm), conversion to and from dots at a resolution, and streaming
 * through QDataStream and byte arrays. The widget test loads a metric through a CCmnDataExchange
 * made with false, types into the spin box's line edit, then saves through one made with true.
 * init and cleanup create and destroy the global system settings around every test function, so
 * each row starts from fresh settings.
 */
#include <QtTest>

#include <QLineEdit>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnMetric.h"
#include "cmn/widgets/CmnMetricWidget.h"

namespace {
// The spin box's own line edit, where the user types.
QLineEdit* Editor(QAbstractSpinBox* pBox)
{
    return pBox->findChild<QLineEdit*>();
}
}

class TestLengths : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void conversions_data();
    void conversions();
    void dots_data();
    void dots();
    void streamCarriesSeveralLengths();
    void unitByteIsUnsigned();
    void typedInput_data();
    void typedInput();

private:
    CCmnMetricWidget* LoadedWidget(CCmnMetric* pMetric);
};

void TestLengths::init()
{
    CCmnSystemSettings::CreateGlobal();
}

void TestLengths::cleanup()
{
    CCmnSystemSettings::DestroyGlobal();
}

void TestLengths::conversions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("to");
    QTest::addColumn<double>("expected");
    // Codes used in every row: 0 is inch, 1 is cm, 2 is mm, so 1 inch to code 1 gives 2.54.
    QTest::newRow("inch to cm") << 0 << 1.0 << 1 << 2.54;
    QTest::newRow("inch to mm") << 0 << 1.0 << 2 << 25.4;
    QTest::newRow("cm to mm") << 1 << 2.5 << 2 << 25.0;
    QTest::newRow("mm to cm") << 2 << 7.0 << 1 << 0.7;
    QTest::newRow("mm to inch") << 2 << 12.7 << 0 << 0.5;
    QTest::newRow("cm to inch") << 1 << 5.08 << 0 << 2.0;
    QTest::newRow("same unit") << 1 << 3.3 << 1 << 3.3;
    QTest::newRow("zero") << 0 << 0.0 << 2 << 0.0;
}

void TestLengths::conversions()
{
    QFETCH(int, from);
    QFETCH(double, value);
    QFETCH(int, to);
    QFETCH(double, expected);
    CCmnMetric metric(from, value);
    double const dResult = metric.ConvertTo(to);
    // The tolerance absorbs binary rounding, e.g. 7 mm divided by 10 need not be exactly 0.7; on
    // failure the result is printed with 17 significant digits.
    QVERIFY2(qAbs(dResult - expected) < 1e-12, qPrintable(QString::number(dResult, 'g', 17)));
    // ConvertTo rewrites the metric in place: both its value and its unit become the converted
    // ones.
    QCOMPARE(metric.m_dValue, dResult);
    QCOMPARE(metric.m_nUnit, to);
}

void TestLengths::dots_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<double>("dots");
    QTest::newRow("1 in at 300 dpi") << 0 << 1.0 << 300.0 << 300.0;
    QTest::newRow("2.54 cm at 300 dpi") << 1 << 2.54 << 300.0 << 300.0;
    QTest::newRow("25.4 mm at 72 dpi") << 2 << 25.4 << 72.0 << 72.0;
    // 10 mm is 10 / 25.4 inch, and at 600 dpi that is 6000 / 25.4, about 236.22 dots.
    QTest::newRow("10 mm at 600 dpi") << 2 << 10.0 << 600.0 << 6000.0 / 25.4;
    QTest::newRow("half an inch at 96 dpi") << 0 << 0.5 << 96.0 << 48.0;
}

void TestLengths::dots()
{
    QFETCH(int, unit);
    QFETCH(double, value);
    QFETCH(double, dpi);
    QFETCH(double, dots);
    QVERIFY(qAbs(CCmnMetric(unit, value).ToDots(dpi) - dots) < 1e-9);

    // From dots the unit stays and the length comes back.
    CCmnMetric back(unit, 99);
    // The starting value 99 matches no row, so passing proves SetFromDots replaced the value
    // rather than keeping it.
    back.SetFromDots(dots, dpi);
    QCOMPARE(back.m_nUnit, unit);
    QVERIFY(qAbs(back.m_dValue - value) < 1e-12);
}

void TestLengths::streamCarriesSeveralLengths()
{
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        CCmnMetric(2, 12.5).Write(out);
        CCmnMetric(0, 0.75).Write(out);
        out << qint32(77);
    }
    // The trailing qint32 takes 4 bytes, so the two metrics take 20 together; reading 77 after
    // them shows each Read consumes exactly what Write produced.
    QCOMPARE(bytes.size(), 24);
    QDataStream in(bytes);
    CCmnMetric first;
    CCmnMetric second;
    QVERIFY(first.Read(in));
    QVERIFY(second.Read(in));
    qint32 nAfter = 0;
    in >> nAfter;
    QCOMPARE(first.m_nUnit, 2);
    QCOMPARE(first.m_dValue, 12.5);
    QCOMPARE(second.m_nUnit, 0);
    QCOMPARE(second.m_dValue, 0.75);
    QCOMPARE(nAfter, 77);

    // Nothing left: the read fails and leaves the reset length.
    CCmnMetric third(1, 4);
    // Read on the exhausted stream returns false and resets the metric to unit 0 and value 0,
    // whatever it held before (here 1 and 4).
    QVERIFY(!third.Read(in));
    QCOMPARE(third.m_nUnit, 0);
    QCOMPARE(third.m_dValue, 0.0);
}

void TestLengths::unitByteIsUnsigned()
{
    QByteArray bytes = CCmnMetric(1, 3).ToByteArray();
    // The test relies on index 1 of ToByteArray's output holding the unit; 200 does not fit a
    // signed char, so reading back 200 rather than a negative number shows the byte is read as
    // unsigned.
    bytes[1] = char(200);
    CCmnMetric metric;
    QVERIFY(metric.FromByteArray(bytes));
    QCOMPARE(metric.m_nUnit, 200);
}

CCmnMetricWidget* TestLengths::LoadedWidget(CCmnMetric* pMetric)
{
    // The widget has no parent, so the caller owns it; typedInput wraps it in a QScopedPointer.
    CCmnMetricWidget* pWidget = new CCmnMetricWidget;
    // false loads from the metric into the widget; typedInput saves back with a CCmnDataExchange
    // made with true.
    CCmnDataExchange load(false);
    pWidget->ExchangeMetric(&load, pMetric);
    return pWidget;
}

void TestLengths::typedInput_data()
{
    QTest::addColumn<int>("systemUnit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("saved");
    // The spin box starts at 20 mm, 2 cm or 0.787 in; what cannot be a length stays out.
    QTest::newRow("mm value") << 2 << "35.5" << 35.5;
    QTest::newRow("mm letters") << 2 << "abc" << 20.0;
    QTest::newRow("mm negative") << 2 << "-5" << 20.0;
    QTest::newRow("mm beyond the range") << 2 << "5000" << 500.0;
    QTest::newRow("cm value") << 1 << "4.25" << 4.25;
    QTest::newRow("cm beyond the range") << 1 << "250" << 25.0;
    QTest::newRow("inch value") << 0 << "1.5" << 1.5;
    QTest::newRow("inch letters") << 0 << "x1" << 1.0;
}

void TestLengths::typedInput()
{
    QFETCH(int, systemUnit);
    QFETCH(QString, typed);
    QFETCH(double, saved);
    // Set before the widget loads; the save then reports this unit, not the metric's own mm.
    CCmnSystemSettings::GlobalForUpdate()->m_nMeasurementUnits = systemUnit;
    CCmnMetric metric(2, 20);
    QScopedPointer<CCmnMetricWidget> pWidget(LoadedWidget(&metric));
    pWidget->show();
    QLineEdit* pEdit = Editor(pWidget.data());
    // Selecting all and deleting clears the loaded text, so the typed keys replace it instead of
    // adding to it.
    pEdit->selectAll();
    pEdit->del();
    QTest::keyClicks(pEdit, typed);
    QTest::keyClick(pEdit, Qt::Key_Return);
    // interpretText commits the edited text to the spin box's value before the save reads it.
    pWidget->interpretText();

    CCmnDataExchange save(true);
    QVERIFY(pWidget->ExchangeMetric(&save, &metric));
    QCOMPARE(metric.m_nUnit, systemUnit);
    // Whatever was typed, the saved value must lie within the widget's minimum and maximum.
    QVERIFY2(metric.m_dValue >= pWidget->minimum() && metric.m_dValue <= pWidget->maximum(),
             qPrintable(QString::number(metric.m_dValue)));
    QVERIFY2(qAbs(metric.m_dValue - saved) < 1e-9, qPrintable(QString::number(metric.m_dValue)));
}

QTEST_MAIN(TestLengths)
#include "tst_lengths.moc"
