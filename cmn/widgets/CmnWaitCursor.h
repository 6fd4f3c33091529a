#pragma once

// The process-wide wait cursor. Busy work nests; while a modal box waits the
// cursor is suspended, so the user sees the normal cursor there.
extern int s_nWaitCursorBusyCount;
extern int s_nWaitCursorSuspendCount;

void CmnAdjustWaitCursor(int nDelta);
void CmnSuspendWaitCursor();
void CmnResumeWaitCursor();
