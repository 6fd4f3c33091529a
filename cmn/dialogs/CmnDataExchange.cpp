/*
 * Moves values one way between variables and dialog controls: with m_bSaveAndValidate false, each
 * member writes the variable into its control; with it true, each member reads the control back
 * into the variable. The surface passed to the constructor (a dialog, a tab of a tab dialog, or a
 * wizard page) decides which window parents a failure message and which tab is brought forward.
 * The failure helpers bring that context forward, focus the control, and show the message built by
 * FormatFailMessage. Every exchange member defined here returns true.
 */
#include "cmn/dialogs/CmnDataExchange.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDialogEx.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/dialogs/CmnTabDialog.h"
#include "cmn/dialogs/CmnWizardEx.h"
#include "cmn/widgets/CmnItemButton.h"

#include <QAbstractSlider>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>

// With no surface, MessageParent gives only m_pMessageParent, and ShowFailContext can act only on
// a list row that the caller set.
CCmnDataExchange::CCmnDataExchange(bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
{
}

CCmnDataExchange::CCmnDataExchange(bool bSaveAndValidate, CCmnDialogEx* pDialog)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDialog(pDialog)
{
}

CCmnDataExchange::CCmnDataExchange(bool bSaveAndValidate, CCmnTabDialog* pTabDialog, CCmnTab* pTab)
    : m_bSaveAndValidate(bSaveAndValidate), m_pTabDialog(pTabDialog), m_pTab(pTab)
{
}

CCmnDataExchange::CCmnDataExchange(bool bSaveAndValidate, CCmnWizardEx* pWizard, QWizardPage* pWizardPage)
    : m_bSaveAndValidate(bSaveAndValidate), m_pWizard(pWizard), m_pWizardPage(pWizardPage)
{
}

// Failures

QString CCmnDataExchange::FormatFailMessage(QString const& strHere, QString const& strInBox,
                                            QString const& strBoxName, QString const& strExtra)
{
    QString strMessage = QStringLiteral("<p>");
    // The box form replaces every "%1" with the box name, and is used only when both the form and
    // the name are given; otherwise strHere stands alone. Example: "Enter a number in %1." with
    // box name "Width" becomes "<p>Enter a number in Width.</p>". Extra text that already starts
    // with <p> is appended as is; any other extra text is wrapped in its own paragraph.
    if (!strBoxName.isEmpty() && !strInBox.isEmpty())
        strMessage += QString(strInBox).replace(QLatin1String("%1"), strBoxName);
    else
        strMessage += strHere;
    strMessage += QLatin1String("</p>");
    if (!strExtra.isEmpty()) {
        if (strExtra.startsWith(QLatin1String("<p>")))
            strMessage += strExtra;
        else
            strMessage += QLatin1String("<p>") + strExtra + QLatin1String("</p>");
    }
    return strMessage;
}

QWidget* CCmnDataExchange::MessageParent() const
{
    // An explicit parent wins, then the dialog, the wizard and the tab dialog; with none of these,
    // the message box has no parent.
    if (m_pMessageParent)
        return m_pMessageParent;
    if (m_pDialog)
        return m_pDialog;
    if (m_pWizard)
        return m_pWizard;
    if (m_pTabDialog)
        return m_pTabDialog;
    return nullptr;
}

void CCmnDataExchange::ShowFailContext()
{
    // Both steps can apply: first the tab, then the list row m_nListRow.
    if (m_pTabDialog)
        m_pTabDialog->SetCurrentTab(m_pTab);
    if (m_pListWidget)
        m_pListWidget->setCurrentRow(m_nListRow);
}

namespace {

void FocusFailedControl(QWidget* pWidget)
{
    if (!pWidget)
        return;
    // Selecting the whole text lets the user's typing replace the faulty value at once.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        pEdit->selectAll();
    pWidget->setFocus(Qt::OtherFocusReason);
}

} // namespace

// The context comes forward before the control is focused: bringing a tab or
// a list row forward places that page's initial focus, which would otherwise
// take the focus away from the failing control.
void CCmnDataExchange::ReportFail(QString const& strHere, QString const& strInBox, QString const& strBoxName,
                                  QString const& strExtra, QWidget* pWidget)
{
    ShowFailContext();
    FocusFailedControl(pWidget);
    // The message box is titled with the application title.
    CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, MessageParent(), CmnAppInfo()->m_strApplicationTitle,
                                  FormatFailMessage(strHere, strInBox, strBoxName, strExtra));
}

bool CCmnDataExchange::Fail(QString const& strHere, QString const& strInBox, QString const& strBoxName,
                            QString const& strExtra, QWidget* pWidget)
{
    // Always false: this is the value a failing member hands back to its caller.
    ReportFail(strHere, strInBox, strBoxName, strExtra, pWidget);
    return false;
}

bool CCmnDataExchange::FailOrAskContinue(QString const& strHere, QString const& strInBox, QString const& strBoxName,
                                         QString const& strExtra, QWidget* pWidget)
{
    ShowFailContext();
    FocusFailedControl(pWidget);
    // The question shows the formatted failure message and asks whether to continue. Unlike
    // ReportFail, its title is the parent window's own title, or empty when there is no parent.
    // Only a Yes answer gives true.
    const QString strQuestion = QObject::tr("<p>%1</p><p>Do you wish to continue anyway?</p>")
                                    .arg(FormatFailMessage(strHere, strInBox, strBoxName, strExtra));
    QWidget* pParent = MessageParent();
    return CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, true, pParent,
                                      pParent ? pParent->windowTitle() : QString(), strQuestion)
           == QMessageBox::Yes;
}

// Members that never fail

bool CCmnDataExchange::ExchangeCheck(bool& bValue, QAbstractButton* pButton, QString const&)
{
    // A load writes the variable into the control and a save reads it back; the members below all
    // follow this pattern.
    if (m_bSaveAndValidate)
        bValue = pButton->isChecked();
    else
        pButton->setChecked(bValue);
    return true;
}

bool CCmnDataExchange::ExchangeCheckInverted(bool& bValue, QAbstractButton* pButton, QString const&)
{
    if (m_bSaveAndValidate)
        bValue = !pButton->isChecked();
    else
        pButton->setChecked(!bValue);
    return true;
}

bool CCmnDataExchange::ExchangeRadioPair(bool& bValue, QAbstractButton* pFalse, QAbstractButton* pTrue,
                                         QString const&)
{
    // A save reads only pTrue, so with neither button checked the value is false. A load checks
    // the chosen button before unchecking the other.
    if (m_bSaveAndValidate) {
        bValue = pTrue->isChecked();
    } else {
        (bValue ? pTrue : pFalse)->setChecked(true);
        (bValue ? pFalse : pTrue)->setChecked(false);
    }
    return true;
}

bool CCmnDataExchange::ExchangeRadioPairInverted(bool& bValue, QAbstractButton* pTrue, QAbstractButton* pFalse,
                                                 QString const&)
{
    if (m_bSaveAndValidate) {
        // A save reads only pFalse, so with neither button checked the value is true.
        bValue = !pFalse->isChecked();
    } else {
        (bValue ? pFalse : pTrue)->setChecked(false);
        (bValue ? pTrue : pFalse)->setChecked(true);
    }
    return true;
}

bool CCmnDataExchange::ExchangeGroupBoxCheck(bool& bValue, QGroupBox* pGroupBox, QString const&)
{
    if (m_bSaveAndValidate)
        bValue = pGroupBox->isChecked();
    else
        pGroupBox->setChecked(bValue);
    return true;
}

bool CCmnDataExchange::ExchangeGroupBoxCheckInverted(bool& bValue, QGroupBox* pGroupBox, QString const&)
{
    if (m_bSaveAndValidate)
        bValue = !pGroupBox->isChecked();
    else
        pGroupBox->setChecked(!bValue);
    return true;
}

bool CCmnDataExchange::ExchangeCheckState(int& nState, QCheckBox* pCheckBox, QString const&)
{
    // The int holds a Qt::CheckState: 0 unchecked, 1 partially checked, 2 checked.
    if (m_bSaveAndValidate)
        nState = int(pCheckBox->checkState());
    else
        pCheckBox->setCheckState(Qt::CheckState(nState));
    return true;
}

bool CCmnDataExchange::ExchangeRadioTriple(int& nState, QAbstractButton* pA, QAbstractButton* pB,
                                           QAbstractButton* pC)
{
    if (m_bSaveAndValidate) {
        // A save gives 0 for A, 2 for B and 1 for anything else, including no button checked. A
        // load for state 0, 1 or 2 checks that state's button first, then unchecks the other two.
        nState = pA->isChecked() ? 0 : pB->isChecked() ? 2 : 1;
        return true;
    }
    (nState == 2 ? pB : nState == 0 ? pA : pC)->setChecked(true);
    if (nState != 0)
        pA->setChecked(false);
    if (nState != 2)
        pB->setChecked(false);
    if (nState != 1)
        pC->setChecked(false);
    return true;
}

template <typename T>
bool CCmnDataExchange::ExchangeSpinBox(T& nValue, QSpinBox* pSpinBox, QString const&)
{
    // The value passes through int in both directions.
    if (m_bSaveAndValidate)
        nValue = T(pSpinBox->value());
    else
        pSpinBox->setValue(int(nValue));
    return true;
}

template <typename T>
bool CCmnDataExchange::ExchangeSlider(T& nValue, QAbstractSlider* pSlider, QString const&)
{
    if (m_bSaveAndValidate)
        nValue = T(pSlider->value());
    else
        pSlider->setValue(int(nValue));
    return true;
}

template <typename T>
bool CCmnDataExchange::ExchangeComboBoxIndex(T& nValue, QComboBox* pBox, ECmnDataExchangeFlags flags,
                                             QString const&)
{
    // Without ByItemData, a save gives -1 when nothing is selected.
    if (!flags.testFlag(ECmnDataExchangeFlag::ByItemData)) {
        if (m_bSaveAndValidate)
            nValue = T(pBox->currentIndex());
        else
            pBox->setCurrentIndex(int(nValue));
        return true;
    }
    if (m_bSaveAndValidate) {
        // With ByItemData, a save gives 0 when nothing is selected.
        nValue = pBox->currentIndex() < 0 ? T(0) : T(pBox->currentData(Qt::UserRole).toLongLong());
        return true;
    }
    // A load selects the first item whose user-role data converts to an integer equal to the
    // value; with no match it selects item 0. An empty box is left untouched, because 0 is not
    // below a count of 0. Example: data 10, 20, 30 with value 20 selects item 1.
    int nIndex = 0;
    for (int i = 0; i < pBox->count(); ++i) {
        bool bOk = false;
        if (pBox->itemData(i, Qt::UserRole).toLongLong(&bOk) == qint64(nValue) && bOk) {
            nIndex = i;
            break;
        }
    }
    if (nIndex < pBox->count())
        pBox->setCurrentIndex(nIndex);
    return true;
}

// The template bodies live in this file, so only these five integer types link for the three
// members. long is listed apart from int and qint64 because it is a distinct type.
#define CMN_EXCHANGE_INTEGER_MEMBERS(T)                                                                          \
    template bool CCmnDataExchange::ExchangeSpinBox<T>(T&, QSpinBox*, QString const&);                         \
    template bool CCmnDataExchange::ExchangeSlider<T>(T&, QAbstractSlider*, QString const&);                   \
    template bool CCmnDataExchange::ExchangeComboBoxIndex<T>(T&, QComboBox*, ECmnDataExchangeFlags,            \
                                                             QString const&);
CMN_EXCHANGE_INTEGER_MEMBERS(int)
CMN_EXCHANGE_INTEGER_MEMBERS(qint8)
CMN_EXCHANGE_INTEGER_MEMBERS(qint16)
CMN_EXCHANGE_INTEGER_MEMBERS(long)
CMN_EXCHANGE_INTEGER_MEMBERS(qint64)
#undef CMN_EXCHANGE_INTEGER_MEMBERS

bool CCmnDataExchange::ExchangeDoubleSpinBoxEx(bool bPercent, double& dValue, QDoubleSpinBox* pSpinBox,
                                               QString const&, int nDecimals)
{
    // Percent mode shows a fraction as a percentage: 0.25 appears as 25, and 25 reads back as
    // 0.25.
    const double dScale = bPercent ? 100.0 : 1.0;
    if (m_bSaveAndValidate) {
        dValue = pSpinBox->value() / dScale;
        return true;
    }
    // The decimals are set before the value, because the box rounds a value to its current
    // decimals when the value is set.
    if (nDecimals >= 0)
        pSpinBox->setDecimals(nDecimals);
    pSpinBox->setValue(dValue * dScale);
    return true;
}

bool CCmnDataExchange::ExchangeDoubleSpinBox(double& dValue, QDoubleSpinBox* pSpinBox, QString const& strBoxName,
                                             int nDecimals)
{
    return ExchangeDoubleSpinBoxEx(false, dValue, pSpinBox, strBoxName, nDecimals);
}

bool CCmnDataExchange::ExchangeDoubleSpinBox(float& fValue, QDoubleSpinBox* pSpinBox, QString const& strBoxName,
                                             int nDecimals)
{
    // The float is widened to double for the exchange and narrowed back, so a load leaves it
    // unchanged.
    double dValue = fValue;
    ExchangeDoubleSpinBoxEx(false, dValue, pSpinBox, strBoxName, nDecimals);
    fValue = float(dValue);
    return true;
}

bool CCmnDataExchange::ExchangeDoubleSpinBoxPercent(double& dFraction, QDoubleSpinBox* pSpinBox,
                                                    QString const& strBoxName, int nDecimals)
{
    return ExchangeDoubleSpinBoxEx(true, dFraction, pSpinBox, strBoxName, nDecimals);
}

bool CCmnDataExchange::ExchangeDoubleSpinBoxPercent(float& fFraction, QDoubleSpinBox* pSpinBox,
                                                    QString const& strBoxName, int nDecimals)
{
    double dValue = fFraction;
    ExchangeDoubleSpinBoxEx(true, dValue, pSpinBox, strBoxName, nDecimals);
    fFraction = float(dValue);
    return true;
}

bool CCmnDataExchange::ExchangeDoubleSpinBoxText(QString& strValue, QDoubleSpinBox* pSpinBox, QString const&)
{
    if (m_bSaveAndValidate) {
        strValue = pSpinBox->text();
        return true;
    }
    // A load drops as many characters from the end as the suffix has, then parses the rest; text
    // that does not parse sets 0. Example: "12.5 %" with suffix " %" gives 12.5.
    const QString strNumber = strValue.left(qMax(0, strValue.size() - pSpinBox->suffix().size()));
    pSpinBox->setValue(strNumber.toDouble());
    return true;
}

bool CCmnDataExchange::ExchangeColorButton(QColor& color, TCmnItemButton<QColor>* pButton, QString const&)
{
    if (m_bSaveAndValidate)
        color = pButton->m_value;
    else
        pButton->SetValue(color);
    return true;
}

bool CCmnDataExchange::ExchangeColorButtonName(QString& strColor, TCmnItemButton<QColor>* pButton, QString const&)
{
    // A save stores the color in the "#rrggbb" form of QColor::name(); a load parses it with
    // QColor, and a name that cannot be read gives an invalid color.
    if (m_bSaveAndValidate)
        strColor = pButton->m_value.name();
    else
        pButton->SetValue(QColor(strColor));
    return true;
}

bool CCmnDataExchange::ExchangeItemButtonString(QString& strValue, TCmnItemButton<QString>* pButton, QString const&)
{
    if (m_bSaveAndValidate)
        strValue = pButton->m_value;
    else
        pButton->SetValue(strValue);
    return true;
}
