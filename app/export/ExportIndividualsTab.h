#pragma once

// The first tab of every export dialog: only the tagged individuals, and
// which individuals, by their birth date, are left out or privatised.

#include "app/export/ExportTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnGroupBox;
class CCmnLabel;
class CCmnLineEdit;
class CExportIndividualsOptions;
class CGed;

class CExportIndividualsTab : public CExportTab
{
    Q_OBJECT
public:
    // The tagged-only box is offered only when allowed and the document has
    // tagged records.
    CExportIndividualsTab(bool fTaggedOnlyAllowed, CExportIndividualsOptions* pOptions, CGed* pGed,
                          QWidget* pParent);

    void CreateTabLayout() override {}
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    bool m_fTaggedOnlyAllowed;
    CExportIndividualsOptions* m_pOptions;
    CGed* m_pGed;

    CCmnCheckBox* m_pTaggedOnlyCheckBox;
    CCmnGroupBox* m_pExcludeGroupBox;
    CCmnLabel* m_pExcludeDateLabel;
    CCmnLineEdit* m_pExcludeDateLineEdit;
    CCmnCheckBox* m_pExcludeWhenBirthDateUnknownCheckBox;
    CCmnCheckBox* m_pUseSmartBirthDateDetectionWhenExcludingCheckBox;
    CCmnCheckBox* m_pDoNotExcludeIfDeathKnownCheckBox;
    CCmnGroupBox* m_pPrivatizeGroupBox;
    CCmnLabel* m_pPrivatizeDateLabel;
    CCmnLineEdit* m_pPrivatizeDateLineEdit;
    CCmnCheckBox* m_pPrivatizeWhenBirthDateUnknownCheckBox;
    CCmnCheckBox* m_pUseSmartBirthDateDetectionWhenPrivatizingCheckBox;
    CCmnCheckBox* m_pDoNotPrivatizeIfDeathKnownCheckBox;
    CCmnCheckBox* m_pPrivatizeDescendantsCheckBox;
    CCmnCheckBox* m_pExcludeDescendantsCheckBox;
    CCmnCheckBox* m_pPrivatizeSpousesCheckBox;
    CCmnCheckBox* m_pExcludeSpousesCheckBox;
    CCmnLabel* m_pPrivatizeMethodLabel;
    CCmnComboBox* m_pPrivatizeMethodComboBox;

public slots:
    // Each unchecks the box that cannot go with the one clicked.
    void Slot_clicked_WhenPrivatizingPrivatizeDescendants(bool fChecked);
    void Slot_clicked_WhenPrivatizingAlsoExcludeDescendants(bool fChecked);
    void Slot_clicked_WhenPrivatizingAlsoPrivatizeSpouses(bool fChecked);
    void Slot_clicked_WhenPrivatizingAlsoExcludeSpouses(bool fChecked);
    void Slot_clicked_ExcludeWhenBirthDateUnknown(bool fChecked);
    void Slot_clicked_UseSmartBirthDateDetectionWhenExcluding(bool fChecked);
    void Slot_clicked_PrivatizeWhenBirthDateUnknown(bool fChecked);
    void Slot_clicked_UseSmartBirthDateDetectionWhenPrivatizing(bool fChecked);
};
