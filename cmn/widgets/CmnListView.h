#pragma once

#include <QListView>

#include "cmn/widgets/CmnSlotBlockingMixin.h"

// The framework's list view. With type-ahead on, typed characters select
// the first row whose text starts with them.
class CCmnListView : public QListView, public CCmnSlotBlockingMixin
{
    Q_OBJECT
public:
    using QListView::QListView;

    void SelectTypeAheadMatch();

    bool m_fTypeAhead = false;
    QString m_strTypeAhead;     // the characters typed so far

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};
