#include "cmn/dialogs/CmnDataExchange.h"

#include <QtTest>

class TestDataExchange : public QObject
{
    Q_OBJECT

private slots:
    void comboIndexByItemData_data();
    void comboIndexByItemData();
    void comboIndexPlain();
};

void TestDataExchange::comboIndexByItemData_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("loadedIndex");

    QTest::newRow("value found") << 30 << 2;
    QTest::newRow("value missing takes the first item") << 99 << 0;
}

void TestDataExchange::comboIndexByItemData()
{
    QFETCH(int, value);
    QFETCH(int, loadedIndex);

    QComboBox box;
    box.addItem(QStringLiteral("ten"), 10);
    box.addItem(QStringLiteral("twenty"), 20);
    box.addItem(QStringLiteral("thirty"), 30);
    box.setCurrentIndex(1);
    CCmnDataExchange load(false);
    QVERIFY(load.ExchangeComboBoxIndex(value, &box, ECmnDataExchangeFlag::ByItemData, QString()));
    QCOMPARE(box.currentIndex(), loadedIndex);

    int nSaved = -1;
    CCmnDataExchange save(true);
    QVERIFY(save.ExchangeComboBoxIndex(nSaved, &box, ECmnDataExchangeFlag::ByItemData, QString()));
    QCOMPARE(nSaved, box.currentData().toInt());

    QComboBox empty;
    QVERIFY(load.ExchangeComboBoxIndex(value, &empty, ECmnDataExchangeFlag::ByItemData, QString()));
    QCOMPARE(empty.currentIndex(), -1);
    QVERIFY(save.ExchangeComboBoxIndex(nSaved, &empty, ECmnDataExchangeFlag::ByItemData, QString()));
    QCOMPARE(nSaved, 0);
}

void TestDataExchange::comboIndexPlain()
{
    QComboBox box;
    box.addItems({ QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") });
    qint64 nValue = 2;
    CCmnDataExchange(false).ExchangeComboBoxIndex(nValue, &box, {}, QString());
    QCOMPARE(box.currentIndex(), 2);
    box.setCurrentIndex(1);
    CCmnDataExchange(true).ExchangeComboBoxIndex(nValue, &box, {}, QString());
    QCOMPARE(nValue, qint64(1));
}

QTEST_MAIN(TestDataExchange)
#include "tst_dataexchange.moc"
