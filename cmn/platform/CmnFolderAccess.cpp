/*
 * Lets folder choice ask for sandbox access through a replaceable layer. Global gives the
 * installed layer or the built-in one that forwards to the platform, and CmnChooseFolder uses that
 * layer after the modal hooks return a folder.
 */
#include "cmn/platform/CmnFolderAccess.h"

#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/platform/CmnSandbox.h"

namespace {
CCmnFolderAccessLayer s_platformLayer;
CCmnFolderAccessLayer* s_pLayer = nullptr;
} // namespace

CCmnFolderAccessLayer::~CCmnFolderAccessLayer() = default;

bool CCmnFolderAccessLayer::IsSandboxed()
{
    return CmnIsSandboxed();
}

QString CCmnFolderAccessLayer::AccessFolder(QString const& strFolder)
{
    return CmnSandboxAccessFolder(strFolder);
}

CCmnFolderAccessLayer* CCmnFolderAccessLayer::Global()
{
    // The built-in layer is static, so Global is never null.
    return s_pLayer ? s_pLayer : &s_platformLayer;
}

void CCmnFolderAccessLayer::SetGlobal(CCmnFolderAccessLayer* pLayer)
{
    s_pLayer = pLayer;
}

QString CmnChooseFolder(QWidget* pParent, QString const& strCaption, QString const& strStart)
{
    const QString strFolder = CCmnModalHooks::Global()->GetExistingDirectory(pParent, strCaption, strStart);
    // A cancelled chooser returns empty before any sandbox call, so no access is requested.
    if (strFolder.isEmpty())
        return strFolder;
    CCmnFolderAccessLayer* pLayer = CCmnFolderAccessLayer::Global();
    if (pLayer->IsSandboxed()) {
        const QString strRemark = pLayer->AccessFolder(strFolder);
        // An empty remark means access needs no word to the user.
        if (!strRemark.isEmpty())
            CCmnMessageBoxEx::ShowMessage(QMessageBox::Warning, pParent, strCaption, strRemark);
    }
    return strFolder;
}
