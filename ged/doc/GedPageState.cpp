// The state of the page being generated, and the names a web export gives to
// pages and to the files they embed.

#include "ged/doc/Ged.h"

#include "ged/format/GedMediaFile.h"
#include "ged/format/GedThumbnail.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"

#include <QUrl>

bool CGed::SetCurrentPage(QString const& strPath)
{
    if (strPath.isEmpty() || !strPath.startsWith(QLatin1Char('/')))
        return false;
    QString const strKey = strPath.mid(1);
    if (strKey == QLatin1String("CSS"))
        return false;
    m_strPagePath = strKey;
    int const nArgs = strKey.indexOf(QLatin1Char('_'));
    CClassicWebPageQueryArgs args;
    if (nArgs >= 0)
        args.Decode(strKey.mid(nArgs + 1));
    // Page keys are written percent-encoded, like their arguments.
    m_strPageKey = QUrl::fromPercentEncoding(strKey.left(nArgs >= 0 ? nArgs : strKey.length()).toUtf8());
    m_listPageArgs = args.Pairs();

    QString strId;
    for (auto const& pair : qAsConst(m_listPageArgs)) {
        if (pair.first == QLatin1String("id")) {
            strId = pair.second;
            break;
        }
    }
    m_pCurrentRec = strId.isEmpty() ? nullptr : FindRec(strId, EGedRecFlags());
    m_pCurrentIndi = m_pCurrentRec && (m_pCurrentRec->Flags() & GEDREC_INDI) ? m_pCurrentRec : nullptr;
    m_pCurrentFam = m_pCurrentRec && (m_pCurrentRec->Flags() & GEDREC_FAM) ? m_pCurrentRec : nullptr;

    // The same page always reads the same.
    m_nUniqueID = 0;
    m_fPageAnchors = false;
    m_fNoOutsideLinks = false;
    m_nRandW = 9874;
    m_nRandZ = 1234;
    return true;
}

QString CGed::PageKeyToExportFileName(QString const& strPagePath)
{
    int const nHash = strPagePath.indexOf(QLatin1Char('#'));
    QString const strIdentity = nHash >= 0 ? strPagePath.left(nHash) : strPagePath;
    QString strName = m_mapExportPageFileNames.value(strIdentity);
    if (strName.isEmpty()) {
        strName = m_mapExportFixedFileNames.value(strIdentity);
        if (strName.isEmpty())
            strName = QString::number(m_nNextExportPageNo++) + m_exportWebOptions.m_strExtn;
        m_mapExportPageFileNames.insert(strIdentity, strName);
        m_stackExportQueue.push(strIdentity);
    }
    if (nHash >= 0 && nHash + 1 < strPagePath.length())
        strName += QLatin1Char('#') + strPagePath.mid(nHash + 1);
    return strName;
}

bool CGed::PopQueuedExportPage(QString& strPagePath, QString& strFileName)
{
    if (m_stackExportQueue.isEmpty())
        return false;
    strPagePath = m_stackExportQueue.pop();
    strFileName = m_mapExportPageFileNames.value(strPagePath);
    return true;
}

namespace {

// The extension a written copy keeps: the suffix of the source's last path
// segment when it is 1 to 10 letters and digits, else none. Every name the
// export writes is the program's own, so none can reach out of its folder.
QString ExportExtension(QString const& strUrl)
{
    QString const strPath = QUrl(strUrl).path();
    QString const strLast = strPath.mid(strPath.lastIndexOf(QLatin1Char('/')) + 1);
    int const nDot = strLast.lastIndexOf(QLatin1Char('.'));
    if (nDot < 0)
        return QString();
    QString const strSuffix = strLast.mid(nDot + 1);
    if (strSuffix.isEmpty() || strSuffix.length() > 10)
        return QString();
    for (QChar const ch : strSuffix)
        if (ch.unicode() > 0x7F || !ch.isLetterOrNumber())
            return QString();
    return QLatin1Char('.') + strSuffix;
}

} // namespace

QString CGed::MapUrlForExport(QString const& strUrl)
{
    int const nColon = strUrl.indexOf(QLatin1Char(':'));
    if (nColon < 0)
        return strUrl;
    QString const strScheme = strUrl.left(nColon).toLower();

    if (strScheme == QLatin1String("file")) {
        if (!m_exportWebOptions.m_bCopyLocalFiles)
            return strUrl;
        // File names keep their case: two paths that differ in case are two files.
        QString const strKey = QUrl(strUrl).toLocalFile();
        if (m_mapExportSkippedLocalFiles.contains(strKey))
            return QString();
        QString strName = m_mapExportLocalFiles.value(strKey);
        if (strName.isEmpty()) {
            // Only pictures, sounds, films and documents are copied.
            QString strWhy;
            EGedMediaFile const eCheck = GedCheckMediaFile(strKey, &strWhy);
            if (eCheck != EGedMediaFile::Copy) {
                m_mapExportSkippedLocalFiles.insert(strKey, qMakePair(eCheck, strWhy));
                return QString();
            }
            strName = QStringLiteral("i%1").arg(m_nNextLocalFileNo++) + ExportExtension(strUrl);
            m_mapExportLocalFiles.insert(strKey, strName);
        }
        return strName;
    }
    if (strScheme == QLatin1String("qrc")) {
        QString strName = m_mapExportResources.value(strUrl);
        if (strName.isEmpty()) {
            strName = QStringLiteral("x%1").arg(m_nNextResourceNo++) + ExportExtension(strUrl);
            m_mapExportResources.insert(strUrl, strName);
        }
        return strName;
    }
    if (strScheme == QLatin1String("thumb")) {
        auto it = m_mapExportThumbnails.constFind(strUrl);
        if (it != m_mapExportThumbnails.constEnd())
            return it.value().second;
        // "thumb://SIZE/PATH", read as the viewer reads it; the size must be a number.
        QString const strRest = strUrl.mid(nColon + 3);
        int const nSlash = strRest.indexOf(QLatin1Char('/'));
        bool fOk = false;
        int const nSize = nSlash > 0 ? strRest.left(nSlash).toInt(&fOk) : 0;
        QString strPath;
        if (fOk && nSize > 0 && GedParseThumbnailUrl(QUrl(strUrl), nullptr, &strPath)) {
            QPair<QByteArray, QString> const thumbnail = GedGetThumbnail(strPath, nSize);
            if (!thumbnail.first.isEmpty()) {
                QString const strName = QStringLiteral("t%1.").arg(++m_nLastThumbnailNo) + thumbnail.second;
                m_mapExportThumbnails.insert(strUrl, qMakePair(thumbnail.first, strName));
                return strName;
            }
        }
        // No picture to show: the page names no file that is not written.
        return QString();
    }
    return strUrl;
}
