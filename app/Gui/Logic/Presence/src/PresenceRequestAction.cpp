#include <presence/PresenceRequestAction.h>

#include <kva/Thread.h>
#include <presence/PresenceModel.h>

namespace NS_TA
{

void CPresenceRequestAction::SetExtraInfo(_XMPP_CONN* pConn, const _XMPP_CONN_INFO* pInfo)
{
    m_pConn = pConn;
    m_pInfo = pInfo;
}

bool CPresenceRequestAction::Exec()
{
    if (m_pConn == nullptr)
        return Finish(XMPP_RESULT_INVALID);
    if (m_eReqType == REQ_LOGIN)
        return Finish(xmpp_open(m_pConn, m_pInfo));

    const chThreadLocal* pWorker = msgGetCurrentThreadObject();
    for (PresenceInfo& info : m_listPresence)
    {
        if (pWorker != nullptr && pWorker->IsShuttingDown())
            return Finish(XMPP_RESULT_NOT_CONNECTED);
        CPresenceModel::ReqContactAvatar(*m_pConn, info);
    }
    return Finish(XMPP_RESULT_OK);
}

} // namespace NS_TA

NS_TA::CPresenceRequestAction* TaskAction_CreatePresenceRequestAction()
{
    return NS_TA::CreateObject<NS_TA::CPresenceRequestAction>();
}

int TaskAction_DestroyPresenceRequestAction(NS_TA::CTaskAction* pAction)
{
    return pAction != nullptr ? pAction->Release() : 0;
}
