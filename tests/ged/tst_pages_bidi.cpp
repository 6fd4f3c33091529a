// Names, places and values from a file in Hebrew and Arabic, written among the
// pages' own text: each is isolated for bidirectional text, so that the text
// around it keeps its order, and a life span after an Arabic name still reads
// 164-241 in the web view.

#include "cmn/core/CmnAppInfo.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QRegularExpression>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

namespace
{
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n");

bool IsRightToLeft(QChar c)
{
    switch (c.direction())
    {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

// The text of the page outside bdi elements, the title and the tags: any
// right-to-left letter left there can reorder the text around it.
QString TextOutsideIsolates(QString strHtml)
{
    static QRegularExpression const s_reTitle(QStringLiteral("<title>.*?</title>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    strHtml.remove(s_reTitle);
    QString strOut;
    int nDepth = 0;
    int nPos = 0;
    while (nPos < strHtml.size())
    {
        int const nTag = strHtml.indexOf(QLatin1Char('<'), nPos);
        int const nEnd = nTag < 0 ? strHtml.size() : nTag;
        if (nDepth == 0)
            strOut += strHtml.midRef(nPos, nEnd - nPos);
        if (nTag < 0)
            break;
        int const nClose = strHtml.indexOf(QLatin1Char('>'), nTag);
        if (nClose < 0)
            break;
        QStringRef const tag = strHtml.midRef(nTag, nClose - nTag + 1);
        if (tag == QLatin1String("<bdi>"))
            ++nDepth;
        else if (tag == QLatin1String("</bdi>"))
            --nDepth;
        nPos = nClose + 1;
    }
    return strOut;
}

// Up to three snippets of right-to-left text found outside isolates.
QStringList StrayRightToLeft(QString const& strHtml)
{
    QString const strText = TextOutsideIsolates(strHtml);
    QStringList snippets;
    for (int i = 0; i < strText.size() && snippets.size() < 3; ++i)
    {
        if (!IsRightToLeft(strText.at(i)))
            continue;
        snippets.append(strText.mid(qMax(0, i - 30), 60).simplified());
        i += 30;
    }
    return snippets;
}

void PrepareDocument(CGed& ged)
{
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
        static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_bEnabled = true;
    ged.m_recordTabs.m_uFlags = 0x1fff;
    ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    ged.ResetCaches();
}
}

class TestPagesBidi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void valuesIsolated_data();
    void valuesIsolated();
    void lifeSpanAfterArabicName();

private:
    QString PageHTML(QString const& strPath);

    CGed m_ged;
};

void TestPagesBidi::initTestCase()
{
    CmnAppInfo()->SetProjectName(QStringLiteral("Ged"));
    GedInitResources();
    QString const strError = m_ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-rtl.ged"), 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    PrepareDocument(m_ged);
}

QString TestPagesBidi::PageHTML(QString const& strPath)
{
    if (!m_ged.SetCurrentPage(strPath))
        return QString();
    return m_ged.CurrentPageHTML().m_strHtml;
}

void TestPagesBidi::valuesIsolated_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("fragments");
    // A few of each page's file values as they must be written; left-to-right
    // ones stay as they were.
    QTest::newRow("date index") << "/DATE-BIRTH"
                                << QStringList{"><bdi>بن حنبل, أحمد</bdi>, 164-241</a>",
                                               "><bdi>כהן, שמעון</bdi>, 1850-1920</a>", ">SMITH, John, 1901-</a>"};
    QTest::newRow("name index") << "/STRING-NAME_bnav_s5_"
                                << QStringList{"<bdi>ب</bdi></h1>", "<bdi>بن حنبل</bdi></span>",
                                               "><bdi>أحمد</bdi>, 164-241</a>"};
    QTest::newRow("place index") << "/STRING-BIRTHPLACE_bnav_s3_"
                                 << QStringList{"<bdi>ירושלים</bdi></span>", "><bdi>כהן, שמעון</bdi>, 1850-1920</a>"};
    QTest::newRow("overview narrative")
        << "/REC_bid_I1_"
        << QStringList{"<h1><bdi>أحمد بن حنبل</bdi> b. 0164 d. 0241<sup>", ">0164, <bdi>بغداد</bdi></td>",
                       "was born in 0164 in <bdi>بغداد</bdi>. <bdi>أحمد</bdi> died in 0241 in <bdi>بغداد</bdi> aged",
                       "Cause of death - <bdi>مرض</bdi>.", "He was a <bdi>فقيه</bdi> in 0200 in <bdi>مكة</bdi>."};
    QTest::newRow("events table") << "/REC_bid_I1_tab_events_"
                                  << QStringList{"<td class='c-rd-std'><bdi>بغداد</bdi></td>",
                                                 "<td class='c-rd-alt'><bdi>مرض</bdi></td>"};
    QTest::newRow("family page") << "/REC_bid_F2_"
                                 << QStringList{"<h1>Family Record: <bdi>שמעון כהן</bdi> x <bdi>רחל לוי</bdi></h1>",
                                                "<bdi>רחל לוי</bdi></a>"};
    QTest::newRow("pedigree chart") << "/REC_bid_I1_tab_pedigree_" << QStringList{"><bdi>محمد بن حنبل</bdi></a>"};
    QTest::newRow("descendants chart") << "/REC_bid_F1_tab_descchart_"
                                       << QStringList{"><bdi>أحمد بن حنبل</bdi></a>", "<br/>164-241<br/><bdi>بغداد</bdi></td>"};
    QTest::newRow("family chart") << "/REC_bid_I1_tab_famspouse_" << QStringList{"><bdi>عباسة بنت الفضل</bdi></a>"};
    QTest::newRow("record table") << "/INDISUMMARY-ALL"
                                  << QStringList{"<td class='c-rt-std'><bdi>Jerusalem, ירושלים</bdi></td>",
                                                 "<a href='myp://myp/REC_bid_I5_'><bdi>כהן</bdi></a>"};
    QTest::newRow("all citations") << "/ALLSOURCECITATIONS" << QStringList{"<bdi>الجزء الأول</bdi>"};
    QTest::newRow("GEDCOM text") << "/REC_bid_I1_tab_gedcomtext_" << QStringList{"1 NAME <bdi>أحمد /بن حنبل/</bdi>"};
}

void TestPagesBidi::valuesIsolated()
{
    QFETCH(QString, path);
    QFETCH(QStringList, fragments);
    QString const strHtml = PageHTML(path);
    QVERIFY2(!strHtml.isEmpty(), qPrintable(path));
    QStringList const stray = StrayRightToLeft(strHtml);
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(" | "))));
    for (QString const& strFragment : fragments)
        QVERIFY2(strHtml.contains(strFragment), qPrintable(strFragment));
}

// Where the name, "164" and "241" of the entry stand on the rendered date
// index, from the left.
void TestPagesBidi::lifeSpanAfterArabicName()
{
    QString const strHtml = PageHTML(QStringLiteral("/DATE-BIRTH"));
    QWebPage page;
    page.setViewportSize(QSize(1000, 800));
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    page.mainFrame()->setHtml(s_strDocType + strHtml, QUrl(QStringLiteral("myp://myp/DATE-BIRTH")));
    // The left and right edges of each piece of the first link that holds them all.
    QString const strScript = QStringLiteral(R"(
(function (pieces) {
    var links = document.getElementsByTagName('a');
    for (var i = 0; i < links.length; ++i) {
        var text = links[i].textContent;
        if (text.indexOf(pieces[0]) < 0 || text.indexOf(pieces[2]) < 0)
            continue;
        var result = [];
        for (var p = 0; p < pieces.length; ++p) {
            var start = text.indexOf(pieces[p]), end = start + pieces[p].length;
            var walker = document.createTreeWalker(links[i], NodeFilter.SHOW_TEXT, null, false);
            var range = document.createRange(), offset = 0, node;
            while ((node = walker.nextNode())) {
                var length = node.data.length;
                if (start >= offset && start < offset + length)
                    range.setStart(node, start - offset);
                if (end > offset && end <= offset + length)
                    range.setEnd(node, end - offset);
                offset += length;
            }
            var rect = range.getBoundingClientRect();
            result.push(rect.left + ',' + rect.right);
        }
        return result.join(';');
    }
    return '';
})(['بن حنبل, أحمد', '164', '241'])
)");
    QString const strEdges = page.mainFrame()->evaluateJavaScript(strScript).toString();
    QStringList const edges = strEdges.split(QLatin1Char(';'));
    QCOMPARE(edges.size(), 3);
    auto edge = [&edges](int nPiece, int nSide) { return edges.at(nPiece).split(QLatin1Char(',')).at(nSide).toDouble(); };
    QVERIFY2(edge(0, 1) <= edge(1, 0), qPrintable(strEdges));
    QVERIFY2(edge(1, 1) < edge(2, 0), qPrintable(strEdges));
}

QTEST_MAIN(TestPagesBidi)
#include "tst_pages_bidi.moc"
