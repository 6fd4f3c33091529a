/*
 * Checks CCmnBitSet: set membership, the next set and next clear bit searches, how the word
 * storage grows, and equality. It also checks the stream form that ToByteArray and the QDataStream
 * operators write and that FromByteArray and the operators read back, including refusal of damaged
 * streams. SetOf builds a set from a list. StoredWords reads the word count back out of the stream
 * header. Stream builds a header and words by hand, so tests can feed forms the class would never
 * write.
 */
#include "cmn/core/CmnBitSet.h"

#include <QtTest>

namespace {

// Duplicates in the list do no harm, because setting a bit that is already set changes nothing.
// membersAndSearch passes 3 twice and still expects four members.
CCmnBitSet SetOf(QVector<int> const& vecMembers)
{
    CCmnBitSet bitSet;
    for (int n : vecMembers)
        bitSet.Set(n, true);
    return bitSet;
}

// The word count as the stream form records it.
qint32 StoredWords(CCmnBitSet const& bitSet)
{
    // The header is read field by field in the order Stream writes it: a one-byte tag, a reserved
    // byte, the 64-bit member count and then the 32-bit word count, which is the value returned.
    QDataStream stream(bitSet.ToByteArray());
    qint8 nTag = 0;
    qint8 nReserved = 0;
    qint64 nCount = 0;
    qint32 nWords = 0;
    stream >> nTag >> nReserved >> nCount >> nWords;
    return nWords;
}

// Writes the same header with tag 4, followed by the words. A non-negative nWordCount declares a
// word count that differs from the words actually written, which is how the truncated and
// huge-count streams are made.
QByteArray Stream(qint64 nCount, QVector<qint32> const& vecWords, qint32 nWordCount = -1)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint8(4) << qint8(0) << nCount << (nWordCount < 0 ? qint32(vecWords.size()) : nWordCount);
    for (qint32 n : vecWords)
        stream << n;
    return bytes;
}

} // namespace

class TestBitSet : public QObject
{
    Q_OBJECT
private slots:
    void membersAndSearch();
    void growth_data();
    void growth();
    void removeBeyondStorage();
    void emptySetSearches();
    void roundTrip();
    void emptyStreamForm();
    void corruptStreams_data();
    void corruptStreams();
    void equality();
};

void TestBitSet::membersAndSearch()
{
    // Bits 31 and 32 sit on either side of a 32-bit word boundary, and 70 lies in a third word, so
    // the searches must cross words.
    CCmnBitSet bitSet = SetOf({ 70, 3, 31, 32, 3 });
    QCOMPARE(bitSet.ToList(), QVector<int>({ 3, 31, 32, 70 }));
    QCOMPARE(bitSet.Count(), 4);
    QCOMPARE(bitSet.NextSetBit(0), 3);
    QCOMPARE(bitSet.NextSetBit(4), 31);
    QCOMPARE(bitSet.NextSetBit(33), 70);
    QCOMPARE(bitSet.NextSetBit(71), -1);
    // Bits 31 and 32 are both set, so the first clear bit at or after 31 is 33.
    QCOMPARE(bitSet.NextClearBit(31), 33);
    QCOMPARE(bitSet.NextClearBit(3), 4);
    // The test expects a negative start to find nothing rather than to scan from zero.
    QCOMPARE(bitSet.NextSetBit(-1), -1);
    // Clearing the same bit twice checks that clearing an absent member leaves the count right.
    bitSet.Set(31, false);
    bitSet.Set(31, false);
    QCOMPARE(bitSet.ToList(), QVector<int>({ 3, 32, 70 }));
    QCOMPARE(bitSet.Count(), 3);

    CCmnBitSet full;
    for (int n = 0; n < 64; ++n)
        full.Set(n, true);
    // The first two words are full, so the search moves on into the third word and reports 64.
    QCOMPARE(full.NextClearBit(0), 64);
    // 16383 is the last bit of the first 512 words (512 × 32 − 1), so setting it stays inside the
    // storage the first member made.
    full.Set(16383, true);
    QCOMPARE(full.NextSetBit(64), 16383);
}

void TestBitSet::growth_data()
{
    QTest::addColumn<QVector<int>>("added");
    QTest::addColumn<int>("words");
    // Bit 16384 falls in word 512, one past the first 512 words, and the expected storage is then
    // 1536 words. Bit 100000 falls in word 3125 and is expected to give 3128 words.
    QTest::newRow("first member gives 512 words") << QVector<int>({ 0 }) << 512;
    QTest::newRow("beyond 512 words grows by 512 plus 512") << QVector<int>({ 0, 16384 }) << 1536;
    QTest::newRow("far member rounded up to even") << QVector<int>({ 100000 }) << 3128;
}

void TestBitSet::growth()
{
    QFETCH(QVector<int>, added);
    QTEST(StoredWords(SetOf(added)), "words");
}

void TestBitSet::removeBeyondStorage()
{
    CCmnBitSet bitSet = SetOf({ 5 });
    // Clearing a bit past the storage still grows it, to the same 1536 words that setting bit
    // 16384 gives, while the members stay as they were.
    bitSet.Set(20000, false);
    QCOMPARE(StoredWords(bitSet), 1536);
    QCOMPARE(bitSet.Count(), 1);
    QCOMPARE(bitSet.ToList(), QVector<int>({ 5 }));
}

void TestBitSet::emptySetSearches()
{
    const CCmnBitSet empty;
    // A set with no storage has no clear bit to report, so even the search for a clear bit gives
    // -1.
    QCOMPARE(empty.NextClearBit(0), -1);
    QCOMPARE(empty.NextSetBit(0), -1);
    const CCmnBitSet small = SetOf({ 1 });
    // With 512 words the storage ends at bit 16383, so a search starting at 16384 finds nothing,
    // and one starting at 16383 returns 16383 itself.
    QCOMPARE(small.NextClearBit(512 * 32), -1);
    QCOMPARE(small.NextClearBit(512 * 32 - 1), 512 * 32 - 1);
}

void TestBitSet::roundTrip()
{
    CCmnBitSet bitSet = SetOf({ 2, 40, 99 });
    // Highest stays at 99 on this set after the bit is cleared, but the copy read back reports 40.
    // The two still compare equal, so Highest takes no part in equality.
    bitSet.Set(99, false);
    QCOMPARE(bitSet.Highest(), 99);

    CCmnBitSet copy;
    QVERIFY(copy.FromByteArray(bitSet.ToByteArray()));
    QCOMPARE(copy.ToList(), QVector<int>({ 2, 40 }));
    QCOMPARE(copy.Highest(), 40);
    QVERIFY(copy == bitSet);

    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Two sets written back to back must each read back with the stream left Ok, so each read
        // has to take exactly its own bytes.
        out << bitSet << bitSet;
    }
    QDataStream in(bytes);
    CCmnBitSet first;
    CCmnBitSet second;
    in >> first >> second;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(first == bitSet && second == bitSet);
}

void TestBitSet::emptyStreamForm()
{
    // The 14 bytes are tag 4, the reserved byte, a 64-bit count of zero and a 32-bit word count of
    // zero, with no words after them.
    QCOMPARE(CCmnBitSet().ToByteArray(), QByteArray("\x04\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00", 14));
    CCmnBitSet bitSet = SetOf({ 7 });
    // Reading the empty form replaces the member set earlier and brings Highest back to -1.
    QVERIFY(bitSet.FromByteArray(CCmnBitSet().ToByteArray()));
    QCOMPARE(bitSet.Count(), 0);
    QCOMPARE(bitSet.Highest(), -1);
}

void TestBitSet::corruptStreams_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The count of 1 matches the single set bit, so only the odd number of words (three) is wrong.
    QTest::newRow("odd word count") << Stream(1, { 1, 0, 0 });
    QTest::newRow("too few words for the count") << Stream(40, {});
    // Word value 1 has one bit set, while the header claims two members.
    QTest::newRow("bits do not add up") << Stream(2, { 1, 0 });
    // Puts tag 5 and a reserved byte in place of the first two bytes, and keeps the rest of a
    // valid empty stream.
    QTest::newRow("wrong tag") << QByteArray("\x05\x00", 2) + Stream(0, {}).mid(2);
    QTest::newRow("count above the limit") << Stream(100000001, {});
    QTest::newRow("truncated words") << Stream(1, { 1 }, 2);
    // Declares two billion words but supplies none, and the read must fail.
    QTest::newRow("huge word count with no words") << Stream(0, {}, 2000000000);
}

void TestBitSet::corruptStreams()
{
    QFETCH(QByteArray, bytes);
    CCmnBitSet bitSet;
    // Both readers must refuse: FromByteArray returns false, and the stream operator leaves the
    // stream in a status other than Ok.
    QVERIFY(!bitSet.FromByteArray(bytes));
    QDataStream stream(bytes);
    stream >> bitSet;
    QVERIFY(stream.status() != QDataStream::Ok);
}

void TestBitSet::equality()
{
    CCmnBitSet emptied = SetOf({ 3 });
    emptied.Set(3, false);
    // A set whose only member was cleared is expected to differ from a default-built set, so
    // equality does not go by members alone.
    QVERIFY(emptied != CCmnBitSet());
    QVERIFY(SetOf({ 1, 2 }) == SetOf({ 2, 1 }));
    QVERIFY(SetOf({ 1 }) != SetOf({ 1, 2 }));
    QVERIFY(SetOf({ 1 }) != SetOf({ 1, 20000 }));
}

QTEST_APPLESS_MAIN(TestBitSet)
#include "tst_bitset.moc"
