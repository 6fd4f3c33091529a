/*
 * Tests CCmnHtml, a value that holds markup in m_strHtml, together with the H_ element writers and
 * the Cmn join and expand helpers, by comparing the produced markup string exactly. Text enters
 * through FromText, FromChar and their multiline forms, which escape markup characters and, in the
 * multiline forms, turn line feeds into <br/>; FromHtml takes markup as given. FromIsolatedText
 * wraps text holding right-to-left characters in <bdi> and separates each right-to-left word from
 * its neighbours with empty comments. Many tests are data driven, with one row per case and
 * columns for the single-line and multiline results.
 */
#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"

#include <QtTest>

// Writer pointer types are registered as metatypes so that they can sit in QTest data columns; the
// attribute list is registered for the same reason.
typedef CCmnHtml (*TContentWriter)(CCmnHtml const&);
typedef CCmnHtml (*TEmptyWriter)();
Q_DECLARE_METATYPE(TContentWriter)
Q_DECLARE_METATYPE(TEmptyWriter)
Q_DECLARE_METATYPE(CCmnHtmlTagAttrs)

namespace {

// Takes the literal as finished markup with no escaping. Tests use it both for inputs and for
// expected fragments.
CCmnHtml Html(char const* psz)
{
    return CCmnHtml::FromHtml(psz);
}

// Each string becomes markup as given. An empty string gives an empty item, which the join tests
// rely on.
QList<CCmnHtml> HtmlList(QStringList const& asItems)
{
    QList<CCmnHtml> items;
    for (QString const& str : asItems)
        items.append(CCmnHtml::FromHtml(str));
    return items;
}

} // namespace

class TestHtml : public QObject
{
    Q_OBJECT
private slots:
    void fromText_data();
    void fromText();
    void plainTextIsShared();
    void isolatedText_data();
    void isolatedText();
    void isolatedHtml();
    void isolatedTextGrowth_data();
    void isolatedTextGrowth();
    void latin1CharText();
    void fromChar_data();
    void fromChar();
    void startTag_data();
    void startTag();
    void hostileAttributeValues_data();
    void hostileAttributeValues();
    void wrappers();
    void appendWithSpacing_data();
    void appendWithSpacing();
    void textLinesAndItems();
    void joinsAndCase();
    void contentWriters_data();
    void contentWriters();
    void nestedBlocksKeepTheirBlanks();
    void anchor();
    void emptyWriters_data();
    void emptyWriters();
    void nbspAndMiddots();
    void joinSkippingEmpty();
    void joinGroups_data();
    void joinGroups();
    void joinCommaThenSpace_data();
    void joinCommaThenSpace();
    void expandBracketedKeys_data();
    void expandBracketedKeys();
};

// Only escaping differs between the two forms, apart from line feeds. A line feed becomes <br/> in
// the multiline form, while a carriage return is kept in both. Double quotes are left alone when
// nothing else needs escaping, but are escaped once another character such as '<' forces a new
// string to be built.
void TestHtml::fromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("multi");
    QTest::newRow("double quotes alone kept") << "say \"hi\"" << "say \"hi\"" << "say \"hi\"";
    QTest::newRow("quotes escaped once slow copy runs") << "a<\"b\"" << "a&lt;&quot;b&quot;" << "a&lt;&quot;b&quot;";
    QTest::newRow("ampersand and greater-than") << "Smith & Sons > 3" << "Smith &amp; Sons &gt; 3"
                                                << "Smith &amp; Sons &gt; 3";
    QTest::newRow("line feed") << "x\ny" << "x\ny" << "x<br/>y";
    QTest::newRow("carriage return stays before break") << "x\r\ny" << "x\r\ny" << "x\r<br/>y";
    QTest::newRow("apostrophe and letters untouched") << "O'Brien \u00e9\u4e2d" << "O'Brien \u00e9\u4e2d"
                                                      << "O'Brien \u00e9\u4e2d";
    QTest::newRow("script never becomes markup") << "<script>alert(1)</script>"
                                                 << "&lt;script&gt;alert(1)&lt;/script&gt;"
                                                 << "&lt;script&gt;alert(1)&lt;/script&gt;";
    QTest::newRow("empty") << "" << "" << "";
}

// Text of at most one character must give the same result through the char forms; the empty row
// gives a null character and is skipped. The char const* overloads are checked only when the text
// survives a Latin-1 round trip, so the row with a Chinese character skips that part.
void TestHtml::fromText()
{
    QFETCH(QString, text);
    QFETCH(QString, single);
    QFETCH(QString, multi);
    QCOMPARE(CCmnHtml::FromText(text).m_strHtml, single);
    QCOMPARE(CCmnHtml::FromMultilineText(text).m_strHtml, multi);
    if (text.size() < 2) {
        // Every form treats one character the same way.
        const QChar c = text.isEmpty() ? QChar() : text.at(0);
        if (!c.isNull()) {
            QCOMPARE(CCmnHtml::FromChar(c).m_strHtml, single);
            QCOMPARE(CCmnHtml::FromMultilineChar(c).m_strHtml, multi);
        }
    }
    const QByteArray latin1 = text.toLatin1();
    if (QString::fromLatin1(latin1) == text) {
        QCOMPARE(CCmnHtml::FromText(latin1.constData()).m_strHtml, single);
        QCOMPARE(CCmnHtml::FromMultilineText(latin1.constData()).m_strHtml, multi);
    }
}

// A string that needs no escaping must come back as the same buffer, which is checked by comparing
// constData pointers rather than contents.
void TestHtml::plainTextIsShared()
{
    const QString strText = QStringLiteral("John Smith (1850-1920)").repeated(2);
    QCOMPARE(CCmnHtml::FromText(strText).m_strHtml.constData(), strText.constData());
    QCOMPARE(CCmnHtml::FromMultilineText(strText).m_strHtml.constData(), strText.constData());

    CCmnHtml html = CCmnHtml::FromText(strText);
    // Appending to the result must leave strText unchanged even though the two shared one buffer.
    html += CCmnHtml::FromText("!");
    QCOMPARE(strText, QStringLiteral("John Smith (1850-1920)").repeated(2));

    // Left-to-right text from the file is not wrapped, so it is not copied either.
    QCOMPARE(CCmnHtml::FromIsolatedText(strText).m_strHtml.constData(), strText.constData());
}

// Latin, Greek, Cyrillic and Chinese text is returned as it is. Any right-to-left letter,
// Arabic-Indic digit, right-to-left mark, directional override or isolate control causes the whole
// value to be wrapped in <bdi>. Inside, an empty comment "<!---->" parts each right-to-left run
// from adjacent blanks, punctuation, brackets, digits and line breaks. For example, "Jerusalem, "
// plus a Hebrew word gets one marker, placed before the word, because nothing follows it.
void TestHtml::isolatedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("multi");
    QTest::newRow("Latin name and years left alone") << "Smith, John, 1850-1920" << "Smith, John, 1850-1920"
                                                     << "Smith, John, 1850-1920";
    QTest::newRow("Greek, Cyrillic and Chinese left alone") << "\u03a9 \u0418\u0432\u0430\u043d \u738b"
                                                            << "\u03a9 \u0418\u0432\u0430\u043d \u738b"
                                                            << "\u03a9 \u0418\u0432\u0430\u043d \u738b";
    QTest::newRow("Hebrew name") << "\u05e9\u05de\u05e2\u05d5\u05df" << "<bdi>\u05e9\u05de\u05e2\u05d5\u05df</bdi>"
                                 << "<bdi>\u05e9\u05de\u05e2\u05d5\u05df</bdi>";
    QTest::newRow("Arabic escaped inside the isolate")
        << "\u0623\u062d\u0645\u062f <\u0628\u0646>"
        << "<bdi>\u0623\u062d\u0645\u062f<!----> &lt;<!---->\u0628\u0646<!---->&gt;</bdi>"
        << "<bdi>\u0623\u062d\u0645\u062f<!----> &lt;<!---->\u0628\u0646<!---->&gt;</bdi>";
    QTest::newRow("Latin with one Hebrew word") << "Jerusalem, \u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd"
                                                << "<bdi>Jerusalem, <!---->\u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd</bdi>"
                                                << "<bdi>Jerusalem, <!---->\u05d9\u05e8\u05d5\u05e9\u05dc\u05d9\u05dd</bdi>";
    QTest::newRow("Arabic-Indic digits alone") << "\u0661\u0662\u0663" << "<bdi>\u0661\u0662\u0663</bdi>"
                                               << "<bdi>\u0661\u0662\u0663</bdi>";
    QTest::newRow("right-to-left mark alone") << "x\u200f" << "<bdi>x\u200f</bdi>" << "<bdi>x\u200f</bdi>";
    QTest::newRow("unclosed left-to-right override") << "\u202dabc" << "<bdi>\u202dabc</bdi>" << "<bdi>\u202dabc</bdi>";
    QTest::newRow("isolate controls") << "\u2068x\u2069" << "<bdi>\u2068x\u2069</bdi>" << "<bdi>\u2068x\u2069</bdi>";
    // A letter outside the first plane is a surrogate pair, and it is handled as one letter; no
    // marker is placed between its halves.
    QTest::newRow("Phoenician beyond the first plane") << "\U00010900 1, \U00010900" << "<bdi>\U00010900<!----> 1, <!---->\U00010900</bdi>"
                                                       << "<bdi>\U00010900<!----> 1, <!---->\U00010900</bdi>";
    // The single-line form parts the line feed with a marker on each side, while the multiline
    // form turns it into <br/> with no markers.
    QTest::newRow("lines of Hebrew") << "\u05d0\n\u05d1" << "<bdi>\u05d0<!---->\n<!---->\u05d1</bdi>" << "<bdi>\u05d0<br/>\u05d1</bdi>";
    // The view measures a piece of text right only when its first and last
    // characters stand at its ends as drawn.
    QTest::newRow("comma and full stop parted from Arabic letters")
        << "\u0628\u0646, \u0623\u062d\u0645\u062f."
        << "<bdi>\u0628\u0646<!---->, <!---->\u0623\u062d\u0645\u062f<!---->.</bdi>"
        << "<bdi>\u0628\u0646<!---->, <!---->\u0623\u062d\u0645\u062f<!---->.</bdi>";
    QTest::newRow("blanks around each right-to-left word") << "\u0628\u0646 \u062d\u0646\u0628\u0644 x \u05d0"
        << "<bdi>\u0628\u0646<!----> <!---->\u062d\u0646\u0628\u0644<!----> x <!---->\u05d0</bdi>"
        << "<bdi>\u0628\u0646<!----> <!---->\u062d\u0646\u0628\u0644<!----> x <!---->\u05d0</bdi>";
    QTest::newRow("digits and brackets at the ends of a word") << "(\u0628\u0646) \u0628\u0646164 164\u0628\u0646 \u0628\u0661\u0628"
        << "<bdi>(<!---->\u0628\u0646<!---->) <!---->\u0628\u0646<!---->164 164<!---->\u0628\u0646<!----> <!---->\u0628\u0661\u0628</bdi>"
        << "<bdi>(<!---->\u0628\u0646<!---->) <!---->\u0628\u0646<!---->164 164<!---->\u0628\u0646<!----> <!---->\u0628\u0661\u0628</bdi>";
    QTest::newRow("letters of two scripts in one word stay together") << "ab\u0628\u0646cd \u05d0x"
        << "<bdi>ab\u0628\u0646cd <!---->\u05d0x</bdi>" << "<bdi>ab\u0628\u0646cd <!---->\u05d0x</bdi>";
    QTest::newRow("marks and joiners stay with their letters") << "\u0645\u0650\u200c\u0646 \u05d0\u05b8."
                                                             << "<bdi>\u0645\u0650\u200c\u0646<!----> <!---->\u05d0\u05b8<!---->.</bdi>"
                                                             << "<bdi>\u0645\u0650\u200c\u0646<!----> <!---->\u05d0\u05b8<!---->.</bdi>";
    QTest::newRow("empty") << "" << "" << "";
}

// CmnNeedsBidiIsolation must be true exactly when isolation changed the output. For left-to-right
// and empty rows, both forms give the same string, so it is false.
void TestHtml::isolatedText()
{
    QFETCH(QString, text);
    QFETCH(QString, single);
    QFETCH(QString, multi);
    QCOMPARE(CCmnHtml::FromIsolatedText(text).m_strHtml, single);
    QCOMPARE(CCmnHtml::FromIsolatedMultilineText(text).m_strHtml, multi);
    QCOMPARE(CmnNeedsBidiIsolation(text), single != CCmnHtml::FromText(text).m_strHtml);
}

// Isolated wraps existing markup in <bdi> only when it holds right-to-left text; it adds no
// markers inside. Markup without such text, and empty markup, come back unchanged.
void TestHtml::isolatedHtml()
{
    QCOMPARE(CCmnHtml::Isolated(CCmnHtml::FromHtml(QStringLiteral("<i>\u05d0</i> 1"))).m_strHtml,
             QStringLiteral("<bdi><i>\u05d0</i> 1</bdi>"));
    QCOMPARE(CCmnHtml::Isolated(Html("<i>a</i> 1")).m_strHtml, QStringLiteral("<i>a</i> 1"));
    QVERIFY(CCmnHtml::Isolated(CCmnHtml()).IsEmpty());
}

// maxParts bounds the number of markers, so a long hostile value can't grow without limit. Letters
// of two scripts run together form one word and get no marker. A run of Arabic letters alternating
// with full stops or digits is allowed one marker in total. Each separate right-to-left word may
// get two, so 5000 words allow 10000.
void TestHtml::isolatedTextGrowth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxParts");
    // Long values of a hostile file: letters of two scripts alternating are
    // never parted; otherwise a word is parted twice at most.
    QTest::newRow("Arabic and Latin letters alternating") << QStringLiteral("a\u0628").repeated(20000) << 0;
    QTest::newRow("Arabic and Latin words alternating") << QStringLiteral("ab \u0628\u062a ").repeated(5000) << 2 * 5000;
    QTest::newRow("Arabic letters and full stops alternating") << QStringLiteral("\u0628.").repeated(20000) << 1;
    QTest::newRow("Arabic letters and digits alternating") << QStringLiteral("\u06281").repeated(20000) << 1;
    QTest::newRow("one-letter Arabic words with commas") << QStringLiteral("\u0628, ").repeated(5000) << 2 * 5000;
}

// The length check shows that nothing but markers and the wrapper is added. None of these rows
// contain characters that need escaping. For example, 10000 markers add 70000 characters, and the
// "<bdi></bdi>" wrapper adds 11 more.
void TestHtml::isolatedTextGrowth()
{
    QFETCH(QString, text);
    QFETCH(int, maxParts);
    QString const strHtml = CCmnHtml::FromIsolatedText(text).m_strHtml;
    int const nParts = strHtml.count(QStringLiteral("<!---->"));
    QVERIFY2(nParts <= maxParts, qPrintable(QString::number(nParts)));
    QCOMPARE(strHtml.size(), text.size() + nParts * 7 + int(qstrlen("<bdi></bdi>")));
}

// A char const* is read as Latin-1, so each byte becomes the code point of the same value.
// FromHtml reads it the same way but without escaping, and a null pointer gives empty markup.
void TestHtml::latin1CharText()
{
    QCOMPARE(CCmnHtml::FromText("caf\xe9 <b>").m_strHtml, QStringLiteral("caf\u00e9 &lt;b&gt;"));
    QCOMPARE(CCmnHtml::FromText("na\xefve").m_strHtml, QStringLiteral("na\u00efve"));
    QCOMPARE(CCmnHtml::FromHtml("\xa9 <i>x</i>").m_strHtml, QStringLiteral("\u00a9 <i>x</i>"));
    QVERIFY(CCmnHtml::FromText(static_cast<char const*>(nullptr)).IsEmpty());
}

// Unlike FromText on a longer string, a lone double quote is always escaped here. The apostrophe
// is never escaped.
void TestHtml::fromChar_data()
{
    QTest::addColumn<char>("c");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("multi");
    QTest::newRow("line feed") << '\n' << "\n" << "<br/>";
    QTest::newRow("double quote") << '"' << "&quot;" << "&quot;";
    QTest::newRow("less-than") << '<' << "&lt;" << "&lt;";
    QTest::newRow("apostrophe") << '\'' << "'" << "'";
    QTest::newRow("Latin-1 byte") << '\xe9' << "\u00e9" << "\u00e9";
}

// The last check passes the byte through QLatin1Char, so the QChar overload must agree with the
// char overload.
void TestHtml::fromChar()
{
    QFETCH(char, c);
    QTEST(CCmnHtml::FromChar(c).m_strHtml, "single");
    QTEST(CCmnHtml::FromMultilineChar(c).m_strHtml, "multi");
    QTEST(CCmnHtml::FromChar(QChar(QLatin1Char(c))).m_strHtml, "single");
}

// Attribute values are written in single quotes. The name "!" writes its value raw, with no name
// or quotes. A name added twice is written twice, in the order it was added, not merged.
void TestHtml::startTag_data()
{
    QTest::addColumn<CCmnHtmlTagAttrs>("attrs");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("empty");
    QTest::newRow("no attributes") << CCmnHtmlTagAttrs() << "<td>" << "<td/>";
    QTest::newRow("class and raw nowrap") << CCmnHtmlTagAttrs("class", "c-l", "!", "nowrap")
                                          << "<td class='c-l' nowrap>" << "<td class='c-l' nowrap/>";
    QTest::newRow("name added twice written twice")
        << CCmnHtmlTagAttrs("class", "a").Add("id", "x").Add("class", "b")
        << "<td class='a' id='x' class='b'>" << "<td class='a' id='x' class='b'/>";
}

// H_Element must equal the start tag, then the content unescaped, then the end tag, so all three
// share the same attribute writing.
void TestHtml::startTag()
{
    QFETCH(CCmnHtmlTagAttrs, attrs);
    QTEST(H_StartTag(attrs, QStringLiteral("td")).m_strHtml, "start");
    QTEST(H_EmptyTag(attrs, QStringLiteral("td")).m_strHtml, "empty");
    QCOMPARE(H_StartTag(QStringLiteral("td")).m_strHtml, QStringLiteral("<td>"));
    QCOMPARE(H_EndTag(QStringLiteral("td")).m_strHtml, QStringLiteral("</td>"));
    QCOMPARE(H_Element(attrs, QStringLiteral("td"), Html("x")).m_strHtml,
             H_StartTag(attrs, QStringLiteral("td")).m_strHtml + QStringLiteral("x</td>"));
    QCOMPARE(H_Element(QStringLiteral("b"), Html("x")).m_strHtml, QStringLiteral("<b>x</b>"));
}

// Because values are single-quoted, an apostrophe becomes &#39;, which keeps it from ending the
// value. Angle brackets, double quotes and ampersands are escaped as in text, and a value needing
// nothing is written as given.
void TestHtml::hostileAttributeValues_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");
    QTest::newRow("apostrophe closing the value") << "x' onerror='alert(1)" << "x&#39; onerror=&#39;alert(1)";
    QTest::newRow("script tag") << "<script>" << "&lt;script&gt;";
    QTest::newRow("double quote") << "a\"b" << "a&quot;b";
    QTest::newRow("ampersand in a link") << "page?a=1&b=2" << "page?a=1&amp;b=2";
    QTest::newRow("plain value shared") << "c-l" << "c-l";
}

// The same escaping holds for H_StartTag, H_EmptyTag, the href of H_a and the attributes of H_td.
// H_td also writes a blank after its end tag.
void TestHtml::hostileAttributeValues()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("title"), value), QStringLiteral("img")).m_strHtml,
             "<img title='" + written + "'>");
    QCOMPARE(H_EmptyTag(CCmnHtmlTagAttrs(QStringLiteral("src"), value), QStringLiteral("img")).m_strHtml,
             "<img src='" + written + "'/>");
    QCOMPARE(H_a(value, Html("x")).m_strHtml, "<a href='" + written + "'>x</a>");
    QCOMPARE(H_td(CCmnHtmlTagAttrs(QStringLiteral("class"), value), Html("x")).m_strHtml,
             "<td class='" + written + "'>x</td> ");
    // The raw pseudo-attribute is the caller's own text and stays as given.
    QCOMPARE(H_StartTag(CCmnHtmlTagAttrs(QStringLiteral("!"), value), QStringLiteral("body")).m_strHtml,
             "<body " + value + ">");
}

// AddClass and AddID wrap the markup in a span. Disabled text uses class c-d and labels use class
// c-l. Label first escapes its text as multiline text, so "&" becomes &amp; and a line feed
// becomes <br/>.
void TestHtml::wrappers()
{
    QCOMPARE(CCmnHtml::AddClass(QStringLiteral("c-d"), Html("x")).m_strHtml, QStringLiteral("<span class='c-d'>x</span>"));
    QCOMPARE(CCmnHtml::AddID(QStringLiteral("n1"), Html("x")).m_strHtml, QStringLiteral("<span id='n1'>x</span>"));
    QCOMPARE(CCmnHtml::AddDisabledTextColor(Html("x")).m_strHtml, QStringLiteral("<span class='c-d'>x</span>"));
    QCOMPARE(CCmnHtml::AddLabelFormatting(Html("<b>x</b>")).m_strHtml,
             QStringLiteral("<span class='c-l'><b>x</b></span>"));
    QCOMPARE(CCmnHtml::Label(QStringLiteral("Born & bred\nhere")).m_strHtml,
             QStringLiteral("<span class='c-l'>Born &amp; bred<br/>here</span>"));
    QCOMPARE(H_EmptyTag(CCmnHtml::TagImageAttrs(), QStringLiteral("img")).m_strHtml,
             QStringLiteral("<img src='qrc:/cmn/pixmaps/taggedrecord-14x14.png' style='vertical-align: top;' "
                            "width='14' height='14' border='0'/>"));
    // In H_Surround, the middle argument is markup kept as given, while the outer strings are
    // escaped as multiline text: "<" becomes &lt; and "\n" becomes <br/>.
    QCOMPARE(H_Surround("[", Html("<a href='x'>I1</a>"), "]").m_strHtml, QStringLiteral("[<a href='x'>I1</a>]"));
    QCOMPARE(H_Surround(QStringLiteral("<"), Html("x"), QStringLiteral("\n")).m_strHtml, QStringLiteral("&lt;x<br/>"));
    // Adding two markup values joins them without escaping either one.
    QCOMPARE((Html("a") + Html("<b>")).m_strHtml, QStringLiteral("a<b>"));
}

// The separator, ", " or &nbsp;, is added only when both sides are non-empty. An empty fragment
// simply takes the item, and an empty item leaves the fragment as it was.
void TestHtml::appendWithSpacing_data()
{
    QTest::addColumn<QString>("fragment");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("comma");
    QTest::addColumn<QString>("nbsp");
    QTest::newRow("empty fragment takes item") << "" << "a" << "a" << "a";
    QTest::newRow("empty item changes nothing") << "a" << "" << "a" << "a";
    QTest::newRow("both present") << "a" << "b" << "a, b" << "a&nbsp;b";
}

void TestHtml::appendWithSpacing()
{
    QFETCH(QString, fragment);
    QFETCH(QString, item);
    CCmnHtml htmlComma = CCmnHtml::FromHtml(fragment);
    htmlComma.AppendWithCommaSpacing(CCmnHtml::FromHtml(item));
    QTEST(htmlComma.m_strHtml, "comma");
    CCmnHtml htmlNbsp = CCmnHtml::FromHtml(fragment);
    htmlNbsp.AppendWithNbspSpacing(CCmnHtml::FromHtml(item));
    QTEST(htmlNbsp.m_strHtml, "nbsp");
}

// H_FromTextLines trims each line, drops lines that are blank after trimming, escapes the rest and
// joins them with <br/>. In the comma form, " London," ends up as "London, England" with one
// comma, so an item's own trailing comma doesn't double the separator. H_FromTextItems joins with
// the given character followed by a blank.
void TestHtml::textLinesAndItems()
{
    QCOMPARE(H_FromTextLines({ "  first  ", "", "second", "   " }).m_strHtml, QStringLiteral("first<br/>second"));
    QCOMPARE(H_FromTextLines({ "a < b", "c" }).m_strHtml, QStringLiteral("a &lt; b<br/>c"));
    QCOMPARE(H_FromCommaSeparatedItems({ " London,", "", " England " }).m_strHtml, QStringLiteral("London, England"));
    QCOMPARE(H_FromBlankSeparatedItems({ "a", "b" }).m_strHtml, QStringLiteral("a  b"));
    QCOMPARE(H_FromTextItems({ "x&y", " z" }, QLatin1Char(';')).m_strHtml, QStringLiteral("x&amp;y; z"));
}

// CmnJoinHtmlNonEmpty skips empty items, so an all-empty list or no list gives empty markup. The
// case helpers change the whole markup string, tags and entities included, so &amp; becomes &AMP;.
void TestHtml::joinsAndCase()
{
    QCOMPARE(CmnJoinHtmlNonEmpty(HtmlList({ "", "a", "", "b" }), Html(", ")).m_strHtml, QStringLiteral("a, b"));
    QVERIFY(CmnJoinHtmlNonEmpty(HtmlList({ "", "" }), Html(", ")).IsEmpty());
    QVERIFY(CmnJoinHtmlNonEmpty(QList<CCmnHtml>(), Html(", ")).IsEmpty());
    const QList<CCmnHtml> upper = CmnHtmlListToUpper(HtmlList({ "Smith &amp; co", "<i>x</i>" }));
    QCOMPARE(upper.size(), 2);
    QCOMPARE(upper.at(0).m_strHtml, QStringLiteral("SMITH &AMP; CO"));
    QCOMPARE(upper.at(1).m_strHtml, QStringLiteral("<I>X</I>"));
    QCOMPARE(CmnHtmlListToLower(HtmlList({ "AB" })).at(0).m_strHtml, QStringLiteral("ab"));
}

// Block writers write one blank after their end tag, and inline writers write nothing after it.
// The flag in each entry of the table says which kind a writer is.
void TestHtml::contentWriters_data()
{
    QTest::addColumn<TContentWriter>("writer");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("block");
    struct SWriter
    {
        TContentWriter pWriter;
        char const* pszTag;
        bool bBlock;
    };
    const SWriter aWriters[] = {
        { &H_b, "b", false },         { &H_bdi, "bdi", false },         { &H_big, "big", false },         { &H_center, "center", false },
        { &H_code, "code", false },   { &H_i, "i", false },             { &H_nobr, "nobr", false },
        { &H_pre, "pre", false },     { &H_span, "span", false },       { &H_sub, "sub", false },
        { &H_sup, "sup", false },     { &H_u, "u", false },             { &H_ul, "ul", false },
        { &H_body, "body", true },    { &H_colgroup, "colgroup", true }, { &H_div, "div", true },
        { &H_h1, "h1", true },        { &H_h2, "h2", true },             { &H_h3, "h3", true },
        { &H_h4, "h4", true },        { &H_h5, "h5", true },             { &H_head, "head", true },
        { &H_html, "html", true },    { &H_li, "li", true },             { &H_ol, "ol", true },
        { &H_p, "p", true },          { &H_style, "style", true },       { &H_table, "table", true },
        { &H_tbody, "tbody", true },  { &H_tfoot, "tfoot", true },       { &H_thead, "thead", true },
        { &H_title, "title", true },  { &H_td, "td", true },             { &H_th, "th", true },
        { &H_tr, "tr", true },
    };
    for (SWriter const& w : aWriters)
        QTest::newRow(w.pszTag) << w.pWriter << QString::fromLatin1(w.pszTag) << w.bBlock;
}

// The content is not escaped again, and empty content still produces both tags.
void TestHtml::contentWriters()
{
    QFETCH(TContentWriter, writer);
    QFETCH(QString, tag);
    QFETCH(bool, block);
    const QString strBlank = block ? QStringLiteral(" ") : QString();
    QCOMPARE(writer(Html("x &amp; y")).m_strHtml, "<" + tag + ">x &amp; y</" + tag + ">" + strBlank);
    QCOMPARE(writer(CCmnHtml()).m_strHtml, "<" + tag + "></" + tag + ">" + strBlank);
}

// An inner block's trailing blank stays inside the outer element. A span given attributes still
// writes no trailing blank.
void TestHtml::nestedBlocksKeepTheirBlanks()
{
    QCOMPARE(H_tr(H_td(Html("x"))).m_strHtml, QStringLiteral("<tr><td>x</td> </tr> "));
    QCOMPARE(H_td(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c-l")), Html("x")).m_strHtml,
             QStringLiteral("<td class='c-l'>x</td> "));
    QCOMPARE(H_span(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c")), Html("x")).m_strHtml,
             QStringLiteral("<span class='c'>x</span>"));
}

// The href is written after the caller's attributes, including the raw "!" entry.
void TestHtml::anchor()
{
    QCOMPARE(H_a(QStringLiteral("myp://myp/I1"), Html("John")).m_strHtml,
             QStringLiteral("<a href='myp://myp/I1'>John</a>"));
    const CCmnHtmlTagAttrs attrs(QStringLiteral("class"), QStringLiteral("c-x"), QStringLiteral("!"),
                                 QStringLiteral("target=_blank"));
    QCOMPARE(H_a(attrs, QStringLiteral("u"), Html("v")).m_strHtml,
             QStringLiteral("<a class='c-x' target=_blank href='u'>v</a>"));
    // The caller's list is not changed by the added href.
    QCOMPARE(attrs.Pairs().size(), 2);
}

// Writers of empty elements return a self-closing tag.
void TestHtml::emptyWriters_data()
{
    QTest::addColumn<TEmptyWriter>("writer");
    QTest::addColumn<QString>("expected");
    QTest::newRow("br") << TEmptyWriter(&H_br) << "<br/>";
    QTest::newRow("col") << TEmptyWriter(&H_col) << "<col/>";
    QTest::newRow("hr") << TEmptyWriter(&H_hr) << "<hr/>";
    QTest::newRow("link") << TEmptyWriter(&H_link) << "<link/>";
    QTest::newRow("meta") << TEmptyWriter(&H_meta) << "<meta/>";
}

// The returned copy is changed and then the writer is called again, which checks that the change
// can't reach later results. H_br also accepts attributes.
void TestHtml::emptyWriters()
{
    QFETCH(TEmptyWriter, writer);
    QTEST(writer().m_strHtml, "expected");
    CCmnHtml html = writer();
    html += Html("changed");
    QTEST(writer().m_strHtml, "expected");
    QCOMPARE(H_br(CCmnHtmlTagAttrs(QStringLiteral("class"), QStringLiteral("c"))).m_strHtml,
             QStringLiteral("<br class='c'/>"));
}

// H_nbsp writes n entities, and zero or a negative count gives empty markup. H_JoinWithMiddots
// skips empty items and puts " &middot;&nbsp;" between the rest.
void TestHtml::nbspAndMiddots()
{
    QVERIFY(H_nbsp(0).IsEmpty());
    QCOMPARE(H_nbsp(3).m_strHtml, QStringLiteral("&nbsp;&nbsp;&nbsp;"));
    QVERIFY(H_nbsp(-1).IsEmpty());
    QVERIFY(H_JoinWithMiddots(QList<CCmnHtml>()).IsEmpty());
    QVERIFY(H_JoinWithMiddots(HtmlList({ "", "" })).IsEmpty());
    QCOMPARE(H_JoinWithMiddots(HtmlList({ "", "a" })).m_strHtml, QStringLiteral("a"));
    QCOMPARE(H_JoinWithMiddots(HtmlList({ "a", "", "b" })).m_strHtml, QStringLiteral("a &middot;&nbsp;b"));
}

// Empty items after the first are skipped, so "a", "", "b" gives "a; b".
void TestHtml::joinSkippingEmpty()
{
    QVERIFY(CmnJoinSkippingEmpty(QList<CCmnHtml>(), Html("; ")).IsEmpty());
    QCOMPARE(CmnJoinSkippingEmpty(HtmlList({ "a", "", "b" }), Html("; ")).m_strHtml, QStringLiteral("a; b"));
    // The first item opens the result whatever it holds.
    QCOMPARE(CmnJoinSkippingEmpty(HtmlList({ "", "a", "b" }), Html("; ")).m_strHtml, QStringLiteral("; a; b"));
}

// An empty item ends the current group. The item after that break, or the very first item, opens
// the next group even when it is empty. Tracing "a", "", "", "b": "a" closes with "|", the second
// "" opens a group, then "," and "b" follow, giving "a|,b". A trailing empty item adds nothing.
void TestHtml::joinGroups_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two groups") << QStringList({ "x", "y", "", "z" }) << "x,y|z";
    QTest::newRow("second empty item opens an empty group") << QStringList({ "a", "", "", "b" }) << "a|,b";
    QTest::newRow("trailing empty item adds nothing") << QStringList({ "a", "b", "" }) << "a,b";
    QTest::newRow("leading empty item opens the first group") << QStringList({ "", "a" }) << ",a";
    QTest::newRow("no items") << QStringList() << "";
}

void TestHtml::joinGroups()
{
    QFETCH(QStringList, items);
    QTEST(CmnJoinGroups(HtmlList(items), Html(","), Html("|")).m_strHtml, "expected");
}

// ", " goes between first and second, and a blank goes before third. Each separator is left out
// when the part before or after it is empty, so no result starts with a separator.
void TestHtml::joinCommaThenSpace_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("third");
    QTest::addColumn<QString>("expected");
    QTest::newRow("all three") << "a" << "b" << "c" << "a, b c";
    QTest::newRow("second only") << "" << "b" << "" << "b";
    QTest::newRow("third only has no leading blank") << "" << "" << "c" << "c";
    QTest::newRow("first and third joined by a blank") << "a" << "" << "c" << "a c";
    QTest::newRow("first and second") << "a" << "b" << "" << "a, b";
}

void TestHtml::joinCommaThenSpace()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, third);
    QTEST(CmnJoinCommaThenSpace(first, second, third), "expected");
}

// Each [key] is replaced by its value, and an unknown key by the default "?". In "[[name]" the key
// is "[name", which is unknown. An unclosed '[' turns the rest of the text into "!!". A ']' with
// no '[' before it is kept.
void TestHtml::expandBracketedKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no brackets") << "plain text]" << "plain text]";
    QTest::newRow("known and unknown keys") << "[name] of [place]" << "Ann of ?";
    QTest::newRow("empty key") << "a[]b" << "a<empty>b";
    QTest::newRow("bracket inside key") << "[[name]" << "?";
    QTest::newRow("unclosed bracket") << "x [name" << "x !!";
    QTest::newRow("bracket last") << "x [" << "x !!";
}

void TestHtml::expandBracketedKeys()
{
    QFETCH(QString, text);
    QHash<QString, QString> hashValues;
    hashValues.insert(QStringLiteral("name"), QStringLiteral("Ann"));
    hashValues.insert(QString(), QStringLiteral("<empty>"));
    QTEST(CmnExpandBracketedKeys(text, hashValues, QStringLiteral("?")), "expected");
    // With an empty hash, every key takes the default.
    QCOMPARE(CmnExpandBracketedKeys(QStringLiteral("[name]"), QHash<QString, QString>(), QStringLiteral("?")),
             QStringLiteral("?"));
}

// No application object is created, because these tests only build strings.
QTEST_APPLESS_MAIN(TestHtml)
#include "tst_html.moc"
