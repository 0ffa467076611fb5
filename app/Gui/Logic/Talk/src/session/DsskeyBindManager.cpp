#include <callcore/DsskeyBindManager.h>

#include "TalkLog.h"

#include <callcore/LocalConfSession.h>
#include <callcore/SessionManager.h>

#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyManager.h>
#include <lines/AccountManager.h>

#include <algorithm>

namespace
{

constexpr int REFRESH_DELAY_MS = 1;

CDssKeyBindSession*& Slot(DsskeyBindData& keys, bool bLineKey)
{
    return bLineKey ? keys.pLineKey : keys.pFeatureKey;
}

struct KeyLook
{
    DSSKEY_LIGHT eLight;
    bool bFlash;
    Dsskey_Status eStatus;
};

KeyLook GetLook(const CBaseSession& session)
{
    if (session.IsTalkSession())
        return session.IsInHold() ? KeyLook{DL_GREEN_FLASH, false, DS_TALK_HELD}
                                  : KeyLook{DL_GREEN, false, DS_TALK_TALKING};
    if (session.IsRingingSession())
        return {DL_GREEN_FAST, true, DS_TALK_RINGING};

    switch (session.GetSessionState())
    {
    case SESSION_PREDIAL:
    case SESSION_DIALING:
        return {DL_GREEN, false, DS_TALK_DIALING};
    case SESSION_CONNECTING:
    case SESSION_RINGBACK:
    case SESSION_TRAN_CONNECTING:
    case SESSION_TRAN_RINGBACK:
        return {DL_GREEN, false, DS_TALK_CONNECTING};
    default:
        return {DL_GREEN, false, DS_TALK_IN_USE};
    }
}

void RefreshLineKey(CDssKeyLine& key, const CBaseSession& session)
{
    if (session.IsHide())
    {
        key.LightCtrl(DL_OFF, false);
        return;
    }

    const KeyLook look = GetLook(session);
    key.SetTalkStatus(look.eStatus);

    // The lights of a shared line follow what the server reports.
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(key.GetRealBindAccount());
    if (pAccount != nullptr && pAccount->GetBLAType() != BLA_TYPE_APPEARANCES)
    {
        TALK_INFO("dsskeyUI_TurnOnLight iDssKeyID=%d eLight=%d\n", key.GetDsskeyID(), look.eLight);
        key.LightCtrl(look.eLight, look.bFlash);
    }
    key.UpdateLineStatus(LS_KEY_IN_USE);
}

void RefreshFeatureKey(CDssKeyBindSession& key, const CBaseSession& session)
{
    if (session.IsHide())
    {
        key.LightCtrl(DL_OFF, false);
        key.SetTalkStatus(DS_TALK_HELD);
        return;
    }

    if (!key.IsStatusCtrlByRemote())
    {
        const KeyLook look = GetLook(session);
        key.LightCtrl(look.eLight, look.bFlash);
    }
    key.SetTalkStatus(DS_TALK_IN_USE);
}

} // namespace

CDsskeyBindManager* CDsskeyBindManager::GetInstance()
{
    static auto* const s_pInstance = new CDsskeyBindManager;
    return s_pInstance;
}

CDsskeyBindManager::TieIterator CDsskeyBindManager::FindItemBySession(const CBaseSession* pSession)
{
    return std::find_if(m_vecTies.begin(), m_vecTies.end(),
                        [pSession](const Tie& tie) { return tie.pSession == pSession; });
}

CDsskeyBindManager::TieIterator CDsskeyBindManager::FindItemByDsskey(const CDssKeyBindSession* pKey)
{
    return std::find_if(m_vecTies.begin(), m_vecTies.end(), [pKey](const Tie& tie) {
        return pKey != nullptr && (tie.keys.pLineKey == pKey || tie.keys.pFeatureKey == pKey);
    });
}

bool CDsskeyBindManager::AddBinder(CBaseSession* pSession, CDssKeyBindSession* pKey, bool bLineKey)
{
    if (pSession == nullptr || pKey == nullptr || pSession->IsEnded())
    {
        TALK_INFO("Dsskey:: AddBinder failed, object is null\n");
        return false;
    }

    const auto itTie = FindItemBySession(pSession);
    Tie& tie = itTie != m_vecTies.end() ? *itTie : m_vecTies.emplace_back(Tie{pSession, {}});
    if (Slot(tie.keys, bLineKey) != nullptr)
    {
        TALK_WARN("Dsskey:: AddBinder failed, dsskey is already exist\n");
        return false;
    }
    Slot(tie.keys, bLineKey) = pKey;
    return true;
}

bool CDsskeyBindManager::AddBinder(CBaseSession* pSession, CAccount* pAccount)
{
    if (pSession == nullptr || pAccount == nullptr)
        return false;
    CDssKeyBindSession* pFreeKey = GetDsskeyManagerInstance()->GetUnboundLineDsskey(pAccount);
    return pFreeKey != nullptr && AddBinder(pSession, pFreeKey, true);
}

bool CDsskeyBindManager::DeleteBindBySession(const CBaseSession* pSession)
{
    TALK_INFO("CDsskeyBindManager::DeleteBindBySession\n");

    // A session that was handed the keys of another may have more than one tie.
    bool bFound = false;
    for (auto itTie = FindItemBySession(pSession); itTie != m_vecTies.end(); itTie = FindItemBySession(pSession))
    {
        const DsskeyBindData keys = itTie->keys;
        m_vecTies.erase(itTie);
        for (CDssKeyBindSession* pKey : {keys.pLineKey, keys.pFeatureKey})
        {
            if (pKey != nullptr)
                pKey->ProcessUnbindDsskey();
        }
        bFound = true;
    }
    return bFound;
}

bool CDsskeyBindManager::DeleteBindByDsskey(CDssKeyBindSession* pKey)
{
    if (FindItemByDsskey(pKey) == m_vecTies.end())
        return false;

    // One key may have started several calls, and it may be about to be destroyed.
    for (auto itTie = FindItemByDsskey(pKey); itTie != m_vecTies.end(); itTie = FindItemByDsskey(pKey))
        m_vecTies.erase(itTie);
    if (dynamic_cast<CDssKeyLine*>(pKey) != nullptr)
        pKey->ProcessUnbindDsskey();
    return true;
}

bool CDsskeyBindManager::ModifySession(const CBaseSession* pFrom, CBaseSession* pTo)
{
    const auto itTie = FindItemBySession(pFrom);
    if (pTo == nullptr || pTo->IsEnded() || itTie == m_vecTies.end())
        return false;

    itTie->pSession = pTo;
    std::rotate(itTie, std::next(itTie), m_vecTies.end());
    return true;
}

bool CDsskeyBindManager::ModifyDsskey(const CDssKeyBindSession* pFrom, CDssKeyBindSession* pTo, bool bLineKey)
{
    const auto itTie = FindItemByDsskey(pFrom);
    if (pTo == nullptr || itTie == m_vecTies.end())
        return false;

    Slot(itTie->keys, bLineKey) = pTo;
    std::rotate(itTie, std::next(itTie), m_vecTies.end());
    return true;
}

CDssKeyBindSession* CDsskeyBindManager::GetDsskeyBySession(const CBaseSession* pSession, bool bLineKey)
{
    const auto itTie = FindItemBySession(pSession);
    return itTie != m_vecTies.end() ? Slot(itTie->keys, bLineKey) : nullptr;
}

CBaseSession* CDsskeyBindManager::GetSessionByDsskey(const CDssKeyBindSession* pKey)
{
    const auto itTie = FindItemByDsskey(pKey);
    return itTie != m_vecTies.end() ? itTie->pSession : nullptr;
}

CDssKeyBindSession* CDsskeyBindManager::GetHostDsskeyBySession(const CBaseSession* pSession)
{
    const CBaseSession* pHost = pSession != nullptr ? pSession->GetTopestHostSession() : nullptr;
    const auto* pConference = dynamic_cast<const CLocalConfSession*>(pHost);
    if (pConference != nullptr && pConference->GetBindDsskeySessionID() != pSession->GetSessionID())
        return nullptr;
    return GetDsskeyBySession(pHost, true);
}

void CDsskeyBindManager::ProcessAfterBind(const CBaseSession* pSession)
{
    if (pSession == nullptr)
        return;

    m_vecRefreshQueue.push_back(pSession->GetSessionID());
    m_timerRefresh.Start(REFRESH_DELAY_MS);
}

bool CDsskeyBindManager::OnTimer(uintptr_t uTimerID)
{
    if (!m_timerRefresh.Expire(uTimerID))
        return false;

    for (const int iSessionID : std::exchange(m_vecRefreshQueue, {}))
    {
        const CBaseSession* pSession = CSessionManager::GetInstance()->GetSession(iSessionID);
        if (auto* pLineKey = dynamic_cast<CDssKeyLine*>(GetDsskeyBySession(pSession, true)))
            RefreshLineKey(*pLineKey, *pSession);
        if (CDssKeyBindSession* pFeatureKey = GetDsskeyBySession(pSession, false))
            RefreshFeatureKey(*pFeatureKey, *pSession);
    }
    return true;
}
