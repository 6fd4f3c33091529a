#include "ged/export/GedExportWeb.h"

#include "cmn/core/CmnText.h"
#include "cmn/dialogs/CmnMessageBoxEx.h"
#include "cmn/platform/CmnHelp.h"
#include "cmn/widgets/CmnProgressDialog.h"
#include "ged/core/GedResources.h"
#include "ged/doc/Ged.h"
#include "ged/doc/GedNode.h"
#include "ged/export/GedExportFile.h"
#include "ged/export/GedExportPageStore.h"
#include "ged/export/GedWrittenNodes.h"
#include "ged/format/GedMediaFile.h"
#include "ged/pages/ClassicWebPageQueryArgs.h"
#include "ged/records/GedRec.h"
#include "ged/settings/ExportWebOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPair>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QUrl>
#include <QVector>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

QString const& CancelledText()
{
    static QString const s_str = QStringLiteral("Cancelled");
    return s_str;
}

QString const& ExportCancelledText()
{
    static QString const s_str = QStringLiteral("Export cancelled");
    return s_str;
}

// Where "qrc:" next stands in the text, found by its rare first letter: a
// search for one character runs far faster over a whole page.
int IndexOfQrc(QString const& strText, int nFrom)
{
    for (int n = strText.indexOf(QLatin1Char('q'), nFrom); n >= 0; n = strText.indexOf(QLatin1Char('q'), n + 1))
        if (strText.midRef(n, 4) == QLatin1String("qrc:"))
            return n;
    return -1;
}

// The compressed pages the first pass keeps for the second may take this
// much memory; pages beyond it are made again.
qint64 s_nPageStoreBudget = 512 * 1024 * 1024;

// One page of the site, in the order the first pass met it.
struct SPage
{
    QString strKey;
    QString strFileName;
};

// Writes page files on threads of their own while the calling thread takes
// the next pages from the store or makes them: making, filling and closing
// many files costs the system more than the pages cost to read back. The
// threads touch only their files and read nothing of the document but its
// codecs.
class CPageFileWriters
{
public:
    CPageFileWriters(CGed const& ged, QString const& strLineEnding, bool fNewOnly)
        : m_ged(ged), m_strLineEnding(strLineEnding), m_fNewOnly(fNewOnly)
    {
        for (int i = 0; i < c_nThreads; ++i) {
            try {
                m_threads.emplace_back([this] { Work(); });
            } catch (std::system_error const&) {
                break;
            }
        }
    }

    ~CPageFileWriters() { Stop(); }

    // Writes the page's bytes to the file at the staged path; errors name
    // the final path. The bytes are written here when no thread could be
    // started.
    void Write(QString const& strName, QString const& strStagedPath, QString const& strFinalPath, QByteArray abBytes)
    {
        STask task{m_nNextTask++, strName, strStagedPath, strFinalPath, std::move(abBytes)};
        if (m_threads.empty()) {
            Run(task);
            return;
        }
        std::unique_lock<std::mutex> lock(m_lock);
        m_changed.wait(lock, [this] { return m_nQueuedBytes < c_nMaxQueuedBytes || m_queue.empty(); });
        m_nQueuedBytes += task.abBytes.size();
        m_queue.push_back(std::move(task));
        m_changed.notify_all();
    }

    // Whether a file could not be written: no more need be given.
    bool Failed()
    {
        std::lock_guard<std::mutex> lock(m_lock);
        return m_nFirstFailed >= 0;
    }

    // Waits until every file given is written. Appends the names of the
    // files made (whether or not writing them went well) in the order they
    // were given, and returns the error of the first that failed.
    QString Finish(QStringList* pasMade)
    {
        Stop();
        std::sort(m_made.begin(), m_made.end());
        for (auto const& made : qAsConst(m_made))
            pasMade->append(made.second);
        m_made.clear();
        return m_strFirstError;
    }

private:
    static int const c_nThreads = 2;
    // Bytes waiting to be written, at most (one page more if it is larger).
    static qint64 const c_nMaxQueuedBytes = 64 * 1024 * 1024;

    struct STask
    {
        int nTask = 0;
        QString strName;
        QString strStagedPath;
        QString strFinalPath;
        QByteArray abBytes;
    };

    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_fStopping = true;
            m_changed.notify_all();
        }
        for (std::thread& thread : m_threads)
            thread.join();
        m_threads.clear();
    }

    void Work()
    {
        for (;;) {
            STask task;
            {
                std::unique_lock<std::mutex> lock(m_lock);
                m_changed.wait(lock, [this] { return !m_queue.empty() || m_fStopping; });
                if (m_queue.empty())
                    return;
                task = std::move(m_queue.front());
                m_queue.pop_front();
                m_nQueuedBytes -= task.abBytes.size();
                m_changed.notify_all();
            }
            Run(task);
        }
    }

    void Run(STask& task)
    {
        {
            // After a failure the rest is not written.
            std::lock_guard<std::mutex> lock(m_lock);
            if (m_nFirstFailed >= 0)
                return;
        }
        ECmnLineEnding const eLineEnding = GedExportLineEnding(m_strLineEnding);
        if (eLineEnding != ECmnLineEnding_LF)
            task.abBytes.replace('\n', CmnLineEndingText(eLineEnding).toLatin1());
        QFile file(task.strStagedPath);
        CGedExportFileFormat format;
        bool fWriteError = false;
        QString strError = GedOpenExportFile(m_ged, task.strFinalPath, QStringLiteral("UTF-8"), true, m_strLineEnding,
                                             &file, &format, &fWriteError, m_fNewOnly);
        bool const fMade = strError.isEmpty();
        if (fMade) {
            if (!GedWriteExportBytes(&file, task.abBytes))
                fWriteError = true;
            strError = GedReportExportWritten(nullptr, task.strFinalPath, fWriteError, &file, false, QString());
        }
        std::lock_guard<std::mutex> lock(m_lock);
        if (fMade)
            m_made.append(qMakePair(task.nTask, task.strName));
        if (!strError.isEmpty() && (m_nFirstFailed < 0 || task.nTask < m_nFirstFailed)) {
            m_nFirstFailed = task.nTask;
            m_strFirstError = strError;
        }
    }

    CGed const& m_ged;
    QString const m_strLineEnding;
    bool const m_fNewOnly;
    std::vector<std::thread> m_threads;
    int m_nNextTask = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<STask> m_queue;
    qint64 m_nQueuedBytes = 0;
    bool m_fStopping = false;
    QVector<QPair<int, QString>> m_made;
    int m_nFirstFailed = -1;
    QString m_strFirstError;
};

class CWebExport
{
public:
    CWebExport(CGed& ged, QWidget* pParent, QString const& strFolder, CExportWebOptions const& options,
               QString const& strStartKey, CGedWebExportStats& stats)
        : m_ged(ged)
        , m_pParent(pParent)
        , m_strFolder(strFolder)
        , m_options(options)
        , m_strStartKey(strStartKey)
        , m_stats(stats)
        , m_fSite(strStartKey == QLatin1String("index"))
        , m_strTitle(m_fSite ? QStringLiteral("Export Web Site") : QStringLiteral("Export Web Page"))
        , m_store(s_nPageStoreBudget)
    {
    }

    QString Run()
    {
        if (!GedIsValidExportPageExtension(m_options.m_strExtn))
            return QStringLiteral("The page file extension '%1' is not valid: it must be a dot followed by 1 to 10 "
                                  "letters or digits")
                .arg(m_options.m_strExtn);
        // Before any page is made or question asked: the folder must take files.
        QString strError = CheckFolder();
        if (!strError.isEmpty())
            return strError;
        Prepare();
        strError = RecordFileNames();
        if (strError.isEmpty()) {
            QElapsedTimer timer;
            timer.start();
            strError = Survey();
            if (strError.isEmpty())
                strError = CheckLocalFiles();
            m_stats.m_dSurveySeconds = timer.nsecsElapsed() / 1e9;
        }
        if (strError.isEmpty())
            strError = AskToProceed();
        if (strError.isEmpty()) {
            QElapsedTimer timer;
            timer.start();
            strError = Write();
            m_stats.m_dWriteSeconds = timer.nsecsElapsed() / 1e9;
        }
        if (m_pProgress) {
            m_pProgress->setValue(m_pProgress->maximum());
            m_pProgress->close();
        }
        if (strError.isEmpty())
            OfferToView();
        return strError;
    }

private:
    void Prepare()
    {
        // The pages name pictures of the program's own, copied from its resources.
        GedInitResources();
        m_ged.m_fExporting = true;
        m_ged.m_exportWebOptions = m_options;
        m_ged.m_strExportHeadInsert = InsertText(m_options.m_strHeadInsertFile);
        m_ged.m_strExportBodyStartInsert = InsertText(m_options.m_strBodyStartInsertFile);
        m_ged.m_strExportBodyEndInsert = InsertText(m_options.m_strBodyEndInsertFile);
        m_ged.m_strExportIndexContentInsert = InsertText(m_options.m_strIndexContentInsertFile);
        m_ged.m_strExportOtherContentInsert = InsertText(m_options.m_strNonIndexContentInsertFile);
        m_ged.m_nNextExportPageNo = 0;
        m_ged.m_nNextLocalFileNo = 0;
        m_ged.m_nNextResourceNo = 0;
        m_ged.m_mapExportFixedFileNames.insert(m_strStartKey, QStringLiteral("index") + m_options.m_strExtn);
        m_ged.m_mapExportFixedFileNames.insert(QStringLiteral("CSS"), QStringLiteral("kinloom.css"));
        m_ged.PageKeyToExportFileName(m_strStartKey);
    }

    QString CheckFolder() const
    {
        QFileInfo const info(m_strFolder.isEmpty() ? QStringLiteral(".") : m_strFolder);
        if (!info.exists())
            return QStringLiteral("Directory '%1' does not exist").arg(m_strFolder);
        if (!info.isDir())
            return QStringLiteral("'%1' is not a directory").arg(m_strFolder);
        // Trying is the one test that knows every reason a file cannot be made.
        QTemporaryFile probe(FinalPath(QStringLiteral(".kinloom-check-XXXXXX")));
        if (!probe.open())
            return QStringLiteral("cannot write to directory '%1': %2").arg(m_strFolder, probe.errorString());
        return QString();
    }

    static QString InsertText(QString const& strPath)
    {
        return strPath.isEmpty() ? QString() : GedReadInsertFile(strPath);
    }

    // Record pages named after their cross-reference or a tag's value.
    QString RecordFileNames()
    {
        QString const strType = m_options.m_strWebExportEIDType.toUpper();
        if (!m_fSite || strType == QLatin1String("NONE") || m_ged.Records().isEmpty())
            return QString();
        QString const strTag = m_options.m_strWebExportEIDTag.trimmed().toUpper();
        bool const fByTag = strType == QLatin1String("TAG") && !strTag.isEmpty();
        int nWithout = 0;
        int nDuplicates = 0;
        QSet<QString> setUsed;
        for (CGedRec const* pRec : m_ged.Records()) {
            QString strSource;
            if (fByTag) {
                // Read from what the export writes: a privatised record's
                // value of the tag is not there to name its page.
                std::unique_ptr<CGedNode> const pWritten(GedNewWrittenNodeTree(m_ged, pRec));
                CGedNode const* pChild = pWritten->FindChild(strTag);
                strSource = pChild ? pChild->m_asValue.value(0).trimmed() : QString();
            } else {
                strSource = pRec->Xref();
            }
            QString strName;
            for (QChar const ch : strSource)
                if (ch.isLetterOrNumber() || ch == QLatin1Char('_'))
                    strName += ch;
            strName = strName.toLower();
            // A name longer than a file system takes is as good as none.
            if (strName.isEmpty() || strName.toUtf8().size() > 200) {
                ++nWithout;
            } else if (setUsed.contains(strName)) {
                ++nDuplicates;
            } else {
                setUsed.insert(strName);
                QString const strKey =
                    QStringLiteral("REC") + CClassicWebPageQueryArgs(QStringLiteral("id"), pRec->Xref()).Encode();
                m_ged.m_mapExportFixedFileNames.insert(strKey, QLatin1Char('r') + strName + m_options.m_strExtn);
            }
        }
        QString const strBasis = fByTag ? QStringLiteral("'%1' tag").arg(m_options.m_strWebExportEIDTag.trimmed().toHtmlEscaped())
                                        : QStringLiteral("record ID");
        QString const strStart = QStringLiteral("<p>You have chosen to use the %1 as the basis of generated filenames, ");
        QString const strEnd = QStringLiteral("<p>Do you want to proceed?</p>");
        QStringList asQuestions;
        if (setUsed.isEmpty())
            asQuestions << strStart.arg(strBasis)
                    + QStringLiteral("but none of the records to be exported have a usable %1.</p>").arg(strBasis);
        else if (nWithout > 0)
            asQuestions << strStart.arg(strBasis)
                    + QStringLiteral("but %1 records were found without a usable %2.</p>")
                          .arg(QString::number(nWithout), strBasis);
        if (nDuplicates > 0)
            asQuestions << strStart.arg(strBasis)
                    + QStringLiteral("but %1 records were found with a duplicate usable %2.</p>")
                          .arg(QString::number(nDuplicates), strBasis);
        for (QString const& strQuestion : qAsConst(asQuestions))
            if (CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, true, m_pParent, m_strTitle,
                                           strQuestion + strEnd) != QMessageBox::Yes)
                return CancelledText();
        return QString();
    }

    // Lets pending events run now and then (always when asked) and tells
    // whether the user stopped the export.
    bool Cancelled(bool fNow)
    {
        if (fNow || m_timerEvents.elapsed() >= 50) {
            QCoreApplication::processEvents();
            m_timerEvents.restart();
        }
        return m_pProgress->wasCanceled();
    }

    // The page's text: the head (the document type, for a page) and the rest.
    QString PageHead(QString const& strKey) const
    {
        return strKey == QLatin1String("CSS") ? QString() : GedExportDocTypeText();
    }

    QString PageRest(QString const& strKey)
    {
        if (strKey == QLatin1String("CSS"))
            return m_strCSS;
        m_ged.SetCurrentPage(QLatin1Char('/') + strKey);
        // The document type names no picture, so the page alone is mapped.
        return MappedResources(m_ged.CurrentPageHTML().m_strHtml);
    }

    // The text with every picture of the program's own that a style names
    // ("url(qrc:...)", its address quoted or not, or the style sheet's
    // quoted 'qrc:...') replaced by the name of its copy. Anything else that
    // reads "qrc:", such as a note's own text, stays as it is.
    QString MappedResources(QString const& strText)
    {
        QLatin1String const scheme("qrc:");
        int nAt = IndexOfQrc(strText, 0);
        if (nAt < 0)
            return strText;
        QString strOut;
        strOut.reserve(strText.size());
        int nFrom = 0;
        for (; nAt >= 0; nAt = IndexOfQrc(strText, nAt + scheme.size())) {
            QStringRef const before = strText.leftRef(nAt);
            bool const fInStyle = before.endsWith(QLatin1String("url(")) || before.endsWith(QLatin1String("url('"))
                || before.endsWith(QLatin1String("url(\"")) || before.endsWith(QLatin1String("url(&quot;"))
                || before.endsWith(QLatin1Char('\''));
            int nEnd = nAt;
            while (nEnd < strText.size() && !QStringLiteral("'\")&<> \t\r\n").contains(strText.at(nEnd)))
                ++nEnd;
            if (!fInStyle)
                continue;
            QString const strUrl = strText.mid(nAt, nEnd - nAt);
            if (!ResourceExists(strUrl))
                continue;
            strOut += strText.midRef(nFrom, nAt - nFrom);
            strOut += m_ged.MapUrlForExport(strUrl);
            nFrom = nEnd;
        }
        strOut += strText.midRef(nFrom);
        return strOut;
    }

    // Pages name the same few pictures of the program's own over and over.
    bool ResourceExists(QString const& strUrl)
    {
        auto it = m_mapResourceExists.constFind(strUrl);
        if (it == m_mapResourceExists.constEnd())
            it = m_mapResourceExists.insert(strUrl, QFileInfo::exists(strUrl.mid(3)));
        return it.value();
    }

    // The style sheet with every resource it names mapped to its copy.
    QString ExportedCSS() { return MappedResources(m_ged.CSSPageText(QStringLiteral("/CSS"))); }

    QString Survey()
    {
        m_pProgress.reset(new CCmnProgressDialog(QStringLiteral("Exporting web page(s) to %1").arg(m_strFolder),
                                                 QStringLiteral("Please Wait"), 0, 100, m_pParent));
        m_pProgress->setWindowTitle(m_strTitle);
        m_pProgress->setWindowModality(Qt::WindowModal);
        m_pProgress->setAutoReset(false);
        m_pProgress->setAutoClose(false);
        m_pProgress->setValue(0);
        m_timerEvents.start();

        QString strKey;
        QString strFileName;
        while (m_ged.PopQueuedExportPage(strKey, strFileName)) {
            if (strKey == QLatin1String("CSS"))
                m_strCSS = ExportedCSS();
            m_store.Keep(static_cast<int>(m_aPages.size()), PageHead(strKey), PageRest(strKey));
            m_aPages.push_back(SPage{strKey, strFileName});
            if (Cancelled(m_aPages.size() == 1))
                return CancelledText();
        }
        m_store.Finish();
        if (Cancelled(true))
            return CancelledText();
        qint64 nBytes = m_store.Bytes();

        for (auto it = m_ged.m_mapExportResources.constBegin(); it != m_ged.m_mapExportResources.constEnd(); ++it)
            nBytes += QFileInfo(it.key().mid(3)).size();
        for (auto it = m_ged.m_mapExportThumbnails.constBegin(); it != m_ged.m_mapExportThumbnails.constEnd(); ++it)
            nBytes += it.value().first.size();
        m_nBytes = nBytes;
        return QString();
    }

    // Which local files are copied: the missing ones, and those that are not
    // what their names say, are asked about; those that are no media file are
    // left out; and the pages will name none of them.
    QString CheckLocalFiles()
    {
        for (auto it = m_ged.m_mapExportLocalFiles.constBegin(); it != m_ged.m_mapExportLocalFiles.constEnd(); ++it)
            m_nBytes += QFileInfo(it.key()).size();
        bool fYesToAll = false;
        for (auto it = m_ged.m_mapExportSkippedLocalFiles.constBegin();
             it != m_ged.m_mapExportSkippedLocalFiles.constEnd(); ++it) {
            if (it.value().first == EGedMediaFile::Missing && !fYesToAll) {
                int const nAnswer = AskAboutMissingFile(it.key());
                if (nAnswer == QMessageBox::YesToAll)
                    fYesToAll = true;
                else if (nAnswer != QMessageBox::Yes)
                    return ExportCancelledText();
            }
            m_stats.m_asSkipped.append(QStringLiteral("%1 (%2)").arg(it.key(), it.value().second));
        }
        return QString();
    }

    int AskAboutMissingFile(QString const& strPath)
    {
        CCmnMessageBoxEx::CCustomButton yesToAll;
        yesToAll.m_nStandardButton = QMessageBox::YesToAll;
        yesToAll.m_eRole = QMessageBox::YesRole;
        CCmnMessageBoxEx::CCustomButton yes;
        yes.m_nStandardButton = QMessageBox::Yes;
        yes.m_eRole = QMessageBox::YesRole;
        yes.m_bDefault = true;
        CCmnMessageBoxEx::CCustomButton no;
        no.m_nStandardButton = QMessageBox::No;
        no.m_eRole = QMessageBox::NoRole;
        return CCmnMessageBoxEx::AskCustom(
            QMessageBox::Question, m_pParent, QStringLiteral("Export Web Site"),
            QStringLiteral("<p>The file '%1', which is referred to within this GEDCOM file, does not exist. "
                           "Continue?</p>")
                .arg(strPath.toHtmlEscaped()),
            nullptr, &yesToAll, &yes, &no);
    }

    int FileCount() const
    {
        return static_cast<int>(m_aPages.size()) + m_ged.m_mapExportLocalFiles.size()
            + m_ged.m_mapExportResources.size() + m_ged.m_mapExportThumbnails.size();
    }

    QString AskToProceed()
    {
        int nIndividuals = 0;
        for (CGedRec const* pRec : m_ged.Records())
            if (pRec->Flags() & GEDREC_INDI)
                ++nIndividuals;
        m_stats.m_nPages = static_cast<int>(m_aPages.size());
        m_stats.m_nFiles = FileCount();
        m_stats.m_nBytes = m_nBytes;
        m_stats.m_nIndividuals = nIndividuals;

        QString const strSize = CmnByteSizeText(static_cast<quint64>(m_nBytes));
        QString strText =
            m_fSite ? QStringLiteral("<p>Web site will occupy <b>%1</b> over <b>%2</b> files and comprise information "
                                     "about <b>%3</b> individuals.</p>")
                          .arg(strSize, QString::number(FileCount()), QString::number(nIndividuals))
                    : QStringLiteral("<p>Web site will occupy <b>%1</b> over <b>%2</b> files.</p>")
                          .arg(strSize, QString::number(FileCount()));
        strText += QStringLiteral("<p>Are you sure you want to proceed?</p>"
                                  "<p>NOTE: There are various ways to reduce the size of the generated web site. "
                                  "Click <b>Help</b> for details.</p>");
        for (;;) {
            CCmnMessageBoxEx box(QMessageBox::Question, m_strTitle, strText, nullptr,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Help, m_pParent);
            QMessageBox::StandardButton const eAnswer =
                box.ExecWithButtons(QString(), QMessageBox::Yes, QMessageBox::No);
            if (eAnswer == QMessageBox::Help) {
                CmnShowHelpPage(m_pParent, QStringLiteral("exportweb.html"));
                continue;
            }
            return eAnswer == QMessageBox::Yes ? QString() : CancelledText();
        }
    }

    // Into an empty folder files are written where they belong; otherwise
    // into a folder of the export's own, moved into place once all are
    // written, so that nothing already there changes before the export is
    // complete.
    QString StagedPath(QString const& strName) const
    {
        return m_fDirect ? FinalPath(strName) : m_pStaging->filePath(strName);
    }

    QIODevice::OpenMode NewFileMode() const
    {
        return QIODevice::WriteOnly | (m_fDirect ? QIODevice::NewOnly : QIODevice::Truncate);
    }

    QString FinalPath(QString const& strName) const
    {
        return m_strFolder.isEmpty() ? strName : m_strFolder + QLatin1Char('/') + strName;
    }

    // Counts a file done. The bar moves in steps of a two-hundredth: a modal
    // progress dialog lets events run each time its value changes, which
    // for each of many small files would cost more than writing them.
    void Step()
    {
        ++m_nDone;
        int const nMaximum = m_pProgress->maximum();
        if (m_nDone - m_pProgress->value() >= qMax(1, nMaximum / 200) || m_nDone >= nMaximum)
            m_pProgress->setValue(qMin(m_nDone, nMaximum));
    }

    void WritePage(int nPage, CPageFileWriters& writers)
    {
        SPage const& page = m_aPages[static_cast<std::size_t>(nPage)];
        QByteArray abBytes = m_store.Has(nPage) ? m_store.Take(nPage)
                                                : PageHead(page.strKey).toUtf8() + PageRest(page.strKey).toUtf8();
        writers.Write(page.strFileName, StagedPath(page.strFileName), FinalPath(page.strFileName), std::move(abBytes));
    }

    QString WritePages()
    {
        CPageFileWriters writers(m_ged, m_options.m_strLineEnding, m_fDirect);
        QString strError;
        for (std::size_t i = 0; i < m_aPages.size() && strError.isEmpty(); ++i) {
            if (Cancelled(i == 0)) {
                strError = CancelledText();
                break;
            }
            if (writers.Failed())
                break;
            WritePage(static_cast<int>(i), writers);
            Step();
            // A page made again may link one the first pass did not see.
            QString strKey;
            QString strFileName;
            while (m_ged.PopQueuedExportPage(strKey, strFileName)) {
                if (strKey == QLatin1String("CSS"))
                    m_strCSS = ExportedCSS();
                m_aPages.push_back(SPage{strKey, strFileName});
            }
        }
        // A file that failed is told before a cancel that came after it.
        QString const strWriteError = writers.Finish(&m_asStaged);
        return strWriteError.isEmpty() ? strError : strWriteError;
    }

    // Copies a picture or a resource in pieces, so that a large file is copied
    // whole without being held in memory.
    QString CopyFile(QString const& strSource, QString const& strName)
    {
        QString const strSourcePath = strSource.startsWith(QLatin1String("qrc:")) ? strSource.mid(3) : strSource;
        QFile source(strSourcePath);
        if (!source.open(QIODevice::ReadOnly))
            return QStringLiteral("Failed to copy '%1' [1]").arg(strSource);
        QFile dest(StagedPath(strName));
        if (!dest.open(NewFileMode()))
            return QStringLiteral("Failed to copy '%1' [2]").arg(strSource);
        m_asStaged.append(strName);
        QByteArray abBuffer;
        for (;;) {
            abBuffer = source.read(1 << 20);
            if (abBuffer.isEmpty())
                break;
            if (dest.write(abBuffer) < abBuffer.size())
                return QStringLiteral("Failed to copy '%1' [3]").arg(strSource);
        }
        if (source.error() != QFileDevice::NoError)
            return QStringLiteral("Failed to copy '%1' [1]").arg(strSource);
        if (!dest.flush())
            return QStringLiteral("Failed to copy '%1' [4]").arg(strSource);
        dest.close();
        return QString();
    }

    QString Write()
    {
        QString const strError = WriteFiles();
        // Straight into the folder, what was written goes again.
        if (!strError.isEmpty() && m_fDirect)
            for (QString const& strName : qAsConst(m_asStaged))
                QFile::remove(FinalPath(strName));
        return strError;
    }

    QString WriteFiles()
    {
        m_pProgress->setMaximum(FileCount());
        m_pProgress->setCancelButtonText(QStringLiteral("Abort"));
        m_pProgress->setValue(0);
        m_fDirect = QDir(m_strFolder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!m_fDirect) {
            m_pStaging.reset(new QTemporaryDir(FinalPath(QStringLiteral(".kinloom-export-XXXXXX"))));
            if (!m_pStaging->isValid())
                return QStringLiteral("cannot open file '%1' for writing: %2")
                    .arg(FinalPath(QStringLiteral("index") + m_options.m_strExtn), m_pStaging->errorString());
        }

        QString const strError = WritePages();
        if (!strError.isEmpty())
            return strError;
        // Pictures, then the program's own resources.
        for (QMap<QString, QString> const* pMap : {&m_ged.m_mapExportLocalFiles, &m_ged.m_mapExportResources}) {
            for (auto it = pMap->constBegin(); it != pMap->constEnd(); ++it) {
                if (Cancelled(false))
                    return CancelledText();
                QString const strError = CopyFile(it.key(), it.value());
                if (!strError.isEmpty())
                    return strError;
                Step();
            }
        }
        for (auto it = m_ged.m_mapExportThumbnails.constBegin(); it != m_ged.m_mapExportThumbnails.constEnd(); ++it) {
            if (Cancelled(false))
                return CancelledText();
            // A thumbnail that cannot be written is left out.
            QFile file(StagedPath(it.value().second));
            if (file.open(NewFileMode())) {
                bool const fWritten = file.write(it.value().first) == it.value().first.size() && file.flush();
                file.close();
                if (fWritten)
                    m_asStaged.append(it.value().second);
                else
                    file.remove();
            }
            Step();
        }
        if (Cancelled(true))
            return CancelledText();
        return Publish();
    }

    // Moves every written file into the folder. Each replaces what had its
    // name (a link is replaced, not followed); a folder in the way stops the
    // export before anything was moved.
    QString Publish()
    {
        if (m_fDirect)
            return QString();
        for (QString const& strName : qAsConst(m_asStaged)) {
            QFileInfo const info(FinalPath(strName));
            if (info.isDir() && !info.isSymLink())
                return QStringLiteral("error writing to '%1': %2").arg(FinalPath(strName), QStringLiteral("a folder of that name is in the way"));
        }
        for (QString const& strName : qAsConst(m_asStaged)) {
            QByteArray const abFrom = QFile::encodeName(StagedPath(strName));
            QByteArray const abTo = QFile::encodeName(FinalPath(strName));
            if (std::rename(abFrom.constData(), abTo.constData()) != 0)
                return QStringLiteral("error writing to '%1': %2")
                    .arg(FinalPath(strName), QString::fromLocal8Bit(std::strerror(errno)));
        }
        return QString();
    }

    void OfferToView()
    {
        CCmnMessageBoxExOptions options;
        if (!m_stats.m_asSkipped.isEmpty()) {
            QStringList asLines;
            for (QString const& strSkipped : qAsConst(m_stats.m_asSkipped))
                asLines << strSkipped.toHtmlEscaped();
            options.m_strInformativeText =
                QStringLiteral("<p>These files were not copied:<br>") + asLines.join(QStringLiteral("<br>")) + QStringLiteral("</p>");
        }
        if (CCmnMessageBoxEx::AskYesNo(QMessageBox::Question, false, m_pParent, m_strTitle,
                                       QStringLiteral("<p>Web site/page created.</p><p>Do you want to view it "
                                                      "immediately with your local web browser?</p>"),
                                       &options) == QMessageBox::Yes)
            CmnOpenUrlOrSayWhere(m_pParent,
                                 QUrl::fromLocalFile(FinalPath(QStringLiteral("index") + m_options.m_strExtn)),
                                 QStringLiteral("The exported page could not be opened. You can open it yourself in a "
                                                "web browser:\n\n%1"));
    }

    CGed& m_ged;
    QWidget* m_pParent;
    QString m_strFolder;
    CExportWebOptions const& m_options;
    QString m_strStartKey;
    CGedWebExportStats& m_stats;
    bool m_fSite;
    QString m_strTitle;

    std::unique_ptr<CCmnProgressDialog> m_pProgress;
    QElapsedTimer m_timerEvents;
    std::deque<SPage> m_aPages;
    CGedExportPageStore m_store;
    QString m_strCSS;
    QHash<QString, bool> m_mapResourceExists;
    qint64 m_nBytes = 0;
    int m_nDone = 0;
    bool m_fDirect = false;
    std::unique_ptr<QTemporaryDir> m_pStaging;
    QStringList m_asStaged;
};

} // namespace

void GedSetWebExportPageStore(qint64 nBytes)
{
    s_nPageStoreBudget = nBytes;
}

QString GedExportDocTypeText()
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC\n  \"-//W3C//DTD HTML 4.01//EN\"\n"
                          "  \"http://www.w3.org/TR/html4/strict.dtd\">\n");
}

bool GedIsValidExportPageExtension(QString const& strExtension)
{
    static QRegularExpression const s_re(QStringLiteral("^\\.[A-Za-z0-9]{1,10}$"));
    return s_re.match(strExtension).hasMatch();
}

QString GedReadInsertFile(QString const& strPath)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QByteArray const abBytes = file.readAll();
    QTextCodec* pCodec = QTextCodec::codecForUtfText(abBytes, QTextCodec::codecForLocale());
    return pCodec->toUnicode(abBytes);
}

QString GedExportWeb(CGed& ged, QWidget* pParent, QString const& strFolder, CExportWebOptions const& options,
                     QString const& strStartKey, CGedWebExportStats* pStats)
{
    CGedWebExportStats stats;
    QString const strResult = CWebExport(ged, pParent, strFolder, options, strStartKey, pStats ? *pStats : stats).Run();
    return strResult;
}
