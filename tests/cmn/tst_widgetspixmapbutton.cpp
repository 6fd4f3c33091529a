#include <QtTest>

#include "cmn/core/CmnResources.h"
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
};

void TestWidgetsPixmapButton::collectionFilledOnce()
{
    CCmnPixmapCollection* pCollection = CmnPixmaps();
    QCOMPARE(pCollection->m_listNamedItems.size(), 87);
    QVERIFY(pCollection->m_fNoCustomItems);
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
    CCmnPixmapButton button(CmnPixmaps(), CmnItemButton_AllowNone, QString(), nullptr);
    QCOMPARE(button.text(), QStringLiteral("None"));
    QVERIFY(button.m_value.isEmpty());
    button.DoButtonPressed(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
    QCOMPARE(pPopup->m_nColumnCount, 10);   // 5 to a row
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
    QVERIFY(!button.isChecked());
}

void TestWidgetsPixmapButton::pathOutsideTheCollection()
{
    CCmnPixmapButton button(CmnPixmaps(), ECmnItemButtonFlags(), QString(), nullptr);
    QCOMPARE(button.m_value, CmnPixmaps()->m_defaultValue);
    button.SetValue(QStringLiteral("/pictures/elsewhere.png"));
    QVERIFY(CmnPixmaps()->m_listCustomItems.isEmpty());   // never a custom item here
    QVERIFY(button.text().isEmpty());
    button.DoButtonPressed(true);
    CCmnPixmapPopup* pPopup = button.findChild<CCmnPixmapPopup*>();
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

QTEST_MAIN(TestWidgetsPixmapButton)
#include "tst_widgetspixmapbutton.moc"
