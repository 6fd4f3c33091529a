/*
 * Helpers for the export tests: writing and loading documents, listing their cross-references,
 * reading files and whole folders, running code under a lowered file size limit to make writes
 * fail, and driving progress dialogs so tests can see or cancel them. Load failures are reported
 * through QTest::qFail with a null document, so callers must check the pointer.
 */
#include "ged/support/ExportTestSupport.h"

#include "ged/doc/Ged.h"
#include "ged/records/GedRec.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>
#include <vector>

std::unique_ptr<CGed> ExportLoadBytes(QByteArray const& abText)
{
    // Each document keeps its folder for as long as the test program runs:
    // pictures it names are found beside it.
    static std::vector<std::unique_ptr<QTemporaryDir>> s_apDirs;
    s_apDirs.emplace_back(new QTemporaryDir);
    QString const strPath = s_apDirs.back()->filePath(QStringLiteral("test.ged"));
    // On a failed write the test fails and null is returned; the folder stays in the list.
    if (!ExportWriteFile(strPath, abText)) {
        QTest::qFail("the test could not write its file", __FILE__, __LINE__);
        return nullptr;
    }
    return ExportLoadFile(strPath);
}

std::unique_ptr<CGed> ExportLoadFile(QString const& strPath)
{
    std::unique_ptr<CGed> pGed(new CGed);
    QString const strError = pGed->Load(strPath, 0, nullptr);
    if (!strError.isEmpty()) {
        QTest::qFail(qPrintable(strPath + QStringLiteral(": ") + strError), __FILE__, __LINE__);
        return nullptr;
    }
    return pGed;
}

QStringList ExportXrefs(CGed const& ged)
{
    QStringList asXrefs;
    for (CGedRec const* pRec : ged.Records())
        asXrefs.append(pRec->Xref());
    return asXrefs;
}

QByteArray ExportReadFile(QString const& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool ExportWriteFile(QString const& strPath, QByteArray const& abBytes)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write(abBytes) == abBytes.size();
}

QMap<QString, QByteArray> ExportFolderFiles(QString const& strFolder)
{
    QMap<QString, QByteArray> mapFiles;
    QDir const dir(strFolder);
    // Hidden and system files are included, so every file the export leaves shows up, keyed by
    // name.
    for (QString const& strName : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        mapFiles.insert(strName, ExportReadFile(dir.filePath(strName)));
    return mapFiles;
}

// Returns fn's result, or a message without running fn when the current limit cannot be read.
QString ExportUnderFileSizeLimit(long nBytes, std::function<QString()> const& fn)
{
    rlimit limitBefore;
    if (getrlimit(RLIMIT_FSIZE, &limitBefore) != 0)
        return QStringLiteral("no file size limit to set");
    // Past the limit a write fails instead of ending the program.
    void (*pfnBefore)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = limitBefore;
    // Only the soft limit is lowered; the saved limits are put back after fn.
    limit.rlim_cur = static_cast<rlim_t>(nBytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    QString const strResult = fn();
    setrlimit(RLIMIT_FSIZE, &limitBefore);
    std::signal(SIGXFSZ, pfnBefore);
    return strResult;
}

QString ExportFileTooLargeText()
{
    // The system's text for a file too large, for comparing with the error an export reports past
    // the limit.
    return QString::fromLocal8Bit(std::strerror(EFBIG));
}

void ExportLetProgressShow()
{
    // A minimum duration of 0 lets a hidden dialog appear at its next update instead of after the
    // delay.
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (auto* pProgress = qobject_cast<QProgressDialog*>(pWidget))
            if (!pProgress->isVisible())
                pProgress->setMinimumDuration(0);
}

void ExportCancelSoon()
{
    // Deferred with a zero timer so the cancel happens once the event loop runs, after the caller
    // has started the work that opens the dialog.
    QTimer::singleShot(0, [] {
        for (QWidget* pWidget : QApplication::topLevelWidgets())
            if (auto* pProgress = qobject_cast<QProgressDialog*>(pWidget))
                pProgress->cancel();
    });
}

// Only dialogs open at the time of the call are hooked; each is cancelled once its bar reaches
// nValue.
void ExportCancelAtValue(int nValue)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets()) {
        auto* pProgress = qobject_cast<QProgressDialog*>(pWidget);
        // QProgressDialog emits no value signal itself, so its bar's valueChanged is used.
        QProgressBar* pBar = pProgress ? pProgress->findChild<QProgressBar*>() : nullptr;
        if (!pBar)
            continue;
        QObject::connect(pBar, &QProgressBar::valueChanged, pProgress, [pProgress, nValue](int nNow) {
            if (nNow >= nValue)
                pProgress->cancel();
        });
    }
}
