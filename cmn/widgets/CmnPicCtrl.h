#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include "cmn/widgets/CmnCtrl.h"
#include "cmn/widgets/CmnPic.h"

class QWidget;
class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CCmnPixmapWidget;
class CCmnPushButton;
class CCmnSlider;

// Chooses a photo for a picture and adjusts it: buttons to add and remove it,
// sliders for brightness, contrast and gamma, flips, a rotation, and the
// result shown in a pixmap widget. The widgets belong to the parent widget.
class CCmnPicCtrl : public CCmnCtrl
{
    Q_OBJECT
public:
    CCmnPicCtrl(QWidget* pParent, QSize const& sizeInChars);

    // Keys: the prefix followed by "Select", "Remove", "Brightness", "Contrast",
    // "Gamma", "FlipVert", "FlipHorz" and "Rotate".
    void SetWhatsThisCtrl(CCmnTabOrDialogOrPanelOrPageMixin* pHost, QString const& strKey) const override;

    // Saving copies the picture out (when pPic is given), loading takes it in;
    // always true.
    bool Exchange(bool bSave, CCmnPic* pPic);
    void GetPic(CCmnPic* pPic);
    void SetPic(CCmnPic const& pic);

    void UpdatePrompt();
    void UpdatePixmapWidget();
    void UpdateCtrls();

    QWidget* m_pParentWidget;
    CCmnPixmapWidget* m_pPixmapWidget = nullptr;
    CCmnPushButton* m_pSelectButton = nullptr;
    CCmnPushButton* m_pRemoveButton = nullptr;
    CCmnLabel* m_pBrightnessLabel = nullptr;
    CCmnSlider* m_pBrightnessSlider = nullptr;
    CCmnLabel* m_pContrastLabel = nullptr;
    CCmnSlider* m_pContrastSlider = nullptr;
    CCmnLabel* m_pGammaLabel = nullptr;
    CCmnSlider* m_pGammaSlider = nullptr;
    CCmnCheckBox* m_pFlipVertCheckBox = nullptr;
    CCmnCheckBox* m_pFlipHorzCheckBox = nullptr;
    CCmnComboBox* m_pRotateComboBox = nullptr;
    CCmnPic m_pic;
    QString m_strSelectText;
    QString m_strRemoveText;
    QString m_strPromptText;    // "%1" stands for the Select button's text
    QString m_strDialogTitle;

    static QString s_strDefaultSelectText;
    static QString s_strDefaultRemoveText;
    static QString s_strDefaultPromptText;
    static QString s_strDefaultDialogTitle;
    // A chosen photo is held as the file's bytes instead of its path.
    static bool s_bStorePicData;

public slots:
    void Slot_clicked_Select();
    void Slot_clicked_Remove();
    void Slot_valueChanged_Brightness(int nValue);
    void Slot_valueChanged_Contrast(int nValue);
    void Slot_valueChanged_Gamma(int nValue);
    void Slot_stateChanged_CheckBox_FlipVert(int nState);
    void Slot_stateChanged_CheckBox_FlipHorz(int nState);
    void Slot_currentIndexChanged_Rotate(int nIndex);

private:
    template <typename T>
    void ChangeField(T* pField, T value);
};

// Explains, in a box the user can silence, why a photo may look cropped when
// its shape differs from what it must fill.
void CmnShowPhotoCroppingInfo(QWidget* pParent, QPoint const& ptPosition, QString const& strHelpPage,
                              QString const& strWhatWasSet, QString const& strWhatToMatch);
