/*
 * Builds and reads combo boxes for a set of small enumerations, each backed by a name table whose
 * index is the stored code. It also has helpers for line endings, text codecs, separators,
 * disabling items, and font style and size lists. Each enumeration follows the same pattern: a
 * name lookup that tolerates out-of-range codes, a creator that stores the code as item data, a
 * getter that reads the current item's code, and an exchange that passes the code through the
 * data-exchange object by item data.
 */
#include "cmn/widgets/CmnComboBoxes.h"

#include <QFontDatabase>
#include <QStandardItemModel>
#include <QTextCodec>

#include "cmn/core/CmnText.h"
#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/text/CmnTextEncoding.h"
#include "cmn/widgets/CmnComboBox.h"
#include "cmn/widgets/CmnComboBoxReadOnlyLineEdit.h"

namespace {
// The cap on visible rows for the families that take a subset of codes.
int const s_nMaxVisibleItems = 20;

QString TableName(char const* const* apszNames, int nCount, int nCode, char const* pszUnknown)
{
    return QString::fromLatin1(nCode >= 0 && nCode < nCount ? apszNames[nCode] : pszUnknown);
}

int CurrentCode(QComboBox* pBox)
{
    // With no current item the code is 0, the first table entry; otherwise it is the item's
    // UserRole data, which the creators set to the code.
    return pBox->currentIndex() < 0 ? 0 : pBox->currentData(Qt::UserRole).toInt();
}

bool ExchangeByItemData(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption)
{
    // The code is passed through a local copy and written back, and this helper returns true in
    // every case.
    int nCode = *pnCode;
    pDX->ExchangeComboBoxIndex(nCode, pBox, ECmnDataExchangeFlag::ByItemData, strCaption);
    *pnCode = nCode;
    return true;
}

template <typename FName>
CCmnComboBox* CreateFamily(QList<int> const* pCodes, int nCount, FName name, QString const& strPrefix,
                           QWidget* pParent)
{
    CCmnComboBox* pBox = new CCmnComboBox(pParent);
    QList<int> listAll;
    // A null code list means every code from 0 to nCount - 1, in order.
    if (!pCodes) {
        for (int i = 0; i < nCount; ++i)
            listAll.append(i);
        pCodes = &listAll;
    }
    for (int nCode : *pCodes)
        pBox->addItem(strPrefix + name(nCode), nCode);
    // The visible rows are the item count capped at 20, so a three-item unit list shows three
    // rows.
    pBox->setMaxVisibleItems(qMin(pBox->count(), s_nMaxVisibleItems));
    return pBox;
}

template <typename FName>
CCmnComboBox* CreateFullFamily(int nCount, FName name, QWidget* pParent)
{
    CCmnComboBox* pBox = new CCmnComboBox(pParent);
    // Full families list every code and show all rows at once, with no prefix.
    pBox->setMaxVisibleItems(nCount);
    for (int i = 0; i < nCount; ++i)
        pBox->addItem(name(i), i);
    return pBox;
}

char const* const s_apszAlignments[] = {"Centered", "Top", "Bottom", "Right", "Left",
                                        "Top Right", "Top Left", "Bottom Right", "Bottom Left"};
char const* const s_apszTextCases[] = {"None", "Upper Case", "Lower Case", "Title", "Sentence"};
char const* const s_apszUnitsLong[] = {"Inches", "Centimeters", "Millimeters"};
char const* const s_apszUnitsShort[] = {"in", "cm", "mm"};
char const* const s_apszFillPatterns[] = {
    "None", "Solid", "Extremely Dense", "Very Dense", "Somewhat Dense", "Half Dense", "Somewhat Sparse",
    "Very Sparse", "Extremely Sparse", "Horizontal Lines", "Vertical Lines",
    "Crossing Horizontal and Vertical Lines", "Backward Diagonal Lines", "Forward Diagonal Lines",
    "Crossing Diagonal Lines"};
char const* const s_apszLineStyles[] = {"None", "Solid Line", "Dashed Line", "Dotted Line", "Dash-Dot Line",
                                        "Dash-Dot-Dot Line"};
char const* const s_apszDataTypes[] = {"String", "Boolean", "Integer (8 bit)", "Integer (16 bit)", "Integer",
                                       "Integer (64 bit)", "Number (low precision)", "Number", "Date", "Age"};

// The counts come from the arrays themselves, so adding a name to a table extends its lookup, its
// combo box and its bounds.
int const s_nAlignments = int(sizeof s_apszAlignments / sizeof *s_apszAlignments);
int const s_nTextCases = int(sizeof s_apszTextCases / sizeof *s_apszTextCases);
int const s_nUnits = int(sizeof s_apszUnitsLong / sizeof *s_apszUnitsLong);
int const s_nFillPatterns = int(sizeof s_apszFillPatterns / sizeof *s_apszFillPatterns);
int const s_nLineStyles = int(sizeof s_apszLineStyles / sizeof *s_apszLineStyles);
int const s_nDataTypes = int(sizeof s_apszDataTypes / sizeof *s_apszDataTypes);
}

void CmnSelectComboBoxIndex(QComboBox* pBox, int nIndex)
{
    // An index outside the box's items is ignored, and the current item stays unchanged.
    if (nIndex >= 0 && nIndex < pBox->count())
        pBox->setCurrentIndex(nIndex);
}

// Alignment

QString CmnAlignmentName(int nCode)
{
    return TableName(s_apszAlignments, s_nAlignments, nCode, "??");
}

int CmnGetAlignmentComboBox(QComboBox* pBox)
{
    // The code is clamped into the table, so stray item data such as 12 reads as the last code, 8.
    return qBound(0, CurrentCode(pBox), s_nAlignments - 1);
}

bool CmnExchangeAlignmentComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption)
{
    return ExchangeByItemData(pDX, pnCode, pBox, strCaption);
}

CCmnComboBox* CmnCreateAlignmentComboBox(QList<int> const* pCodes, QString const& strPrefix, QWidget* pParent)
{
    return CreateFamily(pCodes, s_nAlignments, CmnAlignmentName, strPrefix, pParent);
}

// Text case

QString CmnTextCaseName(int nCode)
{
    return TableName(s_apszTextCases, s_nTextCases, nCode, "??");
}

int CmnGetTextCaseComboBox(QComboBox* pBox)
{
    return qBound(0, CurrentCode(pBox), s_nTextCases - 1);
}

bool CmnExchangeTextCaseComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption)
{
    return ExchangeByItemData(pDX, pnCode, pBox, strCaption);
}

CCmnComboBox* CmnCreateTextCaseComboBox(QList<int> const* pCodes, QString const& strPrefix, QWidget* pParent)
{
    return CreateFamily(pCodes, s_nTextCases, CmnTextCaseName, strPrefix, pParent);
}

QString CmnApplyTextCase(QString const& strText, int nTextCase)
{
    switch (nTextCase) {
    case CmnTextCase_Upper: return strText.toUpper();
    case CmnTextCase_Lower: return strText.toLower();
    case CmnTextCase_Title: return CmnTitleCase(strText);
    case CmnTextCase_Sentence: return CmnSentenceCase(strText);
    default: return strText;
    }
}

QStringList CmnApplyTextCase(QStringList const& listText, int nTextCase)
{
    // Sentence case is handed the whole list at once. Other codes outside the range from
    // CmnTextCase_Upper to CmnTextCase_Title return the list as it is, and the rest are applied to
    // each item separately.
    if (nTextCase == CmnTextCase_Sentence)
        return CmnSentenceCase(listText);   // one running text across the items
    if (nTextCase < CmnTextCase_Upper || nTextCase > CmnTextCase_Title)
        return listText;
    QStringList listResult;
    listResult.reserve(listText.size());
    for (QString const& str : listText)
        listResult.append(CmnApplyTextCase(str, nTextCase));
    return listResult;
}

// Measurement unit

QString CmnMeasurementUnitName(int nUnit, int nForm)
{
    // Form 1 picks the short symbols such as "cm"; any other form gives the long names.
    return TableName(nForm == 1 ? s_apszUnitsShort : s_apszUnitsLong, s_nUnits, nUnit, "??");
}

int CmnGetMeasurementUnitComboBox(QComboBox* pBox)
{
    return qBound(0, CurrentCode(pBox), s_nUnits - 1);
}

bool CmnExchangeMeasurementUnitComboBox(CCmnDataExchange* pDX, int* pnUnit, QComboBox* pBox,
                                        QString const& strCaption)
{
    return ExchangeByItemData(pDX, pnUnit, pBox, strCaption);
}

CCmnComboBox* CmnCreateMeasurementUnitComboBox(QList<int> const* pUnits, int nForm, QString const& strPrefix,
                                               QWidget* pParent)
{
    return CreateFamily(pUnits, s_nUnits, [nForm](int nUnit) { return CmnMeasurementUnitName(nUnit, nForm); },
                        strPrefix, pParent);
}

// Fill pattern

QString CmnFillPatternName(int nCode)
{
    return TableName(s_apszFillPatterns, s_nFillPatterns, nCode, "???");
}

int CmnGetFillPatternComboBox(QComboBox* pBox)
{
    // Unlike the clamped getters, this returns the item data without bounds.
    return CurrentCode(pBox);
}

bool CmnExchangeFillPatternComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption)
{
    return ExchangeByItemData(pDX, pnCode, pBox, strCaption);
}

CCmnComboBox* CmnCreateFillPatternComboBox(QWidget* pParent)
{
    return CreateFullFamily(s_nFillPatterns, CmnFillPatternName, pParent);
}

// Line style

QString CmnLineStyleName(int nCode)
{
    return TableName(s_apszLineStyles, s_nLineStyles, nCode, "???");
}

int CmnGetLineStyleComboBox(QComboBox* pBox)
{
    return CurrentCode(pBox);
}

bool CmnExchangeLineStyleComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption)
{
    return ExchangeByItemData(pDX, pnCode, pBox, strCaption);
}

CCmnComboBox* CmnCreateLineStyleComboBox(QWidget* pParent)
{
    return CreateFullFamily(s_nLineStyles, CmnLineStyleName, pParent);
}

// Data type: only the named codes are offered.

QString CmnDataTypeName(int nCode)
{
    return TableName(s_apszDataTypes, s_nDataTypes, nCode, "??");
}

int CmnGetDataTypeComboBox(QComboBox* pBox)
{
    return qBound(0, CurrentCode(pBox), s_nDataTypes - 1);
}

bool CmnExchangeDataTypeComboBox(CCmnDataExchange* pDX, int* pnCode, QComboBox* pBox, QString const& strCaption)
{
    return ExchangeByItemData(pDX, pnCode, pBox, strCaption);
}

CCmnComboBox* CmnCreateDataTypeComboBox(QList<int> const* pCodes, QString const& strPrefix, QWidget* pParent)
{
    return CreateFamily(pCodes, s_nDataTypes, CmnDataTypeName, strPrefix, pParent);
}

// Line endings and codecs

CCmnComboBox* CmnCreateLineEndingComboBox(QWidget* pParent)
{
    CCmnComboBox* pBox = new CCmnComboBox(pParent);
    pBox->addItem(QStringLiteral("Linefeed (LF)"), QStringLiteral("LF"));
    pBox->addItem(QStringLiteral("Carriage Return (CR)"), QStringLiteral("CR"));
    pBox->addItem(QStringLiteral("Carriage Return, Linefeed (CR+LF)"), QStringLiteral("CRLF"));
    pBox->addItem(QStringLiteral("Default"), QStringLiteral("LOCALE"));
    return pBox;
}

CCmnComboBox* CmnCreateTextCodecComboBox(QWidget* pParent)
{
    // The locale codec's display name is looked up once, so that its entry can store "LOCALE" in
    // place of its name.
    QString const strLocale = CmnCodecDisplayName(QStringLiteral("LOCALE"));
    QStringList listUtf, listIso, listOther;
    for (int nMib : QTextCodec::availableMibs()) {
        QTextCodec* pCodec = QTextCodec::codecForMib(nMib);
        if (!pCodec)
            continue;
        QString const strName = QString::fromLatin1(pCodec->name().constData());
        QString const strUpper = strName.toUpper();
        // Names are grouped as UTF-8 and UTF-16 variants first, then ISO- names, then the rest,
        // and each group is sorted on its own; the upper-case copy makes the prefix test
        // case-insensitive.
        QStringList& list = (strUpper.startsWith(QLatin1String("UTF-8")) || strUpper.startsWith(QLatin1String("UTF-16")))
                                ? listUtf
                                : strUpper.startsWith(QLatin1String("ISO-")) ? listIso : listOther;
        // Several numbers may share one codec; the list shows each name once.
        if (!list.contains(strName))
            list.append(strName);
    }
    CCmnComboBox* pBox = new CCmnComboBox(pParent);
    for (QStringList* pList : {&listUtf, &listIso, &listOther}) {
        std::sort(pList->begin(), pList->end());
        for (QString const& strName : qAsConst(*pList))
            pBox->addItem(strName, strName == strLocale ? QStringLiteral("LOCALE") : strName);
    }
    return pBox;
}

// Other combo-box operations

void CmnMakeComboBoxReadOnlyEditable(QComboBox* pBox)
{
    // The combo box takes ownership of the line edit; read-only stops typing, and the edit's press
    // handler opens the list instead.
    pBox->setEditable(true);
    CCmnComboBoxReadOnlyLineEdit* pEdit = new CCmnComboBoxReadOnlyLineEdit(pBox);
    pBox->setLineEdit(pEdit);
    pEdit->setReadOnly(true);
}

void CmnClearComboBox(QComboBox* pBox)
{
    // Items are removed from the last one down, so each remaining index stays valid during the
    // loop.
    for (int i = pBox->count() - 1; i >= 0; --i)
        pBox->removeItem(i);
}

void CmnAddComboBoxItems(QComboBox* pBox, QStringList const& listTexts)
{
    for (QString const& strText : listTexts)
        pBox->addItem(strText);
}

void CmnAddComboBoxSeparator(QComboBox* pBox)
{
    // The separator is an ordinary text item made unselectable and greyed.
    pBox->addItem(QStringLiteral("--"));
    CmnDisableComboBoxItem(pBox, pBox->count() - 1);
}

void CmnDisableComboBoxItem(QComboBox* pBox, int nIndex)
{
    // Only a box backed by a QStandardItemModel is changed; another model, or an index with no
    // item, is left alone.
    QStandardItemModel* pModel = qobject_cast<QStandardItemModel*>(pBox->model());
    if (!pModel)
        return;
    QStandardItem* pItem = pModel->item(nIndex, 0);
    if (!pItem)
        return;
    pItem->setFlags(pItem->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    // The text is also painted in the palette's disabled text colour through the foreground role.
    pItem->setData(pBox->palette().color(QPalette::Disabled, QPalette::Text), Qt::ForegroundRole);
}

void CmnFillFontStyleComboBox(QComboBox* pBox, QFont const& font, QString const& strPreferredStyle)
{
    // The current text is saved before clearing, so the same style can be reselected in the new
    // family.
    QString const strRemembered = pBox->currentText();
    pBox->clear();
    CmnAddComboBoxItems(pBox, QFontDatabase().styles(font.family()));
    int nIndex = strPreferredStyle.isEmpty() ? -1 : pBox->findText(strPreferredStyle, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nIndex < 0)
        nIndex = pBox->findText(strRemembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The preferred style wins if present, then the remembered one, and otherwise the first style.
    pBox->setCurrentIndex(qMax(0, nIndex));
}

void CmnFillFontSizeComboBox(QComboBox* pBox, QFont const& font, int nPreferredSize)
{
    QFontDatabase db;
    QString const strStyle = db.styleString(font);
    // Scalable fonts offer the standard sizes and allow typing any size; other fonts offer only
    // their smooth sizes, picked from a fixed list.
    if (db.isSmoothlyScalable(font.family(), strStyle))
        CmnSetFontSizeComboBoxItems(pBox, QFontDatabase::standardSizes(), true, nPreferredSize);
    else
        CmnSetFontSizeComboBoxItems(pBox, db.smoothSizes(font.family(), strStyle), false, nPreferredSize);
}

void CmnSetFontSizeComboBoxItems(QComboBox* pBox, QList<int> const& listSizes, bool fEditable, int nPreferredSize)
{
    QString const strRemembered = pBox->currentText();
    // Signals are held back while the list is rebuilt, and the caller's previous blocking state is
    // then restored, so clearing and refilling do not report in-between changes; the final
    // selection below does emit.
    bool const fWasBlocked = pBox->blockSignals(true);
    pBox->clear();
    for (int nSize : listSizes)
        pBox->addItem(QString::number(nSize));
    pBox->setEditable(fEditable);
    pBox->blockSignals(fWasBlocked);

    int nIndex = -1;
    if (nPreferredSize > 0)
        nIndex = pBox->findText(QString::number(nPreferredSize), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nIndex < 0)
        nIndex = pBox->findText(strRemembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (nIndex < 0)
        nIndex = pBox->count() / 3;
    pBox->setCurrentIndex(nIndex);
}
