/*
 * Thin wrappers for preference tests. A load or save is one data exchange run over a panel or tab,
 * made with false to load and true to save. The finders search a widget tree for a control by its
 * visible text, with '&' accelerator marks taken out before comparing.
 */
#include "app/support/PrefsTestSupport.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnOptionsDialog.h"
#include "cmn/dialogs/CmnTab.h"
#include "cmn/widgets/CmnDialogButtonBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

bool PrefsLoad(CCmnPanel& panel)
{
    CCmnDataExchange dx(false);
    return panel.DoDataExchange(&dx);
}

bool PrefsSave(CCmnPanel& panel)
{
    CCmnDataExchange dx(true);
    return panel.DoDataExchange(&dx);
}

bool PrefsLoad(CCmnTab& tab)
{
    CCmnDataExchange dx(false);
    return tab.DoDataExchange(&dx);
}

bool PrefsSave(CCmnTab& tab)
{
    CCmnDataExchange dx(true);
    return tab.DoDataExchange(&dx);
}

QLabel* PrefsFindLabel(QWidget* pRoot, QString const& strText)
{
    for (QLabel* pLabel : pRoot->findChildren<QLabel*>())
        // Accelerators may have been given to the labels.
        if (QString(pLabel->text()).remove(QLatin1Char('&')) == strText)
            return pLabel;
    return nullptr;
}

QCheckBox* PrefsFindCheckBox(QWidget* pRoot, QString const& strText)
{
    for (QCheckBox* pBox : pRoot->findChildren<QCheckBox*>())
        if (QString(pBox->text()).remove(QLatin1Char('&')) == strText)
            return pBox;
    return nullptr;
}

QPushButton* PrefsResetButton(CCmnOptionsDialog* pDialog)
{
    // A dialog that has not been laid out has no button box yet, and null is returned then.
    if (!pDialog->m_pButtonBox)
        return nullptr;
    for (QAbstractButton* pButton : pDialog->m_pButtonBox->buttons())
        if (QString(pButton->text()).remove(QLatin1Char('&')) == QLatin1String("Reset All"))
            return qobject_cast<QPushButton*>(pButton);
    return nullptr;
}
