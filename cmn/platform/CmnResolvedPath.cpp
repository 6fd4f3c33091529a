/*
 * Resolves a path for opening by running it through the global folder mapping, and names it in
 * messages. Description builds its text from the path as given. It adds the sandbox access state
 * only while sandboxed with an access record, and the mapped path only when mapping changed it.
 */
#include "cmn/platform/CmnResolvedPath.h"

#include "cmn/extras/CmnMappedFolderSettings.h"
#include "cmn/extras/CmnSecurityScopedBookmarkedFolderSettings.h"
#include "cmn/platform/CmnSandbox.h"

#include <QDir>

// A fresh record starts inaccessible with an empty description, so it counts as no access until
// something fills it in.
QSharedPointer<CCmnFolderAccess> CmnNewFolderAccess()
{
    return QSharedPointer<CCmnFolderAccess>::create();
}

CCmnResolvedPath::CCmnResolvedPath(QString const& strPath)
    : m_strPath(strPath)
{
    CCmnMappedFolderSettings* pMapping = CCmnMappedFolderSettings::Global();
    // Without mapping settings the path is opened as given.
    m_strMappedPath = pMapping ? pMapping->MapPath(strPath) : strPath;
    if (CmnQuerySandbox())
        CmnFindSecurityScopedFolder(m_strMappedPath);
}

QString CCmnResolvedPath::Description(QString const& strLabel, QString const& strExtra) const
{
    QString str = strLabel;
    // Tested on the mapped path, so a path that maps to nothing is described by its label alone.
    if (m_strMappedPath.isEmpty())
        return str;
    str += QLatin1String(" (") + QDir::toNativeSeparators(m_strPath);
    if (CmnIsSandboxed() && m_pFolderAccess) {
        if (!m_pFolderAccess->m_bAccessible)
            str += QLatin1String(" - inaccessible");
        else if (!m_pFolderAccess->m_strDescription.isEmpty())
            str += QLatin1String(" - ") + m_pFolderAccess->m_strDescription;
    }
    // Example: label "File", path "/x/a.txt" mapped to "/m/a.txt", extra "read only" gives "File
    // (/x/a.txt [mapped to /m/a.txt]), read only", with native separators.
    if (m_strPath != m_strMappedPath)
        str += QLatin1String(" [mapped to ") + QDir::toNativeSeparators(m_strMappedPath) + QLatin1Char(']');
    str += QLatin1Char(')');
    if (!strExtra.isEmpty())
        str += QLatin1String(", ") + strExtra;
    return str;
}
