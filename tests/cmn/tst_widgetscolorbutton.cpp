/*
 * Tests the colour button and its popup grid of colour cells. init gives every test a fresh
 * collection of the HTML named colours and installs CColorAnswer as the global modal hooks, so the
 * More cell gets a preset answer instead of a real colour dialog; cleanup removes the hooks and
 * deletes the collection. The helpers read the popup's m_mapGrid, keyed by row and then column,
 * where each item takes two columns: its selector cell, then its label. Tests open the popup by
 * checking or clicking the button or by DoButtonPressed(true), then reach it through findChild.
 */
#include <QtTest>

#include <QGridLayout>

#include "cmn/platform/CmnModalHooks.h"
#include "cmn/widgets/CmnColorButton.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnColorPopup.h"
#include "cmn/widgets/CmnColorPopupItemSelector.h"

namespace {
// Answers the colour dialog without running it.
class CColorAnswer : public CCmnModalHooks
{
public:
    // Counts calls and keeps the initial colour and options for the test to check; it returns
    // m_colorAnswer, which stays an invalid QColor unless a test sets it, and the button takes
    // that as cancelled.
    QColor GetColor(QColor const& colorInitial, QWidget*, QColorDialog::ColorDialogOptions options) override
    {
        ++m_nCalls;
        m_colorAsked = colorInitial;
        m_options = options;
        return m_colorAnswer;
    }
    int m_nCalls = 0;
    QColor m_colorAsked;
    QColor m_colorAnswer;
    QColorDialog::ColorDialogOptions m_options;
};

QStringList CellNames(CCmnColorPopup* pPopup)
{
    QStringList list;
    // Only label widgets are collected, so the list holds one trimmed name per item and skips the
    // selector cells.
    for (auto const& row : pPopup->m_mapGrid)
        for (auto it = row.cbegin(); it != row.cend(); ++it)
            if (CCmnLabel* pLabel = qobject_cast<CCmnLabel*>(it.value()))
                list << pLabel->text().trimmed();
    return list;
}

CCmnColorPopupItemSelector* Cell(CCmnColorPopup* pPopup, int nRow, int nColumn)
{
    return qobject_cast<CCmnColorPopupItemSelector*>(pPopup->GridWidget(nRow, nColumn));
}

QPoint FocusPosition(CCmnColorPopup* pPopup)
{
    for (auto itRow = pPopup->m_mapGrid.cbegin(); itRow != pPopup->m_mapGrid.cend(); ++itRow)
        for (auto it = itRow.value().cbegin(); it != itRow.value().cend(); ++it)
            if (it.value()->hasFocus())
                return QPoint(it.key(), itRow.key());    // (column, row)
    // No grid widget has focus; no real cell position equals (-1, -1).
    return QPoint(-1, -1);
}
}

class TestWidgetsColorButton : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void defaultButton();
    void buttonWithoutDefault();
    void customColoursAreShared();
    void sameValueEmitsNothing();
    void popupCells_data();
    void popupCells();
    void defaultCellIsSelectedAndPainted();
    void onlyFirstEqualCellSelected();
    void pickNamedByMouse();
    void pickPaleByKeyboard();
    void escapeKeepsValue();
    void clickOutsideCloses();
    void keyboardMoves_data();
    void keyboardMoves();
    void moreCellPicksCustomColour();
    void moreCellCancelled();
    void popupStaysOnDesktop();

private:
    CCmnColorCollection* m_pCollection = nullptr;
    // One hooks object serves all slots; init resets it by assignment, so counters and answer
    // never carry over.
    CColorAnswer m_hooks;
};

void TestWidgetsColorButton::init()
{
    m_pCollection = new CCmnColorCollection;
    CmnAddHtmlNamedColors(m_pCollection);
    m_hooks = CColorAnswer();
    CCmnModalHooks::SetGlobal(&m_hooks);
}

void TestWidgetsColorButton::cleanup()
{
    CCmnModalHooks::SetGlobal(nullptr);
    delete m_pCollection;
}

void TestWidgetsColorButton::defaultButton()
{
    // With AllowNone the button starts on the invalid no-colour value, shown as Default, and is
    // checkable; its checked state follows the popup being open.
    CCmnColorButton button(m_pCollection, CmnItemButton_AllowNone, QString(), nullptr);
    QCOMPARE(button.text(), QStringLiteral("Default"));
    QVERIFY(!button.m_value.isValid());
    QVERIFY(button.isCheckable());

    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    button.SetValue(Qt::red);
    QCOMPARE(button.text(), QStringLiteral("Red"));
    button.SetValue(QColor());
    QCOMPARE(button.text(), QStringLiteral("Default"));
    QVERIFY(!button.m_value.isValid());
    // Both changes emit, and the second carries the invalid colour.
    QCOMPARE(spy.count(), 2);
    QVERIFY(!spy.last().first().value<QColor>().isValid());
}

void TestWidgetsColorButton::buttonWithoutDefault()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    // Without AllowNone the start value is black, and an invalid colour is refused without a
    // signal.
    QCOMPARE(button.m_value, QColor(Qt::black));
    QCOMPARE(button.text(), QStringLiteral("Black"));
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    button.SetValue(QColor());
    QCOMPARE(button.m_value, QColor(Qt::black));
    QCOMPARE(spy.count(), 0);

    CCmnColorButton named(m_pCollection, CmnItemButton_AllowNone, QStringLiteral("Automatic"), nullptr);
    QCOMPARE(named.text(), QStringLiteral("Automatic"));
}

void TestWidgetsColorButton::customColoursAreShared()
{
    CCmnColorButton first(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    CCmnColorButton second(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    // Custom colours are numbered by first use across the whole collection: (1, 2, 3) becomes
    // Custom 1 and (4, 5, 6) Custom 2; reusing (1, 2, 3) on the other button finds Custom 1 again
    // and adds nothing.
    first.SetValue(QColor(1, 2, 3));
    QCOMPARE(first.text(), QStringLiteral("Custom 1"));
    second.SetValue(QColor(4, 5, 6));
    QCOMPARE(second.text(), QStringLiteral("Custom 2"));
    second.SetValue(QColor(1, 2, 3));   // already a custom item
    QCOMPARE(second.text(), QStringLiteral("Custom 1"));
    QCOMPARE(m_pCollection->m_listCustomItems.size(), 2);

    second.setChecked(true);   // the other button offers the colour too
    CCmnColorPopup* pPopup = second.findChild<CCmnColorPopup*>();
    QVERIFY(CellNames(pPopup).contains(QStringLiteral("Custom 1")));
    pPopup->hide();

    // With m_fNoCustomItems set a new colour is not added, and with no item to name it the text is
    // empty.
    m_pCollection->m_fNoCustomItems = true;
    first.SetValue(QColor(7, 8, 9));
    QCOMPARE(m_pCollection->m_listCustomItems.size(), 2);
    QVERIFY(first.text().isEmpty());
}

void TestWidgetsColorButton::sameValueEmitsNothing()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    // Black equals the starting value, so nothing is emitted.
    button.SetValue(Qt::black);
    QCOMPARE(spy.count(), 0);
    button.SetColor(Qt::blue);
    QCOMPARE(spy.count(), 1);
    // While slots are blocked SetColor is ignored and the value stays blue.
    button.BlockSlots();
    button.SetColor(Qt::green);
    QCOMPARE(button.m_value, QColor(Qt::blue));
    button.UnblockSlots();
}

void TestWidgetsColorButton::popupCells_data()
{
    QTest::addColumn<bool>("allowNone");
    QTest::addColumn<QColor>("value");
    QTest::addColumn<QStringList>("firstAndLast");
    QTest::addColumn<int>("cells");
    // perRow counts items, not grid columns; each item takes a selector and a label column, so
    // m_nColumnCount is twice perRow. As in the pale-colour test, 18 or 19 cells give ceil(sqrt) =
    // 5, halved and rounded down to 2 items to a row.
    QTest::addColumn<int>("perRow");
    // 17 named colours; the "More" cell counts when choosing the row length.
    QTest::newRow("named colours and More") << false << QColor(Qt::red) << QStringList{"Aqua", "More"} << 18 << 2;
    // The Default cell adds one to the 18 named and More cells.
    QTest::newRow("default cell first") << true << QColor() << QStringList{"Default", "More"} << 19 << 2;
    // A colour found in no list gets an Other cell just before More, making 19.
    QTest::newRow("a colour in no list gets an Other cell")
        << false << QColor(10, 20, 30) << QStringList{"Aqua", "More"} << 19 << 2;
}

void TestWidgetsColorButton::popupCells()
{
    QFETCH(bool, allowNone);
    QFETCH(QColor, value);
    QFETCH(QStringList, firstAndLast);
    QFETCH(int, cells);
    QFETCH(int, perRow);
    m_pCollection->m_fNoCustomItems = value == QColor(10, 20, 30);   // keep the colour out of the lists
    CCmnColorButton button(m_pCollection, allowNone ? CmnItemButton_AllowNone : ECmnItemButtonFlags(), QString(),
                           nullptr);
    m_pCollection->m_fNoCustomItems = false;
    // Setting m_value directly, not through SetValue, keeps (10, 20, 30) out of the custom list,
    // so only the Other cell can show it.
    button.m_value = value;
    button.DoButtonPressed(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    QVERIFY(pPopup->isVisible());
    QStringList const listNames = CellNames(pPopup);
    QCOMPARE(listNames.size(), cells);
    QCOMPARE(listNames.first(), firstAndLast.first());
    QCOMPARE(listNames.last(), firstAndLast.last());
    QCOMPARE(pPopup->m_nColumnCount, 2 * perRow);
    if (value == QColor(10, 20, 30)) {
        QCOMPARE(listNames.at(cells - 2), QStringLiteral("Other"));
        int const nOther = cells - 2;
        // Item n sits at row n / perRow and column 2 * (n % perRow); with 19 cells the Other cell
        // is item 17, at row 8, column 2.
        CCmnColorPopupItemSelector* pOther = Cell(pPopup, nOther / perRow, 2 * (nOther % perRow));
        QCOMPARE(pOther->m_value, value);
        QVERIFY(pOther->m_fSelected);
    }
    // Every selector cell is square: the style's small icon size plus 4 pixels.
    int const s = pPopup->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
    QCOMPARE(Cell(pPopup, 0, 0)->size(), QSize(s, s));
    pPopup->hide();
    // Hiding the popup also unchecks the button.
    QVERIFY(!button.isChecked());
}

void TestWidgetsColorButton::defaultCellIsSelectedAndPainted()
{
    m_pCollection->m_defaultValue = QColor(Qt::magenta);
    CCmnColorButton button(m_pCollection, CmnItemButton_AllowNone, QString(), nullptr);
    button.DoButtonPressed(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    CCmnColorPopupItemSelector* pDefault = Cell(pPopup, 0, 0);
    // The Default cell holds an invalid value and is selected because the button's value is
    // invalid too.
    QVERIFY(!pDefault->m_value.isValid());
    QVERIFY(pDefault->m_fSelected);
    QCOMPARE(pDefault->toolTip(), QStringLiteral("Default"));
    QImage const image = pDefault->grab().toImage();
    // Its centre pixel shows the collection's default colour, set to magenta before the button was
    // built.
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::magenta));
    pPopup->hide();
}

void TestWidgetsColorButton::onlyFirstEqualCellSelected()
{
    CCmnColorCollection pale;
    CmnAddPaleColors(&pale);
    CCmnColorButton button(&pale, ECmnItemButtonFlags(), QString(), nullptr);
    button.SetValue(QColor(QStringLiteral("#EDEEFF")));
    button.DoButtonPressed(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    int nSelected = 0;
    int nFirst = -1;
    for (int i = 0; i < pPopup->m_vecSelectors.size(); ++i) {
        if (pPopup->m_vecSelectors.at(i)->m_fSelected) {
            ++nSelected;
            // nFirst ends on the last selected index, which is the only one when nSelected is 1.
            nFirst = i;
        }
    }
    QCOMPARE(nSelected, 1);
    QCOMPARE(nFirst, 14);
    pPopup->hide();
}

void TestWidgetsColorButton::pickNamedByMouse()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    QTest::mouseClick(&button, Qt::LeftButton);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    QVERIFY(pPopup->isVisible());
    QVERIFY(button.isChecked());
    QSignalSpy spySelected(pPopup, &CCmnColorPopup::selected);

    CCmnColorPopupItemSelector* pNavy = nullptr;
    for (auto* pCell : pPopup->m_vecSelectors)
        if (pCell->m_strName == QLatin1String("Navy"))
            pNavy = static_cast<CCmnColorPopupItemSelector*>(pCell);
    QVERIFY(pNavy);
    QTest::mouseClick(pNavy, Qt::LeftButton);
    // Picking a cell closes the popup, unchecks the button, and emits selected once and
    // valueChanged once with the cell's colour, here (0, 0, 128), named Navy.
    QVERIFY(!pPopup->isVisible());
    QVERIFY(!button.isChecked());
    QCOMPARE(spySelected.count(), 1);
    QCOMPARE(button.m_value, QColor(0, 0, 128));
    QCOMPARE(button.text(), QStringLiteral("Navy"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().value<QColor>(), QColor(0, 0, 128));
    for (auto* pCell : pPopup->m_vecSelectors)
        QCOMPARE(pCell->m_fSelected, pCell == pNavy);
}

void TestWidgetsColorButton::pickPaleByKeyboard()
{
    CCmnColorCollection pale;
    CmnAddPaleColors(&pale);
    CCmnColorButton button(&pale, ECmnItemButtonFlags(), QString(), nullptr);
    button.SetValue(QColor(QStringLiteral("#FEECEC")));
    button.DoButtonPressed(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    // The popup must be the active window for the key clicks to reach it.
    QApplication::setActiveWindow(pPopup);
    QCOMPARE(FocusPosition(pPopup), QPoint(0, 0));   // the selected cell
    QTest::keyClick(pPopup, Qt::Key_Right);
    QTest::keyClick(pPopup, Qt::Key_Down);
    // Right then Down from (0, 0) lands on (2, 1): column 2 is the second selector column, on row
    // 1.
    QCOMPARE(FocusPosition(pPopup), QPoint(2, 1));
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    QTest::keyClick(pPopup, Qt::Key_Return);
    QVERIFY(!pPopup->isVisible());
    // 116 cells to the row (115 items and More): ceil(sqrt(116)) = 11, so 5 to a row; (1, 1) is item 6, counted from 0.
    QCOMPARE(button.m_value, QColor(QStringLiteral("#F0ECFF")));
    QCOMPARE(spy.count(), 1);
}

void TestWidgetsColorButton::escapeKeepsValue()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    button.SetValue(Qt::red);
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    button.setChecked(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    QSignalSpy spyHid(pPopup, &CCmnColorPopup::hid);
    QApplication::setActiveWindow(pPopup);
    // Down only moves the focus; Escape then closes the popup and emits hid once, with no value
    // change.
    QTest::keyClick(pPopup, Qt::Key_Down);
    QTest::keyClick(pPopup, Qt::Key_Escape);
    QVERIFY(!pPopup->isVisible());
    QVERIFY(!button.isChecked());
    QCOMPARE(spyHid.count(), 1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.m_value, QColor(Qt::red));
}

void TestWidgetsColorButton::clickOutsideCloses()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    button.setChecked(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    QVERIFY(pPopup->isVisible());
    // A release at (-5, -5) lies outside the popup; it closes the popup and leaves the start value
    // black.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-5, -5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(pPopup, &release);
    QVERIFY(!pPopup->isVisible());
    QCOMPARE(button.m_value, QColor(Qt::black));
}

void TestWidgetsColorButton::keyboardMoves_data()
{
    // 17 named colours and More: 2 to a row, 9 rows; with one custom colour the
    // last row holds one cell and More sits alone on a tenth row.
    QTest::addColumn<int>("customs");
    QTest::addColumn<QPoint>("start");      // (column, row)
    QTest::addColumn<int>("key");
    QTest::addColumn<QPoint>("end");
    // Selector cells sit in columns 0 and 2, so a row's last cell is column 2 and Right from it
    // wraps to the next row's first.
    QTest::newRow("Right on the last cell of a row goes to the next row") << 0 << QPoint(2, 0) << int(Qt::Key_Right)
                                                                        << QPoint(0, 1);
    QTest::newRow("Left on the very first cell stays") << 0 << QPoint(0, 0) << int(Qt::Key_Left) << QPoint(0, 0);
    QTest::newRow("Left on a row's first cell goes to the row above's last")
        << 0 << QPoint(0, 3) << int(Qt::Key_Left) << QPoint(2, 2);
    QTest::newRow("Up on the first row goes to its first cell") << 0 << QPoint(2, 0) << int(Qt::Key_Up)
                                                              << QPoint(0, 0);
    QTest::newRow("Up moves one row") << 0 << QPoint(2, 4) << int(Qt::Key_Up) << QPoint(2, 3);
    QTest::newRow("Down past a shorter last row lands on its last cell")
        << 1 << QPoint(2, 8) << int(Qt::Key_Down) << QPoint(0, 9);
    QTest::newRow("Down on the last row stays") << 0 << QPoint(0, 8) << int(Qt::Key_Down) << QPoint(0, 8);
    QTest::newRow("Right on the last cell stays") << 0 << QPoint(2, 8) << int(Qt::Key_Right) << QPoint(2, 8);
}

void TestWidgetsColorButton::keyboardMoves()
{
    QFETCH(int, customs);
    QFETCH(QPoint, start);
    QFETCH(int, key);
    QFETCH(QPoint, end);
    for (int i = 0; i < customs; ++i)
        m_pCollection->m_listCustomItems.append(QColor(i, i, i + 1));
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    button.setChecked(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    QApplication::setActiveWindow(pPopup);
    // GridWidget takes row then column, the reverse of the (column, row) points in the data.
    pPopup->GridWidget(start.y(), start.x())->setFocus();
    QCOMPARE(FocusPosition(pPopup), start);
    // The key goes to whichever cell holds focus, as a real key press would.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QCOMPARE(FocusPosition(pPopup), end);
    pPopup->hide();
}

void TestWidgetsColorButton::moreCellPicksCustomColour()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    button.SetValue(Qt::green);
    button.setChecked(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    QApplication::setActiveWindow(pPopup);
    QVERIFY(pPopup->m_pCustomSelector);
    // The answer carries alpha 78, and the button must keep it; the dialog is asked with
    // ShowAlphaChannel.
    m_hooks.m_colorAnswer = QColor(12, 34, 56, 78);
    pPopup->m_pCustomSelector->setFocus();
    // Return on the More cell asks the hooks once, starting from the current value, green.
    QTest::keyClick(pPopup->m_pCustomSelector, Qt::Key_Return);
    QCOMPARE(m_hooks.m_nCalls, 1);
    QCOMPARE(m_hooks.m_colorAsked, QColor(Qt::green));
    QVERIFY(m_hooks.m_options.testFlag(QColorDialog::ShowAlphaChannel));
    QCOMPARE(button.m_value, QColor(12, 34, 56, 78));
    QCOMPARE(button.text(), QStringLiteral("Custom 1"));
    QCOMPARE(m_pCollection->m_listCustomItems.size(), 1);
    // Two signals: one for SetValue(Qt::green), one for the dialog's answer, which also became the
    // first custom item.
    QCOMPARE(spy.count(), 2);
    QVERIFY(!pPopup->isVisible());
}

void TestWidgetsColorButton::moreCellCancelled()
{
    CCmnColorButton button(m_pCollection, ECmnItemButtonFlags(), QString(), nullptr);
    QSignalSpy spy(&button, &CCmnColorButton::valueChanged);
    button.setChecked(true);
    CCmnColorPopup* pPopup = button.findChild<CCmnColorPopup*>();
    // m_colorAnswer was never set, so the hooks answer an invalid colour: no signal, and the value
    // stays black.
    QTest::mouseClick(pPopup->m_pCustomSelector, Qt::LeftButton);
    QCOMPARE(m_hooks.m_nCalls, 1);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.m_value, QColor(Qt::black));
    pPopup->hide();
}

void TestWidgetsColorButton::popupStaysOnDesktop()
{
    QRect const desktop = QGuiApplication::primaryScreen()->availableVirtualGeometry();
    QWidget window;
    CCmnColorButton* pButton = new CCmnColorButton(m_pCollection, ECmnItemButtonFlags(), QString(), &window);
    pButton->setGeometry(0, 0, 60, 30);
    CCmnColorPopup* pPopup = pButton->findChild<CCmnColorPopup*>();

    // Away from the edges the popup opens at the button's bottom-left pixel;
    // the test platform may add its own window-frame offset, measured here.
    window.setGeometry(desktop.left() + 10, desktop.top() + 10, 60, 40);
    window.show();
    pButton->DoButtonPressed(true);
    pPopup->hide();
    pButton->DoButtonPressed(true);
    // The offset between where the popup opened and the button's bottom-left pixel, row 29 of its
    // 30, may total at most 4 pixels.
    QPoint const offset = pPopup->pos() - pButton->mapToGlobal(QPoint(0, 29));
    QVERIFY(offset.manhattanLength() <= 4);
    pPopup->hide();

    // Near the bottom-right corner the popup is moved inward: once the platform offset is taken
    // off, its right edge ends on desktop.right() and its bottom edge one pixel above
    // desktop.bottom().
    window.move(desktop.right() - 60, desktop.bottom() - 40);
    pButton->DoButtonPressed(true);
    QSize const size = pPopup->sizeHint();
    QCOMPARE(pPopup->pos() - offset, QPoint(desktop.right() + 1 - size.width(), desktop.bottom() - size.height()));
    pPopup->hide();
}

QTEST_MAIN(TestWidgetsColorButton)
#include "tst_widgetscolorbutton.moc"
