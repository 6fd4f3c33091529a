#include "cmn/platform/CmnModalHooks.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <csignal>

namespace {

CCmnModalHooks* s_pHooks = nullptr;

void PostNotOpened(std::function<void()> const& fnNotOpened)
{
    if (fnNotOpened)
        QTimer::singleShot(0, QCoreApplication::instance(), fnNotOpened);
}

// One run of the desktop's opener, watched until it ends. The opener runs in
// the background of a shell that waits for it: ending the shell when the
// program quits leaves the opener, and a viewer it may still be running,
// alone.
class COpenerProcess : public QProcess
{
public:
    COpenerProcess(QString const& strOpener, QUrl const& url, std::function<void()> const& fnNotOpened)
        : QProcess(QCoreApplication::instance())
        , m_fnNotOpened(fnNotOpened)
    {
        setProcessChannelMode(QProcess::ForwardedChannels);
        setStandardInputFile(QProcess::nullDevice());
        connect(this, &QProcess::errorOccurred, this, [this](QProcess::ProcessError eError) {
            if (eError == QProcess::FailedToStart)
                End(false);
        });
        connect(this, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
                [this](int nExitCode, QProcess::ExitStatus eStatus) {
                    End(eStatus == QProcess::NormalExit && nExitCode == 0);
                });
        start(QStringLiteral("/bin/sh"), { QStringLiteral("-c"), QStringLiteral("\"$@\" & wait $!"),
                                          QStringLiteral("sh"), strOpener, QString::fromUtf8(url.toEncoded()) });
    }

    ~COpenerProcess() override
    {
        // The program is ending: nothing more is said about the opener.
        disconnect();
        if (state() != QProcess::NotRunning) {
            kill();
            waitForFinished(1000);
        }
    }

protected:
    void setupChildProcess() override
    {
        // The program ignores the file size signal for itself only.
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    void End(bool fOpened)
    {
        if (m_fEnded)
            return;
        m_fEnded = true;
        if (!fOpened)
            PostNotOpened(m_fnNotOpened);
        deleteLater();
    }

    std::function<void()> m_fnNotOpened;
    bool m_fEnded = false;
};

} // namespace

CCmnModalHooks::~CCmnModalHooks() = default;

int CCmnModalHooks::ExecMessageBox(QMessageBox* pBox)
{
    return pBox->exec();
}

int CCmnModalHooks::ExecDialog(QDialog* pDialog)
{
    return pDialog->QDialog::exec();
}

int CCmnModalHooks::ExecPageSetupDialog(QPageSetupDialog* pDialog)
{
    return pDialog->exec();
}

QString CCmnModalHooks::GetSaveFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                                        QString const& strFilter)
{
    return QFileDialog::getSaveFileName(pParent, strCaption, strFolder, strFilter);
}

QString CCmnModalHooks::GetOpenFileName(QWidget* pParent, QString const& strCaption, QString const& strFolder,
                                        QString const& strFilter)
{
    return QFileDialog::getOpenFileName(pParent, strCaption, strFolder, strFilter);
}

QString CCmnModalHooks::GetExistingDirectory(QWidget* pParent, QString const& strCaption, QString const& strFolder)
{
    return QFileDialog::getExistingDirectory(pParent, strCaption, strFolder, QFileDialog::ShowDirsOnly);
}

QColor CCmnModalHooks::GetColor(QColor const& colorInitial, QWidget* pParent,
                                QColorDialog::ColorDialogOptions options)
{
    return QColorDialog::getColor(colorInitial, pParent, QString(), options);
}

void CCmnModalHooks::OpenUrl(QUrl const& url, std::function<void()> const& fnNotOpened)
{
    // The toolkit's desktop services start the same opener but cannot tell
    // whether it opened anything; they serve where it is missing.
    const QString strOpener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (!strOpener.isEmpty())
        new COpenerProcess(strOpener, url, fnNotOpened);
    else if (!QDesktopServices::openUrl(url))
        PostNotOpened(fnNotOpened);
}

CCmnModalHooks* CCmnModalHooks::Global()
{
    static CCmnModalHooks s_defaultHooks;
    return s_pHooks ? s_pHooks : &s_defaultHooks;
}

void CCmnModalHooks::SetGlobal(CCmnModalHooks* pHooks)
{
    s_pHooks = pHooks;
}
