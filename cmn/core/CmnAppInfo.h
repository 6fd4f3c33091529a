#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

// What the framework knows about the application it runs in: names, titles,
// versions, document types with their file-dialog filters and web addresses.
// main() fills a local instance and installs it; everything else reads the
// program-wide instance through CmnAppInfo().
class CCmnAppInfo
{
public:
    CCmnAppInfo();

    void SetProjectName(QString const& strName);
    void SetApplicationName(QString const& strName);
    void SetApplicationTitle(QString const& strTitle);
    void SetApplicationSite(QString const& strSite);

    void AddDocumentType(QString const& strExtension, QString const& strDescription);
    void AddDocumentTypes(QStringList const& asExtensions, QString const& strDescription);
    void AddTextDocumentTypes();

    // Copies this into the program-wide instance and derives the toolkit's
    // application identity, the default date-input pattern and the variant
    // types from it. Call once, before the application object exists.
    void InstallAsGlobal();

    QString ProjectResourcePrefix() const;
    QString ProjectResource(QString const& strName) const;
    QString ProjectResourceURL(QString const& strName) const;
    QString DownloadPageURL() const;
    QString PreferencesName(bool bPlain) const;
    QString DocumentSettingsName(bool bPlain) const;
    QString ShortTitledDocumentType() const;
    QString ApplicationTitleWithoutSpaces() const;
    // The file beside a document that keeps its tags: the document's name
    // without its last suffix, "." and the lower-case application name, in
    // the document's folder. Empty when that would be the document itself.
    QString SidecarFileName(QString const& strDocumentPath) const;

    QString m_strBuildDate;
    QString m_strMakerName;
    QString m_strMakerShortName;
    QString m_strMakerDomain;
    QString m_strProjectName;
    QString m_strProjectNameLower;
    QString m_strApplicationName;
    QString m_strApplicationNameLower;
    QString m_strApplicationTitle;
    QString m_strApplicationTitleLower;
    QString m_strVersion;
    QString m_strFullVersion;
    QString m_strIconResource;
    QString m_strApplicationSite;
    QString m_strApplicationSiteURL;
    int m_nYear;
    QStringList m_asDocumentExtensions;
    QString m_strOpenFilters;
    QString m_strSaveExtension;
    QString m_strSaveFilters;
    bool m_bOfferOpenDialogAtStart;
    bool m_bReopenLastFile;
    QString m_strDocumentNoun;
    QString m_strDocumentTypeNoun;
    QString m_strShortTitledDocumentType;
    bool m_bOfferWelcome;
};

// The program-wide instance; never null. Callers only read it.
CCmnAppInfo* CmnAppInfo();

// The key under which the main window keeps the date of the next update check.
QString CmnUpdateReminderKey();

// One file-dialog filter: "GEDCOM files (*.ged)", "Text files (*.txt *.csv)".
QString CmnFileFilterText(QStringList const& asExtensions, QString const& strDescription);

// Called by main() after the settings stores are gone; nothing to release yet.
void CmnAppExit();

// The date-input pattern that matches a locale's short date format: month
// first when its first "M" comes before any "D", else day first.
QString CmnDateInputFormatForLocaleFormat(QString const& strShortDateFormat);

// Handed out where a string pointer is null.
extern const QString s_strCmnEmpty;
// Default date-input pattern, set when the application information is installed.
extern QString s_strCmnDefaultDateInputFormat;
