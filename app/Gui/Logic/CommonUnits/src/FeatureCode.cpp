#include <sundry/FeatureCode.h>

#include "SundryLog.h"

#include <lines/AccountManager.h>
#include <lines/Lines.h>
#include <protocol/SipRequests.h>

#include <random>

namespace
{

constexpr int ALL_LINES = -1;

const CAccount* FindUsableAccount(int nAccountId)
{
    if (nAccountId < DEFAULT_ACCOUNT_ID || nAccountId >= acc_AccountNum())
        return nullptr;

    const int nId = nAccountId == DEFAULT_ACCOUNT_ID ? acc_GetDefaultAccountID() : nAccountId;
    const CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nId);
    return pAccount != nullptr && pAccount->IsAccountUsable() ? pAccount : nullptr;
}

bool SendPendingOnCode(int nAccountId, CCodeInfo& info, const std::string& strTarget, const char* pszOperation)
{
    if (!info.NeedSendOn())
        return false;

    const std::string strCode = info.GetOnCode() + strTarget;
    CU_INFO("CFeatureCode::%s: %s\n", pszOperation, strCode.c_str());
    if (!CFeatureCode::GetInstance()->SendCodeToServer(nAccountId, strCode))
        return false;

    info.OnSendOnCode();
    return true;
}

} // namespace

int GetRandNumber()
{
    // Not seeded from the clock: codes go out in bursts, and their calls must not share an id.
    static std::minstd_rand s_generator(std::random_device{}());
    return static_cast<int>(s_generator());
}

CFeatureCode* CFeatureCode::GetInstance()
{
    static CFeatureCode s_sender;
    return &s_sender;
}

bool CFeatureCode::SendCodeToServer(int nAccountId, const std::string& strCode)
{
    const CAccount* pAccount = FindUsableAccount(nAccountId);
    if (strCode.empty() || pAccount == nullptr)
        return false;

    // Servers expect '*' and '#' as they are, so the code is not escaped.
    const std::string strTarget = pAccount->MakeSipUri(strCode);
    CU_INFO("TalkLogic: Send Code:%s\n", strTarget.c_str());
    return pAccount->PostSIPClientThreadMsgEx(SIP_REQ_INVITE, static_cast<uintptr_t>(GetRandNumber()), 0,
                                              static_cast<int>(strTarget.size() + 1), strTarget.c_str());
}

bool CFeatureCode::SendOnCode(int nAccountId, CCodeInfo& info)
{
    return SendPendingOnCode(nAccountId, info, "", "SendOnCode");
}

bool CFeatureCode::SendForwardOnCode(int nAccountId, CCodeInfo& info, const std::string& strTarget)
{
    return SendPendingOnCode(nAccountId, info, strTarget, "SendForwardOnCode");
}

bool CFeatureCode::SendOffCode(int nAccountId, CCodeInfo& info)
{
    if (!info.NeedSendOff())
        return false;

    CU_INFO("CFeatureCode::SendOffCode: %s\n", info.GetSendOffCode());
    if (!SendCodeToServer(nAccountId, info.GetSendOffCode()))
        return false;

    info.OnSendOffCode();
    return true;
}

bool CFeatureCode::IsSkipCodeSend(int nSendType, int nLineId)
{
    if (nSendType < CODE_SEND_FORWARD || nSendType > CODE_SEND_ANONYMOUS)
        return false;

    std::bitset<LINE_COUNT>& seen = m_lineSeen[nSendType - CODE_SEND_FORWARD];
    const std::bitset<LINE_COUNT> seenBefore = seen;
    if (nLineId == ALL_LINES)
        seen.set();
    else if (nLineId >= 0 && nLineId < LINE_COUNT)
        seen.set(static_cast<size_t>(nLineId));
    return seen != seenBefore;
}
