// Printing and previewing the page shown, on a real PDF printer; the file is
// read back with the poppler tools. Also the printer and print dialog they use.

#include "app/MainWindow.h"
#include "app/support/AppTestSupport.h"
#include "app/web/MyWebView.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/support/FakeModalHooks.h"

#include <QAction>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>
#include <QtTest>

namespace
{
// The output of a poppler tool run on the file; empty when it failed.
QString Poppler(QString const& strTool, QStringList const& listArgs)
{
    QProcess process;
    process.start(strTool, listArgs);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString PdfInfoField(QString const& strInfo, QString const& strField)
{
    QRegularExpression const re(QStringLiteral("^%1:\\s*(.*)$").arg(strField), QRegularExpression::MultilineOption);
    return re.match(strInfo).captured(1).trimmed();
}

// Answers the print dialog with a PDF file printer, as a user choosing
// "print to file" would, then prints or cancels.
std::function<void(QDialog*)> PrintToPdf(QString const& strPdf, QString* pstrTitle, bool fPrint = true)
{
    return [strPdf, pstrTitle, fPrint](QDialog* pDialog) {
        auto* pPrintDialog = qobject_cast<QPrintDialog*>(pDialog);
        QVERIFY(pPrintDialog);
        *pstrTitle = pDialog->windowTitle();
        pPrintDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        pPrintDialog->printer()->setOutputFileName(strPdf);
        pDialog->done(fPrint ? QDialog::Accepted : QDialog::Rejected);
    };
}

// The file name that the print dialog proposes for the document name of the
// printer it is built on, as the toolkit's dialog makes it on X11 (offscreen
// it proposes a folder only): a last "." followed by no blank up to the end
// is taken for an extension and replaced with ".pdf"; with no name,
// "print.pdf".
QString ProposedPdfName(QString const& strDocName)
{
    if (strDocName.isEmpty())
        return QStringLiteral("print.pdf");
    static QRegularExpression const s_reExtension(QStringLiteral("\\A(.*)\\.\\S+\\z"),
                                                  QRegularExpression::DotMatchesEverythingOption);
    QRegularExpressionMatch const match = s_reExtension.match(strDocName);
    return (match.hasMatch() ? match.captured(1) : strDocName) + QStringLiteral(".pdf");
}

// Answers the print dialog as a user taking the PDF file it proposes, in the
// folder given; the file's path goes to *pstrPdf.
std::function<void(QDialog*)> PrintToProposedPdf(QString const& strFolder, QString* pstrPdf)
{
    return [strFolder, pstrPdf](QDialog* pDialog) {
        auto* pPrintDialog = qobject_cast<QPrintDialog*>(pDialog);
        QVERIFY(pPrintDialog);
        *pstrPdf = strFolder + QLatin1Char('/') + ProposedPdfName(pPrintDialog->printer()->docName());
        pPrintDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        pPrintDialog->printer()->setOutputFileName(*pstrPdf);
        pDialog->done(QDialog::Accepted);
    };
}

// Clicks the print preview's Print, and answers the print dialog it brings
// with fnAnswer; the preview's window title goes to *pstrTitle.
std::function<void(QDialog*)> PrintFromPreview(QString* pstrTitle, std::function<void(QDialog*)> const& fnAnswer)
{
    return [pstrTitle, fnAnswer](QDialog* pDialog) {
        auto* pPreview = qobject_cast<QPrintPreviewDialog*>(pDialog);
        QVERIFY(pPreview);
        *pstrTitle = pPreview->windowTitle();
        QAction* pPrint = nullptr;
        for (QAction* pAction : pPreview->findChildren<QAction*>())
        {
            if (pAction->text() == QLatin1String("Print"))
                pPrint = pAction;
        }
        QVERIFY(pPrint);
        // The preview runs its print dialog in a modal loop of its own.
        QTimer::singleShot(0, pPreview, [fnAnswer] {
            auto* pModal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(pModal);
            if (qobject_cast<QPrintDialog*>(pModal))
                fnAnswer(pModal);
            else
                pModal->reject();
        });
        pPrint->trigger();
    };
}
} // namespace

class TestPrinting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void printAndPreviewDisplayedPage();
    void previewNamesFileNotFolders_data();
    void previewNamesFileNotFolders();
    void cancelledPrintWritesNothing();
    void nothingWithoutDocument();
    void pageRequestPrintsWithoutDocument();
    void printerAndDialog();

private:
    QString m_strPdfInfo;
    QString m_strPdfToText;
};

void TestPrinting::initTestCase()
{
    SetUpAppTest();
    m_strPdfInfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    m_strPdfToText = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
}

void TestPrinting::printAndPreviewDisplayedPage()
{
    if (m_strPdfInfo.isEmpty() || m_strPdfToText.isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed to read the PDF back");
    QTemporaryDir dir;
    QString const strPdf = dir.filePath(QStringLiteral("page.pdf"));
    // A life long enough to fill several printed pages.
    QByteArray abFile = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Walter /Hartley/\n";
    for (int nYear = 1600; nYear < 1930; ++nYear)
        abFile += "1 RESI\n2 DATE " + QByteArray::number(nYear) + "\n2 PLAC Halifax, Yorkshire, England\n";
    abFile += "0 TRLR\n";
    QString const strPath = WriteTestFile(dir.filePath(QStringLiteral("long.ged")), abFile);
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, strPath));
    QVERIFY(ShowPage(*pWindow, QStringLiteral("REC_bid_I1_")));

    QString strTitle;
    hooks.m_fnDialog = PrintToPdf(strPdf, &strTitle);
    pWindow->m_pActionPrint->trigger();
    QCOMPARE(strTitle, QStringLiteral("Print"));
    QString const strInfo = Poppler(m_strPdfInfo, {strPdf});
    QVERIFY2(!strInfo.isEmpty(), "pdfinfo could not read the file");
    QCOMPARE(PdfInfoField(strInfo, QStringLiteral("Creator")), QStringLiteral("Kinloom"));
    int const nPages = PdfInfoField(strInfo, QStringLiteral("Pages")).toInt();
    QVERIFY2(nPages > 1, qPrintable(strInfo));
    QString const strText = Poppler(m_strPdfToText, {strPdf, QStringLiteral("-")});
    QVERIFY2(strText.contains(QStringLiteral("Walter")) && strText.contains(QStringLiteral("HARTLEY")),
             qPrintable(strText.left(400)));

    // The preview lays the same page out on as many pages.
    int nPreviewPages = -1;
    QString strDocName;
    QString strCreator;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPreview = qobject_cast<QPrintPreviewDialog*>(pDialog);
        QVERIFY(pPreview);
        strDocName = pPreview->printer()->docName();
        strCreator = pPreview->printer()->creator();
        QPrintPreviewWidget* pWidget = pPreview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pWidget);
        pWidget->updatePreview();
        nPreviewPages = pWidget->pageCount();
        pDialog->reject();
    };
    pWindow->m_pActionPrintPreview->trigger();
    QCOMPARE(nPreviewPages, nPages);
    QVERIFY2(strDocName.startsWith(QStringLiteral("long.ged - Walter")), qPrintable(strDocName));
    QCOMPARE(strCreator, QStringLiteral("Kinloom"));
    QVERIFY(hooks.m_listShown.isEmpty());
}

void TestPrinting::previewNamesFileNotFolders_data()
{
    // The folders the file is in (none: the inbuilt sample), the records
    // added to the file, the page shown, and the name of the PDF printed
    // (without ".pdf"), which is also its title.
    QTest::addColumn<QString>("strFolders");
    QTest::addColumn<QString>("strRecords");
    QTest::addColumn<QString>("strPage");
    QTest::addColumn<QString>("strDocName");
    QTest::newRow("home page") << "family" << "" << "index" << "tree.ged";
    QTest::newRow("record page, its date without slashes") << "family" << "" << "REC_bid_I1_"
                                                           << "tree.ged - Walter HARTLEY b. 03-03-1850";
    // The page title shows each run of these blanks and control characters
    // as one space.
    QTest::newRow("blanks in folder names") << "my  family\ttrees/old \n one\x7f\x01two" << "" << "index"
                                            << "tree.ged";
    QTest::newRow("inbuilt sample") << "" << "" << "index" << "Sample";

    // Whatever follows the name's last dot is kept.
    QTest::newRow("dots and a quote at the end") << "family" << QStringLiteral("0 @N1@ NOTE 復興...") << "REC_bid_N1_"
                                                 << QStringLiteral("tree.ged - \"復興...\"");

    // The name is cut so that, with ".pdf", it fits in 255 bytes. A note's
    // page title shows its first 80 characters.
    QChar const chHan(0x5FA9); // 3 bytes in UTF-8
    QTest::newRow("80 Chinese characters of a note")
        << "family" << QStringLiteral("0 @N1@ NOTE ") + QString(90, chHan) << "REC_bid_N1_"
        << QStringLiteral("tree.ged - \"") + QString(79, chHan);
    // A person's name is shown whole; "tree.ged - " is 11 bytes.
    QString const strPerson = QStringLiteral("0 @I9@ INDI\n1 NAME ");
    QTest::newRow("a name that just fits") << "family" << strPerson + QString(80, chHan) << "REC_bid_I9_"
                                           << QStringLiteral("tree.ged - ") + QString(80, chHan);
    // Here a character of 4 bytes would end 1 byte past the limit.
    QTest::newRow("a 4-byte character at the cut")
        << "family" << strPerson + QString(79, chHan) + QString::fromUcs4(U"\U00020000") << "REC_bid_I9_"
        << QStringLiteral("tree.ged - ") + QString(79, chHan);
    // The letter would fit, its mark (2 bytes) not: the letter goes with it.
    QString const strUmlauts(119, QChar(0xFC)); // 2 bytes each
    QTest::newRow("a letter and its mark at the cut")
        << "family" << strPerson + strUmlauts + QStringLiteral("q\u0301") << "REC_bid_I9_"
        << QStringLiteral("tree.ged - ") + strUmlauts;
}

// Printing from the preview and with File > Print (Ctrl+P) write the PDF
// file that the print dialog proposes, named and titled after the page.
void TestPrinting::previewNamesFileNotFolders()
{
    if (m_strPdfInfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is needed to read the PDF back");
    QFETCH(QString, strFolders);
    QFETCH(QString, strRecords);
    QFETCH(QString, strPage);
    QFETCH(QString, strDocName);
    QTemporaryDir dir;
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    if (strFolders.isEmpty())
    {
        CPageLoadWaiter waiter(*pWindow);
        pWindow->m_pActionOpenInternalGEDCOM->trigger();
        QVERIFY(waiter.Wait());
    }
    else
    {
        QFile file(APP_TEST_DATA("app-family.ged"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray abFile = file.readAll();
        if (!strRecords.isEmpty())
            abFile.replace("0 TRLR", strRecords.toUtf8() + "\n0 TRLR");
        QString const strPath = WriteTestFile(dir.filePath(strFolders + QStringLiteral("/tree.ged")), abFile);
        QVERIFY(OpenAndWait(*pWindow, strPath));
    }
    if (strPage != QLatin1String("index"))
        QVERIFY(ShowPage(*pWindow, strPage));

    QString const strExpectedPdf = dir.filePath(strDocName + QStringLiteral(".pdf"));
    QVERIFY(QFile::encodeName(QFileInfo(strExpectedPdf).fileName()).size() <= 255);
    // From the preview's Print, then with File > Print.
    for (bool fPreview : {true, false})
    {
        QString strPdf;
        QString strTitle;
        if (fPreview)
        {
            hooks.m_fnDialog = PrintFromPreview(&strTitle, PrintToProposedPdf(dir.path(), &strPdf));
            pWindow->m_pActionPrintPreview->trigger();
            QCOMPARE(strTitle, QStringLiteral("Print Preview: ") + strDocName);
        }
        else
        {
            hooks.m_fnDialog = PrintToProposedPdf(dir.path(), &strPdf);
            pWindow->m_pActionPrint->trigger();
        }
        QCOMPARE(strPdf, strExpectedPdf);
        QString const strInfo = Poppler(m_strPdfInfo, {strPdf});
        QVERIFY2(!strInfo.isEmpty(), "no PDF was written");
        QCOMPARE(PdfInfoField(strInfo, QStringLiteral("Title")), strDocName);
        QVERIFY(QFile::remove(strPdf));
    }
}

void TestPrinting::cancelledPrintWritesNothing()
{
    QTemporaryDir dir;
    QString const strPdf = dir.filePath(QStringLiteral("page.pdf"));
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QVERIFY(OpenAndWait(*pWindow, APP_TEST_DATA("app-family.ged")));
    QString strTitle;
    hooks.m_fnDialog = PrintToPdf(strPdf, &strTitle, false);
    pWindow->m_pActionPrint->trigger();
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QVERIFY(!QFileInfo::exists(strPdf));
}

void TestPrinting::nothingWithoutDocument()
{
    CFakeModalHooks hooks;
    CMainWindow window;
    window.Action_App_Print_Triggered();
    window.Action_App_PrintPreview_Triggered();
    QVERIFY(hooks.m_listDialogs.isEmpty());
}

void TestPrinting::pageRequestPrintsWithoutDocument()
{
    QTemporaryDir dir;
    QString const strPdf = dir.filePath(QStringLiteral("welcome.pdf"));
    CFakeModalHooks hooks;
    auto pWindow = NewShownWindow();
    QString strTitle;
    hooks.m_fnDialog = PrintToPdf(strPdf, &strTitle);
    emit pWindow->WebView()->page()->printRequested(MainFrame(*pWindow));
    QCOMPARE(hooks.m_listDialogs.size(), 1);
    QVERIFY(QFileInfo(strPdf).size() > 0);
}

void TestPrinting::printerAndDialog()
{
    CFakeModalHooks hooks;
    {
        CCmnPrinter printer(QPrinter::HighResolution);
        QVERIFY(printer.creator().isEmpty());
        CCmnPrintDialog dialog(&printer, nullptr);
        QCOMPARE(printer.creator(), QStringLiteral("Kinloom"));
        QCOMPARE(dialog.printer(), &printer);
        hooks.m_fnDialog = [](QDialog* pDialog) { pDialog->done(QDialog::Accepted); };
        QCOMPARE(dialog.exec(), 1);
        hooks.m_fnDialog = [](QDialog* pDialog) { pDialog->reject(); };
        QCOMPARE(dialog.exec(), 0);
    }
    // Without a printer of the caller's, the dialog's own is left alone.
    CCmnPrintDialog dialog(nullptr);
    QVERIFY(dialog.printer()->creator().isEmpty());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
