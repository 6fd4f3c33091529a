#pragma once

#include <QComboBox>
#include <QFlags>
#include <QString>
#include <QVariant>

class QListWidget;
class QWidget;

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

// One pass of values between a settings record and the controls of a panel:
// a load pass puts values into the controls, a save pass reads them back.
class CCmnDataExchange
{
public:
    explicit CCmnDataExchange(bool bSaveAndValidate);

    // Never fails. With ByItemData the value is the current item's user-role
    // data; without it, the current index.
    template <typename T>
    bool ExchangeComboBoxIndex(T& value, QComboBox* pBox, ECmnDataExchangeFlags flags, QString const& strBoxName);

    bool m_bSaveAndValidate;
    bool m_bValidationOff = false;
    QWidget* m_pMessageParent = nullptr;
    QListWidget* m_pListWidget = nullptr;
    int m_nListRow = 0;
};

template <typename T>
bool CCmnDataExchange::ExchangeComboBoxIndex(T& value, QComboBox* pBox, ECmnDataExchangeFlags flags, QString const&)
{
    if (!flags.testFlag(ECmnDataExchangeFlag::ByItemData)) {
        if (m_bSaveAndValidate)
            value = T(pBox->currentIndex());
        else
            pBox->setCurrentIndex(int(value));
        return true;
    }
    if (m_bSaveAndValidate) {
        value = pBox->currentIndex() < 0 ? T(0) : T(pBox->currentData(Qt::UserRole).toLongLong());
        return true;
    }
    int nIndex = 0;
    for (int i = 0; i < pBox->count(); ++i) {
        bool bOk = false;
        if (pBox->itemData(i, Qt::UserRole).toLongLong(&bOk) == qint64(value) && bOk) {
            nIndex = i;
            break;
        }
    }
    if (nIndex < pBox->count())
        pBox->setCurrentIndex(nIndex);
    return true;
}
