#pragma once

#include <QLocale>
#include <QResource>
#include <QStringList>

// One entry of the compiled-in resources, a file or a folder, read for a
// locale. A path outside the resources is read from the file system, so
// that the same code serves a folder on disk.
class CCmnResource
{
public:
    CCmnResource(QString const& strPath, QLocale const& locale);

    QResource m_resource;
    QString m_strFileName;
    bool m_bIsFolder = false;
    bool m_bIsFile = true;
    QStringList m_asChildren; // names of a folder's entries
    qint64 m_nSize = 0;
};
