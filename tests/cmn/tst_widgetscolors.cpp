/*
 * Qt Test cases for the shared colour collections and for colour schemes. The pale,
 * pale-plus-transparent and HTML-named collections come from factory functions. They are checked
 * by item count, sample entries and ItemName lookup, and a collection built on the stack checks
 * custom-item naming. Scheme cases cover the default id, the parallel lists of ids and display
 * names, which ids are valid, the eight CSS colour strings each id yields, and reading and writing
 * the id through an INI settings file. CmnPaleColors hands back the same object on each call, so
 * every case that uses it sees one instance.
 */
#include <QtTest>

#include <QSettings>
#include <QTemporaryDir>

#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/widgets/CmnColorCollection.h"
#include "cmn/widgets/CmnColorScheme.h"

class TestWidgetsColors : public QObject
{
    Q_OBJECT
private slots:
    void paleCollection();
    void paleAndTransparentCollection();
    void htmlNamedCollection();
    void itemNames_data();
    void itemNames();
    void customItemNames();
    void defaultScheme();
    void listSchemesAppends();
    void schemeValidity_data();
    void schemeValidity();
    void cssColors_data();
    void cssColors();
    void schemePersists();
};

// The first entry is checked both as a QColor and as its name string. The pale entries are named
// by hex text, while the last entry carries a plain name. A second call returns the same pointer
// and the count stays 115, so the list is filled only once. The asserted defaults are black,
// custom items allowed, and m_nColumns of -1.
void TestWidgetsColors::paleCollection()
{
    CCmnColorCollection* pPale = CmnPaleColors();
    QCOMPARE(pPale->m_listNamedItems.size(), 115);
    QCOMPARE(pPale->m_listNamedItems.first().second, QStringLiteral("#FEECEC"));
    QCOMPARE(pPale->m_listNamedItems.first().first, QColor(0xFE, 0xEC, 0xEC));
    QCOMPARE(pPale->m_listNamedItems.at(97).second, QStringLiteral("#F6FBFA"));
    QCOMPARE(pPale->m_listNamedItems.last().second, QStringLiteral("Yellow"));
    QCOMPARE(CmnPaleColors(), pPale);
    QCOMPARE(pPale->m_listNamedItems.size(), 115);   // a second call adds nothing
    QCOMPARE(pPale->m_defaultValue, QColor(Qt::black));
    QVERIFY(!pPale->m_fNoCustomItems);
    QCOMPARE(pPale->m_nColumns, -1);
}

// This collection holds the 115 pale entries plus a final "Transparent" entry, 116 in all. That
// entry has alpha 0 and compares unequal to opaque black. So ItemName tells QColor(0, 0, 0, 0)
// apart from black and gives each its own name.
void TestWidgetsColors::paleAndTransparentCollection()
{
    CCmnColorCollection* pCollection = CmnPaleColorsAndTransparent();
    QCOMPARE(pCollection->m_listNamedItems.size(), 116);
    QCOMPARE(pCollection->m_listNamedItems.last().second, QStringLiteral("Transparent"));
    QColor const transparent = pCollection->m_listNamedItems.last().first;
    QCOMPARE(transparent.alpha(), 0);
    QVERIFY(transparent != QColor(Qt::black));
    QCOMPARE(pCollection->ItemName(QColor(0, 0, 0, 0)), QStringLiteral("Transparent"));
    QCOMPARE(pCollection->ItemName(QColor(Qt::black)), QStringLiteral("Black"));
}

// The HTML-named collection has 17 entries running from "Aqua" to "Yellow". Index 10 is checked by
// its RGB value.
void TestWidgetsColors::htmlNamedCollection()
{
    CCmnColorCollection* pNamed = CmnHtmlNamedColors();
    QCOMPARE(pNamed->m_listNamedItems.size(), 17);
    QCOMPARE(pNamed->m_listNamedItems.first().second, QStringLiteral("Aqua"));
    QCOMPARE(pNamed->m_listNamedItems.at(10).first, QColor(0xFF, 0xA5, 0x00));
    QCOMPARE(pNamed->m_listNamedItems.last().second, QStringLiteral("Yellow"));
}

// The collection column picks 0 for the pale collection and 1 for the HTML-named one. In the first
// row the pale list holds that colour more than once, and ItemName returns the name of the first
// match. Unknown and invalid colours both yield an empty string.
void TestWidgetsColors::itemNames_data()
{
    QTest::addColumn<int>("collection");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("name");
    QTest::newRow("pale duplicate is named by its first occurrence") << 0 << QColor(0xED, 0xEE, 0xFF) << "#EDEEFF";
    QTest::newRow("black in the named collection") << 1 << QColor(Qt::black) << "Black";
    QTest::newRow("black in the pale collection") << 0 << QColor(Qt::black) << "Black";
    QTest::newRow("green is the HTML green") << 1 << QColor(0, 128, 0) << "Green";
    QTest::newRow("unknown colour has no name") << 1 << QColor(1, 2, 3) << "";
    QTest::newRow("invalid colour has no name") << 1 << QColor() << "";
}

void TestWidgetsColors::itemNames()
{
    QFETCH(int, collection);
    QFETCH(QColor, color);
    QFETCH(QString, name);
    CCmnColorCollection* pCollection = collection == 0 ? CmnPaleColors() : CmnHtmlNamedColors();
    QCOMPARE(pCollection->ItemName(color), name);
}

// The collection is local and filled with the HTML colours, so the shared factory collections are
// left unaltered. Custom items are named "Custom N", where N is the one-based position in
// m_listCustomItems. CustomItemName(9) therefore gives "Custom 10". A colour has no name until it
// is appended.
void TestWidgetsColors::customItemNames()
{
    CCmnColorCollection collection;
    CmnAddHtmlNamedColors(&collection);
    QColor const first(10, 20, 30);
    QColor const second(40, 50, 60);
    QCOMPARE(collection.ItemName(first), QString());
    collection.m_listCustomItems << first << second;
    QCOMPARE(collection.ItemName(first), QStringLiteral("Custom 1"));
    QCOMPARE(collection.ItemName(second), QStringLiteral("Custom 2"));
    QCOMPARE(collection.CustomItemName(9), QStringLiteral("Custom 10"));
}

// A default-constructed scheme has the id "SEPIA", and that id passes IsValid.
void TestWidgetsColors::defaultScheme()
{
    CCmnColorScheme const scheme;
    QCOMPARE(scheme.m_strId, QStringLiteral("SEPIA"));
    QVERIFY(scheme.IsValid());
}

// ListSchemes appends rather than replacing, so the existing "X" and "Y" stay in front. Index i of
// both lists describes the same scheme; for example, "GREY" is shown as "Black & White".
void TestWidgetsColors::listSchemesAppends()
{
    QStringList listIds{QStringLiteral("X")};
    QStringList listNames{QStringLiteral("Y")};
    CCmnColorScheme::ListSchemes(listIds, listNames);
    QCOMPARE(listIds, (QStringList{"X", "SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY"}));
    QCOMPARE(listNames, (QStringList{"Y", "Sepia", "Desert", "Slate", "High Contrast", "Black & White"}));
}

// IsValid accepts only exact ids. Lower-case spellings, display names and the empty string all
// fail.
void TestWidgetsColors::schemeValidity_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    QTest::newRow("GREY") << "GREY" << true;
    QTest::newRow("HIGHCONTRAST") << "HIGHCONTRAST" << true;
    QTest::newRow("lower case sepia") << "sepia" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("display name") << "Sepia" << false;
}

void TestWidgetsColors::schemeValidity()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    CCmnColorScheme scheme;
    scheme.m_strId = id;
    QCOMPARE(scheme.IsValid(), valid);
}

// Each row lists the eight strings in the order of GetCssColors' output arguments. Any id it does
// not know, including an empty or lower-case one, gets GREY's eight colours.
void TestWidgetsColors::cssColors_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("colors");
    QStringList const grey{"white", "black", "#888888", "#DDDDDD", "#F0F0F0", "#E8E8E8", "#DDDDDD", "#D0D0D0"};
    QTest::newRow("SEPIA") << "SEPIA"
                           << QStringList{"white", "#4C2626", "#BA7474", "#E4C6C6", "#FBF7F7", "#F3E5E5",
                                          "#E8CECE", "#DEB8B8"};
    QTest::newRow("DESERT") << "DESERT"
                            << QStringList{"white", "#4A402E", "#B09E7C", "#D5CCBB", "#F4F1EC", "#E6DFD2",
                                           "#D5CCBB", "#C6BAA2"};
    QTest::newRow("SLATE") << "SLATE"
                           << QStringList{"white", "#243740", "#4F798D", "#AAC4D0", "#EBF3F5", "#D0E3E8",
                                          "#AAC4D0", "#91B3C3"};
    QTest::newRow("HIGHCONTRAST shares the first three with GREY")
        << "HIGHCONTRAST"
        << QStringList{"white", "black", "#888888", "white", "white", "#eeeeee", "yellow", "red"};
    QTest::newRow("GREY") << "GREY" << grey;
    QTest::newRow("empty id") << "" << grey;
    QTest::newRow("lower-case sepia") << "sepia" << grey;
}

void TestWidgetsColors::cssColors()
{
    QFETCH(QString, id);
    QFETCH(QStringList, colors);
    // Each output is pre-filled with "stale", so an argument that GetCssColors left unwritten
    // would show up as a mismatch.
    QString a[8];
    for (QString& str : a)
        str = QStringLiteral("stale");
    CCmnColorScheme::GetCssColors(id, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    QCOMPARE(QStringList(std::begin(a), std::end(a)), colors);
}

void TestWidgetsColors::schemePersists()
{
    // The settings file lives in a fresh temporary directory, so the first load finds no key.
    QTemporaryDir dir;
    QSharedPointer<QSettings> pSettings(new QSettings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat));
    CCmnColorScheme const defaults;
    CCmnColorScheme scheme;
    // The id is set to a non-default value first, so the check below proves that the load
    // overwrote it.
    scheme.m_strId = QStringLiteral("stale");
    scheme.PersistExchange(CCmnPersistExchange(false, QStringLiteral("colourscheme"), pSettings), &defaults);
    QCOMPARE(scheme.m_strId, QStringLiteral("SEPIA"));   // absent key: the defaults' id

    scheme.m_strId = QStringLiteral("MAUVE");
    // Saving writes the id under the group given to CCmnPersistExchange, here "colourscheme/id".
    scheme.PersistExchange(CCmnPersistExchange(true, QStringLiteral("colourscheme"), pSettings), &defaults);
    QCOMPARE(pSettings->value(QStringLiteral("colourscheme/id")).toString(), QStringLiteral("MAUVE"));
    CCmnColorScheme loaded;
    // Loading does not check the id, so "MAUVE" is taken as stored even though IsValid rejects it.
    loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("colourscheme"), pSettings), &defaults);
    QCOMPARE(loaded.m_strId, QStringLiteral("MAUVE"));   // loaded unchanged, though not valid
    QVERIFY(!loaded.IsValid());
}

QTEST_MAIN(TestWidgetsColors)
#include "tst_widgetscolors.moc"
