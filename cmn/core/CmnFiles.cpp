/*
 * Groups file, settings, date, widget and cipher helpers that share no state. Saving goes through
 * the modal hooks: the dialog's answer gets a default suffix and its own overwrite question, and
 * the dialog reopens on "No". Listing recurses one folder at a time and pumps events so a progress
 * dialog can be cancelled; the top-level call then strips the folder prefix. Settings groups map
 * each item name to a stable index in a stored list.
 */
#include "cmn/core/CmnFiles.h"

#include "cmn/core/CmnAppInfo.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnModalHooks.h"
#include "cmn/widgets/CmnFormRow.h"
#include "cmn/widgets/CmnProgressDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QModelIndex>
#include <QSettings>
#include <QUrl>

// A value outside the enum falls past the switch to "unknown error".
QString CmnFileErrorText(QFile::FileError eError)
{
    switch (eError) {
    case QFile::NoError: return QString();
    case QFile::ReadError: return QStringLiteral("read error");
    case QFile::WriteError: return QStringLiteral("write error");
    case QFile::FatalError: return QStringLiteral("fatal file error");
    case QFile::ResourceError: return QStringLiteral("resource error");
    case QFile::OpenError: return QStringLiteral("open error (possibly the file does not exist)");
    case QFile::AbortError: return QStringLiteral("aborted");
    case QFile::TimeOutError: return QStringLiteral("timeout");
    case QFile::UnspecifiedError: return QStringLiteral("unspecified error");
    case QFile::RemoveError: return QStringLiteral("failed to delete");
    case QFile::RenameError: return QStringLiteral("failed to rename");
    case QFile::PositionError: return QStringLiteral("file position error");
    case QFile::ResizeError: return QStringLiteral("failed to resize");
    case QFile::PermissionsError: return QStringLiteral("file access error");
    case QFile::CopyError: return QStringLiteral("copy error");
    }
    return QStringLiteral("unknown error");
}

// Loops until it can return. A cancel (empty) or a name with any suffix comes back exactly as the
// dialog gave it. A bare name such as "report" with suffix "pdf" becomes "report.pdf", returned at
// once when no such file exists, otherwise only after a Yes.
QString CmnGetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strProposal,
                           QString const& strFilter, QString const& strDefaultSuffix)
{
    QString strStart = strProposal;
    for (;;) {
        const QString strChosen =
            CCmnModalHooks::Global()->GetSaveFileName(pParent, strCaption, strStart, strFilter);
        if (strChosen.isEmpty() || !QFileInfo(strChosen).suffix().isEmpty())
            return strChosen;
        const QString strPath = strChosen + QLatin1Char('.') + strDefaultSuffix;
        if (!QFileInfo::exists(strPath))
            return strPath;
        const QString strQuestion = QStringLiteral("<p>%1 already exists.</p><p>Do you want to replace it?</p>")
                                        .arg(QFileInfo(strPath).fileName().toHtmlEscaped());
        if (CCmnMessageBoxEx::AskYesNo(QMessageBox::Warning, true, pParent, strCaption, strQuestion)
            == QMessageBox::Yes)
            return strPath;
        // On No the dialog reopens showing the bare name the user typed, not the first proposal.
        strStart = strChosen;
    }
}

void CmnOfferToViewCreatedFile(QWidget* pParent, QString const& strPath, int nMessageId, QPoint const& ptPosition)
{
    // Nothing is asked when no path is given or the file is not on disk.
    if (strPath.isEmpty() || !QFile::exists(strPath))
        return;
    CCmnMessageBoxExOptions options;
    options.m_nMessageId = nMessageId;
    options.m_ptPosition = ptPosition;
    const QString strQuestion = QStringLiteral("Would you like to view the file you just created?");
    const QString& strTitle = CmnAppInfo()->m_strApplicationTitle;
    const QMessageBox::StandardButton answer =
        nMessageId > 0 ? CCmnMessageBoxEx::AskYesNoCancel(QMessageBox::Question, 1, pParent, strTitle, strQuestion, &options)
                       : CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, true, pParent, strTitle, strQuestion, &options);
    // Only Yes opens it, as a local-file URL handed to the modal hooks.
    if (answer == QMessageBox::Yes)
        CCmnModalHooks::Global()->OpenUrl(QUrl::fromLocalFile(strPath));
}

bool CmnCollectFiles(QDir const& dir, QStringList* pasPaths, CCmnProgressDialog* pProgress)
{
    // Pumps events once per folder so the progress dialog repaints and can take a cancel click
    // during a long walk.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    // Entries come unsorted, and without QDir::Hidden in the filter, hidden entries are not
    // listed.
    const QStringList asEntries = dir.entryList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    const QString strFolder = dir.path() + QLatin1Char('/');
    for (QString const& strEntry : asEntries) {
        const QFileInfo info(strFolder + strEntry);
        // Links to files and links to folders are both skipped, so a link back to a parent cannot
        // make the walk recurse forever.
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            // A cancel seen in a sub-folder returns false through every level, and files found so
            // far stay in the list.
            if (!CmnCollectFiles(QDir(info.filePath()), pasPaths, pProgress))
                return false;
        } else {
            pasPaths->append(info.filePath());
        }
    }
    // The cancel flag is read only here, after this folder's entries are done. Without a progress
    // dialog the walk always ends with true.
    return !(pProgress && pProgress->WasCanceled());
}

QStringList CmnListFilesRecursively(QString const& strFolder, CCmnProgressDialog* pProgress)
{
    QStringList asPaths;
    // The cancel result is dropped, so a cancelled walk still returns the paths found before it.
    CmnCollectFiles(QDir(strFolder), &asPaths, pProgress);
    if (!strFolder.isEmpty()) {
        const QString strPrefix = strFolder + QLatin1Char('/');
        for (QString& strPath : asPaths) {
            if (strPath.startsWith(strPrefix))
                strPath.remove(0, strFolder.size());
        }
    }
    return asPaths;
}

bool CmnMakeWritable(QString const& strPath)
{
    // Adds the owner and user write bits to the current bits and leaves the rest. Returns whether
    // setting them succeeded.
    return QFile::setPermissions(strPath, QFile::permissions(strPath) | QFile::WriteOwner | QFile::WriteUser);
}

QString CmnIndexedSettingsGroup(QString const& strPrefix, QString const& strName)
{
    QString strKey = strName;
    for (QChar& ch : strKey) {
        // Every character other than a letter, digit or dot becomes "_", so "my tree.ged" gives
        // "my_tree.ged" before the 12-hex-digit SHA-1 tail is added.
        if (!ch.isLetter() && !ch.isDigit() && ch != QLatin1Char('.'))
            ch = QLatin1Char('_');
    }
    // "my tree.ged" and "my_tree.ged" read alike; the hash tells them apart.
    const QByteArray hash = QCryptographicHash::hash(strName.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    strKey += QLatin1Char('_') + QString::fromLatin1(hash);

    QSettings settings;
    const QString strListKey = strPrefix + QStringLiteral("list");
    QStringList asKeys = settings.value(strListKey).toStringList();
    int nPosition = asKeys.indexOf(strKey);
    // A new key is appended and the list written back, so existing keys keep their positions. This
    // function never removes or reorders entries.
    if (nPosition < 0) {
        nPosition = asKeys.size();
        asKeys.append(strKey);
        settings.setValue(strListKey, asKeys);
    }
    // With prefix "Docs" and an empty list, the first name is stored under "Docslist" and gets
    // "Docs/0"; the next new name gets "Docs/1".
    return strPrefix + QLatin1Char('/') + QString::number(nPosition);
}

QDate CmnDateFromYyyymmdd(QString const& strText)
{
    bool bYear = false, bMonth = false, bDay = false;
    if (strText.size() == 8) {
        const int nYear = strText.leftRef(4).toInt(&bYear);
        const int nMonth = strText.midRef(4, 2).toInt(&bMonth);
        const int nDay = strText.midRef(6, 2).toInt(&bDay);
        // All three parts must parse as integers. A month or day out of range still yields an
        // invalid QDate.
        if (bYear && bMonth && bDay)
            return QDate(nYear, nMonth, nDay);
    }
    if (strText.size() == 10) {
        const QChar ch4 = strText.at(4);
        // Ten characters need the same separator, ":" or "/", at positions 4 and 7. Mixed
        // separators fall through to the null date.
        if (ch4 == strText.at(7) && (ch4 == QLatin1Char(':') || ch4 == QLatin1Char('/'))) {
            const int nYear = strText.leftRef(4).toInt(&bYear);
            const int nMonth = strText.midRef(5, 2).toInt(&bMonth);
            const int nDay = strText.midRef(8, 2).toInt(&bDay);
            if (bYear && bMonth && bDay)
                return QDate(nYear, nMonth, nDay);
        }
    }
    return QDate();
}

QString CmnDateText(QDate const& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString CmnTimeText(QTime const& time)
{
    return time.toString(QStringLiteral("hh:mm:ss"));
}

QString CmnDateTimeText(QDateTime const& dateTime)
{
    return CmnDateText(dateTime.date()) + QLatin1Char('-') + CmnTimeText(dateTime.time());
}

QString CmnTodayText()
{
    return CmnDateText(QDate::currentDate());
}

QString CmnNowTimeText()
{
    return CmnTimeText(QTime::currentTime());
}

QString CmnNowText()
{
    return CmnDateTimeText(QDateTime::currentDateTime());
}

int CmnWidthOfChars(QFontMetrics const& metrics, int nCount)
{
    // Uses the advance of "x" as a typical width: at 7 pixels and a count of 10 the result is 7 ×
    // 12 = 84.
    return metrics.horizontalAdvance(QLatin1Char('x')) * (nCount + 2);
}

QString CmnModelIndexText(QModelIndex const& index)
{
    if (!index.isValid())
        return QStringLiteral("INVALID");
    return QStringLiteral("(%1,%2)").arg(index.row()).arg(index.column());
}

void CmnAddMenuItems(QMenu* pMenu, QList<CCmnMenuItem> const& listItems, bool bSeparatorFirst)
{
    if (!pMenu)
        return;
    // The leading separator is added only when it would divide existing actions from new ones.
    if (bSeparatorFirst && !pMenu->actions().isEmpty() && !listItems.isEmpty())
        pMenu->addSeparator();
    for (CCmnMenuItem const& item : listItems) {
        // Fields are tried in the order action, separator, sub-menu. An item with none of them set
        // adds nothing.
        if (item.m_pAction)
            pMenu->addAction(item.m_pAction);
        else if (item.m_bSeparator)
            pMenu->addSeparator();
        else if (item.m_pMenu)
            pMenu->addMenu(item.m_pMenu);
    }
}

void CmnApplyControlGroupState(CCmnControlGroupState const& state)
{
    for (QWidget* pWidget : state.m_listWidgets) {
        if (!pWidget)
            continue;
        pWidget->setEnabled(state.m_bEnabled);
        pWidget->setVisible(state.m_bVisible);
        // Only widgets that are check boxes take the check state; any value other than 0 or -1
        // checks them.
        if (state.m_nChecked != -1) {
            if (auto* pCheckBox = qobject_cast<QCheckBox*>(pWidget))
                pCheckBox->setChecked(state.m_nChecked != 0);
        }
    }
    for (QAction* pAction : state.m_listActions) {
        if (!pAction)
            continue;
        // Actions are enabled and checked but never hidden.
        pAction->setEnabled(state.m_bEnabled);
        if (state.m_nChecked != -1)
            pAction->setChecked(state.m_nChecked != 0);
    }
}

int CmnActionCount(QWidget* pWidget)
{
    return pWidget ? pWidget->actions().size() : 0;
}

QPair<QWidget*, QLayout*> CmnFormRowWidgetOrLayout(CCmnFormRow const& row)
{
    // A layout wins. Only without one does the row's field widget come back, with the other half
    // null.
    if (row.m_pLayout)
        return qMakePair(static_cast<QWidget*>(nullptr), row.m_pLayout);
    return qMakePair(row.FieldWidget(), static_cast<QLayout*>(nullptr));
}

namespace {
const quint32 s_nTeaDelta = 0x9E3779B9u;
}

// All input words are copied into locals before any output is written, so anIn and anOut may be
// the same array. Each of the 32 rounds adds the delta to the sum, then mixes z into y and y into
// z.
void CmnTeaEncipher(quint32 const anIn[2], quint32 anOut[2], quint32 const anKey[4])
{
    quint32 y = anIn[0], z = anIn[1], nSum = 0;
    for (int i = 0; i < 32; ++i) {
        nSum += s_nTeaDelta;
        y += ((z << 4) + anKey[0]) ^ (z + nSum) ^ ((z >> 5) + anKey[1]);
        z += ((y << 4) + anKey[2]) ^ (y + nSum) ^ ((y >> 5) + anKey[3]);
    }
    anOut[0] = y;
    anOut[1] = z;
}

void CmnTeaDecipher(quint32 const anIn[2], quint32 anOut[2], quint32 const anKey[4])
{
    // The start sum is the delta added 32 times modulo 2^32, which is where encipherment ends. The
    // rounds then run backwards, undoing z before y.
    quint32 y = anIn[0], z = anIn[1], nSum = 0xC6EF3720u;
    for (int i = 0; i < 32; ++i) {
        z -= ((y << 4) + anKey[2]) ^ (y + nSum) ^ ((y >> 5) + anKey[3]);
        y -= ((z << 4) + anKey[0]) ^ (z + nSum) ^ ((z >> 5) + anKey[1]);
        nSum -= s_nTeaDelta;
    }
    anOut[0] = y;
    anOut[1] = z;
}
