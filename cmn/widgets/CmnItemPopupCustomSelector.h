#pragma once

#include "cmn/widgets/CmnFrame.h"

// The "More" cell of an item popup, which opens the value type's own chooser.
class CCmnItemPopupCustomSelector : public CCmnFrame
{
    Q_OBJECT
public:
    explicit CCmnItemPopupCustomSelector(QWidget* pParent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    void Raise();
};
