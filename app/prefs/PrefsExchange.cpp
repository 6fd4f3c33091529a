/*
 * Exchange steps shared by the preference panels: a CSS text with a check on saving, and a combo
 * box choice by item data with a fallback.
 */
#include "app/prefs/PrefsExchange.h"

#include "ged/settings/MiscStyles.h"

#include <QLineEdit>

bool PrefsExchangeCssText(CCmnDataExchange* pDX, QString& strValue, QLineEdit* pEdit, QString const& strBoxName)
{
    // The edit goes through a copy, so text refused on saving never reaches strValue.
    QString strText = strValue;
    if (!pDX->ExchangeLineEditText(strText, pEdit, ECmnDataExchangeFlag::Trim, strBoxName))
        return false;
    if (!pDX->m_bSaveAndValidate)
        return true;
    if (!CMiscStyles::IsCssSafeText(strText))
        return pDX->Fail(QStringLiteral("This text may not contain any of the characters &lt; &gt; { } \" '"),
                         QStringLiteral("The '%1' box may not contain any of the characters &lt; &gt; { } \" '"),
                         strBoxName, QString(), pEdit);
    strValue = strText;
    return true;
}

bool PrefsExchangeComboBoxDataOrDefault(CCmnDataExchange* pDX, QString& strValue, QComboBox* pBox,
                                        QString const& strDefault)
{
    if (!pDX->m_bSaveAndValidate) {
        const Qt::MatchFlags flags = Qt::MatchExactly | Qt::MatchCaseSensitive;
        int nIndex = pBox->findData(strValue, Qt::UserRole, flags);
        // On loading, a stored text that no item carries falls back to the default's item. If that
        // is missing too, the index stays -1 and no item is current.
        if (nIndex < 0)
            nIndex = pBox->findData(strDefault, Qt::UserRole, flags);
        pBox->setCurrentIndex(nIndex);
        return true;
    }
    return pDX->ExchangeComboBoxText(strValue, pBox, ECmnDataExchangeFlag::ByItemData, QString());
}
