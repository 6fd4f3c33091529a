// The PDF user guide printed from the help pages at build time.

#include "support/PdfInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Folder of help pages that both the tool and Heading read; KINLOOM_TEST_DATA_DIR must be a string
// literal, because it is joined to the suffix by literal concatenation.
QString const s_strHelpFolder = QStringLiteral(KINLOOM_TEST_DATA_DIR "/../../resources/help");

QString ToolPath()
{
    // The tool is looked for one folder above the test executable's folder, and initTestCase skips
    // every test when it is not there.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../kinloom-userguide");
}

// Returns the tool's exit code, or -1 when the tool crashes or does not finish within 120 seconds,
// so a hang or crash never matches an expected 0 or 1.
int RunTool(QString const& strHelp, QString const& strOutput)
{
    QProcess process;
    process.start(ToolPath(), {strHelp, strOutput});
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Passing "-" as the output file makes pdftotext write to standard output; if it fails or times
// out, whatever was read (possibly nothing) is returned, and the text checks then fail.
QString PdfText(QString const& strPath)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {strPath, QStringLiteral("-")});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Returns the text of the first <h1> element, or an empty string when the page cannot be opened or
// has no plain-text h1; a heading that holds markup does not match [^<]*.
QString Heading(QString const& strPage)
{
    QFile file(s_strHelpFolder + QLatin1Char('/') + strPage);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // Static, so the pattern is compiled once for all calls.
    static QRegularExpression const s_reH1(QStringLiteral("<h1>([^<]*)</h1>"));
    return s_reH1.match(QString::fromUtf8(file.readAll())).captured(1);
}

} // namespace

class TestUserGuide : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void guideHoldsEveryLinkedPageInOrder();
    void failureKeepsTheEarlierGuide();

private:
    // Holds the output files of both tests and is removed together with the test object.
    QTemporaryDir m_dir;
};

void TestUserGuide::initTestCase()
{
    // A QSKIP in initTestCase skips every test of the class.
    if (!QFile::exists(ToolPath()))
        QSKIP("the user guide tool is not built");
    if (!HavePdfInfo() || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the guide back");
    QVERIFY(m_dir.isValid());
}

void TestUserGuide::guideHoldsEveryLinkedPageInOrder()
{
    QString const strGuide = m_dir.filePath(QStringLiteral("userguide.pdf"));
    QCOMPARE(RunTool(s_strHelpFolder, strGuide), 0);
    QCOMPARE(PdfInfoField(strGuide, QStringLiteral("Creator")), QStringLiteral("Kinloom"));
    QCOMPARE(PdfInfoField(strGuide, QStringLiteral("Title")), QStringLiteral("Kinloom User Guide"));
    // Once the tool succeeds, no file named after the guide with ".part" appended may remain.
    QVERIFY(!QFile::exists(strGuide + QStringLiteral(".part")));

    // The index's topics and dialogs follow it, each page's heading once and
    // in the order the index links them; every page begins a new sheet.
    QString const strText = PdfText(strGuide).simplified();
    // simplified() turns runs of whitespace into single blanks, so headings that pdftotext breaks
    // over lines still match.
    QVERIFY(strText.startsWith(QLatin1String("Kinloom User Guide")));
    QStringList const headings{Heading(QStringLiteral("pages.html")), Heading(QStringLiteral("exportweb.html")),
                               Heading(QStringLiteral("support.html")),
                               Heading(QStringLiteral("CCmnPrintMarginsDialog.html"))};
    // Each search starts just past the previous heading, so the headings must appear in this
    // order. The strict nAt > nFrom also rejects a heading at the very start. Example: a heading
    // found at 30 with length 5 makes the next search start at 35.
    int nFrom = 0;
    for (QString const& strHeading : headings) {
        QVERIFY(!strHeading.isEmpty());
        int const nAt = strText.indexOf(strHeading, nFrom);
        QVERIFY2(nAt > nFrom, qPrintable(strHeading));
        nFrom = nAt + strHeading.size();
    }
    QStringList const pages = QDir(s_strHelpFolder).entryList({QStringLiteral("*.html")});
    // Every page starts a new sheet, so there are at least as many sheets as HTML files; there may
    // be more, because a long page can run over several sheets.
    QVERIFY(PdfPageCount(strGuide) >= pages.size());
    // The pages' own navigation line is left out.
    QVERIFY(!strText.contains(QLatin1String("Kinloom Help")));
}

void TestUserGuide::failureKeepsTheEarlierGuide()
{
    QString const strGuide = m_dir.filePath(QStringLiteral("earlier.pdf"));
    QFile file(strGuide);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("earlier guide");
    file.close();
    // Exit code 1 for a help folder that does not exist; the file already at the output path must
    // keep its content byte for byte.
    QCOMPARE(RunTool(m_dir.filePath(QStringLiteral("no-such-folder")), strGuide), 1);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("earlier guide"));
}

QTEST_MAIN(TestUserGuide)
#include "tst_userguide.moc"
