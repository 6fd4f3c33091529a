/*
 * Qt Test cases for CCmnMetric, a unit code paired with a double value, and for
 * CCmnAutoOrManualCtrl. That control builds a layout holding an automatic/manual chooser and the
 * manual widgets, and enables them by mode. Metric cases cover the 10-byte form, rejection of
 * malformed bytes, conversion between units and to and from dots, and settings persistence with
 * defaults. Control cases call CreateLayout, attach the result to a host, run a load
 * DoDataExchange to set the check state and enabling, and then click the chooser before and after
 * OnPreExec. CCountingCtrl records every exchange, so a test can see which exchanges a click runs.
 */
#include <QtTest>

#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/support/TestBytes.h"
#include "cmn/widgets/CmnAutoOrManualCtrl.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnGridLayoutEx.h"
#include "cmn/widgets/CmnMetric.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "cmn/widgets/CmnSpinBox.h"

namespace {
// Records the exchanges that switching runs.
class CCountingCtrl : public CCmnAutoOrManualCtrl
{
public:
    using CCmnAutoOrManualCtrl::CCmnAutoOrManualCtrl;
    // The direction is recorded before delegating, so m_listExchanges keeps the order of exchanges
    // within one click.
    bool DoDataExchange(CCmnDataExchange* pDX) override
    {
        m_listExchanges.append(pDX->m_bSaveAndValidate ? QStringLiteral("save") : QStringLiteral("load"));
        return CCmnAutoOrManualCtrl::DoDataExchange(pDX);
    }
    QStringList m_listExchanges;
};
}

class TestWidgetsControls : public QObject
{
    Q_OBJECT
private slots:
    void metricStreamForm();
    void metricReadRejects_data();
    void metricReadRejects();
    void metricConversions();
    void metricPersists();
    void checkBoxChooser();
    void radioChooserInGroupBox();
    void switchingBeforeAndAfterPreExec();
    void withoutChooserClicksAreIgnored();
};

void TestWidgetsControls::metricStreamForm()
{
    // The byte form is 10 bytes: a tag byte 0x29, one unit byte, then the 8-byte double.
    // FromByteArray reads it back, returns true and restores both fields exactly.
    QByteArray const bytes = CCmnMetric(1, 2.54).ToByteArray();
    QCOMPARE(bytes.size(), 10);
    QCOMPARE(bytes.left(2), TestBytes({0x29, 1}));
    QCOMPARE(bytes.mid(2), QByteArray::fromHex("400451eb851eb852"));   // 2.54, big-endian
    CCmnMetric back;
    QVERIFY(back.FromByteArray(bytes));
    QCOMPARE(back.m_nUnit, 1);
    QCOMPARE(back.m_dValue, 2.54);
}

// The three inputs are an empty array, a wrong first byte, and an array cut short after the unit
// byte.
void TestWidgetsControls::metricReadRejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("wrong tag") << TestBytes({0x28, 1, 0, 0, 0, 0, 0, 0, 0, 0});
    QTest::newRow("cut after the unit") << TestBytes({0x29, 2});
}

void TestWidgetsControls::metricReadRejects()
{
    QFETCH(QByteArray, bytes);
    // The metric starts with non-zero fields so that any reset is visible. On failure the value is
    // always 0.0. The unit is 0 for the empty and wrong-tag inputs, while the two-byte input may
    // leave the unit byte it had already read.
    CCmnMetric metric(2, 9.5);
    QVERIFY(!metric.FromByteArray(bytes));
    QCOMPARE(metric.m_dValue, 0.0);
    QVERIFY(metric.m_nUnit == 0 || bytes.size() == 2);
}

void TestWidgetsControls::metricConversions()
{
    // ConvertTo returns the converted value and also switches m_nUnit. So 1 in unit 0 becomes 2.54
    // in unit 1, then 25.4 in unit 2, then 1 in unit 0 again up to rounding, hence qFuzzyCompare.
    CCmnMetric metric(0, 1);
    QCOMPARE(metric.ConvertTo(1), 2.54);
    QCOMPARE(metric.m_nUnit, 1);
    QCOMPARE(metric.ConvertTo(2), 25.4);
    QVERIFY(qFuzzyCompare(metric.ConvertTo(0), 1.0));

    CCmnMetric const cm(1, 2.54);
    QVERIFY(qFuzzyCompare(cm.ToDots(300), 300.0));
    CCmnMetric set(1, 0);
    set.SetFromDots(300, 300);
    QVERIFY(qFuzzyCompare(set.m_dValue, 2.54));
    QCOMPARE(set.m_nUnit, 1);
    QVERIFY(qFuzzyCompare(CCmnMetric(2, 25.4).ToDots(72), 72.0));
    CCmnMetric const half = cm.Scaled(0.5);
    QCOMPARE(half.m_nUnit, 1);
    QCOMPARE(half.m_dValue, 1.27);
}

void TestWidgetsControls::metricPersists()
{
    QTemporaryDir dir;
    QSharedPointer<QSettings> pSettings(new QSettings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    CCmnMetric const defaults(0, 0.5);
    CCmnMetric metric(2, 3);
    // No key exists yet, so the load replaces (2, 3) with the defaults' (0, 0.5).
    metric.PersistExchange(CCmnPersistExchange(false, QStringLiteral("margins/left"), pSettings), &defaults);
    QCOMPARE(metric.m_nUnit, 0);
    QCOMPARE(metric.m_dValue, 0.5);

    // A save followed by a load under the same key restores unit 1 and value 1.5.
    CCmnMetric(1, 1.5).PersistExchange(CCmnPersistExchange(true, QStringLiteral("margins/left"), pSettings),
                                       &defaults);
    metric.PersistExchange(CCmnPersistExchange(false, QStringLiteral("margins/left"), pSettings), &defaults);
    QCOMPARE(metric.m_nUnit, 1);
    QCOMPARE(metric.m_dValue, 1.5);

    // A unit no margin can have is bad data: the defaults are taken.
    CCmnMetric(7, 1.5).PersistExchange(CCmnPersistExchange(true, QStringLiteral("margins/left"), pSettings),
                                       &defaults);
    metric.PersistExchange(CCmnPersistExchange(false, QStringLiteral("margins/left"), pSettings), &defaults);
    QCOMPARE(metric.m_nUnit, 0);
    QCOMPARE(metric.m_dValue, 0.5);
}

// With CmnAutoOrManual_CheckBox the button reads "Automatic " plus the given name. The placement's
// widget lands in row 1 at its own column 1, and row 2 gets stretch 1. m_listManualWidgets holds
// the chooser items first, then the placement widgets. No mode is set before the load, yet the
// load checks the button and disables the manual widget, while the button itself stays enabled.
void TestWidgetsControls::checkBoxChooser()
{
    QWidget host;
    CCmnAutoOrManualCtrl ctrl(&host);
    CCmnSpinBox* pWidth = new CCmnSpinBox;
    QLabel* pNote = new QLabel(QStringLiteral("note"));
    CCmnAutoOrManualItems items;
    items.m_listChooserItems << CCmnWidgetOrLayoutOrLayoutHint(pNote);
    CCmnGridPlacement placement;
    placement.m_pWidget = pWidth;
    placement.m_nColumn = 1;
    placement.m_nColumnSpan = 2;
    items.m_listPlacements << placement;
    CCmnWidgetOrLayout const result = ctrl.CreateLayout(QStringLiteral("width"), CmnAutoOrManual_CheckBox, items);
    CCmnGridLayoutEx* pGrid = qobject_cast<CCmnGridLayoutEx*>(result.m_pLayout);
    QVERIFY(pGrid);
    host.setLayout(pGrid);
    QCOMPARE(ctrl.m_pAutomaticButton->text(), QStringLiteral("Automatic width"));
    int nRow, nColumn, nRowSpan, nColumnSpan;
    pGrid->getItemPosition(pGrid->indexOf(pWidth), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
    QCOMPARE(QVector<int>({nRow, nColumn}), QVector<int>({1, 1}));
    QCOMPARE(pGrid->rowStretch(2), 1);
    QCOMPARE(ctrl.m_listManualWidgets, (QList<QWidget*>{pNote, pWidth}));

    CCmnDataExchange load(false);
    ctrl.DoDataExchange(&load);
    QVERIFY(ctrl.m_pAutomaticButton->isChecked());
    QVERIFY(!pWidth->isEnabled());
    QVERIFY(ctrl.m_pAutomaticButton->isEnabled());
}

// Radio plus GroupBox returns a QGroupBox in m_pWidget, titled with the name, with buttons
// "Automatic" and "Custom:". With a null parent the box has no owner, so QScopedPointer deletes
// it.
void TestWidgetsControls::radioChooserInGroupBox()
{
    CCmnAutoOrManualCtrl ctrl(nullptr);
    CCmnAutoOrManualItems items;
    CCmnGridPlacement placement;
    placement.m_pWidget = new CCmnSpinBox;
    items.m_listPlacements << placement;
    items.m_listChooserItems << CCmnWidgetOrLayoutOrLayoutHint(new QLabel(QStringLiteral("x")));
    CCmnWidgetOrLayout const result =
        ctrl.CreateLayout(QStringLiteral("Margins"), CmnAutoOrManual_Radio | CmnAutoOrManual_GroupBox, items);
    QScopedPointer<QGroupBox> pBox(qobject_cast<QGroupBox*>(result.m_pWidget));
    QVERIFY(pBox);
    QCOMPARE(pBox->title(), QStringLiteral("Margins"));
    QCOMPARE(ctrl.m_pAutomaticButton->text(), QStringLiteral("Automatic"));
    QCOMPARE(ctrl.m_pCustomRadio->text(), QStringLiteral("Custom:"));
    CCmnGridLayoutEx* pGrid = qobject_cast<CCmnGridLayoutEx*>(pBox->layout());
    int nRow, nColumn, nRowSpan, nColumnSpan;
    pGrid->getItemPosition(pGrid->indexOf(placement.m_pWidget), &nRow, &nColumn, &nRowSpan, &nColumnSpan);
    QCOMPARE(nRow, 3);   // below two radio buttons and the row of extra items

    // Clearing m_fAutomatic before the load makes the load check the Custom radio and enable the
    // manual widget.
    ctrl.m_fAutomatic = false;
    CCmnDataExchange load(false);
    ctrl.DoDataExchange(&load);
    QVERIFY(ctrl.m_pCustomRadio->isChecked());
    QVERIFY(placement.m_pWidget->isEnabled());
}

// Before OnPreExec a click only flips m_fAutomatic. No exchange runs and enabling is not updated.
// After OnPreExec, switching to automatic runs a save then a load and keeps the widget disabled.
// Switching back to manual runs only a load and enables the widget.
void TestWidgetsControls::switchingBeforeAndAfterPreExec()
{
    QWidget host;
    CCountingCtrl ctrl(&host);
    CCmnAutoOrManualItems items;
    CCmnGridPlacement placement;
    placement.m_pWidget = new CCmnSpinBox;
    items.m_listPlacements << placement;
    host.setLayout(ctrl.CreateLayout(QStringLiteral("size"), CmnAutoOrManual_CheckBox, items).m_pLayout);
    host.show();
    CCmnDataExchange load(false);
    ctrl.DoDataExchange(&load);
    // The initial load is cleared from the record, so only click-driven exchanges are counted
    // below.
    ctrl.m_listExchanges.clear();
    QVERIFY(!placement.m_pWidget->isEnabled());

    QTest::mouseClick(ctrl.m_pAutomaticButton, Qt::LeftButton);   // unchecks: manual
    QVERIFY(!ctrl.m_fAutomatic);
    QVERIFY(ctrl.m_listExchanges.isEmpty());   // only the mode changes
    QVERIFY(!placement.m_pWidget->isEnabled());

    ctrl.OnPreExec();
    QTest::mouseClick(ctrl.m_pAutomaticButton, Qt::LeftButton);   // back to automatic
    QVERIFY(ctrl.m_fAutomatic);
    QCOMPARE(ctrl.m_listExchanges, (QStringList{"save", "load"}));
    QVERIFY(!placement.m_pWidget->isEnabled());
    QTest::mouseClick(ctrl.m_pAutomaticButton, Qt::LeftButton);   // manual again: nothing to save
    QCOMPARE(ctrl.m_listExchanges, (QStringList{"save", "load", "load"}));
    QVERIFY(placement.m_pWidget->isEnabled());
}

// Flags of 0 still yield a CCmnCheckBox as the button. Even after OnPreExec, a click leaves
// m_fAutomatic true and a later load leaves the check mark as the click set it. UpdateCtrlsEnabled
// then enables the manual widget despite automatic mode.
void TestWidgetsControls::withoutChooserClicksAreIgnored()
{
    QWidget host;
    CCmnAutoOrManualCtrl ctrl(&host);
    CCmnAutoOrManualItems items;
    CCmnGridPlacement placement;
    placement.m_pWidget = new CCmnSpinBox;
    items.m_listPlacements << placement;
    host.setLayout(ctrl.CreateLayout(QStringLiteral("size"), 0, items).m_pLayout);
    host.show();
    QVERIFY(qobject_cast<CCmnCheckBox*>(ctrl.m_pAutomaticButton));
    ctrl.OnPreExec();
    QTest::mouseClick(ctrl.m_pAutomaticButton, Qt::LeftButton);
    QVERIFY(ctrl.m_fAutomatic);
    CCmnDataExchange load(false);
    ctrl.DoDataExchange(&load);
    QVERIFY(ctrl.m_pAutomaticButton->isChecked());   // the click's own check mark, left alone
    ctrl.UpdateCtrlsEnabled();
    QVERIFY(placement.m_pWidget->isEnabled());
}

QTEST_MAIN(TestWidgetsControls)
#include "tst_widgetscontrols.moc"
