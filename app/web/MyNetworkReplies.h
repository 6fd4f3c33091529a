#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

class CCmnHtml;
class CGed;

// A reply complete at construction: its whole body is in memory, and the
// signals a reader waits for are posted to the event loop, so that they
// arrive after the caller has connected to them.
class CMemoryReply : public QNetworkReply
{
    Q_OBJECT

public:
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    CMemoryReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op);
    qint64 readData(char* pData, qint64 nMaxSize) override;
    qint64 writeData(char const*, qint64) override { return -1; }
    // Posts metaDataChanged, downloadProgress, readyRead and finished.
    void PostSignals();

    QByteArray m_abContent;
    qint64 m_nOffset = 0;

private slots:
    void Finish();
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

// A thumbnail of a picture file: "thumb://SIZE/PATH".
class CThumbReply : public CMemoryReply
{
    Q_OBJECT

public:
    CThumbReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op);
};

// What the view may not fetch: an error and no body.
class CRefusedReply : public CMemoryReply
{
    Q_OBJECT

public:
    CRefusedReply(QObject* pParent, QNetworkRequest const& request, QNetworkAccessManager::Operation op);
};
