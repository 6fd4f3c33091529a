/*
 * Tests the file-filter helpers: accepting dropped document files, the drag and drop event
 * handlers, building filter strings, grouping image save formats, validating a file name's
 * extension and picking a default pictures folder. initTestCase installs a global app info with a
 * title and one document extension, "ged". The drop, drag and warning-title checks all depend on
 * that setup. A CFakeModalHooks object records message boxes instead of showing them, so the
 * validation test can inspect the warning's text, icon, title and buttons.
 */
#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnFileFilters.h"
#include "cmn/support/FakeModalHooks.h"

#include <QtTest>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QStandardPaths>

namespace {

// Builds mime data carrying the given URLs in order; the returned object is new and the callers
// here hold it in a QScopedPointer.
QMimeData* UriList(QStringList const& asUrls)
{
    auto* pData = new QMimeData;
    QList<QUrl> listUrls;
    for (QString const& strUrl : asUrls)
        listUrls.append(QUrl(strUrl));
    pData->setUrls(listUrls);
    return pData;
}

} // namespace

class TestFileFilters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void dropLocalDocumentFile_data();
    void dropLocalDocumentFile();
    void dragEvents_data();
    void dragEvents();

    void simpleFilters();
    void imageFileFilter();
    void imageSaveFormats_data();
    void imageSaveFormats();

    void validateExtension_data();
    void validateExtension();

    void defaultPicturesFolder();
};

void TestFileFilters::initTestCase()
{
    // The title and the "ged" type registered here are what the drop tests accept and what the
    // warning box uses as its title.
    CCmnAppInfo info;
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.AddDocumentType(QStringLiteral("ged"), QStringLiteral("GEDCOM files"));
    info.InstallAsGlobal();
}

void TestFileFilters::dropLocalDocumentFile_data()
{
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("one document") << QStringList{ "file:///home/ann/tree.ged" } << true;
    // The extension is compared without regard to case.
    QTest::newRow("extension in capitals") << QStringList{ "file:///home/ann/TREE.GED" } << true;
    // More than one URL is refused even when each is a document.
    QTest::newRow("two documents") << QStringList{ "file:///a/one.ged", "file:///a/two.ged" } << false;
    // Only local file URLs are accepted.
    QTest::newRow("not a local file") << QStringList{ "https://example.org/tree.ged" } << false;
    QTest::newRow("no extension") << QStringList{ "file:///home/ann/tree" } << false;
    // The extension comes from the file name, so a dot in a folder name does not count.
    QTest::newRow("dot in a folder name only") << QStringList{ "file:///home/ann.ged/tree" } << false;
    QTest::newRow("other extension") << QStringList{ "file:///home/ann/tree.txt" } << false;
    QTest::newRow("nothing") << QStringList() << false;
}

void TestFileFilters::dropLocalDocumentFile()
{
    QFETCH(QStringList, urls);
    QFETCH(bool, accepted);

    QScopedPointer<QMimeData> pData(UriList(urls));
    QString strPath = QStringLiteral("untouched");
    // The output path is written only on acceptance; the "untouched" value shows that a refused
    // drop leaves it as it was.
    QCOMPARE(CmnDropLocalDocumentFile(pData.data(), QStringList{ "txt2", "ged" }, &strPath), accepted);
    QCOMPARE(strPath, accepted ? QUrl(urls.first()).toLocalFile() : QStringLiteral("untouched"));
    // The single-extension form, given "GED" in capitals, must agree with the list form, row by
    // row.
    QCOMPARE(CmnDropLocalDocumentFile(pData.data(), QStringLiteral("GED")), accepted);
}

void TestFileFilters::dragEvents_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("actions");
    QTest::addColumn<bool>("enterAccepted");
    QTest::addColumn<bool>("moveAccepted");
    QTest::addColumn<QString>("dropped");

    // When copy is offered, a document is accepted on enter with the action forced to copy, and
    // the drop returns its local path.
    QTest::newRow("copy of a document") << "file:///d/tree.ged" << int(Qt::CopyAction | Qt::MoveAction) << true << true
                                        << "/d/tree.ged";
    // With only move offered, even a document is refused on enter, on move and on drop.
    QTest::newRow("move only") << "file:///d/tree.ged" << int(Qt::MoveAction) << false << false << "";
    // A picture is refused on enter and on drop, but the move event is still accepted when copy is
    // offered.
    QTest::newRow("copy of a picture") << "file:///d/face.jpg" << int(Qt::CopyAction) << false << true << "";
}

void TestFileFilters::dragEvents()
{
    QFETCH(QString, url);
    QFETCH(int, actions);
    QFETCH(bool, enterAccepted);
    QFETCH(bool, moveAccepted);
    QFETCH(QString, dropped);

    QScopedPointer<QMimeData> pData(UriList({ url }));
    const Qt::DropActions possible(actions);
    QDragEnterEvent enter(QPoint(5, 5), possible, pData.data(), Qt::LeftButton, Qt::NoModifier);
    // Each event is cleared first, so any acceptance seen afterwards comes from the helper.
    enter.setAccepted(false);
    CmnDocumentDragEnterEvent(&enter);
    QCOMPARE(enter.isAccepted(), enterAccepted);
    if (enterAccepted)
        QCOMPARE(enter.dropAction(), Qt::CopyAction);

    QDragMoveEvent move(QPoint(6, 6), possible, pData.data(), Qt::LeftButton, Qt::NoModifier);
    move.setAccepted(false);
    CmnDocumentDragMoveEvent(&move);
    QCOMPARE(move.isAccepted(), moveAccepted);

    QDragLeaveEvent leave;
    leave.setAccepted(false);
    CmnDocumentDragLeaveEvent(&leave);
    // The leave event is accepted in every row.
    QVERIFY(leave.isAccepted());

    QDropEvent drop(QPointF(6, 6), possible, pData.data(), Qt::LeftButton, Qt::NoModifier);
    QCOMPARE(CmnDocumentDropEvent(&drop), dropped);
    // The drop is accepted exactly when a non-empty path comes back.
    QCOMPARE(drop.isAccepted(), !dropped.isEmpty());
}

void TestFileFilters::simpleFilters()
{
    // The extension is written in lower case in the pattern: "GED" gives "*.ged".
    QCOMPARE(CmnFileFilterForExtension(QStringLiteral("GED"), QStringLiteral("GEDCOM files")),
             QStringLiteral("GEDCOM files (*.ged)"));
    QCOMPARE(CmnTextFileFilter(), QStringLiteral("Text files (*.txt *.csv)"));
    const QList<CCmnSaveFormat> listPdf = CmnPdfSaveFormats();
    QCOMPARE(listPdf.size(), 1);
    QVERIFY(listPdf.first() == CCmnSaveFormat(QStringLiteral("PDF files (*.pdf)"), QStringLiteral("PDF files"), QStringLiteral("pdf")));
}

void TestFileFilters::imageFileFilter()
{
    // An empty list still gives the label with empty parentheses.
    QCOMPARE(CmnImageFileFilter({}), QStringLiteral("Images ()"));
    // Case is kept ("*.JPG"). The 5-byte "tif\0x" gives "*.tif", so the text stops at the first
    // NUL.
    QCOMPARE(CmnImageFileFilter({ "png", "JPG", QByteArray("tif\0x", 5) }), QStringLiteral("Images (*.png *.JPG *.tif)"));
    // The no-argument forms use the formats the running image plugins can handle, and PNG is
    // assumed among them.
    QVERIFY(CmnImageFileFilter().contains(QLatin1String("*.png")));
    QVERIFY(CmnImageSaveFilters().contains(QStringLiteral("Portable Network Graphics files (*.png)")));
}

void TestFileFilters::imageSaveFormats_data()
{
    QTest::addColumn<QList<QByteArray>>("writer");
    QTest::addColumn<QStringList>("filters");
    QTest::addColumn<QStringList>("defaults");

    // A lone "jpeg" gets its own JPEG entry and is also its default extension; the third element
    // is the default.
    QTest::newRow("jpeg without jpg") << QList<QByteArray>{ "jpeg", "png" }
                                      << QStringList{ "JPEG files (*.jpeg)", "Portable Network Graphics files (*.png)" }
                                      << QStringList{ "jpeg", "png" };
    // Entries come out as JPEG, then TIFF, then the rest. "tiff" and "TIF" merge into one entry
    // written "*.tif *.tiff" with default "tif", and bmp and ppm share "Other image files" in
    // input order, with default bmp.
    QTest::newRow("tif and tiff, others")
        << QList<QByteArray>{ "bmp", "tiff", "TIF", "jpg", "ppm" }
        << QStringList{ "JPEG files (*.jpg)", "Tagged Image files (*.tif *.tiff)", "Other image files (*.bmp *.ppm)" }
        << QStringList{ "jpg", "tif", "bmp" };
    // Both JPEG names share one entry with "jpg" first and as the default.
    QTest::newRow("both JPEG names") << QList<QByteArray>{ "jpeg", "jpg" } << QStringList{ "JPEG files (*.jpg *.jpeg)" }
                                     << QStringList{ "jpg" };
    // No writable formats give no entries.
    QTest::newRow("nothing writable") << QList<QByteArray>() << QStringList() << QStringList();
}

void TestFileFilters::imageSaveFormats()
{
    QFETCH(QList<QByteArray>, writer);
    QFETCH(QStringList, filters);
    QFETCH(QStringList, defaults);

    QStringList asFilters, asDefaults;
    for (CCmnSaveFormat const& format : CmnImageSaveFormats(writer)) {
        asFilters.append(format.first);
        asDefaults.append(format.third);
        // Each filter must begin with its description followed by " (", e.g. "JPEG files (".
        QVERIFY(format.first.startsWith(format.second + QLatin1String(" (")));
    }
    QCOMPARE(asFilters, filters);
    QCOMPARE(asDefaults, defaults);
}

void TestFileFilters::validateExtension_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("filters");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");

    const QString strCsv = QStringLiteral("Text files (*.txt);;CSV files (*.csv)");
    // An "(*)" pattern accepts any extension, even none.
    QTest::newRow("any file accepts everything") << "" << "All files (*)" << true << "";
    // Matching ignores case.
    QTest::newRow("capitals accepted") << "CSV" << strCsv << true << "";
    QTest::newRow("other extension") << "doc" << strCsv << false
        << "The filename does not have a valid extension. Please choose a filename with extension 'txt' or 'csv'.";
    // With no extension the first sentence changes, but the list of allowed extensions is the
    // same.
    QTest::newRow("no extension") << "" << strCsv << false
        << "The filename has no extension. Please choose a filename with extension 'txt' or 'csv'.";
    QTest::newRow("one extension") << "txt" << "GEDCOM files (*.ged)" << false
        << "The filename does not have a valid extension. Please choose a filename with extension 'ged'.";
    // Patterns are read even when the filter has no parentheses.
    QTest::newRow("filter without parentheses") << "b" << "*.a *.b" << true << "";
    // Extensions from every filter after ";;" are gathered. Past two, they are quoted, joined by
    // commas and end with "or".
    QTest::newRow("four extensions") << "x" << "Pictures (*.jpg *.png);;Other (*.tif *.bmp)" << false
        << "The filename does not have a valid extension. Please choose a filename with one of the following "
           "extensions: 'jpg', 'png', 'tif' or 'bmp'.";
    // Extensions are inserted so that a "%2" inside one stays literal text.
    QTest::newRow("placeholder in an extension is not expanded") << "x" << "A (*.%2 *.b)" << false
        << "The filename does not have a valid extension. Please choose a filename with extension '%2' or 'b'.";
}

void TestFileFilters::validateExtension()
{
    QFETCH(QString, extension);
    QFETCH(QString, filters);
    QFETCH(bool, valid);
    QFETCH(QString, message);

    CFakeModalHooks hooks;
    // No parent widget is given; the result is the validity and any warning goes through the fake
    // hooks.
    QCOMPARE(CmnValidateFileNameExtension(extension, filters, nullptr), valid);
    // A valid name shows no box and an invalid one exactly one.
    QCOMPARE(hooks.m_listShown.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) {
        const auto& shown = hooks.m_listShown.first();
        QCOMPARE(shown.strText, message);
        QCOMPARE(shown.eIcon, QMessageBox::Warning);
        QCOMPARE(shown.strTitle, QStringLiteral("Kinloom"));
        QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    }
}

void TestFileFilters::defaultPicturesFolder()
{
    // Makes folders in the home folder: only in the private one the test runner gives.
    const QString strHome = QDir::homePath();
    if (!strHome.startsWith(QDir::tempPath()))
        QSKIP("needs a private home folder");
    const QString strDocuments = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder must not exist yet, so the first call shows the fallback to the home
    // folder.
    QVERIFY(!QFileInfo::exists(strDocuments));
    QCOMPARE(CmnDefaultPicturesFolder(), strHome);
    QVERIFY(QDir().mkpath(strDocuments));
    // Once the documents folder exists and the pictures folder does not, the documents folder is
    // chosen.
    QCOMPARE(CmnDefaultPicturesFolder(), strDocuments);
    const QString strPictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    QVERIFY(QDir().mkpath(strPictures));
    // The pictures folder wins once it exists, so the order is pictures, then documents, then
    // home.
    QCOMPARE(CmnDefaultPicturesFolder(), strPictures);
}

QTEST_MAIN(TestFileFilters)
#include "tst_filefilters.moc"
