#pragma once

// Steps of building and exchanging forms that the preference panels share.

#include "cmn/dialogs/CmnDataExchange.h"

#include <QComboBox>
#include <QString>

class CCmnLabel;
class CCmnTabOrDialogOrPanelOrPageMixin;
class QGridLayout;
class QLayout;
class QLineEdit;

// A label in column 0 and its control from column 1 over nSpan columns, or
// the layout that holds the control when one is given. The label is the
// control's buddy; the control takes the owner's help under strKey.
CCmnLabel* PrefsAddLabelledRow(CCmnTabOrDialogOrPanelOrPageMixin* pOwner, QGridLayout* pGrid, int nRow,
                               QString const& strLabel, QWidget* pControl, QString const& strKey,
                               QLayout* pCell = nullptr, int nSpan = 1);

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
