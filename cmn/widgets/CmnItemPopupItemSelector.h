#pragma once

#include <QMouseEvent>

#include "cmn/widgets/CmnFrame.h"
#include "cmn/widgets/CmnItemCollection.h"

// One cell of an item popup's grid, holding one value. The concrete cell
// declares the signals and paints the value.
template <typename T>
class TCmnItemPopupItemSelector : public CCmnFrame
{
public:
    TCmnItemPopupItemSelector(TCmnItemCollection<T>* pCollection, QWidget* pParent)
        : CCmnFrame(pParent), m_pCollection(pCollection)
    {
        setFrameStyle(QFrame::NoFrame);
    }

    virtual void EmitClicked() = 0;
    virtual void EmitSelected() = 0;

    TCmnItemCollection<T>* m_pCollection;
    T m_value = T();
    QString m_strName;
    bool m_fSelected = false;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        setFocus(Qt::OtherFocusReason);
        update();
    }
    void mouseMoveEvent(QMouseEvent*) override
    {
        setFocus(Qt::OtherFocusReason);
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override
    {
        m_fSelected = true;
        EmitSelected();
    }
};
