/*
 * Runs the resource registration at most once, however often called.
 */
#include "cmn/core/CmnResources.h"

void KinloomInitResources_cmn();

void CmnInitResources()
{
    static bool s_bDone = false;
    if (!s_bDone) {
        s_bDone = true;
        KinloomInitResources_cmn();
    }
}
