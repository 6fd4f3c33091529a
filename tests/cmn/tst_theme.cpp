/*
 * Tests CCmnTheme and CCmnThemeOld, themes of named elements stored as a byte stream. Two element
 * kinds are defined here: a colour element that writes its name and colour, and a width element
 * that writes only its width. A CCmnTheme that reads a stream keeps each entry's bytes in
 * m_storedElts until Element, ElementForUpdate or Realize is called with a prototype theme that
 * has an element of that name. Only then does an element appear in m_elts. Entries never realised
 * are written out again byte for byte. CCmnThemeOld holds a list and reads a whole stream against
 * a prototype at once.
 */
#include <QtTest>

#include <QColor>

#include "cmn/support/TestBytes.h"
#include "cmn/widgets/CmnTheme.h"
#include "cmn/widgets/CmnThemeOld.h"

namespace {
// An element kind that keeps its name in its data, then a colour.
class CColourElt : public CCmnThemeElt
{
public:
    // Writes the name before the colour, so reading can detect bytes that belong to another
    // element. Read fails on any stream error.
    CColourElt(QString const& strName, QColor const& color) : CCmnThemeElt(strName), m_color(color) {}
    void Write(QDataStream& stream) const override { stream << m_strName << m_color; }
    bool Read(QDataStream& stream) override
    {
        stream >> m_strName >> m_color;
        return stream.status() == QDataStream::Ok;
    }
    bool IsEqual(CCmnThemeElt const* pOther) const override
    {
        // A different kind, or a null pointer, makes the cast fail, so the elements compare
        // unequal.
        CColourElt const* p = dynamic_cast<CColourElt const*>(pOther);
        return p && p->m_strName == m_strName && p->m_color == m_color;
    }
    CCmnThemeElt* Clone() const override { return new CColourElt(*this); }
    QColor m_color;
};

// An element kind whose data is a width only; a negative width is unreadable.
class CWidthElt : public CCmnThemeElt
{
public:
    // The width is written as a qint32 alone, with no name. A negative width read back makes Read
    // return false, so bytes can be made deliberately unreadable.
    CWidthElt(QString const& strName, int nWidth) : CCmnThemeElt(strName), m_nWidth(nWidth) {}
    void Write(QDataStream& stream) const override { stream << m_nWidth; }
    bool Read(QDataStream& stream) override
    {
        stream >> m_nWidth;
        return stream.status() == QDataStream::Ok && m_nWidth >= 0;
    }
    bool IsEqual(CCmnThemeElt const* pOther) const override
    {
        CWidthElt const* p = dynamic_cast<CWidthElt const*>(pOther);
        return p && p->m_nWidth == m_nWidth;
    }
    CCmnThemeElt* Clone() const override { return new CWidthElt(*this); }
    qint32 m_nWidth;
};

// Returns -1000 for a null pointer or an element of another kind, a value no test uses as a real
// width.
int Width(CCmnThemeElt const* pElt)
{
    CWidthElt const* p = dynamic_cast<CWidthElt const*>(pElt);
    return p ? p->m_nWidth : -1000;
}

// Returns an invalid QColor for a null pointer or a non-colour element.
QColor Colour(CCmnThemeElt const* pElt)
{
    CColourElt const* p = dynamic_cast<CColourElt const*>(pElt);
    return p ? p->m_color : QColor();
}

// Elements from a short description: "heading=red,border=3" makes a colour
// element for a colour name and a width element for a number.
template <typename TTheme>
void AddElts(TTheme* pTheme, QString const& strElts)
{
    // Empty parts are skipped, so "" adds nothing. A repeated name is passed to Add each time.
    for (QString const& strElt : strElts.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QString const strName = strElt.section(QLatin1Char('='), 0, 0);
        // section(…, 1) returns everything after the first "=".
        QString const strValue = strElt.section(QLatin1Char('='), 1);
        bool fNumber = false;
        int const nWidth = strValue.toInt(&fNumber);
        if (fNumber)
            pTheme->Add(new CWidthElt(strName, nWidth));
        else
            pTheme->Add(new CColourElt(strName, QColor(strValue)));
    }
}

CCmnTheme Theme(QString const& strElts)
{
    CCmnTheme theme;
    AddElts(&theme, strElts);
    return theme;
}

CCmnThemeOld OldTheme(QString const& strElts)
{
    CCmnThemeOld theme;
    AddElts(&theme, strElts);
    return theme;
}

// The theme stream of the given entries, written entry by entry.
QByteArray Stream(QList<QPair<QString, QByteArray> > const& listEntries)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    CmnThemeStream::WriteHeader(stream);
    for (auto const& entry : listEntries)
        CmnThemeStream::WriteEntry(stream, entry.first, entry.second);
    CmnThemeStream::WriteEnd(stream);
    return bytes;
}

QByteArray WidthBytes(int nWidth)
{
    // The name is left empty because a width element never writes it.
    return CWidthElt(QString(), nWidth).ToByteArray();
}
}

class TestTheme : public QObject
{
    Q_OBJECT
private slots:
    void emptyThemeWritesThreeBytes();
    void writeReadCompareCopy();
    void entryBytesIgnoreTheOuterStream();
    void unknownElementsCarriedThrough();
    void lookups();
    void realizing_data();
    void realizing();
    void readRefused_data();
    void readRefused();
    void laterEntryWins();
    void equality_data();
    void equality();
    void addReplacesWaitingBytes();
    void oldEquality_data();
    void oldEquality();
    void oldRead();
    void oldReadRefused_data();
    void oldReadRefused();
    void oldCopiesAndNames();
};

// An empty theme gives three bytes. ToByteArray and the stream operator agree on them. The "other
// tag" and "other version" rows in readRefused show that a changed first or second byte is
// refused.
void TestTheme::emptyThemeWritesThreeBytes()
{
    QCOMPARE(CCmnTheme().ToByteArray(), TestBytes({34, 0, 0}));
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << CCmnTheme();
    }
    QCOMPARE(bytes, TestBytes({34, 0, 0}));
}

void TestTheme::writeReadCompareCopy()
{
    CCmnTheme const prototype = Theme(QStringLiteral("heading=black,border=1"));
    CCmnTheme written = Theme(QStringLiteral("heading=red,border=3"));
    CCmnTheme read;
    // Reading realises nothing: every entry waits as bytes until asked for.
    QVERIFY(read.FromByteArray(written.ToByteArray()));
    QVERIFY(read.m_elts.isEmpty());
    QCOMPARE(Width(read.Element(QStringLiteral("border"), &prototype)), 3);
    QCOMPARE(Colour(read.Element(QStringLiteral("heading"), &prototype)), QColor(Qt::red));
    // A theme holding only bytes compares equal to the built theme it came from, in both
    // directions.
    QVERIFY(read.IsEqual(written));
    QVERIFY(written.IsEqual(read));

    CCmnTheme copy(read);
    QVERIFY(copy.IsEqual(read));
    // ElementForUpdate on the copy must give it its own element, leaving the original's value at
    // 3.
    static_cast<CWidthElt*>(copy.ElementForUpdate(QStringLiteral("border"), &prototype))->m_nWidth = 9;
    QCOMPARE(Width(read.Element(QStringLiteral("border"), &prototype)), 3);
    QVERIFY(!copy.IsEqual(read));

    CCmnTheme assigned;
    assigned = copy;
    CCmnTheme const& same = assigned;
    // Self-assignment through a const reference must keep the content.
    assigned = same;
    QCOMPARE(Width(assigned.Element(QStringLiteral("border"), &prototype)), 9);
    QVERIFY(assigned.IsEqual(copy));
    // Assignment copies elements instead of sharing the same objects.
    QVERIFY(assigned.m_elts.value(QStringLiteral("border")) != copy.m_elts.value(QStringLiteral("border")));
}

// Each entry's bytes come from the element's own ToByteArray. Only names and lengths follow the
// outer stream's byte order and version.
void TestTheme::entryBytesIgnoreTheOuterStream()
{
    CCmnTheme const written = Theme(QStringLiteral("heading=blue,border=258"));
    QByteArray bytes;
    {
        QDataStream stream(&bytes, QIODevice::WriteOnly);
        stream.setByteOrder(QDataStream::LittleEndian);
        stream.setVersion(QDataStream::Qt_4_8);
        stream << written;
    }
    QVERIFY(bytes != written.ToByteArray());   // names and lengths follow the outer stream
    CCmnTheme read;
    QDataStream stream(bytes);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.setVersion(QDataStream::Qt_4_8);
    stream >> read;
    QCOMPARE(stream.status(), QDataStream::Ok);
    // 258 is 1×256+2, stored big-endian as 0,0,1,2 even though the outer stream was little-endian.
    QCOMPARE(read.m_storedElts.value(QStringLiteral("border")), TestBytes({0, 0, 1, 2}));
    QCOMPARE(read.ToByteArray(), written.ToByteArray());
}

// Entries the reader cannot realise, or never asks for, must survive a read and write unchanged.
// Changing one entry must not alter the others.
void TestTheme::unknownElementsCarriedThrough()
{
    // Written by a program that knows three kinds of elements.
    QByteArray const original = Theme(QStringLiteral("heading=red,border=3,footer=green")).ToByteArray();

    // Read by one that knows none, and by one that knows only the border.
    CCmnTheme blind;
    QVERIFY(blind.FromByteArray(original));
    QCOMPARE(blind.ToByteArray(), original);

    CCmnTheme const partial = Theme(QStringLiteral("border=1"));
    CCmnTheme read;
    QVERIFY(read.FromByteArray(original));
    QCOMPARE(Width(read.Element(QStringLiteral("border"), &partial)), 3);
    // "footer" is not in the partial prototype, so it cannot be realised and stays waiting as
    // bytes.
    QVERIFY(!read.Element(QStringLiteral("footer"), &partial));
    QCOMPARE(read.ToByteArray(), original);
    static_cast<CWidthElt*>(read.ElementForUpdate(QStringLiteral("border"), &partial))->m_nWidth = 5;
    QByteArray const changed = read.ToByteArray();

    // The program that knows all three finds its elements as they were.
    CCmnTheme const full = Theme(QStringLiteral("heading=black,border=1,footer=black"));
    CCmnTheme again;
    QVERIFY(again.FromByteArray(changed));
    QCOMPARE(Colour(again.Element(QStringLiteral("heading"), &full)), QColor(Qt::red));
    QCOMPARE(Colour(again.Element(QStringLiteral("footer"), &full)), QColor(QStringLiteral("green")));
    QCOMPARE(Width(again.Element(QStringLiteral("border"), &full)), 5);

    // The entries nobody changed went through byte for byte.
    CCmnTheme before;
    CCmnTheme after;
    QVERIFY(before.FromByteArray(original));
    QVERIFY(after.FromByteArray(changed));
    for (QString const& strName : {QStringLiteral("heading"), QStringLiteral("footer")})
        QCOMPARE(after.m_storedElts.value(strName), before.m_storedElts.value(strName));
    QVERIFY(after.m_storedElts.value(QStringLiteral("border")) != before.m_storedElts.value(QStringLiteral("border")));
}

// Without an own element, Element returns the prototype's own element and stores nothing.
// ElementForUpdate instead creates an element owned by the theme.
void TestTheme::lookups()
{
    CCmnTheme const prototype = Theme(QStringLiteral("border=1"));
    CCmnTheme theme;
    QVERIFY(!theme.Element(QStringLiteral("margin"), &prototype));
    QVERIFY(!theme.ElementForUpdate(QStringLiteral("margin"), &prototype));
    // With no prototype, nothing can be returned.
    QVERIFY(!theme.Element(QStringLiteral("border"), nullptr));

    CCmnThemeElt const* pShared = theme.Element(QStringLiteral("border"), &prototype);
    QCOMPARE(pShared, prototype.m_elts.value(QStringLiteral("border")).data());
    // Looking up through the prototype does not add the element to the stream, which stays at
    // three bytes.
    QCOMPARE(theme.ToByteArray(), TestBytes({34, 0, 0}));

    CCmnThemeElt* pOwn = theme.ElementForUpdate(QStringLiteral("border"), &prototype);
    QVERIFY(pOwn && pOwn != pShared);
    static_cast<CWidthElt*>(pOwn)->m_nWidth = 4;
    QCOMPARE(Width(pShared), 1);
    // Once an own element exists, Element returns it instead of the prototype's.
    QCOMPARE(theme.Element(QStringLiteral("border"), &prototype), pOwn);
    QCOMPARE(theme.ToByteArray(), Stream({{QStringLiteral("border"), WidthBytes(4)}}));
}

// Each row stores one entry and then realises it against a prototype with "heading" (colour) and
// "border" (width). The columns say whether an element results and whether the bytes stay waiting.
void TestTheme::realizing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("realized");
    QTest::addColumn<bool>("bytesKept");
    QTest::newRow("readable") << "border" << WidthBytes(6) << true << false;
    // A negative width fails Read, and the bytes are discarded, not kept for later.
    QTest::newRow("unreadable bytes are dropped") << "border" << WidthBytes(-6) << false << false;
    QTest::newRow("too few bytes") << "border" << QByteArray("\0\0", 2) << false << false;
    // The bytes carry the name "footer", so they do not realise as "heading".
    QTest::newRow("bytes naming another element") << "heading"
                                                  << CColourElt(QStringLiteral("footer"), Qt::red).ToByteArray()
                                                  << false << false;
    // "margin" has no prototype element, so nothing is realised and the bytes stay stored.
    QTest::newRow("a kind the prototype lacks waits") << "margin" << WidthBytes(6) << false << true;
}

void TestTheme::realizing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, realized);
    QFETCH(bool, bytesKept);
    CCmnTheme const prototype = Theme(QStringLiteral("heading=black,border=1"));
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(Stream({{name, bytes}})));
    // Realize on a name with no stored entry returns false.
    QVERIFY(!theme.Realize(QStringLiteral("nothing stored"), &prototype));
    QCOMPARE(theme.Realize(name, &prototype), realized);
    QCOMPARE(theme.m_elts.contains(name), realized);
    QCOMPARE(theme.m_storedElts.contains(name), bytesKept);
    if (!realized)
        QCOMPARE(theme.Element(name, &prototype), prototype.m_elts.value(name).data());
}

void TestTheme::readRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("status");
    // A different first byte or second byte is refused before anything is read, with
    // ReadCorruptData.
    QTest::newRow("other tag") << TestBytes({33, 0, 0}) << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("other version") << TestBytes({34, 1, 0}) << false << int(QDataStream::ReadCorruptData);
    QTest::newRow("nothing") << QByteArray() << false << int(QDataStream::ReadPastEnd);
    QByteArray cut = Stream({{QStringLiteral("heading"), WidthBytes(1)}, {QStringLiteral("border"), WidthBytes(2)}});
    // Cutting the last three bytes breaks off the end of the stream after the "heading" entry.
    cut.chop(3);
    QTest::newRow("ends early") << cut << true << int(QDataStream::ReadPastEnd);
    QTest::newRow("no end mark") << Stream({{QStringLiteral("heading"), WidthBytes(1)}}).chopped(1) << true
                                 << int(QDataStream::ReadPastEnd);
}

// The theme starts with its own "margin" element. A refused header leaves it in place. Once
// entries have been read, it is gone and the entries read so far remain.
void TestTheme::readRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, changed);
    QFETCH(int, status);
    CCmnTheme theme = Theme(QStringLiteral("margin=2"));
    QDataStream stream(bytes);
    stream >> theme;
    QCOMPARE(int(stream.status()), status);
    QCOMPARE(theme.m_elts.contains(QStringLiteral("margin")), !changed);
    if (changed) {
        // What was read before the end stays.
        QCOMPARE(theme.m_storedElts.value(QStringLiteral("heading")), WidthBytes(1));
    }
}

// Two entries with the same name leave one: the later bytes replace the earlier.
void TestTheme::laterEntryWins()
{
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(
        Stream({{QStringLiteral("border"), WidthBytes(1)}, {QStringLiteral("border"), WidthBytes(2)}})));
    QCOMPARE(theme.m_storedElts.size(), 1);
    QCOMPARE(theme.m_storedElts.value(QStringLiteral("border")), WidthBytes(2));
}

// Equality must hold between a theme that only has stored bytes and one holding built elements,
// regardless of element order. Extra or differing entries, waiting or realised, make themes
// unequal.
void TestTheme::equality_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("leftRead");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("rightRead");
    QTest::addColumn<bool>("equal");
    QTest::newRow("both read, nothing realized") << "heading=red,border=3" << true << "heading=red,border=3" << true
                                                 << true;
    QTest::newRow("read against held") << "heading=red,border=3" << true << "border=3,heading=red" << false << true;
    QTest::newRow("held against read") << "heading=red" << false << "heading=red" << true << true;
    QTest::newRow("values differ") << "border=3" << true << "border=4" << false << false;
    QTest::newRow("waiting bytes differ") << "footer=red" << true << "footer=blue" << true << false;
    QTest::newRow("one element more") << "border=3" << false << "border=3,heading=red" << false << false;
    QTest::newRow("one waiting entry more") << "border=3,footer=red" << true << "border=3" << false << false;
    QTest::newRow("both empty") << "" << true << "" << false << true;
}

void TestTheme::equality()
{
    QFETCH(QString, left);
    QFETCH(bool, leftRead);
    QFETCH(QString, right);
    QFETCH(bool, rightRead);
    QFETCH(bool, equal);
    // A read theme is a round trip through bytes, so every entry is still waiting unrealised.
    auto make = [](QString const& strElts, bool fRead) {
        CCmnTheme theme = Theme(strElts);
        if (fRead) {
            CCmnTheme read;
            read.FromByteArray(theme.ToByteArray());
            return read;
        }
        return theme;
    };
    CCmnTheme leftTheme = make(left, leftRead);
    CCmnTheme rightTheme = make(right, rightRead);
    QCOMPARE(leftTheme.IsEqual(rightTheme), equal);
    // Comparing in both directions checks that IsEqual is symmetric.
    QCOMPARE(rightTheme.IsEqual(leftTheme), equal);
}

// Adding an element replaces the waiting bytes of the same name, so the new width 8 is written.
// Other waiting entries stay.
void TestTheme::addReplacesWaitingBytes()
{
    CCmnTheme theme;
    QVERIFY(theme.FromByteArray(Theme(QStringLiteral("border=3,footer=red")).ToByteArray()));
    theme.Add(new CWidthElt(QStringLiteral("border"), 8));
    CCmnTheme const prototype = Theme(QStringLiteral("border=1"));
    CCmnTheme read;
    QVERIFY(read.FromByteArray(theme.ToByteArray()));
    QCOMPARE(Width(read.Element(QStringLiteral("border"), &prototype)), 8);
    QVERIFY(read.m_storedElts.contains(QStringLiteral("footer")));
}

// The old theme's equality ignores element order but requires the same names, values and count.
void TestTheme::oldEquality_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same order") << "heading=red,border=3" << "heading=red,border=3" << true;
    QTest::newRow("other order") << "heading=red,border=3,margin=1" << "margin=1,border=3,heading=red" << true;
    QTest::newRow("both empty") << "" << "" << true;
    QTest::newRow("other lengths") << "heading=red" << "heading=red,border=3" << false;
    QTest::newRow("a name missing") << "heading=red,border=3" << "heading=red,margin=3" << false;
    QTest::newRow("a value differs") << "heading=red,border=3" << "border=3,heading=blue" << false;
}

void TestTheme::oldEquality()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, equal);
    QCOMPARE(OldTheme(left).IsEqual(OldTheme(right)), equal);
    QCOMPARE(OldTheme(right).IsEqual(OldTheme(left)), equal);
}

// The list takes the prototype's order and names. A value comes from the stream when present and
// from the prototype otherwise. A name absent from the prototype is dropped, and earlier elements
// are replaced.
void TestTheme::oldRead()
{
    CCmnThemeOld const prototype = OldTheme(QStringLiteral("heading=black,border=1,margin=2"));
    QByteArray const bytes = Theme(QStringLiteral("footer=blue,border=7,heading=red")).ToByteArray();
    CCmnThemeOld theme = OldTheme(QStringLiteral("stale=5"));
    QDataStream stream(bytes);
    QVERIFY(theme.Read(stream, prototype));
    QCOMPARE(theme.m_lstElts.size(), 3);
    QCOMPARE(theme.m_lstElts.at(0)->m_strName, QStringLiteral("heading"));
    QCOMPARE(Colour(theme.m_lstElts.at(0)), QColor(Qt::red));
    QCOMPARE(Width(theme.m_lstElts.at(1)), 7);
    // "margin" is not in the stream, so it takes the prototype's width 2.
    QCOMPARE(Width(theme.m_lstElts.at(2)), 2);   // not in the stream: the prototype's value
    QVERIFY(!theme.Find(QStringLiteral("footer")));
    // Reading must not change the prototype.
    QCOMPARE(Width(prototype.Find(QStringLiteral("border"))), 1);

    // Read into itself as its own prototype.
    QDataStream again(Theme(QStringLiteral("margin=4")).ToByteArray());
    // With the theme as its own prototype, "margin" takes the new 4 and "border" keeps its 7.
    QVERIFY(theme.Read(again, theme));
    QCOMPARE(Width(theme.Find(QStringLiteral("margin"))), 4);
    QCOMPARE(Width(theme.Find(QStringLiteral("border"))), 7);
}

void TestTheme::oldReadRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("listReplaced");
    // A wrong tag or version is refused before the list is touched. A bad or truncated entry is
    // found only after the list has been replaced, so the old element is gone even though Read
    // fails.
    QTest::newRow("other tag") << TestBytes({35, 0, 0}) << false;
    QTest::newRow("other version") << TestBytes({34, 2, 0}) << false;
    QTest::newRow("an element that cannot read its bytes")
        << Stream({{QStringLiteral("border"), WidthBytes(-1)}}) << true;
    QTest::newRow("ends early") << Stream({{QStringLiteral("border"), WidthBytes(5)}}).chopped(2) << true;
}

void TestTheme::oldReadRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, listReplaced);
    CCmnThemeOld const prototype = OldTheme(QStringLiteral("border=1"));
    CCmnThemeOld theme = OldTheme(QStringLiteral("stale=5"));
    QDataStream stream(bytes);
    QVERIFY(!theme.Read(stream, prototype));
    QCOMPARE(theme.Find(QStringLiteral("stale")) == nullptr, listReplaced);
}

// Copies are deep and self-assignment keeps content. Remove and Rename act on the first element
// with the name and do nothing for an unknown name.
void TestTheme::oldCopiesAndNames()
{
    CCmnThemeOld theme = OldTheme(QStringLiteral("heading=red,border=3,border=4"));
    CCmnThemeOld copy(theme);
    static_cast<CWidthElt*>(copy.Find(QStringLiteral("border")))->m_nWidth = 9;
    QCOMPARE(Width(theme.Find(QStringLiteral("border"))), 3);
    QVERIFY(!copy.IsEqual(theme));
    copy = theme;
    CCmnThemeOld const& same = copy;
    copy = same;
    QVERIFY(copy.IsEqual(theme));
    QVERIFY(copy.m_lstElts.first() != theme.m_lstElts.first());

    // Of the two "border" elements, only the first (width 3) is removed, so Find now reaches the
    // 4.
    theme.Remove(QStringLiteral("border"));   // the first of the name only
    QCOMPARE(Width(theme.Find(QStringLiteral("border"))), 4);
    theme.Remove(QStringLiteral("nothing"));
    QCOMPARE(theme.m_lstElts.size(), 2);
    theme.Rename(QStringLiteral("heading"), QStringLiteral("title"));
    theme.Rename(QStringLiteral("nothing"), QStringLiteral("else"));
    QCOMPARE(theme.m_lstElts.first()->m_strName, QStringLiteral("title"));
    QVERIFY(!theme.Find(QStringLiteral("heading")));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
