/*
 * The tab does not own its settings: m_pSettings points to a CMiscSettings record that
 * DoDataExchange reads and writes. Every widget pointer starts as nullptr and is set only in
 * CreateTabLayout, so DoDataExchange depends on that call having run first. Each labelled row
 * keeps its label next to its control. The three check boxes have no labels.
 */
#pragma once

// The "Miscellaneous" tab of the preferences: life spans after names,
// substitute events for missing dates, thumbnail sizes, LDS features,
// place-name index entries and personal-name detail.

#include "cmn/dialogs/CmnTab.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnLabel;
class CCmnLineEdit;
class CCmnSpinBox;
class CMiscSettings;

class CMiscSettingsTab : public CCmnTab
{
    Q_OBJECT
public:
    CMiscSettingsTab(CMiscSettings* pSettings, QWidget* pParent);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CMiscSettings* m_pSettings;
    CCmnLabel* m_pIndexTargetLifeSpanLabel = nullptr;
    CCmnComboBox* m_pIndexTargetLifeSpanComboBox = nullptr;
    CCmnLabel* m_pRecordNameLifeSpanLabel = nullptr;
    CCmnComboBox* m_pRecordNameLifeSpanComboBox = nullptr;
    CCmnLabel* m_pLifeStartAlternateEventsLabel = nullptr;
    CCmnLineEdit* m_pLifeStartAlternateEventsEdit = nullptr;
    CCmnLabel* m_pLifeEndAlternateEventsLabel = nullptr;
    CCmnLineEdit* m_pLifeEndAlternateEventsEdit = nullptr;
    CCmnLabel* m_pFamilyStartAlternateEventsLabel = nullptr;
    CCmnLineEdit* m_pFamilyStartAlternateEventsEdit = nullptr;
    CCmnLabel* m_pSmallThumbnailLabel = nullptr;
    CCmnSpinBox* m_pSmallThumbnailSpinBox = nullptr;
    CCmnLabel* m_pLargeThumbnailLabel = nullptr;
    CCmnSpinBox* m_pLargeThumbnailSpinBox = nullptr;
    CCmnCheckBox* m_pEnableLdsSpecificsCheckBox = nullptr;
    CCmnCheckBox* m_pHierarchicalPlaceNamesCheckBox = nullptr;
    CCmnCheckBox* m_pFullPersonalNameStructuresCheckBox = nullptr;
};
