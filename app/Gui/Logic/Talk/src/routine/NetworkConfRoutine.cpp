#include <callcore/NetworkConfRoutine.h>

#include "RoutineSupport.h"

void CNetworkConfRoutine::AddToConf(CSingleSession* pSession)
{
    const CTalkRoutine* pRoutine = RoutineOf<CTalkRoutine>(pSession);
    const CAccount* pAccount = GetBindAccount();
    if (pRoutine == nullptr || pRoutine->GetRoutineState() != RS_TALKING || pAccount == nullptr)
        return;

    CCallInfo* pCall = pRoutine->GetCallInfo();
    pCall->m_bInNetworkConf = true;
    pAccount->PostSIPClientThreadMsg(SIP_REQ_CONFERENCE_ADD, m_pCallInfo->m_iCallID, pCall->m_iCallID);
}
