// The update check of the main-window base: the schedule, the request, the
// reply and the reading of the update-information file.

#include "cmn/mainwindow/CmnMainWindowEx.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/core/CmnStrings.h"
#include "cmn/html/CmnHtml.h"
#include "cmn/html/CmnHtmlElements.h"
#include "cmn/settings/CmnHiddenPreferenceSettings.h"
#include "cmn/settings/CmnSystemSettings.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

namespace {

// Cap on the update file's size in bytes. Downloads that report more are aborted, and a body
// longer than this is discarded.
const int s_nSizeLimit = 64 * 1024;
const int s_nTimeLimitMs = 30 * 1000;
// Days between checks once one has run.
const int s_nIntervalDays = 14;
const int s_nUpdateMessageId = 103;
const QString s_strCheckPreference = QStringLiteral("checkforupdates");
const QString s_strSitePreference = QStringLiteral("updatesite");
const QString s_strFileName = QStringLiteral("updateinfo.txt");
// The update file's first non-empty line must equal this text exactly, or no message is built.
const QString s_strFormatLine = QStringLiteral("VARNELUPDATEFORMAT 1");
const QString s_strBuildKeyword = QStringLiteral("BUILDVAR");
// The name under which the update file lists releases for this build.
#if defined(Q_OS_WIN)
const QString s_strPlatform = QStringLiteral("WIN");
#elif defined(Q_OS_MACOS)
const QString s_strPlatform = QStringLiteral("MAC");
#else
const QString s_strPlatform = QStringLiteral("LINUX");
#endif

// Copied in by SetUpdateCheckTestOverrides. It can allow loopback http, fix today's date and
// shorten the time limit.
CCmnMainWindowEx::SUpdateCheckTestOverrides s_testOverrides;

bool CheckEnabled()
{
    // Checking stays on when there are no global hidden-preference settings.
    bool fCheck = true;
    if (CCmnHiddenPreferenceSettings* pPreferences = CCmnHiddenPreferenceSettings::Global())
        pPreferences->ExchangeBool(true, s_strCheckPreference, fCheck, true);
    return fCheck;
}

// The configured site (an empty setting means the default) when the check may
// use it: https, or plain http on the loopback address for tests; no user
// name, query or fragment.
QUrl SiteUrl()
{
    // An empty or blank setting falls back to the default site. Any site with user info, a query
    // or a fragment is refused, and an empty QUrl is returned.
    const QString strDefault = CCmnMainWindowEx::DefaultUpdateSite();
    QString strSite = strDefault;
    if (CCmnHiddenPreferenceSettings* pPreferences = CCmnHiddenPreferenceSettings::Global())
        pPreferences->ExchangeString(true, s_strSitePreference, strSite, strDefault);
    strSite = strSite.trimmed();
    const QUrl url(strSite.isEmpty() ? strDefault : strSite, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return QUrl();
    if (url.scheme() == QLatin1String("https"))
        return url;
    if (s_testOverrides.fAllowLoopbackHttp && url.scheme() == QLatin1String("http")
        && QHostAddress(url.host()).isLoopback())
        return url;
    return QUrl();
}

bool IsLinkOnSite(QString const& strLink, QUrl const& urlSite)
{
    // Links must be https with no user info and the site's host, compared case-insensitively. Path
    // and port are not compared, so another page on the same host is accepted.
    const QUrl url(strLink, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && url.userInfo().isEmpty()
           && !urlSite.host().isEmpty() && url.host().compare(urlSite.host(), Qt::CaseInsensitive) == 0;
}

QString DateText(QDate const& date)
{
    // Eight digits, year, month, day, zero-padded, the form CmnDateFromYyyymmdd reads back.
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day());
}

// Digits only: no sign, no blanks.
bool ParseNumber(QString const& strText, int* pnValue)
{
    if (strText.isEmpty())
        return false;
    for (const QChar ch : strText)
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    // All-digit text can still overflow int, as with "99999999999", in which case toInt clears
    // fOK.
    bool fOK = false;
    *pnValue = strText.toInt(&fOK);
    return fOK;
}

bool ParseVersion(QString const& strText, int anVersion[3])
{
    const QStringList listParts = strText.split(QLatin1Char('.'));
    if (listParts.size() != 3)
        return false;
    for (int i = 0; i < 3; ++i)
        if (!ParseNumber(listParts.at(i), &anVersion[i]))
            return false;
    return true;
}

// The first differing part decides. {2,10,0} against {2,9,5} is newer because 10 > 9; equal
// versions are not newer.
bool IsNewer(int const anVersion[3], int const anRunning[3])
{
    for (int i = 0; i < 3; ++i)
        if (anVersion[i] != anRunning[i])
            return anVersion[i] > anRunning[i];
    return false;
}

bool BeginsNewerBlock(QStringList const& listWords, int const anRunning[3], QDate* pdateRelease)
{
    // The line must be exactly five space-separated words: BEGIN, the build keyword, a '+'-joined
    // platform list, a version and a release date. A doubled space adds an empty word and fails
    // the count.
    if (listWords.size() != 5 || listWords.at(0).compare(QLatin1String("BEGIN"), Qt::CaseInsensitive) != 0)
        return false;
    if (listWords.at(1).compare(s_strBuildKeyword, Qt::CaseInsensitive) != 0)
        return false;
    bool fPlatform = false;
    for (QString const& strName : listWords.at(2).split(QLatin1Char('+')))
        if (strName.compare(s_strPlatform, Qt::CaseInsensitive) == 0)
            fPlatform = true;
    int anVersion[3];
    if (!fPlatform || !ParseVersion(listWords.at(3), anVersion) || !IsNewer(anVersion, anRunning))
        return false;
    // The release date is taken even when it is no date, which spoils the message.
    *pdateRelease = CmnDateFromYyyymmdd(listWords.at(4));
    return pdateRelease->isValid();
}

QString FeaturesHTML(QStringList const& listFeatures)
{
    // Entries marked with '!' are headings; only the remaining entries decide between the singular
    // and plural intro.
    int nHeadings = 0;
    for (QString const& strEntry : listFeatures)
        if (strEntry.startsWith(QLatin1Char('!')))
            ++nHeadings;
    QString strHtml = listFeatures.size() - nHeadings == 1
                          ? QStringLiteral("<p>The update includes the following change / new feature:</p>\n")
                          : QStringLiteral("<p>The update includes the following changes / new features:</p>\n");
    // Runs of plain entries are wrapped in one list, which a heading or the end closes.
    // ["!H","a","b"] gives the heading paragraph, then one list with two items.
    bool fListOpen = false;
    for (QString const& strEntry : listFeatures) {
        if (strEntry.startsWith(QLatin1Char('!'))) {
            if (fListOpen)
                strHtml += QStringLiteral("</ul>\n");
            fListOpen = false;
            strHtml += QStringLiteral("<p><b>%1</b></p>\n").arg(strEntry);
        } else {
            if (!fListOpen)
                strHtml += QStringLiteral("<ul>\n");
            fListOpen = true;
            strHtml += QStringLiteral("<li>%1</li>\n").arg(strEntry);
        }
    }
    if (fListOpen)
        strHtml += QStringLiteral("</ul>\n");
    return strHtml;
}

} // namespace

QString CCmnMainWindowEx::DefaultUpdateSite()
{
    // Built from the maker's domain with an https scheme and an /updates path.
    return QStringLiteral("https://www.") + CmnAppInfo()->m_strMakerDomain + QStringLiteral("/updates");
}

QUrl CCmnMainWindowEx::UpdateInfoFileUrl()
{
    QUrl url = SiteUrl();
    if (url.isEmpty())
        return url;
    // Trailing slashes are dropped so that exactly one separates the path from the title folder.
    // The path "/updates/" becomes "/updates/<lower title>/updateinfo.txt".
    QString strPath = url.path();
    while (strPath.endsWith(QLatin1Char('/')))
        strPath.chop(1);
    url.setPath(strPath + QLatin1Char('/') + CmnAppInfo()->m_strApplicationTitleLower + QLatin1Char('/')
                + s_strFileName);
    return url;
}

void CCmnMainWindowEx::SetUpdateCheckTestOverrides(SUpdateCheckTestOverrides const& overrides)
{
    // Static, so the overrides apply to every window until they are set again.
    s_testOverrides = overrides;
}

void CCmnMainWindowEx::StartUpdateCheck()
{
    CCmnSystemSettings* pSettings = CCmnSystemSettings::GlobalForUpdate();
    // No check runs without the update settings or when the preference turns checking off.
    if (!pSettings || !CheckEnabled())
        return;
    // Once the update message's don't-ask-again answer is stored as non-zero, no check runs again.
    if (pSettings->m_hashDontAskAgainResults.value(s_nUpdateMessageId, 0) != 0)
        return;
    const QUrl url = UpdateInfoFileUrl();
    if (url.isEmpty())
        return;

    const QDate dateToday = s_testOverrides.dateToday.isValid() ? s_testOverrides.dateToday : QDate::currentDate();
    const QString strKey = CmnUpdateReminderKey();
    const QDate dateStored = CmnDateFromYyyymmdd(pSettings->m_hashStrings.value(strKey));
    // The first run only records today's date, so the first request comes on a later start.
    if (!dateStored.isValid()) {
        pSettings->m_hashStrings.insert(strKey, DateText(dateToday));
        return;
    }
    // A stored date still in the future means the interval has not passed. Otherwise the next due
    // date is stored before the request, so a failed request also waits the full interval.
    if (dateStored > dateToday)
        return;
    pSettings->m_hashStrings.insert(strKey, DateText(dateToday.addDays(s_nIntervalDays)));

    QNetworkRequest request(url);
    // Redirects stay on the same scheme, host and port.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    QNetworkReply* pReply = m_networkAccessManager.get(request);
    // The finished slot reads the reply from this member, not from sender().
    m_pUpdateReply = pReply;
    connect(pReply, &QNetworkReply::finished, this, &CCmnMainWindowEx::Slot_DownloadUpdateInfoFile_httpFinished);
    // Either the received byte count or an announced total over the cap aborts the reply. An
    // unknown total is reported as -1 and passes.
    connect(pReply, &QNetworkReply::downloadProgress, pReply, [pReply](qint64 nReceived, qint64 nTotal) {
        if (nReceived > s_nSizeLimit || nTotal > s_nSizeLimit)
            pReply->abort();
    });
    // The timer's context is the reply, so the abort is dropped if the reply has already been
    // deleted. An abort ends in finished with an error, and the slot then ignores the body.
    QTimer::singleShot(s_testOverrides.nTimeLimitMs > 0 ? s_testOverrides.nTimeLimitMs : s_nTimeLimitMs, pReply,
                       [pReply]() { pReply->abort(); });
}

void CCmnMainWindowEx::Slot_DownloadUpdateInfoFile_httpFinished()
{
    QNetworkReply* pReply = m_pUpdateReply;
    if (!pReply)
        return;
    // The member is cleared first, so a second finished signal finds null and returns.
    m_pUpdateReply = nullptr;
    if (pReply->error() == QNetworkReply::NoError) {
        // Reading one byte more than the cap shows whether the body is too long. A 65537-byte body
        // is discarded and m_strUpdateInfo keeps its old text.
        const QByteArray baBody = pReply->read(s_nSizeLimit + 1);
        if (baBody.size() <= s_nSizeLimit)
            m_strUpdateInfo = QString::fromUtf8(baBody);
    }
    pReply->deleteLater();
}

QString CCmnMainWindowEx::UpdateMessageHTML() const
{
    const CCmnAppInfo* pInfo = CmnAppInfo();
    int anRunning[3];
    // Without a three-part running version nothing can be compared, so no message is built.
    if (!ParseVersion(pInfo->m_strFullVersion, anRunning))
        return QString();

    QStringList listLines = m_strUpdateInfo.split(QLatin1Char('\n'));
    // Empty lines are removed before the first line is tested against the format line.
    listLines.removeAll(QString());
    if (listLines.isEmpty() || listLines.first() != s_strFormatLine)
        return QString();

    const QUrl urlSite = SiteUrl();
    QDate dateRelease;
    QStringList listFeatures;
    QStringList listMsg1;
    QStringList listMsg2;
    QString strLink;
    bool fInBlock = false;
    // Lines outside a block are skipped until a BEGIN line for a newer release on this platform.
    // Each such block resets MSG1 and MSG2, while features and the link carry over from every
    // newer block.
    for (int i = 1; i < listLines.size(); ++i) {
        const QString strLine = listLines.at(i).trimmed();
        if (strLine.isEmpty() || strLine.startsWith(QLatin1Char(';')))
            continue;
        const QStringList listWords = strLine.split(QLatin1Char(' '));
        if (!fInBlock) {
            if (BeginsNewerBlock(listWords, anRunning, &dateRelease)) {
                listMsg1.clear();
                listMsg2.clear();
                fInBlock = true;
            }
            continue;
        }
        // Only the first word is the keyword, so "FEATUREX" matches nothing. The offsets 7 and 4
        // are the lengths of the keywords: "FEATURE Faster import" gives "Faster import".
        const QString strKeyword = listWords.first().toUpper();
        // Everything the file says is shown as text, never as markup.
        if (strKeyword == QLatin1String("END"))
            fInBlock = false;
        else if (strKeyword == QLatin1String("FEATURE"))
            listFeatures.append(CmnHtmlEscaped(strLine.mid(7).trimmed()));
        else if (strKeyword == QLatin1String("HEADING"))
            listFeatures.append(QLatin1Char('!') + CmnHtmlEscaped(strLine.mid(7).trimmed()));
        else if (strKeyword == QLatin1String("MSG1"))
            listMsg1.append(CmnHtmlEscaped(strLine.mid(4).trimmed()));
        else if (strKeyword == QLatin1String("MSG2"))
            listMsg2.append(CmnHtmlEscaped(strLine.mid(4).trimmed()));
        else if (strKeyword == QLatin1String("LINK") && IsLinkOnSite(strLine.mid(4).trimmed(), urlSite))
            strLink = strLine.mid(4).trimmed();
    }
    // A valid date exists only if some newer block was begun, so without one there is no message.
    if (!dateRelease.isValid())
        return QString();

    QString strHtml = QStringLiteral("<p>There is a new version of %1 available. To obtain the new version, please "
                                     "visit the %1 download area on our web site - <a href='%2'>click "
                                     "here</a>.</p>\n")
                          .arg(pInfo->m_strApplicationName, pInfo->DownloadPageURL());
    strHtml += listMsg1.join(QLatin1Char(' '));
    // The feature section appears only when some FEATURE or HEADING line was read.
    if (!listFeatures.isEmpty())
        strHtml += FeaturesHTML(listFeatures);
    strHtml += listMsg2.join(QLatin1Char(' '));
    // The link is the last on-site LINK line of any newer block; its label is built from text
    // rather than markup.
    if (!strLink.isEmpty())
        strHtml += QStringLiteral("<p><b>For further information about this new release please ")
                   + H_a(strLink, CCmnHtml::FromText(QStringLiteral("click here"))).m_strHtml
                   + QStringLiteral(".</b></p>\n");
    return strHtml;
}
