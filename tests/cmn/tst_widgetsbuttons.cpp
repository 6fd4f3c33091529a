/*
 * Exercises the common widgets through Qt Test: the progress dialog's phase labels, the push
 * button bound to a QAction, the nested wait-cursor counters, and the proxy style's header sizing
 * and turned header labels. Each slot builds its own widgets on the stack, calls or clicks them,
 * and compares what a user would see. The wait-cursor slots share the global counters
 * s_nWaitCursorBusyCount and s_nWaitCursorSuspendCount and the application's override cursor, so
 * each must end with both balanced or the next slot's starting check fails.
 */
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionHeader>

#include "cmn/widgets/CmnHeaderView.h"
#include "cmn/widgets/CmnProgressDialog.h"
#include "cmn/widgets/CmnProxyStyleEx.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnWaitCursor.h"

// QtTest runs each private slot as one test; a slot ending in _data only fills the rows that
// QFETCH reads, once per row, in the slot of the same name.
class TestWidgetsButtons : public QObject
{
    Q_OBJECT
private slots:
    void phaseLabels_data();
    void phaseLabels();
    void withoutPhasesLabelIsShown();
    void buttonFollowsAction();
    void buttonTextFromAction_data();
    void buttonTextFromAction();
    void rebindingSameActionKeepsText();
    void unbindingStopsTriggering();
    void blockedButtonSlotsDoNothing();
    void waitCursorNests();
    void waitCursorSuspends();
    void waitCursorSuspendedBeforeWork();
    void headerSectionSize();
    void verticalHeaderLabelsRunDownwards();
};

void TestWidgetsButtons::phaseLabels_data()
{
    // A script of calls: "L" label, "M<n>" maximum, "V<n>" value; the label after each.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("labels");
    // Traced: L opens Phase 1; V0, V50 and V100 move forward and keep it; V0 after that progress
    // is a restart, giving Phase 1.a; V10 keeps it; V0 restarts again to Phase 1.b; L opens Phase
    // 2, and V0 straight after it is no restart because nothing has progressed yet.
    QTest::newRow("restarts within a phase")
        << QStringList{"L", "V0", "V50", "V100", "V0", "V10", "V0", "L", "V0", "V5"}
        << QStringList{"Phase 1", "Phase 1", "Phase 1", "Phase 1", "Phase 1.a", "Phase 1.a", "Phase 1.b",
                       "Phase 2", "Phase 2", "Phase 2"};
    // M10 straight after L changes nothing, but M20 after V3 has made progress counts as a restart
    // and gives Phase 1.a, just as a value falling back does.
    QTest::newRow("maximum right after the label only starts the phase")
        << QStringList{"L", "M10", "V3", "M20", "V1"}
        << QStringList{"Phase 1", "Phase 1", "Phase 1", "Phase 1.a", "Phase 1.a"};
}

void TestWidgetsButtons::phaseLabels()
{
    QFETCH(QStringList, calls);
    QFETCH(QStringList, labels);
    CCmnProgressDialog dialog(QStringLiteral("start"), QString(), 0, 100);
    dialog.EnablePhases();
    // The first QLabel child is taken as the dialog's label; if another QLabel came first in the
    // child list, every comparison would read the wrong widget.
    QLabel* pLabel = dialog.findChild<QLabel*>();
    QVERIFY(pLabel);
    for (int i = 0; i < calls.size(); ++i) {
        QString const& strCall = calls.at(i);
        int const n = strCall.mid(1).toInt();
        // The text passed here never shows once phases are enabled; the dialog writes its own
        // phase name instead, as the expected labels show.
        if (strCall.startsWith(QLatin1Char('L')))
            dialog.SetLabelText(QStringLiteral("ignored"));
        else if (strCall.startsWith(QLatin1Char('M')))
            dialog.SetMaximum(n);
        else
            dialog.SetValue(n);
        QCOMPARE(pLabel->text(), labels.at(i));
    }
}

void TestWidgetsButtons::withoutPhasesLabelIsShown()
{
    CCmnProgressDialog dialog(QStringLiteral("start"), QString(), 0, 100);
    dialog.SetLabelText(QStringLiteral("Copying files"));
    dialog.SetValue(40);
    dialog.SetMaximum(200);
    QCOMPARE(dialog.findChild<QLabel*>()->text(), QStringLiteral("Copying files"));
    QCOMPARE(dialog.value(), 0);   // a new maximum starts from 0
    QCOMPARE(dialog.maximum(), 200);
}

void TestWidgetsButtons::buttonFollowsAction()
{
    // Null parent; the action lives on the stack and outlives the button declared after it, since
    // locals are destroyed in reverse order.
    QAction action(QStringLiteral("Export"), nullptr);
    action.setEnabled(false);
    action.setToolTip(QStringLiteral("Export the file"));
    QSignalSpy spy(&action, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&action);
    QVERIFY(!button.isEnabled());
    QCOMPARE(button.toolTip(), QStringLiteral("Export the file"));
    button.click();
    QCOMPARE(spy.count(), 0);

    action.setEnabled(true);    // reaches the button through changed()
    QVERIFY(button.isEnabled());
    button.click();
    QCOMPARE(spy.count(), 1);
}

void TestWidgetsButtons::buttonTextFromAction_data()
{
    QTest::addColumn<QString>("actionText");
    QTest::addColumn<QString>("override");
    QTest::addColumn<QString>("shown");
    // An empty override means the action's text is used with its trailing dots removed; dots in
    // the middle stay.
    QTest::newRow("trailing dots removed") << "Print..." << "" << "Print";
    QTest::newRow("override wins") << "Print..." << "Go" << "Go";
    QTest::newRow("dots inside kept") << "A...B" << "" << "A...B";
}

void TestWidgetsButtons::buttonTextFromAction()
{
    QFETCH(QString, actionText);
    QFETCH(QString, override);
    QFETCH(QString, shown);
    QAction action(actionText, nullptr);
    CCmnPushButton button(QStringLiteral("before"));
    button.SetAction(&action, override);
    QCOMPARE(button.text(), shown);
}

void TestWidgetsButtons::rebindingSameActionKeepsText()
{
    QAction action(QStringLiteral("Open..."), nullptr);
    CCmnPushButton button;
    button.SetAction(&action, QStringLiteral("First"));
    // Binding the action that is already bound is ignored as a whole: the new override is not
    // stored and the text stays First.
    button.SetAction(&action, QStringLiteral("Second"));
    QCOMPARE(button.text(), QStringLiteral("First"));
    QCOMPARE(button.m_strTextOverride, QStringLiteral("First"));
}

void TestWidgetsButtons::unbindingStopsTriggering()
{
    QAction first(QStringLiteral("One"), nullptr);
    QAction second(QStringLiteral("Two"), nullptr);
    QSignalSpy spyFirst(&first, &QAction::triggered);
    QSignalSpy spySecond(&second, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&first);
    // Binding a second action releases the first: clicks reach only the second, and later text
    // changes of the first no longer reach the button.
    button.SetAction(&second);
    button.click();
    QCOMPARE(spyFirst.count(), 0);
    QCOMPARE(spySecond.count(), 1);
    first.setText(QStringLiteral("Renamed"));   // no longer followed
    QCOMPARE(button.text(), QStringLiteral("Two"));
    button.SetAction(nullptr);
    button.click();
    QCOMPARE(spySecond.count(), 1);
    {
        QAction gone(QStringLiteral("Gone"), nullptr);
        // gone is destroyed at the closing brace while still bound, so the button has to notice
        // and clear m_pAction; the click below must then find nothing to trigger.
        button.SetAction(&gone);
    }
    button.click();     // the action went first: nothing to trigger
    QVERIFY(!button.m_pAction);
}

void TestWidgetsButtons::blockedButtonSlotsDoNothing()
{
    QAction action(QStringLiteral("Run"), nullptr);
    QSignalSpy spy(&action, &QAction::triggered);
    CCmnPushButton button;
    button.SetAction(&action);
    // While slots are blocked both directions are cut: a click does not trigger the action, and
    // the action's rename does not reach the button's text.
    button.BlockSlots();
    button.click();
    action.setText(QStringLiteral("Walk"));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.text(), QStringLiteral("Run"));
    button.UnblockSlots();
    button.click();
    QCOMPARE(spy.count(), 1);
}

void TestWidgetsButtons::waitCursorNests()
{
    QVERIFY(!QApplication::overrideCursor());
    CmnAdjustWaitCursor(1);
    CmnAdjustWaitCursor(1);
    // Two increments and one decrement leave a count of 1, so the wait cursor must still show;
    // only the final decrement removes it.
    CmnAdjustWaitCursor(-1);
    QVERIFY(QApplication::overrideCursor());
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    CmnAdjustWaitCursor(-1);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(s_nWaitCursorBusyCount, 0);
}

void TestWidgetsButtons::waitCursorSuspends()
{
    CmnAdjustWaitCursor(1);
    CmnSuspendWaitCursor();
    // Suspends nest too: after two suspends the cursor returns only on the second resume, while
    // the busy count of 1 is kept throughout.
    CmnSuspendWaitCursor();
    QVERIFY(!QApplication::overrideCursor());
    CmnResumeWaitCursor();
    QVERIFY(!QApplication::overrideCursor());
    CmnResumeWaitCursor();
    QVERIFY(QApplication::overrideCursor());
    CmnAdjustWaitCursor(-1);
    QVERIFY(!QApplication::overrideCursor());
}

void TestWidgetsButtons::waitCursorSuspendedBeforeWork()
{
    CmnSuspendWaitCursor();
    CmnAdjustWaitCursor(1);
    QVERIFY(!QApplication::overrideCursor());
    CmnResumeWaitCursor();
    QVERIFY(QApplication::overrideCursor());   // the work is still going on
    CmnAdjustWaitCursor(-1);
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(s_nWaitCursorSuspendCount, 0);
}

void TestWidgetsButtons::headerSectionSize()
{
    // QProxyStyle takes ownership of the Fusion style passed in, so deleting pStyle at the end
    // frees both.
    CCmnProxyStyleEx* pStyle = new CCmnProxyStyleEx(QStyleFactory::create(QStringLiteral("Fusion")));
    CCmnHeaderView view(Qt::Horizontal);
    QStyleOptionHeader option;
    option.initFrom(&view);
    option.text = QStringLiteral("A long heading");
    QSize const plain = pStyle->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(80, 16), &view);
    // With horizontal labels the proxy adds nothing: the size equals the Fusion base style's for
    // the same option and contents size; turning the labels then swaps its width and height.
    QCOMPARE(plain, pStyle->baseStyle()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(80, 16), &view));
    view.m_fVerticalLabels = true;
    QSize const turned = pStyle->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(80, 16), &view);
    QCOMPARE(turned, plain.transposed());
    delete pStyle;
}

void TestWidgetsButtons::verticalHeaderLabelsRunDownwards()
{
    CCmnProxyStyleEx* pStyle = new CCmnProxyStyleEx(QStyleFactory::create(QStringLiteral("Fusion")));
    CCmnHeaderView view(Qt::Horizontal);
    view.m_fVerticalLabels = true;
    view.setStyle(pStyle);
    QStyleOptionHeader option;
    option.initFrom(&view);
    option.rect = QRect(0, 0, 40, 200);
    option.text = QStringLiteral("MMMMMMMM");
    // White background and a black pen, so any pixel with a grey level below 128 is ink from the
    // label.
    QImage image(option.rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The painter has its own scope so it ends, and all drawing is finished, before the pixels
        // are scanned.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        pStyle->drawControl(QStyle::CE_HeaderLabel, &option, &painter, &view);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.height() > 2 * ink.width());    // the text runs down the section
    QVERIFY(ink.top() < 20);                    // from its top
    delete pStyle;
}

QTEST_MAIN(TestWidgetsButtons)
#include "tst_widgetsbuttons.moc"
