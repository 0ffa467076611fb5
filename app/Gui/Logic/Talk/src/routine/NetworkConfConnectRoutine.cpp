#include <callcore/NetworkConfConnectRoutine.h>

#include "RoutineSupport.h"

#include <callcore/TalkRoutine.h>

void CNetworkConfConnectRoutine::AfterRoutineCreate(void*)
{
    m_pCallInfo->m_bSaveCallLog = false;
}

bool CNetworkConfConnectRoutine::OnSIPMsg(msgObject& msg, bool& bRefresh)
{
    switch (msg.message)
    {
    case PHONE_MSG_CALL_RINGBACK:
        bRefresh = false;
        return true;
    case PHONE_MSG_CALL_ESTABLISHED:
    case PHONE_MSG_CALL_SESSION_PROGRESS:
        StartTalkBySIPMsgParam(msg, m_pCallInfo);
        if (m_pCallInfo->GetConfType() == CONF_TYPE_SERVER)
            SwitchTo(RS_NETWORK_CONF);
        return true;
    case PHONE_MSG_CALL_FAIL:
        OnConferenceFailed(msg, bRefresh);
        return true;
    default:
        return CConnectingRoutine::OnSIPMsg(msg, bRefresh);
    }
}

void CNetworkConfConnectRoutine::OnConferenceFailed(msgObject& msg, bool& bRefresh)
{
    CTalkRoutine* pFormerCall = RoutineOf<CTalkRoutine>(Sessions().GetSession(m_pCallSession->GetLastSessionID()));

    // The calls come back first: were this the last visible session, its end would leave the phone idle around them.
    Sessions().ShowSessionAddToConf();
    CConnectingRoutine::OnSIPMsg(msg, bRefresh);

    if (pFormerCall != nullptr && !pFormerCall->GetCallInfo()->m_bLocalHold)
        pFormerCall->StartTalk(pFormerCall->GetCallInfo());
}
