// How the session manager joins calls in a conference.

#include <callcore/SessionManager.h>

#include "session/SessionSearch.h"

#include <callcore/DsskeyBindManager.h>
#include <callcore/LocalConfSession.h>
#include <callcore/TalklogicManager.h>

namespace
{

CLocalConfSession* FindConference()
{
    return static_cast<CLocalConfSession*>(
        FindSession([](CBaseSession& session) { return dynamic_cast<CLocalConfSession*>(&session) != nullptr; }));
}

/// The conference shows on the line key of the first member that has one; all other keys fall free.
void Join(CLocalConfSession& conference, CBaseSession& member)
{
    member.SetHostSession(&conference);

    CDsskeyBindManager* pBindings = CDsskeyBindManager::GetInstance();
    if (pBindings->GetDsskeyBySession(&conference, true) == nullptr &&
        pBindings->GetDsskeyBySession(&member, true) != nullptr)
    {
        pBindings->ModifySession(&member, &conference);
        conference.SetBindDsskeySession(member.GetSessionID());
    }
    else
    {
        pBindings->DeleteBindBySession(&member);
    }
}

} // namespace

bool CSessionManager::IsAllowCreateLocalConf() const
{
    int iParties = 0;
    for (CBaseSession* pSession : m_listSessions)
    {
        if (pSession->GetHostSession() != nullptr)
            continue;
        if (!pSession->IsAllowAddToConf())
            return false;

        const auto* pConference = dynamic_cast<const CLocalConfSession*>(pSession);
        iParties += pConference != nullptr ? pConference->GetCountOfConfParty() : 1;
    }
    return iParties <= MAX_CONF_MEMBERS;
}

CONFERENCE_ERROR CSessionManager::GetConferenceErrorCode() const
{
    if (GetSessionListSize(false) <= MAX_CONF_MEMBERS)
        return CONF_ERROR_NONE;
    if (GetSRTPSessionNum() > 0)
        return CONF_ERROR_SRTP;
    return GetCodecSessionNum("g722") > 0 ? CONF_ERROR_G722 : CONF_ERROR_NONE;
}

bool CSessionManager::EstablishLocalConf(CBaseSession* pSession)
{
    if (!IsListed(pSession) || !IsAllowCreateLocalConf())
        return false;

    if (const CONFERENCE_ERROR eError = GetConferenceErrorCode(); eError != CONF_ERROR_NONE)
    {
        CTalklogicManager::GetInstance()->ShowInfo(eError);
        return false;
    }

    CLocalConfSession* pConference = FindConference();
    if (pConference == nullptr)
    {
        pConference = new CLocalConfSession;
        AddSession(pConference, pSession);
    }

    for (CBaseSession* pOther : GetSessionSnapshot())
    {
        if (pOther != pConference && pOther->GetHostSession() == nullptr)
            Join(*pConference, *pOther);
    }

    pConference->AfterSessionCreate();
    if (!pConference->IsFocusedSession())
        SetFocusSession(pConference);
    CDsskeyBindManager::GetInstance()->ProcessAfterBind(pConference);
    return true;
}

void CSessionManager::ShowSessionAddToConf()
{
    for (CBaseSession* pSession : m_listSessions)
    {
        const auto* pSingle = dynamic_cast<const CSingleSession*>(pSession);
        const CCallInfo* pCall = pSingle != nullptr ? pSingle->GetCallInfo() : nullptr;
        if (pCall != nullptr && pCall->m_bInNetworkConf)
            pSession->SetHide(false);
    }
}
