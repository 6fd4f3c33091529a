/*
 * Installs application information titled "Kinloom", creates the global system settings with the
 * day-first date input pattern "[[dd/]mm/]yyyy", and sets the default dialog window flags before
 * any dialog is built.
 */
#include "cmn/support/DialogsTestSetup.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnDialog.h"
#include "cmn/settings/CmnSystemSettings.h"

void SetUpDialogsTest()
{
    CCmnAppInfo info;
    info.SetProjectName(QStringLiteral("Ged"));
    info.SetApplicationName(QStringLiteral("Kinloom"));
    info.SetApplicationTitle(QStringLiteral("Kinloom"));
    info.InstallAsGlobal();
    CCmnSystemSettings::CreateGlobal();
    CCmnSystemSettings::GlobalForUpdate()->m_strInputDateFormat = QStringLiteral("[[dd/]mm/]yyyy");
    s_nDefaultDialogWindowFlags = 0x3000;
}
