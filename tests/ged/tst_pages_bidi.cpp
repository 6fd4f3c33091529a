// Names, places and values from a file in Hebrew and Arabic, written among the
// pages' own text: each is isolated for bidirectional text, so that the text
// around it keeps its order, and a life span after an Arabic name still reads
// 164-241 in the web view.

#include "cmn/core/CmnAppInfo.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/settings/MainMenuItemStackElt.h"
#include "ged/support/WebPageLoad.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QtTest>

namespace
{
// Put in front of each page before it is loaded; an HTML 4.01 strict doctype with a system
// identifier puts WebKit in standards mode.
QString const s_strDocType = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n");

// Counts the strong R and AL classes and the Arabic-number class AN. European digits are class EN,
// so a span such as "164-241" written outside an isolate is not flagged.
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
    // The title is removed first. The non-greedy match with DotMatchesEverythingOption removes a
    // title that runs over several lines, but only up to its first closing tag.
    static QRegularExpression const s_reTitle(QStringLiteral("<title>.*?</title>"),
                                              QRegularExpression::DotMatchesEverythingOption);
    strHtml.remove(s_reTitle);
    QString strOut;
    // Counts the open bdi elements. Text is collected only at depth 0, so text inside nested
    // isolates is skipped as well.
    int nDepth = 0;
    int nPos = 0;
    while (nPos < strHtml.size())
    {
        int const nTag = strHtml.indexOf(QLatin1Char('<'), nPos);
        // The text run ends at the next '<', or at the end of the string when no tag is left.
        int const nEnd = nTag < 0 ? strHtml.size() : nTag;
        if (nDepth == 0)
            strOut += strHtml.midRef(nPos, nEnd - nPos);
        if (nTag < 0)
            break;
        int const nClose = strHtml.indexOf(QLatin1Char('>'), nTag);
        // A '<' with no '>' after it ends the scan, and the rest of the string is dropped.
        if (nClose < 0)
            break;
        // Every tag is skipped, including the empty comments "<!---->" in the expected fragments.
        // Only the bare "<bdi>" and "</bdi>" change the depth; a bdi tag carrying attributes
        // leaves it unchanged.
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
        // Takes up to 60 characters centred on the hit. Skipping 30 characters afterwards keeps
        // the same run from being reported again.
        snippets.append(strText.mid(qMax(0, i - 30), 60).simplified());
        i += 30;
    }
    return snippets;
}

void PrepareDocument(CGed& ged)
{
    // Every main menu item is enabled, so every page kind named in the data rows can be built.
    GedSetDefaultMainMenuItems(ged.m_mainMenuItems);
    for (CCmnStackElt* pElt : ged.m_mainMenuItems.m_listElts)
        static_cast<CMainMenuItemStackElt*>(pElt)->m_settings.m_bEnabled = true;
    ged.m_recordTabs.m_uFlags = 0x1fff;
    // ResetCaches comes after the settings change so that the pages built later reflect the new
    // flags and date format.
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
    void renderedOrder_data();
    void renderedOrder();
    void drawnInItsPlace_data();
    void drawnInItsPlace();

private:
    QString PageHTML(QString const& strPath);

    // Loaded once in initTestCase and shared by every row; each row only changes the current page.
    CGed m_ged;
};

void TestPagesBidi::initTestCase()
{
    CmnAppInfo()->SetProjectName(QStringLiteral("Ged"));
    GedInitResources();
    // Load returns an error text, which is empty on success. The data directory comes from the
    // KINLOOM_TEST_DATA_DIR macro.
    QString const strError = m_ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-rtl.ged"), 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    PrepareDocument(m_ged);
}

QString TestPagesBidi::PageHTML(QString const& strPath)
{
    // An empty string means the path named no page; the callers check for it.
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
                                << QStringList{"><bdi>بن<!----> <!---->حنبل<!---->, <!---->أحمد</bdi>, 164-241</a>",
                                               "><bdi>כהן<!---->, <!---->שמעון</bdi>, 1850-1920</a>", ">SMITH, John, 1901-</a>"};
    QTest::newRow("name index") << "/STRING-NAME_bnav_s5_"
                                << QStringList{"<bdi>ب</bdi></h1>", "<bdi>بن<!----> <!---->حنبل</bdi></span>",
                                               "><bdi>أحمد</bdi>, 164-241</a>"};
    QTest::newRow("place index") << "/STRING-BIRTHPLACE_bnav_s3_"
                                 << QStringList{"<bdi>ירושלים</bdi></span>", "><bdi>כהן<!---->, <!---->שמעון</bdi>, 1850-1920</a>"};
    QTest::newRow("overview narrative")
        << "/REC_bid_I1_"
        << QStringList{"<h1><bdi>أحمد<!----> <!---->بن<!----> <!---->حنبل</bdi> b. 0164 d. 0241<sup>", ">0164, <bdi>بغداد</bdi></td>",
                       "was born in 0164 in <bdi>بغداد</bdi>. <bdi>أحمد</bdi> died in 0241 in <bdi>بغداد</bdi> aged",
                       "Cause of death - <bdi>مرض</bdi>.", "He was a <bdi>فقيه</bdi> in 0200 in <bdi>مكة</bdi>."};
    QTest::newRow("events table") << "/REC_bid_I1_tab_events_"
                                  << QStringList{"<td class='c-rd-std'><bdi>بغداد</bdi></td>",
                                                 "<td class='c-rd-alt'><bdi>مرض</bdi></td>"};
    QTest::newRow("family page") << "/REC_bid_F2_"
                                 << QStringList{"<h1>Family Record: <bdi>שמעון<!----> <!---->כהן</bdi> x <bdi>רחל<!----> <!---->לוי</bdi></h1>",
                                                "<bdi>רחל<!----> <!---->לוי</bdi></a>", "engaged in <bdi>חיפה</bdi>."};
    QTest::newRow("pedigree chart") << "/REC_bid_I1_tab_pedigree_" << QStringList{"><bdi>محمد<!----> <!---->بن<!----> <!---->حنبل</bdi></a>"};
    QTest::newRow("descendants chart") << "/REC_bid_F1_tab_descchart_"
                                       << QStringList{"><bdi>أحمد<!----> <!---->بن<!----> <!---->حنبل</bdi></a>", "<br/>164-241<br/><bdi>بغداد</bdi></td>"};
    QTest::newRow("family chart") << "/REC_bid_I1_tab_famspouse_" << QStringList{"><bdi>عباسة<!----> <!---->بنت<!----> <!---->الفضل</bdi></a>"};
    QTest::newRow("record table") << "/INDISUMMARY-ALL"
                                  << QStringList{"<td class='c-rt-std'><bdi>Jerusalem, <!---->ירושלים</bdi></td>",
                                                 "<a href='myp://myp/REC_bid_I5_'><bdi>כהן</bdi></a>"};
    QTest::newRow("all citations") << "/ALLSOURCECITATIONS" << QStringList{"<bdi>الجزء<!----> <!---->الأول</bdi>"};
    QTest::newRow("submission record") << "/REC_bid_B1_" << QStringList{"<bdi>משפחת<!----> <!---->כהן</bdi></td>"};
    QTest::newRow("GEDCOM text") << "/REC_bid_I1_tab_gedcomtext_" << QStringList{"1 NAME <bdi>أحمد<!----> /<!---->بن<!----> <!---->حنبل<!---->/</bdi>"};
}

void TestPagesBidi::valuesIsolated()
{
    QFETCH(QString, path);
    QFETCH(QStringList, fragments);
    QString const strHtml = PageHTML(path);
    // An empty page means the path was not found, and the row fails with the path.
    QVERIFY2(!strHtml.isEmpty(), qPrintable(path));
    QStringList const stray = StrayRightToLeft(strHtml);
    // Any right-to-left letter outside an isolate fails the row, and the message shows up to three
    // snippets around it.
    QVERIFY2(stray.isEmpty(), qPrintable(stray.join(QStringLiteral(" | "))));
    for (QString const& strFragment : fragments)
        QVERIFY2(strHtml.contains(strFragment), qPrintable(strFragment));
}

void TestPagesBidi::renderedOrder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("life span after an Arabic name") << "/DATE-BIRTH" << "a"
                                                    << QStringList{"بن حنبل, أحمد", "164", "241"};
    QTest::newRow("partners in a family heading")
        << "/REC_bid_F1_" << "h1" << QStringList{"Family Record:", "أحمد بن حنبل", " x ", "عباسة بنت الفضل"};
    QTest::newRow("place then name in a narrative")
        << "/REC_bid_I1_" << "p" << QStringList{"was born in 0164 in", "بغداد", "أحمد died in 0241"};
}

// The pieces of the first element of the tag that holds them all, each at its
// first place in the element's text, stand from left to right in the rendered
// page, one after the other.
void TestPagesBidi::renderedOrder()
{
    QFETCH(QString, path);
    QFETCH(QString, tag);
    QFETCH(QStringList, pieces);
    QWebPage page;
    // A fixed viewport makes the layout, and so the measured edges, the same on every run.
    page.setViewportSize(QSize(1600, 1000));
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    QString const strLoadFault =
        LoadHtmlAndWait(page.mainFrame(), s_strDocType + PageHTML(path), QUrl(QStringLiteral("myp://myp") + path));
    QVERIFY2(strLoadFault.isEmpty(), qPrintable(strLoadFault));
    // The left and right edges of each piece, from a range over its characters.
    QString const strScript = QStringLiteral(R"(
(function (tag, pieces) {
    var elements = document.getElementsByTagName(tag);
    for (var i = 0; i < elements.length; ++i) {
        var text = elements[i].textContent;
        if (!pieces.every(function (piece) { return text.indexOf(piece) >= 0; }))
            continue;
        return pieces.map(function (piece) {
            var start = text.indexOf(piece), end = start + piece.length;
            var walker = document.createTreeWalker(elements[i], NodeFilter.SHOW_TEXT, null, false);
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
            return rect.left + ',' + rect.right;
        }).join(';');
    }
    return '';
})('%1', %2)
)");
    // The pieces are written into the script as a JavaScript array literal of quoted strings.
    QString const strPieces = QStringLiteral("['") + pieces.join(QStringLiteral("', '")) + QStringLiteral("']");
    QString const strEdges = page.mainFrame()->evaluateJavaScript(strScript.arg(tag, strPieces)).toString();
    QStringList const edges = strEdges.split(QLatin1Char(';'));
    // An empty result splits into a single entry, so a page with no matching element fails here
    // for every row, since each row has more than one piece.
    QCOMPARE(edges.size(), pieces.size());
    for (int i = 0; i + 1 < edges.size(); ++i)
    {
        double const dRight = edges.at(i).section(QLatin1Char(','), 1, 1).toDouble();
        double const dNextLeft = edges.at(i + 1).section(QLatin1Char(','), 0, 0).toDouble();
        // Half a pixel allows for subpixel rounding. If "241" were drawn left of "164", the right
        // edge of "164" would exceed the left edge of "241" and the check would fail.
        QVERIFY2(dRight <= dNextLeft + 0.5, qPrintable(pieces.at(i + 1) + QStringLiteral(": ") + strEdges));
    }
}

void TestPagesBidi::drawnInItsPlace_data()
{
    QTest::addColumn<QString>("path");
    // Names with a comma; a note that ends with a full stop; places and dates
    // in sentences; a GEDCOM line with slashes.
    QTest::newRow("date index") << "/DATE-BIRTH";
    QTest::newRow("family record") << "/REC_bid_F1_";
    QTest::newRow("individual record") << "/REC_bid_I1_";
    QTest::newRow("GEDCOM text") << "/REC_bid_I1_tab_gedcomtext_";
}

// Each isolate is drawn within the box the view laid it out in: text after
// it starts at the box's end, so a run drawn wider than it was measured
// would be drawn over that text. Everything else is hidden, and the page
// painted once for each isolate.
void TestPagesBidi::drawnInItsPlace()
{
    QFETCH(QString, path);
    QWebPage page;
    page.setViewportSize(QSize(1600, 1000));
    page.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    QWebFrame* pFrame = page.mainFrame();
    QString const strLoadFault =
        LoadHtmlAndWait(pFrame, s_strDocType + PageHTML(path), QUrl(QStringLiteral("myp://myp") + path));
    QVERIFY2(strLoadFault.isEmpty(), qPrintable(strLoadFault));
    // The viewport is resized to the full contents so that render paints every isolate, not just
    // the part of the page that fits in the first screen.
    page.setViewportSize(pFrame->contentsSize());
    // Visibility is inherited but can be overridden by a descendant, so after this only the bdi
    // set to visible is painted.
    pFrame->evaluateJavaScript(QStringLiteral("document.body.style.visibility = 'hidden';"));
    int const nIsolates = pFrame->evaluateJavaScript(QStringLiteral("document.getElementsByTagName('bdi').length")).toInt();
    QVERIFY(nIsolates > 0);
    QString const strShow = QStringLiteral(R"(
(function (i, visibility) {
    var isolate = document.getElementsByTagName('bdi')[i];
    isolate.style.visibility = visibility;
    var box = isolate.getBoundingClientRect();
    return [box.left, box.top, box.right, box.bottom, isolate.textContent].join('|');
})(%1, '%2')
)");
    for (int i = 0; i < nIsolates; ++i)
    {
        // Shows isolate i and returns its left, top, right and bottom edges and its text, joined
        // by '|'.
        QStringList const box = pFrame->evaluateJavaScript(strShow.arg(i).arg(QStringLiteral("visible"))).toString().split(QLatin1Char('|'));
        QCOMPARE(box.size(), 5);
        // Not shown on screen (the heading kept for printing).
        if (box.at(2).toDouble() - box.at(0).toDouble() < 1)
            continue;
        QImage image(page.viewportSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        pFrame->render(&painter);
        painter.end();
        // An empty value clears the inline style, so the isolate inherits hidden again before the
        // next one is shown.
        pFrame->evaluateJavaScript(strShow.arg(i).arg(QString()));

        // The starting values give an empty span; if no dark pixel is found, nRight stays -1.
        int nLeft = image.width();
        int nRight = -1;
        // Scans the isolate's rows, clamped to the image, across the full width, so ink drawn past
        // either side of the box is still found.
        for (int y = qMax(0, int(box.at(1).toDouble())); y < qMin(image.height(), int(box.at(3).toDouble()) + 1); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                {
                    nLeft = qMin(nLeft, x);
                    nRight = qMax(nRight, x);
                }
        // A visible isolate that paints no dark pixel fails, and the message names its text.
        QVERIFY2(nRight >= 0, qPrintable(box.at(4)));
        // A glyph may reach a pixel or two past its advance.
        QVERIFY2(nLeft >= box.at(0).toDouble() - 3 && nRight <= box.at(2).toDouble() + 3,
                 qPrintable(QStringLiteral("%1: drawn from %2 to %3, laid out from %4 to %5")
                                .arg(box.at(4)).arg(nLeft).arg(nRight).arg(box.at(0), box.at(2))));
    }
}

// QTEST_MAIN rather than the GUI-less form, because QWebPage and painting the page need a full
// application object.
QTEST_MAIN(TestPagesBidi)
#include "tst_pages_bidi.moc"
