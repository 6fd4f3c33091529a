#pragma once

// The base of the three chart settings panels and the form rows they are
// built from. A row keeps pointers into one part of the record being edited
// and to the widgets it lays into one line of the panel's grid; the widgets
// belong to the grid's widget, the record to the stack element.

#include "cmn/dialogs/CmnPanel.h"

#include <QSizeF>
#include <QString>

class CCmnCheckBox;
class CCmnColorButton;
class CCmnColorCollection;
class CCmnComboBox;
class CCmnDoubleSpinBox;
class CCmnLabel;
class CCmnLineEdit;
class CChartBoxBorder;
class CChartBoxColors;
class CChartBoxDetails;
class CChartBoxGeometry;
class CChartSettingsHead;
class QGridLayout;

class CChartSettingsPanel : public CCmnPanel
{
    Q_OBJECT
public:
    using CCmnPanel::CCmnPanel;
};

// A width and a height in em. Compact: the label text leads the width label
// and everything shares one grid cell.
struct CChartSizeRow
{
    void Init(QString const& strLabel, QSizeF* pSize, bool fCompact);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    QSizeF* m_pSize = nullptr;
    bool m_fCompact = false;
    CCmnLabel* m_pLabel = nullptr;
    CCmnLabel* m_pWidthLabel = nullptr;
    CCmnDoubleSpinBox* m_pWidthBox = nullptr;
    CCmnLabel* m_pHeightLabel = nullptr;
    CCmnDoubleSpinBox* m_pHeightBox = nullptr;
};

// Border and colours of one kind of box.
struct CChartBoxStyleRow
{
    void Init(QString const& strLabel, CChartBoxColors* pColors, CChartBoxBorder* pBorder);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    CCmnLabel* m_pLabel = nullptr;
    CChartBoxBorder* m_pBorder = nullptr;
    CCmnLabel* m_pStyleLabel = nullptr;
    CCmnComboBox* m_pStyleComboBox = nullptr;
    CCmnLabel* m_pBorderColorLabel = nullptr;
    CCmnColorButton* m_pBorderColorButton = nullptr;
    CChartBoxColors* m_pColors = nullptr;
    CCmnLabel* m_pTextColorLabel = nullptr;
    CCmnColorButton* m_pTextColorButton = nullptr;
    CCmnLabel* m_pBackgroundLabel = nullptr;
    CCmnColorButton* m_pBackgroundButton = nullptr;
};

// Interior size, padding and border thickness of one kind of box.
struct CChartBoxGeometryRow
{
    void Init(QString const& strLabel, CChartBoxGeometry* pGeometry);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    CChartBoxGeometry* m_pGeometry = nullptr;
    CCmnLabel* m_pLabel = nullptr;
    CCmnLabel* m_pWidthLabel = nullptr;
    CCmnDoubleSpinBox* m_pWidthBox = nullptr;
    CCmnLabel* m_pHeightLabel = nullptr;
    CCmnDoubleSpinBox* m_pHeightBox = nullptr;
    CCmnLabel* m_pPaddingLabel = nullptr;
    CCmnDoubleSpinBox* m_pPaddingBox = nullptr;
    CCmnLabel* m_pBorderThicknessLabel = nullptr;
    CCmnDoubleSpinBox* m_pBorderThicknessBox = nullptr;
};

// What a box shows besides the name.
struct CChartBoxDetailsRow
{
    void Init(QString const& strLabel, CChartBoxDetails* pDetails);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    CChartBoxDetails* m_pDetails = nullptr;
    CCmnLabel* m_pLabel = nullptr;
    CCmnComboBox* m_pLifeSpanComboBox = nullptr;
    CCmnCheckBox* m_pBirthPlaceCheckBox = nullptr;
    CCmnCheckBox* m_pThumbnailCheckBox = nullptr;
    CCmnDoubleSpinBox* m_pThumbnailWidthBox = nullptr;
};

// The rows below are not used by the chart panels; they take no help.

// One length in em.
struct CChartLengthRow
{
    void Init(QString const& strLabel, double* pLength, bool fCompact);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    double* m_pLength = nullptr;
    bool m_fCompact = false;
    CCmnLabel* m_pLabel = nullptr;
    CCmnDoubleSpinBox* m_pValueBox = nullptr;
};

// One colour name, chosen from the given collection.
struct CChartColorRow
{
    void Init(QString const& strLabel, QString* pColorName, CCmnColorCollection* pCollection, bool fCompact);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    CCmnColorCollection* m_pCollection = nullptr;
    bool m_fCompact = false;
    QString* m_pColorName = nullptr;
    CCmnLabel* m_pLabel = nullptr;
    CCmnColorButton* m_pColorButton = nullptr;
};

// Border style and colour of one kind of box.
struct CChartBoxBorderRow
{
    void Init(QString const& strLabel, CChartBoxBorder* pBorder);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    CChartBoxBorder* m_pBorder = nullptr;
    CCmnLabel* m_pLabel = nullptr;
    CCmnComboBox* m_pStyleComboBox = nullptr;
    CCmnColorButton* m_pColorButton = nullptr;
};

// Text and background colours of one kind of box.
struct CChartBoxColorsRow
{
    void Init(QString const& strLabel, CChartBoxColors* pColors);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QString const& strKey, QGridLayout* pGrid,
                        int nRow, int nColumn);
    bool DoDataExchange(CCmnDataExchange* pDX);

    QString m_strLabel;
    CChartBoxColors* m_pColors = nullptr;
    CCmnLabel* m_pLabel = nullptr;
    CCmnLabel* m_pTextLabel = nullptr;
    CCmnColorButton* m_pTextColorButton = nullptr;
    CCmnLabel* m_pBackgroundLabel = nullptr;
    CCmnColorButton* m_pBackgroundButton = nullptr;
};

// The controls of the members every chart record begins with: grid rows 0
// and 1 (font, extra CSS, connectors, margins) and the footnotes box, which
// each panel puts in its last row.
struct CChartSettingsHeadControls
{
    void Init(CChartSettingsHead* pHead);
    void CreateControls(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QGridLayout* pGrid);
    void CreateFootnotesControl(CCmnTabOrDialogOrPanelOrPageMixin* pHelpOwner, QGridLayout* pGrid, int nRow);
    // Font, extra CSS, connector thickness and colour, margins.
    bool DoDataExchange(CCmnDataExchange* pDX);
    bool ExchangeFootnotes(CCmnDataExchange* pDX);

    CChartSettingsHead* m_pHead = nullptr;
    CCmnLabel* m_pFontLabel = nullptr;
    CCmnLineEdit* m_pFontEdit = nullptr;
    CCmnLabel* m_pExtraCSSLabel = nullptr;
    CCmnLineEdit* m_pExtraCSSEdit = nullptr;
    CCmnLabel* m_pConnectorsLabel = nullptr;
    CCmnLabel* m_pConnectorThicknessLabel = nullptr;
    CCmnDoubleSpinBox* m_pConnectorThicknessBox = nullptr;
    CCmnLabel* m_pConnectorColorLabel = nullptr;
    CCmnColorButton* m_pConnectorColorButton = nullptr;
    CChartSizeRow m_marginsRow;
    CCmnCheckBox* m_pFootnotesCheckBox = nullptr;
};

// The nine border styles, each with its CSS keyword as item data.
CCmnComboBox* ChartNewBorderStyleComboBox();
// A length box: 0.1 to 100 em in steps of 0.1, one decimal.
CCmnDoubleSpinBox* ChartNewLengthBox();
