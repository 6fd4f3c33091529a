/*
 * Tests the example picker and the resource entries it reads. CCmnResource describes a path on
 * disk or inside compiled-in resources as a file or folder, with its children and size. The dialog
 * lists the examples described in a folder, shows each one's description, takes its title and
 * prompt from that folder, and sizes itself from an optional config.txt. Modal runs are driven by
 * CFakeModalHooks, whose callback does the user's part while DoModal runs, so the tests never
 * block.
 */
#include "cmn/core/CmnScreen.h"
#include "cmn/extras/CmnInbuiltSampleSelectDialog.h"
#include "cmn/extras/CmnResource.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnListWidget.h"
#include "cmn/widgets/CmnTextEdit.h"

#include <QBoxLayout>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The sample folder ships with the tests; its description files set the names, order and data
// files expected below.
const QString s_strSamples = QStringLiteral(KINLOOM_TEST_DATA_DIR "/extras/samples");

// Returns the list widget's texts in display order, which is the example order.
QStringList Names(CCmnInbuiltSampleSelectDialog const& dialog)
{
    QStringList asNames;
    for (int i = 0; i < dialog.m_pListWidget->count(); ++i)
        asNames.append(dialog.m_pListWidget->item(i)->text());
    return asNames;
}

// The prompt is the first CCmnLabel in the main layout; an empty string means none was found.
QString Prompt(CCmnInbuiltSampleSelectDialog const& dialog)
{
    for (QWidget* pWidget : CmnLayoutWidgets(dialog.m_pMainLayout))
        if (auto* pLabel = qobject_cast<CCmnLabel*>(pWidget))
            return pLabel->text();
    return QString();
}

} // namespace

class TestSamplePicker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void resourceEntries();
    void examplesAndDescriptions();
    void choosing_data();
    void choosing();
    void folderWithoutExamples();
    void configuredSize_data();
    void configuredSize();
};

void TestSamplePicker::initTestCase()
{
    SetUpDialogsTest();
}

void TestSamplePicker::resourceEntries()
{
    // A folder entry lists its child names, and a file entry has a size but no children.
    const CCmnResource folder(s_strSamples, QLocale());
    QVERIFY(folder.m_bIsFolder && !folder.m_bIsFile);
    QVERIFY(folder.m_asChildren.contains(QStringLiteral("demo.info")));
    const CCmnResource file(s_strSamples + QStringLiteral("/demo.info"), QLocale());
    QVERIFY(file.m_bIsFile && file.m_asChildren.isEmpty());
    // The size is the file's byte count on disk.
    QCOMPARE(file.m_nSize, qint64(38));

    // A compiled-in folder reads the same way (one of the toolkit's own).
    const CCmnResource resources(QStringLiteral(":/qpdf"), QLocale());
    QVERIFY(resources.m_resource.isValid());
    QVERIFY(resources.m_bIsFolder);
    QVERIFY(resources.m_asChildren.contains(QStringLiteral("qpdfa_metadata.xml")));
    const CCmnResource resourceFile(QStringLiteral(":/qpdf/qpdfa_metadata.xml"), QLocale());
    QVERIFY(resourceFile.m_bIsFile && resourceFile.m_nSize > 0);
}

void TestSamplePicker::examplesAndDescriptions()
{
    CCmnInbuiltSampleSelectDialog dialog(s_strSamples, nullptr);
    // The title and prompt come from the sample folder; the empty-folder test shows the ones used
    // when a folder sets none.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Family Trees"));
    QCOMPARE(Prompt(dialog), QStringLiteral("Choose a tree:"));
    // Ordered by sort key, which is the name unless given; files that name no
    // data, and files that are no description files, are not examples.
    QCOMPARE(Names(dialog), (QStringList{ "Royal houses", "Demo", "zulu" }));
    // An entry holds the shown name first and the data file, relative to the folder, third.
    QCOMPARE(dialog.m_vecExamples.at(1).first, QStringLiteral("Demo"));
    QCOMPARE(dialog.m_vecExamples.at(1).third, QStringLiteral("demo.ged"));
    // The first row is made current on opening, so its description is shown without any click.
    QCOMPARE(dialog.m_pListWidget->currentRow(), 0);
    // A second name line is description like any other.
    QCOMPARE(dialog.m_pDescription->toPlainText(), QStringLiteral("Names and dates of kings.\n\nNAME Second name"));
    dialog.m_pListWidget->setCurrentRow(1);
    QCOMPARE(dialog.m_pDescription->toPlainText(), QStringLiteral("A small tree."));
    dialog.m_pListWidget->setCurrentRow(2);
    // An example without a description shows empty text.
    QCOMPARE(dialog.m_pDescription->toPlainText(), QString());
}

void TestSamplePicker::choosing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("path");

    QTest::newRow("OK on the first") << 0 << false << s_strSamples + "/royals/royals.ged";
    QTest::newRow("double-click on the second") << 1 << true << s_strSamples + "/demo.ged";
    // OK with no current row still closes the dialog and leaves the chosen path empty.
    QTest::newRow("OK with no row current") << -1 << false << "";
}

void TestSamplePicker::choosing()
{
    QFETCH(int, row);
    QFETCH(bool, doubleClick);
    QFETCH(QString, path);

    // The hooks object has to be alive before DoModal runs, since it replaces the modal loop
    // there.
    CFakeModalHooks hooks;
    CCmnInbuiltSampleSelectDialog dialog(s_strSamples, nullptr);
    // The callback acts while the dialog is open; a double-click on an item closes the dialog the
    // same way as OK.
    hooks.m_fnDialog = [&](QDialog*) {
        dialog.m_pListWidget->setCurrentRow(row);
        if (doubleClick)
            emit dialog.m_pListWidget->itemDoubleClicked(dialog.m_pListWidget->item(row));
        else
            dialog.accept();
    };
    // The chosen path is the folder joined with the example's data file, including any subfolder,
    // as in royals/royals.ged.
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(dialog.m_strSelectedPath, path);
}

void TestSamplePicker::folderWithoutExamples()
{
    CFakeModalHooks hooks;
    QTemporaryDir dir;
    // An empty temporary folder gives the dialog no description files and no config.txt.
    CCmnInbuiltSampleSelectDialog dialog(dir.path(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Examples"));
    QCOMPARE(Prompt(dialog), QStringLiteral("Select an example:"));
    QCOMPARE(dialog.m_pListWidget->count(), 0);
    QCOMPARE(dialog.m_pDescription->toPlainText(), QString());
    hooks.m_fnDialog = [&](QDialog*) { dialog.accept(); };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(dialog.m_strSelectedPath, QString());
}

void TestSamplePicker::configuredSize_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");

    QTest::newRow("no configuration") << "" << 0.5 << 0.5;
    // Percentages are clamped to between 10 and 100 percent of the available screen.
    QTest::newRow("below ten percent and above a hundred") << "widthpercent=5\nheightpercent=250\n" << 0.1 << 1.0;
    // Keys match regardless of case and spaces around the equals sign; a value that is not a
    // number ends at the 10 percent floor.
    QTest::newRow("not a number") << "WIDTHPERCENT = 33\nHEIGHTPERCENT = tall\n" << 0.33 << 0.1;
    // A key given twice takes its last value; a key not given keeps the 50 percent default.
    QTest::newRow("the later line wins") << "WIDTHPERCENT=20\nWIDTHPERCENT=40\n" << 0.4 << 0.5;
}

void TestSamplePicker::configuredSize()
{
    QFETCH(QString, config);
    QFETCH(double, width);
    QFETCH(double, height);

    QTemporaryDir dir;
    // With no config text, no file is written, which gives the default size.
    if (!config.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("config.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config.toUtf8());
    }
    CCmnInbuiltSampleSelectDialog dialog(dir.path(), nullptr);
    const QSize sizeScreen = CmnAvailableScreenSize();
    // Each side is the screen side times the fraction, truncated by the int conversion.
    QCOMPARE(dialog.size(), QSize(int(width * sizeScreen.width()), int(height * sizeScreen.height())));
}

QTEST_MAIN(TestSamplePicker)
#include "tst_samplepicker.moc"
