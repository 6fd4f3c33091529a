#pragma once

#include <QSharedPointer>
#include <QString>

// Access to one folder granted by the platform; shared by the paths inside it.
class CCmnFolderAccess
{
public:
    bool m_bAccessible = false;
    QString m_strDescription;
};

QSharedPointer<CCmnFolderAccess> CmnNewFolderAccess();

// A file path ready to be opened: the path as given, the path to open after
// folder mapping, and the access record of its folder. Files are opened
// through m_strMappedPath and named in messages through Description().
class CCmnResolvedPath
{
public:
    explicit CCmnResolvedPath(QString const& strPath);

    // "label (path), extra"; the label alone for an empty path.
    QString Description(QString const& strLabel, QString const& strExtra = QString()) const;

    QString m_strPath;
    QString m_strMappedPath;
    QSharedPointer<CCmnFolderAccess> m_pFolderAccess;
};
