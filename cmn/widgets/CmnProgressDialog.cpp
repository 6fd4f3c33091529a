#include "cmn/widgets/CmnProgressDialog.h"

void CCmnProgressDialog::SetUpCommon(QString const& strTitle)
{
    if (!strTitle.isEmpty())
        setWindowTitle(strTitle);
    setWindowModality(Qt::ApplicationModal);
    setAutoReset(false);
}

void CCmnProgressDialog::SetUp(QString const& strTitle)
{
    SetUpCommon(strTitle);
    setCancelButtonText(QStringLiteral("&Cancel"));
}

void CCmnProgressDialog::SetUpWithoutCancel(QString const& strTitle)
{
    SetUpCommon(strTitle);
    setCancelButton(nullptr);
}
