/*
 * Stores folder mappings as two parallel lists and rewrites paths through them. Every change to
 * the lists through PersistExchange loading, Clear or AddMapping clears m_bBuilt. The next MapPath
 * then rebuilds a hash from source to destination and a list of the sources sorted longest first,
 * so the deepest matching source wins. Folder names compare under the file system's case rule.
 * Static methods create, replace, persist and delete one process-wide record.
 */
#include "cmn/extras/CmnMappedFolderSettings.h"

#include "cmn/platform/CmnSandbox.h"
#include "cmn/settings/CmnPersistExchange.h"

#include <QDir>

#include <algorithm>
#include <memory>

namespace {

std::unique_ptr<CCmnMappedFolderSettings> s_pGlobal;

Qt::CaseSensitivity FolderCase()
{
    return CmnIsFileSystemCaseSensitive() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

} // namespace

void CCmnMappedFolderSettings::PersistExchange(CCmnPersistExchange const& px,
                                               CCmnMappedFolderSettings const* pDefaults)
{
    // pDefaults is dereferenced, so it must not be null.
    px.ExchangeStringList(QStringLiteral("srcdirs"), m_asSourceFolders, pDefaults->m_asSourceFolders);
    px.ExchangeStringList(QStringLiteral("destdirs"), m_asDestinationFolders, pDefaults->m_asDestinationFolders);
    if (px.IsLoading())
        m_bBuilt = false;
}

void CCmnMappedFolderSettings::Clear()
{
    m_asSourceFolders.clear();
    m_asDestinationFolders.clear();
    m_bBuilt = false;
}

void CCmnMappedFolderSettings::AddMapping(QString const& strSource, QString const& strDestination)
{
    m_asSourceFolders.append(strSource);
    m_asDestinationFolders.append(strDestination);
    m_bBuilt = false;
}

bool CCmnMappedFolderSettings::HasSourceFolder(QString const& strFolder) const
{
    return m_asSourceFolders.contains(strFolder, FolderCase());
}

void CCmnMappedFolderSettings::Build()
{
    m_asSourcesByLength.clear();
    m_hashLookUp.clear();
    // A stored record may hold lists of different lengths; only pairs count.
    const int nCount = qMin(m_asSourceFolders.size(), m_asDestinationFolders.size());
    for (int i = 0; i < nCount; ++i) {
        // Keys get "/" separators, while the path given to MapPath is compared as it stands.
        const QString strKey = QDir::fromNativeSeparators(m_asSourceFolders.at(i));
        // An empty source would take in every absolute path.
        if (strKey.isEmpty())
            continue;
        // For a repeated source, the later pair's destination replaces the earlier one in the
        // hash.
        m_hashLookUp.insert(strKey, m_asDestinationFolders.at(i));
        m_asSourcesByLength.append(strKey);
    }
    std::sort(m_asSourcesByLength.begin(), m_asSourcesByLength.end(), CCmnLessThanFunctor_StringLengthDescending());
    m_bBuilt = true;
}

QString CCmnMappedFolderSettings::MapPath(QString const& strPath)
{
    if (!m_bBuilt)
        Build();
    const Qt::CaseSensitivity cs = FolderCase();
    for (QString const& strKey : qAsConst(m_asSourcesByLength)) {
        const int nLength = strKey.size();
        if (QString::compare(strKey, strPath, cs) == 0)
            return m_hashLookUp.value(strKey);
        // Matches only at a folder boundary. With key "C:/data" mapped to "D:/m", "C:/data/x.txt"
        // has '/' at index 7 and becomes "D:/m/x.txt", while "C:/database" has 'b' there and is
        // skipped.
        if (nLength < strPath.size() && strPath.at(nLength) == QLatin1Char('/')
            && QString::compare(strKey, strPath.leftRef(nLength), cs) == 0)
            return m_hashLookUp.value(strKey) + strPath.mid(nLength);
    }
    return strPath;
}

void CCmnMappedFolderSettings::CreateGlobal()
{
    // A second call keeps the existing record.
    if (!s_pGlobal)
        s_pGlobal.reset(new CCmnMappedFolderSettings);
}

void CCmnMappedFolderSettings::DeleteGlobal()
{
    s_pGlobal.reset();
}

CCmnMappedFolderSettings* CCmnMappedFolderSettings::Global()
{
    return s_pGlobal.get();
}

void CCmnMappedFolderSettings::SetGlobal(CCmnMappedFolderSettings const& settings)
{
    Q_ASSERT(s_pGlobal);
    // The copy also takes the source's lookup cache and built flag.
    if (s_pGlobal)
        *s_pGlobal = settings;
}

void CCmnMappedFolderSettings::PersistGlobal(CCmnPersistExchange const& px)
{
    Q_ASSERT(s_pGlobal);
    if (s_pGlobal) {
        // Default-constructed, so the defaults are empty lists.
        const CCmnMappedFolderSettings defaults;
        s_pGlobal->PersistExchange(px, &defaults);
    }
}
