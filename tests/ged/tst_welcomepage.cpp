// The page shown while no file is open: the application's title in each of
// its places, escaped, and pictures that the resources hold.

#include "cmn/core/CmnAppInfo.h"
#include "ged/core/GedResources.h"
#include "ged/pages/GedWelcomePage.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

class TestWelcomePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titleInEachPlace();
    void picturesAreResources();
    void commandsNamed();
    void applicationIcon();
};

void TestWelcomePage::initTestCase()
{
    CmnAppInfo()->SetProjectName(QStringLiteral("Ged"));
    GedInitResources();
}

void TestWelcomePage::titleInEachPlace()
{
    QString const strSaved = CmnAppInfo()->m_strApplicationTitle;
    CmnAppInfo()->SetApplicationTitle(QStringLiteral("Kin & <Loom>"));
    QString const strHtml = GedWelcomePageHTML().m_strHtml;
    CmnAppInfo()->SetApplicationTitle(strSaved);
    // Welcome line, sample hint, list of features, web-site export, the
    // character-set paragraph twice and the maker line.
    QCOMPARE(strHtml.count(QStringLiteral("Kin &amp; &lt;Loom&gt;")), 7);
    QVERIFY(!strHtml.contains(QStringLiteral("<Loom>")));
}

void TestWelcomePage::picturesAreResources()
{
    QString const strHtml = GedWelcomePageHTML().m_strHtml;
    static QRegularExpression const s_reUrl(QStringLiteral("(?:src='|url\\()qrc(:/[^')]*)"));
    QStringList pictures;
    auto it = s_reUrl.globalMatch(strHtml);
    while (it.hasNext())
        pictures.append(it.next().captured(1));
    QCOMPARE(pictures, QStringList({":/ged/niftybackground.png", ":/cmn/pixmaps/taggedrecord-14x14.png"}));
    for (QString const& strPicture : pictures)
        QVERIFY2(QFile::exists(strPicture), qPrintable(strPicture));
}

void TestWelcomePage::commandsNamed()
{
    // The hints name the commands as the File menu shows them.
    QString const strHtml = GedWelcomePageHTML().m_strHtml;
    for (char const* psz : {"<b>Open GEDCOM</b>", "<b>Open Sample GEDCOM</b>", "<b>File</b>"})
        QVERIFY2(strHtml.contains(QLatin1String(psz)), psz);
}

void TestWelcomePage::applicationIcon()
{
    // The window icon is named after the title, as the program sets it.
    CCmnAppInfo info;
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    QCOMPARE(QImage(info.m_strIconResource).size(), QSize(96, 96));
}

QTEST_MAIN(TestWelcomePage)
#include "tst_welcomepage.moc"
