#include "SCAManager.h"

#include "SCANotify.h"

#include <callcore/CallInfo.h>
#include <callview/TalkUI.h>
#include <holdbay/CallParkApi.h>
#include <kva/Clock.h>
#include <kvamsg/KvaMsgHandler.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>

#include <algorithm>
#include <climits>

namespace
{

/// What names the call's share of the line to the server; nothing when it has none. A bridged line needs no name.
std::optional<std::string> MakeSeizeText(const CCallInfo& call)
{
    const int nType = call.m_pSipAccount->GetBLAType();
    if (nType == BLA_TYPE_APPEARANCES && call.m_iBLAIndex != 0)
        return std::string(APPEARANCE_INDEX_FIELD) + std::to_string(call.m_iBLAIndex);
    if (nType == BLA_TYPE_BRIDGED && !call.m_pSipAccount->GetBLANumber().empty())
        return std::string();
    return std::nullopt;
}

} // namespace

CSCAManager* CSCAManager::GetInstance()
{
    static CSCAManager s_manager;
    return &s_manager;
}

void CSCAManager::Init()
{
    m_menuData = {};
    m_mapManagers.clear();
    for (int nAccountId = 0; nAccountId < USER_ACCOUNT_COUNT; ++nAccountId)
    {
        if (CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId) != nullptr)
            m_mapManagers[nAccountId].InitBSSCAManager(nAccountId);
    }

    KvaMsgHandler_RegisterMsgHandle(ACCOUNT_STATUS_CHANGED, ACCOUNT_STATUS_CHANGED, OnAccountChange);
    for (const unsigned uMessage : {PHONE_MSG_SCA_CALLSTATUS_INFO, CALLPARK_MSG_PARKED})
        KvaMsgHandler_RegisterMsgHandle(uMessage, uMessage, OnStatusInfo);
}

CSCAStatusManager* CSCAManager::GetManagerByAccount(int nAccountId)
{
    const auto it = m_mapManagers.find(nAccountId);
    if (it != m_mapManagers.end())
        return &it->second;

    SCA_INFO("[SCA] Can't get SCA Manager By Account[%d]\n", nAccountId);
    return nullptr;
}

BLF_STATUS_CODE CSCAManager::GetCurrentSCAStatus(int nAccountId)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    return pLine != nullptr ? pLine->GetCurrentSCAStatus() : CN_SCA_STATUS_NONE;
}

BLF_STATUS_CODE CSCAManager::GetStatusByIndex(int nIndex, int nAccountId)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    return pLine != nullptr ? pLine->GetStatusByIndex(nIndex) : CN_SCA_STATUS_NONE;
}

int CSCAManager::GetFirstIndexByStatus(BLF_STATUS_CODE eStatus, int nAccountId)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    const SCA_Info* pCall = pLine != nullptr ? pLine->GetFirstInfoByStatus(eStatus) : nullptr;
    return pCall != nullptr ? pCall->nIndex : 0;
}

int CSCAManager::GetFirstFreeIndex(int nAccountId)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    return pLine != nullptr ? pLine->GetFirstFreeIndex() : 0;
}

CSingleSession* CSCAManager::GetSessionBySCAStatus(BLF_STATUS_CODE eStatus, int nAccountId)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    return pLine != nullptr ? pLine->GetSessionBySCAStatus(eStatus) : nullptr;
}

SCA_CallIn_Info* CSCAManager::GetCallInData(int nAccountId, int nIndex)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    return pLine != nullptr ? pLine->GetCallInInfoByIndex(nIndex) : nullptr;
}

void CSCAManager::ParseSCANotify(std::string_view text, int nAccountId)
{
    if (CSCAStatusManager* pLine = GetManagerByAccount(nAccountId))
        pLine->ParseSCANotify(text);
}

void CSCAManager::SetFreeIndex(int nIndex, int nAccountId)
{
    if (CSCAStatusManager* pLine = GetManagerByAccount(nAccountId))
        pLine->SetFreeIndex(nIndex);
}

void CSCAManager::UpdateLightInfo(int nAccountId)
{
    if (CSCAStatusManager* pLine = GetManagerByAccount(nAccountId))
        pLine->UpDateLightInfo();
}

bool CSCAManager::GetLineIndexCallInfo(int nAccountId, int nIndex, chString& strName, chString& strNumber)
{
    CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    const SCA_Info* pCall = pLine != nullptr ? pLine->GetScaInfoByIndex(nIndex) : nullptr;
    if (pCall == nullptr)
        return false;

    const SCA_CallIn_Info* pCaller = pLine->GetCallInInfoByIndex(nIndex);
    strName = pCaller != nullptr ? pCaller->strDisplayName : pCall->strDisplayName;
    strNumber = pCaller != nullptr ? pCaller->strNumber : pCall->strUri;
    return true;
}

void CSCAManager::SeizeLine(CCallInfo* pCall, bool bSeize)
{
    if (pCall == nullptr || !pCall->m_bNeedSeizeLine || pCall->m_bLineSeized == bSeize ||
        pCall->m_pSipAccount == nullptr)
        return;
    const std::optional<std::string> strText = MakeSeizeText(*pCall);
    if (!strText)
        return;

    SCA_INFO("SeizeLine [seize:%d][type:%d][content:%s]\n", bSeize, pCall->GetBLAType(), strText->c_str());
    pCall->m_pSipAccount->PostSIPClientThreadMsgEx(SIP_REQ_SEIZE_LINE, pCall->m_iCallID, bSeize,
                                                   static_cast<int>(strText->size()) + 1, strText->c_str());
    if (!bSeize && pCall->GetBLAType() == BLA_TYPE_APPEARANCES)
        SetFreeIndex(pCall->m_iBLAIndex, pCall->GetAccountID());
    pCall->m_bLineSeized = bSeize;
}

bool CSCAManager::ShowSCAStatus(int nAccountId)
{
    SCA_INFO("[SCA] Try to show SCA MenuUI. AccountID[%d]\n", nAccountId);
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr || pAccount->GetBLAType() != BLA_TYPE_APPEARANCES)
        return false;
    const CSCAStatusManager* pLine = GetManagerByAccount(nAccountId);
    if (pLine == nullptr || !pLine->BeShowSharedCalls())
        return false;

    const int nSeconds = configParser_GetAccountInt(cfg::AccountSCAShowTime, nAccountId);
    m_menuData = {&pLine->GetList(), pAccount, std::clamp(nSeconds, 0, INT_MAX / MS_PER_SECOND) * MS_PER_SECOND};
    talkUI_EnterSCAMenu(&m_menuData);
    SCA_INFO("[SCA] Enter SCA MenuUI Done.\n");
    return true;
}

void CSCAManager::FlashShowMenu(int nAccountId)
{
    if (!talkUI_IsExistSCAMenu() || m_menuData.pAccount == nullptr || m_menuData.pAccount->GetAccountId() != nAccountId)
        return;

    if (ShowSCAStatus(nAccountId))
    {
        SCA_INFO("Flash SCA Status MenuUI !\n");
        return;
    }
    SCA_INFO("Exit SCA Status MenuUI !\n");
    talkUI_ExitSCAMenu();
}

int CSCAManager::OnStatusInfo(msgObject& msg)
{
    if (msg.message == CALLPARK_MSG_PARKED)
    {
        if (const CSCAStatusManager* pLine = GetInstance()->GetManagerByAccount(msg.SignedWParam()))
            pLine->ProcessCallParkNotif(msg.lParam != 0);
        return -1;
    }

    if (const std::string strText = msg.ExtraText(); !strText.empty())
    {
        SCA_INFO("PHONE_MSG_SCA_CALLSTATUS_INFO=%s\n", strText.c_str());
        GetInstance()->ParseSCANotify(strText, msg.SignedWParam());
    }
    return 0;
}

int CSCAManager::OnAccountChange(msgObject& msg)
{
    const int nAccountId = msg.SignedWParam();
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr || pAccount->IsAccountUsable())
        return 0;
    CSCAStatusManager* pLine = GetInstance()->GetManagerByAccount(nAccountId);
    if (pLine == nullptr)
        return -1;

    SCA_INFO("[SCA] Init BS SCA Manager[%d].\n", nAccountId);
    pLine->InitBSSCAManager(nAccountId);
    GetInstance()->FlashShowMenu(nAccountId);
    return 1;
}
