/*
 * Builds the General style panel as a three-column grid and moves its values to and from a
 * CMiscStyles record. The first nine rows each hold a label and one control. The last seven rows
 * each put a width or count on the left and an unrelated check box on the right. All controls are
 * created in the constructor and kept in members for DoDataExchange. Widths are double spin boxes
 * whose text, not their numeric value, is exchanged with string fields, so the text format
 * matters. DoDataExchange stops at the first failing exchange.
 */
#include "app/prefs/MiscStylesPanel.h"

#include "app/prefs/PrefsHelpers.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/dates/CmnDateControls.h"
#include "cmn/widgets/CmnBoxLayout.h"
#include "cmn/widgets/CmnCheckBox.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnDoubleSpinBox.h"
#include "cmn/widgets/CmnLineEdit.h"
#include "cmn/widgets/CmnSpinBox.h"
#include "cmn/widgets/CmnSpinBoxes.h"
#include "ged/format/CaseConversion.h"
#include "ged/settings/MiscStyles.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLocale>

CMiscStylesPanel::CMiscStylesPanel(QString const& strHelpPage, CMiscStyles* pStyles, QVBoxLayout* pLayout,
                                   QObject* pParent)
    : CCmnPanel(pLayout, pParent), m_pStyles(pStyles)
{
    m_strHelpPage = strHelpPage;

    auto* pGrid = new QGridLayout;
    // Shared by both row helpers, so the pair rows follow the single rows without a gap.
    int nRow = 0;
    // Rows 0 to 8: a label and a control over the two other columns.
    auto addRow = [&](QString const& strLabel, QWidget* pControl, QString const& strKey) {
        PrefsAddLabelledRow(this, pGrid, nRow++, strLabel, pControl, strKey, nullptr, 2);
    };
    // Rows 9 to 15: a width (or count) on the left, a check box on the right.
    auto addPairRow = [&](QString const& strLabel, QWidget* pControl, QString const& strKey, CCmnCheckBox* pCheckBox,
                          QString const& strCheckKey) {
        // The control is wrapped in a horizontal box with a trailing stretch so that it keeps its
        // own width and leaves column 2 to the check box.
        PrefsAddLabelledRow(
            this, pGrid, nRow, strLabel, pControl, strKey,
            CmnCreateBoxLayout(ECmnBoxLayoutFlag_Horizontal | ECmnBoxLayoutFlag_TrailingStretch, pControl));
        SetWhatsThis(pCheckBox, strCheckKey);
        // The check box goes into column 2 of the same row before nRow advances, which is why this
        // helper increments nRow itself after both widgets are added.
        pGrid->addWidget(pCheckBox, nRow, 2);
        ++nRow;
    };
    // The widths are stored as the boxes' texts and go into the style sheet
    // as they stand, so they are written with a decimal point whatever the
    // user's locale.
    auto widthBox = [](int nDecimals, double dMin, double dMax, double dStep) {
        CCmnDoubleSpinBox* pBox = CmnCreateEmSpinBox(nDecimals, dMin, dMax, dStep);
        // For example, a width of 2.5 stays 2.5 rather than becoming 2,5 under a locale that uses
        // a decimal comma.
        pBox->setLocale(QLocale::c());
        return pBox;
    };
    // Every em width box has one decimal place, a range from 0.1 to 100 and a step of 0.1.
    auto emBox = [&] { return widthBox(1, 0.1, 100, 0.1); };

    m_pDateFormatComboBox =
        CmnCreateDateFormatComboBox(CCmnDate::OutputFormats(), true, false, CCmnDate::Today(), nullptr);
    addRow(QStringLiteral("Date format:"), m_pDateFormatComboBox, QStringLiteral("DateFormat"));
    m_pBaseFontEdit = new CCmnLineEdit;
    addRow(QStringLiteral("Base font:"), m_pBaseFontEdit, QStringLiteral("BaseFont"));
    m_pForenameSingularEdit = new CCmnLineEdit;
    addRow(QStringLiteral("Forename term (Title Case), singular:"), m_pForenameSingularEdit,
           QStringLiteral("ForenameSingular"));
    m_pForenamePluralEdit = new CCmnLineEdit;
    addRow(QStringLiteral("Forename term (Title Case), plural:"), m_pForenamePluralEdit,
           QStringLiteral("ForenamePlural"));
    // Each case-conversion combo box is exchanged by item index into an int field, so item order
    // decides the stored value.
    m_pForenameCaseComboBox = GedNewCaseConversionComboBox(nullptr);
    addRow(QStringLiteral("Forename formatting:"), m_pForenameCaseComboBox, QStringLiteral("ForenameCaseConversion"));
    m_pSurnameSingularEdit = new CCmnLineEdit;
    addRow(QStringLiteral("Surname term (Title Case), singular:"), m_pSurnameSingularEdit,
           QStringLiteral("SurnameSingular"));
    m_pSurnamePluralEdit = new CCmnLineEdit;
    addRow(QStringLiteral("Surname term (Title Case), plural:"), m_pSurnamePluralEdit,
           QStringLiteral("SurnamePlural"));
    m_pSurnameCaseComboBox = GedNewCaseConversionComboBox(nullptr);
    addRow(QStringLiteral("Surname formatting:"), m_pSurnameCaseComboBox, QStringLiteral("SurnameCaseConversion"));
    m_pPlaceNameCaseComboBox = GedNewCaseConversionComboBox(nullptr);
    addRow(QStringLiteral("Place name formatting:"), m_pPlaceNameCaseComboBox,
           QStringLiteral("PlacenameCaseConversion"));

    // Each pair row couples a width or count with a check box of a different setting; for example,
    // the multimedia width shares a row with alternating backgrounds.
    m_pMultimediaDetailsWidthBox = emBox();
    m_pAlternatingBackgroundsCheckBox = new CCmnCheckBox(QStringLiteral("Alternating table background colors"));
    addPairRow(QStringLiteral("Multimedia item details thumbnail width:"), m_pMultimediaDetailsWidthBox,
               QStringLiteral("MultimediaItemDetailsThumbnailWidth"), m_pAlternatingBackgroundsCheckBox,
               QStringLiteral("EnableAlternatingTableBackgrounds"));
    // The gallery column count is a whole number from 1 to 8.
    m_pGalleryColumnsSpinBox = CmnCreateSpinBox(1, 8);
    m_pOverviewTableCheckBox = new CCmnCheckBox(QStringLiteral("Overview tab includes key details table"));
    addPairRow(QStringLiteral("No. columns in photo gallery:"), m_pGalleryColumnsSpinBox,
               QStringLiteral("GalleryColumns"), m_pOverviewTableCheckBox,
               QStringLiteral("OverviewTabIncludesKeyDetailsTable"));
    m_pGalleryPhotoWidthBox = emBox();
    m_pGalleryCaptionsCheckBox = new CCmnCheckBox(QStringLiteral("Gallery captions to the right"));
    addPairRow(QStringLiteral("Gallery photo width:"), m_pGalleryPhotoWidthBox,
               QStringLiteral("GalleryThumbnailWidth"), m_pGalleryCaptionsCheckBox,
               QStringLiteral("GalleryCaptionsToTheRight"));
    m_pSmallThumbnailWidthBox = emBox();
    m_pOverviewNarrativeCheckBox = new CCmnCheckBox(QStringLiteral("Overview tab includes narrative"));
    addPairRow(QStringLiteral("Small thumbnail photo width:"), m_pSmallThumbnailWidthBox,
               QStringLiteral("GalleryLinkedMultimediaItemsThumbnailWidth"), m_pOverviewNarrativeCheckBox,
               QStringLiteral("OverviewTabIncludesNarrative"));
    m_pOverviewPhotoWidthBox = emBox();
    m_pOverviewPhotoCheckBox = new CCmnCheckBox(QStringLiteral("Overview tab includes photo"));
    addPairRow(QStringLiteral("Overview tab photo width:"), m_pOverviewPhotoWidthBox,
               QStringLiteral("OverviewTabPhotoWidth"), m_pOverviewPhotoCheckBox,
               QStringLiteral("OverviewTabIncludesPhoto"));
    m_pOverviewChildPhotoWidthBox = emBox();
    m_pOverviewChildNarrativeCheckBox = new CCmnCheckBox(QStringLiteral("Overview tab includes child narrative"));
    addPairRow(QStringLiteral("Overview tab child photo width:"), m_pOverviewChildPhotoWidthBox,
               QStringLiteral("OverviewTabChildPhotoWidth"), m_pOverviewChildNarrativeCheckBox,
               QStringLiteral("OverviewTabIncludesChildNarrative"));
    // Unlike the em boxes, this box takes whole numbers from 0 to 200 in steps of 1, and per its
    // label 0 means full width.
    m_pCentredPageWidthBox = widthBox(0, 0, 200, 1);
    m_pOverviewChildPhotoCheckBox = new CCmnCheckBox(QStringLiteral("Overview tab child narrative includes photo"));
    addPairRow(QStringLiteral("Centered page width (0 for full width):"), m_pCentredPageWidthBox,
               QStringLiteral("CentredPageWidth"), m_pOverviewChildPhotoCheckBox,
               QStringLiteral("OverviewTabIncludesChildPhoto"));

    m_pLayout->addLayout(pGrid);
    m_pLayout->addStretch(1);
    m_pInitialFocusWidget = m_pDateFormatComboBox;
}

bool CMiscStylesPanel::DoDataExchange(CCmnDataExchange* pDX)
{
    const ECmnDataExchangeFlags trim = ECmnDataExchangeFlag::Trim;
    CMiscStyles& s = *m_pStyles;
    // When the combo box gives no usable value, the fallback is the date format of a
    // default-constructed CMiscStyles.
    if (!PrefsExchangeComboBoxDataOrDefault(pDX, s.m_strDateFormat, m_pDateFormatComboBox,
                                            CMiscStyles().m_strDateFormat)
        || !PrefsExchangeCssText(pDX, s.m_strBaseFont, m_pBaseFontEdit, QStringLiteral("Base font"))
        || !pDX->ExchangeLineEditText(s.m_strForenameSingular, m_pForenameSingularEdit, trim, QString())
        || !pDX->ExchangeLineEditText(s.m_strForenamePlural, m_pForenamePluralEdit, trim, QString())
        || !pDX->ExchangeLineEditText(s.m_strSurnameSingular, m_pSurnameSingularEdit, trim, QString())
        || !pDX->ExchangeLineEditText(s.m_strSurnamePlural, m_pSurnamePluralEdit, trim, QString())
        || !pDX->ExchangeComboBoxIndex(s.m_nForenameCaseConversion, m_pForenameCaseComboBox, ECmnDataExchangeFlags(),
                                       QString())
        || !pDX->ExchangeComboBoxIndex(s.m_nSurnameCaseConversion, m_pSurnameCaseComboBox, ECmnDataExchangeFlags(),
                                       QString())
        || !pDX->ExchangeComboBoxIndex(s.m_nPlaceNameCaseConversion, m_pPlaceNameCaseComboBox,
                                       ECmnDataExchangeFlags(), QString())
        || !pDX->ExchangeSpinBox(s.m_nGalleryColumns, m_pGalleryColumnsSpinBox, QString())
        || !pDX->ExchangeCheck(s.m_bEnableAlternatingTableBackgrounds, m_pAlternatingBackgroundsCheckBox, QString())
        || !pDX->ExchangeDoubleSpinBoxText(s.m_strMultimediaItemDetailsThumbnailWidth, m_pMultimediaDetailsWidthBox,
                                           QString())
        || !pDX->ExchangeDoubleSpinBoxText(s.m_strGalleryThumbnailWidth, m_pGalleryPhotoWidthBox, QString())
        || !pDX->ExchangeDoubleSpinBoxText(s.m_strGalleryLinkedMultimediaItemsThumbnailWidth,
                                           m_pSmallThumbnailWidthBox, QString())
        || !pDX->ExchangeCheck(s.m_bGalleryCaptionsToTheRight, m_pGalleryCaptionsCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bDetailsTabIncludesTable, m_pOverviewTableCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bDetailsTabIncludesNarrative, m_pOverviewNarrativeCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bDetailsTabIncludesPhoto, m_pOverviewPhotoCheckBox, QString())
        || !pDX->ExchangeDoubleSpinBoxText(s.m_strDetailsTabPhotoWidth, m_pOverviewPhotoWidthBox, QString())
        || !pDX->ExchangeCheck(s.m_bDetailsTabIncludesChildNarrative, m_pOverviewChildNarrativeCheckBox, QString())
        || !pDX->ExchangeCheck(s.m_bDetailsTabIncludesChildPhoto, m_pOverviewChildPhotoCheckBox, QString())
        || !pDX->ExchangeDoubleSpinBoxText(s.m_strDetailsTabChildPhotoWidth, m_pOverviewChildPhotoWidthBox,
                                           QString())
        || !pDX->ExchangeDoubleSpinBoxText(s.m_strCentredPageWidth, m_pCentredPageWidthBox, QString()))
        return false;
    return EndDataExchange(pDX);
}
