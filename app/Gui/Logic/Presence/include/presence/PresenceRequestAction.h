#pragma once

#include <presence/PresenceInfo.h>
#include <workers/TaskAction.h>
#include <xmpp/XmppClient.h>

namespace NS_TA
{

/// The slow parts of presence, for a worker. Its error type is an XmppResult.
class CPresenceRequestAction : public CTaskAction
{
public:
    enum ReqType : int
    {
        REQ_LOGIN = 0,
        REQ_CARDS = 1, ///< fetches the card of each listed contact into its record
    };

    /// It shares the request type of remote pages, which go to other receivers.
    CPresenceRequestAction() : CTaskAction(TA_REQUEST_REMOTE_DOWNLOAD) {}

    bool Exec() override;

    void SetReqType(ReqType eType) { m_eReqType = eType; }
    ReqType GetReqType() const { return m_eReqType; }
    /// Both must last, and the second stay as it is, until the action has run.
    void SetExtraInfo(_XMPP_CONN* pConn, const _XMPP_CONN_INFO* pInfo);

    void PushPresenceInfo(const PresenceInfo& info) { m_listPresence.push_back(info); }
    const std::list<PresenceInfo>& GetPresenceList() const { return m_listPresence; }

private:
    ReqType m_eReqType = REQ_LOGIN;
    _XMPP_CONN* m_pConn = nullptr;
    const _XMPP_CONN_INFO* m_pInfo = nullptr;
    std::list<PresenceInfo> m_listPresence;
};

} // namespace NS_TA

extern "C"
{
    NS_TA::CPresenceRequestAction* TaskAction_CreatePresenceRequestAction();
    /// Drops the creator's reference and gives the number left; 0 for null.
    int TaskAction_DestroyPresenceRequestAction(NS_TA::CTaskAction* pAction);
}
