#include <keypanel/DssKeyBindSession.h>

#include "../Neighbours.h"

#include <callcore/DsskeyBindManager.h>
#include <callcore/SessionManager.h>

namespace
{

ZVList<int>::iterator FindInRange(ZVList<int>& listStatus, Dsskey_Status eLow, Dsskey_Status eHigh)
{
    auto it = listStatus.begin();
    while (it != listStatus.end() && (*it < eLow || *it > eHigh))
        ++it;
    return it;
}

} // namespace

CDssKeyBindSession::~CDssKeyBindSession()
{
    CDsskeyBindManager* pBindings = CDsskeyBindManager::GetInstance();
    const CBaseSession* pSession = GetBoundSession();
    CDssKeyBindSession* const keysOfCall[] = {pBindings->GetDsskeyBySession(pSession, true),
                                              pBindings->GetDsskeyBySession(pSession, false)};
    pBindings->DeleteBindByDsskey(this);

    // The call has lost its other key as well, which would otherwise show that call for ever.
    for (CDssKeyBindSession* pKey : keysOfCall)
    {
        if (pKey != nullptr && pKey != this)
            pKey->ProcessUnbindDsskey();
    }
}

void CDssKeyBindSession::InitDssKeyImpl(DssKeyLogicData& data)
{
    CDssKey::InitDssKeyImpl(data);
    m_iLineId = data.iLine;
}

void CDssKeyBindSession::FillDisplayData(DssKeyLogicData& data)
{
    CDssKey::FillDisplayData(data);
    data.iLine = m_iLineId;
}

int CDssKeyBindSession::GetRealAccount()
{
    return m_iLineId;
}

CBaseSession* CDssKeyBindSession::GetBoundSession() const
{
    return CDsskeyBindManager::GetInstance()->GetSessionByDsskey(this);
}

void CDssKeyBindSession::ProcessUnbindDsskey()
{
    if (!IsStatusCtrlByRemote())
        TurnOffLight();
}

void CDssKeyBindSession::SetTalkStatus(Dsskey_Status eStatus)
{
    SetLineStatus(eStatus, DS_TALK_FIRST, DS_TALK_LAST);
}

void CDssKeyBindSession::SetLineStatus(Dsskey_Status eStatus, Dsskey_Status eLow, Dsskey_Status eHigh)
{
    const auto it = FindInRange(m_listLineStatus, eLow, eHigh);
    if (it != m_listLineStatus.end())
        *it = eStatus;
    else
        m_listLineStatus.push_back(eStatus);
}

void CDssKeyBindSession::RemoveLineStatus(Dsskey_Status eLow, Dsskey_Status eHigh)
{
    m_listLineStatus.erase(FindInRange(m_listLineStatus, eLow, eHigh));
}

bool CDssKeyBindSession::CallOutByDsskey()
{
    bool bRefresh = true;
    bool bHandled = false;
    CBaseSession* pFocused = GetFocusedSession();
    if (pFocused == nullptr || pFocused->IsHide())
        bHandled = talkLogic_CallOut(this);
    else if (GetBoundSession() != nullptr || CSessionManager::GetInstance()->IsAllowCreateNewCall())
        bHandled = PassPressToSession(*pFocused, bRefresh);

    if (bHandled && bRefresh)
        ShowCalls();
    return bHandled;
}

bool CDssKeyBindSession::PassPressToSession(CBaseSession& focused, bool& bRefresh)
{
    CBaseSession* pBound = GetBoundSession();
    if (pBound == nullptr)
        return focused.ProcessNoBindDsskey(this, bRefresh);
    if (pBound == &focused)
        return focused.ProcessFocusSessionInDsskey(this, bRefresh);

    CSessionManager::GetInstance()->ProcessBeforeSwitchSession();
    return pBound->ProcessUnFocusSessionInDsskey(this, bRefresh);
}
