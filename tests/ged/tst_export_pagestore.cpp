// The store of a web export's pages between its two passes: whatever the
// budget, every page kept comes back byte for byte in UTF-8, pages beyond
// the budget are left to be made again, and every page is counted.

#include "ged/export/GedExportPageStore.h"

#include <QtTest>

namespace {

// A page of some size: text with letters beyond ASCII and a pair of
// surrogates, then letters that do not compress much, different for each page.
QString Page(int nPage)
{
    QString str = QStringLiteral("<p>page %1: caf\u00e9 \u6587 \U0001F600</p>").arg(nPage);
    quint32 nSeed = static_cast<quint32>(nPage) * 2654435761u + 1;
    int const nLength = nPage * 9973 % 300000;
    str.reserve(str.size() + nLength);
    for (int i = 0; i < nLength; ++i) {
        nSeed = nSeed * 1664525u + 1013904223u;
        str += QLatin1Char(static_cast<char>('a' + (nSeed >> 24) % 26));
    }
    return str;
}

} // namespace

class TestExportPageStore : public QObject
{
    Q_OBJECT

private slots:
    void pagesComeBack_data();
    void pagesComeBack();
};

void TestExportPageStore::pagesComeBack_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::newRow("no room: every page made again") << qint64(0);
    QTest::newRow("room for some") << qint64(20000);
    QTest::newRow("room for all") << qint64(1) * 1024 * 1024 * 1024;
}

void TestExportPageStore::pagesComeBack()
{
    QFETCH(qint64, budget);

    CGedExportPageStore store(budget);
    int const nPages = 40;
    qint64 nBytes = 0;
    int nKept = 0;
    for (int i = 0; i < nPages; ++i) {
        // Page 7 is not given to the store at all, as the style sheet is not.
        if (i == 7)
            continue;
        nBytes += Page(i).toUtf8().size();
        nKept += store.Keep(i, Page(i)) ? 1 : 0;
    }
    store.Finish();
    QCOMPARE(store.Bytes(), nBytes);
    QVERIFY(!store.Has(7));
    if (budget == 0)
        QCOMPARE(nKept, 0);
    if (budget > 1000000)
        QCOMPARE(nKept, nPages - 1);
    if (budget == 20000)
        QVERIFY2(nKept > 0 && nKept < nPages - 1, qPrintable(QString::number(nKept)));
    for (int i = 0; i < nPages; ++i) {
        if (store.Has(i))
            QCOMPARE(store.Take(i), Page(i).toUtf8());
    }
}

QTEST_MAIN(TestExportPageStore)
#include "tst_export_pagestore.moc"
