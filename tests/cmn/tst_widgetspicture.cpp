/*
 * Exercises the photo control and its pixmap widget through Qt Test. Each test gets a fresh host
 * widget that holds one control, and a fake modal-hooks object that answers the open-file dialog
 * from a queued list while recording every call and every message box shown. Tests drive the
 * control by simulated clicks or by calling its slots and Exchange directly, then check the stored
 * picture record, the displayed pixmap, caption, prompt and message, and which widgets are
 * enabled. Pixmap-widget tests paint into an image and find red picture pixels and dark text rows
 * to check placement. The settings strings and the static store-bytes flag are reset around each
 * test so no result leaks into the next.
 */
#include <QtTest>

#include <QGridLayout>
#include <QTemporaryDir>

#include "cmn/core/CmnFileFilters.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/support/DialogsTestSetup.h"
#include "cmn/support/FakeModalHooks.h"
#include "cmn/support/TestImages.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnPicCtrl.h"
#include "cmn/widgets/CmnPixmapWidget.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnSlider.h"

namespace {
// Answers the open-file dialog from a list, and records what it was asked.
class CPicHooks : public CFakeModalHooks
{
public:
    // Stores caption, folder and filter as one entry per call, plus the parent, so tests can check
    // how often the dialog was asked and with what. Answers are used first in, first out; once the
    // list runs dry an empty string comes back, the same reply as the cancelled row of
    // chooseIgnored.
    QString GetOpenFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                            QString const& strFilter) override
    {
        m_listOpenCalls << QStringList{strCaption, strFolder, strFilter};
        m_listParents << pParent;
        return m_listAnswers.isEmpty() ? QString() : m_listAnswers.takeFirst();
    }
    // Queued replies; the next dialog takes the first one.
    QStringList m_listAnswers;
    QList<QStringList> m_listOpenCalls;
    QList<QWidget*> m_listParents;
};

// WriteOnly truncates, so an empty byte array still leaves an empty file behind, which the "empty
// file" failure row needs. A failed QVERIFY here returns only from this helper, not from the
// calling test. The file closes when QFile leaves scope.
void WriteFile(QString const& strPath, QByteArray const& bytes)
{
    QFile file(strPath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The widgets that follow whether there is a picture.
QList<QWidget*> AdjustingWidgets(CCmnPicCtrl const& ctrl)
{
    // The select button is left out because it stays enabled whether or not there is a picture.
    return {ctrl.m_pBrightnessLabel, ctrl.m_pBrightnessSlider, ctrl.m_pContrastLabel, ctrl.m_pContrastSlider,
            ctrl.m_pGammaLabel,      ctrl.m_pGammaSlider,      ctrl.m_pFlipVertCheckBox, ctrl.m_pFlipHorzCheckBox,
            ctrl.m_pRotateComboBox,  ctrl.m_pRemoveButton};
}

// True only when every adjusting widget matches fEnabled and the select button is enabled, so
// AllEnabled(ctrl, false) means "no picture" with selection still possible.
bool AllEnabled(CCmnPicCtrl const& ctrl, bool fEnabled)
{
    for (QWidget* pWidget : AdjustingWidgets(ctrl))
        if (pWidget->isEnabled() != fEnabled)
            return false;
    return ctrl.m_pSelectButton->isEnabled();
}

// Rows of a grabbed widget that hold a pixel matching the test.
template <typename F>
QList<int> RowsWith(QImage const& image, F fnMatch)
{
    // Holds at most one entry per row, in ascending order, because the inner loop stops at the
    // first match; first() and last() therefore give the top and bottom of the matching content.
    QList<int> list;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (fnMatch(image.pixelColor(x, y))) {
                list << y;
                break;
            }
    return list;
}

bool IsRed(QColor const& color)
{
    // Separates a pure red fill from the white background and from black text.
    return color.red() > 200 && color.green() < 80 && color.blue() < 80;
}

bool IsDark(QColor const& color)
{
    // Pure red fails this test (red 255), as does white, so text rows and picture rows are told
    // apart.
    return color.red() < 100 && color.green() < 100 && color.blue() < 100;
}

// A pixmap widget with a white background, no frame, at a fixed size.
void Prepare(CCmnPixmapWidget* pWidget, QSize const& size)
{
    // A white Window with auto-fill gives a known background, and black WindowText makes drawn
    // text satisfy IsDark.
    QPalette palette = pWidget->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
    pWidget->resize(size);
}
}

class TestWidgetsPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void emptyControl();
    void chooseThroughTheSeam();
    void chooseIgnored_data();
    void chooseIgnored();
    void chooseFailure_data();
    void chooseFailure();
    void chooseKeepsTheBytes();
    void adjusting_data();
    void adjusting();
    void sameValueDoesNotPrepareAgain();
    void removing();
    void exchange();
    void exchangeOfAFailingPicture();
    void promptNamesTheSelectButton();
    void pixmapPlacement_data();
    void pixmapPlacement();
    void captionBelowThePixmap();
    void messageAbovePrompt();
    void anyPressIsAClick();
    void sizeFollowsTheFont();
    void whatsThisKeys();
    void croppingInfo_data();
    void croppingInfo();

private:
    // Lives for the whole test case and holds the two photos made once in initTestCase.
    QTemporaryDir m_dir;
    CPicHooks* m_pHooks = nullptr;
    QWidget* m_pHost = nullptr;
    CCmnPicCtrl* m_pCtrl = nullptr;
    QString m_strPhoto;
    QString m_strOtherPhoto;
};

void TestWidgetsPicture::initTestCase()
{
    // The second photo differs from the first in both size (10x10 against 30x20) and folder, so a
    // second choice is visibly distinct.
    SetUpDialogsTest();
    m_strPhoto = m_dir.filePath(QStringLiteral("grandma.png"));
    m_strOtherPhoto = m_dir.filePath(QStringLiteral("sub/grandpa.png"));
    QVERIFY(TestSolidImage(30, 20, QColor(100, 100, 100)).save(m_strPhoto));
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    QVERIFY(TestSolidImage(10, 10, Qt::blue).save(m_strOtherPhoto));
}

void TestWidgetsPicture::init()
{
    // Clears the remembered folder and other strings, so the first dialog in each test starts from
    // the default folder and chooseIgnored can check that nothing was stored.
    CCmnSystemSettings::GlobalForUpdate()->m_hashStrings.clear();
    // A new hooks object per test starts with no answers, no recorded calls and no shown messages.
    m_pHooks = new CPicHooks;
    m_pHost = new QWidget;
    m_pCtrl = new CCmnPicCtrl(m_pHost, QSize(20, 8));
    // The host takes the control's layout, so the control's widgets sit in the host; the host is
    // then the parent the dialog is expected to get.
    m_pHost->setLayout(m_pCtrl->m_pLayout);
    m_pHost->resize(400, 300);
    // Shown so that simulated clicks and grabbed images act on laid-out, visible widgets.
    m_pHost->show();
}

void TestWidgetsPicture::cleanup()
{
    // The flag is static and chooseKeepsTheBytes turns it on, so it must be switched off again
    // before the next test.
    CCmnPicCtrl::s_bStorePicData = false;
    delete m_pCtrl;
    delete m_pHost;
    delete m_pHooks;
}

void TestWidgetsPicture::emptyControl()
{
    QCOMPARE(m_pCtrl->m_pSelectButton->text(), QStringLiteral("Add Photo"));
    QCOMPARE(m_pCtrl->m_pRemoveButton->text(), QStringLiteral("Remove Photo"));
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strPrompt, QStringLiteral("Click to select\na photo"));
    QVERIFY(m_pCtrl->m_pPixmapWidget->m_pixmap.isNull());
    QVERIFY(AllEnabled(*m_pCtrl, false));
    QCOMPARE(m_pCtrl->m_pRotateComboBox->count(), 4);
    QCOMPARE(m_pCtrl->m_pRotateComboBox->itemText(3), QStringLiteral("Rotate 270 Degrees"));
    // With no picture, focus goes to the select button.
    QCOMPARE(m_pCtrl->m_pFocusWidget, static_cast<QWidget*>(m_pCtrl->m_pSelectButton));

    // The two lines are centred one above the other.
    QImage const image = m_pCtrl->m_pPixmapWidget->grab().toImage();
    // The prompt has two lines, so its dark rows must span more than one line height; the top and
    // bottom margins may differ by at most half a line. Example: 300 rows high, text on rows 130
    // to 165, margins 130 and 299 - 165 = 134, difference 4.
    int const nLine = QFontMetrics(m_pCtrl->m_pPixmapWidget->font()).height();
    QList<int> const listRows = RowsWith(image, IsDark);
    QVERIFY(!listRows.isEmpty());
    QVERIFY(qAbs(listRows.first() - (image.height() - 1 - listRows.last())) <= nLine / 2);
    QVERIFY(listRows.last() - listRows.first() > nLine);
}

void TestWidgetsPicture::chooseThroughTheSeam()
{
    // Two answers are queued: the button click takes the first and the later click on the picture
    // takes the second.
    m_pHooks->m_listAnswers << m_strPhoto << m_strOtherPhoto;
    QTest::mouseClick(m_pCtrl->m_pSelectButton, Qt::LeftButton);
    QCOMPARE(m_pHooks->m_listOpenCalls.size(), 1);
    // The first dialog starts in the default pictures folder because init cleared the remembered
    // one.
    QCOMPARE(m_pHooks->m_listOpenCalls.first(),
             (QStringList{QStringLiteral("Select Photo"), CmnDefaultPicturesFolder(), CmnImageFileFilter()}));
    QCOMPARE(m_pHooks->m_listParents.first(), m_pHost);
    QCOMPARE(m_pCtrl->m_pic.m_strPath, m_strPhoto);
    // With storing off, the record keeps only the path and no bytes; the caption is the file name.
    QVERIFY(m_pCtrl->m_pic.m_baData.isEmpty());
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_pixmap.size(), QSize(30, 20));
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strCaption, QStringLiteral("grandma.png"));
    QVERIFY(AllEnabled(*m_pCtrl, true));
    // The folder of the chosen file is remembered in the settings, and the next dialog starts
    // there.
    QCOMPARE(CCmnSystemSettings::Global()->m_hashStrings.value(QStringLiteral("CmnLastPicFolder")), m_dir.path());

    // A click on the picture asks again, starting where the last photo was;
    // the adjustments stay with the new photo.
    m_pCtrl->m_pBrightnessSlider->setValue(40);
    // A click on the pixmap widget opens the same dialog as the select button.
    QTest::mouseClick(m_pCtrl->m_pPixmapWidget, Qt::LeftButton);
    QCOMPARE(m_pHooks->m_listOpenCalls.size(), 2);
    QCOMPARE(m_pHooks->m_listOpenCalls.at(1).at(1), m_dir.path());
    QCOMPARE(m_pCtrl->m_pic.m_strPath, m_strOtherPhoto);
    QCOMPARE(m_pCtrl->m_pic.m_nBrightness, 40);
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_pixmap.size(), QSize(10, 10));
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strCaption, QStringLiteral("grandpa.png"));
    // A successful choice shows no message box.
    QVERIFY(m_pHooks->m_listShown.isEmpty());
}

// Three answers that each reach the dialog but must change nothing: a cancel, a folder, and a file
// that does not exist.
void TestWidgetsPicture::chooseIgnored_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancelled") << QString();
    QTest::newRow("a folder") << QStringLiteral("sub");
    QTest::newRow("a missing file") << QStringLiteral("gone.png");
}

void TestWidgetsPicture::chooseIgnored()
{
    QFETCH(QString, answer);
    CCmnPic pic;
    // Starting from a byte-backed picture makes "unchanged" distinguishable from "cleared".
    pic.m_baData = TestPngBytes(TestSolidImage(4, 4, Qt::red));
    m_pCtrl->Exchange(false, &pic);
    // An empty answer is passed unchanged; the others are joined to the temporary folder.
    m_pHooks->m_listAnswers << (answer.isEmpty() ? answer : m_dir.filePath(answer));
    m_pCtrl->Slot_clicked_Select();
    QCOMPARE(m_pHooks->m_listOpenCalls.size(), 1);
    QVERIFY(m_pCtrl->m_pic == pic);
    QVERIFY(m_pHooks->m_listShown.isEmpty());
    QVERIFY(!CCmnSystemSettings::Global()->m_hashStrings.contains(QStringLiteral("CmnLastPicFolder")));
}

// Rows: bytes that are no image, a PNG whose header announces 30000 x 2 pixels, and an empty file;
// only the oversized row adds the size suffix to the message.
void TestWidgetsPicture::chooseFailure_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("extra");
    QTest::newRow("not a picture") << QByteArray("a letter, not a photo") << QString();
    QTest::newRow("too large") << TestPngAnnouncing(30000, 2) << QStringLiteral(", too large (30000 x 2 pixels)");
    QTest::newRow("empty file") << QByteArray() << QString();
}

// A good photo is chosen first and the bad file second, so the test can show that a failure keeps
// the previous picture and caption.
void TestWidgetsPicture::chooseFailure()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, extra);
    QString const strPath = m_dir.filePath(QStringLiteral("bad.png"));
    WriteFile(strPath, bytes);
    m_pHooks->m_listAnswers << m_strPhoto << strPath;
    m_pCtrl->Slot_clicked_Select();
    // Taken after the good choice, so it is the state the failure must leave intact.
    CCmnPic const before = m_pCtrl->m_pic;
    m_pCtrl->Slot_clicked_Select();
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    QCOMPARE(m_pHooks->m_listShown.first().eIcon, QMessageBox::Warning);
    QCOMPARE(m_pHooks->m_listShown.first().strTitle, QStringLiteral("Select Photo"));
    // Expected text is "Failed to load (path)" followed by the row's suffix, shown in a single
    // warning titled like the dialog.
    QCOMPARE(m_pHooks->m_listShown.first().strText, QStringLiteral("Failed to load (%1)%2").arg(strPath, extra));
    QVERIFY(m_pCtrl->m_pic == before);
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strCaption, QStringLiteral("grandma.png"));
}

// With the static flag set, the record holds the file's bytes instead of its path, and with no
// path there is no caption.
void TestWidgetsPicture::chooseKeepsTheBytes()
{
    CCmnPicCtrl::s_bStorePicData = true;
    m_pHooks->m_listAnswers << m_strPhoto;
    m_pCtrl->Slot_clicked_Select();
    QVERIFY(m_pCtrl->m_pic.m_strPath.isEmpty());
    QFile file(m_strPhoto);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(m_pCtrl->m_pic.m_baData, file.readAll());
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_pixmap.size(), QSize(30, 20));
    QVERIFY(m_pCtrl->m_pPixmapWidget->m_strCaption.isEmpty());
}

// The control number indexes both the switch in adjusting and the field array there, so the row
// order must match. Each value differs from the starting one, so the pixmap has to change.
void TestWidgetsPicture::adjusting_data()
{
    QTest::addColumn<int>("control");
    QTest::addColumn<int>("value");
    QTest::newRow("brightness") << 0 << 50;
    QTest::newRow("contrast") << 1 << 0;
    QTest::newRow("gamma") << 2 << 300;
    QTest::newRow("flip vertically") << 3 << 1;
    QTest::newRow("flip horizontally") << 4 << 1;
    QTest::newRow("rotate") << 5 << 1;
}

void TestWidgetsPicture::adjusting()
{
    QFETCH(int, control);
    QFETCH(int, value);
    // A picture whose every view differs: dark grey with a light top-left corner, taller than wide.
    QImage image = TestSolidImage(4, 6, QColor(60, 60, 60));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, qRgb(200, 200, 200));
    CCmnPic pic;
    pic.m_baData = TestPngBytes(image);
    m_pCtrl->Exchange(false, &pic);
    QImage const before = m_pCtrl->m_pPixmapWidget->m_pixmap.toImage();

    switch (control) {
    case 0: m_pCtrl->m_pBrightnessSlider->setValue(value); break;
    case 1: m_pCtrl->m_pContrastSlider->setValue(value); break;
    case 2: m_pCtrl->m_pGammaSlider->setValue(value); break;
    // Vertical flip goes through a real mouse click, horizontal flip through setChecked; both
    // paths must update the record.
    case 3: QTest::mouseClick(m_pCtrl->m_pFlipVertCheckBox, Qt::LeftButton); break;
    case 4: m_pCtrl->m_pFlipHorzCheckBox->setChecked(true); break;
    default: m_pCtrl->m_pRotateComboBox->setCurrentIndex(value); break;
    }
    CCmnPic const& now = m_pCtrl->m_pic;
    // The two flags promote to 0 or 1, so they compare against the row's value like the numbers
    // do.
    int const anFields[] = {now.m_nBrightness, now.m_nContrast, now.m_nGamma, now.m_bFlipVertically,
                            now.m_bFlipHorizontally, now.m_nRotation};
    QCOMPARE(anFields[control], value);
    QImage const after = m_pCtrl->m_pPixmapWidget->m_pixmap.toImage();
    QVERIFY(!after.isNull());
    QVERIFY(after != before);

    CCmnPic saved;
    // Saving copies the adjusted record and its prepared pixmap out of the control.
    QVERIFY(m_pCtrl->Exchange(true, &saved));
    QVERIFY(saved == now);
    QCOMPARE(saved.m_pixmap.toImage(), after);
}

void TestWidgetsPicture::sameValueDoesNotPrepareAgain()
{
    m_pHooks->m_listAnswers << m_strPhoto;
    m_pCtrl->Slot_clicked_Select();
    // The cache key identifies a pixmap's data, so an unchanged key means the pixmap was not
    // prepared again.
    qint64 const nKey = m_pCtrl->m_pic.m_pixmap.cacheKey();
    // The widget's pixmap is cleared so the next step can show it is put back even when nothing is
    // prepared.
    m_pCtrl->m_pPixmapWidget->m_pixmap = QPixmap();
    // Gamma 100 is the value already in place, so the record's pixmap must not be rebuilt; 120 is
    // a change and must rebuild it.
    m_pCtrl->Slot_valueChanged_Gamma(100);
    QCOMPARE(m_pCtrl->m_pic.m_pixmap.cacheKey(), nKey);
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_pixmap.cacheKey(), nKey);   // refreshed all the same
    m_pCtrl->Slot_valueChanged_Gamma(120);
    QVERIFY(m_pCtrl->m_pic.m_pixmap.cacheKey() != nKey);
}

void TestWidgetsPicture::removing()
{
    CCmnPic pic;
    pic.m_strPath = m_strPhoto;
    pic.m_nContrast = 300;
    pic.m_nRotation = 2;
    m_pCtrl->Exchange(false, &pic);
    QVERIFY(AllEnabled(*m_pCtrl, true));
    // Removing resets the record to a default CCmnPic, clears the pixmap and caption, disables the
    // adjusting widgets and sets the slider and combo box back to their starting positions.
    QTest::mouseClick(m_pCtrl->m_pRemoveButton, Qt::LeftButton);
    QVERIFY(m_pCtrl->m_pic == CCmnPic());
    QVERIFY(m_pCtrl->m_pPixmapWidget->m_pixmap.isNull());
    QVERIFY(m_pCtrl->m_pPixmapWidget->m_strCaption.isEmpty());
    QVERIFY(AllEnabled(*m_pCtrl, false));
    QCOMPARE(m_pCtrl->m_pContrastSlider->value(), 100);
    QCOMPARE(m_pCtrl->m_pRotateComboBox->currentIndex(), 0);

    // A picture that failed takes its message with it when removed.
    CCmnPic missing;
    missing.m_strPath = m_dir.filePath(QStringLiteral("gone.png"));
    // A missing file puts a message on the pixmap widget and leaves the remove button disabled, as
    // exchangeOfAFailingPicture also shows.
    m_pCtrl->Exchange(false, &missing);
    QVERIFY(!m_pCtrl->m_pPixmapWidget->m_strMessage.isEmpty());
    m_pCtrl->m_pRemoveButton->setEnabled(true);   // as a host may do; the removal still holds
    m_pCtrl->Slot_clicked_Remove();
    QVERIFY(m_pCtrl->m_pPixmapWidget->m_strMessage.isEmpty());
}

void TestWidgetsPicture::exchange()
{
    CCmnPic pic;
    pic.m_strPath = m_strPhoto;
    pic.m_nBrightness = -30;
    pic.m_nGamma = 250;
    pic.m_bFlipHorizontally = true;
    pic.m_nRotation = 3;
    QVERIFY(m_pCtrl->Exchange(false, &pic));
    QCOMPARE(m_pCtrl->m_pBrightnessSlider->value(), -30);
    QCOMPARE(m_pCtrl->m_pGammaSlider->value(), 250);
    QVERIFY(m_pCtrl->m_pFlipHorzCheckBox->isChecked());
    QVERIFY(!m_pCtrl->m_pFlipVertCheckBox->isChecked());
    QCOMPARE(m_pCtrl->m_pRotateComboBox->currentIndex(), 3);
    // Combo item 3 is 270 degrees, so the 30 x 20 photo is shown as 20 x 30.
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_pixmap.size(), QSize(20, 30));
    QVERIFY(AllEnabled(*m_pCtrl, true));
    // Loading blocks the control's slots while it sets the widgets; the counter must be back at
    // zero so later user changes are handled.
    QCOMPARE(m_pCtrl->m_nSlotBlockingCount, 0);

    CCmnPic saved;
    QVERIFY(m_pCtrl->Exchange(true, &saved));
    QVERIFY(saved == pic);
    QCOMPARE(saved.m_pixmap.size(), QSize(20, 30));
    // Saving to a null record is accepted and still reports success.
    QVERIFY(m_pCtrl->Exchange(true, nullptr));

    // A rotation no choice offers shows as none and is kept until changed.
    CCmnPic turned = pic;
    // Only rotation indices 0 to 3 have combo entries, so 7 shows as index 0 but is saved back
    // unchanged.
    turned.m_nRotation = 7;
    m_pCtrl->Exchange(false, &turned);
    QCOMPARE(m_pCtrl->m_pRotateComboBox->currentIndex(), 0);
    QVERIFY(m_pCtrl->Exchange(true, &saved));
    QCOMPARE(saved.m_nRotation, 7);
}

void TestWidgetsPicture::exchangeOfAFailingPicture()
{
    CCmnPic pic;
    // A resource path that does not exist; the message names it, no caption is shown and the
    // adjusting widgets stay disabled.
    pic.m_strPath = QStringLiteral(":/no/such/photo.png");
    m_pCtrl->Exchange(false, &pic);
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strMessage,
             QStringLiteral("INTERNAL ERROR: failed to load image ':/no/such/photo.png'"));
    QVERIFY(m_pCtrl->m_pPixmapWidget->m_strCaption.isEmpty());
    QVERIFY(AllEnabled(*m_pCtrl, false));
}

void TestWidgetsPicture::promptNamesTheSelectButton()
{
    // A %1 in the prompt text is replaced by the select button's text; a prompt without %1 is used
    // as it stands.
    m_pCtrl->m_strSelectText = QStringLiteral("Choose");
    m_pCtrl->m_strPromptText = QStringLiteral("Press %1 to begin");
    m_pCtrl->UpdatePrompt();
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strPrompt, QStringLiteral("Press Choose to begin"));
    m_pCtrl->m_strPromptText = QStringLiteral("No photo yet");
    m_pCtrl->UpdatePrompt();
    QCOMPARE(m_pCtrl->m_pPixmapWidget->m_strPrompt, QStringLiteral("No photo yet"));
}

// The pixmap is scaled to fit while keeping its shape and is centred on the free axis. Example for
// the last row: 60 x 20 in 120 x 120 scales by 2 to 120 x 40, placed at y = (120 - 40) / 2 = 40. A
// small pixmap is scaled up too: 20 x 10 fills 200 x 100.
void TestWidgetsPicture::pixmapPlacement_data()
{
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QSize>("pixmap");
    QTest::addColumn<QRect>("placed");
    QTest::newRow("square in a wide area") << QSize(200, 100) << QSize(100, 100) << QRect(50, 0, 100, 100);
    QTest::newRow("square in a tall area") << QSize(100, 200) << QSize(100, 100) << QRect(0, 50, 100, 100);
    QTest::newRow("small and of the same shape") << QSize(200, 100) << QSize(20, 10) << QRect(0, 0, 200, 100);
    QTest::newRow("wide in a square area") << QSize(120, 120) << QSize(60, 20) << QRect(0, 40, 120, 40);
}

void TestWidgetsPicture::pixmapPlacement()
{
    QFETCH(QSize, widget);
    QFETCH(QSize, pixmap);
    QFETCH(QRect, placed);
    CCmnPixmapWidget pixmapWidget(QSize(10, 5));
    Prepare(&pixmapWidget, widget);
    QPixmap red(pixmap);
    red.fill(Qt::red);
    pixmapWidget.m_pixmap = red;
    // A prompt is set only to show that it is not drawn once there is a pixmap: no dark rows may
    // appear.
    pixmapWidget.m_strPrompt = QStringLiteral("not shown with a pixmap");
    QImage const image = pixmapWidget.grab().toImage();
    QCOMPARE(image.size(), widget);
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (IsRed(image.pixelColor(x, y)))
                found |= QRect(x, y, 1, 1);
    QCOMPARE(found, placed);
    QVERIFY(RowsWith(image, IsDark).isEmpty());
}

// With a caption, the pixmap is fitted into the height the caption leaves, starting at the top.
// Example: with a 16-pixel line, the red square must be between 118 and 149 rows high, about as
// wide as it is high, centred within a pixel, and every caption row must lie below it and inside
// the 150 rows.
void TestWidgetsPicture::captionBelowThePixmap()
{
    CCmnPixmapWidget pixmapWidget(QSize(10, 5));
    Prepare(&pixmapWidget, QSize(200, 150));
    QPixmap red(100, 100);
    red.fill(Qt::red);
    pixmapWidget.m_pixmap = red;
    pixmapWidget.m_strCaption = QStringLiteral("Grandma.jpg");
    QImage const image = pixmapWidget.grab().toImage();
    QList<int> const listRed = RowsWith(image, IsRed);
    QList<int> const listCaption = RowsWith(image, IsDark);
    QVERIFY(!listRed.isEmpty());
    QVERIFY(!listCaption.isEmpty());
    // The pixmap keeps its shape in the room the caption leaves, at the top.
    int const nLine = QFontMetrics(pixmapWidget.font()).height();
    QCOMPARE(listRed.first(), 0);
    QVERIFY(listRed.size() < 150 && listRed.size() >= 150 - 2 * nLine);
    QList<int> listRedColumns;
    for (int x = 0; x < image.width(); ++x)
        if (IsRed(image.pixelColor(x, 0)))
            listRedColumns << x;
    QVERIFY(qAbs(listRedColumns.size() - listRed.size()) <= 1);
    QVERIFY(qAbs(listRedColumns.first() - (199 - listRedColumns.last())) <= 1);
    QVERIFY(listCaption.first() > listRed.last());
    QVERIFY(listCaption.last() < 150);
}

void TestWidgetsPicture::messageAbovePrompt()
{
    CCmnPixmapWidget pixmapWidget(QSize(10, 5));
    Prepare(&pixmapWidget, QSize(300, 200));
    pixmapWidget.m_strPrompt = QStringLiteral("Click to select\na photo");
    // The prompt alone draws nothing red.
    QVERIFY(RowsWith(pixmapWidget.grab().toImage(), IsRed).isEmpty());

    // Once a message is set, it is drawn in red above the dark prompt lines, and the whole block
    // is centred vertically to within half a line.
    pixmapWidget.m_strMessage = QStringLiteral("cannot load image");
    QImage const image = pixmapWidget.grab().toImage();
    QList<int> const listRed = RowsWith(image, IsRed);
    QList<int> const listDark = RowsWith(image, IsDark);
    QVERIFY(!listRed.isEmpty());
    QVERIFY(!listDark.isEmpty());
    QVERIFY(listRed.last() < listDark.first());
    // The whole block is centred from top to bottom.
    int const nLine = QFontMetrics(pixmapWidget.font()).height();
    QVERIFY(qAbs(listRed.first() - (image.height() - 1 - listDark.last())) <= nLine / 2);
}

void TestWidgetsPicture::anyPressIsAClick()
{
    CCmnPixmapWidget pixmapWidget(QSize(10, 5));
    pixmapWidget.resize(100, 100);
    QSignalSpy spy(&pixmapWidget, &CCmnPixmapWidget::clicked);
    // A press alone, without a release, emits clicked, whichever button is pressed and wherever it
    // lands.
    QTest::mousePress(&pixmapWidget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QTest::mousePress(&pixmapWidget, Qt::RightButton, Qt::NoModifier, QPoint(90, 60));
    QCOMPARE(spy.count(), 2);
}

void TestWidgetsPicture::sizeFollowsTheFont()
{
    // The constructor's size counts characters and lines: the hint is 10 average character widths
    // by 5 line heights, the minimum hint is the same, and both follow a font change.
    CCmnPixmapWidget pixmapWidget(QSize(10, 5));
    QFontMetrics const metrics(pixmapWidget.font());
    QCOMPARE(pixmapWidget.sizeHint(), QSize(10 * metrics.averageCharWidth(), 5 * metrics.height()));
    QCOMPARE(pixmapWidget.minimumSizeHint(), pixmapWidget.sizeHint());
    QFont font = pixmapWidget.font();
    font.setPixelSize(QFontInfo(font).pixelSize() * 3);
    pixmapWidget.setFont(font);
    QFontMetrics const larger(font);
    QCOMPARE(pixmapWidget.sizeHint(), QSize(10 * larger.averageCharWidth(), 5 * larger.height()));
}

void TestWidgetsPicture::whatsThisKeys()
{
    // A bare mixin object that carries only the help page name.
    struct CHost : CCmnTabOrDialogOrPanelOrPageMixin {
    } host;
    host.m_strHelpPage = QStringLiteral("CPortraitPanel.html");
    QStringList const listKeys{QStringLiteral("Select"),   QStringLiteral("Remove"),   QStringLiteral("Brightness"),
                               QStringLiteral("Contrast"), QStringLiteral("Gamma"),    QStringLiteral("FlipVert"),
                               QStringLiteral("FlipHorz"), QStringLiteral("Rotate")};
    // Each key is the help page, a colon, the control's prefix and one widget's suffix.
    for (QString const& strKey : listKeys)
        s_hashWhatsThisDefs.insert(QStringLiteral("CPortraitPanel.html:Photo") + strKey, strKey + QStringLiteral(" help"));
    m_pCtrl->SetWhatsThisCtrl(&host, QStringLiteral("Photo"));
    QList<QWidget*> const listWidgets{m_pCtrl->m_pSelectButton,     m_pCtrl->m_pRemoveButton,
                                      m_pCtrl->m_pBrightnessSlider, m_pCtrl->m_pContrastSlider,
                                      m_pCtrl->m_pGammaSlider,      m_pCtrl->m_pFlipVertCheckBox,
                                      m_pCtrl->m_pFlipHorzCheckBox, m_pCtrl->m_pRotateComboBox};
    for (int i = 0; i < listKeys.size(); ++i)
        QVERIFY2(listWidgets.at(i)->whatsThis().contains(listKeys.at(i) + QStringLiteral(" help")),
                 qPrintable(listKeys.at(i)));
    QVERIFY(m_pCtrl->m_pBrightnessLabel->whatsThis().isEmpty());
    // Labels and the pixmap widget get no What's This text.
    QVERIFY(m_pCtrl->m_pPixmapWidget->whatsThis().isEmpty());
    // The definitions table is global, so it is emptied to keep later tests unaffected.
    s_hashWhatsThisDefs.clear();
}

void TestWidgetsPicture::croppingInfo_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("with a help page") << QStringLiteral("CPhotoPanel.html");
    QTest::newRow("without a help page") << QString();
}

void TestWidgetsPicture::croppingInfo()
{
    QFETCH(QString, page);
    // Cleared so the information box shows in every data row.
    CCmnSystemSettings::GlobalForUpdate()->m_hashDontAskAgainResults.clear();
    // Answers OK with the don't-show-again box ticked, which the second call below depends on.
    m_pHooks->Answer(QMessageBox::Ok, true);
    CmnShowPhotoCroppingInfo(m_pHost, QPoint(200, 150), page, QStringLiteral("a fixed box size"),
                             QStringLiteral("the box"));
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
    auto const& shown = m_pHooks->m_listShown.first();
    QCOMPARE(shown.eIcon, QMessageBox::Information);
    QCOMPARE(shown.strTitle, QStringLiteral("Kinloom"));
    QCOMPARE(shown.strCheckBoxText, QStringLiteral("Don't display this message again"));
    // The last paragraph depends on whether the page has a help URL: a link when there is one,
    // otherwise a pointer to the Help menu. It is built the same way here so both rows pass.
    QString const strUrl = CmnHelpPageUrl(m_pHost, page);
    QString const strLast =
        strUrl.isEmpty()
            ? QStringLiteral("<p>Please refer to the program help for further information (use <b>Help Topics</b> "
                             "from the <b>Help</b> menu).</p>")
            : QStringLiteral("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>").arg(strUrl);
    QCOMPARE(shown.strText,
             QStringLiteral("<p>You have set a fixed box size.</p><p>You may find that when the photo is displayed "
                            "parts of it are cropped - i.e. the left+right sides or top+bottom have been 'chopped "
                            "off'.</p><p>This happens when the aspect ratio of the photo does not match that of the "
                            "box.</p>")
                 + strLast);

    // Silenced for good once ticked.
    CmnShowPhotoCroppingInfo(m_pHost, QPoint(), page, QStringLiteral("x"), QStringLiteral("y"));
    QCOMPARE(m_pHooks->m_listShown.size(), 1);
}

QTEST_MAIN(TestWidgetsPicture)
#include "tst_widgetspicture.moc"
