#pragma once

#include <QFrame>

// A text over as many lines as the height allows, the last visible line cut
// with an ellipsis; tells its owner whether anything was cut off.
class CCmnElidedLabel : public QFrame
{
    Q_OBJECT
public:
    explicit CCmnElidedLabel(QWidget* pParent = nullptr);
    CCmnElidedLabel(QString const& strText, QWidget* pParent);

    void SetText(QString const& strText);

    bool m_fElided = false;     // as of the last paint
    QString m_strText;

signals:
    void elisionChanged(bool fElided);

protected:
    void paintEvent(QPaintEvent* pEvent) override;
};
