// A canary: living individuals and their family carry a planted word on every
// kind of line the model knows and on lines it does not. Whenever they are
// privatised, no export (GEDCOM with every tag, CSV with every column, the
// web site) may show the word, also for the one whose birth date is unknown.

#include "ged/support/ExportTestSupport.h"
#include "cmn/support/DialogsTestSetup.h"

#include "cmn/dialogs/CmnMessageBox.h"
#include "ged/doc/Ged.h"
#include "ged/export/GedExportCSV.h"
#include "ged/export/GedExportGEDCOM.h"
#include "ged/export/GedExportSelection.h"
#include "ged/export/GedExportWeb.h"
#include "ged/settings/ExportCSVFieldsOptions.h"
#include "ged/settings/ExportCSVFormatOptions.h"
#include "ged/settings/ExportGEDCOMFieldsOptions.h"
#include "ged/settings/ExportGEDCOMFormatOptions.h"
#include "ged/settings/ExportIndividualsOptions.h"
#include "ged/settings/ExportWebFieldsOptions.h"
#include "ged/settings/ExportWebOptions.h"
#include "ged/settings/MainMenuItemStackElt.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The files whose name or text holds the planted word, with the text around it.
QStringList Leaks(QMap<QString, QByteArray> const& files)
{
    QStringList asLeaks;
    for (auto it = files.constBegin(); it != files.constEnd(); ++it) {
        QString const strText = it.key() + QLatin1Char('\n') + QString::fromUtf8(it.value());
        int const n = strText.indexOf(QStringLiteral("canary"), 0, Qt::CaseInsensitive);
        if (n >= 0)
            asLeaks << it.key() + QStringLiteral(": ") + strText.mid(qMax(0, n - 60), 120);
    }
    return asLeaks;
}

} // namespace

class TestExportPrivacy : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingLeaks_data();
    void nothingLeaks();

private:
    std::unique_ptr<CGed> m_pGed;
};

void TestExportPrivacy::initTestCase()
{
    SetUpDialogsTest();
    m_pGed = ExportLoadFile(QStringLiteral(KINLOOM_TEST_DATA_DIR "/export/export-privacy.ged"));
    QVERIFY(m_pGed);
    GedSetDefaultMainMenuItems(m_pGed->m_mainMenuItems);
}

void TestExportPrivacy::nothingLeaks_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("smart");

    for (char const* pszFormat : {"GEDCOM", "CSV", "web"}) {
        QTest::newRow(qPrintable(QStringLiteral("%1, unknown birth dates privatised").arg(QLatin1String(pszFormat))))
            << pszFormat << false;
        QTest::newRow(qPrintable(QStringLiteral("%1, smart birth dates").arg(QLatin1String(pszFormat))))
            << pszFormat << true;
    }
}

void TestExportPrivacy::nothingLeaks()
{
    QFETCH(QString, format);
    QFETCH(bool, smart);

    CExportIndividualsOptions individuals;
    individuals.m_bPrivatizeBornOnOrAfter = true;
    if (smart) {
        // No estimate can prove the undated daughter born before this.
        individuals.m_datePrivatizeBornOnOrAfter = CCmnDate::FromGedcomString(QStringLiteral("1 JAN 1850"));
        individuals.m_bPrivatizeWhenBirthDateUnknown = false;
        individuals.m_bUseSmartBirthDateDetectionWhenPrivatizing = true;
    }
    std::unique_ptr<CGed> pClone(m_pGed->Clone());
    QTemporaryDir dir;
    CFakeModalHooks hooks;
    if (format == QLatin1String("GEDCOM")) {
        CExportGEDCOMFieldsOptions const fields;
        CExportGEDCOMFormatOptions format;
        format.m_bExportUnexpectedTags = true;
        format.m_bExportNonStandardTags = true;
        CGedGEDCOMSelection const selection = GedApplyGEDCOMExportSelection(*pClone, individuals, fields, format);
        QCOMPARE(GedExportGEDCOM(*pClone, selection, nullptr, dir.filePath(QStringLiteral("out.ged")), fields, format),
                 QString());
    } else if (format == QLatin1String("CSV")) {
        CExportCSVFieldsOptions fields;
        fields.m_bColPOD = true;
        CExportCSVFormatOptions format;
        format.m_strCodec = QStringLiteral("UTF-8");
        GedApplyCSVExportSelection(*pClone, individuals);
        QCOMPARE(GedExportCSV(*pClone, nullptr, dir.filePath(QStringLiteral("out.csv")), fields, format), QString());
    } else {
        // Pages named by a tag the privatised carry a value of.
        CExportWebOptions options;
        options.m_strWebExportEIDType = QStringLiteral("TAG");
        options.m_strWebExportEIDTag = QStringLiteral("REFN");
        GedApplyWebExportSelection(*pClone, individuals, CExportWebFieldsOptions(), options);
        hooks.Answer(QMessageBox::Yes);  // no record has a usable value
        hooks.Answer(QMessageBox::Yes);
        hooks.Answer(QMessageBox::No);
        QCOMPARE(GedExportWeb(*pClone, nullptr, dir.path(), options, QStringLiteral("index")), QString());
    }

    QMap<QString, QByteArray> const files = ExportFolderFiles(dir.path());
    QVERIFY(!files.isEmpty());
    QStringList const asLeaks = Leaks(files);
    QVERIFY2(asLeaks.isEmpty(), qPrintable(asLeaks.mid(0, 5).join(QLatin1Char('\n'))));
    // The others are there, and the privatised under their surname.
    QString strAll;
    for (QByteArray const& abBytes : files)
        strAll += QString::fromUtf8(abBytes);
    QVERIFY(strAll.contains(QStringLiteral("Elder"), Qt::CaseInsensitive));
    QVERIFY(strAll.contains(QStringLiteral("Living"), Qt::CaseInsensitive));
    QVERIFY(strAll.contains(QStringLiteral("Undated"), Qt::CaseInsensitive));
    QVERIFY(strAll.contains(QStringLiteral("Privatized"), Qt::CaseInsensitive));
}

QTEST_MAIN(TestExportPrivacy)
#include "tst_export_privacy.moc"
