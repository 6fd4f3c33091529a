#include "cmn/core/CmnResources.h"

#include <QtCore/QtGlobal>

static void InitCmnResources()
{
    Q_INIT_RESOURCE(cmn);
}

void CmnInitResources()
{
    static bool s_bDone = false;
    if (!s_bDone) {
        s_bDone = true;
        InitCmnResources();
    }
}
