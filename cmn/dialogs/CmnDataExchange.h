#pragma once

#include <QColor>
#include <QFlags>
#include <QString>

class CCmnDate;
class CCmnDialogEx;
class CCmnTab;
class CCmnTabDialog;
class CCmnWizardEx;
class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTextEdit;
class QWidget;
class QWizardPage;
template <typename T> class TCmnItemButton;

// Flags of the exchange members; each member honours only some of them.
enum class ECmnDataExchangeFlag
{
    Required = 0x1,
    ByItemData = 0x2,
    Trim = 0x4,
    EscapeNewline = 0x8,
    EscapeCarriageReturn = 0x10,
    EscapeTab = 0x20,
    NoChecks = 0x40,
    FileName = 0x80,
    SelectAllOnLoad = 0x200,
    CheckMinimum = 0x400,
    CheckMaximum = 0x800,
    FolderName = 0x1000,
    NativeSeparators = 0x2000,
};
Q_DECLARE_FLAGS(ECmnDataExchangeFlags, ECmnDataExchangeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnDataExchangeFlags)

// One pass of values between a settings record and the controls of a
// surface: a load pass puts values into the controls, a save pass reads them
// back and validates them. A failure focuses the control, brings its tab or
// list row forward and explains itself in a message box, in the form that
// names the control's box when the caller gave a name, else in the form for
// a control on its own.
//
// Integer members take int, qint8, qint16, long (the second 32-bit form:
// its line edit keeps to -2147483647..2147483647) and qint64.
class CCmnDataExchange
{
public:
    explicit CCmnDataExchange(bool bSaveAndValidate);
    CCmnDataExchange(bool bSaveAndValidate, CCmnDialogEx* pDialog);
    CCmnDataExchange(bool bSaveAndValidate, CCmnTabDialog* pTabDialog, CCmnTab* pTab);
    CCmnDataExchange(bool bSaveAndValidate, CCmnWizardEx* pWizard, QWizardPage* pWizardPage);

    // Failures. strHere is the message for an unnamed control; strInBox names
    // the control through "%1" (empty: there is only the first form). A line
    // edit gets its whole text selected first.
    bool Fail(QString const& strHere, QString const& strInBox, QString const& strBoxName, QString const& strExtra,
              QWidget* pWidget);
    void ReportFail(QString const& strHere, QString const& strInBox, QString const& strBoxName,
                    QString const& strExtra, QWidget* pWidget);
    // True when the user keeps the value anyway.
    bool FailOrAskContinue(QString const& strHere, QString const& strInBox, QString const& strBoxName,
                           QString const& strExtra, QWidget* pWidget);
    static QString FormatFailMessage(QString const& strHere, QString const& strInBox, QString const& strBoxName,
                                     QString const& strExtra);
    QWidget* MessageParent() const;
    void ShowFailContext();

    // Members that never fail.
    bool ExchangeCheck(bool& bValue, QAbstractButton* pButton, QString const& strBoxName);
    bool ExchangeCheckInverted(bool& bValue, QAbstractButton* pButton, QString const& strBoxName);
    bool ExchangeRadioPair(bool& bValue, QAbstractButton* pFalse, QAbstractButton* pTrue, QString const& strBoxName);
    bool ExchangeRadioPairInverted(bool& bValue, QAbstractButton* pTrue, QAbstractButton* pFalse,
                                   QString const& strBoxName);
    bool ExchangeGroupBoxCheck(bool& bValue, QGroupBox* pGroupBox, QString const& strBoxName);
    bool ExchangeGroupBoxCheckInverted(bool& bValue, QGroupBox* pGroupBox, QString const& strBoxName);
    template <typename T>
    bool ExchangeCheckFlagInt(T& nWord, T nMask, QAbstractButton* pButton, QString const& strBoxName);
    template <typename T>
    bool ExchangeCheckFlagIntInverted(T& nWord, T nMask, QAbstractButton* pButton, QString const& strBoxName);
    bool ExchangeCheckState(int& nState, QCheckBox* pCheckBox, QString const& strBoxName);
    // A, B and C stand for the check states 0, 2 and 1.
    bool ExchangeRadioTriple(int& nState, QAbstractButton* pA, QAbstractButton* pB, QAbstractButton* pC);
    // The partial word marks the bits whose state is undecided.
    template <typename T>
    bool ExchangeTriStateFlagsInt(T& nChecked, T& nPartial, T nMask, QCheckBox* pCheckBox,
                                  QString const& strBoxName);
    template <typename T>
    bool ExchangeSpinBox(T& nValue, QSpinBox* pSpinBox, QString const& strBoxName);
    template <typename T>
    bool ExchangeSlider(T& nValue, QAbstractSlider* pSlider, QString const& strBoxName);
    // With ByItemData the value is the current item's user-role data; without
    // it, the current index.
    template <typename T>
    bool ExchangeComboBoxIndex(T& nValue, QComboBox* pBox, ECmnDataExchangeFlags flags, QString const& strBoxName);
    // A negative count of decimals leaves the box's own.
    bool ExchangeDoubleSpinBox(double& dValue, QDoubleSpinBox* pSpinBox, QString const& strBoxName,
                               int nDecimals = -1);
    bool ExchangeDoubleSpinBox(float& fValue, QDoubleSpinBox* pSpinBox, QString const& strBoxName,
                               int nDecimals = -1);
    bool ExchangeDoubleSpinBoxPercent(double& dFraction, QDoubleSpinBox* pSpinBox, QString const& strBoxName,
                                      int nDecimals = -1);
    bool ExchangeDoubleSpinBoxPercent(float& fFraction, QDoubleSpinBox* pSpinBox, QString const& strBoxName,
                                      int nDecimals = -1);
    bool ExchangeDoubleSpinBoxEx(bool bPercent, double& dValue, QDoubleSpinBox* pSpinBox,
                                 QString const& strBoxName, int nDecimals = -1);
    // The whole text of the box, prefix and suffix included.
    bool ExchangeDoubleSpinBoxText(QString& strValue, QDoubleSpinBox* pSpinBox, QString const& strBoxName);
    bool ExchangeColorButton(QColor& color, TCmnItemButton<QColor>* pButton, QString const& strBoxName);
    bool ExchangeColorButtonName(QString& strColor, TCmnItemButton<QColor>* pButton, QString const& strBoxName);
    bool ExchangeItemButtonString(QString& strValue, TCmnItemButton<QString>* pButton, QString const& strBoxName);

    // Members that validate.
    bool ExchangeLineEditText(QString& strValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                              QString const& strBoxName);
    bool ExchangeLineEditChar(QChar& chValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                              QString const& strBoxName);
    bool ExchangeTextEditText(QString& strValue, QTextEdit* pEdit, ECmnDataExchangeFlags flags,
                              QString const& strBoxName);
    bool ExchangeComboBoxText(QString& strValue, QComboBox* pBox, ECmnDataExchangeFlags flags,
                              QString const& strBoxName);
    // A negative count of decimals writes 3. Bounds are checked when the
    // maximum is above the minimum, or when asked by CheckMinimum/CheckMaximum.
    bool ExchangeLineEditDouble(double& dValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                QString const& strBoxName, int nDecimals, double dDefault, double dMin, double dMax);
    bool ExchangeLineEditDouble(float& fValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                QString const& strBoxName, int nDecimals, float fDefault, float fMin, float fMax);
    // A fraction shown as a percentage; default and bounds are fractions.
    bool ExchangeLineEditPercent(double& dValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                 QString const& strBoxName, int nDecimals, double dDefault, double dMin,
                                 double dMax);
    bool ExchangeLineEditPercent(float& fValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                 QString const& strBoxName, int nDecimals, float fDefault, float fMin, float fMax);
    bool ExchangeLineEditDoubleEx(bool bPercent, double& dValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                  QString const& strBoxName, int nDecimals, double dDefault, double dMin,
                                  double dMax);
    template <typename T>
    bool ExchangeLineEditInt(T& nValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags, T nDefault, T nMin, T nMax,
                             QString const& strBoxName);
    // Clamped into nClampLow..nClampHigh when low is below high.
    bool ExchangeLineEditInt64(qint64& nValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags, qint64 nDefault,
                               qint64 nMin, qint64 nMax, QString const& strBoxName, qint64 nClampLow,
                               qint64 nClampHigh);
    // Empty formats: the user's input date format from the system settings.
    bool ExchangeLineEditDate(CCmnDate& date, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                              QString const& strFormats, QString const& strBoxName);

    bool m_bSaveAndValidate;
    bool m_bValidationOff = false;
    QWidget* m_pMessageParent = nullptr;
    CCmnDialogEx* m_pDialog = nullptr;
    CCmnTabDialog* m_pTabDialog = nullptr;
    CCmnTab* m_pTab = nullptr;
    CCmnWizardEx* m_pWizard = nullptr;
    QWizardPage* m_pWizardPage = nullptr;
    QListWidget* m_pListWidget = nullptr;
    int m_nListRow = 0;

private:
    bool IsValidated(ECmnDataExchangeFlags flags) const;
    bool IsRequired(ECmnDataExchangeFlags flags) const;
    bool AskAboutPath(QString const& strPath, bool bFolder, QWidget* pWidget);
    void LoadLineEditText(QLineEdit* pEdit, QString const& strText, ECmnDataExchangeFlags flags);
};

template <typename T>
bool CCmnDataExchange::ExchangeCheckFlagInt(T& nWord, T nMask, QAbstractButton* pButton, QString const& strBoxName)
{
    bool bChecked = (nWord & nMask) != 0;
    ExchangeCheck(bChecked, pButton, strBoxName);
    if (m_bSaveAndValidate)
        nWord = bChecked ? T(nWord | nMask) : T(nWord & ~nMask);
    return true;
}

template <typename T>
bool CCmnDataExchange::ExchangeCheckFlagIntInverted(T& nWord, T nMask, QAbstractButton* pButton,
                                                    QString const& strBoxName)
{
    bool bChecked = (nWord & nMask) == 0;
    ExchangeCheck(bChecked, pButton, strBoxName);
    if (m_bSaveAndValidate)
        nWord = bChecked ? T(nWord & ~nMask) : T(nWord | nMask);
    return true;
}

template <typename T>
bool CCmnDataExchange::ExchangeTriStateFlagsInt(T& nChecked, T& nPartial, T nMask, QCheckBox* pCheckBox,
                                                QString const& strBoxName)
{
    int nState = (nPartial & nMask) ? 1 : (nChecked & nMask) ? 2 : 0;
    ExchangeCheckState(nState, pCheckBox, strBoxName);
    if (!m_bSaveAndValidate)
        return true;
    if (nState == 1) {
        nPartial = T(nPartial | nMask);
    } else if (nState == 2) {
        nPartial = T(nPartial & ~nMask);
        nChecked = T(nChecked | nMask);
    } else {
        nPartial = T(nPartial & ~nMask);
        nChecked = T(nChecked & ~nMask);
    }
    return true;
}
