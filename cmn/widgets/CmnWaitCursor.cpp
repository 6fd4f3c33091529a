/*
 * Counts nested busy work and nested suspensions in two process-wide counters. The override cursor
 * changes only on a transition: busy leaving or reaching zero while nothing is suspended, or
 * suspension starting or ending while busy.
 */
#include "cmn/widgets/CmnWaitCursor.h"

#include <QApplication>

int s_nWaitCursorBusyCount = 0;
int s_nWaitCursorSuspendCount = 0;

void CmnAdjustWaitCursor(int nDelta)
{
    int const nBefore = s_nWaitCursorBusyCount;
    s_nWaitCursorBusyCount += nDelta;
    // While suspended, only the count moves; CmnResumeWaitCursor restores the cursor if work is
    // still busy.
    if (s_nWaitCursorSuspendCount != 0)
        return;
    if (nBefore == 0 && s_nWaitCursorBusyCount != 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else if (nBefore != 0 && s_nWaitCursorBusyCount == 0)
        QApplication::restoreOverrideCursor();
}

void CmnSuspendWaitCursor()
{
    if (s_nWaitCursorSuspendCount++ == 0 && s_nWaitCursorBusyCount != 0)
        QApplication::restoreOverrideCursor();
}

void CmnResumeWaitCursor()
{
    if (s_nWaitCursorSuspendCount-- == 1 && s_nWaitCursorBusyCount != 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}
