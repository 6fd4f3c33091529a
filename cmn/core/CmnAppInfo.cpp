/*
 * Holds the application's names, titles, document types and web addresses, and fills each derived
 * field (lower-case copies, compact title, icon path, site URL) as its setter runs. A caller fills
 * a local instance, then InstallAsGlobal copies it into the one function-local static that
 * CmnAppInfo() returns. InstallAsGlobal must come after the setters: it defaults the site, passes
 * the identity to the toolkit, picks the date-input pattern from the system locale and registers
 * the variant types. The remaining helpers build resource paths, URLs, filter text, sidecar names
 * and user-facing names from those stored fields.
 */
#include "cmn/core/CmnAppInfo.h"

#include "cmn/core/CmnText.h"
#include "cmn/dates/CmnDate.h"
#include "cmn/widgets/CmnHighlight.h"

#include <QCoreApplication>

// Default-constructed and const, so it stays an empty string for the life of the program.
const QString s_strCmnEmpty;
// Empty until InstallAsGlobal fills it from the system locale's short date format.
QString s_strCmnDefaultDateInputFormat;

// Only the maker fields, the year and the start-up flags get defaults; names, titles and versions
// stay empty until set, so their derived fields exist only after the matching setter runs.
CCmnAppInfo::CCmnAppInfo()
    : m_strMakerName(QStringLiteral("Varnel Software"))
    , m_strMakerShortName(QStringLiteral("VARNEL"))
    , m_strMakerDomain(QStringLiteral("varnel.example"))
    , m_nYear(2011)
    , m_bOfferOpenDialogAtStart(true)
    , m_bReopenLastFile(false)
    , m_bOfferWelcome(false)
{
}

void CCmnAppInfo::SetProjectName(QString const& strName)
{
    // The lower-case copy is made from the trimmed name, so assigning m_strProjectName directly
    // would leave the copy used by ProjectResourcePrefix stale.
    m_strProjectName = strName.trimmed();
    m_strProjectNameLower = m_strProjectName.toLower();
}

void CCmnAppInfo::SetApplicationName(QString const& strName)
{
    // The lower-case copy becomes the suffix of sidecar file names; assigning the public field
    // directly bypasses it.
    m_strApplicationName = strName.trimmed();
    m_strApplicationNameLower = m_strApplicationName.toLower();
}

void CCmnAppInfo::SetApplicationTitle(QString const& strTitle)
{
    m_strApplicationTitle = strTitle.trimmed();
    // Only blanks are dropped; e.g. title "Family Tree" gives "familytree" and the icon resource
    // ":/FamilyTree-96x96.png".
    const QString strCompact = ApplicationTitleWithoutSpaces();
    m_strApplicationTitleLower = strCompact.toLower();
    m_strIconResource = QStringLiteral(":/%1-96x96.png").arg(strCompact);
}

// The first site given also fixes the site URL; later calls change only the site.
void CCmnAppInfo::SetApplicationSite(QString const& strSite)
{
    m_strApplicationSite = strSite;
    if (m_strApplicationSiteURL.isEmpty())
        m_strApplicationSiteURL = QStringLiteral("http://") + strSite;
}

void CCmnAppInfo::AddDocumentType(QString const& strExtension, QString const& strDescription)
{
    // A single extension becomes a one-entry list, so it gets the same filter joining and
    // lower-case record as a group.
    AddDocumentTypes(QStringList(strExtension), strDescription);
}

void CCmnAppInfo::AddDocumentTypes(QStringList const& asExtensions, QString const& strDescription)
{
    // ";;" separates filters in a file dialog's filter string, so it goes only between entries,
    // never before the first.
    if (!m_strOpenFilters.isEmpty())
        m_strOpenFilters += QLatin1String(";;");
    m_strOpenFilters += CmnFileFilterText(asExtensions, strDescription);
    // Stored lower-case; repeated calls append the same extension again.
    for (QString const& strExtension : asExtensions)
        m_asDocumentExtensions.append(strExtension.toLower());
}

void CCmnAppInfo::AddTextDocumentTypes()
{
    // Adds the single filter "Text files (*.txt *.csv)" and both extensions.
    AddDocumentTypes(QStringList{ QStringLiteral("txt"), QStringLiteral("csv") }, QStringLiteral("Text files"));
}

void CCmnAppInfo::InstallAsGlobal()
{
    // Assignment copies every field, replacing whatever the global held; called on the global
    // itself, the copy is skipped.
    CCmnAppInfo* pGlobal = CmnAppInfo();
    if (pGlobal != this)
        *pGlobal = *this;
    if (pGlobal->m_strApplicationSite.isEmpty())
        pGlobal->SetApplicationSite(QStringLiteral("www.") + pGlobal->m_strMakerDomain + QLatin1Char('/')
                                    + pGlobal->m_strApplicationTitleLower);
    // The pattern follows the user's locale, e.g. a short format "M/d/yy" gives the month-first
    // pattern.
    s_strCmnDefaultDateInputFormat =
        CmnDateInputFormatForLocaleFormat(CmnSystemLocale()->dateFormat(QLocale::ShortFormat));

    // QSettings' default constructors take the organisation and application names set here, so the
    // fields must be final before any settings are opened.
    QCoreApplication::setOrganizationName(pGlobal->m_strMakerName);
    QCoreApplication::setOrganizationDomain(pGlobal->m_strMakerDomain);
    QCoreApplication::setApplicationName(pGlobal->m_strApplicationTitle);
    QCoreApplication::setApplicationVersion(pGlobal->m_strFullVersion);

    // Both travel in variants and through the settings store.
    qRegisterMetaType<CCmnDate>("CCmnDate");
    qRegisterMetaTypeStreamOperators<CCmnDate>("CCmnDate");
    qRegisterMetaTypeStreamOperators<CCmnDate>("CCmnDate");
    qRegisterMetaType<CCmnHighlight>("CCmnHighlight");
    qRegisterMetaTypeStreamOperators<CCmnHighlight>("CCmnHighlight");
}

QString CCmnAppInfo::ProjectResourcePrefix() const
{
    // E.g. project "Atlas" gives ":/atlas/".
    return QStringLiteral(":/") + m_strProjectNameLower + QLatin1Char('/');
}

QString CCmnAppInfo::ProjectResource(QString const& strName) const
{
    return ProjectResourcePrefix() + strName;
}

QString CCmnAppInfo::ProjectResourceURL(QString const& strName) const
{
    // Prefixing "qrc" turns ":/atlas/x.png" into the URL "qrc:/atlas/x.png".
    return QStringLiteral("qrc") + ProjectResource(strName);
}

QString CCmnAppInfo::DownloadPageURL() const
{
    // Built from the site URL, so it keeps the address fixed by the first SetApplicationSite call.
    return m_strApplicationSiteURL + QStringLiteral("/download.html");
}

QString CCmnAppInfo::PreferencesName(bool) const
{
    // The flag is ignored; the name is the same either way.
    return QStringLiteral("Preferences");
}

QString CCmnAppInfo::DocumentSettingsName(bool bPlain) const
{
    // The plain form drops the noun only when it is "file" in any case: noun "File" gives
    // "Settings" when plain and "File Settings" otherwise, while other nouns always get the
    // title-cased noun before " Settings".
    if (bPlain && m_strDocumentNoun.toLower() == QLatin1String("file"))
        return QStringLiteral("Settings");
    return QStringLiteral("%1 Settings").arg(CmnTitleCase(m_strDocumentNoun));
}

QString CCmnAppInfo::ShortTitledDocumentType() const
{
    // An explicit value wins; otherwise title and noun joined by a blank, e.g. "Atlas" and "map"
    // give "Atlas map".
    if (!m_strShortTitledDocumentType.isEmpty())
        return m_strShortTitledDocumentType;
    return m_strApplicationTitle + QLatin1Char(' ') + m_strDocumentNoun;
}

// Only blanks go: a tab or other white space stays.
QString CCmnAppInfo::ApplicationTitleWithoutSpaces() const
{
    QString str = m_strApplicationTitle;
    str.remove(QLatin1Char(' '));
    return str;
}

QString CCmnAppInfo::SidecarFileName(QString const& strDocumentPath) const
{
    // An empty path yields the same empty result as a document that would be its own sidecar.
    if (strDocumentPath.isEmpty())
        return QString();
    // Only a "." of the file name itself starts the suffix, never one in a folder name.
    const int nNameStart = strDocumentPath.lastIndexOf(QLatin1Char('/')) + 1;
    // With application name "atlas", "/data/tree.ged" gives "/data/tree.atlas", while in
    // "/data/v1.2/tree" the last "." lies before the name start, so ".atlas" is appended to the
    // whole path.
    const int nDot = strDocumentPath.lastIndexOf(QLatin1Char('.'));
    const QString strBase = nDot >= nNameStart ? strDocumentPath.left(nDot) : strDocumentPath;
    const QString strSidecar = strBase + QLatin1Char('.') + m_strApplicationNameLower;
    // E.g. "/data/tree.atlas" would map to itself, so the empty string says there is no separate
    // sidecar.
    return strSidecar == strDocumentPath ? QString() : strSidecar;
}

CCmnAppInfo* CmnAppInfo()
{
    // Created on first call and shared by every caller; InstallAsGlobal writes into it.
    static CCmnAppInfo s_appInfo;
    return &s_appInfo;
}

QString CmnUpdateReminderKey()
{
    return QStringLiteral("updatereminder");
}

QString CmnFileFilterText(QStringList const& asExtensions, QString const& strDescription)
{
    // E.g. extensions "GED" and "ged2" with "GEDCOM files" give "GEDCOM files (*.ged *.ged2)": the
    // first pattern opens the parenthesis, later ones add a blank.
    QString strFilter = strDescription;
    bool bFirst = true;
    for (QString const& strExtension : asExtensions) {
        strFilter += bFirst ? QLatin1String(" (*.") : QLatin1String(" *.");
        strFilter += strExtension.toLower();
        bFirst = false;
    }
    strFilter += QLatin1Char(')');
    return strFilter;
}

void CmnAppExit()
{
}

QString CmnDateInputFormatForLocaleFormat(QString const& strShortDateFormat)
{
    // Scans left to right: the first "M" in either case chooses month first, and a "D" seen
    // earlier stops the scan. E.g. "dd.MM.yyyy" gives day first, "M/d/yy" month first, and a
    // format with neither letter also falls through to day first.
    for (QChar ch : strShortDateFormat) {
        const QChar chUpper = ch.toUpper();
        if (chUpper == QLatin1Char('M'))
            return QStringLiteral("[mm/[dd/]]yyyy");
        if (chUpper == QLatin1Char('D'))
            break;
    }
    return QStringLiteral("[[dd/]mm/]yyyy");
}
