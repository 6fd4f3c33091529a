/*
 * Tests the shared pixmap collection and the button that chooses from it through a popup grid.
 * CmnPixmaps() returns one process-wide collection, so every test sees the same items and any
 * custom entries. Tests cover the collection's content and display names, the popup's layout and
 * selection marks, choosing by mouse and by keyboard, the empty "None" value, a path from outside
 * the collection, and moving the value to and from a record field through data exchange.
 */
#include <QtTest>

#include "cmn/core/CmnResources.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/widgets/CmnHighlight.h"
#include "cmn/widgets/CmnPixmapButton.h"
#include "cmn/widgets/CmnPixmapCollection.h"
#include "cmn/widgets/CmnPixmapPopup.h"

class TestWidgetsPixmapButton : public QObject
{
    Q_OBJECT
private slots:
    void collectionFilledOnce();
    void displayNames_data();
    void displayNames();
    void popupOverTheCollection();
    void pathOutsideTheCollection();
    void emptyValueIcon();
    void picturesLoadAtTheirSizes();
    void chooseByKeyboard_data();
    void chooseByKeyboard();
    void noneGivesTheEmptyValue();
    void exchangedWithARecord();
};

namespace {
QString Pixmap(QString const& strFile)
{
    // Joins a file name to the resource folder that holds the collection's pictures.
    return QStringLiteral(":/cmn/pixmaps/") + strFile;
}
}

void TestWidgetsPixmapButton::collectionFilledOnce()
{
    CCmnPixmapCollection* pCollection = CmnPixmaps();
    QCOMPARE(pCollection->m_listNamedItems.size(), 87);
    QVERIFY(pCollection->m_fNoCustomItems);
    // A second call returns the same object without adding items, so the collection is filled only
    // once.
    QCOMPARE(CmnPixmaps(), pCollection);
    QCOMPARE(pCollection->m_listNamedItems.size(), 87);
    QCOMPARE(pCollection->m_defaultValue, QStringLiteral(":/cmn/pixmaps/blue-bullet-9x9.png"));
    QCOMPARE(pCollection->m_listNamedItems.first().first, QStringLiteral(":/cmn/pixmaps/blue-block-16x16.png"));
    QCOMPARE(pCollection->m_listNamedItems.at(54).first, QStringLiteral(":/cmn/pixmaps/blue-uparrow-11x6.png"));
    QCOMPARE(pCollection->m_listNamedItems.last().first, QStringLiteral(":/cmn/pixmaps/thumbsup-14x15.png"));
}

void TestWidgetsPixmapButton::displayNames_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    // Names are checked file by file because they follow no single rule: colour spelling and word
    // order differ between entries.
    QTest::newRow("grey square") << "grey-block-16x16.png" << "Grey Square";
    QTest::newRow("grey bullet") << "grey-bullet-9x9.png" << "Grey Bullet";
    QTest::newRow("gray label") << "grey-label-14x14.png" << "Gray Label";
    QTest::newRow("gray marker") << "grey-marker-13x13.png" << "Gray Marker";
    QTest::newRow("gray arrow") << "grey-uparrow-11x6.png" << "Gray Arrow Up";
    QTest::newRow("green arrow") << "green-leftarrow-6x11.png" << "Green Arrow Left";
    QTest::newRow("red target") << "red-target-14x14.png" << "Red Target";
    QTest::newRow("stop") << "stopsign-16x16.png" << "Stop!";
}

void TestWidgetsPixmapButton::displayNames()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QCOMPARE(CmnPixmaps()->ItemName(QStringLiteral(":/cmn/pixmaps/") + file), name);
}

void TestWidgetsPixmapButton::popupOverTheCollection()
{
    // With None allowed, a new button holds the empty value and shows "None".
    CCmnPixmapButton button(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
    QCOMPARE(button.text(), QStringLiteral("None"));
    QVERIFY(button.m_value.isEmpty());
    button.DoButtonPressed(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
    QCOMPARE(pPopup->m_nColumnCount, 10);   // 5 to a row
    // 87 pictures plus the None cell make 88 cells; at 5 to a row that is 18 rows, the last
    // holding 3.
    QCOMPARE(pPopup->m_mapGrid.size(), 18);
    QVERIFY(!pPopup->m_pCustomSelector);
    auto* pFirst = pPopup->Selector(pPopup->GridWidget(0, 0));
    QVERIFY(pFirst->m_value.isEmpty());
    QCOMPARE(pFirst->m_strName, QStringLiteral("None"));
    QVERIFY(pFirst->m_fSelected);
    QSignalSpy spy(&button, &CCmnPixmapButton::valueChanged);
    QTest::mouseClick(pPopup->GridWidget(1, 2), Qt::LeftButton);
    QCOMPARE(button.m_value, QStringLiteral(":/cmn/pixmaps/red-block-16x16.png"));   // cell 6 is item 5
    QCOMPARE(button.text(), QStringLiteral("Red Square"));
    QCOMPARE(spy.count(), 1);
    // Choosing a cell closes the popup, unchecks the button and emits valueChanged exactly once.
    QVERIFY(!button.isChecked());
}

void TestWidgetsPixmapButton::pathOutsideTheCollection()
{
    // Without the None flag, a new button starts at the collection's default value.
    CCmnPixmapButton button(CmnPixmaps(), ECmnItemButtonFlags(), QString(), nullptr);
    QCOMPARE(button.m_value, CmnPixmaps()->m_defaultValue);
    button.SetValue(QStringLiteral("/pictures/elsewhere.png"));
    QVERIFY(CmnPixmaps()->m_listCustomItems.isEmpty());   // never a custom item here
    QVERIFY(button.text().isEmpty());
    button.DoButtonPressed(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
    // Index 87 is the cell right after the 87 named pictures: an "Other" entry that holds the
    // outside path and is marked as chosen.
    auto* pOther = pPopup->m_vecSelectors.at(87);
    QCOMPARE(pOther->m_strName, QStringLiteral("Other"));
    QCOMPARE(pOther->m_value, QStringLiteral("/pictures/elsewhere.png"));
    QVERIFY(pOther->m_fSelected);
    pPopup->hide();
    button.SetValue(QString());   // no null label: ignored
    QCOMPARE(button.m_value, QStringLiteral("/pictures/elsewhere.png"));
}

void TestWidgetsPixmapButton::emptyValueIcon()
{
    CCmnPixmapButton button(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
    // The icon edge is the style's small icon size plus 4. The empty value draws a button-coloured
    // square with a black edge, and a resource that cannot be loaded draws exactly the same icon.
    int const s = button.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &button) + 4;
    QImage const image = button.ItemIcon(QString()).pixmap(s, s).toImage();
    QCOMPARE(image.size(), QSize(s, s));
    QCOMPARE(image.pixelColor(s / 2, s / 2), button.palette().color(QPalette::Button));
    QCOMPARE(image.pixelColor(0, s / 2), QColor(Qt::black));
    QImage const missing = button.ItemIcon(QStringLiteral(":/no/such.png")).pixmap(s, s).toImage();
    QCOMPARE(missing, image);
}

void TestWidgetsPixmapButton::picturesLoadAtTheirSizes()
{
    // Each file name ends in -WxH.png, and the loaded pixmap must have exactly that width and
    // height.
    CmnInitResources();
    QRegularExpression const reSize(QStringLiteral("-(\\d+)x(\\d+)\\.png$"));
    for (auto const& item : CmnPixmaps()->m_listNamedItems) {
        QPixmap pixmap;
        QVERIFY2(pixmap.load(item.first), qPrintable(item.first));
        QRegularExpressionMatch const match = reSize.match(item.first);
        QVERIFY(match.hasMatch());
        QCOMPARE(pixmap.size(), QSize(match.captured(1).toInt(), match.captured(2).toInt()));
    }
}

void TestWidgetsPixmapButton::chooseByKeyboard_data()
{
    QTest::addColumn<QList<int> >("keys");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    // 88 cells, 5 to a row: "None", then the pictures in their order.
    QTest::newRow("right and down") << QList<int>{Qt::Key_Right, Qt::Key_Down, Qt::Key_Return}
                                    << Pixmap(QStringLiteral("red-block-16x16.png")) << "Red Square";
    QTest::newRow("left wraps to the row above")
        << QList<int>{Qt::Key_Down, Qt::Key_Left, Qt::Key_Space} << Pixmap(QStringLiteral("orange-block-16x16.png"))
        << "Orange Square";
    QTest::newRow("down onto the shorter last row")
        << (QList<int>() << QVector<int>(16, Qt::Key_Down).toList() << Qt::Key_Right << Qt::Key_Right
                         << Qt::Key_Right << Qt::Key_Right << Qt::Key_Down << Qt::Key_Enter)
        << Pixmap(QStringLiteral("thumbsup-14x15.png")) << "Thumbs Up";
}

void TestWidgetsPixmapButton::chooseByKeyboard()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    CCmnPixmapButton button(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
    QSignalSpy spy(&button, &CCmnPixmapButton::valueChanged);
    button.setChecked(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
    QVERIFY(pPopup->isVisible());
    // The popup is made the active window so key clicks reach its focused cell; each key goes to
    // whichever widget has focus at that moment.
    QApplication::setActiveWindow(pPopup);
    QVERIFY(pPopup->GridWidget(0, 0)->hasFocus());   // "None", the value now
    for (int nKey : keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(nKey));
    // Return, Space and Enter each choose the focused cell, close the popup and uncheck the
    // button.
    QVERIFY(!pPopup->isVisible());
    QVERIFY(!button.isChecked());
    QCOMPARE(button.m_value, chosen);
    QCOMPARE(button.text(), text);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toString(), chosen);
}

void TestWidgetsPixmapButton::noneGivesTheEmptyValue()
{
    CCmnPixmapButton button(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
    button.SetFilename(Pixmap(QStringLiteral("smiley-12x12.png")));
    QCOMPARE(button.text(), QStringLiteral("Smiley"));
    QSignalSpy spy(&button, &CCmnPixmapButton::valueChanged);
    button.setChecked(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
    // With a picture chosen, the None cell is not marked; after choosing None, reopening marks it.
    QVERIFY(!pPopup->Selector(pPopup->GridWidget(0, 0))->m_fSelected);
    QTest::mouseClick(pPopup->GridWidget(0, 0), Qt::LeftButton);
    QVERIFY(button.m_value.isEmpty());
    QCOMPARE(button.text(), QStringLiteral("None"));
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.first().first().toString().isEmpty());

    // Opened again, the empty value's cell is the chosen one.
    button.setChecked(true);
    QVERIFY(pPopup->Selector(pPopup->GridWidget(0, 0))->m_fSelected);
    pPopup->hide();
}

void TestWidgetsPixmapButton::exchangedWithARecord()
{
    CCmnHighlight highlight;
    highlight.m_strDecoration = Pixmap(QStringLiteral("green-tick-12x12.png"));
    CCmnPixmapButton button(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
    // A loading exchange copies the record's field into the button, and a saving one copies the
    // button's value back.
    CCmnDataExchange load(false);
    QVERIFY(load.ExchangeItemButtonString(highlight.m_strDecoration, &button, QString()));
    QCOMPARE(button.text(), QStringLiteral("Tick"));

    button.setChecked(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
    QTest::mouseClick(pPopup->m_vecSelectors.at(80), Qt::LeftButton);   // the cell after the tick
    CCmnDataExchange save(true);
    QVERIFY(save.ExchangeItemButtonString(highlight.m_strDecoration, &button, QString()));
    QCOMPARE(highlight.m_strDecoration, Pixmap(QStringLiteral("red-cross-12x12.png")));

    // A record without a picture shows "None" and saves the empty value.
    CCmnHighlight none;
    QVERIFY(load.ExchangeItemButtonString(none.m_strDecoration, &button, QString()));
    QCOMPARE(button.text(), QStringLiteral("None"));
    highlight.m_strDecoration = QStringLiteral("stale");
    QVERIFY(save.ExchangeItemButtonString(highlight.m_strDecoration, &button, QString()));
    QVERIFY(highlight.m_strDecoration.isEmpty());
}

QTEST_MAIN(TestWidgetsPixmapButton)
#include "tst_widgetspixmapbutton.moc"
