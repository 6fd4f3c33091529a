#include "cmn/extras/CmnMappedFolderSettings.h"

CCmnMappedFolderSettings* CCmnMappedFolderSettings::Global()
{
    return nullptr;
}

// A source folder matches the whole path, or its beginning when a "/"
// follows; folders compare without regard to case.
QString CCmnMappedFolderSettings::MapPath(QString const& strPath) const
{
    for (auto const& mapping : m_listMappings) {
        const QString& strSource = mapping.first;
        if (!strPath.startsWith(strSource, Qt::CaseInsensitive))
            continue;
        if (strPath.size() == strSource.size())
            return mapping.second;
        if (strPath.at(strSource.size()) == QLatin1Char('/'))
            return mapping.second + strPath.mid(strSource.size());
    }
    return strPath;
}
