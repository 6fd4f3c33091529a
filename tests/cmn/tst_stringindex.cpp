/*
 * Tests a sorted index of three-string entries whose Add and Remove calls are queued and applied
 * in order when the index is flushed, read, compared or shown. Duplicates are dropped, entries
 * differing only in the second string are distinct, and a capital first string sorts before a
 * small one.
 */
#include "cmn/core/CmnStringIndex.h"

#include <QComboBox>
#include <QtTest>

namespace {

CCmnStringIndexElt Elt(char const* pszFirst, char const* pszSecond = "", char const* pszThird = "")
{
    return CCmnStringIndexElt(QString::fromLatin1(pszFirst), QString::fromLatin1(pszSecond),
                              QString::fromLatin1(pszThird));
}

QStringList Firsts(CCmnStringIndex const& index)
{
    QStringList asFirsts;
    for (CCmnStringIndexElt const& elt : index.Entries())
        asFirsts.append(elt.m_strFirst);
    return asFirsts;
}

} // namespace

class TestStringIndex : public QObject
{
    Q_OBJECT
private slots:
    void batchesKeepOrderAndNoDuplicates_data();
    void batchesKeepOrderAndNoDuplicates();
    void changesAppliedInQueueOrder();
    void comparisonAppliesPendingChanges();
    void fillComboBox();
    void sortAndDedup();
};

void TestStringIndex::batchesKeepOrderAndNoDuplicates_data()
{
    QTest::addColumn<int>("existing");
    // 50 entries take a batch of 4 by binary insertion, an empty index sorts.
    QTest::newRow("insertion path") << 50;
    QTest::newRow("sorting path") << 0;
}

void TestStringIndex::batchesKeepOrderAndNoDuplicates()
{
    QFETCH(int, existing);
    CCmnStringIndex index;
    QStringList asExpected;
    for (int i = 0; i < existing; ++i) {
        // Zero padding makes text order match numeric order.
        const QString strKey = QStringLiteral("k%1").arg(i, 2, 10, QLatin1Char('0'));
        index.Add(CCmnStringIndexElt(strKey, QString(), QString()));
        asExpected.append(strKey);
    }
    index.Flush();
    index.Add(Elt("b"));
    index.Add(Elt("a"));
    index.Add(Elt("b"));
    if (existing > 0)
        index.Add(CCmnStringIndexElt(QStringLiteral("k05"), QString(), QString()));
    asExpected << "a" << "b";
    asExpected.sort();
    // Read without a Flush, Entries must already include the queued adds.
    QCOMPARE(Firsts(index), asExpected);
}

void TestStringIndex::changesAppliedInQueueOrder()
{
    CCmnStringIndex index;
    index.Add(Elt("x"));
    index.Remove(Elt("x"));
    // Removing y before it is added does nothing, so the later Add keeps it.
    index.Remove(Elt("y"));
    index.Add(Elt("y"));
    index.Remove(Elt("absent"));
    QCOMPARE(Firsts(index), QStringList("y"));
    // A different second string makes this another entry, so y stays.
    index.Remove(Elt("y", "other"));
    QCOMPARE(Firsts(index), QStringList("y"));
}

void TestStringIndex::comparisonAppliesPendingChanges()
{
    CCmnStringIndex a;
    CCmnStringIndex b;
    a.Add(Elt("1"));
    a.Add(Elt("2"));
    b.Add(Elt("2"));
    b.Flush();
    // a's queued adds are applied before comparing {1, 2} with {2}.
    QVERIFY(a != b);
    b.Add(Elt("1"));
    QVERIFY(a == b);
    b.Add(Elt("1", "x"));
    QVERIFY(a != b);
}

void TestStringIndex::fillComboBox()
{
    CCmnStringIndex index;
    index.Add(Elt("b", "1", "Shown"));
    index.Add(Elt("a", "2", "Shown"));
    index.Add(Elt("B", "", "Capital"));
    index.Add(Elt("a", "1", "First"));
    QComboBox comboBox;
    comboBox.addItem(QStringLiteral("kept"));
    // Existing combo items stay; entries are appended showing their third strings in the order B,
    // a with 1, a with 2, b.
    index.FillComboBox(&comboBox);
    QStringList asTexts;
    for (int i = 0; i < comboBox.count(); ++i)
        asTexts.append(comboBox.itemText(i));
    QCOMPARE(asTexts, QStringList({ "kept", "Capital", "First", "Shown", "Shown" }));
    // Item 1 comes from the B entry, whose empty second string leaves it without item data.
    QVERIFY(!comboBox.itemData(1).isValid());
}

void TestStringIndex::sortAndDedup()
{
    QVector<int> vec = { 5, 1, 5, 3, 1, 1 };
    CmnSortAndDedup(&vec);
    QCOMPARE(vec, QVector<int>({ 1, 3, 5 }));
    QVector<int> empty;
    CmnSortAndDedup(&empty);
    QVERIFY(empty.isEmpty());
}

// QTEST_MAIN builds the QApplication a QComboBox needs.
QTEST_MAIN(TestStringIndex)
#include "tst_stringindex.moc"
