#pragma once

#include <QString>

class QWidget;

// The sandbox side of choosing folders. The default asks the platform
// (CmnIsSandboxed, CmnSandboxAccessFolder); tests install their own to act
// as a sandboxed build.
class CCmnFolderAccessLayer
{
public:
    virtual ~CCmnFolderAccessLayer();

    virtual bool IsSandboxed();
    // A remark on the access to a chosen folder; empty when there is none.
    virtual QString AccessFolder(QString const& strFolder);

    // The layer in force; never null.
    static CCmnFolderAccessLayer* Global();
    // Installs another layer (not owned); null goes back to the platform's.
    static void SetGlobal(CCmnFolderAccessLayer* pLayer);
};

// Asks for an existing folder through the modal seam, the caption titling
// the chooser. In a sandbox, the platform's remark on access to the chosen
// folder is shown as a warning under the same title. Empty when cancelled.
QString CmnChooseFolder(QWidget* pParent, QString const& strCaption, QString const& strStart);
