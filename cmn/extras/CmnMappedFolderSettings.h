#pragma once

#include <QList>
#include <QPair>
#include <QString>

// Program-wide folder mapping: paths under a source folder are opened under
// its destination folder instead. This application never creates one.
class CCmnMappedFolderSettings
{
public:
    static CCmnMappedFolderSettings* Global();

    QString MapPath(QString const& strPath) const;

    QList<QPair<QString, QString>> m_listMappings; // source folder, destination folder
};
