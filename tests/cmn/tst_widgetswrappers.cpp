/*
 * Checks the thin wrappers around toolkit widgets: nested slot blocking, line edits that restore
 * rejected input and size in characters, greyed-looking enabled text, labels that scale pictures
 * to fit, progress dialog set-ups, radio double clicks and form rows. Slot blocking is a counter
 * on each wrapper that CCmnSlotBlocker and BlockSlots/UnblockSlots raise and lower, and slots act
 * only while it is zero. Form-row checks set the row's widget pointers directly and compare which
 * one FieldWidget, BuddyWidget and RowCount report.
 */
#include <QtTest>

#include <QHBoxLayout>
#include <QIntValidator>

#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnFormRow.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnProgressDialog.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnRadioButton.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnToolButton.h"

class TestWidgetsWrappers : public QObject
{
    Q_OBJECT
private slots:
    void slotBlockingNests();
    void lineEditSlotHonoursBlocking();
    void lineEditRestoresOnFocusOut_data();
    void lineEditRestoresOnFocusOut();
    void lineEditWidthsInChars();
    void showTextAsEnabled();
    void labelScalesPicture_data();
    void labelScalesPicture();
    void labelWithoutFitSetsPixmap();
    void progressDialogSetUp();
    void progressDialogWithoutCancel();
    void radioButtonReportsDoubleClick();
    void wrappersAreToolkitWidgets();
    void formRowField_data();
    void formRowField();
    void formRowCounts();
};

void TestWidgetsWrappers::slotBlockingNests()
{
    CCmnCheckBox box(QStringLiteral("x"));
    QCOMPARE(box.m_nSlotBlockingCount, 0);
    {
        // Each blocker raises the count on construction and lowers it when its scope ends, so
        // nested blockers stack.
        CCmnSlotBlocker outer(&box);
        {
            CCmnSlotBlocker inner(&box);
            QCOMPARE(box.m_nSlotBlockingCount, 2);
        }
        // Leaving the inner scope lowers the count to one, which still blocks.
        QVERIFY(box.AreSlotsBlocked());   // the outer scope still blocks
    }
    QVERIFY(!box.AreSlotsBlocked());
}

void TestWidgetsWrappers::lineEditSlotHonoursBlocking()
{
    CCmnLineEdit edit;
    edit.m_fRestoreText = true;
    edit.setText(QStringLiteral("first"));
    // Return runs the accept slot, which records the current text as the last accepted one.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.m_strLastAccepted, QStringLiteral("first"));

    edit.setText(QStringLiteral("second"));
    edit.BlockSlots();
    // Blocking twice means two unblocks are needed before the slot acts again.
    edit.BlockSlots();
    QTest::keyClick(&edit, Qt::Key_Return);
    edit.UnblockSlots();
    // One unblock leaves the count at one, so this Return is still ignored and "first" is kept.
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.m_strLastAccepted, QStringLiteral("first"));
    edit.UnblockSlots();
    QTest::keyClick(&edit, Qt::Key_Return);
    QCOMPARE(edit.m_strLastAccepted, QStringLiteral("second"));
}

void TestWidgetsWrappers::lineEditRestoresOnFocusOut_data()
{
    QTest::addColumn<bool>("restore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // The validator accepts 10 to 999, so "5" alone is not acceptable and the text returns to "42"
    // on focus out.
    QTest::newRow("unacceptable input is put back") << true << "5" << "42";
    // "7" is typed after the existing "42", giving "427", which is in range and stays.
    QTest::newRow("acceptable input stays") << true << "7" << "427";
    QTest::newRow("restore flag off keeps the input") << false << "5" << "5";
}

void TestWidgetsWrappers::lineEditRestoresOnFocusOut()
{
    QFETCH(bool, restore);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    CCmnLineEdit edit;
    QIntValidator validator(10, 999);
    edit.setValidator(&validator);
    edit.m_fRestoreText = restore;
    edit.setText(QStringLiteral("42"));

    // Focus events are sent directly so the edit sees focus in and out without being shown.
    QFocusEvent focusIn(QEvent::FocusIn);
    QApplication::sendEvent(&edit, &focusIn);
    // Only the "5" case clears first, so the other rows type after "42".
    if (typed == QLatin1String("5"))
        edit.clear();
    edit.end(false);
    QTest::keyClicks(&edit, typed);
    QFocusEvent focusOut(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &focusOut);
    QCOMPARE(edit.text(), expected);
}

void TestWidgetsWrappers::lineEditWidthsInChars()
{
    CCmnLineEdit edit;
    int const nX = edit.fontMetrics().horizontalAdvance(QLatin1Char('x'));
    // A width of zero characters still gives two "x" widths; n characters give n + 2.
    QCOMPARE(edit.WidthInChars(0), 2 * nX);
    edit.SetMinimumWidthInChars(5);
    edit.SetMaximumWidthInChars(20);
    // Five characters give 7 widths of "x" and twenty give 22, and the requested counts are kept
    // as well.
    QCOMPARE(edit.minimumWidth(), 7 * nX);
    QCOMPARE(edit.maximumWidth(), 22 * nX);
    QCOMPARE(edit.m_nMinimumWidthInChars, 5);
    QCOMPARE(edit.m_nMaximumWidthInChars, 20);
}

void TestWidgetsWrappers::showTextAsEnabled()
{
    CCmnLabel label(QStringLiteral("x"));
    CCmnLineEdit edit;
    // The grey is the palette's disabled window-text colour, written as a style sheet while the
    // widget stays enabled.
    QString const strGrey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText).name();
    label.ShowTextAsEnabled(false);
    edit.ShowTextAsEnabled(false);
    QCOMPARE(label.styleSheet(), QStringLiteral("QLabel { color: %1; }").arg(strGrey));
    QCOMPARE(edit.styleSheet(), QStringLiteral("QLineEdit { color: %1; }").arg(strGrey));
    QVERIFY(label.isEnabled());
    label.ShowTextAsEnabled(true);
    edit.ShowTextAsEnabled(true);
    // Showing as enabled clears the whole style sheet, not just the colour rule.
    QVERIFY(label.styleSheet().isEmpty());
    QVERIFY(edit.styleSheet().isEmpty());
}

void TestWidgetsWrappers::labelScalesPicture_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("shown");
    // The label is 100 by 50.
    QTest::newRow("too big both ways, width ratio larger") << QSize(400, 100) << QSize(100, 25);
    QTest::newRow("too big both ways, height ratio larger") << QSize(200, 200) << QSize(50, 50);
    QTest::newRow("only too wide") << QSize(200, 40) << QSize(100, 20);
    QTest::newRow("only too high") << QSize(80, 100) << QSize(40, 50);
    // Pictures smaller than the label are scaled up too: 50 by 10 grows by 2 across and 5 down,
    // the smaller factor, 2, wins, giving 100 by 20.
    QTest::newRow("smaller both ways, width limits") << QSize(50, 10) << QSize(100, 20);
    // 20 by 25 grows by 5 across and 2 down, so the height limits it at 40 by 50.
    QTest::newRow("smaller both ways, height limits") << QSize(20, 25) << QSize(40, 50);
    QTest::newRow("width fits exactly") << QSize(100, 30) << QSize(100, 30);
}

void TestWidgetsWrappers::labelScalesPicture()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, shown);
    CCmnLabel label;
    label.m_fScaleToFit = true;
    label.setFixedSize(100, 50);
    QPixmap pixmap(picture);
    pixmap.fill(Qt::red);
    label.SetPixmap(pixmap);
    // Scaling happens while painting, so the label is grabbed before its scaled pixmap is read.
    QImage const image = label.grab().toImage();
    QCOMPARE(label.m_pixmapScaled.size(), shown);
    // Drawn centred.
    QPoint const topLeft((100 - shown.width()) / 2, (50 - shown.height()) / 2);
    QCOMPARE(image.pixelColor(topLeft), QColor(Qt::red));
    QCOMPARE(image.pixelColor(topLeft + QPoint(shown.width() - 1, shown.height() - 1)), QColor(Qt::red));
    // A picture that spans the full width has no pixel to its left to check.
    if (topLeft.x() > 0)
        QVERIFY(image.pixelColor(topLeft - QPoint(1, 0)) != QColor(Qt::red));
}

void TestWidgetsWrappers::labelWithoutFitSetsPixmap()
{
    CCmnLabel label;
    QPixmap pixmap(7, 3);
    label.SetPixmap(pixmap);
    QCOMPARE(label.pixmap(Qt::ReturnByValue).size(), QSize(7, 3));
    // Without scale-to-fit the pixmap is passed straight to the label and no source copy is kept.
    QVERIFY(label.m_pixmapSource.isNull());
}

void TestWidgetsWrappers::progressDialogSetUp()
{
    // The given "Stop" button text is replaced with "&Cancel" by SetUp.
    CCmnProgressDialog dialog(QStringLiteral("Working"), QStringLiteral("Stop"), 0, 10);
    dialog.SetUp(QStringLiteral("Export"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export"));
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
    // Auto-reset is off, so reaching the maximum does not reset the dialog.
    QVERIFY(!dialog.autoReset());
    QList<QPushButton*> const listButtons = dialog.findChildren<QPushButton*>();
    QCOMPARE(listButtons.size(), 1);
    QCOMPARE(listButtons.first()->text(), QStringLiteral("&Cancel"));
    QVERIFY(!dialog.WasCanceled());
    dialog.cancel();
    QVERIFY(dialog.WasCanceled());
}

void TestWidgetsWrappers::progressDialogWithoutCancel()
{
    CCmnProgressDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Kept"));
    // An empty title leaves the existing window title in place, and no cancel button is made.
    dialog.SetUpWithoutCancel(QString());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Kept"));
    QVERIFY(dialog.findChildren<QPushButton*>().isEmpty());
}

void TestWidgetsWrappers::radioButtonReportsDoubleClick()
{
    CCmnRadioButton button(QStringLiteral("Choice"));
    QSignalSpy spy(&button, &CCmnRadioButton::SignalDoubleClicked);
    // One double click must emit the signal exactly once.
    QTest::mouseDClick(&button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void TestWidgetsWrappers::wrappersAreToolkitWidgets()
{
    QWidget parent;
    CCmnComboBox* pCombo = new CCmnComboBox(&parent);
    CCmnToolButton* pTool = new CCmnToolButton(&parent);
    CCmnPushButton* pPush = new CCmnPushButton(QStringLiteral("Go"), &parent);
    QCOMPARE(pCombo->parentWidget(), &parent);
    QCOMPARE(pPush->text(), QStringLiteral("Go"));
    // Each wrapper is a QObject that qobject_cast recognises as its own class, and starts with no
    // slot blocking.
    QVERIFY(qobject_cast<CCmnToolButton*>(static_cast<QObject*>(pTool)));
    QCOMPARE(pTool->m_nSlotBlockingCount, 0);
}

void TestWidgetsWrappers::formRowField_data()
{
    QTest::addColumn<int>("set");       // bit mask of the pointers set
    QTest::addColumn<QString>("field");
    // Bits: 1 line edit, 2 combo box, 4 label (slot 7), 8 growing widget, 16 any widget (slot 8).
    QTest::newRow("nothing") << 0 << "";
    QTest::newRow("any widget alone") << 16 << "widget";
    // With both set, the line edit is chosen over the combo box.
    QTest::newRow("line edit before combo box") << 3 << "lineedit";
    // The growing widget is chosen over the label.
    QTest::newRow("growing widget before slot 7") << 12 << "growing";
    // The label is chosen over the plain widget.
    QTest::newRow("slot 7 before slot 8") << 20 << "label";
}

void TestWidgetsWrappers::formRowField()
{
    QFETCH(int, set);
    QFETCH(QString, field);
    CCmnLineEdit edit;
    edit.setObjectName(QStringLiteral("lineedit"));
    CCmnComboBox combo;
    combo.setObjectName(QStringLiteral("combo"));
    CCmnLabel label;
    label.setObjectName(QStringLiteral("label"));
    QWidget growing;
    growing.setObjectName(QStringLiteral("growing"));
    QWidget widget;
    widget.setObjectName(QStringLiteral("widget"));

    CCmnFormRow row;
    row.m_pLineEdit = (set & 1) ? &edit : nullptr;
    row.m_pComboBox = (set & 2) ? &combo : nullptr;
    row.m_pLabel = (set & 4) ? &label : nullptr;
    row.m_pGrowingWidget = (set & 8) ? &growing : nullptr;
    row.m_pWidget = (set & 16) ? &widget : nullptr;
    QWidget* pField = row.FieldWidget();
    QCOMPARE(pField ? pField->objectName() : QString(), field);
    // With no layout given, the buddy is always the same widget as the field.
    QCOMPARE(row.BuddyWidget(), pField);
}

void TestWidgetsWrappers::formRowCounts()
{
    QWidget host;
    QHBoxLayout* pLayout = new QHBoxLayout;
    QHBoxLayout* pInner = new QHBoxLayout;
    CCmnSpinBox* pSpin = new CCmnSpinBox;
    pInner->addWidget(pSpin);
    pLayout->addLayout(pInner);
    pLayout->addWidget(new CCmnCheckBox(QStringLiteral("x")));
    host.setLayout(pLayout);

    CCmnFormRow row(QStringLiteral("Size"), pLayout);
    row.m_pWidget = new QWidget(&host);
    // Given a layout, the buddy is found by searching it depth first, so the spin box in the
    // nested layout wins over m_pWidget.
    QCOMPARE(row.BuddyWidget(), static_cast<QWidget*>(pSpin));   // the layout's first widget, depth first
    QCOMPARE(row.RowCount(), 1);
    row.m_fLabelAbove = true;
    row.m_nRowCount = 3;
    // A label above the field adds one row, so 3 rows become 4.
    QCOMPARE(row.RowCount(), 4);
    row.m_fHasLabel = false;
    // Without a label nothing is added, so the count is m_nRowCount alone.
    QCOMPARE(row.RowCount(), 3);
}

QTEST_MAIN(TestWidgetsWrappers)
#include "tst_widgetswrappers.moc"
