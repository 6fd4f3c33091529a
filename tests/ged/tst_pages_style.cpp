// The style sheet: the default scheme against a reviewed reference file, the
// other schemes and settings by the rules they change.

#include "cmn/core/CmnAppInfo.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

namespace
{
// Everything before the first "@media print { \n" is the screen block, and the print block runs
// from that marker to the end; defaultSchemeMatchesReference checks that the marker is there and
// that "@media" occurs exactly twice, so the two parts cover the whole text.
QString Block(QString const& strCss, bool fScreen)
{
    int const nPrint = strCss.indexOf(QStringLiteral("@media print { \n"));
    return fScreen ? strCss.left(nPrint) : strCss.mid(nPrint);
}

// The one line of a block that starts with the selector.
QString RuleLine(QString const& strBlock, QString const& strSelector)
{
    // The first line that starts with the selector wins, so selectors are given long enough to
    // tell rules apart: "body { margin" skips other body rules such as "body { font-weight". When
    // no line matches, the null string returned makes the comparison fail with an empty actual
    // value.
    for (QString const& strLine : strBlock.split(QLatin1Char('\n')))
        if (strLine.startsWith(strSelector))
            return strLine;
    return QString();
}
}

// Qt Test runs each private slot as a case, and every slot ending in _data fills the table that
// the slot of the same name reads row by row with QFETCH; initTestCase runs once before all of
// them.
class TestPagesStyle : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultSchemeMatchesReference();
    void schemes_data();
    void schemes();
    void unknownSchemeDrawsTheDefault();
    void picturesExist_data();
    void picturesExist();
    void alternatingRowsOff();
    void centredWidth_data();
    void centredWidth();
    void unsafeSettingsFallBack_data();
    void unsafeSettingsFallBack();
    void placeholdersInSettingsStay();
    void rightToLeftFamilyFollowsBaseFont_data();
    void rightToLeftFamilyFollowsBaseFont();
    void footer();
    void cssPage_data();
    void cssPage();
};

void TestPagesStyle::initTestCase()
{
    // The project name and resources are set once here before any CGed is built; picturesExist
    // then loads every qrc: picture named in the sheet.
    CmnAppInfo()->SetProjectName(QStringLiteral("Ged"));
    GedInitResources();
}

void TestPagesStyle::defaultSchemeMatchesReference()
{
    // The literal is pasted onto the build-time directory macro, and the comparison is exact, so
    // any change to the default sheet, even in spacing, needs the reference file changed with it.
    QFile file(QStringLiteral(KINLOOM_TEST_DATA_DIR "/pages-style-default.css"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString const strExpected = QString::fromUtf8(file.readAll());
    CGed ged;
    QString const strCss = ged.CSSText();
    QCOMPARE(strCss, strExpected);
    // The print block follows the screen block directly, and ends the text.
    QVERIFY(strCss.startsWith(QStringLiteral("@media screen { \n")));
    QVERIFY(strCss.contains(QStringLiteral("}\n@media print { \n")));
    QVERIFY(strCss.endsWith(QStringLiteral("}\n")));
    // Exactly two "@media" means no third block can hide in the text, which Block and RuleLine
    // depend on.
    QCOMPARE(strCss.count(QStringLiteral("@media")), 2);
}

void TestPagesStyle::schemes_data()
{
    // Each row gives a scheme id, the expected tail of the "body { margin" rule and whether the
    // block also holds the bold body rule; only HIGHCONTRAST expects it.
    QTest::addColumn<QString>("scheme");
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("bold");
    QTest::newRow("SEPIA") << "SEPIA" << "background-color: white; font: 10pt Verdana, Helvetica, Arial, sans-serif, Noto Sans Arabic UI; color: #4C2626;" << false;
    QTest::newRow("DESERT") << "DESERT" << "background-color: white; font: 10pt Verdana, Helvetica, Arial, sans-serif, Noto Sans Arabic UI; color: #4A402E;" << false;
    QTest::newRow("SLATE") << "SLATE" << "background-color: white; font: 10pt Verdana, Helvetica, Arial, sans-serif, Noto Sans Arabic UI; color: #243740;" << false;
    QTest::newRow("HIGHCONTRAST") << "HIGHCONTRAST" << "background-color: white; font: 10pt Verdana, Helvetica, Arial, sans-serif, Noto Sans Arabic UI; color: black;" << true;
    QTest::newRow("GREY") << "GREY" << "background-color: white; font: 10pt Verdana, Helvetica, Arial, sans-serif, Noto Sans Arabic UI; color: black;" << false;
}

void TestPagesStyle::schemes()
{
    QFETCH(QString, scheme);
    QFETCH(QString, body);
    QFETCH(bool, bold);
    CGed ged;
    // CSSText builds its text again on every call, so setting the id just before it is enough;
    // unknownSchemeDrawsTheDefault relies on the same thing.
    ged.m_colorScheme.m_strId = scheme;
    QString const strCss = ged.CSSText();
    // Both blocks are checked, so the scheme has to reach the screen and the print rules alike.
    for (bool fScreen : {true, false})
    {
        QString const strBlock = Block(strCss, fScreen);
        QCOMPARE(RuleLine(strBlock, QStringLiteral("body { margin")),
                 QStringLiteral("body { margin: 0; padding: 0; %1 }").arg(body));
        QCOMPARE(strBlock.contains(QStringLiteral("body { font-weight: bold; font-size: 120%; }\n")), bold);
        // Every tab picture of the rules is the scheme's own, in quotes.
        QStringList const urls = [&strBlock] {
            QStringList list;
            // Only urls written with single quotes are counted here. With 5 in each block and the
            // blocks dividing the sheet, that makes 10 of the 12 that picturesExist finds, so the
            // other 2 are qrc urls without a leading quote.
            QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("url\\('([^']*)'\\)")).globalMatch(strBlock);
            while (it.hasNext())
                list.append(it.next().captured(1));
            return list;
        }();
        QCOMPARE(urls.size(), 5);
        for (QString const& strUrl : urls)
        {
            QVERIFY2(strUrl.startsWith(QStringLiteral("qrc:/cmn/colorscheme/tab_")), qPrintable(strUrl));
            // For SEPIA the argument gives the suffix "-SEPIA.gif", so a picture from another
            // scheme fails here.
            QVERIFY2(strUrl.endsWith(QStringLiteral("-%1.gif").arg(scheme)), qPrintable(strUrl));
        }
    }
}

void TestPagesStyle::unknownSchemeDrawsTheDefault()
{
    CGed ged;
    QString const strDefault = ged.CSSText();
    // The ids are empty, a known id in lower case (so matching is case-sensitive), one that names
    // no scheme, and one holding a quote, a parenthesis and a brace that would end a url and start
    // a new rule if copied into the text; each must give the default text character for character.
    for (char const* psz : {"", "sepia", "NOSUCH", "x') } body { color: red; /*"})
    {
        ged.m_colorScheme.m_strId = QString::fromLatin1(psz);
        QCOMPARE(ged.CSSText(), strDefault);
    }
}

void TestPagesStyle::picturesExist_data()
{
    QTest::addColumn<QString>("scheme");
    for (char const* psz : {"SEPIA", "DESERT", "SLATE", "HIGHCONTRAST", "GREY"})
        QTest::newRow(psz) << psz;
}

void TestPagesStyle::picturesExist()
{
    QFETCH(QString, scheme);
    CGed ged;
    ged.m_colorScheme.m_strId = scheme;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("url\\('?qrc(:[^')]*)'?\\)")).globalMatch(ged.CSSText());
    int nUrls = 0;
    while (it.hasNext())
    {
        QString const strPath = it.next().captured(1);
        // A null image means the resource is missing or cannot be decoded; the path is printed
        // when that happens.
        QVERIFY2(!QImage(strPath).isNull(), qPrintable(strPath));
        ++nUrls;
    }
    // The count covers the whole sheet, both blocks, and is the same for every scheme row.
    QCOMPARE(nUrls, 12);
}

void TestPagesStyle::alternatingRowsOff()
{
    CGed ged;
    ged.m_miscStyles.m_bEnableAlternatingTableBackgrounds = false;
    QString const strScreen = Block(ged.CSSText(), true);
    // With alternating backgrounds turned off, these screen rules must still appear, with exactly
    // these colours.
    QCOMPARE(RuleLine(strScreen, QStringLiteral("td.c-rt-alt")), QStringLiteral("td.c-rt-alt { background-color: #FBF7F7; }"));
    QCOMPARE(RuleLine(strScreen, QStringLiteral("td.c-rd-alt")), QStringLiteral("td.c-rd-alt { background-color: #FBF7F7; }"));
    QCOMPARE(RuleLine(strScreen, QStringLiteral("td.c-rt-s-alt")), QStringLiteral("td.c-rt-s-alt { background-color: #E8CECE; }"));
    QCOMPARE(RuleLine(strScreen, QStringLiteral("#i-rt-div table td.c-rt-s-alt")),
             QStringLiteral("#i-rt-div table td.c-rt-s-alt { background-color: #E8CECE; }"));
    // Header cells keep the shade and the alternate accent.
    QCOMPARE(RuleLine(strScreen, QStringLiteral("th.c-rt-std")), QStringLiteral("th.c-rt-std { background-color: #F3E5E5; }"));
    QCOMPARE(RuleLine(strScreen, QStringLiteral("th.c-rt-s-std")), QStringLiteral("th.c-rt-s-std { background-color: #DEB8B8; }"));
    // CSSText is called again here to get the print block, whose alternate cells must be white.
    QVERIFY(Block(ged.CSSText(), false).contains(QStringLiteral("td.c-rt-alt { background-color: white; }\n")));
}

void TestPagesStyle::centredWidth_data()
{
    // The width is matched as text, not as a number: empty and "0em" give an empty screen rule
    // (two spaces between the braces), while "0.0em" is written out as a width.
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("screenRule");
    QTest::newRow("a width") << "60em" << "#i-container { margin: 0 auto; text-align: left; width: 60em; border: solid #E4C6C6 1px; margin-top: 10px; }";
    QTest::newRow("empty: the full window") << "" << "#i-container {  }";
    QTest::newRow("0em: the full window") << "0em" << "#i-container {  }";
    QTest::newRow("0.0em is a width") << "0.0em" << "#i-container { margin: 0 auto; text-align: left; width: 0.0em; border: solid #E4C6C6 1px; margin-top: 10px; }";
}

void TestPagesStyle::centredWidth()
{
    QFETCH(QString, width);
    QFETCH(QString, screenRule);
    CGed ged;
    ged.m_miscStyles.m_strCentredPageWidth = width;
    QString const strCss = ged.CSSText();
    QCOMPARE(RuleLine(Block(strCss, true), QStringLiteral("#i-container")), screenRule);
    // The print rule stays empty whatever the width.
    QCOMPARE(RuleLine(Block(strCss, false), QStringLiteral("#i-container")), QStringLiteral("#i-container {  }"));
}

void TestPagesStyle::unsafeSettingsFallBack_data()
{
    // The first two rows give a font that would close the rule or the style element if copied in,
    // and the third gives a gallery width holding a quote; in each row the whole sheet must equal
    // the default.
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("width");
    QTest::newRow("font closing the rule") << "10pt x; } body { display: none" << "10em";
    QTest::newRow("font closing the style element") << "</style><script>alert(1)</script>" << "10em";
    QTest::newRow("quote in the gallery width") << "10pt Verdana, Helvetica, Arial, sans-serif" << "1em' onload='x";
}

void TestPagesStyle::unsafeSettingsFallBack()
{
    QFETCH(QString, font);
    QFETCH(QString, width);
    CGed ged;
    QString const strDefault = ged.CSSText();
    ged.m_miscStyles.m_strBaseFont = font;
    ged.m_miscStyles.m_strGalleryThumbnailWidth = width;
    QCOMPARE(ged.CSSText(), strDefault);
}

void TestPagesStyle::placeholdersInSettingsStay()
{
    CGed ged;
    // These look like QString::arg placeholders. The expected lines keep them as written, so the
    // settings must not pass through a later arg() call that would replace %1, %2 or %3 with other
    // values.
    ged.m_miscStyles.m_strBaseFont = QStringLiteral("12pt %2 %3");
    ged.m_miscStyles.m_strGalleryThumbnailWidth = QStringLiteral("%1em");
    QString const strScreen = Block(ged.CSSText(), true);
    QCOMPARE(RuleLine(strScreen, QStringLiteral("body { margin")),
             QStringLiteral("body { margin: 0; padding: 0; background-color: white; font: 12pt %2 %3, Noto Sans Arabic UI; color: #4C2626; }"));
    // The gallery width is the second value, written after "width: ".
    QCOMPARE(RuleLine(strScreen, QStringLiteral("#i-gallery img.c-imgthumb")),
             QStringLiteral("#i-gallery img.c-imgthumb { width: %1em; padding: 0; border: medium solid #BA7474; }"));
}

void TestPagesStyle::rightToLeftFamilyFollowsBaseFont_data()
{
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("declaration");
    // A family with Arabic letters in every face follows the user's own
    // list in both blocks; no font keeps the view's own font.
    QTest::newRow("user's families") << "11pt Georgia, serif" << "font: 11pt Georgia, serif, Noto Sans Arabic UI;";
    // An empty font gives "font: ;" with no added family, so the extra family is appended only
    // after a non-empty font.
    QTest::newRow("no font") << "" << "font: ;";
}

void TestPagesStyle::rightToLeftFamilyFollowsBaseFont()
{
    QFETCH(QString, font);
    QFETCH(QString, declaration);
    CGed ged;
    ged.m_miscStyles.m_strBaseFont = font;
    QString const strCss = ged.CSSText();
    // Both blocks must carry the declaration; on failure the whole body line is printed.
    for (bool fScreen : {true, false})
        QVERIFY2(RuleLine(Block(strCss, fScreen), QStringLiteral("body { margin")).contains(declaration),
                 qPrintable(RuleLine(Block(strCss, fScreen), QStringLiteral("body { margin"))));
}

void TestPagesStyle::footer()
{
    // FooterCSSText is static and fixed: the screen block hides #i-f-p, the print block hides
    // #i-f-s, and each shown rule leaves a double space where "display: none;" would stand.
    QCOMPARE(CGed::FooterCSSText(),
             QStringLiteral("@media screen { #i-f-s {  font-size: 80%; padding-bottom: 0.5em; clear: both; } "
                            "#i-f-p { display: none; text-align: right; font-size: 80%; clear: both; } }\n"
                            "@media print { #i-f-s { display: none; font-size: 80%; padding-bottom: 0.5em; clear: both; } "
                            "#i-f-p {  text-align: right; font-size: 80%; clear: both; } }\n"));
}

void TestPagesStyle::cssPage_data()
{
    // Only the exact path "/CSS" is served. The match is case-sensitive and takes no leading or
    // trailing slash variants; an empty path or any page path gets nothing.
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("served");
    QTest::newRow("/CSS") << "/CSS" << true;
    QTest::newRow("without the slash") << "CSS" << false;
    QTest::newRow("lower case") << "/css" << false;
    QTest::newRow("trailing slash") << "/CSS/" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("a page") << "/index" << false;
}

void TestPagesStyle::cssPage()
{
    QFETCH(QString, path);
    QFETCH(bool, served);
    CGed ged;
    // A path that is not served must return the null string, not the sheet.
    QCOMPARE(ged.CSSPageText(path), served ? ged.CSSText() : QString());
}

// QTEST_MAIN supplies main, creates the application object and runs the slots in declaration
// order.
QTEST_MAIN(TestPagesStyle)
#include "tst_pages_style.moc"
