/*
 * Only the first call registers anything: the framework's resources first, then this layer's.
 */
#include "ged/core/GedResources.h"

#include "cmn/core/CmnResources.h"

void KinloomInitResources_ged();

void GedInitResources()
{
    static bool s_bDone = false;
    if (!s_bDone) {
        s_bDone = true;
        CmnInitResources();
        KinloomInitResources_ged();
    }
}
