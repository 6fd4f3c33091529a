/*
 * Finds the resources folder, its help pages and the user guide, with a test override taking
 * precedence, and opens them through the modal hooks. Every path comes from CmnResourcesFolder,
 * and page URLs are the help folder's file URL plus the page name. When the opener reports
 * failure, a plain-text warning tells the user where the file is.
 */
#include "cmn/platform/CmnHelp.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnModalHooks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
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

void CmnOpenUrlOrSayWhere(QWidget* pOwner, QUrl const& url, QString const& strNotOpened)
{
    // The failure callback can run after the opener ends. QPointer turns a destroyed owner into a
    // null parent instead of a dangling one.
    const QPointer<QWidget> pGuard(pOwner);
    CCmnModalHooks::Global()->OpenUrl(url, [pGuard, url, strNotOpened] {
        // Local files are shown as native paths and other URLs in full, so the user can copy the
        // text from the box.
        const QString strWhere = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
        CCmnMessageBoxEx box(QMessageBox::Warning, QString(), strNotOpened.arg(strWhere), nullptr, QMessageBox::Ok,
                             pGuard.data());
        box.setTextFormat(Qt::PlainText);
        box.setTextInteractionFlags(Qt::TextSelectableByMouse);
        box.Exec();
    });
}

QString CmnResourcesFolder()
{
    if (!s_strResourcesFolderOverride.isEmpty())
        return s_strResourcesFolderOverride;
    const QString strExeFolder = QCoreApplication::applicationDirPath();
    // An executable in <prefix>/bin gives <prefix>/share/kinloom. When that folder does not exist,
    // as in a build tree, the executable's own folder is used.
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

void CmnShowHelpPage(QWidget* pOwner, QString const& strPage)
{
    // Nothing is opened for an empty page name.
    if (strPage.isEmpty() || CmnHelpFolderUrl().isEmpty())
        return;
    CmnOpenUrlOrSayWhere(pOwner, HelpPageUrl(strPage),
                   QStringLiteral("The help page could not be opened. You can open it yourself in a web "
                                  "browser:\n\n%1"));
}

// The owner is not used; only the page name matters.
QString CmnHelpPageUrl(QWidget*, QString const& strPage)
{
    if (strPage.isEmpty() || CmnHelpFolderUrl().isEmpty())
        return QString();
    return HelpPageUrl(strPage).toString();
}

bool CmnHelpPageExists(QString const& strPage)
{
    // The name is taken relative to the help folder and must name a regular file, not a folder.
    return !strPage.isEmpty() && QFileInfo(CmnHelpFolder() + strPage).isFile();
}

bool CmnUserGuideExists()
{
    // The user guide must be a regular file in the resources folder.
    return QFileInfo(UserGuidePath()).isFile();
}

void CmnShowUserGuide(QWidget* pOwner)
{
    CmnOpenUrlOrSayWhere(pOwner, QUrl::fromLocalFile(UserGuidePath()),
                   QStringLiteral("The user guide could not be opened. You can open it yourself in a PDF "
                                  "viewer:\n\n%1"));
}

QString CmnPreferencesMenuCommandHtml()
{
    // The Preferences command's name and the application title are both shown in bold.
    return QStringLiteral("<b>%1</b> (on the <b>%2</b> menu)")
        .arg(CmnAppInfo()->PreferencesName(false), CmnAppInfo()->m_strApplicationTitle);
}
