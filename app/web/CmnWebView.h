#pragma once

#include "cmn/widgets/CmnSlotBlockingMixin.h"

#include <QWebView>

// The toolkit's web view with the framework's slot-blocking count. It lives
// with the application because everything that touches the web engine does.
class CCmnWebView : public QWebView, public CCmnSlotBlockingMixin
{
    Q_OBJECT

public:
    explicit CCmnWebView(QWidget* pParent = nullptr) : QWebView(pParent) {}
};
