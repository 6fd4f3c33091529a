/*
 * Declares the highlight dialog and the flag bits its constructor takes. Each bit except
 * DecorationFirst removes one group of controls, and the pointers of a removed group stay null.
 */
#pragma once

#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/widgets/CmnHighlight.h"

class QLabel;
class CCmnCheckBox;
class CCmnColorButton;
class CCmnComboBox;
class CCmnHighlightSampleWidget;
class CCmnPixmapButton;

// Bits to OR into nFlags; DecorationFirst only changes the side of the text on which the sample
// draws the decoration.
enum ECmnHighlightDialogFlag {
    CmnHighlightDialog_DecorationFirst = 0x01,
    CmnHighlightDialog_NoDecoration = 0x02,
    CmnHighlightDialog_NoHatch = 0x04,
    CmnHighlightDialog_NoTextColor = 0x08,
    CmnHighlightDialog_NoTextStyle = 0x10,
    CmnHighlightDialog_NoSample = 0x20
};

// Edits every property of a highlight, with a live sample.
class CCmnHighlightDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnHighlightDialog(int nFlags, QString const& strSampleText, QWidget* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    void UpdateSample();

    // The value DoDataExchange loads into and saves from the controls; UpdateSample leaves it
    // unchanged.
    CCmnHighlight m_highlight;
    int m_nFlags;
    QString m_strSampleText;
    // Null when a flag left the matching group out; the three style boxes are either all null or
    // all set.
    CCmnCheckBox* m_pCheckBoxBold = nullptr;
    CCmnCheckBox* m_pCheckBoxItalic = nullptr;
    CCmnCheckBox* m_pCheckBoxUnderline = nullptr;
    CCmnColorButton* m_pColorButtonText = nullptr;
    CCmnComboBox* m_pComboBoxHatchStyle = nullptr;
    // Caption of the hatch color row, disabled together with the button when no pattern is chosen.
    QLabel* m_pLabelHatchColor = nullptr;
    CCmnColorButton* m_pColorButtonHatch = nullptr;
    CCmnPixmapButton* m_pPixmapButtonDecoration = nullptr;
    CCmnHighlightSampleWidget* m_pSample = nullptr;

public slots:
    void Slot_stateChanged_CheckBox_Bold(int nState);
    void Slot_stateChanged_CheckBox_Italic(int nState);
    void Slot_stateChanged_CheckBox_Underline(int nState);
    void Slot_valueChanged_ColorButton_TextColor(QColor const& color);
    void Slot_currentIndexChanged_ComboBox_HatchStyle(int nIndex);
    void Slot_valueChanged_ColorButton_HatchColor(QColor const& color);
    void Slot_valueChanged_PixmapButton_Decoration(QString const& strPath);

private:
    void EnableHatchColor();
};
