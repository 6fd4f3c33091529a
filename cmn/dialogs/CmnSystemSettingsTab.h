#pragma once

#include "cmn/dialogs/CmnTab.h"

class CCmnComboBox;
class CCmnLabel;
class CCmnPushButton;
class CCmnSystemSettings;
class QGridLayout;

// The preferences page of the framework's system settings: date input
// format, measurement units, and forgetting every remembered answer of the
// message boxes. Edits a working copy it does not own.
class CCmnSystemSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    CCmnSystemSettingsTab(CCmnSystemSettings* pSettings, QWidget* pParent);

    void CreateTabLayout() override;
    // Adds three rows from nRow on and advances it past them.
    void BuildControls(QGridLayout* pGrid, int& nRow);
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CCmnSystemSettings* m_pSettings;
    CCmnLabel* m_pDateFormatLabel = nullptr;
    CCmnComboBox* m_pDateFormatComboBox = nullptr;
    CCmnPushButton* m_pResetMessagePromptsButton = nullptr;
    CCmnLabel* m_pMeasurementUnitLabel = nullptr;
    CCmnComboBox* m_pMeasurementUnitComboBox = nullptr;

public slots:
    void Slot_clicked_ResetMessagePrompts(bool bChecked);
};
