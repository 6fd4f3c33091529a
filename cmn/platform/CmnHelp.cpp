#include "cmn/platform/CmnHelp.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/platform/CmnModalHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

QString s_strResourcesFolderOverride;

QString UserGuidePath()
{
    return CmnResourcesFolder() + QLatin1String("/userguide.pdf");
}

QUrl HelpPageUrl(QString const& strPage)
{
    return QUrl(CmnHelpFolderUrl() + strPage, QUrl::TolerantMode);
}

} // namespace

QString CmnResourcesFolder()
{
    if (!s_strResourcesFolderOverride.isEmpty())
        return s_strResourcesFolderOverride;
    const QString strExeFolder = QCoreApplication::applicationDirPath();
    const QString strInstalled = QDir::cleanPath(strExeFolder + QLatin1String("/../share/kinloom"));
    return QFileInfo(strInstalled).isDir() ? strInstalled : strExeFolder;
}

void CmnSetResourcesFolderOverride(QString const& strFolder)
{
    s_strResourcesFolderOverride = strFolder;
}

QString CmnHelpFolder()
{
    return CmnResourcesFolder() + QLatin1String("/help/");
}

QString CmnHelpFolderUrl()
{
    return QUrl::fromLocalFile(CmnHelpFolder()).toString();
}

void CmnShowHelpPage(QWidget*, QString const& strPage)
{
    if (strPage.isEmpty() || CmnHelpFolderUrl().isEmpty())
        return;
    CCmnModalHooks::Global()->OpenUrl(HelpPageUrl(strPage));
}

QString CmnHelpPageUrl(QWidget*, QString const& strPage)
{
    if (strPage.isEmpty() || CmnHelpFolderUrl().isEmpty())
        return QString();
    return HelpPageUrl(strPage).toString();
}

bool CmnHelpPageExists(QString const& strPage)
{
    return !strPage.isEmpty() && QFileInfo(CmnHelpFolder() + strPage).isFile();
}

bool CmnUserGuideExists()
{
    return QFileInfo(UserGuidePath()).isFile();
}

void CmnShowUserGuide()
{
    CCmnModalHooks::Global()->OpenUrl(QUrl::fromLocalFile(UserGuidePath()));
}

QString CmnPreferencesMenuCommandHtml()
{
    return QStringLiteral("<b>%1</b> (on the <b>%2</b> menu)")
        .arg(CmnAppInfo()->PreferencesName(false), CmnAppInfo()->m_strApplicationTitle);
}
