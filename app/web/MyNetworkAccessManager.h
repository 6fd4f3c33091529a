#pragma once

#include <QNetworkAccessManager>

class CMainWindow;

// The web view's network access manager. It serves the generated pages
// ("myp") and thumbnails ("thumb") from memory and lets the view read the
// program's resources and local pictures; nothing else is fetched: every
// other address gets an error reply without touching the network.
class CMyNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    // Takes over the previous manager's cookie jar and proxy.
    CMyNetworkAccessManager(QNetworkAccessManager* pPrevious, CMainWindow* pMainWindow);

protected:
    QNetworkReply* createRequest(Operation op, QNetworkRequest const& request, QIODevice* pOutgoingData) override;

private:
    CMainWindow* m_pMainWindow;
};
