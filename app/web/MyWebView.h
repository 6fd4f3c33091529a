#pragma once

#include "app/web/CmnWebView.h"

class QUrl;

// The main window's web view. It keeps no text selection, shows no context
// menu, hands a dropped document file to the window instead of opening it
// itself, runs no scripts or plug-ins, and gives links that leave the
// program (web and mail addresses) to the desktop.
class CMyWebView : public CCmnWebView
{
    Q_OBJECT

public:
    explicit CMyWebView(QWidget* pParent);

signals:
    void SignalFileNameDropped(QString const& strPath);

public slots:
    void Slot_discardSelection_page();
    // A click on a link whose scheme the view does not show itself.
    void Slot_linkClicked_page(QUrl const& url);

protected:
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dragMoveEvent(QDragMoveEvent* pEvent) override;
    void dragLeaveEvent(QDragLeaveEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
};
