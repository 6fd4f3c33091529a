#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;
class QFont;
class QWidget;
class CCmnComboBox;
class CCmnDataExchange;

// Positions; also the anchor codes of remembered window geometry.
enum ECmnAlignment {
    CmnAlignment_Centered = 0,
    CmnAlignment_Top = 1,
    CmnAlignment_Bottom = 2,
    CmnAlignment_Right = 3,
    CmnAlignment_Left = 4,
    CmnAlignment_TopRight = 5,
    CmnAlignment_TopLeft = 6,
    CmnAlignment_BottomRight = 7,
    CmnAlignment_BottomLeft = 8
};

enum ECmnTextCase {
    CmnTextCase_None = 0,
    CmnTextCase_Upper = 1,
    CmnTextCase_Lower = 2,
    CmnTextCase_Title = 3,
    CmnTextCase_Sentence = 4
};

enum ECmnMeasurementUnit {
    CmnMeasurementUnit_Inches = 0,
    CmnMeasurementUnit_Centimeters = 1,
    CmnMeasurementUnit_Millimeters = 2
};

enum ECmnDataType {
    CmnDataType_String = 0,
    CmnDataType_Boolean = 1,
    CmnDataType_Int8 = 2,
    CmnDataType_Int16 = 3,
    CmnDataType_Int = 4,
    CmnDataType_Int64 = 5,
    CmnDataType_Float = 6,
    CmnDataType_Double = 7,
    CmnDataType_Date = 8,
    CmnDataType_Age = 9
};

// Selects by position when the index is within the items; else does nothing.
void CmnSelectComboBoxIndex(QComboBox* pBox, int nIndex);

// Enum families: the name of a code, the current item's code, the exchange
// with a record member by item data, and a combo box listing the codes (all
// of them when no list is given), each text after the prefix.
QString CmnAlignmentName(int nCode);
int CmnGetAlignmentComboBox(QComboBox* pBox);
bool CmnExchangeAlignmentComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption);
CCmnComboBox* CmnCreateAlignmentComboBox(QList<int> const* pCodes, QString const& strPrefix, QWidget* pParent);

QString CmnTextCaseName(int nCode);
int CmnGetTextCaseComboBox(QComboBox* pBox);
bool CmnExchangeTextCaseComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption);
CCmnComboBox* CmnCreateTextCaseComboBox(QList<int> const* pCodes, QString const& strPrefix, QWidget* pParent);
QString CmnApplyTextCase(QString const& strText, int nTextCase);
QStringList CmnApplyTextCase(QStringList const& listText, int nTextCase);

// Form 1 gives the short names ("cm"), any other the long ones ("Centimeters").
QString CmnMeasurementUnitName(int nUnit, int nForm);
int CmnGetMeasurementUnitComboBox(QComboBox* pBox);
bool CmnExchangeMeasurementUnitComboBox(CCmnDataExchange* pDX, int* pnUnit, QComboBox* pBox,
                                        QString const& strCaption);
CCmnComboBox* CmnCreateMeasurementUnitComboBox(QList<int> const* pUnits, int nForm, QString const& strPrefix,
                                               QWidget* pParent);

// Fill patterns are the toolkit's brush styles 0 to 14, line styles its pen styles 0 to 5.
QString CmnFillPatternName(int nCode);
int CmnGetFillPatternComboBox(QComboBox* pBox);
bool CmnExchangeFillPatternComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption);
CCmnComboBox* CmnCreateFillPatternComboBox(QWidget* pParent);

QString CmnLineStyleName(int nCode);
int CmnGetLineStyleComboBox(QComboBox* pBox);
bool CmnExchangeLineStyleComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption);
CCmnComboBox* CmnCreateLineStyleComboBox(QWidget* pParent);

QString CmnDataTypeName(int nCode);
int CmnGetDataTypeComboBox(QComboBox* pBox);
bool CmnExchangeDataTypeComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption);
CCmnComboBox* CmnCreateDataTypeComboBox(QList<int> const* pCodes, QString const& strPrefix, QWidget* pParent);

// Line endings and text codecs, with the names of the text-encoding record as item data.
CCmnComboBox* CmnCreateLineEndingComboBox(QWidget* pParent);
CCmnComboBox* CmnCreateTextCodecComboBox(QWidget* pParent);

void CmnMakeComboBoxReadOnlyEditable(QComboBox* pBox);
void CmnClearComboBox(QComboBox* pBox);
void CmnAddComboBoxItems(QComboBox* pBox, QStringList const& listTexts);
void CmnAddComboBoxSeparator(QComboBox* pBox);
void CmnDisableComboBoxItem(QComboBox* pBox, int nIndex);

// Font lists; the current choice is kept when the new list still offers it.
void CmnFillFontStyleComboBox(QComboBox* pBox, QFont const& font, QString const& strPreferredStyle);
void CmnFillFontSizeComboBox(QComboBox* pBox, QFont const& font, int nPreferredSize);
void CmnSetFontSizeComboBoxItems(QComboBox* pBox, QList<int> const& listSizes, bool fEditable, int nPreferredSize);
