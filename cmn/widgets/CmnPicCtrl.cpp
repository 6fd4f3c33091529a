/*
 * A photo control: a pixmap widget with a prompt, Select and Remove buttons, brightness, contrast
 * and gamma sliders, flip boxes and a rotation choice, all editing one CCmnPic. Each change writes
 * its field into m_pic, calls Reload and repaints through UpdatePixmapWidget; SetPic, Select and
 * Remove refresh every control under a slot blocker so the refreshed widgets do not feed back into
 * m_pic. A chosen file is read whole and must decode before the picture takes it, as a path or as
 * its bytes.
 */
#include "cmn/widgets/CmnPicCtrl.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>

#include "cmn/core/CmnFileFilters.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/platform/CmnResolvedPath.h"
#include "cmn/platform/CmnSandbox.h"
#include "cmn/settings/CmnSystemSettings.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnImageSize.h"
#include "cmn/widgets/CmnLabel.h"
#include "cmn/widgets/CmnPixmapWidget.h"
#include "cmn/widgets/CmnPushButton.h"
#include "cmn/widgets/CmnSlider.h"

// Copied into each control when it is constructed; changing them later affects only controls made
// afterwards.
QString CCmnPicCtrl::s_strDefaultSelectText = QStringLiteral("Add Photo");
QString CCmnPicCtrl::s_strDefaultRemoveText = QStringLiteral("Remove Photo");
QString CCmnPicCtrl::s_strDefaultPromptText = QStringLiteral("Click to select\na photo");
QString CCmnPicCtrl::s_strDefaultDialogTitle = QStringLiteral("Select Photo");
// When true, a chosen file's bytes are stored in the picture and its path dropped; otherwise only
// the chosen path is kept.
bool CCmnPicCtrl::s_bStorePicData = false;

namespace {
// Key in the system settings' string hash for the folder of the last chosen photo.
QString const s_strLastPicFolderKey = QStringLiteral("CmnLastPicFolder");

CCmnSlider* NewSlider(int nMinimum, int nMaximum, QWidget* pParent)
{
    CCmnSlider* pSlider = new CCmnSlider(Qt::Horizontal, pParent);
    pSlider->setRange(nMinimum, nMaximum);
    return pSlider;
}
}

// Child widgets are created with pParent as their parent and placed by SetLayout; m_pParentWidget
// also parents the file dialog and message boxes.
CCmnPicCtrl::CCmnPicCtrl(QWidget* pParent, QSize const& sizeInChars)
    : CCmnCtrl(pParent)
    , m_pParentWidget(pParent)
    , m_strSelectText(s_strDefaultSelectText)
    , m_strRemoveText(s_strDefaultRemoveText)
    , m_strPromptText(s_strDefaultPromptText)
    , m_strDialogTitle(s_strDefaultDialogTitle)
{
    m_pPixmapWidget = new CCmnPixmapWidget(sizeInChars, pParent);
    connect(m_pPixmapWidget, &CCmnPixmapWidget::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);

    m_pSelectButton = new CCmnPushButton(m_strSelectText, pParent);
    m_pRemoveButton = new CCmnPushButton(m_strRemoveText, pParent);
    m_pBrightnessLabel = new CCmnLabel(QStringLiteral("Brightness:"), pParent);
    // Slider ranges match the bounds the value slots apply: brightness -100 to 100, contrast 0 to
    // 500, gamma 10 to 500.
    m_pBrightnessSlider = NewSlider(-100, 100, pParent);
    m_pContrastLabel = new CCmnLabel(QStringLiteral("Contrast:"), pParent);
    m_pContrastSlider = NewSlider(0, 500, pParent);
    m_pGammaLabel = new CCmnLabel(QStringLiteral("Gamma:"), pParent);
    m_pGammaSlider = NewSlider(10, 500, pParent);
    m_pFlipVertCheckBox = new CCmnCheckBox(QStringLiteral("Flip Vertically"), pParent);
    m_pFlipHorzCheckBox = new CCmnCheckBox(QStringLiteral("Flip Horizontally"), pParent);
    m_pRotateComboBox = new CCmnComboBox(pParent);
    // Item index equals the number of clockwise quarter turns.
    m_pRotateComboBox->addItems({QStringLiteral("No Rotation"), QStringLiteral("Rotate 90 Degrees"),
                                 QStringLiteral("Rotate 180 Degrees"), QStringLiteral("Rotate 270 Degrees")});

    connect(m_pSelectButton, &QAbstractButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Select);
    connect(m_pRemoveButton, &QAbstractButton::clicked, this, &CCmnPicCtrl::Slot_clicked_Remove);
    connect(m_pBrightnessSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Brightness);
    connect(m_pContrastSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Contrast);
    connect(m_pGammaSlider, &QSlider::valueChanged, this, &CCmnPicCtrl::Slot_valueChanged_Gamma);
    connect(m_pFlipVertCheckBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert);
    connect(m_pFlipHorzCheckBox, &QCheckBox::stateChanged, this, &CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz);
    connect(m_pRotateComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CCmnPicCtrl::Slot_currentIndexChanged_Rotate);

    // Grid: buttons across row 0, the three sliders in row 1, flips and rotation in row 2, and the
    // picture across row 3, which alone takes spare height.
    QGridLayout* pGrid = new QGridLayout;
    pGrid->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch,
                                        m_pSelectButton, m_pRemoveButton),
                     0, 0, 1, 3);
    pGrid->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal, m_pBrightnessLabel, CCmnLayoutHint(1),
                                        m_pBrightnessSlider),
                     1, 0);
    pGrid->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal, m_pContrastLabel, CCmnLayoutHint(1),
                                        m_pContrastSlider),
                     1, 1);
    pGrid->addLayout(CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal, m_pGammaLabel, CCmnLayoutHint(1),
                                        m_pGammaSlider),
                     1, 2);
    pGrid->addWidget(m_pFlipVertCheckBox, 2, 0);
    pGrid->addWidget(m_pFlipHorzCheckBox, 2, 1);
    pGrid->addWidget(m_pRotateComboBox, 2, 2);
    pGrid->addWidget(m_pPixmapWidget, 3, 0, 1, 3);
    for (int nColumn = 0; nColumn < 3; ++nColumn)
        pGrid->setColumnStretch(nColumn, 1);
    pGrid->setRowStretch(3, 1);
    SetLayout(pGrid);

    // The empty control offers only the Select button.
    CCmnSlotBlocker blocker(this);
    // Setting the widgets to the empty picture's values emits their change signals; the blocker
    // makes the slots ignore them.
    UpdatePrompt();
    UpdatePixmapWidget();
    UpdateCtrls();
}

void CCmnPicCtrl::SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const
{
    // Each key is strKey plus a fixed suffix, e.g. "PhotoSelect" for "Photo"; the pixmap widget
    // gets none.
    pHost->SetWhatsThis(m_pSelectButton, strKey + QStringLiteral("Select"));
    pHost->SetWhatsThis(m_pRemoveButton, strKey + QStringLiteral("Remove"));
    pHost->SetWhatsThis(m_pBrightnessSlider, strKey + QStringLiteral("Brightness"));
    pHost->SetWhatsThis(m_pContrastSlider, strKey + QStringLiteral("Contrast"));
    pHost->SetWhatsThis(m_pGammaSlider, strKey + QStringLiteral("Gamma"));
    pHost->SetWhatsThis(m_pFlipVertCheckBox, strKey + QStringLiteral("FlipVert"));
    pHost->SetWhatsThis(m_pFlipHorzCheckBox, strKey + QStringLiteral("FlipHorz"));
    pHost->SetWhatsThis(m_pRotateComboBox, strKey + QStringLiteral("Rotate"));
}

bool CCmnPicCtrl::Exchange(bool bSave, CCmnPic* pPic)
{
    // Always true, as nothing here can fail. Saving with a null pPic still loads the picture;
    // loading with a null one leaves the control as is.
    if (bSave)
        GetPic(pPic);
    else if (pPic)
        SetPic(*pPic);
    return true;
}

void CCmnPicCtrl::GetPic(CCmnPic* pPic)
{
    // Loaded first so the copy carries its pixmap or error text.
    m_pic.Load();
    if (pPic)
        *pPic = m_pic;
}

void CCmnPicCtrl::SetPic(CCmnPic const& pic)
{
    // Setting sliders, boxes and the combo emits their signals, which without the blocker would
    // reach ChangeField and Reload.
    CCmnSlotBlocker blocker(this);
    m_pic = pic;
    m_pic.Load();
    UpdatePixmapWidget();
    UpdateCtrls();
}

void CCmnPicCtrl::UpdatePrompt()
{
    // A %1 in the prompt is replaced by the Select button's text, e.g. "Click %1" gives "Click Add
    // Photo"; the default prompt has none.
    m_pPixmapWidget->m_strPrompt = m_strPromptText.contains(QLatin1String("%1"))
                                       ? m_strPromptText.arg(m_strSelectText)
                                       : m_strPromptText;
    m_pPixmapWidget->update();
}

void CCmnPicCtrl::UpdatePixmapWidget()
{
    // Load returns at once when the pixmap is ready, so each refresh costs little.
    m_pic.Load();
    m_pPixmapWidget->m_pixmap = m_pic.m_pixmap;
    m_pPixmapWidget->m_strMessage = m_pic.m_strError;
    // Only real files get a caption; resources and carried bytes show none.
    bool const fFile = !m_pic.m_strPath.isEmpty() && !m_pic.m_strPath.startsWith(QLatin1Char(':'));
    m_pPixmapWidget->m_strCaption = fFile ? QFileInfo(m_pic.m_strPath).fileName() : QString();
    m_pPixmapWidget->update();
    // Remove is enabled only while a pixmap is shown, so a picture whose load failed leaves it
    // disabled.
    m_pRemoveButton->setEnabled(!m_pic.m_pixmap.isNull());
}

void CCmnPicCtrl::UpdateCtrls()
{
    m_pic.Load();
    // QSlider keeps values inside its range, so a picture with, say, contrast 900 shows 500 while
    // m_pic keeps 900 until a slider moves.
    m_pBrightnessSlider->setValue(m_pic.m_nBrightness);
    m_pContrastSlider->setValue(m_pic.m_nContrast);
    m_pGammaSlider->setValue(m_pic.m_nGamma);
    m_pFlipVertCheckBox->setChecked(m_pic.m_bFlipVertically);
    m_pFlipHorzCheckBox->setChecked(m_pic.m_bFlipHorizontally);
    // A rotation outside the four choices turns nothing.
    m_pRotateComboBox->setCurrentIndex(m_pic.m_nRotation >= 0 && m_pic.m_nRotation <= 3 ? m_pic.m_nRotation : 0);
    // Adjustments are offered only while a picture is shown.
    bool const fEnabled = !m_pic.m_pixmap.isNull();
    for (QWidget* pWidget : {static_cast<QWidget*>(m_pBrightnessLabel), static_cast<QWidget*>(m_pBrightnessSlider),
                             static_cast<QWidget*>(m_pContrastLabel), static_cast<QWidget*>(m_pContrastSlider),
                             static_cast<QWidget*>(m_pGammaLabel), static_cast<QWidget*>(m_pGammaSlider),
                             static_cast<QWidget*>(m_pFlipVertCheckBox), static_cast<QWidget*>(m_pFlipHorzCheckBox),
                             static_cast<QWidget*>(m_pRotateComboBox)})
        pWidget->setEnabled(fEnabled);
}

void CCmnPicCtrl::Slot_clicked_Select()
{
    if (AreSlotsBlocked())
        return;
    CCmnSystemSettings const* pSystem = CCmnSystemSettings::Global();
    // A missing settings object or entry falls back to the default pictures folder.
    QString strFolder = pSystem ? pSystem->m_hashStrings.value(s_strLastPicFolderKey) : QString();
    if (strFolder.isEmpty())
        strFolder = CmnDefaultPicturesFolder();
    QString const strChosen = CCmnModalHooks::Global()->GetOpenFileName(m_pParentWidget, m_strDialogTitle, strFolder,
                                                                        CmnImageFileFilter());
    // An empty result ends the click with nothing changed.
    if (strChosen.isEmpty())
        return;
    CCmnResolvedPath const resolved(strChosen);
    QFileInfo const info(resolved.m_strMappedPath);
    // The mapped path is checked, so a folder or a vanished file does nothing.
    if (!info.exists() || !info.isFile())
        return;
    // The folder is remembered before decoding, so even a file that fails to load updates it.
    if (CCmnSystemSettings* pSystemForUpdate = CCmnSystemSettings::GlobalForUpdate())
        pSystemForUpdate->m_hashStrings.insert(s_strLastPicFolderKey, info.absolutePath());

    QByteArray baData;
    QImage image;
    QString strTooLarge;
    QFile file(resolved.m_strMappedPath);
    if (file.open(QIODevice::ReadOnly)) {
        // The file is read once and decoded from memory, so any stored bytes are exactly those
        // that were checked.
        baData = file.readAll();
        QBuffer buffer(&baData);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        image = CmnReadImageCapped(reader, &strTooLarge);
    }
    // An unopenable file and undecodable data both end in a warning, with strTooLarge added when
    // the reader gave a reason.
    if (image.isNull()) {
        CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, m_pParentWidget, m_strDialogTitle,
                                      resolved.Description(QStringLiteral("Failed to load"), strTooLarge));
        return;
    }
    // Access is requested for the chosen path only once it has decoded.
    if (CmnIsSandboxed())
        CmnSandboxAccessFolder(strChosen);

    CCmnSlotBlocker blocker(this);
    if (s_bStorePicData) {
        m_pic.m_strPath.clear();
        m_pic.m_baData = baData;
    } else {
        // The chosen path, not the mapped one, is stored.
        m_pic.m_strPath = strChosen;
        m_pic.m_baData.clear();
    }
    // Reload makes the next Load decode the new source with the current adjustments, which are
    // kept.
    m_pic.Reload();
    UpdatePixmapWidget();
    UpdateCtrls();
}

void CCmnPicCtrl::Slot_clicked_Remove()
{
    if (AreSlotsBlocked())
        return;
    CCmnSlotBlocker blocker(this);
    // Clear also resets every adjustment, so UpdateCtrls puts the controls back to neutral and
    // disables them.
    m_pic.Clear();
    UpdatePixmapWidget();
    UpdateCtrls();
}

template <typename T>
void CCmnPicCtrl::ChangeField(T* pField, T value)
{
    // Reload only on a real change, so a repeated value keeps the prepared pixmap; the widget
    // refresh happens either way.
    if (*pField != value) {
        *pField = value;
        m_pic.Reload();
    }
    UpdatePixmapWidget();
}

void CCmnPicCtrl::Slot_valueChanged_Brightness(int nValue)
{
    // The bound repeats the slider's range.
    if (!AreSlotsBlocked())
        ChangeField(&m_pic.m_nBrightness, qBound(-100, nValue, 100));
}

void CCmnPicCtrl::Slot_valueChanged_Contrast(int nValue)
{
    if (!AreSlotsBlocked())
        ChangeField(&m_pic.m_nContrast, qBound(0, nValue, 500));
}

void CCmnPicCtrl::Slot_valueChanged_Gamma(int nValue)
{
    // The lower gamma bound of 10 keeps AddGamma away from zero and negative gamma; 10 gives power
    // 10.
    if (!AreSlotsBlocked())
        ChangeField(&m_pic.m_nGamma, qBound(10, nValue, 500));
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipVert(int)
{
    if (!AreSlotsBlocked())
        ChangeField(&m_pic.m_bFlipVertically, m_pFlipVertCheckBox->isChecked());
}

void CCmnPicCtrl::Slot_stateChanged_CheckBox_FlipHorz(int)
{
    if (!AreSlotsBlocked())
        ChangeField(&m_pic.m_bFlipHorizontally, m_pFlipHorzCheckBox->isChecked());
}

void CCmnPicCtrl::Slot_currentIndexChanged_Rotate(int nIndex)
{
    // Index -1, as from an emptied combo box, becomes no rotation.
    if (!AreSlotsBlocked())
        ChangeField(&m_pic.m_nRotation, qBound(0, nIndex, 3));
}

// Builds an HTML information message about cropped photos from the two descriptions, ending in a
// link to the help page or a pointer to the Help menu.
void CmnShowPhotoCroppingInfo(QWidget* pParent, QPoint const& ptPosition, QString const& strHelpPage,
                              QString const& strWhatWasSet, QString const& strWhatToMatch)
{
    QString const strPhoto = QStringLiteral("photo");
    QString strText = QStringLiteral("<p>You have set %1.</p>").arg(strWhatWasSet);
    strText += QStringLiteral("<p>You may find that when the %1 is displayed parts of it are cropped - i.e. the "
                              "left+right sides or top+bottom have been 'chopped off'.</p>")
                   .arg(strPhoto);
    strText += QStringLiteral("<p>This happens when the aspect ratio of the %1 does not match that of %2.</p>")
                   .arg(strPhoto, strWhatToMatch);
    QString const strUrl = CmnHelpPageUrl(pParent, strHelpPage);
    // The URL is HTML-escaped for the href; without a URL the Help menu text is used.
    if (!strUrl.isEmpty())
        strText += QStringLiteral("<p>For details of how to fix this please <a href='%1'>click here</a>.</p>")
                       .arg(strUrl.toHtmlEscaped());
    else
        strText += QStringLiteral("<p>Please refer to the program help for further information (use <b>Help "
                                  "Topics</b> from the <b>Help</b> menu).</p>");
    CCmnMessageBoxExOptions options;
    // Message id and position go to the box in the options; the box has no title.
    options.m_nMessageId = 101;
    options.m_ptPosition = ptPosition;
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Information, pParent, QString(), strText, &options);
}
