/*
 * A tab that hosts one panel through TCmnPanelHost and adds nothing else.
 */
#include "cmn/dialogs/CmnPanelTab.h"

CCmnPanelTab::CCmnPanelTab(QWidget* pParent, Qt::Orientation eOrientation)
    : TCmnPanelHost<CCmnTab>(pParent, eOrientation)
{
}
