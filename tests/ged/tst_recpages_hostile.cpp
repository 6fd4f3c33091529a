// Every value of a hostile file (markup, quotes, ampersands and an attribute
// break, each around a marker) reaches the record pages as text: the marker
// is shown, but never becomes markup, in text or in attributes.

#include "cmn/html/CmnHtml.h"
#include "ged/doc/Ged.h"
#include "ged/records/GedHeadRec.h"
#include "ged/records/GedRec.h"
#include "ged/settings/RefsStyles.h"

#include <QtTest>

// Loads the hostile file once, then checks the scanner on fixed snippets and checks every tab of
// every record under three reference styles.
class TestRecPagesHostile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void scannerFindsInjections_data();
    void scannerFindsInjections();
    void everyPageOfEveryRecord_data();
    void everyPageOfEveryRecord();

private:
    // Loaded by initTestCase and shared by every row; each row of everyPageOfEveryRecord resets
    // its styles and caches before rendering.
    CGed m_ged;
};

namespace
{
// Passed one by one as the page's "tab" argument, so each record is rendered on every tab.
QStringList const s_astrTabs{"overview", "chronology", "famchild", "famspouse", "famchart", "pedigree",
                             "descchart", "events", "attributes", "ldsspousesealings", "ldsindividualordinances",
                             "gallery", "multimedialinks", "sourcecitations", "notestructures", "gedcomtext",
                             "gedcomfields", "gedcomxrefs"};

// Letters, digits, '-', '_' and ':' make up element and attribute names; any other character ends
// the name.
bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char(':');
}

// Walks the HTML as a browser would (attribute values in single or double
// quotes) and lists what a value turned into markup: elements the page
// never writes, attributes named by the data, markers inside element names,
// attribute names or the text of an inline element, and bare ampersands.
QStringList MarkupProblems(QString const& strHtml, QString const& strMarker)
{
    // Opening any of these marks the text after it as inline, where the marker must not appear.
    // Only script, em, u and i are reported just for being opened, so the page's own
    // "<b>Overview</b>" passes while "<b>MARK</b>" fails.
    static QStringList const s_astrForeign{"script", "em", "u", "i", "b"};
    QStringList problems;
    // Holds one element name only, and is cleared just by that element's end tag.
    QString strOpenInline;
    int i = 0;
    int const n = strHtml.size();
    while (i < n)
    {
        QChar const c = strHtml.at(i);
        if (c == QLatin1Char('&'))
        {
            // An entity is letters, digits or '#' ended by ';': "&amp;" and "&#39;" pass, but "&
            // Jerry" fails because j stays at i + 1.
            int j = i + 1;
            while (j < n && (strHtml.at(j).isLetterOrNumber() || strHtml.at(j) == QLatin1Char('#')))
                ++j;
            if (j == i + 1 || j >= n || strHtml.at(j) != QLatin1Char(';'))
                problems.append(QStringLiteral("bare ampersand at %1").arg(i));
            // Resumes at the ';' or the breaking character, which is then read as text.
            i = j;
            continue;
        }
        if (c != QLatin1Char('<'))
        {
            // Text runs up to the next '<', or to the end when there is none.
            int const j = strHtml.indexOf(QLatin1Char('<'), i);
            QStringRef const text = strHtml.midRef(i, (j < 0 ? n : j) - i);
            if (!strOpenInline.isEmpty() && text.contains(strMarker))
                problems.append(QStringLiteral("marker inside <%1>").arg(strOpenInline));
            int const nAmp = text.indexOf(QLatin1Char('&'));
            // Stops at an ampersand inside the text so the entity branch checks it next; otherwise
            // jumps to the tag.
            i = nAmp >= 0 ? i + nAmp : (j < 0 ? n : j);
            continue;
        }
        // A tag: its name, then attributes up to the closing ">".
        int j = i + 1;
        bool const fEnd = j < n && strHtml.at(j) == QLatin1Char('/');
        if (fEnd)
            ++j;
        int const nNameStart = j;
        while (j < n && IsNameChar(strHtml.at(j)))
            ++j;
        QString const strName = strHtml.mid(nNameStart, j - nNameStart).toLower();
        // Names are lowercased and so is the marker, so a marker in any case is found.
        if (strName.contains(strMarker.toLower()))
            problems.append(QStringLiteral("marker in element name"));
        // Reads attributes until '>'; spaces and the '/' of a self-closing tag separate them.
        while (j < n && strHtml.at(j) != QLatin1Char('>'))
        {
            QChar const a = strHtml.at(j);
            if (a.isSpace() || a == QLatin1Char('/'))
            {
                ++j;
                continue;
            }
            int const nAttrStart = j;
            while (j < n && !strHtml.at(j).isSpace() && strHtml.at(j) != QLatin1Char('=') &&
                   strHtml.at(j) != QLatin1Char('>'))
                ++j;
            QString const strAttr = strHtml.mid(nAttrStart, j - nAttrStart).toLower();
            // A name starting with "on" is an event handler, and a quote in a name means a value
            // ended early. For "<img title='x' onerror='MARK'>", the name "onerror" is reported.
            if (strAttr.startsWith(QLatin1String("on")) || strAttr.contains(strMarker.toLower()) ||
                strAttr.contains(QLatin1Char('\'')) || strAttr.contains(QLatin1Char('"')))
                problems.append(QStringLiteral("attribute '%1' in <%2>").arg(strAttr, strName));
            if (j < n && strHtml.at(j) == QLatin1Char('='))
            {
                ++j;
                QChar const q = j < n ? strHtml.at(j) : QChar();
                if (q == QLatin1Char('\'') || q == QLatin1Char('"'))
                {
                    // Skips the value up to its matching quote. An escaped &#39; does not close
                    // it, so "title='x&#39; onerror=&#39;MARK'" counts as one value.
                    int const nClose = strHtml.indexOf(q, j + 1);
                    // An unclosed quote consumes the rest of the page.
                    j = nClose < 0 ? n : nClose + 1;
                }
                else
                {
                    // Unquoted values are reported and skipped up to whitespace or '>'.
                    problems.append(QStringLiteral("unquoted value of '%1' in <%2>").arg(strAttr, strName));
                    while (j < n && !strHtml.at(j).isSpace() && strHtml.at(j) != QLatin1Char('>'))
                        ++j;
                }
            }
        }
        if (!fEnd && s_astrForeign.contains(strName))
            strOpenInline = strName;
        else if (fEnd && strName == strOpenInline)
            strOpenInline.clear();
        if (!fEnd && (strName == QLatin1String("script") || strName == QLatin1String("em") ||
                      strName == QLatin1String("u") || strName == QLatin1String("i")))
            problems.append(QStringLiteral("element <%1>").arg(strName));
        // Steps past the '>'; at the end of the input this leaves i beyond n, which ends the loop.
        i = j + 1;
    }
    return problems;
}
}

void TestRecPagesHostile::initTestCase()
{
    // Load returns an error text, which is empty on success.
    QString const strError = m_ged.Load(QStringLiteral(KINLOOM_TEST_DATA_DIR "/recpages-hostile.ged"), 0, nullptr);
    QVERIFY2(strError.isEmpty(), qPrintable(strError));
    // Set once here, so they apply to every row and every style.
    m_ged.m_miscStyles.m_strDateFormat = QStringLiteral("[[d ]mmm ]yyyy");
    m_ged.m_miscSettings.m_bEnableLdsSpecifics = true;
}

void TestRecPagesHostile::scannerFindsInjections_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("clean");
    // A true value means MarkupProblems must report nothing; each false row must trip exactly one
    // kind of check.
    QTest::newRow("escaped text") << "<p>a &lt;b&gt;MARK&lt;/b&gt; x&#39; onerror=&#39;MARK &amp;</p>" << true;
    QTest::newRow("escaped attribute") << "<img title='x&#39; onerror=&#39;MARK'>" << true;
    QTest::newRow("program's own bold without marker") << "<b>Overview</b>" << true;
    QTest::newRow("element from data") << "<p><b>MARK</b></p>" << false;
    QTest::newRow("attribute break") << "<img title='x' onerror='MARK'>" << false;
    QTest::newRow("bare ampersand") << "<p>Tom & Jerry</p>" << false;
}

void TestRecPagesHostile::scannerFindsInjections()
{
    QFETCH(QString, html);
    QFETCH(bool, clean);
    QCOMPARE(MarkupProblems(html, QStringLiteral("MARK")).isEmpty(), clean);
}

// The reference styles choose which values are embedded in the facts, listed
// as footnotes or written after the heading: every way must stay text.
void TestRecPagesHostile::everyPageOfEveryRecord_data()
{
    QTest::addColumn<QString>("xref");
    QTest::addColumn<int>("recordLevel");
    QTest::addColumn<int>("fieldLevel");
    QTest::addColumn<int>("footnoteLevel");
    // Stored as int because the levels pass through QTest data columns.
    int const embedded = int(ERefsDisplayMode::SHOWEMBEDDED);
    int const footnotes = int(ERefsDisplayMode::SHOWASFOOTNOTES);
    struct
    {
        char const* pszName;
        int nRecord, nField, nFootnote;
    } const aStyles[] = {{"default styles", embedded, footnotes, embedded},
                         {"all as footnotes", footnotes, footnotes, footnotes},
                         {"all embedded", embedded, embedded, embedded}};
    // The header is not in Records(), so it is listed first, by name.
    QStringList xrefs{QStringLiteral("HEAD")};
    for (CGedRec const* pRec : m_ged.Records())
        xrefs.append(pRec->Xref());
    // Gives one row per style and record, named like "HEAD, all embedded".
    for (auto const& styles : aStyles)
        for (QString const& strXref : qAsConst(xrefs))
            QTest::newRow(qPrintable(strXref + ", " + styles.pszName))
                << strXref << styles.nRecord << styles.nField << styles.nFootnote;
}

void TestRecPagesHostile::everyPageOfEveryRecord()
{
    QFETCH(QString, xref);
    QFETCH(int, recordLevel);
    QFETCH(int, fieldLevel);
    QFETCH(int, footnoteLevel);
    // All three kinds of references get the same levels, with indirect records and their links
    // embedded.
    for (CRefsStyles* pStyles :
         {&m_ged.m_noteStructureStyles, &m_ged.m_multimediaLinkStyles, &m_ged.m_sourceCitationStyles})
    {
        pStyles->m_eRecordLevel = ERefsDisplayMode(recordLevel);
        pStyles->m_eFieldLevel = ERefsDisplayMode(fieldLevel);
        pStyles->m_eFootnoteLevel = ERefsDisplayMode(footnoteLevel);
        pStyles->m_bEmbedIndirectRecords = true;
        pStyles->m_bEmbedIndirectRecordLinks = true;
    }
    // Clears the document's and each record's caches, so no page from the previous row's styles is
    // reused.
    m_ged.DeletePageCaches();
    // The header is kept apart from the records.
    CGedRec const* pRec = xref == QLatin1String("HEAD") ? m_ged.m_pHeadRec : nullptr;
    for (CGedRec* p : m_ged.Records())
    {
        p->ResetCaches();
        if (p->Xref() == xref)
            pRec = p;
    }
    // Fails when the row's xref matches no record.
    QVERIFY(pRec);
    bool fMarkerShown = false;
    for (QString const& strTab : s_astrTabs)
    {
        // The page key and arguments choose the tab that PageHTML renders.
        m_ged.m_strPageKey = QStringLiteral("REC");
        m_ged.m_listPageArgs = {{QStringLiteral("id"), xref}, {QStringLiteral("tab"), strTab}};
        QString const strHtml = pRec->PageHTML().m_strHtml;
        QStringList const problems = MarkupProblems(strHtml, QStringLiteral("MARK"));
        // On failure, prints the tab, every problem and the whole page.
        QVERIFY2(problems.isEmpty(), qPrintable(strTab + ": " + problems.join("; ") + "\n" + strHtml));
        fMarkerShown = fMarkerShown || strHtml.contains(QLatin1String("MARK"));
    }
    // Requires at least one tab to show the marker, so a page cannot pass by dropping the hostile
    // values.
    QVERIFY(fMarkerShown);
}

// Runs without a GUI application object.
QTEST_GUILESS_MAIN(TestRecPagesHostile)
#include "tst_recpages_hostile.moc"
