#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class CCmnPersistExchange;

// Orders strings longest first; strings of equal length in no fixed order.
class CCmnLessThanFunctor_StringLengthDescending
{
public:
    bool operator()(QString const& strA, QString const& strB) const { return strA.size() > strB.size(); }
};

// Folder mappings: a path inside a source folder is opened at the same place
// under the destination folder instead. Entry i of the two lists forms one
// mapping. The process-wide record, when it exists, maps every path that the
// framework resolves; this application never creates it.
class CCmnMappedFolderSettings
{
public:
    CCmnMappedFolderSettings() = default;

    void PersistExchange(CCmnPersistExchange const& px, CCmnMappedFolderSettings const* pDefaults);
    void Clear();
    void AddMapping(QString const& strSource, QString const& strDestination);
    bool HasSourceFolder(QString const& strFolder) const;
    // The path under the destination of the longest source folder that
    // holds it; unchanged when none does. Folders compare as the file system
    // does: letter case counts here.
    QString MapPath(QString const& strPath);

    static void CreateGlobal();
    static void DeleteGlobal();
    static CCmnMappedFolderSettings* Global();
    static void SetGlobal(CCmnMappedFolderSettings const& settings);
    static void PersistGlobal(CCmnPersistExchange const& px);

    QStringList m_asSourceFolders;      // as typed, trimmed
    QStringList m_asDestinationFolders; // with "/" separators
    bool m_bBuilt = false;
    QStringList m_asSourcesByLength;
    QHash<QString, QString> m_hashLookUp;

private:
    void Build();
};
