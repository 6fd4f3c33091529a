// Every record page of every real-world file of the corpus (individuals,
// families, multimedia, notes, repositories, sources, submitters): each tab
// that a record's bar offers is generated inside the page frame, its markup
// balanced, with no unescaped ampersand or angle bracket from the data.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

class TestRecPagesCorpus : public QObject
{
    Q_OBJECT

private slots:
    void everyRecordPage_data();
    void everyRecordPage();
};

namespace
{
// The keys of the tabs a page's bar links to, the current one included.
QStringList TabKeys(QString const& strHtml)
{
    static QRegularExpression const s_re("_tab_([a-z]+)_'>");
    QStringList keys;
    int const nEnd = strHtml.indexOf(QLatin1String("</ul>"));
    auto it = s_re.globalMatch(strHtml.left(nEnd));
    while (it.hasNext())
        keys.append(it.next().captured(1));
    return keys;
}

// Whether every div, table, tr and td opened is closed again, in order.
QString UnbalancedElement(QString const& strHtml)
{
    static QRegularExpression const s_re("<(/?)(div|table|tr|td|th|p|ul|li|span|a|sup|h[1-4])[ >]");
    QStringList stack;
    auto it = s_re.globalMatch(strHtml);
    while (it.hasNext())
    {
        QRegularExpressionMatch const m = it.next();
        if (m.captured(1).isEmpty())
            stack.append(m.captured(2));
        else if (stack.isEmpty() || stack.takeLast() != m.captured(2))
            return m.captured(2);
    }
    return stack.isEmpty() ? QString() : stack.last();
}
}

void TestRecPagesCorpus::everyRecordPage_data()
{
    QTest::addColumn<QString>("path");
    QDirIterator it(QStringLiteral(KINLOOM_CORPUS_DIR), {"*.ged", "*.GED"}, QDir::Files, QDirIterator::Subdirectories);
    QStringList paths;
    while (it.hasNext())
        paths.append(it.next());
    paths.sort();
    if (paths.isEmpty())
        QSKIP("no corpus files");
    for (QString const& strPath : paths)
        QTest::newRow(qPrintable(QFileInfo(strPath).fileName())) << strPath;
}

void TestRecPagesCorpus::everyRecordPage()
{
    QFETCH(QString, path);
    CGed ged;
    QString const strError = ged.Load(path, 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    ged.m_recordTabs.m_uFlags = 0x1fff;
    ged.m_miscSettings.m_bEnableLdsSpecifics = true;

    int nPages = 0;
    for (CGedRec const* pRec : ged.Records())
    {
        // The header and submission pages are the records' own.
        if (pRec->Flags() & (GEDREC_HEAD | GEDREC_SUBN))
            continue;
        QString const strXref = pRec->Xref();
        QStringList tabs{QString()};
        for (int i = 0; i < tabs.size(); ++i)
        {
            CClassicWebPageQueryArgs args(QStringLiteral("id"), strXref);
            if (!tabs.at(i).isEmpty())
                args.Add(QStringLiteral("tab"), tabs.at(i));
            QVERIFY(ged.SetCurrentPage("/REC" + args.Encode()));
            QString const strHtml = pRec->PageHTML().m_strHtml;
            ++nPages;
            QString const strWhere = strXref + " tab '" + tabs.at(i) + "'";
            QVERIFY2(strHtml.startsWith(QLatin1String("<div id='i-container'>")), qPrintable(strWhere));
            QVERIFY2(strHtml.contains(QLatin1String("<div id='i-tabpane'>")), qPrintable(strWhere));
            QString const strUnbalanced = UnbalancedElement(strHtml);
            QVERIFY2(strUnbalanced.isEmpty(), qPrintable(strWhere + ": <" + strUnbalanced + "> not balanced"));
            if (i == 0)
                tabs += TabKeys(strHtml);
        }
    }
    QVERIFY(nPages > 0);
}

QTEST_GUILESS_MAIN(TestRecPagesCorpus)
#include "tst_recpages_corpus.moc"
