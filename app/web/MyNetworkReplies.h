#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

class CCmnHtml;
class CGed;

// A reply complete at construction: its whole body is in memory, and the
// signals a reader waits for are posted to the event loop, so that they
// arrive after the caller has connected to them. A large body is handed out
// in steps, each four times the one before and one turn of the event loop
// apart: the view lays out and paints the top of a long page at once and the
// window repaints while the rest comes in, at the cost of a few more layouts
// (a whole-file table is laid out again at each step, so the steps grow fast).
class CMemoryReply : public QNetworkReply
{
    Q_OBJECT

public:
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void abort() override;

    // The bytes of the first step; a body no larger comes in one.
    static qint64 FirstStepBytes();
    static void SetFirstStepBytes(qint64 nBytes);
    // Each step after the first is this many times the one before.
    static constexpr int s_nStepGrowth = 4;

protected:
    CMemoryReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op);
    qint64 readData(char* pData, qint64 nMaxSize) override;
    qint64 writeData(char const*, qint64) override { return -1; }
    // Posts metaDataChanged, then downloadProgress and readyRead for each
    // step, then finished.
    void PostSignals();

    QByteArray m_abContent;
    qint64 m_nOffset = 0;

private slots:
    void AnnounceStep();
    void NextStep();
    void Finish();

private:
    // The end of what a reader may read by now, and the size of the last step.
    qint64 m_nReleased = 0;
    qint64 m_nStep = 0;
};

// One generated page, or the style sheet, or the welcome page when no
// document is open or the address names another host.
class CMyNetworkReply : public CMemoryReply
{
    Q_OBJECT

public:
    CMyNetworkReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op,
                    CGed* pGed, CCmnHtml const& welcomeBody);
};

// A thumbnail of a picture file: "thumb://SIZE/PATH"; or a local picture
// file the view cannot decode, at its own size (empty bytes: not found).
class CThumbReply : public CMemoryReply
{
    Q_OBJECT

public:
    CThumbReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op);
    CThumbReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op,
                QString const& strFilePath, QByteArray const& abBytes, QString const& strFormat);

private:
    void SetPicture(QString const& strFilePath, QByteArray const& abBytes, QString const& strFormat);
};

// What the view may not fetch: an error and no body.
class CRefusedReply : public CMemoryReply
{
    Q_OBJECT

public:
    CRefusedReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op);
};
