/*
 * Form helpers shared by the preference panels: laying out a labelled grid row, and the CSS text
 * and combo box exchanges with their checks.
 */
#include "app/prefs/PrefsHelpers.h"

#include "cmn/dialogs/CmnTabOrDialogOrPanelOrPageMixin.h"
#include "cmn/widgets/CmnLabel.h"
#include "ged/settings/MiscStyles.h"

#include <QGridLayout>
#include <QLineEdit>

CCmnLabel* PrefsAddLabelledRow(CCmnTabOrDialogOrPanelOrPageMixin* pOwner, QGridLayout* pGrid, int nRow,
                               QString const& strLabel, QWidget* pControl, QString const& strKey, QLayout* pCell,
                               int nSpan)
{
    auto* pLabel = new CCmnLabel(strLabel);
    pLabel->setBuddy(pControl);
    pOwner->SetWhatsThis(pControl, strKey);
    pGrid->addWidget(pLabel, nRow, 0);
    // A given cell layout is placed instead of the control, so a control wrapped with a stretch or
    // with siblings still sits in column 1. The label stays the control's buddy either way.
    if (pCell)
        pGrid->addLayout(pCell, nRow, 1, 1, nSpan);
    else
        pGrid->addWidget(pControl, nRow, 1, 1, nSpan);
    return pLabel;
}

bool PrefsExchangeCssText(CCmnDataExchange* pDX, QString& strValue, QLineEdit* pEdit, QString const& strBoxName)
{
    // Working on a copy keeps the record's value when the text fails IsCssSafeText on saving.
    QString strText = strValue;
    if (!pDX->ExchangeLineEditText(strText, pEdit, ECmnDataExchangeFlag::Trim, strBoxName))
        return false;
    if (!pDX->m_bSaveAndValidate)
        return true;
    // The text is checked only on saving; on loading the stored text is shown as it is.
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
        if (nIndex < 0)
            nIndex = pBox->findData(strDefault, Qt::UserRole, flags);
        // With neither text found nIndex is -1, which leaves the box with no current item.
        pBox->setCurrentIndex(nIndex);
        return true;
    }
    return pDX->ExchangeComboBoxText(strValue, pBox, ECmnDataExchangeFlag::ByItemData, QString());
}
