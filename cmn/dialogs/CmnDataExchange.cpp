#include "cmn/dialogs/CmnDataExchange.h"

CCmnDataExchange::CCmnDataExchange(bool bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate)
{
}
