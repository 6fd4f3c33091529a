#pragma once

// Help pages and the user guide: installed with the application and opened
// in the system's browser or viewer through the modal seam.

#include <QString>

class QUrl;
class QWidget;

// The installed data folder: <prefix>/share/kinloom beside the executable's
// bin folder, else the executable's own folder (a build tree).
QString CmnResourcesFolder();
// Tests point the resources folder at a folder of their own; an empty
// folder goes back to the installed one.
void CmnSetResourcesFolderOverride(QString const& strFolder);
// The resources folder followed by "/help/".
QString CmnHelpFolder();
// The help folder as a local-file URL, ending with "/".
QString CmnHelpFolderUrl();

// Hands the URL to the desktop's opener. When nothing opens it, a warning
// over the owner (while it lives) gives strNotOpened with its path as %1;
// the window is not held while the opener runs.
void CmnOpenUrlOrSayWhere(QWidget* pOwner, QUrl const& url, QString const& strNotOpened);

// Opens the page in the system browser; nothing for an empty name. When the
// desktop opens nothing, a message over the owner gives the page's path.
void CmnShowHelpPage(QWidget* pOwner, QString const& strPage);
// The address of the page; empty for an empty name.
QString CmnHelpPageUrl(QWidget* pOwner, QString const& strPage);
bool CmnHelpPageExists(QString const& strPage);

bool CmnUserGuideExists();
// As CmnShowHelpPage, for the user guide.
void CmnShowUserGuide(QWidget* pOwner);

// Where the Preferences command is, as HTML for messages.
QString CmnPreferencesMenuCommandHtml();
