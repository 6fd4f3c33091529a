/*
 * Exercises a stack that owns its elements: Add assigns orders, CopyFrom deep-clones through each
 * element's Clone, Clear and the destructor delete, and PersistExchange writes or reads each
 * element's order and record under a sub-group named by its key. The test element holds a
 * one-string record and counts its destructions, while the plain element holds no record. Each
 * test starts from a fresh INI file. Loading matches stored groups to elements by key and falls
 * back to the defaults' orders when an index is missing or bad.
 */
#include "cmn/settings/CmnColorSchemeStackElt.h"
#include "cmn/settings/CmnPersistExchange.h"
#include "cmn/settings/CmnStack.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Counts CTestElt destructions across the whole run, so a test that checks it must reset it first.
int s_nDestroyed = 0;

struct CTestRecord
{
    QString m_strText;
    // Exchanges the one text under key "text"; pDefaults is dereferenced unchecked, so callers
    // must pass a defaults record.
    void PersistExchange(CCmnPersistExchange const& px, CTestRecord const* pDefaults)
    {
        px.ExchangeString(QStringLiteral("text"), m_strText, pDefaults->m_strText);
    }
};

// The key and order are set after the base is built; an order of -1 leaves the choice to
// CCmnStack::Add, as addGivesOrders shows.
class CTestElt : public CCmnStdStackElt<CTestRecord>
{
public:
    CTestElt(QString const& strName, QString const& strKey, QString const& strText = QString(), int nOrder = -1)
        : CCmnStdStackElt<CTestRecord>(strName, CTestRecord{strText})
    {
        m_strKey = strKey;
        m_nOrder = nOrder;
    }
    CTestElt(CTestElt const&) = default;
    // Counting here lets clearDeletesElements see that Clear and the stack's destructor delete
    // owned elements.
    ~CTestElt() override { ++s_nDestroyed; }
    // Copying the derived type keeps the record, so a clone made through a base pointer stays a
    // CTestElt.
    CCmnStackElt* Clone() const override { return new CTestElt(*this); }
};

// An element that keeps no data of its own.
class CPlainElt : public CCmnStackElt
{
public:
    CPlainElt() : CCmnStackElt(QStringLiteral("plain")) { m_strKey = QStringLiteral("plain"); }
    CCmnStackElt* Clone() const override { return new CPlainElt(*this); }
};

// The cast is unchecked, so this is only valid for elements that really are CTestElt.
QString TextOf(CCmnStackElt const* pElt)
{
    return static_cast<CTestElt const*>(pElt)->m_settings.m_strText;
}

QStringList Keys(CCmnStack const& stack)
{
    QStringList list;
    for (CCmnStackElt const* pElt : stack.m_listElts)
        list.append(pElt->m_strKey);
    return list;
}

// Defaults "a", "b", "c" with texts "A", "B", "C".
void FillDefaults(CCmnStack& stack)
{
    stack.Add(new CTestElt(QStringLiteral("First"), QStringLiteral("a"), QStringLiteral("A")));
    stack.Add(new CTestElt(QStringLiteral("Second"), QStringLiteral("b"), QStringLiteral("B")));
    stack.Add(new CTestElt(QStringLiteral("Third"), QStringLiteral("c"), QStringLiteral("C")));
}

} // namespace

class TestCmnStack : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_strIniPath;

    QSharedPointer<QSettings> OpenStore() const
    {
        return QSharedPointer<QSettings>(new QSettings(m_strIniPath, QSettings::IniFormat));
    }

private slots:
    void init()
    {
        m_strIniPath = m_dir.filePath(QStringLiteral("stack.ini"));
        // Removing the file before each test means every store starts empty, which
        // missingIndexWithUnorderedDefault depends on.
        QFile::remove(m_strIniPath);
    }

    void addGivesOrders()
    {
        CCmnStack stack;
        FillDefaults(stack);
        stack.Add(new CTestElt(QStringLiteral("Kept"), QStringLiteral("k"), QString(), 7));
        stack.Add(new CTestElt(QStringLiteral("Last"), QStringLiteral("l")));
        QList<int> listOrders;
        for (CCmnStackElt const* pElt : stack.m_listElts)
            listOrders.append(pElt->m_nOrder);
        // The defaults get positions 0 to 2, Kept keeps its explicit 7, and Last, at position 4,
        // gets 4 rather than one more than the largest order.
        QCOMPARE(listOrders, (QList<int>{0, 1, 2, 7, 4}));
    }

    void copyFromClonesDeeply()
    {
        CCmnStack source;
        FillDefaults(source);
        source.m_bReorderable = true;
        source.m_nCurrentIndex = 2;
        CCmnStack copy;
        // CopyFrom carries over the reorderable flag and current index as well as the elements.
        copy.CopyFrom(source);

        QCOMPARE(Keys(copy), Keys(source));
        QCOMPARE(copy.m_bReorderable, true);
        QCOMPARE(copy.m_nCurrentIndex, 2);
        for (int i = 0; i < source.Count(); ++i)
        {
            // Distinct pointers show each element was cloned rather than shared.
            QVERIFY(copy.At(i) != source.At(i));
            QCOMPARE(copy.At(i)->m_strName, source.At(i)->m_strName);
            QCOMPARE(copy.At(i)->m_nOrder, source.At(i)->m_nOrder);
        }
        static_cast<CTestElt*>(copy.At(0))->m_settings.m_strText = QStringLiteral("changed");
        QCOMPARE(TextOf(source.At(0)), QStringLiteral("A"));
    }

    void clearDeletesElements()
    {
        // The counter is shared by every test, so reset it before counting.
        s_nDestroyed = 0;
        {
            CCmnStack stack;
            FillDefaults(stack);
            stack.Clear();
            QCOMPARE(s_nDestroyed, 3);
            QCOMPARE(stack.Count(), 0);
            // The stack stays usable after Clear; its destructor deletes these three, bringing the
            // count to 6.
            FillDefaults(stack);
        }
        QCOMPARE(s_nDestroyed, 6);
    }

    void storeAndLoad()
    {
        CCmnStack defaults;
        FillDefaults(defaults);
        CCmnStack stack;
        stack.CopyFrom(defaults);
        static_cast<CTestElt*>(stack.At(1))->m_settings.m_strText = QStringLiteral("edited");
        // Swap a and c: a is saved with index 2, c with 0, and b keeps 1.
        stack.At(0)->m_nOrder = 2;
        stack.At(2)->m_nOrder = 0;
        // true writes: each order goes to items/<key>/_eltindex, with the record's fields beside
        // it.
        stack.PersistExchange(CCmnPersistExchange(true, QStringLiteral("items"), OpenStore()), defaults);
        QSharedPointer<QSettings> pSettings = OpenStore();
        QCOMPARE(pSettings->value(QStringLiteral("items/a/_eltindex")).toInt(), 2);
        QCOMPARE(pSettings->value(QStringLiteral("items/b/text")).toString(), QStringLiteral("edited"));

        CCmnStack loaded;
        loaded.CopyFrom(defaults);
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("items"), pSettings), defaults);
        // Loading into a default-ordered copy sorts by the stored indexes and so gives c, b, a,
        // carrying b's edited text along.
        QCOMPARE(Keys(loaded), (QStringList{"c", "b", "a"}));
        QCOMPARE(TextOf(loaded.At(1)), QStringLiteral("edited"));
    }

    void loadOrders_data()
    {
        QTest::addColumn<QByteArray>("iniText");
        QTest::addColumn<QStringList>("keys");

        // In an INI file a backslash separates sub-groups, so a\_eltindex under [items] is read as
        // items/a/_eltindex.
        QTest::newRow("stored indexes reorder") << QByteArray("a\\_eltindex=2\nb\\_eltindex=0\nc\\_eltindex=1")
                                                << QStringList{"b", "c", "a"};
        // Only a is stored, as 5; b and c keep default orders 1 and 2, so a goes last.
        QTest::newRow("missing index takes the default order") << QByteArray("a\\_eltindex=5")
                                                               << QStringList{"b", "c", "a"};
        // The unreadable "first" falls back to a's default 0, b's stored 9 sends it last, and c
        // keeps 2.
        QTest::newRow("corrupt index takes the default order") << QByteArray("a\\_eltindex=first\nb\\_eltindex=9")
                                                               << QStringList{"a", "c", "b"};
        // All three tie at 1, and the sort keeps their existing order.
        QTest::newRow("equal indexes keep list order") << QByteArray("a\\_eltindex=1\nb\\_eltindex=1\nc\\_eltindex=1")
                                                       << QStringList{"a", "b", "c"};
        // Group zz matches no element, so it neither adds an element nor moves one.
        QTest::newRow("unknown sub-groups are ignored") << QByteArray("zz\\_eltindex=0\nzz\\text=x")
                                                        << QStringList{"a", "b", "c"};
    }

    void loadOrders()
    {
        QFETCH(QByteArray, iniText);
        QFETCH(QStringList, keys);

        QFile file(m_strIniPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[items]\n" + iniText + "\n");
        file.close();

        CCmnStack defaults;
        FillDefaults(defaults);
        CCmnStack loaded;
        loaded.CopyFrom(defaults);
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("items"), OpenStore()), defaults);
        QCOMPARE(Keys(loaded), keys);
        // In every row the count stays at the three elements the stack started with.
        QCOMPARE(loaded.Count(), 3);
    }

    // A default whose order is still -1 gives its position instead.
    void missingIndexWithUnorderedDefault()
    {
        CCmnStack defaults;
        FillDefaults(defaults);
        defaults.At(2)->m_nOrder = -1;
        CCmnStack loaded;
        // The store is empty here, so every stored index is missing.
        loaded.Add(new CTestElt(QStringLiteral("Third"), QStringLiteral("c"), QString(), 0));
        loaded.Add(new CTestElt(QStringLiteral("First"), QStringLiteral("a"), QString(), 1));
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("items"), OpenStore()), defaults);
        // a takes its default order 0; c's default order is -1, so its position 2 among the
        // defaults is used. b is not in this stack and is not added.
        QCOMPARE(Keys(loaded), (QStringList{"a", "c"}));
        QCOMPARE(loaded.At(1)->m_nOrder, 2);
    }

    void elementWithoutDefaultIsLeftAlone()
    {
        CCmnStack defaults;
        FillDefaults(defaults);
        CCmnStack stack;
        stack.CopyFrom(defaults);
        stack.Add(new CTestElt(QStringLiteral("Extra"), QStringLiteral("x"), QStringLiteral("X"), 9));
        stack.PersistExchange(CCmnPersistExchange(true, QStringLiteral("items"), OpenStore()), defaults);
        QSharedPointer<QSettings> pSettings = OpenStore();
        pSettings->beginGroup(QStringLiteral("items"));
        // Only elements with a default are written, so no x group appears.
        QCOMPARE(pSettings->childGroups(), (QStringList{"a", "b", "c"}));
        pSettings->endGroup();

        pSettings->setValue(QStringLiteral("items/x/_eltindex"), 0);
        pSettings->setValue(QStringLiteral("items/x/text"), QStringLiteral("from store"));
        // Even with x values in the store, loading skips x: it stays last with order 9 and text X.
        stack.PersistExchange(CCmnPersistExchange(false, QStringLiteral("items"), pSettings), defaults);
        QCOMPARE(Keys(stack).last(), QStringLiteral("x"));
        QCOMPARE(stack.m_listElts.last()->m_nOrder, 9);
        QCOMPARE(TextOf(stack.m_listElts.last()), QStringLiteral("X"));
    }

    void colourSchemeElement()
    {
        CCmnColorScheme scheme;
        scheme.m_strId = QStringLiteral("SLATE");
        CCmnColorSchemeStackElt elt(QStringLiteral("Color Scheme"), scheme);
        std::unique_ptr<CCmnStackElt> pClone(elt.Clone());
        auto* pScheme = dynamic_cast<CCmnColorSchemeStackElt*>(pClone.get());
        QVERIFY(pScheme);
        QCOMPARE(pScheme->m_strName, QStringLiteral("Color Scheme"));
        QCOMPARE(pScheme->m_settings.m_strId, QStringLiteral("SLATE"));

        const CCmnColorSchemeStackElt defaultElt{QString(), CCmnColorScheme()};
        // Written under colourscheme and read back into a fresh element against the same defaults;
        // the id must survive.
        pScheme->PersistExchange(CCmnPersistExchange(true, QStringLiteral("colourscheme"), OpenStore()), &defaultElt);
        CCmnColorSchemeStackElt loaded{QString(), CCmnColorScheme()};
        loaded.PersistExchange(CCmnPersistExchange(false, QStringLiteral("colourscheme"), OpenStore()), &defaultElt);
        QCOMPARE(loaded.m_settings.m_strId, QStringLiteral("SLATE"));
    }

    void baseElementHasNothingToDo()
    {
        CPlainElt elt;
        elt.m_nOrder = 4;
        CPlainElt defaultElt;
        elt.PersistExchange(CCmnPersistExchange(true, QStringLiteral("g"), OpenStore()), &defaultElt);
        QVERIFY(OpenStore()->allKeys().isEmpty());
        QCOMPARE(elt.m_nOrder, 4);
        // With null arguments the base CreatePanel gives no panel and DoDataExchange reports
        // success.
        QVERIFY(!elt.CreatePanel(nullptr, nullptr));
        QVERIFY(elt.DoDataExchange(nullptr, nullptr));
    }
};

QTEST_GUILESS_MAIN(TestCmnStack)
#include "tst_stack.moc"
