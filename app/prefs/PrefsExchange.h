#pragma once

// Data exchange steps that the preference panels share.

#include "cmn/dialogs/CmnDataExchange.h"

#include <QComboBox>
#include <QString>

class QLineEdit;

// A CSS text (a font, extra declarations) with its line edit, trimmed. Text
// that could end a declaration, a rule or the style element is refused with
// a message on saving, and the record keeps its value.
bool PrefsExchangeCssText(CCmnDataExchange* pDX, QString& strValue, QLineEdit* pEdit, QString const& strBoxName);

// A text chosen among the items' data. A stored text that no item offers
// shows the item of the default text instead, so that accepting the form
// never writes an empty choice.
bool PrefsExchangeComboBoxDataOrDefault(CCmnDataExchange* pDX, QString& strValue, QComboBox* pBox,
                                        QString const& strDefault);

// An enumeration held as the position of its item.
template <typename E>
bool PrefsExchangeEnumIndex(CCmnDataExchange* pDX, E& eValue, QComboBox* pBox)
{
    int nValue = int(eValue);
    if (!pDX->ExchangeComboBoxIndex(nValue, pBox, ECmnDataExchangeFlags(), QString()))
        return false;
    if (pDX->m_bSaveAndValidate)
        eValue = E(nValue);
    return true;
}
