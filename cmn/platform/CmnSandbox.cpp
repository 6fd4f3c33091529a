/*
 * Answers the sandbox and case-sensitivity questions for a platform without an application
 * sandbox. CmnQuerySandbox finds the answer once and caches it in two file-scope flags, and
 * CmnIsSandboxed reads it through that cache. The folder look-up walks the parent folders from
 * CmnParentFoldersForAccess against the global bookmarked folder list, but returns no record in
 * any case.
 */
#include "cmn/platform/CmnSandbox.h"

#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/platform/CmnResolvedPath.h"

#include <QStringList>

namespace {
bool s_bSandboxTested = false;
bool s_bSandboxed = false;
}

bool CmnIsSandboxed()
{
    return CmnQuerySandbox();
}

bool CmnQuerySandbox()
{
    // Later calls return the cached answer without testing again.
    if (s_bSandboxTested)
        return s_bSandboxed;
    s_bSandboxTested = true;
    // No application sandbox exists on this platform.
    s_bSandboxed = false;
    return s_bSandboxed;
}

bool CmnIsFileSystemCaseSensitive()
{
    return true;
}

QString CmnSandboxAccessFolder(QString const& strPath)
{
    CmnFindSecurityScopedFolder(strPath);
    return QString();
}

CCmnFolderAccess* CmnFindSecurityScopedFolder(QString const& strPath)
{
    const CCmnSecurityScopedBookmarkedFolderSettings* pFolders = CCmnSecurityScopedBookmarkedFolderSettings::Global();
    // Without bookmarked folder settings there is nothing to search.
    if (!pFolders)
        return nullptr;
    const QStringList asParents = CmnParentFoldersForAccess(strPath);
    for (QString const& strParent : asParents) {
        // Folder names are matched regardless of case.
        if (pFolders->m_asFolders.contains(strParent, Qt::CaseInsensitive))
            break; // access records are never made in this build
    }
    return nullptr;
}

QStringList CmnParentFoldersForAccess(QString const& strPath)
{
    QStringList asParents;
    // Example: "/a/b/c" finds the slash at 4 and gives "/a/b", then at 2 gives "/a". The next
    // slash is at 0, which ends the loop, so "/" is never added. A path with no slash gives an
    // empty list.
    int nSlash = strPath.lastIndexOf(QLatin1Char('/'));
    while (nSlash > 0) {
        asParents.append(strPath.left(nSlash));
        nSlash = strPath.lastIndexOf(QLatin1Char('/'), nSlash - 1);
    }
    return asParents;
}
