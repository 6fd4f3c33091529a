#include "cmn/platform/CmnModalHooks.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QUrl>

namespace {
CCmnModalHooks* s_pHooks = nullptr;
}

CCmnModalHooks::~CCmnModalHooks() = default;

int CCmnModalHooks::ExecMessageBox(QMessageBox* pBox)
{
    return pBox->exec();
}

int CCmnModalHooks::ExecDialog(QDialog* pDialog)
{
    return pDialog->QDialog::exec();
}

int CCmnModalHooks::ExecPageSetupDialog(QPageSetupDialog* pDialog)
{
    return pDialog->exec();
}

QString CCmnModalHooks::GetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                                        QString const& strFilter)
{
    return QFileDialog::getSaveFileName(pParent, strCaption, strFolder, strFilter);
}

QString CCmnModalHooks::GetOpenFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                                        QString const& strFilter)
{
    return QFileDialog::getOpenFileName(pParent, strCaption, strFolder, strFilter);
}

QString CCmnModalHooks::GetExistingDirectory(QWidget* pParent, QString const& strCaption, QString const& strFolder)
{
    return QFileDialog::getExistingDirectory(pParent, strCaption, strFolder, QFileDialog::ShowDirsOnly);
}

QColor CCmnModalHooks::GetColor(QColor const& colorInitial, QWidget* pParent,
                                QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(colorInitial, pParent, QString(), options);
}

bool CCmnModalHooks::OpenUrl(QUrl const& url)
{
    return QDesktopServices::openUrl(url);
}

CCmnModalHooks* CCmnModalHooks::Global()
{
    static CCmnModalHooks s_defaultHooks;
    return s_pHooks ? s_pHooks : &s_defaultHooks;
}

void CCmnModalHooks::SetGlobal(CCmnModalHooks* pHooks)
{
    s_pHooks = pHooks;
}
