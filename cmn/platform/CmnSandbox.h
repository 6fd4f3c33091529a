#pragma once

#include <QString>

class CCmnFolderAccess;

// Whether the process runs in an application sandbox. This build has none:
// the answer is "no", found once and kept.
bool CmnIsSandboxed();
bool CmnQuerySandbox();

// File names differ by case on this platform's file systems.
bool CmnIsFileSystemCaseSensitive();

// Called after the user chose or dropped a file while sandboxed; the result
// is always empty and callers ignore it.
QString CmnSandboxAccessFolder(QString const& strPath);

// The folder that grants access to a path; no folder ever does here.
CCmnFolderAccess* CmnFindSecurityScopedFolder(QString const& strPath);

// The parent folders of a path, innermost first, as the access look-up walks
// them: "a/b/c" gives "a/b" and "a"; a leading "/" is never a folder of its own.
QStringList CmnParentFoldersForAccess(QString const& strPath);
