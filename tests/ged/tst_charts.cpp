// The charts on a small family: descendants layout as data, boxes at their
// places, navigation between families and up the pedigree, duplicates in
// the descendants chart.

#include "ged/charts/ChartLayouts.h"
#include "ged/charts/DescChartWork.h"
#include "ged/doc/Ged.h"
#include "ged/format/Formatter.h"
#include "ged/records/GedFamRec.h"
#include "ged/records/GedIndiRec.h"
#include "ged/format/RefsHelper.h"
#include "ged/settings/ChartBoxDetails.h"
#include "ged/settings/Report.h"
#include "ged/support/ChartsTestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The family that init loads afresh before each test.
const QString FIXTURE = QStringLiteral(KINLOOM_TEST_DATA_DIR "/charts-family.ged");

// The style a box is placed with, each number with at most six significant digits: Pos(3, 36.2)
// gives "left:3em;top:36.2em;".
QString Pos(double x, double y)
{
    return QStringLiteral("left:%1em;top:%2em;").arg(QString::number(x, 'g', 6), QString::number(y, 'g', 6));
}

// Lays out the descendants of the subject alone with the settings' outer box sizes; the work keeps
// a pointer to the settings, so they must outlive it.
CDescChartWork Layout(CDescChartSettings const& settings, CGedIndiRec const* pSubject)
{
    CDescChartWork work;
    work.m_pSettings = &settings;
    work.m_cxSpouse = settings.m_spouseBoxGeometry.OuterSize().width();
    work.m_cySpouse = settings.m_spouseBoxGeometry.OuterSize().height();
    work.m_cxDescendant = settings.m_descendantBoxGeometry.OuterSize().width();
    work.m_cyDescendant = settings.m_descendantBoxGeometry.OuterSize().height();
    work.Add(0, 0, {pSubject}, nullptr, 0);
    return work;
}

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void descendantLayoutOfOneFamily();
    void laterFamilyPullsOnlyItsSpouseBox();
    void descendantDuplicatesShareAColour();
    void familyChartBoxesAndNavigation();
    void familyChartNavigationAmongThreeFamilies_data();
    void familyChartNavigationAmongThreeFamilies();
    void descendantLoopInTheLinksEnds();
    void hostileValuesStayText();
    void boxLifeSpans_data();
    void boxLifeSpans();
    void boxHiddenDateStillCitesItsSource();
    void boxContentLines();
    void boxAndReportPhotoWidths();
    void pedigreeNavigationUpTheTree_data();
    void pedigreeNavigationUpTheTree();
    void familyPedigreeRootHeightFollowsChildren();

private:
    std::unique_ptr<CGed> m_pGed;
};

// Runs before every test function, so changes a test makes to m_pGed, such as page arguments,
// never reach the next one.
void TestCharts::init()
{
    m_pGed.reset(new CGed());
    QCOMPARE(ChartsLoadFixture(*m_pGed, FIXTURE), QString());
}

void TestCharts::descendantLayoutOfOneFamily()
{
    const CDescChartWork work = Layout(m_pGed->m_descChartSettings, ChartsIndi(*m_pGed, "I11"));
    QCOMPARE(work.m_aElts.size(), 4); // placeholder, Tom, Kate, Lily
    CDescChartElt const& tom = work.m_aElts[1];
    CDescChartElt const& kate = work.m_aElts[2];
    CDescChartElt const& lily = work.m_aElts[3];
    // The placeholder's only child is Tom, at index 1.
    QCOMPARE(work.m_aElts[0].m_aChildren, QList<int>({1}));
    QVERIFY(qFuzzyCompare(tom.m_x, 3.0) && qFuzzyCompare(tom.m_y, 0.5));
    QVERIFY(kate.m_fSpouse && qFuzzyCompare(kate.m_x, 4.0) && qFuzzyCompare(kate.m_y, 13.2));
    QCOMPARE(tom.m_aSpouses, QList<int>({2}));
    QCOMPARE(kate.m_aChildren, QList<int>({3}));
    // Kate, Tom's spouse, and their daughter Lily lie on the same row, y 13.2.
    QVERIFY(qFuzzyCompare(lily.m_x, 22.7) && qFuzzyCompare(lily.m_y, 13.2));
    QCOMPARE(lily.m_nGeneration, 1);
}

void TestCharts::laterFamilyPullsOnlyItsSpouseBox()
{
    // John has two marriages; Anne is the second.
    const CDescChartWork work = Layout(m_pGed->m_descChartSettings, ChartsIndi(*m_pGed, "I1"));
    CDescChartElt const& john = work.m_aElts[1];
    QCOMPARE(john.m_aSpouses.size(), 2);
    CDescChartElt const& anne = work.m_aElts[john.m_aSpouses[1]];
    QCOMPARE(anne.m_pIndi, ChartsIndi(*m_pGed, "I3"));
    CDescChartElt const& bob = work.m_aElts[anne.m_aChildren.first()];
    QCOMPARE(bob.m_pIndi, ChartsIndi(*m_pGed, "I15"));
    QVERIFY(bob.m_y > 30);                    // below Mary's children
    QVERIFY(qFuzzyCompare(anne.m_y, bob.m_y)); // pulled down to her first child
    QVERIFY(qFuzzyCompare(john.m_y, 0.5));     // never by a later family
    for (CDescChartElt const& elt : work.m_aElts)
        for (int nChild : elt.m_aChildren)
            QVERIFY(work.m_aElts[nChild].m_y >= elt.m_y); // children never above their box
}

void TestCharts::descendantDuplicatesShareAColour()
{
    CFormatter formatter(m_pGed.get());
    // The colours are counted in the HTML of John's descendants tab.
    const QString strHtml = ChartsIndi(*m_pGed, "I1")->DescendantsTabHTML(ERefsFlags(), formatter);
    // Sue and Bob, children of John's two marriages, married each other:
    // each stands as a descendant and as the other's spouse, and their son
    // Max under both. Three colours, two boxes each, handed out in box
    // order, all hatched.
    QCOMPARE(strHtml.count(QLatin1String("background-color:#FF7575;")), 2);
    QCOMPARE(strHtml.count(QLatin1String("background-color:#4985D6;")), 2);
    QCOMPARE(strHtml.count(QLatin1String("background-color:#6CA870;")), 2);
    QCOMPARE(strHtml.count(QLatin1String("greyhatch.png")), 7); // six boxes and the legend
    QVERIFY(!strHtml.contains(QLatin1String("#FF86E3")));
    QVERIFY(strHtml.contains(QLatin1String(">Gender Unknown<")));
}

void TestCharts::familyChartBoxesAndNavigation()
{
    CGed& ged = *m_pGed;
    CFormatter formatter(&ged);
    CGedIndiRec const* pJohn = ChartsIndi(ged, "I1");
    // The layout for four children gives the place of each child box, and the chart must hold
    // every one of them.
    const CFamilyChartLayout layout(ged.m_familyChartSettings, 4);
    const QString strFirst = pJohn->FamiliesTabHTML(ERefsFlags(), formatter, true);
    for (QRectF const& rect : layout.m_aChildren)
        QVERIFY2(strFirst.contains(Pos(rect.left(), rect.top())), qPrintable(Pos(rect.left(), rect.top())));
    QVERIFY(strFirst.contains(QLatin1String("background-color:#EFE5E5;"))); // John highlighted
    // The first family shows only a right arrow, to the next family.
    QVERIFY(strFirst.contains(QLatin1String("blue-right-arrow-18x18.png")));
    QVERIFY(!strFirst.contains(QLatin1String("blue-left-arrow-18x18.png")));

    // "chartnav" 1 selects John's second family, the one with Anne.
    ged.m_listPageArgs = {{QStringLiteral("chartnav"), QStringLiteral("1")}};
    const QString strSecond = pJohn->FamiliesTabHTML(ERefsFlags(), formatter, true);
    QVERIFY(ChartsVisibleText(strSecond).contains(QLatin1String("Anne")));
    QVERIFY(strSecond.contains(QLatin1String("blue-left-arrow-18x18.png")));
    QVERIFY(!strSecond.contains(QLatin1String("blue-right-arrow-18x18.png")));
    QVERIFY(!strSecond.contains(QLatin1String("chartnav"))); // back to the first needs no argument

    // One chart per family shows each family whatever "chartnav" says.
    const QString strEach = pJohn->FamiliesTabHTML(ERefsFlags(), formatter, false);
    QCOMPARE(strEach.count(QLatin1String("class='c-chart'")), 2);
}

void TestCharts::familyChartNavigationAmongThreeFamilies_data()
{
    QTest::addColumn<QString>("strChartNav");
    QTest::addColumn<QString>("strWife");
    QTest::addColumn<QString>("strLeft");  // the left arrow's chartnav, "-" when there is no left arrow
    QTest::addColumn<QString>("strRight"); // the same for the right arrow
    // The columns are the chartnav argument, the wife shown, and the argument of each arrow's
    // link.
    QTest::newRow("no argument: the first family") << "" << "Ada" << "-" << "1";
    QTest::newRow("second: back without an argument, on to the third") << "1" << "Bea" << "" << "2";
    QTest::newRow("third: back to the second") << "2" << "Cat" << "1" << "-";
    QTest::newRow("out of range falls back to the first") << "3" << "Ada" << "-" << "1";
    QTest::newRow("negative falls back to the first") << "-1" << "Ada" << "-" << "1";
    QTest::newRow("not a number falls back to the first") << "x" << "Ada" << "-" << "1";
}

void TestCharts::familyChartNavigationAmongThreeFamilies()
{
    QFETCH(QString, strChartNav);
    QFETCH(QString, strWife);
    QFETCH(QString, strLeft);
    QFETCH(QString, strRight);
    CGed ged;
    // The FAMS lines list F3, F1, F2, but the marriages fall in 1900, 1910 and 1920, so the
    // families go Ada, Bea, Cat.
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @P@ INDI\n1 NAME Pa /Three/\n1 SEX M\n1 FAMS @F3@\n1 FAMS @F1@\n1 FAMS @F2@\n"
                               "0 @A@ INDI\n1 NAME Ada /One/\n1 SEX F\n1 FAMS @F1@\n"
                               "0 @B@ INDI\n1 NAME Bea /Two/\n1 SEX F\n1 FAMS @F2@\n"
                               "0 @C@ INDI\n1 NAME Cat /Three/\n1 SEX F\n1 FAMS @F3@\n"
                               "0 @F1@ FAM\n1 HUSB @P@\n1 WIFE @A@\n1 MARR\n2 DATE 1900\n"
                               "0 @F2@ FAM\n1 HUSB @P@\n1 WIFE @B@\n1 MARR\n2 DATE 1910\n"
                               "0 @F3@ FAM\n1 HUSB @P@\n1 WIFE @C@\n1 MARR\n2 DATE 1920\n0 TRLR\n"),
             QString());
    ged.m_listPageArgs = {{QStringLiteral("chartnav"), strChartNav}};
    CFormatter formatter(&ged);
    const QString strHtml = ChartsIndi(ged, "P")->FamiliesTabHTML(ERefsFlags(), formatter, true);

    // The families in marriage order, whatever the order of the FAMS lines.
    QVERIFY2(ChartsVisibleText(strHtml).contains(QStringLiteral("Pa THREE ") + strWife), qPrintable(strHtml));

    // Each arrow box stands beside the couple, 2.5 em wide, level with them;
    // its link goes to the same person's spouse-families tab.
    const CFamilyChartLayout layout(ged.m_familyChartSettings, 0);
    // Finds the arrow image, backs up to the start of its box, checks the box's place and link,
    // and returns the one character after "chartnav=" (nNav + 9 skips the name and "="); empty
    // when the link has no argument, "-" when there is no arrow.
    auto arrow = [&](QLatin1String image, double dLeft) -> QString {
        const int nImage = strHtml.indexOf(image);
        if (nImage < 0)
            return QStringLiteral("-");
        const int nBox = strHtml.lastIndexOf(QLatin1String("<div style='left:"), nImage);
        const QString strBox = strHtml.mid(nBox, nImage - nBox);
        // The left box stands 2.5 em left of the father's box, the right one at the right edge of
        // the mother's, both at the father's top.
        const QString strPlace = Pos(dLeft, layout.m_rectFather.top()) + QStringLiteral("width:2.5em;");
        if (!strBox.contains(strPlace) || !strBox.contains(QLatin1String("famspouse")))
            return QStringLiteral("misplaced: ") + strBox;
        const int nNav = strBox.indexOf(QLatin1String("chartnav"));
        return nNav < 0 ? QString() : strBox.mid(nNav + 9, 1);
    };
    QCOMPARE(arrow(QLatin1String("blue-left-arrow-18x18.png"), layout.m_rectFather.left() - 2.5), strLeft);
    QCOMPARE(arrow(QLatin1String("blue-right-arrow-18x18.png"), layout.m_rectMother.right()), strRight);
}

void TestCharts::descendantLoopInTheLinksEnds()
{
    // Two people recorded as each other's child, and a generation limit far
    // beyond the panel's: the loop is drawn once round and stops.
    CGed ged;
    // Al is the child of family FB, whose husband Bo is the child of family FA, whose husband is
    // Al.
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 NAME Al /Loop/\n1 SEX M\n1 FAMC @FB@\n1 FAMS @FA@\n"
                               "0 @B@ INDI\n1 NAME Bo /Loop/\n1 SEX M\n1 FAMC @FA@\n1 FAMS @FB@\n"
                               "0 @FA@ FAM\n1 HUSB @A@\n1 CHIL @B@\n0 @FB@ FAM\n1 HUSB @B@\n1 CHIL @A@\n0 TRLR\n"),
             QString());
    CDescChartSettings settings = ged.m_descChartSettings;
    // The limit is far above the number of boxes, so the loop has to end by some other rule.
    settings.m_nMaxGens = 1000000;
    CGedIndiRec const* pA = ChartsIndi(ged, "A");
    const CDescChartWork work = Layout(settings, pA);
    QCOMPARE(work.m_aElts.size(), 4); // placeholder, Al, Bo, Al again
    QCOMPARE(work.m_aElts[3].m_pIndi, pA);
    QVERIFY(work.m_aElts[3].m_aChildren.isEmpty());

    // The same loop in the rendered chart: Al's two boxes share the duplicate colour.
    ged.m_descChartSettings.m_nMaxGens = 1000000;
    CFormatter formatter(&ged);
    const QString strHtml = pA->DescendantsTabHTML(ERefsFlags(), formatter);
    QCOMPARE(strHtml.count(QLatin1String("background-color:#FF7575;")), 2); // both of Al's boxes marked
}

void TestCharts::hostileValuesStayText()
{
    // Names, places, pedigree words, event types and a report title that
    // try to become markup, in every chart, chronology and report page.
    CGed ged;
    // Each value holds markup or an attribute break, in names, places, a pedigree word and an
    // event type.
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n1 CHAR UTF-8\n"
                               "0 @P@ INDI\n1 NAME <script>alert(1)</script> /x' onerror='y/\n1 SEX M\n"
                               "1 BIRT\n2 DATE 1900\n2 PLAC \"><img src=x>\n1 EVEN\n2 TYPE <i>odd</i>\n2 DATE 1910\n"
                               "1 FAMC @G@\n1 FAMS @F@\n"
                               "0 @W@ INDI\n1 NAME Wi' onclick='z /<b>W</b>/\n1 SEX F\n1 FAMS @F@\n"
                               "0 @C@ INDI\n1 NAME Ch /x' onfocus='q/\n1 FAMC @F@\n2 PEDI x' onmouseover='p\n"
                               "0 @F@ FAM\n1 HUSB @P@\n1 WIFE @W@\n1 MARR\n2 DATE 1920\n2 PLAC <u>Town</u>\n1 CHIL @C@\n"
                               "0 @GP@ INDI\n1 NAME Gp /<s>G</s>/\n1 FAMS @G@\n"
                               "0 @G@ FAM\n1 HUSB @GP@\n1 CHIL @P@\n0 TRLR\n"),
             QString());
    CFormatter formatter(&ged);
    CGedIndiRec const* pP = ChartsIndi(ged, "P");
    CGedIndiRec const* pC = ChartsIndi(ged, "C");
    CGedFamRec const* pF = ChartsFam(ged, "F");
    CReport report;
    report.m_strTitle = QStringLiteral("<script>t</script>' onload='x");
    report.m_eType = EReportType::Descendants;
    report.m_fIncludeChronology = report.m_fIncludeFamilyChartAsAChild = report.m_fIncludeFamilyChartsAsASpouse = true;
    report.m_fIncludePedigreeChart = report.m_fIncludeDescendantsChart = true;
    // Every kind of page that shows these values: charts, parent and family tabs, chronologies and
    // a report.
    const QStringList asPages = {
        pP->PedigreeTabHTML(ERefsFlags(), formatter),   pP->DescendantsTabHTML(ERefsFlags(), formatter),
        pP->FamiliesTabHTML(ERefsFlags(), formatter, true), pC->ParentsTabHTML(ERefsFlags(), formatter),
        pP->ChronologyTabHTML(ERefsFlags(), formatter), pC->ChronologyTabHTML(ERefsFlags(), formatter),
        pF->ChronologyTabHTML(ERefsFlags(), formatter), pF->PedigreeTabHTML(ERefsFlags(), formatter),
        pF->FamilyChartTabHTML(ERefsFlags(), formatter), pF->DescendantsChartTabHTML(ERefsFlags(), formatter),
        ged.ReportPageHTML(report, ChartsIndi(ged, "GP")),
    };
    // Text may hold quotes; no tag may gain an event handler.
    static const QRegularExpression s_handler(QStringLiteral("<[^>]*\\son[a-z]+="));
    for (QString const& strHtml : asPages)
    {
        QVERIFY(!strHtml.isEmpty());
        // None of the raw markup may survive; the same text escaped is allowed.
        for (char const* pszMarkup : {"<script", "<img src=x", "<i>", "<b>", "<s>", "<u>"})
            QVERIFY2(!strHtml.contains(QLatin1String(pszMarkup)), pszMarkup);
        QVERIFY2(!s_handler.match(strHtml).hasMatch(), qPrintable(s_handler.match(strHtml).captured()));
    }
    // The values are still there, as text.
    const QString strPedigree = ChartsVisibleText(asPages[0]);
    // The script text is still there as visible text.
    QVERIFY2(strPedigree.contains(QLatin1String("<script>alert(1)<")), qPrintable(strPedigree));
    QVERIFY2(strPedigree.contains(QLatin1String("\"><Img Src=X>")), qPrintable(strPedigree));
    const QString strFamChron = ChartsVisibleText(asPages[6]);
    // The pedigree word of the child's family is shown as text in the family chronology.
    QVERIFY2(strFamChron.contains(QLatin1String("This Family ('x' onmouseover='p')")), qPrintable(strFamChron));
}

void TestCharts::boxLifeSpans_data()
{
    QTest::addColumn<QByteArray>("abEvents");
    QTest::addColumn<QStringList>("asByMode"); // NONE, CONCISE, FULL, BIRTHYEAR, DEATHYEAR
    QTest::newRow("birth and death")
        << QByteArray("1 BIRT\n2 DATE 1871\n1 DEAT\n2 DATE 3 MAR 1944\n")
        << QStringList({"", "1871-1944", "b. 1871 d. 03/03/1944", "1871", "1944"});
    QTest::newRow("birth only") << QByteArray("1 BIRT\n2 DATE 1871\n")
                                << QStringList({"", "1871-", "b. 1871", "1871", ""});
    QTest::newRow("a birth phrase does not count")
        << QByteArray("1 BIRT\n2 DATE (in the war)\n1 DEAT\n2 DATE 1944\n")
        << QStringList({"", "-1944", "d. 1944", "", "1944"});
    QTest::newRow("ranges: first year of the birth, last of the death")
        << QByteArray("1 BIRT\n2 DATE BET 1850 AND 1855\n1 DEAT\n2 DATE BET 1920 AND 1925\n")
        << QStringList({"", "1850-1925", "b. Between 1850 and 1855 d. Between 1920 and 1925", "1850", "1925"});
    QTest::newRow("christening stands in for the birth")
        << QByteArray("1 CHR\n2 DATE 1872\n") << QStringList({"", "1872-", "b. 1872", "1872", ""});
    // A birth with a place but no date leaves every mode empty.
    QTest::newRow("no dates") << QByteArray("1 BIRT\n2 PLAC York\n") << QStringList({"", "", "", "", ""});
}

void TestCharts::boxLifeSpans()
{
    QFETCH(QByteArray, abEvents);
    QFETCH(QStringList, asByMode);
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 NAME Al /Span/\n" + abEvents + "0 TRLR\n"), QString());
    // The column index is the mode number passed in: 0 NONE through 4 DEATHYEAR.
    for (int eMode = 0; eMode < asByMode.size(); ++eMode)
        QCOMPARE(ChartsVisibleText(ChartsIndi(ged, "A")->ChartBoxLifeLinesHTML(eMode, CRefContext(), nullptr, ERefsFlags())
                                       .m_strHtml),
                 asByMode[eMode]);
}

void TestCharts::boxHiddenDateStillCitesItsSource()
{
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n0 @A@ INDI\n1 NAME Al /Cited/\n1 BIRT\n2 DATE 1871\n"
                               "1 DEAT\n2 DATE 1944\n2 SOUR @S@\n0 @S@ SOUR\n1 TITL Burials\n0 TRLR\n"),
             QString());
    CRefsHelper helper;
    const ERefsFlags flags(REFS_CITATION_FOOTNOTES);
    const QString strText = ChartsVisibleText(
        ChartsIndi(ged, "A")->ChartBoxLifeLinesHTML(int(ELifeSpanStyle::BIRTHYEAR), CRefContext(), &helper, flags).m_strHtml);
    QCOMPARE(strText, QStringLiteral("1871")); // no mark for the death that is not shown
    QCOMPARE(helper.m_citations.RefCount(), 1); // but its citation reaches the footnotes
    CRefsHelper shown;
    const QString strShown = ChartsIndi(ged, "A")
                                 ->ChartBoxLifeLinesHTML(int(ELifeSpanStyle::CONCISE), CRefContext(), &shown, flags)
                                 .m_strHtml;
    // The concise style shows the death and with it its footnote mark.
    QVERIFY2(strShown.contains(QLatin1String("1944<sup>")), qPrintable(strShown));
}

void TestCharts::boxContentLines()
{
    CGed& ged = *m_pGed;
    CFormatter formatter(&ged);
    CChartBoxDetails details;
    details.m_eLifeSpan = ELifeSpanStyle::CONCISE;
    details.m_bIncludeBirthPlace = true;
    details.m_bIncludeThumbnail = true; // John has no picture: no table
    QCOMPARE(ChartsIndi(ged, "I1")->ChartBoxHTML(formatter, details).m_strHtml,
             QStringLiteral("<a href='myp://myp/REC_bid_I1_'>John SMITH</a><br/>1900-1970<br/>Leeds"));
    details.m_eLifeSpan = ELifeSpanStyle::NONE;
    // With no life span and no birth place, the box holds only the name.
    QCOMPARE(ChartsVisibleText(ChartsIndi(ged, "I13")->ChartBoxHTML(formatter, details).m_strHtml),
             QStringLiteral("Pat SMITH"));
    // A family's box lists its children by birth, one a line; other records
    // have no box content.
    QCOMPARE(ChartsVisibleText(ChartsFam(ged, "F2")->ChartBoxHTML(ERefsFlags(), formatter, details).m_strHtml),
             QStringLiteral("Tom SMITH Sue SMITH Ann SMITH Pat SMITH"));
    // Four children joined by three line breaks.
    QCOMPARE(ChartsFam(ged, "F2")->ChartBoxHTML(ERefsFlags(), formatter, details).m_strHtml.count(QLatin1String("<br/>")), 3);
    // S1 is no person or family, so its box is empty.
    QVERIFY(ged.FindRec(QStringLiteral("S1"), EGedRecFlags())->ChartBoxHTML(ERefsFlags(), formatter, details).IsEmpty());
}

void TestCharts::boxAndReportPhotoWidths()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strPicture = dir.filePath(QStringLiteral("face.png"));
    // A 16 by 16 picture saved in the temporary folder; its path goes into the OBJE FILE line,
    // under CHAR UTF-8, so that the path's bytes are read as UTF-8.
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(strPicture));
    CGed ged;
    QCOMPARE(ChartsLoadBytes(ged, "0 HEAD\n1 CHAR UTF-8\n0 @A@ INDI\n1 NAME Al /Face/\n1 BIRT\n2 DATE 1900\n"
                               "1 OBJE\n2 FILE " + strPicture.toUtf8() + "\n2 FORM png\n0 TRLR\n"),
             QString());
    CGedIndiRec const* pA = ChartsIndi(ged, "A");
    CChartBoxDetails details;
    details.m_bIncludeThumbnail = true;
    // The box writes this width as "4.0em"; the report below uses its own width, 8.
    details.m_dThumbnailWidthEm = 4;
    // Text, a non-breaking space and the photo side by side.
    const QString strBox = pA->ChartBoxHTML(CFormatter(&ged), details).m_strHtml;
    QVERIFY2(strBox.startsWith(QLatin1String("<table><tr><td><a ")), qPrintable(strBox));
    QVERIFY2(strBox.contains(QLatin1String("1900-</td> <td>&nbsp;</td> <td>")), qPrintable(strBox));
    QVERIFY(strBox.contains(QLatin1String("<img class='c-imgthumb' style='width: 4.0em;'")));

    CReport report;
    report.m_eType = EReportType::Ancestors;
    report.m_cxThumbnailWidthEm = 8;
    const QString strPage = ged.ReportPageHTML(report, pA);
    QVERIFY2(strPage.contains(QLatin1String("width: 8.0em;")), qPrintable(strPage));
}

void TestCharts::pedigreeNavigationUpTheTree_data()
{
    QTest::addColumn<QString>("strPath");
    QTest::addColumn<QString>("strRootName");
    QTest::newRow("no path: John at the root") << "" << "John";
    // The letters count in either case.
    QTest::newRow("FF: the father's father") << "ff" << "Edward";
    QTest::newRow("a path that breaks off is ignored") << "FM" << "John";
    QTest::newRow("a letter other than F and M") << "FX" << "John";
}

void TestCharts::pedigreeNavigationUpTheTree()
{
    QFETCH(QString, strPath);
    QFETCH(QString, strRootName);
    CGed& ged = *m_pGed;
    ged.m_listPageArgs = {{QStringLiteral("chartnav"), strPath}};
    CFormatter formatter(&ged);
    const QString strHtml = ChartsIndi(ged, "I1")->PedigreeTabHTML(ERefsFlags(), formatter);
    // The frame of the fifteen-box pedigree has a fixed size.
    QVERIFY(strHtml.contains(QLatin1String("width:85.3em;height:81.1em;")));
    // The root box is the last of the fifteen person boxes.
    const int nRoot = strHtml.indexOf(QStringLiteral("<div style='") + Pos(3, 36.2));
    QVERIFY(nRoot > 0);
    // The root box's text runs to its first closing div.
    const QString strRoot = strHtml.mid(nRoot, strHtml.indexOf(QLatin1String("</div>"), nRoot) - nRoot);
    QVERIFY2(ChartsVisibleText(strRoot).startsWith(strRootName), qPrintable(strRoot));
}

void TestCharts::familyPedigreeRootHeightFollowsChildren()
{
    CFormatter formatter(m_pGed.get());
    // F2 has four children: 1.2 x 4 + 2 em inside, 0.7 em of padding and border.
    const QString strHtml = ChartsFam(*m_pGed, "F2")->PedigreeTabHTML(ERefsFlags(), formatter);
    QVERIFY(strHtml.contains(QLatin1String("height:6.8em;padding:0.2em;")));
    const QString strOneChild = ChartsFam(*m_pGed, "F6")->PedigreeTabHTML(ERefsFlags(), formatter);
    // With one child: 1.2 + 2 = 3.2 em inside.
    QVERIFY(strOneChild.contains(QLatin1String("height:3.2em;padding:0.2em;")));
}

// Runs the tests under a QCoreApplication, with no GUI application.
QTEST_GUILESS_MAIN(TestCharts)
#include "tst_charts.moc"
