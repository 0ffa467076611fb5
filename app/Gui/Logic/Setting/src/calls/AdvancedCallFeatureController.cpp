#include <prefs/AdvancedCallFeatureController.h>

#include "Page.h"

#include <lines/AccountManager.h>

namespace NS_SETTING
{

class CAdvancedCallFeatureModel
{
public:
    bool IsCallCompletionOn() const { return IsSwitchOn(cfg::CallCompletionSwitch); }
    bool IsAutoRedialOn() const { return IsSwitchOn(cfg::AutoRedialSwitch); }
    int GetAutoRedialInterval() const { return configParser_GetConfigInt(cfg::AutoRedialInterval); }
    int GetAutoRedialTimes() const { return configParser_GetConfigInt(cfg::AutoRedialTimes); }
    std::string GetHotlineNumber() const { return configParser_GetConfigString(cfg::HotlineNumber); }
    int GetHotlineDelay() const { return configParser_GetConfigInt(cfg::HotlineDelay); }
    int GetKeyAsSend() const { return configParser_GetConfigInt(cfg::KeyAsSendSwitch); }
    bool IsHistorySaved() const { return IsSwitchOn(cfg::SaveCallLogSwitch); }

    void SetCallCompletion(bool bOn)
    {
        NotifyIfChanged(cfg::CallCompletionSwitch, bOn, SETTING_NOTIFY_CALL_COMPLETION);
    }
    void SetAutoRedial(bool bOn) { NotifyIfChanged(cfg::AutoRedialSwitch, bOn, SETTING_NOTIFY_AUTO_REDIAL); }
    void SetAutoRedialInterval(int nSeconds)
    {
        NotifyIfChanged(cfg::AutoRedialInterval, nSeconds, SETTING_NOTIFY_AUTO_REDIAL_INTERVAL);
    }
    void SetAutoRedialTimes(int nTimes)
    {
        NotifyIfChanged(cfg::AutoRedialTimes, nTimes, SETTING_NOTIFY_AUTO_REDIAL_TIMES);
    }
    void SetHotlineNumber(const std::string& strNumber)
    {
        NotifyIfChanged(cfg::HotlineNumber, strNumber, SETTING_NOTIFY_HOTLINE_NUMBER);
    }
    void SetHotlineDelay(int nSeconds) { NotifyIfChanged(cfg::HotlineDelay, nSeconds, SETTING_NOTIFY_HOTLINE_DELAY); }
    void SetKeyAsSend(int nKey) { configParser_SetConfigInt(cfg::KeyAsSendSwitch, nKey); }
    void SetHistorySaved(bool bOn) { NotifyIfChanged(cfg::SaveCallLogSwitch, bOn, SETTING_NOTIFY_HISTORY_SAVED); }
};

bool CAdvancedCallFeatureController::GetCallCompletionData(AdvancedCallFeatureCallCompletionData* pData) const
{
    if (!CanFill(pData))
        return false;

    pData->m_bOn = m_pModel->IsCallCompletionOn();
    return true;
}

void CAdvancedCallFeatureController::SetCallCompletionData(const AdvancedCallFeatureCallCompletionData& data)
{
    if (m_pModel)
        m_pModel->SetCallCompletion(data.m_bOn);
}

bool CAdvancedCallFeatureController::GetAutoRedialData(AdvancedCallFeatureAutoRedialData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->IsAutoRedialOn(), m_pModel->GetAutoRedialInterval(), m_pModel->GetAutoRedialTimes()};
    return true;
}

void CAdvancedCallFeatureController::SetAutoRedialData(const AdvancedCallFeatureAutoRedialData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetAutoRedial(data.m_bOn);
    m_pModel->SetAutoRedialInterval(data.m_nInterval);
    m_pModel->SetAutoRedialTimes(data.m_nTimes);
}

bool CAdvancedCallFeatureController::GetHotlineData(AdvancedCallFeatureHotlineData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetHotlineNumber(), m_pModel->GetHotlineDelay()};
    return true;
}

void CAdvancedCallFeatureController::SetHotlineData(const AdvancedCallFeatureHotlineData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetHotlineNumber(data.m_strNumber);
    m_pModel->SetHotlineDelay(data.m_nDelay);
}

bool CAdvancedCallFeatureController::GetGeneralData(AdvancedCallFeatureGeneralData* pData) const
{
    if (!CanFill(pData))
        return false;

    *pData = {m_pModel->GetKeyAsSend(), m_pModel->IsHistorySaved()};
    return true;
}

void CAdvancedCallFeatureController::SetGeneralData(const AdvancedCallFeatureGeneralData& data)
{
    if (!m_pModel)
        return;

    m_pModel->SetKeyAsSend(data.m_nKeyAsSend);
    m_pModel->SetHistorySaved(data.m_bHistorySaved);
}

int CAdvancedCallFeatureController::GetDefaultAccountID() const
{
    const CAccount* pAccount = CAccountManager::GetInstance()->GetDefaultAccount();
    return pAccount != nullptr ? pAccount->GetAccountId() : INVALID_ACCOUNT_ID;
}

void CAdvancedCallFeatureController::SetDefaultAccount(const int& nAccountId)
{
    CAccountManager::GetInstance()->SaveDefaultAccount(nAccountId);
}

bool CAdvancedCallFeatureController::GetValidAccountList(AccountItemListData* pList) const
{
    std::list<CAccount> listAccounts;
    if (pList == nullptr || !CAccountManager::GetInstance()->GetValidAccountList(listAccounts))
        return false;

    for (const CAccount& account : listAccounts)
        pList->m_listData.push_back({account.GetUserName() + '@' + account.GetServerName(), account.GetAccountId()});
    return true;
}

template class CPageController<CAdvancedCallFeatureController, CAdvancedCallFeatureModel>;

} // namespace NS_SETTING
