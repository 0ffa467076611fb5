// The links between a call and the legs that were started from it.

#include <callcore/SingleSession.h>

#include "session/SessionSearch.h"

#include <callcore/TalkRoutine.h>

namespace
{

bool IsOneLink(SPONSOR_TYPE eType)
{
    return eType == SPONSOR_TRAN || eType == SPONSOR_CONF;
}

} // namespace

CSingleSession* CSingleSession::GetSponsorSession(SPONSOR_TYPE eType) const
{
    return IsOneLink(eType) ? m_arrSponsors[eType] : nullptr;
}

void CSingleSession::SetSponsorSession(SPONSOR_TYPE eType, CSingleSession* pSponsor)
{
    // Nobody would clear a link to a session that has ended.
    if (IsOneLink(eType))
        m_arrSponsors[eType] = pSponsor != nullptr && !pSponsor->IsEnded() ? pSponsor : nullptr;
}

CSingleSession* CSingleSession::GetFollowSession(SPONSOR_TYPE eType) const
{
    return FindSingleSession([this, eType](const CSingleSession& session) {
        return !session.IsEnded() && session.GetSponsorSession(eType) == this;
    });
}

void CSingleSession::SetFollowSession(SPONSOR_TYPE eType, CSingleSession* pFollower)
{
    if (pFollower != nullptr)
        pFollower->SetSponsorSession(eType, this);
}

void CSingleSession::FwdSponsorOrFollow(SPONSOR_TYPE eType, CSingleSession* pSession)
{
    if (pSession == nullptr)
        return;

    pSession->SetSponsorSession(eType, GetSponsorSession(eType));
    SetSponsorSession(eType, pSession);
}

void CSingleSession::CancelSponsor(SPONSOR_TYPE eType)
{
    if (eType == SPONSOR_ALL)
    {
        CancelSponsor(SPONSOR_TRAN);
        CancelSponsor(SPONSOR_CONF);
        return;
    }

    while (CSingleSession* pFollower = GetFollowSession(eType))
    {
        pFollower->SetSponsorSession(eType, nullptr);
        pFollower->RefreshSession();
    }
}

bool CSingleSession::InTransfer() const
{
    return GetSponsorSession(SPONSOR_TRAN) != nullptr || GetFollowSession(SPONSOR_TRAN) != nullptr;
}

bool CSingleSession::InPreConf() const
{
    return GetSponsorSession(SPONSOR_CONF) != nullptr || GetFollowSession(SPONSOR_CONF) != nullptr;
}

void CSingleSession::TranCurrentSession()
{
    CSingleSession* pSponsor = GetSponsorSession(SPONSOR_TRAN);
    CSingleSession* pConsultation = pSponsor != nullptr ? this : GetFollowSession(SPONSOR_TRAN);
    auto* pTransferred = RoutineOf<CTalkRoutine>(pSponsor != nullptr ? pSponsor : this);
    if (pTransferred == nullptr || pConsultation == nullptr || pConsultation->m_pRoutine == nullptr)
        return;

    if (pConsultation->m_pRoutine->GetRoutineState() == RS_TALKING)
        pTransferred->AttendedTransfer(pConsultation);
    else
        pTransferred->SemiAttendedTransfer(pConsultation);
}
