#include "SCAStatusManager.h"

#include "SCALog.h"
#include "SCAManager.h"
#include "SCANotify.h"

#include <callcore/CallInfo.h>
#include <callcore/DsskeyBindManager.h>
#include <callcore/SessionManager.h>
#include <callcore/SingleSession.h>
#include <keypanel/DssKeyApi.h>
#include <keypanel/DssKeyLine.h>
#include <keypanel/DssKeyManager.h>
#include <lines/AccountManager.h>

#include <algorithm>

namespace
{

constexpr int APPEARANCE_BLOCK = 25;

/// The first one on a tie.
BLF_STATUS_CODE MoreUrgent(BLF_STATUS_CODE eFirst, BLF_STATUS_CODE eSecond)
{
    return DescribeAppearanceState(eSecond).nPriority < DescribeAppearanceState(eFirst).nPriority ? eSecond : eFirst;
}

bool CarriesCall(BLF_STATUS_CODE eStatus)
{
    return eStatus >= CN_SCA_STATUS_ALERTING && eStatus <= CN_SCA_STATUS_BRIDGE_HELD;
}

template <class Entries, class Predicate>
auto* FindFirst(Entries& entries, Predicate predicate)
{
    const auto it = std::find_if(entries.begin(), entries.end(), predicate);
    return it != entries.end() ? &*it : nullptr;
}

} // namespace

void CSCAStatusManager::InitBSSCAManager(int nAccountId)
{
    m_nAccountId = nAccountId;
    m_vecStatus.assign(APPEARANCE_BLOCK, CN_SCA_STATUS_NONE);
    m_vecCalls.clear();
    ClearCallInList();
}

bool CSCAStatusManager::ParseSCANotify(std::string_view text)
{
    if (text.empty())
        return false;

    m_vecCalls.clear();
    std::fill(m_vecStatus.begin(), m_vecStatus.end(), CN_SCA_STATUS_IDLE);
    for (const SCA_Info& info : ParseAppearances(text))
    {
        SetStatus2Array(info.nIndex, info.eStatus);
        if (!CarriesCall(info.eStatus))
            continue;

        m_vecCalls.push_back(info);
        SCA_INFO("[SCA] Add ScaInfo: index[%d] status[%d] display[%s] uri[%s]\n", info.nIndex, info.eStatus,
                 info.strDisplayName.c_str(), info.strUri.c_str());
    }

    UpDateLightInfo();
    CSCAManager::GetInstance()->FlashShowMenu(m_nAccountId);
    return true;
}

BLF_STATUS_CODE CSCAStatusManager::GetStatusByIndex(int nIndex) const
{
    LogStates();
    SCA_DEBUG("CSCAStatusManager::GetStatusByIndex(%d) m_iAppearanceNum(%d)\n", nIndex, GetAppearanceNum());
    return HasIndex(nIndex) ? m_vecStatus[nIndex - 1] : CN_SCA_STATUS_NONE;
}

int CSCAStatusManager::GetFirstFreeIndex()
{
    LogStates();
    if (m_vecStatus.empty() || m_vecStatus.front() == CN_SCA_STATUS_NONE)
        return 0;

    const auto itFree = std::find(m_vecStatus.begin(), m_vecStatus.end(), CN_SCA_STATUS_IDLE);
    const int nIndex = static_cast<int>(itFree - m_vecStatus.begin()) + 1;
    if (!HasIndex(nIndex))
        ReAllocArray();
    return nIndex;
}

void CSCAStatusManager::SetFreeIndex(int nIndex)
{
    if (HasIndex(nIndex))
        m_vecStatus[nIndex - 1] = CN_SCA_STATUS_IDLE;
}

void CSCAStatusManager::SetStatus2Array(int nIndex, BLF_STATUS_CODE eStatus)
{
    SCA_DEBUG("CSCAStatusManager::SetStatus2Array index(%d) m_iAppearanceNum(%d)\n", nIndex, GetAppearanceNum());
    if (nIndex < 1)
        return;

    while (!HasIndex(nIndex))
        ReAllocArray();
    m_vecStatus[nIndex - 1] = eStatus;
}

BLF_STATUS_CODE CSCAStatusManager::GetHighSCAStatus() const
{
    BLF_STATUS_CODE eHighest = CN_SCA_STATUS_IDLE;
    for (const BLF_STATUS_CODE eStatus : m_vecStatus)
        eHighest = MoreUrgent(eHighest, eStatus);
    return eHighest;
}

BLF_STATUS_CODE CSCAStatusManager::GetHighSCAStatusInPhone() const
{
    BLF_STATUS_CODE eHighest = CN_SCA_STATUS_NONE;
    for (const CBaseSession* pSession : CSessionManager::GetInstance()->GetSessionList())
    {
        const auto* pSingle = dynamic_cast<const CSingleSession*>(pSession);
        const CCallInfo* pCall = pSingle != nullptr ? pSingle->GetCallInfo() : nullptr;
        if (pCall != nullptr && pCall->GetAccountID() == m_nAccountId && HasIndex(pCall->m_iBLAIndex))
            eHighest = MoreUrgent(eHighest, m_vecStatus[pCall->m_iBLAIndex - 1]);
    }
    return eHighest;
}

void CSCAStatusManager::UpDateLightInfo()
{
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(m_nAccountId);
    if (pAccount == nullptr)
    {
        SCA_INFO("[SCA]: Can't get account object by lineID[%d]\n", m_nAccountId);
        return;
    }

    auto* pFreeKey = dynamic_cast<CDssKeyLine*>(GetDsskeyManagerInstance()->GetUnboundLineDsskey(pAccount));
    if (IsSessionExistBySCAAccount())
    {
        LightCtrlSCADsskey(pFreeKey, CN_SCA_STATUS_NONE);
        for (int nIndex = 1; nIndex <= GetAppearanceNum(); ++nIndex)
        {
            if (const CSingleSession* pSession = GetSession(nIndex))
                LightKeyOfSession(pSession, m_vecStatus[nIndex - 1]);
        }
    }
    else if (pFreeKey != nullptr)
    {
        m_eCurrentStatus = GetHighSCAStatus();
        SCA_INFO("[SCA]: GetHighSCAStatus [%d]\n", m_eCurrentStatus);
        LightCtrlSCADsskey(pFreeKey, m_eCurrentStatus);
    }
}

void CSCAStatusManager::LightKeyOfSession(const CSingleSession* pSession, BLF_STATUS_CODE eStatus) const
{
    CDssKeyBindSession* pKey = CDsskeyBindManager::GetInstance()->GetDsskeyBySession(pSession, true);
    if (pKey == nullptr)
    {
        SCA_INFO("[SCA] Can't get dsskey by session. Try to get from host session ...\n");
        pKey = CDsskeyBindManager::GetInstance()->GetHostDsskeyBySession(pSession);
    }
    SCA_INFO("[SCA] Update SCA dsskey status when session exist. DssKey[%p] Status[%d]\n", static_cast<void*>(pKey),
             eStatus);
    LightCtrlSCADsskey(dynamic_cast<CDssKeyLine*>(pKey), eStatus);
}

void CSCAStatusManager::LightCtrlSCADsskey(CDssKeyLine* pKey, BLF_STATUS_CODE eStatus) const
{
    if (pKey == nullptr)
        return;

    pKey->LightCtrl(GetLightTypeByStatus(eStatus), eStatus == CN_SCA_STATUS_ALERTING);
    pKey->SetLightStatus(eStatus, true);
}

DSSKEY_LIGHT CSCAStatusManager::GetLightTypeByStatus(BLF_STATUS_CODE eStatus) const
{
    // Another phone's private hold does not show here.
    if (eStatus == CN_SCA_STATUS_HELD_PRIVATE && GetSessionBySCAStatus(eStatus) == nullptr)
        eStatus = GetHighSCAStatusInPhone();
    return DescribeAppearanceState(eStatus).eLight;
}

void CSCAStatusManager::ProcessCallParkNotif(bool bParked) const
{
    if (CAccountManager::GetInstance()->GetAccountByAccountId(m_nAccountId) == nullptr)
        return;

    app_log(LOG_MODULE_SHARED_LINE_PARK, APP_LOG_INFO, "ProcessCallParkNotif[%d]\n", bParked);
    dsskey_ProcessCallParkNotif(m_nAccountId, bParked);
}

bool CSCAStatusManager::BeShowSharedCalls() const
{
    return std::any_of(m_vecCalls.begin(), m_vecCalls.end(),
                       [](const SCA_Info& call) { return call.eStatus != CN_SCA_STATUS_HELD_PRIVATE; });
}

const SCA_Info* CSCAStatusManager::GetFirstInfoByStatus(BLF_STATUS_CODE eStatus) const
{
    return FindFirst(m_vecCalls, [=](const SCA_Info& call) { return call.eStatus == eStatus; });
}

const SCA_Info* CSCAStatusManager::GetScaInfoByIndex(int nIndex) const
{
    return FindFirst(m_vecCalls, [=](const SCA_Info& call) { return call.nIndex == nIndex; });
}

CSingleSession* CSCAStatusManager::GetSessionBySCAStatus(BLF_STATUS_CODE eStatus) const
{
    CSingleSession* pSession = nullptr;
    for (int nIndex = 1; nIndex <= GetAppearanceNum() && pSession == nullptr; ++nIndex)
    {
        if (m_vecStatus[nIndex - 1] == eStatus)
            pSession = GetSession(nIndex);
    }
    return pSession;
}

bool CSCAStatusManager::IsSessionExistBySCAAccount() const
{
    for (int nIndex = 1; nIndex <= GetAppearanceNum(); ++nIndex)
    {
        if (GetSession(nIndex) != nullptr)
            return true;
    }
    return false;
}

void CSCAStatusManager::AddCallInInfo(int nIndex, const chString& strName, const chString& strNumber)
{
    if (nIndex < 1 || strNumber.IsEmpty())
        return;

    SCA_CallIn_Info* pKnown = GetCallInInfoByIndex(nIndex);
    (pKnown != nullptr ? *pKnown : m_listCallIn.emplace_back()) = {nIndex, strName, strNumber};
}

SCA_CallIn_Info* CSCAStatusManager::GetCallInInfoByIndex(int nIndex)
{
    return FindFirst(m_listCallIn, [=](const SCA_CallIn_Info& caller) { return caller.nIndex == nIndex; });
}

void CSCAStatusManager::UpDateCallInList()
{
    m_listCallIn.remove_if(
        [this](const SCA_CallIn_Info& caller) { return GetScaInfoByIndex(caller.nIndex) == nullptr; });
}

CSingleSession* CSCAStatusManager::GetSession(int nIndex) const
{
    return CSessionManager::GetInstance()->GetSessionByBLAIndex(m_nAccountId, nIndex);
}

void CSCAStatusManager::ReAllocArray()
{
    m_vecStatus.resize(m_vecStatus.size() + APPEARANCE_BLOCK, CN_SCA_STATUS_IDLE);
}

void CSCAStatusManager::LogStates() const
{
    for (int nEntry = 0; nEntry < GetAppearanceNum(); ++nEntry)
        SCA_DEBUG("m_peAppearanceStatus[%d] = [%d]\n", nEntry, m_vecStatus[nEntry]);
}
