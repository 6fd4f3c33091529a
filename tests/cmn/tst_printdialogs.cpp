/*
 * Tests the print margins, save-image parameters and scene print dialogs, and the print button.
 * For each DoModal call, a CFakeModalHooks object is given an m_fnDialog function that receives
 * the dialog. That function edits its controls as a user would and then accepts or rejects, while
 * m_listShown collects the messages the dialog raises. The test then checks what the dialog wrote
 * back to its own members or to the printer. Data-driven rows trace the unit conversions, size
 * completion and validation bounds with worked numbers.
 */
#include "cmn/printing/CmnPrintButton.h"
#include "cmn/printing/CmnPrintMarginsDialog.h"
#include "cmn/printing/CmnSaveImageParamsDialog.h"
#include "cmn/printing/CmnScenePrintDialog.h"
#include "cmn/printing/CmnPrinter.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnMetricWidget.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnSlider.h"
#include "cmn/widgets/CmnSpinBox.h"

#include <QAction>
#include <QMenu>
#include <QPageSize>
#include <QtTest>

// Registers CCmnMetric with the meta-type system so it can be used as a QTest data column.
Q_DECLARE_METATYPE(CCmnMetric)

namespace {

// Finds the width-unit combo index whose item data equals the unit; findData gives -1 when no item
// has it.
int UnitIndex(CCmnSaveImageParamsDialog const* pDialog, int nUnit)
{
    return pDialog->m_pComboBox_WidthUnits->findData(nUnit);
}

// Receives the print button's two commands.
class CPrintReceiver : public QObject
{
    Q_OBJECT
public:
    // The slots append here in the order they are called, so the test can check which action
    // reached which slot.
    QStringList m_listCalls;
public slots:
    void Slot_triggered_Print() { m_listCalls.append(QStringLiteral("print")); }
    void Slot_triggered_PrintPreview() { m_listCalls.append(QStringLiteral("preview")); }
};

} // namespace

class TestPrintDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void marginsDialogEnabling_data();
    void marginsDialogEnabling();
    void marginsDialogSavesInSystemUnit_data();
    void marginsDialogSavesInSystemUnit();
    void marginsDialogCancelKeepsMargins();

    void saveImageCompletesSize_data();
    void saveImageCompletesSize();
    void saveImageUnits_data();
    void saveImageUnits();
    void saveImageUnitBoxesFollowEachOther();
    void saveImageLockKeepsRatio();
    void saveImagePixelLabel_data();
    void saveImagePixelLabel();
    void saveImageQualityLabel_data();
    void saveImageQualityLabel();
    void saveImageValidation_data();
    void saveImageValidation();
    void saveImageTitles_data();
    void saveImageTitles();

    void scenePrintDialog();

    void printButton();
};

// Runs once, before any test function, to prepare the environment that every dialog test needs.
void TestPrintDialogs::initTestCase()
{
    SetUpDialogsTest();
}

void TestPrintDialogs::marginsDialogEnabling_data()
{
    // Full page disables the printer-default box and every margin row, whatever that box says.
    // Printer default on its own disables only the margin rows.
    QTest::addColumn<bool>("bFullPage");
    QTest::addColumn<bool>("bPrinterDefault");
    QTest::addColumn<bool>("bDefaultBoxEnabled");
    QTest::addColumn<bool>("bRowsEnabled");

    QTest::newRow("own margins") << false << false << true << true;
    QTest::newRow("printer's margins") << false << true << true << false;
    QTest::newRow("full page") << true << false << false << false;
    QTest::newRow("full page over printer's margins") << true << true << false << false;
}

void TestPrintDialogs::marginsDialogEnabling()
{
    QFETCH(bool, bFullPage);
    QFETCH(bool, bPrinterDefault);
    QFETCH(bool, bDefaultBoxEnabled);
    QFETCH(bool, bRowsEnabled);

    CCmnPrintMarginsDialog dialog(nullptr);
    // Ticked and unticked again, so that the state follows the boxes both ways.
    dialog.m_pCheckBox_UseFullPage->setChecked(!bFullPage);
    dialog.m_pCheckBox_UseDefault->setChecked(!bPrinterDefault);
    dialog.m_pCheckBox_UseFullPage->setChecked(bFullPage);
    dialog.m_pCheckBox_UseDefault->setChecked(bPrinterDefault);
    QCOMPARE(dialog.m_pCheckBox_UseDefault->isEnabled(), bDefaultBoxEnabled);
    // Each label and metric widget of all four margins must follow the expected row state.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{ dialog.m_pLabel_Left, dialog.m_pMetric_Left,
                                                             dialog.m_pLabel_Right, dialog.m_pMetric_Right,
                                                             dialog.m_pLabel_Top, dialog.m_pMetric_Top,
                                                             dialog.m_pLabel_Bottom, dialog.m_pMetric_Bottom })
        QCOMPARE(pWidget->isEnabled(), bRowsEnabled);
}

void TestPrintDialogs::marginsDialogSavesInSystemUnit_data()
{
    QTest::addColumn<int>("nSystemUnit");
    QTest::addColumn<CCmnMetric>("metricIn");
    QTest::addColumn<double>("dOut");

    // Each margin is converted to the system unit when saved: 1 in and 2.54 cm both become 25.4
    // mm, and 12.7 mm becomes 0.5 in.
    QTest::newRow("inch to millimetres") << 2 << CCmnMetric(0, 1) << 25.4;
    QTest::newRow("centimetres to millimetres") << 2 << CCmnMetric(1, 2.54) << 25.4;
    QTest::newRow("millimetres to inches") << 0 << CCmnMetric(2, 12.7) << 0.5;
    // The spin box's range bounds what a margin can be.
    QTest::newRow("sixty inches bounded") << 0 << CCmnMetric(0, 60) << 50.0;
}

void TestPrintDialogs::marginsDialogSavesInSystemUnit()
{
    QFETCH(int, nSystemUnit);
    QFETCH(CCmnMetric, metricIn);
    QFETCH(double, dOut);

    // The global unit is changed only for this test and is reset at the end from a
    // default-constructed CCmnSystemSettings.
    CCmnSystemSettings::GlobalForUpdate()->m_nMeasurementUnits = nSystemUnit;
    CCmnPrintMargins margins;
    margins.m_metricLeft = metricIn;
    margins.m_metricBottom = metricIn;
    CCmnPrintMarginsDialog dialog(margins, nullptr);
    CFakeModalHooks hooks;
    // Accepting at once means the results come only from the dialog loading and saving its values.
    // Top was never set but must still come back in the system unit.
    hooks.m_fnDialog = [](QDialog* pDialog) { pDialog->accept(); };
    QCOMPARE(dialog.DoModal(), int(QDialog::Accepted));
    QCOMPARE(dialog.m_margins.m_metricLeft.m_nUnit, nSystemUnit);
    QCOMPARE(dialog.m_margins.m_metricLeft.m_dValue, dOut);
    QCOMPARE(dialog.m_margins.m_metricBottom.m_dValue, dOut);
    QCOMPARE(dialog.m_margins.m_metricTop.m_nUnit, nSystemUnit);
    // A successful accept raises no message.
    QVERIFY(hooks.m_listShown.isEmpty());
    CCmnSystemSettings::GlobalForUpdate()->m_nMeasurementUnits = CCmnSystemSettings().m_nMeasurementUnits;
}

void TestPrintDialogs::marginsDialogCancelKeepsMargins()
{
    // The hook unticks full page and then rejects, so m_margins must keep the full-page setting it
    // started with.
    CCmnPrintMargins margins;
    margins.m_bFullPage = true;
    CCmnPrintMarginsDialog dialog(margins, nullptr);
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [](QDialog* pDialog) {
        auto* pMargins = static_cast<CCmnPrintMarginsDialog*>(pDialog);
        QVERIFY(pMargins->m_pCheckBox_UseFullPage->isChecked());
        pMargins->m_pCheckBox_UseFullPage->setChecked(false);
        pDialog->reject();
    };
    QCOMPARE(dialog.DoModal(), int(QDialog::Rejected));
    // What was changed in the controls is not taken.
    QVERIFY(dialog.m_margins.m_bFullPage);
}

void TestPrintDialogs::saveImageCompletesSize_data()
{
    QTest::addColumn<double>("dWidth");
    QTest::addColumn<double>("dHeight");
    QTest::addColumn<bool>("bLock");
    QTest::addColumn<double>("dRatio");
    QTest::addColumn<double>("dWidthOut");
    QTest::addColumn<double>("dHeightOut");
    QTest::addColumn<double>("dRatioOut");

    // Missing sides are filled in from ratio = width / height. Locked at ratio 2, a width of 1024
    // gives height 512, and a height of 500 gives width 1000. Free, a single side is copied to the
    // other and the ratio becomes 1. With both sides given and the lock on, the width wins (800 /
    // 2 = 400); with the lock off, the ratio is recomputed as 800 / 200 = 4. With nothing set, the
    // size is 1024 x 768. Ratio 0 counts as 1, and a width of 0.0005 counts as unset, so it
    // becomes 600 from the height.
    QTest::newRow("nothing set") << -1.0 << -1.0 << true << 2.0 << 1024.0 << 768.0 << 4.0 / 3.0;
    QTest::newRow("width, locked") << 1024.0 << -1.0 << true << 2.0 << 1024.0 << 512.0 << 2.0;
    QTest::newRow("width, free") << 1024.0 << -1.0 << false << 2.0 << 1024.0 << 1024.0 << 1.0;
    QTest::newRow("height, locked") << -1.0 << 500.0 << true << 2.0 << 1000.0 << 500.0 << 2.0;
    QTest::newRow("height, free") << -1.0 << 500.0 << false << 2.0 << 500.0 << 500.0 << 1.0;
    QTest::newRow("both, the width wins") << 800.0 << 100.0 << true << 2.0 << 800.0 << 400.0 << 2.0;
    QTest::newRow("both, free") << 800.0 << 200.0 << false << 1.5 << 800.0 << 200.0 << 4.0;
    QTest::newRow("ratio 0 counts as 1") << 300.0 << 0.0 << true << 0.0 << 300.0 << 300.0 << 1.0;
    QTest::newRow("width below a thousandth is not set") << 0.0005 << 600.0 << true << 1.0 << 600.0 << 600.0 << 1.0;
}

void TestPrintDialogs::saveImageCompletesSize()
{
    QFETCH(double, dWidth);
    QFETCH(double, dHeight);
    QFETCH(bool, bLock);
    QFETCH(double, dRatio);
    QFETCH(double, dWidthOut);
    QFETCH(double, dHeightOut);
    QFETCH(double, dRatioOut);

    CCmnSaveImageParamsDialog dialog(0, nullptr);
    dialog.m_dWidth = dWidth;
    dialog.m_dHeight = dHeight;
    dialog.m_bLockAspectRatio = bLock;
    dialog.m_dAspectRatio = dRatio;
    CFakeModalHooks hooks;
    QString strShown;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        // The hook records what the edits show before anything is accepted, so the filled-in size
        // must already be on screen.
        strShown = pParams->m_pLineEdit_Width->text() + QLatin1String(" x ") + pParams->m_pLineEdit_Height->text();
        QCOMPARE(pParams->m_pCheckBox_LockAspectRatio->isChecked(), bLock);
        pDialog->accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    // QString::arg(double) prints 1024.0 as "1024", so the edits show whole numbers here.
    QCOMPARE(strShown, QStringLiteral("%1 x %2").arg(dWidthOut).arg(dHeightOut));
    QCOMPARE(dialog.m_dWidth, dWidthOut);
    QCOMPARE(dialog.m_dHeight, dHeightOut);
    QCOMPARE(dialog.m_dAspectRatio, dRatioOut);
    // With no unit chosen, the size is returned in pixels.
    QCOMPARE(dialog.m_nUnit, int(CmnImageLengthUnit_Pixels));
}

void TestPrintDialogs::saveImageUnits_data()
{
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<QString>("strWidth");
    QTest::addColumn<QString>("strHeight");

    // 600 by 300 pixels at 300 dots per inch.
    QTest::newRow("inches") << int(CmnImageLengthUnit_Inches) << "2.000" << "1.000";
    // 600 px at 300 dpi is 2 in, which is 2 × 25.4 = 50.8 mm and 2 × 72 = 144 points. Lengths are
    // shown with three decimals, and pixels as whole numbers.
    QTest::newRow("millimetres") << int(CmnImageLengthUnit_Millimeters) << "50.800" << "25.400";
    QTest::newRow("points") << int(CmnImageLengthUnit_Points) << "144.000" << "72.000";
    QTest::newRow("pixels") << int(CmnImageLengthUnit_Pixels) << "600" << "300";
}

void TestPrintDialogs::saveImageUnits()
{
    QFETCH(int, nUnit);
    QFETCH(QString, strWidth);
    QFETCH(QString, strHeight);

    CCmnSaveImageParamsDialog dialog(0, nullptr);
    dialog.m_dWidth = 600;
    dialog.m_dHeight = 300;
    dialog.m_bLockAspectRatio = false;
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        // Changing the width unit box converts both fields. Going back to pixels must give exactly
        // 600 and 300, and the chosen unit is selected again before accepting.
        pParams->m_pComboBox_WidthUnits->setCurrentIndex(UnitIndex(pParams, nUnit));
        QCOMPARE(pParams->m_pLineEdit_Width->text(), strWidth);
        QCOMPARE(pParams->m_pLineEdit_Height->text(), strHeight);
        // And back again without loss.
        pParams->m_pComboBox_WidthUnits->setCurrentIndex(UnitIndex(pParams, CmnImageLengthUnit_Pixels));
        QCOMPARE(pParams->m_pLineEdit_Width->text(), QStringLiteral("600"));
        QCOMPARE(pParams->m_pLineEdit_Height->text(), QStringLiteral("300"));
        pParams->m_pComboBox_WidthUnits->setCurrentIndex(UnitIndex(pParams, nUnit));
        pDialog->accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    // The size comes back in the unit chosen.
    QCOMPARE(dialog.m_nUnit, nUnit);
    QCOMPARE(dialog.m_dWidth, strWidth.toDouble());
    // The returned width, converted to pixels at 300 dpi, gives 600 again, so no precision was
    // lost on the way.
    QCOMPARE(CCmnSaveImageParamsDialog::ConvertLength(CmnImageLengthUnit_Pixels, dialog.m_nUnit, 300, dialog.m_dWidth),
             600.0);
}

void TestPrintDialogs::saveImageUnitBoxesFollowEachOther()
{
    CCmnSaveImageParamsDialog dialog(0, nullptr);
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        // Choosing a unit in either box selects it in the other box as well and records it in
        // m_nShownUnit.
        pParams->m_pComboBox_HeightUnits->setCurrentIndex(UnitIndex(pParams, CmnImageLengthUnit_Inches));
        QCOMPARE(pParams->m_pComboBox_WidthUnits->currentData().toInt(), int(CmnImageLengthUnit_Inches));
        QCOMPARE(pParams->m_nShownUnit, int(CmnImageLengthUnit_Inches));
        pParams->m_pComboBox_WidthUnits->setCurrentIndex(UnitIndex(pParams, CmnImageLengthUnit_Points));
        QCOMPARE(pParams->m_pComboBox_HeightUnits->currentData().toInt(), int(CmnImageLengthUnit_Points));
    };
    dialog.DoModal();
}

void TestPrintDialogs::saveImageLockKeepsRatio()
{
    CCmnSaveImageParamsDialog dialog(0, nullptr);
    // The lock is left at its default, which the edits below show to be on. With ratio 2, typing
    // width 1000 gives height 1000 / 2 = 500, and typing height 100 gives width 100 × 2 = 200.
    dialog.m_dWidth = 400;
    dialog.m_dAspectRatio = 2;
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        pParams->m_pLineEdit_Width->setText(QStringLiteral("1000"));
        QCOMPARE(pParams->m_pLineEdit_Height->text(), QStringLiteral("500"));
        pParams->m_pLineEdit_Height->setText(QStringLiteral("100"));
        QCOMPARE(pParams->m_pLineEdit_Width->text(), QStringLiteral("200"));
        // A text that is no number leaves the other side alone.
        pParams->m_pLineEdit_Width->setText(QStringLiteral("abc"));
        QCOMPARE(pParams->m_pLineEdit_Height->text(), QStringLiteral("100"));

        // Free sides; ticking the lock again brings the height back to width / ratio.
        pParams->m_pCheckBox_LockAspectRatio->setChecked(false);
        // With the lock off, width 900 leaves the height at 100. Turning the lock on again
        // recomputes the height as 900 / 2 = 450.
        pParams->m_pLineEdit_Width->setText(QStringLiteral("900"));
        QCOMPARE(pParams->m_pLineEdit_Height->text(), QStringLiteral("100"));
        pParams->m_pCheckBox_LockAspectRatio->setChecked(true);
        QCOMPARE(pParams->m_pLineEdit_Height->text(), QStringLiteral("450"));
    };
    dialog.DoModal();
}

void TestPrintDialogs::saveImagePixelLabel_data()
{
    QTest::addColumn<int>("nUnit");
    QTest::addColumn<double>("dWidth");
    QTest::addColumn<double>("dHeight");
    QTest::addColumn<int>("nResolution");
    QTest::addColumn<QString>("strLabel");

    // For any unit but pixels, the label adds the size in pixels, length × dpi: 2 in × 300 = 600
    // and 3 in × 300 = 900. 10 in × 1200 is 12,000 with a group separator. 10 mm at 72 dpi is
    // 28.35, shown rounded as 28.
    QTest::newRow("inches at 300 dpi") << int(CmnImageLengthUnit_Inches) << 2.0 << 3.0 << 300
                                       << "dpi (600 x 900 pixels)";
    QTest::newRow("thousands get commas") << int(CmnImageLengthUnit_Inches) << 10.0 << 10.0 << 1200
                                          << "dpi (12,000 x 12,000 pixels)";
    QTest::newRow("millimetres rounded") << int(CmnImageLengthUnit_Millimeters) << 25.4 << 10.0 << 72
                                         << "dpi (72 x 28 pixels)";
    QTest::newRow("pixels") << int(CmnImageLengthUnit_Pixels) << 640.0 << 480.0 << 300 << "dpi";
}

void TestPrintDialogs::saveImagePixelLabel()
{
    QFETCH(int, nUnit);
    QFETCH(double, dWidth);
    QFETCH(double, dHeight);
    QFETCH(int, nResolution);
    QFETCH(QString, strLabel);

    CCmnSaveImageParamsDialog dialog(0, nullptr);
    dialog.m_nUnit = nUnit;
    dialog.m_dWidth = dWidth;
    dialog.m_dHeight = dHeight;
    dialog.m_bLockAspectRatio = false;
    dialog.m_nResolution = nResolution;
    CFakeModalHooks hooks;
    QString strShown;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        // The hook only reads the label, so the result of DoModal is not checked.
        strShown = static_cast<CCmnSaveImageParamsDialog*>(pDialog)->m_pLabel_PixelSize->text();
    };
    dialog.DoModal();
    QCOMPARE(strShown, strLabel);
}

void TestPrintDialogs::saveImageQualityLabel_data()
{
    QTest::addColumn<int>("nQuality");
    QTest::addColumn<QString>("strLabel");

    // 0, 75 and 100 have their own wording; any other value is shown as a percentage.
    QTest::newRow("0") << 0 << "Minimum image quality (smallest file size)";
    QTest::newRow("50") << 50 << "50% image quality";
    QTest::newRow("75") << 75 << "Default image quality";
    QTest::newRow("100") << 100 << "Maximum image quality (largest file size)";
}

void TestPrintDialogs::saveImageQualityLabel()
{
    QFETCH(int, nQuality);
    QFETCH(QString, strLabel);

    CCmnSaveImageParamsDialog dialog(CmnSaveImageParamsFlag_Quality, nullptr);
    // The start value always differs from the target, so setValue changes the slider and the label
    // is redrawn from it; setting a slider to its current value changes nothing.
    dialog.m_nQuality = nQuality == 75 ? 10 : 75;
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        pParams->m_pSlider_Quality->setValue(nQuality);
        QCOMPARE(pParams->m_pLabel_Quality->text(), strLabel);
        pDialog->accept();
    };
    QCOMPARE(dialog.DoModal(), 1);
    QCOMPARE(dialog.m_nQuality, nQuality);
}

void TestPrintDialogs::saveImageValidation_data()
{
    QTest::addColumn<QString>("strWidth");
    QTest::addColumn<QString>("strHeight");
    QTest::addColumn<QString>("strResolution");
    QTest::addColumn<bool>("bAccepted");

    QTest::newRow("fine") << "1200" << "800" << "150" << true;
    QTest::newRow("width not a number") << "wide" << "800" << "150" << false;
    QTest::newRow("width missing") << "" << "800" << "150" << false;
    // Each bound is probed just outside it: a height of 0.5 and 10001, and a resolution of 71 and
    // 1201. A width that is empty or not a number is refused too.
    QTest::newRow("height below 1") << "1200" << "0.5" << "150" << false;
    QTest::newRow("height above 10000") << "1200" << "10001" << "150" << false;
    QTest::newRow("resolution below 72") << "1200" << "800" << "71" << false;
    QTest::newRow("resolution above 1200") << "1200" << "800" << "1201" << false;
}

void TestPrintDialogs::saveImageValidation()
{
    QFETCH(QString, strWidth);
    QFETCH(QString, strHeight);
    QFETCH(QString, strResolution);
    QFETCH(bool, bAccepted);

    CCmnSaveImageParamsDialog dialog(0, nullptr);
    dialog.m_bLockAspectRatio = false;
    CFakeModalHooks hooks;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pParams = static_cast<CCmnSaveImageParamsDialog*>(pDialog);
        pParams->m_pLineEdit_Width->setText(strWidth);
        pParams->m_pLineEdit_Height->setText(strHeight);
        pParams->m_pLineEdit_Resolution->setText(strResolution);
        pDialog->accept();
    };
    // A refused accept makes DoModal return 0 with exactly one message recorded. The stored values
    // are checked only when the accept succeeds.
    QCOMPARE(dialog.DoModal(), bAccepted ? 1 : 0);
    // A refused value is explained, and the dialog stays open for it.
    QCOMPARE(hooks.m_listShown.size(), bAccepted ? 0 : 1);
    if (bAccepted) {
        QCOMPARE(dialog.m_dWidth, 1200.0);
        QCOMPARE(dialog.m_dHeight, 800.0);
        QCOMPARE(dialog.m_nResolution, 150);
    }
}

void TestPrintDialogs::saveImageTitles_data()
{
    QTest::addColumn<int>("nFlags");
    QTest::addColumn<QString>("strTitle");
    QTest::addColumn<bool>("bUnitsEnabled");
    QTest::addColumn<bool>("bLockEnabled");

    QTest::newRow("picture") << 0 << "Image File Parameters" << true << true;
    QTest::newRow("PDF, fixed unit") << (16 | 2) << "PDF File Parameters" << false << true;
    QTest::newRow("PostScript, fixed lock") << (32 | 4) << "PostScript File Parameters" << true << false;
    QTest::newRow("PDF wins") << (16 | 32) << "PDF File Parameters" << true << true;
}

void TestPrintDialogs::saveImageTitles()
{
    QFETCH(int, nFlags);
    QFETCH(QString, strTitle);
    QFETCH(bool, bUnitsEnabled);
    QFETCH(bool, bLockEnabled);

    CCmnSaveImageParamsDialog dialog(nFlags, nullptr);
    // The flags choose the title and which of the unit boxes and the lock box can be changed. When
    // both file kinds are flagged, the PDF title is used.
    QCOMPARE(dialog.windowTitle(), strTitle);
    QCOMPARE(dialog.m_pComboBox_WidthUnits->isEnabled(), bUnitsEnabled);
    QCOMPARE(dialog.m_pComboBox_HeightUnits->isEnabled(), bUnitsEnabled);
    QCOMPARE(dialog.m_pCheckBox_LockAspectRatio->isEnabled(), bLockEnabled);
    // The quality slider is created only when the flags include CmnSaveImageParamsFlag_Quality;
    // otherwise the pointer stays null.
    QCOMPARE(dialog.m_pSlider_Quality == nullptr, !(nFlags & CmnSaveImageParamsFlag_Quality));
}

void TestPrintDialogs::scenePrintDialog()
{
    // A PDF printer set to Letter needs no real device, and its paper label must read "Letter (8.5
    // x 11in)".
    CCmnPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::Letter));

    CFakeModalHooks hooks;
    QString strPaper;
    hooks.m_fnDialog = [&](QDialog* pDialog) {
        auto* pPrint = static_cast<CCmnScenePrintDialog*>(pDialog);
        strPaper = pPrint->m_pLabel_PaperSize->text();
        // The box keeps to 1 to 99 copies.
        pPrint->m_pSpinBox_Copies->setValue(0);
        QCOMPARE(pPrint->m_pSpinBox_Copies->value(), 1);
        pPrint->m_pSpinBox_Copies->setValue(100);
        QCOMPARE(pPrint->m_pSpinBox_Copies->value(), 99);
        // After the clamping checks, 3 is set so that the accepted dialog writes it to the printer
        // as the copy count.
        pPrint->m_pSpinBox_Copies->setValue(3);
        pDialog->accept();
    };
    {
        CCmnScenePrintDialog dialog(&printer, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Print"));
        QCOMPARE(dialog.DoModal(), 1);
    }
    QCOMPARE(strPaper, QStringLiteral("Letter (8.5 x 11in)"));
    QCOMPARE(printer.copyCount(), 3);

    // The second dialog sets 7 copies but is rejected, so the printer keeps the 3 from the
    // accepted run.
    hooks.m_fnDialog = [](QDialog* pDialog) {
        static_cast<CCmnScenePrintDialog*>(pDialog)->m_pSpinBox_Copies->setValue(7);
        pDialog->reject();
    };
    CCmnScenePrintDialog dialog(&printer, nullptr);
    QCOMPARE(dialog.DoModal(), 0);
    QCOMPARE(printer.copyCount(), 3);
}

void TestPrintDialogs::printButton()
{
    CCmnPrintButton button;
    // Harmless before the button exists.
    button.SetNoun(QStringLiteral("Chart"));
    button.SetEnabled(false);
    button.SetButtonText(QStringLiteral("x"));

    QWidget window;
    CPrintReceiver receiver;
    // Create parents the push button to the window and gives it a menu with two actions, Print and
    // Print Preview, each wired to the matching receiver slot.
    CCmnPushButton* pButton =
        button.Create(&window, &receiver, SLOT(Slot_triggered_Print()), SLOT(Slot_triggered_PrintPreview()));
    QCOMPARE(pButton, button.m_pButton);
    QCOMPARE(pButton->parent(), &window);
    QVERIFY(pButton->menu());
    QCOMPARE(pButton->menu()->actions().size(), 2);
    QCOMPARE(pButton->menu()->actions().at(0)->text(), QStringLiteral("Print..."));
    QCOMPARE(pButton->menu()->actions().at(1)->text(), QStringLiteral("Print Preview..."));

    // Calling SetNoun after Create puts the noun into the button text as given and into both
    // status tips in lower case.
    button.SetNoun(QStringLiteral("Chart"));
    QCOMPARE(pButton->text(), QStringLiteral("Print Chart"));
    QCOMPARE(button.m_pAction_Print->statusTip(), QStringLiteral("Print the chart"));
    QCOMPARE(button.m_pAction_PrintPreview->statusTip(), QStringLiteral("Print preview the chart"));

    QVERIFY(receiver.m_listCalls.isEmpty());
    // The actions are triggered in the opposite order to the menu, so the recorded order shows
    // each reached its own slot.
    button.m_pAction_PrintPreview->trigger();
    button.m_pAction_Print->trigger();
    QCOMPARE(receiver.m_listCalls, QStringList({ "preview", "print" }));

    // Disabling covers the button and both menu actions.
    button.SetEnabled(false);
    QVERIFY(!pButton->isEnabled());
    QVERIFY(!button.m_pAction_Print->isEnabled());
    QVERIFY(!button.m_pAction_PrintPreview->isEnabled());
}

QTEST_MAIN(TestPrintDialogs)
#include "tst_printdialogs.moc"
