#pragma once

#include <QProxyStyle>

// The application style: draws the section labels of the framework's header
// views bold when the section is on, and rotated when the view asks for it.
class CCmnProxyStyleEx : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CCmnProxyStyleEx(QStyle* pBaseStyle) : QProxyStyle(pBaseStyle) {}

    void drawControl(ControlElement element, QStyleOption const* pOption, QPainter* pPainter,
                     QWidget const* pWidget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, QStyleOption const* pOption, QSize const& size,
                           QWidget const* pWidget) const override;
};
