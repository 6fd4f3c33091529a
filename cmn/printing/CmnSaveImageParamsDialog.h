#pragma once

#include "cmn/dialogs/CmnDialogEx.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnSlider;

enum ECmnSaveImageParamsFlag
{
    CmnSaveImageParamsFlag_Quality = 1,
    CmnSaveImageParamsFlag_FixedUnit = 2,
    CmnSaveImageParamsFlag_FixedAspectLock = 4,
    CmnSaveImageParamsFlag_PDFTitle = 16,
    CmnSaveImageParamsFlag_PostScriptTitle = 32,
};

// Length units of the dialog, numbered as the toolkit's printer numbers them.
enum ECmnImageLengthUnit
{
    CmnImageLengthUnit_Millimeters = 0,
    CmnImageLengthUnit_Points = 1,
    CmnImageLengthUnit_Inches = 2,
    CmnImageLengthUnit_Pixels = 6,
};

// Asks for the size of an exported picture in a chosen unit, its
// resolution and, for compressed pictures, its quality. The caller sets the
// fields, runs it and reads them back; width and height come back in the unit.
class CCmnSaveImageParamsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnSaveImageParamsDialog(int nFlags, QWidget* pParent);
    ~CCmnSaveImageParamsDialog() override;

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    // Completes a size given only in part, then runs the dialog; 1 accepted.
    virtual int DoModal();

    // A length in another unit; pixels take the resolution (below 1 counts as 1).
    static double ConvertLength(int nToUnit, int nFromUnit, int nResolution, double dValue);

    int m_nFlags;
    bool m_bLockAspectRatio = true;
    double m_dAspectRatio = 1.0; // width divided by height
    double m_dWidth = -1;        // below 0.001: not set
    double m_dHeight = -1;
    int m_nUnit = CmnImageLengthUnit_Pixels;
    int m_nResolution = 300;     // dots per inch
    int m_nQuality = 75;
    CCmnLineEdit* m_pLineEdit_Width = nullptr;
    CCmnLineEdit* m_pLineEdit_Height = nullptr;
    CCmnLineEdit* m_pLineEdit_Resolution = nullptr;
    CCmnComboBox* m_pComboBox_WidthUnits = nullptr;
    CCmnComboBox* m_pComboBox_HeightUnits = nullptr;
    CCmnCheckBox* m_pCheckBox_LockAspectRatio = nullptr;
    CCmnLabel* m_pLabel_PixelSize = nullptr;
    CCmnSlider* m_pSlider_Quality = nullptr;
    CCmnLabel* m_pLabel_Quality = nullptr;
    int m_nShownUnit = CmnImageLengthUnit_Pixels; // the unit the edits are written in

public slots:
    void Slot_stateChanged_CheckBox_LockAspectRatio(int nState);
    void Slot_currentIndexChanged_WidthUnits(int nIndex);
    void Slot_currentIndexChanged_HeightUnits(int nIndex);
    void Slot_textChanged_Width(QString const& strText);
    void Slot_textChanged_Height(QString const& strText);
    void Slot_textChanged_Resolution(QString const& strText);
    void Slot_valueChanged_Slider(int nValue);

private:
    void ApplyUnits(bool bForce);
    void UpdateHeightFromWidth();
    void UpdateWidthFromHeight();
    void UpdatePixelSizeLabel();
    void UpdateQualityLabel();
    double AspectRatio() const;
};
