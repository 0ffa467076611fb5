#include <diversion/Diversion.h>

#include "dnd/DNDMng.h"
#include "forward/FWDMng.h"

bool fwd_dnd_Init()
{
    CFWDMng::GetInstance()->Init();
    CDNDMng::GetInstance()->Init();
    return true;
}
