#include <callcore/NetworkConfRoutine.h>

#include "RoutineSupport.h"

void CNetworkConfRoutine::AddToConf(CSingleSession* pSession)
{
    const CTalkRoutine* pRoutine = RoutineOf<CTalkRoutine>(pSession);
    if (pRoutine == nullptr || pRoutine->GetRoutineState() != RS_TALKING)
        return;

    CCallInfo* pCall = pRoutine->GetCallInfo();
    pCall->m_bInNetworkConf = true;
    GetBindAccount()->PostSIPClientThreadMsg(SIP_REQ_CONFERENCE_ADD, m_pCallInfo->m_iCallID, pCall->m_iCallID);
}
