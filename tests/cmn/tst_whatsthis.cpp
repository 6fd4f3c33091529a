/*
 * Tests the what's-this help on dialog surfaces, the parser and loader for the what's-this
 * definitions file, and the helpers that find and open help pages and the user guide. Definitions
 * live in the global s_hashWhatsThisDefs under keys of the form "page:key". A test fills the table
 * directly or loads it from a file, and SetWhatsThis looks up a control's key under the surface's
 * m_strHelpPage. Help pages and the guide are opened through modal hooks; CFakeModalHooks collects
 * the opened URLs in m_listOpened, where the tests read them back.
 */
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A bare surface, so the mixin's what's-this, first-load and focus handling can run without a real
// dialog.
class CSurface : public CCmnTabOrDialogOrPanelOrPageMixin
{
};

// The style sheet that every what's-this text is wrapped in; textIsWrappedWithTheStyleSheet
// compares it character for character.
const QString s_strStyle = QStringLiteral(
    "body { color: #4C2626; }div.example { background-color: #E5F3E5; }span.example { background-color: #E5F3E5; }"
    "table.flushbullet { border-top:0px; border-right:0px; border-bottom:0px; border-left:0px; }span.e1, span.e7, "
    "span.e9, span.e11 { font-weight: bold; font-style: italic; }span.e2 { color: red; font-weight: bold; }span.e3, "
    "span.e4, span.e5, span.e6, span.e8, span.e10 { font-weight: bold; }");

} // namespace

class TestWhatsThis : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tableAnswersByHelpPageAndKey_data();
    void tableAnswersByHelpPageAndKey();
    void textIsWrappedWithTheStyleSheet();
    void firstLoadAndInitialFocus();

    void parse_data();
    void parse();
    void loadFromFile();

    void helpPages();
};

void TestWhatsThis::initTestCase()
{
    SetUpDialogsTest();
}

void TestWhatsThis::tableAnswersByHelpPageAndKey_data()
{
    QTest::addColumn<QString>("helpPage");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("body");   // empty: the control gets no what's-this

    // Keys ending in "!", a surface with no help page and an empty definition all give no help.
    QTest::newRow("page and key") << "CChartsPanel.html" << "Style" << "Chart style.";
    QTest::newRow("same key, other page") << "CStylesPanel.html" << "Style" << "Page style.";
    QTest::newRow("key absent") << "CChartsPanel.html" << "Colour" << "";
    QTest::newRow("keys are case-sensitive") << "CChartsPanel.html" << "style" << "";
    QTest::newRow("key with ! has no help") << "CChartsPanel.html" << "Style!" << "";
    QTest::newRow("surface without a help page") << "" << "Style" << "";
    QTest::newRow("empty text counts as absent") << "CChartsPanel.html" << "Empty" << "";
}

void TestWhatsThis::tableAnswersByHelpPageAndKey()
{
    QFETCH(QString, helpPage);
    QFETCH(QString, key);
    QFETCH(QString, body);

    // The table is global, so it is cleared and filled again for each row, which keeps the rows
    // independent.
    s_hashWhatsThisDefs.clear();
    s_hashWhatsThisDefs.insert(QStringLiteral("CChartsPanel.html:Style"), QStringLiteral("Chart style."));
    s_hashWhatsThisDefs.insert(QStringLiteral("CStylesPanel.html:Style"), QStringLiteral("Page style."));
    s_hashWhatsThisDefs.insert(QStringLiteral("CChartsPanel.html:Style!"), QStringLiteral("Hidden."));
    s_hashWhatsThisDefs.insert(QStringLiteral("CChartsPanel.html:Empty"), QString());

    CSurface surface;
    surface.m_strHelpPage = helpPage;
    QLineEdit control;
    surface.SetWhatsThis(&control, key);
    // A null control must be ignored and must not set IsAnyWhatsThisSet.
    surface.SetWhatsThis(nullptr, key);
    // IsAnyWhatsThisSet is true only when some control actually received text.
    QCOMPARE(surface.IsAnyWhatsThisSet(), !body.isEmpty());
    if (body.isEmpty())
        QVERIFY(control.whatsThis().isEmpty());
    else
        QVERIFY(control.whatsThis().contains(QStringLiteral("<body>%1</body>").arg(body)));
}

void TestWhatsThis::textIsWrappedWithTheStyleSheet()
{
    CSurface surface;
    QLineEdit control;
    // SetWhatsThisHtml wraps the HTML without a lookup. It rewrites the "images/" path to the
    // ":/cmn/pixmaps/" resource prefix and leaves "%1" unformatted.
    surface.SetWhatsThisHtml(&control, QStringLiteral("<p><img src='images/brownbulletspace-18x9.png'/>Pick %1.</p>"));
    QCOMPARE(control.whatsThis(),
             QStringLiteral("<html><style type=\"text/css\">") + s_strStyle
                 + QStringLiteral("</style><body><p><img src=':/cmn/pixmaps/brownbulletspace-18x9.png'/>Pick %1.</p>"
                                  "</body></html>"));
    QVERIFY(surface.IsAnyWhatsThisSet());
}

void TestWhatsThis::firstLoadAndInitialFocus()
{
    CSurface surface;
    CCmnDataExchange load(false);
    CCmnDataExchange save(true);
    // IsFirstLoad is true only for a loading exchange, and only until a load has ended; ending a
    // save leaves it true, ending a load clears it.
    QVERIFY(!surface.IsFirstLoad(&save));
    QVERIFY(surface.IsFirstLoad(&load));
    QVERIFY(surface.EndDataExchange(&save));
    QVERIFY(surface.IsFirstLoad(&load));
    QVERIFY(surface.EndDataExchange(&load));
    QVERIFY(!surface.IsFirstLoad(&load));

    QWidget window;
    auto* pFirst = new QLineEdit(&window);
    auto* pSecond = new QLineEdit(&window);
    window.setLayout(new QVBoxLayout);
    window.layout()->addWidget(pFirst);
    window.layout()->addWidget(pSecond);
    window.show();
    // Focus can only change in an active window, so the test waits for activation before setting
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    pFirst->setFocus();
    surface.m_pInitialFocusWidget = pSecond;
    // The first call moves focus to m_pInitialFocusWidget even though another control holds it.
    surface.PlaceInitialFocusOnce();
    QCOMPARE(QApplication::focusWidget(), pSecond);
    // Shown again later: the focus stays where the user put it.
    pFirst->setFocus();
    surface.PlaceInitialFocusOnce();
    QCOMPARE(QApplication::focusWidget(), pFirst);
}

void TestWhatsThis::parse_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");   // the key's value; a null text: no such key

    // Text after the first comma in a begin marker is a trailer, added after the block's body.
    const QString strTrailer = QStringLiteral(
        "<p class='wtb'>For further information see <a href='customization.html'>Customization</a>.</p>");
    // Markers ignore case ({BEGIN}, {End}), and only the first comma separates the key from the
    // trailer, so "x, y" stays whole in the trailer.
    QTest::newRow("one-line block")
        << QStringList{ QStringLiteral("{begin CChartsPanel.html:Style,%1} <p>Style.</p> {end}").arg(strTrailer) }
        << "CChartsPanel.html:Style" << QStringLiteral(" <p>Style.</p> ") + strTrailer;
    QTest::newRow("trailer with further commas")
        << QStringList{ "{BEGIN A.html:K,<p>x, y</p>}t{End}" } << "A.html:K" << "t<p>x, y</p>";
    // Line breaks join lines with one blank, both inside a body and inside a marker, so a block
    // spread over lines starts with a blank.
    QTest::newRow("block over lines")
        << QStringList{ "{begin A.html:K,}", "first", "second{end}" } << "A.html:K" << " first second";
    QTest::newRow("marker over lines")
        << QStringList{ "{begin", "A.html:K,}x{end}" } << "A.html:K" << "x";
    // Text after "end " in the end marker is kept, after the trailer: over two lines, body "x",
    // trailer "T" and marker text "tail" give "xTtail".
    QTest::newRow("end marker with more text") << QStringList{ "{begin A.html:K,}x{end more}" } << "A.html:K"
                                              << "xmore";
    // Any other brace marker disappears, but a lone "}" stays as text.
    QTest::newRow("other markers leave nothing") << QStringList{ "{begin A.html:K,}a{note}b}c{end}" }
                                                << "A.html:K" << "ab}c";
    // A second begin drops the open block, so its first key is never stored; a later block with
    // the same key replaces the earlier one.
    QTest::newRow("a begin inside a block starts again")
        << QStringList{ "{begin A.html:K,}dropped{begin A.html:L,}kept{end}" } << "A.html:L" << "kept";
    QTest::newRow("the restarted block's first key is gone")
        << QStringList{ "{begin A.html:K,}dropped{begin A.html:L,}kept{end}" } << "A.html:K" << QString();
    QTest::newRow("later block wins") << QStringList{ "{begin A.html:K,}one{end}", "{begin A.html:K,}two{end}" }
                                      << "A.html:K" << "two";
    QTest::newRow("text outside blocks is ignored") << QStringList{ "loose {begin A.html:K,}in{end} loose" }
                                                    << "A.html:K" << "in";
    QTest::newRow("a { inside a marker is part of it") << QStringList{ "{begin A{x.html:K,}t{end}" }
                                                       << "A{x.html:K" << "t";
    QTest::newRow("a head without a comma has no trailer") << QStringList{ "{begin A.html:K}text{end}" }
                                                           << "A.html:K" << "text";
    // A block with no end marker is not stored; "{beginA" without a blank is not a begin marker,
    // and "{ending}" is not an end marker.
    QTest::newRow("a block never closed is not entered") << QStringList{ "{begin A.html:K,}text", "more" }
                                                         << "A.html:K" << QString();
    QTest::newRow("an end marker over two lines") << QStringList{ "{begin A.html:K,T}x{end", "tail}" }
                                                  << "A.html:K" << "xTtail";
    QTest::newRow("begin needs its blank") << QStringList{ "{beginA.html:K,}x{end}" } << "A.html:K" << QString();
    QTest::newRow("ENDING is not an end marker") << QStringList{ "{begin A.html:K,}x{ending}y{end}" }
                                                 << "A.html:K" << "xy";
}

void TestWhatsThis::parse()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, key);
    QFETCH(QString, value);

    const QHash<QString, QString> hash = CmnParseWhatsThisDefs(lines);
    // A null expected value means the key must be missing; an empty but non-null value would be
    // compared instead.
    if (value.isNull())
        QVERIFY(!hash.contains(key));
    else
        QCOMPARE(hash.value(key), value);
}

void TestWhatsThis::loadFromFile()
{
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("WhatsThisDefs.txt"));
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Three lines joined with blanks give " <p>How dates are typed.</p> ", and the trailer follows
    // that trailing blank.
    file.write("{begin CCmnSystemSettingsTab.html:DateFormat,<p>More.</p>}\n<p>How dates are typed.</p>\n{end}\n");
    file.close();
    CmnLoadWhatsThisDefs(strPath);
    QCOMPARE(s_hashWhatsThisDefs.value(QStringLiteral("CCmnSystemSettingsTab.html:DateFormat")),
             QStringLiteral(" <p>How dates are typed.</p> <p>More.</p>"));

    // Loading a file that does not exist leaves the table empty, replacing what the previous load
    // stored.
    CmnLoadWhatsThisDefs(dir.filePath(QStringLiteral("missing.txt")));
    QVERIFY(s_hashWhatsThisDefs.isEmpty());
}

void TestWhatsThis::helpPages()
{
    CFakeModalHooks hooks;
    // An empty page name opens nothing, gives an empty URL and does not exist.
    CmnShowHelpPage(nullptr, QString());
    QVERIFY(hooks.m_listOpened.isEmpty());
    QVERIFY(CmnHelpPageUrl(nullptr, QString()).isEmpty());
    QVERIFY(!CmnHelpPageExists(QString()));
    QVERIFY(!CmnHelpPageExists(QStringLiteral("no-such-page.html")));

    // The help folder ends in a slash, so a page name is appended to it directly, as the file URL
    // check below expects.
    QVERIFY(CmnHelpFolder().endsWith(QLatin1String("/help/")));
    QVERIFY(CmnHelpFolderUrl().endsWith(QLatin1Char('/')));
    CmnShowHelpPage(nullptr, QStringLiteral("faq.html"));
    QCOMPARE(hooks.m_listOpened.size(), 1);
    QCOMPARE(hooks.m_listOpened.first().toLocalFile(), CmnHelpFolder() + QStringLiteral("faq.html"));
    QCOMPARE(CmnHelpPageUrl(nullptr, QStringLiteral("faq.html")), hooks.m_listOpened.first().toString());

    // Run from the build tree, the help lies beside the executable.
    QCOMPARE(CmnResourcesFolder(), QCoreApplication::applicationDirPath());
    QDir folder(CmnHelpFolder());
    // Records whether the help folder already existed, so the test removes only a folder it
    // created.
    const bool bMadeFolder = !folder.exists();
    QVERIFY(QDir().mkpath(CmnHelpFolder()));
    // The process id keeps the page name unique when several runs share the build tree.
    const QString strPage = QStringLiteral("tst-whatsthis-%1.html").arg(QCoreApplication::applicationPid());
    QFile page(CmnHelpFolder() + strPage);
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    // The result is kept and checked only after clean-up, because a failing QVERIFY returns at
    // once and would leave the file behind.
    const bool bExists = CmnHelpPageExists(strPage);
    page.remove();
    if (bMadeFolder)
        folder.rmdir(folder.path());
    QVERIFY(bExists);

    CmnShowUserGuide(nullptr);
    // The guide is opened from the resources folder whether it exists or not; CmnUserGuideExists
    // reports on the file separately.
    QCOMPARE(hooks.m_listOpened.last().toLocalFile(), CmnResourcesFolder() + QStringLiteral("/userguide.pdf"));
    QCOMPARE(CmnUserGuideExists(), QFile::exists(CmnResourcesFolder() + QStringLiteral("/userguide.pdf")));

    QCOMPARE(CmnPreferencesMenuCommandHtml(), QStringLiteral("<b>Preferences</b> (on the <b>Kinloom</b> menu)"));
}

QTEST_MAIN(TestWhatsThis)
#include "tst_whatsthis.moc"
