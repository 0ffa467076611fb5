#include "sync/FeatureSyncManager.h"

#include "SundryLog.h"
#include "sync/SyncProcess.h"

#include <diversion/Dnd.h>
#include <lines/AccountManager.h>
#include <paramdb/ConfigParser.h>
#include <protocol/SipEvents.h>
#include <protocol/SipRequests.h>
#include <sundry/FeatureSync.h>

namespace NS_CU
{
namespace
{

bool IsSyncOn()
{
    return configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync) == 1;
}

/// The account that an event of the SIP stack is about, or null if the event is to be ignored.
CAccount* AccountOfEvent(const msgObject& msg)
{
    CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(msg.SignedWParam());
    const bool bCounts =
        IsSyncOn() && pAccount != nullptr && pAccount->IsAccountEnable() && pAccount->IsAccountUsable();
    return bCounts ? pAccount : nullptr;
}

void OnSubscribeResult(const msgObject& msg)
{
    if (CAccount* pAccount = AccountOfEvent(msg))
        pAccount->SetSyncSubscribeResult(msg.lParam == 1);
}

void OnStatusUpdate(const msgObject& msg)
{
    if (AccountOfEvent(msg) == nullptr)
        return;
    if (msg.GetExtraSize() == 0)
    {
        CU_WARN("[ForwardSync] Ignore empty sync data.\n");
        return;
    }

    const std::string strBody = msg.ExtraText();
    CU_INFO("[ForwardSync] Parse Sync XML Data: [%s]\n", strBody.c_str());

    // A body may hold several events side by side. Those ahead of a syntax error still count.
    pugi::xml_document document;
    document.load_buffer(strBody.data(), strBody.size());
    for (const pugi::xml_node event : document.children())
    {
        if (const auto pProcess = CSyncProcessFactory::ConstructByString(event.name()))
            pProcess->ProcessXmlInfo(event, msg.SignedWParam());
    }
}

bool MySyncAccount(const CAccount& account, int nFeature, const void* pData)
{
    const auto pProcess = CSyncProcessFactory::ConstructByEume(nFeature, pData);
    if (pProcess == nullptr)
    {
        CU_WARN("Construct process object failed.\n");
        return false;
    }

    const std::string strBody = pProcess->GetXmlSyncData(account.GetAccountId());
    const int nLength = static_cast<int>(strBody.size());
    return nLength > 0 && account.PostSIPClientThreadMsgEx(SIP_REQ_CSTA, static_cast<uintptr_t>(account.GetAccountId()),
                                                           nLength, nLength, strBody.data());
}

} // namespace

CFeatureSyncManager* CFeatureSyncManager::m_pInst = nullptr;

CFeatureSyncManager* CFeatureSyncManager::GetInstance()
{
    if (m_pInst == nullptr)
        m_pInst = new CFeatureSyncManager;
    return m_pInst;
}

void CFeatureSyncManager::ReleaseInstance()
{
    delete std::exchange(m_pInst, nullptr);
}

CFeatureSyncManager::CFeatureSyncManager()
    : m_subscribeResult(PHONE_MSG_FEATURE_KEY_SUBSCRIBE_RESULT, OnSubscribeResult),
      m_statusUpdate(PHONE_MSG_FEATURE_KEY_STATUS_UPDATE, OnStatusUpdate)
{
}

bool CFeatureSyncManager::PostSyncMessageToServer(int nFeature, int nAccountId, const void* pData) const
{
    if (!IsSyncOn())
    {
        CU_INFO("Not allow to feature sync.\n");
        return false;
    }

    CAccountManager* pAccounts = CAccountManager::GetInstance();
    const CAccount* pAccount = nAccountId == DEFAULT_ACCOUNT_ID ? pAccounts->GetDefaultAccount()
                                                                : pAccounts->GetAccountByAccountId(nAccountId);
    if (pAccount == nullptr || !pAccount->GetSyncSubscribeResult())
    {
        CU_INFO("Account not exist or not receive subscribe result.\n");
        return false;
    }
    return MySyncAccount(*pAccount, nFeature, pData);
}

void CFeatureSyncManager::OnConfigChange() const
{
    if (configParser_GetConfigInt(cfg::BroadsoftFeatureKeySync) != 0)
        return;

    for (int nId = 0; nId < MAX_ACCOUNT_COUNT; ++nId)
    {
        CAccount* pAccount = CAccountManager::GetInstance()->GetAccountByAccountId(nId);
        if (pAccount == nullptr || pAccount->IsSpecialAccount())
            continue;

        pAccount->SetSyncSubscribeResult(false);
        dnd_ResetSyncStatus(nId);
        fwd_ResetSyncStatus(nId);
    }
}

} // namespace NS_CU

bool CommonUnits_SyncToServer(int nFeature, int nAccountId, void* pData)
{
    return NS_CU::CFeatureSyncManager::GetInstance()->PostSyncMessageToServer(nFeature, nAccountId, pData);
}

bool CommonUnits_SyncToServer(int nFeature)
{
    return CommonUnits_SyncToServer(nFeature, DEFAULT_ACCOUNT_ID, nullptr);
}

void CommonUnits_ForbidServerDndFwd() {}
