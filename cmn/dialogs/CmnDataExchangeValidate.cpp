// The members of CCmnDataExchange that validate what they read back.

#include "cmn/dialogs/CmnDataExchange.h"

#include "cmn/core/CmnText.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/settings/CmnSystemSettings.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTextEdit>

namespace {

// Passed as the calendar argument to every CCmnDate Format and FromUserString call below, so a
// loaded date and a read-back date use the same calendar.
const int s_nGregorian = 1;

// Puts the value into "%1" of a message; "%%" stands for one "%", so that an
// in-box form keeps the "%1" its box name takes later.
QString WithValue(QString const& strMessage, QString const& strValue)
{
    QString strResult;
    strResult.reserve(strMessage.size() + strValue.size());
    // Only strMessage is scanned, so a '%' inside strValue is copied as it is: WithValue("at least
    // %1 in the '%%1' box", "50%") gives "at least 50% in the '%1' box".
    for (int i = 0; i < strMessage.size(); ++i) {
        const QChar ch = strMessage.at(i);
        // The bounds test copies a '%' at the very end as it is; a '%' followed by any character
        // other than '%' or '1' is also copied unchanged.
        if (ch == QLatin1Char('%') && i + 1 < strMessage.size()) {
            const QChar chNext = strMessage.at(i + 1);
            if (chNext == QLatin1Char('%')) {
                strResult += QLatin1Char('%');
                ++i;
                continue;
            }
            if (chNext == QLatin1Char('1')) {
                strResult += strValue;
                ++i;
                continue;
            }
        }
        strResult += ch;
    }
    return strResult;
}

// Each message comes as a pair: a form without a box name and a form with '%1' for it. Both are
// handed to Fail together with strBoxName.
const char s_szEmptyHere[] = "This box may not be empty";
const char s_szEmptyInBox[] = "The '%1' box must be filled in";
const char s_szValueHere[] = "A value is required here";
const char s_szValueInBox[] = "A value is required in the '%1' box";
const char s_szCharHere[] = "A single character is required here";
const char s_szCharInBox[] = "A single character is required in the '%1' box";

} // namespace

// Checks can be switched off for the whole exchange (m_bValidationOff) or for one control (the
// NoChecks flag).
bool CCmnDataExchange::IsValidated(ECmnDataExchangeFlags flags) const
{
    return !m_bValidationOff && !flags.testFlag(ECmnDataExchangeFlag::NoChecks);
}

// Required counts only while validation is on, so with NoChecks or m_bValidationOff an empty box
// is accepted.
bool CCmnDataExchange::IsRequired(ECmnDataExchangeFlags flags) const
{
    return flags.testFlag(ECmnDataExchangeFlag::Required) && IsValidated(flags);
}

// selectAll must follow setText, because setText replaces any earlier selection.
void CCmnDataExchange::LoadLineEditText(QLineEdit* pEdit, QString const& strText, ECmnDataExchangeFlags flags)
{
    pEdit->setText(strText);
    if (flags.testFlag(ECmnDataExchangeFlag::SelectAllOnLoad))
        pEdit->selectAll();
}

// Returns true at once when the path exists and is of the expected kind. Otherwise the question
// names one of three cases: nothing there, the other kind (a file where a folder is expected or
// the reverse), or something that is neither. FailOrAskContinue's answer becomes the result.
bool CCmnDataExchange::AskAboutPath(QString const& strPath, bool bFolder, QWidget* pWidget)
{
    const QFileInfo info(strPath);
    QString strQuestion;
    if (!info.exists())
        strQuestion = bFolder ? QStringLiteral("Folder %1 not found (or cannot be accessed)")
                              : QStringLiteral("File %1 not found (or cannot be accessed)");
    else if (bFolder ? info.isDir() : info.isFile())
        return true;
    else if (bFolder ? info.isFile() : info.isDir())
        strQuestion = bFolder ? QStringLiteral("%1 is a file, but a folder name is expected")
                              : QStringLiteral("%1 is a folder, but a file name is expected");
    else
        strQuestion = bFolder ? QStringLiteral("%1 exists but is not a folder")
                              : QStringLiteral("%1 exists but is not a file");
    // QString::arg puts the path in place of "%1" in whichever question was chosen.
    return FailOrAskContinue(strQuestion.arg(strPath), QString(), QString(), QString(), pWidget);
}

// Loading converts the separators only for display. Saving reads the text, optionally trims it,
// converts it back to '/' form, then checks emptiness and, for file or folder boxes, whether the
// path exists.
bool CCmnDataExchange::ExchangeLineEditText(QString& strValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                            QString const& strBoxName)
{
    const bool bNative = flags.testFlag(ECmnDataExchangeFlag::NativeSeparators);
    if (!m_bSaveAndValidate) {
        LoadLineEditText(pEdit, bNative ? QDir::toNativeSeparators(strValue) : strValue, flags);
        return true;
    }
    strValue = pEdit->text();
    if (flags.testFlag(ECmnDataExchangeFlag::Trim))
        strValue = strValue.trimmed();
    // Conversion follows trimming. On Windows a typed "C:\Data\x.txt" is stored as
    // "C:/Data/x.txt".
    if (bNative)
        strValue = QDir::fromNativeSeparators(strValue);

    const bool bFile = flags.testFlag(ECmnDataExchangeFlag::FileName);
    const bool bFolder = flags.testFlag(ECmnDataExchangeFlag::FolderName);
    // With Trim set, a box holding only spaces counts as empty here.
    if (strValue.isEmpty()) {
        if (!IsRequired(flags))
            return true;
        if (bFile)
            return Fail(QStringLiteral("A file name is required here"),
                        QStringLiteral("A file name is required in the '%1' box"), strBoxName, QString(), pEdit);
        if (bFolder)
            return Fail(QStringLiteral("A folder name is required here"),
                        QStringLiteral("A folder name is required in the '%1' box"), strBoxName, QString(), pEdit);
        return Fail(QLatin1String(s_szEmptyHere), QLatin1String(s_szEmptyInBox), strBoxName, QString(), pEdit);
    }
    // Only non-empty paths are checked. If both FileName and FolderName are set, bFile wins and a
    // file is expected, because !bFile is then false.
    if ((bFile || bFolder) && IsValidated(flags))
        return AskAboutPath(strValue, !bFile, pEdit);
    return true;
}

// The escape flags let carriage return, newline and tab appear in the box as the two-character
// texts \r, \n and \t, and be read back from them.
bool CCmnDataExchange::ExchangeLineEditChar(QChar& chValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                            QString const& strBoxName)
{
    const bool bCR = flags.testFlag(ECmnDataExchangeFlag::EscapeCarriageReturn);
    const bool bLF = flags.testFlag(ECmnDataExchangeFlag::EscapeNewline);
    const bool bTab = flags.testFlag(ECmnDataExchangeFlag::EscapeTab);
    if (!m_bSaveAndValidate) {
        const ushort nCode = chValue.unicode();
        QString strText;
        // Codes 0 to 31 without an enabled escape load as an empty box, so a stored 0 shows
        // nothing.
        if (nCode == 13 && bCR)
            strText = QStringLiteral("\\r");
        else if (nCode == 10 && bLF)
            strText = QStringLiteral("\\n");
        else if (nCode == 9 && bTab)
            strText = QStringLiteral("\\t");
        else if (nCode > 31)
            strText = QString(chValue);
        LoadLineEditText(pEdit, strText, flags);
        return true;
    }
    QString strText = pEdit->text();
    if (flags.testFlag(ECmnDataExchangeFlag::Trim))
        strText = strText.trimmed();
    // The escapes are tested first, so "\n" with EscapeNewline set gives code 10 and never reaches
    // the length checks. The match is exact after the optional trim.
    if (bCR && strText == QLatin1String("\\r")) {
        chValue = QChar(13);
    } else if (bLF && strText == QLatin1String("\\n")) {
        chValue = QChar(10);
    } else if (bTab && strText == QLatin1String("\\t")) {
        chValue = QChar(9);
    } else if (strText.isEmpty()) {
        if (IsRequired(flags))
            return Fail(QLatin1String(s_szCharHere), QLatin1String(s_szCharInBox), strBoxName, QString(), pEdit);
        chValue = QChar(0);
    } else if (strText.size() == 1 || !IsValidated(flags)) {
        chValue = strText.at(0);
    } else if (IsRequired(flags)) {
        return Fail(QLatin1String(s_szCharHere), QLatin1String(s_szCharInBox), strBoxName, QString(), pEdit);
    } else {
        return Fail(QStringLiteral("At most a single character is required here"),
                    QStringLiteral("At most a single character is required in the '%1' box"), strBoxName,
                    QString(), pEdit);
    }
    return true;
}

// Plain text only. The saving pass applies optional trimming and then the Required check, and
// nothing else.
bool CCmnDataExchange::ExchangeTextEditText(QString& strValue, QTextEdit* pEdit, ECmnDataExchangeFlags flags,
                                            QString const& strBoxName)
{
    if (!m_bSaveAndValidate) {
        pEdit->setPlainText(strValue);
        return true;
    }
    strValue = pEdit->toPlainText();
    if (flags.testFlag(ECmnDataExchangeFlag::Trim))
        strValue = strValue.trimmed();
    if (strValue.isEmpty() && IsRequired(flags))
        return Fail(QLatin1String(s_szEmptyHere), QLatin1String(s_szEmptyInBox), strBoxName, QString(), pEdit);
    return true;
}

bool CCmnDataExchange::ExchangeComboBoxText(QString& strValue, QComboBox* pBox, ECmnDataExchangeFlags flags,
                                            QString const& strBoxName)
{
    // In this mode the stored string is the Qt::UserRole data of the current item, not its text.
    // Loading a value that no item carries makes findData return -1, and setCurrentIndex(-1)
    // clears the selection. No Required check is done in this mode.
    if (flags.testFlag(ECmnDataExchangeFlag::ByItemData)) {
        if (m_bSaveAndValidate)
            strValue = pBox->currentIndex() < 0 ? QString() : pBox->currentData(Qt::UserRole).toString();
        else
            pBox->setCurrentIndex(pBox->findData(strValue, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return true;
    }
    if (!m_bSaveAndValidate) {
        // The text must match exactly, case included. Unmatched text is shown only in an editable
        // box; otherwise the current item stays as it was.
        const int nIndex = pBox->findText(strValue, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (nIndex >= 0) {
            pBox->setCurrentIndex(nIndex);
        } else if (pBox->isEditable()) {
            pBox->setEditText(strValue);
            if (flags.testFlag(ECmnDataExchangeFlag::SelectAllOnLoad) && pBox->lineEdit())
                pBox->lineEdit()->selectAll();
        }
        return true;
    }
    // For an editable box currentText is the edited text, so a typed entry not in the list is
    // accepted.
    strValue = pBox->currentText();
    if (flags.testFlag(ECmnDataExchangeFlag::Trim))
        strValue = strValue.trimmed();
    if (strValue.isEmpty() && IsRequired(flags))
        return Fail(QLatin1String(s_szEmptyHere), QLatin1String(s_szEmptyInBox), strBoxName, QString(), pBox);
    return true;
}

// Percent values are stored as fractions and shown times 100 with a '%' appended. For example,
// 0.125 is formatted as 12.5 plus '%', and reading "12.5%" drops the '%', parses 12.5 and divides
// back to 0.125.
bool CCmnDataExchange::ExchangeLineEditDoubleEx(bool bPercent, double& dValue, QLineEdit* pEdit,
                                                ECmnDataExchangeFlags flags, QString const& strBoxName,
                                                int nDecimals, double dDefault, double dMin, double dMax)
{
    if (!m_bSaveAndValidate) {
        QString strText = CmnNumberText(bPercent ? dValue * 100.0 : dValue, nDecimals);
        if (bPercent)
            strText += QLatin1Char('%');
        LoadLineEditText(pEdit, strText, flags);
        return true;
    }
    QString strText = pEdit->text().trimmed();
    // Only one trailing '%' is removed, and only in percent mode.
    if (bPercent && strText.endsWith(QLatin1Char('%')))
        strText.chop(1);
    bool bReadable = false;
    dValue = strText.toDouble(&bReadable);
    if (!bReadable) {
        if (IsRequired(flags))
            return Fail(QLatin1String(s_szValueHere), QLatin1String(s_szValueInBox), strBoxName, QString(), pEdit);
        dValue = dDefault;
        return true;
    }
    if (bPercent)
        dValue /= 100.0;
    if (!IsValidated(flags))
        return true;
    // Bounds appear in the same form as the box, so a percent bound of 0.5 is given to
    // CmnPercentText rather than shown as a plain number.
    auto boundText = [&](double dBound) {
        return bPercent ? CmnPercentText(dBound, nDecimals) : CmnNumberText(dBound, nDecimals);
    };
    // When dMax > dMin, both bounds are checked. Otherwise each bound is checked only if its own
    // flag is set: with dMin = dMax = 0 and only CheckMinimum, just values below 0 fail.
    const bool bRange = dMax > dMin;
    // WithValue puts the bound into the message and turns '%%1' into the '%1' that the box name
    // takes.
    if ((flags.testFlag(ECmnDataExchangeFlag::CheckMinimum) || bRange) && dValue < dMin)
        return Fail(WithValue(QStringLiteral("Please enter at least %1 in this box"), boundText(dMin)),
                    WithValue(QStringLiteral("Please enter at least %1 in the '%%1' box"), boundText(dMin)),
                    strBoxName, QString(), pEdit);
    if ((flags.testFlag(ECmnDataExchangeFlag::CheckMaximum) || bRange) && dValue > dMax)
        return Fail(WithValue(QStringLiteral("Please enter at most %1 in this box"), boundText(dMax)),
                    WithValue(QStringLiteral("Please enter at most %1 in the '%%1' box"), boundText(dMax)),
                    strBoxName, QString(), pEdit);
    return true;
}

bool CCmnDataExchange::ExchangeLineEditDouble(double& dValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                              QString const& strBoxName, int nDecimals, double dDefault,
                                              double dMin, double dMax)
{
    // Plain number form: no scaling and no '%' sign.
    return ExchangeLineEditDoubleEx(false, dValue, pEdit, flags, strBoxName, nDecimals, dDefault, dMin, dMax);
}

bool CCmnDataExchange::ExchangeLineEditPercent(double& dValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                               QString const& strBoxName, int nDecimals, double dDefault,
                                               double dMin, double dMax)
{
    // Percent form: the variable holds a fraction such as 0.25 for 25%.
    return ExchangeLineEditDoubleEx(true, dValue, pEdit, flags, strBoxName, nDecimals, dDefault, dMin, dMax);
}

// The float forms keep the variable until the value is accepted.
bool CCmnDataExchange::ExchangeLineEditDouble(float& fValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                              QString const& strBoxName, int nDecimals, float fDefault, float fMin,
                                              float fMax)
{
    // The float default and bounds are widened to double for the check. The result is narrowed
    // back to float only after success, so a failure leaves fValue unchanged.
    double dValue = fValue;
    if (!ExchangeLineEditDoubleEx(false, dValue, pEdit, flags, strBoxName, nDecimals, fDefault, fMin, fMax))
        return false;
    fValue = float(dValue);
    return true;
}

bool CCmnDataExchange::ExchangeLineEditPercent(float& fValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                               QString const& strBoxName, int nDecimals, float fDefault,
                                               float fMin, float fMax)
{
    // Same widening and late narrowing as the float number form, with percent scaling.
    double dValue = fValue;
    if (!ExchangeLineEditDoubleEx(true, dValue, pEdit, flags, strBoxName, nDecimals, fDefault, fMin, fMax))
        return false;
    fValue = float(dValue);
    return true;
}

bool CCmnDataExchange::ExchangeLineEditInt64(qint64& nValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                             qint64 nDefault, qint64 nMin, qint64 nMax, QString const& strBoxName,
                                             qint64 nClampLow, qint64 nClampHigh)
{
    if (!m_bSaveAndValidate) {
        LoadLineEditText(pEdit, QString::number(nValue), flags);
        return true;
    }
    bool bReadable = false;
    // Parsing is base 10 only, so text such as "0x10" is unreadable.
    nValue = pEdit->text().toLongLong(&bReadable, 10);
    // An unreadable box fails when required. Otherwise nDefault is stored and no range check runs.
    if (!bReadable) {
        if (IsRequired(flags))
            return Fail(QLatin1String(s_szValueHere), QLatin1String(s_szValueInBox), strBoxName, QString(), pEdit);
        nValue = nDefault;
        return true;
    }
    // Clamping happens before the range checks and only when nClampLow < nClampHigh; passing 0, 0
    // turns it off. For an int box, "3000000000" becomes 2147483647 and is then range-checked.
    if (nClampLow < nClampHigh)
        nValue = qBound(nClampLow, nValue, nClampHigh);
    if (!IsValidated(flags))
        return true;
    // Same rule as for doubles: a real range (nMin < nMax) checks both bounds; otherwise only the
    // flagged bounds are checked.
    const bool bRange = nMin < nMax;
    if ((flags.testFlag(ECmnDataExchangeFlag::CheckMinimum) || bRange) && nValue < nMin)
        return Fail(WithValue(QStringLiteral("Minimum value %1 expected here"), QString::number(nMin)),
                    WithValue(QStringLiteral("Minimum value %1 expected in the '%%1' box"), QString::number(nMin)),
                    strBoxName, QString(), pEdit);
    if ((flags.testFlag(ECmnDataExchangeFlag::CheckMaximum) || bRange) && nValue > nMax)
        return Fail(WithValue(QStringLiteral("Maximum value %1 expected here"), QString::number(nMax)),
                    WithValue(QStringLiteral("Maximum value %1 expected in the '%%1' box"), QString::number(nMax)),
                    strBoxName, QString(), pEdit);
    return true;
}

namespace {

// Gives the clamp bounds used for each T. The primary template's 0, 0 turns clamping off. These
// bounds are symmetric except for int: -128 typed into a qint8 box clamps to -127, and long uses
// ±2147483647 whatever its width.
template <typename T> struct SClampRange { static constexpr qint64 s_nLow = 0, s_nHigh = 0; };
template <> struct SClampRange<int> { static constexpr qint64 s_nLow = -2147483647LL - 1, s_nHigh = 2147483647; };
template <> struct SClampRange<qint8> { static constexpr qint64 s_nLow = -127, s_nHigh = 127; };
template <> struct SClampRange<qint16> { static constexpr qint64 s_nLow = -32767, s_nHigh = 32767; };
template <> struct SClampRange<long> { static constexpr qint64 s_nLow = -2147483647, s_nHigh = 2147483647; };

} // namespace

// The value is widened to qint64, read and clamped to SClampRange<T>, and cast back to T only on
// success. The clamp keeps the cast within T's range for the instantiated types.
template <typename T>
bool CCmnDataExchange::ExchangeLineEditInt(T& nValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags, T nDefault,
                                           T nMin, T nMax, QString const& strBoxName)
{
    qint64 nWide = nValue;
    if (!ExchangeLineEditInt64(nWide, pEdit, flags, nDefault, nMin, nMax, strBoxName, SClampRange<T>::s_nLow,
                               SClampRange<T>::s_nHigh))
        return false;
    nValue = T(nWide);
    return true;
}

// No clamp is needed for qint64, so 0, 0 is passed. Text beyond the qint64 range is rejected as
// unreadable by toLongLong.
template <>
bool CCmnDataExchange::ExchangeLineEditInt<qint64>(qint64& nValue, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                                   qint64 nDefault, qint64 nMin, qint64 nMax,
                                                   QString const& strBoxName)
{
    return ExchangeLineEditInt64(nValue, pEdit, flags, nDefault, nMin, nMax, strBoxName, 0, 0);
}

// Only these instantiations and the qint64 specialization exist for callers in other files.
template bool CCmnDataExchange::ExchangeLineEditInt<int>(int&, QLineEdit*, ECmnDataExchangeFlags, int, int, int,
                                                         QString const&);
template bool CCmnDataExchange::ExchangeLineEditInt<qint8>(qint8&, QLineEdit*, ECmnDataExchangeFlags, qint8, qint8,
                                                           qint8, QString const&);
template bool CCmnDataExchange::ExchangeLineEditInt<qint16>(qint16&, QLineEdit*, ECmnDataExchangeFlags, qint16,
                                                            qint16, qint16, QString const&);
template bool CCmnDataExchange::ExchangeLineEditInt<long>(long&, QLineEdit*, ECmnDataExchangeFlags, long, long, long,
                                                          QString const&);

bool CCmnDataExchange::ExchangeLineEditDate(CCmnDate& date, QLineEdit* pEdit, ECmnDataExchangeFlags flags,
                                            QString const& strFormats, QString const& strBoxName)
{
    // An explicit format wins. Otherwise the global input format is used when settings exist, and
    // the format may remain empty.
    QString strFormat = strFormats;
    if (strFormat.isEmpty() && CCmnSystemSettings::Global())
        strFormat = CCmnSystemSettings::Global()->m_strInputDateFormat;
    if (!m_bSaveAndValidate) {
        // An empty date loads as an empty box rather than a formatted value.
        LoadLineEditText(pEdit, date.IsEmpty() ? QString() : date.Format(strFormat, s_nGregorian), flags);
        return true;
    }
    const QString strText = pEdit->text().trimmed();
    const CCmnDate dateRead = CCmnDate::FromUserString(strText, strFormat, s_nGregorian);
    // Any date that parses is stored, whatever the flags.
    if (!dateRead.IsEmpty()) {
        date = dateRead;
        return true;
    }
    // An empty box that is not required keeps the stored date.
    if (!IsValidated(flags) || (!flags.testFlag(ECmnDataExchangeFlag::Required) && strText.isEmpty()))
        return true;
    // The example is today's date in the active format. The preferences hint is added only when
    // the caller gave no format, that is, when the global setting is in effect.
    const QString strExample = CCmnDate::Today().Format(strFormat, s_nGregorian);
    QString strExtra;
    if (strFormats.isEmpty())
        strExtra = QStringLiteral("NOTE: To change the date input format use %1. The current date format is '%2'")
                       .arg(CmnPreferencesMenuCommandHtml(), CCmnDate::FormatPlaceholder(strFormat));
    return Fail(WithValue(QStringLiteral("Please enter a correctly formatted date, e.g. '%1'"), strExample),
                WithValue(QStringLiteral("Please enter a correctly formatted date, e.g. '%1', in the '%%1' box"),
                          strExample),
                strBoxName, strExtra, pEdit);
}
