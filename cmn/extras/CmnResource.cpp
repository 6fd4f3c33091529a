/*
 * Describes one path as a file or a folder, read first as a compiled-in resource for the locale
 * and otherwise from the file system. Either way it fills the name, folder flag, child names and
 * size, and m_bIsFile ends as the opposite of m_bIsFolder.
 */
#include "cmn/extras/CmnResource.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The toolkit keeps a resource's folder questions to itself.
class CResourceEntry : public QResource
{
public:
    using QResource::QResource;
    using QResource::children;
    using QResource::isDir;
};

} // namespace

CCmnResource::CCmnResource(QString const& strPath, QLocale const& locale)
    : m_resource(strPath, locale)
{
    // A second object through the subclass, since QResource keeps isDir and children from public
    // use.
    const CResourceEntry entry(strPath, locale);
    if (entry.isValid()) {
        m_strFileName = entry.fileName();
        m_bIsFolder = entry.isDir();
        m_asChildren = m_bIsFolder ? entry.children() : QStringList();
        m_nSize = entry.size();
    } else {
        // A disk folder lists its entries unsorted, without "." and "..", and reports size zero.
        const QFileInfo info(strPath);
        m_strFileName = info.absoluteFilePath();
        m_bIsFolder = info.isDir();
        m_asChildren = m_bIsFolder ? QDir(strPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Unsorted)
                                   : QStringList();
        m_nSize = m_bIsFolder ? 0 : info.size();
    }
    m_bIsFile = !m_bIsFolder;
}
