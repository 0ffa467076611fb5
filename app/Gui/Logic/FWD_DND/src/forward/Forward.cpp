#include <diversion/Forward.h>

#include "FWDMng.h"

#include <paramdb/ConfigParser.h>

bool fwd_IsForwadActive()
{
    return CFWDMng::GetInstance()->IsActive();
}

bool fwd_IsCustomMode()
{
    return configParser_GetConfigInt(cfg::ForwardMode) == MODE_CUSTOM;
}

bool fwd_IsForwardOn(int nAccountId, int nKinds)
{
    return CFWDMng::GetInstance()->IsForwardOn(nAccountId, nKinds);
}

const FWDElem* fwd_GetFWDElemData(int nAccountId, ForwardType eKind)
{
    return CFWDMng::GetInstance()->GetFWDElemData(nAccountId, eKind);
}

bool fwd_GetCallForwardTarget(int nAccountId, int nKind, std::string& strTarget)
{
    return CFWDMng::GetInstance()->GetCallForwardTarget(nAccountId, nKind, strTarget);
}

bool fwd_BeAllowForwardTo(const char* pszNumber)
{
    return CFWDMng::GetInstance()->BeAllowFwdTo(pszNumber);
}

bool fwd_ForwardIncomingCall(int nAccountId, int, ForwardType eKind)
{
    std::string strTarget;
    return fwd_GetCallForwardTarget(nAccountId, eKind, strTarget);
}

void fwd_OnProgrammableKeyPress()
{
    CFWDMng::GetInstance()->ProcessFWDKeyPress();
}

DIVERSION_KEY_RESULT fwd_OnDssKeyPress(int, const char*)
{
    return CFWDMng::GetInstance()->ProcessFWDKeyPress();
}

bool fwd_SyncForwardData(int nAccountId, ForwardType eKind, int nOn, const std::string& strTarget, int nRingCount)
{
    return CFWDMng::GetInstance()->SyncForwardData(nAccountId, eKind, nOn != 0, strTarget, nRingCount);
}

bool fwd_IsForwardSync(int nAccountId, ForwardType eKind)
{
    return CFWDMng::GetInstance()->IsForwardSync(nAccountId, eKind);
}

bool fwd_ResetSyncStatus(int nAccountId)
{
    return CFWDMng::GetInstance()->SetSyncStatus(nAccountId, FWD_ALL, false);
}

bool fwd_EnabledFWD()
{
    CFWDMng::GetInstance()->SetEnabled(true);
    return true;
}

bool fwd_DisabledFWD()
{
    CFWDMng::GetInstance()->SetEnabled(false);
    return true;
}

bool fwd_UpdateMultiFWD(int, const char*)
{
    return false;
}

bool fwd_IsMultiFWDOn()
{
    return false;
}
