#pragma once

// Header only: the tests that lay pages out link the web engine, the support
// library does not.

#include <QSignalSpy>
#include <QString>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

// Gives the frame the page and waits until the view has loaded it: the view
// parses a large page in steps, between which the event loop runs, so its
// elements are all there only once it has loaded. Empty when it loaded, else
// what went wrong.
inline QString LoadHtmlAndWait(QWebFrame* pFrame, QString const& strHtml, QUrl const& url, int nTimeoutMs = 120000)
{
    QSignalSpy loaded(pFrame->page(), &QWebPage::loadFinished);
    pFrame->setHtml(strHtml, url);
    if (loaded.isEmpty() && !loaded.wait(nTimeoutMs))
        return QStringLiteral("not loaded within %1 s").arg(nTimeoutMs / 1000);
    if (!loaded.first().first().toBool())
        return QStringLiteral("the web page failed to load");
    return QString();
}
