/*
 * Checks how CCmnHighlight serializes, compares, names its presets, applies itself to fonts and
 * item data, travels inside a QVariant and persists in settings. Table-driven slots pair a _data
 * function that builds rows with a test function that reads them through QFETCH. The anonymous
 * helpers build a highlight field by field and give the bytes QDataStream writes for a colour, so
 * expected byte strings can be built by concatenation. The byte tests hold ToByteArray and
 * operator<< to the same expected bytes, and the read tests run FromByteArray and operator>> on
 * the same input, so both paths must share one format.
 */
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/support/TestBytes.h"
#include "cmn/widgets/CmnHighlight.h"

// Registers QDataStream::Status as a metatype so it can serve as a QTest column type in
// readRejects_data.
Q_DECLARE_METATYPE(QDataStream::Status)

namespace {
// Builds a highlight from explicit field values. The defaulted arguments give invalid colours,
// hatch style 0 and an empty decoration, so each row names only the fields it cares about.
CCmnHighlight Highlight(bool fBold, bool fItalic, bool fUnderline, QColor colorText = QColor(),
                        int nHatchStyle = 0, QColor colorHatch = QColor(), QString const& strDecoration = QString())
{
    CCmnHighlight h;
    h.m_fBold = fBold;
    h.m_fItalic = fItalic;
    h.m_fUnderline = fUnderline;
    h.m_colorText = colorText;
    h.m_nHatchStyle = nHatchStyle;
    h.m_colorHatch = colorHatch;
    h.m_strDecoration = strDecoration;
    return h;
}

// Returns the bytes a fresh QDataStream writes for one colour, so expected output can append a
// colour without spelling out its encoding.
QByteArray ColorBytes(QColor const& color)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << color;
    return bytes;
}
}

class TestWidgetsHighlight : public QObject
{
    Q_OBJECT
private slots:
    void streamForm_data();
    void streamForm();
    void roundTrip_data();
    void roundTrip();
    void readRejects_data();
    void readRejects();
    void equality_data();
    void equality();
    void presetName_data();
    void presetName();
    void applyToFont();
    void itemDataMap();
    void itemDataFontAndDecoration();
    void travelsInVariant();
    void persists();
};

// Every expected form begins with the bytes 1 and 0, then a third byte that varies with the fields
// that are set. A hatch style adds one more byte, and each colour present appends its ColorBytes.
// The last row shows that a hatch colour is written even at hatch style 0, although equality
// ignores it in that case.
void TestWidgetsHighlight::streamForm_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("default is three bytes") << CCmnHighlight() << TestBytes({1, 0, 0});
    QTest::newRow("bold underlined red") << Highlight(true, false, true, Qt::red)
                                         << TestBytes({1, 0, 0x25}) + ColorBytes(Qt::red);
    QTest::newRow("hatch style without colour") << Highlight(false, true, false, QColor(), 9)
                                                << TestBytes({1, 0, 0x12, 9});
    QTest::newRow("unhatched value keeps its hatch colour")
        << Highlight(false, false, false, QColor(), 0, Qt::blue) << TestBytes({1, 0, 0x08}) + ColorBytes(Qt::blue);
}

// Both the member ToByteArray and the free operator<< must produce identical bytes, so callers may
// use either path.
void TestWidgetsHighlight::streamForm()
{
    QFETCH(CCmnHighlight, highlight);
    QFETCH(QByteArray, expected);
    QCOMPARE(highlight.ToByteArray(), expected);
    QByteArray viaOperator;
    QDataStream stream(&viaOperator, QIODevice::WriteOnly);
    stream << highlight;
    QCOMPARE(viaOperator, expected);
}

// The "every field" row sets every field to a non-default value, including a hatch colour with
// alpha, so a field lost on the way back fails the comparison.
void TestWidgetsHighlight::roundTrip_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::newRow("default") << CCmnHighlight();
    QTest::newRow("every field") << Highlight(true, true, true, QColor(1, 2, 3), 14, QColor(200, 100, 50, 128),
                                              QStringLiteral(":/cmn/pixmaps/red-star-14x14.png"));
    QTest::newRow("text colour only") << Highlight(false, false, false, Qt::green);
}

void TestWidgetsHighlight::roundTrip()
{
    QFETCH(CCmnHighlight, highlight);
    // The target starts from a non-default value, so a read that skipped a field would leave a
    // stale value behind and fail the comparison.
    CCmnHighlight back = Highlight(true, false, false, Qt::yellow);
    QVERIFY(back.FromByteArray(highlight.ToByteArray()));
    QVERIFY(back == highlight);
    // Checked separately because operator== ignores the hatch colour when the hatch style is 0, as
    // the "text colour only" row has.
    QCOMPARE(back.m_colorHatch, highlight.m_colorHatch);
}

// resetsValue says whether a failed FromByteArray still alters its target. Input that is empty or
// wrong in its first two bytes leaves the target as it was, while input cut short after those
// bytes leaves it changed. status is what operator>> reports for the same bytes: ReadCorruptData
// for bad leading bytes and ReadPastEnd for short input.
void TestWidgetsHighlight::readRejects_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("resetsValue");
    QTest::addColumn<QDataStream::Status>("status");
    QTest::newRow("version 2") << TestBytes({2, 0, 0}) << false << QDataStream::ReadCorruptData;
    QTest::newRow("second byte 1") << TestBytes({1, 1, 0}) << false << QDataStream::ReadCorruptData;
    QTest::newRow("empty") << QByteArray() << false << QDataStream::ReadPastEnd;
    QTest::newRow("text colour cut short") << TestBytes({1, 0, 0x04, 1}) << true << QDataStream::ReadPastEnd;
    QTest::newRow("flags missing") << TestBytes({1, 0}) << true << QDataStream::ReadPastEnd;
}

void TestWidgetsHighlight::readRejects()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, resetsValue);
    QFETCH(QDataStream::Status, status);
    // The starting value sets several non-default fields, including a hatch style and hatch
    // colour, so any partial overwrite shows up as inequality.
    CCmnHighlight const before = Highlight(true, true, false, Qt::magenta, 3, Qt::cyan);
    CCmnHighlight h = before;
    QVERIFY(!h.FromByteArray(bytes));
    // Rows with resetsValue true expect h to differ from before, and the others expect the failed
    // read to leave h untouched.
    QCOMPARE(h == before, !resetsValue);

    // operator>> returns the stream rather than a success flag, so its failure is read from the
    // stream status instead.
    QDataStream stream(bytes);
    CCmnHighlight h2;
    stream >> h2;
    QCOMPARE(stream.status(), status);
}

// The rows pin down what operator== compares. The hatch colour counts only when the hatch style is
// non-zero, an explicitly invalid text colour equals the default, and underline or decoration
// differences make values unequal.
void TestWidgetsHighlight::equality_data()
{
    QTest::addColumn<CCmnHighlight>("a");
    QTest::addColumn<CCmnHighlight>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("unhatched, hatch colours differ")
        << Highlight(false, false, false, QColor(), 0, Qt::red) << Highlight(false, false, false, QColor(), 0, Qt::blue)
        << true;
    QTest::newRow("same hatch style, hatch colours differ")
        << Highlight(false, false, false, QColor(), 5, Qt::red) << Highlight(false, false, false, QColor(), 5, Qt::blue)
        << false;
    QTest::newRow("underline differs") << Highlight(false, false, true) << CCmnHighlight() << false;
    QTest::newRow("decoration differs") << Highlight(false, false, false, QColor(), 0, QColor(), QStringLiteral("a"))
                                        << CCmnHighlight() << false;
    QTest::newRow("invalid text colour equals default") << Highlight(false, false, false, QColor()) << CCmnHighlight()
                                                        << true;
}

// Checking != alongside == keeps the two operators from disagreeing.
void TestWidgetsHighlight::equality()
{
    QFETCH(CCmnHighlight, a);
    QFETCH(CCmnHighlight, b);
    QFETCH(bool, equal);
    QCOMPARE(a == b, equal);
    QCOMPARE(a != b, !equal);
}

// Only exact preset values get a name. A colour matches whether it is given by name, by hex string
// or by components, as long as it equals the preset colour. Adding bold to red, or using dark
// green instead of green, gives Custom. A hatch colour on an unhatched value still gives None.
void TestWidgetsHighlight::presetName_data()
{
    QTest::addColumn<CCmnHighlight>("highlight");
    QTest::addColumn<QString>("name");
    QTest::newRow("default") << CCmnHighlight() << "None";
    QTest::newRow("italic") << Highlight(false, true, false) << "Italic";
    QTest::newRow("red text") << Highlight(false, false, false, QColor(QStringLiteral("#ff0000"))) << "Red";
    QTest::newRow("blue text") << Highlight(false, false, false, QColor(0, 0, 255)) << "Blue";
    QTest::newRow("red bold") << Highlight(true, false, false, Qt::red) << "Custom";
    QTest::newRow("dark green is not Green") << Highlight(false, false, false, Qt::darkGreen) << "Custom";
    QTest::newRow("unhatched with hatch colour is None") << Highlight(false, false, false, QColor(), 0, Qt::red)
                                                          << "None";
}

void TestWidgetsHighlight::presetName()
{
    QFETCH(CCmnHighlight, highlight);
    QFETCH(QString, name);
    QCOMPARE(highlight.PresetName(), name);
}

// ApplyToFont only adds styles. The default highlight keeps an underline already on the font and
// leaves the weight Normal. A fully styled highlight sets weight 75, the Qt 5 value of
// QFont::Bold, plus italic and underline, and keeps the point size.
void TestWidgetsHighlight::applyToFont()
{
    QFont font(QStringLiteral("Serif"), 12);
    font.setUnderline(true);
    QFont const plain = CCmnHighlight().ApplyToFont(font);
    QVERIFY(plain.underline());   // nothing is ever cleared
    QCOMPARE(plain.weight(), int(QFont::Normal));

    QFont const styled = Highlight(true, true, true).ApplyToFont(QFont(QStringLiteral("Serif"), 12));
    QCOMPARE(styled.weight(), 75);
    QVERIFY(styled.italic());
    QVERIFY(styled.underline());
    QCOMPARE(styled.pointSize(), 12);
}

// For a user role, ApplyToItemData treats the value as a QVariantMap of named entries. Unrelated
// keys survive, and a text colour is stored under TEXTCOLOR. HATCHSTYLE is written only for a
// non-zero style, and HATCHCOLOR is absent when no hatch colour is set.
void TestWidgetsHighlight::itemDataMap()
{
    int const nRole = Qt::UserRole + 100;
    QVariantMap mapBefore;
    mapBefore.insert(QStringLiteral("OTHER"), 7);

    QVariant value = mapBefore;
    // Passes the pixmap flag and a pixmap, yet for this role the map is still unchanged.
    Highlight(false, false, false, QColor(), 0, QColor(), QStringLiteral(":/no/such.png"))
        .ApplyToItemData(value, nRole, QFont(), true, QPixmap(4, 4));
    QCOMPARE(value.toMap(), mapBefore);   // decoration alone leaves the map

    Highlight(false, false, false, Qt::red).ApplyToItemData(value, nRole, QFont());
    QVariantMap map = value.toMap();
    QCOMPARE(map.value(QStringLiteral("OTHER")).toInt(), 7);
    QCOMPARE(map.value(QStringLiteral("TEXTCOLOR")).value<QColor>(), QColor(Qt::red));
    QVERIFY(!map.contains(QStringLiteral("HATCHSTYLE")));

    // An empty QVariant is turned into a new map holding only the hatch style.
    QVariant hatched;
    Highlight(false, false, false, QColor(), 12).ApplyToItemData(hatched, nRole, QFont());
    map = hatched.toMap();
    QCOMPARE(map.value(QStringLiteral("HATCHSTYLE")).toInt(), 12);
    QVERIFY(!map.contains(QStringLiteral("HATCHCOLOR")));
    QVERIFY(!map.contains(QStringLiteral("TEXTCOLOR")));
}

// For FontRole, the styled font starts from the font already held, or from the default font when
// the value is empty. For DecorationRole, only a pixmap passed in replaces the value. Other roles
// are left alone.
void TestWidgetsHighlight::itemDataFontAndDecoration()
{
    QFont fontDefault(QStringLiteral("Serif"), 9);
    QVariant font;
    Highlight(true, false, false).ApplyToItemData(font, Qt::FontRole, fontDefault);
    QCOMPARE(font.value<QFont>().pointSize(), 9);
    QCOMPARE(font.value<QFont>().weight(), 75);

    QVariant held = QFont(QStringLiteral("Serif"), 20);
    Highlight(false, true, false).ApplyToItemData(held, Qt::FontRole, fontDefault);
    QCOMPARE(held.value<QFont>().pointSize(), 20);
    QVERIFY(held.value<QFont>().italic());

    QVariant decoration = QStringLiteral("unchanged");
    Highlight(false, false, false, QColor(), 0, QColor(), QStringLiteral(":/no/such.png"))
        .ApplyToItemData(decoration, Qt::DecorationRole, fontDefault);
    QCOMPARE(decoration.toString(), QStringLiteral("unchanged"));   // a picture that does not load is not shown

    QPixmap pixmap(3, 5);
    // With the pixmap flag set and a pixmap given, the pixmap becomes the value even though this
    // highlight has no decoration path.
    Highlight(false, false, false).ApplyToItemData(decoration, Qt::DecorationRole, fontDefault, true, pixmap);
    QCOMPARE(decoration.value<QPixmap>().size(), QSize(3, 5));

    // DisplayRole is not styled at all, even when every style is set.
    QVariant other = 5;
    Highlight(true, true, true, Qt::red).ApplyToItemData(other, Qt::DisplayRole, fontDefault);
    QCOMPARE(other.toInt(), 5);
}

// Registering the stream operators under the type name lets QVariant write and read CCmnHighlight.
// This is what lets a highlight inside a QVariant survive a QDataStream round trip.
void TestWidgetsHighlight::travelsInVariant()
{
    qRegisterMetaTypeStreamOperators<CCmnHighlight>("CCmnHighlight");
    CCmnHighlight const h = Highlight(true, false, true, Qt::blue, 4, Qt::gray, QStringLiteral("x.png"));
    QByteArray bytes;
    {
        // The output stream is scoped, so it is finished and released before the same bytes are
        // read back.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << QVariant::fromValue(h);
    }
    QDataStream in(bytes);
    QVariant back;
    in >> back;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back.value<CCmnHighlight>() == h);
}

// PersistExchange loads when its exchange is built with false and stores when it is built with
// true, always under the same key. Loading yields the defaults passed in when nothing is stored
// and when the stored bytes cannot be read.
void TestWidgetsHighlight::persists()
{
    // The temporary directory holds the INI file, so the test never touches real application
    // settings.
    QTemporaryDir dir;
    QSharedPointer<QSettings> pSettings(new QSettings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    CCmnHighlight const defaults = Highlight(false, true, false);

    CCmnHighlight loaded;
    loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("styles/tagged"), pSettings), &defaults);
    QVERIFY(loaded == defaults);   // nothing stored yet

    CCmnHighlight stored = Highlight(true, false, true, Qt::red, 6, Qt::green, QStringLiteral("p.png"));
    stored.PersistExchange(CCmnPersistExchange(true, QStringLiteral("styles/tagged"), pSettings), &defaults);
    loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("styles/tagged"), pSettings), &defaults);
    QVERIFY(loaded == stored);

    // Writes bytes that FromByteArray rejects straight into the entry the exchange reads, to
    // exercise the fallback to defaults.
    pSettings->setValue(CCmnPersistExchange(false, QStringLiteral("styles/tagged"), pSettings).EntryName(QString()),
                        TestBytes({2, 0, 0}));
    loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("styles/tagged"), pSettings), &defaults);
    QVERIFY(loaded == defaults);   // unreadable data falls back
}

QTEST_MAIN(TestWidgetsHighlight)
#include "tst_widgetshighlight.moc"
