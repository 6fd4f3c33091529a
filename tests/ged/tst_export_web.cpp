// The web site export: every link of the written site leads to a written
// file and fragment, no internal address is left, only pictures the records
// name are copied and only under names of the export's own, nothing outside
// the folder is touched, a cancelled or failed export leaves the folder as it
// was, missing pictures are asked about and listed, and so are files that
// are not what their names say. Thumbnails are in formats browsers show.

#include "ged/support/ExportTestSupport.h"
#include "cmn/support/DialogsTestSetup.h"
#include "ged/support/PagesTestSupport.h"

#include "cmn/dialogs/CmnMessageBox.h"
#include "cmn/support/TestFiles.h"
#include "cmn/support/TestImages.h"
#include "ged/doc/Ged.h"
#include "ged/export/GedExportSelection.h"
#include "ged/export/GedExportWeb.h"
#include "ged/format/GedMediaFile.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

QString YesToAll()
{
    return CCmnMessageBox::StandardButtonText(QMessageBox::YesToAll);
}

QString Corpus(QString const& strName)
{
    return QStringLiteral(KINLOOM_CORPUS_DIR "/") + strName;
}

QByteArray const s_abHead("0 HEAD\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n1 CHAR UTF-8\n");

QByteArray Png(QColor const& color)
{
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(color);
    QByteArray abBytes;
    QBuffer buffer(&abBytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return abBytes;
}

// A small family whose pictures lie beside the file, in a folder of the
// test's own.
QByteArray FamilyText(QString const& strPicture)
{
    return s_abHead + "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n1 MARR\n2 DATE 1920\n"
                      "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1890\n2 PLAC Leeds\n1 FAMS @F1@\n"
                      "1 OBJE @O1@\n1 NOTE @N1@\n1 SOUR @S1@\n2 PAGE 12\n"
                      "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 BIRT\n2 DATE 1895\n1 FAMS @F1@\n"
                      "0 @I3@ INDI\n1 NAME Tom /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1925\n1 FAMC @F1@\n"
                      "0 @O1@ OBJE\n1 FILE " + strPicture.toUtf8() + "\n2 FORM png\n1 TITL John\n"
                      "0 @N1@ NOTE A note about John\n"
                      "0 @S1@ SOUR\n1 TITL Register\n0 TRLR\n";
}

// The document with the window's main menu, as the site shows it.
std::unique_ptr<CGed> LoadForSite(QString const& strPath)
{
    std::unique_ptr<CGed> pGed = ExportLoadFile(strPath);
    if (pGed)
        GedSetDefaultMainMenuItems(pGed->m_mainMenuItems);
    return pGed;
}

// The small family, written with its picture into the folder, loaded.
std::unique_ptr<CGed> LoadFamilyWithPicture(QTemporaryDir const& tree)
{
    if (!ExportWriteFile(tree.filePath(QStringLiteral("photo.png")), Png(Qt::red))
        || !ExportWriteFile(tree.filePath(QStringLiteral("tree.ged")), FamilyText(QStringLiteral("photo.png"))))
        return nullptr;
    return LoadForSite(tree.filePath(QStringLiteral("tree.ged")));
}

QString Export(CGed const& ged, QString const& strFolder, CExportWebOptions const& options = CExportWebOptions(),
               QString const& strStart = QStringLiteral("index"), CGedWebExportStats* pStats = nullptr,
               QWidget* pParent = nullptr)
{
    std::unique_ptr<CGed> pClone(ged.Clone());
    GedApplyWebExportSelection(*pClone, CExportIndividualsOptions(), CExportWebFieldsOptions(), options);
    return GedExportWeb(*pClone, pParent, strFolder, options, strStart, pStats);
}

// A person with two pictures that are not there, with the window's main menu.
std::unique_ptr<CGed> LoadMissingPictures()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n1 OBJE\n2 FILE gone.jpg\n"
                                                           "2 FORM jpg\n1 OBJE\n2 FILE lost.png\n2 FORM png\n0 TRLR\n");
    if (pGed)
        GedSetDefaultMainMenuItems(pGed->m_mainMenuItems);
    return pGed;
}

// While it lives the process writes files as another user than root, for
// whom every folder can be written.
class CNotRoot
{
public:
    CNotRoot()
    {
        if (geteuid() == 0)
            m_fSwitched = setegid(65534) == 0 && seteuid(65534) == 0;
    }
    ~CNotRoot()
    {
        if (m_fSwitched && seteuid(0) == 0)
            setegid(0);
    }
    CNotRoot(CNotRoot const&) = delete;
    CNotRoot& operator=(CNotRoot const&) = delete;

private:
    bool m_fSwitched = false;
};

// What is wrong with the links of a written site: internal addresses left,
// links to files not written, fragments without their target.
QStringList LinkProblems(QString const& strFolder)
{
    QMap<QString, QByteArray> const files = ExportFolderFiles(strFolder);
    QMap<QString, QSet<QString>> mapIds;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1String(".html")))
            continue;
        QString const strHtml = QString::fromUtf8(it.value());
        QStringList asIds = PagesAttributeValues(strHtml, QStringLiteral("id"));
        asIds += PagesAttributeValues(strHtml, QStringLiteral("name"));
        mapIds.insert(it.key(), QSet<QString>(asIds.begin(), asIds.end()));
    }
    QStringList asProblems;
    QRegularExpression const reCssUrl(QStringLiteral("url\\(\\s*['\"]?([^'\")]*)"));
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QString const strText = QString::fromUtf8(it.value());
        QStringList asTargets;
        if (it.key().endsWith(QLatin1String(".html"))) {
            asTargets = PagesAttributeValues(strText, QStringLiteral("href"))
                + PagesAttributeValues(strText, QStringLiteral("src"));
        } else if (it.key().endsWith(QLatin1String(".css"))) {
            QRegularExpressionMatchIterator match = reCssUrl.globalMatch(strText);
            while (match.hasNext())
                asTargets.append(match.next().captured(1));
        } else {
            continue;
        }
        for (char const* pszScheme : {"myp:", "qrc:", "thumb:"})
            if (strText.contains(QLatin1String(pszScheme)))
                asProblems << it.key() + QStringLiteral(": holds ") + pszScheme;
        for (QString const& strTarget : qAsConst(asTargets)) {
            QString const strLower = strTarget.toLower();
            if (strLower.startsWith(QLatin1String("http:")) || strLower.startsWith(QLatin1String("https:"))
                || strLower.startsWith(QLatin1String("mailto:")))
                continue;
            if (strLower.contains(QLatin1Char(':'))) {
                asProblems << it.key() + QStringLiteral(": address ") + strTarget;
                continue;
            }
            int const nHash = strTarget.indexOf(QLatin1Char('#'));
            QString strFile = QUrl::fromPercentEncoding((nHash < 0 ? strTarget : strTarget.left(nHash)).toUtf8());
            if (strFile.isEmpty())
                strFile = it.key();
            if (!files.contains(strFile)) {
                asProblems << it.key() + QStringLiteral(": no file ") + strTarget;
                continue;
            }
            if (nHash >= 0) {
                QString const strFragment = QUrl::fromPercentEncoding(strTarget.mid(nHash + 1).toUtf8());
                if (!mapIds.value(strFile).contains(strFragment))
                    asProblems << it.key() + QStringLiteral(": no target ") + strTarget;
            }
        }
    }
    return asProblems;
}

// The names an export gives its files.
bool IsExportName(QString const& strName)
{
    static QRegularExpression const re(
        QStringLiteral("^((index|\\d+|r\\w+)\\.html|kinloom\\.css|[ix]\\d+(\\.[A-Za-z0-9]{1,10})?|t\\d+\\.\\w+)$"));
    return re.match(strName).hasMatch();
}

} // namespace

class TestExportWeb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void linksOfTheSite_data();
    void linksOfTheSite();
    void keptPagesAreThoseMadeAgain();
    void siteOptions();
    void hostilePicturePaths();
    void cancelKeepsTheFolder_data();
    void cancelKeepsTheFolder();
    void failedWriteKeepsTheFolder_data();
    void failedWriteKeepsTheFolder();
    void missingPictures_data();
    void missingPictures();
    void questionsTakeTheUsersInput_data();
    void questionsTakeTheUsersInput();
    void folderIsCheckedBeforeAnyPass_data();
    void folderIsCheckedBeforeAnyPass();
    void recordFileNames_data();
    void recordFileNames();
    void pageExport();
    void helpBeforeTheSizeQuestion();
    void pagesNameNoFolders();
    void quickLinksOfTheSite();
    void badExtensionIsRefused();
    void picturesTheBrowserCannotShow();
    void mediaFiles_data();
    void mediaFiles();
    void corpusMediaFiles_data();
    void corpusMediaFiles();
    void disguisedMediaCountAsMissing();
    void siteThatCannotBeViewedSaysWhere();

private:
    CFakeModalHooks* m_pHooks = nullptr;
};

void TestExportWeb::initTestCase()
{
    // The program's own pictures are found under its project name.
    SetUpDialogsTest();
}

void TestExportWeb::cleanup()
{
    if (QTest::currentTestFailed())
        for (CFakeModalHooks::SShownBox const& box : m_pHooks->m_listShown)
            qDebug() << box.strTitle << box.strText << box.strInformativeText << box.listButtonTexts;
}

void TestExportWeb::init()
{
    // Answers a test left unused go with the old stand-in.
    delete m_pHooks;
    m_pHooks = new CFakeModalHooks;
    GedSetWebExportPageStore(512 * 1024 * 1024);
}

void TestExportWeb::linksOfTheSite_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("family with a picture") << QString();
    QTest::newRow("inbuilt sample") << QStringLiteral(":/ged/inbuiltsample/sample.ged");
    if (QFileInfo::exists(QStringLiteral(KINLOOM_CORPUS_DIR))) {
        QTest::newRow("torture file with its media") << Corpus(QStringLiteral("torture55/TGC55C.ged"));
        QTest::newRow("5.5.5 sample") << Corpus(QStringLiteral("gedcom555/555SAMPLE.GED"));
    }
}

void TestExportWeb::linksOfTheSite()
{
    QFETCH(QString, file);

    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = file.isEmpty() ? LoadFamilyWithPicture(tree) : LoadForSite(file);
    QVERIFY(pGed);
    QTemporaryDir site;
    m_pHooks->Answer(QMessageBox::Yes);  // the size of the site
    m_pHooks->Answer(QMessageBox::No);   // not opened in a browser
    CGedWebExportStats stats;
    QCOMPARE(Export(*pGed, site.path(), CExportWebOptions(), QStringLiteral("index"), &stats), QString());

    QStringList const asFiles = QDir(site.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot);
    QVERIFY(asFiles.contains(QStringLiteral("index.html")));
    QVERIFY(asFiles.contains(QStringLiteral("kinloom.css")));
    QCOMPARE(asFiles.size(), stats.m_nFiles);
    for (QString const& strName : asFiles)
        QVERIFY2(IsExportName(strName), qPrintable(strName));
    QStringList const asProblems = LinkProblems(site.path());
    QVERIFY2(asProblems.isEmpty(), qPrintable(asProblems.mid(0, 10).join(QLatin1Char('\n'))));

    // Pages start with the strict document type and a byte-order mark.
    QByteArray const abIndex = ExportReadFile(site.filePath(QStringLiteral("index.html")));
    QVERIFY(abIndex.startsWith("\xEF\xBB\xBF<!DOCTYPE HTML PUBLIC\n  \"-//W3C//DTD HTML 4.01//EN\"\n"));

    QCOMPARE(m_pHooks->m_listShown.size(), 2);
    QVERIFY(m_pHooks->m_listShown.first().strText.contains(
        QStringLiteral("over <b>%1</b> files and comprise information about <b>%2</b> individuals")
            .arg(stats.m_nFiles)
            .arg(stats.m_nIndividuals)));
    QCOMPARE(m_pHooks->m_listShown.last().strText,
             QStringLiteral("<p>Web site/page created.</p><p>Do you want to view it immediately with your local web "
                            "browser?</p>"));
    QVERIFY(m_pHooks->m_listOpened.isEmpty());
}

void TestExportWeb::keptPagesAreThoseMadeAgain()
{
    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = LoadFamilyWithPicture(tree);
    QVERIFY(pGed);

    QTemporaryDir kept;
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, kept.path()), QString());
    QTemporaryDir remade;
    GedSetWebExportPageStore(0);
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, remade.path()), QString());
    QMap<QString, QByteArray> const keptFiles = ExportFolderFiles(kept.path());
    QVERIFY(keptFiles.size() > 10);
    QVERIFY(keptFiles == ExportFolderFiles(remade.path()));
}

void TestExportWeb::siteOptions()
{
    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = LoadFamilyWithPicture(tree);
    QVERIFY(pGed);
    QVERIFY(ExportWriteFile(tree.filePath(QStringLiteral("head.txt")), "<meta name='planted' content='head'>"));

    CExportWebOptions options;
    options.m_strExtn = QStringLiteral(".htm");
    options.m_strLineEnding = QStringLiteral("CRLF");
    options.m_strHeadInsertFile = tree.filePath(QStringLiteral("head.txt"));
    options.m_strBodyEndInsertFile = tree.filePath(QStringLiteral("no such insert.txt"));
    options.m_bCopyLocalFiles = false;
    QTemporaryDir site;
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::Yes);
    QCOMPARE(Export(*pGed, site.path(), options), QString());

    QMap<QString, QByteArray> const files = ExportFolderFiles(site.path());
    QVERIFY(files.contains(QStringLiteral("index.htm")));
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        // No picture copied: the pages keep their addresses.
        QVERIFY2(!it.key().startsWith(QLatin1Char('i')) || it.key() == QLatin1String("index.htm"), qPrintable(it.key()));
        if (!it.key().endsWith(QLatin1String(".htm")))
            continue;
        QVERIFY(it.value().contains("<meta name='planted' content='head'>"));
        QCOMPARE(it.value().count("\r\n"), it.value().count('\n'));
    }
    // The site was opened as asked.
    QCOMPARE(m_pHooks->m_listOpened, QList<QUrl>{QUrl::fromLocalFile(site.filePath(QStringLiteral("index.htm")))});
}

void TestExportWeb::hostilePicturePaths()
{
    // tree/ holds the file; outside/ is the rest of the disk the export must not touch.
    QTemporaryDir root;
    QDir(root.path()).mkpath(QStringLiteral("tree"));
    QDir(root.path()).mkpath(QStringLiteral("outside"));
    QDir(root.path()).mkpath(QStringLiteral("site"));
    QString const strTree = root.filePath(QStringLiteral("tree"));
    QString const strOutside = root.filePath(QStringLiteral("outside"));
    QString const strSite = root.filePath(QStringLiteral("site"));
    QByteArray const abOutsidePicture = Png(Qt::blue);
    QVERIFY(ExportWriteFile(strOutside + QStringLiteral("/picture.png"), abOutsidePicture));
    QVERIFY(ExportWriteFile(strOutside + QStringLiteral("/secret.txt"), "top secret"));
    QVERIFY(ExportWriteFile(strOutside + QStringLiteral("/victim.html"), "victim"));
    QVERIFY(ExportWriteFile(strTree + QStringLiteral("/notapicture.png"), "top secret too"));
    QVERIFY(QFile::link(strOutside + QStringLiteral("/secret.txt"), strTree + QStringLiteral("/linked.jpg")));
    // Links inside the folder named as the export names its files.
    QVERIFY(QFile::link(strOutside + QStringLiteral("/victim.html"), strSite + QStringLiteral("/index.html")));
    QVERIFY(QFile::link(strOutside + QStringLiteral("/victim.html"), strSite + QStringLiteral("/i0.png")));

    QByteArray abText = s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n";
    QStringList const asFiles{"../outside/picture.png",
                              strOutside + QStringLiteral("/secret.txt"),
                              QStringLiteral("/etc/passwd"),
                              QStringLiteral("notapicture.png"),
                              QStringLiteral("linked.jpg"),
                              QStringLiteral("..\\outside\\picture.png"),
                              QStringLiteral("../outside/picture.png/../../outside/secret.txt")};
    for (QString const& strFile : asFiles)
        abText += "1 OBJE\n2 FILE " + strFile.toUtf8() + "\n2 FORM png\n";
    abText += "0 TRLR\n";
    QVERIFY(ExportWriteFile(strTree + QStringLiteral("/tree.ged"), abText));
    std::unique_ptr<CGed> pGed = LoadForSite(strTree + QStringLiteral("/tree.ged"));
    QVERIFY(pGed);

    m_pHooks->AnswerText(YesToAll());  // any missing picture
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    CGedWebExportStats stats;
    QCOMPARE(Export(*pGed, strSite, CExportWebOptions(), QStringLiteral("index"), &stats), QString());

    // Nothing outside the folder changed, nothing was added beside the file.
    QCOMPARE(ExportReadFile(strOutside + QStringLiteral("/victim.html")), QByteArray("victim"));
    QCOMPARE(ExportReadFile(strOutside + QStringLiteral("/secret.txt")), QByteArray("top secret"));
    QCOMPARE(QDir(strOutside).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QCOMPARE(QDir(strTree).entryList(QDir::Files | QDir::Hidden).size(), 3);
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);

    // In the folder: program names only, the links replaced by files, the
    // one real picture copied, nothing secret.
    QMap<QString, QByteArray> const files = ExportFolderFiles(strSite);
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QVERIFY2(IsExportName(it.key()), qPrintable(it.key()));
        QVERIFY(!QFileInfo(strSite + QLatin1Char('/') + it.key()).isSymLink());
        QVERIFY2(!it.value().contains("secret"), qPrintable(it.key()));
        QVERIFY2(!it.value().contains("root:"), qPrintable(it.key()));
    }
    QStringList asCopies;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        if (it.key().startsWith(QLatin1Char('i')) && it.key() != QLatin1String("index.html"))
            asCopies << it.key();
    QCOMPARE(asCopies, QStringList{"i0.png"});
    QCOMPARE(files.value(QStringLiteral("i0.png")), abOutsidePicture);
    QVERIFY(LinkProblems(strSite).isEmpty());

    // What was not copied is listed.
    QString const strListed = m_pHooks->m_listShown.last().strInformativeText;
    for (char const* pszName : {"/etc/passwd", "secret.txt", "notapicture.png", "linked.jpg"})
        QVERIFY2(strListed.contains(QLatin1String(pszName)), qPrintable(strListed));
}

void TestExportWeb::cancelKeepsTheFolder_data()
{
    QTest::addColumn<bool>("whileWriting");
    QTest::addColumn<bool>("emptyFolder");  // written into directly, else beside it first
    QTest::newRow("while counting") << false << false;
    QTest::newRow("while writing") << true << false;
    QTest::newRow("while writing into an empty folder") << true << true;
}

void TestExportWeb::cancelKeepsTheFolder()
{
    QFETCH(bool, whileWriting);
    QFETCH(bool, emptyFolder);

    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = LoadFamilyWithPicture(tree);
    QVERIFY(pGed);
    QTemporaryDir site;
    if (!emptyFolder) {
        QVERIFY(ExportWriteFile(site.filePath(QStringLiteral("index.html")), "the earlier start page"));
        QVERIFY(ExportWriteFile(site.filePath(QStringLiteral("0.html")), "an earlier page"));
    }
    QMap<QString, QByteArray> const before = ExportFolderFiles(site.path());

    if (whileWriting) {
        // Cancelled a few files into the writing.
        m_pHooks->m_fnBox = [](QMessageBox*) { ExportCancelAtValue(5); };
        m_pHooks->Answer(QMessageBox::Yes);
    } else {
        ExportCancelSoon();
    }
    QCOMPARE(Export(*pGed, site.path()), QStringLiteral("Cancelled"));
    QCOMPARE(m_pHooks->m_listShown.size(), whileWriting ? 1 : 0);
    QVERIFY(ExportFolderFiles(site.path()) == before);
    QCOMPARE(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             before.size());
}

void TestExportWeb::failedWriteKeepsTheFolder_data()
{
    QTest::addColumn<bool>("emptyFolder");
    QTest::newRow("a folder with a start page") << false;
    QTest::newRow("an empty folder") << true;
}

void TestExportWeb::failedWriteKeepsTheFolder()
{
    QFETCH(bool, emptyFolder);

    QTemporaryDir tree;
    QVERIFY(ExportWriteFile(tree.filePath(QStringLiteral("tree.ged")), FamilyText(QStringLiteral("photo.png"))));
    std::unique_ptr<CGed> pGed = LoadForSite(tree.filePath(QStringLiteral("tree.ged")));
    QVERIFY(pGed);
    QTemporaryDir site;
    if (!emptyFolder)
        QVERIFY(ExportWriteFile(site.filePath(QStringLiteral("index.html")), "the earlier start page"));
    QMap<QString, QByteArray> const before = ExportFolderFiles(site.path());
    m_pHooks->AnswerText(YesToAll());
    m_pHooks->Answer(QMessageBox::Yes);
    QString const strResult = ExportUnderFileSizeLimit(2000, [&] { return Export(*pGed, site.path()); });
    // A page cut short, with the system's reason.
    QVERIFY2(strResult.startsWith(QStringLiteral("error writing to '%1/").arg(site.path())), qPrintable(strResult));
    QVERIFY2(strResult.endsWith(QStringLiteral("': ") + ExportFileTooLargeText()), qPrintable(strResult));
    QVERIFY(ExportFolderFiles(site.path()) == before);
    QCOMPARE(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
             before.size());
}

void TestExportWeb::missingPictures_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("result");

    QTest::newRow("yes to all asks once") << YesToAll() << 1 << "";
    QTest::newRow("yes asks for each") << CCmnMessageBox::StandardButtonText(QMessageBox::Yes) << 2 << "";
    QTest::newRow("no ends the export") << CCmnMessageBox::StandardButtonText(QMessageBox::No) << 1
                                        << "Export cancelled";
}

void TestExportWeb::missingPictures()
{
    QFETCH(QString, answer);
    QFETCH(int, questions);
    QFETCH(QString, result);

    std::unique_ptr<CGed> pGed = LoadMissingPictures();
    QVERIFY(pGed);
    QTemporaryDir site;
    for (int i = 0; i < questions; ++i)
        m_pHooks->AnswerText(answer);
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path()), result);

    QList<CFakeModalHooks::SShownBox> const& shown = m_pHooks->m_listShown;
    for (int i = 0; i < questions; ++i) {
        QCOMPARE(shown.at(i).strTitle, QStringLiteral("Export Web Site"));
        QVERIFY(shown.at(i).strText.startsWith(QStringLiteral("<p>The file '")));
        QVERIFY(shown.at(i).strText.endsWith(QStringLiteral("', which is referred to within this GEDCOM file, does not exist. Continue?</p>")));
    }
    if (!result.isEmpty()) {
        QCOMPARE(shown.size(), questions);
        QVERIFY(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        return;
    }
    QCOMPARE(shown.size(), questions + 2);
    QString const strListed = shown.last().strInformativeText;
    QVERIFY(strListed.contains(QStringLiteral("gone.jpg (not found)")));
    QVERIFY(strListed.contains(QStringLiteral("lost.png (not found)")));
    QVERIFY(LinkProblems(site.path()).isEmpty());
}

void TestExportWeb::questionsTakeTheUsersInput_data()
{
    // Each answer a key ("Y", "A", "N", "Return", "Escape") or "click:" and a button's label.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("missing");  // questions about a missing picture
    QTest::addColumn<QString>("result");

    QString const strClickAll = QStringLiteral("click:") + YesToAll();
    QString const strClickYes = QStringLiteral("click:") + CCmnMessageBox::StandardButtonText(QMessageBox::Yes);
    QString const strClickNo = QStringLiteral("click:") + CCmnMessageBox::StandardButtonText(QMessageBox::No);
    QTest::newRow("keys: Yes for each picture") << QStringList{"Y", "Y", "Y", "N"} << 2 << "";
    QTest::newRow("keys: Yes to All") << QStringList{"A", "Y", "N"} << 1 << "";
    QTest::newRow("keys: No") << QStringList{"N"} << 1 << "Export cancelled";
    QTest::newRow("keys: Return takes Yes") << QStringList{"Return", "Return", "Return", "N"} << 2 << "";
    QTest::newRow("keys: Escape") << QStringList{"Escape"} << 1 << "Export cancelled";
    QTest::newRow("keys: No to the site's size") << QStringList{"A", "N"} << 1 << "Cancelled";
    QTest::newRow("clicks: Yes to All") << QStringList{strClickAll, strClickYes, strClickNo} << 1 << "";
    QTest::newRow("clicks: Yes for each picture")
        << QStringList{strClickYes, strClickYes, strClickYes, strClickNo} << 2 << "";
    QTest::newRow("clicks: No") << QStringList{strClickNo} << 1 << "Export cancelled";
}

void TestExportWeb::questionsTakeTheUsersInput()
{
    QFETCH(QStringList, answers);
    QFETCH(int, missing);
    QFETCH(QString, result);

    std::unique_ptr<CGed> pGed = LoadMissingPictures();
    QVERIFY(pGed);
    QWidget window;
    window.resize(600, 400);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTemporaryDir site;

    static QMap<QString, Qt::Key> const s_mapKeys{{"Y", Qt::Key_Y}, {"A", Qt::Key_A}, {"N", Qt::Key_N},
                                                 {"Return", Qt::Key_Return}, {"Escape", Qt::Key_Escape}};
    for (QString const& strAnswer : answers) {
        if (strAnswer.startsWith(QLatin1String("click:")))
            m_pHooks->AnswerWithClick(strAnswer.mid(6));
        else
            m_pHooks->AnswerWithKey(s_mapKeys.value(strAnswer));
    }
    // Each question comes when the export has run long enough for its
    // progress dialog to show.
    m_pHooks->m_fnBox = [](QMessageBox*) { ExportLetProgressShow(); };
    QCOMPARE(Export(*pGed, site.path(), CExportWebOptions(), QStringLiteral("index"), nullptr, &window), result);

    QCOMPARE(m_pHooks->m_nUnanswered, 0);
    QList<CFakeModalHooks::SShownBox> const& shown = m_pHooks->m_listShown;
    QCOMPARE(shown.size(), answers.size());
    for (int i = 0; i < missing; ++i)
        QVERIFY(shown.at(i).strText.startsWith(QStringLiteral("<p>The file '")));
    QStringList const asFiles = QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    if (result.isEmpty()) {
        QVERIFY(asFiles.contains(QStringLiteral("index.html")));
        QVERIFY(shown.last().strInformativeText.contains(QStringLiteral("lost.png (not found)")));
    } else {
        QVERIFY2(asFiles.isEmpty(), qPrintable(asFiles.join(QLatin1Char(' '))));
    }
}

void TestExportWeb::folderIsCheckedBeforeAnyPass_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("error");  // %1: the folder

    QTest::newRow("missing") << "missing" << "Directory '%1' does not exist";
    QTest::newRow("a file, not a folder") << "file" << "'%1' is not a directory";
    QTest::newRow("not writable") << "read-only"
                                  << "cannot write to directory '%1': " + QString::fromLocal8Bit(std::strerror(EACCES));
}

void TestExportWeb::folderIsCheckedBeforeAnyPass()
{
    QFETCH(QString, kind);
    QFETCH(QString, error);

    std::unique_ptr<CGed> pGed = LoadMissingPictures();
    QVERIFY(pGed);
    QTemporaryDir parent;
    // Another user must reach into it to find the folder it cannot write.
    QVERIFY(QFile::setPermissions(parent.path(), QFile::permissions(parent.path()) | QFile::ExeOther | QFile::ReadOther));
    QString const strFolder = parent.filePath(QStringLiteral("site"));
    if (kind == QLatin1String("file"))
        QVERIFY(ExportWriteFile(strFolder, "a file"));
    if (kind == QLatin1String("read-only")) {
        QVERIFY(QDir().mkdir(strFolder));
        QVERIFY(QFile::setPermissions(strFolder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    }

    // Past the check, the export would ask first about record file names.
    CExportWebOptions options;
    options.m_strWebExportEIDType = QStringLiteral("TAG");
    options.m_strWebExportEIDTag = QStringLiteral("NONE");
    CGedWebExportStats stats;
    QString strResult;
    {
        CNotRoot const notRoot;
        strResult = Export(*pGed, strFolder, options, QStringLiteral("index"), &stats);
    }
    QCOMPARE(strResult, error.arg(strFolder));
    QVERIFY(m_pHooks->m_listShown.isEmpty());
    QCOMPARE(stats.m_dSurveySeconds, 0.0);
    if (kind == QLatin1String("read-only"))
        QVERIFY(QDir(strFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

void TestExportWeb::recordFileNames_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("question");  // empty: none asked
    QTest::addColumn<QStringList>("names");

    QTest::newRow("record IDs") << "XREFID" << ""
                                << "but 1 records were found without a usable record ID"
                                << QStringList{"ri12.html", "rf1.html"};
    QTest::newRow("a tag, with a duplicate") << "TAG" << "REFN"
                                             << "but 1 records were found without a usable 'REFN' tag"
                                             << QStringList{"ra1.html"};
    QTest::newRow("numbered pages") << "NONE" << "" << "" << QStringList();
}

void TestExportWeb::recordFileNames()
{
    QFETCH(QString, type);
    QFETCH(QString, tag);
    QFETCH(QString, question);
    QFETCH(QStringList, names);

    QByteArray const abText = s_abHead + "0 @F1@ FAM\n1 HUSB @I12@\n1 WIFE @!!@\n"
                                         "0 @I12@ INDI\n1 NAME A /B/\n1 REFN A-1\n1 FAMS @F1@\n"
                                         "0 @!!@ INDI\n1 NAME C /D/\n1 REFN A1\n1 FAMS @F1@\n0 TRLR\n";
    std::unique_ptr<CGed> pGed = ExportLoadBytes(abText);
    QVERIFY(pGed);
    GedSetDefaultMainMenuItems(pGed->m_mainMenuItems);
    CExportWebOptions options;
    options.m_strWebExportEIDType = type;
    options.m_strWebExportEIDTag = tag;
    QTemporaryDir site;
    if (!question.isEmpty())
        m_pHooks->Answer(QMessageBox::Yes);
    if (type == QLatin1String("TAG"))
        m_pHooks->Answer(QMessageBox::Yes);  // the duplicate
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path(), options), QString());

    if (!question.isEmpty()) {
        QVERIFY2(m_pHooks->m_listShown.first().strText.contains(question),
                 qPrintable(m_pHooks->m_listShown.first().strText));
        QCOMPARE(m_pHooks->m_listShown.first().eDefault, QMessageBox::No);
    }
    if (type == QLatin1String("TAG"))
        QVERIFY(m_pHooks->m_listShown.at(1).strText.contains(
            QStringLiteral("but 1 records were found with a duplicate usable 'REFN' tag")));
    QStringList const asFiles = QDir(site.path()).entryList(QDir::Files);
    for (QString const& strName : names)
        QVERIFY2(asFiles.contains(strName), qPrintable(asFiles.join(QLatin1Char(' '))));
    if (names.isEmpty())
        for (QString const& strName : asFiles)
            QVERIFY(!strName.startsWith(QLatin1Char('r')));
    QVERIFY(LinkProblems(site.path()).isEmpty());
}

void TestExportWeb::pageExport()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(FamilyText(QStringLiteral("photo.png")));
    QVERIFY(pGed);
    QString const strKey = QStringLiteral("REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), QStringLiteral("I1")).Encode();
    QTemporaryDir site;
    m_pHooks->AnswerText(YesToAll());
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path(), CExportWebOptions(), strKey), QString());
    QString const strIndex = QString::fromUtf8(ExportReadFile(site.filePath(QStringLiteral("index.html"))));
    QVERIFY(strIndex.contains(QStringLiteral("John")));
    QVERIFY(QFileInfo::exists(site.filePath(QStringLiteral("0.html"))));
    for (CFakeModalHooks::SShownBox const& box : m_pHooks->m_listShown)
        if (box.strText.contains(QStringLiteral("Web site will occupy")))
            QVERIFY(!box.strText.contains(QStringLiteral("individuals")));
    QCOMPARE(m_pHooks->m_listShown.last().strTitle, QStringLiteral("Export Web Page"));
    QVERIFY(LinkProblems(site.path()).isEmpty());
}

void TestExportWeb::helpBeforeTheSizeQuestion()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n0 TRLR\n");
    QVERIFY(pGed);
    QTemporaryDir site;
    m_pHooks->Answer(QMessageBox::Help);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path()), QStringLiteral("Cancelled"));
    // Help opens its page and the question comes again.
    QCOMPARE(m_pHooks->m_listShown.size(), 2);
    QCOMPARE(m_pHooks->m_listShown.at(1).strText, m_pHooks->m_listShown.at(0).strText);
    QCOMPARE(m_pHooks->m_listOpened.size(), 1);
    QVERIFY(m_pHooks->m_listOpened.first().toString().endsWith(QStringLiteral("exportweb.html")));
    QVERIFY(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestExportWeb::pagesNameNoFolders()
{
    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = LoadFamilyWithPicture(tree);
    QVERIFY(pGed);
    // The viewer itself still names the whole path.
    QVERIFY(pGed->SetCurrentPage(QStringLiteral("/index")));
    QVERIFY(pGed->CurrentPageHTML().m_strHtml.contains(
        QStringLiteral("<title>%1</title>").arg(tree.filePath(QStringLiteral("tree.ged")))));

    QTemporaryDir site;
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path()), QString());
    QMap<QString, QByteArray> const files = ExportFolderFiles(site.path());
    QByteArray const abFolder = QFileInfo(tree.path()).fileName().toUtf8();
    bool fStructurePage = false;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1String(".html")))
            continue;
        QVERIFY2(!it.value().contains(abFolder), qPrintable(it.key()));
        QVERIFY2(it.value().contains("<title>tree.ged"), qPrintable(it.key()));
        if (it.value().contains("<title>tree.ged - GEDCOM File Structure</title>")) {
            fStructurePage = true;
            QVERIFY(it.value().contains("File 'tree.ged' ("));
        }
    }
    QVERIFY(fStructurePage);
}

void TestExportWeb::quickLinksOfTheSite()
{
    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = LoadFamilyWithPicture(tree);
    QVERIFY(pGed);
    QTemporaryDir site;
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path()), QString());

    // Every page leads to the table of all individuals and to the gallery.
    QMap<QString, QByteArray> const files = ExportFolderFiles(site.path());
    QRegularExpression const reLink(QStringLiteral("<a href='([^']*)'>([^<]*)</a>"));
    int nPages = 0;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!it.key().endsWith(QLatin1String(".html")))
            continue;
        ++nPages;
        QString const strMenu = PagesElementById(QString::fromUtf8(it.value()), QStringLiteral("i-scrnmenu"));
        QMap<QString, QString> mapLinks;
        for (QRegularExpressionMatchIterator match = reLink.globalMatch(strMenu); match.hasNext();) {
            QRegularExpressionMatch const link = match.next();
            mapLinks.insert(link.captured(2), link.captured(1));
        }
        QVERIFY2(files.value(mapLinks.value(QStringLiteral("At A Glance"))).contains("All Individuals at a Glance</h1>"),
                 qPrintable(it.key() + QLatin1Char(' ') + strMenu));
        QVERIFY2(files.value(mapLinks.value(QStringLiteral("Gallery"))).contains("id='i-gallery'"),
                 qPrintable(it.key() + QLatin1Char(' ') + strMenu));
    }
    QVERIFY(nPages > 5);
}

void TestExportWeb::badExtensionIsRefused()
{
    std::unique_ptr<CGed> pGed = ExportLoadBytes(FamilyText(QStringLiteral("photo.png")));
    QVERIFY(pGed);
    QTemporaryDir site;
    for (char const* pszExtension : {"", "html", ".", "./../x", ".toolongextension", ".h tml", ".htm/"}) {
        CExportWebOptions options;
        options.m_strExtn = QLatin1String(pszExtension);
        QVERIFY(Export(*pGed, site.path(), options).contains(QStringLiteral("is not valid")));
    }
    QVERIFY(m_pHooks->m_listShown.isEmpty());
    QVERIFY(QDir(site.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

void TestExportWeb::picturesTheBrowserCannotShow()
{
    QTemporaryDir tree;
    QByteArray const abTiff = TestImageBytes(TestSolidImage(300, 150, Qt::magenta), "tiff");
    QVERIFY(ExportWriteFile(tree.filePath(QStringLiteral("scan.tif")), abTiff));
    QVERIFY(ExportWriteFile(tree.filePath(QStringLiteral("tree.ged")),
                            s_abHead + "0 @I1@ INDI\n1 NAME Ivy /Marsh/\n1 OBJE\n2 FILE scan.tif\n2 FORM tiff\n0 TRLR\n"));
    std::unique_ptr<CGed> pGed = LoadForSite(tree.filePath(QStringLiteral("tree.ged")));
    QVERIFY(pGed);
    QTemporaryDir site;
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QCOMPARE(Export(*pGed, site.path()), QString());

    // Thumbnails of every size are PNG; the picture itself is copied as it is.
    QMap<QString, QByteArray> const files = ExportFolderFiles(site.path());
    int nThumbnails = 0;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        if (!QRegularExpression(QStringLiteral("^t\\d+\\.")).match(it.key()).hasMatch())
            continue;
        ++nThumbnails;
        QVERIFY2(it.key().endsWith(QLatin1String(".png")), qPrintable(it.key()));
        QImage const image = QImage::fromData(it.value(), "PNG");
        QVERIFY2(!image.isNull(), qPrintable(it.key()));
        QVERIFY(TestColorsNear(image.pixelColor(image.width() / 2, image.height() / 2), Qt::magenta));
    }
    QVERIFY(nThumbnails >= 2);
    QCOMPARE(files.value(QStringLiteral("i0.tif")), abTiff);
    QVERIFY(LinkProblems(site.path()).isEmpty());
}

namespace {

// Content of a media fixture that is not bytes of its own (besides a folder
// and a pipe).
QByteArray const s_abKeyLink("<link to a private key>");
QByteArray const s_abPdfLink("<link to a PDF>");
QByteArray const s_abNone("<no such file>");
QByteArray const s_abPrivateKey("-----BEGIN OPENSSH PRIVATE KEY-----\nb3BlbnNzaC1rZXktdjEAAAAA\n");
QByteArray const s_abPdf("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< /Type /Catalog >>\nendobj\n");

// Makes the fixture in the folder; its path, empty when it could not be made.
QString MakeMediaFixture(QString const& strFolder, QString const& strName, QByteArray const& abContent)
{
    QString const strPath = strFolder + QLatin1Char('/') + strName;
    if (abContent == s_abNone)
        return strPath;
    if (abContent == s_abKeyLink || abContent == s_abPdfLink) {
        bool const fKey = abContent == s_abKeyLink;
        QString const strTarget = strFolder + (fKey ? QStringLiteral("/.ssh/id_rsa") : QStringLiteral("/real.pdf"));
        if (!QDir().mkpath(QFileInfo(strTarget).path())
            || !ExportWriteFile(strTarget, fKey ? s_abPrivateKey : s_abPdf) || !QFile::link(strTarget, strPath))
            return QString();
        return strPath;
    }
    return TestMakeFileEntry(strPath, abContent);
}

} // namespace

void TestExportWeb::mediaFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("check");

    int const nCopy = int(EGedMediaFile::Copy);
    int const nMissing = int(EGedMediaFile::Missing);
    int const nSkipped = int(EGedMediaFile::Skipped);
    QTest::newRow("PDF") << "notes.pdf" << s_abPdf << nCopy;
    QTest::newRow("WAV") << "voice.wav" << QByteArray("RIFF\x24\x08\x00\x00WAVEfmt ", 16) << nCopy;
    QTest::newRow("MP3 with a tag") << "song.mp3" << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x00", 10) << nCopy;
    QTest::newRow("MP3 frame") << "song.MP3" << QByteArray("\xFF\xFB\x90\x64\x00\x00", 6) << nCopy;
    QTest::newRow("MP4") << "film.mp4" << QByteArray("\x00\x00\x00\x18" "ftypmp42", 12) << nCopy;
    QTest::newRow("QuickTime") << "film.mov" << QByteArray("\x00\x00\x03\xD5moov\x00\x00", 10) << nCopy;
    QTest::newRow("AVI") << "film.avi" << QByteArray("RIFF\x10\x00\x00\x00" "AVI LIST", 16) << nCopy;
    QTest::newRow("MPEG") << "film.mpg" << QByteArray("\x00\x00\x01\xBA\x44\x00", 6) << nCopy;
    QTest::newRow("Ogg") << "voice.ogg" << QByteArray("OggS\x00\x02") << nCopy;
    QTest::newRow("Word document") << "letter.doc" << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00") << nCopy;
    QTest::newRow("text named PDF") << "notes.pdf" << s_abPrivateKey << nMissing;
    QTest::newRow("text named MP3") << "song.mp3" << QByteArray("just some text, long enough") << nMissing;
    QTest::newRow("WAV named MP3") << "song.mp3" << QByteArray("RIFF\x24\x08\x00\x00WAVEfmt ", 16) << nMissing;
    QTest::newRow("empty file named PDF") << "empty.pdf" << QByteArray() << nMissing;
    QTest::newRow("link named PDF to a private key") << "notes.pdf" << s_abKeyLink << nMissing;
    QTest::newRow("link named PDF to a PDF") << "notes.pdf" << s_abPdfLink << nCopy;
    QTest::newRow("pipe named MP3") << "song.mp3" << g_abTestPipe << nMissing;
    QTest::newRow("folder named MP3") << "song.mp3" << g_abTestFolder << nMissing;
    QTest::newRow("folder named PNG") << "photo.png" << g_abTestFolder << nMissing;
    QTest::newRow("no such file") << "gone.pdf" << s_abNone << nMissing;
    QTest::newRow("picture") << "photo.png" << Png(Qt::red) << nCopy;
    QTest::newRow("text named PNG") << "photo.png" << QByteArray("not a picture") << nSkipped;
    QTest::newRow("text") << "notes.txt" << QByteArray("plain text") << nSkipped;
}

void TestExportWeb::mediaFiles()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, check);
    QTemporaryDir dir;
    QString const strPath = MakeMediaFixture(dir.path(), name, content);
    QVERIFY(!strPath.isEmpty());
    QString strWhy;
    QCOMPARE(int(GedCheckMediaFile(strPath, &strWhy)), check);
    QCOMPARE(strWhy.isEmpty(), check == int(EGedMediaFile::Copy));
}

void TestExportWeb::corpusMediaFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("check");
    int const nCopy = int(EGedMediaFile::Copy);
    for (char const* pszName : {"Document.DOC", "Document.RTF", "enthist.aif", "force.wav", "suntun.mov", "top.mpg",
                                "ImgFile.JPG", "ImgFile.GIF", "ImgFile.PNG", "ImgFile.BMP", "ImgFile.TIF"})
        QTest::newRow(pszName) << QString::fromLatin1(pszName) << nCopy;
    // Not a PDF, only a placeholder that names one.
    QTest::newRow("Document.pdf") << "Document.pdf" << int(EGedMediaFile::Missing);
    QTest::newRow("Document.tex") << "Document.tex" << int(EGedMediaFile::Skipped);
}

void TestExportWeb::corpusMediaFiles()
{
    QFETCH(QString, name);
    QFETCH(int, check);
    QString const strPath = Corpus(QStringLiteral("torture55/") + name);
    if (!QFileInfo::exists(strPath))
        QSKIP("no corpus");
    QCOMPARE(int(GedCheckMediaFile(strPath)), check);
}

void TestExportWeb::disguisedMediaCountAsMissing()
{
    // tree/ holds the file and what it names; elsewhere/ a picture it names
    // by its absolute path, as real files do.
    QTemporaryDir root;
    QString const strTree = root.filePath(QStringLiteral("tree"));
    QString const strElsewhere = root.filePath(QStringLiteral("elsewhere"));
    QVERIFY(QDir().mkpath(strTree) && QDir().mkpath(strElsewhere));
    QByteArray const abPicture = Png(Qt::blue);
    QVERIFY(ExportWriteFile(strElsewhere + QStringLiteral("/photo.png"), abPicture));
    QVERIFY(!MakeMediaFixture(strTree, QStringLiteral("notes.pdf"), s_abKeyLink).isEmpty());
    QVERIFY(!MakeMediaFixture(strTree, QStringLiteral("song.mp3"), g_abTestPipe).isEmpty());
    QVERIFY(!MakeMediaFixture(strTree, QStringLiteral("film.mp4"), g_abTestFolder).isEmpty());
    QVERIFY(!MakeMediaFixture(strTree, QStringLiteral("letter.pdf"), s_abPdf).isEmpty());

    // Named as pictures, so that their pages show them by address.
    QByteArray abText = s_abHead + "0 @I1@ INDI\n1 NAME A /B/\n";
    for (QString const& strFile : {QStringLiteral("notes.pdf"), QStringLiteral("song.mp3"), QStringLiteral("film.mp4"),
                                   QStringLiteral("letter.pdf"), strElsewhere + QStringLiteral("/photo.png")})
        abText += "1 OBJE\n2 FILE " + strFile.toUtf8() + "\n2 FORM jpg\n";
    abText += "0 TRLR\n";
    QVERIFY(ExportWriteFile(strTree + QStringLiteral("/tree.ged"), abText));
    std::unique_ptr<CGed> pGed = LoadForSite(strTree + QStringLiteral("/tree.ged"));
    QVERIFY(pGed);

    QString const strYes = CCmnMessageBox::StandardButtonText(QMessageBox::Yes);
    for (int i = 0; i < 3; ++i)
        m_pHooks->AnswerText(strYes);
    m_pHooks->Answer(QMessageBox::Yes);
    m_pHooks->Answer(QMessageBox::No);
    QTemporaryDir site;
    QCOMPARE(Export(*pGed, site.path()), QString());

    // The three asked about as missing, by name.
    QList<CFakeModalHooks::SShownBox> const& shown = m_pHooks->m_listShown;
    QCOMPARE(shown.size(), 5);
    QStringList asAsked;
    for (int i = 0; i < 3; ++i) {
        QVERIFY(shown.at(i).strText.endsWith(
            QStringLiteral("', which is referred to within this GEDCOM file, does not exist. Continue?</p>")));
        asAsked << shown.at(i).strText.section(QLatin1Char('\''), 1, 1).section(QLatin1Char('/'), -1);
    }
    asAsked.sort();
    QCOMPARE(asAsked, (QStringList{"film.mp4", "notes.pdf", "song.mp3"}));
    for (char const* pszName : {"notes.pdf", "song.mp3", "film.mp4"})
        QVERIFY2(shown.last().strInformativeText.contains(QLatin1String(pszName)), pszName);

    // Copied: the real document and the picture from elsewhere; nothing secret.
    QMap<QString, QByteArray> const files = ExportFolderFiles(site.path());
    QList<QByteArray> copies;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QVERIFY2(!it.value().contains("PRIVATE KEY"), qPrintable(it.key()));
        if (it.key().startsWith(QLatin1Char('i')) && it.key() != QLatin1String("index.html"))
            copies << it.value();
    }
    QCOMPARE(copies.size(), 2);
    QVERIFY(copies.contains(s_abPdf));
    QVERIFY(copies.contains(abPicture));
    QVERIFY(LinkProblems(site.path()).isEmpty());
}

void TestExportWeb::siteThatCannotBeViewedSaysWhere()
{
    QTemporaryDir tree;
    std::unique_ptr<CGed> pGed = LoadFamilyWithPicture(tree);
    QVERIFY(pGed);
    QTemporaryDir site;
    m_pHooks->m_bOpenUrls = false;
    m_pHooks->Answer(QMessageBox::Yes);  // the size of the site
    m_pHooks->Answer(QMessageBox::Yes);  // viewed in a browser
    QWidget window;
    QCOMPARE(Export(*pGed, site.path(), CExportWebOptions(), QStringLiteral("index"), nullptr, &window), QString());

    QString const strIndex = site.filePath(QStringLiteral("index.html"));
    QCOMPARE(m_pHooks->m_listOpened, QList<QUrl>{QUrl::fromLocalFile(strIndex)});
    QCOMPARE(m_pHooks->m_listShown.size(), 3);
    CFakeModalHooks::SShownBox const& box = m_pHooks->m_listShown.last();
    QCOMPARE(box.eIcon, QMessageBox::Warning);
    QCOMPARE(box.strText, QStringLiteral("The exported page could not be opened. You can open it yourself in a web "
                                         "browser:\n\n") + strIndex);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box.pParent, &window);
}

QTEST_MAIN(TestExportWeb)
#include "tst_export_web.moc"
