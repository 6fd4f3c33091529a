#pragma once

#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/printing/CmnPrintMargins.h"

class CCmnCheckBox;
class CCmnLabel;
class CCmnMetricWidget;

// Edits print margins. The margins leave an accepted dialog in the
// measurement unit of the system settings.
class CCmnPrintMarginsDialog : public CCmnDialogEx
{
    Q_OBJECT
public:
    CCmnPrintMarginsDialog(CCmnPrintMargins const& margins, QWidget* pParent);
    explicit CCmnPrintMarginsDialog(QWidget* pParent);
    ~CCmnPrintMarginsDialog() override;

    bool DoDataExchange(CCmnDataExchange* pDX) override;
    // The margin rows only while neither box is ticked; the printer's
    // margins only while the full page is not.
    void UpdateControls();

    CCmnPrintMargins m_margins;
    CCmnCheckBox* m_pCheckBox_UseDefault = nullptr;
    CCmnCheckBox* m_pCheckBox_UseFullPage = nullptr;
    CCmnLabel* m_pLabel_Left = nullptr;
    CCmnMetricWidget* m_pMetric_Left = nullptr;
    CCmnLabel* m_pLabel_Right = nullptr;
    CCmnMetricWidget* m_pMetric_Right = nullptr;
    CCmnLabel* m_pLabel_Top = nullptr;
    CCmnMetricWidget* m_pMetric_Top = nullptr;
    CCmnLabel* m_pLabel_Bottom = nullptr;
    CCmnMetricWidget* m_pMetric_Bottom = nullptr;

public slots:
    void Slot_stateChanged_CheckBox_UseDefault(int nState);
    void Slot_stateChanged_CheckBox_UseFullPage(int nState);

private:
    void CreateControls();
};
