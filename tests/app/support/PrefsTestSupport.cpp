#include "app/support/PrefsTestSupport.h"

#include "cmn/dialogs/CmnDataExchange.h"
#include "cmn/dialogs/CmnPanel.h"
#include "cmn/dialogs/CmnTab.h"

#include <QLabel>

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
