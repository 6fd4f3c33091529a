/*
 * Declares the General style panel, which edits a CMiscStyles record through m_pStyles but does
 * not create it. The constructor fills every widget pointer, and DoDataExchange uses them. Each
 * pair-row check box is declared next to the control it shares a row with, not next to related
 * settings.
 */
#pragma once

// The "General" entry of the preferences' Style tab: date pattern, base
// font, name terms and case conversions, photo widths, gallery columns and
// what the Overview tab of a record page contains.

#include "cmn/dialogs/CmnPanel.h"

class CCmnCheckBox;
class CCmnComboBox;
class CCmnDoubleSpinBox;
class CCmnLineEdit;
class CCmnSpinBox;
class CMiscStyles;

class CMiscStylesPanel : public CCmnPanel
{
    Q_OBJECT
public:
    CMiscStylesPanel(QString const& strHelpPage, CMiscStyles* pStyles, QVBoxLayout* pLayout, QObject* pParent);

    bool DoDataExchange(CCmnDataExchange* pDX) override;

    CMiscStyles* m_pStyles;
    CCmnComboBox* m_pDateFormatComboBox = nullptr;
    CCmnLineEdit* m_pBaseFontEdit = nullptr;
    CCmnLineEdit* m_pForenameSingularEdit = nullptr;
    CCmnLineEdit* m_pForenamePluralEdit = nullptr;
    CCmnComboBox* m_pForenameCaseComboBox = nullptr;
    CCmnLineEdit* m_pSurnameSingularEdit = nullptr;
    CCmnLineEdit* m_pSurnamePluralEdit = nullptr;
    CCmnComboBox* m_pSurnameCaseComboBox = nullptr;
    CCmnComboBox* m_pPlaceNameCaseComboBox = nullptr;
    CCmnDoubleSpinBox* m_pMultimediaDetailsWidthBox = nullptr;
    CCmnCheckBox* m_pAlternatingBackgroundsCheckBox = nullptr;
    // The gallery column count is the only plain integer spin box.
    CCmnSpinBox* m_pGalleryColumnsSpinBox = nullptr;
    CCmnCheckBox* m_pOverviewTableCheckBox = nullptr;
    CCmnDoubleSpinBox* m_pGalleryPhotoWidthBox = nullptr;
    CCmnCheckBox* m_pGalleryCaptionsCheckBox = nullptr;
    CCmnDoubleSpinBox* m_pSmallThumbnailWidthBox = nullptr;
    CCmnCheckBox* m_pOverviewNarrativeCheckBox = nullptr;
    CCmnDoubleSpinBox* m_pOverviewPhotoWidthBox = nullptr;
    CCmnCheckBox* m_pOverviewPhotoCheckBox = nullptr;
    CCmnDoubleSpinBox* m_pOverviewChildPhotoWidthBox = nullptr;
    CCmnCheckBox* m_pOverviewChildNarrativeCheckBox = nullptr;
    // The centered page width box has no decimal places, while the other width boxes have one.
    CCmnDoubleSpinBox* m_pCentredPageWidthBox = nullptr;
    CCmnCheckBox* m_pOverviewChildPhotoCheckBox = nullptr;
};
